/*
 * Peer side of gen_xer_documents.sh, linked with the code that Debian's
 * asn1c generates for the module: reads lines "label Type HEX" (a BER
 * encoding), decodes each with asn1c and prints the label with the
 * canonical and the basic XER documents asn1c's xer_encode writes, both as
 * hex.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "asn_application.h"
#include "xer_encoder.h"

extern asn_TYPE_descriptor_t *asn_pdu_collection[];

typedef struct {
    char text[1 << 16];
    size_t len;
} Sink;

static int Collect(const void *buffer, size_t size, void *key)
{
    Sink *sink = key;
    if (sink->len + size > sizeof sink->text) {
        return -1;
    }
    memcpy(sink->text + sink->len, buffer, size);
    sink->len += size;
    return 0;
}

static void PrintHex(const Sink *sink)
{
    for (size_t i = 0; i < sink->len; i++) {
        printf("%02X", (unsigned char)sink->text[i]);
    }
}

int main(void)
{
    char label[128], type[128], hex[8192];
    while (scanf("%127s %127s %8191s", label, type, hex) == 3) {
        asn_TYPE_descriptor_t *td = NULL;
        for (asn_TYPE_descriptor_t **p = asn_pdu_collection; *p != NULL; p++) {
            if (strcmp((*p)->name, type) == 0) {
                td = *p;
            }
        }
        if (td == NULL) {
            fprintf(stderr, "%s: no type %s\n", label, type);
            return 1;
        }
        size_t n = strlen(hex) / 2;
        unsigned char *ber = malloc(n + 1);
        for (size_t i = 0; i < n; i++) {
            sscanf(hex + 2 * i, "%2hhx", &ber[i]);
        }
        void *value = NULL;
        asn_dec_rval_t rv = ber_decode(NULL, td, &value, ber, n);
        if (rv.code != RC_OK || rv.consumed != n) {
            fprintf(stderr, "%s: asn1c cannot decode the BER\n", label);
            return 1;
        }
        static Sink canonical, basic;
        canonical.len = basic.len = 0;
        if (xer_encode(td, value, XER_F_CANONICAL, Collect, &canonical).encoded < 0 ||
            xer_encode(td, value, XER_F_BASIC, Collect, &basic).encoded < 0) {
            fprintf(stderr, "%s: asn1c cannot write XER\n", label);
            return 1;
        }
        printf("%s ", label);
        PrintHex(&canonical);
        printf(" ");
        PrintHex(&basic);
        printf("\n");
        ASN_STRUCT_FREE(*td, value);
        free(ber);
    }
    return 0;
}

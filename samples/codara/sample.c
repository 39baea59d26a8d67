/*
 * libcodara sample: encodes the module's value `order` in DER, decodes the
 * bytes back into a fresh value, prints it and checks that it encodes to
 * the same bytes again.
 */
#include <stdio.h>
#include <string.h>

#include "asn_codec_types.h"
#include "codec_index.h"
#include "codec_values.h"

/* The printer walks the member rows of PER and XER tables; a DER table's
 * rows carry no member names, so this prints a DER value member by member
 * with the printer doing the leaves. */
static void PrintBerValue(const AsnDesc *desc, const void *value, AsnCtx *ctx, int depth)
{
    const uint8_t *v = value;
    if (desc->type == ASN_TYPE_SEQUENCE) {
        printf("{\n");
        for (uint32_t i = 0; i < desc->memberCount; i++) {
            const AsnBerMemberDesc *row = &desc->members.ber[i];
            printf("%*s[%u] ", 2 * (depth + 1), "", (unsigned)i);
            PrintBerValue(row->desc, v + row->offset, ctx, depth + 1);
            printf(",\n");
        }
        printf("%*s}", 2 * depth, "");
    } else if (desc->type == ASN_TYPE_SEQUENCE_OF) {
        const AsnBerMemberDesc *row = desc->members.ber;
        uint64_t count = 0;
        const uint8_t *items;
        AsnMaskUint64Value(v, (uint8_t)row->offset, &count);
        memcpy(&items, v + row->offset, sizeof items);
        printf("%u items {\n", (unsigned)count);
        for (uint64_t i = 0; i < count; i++) {
            printf("%*s", 2 * (depth + 1), "");
            PrintBerValue(row->desc, items + i * row->desc->size, ctx, depth + 1);
            printf(",\n");
        }
        printf("%*s}", 2 * depth, "");
    } else {
        AsnPrintValue(desc, value, ctx, (uint16_t)depth);
    }
}

static void PrintHex(const char *label, const uint8_t *p, int64_t n)
{
    printf("%s (%lld bytes):", label, (long long)n);
    for (int64_t i = 0; i < n; i++) {
        printf(" %02X", p[i]);
    }
    printf("\n");
}

int main(void)
{
    ProductVersionRecord version;
    AsnGetProductVersion(&version);
    printf("%s %s, %s %s\n", version.productName, version.productVersion, version.componentName,
           version.componentVersion);

    const AsnDesc *desc = CODEC_GET_SAMPLE_DESC(CODEC_IDX_SAMPLE_ORDER);
    AsnCtx *ctx = CODEC_GET_SAMPLE_CTX();
    uint8_t wire[256], again[256];
    AsnBuf buf = { wire, sizeof wire, 0 };

    AsnInit(ctx, &buf);
    int64_t n = AsnEncode(desc, &g_sampleOrder, ctx);
    if (n < 0) {
        printf("encode failed: error %lld\n", (long long)-n);
        return 1;
    }
    PrintHex("DER", wire, n);

    Order decoded;
    AsnBuf in = { wire, (uint32_t)n, 0 };
    AsnInit(ctx, &in);
    int64_t used = AsnDecode(desc, &decoded, ctx);
    if (used != n) {
        printf("decode failed: %lld\n", (long long)used);
        return 1;
    }
    printf("decoded Order: ");
    PrintBerValue(desc, &decoded, ctx, 0);
    printf("\n");

    AsnBuf out = { again, sizeof again, 0 };
    AsnInit(ctx, &out);
    int64_t m = AsnEncode(desc, &decoded, ctx);
    printf("re-encoded: %s\n", m == n && memcmp(wire, again, (size_t)n) == 0 ? "identical" : "DIFFERENT");
    AsnFree(ctx);
    return m == n ? 0 : 1;
}

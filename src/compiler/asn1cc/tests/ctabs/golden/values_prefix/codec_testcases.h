/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#ifndef VALUES_PREFIX_CODEC_TESTCASES_H
#define VALUES_PREFIX_CODEC_TESTCASES_H

#include "values_prefix_codec_values.h"
#include "values_prefix_codec_index.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

/* desc and userData give the type and in-memory value, and encoded with encodedBytes gives the
   expected bytes, counted explicitly because they may contain zeros. testMethod chooses
   encode-then-decode (TEST_ENC_DEC) or decode-then-encode (TEST_DEC_ENC), and expectOk states the
   expected outcome. */
typedef struct {
    const char *name;
    AsnDesc *desc;
    void *userData;
    const char *encoded;
    size_t encodedBytes;
    uint8_t encodingRule;
#define TEST_ENC_DEC    1
#define TEST_DEC_ENC    2
    uint8_t testMethod;
    uint8_t expectOk;
} CodecTestCase;

/* The first row runs g_valuesPrefixVByte, which holds 200, under aligned PER. Because Byte spans
   0..255, the value takes one octet, 0xC8, which is 200. */
#define CODEC_TESTSUITE_TEMPLATE { \
    { \
        .name = "<Type=\"Byte\" Value=\"v-byte\">", \
        .desc = CODEC_GET_VALUES_PREFIX_DESC(CODEC_IDX_VALUES_PREFIX_BYTE), \
        .userData = &g_valuesPrefixVByte, \
        .encoded = "\xc8", \
        .encodedBytes = 1, \
        .encodingRule = ASN_APER, \
        .testMethod = TEST_ENC_DEC, \
        .expectOk = 1, \
    }, \
    { \
        .name = "<Type=\"Byte\" Value=\"v-byte\">", \
        .desc = CODEC_GET_VALUES_PREFIX_DESC(CODEC_IDX_VALUES_PREFIX_BYTE), \
        .userData = &g_valuesPrefixVByte, \
        .encoded = "\xc8", \
        .encodedBytes = 1, \
        .encodingRule = ASN_BER, \
        .testMethod = TEST_ENC_DEC, \
        .expectOk = 1, \
    }, \
}

/* Must match the two rows of the template above. */
#define CODEC_TESTCASE_NUM 2

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* VALUES_PREFIX_CODEC_TESTCASES_H */

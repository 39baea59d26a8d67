/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#ifndef VALUES_EMPTY_CODEC_TESTCASES_H
#define VALUES_EMPTY_CODEC_TESTCASES_H

#include "values_empty_codec_values.h"
#include "values_empty_codec_index.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

/* One test row: the descriptor and in-memory value to run, the expected bytes, and the rule and
   direction to use. */
typedef struct {
    const char *name;
    AsnDesc *desc;
    void *userData;
    const char *encoded;
    /* The length is kept apart from encoded because encodings may contain zero bytes, which would
       end a C string early. */
    size_t encodedBytes;
    uint8_t encodingRule;
#define TEST_ENC_DEC    1
#define TEST_DEC_ENC    2
    uint8_t testMethod;
    uint8_t expectOk;
} CodecTestCase;

#define CODEC_TESTSUITE_TEMPLATE { \
}

/* Must equal the number of rows in the template above, which here is none. */
#define CODEC_TESTCASE_NUM 0

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* VALUES_EMPTY_CODEC_TESTCASES_H */

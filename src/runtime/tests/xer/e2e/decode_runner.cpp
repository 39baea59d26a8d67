// Decode-only runner of generated test cases: for every row of
// codec_testcases.h, decodes the expected document and compares the result
// with the value. Only white space may follow what the decoder consumed.
// For documents in a form the encoder does not write (indented XER).
// Prints one line per failing row and a summary; exits 0 when all pass.
//
// Build with the generated files of one output and RUNNER_CTX set to its
// context accessor, e.g. -DRUNNER_CTX='CODEC_GET_XER_EXTRA_BASIC_CTX()'.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "value_compare.h"

extern "C" {
#include "codec_testcases.h"
}

namespace {

std::string DecodeCase(const CodecTestCase &tc, AsnCtx *ctx)
{
    const uint8_t *doc = reinterpret_cast<const uint8_t *>(tc.encoded);
    std::vector<uint8_t> in(doc, doc + tc.encodedBytes);
    in.push_back(0);
    std::vector<uint8_t> value(tc.desc->size);
    AsnBuf buf = { in.data(), static_cast<uint32_t>(tc.encodedBytes), 0 };
    AsnInit(ctx, &buf);
    int64_t used = AsnDecode(tc.desc, value.data(), ctx);
    if (used < 0) {
        return "decode error " + std::to_string(-used);
    }
    for (size_t i = static_cast<size_t>(used); i < tc.encodedBytes; i++) {
        if (!std::isspace(doc[i])) {
            return "decode stopped at byte " + std::to_string(used);
        }
    }
    std::string diff = DescribeValueDifference(tc.desc, tc.userData, value.data(), ctx);
    return diff.empty() ? "" : "decoded value differs at " + diff;
}

}  // namespace

int main()
{
    const CodecTestCase cases[] = CODEC_TESTSUITE_TEMPLATE;
    AsnCtx *ctx = RUNNER_CTX;
    int failed = 0;
    for (const CodecTestCase &tc : cases) {
        ctx->rule = tc.encodingRule;
        std::string problem = DecodeCase(tc, ctx);
        if (!problem.empty()) {
            failed++;
            std::printf("FAIL %s: %s\n", tc.name, problem.c_str());
        }
        AsnFree(ctx);
    }
    std::printf("%d of %d documents decoded\n", CODEC_TESTCASE_NUM - failed, CODEC_TESTCASE_NUM);
    return failed == 0 ? 0 : 1;
}

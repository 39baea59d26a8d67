// The generic runner of generated test cases: for every row of
// codec_testcases.h, encodes the value under the row's rule and compares
// with the expected bytes, then decodes the expected bytes and compares
// the result with the value. Prints one line per failing row and a summary;
// exits 0 when every row passes.
//
// Build with the generated files of one output and RUNNER_CTX set to its
// context accessor, e.g. -DRUNNER_CTX='CODEC_GET_BER_CASES_DER_CTX()'.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "hex.h"
#include "value_compare.h"

extern "C" {
#include "codec_testcases.h"
}

namespace {

std::string RunCase(const CodecTestCase &tc, AsnCtx *ctx)
{
    const uint8_t *expected = reinterpret_cast<const uint8_t *>(tc.encoded);
    std::vector<uint8_t> out(tc.encodedBytes + 256);
    AsnBuf buf = { out.data(), static_cast<uint32_t>(out.size()), 0 };
    AsnInit(ctx, &buf);
    int64_t n = AsnEncode(tc.desc, tc.userData, ctx);
    if (n < 0) {
        return "encode error " + std::to_string(-n);
    }
    if (static_cast<size_t>(n) != tc.encodedBytes || std::memcmp(out.data(), expected, tc.encodedBytes) != 0) {
        return "encoded " + ToHex(out.data(), static_cast<size_t>(n)) + ", expected " + ToHex(expected, tc.encodedBytes);
    }
    std::vector<uint8_t> in(expected, expected + tc.encodedBytes);
    in.push_back(0);
    std::vector<uint8_t> value(tc.desc->size);
    AsnBuf inBuf = { in.data(), static_cast<uint32_t>(tc.encodedBytes), 0 };
    AsnInit(ctx, &inBuf);
    int64_t used = AsnDecode(tc.desc, value.data(), ctx);
    if (used != static_cast<int64_t>(tc.encodedBytes)) {
        return "decode gave " + std::to_string(used);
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
        std::string problem = RunCase(tc, ctx);
        bool ok = problem.empty() == (tc.expectOk != 0);
        if (!ok) {
            failed++;
            std::printf("FAIL %s: %s\n", tc.name, problem.empty() ? "passed but expected to fail" : problem.c_str());
        }
        AsnFree(ctx);
    }
    std::printf("%d of %d test cases passed\n", CODEC_TESTCASE_NUM - failed, CODEC_TESTCASE_NUM);
    return failed == 0 ? 0 : 1;
}

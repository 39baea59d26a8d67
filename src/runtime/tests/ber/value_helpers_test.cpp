// Integer widths, DEFAULT comparison and filling, object-identifier lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

extern "C" {
#include "asn_codec_types.h"
#include "codec_index.h"
#include "codec_interfaces.h"
}

namespace {

// Every test below takes its descriptor from the BER peer tables by index.
const AsnDesc *Desc(uint32_t idx) { return CODEC_GET_BER_PEER_DESC(idx); }

TEST(CodaraValueHelpers, MaskReadsEachWidth)
{
    const uint8_t ff = 0xFF;
    uint64_t u = 7;
    int64_t s = 7;
    // At width 1, 0xFF reads as 255 unsigned and, sign-extended, as -1 signed.
    EXPECT_EQ(AsnMaskUint64Value(&ff, 1, &u), 0u);
    EXPECT_EQ(u, 255u);
    EXPECT_EQ(AsnMaskInt64Value(&ff, 1, &s), 0u);
    EXPECT_EQ(s, -1);
    // Octets are read low first: 00 80 at width 2 is 0x8000, which sign-extends to -32768.
    const uint8_t wide[8] = { 0x00, 0x80, 0, 0, 0, 0, 0, 0 };
    EXPECT_EQ(AsnMaskInt64Value(wide, 2, &s), 0u);
    EXPECT_EQ(s, -32768);
    u = 99;
    // Width 3 is refused with 7, and the output keeps its earlier 99.
    EXPECT_EQ(AsnMaskUint64Value(&ff, 3, &u), 7u);
    EXPECT_EQ(u, 99u);
}

TEST(CodaraValueHelpers, RealDefaultsCompareByValueClass)
{
    AsnCtx ctx{};
    const AsnDesc *real = Desc(CODEC_IDX_BER_PEER_REAL);
    const double inf = std::numeric_limits<double>::infinity();
    // Equality follows the value class rather than ==: -0.0 differs from 0.0, two NaNs with
    // different payloads match, and infinities match only with the same sign.
    struct Row { double value, def; uint8_t equal; } rows[] = {
        { -0.0, 0.0, 0 },
        { 0.0, 0.0, 1 },
        { std::nan("1"), std::nan("2"), 1 },
        { inf, inf, 1 },
        { inf, -inf, 0 },
        { 1.5, 1.5, 1 },
    };
    for (const Row &r : rows) {
        AsnDefValType def{};
        def.u.fVal = r.def;
        EXPECT_EQ(AsnValIsEqual(&def, &r.value, real, &ctx), r.equal) << r.value << " vs " << r.def;
    }
}

TEST(CodaraValueHelpers, StringDefaultsCompareUsedBitsAndLength)
{
    AsnCtx ctx{};
    // Twelve used bits: all of 0x12 and the top four bits of 0xAB.
    Bits bits = { 12, { 0x12, 0xAB } };
    AsnDefValType def{};
    def.u.len = 12;
    // Once its four unused bits are dropped, the value's last octet counts as 0xA0. A default
    // stored as 12 A0 matches, but 12 AB, with those bits set, does not.
    def.data = "\x12\xA0";
    EXPECT_EQ(AsnValIsEqual(&def, &bits, Desc(CODEC_IDX_BER_PEER_BITS), &ctx), 1);
    def.data = "\x12\xAB";
    EXPECT_EQ(AsnValIsEqual(&def, &bits, Desc(CODEC_IDX_BER_PEER_BITS), &ctx), 0);

    Octets octets = { 3, { 'a', 'b', 'c', 'd' } };
    def.u.len = 4;
    def.data = "abcd";
    // The default is four octets and the value uses three, so they differ even though the stored
    // octets agree.
    EXPECT_EQ(AsnValIsEqual(&def, &octets, Desc(CODEC_IDX_BER_PEER_OCTETS), &ctx), 0);
    def.u.len = 3;
    EXPECT_EQ(AsnValIsEqual(&def, &octets, Desc(CODEC_IDX_BER_PEER_OCTETS), &ctx), 1);
    // A mismatch is an answer, not an error: the context records nothing.
    EXPECT_EQ(ctx.error, 0u);
}

TEST(CodaraValueHelpers, EqualityRefusals)
{
    AsnCtx ctx{};
    uint8_t value[64] = {};
    EXPECT_EQ(AsnValIsEqual(nullptr, value, Desc(CODEC_IDX_BER_PEER_BOOL), &ctx), 0);
    EXPECT_EQ(ctx.error, 9u);
    AsnCtx ctx2{};
    AsnDefValType def{};
    // A fresh context, so the 7 checked below comes from refusing the record descriptor and not
    // from the 9 above.
    EXPECT_EQ(AsnValIsEqual(&def, value, Desc(CODEC_IDX_BER_PEER_RECORD), &ctx2), 0);
    EXPECT_EQ(ctx2.error, 7u);
}

TEST(CodaraValueHelpers, DefaultBooleanFollowsTheRule)
{
    AsnDefValType def{};
    def.u.iVal = 1;
    for (uint8_t rule : { ASN_BER, ASN_DER }) {
        AsnCtx ctx{};
        ctx.rule = rule;
        uint8_t b = 0;
        AsnDecodeDefaultValue(&def, &b, Desc(CODEC_IDX_BER_PEER_BOOL), &ctx);
        // A true default fills 1 under BER and 0xFF under DER, each rule with its own context.
        EXPECT_EQ(b, rule == ASN_DER ? 0xFF : 1);
    }
}

TEST(CodaraValueHelpers, DefaultFillsIntegersAndStrings)
{
    AsnCtx ctx{};
    AsnDefValType def{};
    def.u.iVal = -2;
    Int32 i32 = 0;
    AsnDecodeDefaultValue(&def, &i32, Desc(CODEC_IDX_BER_PEER_INT32), &ctx);
    EXPECT_EQ(i32, -2);

    Text text{};
    def.u.len = 3;
    def.data = "xyz";
    AsnDecodeDefaultValue(&def, &text, Desc(CODEC_IDX_BER_PEER_TEXT), &ctx);
    EXPECT_EQ(text.len, 3);
    EXPECT_EQ(std::memcmp(text.item, "xyz", 3), 0);

    // A null default sets error 9, as in the equality refusals.
    AsnDecodeDefaultValue(nullptr, &text, Desc(CODEC_IDX_BER_PEER_TEXT), &ctx);
    EXPECT_EQ(ctx.error, 9u);
}

TEST(CodaraValueHelpers, ObjectIdentifierContentLength)
{
    const uint32_t rsa[] = { 1, 2, 840, 113549 };
    const uint32_t big[] = { 2, 100 };
    const uint32_t zero[] = { 0, 0, 0 };
    const uint32_t max[] = { 2, 0xFFFFFFFFu, 0xFFFFFFFFu };
    // The first two arcs join as 40 times the first plus the second. So 1.2 becomes 42 and takes
    // one octet, 840 takes two and 113549 three, six in all. 2.100 becomes 180, which takes two.
    EXPECT_EQ(AsnGetObjectIdentifierLength(4, rsa), 6u);
    EXPECT_EQ(AsnGetObjectIdentifierLength(2, big), 2u);
    // The first two zero arcs join into one octet and the third takes one: two.
    EXPECT_EQ(AsnGetObjectIdentifierLength(3, zero), 2u);
    // 2 and 0xFFFFFFFF join into 4294967375, past 32 bits, which needs five base-128 octets. The
    // last arc's 32 bits take five more: ten.
    EXPECT_EQ(AsnGetObjectIdentifierLength(3, max), 10u);
}

TEST(CodaraValueHelpers, CopyAcrossSizeClasses)
{
    uint8_t src[1024], dst[1024];
    for (size_t i = 0; i < sizeof src; i++) {
        src[i] = static_cast<uint8_t>(i * 7 + 1);
    }
    // The lengths straddle 16, 32 and 192, copied from offset 3 to offset 1 so neither end is
    // aligned. The octets just before and after the copy must stay zero, and the result must be
    // dst.
    for (size_t n : { 0, 1, 2, 3, 15, 16, 31, 32, 100, 192, 193, 1000 }) {
        std::memset(dst, 0, sizeof dst);
        EXPECT_EQ(AsnCpy(dst + 1, src + 3, n), dst + 1);
        EXPECT_EQ(std::memcmp(dst + 1, src + 3, n), 0) << n;
        EXPECT_EQ(dst[0], 0);
        EXPECT_EQ(dst[n + 1], 0) << n;
    }
}

}  // namespace

/*
 * Table tests of the PER layer beneath the type codecs: bit fields, whole
 * numbers, length determinants, fragments, REAL and OBJECT IDENTIFIER
 * contents. Expected octets are X.691 / X.690 encodings worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "asn_per_dec.h"
#include "asn_per_enc.h"

namespace {

using Bytes = std::vector<uint8_t>;

/* A context bound to a buffer of a given size, for one rule. */
struct Coder {
    // Owns the octets; buf points into it and ctx.buf points at buf, so these pointers refer to
    // this object's own members and must be re-aimed if data is replaced.
    Bytes data;
    AsnBuf buf;
    AsnCtx ctx;

    // Without input, room octets of 0xEE fill the buffer, so octets the writer never touches stand
    // out from written zeros; given input, room is ignored and the input itself is read.
    Coder(int rule, size_t room, Bytes input = {}) : data(input.empty() ? Bytes(room, 0xEE) : input)
    {
        buf = { data.data(), (uint32_t)data.size(), 0 };
        memset(&ctx, 0, sizeof ctx);
        ctx.buf = &buf;
        ctx.rule = (uint8_t)rule;
        ctx.openTypeKey = UINT32_MAX;
    }
    /* The octets written so far, pad bits cleared. */
    Bytes Out()
    {
        // Aligning pads the remaining bits of the last octet up to the boundary; position is then
        // restored, so later writes continue mid-octet. For example, 13 bits written yields 2
        // octets.
        uint32_t bits = buf.position;
        AsnPerAlignValue(&buf, bits);
        Bytes out(data.begin(), data.begin() + (bits + 7) / 8);
        buf.position = bits;
        return out;
    }
};

struct IntCase {
    int64_t v;
    Bytes expected;
};

TEST(PerWholeNumber, PutInt64WritesLengthAndTwosComplement)
{
    // Each value is written as a length octet followed by its minimal two's-complement octets: 128
    // needs 00 80, because 80 alone would read back as -128.
    const IntCase cases[] = {
        { 0, { 0x01, 0x00 } },
        { 127, { 0x01, 0x7F } },
        { 128, { 0x02, 0x00, 0x80 } },
        { -1, { 0x01, 0xFF } },
        { -128, { 0x01, 0x80 } },
        { -129, { 0x02, 0xFF, 0x7F } },
        { INT64_MAX, { 0x08, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF } },
        { INT64_MIN, { 0x08, 0x80, 0, 0, 0, 0, 0, 0, 0 } },
    };
    for (const IntCase &c : cases) {
        Coder enc(ASN_UPER, 16);
        AsnPerPutInt64(&enc.ctx, c.v);
        ASSERT_EQ(enc.ctx.error, 0u) << c.v;
        EXPECT_EQ(enc.Out(), c.expected) << c.v;

        Coder dec(ASN_UPER, 0, c.expected);
        // Preset to 42, so a decode that leaves the value unwritten cannot pass for the 0 case.
        int64_t back = 42;
        AsnPerGetInt64(&dec.ctx, &back);
        EXPECT_EQ(dec.ctx.error, 0u);
        EXPECT_EQ(back, c.v);
    }
    Coder big(ASN_UPER, 16);
    // 2^63 is written by the unsigned writer, which adds a leading 00 octet so the value reads as
    // positive, giving 9 content octets.
    AsnPerPutUint64(&big.ctx, UINT64_C(1) << 63);
    EXPECT_EQ(big.Out(), (Bytes{ 0x09, 0x00, 0x80, 0, 0, 0, 0, 0, 0, 0 }));
}

TEST(PerWholeNumber, GetInt64RefusesMalformedLengths)
{
    const struct {
        Bytes in;
        uint32_t error;
    } cases[] = {
        { { 0x00 }, 9 },                                  /* zero-length integer */
        { { 0x09, 0x80, 0, 0, 0, 0, 0, 0, 0, 0 }, 10 },   /* negative of 9 octets */
        { { 0x09, 0x01, 0, 0, 0, 0, 0, 0, 0, 0 }, 10 },   /* positive of 9 significant octets */
        { { 0xC1 }, 7 },                                  /* fragment prefix */
        { { 0x02, 0x01 }, 1 },                            /* contents cut off */
    };
    // Each malformed input is the whole buffer, so the last case runs out of octets and fails on a
    // short read.
    for (const auto &c : cases) {
        Coder dec(ASN_UPER, 0, c.in);
        int64_t v;
        AsnPerGetInt64(&dec.ctx, &v);
        EXPECT_EQ(dec.ctx.error, c.error);
    }
}

struct RangeCase {
    int rule;
    int64_t lb, ub, v;
    uint32_t startBits; /* bits written before the number */
    Bytes expected;     /* including the leading zero bits */
};

TEST(PerWholeNumber, ConstrainedFormsFollowTheRangeSize)
{
    const RangeCase cases[] = {
        /* unaligned: always the field width */
        { ASN_UPER, 0, 7, 5, 0, { 0xA0 } },
        { ASN_UPER, 0, 65536, 65536, 0, { 0x80, 0x00, 0x00 } },
        /* aligned, range 255: a bit field at the current position */
        { ASN_APER, 0, 254, 254, 1, { 0x7F, 0x00 } },
        /* range 256: one aligned octet */
        { ASN_APER, 0, 255, 255, 1, { 0x00, 0xFF } },
        /* range 65,536: two aligned octets */
        { ASN_APER, 0, 65535, 258, 1, { 0x00, 0x01, 0x02 } },
        /* range 65,537: a 2-bit octet count, then the aligned octets */
        { ASN_APER, 0, 65536, 65536, 0, { 0x80, 0x01, 0x00, 0x00 } },
        { ASN_APER, 0, 65536, 3, 0, { 0x00, 0x03 } },
        /* full 64-bit range: 64 bits unaligned, 3-bit count aligned */
        { ASN_UPER, INT64_MIN, INT64_MAX, 0, 0, { 0x80, 0, 0, 0, 0, 0, 0, 0 } },
        { ASN_APER, INT64_MIN, INT64_MAX, INT64_MAX, 0, { 0xE0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF } },
        /* a single value takes no bits */
        { ASN_APER, 5, 5, 5, 0, {} },
    };
    for (const RangeCase &c : cases) {
        AsnRange r = { c.lb, c.ub, 0, { 0 } };
        Coder enc(c.rule, 16);
        // Writes startBits zero bits first, so the aligned cases show where padding falls: with
        // range 256 and startBits 1, the output is a 0 bit, 7 pad bits, then FF; with range 255,
        // 254 (11111110) lies as a bit field from bit 1 and gives 7F 00.
        AsnPerPutBitsWithin56(&enc.buf, 0, c.startBits);
        AsnPerPutConstrainedWholeNumber(&enc.ctx, &r, c.v);
        ASSERT_EQ(enc.ctx.error, 0u) << c.ub;
        EXPECT_EQ(enc.Out(), c.expected) << "range " << c.lb << ".." << c.ub;

        // A single-value range writes nothing, so there are no octets to decode.
        if (c.expected.empty()) {
            continue;
        }
        Coder dec(c.rule, 0, c.expected);
        // The decoder starts at the same bit as the encoder did, so alignment is computed from the
        // same offset.
        dec.buf.position = c.startBits;
        int64_t back = 0;
        AsnPerGetConstrainedWholeNumber(&dec.ctx, &r, &back);
        EXPECT_EQ(dec.ctx.error, 0u);
        EXPECT_EQ(back, c.v) << "range " << c.lb << ".." << c.ub;
    }
}

TEST(PerWholeNumber, ValuesOutsideTheRangeAreRefused)
{
    AsnRange r = { 0, 5, 0, { 0 } };
    Coder enc(ASN_UPER, 4);
    AsnPerPutConstrainedWholeNumber(&enc.ctx, &r, 6);
    EXPECT_EQ(enc.ctx.error, 6u);

    /* 3 bits can carry 6 and 7, which lie above ub. */
    Coder dec(ASN_UPER, 0, { 0xE0 });
    int64_t v = 0;
    AsnPerGetConstrainedWholeNumber(&dec.ctx, &r, &v);
    EXPECT_EQ(dec.ctx.error, 10u);

    AsnRange u = { 0, -1, 1, { 0 } }; /* 0..2^64-1, compared unsigned */
    Coder full(ASN_UPER, 8);
    // With the unsigned flag, -1 is taken as 2^64-1, which is the upper bound, and is written as
    // 64 one bits.
    AsnPerPutConstrainedWholeNumber(&full.ctx, &u, -1);
    EXPECT_EQ(full.ctx.error, 0u);
    EXPECT_EQ(full.Out(), Bytes(8, 0xFF));
}

TEST(PerWholeNumber, NormalSmallNumbers)
{
    const struct {
        int rule;
        uint32_t n;
        Bytes expected;
    } cases[] = {
        { ASN_UPER, 1, { 0x02 } },
        { ASN_UPER, 63, { 0x7E } },
        { ASN_UPER, 67, { 0x80, 0xA1, 0x80 } },        /* 1, length 1, 67 */
        { ASN_APER, 67, { 0x80, 0x01, 0x43 } },        /* 1, aligned length 1, 67 */
        { ASN_APER, 200, { 0x80, 0x02, 0x00, 0xC8 } }, /* two's-complement octets */
    };
    for (const auto &c : cases) {
        Coder enc(c.rule, 8);
        // For n up to 63, the encoding is a 0 bit then 6 bits (1 gives 0 000001, or 02; 63 gives
        // 7E); larger n takes the 1-bit form noted in the cases.
        AsnPerPutNormalSmallInt(&enc.ctx, c.n);
        EXPECT_EQ(enc.Out(), c.expected) << c.n;
        Coder dec(c.rule, 0, c.expected);
        uint32_t back = 0;
        AsnPerGetNormalSmallInt(&dec.ctx, &back);
        EXPECT_EQ(dec.ctx.error, 0u);
        EXPECT_EQ(back, c.n);
    }
    /* X.691's minimal form from an aligned peer reads the same. */
    Coder peer(ASN_APER, 0, { 0x80, 0x01, 0xC8 });
    uint32_t v = 0;
    AsnPerGetNormalSmallInt(&peer.ctx, &v);
    EXPECT_EQ(v, 200u);
}

TEST(PerLength, UnconstrainedDeterminant)
{
    const struct {
        uint32_t n;
        Bytes expected;
        uint32_t error;
    } cases[] = {
        { 0, { 0x00 }, 0 },
        { 127, { 0x7F }, 0 },
        { 128, { 0x80, 0x80 }, 0 },
        { 16383, { 0xBF, 0xFF }, 0 },
        { 16384, {}, 7 },
    };
    for (const auto &c : cases) {
        Coder enc(ASN_UPER, 4);
        // Lengths below 128 take one octet; up to 16383 they take two octets with a 10 prefix (128
        // gives 80 80); 16384 would need fragments, and this writer refuses it with error 7.
        AsnPerPutLengthUncstr(&enc.ctx, c.n);
        EXPECT_EQ(enc.ctx.error, c.error) << c.n;
        if (c.error == 0) {
            EXPECT_EQ(enc.Out(), c.expected);
            Coder dec(ASN_UPER, 0, c.expected);
            // Preset to 1, so the case for 0 shows that the decoder actually wrote the value.
            uint32_t back = 1;
            AsnPerGetLengthUncstr(&dec.ctx, &back);
            EXPECT_EQ(back, c.n);
        }
    }
}

/* A BIT STRING (SIZE(0..100000)) value, framed around 16K units. */
struct BigBits {
    // item holds 12500 octets, which is 100000 bits and matches the upper bound set in
    // BigBitsDesc.
    uint16_t bitCnt;
    uint8_t item[12500];
};

AsnDesc BigBitsDesc()
{
    AsnDesc d;
    // Every field not set below stays zero, including the lower bound of the range.
    memset(&d, 0, sizeof d);
    d.flags = ASN_FLAG_BOTH_BOUNDS;
    d.capacity = 12500;
    d.params.vstr.lenWidth = 2;
    d.size = sizeof(BigBits);
    d.range.ub = 100000;
    d.type = ASN_TYPE_BSTRING;
    d.encode = AsnPerEncodeBitString;
    d.decode = AsnPerDecodeBitString;
    return d;
}

TEST(PerFragments, FramingAroundSixteenKUnits)
{
    const struct {
        uint32_t bits;
        Bytes headers; /* header octets in order, between the fragments */
    } cases[] = {
        { 16383, { 0xBF, 0xFF } },
        { 16384, { 0xC1, 0x00 } },
        { 65535, { 0xC3, 0xBF, 0xFF } },
        { 40000, { 0xC2, 0x9C, 0x40 } },
    };
    AsnDesc desc = BigBitsDesc();
    for (int rule : { ASN_UPER, ASN_APER }) {
        for (const auto &c : cases) {
            auto value = std::make_unique<BigBits>();
            value->bitCnt = (uint16_t)c.bits;
            memset(value->item, 0x5A, sizeof value->item);
            Coder enc(rule, 20000);
            AsnBuf &buf = enc.buf;
            desc.encode(&desc, value.get(), &enc.ctx);
            ASSERT_EQ(enc.ctx.error, 0u) << c.bits;
            Bytes out = enc.Out();
            /* Headers stand at the fragment boundaries. */
            size_t at = 0;
            uint32_t left = c.bits;
            // Walks the output: a C-header skips 1 octet plus its blocks' octets; a 10-prefixed
            // header takes all remaining bits and also consumes its second octet. For 40000: C2 at
            // 0 gives at 4097; 9C there gives at 4098 + 1 + 904 = 5003, which is the output size.
            for (size_t h = 0; h < c.headers.size(); h++) {
                ASSERT_LT(at, out.size());
                EXPECT_EQ(out[at], c.headers[h]) << c.bits << " header " << h;
                uint8_t o = c.headers[h];
                uint32_t units = (o & 0xC0) == 0xC0 ? (o & 0x3F) * 16384u : 0;
                if ((o & 0xC0) == 0x80) {
                    units = left, h++, at++;
                }
                at += 1 + (units + 7) / 8;
                left -= units;
            }
            EXPECT_EQ(at, out.size()) << c.bits;

            auto back = std::make_unique<BigBits>();
            Coder dec(rule, 0, out);
            desc.decode(&desc, back.get(), &dec.ctx);
            ASSERT_EQ(dec.ctx.error, 0u);
            EXPECT_EQ(back->bitCnt, c.bits);
            // Only whole octets are compared; the bits of a final partial octet are not checked.
            EXPECT_EQ(0, memcmp(back->item, value->item, c.bits / 8));
            // The decoder must consume exactly the bits the encoder wrote.
            EXPECT_EQ(dec.buf.position, buf.position);
        }
    }
}

TEST(PerFragments, OctetFramingOfSixtyFourK)
{
    /* 65,536 octets: one 64K fragment and the closing empty length. */
    Bytes in;
    // C4 announces four 16K blocks, which is 65536 octets; the trailing 00 is the empty length
    // that closes the fragments.
    in.push_back(0xC4);
    for (uint32_t i = 0; i < 65536; i++) {
        in.push_back((uint8_t)i);
    }
    in.push_back(0x00);
    Coder dec(ASN_APER, 0, in);
    // The pre-scan totals the fragment lengths without moving the read position, so the real read
    // that follows starts at the first header again.
    EXPECT_EQ(AsnPerPreScanFragments(&dec.ctx), 65536u);
    EXPECT_EQ(dec.buf.position, 0u);
    Bytes out(65536);
    EXPECT_EQ(AsnPerGetOctFragments(&dec.ctx, out.data(), (uint32_t)out.size()), 65536u);
    EXPECT_EQ(dec.ctx.error, 0u);
    // Reading ends after the closing 00, which is the whole input.
    EXPECT_EQ(dec.buf.position, (uint32_t)in.size() * 8);
    EXPECT_EQ(out[65535], 0xFF);

    /* One octet short of room is refused, not overrun. */
    Coder small(ASN_APER, 0, in);
    Bytes room(65535);
    AsnPerGetOctFragments(&small.ctx, room.data(), (uint32_t)room.size());
    EXPECT_EQ(small.ctx.error, 1u);
}

TEST(PerFragments, FirstHeaderMustCountOneToFourBlocks)
{
    AsnDesc desc = BigBitsDesc();
    auto value = std::make_unique<BigBits>();
    // C5 counts five blocks; only one to four are accepted, so the decoder fails with error 9.
    Coder dec(ASN_UPER, 0, { 0xC5, 0x00 });
    desc.decode(&desc, value.get(), &dec.ctx);
    EXPECT_EQ(dec.ctx.error, 9u);
}

struct RealCase {
    double x;
    Bytes expected;
};

TEST(PerReal, BinaryAndSpecialForms)
{
    const RealCase cases[] = {
        { 0.0, { 0x00 } },
        { -0.0, { 0x01, 0x43 } },
        { 1.0, { 0x03, 0x80, 0x00, 0x01 } },
        { 0.5, { 0x03, 0x80, 0xFF, 0x01 } },
        { 3.0, { 0x03, 0x80, 0x00, 0x03 } },
        { -0.75, { 0x03, 0xC0, 0xFE, 0x03 } },
        /* tiny values are written exactly, not as zero */
        { std::ldexp(1.0, -60), { 0x03, 0x80, 0xC4, 0x01 } },
        { -std::ldexp(1.0, -60), { 0x03, 0xC0, 0xC4, 0x01 } },
        { 5e-324, { 0x04, 0x81, 0xFB, 0xCE, 0x01 } },
        { std::ldexp(1.0, 1000), { 0x04, 0x81, 0x03, 0xE8, 0x01 } },
        { INFINITY, { 0x01, 0x40 } },
        { -INFINITY, { 0x01, 0x41 } },
    };
    for (const RealCase &c : cases) {
        Coder enc(ASN_APER, 16);
        AsnPerPutRealBase2(&enc.ctx, c.x);
        ASSERT_EQ(enc.ctx.error, 0u) << c.x;
        EXPECT_EQ(enc.Out(), c.expected) << c.x;
        Coder dec(ASN_APER, 0, c.expected);
        double back = 42;
        AsnPerGetRealBase2(&dec.ctx, &back);
        EXPECT_EQ(dec.ctx.error, 0u);
        // The sign is compared separately because -0.0 == 0.0 would pass for either sign.
        EXPECT_EQ(std::signbit(back), std::signbit(c.x));
        EXPECT_EQ(back, c.x);
    }
    // NaN is checked with isnan, since NaN never compares equal to itself.
    Coder nan(ASN_UPER, 4);
    AsnPerPutRealBase2(&nan.ctx, NAN);
    EXPECT_EQ(nan.Out(), (Bytes{ 0x01, 0x42 }));
    Coder nanBack(ASN_UPER, 0, { 0x01, 0x42 });
    double x = 0;
    AsnPerGetRealBase2(&nanBack.ctx, &x);
    EXPECT_TRUE(std::isnan(x));
}

TEST(PerReal, MalformedContentsAreRefused)
{
    const struct {
        Bytes in;
        uint32_t error;
    } cases[] = {
        { { 0x01, 0x44 }, 9 },                                  /* unknown special */
        { { 0x03, 0x82, 0x00, 0x01 }, 7 },                      /* 3-octet exponent form */
        { { 0x03, 0x90, 0x00, 0x01 }, 7 },                      /* base 8 */
        { { 0x02, 0x81, 0x00 }, 10 },                           /* no mantissa octet */
        { { 0x0B, 0x80, 0x00, 1, 2, 3, 4, 5, 6, 7, 8, 9 }, 9 }, /* 9 mantissa octets */
        { { 0x03, 0x80, 0x00 }, 1 },                            /* cut off */
    };
    for (const auto &c : cases) {
        Coder dec(ASN_UPER, 0, c.in);
        double x;
        AsnPerGetRealBase2(&dec.ctx, &x);
        // The second input octet is printed to tell the cases apart.
        EXPECT_EQ(dec.ctx.error, c.error) << (int)c.in[1];
    }
}

// Packed, so item follows cnt with no padding; it holds at most 64 arcs.
struct OidValue {
    uint16_t cnt;
    uint32_t item[64];
} __attribute__((packed));

AsnDesc OidDesc()
{
    AsnDesc d;
    memset(&d, 0, sizeof d);
    d.size = sizeof(OidValue);
    d.type = ASN_TYPE_OBJECT_IDENTIFIER;
    d.encode = AsnPerEncodeObjectIdentifier;
    d.decode = AsnPerDecodeObjectIdentifier;
    return d;
}

TEST(PerObjectIdentifier, ArcLimitsAndSubidentifiers)
{
    AsnDesc desc = OidDesc();
    const struct {
        std::vector<uint32_t> arcs;
        uint32_t error;
    } encodeCases[] = {
        { { 1 }, 10 },
        { { 1, 40 }, 6 },
        { { 3, 1 }, 6 },
        { { 2, 4294967295u }, 0 },
        { std::vector<uint32_t>(65, 1), 10 },
    };
    for (const auto &c : encodeCases) {
        OidValue v = {};
        v.cnt = (uint16_t)c.arcs.size();
        // At most 64 arcs are copied, so the 65-arc case keeps cnt at 65 while item holds only 64.
        memcpy(v.item, c.arcs.data(), std::min<size_t>(c.arcs.size(), 64) * 4);
        Coder enc(ASN_UPER, 32);
        desc.encode(&desc, &v, &enc.ctx);
        EXPECT_EQ(enc.ctx.error, c.error) << c.arcs.size();
        // Only {2, 4294967295} reaches here; it must decode back to two arcs with the full 32-bit
        // second arc.
        if (c.error == 0) {
            OidValue back = {};
            Coder dec(ASN_UPER, 0, enc.Out());
            desc.decode(&desc, &back, &dec.ctx);
            EXPECT_EQ(back.cnt, 2);
            EXPECT_EQ(back.item[1], 4294967295u);
        }
    }
    const struct {
        Bytes in;
        uint32_t error;
    } decodeCases[] = {
        { { 0x00 }, 10 },                               /* empty */
        { { 0x02, 0x2A, 0x86 }, 9 },                    /* cut off by the length */
        { { 0x07, 0x2A, 0x81, 0x80, 0x80, 0x80, 0x80, 0x00 }, 9 }, /* 6-octet subidentifier */
        { { 0x06, 0x9F, 0xFF, 0xFF, 0xFF, 0x7F, 0x00 }, 9 },       /* first above 2^32 + 79 */
    };
    for (const auto &c : decodeCases) {
        OidValue back = {};
        Coder dec(ASN_UPER, 0, c.in);
        desc.decode(&desc, &back, &dec.ctx);
        EXPECT_EQ(dec.ctx.error, c.error);
    }
}

TEST(PerBits, WritersTouchOnlyTheirField)
{
    Coder enc(ASN_UPER, 2);
    enc.data = { 0xFF, 0xFF };
    enc.buf.data = enc.data.data();
    // Sets bit 3, counted from the top of the first octet, which turns FF into EF without moving
    // the position; bit 16 lies past the 2-octet buffer and returns 5.
    EXPECT_EQ(AsnPerPutBitTo(&enc.buf, 3, 0), 0u);
    EXPECT_EQ(enc.data, (Bytes{ 0xEF, 0xFF }));
    EXPECT_EQ(enc.buf.position, 0u);
    EXPECT_EQ(AsnPerPutBitTo(&enc.buf, 16, 1), 5u);

    /* 13 bits written: AsnPerAlignValue pads relative to the count. */
    Coder pad(ASN_UPER, 4);
    // Thirteen one bits give FF F8, and aligning the count 13 pads to 16.
    AsnPerPutBitsWithin24(&pad.buf, 0x1FFF, 13);
    EXPECT_EQ(AsnPerAlignValue(&pad.buf, 13), 0u);
    EXPECT_EQ(pad.buf.position, 16u);
    EXPECT_EQ(pad.Out(), (Bytes{ 0xFF, 0xF8 }));
}

TEST(PerBits, RoomTestsAreExactToTheBit)
{
    /* A field that ends at the last bit of the buffer is read and written. */
    Coder enc(ASN_UPER, 1);
    // Three bits plus five bits fill the one-octet buffer exactly; the next bit has no room and
    // returns 5 on write.
    EXPECT_EQ(AsnPerPutBitsWithin8(&enc.buf, 0x05, 3), 0u);
    EXPECT_EQ(AsnPerPutBitsWithin8(&enc.buf, 0x1F, 5), 0u);
    EXPECT_EQ(AsnPerPutBit(&enc.buf, 1), 5u);
    EXPECT_EQ(enc.buf.position, 8u);

    // BF is 101 11111, which gives 5 then 1F; a ninth bit read returns 1.
    Coder dec(ASN_UPER, 0, { 0xBF });
    uint8_t v;
    EXPECT_EQ(AsnPerGetBitsWithin8(&dec.buf, 3, &v), 0u);
    EXPECT_EQ(v, 5);
    uint64_t w;
    EXPECT_EQ(AsnPerGetBits(&dec.buf, &w, 5), 0u);
    EXPECT_EQ(w, 0x1Fu);
    EXPECT_EQ(AsnPerGetBits(&dec.buf, &w, 1), 1u);
    EXPECT_EQ(dec.buf.position, 8u);
}

TEST(PerBits, WidthArguments)
{
    Coder c(ASN_UPER, 16);
    uint8_t o;
    uint32_t w32;
    uint64_t w64;
    // Widths outside each function's range are refused: 9 on get, 7 for GetBits with 65, and 6 on
    // put, including 56 for the 56-to-64 writer.
    EXPECT_EQ(AsnPerGetBitsWithin8(&c.buf, 9, &o), 9u);
    EXPECT_EQ(AsnPerGetBits24To32(&c.buf, 24, &w32), 9u);
    EXPECT_EQ(AsnPerGetBits56To64(&c.buf, 56, &w64), 9u);
    EXPECT_EQ(AsnPerGetBits(&c.buf, &w64, 65), 7u);
    EXPECT_EQ(AsnPerPutBits24To32(&c.buf, 0, 33), 6u);
    EXPECT_EQ(AsnPerPutBits56To64(&c.buf, 0, 56), 6u);
    EXPECT_EQ(AsnPerPutBits56To64(&c.buf, UINT64_MAX, 64), 0u);
    // The 64-bit write moved the position, so it is reset to read the same bits back.
    c.buf.position = 0;
    EXPECT_EQ(AsnPerGetBits56To64(&c.buf, 64, &w64), 0u);
    EXPECT_EQ(w64, UINT64_MAX);

    // Pairs of input and result: the smallest power of two at or above the input, with 0 for 0 and
    // 0 for 0x80000001, whose next power does not fit in 32 bits.
    const uint32_t pow2[][2] = { { 0, 0 }, { 1, 1 }, { 3, 4 }, { 7, 8 }, { 8, 8 }, { 0x80000001u, 0 } };
    for (const auto &p : pow2) {
        EXPECT_EQ(AsnMinPowerOf2(p[0]), p[1]) << p[0];
    }
}

} // namespace

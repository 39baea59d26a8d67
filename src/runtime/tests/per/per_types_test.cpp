/*
 * Type codecs beyond the peer vectors: extension additions of other
 * versions, empty encodings, constraint violations on input, pointer-form
 * values and the limits of static storage.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "asn_per_dec.h"
#include "asn_per_enc.h"
#include "peer_values.h"

namespace {

// gCtxS serves the static-array descriptors and gCtxP the pointer-form ones; tests call AsnFree
// after each decode so nothing carries over between cases.
AsnCtx gCtxS = PeerContext(false);
AsnCtx gCtxP = PeerContext(true);

using Bytes = std::vector<uint8_t>;

/* Builds an input bit by bit, most significant first. */
struct BitWriter {
    // Starts as 64 zero octets, so bits never written read as 0 and Done needs no padding step.
    Bytes data = Bytes(64, 0);
    AsnBuf buf = { data.data(), 64, 0 };
    BitWriter &Put(uint64_t v, uint32_t n)
    {
        // Each call writes the low n bits of v at the current bit position.
        AsnPerPutBitsWithin56(&buf, v, n);
        return *this;
    }
    BitWriter &Octets(Bytes o)
    {
        for (uint8_t b : o) {
            Put(b, 8);
        }
        return *this;
    }
    Bytes Done() const
    {
        // Rounds the bit position up to whole octets, so 13 written bits give 2 octets.
        return Bytes(data.begin(), data.begin() + (buf.position + 7) / 8);
    }
};

int64_t Decode(const AsnDesc *desc, AsnCtx *ctx, int rule, Bytes in, void *value)
{
    uint8_t dummy = 0;
    // An empty input still gets a non-null pointer, with a length of 0.
    AsnBuf buf = { in.empty() ? &dummy : in.data(), (uint32_t)in.size(), 0 };
    AsnInit(ctx, &buf);
    ctx->rule = (uint8_t)rule;
    int64_t r = AsnDecode(desc, value, ctx);
    return r;
}

int64_t Encode(const AsnDesc *desc, AsnCtx *ctx, int rule, void *value, Bytes *out)
{
    uint8_t dummy = 0;
    AsnBuf buf = { out->empty() ? &dummy : out->data(), (uint32_t)out->size(), 0 };
    AsnInit(ctx, &buf);
    ctx->rule = (uint8_t)rule;
    int64_t r = AsnEncode(desc, value, ctx);
    // The context is freed right after encoding; on success out shrinks to the octets used, for
    // example 8 bits to 1 octet. On failure out keeps its size.
    AsnFree(ctx);
    if (r >= 0) {
        out->resize((size_t)(r + 7) / 8);
    }
    return r;
}

const AsnDesc *S(int idx)
{
    return &g_perPeerDescs_S[idx];
}

const AsnDesc *P(int idx)
{
    return &g_perPeerDescs_P[idx];
}

TEST(PerSequenceExtensions, AdditionsOfANewerVersionAreSkipped)
{
    /* Five additions announced; this version knows three. The second (f)
     * and the fifth (unknown, 2 octets) are present. */
    Bytes in = BitWriter()
                   .Put(1, 1).Put(0, 3).Put(3, 4) /* ext bit, preamble b c d, a = 3 */
                   .Put(0, 1).Put(4, 6)           /* normally small length 5 */
                   .Put(0x09, 5)                  /* bitmap 01001 */
                   .Octets({ 0x01, 0x80 })        /* f = TRUE */
                   .Octets({ 0x02, 0xAB, 0xCD })  /* unknown addition */
                   .Done();
    // Filling with 0xA5 shows that each checked field and flag was written by the decoder rather
    // than left over from the fill.
    Seq_S v;
    memset(&v, 0xA5, sizeof v);
    int64_t r = Decode(S(IDX_SEQ), &gCtxS, ASN_UPER, in, &v);
    AsnFree(&gCtxS);
    // The header is 8 bits (extension bit, three preamble bits, a). The length is 1 + 6 bits, with
    // 4 standing for five additions, and the bitmap is 5 bits, so 12 in all. The open type of f is
    // 2 octets and the unknown one 3 octets: 8 + 12 + 16 + 24 = 60.
    ASSERT_EQ(r, (int64_t)(8 + 12 + 16 + 24));
    EXPECT_EQ(v.a, 3);
    EXPECT_EQ(v.bitBPresent, 0);
    EXPECT_EQ(v.bitCPresent, 0);
    EXPECT_EQ(v.bitDPresent, 1);
    EXPECT_EQ(v.d, 5);
    EXPECT_EQ(v.bitEPresent, 0);
    EXPECT_EQ(v.bitFPresent, 1);
    EXPECT_EQ(v.f, 1);
    EXPECT_EQ(v.bitGPresent, 0);
}

TEST(PerSequenceExtensions, AdditionsAnOlderPeerLacksStayAbsent)
{
    // Length 0 announces one addition; e = 5 in 3 bits is 101, padded to the octet 0xA0.
    Bytes in = BitWriter()
                   .Put(1, 1).Put(0, 3).Put(7, 4)
                   .Put(0, 1).Put(0, 6) /* one addition */
                   .Put(1, 1)           /* e present */
                   .Octets({ 0x01, 0xA0 }) /* e = 5 in 3 bits */
                   .Done();
    Seq_S v;
    // The 0xFF fill shows that the decoder clears the presence flags of additions the input does
    // not carry.
    memset(&v, 0xFF, sizeof v);
    ASSERT_GT(Decode(S(IDX_SEQ), &gCtxS, ASN_UPER, in, &v), 0);
    AsnFree(&gCtxS);
    EXPECT_EQ(v.bitEPresent, 1);
    EXPECT_EQ(v.e, 5);
    EXPECT_EQ(v.bitFPresent, 0);
    EXPECT_EQ(v.bitGPresent, 0);
}

TEST(PerSequenceExtensions, AdditionContentsMustFillTheirLength)
{
    // The 3-bit bitmap 010 marks f present. The open type declares 2 octets, but f fills only the
    // first, and the leftover octet makes the decode fail with -10.
    Bytes in = BitWriter()
                   .Put(1, 1).Put(0, 3).Put(0, 4)
                   .Put(0, 1).Put(2, 6).Put(0x2, 3) /* three additions, f present */
                   .Octets({ 0x02, 0x80, 0x00 })    /* f in a 2-octet open type */
                   .Done();
    Seq_S v = {};
    EXPECT_EQ(Decode(S(IDX_SEQ), &gCtxS, ASN_UPER, in, &v), -10);
    AsnFree(&gCtxS);
}

TEST(PerEmptyEncoding, ZeroOctetsAndTheSingleZeroOctetBothDecode)
{
    // v is a uint64_t so that it is large enough for the C value of each of these four
    // descriptors.
    for (int idx : { IDX_NUL, IDX_EMPTY, IDX_INTONE, IDX_ENUMONE }) {
        uint64_t v = 0xFF;
        // In UPER these types have an empty encoding: zero octets decode and consume 0 bits. In
        // APER the single zero octet is consumed, which is 8 bits.
        EXPECT_EQ(Decode(S(idx), &gCtxS, ASN_UPER, {}, &v), 0) << idx;
        AsnFree(&gCtxS);
        EXPECT_EQ(Decode(S(idx), &gCtxS, ASN_APER, { 0x00 }, &v), 8) << idx;
        AsnFree(&gCtxS);
    }
}

TEST(PerEmptyEncoding, EncoderWritesOneZeroOctet)
{
    uint8_t nul = 0;
    Bytes out(4, 0xEE);
    EXPECT_EQ(Encode(S(IDX_NUL), &gCtxS, ASN_UPER, &nul, &out), 8);
    EXPECT_EQ(out, Bytes{ 0x00 });
    Bytes none;
    uint8_t dummy;
    // With a zero-length buffer the encoder cannot write its one octet and returns -5, the code
    // used for lack of room.
    AsnBuf buf = { &dummy, 0, 0 };
    AsnInit(&gCtxS, &buf);
    EXPECT_EQ(AsnEncode(S(IDX_NUL), &nul, &gCtxS), -5);
    AsnFree(&gCtxS);
}

TEST(PerConstraints, DecodedValuesAboveTheirBoundAreRefused)
{
    uint32_t e = 0;
    /* Enum3 has three root items: the 2-bit index 3 names none. */
    EXPECT_EQ(Decode(S(IDX_ENUM3), &gCtxS, ASN_UPER, { 0xC0 }, &e), -10);
    AsnFree(&gCtxS);
    /* IntNeg (-100..100) in 8 bits: 201 is above 100. */
    int8_t i = 0;
    // The 8 bits hold an offset from -100, so only 0..200 are valid and 0xC9 = 201 lies past the
    // range.
    EXPECT_EQ(Decode(S(IDX_INTNEG), &gCtxS, ASN_UPER, { 0xC9 }, &i), -10);
    AsnFree(&gCtxS);
    /* An extension alternative this version does not have. */
    Ch_S ch = {};
    // The leading 1 bit marks an extension alternative; this version has none at the index that
    // follows, so the decoder returns -3, the code the encoder also gives for choice 4.
    EXPECT_EQ(Decode(S(IDX_CH), &gCtxS, ASN_UPER, { 0x84, 0x01, 0x00 }, &ch), -3);
    AsnFree(&gCtxS);
}

TEST(PerConstraints, ValuesTheCTypeCannotHoldAreRefused)
{
    /* IntExt narrowed to a one-octet C type: 1000 arrives in the extension. */
    AsnDesc narrow = *S(IDX_INTEXT);
    // Only the width and size of the copy change, so bounds and extensibility stay those of
    // IntExt.
    narrow.params.vint.width = 1;
    narrow.size = 1;
    uint8_t v = 0;
    // 0x80 sets the extension bit, then a length of 2 and 0x03E8 = 1000, which a one-octet C type
    // cannot hold. The second input carries 0xFF in one octet, which fits and consumes 3 octets,
    // 24 bits.
    EXPECT_EQ(Decode(&narrow, &gCtxS, ASN_APER, { 0x80, 0x02, 0x03, 0xE8 }, &v), -10);
    EXPECT_EQ(Decode(&narrow, &gCtxS, ASN_APER, { 0x80, 0x01, 0xFF }, &v), 8 * 3);
    EXPECT_EQ(v, 0xFF);
}

TEST(PerConstraints, EncoderRefusals)
{
    Bytes out(64);
    Prn_S prn = {};
    prn.len = 3;
    memcpy(prn.item, "a*b", 3);
    EXPECT_EQ(Encode(S(IDX_PRN), &gCtxS, ASN_UPER, &prn, &out), -6);

    out.assign(64, 0);
    Ch_S ch = {};
    ch.choice = 4;
    EXPECT_EQ(Encode(S(IDX_CH), &gCtxS, ASN_UPER, &ch, &out), -3);

    out.assign(64, 0);
    SeqOf_S list = {};
    list.cnt = 5;
    // A count of 5 and a length of 11 are expected to be refused with -10, the code the decoder
    // also uses for out-of-range values.
    EXPECT_EQ(Encode(S(IDX_SEQOF), &gCtxS, ASN_UPER, &list, &out), -10);

    out.assign(64, 0);
    OsVar_S os = {};
    os.len = 11;
    EXPECT_EQ(Encode(S(IDX_OSVAR), &gCtxS, ASN_APER, &os, &out), -10);
}

TEST(PerConstraints, EncodingThatExactlyFillsTheBufferSucceeds)
{
    for (int rule : { ASN_UPER, ASN_APER }) {
        for (const PeerVector &v : PeerVectors()) {
            if (v.rule != rule) {
                continue;
            }
            PeerValue value;
            ASSERT_TRUE(PeerValueOf(v.label, &value));
            Bytes peer = PeerOctets(v.text);
            // Vectors above 300 octets and intsc_300 are left out of this check.
            if (peer.size() > 300 || std::string(v.label) == "intsc_300") {
                continue;
            }
            Bytes exact(peer.size());
            EXPECT_GT(Encode(S(value.descIndex), &gCtxS, rule, value.bytes.data(), &exact), 0) << v.label;
            EXPECT_EQ(exact, peer) << v.label;
            // One octet less room than the exact size must give -5.
            Bytes shorter(peer.size() - 1);
            EXPECT_EQ(Encode(S(value.descIndex), &gCtxS, rule, value.bytes.data(), &shorter), -5) << v.label;
        }
    }
}

TEST(PerOpenType, KeyWithoutAlternativeIsRefused)
{
    Field_S f = {};
    EXPECT_EQ(Decode(S(IDX_FIELD), &gCtxS, ASN_APER, { 0x00, 0x03, 0x01, 0x4D }, &f), -16);
    AsnFree(&gCtxS);
}

/* Character strings of the octet form hold as many octets as their
 * descriptor's capacity says. */
TEST(PerCharStrings, OctetFormRoomIsTheCapacity)
{
    // Packed so that item follows the 16-bit len directly, and desc.size matches the struct byte
    // for byte.
    struct Utf300 {
        uint16_t len;
        uint8_t item[300];
    } __attribute__((packed));
    AsnDesc desc = *S(IDX_UTF);
    desc.capacity = 300;
    desc.size = sizeof(Utf300);
    auto v = std::make_unique<Utf300>();
    v->len = 256;
    memset(v->item, 'u', 256);
    Bytes out(300);
    ASSERT_EQ(Encode(&desc, &gCtxS, ASN_APER, v.get(), &out), (256 + 2) * 8);
    // In APER a length of 256 needs the two-octet form: the top bits 10 followed by 0x100, which
    // gives 0x81 0x00 and then 256 content octets, (256 + 2) * 8 bits.
    EXPECT_EQ(out[0], 0x81);
    EXPECT_EQ(out[1], 0x00);
    auto back = std::make_unique<Utf300>();
    EXPECT_EQ(Decode(&desc, &gCtxS, ASN_APER, out, back.get()), (256 + 2) * 8);
    AsnFree(&gCtxS);
    EXPECT_EQ(+back->len, 256);

    // 301 exceeds the capacity of 300, so the encoder refuses with -5.
    v->len = 301;
    Bytes full(400);
    EXPECT_EQ(Encode(&desc, &gCtxS, ASN_APER, v.get(), &full), -5);
    // 0x81 0x2D announces 301 octets, one more than the capacity, and the decoder refuses with -1.
    Bytes longer = { 0x81, 0x2D };
    longer.resize(2 + 301, 'u');
    EXPECT_EQ(Decode(&desc, &gCtxS, ASN_APER, longer, back.get()), -1);
    AsnFree(&gCtxS);
}

/* Pointer form: decoded parts live in the thread's pool; the peer's
 * encodings decode and the decoded values encode back to the same bytes. */
class PerPointerForm : public ::testing::Test {
protected:
    // Finds the vector with this label and rule; a missing one records a failure and returns no
    // octets.
    Bytes Peer(const char *label, int rule)
    {
        for (const PeerVector &v : PeerVectors()) {
            if (v.rule == rule && std::string(v.label) == label) {
                return PeerOctets(v.text);
            }
        }
        ADD_FAILURE() << label;
        return {};
    }
    // Decodes the peer's octets in pointer form, then encodes the result back and expects the same
    // octets. The encode sets buf and clears error directly rather than calling AsnInit, leaving
    // the rest of the context, including what the decode allocated, as it was. ownForm skips the
    // encode step.
    template <class T>
    void RoundTrip(int idx, const char *label, int rule, T *value, bool ownForm = false)
    {
        Bytes peer = Peer(label, rule);
        memset(value, 0, sizeof *value);
        ASSERT_GT(Decode(P(idx), &gCtxP, rule, peer, value), 0) << label;
        if (!ownForm) {
            Bytes out(peer.size());
            AsnBuf buf = { out.data(), (uint32_t)out.size(), 0 };
            gCtxP.buf = &buf;
            gCtxP.error = 0;
            ASSERT_GT(AsnEncode(P(idx), value, &gCtxP), 0) << label;
            EXPECT_EQ(out, peer) << label;
        }
    }
    // Frees the pool after each test, including one an ASSERT ended early, so gCtxP starts empty
    // for the next.
    void TearDown() override
    {
        AsnFree(&gCtxP);
    }
};

TEST_F(PerPointerForm, StringsListsAndIdentifiers)
{
    for (int rule : { ASN_UPER, ASN_APER }) {
        Oid_P oid;
        RoundTrip(IDX_OID, "oid_rsa", rule, &oid);
        ASSERT_EQ(+oid.cnt, 4);
        // The fourth arc of the identifier is 113549.
        EXPECT_EQ(+oid.item[3], 113549u);
        AsnFree(&gCtxP);

        SeqOf_P list;
        RoundTrip(IDX_SEQOF, "seqof_3", rule, &list);
        ASSERT_EQ(+list.cnt, 3);
        EXPECT_EQ(list.item[2], 255);
        AsnFree(&gCtxP);

        Seq_P seq;
        RoundTrip(IDX_SEQ, "seq_ext_all", rule, &seq);
        ASSERT_EQ(+seq.c.len, 3);
        EXPECT_EQ(0, memcmp(seq.c.item, "abc", 3));
        ASSERT_EQ(+seq.g.len, 3);
        EXPECT_EQ(seq.g.item[2], 3);
        AsnFree(&gCtxP);

        BsBig_P bits;
        RoundTrip(IDX_BSBIG, "bsbig_40000", rule, &bits);
        EXPECT_EQ(+bits.bitCnt, 40000);
        AsnFree(&gCtxP);

        Bs17_P fixed;
        RoundTrip(IDX_BS17, "bs17", rule, &fixed);
        // 17 bits take three octets; the last holds one bit, at the top, so a set bit reads 0x80.
        EXPECT_EQ(fixed.item[2], 0x80);
        AsnFree(&gCtxP);
    }
}

TEST_F(PerPointerForm, FragmentedValuesAreSizedBeforeTheyAreRead)
{
    for (int rule : { ASN_UPER, ASN_APER }) {
        OsUc_P os;
        // ownForm is true here, so this value is only decoded, not encoded back.
        RoundTrip(IDX_OSUC, "osuc_20000", rule, &os, true);
        ASSERT_EQ(+os.len, 20000);
        EXPECT_EQ(os.item[19999], 0x33);
        AsnFree(&gCtxP);

        /* The open type's octets are gathered outside the pool, where the
         * inner decode's 16K allocation cannot overwrite them. */
        Field_P f;
        RoundTrip(IDX_FIELD, "field_2_20000", rule, &f);
        ASSERT_EQ(f.value.choice, 1);
        ASSERT_EQ(+f.value.u.osUc2.len, 16383);
        for (int i = 0; i < 16383; i++) {
            ASSERT_EQ(f.value.u.osUc2.item[i], 0x44) << i;
        }
        AsnFree(&gCtxP);
    }
}

} // namespace

// Octet fields, identifiers, lengths, back-patching and the list pre-count.
#include <gtest/gtest.h>

#include <vector>

#include "hex.h"

extern "C" {
#include "asn_ber_dec.h"
#include "asn_ber_enc.h"
}

namespace {

// Number -1 with the universal class means the type keeps its own universal tag, and the uni
// argument supplies the number: 16 gives 30, 2 gives 02.
constexpr AsnBerTag kUniversal = { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT };

// Prefilled with 0xEE so untouched octets are visible. position counts bits, so Hex prints
// position/8 octets.
struct Writer {
    std::vector<uint8_t> bytes;
    AsnBuf buf;
    AsnCtx ctx{};
    explicit Writer(size_t cap = 64) : bytes(cap, 0xEE), buf{ bytes.data(), static_cast<uint32_t>(cap), 0 }
    {
        ctx.buf = &buf;
        ctx.rule = ASN_BER;
    }
    std::string Hex() const { return ToHex(bytes.data(), buf.position / 8); }
};

struct Reader {
    std::vector<uint8_t> bytes;
    AsnBuf buf;
    AsnCtx ctx{};
    explicit Reader(const std::string &hex) : bytes(FromHex(hex)), buf{ bytes.data(), static_cast<uint32_t>(bytes.size()), 0 }
    {
        ctx.buf = &buf;
        ctx.rule = ASN_BER;
    }
};

TEST(CodaraBerOctets, BigEndianFieldsAndLimits)
{
    // 2+3+2 octets fill 7 of the 8. The 5- and 9-octet integer widths are refused with 7 and write
    // nothing. A U32 then needs 4 octets with only 1 left, and returns 5.
    Writer w(8);
    EXPECT_EQ(AsnBerPutU16(&w.buf, 0x0102), 0u);
    EXPECT_EQ(AsnBerPutU24(&w.buf, 0x030405), 0u);
    EXPECT_EQ(AsnBerPutIntByByteCnt(&w.buf, 0x0607, 2), 0u);
    EXPECT_EQ(AsnBerPutInt(&w.buf, 1, 5), 7u);
    EXPECT_EQ(AsnBerPutInt64(&w.buf, 1, 9), 7u);
    EXPECT_EQ(AsnBerPutU32(&w.buf, 1), 5u);  // only one octet left
    EXPECT_EQ(w.Hex(), "0102030405" "0607");

    Reader r("0102030405060708");
    uint16_t u16;
    // The prefilled top byte shows that GetU24 writes only the low three octets.
    uint32_t u24 = 0xAA000000;
    uint64_t any;
    EXPECT_EQ(AsnBerGetU16(&r.buf, &u16), 0u);
    EXPECT_EQ(u16, 0x0102);
    EXPECT_EQ(AsnBerGetU24(&r.buf, &u24), 0u);
    EXPECT_EQ(u24, 0xAA030405u);  // the top byte is left alone
    // Width 9 is refused. Width 4 is refused because only 3 octets remain after bit 40. Neither
    // refusal moves the position, and SeekU8 reads without advancing.
    EXPECT_EQ(AsnBerGetInt(&r.buf, &any, 9), 7u);
    EXPECT_EQ(AsnBerGetInt(&r.buf, &any, 4), 1u);
    EXPECT_EQ(any, 0u);
    EXPECT_EQ(r.buf.position, 40u);
    uint8_t peek;
    EXPECT_EQ(AsnBerSeekU8(&r.buf, &peek), 0u);
    EXPECT_EQ(peek, 0x06);
    EXPECT_EQ(r.buf.position, 40u);
}

TEST(CodaraBerTags, IdentifierOctets)
{
    // Tag numbers from 31 use the 1F escape in the identifier octet. 200 is 1*128+72, which gives
    // 81 48. An explicit tag wraps the universal header, so its outer length is 200+3=203, written
    // in long form as 81 CB, while the inner 200 becomes 81 C8.
    struct Row { AsnBerTag tag; uint32_t uni; uint32_t len; const char *hex; } rows[] = {
        { { 5, BER_TAG_CLASS_APPLICATION, BER_TAG_MODE_IMPLICIT }, 2, 1, "4501" },
        { { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT }, 2, 1, "A1030201" },
        { { 31, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT }, 2, 1, "9F1F01" },
        { { 200, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT }, 16, 3, "BF814803" },
        { { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT }, 5, 0, "A0020500" },
        { { 3, BER_TAG_CLASS_PRIVATE, BER_TAG_MODE_EXPLICIT }, 4, 200, "E381CB0481C8" },
        { kUniversal, 16, 300, "3082012C" },
    };
    for (const Row &r : rows) {
        Writer w;
        AsnBerPutTagAndLen(&w.ctx, r.uni, &r.tag, r.len);
        EXPECT_EQ(w.ctx.error, 0u);
        EXPECT_EQ(w.Hex(), r.hex);
    }
}

TEST(CodaraBerTags, MatchingAcceptsHighNumberFormsAndNamesMismatches)
{
    const AsnBerTag t31 = { 31, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT };
    const AsnBerTag t2 = { 2, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT };
    // A 9F 80 1F identifier, with a redundant 80 subidentifier octet, and 9F 02, a high-number
    // form for a small number, both match. Mismatched class, form and number each report their own
    // error.
    struct Row { const char *hex; const AsnBerTag *tag; uint32_t uni; uint32_t error; uint32_t position; } rows[] = {
        { "9F1F", &t31, 2, 0, 16 },
        { "9F801F", &t31, 2, 0, 24 },
        { "9F02", &t2, 2, 0, 16 },     // high-number form of a small number
        { "4201", &t2, 2, 12, 0 },     // class
        { "A201", &t2, 2, 13, 0 },     // constructed where primitive expected
        { "8301", &t2, 2, 14, 0 },     // number
        { "9F", &t31, 2, 1, 0 },       // cut short
        { "0201", &kUniversal, 2, 0, 8 },
        { "3001", &kUniversal, 16, 0, 8 },
        { "1001", &kUniversal, 16, 13, 0 },
    };
    for (const Row &r : rows) {
        Reader rd(r.hex);
        AsnBerMatchTag(&rd.ctx, r.uni, r.tag);
        EXPECT_EQ(rd.ctx.error, r.error) << r.hex;
        if (r.error == 0) {
            EXPECT_EQ(rd.buf.position, r.position) << r.hex;
        }
    }
}

TEST(CodaraBerTags, PresenceTestMatchesTheWholeIdentifier)
{
    const AsnBerTag t200 = { 200, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT };
    struct Row { const char *hex; const AsnBerTag *tag; uint32_t uni; uint8_t present; } rows[] = {
        { "0201", &kUniversal, 2, 1 },
        { "8201", &kUniversal, 2, 0 },     // context [2] is not an INTEGER
        { "9F814801", &t200, 1, 1 },
        { "9F814901", &t200, 1, 0 },
        { "9F1F01", &t200, 1, 0 },
        { "", &kUniversal, 2, 0 },
    };
    for (const Row &r : rows) {
        Reader rd(r.hex);
        // The identifier is tested without moving the position. 9F 1F is number 31, so it does not
        // match 200.
        EXPECT_EQ(AsnBerUniSeekMatchTag(r.tag, &rd.buf, r.uni), r.present) << r.hex;
        EXPECT_EQ(rd.buf.position, 0u);
    }
}

TEST(CodaraBerLengths, ReadForms)
{
    // 85 announces five length octets and is refused. 80 is the indefinite form and is refused
    // differently. A length cut short, or one missing entirely, gives 1.
    struct Row { const char *hex; uint32_t error; uint32_t len; } rows[] = {
        { "7F", 0, 127 }, { "8180", 0, 128 }, { "8400000100", 0, 256 },
        { "85", 10, 0 }, { "80", 7, 0 }, { "82 01", 1, 0 }, { "", 1, 0 },
    };
    for (const Row &r : rows) {
        Reader rd(r.hex);
        uint32_t len = 0;
        AsnBerGetLength(&rd.ctx, &len);
        EXPECT_EQ(rd.ctx.error, r.error) << r.hex;
        EXPECT_EQ(len, r.len) << r.hex;
    }
}

TEST(CodaraBerLengths, ContentPastTheBufferIsShortInput)
{
    Reader rd("0405AABB");
    // The length is 5 but only 2 octets follow, so the call returns 0 and reports short input.
    EXPECT_EQ(AsnBerCheckTagAndGetLen(&rd.ctx, 4, &kUniversal), 0u);
    EXPECT_EQ(rd.ctx.error, 1u);
}

// Writes a constructed header with a reserved length, n content octets and
// back-patches; returns the hex of the whole TLV.
std::string Patched(const AsnBerTag &tag, uint32_t n, size_t capacity = 512)
{
    Writer w(capacity);
    AsnBerPutTagAndLen(&w.ctx, 16, &tag, 0);
    // Writing the header with length 0 leaves its last octet as the one to back-patch.
    uint32_t reserved = w.buf.position - 8;
    for (uint32_t i = 0; i < n && w.ctx.error == 0; i++) {
        uint32_t rc = AsnBerPutU8(&w.buf, static_cast<uint8_t>(i));
        if (rc) w.ctx.error = rc;
    }
    // The last argument is false for explicit tags. Their inner header then sits between the two
    // lengths, so both lengths are rewritten.
    AsnBerPutLenFrom(&w.ctx, reserved, tag.mode != BER_TAG_MODE_EXPLICIT);
    if (w.ctx.error) {
        return "error " + std::to_string(w.ctx.error);
    }
    return w.Hex();
}

TEST(CodaraBerLengths, BackPatchImplicit)
{
    // 127 fits the short form. 128 and 300 need 81 80 and 82 01 2C, so the content is moved right
    // to make room.
    EXPECT_EQ(Patched(kUniversal, 127).substr(0, 6), "307F00");
    EXPECT_EQ(Patched(kUniversal, 128).substr(0, 8), "30818000");
    EXPECT_EQ(Patched(kUniversal, 300).substr(0, 10), "3082012C00");
    EXPECT_EQ(Patched(kUniversal, 0), "3000");
}

TEST(CodaraBerLengths, BackPatchExplicit)
{
    const AsnBerTag t = { 2, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT };
    // The outer length covers the inner header plus the content. 125+2=127 still fits one octet,
    // while 126+2=128 needs 81 80. 200 octets get the inner header 30 81 C8 and an outer length of
    // 203, written CB.
    EXPECT_EQ(Patched(t, 125).substr(0, 10), "A27F307D00");
    EXPECT_EQ(Patched(t, 126).substr(0, 12), "A28180307E00");
    EXPECT_EQ(Patched(t, 200).substr(0, 16), "A281CB3081C80001");
    EXPECT_EQ(Patched(t, 0), "A2023000");
}

TEST(CodaraBerLengths, BackPatchNeedsRoomForTheLongForm)
{
    // 128 content octets fit exactly; the longer length form does not.
    EXPECT_EQ(Patched(kUniversal, 128, 130), "error 5");
    EXPECT_EQ(Patched(kUniversal, 127, 129).substr(0, 4), "307F");
    // The reserved octet itself lies beyond a buffer of one octet.
    EXPECT_EQ(Patched(kUniversal, 0, 1), "error 5");
}

TEST(CodaraBerLists, PreCountLeavesThePosition)
{
    Reader rd("0402AABB 0403010203 040401020304 FF");
    // Items of 4, 5 and 6 octets make 15. The FF beyond the 120 bits given is not counted, and
    // counting leaves the position at 0.
    EXPECT_EQ(AsnBerPreGetListCnt(&rd.ctx, 8 * 15), 3u);
    EXPECT_EQ(rd.buf.position, 0u);
    EXPECT_EQ(AsnBerPreGetListCnt(&rd.ctx, 0), 0u);
}

TEST(CodaraBerLists, PreCountRefusesAnItemPastTheEnd)
{
    Reader rd("0402AABB 0405010203 0000");
    // The second item announces 5 content octets, which runs past the 9 octets given, so the count
    // is 0 and the call reports error 10.
    EXPECT_EQ(AsnBerPreGetListCnt(&rd.ctx, 8 * 9), 0u);
    EXPECT_EQ(rd.ctx.error, 10u);
}

}  // namespace

// One rule's tables (LISTS_RULE) over libcodara.a linked the ordinary way:
// a list of 100,000 records, far past one pool block, decodes in pointer
// mode and encodes back to the same bytes; inputs that claim a huge count
// or length but carry a few octets are refused before storage is taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include "codec_index.h"
#include "codec_interfaces.h"
}

namespace {

const AsnDesc *Desc(unsigned index) { return CODEC_GET_LARGE_LISTS_DESC(index); }

bool IsPer() { return LISTS_RULE == ASN_UPER || LISTS_RULE == ASN_APER; }

// Result of one operation in octets (PER results count bits).
int64_t Octets(int64_t result) { return result < 0 || !IsPer() ? result : (result + 7) / 8; }

class LargeLists : public ::testing::Test {
protected:
    void SetUp() override { AsnMemPoolFree(); }
    void TearDown() override { AsnMemPoolFree(); }

    int64_t Encode(unsigned index, void *value, std::vector<uint8_t> &out)
    {
        AsnBuf buf = { out.data(), static_cast<uint32_t>(out.size()), 0 };
        AsnCtx *ctx = CODEC_GET_LARGE_LISTS_CTX();
        EXPECT_EQ(AsnInit(ctx, &buf), 1);
        int64_t n = Octets(AsnEncode(Desc(index), value, ctx));
        if (n >= 0) {
            out.resize(static_cast<size_t>(n));
        }
        return n;
    }

    // Decodes into value; the pool stays until TearDown (or the next SetUp).
    int64_t Decode(unsigned index, std::vector<uint8_t> in, void *value)
    {
        AsnBuf buf = { in.data(), static_cast<uint32_t>(in.size()), 0 };
        AsnCtx *ctx = CODEC_GET_LARGE_LISTS_CTX();
        EXPECT_EQ(AsnInit(ctx, &buf), 1);
        return AsnDecode(Desc(index), value, ctx);
    }
};

TEST_F(LargeLists, HundredThousandRecordsRoundTripInPointerMode)
{
    ASSERT_TRUE(CODEC_GET_LARGE_LISTS_CTX()->pointerMode);
    const uint32_t count = 100000;
    std::vector<Record> records(count);
    static const uint8_t letters[] = "abcdefghijklmnop";
    for (uint32_t i = 0; i < count; i++) {
        records[i].id = i * 2654435761u;
        records[i].name.len = static_cast<uint16_t>(i % 17);
        records[i].name.item = const_cast<uint8_t *>(letters);
        records[i].flag = static_cast<uint8_t>(i & 1);
    }
    Records list{};
    list.cnt = count;
    list.item = records.data();
    std::vector<uint8_t> bytes(count * 160);
    ASSERT_GT(Encode(CODEC_IDX_LARGE_LISTS_RECORDS, &list, bytes), 0);

    Records decoded{};
    ASSERT_EQ(Octets(Decode(CODEC_IDX_LARGE_LISTS_RECORDS, bytes, &decoded)), static_cast<int64_t>(bytes.size()));
    // The generated types are packed: members are read by value before the
    // assertions take references to them.
    const uint32_t decodedCount = decoded.cnt;
    const Record *items = decoded.item;
    ASSERT_EQ(decodedCount, count);
    ASSERT_NE(items, nullptr);
    for (uint32_t i = 0; i < count; i++) {
        const uint32_t id = items[i].id, wantId = records[i].id;
        const uint16_t len = items[i].name.len, wantLen = records[i].name.len;
        const uint8_t *name = items[i].name.item;
        const bool flag = items[i].flag != 0, wantFlag = records[i].flag != 0;
        ASSERT_EQ(id, wantId) << "record " << i;
        ASSERT_EQ(len, wantLen) << "record " << i;
        // An empty name may decode to no storage at all.
        ASSERT_TRUE(len == 0 || memcmp(name, letters, len) == 0) << "record " << i;
        ASSERT_EQ(flag, wantFlag) << "record " << i;
    }
    // The items are one allocation larger than a block's storage.
    ASSERT_GT(uint64_t{ count } * sizeof(Record), uint64_t{ ASN_MEM_BLOCK_PAYLOAD });

    std::vector<uint8_t> again(bytes.size() + 64);
    ASSERT_EQ(Encode(CODEC_IDX_LARGE_LISTS_RECORDS, &decoded, again), static_cast<int64_t>(bytes.size()));
    EXPECT_TRUE(again == bytes);
}

// PER frames a list of 16K items or more in fragments of items: one header
// of 16K items, the items, then the general length of the rest.
TEST_F(LargeLists, PerListsOf16KItemsGoInFragments)
{
    if (!IsPer()) {
        GTEST_SKIP() << "PER only";
    }
    const uint32_t count = 16384 + 3;
    std::vector<uint8_t> flags(count, 1);
    Flags list{};
    list.cnt = static_cast<uint16_t>(count);
    list.item = flags.data();
    std::vector<uint8_t> bytes(4096);
    ASSERT_EQ(Encode(CODEC_IDX_LARGE_LISTS_FLAGS, &list, bytes), 2051);
    std::vector<uint8_t> expected(2051, 0xFF);
    expected[0] = 0xC1;       // 16K items follow
    expected[2049] = 0x03;    // then a length of 3
    expected[2050] = 0xE0;    // and their three bits
    EXPECT_TRUE(bytes == expected);

    Flags decoded{};
    ASSERT_EQ(Octets(Decode(CODEC_IDX_LARGE_LISTS_FLAGS, bytes, &decoded)), 2051);
    const uint32_t decodedCount = decoded.cnt;
    ASSERT_EQ(decodedCount, count);
    EXPECT_EQ(std::count(decoded.item, decoded.item + count, 1), count);
}

struct Hostile {
    const char *what;
    unsigned index;
    std::vector<uint8_t> bytes;
};

std::vector<uint8_t> Text(const std::string &s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Per rule: each list and string kind claiming far more than it carries.
std::vector<Hostile> HostileInputs()
{
    switch (LISTS_RULE) {
    case ASN_BER:
    case ASN_DER:
        // Definite lengths of 16 MiB with a few content octets.
        return {
            { "records", CODEC_IDX_LARGE_LISTS_RECORDS, { 0x30, 0x84, 0x01, 0x00, 0x00, 0x00, 0x30, 0x03, 0x80, 0x01, 0x01 } },
            { "integers", CODEC_IDX_LARGE_LISTS_COUNTS, { 0x30, 0x84, 0x01, 0x00, 0x00, 0x00, 0x02, 0x01, 0x05 } },
            { "octets", CODEC_IDX_LARGE_LISTS_OCTETS, { 0x04, 0x84, 0x01, 0x00, 0x00, 0x00, 0x41, 0x42 } },
            { "bits", CODEC_IDX_LARGE_LISTS_BITS, { 0x03, 0x84, 0x01, 0x00, 0x00, 0x00, 0x00, 0x41 } },
            { "IA5String", CODEC_IDX_LARGE_LISTS_TEXT, { 0x16, 0x84, 0x01, 0x00, 0x00, 0x00, 0x41 } },
            { "UTF8String", CODEC_IDX_LARGE_LISTS_UTF8, { 0x0C, 0x84, 0x01, 0x00, 0x00, 0x00, 0x41 } },
        };
    case ASN_UPER:
    case ASN_APER:
        // The longest unfragmented length (16,383), and a first fragment
        // header of 64K units, each before one or two octets.
        return {
            { "records", CODEC_IDX_LARGE_LISTS_RECORDS, { 0xBF, 0xFF, 0x00, 0x00 } },
            { "records in fragments", CODEC_IDX_LARGE_LISTS_RECORDS, { 0xC4, 0x00, 0x00 } },
            { "integers", CODEC_IDX_LARGE_LISTS_COUNTS, { 0xBF, 0xFF, 0x01, 0x05 } },
            { "integers in fragments", CODEC_IDX_LARGE_LISTS_COUNTS, { 0xC4, 0x01, 0x05 } },
            { "octets", CODEC_IDX_LARGE_LISTS_OCTETS, { 0xBF, 0xFF, 0x41 } },
            { "octets in fragments", CODEC_IDX_LARGE_LISTS_OCTETS, { 0xC4, 0x41 } },
            { "bits", CODEC_IDX_LARGE_LISTS_BITS, { 0xBF, 0xFF, 0x41 } },
            { "bits in fragments", CODEC_IDX_LARGE_LISTS_BITS, { 0xC4, 0x41 } },
            { "IA5String", CODEC_IDX_LARGE_LISTS_TEXT, { 0xBF, 0xFF, 0x41 } },
            { "IA5String in fragments", CODEC_IDX_LARGE_LISTS_TEXT, { 0xC4, 0x41 } },
            { "UTF8String", CODEC_IDX_LARGE_LISTS_UTF8, { 0xBF, 0xFF, 0x41 } },
            { "UTF8String in fragments", CODEC_IDX_LARGE_LISTS_UTF8, { 0xC4, 0x41 } },
        };
    default:
        // XER carries no counts: lists and strings that stop short.
        return {
            { "records", CODEC_IDX_LARGE_LISTS_RECORDS, Text("<Records><Record><id>1</id><name></name><flag><true/></flag></Record><Record><id>") },
            { "integers", CODEC_IDX_LARGE_LISTS_COUNTS, Text("<Counts><INTEGER>1</INTEGER><INTEGER>2") },
            { "octets", CODEC_IDX_LARGE_LISTS_OCTETS, Text("<Octets>4142") },
            { "bits", CODEC_IDX_LARGE_LISTS_BITS, Text("<Bits>0101") },
            { "IA5String", CODEC_IDX_LARGE_LISTS_TEXT, Text("<Text>AB") },
            { "UTF8String", CODEC_IDX_LARGE_LISTS_UTF8, Text("<Utf8>AB") },
        };
    }
}

TEST_F(LargeLists, HugeClaimsAreRefusedBeforeStorageIsTaken)
{
    for (const Hostile &h : HostileInputs()) {
        SCOPED_TRACE(h.what);
        AsnMemPoolFree();
        std::vector<uint8_t> value(64, 0);
        EXPECT_LT(Decode(h.index, h.bytes, value.data()), 0);
        // Nothing past a few octets was taken from the pool.
        AsnMemPool *pool = AsnGetMemPool();
        ASSERT_TRUE(pool->initialised);
        EXPECT_EQ(pool->head->next, nullptr);
        EXPECT_GE(pool->head->bytesLeft, uint64_t{ ASN_MEM_BLOCK_PAYLOAD } - 256);
    }
}

}  // namespace

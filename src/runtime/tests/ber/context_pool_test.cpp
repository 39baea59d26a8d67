// Entry points, context binding and the thread pool.
#include <gtest/gtest.h>

#include <cstring>

#include "codec_harness.h"

extern "C" {
#include "asn_ber_dec.h"
#include "asn_ber_enc.h"
#include "codec_index.h"
#include "codec_interfaces.h"
}

namespace {

// Every entry-point test uses this BOOLEAN descriptor from the peer tables.
const AsnDesc *BoolDesc() { return CODEC_GET_BER_PEER_DESC(CODEC_IDX_BER_PEER_BOOL); }

TEST(CodaraEntryPoints, RefuseMissingArguments)
{
    uint8_t value = 1, data[8];
    AsnBuf buf = { data, sizeof data, 0 };
    AsnCtx ctx{};
    ctx.rule = ASN_BER;
    // With no context there is nowhere to store an error, so only the return value carries it:
    // minus 6 from encode, minus 9 from decode.
    EXPECT_EQ(AsnEncode(BoolDesc(), &value, nullptr), -6);
    EXPECT_EQ(AsnDecode(BoolDesc(), &value, nullptr), -9);

    ASSERT_EQ(AsnInit(&ctx, &buf), 1);
    // Once a context is bound, the same refusal is also stored in ctx.error as the positive code.
    EXPECT_EQ(AsnEncode(BoolDesc(), nullptr, &ctx), -6);
    EXPECT_EQ(ctx.error, 6u);
    // AsnInit runs again because it clears ctx.error. Otherwise the stored 6 would stop the
    // decode, as StoredErrorStopsTheNextOperation shows.
    ASSERT_EQ(AsnInit(&ctx, &buf), 1);
    EXPECT_EQ(AsnDecode(nullptr, &value, &ctx), -9);
    EXPECT_EQ(ctx.error, 9u);

    // AsnInit accepts a buffer with a null data pointer; the refusal comes only when encoding.
    AsnBuf noData = { nullptr, 8, 0 };
    ASSERT_EQ(AsnInit(&ctx, &noData), 1);
    EXPECT_EQ(AsnEncode(BoolDesc(), &value, &ctx), -6);

    // Both functions are required by both entry points.
    AsnDesc halfDesc = *BoolDesc();
    // Working on a copy leaves the shared descriptor untouched. Losing decode alone is enough for
    // AsnEncode to refuse.
    halfDesc.decode = nullptr;
    ASSERT_EQ(AsnInit(&ctx, &buf), 1);
    EXPECT_EQ(AsnEncode(&halfDesc, &value, &ctx), -6);

    // AsnInit reports success as 1 and failure as 0, not as a negative code.
    EXPECT_EQ(AsnInit(nullptr, &buf), 0);
    EXPECT_EQ(AsnInit(&ctx, nullptr), 0);
}

TEST(CodaraEntryPoints, UnknownRuleRewindsWithoutError)
{
    uint8_t value = 1, data[8];
    // The position starts at 40, past the 8-byte buffer, so a rewind to 0 shows up afterwards.
    AsnBuf buf = { data, sizeof data, 40 };
    AsnCtx ctx{};
    ctx.rule = 5;
    ctx.buf = &buf;
    // An unknown rule returns minus 6 yet leaves ctx.error at 0 and sets the position back to 0.
    EXPECT_EQ(AsnEncode(BoolDesc(), &value, &ctx), -6);
    EXPECT_EQ(ctx.error, 0u);
    EXPECT_EQ(buf.position, 0u);
}

TEST(CodaraEntryPoints, BooleanEncodesThreeOctets)
{
    CodecHarness h(ASN_BER, false);
    uint8_t value = 1;
    CodecResult r = h.Encode(BoolDesc(), &value);
    // Identifier 01, length 01 and one content octet make three octets.
    EXPECT_EQ(r.result, 3);
    EXPECT_EQ(r.hex, "010101");
}

TEST(CodaraEntryPoints, StoredErrorStopsTheNextOperation)
{
    uint8_t value = 1, data[8] = {};
    AsnBuf buf = { data, sizeof data, 0 };
    AsnCtx ctx{};
    ctx.rule = ASN_BER;
    AsnInit(&ctx, &buf);
    // An error already in the context makes the next call return its negation before anything is
    // written. data[0] still being 0 shows that no byte was touched.
    ctx.error = 10;
    EXPECT_EQ(AsnEncode(BoolDesc(), &value, &ctx), -10);
    EXPECT_EQ(data[0], 0);
}

TEST(CodaraEntryPoints, InitAndFreeResetTheContext)
{
    uint8_t data[4];
    AsnBuf buf = { data, sizeof data, 0 };
    AsnBerTag tag = { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT };
    AsnCtx ctx{};
    ctx.error = 3;
    ctx.xerDepth = 2;
    ctx.tagOverride = &tag;
    // Binding clears error, xerDepth and tagOverride, and sets openTypeKey to all ones.
    ASSERT_EQ(AsnInit(&ctx, &buf), 1);
    EXPECT_EQ(ctx.buf, &buf);
    EXPECT_EQ(ctx.error, 0u);
    EXPECT_EQ(ctx.xerDepth, 0);
    EXPECT_EQ(ctx.tagOverride, nullptr);
    EXPECT_EQ(ctx.openTypeKey, 0xFFFFFFFFu);
    ctx.error = 4;
    // Freeing unbinds the buffer and resets error and openTypeKey the same way as binding does.
    AsnFree(&ctx);
    EXPECT_EQ(ctx.buf, nullptr);
    EXPECT_EQ(ctx.error, 0u);
    EXPECT_EQ(ctx.openTypeKey, 0xFFFFFFFFu);
    // A null context is accepted.
    AsnFree(nullptr);
}

// The pool is shared, so it is freed before and after each test; every case starts with no pool
// and leaves none behind. ctx_ only collects error codes.
class CodaraPool : public ::testing::Test {
protected:
    void SetUp() override { AsnMemPoolFree(); }
    void TearDown() override { AsnMemPoolFree(); }
    AsnCtx ctx_{};
};

TEST_F(CodaraPool, AllocationsAreRoundedToEightBytes)
{
    ASSERT_EQ(AsnMemPoolInit(), 1);
    uint8_t *a = static_cast<uint8_t *>(AsnAlloc(&ctx_, 1));
    uint8_t *b = static_cast<uint8_t *>(AsnAlloc(&ctx_, 1));
    // A one-byte request still takes 8 bytes, so the second allocation starts 8 bytes after the
    // first.
    EXPECT_EQ(b - a, 8);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 8, 0u);
    // A zero-size request returns the current position without using any space or setting an
    // error.
    EXPECT_EQ(AsnAlloc(&ctx_, 0), b + 8);
    EXPECT_EQ(ctx_.error, 0u);
}

TEST_F(CodaraPool, LargestAllocationFillsABlock)
{
    ASSERT_EQ(AsnMemPoolInit(), 1);
    // 262120 bytes is exactly one block's storage, so this request leaves the block with nothing
    // left.
    ASSERT_NE(AsnAlloc(&ctx_, 262120), nullptr);
    EXPECT_EQ(AsnGetMemPool()->current->bytesLeft, 0u);
}

// A request larger than a block's storage gets a block of its own in the
// chain; the block being carved stays current and keeps its rest.
TEST_F(CodaraPool, LargerRequestsGetABlockOfTheirOwn)
{
    ASSERT_EQ(AsnMemPoolInit(), 1);
    AsnMemPool *pool = AsnGetMemPool();
    AsnMemBlock *first = pool->current;
    // small takes the first 8 bytes, so the later 8-byte request can show that first kept its
    // place.
    uint8_t *small = static_cast<uint8_t *>(AsnAlloc(&ctx_, 8));
    // 262121 is one byte past a block's storage; 3000001 is far larger and not a multiple of 8.
    for (uint64_t size : { 262121ull, 3000001ull }) {
        uint8_t *big = static_cast<uint8_t *>(AsnAlloc(&ctx_, size));
        ASSERT_NE(big, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(big) % 8, 0u);
        memset(big, 0xA5, size);  // all of it is usable
        // The block header sits ASN_MEM_BLOCK_HEADER bytes before the returned storage.
        AsnMemBlock *own = reinterpret_cast<AsnMemBlock *>(big - ASN_MEM_BLOCK_HEADER);
        // Each own block is linked directly after first, so the second large block ends up ahead
        // of the first one.
        EXPECT_EQ(first->next, own);
        EXPECT_EQ(own->bytesLeft, 0u);
        EXPECT_EQ(pool->current, first);
    }
    // first is still current and carves on from where small ended.
    EXPECT_EQ(AsnAlloc(&ctx_, 8), small + 8);
    // Filling the first block chains a new one ahead of the large ones.
    ASSERT_NE(AsnAlloc(&ctx_, first->bytesLeft), nullptr);
    // first has no bytes left, so these 8 bytes need a new block.
    ASSERT_NE(AsnAlloc(&ctx_, 8), nullptr);
    EXPECT_NE(pool->current, first);
    // The new block is linked right after first, ahead of both large blocks.
    EXPECT_EQ(first->next, pool->current);
    int blocks = 0;
    for (AsnMemBlock *b = pool->head; b != nullptr; b = b->next) {
        blocks++;
    }
    // The four blocks are first, the new block and the two large ones.
    EXPECT_EQ(blocks, 4);
    EXPECT_EQ(ctx_.error, 0u);
    // Sanitizer builds report any block that AsnMemPoolFree misses.
}

TEST_F(CodaraPool, SizesThatWouldWrapWhenRoundedAreRefused)
{
    ASSERT_EQ(AsnMemPoolInit(), 1);
    EXPECT_EQ(AsnAlloc(&ctx_, UINT64_MAX), nullptr);
    // Rounding UINT64_MAX up to a multiple of 8 would wrap, so the request is refused with error
    // 15.
    EXPECT_EQ(ctx_.error, 15u);
    ctx_.error = 0;
    // UINT64_MAX - 6 plus 7 is exactly 2^64, which wraps to 0, so this request is refused as well.
    EXPECT_EQ(AsnAlloc(&ctx_, UINT64_MAX - 6), nullptr);
    EXPECT_EQ(ctx_.error, 15u);
}

TEST_F(CodaraPool, ShortRemainderOpensANewBlock)
{
    ASSERT_EQ(AsnMemPoolInit(), 1);
    ASSERT_NE(AsnAlloc(&ctx_, 262120 - 16), nullptr);
    AsnMemBlock *first = AsnGetMemPool()->current;
    // Six rounds up to 8, which leaves 8 of the last 16 bytes.
    ASSERT_NE(AsnAlloc(&ctx_, 6), nullptr);  // 8 of the last 16
    EXPECT_EQ(first->bytesLeft, 8u);
    // 16 bytes do not fit in the 8 that are left, so a new block is opened and first's last 8
    // bytes stay unused.
    uint8_t *p = static_cast<uint8_t *>(AsnAlloc(&ctx_, 16));
    ASSERT_NE(p, nullptr);
    AsnMemBlock *second = AsnGetMemPool()->current;
    EXPECT_NE(second, first);
    EXPECT_EQ(first->next, second);
    // The first allocation in a new block sits 24 bytes after the block's start.
    EXPECT_EQ(p, reinterpret_cast<uint8_t *>(second) + 24);
    EXPECT_EQ(second->bytesLeft, 262120u - 16);
}

TEST_F(CodaraPool, NoPoolUntilInitAndAfterFree)
{
    EXPECT_EQ(AsnAlloc(&ctx_, 8), nullptr);
    // Without a pool, allocation fails with error 17.
    EXPECT_EQ(ctx_.error, 17u);

    uint8_t data[4];
    AsnBuf buf = { data, sizeof data, 0 };
    AsnCtx pointerCtx{};
    pointerCtx.pointerMode = 1;
    // The fixture has freed the pool, yet the allocation below succeeds, so binding a pointer-mode
    // context makes a pool available.
    ASSERT_EQ(AsnInit(&pointerCtx, &buf), 1);
    uint64_t *kept = static_cast<uint64_t *>(AsnAlloc(&pointerCtx, 8));
    ASSERT_NE(kept, nullptr);
    *kept = 42;
    // Binding again keeps the existing pool, so data already allocated stays valid.
    ASSERT_EQ(AsnInit(&pointerCtx, &buf), 1);  // keeps the pool and its data
    EXPECT_EQ(*kept, 42u);
    // Freeing a pointer-mode context also frees the pool, and allocation then fails with 17 again.
    AsnFree(&pointerCtx);
    EXPECT_FALSE(AsnGetMemPool()->initialised);
    EXPECT_EQ(AsnAlloc(&pointerCtx, 8), nullptr);
    EXPECT_EQ(pointerCtx.error, 17u);
}

}  // namespace

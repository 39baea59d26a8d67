/*
 * The thread's memory pool: pointer-mode decoders carve their storage from
 * 256 KiB blocks by bumping a pointer; the whole pool is released at once.
 * A request larger than a block's storage gets a block of its own, sized to
 * it and chained with the others, so one long list or string still decodes.
 */
#include <stdint.h>
#include <stdlib.h>

#include "asn_internal.h"

__thread AsnMemPool g_asnMemPool;

AsnMemPool *AsnGetMemPool(void)
{
    return &g_asnMemPool;
}

static AsnMemBlock *AsnNewBlock(void)
{
    AsnMemBlock *block = malloc(ASN_MEM_BLOCK_SIZE);
    if (block != NULL) {
        block->bytesLeft = ASN_MEM_BLOCK_PAYLOAD;
        block->nextFree = (uint8_t *)block + ASN_MEM_BLOCK_HEADER;
        block->next = NULL;
    }
    return block;
}

int AsnMemPoolInit(void)
{
    AsnMemPool *pool = &g_asnMemPool;
    if (pool->initialised) {
        return 1;
    }
    AsnMemBlock *block = AsnNewBlock();
    if (block == NULL) {
        return 0;
    }
    pool->head = block;
    pool->current = block;
    pool->initialised = 1;
    return 1;
}

/* A block holding exactly one request of size bytes (already rounded). It
 * goes into the chain right after the current block, which stays current:
 * the ordinary blocks keep being carved as if it were not there. */
static void *AsnAllocOwnBlock(AsnMemPool *pool, uint64_t size)
{
    if (size > SIZE_MAX - ASN_MEM_BLOCK_HEADER) {
        return NULL;
    }
    AsnMemBlock *block = malloc((size_t)(ASN_MEM_BLOCK_HEADER + size));
    if (block == NULL) {
        return NULL;
    }
    uint8_t *p = (uint8_t *)block + ASN_MEM_BLOCK_HEADER;
    block->bytesLeft = 0;
    block->nextFree = p + size;
    block->next = pool->current->next;
    pool->current->next = block;
    return p;
}

void *AsnAlloc(AsnCtx *ctx, uint64_t size)
{
    AsnMemPool *pool = &g_asnMemPool;
    if (!pool->initialised) {
        AsnSetError(ctx, ASN_ERR_NO_POOL);
        return NULL;
    }
    /* Refuse before rounding: a size near 2^64 would wrap to a small one. */
    if (size > UINT64_MAX - 7u) {
        AsnSetError(ctx, ASN_ERR_POOL_EXHAUSTED);
        return NULL;
    }
    size = (size + 7u) & ~(uint64_t)7u;

    AsnMemBlock *cur = pool->current;
    if (cur->bytesLeft >= size) {
        void *p = cur->nextFree;
        cur->nextFree += size;
        cur->bytesLeft -= size;
        return p;
    }
    if (size > ASN_MEM_BLOCK_PAYLOAD) {
        void *p = AsnAllocOwnBlock(pool, size);
        if (p == NULL) {
            AsnSetError(ctx, ASN_ERR_POOL_EXHAUSTED);
        }
        return p;
    }
    AsnMemBlock *block = AsnNewBlock();
    if (block == NULL) {
        AsnSetError(ctx, ASN_ERR_POOL_EXHAUSTED);
        return NULL;
    }
    void *p = block->nextFree;
    block->nextFree += size;
    block->bytesLeft -= size;
    /* Blocks of single large requests may already follow the current one. */
    block->next = cur->next;
    cur->next = block;
    pool->current = block;
    return p;
}

void AsnMemPoolFree(void)
{
    AsnMemPool *pool = &g_asnMemPool;
    if (!pool->initialised) {
        return;
    }
    AsnMemBlock *block = pool->head;
    while (block != NULL) {
        AsnMemBlock *next = block->next;
        free(block);
        block = next;
    }
    pool->head = NULL;
    pool->current = NULL;
    pool->initialised = 0;
}

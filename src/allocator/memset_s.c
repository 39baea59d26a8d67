/* The bounds-checked fill family. All three share one error path; the two
 * fast variants fill counts up to 32 without calling memset. */
#include <string.h>

#include "internal.h"
#include "rhomalloc/rhomalloc.h"

#define FILL_OK 0
#define FILL_EINVAL 22
#define FILL_ERANGE 34
#define FILL_ERANGE_AND_RESET 162 /* 34 + 128: the destination was filled */
#define FILL_MAX_SIZE 0x7FFFFFFFu
#define FILL_INLINE_MAX 32

static inline int size_valid(size_t size) { return size - 1 <= FILL_MAX_SIZE - 1; }

static int fill_error(void *d, size_t size, int v, size_t count)
{
    if (d != NULL && size <= FILL_MAX_SIZE) {
        if (count <= size) { /* only reached by size 0, count 0 */
            memset(d, v, count);
            return FILL_OK;
        }
        if (size == 0)
            return FILL_ERANGE;
        memset(d, v, size);
        return FILL_ERANGE_AND_RESET;
    }
    if (!size_valid(size))
        return FILL_ERANGE;
    return FILL_EINVAL;
}

static const uint8_t zero_block[FILL_INLINE_MAX] __attribute__((aligned(8)));
static const uint8_t ones_block[FILL_INLINE_MAX] __attribute__((aligned(8))) = {
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

/* Counts 1 to 32: word stores from a constant block for the common zero and
 * 0xFF fills of aligned memory (the last store overlapping the one before),
 * byte stores otherwise. */
static void fill_short(uint8_t *d, int v, size_t count)
{
    if (((uintptr_t)d & 7) == 0 && (v == 0 || v == 255)) {
        const uint8_t *src = v == 0 ? zero_block : ones_block;
        if (count >= 8) {
            uint64_t w;
            memcpy(&w, src, 8);
            size_t i = 0;
            for (; i + 8 <= count; i += 8)
                memcpy(d + i, &w, 8);
            if (i < count)
                memcpy(d + count - 8, &w, 8);
            return;
        }
        if (count >= 4) {
            uint32_t w;
            memcpy(&w, src, 4);
            memcpy(d, &w, 4);
            memcpy(d + count - 4, &w, 4);
            return;
        }
    }
    for (size_t i = 0; i < count; i++)
        d[i] = (uint8_t)v;
}

int memset_s(void *dest, size_t destSize, int value, size_t count)
{
    if (RHO_LIKELY(dest != NULL && destSize <= FILL_MAX_SIZE && count <= destSize)) {
        memset(dest, value, count);
        return FILL_OK;
    }
    return fill_error(dest, destSize, value, count);
}

static inline int fill_fast(void *dest, int value, size_t count)
{
    if (count > FILL_INLINE_MAX)
        memset(dest, value, count);
    else if (count)
        fill_short(dest, value, count);
    return FILL_OK;
}

int memset_sOptAsm(void *dest, size_t destSize, int value, size_t count)
{
    if (RHO_LIKELY(dest != NULL && destSize <= FILL_MAX_SIZE && count <= destSize))
        return fill_fast(dest, value, count);
    return fill_error(dest, destSize, value, count);
}

int memset_sOptTc(void *dest, size_t destSize, int value, size_t count)
{
    if (RHO_LIKELY(dest != NULL && count <= destSize))
        return fill_fast(dest, value, count);
    return fill_error(dest, destSize, value, count);
}

/* Size classes: a small-class table chosen by the alignment, the 1024-byte
 * class and 57 medium classes shared by every alignment.
 *
 * Every block starts on a 128-byte boundary, so an object lies on the largest
 * power of two (up to 128) that divides its class size. The default table
 * steps by 16 bytes from 16 on: every object is aligned to alignof(max_align_t),
 * which compilers assume of malloc and operator new. The 4 and 8 tables trade
 * that guarantee for less padding; the coarser tables keep 8 and 16 for tiny
 * requests. */
#include <stdlib.h>

#include "internal.h"

#define SMALL_TABLE(name, ...) static const uint16_t name[] = {__VA_ARGS__, 0}
SMALL_TABLE(small_4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192,
            208, 256, 288, 320, 352, 384, 416, 448, 480, 512, 576, 640, 704, 768, 832, 896, 960);
SMALL_TABLE(small_8, 8, 16, 24, 32, 40, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240, 256,
            288, 320, 352, 384, 416, 448, 480, 512, 576, 640, 704, 768, 832, 896, 960);
SMALL_TABLE(small_16, 16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240, 256, 288,
            320, 352, 384, 416, 448, 480, 512, 576, 640, 704, 768, 832, 896, 960);
SMALL_TABLE(small_32, 8, 16, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 480, 512,
            576, 640, 704, 768, 832, 896, 960);
SMALL_TABLE(small_64, 8, 16, 32, 64, 128, 192, 256, 320, 384, 448, 512, 576, 640, 704, 768, 832, 896, 960);
SMALL_TABLE(small_128, 8, 16, 32, 64, 128, 256, 384, 512, 640, 768, 896);

static const uint16_t *small_table(int64_t alignment)
{
    switch (alignment) {
    case 4: return small_4;
    case 8: return small_8;
    case 32: return small_32;
    case 64: return small_64;
    case 128: return small_128;
    default: return small_16; /* 16 and every value without a table of its own */
    }
}

uint64_t rho_reciprocal(uint64_t size)
{
    return size ? ((UINT64_C(1) << RHO_WINDOW_SHIFT) - 1) / size + 1 : 0;
}

int rho_build_class_sizes(int64_t alignment, uint32_t *sizes)
{
    int c = 0;
    sizes[c++] = 0;
    for (const uint16_t *s = small_table(alignment); *s; s++)
        sizes[c++] = *s;
    sizes[c++] = RHO_MAX_SLAB_SIZE;
    /* 2^n + 128 + k * 2^(n-3): eight steps per power of two, then 2^17 + 128. */
    for (int n = 10; n <= 16; n++)
        for (int k = 0; k < 8; k++)
            sizes[c++] = (1u << n) + 128 + (uint32_t)k * (1u << (n - 3));
    sizes[c++] = RHO_MAX_CLASS_SIZE;
    return c;
}

void rho_build_byte_table(const uint32_t *sizes, uint8_t *table)
{
    unsigned c = 1;
    for (unsigned i = 0; i < RHO_BYTE_TABLE_ENTRIES; i++) {
        while (sizes[c] < 4 * i)
            c++;
        table[i] = (uint8_t)c;
    }
}

static uint8_t medium_slot_by_size(uint32_t size)
{
    if (size <= 8320) return 8;
    if (size <= 16512) return 12;
    if (size <= 32896) return 16;
    if (size < 65665) return 20;
    return 24;
}

void rho_fill_class_records(GlobalBlock *g, int multi)
{
    const ConfigRecord *cfg = &g->cfg;
    int several = __atomic_load_n(&cfg->threads_set_up, __ATOMIC_ACQUIRE) > 1;
    for (unsigned c = 0; c < cfg->num_classes; c++) {
        ClassRecord *r = &g->classes[c];
        uint32_t size = g->class_size[c];
        if (size > RHO_MAX_CLASS_SIZE)
            abort();
        r->size = size;
        if (c == 0) {
            r->enabled = 0;
            continue;
        }
        r->recip = rho_reciprocal(size);
        uint8_t slab_slot = size > 128 ? RHO_SLAB_LARGE_SLOT : RHO_SLAB_SMALL_SLOT;
        uint8_t medium_slot = slab_slot, shared = 0;
        if (size > RHO_MAX_SLAB_SIZE) {
            medium_slot = (!multi || rho_process_single()) ? RHO_MEDIUM_FIRST : medium_slot_by_size(size);
            shared = multi && several;
        }
        __atomic_store_n(&r->slab_slot, slab_slot, __ATOMIC_RELAXED);
        __atomic_store_n(&r->medium_slot, medium_slot, __ATOMIC_RELAXED);
        __atomic_store_n(&r->shared_use, shared, __ATOMIC_RELAXED);
        r->enabled = 1;
    }
}

/* 512-bit expand and compress, in registers and through memory, lane by
 * lane in ascending order.
 *
 * The merge-masked expand-loads and the byte and word compressing stores
 * have no SVE form: both builds export them (the SVE zero-masked
 * expand-loads call the former). The other forms are hidden NEON twins of
 * SVE exports. Memory forms touch exactly the popcount(k) elements they
 * move, one access each, and nothing for a mask that selects no lane;
 * mask bits at and above the lane count take no part. */
#include <arm_neon.h>
#include <string.h>

#include "tv_compress128.h"
#include "tv_internal.h"
#include "tv_neon512.h"

/* The mask's lane bits (n lanes). */
#define TV_KLANES(k, n) ((n) == 64 ? (uint64_t)(k) : (uint64_t)(k) & ((1ull << (n)) - 1))

/* Lanes in ascending order: a lane whose mask bit is set takes the next
 * element at mem, the others keep src. Exactly popcount(k) elements are
 * read (element by element, any alignment), nothing beyond them. */
#define TV_EXPAND_LOAD(name, type, mtype, n)                                  \
  TROVEC_API type name(type src, mtype k, const void *mem_addr) {              \
    tv_expand_lanes(src.__u8, TV_KLANES(k, n), mem_addr, 64 / n, n);          \
    return src;                                                                \
  }
TV_EXPAND_LOAD(_mm512_mask_expandloadu_epi8, __m512i, __mmask64, 64)
TV_EXPAND_LOAD(_mm512_mask_expandloadu_epi16, __m512i, __mmask32, 32)
TV_EXPAND_LOAD(_mm512_mask_expandloadu_epi32, __m512i, __mmask16, 16)
TV_EXPAND_LOAD(_mm512_mask_expandloadu_epi64, __m512i, __mmask8, 8)
TV_EXPAND_LOAD(_mm512_mask_expandloadu_ps, __m512, __mmask16, 16)
TV_EXPAND_LOAD(_mm512_mask_expandloadu_pd, __m512d, __mmask8, 8)

/* Zero-masked: the merge-masked export over a zero source. */
#define TV_EXPAND_LOADZ(sfx, type, mtype, zero)                               \
  TV_NEON512_NEITHER(type, _mm512_maskz_expandloadu_##sfx, (mtype k, const void *mem_addr)) { \
    return _mm512_mask_expandloadu_##sfx(zero(), k, mem_addr);                \
  }
TV_EXPAND_LOADZ(epi8, __m512i, __mmask64, _mm512_setzero_si512)
TV_EXPAND_LOADZ(epi16, __m512i, __mmask32, _mm512_setzero_si512)
TV_EXPAND_LOADZ(epi32, __m512i, __mmask16, _mm512_setzero_si512)
TV_EXPAND_LOADZ(epi64, __m512i, __mmask8, _mm512_setzero_si512)
TV_EXPAND_LOADZ(ps, __m512, __mmask16, _mm512_setzero_ps)
TV_EXPAND_LOADZ(pd, __m512d, __mmask8, _mm512_setzero_pd)

#define TV_COMPRESS_STORE(F, sfx, type, mtype, n)                             \
  F(void, _mm512_mask_compressstoreu_##sfx, (void *base_addr, mtype k, type a)) { \
    tv_compress_lanes(base_addr, TV_KLANES(k, n), a.__u8, 64 / n, n);        \
  }
TV_COMPRESS_STORE(TV_NEON512_BOTH, epi8, __m512i, __mmask64, 64)
TV_COMPRESS_STORE(TV_NEON512_BOTH, epi16, __m512i, __mmask32, 32)
TV_COMPRESS_STORE(TV_NEON512_NEITHER, epi32, __m512i, __mmask16, 16)
TV_COMPRESS_STORE(TV_NEON512_NEITHER, ps, __m512, __mmask16, 16)
TV_COMPRESS_STORE(TV_NEON512_NEITHER, epi64, __m512i, __mmask8, 8)
TV_COMPRESS_STORE(TV_NEON512_NEITHER, pd, __m512d, __mmask8, 8)

/* Register compress: the selected lanes of a to lanes 0 .. popcount - 1
 * of r (src or zeros), the lanes above kept. Register expand: lane j of a
 * to the j-th selected lane of r. */
#define TV_COMPRESS_REG(sfx, type, mtype, n)                                  \
  TV_NEON512_NEITHER(type, _mm512_mask_compress_##sfx, (type src, mtype k, type a)) { \
    tv_compress_lanes(src.__u8, TV_KLANES(k, n), a.__u8, 64 / n, n);         \
    return src;                                                               \
  }                                                                           \
  TV_NEON512_NEITHER(type, _mm512_maskz_compress_##sfx, (mtype k, type a)) {   \
    type r;                                                                   \
    memset(&r, 0, sizeof r);                                                  \
    tv_compress_lanes(r.__u8, TV_KLANES(k, n), a.__u8, 64 / n, n);           \
    return r;                                                                 \
  }
TV_COMPRESS_REG(epi8, __m512i, __mmask64, 64)
TV_COMPRESS_REG(epi16, __m512i, __mmask32, 32)
TV_COMPRESS_REG(epi32, __m512i, __mmask16, 16)
TV_COMPRESS_REG(epi64, __m512i, __mmask8, 8)
TV_COMPRESS_REG(ps, __m512, __mmask16, 16)
TV_COMPRESS_REG(pd, __m512d, __mmask8, 8)

#define TV_EXPAND_REG(sfx, mtype, n)                                          \
  TV_NEON512_NEITHER(__m512i, _mm512_mask_expand_##sfx, (__m512i src, mtype k, __m512i a)) { \
    tv_expand_lanes(src.__u8, TV_KLANES(k, n), a.__u8, 64 / n, n);            \
    return src;                                                               \
  }                                                                           \
  TV_NEON512_NEITHER(__m512i, _mm512_maskz_expand_##sfx, (mtype k, __m512i a)) { \
    __m512i r;                                                                \
    memset(&r, 0, sizeof r);                                                  \
    tv_expand_lanes(r.__u8, TV_KLANES(k, n), a.__u8, 64 / n, n);              \
    return r;                                                                 \
  }
TV_EXPAND_REG(epi8, __mmask64, 64)
TV_EXPAND_REG(epi16, __mmask32, 32)

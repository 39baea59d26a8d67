/* 512-bit gathers and scatters on NEON.
 *
 * The forms with 32-bit indices (but for the float scatters) and the
 * 64-bit-index gathers of floats and doubles call the 256-bit export
 * twice, the low half first; the others move each lane inline
 * (gather_scatter.h). Masked gathers read nothing for an unselected lane,
 * which keeps src; scatters write in ascending lane order, so the high
 * half's call, and the highest lane, is the one left where addresses
 * coincide. Mask bits at and above the lane count take no part.
 *
 * Classes: the unmasked gathers with 32-bit indices are twins of SVE
 * exports that no build exports; the other unmasked forms with an SVE
 * form are libtrovec512's; the masked and lower-half forms have no SVE
 * form and both builds export them. */
#include <arm_neon.h>

#include "gather_scatter.h"
#include "tv_neon512.h"

/* Half h of the index vector: 256 bits of a 512-bit one, or 128 bits of
 * a 256-bit one (the 256-bit forms of 64-bit elements). */
#define TV_IDX_H256(v, h) TV_HALF512(__m256i, v, h)
#define TV_IDX_H128(v, h) TV_PART128(v, h)
/* The 256-bit call's mask of half h (8 lanes of 32 bits or 4 of 64),
 * only that half's lane bits. */
#define TV_KHALF(k, width, h)                                                 \
  ((__mmask8)(tv_khalf512((width) == 32 ? (uint16_t)(k) : (uint8_t)(k), width, h) & ((width) == 32 ? 0xFF : 0xF)))

/* Shape: two calls of the 256-bit export. */
#define TV_GATHER_HALVES(F, op, rtype, htype, itype, IDX, width)              \
  F(rtype, _mm512_##op, (itype vindex, void const *base_addr, int scale)) {   \
    TV_RETURN_HALVES512(rtype, h, _mm256_##op(base_addr, IDX(vindex, h), scale)); \
  }                                                                           \
  TV_NEON512_BOTH(rtype, _mm512_mask_##op,                                    \
                  (rtype src, __mmask##width k, itype vindex, void const *base_addr, int scale)) { \
    TV_RETURN_HALVES512(rtype, h,                                             \
                        _mm256_mmask_##op(TV_HALF512(htype, src, h), TV_KHALF(k, 512 / (width), h), \
                                          IDX(vindex, h), base_addr, scale)); \
  }
TV_GATHER_HALVES(TV_NEON512_NEITHER, i32gather_epi32, __m512i, __m256i, __m512i, TV_IDX_H256, 16)
TV_GATHER_HALVES(TV_NEON512_NEITHER, i32gather_ps, __m512, __m256, __m512i, TV_IDX_H256, 16)
TV_GATHER_HALVES(TV_NEON512_NEITHER, i32gather_epi64, __m512i, __m256i, __m256i, TV_IDX_H128, 8)
TV_GATHER_HALVES(TV_NEON512_NEITHER, i32gather_pd, __m512d, __m256d, __m256i, TV_IDX_H128, 8)
TV_GATHER_HALVES(TV_NEON512, i64gather_pd, __m512d, __m256d, __m512i, TV_IDX_H256, 8)
TV_GATHER_HALVES(TV_NEON512, i64gather_ps, __m256, __m128, __m512i, TV_IDX_H256, 8)

#define TV_SCATTER_HALVES(op, atype, htype, itype, IDX, width)                \
  TV_NEON512(void, _mm512_##op, (void *base_addr, itype vindex, atype a, int scale)) { \
    for (int h = 0; h < 2; h++) _mm256_##op(base_addr, IDX(vindex, h), TV_HALF512(htype, a, h), scale); \
  }                                                                           \
  TV_NEON512_BOTH(void, _mm512_mask_##op, (void *base_addr, __mmask##width k, itype vindex, atype a, int scale)) { \
    for (int h = 0; h < 2; h++)                                               \
      _mm256_mask_##op(base_addr, TV_KHALF(k, 512 / (width), h), IDX(vindex, h), TV_HALF512(htype, a, h), scale); \
  }
TV_SCATTER_HALVES(i32scatter_epi32, __m512i, __m256i, __m512i, TV_IDX_H256, 16)
TV_SCATTER_HALVES(i32scatter_epi64, __m512i, __m256i, __m256i, TV_IDX_H128, 8)
TV_SCATTER_HALVES(i32scatter_pd, __m512d, __m256d, __m256i, TV_IDX_H128, 8)

/* Inline, lane by lane. I32/I64 pick the index lanes; n lanes of eb bytes. */
#define TV_I32(v) (v).__i32, NULL
#define TV_I64(v) NULL, (v).__i64
/* Gathers: F for the unmasked form, F_MASK for the masked one (lower-half
 * results zero lanes 8-15, also where the mask keeps src's lanes 0-7). */
#define TV_GATHER_LANES(F, F_MASK, name, mname, rtype, itype, IDXSEL, eb, n, kt, lo) \
  F(rtype, name, (itype vindex, void const *base_addr, int scale)) {          \
    rtype r;                                                                  \
    if (lo) memset(&r, 0, sizeof r);                                          \
    tv_gather_lanes(&r, 0xFF, IDXSEL(vindex), base_addr, scale, eb, n);       \
    return r;                                                                 \
  }                                                                           \
  F_MASK(rtype, mname, (rtype src, kt k, itype vindex, void const *base_addr, int scale)) { \
    rtype r = src;                                                            \
    if (lo) memset(r.__u8 + 32, 0, 32);                                       \
    tv_gather_lanes(&r, (uint8_t)k, IDXSEL(vindex), base_addr, scale, eb, n); \
    return r;                                                                 \
  }
TV_GATHER_LANES(TV_NEON512, TV_NEON512_BOTH, _mm512_i64gather_epi32, _mm512_mask_i64gather_epi32, __m256i,
                __m512i, TV_I64, 4, 8, __mmask8, 0)
TV_GATHER_LANES(TV_NEON512, TV_NEON512_BOTH, _mm512_i64gather_epi64, _mm512_mask_i64gather_epi64, __m512i,
                __m512i, TV_I64, 8, 8, __mmask8, 0)
TV_GATHER_LANES(TV_NEON512, TV_NEON512_BOTH, _mm512_i32logather_epi64, _mm512_mask_i32logather_epi64, __m512i,
                __m512i, TV_I32, 8, 8, __mmask8, 0)
TV_GATHER_LANES(TV_NEON512, TV_NEON512_BOTH, _mm512_i32logather_pd, _mm512_mask_i32logather_pd, __m512d,
                __m512i, TV_I32, 8, 8, __mmask8, 0)
TV_GATHER_LANES(TV_NEON512_BOTH, TV_NEON512_BOTH, _mm512_i64gather_epi32lo, _mm512_mask_i64gather_epi32lo, __m512i,
                __m512i, TV_I64, 4, 8, __mmask8, 1)
TV_GATHER_LANES(TV_NEON512_BOTH, TV_NEON512_BOTH, _mm512_i64gather_pslo, _mm512_mask_i64gather_pslo, __m512,
                __m512i, TV_I64, 4, 8, __mmask8, 1)

/* Scatters: n lanes of a (lanes 0-7 for the lower-half forms). */
#define TV_SCATTER_LANES(F, F_MASK, name, mname, atype, itype, IDXSEL, eb, n, kt) \
  F(void, name, (void *base_addr, itype vindex, atype a, int scale)) {        \
    tv_scatter_lanes(base_addr, 0xFFFF, IDXSEL(vindex), &a, scale, eb, n);    \
  }                                                                           \
  F_MASK(void, mname, (void *base_addr, kt k, itype vindex, atype a, int scale)) { \
    tv_scatter_lanes(base_addr, k, IDXSEL(vindex), &a, scale, eb, n);         \
  }
TV_SCATTER_LANES(TV_NEON512, TV_NEON512_BOTH, _mm512_i32scatter_ps, _mm512_mask_i32scatter_ps, __m512, __m512i,
                 TV_I32, 4, 16, __mmask16)
TV_SCATTER_LANES(TV_NEON512, TV_NEON512_BOTH, _mm512_i64scatter_epi32, _mm512_mask_i64scatter_epi32, __m256i,
                 __m512i, TV_I64, 4, 8, __mmask8)
TV_SCATTER_LANES(TV_NEON512, TV_NEON512_BOTH, _mm512_i64scatter_ps, _mm512_mask_i64scatter_ps, __m256, __m512i,
                 TV_I64, 4, 8, __mmask8)
TV_SCATTER_LANES(TV_NEON512, TV_NEON512_BOTH, _mm512_i64scatter_pd, _mm512_mask_i64scatter_pd, __m512d, __m512i,
                 TV_I64, 8, 8, __mmask8)
TV_SCATTER_LANES(TV_NEON512_BOTH, TV_NEON512_BOTH, _mm512_i64scatter_epi64, _mm512_mask_i64scatter_epi64, __m512i,
                 __m512i, TV_I64, 8, 8, __mmask8)
TV_SCATTER_LANES(TV_NEON512_BOTH, TV_NEON512_BOTH, _mm512_i32loscatter_epi64, _mm512_mask_i32loscatter_epi64,
                 __m512i, __m512i, TV_I32, 8, 8, __mmask8)
TV_SCATTER_LANES(TV_NEON512_BOTH, TV_NEON512_BOTH, _mm512_i32loscatter_pd, _mm512_mask_i32loscatter_pd, __m512d,
                 __m512i, TV_I32, 8, 8, __mmask8)
TV_SCATTER_LANES(TV_NEON512_BOTH, TV_NEON512_BOTH, _mm512_i64scatter_epi32lo, _mm512_mask_i64scatter_epi32lo,
                 __m512i, __m512i, TV_I64, 4, 8, __mmask8)
TV_SCATTER_LANES(TV_NEON512_BOTH, TV_NEON512_BOTH, _mm512_i64scatter_pslo, _mm512_mask_i64scatter_pslo, __m512,
                 __m512i, TV_I64, 4, 8, __mmask8)

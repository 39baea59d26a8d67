/* SVE masked forms of absolute value, bitwise and/andnot, blend, integer
 * add, rounding average and broadcast: one predicated instruction (or a
 * select) under the mask predicate does the masking. */
#include "masked_common.h"

/* Absolute value; the most negative lane value stays itself. */
#define TV_SV_ABS(w)                                                         \
  TV_SV_MASK1(_mm_mask_abs_epi##w, s##w, svabs_s##w##_m(vs, pk, va))         \
  TV_SV_MASKZ1(_mm_maskz_abs_epi##w, s##w, svabs_s##w##_z(pk, va))
TV_SV_ABS(8)
TV_SV_ABS(16)
TV_SV_ABS(32)
TV_SV_ABS(64)

/* Bitwise on the lane bits whatever the lane type: andnot is
 * (NOT a) AND b, which is BIC of b by a. */
#define TV_SV_AND_MASK(t, sfx)                                               \
  TV_SV_MASK2(_mm_mask_and_##t, sfx, svsel_##sfx(pk, svand_##sfx##_x(pg, va, vb), vs))
#define TV_SV_AND_MASKZ(t, sfx)                                              \
  TV_SV_MASKZ2(_mm_maskz_and_##t, sfx, svand_##sfx##_z(pk, va, vb))
#define TV_SV_ANDNOT_MASK(t, sfx)                                            \
  TV_SV_MASK2(_mm_mask_andnot_##t, sfx, svsel_##sfx(pk, svbic_##sfx##_x(pg, vb, va), vs))
#define TV_SV_ANDNOT_MASKZ(t, sfx)                                           \
  TV_SV_MASKZ2(_mm_maskz_andnot_##t, sfx, svbic_##sfx##_z(pk, vb, va))
TV_SV_AND_MASK(epi32, u32)
TV_SV_AND_MASK(ps, u32)
TV_SV_AND_MASKZ(epi32, u32)
TV_SV_AND_MASKZ(epi64, u64)
TV_SV_AND_MASKZ(ps, u32)
TV_SV_AND_MASKZ(pd, u64)
TV_SV_ANDNOT_MASK(epi32, u32)
TV_SV_ANDNOT_MASK(ps, u32)
TV_SV_ANDNOT_MASK(pd, u64)
TV_SV_ANDNOT_MASKZ(epi32, u32)
TV_SV_ANDNOT_MASKZ(epi64, u64)
TV_SV_ANDNOT_MASKZ(ps, u32)
TV_SV_ANDNOT_MASKZ(pd, u64)

/* b where the bit is set, a elsewhere. */
#define TV_SV_BLEND(t, sfx) TV_SV_MASKZ2(_mm_mask_blend_##t, sfx, svsel_##sfx(pk, vb, va))
TV_SV_BLEND(epi8, u8)
TV_SV_BLEND(epi16, u16)
TV_SV_BLEND(epi32, u32)
TV_SV_BLEND(ps, u32)
TV_SV_BLEND(pd, u64)

/* Wrapping add, evaluated on selected lanes only: a merged over src, then
 * b added under the mask in merging mode. */
#define TV_SV_ADD_MASK(t, sfx)                                               \
  TV_SV_MASK2(_mm_mask_add_##t, sfx, svadd_##sfx##_m(pk, svsel_##sfx(pk, va, vs), vb))
#define TV_SV_ADD_MASKZ(t, sfx) TV_SV_MASKZ2(_mm_maskz_add_##t, sfx, svadd_##sfx##_z(pk, va, vb))
TV_SV_ADD_MASK(epi8, u8)
TV_SV_ADD_MASK(epi16, u16)
TV_SV_ADD_MASK(epi32, u32)
TV_SV_ADD_MASKZ(epi8, u8)
TV_SV_ADD_MASKZ(epi16, u16)
TV_SV_ADD_MASKZ(epi32, u32)
TV_SV_ADD_MASKZ(epi64, u64)

/* (a OR b) - ((a XOR b) >> 1) is (a + b + 1) >> 1 without overflow. */
#define TV_SV_AVG_PARTS(sfx)                                                 \
  svorr_##sfx##_x(pg, va, vb), svlsr_n_##sfx##_x(pg, sveor_##sfx##_x(pg, va, vb), 1)
#define TV_SV_AVG_MASK(o, h, sfx) svsub_##sfx##_m(pk, svsel_##sfx(pk, o, vs), h)
#define TV_SV_AVG_MASKZ(o, h, sfx) svsub_##sfx##_z(pk, o, h)
#define TV_SV_APPLY(f, ...) f(__VA_ARGS__)
#define TV_SV_AVG(w)                                                         \
  TV_SV_MASK2(_mm_mask_avg_epu##w, u##w,                                     \
              TV_SV_APPLY(TV_SV_AVG_MASK, TV_SV_AVG_PARTS(u##w), u##w))      \
  TV_SV_MASKZ2(_mm_maskz_avg_epu##w, u##w,                                   \
               TV_SV_APPLY(TV_SV_AVG_MASKZ, TV_SV_AVG_PARTS(u##w), u##w))
TV_SV_AVG(8)
TV_SV_AVG(16)

/* Lane 0 of a (its bits, unchanged) into every selected lane. */
#define TV_SV_BROADCAST_MASK(name, sfx)                                      \
  TV_SV_MASK1(name, sfx, svdup_n_##sfx##_m(vs, pk, a.TV_LANE_##sfx[0]))
#define TV_SV_BROADCAST_MASKZ(name, sfx)                                     \
  TV_SV_MASKZ1(name, sfx, svdup_n_##sfx##_z(pk, a.TV_LANE_##sfx[0]))
TV_SV_BROADCAST_MASK(_mm_mask_broadcastb_epi8, u8)
TV_SV_BROADCAST_MASK(_mm_mask_broadcastw_epi16, u16)
TV_SV_BROADCAST_MASK(_mm_mask_broadcastd_epi32, u32)
TV_SV_BROADCAST_MASK(_mm_mask_broadcastq_epi64, u64)
TV_SV_BROADCAST_MASK(_mm_mask_broadcastss_ps, u32)
TV_SV_BROADCAST_MASKZ(_mm_maskz_broadcastb_epi8, u8)
TV_SV_BROADCAST_MASKZ(_mm_maskz_broadcastw_epi16, u16)

/* 512-bit mask blends and broadcasts of an element, a block or a mask. */
#include "move512.h"

/* Lane i is b's where bit i of k is set, a's elsewhere. */
#define TV_BLEND(name, type, mtype, sfx)                                     \
  TV_SVE512(type, name, (mtype k, type a, type b)) {                         \
    type r;                                                                  \
    TV5_FOR(h)                                                               \
      TV5_ST(sfx, &r, h, TV_MERGE(sfx, MaskToPredicate512_3(k, h, TV_W_##sfx), \
                                  TV5_LD(sfx, &b, h), TV5_LD(sfx, &a, h)));  \
    return r;                                                                \
  }
TV_BLEND(_mm512_mask_blend_epi8, __m512i, __mmask64, u8)
TV_BLEND(_mm512_mask_blend_epi16, __m512i, __mmask32, u16)
TV_BLEND(_mm512_mask_blend_epi32, __m512i, __mmask16, u32)
TV_BLEND(_mm512_mask_blend_ps, __m512, __mmask16, u32)
TV_BLEND(_mm512_mask_blend_epi64, __m512i, __mmask8, u64)
TV_BLEND(_mm512_mask_blend_pd, __m512d, __mmask8, u64)

/* A broadcast value `v` written plain, merged into src, or zero-masked.
 * Element and 128-bit block values fill a whole register, so they go by
 * the frame's pieces (P = TV5); a 256-bit block fills one half, so those
 * go by fixed halves (P = TVH). */
#define TV5_PIECE_LOOP(h) TV5_FOR(h)
#define TV5_PIECE_LD TV5_LD
#define TV5_PIECE_ST TV5_ST
#define TV5_PIECE_PRED(k, w, h) MaskToPredicate512(k, h, w)
#define TVH_PIECE_LOOP(h) for (int h = 0; h < 2; h++)
#define TVH_PIECE_LD TV_LDH
#define TVH_PIECE_ST TV_STH
#define TVH_PIECE_PRED(k, w, h) tv512_half_pred(k, w, h)
#define TV_BCAST3(P, sfx0, type, mtype, sfx, atype, value)                   \
  TV_SVE512(type, _mm512_broadcast##sfx0, (atype a)) {                       \
    TV_SV_##sfx v = value;                                                   \
    type r;                                                                  \
    P##_PIECE_LOOP(h) P##_PIECE_ST(sfx, &r, h, v);                           \
    return r;                                                                \
  }                                                                          \
  TV_BCAST2(P, sfx0, type, mtype, sfx, atype, value)
#define TV_BCAST2(P, sfx0, type, mtype, sfx, atype, value)                   \
  TV_SVE512(type, _mm512_mask_broadcast##sfx0, (type src, mtype k, atype a)) { \
    TV_SV_##sfx v = value;                                                   \
    type r;                                                                  \
    P##_PIECE_LOOP(h)                                                        \
      P##_PIECE_ST(sfx, &r, h, TV_MERGE(sfx, P##_PIECE_PRED(k, TV_W_##sfx, h), v, P##_PIECE_LD(sfx, &src, h))); \
    return r;                                                                \
  }                                                                          \
  TV_SVE512(type, _mm512_maskz_broadcast##sfx0, (mtype k, atype a)) {        \
    TV_SV_##sfx v = value;                                                   \
    type r;                                                                  \
    P##_PIECE_LOOP(h) P##_PIECE_ST(sfx, &r, h, TV_ZERO(sfx, P##_PIECE_PRED(k, TV_W_##sfx, h), v)); \
    return r;                                                                \
  }

/* The 16 bytes of a in both blocks of a half (a quadword-replicating load). */
#define TV_Q(a) svld1rq_u8(svptrue_b8(), (a).__u8)
/* The 32 bytes of a 256-bit operand. */
#define TV_Y(sfx, a) TV_LD(sfx, (a).__u8)

TV_BCAST3(TV5, b_epi8, __m512i, __mmask64, u8, __m128i, svdup_n_u8(a.__u8[0]))
TV_BCAST3(TV5, w_epi16, __m512i, __mmask32, u16, __m128i, svdup_n_u16(a.__u16[0]))
TV_BCAST3(TV5, d_epi32, __m512i, __mmask16, u32, __m128i, svdup_n_u32(a.__u32[0]))
TV_BCAST3(TV5, ss_ps, __m512, __mmask16, u32, __m128, svdup_n_u32(a.__u32[0]))
TV_BCAST3(TV5, q_epi64, __m512i, __mmask8, u64, __m128i, svdup_n_u64(a.__u64[0]))
TV_BCAST3(TV5, sd_pd, __m512d, __mmask8, u64, __m128d, svdup_n_u64(a.__u64[0]))
/* The low 64 bits of a in every 64-bit lane: 32-bit lanes a0, a1, a0, ... */
TV_BCAST3(TV5, _f32x2, __m512, __mmask16, u32, __m128, svreinterpret_u32_u64(svdup_n_u64(a.__u64[0])))
TV_BCAST3(TV5, _i32x2, __m512i, __mmask16, u32, __m128i, svreinterpret_u32_u64(svdup_n_u64(a.__u64[0])))
TV_BCAST3(TV5, _f32x4, __m512, __mmask16, u32, __m128, svreinterpret_u32_u8(TV_Q(a)))
TV_BCAST2(TV5, _i32x4, __m512i, __mmask16, u32, __m128i, svreinterpret_u32_u8(TV_Q(a)))
TV_BCAST3(TV5, _f64x2, __m512d, __mmask8, u64, __m128d, svreinterpret_u64_u8(TV_Q(a)))
TV_BCAST3(TV5, _i64x2, __m512i, __mmask8, u64, __m128i, svreinterpret_u64_u8(TV_Q(a)))
TV_BCAST3(TVH, _f32x8, __m512, __mmask16, u32, __m256, TV_Y(u32, a))
TV_BCAST3(TVH, _i32x8, __m512i, __mmask16, u32, __m256i, TV_Y(u32, a))
TV_BCAST3(TVH, _f64x4, __m512d, __mmask8, u64, __m256d, TV_Y(u64, a))
TV_BCAST2(TVH, _i64x4, __m512i, __mmask8, u64, __m256i, TV_Y(u64, a))

/* The mask, zero-extended, in every lane. */
TV_SVE512(__m512i, _mm512_broadcastmw_epi32, (__mmask16 k)) {
  svuint32_t v = svdup_n_u32(k);
  __m512i r;
  TV5_FOR(h) TV5_ST(u32, &r, h, v);
  return r;
}
TV_SVE512(__m512i, _mm512_broadcastmb_epi64, (__mmask8 k)) {
  svuint64_t v = svdup_n_u64(k);
  __m512i r;
  TV5_FOR(h) TV5_ST(u64, &r, h, v);
  return r;
}

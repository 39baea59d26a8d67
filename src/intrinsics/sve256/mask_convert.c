/* 256-bit moves between vectors, masks and flags: sign bits to an int or
 * a mask (movemask, movepi*_mask), masks to all-ones lanes (movm), masked
 * register moves, the flag tests (testz, testc, testnzc, which return
 * their flag as an int only), the lane tests to a mask (test, testn) and
 * the bit gather bitshuffle. */
#include "tv_sve256.h"

#if !TV_BUILD_512

/* Sign bits: a lane's top bit is set exactly when it is below zero as a
 * signed integer (for floats: negative numbers, -0.0 and NaNs with the
 * sign bit). */
#define TV_SIGNS256(bits, v)                                                 \
  PredicateToMask(svcmplt_n_s##bits(tv_pg256(bits), svld1_s##bits(tv_pg256(bits), (v).__i##bits), 0), bits)

/* Bit 31 is the sign of byte 31, so the int may be negative. */
TV_HIDDEN int _mm256_movemask_epi8_sve(__m256i a) { return (int)TV_SIGNS256(8, a); }
TV_HIDDEN int _mm256_movemask_ps_sve(__m256 a) { return (int)(TV_SIGNS256(32, a) & 0xFF); }
TV_HIDDEN int _mm256_movemask_pd_sve(__m256d a) { return (int)(TV_SIGNS256(64, a) & 0xF); }
TROVEC_EXPORT_TWIN(_mm256_movemask_epi8, _mm256_movemask_epi8_sve)
TROVEC_EXPORT_TWIN(_mm256_movemask_ps, _mm256_movemask_ps_sve)
TROVEC_EXPORT_TWIN(_mm256_movemask_pd, _mm256_movemask_pd_sve)

/* bits, mask type. */
#define TV_MOVE_MASK256(bits, ktype)                                         \
  TV_HIDDEN ktype _mm256_movepi##bits##_mask_sve(__m256i a) { return (ktype)TV_SIGNS256(bits, a); } \
  TV_HIDDEN __m256i _mm256_movm_epi##bits##_sve(ktype k) {                   \
    return TV_VALUE(__m256i, u##bits, svsel_u##bits(MaskToPredicate(k, bits),      \
                                              svdup_n_u##bits(~(uint##bits##_t)0), \
                                              svdup_n_u##bits(0)));          \
  }                                                                          \
  TROVEC_EXPORT_TWIN(_mm256_movepi##bits##_mask, _mm256_movepi##bits##_mask_sve) \
  TROVEC_EXPORT_TWIN(_mm256_movm_epi##bits, _mm256_movm_epi##bits##_sve)
TV_MOVE_MASK256(8, __mmask32)
TV_MOVE_MASK256(16, __mmask16)
TV_MOVE_MASK256(32, __mmask8)
TV_MOVE_MASK256(64, __mmask8)

/* Masked moves: a where the mask bit is set, src or zero elsewhere. */
#define TV_MOV256(sfx, type, bits, ktype)                                    \
  TV_HIDDEN type _mm256_mask_mov_##sfx##_sve(type src, ktype k, type a) {    \
    svbool_t pg = tv_pg256(bits);                                            \
    return TV_VALUE(type, u##bits, svsel_u##bits(MaskToPredicate(k, bits), svld1_u##bits(pg, a.__u##bits), \
                                           svld1_u##bits(pg, src.__u##bits))); \
  }                                                                          \
  TV_HIDDEN type _mm256_maskz_mov_##sfx##_sve(ktype k, type a) {             \
    return TV_VALUE(type, u##bits, svsel_u##bits(MaskToPredicate(k, bits),         \
                                           svld1_u##bits(tv_pg256(bits), a.__u##bits), \
                                           svdup_n_u##bits(0)));             \
  }                                                                          \
  TROVEC_EXPORT_TWIN(_mm256_mask_mov_##sfx, _mm256_mask_mov_##sfx##_sve)     \
  TROVEC_EXPORT_TWIN(_mm256_maskz_mov_##sfx, _mm256_maskz_mov_##sfx##_sve)
TV_MOV256(epi8, __m256i, 8, __mmask32)
TV_MOV256(epi16, __m256i, 16, __mmask16)
TV_MOV256(epi32, __m256i, 32, __mmask8)
TV_MOV256(epi64, __m256i, 64, __mmask8)
TV_MOV256(ps, __m256, 32, __mmask8)
TV_MOV256(pd, __m256d, 64, __mmask8)

/* Flag tests. ZF: (a AND b) has no tested bit set; CF: (NOT a AND b) has
 * none. Each AND is folded by OR over the lanes; the ps and pd forms test
 * the top bit of the fold (the sign bits), the si256 forms all of it. */
#define TV_FOLD256(bits, op, a, b)                                           \
  svorv_u##bits(tv_pg256(bits), op(tv_pg256(bits), svld1_u##bits(tv_pg256(bits), (a).__u##bits), \
                                   svld1_u##bits(tv_pg256(bits), (b).__u##bits)))

/* sfx, type, fold lane bits, tested bits of the fold. */
#define TV_TESTS256(sfx, type, bits, tested)                                 \
  static inline int zf_##sfx(const type *a, const type *b) {                 \
    return !(TV_FOLD256(bits, tv_and##bits, *a, *b) & (tested));    \
  }                                                                          \
  static inline int cf_##sfx(const type *a, const type *b) {                 \
    return !(TV_FOLD256(bits, tv_andnot##bits, *a, *b) & (tested));          \
  }                                                                          \
  TV_HIDDEN int _mm256_testc_##sfx##_sve(type a, type b) { return cf_##sfx(&a, &b); } \
  TV_HIDDEN int _mm256_testnzc_##sfx##_sve(type a, type b) {                 \
    return !zf_##sfx(&a, &b) && !cf_##sfx(&a, &b);                           \
  }                                                                          \
  TROVEC_EXPORT_TWIN(_mm256_testc_##sfx, _mm256_testc_##sfx##_sve)           \
  TROVEC_EXPORT_TWIN(_mm256_testnzc_##sfx, _mm256_testnzc_##sfx##_sve)

#define tv_and32(pg, x, y) svand_u32_x(pg, x, y)
#define tv_and64(pg, x, y) svand_u64_x(pg, x, y)
#define tv_andnot32(pg, x, y) svbic_u32_x(pg, y, x)
#define tv_andnot64(pg, x, y) svbic_u64_x(pg, y, x)
TV_TESTS256(ps, __m256, 32, 0x80000000u)
TV_TESTS256(pd, __m256d, 64, 0x8000000000000000ull)
TV_TESTS256(si256, __m256i, 64, ~0ull)

TV_HIDDEN int _mm256_testz_ps_sve(__m256 a, __m256 b) { return zf_ps(&a, &b); }
TV_HIDDEN int _mm256_testz_pd_sve(__m256d a, __m256d b) { return zf_pd(&a, &b); }
/* a AND b on bytes: no non-zero byte. */
TV_HIDDEN int _mm256_testz_si256_sve(__m256i a, __m256i b) {
  svbool_t pg = tv_pg256(8);
  return !svptest_any(pg, svcmpne_n_u8(pg, svand_u8_x(pg, svld1_u8(pg, a.__u8), svld1_u8(pg, b.__u8)), 0));
}
TROVEC_EXPORT_TWIN(_mm256_testz_ps, _mm256_testz_ps_sve)
TROVEC_EXPORT_TWIN(_mm256_testz_pd, _mm256_testz_pd_sve)
TROVEC_EXPORT_TWIN(_mm256_testz_si256, _mm256_testz_si256_sve)

/* Lane tests: test sets the lane bit where a AND b is not zero, testn
 * where it is; the write-masked forms AND the mask. */
#define TV_LANE_TEST256(name, cmp, bits, ktype)                              \
  static inline ktype name##_epi##bits(const __m256i *a, const __m256i *b) { \
    svbool_t pg = tv_pg256(bits);                                            \
    return (ktype)PredicateToMask(                                           \
        cmp##_n_u##bits(pg, svand_u##bits##_x(pg, svld1_u##bits(pg, a->__u##bits), \
                                              svld1_u##bits(pg, b->__u##bits)), 0), bits); \
  }                                                                          \
  TV_HIDDEN ktype _mm256_##name##_epi##bits##_mask_sve(__m256i a, __m256i b) { \
    return name##_epi##bits(&a, &b);                                         \
  }                                                                          \
  TV_HIDDEN ktype _mm256_mask_##name##_epi##bits##_mask_sve(ktype k, __m256i a, __m256i b) { \
    return name##_epi##bits(&a, &b) & k;                                     \
  }                                                                          \
  TROVEC_EXPORT_TWIN(_mm256_##name##_epi##bits##_mask, _mm256_##name##_epi##bits##_mask_sve) \
  TROVEC_EXPORT_TWIN(_mm256_mask_##name##_epi##bits##_mask, _mm256_mask_##name##_epi##bits##_mask_sve)
#define TV_LANE_TESTS256(bits, ktype)                                        \
  TV_LANE_TEST256(test, svcmpne, bits, ktype)                                \
  TV_LANE_TEST256(testn, svcmpeq, bits, ktype)
TV_LANE_TESTS256(8, __mmask32)
TV_LANE_TESTS256(16, __mmask16)
TV_LANE_TESTS256(32, __mmask8)
TV_LANE_TESTS256(64, __mmask8)

/* Bit gather: result bit j is bit (c byte j & 63) of the 64-bit lane j / 8
 * of b; the write-masked form computes only the bits k selects. */
static inline __mmask32 bitshuffle(const __m256i *b, const __m256i *c, __mmask32 k) {
  __mmask32 r = 0;
  for (int j = 0; j < 32; j++)
    if (k >> j & 1) r |= (__mmask32)(b->__u64[j >> 3] >> (c->__u8[j] & 63) & 1) << j;
  return r;
}
TV_HIDDEN __mmask32 _mm256_bitshuffle_epi64_mask_sve(__m256i b, __m256i c) {
  return bitshuffle(&b, &c, ~0u);
}
TV_HIDDEN __mmask32 _mm256_mask_bitshuffle_epi64_mask_sve(__mmask32 k, __m256i b, __m256i c) {
  return bitshuffle(&b, &c, k);
}
TROVEC_EXPORT_TWIN(_mm256_bitshuffle_epi64_mask, _mm256_bitshuffle_epi64_mask_sve)
TROVEC_EXPORT_TWIN(_mm256_mask_bitshuffle_epi64_mask, _mm256_mask_bitshuffle_epi64_mask_sve)

#endif

/* 256-bit half-precision setters, zero and undefined values, casts to and
 * from the other 256-bit types, the 128-bit widening and narrowing casts
 * and the mask blend. Lanes move bit for bit: no half is computed on, so
 * signalling NaNs, denormals and signed zeros pass unchanged and FPCR is
 * never read.
 *
 * These exist only as SVE, so both libraries export them. Every load and
 * store goes under the 32-byte governing predicate, which keeps the same
 * code right at 512 bits. */
#include <arm_neon.h>

#include "tv_sve256.h"

/* Lane i = ei: the halves are gathered into two NEON vectors, as the
 * 128-bit setters do, and stored as the two halves of the result. */
static inline __m256h tv_set16_ph(float16x8_t lo, float16x8_t hi) {
  __m256h r;
  vst1q_f16((float16_t *)(void *)r.__u16, lo);
  vst1q_f16((float16_t *)(void *)(r.__u16 + 8), hi);
  return r;
}
TV_SVE256(__m256h, _mm256_set_ph,
          (__trovec_f16 e15, __trovec_f16 e14, __trovec_f16 e13, __trovec_f16 e12, __trovec_f16 e11,
           __trovec_f16 e10, __trovec_f16 e9, __trovec_f16 e8, __trovec_f16 e7, __trovec_f16 e6,
           __trovec_f16 e5, __trovec_f16 e4, __trovec_f16 e3, __trovec_f16 e2, __trovec_f16 e1,
           __trovec_f16 e0)) {
  float16x8_t lo = {e0, e1, e2, e3, e4, e5, e6, e7}, hi = {e8, e9, e10, e11, e12, e13, e14, e15};
  return tv_set16_ph(lo, hi);
}
TV_SVE256(__m256h, _mm256_setr_ph,
          (__trovec_f16 e0, __trovec_f16 e1, __trovec_f16 e2, __trovec_f16 e3, __trovec_f16 e4,
           __trovec_f16 e5, __trovec_f16 e6, __trovec_f16 e7, __trovec_f16 e8, __trovec_f16 e9,
           __trovec_f16 e10, __trovec_f16 e11, __trovec_f16 e12, __trovec_f16 e13, __trovec_f16 e14,
           __trovec_f16 e15)) {
  float16x8_t lo = {e0, e1, e2, e3, e4, e5, e6, e7}, hi = {e8, e9, e10, e11, e12, e13, e14, e15};
  return tv_set16_ph(lo, hi);
}

TV_SVE256(__m256h, _mm256_set1_ph, (__trovec_f16 a)) {
  uint16_t x;
  memcpy(&x, &a, sizeof x);
  return TV_VALUE(__m256h, u16, svdup_n_u16(x));
}
/* Real part in bits 0-15 of every 32-bit lane, imaginary part above it:
 * the pair's own memory layout, read as one word. */
TV_SVE256(__m256h, _mm256_set1_pch, (__trovec_c16 a)) {
  uint32_t pair;
  _Static_assert(sizeof a == sizeof pair, "complex half is two halves");
  memcpy(&pair, &a, sizeof pair);
  return TV_VALUE(__m256h, u32, svdup_n_u32(pair));
}

TV_SVE256(__m256h, _mm256_setzero_ph, (void)) { return TV_VALUE(__m256h, u8, svdup_n_u8(0)); }

/* Whatever a vector register holds is stored, uncomputed: x86 leaves the
 * value undefined. */
TV_SVE256(__m256h, _mm256_undefined_ph, (void)) {
  return TV_VALUE(__m256h, u8, svundef_u8());
}

/* The same 32 bytes under another type. */
#define TV_CAST_PH(name, to, from)                                           \
  TV_SVE256(to, name, (from a)) { return TV_VALUE(to, u8, TV_LD(u8, &a)); }
TV_CAST_PH(_mm256_castpd_ph, __m256h, __m256d)
TV_CAST_PH(_mm256_castps_ph, __m256h, __m256)
TV_CAST_PH(_mm256_castsi256_ph, __m256h, __m256i)
TV_CAST_PH(_mm256_castph_pd, __m256d, __m256h)
TV_CAST_PH(_mm256_castph_ps, __m256, __m256h)
TV_CAST_PH(_mm256_castph_si256, __m256i, __m256h)

/* Widening: only the low 16 bytes of the caller's result storage are
 * written, its upper half keeps what it held. Narrowing reads only the
 * low 16 bytes of a. */
TV_STORE_LOW16_TWIN(_mm256_castph128_ph256)
TV_SVE256(__m128h, _mm256_castph256_ph128, (__m256h a)) { return TV_PART128(a, 0); }
TV_SVE256(__m256h, _mm256_zextph128_ph256, (__m128h a)) {
  __m256h r;
  r.__half[0] = a.__whole;
  r.__half[1] = 0;
  return r;
}

/* b where bit i of k is set (lane-bit table form), a elsewhere. */
TV_SVE256(__m256h, _mm256_mask_blend_ph, (__mmask16 k, __m256h a, __m256h b)) {
  return TV_VALUE(__m256h, u16, svsel_u16(MaskToPredicate2(k, 16), TV_LD(u16, &b), TV_LD(u16, &a)));
}

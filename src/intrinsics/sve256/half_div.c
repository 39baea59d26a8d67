/* Half-precision division: the SVE divide under the caller's FPCR. Exists
 * only as SVE, so both libraries export it. The masks go through the
 * lane-bit table. */
#include "tv_sve256.h"

TV_SVE256(__m256h, _mm256_div_ph, (__m256h a, __m256h b)) {
  return TV_VALUE(__m256h, f16, svdiv_f16_x(TV_PG(f16), TV_LD(f16, &a), TV_LD(f16, &b)));
}
TV_SVE256(__m256h, _mm256_mask_div_ph, (__m256h src, __mmask16 k, __m256h a, __m256h b)) {
  svfloat16_t q = svdiv_f16_x(TV_PG(f16), TV_LD(f16, &a), TV_LD(f16, &b));
  return TV_VALUE(__m256h, f16, TV_MERGE(f16, MaskToPredicate2(k, 16), q, TV_LD(f16, &src)));
}
TV_SVE256(__m256h, _mm256_maskz_div_ph, (__mmask16 k, __m256h a, __m256h b)) {
  return TV_VALUE(__m256h, f16, svdiv_f16_z(MaskToPredicate2(k, 16), TV_LD(f16, &a), TV_LD(f16, &b)));
}

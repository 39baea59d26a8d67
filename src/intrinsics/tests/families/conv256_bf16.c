/* 256-bit bfloat16 conversions against x86 silicon (AVX2, AVX-512F/VL,
 * AVX512_BF16), on both builds: they exist on SVE alone. They run in
 * every direction with flush-to-zero off and on, which must not change
 * their results. */
#include "conv256_cases.h"

const char tv_family_name[] = "conv256_bf16";

#define K8 __mmask8
#define K16 __mmask16

static void bfloat16(tv_ctx *t) {
  CONV(_mm256_cvtneps_pbh, __m256, TV_LF32, TV_EXACT)
  MASKED(cvtneps_pbh, __m128bh, __m256, K8, 8, TV_LF32, TV_EXACT)
  for (int i = 0; i < tv_case_rounds; i++) {
    TV_RAND(__m256, a, TV_LF32);
    TV_RAND(__m256, b, TV_LF32);
    TV_RAND(__m256bh, src, TV_BYTES);
    unsigned k = (unsigned)tv_rand(t);
    __m256bh r[3] = {_mm256_cvtne2ps_pbh(a, b), _mm256_mask_cvtne2ps_pbh(src, (K16)k, a, b),
                     _mm256_maskz_cvtne2ps_pbh((K16)(k >> 16), a, b)};
    TV_OUT(t, "_mm256_cvtne2ps_pbh forms", r);
  }
  CONV(_mm256_cvtpbh_ps, __m128bh, TV_I16, TV_F32)
  MASKED(cvtpbh_ps, __m256, __m128bh, K8, 8, TV_I16, TV_F32)
}

void tv_family_run(tv_ctx *t) {
  tv_case_rounds = 8;
  for (int flush = 0; flush < 2; flush++) {
    _MM_SET_FLUSH_ZERO_MODE(flush ? _MM_FLUSH_ZERO_ON : _MM_FLUSH_ZERO_OFF);
    tv_fpcr_resync(t);
    TV_EACH_DIRECTION(t, bfloat16(t));
  }
  _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_OFF);
  tv_fpcr_resync(t);
  tv_case_rounds = TV_ROUNDS;
}

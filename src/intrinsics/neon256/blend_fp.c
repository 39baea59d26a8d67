/* 256-bit floating-point blends by immediate and by sign bit: each lane a
 * bitwise copy of a's or b's (NaN payloads and signalling NaNs kept). */
#include "cmp_common.h"

/* Lane i from b where bit i of imm is set: bits 0-7 (floats) or 0-3
 * (doubles); higher bits do nothing. */
TV_N256_PLAIN(TV_NEON256, __m256, _mm256_blend_ps,
              vbslq_u8(tv_lanemask256((uint32_t)imm, 32, h), TV_HALFQ(b, h), TV_HALFQ(a, h)),
              __m256 a, __m256 b, int imm)
TV_N256_PLAIN(TV_NEON256, __m256d, _mm256_blend_pd,
              vbslq_u8(tv_lanemask256((uint32_t)imm, 64, h), TV_HALFQ(b, h), TV_HALFQ(a, h)),
              __m256d a, __m256d b, int imm)

/* Lane i from b where the top bit of mask lane i is set (that bit alone). */
TV_N256_PLAIN(TV_NEON256, __m256, _mm256_blendv_ps,
              vbslq_s32(vreinterpretq_u32_s32(vshrq_n_s32(TV_HQ(mask, h, s32), 31)), TV_HQ(b, h, s32),
                        TV_HQ(a, h, s32)),
              __m256 a, __m256 b, __m256 mask)
TV_N256_PLAIN(TV_NEON256, __m256d, _mm256_blendv_pd,
              vbslq_s64(vreinterpretq_u64_s64(vshrq_n_s64(TV_HQ(mask, h, s64), 63)), TV_HQ(b, h, s64),
                        TV_HQ(a, h, s64)),
              __m256d a, __m256d b, __m256d mask)

/* 512-bit intrinsics with NEON forms, exported by both builds. */
#ifndef TROVEC_FAM_AVX512_NEON_H
#define TROVEC_FAM_AVX512_NEON_H

/* Zero value and merge-masked expand-loads. */
TROVEC_API __m512i _mm512_setzero_si512(void);
TROVEC_API __m512i _mm512_mask_expandloadu_epi8(__m512i src, __mmask64 k, const void *mem_addr);
TROVEC_API __m512i _mm512_mask_expandloadu_epi16(__m512i src, __mmask32 k, const void *mem_addr);
TROVEC_API __m512i _mm512_mask_expandloadu_epi32(__m512i src, __mmask16 k, const void *mem_addr);
TROVEC_API __m512i _mm512_mask_expandloadu_epi64(__m512i src, __mmask8 k, const void *mem_addr);
TROVEC_API __m512 _mm512_mask_expandloadu_ps(__m512 src, __mmask16 k, const void *mem_addr);
TROVEC_API __m512d _mm512_mask_expandloadu_pd(__m512d src, __mmask8 k, const void *mem_addr);

/* 14-bit reciprocal estimate. */
TROVEC_API __m512 _mm512_rcp14_ps(__m512 a);

/* Range and minimum reductions of floats and doubles. */
TROVEC_API __m512 _mm512_range_ps(__m512 a, __m512 b, int imm);
TROVEC_API __m512 _mm512_range_round_ps(__m512 a, __m512 b, int imm, int sae);
TROVEC_API __m512d _mm512_range_round_pd(__m512d a, __m512d b, int imm, int sae);
TROVEC_API float _mm512_reduce_min_ps(__m512 a);
TROVEC_API double _mm512_reduce_min_pd(__m512d a);

/* Bitwise XOR, and masked OR and XOR. */
TROVEC_API __m512i _mm512_xor_si512(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_xor_epi32(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_xor_epi64(__m512i a, __m512i b);
TROVEC_API __m512 _mm512_xor_ps(__m512 a, __m512 b);
TROVEC_API __m512d _mm512_xor_pd(__m512d a, __m512d b);
TROVEC_API __m512i _mm512_mask_or_epi32(__m512i src, __mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_or_epi32(__mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512 _mm512_mask_or_ps(__m512 src, __mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512 _mm512_maskz_or_ps(__mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512i _mm512_mask_or_epi64(__m512i src, __mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_or_epi64(__mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512d _mm512_mask_or_pd(__m512d src, __mmask8 k, __m512d a, __m512d b);
TROVEC_API __m512d _mm512_maskz_or_pd(__mmask8 k, __m512d a, __m512d b);
TROVEC_API __m512i _mm512_mask_xor_epi32(__m512i src, __mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_xor_epi32(__mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512 _mm512_mask_xor_ps(__m512 src, __mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512 _mm512_maskz_xor_ps(__mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512i _mm512_mask_xor_epi64(__m512i src, __mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_xor_epi64(__mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512d _mm512_mask_xor_pd(__m512d src, __mmask8 k, __m512d a, __m512d b);
TROVEC_API __m512d _mm512_maskz_xor_pd(__mmask8 k, __m512d a, __m512d b);

/* Masked byte multiply-add to 16-bit elements. */
TROVEC_API __m512i _mm512_mask_maddubs_epi16(__m512i src, __mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_maddubs_epi16(__mmask32 k, __m512i a, __m512i b);

/* Integer remainders (the dividend for a zero divisor). */
TROVEC_API __m512i _mm512_rem_epi8(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epu8(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epi16(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epu16(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epi32(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epu32(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epi64(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epu64(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_rem_epi32(__m512i src, __mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_rem_epu32(__m512i src, __mmask16 k, __m512i a, __m512i b);

/* Masked multiplication under a rounding argument. */
TROVEC_API __m512 _mm512_mask_mul_round_ps(__m512 src, __mmask16 k, __m512 a, __m512 b, int rounding);
TROVEC_API __m512 _mm512_maskz_mul_round_ps(__mmask16 k, __m512 a, __m512 b, int rounding);
TROVEC_API __m512d _mm512_mask_mul_round_pd(__m512d src, __mmask8 k, __m512d a, __m512d b, int rounding);
TROVEC_API __m512d _mm512_maskz_mul_round_pd(__mmask8 k, __m512d a, __m512d b, int rounding);

/* Byte and word compressing stores. */
TROVEC_API void _mm512_mask_compressstoreu_epi8(void *base_addr, __mmask64 k, __m512i a);
TROVEC_API void _mm512_mask_compressstoreu_epi16(void *base_addr, __mmask32 k, __m512i a);

/* Masked and lower-half gathers and scatters. */
TROVEC_API __m512i _mm512_mask_i32gather_epi32(__m512i src, __mmask16 k, __m512i vindex, void const *base_addr, int scale);
TROVEC_API __m512 _mm512_mask_i32gather_ps(__m512 src, __mmask16 k, __m512i vindex, void const *base_addr, int scale);
TROVEC_API __m512i _mm512_mask_i32gather_epi64(__m512i src, __mmask8 k, __m256i vindex, void const *base_addr, int scale);
TROVEC_API __m512d _mm512_mask_i32gather_pd(__m512d src, __mmask8 k, __m256i vindex, void const *base_addr, int scale);
TROVEC_API __m512d _mm512_mask_i64gather_pd(__m512d src, __mmask8 k, __m512i vindex, void const *base_addr, int scale);
TROVEC_API __m256 _mm512_mask_i64gather_ps(__m256 src, __mmask8 k, __m512i vindex, void const *base_addr, int scale);
TROVEC_API __m256i _mm512_mask_i64gather_epi32(__m256i src, __mmask8 k, __m512i vindex, void const *base_addr, int scale);
TROVEC_API __m512i _mm512_mask_i64gather_epi64(__m512i src, __mmask8 k, __m512i vindex, void const *base_addr, int scale);
TROVEC_API __m512i _mm512_mask_i32logather_epi64(__m512i src, __mmask8 k, __m512i vindex, void const *base_addr, int scale);
TROVEC_API __m512d _mm512_mask_i32logather_pd(__m512d src, __mmask8 k, __m512i vindex, void const *base_addr, int scale);
TROVEC_API __m512i _mm512_i64gather_epi32lo(__m512i vindex, void const *base_addr, int scale);
TROVEC_API __m512i _mm512_mask_i64gather_epi32lo(__m512i src, __mmask8 k, __m512i vindex, void const *base_addr, int scale);
TROVEC_API __m512 _mm512_i64gather_pslo(__m512i vindex, void const *base_addr, int scale);
TROVEC_API __m512 _mm512_mask_i64gather_pslo(__m512 src, __mmask8 k, __m512i vindex, void const *base_addr, int scale);
TROVEC_API void _mm512_mask_i32scatter_epi32(void *base_addr, __mmask16 k, __m512i vindex, __m512i a, int scale);
TROVEC_API void _mm512_mask_i32scatter_epi64(void *base_addr, __mmask8 k, __m256i vindex, __m512i a, int scale);
TROVEC_API void _mm512_mask_i32scatter_pd(void *base_addr, __mmask8 k, __m256i vindex, __m512d a, int scale);
TROVEC_API void _mm512_mask_i32scatter_ps(void *base_addr, __mmask16 k, __m512i vindex, __m512 a, int scale);
TROVEC_API void _mm512_mask_i64scatter_epi32(void *base_addr, __mmask8 k, __m512i vindex, __m256i a, int scale);
TROVEC_API void _mm512_mask_i64scatter_ps(void *base_addr, __mmask8 k, __m512i vindex, __m256 a, int scale);
TROVEC_API void _mm512_mask_i64scatter_pd(void *base_addr, __mmask8 k, __m512i vindex, __m512d a, int scale);
TROVEC_API void _mm512_i64scatter_epi64(void *base_addr, __m512i vindex, __m512i a, int scale);
TROVEC_API void _mm512_mask_i64scatter_epi64(void *base_addr, __mmask8 k, __m512i vindex, __m512i a, int scale);
TROVEC_API void _mm512_i32loscatter_epi64(void *base_addr, __m512i vindex, __m512i a, int scale);
TROVEC_API void _mm512_mask_i32loscatter_epi64(void *base_addr, __mmask8 k, __m512i vindex, __m512i a, int scale);
TROVEC_API void _mm512_i32loscatter_pd(void *base_addr, __m512i vindex, __m512d a, int scale);
TROVEC_API void _mm512_mask_i32loscatter_pd(void *base_addr, __mmask8 k, __m512i vindex, __m512d a, int scale);
TROVEC_API void _mm512_i64scatter_epi32lo(void *base_addr, __m512i vindex, __m512i a, int scale);
TROVEC_API void _mm512_mask_i64scatter_epi32lo(void *base_addr, __mmask8 k, __m512i vindex, __m512i a, int scale);
TROVEC_API void _mm512_i64scatter_pslo(void *base_addr, __m512i vindex, __m512 a, int scale);
TROVEC_API void _mm512_mask_i64scatter_pslo(void *base_addr, __mmask8 k, __m512i vindex, __m512 a, int scale);

/* Up-converting gathers and loads, extended scatters (bc: the broadcast
 * code, 0 none, 1 one element, 2 four elements). */
TROVEC_API __m512i _mm512_mask_i32extgather_epi32(__m512i src, __mmask16 k, __m512i vindex, void const *base_addr, _MM_UPCONV_EPI32_ENUM conv, int scale, int hint);
TROVEC_API __m512 _mm512_mask_i32extgather_ps(__m512 src, __mmask16 k, __m512i vindex, void const *base_addr, _MM_UPCONV_PS_ENUM conv, int scale, int hint);
TROVEC_API __m512i _mm512_i64extgather_epi32lo(__m512i vindex, void const *base_addr, _MM_UPCONV_EPI32_ENUM conv, int scale, int hint);
TROVEC_API __m512i _mm512_mask_i64extgather_epi32lo(__m512i src, __mmask8 k, __m512i vindex, void const *base_addr, _MM_UPCONV_EPI32_ENUM conv, int scale, int hint);
TROVEC_API __m512 _mm512_i64extgather_pslo(__m512i vindex, void const *base_addr, _MM_UPCONV_PS_ENUM conv, int scale, int hint);
TROVEC_API __m512 _mm512_mask_i64extgather_pslo(__m512 src, __mmask8 k, __m512i vindex, void const *base_addr, _MM_UPCONV_PS_ENUM conv, int scale, int hint);
TROVEC_API __m512i _mm512_i64extgather_epi64(__m512i vindex, void const *base_addr, _MM_UPCONV_EPI64_ENUM conv, int scale, int hint);
TROVEC_API __m512i _mm512_mask_i64extgather_epi64(__m512i src, __mmask8 k, __m512i vindex, void const *base_addr, _MM_UPCONV_EPI64_ENUM conv, int scale, int hint);
TROVEC_API __m512d _mm512_i64extgather_pd(__m512i vindex, void const *base_addr, _MM_UPCONV_PD_ENUM conv, int scale, int hint);
TROVEC_API __m512d _mm512_mask_i64extgather_pd(__m512d src, __mmask8 k, __m512i vindex, void const *base_addr, _MM_UPCONV_PD_ENUM conv, int scale, int hint);
TROVEC_API __m512i _mm512_mask_i32loextgather_epi64(__m512i src, __mmask8 k, __m512i vindex, void const *base_addr, _MM_UPCONV_EPI64_ENUM conv, int scale, int hint);
TROVEC_API __m512d _mm512_mask_i32loextgather_pd(__m512d src, __mmask8 k, __m512i vindex, void const *base_addr, _MM_UPCONV_PD_ENUM conv, int scale, int hint);
TROVEC_API void _mm512_mask_i32extscatter_epi32(void *base_addr, __mmask16 k, __m512i vindex, __m512i a, _MM_DOWNCONV_EPI32_ENUM conv, int scale, int hint);
TROVEC_API void _mm512_mask_i32extscatter_ps(void *base_addr, __mmask16 k, __m512i vindex, __m512 a, _MM_DOWNCONV_PS_ENUM conv, int scale, int hint);
TROVEC_API void _mm512_i64extscatter_epi32lo(void *base_addr, __m512i vindex, __m512i a, _MM_DOWNCONV_EPI32_ENUM conv, int scale, int hint);
TROVEC_API void _mm512_mask_i64extscatter_epi32lo(void *base_addr, __mmask8 k, __m512i vindex, __m512i a, _MM_DOWNCONV_EPI32_ENUM conv, int scale, int hint);
TROVEC_API void _mm512_i64extscatter_pslo(void *base_addr, __m512i vindex, __m512 a, _MM_DOWNCONV_PS_ENUM conv, int scale, int hint);
TROVEC_API void _mm512_mask_i64extscatter_pslo(void *base_addr, __mmask8 k, __m512i vindex, __m512 a, _MM_DOWNCONV_PS_ENUM conv, int scale, int hint);
TROVEC_API void _mm512_i64extscatter_epi64(void *base_addr, __m512i vindex, __m512i a, _MM_DOWNCONV_EPI64_ENUM conv, int scale, int hint);
TROVEC_API void _mm512_mask_i64extscatter_epi64(void *base_addr, __mmask8 k, __m512i vindex, __m512i a, _MM_DOWNCONV_EPI64_ENUM conv, int scale, int hint);
TROVEC_API void _mm512_i64extscatter_pd(void *base_addr, __m512i vindex, __m512d a, _MM_DOWNCONV_PD_ENUM conv, int scale, int hint);
TROVEC_API void _mm512_mask_i64extscatter_pd(void *base_addr, __mmask8 k, __m512i vindex, __m512d a, _MM_DOWNCONV_PD_ENUM conv, int scale, int hint);
TROVEC_API void _mm512_mask_i32loextscatter_epi64(void *base_addr, __mmask8 k, __m512i vindex, __m512i a, _MM_DOWNCONV_EPI64_ENUM conv, int scale, int hint);
TROVEC_API void _mm512_mask_i32loextscatter_pd(void *base_addr, __mmask8 k, __m512i vindex, __m512d a, _MM_DOWNCONV_PD_ENUM conv, int scale, int hint);
TROVEC_API __m512i _mm512_extload_epi32(void const *mt, _MM_UPCONV_EPI32_ENUM conv, int bc, int hint);
TROVEC_API __m512i _mm512_mask_extload_epi32(__m512i src, __mmask16 k, void const *mt, _MM_UPCONV_EPI32_ENUM conv, int bc, int hint);
TROVEC_API __m512 _mm512_extload_ps(void const *mt, _MM_UPCONV_PS_ENUM conv, int bc, int hint);
TROVEC_API __m512 _mm512_mask_extload_ps(__m512 src, __mmask16 k, void const *mt, _MM_UPCONV_PS_ENUM conv, int bc, int hint);
TROVEC_API __m512i _mm512_extload_epi64(void const *mt, _MM_UPCONV_EPI64_ENUM conv, int bc, int hint);
TROVEC_API __m512i _mm512_mask_extload_epi64(__m512i src, __mmask8 k, void const *mt, _MM_UPCONV_EPI64_ENUM conv, int bc, int hint);
TROVEC_API __m512d _mm512_extload_pd(void const *mt, _MM_UPCONV_PD_ENUM conv, int bc, int hint);
TROVEC_API __m512d _mm512_mask_extload_pd(__m512d src, __mmask8 k, void const *mt, _MM_UPCONV_PD_ENUM conv, int bc, int hint);

/* Gather and scatter prefetches (hint _MM_HINT_T0 or _MM_HINT_T1). */
TROVEC_API void _mm512_prefetch_i32gather_ps(__m512i vindex, void const *base_addr, int scale, int hint);
TROVEC_API void _mm512_mask_prefetch_i32gather_ps(__m512i vindex, __mmask16 k, void const *base_addr, int scale, int hint);
TROVEC_API void _mm512_prefetch_i32gather_pd(__m256i vindex, void const *base_addr, int scale, int hint);
TROVEC_API void _mm512_mask_prefetch_i32gather_pd(__m256i vindex, __mmask8 k, void const *base_addr, int scale, int hint);
TROVEC_API void _mm512_prefetch_i64gather_ps(__m512i vindex, void const *base_addr, int scale, int hint);
TROVEC_API void _mm512_mask_prefetch_i64gather_ps(__m512i vindex, __mmask8 k, void const *base_addr, int scale, int hint);
TROVEC_API void _mm512_prefetch_i64gather_pd(__m512i vindex, void const *base_addr, int scale, int hint);
TROVEC_API void _mm512_mask_prefetch_i64gather_pd(__m512i vindex, __mmask8 k, void const *base_addr, int scale, int hint);
TROVEC_API void _mm512_prefetch_i32scatter_ps(void *base_addr, __m512i vindex, int scale, int hint);
TROVEC_API void _mm512_mask_prefetch_i32scatter_ps(void *base_addr, __mmask16 k, __m512i vindex, int scale, int hint);
TROVEC_API void _mm512_prefetch_i32scatter_pd(void *base_addr, __m256i vindex, int scale, int hint);
TROVEC_API void _mm512_mask_prefetch_i32scatter_pd(void *base_addr, __mmask8 k, __m256i vindex, int scale, int hint);
TROVEC_API void _mm512_prefetch_i64scatter_ps(void *base_addr, __m512i vindex, int scale, int hint);
TROVEC_API void _mm512_mask_prefetch_i64scatter_ps(void *base_addr, __mmask8 k, __m512i vindex, int scale, int hint);
TROVEC_API void _mm512_prefetch_i64scatter_pd(void *base_addr, __m512i vindex, int scale, int hint);
TROVEC_API void _mm512_mask_prefetch_i64scatter_pd(void *base_addr, __mmask8 k, __m512i vindex, int scale, int hint);
TROVEC_API void _mm512_prefetch_i32extgather_ps(__m512i vindex, void const *base_addr, _MM_UPCONV_PS_ENUM conv, int scale, int hint);
TROVEC_API void _mm512_mask_prefetch_i32extgather_ps(__m512i vindex, __mmask16 k, void const *base_addr, _MM_UPCONV_PS_ENUM conv, int scale, int hint);
TROVEC_API void _mm512_prefetch_i32extscatter_ps(void *base_addr, __m512i vindex, _MM_UPCONV_PS_ENUM conv, int scale, int hint);
TROVEC_API void _mm512_mask_prefetch_i32extscatter_ps(void *base_addr, __mmask16 k, __m512i vindex, _MM_UPCONV_PS_ENUM conv, int scale, int hint);

#endif

/* 512-bit intrinsics with NEON forms, exported by both builds. */
#ifndef TROVEC_FAM_AVX512_NEON_H
#define TROVEC_FAM_AVX512_NEON_H

/* Zero value and merge-masked expand-loads. */
TROVEC_API __m512i _mm512_setzero_si512(void);
/* Reads as many consecutive bytes from mem_addr as k has set bits and puts them, in order, into
   the lanes whose bit is set; other lanes keep src. With k 0b1010, lane 1 gets mem_addr[0] and
   lane 3 gets mem_addr[1]. No alignment is needed. */
TROVEC_API __m512i _mm512_mask_expandloadu_epi8(__m512i src, __mmask64 k, const void *mem_addr);
TROVEC_API __m512i _mm512_mask_expandloadu_epi16(__m512i src, __mmask32 k, const void *mem_addr);
/* The wider forms count elements, not bytes: k 0x00FF on epi32 reads 32 bytes into lanes 0 to 7. */
TROVEC_API __m512i _mm512_mask_expandloadu_epi32(__m512i src, __mmask16 k, const void *mem_addr);
TROVEC_API __m512i _mm512_mask_expandloadu_epi64(__m512i src, __mmask8 k, const void *mem_addr);
TROVEC_API __m512 _mm512_mask_expandloadu_ps(__m512 src, __mmask16 k, const void *mem_addr);
TROVEC_API __m512d _mm512_mask_expandloadu_pd(__m512d src, __mmask8 k, const void *mem_addr);

/* 14-bit reciprocal estimate. */
TROVEC_API __m512 _mm512_rcp14_ps(__m512 a);

/* Range and minimum reductions of floats and doubles. */
TROVEC_API __m512 _mm512_range_ps(__m512 a, __m512 b, int imm);
/* imm's low two bits choose minimum, maximum, minimum by magnitude or maximum by magnitude of a
   and b per lane, and the next two bits where the result's sign comes from; sae can suppress
   floating-point exceptions. */
TROVEC_API __m512 _mm512_range_round_ps(__m512 a, __m512 b, int imm, int sae);
TROVEC_API __m512d _mm512_range_round_pd(__m512d a, __m512d b, int imm, int sae);
/* Horizontal minimum over all sixteen float lanes, or all eight double lanes, returned as a
   scalar. */
TROVEC_API float _mm512_reduce_min_ps(__m512 a);
TROVEC_API double _mm512_reduce_min_pd(__m512d a);

/* Bitwise XOR, and masked OR and XOR. */
TROVEC_API __m512i _mm512_xor_si512(__m512i a, __m512i b);
/* The epi32, epi64, ps and pd names give the same bits and differ only in argument types. */
TROVEC_API __m512i _mm512_xor_epi32(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_xor_epi64(__m512i a, __m512i b);
TROVEC_API __m512 _mm512_xor_ps(__m512 a, __m512 b);
TROVEC_API __m512d _mm512_xor_pd(__m512d a, __m512d b);
/* Lane i is a OR b where bit i of k is set, otherwise src's lane, or zero in the maskz forms; with
   k 0x8001 on epi32 only lanes 0 and 15 are computed. */
TROVEC_API __m512i _mm512_mask_or_epi32(__m512i src, __mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_or_epi32(__mmask16 k, __m512i a, __m512i b);
/* The float forms work on the bit patterns of 32-bit lanes under a 16-bit mask. */
TROVEC_API __m512 _mm512_mask_or_ps(__m512 src, __mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512 _mm512_maskz_or_ps(__mmask16 k, __m512 a, __m512 b);
/* The 64-bit forms take an 8-bit mask, one bit per 64-bit lane. */
TROVEC_API __m512i _mm512_mask_or_epi64(__m512i src, __mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_or_epi64(__mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512d _mm512_mask_or_pd(__m512d src, __mmask8 k, __m512d a, __m512d b);
TROVEC_API __m512d _mm512_maskz_or_pd(__mmask8 k, __m512d a, __m512d b);
/* Masked XOR keeps the same lane rules as the masked OR above. */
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
/* Unsigned bytes of a multiply signed bytes of b, and each adjacent pair of products is summed
   with signed saturation into a 16-bit lane, so k has one bit per 16-bit lane: 255 times 127 twice
   gives 64770, clamped to 32767. */
TROVEC_API __m512i _mm512_maskz_maddubs_epi16(__mmask32 k, __m512i a, __m512i b);

/* Integer remainders (the dividend for a zero divisor). */
TROVEC_API __m512i _mm512_rem_epi8(__m512i a, __m512i b);
/* Per-lane remainder of a divided by b: 17 rem 5 gives 2 and 17 rem 0 gives 17. The epu forms read
   both operands as unsigned, so 32-bit 0xFFFFFFFF rem 10 gives 5 there. */
TROVEC_API __m512i _mm512_rem_epu8(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epi16(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epu16(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epi32(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epu32(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epi64(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epu64(__m512i a, __m512i b);
/* Masked 32-bit remainders: lanes whose k bit is clear keep src. */
TROVEC_API __m512i _mm512_mask_rem_epi32(__m512i src, __mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_rem_epu32(__m512i src, __mmask16 k, __m512i a, __m512i b);

/* Masked multiplication under a rounding argument. */
TROVEC_API __m512 _mm512_mask_mul_round_ps(__m512 src, __mmask16 k, __m512 a, __m512 b, int rounding);
/* Products use the direction rounding chooses; lanes whose k bit is clear keep src, or become zero
   in the maskz forms. */
TROVEC_API __m512 _mm512_maskz_mul_round_ps(__mmask16 k, __m512 a, __m512 b, int rounding);
TROVEC_API __m512d _mm512_mask_mul_round_pd(__m512d src, __mmask8 k, __m512d a, __m512d b, int rounding);
TROVEC_API __m512d _mm512_maskz_mul_round_pd(__mmask8 k, __m512d a, __m512d b, int rounding);

/* Mask to vector (all ones where the bit is set) and sign bits to mask. */
TROVEC_API __m512i _mm512_movm_epi8(__mmask64 k);
/* Each set bit of k becomes an all-ones lane and each clear bit an all-zero lane: k 0x5 on bytes
   gives 0xFF in bytes 0 and 2. */
TROVEC_API __m512i _mm512_movm_epi32(__mmask16 k);
/* The reverse direction: bit i of the mask is the top bit of lane i, so byte 0x80 sets its bit and
   0x7F does not. */
TROVEC_API __mmask64 _mm512_movepi8_mask(__m512i a);
TROVEC_API __mmask32 _mm512_movepi16_mask(__m512i a);
TROVEC_API __mmask16 _mm512_movepi32_mask(__m512i a);
TROVEC_API __mmask8 _mm512_movepi64_mask(__m512i a);

/* Masked rotates of 32- and 64-bit lanes (the count modulo the lane width). */
TROVEC_API __m512i _mm512_mask_rol_epi32(__m512i src, __mmask16 k, __m512i a, int imm);
/* With 32-bit lanes, 0x80000001 rotated left by 1 gives 0x00000003, and a count of 33 acts as 1;
   clear k bits keep src or give zero. */
TROVEC_API __m512i _mm512_maskz_rol_epi32(__mmask16 k, __m512i a, int imm);
TROVEC_API __m512i _mm512_mask_rol_epi64(__m512i src, __mmask8 k, __m512i a, int imm);
TROVEC_API __m512i _mm512_maskz_rol_epi64(__mmask8 k, __m512i a, int imm);
/* Rotating right mirrors it: 0x00000003 rotated right by 1 gives 0x80000001. */
TROVEC_API __m512i _mm512_mask_ror_epi32(__m512i src, __mmask16 k, __m512i a, int imm);
TROVEC_API __m512i _mm512_maskz_ror_epi32(__mmask16 k, __m512i a, int imm);
TROVEC_API __m512i _mm512_mask_ror_epi64(__m512i src, __mmask8 k, __m512i a, int imm);
TROVEC_API __m512i _mm512_maskz_ror_epi64(__mmask8 k, __m512i a, int imm);
/* The rolv and rorv forms take each lane's count from the matching lane of b, reduced the same
   way. */
TROVEC_API __m512i _mm512_mask_rolv_epi32(__m512i src, __mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_rolv_epi32(__mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_rolv_epi64(__m512i src, __mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_rolv_epi64(__mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_rorv_epi32(__m512i src, __mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_rorv_epi32(__mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_rorv_epi64(__m512i src, __mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_rorv_epi64(__mmask8 k, __m512i a, __m512i b);

/* Casts, widening casts (zero upper part) and mask tests. */
TROVEC_API __m512 _mm512_castpd_ps(__m512d a);
/* Reinterprets the 512 bits as another lane type; no value is converted. */
TROVEC_API __m512d _mm512_castps_pd(__m512 a);
TROVEC_API __m512i _mm512_castpd_si512_neon(__m512d a); /* the library's own */
/* The narrower value fills the low bits of the result. */
TROVEC_API __m512i _mm512_castsi128_si512(__m128i a);
TROVEC_API __m512i _mm512_castsi256_si512(__m256i a);
TROVEC_API __m512d _mm512_castpd256_pd512(__m256d a);
TROVEC_API __m512 _mm512_castps256_ps512(__m256 a);
/* kortestz returns 1 only when a OR b is zero, kortestc only when a OR b is 0xFFFF: a 0x00F0 with
   b 0x0F0F gives 0x0FFF, so both return 0. */
TROVEC_API int _mm512_kortestz(__mmask16 a, __mmask16 b);
TROVEC_API int _mm512_kortestc(__mmask16 a, __mmask16 b);

/* Element lists, block broadcasts and masked set1. */
TROVEC_API __m512i _mm512_set_epi8(char e63, char e62, char e61, char e60, char e59, char e58, char e57, char e56, char e55, char e54, char e53, char e52, char e51, char e50, char e49, char e48, char e47, char e46, char e45, char e44, char e43, char e42, char e41, char e40, char e39, char e38, char e37, char e36, char e35, char e34, char e33, char e32, char e31, char e30, char e29, char e28, char e27, char e26, char e25, char e24, char e23, char e22, char e21, char e20, char e19, char e18, char e17, char e16, char e15, char e14, char e13, char e12, char e11, char e10, char e9, char e8, char e7, char e6, char e5, char e4, char e3, char e2, char e1, char e0);
/* Arguments run from the highest lane down, so the last argument, e0, lands in lane 0. */
TROVEC_API __m512i _mm512_set_epi16(short e31, short e30, short e29, short e28, short e27, short e26, short e25, short e24, short e23, short e22, short e21, short e20, short e19, short e18, short e17, short e16, short e15, short e14, short e13, short e12, short e11, short e10, short e9, short e8, short e7, short e6, short e5, short e4, short e3, short e2, short e1, short e0);
TROVEC_API __m512i _mm512_set_epi32(int e15, int e14, int e13, int e12, int e11, int e10, int e9, int e8, int e7, int e6, int e5, int e4, int e3, int e2, int e1, int e0);
TROVEC_API __m512i _mm512_set_epi64(long long e7, long long e6, long long e5, long long e4, long long e3, long long e2, long long e1, long long e0);
TROVEC_API __m512 _mm512_set_ps(float e15, float e14, float e13, float e12, float e11, float e10, float e9, float e8, float e7, float e6, float e5, float e4, float e3, float e2, float e1, float e0);
TROVEC_API __m512d _mm512_set_pd(double e7, double e6, double e5, double e4, double e3, double e2, double e1, double e0);
/* The setr forms list the lanes in ascending order, e0 first. */
TROVEC_API __m512i _mm512_setr_epi32(int e0, int e1, int e2, int e3, int e4, int e5, int e6, int e7, int e8, int e9, int e10, int e11, int e12, int e13, int e14, int e15);
TROVEC_API __m512i _mm512_setr_epi64(long long e0, long long e1, long long e2, long long e3, long long e4, long long e5, long long e6, long long e7);
TROVEC_API __m512 _mm512_setr_ps(float e0, float e1, float e2, float e3, float e4, float e5, float e6, float e7, float e8, float e9, float e10, float e11, float e12, float e13, float e14, float e15);
TROVEC_API __m512d _mm512_setr_pd(double e0, double e1, double e2, double e3, double e4, double e5, double e6, double e7);
/* The four values repeat in every 128-bit block, the last argument lowest: set4_epi32(4, 3, 2, 1)
   puts 1, 2, 3, 4 in lanes 0 to 3, again in 4 to 7, and so on. In the 64-bit and double forms the
   four values fill each 256-bit half instead. */
TROVEC_API __m512i _mm512_set4_epi32(int d, int c, int b, int a);
TROVEC_API __m512 _mm512_set4_ps(float d, float c, float b, float a);
TROVEC_API __m512i _mm512_set4_epi64(long long d, long long c, long long b, long long a);
TROVEC_API __m512d _mm512_set4_pd(double d, double c, double b, double a);
/* The setr4 forms give the same pattern with the lowest lane first. */
TROVEC_API __m512i _mm512_setr4_epi32(int a, int b, int c, int d);
TROVEC_API __m512 _mm512_setr4_ps(float a, float b, float c, float d);
TROVEC_API __m512i _mm512_setr4_epi64(long long a, long long b, long long c, long long d);
TROVEC_API __m512d _mm512_setr4_pd(double a, double b, double c, double d);
/* The 128-bit a is copied into all four 128-bit blocks; broadcast_i64x4 copies the 256-bit a into
   both halves. */
TROVEC_API __m512i _mm512_broadcast_i32x4(__m128i a);
TROVEC_API __m512i _mm512_broadcast_i64x4(__m256i a);
/* Lanes whose k bit is set take a; the rest keep src, or become zero in the maskz forms. */
TROVEC_API __m512i _mm512_mask_set1_epi8(__m512i src, __mmask64 k, char a);
TROVEC_API __m512i _mm512_maskz_set1_epi8(__mmask64 k, char a);
TROVEC_API __m512i _mm512_mask_set1_epi16(__m512i src, __mmask32 k, short a);
TROVEC_API __m512i _mm512_maskz_set1_epi16(__mmask32 k, short a);
TROVEC_API __m512i _mm512_mask_set1_epi32(__m512i src, __mmask16 k, int a);
TROVEC_API __m512i _mm512_maskz_set1_epi32(__mmask16 k, int a);
TROVEC_API __m512i _mm512_mask_set1_epi64(__m512i src, __mmask8 k, long long a);
TROVEC_API __m512i _mm512_maskz_set1_epi64(__mmask8 k, long long a);

/* Masked stores. */
TROVEC_API void _mm512_mask_store_epi32(void *p, __mmask16 k, __m512i a);
/* Writes only lanes whose k bit is set, each at its own offset from p, and leaves the memory of
   clear lanes unwritten. The store forms need p 64-byte aligned; the storeu forms below need no
   alignment. */
TROVEC_API void _mm512_mask_store_epi64(void *p, __mmask8 k, __m512i a);
TROVEC_API void _mm512_mask_store_pd(void *p, __mmask8 k, __m512d a);
TROVEC_API void _mm512_mask_store_ps(void *p, __mmask16 k, __m512 a);
/* With k 0b100 on bytes, only p[2] is written. */
TROVEC_API void _mm512_mask_storeu_epi8(void *p, __mmask64 k, __m512i a);
TROVEC_API void _mm512_mask_storeu_epi16(void *p, __mmask32 k, __m512i a);
TROVEC_API void _mm512_mask_storeu_epi32(void *p, __mmask16 k, __m512i a);
TROVEC_API void _mm512_mask_storeu_epi64(void *p, __mmask8 k, __m512i a);
TROVEC_API void _mm512_mask_storeu_pd(void *p, __mmask8 k, __m512d a);
TROVEC_API void _mm512_mask_storeu_ps(void *p, __mmask16 k, __m512 a);

/* 256-bit inserts, and masked inserts and extracts. */
TROVEC_API __m512 _mm512_insertf32x8(__m512 a, __m256 b, int imm);
/* imm bit 0 chooses which 256-bit half of a is replaced by b: 0 the low half, 1 the high half. */
TROVEC_API __m512d _mm512_insertf64x4(__m512d a, __m256d b, int imm);
TROVEC_API __m512i _mm512_inserti32x8(__m512i a, __m256i b, int imm);
TROVEC_API __m512i _mm512_inserti64x4(__m512i a, __m256i b, int imm);
/* Masked inserts first replace the block of a that imm chooses, 128 bits in the f32x4, i32x4,
   f64x2 and i64x2 forms (imm's low two bits picking block 0 to 3) and 256 bits in the others, then
   apply k per result lane, clear lanes keeping src or becoming zero. */
TROVEC_API __m512 _mm512_mask_insertf32x4(__m512 src, __mmask16 k, __m512 a, __m128 b, int imm);
TROVEC_API __m512 _mm512_maskz_insertf32x4(__mmask16 k, __m512 a, __m128 b, int imm);
TROVEC_API __m512 _mm512_mask_insertf32x8(__m512 src, __mmask16 k, __m512 a, __m256 b, int imm);
TROVEC_API __m512 _mm512_maskz_insertf32x8(__mmask16 k, __m512 a, __m256 b, int imm);
TROVEC_API __m512d _mm512_mask_insertf64x2(__m512d src, __mmask8 k, __m512d a, __m128d b, int imm);
TROVEC_API __m512d _mm512_maskz_insertf64x2(__mmask8 k, __m512d a, __m128d b, int imm);
TROVEC_API __m512d _mm512_mask_insertf64x4(__m512d src, __mmask8 k, __m512d a, __m256d b, int imm);
TROVEC_API __m512d _mm512_maskz_insertf64x4(__mmask8 k, __m512d a, __m256d b, int imm);
TROVEC_API __m512i _mm512_mask_inserti32x4(__m512i src, __mmask16 k, __m512i a, __m128i b, int imm);
TROVEC_API __m512i _mm512_maskz_inserti32x4(__mmask16 k, __m512i a, __m128i b, int imm);
TROVEC_API __m512i _mm512_mask_inserti64x2(__m512i src, __mmask8 k, __m512i a, __m128i b, int imm);
TROVEC_API __m512i _mm512_maskz_inserti64x2(__mmask8 k, __m512i a, __m128i b, int imm);
TROVEC_API __m512i _mm512_mask_inserti64x4(__m512i src, __mmask8 k, __m512i a, __m256i b, int imm);
TROVEC_API __m512i _mm512_maskz_inserti64x4(__mmask8 k, __m512i a, __m256i b, int imm);
TROVEC_API __m512i _mm512_mask_inserti32x8(__m512i src, __mmask16 k, __m512i a, __m256i b, int imm);
TROVEC_API __m512i _mm512_maskz_inserti32x8(__mmask16 k, __m512i a, __m256i b, int imm);
/* Masked extracts take the 128-bit block chosen by imm's low two bits, or the 256-bit half by imm
   bit 0, then apply k per lane of the smaller result; mask_extractf32x4_ps uses only k's low four
   bits. */
TROVEC_API __m128 _mm512_mask_extractf32x4_ps(__m128 src, __mmask8 k, __m512 a, int imm);
TROVEC_API __m128 _mm512_maskz_extractf32x4_ps(__mmask8 k, __m512 a, int imm);
TROVEC_API __m256 _mm512_mask_extractf32x8_ps(__m256 src, __mmask8 k, __m512 a, int imm);
TROVEC_API __m256 _mm512_maskz_extractf32x8_ps(__mmask8 k, __m512 a, int imm);
TROVEC_API __m128d _mm512_mask_extractf64x2_pd(__m128d src, __mmask8 k, __m512d a, int imm);
TROVEC_API __m128d _mm512_maskz_extractf64x2_pd(__mmask8 k, __m512d a, int imm);
TROVEC_API __m256d _mm512_mask_extractf64x4_pd(__m256d src, __mmask8 k, __m512d a, int imm);
TROVEC_API __m256d _mm512_maskz_extractf64x4_pd(__mmask8 k, __m512d a, int imm);
TROVEC_API __m128i _mm512_mask_extracti32x4_epi32(__m128i src, __mmask8 k, __m512i a, int imm);
TROVEC_API __m128i _mm512_maskz_extracti32x4_epi32(__mmask8 k, __m512i a, int imm);
TROVEC_API __m128i _mm512_mask_extracti64x2_epi64(__m128i src, __mmask8 k, __m512i a, int imm);
TROVEC_API __m128i _mm512_maskz_extracti64x2_epi64(__mmask8 k, __m512i a, int imm);
TROVEC_API __m256i _mm512_mask_extracti32x8_epi32(__m256i src, __mmask8 k, __m512i a, int imm);
TROVEC_API __m256i _mm512_maskz_extracti32x8_epi32(__mmask8 k, __m512i a, int imm);
TROVEC_API __m256i _mm512_mask_extracti64x4_epi64(__m256i src, __mmask8 k, __m512i a, int imm);
TROVEC_API __m256i _mm512_maskz_extracti64x4_epi64(__mmask8 k, __m512i a, int imm);

/* Register swizzles and the 128-bit block permute. */
TROVEC_API __m512i _mm512_swizzle_epi32(__m512i v, int code);
/* code is one of the _MM_SWIZ_REG values, each rearranging the elements within every group of four
   lanes with the same pattern for every group. */
TROVEC_API __m512 _mm512_swizzle_ps(__m512 v, int code);
TROVEC_API __m512i _mm512_swizzle_epi64(__m512i v, int code);
TROVEC_API __m512d _mm512_swizzle_pd(__m512d v, int code);
/* Masked swizzles keep src in lanes whose k bit is clear. */
TROVEC_API __m512i _mm512_mask_swizzle_epi32(__m512i src, __mmask16 k, __m512i v, int code);
TROVEC_API __m512 _mm512_mask_swizzle_ps(__m512 src, __mmask16 k, __m512 v, int code);
TROVEC_API __m512i _mm512_mask_swizzle_epi64(__m512i src, __mmask8 k, __m512i v, int code);
TROVEC_API __m512d _mm512_mask_swizzle_pd(__m512d src, __mmask8 k, __m512d v, int code);
/* imm holds four 2-bit selectors, one per result block: block j is a's block (imm >> 2j) & 3, so
   imm 0x1B reverses the four blocks and 0xE4 leaves them in place. */
TROVEC_API __m512i _mm512_permute4f128_epi32(__m512i a, int imm);
TROVEC_API __m512 _mm512_permute4f128_ps(__m512 a, int imm);
/* The masked forms then choose per 32-bit lane between that result and src. */
TROVEC_API __m512i _mm512_mask_permute4f128_epi32(__m512i src, __mmask16 k, __m512i a, int imm);
TROVEC_API __m512 _mm512_mask_permute4f128_ps(__m512 src, __mmask16 k, __m512 a, int imm);

/* Masked multiplication. */
TROVEC_API __m512d _mm512_mask_mul_pd(__m512d src, __mmask8 k, __m512d a, __m512d b);
/* Lane i is a times b where bit i of k is set, otherwise src or zero. */
TROVEC_API __m512d _mm512_maskz_mul_pd(__mmask8 k, __m512d a, __m512d b);
TROVEC_API __m512 _mm512_mask_mul_ps(__m512 src, __mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512 _mm512_maskz_mul_ps(__mmask16 k, __m512 a, __m512 b);
/* mullo keeps the low half of each full product: 16-bit 300 times 300 is 90000, whose low 16 bits
   give 24464. */
TROVEC_API __m512i _mm512_mask_mullo_epi16(__m512i src, __mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_mullo_epi16(__mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_mullo_epi32(__m512i src, __mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_mullo_epi32(__mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_mullo_epi64(__m512i src, __mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_mullo_epi64(__mmask8 k, __m512i a, __m512i b);
/* mullox gives the same low 64 bits as mullo_epi64, under a merge mask. */
TROVEC_API __m512i _mm512_mask_mullox_epi64(__m512i src, __mmask8 k, __m512i a, __m512i b);
/* Only the low 32 bits of each 64-bit lane are multiplied, signed in the epi32 form and unsigned
   in the epu32 form, keeping the whole 64-bit product. */
TROVEC_API __m512i _mm512_mask_mul_epi32(__m512i src, __mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_mul_epi32(__mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_mul_epu32(__m512i src, __mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_mul_epu32(__mmask8 k, __m512i a, __m512i b);
/* mulhi keeps the high 16 bits of the 32-bit product: signed -1 times 1 gives 0xFFFF, unsigned
   0xFFFF times 2 gives 1. */
TROVEC_API __m512i _mm512_mask_mulhi_epi16(__m512i src, __mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_mulhi_epi16(__mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_mulhi_epu16(__m512i src, __mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_mulhi_epu16(__mmask32 k, __m512i a, __m512i b);

/* Masked multiply-add and rounded high multiplication of 16-bit elements. */
TROVEC_API __m512i _mm512_mask_madd_epi16(__m512i src, __mmask16 k, __m512i a, __m512i b);
/* Signed 16-bit products are summed in adjacent pairs into 32-bit lanes, so k has one bit per
   32-bit lane: a holding 2 and 3 with b holding 4 and 5 gives 2*4 + 3*5 = 23. */
TROVEC_API __m512i _mm512_maskz_madd_epi16(__mmask16 k, __m512i a, __m512i b);
/* mulhrs shifts the 32-bit product right by 14, adds 1 and shifts right once more, a rounded
   fixed-point multiply: 0x4000 times 0x4000 gives 0x2000, a half times a half being a quarter in
   that format. */
TROVEC_API __m512i _mm512_mask_mulhrs_epi16(__m512i src, __mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_mulhrs_epi16(__mmask32 k, __m512i a, __m512i b);

/* Masked ternary logic. */
TROVEC_API __m512i _mm512_mask_ternarylogic_epi32(__m512i src, __mmask16 k, __m512i a, __m512i b, int imm);
/* Each result bit is the bit of imm indexed by the three input bits, first operand times 4 plus
   second times 2 plus third; imm 0x96 gives the three-way XOR, as its bits 1, 2, 4 and 7 are set.
   In the mask forms src is the first operand and also fills clear lanes; the maskz forms take a, b
   and c and zero clear lanes. */
TROVEC_API __m512i _mm512_maskz_ternarylogic_epi32(__mmask16 k, __m512i a, __m512i b, __m512i c, int imm);
TROVEC_API __m512i _mm512_mask_ternarylogic_epi64(__m512i src, __mmask8 k, __m512i a, __m512i b, int imm);
TROVEC_API __m512i _mm512_maskz_ternarylogic_epi64(__mmask8 k, __m512i a, __m512i b, __m512i c, int imm);

/* Masked horizontal reductions (inactive lanes take the identity). */
TROVEC_API int _mm512_mask_reduce_add_epi32(__mmask16 k, __m512i a);
/* For these integer reductions inactive lanes count as 0 for add, 1 for mul, all ones for AND, 0
   for OR, the smallest value for max and the largest for min, so k 0 returns that value. With k
   0x0003 the add form returns lane 0 plus lane 1. */
TROVEC_API int _mm512_mask_reduce_mul_epi32(__mmask16 k, __m512i a);
TROVEC_API int _mm512_mask_reduce_and_epi32(__mmask16 k, __m512i a);
TROVEC_API int _mm512_mask_reduce_or_epi32(__mmask16 k, __m512i a);
TROVEC_API int _mm512_mask_reduce_max_epi32(__mmask16 k, __m512i a);
TROVEC_API int _mm512_mask_reduce_min_epi32(__mmask16 k, __m512i a);
TROVEC_API long long _mm512_mask_reduce_add_epi64(__mmask8 k, __m512i a);
TROVEC_API long long _mm512_mask_reduce_mul_epi64(__mmask8 k, __m512i a);
TROVEC_API long long _mm512_mask_reduce_and_epi64(__mmask8 k, __m512i a);
TROVEC_API long long _mm512_mask_reduce_or_epi64(__mmask8 k, __m512i a);
TROVEC_API long long _mm512_mask_reduce_max_epi64(__mmask8 k, __m512i a);
TROVEC_API long long _mm512_mask_reduce_min_epi64(__mmask8 k, __m512i a);
/* The epu forms compare unsigned, so 0xFFFFFFFF is the largest 32-bit value there, not -1. */
TROVEC_API unsigned int _mm512_mask_reduce_max_epu32(__mmask16 k, __m512i a);
TROVEC_API unsigned long long _mm512_mask_reduce_max_epu64(__mmask8 k, __m512i a);
TROVEC_API unsigned int _mm512_mask_reduce_min_epu32(__mmask16 k, __m512i a);
TROVEC_API unsigned long long _mm512_mask_reduce_min_epu64(__mmask8 k, __m512i a);
TROVEC_API float _mm512_mask_reduce_add_ps(__mmask16 k, __m512 a);
TROVEC_API double _mm512_mask_reduce_add_pd(__mmask8 k, __m512d a);
TROVEC_API float _mm512_mask_reduce_mul_ps(__mmask16 k, __m512 a);
TROVEC_API double _mm512_mask_reduce_mul_pd(__mmask8 k, __m512d a);
TROVEC_API float _mm512_mask_reduce_max_ps(__mmask16 k, __m512 a);
TROVEC_API double _mm512_mask_reduce_max_pd(__mmask8 k, __m512d a);
TROVEC_API float _mm512_mask_reduce_min_ps(__mmask16 k, __m512 a);
TROVEC_API double _mm512_mask_reduce_min_pd(__mmask8 k, __m512d a);

/* Rounding to integral values: nearbyint and rint in the caller's
   direction, trunc toward zero, and the masked ceiling. */
TROVEC_API __m512 _mm512_nearbyint_ps(__m512 a);
/* Rounding follows the current direction, by default to nearest with ties to even: 2.5 gives 2.0
   and 3.5 gives 4.0. */
TROVEC_API __m512 _mm512_mask_nearbyint_ps(__m512 src, __mmask16 k, __m512 a);
TROVEC_API __m512d _mm512_nearbyint_pd(__m512d a);
TROVEC_API __m512d _mm512_mask_nearbyint_pd(__m512d src, __mmask8 k, __m512d a);
TROVEC_API __m512 _mm512_rint_ps(__m512 a);
TROVEC_API __m512 _mm512_mask_rint_ps(__m512 src, __mmask16 k, __m512 a);
TROVEC_API __m512d _mm512_rint_pd(__m512d a);
TROVEC_API __m512d _mm512_mask_rint_pd(__m512d src, __mmask8 k, __m512d a);
/* trunc drops the fraction: -2.7 becomes -2.0. */
TROVEC_API __m512 _mm512_trunc_ps(__m512 a);
TROVEC_API __m512 _mm512_mask_trunc_ps(__m512 src, __mmask16 k, __m512 a);
TROVEC_API __m512d _mm512_trunc_pd(__m512d a);
TROVEC_API __m512d _mm512_mask_trunc_pd(__m512d src, __mmask8 k, __m512d a);
/* Lanes whose k bit is set round up, 2.1 becoming 3.0 and -2.1 becoming -2.0; other lanes keep
   src. */
TROVEC_API __m512 _mm512_mask_ceil_ps(__m512 src, __mmask16 k, __m512 a);
TROVEC_API __m512d _mm512_mask_ceil_pd(__m512d src, __mmask8 k, __m512d a);

/* Masked square roots (under a rounding argument too), and the masked
   14-bit estimates. */
TROVEC_API __m512 _mm512_mask_sqrt_ps(__m512 src, __mmask16 k, __m512 a);
/* Lanes whose k bit is clear keep src, or become zero in maskz; negative inputs give NaN. */
TROVEC_API __m512 _mm512_maskz_sqrt_ps(__mmask16 k, __m512 a);
/* The round forms take this operation's direction from rounding. */
TROVEC_API __m512 _mm512_mask_sqrt_round_ps(__m512 src, __mmask16 k, __m512 a, int rounding);
TROVEC_API __m512 _mm512_maskz_sqrt_round_ps(__mmask16 k, __m512 a, int rounding);
TROVEC_API __m512d _mm512_mask_sqrt_pd(__m512d src, __mmask8 k, __m512d a);
TROVEC_API __m512d _mm512_maskz_sqrt_pd(__mmask8 k, __m512d a);
TROVEC_API __m512d _mm512_mask_sqrt_round_pd(__m512d src, __mmask8 k, __m512d a, int rounding);
TROVEC_API __m512d _mm512_maskz_sqrt_round_pd(__mmask8 k, __m512d a, int rounding);
/* The 14-bit forms are estimates with relative error below 2 to the minus 14, not correctly
   rounded results. */
TROVEC_API __m512 _mm512_rsqrt14_ps(__m512 a);
/* The masked estimates follow the usual merge and zero rules. */
TROVEC_API __m512 _mm512_mask_rcp14_ps(__m512 src, __mmask16 k, __m512 a);
TROVEC_API __m512 _mm512_maskz_rcp14_ps(__mmask16 k, __m512 a);
TROVEC_API __m512 _mm512_mask_rsqrt14_ps(__m512 src, __mmask16 k, __m512 a);
TROVEC_API __m512 _mm512_maskz_rsqrt14_ps(__mmask16 k, __m512 a);

/* Byte and word compressing stores. */
TROVEC_API void _mm512_mask_compressstoreu_epi8(void *base_addr, __mmask64 k, __m512i a);
/* The elements whose k bit is set are written in lane order to consecutive positions from
   base_addr, popcount(k) elements in all: with k 0b1001 on words, word 0 goes to offset 0 and word
   3 to offset 2 bytes. */
TROVEC_API void _mm512_mask_compressstoreu_epi16(void *base_addr, __mmask32 k, __m512i a);

/* Masked and lower-half gathers and scatters. */
TROVEC_API __m512i _mm512_mask_i32gather_epi32(__m512i src, __mmask16 k, __m512i vindex, void const *base_addr, int scale);
/* For each lane whose k bit is set, reads the element at base_addr plus vindex[i] times scale
   bytes, scale being 1, 2, 4 or 8, so vindex 3 with scale 4 reads 12 bytes in; indices are signed,
   so a negative one reads before base_addr. Lanes whose bit is clear keep src and their address is
   not read. */
TROVEC_API __m512 _mm512_mask_i32gather_ps(__m512 src, __mmask16 k, __m512i vindex, void const *base_addr, int scale);
/* With 64-bit elements and 32-bit indices only eight indices are needed, hence the 256-bit vindex. */
TROVEC_API __m512i _mm512_mask_i32gather_epi64(__m512i src, __mmask8 k, __m256i vindex, void const *base_addr, int scale);
TROVEC_API __m512d _mm512_mask_i32gather_pd(__m512d src, __mmask8 k, __m256i vindex, void const *base_addr, int scale);
TROVEC_API __m512d _mm512_mask_i64gather_pd(__m512d src, __mmask8 k, __m512i vindex, void const *base_addr, int scale);
/* With 64-bit indices and 32-bit elements the eight results fit a 256-bit return. */
TROVEC_API __m256 _mm512_mask_i64gather_ps(__m256 src, __mmask8 k, __m512i vindex, void const *base_addr, int scale);
TROVEC_API __m256i _mm512_mask_i64gather_epi32(__m256i src, __mmask8 k, __m512i vindex, void const *base_addr, int scale);
TROVEC_API __m512i _mm512_mask_i64gather_epi64(__m512i src, __mmask8 k, __m512i vindex, void const *base_addr, int scale);
/* The lo forms use only the low eight 32-bit indices of the 512-bit vindex. */
TROVEC_API __m512i _mm512_mask_i32logather_epi64(__m512i src, __mmask8 k, __m512i vindex, void const *base_addr, int scale);
TROVEC_API __m512d _mm512_mask_i32logather_pd(__m512d src, __mmask8 k, __m512i vindex, void const *base_addr, int scale);
/* The epi32lo and pslo gathers read eight 32-bit elements by 64-bit indices into the low half of
   the 512-bit result. */
TROVEC_API __m512i _mm512_i64gather_epi32lo(__m512i vindex, void const *base_addr, int scale);
TROVEC_API __m512i _mm512_mask_i64gather_epi32lo(__m512i src, __mmask8 k, __m512i vindex, void const *base_addr, int scale);
TROVEC_API __m512 _mm512_i64gather_pslo(__m512i vindex, void const *base_addr, int scale);
TROVEC_API __m512 _mm512_mask_i64gather_pslo(__m512 src, __mmask8 k, __m512i vindex, void const *base_addr, int scale);
/* For each lane whose k bit is set, writes that lane of a to base_addr plus vindex[i] times scale
   bytes, scale being 1, 2, 4 or 8; lanes whose bit is clear write nothing. */
TROVEC_API void _mm512_mask_i32scatter_epi32(void *base_addr, __mmask16 k, __m512i vindex, __m512i a, int scale);
TROVEC_API void _mm512_mask_i32scatter_epi64(void *base_addr, __mmask8 k, __m256i vindex, __m512i a, int scale);
TROVEC_API void _mm512_mask_i32scatter_pd(void *base_addr, __mmask8 k, __m256i vindex, __m512d a, int scale);
TROVEC_API void _mm512_mask_i32scatter_ps(void *base_addr, __mmask16 k, __m512i vindex, __m512 a, int scale);
TROVEC_API void _mm512_mask_i64scatter_epi32(void *base_addr, __mmask8 k, __m512i vindex, __m256i a, int scale);
TROVEC_API void _mm512_mask_i64scatter_ps(void *base_addr, __mmask8 k, __m512i vindex, __m256 a, int scale);
TROVEC_API void _mm512_mask_i64scatter_pd(void *base_addr, __mmask8 k, __m512i vindex, __m512d a, int scale);
/* The unmasked scatters write every lane. */
TROVEC_API void _mm512_i64scatter_epi64(void *base_addr, __m512i vindex, __m512i a, int scale);
TROVEC_API void _mm512_mask_i64scatter_epi64(void *base_addr, __mmask8 k, __m512i vindex, __m512i a, int scale);
/* The loscatter forms use the low eight 32-bit indices of vindex; the epi32lo and pslo scatters
   write the low eight 32-bit elements of a. */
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
/* conv names the element format in memory, which is widened to the lane type, so the bytes read
   per element follow conv rather than the lane width; scale multiplies each index as in the plain
   gathers, and hint is a cache hint. */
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
/* Each active lane is narrowed to the format conv names before it is written. */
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
/* Reads from mt: bc 0 fills each lane from its own element, 1 repeats a single element in every
   lane, 2 repeats four elements across the vector; conv widens each from its memory format. */
TROVEC_API __m512i _mm512_extload_epi32(void const *mt, _MM_UPCONV_EPI32_ENUM conv, int bc, int hint);
/* The masked loads keep src in lanes whose k bit is clear. */
TROVEC_API __m512i _mm512_mask_extload_epi32(__m512i src, __mmask16 k, void const *mt, _MM_UPCONV_EPI32_ENUM conv, int bc, int hint);
TROVEC_API __m512 _mm512_extload_ps(void const *mt, _MM_UPCONV_PS_ENUM conv, int bc, int hint);
TROVEC_API __m512 _mm512_mask_extload_ps(__m512 src, __mmask16 k, void const *mt, _MM_UPCONV_PS_ENUM conv, int bc, int hint);
TROVEC_API __m512i _mm512_extload_epi64(void const *mt, _MM_UPCONV_EPI64_ENUM conv, int bc, int hint);
TROVEC_API __m512i _mm512_mask_extload_epi64(__m512i src, __mmask8 k, void const *mt, _MM_UPCONV_EPI64_ENUM conv, int bc, int hint);
TROVEC_API __m512d _mm512_extload_pd(void const *mt, _MM_UPCONV_PD_ENUM conv, int bc, int hint);
TROVEC_API __m512d _mm512_mask_extload_pd(__m512d src, __mmask8 k, void const *mt, _MM_UPCONV_PD_ENUM conv, int bc, int hint);

/* Gather and scatter prefetches (hint _MM_HINT_T0 or _MM_HINT_T1). */
TROVEC_API void _mm512_prefetch_i32gather_ps(__m512i vindex, void const *base_addr, int scale, int hint);
/* Prefetches only the addresses a gather with the same vindex and scale would read; no value is
   returned, and the masked forms skip lanes whose k bit is clear. */
TROVEC_API void _mm512_mask_prefetch_i32gather_ps(__m512i vindex, __mmask16 k, void const *base_addr, int scale, int hint);
TROVEC_API void _mm512_prefetch_i32gather_pd(__m256i vindex, void const *base_addr, int scale, int hint);
TROVEC_API void _mm512_mask_prefetch_i32gather_pd(__m256i vindex, __mmask8 k, void const *base_addr, int scale, int hint);
TROVEC_API void _mm512_prefetch_i64gather_ps(__m512i vindex, void const *base_addr, int scale, int hint);
TROVEC_API void _mm512_mask_prefetch_i64gather_ps(__m512i vindex, __mmask8 k, void const *base_addr, int scale, int hint);
TROVEC_API void _mm512_prefetch_i64gather_pd(__m512i vindex, void const *base_addr, int scale, int hint);
TROVEC_API void _mm512_mask_prefetch_i64gather_pd(__m512i vindex, __mmask8 k, void const *base_addr, int scale, int hint);
/* The scatter prefetches take the addresses a scatter with the same vindex and scale would write. */
TROVEC_API void _mm512_prefetch_i32scatter_ps(void *base_addr, __m512i vindex, int scale, int hint);
TROVEC_API void _mm512_mask_prefetch_i32scatter_ps(void *base_addr, __mmask16 k, __m512i vindex, int scale, int hint);
TROVEC_API void _mm512_prefetch_i32scatter_pd(void *base_addr, __m256i vindex, int scale, int hint);
TROVEC_API void _mm512_mask_prefetch_i32scatter_pd(void *base_addr, __mmask8 k, __m256i vindex, int scale, int hint);
TROVEC_API void _mm512_prefetch_i64scatter_ps(void *base_addr, __m512i vindex, int scale, int hint);
TROVEC_API void _mm512_mask_prefetch_i64scatter_ps(void *base_addr, __mmask8 k, __m512i vindex, int scale, int hint);
TROVEC_API void _mm512_prefetch_i64scatter_pd(void *base_addr, __m512i vindex, int scale, int hint);
TROVEC_API void _mm512_mask_prefetch_i64scatter_pd(void *base_addr, __mmask8 k, __m512i vindex, int scale, int hint);
/* The ext forms size each element by conv. */
TROVEC_API void _mm512_prefetch_i32extgather_ps(__m512i vindex, void const *base_addr, _MM_UPCONV_PS_ENUM conv, int scale, int hint);
TROVEC_API void _mm512_mask_prefetch_i32extgather_ps(__m512i vindex, __mmask16 k, void const *base_addr, _MM_UPCONV_PS_ENUM conv, int scale, int hint);
TROVEC_API void _mm512_prefetch_i32extscatter_ps(void *base_addr, __m512i vindex, _MM_UPCONV_PS_ENUM conv, int scale, int hint);
TROVEC_API void _mm512_mask_prefetch_i32extscatter_ps(void *base_addr, __mmask16 k, __m512i vindex, _MM_UPCONV_PS_ENUM conv, int scale, int hint);

/* Masked roundscale, reduce, getexp and getmant of floats and doubles. */
TROVEC_API __m512d _mm512_mask_roundscale_pd(__m512d src, __mmask8 k, __m512d a, int imm);
/* roundscale rounds each lane to a multiple of 2 to the minus M, M being imm's high four bits, in
   the direction its low bits give: M 1 with round to nearest turns 2.3 into 2.5. The round forms
   take sae to suppress exceptions. */
TROVEC_API __m512d _mm512_mask_roundscale_round_pd(__m512d src, __mmask8 k, __m512d a, int imm, int sae);
TROVEC_API __m512d _mm512_maskz_roundscale_pd(__mmask8 k, __m512d a, int imm);
TROVEC_API __m512d _mm512_maskz_roundscale_round_pd(__mmask8 k, __m512d a, int imm, int sae);
TROVEC_API __m512 _mm512_mask_roundscale_ps(__m512 src, __mmask16 k, __m512 a, int imm);
TROVEC_API __m512 _mm512_mask_roundscale_round_ps(__m512 src, __mmask16 k, __m512 a, int imm, int sae);
TROVEC_API __m512 _mm512_maskz_roundscale_ps(__mmask16 k, __m512 a, int imm);
TROVEC_API __m512 _mm512_maskz_roundscale_round_ps(__mmask16 k, __m512 a, int imm, int sae);
/* reduce returns what roundscale would discard, a minus its rounded value: M 0 with truncation
   gives 0.75 for 2.75. */
TROVEC_API __m512d _mm512_mask_reduce_pd(__m512d src, __mmask8 k, __m512d a, int imm);
TROVEC_API __m512d _mm512_mask_reduce_round_pd(__m512d src, __mmask8 k, __m512d a, int imm, int sae);
TROVEC_API __m512d _mm512_maskz_reduce_pd(__mmask8 k, __m512d a, int imm);
TROVEC_API __m512d _mm512_maskz_reduce_round_pd(__mmask8 k, __m512d a, int imm, int sae);
TROVEC_API __m512 _mm512_mask_reduce_ps(__m512 src, __mmask16 k, __m512 a, int imm);
TROVEC_API __m512 _mm512_mask_reduce_round_ps(__m512 src, __mmask16 k, __m512 a, int imm, int sae);
TROVEC_API __m512 _mm512_maskz_reduce_ps(__mmask16 k, __m512 a, int imm);
TROVEC_API __m512 _mm512_maskz_reduce_round_ps(__mmask16 k, __m512 a, int imm, int sae);
/* getexp returns floor(log2 |a|) as a floating value: 10.0 gives 3.0 and 0.3 gives -2.0. */
TROVEC_API __m512d _mm512_mask_getexp_pd(__m512d src, __mmask8 k, __m512d a);
TROVEC_API __m512d _mm512_mask_getexp_round_pd(__m512d src, __mmask8 k, __m512d a, int sae);
TROVEC_API __m512d _mm512_maskz_getexp_pd(__mmask8 k, __m512d a);
TROVEC_API __m512d _mm512_maskz_getexp_round_pd(__mmask8 k, __m512d a, int sae);
TROVEC_API __m512 _mm512_mask_getexp_ps(__m512 src, __mmask16 k, __m512 a);
TROVEC_API __m512 _mm512_mask_getexp_round_ps(__m512 src, __mmask16 k, __m512 a, int sae);
TROVEC_API __m512 _mm512_maskz_getexp_ps(__mmask16 k, __m512 a);
TROVEC_API __m512 _mm512_maskz_getexp_round_ps(__mmask16 k, __m512 a, int sae);
/* getmant returns the mantissa scaled into the interval interv names, with sc setting the sign: in
   the 1-to-2 interval 10.0 gives 1.25, since 10 is 1.25 times 2 to the 3. */
TROVEC_API __m512d _mm512_mask_getmant_pd(__m512d src, __mmask8 k, __m512d a, int interv, int sc);
TROVEC_API __m512d _mm512_mask_getmant_round_pd(__m512d src, __mmask8 k, __m512d a, int interv, int sc, int sae);
TROVEC_API __m512d _mm512_maskz_getmant_pd(__mmask8 k, __m512d a, int interv, int sc);
TROVEC_API __m512d _mm512_maskz_getmant_round_pd(__mmask8 k, __m512d a, int interv, int sc, int sae);
TROVEC_API __m512 _mm512_mask_getmant_ps(__m512 src, __mmask16 k, __m512 a, int interv, int sc);
TROVEC_API __m512 _mm512_mask_getmant_round_ps(__m512 src, __mmask16 k, __m512 a, int interv, int sc, int sae);
TROVEC_API __m512 _mm512_maskz_getmant_ps(__mmask16 k, __m512 a, int interv, int sc);
TROVEC_API __m512 _mm512_maskz_getmant_round_ps(__mmask16 k, __m512 a, int interv, int sc, int sae);

/* Masked range of floats and doubles. */
TROVEC_API __m512 _mm512_mask_range_ps(__m512 src, __mmask16 k, __m512 a, __m512 b, int imm);
/* imm chooses the operation as in the unmasked range; lanes whose k bit is clear keep src or
   become zero. */
TROVEC_API __m512 _mm512_maskz_range_ps(__mmask16 k, __m512 a, __m512 b, int imm);
TROVEC_API __m512 _mm512_mask_range_round_ps(__m512 src, __mmask16 k, __m512 a, __m512 b, int imm, int sae);
TROVEC_API __m512 _mm512_maskz_range_round_ps(__mmask16 k, __m512 a, __m512 b, int imm, int sae);
TROVEC_API __m512d _mm512_mask_range_pd(__m512d src, __mmask8 k, __m512d a, __m512d b, int imm);
TROVEC_API __m512d _mm512_maskz_range_pd(__mmask8 k, __m512d a, __m512d b, int imm);
TROVEC_API __m512d _mm512_mask_range_round_pd(__m512d src, __mmask8 k, __m512d a, __m512d b, int imm, int sae);
TROVEC_API __m512d _mm512_maskz_range_round_pd(__mmask8 k, __m512d a, __m512d b, int imm, int sae);

/* Masked scalef of floats and doubles. */
TROVEC_API __m512d _mm512_mask_scalef_pd(__m512d src, __mmask8 k, __m512d a, __m512d b);
/* a times 2 to floor(b): a 3.0 with b 2.7 gives 12.0, and with b -1 gives 1.5. Lanes whose k bit
   is clear keep src or become zero. */
TROVEC_API __m512d _mm512_maskz_scalef_pd(__mmask8 k, __m512d a, __m512d b);
TROVEC_API __m512d _mm512_mask_scalef_round_pd(__m512d src, __mmask8 k, __m512d a, __m512d b, int rounding);
TROVEC_API __m512d _mm512_maskz_scalef_round_pd(__mmask8 k, __m512d a, __m512d b, int rounding);
TROVEC_API __m512 _mm512_mask_scalef_ps(__m512 src, __mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512 _mm512_maskz_scalef_ps(__mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512 _mm512_mask_scalef_round_ps(__m512 src, __mmask16 k, __m512 a, __m512 b, int rounding);
TROVEC_API __m512 _mm512_maskz_scalef_round_ps(__mmask16 k, __m512 a, __m512 b, int rounding);

/* Float-to-integer conversions under a rounding argument, and the masked
 * truncating forms. */
TROVEC_API __m512i _mm512_cvt_roundps_epi32(__m512 a, int rounding);
/* rounding fixes the direction: 2.5 gives 2 to nearest even, 3 upward and 2 toward zero. */
TROVEC_API __m512i _mm512_cvt_roundpd_epi64(__m512d a, int rounding);
/* The 256-bit float argument supplies eight values for the eight 64-bit results. */
TROVEC_API __m512i _mm512_cvt_roundps_epi64(__m256 a, int rounding);
/* cvtt truncates toward zero whatever direction is set, so -2.7 becomes -2; sae only suppresses
   exceptions. */
TROVEC_API __m512i _mm512_mask_cvtt_roundps_epi32(__m512i src, __mmask16 k, __m512 a, int sae);
TROVEC_API __m512i _mm512_maskz_cvtt_roundps_epi32(__mmask16 k, __m512 a, int sae);
/* The epu forms produce unsigned integers. */
TROVEC_API __m512i _mm512_mask_cvtt_roundps_epu32(__m512i src, __mmask16 k, __m512 a, int sae);
TROVEC_API __m512i _mm512_maskz_cvtt_roundps_epu32(__mmask16 k, __m512 a, int sae);
TROVEC_API __m512i _mm512_mask_cvtt_roundps_epi64(__m512i src, __mmask8 k, __m256 a, int sae);
TROVEC_API __m512i _mm512_maskz_cvtt_roundps_epi64(__mmask8 k, __m256 a, int sae);
TROVEC_API __m512i _mm512_mask_cvtt_roundps_epu64(__m512i src, __mmask8 k, __m256 a, int sae);
TROVEC_API __m512i _mm512_maskz_cvtt_roundps_epu64(__mmask8 k, __m256 a, int sae);
/* Eight doubles narrow to eight 32-bit integers, so the result is 256 bits. */
TROVEC_API __m256i _mm512_mask_cvtt_roundpd_epi32(__m256i src, __mmask8 k, __m512d a, int sae);
TROVEC_API __m256i _mm512_maskz_cvtt_roundpd_epi32(__mmask8 k, __m512d a, int sae);
TROVEC_API __m256i _mm512_mask_cvtt_roundpd_epu32(__m256i src, __mmask8 k, __m512d a, int sae);
TROVEC_API __m256i _mm512_maskz_cvtt_roundpd_epu32(__mmask8 k, __m512d a, int sae);
TROVEC_API __m512i _mm512_mask_cvtt_roundpd_epi64(__m512i src, __mmask8 k, __m512d a, int sae);
TROVEC_API __m512i _mm512_maskz_cvtt_roundpd_epi64(__mmask8 k, __m512d a, int sae);
TROVEC_API __m512i _mm512_mask_cvtt_roundpd_epu64(__m512i src, __mmask8 k, __m512d a, int sae);
TROVEC_API __m512i _mm512_maskz_cvtt_roundpd_epu64(__mmask8 k, __m512d a, int sae);

/* Masked float-to-integer conversions in the current direction and
 * truncating. */
TROVEC_API __m512i _mm512_mask_cvtps_epi32(__m512i src, __mmask16 k, __m512 a);
/* cvt rounds in the current direction while cvtt truncates: 2.7 gives 3 and 2 respectively, under
   merge (src) or zero masking. */
TROVEC_API __m512i _mm512_maskz_cvtps_epi32(__mmask16 k, __m512 a);
TROVEC_API __m512i _mm512_mask_cvttps_epi32(__m512i src, __mmask16 k, __m512 a);
TROVEC_API __m512i _mm512_maskz_cvttps_epi32(__mmask16 k, __m512 a);
TROVEC_API __m512i _mm512_mask_cvtps_epu32(__m512i src, __mmask16 k, __m512 a);
TROVEC_API __m512i _mm512_maskz_cvtps_epu32(__mmask16 k, __m512 a);
TROVEC_API __m512i _mm512_mask_cvttps_epu32(__m512i src, __mmask16 k, __m512 a);
TROVEC_API __m512i _mm512_maskz_cvttps_epu32(__mmask16 k, __m512 a);
/* The 64-bit targets take eight floats from a 256-bit argument. */
TROVEC_API __m512i _mm512_mask_cvtps_epi64(__m512i src, __mmask8 k, __m256 a);
TROVEC_API __m512i _mm512_maskz_cvtps_epi64(__mmask8 k, __m256 a);
TROVEC_API __m512i _mm512_mask_cvttps_epi64(__m512i src, __mmask8 k, __m256 a);
TROVEC_API __m512i _mm512_maskz_cvttps_epi64(__mmask8 k, __m256 a);
TROVEC_API __m512i _mm512_mask_cvtps_epu64(__m512i src, __mmask8 k, __m256 a);
TROVEC_API __m512i _mm512_maskz_cvtps_epu64(__mmask8 k, __m256 a);
TROVEC_API __m512i _mm512_mask_cvttps_epu64(__m512i src, __mmask8 k, __m256 a);
TROVEC_API __m512i _mm512_maskz_cvttps_epu64(__mmask8 k, __m256 a);
/* Double sources give eight 32-bit results in 256 bits, or eight 64-bit results in 512 bits. */
TROVEC_API __m256i _mm512_mask_cvtpd_epi32(__m256i src, __mmask8 k, __m512d a);
TROVEC_API __m256i _mm512_maskz_cvtpd_epi32(__mmask8 k, __m512d a);
TROVEC_API __m256i _mm512_mask_cvttpd_epi32(__m256i src, __mmask8 k, __m512d a);
TROVEC_API __m256i _mm512_maskz_cvttpd_epi32(__mmask8 k, __m512d a);
TROVEC_API __m256i _mm512_mask_cvtpd_epu32(__m256i src, __mmask8 k, __m512d a);
TROVEC_API __m256i _mm512_maskz_cvtpd_epu32(__mmask8 k, __m512d a);
TROVEC_API __m256i _mm512_mask_cvttpd_epu32(__m256i src, __mmask8 k, __m512d a);
TROVEC_API __m256i _mm512_maskz_cvttpd_epu32(__mmask8 k, __m512d a);
TROVEC_API __m512i _mm512_mask_cvtpd_epi64(__m512i src, __mmask8 k, __m512d a);
TROVEC_API __m512i _mm512_maskz_cvtpd_epi64(__mmask8 k, __m512d a);
TROVEC_API __m512i _mm512_mask_cvttpd_epi64(__m512i src, __mmask8 k, __m512d a);
TROVEC_API __m512i _mm512_maskz_cvttpd_epi64(__mmask8 k, __m512d a);
TROVEC_API __m512i _mm512_mask_cvtpd_epu64(__m512i src, __mmask8 k, __m512d a);
TROVEC_API __m512i _mm512_maskz_cvtpd_epu64(__mmask8 k, __m512d a);
TROVEC_API __m512i _mm512_mask_cvttpd_epu64(__m512i src, __mmask8 k, __m512d a);
TROVEC_API __m512i _mm512_maskz_cvttpd_epu64(__mmask8 k, __m512d a);

/* Integer-to-float conversions: under a rounding argument, and the masked
 * forms. */
TROVEC_API __m512 _mm512_cvt_roundepi32_ps(__m512i a, int rounding);
/* epu32 sources are read as unsigned: 0xFFFFFFFF becomes about 4.29e9, not -1. */
TROVEC_API __m512 _mm512_mask_cvtepu32_ps(__m512 src, __mmask16 k, __m512i a);
TROVEC_API __m512 _mm512_maskz_cvtepu32_ps(__mmask16 k, __m512i a);
/* The round forms take the direction from rounding; large values can round, 16777217 becoming
   16777216 to nearest. */
TROVEC_API __m512 _mm512_mask_cvt_roundepi32_ps(__m512 src, __mmask16 k, __m512i a, int rounding);
TROVEC_API __m512 _mm512_maskz_cvt_roundepi32_ps(__mmask16 k, __m512i a, int rounding);
TROVEC_API __m512 _mm512_mask_cvt_roundepu32_ps(__m512 src, __mmask16 k, __m512i a, int rounding);
TROVEC_API __m512 _mm512_maskz_cvt_roundepu32_ps(__mmask16 k, __m512i a, int rounding);
/* Eight unsigned 32-bit integers from a 256-bit argument widen exactly to doubles. */
TROVEC_API __m512d _mm512_mask_cvtepu32_pd(__m512d src, __mmask8 k, __m256i a);
TROVEC_API __m512d _mm512_maskz_cvtepu32_pd(__mmask8 k, __m256i a);
/* The lo form uses the low eight 32-bit lanes of a 512-bit argument. */
TROVEC_API __m512d _mm512_mask_cvtepu32lo_pd(__m512d src, __mmask8 k, __m512i a);
/* 64-bit integers above 2 to the 53 can lose low bits in the conversion to double. */
TROVEC_API __m512d _mm512_mask_cvtepu64_pd(__m512d src, __mmask8 k, __m512i a);
TROVEC_API __m512d _mm512_maskz_cvtepu64_pd(__mmask8 k, __m512i a);
TROVEC_API __m512d _mm512_maskz_cvt_roundepi64_pd(__mmask8 k, __m512i a, int rounding);
TROVEC_API __m512d _mm512_mask_cvt_roundepu64_pd(__m512d src, __mmask8 k, __m512i a, int rounding);
TROVEC_API __m512d _mm512_maskz_cvt_roundepu64_pd(__mmask8 k, __m512i a, int rounding);
/* 64-bit integers to floats halve the width, so the eight results fill 256 bits. */
TROVEC_API __m256 _mm512_mask_cvtepu64_ps(__m256 src, __mmask8 k, __m512i a);
TROVEC_API __m256 _mm512_maskz_cvtepu64_ps(__mmask8 k, __m512i a);
TROVEC_API __m256 _mm512_mask_cvt_roundepi64_ps(__m256 src, __mmask8 k, __m512i a, int rounding);
TROVEC_API __m256 _mm512_maskz_cvt_roundepi64_ps(__mmask8 k, __m512i a, int rounding);
TROVEC_API __m256 _mm512_mask_cvt_roundepu64_ps(__m256 src, __mmask8 k, __m512i a, int rounding);
TROVEC_API __m256 _mm512_maskz_cvt_roundepu64_ps(__mmask8 k, __m512i a, int rounding);

/* Conversions between floating-point widths. */
TROVEC_API __m512d _mm512_mask_cvtps_pd(__m512d src, __mmask8 k, __m256 a);
/* Eight floats from a 256-bit argument widen exactly to doubles. */
TROVEC_API __m512d _mm512_maskz_cvtps_pd(__mmask8 k, __m256 a);
/* The pslo form takes the low eight floats of a 512-bit argument. */
TROVEC_API __m512d _mm512_mask_cvtpslo_pd(__m512d src, __mmask8 k, __m512 a);
/* Widening is exact; sae only suppresses exceptions. */
TROVEC_API __m512d _mm512_cvt_roundps_pd(__m256 a, int sae);
/* Narrowing doubles to floats rounds, and the eight results fill 256 bits. */
TROVEC_API __m256 _mm512_mask_cvtpd_ps(__m256 src, __mmask8 k, __m512d a);
TROVEC_API __m256 _mm512_maskz_cvtpd_ps(__mmask8 k, __m512d a);
/* The pslo form puts its eight floats in the low half of the 512-bit result, under k. */
TROVEC_API __m512 _mm512_mask_cvtpd_pslo(__m512 src, __mmask8 k, __m512d a);
TROVEC_API __m256 _mm512_cvt_roundpd_ps(__m512d a, int rounding);
/* Sixteen half-precision values in 256 bits widen exactly to floats. */
TROVEC_API __m512 _mm512_mask_cvtph_ps(__m512 src, __mmask16 k, __m256i a);
TROVEC_API __m512 _mm512_maskz_cvtph_ps(__mmask16 k, __m256i a);
TROVEC_API __m512 _mm512_cvt_roundph_ps(__m256i a, int sae);
/* Floats narrow to halves in the direction rounding names, sixteen results in 256 bits; clear k
   bits keep src's element or give zero. */
TROVEC_API __m256i _mm512_mask_cvtps_ph(__m256i src, __mmask16 k, __m512 a, int rounding);
TROVEC_API __m256i _mm512_maskz_cvtps_ph(__mmask16 k, __m512 a, int rounding);
TROVEC_API __m256i _mm512_mask_cvt_roundps_ph(__m256i src, __mmask16 k, __m512 a, int rounding);

/* Masked sign and zero extension. */
TROVEC_API __m512i _mm512_mask_cvtepi8_epi16(__m512i src, __mmask32 k, __m256i a);
/* Each element of a's low part is sign-extended, so byte 0xFF becomes -1 and 0x7F stays 127; lane
   i takes element i only where bit i of k is set. */
TROVEC_API __m512i _mm512_mask_cvtepi8_epi32(__m512i src, __mmask16 k, __m128i a);
TROVEC_API __m512i _mm512_mask_cvtepi8_epi64(__m512i src, __mmask8 k, __m128i a);
TROVEC_API __m512i _mm512_mask_cvtepi16_epi32(__m512i src, __mmask16 k, __m256i a);
TROVEC_API __m512i _mm512_maskz_cvtepi16_epi32(__mmask16 k, __m256i a);
TROVEC_API __m512i _mm512_mask_cvtepi16_epi64(__m512i src, __mmask8 k, __m128i a);
TROVEC_API __m512i _mm512_maskz_cvtepi16_epi64(__mmask8 k, __m128i a);
TROVEC_API __m512i _mm512_maskz_cvtepi32_epi64(__mmask8 k, __m256i a);
/* Zero extension widens as unsigned, so byte 0xFF becomes 255. */
TROVEC_API __m512i _mm512_mask_cvtepu8_epi16(__m512i src, __mmask32 k, __m256i a);
TROVEC_API __m512i _mm512_maskz_cvtepu8_epi16(__mmask32 k, __m256i a);
TROVEC_API __m512i _mm512_mask_cvtepu8_epi32(__m512i src, __mmask16 k, __m128i a);
TROVEC_API __m512i _mm512_maskz_cvtepu8_epi32(__mmask16 k, __m128i a);
TROVEC_API __m512i _mm512_mask_cvtepu8_epi64(__m512i src, __mmask8 k, __m128i a);
TROVEC_API __m512i _mm512_maskz_cvtepu8_epi64(__mmask8 k, __m128i a);
TROVEC_API __m512i _mm512_mask_cvtepu16_epi32(__m512i src, __mmask16 k, __m256i a);
TROVEC_API __m512i _mm512_maskz_cvtepu16_epi32(__mmask16 k, __m256i a);
TROVEC_API __m512i _mm512_mask_cvtepu16_epi64(__m512i src, __mmask8 k, __m128i a);
TROVEC_API __m512i _mm512_maskz_cvtepu16_epi64(__mmask8 k, __m128i a);
TROVEC_API __m512i _mm512_mask_cvtepu32_epi64(__m512i src, __mmask8 k, __m256i a);
TROVEC_API __m512i _mm512_maskz_cvtepu32_epi64(__mmask8 k, __m256i a);

/* Narrowing conversions, masked narrowing stores and masked packs. */
TROVEC_API __m256i _mm512_mask_cvtepi16_epi8(__m256i src, __mmask32 k, __m512i a);
/* Plain narrowing keeps the low bits: 16-bit 0x0180 becomes byte 0x80. */
TROVEC_API __m256i _mm512_maskz_cvtepi16_epi8(__mmask32 k, __m512i a);
/* Signed saturation clamps to the smaller range: 384 becomes 127 and -300 becomes -128. */
TROVEC_API __m256i _mm512_mask_cvtsepi16_epi8(__m256i src, __mmask32 k, __m512i a);
TROVEC_API __m256i _mm512_maskz_cvtsepi16_epi8(__mmask32 k, __m512i a);
/* Unsigned saturation reads the source as unsigned and clamps at the top: 384 becomes 255. */
TROVEC_API __m256i _mm512_mask_cvtusepi16_epi8(__m256i src, __mmask32 k, __m512i a);
TROVEC_API __m256i _mm512_maskz_cvtusepi16_epi8(__mmask32 k, __m512i a);
TROVEC_API __m256i _mm512_mask_cvtepi32_epi16(__m256i src, __mmask16 k, __m512i a);
TROVEC_API __m256i _mm512_maskz_cvtepi32_epi16(__mmask16 k, __m512i a);
TROVEC_API __m256i _mm512_mask_cvtsepi32_epi16(__m256i src, __mmask16 k, __m512i a);
TROVEC_API __m256i _mm512_maskz_cvtsepi32_epi16(__mmask16 k, __m512i a);
TROVEC_API __m256i _mm512_mask_cvtusepi32_epi16(__m256i src, __mmask16 k, __m512i a);
TROVEC_API __m256i _mm512_maskz_cvtusepi32_epi16(__mmask16 k, __m512i a);
TROVEC_API __m128i _mm512_mask_cvtsepi32_epi8(__m128i src, __mmask16 k, __m512i a);
TROVEC_API __m128i _mm512_maskz_cvtsepi32_epi8(__mmask16 k, __m512i a);
TROVEC_API __m128i _mm512_mask_cvtusepi32_epi8(__m128i src, __mmask16 k, __m512i a);
TROVEC_API __m128i _mm512_maskz_cvtusepi32_epi8(__mmask16 k, __m512i a);
TROVEC_API __m256i _mm512_mask_cvtsepi64_epi32(__m256i src, __mmask8 k, __m512i a);
TROVEC_API __m256i _mm512_maskz_cvtsepi64_epi32(__mmask8 k, __m512i a);
TROVEC_API __m256i _mm512_mask_cvtusepi64_epi32(__m256i src, __mmask8 k, __m512i a);
TROVEC_API __m256i _mm512_maskz_cvtusepi64_epi32(__mmask8 k, __m512i a);
TROVEC_API __m128i _mm512_mask_cvtsepi64_epi16(__m128i src, __mmask8 k, __m512i a);
TROVEC_API __m128i _mm512_maskz_cvtsepi64_epi16(__mmask8 k, __m512i a);
TROVEC_API __m128i _mm512_mask_cvtusepi64_epi16(__m128i src, __mmask8 k, __m512i a);
TROVEC_API __m128i _mm512_maskz_cvtusepi64_epi16(__mmask8 k, __m512i a);
TROVEC_API __m128i _mm512_mask_cvtsepi64_epi8(__m128i src, __mmask8 k, __m512i a);
TROVEC_API __m128i _mm512_maskz_cvtsepi64_epi8(__mmask8 k, __m512i a);
TROVEC_API __m128i _mm512_mask_cvtusepi64_epi8(__m128i src, __mmask8 k, __m512i a);
TROVEC_API __m128i _mm512_maskz_cvtusepi64_epi8(__mmask8 k, __m512i a);
/* Element i is written at base_addr plus i times the narrow size only where bit i of k is set;
   other memory is left as it was, and no alignment is needed. */
TROVEC_API void _mm512_mask_cvtsepi16_storeu_epi8(void *base_addr, __mmask32 k, __m512i a);
TROVEC_API void _mm512_mask_cvtusepi16_storeu_epi8(void *base_addr, __mmask32 k, __m512i a);
TROVEC_API void _mm512_mask_cvtsepi32_storeu_epi16(void *base_addr, __mmask16 k, __m512i a);
TROVEC_API void _mm512_mask_cvtusepi32_storeu_epi16(void *base_addr, __mmask16 k, __m512i a);
TROVEC_API void _mm512_mask_cvtsepi32_storeu_epi8(void *base_addr, __mmask16 k, __m512i a);
TROVEC_API void _mm512_mask_cvtusepi32_storeu_epi8(void *base_addr, __mmask16 k, __m512i a);
TROVEC_API void _mm512_mask_cvtsepi64_storeu_epi32(void *base_addr, __mmask8 k, __m512i a);
TROVEC_API void _mm512_mask_cvtusepi64_storeu_epi32(void *base_addr, __mmask8 k, __m512i a);
TROVEC_API void _mm512_mask_cvtsepi64_storeu_epi16(void *base_addr, __mmask8 k, __m512i a);
TROVEC_API void _mm512_mask_cvtusepi64_storeu_epi16(void *base_addr, __mmask8 k, __m512i a);
TROVEC_API void _mm512_mask_cvtsepi64_storeu_epi8(void *base_addr, __mmask8 k, __m512i a);
TROVEC_API void _mm512_mask_cvtusepi64_storeu_epi8(void *base_addr, __mmask8 k, __m512i a);
/* Packs work per 128-bit block, a's saturated elements in the block's low half and b's in its high
   half: packs clamps signed (300 becomes 127), packus to unsigned (-5 becomes 0, 300 becomes 255).
   k has one bit per narrow result element. */
TROVEC_API __m512i _mm512_mask_packs_epi16(__m512i src, __mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_packs_epi16(__mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_packs_epi32(__m512i src, __mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_packs_epi32(__mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_packus_epi16(__m512i src, __mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_packus_epi16(__mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_packus_epi32(__m512i src, __mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_packus_epi32(__mmask32 k, __m512i a, __m512i b);


/* Masked 128-bit block shuffles and 64-bit permutes within each half,
 * and masked permutes by an index vector. */
TROVEC_API __m512 _mm512_maskz_shuffle_f32x4(__mmask16 k, __m512 a, __m512 b, int imm);
/* Each 2-bit field of imm picks a 128-bit block, result blocks 0 and 1 from a and blocks 2 and 3
   from b: imm 0x44 gives a's blocks 0 and 1 then b's blocks 0 and 1. */
TROVEC_API __m512d _mm512_mask_shuffle_f64x2(__m512d src, __mmask8 k, __m512d a, __m512d b, int imm);
TROVEC_API __m512d _mm512_maskz_shuffle_f64x2(__mmask8 k, __m512d a, __m512d b, int imm);
/* Masking applies after the shuffle, per 32-bit or 64-bit lane. */
TROVEC_API __m512i _mm512_mask_shuffle_i32x4(__m512i src, __mmask16 k, __m512i a, __m512i b, int imm);
TROVEC_API __m512i _mm512_maskz_shuffle_i32x4(__mmask16 k, __m512i a, __m512i b, int imm);
TROVEC_API __m512i _mm512_mask_shuffle_i64x2(__m512i src, __mmask8 k, __m512i a, __m512i b, int imm);
TROVEC_API __m512i _mm512_maskz_shuffle_i64x2(__mmask8 k, __m512i a, __m512i b, int imm);
/* imm's four 2-bit fields permute the four 64-bit lanes within each 256-bit half, the same pattern
   in both halves. */
TROVEC_API __m512i _mm512_mask_permutex_epi64(__m512i src, __mmask8 k, __m512i a, int imm);
TROVEC_API __m512i _mm512_maskz_permutex_epi64(__mmask8 k, __m512i a, int imm);
TROVEC_API __m512d _mm512_mask_permutex_pd(__m512d src, __mmask8 k, __m512d a, int imm);
TROVEC_API __m512d _mm512_maskz_permutex_pd(__mmask8 k, __m512d a, int imm);
/* Lane i takes a's lane idx[i], using only enough low bits of idx to address every lane: four for
   32-bit lanes, five for 16-bit, three for 64-bit. */
TROVEC_API __m512i _mm512_mask_permutevar_epi32(__m512i src, __mmask16 k, __m512i idx, __m512i a);
TROVEC_API __m512i _mm512_maskz_permutexvar_epi16(__mmask32 k, __m512i idx, __m512i a);
TROVEC_API __m512i _mm512_maskz_permutexvar_epi32(__mmask16 k, __m512i idx, __m512i a);
TROVEC_API __m512 _mm512_maskz_permutexvar_ps(__mmask16 k, __m512i idx, __m512 a);
TROVEC_API __m512i _mm512_maskz_permutexvar_epi64(__mmask8 k, __m512i idx, __m512i a);
TROVEC_API __m512d _mm512_maskz_permutexvar_pd(__mmask8 k, __m512i idx, __m512d a);

/* In-block permutes and shuffles: the masked forms, the byte shuffle and
 * the masked duplicating moves. */
TROVEC_API __m512 _mm512_mask_permute_ps(__m512 src, __mmask16 k, __m512 a, int imm);
/* Within each 128-bit block, imm's four 2-bit fields pick the source float for each position, the
   same for every block; the pd forms use one imm bit per double to take the low or high one of its
   pair. */
TROVEC_API __m512 _mm512_maskz_permute_ps(__mmask16 k, __m512 a, int imm);
TROVEC_API __m512d _mm512_mask_permute_pd(__m512d src, __mmask8 k, __m512d a, int imm);
TROVEC_API __m512d _mm512_maskz_permute_pd(__mmask8 k, __m512d a, int imm);
/* The permutevar forms take those selectors from b: the low two bits of each 32-bit lane for
   floats, bit 1 of each 64-bit lane for doubles. */
TROVEC_API __m512 _mm512_mask_permutevar_ps(__m512 src, __mmask16 k, __m512 a, __m512i b);
TROVEC_API __m512 _mm512_maskz_permutevar_ps(__mmask16 k, __m512 a, __m512i b);
TROVEC_API __m512d _mm512_mask_permutevar_pd(__m512d src, __mmask8 k, __m512d a, __m512i b);
TROVEC_API __m512d _mm512_maskz_permutevar_pd(__mmask8 k, __m512d a, __m512i b);
/* In each 128-bit block the two low result floats come from a and the two high ones from b, each
   by a 2-bit field of imm; the pd forms use one bit per double, even positions from a and odd ones
   from b. */
TROVEC_API __m512 _mm512_mask_shuffle_ps(__m512 src, __mmask16 k, __m512 a, __m512 b, int imm);
TROVEC_API __m512 _mm512_maskz_shuffle_ps(__mmask16 k, __m512 a, __m512 b, int imm);
TROVEC_API __m512d _mm512_mask_shuffle_pd(__m512d src, __mmask8 k, __m512d a, __m512d b, int imm);
TROVEC_API __m512d _mm512_maskz_shuffle_pd(__mmask8 k, __m512d a, __m512d b, int imm);
/* shuffle_epi32 permutes 32-bit lanes within each block like permute_ps; shufflehi permutes the
   upper four 16-bit elements of each block by imm and copies the lower four, and shufflelo does
   the reverse. */
TROVEC_API __m512i _mm512_mask_shuffle_epi32(__m512i src, __mmask16 k, __m512i a, int imm);
TROVEC_API __m512i _mm512_maskz_shuffle_epi32(__mmask16 k, __m512i a, int imm);
TROVEC_API __m512i _mm512_mask_shufflehi_epi16(__m512i src, __mmask32 k, __m512i a, int imm);
TROVEC_API __m512i _mm512_maskz_shufflehi_epi16(__mmask32 k, __m512i a, int imm);
TROVEC_API __m512i _mm512_mask_shufflelo_epi16(__m512i src, __mmask32 k, __m512i a, int imm);
TROVEC_API __m512i _mm512_maskz_shufflelo_epi16(__mmask32 k, __m512i a, int imm);
/* Within each 128-bit block, byte i takes a's byte b[i] & 0x0F from the same block, or zero where
   b[i] has its top bit set. */
TROVEC_API __m512i _mm512_shuffle_epi8(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_shuffle_epi8(__m512i src, __mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_shuffle_epi8(__mmask64 k, __m512i a, __m512i b);
/* movedup copies each even double over the odd one above it; movehdup copies each odd float down
   to the even slot below, and moveldup each even float up. */
TROVEC_API __m512d _mm512_mask_movedup_pd(__m512d src, __mmask8 k, __m512d a);
TROVEC_API __m512d _mm512_maskz_movedup_pd(__mmask8 k, __m512d a);
TROVEC_API __m512 _mm512_mask_movehdup_ps(__m512 src, __mmask16 k, __m512 a);
TROVEC_API __m512 _mm512_maskz_movehdup_ps(__mmask16 k, __m512 a);
TROVEC_API __m512 _mm512_mask_moveldup_ps(__m512 src, __mmask16 k, __m512 a);
TROVEC_API __m512 _mm512_maskz_moveldup_ps(__mmask16 k, __m512 a);

/* The 512-bit byte shift right within 128-bit lanes. */
TROVEC_API __m512i _mm512_bsrli_epi128(__m512i a, int imm);

/* The 512-bit carry-less multiply, masked population counts, Galois-field
 * affine transforms, AES rounds, masked 52-bit multiply-add, multishift,
 * bit shuffle, two-way intersection and zero-masked byte permute. */
TROVEC_API __m512i _mm512_clmulepi64_epi128(__m512i a, __m512i b, int imm);
/* Each lane becomes its count of set bits, 0xFF giving 8; clear k bits keep src or give zero. */
TROVEC_API __m512i _mm512_mask_popcnt_epi8(__m512i src, __mmask64 k, __m512i a);
TROVEC_API __m512i _mm512_maskz_popcnt_epi8(__mmask64 k, __m512i a);
TROVEC_API __m512i _mm512_mask_popcnt_epi16(__m512i src, __mmask32 k, __m512i a);
TROVEC_API __m512i _mm512_maskz_popcnt_epi16(__mmask32 k, __m512i a);
TROVEC_API __m512i _mm512_mask_popcnt_epi32(__m512i src, __mmask16 k, __m512i a);
TROVEC_API __m512i _mm512_maskz_popcnt_epi32(__mmask16 k, __m512i a);
TROVEC_API __m512i _mm512_mask_popcnt_epi64(__m512i src, __mmask8 k, __m512i a);
TROVEC_API __m512i _mm512_maskz_popcnt_epi64(__mmask8 k, __m512i a);
/* Each byte of x is multiplied over GF(2) by the 8x8 bit matrix in its 64-bit element of A and
   XORed with imm; the inv forms first take the byte's inverse in GF(2^8). */
TROVEC_API __m512i _mm512_gf2p8affine_epi64_epi8(__m512i x, __m512i A, int imm);
TROVEC_API __m512i _mm512_mask_gf2p8affine_epi64_epi8(__m512i src, __mmask64 k, __m512i x, __m512i A, int imm);
TROVEC_API __m512i _mm512_maskz_gf2p8affine_epi64_epi8(__mmask64 k, __m512i x, __m512i A, int imm);
TROVEC_API __m512i _mm512_gf2p8affineinv_epi64_epi8(__m512i x, __m512i A, int imm);
TROVEC_API __m512i _mm512_mask_gf2p8affineinv_epi64_epi8(__m512i src, __mmask64 k, __m512i x, __m512i A, int imm);
TROVEC_API __m512i _mm512_maskz_gf2p8affineinv_epi64_epi8(__mmask64 k, __m512i x, __m512i A, int imm);
/* One AES round in each of the four 128-bit lanes, each with that lane's round key. */
TROVEC_API __m512i _mm512_aesenc_epi128(__m512i a, __m512i RoundKey);
TROVEC_API __m512i _mm512_aesenclast_epi128(__m512i a, __m512i RoundKey);
TROVEC_API __m512i _mm512_aesdec_epi128(__m512i a, __m512i RoundKey);
TROVEC_API __m512i _mm512_aesdeclast_epi128(__m512i a, __m512i RoundKey);
/* The low 52 bits of b and c form a 104-bit product, whose low (lo) or high (hi) 52 bits are added
   to a's 64-bit lane. In the mask forms a is both the addend and the source of lanes whose k bit
   is clear. */
TROVEC_API __m512i _mm512_mask_madd52hi_epu64(__m512i a, __mmask8 k, __m512i b, __m512i c);
TROVEC_API __m512i _mm512_maskz_madd52hi_epu64(__mmask8 k, __m512i a, __m512i b, __m512i c);
TROVEC_API __m512i _mm512_mask_madd52lo_epu64(__m512i a, __mmask8 k, __m512i b, __m512i c);
TROVEC_API __m512i _mm512_maskz_madd52lo_epu64(__mmask8 k, __m512i a, __m512i b, __m512i c);
/* Result byte j of each 64-bit lane is the eight bits of b's lane starting at the bit index in a's
   byte j, mod 64, wrapping past bit 63: index 60 takes bits 60 to 63 and then 0 to 3. */
TROVEC_API __m512i _mm512_multishift_epi64_epi8(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_multishift_epi64_epi8(__m512i src, __mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_multishift_epi64_epi8(__mmask64 k, __m512i a, __m512i b);
/* Mask bit 8i + j is the bit of b's 64-bit lane i indexed by byte j of c's lane i, mod 64; the
   masked form clears bits whose k bit is clear. */
TROVEC_API __mmask64 _mm512_bitshuffle_epi64_mask(__m512i b, __m512i c);
TROVEC_API __mmask64 _mm512_mask_bitshuffle_epi64_mask(__mmask64 k, __m512i b, __m512i c);
TROVEC_API void _mm512_2intersect_epi32(__m512i a, __m512i b, __mmask16 *k1, __mmask16 *k2);
TROVEC_API void _mm512_2intersect_epi64(__m512i a, __m512i b, __mmask8 *k1, __mmask8 *k2);
/* Byte i takes a's byte idx[i] & 63 from anywhere in the register, or zero where k's bit is clear. */
TROVEC_API __m512i _mm512_maskz_permutexvar_epi8(__mmask64 k, __m512i idx, __m512i a);

/* The plain single getmant, the merge-masked class tests and the double
 * 14-bit reciprocal square root. */
TROVEC_API __m512 _mm512_getmant_ps(__m512 a, int interv, int sc);
/* The round form adds sae to suppress exceptions. */
TROVEC_API __m512 _mm512_getmant_round_ps(__m512 a, int interv, int sc, int sae);
/* imm8's bits select the classes; a result bit is set only where k's bit is set and the lane falls
   in one of them, so k 0 gives 0. */
TROVEC_API __mmask16 _mm512_mask_fpclass_ps_mask(__mmask16 k, __m512 a, int imm8);
TROVEC_API __mmask8 _mm512_mask_fpclass_pd_mask(__mmask8 k, __m512d a, int imm8);
/* An estimate of 1/sqrt(a) per double, with relative error below 2 to the minus 14. */
TROVEC_API __m512d _mm512_rsqrt14_pd(__m512d a);

#endif

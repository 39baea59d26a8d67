/* 256-bit masked 128-bit block extracts and inserts and the two-way
 * intersection masks against x86 silicon (AVX-512F/VL/DQ, VP2INTERSECT).
 *
 * Extracts and inserts run under every immediate 0-255 (only bit 0 names
 * the block) with the edge masks in turn, bits above the lane count among
 * them. The compiler accepts only 1-bit immediates for these, so the x86
 * side issues the instructions itself with the whole 8-bit immediate.
 * Immediates 0 and 1 record every result, the others a digest of their
 * results, which keeps the vector file small.
 *
 * The intersections take lanes from a small pool, so the masks vary from
 * none to all; the pool holds 64-bit values equal in one 32-bit half
 * only, which a compare of the wrong width would confuse. */
#include "lanes256_cases.h"

const char tv_family_name[] = "block256";

#if TV_REFERENCE_SIDE
#include "x86_block_asm.h"
#undef _mm256_mask_extractf32x4_ps
#undef _mm256_mask_extracti32x4_epi32
#undef _mm256_mask_extractf64x2_pd
#undef _mm256_mask_extracti64x2_epi64
#undef _mm256_maskz_extractf32x4_ps
#undef _mm256_maskz_extracti32x4_epi32
#undef _mm256_maskz_extractf64x2_pd
#undef _mm256_maskz_extracti64x2_epi64
#undef _mm256_mask_insertf32x4
#undef _mm256_mask_inserti32x4
#undef _mm256_mask_insertf64x2
#undef _mm256_mask_inserti64x2
#undef _mm256_maskz_insertf32x4
#undef _mm256_maskz_inserti32x4
#undef _mm256_maskz_insertf64x2
#undef _mm256_maskz_inserti64x2
#define _mm256_mask_extractf32x4_ps(s, k, a, imm) TV_EXTRACT_ASM("vextractf32x4", __m128, s, k, a, imm, "")
#define _mm256_mask_extracti32x4_epi32(s, k, a, imm) TV_EXTRACT_ASM("vextracti32x4", __m128i, s, k, a, imm, "")
#define _mm256_mask_extractf64x2_pd(s, k, a, imm) TV_EXTRACT_ASM("vextractf64x2", __m128d, s, k, a, imm, "")
#define _mm256_mask_extracti64x2_epi64(s, k, a, imm) TV_EXTRACT_ASM("vextracti64x2", __m128i, s, k, a, imm, "")
#define _mm256_maskz_extractf32x4_ps(k, a, imm) TV_EXTRACT_ASM("vextractf32x4", __m128, _mm_setzero_ps(), k, a, imm, "%{z%}")
#define _mm256_maskz_extracti32x4_epi32(k, a, imm) TV_EXTRACT_ASM("vextracti32x4", __m128i, _mm_setzero_si128(), k, a, imm, "%{z%}")
#define _mm256_maskz_extractf64x2_pd(k, a, imm) TV_EXTRACT_ASM("vextractf64x2", __m128d, _mm_setzero_pd(), k, a, imm, "%{z%}")
#define _mm256_maskz_extracti64x2_epi64(k, a, imm) TV_EXTRACT_ASM("vextracti64x2", __m128i, _mm_setzero_si128(), k, a, imm, "%{z%}")
#define _mm256_mask_insertf32x4(s, k, a, b, imm) TV_INSERT_ASM("vinsertf32x4", __m256, s, k, a, b, imm, "")
#define _mm256_mask_inserti32x4(s, k, a, b, imm) TV_INSERT_ASM("vinserti32x4", __m256i, s, k, a, b, imm, "")
#define _mm256_mask_insertf64x2(s, k, a, b, imm) TV_INSERT_ASM("vinsertf64x2", __m256d, s, k, a, b, imm, "")
#define _mm256_mask_inserti64x2(s, k, a, b, imm) TV_INSERT_ASM("vinserti64x2", __m256i, s, k, a, b, imm, "")
#define _mm256_maskz_insertf32x4(k, a, b, imm) TV_INSERT_ASM("vinsertf32x4", __m256, a, k, a, b, imm, "%{z%}")
#define _mm256_maskz_inserti32x4(k, a, b, imm) TV_INSERT_ASM("vinserti32x4", __m256i, a, k, a, b, imm, "%{z%}")
#define _mm256_maskz_insertf64x2(k, a, b, imm) TV_INSERT_ASM("vinsertf64x2", __m256d, a, k, a, b, imm, "%{z%}")
#define _mm256_maskz_inserti64x2(k, a, b, imm) TV_INSERT_ASM("vinserti64x2", __m256i, a, k, a, b, imm, "%{z%}")
#endif

/* One round of every extract and insert under one immediate: the masks
 * of the edge case c for four 32-bit or two 64-bit lanes (extracts) and
 * eight or four (inserts). */
#define BLOCKS(imm)                                                          \
  for (int r_ = 0; r_ < 2; r_++) {                                           \
    int c = (2 * (imm) + r_) % 10;                            \
    __mmask8 e4 = (__mmask8)tv_mask256_case(t, c, 4), e2 = (__mmask8)tv_mask256_case(t, c, 2); \
    __mmask8 i8 = (__mmask8)tv_mask256_case(t, c, 8), i4 = (__mmask8)tv_mask256_case(t, c, 4); \
    TV_RAND(__m256i, ai, TV_BYTES); TV_RAND(__m128i, bi, TV_BYTES); TV_RAND(__m256i, si, TV_BYTES); \
    TV_RAND(__m256, af, TV_LF32); TV_RAND(__m128, bf, TV_LF32); TV_RAND(__m256, sf, TV_LF32); \
    TV_RAND(__m256d, ad, TV_LF64); TV_RAND(__m128d, bd, TV_LF64); TV_RAND(__m256d, sd, TV_LF64); \
    __m128i xs = _mm256_castsi256_si128(si);                                 \
    __m128i x[8] = {                                                         \
        _mm_castps_si128(_mm256_mask_extractf32x4_ps(_mm256_castps256_ps128(sf), e4, af, imm)), \
        _mm_castps_si128(_mm256_maskz_extractf32x4_ps(e4, af, imm)),         \
        _mm256_mask_extracti32x4_epi32(xs, e4, ai, imm), _mm256_maskz_extracti32x4_epi32(e4, ai, imm), \
        _mm_castpd_si128(_mm256_mask_extractf64x2_pd(_mm256_castpd256_pd128(sd), e2, ad, imm)), \
        _mm_castpd_si128(_mm256_maskz_extractf64x2_pd(e2, ad, imm)),         \
        _mm256_mask_extracti64x2_epi64(xs, e2, ai, imm), _mm256_maskz_extracti64x2_epi64(e2, ai, imm)}; \
    __m256i y[8] = {                                                         \
        _mm256_castps_si256(_mm256_mask_insertf32x4(sf, i8, af, bf, imm)),   \
        _mm256_castps_si256(_mm256_maskz_insertf32x4(i8, af, bf, imm)),      \
        _mm256_mask_inserti32x4(si, i8, ai, bi, imm), _mm256_maskz_inserti32x4(i8, ai, bi, imm), \
        _mm256_castpd_si256(_mm256_mask_insertf64x2(sd, i4, ad, bd, imm)),   \
        _mm256_castpd_si256(_mm256_maskz_insertf64x2(i4, ad, bd, imm)),      \
        _mm256_mask_inserti64x2(si, i4, ai, bi, imm), _mm256_maskz_inserti64x2(i4, ai, bi, imm)}; \
    if ((imm) < 2) {                                                         \
      TV_OUT(t, "masked extracts f32x4 i32x4 f64x2 i64x2", x);               \
      TV_OUT(t, "masked inserts f32x4 i32x4 f64x2 i64x2", y);                \
    } else {                                                                 \
      uint64_t h = tv_digest(tv_digest(TV_DIGEST_SEED, x, sizeof x), y, sizeof y); \
      TV_OUT(t, TV_IMM_WHAT("digest of block moves ", imm), h);              \
    }                                                                        \
  }
static void blocks(tv_ctx *t) { TV_REP256(BLOCKS) }

/* Lanes from a pool of eight values, so that a lane meets its equal in
 * the other operand about one time in eight per lane. */
static __m256i pooled(tv_ctx *t, int lane_bytes) {
  static const uint64_t pool[8] = {0,
                                   1,
                                   0x100000000ull,
                                   0x100000001ull,
                                   0xFFFFFFFFull,
                                   0xFFFFFFFF00000000ull,
                                   0xFFFFFFFFFFFFFFFFull,
                                   0x8000000080000000ull};
  unsigned char p[32];
  for (int i = 0; i < 32; i += lane_bytes) {
    uint64_t v = tv_rand(t) % 4 ? pool[tv_rand(t) % 8] : tv_rand(t);
    memcpy(p + i, &v, lane_bytes);
  }
  __m256i r;
  memcpy(&r, p, 32);
  return r;
}
static void intersections(tv_ctx *t) {
  for (int i = 0; i < 4 * TV_ROUNDS; i++) {
    __m256i a = pooled(t, 4), b = pooled(t, 4), c = pooled(t, 8), d = pooled(t, 8);
    if (i == 0) b = a;
    if (i == 1) d = c;
    __mmask8 k[4];
    _mm256_2intersect_epi32(a, b, &k[0], &k[1]);
    _mm256_2intersect_epi64(c, d, &k[2], &k[3]);
    TV_OUT(t, "_mm256_2intersect_epi32/epi64", k);
  }
}

void tv_family_run(tv_ctx *t) {
  blocks(t);
  intersections(t);
}

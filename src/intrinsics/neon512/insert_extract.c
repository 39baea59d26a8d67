/* 512-bit 256-bit inserts, and the masked inserts and extracts of 128-bit
 * and 256-bit parts, on NEON quarters.
 *
 * An immediate names the part by its low bits (imm & 3 a quarter, imm & 1
 * a half); the others are ignored. The mask governs the lanes of the
 * result at the element width of the name. A masked form takes the
 * unmasked export's result and blends it with src (or zero) per quarter;
 * the 256-bit inserts and extracts place the half inline. */
#include "tv_neon512.h"

/* Quarter q of a with half (imm & 1) replaced by b. */
#define INSERTED_Q(a, b, imm, q) ((q >> 1) == ((imm) & 1) ? TV_QUARTERQ(b, q & 1) : TV_QUARTERQ(a, q))

#define INSERT256(name, type, half)                                          \
  TV_NEON512_BOTH(type, name, (type a, half b, int imm)) {                   \
    TV_RETURN_QUARTERSQ(type, q, INSERTED_Q(a, b, imm, q));                  \
  }
INSERT256(_mm512_insertf32x8, __m512, __m256)
INSERT256(_mm512_insertf64x4, __m512d, __m256d)
INSERT256(_mm512_inserti32x8, __m512i, __m256i)
INSERT256(_mm512_inserti64x4, __m512i, __m256i)

/* Merge form through the unmasked export, zero form through the merge
 * form with a zero source (the zero function's result). */
#define INSERT_MERGED(op, type, part, kt, w)                                 \
  TV_NEON512_BOTH(type, _mm512_mask_##op, (type src, kt k, type a, part b, int imm)) { \
    TV_RETURN_MERGED512(type, src, k, w, _mm512_##op(a, b, imm));            \
  }
#define INSERT_ZEROED(op, type, part, kt, zero)                              \
  TV_NEON512_BOTH(type, _mm512_maskz_##op, (kt k, type a, part b, int imm)) { \
    type z = zero();                                                         \
    return _mm512_mask_##op(z, k, a, b, imm);                                \
  }
/* Inline: b placed into the half of a, then selected against src (merge)
 * or ANDed with the lane mask (zero). */
#define INSERT_INLINE(op, type, part, kt, w)                                 \
  TV_NEON512_BOTH(type, _mm512_mask_##op, (type src, kt k, type a, part b, int imm)) { \
    TV_RETURN_QUARTERSQ(type, q, TV_MERGE_QUARTER(src, k, w, q, INSERTED_Q(a, b, imm, q))); \
  }
#define INSERT_INLINE_ZEROED(op, type, part, kt, w)                          \
  TV_NEON512_BOTH(type, _mm512_maskz_##op, (kt k, type a, part b, int imm)) { \
    TV_RETURN_QUARTERSQ(type, q, TV_ZERO_QUARTER(k, w, q, INSERTED_Q(a, b, imm, q))); \
  }
INSERT_MERGED(insertf32x4, __m512, __m128, __mmask16, 32)
INSERT_ZEROED(insertf32x4, __m512, __m128, __mmask16, _mm512_setzero_ps)
INSERT_MERGED(insertf32x8, __m512, __m256, __mmask16, 32)
INSERT_ZEROED(insertf32x8, __m512, __m256, __mmask16, _mm512_setzero_ps)
INSERT_MERGED(insertf64x2, __m512d, __m128d, __mmask8, 64)
INSERT_ZEROED(insertf64x2, __m512d, __m128d, __mmask8, _mm512_setzero_pd)
INSERT_MERGED(insertf64x4, __m512d, __m256d, __mmask8, 64)
INSERT_INLINE_ZEROED(insertf64x4, __m512d, __m256d, __mmask8, 64)
INSERT_MERGED(inserti32x4, __m512i, __m128i, __mmask16, 32)
INSERT_ZEROED(inserti32x4, __m512i, __m128i, __mmask16, _mm512_setzero_si512)
INSERT_MERGED(inserti64x2, __m512i, __m128i, __mmask8, 64)
INSERT_ZEROED(inserti64x2, __m512i, __m128i, __mmask8, _mm512_setzero_si512)
INSERT_INLINE(inserti64x4, __m512i, __m256i, __mmask8, 64)
INSERT_ZEROED(inserti64x4, __m512i, __m256i, __mmask8, _mm512_setzero_si512)
INSERT_INLINE(inserti32x8, __m512i, __m256i, __mmask16, 32)
INSERT_ZEROED(inserti32x8, __m512i, __m256i, __mmask16, _mm512_setzero_si512)

/* 128-bit extracts: the unmasked export's quarter blended with src under
 * mask bits 0-3 (32-bit lanes) or 0-1 (64-bit lanes). */
#define EXTRACT128(op, w, zero)                                              \
  TV_NEON512_BOTH(__m128i, _mm512_mask_##op, (__m128i src, __mmask8 k, __m512i a, int imm)) { \
    uint8x16_t x = tv_q_u8(_mm512_##op(a, imm));                             \
    return tv_m128_u8(vbslq_u8(MaskToLaneMask(k, w), x, tv_q_u8(src)));      \
  }                                                                          \
  TV_NEON512_BOTH(__m128i, _mm512_maskz_##op, (__mmask8 k, __m512i a, int imm)) { \
    return _mm512_mask_##op(zero, k, a, imm);                                \
  }
#define ZERO128 tv_m128_u8(vdupq_n_u8(0))
EXTRACT128(extractf32x4_ps, 32, ZERO128)
EXTRACT128(extractf64x2_pd, 64, ZERO128)
EXTRACT128(extracti32x4_epi32, 32, _mm_setzero_si128())
EXTRACT128(extracti64x2_epi64, 64, _mm_setzero_si128())

/* 256-bit extracts: half (imm & 1) of a, inline (float names) or from the
 * unmasked export (integer names), blended per 128-bit half with mask bits
 * 0-7 (32-bit lanes) or 0-3 (64-bit lanes). */
#define EXTRACT256_INLINE(op, w)                                             \
  TV_NEON512_BOTH(__m256i, _mm512_mask_##op, (__m256i src, __mmask8 k, __m512i a, int imm)) { \
    TV_RETURN_HALVESQ(__m256i, h, TV_MERGE_HALF(src, k, w, h, TV_QUARTERQ(a, 2 * (imm & 1) + h))); \
  }
#define EXTRACT256_CALL(op, w)                                               \
  TV_NEON512_BOTH(__m256i, _mm512_mask_##op, (__m256i src, __mmask8 k, __m512i a, int imm)) { \
    __m256i x = _mm512_##op(a, imm);                                         \
    TV_RETURN_HALVESQ(__m256i, h, TV_MERGE_HALF(src, k, w, h, TV_HALFQ(x, h))); \
  }
#define EXTRACT256_ZEROED(op, zero)                                          \
  TV_NEON512_BOTH(__m256i, _mm512_maskz_##op, (__mmask8 k, __m512i a, int imm)) { \
    return _mm512_mask_##op(zero, k, a, imm);                                \
  }
EXTRACT256_INLINE(extractf32x8_ps, 32)
EXTRACT256_ZEROED(extractf32x8_ps, TV_ZERO256(__m256i))
EXTRACT256_INLINE(extractf64x4_pd, 64)
EXTRACT256_ZEROED(extractf64x4_pd, TV_ZERO256(__m256i))
EXTRACT256_CALL(extracti32x8_epi32, 32)
EXTRACT256_ZEROED(extracti32x8_epi32, _mm256_setzero_si256())
EXTRACT256_CALL(extracti64x4_epi64, 64)
EXTRACT256_ZEROED(extracti64x4_epi64, _mm256_setzero_si256())

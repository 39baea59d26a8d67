/* 512-bit integer width conversions against x86 silicon (AVX-512F/BW):
 * sign and zero extension, truncating and saturating narrowing, with
 * their masked forms and masked narrowing stores, over random lanes mixed
 * with the limits of every narrow range; the two halves of every source
 * differ. */
#include "conv256_cases.h"

/* Family name, the same as the file name conv512_int. */
const char tv_family_name[] = "conv512_int";

/* Forms no library exports, run under the plain names' records by
 * conv512_int_neon. */
TV_NEON_DECL(_mm512_cvtepu8_epi16)
TV_NEON_DECL(_mm512_cvtepu8_epi32)
TV_NEON_DECL(_mm512_cvtepu8_epi64)
TV_NEON_DECL(_mm512_cvtepu16_epi32)
TV_NEON_DECL(_mm512_cvtepu16_epi64)
TV_NEON_DECL(_mm512_cvtepu32_epi64)
TV_NEON_DECL(_mm512_cvtepi8_epi16)
TV_NEON_DECL(_mm512_cvtepi8_epi32)
TV_NEON_DECL(_mm512_cvtepi8_epi64)
TV_NEON_DECL(_mm512_cvtepi16_epi32)
TV_NEON_DECL(_mm512_cvtepi16_epi64)
TV_NEON_DECL(_mm512_cvtepi32_epi64)
TV_NEON_DECL(_mm512_cvtepi16_epi8)
TV_NEON_DECL(_mm512_cvtepi32_epi16)
TV_NEON_DECL(_mm512_cvtepi64_epi8)
TV_NEON_DECL(_mm512_cvtepi64_epi16)
TV_NEON_DECL(_mm512_cvtepi64_epi32)
TV_NEON_DECL(_mm512_cvtsepi16_epi8)
TV_NEON_DECL(_mm512_cvtsepi32_epi8)
TV_NEON_DECL(_mm512_cvtsepi32_epi16)
TV_NEON_DECL(_mm512_cvtsepi64_epi8)
TV_NEON_DECL(_mm512_cvtsepi64_epi16)
TV_NEON_DECL(_mm512_cvtsepi64_epi32)
TV_NEON_DECL(_mm512_cvtusepi16_epi8)
TV_NEON_DECL(_mm512_cvtusepi32_epi8)
TV_NEON_DECL(_mm512_cvtusepi32_epi16)
TV_NEON_DECL(_mm512_cvtusepi64_epi8)
TV_NEON_DECL(_mm512_cvtusepi64_epi16)
TV_NEON_DECL(_mm512_cvtusepi64_epi32)

#define I512 __m512i
#define I256 __m256i
#define I128 __m128i

/* CONV through TV_NEON, under the plain name's records. */
#define CONVN(name, at, lanes, kind)                                         \
  for (int i_ = 0; i_ < tv_case_rounds; i_++) {                              \
    TV_CRAND(at, a, lanes);                                                  \
    __typeof__(name(a)) r = TV_NEON(name)(a);                                \
    TV_OUTK(t, #name, r, kind);                                              \
  }
static void extension(tv_ctx *t) {
  /* CONVN draws a source of the width the intrinsic reads, and __typeof__ takes the plain
     intrinsic's return type without evaluating that call. Widths follow the lane ratio:
     _mm512_cvtepu8_epi32 makes 16 dwords from 16 bytes, so it needs a 128-bit source, while
     _mm512_cvtepu8_epi16 needs 32 bytes, a 256-bit one. */
  CONVN(_mm512_cvtepu8_epi16, I256, TV_I8, TV_EXACT)
  CONVN(_mm512_cvtepu8_epi32, I128, TV_I8, TV_EXACT)
  CONVN(_mm512_cvtepu8_epi64, I128, TV_I8, TV_EXACT)
  CONVN(_mm512_cvtepu16_epi32, I256, TV_I16, TV_EXACT)
  CONVN(_mm512_cvtepu16_epi64, I128, TV_I16, TV_EXACT)
  CONVN(_mm512_cvtepu32_epi64, I256, TV_I32, TV_EXACT)
  CONVN(_mm512_cvtepi8_epi16, I256, TV_I8, TV_EXACT)
  CONVN(_mm512_cvtepi8_epi32, I128, TV_I8, TV_EXACT)
  CONVN(_mm512_cvtepi8_epi64, I128, TV_I8, TV_EXACT)
  CONVN(_mm512_cvtepi16_epi32, I256, TV_I16, TV_EXACT)
  CONVN(_mm512_cvtepi16_epi64, I128, TV_I16, TV_EXACT)
  CONVN(_mm512_cvtepi32_epi64, I256, TV_I32, TV_EXACT)
}

static void narrowing(tv_ctx *t) {
  /* Every narrowing form reads a full 512-bit source; only _mm512_cvtepi32_epi8, which has no
     TV_NEON_DECL above, runs through CONV. A 16-bit lane 0x8000 becomes 0x00 when truncated, 0x80
     (-128) under signed saturation and 0xFF under unsigned saturation, where it reads as 32768. */
  CONVN(_mm512_cvtepi16_epi8, I512, TV_I16, TV_EXACT)
  CONV(_mm512_cvtepi32_epi8, I512, TV_I32, TV_EXACT)
  CONVN(_mm512_cvtepi32_epi16, I512, TV_I32, TV_EXACT)
  CONVN(_mm512_cvtepi64_epi8, I512, TV_I64, TV_EXACT)
  CONVN(_mm512_cvtepi64_epi16, I512, TV_I64, TV_EXACT)
  CONVN(_mm512_cvtepi64_epi32, I512, TV_I64, TV_EXACT)
  CONVN(_mm512_cvtsepi16_epi8, I512, TV_I16, TV_EXACT)
  CONVN(_mm512_cvtsepi32_epi8, I512, TV_I32, TV_EXACT)
  CONVN(_mm512_cvtsepi32_epi16, I512, TV_I32, TV_EXACT)
  CONVN(_mm512_cvtsepi64_epi8, I512, TV_I64, TV_EXACT)
  CONVN(_mm512_cvtsepi64_epi16, I512, TV_I64, TV_EXACT)
  CONVN(_mm512_cvtsepi64_epi32, I512, TV_I64, TV_EXACT)
  CONVN(_mm512_cvtusepi16_epi8, I512, TV_I16, TV_EXACT)
  CONVN(_mm512_cvtusepi32_epi8, I512, TV_I32, TV_EXACT)
  CONVN(_mm512_cvtusepi32_epi16, I512, TV_I32, TV_EXACT)
  CONVN(_mm512_cvtusepi64_epi8, I512, TV_I64, TV_EXACT)
  CONVN(_mm512_cvtusepi64_epi16, I512, TV_I64, TV_EXACT)
  CONVN(_mm512_cvtusepi64_epi32, I512, TV_I64, TV_EXACT)
}

/* Runs 8 cases, not tv_case_rounds. The merge and zero forms share k and a, so the pair agrees on
   each selected lane and differs only where k is clear. n is the destination lane count and so
   also the mask width: 16 for the 16 dwords of cvtepu8_epi32. */
#define MZ(op, at, kt, n, lanes)                                             \
  for (int i_ = 0; i_ < 8; i_++) {                                           \
    kt k = (kt)tv_half_mask_case(t, i_, n, 5);                               \
    TV_RAND(I512, src, TV_BYTES);                                            \
    TV_CRAND(at, a, lanes);                                                  \
    I512 r_[2] = {_mm512_mask_##op(src, k, a), _mm512_maskz_##op(k, a)};     \
    TV_OUT(t, "_mm512_mask[z]_" #op, r_);                                    \
  }
/* Byte sign extension is tested merge-only here and cvtepi32_epi64 zero-only; conv512_mask runs
   the opposite halves through Z_ONLY and M_ONLY. */
static void masked_extension(tv_ctx *t) {
  MZ(cvtepu8_epi16, I256, __mmask32, 32, TV_I8)
  MZ(cvtepu8_epi32, I128, __mmask16, 16, TV_I8)
  MZ(cvtepu8_epi64, I128, __mmask8, 8, TV_I8)
  MZ(cvtepu16_epi32, I256, __mmask16, 16, TV_I16)
  MZ(cvtepu16_epi64, I128, __mmask8, 8, TV_I16)
  MZ(cvtepu32_epi64, I256, __mmask8, 8, TV_I32)
  MZ(cvtepi16_epi32, I256, __mmask16, 16, TV_I16)
  MZ(cvtepi16_epi64, I128, __mmask8, 8, TV_I16)
  /* Merge forms only (their zero forms are libtrovec512's, conv512_mask). */
  for (int i_ = 0; i_ < 8; i_++) {
    TV_RAND(I512, src, TV_BYTES);
    /* b gives 32 bytes for the 32 words of _mm512_mask_cvtepi8_epi16; c gives 16, of which
       _mm512_mask_cvtepi8_epi64 reads only the low 8. */
    TV_CRAND(I256, b, TV_I8);
    TV_CRAND(I128, c, TV_I8);
    /* Each call asks tv_half_mask_case for its own lane count (32, 16 or 8) with the same case
       index. */
    I512 r_[3] = {_mm512_mask_cvtepi8_epi16(src, (__mmask32)tv_half_mask_case(t, i_, 32, 5), b),
                  _mm512_mask_cvtepi8_epi32(src, (__mmask16)tv_half_mask_case(t, i_, 16, 5), c),
                  _mm512_mask_cvtepi8_epi64(src, (__mmask8)tv_half_mask_case(t, i_, 8, 5), c)};
    TV_OUT(t, "_mm512_mask_cvtepi8_epi{16,32,64}", r_);
    TV_CRAND(I256, d, TV_I32);
    I512 z = _mm512_maskz_cvtepi32_epi64((__mmask8)tv_half_mask_case(t, i_, 8, 5), d);
    TV_OUT(t, "_mm512_maskz_cvtepi32_epi64", z);
  }
}

/* The masked narrowing forms and stores: lanes mixing the limits of
 * every narrow range (-1, INT_MIN, 0x7F.., 0x80..) under the mask shapes;
 * the stores write into 96 canary bytes at offset 16, emitted whole, so
 * an element outside the mask or the destination shows. */
#define MZN(op, rt, kt, n, lanes)                                            \
  for (int i_ = 0; i_ < 8; i_++) {                                           \
    kt k = (kt)tv_half_mask_case(t, i_, n, 5);                               \
    TV_RAND(rt, src, TV_BYTES);                                              \
    TV_CRAND(I512, a, lanes);                                                \
    rt r_[2] = {_mm512_mask_##op(src, k, a), _mm512_maskz_##op(k, a)};       \
    TV_OUT(t, "_mm512_mask[z]_" #op, r_);                                    \
  }
/* At most 32 bytes are written, as from 32 words to bytes or from 8 qwords to dwords, so only
   bytes 16 to 47 may change. Unselected elements in that span, and bytes 0 to 15 and 48 to 95,
   must come back as 0x5A. */
#define STOREN(from, to, kt, n, lanes)                                       \
  for (int i_ = 0; i_ < 8; i_++) {                                           \
    kt k = (kt)tv_half_mask_case(t, i_, n, 5);                               \
    TV_CRAND(I512, a, lanes);                                                \
    unsigned char buf_[96];                                                  \
    memset(buf_, 0x5A, sizeof buf_);                                         \
    _mm512_mask_cvt##from##_storeu_##to(buf_ + 16, k, a);                    \
    TV_OUT(t, "_mm512_mask_cvt" #from "_storeu_" #to, buf_);                 \
  }
/* Token pasting builds each name from s: SATURATING(s) gives cvtsepi16_epi8 and
   _mm512_mask_cvtsepi16_storeu_epi8, and SATURATING(us) gives the cvtusepi forms. rt fits the
   narrowed bytes: 32 from sixteen-bit lanes in an I256, and 8 from qwords to bytes in an I128. */
#define SATURATING(s)                                                        \
  MZN(cvt##s##epi16_epi8, I256, __mmask32, 32, TV_I16)                       \
  MZN(cvt##s##epi32_epi16, I256, __mmask16, 16, TV_I32)                      \
  MZN(cvt##s##epi32_epi8, I128, __mmask16, 16, TV_I32)                       \
  MZN(cvt##s##epi64_epi32, I256, __mmask8, 8, TV_I64)                        \
  MZN(cvt##s##epi64_epi16, I128, __mmask8, 8, TV_I64)                        \
  MZN(cvt##s##epi64_epi8, I128, __mmask8, 8, TV_I64)                         \
  STOREN(s##epi16, epi8, __mmask32, 32, TV_I16)                              \
  STOREN(s##epi32, epi16, __mmask16, 16, TV_I32)                             \
  STOREN(s##epi32, epi8, __mmask16, 16, TV_I32)                              \
  STOREN(s##epi64, epi32, __mmask8, 8, TV_I64)                               \
  STOREN(s##epi64, epi16, __mmask8, 8, TV_I64)                               \
  STOREN(s##epi64, epi8, __mmask8, 8, TV_I64)
/* Only two truncating forms run here; the other truncating masked forms and the truncating masked
   stores are in conv512_mask. */
static void masked_narrowing(tv_ctx *t) {
  MZN(cvtepi16_epi8, I256, __mmask32, 32, TV_I16)
  MZN(cvtepi32_epi16, I256, __mmask16, 16, TV_I32)
  SATURATING(s)
  SATURATING(us)
}

void tv_family_run(tv_ctx *t) {
  /* Only the CONVN loops read this count here, as MZ, MZN and STOREN run 8 cases each. */
  tv_case_rounds = 24;
  /* Records come out in this call order, so reordering these calls reorders the output. */
  extension(t);
  masked_extension(t);
  narrowing(t);
  masked_narrowing(t);
  /* Restored so code run after this family starts from the default count. */
  tv_case_rounds = TV_ROUNDS;
}

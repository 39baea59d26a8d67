/* Linked as `app.c trovec_vl128.o -ltrovec` (with trovec_avx512.o too)
 * or `app.c trovec_vl128.o -ltrovec512`: the object's own SVE forms must
 * be the ones called, whatever the vector length, and give the masked
 * results. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include "trovec_all.h"

/* Counts failed checks; main returns nonzero when any failed, so one exit status reports the whole
   run. */
static int failures;
/* A failed check is printed and counted, not fatal, so every failing check of one run is reported. */
static void expect(int ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "trovec_vl128: %s\n", what);
    failures++;
  }
}

/* True when fn lies in this program rather than in a shared library. */
static int in_program(void *fn) {
  /* self locates this program's own image; two addresses lie in the same image when dladdr gives
     both the same load base, and a failing dladdr on either counts as not in the program. */
  Dl_info self, info;
  return dladdr((void *)&in_program, &self) && dladdr(fn, &info) &&
         self.dli_fbase == info.dli_fbase;
}

int main(void) {
  /* The value checks below show only results; these address checks show which definition the link
     chose. */
  expect(in_program((void *)&_mm_mask_add_epi8), "_mm_mask_add_epi8 is not the object's");
  expect(in_program((void *)&_mm_maskz_add_round_sd), "_mm_maskz_add_round_sd is not the object's");

  /* Mask 0x8001 selects lanes 0 and 15, where 100 + -101 = -1; every other lane keeps src's 7. */
  __m128i src = _mm_set1_epi8(7), a = _mm_set1_epi8(100), b = _mm_set1_epi8(-101);
  __m128i r = _mm_mask_add_epi8(src, 0x8001, a, b);
  for (int i = 0; i < 16; i++)
    expect(r.__i8[i] == (i == 0 || i == 15 ? -1 : 7), "_mm_mask_add_epi8 lanes");

  /* _mm_set_epi32 lists lanes high to low, so lane 0 is 1 and lane 3 is -4; mask 0xFF covers all
     four lanes. */
  __m128i v = _mm_maskz_abs_epi32(0xFF, _mm_set_epi32(-4, 3, -2, 1));
  expect(v.__i32[0] == 1 && v.__i32[1] == 2 && v.__i32[2] == 3 && v.__i32[3] == 4,
         "_mm_maskz_abs_epi32 lanes");

  /* Rounding 9 is toward negative infinity without exceptions; 1.0 + 2^-60 is inexact and rounds
     down to 1.0, mask 1 keeps lane 0 and lane 1 comes from the first operand's 5.0. */
  __m128d d = _mm_maskz_add_round_sd(1, _mm_set_pd(5.0, 1.0), _mm_set_pd(9.0, 0x1p-60), 9);
  expect(d.__f64[0] == 1.0 && d.__f64[1] == 5.0, "_mm_maskz_add_round_sd rounded down");
  /* Rounding 10, toward positive infinity, gives the next double above 1.0. */
  d = _mm_maskz_add_round_sd(1, _mm_set_pd(5.0, 1.0), _mm_set_pd(9.0, 0x1p-60), 10);
  expect(d.__f64[0] > 1.0, "_mm_maskz_add_round_sd rounded up");

  /* Compares to mask and scalef use the object's own compare tables and
   * kernels and reach the 256-bit scalef and round of the library. */
  expect(in_program((void *)&_mm_cmp_ps_mask), "_mm_cmp_ps_mask is not the object's");
  expect(in_program((void *)&_mm_scalef_ss), "_mm_scalef_ss is not the object's");
  /* Lanes of x are (NaN, 2, 3, 4) and of y (1, 5, 1, 4): only lane 3 is equal, giving 0x8;
     not-greater-or-equal holds for the unordered lane 0 and for 2 < 5 in lane 1, giving 0x3. */
  __m128 x = _mm_set_ps(4, 3, 2, __builtin_nanf("")), y = _mm_set_ps(4, 1, 5, 1);
  expect(_mm_cmp_ps_mask(x, y, _CMP_EQ_OQ) == 0x8, "_mm_cmp_ps_mask equal lanes");
  expect(_mm_cmp_ps_mask(x, y, _CMP_NGE_UQ) == 0x3, "_mm_cmp_ps_mask unordered or less");
  /* The true predicate sets every lane, and k = 0x2 leaves only lane 1. */
  expect(_mm_mask_cmp_pd_mask(0x2, _mm_set_pd(1, 2), _mm_set_pd(1, 3), _CMP_TRUE_UQ) == 0x2,
         "_mm_mask_cmp_pd_mask true limited to k");
  /* The integer compares answer 3 and 7 themselves and reach the named
   * compares of the library through the object's own tables. */
  expect(in_program((void *)&_mm_cmp_epi32_mask), "_mm_cmp_epi32_mask is not the object's");
  /* Lanes of ia are (1, 2, -3, 4) and of ib (1, -2, 3, 4): signed, only -3 < 3 in lane 2 holds
     (0x4); unsigned, -2 is a large value, so only 2 < it in lane 1 holds (0x2). */
  __m128i ia = _mm_set_epi32(4, -3, 2, 1), ib = _mm_set_epi32(4, 3, -2, 1);
  expect(_mm_cmp_epi32_mask(ia, ib, _MM_CMPINT_LT) == 0x4, "_mm_cmp_epi32_mask less than");
  expect(_mm_cmp_epu32_mask(ia, ib, _MM_CMPINT_LT) == 0x2, "_mm_cmp_epu32_mask less than");
  /* The expected results treat predicate 15 as always true, limited to k, and 11 as always false;
     their low three bits are those of 7 and 3. */
  expect(_mm_mask_cmp_epi8_mask(0x1234, ia, ib, 15) == 0x1234, "_mm_mask_cmp_epi8_mask true limited to k");
  expect(_mm_mask_cmp_epi64_mask(0xFF, ia, ib, 11) == 0, "_mm_mask_cmp_epi64_mask false");
  /* Scalef gives a * 2^floor(b): 3 * 2^2 = 12 in lane 0; lane 1 keeps a's 7. */
  __m128 s = _mm_scalef_ss(_mm_set_ps(9, 8, 7, 3.0f), _mm_set_ps(0, 0, 0, 2.7f));
  expect(s.__f32[0] == 12.0f && s.__f32[1] == 7.0f, "_mm_scalef_ss");
  /* Lane 0 is 3 * 2^1 = 6; lane 1 is 1 * 2^floor(-1.5) = 2^-2 = 0.25. */
  __m128d sp = _mm_scalef_pd(_mm_set_pd(1.0, 3.0), _mm_set_pd(-1.5, 1.0));
  expect(sp.__f64[0] == 6.0 && sp.__f64[1] == 0.25, "_mm_scalef_pd");

#if TV_WITH_AVX512_OBJECT
  /* Built only when the 512-bit object is linked too; a 64-byte load and store round trip shows
     its forms are present beside this one (i * 7 wraps in the byte). */
  unsigned char wide[64], copy[64];
  for (int i = 0; i < 64; i++) wide[i] = (unsigned char)(i * 7);
  _mm512_store_si512(copy, _mm512_load_si512(wide));
  expect(memcmp(wide, copy, 64) == 0, "trovec_avx512.o beside it");
#endif
  /* compress, conflict, permutes, leading zeros and dot products */
  expect(in_program((void *)&_mm_maskz_compress_epi32), "_mm_maskz_compress_epi32 is not the object's");
  expect(in_program((void *)&_mm_dpbusd_epi32), "_mm_dpbusd_epi32 is not the object's");
  /* Mask 0xA selects lanes 1 and 3, values 2 and 4, packed into the lowest lanes with the rest
     zeroed. */
  __m128i c = _mm_maskz_compress_epi32(0xA, _mm_set_epi32(4, 3, 2, 1));
  expect(c.__i32[0] == 2 && c.__i32[1] == 4 && c.__i32[2] == 0 && c.__i32[3] == 0,
         "_mm_maskz_compress_epi32 lanes");
  /* Lanes 0 and 15, values 0 and 15, are packed into lanes 0 and 1; the other lanes keep src's 9. */
  __m128i e = _mm_mask_compress_epi8(_mm_set1_epi8(9), 0x8001, _mm_set_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0));
  expect(e.__i8[0] == 0 && e.__i8[1] == 15 && e.__i8[2] == 9 && e.__i8[15] == 9, "_mm_mask_compress_epi8 lanes");
  /* Lanes are (1, 2, 1, 2); each lane gets a bit per earlier lane holding the same value, so lane
     2 gets bit 0 (1) and lane 3 bit 1 (2). */
  __m128i f = _mm_mask_conflict_epi32(_mm_set1_epi32(-1), 0xF, _mm_set_epi32(2, 1, 2, 1));
  expect(f.__i32[0] == 0 && f.__i32[1] == 0 && f.__i32[2] == 1 && f.__i32[3] == 2,
         "_mm_mask_conflict_epi32 lanes");
  /* Each lane sums four products of an unsigned byte of a (255) and a signed byte of b (-128) onto
     src's 1. */
  __m128i g = _mm_dpbusd_epi32(_mm_set1_epi32(1), _mm_set1_epi8(-1), _mm_set1_epi8(-128));
  expect(g.__i32[0] == 1 - 4 * 255 * 128 && g.__i32[3] == 1 - 4 * 255 * 128, "_mm_dpbusd_epi32 lanes");
  /* Lane 0 holds 0, giving 64 leading zeros, and lane 1 holds 1, giving 63. */
  __m128i z = _mm_lzcnt_epi64(_mm_set_epi64x(1, 0));
  expect(z.__i64[0] == 64 && z.__i64[1] == 63, "_mm_lzcnt_epi64 lanes");
  /* 0x1B is _MM_SHUFFLE(0, 1, 2, 3), which reverses the four lanes. */
  __m128 p = _mm_permute_ps(_mm_set_ps(4, 3, 2, 1), 0x1B);
  expect(p.__f32[0] == 4 && p.__f32[3] == 1, "_mm_permute_ps lanes");
  /* A count of 20 takes bytes 20 to 31 of the 32-byte pair, the last twelve bytes of the first
     source (1), then zeros in the top four lanes. */
  __m128i al = _mm_mask_alignr_epi8(_mm_set1_epi8(5), 0xFFFF, _mm_set1_epi8(1), _mm_set1_epi8(2), 20);
  expect(al.__i8[0] == 1 && al.__i8[11] == 1 && al.__i8[12] == 0 && al.__i8[15] == 0, "_mm_mask_alignr_epi8 lanes");
  /* Conversions: truncating stores into the image, predicated loads and
   * conversions, the masked byte store and the half-precision control. */
  expect(in_program((void *)&_mm_maskz_cvtepi32_epi8), "_mm_maskz_cvtepi32_epi8 is not the object's");
  expect(in_program((void *)&_mm_mask_cvtepi64_storeu_epi8), "_mm_mask_cvtepi64_storeu_epi8 is not the object's");
  /* Each lane keeps its low byte: 300 gives 0x2C, -1 0xFF, 0x1234 0x34 and 128 0x80, packed into
     the low four bytes with the rest zeroed. */
  __m128i n8 = _mm_maskz_cvtepi32_epi8(0xF, _mm_set_epi32(128, 0x1234, -1, 300));
  expect(n8.__u32[0] == 0x8034FF2C && n8.__u32[1] == 0 && n8.__u64[1] == 0, "_mm_maskz_cvtepi32_epi8 lanes");
  /* Mask 1 writes only lane 0 (-7); lane 1 keeps src's 9 and the upper 64 bits are zeroed. */
  __m128i m32 = _mm_mask_cvtepi64_epi32(_mm_set1_epi32(9), 1, _mm_set_epi64x(5, -7));
  expect(m32.__i32[0] == -7 && m32.__i32[1] == 9 && m32.__u64[1] == 0, "_mm_mask_cvtepi64_epi32 lanes");
  /* Mask 0x9 selects lanes 0 and 3, which get bytes -1 and -4 sign-extended; lanes 1 and 2 are
     zeroed. */
  __m128i sx = _mm_maskz_cvtepi8_epi32(0x9, _mm_set_epi8(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -4, 3, 2, -1));
  expect(sx.__i32[0] == -1 && sx.__i32[1] == 0 && sx.__i32[2] == 0 && sx.__i32[3] == -4,
         "_mm_maskz_cvtepi8_epi32 lanes");
  /* Mask 0x2 writes -3 into lane 1, lane 0 keeps src's 9, and the upper half is zeroed. */
  __m128 q = _mm_mask_cvtepi64_ps(_mm_set1_ps(9), 0x2, _mm_set_epi64x(-3, 5));
  expect(q.__f32[0] == 9 && q.__f32[1] == -3 && q.__f32[2] == 0 && q.__f32[3] == 0, "_mm_mask_cvtepi64_ps lanes");
  unsigned char bytes[4] = {1, 2, 3, 4};
  /* Only lane 1's truncated byte (0x1FF to 0xFF) is stored, at its place one byte past bytes + 1;
     the bytes around it keep their values. */
  _mm_mask_cvtepi64_storeu_epi8(bytes + 1, 0x2, _mm_set_epi64x(0x1FF, 0x1EE));
  expect(bytes[0] == 1 && bytes[1] == 2 && bytes[2] == 0xFF && bytes[3] == 4, "_mm_mask_cvtepi64_storeu_epi8 bytes");
  /* 65520 lies above the largest finite half, 65504; toward zero it becomes that value (0x7BFF)
     instead of infinity, and 1.0 becomes 0x3C00. */
  __m128i h = _mm_maskz_cvt_roundps_ph(0xF, _mm_set_ps(1, 1, 1, 65520.0f), _MM_FROUND_TO_ZERO);
  expect(h.__u16[0] == 0x7BFF && h.__u16[1] == 0x3C00 && h.__u64[1] == 0, "_mm_maskz_cvt_roundps_ph toward zero");
  /* 1 + 2^-30 has bits below float precision; rounding up gives the next float above 1, and lane 1
     keeps the first operand's 4. */
  __m128 n = _mm_maskz_cvt_roundsd_ss(1, _mm_set1_ps(4), _mm_set_pd(0, 1.0 + 0x1p-30), 10);
  expect(n.__f32[0] == 1.0f + 0x1p-23f && n.__f32[1] == 4, "_mm_maskz_cvt_roundsd_ss rounded up");
  /* The status is 0 only when every check passed. */
  return failures != 0;
}

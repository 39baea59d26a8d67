/* x86 source compiles unchanged: each enum, constant and macro that x86's
 * headers give the provided intrinsics, spelled and used as x86 code uses
 * them. The same file is compiled against the compiler's x86 headers on
 * the reference host and against trovec's on AArch64, so a name missing
 * or valued differently here fails one of the two builds. Nothing runs. */
#include <immintrin.h>

#if defined(__cplusplus)
/* The same text serves C and the C++ half that includes this file; the asserted expression is its
   own message. */
#define TV_ASSERT(e) static_assert(e, #e)
#else
#define TV_ASSERT(e) _Static_assert(e, #e)
#endif

/* Each _MM_PERM name is four two-bit fields, A = 0 to D = 3, its first letter in the top field:
   BADC is 1, 0, 3, 2, that is 0x4E. */
TV_ASSERT(_MM_PERM_AAAA == 0x00);
TV_ASSERT(_MM_PERM_AAAD == 0x03);
TV_ASSERT(_MM_PERM_BADC == 0x4E);
TV_ASSERT(_MM_PERM_DCBA == 0xE4);
TV_ASSERT(_MM_PERM_DDDD == 0xFF);
TV_ASSERT(_MM_TERNLOG_A == 0xF0 && _MM_TERNLOG_B == 0xCC && _MM_TERNLOG_C == 0xAA);
TV_ASSERT(_MM_MANT_NORM_p75_1p5 == 3 && _MM_MANT_SIGN_nan == 2);
TV_ASSERT(_MM_CMPINT_NLE == 6 && _MM_CMPINT_GE == 5 && _MM_CMPINT_UNUSED == 3);
/* _MM_SHUFFLE packs two-bit fields high first, 3, 2, 1, 0 giving 0xE4; _MM_SHUFFLE2 packs one-bit
   fields, 1, 0 giving 2. */
TV_ASSERT(_MM_SHUFFLE(3, 2, 1, 0) == 0xE4 && _MM_SHUFFLE2(1, 0) == 2);
/* The index packs source lane, destination lane and zero mask: 2 << 6 | 1 << 4 | 0x8 = 0x98. */
TV_ASSERT(_MM_MK_INSERTPS_NDX(2, 1, 0x8) == 0x98);
TV_ASSERT((_MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC) == 11 && _MM_FROUND_CUR_DIRECTION == 4);
TV_ASSERT(_CMP_NLT_US == 0x05 && _CMP_NLT_UQ == 0x15 && _CMP_TRUE_US == 0x1f);
TV_ASSERT(_MM_ROUND_UP == 0x4000 && _MM_FLUSH_ZERO_ON == 0x8000 && _MM_MASK_MASK == 0x1f80);
TV_ASSERT(_MM_EXCEPT_INEXACT == 0x20 && _MM_HINT_NTA == 0);
TV_ASSERT(_MM_HINT_ET0 == 7 && _MM_HINT_ET1 == 6 && _MM_HINT_T0 == 3 && _MM_HINT_T2 == 1);

/* The bodies pass the constants where the intrinsics take them, so the enum types, casts and macro
   forms must compile too; what the functions compute does not matter. */
__m512i trovec_x86_spellings_512(__m512i a, __m512i b, __m512i c, __m512d x, __m512 y) {
  /* The cast checks that _MM_PERM_ENUM names a type. */
  __m512i r = _mm512_shuffle_epi32(a, (_MM_PERM_ENUM)0x4E);
  __m256i h = _mm256_mask_shuffle_epi32(_mm512_castsi512_si256(r), 0x0F,
                                       _mm512_castsi512_si256(b), _MM_PERM_DCBA);
  r = _mm512_add_epi32(r, _mm512_zextsi256_si512(h));
  r = _mm512_ternarylogic_epi32(r, b, c, _MM_TERNLOG_A & (_MM_TERNLOG_B | _MM_TERNLOG_C));
  __mmask16 k = _mm512_cmp_epi32_mask(a, b, _MM_CMPINT_NLE);
  k = (__mmask16)(k & _mm512_cmp_ps_mask(y, y, _CMP_NLT_UQ));
  __m512d m = _mm512_getmant_pd(x, _MM_MANT_NORM_p75_1p5, _MM_MANT_SIGN_nan);
  m = _mm512_add_round_pd(m, x, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
  __m512 s = _mm512_roundscale_ps(y, _MM_FROUND_TO_NEAREST_INT);
  return _mm512_mask_add_epi32(r, k, _mm512_castpd_si512(m), _mm512_castps_si512(s));
}

float trovec_x86_spellings_128(__m128 r0, __m128 r1, __m128 r2, __m128 r3, __m128i s,
                               const char *p) {
  /* The transpose macro writes its four arguments in place, so they must be assignable. */
  _MM_TRANSPOSE4_PS(r0, r1, r2, r3);
  r0 = _mm_shuffle_ps(r0, r1, _MM_SHUFFLE(0, 1, 2, 3));
  __m128d d = _mm_shuffle_pd(_mm_castps_pd(r2), _mm_castps_pd(r3), _MM_SHUFFLE2(1, 0));
  r1 = _mm_round_ps(r1, _MM_FROUND_TRUNC);
  r2 = _mm_insert_ps(r2, r3, _MM_MK_INSERTPS_NDX(3, 0, 0x2));
  r3 = _MM_PICK_OUT_PS(r0, 2);
  r0 = _mm_cmp_ps(r0, r1, _CMP_NGE_UQ);
  int i = _mm_cmpistri(s, s, _SIDD_UBYTE_OPS | _SIDD_CMP_EQUAL_ORDERED | _SIDD_LEAST_SIGNIFICANT);
  _mm_prefetch(p, _MM_HINT_T0);
  _mm_prefetch(p, (enum _mm_hint)_MM_HINT_ET1);
  __m64 m = *(const __m64_u *)(const void *)(p + 1);
  /* The rounding mode read here is put back by the last _MM_SET_ROUNDING_MODE below. */
  unsigned mode = _MM_GET_ROUNDING_MODE();
  _MM_SET_ROUNDING_MODE(_MM_ROUND_TOWARD_ZERO);
  _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
  _MM_SET_EXCEPTION_MASK(_MM_MASK_MASK);
  unsigned flags = _MM_GET_EXCEPTION_STATE() & (_MM_EXCEPT_INEXACT | _MM_EXCEPT_INVALID);
  _MM_SET_ROUNDING_MODE(mode);
  float f;
  /* _MM_EXTRACT_FLOAT assigns lane 1 into its first argument rather than returning it. */
  _MM_EXTRACT_FLOAT(f, _mm_add_ps(_mm_add_ps(r0, r1), _mm_add_ps(r2, r3)), 1);
  return f + (float)_mm_cvtsd_f64(d) + (float)i + (float)flags + (float)_mm_cvtsi64_si32(m);
}

float trovec_x86_spellings_bf16(__bfloat16 b) { return _mm_cvtsbh_ss(b); }

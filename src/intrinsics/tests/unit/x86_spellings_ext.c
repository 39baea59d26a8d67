/* x86 source compiles unchanged, continued: the enums and constants of the
 * converting 512-bit loads, stores, gathers and scatters, the register
 * swizzles and the always-false and always-true integer compare
 * predicates. The compiler's x86 headers do not have these, so this file
 * is compiled only against trovec's headers. Nothing runs. */
#include <immintrin.h>

#if defined(__cplusplus)
/* Chooses static_assert in C++ and _Static_assert in C, the C++ half including this same file. */
#define TV_ASSERT(e) static_assert(e, #e)
#else
#define TV_ASSERT(e) _Static_assert(e, #e)
#endif

/* Only trovec's headers give these names, so the values asserted are trovec's own. */
TV_ASSERT(_MM_UPCONV_PS_FLOAT16 == 1 && _MM_UPCONV_PS_SINT16 == 5 && _MM_UPCONV_EPI32_SINT8 == 2);
TV_ASSERT(_MM_DOWNCONV_PS_UINT8 == 2 && _MM_DOWNCONV_EPI32_SINT16 == 4);
TV_ASSERT(_MM_UPCONV_EPI64_NONE == 0 && _MM_UPCONV_PD_NONE == 0);
TV_ASSERT(_MM_DOWNCONV_EPI64_NONE == 0 && _MM_DOWNCONV_PD_NONE == 0);
TV_ASSERT(_MM_BROADCAST32_NONE == 0 && _MM_BROADCAST_1X16 == 1 && _MM_BROADCAST_4X16 == 2);
TV_ASSERT(_MM_BROADCAST64_NONE == 0 && _MM_BROADCAST_1X8 == 1 && _MM_BROADCAST_4X8 == 2);
TV_ASSERT(_MM_SCALE_1 == 1 && _MM_SCALE_2 == 2 && _MM_SCALE_4 == 4 && _MM_SCALE_8 == 8);
TV_ASSERT(_MM_HINT_NONE == 0 && _MM_HINT_NT == 1);
/* DCBA is the identity swizzle, so it shares 0 with NONE. */
TV_ASSERT(_MM_SWIZ_REG_NONE == 0 && _MM_SWIZ_REG_DCBA == 0 && _MM_SWIZ_REG_CDAB == 1 &&
          _MM_SWIZ_REG_BADC == 2 && _MM_SWIZ_REG_AAAA == 3 && _MM_SWIZ_REG_BBBB == 4 &&
          _MM_SWIZ_REG_CCCC == 5 && _MM_SWIZ_REG_DDDD == 6 && _MM_SWIZ_REG_DACB == 7);
/* Here predicates 3 and 7 are named false and true; the other spellings file knows 3 only as
   _MM_CMPINT_UNUSED. */
TV_ASSERT(_MM_CMPINT_FALSE == 3 && _MM_CMPINT_TRUE == 7);

/* Each enum type is named in a local declaration before its value is passed, so both the type
   names and the constants must compile. */
__m512 trovec_x86_spellings_ext(const void *p, void *q, __m512i idx, __m512i a, __m512 v) {
  _MM_UPCONV_PS_ENUM up = _MM_UPCONV_PS_UINT8;
  _MM_BROADCAST32_ENUM bc = _MM_BROADCAST_4X16;
  _MM_MEM_HINT_ENUM hint = _MM_HINT_NONE;
  _MM_INDEX_SCALE_ENUM scale = _MM_SCALE_4;
  _MM_SWIZZLE_ENUM swz = _MM_SWIZ_REG_CDAB;
  __m512 r = _mm512_extload_ps(p, _MM_UPCONV_PS_FLOAT16, bc, hint);
  __m512i e = _mm512_mask_extload_epi32(a, 0x00FF, p, _MM_UPCONV_EPI32_SINT8, _MM_BROADCAST_1X16,
                                        _MM_HINT_NT);
  __m512d d = _mm512_extload_pd(p, _MM_UPCONV_PD_NONE, _MM_BROADCAST_1X8, _MM_HINT_NONE);
  __m512i l = _mm512_mask_extload_epi64(e, 0x0F, p, _MM_UPCONV_EPI64_NONE, _MM_BROADCAST64_NONE,
                                        _MM_HINT_NONE);
  r = _mm512_add_ps(r, _mm512_i32extgather_ps(idx, p, up, scale, _MM_HINT_NT));
  r = _mm512_add_ps(r, _mm512_i64extgather_pslo(idx, p, _MM_UPCONV_PS_NONE, _MM_SCALE_8, hint));
  _mm512_extstore_epi32(q, e, _MM_DOWNCONV_EPI32_SINT16, _MM_HINT_NT);
  _mm512_i32extscatter_ps(q, idx, v, _MM_DOWNCONV_PS_NONE, _MM_SCALE_1, _MM_HINT_NONE);
  _mm512_mask_i32loextscatter_pd(q, 0x3, idx, d, _MM_DOWNCONV_PD_NONE, _MM_SCALE_2, _MM_HINT_NONE);
  r = _mm512_swizzle_ps(r, swz);
  l = _mm512_mask_swizzle_epi64(l, 0x5A, l, _MM_SWIZ_REG_DCBA);
  /* The true compare and the negated false compare combine, so both new predicate names reach a
     compare. */
  __mmask16 k = _mm512_cmp_epi32_mask(e, l, _MM_CMPINT_TRUE);
  k = (__mmask16)(k & ~_mm512_cmp_epu32_mask(e, a, _MM_CMPINT_FALSE));
  /* _MM_PERM_ABCD serves here as a control of 128-bit blocks. */
  r = _mm512_permute4f128_ps(r, _MM_PERM_ABCD);
  return _mm512_mask_mov_ps(r, k, _mm512_castsi512_ps(l));
}

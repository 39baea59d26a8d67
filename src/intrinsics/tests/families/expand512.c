/* The zero 512-bit value, expand and compress against x86 silicon
 * (AVX-512F, VBMI2 for bytes and words), over the edge masks of
 * cases512.h: the expand-loads from a buffer of random bytes at varying
 * offsets, the compressing stores into a buffer of random bytes (the
 * result is the whole buffer after the store), and the register forms.
 * The forms no library exports run through TV_NEON (expand512_neon).
 * Footprints next to guard pages are unit tests (mem512_test.cc). */
#include "cases512.h"

const char tv_family_name[] = "expand512";

#define EACH(M, ...)                                                           \
  M(epi8, __m512i, __mmask64, 64, TV_I8, __VA_ARGS__)                          \
  M(epi16, __m512i, __mmask32, 32, TV_I16, __VA_ARGS__)                        \
  M(epi32, __m512i, __mmask16, 16, TV_I32, __VA_ARGS__)                        \
  M(epi64, __m512i, __mmask8, 8, TV_I64, __VA_ARGS__)                          \
  M(ps, __m512, __mmask16, 16, TV_LF32, __VA_ARGS__)                           \
  M(pd, __m512d, __mmask8, 8, TV_LF64, __VA_ARGS__)
#define DECLS(sfx, ...)                                                        \
  TV_NEON_DECL(_mm512_maskz_expandloadu_##sfx)                                 \
  TV_NEON_DECL(_mm512_mask_compress_##sfx)                                     \
  TV_NEON_DECL(_mm512_maskz_compress_##sfx)
EACH(DECLS, )
TV_NEON_DECL(_mm512_mask_compressstoreu_epi32)
TV_NEON_DECL(_mm512_mask_compressstoreu_ps)
TV_NEON_DECL(_mm512_mask_compressstoreu_epi64)
TV_NEON_DECL(_mm512_mask_compressstoreu_pd)
TV_NEON_DECL(_mm512_mask_expand_epi8)
TV_NEON_DECL(_mm512_maskz_expand_epi8)
TV_NEON_DECL(_mm512_mask_expand_epi16)
TV_NEON_DECL(_mm512_maskz_expand_epi16)

/* Merge- and zero-masked expand-loads of one mask, one record. */
#define EXPAND_LOAD(sfx, T, kt, n, L, _)                                       \
  TV512_MASK_LOOP(n, {                                                         \
    unsigned char mem[80];                                                     \
    TV_FILL(t, mem, L);                                                        \
    TV_RAND(T, src, L);                                                        \
    T r[2] = {_mm512_mask_expandloadu_##sfx(src, (kt)k, mem + i_ % 16),         \
              TV_NEON(_mm512_maskz_expandloadu_##sfx)((kt)k, mem + i_ % 16)};   \
    TV_OUT(t, "_mm512_mask(z)_expandloadu_" #sfx, r);                          \
  })
#define COMPRESS_STORE(fn, T, kt, n, L)                                        \
  TV512_MASK_LOOP(n, {                                                         \
    unsigned char mem[80];                                                     \
    TV_FILL(t, mem, TV_BYTES);                                                 \
    TV_RAND(T, a, L);                                                          \
    fn(mem + i_ % 16, (kt)k, a);                                               \
    TV_OUT(t, #fn, mem);                                                       \
  })
/* Register compress (and expand), merge- and zero-masked, one record. */
#define REGISTER(op, sfx, T, kt, n, L)                                         \
  TV512_MASK_LOOP(n, {                                                         \
    TV_RAND(T, src, L);                                                        \
    TV_RAND(T, a, L);                                                          \
    T r[2] = {TV_NEON(_mm512_mask_##op##_##sfx)(src, (kt)k, a),                 \
              TV_NEON(_mm512_maskz_##op##_##sfx)((kt)k, a)};                    \
    TV_OUT(t, "_mm512_mask(z)_" #op "_" #sfx, r);                              \
  })
#define COMPRESS(sfx, T, kt, n, L, _) REGISTER(compress, sfx, T, kt, n, L)

void tv_family_run(tv_ctx *t) {
  __m512i z = _mm512_setzero_si512();
  TV_OUT(t, "_mm512_setzero_si512", z);
  EACH(EXPAND_LOAD, )
  COMPRESS_STORE(_mm512_mask_compressstoreu_epi8, __m512i, __mmask64, 64, TV_I8)
  COMPRESS_STORE(_mm512_mask_compressstoreu_epi16, __m512i, __mmask32, 32, TV_I16)
  COMPRESS_STORE(TV_NEON(_mm512_mask_compressstoreu_epi32), __m512i, __mmask16, 16, TV_I32)
  COMPRESS_STORE(TV_NEON(_mm512_mask_compressstoreu_ps), __m512, __mmask16, 16, TV_LF32)
  COMPRESS_STORE(TV_NEON(_mm512_mask_compressstoreu_epi64), __m512i, __mmask8, 8, TV_I64)
  COMPRESS_STORE(TV_NEON(_mm512_mask_compressstoreu_pd), __m512d, __mmask8, 8, TV_LF64)
  EACH(COMPRESS, )
  REGISTER(expand, epi8, __m512i, __mmask64, 64, TV_I8)
  REGISTER(expand, epi16, __m512i, __mmask32, 32, TV_I16)
}

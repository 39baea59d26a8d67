/* 512-bit population counts, multishift, bit shuffle, two-way
 * intersection and byte permutes against x86 silicon (AVX-512 BITALG,
 * VPOPCNTDQ, VBMI, VP2INTERSECT): every form over random operands and the
 * edge masks; intersections of random, partly shared and all-equal
 * operands, each mask written between guard bytes; index bytes with their
 * unread bits set. The unmasked counts and the byte permutes libtrovec
 * exports from SVE code run through TV_NEON (bits512_neon). */
#include "cases512.h"

const char tv_family_name[] = "bits512";

TV_NEON_DECL(_mm512_popcnt_epi8)
TV_NEON_DECL(_mm512_popcnt_epi16)
TV_NEON_DECL(_mm512_popcnt_epi32)
TV_NEON_DECL(_mm512_popcnt_epi64)
TV_NEON_DECL(_mm512_permutexvar_epi8)
TV_NEON_DECL(_mm512_mask_permutexvar_epi8)
TV_NEON_DECL(_mm512_permutex2var_epi8)
TV_NEON_DECL(_mm512_mask_permutex2var_epi8)
TV_NEON_DECL(_mm512_mask2_permutex2var_epi8)
TV_NEON_DECL(_mm512_maskz_permutex2var_epi8)

#define POPCNT(w, kt)                                                        \
  for (int r_ = 0; r_ < TV_ROUNDS; r_++) {                                   \
    TV_RAND(__m512i, a, TV_I##w);                                            \
    __m512i r = TV_NEON(_mm512_popcnt_epi##w)(a);                            \
    TV_OUT(t, "_mm512_popcnt_epi" #w, r);                                    \
  }                                                                          \
  MASK512_1(_mm512_mask_popcnt_epi##w, __m512i, kt, 512 / w, TV_I##w, TV_EXACT) \
  MASKZ512_1(_mm512_maskz_popcnt_epi##w, __m512i, kt, 512 / w, TV_I##w, TV_EXACT)

static void counts(tv_ctx *t) {
  POPCNT(8, __mmask64)
  POPCNT(16, __mmask32)
  POPCNT(32, __mmask16)
  POPCNT(64, __mmask8)
}

static void shuffles(tv_ctx *t) {
  ALL512_2(multishift, epi64_epi8, __m512i, __mmask64, 64, TV_BYTES, TV_EXACT)
  CASE512_2(_mm512_bitshuffle_epi64_mask, __m512i, TV_BYTES, TV_EXACT)
  TV512_MASK_LOOP(64, {
    TV_RAND(__m512i, b, TV_BYTES);
    TV_RAND(__m512i, c, TV_BYTES);
    __mmask64 r = _mm512_mask_bitshuffle_epi64_mask(k, b, c);
    TV_OUT(t, "_mm512_mask_bitshuffle_epi64_mask", r);
  })
}

/* Round i: random (i % 3 == 0), every other element of b taken from a
 * rotated (1), or all elements equal (2). Each mask is followed by a
 * guard element a wider store would overwrite. */
#define INTERSECT(w, n, kt)                                                  \
  for (int i = 0; i < TV_ROUNDS; i++) {                                      \
    uint##w##_t x[n], y[n];                                                  \
    TV_FILL(t, x, TV_I##w);                                                  \
    TV_FILL(t, y, TV_I##w);                                                  \
    for (int j = 0; j < (n); j++) {                                          \
      if (i % 3 == 1 && j % 2 == 0) y[j] = x[(j + i) % (n)];                 \
      if (i % 3 == 2) x[j] = y[j] = x[0];                                    \
    }                                                                        \
    __m512i a, b;                                                            \
    memcpy(&a, x, 64);                                                       \
    memcpy(&b, y, 64);                                                       \
    kt m[4] = {(kt)0x5A5A, (kt)0xA5A5, (kt)0x3C3C, (kt)0xC3C3};              \
    _mm512_2intersect_epi##w(a, b, &m[0], &m[2]);                            \
    TV_OUT(t, "_mm512_2intersect_epi" #w, m);                                \
  }

/* Index bytes and tables: random bytes, so bits 6 and 7 are set too. */
#define PERM1(fn, ...)                                                       \
  TV512_MASK_LOOP(64, {                                                      \
    TV_RAND(__m512i, src, TV_BYTES);                                         \
    TV_RAND(__m512i, idx, TV_BYTES);                                         \
    TV_RAND(__m512i, a, TV_BYTES);                                           \
    __m512i r = fn(__VA_ARGS__);                                             \
    TV_OUT(t, #fn, r);                                                       \
  })
#define PERM2(fn, ...)                                                       \
  TV512_MASK_LOOP(64, {                                                      \
    TV_RAND(__m512i, a, TV_BYTES);                                           \
    TV_RAND(__m512i, idx, TV_BYTES);                                         \
    TV_RAND(__m512i, b, TV_BYTES);                                           \
    __m512i r = TV_NEON(fn)(__VA_ARGS__);                                    \
    TV_OUT(t, #fn, r);                                                       \
  })

static void permutes(tv_ctx *t) {
  PERM1(TV_NEON(_mm512_permutexvar_epi8), idx, a)
  PERM1(TV_NEON(_mm512_mask_permutexvar_epi8), src, (__mmask64)k, idx, a)
  PERM1(_mm512_maskz_permutexvar_epi8, (__mmask64)k, idx, a)
  PERM2(_mm512_permutex2var_epi8, a, idx, b)
  PERM2(_mm512_mask_permutex2var_epi8, a, (__mmask64)k, idx, b)
  PERM2(_mm512_mask2_permutex2var_epi8, a, idx, (__mmask64)k, b)
  PERM2(_mm512_maskz_permutex2var_epi8, (__mmask64)k, a, idx, b)
}

void tv_family_run(tv_ctx *t) {
  counts(t);
  shuffles(t);
  INTERSECT(32, 16, __mmask16)
  INTERSECT(64, 8, __mmask8)
  permutes(t);
}

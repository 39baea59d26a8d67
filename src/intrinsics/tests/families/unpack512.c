/* The 512-bit unpacks of every lane type with their masked forms, the
 * float OR and the double not-equal compare, against x86 silicon
 * (AVX-512F/BW/DQ). Every call goes through TV_NEON, so the unpack512_neon
 * run holds the NEON forms no library exports to the same records.
 * Masks are the edge cases and random ones; one further round puts
 * signalling NaNs of both signs and both zeros in every lane, each met
 * by every other, and records the results bit for bit. */
#include "move512_cases.h"

const char tv_family_name[] = "unpack512";

/* Declared one per line: the _neon link requires each name it reads. */
TV_NEON_DECL(_mm512_unpacklo_epi8)
TV_NEON_DECL(_mm512_mask_unpacklo_epi8)
TV_NEON_DECL(_mm512_maskz_unpacklo_epi8)
TV_NEON_DECL(_mm512_unpackhi_epi8)
TV_NEON_DECL(_mm512_mask_unpackhi_epi8)
TV_NEON_DECL(_mm512_maskz_unpackhi_epi8)
TV_NEON_DECL(_mm512_unpacklo_epi16)
TV_NEON_DECL(_mm512_mask_unpacklo_epi16)
TV_NEON_DECL(_mm512_maskz_unpacklo_epi16)
TV_NEON_DECL(_mm512_unpackhi_epi16)
TV_NEON_DECL(_mm512_mask_unpackhi_epi16)
TV_NEON_DECL(_mm512_maskz_unpackhi_epi16)
TV_NEON_DECL(_mm512_unpacklo_epi32)
TV_NEON_DECL(_mm512_mask_unpacklo_epi32)
TV_NEON_DECL(_mm512_maskz_unpacklo_epi32)
TV_NEON_DECL(_mm512_unpackhi_epi32)
TV_NEON_DECL(_mm512_mask_unpackhi_epi32)
TV_NEON_DECL(_mm512_maskz_unpackhi_epi32)
TV_NEON_DECL(_mm512_unpacklo_epi64)
TV_NEON_DECL(_mm512_mask_unpacklo_epi64)
TV_NEON_DECL(_mm512_maskz_unpacklo_epi64)
TV_NEON_DECL(_mm512_unpackhi_epi64)
TV_NEON_DECL(_mm512_mask_unpackhi_epi64)
TV_NEON_DECL(_mm512_maskz_unpackhi_epi64)
TV_NEON_DECL(_mm512_unpacklo_ps)
TV_NEON_DECL(_mm512_mask_unpacklo_ps)
TV_NEON_DECL(_mm512_maskz_unpacklo_ps)
TV_NEON_DECL(_mm512_unpackhi_ps)
TV_NEON_DECL(_mm512_mask_unpackhi_ps)
TV_NEON_DECL(_mm512_maskz_unpackhi_ps)
TV_NEON_DECL(_mm512_unpacklo_pd)
TV_NEON_DECL(_mm512_mask_unpacklo_pd)
TV_NEON_DECL(_mm512_maskz_unpacklo_pd)
TV_NEON_DECL(_mm512_unpackhi_pd)
TV_NEON_DECL(_mm512_mask_unpackhi_pd)
TV_NEON_DECL(_mm512_maskz_unpackhi_pd)
TV_NEON_DECL(_mm512_or_ps)
TV_NEON_DECL(_mm512_cmpneq_pd_mask)
TV_NEON_DECL(_mm512_mask_cmpneq_pd_mask)

#define I __m512i
#define F __m512
#define D __m512d

/* Lane i of a holds pattern i % 4 and lane i of b pattern (i + i / 4) % 4,
 * of `width` bits: a signalling NaN of each sign, -0 and +0. */
static void specials(void *a, void *b, int width) {
  static const uint32_t p32[4] = {0x7fa00001, 0xffa00000, 0x80000000, 0};
  static const uint64_t p64[4] = {0x7ff0000000000001ull, 0xfff4000000000000ull, 0x8000000000000000ull, 0};
  int bytes = width / 8;
  for (int i = 0; i < 64 / bytes; i++) {
    const void *pa = width == 64 ? (const void *)&p64[i % 4] : (const void *)&p32[i % 4];
    const void *pb = width == 64 ? (const void *)&p64[(i + i / 4) % 4] : (const void *)&p32[(i + i / 4) % 4];
    memcpy((char *)a + bytes * i, pa, bytes);
    memcpy((char *)b + bytes * i, pb, bytes);
  }
}

/* The six unpacks of one lane type on one set of inputs. */
#define UNPACK6(T, sfx, K)                                                   \
  {                                                                          \
    T r[6] = {TV_NEON(_mm512_unpacklo_##sfx)(a, b),                          \
              TV_NEON(_mm512_mask_unpacklo_##sfx)(src, (K)k, a, b),          \
              TV_NEON(_mm512_maskz_unpacklo_##sfx)((K)k, a, b),              \
              TV_NEON(_mm512_unpackhi_##sfx)(a, b),                          \
              TV_NEON(_mm512_mask_unpackhi_##sfx)(src, (K)k, a, b),          \
              TV_NEON(_mm512_maskz_unpackhi_##sfx)((K)k, a, b)};             \
    TV_OUT(t, "unpack_" #sfx, r);                                            \
  }
/* Random rounds over the edge masks, then the special round under a mask
 * of alternate lanes (src holds the patterns too). */
#define UNPACK(T, sfx, K, n, lanes, width)                                   \
  TV_MOVE512_LOOP(n, {                                                       \
    TV_RAND(T, src, lanes);                                                  \
    TV_RAND(T, a, lanes);                                                    \
    TV_RAND(T, b, lanes);                                                    \
    UNPACK6(T, sfx, K)                                                       \
  })                                                                         \
  {                                                                          \
    uint64_t k = 0x5555555555555555ull;                                      \
    T src, a, b;                                                             \
    specials(&a, &b, width);                                                 \
    specials(&src, &src, width);                                             \
    UNPACK6(T, sfx, K)                                                       \
  }
static void unpacks(tv_ctx *t) {
  UNPACK(I, epi8, __mmask64, 64, TV_I8, 32) UNPACK(I, epi16, __mmask32, 32, TV_I16, 32)
  UNPACK(I, epi32, __mmask16, 16, TV_I32, 32) UNPACK(I, epi64, __mmask8, 8, TV_I64, 64)
  UNPACK(F, ps, __mmask16, 16, TV_LF32, 32) UNPACK(D, pd, __mmask8, 8, TV_LF64, 64)
}

/* The OR of floats and the not-equal compare of doubles; b takes a's
 * value in the lanes of a second mask, so equal lanes occur. */
#define OR_NEQ                                                               \
  {                                                                          \
    F o = TV_NEON(_mm512_or_ps)(fa, fb);                                     \
    TV_OUT(t, "_mm512_or_ps", o);                                            \
    __mmask8 m[2] = {TV_NEON(_mm512_cmpneq_pd_mask)(da, db),                 \
                     TV_NEON(_mm512_mask_cmpneq_pd_mask)((__mmask8)k, da, db)}; \
    TV_OUT(t, "_mm512_(mask_)cmpneq_pd_mask", m);                            \
  }
static void or_neq(tv_ctx *t) {
  TV_MOVE512_LOOP(8, {
    TV_RAND(F, fa, TV_LF32);
    TV_RAND(F, fb, TV_LF32);
    TV_RAND(D, da, TV_LF64);
    TV_RAND(D, db, TV_LF64);
    uint64_t same = tv_rand(t);
    for (int i = 0; i < 8; i++)
      if (same >> i & 1) memcpy((char *)&db + 8 * i, (char *)&da + 8 * i, 8);
    OR_NEQ
  })
  uint64_t k = 0xA5;
  F fa, fb;
  D da, db;
  specials(&fa, &fb, 32);
  specials(&da, &db, 64);
  OR_NEQ
}

void tv_family_run(tv_ctx *t) {
  unpacks(t);
  or_neq(t);
}

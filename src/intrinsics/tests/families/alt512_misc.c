/* 512-bit integer minimum and maximum of every width and sign, leading-zero
 * counts, zero-masked conflict detection and the double reciprocal
 * estimate against x86 silicon (AVX-512F/BW/CD). Every call goes through
 * TV_NEON: the records are the plain names', and the alt512_misc_neon run
 * holds the library's hidden NEON forms of those names, which no build
 * exports, to them. */
#include "arith512_cases.h"

const char tv_family_name[] = "alt512_misc";

#define DECL_MM(s) TV_NEON_DECL(_mm512_mask_max_##s) TV_NEON_DECL(_mm512_maskz_max_##s) \
  TV_NEON_DECL(_mm512_mask_min_##s) TV_NEON_DECL(_mm512_maskz_min_##s) TV_NEON_DECL(_mm512_min_##s)
DECL_MM(epi8)
DECL_MM(epi16)
DECL_MM(epi32)
DECL_MM(epi64)
DECL_MM(epu8)
DECL_MM(epu16)
DECL_MM(epu32)
DECL_MM(epu64)
TV_NEON_DECL(_mm512_max_epi8)
TV_NEON_DECL(_mm512_max_epi16)
TV_NEON_DECL(_mm512_max_epi64)
TV_NEON_DECL(_mm512_max_epu8)
TV_NEON_DECL(_mm512_max_epu16)
TV_NEON_DECL(_mm512_max_epu32)
TV_NEON_DECL(_mm512_max_epu64)
TV_NEON_DECL(_mm512_lzcnt_epi32)
TV_NEON_DECL(_mm512_lzcnt_epi64)
TV_NEON_DECL(_mm512_mask_lzcnt_epi32)
TV_NEON_DECL(_mm512_mask_lzcnt_epi64)
TV_NEON_DECL(_mm512_maskz_lzcnt_epi32)
TV_NEON_DECL(_mm512_maskz_lzcnt_epi64)
TV_NEON_DECL(_mm512_maskz_conflict_epi32)
TV_NEON_DECL(_mm512_maskz_conflict_epi64)
TV_NEON_DECL(_mm512_rcp14_pd)

/* Integer lane types: suffix, mask type, lane count, lane kind. */
#define LANES(M, ...)                                                        \
  M(__VA_ARGS__, epi8, __mmask64, 64, TV_I8) M(__VA_ARGS__, epi16, __mmask32, 32, TV_I16) \
  M(__VA_ARGS__, epi32, __mmask16, 16, TV_I32) M(__VA_ARGS__, epi64, __mmask8, 8, TV_I64) \
  M(__VA_ARGS__, epu8, __mmask64, 64, TV_I8) M(__VA_ARGS__, epu16, __mmask32, 32, TV_I16) \
  M(__VA_ARGS__, epu32, __mmask16, 16, TV_I32) M(__VA_ARGS__, epu64, __mmask8, 8, TV_I64)
#define MASKED(op, s, kt, n, L) C512_BINARY_MASKED_W(TV_NEON, op, s, __m512i, kt, n, L, TV_EXACT)
#define PLAIN(op, s, kt, n, L) C512_BINARY_PLAIN_N(op, s, __m512i, L, TV_EXACT)

static void minmax(tv_ctx *t) {
  LANES(MASKED, max)
  LANES(MASKED, min)
  LANES(PLAIN, min)
  /* The unmasked signed 32-bit maximum's NEON form is tested elsewhere. */
  PLAIN(max, epi8, , , TV_I8)
  PLAIN(max, epi16, , , TV_I16)
  PLAIN(max, epi64, , , TV_I64)
  PLAIN(max, epu8, , , TV_I8)
  PLAIN(max, epu16, , , TV_I16)
  PLAIN(max, epu32, , , TV_I32)
  PLAIN(max, epu64, , , TV_I64)
}

/* Random lanes shifted right by a random count up to the width (zero
 * lanes included), so that every count from 0 to w occurs. */
static __m512i shifted(tv_ctx *t, int w) {
  __m512i v;
  TV_FILL(t, v, TV_BYTES);
  uint64_t x[8];
  memcpy(x, &v, 64);
  for (int i = 0; i < 8; i++) {
    unsigned s = tv_rand(t) % 65;
    if (w == 64) {
      x[i] = s == 64 ? 0 : x[i] >> s;
    } else {
      uint32_t lo = (uint32_t)x[i], hi = (uint32_t)(x[i] >> 32);
      lo = s % 33 == 32 ? 0 : lo >> s % 33;
      hi = s / 2 == 32 ? 0 : hi >> s / 2 % 32;
      x[i] = lo | (uint64_t)hi << 32;
    }
  }
  memcpy(&v, x, 64);
  return v;
}

#define LZCNT(s, kt, n)                                                      \
  TV512_MLOOP(n, {                                                           \
    TV_RAND(__m512i, src, TV_BYTES);                                         \
    __m512i a = shifted(t, n == 16 ? 32 : 64);                               \
    __m512i r[3] = {TV_NEON(_mm512_lzcnt_##s)(a), TV_NEON(_mm512_mask_lzcnt_##s)(src, (kt)k, a), \
                    TV_NEON(_mm512_maskz_lzcnt_##s)((kt)k, a)};              \
    TV_OUT(t, "_mm512_(mask(z)_)lzcnt_" #s, r);                              \
  })

/* Lanes from a small set (many repeats), or differing only in their upper
 * 32 bits, or random. */
static __m512i repeats(tv_ctx *t, int w, int i) {
  uint64_t x[8];
  for (int j = 0; j < 8; j++) {
    uint64_t r = tv_rand(t);
    switch (i % 3) {
      case 0: x[j] = w == 32 ? (r & 3) | (r >> 16 & 3) << 32 : r & 3; break;
      case 1: x[j] = w == 32 ? (r & 0x100000003ull) * 0x10001 : (r & 3) << 40 | 7; break;
      default: x[j] = r;
    }
  }
  __m512i v;
  memcpy(&v, x, 64);
  return v;
}

#define CONFLICT(s, kt, n, w)                                                \
  TV512_MLOOP(n, {                                                           \
    __m512i a = repeats(t, w, i_);                                           \
    __m512i r = TV_NEON(_mm512_maskz_conflict_##s)((kt)k, a);                \
    TV_OUT(t, "_mm512_maskz_conflict_" #s, r);                               \
  })

void tv_family_run(tv_ctx *t) {
  tv512_rounds = 10;
  minmax(t);
  tv512_rounds = 24;
  LZCNT(epi32, __mmask16, 16)
  LZCNT(epi64, __mmask8, 8)
  CONFLICT(epi32, __mmask16, 16, 32)
  CONFLICT(epi64, __mmask8, 8, 64)
  tv512_rounds = 16;
  TV512_LOOP({
    TV_RAND(__m512d, a, TV_LF64);
    __m512d r = TV_NEON(_mm512_rcp14_pd)(a);
    TV_OUTK(t, "_mm512_rcp14_pd", r, TV_F64);
  })
}

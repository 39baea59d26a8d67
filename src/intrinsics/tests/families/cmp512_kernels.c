/* The rows of the 512-bit signed byte compare-kernel table against x86's
 * byte compare of the same predicate (AVX-512BW): rows 0, 1, 2, 5, 6 are
 * the kernels, row 4 the exported not-equal compare, rows 3 and 7 empty
 * (recorded as 0). Operands are random bytes with the edge mix, and pairs
 * that are equal or one apart lane by lane (0x7F against 0x80 among them),
 * so every predicate meets equal, neighbouring and sign-crossing lanes.
 * The table is private to the library, so this family links its static
 * archive. */
#include "arith512_cases.h"

const char tv_family_name[] = "cmp512_kernels";

#if TV_REFERENCE_SIDE
#define ROW(p) m[p] = (uint64_t)_mm512_cmp_epi8_mask(a, b, p);
static void all_rows(uint64_t m[8], __m512i a, __m512i b) {
  ROW(0) ROW(1) ROW(2) ROW(4) ROW(5) ROW(6)
  m[3] = m[7] = 0;
}
#else
typedef struct {
  uint64_t key;
  const void *fn;
} row_t;
extern const row_t g_FunListCmpEpi8Neon[8];
static void all_rows(uint64_t m[8], __m512i a, __m512i b) {
  for (int p = 0; p < 8; p++) {
    const row_t *row = &g_FunListCmpEpi8Neon[p];
    m[p] = row->fn ? ((__mmask64(*)(__m512i, __m512i))row->fn)(a, b) : 0;
    if (row->key != (uint64_t)p || !row->fn != (p == 3 || p == 7)) m[p] = 0x5A5A5A5A5A5A5A5Aull; /* a wrong row shows */
  }
}
#endif

void tv_family_run(tv_ctx *t) {
  tv512_rounds = 64;
  TV512_LOOP({
    TV_RAND(__m512i, a, TV_I8);
    TV_RAND(__m512i, b, TV_I8);
    if (i_ & 1) {
      /* Lane j of b: a's lane, or one above or below it (wrapping). */
      uint64_t pick = tv_rand(t), up = tv_rand(t);
      uint8_t x[64];
      memcpy(x, &a, 64);
      for (int j = 0; j < 64; j++) x[j] = (uint8_t)(x[j] + (pick >> j & 1 ? (up >> j & 1 ? 1 : -1) : 0));
      memcpy(&b, x, 64);
      __asm__ volatile("" : : "r"(&b) : "memory");
    }
    uint64_t m[8];
    all_rows(m, a, b);
    TV_OUT(t, "g_FunListCmpEpi8Neon rows", m);
  })
}

/* The rows of the 512-bit signed byte and dword compare-kernel tables
 * against x86's compare of the same predicate (AVX-512F/BW): rows 0, 1,
 * 2, 5, 6 are kernels, row 4 the exported not-equal compare (bytes) or a
 * kernel (dwords), rows 3 and 7 empty (recorded as 0). Operands are random bytes with the edge mix, and pairs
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
#define ROW32(p) m[p] = (uint64_t)_mm512_cmp_epi32_mask(a, b, p);
static void all_rows32(uint64_t m[8], __m512i a, __m512i b) {
  ROW32(0) ROW32(1) ROW32(2) ROW32(4) ROW32(5) ROW32(6)
  m[3] = m[7] = 0;
}
#else
typedef struct {
  uint64_t key;
  const void *fn;
} row_t;
extern const row_t g_FunListCmpEpi8Neon[8];
extern const row_t g_FunListCmpEpi32Neon[8];
#define ALL_ROWS(name, table, kt)                                            \
  static void name(uint64_t m[8], __m512i a, __m512i b) {                    \
    for (int p = 0; p < 8; p++) {                                            \
      const row_t *row = &table[p];                                          \
      m[p] = row->fn ? ((kt(*)(__m512i, __m512i))row->fn)(a, b) : 0;         \
      if (row->key != (uint64_t)p || !row->fn != (p == 3 || p == 7))         \
        m[p] = 0x5A5A5A5A5A5A5A5Aull; /* a wrong row shows */                \
    }                                                                        \
  }
ALL_ROWS(all_rows, g_FunListCmpEpi8Neon, __mmask64)
ALL_ROWS(all_rows32, g_FunListCmpEpi32Neon, __mmask16)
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
    /* The same bytes as dwords: every fourth lane pair differs by at most
     * one in its low byte, the others share their low bytes. */
    all_rows32(m, a, b);
    TV_OUT(t, "g_FunListCmpEpi32Neon rows", m);
  })
}

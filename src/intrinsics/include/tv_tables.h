/* Read-only tables shared by every unit: lane-bit tables for turning mask
 * bits into lane masks and back, the per-immediate function-table row, and
 * the rounding tables. All are hidden: defined once in base/ for the
 * shared libraries, and compiled into each relocatable object that needs
 * them (a shared library exports no data). */
#ifndef TV_TABLES_H
#define TV_TABLES_H

#include <stdint.h>

#include "tv_internal.h"

/* Lane i holds 1 << i (byte lanes repeat 1 to 128). */
extern TV_HIDDEN const uint8_t g_mask_epi8[16];
extern TV_HIDDEN const uint16_t g_mask_epi16[8];
extern TV_HIDDEN const uint32_t g_mask_epi32[4];
extern TV_HIDDEN const uint64_t g_mask_epi64[2];

/* Index vectors of the 8-bit shuffle controls, one row per control: the
 * four 2-bit fields of the control pick lanes. `words` moves 32-bit lanes
 * (byte 4i + k is 4 * field i + k), `halves` moves the four 16-bit lanes
 * of a 64-bit half (byte 2i + k is 2 * field i + k) and `halves_hi` the
 * same within the upper half (plus 8). Every shuffle by an 8-bit control
 * reads its row of this one table (kernels/shuffle_picks.c). */
typedef struct TvShufflePicks {
  uint8_t words[16];
  uint8_t halves[8];
  uint8_t halves_hi[8];
} TvShufflePicks;
extern TV_HIDDEN const TvShufflePicks g_shuffle_picks[256];

/* One row of a per-immediate table: the key always equals the row's index
 * and is never searched; a caller masks its immediate to the table's range
 * and takes that row. */
typedef struct FunListEntry {
  uint64_t key;
  const void *fn;
} FunListEntry;

/* The 32 floating-point compare predicates, for building one kernel per
 * predicate and the FunList rows that point at them. */
#define TV_EACH_PREDICATE(M)                                                  \
  M(0) M(1) M(2) M(3) M(4) M(5) M(6) M(7) M(8) M(9) M(10) M(11) M(12) M(13)   \
  M(14) M(15) M(16) M(17) M(18) M(19) M(20) M(21) M(22) M(23) M(24) M(25)     \
  M(26) M(27) M(28) M(29) M(30) M(31)
#define TV_CMP_ROW_PS(p) {p, (const void *)cmp_ps_##p},
#define TV_CMP_ROW_PD(p) {p, (const void *)cmp_pd_##p},

/* Swizzle tables have nine rows (0 and 8 the plain masked copy). A code
 * outside 0..8 has no row: it takes row 0, the plain masked copy, rather
 * than reading past the table. */
#define TV_SWIZZLE_ROW(code) ((unsigned)(code) <= 8u ? (unsigned)(code) : 0u)

/* ANDed with (FPCR | 0xC00000), entry r - 8 sets FPCR.RMode for the x86
 * rounding control r = 8 (nearest), 9 (down), 10 (up), 11 (toward zero). */
static const uint64_t g_fpcr_rmode_mask[4] = {
    0xFFFFFFFFFF3FFFFFull, 0xFFFFFFFFFFBFFFFFull, 0xFFFFFFFFFF7FFFFFull,
    0xFFFFFFFFFFFFFFFFull};
/* The x86 rounding control for FPCR.RMode 1 (up), 2 (down), 3 (zero). */
static const uint32_t g_rmode_to_round[3] = {10, 9, 11};

static inline uint64_t tv_fpcr_read(void) {
  uint64_t v;
  __asm__ volatile("mrs %0, fpcr" : "=r"(v));
  return v;
}
static inline void tv_fpcr_write(uint64_t v) {
  __asm__ volatile("msr fpcr, %0" : : "r"(v) : "memory");
}

/* Table decoding of a rounding operand: returns the FPCR value to compute
 * under (the current one when r is not 8 to 11). Callers keep the old
 * value, write this one, compute, and write the old one back on every
 * path. */
static inline uint64_t tv_fpcr_for_rounding(uint64_t fpcr, int r) {
  unsigned index = (unsigned)r - 8u;
  return index <= 3 ? (fpcr | 0xC00000u) & g_fpcr_rmode_mask[index] : fpcr;
}

#endif

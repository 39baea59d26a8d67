/* _mm256_zeroupper: bits 128 and up of all 32 vector registers cleared,
 * bits 0-127 of each kept, at any vector length.
 *
 * One predicate covers every byte lane but the first 16 (all lanes
 * exclusive-or the first 16), and each register is exclusive-ored with
 * itself under it. The low 128 bits are never written, so d8-d15 (and
 * whatever else a caller keeps there) need no saving; only p0 and p1
 * change, which every call may change anyway. No memory and no FPCR bit
 * is touched.
 *
 * Not part of libtrovec512 until its NEON form exists. */
#include "tv_sve256.h"

#if !TV_BUILD_512

#define TV_ZU_CLEAR(n) "eor z" #n ".b, p0/m, z" #n ".b, z" #n ".b\n\t"
#define TV_ZU_CLEAR8(a, b, c, d, e, f, g, h)                                 \
  TV_ZU_CLEAR(a) TV_ZU_CLEAR(b) TV_ZU_CLEAR(c) TV_ZU_CLEAR(d)               \
  TV_ZU_CLEAR(e) TV_ZU_CLEAR(f) TV_ZU_CLEAR(g) TV_ZU_CLEAR(h)

TV_SVE256(void, _mm256_zeroupper, (void)) {
  __asm__ volatile("ptrue p0.b\n\t"
                   "ptrue p1.b, vl16\n\t"
                   "eor p0.b, p0/z, p0.b, p1.b\n\t"
                   TV_ZU_CLEAR8(0, 1, 2, 3, 4, 5, 6, 7)
                   TV_ZU_CLEAR8(8, 9, 10, 11, 12, 13, 14, 15)
                   TV_ZU_CLEAR8(16, 17, 18, 19, 20, 21, 22, 23)
                   TV_ZU_CLEAR8(24, 25, 26, 27, 28, 29, 30, 31)
                   : : : "p0", "p1");
}

#endif

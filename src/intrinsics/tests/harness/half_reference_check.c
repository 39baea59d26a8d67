/* Checks the half-precision reference model against F16C silicon: every
 * one of the 65,536 half patterns widened, and narrowing of each finite
 * half, the midpoints to its neighbour and the floats either side of
 * them, in all four MXCSR directions. Exits 77 (skipped) without F16C. */
#include <immintrin.h>
#include <math.h>
#include <stdio.h>

#include "tv_half_ref.h"

static unsigned long failures;

__attribute__((target("f16c"))) static uint16_t silicon_narrow(float x) {
  return (uint16_t)_mm_extract_epi16(_mm_cvtps_ph(_mm_set_ss(x), _MM_FROUND_CUR_DIRECTION), 0);
}
__attribute__((target("f16c"))) static float silicon_widen(uint16_t h) {
  return _mm_cvtss_f32(_mm_cvtph_ps(_mm_cvtsi32_si128(h)));
}

static void narrow(float x, int dir) {
  uint16_t want = silicon_narrow(x), got = tv_ref_double_to_half(x, dir);
  if (want != got && failures++ < 20)
    fprintf(stderr, "narrow %a direction %d: silicon %04x, model %04x\n", x, dir, want, got);
}

int main(void) {
  __builtin_cpu_init();
  if (!__builtin_cpu_supports("f16c")) return 77;
  static const float beyond[] = {65519.0f, 65520.0f, 65535.9f, 65536.0f, 1e10f, 0x1p-25f,
                                 0x1p-26f, 0x1.8p-25f, 3e38f, 0x1p-149f};
  for (int dir = 0; dir < 4; dir++) {
    _MM_SET_ROUNDING_MODE((unsigned)dir << 13);
    for (unsigned h = 0; h < 0x10000; h++) {
      float want = silicon_widen((uint16_t)h);
      double got = tv_ref_half_to_double((uint16_t)h);
      if (!(want == got || (isnan(want) && isnan(got))) && failures++ < 20)
        fprintf(stderr, "widen %04x: silicon %a, model %a\n", h, want, got);
      if ((h & 0x7C00) == 0x7C00) continue;
      float lo = (float)got;
      narrow(lo, dir);
      unsigned next = h + 1;
      if ((next & 0x7FFF) == 0 || (next & 0x7C00) == 0x7C00) continue;
      float hi = (float)tv_ref_half_to_double((uint16_t)next), mid = (lo + hi) / 2;
      narrow(mid, dir);
      narrow(nextafterf(mid, INFINITY), dir);
      narrow(nextafterf(mid, -INFINITY), dir);
      narrow(nextafterf(lo, hi), dir);
    }
    for (unsigned i = 0; i < sizeof beyond / sizeof beyond[0]; i++) {
      narrow(beyond[i], dir);
      narrow(-beyond[i], dir);
    }
    narrow(NAN, dir);
  }
  _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
  if (failures) fprintf(stderr, "%lu differences\n", failures);
  return failures != 0;
}

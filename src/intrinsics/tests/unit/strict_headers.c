/* Compiled with -Wpedantic -Werror (C and C++): a project whose default
 * build is that strict must accept every trovec header. Nothing runs. */
#include <immintrin.h>
#include <x86intrin.h>

float trovec_strict_headers_use(void) {
  __m128 a = _mm_set1_ps(1.0f);
  return _mm_cvtss_f32(a);
}

/* Every public header but libcodara's (whose version record is another
 * type of the same name: public_headers_codara.c), as a program includes
 * them; check-header-modes.cmake compiles it in each C and C++ mode.
 * Nothing runs. */
#include <boundscheck.h>
#include <kit_version.h>
#include <rhomalloc/rhomalloc.h>
#ifdef __aarch64__
/* libtrovec exists for AArch64 only; every x86 header name is one. */
#include <ammintrin.h>
#include <avx2intrin.h>
#include <avx512fintrin.h>
#include <avxintrin.h>
#include <bmi2intrin.h>
#include <bmiintrin.h>
#include <emmintrin.h>
#include <ia32intrin.h>
#include <immintrin.h>
#include <intrin.h>
#include <lzcntintrin.h>
#include <mm_malloc.h>
#include <mmintrin.h>
#include <nmmintrin.h>
#include <pmmintrin.h>
#include <popcntintrin.h>
#include <smmintrin.h>
#include <tmmintrin.h>
#include <trovec_all.h>
#include <trovec_types.h>
#include <wmmintrin.h>
#include <x86gprintrin.h>
#include <x86intrin.h>
#include <xmmintrin.h>
#endif

/* ISO C wants a translation unit to define something of its own. */
size_t kit_public_headers_use(void) { return sizeof(ProductVersionRecord); }

#ifdef __aarch64__
/* The statement macros expand in the caller's code, in its mode. */
float kit_public_headers_macros(__m128 a, __m128 b, __m128 c, __m128 d) {
  float x;
  _MM_TRANSPOSE4_PS(a, b, c, d);
  _MM_EXTRACT_FLOAT(x, a, 1);
  return x + _mm_cvtss_f32(_MM_PICK_OUT_PS(b, 2));
}
#endif

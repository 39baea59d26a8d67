/* The product and AND reductions: libtrovec512 exports these NEON forms,
 * libtrovec its SVE ones. Products wrap at the lane width; float and
 * double products take x86's tree (tv_reduce512.h), every step rounded in
 * the caller's direction. */
#include "reduce_kernels.h"

TV_RED_PLAIN(TV_NEON512, and, epi32, int, __m512i)
TV_RED_PLAIN(TV_NEON512, and, epi64, long long, __m512i)
TV_RED_PLAIN(TV_NEON512, mul, epi32, int, __m512i)
TV_RED_PLAIN(TV_NEON512, mul, epi64, long long, __m512i)
TV_RED_PLAIN(TV_NEON512, mul, ps, float, __m512)
TV_RED_PLAIN(TV_NEON512, mul, pd, double, __m512d)

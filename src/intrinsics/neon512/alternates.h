/* Hidden NEON forms of 512-bit fused operations whose plain names both
 * builds export in their SVE form (alternates.c holds them all): these
 * four are called by name inside the library (by the rounding-argument
 * forms, under their own rounding switch). Each lane is one fused
 * multiply-add in the caller's rounding direction. */
#ifndef TV_NEON512_ALTERNATES_H
#define TV_NEON512_ALTERNATES_H

#include "tv_internal.h"

TV_HIDDEN __m512d _mm512_fmsub_pd_neon(__m512d a, __m512d b, __m512d c);     /* a*b - c */
TV_HIDDEN __m512 _mm512_fmsub_ps_neon(__m512 a, __m512 b, __m512 c);         /* a*b - c */
TV_HIDDEN __m512d _mm512_fmsubadd_pd_neon(__m512d a, __m512d b, __m512d c);  /* even +c, odd -c */
TV_HIDDEN __m512d _mm512_fnmsub_pd_neon(__m512d a, __m512d b, __m512d c);    /* -(a*b) - c */

#endif

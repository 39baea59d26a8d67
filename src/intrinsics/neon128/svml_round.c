/* The short-vector math library's own rounding and square-root names,
 * computed directly: ceil toward +infinity, floor toward -infinity, round
 * to nearest with ties away from zero, IEEE square root. */
#include "tv_neon.h"

#define TV_SVML_DIRECT(name, view, op)                                       \
  TROVEC_API __m128i name(__m128i a) { return tv_m128_##view(op(tv_q_##view(a))); }
TV_SVML_DIRECT(_mm_svml_ceil_pd, f64, vrndpq_f64)
TV_SVML_DIRECT(_mm_svml_floor_pd, f64, vrndmq_f64)
TV_SVML_DIRECT(_mm_svml_floor_ps, f32, vrndmq_f32)
TV_SVML_DIRECT(_mm_svml_round_pd, f64, vrndaq_f64)
TV_SVML_DIRECT(_mm_svml_round_ps, f32, vrndaq_f32)
TV_SVML_DIRECT(_mm_svml_sqrt_pd, f64, vsqrtq_f64)

/* The single-precision ceil and root are the SSE functions themselves. */
TROVEC_API __m128 _mm_svml_ceil_ps(__m128 a) { return _mm_ceil_ps(a); }
TROVEC_API __m128 _mm_svml_sqrt_ps(__m128 a) { return _mm_sqrt_ps(a); }

/* 256-bit BF16 dot product into single precision: lane i is
 * (src_i + a_{2i+1} b_{2i+1}) + a_{2i} b_{2i}, the odd pair first, each
 * step one fused multiply-add rounded to nearest even, with denormal
 * inputs and results flushed to zero, whatever the caller's FPCR says.
 *
 * x86 flushes a result that is tiny after rounding; FPCR.FZ flushes one
 * that is tiny before rounding, so a sum just below the smallest normal
 * that rounds up to it would be lost. The steps therefore run with FZ
 * clear on inputs already flushed, and a lane whose result came out at
 * 2^-126 or below (and not zero) is decided exactly: the smallest normal
 * with the sum's sign if the exact sum reaches the midpoint 2^-126 -
 * 2^-151, else a zero of its sign. A double holds a float plus a product
 * of two 8-bit significands close enough to decide that.
 *
 * The masked forms select on the final result: src (mask) or +0.0
 * (maskz) where the mask bit is clear. */
#include "shapes256.h"
#include "bf16_dot_kernel.h"

TV256_DEF(_mm256_dpbf16_ps, ps, (__m256 src, __m256bh a, __m256bh b), {
  out_ = dpbf16(pg, tv256_pg16(), &src, &a, &b);
})
TV256_DEF(_mm256_mask_dpbf16_ps, ps, (__m256 src, __mmask8 k, __m256bh a, __m256bh b), {
  out_ = svsel(TV256_KPRED(k, 32), dpbf16(pg, tv256_pg16(), &src, &a, &b), TV256_LD(ps, src));
})
TV256_DEF(_mm256_maskz_dpbf16_ps, ps, (__mmask8 k, __m256 src, __m256bh a, __m256bh b), {
  out_ = svsel(TV256_KPRED(k, 32), dpbf16(pg, tv256_pg16(), &src, &a, &b), TV256_ZERO(ps));
})

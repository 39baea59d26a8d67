/* Lane kernels of the floating-point special operations that the unmasked
 * and the masked 128-bit forms both compute inline: range and round-scale.
 * Each is written once per lane width (w = 32, 64; n lanes) on whole
 * NEON vectors. */
#ifndef TV_FP_SPECIAL_H
#define TV_FP_SPECIAL_H

#include "tv_neon.h"

/* Per width: +infinity, quiet bit, the fraction width and the
 * exponent bias. */
#define TV_FPS_INF_32 0x7F800000u
#define TV_FPS_INF_64 0x7FF0000000000000ull
#define TV_FPS_QUIET_32 0x00400000u
#define TV_FPS_QUIET_64 0x0008000000000000ull
#define TV_FPS_FRAC_32 23
#define TV_FPS_FRAC_64 52
#define TV_FPS_BIAS_32 127
#define TV_FPS_BIAS_64 1023

/* Range of a and b (lanes as unsigned bits) under imm: bits 1-0 pick
 * minimum, maximum, absolute minimum, absolute maximum; bits 3-2 give the
 * result the sign of a, keep it, clear it or set it. x86's rules:
 *   - a quiet NaN operand gives the other operand (then the sign step);
 *   - a signalling NaN gives that NaN made quiet, without the sign step
 *     (a before b);
 *   - -0 counts below +0, so zeros give -0 for the minima and +0 for the
 *     maxima, and equal magnitudes of opposite sign give the negative one
 *     for absolute minimum and the positive one for absolute maximum.
 * The comparisons work on the bits (values as ordered integers, magnitudes
 * with the sign as tie-break), so flush-to-zero never changes a choice. */
#define TV_DEFINE_RANGE(w, n)                                                \
  static inline uint##w##x##n##_t tv_range_u##w(                             \
      uint##w##x##n##_t a, uint##w##x##n##_t b, unsigned imm) {              \
    typedef uint##w##x##n##_t vu;                                            \
    const vu sign = vdupq_n_u##w((uint##w##_t)1 << (w - 1));                 \
    const vu inf = vdupq_n_u##w(TV_FPS_INF_##w);                             \
    const vu quiet = vdupq_n_u##w(TV_FPS_QUIET_##w);                         \
    vu ma = vbicq_u##w(a, sign), mb = vbicq_u##w(b, sign);                   \
    vu neg_a = vtstq_u##w(a, sign), neg_b = vtstq_u##w(b, sign);             \
    /* Value keys: negative lanes inverted, positive ones above them. */     \
    vu va = veorq_u##w(a, vorrq_u##w(neg_a, sign));                          \
    vu vb = veorq_u##w(b, vorrq_u##w(neg_b, sign));                          \
    /* Magnitude keys: a positive lane above the negative of its size. */    \
    const vu one = vdupq_n_u##w(1);                                          \
    vu aa = vsliq_n_u##w(veorq_u##w(vshrq_n_u##w(a, w - 1), one), ma, 1);    \
    vu ab = vsliq_n_u##w(veorq_u##w(vshrq_n_u##w(b, w - 1), one), mb, 1);    \
    vu by_mag = vdupq_n_u##w((uint##w##_t)0 - ((imm >> 1) & 1));             \
    vu maximum = vdupq_n_u##w((uint##w##_t)0 - (imm & 1));                   \
    vu ka = vbslq_u##w(by_mag, aa, va), kb = vbslq_u##w(by_mag, ab, vb);     \
    /* a is chosen when it is not beaten: ka >= kb for the maxima, kb >= ka  \
     * for the minima. */                                                    \
    vu pick_a = vcgeq_u##w(vbslq_u##w(maximum, ka, kb), vbslq_u##w(maximum, kb, ka)); \
    vu r = vbslq_u##w(pick_a, a, b);                                         \
    vu nan_a = vcgtq_u##w(ma, inf), nan_b = vcgtq_u##w(mb, inf);             \
    r = vbslq_u##w(nan_a, b, r);                                             \
    r = vbslq_u##w(nan_b, a, r);                                             \
    unsigned ctl = (imm >> 2) & 3;                                           \
    vu from_a = vdupq_n_u##w((uint##w##_t)0 - (ctl == 0));                   \
    vu from_r = vdupq_n_u##w((uint##w##_t)0 - (ctl == 1));                   \
    vu set = vdupq_n_u##w((uint##w##_t)0 - (ctl == 3));                      \
    vu new_sign = vorrq_u##w(vorrq_u##w(vandq_u##w(a, from_a), vandq_u##w(r, from_r)), set); \
    r = vbslq_u##w(sign, new_sign, r);                                       \
    vu snan_a = vbicq_u##w(nan_a, vtstq_u##w(a, quiet));                     \
    vu snan_b = vbicq_u##w(nan_b, vtstq_u##w(b, quiet));                     \
    r = vbslq_u##w(snan_b, vorrq_u##w(b, quiet), r);                         \
    return vbslq_u##w(snan_a, vorrq_u##w(a, quiet), r);                      \
  }
TV_DEFINE_RANGE(32, 4)
TV_DEFINE_RANGE(64, 2)
#undef TV_DEFINE_RANGE

/* The power of two 2^e of a lane width, built from its bits (|e| small). */
static inline float32x4_t tv_pow2_f32(int e) {
  return vreinterpretq_f32_u32(vdupq_n_u32((uint32_t)(TV_FPS_BIAS_32 + e) << TV_FPS_FRAC_32));
}
static inline float64x2_t tv_pow2_f64(int e) {
  return vreinterpretq_f64_u64(vdupq_n_u64((uint64_t)(TV_FPS_BIAS_64 + e) << TV_FPS_FRAC_64));
}

/* Round-scale: x rounded to a multiple of 2^-M, M = imm bits 7-4, by the
 * selector imm bits 2-0 (0 nearest even, 1 down, 2 up, 3 toward zero, 4-7
 * the current FPCR direction). x * 2^M is rounded to an integral value
 * and scaled back; both products are exact. A lane with |x| >= 2^(F - M)
 * (F the fraction width) is a multiple of 2^-M already, infinities too,
 * and comes back as it is: scaling it up could overflow, and under a
 * directed caller direction an overflow gives the largest finite value
 * rather than infinity. A NaN comes back quiet. Each selector has its own
 * rounding instruction, so FPCR is never written; the selector picks it
 * through a table of label addresses (no compare chain), which is why this
 * is a statement expression (a function holding one is never inlined). */
#define TV_ROUNDSCALE(w, x, imm)                                             \
  ({                                                                         \
    __label__ rs_n_, rs_m_, rs_p_, rs_z_, rs_i_, rs_done_;                   \
    static const void *const rs_to_[8] = {&&rs_n_, &&rs_m_, &&rs_p_, &&rs_z_, \
                                          &&rs_i_, &&rs_i_, &&rs_i_, &&rs_i_}; \
    __typeof__(x) rs_x_ = (x), rs_y_;                                        \
    unsigned rs_imm_ = (unsigned)(imm);                                      \
    int rs_e_ = (int)((rs_imm_ >> 4) & 15);                                  \
    rs_y_ = vmulq_f##w(rs_x_, tv_pow2_f##w(rs_e_));                          \
    goto *rs_to_[rs_imm_ & 7];                                               \
  rs_n_:                                                                     \
    rs_y_ = vrndnq_f##w(rs_y_);                                              \
    goto rs_done_;                                                           \
  rs_m_:                                                                     \
    rs_y_ = vrndmq_f##w(rs_y_);                                              \
    goto rs_done_;                                                           \
  rs_p_:                                                                     \
    rs_y_ = vrndpq_f##w(rs_y_);                                              \
    goto rs_done_;                                                           \
  rs_z_:                                                                     \
    rs_y_ = vrndq_f##w(rs_y_);                                               \
    goto rs_done_;                                                           \
  rs_i_:                                                                     \
    rs_y_ = vrndiq_f##w(rs_y_);                                              \
  rs_done_:                                                                  \
    vbslq_f##w(vcageq_f##w(rs_x_, tv_pow2_f##w(TV_FPS_FRAC_##w - rs_e_)), rs_x_, \
               vmulq_f##w(rs_y_, tv_pow2_f##w(-rs_e_)));                     \
  })

#endif

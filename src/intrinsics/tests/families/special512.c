/* 512-bit floor, reciprocals, square roots, fixupimm and fpclass of
 * doubles and floats against x86 silicon (AVX-512F/DQ/ER-free forms):
 *   - floor, recip and sqrt, plain and write-masked, and sqrt with its
 *     rounding arguments, each under each MXCSR direction;
 *   - rcp14_pd bit for bit, subnormal results included;
 *   - fixupimm in every form with b from every token class and random
 *     response codes, flush-to-zero (x86: denormals-are-zero) clear and
 *     set;
 *   - fpclass for all 256 class sets on a grid of special values, and
 *     the ordered and unordered compares of doubles with NaN lanes;
 *   - the 14-bit estimates of floats, plain and masked, bit for bit;
 *   - rounding to integral values (nearbyint, rint, trunc, ceil, floor),
 *     plain and write-masked, on random lanes and on ties, huge values
 *     and special values, under each MXCSR direction.
 * recip has no x86 instruction: the x86 side divides 1.0 by a. Nor have
 * nearbyint, rint and trunc: the x86 side is roundscale with the MXCSR
 * direction (nearbyint, rint) or toward zero, x86's definition of them.
 * The forms whose NEON form no library exports run again through TV_NEON
 * (special512_neon). */
#include "arith512_cases.h"
#include "flush_mode.h"

const char tv_family_name[] = "special512";

/* An empty asm that takes v's address with a memory clobber. The compiler must assume v is read
   and changed, so it cannot fold calls on the known inputs. */
#define OPAQUE(v) __asm__ volatile("" : : "r"(&(v)) : "memory")

#if TV_REFERENCE_SIDE
/* recip is a short-vector math function, not an instruction: 1.0 / a. */
#define _mm512_recip_ps(a) _mm512_div_ps(_mm512_set1_ps(1.0f), a)
#define _mm512_recip_pd(a) _mm512_div_pd(_mm512_set1_pd(1.0), a)
#define _mm512_mask_recip_ps(s, k, a) _mm512_mask_div_ps(s, k, _mm512_set1_ps(1.0f), a)
#define _mm512_mask_recip_pd(s, k, a) _mm512_mask_div_pd(s, k, _mm512_set1_pd(1.0), a)
/* Rounding to integral values: roundscale keeping no fraction bits. */
#define TV_RS_CUR (_MM_FROUND_CUR_DIRECTION | _MM_FROUND_NO_EXC)
/* nearbyint adds _MM_FROUND_NO_EXC, so the inexact exception stays suppressed, while rint leaves
   it reportable. Both round in the MXCSR direction and keep no fraction bits; trunc fixes the
   direction toward zero. */
#define _mm512_nearbyint_ps(a) _mm512_roundscale_ps(a, TV_RS_CUR)
#define _mm512_nearbyint_pd(a) _mm512_roundscale_pd(a, TV_RS_CUR)
#define _mm512_mask_nearbyint_ps(s, k, a) _mm512_mask_roundscale_ps(s, k, a, TV_RS_CUR)
#define _mm512_mask_nearbyint_pd(s, k, a) _mm512_mask_roundscale_pd(s, k, a, TV_RS_CUR)
#define _mm512_rint_ps(a) _mm512_roundscale_ps(a, _MM_FROUND_CUR_DIRECTION)
#define _mm512_rint_pd(a) _mm512_roundscale_pd(a, _MM_FROUND_CUR_DIRECTION)
#define _mm512_mask_rint_ps(s, k, a) _mm512_mask_roundscale_ps(s, k, a, _MM_FROUND_CUR_DIRECTION)
#define _mm512_mask_rint_pd(s, k, a) _mm512_mask_roundscale_pd(s, k, a, _MM_FROUND_CUR_DIRECTION)
#define _mm512_trunc_ps(a) _mm512_roundscale_ps(a, _MM_FROUND_TO_ZERO)
#define _mm512_trunc_pd(a) _mm512_roundscale_pd(a, _MM_FROUND_TO_ZERO)
#define _mm512_mask_trunc_ps(s, k, a) _mm512_mask_roundscale_ps(s, k, a, _MM_FROUND_TO_ZERO)
#define _mm512_mask_trunc_pd(s, k, a) _mm512_mask_roundscale_pd(s, k, a, _MM_FROUND_TO_ZERO)
#endif

/* Every name that the code below wraps in TV_NEON appears in this list, with the plain, masked and
   rounding forms each on its own line. */
TV_NEON_DECL(_mm512_floor_ps)
TV_NEON_DECL(_mm512_floor_pd)
TV_NEON_DECL(_mm512_mask_floor_ps)
TV_NEON_DECL(_mm512_mask_floor_pd)
TV_NEON_DECL(_mm512_ceil_ps)
TV_NEON_DECL(_mm512_ceil_pd)
TV_NEON_DECL(_mm512_sqrt_ps)
TV_NEON_DECL(_mm512_sqrt_pd)
TV_NEON_DECL(_mm512_sqrt_round_ps)
TV_NEON_DECL(_mm512_sqrt_round_pd)
TV_NEON_DECL(_mm512_fpclass_ps_mask)
TV_NEON_DECL(_mm512_fpclass_pd_mask)
TV_NEON_DECL(_mm512_mask_cmpord_pd_mask)
TV_NEON_DECL(_mm512_cmpunord_pd_mask)
TV_NEON_DECL(_mm512_mask_cmpunord_pd_mask)
TV_NEON_DECL(_mm512_fixupimm_ps)
TV_NEON_DECL(_mm512_mask_fixupimm_ps)
TV_NEON_DECL(_mm512_maskz_fixupimm_ps)
TV_NEON_DECL(_mm512_fixupimm_round_ps)
TV_NEON_DECL(_mm512_mask_fixupimm_round_ps)
TV_NEON_DECL(_mm512_maskz_fixupimm_round_ps)
TV_NEON_DECL(_mm512_fixupimm_pd)
TV_NEON_DECL(_mm512_mask_fixupimm_pd)
TV_NEON_DECL(_mm512_maskz_fixupimm_pd)
TV_NEON_DECL(_mm512_fixupimm_round_pd)
TV_NEON_DECL(_mm512_mask_fixupimm_round_pd)
TV_NEON_DECL(_mm512_maskz_fixupimm_round_pd)

/* _mm512_<op>_<s>(a) through W (C512_SAME or TV_NEON). */
#define UNARY_W(W, op, s, T, L, K)                                           \
  TV512_LOOP({                                                               \
    TV_RAND(T, a, L);                                                        \
    T r = W(_mm512_##op##_##s)(a);                                           \
    TV_OUTK(t, "_mm512_" #op "_" #s, r, K);                                  \
  })
/* The plain and merge-masked forms of a rounding to integral values. */
#define INTEGRAL(P, M, op)                                                   \
  UNARY_W(P, op, ps, __m512, TV_LF32, TV_F32)                                \
  UNARY_W(P, op, pd, __m512d, TV_LF64, TV_F64)                               \
  TV512_MLOOP(16, {                                                          \
    TV_RAND(__m512, src, TV_LF32);                                           \
    TV_RAND(__m512, a, TV_LF32);                                             \
    TV_RAND(__m512d, s2, TV_LF64);                                           \
    TV_RAND(__m512d, b, TV_LF64);                                            \
    __m512 r = M(_mm512_mask_##op##_ps)(src, (__mmask16)k, a);               \
    TV_OUTK(t, "_mm512_mask_" #op "_ps", r, TV_F32);                         \
    __m512d q = M(_mm512_mask_##op##_pd)(s2, (__mmask8)k, b);                \
    TV_OUTK(t, "_mm512_mask_" #op "_pd", q, TV_F64);                         \
  })
static void integral(tv_ctx *t) {
  /* nearbyint, rint and trunc use C512_SAME for both forms, while ceil sends its plain form
     through TV_NEON and its masked form through C512_SAME. The masked loops truncate one mask case
     to 16 bits for floats and to 8 bits for doubles. */
  INTEGRAL(C512_SAME, C512_SAME, nearbyint)
  INTEGRAL(C512_SAME, C512_SAME, rint)
  INTEGRAL(C512_SAME, C512_SAME, trunc)
  INTEGRAL(TV_NEON, C512_SAME, ceil)
}

/* Ties, values just below and at the size where every value is integral,
 * zeros, infinities, NaNs and denormals. */
static const float k_integral_f32[16] = {0.5f, 1.5f, 2.5f, -2.5f, -0.4f, 3.5f, 8388607.5f, 8388609.0f,
                                         -0.0f, 0x1p-149f, -1.7f, 1.7f, -0.5f, 0.2f, 1e30f, -4194303.5f};
/* Sixteen double patterns, loaded as two vectors of eight, c[0] and c[1]. */
static const uint64_t k_integral_f64[16] = {
    0x3fe0000000000000, 0x3ff8000000000000, 0x4004000000000000, 0xc004000000000000,
    0xbfd999999999999a, 0x400c000000000000, 0x432ffffffffffffd, 0x4330000000000001,
    0x8000000000000000, 0x0000000000000001, 0x7ff0000000000000, 0xfff0000000000000,
    0x7ff4000000000000, 0xfff8000000000001, 0xc32ffffffffffffd, 0xbfe0000000000000};
/* Uses a and c from the scope of integral_grid. W picks C512_SAME or TV_NEON for each operation. */
#define INTEGRAL_GRID(W, op)                                                 \
  {                                                                          \
    __m512 r = W(_mm512_##op##_ps)(a);                                       \
    TV_OUTK(t, "_mm512_" #op "_ps grid", r, TV_F32);                         \
    __m512d q[2] = {W(_mm512_##op##_pd)(c[0]), W(_mm512_##op##_pd)(c[1])};   \
    TV_OUTK(t, "_mm512_" #op "_pd grid", q, TV_F64);                         \
  }
static void integral_grid(tv_ctx *t) {
  uint32_t x[16];
  memcpy(x, k_integral_f32, 64);
  x[14] = 0xff800000, x[15] = 0x7fa00000; /* -infinity, a signalling NaN */
  /* ld_ps loads the edited bit patterns, so the two replaced lanes hold exactly those encodings. */
  __m512 a = ld_ps(x);
  __m512d c[2] = {ld_pd(k_integral_f64), ld_pd(k_integral_f64 + 8)};
  /* Runs under each MXCSR direction from tv_family_run, so ties such as 0.5, 2.5 and -2.5 show
     each direction's result for nearbyint and rint. */
  INTEGRAL_GRID(C512_SAME, nearbyint)
  INTEGRAL_GRID(C512_SAME, rint)
  INTEGRAL_GRID(C512_SAME, trunc)
  INTEGRAL_GRID(TV_NEON, ceil)
  INTEGRAL_GRID(TV_NEON, floor)
}

/* floor and sqrt go through TV_NEON and recip through C512_UNARY. In the masked loop floor again
   uses TV_NEON, while recip calls its masked form directly, which on the reference side is a
   masked division of 1.0. */
static void basic(tv_ctx *t) {
  UNARY_W(TV_NEON, floor, ps, __m512, TV_LF32, TV_F32)
  UNARY_W(TV_NEON, floor, pd, __m512d, TV_LF64, TV_F64)
  C512_UNARY(recip, ps, __m512, TV_LF32, TV_F32)
  C512_UNARY(recip, pd, __m512d, TV_LF64, TV_F64)
  UNARY_W(TV_NEON, sqrt, ps, __m512, TV_LF32, TV_F32)
  UNARY_W(TV_NEON, sqrt, pd, __m512d, TV_LF64, TV_F64)
  C512_UNARY_MASKED(sqrt, ps, __m512, __mmask16, 16, TV_LF32, TV_F32)
  C512_UNARY_MASKED(sqrt, pd, __m512d, __mmask8, 8, TV_LF64, TV_F64)
  TV512_MLOOP(16, {
    TV_RAND(__m512, src, TV_LF32);
    TV_RAND(__m512, a, TV_LF32);
    TV_RAND(__m512d, s2, TV_LF64);
    TV_RAND(__m512d, b, TV_LF64);
    __m512 r[2] = {TV_NEON(_mm512_mask_floor_ps)(src, (__mmask16)k, a),
                   _mm512_mask_recip_ps(src, (__mmask16)k, a)};
    TV_OUTK(t, "_mm512_mask_floor/recip_ps", r, TV_F32);
    __m512d q[2] = {TV_NEON(_mm512_mask_floor_pd)(s2, (__mmask8)k, b),
                    _mm512_mask_recip_pd(s2, (__mmask8)k, b)};
    TV_OUTK(t, "_mm512_mask_floor/recip_pd", q, TV_F64);
  })
}
/* R is a rounding argument supplied by TV512_EACH_ROUNDING. Only the plain forms go through
   TV_NEON; the merge-masked and zero-masked forms are called directly. */
#define SQRT_ROUND(R)                                                        \
  TV512_LOOP({                                                               \
    TV_RAND(__m512, a, TV_LF32);                                             \
    TV_RAND(__m512d, b, TV_LF64);                                            \
    __m512 r = TV_NEON(_mm512_sqrt_round_ps)(a, R);                          \
    TV_OUTK(t, "_mm512_sqrt_round_ps " #R, r, TV_F32);                       \
    __m512d q = TV_NEON(_mm512_sqrt_round_pd)(b, R);                         \
    TV_OUTK(t, "_mm512_sqrt_round_pd " #R, q, TV_F64);                       \
  })                                                                         \
  TV512_MLOOP(16, {                                                          \
    TV_RAND(__m512, src, TV_LF32);                                           \
    TV_RAND(__m512, a, TV_LF32);                                             \
    TV_RAND(__m512d, s2, TV_LF64);                                           \
    TV_RAND(__m512d, b, TV_LF64);                                            \
    __m512 r[2] = {_mm512_mask_sqrt_round_ps(src, (__mmask16)k, a, R),       \
                   _mm512_maskz_sqrt_round_ps((__mmask16)k, a, R)};          \
    TV_OUTK(t, "_mm512_mask(z)_sqrt_round_ps " #R, r, TV_F32);               \
    __m512d q[2] = {_mm512_mask_sqrt_round_pd(s2, (__mmask8)k, b, R),        \
                    _mm512_maskz_sqrt_round_pd((__mmask8)k, b, R)};          \
    TV_OUTK(t, "_mm512_mask(z)_sqrt_round_pd " #R, q, TV_F64);               \
  })
/* Runs each rounding argument in turn, and each of those under every MXCSR direction from
   tv_family_run. */
static void sqrt_round(tv_ctx *t) { TV512_EACH_ROUNDING(SQRT_ROUND) }

/* The single-precision estimates: x86's bits, any NaN for a NaN. */
static void estimates(tv_ctx *t) {
  C512_UNARY(rsqrt14, ps, __m512, TV_LF32, TV_F32)
  C512_UNARY_MASKED(rsqrt14, ps, __m512, __mmask16, 16, TV_LF32, TV_F32)
  C512_UNARY_MASKED(rcp14, ps, __m512, __mmask16, 16, TV_LF32, TV_F32)
  static const uint32_t edge[16] = {0x00000000, 0x80000000, 0x7f800000, 0xff800000, 0x40800000,
                                    0xc0800000, 0x00000001, 0x80000001, 0x007fffff, 0x00800000,
                                    0x7f7fffff, 0x3f800000, 0x7fc00000, 0x3f7fffff, 0x5f000000,
                                    0x20000000};
  __m512 a = ld_ps(edge);
  /* maskz with 0xffff selects all sixteen lanes, so every form is checked on each edge lane. */
  __m512 r[3] = {_mm512_rsqrt14_ps(a), _mm512_maskz_rsqrt14_ps(0xffff, a), _mm512_maskz_rcp14_ps(0xffff, a)};
  TV_OUTK(t, "_mm512_rsqrt14_ps/_mm512_maskz_rsqrt14_ps/_mm512_maskz_rcp14_ps edges", r, TV_F32);
}

static void rcp14(tv_ctx *t) {
  for (int i = 0; i < 24; i++) {
    uint64_t bits[8];
    for (int j = 0; j < 8; j++) {
      uint64_t r = tv_rand(t);
      /* The exponent field is kept, except that an all-ones field becomes 0x7FE, so random lanes
         are always finite. For example, r with field 0x7FF lands in the top finite binade. */
      uint64_t e = r >> 52 & 0x7FF;
      bits[j] = (r & 0x800FFFFFFFFFFFFFull) | (e == 0x7FF ? 0x7FEull : e) << 52;
    }
    /* In rounds 0, 4, ..., 20, one lane (lane 0 and lane 4 in turn) gets a fixed pattern in place
       of the random one. */
    if (i % 4 == 0) bits[i % 8] = 0x0000180000000000ull | (uint64_t)i << 63;
    __m512d a;
    memcpy(&a, bits, 64);
    __m512d r = _mm512_rcp14_pd(a);
    TV_OUTK(t, "_mm512_rcp14_pd", r, TV_F64);
  }
  static const uint64_t exact[8] = {0x0000000000000000, 0x8000000000000000, 0x7ff0000000000000,
                                    0xfff0000000000000, 0x7ff8000000000000, 0x0000000000000010,
                                    0x8000000000000010, 0xfff8000000000001};
  /* A fixed vector whose label names its classes. It runs once, outside any direction loop. */
  __m512d a;
  memcpy(&a, exact, 64);
  __m512d r = _mm512_rcp14_pd(a);
  TV_OUTK(t, "_mm512_rcp14_pd of 0, inf, NaN, tiny", r, TV_F64);
}

static const uint32_t k_token_f32[] = {0x7fc00001, 0xff800010, 0x00000000, 0x80000000, 0x3f800000,
                                       0xff800000, 0x7f800000, 0xc0a00000, 0x40a00000, 0x00000003,
                                       0x807fff00, 0xff7fffff};
static const uint64_t k_token_f64[] = {0x7ff8000000000001, 0xfff0000000000010, 0x0000000000000000,
                                       0x8000000000000000, 0x3ff0000000000000, 0xfff0000000000000,
                                       0x7ff0000000000000, 0xc014000000000000, 0x4014000000000000,
                                       0x0000000000000003, 0x800fffffffffff00, 0xffefffffffffffff};
/* Twelve rounds with mask cases 0-7 from tv512_mask_case, truncated to 16 bits for floats and to 8
   bits for doubles. Every form goes through TV_NEON, and the _round forms use _MM_FROUND_NO_EXC or
   _MM_FROUND_CUR_DIRECTION. */
static void fixupimm(tv_ctx *t) {
  for (int i = 0; i < 12; i++) {
    uint64_t k = tv512_mask_case(t, i % 8, 16);
    TV_RAND(__m512, a, TV_LF32);
    TV_RAND(__m512d, d, TV_LF64);
    uint32_t b32[16], c32[16];
    uint64_t e64[8], g64[8];
    /* Float lane j takes token (i + j) % 12. Double lane j steps by 5, so round 0 uses tokens 0,
       5, 10, 3, 8, 1, 6 and 11. */
    for (int j = 0; j < 16; j++) b32[j] = k_token_f32[(i + j) % 12], c32[j] = (uint32_t)tv_rand(t);
    for (int j = 0; j < 8; j++) e64[j] = k_token_f64[(i + j * 5) % 12], g64[j] = tv_rand(t);
    __m512 b;
    __m512d e;
    __m512i c, g;
    memcpy(&b, b32, 64), memcpy(&c, c32, 64), memcpy(&e, e64, 64), memcpy(&g, g64, 64);
    __m512 r[6] = {TV_NEON(_mm512_fixupimm_ps)(a, b, c, 0), TV_NEON(_mm512_mask_fixupimm_ps)(a, (__mmask16)k, b, c, 0x55),
                   TV_NEON(_mm512_maskz_fixupimm_ps)((__mmask16)k, a, b, c, 0xFF),
                   TV_NEON(_mm512_fixupimm_round_ps)(a, b, c, 0, _MM_FROUND_NO_EXC),
                   TV_NEON(_mm512_mask_fixupimm_round_ps)(a, (__mmask16)k, b, c, 0x55, _MM_FROUND_NO_EXC),
                   TV_NEON(_mm512_maskz_fixupimm_round_ps)((__mmask16)k, a, b, c, 0xFF, _MM_FROUND_CUR_DIRECTION)};
    TV_OUTK(t, "_mm512_(mask(z)_)fixupimm(_round)_ps", r, TV_F32);
    __m512d q[6] = {TV_NEON(_mm512_fixupimm_pd)(d, e, g, 0), TV_NEON(_mm512_mask_fixupimm_pd)(d, (__mmask8)k, e, g, 0x55),
                    TV_NEON(_mm512_maskz_fixupimm_pd)((__mmask8)k, d, e, g, 0xFF),
                    TV_NEON(_mm512_fixupimm_round_pd)(d, e, g, 0, _MM_FROUND_NO_EXC),
                    TV_NEON(_mm512_mask_fixupimm_round_pd)(d, (__mmask8)k, e, g, 0x55, _MM_FROUND_CUR_DIRECTION),
                    TV_NEON(_mm512_maskz_fixupimm_round_pd)((__mmask8)k, d, e, g, 0xFF, _MM_FROUND_NO_EXC)};
    TV_OUTK(t, "_mm512_(mask(z)_)fixupimm(_round)_pd", q, TV_F64);
  }
}
static const uint32_t k_grid_f32[16] = {0x00000000, 0x80000000, 0x7f800000, 0xff800000,
                                        0x7fc00001, 0xffc00002, 0x7f800003, 0xff800004,
                                        0x00000005, 0x80000005, 0x40000000, 0xc0000000,
                                        0x3f800000, 0xbf800000, 0x7f7fffff, 0x3f000000};
/* Eight double patterns: fpclass loads them whole and order rotates them. */
static const uint64_t k_grid_f64[8] = {0x0000000000000000, 0x8000000000000000, 0x7ff8000000000001,
                                       0xfff0000000000002, 0x000fffffffffffff, 0x8000000000000001,
                                       0xfff0000000000000, 0xc000000000000000};
/* Per immediate, a 16-bit mask from sixteen float lanes and an 8-bit mask from eight double lanes,
   both stored as uint16_t. */
#define FPCLASS(imm)                                                         \
  {                                                                          \
    uint16_t m[2] = {TV_NEON(_mm512_fpclass_ps_mask)(a, imm), TV_NEON(_mm512_fpclass_pd_mask)(c, imm)}; \
    TV_OUT(t, "_mm512_fpclass_ps_mask/_mm512_fpclass_pd_mask", m);           \
  }
/* The ordered and unordered compares of doubles: the grid (NaNs in lanes
 * 2 and 3, infinities, zeros, denormals) against itself turned, and
 * random lanes, under the edge masks. */
static void order(tv_ctx *t) {
  /* Round i_ compares lane j of the grid with lane (j + i_) % 8; for i_ = 3, lane 0 pairs entries
     0 and 3. The last three compares use random c and d, and cmpunord(c, a) sets random lanes
     against the grid. */
  TV512_MLOOP(8, {
    uint64_t x[8], y[8];
    for (int j = 0; j < 8; j++) x[j] = k_grid_f64[j], y[j] = k_grid_f64[(j + i_) % 8];
    __m512d a = ld_pd(x), b = ld_pd(y);
    TV_RAND(__m512d, c, TV_LF64);
    TV_RAND(__m512d, d, TV_LF64);
    uint8_t m[6] = {TV_NEON(_mm512_mask_cmpord_pd_mask)((__mmask8)k, a, b),
                    TV_NEON(_mm512_cmpunord_pd_mask)(a, b),
                    TV_NEON(_mm512_mask_cmpunord_pd_mask)((__mmask8)k, a, b),
                    TV_NEON(_mm512_mask_cmpord_pd_mask)((__mmask8)k, c, d),
                    TV_NEON(_mm512_cmpunord_pd_mask)(c, a),
                    TV_NEON(_mm512_mask_cmpunord_pd_mask)((__mmask8)k, d, c)};
    TV_OUT(t, "_mm512_(mask_)cmp(un)ord_pd_mask", m);
  })
}

static void fpclass(tv_ctx *t) {
  __m512 a;
  __m512d c;
  memcpy(&a, k_grid_f32, 64), memcpy(&c, k_grid_f64, 64);
  /* OPAQUE stops all 256 FPCLASS expansions from being folded at compile time. */
  OPAQUE(a);
  OPAQUE(c);
  TV_REP256(FPCLASS)
}

void tv_family_run(tv_ctx *t) {
  /* tv512_rounds changes between phases: 6 for basic, 4 for sqrt_round (which also repeats per
     rounding argument), 6 again for integral and integral_grid, and 12 for order. */
  tv512_rounds = 6;
  TV_EACH_DIRECTION(t, basic(t));
  tv512_rounds = 4;
  TV_EACH_DIRECTION(t, sqrt_round(t));
  rcp14(t);
  fixupimm(t);
  /* fixupimm runs once with flush clear and once with flush set, then flush is cleared so fpclass
     and the later phases start clear. rcp14 and fixupimm run outside any direction loop. */
  tv_set_flush(t, 1);
  fixupimm(t);
  tv_set_flush(t, 0);
  fpclass(t);
  tv512_rounds = 6;
  TV_EACH_DIRECTION(t, integral(t));
  TV_EACH_DIRECTION(t, integral_grid(t));
  estimates(t);
  tv512_rounds = 12;
  order(t);
}

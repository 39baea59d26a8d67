/* Masked 128-bit floating-point and lane-moving forms against x86 silicon
 * (AVX-512F/VL/BW): add (packed, scalar, and scalar with the rounding
 * arguments 4 and 8 to 11 under each of the four caller directions),
 * bitwise logic on float lanes, mov, blend, scalar move and broadcasts.
 * Operands mix in the special values, signalling NaNs among them: every
 * lane a form keeps (from src, or a's upper lanes) is compared exactly, so
 * a kept NaN must come back bit for bit; computed lanes match any NaN. */
#include "masked_cases.h"

const char tv_family_name[] = "mask128_fp";

/* Lanes the form keeps (bit clear in `computed`) exactly; computed lanes
 * are compared by the full result's record. */
static void emit_kept(tv_ctx *t, const char *what, const void *r, unsigned computed,
                      int lane_bytes) {
  unsigned char bytes[16];
  memcpy(bytes, r, 16);
  for (int i = 0; i < 16 / lane_bytes; i++)
    if (computed >> i & 1) memset(bytes + i * lane_bytes, 0, (size_t)lane_bytes);
  tv_emit(t, what, bytes, 16, TV_EXACT, 0);
}

/* Arithmetic: the result with NaNs matching any NaN, then the kept lanes
 * exactly. */
#define FCASE_ADD(vt, sfx, lanes, kind, n)                                   \
  TV_MASK_LOOP(n, {                                                          \
    TV_RAND(vt, src, lanes);                                                 \
    TV_RAND(vt, a, lanes);                                                   \
    TV_RAND(vt, b, lanes);                                                   \
    unsigned sel = k & ((1u << n) - 1);                                      \
    vt r = _mm_maskz_add_##sfx((__mmask8)k, a, b);                           \
    TV_OUTK(t, "_mm_maskz_add_" #sfx, r, kind);                              \
    emit_kept(t, "_mm_maskz_add_" #sfx " kept", &r, sel, 16 / n);            \
    MASK_ADD_##sfx                                                           \
  })
#define MASK_ADD_pd
#define MASK_ADD_ps                                                          \
  r = _mm_mask_add_ps(src, (__mmask8)k, a, b);                               \
  TV_OUTK(t, "_mm_mask_add_ps", r, TV_F32);                                  \
  emit_kept(t, "_mm_mask_add_ps kept", &r, sel, 4);

static void packed_add(tv_ctx *t) {
  FCASE_ADD(__m128, ps, TV_LF32, TV_F32, 4)
  FCASE_ADD(__m128d, pd, TV_LF64, TV_F64, 2)
}

/* Scalar adds: lane 0 from mask bit 0 only, upper lanes always a's. */
#define ROUNDED(r)                                                           \
  {                                                                          \
    __m128 s1 = _mm_mask_add_round_ss(fs, (__mmask8)k, fa, fb, r);           \
    __m128 s2 = _mm_maskz_add_round_ss((__mmask8)k, fa, fb, r);              \
    __m128d d1 = _mm_mask_add_round_sd(ds, (__mmask8)k, da, db, r);          \
    __m128d d2 = _mm_maskz_add_round_sd((__mmask8)k, da, db, r);             \
    TV_OUTK(t, "_mm_mask_add_round_ss", s1, TV_F32);                         \
    TV_OUTK(t, "_mm_maskz_add_round_ss", s2, TV_F32);                        \
    TV_OUTK(t, "_mm_mask_add_round_sd", d1, TV_F64);                         \
    TV_OUTK(t, "_mm_maskz_add_round_sd", d2, TV_F64);                        \
    emit_kept(t, "_mm_mask_add_round_ss kept", &s1, k & 1, 4);               \
    emit_kept(t, "_mm_mask_add_round_sd kept", &d1, k & 1, 8);               \
  }
static void scalar_adds(tv_ctx *t) {
  TV_MASK_LOOP(4, {
    TV_RAND(__m128, fs, TV_LF32);
    TV_RAND(__m128, fa, TV_LF32);
    TV_RAND(__m128, fb, TV_LF32);
    TV_RAND(__m128d, ds, TV_LF64);
    TV_RAND(__m128d, da, TV_LF64);
    TV_RAND(__m128d, db, TV_LF64);
    /* Sums that round differently in each direction. */
    if (i_ % 2) {
      fb = _mm_move_ss(fb, _mm_set_ss(0x1p-30f));
      fa = _mm_move_ss(fa, _mm_set_ss(1.0f + 0x1p-22f));
      db = _mm_move_sd(db, _mm_set_sd(-0x1p-60));
      da = _mm_move_sd(da, _mm_set_sd(-1.0));
    }
    __m128 s = _mm_maskz_add_ss((__mmask8)k, fa, fb);
    __m128d d = _mm_maskz_add_sd((__mmask8)k, da, db);
    TV_OUTK(t, "_mm_maskz_add_ss", s, TV_F32);
    TV_OUTK(t, "_mm_maskz_add_sd", d, TV_F64);
    emit_kept(t, "_mm_maskz_add_ss kept", &s, k & 1, 4);
    emit_kept(t, "_mm_maskz_add_sd kept", &d, k & 1, 8);
    ROUNDED(4) ROUNDED(8) ROUNDED(9) ROUNDED(10) ROUNDED(11)
  })
}

/* Bitwise forms copy bits: exact throughout. */
#define BITS2(op, vt, lanes, n)                                              \
  TV_MASK_LOOP(n, {                                                          \
    TV_RAND(vt, src, lanes);                                                 \
    TV_RAND(vt, a, lanes);                                                   \
    TV_RAND(vt, b, lanes);                                                   \
    vt r = _mm_mask_##op(src, (__mmask8)k, a, b);                            \
    TV_OUT(t, "_mm_mask_" #op, r);                                           \
    r = _mm_maskz_##op((__mmask8)k, a, b);                                   \
    TV_OUT(t, "_mm_maskz_" #op, r);                                          \
  })
#define BITS2Z(op, vt, lanes, n)                                             \
  TV_MASK_LOOP(n, {                                                          \
    TV_RAND(vt, a, lanes);                                                   \
    TV_RAND(vt, b, lanes);                                                   \
    vt r = _mm_maskz_##op((__mmask8)k, a, b);                                \
    TV_OUT(t, "_mm_maskz_" #op, r);                                          \
  })
static void logic(tv_ctx *t) {
  BITS2(and_ps, __m128, TV_LF32, 4) BITS2Z(and_pd, __m128d, TV_LF64, 2)
  BITS2(andnot_ps, __m128, TV_LF32, 4) BITS2(andnot_pd, __m128d, TV_LF64, 2)
  BITS2(or_ps, __m128, TV_LF32, 4) BITS2(or_pd, __m128d, TV_LF64, 2)
  BITS2(xor_ps, __m128, TV_LF32, 4) BITS2(xor_pd, __m128d, TV_LF64, 2)
}

static void moves(tv_ctx *t) {
  TV_MASK_LOOP(4, {
    TV_RAND(__m128, src, TV_LF32);
    TV_RAND(__m128, a, TV_LF32);
    TV_RAND(__m128, b, TV_LF32);
    __m128 r[5] = {_mm_mask_mov_ps(src, (__mmask8)k, a), _mm_maskz_mov_ps((__mmask8)k, a),
                   _mm_mask_blend_ps((__mmask8)k, a, b), _mm_mask_move_ss(src, (__mmask8)k, a, b),
                   _mm_maskz_move_ss((__mmask8)k, a, b)};
    TV_OUT(t, "mov/blend/move ps", r);
  })
  TV_MASK_LOOP(2, {
    TV_RAND(__m128d, src, TV_LF64);
    TV_RAND(__m128d, a, TV_LF64);
    TV_RAND(__m128d, b, TV_LF64);
    __m128d r[5] = {_mm_mask_mov_pd(src, (__mmask8)k, a), _mm_maskz_mov_pd((__mmask8)k, a),
                    _mm_mask_blend_pd((__mmask8)k, a, b), _mm_mask_move_sd(src, (__mmask8)k, a, b),
                    _mm_maskz_move_sd((__mmask8)k, a, b)};
    TV_OUT(t, "mov/blend/move pd", r);
  })
}

/* Broadcasts copy lane 0's bits. */
static void broadcasts(tv_ctx *t) {
  TV_MASK_LOOP(16, {
    TV_RAND(__m128i, src, TV_BYTES);
    TV_RAND(__m128i, a, TV_BYTES);
    TV_RAND(__m128, fs, TV_LF32);
    TV_RAND(__m128, fa, TV_LF32);
    __m128i r[6] = {_mm_mask_broadcastb_epi8(src, (__mmask16)k, a),
                    _mm_maskz_broadcastb_epi8((__mmask16)k, a),
                    _mm_mask_broadcastw_epi16(src, (__mmask8)k, a),
                    _mm_maskz_broadcastw_epi16((__mmask8)k, a),
                    _mm_mask_broadcastd_epi32(src, (__mmask8)k, a),
                    _mm_mask_broadcastq_epi64(src, (__mmask8)k, a)};
    TV_OUT(t, "broadcasts", r);
    __m128 f = _mm_mask_broadcastss_ps(fs, (__mmask8)k, fa);
    TV_OUT(t, "_mm_mask_broadcastss_ps", f);
  })
}

void tv_family_run(tv_ctx *t) {
  packed_add(t);
  TV_EACH_DIRECTION(t, scalar_adds(t));
  logic(t);
  moves(t);
  broadcasts(t);
}

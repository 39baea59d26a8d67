/* 256-bit integer blends, broadcasts, duplicating moves, set1 values,
 * zero values, casts, zero-extensions, lane inserts, masks to lanes and
 * masked moves against x86 silicon (AVX2, AVX-512F/VL/BW/DQ). Every
 * immediate of the blends and every lane of the inserts is used; memory broadcasts read from every offset of a
 * 16-byte block; masked forms run over the edge masks and random ones.
 * The floating-point blends, mask broadcasts and masked block inserts
 * and extracts are family blend256_blocks. */
#include "int256_cases.h"

const char tv_family_name[] = "blend256";

/* The immediate blends, each under every immediate. */
#define BLEND_EPI16(imm) CASE256_IMM2(_mm256_blend_epi16, TV_I16, imm)
/* _mm256_blend_epi32 also takes an 8-bit immediate, so TV_REP256 covers every value it accepts. */
#define BLEND_EPI32(imm) CASE256_IMM2(_mm256_blend_epi32, TV_I32, imm)

/* Each block declares a, b and r for its 256 expansions to use; the braces keep the epi16 and
   epi32 sets apart. */
static void imm_blends(tv_ctx *t) {
  { __m256i a, b, r; TV_REP256(BLEND_EPI16) }
  { __m256i a, b, r; TV_REP256(BLEND_EPI32) }
}

/* fn(k, a, b) over the edge masks and random ones. */
#define MASK_BLEND(fn, type, kt, n, lanes)                                   \
  TV_MASK256_LOOP(n, {                                                       \
    TV_RAND(type, a, lanes);                                                 \
    TV_RAND(type, b, lanes);                                                 \
    type r = fn((kt)k, a, b);                                                \
    TV_OUT(t, #fn, r);                                                       \
  })

static void blends(tv_ctx *t) {
  imm_blends(t);
  /* n is the lane count given to the edge masks. The epi64 and pd forms take an __mmask8 but pass
     n = 4, so masks with bits above lane 3 reach them. (kt)k keeps only the mask width the
     intrinsic takes. */
  MASK_BLEND(_mm256_mask_blend_epi8, __m256i, __mmask32, 32, TV_I8)
  MASK_BLEND(_mm256_mask_blend_epi16, __m256i, __mmask16, 16, TV_I16)
  MASK_BLEND(_mm256_mask_blend_epi32, __m256i, __mmask8, 8, TV_I32)
  MASK_BLEND(_mm256_mask_blend_ps, __m256, __mmask8, 8, TV_LF32)
  MASK_BLEND(_mm256_mask_blend_epi64, __m256i, __mmask8, 4, TV_I64)
  MASK_BLEND(_mm256_mask_blend_pd, __m256d, __mmask8, 4, TV_LF64)
  CASE256_3(_mm256_blendv_epi8, __m256i, TV_I8) /* random selectors */
}

/* fn(a) for a 128-bit a. */
#define BCAST(fn, atype, lanes)                                              \
  for (int r_ = 0; r_ < 8; r_++) {                                           \
    TV_RAND(atype, a, lanes);                                                \
    __typeof__(fn(a)) r = fn(a);                                             \
    TV_OUT(t, #fn, r);                                                       \
  }
/* _mm256_mask_<op>(src, k, a) and _mm256_maskz_<op>(k, a). */
#define MASK_BCAST(op, type, atype, kt, n, lanes)                            \
  TV_MASK256_LOOP(n, {                                                       \
    TV_RAND(type, src, lanes);                                               \
    TV_RAND(atype, a, lanes);                                                \
    type r = _mm256_mask_##op(src, (kt)k, a);                                \
    TV_OUT(t, "_mm256_mask_" #op, r);                                        \
  })
/* The result type (__m256, __m256d or __m256i) is not given as a parameter, so it is taken from
   the call. Unlike MASK_BCAST, there is no src operand. */
#define MASKZ_BCAST(op, atype, kt, n, lanes)                                 \
  TV_MASK256_LOOP(n, {                                                       \
    TV_RAND(atype, a, lanes);                                                \
    __typeof__(_mm256_maskz_##op((kt)k, a)) r = _mm256_maskz_##op((kt)k, a); \
    TV_OUT(t, "_mm256_maskz_" #op, r);                                       \
  })

static void broadcasts(tv_ctx *t) {
  /* BCAST makes 8 fixed rounds of a one-argument call. dup_moves and set_cast reuse it for
     same-width moves, zero-extensions and casts. */
  BCAST(_mm256_broadcastb_epi8, __m128i, TV_I8)
  BCAST(_mm256_broadcastw_epi16, __m128i, TV_I16)
  BCAST(_mm256_broadcastd_epi32, __m128i, TV_I32)
  BCAST(_mm256_broadcastq_epi64, __m128i, TV_I64)
  BCAST(_mm256_broadcastss_ps, __m128, TV_LF32)
  BCAST(_mm256_broadcastsd_pd, __m128d, TV_LF64)
  BCAST(_mm_broadcastsi128_si256, __m128i, TV_I32)
  BCAST(_mm256_broadcastsi128_si256, __m128i, TV_I32)
  BCAST(_mm256_broadcast_f32x4, __m128, TV_LF32)
  BCAST(_mm256_broadcast_f64x2, __m128d, TV_LF64)
  BCAST(_mm256_broadcast_f32x2, __m128, TV_LF32)
  BCAST(_mm256_broadcast_i32x2, __m128i, TV_I32)

  /* From memory, at every offset within a block. */
  unsigned char buf[64];
  /* buf is filled as float lanes, but reads start at byte offsets 0 to 15. At unaligned offsets
     the loaded values straddle lane boundaries and become arbitrary bit patterns. The widest read,
     16 bytes at offset 15, ends at byte 30, within the 64-byte buffer. */
  TV_FILL(t, buf, TV_LF32);
  for (int off = 0; off < 16; off++) {
    __m256 f = _mm256_broadcast_ps((const __m128 *)(buf + off));
    TV_OUT(t, "_mm256_broadcast_ps", f);
    __m256d d = _mm256_broadcast_pd((const __m128d *)(buf + off));
    TV_OUT(t, "_mm256_broadcast_pd", d);
    f = _mm256_broadcast_ss((const float *)(buf + off));
    TV_OUT(t, "_mm256_broadcast_ss", f);
    d = _mm256_broadcast_sd((const double *)(buf + off));
    TV_OUT(t, "_mm256_broadcast_sd", d);
  }


  /* Masked broadcasts over the edge masks. The epi64, pd and 64x2 forms again use n = 4 with an
     __mmask8. */
  MASK_BCAST(broadcastb_epi8, __m256i, __m128i, __mmask32, 32, TV_I8)
  MASKZ_BCAST(broadcastb_epi8, __m128i, __mmask32, 32, TV_I8)
  MASK_BCAST(broadcastw_epi16, __m256i, __m128i, __mmask16, 16, TV_I16)
  MASKZ_BCAST(broadcastw_epi16, __m128i, __mmask16, 16, TV_I16)
  MASK_BCAST(broadcastd_epi32, __m256i, __m128i, __mmask8, 8, TV_I32)
  MASKZ_BCAST(broadcastd_epi32, __m128i, __mmask8, 8, TV_I32)
  MASK_BCAST(broadcastss_ps, __m256, __m128, __mmask8, 8, TV_LF32)
  MASKZ_BCAST(broadcastss_ps, __m128, __mmask8, 8, TV_LF32)
  MASK_BCAST(broadcastq_epi64, __m256i, __m128i, __mmask8, 4, TV_I64)
  MASKZ_BCAST(broadcastq_epi64, __m128i, __mmask8, 4, TV_I64)
  MASK_BCAST(broadcastsd_pd, __m256d, __m128d, __mmask8, 4, TV_LF64)
  MASKZ_BCAST(broadcastsd_pd, __m128d, __mmask8, 4, TV_LF64)
  MASK_BCAST(broadcast_i32x2, __m256i, __m128i, __mmask8, 8, TV_I32)
  MASK_BCAST(broadcast_f32x2, __m256, __m128, __mmask8, 8, TV_LF32)
  MASKZ_BCAST(broadcast_f32x2, __m128, __mmask8, 8, TV_LF32)
  MASK_BCAST(broadcast_i32x4, __m256i, __m128i, __mmask8, 8, TV_I32)
  MASK_BCAST(broadcast_f32x4, __m256, __m128, __mmask8, 8, TV_LF32)
  MASK_BCAST(broadcast_i64x2, __m256i, __m128i, __mmask8, 4, TV_I64)
  MASK_BCAST(broadcast_f64x2, __m256d, __m128d, __mmask8, 4, TV_LF64)
  MASKZ_BCAST(broadcast_i32x2, __m128i, __mmask8, 8, TV_I32)
  MASKZ_BCAST(broadcast_i32x4, __m128i, __mmask8, 8, TV_I32)
  MASKZ_BCAST(broadcast_f32x4, __m128, __mmask8, 8, TV_LF32)
  MASKZ_BCAST(broadcast_i64x2, __m128i, __mmask8, 4, TV_I64)
  MASKZ_BCAST(broadcast_f64x2, __m128d, __mmask8, 4, TV_LF64)
}

static void dup_moves(tv_ctx *t) {
  /* Same-width duplicating moves also go through BCAST, which passes a 256-bit operand here. */
  BCAST(_mm256_movedup_pd, __m256d, TV_LF64)
  BCAST(_mm256_moveldup_ps, __m256, TV_LF32)
  BCAST(_mm256_movehdup_ps, __m256, TV_LF32)
  MASK_BCAST(movedup_pd, __m256d, __m256d, __mmask8, 4, TV_LF64)
  MASKZ_BCAST(movedup_pd, __m256d, __mmask8, 4, TV_LF64)
  MASK_BCAST(moveldup_ps, __m256, __m256, __mmask8, 8, TV_LF32)
  MASKZ_BCAST(moveldup_ps, __m256, __mmask8, 8, TV_LF32)
  MASK_BCAST(movehdup_ps, __m256, __m256, __mmask8, 8, TV_LF32)
  MASKZ_BCAST(movehdup_ps, __m256, __mmask8, 8, TV_LF32)
}

/* set1 from random scalars of the lane kind, masked over the edge masks. */
#define SET1(fn, ctype, lanes)                                               \
  for (int r_ = 0; r_ < 8; r_++) {                                           \
    ctype x;                                                                 \
    TV_FILL(t, x, lanes);                                                    \
    __typeof__(fn(x)) r = fn(x);                                             \
    TV_OUT(t, #fn, r);                                                       \
  }
/* The masked and zero-masked set1 forms see the same x and mask in each round. x comes from
   TV_RANDI rather than TV_FILL, so lanes is used only for src. */
#define MASK_SET1(op, ctype, kt, n, lanes)                                   \
  TV_MASK256_LOOP(n, {                                                       \
    TV_RAND(__m256i, src, lanes);                                            \
    ctype x;                                                                 \
    TV_RANDI(t, x);                                                          \
    __m256i r = _mm256_mask_##op(src, (kt)k, x);                             \
    TV_OUT(t, "_mm256_mask_" #op, r);                                        \
    r = _mm256_maskz_##op((kt)k, x);                                         \
    TV_OUT(t, "_mm256_maskz_" #op, r);                                       \
  })

static void set_cast(tv_ctx *t) {
  SET1(_mm256_set1_epi8, char, TV_I8)
  SET1(_mm256_set1_epi16, short, TV_I16)
  SET1(_mm256_set1_epi32, int, TV_I32)
  SET1(_mm256_set1_epi64x, long long, TV_I64)
  SET1(_mm256_set1_ps, float, TV_LF32)
  SET1(_mm256_set1_pd, double, TV_LF64)
  MASK_SET1(set1_epi8, char, __mmask32, 32, TV_I8)
  MASK_SET1(set1_epi16, short, __mmask16, 16, TV_I16)
  MASK_SET1(set1_epi32, int, __mmask8, 8, TV_I32)
  MASK_SET1(set1_epi64, long long, __mmask8, 4, TV_I64)
  __m256d z = _mm256_setzero_pd();
  /* The zero vectors take no input and are recorded once each. */
  TV_OUT(t, "_mm256_setzero_pd", z);
  __m256 zf = _mm256_setzero_ps();
  TV_OUT(t, "_mm256_setzero_ps", zf);
  __m256i zi = _mm256_setzero_si256();
  TV_OUT(t, "_mm256_setzero_si256", zi);
  /* The zext forms must leave the upper 128 bits zero. The casts only reinterpret bits, so any
     lane kind's pattern must come through unchanged. */
  BCAST(_mm256_zextsi128_si256, __m128i, TV_I32)
  BCAST(_mm256_zextps128_ps256, __m128, TV_LF32)
  BCAST(_mm256_zextpd128_pd256, __m128d, TV_LF64)
  BCAST(_mm256_castpd_ps, __m256d, TV_LF64)
  BCAST(_mm256_castps_pd, __m256, TV_LF32)
  BCAST(_mm256_castps_si256, __m256, TV_LF32)
  BCAST(_mm256_castpd_si256, __m256d, TV_LF64)
  BCAST(_mm256_castsi256_ps, __m256i, TV_I32)
  BCAST(_mm256_castsi256_pd, __m256i, TV_I64)
}

/* Masks to lanes and masked moves: 0, all ones, lanes 0 and 31 only,
 * then random masks (bits above the lane count among them), over random
 * lanes of every kind. */
static void mask_moves(tv_ctx *t) {
  /* a is drawn as __m256i with a float lane kind in two of the four rounds, then viewed through
     AS256 for the ps and pd moves. */
  static const enum tv_lanes kinds[4] = {TV_I8, TV_I16, TV_LF32, TV_LF64};
  for (int i = 0; i < TV_ROUNDS; i++) {
    TV_RAND(__m256i, a, kinds[i & 3]);
    TV_RAND(__m256i, s, TV_BYTES);
    /* Rounds 0 and 1 both use mask case 0, rounds 2 and 3 case 1, and so on. Each fixed mask
       therefore meets two different lane kinds (round 0 I8, round 1 I16). */
    uint32_t k = tv_round_mask256(t, i / 2); /* each fixed mask twice */
    __m256 fa = AS256(__m256, a), fs = AS256(__m256, s);
    __m256d da = AS256(__m256d, a), ds = AS256(__m256d, s);
    /* k is 32 bits and goes straight to the epi8 forms. The narrower forms get it cast down, so
       they see only its low 16 or 8 bits. */
    __m256i lanes[4] = {_mm256_movm_epi8(k), _mm256_movm_epi16((__mmask16)k),
                        _mm256_movm_epi32((__mmask8)k), _mm256_movm_epi64((__mmask8)k)};
    __m256i moves[8] = {_mm256_mask_mov_epi8(s, k, a),           _mm256_maskz_mov_epi8(k, a),
                        _mm256_mask_mov_epi16(s, (__mmask16)k, a), _mm256_maskz_mov_epi16((__mmask16)k, a),
                        _mm256_mask_mov_epi32(s, (__mmask8)k, a),  _mm256_maskz_mov_epi32((__mmask8)k, a),
                        _mm256_mask_mov_epi64(s, (__mmask8)k, a),  _mm256_maskz_mov_epi64((__mmask8)k, a)};
    __m256 fmoves[2] = {_mm256_mask_mov_ps(fs, (__mmask8)k, fa), _mm256_maskz_mov_ps((__mmask8)k, fa)};
    __m256d dmoves[2] = {_mm256_mask_mov_pd(ds, (__mmask8)k, da), _mm256_maskz_mov_pd((__mmask8)k, da)};
    TV_OUT(t, "movm_epi8-64", lanes);
    TV_OUT(t, "mask[z]_mov_epi8-64", moves);
    TV_OUT(t, "mask[z]_mov_ps", fmoves);
    TV_OUT(t, "mask[z]_mov_pd", dmoves);
  }
}

/* Inserts at every lane index, each into a fresh random vector. */
#define INSERT16(idx)                                                        \
  {                                                                          \
    TV_RAND(__m256i, a, TV_I16);                                             \
    r = _mm256_insert_epi16(a, (short)tv_rand(t), idx);                      \
    TV_OUT(t, "_mm256_insert_epi16", r);                                     \
  }
/* Each lane index must be a constant, so TV_REP32 expands this once per byte lane and TV_REP16
   expands INSERT16 once per 16-bit lane. The inserted value is tv_rand truncated to the lane
   width. */
#define INSERT8(idx)                                                         \
  {                                                                          \
    TV_RAND(__m256i, a, TV_I8);                                              \
    r = _mm256_insert_epi8(a, (char)tv_rand(t), idx);                        \
    TV_OUT(t, "_mm256_insert_epi8", r);                                      \
  }
static void inserts(tv_ctx *t) {
  /* r is assigned by every INSERT16 and INSERT8 expansion. */
  __m256i r;
  TV_REP16(INSERT16, 0)
  TV_REP32(INSERT8, 0)
}

void tv_family_run(tv_ctx *t) {
  /* Each step draws its operands from t in this order, so moving a call changes the operands of
     every call after it. */
  blends(t);
  broadcasts(t);
  dup_moves(t);
  set_cast(t);
  inserts(t);
  mask_moves(t);
}

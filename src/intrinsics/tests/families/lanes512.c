/* 512-bit alignment, mask blends and broadcasts against x86 silicon
 * (AVX-512F/BW/DQ): every immediate 0-255 of the alignments (the masked
 * forms and further rounds recorded as a digest), blends and masked
 * broadcasts over the edge masks (lanes on both sides of the half) and
 * random ones; a 128-bit source's high lanes and a 256-bit source's
 * upper half hold random bits, which the element broadcasts must not
 * read. */
#include "move512_cases.h"

/* Records blends, broadcasts and alignr results of 512-bit vectors. The blends and broadcasts are
   driven by TV_MOVE512_LOOP's mask k, and the alignments by mask cases picked at random. The
   broadcasts run through the TV_NEON twins declared at the top, except the unmasked i32x4 and
   i64x4 forms, which are called directly in their own rounds. tv_family_run runs blends,
   broadcasts and alignments in that order. */
const char tv_family_name[] = "lanes512";

/* The broadcasts' NEON twins (TV_NEON). */
#define DECL2(sfx) TV_NEON_DECL(_mm512_mask_broadcast##sfx) TV_NEON_DECL(_mm512_maskz_broadcast##sfx)
/* DECL3 declares the unmasked, write-masked and zero-masked twins. DECL2 declares only the masked
   pair and is used for i32x4 and i64x4, whose unmasked forms never go through TV_NEON. */
#define DECL3(sfx) TV_NEON_DECL(_mm512_broadcast##sfx) DECL2(sfx)
DECL3(b_epi8) DECL3(w_epi16) DECL3(d_epi32) DECL3(ss_ps) DECL3(q_epi64) DECL3(sd_pd)
DECL3(_f32x2) DECL3(_i32x2) DECL3(_f32x4) DECL2(_i32x4) DECL3(_f64x2) DECL3(_i64x2)
DECL3(_f32x8) DECL3(_i32x8) DECL3(_f64x4) DECL2(_i64x4)
TV_NEON_DECL(_mm512_broadcastmw_epi32)
TV_NEON_DECL(_mm512_broadcastmb_epi64)

#define I __m512i
#define F __m512
#define D __m512d

static void blends(tv_ctx *t) {
/* TV_MOVE512_LOOP supplies k for n lanes each round, and it is cast to the form's mask type K,
   e.g. __mmask64 for 64 byte lanes. */
#define BLEND(T, sfx, K, n, lanes)                                           \
  TV_MOVE512_LOOP(n, {                                                       \
    TV_RAND(T, a, lanes);                                                    \
    TV_RAND(T, b, lanes);                                                    \
    T r = _mm512_mask_blend_##sfx((K)k, a, b);                               \
    TV_OUT(t, "_mm512_mask_blend_" #sfx, r);                                 \
  })
  BLEND(I, epi8, __mmask64, 64, TV_I8) BLEND(I, epi16, __mmask32, 32, TV_I16)
  BLEND(I, epi32, __mmask16, 16, TV_I32) BLEND(F, ps, __mmask16, 16, TV_LF32)
  BLEND(I, epi64, __mmask8, 8, TV_I64) BLEND(D, pd, __mmask8, 8, TV_LF64)
}

/* Unmasked, write-masked and zero-masked broadcast of one source. */
#define BCAST3(T, sfx, K, n, A, lanes)                                       \
  TV_MOVE512_LOOP(n, {                                                       \
    TV_RAND(T, src, lanes);                                                  \
    TV_RAND(A, a, lanes);                                                    \
    T r[3] = {TV_NEON(_mm512_broadcast##sfx)(a), TV_NEON(_mm512_mask_broadcast##sfx)(src, (K)k, a), \
              TV_NEON(_mm512_maskz_broadcast##sfx)((K)k, a)};                \
    TV_OUT(t, "broadcast" #sfx, r);                                          \
  })
/* BCAST2 records only the masked pair, because the unmasked i32x4 and i64x4 broadcasts are tested
   separately below. */
#define BCAST2(T, sfx, K, n, A, lanes)                                       \
  TV_MOVE512_LOOP(n, {                                                       \
    TV_RAND(T, src, lanes);                                                  \
    TV_RAND(A, a, lanes);                                                    \
    T r[2] = {TV_NEON(_mm512_mask_broadcast##sfx)(src, (K)k, a), TV_NEON(_mm512_maskz_broadcast##sfx)((K)k, a)}; \
    TV_OUT(t, "broadcast" #sfx, r);                                          \
  })
/* For broadcastm, one k is read both as a 16-bit mask and as an 8-bit mask, so the 64-bit form
   sees only its low 8 bits. */
static void broadcasts(tv_ctx *t) {
  /* A is the narrower source type, drawn with the result's lane kind, and each round draws a fresh
     src and a. */
  BCAST3(I, b_epi8, __mmask64, 64, __m128i, TV_I8)
  BCAST3(I, w_epi16, __mmask32, 32, __m128i, TV_I16)
  BCAST3(I, d_epi32, __mmask16, 16, __m128i, TV_I32)
  BCAST3(F, ss_ps, __mmask16, 16, __m128, TV_LF32)
  BCAST3(I, q_epi64, __mmask8, 8, __m128i, TV_I64)
  BCAST3(D, sd_pd, __mmask8, 8, __m128d, TV_LF64)
  BCAST3(F, _f32x2, __mmask16, 16, __m128, TV_LF32)
  BCAST3(I, _i32x2, __mmask16, 16, __m128i, TV_I32)
  BCAST3(F, _f32x4, __mmask16, 16, __m128, TV_LF32)
  BCAST2(I, _i32x4, __mmask16, 16, __m128i, TV_I32)
  BCAST3(D, _f64x2, __mmask8, 8, __m128d, TV_LF64)
  BCAST3(I, _i64x2, __mmask8, 8, __m128i, TV_I64)
  BCAST3(F, _f32x8, __mmask16, 16, __m256, TV_LF32)
  BCAST3(I, _i32x8, __mmask16, 16, __m256i, TV_I32)
  BCAST3(D, _f64x4, __mmask8, 8, __m256d, TV_LF64)
  BCAST2(I, _i64x4, __mmask8, 8, __m256i, TV_I64)
  TV_MOVE512_LOOP(16, {
    I r[2] = {TV_NEON(_mm512_broadcastmw_epi32)((__mmask16)k), TV_NEON(_mm512_broadcastmb_epi64)((__mmask8)k)};
    TV_OUT(t, "broadcastm", r);
  })
  for (int i = 0; i < 8; i++) {
    /* These are the unmasked i32x4 and i64x4 broadcasts, called without TV_NEON, over eight rounds
       of TV_BYTES sources. */
    TV_RAND(__m128i, a, TV_BYTES);
    TV_RAND(__m256i, b, TV_BYTES);
    I r[2] = {_mm512_broadcast_i32x4(a), _mm512_broadcast_i64x4(b)};
    TV_OUT(t, "_mm512_broadcast_i32x4, i64x4", r);
  }
}

/* Every immediate: the unmasked alignments of one round recorded, their
 * masked forms and two more rounds folded into a digest. */
#define IMM_CASE(imm)                                                        \
  for (int r_ = 0; r_ < 3; r_++) {                                           \
    uint64_t k = tv_mask512_move_case(t, (int)(tv_rand(t) % 12), 64);        \
    TV_RAND(I, src, TV_BYTES);                                               \
    TV_RAND(I, a, TV_BYTES);                                                 \
    TV_RAND(I, b, TV_BYTES);                                                 \
    I p[3] = {_mm512_alignr_epi8(a, b, imm), _mm512_alignr_epi32(a, b, imm), \
              _mm512_alignr_epi64(a, b, imm)};                               \
    I m[6] = {_mm512_mask_alignr_epi8(src, (__mmask64)k, a, b, imm),         \
              _mm512_maskz_alignr_epi8((__mmask64)k, a, b, imm),             \
              _mm512_mask_alignr_epi32(src, (__mmask16)k, a, b, imm),        \
              _mm512_maskz_alignr_epi32((__mmask16)k, a, b, imm),            \
              _mm512_mask_alignr_epi64(src, (__mmask8)k, a, b, imm),         \
              _mm512_maskz_alignr_epi64((__mmask8)k, a, b, imm)};            \
    uint64_t h = TV_DIGEST_SEED;                                             \
    if (r_ == 0)                                                             \
      TV_OUT(t, TV_IMM_WHAT("alignr ", imm), p);                             \
    else                                                                     \
      h = tv_digest(h, p, sizeof p);                                         \
    h = tv_digest(h, m, sizeof m);                                           \
    TV_OUT(t, TV_IMM_WHAT("digest of masked alignr ", imm), h);              \
  }
/* Each immediate runs three rounds with a mask drawn from cases 0 to 11 of tv_mask512_move_case
   for 64 lanes. That one k is narrowed to __mmask16 and __mmask8 for the 32- and 64-bit forms,
   which then see only its low bits. Round 0 records the unmasked results in full, and rounds 1 and
   2 fold them into the digest. h restarts from TV_DIGEST_SEED each round, so every round records
   its own digest of the masked results. */
static void alignments(tv_ctx *t) { TV_REP256(IMM_CASE) }

/* Blends, broadcasts and alignments run in this fixed order, all drawing from t. */
void tv_family_run(tv_ctx *t) {
  blends(t);
  broadcasts(t);
  alignments(t);
}

/* 256-bit permutes, shuffles, alignment, unpacks and packs against x86
 * silicon (AVX2, AVX-512F/VL/BW/VBMI): index permutes with index vectors
 * whose unused high bits are random, the masked forms under edge and
 * random masks (the mask2 forms pass idx through bit for bit); packs of
 * lanes mixing 0, +-1 and the extremes; every immediate 0-255 of the
 * immediate permutes, shuffles, alignments and 128-bit-lane permutes.
 *
 * The immediate sweep records every unmasked result of one round per
 * immediate; its masked forms and two further rounds per immediate are
 * recorded as a digest of their results, which keeps the vector file
 * small. Everything moves bits, so every record is exact.
 *
 * The half-precision permutes move 16-bit lanes exactly as the 16-bit
 * integer ones do; the host has no half-precision silicon, so their x86
 * side is the 16-bit integer form.
 *
 * The compiler accepts only 2-bit immediates for the shuffle_i32x4 family,
 * so the x86 side issues those instructions itself with the whole 8-bit
 * immediate. */
#include "lanes256_cases.h"

/* Drives the 256-bit move intrinsics over random inputs and records their results under the family
   name exported here. On the reference build, the block below maps the half-precision permutes
   onto the 16-bit integer ones. It also redefines the whole shuffle_i32x4 family as inline
   assembly through TV_SHUF4. The code after that block has no build-specific branches.
   tv_family_run calls three static groups in order on one tv_ctx: masked loops take k from
   tv_mask256_case by round and lane count, and the immediate sweep expands IMM_CASE once per
   immediate through TV_REP256. */
const char tv_family_name[] = "permute256";

#if TV_REFERENCE_SIDE
#define _mm256_permutexvar_ph _mm256_permutexvar_epi16
#define _mm256_permutex2var_ph _mm256_permutex2var_epi16
/* insn $imm, b, a, dst{k}{z}, dst first holding `dst`. */
#define TV_SHUF4(insn, T, dst, k, a, b, imm, masking)                        \
  ({                                                                         \
    T r_ = (dst), a_ = (a), b_ = (b);                                        \
    __mmask8 k_ = (__mmask8)(k);                                             \
    __asm__(insn " %[xi], %[xb], %[xa], %[xr]" masking                       \
            : [xr] "+v"(r_) : [xa] "v"(a_), [xb] "v"(b_), [xk] "Yk"(k_), [xi] "i"(imm)); \
    r_;                                                                      \
  })
#undef _mm256_shuffle_i32x4
#undef _mm256_shuffle_i64x2
#undef _mm256_shuffle_f32x4
#undef _mm256_shuffle_f64x2
#undef _mm256_mask_shuffle_i32x4
#undef _mm256_mask_shuffle_i64x2
#undef _mm256_mask_shuffle_f32x4
#undef _mm256_mask_shuffle_f64x2
#undef _mm256_maskz_shuffle_i32x4
#undef _mm256_maskz_shuffle_i64x2
#undef _mm256_maskz_shuffle_f32x4
#undef _mm256_maskz_shuffle_f64x2
/* Unmasked forms start the destination from a and pass mask 0 with no masking suffix, so the
   instruction overwrites all of r_ and ignores k_. With imm 2, bit 0 is clear and takes a's low
   128-bit block into the low half; bit 1 is set and takes b's high block into the high half. */
#define _mm256_shuffle_i32x4(a, b, imm) TV_SHUF4("vshufi32x4", __m256i, a, 0, a, b, imm, "")
#define _mm256_shuffle_i64x2(a, b, imm) TV_SHUF4("vshufi64x2", __m256i, a, 0, a, b, imm, "")
#define _mm256_shuffle_f32x4(a, b, imm) TV_SHUF4("vshuff32x4", __m256, a, 0, a, b, imm, "")
#define _mm256_shuffle_f64x2(a, b, imm) TV_SHUF4("vshuff64x2", __m256d, a, 0, a, b, imm, "")
/* Merge forms start r_ from s, so lanes whose k bit is clear keep s. The braces of {k} are written
   %{ and %} because bare braces in a GCC asm template mark dialect alternatives. */
#define _mm256_mask_shuffle_i32x4(s, k, a, b, imm) TV_SHUF4("vshufi32x4", __m256i, s, k, a, b, imm, "%{%[xk]%}")
#define _mm256_mask_shuffle_i64x2(s, k, a, b, imm) TV_SHUF4("vshufi64x2", __m256i, s, k, a, b, imm, "%{%[xk]%}")
#define _mm256_mask_shuffle_f32x4(s, k, a, b, imm) TV_SHUF4("vshuff32x4", __m256, s, k, a, b, imm, "%{%[xk]%}")
#define _mm256_mask_shuffle_f64x2(s, k, a, b, imm) TV_SHUF4("vshuff64x2", __m256d, s, k, a, b, imm, "%{%[xk]%}")
/* Zero-masking clears unselected lanes, so the starting value a never shows in the result. */
#define _mm256_maskz_shuffle_i32x4(k, a, b, imm) TV_SHUF4("vshufi32x4", __m256i, a, k, a, b, imm, "%{%[xk]%}%{z%}")
#define _mm256_maskz_shuffle_i64x2(k, a, b, imm) TV_SHUF4("vshufi64x2", __m256i, a, k, a, b, imm, "%{%[xk]%}%{z%}")
#define _mm256_maskz_shuffle_f32x4(k, a, b, imm) TV_SHUF4("vshuff32x4", __m256, a, k, a, b, imm, "%{%[xk]%}%{z%}")
#define _mm256_maskz_shuffle_f64x2(k, a, b, imm) TV_SHUF4("vshuff64x2", __m256d, a, k, a, b, imm, "%{%[xk]%}%{z%}")
#endif

#define I __m256i
#define F __m256
#define D __m256d
/* ROUNDS sets the length of every LOOP and of the plain loops in index_permutes, so it fixes how
   many records each group writes. */
#define ROUNDS 16

/* k comes from tv_mask256_case for round i_ and lane count n, and each body narrows it with a (K)k
   cast; uint32_t holds the 32-bit masks of the byte forms. */
#define LOOP(n, ...)                                                         \
  for (int i_ = 0; i_ < ROUNDS; i_++) {                                      \
    uint32_t k = tv_mask256_case(t, i_, n);                                  \
    __VA_ARGS__                                                              \
  }

/* Each form reads only the low index bits. permutexvar_epi8 takes bits 0-4 of each idx byte, so
   0xE7 selects byte 7, and permutexvar_epi64 takes bits 0-1 of each 64-bit lane. The two-table
   forms use one more bit to choose b over a. The random idx bytes make every higher bit arbitrary. */
static void index_permutes(tv_ctx *t) {
#define XVAR(T, sfx, K, n, lanes)                                            \
  LOOP(n, {                                                                  \
    TV_RAND(T, src, lanes);                                                  \
    TV_RAND(T, a, lanes);                                                    \
    TV_RAND(I, idx, TV_BYTES);                                               \
    T r[3] = {_mm256_permutexvar_##sfx(idx, a), _mm256_mask_permutexvar_##sfx(src, (K)k, idx, a), \
              _mm256_maskz_permutexvar_##sfx((K)k, idx, a)};                 \
    TV_OUT(t, "permutexvar_" #sfx, r);                                       \
  })
  /* Each lane count pairs with a mask type of at least that many bits; the four-lane epi64 and pd
     forms use __mmask8, of which only the low four bits apply. */
  XVAR(I, epi8, __mmask32, 32, TV_I8) XVAR(I, epi16, __mmask16, 16, TV_I16)
  XVAR(I, epi32, __mmask8, 8, TV_I32) XVAR(I, epi64, __mmask8, 4, TV_I64)
  XVAR(F, ps, __mmask8, 8, TV_LF32) XVAR(D, pd, __mmask8, 4, TV_LF64)
#define X2VAR(T, sfx, K, n, lanes)                                           \
  LOOP(n, {                                                                  \
    TV_RAND(T, a, lanes);                                                    \
    TV_RAND(T, b, lanes);                                                    \
    TV_RAND(I, idx, TV_BYTES);                                               \
    T r[3] = {_mm256_permutex2var_##sfx(a, idx, b), _mm256_mask_permutex2var_##sfx(a, (K)k, idx, b), \
              _mm256_maskz_permutex2var_##sfx((K)k, a, idx, b)};             \
    TV_OUT(t, "permutex2var_" #sfx, r);                                      \
    T r2 = _mm256_mask2_permutex2var_##sfx(a, idx, (K)k, b);                 \
    TV_OUT(t, "mask2_permutex2var_" #sfx, r2);                               \
  })
  X2VAR(I, epi8, __mmask32, 32, TV_I8) X2VAR(I, epi16, __mmask16, 16, TV_I16)
  X2VAR(I, epi32, __mmask8, 8, TV_I32) X2VAR(I, epi64, __mmask8, 4, TV_I64)
  X2VAR(F, ps, __mmask8, 8, TV_LF32) X2VAR(D, pd, __mmask8, 4, TV_LF64)
#define CTL(T, op, K, n, lanes)                                              \
  LOOP(n, {                                                                  \
    TV_RAND(T, src, lanes);                                                  \
    TV_RAND(T, a, lanes);                                                    \
    TV_RAND(I, b, TV_BYTES);                                                 \
    T r[3] = {_mm256_##op(a, b), _mm256_mask_##op(src, (K)k, a, b), _mm256_maskz_##op((K)k, a, b)}; \
    TV_OUT(t, #op, r);                                                       \
  })
  CTL(F, permutevar_ps, __mmask8, 8, TV_LF32) CTL(D, permutevar_pd, __mmask8, 4, TV_LF64)
  CTL(I, shuffle_epi8, __mmask32, 32, TV_I8)
  for (int i = 0; i < ROUNDS; i++) {
    TV_RAND(I, h, TV_LF16);
    TV_RAND(I, g, TV_LF16);
    TV_RAND(I, idx, TV_BYTES);
    I r[2] = {_mm256_permutexvar_ph(idx, h), _mm256_permutex2var_ph(h, idx, g)};
    TV_OUT(t, "half-precision permutes", r);
  }
  /* The AVX2 8x32 permutes read bits 0-2 of each 32-bit idx lane, so a lane value of 0x0000000D
     selects lane 5; epi32 and ps share one idx each round. */
  for (int i = 0; i < ROUNDS; i++) {
    TV_RAND(I, a, TV_I32);
    TV_RAND(F, f, TV_LF32);
    TV_RAND(I, idx, TV_BYTES);
    I r = _mm256_permutevar8x32_epi32(a, idx);
    F g = _mm256_permutevar8x32_ps(f, idx);
    TV_OUT(t, "permutevar8x32_epi32", r);
    TV_OUT(t, "permutevar8x32_ps", g);
  }
}

/* Packs, and unpacks of every lane type. */
#define PACK(op, K, n)                                                       \
  LOOP(n, {                                                                  \
    TV_RAND(I, src, TV_BYTES);                                               \
    TV_RAND(I, a, lanes);                                                    \
    TV_RAND(I, b, lanes);                                                    \
    I r[3] = {_mm256_##op(a, b), _mm256_mask_##op(src, (K)k, a, b), _mm256_maskz_##op((K)k, a, b)}; \
    TV_OUT(t, #op, r);                                                       \
  })
/* Unpacks work inside each 128-bit half: unpacklo_epi64 of a and b gives a0, b0, a2, b2, and
   unpackhi_epi64 gives a1, b1, a3, b3. All six variants go into one record. */
#define UNPACK(T, sfx, K, n, lanes)                                          \
  LOOP(n, {                                                                  \
    TV_RAND(T, src, lanes);                                                  \
    TV_RAND(T, a, lanes);                                                    \
    TV_RAND(T, b, lanes);                                                    \
    T r[6] = {_mm256_unpacklo_##sfx(a, b), _mm256_mask_unpacklo_##sfx(src, (K)k, a, b),          \
              _mm256_maskz_unpacklo_##sfx((K)k, a, b), _mm256_unpackhi_##sfx(a, b),              \
              _mm256_mask_unpackhi_##sfx(src, (K)k, a, b), _mm256_maskz_unpackhi_##sfx((K)k, a, b)}; \
    TV_OUT(t, "unpack_" #sfx, r);                                            \
  })
/* PACK reads the local lanes by name for a and b, so lanes must hold the source lane kind before
   each pair. packs_epi16 saturates 300 to 127 and -200 to -128; packus_epi16 takes -5 to 0 and 300
   to 255. */
static void packs_unpacks(tv_ctx *t) {
  enum tv_lanes lanes = TV_I16;
  PACK(packs_epi16, __mmask32, 32) PACK(packus_epi16, __mmask32, 32)
  lanes = TV_I32;
  PACK(packs_epi32, __mmask16, 16) PACK(packus_epi32, __mmask16, 16)
  UNPACK(I, epi8, __mmask32, 32, TV_I8) UNPACK(I, epi16, __mmask16, 16, TV_I16)
  UNPACK(I, epi32, __mmask8, 8, TV_I32) UNPACK(I, epi64, __mmask8, 4, TV_I64)
  UNPACK(F, ps, __mmask8, 8, TV_LF32) UNPACK(D, pd, __mmask8, 4, TV_LF64)
}

/* Every unmasked immediate form of one immediate, in lane-type groups. */
#define PLAIN_IMM(imm)                                                       \
  I p_i[9] = {_mm256_permute4x64_epi64(ai, imm), _mm256_permutex_epi64(ai, imm),          \
               _mm256_shuffle_epi32(ai, imm), _mm256_shufflehi_epi16(ai, imm),             \
               _mm256_shufflelo_epi16(ai, imm), _mm256_permute2x128_si256(ai, bi, imm),    \
               _mm256_permute2f128_si256(ai, bi, imm), _mm256_shuffle_i32x4(ai, bi, imm),  \
               _mm256_shuffle_i64x2(ai, bi, imm)};                                        \
  I p_a[2] = {_mm256_alignr_epi32(ai, bi, imm), _mm256_alignr_epi64(ai, bi, imm)};       \
  F p_f[4] = {_mm256_permute_ps(af, imm), _mm256_shuffle_ps(af, bf, imm),                 \
              _mm256_permute2f128_ps(af, bf, imm), _mm256_shuffle_f32x4(af, bf, imm)};    \
  D p_d[6] = {_mm256_permute4x64_pd(ad, imm), _mm256_permutex_pd(ad, imm),                \
              _mm256_permute_pd(ad, imm), _mm256_shuffle_pd(ad, bd, imm),                 \
              _mm256_permute2f128_pd(ad, bd, imm), _mm256_shuffle_f64x2(ad, bd, imm)};
/* M1 and M2 paste x onto src, a and b, so the caller must have srci, ai, bi and their f and d
   twins in scope. Each yields a mask result, then a maskz one. */
#define M1(T, op, K, x, imm) _mm256_mask_##op(src##x, (K)k, a##x, imm), _mm256_maskz_##op((K)k, a##x, imm)
#define M2(T, op, K, x, imm)                                                 \
  _mm256_mask_##op(src##x, (K)k, a##x, b##x, imm), _mm256_maskz_##op((K)k, a##x, b##x, imm)
/* Each op adds two entries, so each array size is twice its op count (six integer ops give twelve
   results); adding an op means enlarging its array. */
#define MASKED_IMM(imm)                                                      \
  I m_i[12] = {M1(I, permutex_epi64, __mmask8, i, imm), M1(I, shuffle_epi32, __mmask8, i, imm), \
               M1(I, shufflehi_epi16, __mmask16, i, imm), M1(I, shufflelo_epi16, __mmask16, i, imm), \
               M2(I, shuffle_i32x4, __mmask8, i, imm), M2(I, shuffle_i64x2, __mmask8, i, imm)}; \
  I m_a[4] = {M2(I, alignr_epi32, __mmask8, i, imm), M2(I, alignr_epi64, __mmask8, i, imm)}; \
  F m_f[6] = {M1(F, permute_ps, __mmask8, f, imm), M2(F, shuffle_ps, __mmask8, f, imm),   \
              M2(F, shuffle_f32x4, __mmask8, f, imm)};                       \
  D m_d[8] = {M1(D, permutex_pd, __mmask8, d, imm), M1(D, permute_pd, __mmask8, d, imm),  \
              M2(D, shuffle_pd, __mmask8, d, imm), M2(D, shuffle_f64x2, __mmask8, d, imm)};
/* Three rounds per immediate, each with a mask whose case index is drawn at random from 0-9 rather
   than taken from the round, for 16 lanes. Round 0 records the four plain arrays and digests only
   the masked ones. Rounds 1 and 2 fold plain then masked results into h, so each immediate writes
   four plain records and three digests, and the fold order is part of each digest. As an example,
   permute2x128 with imm 0x08 zeroes the low half (bit 3) and fills the high half with a's low
   block (bits 4-5 are 0). */
#define IMM_CASE(imm)                                                        \
  for (int r_ = 0; r_ < 3; r_++) {                                           \
    uint32_t k = tv_mask256_case(t, (int)(tv_rand(t) % 10), 16);             \
    TV_RAND(I, srci, TV_BYTES); TV_RAND(I, ai, TV_BYTES); TV_RAND(I, bi, TV_BYTES); \
    TV_RAND(F, srcf, TV_LF32); TV_RAND(F, af, TV_LF32); TV_RAND(F, bf, TV_LF32);   \
    TV_RAND(D, srcd, TV_LF64); TV_RAND(D, ad, TV_LF64); TV_RAND(D, bd, TV_LF64);   \
    PLAIN_IMM(imm)                                                           \
    MASKED_IMM(imm)                                                          \
    uint64_t h = TV_DIGEST_SEED;                                             \
    if (r_ == 0) {                                                           \
      TV_OUT(t, "immediate integer forms", p_i);                             \
      TV_OUT(t, "immediate element alignments", p_a);                        \
      TV_OUT(t, "immediate float forms", p_f);                               \
      TV_OUT(t, "immediate double forms", p_d);                              \
    } else {                                                                 \
      h = tv_digest(h, p_i, sizeof p_i);                                     \
      h = tv_digest(h, p_a, sizeof p_a);                                     \
      h = tv_digest(h, p_f, sizeof p_f);                                     \
      h = tv_digest(h, p_d, sizeof p_d);                                     \
    }                                                                        \
    h = tv_digest(h, m_i, sizeof m_i);                                       \
    h = tv_digest(h, m_a, sizeof m_a);                                       \
    h = tv_digest(h, m_f, sizeof m_f);                                       \
    h = tv_digest(h, m_d, sizeof m_d);                                       \
    TV_OUT(t, TV_IMM_WHAT("digest of immediate ", imm), h);                  \
  }
/* TV_REP256 expands IMM_CASE with each immediate as a literal, since the immediate intrinsics and
   the asm "i" constraint both need a constant. */
static void immediates(tv_ctx *t) { TV_REP256(IMM_CASE) }

/* The three groups share t, so this order fixes the order of draws and records. */
void tv_family_run(tv_ctx *t) {
  index_permutes(t);
  packs_unpacks(t);
  immediates(t);
}

/* 256-bit compares against x86 silicon (AVX, AVX2, AVX-512VL with BW):
 * every floating-point predicate 0-31 on float and double lanes, to a
 * vector and to a mask, plain and write-masked, with NaNs, signed zeros,
 * infinities, denormals and equal lanes mixed in; every integer predicate
 * 0-7 and every named relation on the eight lane types; the byte forms
 * with the signed/unsigned edge (0x80 against 0x7F) in every 8-byte chunk;
 * the integer predicates 8-15 and 248-255 (x86 reads bits 0-2); the
 * classification for every category set 0-255, plain and write-masked.
 *
 * The compiler takes only 3-bit integer predicates, so the x86 side
 * issues those compares itself with the whole 8-bit immediate. */
#include "vec128_cases.h"

const char tv_family_name[] = "cmp256";

/* Round i's mask: 0, all ones, lanes 0 and 31 only, then random. */
static uint32_t round_mask(tv_ctx *t, int i) {
  static const uint32_t fixed[3] = {0, ~0u, 0x80000001u};
  return i < 3 ? fixed[i] : (uint32_t)tv_rand(t);
}

/* b shares about a third of its lanes with a, so that equal lanes (and
 * NaN against the same NaN) are common. */
static void share_lanes(tv_ctx *t, void *b, const void *a, unsigned lane_bytes) {
  for (unsigned i = 0; i < 32; i += lane_bytes)
    if (tv_rand(t) % 3 == 0) memcpy((char *)b + i, (const char *)a + i, lane_bytes);
}

#define FP_PREDICATE(p)                                                      \
  {                                                                          \
    __m256 v = _mm256_cmp_ps(fa, fb, (p));                                   \
    __m256d w = _mm256_cmp_pd(da, db, (p));                                  \
    __mmask8 m[4] = {_mm256_cmp_ps_mask(fa, fb, (p)), _mm256_mask_cmp_ps_mask(k, fa, fb, (p)), \
                     _mm256_cmp_pd_mask(da, db, (p)), _mm256_mask_cmp_pd_mask(k, da, db, (p))}; \
    TV_OUT(t, "_mm256_cmp_ps", v);                                           \
    TV_OUT(t, "_mm256_cmp_pd", w);                                           \
    TV_OUT(t, "[mask_]cmp_ps/pd_mask", m);                                   \
  }
static void floating(tv_ctx *t) {
  for (int i = 0; i < 6; i++) {
    TV_RAND(__m256, fa, TV_LF32);
    TV_RAND(__m256, fb, TV_LF32);
    TV_RAND(__m256d, da, TV_LF64);
    TV_RAND(__m256d, db, TV_LF64);
    share_lanes(t, &fb, &fa, 4);
    share_lanes(t, &db, &da, 8);
    __mmask8 k = (__mmask8)round_mask(t, i);
    TV_REP32(FP_PREDICATE, 0)
  }
}

/* Every 8-byte chunk holds 0x80 against 0x7F and the reverse, equal bytes
 * and random ones. */
static void byte_edges(tv_ctx *t, __m256i *a, __m256i *b) {
  unsigned char x[32], y[32];
  memcpy(x, a, 32);
  memcpy(y, b, 32);
  for (int c = 0; c < 32; c += 8) {
    x[c] = 0x80, y[c] = 0x7F;
    x[c + 1] = 0x7F, y[c + 1] = 0x80;
    y[c + 2] = x[c + 2];
    x[c + 3] = 0xFF, y[c + 3] = 0x00;
  }
  memcpy(a, x, 32);
  memcpy(b, y, 32);
}

#define NAMED(T, k)                                                          \
  _mm256_cmpeq_##T##_mask(a, b), _mm256_cmpneq_##T##_mask(a, b), _mm256_cmplt_##T##_mask(a, b), \
  _mm256_cmple_##T##_mask(a, b), _mm256_cmpgt_##T##_mask(a, b), _mm256_cmpge_##T##_mask(a, b), \
  _mm256_mask_cmpeq_##T##_mask((k), a, b), _mm256_mask_cmpneq_##T##_mask((k), a, b),           \
  _mm256_mask_cmplt_##T##_mask((k), a, b), _mm256_mask_cmple_##T##_mask((k), a, b),            \
  _mm256_mask_cmpgt_##T##_mask((k), a, b), _mm256_mask_cmpge_##T##_mask((k), a, b)
#define WITH_PREDICATE(T, k, p) _mm256_cmp_##T##_mask(a, b, (p)), _mm256_mask_cmp_##T##_mask((k), a, b, (p))
#define INT_PREDICATE(p)                                                     \
  {                                                                          \
    __mmask32 m8[4] = {WITH_PREDICATE(epi8, k, p), WITH_PREDICATE(epu8, k, p)}; \
    __mmask16 m16[4] = {WITH_PREDICATE(epi16, k16, p), WITH_PREDICATE(epu16, k16, p)}; \
    __mmask8 m[8] = {WITH_PREDICATE(epi32, k8, p), WITH_PREDICATE(epu32, k8, p), \
                     WITH_PREDICATE(epi64, k8, p), WITH_PREDICATE(epu64, k8, p)}; \
    TV_OUT(t, "[mask_]cmp_epi8/epu8_mask", m8);                              \
    TV_OUT(t, "[mask_]cmp_epi16/epu16_mask", m16);                           \
    TV_OUT(t, "[mask_]cmp_epi32/epu32/epi64/epu64_mask", m);                 \
  }
static void integer(tv_ctx *t) {
  static const enum tv_lanes kinds[4] = {TV_I8, TV_I16, TV_I32, TV_I64};
  for (int i = 0; i < 4 * 8; i++) {
    TV_RAND(__m256i, a, kinds[i & 3]);
    TV_RAND(__m256i, b, kinds[i & 3]);
    share_lanes(t, &b, &a, 1u << (i & 3));
    if (i % 8 == 4) byte_edges(t, &a, &b);
    uint32_t k = round_mask(t, i / 4);
    __mmask16 k16 = (__mmask16)k;
    __mmask8 k8 = (__mmask8)k;
    __m256i v[8] = {_mm256_cmpeq_epi8(a, b),  _mm256_cmpeq_epi16(a, b), _mm256_cmpeq_epi32(a, b),
                    _mm256_cmpeq_epi64(a, b), _mm256_cmpgt_epi8(a, b),  _mm256_cmpgt_epi16(a, b),
                    _mm256_cmpgt_epi32(a, b), _mm256_cmpgt_epi64(a, b)};
    __mmask32 n8[24] = {NAMED(epi8, k), NAMED(epu8, k)};
    __mmask16 n16[24] = {NAMED(epi16, k16), NAMED(epu16, k16)};
    __mmask8 n[48] = {NAMED(epi32, k8), NAMED(epu32, k8), NAMED(epi64, k8), NAMED(epu64, k8)};
    TV_OUT(t, "cmpeq/cmpgt epi8-64", v);
    TV_OUT(t, "[mask_]cmp<rel>_epi8/epu8_mask", n8);
    TV_OUT(t, "[mask_]cmp<rel>_epi16/epu16_mask", n16);
    TV_OUT(t, "[mask_]cmp<rel>_epi32/epu32/epi64/epu64_mask", n);
    TV_REP8(INT_PREDICATE, 0)
  }
}

/* Integer predicates with bits above bit 2, plain (k all ones) and
 * write-masked. */
#if TV_REFERENCE_SIDE
#define WIDE_CMP(T, insn, kt, mk, imm)                                       \
  ({                                                                         \
    kt r_, k_ = (kt)(mk);                                                    \
    __asm__(insn " %[i], %[b], %[a], %[r]%{%[k]%}"                           \
            : [r] "=k"(r_) : [a] "v"(a), [b] "v"(b), [k] "Yk"(k_), [i] "i"(imm)); \
    r_;                                                                      \
  })
#define WIDE_PLAIN(T, insn, kt, imm) WIDE_CMP(T, insn, kt, ~0u, imm)
#else
#define WIDE_CMP(T, insn, kt, mk, imm) _mm256_mask_cmp_##T##_mask((kt)(mk), a, b, (imm))
#define WIDE_PLAIN(T, insn, kt, imm) _mm256_cmp_##T##_mask(a, b, (imm))
#endif
#define WIDE_PAIR(T, insn, kt, p) WIDE_PLAIN(T, insn, kt, p), WIDE_CMP(T, insn, kt, k, p)
#define WIDE_PREDICATE(p)                                                    \
  {                                                                          \
    __mmask32 m8[4] = {WIDE_PAIR(epi8, "vpcmpb", __mmask32, p), WIDE_PAIR(epu8, "vpcmpub", __mmask32, p)}; \
    __mmask16 m16[4] = {WIDE_PAIR(epi16, "vpcmpw", __mmask16, p), WIDE_PAIR(epu16, "vpcmpuw", __mmask16, p)}; \
    __mmask8 m[8] = {WIDE_PAIR(epi32, "vpcmpd", __mmask8, p), WIDE_PAIR(epu32, "vpcmpud", __mmask8, p), \
                     WIDE_PAIR(epi64, "vpcmpq", __mmask8, p), WIDE_PAIR(epu64, "vpcmpuq", __mmask8, p)}; \
    TV_OUT(t, TV_IMM_WHAT("[mask_]cmp_epi8/epu8_mask ", p), m8);             \
    TV_OUT(t, TV_IMM_WHAT("[mask_]cmp_epi16/epu16_mask ", p), m16);          \
    TV_OUT(t, TV_IMM_WHAT("[mask_]cmp_epi32-epu64_mask ", p), m);            \
  }
static void wide_predicates(tv_ctx *t) {
  static const enum tv_lanes kinds[4] = {TV_I8, TV_I16, TV_I32, TV_I64};
  for (int i = 0; i < 4; i++) {
    TV_RAND(__m256i, a, kinds[i]);
    TV_RAND(__m256i, b, kinds[i]);
    share_lanes(t, &b, &a, 1u << i);
    if (i == 0) byte_edges(t, &a, &b);
    uint32_t k = round_mask(t, i + 2);
    TV_REP8(WIDE_PREDICATE, 8)
    TV_REP8(WIDE_PREDICATE, 248)
  }
}

/* Every category set on lanes holding every category (quiet and
 * signalling NaNs, signed zeros and infinities, denormals of both signs,
 * negative finite values). */
#define FPCLASS(c)                                                           \
  {                                                                          \
    __mmask8 m[4] = {_mm256_fpclass_ps_mask(fa, (c)), _mm256_mask_fpclass_ps_mask(k, fa, (c)), \
                     _mm256_fpclass_pd_mask(da, (c)), _mm256_mask_fpclass_pd_mask(k, da, (c))}; \
    TV_OUT(t, TV_IMM_WHAT("[mask_]fpclass_ps/pd_mask ", c), m);              \
  }
static void classes(tv_ctx *t) {
  /* Rounds 0 and 1 hold one lane per category each (the doubles four per
   * round), round 2 is random. */
  static const uint32_t f[2][8] = {
      {0x7fc00000, 0x00000000, 0x80000000, 0x7f800000, 0xff800000, 0x00000001, 0xbf800000, 0x7fa00000},
      {0xffc00001, 0x3f800000, 0x807fffff, 0xff800001, 0x00400000, 0xff7fffff, 0x80000001, 0x7f7fffff}};
  static const uint64_t d[4][4] = {
      {0x7ff8000000000000, 0x0000000000000000, 0x8000000000000000, 0x7ff0000000000000},
      {0xfff0000000000000, 0x0000000000000001, 0xbff0000000000000, 0x7ff4000000000000},
      {0xfff8000000000001, 0x800fffffffffffff, 0xfff0000000000001, 0x3ff0000000000000},
      {0x8000000000000001, 0xffefffffffffffff, 0x0008000000000000, 0x7fefffffffffffff}};
  for (int i = 0; i < 5; i++) {
    TV_RAND(__m256, fa, TV_LF32);
    TV_RAND(__m256d, da, TV_LF64);
    if (i < 2) memcpy(&fa, f[i], 32);
    if (i < 4) memcpy(&da, d[i], 32);
    __mmask8 k = (__mmask8)round_mask(t, i + 1);
    TV_REP256(FPCLASS)
  }
}

void tv_family_run(tv_ctx *t) {
  floating(t);
  integer(t);
  wide_predicates(t);
  classes(t);
}

/* Masked shifts, rotates, ternary logic and special integer operations
 * against x86 silicon: every ternary-logic immediate with src as the
 * merge form's first operand, shift counts 0-255 and beyond, rotates by
 * every immediate, per-lane counts, compress and alignr, and random masks
 * throughout. */
#include "vec128_cases.h"

const char tv_family_name[] = "mask_ext128";

/* Each expansion runs one immediate n through the merge and zero forms at both lane widths. The
   merge forms take s as the first of the three logic operands, and the zero forms get the same s,
   a and b. All four therefore compute one bitwise function and differ only in what fills
   unselected lanes. */
#define TERNARY(n)                                                           \
  {                                                                          \
    __m128i r[4] = {_mm_mask_ternarylogic_epi32(s, k, a, b, (n)),            \
                    _mm_mask_ternarylogic_epi64(s, k, a, b, (n)),            \
                    _mm_maskz_ternarylogic_epi32(k, s, a, b, (n)),           \
                    _mm_maskz_ternarylogic_epi64(k, s, a, b, (n))};          \
    TV_OUT(t, "_mm_mask[z]_ternarylogic_epi32/epi64", r);                    \
  }
static void ternary(tv_ctx *t) {
  for (int i = 0; i < 2; i++) {
    __m128i s = tv_rand128(t, TV_BYTES), a = tv_rand128(t, TV_BYTES), b = tv_rand128(t, TV_BYTES);
    /* The first round uses bytes 0xF0, 0xCC and 0xAA for the first, second and third operands.
       These are the index columns of the ternary truth table, so every byte of a selected lane
       must equal the immediate n. The second round keeps the random draws. */
    if (i == 0)
      s = _mm_set1_epi8((char)0xF0), a = _mm_set1_epi8((char)0xCC), b = _mm_set1_epi8((char)0xAA);
    /* One 8-bit mask serves both widths. Only its low four bits select epi32 lanes and only its
       low two select epi64 lanes, so the set upper bits must have no effect. */
    __mmask8 k = (__mmask8)tv_rand(t);
    TV_REP256(TERNARY)
  }
}

#define MASK_PAIR(op, ...) _mm_mask_##op(s, k, a, __VA_ARGS__), _mm_maskz_##op(k, a, __VA_ARGS__)
static void shifts(tv_ctx *t) {
  for (int n = 0; n < 260; n++) {
    __m128i s = tv_rand128(t, TV_BYTES), a = tv_rand128(t, TV_BYTES);
    __mmask8 k = (__mmask8)tv_rand(t);
    /* Immediate counts run 0 to 255 in order, then 2^31, then the three largest unsigned values;
       for example n = 258 gives ~0u - 1. Any count at or above the lane width clears the lane for
       the logical shifts and fills it with the sign bit for the arithmetic ones. */
    unsigned imm = n < 256 ? (unsigned)n : n == 256 ? 1u << 31 : ~0u - (unsigned)(n - 257);
    /* The count-vector forms read the whole low 64 bits. n = 256 gives 2^32 + 1, whose low 32 bits
       alone would read as 1. n = 257 to 259 give -1 to -3, which as unsigned 64-bit counts exceed
       every lane width. */
    long long low = n < 256 ? n : n == 256 ? (long long)(1ULL << 32 | 1) : -(n - 256);
    /* _mm_set_epi64x puts low in the lower half, the only half the count forms read; the upper
       half is random. */
    __m128i c = _mm_set_epi64x((long long)tv_rand(t), low);
    /* Eighteen shift forms, each with a merge and a zero-masked result, give the 36 entries. */
    __m128i r[36] = {MASK_PAIR(slli_epi16, imm), MASK_PAIR(slli_epi32, imm), MASK_PAIR(slli_epi64, imm),
                     MASK_PAIR(srli_epi16, imm), MASK_PAIR(srli_epi32, imm), MASK_PAIR(srli_epi64, imm),
                     MASK_PAIR(srai_epi16, imm), MASK_PAIR(srai_epi32, imm), MASK_PAIR(srai_epi64, imm),
                     MASK_PAIR(sll_epi16, c),    MASK_PAIR(sll_epi32, c),    MASK_PAIR(sll_epi64, c),
                     MASK_PAIR(srl_epi16, c),    MASK_PAIR(srl_epi32, c),    MASK_PAIR(srl_epi64, c),
                     MASK_PAIR(sra_epi16, c),    MASK_PAIR(sra_epi32, c),    MASK_PAIR(sra_epi64, c)};
    TV_OUT(t, "masked shifts by immediate and by count", r);
  }
}

#define ROTATE(n)                                                            \
  {                                                                          \
    __m128i r[8] = {MASK_PAIR(rol_epi32, (n)), MASK_PAIR(rol_epi64, (n)),    \
                    MASK_PAIR(ror_epi32, (n)), MASK_PAIR(ror_epi64, (n))};   \
    TV_OUT(t, "masked rotates", r);                                          \
  }
static void rotates_and_lane_shifts(tv_ctx *t) {
  /* The rotate block reuses one s, a and k for every immediate, so its results vary with n alone. */
  __m128i s = tv_rand128(t, TV_BYTES), a = tv_rand128(t, TV_BYTES);
  __mmask8 k = (__mmask8)tv_rand(t);
  TV_REP256(ROTATE)
  for (int i = 0; i < 2 * TV_ROUNDS; i++) {
    /* Each per-lane round redraws the source, operand and mask before drawing fresh count vectors. */
    s = tv_rand128(t, TV_BYTES), a = tv_rand128(t, TV_BYTES), k = (__mmask8)tv_rand(t);
    __m128i c16 = tv_lane_counts(t, 16), c32 = tv_lane_counts(t, 32), c64 = tv_lane_counts(t, 64);
    __m128i r[26] = {MASK_PAIR(sllv_epi16, c16), MASK_PAIR(sllv_epi32, c32), MASK_PAIR(sllv_epi64, c64),
                     MASK_PAIR(srlv_epi16, c16), MASK_PAIR(srlv_epi32, c32), MASK_PAIR(srlv_epi64, c64),
                     MASK_PAIR(srav_epi16, c16), MASK_PAIR(srav_epi32, c32), MASK_PAIR(srav_epi64, c64),
                     MASK_PAIR(rolv_epi32, c32), MASK_PAIR(rolv_epi64, c64), MASK_PAIR(rorv_epi32, c32),
                     MASK_PAIR(rorv_epi64, c64)};
    TV_OUT(t, "masked per-lane shifts and rotates", r);
  }
}

#define MASK_DP(op) _mm_mask_##op(s, k8, a, b), _mm_maskz_##op(k8, s, a, b)
#define DBSAD(n)                                                             \
  {                                                                          \
    __m128i r[2] = {_mm_mask_dbsad_epu8(s, k8, a, b, (n)), _mm_maskz_dbsad_epu8(k8, a, b, (n))}; \
    TV_OUT(t, "_mm_mask[z]_dbsad_epu8", r);                                  \
  }
#define AFFINE(n)                                                            \
  {                                                                          \
    __m128i r[4] = {_mm_mask_gf2p8affine_epi64_epi8(s, k16, a, b, (n)),      \
                    _mm_maskz_gf2p8affine_epi64_epi8(k16, a, b, (n)),        \
                    _mm_mask_gf2p8affineinv_epi64_epi8(s, k16, a, b, (n)),   \
                    _mm_maskz_gf2p8affineinv_epi64_epi8(k16, a, b, (n))};    \
    TV_OUT(t, "_mm_mask[z]_gf2p8affine[inv]_epi64_epi8", r);                 \
  }
static void special(tv_ctx *t) {
  for (int i = 0; i < 2 * TV_ROUNDS; i++) {
    __m128i s = tv_rand128(t, TV_BYTES), a = tv_rand128(t, i & 1 ? TV_BYTES : TV_I8);
    __mmask16 k16 = (__mmask16)tv_rand(t);
    /* k8 is the low byte of k16: the 16-lane byte popcnt takes k16 and every other form takes k8. */
    __mmask8 k8 = (__mmask8)k16;
    /* Rounds 0 and 1 force the all-clear and all-set masks; round 1 gives k16 = 0xFFFF and k8 =
       0xFF. */
    if (i < 2) k16 = i ? 0xFFFF : 0, k8 = (__mmask8)k16;
    /* Shifting each 64-bit lane right by a random 0 to 63 bits raises its leading-zero count, so
       lzcnt sees counts spread across the lane rather than mostly zero. */
    __m128i z = _mm_srli_epi64(a, (int)(tv_rand(t) & 63));
    __m128i r[12] = {_mm_mask_popcnt_epi8(s, k16, a),  _mm_maskz_popcnt_epi8(k16, a),
                     _mm_mask_popcnt_epi16(s, k8, a),  _mm_maskz_popcnt_epi16(k8, a),
                     _mm_mask_popcnt_epi32(s, k8, a),  _mm_maskz_popcnt_epi32(k8, a),
                     _mm_mask_popcnt_epi64(s, k8, a),  _mm_maskz_popcnt_epi64(k8, a),
                     _mm_mask_lzcnt_epi32(s, k8, z),   _mm_maskz_lzcnt_epi32(k8, z),
                     _mm_mask_lzcnt_epi64(s, k8, z),   _mm_maskz_lzcnt_epi64(k8, z)};
    TV_OUT(t, "masked popcnt/lzcnt", r);
    __m128i c32 = tv_few_values(t, 4), c64 = tv_few_values(t, 8);
    __m128i c[4] = {_mm_mask_conflict_epi32(s, k8, c32), _mm_maskz_conflict_epi32(k8, c32),
                    _mm_mask_conflict_epi64(s, k8, c64), _mm_maskz_conflict_epi64(k8, c64)};
    TV_OUT(t, "masked conflict", c);
  }
  for (int i = 0; i < 2 * TV_ROUNDS; i++) {
    __m128i s = tv_rand128(t, TV_I32), a = tv_rand128(t, TV_I16), b = tv_rand128(t, TV_I16);
    __mmask8 k8 = (__mmask8)tv_rand(t);
    /* Each word product of -32768 with itself is 2^30, and two of them already sum to 2^31, one
       past the int32 maximum, before s is added. In dpbusd the same 0x80 bytes act as 128 unsigned
       times -128 signed. */
    if (i < 4) a = b = _mm_set1_epi16(-32768);            /* word products that wrap */
    else if (i < 8) a = _mm_set1_epi8(-1), b = _mm_set1_epi8(i & 1 ? -128 : 127);
    __m128i r[8] = {MASK_DP(dpbusd_epi32), MASK_DP(dpbusds_epi32), MASK_DP(dpwssd_epi32),
                    MASK_DP(dpwssds_epi32)};
    TV_OUT(t, "masked dot products", r);
    __m128i c = tv_rand128(t, TV_I64);
    /* The redrawn a feeds only multishift and bitshuffle; madd52 takes s as accumulator and b and
       c as factors. */
    a = tv_rand128(t, TV_I64), b = tv_rand128(t, TV_I64);
    __m128i m[4] = {_mm_mask_madd52lo_epu64(s, k8, b, c), _mm_maskz_madd52lo_epu64(k8, s, b, c),
                    _mm_mask_madd52hi_epu64(s, k8, b, c), _mm_maskz_madd52hi_epu64(k8, s, b, c)};
    TV_OUT(t, "masked madd52", m);
    __mmask16 k16 = (__mmask16)tv_rand(t);
    __m128i ms[2] = {_mm_mask_multishift_epi64_epi8(s, k16, a, b),
                     _mm_maskz_multishift_epi64_epi8(k16, a, b)};
    TV_OUT(t, "masked multishift", ms);
    /* The result is a 16-bit mask whose bits outside k16 come out zero. */
    __mmask16 bs = _mm_mask_bitshuffle_epi64_mask(k16, a, b);
    TV_OUT(t, "_mm_mask_bitshuffle_epi64_mask", bs);
  }
  /* A single set of inputs serves every dbsad immediate and every AFFINE expansion, so only the
     immediate changes between their outputs. */
  __m128i s = tv_rand128(t, TV_BYTES), a = tv_rand128(t, TV_BYTES), b = tv_rand128(t, TV_BYTES);
  __mmask8 k8 = (__mmask8)tv_rand(t);
  __mmask16 k16 = (__mmask16)tv_rand(t);
  TV_REP256(DBSAD)
  TV_REP16(AFFINE, 0x5A)
}

/* Compress under random and edge masks; alignr under every immediate. */
#define ALIGNR(n)                                                            \
  {                                                                          \
    __m128i r[2] = {_mm_mask_alignr_epi8(s, k16, a, b, (n)), _mm_mask_alignr_epi32(s, k8, a, b, (n))}; \
    TV_OUT(t, "_mm_mask_alignr_epi8/epi32", r);                              \
  }
static void data_movement(tv_ctx *t) {
  for (int i = 0; i < 2 * TV_ROUNDS; i++) {
    __m128i s = tv_rand128(t, TV_BYTES), a = tv_rand128(t, TV_BYTES);
    __mmask16 k16 = (__mmask16)tv_rand(t);
    /* Rounds 0 to 2 force masks 0, all ones and 0x8001, which selects the first and last byte
       lanes. The low byte of 0x8001 is 0x01, so k8 then selects lane 0 only. */
    if (i < 3) k16 = i == 0 ? 0 : i == 1 ? 0xFFFF : 0x8001;
    __mmask8 k8 = (__mmask8)k16;
    __m128i r[8] = {_mm_mask_compress_epi8(s, k16, a), _mm_maskz_compress_epi8(k16, a),
                     _mm_mask_compress_epi16(s, k8, a), _mm_maskz_compress_epi16(k8, a),
                     _mm_maskz_compress_epi32(k8, a), _mm_maskz_compress_epi64(k8, a),
                     _mm_castps_si128(_mm_maskz_compress_ps(k8, _mm_castsi128_ps(a))),
                     _mm_castpd_si128(_mm_maskz_compress_pd(k8, _mm_castsi128_pd(a)))};
    TV_OUT(t, "masked compress", r);
  }
  /* The alignr forms share one random value, used whole as the byte-lane mask and by its low byte
     as the 32-bit-lane mask. The same s, a and b serve every immediate. */
  __m128i s = tv_rand128(t, TV_BYTES), a = tv_rand128(t, TV_BYTES), b = tv_rand128(t, TV_BYTES);
  __mmask16 k16 = (__mmask16)tv_rand(t);
  __mmask8 k8 = (__mmask8)k16;
  TV_REP256(ALIGNR)
}

/* The sections run in a fixed order, each drawing its inputs through the one context t. */
void tv_family_run(tv_ctx *t) {
  data_movement(t);
  ternary(t);
  shifts(t);
  rotates_and_lane_shifts(t);
  special(t);
}

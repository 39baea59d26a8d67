/* 128-bit integer family against x86 silicon (SSE2 to SSE4.1, AVX2,
 * AVX-512VL/DQ/CD/VNNI): lanes mixing the integer edge values, shift
 * counts across and beyond every lane width, and inputs drawn so that the
 * bit tests, conflict detection and minimum position see both outcomes. */
#include "vec128_cases.h"

/* Runs the 128-bit integer, bitwise-logic, shift and test intrinsics over generated operands and
   records each result under its intrinsic's name through TV_OUT. Most cases go through the CASE1,
   CASE2 and CASE3 shapes. The rest build their inputs by hand wherever a count, a relation between
   operands or a repeated lane value matters. tv_family_run calls the four groups in a fixed order,
   and each group draws its random inputs from the same context t. */
const char tv_family_name[] = "int128";

/* BIN and UN fix the operand type to __m128i and the comparison to TV_EXACT, so each case below
   names only the intrinsic and the lane kind its random operands are drawn with. */
#define BIN(fn, lanes) CASE2(fn, __m128i, lanes, TV_EXACT)
#define UN(fn, lanes) CASE1(fn, __m128i, lanes, TV_EXACT)

static void arithmetic(tv_ctx *t) {
  BIN(_mm_add_epi8, TV_I8) BIN(_mm_add_epi16, TV_I16) BIN(_mm_add_epi32, TV_I32)
  BIN(_mm_add_epi64, TV_I64) BIN(_mm_sub_epi8, TV_I8) BIN(_mm_sub_epi16, TV_I16)
  BIN(_mm_sub_epi32, TV_I32) BIN(_mm_sub_epi64, TV_I64)
  for (int i = 0; i < TV_ROUNDS; i++) {
    /* _mm_add_si64 works on __m64, which the __m128i-only BIN cannot express, so its rounds are
       written out with the same TV_I64 fill. */
    __m64 a, b;
    TV_FILL(t, a, TV_I64);
    TV_FILL(t, b, TV_I64);
    __m64 r = _mm_add_si64(a, b);
    TV_OUT(t, "_mm_add_si64", r);
  }
  BIN(_mm_adds_epi8, TV_I8) BIN(_mm_adds_epi16, TV_I16) BIN(_mm_adds_epu8, TV_I8)
  BIN(_mm_adds_epu16, TV_I16) BIN(_mm_subs_epi8, TV_I8) BIN(_mm_subs_epi16, TV_I16)
  BIN(_mm_subs_epu8, TV_I8) BIN(_mm_subs_epu16, TV_I16)
  BIN(_mm_mullo_epi16, TV_I16) BIN(_mm_mullo_epi32, TV_I32) BIN(_mm_mullo_epi64, TV_I64)
  BIN(_mm_mulhi_epi16, TV_I16) BIN(_mm_mulhi_epu16, TV_I16) BIN(_mm_mul_epi32, TV_I32)
  BIN(_mm_mul_epu32, TV_I32) BIN(_mm_mulhrs_epi16, TV_I16) BIN(_mm_madd_epi16, TV_I16)
  BIN(_mm_maddubs_epi16, TV_I8)
  CASE3(_mm_dpbusd_epi32, __m128i, TV_I8, TV_EXACT)
  CASE3(_mm_dpbusds_epi32, __m128i, TV_I8, TV_EXACT)
  BIN(_mm_avg_epu8, TV_I8) BIN(_mm_avg_epu16, TV_I16) BIN(_mm_sad_epu8, TV_I8)
  BIN(_mm_min_epi8, TV_I8) BIN(_mm_min_epi16, TV_I16) BIN(_mm_min_epi32, TV_I32)
  BIN(_mm_min_epu8, TV_I8) BIN(_mm_min_epu16, TV_I16) BIN(_mm_min_epu32, TV_I32)
  BIN(_mm_max_epi8, TV_I8) BIN(_mm_max_epi16, TV_I16) BIN(_mm_max_epi32, TV_I32)
  BIN(_mm_max_epu8, TV_I8) BIN(_mm_max_epu16, TV_I16) BIN(_mm_max_epu32, TV_I32)
  UN(_mm_abs_epi8, TV_I8) UN(_mm_abs_epi16, TV_I16) UN(_mm_abs_epi32, TV_I32)
  UN(_mm_abs_epi64, TV_I64)
  BIN(_mm_sign_epi8, TV_I8) BIN(_mm_sign_epi16, TV_I16) BIN(_mm_sign_epi32, TV_I32)
  BIN(_mm_hadd_epi16, TV_I16) BIN(_mm_hadd_epi32, TV_I32) BIN(_mm_hsub_epi16, TV_I16)
  BIN(_mm_hsub_epi32, TV_I32) BIN(_mm_hadds_epi16, TV_I16) BIN(_mm_hsubs_epi16, TV_I16)
  BIN(_mm_cmpeq_epi8, TV_I8) BIN(_mm_cmpeq_epi16, TV_I16) BIN(_mm_cmpeq_epi32, TV_I32)
  BIN(_mm_cmpeq_epi64, TV_I64) BIN(_mm_cmpgt_epi8, TV_I8) BIN(_mm_cmpgt_epi16, TV_I16)
  BIN(_mm_cmpgt_epi32, TV_I32) BIN(_mm_cmpgt_epi64, TV_I64) BIN(_mm_cmplt_epi8, TV_I8)
  BIN(_mm_cmplt_epi16, TV_I16) BIN(_mm_cmplt_epi32, TV_I32)
}

/* The ps and pd forms get their own vector types and TV_LF32 or TV_LF64 operands, while the
   integer forms take TV_BYTES operands. */
static void logic(tv_ctx *t) {
  BIN(_mm_and_si128, TV_BYTES) BIN(_mm_or_si128, TV_BYTES) BIN(_mm_xor_si128, TV_BYTES)
  BIN(_mm_andnot_si128, TV_BYTES) BIN(_mm_xor_epi32, TV_BYTES) BIN(_mm_xor_epi64, TV_BYTES)
  CASE2(_mm_and_ps, __m128, TV_LF32, TV_EXACT) CASE2(_mm_or_ps, __m128, TV_LF32, TV_EXACT)
  CASE2(_mm_xor_ps, __m128, TV_LF32, TV_EXACT) CASE2(_mm_andnot_ps, __m128, TV_LF32, TV_EXACT)
  CASE2(_mm_and_pd, __m128d, TV_LF64, TV_EXACT) CASE2(_mm_or_pd, __m128d, TV_LF64, TV_EXACT)
  CASE2(_mm_xor_pd, __m128d, TV_LF64, TV_EXACT) CASE2(_mm_andnot_pd, __m128d, TV_LF64, TV_EXACT)
}

/* Counts 0 to 69, 200, 2^32 + 1 (vector forms) and negative ones. */
#define SHIFTS(imm, vec, lanes)                                              \
  for (int c = 0; c < 74; c++) {                                             \
    TV_RAND(__m128i, a, lanes);                                              \
    int n = c < 70 ? c : c == 70 ? 200 : -(c - 70);                         \
    long long low = c == 71 ? (long long)(1ULL << 32 | 1) : n;               \
    __m128i count = _mm_set_epi64x((long long)tv_rand(t), low);              \
    __m128i r[2] = {imm(a, n), vec(a, count)};                               \
    TV_OUT(t, #imm "/" #vec, r);                                             \
  }
/* Per-lane counts: mostly within twice the width, some huge. */
#define LANE_SHIFTS(fn, w)                                                   \
  for (int i = 0; i < TV_ROUNDS; i++) {                                      \
    TV_RAND(__m128i, a, TV_BYTES);                                           \
    uint##w##_t counts[128 / w];                                             \
    for (int k = 0; k < 128 / w; k++) {                                      \
      uint64_t x = tv_rand(t);                                               \
      counts[k] = (uint##w##_t)(x & 7 ? (x >> 8) % (2 * w + 2) : x >> 16);   \
    }                                                                        \
    __m128i count;                                                           \
    memcpy(&count, counts, 16);                                              \
    __m128i r = fn(a, count);                                                \
    TV_OUT(t, #fn, r);                                                       \
  }

/* SHIFTS tries 74 counts: c below 70 is used as is, c 70 becomes 200, and c 71 to 73 give -1 to -3
   to the immediate form. At c 71 the count vector's low 64 bits are instead 2^32 + 1, and its high
   64 bits are always random. LANE_SHIFTS uses (x >> 8) mod (2w + 2) when x & 7 is nonzero, seven
   times in eight, and otherwise x >> 16 truncated to w bits, so for w = 32 most counts fall in 0
   to 65. */
static void shifts(tv_ctx *t) {
  /* The immediate and vector results for one count share the input a and are recorded together as
     r[2]. */
  SHIFTS(_mm_slli_epi16, _mm_sll_epi16, TV_I16)
  SHIFTS(_mm_slli_epi32, _mm_sll_epi32, TV_I32)
  SHIFTS(_mm_slli_epi64, _mm_sll_epi64, TV_I64)
  SHIFTS(_mm_srli_epi16, _mm_srl_epi16, TV_I16)
  SHIFTS(_mm_srli_epi32, _mm_srl_epi32, TV_I32)
  SHIFTS(_mm_srli_epi64, _mm_srl_epi64, TV_I64)
  SHIFTS(_mm_srai_epi16, _mm_sra_epi16, TV_I16)
  SHIFTS(_mm_srai_epi32, _mm_sra_epi32, TV_I32)
  LANE_SHIFTS(_mm_sllv_epi32, 32)
  LANE_SHIFTS(_mm_srlv_epi32, 32)
  LANE_SHIFTS(_mm_srlv_epi16, 16)
}

/* Lanes drawn from a few values so that equal lanes are common. */
static void few_values(tv_ctx *t, void *dst, size_t n, unsigned lane_bytes) {
  unsigned char *p = dst;
  for (size_t i = 0; i < n; i += lane_bytes) {
    /* Every byte of v is the same, 0x00, 0x01 or 0x02, so a lane reads the same in either byte
       order, e.g. 0x02020202 for lane_bytes 4 and a draw of 2. Callers pass n = 16 with lane
       widths that divide it. */
    uint64_t v = tv_rand(t) % 3 * 0x0101010101010101ULL;
    memcpy(p + i, &v, lane_bytes);
  }
}

static void tests_and_counts(tv_ctx *t) {
  for (int i = 0; i < 4 * TV_ROUNDS; i++) {
    TV_RAND(__m128i, a, TV_BYTES);
    TV_RAND(__m128i, s, TV_BYTES);
    /* ANDing two draws keeps only the bits set in both, which thins the mask applied to s. */
    __m128i sparse = _mm_and_si128(s, _mm_set1_epi64x((long long)tv_rand(t) & (long long)tv_rand(t)));
    /* Case 0 makes b a subset of a, so _mm_testc_si128(a, b) is 1. Case 1 makes b disjoint from a,
       so _mm_testz_si128(a, b) is 1. Case 2 leaves them unrelated, and case 3 sets b equal to a. */
    __m128i b = i % 4 == 0 ? _mm_and_si128(a, sparse)
                : i % 4 == 1 ? _mm_andnot_si128(a, sparse)
                : i % 4 == 2 ? sparse
                             : a;
    /* Two rounds in three test an all-ones vector and the third a random one. When i % 5 is 1, bit
       i % 64 of the low lane is flipped so that an all-ones input just misses. */
    __m128i ones = i % 3 ? _mm_set1_epi32(-1) : a;
    if (i % 5 == 1) ones = _mm_xor_si128(ones, _mm_set_epi64x(0, 1LL << (i % 64)));
    /* The last three repeat the tests with swapped operands, which can change the testc and
       testnzc results. */
    int r[9] = {_mm_testz_si128(a, b), _mm_testc_si128(a, b), _mm_testnzc_si128(a, b),
                _mm_test_all_zeros(a, b), _mm_test_mix_ones_zeros(a, b),
                _mm_test_all_ones(ones), _mm_testz_si128(b, a), _mm_testc_si128(b, a),
                _mm_testnzc_si128(b, a)};
    TV_OUT(t, "tests", r);
  }
  for (int i = 0; i < TV_ROUNDS; i++) {
    __m128i a, b;
    /* With only three values per lane, the conflict forms often find equal earlier lanes. */
    few_values(t, &a, 16, 4);
    few_values(t, &b, 16, 8);
    __m128i r[2] = {_mm_conflict_epi32(a), _mm_conflict_epi64(b)};
    TV_OUT(t, "_mm_conflict_epi32/_mm_conflict_epi64", r);
    /* Few values give _mm_minpos_epu16 tied minimums, and c gives it a random row. */
    few_values(t, &a, 16, 2);
    TV_RAND(__m128i, c, TV_I16);
    __m128i m[2] = {_mm_minpos_epu16(a), _mm_minpos_epu16(c)};
    TV_OUT(t, "_mm_minpos_epu16", m);
    /* Shifting a draw right by 0 to 63 spreads the leading-zero counts. Lane 1 is zero when i % 4
       is 0, and _mm_set_epi64x takes the high lane first, so lanes[0] lands in lane 0. */
    long long lanes[2] = {(long long)(tv_rand(t) >> (tv_rand(t) & 63)),
                          i % 4 ? (long long)(tv_rand(t) >> (tv_rand(t) & 63)) : 0};
    __m128i z = _mm_lzcnt_epi64(_mm_set_epi64x(lanes[1], lanes[0]));
    TV_OUT(t, "_mm_lzcnt_epi64", z);
  }
}

void tv_family_run(tv_ctx *t) {
  arithmetic(t);
  logic(t);
  shifts(t);
  tests_and_counts(t);
}

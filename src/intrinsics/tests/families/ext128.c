/* 128-bit AVX-512 integer extensions against x86 silicon: ternary logic
 * under every immediate, rotates and funnel shifts under every immediate,
 * variable and 64-bit shifts with counts at, above and below the lane
 * widths, bit counts, 64-bit minimum and maximum, word dot products, the
 * 52-bit multiply-adds, mask-to-vector, the pairwise intersection and the
 * double-block sums of absolute differences under every immediate. */
#include "vec128_cases.h"

/* Runs the 128-bit AVX-512 integer intrinsics on fixed edge operands and on random ones, and
   writes each result, alone or grouped in an array, through TV_OUT under the intrinsic's name.
   tv_family_run calls sums, ternary, shifts, counts_and_lanes and products in that order. Every
   case takes its random operands through the one tv_ctx passed down from tv_family_run. */
const char tv_family_name[] = "ext128";

/* Operands whose bytes are the three truth-table columns (0xF0, 0xCC,
 * 0xAA), so every result byte is the immediate itself, then random ones. */
#define TERNARY(n)                                                           \
  {                                                                          \
    __m128i r[2] = {_mm_ternarylogic_epi32(a, b, c, (n)),                    \
                    _mm_ternarylogic_epi64(a, b, c, (n))};                   \
    TV_OUT(t, "_mm_ternarylogic_epi32/epi64", r);                            \
  }
static void ternary(tv_ctx *t) {
  for (int i = 0; i < 4; i++) {
    __m128i a = _mm_set1_epi8((char)0xF0), b = _mm_set1_epi8((char)0xCC),
            c = _mm_set1_epi8((char)0xAA);
    /* Round 0 keeps the truth-table columns; rounds 1 to 3 replace all three operands with random
       bytes. */
    if (i) a = tv_rand128(t, TV_BYTES), b = tv_rand128(t, TV_BYTES), c = tv_rand128(t, TV_BYTES);
    TV_REP256(TERNARY)
  }
}

/* Rotates and funnel shifts by every immediate 0-255. */
#define BY_IMM(n)                                                            \
  {                                                                          \
    __m128i r[10] = {_mm_rol_epi32(a, (n)),        _mm_rol_epi64(a, (n)),        \
                     _mm_ror_epi32(a, (n)),        _mm_ror_epi64(a, (n)),        \
                     _mm_shldi_epi16(a, b, (n)),   _mm_shldi_epi32(a, b, (n)),   \
                     _mm_shldi_epi64(a, b, (n)),   _mm_shrdi_epi16(a, b, (n)),   \
                     _mm_shrdi_epi32(a, b, (n)),   _mm_shrdi_epi64(a, b, (n))};  \
    TV_OUT(t, "rol/ror/shldi/shrdi", r);                                     \
  }
static void shifts(tv_ctx *t) {
  /* One random pair serves all 256 immediates, so rotates and funnel shifts see counts far past
     every lane width. */
  __m128i a = tv_rand128(t, TV_BYTES), b = tv_rand128(t, TV_BYTES);
  TV_REP256(BY_IMM)
  for (int n = 0; n < 256; n++) {
    a = tv_rand128(t, TV_I64);
    /* The count's low 64 bits run 0 to 249, then 2^63 at n = 250, then -1 to -5 for n = 251 to
       255. Read as unsigned, every count from 2^63 on is huge, so the register form must give the
       same all-sign-bit result as an immediate of 64 or more. The upper count element is random,
       since only the low 64 bits are read. */
    long long low = n < 250 ? n : n == 250 ? (long long)(1ULL << 63) : -(n - 250);
    __m128i r[2] = {_mm_srai_epi64(a, (unsigned)n),
                    _mm_sra_epi64(a, _mm_set_epi64x((long long)tv_rand(t), low))};
    TV_OUT(t, "_mm_srai_epi64/_mm_sra_epi64", r);
  }
  for (int i = 0; i < 2 * TV_ROUNDS; i++) {
    a = tv_rand128(t, TV_BYTES), b = tv_rand128(t, TV_BYTES);
    __m128i c16 = tv_lane_counts(t, 16), c32 = tv_lane_counts(t, 32), c64 = tv_lane_counts(t, 64);
    __m128i r[15] = {_mm_sllv_epi16(a, c16),     _mm_srav_epi16(a, c16),
                     _mm_srav_epi64(a, c64),     _mm_rolv_epi32(a, c32),
                     _mm_rolv_epi64(a, c64),     _mm_rorv_epi32(a, c32),
                     _mm_rorv_epi64(a, c64),     _mm_shldv_epi16(a, b, c16),
                     _mm_shldv_epi32(a, b, c32), _mm_shldv_epi64(a, b, c64),
                     _mm_shrdv_epi16(a, b, c16), _mm_shrdv_epi32(a, b, c32),
                     _mm_shrdv_epi64(a, b, c64), _mm_sllv_epi64(a, c64),
                     _mm_srlv_epi64(a, c64)};
    TV_OUT(t, "variable shifts and rotates", r);
    __m128i s = _mm_srav_epi32(a, c32);
    TV_OUT(t, "_mm_srav_epi32", s);
  }
}

static void counts_and_lanes(tv_ctx *t) {
  for (int i = 0; i < TV_ROUNDS; i++) {
    uint32_t l[4];
    for (int k = 0; k < 4; k++) {
      uint32_t x = (uint32_t)tv_rand(t);
      /* Shifting a random word right by 0 to 31 spreads the leading-zero counts. For example, a
         shift of 20 guarantees at least 20 leading zeros, where unshifted random words would
         almost always give 0. */
      l[k] = x >> (tv_rand(t) & 31);
    }
    __m128i z = _mm_set_epi32((int)l[3], (int)l[2], (int)l[1], (int)l[0]);
    /* Odd rounds draw plain random bytes and even rounds draw TV_I8 lanes. */
    __m128i a = tv_rand128(t, i & 1 ? TV_BYTES : TV_I8);
    __m128i r[5] = {_mm_lzcnt_epi32(z), _mm_popcnt_epi8(a), _mm_popcnt_epi16(a),
                    _mm_popcnt_epi32(a), _mm_popcnt_epi64(a)};
    TV_OUT(t, "lzcnt/popcnt", r);
  }
  CASE2(_mm_max_epi64, __m128i, TV_I64, TV_EXACT) CASE2(_mm_max_epu64, __m128i, TV_I64, TV_EXACT)
  CASE2(_mm_min_epi64, __m128i, TV_I64, TV_EXACT) CASE2(_mm_min_epu64, __m128i, TV_I64, TV_EXACT)
  CASE2(_mm_or_epi32, __m128i, TV_BYTES, TV_EXACT) CASE2(_mm_or_epi64, __m128i, TV_BYTES, TV_EXACT)
  for (int i = 0; i < TV_ROUNDS; i++) {
    /* The 16-bit mask feeds all its bits to the byte form. The other forms get only its low 8
       bits. */
    uint16_t k = (uint16_t)tv_rand(t);
    __m128i r[4] = {_mm_movm_epi8(k), _mm_movm_epi16((__mmask8)k), _mm_movm_epi32((__mmask8)k),
                    _mm_movm_epi64((__mmask8)k)};
    TV_OUT(t, "_mm_movm_epi8/16/32/64", r);
  }
  for (int i = 0; i < TV_ROUNDS; i++) {
    __m128i a = tv_few_values(t, 4), b = tv_few_values(t, 4), c = tv_few_values(t, 8), d = tv_few_values(t, 8);
    __mmask8 k[4];
    _mm_2intersect_epi32(a, b, &k[0], &k[1]);
    _mm_2intersect_epi64(c, d, &k[2], &k[3]);
    TV_OUT(t, "_mm_2intersect_epi32/epi64", k);
  }
}

static void products(tv_ctx *t) {
  /* Edge operands first: every word -32768, then random edge mixes. */
  for (int i = 0; i < 2 * TV_ROUNDS; i++) {
    __m128i s = tv_rand128(t, TV_I32), a = tv_rand128(t, TV_I16), b = tv_rand128(t, TV_I16);
    /* In the first four rounds every word is -32768. Each product is then 2^30, and a pair sums to
       2^31, which overflows int32 before the accumulator is added. The plain form wraps this sum
       and the saturating form clamps it. */
    if (i < 4) a = b = _mm_set1_epi16(-32768);
    __m128i r[2] = {_mm_dpwssd_epi32(s, a, b), _mm_dpwssds_epi32(s, a, b)};
    TV_OUT(t, "_mm_dpwssd_epi32/_mm_dpwssds_epi32", r);
  }
  for (int i = 0; i < 2 * TV_ROUNDS; i++) {
    __m128i a = tv_rand128(t, TV_I64), b = tv_rand128(t, TV_I64), c = tv_rand128(t, TV_I64);
    /* Round 0 sets b and c to 2^52 - 1, and round 1 sets them to all ones, whose 52-bit parts are
       the same. The product is 2^104 - 2^53 + 1, so lo adds 1 to a and hi adds 2^52 - 2. */
    if (i < 2) b = c = _mm_set1_epi64x(i ? -1 : (1LL << 52) - 1);
    __m128i r[2] = {_mm_madd52lo_epu64(a, b, c), _mm_madd52hi_epu64(a, b, c)};
    TV_OUT(t, "_mm_madd52lo_epu64/_mm_madd52hi_epu64", r);
  }
}

/* Every immediate of the double-block sums. */
#define DBSAD(n)                                                             \
  {                                                                          \
    __m128i r = _mm_dbsad_epu8(a, b, (n));                                   \
    TV_OUT(t, "_mm_dbsad_epu8", r);                                          \
  }
static void sums(tv_ctx *t) {
  __m128i a = tv_rand128(t, TV_BYTES), b = tv_rand128(t, TV_BYTES);
  TV_REP256(DBSAD)
  a = _mm_set1_epi8(-1), b = _mm_setzero_si128();
  TV_REP16(DBSAD, 0)
}

void tv_family_run(tv_ctx *t) {
  sums(t);
  ternary(t);
  shifts(t);
  counts_and_lanes(t);
  products(t);
}

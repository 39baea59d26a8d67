/* AVX and AVX2 remainders against x86 silicon: masked loads and stores,
 * gathers with every scale and negative indices, the sign-bit tests and
 * the multiple sums of absolute differences under every immediate. */
#include "vec128_cases.h"

/* Each family file defines this same symbol with its own name. */
const char tv_family_name[] = "ext128_avx2";

/* Mask lanes with random sign bits and random low bits. */
static __m128i rand_mask(tv_ctx *t) { return tv_rand128(t, TV_BYTES); }

/* Each round passes one random mask to all eight masked operations; the 32-bit forms (ps, epi32)
   pick lanes by bit 31 of each element and the 64-bit forms (pd, epi64) by bit 63, so one mask
   selects lanes differently for each width. */
static void masked_memory(tv_ctx *t) {
  for (int i = 0; i < TV_ROUNDS; i++) {
    /* Each dst row is 24 bytes and each store writes at offset 4, leaving 4 bytes before and 4
       after the 16-byte window so that any write outside it shows. */
    unsigned char src[16], dst[4][24];
    TV_FILL(t, src, TV_BYTES);
    __m128i m = rand_mask(t), v = tv_rand128(t, TV_BYTES);
    /* All four loads read the same 16 source bytes, and masked-off lanes come back zero; the casts
       only reinterpret bits, so the four results go out as one integer array. */
    __m128i l[4] = {_mm_castps_si128(_mm_maskload_ps((const float *)src, m)),
                    _mm_castpd_si128(_mm_maskload_pd((const double *)src, m)),
                    _mm_maskload_epi32((const int *)src, m),
                    _mm_maskload_epi64((const long long *)src, m)};
    TV_OUT(t, "_mm_maskload_*", l);
    /* Filling with a fixed byte before the stores makes lanes the mask skips, and both margins,
       appear as unchanged 0x5A bytes in the recorded rows. */
    memset(dst, 0x5A, sizeof dst);
    _mm_maskstore_ps((float *)(dst[0] + 4), m, _mm_castsi128_ps(v));
    _mm_maskstore_pd((double *)(dst[1] + 4), m, _mm_castsi128_pd(v));
    _mm_maskstore_epi32((int *)(dst[2] + 4), m, v);
    _mm_maskstore_epi64((long long *)(dst[3] + 4), m, v);
    TV_OUT(t, "_mm_maskstore_*", dst);
  }
}

/* A table of 8-byte elements; base points at its middle, indices reach
 * both sides of it, so that index * scale stays inside for each scale. */
static unsigned char g_table[1024];
/* A non-negative draw modulo 120, less 60, gives indices from -60 to 59; at scale 8 the farthest
   read ends at 512 + 59 * 8 + 8 = 992 and the nearest starts at 512 - 480 = 32, both inside the
   1024-byte table. The i32 forms returning 64-bit lanes use only the low two indices, and the i64
   forms returning 32-bit lanes fill only the low two lanes. In the mask_ forms a lane whose mask
   element has a clear sign bit keeps src. */
#define GATHER_SCALE(s)                                                      \
  {                                                                          \
    const void *base = g_table + 512;                                        \
    int32_t x32[4];                                                          \
    int64_t x64[2];                                                          \
    for (int k = 0; k < 4; k++) x32[k] = (int32_t)(tv_rand(t) % 120) - 60;  \
    for (int k = 0; k < 2; k++) x64[k] = (int64_t)(tv_rand(t) % 120) - 60;  \
    __m128i i32 = _mm_loadu_si128((const __m128i *)x32);                     \
    __m128i i64 = _mm_loadu_si128((const __m128i *)x64);                     \
    __m128i src = tv_rand128(t, TV_BYTES), m = rand_mask(t);                    \
    __m128i r[16] = {                                                        \
        _mm_i32gather_epi32(base, i32, s),                                   \
        _mm_castps_si128(_mm_i32gather_ps(base, i32, s)),                    \
        _mm_i32gather_epi64(base, i32, s),                                   \
        _mm_castpd_si128(_mm_i32gather_pd(base, i32, s)),                    \
        _mm_i64gather_epi32(base, i64, s),                                   \
        _mm_castps_si128(_mm_i64gather_ps(base, i64, s)),                    \
        _mm_i64gather_epi64(base, i64, s),                                   \
        _mm_castpd_si128(_mm_i64gather_pd(base, i64, s)),                    \
        _mm_mask_i32gather_epi32(src, base, i32, m, s),                      \
        _mm_castps_si128(_mm_mask_i32gather_ps(_mm_castsi128_ps(src), base, i32, \
                                               _mm_castsi128_ps(m), s)),     \
        _mm_mask_i32gather_epi64(src, base, i32, m, s),                      \
        _mm_castpd_si128(_mm_mask_i32gather_pd(_mm_castsi128_pd(src), base, i32, \
                                               _mm_castsi128_pd(m), s)),     \
        _mm_mask_i64gather_epi32(src, base, i64, m, s),                      \
        _mm_castps_si128(_mm_mask_i64gather_ps(_mm_castsi128_ps(src), base, i64, \
                                               _mm_castsi128_ps(m), s)),     \
        _mm_mask_i64gather_epi64(src, base, i64, m, s),                      \
        _mm_castpd_si128(_mm_mask_i64gather_pd(_mm_castsi128_pd(src), base, i64, \
                                               _mm_castsi128_pd(m), s))};    \
    TV_OUT(t, "gathers, scale " #s, r);                                      \
  }
/* A gather's scale must be a compile-time constant, so each scale is its own expansion of
   GATHER_SCALE rather than a loop variable; each of the TV_ROUNDS / 4 rounds runs all four. */
static void gathers(tv_ctx *t) {
  /* The table is filled once, so every gather in this call reads the same contents. */
  TV_FILL(t, g_table, TV_BYTES);
  for (int i = 0; i < TV_ROUNDS / 4; i++) {
    GATHER_SCALE(1) GATHER_SCALE(2) GATHER_SCALE(4) GATHER_SCALE(8)
  }
}

/* Shifts by lane: counts within twice the width, negative or huge. */
static void shifts_and_tests(tv_ctx *t) {
  for (int i = 0; i < TV_ROUNDS; i++) {
    __m128i a = tv_rand128(t, TV_BYTES);
    /* Each tv_lane_counts call draws its own count vector, so the left and right 64-bit shifts get
       different counts; counts of 64 or more clear a lane for sllv and srlv, and srav fills a
       32-bit lane with its sign for counts of 32 or more. */
    __m128i r[3] = {_mm_sllv_epi64(a, tv_lane_counts(t, 64)), _mm_srlv_epi64(a, tv_lane_counts(t, 64)),
                    _mm_srav_epi32(a, tv_lane_counts(t, 32))};
    TV_OUT(t, "_mm_sllv_epi64/_mm_srlv_epi64/_mm_srav_epi32", r);
  }
  for (int i = 0; i < 4 * TV_ROUNDS; i++) {
    /* sparse keeps only the bits of s that are also set in a 64-bit value made by ANDing two
       draws, so it tends to have few sign bits set. */
    __m128i a = tv_rand128(t, TV_BYTES), s = tv_rand128(t, TV_BYTES);
    /* b shares sign bits with a, with NOT a, with neither, or is a */
    __m128i sparse = _mm_and_si128(s, _mm_set1_epi64x((long long)(tv_rand(t) & tv_rand(t))));
    /* Looking only at sign bits, with testz reading a AND b and testc reading NOT a AND b: when i
       % 4 is 0, b lies inside a, so testc is 1; at 1, b lies outside a, so testz is 1; at 2,
       either may be 0; at 3, b = a makes testc 1, and testz is 1 only if a has no sign bit set. */
    __m128i b = i % 4 == 0 ? _mm_and_si128(a, sparse)
                : i % 4 == 1 ? _mm_andnot_si128(a, sparse)
                : i % 4 == 2 ? sparse
                             : a;
    /* Both pairs of casts reinterpret the same bits: the ps tests read bit 31 of each of four
       lanes and the pd tests read bit 63 of each of two. */
    __m128 fa = _mm_castsi128_ps(a), fb = _mm_castsi128_ps(b);
    __m128d da = _mm_castsi128_pd(a), db = _mm_castsi128_pd(b);
    int r[6] = {_mm_testz_ps(fa, fb), _mm_testc_ps(fa, fb), _mm_testnzc_ps(fa, fb),
                _mm_testz_pd(da, db), _mm_testc_pd(da, db), _mm_testnzc_pd(da, db)};
    TV_OUT(t, "_mm_test{z,c,nzc}_{ps,pd}", r);
  }
}

/* Bits 0 and 1 of n pick which 4-byte block of b is compared and bit 2 picks offset 0 or 4 in a;
   the result is eight 16-bit sums of absolute differences over sliding 4-byte windows, and higher
   bits of n don't change this 128-bit form. */
#define MPSADBW(n)                                                           \
  {                                                                          \
    __m128i r = _mm_mpsadbw_epu8(a, b, (n));                                 \
    TV_OUT(t, "_mm_mpsadbw_epu8", r);                                        \
  }
static void sums(tv_ctx *t) {
  /* One random pair serves every immediate, so the results differ only through n. */
  __m128i a = tv_rand128(t, TV_BYTES), b = tv_rand128(t, TV_BYTES);
  TV_REP256(MPSADBW)
  a = _mm_set1_epi8(-1), b = _mm_setzero_si128();
  /* With every byte of a at 255 and of b at 0, each sum is 4 * 255 = 1020, the largest value the
     operation can produce. */
  TV_REP8(MPSADBW, 0)
}

/* The four groups run in this order on one context t, and each draws its random values from it. */
void tv_family_run(tv_ctx *t) {
  masked_memory(t);
  gathers(t);
  shifts_and_tests(t);
  sums(t);
}

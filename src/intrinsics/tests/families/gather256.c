/* 256-bit gathers and scatters against x86 silicon (AVX2, AVX-512F/VL):
 * scales 1, 2, 4 and 8, negative indices, 64-bit indices that wrap round
 * to base, vector masks whose lanes carry random low bits beside the sign
 * bit, and integer masks over the edge cases (none, all, bits above the
 * lane count only, ...) and random ones. In the masked forms every
 * unselected lane's index points gigabytes away from any mapping, so
 * neither side may read it. Scatters write into a small area where lanes
 * collide and partly overlap (at scale 1 and 2), and the whole area is
 * emitted: overlapping lanes resolve from the lowest lane to the highest.
 * Footprints down to the byte are unit tests. */
#include "int256_cases.h"

const char tv_family_name[] = "gather256";

/* Gathers read the table around its middle: |index| <= 30 keeps every
 * scale's element inside. */
static unsigned char g_table[512];
#define BASE ((const void *)(g_table + 256))

/* Scatter areas: |index| <= 7, so lanes collide often. */
#define AREA 128

static int32_t small_index(tv_ctx *t, int range) {
  return (int32_t)(tv_rand(t) % (2 * (uint64_t)range + 1)) - range;
}
/* An index no selected lane has: about 2^30 (times the scale) away. */
static int64_t wild_index(tv_ctx *t, int wide) {
  uint64_t x = tv_rand(t);
  if (wide) return (int64_t)(0x4000000000000000ull | x);
  return (int32_t)(0x40000000u | (uint32_t)(x & 0x3FFFFFFF)) * ((x >> 40 & 1) ? -1 : 1);
}

/* A vector mask of n lanes of w bytes from the bits of k: a selected lane
 * has its sign bit set (all ones, only the sign bit, or random low bits),
 * an unselected one has it clear (every other bit set, zero, or random). */
static void vector_mask(tv_ctx *t, uint32_t k, int n, int w, unsigned char *m) {
  for (int i = 0; i < n; i++) {
    uint64_t x = tv_rand(t), v;
    int sel = k >> i & 1;
    switch (x % 3) {
      case 0: v = sel ? ~0ull : ~0ull >> 1; break;
      case 1: v = sel ? 1ull << 63 : 0; break;
      default: v = sel ? (x | 1ull << 63) : x >> 1; break;
    }
    v >>= 64 - 8 * w; /* the top w bytes keep the sign rule */
    memcpy(m + i * w, &v, (size_t)w);
  }
}

/* Results of one round are joined and emitted as one record. */
#define PUT(r)                                                               \
  do {                                                                       \
    memcpy(out + n_, &(r), sizeof(r));                                       \
    n_ += sizeof(r);                                                         \
  } while (0)
#define AS(type, bytes) ({ type v_; memcpy(&v_, (bytes), sizeof v_); v_; })

/* Index sets of one round: `ok` valid for every lane, `kx` valid for the
 * lanes k selects and wild elsewhere (32-bit: 8 lanes, 64-bit: 4). */
struct indices {
  int32_t ok32[8], kx32[8];
  int64_t ok64[4], kx64[4];
};
static void draw_indices(tv_ctx *t, uint32_t k, int range, struct indices *x) {
  for (int i = 0; i < 8; i++) {
    x->ok32[i] = small_index(t, range);
    x->kx32[i] = (k >> i & 1) ? x->ok32[i] : (int32_t)wild_index(t, 0);
  }
  for (int i = 0; i < 4; i++) {
    x->ok64[i] = small_index(t, range);
    x->kx64[i] = (k >> i & 1) ? x->ok64[i] : wild_index(t, 1);
  }
}

#define GATHERS(s)                                                           \
  {                                                                          \
    unsigned char out[26 * 32];                                              \
    size_t n_ = 0;                                                           \
    __m256i i32 = AS(__m256i, x.ok32), i64 = AS(__m256i, x.ok64);            \
    __m128i i32h = AS(__m128i, x.ok32);                                      \
    __m256i k32 = AS(__m256i, x.kx32), k64 = AS(__m256i, x.kx64);            \
    __m128i k32h = AS(__m128i, x.kx32);                                      \
    { __m256i r = _mm256_i32gather_epi32((const int *)BASE, i32, s); PUT(r); } \
    { __m256 r = _mm256_i32gather_ps((const float *)BASE, i32, s); PUT(r); } \
    { __m256i r = _mm256_i32gather_epi64((const long long *)BASE, i32h, s); PUT(r); } \
    { __m256d r = _mm256_i32gather_pd((const double *)BASE, i32h, s); PUT(r); } \
    { __m128i r = _mm256_i64gather_epi32((const int *)BASE, i64, s); PUT(r); } \
    { __m128 r = _mm256_i64gather_ps((const float *)BASE, i64, s); PUT(r); } \
    { __m256i r = _mm256_i64gather_epi64((const long long *)BASE, i64, s); PUT(r); } \
    { __m256d r = _mm256_i64gather_pd((const double *)BASE, i64, s); PUT(r); } \
    { __m256i r = _mm256_mask_i32gather_epi32(AS(__m256i, src), (const int *)BASE, k32, \
                                              AS(__m256i, vm32), s); PUT(r); } \
    { __m256 r = _mm256_mask_i32gather_ps(AS(__m256, src), (const float *)BASE, k32, \
                                          AS(__m256, vm32), s); PUT(r); }   \
    { __m256i r = _mm256_mask_i32gather_epi64(AS(__m256i, src), (const long long *)BASE, k32h, \
                                              AS(__m256i, vm64), s); PUT(r); } \
    { __m256d r = _mm256_mask_i32gather_pd(AS(__m256d, src), (const double *)BASE, k32h, \
                                           AS(__m256d, vm64), s); PUT(r); } \
    { __m128i r = _mm256_mask_i64gather_epi32(AS(__m128i, src), (const int *)BASE, k64, \
                                              AS(__m128i, vm32), s); PUT(r); } \
    { __m128 r = _mm256_mask_i64gather_ps(AS(__m128, src), (const float *)BASE, k64, \
                                          AS(__m128, vm32), s); PUT(r); }   \
    { __m256i r = _mm256_mask_i64gather_epi64(AS(__m256i, src), (const long long *)BASE, k64, \
                                              AS(__m256i, vm64), s); PUT(r); } \
    { __m256d r = _mm256_mask_i64gather_pd(AS(__m256d, src), (const double *)BASE, k64, \
                                           AS(__m256d, vm64), s); PUT(r); } \
    { __m256i r = _mm256_mmask_i32gather_epi32(AS(__m256i, src), (__mmask8)k, k32, BASE, s); PUT(r); } \
    { __m256 r = _mm256_mmask_i32gather_ps(AS(__m256, src), (__mmask8)k, k32, BASE, s); PUT(r); } \
    { __m256i r = _mm256_mmask_i32gather_epi64(AS(__m256i, src), (__mmask8)k, k32h, BASE, s); PUT(r); } \
    { __m256d r = _mm256_mmask_i32gather_pd(AS(__m256d, src), (__mmask8)k, k32h, BASE, s); PUT(r); } \
    { __m128i r = _mm256_mmask_i64gather_epi32(AS(__m128i, src), (__mmask8)k, k64, BASE, s); PUT(r); } \
    { __m128 r = _mm256_mmask_i64gather_ps(AS(__m128, src), (__mmask8)k, k64, BASE, s); PUT(r); } \
    { __m256i r = _mm256_mmask_i64gather_epi64(AS(__m256i, src), (__mmask8)k, k64, BASE, s); PUT(r); } \
    { __m256d r = _mm256_mmask_i64gather_pd(AS(__m256d, src), (__mmask8)k, k64, BASE, s); PUT(r); } \
    tv_emit(t, "gathers, scale " #s, out, n_, TV_EXACT, 0);                 \
  }

#define GATHER_ROUND                                                         \
  {                                                                          \
    struct indices x;                                                        \
    unsigned char src[32], vm32[32], vm64[32];                               \
    TV_FILL(t, src, TV_BYTES);                                               \
    vector_mask(t, k, 8, 4, vm32);                                           \
    vector_mask(t, k, 4, 8, vm64);                                           \
    draw_indices(t, k, 30, &x);                                              \
    GATHERS(1) GATHERS(2) GATHERS(4) GATHERS(8)                              \
  }

static void gathers(tv_ctx *t) {
  TV_FILL(t, g_table, TV_BYTES);
  TV_MASK256_LOOP(8, GATHER_ROUND)
  /* The four-lane forms under mask bits above their lane count: none
   * selected, and lanes 0 and 2 (with wild indices in every other lane). */
  static const uint32_t above[] = {0xF0, 0xA5};
  for (int j = 0; j < 2; j++) {
    uint32_t k = above[j];
    GATHER_ROUND
  }
}

/* 64-bit indices whose products wrap: 2^62 and 3 * 2^62 times 4 are base,
 * 2^62 + 1 times 4 is base + 4, -2^62 times 8 is base. */
static void wrapping(tv_ctx *t) {
  const int64_t x[4] = {INT64_C(1) << 62, (INT64_C(1) << 62) + 1, (int64_t)(3ull << 62),
                        -(INT64_C(1) << 62)};
  __m256i i64 = AS(__m256i, x);
  __m256i a = _mm256_i64gather_epi64((const long long *)BASE, i64, 4);
  __m256i b = _mm256_i64gather_epi64((const long long *)BASE, i64, 8);
  __m128i c = _mm256_mmask_i64gather_epi32(_mm_setzero_si128(), 0xF, i64, BASE, 4);
  TV_OUT(t, "_mm256_i64gather_epi64, wrapping, scale 4", a);
  TV_OUT(t, "_mm256_i64gather_epi64, wrapping, scale 8", b);
  TV_OUT(t, "_mm256_mmask_i64gather_epi32, wrapping, scale 4", c);
}

/* Each scatter into its own area, all 16 forms one record per round. */
#define SCATTERS(s)                                                          \
  {                                                                          \
    static unsigned char area[16][AREA];                                     \
    memset(area, 0x5A, sizeof area);                                         \
    __m256i i32 = AS(__m256i, x.ok32), i64 = AS(__m256i, x.ok64);            \
    __m128i i32h = AS(__m128i, x.ok32);                                      \
    __m256i k32 = AS(__m256i, x.kx32), k64 = AS(__m256i, x.kx64);            \
    __m128i k32h = AS(__m128i, x.kx32);                                      \
    _mm256_i32scatter_epi32(area[0] + AREA / 2, i32, AS(__m256i, a), s);     \
    _mm256_i32scatter_ps(area[1] + AREA / 2, i32, AS(__m256, a), s);         \
    _mm256_i32scatter_epi64(area[2] + AREA / 2, i32h, AS(__m256i, a), s);    \
    _mm256_i32scatter_pd(area[3] + AREA / 2, i32h, AS(__m256d, a), s);       \
    _mm256_i64scatter_epi32(area[4] + AREA / 2, i64, AS(__m128i, a), s);     \
    _mm256_i64scatter_ps(area[5] + AREA / 2, i64, AS(__m128, a), s);         \
    _mm256_i64scatter_epi64(area[6] + AREA / 2, i64, AS(__m256i, a), s);     \
    _mm256_i64scatter_pd(area[7] + AREA / 2, i64, AS(__m256d, a), s);        \
    _mm256_mask_i32scatter_epi32(area[8] + AREA / 2, (__mmask8)k, k32, AS(__m256i, a), s); \
    _mm256_mask_i32scatter_ps(area[9] + AREA / 2, (__mmask8)k, k32, AS(__m256, a), s); \
    _mm256_mask_i32scatter_epi64(area[10] + AREA / 2, (__mmask8)k, k32h, AS(__m256i, a), s); \
    _mm256_mask_i32scatter_pd(area[11] + AREA / 2, (__mmask8)k, k32h, AS(__m256d, a), s); \
    _mm256_mask_i64scatter_epi32(area[12] + AREA / 2, (__mmask8)k, k64, AS(__m128i, a), s); \
    _mm256_mask_i64scatter_ps(area[13] + AREA / 2, (__mmask8)k, k64, AS(__m128, a), s); \
    _mm256_mask_i64scatter_epi64(area[14] + AREA / 2, (__mmask8)k, k64, AS(__m256i, a), s); \
    _mm256_mask_i64scatter_pd(area[15] + AREA / 2, (__mmask8)k, k64, AS(__m256d, a), s); \
    TV_OUT(t, "scatters, scale " #s, area);                                  \
  }

static void scatters(tv_ctx *t) {
  TV_MASK256_LOOP(8, {
    struct indices x;
    unsigned char a[32];
    TV_FILL(t, a, TV_BYTES);
    draw_indices(t, k, 7, &x);
    SCATTERS(1) SCATTERS(2) SCATTERS(4) SCATTERS(8)
  })
}

void tv_family_run(tv_ctx *t) {
  gathers(t);
  wrapping(t);
  scatters(t);
}

/* Masked 128-bit expand and compress (register and memory forms), masked
 * loads and stores, gathers with an integer mask and masked scatters,
 * against x86 silicon (AVX-512F/VL/BW/VBMI2). Expand and compress run
 * every mask of 2, 4 and 8 lanes and random 16-lane masks; memory forms
 * read and write areas whose untouched bytes are emitted too. The
 * library's own _mm_mask_compress_array_* have no x86 counterpart: their
 * reference below is a model written from their definition. */
#include "masked_cases.h"

/* Family label. The reference side and the library side each build this file, the reference side
   with TV_REFERENCE_SIDE set. */
const char tv_family_name[] = "memmask128";

#define I __m128i

#if TV_REFERENCE_SIDE
/* Selected src elements, in order, to dst from element 0 up; returns the
 * 16 bytes at dst. */
#define REF_COMPRESS_ARRAY(t, vt, eb)                                        \
  static vt _mm_mask_compress_array_##t(void *dst, __mmask8 k, void const *src) { \
    int j = 0;                                                               \
    for (int i = 0; i < 16 / eb; i++)                                        \
      if (k >> i & 1) memcpy((char *)dst + eb * j++, (const char *)src + eb * i, eb); \
    vt r;                                                                    \
    memcpy(&r, dst, 16);                                                     \
    return r;                                                                \
  }
/* For epi32 with k = 0b0101, source elements 0 and 2 go to dst bytes 0–3 and 4–7, and bytes 8–15
   keep what dst already held. Only the low 16/eb mask bits are read, so for epi64 and pd bits 2–7
   are ignored. */
REF_COMPRESS_ARRAY(epi32, __m128i, 4)
REF_COMPRESS_ARRAY(epi64, __m128i, 8)
REF_COMPRESS_ARRAY(ps, __m128, 4)
REF_COMPRESS_ARRAY(pd, __m128d, 8)
#endif

/* Every mask below 2^n for n < 16, random ones (after the edge cases) for
 * byte lanes. */
#define EVERY_MASK(n, ...)                                                   \
  for (unsigned r_ = 0; r_ < (n < 16 ? 1u << n : 64u); r_++) {               \
    unsigned k = n < 16 ? r_ : tv_mask_case(t, (int)r_, 16);                 \
    __VA_ARGS__                                                              \
  }

/* Expand and compress, from and to registers, expandloadu from an area,
 * and the compress-to-array model. */
#define EXPAND_COMPRESS(sfx, vt, kt, n, lanes)                               \
  EVERY_MASK(n, {                                                            \
    TV_RAND(vt, src, lanes);                                                 \
    TV_RAND(vt, a, lanes);                                                   \
    unsigned char area[16];                                                  \
    TV_FILL(t, area, TV_BYTES);                                              \
    vt r[5] = {_mm_mask_expand_##sfx(src, (kt)k, a), _mm_maskz_expand_##sfx((kt)k, a), \
               _mm_mask_expandloadu_##sfx(src, (kt)k, area),                 \
               _mm_maskz_expandloadu_##sfx((kt)k, area), _mm_maskz_compress_##sfx((kt)k, a)}; \
    TV_OUT(t, "expand/compress " #sfx, r);                                   \
    SMALL_##sfx(vt, kt) ARRAY_##sfx(vt)                                      \
  })
/* Byte and 16-bit lanes: the merge compress and the compress-store. */
#define SMALL_LANES(sfx, vt, kt)                                             \
  {                                                                          \
    unsigned char out[32] = {0};                                             \
    _mm_mask_compressstoreu_##sfx(out + 8, (kt)k, a);                        \
    vt c = _mm_mask_compress_##sfx(src, (kt)k, a);                           \
    TV_OUT(t, "_mm_mask_compressstoreu_" #sfx, out);                         \
    TV_OUT(t, "_mm_mask_compress_" #sfx, c);                                 \
  }
#define SMALL_epi8(vt, kt) SMALL_LANES(epi8, vt, kt)
#define SMALL_epi16(vt, kt) SMALL_LANES(epi16, vt, kt)
#define SMALL_epi32(vt, kt)
#define SMALL_epi64(vt, kt)
#define SMALL_ps(vt, kt)
#define SMALL_pd(vt, kt)
/* dst starts as area, so the elements it keeps show. */
#define ARRAY_LANES(sfx, vt)                                                 \
  {                                                                          \
    unsigned char dst[16];                                                   \
    memcpy(dst, area, 16);                                                   \
    vt c = _mm_mask_compress_array_##sfx(dst, (__mmask8)k, &a);              \
    TV_OUT(t, "_mm_mask_compress_array_" #sfx, c);                           \
    TV_OUT(t, "_mm_mask_compress_array_" #sfx " dst", dst);                  \
  }
#define ARRAY_epi8(vt)
#define ARRAY_epi16(vt)
#define ARRAY_epi32(vt) ARRAY_LANES(epi32, vt)
#define ARRAY_epi64(vt) ARRAY_LANES(epi64, vt)
#define ARRAY_ps(vt) ARRAY_LANES(ps, vt)
#define ARRAY_pd(vt) ARRAY_LANES(pd, vt)

static void expand_compress(tv_ctx *t) {
  /* Byte lanes pass n = 16, so EVERY_MASK draws 64 masks from tv_mask_case instead of 65536. The
     other lines walk every mask: 256 for epi16, 16 for epi32 and ps, 4 for epi64 and pd. Only byte
     lanes need a __mmask16, since they have 16 lanes. */
  EXPAND_COMPRESS(epi8, I, __mmask16, 16, TV_I8)
  EXPAND_COMPRESS(epi16, I, __mmask8, 8, TV_I16)
  EXPAND_COMPRESS(epi32, I, __mmask8, 4, TV_I32)
  EXPAND_COMPRESS(epi64, I, __mmask8, 2, TV_I64)
  EXPAND_COMPRESS(ps, __m128, __mmask8, 4, TV_LF32)
  EXPAND_COMPRESS(pd, __m128d, __mmask8, 2, TV_LF64)
}

/* Masked loads from an area (aligned names at an aligned address, x86
 * faults otherwise) and stores into a zeroed one. */
#define LOAD_STORE(sfx, vt, kt, n, lanes, ALIGNED)                           \
  EVERY_MASK(n, {                                                            \
    TV_RAND(vt, src, lanes);                                                 \
    TV_RAND(vt, a, lanes);                                                   \
    _Alignas(16) unsigned char area[48];                                     \
    TV_FILL(t, area, TV_BYTES);                                              \
    int off = (int)(tv_rand(t) % 16);                                        \
    vt r[2] = {_mm_mask_loadu_##sfx(src, (kt)k, area + off), _mm_maskz_loadu_##sfx((kt)k, area + off)}; \
    TV_OUT(t, "_mm_mask(z)_loadu_" #sfx, r);                                 \
    _Alignas(16) unsigned char out[2][48] = {{0}};                           \
    _mm_mask_storeu_##sfx(out[0] + off, (kt)k, a);                           \
    ALIGNED(sfx, vt, kt)                                                     \
    TV_OUT(t, "_mm_mask_store(u)_" #sfx, out);                               \
  })
/* Byte and 16-bit lanes pass this empty hook, so their masked loads and stores are run only
   through the unaligned (loadu/storeu) names. */
#define NO_ALIGNED(sfx, vt, kt)
/* area + 16 and out[1] + 16 lie on 16-byte boundaries because both arrays are _Alignas(16). The
   unaligned path uses area + off with off in 0..15, so its last byte read is at most 31, inside
   the 48-byte area. Writing out in full (two rows of 48 zeroed bytes) exposes any byte stored
   outside the selected lanes. */
#define ALIGNED_TOO(sfx, vt, kt)                                             \
  {                                                                          \
    vt q[2] = {_mm_mask_load_##sfx(src, (kt)k, area + 16), _mm_maskz_load_##sfx((kt)k, area + 16)}; \
    TV_OUT(t, "_mm_mask(z)_load_" #sfx, q);                                  \
    _mm_mask_store_##sfx(out[1] + 16, (kt)k, a);                             \
  }

/* Masks run as in expand_compress: 64 drawn masks for bytes, every mask for the wider lanes. The
   scalar ss/sd loads take k from 0 to 3; k = 2 has only bit 1 set, which must behave like k = 0
   since the scalar forms select on bit 0. */
static void loads_stores(tv_ctx *t) {
  LOAD_STORE(epi8, I, __mmask16, 16, TV_I8, NO_ALIGNED)
  LOAD_STORE(epi16, I, __mmask8, 8, TV_I16, NO_ALIGNED)
  LOAD_STORE(epi32, I, __mmask8, 4, TV_I32, ALIGNED_TOO)
  LOAD_STORE(epi64, I, __mmask8, 2, TV_I64, ALIGNED_TOO)
  LOAD_STORE(ps, __m128, __mmask8, 4, TV_LF32, ALIGNED_TOO)
  LOAD_STORE(pd, __m128d, __mmask8, 2, TV_LF64, ALIGNED_TOO)
  EVERY_MASK(2, {
    TV_RAND(__m128, fs, TV_LF32);
    TV_RAND(__m128d, ds, TV_LF64);
    float f;
    double d;
    TV_FILL(t, f, TV_LF32);
    TV_FILL(t, d, TV_LF64);
    __m128 rf[2] = {_mm_mask_load_ss(fs, (__mmask8)k, &f), _mm_maskz_load_ss((__mmask8)k, &f)};
    __m128d rd[2] = {_mm_mask_load_sd(ds, (__mmask8)k, &d), _mm_maskz_load_sd((__mmask8)k, &d)};
    TV_OUT(t, "_mm_mask(z)_load_ss", rf);
    TV_OUT(t, "_mm_mask(z)_load_sd", rd);
  })
}

/* Gathers from and scatters into the middle of an area, indices from -15
 * to 15 (negative offsets and collisions), every scale. */
static int small_index(tv_ctx *t) { return (int)(tv_rand(t) % 31) - 15; }
/* Six indices per scale, each in −15..15. The i32 vector takes x[0..3] and the i64 vector takes
   x[4..5]. At scale 8 the furthest offset is ±120 bytes, and an 8-byte element then ends at most
   at 128 + 120 + 8 = 256 and starts at least at 8. So every access stays inside table and each
   256-byte row of area. */
#define INDEXED_SCALE(s)                                                     \
  {                                                                          \
    int x[6];                                                                \
    for (int j = 0; j < 6; j++) x[j] = small_index(t);                       \
    I i32 = _mm_set_epi32(x[3], x[2], x[1], x[0]);                           \
    I i64 = _mm_set_epi64x(x[5], x[4]);                                      \
    I g[4] = {_mm_mmask_i32gather_epi32(a, (__mmask8)k, i32, table + 128, s), \
              _mm_mmask_i64gather_epi32(a, (__mmask8)k, i64, table + 128, s), \
              _mm_mmask_i32gather_epi64(a, (__mmask8)k, i32, table + 128, s), \
              _mm_mmask_i64gather_epi64(a, (__mmask8)k, i64, table + 128, s)}; \
    __m128 gf[2] = {_mm_mmask_i32gather_ps(f, (__mmask8)k, i32, table + 128, s), \
                    _mm_mmask_i64gather_ps(f, (__mmask8)k, i64, table + 128, s)}; \
    __m128d gd[2] = {_mm_mmask_i32gather_pd(d, (__mmask8)k, i32, table + 128, s), \
                     _mm_mmask_i64gather_pd(d, (__mmask8)k, i64, table + 128, s)}; \
    TV_OUT(t, "gathers, scale " #s, g);                                      \
    TV_OUT(t, "float gathers, scale " #s, gf);                               \
    TV_OUT(t, "double gathers, scale " #s, gd);                              \
    unsigned char area[4][256] = {{0}};                                      \
    _mm_mask_i32scatter_epi32(area[0] + 128, (__mmask8)k, i32, a, s);        \
    _mm_mask_i32scatter_ps(area[0] + 128, (__mmask8)(k >> 4), i32, f, s);    \
    _mm_mask_i32scatter_epi64(area[1] + 128, (__mmask8)k, i32, a, s);        \
    _mm_mask_i32scatter_pd(area[1] + 128, (__mmask8)(k >> 4), i32, d, s);    \
    _mm_mask_i64scatter_epi32(area[2] + 128, (__mmask8)k, i64, a, s);        \
    _mm_mask_i64scatter_ps(area[2] + 128, (__mmask8)(k >> 4), i64, f, s);    \
    _mm_mask_i64scatter_epi64(area[3] + 128, (__mmask8)k, i64, a, s);        \
    _mm_mask_i64scatter_pd(area[3] + 128, (__mmask8)(k >> 4), i64, d, s);    \
    TV_OUT(t, "masked scatters, scale " #s, area);                           \
  }
/* One table, filled once, serves all 24 rounds and all four scales as the gather source. */
static void gathers_scatters(tv_ctx *t) {
  unsigned char table[256];
  TV_FILL(t, table, TV_BYTES);
  for (int i = 0; i < 24; i++) {
    /* The first 8 rounds take edge masks from tv_mask_case for 4 lanes. Later rounds use a raw
       random value, of which the (__mmask8) casts keep bits 0–7. Integer scatters select on bits
       0–3 through the low bits, and float and double scatters on bits 4–7 through k >> 4, so the
       two kinds in one row see different masks. */
    unsigned k = i < 8 ? tv_mask_case(t, i, 4) : (unsigned)tv_rand(t);
    TV_RAND(I, a, TV_BYTES);
    TV_RAND(__m128, f, TV_LF32);
    TV_RAND(__m128d, d, TV_LF64);
    /* Each INDEXED_SCALE expands to its own block, so its x, i32, g and area do not clash across
       scales. It draws fresh indices each time, so the four scales test different index sets. */
    INDEXED_SCALE(1) INDEXED_SCALE(2) INDEXED_SCALE(4) INDEXED_SCALE(8)
  }
}

/* All three groups draw from the same context t. Adding, removing or reordering a call shifts
   every later tv_rand and TV_FILL draw, and with them every later output. */
void tv_family_run(tv_ctx *t) {
  expand_compress(t);
  loads_stores(t);
  gathers_scatters(t);
}

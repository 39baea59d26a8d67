/* 256-bit loads and stores against x86 silicon (AVX, AVX2, AVX-512VL/BW):
 * each load and store at an aligned and (for the unaligned names) an odd
 * address; the vector-masked and integer-masked forms over the edge masks
 * (none, all ones, lanes 0 and 31, bits above the lane count) and random
 * ones. Results are the loaded value, or the whole buffer after a store.
 * Footprints (nothing outside the selected lanes is touched) are unit
 * tests. */
#include "int256_cases.h"

const char tv_family_name[] = "mem256";

/* 128 bytes hold every footprint used here: the unaligned cases reach byte 39 + 32 = 71 and the
   split cases byte 27 + 40 + 16 = 83. The 64-byte alignment makes offsets 0 and 32 meet the
   32-byte alignment the aligned names require. */
static unsigned char g_buf[128] __attribute__((aligned(64)));
/* Each case refills all 128 bytes first, so a result depends only on that case's draws. After a
   store, every byte outside the written range must still equal the fill. */
static void refill(tv_ctx *t) { tv_fill(t, g_buf, sizeof g_buf, TV_BYTES); }

/* Reads 32 bytes at g_buf + off and outputs the vector; off is either the aligned al or the odd
   off of the loop. */
#define LOADS(fn, type, off)                                                 \
  {                                                                          \
    refill(t);                                                               \
    type r = fn((void *)(g_buf + (off)));                                    \
    TV_OUT(t, #fn, r);                                                       \
  }
/* The whole buffer is output rather than the stored vector, so a byte written outside the 32 at
   g_buf + off shows up as a mismatch. */
#define STORES(fn, type, off)                                                \
  {                                                                          \
    refill(t);                                                               \
    TV_RAND(type, a, TV_BYTES);                                              \
    fn((void *)(g_buf + (off)), a);                                          \
    TV_OUT(t, #fn, g_buf);                                                   \
  }

/* maskload/maskstore: mask lanes from the edge masks' bits (-1, or
 * values with only the sign bit, or with every bit but the sign bit). */
static __m256i vector_mask(uint32_t k, int lanes, int w) {
  /* For w = 4, a selected lane 0 is 0x80000000 (0 is divisible by 3), a selected lane 1 is
     0xFFFFFFFF, and any unselected lane is 0x7FFFFFFF; bits of k at or above lanes are never read. */
  unsigned char m[32];
  /* Every call has lanes * w = 32 (8 x 4 or 4 x 8), so all of m is written; byte w - 1 of a lane
     is its most significant byte on the little-endian x86 host. */
  for (int i = 0; i < lanes; i++)
    for (int j = 0; j < w; j++)
      m[i * w + j] = (k >> i & 1) ? (j == w - 1 ? (i % 3 ? 0xFF : 0x80) : (i % 3 ? 0xFF : 0))
                                  : (j == w - 1 ? 0x7F : 0xFF);
  __m256i r;
  memcpy(&r, m, 32);
  return r;
}
/* One mask per round, with k supplied by TV_MASK256_LOOP: the masked load reads the refilled
   buffer, then the masked store writes a fresh random vector at the same address under the same
   mask. The buffer is not refilled in between, and the load leaves memory unchanged, so the store
   output starts from the same fill. */
#define VMASK(load, store, type, ptype, lanes, w, off)                       \
  TV_MASK256_LOOP(lanes, {                                                   \
    __m256i m = vector_mask(k, lanes, w);                                    \
    refill(t);                                                               \
    type r = load((ptype const *)(void *)(g_buf + (off)), m);               \
    TV_OUT(t, #load, r);                                                     \
    TV_RAND(type, a, TV_BYTES);                                              \
    store((ptype *)(void *)(g_buf + (off)), m, a);                           \
    TV_OUT(t, #store, g_buf);                                                \
  })
/* The merge-masked and zero-masked loads read the same refilled bytes with the same k; src
   supplies the unselected lanes of the first only. k is cast to kt, which drops any bits above
   that type's width. */
#define KMASK(sfx, type, kt, lanes, off)                                     \
  TV_MASK256_LOOP(lanes, {                                                   \
    refill(t);                                                               \
    TV_RAND(type, src, TV_BYTES);                                            \
    type r = _mm256_mask_##sfx(src, (kt)k, (void *)(g_buf + (off)));         \
    TV_OUT(t, "_mm256_mask_" #sfx, r);                                       \
    r = _mm256_maskz_##sfx((kt)k, (void *)(g_buf + (off)));                  \
    TV_OUT(t, "_mm256_maskz_" #sfx, r);                                      \
  })
/* Masked store of a random vector; the full-buffer output checks that only the selected lanes
   changed. */
#define KSTORE(fn, type, kt, lanes, off)                                     \
  TV_MASK256_LOOP(lanes, {                                                   \
    refill(t);                                                               \
    TV_RAND(type, a, TV_BYTES);                                              \
    fn((void *)(g_buf + (off)), (kt)k, a);                                   \
    TV_OUT(t, #fn, g_buf);                                                   \
  })

/* The high block at lo + d: d = 8 overlaps the low block's upper half,
 * d = -8 its lower half (where they overlap the high block's bytes win). */
#define SPLIT(sfx, type, ptype)                                              \
  for (int d = -8; d <= 40; d += 8) {                                        \
    const int lo = 24 + 3;                                                   \
    refill(t);                                                               \
    type r = _mm256_loadu2_##sfx((ptype const *)(void *)(g_buf + lo + d),    \
                                 (ptype const *)(void *)(g_buf + lo));       \
    TV_OUT(t, "_mm256_loadu2_" #sfx, r);                                     \
    TV_RAND(type, a, TV_BYTES);                                              \
    _mm256_storeu2_##sfx((ptype *)(void *)(g_buf + lo + d), (ptype *)(void *)(g_buf + lo), a); \
    TV_OUT(t, "_mm256_storeu2_" #sfx, g_buf);                                \
  }

/* The split cases run first, then both offsets in turn; every case draws its fill and operands
   from t in this fixed order. */
void tv_family_run(tv_ctx *t) {
  /* d takes -8, 0, 8, 16, 24, 32, 40 around lo = 27. At d = 0 both halves share one address, at d
     = 16 they are adjacent, and larger d leaves a gap. The lowest byte touched is 19 and the
     highest is 82. */
  SPLIT(m128, __m256, float)
  SPLIT(m128d, __m256d, double)
  SPLIT(m128i, __m256i, __m128i_u)
  for (int off = 0; off < 64; off += 32 + 7) { /* 0, then 39 for the unaligned names */
    /* off = 0 gives al = 0; off = 39 gives 39 % 32 = 7, so al = 32. The aligned names therefore
       run at 0 and 32, and the unaligned ones at 0 and 39. */
    int al = off % 32 ? 32 : off;               /* aligned names stay aligned on x86 */
    /* Per offset: the loads, then the plain and streaming stores, then the vector-masked pairs,
       and last the mask-register loads and stores. */
    LOADS(_mm256_load_si256, __m256i, al)
    LOADS(_mm256_loadu_si256, __m256i, off)
    LOADS(_mm256_lddqu_si256, __m256i, off)
    LOADS(_mm256_load_epi32, __m256i, al)
    LOADS(_mm256_loadu_epi32, __m256i, off)
    LOADS(_mm256_load_epi64, __m256i, al)
    LOADS(_mm256_loadu_epi64, __m256i, off)
    LOADS(_mm256_loadu_epi8, __m256i, off)
    LOADS(_mm256_loadu_epi16, __m256i, off)
    LOADS(_mm256_load_ps, __m256, al)
    LOADS(_mm256_loadu_ps, __m256, off)
    LOADS(_mm256_load_pd, __m256d, al)
    LOADS(_mm256_loadu_pd, __m256d, off)
    STORES(_mm256_store_si256, __m256i, al)
    STORES(_mm256_storeu_si256, __m256i, off)
    STORES(_mm256_store_epi32, __m256i, al)
    STORES(_mm256_storeu_epi32, __m256i, off)
    STORES(_mm256_store_epi64, __m256i, al)
    STORES(_mm256_storeu_epi64, __m256i, off)
    STORES(_mm256_storeu_epi8, __m256i, off)
    STORES(_mm256_storeu_epi16, __m256i, off)
    STORES(_mm256_store_ps, __m256, al)
    STORES(_mm256_storeu_ps, __m256, off)
    STORES(_mm256_store_pd, __m256d, al)
    STORES(_mm256_storeu_pd, __m256d, off)
    STORES(_mm256_stream_si256, __m256i, al)
    STORES(_mm256_stream_ps, __m256, al)
    STORES(_mm256_stream_pd, __m256d, al)
    VMASK(_mm256_maskload_epi32, _mm256_maskstore_epi32, __m256i, int, 8, 4, off)
    VMASK(_mm256_maskload_ps, _mm256_maskstore_ps, __m256, float, 8, 4, off)
    VMASK(_mm256_maskload_epi64, _mm256_maskstore_epi64, __m256i, long long, 4, 8, off)
    VMASK(_mm256_maskload_pd, _mm256_maskstore_pd, __m256d, double, 4, 8, off)
    KMASK(loadu_epi8, __m256i, __mmask32, 32, off)
    KMASK(loadu_epi16, __m256i, __mmask16, 16, off)
    KMASK(load_epi32, __m256i, __mmask8, 8, al)
    KMASK(loadu_epi32, __m256i, __mmask8, 8, off)
    KMASK(load_ps, __m256, __mmask8, 8, al)
    KMASK(loadu_ps, __m256, __mmask8, 8, off)
    KMASK(load_epi64, __m256i, __mmask8, 4, al)
    KMASK(loadu_epi64, __m256i, __mmask8, 4, off)
    KMASK(load_pd, __m256d, __mmask8, 4, al)
    KMASK(loadu_pd, __m256d, __mmask8, 4, off)
    KSTORE(_mm256_mask_storeu_epi8, __m256i, __mmask32, 32, off)
    KSTORE(_mm256_mask_storeu_epi16, __m256i, __mmask16, 16, off)
    KSTORE(_mm256_mask_store_epi32, __m256i, __mmask8, 8, al)
    KSTORE(_mm256_mask_storeu_epi32, __m256i, __mmask8, 8, off)
    KSTORE(_mm256_mask_store_ps, __m256, __mmask8, 8, al)
    KSTORE(_mm256_mask_storeu_ps, __m256, __mmask8, 8, off)
    KSTORE(_mm256_mask_store_epi64, __m256i, __mmask8, 4, al)
    KSTORE(_mm256_mask_storeu_epi64, __m256i, __mmask8, 4, off)
    KSTORE(_mm256_mask_store_pd, __m256d, __mmask8, 4, al)
    KSTORE(_mm256_mask_storeu_pd, __m256d, __mmask8, 4, off)
  }
}

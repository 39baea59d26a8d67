/* A small program written for x86 with AVX-512 (F, BW, DQ, VL) intrinsics:
 * it hashes messages in 64-byte stripes with a masked tail, filters and
 * reduces a series of readings under masks, and folds a line of text. The
 * same source builds on x86 against the compiler's headers and on AArch64
 * against trovec's. */
#include <immintrin.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

/* Not a multiple of 16: the last readings go through a tail mask. */
#define COUNT 45

static const uint64_t k_secret[8] = {
    0x9E3779B185EBCA87ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
    0x85EBCA77C2B2AE63ull, 0x27D4EB2F165667C5ull, 0xD6E8FEB86659FD93ull,
    0xA0761D6478BD642Full, 0xE7037ED1A0B428DBull};

static const char k_text[64] =
    "Sixty-four bytes at once: one mask bit per byte, one per lane.";

/* One 64-byte stripe into eight 64-bit accumulators. */
static __m512i mix_stripe(__m512i acc, __m512i data, __m512i key) {
  __m512i keyed = _mm512_xor_si512(data, key);
  __m512i product = _mm512_mul_epu32(keyed, _mm512_srli_epi64(keyed, 32));
  /* The data with the 64-bit halves of each 128-bit lane swapped. */
  __m512i swapped = _mm512_shuffle_epi32(data, (_MM_PERM_ENUM)_MM_SHUFFLE(1, 0, 3, 2));
  return _mm512_add_epi64(product, _mm512_add_epi64(acc, swapped));
}

static __m512i scramble(__m512i acc, __m512i key) {
  /* acc ^ (acc >> 47) ^ key in one instruction. */
  __m512i x = _mm512_ternarylogic_epi64(acc, _mm512_srli_epi64(acc, 47), key, 0x96);
  x = _mm512_mullo_epi64(x, _mm512_set1_epi64(0x9FB21C651E98DF25ll));
  return _mm512_rol_epi64(x, 29);
}

static uint64_t hash(const unsigned char *p, size_t n, uint64_t seed) {
  __m512i key = _mm512_add_epi64(_mm512_loadu_si512(k_secret),
                                 _mm512_set1_epi64((long long)seed));
  __m512i acc = _mm512_set1_epi64((long long)(seed ^ n));
  for (size_t i = 0; i < n; i += 64) {
    size_t left = n - i;
    __mmask64 m = left >= 64 ? ~(__mmask64)0 : (((__mmask64)1 << left) - 1);
    acc = scramble(mix_stripe(acc, _mm512_maskz_loadu_epi8(m, p + i), key), key);
  }
  /* Scramble once more (an empty message too), then fold the accumulators
   * in reverse order onto themselves. */
  acc = scramble(acc, key);
  __m512i reverse = _mm512_set_epi64(0, 1, 2, 3, 4, 5, 6, 7);
  acc = _mm512_xor_si512(acc, _mm512_permutexvar_epi64(reverse, _mm512_rol_epi64(acc, 17)));
  return (uint64_t)_mm512_reduce_add_epi64(acc);
}

int main(void) {
  unsigned char message[160];
  for (int i = 0; i < 160; i++) message[i] = (unsigned char)(i * 73 + 11);
  static const size_t lengths[] = {0, 1, 63, 64, 65, 150};
  for (size_t i = 0; i < sizeof lengths / sizeof lengths[0]; i++)
    printf("hash(%zu)=%016llx\n", lengths[i],
           (unsigned long long)hash(message, lengths[i], 2026));

  /* Readings: the sum of magnitudes, the sum of squares and the maximum,
   * and the positive ones, scaled to integers, packed to the front. */
  float r[COUNT];
  for (int i = 0; i < COUNT; i++) r[i] = (float)((i * 53) % 97 - 40) / 4.0f;
  __m512 magnitudes = _mm512_setzero_ps(), squares = _mm512_setzero_ps();
  __m512 top = _mm512_set1_ps(-HUGE_VALF);
  int positives[COUNT + 16], kept = 0;
  for (int i = 0; i < COUNT; i += 16) {
    int left = COUNT - i;
    __mmask16 m = left >= 16 ? (__mmask16)0xFFFF : (__mmask16)((1u << left) - 1);
    __m512 v = _mm512_maskz_loadu_ps(m, r + i);
    __mmask16 negative = _mm512_mask_cmp_ps_mask(m, v, _mm512_setzero_ps(), _CMP_LT_OQ);
    magnitudes = _mm512_add_ps(magnitudes,
                               _mm512_mask_sub_ps(v, negative, _mm512_setzero_ps(), v));
    squares = _mm512_mask3_fmadd_ps(v, v, squares, m);
    top = _mm512_mask_max_ps(top, m, top, v);
    __mmask16 positive = _mm512_mask_cmp_ps_mask(m, v, _mm512_setzero_ps(), _CMP_GT_OQ);
    __m512i scaled = _mm512_cvtps_epi32(_mm512_mul_ps(v, _mm512_set1_ps(1.5f)));
    _mm512_mask_compressstoreu_epi32(positives + kept, positive, scaled);
    kept += _mm_popcnt_u32(_cvtmask16_u32(positive));
  }
  printf("magnitudes=%a squares=%a max=%a positive=%d\n", _mm512_reduce_add_ps(magnitudes),
         _mm512_reduce_add_ps(squares), _mm512_reduce_max_ps(top), kept);

  /* The first sixteen positive ones reversed, narrowed to bytes, and their
   * extremes; then, 256 bits wide, the odd ones among the first eight
   * tripled. */
  __m512i p = _mm512_maskz_loadu_epi32(kept >= 16 ? 0xFFFF : (__mmask16)((1u << kept) - 1),
                                       positives);
  __m512i backwards = _mm512_permutexvar_epi32(
      _mm512_set_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15), p);
  unsigned char narrow[16];
  _mm_storeu_si128((__m128i *)narrow, _mm512_cvtepi32_epi8(backwards));
  printf("bytes=");
  for (int i = 0; i < 16; i++) printf("%02x", narrow[i]);
  printf(" min=%d max=%d\n", _mm512_reduce_min_epi32(p), _mm512_reduce_max_epi32(p));
  __m256i eight = _mm512_castsi512_si256(p);
  __mmask8 odd = _mm256_test_epi32_mask(eight, _mm256_set1_epi32(1));
  eight = _mm256_mask_mullo_epi32(eight, odd, eight, _mm256_set1_epi32(3));
  __mmask8 big = _mm256_cmp_epi32_mask(eight, _mm256_set1_epi32(20), _MM_CMPINT_NLE);
  int tripled[8];
  _mm256_storeu_si256((__m256i *)tripled, eight);
  printf("odd=%02x over20=%02x tripled=%d,%d,%d,%d,%d,%d,%d,%d\n", (unsigned)odd,
         (unsigned)big, tripled[0], tripled[1], tripled[2], tripled[3], tripled[4],
         tripled[5], tripled[6], tripled[7]);

  /* 64-bit integers to double and back, truncating. */
  __m512d d = _mm512_div_pd(_mm512_cvtepi64_pd(_mm512_cvtepi32_epi64(_mm512_castsi512_si256(p))),
                            _mm512_set1_pd(7.0));
  __m512i t = _mm512_cvttpd_epi64(_mm512_mul_pd(d, _mm512_set1_pd(100.0)));
  printf("sevenths=%a hundredths=%lld\n", _mm512_reduce_add_pd(d),
         (long long)_mm512_reduce_add_epi64(t));

  /* The text: spaces, upper case by mask (stored but for the final NUL),
   * and the byte sum. */
  __m512i text = _mm512_loadu_si512(k_text);
  __mmask64 spaces = _mm512_cmpeq_epi8_mask(text, _mm512_set1_epi8(' '));
  __mmask64 lower = _kand_mask64(_mm512_cmpge_epu8_mask(text, _mm512_set1_epi8('a')),
                                 _mm512_cmple_epu8_mask(text, _mm512_set1_epi8('z')));
  char upper[65] = {0};
  _mm512_mask_storeu_epi8(upper, ~(__mmask64)0 >> 1,
                          _mm512_mask_sub_epi8(text, lower, text, _mm512_set1_epi8(0x20)));
  __m512i sums = _mm512_sad_epu8(text, _mm512_setzero_si512());
  printf("spaces=%016llx count=%d byte-sum=%lld\n", (unsigned long long)_cvtmask64_u64(spaces),
         (int)_mm_popcnt_u64(_cvtmask64_u64(spaces)), (long long)_mm512_reduce_add_epi64(sums));
  printf("upper=\"%s\"\n", upper);
  return 0;
}

/* A small program written for x86 with AVX2, FMA and F16C intrinsics: it
 * scales a series of readings, sums and bounds them, keeps running totals,
 * scans a line of text and packs results to half precision. The same
 * source builds on x86 against the compiler's headers and on AArch64
 * against trovec's. */
#include <immintrin.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

/* Not a multiple of 8: the last readings go through a tail mask. */
#define COUNT 37

static const char k_text[64] =
    "Eight lanes wide, the loop reads 32 bytes a step, then stops.";

/* A mask of lanes [0, n) for 256-bit masked loads and stores. */
static __m256i first_lanes(int n) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(n),
                            _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

static float sum8(__m256 v) {
  __m128 s = _mm_add_ps(_mm256_castps256_ps128(v), _mm256_extractf128_ps(v, 1));
  s = _mm_add_ps(s, _mm_movehl_ps(s, s));
  s = _mm_add_ss(s, _mm_shuffle_ps(s, s, _MM_SHUFFLE(1, 1, 1, 1)));
  return _mm_cvtss_f32(s);
}

static double sum4(__m256d v) {
  __m128d s = _mm_add_pd(_mm256_castpd256_pd128(v), _mm256_extractf128_pd(v, 1));
  return _mm_cvtsd_f64(_mm_add_pd(s, _mm_unpackhi_pd(s, s)));
}

static float max8(__m256 v) {
  v = _mm256_max_ps(v, _mm256_permute2f128_ps(v, v, 1));
  v = _mm256_max_ps(v, _mm256_permute_ps(v, _MM_SHUFFLE(1, 0, 3, 2)));
  v = _mm256_max_ps(v, _mm256_permute_ps(v, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm256_cvtss_f32(v);
}

static float min8(__m256 v) {
  v = _mm256_min_ps(v, _mm256_permute2f128_ps(v, v, 1));
  v = _mm256_min_ps(v, _mm256_permute_ps(v, _MM_SHUFFLE(1, 0, 3, 2)));
  v = _mm256_min_ps(v, _mm256_permute_ps(v, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm256_cvtss_f32(v);
}

/* Running totals of eight 32-bit integers. */
static __m256i prefix_sum8(__m256i x) {
  x = _mm256_add_epi32(x, _mm256_slli_si256(x, 4));
  x = _mm256_add_epi32(x, _mm256_slli_si256(x, 8));
  /* Carry the low half's total into the high half. */
  __m256i carry = _mm256_permutevar8x32_epi32(x, _mm256_set1_epi32(3));
  return _mm256_add_epi32(x, _mm256_blend_epi32(_mm256_setzero_si256(), carry, 0xF0));
}

int main(void) {
  float x[COUNT], y[COUNT], out[COUNT];
  for (int i = 0; i < COUNT; i++) {
    x[i] = (float)((i * 37) % 101 - 50) / 8.0f;
    y[i] = (float)((i * i) % 23) / 3.0f;
  }

  /* out = a * x + y, with the dot product of out and x, the bounds of out
   * and how many readings exceed a threshold. */
  const __m256 a = _mm256_set1_ps(-1.375f);
  __m256 dot = _mm256_setzero_ps();
  __m256 hi = _mm256_set1_ps(-HUGE_VALF), lo = _mm256_set1_ps(HUGE_VALF);
  __m256d sum = _mm256_setzero_pd(), squares = _mm256_setzero_pd();
  int above = 0;
  for (int i = 0; i < COUNT; i += 8) {
    __m256i m = first_lanes(COUNT - i);
    __m256 keep = _mm256_castsi256_ps(m);
    __m256 vx = _mm256_maskload_ps(x + i, m);
    __m256 r = _mm256_fmadd_ps(a, vx, _mm256_maskload_ps(y + i, m));
    _mm256_maskstore_ps(out + i, m, r);
    dot = _mm256_fmadd_ps(r, vx, dot);
    hi = _mm256_max_ps(hi, _mm256_blendv_ps(hi, r, keep));
    lo = _mm256_min_ps(lo, _mm256_blendv_ps(lo, r, keep));
    __m256 over = _mm256_cmp_ps(r, _mm256_set1_ps(2.0f), _CMP_GT_OQ);
    above += _mm_popcnt_u32((unsigned)_mm256_movemask_ps(_mm256_and_ps(over, keep)));
    /* In double precision: the sum and the sum of squares. */
    __m256d rlo = _mm256_cvtps_pd(_mm256_castps256_ps128(r));
    __m256d rhi = _mm256_cvtps_pd(_mm256_extractf128_ps(r, 1));
    sum = _mm256_add_pd(sum, _mm256_add_pd(rlo, rhi));
    squares = _mm256_fmadd_pd(rlo, rlo, _mm256_fmadd_pd(rhi, rhi, squares));
  }
  printf("dot=%a min=%a max=%a above2=%d\n", sum8(dot), min8(lo), max8(hi), above);
  printf("sum=%a squares=%a\n", sum4(sum), sum4(squares));

  /* Readings rounded to integers (to nearest even), their running totals
   * and a look-up of each one's square in a table. */
  static const int squares_table[16] = {0, 1, 4, 9, 16, 25, 36, 49,
                                        64, 81, 100, 121, 144, 169, 196, 225};
  int totals[40];
  __m256i carried = _mm256_setzero_si256(), looked_up = _mm256_setzero_si256();
  for (int i = 0; i < COUNT; i += 8) {
    __m256i m = first_lanes(COUNT - i);
    __m256i q = _mm256_and_si256(_mm256_cvtps_epi32(_mm256_maskload_ps(out + i, m)), m);
    __m256i t = _mm256_add_epi32(prefix_sum8(q), carried);
    _mm256_storeu_si256((__m256i *)(totals + i), t);
    carried = _mm256_permutevar8x32_epi32(t, _mm256_set1_epi32(7));
    __m256i index = _mm256_and_si256(_mm256_abs_epi32(q), _mm256_set1_epi32(15));
    looked_up = _mm256_add_epi32(looked_up, _mm256_i32gather_epi32(squares_table, index, 4));
  }
  __m128i folded = _mm_add_epi32(_mm256_castsi256_si128(looked_up),
                                 _mm256_extracti128_si256(looked_up, 1));
  folded = _mm_hadd_epi32(folded, folded);
  folded = _mm_hadd_epi32(folded, folded);
  printf("totals=%d,%d,%d,%d,%d squares=%d\n", totals[7], totals[15], totals[23],
         totals[31], totals[COUNT - 1], _mm_cvtsi128_si32(folded));

  /* The text: spaces, the first comma, the byte sum, upper case and the
   * first 32 bytes reversed. */
  char upper[65] = {0}, reversed[33] = {0};
  int spaces = 0, first_comma = -1;
  unsigned long long byte_sum = 0;
  const __m256i reverse_in_lane = _mm256_setr_epi8(
      15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0,
      15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
  for (int i = 0; i < 64; i += 32) {
    __m256i t = _mm256_loadu_si256((const __m256i *)(k_text + i));
    spaces += _mm_popcnt_u32((unsigned)_mm256_movemask_epi8(
        _mm256_cmpeq_epi8(t, _mm256_set1_epi8(' '))));
    unsigned commas = (unsigned)_mm256_movemask_epi8(
        _mm256_cmpeq_epi8(t, _mm256_set1_epi8(',')));
    if (first_comma < 0 && commas != 0) first_comma = i + (int)_tzcnt_u32(commas);
    __m256i sums = _mm256_sad_epu8(t, _mm256_setzero_si256());
    byte_sum += (unsigned long long)(_mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) +
                                     _mm256_extract_epi64(sums, 2) + _mm256_extract_epi64(sums, 3));
    if (i == 0) {
      __m256i r = _mm256_permute4x64_epi64(_mm256_shuffle_epi8(t, reverse_in_lane),
                                           _MM_SHUFFLE(1, 0, 3, 2));
      _mm256_storeu_si256((__m256i *)reversed, r);
    }
    __m256i lower = _mm256_and_si256(_mm256_cmpgt_epi8(t, _mm256_set1_epi8('a' - 1)),
                                     _mm256_cmpgt_epi8(_mm256_set1_epi8('z' + 1), t));
    t = _mm256_sub_epi8(t, _mm256_and_si256(lower, _mm256_set1_epi8(0x20)));
    _mm256_storeu_si256((__m256i *)(upper + i), t);
  }
  printf("spaces=%d first-comma=%d byte-sum=%llu\n", spaces, first_comma, byte_sum);
  printf("upper=\"%s\"\nreversed=\"%s\"\n", upper, reversed);

  /* The first eight results in half precision, rounded to nearest and
   * toward zero, and back. */
  __m256 first = _mm256_loadu_ps(out);
  unsigned short halves[8], chopped[8];
  __m128i h = _mm256_cvtps_ph(first, _MM_FROUND_TO_NEAREST_INT);
  _mm_storeu_si128((__m128i *)halves, h);
  _mm_storeu_si128((__m128i *)chopped, _mm256_cvtps_ph(first, _MM_FROUND_TO_ZERO));
  printf("half:");
  for (int i = 0; i < 8; i++) printf(" %04x/%04x", halves[i], chopped[i]);
  printf("\nhalf-sum=%a\n", sum8(_mm256_cvtph_ps(h)));
  return 0;
}

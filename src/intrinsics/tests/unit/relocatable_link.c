/* Linked as `app.c trovec_avx512.o -ltrovec` and run under 256-bit SVE:
 * the object's own functions must be the ones called (they lie in the
 * program, not in the library), and each must give the library's result
 * for the same arguments. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include "trovec_all.h"

/* Counts every failed check; `expect` and `SAME` add to it, and `main` turns a nonzero total into
   a failing exit status. */
static int failures;
/* Reports and counts without stopping, so one mismatch still lets every later check run. */
static void expect(int ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "trovec_avx512: %s\n", what);
    failures++;
  }
}

/* True when fn lies in this program rather than in a shared library. */
static int in_program(void *fn) {
  /* `dladdr` fills in the load base of the module holding an address. Equal bases for `in_program`
     and `fn` mean both lie in this program. A zero return from either call, meaning no module
     holds the address, gives false. */
  Dl_info self, info;
  return dladdr((void *)&in_program, &self) && dladdr(fn, &info) &&
         self.dli_fbase == info.dli_fbase;
}

/* Set once in `main` before any `SAME`; `in_library` depends on it. */
static void *library;
/* The library's own definition of `name`. */
static void *in_library(const char *name) {
  /* Looking up through the library's own handle reaches its definition even though the program's
     copy of the same name is the one direct calls bind to. */
  void *fn = dlsym(library, name);
  if (!fn) fprintf(stderr, "trovec_avx512: libtrovec has no %s\n", name);
  return fn;
}

/* Fixed nonzero seed, so every run draws the same operands. A xorshift state of zero would stay
   zero forever. */
static uint64_t state = 0x9E3779B97F4A7C15ull;
static uint64_t next(void) {
  /* Xorshift64 with shifts 13, 7 and 17. The comma operators keep the three steps in this order. */
  state ^= state << 13, state ^= state >> 7, state ^= state << 17;
  return state;
}
static __m512i rand512(void) {
  __m512i v;
  for (int i = 0; i < 8; i++) v.__u64[i] = next();
  /* Some equal, maximal and minimal lanes, and floats of modest size. */
  v.__u64[1] = v.__u64[5];
  v.__u32[3] = 0x7FFFFFFF;
  v.__u32[9] = 0x80000000;
  /* 0x3F800000 is the float 1.0. */
  v.__u32[6] = 0x3F800000;
  return v;
}

/* Calls fn of the object and of the library with the same arguments and
 * compares the results byte for byte. */
#define SAME(name, type, ...)                                                  \
  do {                                                                         \
    expect(in_program((void *)&name), #name " is not the object's");           \
    __typeof__(&name) lib_ = (__typeof__(&name))in_library(#name);             \
    if (!lib_) {                                                               \
      failures++;                                                              \
      break;                                                                   \
    }                                                                          \
    type mine_ = name(__VA_ARGS__), theirs_ = lib_(__VA_ARGS__);               \
    expect(memcmp(&mine_, &theirs_, sizeof mine_) == 0, #name " differs from libtrovec's"); \
  } while (0)

int main(void) {
  Dl_info info;
  /* `dli_fname` names the file holding `_mm256_add_epi32`. `RTLD_NOLOAD` returns a handle only if
     that file is already loaded, so the handle refers to the copy this process uses. */
  if (!dladdr((void *)&_mm256_add_epi32, &info) || !(library = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD))) {
    fprintf(stderr, "trovec_avx512: cannot find libtrovec\n");
    return 1;
  }

  unsigned char src[64], dst[64];
  /* Byte i is 3i + 1, so the 64 values are distinct and a misplaced byte shows. `dst` is zeroed so
     that a missing store shows too. */
  for (int i = 0; i < 64; i++) src[i] = (unsigned char)(i * 3 + 1);
  memset(dst, 0, sizeof dst);
  _mm512_store_si512(dst, _mm512_load_si512(src));
  expect(memcmp(src, dst, 64) == 0, "copy through trovec_avx512.o differs");

  /* `round` also feeds immediates and predicates, so each pass tries other control values as well
     as other data. */
  for (int round = 0; round < 8; round++) {
    __m512i a = rand512(), b = rand512(), s = rand512();
    __m512 fa, fb, fs;
    __m512d da, db;
    /* `memcpy` gives the float and double views the same bits as the integer operands. */
    memcpy(&fa, &a, 64), memcpy(&fb, &b, 64), memcpy(&fs, &s, 64);
    memcpy(&da, &a, 64), memcpy(&db, &b, 64);
    /* All 64 bits serve byte masks. The casts keep only the low bits, e.g. `(__mmask8)k` keeps
       bits 0 to 7. */
    uint64_t k = next();
    SAME(_mm512_add_epi32, __m512i, a, b);
    SAME(_mm512_mask_add_epi8, __m512i, s, k, a, b);
    SAME(_mm512_maskz_adds_epi8, __m512i, k, a, b);
    SAME(_mm512_mask_adds_epu16, __m512i, s, (__mmask32)k, a, b);
    SAME(_mm512_maskz_avg_epu16, __m512i, (__mmask32)k, a, b);
    SAME(_mm512_mask_abs_epi64, __m512i, s, (__mmask8)k, a);
    SAME(_mm512_maskz_andnot_epi32, __m512i, (__mmask16)k, a, b);
    SAME(_mm512_mask_subs_epi8, __m512i, s, k, a, b);
    SAME(_mm512_mask_add_round_ps, __m512, fs, (__mmask16)k, fa, fb, 9);
    SAME(_mm512_sub_round_pd, __m512d, da, db, 10);
    /* `round` runs 0 to 7, each of the eight integer comparison predicates. */
    SAME(_mm512_cmp_epi16_mask, __mmask32, a, b, round);
    SAME(_mm512_mask_cmpneq_epi8_mask, __mmask64, k, a, b);
    SAME(_mm512_cmp_epi8_mask, __mmask64, a, b, round);
    /* 4 * round + 1 runs 1, 5, …, 29, within the 32 floating-point predicates. */
    SAME(_mm512_cmp_ps_mask, __mmask16, fa, fb, round * 4 + 1);
    SAME(_mm512_cmp_round_pd_mask, __mmask8, da, db, round * 4 + 2, 8);
    SAME(_mm512_mask_cmp_ps_mask, __mmask16, (__mmask16)k, fa, fb, round * 4 + 3);
    SAME(_mm512_mask_cmpge_epu64_mask, __mmask8, (__mmask8)k, a, b);
    /* Arithmetic: fused, minimum/maximum, products, division, counts,
     * reductions and special operations. */
    __m512h ha, hb;
    /* The same 64 bytes read as half-precision lanes. */
    memcpy(&ha, &a, 64), memcpy(&hb, &b, 64);
    SAME(_mm512_mask3_fmsubadd_round_ps, __m512, fa, fb, fs, (__mmask16)k, 9);
    SAME(_mm512_fnmadd_round_pd, __m512d, da, db, da, 10);
    SAME(_mm512_fmaddsub_ph, __m512h, ha, hb, ha);
    SAME(_mm512_fcmadd_pch, __m512h, ha, hb, ha);
    SAME(_mm512_maskz_max_epu16, __m512i, (__mmask32)k, a, b);
    SAME(_mm512_mask_min_round_ps, __m512, fs, (__mmask16)k, fa, fb, 8);
    SAME(_mm512_min_ph, __m512h, ha, hb);
    SAME(_mm512_mulhrs_epi16, __m512i, a, b);
    SAME(_mm512_mul_round_pd, __m512d, da, db, 5);
    SAME(_mm512_mask_dpwssds_epi32, __m512i, s, (__mmask16)k, a, b);
    SAME(_mm512_maskz_dbsad_epu8, __m512i, (__mmask32)k, a, b, round * 37);
    SAME(_mm512_sad_epu8, __m512i, a, b);
    SAME(_mm512_dpbf16_ps, __m512, fs, a, b);
    SAME(_mm512_div_epi8, __m512i, a, b);
    SAME(_mm512_maskz_div_round_pd, __m512d, (__mmask8)k, da, db, 11);
    SAME(_mm512_mask_lzcnt_epi64, __m512i, s, (__mmask8)k, a);
    SAME(_mm512_popcnt_epi16, __m512i, a);
    SAME(_mm512_reduce_add_ps, float, fa);
    SAME(_mm512_reduce_max_pd, double, da);
    SAME(_mm512_reduce_min_epu64, unsigned long long, a);
    SAME(_mm512_reduce_mul_epi32, int, a);
    SAME(_mm512_maskz_fixupimm_round_pd, __m512d, (__mmask8)k, da, db, a, 0, 8);
    SAME(_mm512_fpclass_ps_mask, __mmask16, fa, round * 29 + 1);
    SAME(_mm512_getexp_ph, __m512h, ha);
    /* `round & 3` gives intervals 0 to 3 and `round % 3` sign controls 0 to 2. */
    SAME(_mm512_getmant_ph, __m512h, ha, round & 3, round % 3);
    SAME(_mm512_reduce_ph, __m512h, ha, round * 31);
    SAME(_mm512_roundscale_pd, __m512d, da, round * 33);
    SAME(_mm512_scalef_round_ps, __m512, fa, fb, 10);
    SAME(_mm512_rcp14_pd, __m512d, da);

    /* Counts run 0 to 35. Round 7 shifts past the 32-bit lane, which gives zero. */
    SAME(_mm512_slli_epi32, __m512i, a, (unsigned)round * 5);
    SAME(_mm512_mask_srav_epi16, __m512i, s, (__mmask32)k, a, b);
    SAME(_mm512_shrdv_epi64, __m512i, a, b, s);
    SAME(_mm512_or_si512, __m512i, a, b);
    /* The low byte of `k` serves as the truth table. */
    SAME(_mm512_ternarylogic_epi64, __m512i, a, b, s, (int)(k & 0xFF));
    SAME(_mm512_test_epi8_mask, __mmask64, a, b);
    SAME(_mm512_mask_testn_epi32_mask, __mmask16, (__mmask16)k, a, b);
    /* Only the low 256 bits of `a` are widened. */
    SAME(_mm512_cvtepu8_epi16, __m512i, _mm512_castsi512_si256(a));
    SAME(_mm512_cvtps_epu32, __m512i, fa);
    SAME(_mm512_mask_cvt_roundps_epi32, __m512i, s, (__mmask16)k, fa, 9);
    SAME(_mm512_cvtpd_ph, __m128h, da);
    SAME(_mm512_ceil_ps, __m512, fa);

    /* Memory and lane movement; the zero-masked expand-load completes
     * libtrovec's merge-masked one. */
    __m128i q;
    /* The low 16 bytes of `b` serve as the 128-bit block to broadcast. */
    memcpy(&q, &b, 16);
    /* At most 16 set bits means at most 16 ints, i.e. 64 bytes, are read from `src`. */
    SAME(_mm512_maskz_expandloadu_epi32, __m512i, (__mmask16)k, src);
    SAME(_mm512_mask_loadu_epi8, __m512i, s, k, src);
    SAME(_mm512_mask_alignr_epi8, __m512i, s, k, a, b, round * 5);
    SAME(_mm512_maskz_alignr_epi32, __m512i, (__mmask16)k, a, b, round * 3);
    SAME(_mm512_mask_blend_epi16, __m512i, (__mmask32)k, a, b);
    SAME(_mm512_mask_broadcast_i32x4, __m512i, s, (__mmask16)k, q);
    SAME(_mm512_mask_conflict_epi32, __m512i, s, (__mmask16)k, a);
    SAME(_mm512_maskz_compress_epi8, __m512i, k, a);
    SAME(_mm512_mask_expand_epi16, __m512i, s, (__mmask32)k, a);
    SAME(_mm512_permutexvar_epi32, __m512i, a, b);
    SAME(_mm512_mask_permutex2var_epi8, __m512i, a, k, b, s);
    SAME(_mm512_unpackhi_epi8, __m512i, a, b);
    SAME(_mm512_mask_shuffle_f32x4, __m512, fs, (__mmask16)k, fa, fb, round * 37);
    SAME(_mm512_packs_epi32, __m512i, a, b);
  }
  /* Exit status 0 only when no check failed. */
  return failures != 0;
}

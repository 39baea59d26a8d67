/* 128-bit loads, stores, broadcasts, zero values and casts against x86
 * silicon (SSE to SSE4.1, AVX-512VL for the epi32/epi64 names). Stores
 * write into a buffer of random bytes and the whole buffer is compared, so
 * a byte written that should not be shows up. Unaligned addresses for the
 * aligned names are the library's own rule (x86 faults): unit tests. */
#include <immintrin.h>

#include "tv_harness.h"

const char tv_family_name[] = "load128";

/* Each use restores dst from fill, so all 48 bytes start from the same random pattern. It copies
   a's 16 bytes into a vector of the store's own type and stores at dst + 16, which is 16-byte
   aligned because dst is. It then records all of dst, so a byte written outside the store's width
   shows up as a change from fill. For example, _mm_store_ss may change only dst[16..19], and
   _mm_storel_pi only dst[16..23]. It relies on dst, fill, a and t being in scope. */
#define STORE(f, ptr, type)                                  \
  {                                                          \
    memcpy(dst, fill, sizeof dst);                           \
    type v;                                                  \
    memcpy(&v, &a, 16);                                      \
    f((ptr)(dst + 16), v);                                   \
    TV_OUT(t, #f, dst);                                      \
  }
/* Evaluates expr once and copies its 16 bytes into an __m128i, so ps, pd and si results are all
   recorded as raw bytes under the given name. */
#define VALUE(expr, what)                                    \
  {                                                          \
    __m128i r;                                               \
    __typeof__(expr) rv = (expr);                            \
    memcpy(&r, &rv, 16);                                     \
    TV_OUT(t, what, r);                                      \
  }

/* mem is 16-byte aligned, so mem + 16 suits the aligned names, and the 16 bytes after it stay
   inside the buffer. */
static void loads(tv_ctx *t) {
  _Alignas(16) unsigned char mem[48];
  for (int i = 0; i < TV_ROUNDS; i++) {
    TV_FILL(t, mem, TV_BYTES);
    __m128i a;
    __m128 af;
    __m128d ad;
    /* af and ad carry the same bits as a; they supply the half that _mm_loadl_pi, _mm_loadh_pi,
       _mm_loadl_pd and _mm_loadh_pd keep from their register operand. */
    TV_FILL(t, a, TV_BYTES);
    memcpy(&af, &a, 16);
    memcpy(&ad, &a, 16);
    unsigned char *src = mem + 16;
    /* Aligned names at an aligned address. */
    VALUE(_mm_load_si128((__m128i const *)src), "_mm_load_si128")
    VALUE(_mm_load_ps((float const *)src), "_mm_load_ps")
    VALUE(_mm_load_pd((double const *)src), "_mm_load_pd")
    VALUE(_mm_load_epi32(src), "_mm_load_epi32")
    VALUE(_mm_load_epi64(src), "_mm_load_epi64")
    VALUE(_mm_loadr_ps((float const *)src), "_mm_loadr_ps")
    VALUE(_mm_loadr_pd((double const *)src), "_mm_loadr_pd")
    /* Unaligned ones one byte off. */
    src = mem + 17 + (i % 7);
    /* src sits at mem + 17 through mem + 23 (for example, i = 9 gives 9 % 7 = 2, so mem + 19). A
       16-byte read then ends at mem[38] at most, inside the 48 bytes. The narrow loads (ss, sd,
       si16, si32, si64, loadl_epi64) read only their first 2 to 8 bytes. */
    VALUE(_mm_loadu_si128((__m128i const *)src), "_mm_loadu_si128")
    VALUE(_mm_lddqu_si128((__m128i const *)src), "_mm_lddqu_si128")
    VALUE(_mm_loadu_ps((float const *)src), "_mm_loadu_ps")
    VALUE(_mm_loadu_pd((double const *)src), "_mm_loadu_pd")
    VALUE(_mm_load_ss((float const *)src), "_mm_load_ss")
    VALUE(_mm_load_sd((double const *)src), "_mm_load_sd")
    VALUE(_mm_load1_ps((float const *)src), "_mm_load1_ps")
    VALUE(_mm_load_ps1((float const *)src), "_mm_load_ps1")
    VALUE(_mm_load1_pd((double const *)src), "_mm_load1_pd")
    VALUE(_mm_load_pd1((double const *)src), "_mm_load_pd1")
    VALUE(_mm_loaddup_pd((double const *)src), "_mm_loaddup_pd")
    VALUE(_mm_loadl_pi(af, (__m64 const *)src), "_mm_loadl_pi")
    VALUE(_mm_loadh_pi(af, (__m64 const *)src), "_mm_loadh_pi")
    VALUE(_mm_loadl_pd(ad, (double const *)src), "_mm_loadl_pd")
    VALUE(_mm_loadh_pd(ad, (double const *)src), "_mm_loadh_pd")
    VALUE(_mm_loadl_epi64((__m128i const *)src), "_mm_loadl_epi64")
    VALUE(_mm_loadu_si16(src), "_mm_loadu_si16")
    VALUE(_mm_loadu_si32(src), "_mm_loadu_si32")
    VALUE(_mm_loadu_si64(src), "_mm_loadu_si64")
  }
}

/* fill is redrawn each round, so the untouched bytes differ from round to round; mask is used only
   by the masked byte store at the end. */
static void stores(tv_ctx *t) {
  _Alignas(16) unsigned char dst[48], fill[48];
  for (int i = 0; i < TV_ROUNDS; i++) {
    __m128i a, mask;
    TV_FILL(t, fill, TV_BYTES);
    TV_FILL(t, a, TV_BYTES);
    TV_FILL(t, mask, TV_BYTES);
    STORE(_mm_store_si128, __m128i *, __m128i)
    STORE(_mm_storeu_si128, __m128i *, __m128i)
    STORE(_mm_store_ps, float *, __m128)
    STORE(_mm_storeu_ps, float *, __m128)
    STORE(_mm_store_pd, double *, __m128d)
    STORE(_mm_storeu_pd, double *, __m128d)
    STORE(_mm_store_epi32, void *, __m128i)
    STORE(_mm_store_epi64, void *, __m128i)
    STORE(_mm_stream_si128, __m128i *, __m128i)
    STORE(_mm_stream_ps, float *, __m128)
    STORE(_mm_stream_pd, double *, __m128d)
    STORE(_mm_storer_ps, float *, __m128)
    STORE(_mm_storer_pd, double *, __m128d)
    STORE(_mm_store_ps1, float *, __m128)
    STORE(_mm_store1_ps, float *, __m128)
    STORE(_mm_store_pd1, double *, __m128d)
    STORE(_mm_store1_pd, double *, __m128d)
    STORE(_mm_store_ss, float *, __m128)
    STORE(_mm_store_sd, double *, __m128d)
    STORE(_mm_storel_pd, double *, __m128d)
    STORE(_mm_storeh_pd, double *, __m128d)
    STORE(_mm_storel_pi, __m64 *, __m128)
    STORE(_mm_storeh_pi, __m64 *, __m128)
    STORE(_mm_storel_epi64, __m128i *, __m128i)
    memcpy(dst, fill, sizeof dst);
    /* This store writes only the bytes of a whose mask byte has its top bit set. The address is
       dst + 16 through dst + 20 (for example, i = 7 gives dst + 18), so its 16 bytes end by
       dst[35]. It needs no alignment. */
    _mm_maskmoveu_si128(a, mask, (char *)dst + 16 + (i % 5));
    TV_OUT(t, "_mm_maskmoveu_si128", dst);
  }
}

/* One random 64-bit v feeds every integer broadcast: each cast keeps its low 8, 16 or 32 bits, and
   m holds v's 64 bits as an __m64. */
static void values(tv_ctx *t) {
  for (int i = 0; i < TV_ROUNDS; i++) {
    long long v;
    float f;
    double d;
    __m128i a;
    TV_RANDI(t, v);
    TV_FILL(t, f, TV_LF32);
    TV_FILL(t, d, TV_LF64);
    TV_FILL(t, a, TV_BYTES);
    __m64 m;
    memcpy(&m, &v, 8);
    VALUE(_mm_set1_epi8((char)v), "_mm_set1_epi8")
    VALUE(_mm_set1_epi16((short)v), "_mm_set1_epi16")
    VALUE(_mm_set1_epi32((int)v), "_mm_set1_epi32")
    VALUE(_mm_set1_epi64x(v), "_mm_set1_epi64x")
    VALUE(_mm_set1_epi64(m), "_mm_set1_epi64")
    VALUE(_mm_set1_ps(f), "_mm_set1_ps")
    VALUE(_mm_set_ps1(f), "_mm_set_ps1")
    VALUE(_mm_set1_pd(d), "_mm_set1_pd")
    VALUE(_mm_set_pd1(d), "_mm_set_pd1")
    VALUE(_mm_set_ss(f), "_mm_set_ss")
    VALUE(_mm_set_sd(d), "_mm_set_sd")
    VALUE(_mm_castsi128_ps(a), "_mm_castsi128_ps")
    VALUE(_mm_castsi128_pd(a), "_mm_castsi128_pd")
    VALUE(_mm_castps_si128(_mm_castsi128_ps(a)), "_mm_castps_si128")
    VALUE(_mm_castps_pd(_mm_castsi128_ps(a)), "_mm_castps_pd")
    VALUE(_mm_castpd_si128(_mm_castsi128_pd(a)), "_mm_castpd_si128")
    VALUE(_mm_castpd_ps(_mm_castsi128_pd(a)), "_mm_castpd_ps")
  }
  /* The zero values take no input, so one record each outside the loop is enough. */
  VALUE(_mm_setzero_si128(), "_mm_setzero_si128")
  VALUE(_mm_setzero_ps(), "_mm_setzero_ps")
  VALUE(_mm_setzero_pd(), "_mm_setzero_pd")
}

void tv_family_run(tv_ctx *t) {
  loads(t);
  stores(t);
  values(t);
}

/* Set, cast, insert and extract families and the value-producing memory
 * forms against x86 silicon (AVX, AVX2, AVX-512F/VL/DQ). Every valid index
 * of the inserts and extracts is used; out-of-range indices are masked by
 * the library's own rule (tests/unit). Widening casts leave the upper part
 * undefined on x86, so only the low 16 bytes are compared here and the
 * zero upper parts are unit-tested. _movdir64b and _directstoreu_* use a
 * plain-copy model on the reference side, so the family runs on hosts
 * without MOVDIR64B/MOVDIRI. */
#include <immintrin.h>

#include "tv_harness.h"

/* Draws random inputs for each round and emits the byte images of set, cast, broadcast, insert,
   extract and memory-form results under each intrinsic's name. tv_family_run calls four passes in
   a fixed order: sets, casts, insert_extract and memory, and each pass takes its inputs through
   the context t. OUT_BYTES emits a whole result, while OUT_LOW16 emits only its first 16 bytes. On
   the reference side, the direct-store and 64-byte-move intrinsics are replaced by memcpy, so only
   the bytes they leave in dst are compared. */
const char tv_family_name[] = "setcast";

#if TV_REFERENCE_SIDE
/* Models the 64-byte move as a copy of exactly 64 bytes from src to dst, so memory() compares
   bytes only, not the store's ordering or atomicity. */
#define _movdir64b(dst, src) memcpy((dst), (src), 64)
/* The compound literal gives the value an address, so memcpy can write its 4 bytes at an unaligned
   destination such as dst + 25 in memory(). */
#define _directstoreu_u32(p, v) memcpy((p), &(unsigned int){(v)}, 4)
/* Same model for 8 bytes, written at dst + 31 in memory(), which is also unaligned. */
#define _directstoreu_u64(p, v) memcpy((p), &(unsigned long long){(v)}, 8)
#endif

/* The same bytes under another vector type, without the library's casts
 * of other families. */
#define AS(type, value)                                      \
  ({                                                         \
    type as_;                                                \
    memcpy(&as_, &(value), sizeof as_);                      \
    as_;                                                     \
  })

/* Copies the argument into a local first, so the expression is evaluated once, then emits only its
   first 16 bytes. For example, a 64-byte result of _mm512_castpd128_pd512 gives 16 compared bytes
   and 48 ignored ones. It needs a tv_ctx named t in the caller's scope. */
#define OUT_LOW16(what, value)                               \
  {                                                          \
    __typeof__(value) v_ = (value);                          \
    unsigned char low[16];                                   \
    memcpy(low, &v_, 16);                                    \
    TV_OUT(t, what, low);                                    \
  }
/* Emits every byte of the result, so the output size follows the type: 8 for __m64, 16 for
   __m128i, 32 for __m256 and 64 for __m512. Like OUT_LOW16, it relies on t being in scope. */
#define OUT_BYTES(what, value)                               \
  {                                                          \
    __typeof__(value) v_ = (value);                          \
    unsigned char all[sizeof v_];                            \
    memcpy(all, &v_, sizeof v_);                             \
    TV_OUT(t, what, all);                                    \
  }

/* Each round fills one array per element width and feeds the same elements to each set and setr
   form, so the two forms of a pair differ only in element order. */
static void sets(tv_ctx *t) {
  for (int i = 0; i < TV_ROUNDS; i++) {
    char c[32];
    short s[16];
    int w[8];
    long long q[4];
    float f[8];
    double d[4];
    TV_FILL(t, c, TV_I8);
    TV_FILL(t, s, TV_I16);
    TV_FILL(t, w, TV_I32);
    TV_FILL(t, q, TV_I64);
    TV_FILL(t, f, TV_LF32);
    TV_FILL(t, d, TV_LF64);
    __m64 m0, m1;
    /* memcpy moves the bytes of q[0] and q[1] into __m64 unchanged, for the epi64 set forms that
       take __m64 arguments. */
    memcpy(&m0, &q[0], 8);
    memcpy(&m1, &q[1], 8);
    OUT_BYTES("_mm_set_pi8", _mm_set_pi8(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]))
    OUT_BYTES("_mm_setr_pi8", _mm_setr_pi8(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]))
    OUT_BYTES("_mm_set_pi16", _mm_set_pi16(s[0], s[1], s[2], s[3]))
    OUT_BYTES("_mm_setr_pi16", _mm_setr_pi16(s[0], s[1], s[2], s[3]))
    OUT_BYTES("_mm_set_pi32", _mm_set_pi32(w[0], w[1]))
    OUT_BYTES("_mm_setr_pi32", _mm_setr_pi32(w[0], w[1]))
    OUT_BYTES("_mm_set1_pi8", _mm_set1_pi8(c[3]))
    OUT_BYTES("_mm_set1_pi16", _mm_set1_pi16(s[3]))
    OUT_BYTES("_mm_set1_pi32", _mm_set1_pi32(w[3]))
    OUT_BYTES("_mm_setzero_si64", _mm_setzero_si64())
    OUT_BYTES("_mm_set_epi8", _mm_set_epi8(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], c[12], c[13], c[14], c[15]))
    OUT_BYTES("_mm_setr_epi8", _mm_setr_epi8(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], c[12], c[13], c[14], c[15]))
    OUT_BYTES("_mm_set_epi16", _mm_set_epi16(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]))
    OUT_BYTES("_mm_setr_epi16", _mm_setr_epi16(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]))
    OUT_BYTES("_mm_set_epi32", _mm_set_epi32(w[0], w[1], w[2], w[3]))
    OUT_BYTES("_mm_setr_epi32", _mm_setr_epi32(w[0], w[1], w[2], w[3]))
    OUT_BYTES("_mm_set_epi64", _mm_set_epi64(m0, m1))
    OUT_BYTES("_mm_setr_epi64", _mm_setr_epi64(m0, m1))
    OUT_BYTES("_mm_set_epi64x", _mm_set_epi64x(q[0], q[1]))
    OUT_BYTES("_mm_set_ps", _mm_set_ps(f[0], f[1], f[2], f[3]))
    OUT_BYTES("_mm_setr_ps", _mm_setr_ps(f[0], f[1], f[2], f[3]))
    OUT_BYTES("_mm_set_pd", _mm_set_pd(d[0], d[1]))
    OUT_BYTES("_mm_setr_pd", _mm_setr_pd(d[0], d[1]))
    OUT_BYTES("_mm256_set_epi8", _mm256_set_epi8(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], c[12], c[13], c[14], c[15], c[16], c[17], c[18], c[19], c[20], c[21], c[22], c[23], c[24], c[25], c[26], c[27], c[28], c[29], c[30], c[31]))
    OUT_BYTES("_mm256_setr_epi8", _mm256_setr_epi8(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], c[12], c[13], c[14], c[15], c[16], c[17], c[18], c[19], c[20], c[21], c[22], c[23], c[24], c[25], c[26], c[27], c[28], c[29], c[30], c[31]))
    OUT_BYTES("_mm256_set_epi16", _mm256_set_epi16(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], s[12], s[13], s[14], s[15]))
    OUT_BYTES("_mm256_setr_epi16", _mm256_setr_epi16(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], s[12], s[13], s[14], s[15]))
    OUT_BYTES("_mm256_set_epi32", _mm256_set_epi32(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]))
    OUT_BYTES("_mm256_setr_epi32", _mm256_setr_epi32(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]))
    OUT_BYTES("_mm256_set_epi64x", _mm256_set_epi64x(q[0], q[1], q[2], q[3]))
    OUT_BYTES("_mm256_setr_epi64x", _mm256_setr_epi64x(q[0], q[1], q[2], q[3]))
    OUT_BYTES("_mm256_set_ps", _mm256_set_ps(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]))
    OUT_BYTES("_mm256_setr_ps", _mm256_setr_ps(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]))
    OUT_BYTES("_mm256_set_pd", _mm256_set_pd(d[0], d[1], d[2], d[3]))
    OUT_BYTES("_mm256_setr_pd", _mm256_setr_pd(d[0], d[1], d[2], d[3]))
    __m128i lo = _mm_set_epi64x(q[0], q[1]), hi = _mm_set_epi64x(q[2], q[3]);
    /* The integer halves are reinterpreted, not converted. The ps and pd pairs below therefore see
       the same bits as the si128 pair and should yield identical bytes. */
    __m128 lof = _mm_castsi128_ps(lo), hif = _mm_castsi128_ps(hi);
    __m128d lod = _mm_castsi128_pd(lo), hid = _mm_castsi128_pd(hi);
    /* set takes (hi, lo) and setr takes (lo, hi), so each pair should give the same 32 bytes: lo
       in bytes 0-15 and hi in bytes 16-31. */
    OUT_BYTES("_mm256_set_m128i", _mm256_set_m128i(hi, lo))
    OUT_BYTES("_mm256_setr_m128i", _mm256_setr_m128i(lo, hi))
    OUT_BYTES("_mm256_set_m128", _mm256_set_m128(hif, lof))
    OUT_BYTES("_mm256_setr_m128", _mm256_setr_m128(lof, hif))
    OUT_BYTES("_mm256_set_m128d", _mm256_set_m128d(hid, lod))
    OUT_BYTES("_mm256_setr_m128d", _mm256_setr_m128d(lod, hid))
  }
}

/* z and x are raw random bytes. Narrowing casts keep the low part and are compared whole, while
   widening casts from x are compared only in their low 16 bytes. */
static void casts(tv_ctx *t) {
  for (int i = 0; i < TV_ROUNDS; i++) {
    __m512i z;
    __m128i x;
    TV_FILL(t, z, TV_BYTES);
    TV_FILL(t, x, TV_BYTES);
    /* AS gives the float and double views of the same 64 bytes, so every cast below starts from
       identical bits whatever the element type. */
    __m512 zf = AS(__m512, z);
    __m512d zd = AS(__m512d, z);
    /* y, yf and yd are the low 32 bytes of z. They are emitted directly as the 512-to-256 cast
       results and also feed the 256-to-128 casts. */
    __m256i y = _mm512_castsi512_si256(z);
    __m256 yf = _mm512_castps512_ps256(zf);
    __m256d yd = _mm512_castpd512_pd256(zd);
    OUT_LOW16("_mm256_castsi128_si256", _mm256_castsi128_si256(x))
    OUT_LOW16("_mm256_castps128_ps256", _mm256_castps128_ps256(_mm_castsi128_ps(x)))
    OUT_LOW16("_mm256_castpd128_pd256", _mm256_castpd128_pd256(_mm_castsi128_pd(x)))
    OUT_LOW16("_mm512_castpd128_pd512", _mm512_castpd128_pd512(_mm_castsi128_pd(x)))
    OUT_LOW16("_mm512_castps128_ps512", _mm512_castps128_ps512(_mm_castsi128_ps(x)))
    OUT_BYTES("_mm256_castsi256_si128", _mm256_castsi256_si128(y))
    OUT_BYTES("_mm256_castps256_ps128", _mm256_castps256_ps128(yf))
    OUT_BYTES("_mm256_castpd256_pd128", _mm256_castpd256_pd128(yd))
    OUT_BYTES("_mm512_castsi512_si128", _mm512_castsi512_si128(z))
    OUT_BYTES("_mm512_castps512_ps128", _mm512_castps512_ps128(zf))
    OUT_BYTES("_mm512_castpd512_pd128", _mm512_castpd512_pd128(zd))
    OUT_BYTES("_mm512_castsi512_si256", y)
    OUT_BYTES("_mm512_castps512_ps256", yf)
    OUT_BYTES("_mm512_castpd512_pd256", yd)
    long long lane0[2] = {_mm256_cvtsi256_si32(y), _mm512_cvtsi512_si32(z)};
    /* Each two-element array reads lane 0 of the same low bytes of z through the 256-bit and the
       512-bit form; the int pair above is widened into long long. */
    float f0[2] = {_mm256_cvtss_f32(yf), _mm512_cvtss_f32(zf)};
    double d0[2] = {_mm256_cvtsd_f64(yd), _mm512_cvtsd_f64(zd)};
    /* One output per pair, under a combined name covering both forms. */
    TV_OUT(t, "_mm256_cvtsi256_si32/_mm512_cvtsi512_si32", lane0);
    TV_OUT(t, "_mm256_cvtss_f32/_mm512_cvtss_f32", f0);
    TV_OUT(t, "_mm256_cvtsd_f64/_mm512_cvtsd_f64", d0);
    /* Both broadcasts copy the 16 bytes of x into each half of a 32-byte result. */
    OUT_BYTES("_mm256_broadcast_i32x4", _mm256_broadcast_i32x4(x))
    OUT_BYTES("_mm256_broadcast_i64x2", _mm256_broadcast_i64x2(x))
  }
}

/* Expands every 256-bit insert and extract, plus the 512-bit extracts of a 256-bit half, for index
   n. Here n selects a 128-bit half of y or a 256-bit half of z, so only 0 and 1 are valid. It uses
   y, yf, yd, x, xf, xd, z, zf, zd and t from insert_extract's scope. */
#define INSERT256(n)                                                           \
  OUT_BYTES("_mm256_insertf128_si256", _mm256_insertf128_si256(y, x, (n)))     \
  OUT_BYTES("_mm256_inserti128_si256", _mm256_inserti128_si256(y, x, (n)))     \
  OUT_BYTES("_mm256_insertf128_ps", _mm256_insertf128_ps(yf, xf, (n)))         \
  OUT_BYTES("_mm256_insertf128_pd", _mm256_insertf128_pd(yd, xd, (n)))         \
  OUT_BYTES("_mm256_insertf32x4", _mm256_insertf32x4(yf, xf, (n)))             \
  OUT_BYTES("_mm256_inserti32x4", _mm256_inserti32x4(y, x, (n)))               \
  OUT_BYTES("_mm256_insertf64x2", _mm256_insertf64x2(yd, xd, (n)))             \
  OUT_BYTES("_mm256_inserti64x2", _mm256_inserti64x2(y, x, (n)))               \
  OUT_BYTES("_mm256_extractf128_si256", _mm256_extractf128_si256(y, (n)))      \
  OUT_BYTES("_mm256_extracti128_si256", _mm256_extracti128_si256(y, (n)))      \
  OUT_BYTES("_mm256_extractf128_ps", _mm256_extractf128_ps(yf, (n)))           \
  OUT_BYTES("_mm256_extractf128_pd", _mm256_extractf128_pd(yd, (n)))           \
  OUT_BYTES("_mm256_extractf32x4_ps", _mm256_extractf32x4_ps(yf, (n)))         \
  OUT_BYTES("_mm256_extracti32x4_epi32", _mm256_extracti32x4_epi32(y, (n)))    \
  OUT_BYTES("_mm256_extractf64x2_pd", _mm256_extractf64x2_pd(yd, (n)))         \
  OUT_BYTES("_mm256_extracti64x2_epi64", _mm256_extracti64x2_epi64(y, (n)))    \
  OUT_BYTES("_mm512_extractf32x8_ps", _mm512_extractf32x8_ps(zf, (n)))         \
  OUT_BYTES("_mm512_extracti32x8_epi32", _mm512_extracti32x8_epi32(z, (n)))    \
  OUT_BYTES("_mm512_extractf64x4_pd", _mm512_extractf64x4_pd(zd, (n)))         \
  OUT_BYTES("_mm512_extracti64x4_epi64", _mm512_extracti64x4_epi64(z, (n)))
/* Index n (0 to 3) selects a 128-bit quarter of z, and also a 64-bit lane of y for the epi64
   insert and extract, which also has four lanes. q is inserted whole, and the extracted lane is
   emitted as a long long. */
#define INSERT512(n)                                                           \
  OUT_BYTES("_mm512_insertf32x4", _mm512_insertf32x4(zf, xf, (n)))             \
  OUT_BYTES("_mm512_inserti32x4", _mm512_inserti32x4(z, x, (n)))               \
  OUT_BYTES("_mm512_insertf64x2", _mm512_insertf64x2(zd, xd, (n)))             \
  OUT_BYTES("_mm512_inserti64x2", _mm512_inserti64x2(z, x, (n)))               \
  OUT_BYTES("_mm512_extractf32x4_ps", _mm512_extractf32x4_ps(zf, (n)))         \
  OUT_BYTES("_mm512_extracti32x4_epi32", _mm512_extracti32x4_epi32(z, (n)))    \
  OUT_BYTES("_mm512_extractf64x2_pd", _mm512_extractf64x2_pd(zd, (n)))         \
  OUT_BYTES("_mm512_extracti64x2_epi64", _mm512_extracti64x2_epi64(z, (n)))    \
  OUT_BYTES("_mm256_insert_epi64", _mm256_insert_epi64(y, q, (n)))             \
  { long long e = _mm256_extract_epi64(y, (n)); TV_OUT(t, "_mm256_extract_epi64", e); }
/* Index n selects one of the eight 32-bit lanes of y. q is truncated to int first, so only its low
   32 bits reach the lane. */
#define LANE32(n)                                                              \
  OUT_BYTES("_mm256_insert_epi32", _mm256_insert_epi32(y, (int)q, (n)))        \
  { int e = _mm256_extract_epi32(y, (n)); TV_OUT(t, "_mm256_extract_epi32", e); }
/* Index n runs over the sixteen 16-bit lanes of y; the result is emitted as an int. */
#define LANE16(n) { int e = _mm256_extract_epi16(y, (n)); TV_OUT(t, "_mm256_extract_epi16", e); }
/* Index n runs over the thirty-two bytes of y. */
#define LANE8(n) { int e = _mm256_extract_epi8(y, (n)); TV_OUT(t, "_mm256_extract_epi8", e); }

/* Eight fixed rounds, each expanding every index of every form through the TV_REP macros. z is
   filled as int8 elements and x as raw bytes. */
static void insert_extract(tv_ctx *t) {
  for (int i = 0; i < 8; i++) {
    __m512i z;
    __m128i x;
    long long q;
    TV_FILL(t, z, TV_I8);
    TV_FILL(t, x, TV_BYTES);
    TV_RANDI(t, q);
    __m512 zf = AS(__m512, z);
    __m512d zd = AS(__m512d, z);
    /* y, yf and yd are the low halves of z, and xf and xd reinterpret x. The inserts and extracts
       in each type therefore act on the same bytes. */
    __m256i y = _mm512_castsi512_si256(z);
    __m256 yf = _mm512_castps512_ps256(zf);
    __m256d yd = _mm512_castpd512_pd256(zd);
    __m128 xf = _mm_castsi128_ps(x);
    __m128d xd = _mm_castsi128_pd(x);
    TV_REP2(INSERT256, 0)
    TV_REP4(INSERT512, 0)
    TV_REP8(LANE32, 0)
    TV_REP16(LANE16, 0)
    TV_REP32(LANE8, 0)
  }
}

/* Stream loads read src whole. The stores write disjoint byte ranges of dst at mostly unaligned
   offsets, and all 160 bytes are then emitted. Bytes that no store touches keep their random fill
   and are compared as well. */
static void memory(tv_ctx *t) {
  /* The 64-byte alignment of src meets the alignment that the stream loads of 16, 32 and 64 bytes
     require. */
  _Alignas(64) unsigned char src[128], dst[160];
  for (int i = 0; i < TV_ROUNDS; i++) {
    __m128i a;
    long long q;
    TV_FILL(t, src, TV_BYTES);
    TV_FILL(t, dst, TV_BYTES);
    TV_FILL(t, a, TV_BYTES);
    TV_RANDI(t, q);
    __m64 m;
    memcpy(&m, &q, 8);
    OUT_BYTES("_mm_stream_load_si128", _mm_stream_load_si128((__m128i *)src))
    OUT_BYTES("_mm256_stream_load_si256", _mm256_stream_load_si256((__m256i const *)src))
    OUT_BYTES("_mm512_stream_load_si512", _mm512_stream_load_si512(src))
    _mm_stream_si32((int *)(dst + 0), (int)q);
    _mm_stream_si64((long long *)(dst + 8), q + 1);
    _mm_stream_pi((__m64 *)(dst + 16), m);
    /* Shifting and multiplying q give the two direct stores values other than q itself, written at
       the unaligned offsets 25 and 31. */
    _directstoreu_u32(dst + 25, (unsigned)(q >> 7));
    _directstoreu_u64(dst + 31, (unsigned long long)q * 3);
    /* These write the low 2, 4 and 8 bytes of a at 41, 45 and 51. */
    _mm_storeu_si16(dst + 41, a);
    _mm_storeu_si32(dst + 45, a);
    _mm_storeu_si64(dst + 51, a);
    /* Only bit 0 of the mask decides whether the low float of a reaches bytes 60-63; otherwise
       they keep their fill. The sd store tests bit 1 of q through q >> 1, so the two stores vary
       independently. */
    _mm_mask_store_ss((float *)(dst + 60), (__mmask8)q, _mm_castsi128_ps(a));
    _mm_mask_store_sd((double *)(dst + 64), (__mmask8)(q >> 1), _mm_castsi128_pd(a));
    /* src + 3 makes the 64-byte source unaligned. The copy fills bytes 96-159, the last 64 bytes
       of dst. */
    _movdir64b(dst + 96, src + 3);
    /* One 160-byte output per round covers every store above. */
    TV_OUT(t, "stores", dst);
  }
}

/* The passes run in this fixed order, and each takes its inputs through t. */
void tv_family_run(tv_ctx *t) {
  sets(t);
  casts(t);
  insert_extract(t);
  memory(t);
}

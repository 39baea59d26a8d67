/* 512-bit masked and duplicating moves, broadcasts, zero values and
 * zero-extending casts against x86 silicon (AVX-512F/BW), the masked moves
 * over the edge masks of cases512.h, on random bit patterns (signalling
 * NaNs move unchanged); the element lists from random lanes (the
 * argument order decides the lane), the masked set1 forms over the edge
 * masks, and the OR-tests of two 16-bit masks over a truth table of
 * masks (none, all, either half, single bits) and random ones.
 *
 * The host cannot run half-precision instructions, so the x86 side of the
 * half-precision set, zero and zero-extension forms is a model of their
 * x86 definitions (plain byte moves). _mm512_undefined_ph has no defined
 * value and is not compared. */
#include "cases512.h"
#include "move512_cases.h"
#include "tv_half_ref.h"

const char tv_family_name[] = "move512";

/* Names that sets() and zeros() call through TV_NEON(...). */
TV_NEON_DECL(_mm512_set1_epi16)
TV_NEON_DECL(_mm512_setzero_ps)
TV_NEON_DECL(_mm512_setzero_pd)
TV_NEON_DECL(_mm512_zextsi128_si512)
TV_NEON_DECL(_mm512_zextsi256_si512)
TV_NEON_DECL(_mm512_zextps128_ps512)
TV_NEON_DECL(_mm512_zextps256_ps512)
TV_NEON_DECL(_mm512_zextpd128_pd512)
TV_NEON_DECL(_mm512_zextpd256_pd512)

typedef _Float16 f16;

#if TV_REFERENCE_SIDE
/* A byte copy of 32 halves, with no conversion, so NaN payloads and signalling bits reach the
   vector unchanged. */
static __m512h ref_from16(const f16 *x) {
  __m512h r;
  memcpy(&r, x, 64);
  return r;
}
/* These defines replace the x86 names only on the reference side. The test bodies below keep a
   single spelling, and on that side they reach the byte-move models. */
#define _mm512_set1_ph(a) ref_set1_ph(a)
/* The same half goes into all 32 lanes. */
static __m512h ref_set1_ph(f16 a) {
  f16 x[32];
  for (int i = 0; i < 32; i++) x[i] = a;
  return ref_from16(x);
}
#define _mm512_set1_pch(a) ref_set1_pch(a)
/* The real part goes into even lanes and the imaginary part into odd lanes, giving 16 copies of
   the pair. */
static __m512h ref_set1_pch(_Complex _Float16 a) {
  f16 x[32];
  for (int i = 0; i < 32; i += 2) x[i] = __real__ a, x[i + 1] = __imag__ a;
  return ref_from16(x);
}
/* Pastes p0 to p31 in ascending order, so setr and set share one initializer text and differ only
   in how their parameters are named. */
#define E32(p) p##0, p##1, p##2, p##3, p##4, p##5, p##6, p##7, p##8, p##9, p##10, p##11, p##12, \
  p##13, p##14, p##15, p##16, p##17, p##18, p##19, p##20, p##21, p##22, p##23, p##24, p##25,   \
  p##26, p##27, p##28, p##29, p##30, p##31
/* The first argument lands in lane 0. */
static __m512h ref_setr_ph(f16 e0, f16 e1, f16 e2, f16 e3, f16 e4, f16 e5, f16 e6, f16 e7,
                           f16 e8, f16 e9, f16 e10, f16 e11, f16 e12, f16 e13, f16 e14, f16 e15,
                           f16 e16, f16 e17, f16 e18, f16 e19, f16 e20, f16 e21, f16 e22, f16 e23,
                           f16 e24, f16 e25, f16 e26, f16 e27, f16 e28, f16 e29, f16 e30, f16 e31) {
  f16 x[32] = {E32(e)};
  return ref_from16(x);
}
#define _mm512_setr_ph ref_setr_ph
/* The parameters are named from e31 down, so with the same E32 body the first argument lands in
   lane 31. For example, ref_set_ph(H32(h)) puts h[0] in lane 31 and h[31] in lane 0. */
static __m512h ref_set_ph(f16 e31, f16 e30, f16 e29, f16 e28, f16 e27, f16 e26, f16 e25, f16 e24,
                          f16 e23, f16 e22, f16 e21, f16 e20, f16 e19, f16 e18, f16 e17, f16 e16,
                          f16 e15, f16 e14, f16 e13, f16 e12, f16 e11, f16 e10, f16 e9, f16 e8,
                          f16 e7, f16 e6, f16 e5, f16 e4, f16 e3, f16 e2, f16 e1, f16 e0) {
  f16 x[32] = {E32(e)};
  return ref_from16(x);
}
#define _mm512_set_ph ref_set_ph
/* Passes a null pointer with 0 bytes. ref_zext_ph copies only when n is non-zero, so the null
   pointer never reaches memcpy. */
#define _mm512_setzero_ph() ref_zext_ph(NULL, 0)
/* Copies 16 bytes for a __m128h and 32 for a __m256h. The argument must be an lvalue, because its
   address is taken. */
#define _mm512_zextph128_ph512(a) ref_zext_ph(&(a), 16)
#define _mm512_zextph256_ph512(a) ref_zext_ph(&(a), 32)
/* Copies the first n bytes from p; the rest of the 64 stay zero. */
static __m512h ref_zext_ph(const void *p, size_t n) {
  unsigned char x[64] = {0};
  if (n) memcpy(x, p, n);
  __m512h r;
  memcpy(&r, x, 64);
  return r;
}
#endif

/* h[0], ..., h[31] */
#define H32(h) h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7], h[8], h[9], h[10], h[11], h[12], \
  h[13], h[14], h[15], h[16], h[17], h[18], h[19], h[20], h[21], h[22], h[23], h[24], h[25],   \
  h[26], h[27], h[28], h[29], h[30], h[31]

/* The merge and zero forms of one masked move, with the same lane type, mask type and lane count. */
#define MOV(x, T, kt, n, L)                                                    \
  MASK512_1(_mm512_mask_mov_##x, T, kt, n, L, TV_EXACT)                        \
  MASKZ512_1(_mm512_maskz_mov_##x, T, kt, n, L, TV_EXACT)

/* The duplicating moves have no mask and run on random lanes. */
static void moves(tv_ctx *t) {
  MOV(epi8, __m512i, __mmask64, 64, TV_I8)
  MOV(epi16, __m512i, __mmask32, 32, TV_I16)
  MOV(epi32, __m512i, __mmask16, 16, TV_I32)
  MOV(epi64, __m512i, __mmask8, 8, TV_I64)
  MOV(ps, __m512, __mmask16, 16, TV_LF32)
  MOV(pd, __m512d, __mmask8, 8, TV_LF64)
  CASE512_1(_mm512_movedup_pd, __m512d, TV_LF64, TV_EXACT)
  CASE512_1(_mm512_moveldup_ps, __m512, TV_LF32, TV_EXACT)
  CASE512_1(_mm512_movehdup_ps, __m512, TV_LF32, TV_EXACT)
}

/* A single random x feeds every integer set1. Each cast keeps the low 8, 16, 32 or all 64 bits. */
static void sets(tv_ctx *t) {
  for (int i = 0; i < 16; i++) {
    uint64_t x = tv_rand(t);
    double d;
    float f;
    f16 h[32];
    TV_FILL(t, d, TV_LF64);
    TV_FILL(t, f, TV_LF32);
    /* Filled as 16-bit float lanes, so the half sets see the same special values as the float and
       double ones. */
    TV_FILL(t, h, TV_LF16);
    __m512i iv[4] = {_mm512_set1_epi8((char)x), TV_NEON(_mm512_set1_epi16)((short)x), _mm512_set1_epi32((int)x),
                     _mm512_set1_epi64((long long)x)};
    TV_OUT(t, "_mm512_set1_epi8..epi64", iv);
    __m512 fv = _mm512_set1_ps(f);
    TV_OUT(t, "_mm512_set1_ps", fv);
    __m512d dv = _mm512_set1_pd(d);
    TV_OUT(t, "_mm512_set1_pd", dv);
    /* Uses h[1] and h[2], so the pair that set1_pch repeats differs from set1_ph's h[0]. */
    _Complex _Float16 z;
    __real__ z = h[1];
    __imag__ z = h[2];
    /* setr_ph and set_ph receive the same list, so their results are lane-reversed copies of each
       other. */
    __m512h hv[4] = {_mm512_set1_ph(h[0]), _mm512_set1_pch(z), _mm512_setr_ph(H32(h)),
                     _mm512_set_ph(H32(h))};
    TV_OUT(t, "_mm512_set1_ph, set1_pch, setr_ph, set_ph", hv);
  }
}

/* Zero values and zero extension: the result's upper bytes are zero
 * whatever the caller's buffer held. */
static void zeros(tv_ctx *t) {
  for (int i = 0; i < 4; i++) {
    /* _mm512_setzero and _mm512_setzero_ps are written as one output, so both must give the same
       all-zero bits. */
    __m512 z[2] = {_mm512_setzero(), TV_NEON(_mm512_setzero_ps)()};
    TV_OUT(t, "_mm512_setzero, _ps", z);
    __m512d zd = TV_NEON(_mm512_setzero_pd)();
    TV_OUT(t, "_mm512_setzero_pd", zd);
    __m512i zi = _mm512_setzero_epi32();
    TV_OUT(t, "_mm512_setzero_epi32", zi);
    __m512h zh = _mm512_setzero_ph();
    TV_OUT(t, "_mm512_setzero_ph", zh);
    /* a and b are random, so a zero-extension that kept stale upper bytes would show non-zero data
       there. */
    TV_RAND(__m128i, a, TV_I32);
    TV_RAND(__m256i, b, TV_I32);
    __m512i r[2] = {TV_NEON(_mm512_zextsi128_si512)(a), TV_NEON(_mm512_zextsi256_si512)(b)};
    TV_OUT(t, "_mm512_zextsi*", r);
    __m128 fa;
    __m256 fb;
    __m128d da;
    __m256d db;
    __m128h ha;
    __m256h hb;
    /* Reinterprets the same random bits as float, double and half vectors, so every zero-extension
       sees identical low bytes. */
    memcpy(&fa, &a, 16), memcpy(&da, &a, 16), memcpy(&ha, &a, 16);
    memcpy(&fb, &b, 32), memcpy(&db, &b, 32), memcpy(&hb, &b, 32);
    __m512 f[2] = {TV_NEON(_mm512_zextps128_ps512)(fa), TV_NEON(_mm512_zextps256_ps512)(fb)};
    TV_OUT(t, "_mm512_zextps*", f);
    __m512d d[2] = {TV_NEON(_mm512_zextpd128_pd512)(da), TV_NEON(_mm512_zextpd256_pd512)(db)};
    TV_OUT(t, "_mm512_zextpd*", d);
    __m512h h[2] = {_mm512_zextph128_ph512(ha), _mm512_zextph256_ph512(hb)};
    TV_OUT(t, "_mm512_zextph*", h);
  }
}

/* The DOWN lists run from the last element to the first. Since set_* takes the highest lane first,
   set_*(DOWN(x)) and setr_*(UP(x)) both put x[0] in lane 0. For example,
   _mm512_set_epi32(DOWN16(w)) and _mm512_setr_epi32(UP16(w)) both hold w[0] in lane 0. */
#define DOWN64(x) \
  x[63], x[62], x[61], x[60], x[59], x[58], x[57], x[56], x[55], x[54], x[53], \
  x[52], x[51], x[50], x[49], x[48], x[47], x[46], x[45], x[44], x[43], x[42], \
  x[41], x[40], x[39], x[38], x[37], x[36], x[35], x[34], x[33], x[32], x[31], \
  x[30], x[29], x[28], x[27], x[26], x[25], x[24], x[23], x[22], x[21], x[20], \
  x[19], x[18], x[17], x[16], x[15], x[14], x[13], x[12], x[11], x[10], x[9], \
  x[8], x[7], x[6], x[5], x[4], x[3], x[2], x[1], x[0]
#define DOWN32(x) \
  x[31], x[30], x[29], x[28], x[27], x[26], x[25], x[24], x[23], x[22], x[21], \
  x[20], x[19], x[18], x[17], x[16], x[15], x[14], x[13], x[12], x[11], x[10], \
  x[9], x[8], x[7], x[6], x[5], x[4], x[3], x[2], x[1], x[0]
#define DOWN16(x) \
  x[15], x[14], x[13], x[12], x[11], x[10], x[9], x[8], x[7], x[6], x[5], \
  x[4], x[3], x[2], x[1], x[0]
#define DOWN8(x) \
  x[7], x[6], x[5], x[4], x[3], x[2], x[1], x[0]
#define UP16(x) \
  x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9], x[10], x[11], \
  x[12], x[13], x[14], x[15]
#define UP8(x) \
  x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]

/* Element lists of random lanes, each list in both argument orders (CALL
 * expands the list first: x86 defines some of the names as macros). */
#define CALL(f, ...) f(__VA_ARGS__)
/* Each round writes fresh random arrays, and every list form is built from them. */
static void lists(tv_ctx *t) {
  for (int i = 0; i < 8; i++) {
    char b[64];
    short h[32];
    int w[16];
    long long q[8];
    float f[16];
    double d[8];
    TV_FILL(t, b, TV_I8);
    TV_FILL(t, h, TV_I16);
    TV_FILL(t, w, TV_I32);
    TV_FILL(t, q, TV_I64);
    TV_FILL(t, f, TV_LF32);
    TV_FILL(t, d, TV_LF64);
    __m512i iv[6] = {CALL(_mm512_set_epi8, DOWN64(b)), CALL(_mm512_set_epi16, DOWN32(h)), CALL(_mm512_set_epi32, DOWN16(w)),
                     CALL(_mm512_set_epi64, DOWN8(q)), CALL(_mm512_setr_epi32, UP16(w)), CALL(_mm512_setr_epi64, UP8(q))};
    TV_OUT(t, "_mm512_set_epi8..epi64, setr_epi32, setr_epi64", iv);
    __m512 fv[2] = {CALL(_mm512_set_ps, DOWN16(f)), CALL(_mm512_setr_ps, UP16(f))};
    TV_OUT(t, "_mm512_set_ps, setr_ps", fv);
    __m512d dv[2] = {CALL(_mm512_set_pd, DOWN8(d)), CALL(_mm512_setr_pd, UP8(d))};
    TV_OUT(t, "_mm512_set_pd, setr_pd", dv);
    /* set4 and setr4 take the same four arguments, so within every group of four lanes one result
       is the other reversed. set4 puts its first argument in the highest lane of each group, and
       setr4 puts it in the lowest. */
    __m512i i4[2] = {_mm512_set4_epi32(w[0], w[1], w[2], w[3]), _mm512_setr4_epi32(w[0], w[1], w[2], w[3])};
    TV_OUT(t, "_mm512_set4_epi32, setr4_epi32", i4);
    __m512i q4[2] = {_mm512_set4_epi64(q[0], q[1], q[2], q[3]), _mm512_setr4_epi64(q[0], q[1], q[2], q[3])};
    TV_OUT(t, "_mm512_set4_epi64, setr4_epi64", q4);
    __m512 f4[2] = {_mm512_set4_ps(f[0], f[1], f[2], f[3]), _mm512_setr4_ps(f[0], f[1], f[2], f[3])};
    TV_OUT(t, "_mm512_set4_ps, setr4_ps", f4);
    __m512d d4[2] = {_mm512_set4_pd(d[0], d[1], d[2], d[3]), _mm512_setr4_pd(d[0], d[1], d[2], d[3])};
    TV_OUT(t, "_mm512_set4_pd, setr4_pd", d4);
  }
}

/* Masked set1 over the edge masks: merge and zero form of one scalar. */
#define SET1_MASKED(sfx, kt, n, at)                                          \
  TV_MOVE512_LOOP(n, {                                                       \
    TV_RAND(__m512i, src, TV_BYTES);                                         \
    at a = (at)tv_rand(t);                                                   \
    __m512i r[2] = {_mm512_mask_set1_##sfx(src, (kt)k, a), _mm512_maskz_set1_##sfx((kt)k, a)}; \
    TV_OUT(t, "_mm512_mask(z)_set1_" #sfx, r);                               \
  })
/* Within SET1_MASKED, each scalar is tv_rand truncated by the cast to the lane type. Casting k to
   the mask type drops bits above the lane count. For example, the only-above-the-lanes case gives
   a mask of 0 for 8 to 32 lanes. */
static void masked_sets(tv_ctx *t) {
  SET1_MASKED(epi8, __mmask64, 64, char)
  SET1_MASKED(epi16, __mmask32, 32, short)
  SET1_MASKED(epi32, __mmask16, 16, int)
  SET1_MASKED(epi64, __mmask8, 8, long long)
}

/* kortestz and kortestc of every pair of the table, then random pairs. */
static void mask_tests(tv_ctx *t) {
  /* Ten masks: none, all, each half, the lowest and highest bit, those masks' complements, and the
     alternating patterns. */
  static const uint16_t m[] = {0, 0xFFFF, 0xFF00, 0x00FF, 1, 0x8000, 0x7FFF, 0xFFFE, 0x5555, 0xAAAA};
  enum { N = sizeof m / sizeof m[0] };
  /* One byte per ordered pair: row i, column j. */
  unsigned char z[N * N], c[N * N];
  for (int i = 0; i < N; i++)
    for (int j = 0; j < N; j++) {
      /* kortestz gives 1 only when m[i] | m[j] is zero, as with 0 and 0. kortestc gives 1 only
         when it is 0xFFFF, as with 0xFF00 and 0x00FF, or 0x5555 and 0xAAAA. */
      z[i * N + j] = (unsigned char)_mm512_kortestz(m[i], m[j]);
      c[i * N + j] = (unsigned char)_mm512_kortestc(m[i], m[j]);
    }
  TV_OUT(t, "_mm512_kortestz table", z);
  TV_OUT(t, "_mm512_kortestc table", c);
  for (int i = 0; i < 8; i++) {
    /* Random 16-bit masks. The cast keeps the low 16 bits of each draw. */
    __mmask16 a = (__mmask16)tv_rand(t), b = (__mmask16)tv_rand(t);
    int r[2] = {_mm512_kortestz(a, b), _mm512_kortestc(a, b)};
    TV_OUT(t, "_mm512_kortestz, kortestc", r);
  }
}

void tv_family_run(tv_ctx *t) {
  moves(t);
  sets(t);
  zeros(t);
  lists(t);
  masked_sets(t);
  mask_tests(t);
}

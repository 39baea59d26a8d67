/* Scalar and bit-manipulation family against x86 silicon (BMI, BMI2,
 * LZCNT, POPCNT, SSE4.2 CRC32, ADX).
 * Models on the reference side, from the published definitions, for the
 * names x86 compilers lack: _mm_countbits_*, _mm_tzcnt_*, _mm_tzcnti_*,
 * _BitScan* (non-zero masks), _bextr2_* (the BEXTR instruction itself),
 * _loadbe_ and _storebe_ forms, _bittest* (non-negative offsets), _cast*
 * and _rotl64/_rotr64, _mulx_u32 (defined for 32-bit x86 only).
 * Zero inputs of the scans and negative bit offsets are the library's own
 * decisions: tests/unit/scalar_test.cc. */
#include <immintrin.h>
#include <x86intrin.h>

#include "tv_harness.h"

const char tv_family_name[] = "scalar";

#if TV_REFERENCE_SIDE
/* Reference-side models for names the compiler lacks; the population counts map onto the
   compiler's popcount builtins and give the same counts as POPCNT. */
static int _mm_countbits_32(unsigned int a) { return __builtin_popcount(a); }
static long long _mm_countbits_64(unsigned long long a) { return __builtin_popcountll(a); }
/* _tzcnt_u32 follows TZCNT, which is defined on zero and returns the operand width, so a zero
   input gives 32 here rather than undefined behaviour. */
static int _mm_tzcnt_32(unsigned int a) { return (int)_tzcnt_u32(a); }
static long long _mm_tzcnt_64(unsigned long long a) { return (long long)_tzcnt_u64(a); }
/* Trailing zeros of x from bit a upward, at most 32 - a. */
static int _mm_tzcnti_32(int a, unsigned int x) {
  /* A zero or negative start counts from bit 0, so the test's a = -2 and a = -1 behave like plain
     TZCNT. */
  if (a <= 0) return (int)_tzcnt_u32(x);
  int n = 0;
  /* Counts clear bits from bit a until the first set bit or bit 31; with a = 2 and x = 8, bit 2 is
     clear (n = 1) and bit 3 is set, giving 1, while x = 0 and a = 5 gives 27. */
  for (int i = a; i < 32 && !(x >> i & 1); i++) n++;
  /* For a of 32 or more the loop never runs and n stays 0, so the width 32 is returned instead. */
  return a >= 32 ? 32 : n;
}
/* Same scheme over 64 bits: a = 40 with x = 1 << 40 gives 0, and a = 41 scans bits 41..63, all
   clear, giving 23. */
static long long _mm_tzcnti_64(long long a, unsigned long long x) {
  if (a <= 0) return (long long)_tzcnt_u64(x);
  long long n = 0;
  for (long long i = a; i < 64 && !(x >> i & 1); i++) n++;
  return a >= 64 ? 64 : n;
}
/* Each model always returns 1 and so needs a non-zero m, since the ctz and clz builtins are
   undefined on zero; SCAN forces a set bit before every call. */
static unsigned char _BitScanForward(unsigned int *i, unsigned int m) { *i = (unsigned)__builtin_ctz(m); return 1; }
/* The highest set bit is 31 minus the leading-zero count: m = 0x10 has 27 leading zeros, giving
   index 4. */
static unsigned char _BitScanReverse(unsigned int *i, unsigned int m) { *i = 31u - (unsigned)__builtin_clz(m); return 1; }
static unsigned char _BitScanForward64(unsigned int *i, unsigned long long m) { *i = (unsigned)__builtin_ctzll(m); return 1; }
static unsigned char _BitScanReverse64(unsigned int *i, unsigned long long m) { *i = 63u - (unsigned)__builtin_clzll(m); return 1; }
/* __bextr_u32 takes the packed BEXTR control directly, with the start in bits 0-7 and the length
   in bits 8-15, which is what the two-operand name needs. */
static unsigned int _bextr2_u32(unsigned int a, unsigned int c) { return __bextr_u32(a, c); }
static unsigned long long _bextr2_u64(unsigned long long a, unsigned long long c) { return __bextr_u64(a, c); }
/* Reads byte by byte, with the first byte most significant, so any alignment works; bytes 12 34
   give 0x1234. */
static short _loadbe_i16(void const *p) { const unsigned char *b = p; return (short)(b[0] << 8 | b[1]); }
static int _loadbe_i32(void const *p) { const unsigned char *b = p; return (int)((unsigned)b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3]); }
/* The low half is cast to unsigned before widening so its sign bit does not smear over the high 32
   bits. */
static long long _loadbe_i64(void const *p) { return (long long)((unsigned long long)(unsigned)_loadbe_i32(p) << 32 | (unsigned)_loadbe_i32((const char *)p + 4)); }
/* Stores the most significant byte first, mirroring the loads. */
static void _storebe_i16(void *p, short v) { unsigned char *b = p; b[0] = (unsigned char)(v >> 8); b[1] = (unsigned char)v; }
static void _storebe_i32(void *p, int v) { unsigned char *b = p; for (int i = 0; i < 4; i++) b[i] = (unsigned char)((unsigned)v >> (24 - 8 * i)); }
/* High 32 bits go to p and low 32 bits to p + 4, giving one big-endian 8-byte image. */
static void _storebe_i64(void *p, long long v) { _storebe_i32(p, (int)(v >> 32)); _storebe_i32((char *)p + 4, (int)v); }
/* Microsoft's definition: bit b of the bit string starting at p. */
#define BITTEST_MODEL(suffix, word, bits)                                                   \
  static unsigned char _bittest##suffix(word const *p, word b) { return (unsigned char)((unsigned long long)p[b / bits] >> (b % bits) & 1); } \
  static unsigned char _bittestandcomplement##suffix(word *p, word b) { unsigned char o = _bittest##suffix(p, b); p[b / bits] ^= (word)1 << (b % bits); return o; } \
  static unsigned char _bittestandset##suffix(word *p, word b) { unsigned char o = _bittest##suffix(p, b); p[b / bits] |= (word)1 << (b % bits); return o; } \
  static unsigned char _bittestandreset##suffix(word *p, word b) { unsigned char o = _bittest##suffix(p, b); p[b / bits] &= ~((word)1 << (b % bits)); return o; }
/* Word b / bits holds bit b % bits, so b = 37 on int words means word 1, bit 5; each modifying
   form reads the old bit before changing it and returns that. */
BITTEST_MODEL(, int, 32)
BITTEST_MODEL(64, long long, 64)
static unsigned long long _rotl64(unsigned long long a, int n) { return __rolq(a, n); }
static unsigned long long _rotr64(unsigned long long a, int n) { return __rorq(a, n); }
/* Returns the low half of the full 64-bit product and stores the high half; 0xFFFFFFFF * 2 gives a
   low half of 0xFFFFFFFE and a high half of 1. */
static unsigned int _mulx_u32(unsigned int a, unsigned int b, unsigned int *hi) { unsigned long long p = (unsigned long long)a * b; *hi = (unsigned)(p >> 32); return (unsigned)p; }
/* The casts copy bit patterns through memcpy, so NaN payloads and denormals pass through unchanged
   with no numeric conversion. */
static unsigned int _castf32_u32(float a) { unsigned int r; memcpy(&r, &a, 4); return r; }
static float _castu32_f32(unsigned int a) { float r; memcpy(&r, &a, 4); return r; }
static unsigned long long _castf64_u64(double a) { unsigned long long r; memcpy(&r, &a, 8); return r; }
static double _castu64_f64(unsigned long long a) { double r; memcpy(&r, &a, 8); return r; }
#endif

/* f(a) and f(a, b) on random integers with the edge mix. */
#define UN(f, arg)                                                  \
  for (int i = 0; i < TV_ROUNDS; i++) {                             \
    arg a;                                                          \
    TV_RANDI(t, a);                                                 \
    long long r = (long long)f(a);                                    \
    TV_OUT(t, #f, r);                                               \
  }
/* ORs in bit i mod width, so every input has at least one set bit and the scans only ever see
   non-zero values. */
#define UN_NONZERO(f, arg)                                          \
  for (int i = 0; i < TV_ROUNDS; i++) {                             \
    arg a;                                                          \
    TV_RANDI(t, a);                                                 \
    a |= (arg)1 << (i % (8 * sizeof(arg)));                         \
    long long r = (long long)f(a);                                    \
    TV_OUT(t, #f, r);                                               \
  }
/* Both operands are drawn independently, and the result is widened to long long so every family
   prints through one output type. */
#define BIN(f, arg1, arg2)                                          \
  for (int i = 0; i < TV_ROUNDS; i++) {                             \
    arg1 a;                                                         \
    arg2 b;                                                         \
    TV_RANDI(t, a);                                                 \
    TV_RANDI(t, b);                                                 \
    long long r = (long long)f(a, b);                              \
    TV_OUT(t, #f, r);                                               \
  }
/* Second operand drawn from 0 .. limit-1, plus random ones. */
#define BIN_SMALL(f, arg1, arg2, limit)                             \
  for (int i = 0; i < 2 * (limit); i++) {                           \
    arg1 a;                                                         \
    arg2 b;                                                         \
    TV_RANDI(t, a);                                                 \
    TV_RANDI(t, b);                                                 \
    if (i < (limit)) b = (arg2)i;                                   \
    long long r = (long long)f(a, b);                              \
    TV_OUT(t, #f, r);                                               \
  }
/* Round 0 makes ~0 + 0 + 1 wrap to a sum of 0 with a carry out, and round 1 adds 5 + 5 + 1; rounds
   where bit 1 of i is clear reduce the carry-in to 0 or 1, and the others pass the full random
   byte; the sum or difference lands in out[0] and the carry or borrow in out[1]. */
#define WITH_OUT(f, type)                                           \
  for (int i = 0; i < TV_ROUNDS; i++) {                             \
    unsigned char c;                                                \
    type a, b, out[2] = {0, 0};                                     \
    TV_RANDI(t, c);                                                 \
    TV_RANDI(t, a);                                                 \
    TV_RANDI(t, b);                                                 \
    if (i == 0) a = (type)~(type)0, b = 0, c = 1;                   \
    if (i == 1) a = b = 5, c = 1;                                   \
    c = i & 2 ? c : (unsigned char)(c & 1);                         \
    out[1] = f(c, a, b, &out[0]);                                   \
    TV_OUT(t, #f, out);                                             \
  }
/* out[0] takes the returned low half and out[1] the high half written through the pointer. */
#define MULX(f, type)                                               \
  for (int i = 0; i < TV_ROUNDS; i++) {                             \
    type a, b, out[2];                                              \
    TV_RANDI(t, a);                                                 \
    TV_RANDI(t, b);                                                 \
    out[0] = f(a, b, &out[1]);                                      \
    TV_OUT(t, #f, out);                                             \
  }
/* Sets a bit as UN_NONZERO does; r[0] receives the index and r[1] the returned flag. */
#define SCAN(f, type)                                               \
  for (int i = 0; i < TV_ROUNDS; i++) {                             \
    type m;                                                         \
    TV_RANDI(t, m);                                                 \
    m |= (type)1 << (i % (8 * sizeof(type)));                       \
    unsigned int r[2];                                              \
    r[1] = f(&r[0], m);                                             \
    TV_OUT(t, #f, r);                                               \
  }

static void bits(tv_ctx *t) {
  BIN(_pdep_u32, unsigned int, unsigned int)
  BIN(_pdep_u64, unsigned long long, unsigned long long)
  BIN(_pext_u32, unsigned int, unsigned int)
  BIN(_pext_u64, unsigned long long, unsigned long long)
  BIN(_mm_crc32_u8, unsigned int, unsigned char)
  BIN(_mm_crc32_u16, unsigned int, unsigned short)
  BIN(_mm_crc32_u32, unsigned int, unsigned int)
  BIN(_mm_crc32_u64, unsigned long long, unsigned long long)
  UN(_popcnt32, int)
  UN(_popcnt64, long long)
  UN(_mm_popcnt_u32, unsigned int)
  UN(_mm_popcnt_u64, unsigned long long)
  UN(_mm_countbits_32, unsigned int)
  UN(_mm_countbits_64, unsigned long long)
  UN(_lzcnt_u32, unsigned int)
  UN(_lzcnt_u64, unsigned long long)
  UN(_tzcnt_u32, unsigned int)
  UN(_tzcnt_u64, unsigned long long)
  UN(_mm_tzcnt_32, unsigned int)
  UN(_mm_tzcnt_64, unsigned long long)
  for (int a = -2; a <= 65; a++) {
    /* The start runs from -2 to 65, covering negative starts and starts past both widths. */
    unsigned long long x;
    TV_RANDI(t, x);
    /* An even a keeps the dense random word; an odd a ANDs x with a shifted copy of itself, which
       thins the set bits, so a = 3 gives x & (x >> 3). */
    x &= a & 1 ? x >> (a & 63) : ~0ull; /* sparse and dense patterns */
    /* Fixed probes: 8 has only bit 3 set and 1 << 40 only bit 40, so a = 2 gives 1 and a = 40
       gives 0. */
    long long r[4] = {_mm_tzcnti_32(a, (unsigned)x), _mm_tzcnti_64(a, x),
                      _mm_tzcnti_32(a, 8), _mm_tzcnti_64(a, 1ull << 40)};
    TV_OUT(t, "_mm_tzcnti_32/64", r);
  }
  /* These take plain int inputs, so the forced bit can land in the sign bit. */
  UN_NONZERO(_bit_scan_forward, int)
  UN_NONZERO(_bit_scan_reverse, int)
  SCAN(_BitScanForward, unsigned int)
  SCAN(_BitScanReverse, unsigned int)
  SCAN(_BitScanForward64, unsigned long long)
  SCAN(_BitScanReverse64, unsigned long long)
}

static void bmi(tv_ctx *t) {
  BIN(_andn_u32, unsigned int, unsigned int)
  BIN(_andn_u64, unsigned long long, unsigned long long)
  UN(_blsi_u32, unsigned int)
  UN(_blsi_u64, unsigned long long)
  UN(_blsmsk_u32, unsigned int)
  UN(_blsmsk_u64, unsigned long long)
  UN(_blsr_u32, unsigned int)
  UN(_blsr_u64, unsigned long long)
  /* Every start and length near the width edges. */
  for (unsigned start = 0; start < 70; start += 3)
    for (unsigned length = 0; length < 70; length += 5) {
      unsigned long long a;
      TV_RANDI(t, a);
      /* The start and length, stepping up to 69, run past both widths; the random bits above bit
         15 lie outside the start and length fields that BEXTR reads, so start 66 with length 5
         puts 0x0542 in the low 16 bits of c. */
      unsigned long long c = start | length << 8 | (a & 0xFFFF0000ull);
      unsigned long long r[2] = {_bextr2_u32((unsigned)a, (unsigned)c), _bextr2_u64(a, c)};
      TV_OUT(t, "_bextr2_u32/64", r);
    }
  /* The first 40 or 70 rounds set the index to 0, 1, 2 and so on, through and past the width; the
     second half and the following BIN use random indices. */
  BIN_SMALL(_bzhi_u32, unsigned int, unsigned int, 40)
  BIN_SMALL(_bzhi_u64, unsigned long long, unsigned int, 70)
  BIN(_bzhi_u32, unsigned int, unsigned int)
  BIN(_bzhi_u64, unsigned long long, unsigned int)
}

static void rotate_swap(tv_ctx *t) {
  /* Counts 0..69, or 0..19 for 16 bits, include counts past the width as well as the exact width. */
  BIN_SMALL(_rotl, unsigned int, int, 70)
  BIN_SMALL(_rotr, unsigned int, int, 70)
  BIN_SMALL(_rotl64, unsigned long long, int, 70)
  BIN_SMALL(_rotr64, unsigned long long, int, 70)
  BIN_SMALL(_lrotl, unsigned long, int, 70)
  BIN_SMALL(_lrotr, unsigned long, int, 70)
  BIN_SMALL(_rotwl, unsigned short, int, 20)
  BIN_SMALL(_rotwr, unsigned short, int, 20)
  UN(_bswap, int)
  UN(_bswap64, long long)
  for (int i = 0; i < TV_ROUNDS; i++) {
    unsigned char mem[16], out[16];
    TV_FILL(t, mem, TV_BYTES);
    TV_FILL(t, out, TV_BYTES);
    /* Offsets 1, 3 and 5 make the big-endian loads unaligned. */
    long long r[3] = {_loadbe_i16(mem + 1), _loadbe_i32(mem + 3), _loadbe_i64(mem + 5)};
    TV_OUT(t, "_loadbe_i16/32/64", r);
    /* out is pre-filled with random bytes, and the stores cover out[0..5] and out[7..14], so
       out[6] and out[15] check that nothing writes beyond each store. */
    _storebe_i16(out, (short)r[2]);
    _storebe_i32(out + 2, (int)r[1]);
    _storebe_i64(out + 7, r[2]);
    TV_OUT(t, "_storebe_i16/32/64", out);
  }
}

static void carry(tv_ctx *t) {
  WITH_OUT(_addcarry_u32, unsigned int)
  WITH_OUT(_addcarry_u64, unsigned long long)
  WITH_OUT(_addcarryx_u32, unsigned int)
  WITH_OUT(_addcarryx_u64, unsigned long long)
  WITH_OUT(_subborrow_u32, unsigned int)
  WITH_OUT(_subborrow_u64, unsigned long long)
  MULX(_mulx_u32, unsigned int)
  MULX(_mulx_u64, unsigned long long)
}

static void bit_test(tv_ctx *t) {
  for (int i = 0; i < TV_ROUNDS; i++) {
    int w[4];
    long long q[4];
    TV_FILL(t, w, TV_I32);
    TV_FILL(t, q, TV_I64);
    /* b lies in 0..127; the calls derive other offsets from it (b + 1, b / 2, b * 2, b + 3), and w
       and q are printed afterwards so the changed words are compared too. */
    int b = (int)(tv_rand(t) % 128);
    unsigned char r[8] = {_bittest(w, b), _bittestandcomplement(w, b),
                          _bittestandset(w, b + 1), _bittestandreset(w, b / 2),
                          _bittest64(q, b * 2), _bittestandcomplement64(q, b),
                          _bittestandset64(q, b + 3), _bittestandreset64(q, b * 2)};
    TV_OUT(t, "_bittest*", r);
    TV_OUT(t, "_bittest* words", w);
    TV_OUT(t, "_bittest64* words", q);
  }
}

static void casts(tv_ctx *t) {
  for (int i = 0; i < TV_ROUNDS; i++) {
    float f;
    double d;
    unsigned int u;
    unsigned long long v;
    TV_FILL(t, f, TV_LF32);
    TV_FILL(t, d, TV_LF64);
    TV_FILL(t, u, TV_LF32);
    TV_FILL(t, v, TV_LF64);
    /* r[2] and r[3] start at zero, so the 4-byte float copy leaves the rest of r[2] zero and the
       compared value is fixed. */
    unsigned long long r[4] = {_castf32_u32(f), _castf64_u64(d)};
    float rf = _castu32_f32(u);
    double rd = _castu64_f64(v);
    memcpy(&r[2], &rf, 4);
    memcpy(&r[3], &rd, 8);
    TV_OUT(t, "_cast*", r);
  }
}

void tv_family_run(tv_ctx *t) {
  bits(t);
  bmi(t);
  rotate_swap(t);
  carry(t);
  bit_test(t);
  casts(t);
}

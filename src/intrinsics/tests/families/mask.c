/* Mask-register family against x86 silicon (AVX-512F/BW/DQ).
 * The first 512-bit interface's _mm512_kandnr, _mm512_kconcathi_64,
 * _mm512_kconcatlo_64, _mm512_kextract_64, _mm512_kswapb,
 * _mm512_kmerge2l1h, _mm512_kmerge2l1l and _mm512_kmovlhb have no x86
 * compiler definition: the reference side uses the models below, written
 * from their published definitions. */
#include <immintrin.h>

#include "tv_harness.h"

const char tv_family_name[] = "mask";

#if TV_REFERENCE_SIDE
/* Model: a AND NOT b. For example, a = 0x00F0 and b = 0x0030 give 0x00C0. */
static __mmask16 _mm512_kandnr(__mmask16 a, __mmask16 b) { return a & ~b; }
/* Puts a in bits 48 to 63 and b in bits 32 to 47 and leaves the low 32 bits zero. For example, a =
   0x1234 and b = 0xABCD give 0x1234ABCD00000000. */
static long long _mm512_kconcathi_64(__mmask16 a, __mmask16 b) {
  return (long long)((uint64_t)a << 48 | (uint64_t)b << 32);
}
/* Puts a in bits 16 to 31 and b in bits 0 to 15 with the top 32 bits zero; widening a to 64 bits
   before the shift keeps it out of int arithmetic. */
static long long _mm512_kconcatlo_64(__mmask16 a, __mmask16 b) {
  return (long long)((uint64_t)a << 16 | b);
}
/* b & 3 picks one of four 16-bit fields counted from the top. b = 0 shifts by 48 (bits 48 to 63),
   b = 1 by 32, and b = 3 by 0; the cast drops everything above the chosen field. */
static __mmask16 _mm512_kextract_64(long long a, int b) {
  return (__mmask16)((uint64_t)a >> (16 * (3 - (b & 3))));
}
/* The result's high byte is b's low byte and its low byte is a's high byte. For example, a =
   0x1234 and b = 0xABCD give 0xCD12. */
static __mmask16 _mm512_kswapb(__mmask16 a, __mmask16 b) {
  return (__mmask16)((b & 0xFF) << 8 | a >> 8);
}
/* Modelled as the same operation as _mm512_kswapb. */
static __mmask16 _mm512_kmerge2l1h(__mmask16 a, __mmask16 b) {
  return _mm512_kswapb(a, b);
}
/* The result's high byte is b's low byte and its low byte is a's low byte. For example, a = 0x1234
   and b = 0xABCD give 0xCD34. */
static __mmask16 _mm512_kmerge2l1l(__mmask16 a, __mmask16 b) {
  return (__mmask16)((b & 0xFF) << 8 | (a & 0xFF));
}
/* Modelled as the same operation as _mm512_kmerge2l1l. */
static __mmask16 _mm512_kmovlhb(__mmask16 a, __mmask16 b) {
  return _mm512_kmerge2l1l(a, b);
}
#endif

/* Draws two random 64-bit values, casts both to the given mask type, which keeps only that many
   low bits, and records the result under the function's name. */
#define BINARY(f, type)                                      \
  for (int i = 0; i < TV_ROUNDS; i++) {                      \
    uint64_t a, b;                                           \
    TV_RANDI(t, a);                                          \
    TV_RANDI(t, b);                                          \
    type r = f((type)a, (type)b);                            \
    TV_OUT(t, #f, r);                                        \
  }
/* The argument cast sets the input width. The result takes the call's own type through __typeof__,
   so conversions to unsigned int or long long are recorded at full width. */
#define UNARY(f, type, arg)                                  \
  for (int i = 0; i < TV_ROUNDS; i++) {                      \
    uint64_t a;                                              \
    TV_RANDI(t, a);                                          \
    __typeof__(f((arg)a)) r = f((arg)a);                     \
    TV_OUT(t, #f, r);                                        \
  }
/* Tests return one flag and store the other. */
#define TEST2(op, n)                                         \
  for (int i = 0; i < TV_ROUNDS + 4; i++) {                  \
    uint64_t a, b;                                           \
    TV_RANDI(t, a);                                          \
    TV_RANDI(t, b);                                          \
    if (i == 0) a = b = 0;                                   \
    if (i == 1) a = ~0ull, b = 0;                            \
    if (i == 2) a = 0x5555555555555555ull, b = ~a;           \
    if (i == 3) a = b = 0x00FF00FF00FF00FFull;               \
    unsigned char r[4] = {0, 0, 0, 0};                       \
    r[0] = _##op##_mask##n##_u8(a, b, &r[1]);                \
    r[2] = _##op##z_mask##n##_u8(a, b);                      \
    r[3] = _##op##c_mask##n##_u8(a, b);                      \
    TV_OUT(t, "_" #op "_mask" #n "_u8", r);                  \
  }
/* Shifts the same bits at all four widths by one count and widens each result to 64 bits, so each
   direction is one record. The count must be a constant for these intrinsics, so each count is its
   own expansion. It uses a8 to a64 from the caller. */
#define SHIFT_ONE(count)                                     \
  {                                                          \
    uint64_t r[4] = {_kshiftli_mask8(a8, count),             \
                     _kshiftli_mask16(a16, count),           \
                     _kshiftli_mask32(a32, count),           \
                     _kshiftli_mask64(a64, count)};          \
    uint64_t s[4] = {_kshiftri_mask8(a8, count),             \
                     _kshiftri_mask16(a16, count),           \
                     _kshiftri_mask32(a32, count),           \
                     _kshiftri_mask64(a64, count)};          \
    TV_OUT(t, "_kshiftli_mask*", r);                         \
    TV_OUT(t, "_kshiftri_mask*", s);                         \
  }

/* Applies X to each mask width in turn: 8, 16, 32 and 64. */
#define PER_WIDTH(X) X(8) X(16) X(32) X(64)
/* Pastes n into both the intrinsic name and the mask type, for example _kand_mask16 over
   __mmask16. */
#define WIDTH_CASES(n)                                       \
  BINARY(_kand_mask##n, __mmask##n)                          \
  BINARY(_kor_mask##n, __mmask##n)                           \
  BINARY(_kxor_mask##n, __mmask##n)                          \
  BINARY(_kandn_mask##n, __mmask##n)                         \
  BINARY(_kxnor_mask##n, __mmask##n)                         \
  BINARY(_kadd_mask##n, __mmask##n)                          \
  UNARY(_knot_mask##n, __mmask##n, __mmask##n)               \
  TEST2(kortest, n)                                          \
  TEST2(ktest, n)

static void conversions_and_memory(tv_ctx *t) {
  UNARY(_cvtmask8_u32, __mmask8, __mmask8)
  UNARY(_cvtmask16_u32, __mmask16, __mmask16)
  UNARY(_cvtmask32_u32, __mmask32, __mmask32)
  UNARY(_cvtmask64_u64, __mmask64, __mmask64)
  UNARY(_cvtu32_mask8, __mmask8, unsigned int)
  UNARY(_cvtu32_mask16, __mmask16, unsigned int)
  UNARY(_cvtu32_mask32, __mmask32, unsigned int)
  UNARY(_cvtu64_mask64, __mmask64, unsigned long long)
  for (int i = 0; i < TV_ROUNDS; i++) {
    /* mem and out both start as random bytes: the four loads read the first 1, 2, 4 and 8 bytes of
       mem, and out shows which bytes each store changed. */
    unsigned char mem[16], out[16];
    TV_FILL(t, mem, TV_BYTES);
    TV_FILL(t, out, TV_BYTES);
    uint64_t got[4] = {_load_mask8((__mmask8 *)mem), _load_mask16((__mmask16 *)mem),
                       _load_mask32((__mmask32 *)mem), _load_mask64((__mmask64 *)mem)};
    TV_OUT(t, "_load_mask*", got);
    /* The three narrow stores write the truncated 64-bit load at out[0], out[2..3] and out[4..7].
       out[1] keeps its random byte, so a store wider than its width would show up. */
    _store_mask8((__mmask8 *)out, (__mmask8)got[3]);
    _store_mask16((__mmask16 *)(out + 2), (__mmask16)got[3]);
    _store_mask32((__mmask32 *)(out + 4), (__mmask32)got[3]);
    TV_OUT(t, "_store_mask8/16/32", out);
    /* got[2] is the zero-extended 32-bit load, so out[12..15] become zero. This record also
       repeats the earlier stores' bytes. */
    _store_mask64((__mmask64 *)(out + 8), got[2]);
    TV_OUT(t, "_store_mask64", out);
  }
}

static void first_interface(tv_ctx *t) {
  BINARY(_mm512_kand, __mmask16)
  BINARY(_mm512_kor, __mmask16)
  BINARY(_mm512_kxor, __mmask16)
  BINARY(_mm512_kandn, __mmask16)
  BINARY(_mm512_kandnr, __mmask16)
  BINARY(_mm512_kxnor, __mmask16)
  UNARY(_mm512_knot, __mmask16, __mmask16)
  UNARY(_mm512_kmov, __mmask16, __mmask16)
  UNARY(_mm512_int2mask, __mmask16, int)
  UNARY(_mm512_mask2int, int, __mmask16)
  BINARY(_mm512_kunpackb, __mmask16)
  BINARY(_mm512_kunpackw, __mmask32)
  BINARY(_mm512_kunpackd, __mmask64)
  BINARY(_mm512_kconcathi_64, __mmask16)
  BINARY(_mm512_kconcatlo_64, __mmask16)
  BINARY(_mm512_kswapb, __mmask16)
  BINARY(_mm512_kmerge2l1h, __mmask16)
  BINARY(_mm512_kmerge2l1l, __mmask16)
  BINARY(_mm512_kmovlhb, __mmask16)
  for (int i = 0; i < TV_ROUNDS; i++) {
    /* Each random 64-bit value is split into all four of its 16-bit fields. */
    long long a;
    TV_RANDI(t, a);
    __mmask16 r[4] = {_mm512_kextract_64(a, 0), _mm512_kextract_64(a, 1),
                      _mm512_kextract_64(a, 2), _mm512_kextract_64(a, 3)};
    TV_OUT(t, "_mm512_kextract_64", r);
  }
}

/* Runs every width's logic, add, not and test cases, then four rounds of every shift count. Round
   0 uses 0x8000000000000001: at 64 bits, shifting left by 1 loses bit 63 and gives 0x2, while
   shifting right by 1 gives 0x4000000000000000. The narrower widths get only bit 0 set. The
   conversions, the memory forms and the first-interface forms follow. */
void tv_family_run(tv_ctx *t) {
  PER_WIDTH(WIDTH_CASES)
  for (int i = 0; i < 4; i++) {
    uint64_t a64;
    TV_RANDI(t, a64);
    if (i == 0) a64 = 0x8000000000000001ull;
    __mmask8 a8 = (__mmask8)a64;
    __mmask16 a16 = (__mmask16)a64;
    __mmask32 a32 = (__mmask32)a64;
    TV_REP256(SHIFT_ONE)
  }
  conversions_and_memory(t);
  first_interface(t);
}

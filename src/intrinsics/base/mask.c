/* Mask-register intrinsics. Every mask argument is read in its declared
 * width (the parameter types cut wider integers), every result is cut to
 * its width by the return type. */
#include "tv_internal.h"

/* Each entry passes the bit count n and the mask type, and n serves both in the generated names
   and as the shift limit. */
#define TV_MASK_WIDTHS(X) X(8, __mmask8) X(16, __mmask16) X(32, __mmask32) X(64, __mmask64)

/* kandn inverts its first operand, not its second. kadd wraps within the width, so for 8 bits 0xFF
   + 1 gives 0. The left shift widens to uint64_t first, so a 32-bit mask never shifts into the
   sign bit of a promoted int. kortestc is true only when a | b has every bit of the width set.
   ktestc is true when every set bit of b is also set in a. The three-argument forms return the
   zero test and store the other flag through the pointer. */
#define TV_MASK_FUNCTIONS(n, type)                                                  \
  TROVEC_API type _kand_mask##n(type a, type b) { return a & b; }                   \
  TROVEC_API type _kor_mask##n(type a, type b) { return a | b; }                    \
  TROVEC_API type _kxor_mask##n(type a, type b) { return a ^ b; }                   \
  TROVEC_API type _kandn_mask##n(type a, type b) { return (type)~a & b; }           \
  TROVEC_API type _kxnor_mask##n(type a, type b) { return (type) ~(a ^ b); }        \
  TROVEC_API type _knot_mask##n(type a) { return (type)~a; }                        \
  TROVEC_API type _kadd_mask##n(type a, type b) { return (type)(a + b); }           \
  /* The count is its low 8 bits; n or more shifts everything out. */               \
  TROVEC_API type _kshiftli_mask##n(type a, unsigned int count) {                   \
    count &= 0xFF;                                                                  \
    return count >= n ? 0 : (type)((uint64_t)a << count);                           \
  }                                                                                 \
  TROVEC_API type _kshiftri_mask##n(type a, unsigned int count) {                   \
    count &= 0xFF;                                                                  \
    return count >= n ? 0 : (type)(a >> count);                                     \
  }                                                                                 \
  TROVEC_API unsigned char _kortestz_mask##n##_u8(type a, type b) {                 \
    return (type)(a | b) == 0;                                                      \
  }                                                                                 \
  TROVEC_API unsigned char _kortestc_mask##n##_u8(type a, type b) {                 \
    return (type)(a | b) == (type)~(type)0;                                         \
  }                                                                                 \
  TROVEC_API unsigned char _kortest_mask##n##_u8(type a, type b,                    \
                                                 unsigned char *all_ones) {         \
    *all_ones = _kortestc_mask##n##_u8(a, b);                                       \
    return _kortestz_mask##n##_u8(a, b);                                            \
  }                                                                                 \
  TROVEC_API unsigned char _ktestz_mask##n##_u8(type a, type b) {                   \
    return (type)(a & b) == 0;                                                      \
  }                                                                                 \
  TROVEC_API unsigned char _ktestc_mask##n##_u8(type a, type b) {                   \
    return (type)(~a & b) == 0;                                                     \
  }                                                                                 \
  TROVEC_API unsigned char _ktest_mask##n##_u8(type a, type b,                      \
                                               unsigned char *and_not) {            \
    *and_not = _ktestc_mask##n##_u8(a, b);                                          \
    return _ktestz_mask##n##_u8(a, b);                                              \
  }                                                                                 \
  TROVEC_API type _load_mask##n(type *p) { return *p; }                             \
  TROVEC_API void _store_mask##n(type *p, type k) { *p = k; }

/* Expands into four complete families, for 8, 16, 32 and 64 bits. */
TV_MASK_WIDTHS(TV_MASK_FUNCTIONS)

TROVEC_API unsigned int _cvtmask8_u32(__mmask8 a) { return a; }
/* Mask-to-integer conversions zero-extend. */
TROVEC_API unsigned int _cvtmask16_u32(__mmask16 a) { return a; }
TROVEC_API unsigned int _cvtmask32_u32(__mmask32 a) { return a; }
TROVEC_API unsigned long long _cvtmask64_u64(__mmask64 a) { return a; }
/* The 8-bit and 16-bit forms keep only the low bits: 0x1FF becomes 0xFF for an 8-bit mask. */
TROVEC_API __mmask8 _cvtu32_mask8(unsigned int a) { return (__mmask8)a; }
TROVEC_API __mmask16 _cvtu32_mask16(unsigned int a) { return (__mmask16)a; }
TROVEC_API __mmask32 _cvtu32_mask32(unsigned int a) { return a; }
TROVEC_API __mmask64 _cvtu64_mask64(unsigned long long a) { return a; }

/* First 512-bit interface. */
TROVEC_API __mmask16 _mm512_kand(__mmask16 a, __mmask16 b) { return a & b; }
TROVEC_API __mmask16 _mm512_kor(__mmask16 a, __mmask16 b) { return a | b; }
TROVEC_API __mmask16 _mm512_kxor(__mmask16 a, __mmask16 b) { return a ^ b; }
TROVEC_API __mmask16 _mm512_kandn(__mmask16 a, __mmask16 b) { return (__mmask16)~a & b; }
/* Unlike kandn, this form inverts the second operand. */
TROVEC_API __mmask16 _mm512_kandnr(__mmask16 a, __mmask16 b) { return a & (__mmask16)~b; }
TROVEC_API __mmask16 _mm512_kxnor(__mmask16 a, __mmask16 b) { return (__mmask16) ~(a ^ b); }
TROVEC_API __mmask16 _mm512_knot(__mmask16 a) { return (__mmask16)~a; }
TROVEC_API __mmask16 _mm512_kmov(__mmask16 a) { return a; }
/* Only the low 16 bits of x survive. */
TROVEC_API __mmask16 _mm512_int2mask(int x) { return (__mmask16)x; }
TROVEC_API int _mm512_mask2int(__mmask16 a) { return a; }

/* a's low byte becomes the high byte and b's low byte the low byte: a = 0x12AB, b = 0x34CD gives
   0xABCD. */
TROVEC_API __mmask16 _mm512_kunpackb(__mmask16 a, __mmask16 b) {
  return (__mmask16)((a & 0xFF) << 8 | (b & 0xFF));
}
TROVEC_API __mmask32 _mm512_kunpackw(__mmask32 a, __mmask32 b) {
  return (a & 0xFFFF) << 16 | (b & 0xFFFF);
}
TROVEC_API __mmask64 _mm512_kunpackd(__mmask64 a, __mmask64 b) {
  return (a & 0xFFFFFFFF) << 32 | (b & 0xFFFFFFFF);
}
/* a fills bits 48 to 63 and b bits 32 to 47, with the low 32 bits zero: a = 0x1234, b = 0x5678
   gives 0x1234567800000000. */
TROVEC_API long long _mm512_kconcathi_64(__mmask16 a, __mmask16 b) {
  return (long long)((uint64_t)a << 48 | (uint64_t)b << 32);
}
/* a fills bits 16 to 31 and b bits 0 to 15, with the upper 32 bits zero. */
TROVEC_API long long _mm512_kconcatlo_64(__mmask16 a, __mmask16 b) {
  return (long long)((uint64_t)a << 16 | b);
}
/* Index 0 names the top 16 bits, 3 the bottom ones. */
TROVEC_API __mmask16 _mm512_kextract_64(long long a, const int b) {
  /* The shift is 16 * (3 - (b & 3)): b = 0 shifts by 48 and b = 3 by 0, and b = 4 wraps to behave
     like 0. */
  return (__mmask16)((uint64_t)a >> (16 * (3 - (b & 3))));
}
TROVEC_API __mmask16 _mm512_kswapb(__mmask16 a, __mmask16 b) {
  /* b's low byte goes high and a's high byte goes low: a = 0x12AB, b = 0x34CD gives 0xCD12. */
  return (__mmask16)((b & 0xFF) << 8 | a >> 8);
}
TROVEC_API __mmask16 _mm512_kmerge2l1h(__mmask16 a, __mmask16 b) {
  /* The same combination as kswapb. */
  return _mm512_kswapb(a, b);
}
TROVEC_API __mmask16 _mm512_kmerge2l1l(__mmask16 a, __mmask16 b) {
  /* b's low byte goes high and a's low byte stays low: a = 0x12AB, b = 0x34CD gives 0xCDAB. */
  return (__mmask16)((b & 0xFF) << 8 | (a & 0xFF));
}
TROVEC_API __mmask16 _mm512_kmovlhb(__mmask16 a, __mmask16 b) {
  /* The same combination as kmerge2l1l. */
  return _mm512_kmerge2l1l(a, b);
}

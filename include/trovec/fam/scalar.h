/* Scalar and bit-manipulation intrinsics (BMI, BMI2, LZCNT, POPCNT, CRC32,
 * ADX, rotates, byte swaps and the Microsoft bit-scan and bit-test names). */
#ifndef TROVEC_FAM_SCALAR_H
#define TROVEC_FAM_SCALAR_H

/* Deposits the low bits of a, in order, at the set positions of mask. With mask 0b11010 and a
   0b101, the bits land at positions 1, 3 and 4, giving 0b10010. */
TROVEC_API unsigned int _pdep_u32(unsigned int a, unsigned int mask);
TROVEC_API unsigned long long _pdep_u64(unsigned long long a, unsigned long long mask);
/* Gathers the bits of a at the set positions of mask into the low bits, so pext(0b10010, 0b11010)
   gives 0b101 back. */
TROVEC_API unsigned int _pext_u32(unsigned int a, unsigned int mask);
TROVEC_API unsigned long long _pext_u64(unsigned long long a, unsigned long long mask);

/* The CRC-32C value is passed from one call into the next. No initial or final inversion is
   applied, so the caller does both. */
TROVEC_API unsigned int _mm_crc32_u8(unsigned int crc, unsigned char v);
TROVEC_API unsigned int _mm_crc32_u16(unsigned int crc, unsigned short v);
TROVEC_API unsigned int _mm_crc32_u32(unsigned int crc, unsigned int v);
TROVEC_API unsigned long long _mm_crc32_u64(unsigned long long crc, unsigned long long v);

TROVEC_API int _popcnt32(int a);
TROVEC_API int _popcnt64(long long a);
TROVEC_API int _mm_popcnt_u32(unsigned int a);
TROVEC_API long long _mm_popcnt_u64(unsigned long long a);
TROVEC_API int _mm_countbits_32(unsigned int a);
TROVEC_API long long _mm_countbits_64(unsigned long long a);

/* For an input of zero these return the operand width, 32 or 64. */
TROVEC_API unsigned int _lzcnt_u32(unsigned int a);
TROVEC_API unsigned long long _lzcnt_u64(unsigned long long a);
TROVEC_API unsigned int _tzcnt_u32(unsigned int a);
TROVEC_API unsigned long long _tzcnt_u64(unsigned long long a);
TROVEC_API int _mm_tzcnt_32(unsigned int a);
TROVEC_API long long _mm_tzcnt_64(unsigned long long a);
TROVEC_API int _mm_tzcnti_32(int a, unsigned int x);
TROVEC_API long long _mm_tzcnti_64(long long a, unsigned long long x);

TROVEC_API int _bit_scan_forward(int a);
TROVEC_API int _bit_scan_reverse(int a);
/* These return 0 when mask is 0. Otherwise they return 1 and store the bit index, so mask 0x28
   stores 3 going forward and 5 in reverse. */
TROVEC_API unsigned char _BitScanForward(unsigned int *index, unsigned int mask);
TROVEC_API unsigned char _BitScanReverse(unsigned int *index, unsigned int mask);
TROVEC_API unsigned char _BitScanForward64(unsigned int *index, unsigned long long mask);
TROVEC_API unsigned char _BitScanReverse64(unsigned int *index, unsigned long long mask);

/* Computes ~a & b: the first operand is the inverted one. */
TROVEC_API unsigned int _andn_u32(unsigned int a, unsigned int b);
TROVEC_API unsigned long long _andn_u64(unsigned long long a, unsigned long long b);
/* blsi keeps the lowest set bit, blsmsk sets all bits up to and including it, and blsr clears it:
   for a of 12 they give 4, 7 and 8. */
TROVEC_API unsigned int _blsi_u32(unsigned int a);
TROVEC_API unsigned long long _blsi_u64(unsigned long long a);
TROVEC_API unsigned int _blsmsk_u32(unsigned int a);
TROVEC_API unsigned long long _blsmsk_u64(unsigned long long a);
TROVEC_API unsigned int _blsr_u32(unsigned int a);
TROVEC_API unsigned long long _blsr_u64(unsigned long long a);
/* control holds the start bit in bits 0 to 7 and the length in bits 8 to 15, so 0x0804 takes 8
   bits starting at bit 4. */
TROVEC_API unsigned int _bextr2_u32(unsigned int a, unsigned int control);
TROVEC_API unsigned long long _bextr2_u64(unsigned long long a, unsigned long long control);
TROVEC_API unsigned int _bzhi_u32(unsigned int a, unsigned int index);
TROVEC_API unsigned long long _bzhi_u64(unsigned long long a, unsigned int index);

/* The count is taken modulo the width: _rotl(1, 33) gives 2. */
TROVEC_API unsigned int _rotl(unsigned int a, int shift);
TROVEC_API unsigned int _rotr(unsigned int a, int shift);
TROVEC_API unsigned long long _rotl64(unsigned long long a, int shift);
TROVEC_API unsigned long long _rotr64(unsigned long long a, int shift);
TROVEC_API unsigned long _lrotl(unsigned long a, int shift);
TROVEC_API unsigned long _lrotr(unsigned long a, int shift);
TROVEC_API unsigned short _rotwl(unsigned short a, int shift);
TROVEC_API unsigned short _rotwr(unsigned short a, int shift);

TROVEC_API int _bswap(int a);
TROVEC_API long long _bswap64(long long a);
TROVEC_API short _loadbe_i16(void const *p);
TROVEC_API int _loadbe_i32(void const *p);
TROVEC_API long long _loadbe_i64(void const *p);
TROVEC_API void _storebe_i16(void *p, short v);
TROVEC_API void _storebe_i32(void *p, int v);
TROVEC_API void _storebe_i64(void *p, long long v);

/* Returns the carry out, 0 or 1, and stores the sum through out. Feeding the return into the next
   call's c adds multiword numbers limb by limb, lowest first. */
TROVEC_API unsigned char _addcarry_u32(unsigned char c, unsigned int a, unsigned int b, unsigned int *out);
TROVEC_API unsigned char _addcarry_u64(unsigned char c, unsigned long long a, unsigned long long b, unsigned long long *out);
TROVEC_API unsigned char _addcarryx_u32(unsigned char c, unsigned int a, unsigned int b, unsigned int *out);
TROVEC_API unsigned char _addcarryx_u64(unsigned char c, unsigned long long a, unsigned long long b, unsigned long long *out);
TROVEC_API unsigned char _subborrow_u32(unsigned char c, unsigned int a, unsigned int b, unsigned int *out);
TROVEC_API unsigned char _subborrow_u64(unsigned char c, unsigned long long a, unsigned long long b, unsigned long long *out);
/* Returns the low half of the full product and stores the high half through hi: 0xFFFFFFFF times 2
   returns 0xFFFFFFFE with hi set to 1. */
TROVEC_API unsigned int _mulx_u32(unsigned int a, unsigned int b, unsigned int *hi);
TROVEC_API unsigned long long _mulx_u64(unsigned long long a, unsigned long long b, unsigned long long *hi);

TROVEC_API unsigned char _bittest(int const *p, int b);
TROVEC_API unsigned char _bittestandcomplement(int *p, int b);
TROVEC_API unsigned char _bittestandset(int *p, int b);
TROVEC_API unsigned char _bittestandreset(int *p, int b);
TROVEC_API unsigned char _bittest64(long long const *p, long long b);
TROVEC_API unsigned char _bittestandcomplement64(long long *p, long long b);
TROVEC_API unsigned char _bittestandset64(long long *p, long long b);
TROVEC_API unsigned char _bittestandreset64(long long *p, long long b);

/* These copy the bit pattern with no numeric conversion: 1.0f becomes 0x3F800000. */
TROVEC_API unsigned int _castf32_u32(float a);
TROVEC_API float _castu32_f32(unsigned int a);
TROVEC_API unsigned long long _castf64_u64(double a);
TROVEC_API double _castu64_f64(unsigned long long a);

#endif

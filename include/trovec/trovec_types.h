/* Vector, mask and constant definitions shared by every trovec header.
 *
 * The vector types are plain integer aggregates, never compiler SIMD types
 * or structures of floating-point members: that is what makes a 128-bit value
 * travel in a pair of general registers (starting at an even register, since
 * the aggregate is 16-byte aligned) and a 256- or 512-bit value by reference,
 * with results written through a caller-supplied buffer. The library and
 * every caller must agree on this, so do not change the member types. */
#ifndef TROVEC_TYPES_H
#define TROVEC_TYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define TROVEC_API __attribute__((visibility("default")))

/* Lane 0 is the lowest-addressed, least significant element. */
#define TROVEC_LANES(bytes)                                                  \
  unsigned char __u8[bytes];                                                 \
  signed char __i8[bytes];                                                   \
  uint16_t __u16[(bytes) / 2];                                               \
  int16_t __i16[(bytes) / 2];                                                \
  uint32_t __u32[(bytes) / 4];                                               \
  int32_t __i32[(bytes) / 4];                                                \
  uint64_t __u64[(bytes) / 8];                                               \
  int64_t __i64[(bytes) / 8];                                                \
  float __f32[(bytes) / 4];                                                  \
  double __f64[(bytes) / 8]

typedef union __attribute__((aligned(8))) __trovec_v64 {
  uint64_t __whole;
  TROVEC_LANES(8);
} __trovec_v64;

/* The unsigned __int128 member gives the natural 16-byte alignment that
 * makes the procedure-call standard start the register pair at an even
 * register; the other members only give names to the lanes. */
typedef union __attribute__((aligned(16))) __trovec_v128 {
  __extension__ unsigned __int128 __whole;
  TROVEC_LANES(16);
} __trovec_v128;

typedef union __attribute__((aligned(32))) __trovec_v256 {
  __extension__ unsigned __int128 __half[2];
  TROVEC_LANES(32);
} __trovec_v256;

typedef union __attribute__((aligned(64))) __trovec_v512 {
  __extension__ unsigned __int128 __quarter[4];
  TROVEC_LANES(64);
} __trovec_v512;

#undef TROVEC_LANES

typedef __trovec_v64 __m64;
typedef __trovec_v128 __m128, __m128d, __m128i, __m128h, __m128bh;
typedef __trovec_v256 __m256, __m256d, __m256i, __m256h, __m256bh;
typedef __trovec_v512 __m512, __m512d, __m512i, __m512h, __m512bh;
/* Unaligned variants name the same layouts; alignment only matters to
 * the caller's own objects. */
typedef __m128 __m128_u;
typedef __m128d __m128d_u;
typedef __m128i __m128i_u;
typedef __m256 __m256_u;
typedef __m256d __m256d_u;
typedef __m256i __m256i_u;
typedef __m512 __m512_u;
typedef __m512d __m512d_u;
typedef __m512i __m512i_u;
typedef __m64 __m64_u;

/* A bfloat16 scalar: x86's name for the storage type of the bfloat16
 * conversions (_mm_cvtsbh_ss). It is __bf16 wherever the compiler has it
 * (GCC always; clang only when the target has the BF16 extension). Else it
 * is a structure of one half-precision member: a homogeneous floating-point
 * aggregate, which travels in a floating-point register (h0) as __bf16
 * does, so the library's functions are called the same way; and, like
 * __bf16, it takes no arithmetic or conversions, only its 16 bits copied
 * in and out. */
#if defined(__clang__) && !defined(__ARM_FEATURE_BF16)
typedef struct __trovec_bf16 {
  __fp16 __bits;
} __bfloat16;
#else
typedef __bf16 __bfloat16;
#endif

typedef uint8_t __mmask8;
typedef uint16_t __mmask16;
typedef uint32_t __mmask32;
typedef uint64_t __mmask64;

/* Control and status word (x86 layout, translated to FPCR/FPSR). */
#define _MM_EXCEPT_INVALID 0x0001
#define _MM_EXCEPT_DENORM 0x0002
#define _MM_EXCEPT_DIV_ZERO 0x0004
#define _MM_EXCEPT_OVERFLOW 0x0008
#define _MM_EXCEPT_UNDERFLOW 0x0010
#define _MM_EXCEPT_INEXACT 0x0020
#define _MM_EXCEPT_MASK 0x003f
#define _MM_MASK_INVALID 0x0080
#define _MM_MASK_DENORM 0x0100
#define _MM_MASK_DIV_ZERO 0x0200
#define _MM_MASK_OVERFLOW 0x0400
#define _MM_MASK_UNDERFLOW 0x0800
#define _MM_MASK_INEXACT 0x1000
#define _MM_MASK_MASK 0x1f80
#define _MM_ROUND_NEAREST 0x0000
#define _MM_ROUND_DOWN 0x2000
#define _MM_ROUND_UP 0x4000
#define _MM_ROUND_TOWARD_ZERO 0x6000
#define _MM_ROUND_MASK 0x6000
#define _MM_FLUSH_ZERO_MASK 0x8000
#define _MM_FLUSH_ZERO_ON 0x8000
#define _MM_FLUSH_ZERO_OFF 0x0000

/* Prefetch hints of _mm_prefetch (x86 names them in this enum). */
enum _mm_hint {
  _MM_HINT_ET0 = 7,
  _MM_HINT_ET1 = 6,
  _MM_HINT_T0 = 3,
  _MM_HINT_T1 = 2,
  _MM_HINT_T2 = 1,
  _MM_HINT_NTA = 0
};

/* Memory hints, index scales and broadcast codes of the extended
 * (converting) loads, gathers, stores and scatters of 512-bit values. */
typedef enum { _MM_HINT_NONE = 0, _MM_HINT_NT = 1 } _MM_MEM_HINT_ENUM;
typedef enum {
  _MM_SCALE_1 = 1,
  _MM_SCALE_2 = 2,
  _MM_SCALE_4 = 4,
  _MM_SCALE_8 = 8
} _MM_INDEX_SCALE_ENUM;
typedef enum {
  _MM_BROADCAST32_NONE = 0,
  _MM_BROADCAST_1X16 = 1,
  _MM_BROADCAST_4X16 = 2
} _MM_BROADCAST32_ENUM;
typedef enum {
  _MM_BROADCAST64_NONE = 0,
  _MM_BROADCAST_1X8 = 1,
  _MM_BROADCAST_4X8 = 2
} _MM_BROADCAST64_ENUM;

/* Conversion codes of the extended (converting) loads, gathers, stores and
 * scatters of 512-bit values. */
typedef enum {
  _MM_UPCONV_EPI32_NONE = 0,
  _MM_UPCONV_EPI32_UINT8 = 1,
  _MM_UPCONV_EPI32_SINT8 = 2,
  _MM_UPCONV_EPI32_UINT16 = 3,
  _MM_UPCONV_EPI32_SINT16 = 4
} _MM_UPCONV_EPI32_ENUM;
typedef enum {
  _MM_UPCONV_PS_NONE = 0,
  _MM_UPCONV_PS_FLOAT16 = 1,
  _MM_UPCONV_PS_UINT8 = 2,
  _MM_UPCONV_PS_SINT8 = 3,
  _MM_UPCONV_PS_UINT16 = 4,
  _MM_UPCONV_PS_SINT16 = 5
} _MM_UPCONV_PS_ENUM;
typedef enum { _MM_UPCONV_EPI64_NONE = 0 } _MM_UPCONV_EPI64_ENUM;
typedef enum { _MM_UPCONV_PD_NONE = 0 } _MM_UPCONV_PD_ENUM;
typedef enum {
  _MM_DOWNCONV_EPI32_NONE = 0,
  _MM_DOWNCONV_EPI32_UINT8 = 1,
  _MM_DOWNCONV_EPI32_SINT8 = 2,
  _MM_DOWNCONV_EPI32_UINT16 = 3,
  _MM_DOWNCONV_EPI32_SINT16 = 4
} _MM_DOWNCONV_EPI32_ENUM;
typedef enum {
  _MM_DOWNCONV_PS_NONE = 0,
  _MM_DOWNCONV_PS_FLOAT16 = 1,
  _MM_DOWNCONV_PS_UINT8 = 2,
  _MM_DOWNCONV_PS_SINT8 = 3,
  _MM_DOWNCONV_PS_UINT16 = 4,
  _MM_DOWNCONV_PS_SINT16 = 5
} _MM_DOWNCONV_PS_ENUM;
typedef enum { _MM_DOWNCONV_EPI64_NONE = 0 } _MM_DOWNCONV_EPI64_ENUM;
typedef enum { _MM_DOWNCONV_PD_NONE = 0 } _MM_DOWNCONV_PD_ENUM;

/* Register swizzle codes of _mm512_swizzle_*: the element each position
 * of a group of four receives, highest position first (A lowest). */
typedef enum {
  _MM_SWIZ_REG_NONE = 0,
  _MM_SWIZ_REG_CDAB = 1,
  _MM_SWIZ_REG_BADC = 2,
  _MM_SWIZ_REG_AAAA = 3,
  _MM_SWIZ_REG_BBBB = 4,
  _MM_SWIZ_REG_CCCC = 5,
  _MM_SWIZ_REG_DDDD = 6,
  _MM_SWIZ_REG_DACB = 7
} _MM_SWIZZLE_ENUM;
#define _MM_SWIZ_REG_DCBA _MM_SWIZ_REG_NONE

#define _MM_SHUFFLE(fp3, fp2, fp1, fp0)                                      \
  (((fp3) << 6) | ((fp2) << 4) | ((fp1) << 2) | (fp0))
#define _MM_SHUFFLE2(fp1, fp0) (((fp1) << 1) | (fp0))

/* Transposes the 4x4 matrix held in four rows (uses the 128-bit shuffle
 * functions, as on x86). */
#define _MM_TRANSPOSE4_PS(row0, row1, row2, row3)                            \
  do {                                                                       \
    __m128 __t0 = _mm_unpacklo_ps((row0), (row1));                           \
    __m128 __t1 = _mm_unpacklo_ps((row2), (row3));                           \
    __m128 __t2 = _mm_unpackhi_ps((row0), (row1));                           \
    __m128 __t3 = _mm_unpackhi_ps((row2), (row3));                           \
    (row0) = _mm_movelh_ps(__t0, __t1);                                      \
    (row1) = _mm_movehl_ps(__t1, __t0);                                      \
    (row2) = _mm_movelh_ps(__t2, __t3);                                      \
    (row3) = _mm_movehl_ps(__t3, __t2);                                      \
  } while (0)

/* Element selection for the SSE4.1 float insert and extract. */
#define _MM_MK_INSERTPS_NDX(src, dst, zmask) (((src) << 6) | ((dst) << 4) | (zmask))
#define _MM_EXTRACT_FLOAT(dst, src, ndx)                                     \
  do {                                                                       \
    __m128 __s = (src);                                                      \
    (dst) = _mm_cvtss_f32(_mm_shuffle_ps(__s, __s, (ndx) & 3));              \
  } while (0)
#define _MM_PICK_OUT_PS(src, ndx)                                            \
  _mm_insert_ps(_mm_setzero_ps(), (src), _MM_MK_INSERTPS_NDX((ndx), 0, 0x0e))

/* Rounding operands. */
#define _MM_FROUND_TO_NEAREST_INT 0x00
#define _MM_FROUND_TO_NEG_INF 0x01
#define _MM_FROUND_TO_POS_INF 0x02
#define _MM_FROUND_TO_ZERO 0x03
#define _MM_FROUND_CUR_DIRECTION 0x04
#define _MM_FROUND_RAISE_EXC 0x00
#define _MM_FROUND_NO_EXC 0x08
#define _MM_FROUND_NINT (_MM_FROUND_TO_NEAREST_INT | _MM_FROUND_RAISE_EXC)
#define _MM_FROUND_FLOOR (_MM_FROUND_TO_NEG_INF | _MM_FROUND_RAISE_EXC)
#define _MM_FROUND_CEIL (_MM_FROUND_TO_POS_INF | _MM_FROUND_RAISE_EXC)
#define _MM_FROUND_TRUNC (_MM_FROUND_TO_ZERO | _MM_FROUND_RAISE_EXC)
#define _MM_FROUND_RINT (_MM_FROUND_CUR_DIRECTION | _MM_FROUND_RAISE_EXC)
#define _MM_FROUND_NEARBYINT (_MM_FROUND_CUR_DIRECTION | _MM_FROUND_NO_EXC)

/* Floating-point compare predicates. */
#define _CMP_EQ_OQ 0x00
#define _CMP_LT_OS 0x01
#define _CMP_LE_OS 0x02
#define _CMP_UNORD_Q 0x03
#define _CMP_NEQ_UQ 0x04
#define _CMP_NLT_US 0x05
#define _CMP_NLE_US 0x06
#define _CMP_ORD_Q 0x07
#define _CMP_EQ_UQ 0x08
#define _CMP_NGE_US 0x09
#define _CMP_NGT_US 0x0a
#define _CMP_FALSE_OQ 0x0b
#define _CMP_NEQ_OQ 0x0c
#define _CMP_GE_OS 0x0d
#define _CMP_GT_OS 0x0e
#define _CMP_TRUE_UQ 0x0f
#define _CMP_EQ_OS 0x10
#define _CMP_LT_OQ 0x11
#define _CMP_LE_OQ 0x12
#define _CMP_UNORD_S 0x13
#define _CMP_NEQ_US 0x14
#define _CMP_NLT_UQ 0x15
#define _CMP_NLE_UQ 0x16
#define _CMP_ORD_S 0x17
#define _CMP_EQ_US 0x18
#define _CMP_NGE_UQ 0x19
#define _CMP_NGT_UQ 0x1a
#define _CMP_FALSE_OS 0x1b
#define _CMP_NEQ_OS 0x1c
#define _CMP_GE_OQ 0x1d
#define _CMP_GT_OQ 0x1e
#define _CMP_TRUE_US 0x1f

/* getmant: the interval the mantissa is normalised into, and what
 * becomes of the sign. */
typedef enum {
  _MM_MANT_NORM_1_2 = 0,
  _MM_MANT_NORM_p5_2 = 1,
  _MM_MANT_NORM_p5_1 = 2,
  _MM_MANT_NORM_p75_1p5 = 3
} _MM_MANTISSA_NORM_ENUM;
typedef enum {
  _MM_MANT_SIGN_src = 0,
  _MM_MANT_SIGN_zero = 1,
  _MM_MANT_SIGN_nan = 2
} _MM_MANTISSA_SIGN_ENUM;

/* Integer compare predicates of the mask-producing compares. */
typedef enum {
  _MM_CMPINT_EQ = 0,
  _MM_CMPINT_LT = 1,
  _MM_CMPINT_LE = 2,
  _MM_CMPINT_UNUSED = 3,
  _MM_CMPINT_FALSE = 3,
  _MM_CMPINT_NE = 4,
  _MM_CMPINT_NLT = 5,
  _MM_CMPINT_GE = 5,
  _MM_CMPINT_NLE = 6,
  _MM_CMPINT_GT = 6,
  _MM_CMPINT_TRUE = 7
} _MM_CMPINT_ENUM;

/* Shuffle controls of the 32-bit shuffles within 128-bit lanes, as x86
 * spells them: one letter per result element, highest first, naming the
 * source element (A lowest), so _MM_PERM_DCBA (0xE4) is the identity.
 * The macros put commas only between enumerators: C90 and C++98 take none
 * after the last. */
#define TV_PERM1_(p, v) _MM_PERM_##p##A = 4 * (v), _MM_PERM_##p##B = 4 * (v) + 1, \
                        _MM_PERM_##p##C = 4 * (v) + 2, _MM_PERM_##p##D = 4 * (v) + 3
#define TV_PERM2_(p, v) TV_PERM1_(p##A, 4 * (v)), TV_PERM1_(p##B, 4 * (v) + 1), \
                        TV_PERM1_(p##C, 4 * (v) + 2), TV_PERM1_(p##D, 4 * (v) + 3)
#define TV_PERM3_(p, v) TV_PERM2_(p##A, 4 * (v)), TV_PERM2_(p##B, 4 * (v) + 1), \
                        TV_PERM2_(p##C, 4 * (v) + 2), TV_PERM2_(p##D, 4 * (v) + 3)
typedef enum { TV_PERM3_(A, 0), TV_PERM3_(B, 1), TV_PERM3_(C, 2), TV_PERM3_(D, 3) } _MM_PERM_ENUM;
#undef TV_PERM1_
#undef TV_PERM2_
#undef TV_PERM3_

/* Ternary-logic operand tables: an immediate is written as a boolean
 * expression of these (_MM_TERNLOG_A & _MM_TERNLOG_B, ...). */
typedef enum {
  _MM_TERNLOG_A = 0xF0,
  _MM_TERNLOG_B = 0xCC,
  _MM_TERNLOG_C = 0xAA
} _MM_TERNLOG_ENUM;

/* SSE4.2 string-compare controls. */
#define _SIDD_UBYTE_OPS 0x00
#define _SIDD_UWORD_OPS 0x01
#define _SIDD_SBYTE_OPS 0x02
#define _SIDD_SWORD_OPS 0x03
#define _SIDD_CMP_EQUAL_ANY 0x00
#define _SIDD_CMP_RANGES 0x04
#define _SIDD_CMP_EQUAL_EACH 0x08
#define _SIDD_CMP_EQUAL_ORDERED 0x0c
#define _SIDD_POSITIVE_POLARITY 0x00
#define _SIDD_NEGATIVE_POLARITY 0x10
#define _SIDD_MASKED_POSITIVE_POLARITY 0x20
#define _SIDD_MASKED_NEGATIVE_POLARITY 0x30
#define _SIDD_LEAST_SIGNIFICANT 0x00
#define _SIDD_MOST_SIGNIFICANT 0x40
#define _SIDD_BIT_MASK 0x00
#define _SIDD_UNIT_MASK 0x40

#ifdef __cplusplus
}
#endif

#endif

/* Shapes of the 256-bit integer and bitwise forms on two 128-bit halves:
 * an operand's half h as NEON lanes of one type, and a form with its
 * merge- and zero-masked forms from one NEON expression of the half. */
#ifndef TV_NEON256_INT_VIEWS_H
#define TV_NEON256_INT_VIEWS_H

#include "tv_neon256.h"

/* Half h of a or b (names the form's parameters use) as NEON lanes. */
#define TV_IA(view) ((TV_IQ_##view)TV_HALFQ(a, h))
#define TV_IB(view) ((TV_IQ_##view)TV_HALFQ(b, h))
#define TV_IQ_u8 uint8x16_t
#define TV_IQ_s8 int8x16_t
#define TV_IQ_u16 uint16x8_t
#define TV_IQ_s16 int16x8_t
#define TV_IQ_u32 uint32x4_t
#define TV_IQ_s32 int32x4_t
#define TV_IQ_u64 uint64x2_t
#define TV_IQ_s64 int64x2_t

/* Two-operand and one-operand integer forms, all three hidden twins. */
#define TV_I256_ALL2(op, kt, width, q)                                        \
  TV_N256_FORMS3(TV_NEON256, __m256i, op, kt, width, q, __m256i a, __m256i b)
#define TV_I256_MASKED2(op, kt, width, q)                                     \
  TV_N256_MASKED(TV_NEON256, __m256i, op, kt, width, q, __m256i a, __m256i b)
#define TV_I256_PLAIN2(name, q) TV_N256_PLAIN(TV_NEON256, __m256i, name, q, __m256i a, __m256i b)

#endif

/* 256-bit lane-wise add, subtract, multiply, divide and bitwise logic on
 * two 128-bit halves (one NEON instruction per half), and the upper-state
 * controls. Floating-point lanes follow the AArch64 instructions under
 * the caller's FPCR: an invalid operation gives the default NaN, sign
 * bit clear, where x86 sets it. */
#include "tv_neon256.h"

#define TV_OP2(name, type, q) TV_N256_PLAIN(TV_NEON256, type, name, q, type a, type b)
/* The two operands' halves as NEON vectors of one lane type. */
#define TV_A(view) ((TV_Q_##view)TV_HALFQ(a, h))
#define TV_B(view) ((TV_Q_##view)TV_HALFQ(b, h))
#define TV_Q_u8 uint8x16_t
#define TV_Q_u16 uint16x8_t
#define TV_Q_u32 uint32x4_t
#define TV_Q_u64 uint64x2_t
#define TV_Q_f32 float32x4_t
#define TV_Q_f64 float64x2_t

TV_OP2(_mm256_add_epi8, __m256i, vaddq_u8(TV_A(u8), TV_B(u8)))
TV_OP2(_mm256_add_epi16, __m256i, vaddq_u16(TV_A(u16), TV_B(u16)))
TV_OP2(_mm256_add_epi32, __m256i, vaddq_u32(TV_A(u32), TV_B(u32)))
TV_OP2(_mm256_add_epi64, __m256i, vaddq_u64(TV_A(u64), TV_B(u64)))
TV_OP2(_mm256_sub_epi8, __m256i, vsubq_u8(TV_A(u8), TV_B(u8)))
TV_OP2(_mm256_sub_epi16, __m256i, vsubq_u16(TV_A(u16), TV_B(u16)))
TV_OP2(_mm256_sub_epi32, __m256i, vsubq_u32(TV_A(u32), TV_B(u32)))
TV_OP2(_mm256_sub_epi64, __m256i, vsubq_u64(TV_A(u64), TV_B(u64)))
TV_OP2(_mm256_mullo_epi16, __m256i, vmulq_u16(TV_A(u16), TV_B(u16)))
TV_OP2(_mm256_mullo_epi32, __m256i, vmulq_u32(TV_A(u32), TV_B(u32)))
TV_OP2(_mm256_add_ps, __m256, vaddq_f32(TV_A(f32), TV_B(f32)))
TV_OP2(_mm256_add_pd, __m256d, vaddq_f64(TV_A(f64), TV_B(f64)))
TV_OP2(_mm256_sub_ps, __m256, vsubq_f32(TV_A(f32), TV_B(f32)))
TV_OP2(_mm256_sub_pd, __m256d, vsubq_f64(TV_A(f64), TV_B(f64)))
TV_OP2(_mm256_mul_ps, __m256, vmulq_f32(TV_A(f32), TV_B(f32)))
TV_OP2(_mm256_mul_pd, __m256d, vmulq_f64(TV_A(f64), TV_B(f64)))
TV_OP2(_mm256_div_ps, __m256, vdivq_f32(TV_A(f32), TV_B(f32)))
TV_OP2(_mm256_div_pd, __m256d, vdivq_f64(TV_A(f64), TV_B(f64)))
TV_OP2(_mm256_and_si256, __m256i, vandq_u8(TV_A(u8), TV_B(u8)))
TV_OP2(_mm256_or_si256, __m256i, vorrq_u8(TV_A(u8), TV_B(u8)))
TV_OP2(_mm256_xor_si256, __m256i, veorq_u8(TV_A(u8), TV_B(u8)))
TV_OP2(_mm256_or_ps, __m256, vorrq_u8(TV_A(u8), TV_B(u8)))
TV_OP2(_mm256_or_pd, __m256d, vorrq_u8(TV_A(u8), TV_B(u8)))
/* andnot is (NOT a) AND b. */
TV_OP2(_mm256_andnot_si256, __m256i, vbicq_u8(TV_B(u8), TV_A(u8)))
TV_OP2(_mm256_andnot_ps, __m256, vbicq_u8(TV_B(u8), TV_A(u8)))
TV_OP2(_mm256_andnot_pd, __m256d, vbicq_u8(TV_B(u8), TV_A(u8)))
TV_N256_MASK(TV_NEON256, __m256, andnot_ps, __mmask8, 32, vbicq_u8(TV_B(u8), TV_A(u8)), __m256 a, __m256 b)
TV_N256_MASK(TV_NEON256, __m256d, andnot_pd, __mmask8, 64, vbicq_u8(TV_B(u8), TV_A(u8)), __m256d a, __m256d b)
TV_N256_MASKZ(TV_NEON256, __m256, andnot_ps, __mmask8, 32, vbicq_u8(TV_B(u8), TV_A(u8)), __m256 a, __m256 b)
TV_N256_MASKZ(TV_NEON256, __m256d, andnot_pd, __mmask8, 64, vbicq_u8(TV_B(u8), TV_A(u8)), __m256d a, __m256d b)

/* x86's upper-state transition has no counterpart here, and no result of
 * the C interface depends on register contents across a call. */
TV_NEON256(void, _mm256_zeroupper, (void)) {}

/* Every SIMD register cleared but the low 64 bits of v8-v15, which the
 * procedure-call standard has the callee preserve: a MOVI zeroes the
 * whole register (the SVE bits above 128 too), an FMOV of d8 to itself
 * zeroes bits 64 and up. Nothing but those register bits changes. */
#define TV_ZA_ZERO(n) "movi v" #n ".2d, #0\n\t"
#define TV_ZA_KEEP_LOW(n) "fmov d" #n ", d" #n "\n\t"
TV_NEON256_ONLY(void, _mm256_zeroall, (void)) {
  __asm__ volatile(TV_ZA_ZERO(0) TV_ZA_ZERO(1) TV_ZA_ZERO(2) TV_ZA_ZERO(3)
                   TV_ZA_ZERO(4) TV_ZA_ZERO(5) TV_ZA_ZERO(6) TV_ZA_ZERO(7)
                   TV_ZA_KEEP_LOW(8) TV_ZA_KEEP_LOW(9) TV_ZA_KEEP_LOW(10) TV_ZA_KEEP_LOW(11)
                   TV_ZA_KEEP_LOW(12) TV_ZA_KEEP_LOW(13) TV_ZA_KEEP_LOW(14) TV_ZA_KEEP_LOW(15)
                   TV_ZA_ZERO(16) TV_ZA_ZERO(17) TV_ZA_ZERO(18) TV_ZA_ZERO(19)
                   TV_ZA_ZERO(20) TV_ZA_ZERO(21) TV_ZA_ZERO(22) TV_ZA_ZERO(23)
                   TV_ZA_ZERO(24) TV_ZA_ZERO(25) TV_ZA_ZERO(26) TV_ZA_ZERO(27)
                   TV_ZA_ZERO(28) TV_ZA_ZERO(29) TV_ZA_ZERO(30) TV_ZA_ZERO(31)
                   :
                   :
                   : "v0", "v1", "v2", "v3", "v4", "v5", "v6", "v7", "v16", "v17", "v18", "v19",
                     "v20", "v21", "v22", "v23", "v24", "v25", "v26", "v27", "v28", "v29", "v30",
                     "v31");
}

/* MMX arithmetic, compares, logic, minimum, maximum, averages and SAD. */
#include "mmx_common.h"

TV_MMX_LANEWISE(_mm_add_pi8, _m_paddb, vadd_s8, s8)
TV_MMX_LANEWISE(_mm_add_pi16, _m_paddw, vadd_s16, s16)
TV_MMX_LANEWISE(_mm_add_pi32, _m_paddd, vadd_s32, s32)
TV_MMX_LANEWISE(_mm_adds_pi8, _m_paddsb, vqadd_s8, s8)
TV_MMX_LANEWISE(_mm_adds_pi16, _m_paddsw, vqadd_s16, s16)
TV_MMX_LANEWISE(_mm_adds_pu8, _m_paddusb, vqadd_u8, u8)
TV_MMX_LANEWISE(_mm_adds_pu16, _m_paddusw, vqadd_u16, u16)
TV_MMX_LANEWISE(_mm_sub_pi8, _m_psubb, vsub_s8, s8)
TV_MMX_LANEWISE(_mm_sub_pi16, _m_psubw, vsub_s16, s16)
TV_MMX_LANEWISE(_mm_sub_pi32, _m_psubd, vsub_s32, s32)
TV_MMX_LANEWISE1(_mm_sub_si64, vsub_s64, s64)
TV_MMX_LANEWISE(_mm_subs_pi8, _m_psubsb, vqsub_s8, s8)
TV_MMX_LANEWISE(_mm_subs_pi16, _m_psubsw, vqsub_s16, s16)
TV_MMX_LANEWISE(_mm_subs_pu8, _m_psubusb, vqsub_u8, u8)
TV_MMX_LANEWISE(_mm_subs_pu16, _m_psubusw, vqsub_u16, u16)

/* Compares give all ones in a true lane. */
TV_MMX_BINARY2(_mm_cmpeq_pi8, _m_pcmpeqb, tv_m64_u8(vceq_s8(tv_d_s8(a), tv_d_s8(b))))
TV_MMX_BINARY2(_mm_cmpeq_pi16, _m_pcmpeqw, tv_m64_u16(vceq_s16(tv_d_s16(a), tv_d_s16(b))))
TV_MMX_BINARY2(_mm_cmpeq_pi32, _m_pcmpeqd, tv_m64_u32(vceq_s32(tv_d_s32(a), tv_d_s32(b))))
TV_MMX_BINARY2(_mm_cmpgt_pi8, _m_pcmpgtb, tv_m64_u8(vcgt_s8(tv_d_s8(a), tv_d_s8(b))))
TV_MMX_BINARY2(_mm_cmpgt_pi16, _m_pcmpgtw, tv_m64_u16(vcgt_s16(tv_d_s16(a), tv_d_s16(b))))
TV_MMX_BINARY2(_mm_cmpgt_pi32, _m_pcmpgtd, tv_m64_u32(vcgt_s32(tv_d_s32(a), tv_d_s32(b))))

/* Multiplies: full products in 32 bits, then the half x86 keeps. */
static inline __m64 mullo_pi16(__m64 a, __m64 b) {
  return tv_m64_s16(vmul_s16(tv_d_s16(a), tv_d_s16(b)));
}
static inline __m64 mulhi_pi16(__m64 a, __m64 b) {
  return tv_m64_s16(vshrn_n_s32(vmull_s16(tv_d_s16(a), tv_d_s16(b)), 16));
}
static inline __m64 mulhi_pu16(__m64 a, __m64 b) {
  return tv_m64_u16(vshrn_n_u32(vmull_u16(tv_d_u16(a), tv_d_u16(b)), 16));
}
/* Pair sums wrap like x86 (-32768 * -32768 * 2 gives 0x80000000). */
static inline __m64 madd_pi16(__m64 a, __m64 b) {
  int32x4_t p = vmull_s16(tv_d_s16(a), tv_d_s16(b));
  return tv_m64_s32(vget_low_s32(vpaddq_s32(p, p)));
}
TV_MMX_BINARY2(_mm_mullo_pi16, _m_pmullw, mullo_pi16(a, b))
TV_MMX_BINARY2(_mm_mulhi_pi16, _m_pmulhw, mulhi_pi16(a, b))
TV_MMX_BINARY2(_mm_mulhi_pu16, _m_pmulhuw, mulhi_pu16(a, b))
TV_MMX_BINARY2(_mm_madd_pi16, _m_pmaddwd, madd_pi16(a, b))

/* ((a * b >> 14) + 1) >> 1, truncated to 16 bits without saturation:
 * -32768 * -32768 gives 0x8000 as on x86 (SQRDMULH would saturate). */
TV_MMX_BINARY(_mm_mulhrs_pi16,
              tv_m64_s16(vmovn_s32(vrshrq_n_s32(vmull_s16(tv_d_s16(a), tv_d_s16(b)), 15))))

/* Unsigned bytes of a times signed bytes of b (each product fits 16 bits),
 * adjacent products added with signed saturation. */
static inline __m64 maddubs_pi16(__m64 a, __m64 b) {
  int16x8_t p = vmulq_s16(vreinterpretq_s16_u16(vmovl_u8(tv_d_u8(a))), vmovl_s8(tv_d_s8(b)));
  return tv_m64_s16(vqadd_s16(vget_low_s16(vuzp1q_s16(p, p)), vget_low_s16(vuzp2q_s16(p, p))));
}
TV_MMX_BINARY(_mm_maddubs_pi16, maddubs_pi16(a, b))
TV_MMX_BINARY(_mm_mul_su32, tv_m64_u64(vget_low_u64(vmull_u32(tv_d_u32(a), tv_d_u32(b)))))

TV_MMX_LANEWISE(_mm_and_si64, _m_pand, vand_u64, u64)
TV_MMX_LANEWISE(_mm_or_si64, _m_por, vorr_u64, u64)
TV_MMX_LANEWISE(_mm_xor_si64, _m_pxor, veor_u64, u64)
/* (NOT a) AND b: BIC takes the operand to invert second. */
TV_MMX_BINARY2(_mm_andnot_si64, _m_pandn, tv_m64_u64(vbic_u64(tv_d_u64(b), tv_d_u64(a))))

TV_MMX_LANEWISE(_mm_max_pi16, _m_pmaxsw, vmax_s16, s16)
TV_MMX_LANEWISE(_mm_max_pu8, _m_pmaxub, vmax_u8, u8)
TV_MMX_LANEWISE(_mm_min_pi16, _m_pminsw, vmin_s16, s16)
TV_MMX_LANEWISE(_mm_min_pu8, _m_pminub, vmin_u8, u8)

/* Rounding-up averages without overflow. */
TV_MMX_LANEWISE1(_mm_avg_pu8, vrhadd_u8, u8)
TV_MMX_LANEWISE1(_mm_avg_pu16, vrhadd_u16, u16)
TROVEC_API __m64 _m_pavgb(__m64 a, __m64 b) { return _mm_avg_pu8(a, b); }
TROVEC_API __m64 _m_pavgw(__m64 a, __m64 b) { return _mm_avg_pu16(a, b); }

/* Sum of absolute differences in the low 16 bits, the rest 0. */
static inline __m64 sad_pu8(__m64 a, __m64 b) {
  __m64 r;
  r.__whole = vaddlv_u8(vabd_u8(tv_d_u8(a), tv_d_u8(b)));
  return r;
}
TV_MMX_BINARY2(_mm_sad_pu8, _m_psadbw, sad_pu8(a, b))

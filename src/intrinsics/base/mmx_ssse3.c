/* SSSE3 operations on __m64. */
#include "mmx_common.h"

/* abs of the minimum stays the minimum's bit pattern, as on x86. */
TROVEC_API __m64 _mm_abs_pi8(__m64 a) { return tv_m64_s8(vabs_s8(tv_d_s8(a))); }
TROVEC_API __m64 _mm_abs_pi16(__m64 a) { return tv_m64_s16(vabs_s16(tv_d_s16(a))); }
TROVEC_API __m64 _mm_abs_pi32(__m64 a) { return tv_m64_s32(vabs_s32(tv_d_s32(a))); }

/* a negated where b < 0 (wrapping), zeroed where b == 0, else kept. */
static inline __m64 sign_s8(__m64 a, __m64 b) {
  int8x8_t x = tv_d_s8(a), y = tv_d_s8(b);
  x = vbsl_s8(vcltz_s8(y), vneg_s8(x), x);
  return tv_m64_s8(vbic_s8(x, vreinterpret_s8_u8(vceqz_s8(y))));
}
static inline __m64 sign_s16(__m64 a, __m64 b) {
  int16x4_t x = tv_d_s16(a), y = tv_d_s16(b);
  x = vbsl_s16(vcltz_s16(y), vneg_s16(x), x);
  return tv_m64_s16(vbic_s16(x, vreinterpret_s16_u16(vceqz_s16(y))));
}
static inline __m64 sign_s32(__m64 a, __m64 b) {
  int32x2_t x = tv_d_s32(a), y = tv_d_s32(b);
  x = vbsl_s32(vcltz_s32(y), vneg_s32(x), x);
  return tv_m64_s32(vbic_s32(x, vreinterpret_s32_u32(vceqz_s32(y))));
}
TV_MMX_BINARY(_mm_sign_pi8, sign_s8(a, b))
TV_MMX_BINARY(_mm_sign_pi16, sign_s16(a, b))
TV_MMX_BINARY(_mm_sign_pi32, sign_s32(a, b))

/* Horizontal forms: a's pairs in the low half, b's in the high half. */
TV_MMX_LANEWISE1(_mm_hadd_pi16, vpadd_s16, s16)
TV_MMX_LANEWISE1(_mm_hadd_pi32, vpadd_s32, s32)
TV_MMX_BINARY(_mm_hadds_pi16, tv_m64_s16(vqadd_s16(vuzp1_s16(tv_d_s16(a), tv_d_s16(b)),
                                                    vuzp2_s16(tv_d_s16(a), tv_d_s16(b)))))
TV_MMX_BINARY(_mm_hsub_pi16, tv_m64_s16(vsub_s16(vuzp1_s16(tv_d_s16(a), tv_d_s16(b)),
                                                  vuzp2_s16(tv_d_s16(a), tv_d_s16(b)))))
TV_MMX_BINARY(_mm_hsub_pi32, tv_m64_s32(vsub_s32(vuzp1_s32(tv_d_s32(a), tv_d_s32(b)),
                                                  vuzp2_s32(tv_d_s32(a), tv_d_s32(b)))))
TV_MMX_BINARY(_mm_hsubs_pi16, tv_m64_s16(vqsub_s16(vuzp1_s16(tv_d_s16(a), tv_d_s16(b)),
                                                    vuzp2_s16(tv_d_s16(a), tv_d_s16(b)))))

/* Byte i = 0 when bit 7 of control byte i is set, else a[control & 7]:
 * TBL yields 0 for the out-of-range indices that bit 7 leaves. */
TV_MMX_BINARY(_mm_shuffle_pi8,
              tv_m64_u8(vtbl1_u8(tv_d_u8(a), vand_u8(tv_d_u8(b), vdup_n_u8(0x87)))))

/* Bytes n.. of the 24-byte sequence b, a, 8 zero bytes; n >= 16 gives 0. */
TROVEC_API __m64 _mm_alignr_pi8(__m64 a, __m64 b, int n) {
  unsigned count = (unsigned)n;
  if (count >= 16) return (__m64){0};
  unsigned __int128 both = (unsigned __int128)a.__whole << 64 | b.__whole;
  return (__m64){.__whole = (uint64_t)(both >> (8 * count))};
}

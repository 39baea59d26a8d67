/* MMX packs, interleaves, lane moves, shuffles, masked store and the moves
 * between __m64 and integers. */
#include "mmx_common.h"
#include "tv_tables.h"

/* Packs saturate a's lanes into the low half and b's into the high half. */
TV_MMX_BINARY2(_mm_packs_pi16, _m_packsswb,
               tv_m64_s8(vqmovn_s16(vcombine_s16(tv_d_s16(a), tv_d_s16(b)))))
TV_MMX_BINARY2(_mm_packs_pi32, _m_packssdw,
               tv_m64_s16(vqmovn_s32(vcombine_s32(tv_d_s32(a), tv_d_s32(b)))))
TV_MMX_BINARY2(_mm_packs_pu16, _m_packuswb,
               tv_m64_u8(vqmovun_s16(vcombine_s16(tv_d_s16(a), tv_d_s16(b)))))

TV_MMX_LANEWISE(_mm_unpacklo_pi8, _m_punpcklbw, vzip1_u8, u8)
TV_MMX_LANEWISE(_mm_unpacklo_pi16, _m_punpcklwd, vzip1_u16, u16)
TV_MMX_LANEWISE(_mm_unpacklo_pi32, _m_punpckldq, vzip1_u32, u32)
TV_MMX_LANEWISE(_mm_unpackhi_pi8, _m_punpckhbw, vzip2_u8, u8)
TV_MMX_LANEWISE(_mm_unpackhi_pi16, _m_punpckhwd, vzip2_u16, u16)
TV_MMX_LANEWISE(_mm_unpackhi_pi32, _m_punpckhdq, vzip2_u32, u32)

/* Bit 7 of each byte, byte 0 in bit 0. */
static inline int movemask_pi8(__m64 a) {
  uint8x8_t set = vclt_s8(tv_d_s8(a), vdup_n_s8(0));
  return vaddv_u8(vand_u8(set, vld1_u8(g_mask_epi8)));
}
TROVEC_API int _mm_movemask_pi8(__m64 a) { return movemask_pi8(a); }
TROVEC_API int _m_pmovmskb(__m64 a) { return movemask_pi8(a); }

/* Lane indices are taken modulo the lane count. */
/* Lane n & 3 at bit 16 * (n & 3) of the register: mask and shift, no
 * indexed store through the stack. */
static inline __m64 insert_pi16(__m64 a, int d, int n) {
  unsigned at = 16u * ((unsigned)n & 3);
  a.__whole = (a.__whole & ~(0xFFFFull << at)) | (uint64_t)(uint16_t)d << at;
  return a;
}
TROVEC_API __m64 _mm_insert_pi16(__m64 a, int d, int n) { return insert_pi16(a, d, n); }
TROVEC_API __m64 _m_pinsrw(__m64 a, int d, int n) { return insert_pi16(a, d, n); }
TROVEC_API int _mm_extract_pi16(__m64 a, int n) {
  return (uint16_t)(a.__whole >> (16u * ((unsigned)n & 3)));
}
TROVEC_API int _m_pextrw(__m64 a, int n) { return _mm_extract_pi16(a, n); }

static inline __m64 shuffle_pi16(__m64 a, int n) {
  return tv_m64_u8(vtbl1_u8(tv_d_u8(a), vld1_u8(g_shuffle_picks[(uint8_t)n].halves)));
}
TROVEC_API __m64 _mm_shuffle_pi16(__m64 a, int n) { return shuffle_pi16(a, n); }
TROVEC_API __m64 _m_pshufw(__m64 a, int n) { return shuffle_pi16(a, n); }

/* Only bytes whose mask byte has bit 7 set are written; the others are
 * neither read nor written. */
static inline void maskmove_si64(__m64 a, __m64 mask, char *p) {
  unsigned which = (unsigned)movemask_pi8(mask);
  while (which) {
    unsigned i = (unsigned)__builtin_ctz(which);
    p[i] = (char)a.__u8[i];
    which &= which - 1;
  }
}
TROVEC_API void _mm_maskmove_si64(__m64 a, __m64 mask, char *p) { maskmove_si64(a, mask, p); }
TROVEC_API void _m_maskmovq(__m64 a, __m64 mask, char *p) { maskmove_si64(a, mask, p); }

TROVEC_API __m64 _mm_cvtsi32_si64(int a) { return (__m64){.__whole = (uint32_t)a}; }
TROVEC_API __m64 _m_from_int(int a) { return (__m64){.__whole = (uint32_t)a}; }
TROVEC_API int _mm_cvtsi64_si32(__m64 a) { return (int)a.__whole; }
TROVEC_API int _m_to_int(__m64 a) { return (int)a.__whole; }
TROVEC_API __m64 _mm_cvtsi64_m64(long long a) { return (__m64){.__whole = (uint64_t)a}; }
TROVEC_API __m64 _m_from_int64(long long a) { return (__m64){.__whole = (uint64_t)a}; }
TROVEC_API long long _mm_cvtm64_si64(__m64 a) { return (long long)a.__whole; }
TROVEC_API long long _m_to_int64(__m64 a) { return (long long)a.__whole; }

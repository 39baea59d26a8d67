/* Entry points of the string compares: decode the immediate, find the
 * valid lengths, run the kernel the low four immediate bits select, apply
 * the polarity and shape the result as an index, a mask or a flag.
 * Immediate bits 7 and above are ignored. */
#include "tv_neon.h"
#include "tv_string128.h"

static inline int elements(int imm) { return imm & 1 ? 8 : 16; }

/* Implicit length: the index of the first zero element, or n. */
static inline int implicit_length(__m128i v, int imm) {
  uint32_t zeros;
  if (imm & 1) {
    zeros = vaddvq_u16(vandq_u16(vceqzq_u16(tv_q_u16(v)), vld1q_u16(g_mask_epi16)));
  } else {
    uint8x16_t m = vandq_u8(vceqzq_u8(tv_q_u8(v)), vld1q_u8(g_mask_epi8));
    zeros = vaddv_u8(vget_low_u8(m)) | (uint32_t)vaddv_u8(vget_high_u8(m)) << 8;
  }
  return zeros ? __builtin_ctz(zeros) : elements(imm);
}

/* Explicit length: the magnitude, saturated to n (-2^31 gives n too). */
static inline int explicit_length(int len, int imm) {
  unsigned magnitude = len < 0 ? 0u - (unsigned)len : (unsigned)len;
  unsigned n = (unsigned)elements(imm);
  return (int)(magnitude < n ? magnitude : n);
}

/* IntRes2: the kernel's bits after the polarity, limited to n bits. */
static inline uint32_t aggregate(__m128i a, int la, __m128i b, int lb, int imm) {
  CmpStrKernel *kernel = (CmpStrKernel *)g_FunListCmpStr[imm & 15].fn;
  uint32_t r = kernel(tv_q_u8(a), la, tv_q_u8(b), lb);
  switch ((imm >> 4) & 3) {
    case 1: r = ~r; break;                        /* negative */
    case 3: r ^= (1u << lb) - 1; break;           /* masked negative */
    default: break;                               /* positive */
  }
  return r & ((1u << elements(imm)) - 1);
}

static inline int index_of(uint32_t r, int imm) {
  if (r == 0) return elements(imm);
  return imm & 0x40 ? 31 - __builtin_clz(r) : __builtin_ctz(r);
}

/* Bit 6 set: every element whose bit is set becomes all ones, through the
 * lane-bit tables; clear: the bits themselves in the low bits. */
static inline __m128i mask_of(uint32_t r, int imm) {
  if (!(imm & 0x40)) {
    __m128i m = {0};
    m.__u32[0] = r;
    return m;
  }
  if (imm & 1)
    return tv_m128_u16(vtstq_u16(vdupq_n_u16((uint16_t)r), vld1q_u16(g_mask_epi16)));
  uint8x16_t spread = vcombine_u8(vdup_n_u8((uint8_t)r), vdup_n_u8((uint8_t)(r >> 8)));
  return tv_m128_u8(vtstq_u8(spread, vld1q_u8(g_mask_epi8)));
}

/* Each result shape once, for both length forms. r is IntRes2, lb the
 * valid length of b. */
#define TV_CMPSTR(suffix, type, result)                                      \
  TROVEC_API type _mm_cmpistr##suffix(__m128i a, __m128i b, int imm) {       \
    int lb = implicit_length(b, imm);                                        \
    uint32_t r = aggregate(a, implicit_length(a, imm), b, lb, imm);          \
    return result;                                                           \
  }                                                                          \
  TROVEC_API type _mm_cmpestr##suffix(__m128i a, int lena, __m128i b, int lenb, \
                                      int imm) {                             \
    int lb = explicit_length(lenb, imm);                                     \
    uint32_t r = aggregate(a, explicit_length(lena, imm), b, lb, imm);       \
    return result;                                                           \
  }
TV_CMPSTR(i, int, index_of(r, imm))
TV_CMPSTR(m, __m128i, mask_of(r, imm))
TV_CMPSTR(c, int, r != 0)
TV_CMPSTR(o, int, (int)(r & 1))
TV_CMPSTR(a, int, r == 0 && lb == elements(imm))

/* Whether b holds a zero element; no aggregation runs. */
TROVEC_API int _mm_cmpistrz(__m128i a, __m128i b, int imm) {
  (void)a;
  return implicit_length(b, imm) < elements(imm);
}

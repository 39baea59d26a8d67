/* 512-bit narrowing conversions (truncating, signed- and unsigned-
 * saturating), their masked narrowing stores, and the saturating packs,
 * on NEON quarters.
 *
 * A conversion narrows pairs of 16-byte chunks with XTN, SQXTN or UQXTN
 * until the lanes reach the destination width: one saturating step after
 * another clamps exactly as one clamp does (a signed value stays signed,
 * an unsigned one unsigned), and the chunks keep lane order. A result of
 * 8 bytes (8 x 64-bit lanes to bytes) fills bytes 8-15 with zeros
 * whatever src and k hold. A masked store writes the selected elements
 * only, each at base + i * element size, and touches no other byte. */
#include <string.h>

#include "conv512.h"

#define I512 __m512i
#define I256 __m256i
#define I128 __m128i

enum { TRUNC, SSAT, USAT };

/* One halving step of 16-byte chunk x, lanes of `from` bits. */
static inline uint8x8_t tv_half_step(uint8x16_t x, int from, int kind) {
  switch (from) {
    case 16:
      return kind == TRUNC ? vmovn_u16(vreinterpretq_u16_u8(x))
             : kind == SSAT ? vreinterpret_u8_s8(vqmovn_s16(vreinterpretq_s16_u8(x)))
                            : vqmovn_u16(vreinterpretq_u16_u8(x));
    case 32:
      return vreinterpret_u8_u16(kind == TRUNC ? vmovn_u32(vreinterpretq_u32_u8(x))
                                 : kind == SSAT ? vreinterpret_u16_s16(vqmovn_s32(vreinterpretq_s32_u8(x)))
                                                : vqmovn_u32(vreinterpretq_u32_u8(x)));
    default:
      return vreinterpret_u8_u32(kind == TRUNC ? vmovn_u64(vreinterpretq_u64_u8(x))
                                 : kind == SSAT ? vreinterpret_u32_s32(vqmovn_s64(vreinterpretq_s64_u8(x)))
                                                : vqmovn_u64(vreinterpretq_u64_u8(x)));
  }
}
/* The narrowed lanes of a (from-bit lanes to `to` bits) as two 16-byte
 * chunks, in lane order; bytes past the result are zero. */
typedef struct {
  uint8x16_t c[2];
} tv_narrowed;
static inline tv_narrowed tv_narrow512(const I512 *a, int from, int to, int kind) {
  uint8x16_t c[4];
  int n = 4;
  for (int q = 0; q < 4; q++) c[q] = vld1q_u8(a->__u8 + 16 * q);
  for (int w = from; w > to; w /= 2) {
    if (n == 1) {
      c[0] = vcombine_u8(tv_half_step(c[0], w, kind), vdup_n_u8(0));
    } else {
      for (int i = 0; i < n / 2; i++)
        c[i] = vcombine_u8(tv_half_step(c[2 * i], w, kind), tv_half_step(c[2 * i + 1], w, kind));
      n /= 2;
    }
  }
  tv_narrowed r = {{c[0], n == 2 ? c[1] : vdupq_n_u8(0)}};
  return r;
}
/* Chunk c's lane mask for destination lanes of `to` bits. */
static inline uint8x16_t tv_chunk_mask(uint64_t k, int to, int c) {
  return MaskToLaneMask((unsigned)(k >> (c * (128 / to))), to);
}

/* Unmasked, merge- and zero-masked forms of one narrowing; rt holds
 * `bytes` bytes of result (16 or 32); an 8-byte result keeps its upper
 * half zero. */
#define NARROW(F_PLAIN, F_MASK, F_MASKZ, op, rt, kt, from, to, kind)         \
  F_PLAIN(rt, _mm512_##op, (I512 a)) {                                       \
    tv_narrowed v = tv_narrow512(&a, from, to, kind);                        \
    rt r;                                                                    \
    for (int c = 0; c < (int)(sizeof r / 16); c++) TV_PUT_QUARTERQ(r, c, v.c[c]); \
    return r;                                                                \
  }                                                                          \
  F_MASK(rt, _mm512_mask_##op, (rt src, kt k, I512 a)) {                     \
    tv_narrowed v = tv_narrow512(&a, from, to, kind);                        \
    rt r;                                                                    \
    for (int c = 0; c < (int)(sizeof r / 16); c++) {                         \
      uint8x16_t m = vbslq_u8(tv_chunk_mask(k, to, c), v.c[c], TV_QUARTERQ(src, c)); \
      if ((from) / (to) == 8) m = vcombine_u8(vget_low_u8(m), vdup_n_u8(0)); \
      TV_PUT_QUARTERQ(r, c, m);                                              \
    }                                                                        \
    return r;                                                                \
  }                                                                          \
  F_MASKZ(rt, _mm512_maskz_##op, (kt k, I512 a)) {                           \
    tv_narrowed v = tv_narrow512(&a, from, to, kind);                        \
    rt r;                                                                    \
    for (int c = 0; c < (int)(sizeof r / 16); c++)                           \
      TV_PUT_QUARTERQ(r, c, vandq_u8(tv_chunk_mask(k, to, c), v.c[c]));      \
    return r;                                                                \
  }
/* The masked store of the same narrowing: selected elements only. */
#define STORE(F, from_t, to_t, kt, from, to, kind)                           \
  F(void, _mm512_mask_cvt##from_t##_storeu_##to_t, (void *base_addr, kt k, I512 a)) { \
    tv_narrowed v = tv_narrow512(&a, from, to, kind);                        \
    uint8_t bytes[32];                                                       \
    vst1q_u8(bytes, v.c[0]);                                                 \
    vst1q_u8(bytes + 16, v.c[1]);                                            \
    for (unsigned i = 0; i < 512u / (from); i++)                             \
      if ((uint64_t)k >> i & 1)                                              \
        memcpy((uint8_t *)base_addr + i * ((to) / 8), bytes + i * ((to) / 8), (to) / 8); \
  }
/* The unmasked forms without a hidden twin here. */
#define NONE(rt, name, params) static inline __attribute__((unused)) rt tv_unused##name params

#define N TV_NEON512_NEITHER
#define B TV_NEON512_BOTH
#define L TV_NEON512
NARROW(N, B, B, cvtepi16_epi8, I256, __mmask32, 16, 8, TRUNC)
NARROW(N, B, B, cvtepi32_epi16, I256, __mmask16, 32, 16, TRUNC)
NARROW(NONE, L, L, cvtepi32_epi8, I128, __mmask16, 32, 8, TRUNC)
NARROW(N, L, L, cvtepi64_epi32, I256, __mmask8, 64, 32, TRUNC)
NARROW(N, L, L, cvtepi64_epi16, I128, __mmask8, 64, 16, TRUNC)
NARROW(N, L, L, cvtepi64_epi8, I128, __mmask8, 64, 8, TRUNC)
#define SATURATING(s, kind)                                                  \
  NARROW(N, B, B, cvt##s##epi16_epi8, I256, __mmask32, 16, 8, kind)          \
  NARROW(N, B, B, cvt##s##epi32_epi16, I256, __mmask16, 32, 16, kind)        \
  NARROW(N, B, B, cvt##s##epi32_epi8, I128, __mmask16, 32, 8, kind)          \
  NARROW(N, B, B, cvt##s##epi64_epi32, I256, __mmask8, 64, 32, kind)         \
  NARROW(N, B, B, cvt##s##epi64_epi16, I128, __mmask8, 64, 16, kind)         \
  NARROW(N, B, B, cvt##s##epi64_epi8, I128, __mmask8, 64, 8, kind)           \
  STORE(B, s##epi16, epi8, __mmask32, 16, 8, kind)                           \
  STORE(B, s##epi32, epi16, __mmask16, 32, 16, kind)                         \
  STORE(B, s##epi32, epi8, __mmask16, 32, 8, kind)                           \
  STORE(B, s##epi64, epi32, __mmask8, 64, 32, kind)                          \
  STORE(B, s##epi64, epi16, __mmask8, 64, 16, kind)                          \
  STORE(B, s##epi64, epi8, __mmask8, 64, 8, kind)
SATURATING(s, SSAT)
SATURATING(us, USAT)
STORE(L, epi16, epi8, __mmask32, 16, 8, TRUNC)
STORE(L, epi32, epi16, __mmask16, 32, 16, TRUNC)
STORE(L, epi32, epi8, __mmask16, 32, 8, TRUNC)
STORE(L, epi64, epi32, __mmask8, 64, 32, TRUNC)
STORE(L, epi64, epi16, __mmask8, 64, 16, TRUNC)
STORE(L, epi64, epi8, __mmask8, 64, 8, TRUNC)

/* Packs: block j of the result holds a's block j narrowed, then b's;
 * masks apply to the packed lanes. */
static inline uint8x16_t tv_pack_block(const I512 *a, const I512 *b, int j, int from, int uns) {
  uint8x16_t x = vld1q_u8(a->__u8 + 16 * j), y = vld1q_u8(b->__u8 + 16 * j);
  if (from == 16)
    return uns ? vcombine_u8(vqmovun_s16(vreinterpretq_s16_u8(x)), vqmovun_s16(vreinterpretq_s16_u8(y)))
               : vreinterpretq_u8_s8(vcombine_s8(vqmovn_s16(vreinterpretq_s16_u8(x)),
                                                 vqmovn_s16(vreinterpretq_s16_u8(y))));
  return uns ? vreinterpretq_u8_u16(vcombine_u16(vqmovun_s32(vreinterpretq_s32_u8(x)),
                                                 vqmovun_s32(vreinterpretq_s32_u8(y))))
             : vreinterpretq_u8_s16(vcombine_s16(vqmovn_s32(vreinterpretq_s32_u8(x)),
                                                 vqmovn_s32(vreinterpretq_s32_u8(y))));
}
#define PACK(op, kt, from, uns)                                              \
  TV_NEON512(I512, _mm512_##op, (I512 a, I512 b)) {                          \
    TV_RETURN_QUARTERSQ(I512, q, tv_pack_block(&a, &b, q, from, uns));       \
  }                                                                          \
  TV_NEON512_BOTH(I512, _mm512_mask_##op, (I512 src, kt k, I512 a, I512 b)) { \
    TV_RETURN_QUARTERSQ(I512, q, vbslq_u8(tv_chunk_mask(k, (from) / 2, q), tv_pack_block(&a, &b, q, from, uns), \
                                          TV_QUARTERQ(src, q)));             \
  }                                                                          \
  TV_NEON512_BOTH(I512, _mm512_maskz_##op, (kt k, I512 a, I512 b)) {         \
    TV_RETURN_QUARTERSQ(I512, q, vandq_u8(tv_chunk_mask(k, (from) / 2, q), tv_pack_block(&a, &b, q, from, uns))); \
  }
PACK(packs_epi16, __mmask64, 16, 0)
PACK(packus_epi16, __mmask64, 16, 1)
PACK(packs_epi32, __mmask32, 32, 0)
PACK(packus_epi32, __mmask32, 32, 1)

/* The frame of the 256-bit SVE unit (sve256): governing predicates, the
 * ways an integer mask becomes a lane predicate and back, selection, and
 * rounding save/restore.
 *
 * One 256-bit value is one SVE vector of 32 bytes. libtrovec is built for
 * 256-bit vectors; libtrovec512 compiles the unit's SVE-only functions
 * from the same source for 512-bit vectors (TV_BUILD_512). Everything here
 * works under predicates that cover exactly the first 32 bytes, so loads
 * and stores of an operand or result never touch more than its 32 bytes at
 * either length, and masks stay confined to those bytes. Only the
 * predicate images (mask form 1 and predicate form c) rely on a 32-bit
 * predicate register: the 512-bit build replaces them by the equivalent
 * NEON and chunked forms. Both libraries check their vector length when
 * they are loaded (base/load_check.c), so nothing here tests it.
 *
 * Calling convention: every __m256* argument is a pointer to a 32-byte
 * copy the caller made, and the result goes to the caller's buffer. A
 * function may write its own operand copies, and most functions allow the
 * result buffer to be an operand's copy; _mm256_mask_dpwssds_epi32 and
 * _mm256_dbsad_epu8 do not (they read an operand after writing part of the
 * result). C callers always pass distinct copies; a wrapper in another unit
 * must never pass an operand buffer as the result buffer.
 *
 * `width` arguments are lane widths in bits (8, 16, 32, 64); callers pass
 * constants, so every switch folds away. */
#ifndef TV_SVE256_H
#define TV_SVE256_H

#ifdef TV_PRED128_H
#error "tv_pred128.h (128-bit SVE frame) and tv_sve256.h name the same helpers"
#endif

#include <arm_sve.h>

#include "tv_fp_round.h"
#include "tv_sve_suffix.h"
#include "tv_tables.h"

/* Bytes of one SVE register in this build: the size of a stack slot that
 * receives a whole register. Operands and results are 32 bytes in both. */
#if TV_BUILD_512
#define TV_VBYTES 64
#else
#define TV_VBYTES 32
#endif

/* Lane i holds 1 << i (sve256/mask_tables.c). */
extern TV_HIDDEN const uint16_t g_mask256_epi16[16];
extern TV_HIDDEN const uint32_t g_mask256_epi32[8];
extern TV_HIDDEN const uint64_t g_mask256_epi64[4];

/* ---- Governing predicate ---------------------------------------------- */

/* Exactly the 32 bytes of one 256-bit value, at either vector length. */
static inline svbool_t tv_pg256(int width) {
  switch (width) {
    case 8: return svptrue_pat_b8(SV_VL32);
    case 16: return svptrue_pat_b16(SV_VL16);
    case 32: return svptrue_pat_b32(SV_VL8);
    default: return svptrue_pat_b64(SV_VL4);
  }
}

/* Per element suffix of the SVE intrinsics: lane width and SVE type
 * (tv_sve_suffix.h), plus the half-precision rows and the C type. */
#define TV_W_f16 16
#define TV_W_bf16 16
#define TV_SV_f16 svfloat16_t
#define TV_SV_bf16 svbfloat16_t
#define TV_C_s8 int8_t
#define TV_C_u8 uint8_t
#define TV_C_s16 int16_t
#define TV_C_u16 uint16_t
#define TV_C_f16 float16_t
#define TV_C_bf16 bfloat16_t
#define TV_C_s32 int32_t
#define TV_C_u32 uint32_t
#define TV_C_f32 float32_t
#define TV_C_s64 int64_t
#define TV_C_u64 uint64_t
#define TV_C_f64 float64_t

/* The governing predicate for a suffix. */
#define TV_PG(sfx) tv_pg256(TV_W_##sfx)
/* The 32 bytes at `ptr` (an operand pointer, a result buffer or any
 * memory) as lanes of `sfx`, and back. */
#define TV_LD(sfx, ptr) svld1_##sfx(TV_PG(sfx), (const TV_C_##sfx *)(const void *)(ptr))
#define TV_ST(sfx, ptr, v) svst1_##sfx(TV_PG(sfx), (TV_C_##sfx *)(void *)(ptr), (v))
/* A 256-bit value of `type` holding the lanes of v:
 *   return TV_VALUE(__m256i, s32, r); */
#define TV_VALUE(type, sfx, v)                                               \
  ({                                                                         \
    type tv_value_;                                                          \
    TV_ST(sfx, &tv_value_, (v));                                             \
    tv_value_;                                                               \
  })

/* ---- MaskToPredicate: lane i active iff bit i of k is set --------------- */

/* Form (2), lane-bit table (16-, 32-, 64-bit lanes): k broadcast, ANDed
 * with g_mask256_*, non-zero lanes. __mmask8 masks count their low 8 bits,
 * __mmask16 its 16; bits at or above the lane count have no table bit. */
static inline svbool_t MaskToPredicate2(uint32_t k, int width) {
  svbool_t pg = tv_pg256(width);
  switch (width) {
    case 16:
      return svcmpne_n_u16(pg, svand_n_u16_x(pg, svld1_u16(pg, g_mask256_epi16), (uint16_t)k), 0);
    case 32:
      return svcmpne_n_u32(pg, svand_n_u32_x(pg, svld1_u32(pg, g_mask256_epi32), k & 0xFF), 0);
    default:
      return svcmpne_n_u64(pg, svand_n_u64_x(pg, svld1_u64(pg, g_mask256_epi64), k & 0xFF), 0);
  }
}

/* Form (3), NEON lane masks: the bits of each 128-bit half tested against
 * the 16-byte lane-bit table, the two halves joined in a 32-byte slot and
 * compared with -1. Any width. */
static inline svbool_t MaskToPredicate3(uint32_t k, int width) {
  uint8_t lanes[32] __attribute__((aligned(32)));
  uint8x16_t lo, hi;
  switch (width) {
    case 8: {
      uint8x16_t w = vld1q_u8(g_mask_epi8);
      lo = vtstq_u8(vcombine_u8(vdup_n_u8((uint8_t)k), vdup_n_u8((uint8_t)(k >> 8))), w);
      hi = vtstq_u8(vcombine_u8(vdup_n_u8((uint8_t)(k >> 16)), vdup_n_u8((uint8_t)(k >> 24))), w);
      break;
    }
    case 16: {
      uint16x8_t w = vld1q_u16(g_mask_epi16);
      lo = vreinterpretq_u8_u16(vtstq_u16(vdupq_n_u16((uint16_t)(k & 0xFF)), w));
      hi = vreinterpretq_u8_u16(vtstq_u16(vdupq_n_u16((uint16_t)(k >> 8 & 0xFF)), w));
      break;
    }
    case 32: {
      uint32x4_t w = vld1q_u32(g_mask_epi32);
      lo = vreinterpretq_u8_u32(vtstq_u32(vdupq_n_u32(k), w));
      hi = vreinterpretq_u8_u32(vtstq_u32(vdupq_n_u32(k >> 4), w));
      break;
    }
    default: {
      uint64x2_t w = vld1q_u64(g_mask_epi64);
      lo = vreinterpretq_u8_u64(vtstq_u64(vdupq_n_u64(k), w));
      hi = vreinterpretq_u8_u64(vtstq_u64(vdupq_n_u64(k >> 2), w));
      break;
    }
  }
  vst1q_u8(lanes, lo);
  vst1q_u8(lanes + 16, hi);
  svbool_t pg = tv_pg256(width);
  switch (width) {
    case 8: return svcmpeq_n_u8(pg, svld1_u8(pg, lanes), 0xFF);
    case 16: return svcmpeq_n_u16(pg, svld1_u16(pg, (const uint16_t *)lanes), 0xFFFF);
    case 32: return svcmpeq_n_u32(pg, svld1_u32(pg, (const uint32_t *)lanes), ~0u);
    default: return svcmpeq_n_u64(pg, svld1_u64(pg, (const uint64_t *)lanes), ~0ull);
  }
}

/* Form (1), predicate image, byte lanes: at 256 bits a predicate register
 * is 32 bits, bit i governing byte i, so the mask word is loaded as one.
 * The 512-bit build has no such image and uses form (3). */
static inline svbool_t MaskToPredicate1(uint32_t k) {
#if TV_BUILD_512
  return MaskToPredicate3(k, 8);
#else
  svbool_t p;
  __asm__("ldr %0, [%1]" : "=Upa"(p) : "r"(&k), "m"(k));
  return p;
#endif
}

/* The form a family uses unless its Part names another: the image for
 * byte lanes, the lane-bit table otherwise. */
static inline svbool_t MaskToPredicate(uint32_t k, int width) {
  return width == 8 ? MaskToPredicate1(k) : MaskToPredicate2(k, width);
}

/* ---- PredicateToMask: bit i set iff lane i of p is active --------------- */
/* p must lie within the governing predicate of its width (every compare
 * made under TV_PG does), so no bit at or above the lane count is set. */

/* Form (a), 16-, 32-, 64-bit lanes: the sum of the lane bits under p. */
static inline uint32_t PredicateToMaskA(svbool_t p, int width) {
  switch (width) {
    case 16: return (uint32_t)svaddv_u16(p, svld1_u16(tv_pg256(16), g_mask256_epi16)) & 0xFFFF;
    case 32: return (uint32_t)svaddv_u32(p, svld1_u32(tv_pg256(32), g_mask256_epi32)) & 0xFF;
    default: return (uint32_t)svaddv_u64(p, svld1_u64(tv_pg256(64), g_mask256_epi64)) & 0xF;
  }
}

/* Form (b), 16-, 32-, 64-bit lanes: weights 1 << i made in the register,
 * ORed under p. (For 32-bit lanes this is also the reduction of one
 * 8-lane chunk of form (d).) */
static inline uint32_t PredicateToMaskB(svbool_t p, int width) {
  switch (width) {
    case 16:
      return svorv_u16(p, svlsl_u16_x(tv_pg256(16), svdup_n_u16(1), svindex_u16(0, 1)));
    case 32:
      return svorv_u32(p, svlsl_u32_x(tv_pg256(32), svdup_n_u32(1), svindex_u32(0, 1)));
    default:
      return (uint32_t)svorv_u64(p, svlsl_u64_x(tv_pg256(64), svdup_n_u64(1), svindex_u64(0, 1)));
  }
}

/* Form (d), byte lanes: four chunks of 8 bytes, each widened to 32-bit
 * lanes, tested, reduced by form (b) and joined. `bytes` holds 32 bytes
 * whose non-zero lanes are the active ones; compares that widen their
 * operands directly may call tv_chunk_mask8 on their own chunk
 * predicates (32-bit lanes, at most 8 active). */
static inline uint32_t tv_chunk_mask8(svbool_t p32) { return PredicateToMaskB(p32, 32); }
static inline uint32_t tv_bytes_to_mask(const uint8_t *bytes) {
  svbool_t p8 = svptrue_pat_b32(SV_VL8);
  uint32_t m = 0;
  for (int c = 0; c < 4; c++)
    m |= tv_chunk_mask8(svcmpne_n_u32(p8, svld1ub_u32(p8, bytes + 8 * c), 0)) << (8 * c);
  return m;
}
static inline uint32_t PredicateToMaskD(svbool_t p) {
  uint8_t bytes[32] __attribute__((aligned(32)));
  svst1_u8(tv_pg256(8), bytes, svdup_n_u8_z(p, 1));
  return tv_bytes_to_mask(bytes);
}

/* Form (c), predicate image, byte lanes: the predicate register stored as
 * the 32-bit mask word (256-bit build only; the 512-bit build uses (d)). */
static inline uint32_t PredicateToMaskC(svbool_t p) {
#if TV_BUILD_512
  return PredicateToMaskD(p);
#else
  uint32_t k;
  __asm__("str %1, [%2]" : "=m"(k) : "Upa"(p), "r"(&k));
  return k;
#endif
}

/* The form a family uses unless its Part names another. */
static inline uint32_t PredicateToMask(svbool_t p, int width) {
  return width == 8 ? PredicateToMaskC(p) : PredicateToMaskA(p, width);
}

/* ---- Selection ---------------------------------------------------------- */
/* Lanes where p is inactive take the merge source, zero, the third operand
 * (_mask3_) or the index operand (_mask2_). SEL copies bits, so a kept
 * lane (a signalling NaN too) comes back unchanged. */
#define TV_MERGE(sfx, p, r, src) svsel_##sfx((p), (r), (src))
#define TV_ZERO(sfx, p, r) svsel_##sfx((p), (r), svreinterpret_##sfx##_u8(svdup_n_u8(0)))
#define TV_MASK3(sfx, p, r, c) svsel_##sfx((p), (r), (c))
#define TV_MASK2(sfx, p, r, idx) svsel_##sfx((p), (r), (idx))

/* Exports of the unit: opens the definition of the hidden <name>_sve and
 * exports it under the plain name at the same entry.
 *   TV_SVE256(__m256i, _mm256_add_epi32, (__m256i a, __m256i b)) { ... } */
#define TV_SVE256(ret, name, params)                                         \
  TV_HIDDEN ret name##_sve params;                                           \
  TROVEC_EXPORT_TWIN(name, name##_sve)                                       \
  TV_HIDDEN ret name##_sve params

/* The usual masked pair from one lane expression: defines
 * _mm256_mask_<op>(src, k, a, b) and _mm256_maskz_<op>(k, a, b), where
 * `expr` computes from the SVE vectors va and vb under pg (all lanes). */
#define TV_SVE256_MASK2(op, type, mtype, sfx, expr)                          \
  TV_SVE256(type, _mm256_mask_##op, (type src, mtype k, type a, type b)) {   \
    svbool_t pg = TV_PG(sfx);                                                \
    TV_SV_##sfx va = TV_LD(sfx, &a), vb = TV_LD(sfx, &b);                    \
    svbool_t pk = MaskToPredicate(k, TV_W_##sfx);                            \
    return TV_VALUE(type, sfx, TV_MERGE(sfx, pk, (expr), TV_LD(sfx, &src))); \
  }                                                                          \
  TV_SVE256(type, _mm256_maskz_##op, (mtype k, type a, type b)) {            \
    svbool_t pg = TV_PG(sfx);                                                \
    TV_SV_##sfx va = TV_LD(sfx, &a), vb = TV_LD(sfx, &b);                    \
    svbool_t pk = MaskToPredicate(k, TV_W_##sfx);                            \
    return TV_VALUE(type, sfx, TV_ZERO(sfx, pk, (expr)));                    \
  }

/* ---- SetRoundingMode ---------------------------------------------------- */
/* FPCR.RMode is bits 22-23. SetRoundingMode writes the FPCR a rounding
 * argument asks for (bits 0-2: 0 nearest, 1 down, 2 up, 3 toward zero,
 * 4-7 the current mode; both of the unit's decodings agree on this) and
 * returns the caller's value; RestoreRoundingMode puts it back. FPCR is
 * written only when the value changes. The compiler does not know FPCR
 * governs arithmetic: pin operands and results with TV_FP_PIN between
 * the two, or use TV_UNDER_ROUNDING, which does. */
static inline uint64_t tv_fpcr_set_if(uint64_t saved, uint64_t wanted) {
  if (wanted != saved) tv_fpcr_write(wanted);
  return saved;
}
static inline uint64_t SetRoundingMode(int rounding) {
  uint64_t saved = tv_fpcr_read();
  return tv_fpcr_set_if(saved, tv_fpcr_low_bits(saved, rounding));
}
static inline void RestoreRoundingMode(uint64_t saved) {
  if (tv_fpcr_read() != saved) tv_fpcr_write(saved);
}
/* The fixed modes: bfloat16 conversions and dot products (nearest-even
 * with flush-to-zero, bits 22-24 cleared then bit 24 set) and getexp
 * (toward minus infinity). */
static inline uint64_t tv_fpcr_bf16(uint64_t fpcr) { return (fpcr & ~(7ull << 22)) | 1ull << 24; }
static inline uint64_t tv_fpcr_down(uint64_t fpcr) { return (fpcr & ~(3ull << 22)) | 2ull << 22; }
/* `expr` (of the pinned inputs listed after it) under rounding argument
 * `rounding`, the caller's FPCR restored afterwards. */
#define TV_UNDER_ROUNDING(rounding, type, expr, ...)                         \
  TV_UNDER_FPCR(tv_fpcr_low_bits(tv_saved_, (rounding)), type, expr, __VA_ARGS__)

#endif

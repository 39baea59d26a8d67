/* The frame of the 512-bit SVE unit (sve512), on top of the 256-bit one.
 *
 * A 512-bit value is worked as TV5_PIECES SVE vectors of TV5_PBYTES bytes:
 * two 32-byte halves in libtrovec and trovec_avx512 (256-bit SVE), one
 * 64-byte vector in libtrovec512 (512-bit SVE, TV_BUILD_512). A family is
 * written once as a loop over the pieces (TV5_FOR), which the compiler
 * unrolls; masks are split per piece and mask results joined per piece by
 * the helpers below, so the same source serves both shapes.
 *
 * Calling convention (as for 256-bit values): every __m512* argument is a
 * pointer to a copy the caller made and the result goes to the caller's
 * buffer. Each piece of every operand is read before the same piece of the
 * result is written, so a result buffer may be an operand's copy.
 *
 * Functions of the unit are defined under their hidden `_sve` name and
 * exported under the plain name at the same entry (TV_SVE512). A function
 * calls a unit-mate through the hidden name, which binds directly and
 * cannot be interposed; other units' functions by their plain names.
 *
 * trovec_avx512 is this unit as a relocatable object for 256-bit SVE; it
 * carries its own hidden copies of the tables it reads and refuses to start
 * at another vector length (sve512/object_check.c). */
#ifndef TV_SVE512_H
#define TV_SVE512_H

#include <string.h>

#include "tv_mask512.h"
#include "tv_sve256.h"

/* ---- Pieces -------------------------------------------------------------- */

#if TV_BUILD_512
#define TV5_PIECES 1
#else
#define TV5_PIECES 2
#endif
/* Bytes per piece, lanes of `width` bits per piece, lanes per 32-byte half. */
#define TV5_PBYTES (64 / TV5_PIECES)
#define TV5_LANES(width) (TV5_PBYTES * 8 / (width))
#define TV5_HALF_LANES(width) (256 / (width))

/* `h` runs over the pieces; the body is unrolled. */
#define TV5_FOR(h) _Pragma("GCC unroll 2") for (int h = 0; h < TV5_PIECES; h++)

/* Exactly one piece: the first 32 bytes (PTRUE VL32) at 256 bits, the
 * whole 64-byte vector at 512. */
static inline svbool_t tv_pg512(int width) {
#if TV_BUILD_512
  switch (width) {
    case 8: return svptrue_pat_b8(SV_VL64);
    case 16: return svptrue_pat_b16(SV_VL32);
    case 32: return svptrue_pat_b32(SV_VL16);
    default: return svptrue_pat_b64(SV_VL8);
  }
#else
  return tv_pg256(width);
#endif
}
#define TV5_PG(sfx) tv_pg512(TV_W_##sfx)

/* Piece h of the 64 bytes at ptr, as lanes of `sfx`, and back. */
#define TV5_AT(ptr, h) ((const char *)(const void *)(ptr) + (h) * TV5_PBYTES)
#define TV5_LD(sfx, ptr, h) svld1_##sfx(TV5_PG(sfx), (const TV_C_##sfx *)(const void *)TV5_AT(ptr, h))
#define TV5_ST(sfx, ptr, h, v)                                                 \
  svst1_##sfx(TV5_PG(sfx), (TV_C_##sfx *)(void *)((char *)(void *)(ptr) + (h) * TV5_PBYTES), (v))

/* ---- MaskToPredicate per piece ------------------------------------------ */

/* The mask bits of piece h, from bit 0 up. */
static inline uint64_t tv5_kpart(uint64_t k, int h, int width) {
  return h ? k >> (h * TV5_LANES(width)) : k;
}

#if TV_BUILD_512
/* At 512 bits a predicate register is 64 bits, bit i governing byte lane
 * i, so a byte mask is its own image; wider lanes take their bits from the
 * image by ZIP1 (lane i of w-byte lanes is bit w*i). Bits above the lane
 * count fall outside the vector. */
static inline svbool_t tv5_image512(uint64_t k, int width) {
  svbool_t p;
  __asm__("ldr %0, [%1]" : "=Upa"(p) : "r"(&k), "m"(k));
  switch (width) {
    case 8: return p;
    case 16: return svzip1_b8(p, p);
    case 32: p = svzip1_b8(p, p); return svzip1_b16(p, p);
    default: p = svzip1_b8(p, p); p = svzip1_b16(p, p); return svzip1_b32(p, p);
  }
}
static inline svbool_t MaskToPredicate512_1(uint64_t k, int h, int width) {
  (void)h;
  return tv5_image512(k, width);
}
#define MaskToPredicate512_2 MaskToPredicate512_1
#define MaskToPredicate512_3 MaskToPredicate512_1
#define MaskToPredicate512 MaskToPredicate512_1
#else
/* Form (1), predicate image (byte lanes): the piece's 32 bits are loaded
 * as its predicate. */
static inline svbool_t MaskToPredicate512_1(uint64_t k, int h, int width) {
  (void)width;
  return MaskToPredicate1((uint32_t)tv5_kpart(k, h, 8));
}
/* Form (2), lane-bit table (16-, 32-, 64-bit lanes). */
static inline svbool_t MaskToPredicate512_2(uint64_t k, int h, int width) {
  return MaskToPredicate2((uint32_t)tv5_kpart(k, h, width), width);
}
/* Form (3), NEON lane masks (any width). */
static inline svbool_t MaskToPredicate512_3(uint64_t k, int h, int width) {
  return MaskToPredicate3((uint32_t)tv5_kpart(k, h, width), width);
}
/* Default: the image for byte lanes, the table otherwise. */
static inline svbool_t MaskToPredicate512(uint64_t k, int h, int width) {
  return MaskToPredicate((uint32_t)tv5_kpart(k, h, width), width);
}
#endif

/* ---- PredicateToMask per piece ------------------------------------------ */

/* The bits of piece h in their place in the whole mask (OR the pieces).
 * p must lie within TV5_PG of its width (every compare made under it
 * does). At 512 bits the predicate is narrowed to one bit per lane by
 * UZP1 and stored as its 64-bit image. */
static inline uint64_t PredicateToMask512(svbool_t p, int h, int width) {
#if TV_BUILD_512
  (void)h;
  svbool_t none = svpfalse_b();
  switch (width) {
    case 8: break;
    case 16: p = svuzp1_b8(p, none); break;
    case 32: p = svuzp1_b8(svuzp1_b16(p, none), none); break;
    default: p = svuzp1_b8(svuzp1_b16(svuzp1_b32(p, none), none), none); break;
  }
  uint64_t k;
  __asm__("str %1, [%2]" : "=m"(k) : "Upa"(p), "r"(&k));
  return k;
#else
  return (uint64_t)PredicateToMask(p, width) << (h * TV5_LANES(width));
#endif
}
/* m = the mask of `pred` (an expression of h) over every piece. */
#define TV5_JOIN_MASK(m, width, pred)                                          \
  do {                                                                         \
    (m) = 0;                                                                   \
    TV5_FOR(h) (m) |= PredicateToMask512((pred), h, (width));                  \
  } while (0)

/* ---- Halves for the calls of 256-bit exports ----------------------------- */

/* Half h (bytes 32h to 32h + 31) of a 512-bit value, as a copy of `type`. */
#define TV5_HALF(type, v, h)                                                   \
  ({                                                                           \
    type tv_half_;                                                             \
    memcpy(&tv_half_, (const char *)&(v) + 32 * (h), 32);                      \
    tv_half_;                                                                  \
  })
#define TV5_PUT_HALF(r, h, v)                                                  \
  do {                                                                         \
    __typeof__(v) tv_put_ = (v);                                               \
    memcpy((char *)&(r) + 32 * (h), &tv_put_, 32);                             \
  } while (0)
#define TV5_PUT_QUARTER(r, q, v)                                               \
  do {                                                                         \
    __typeof__(v) tv_put_ = (v);                                               \
    memcpy((char *)&(r) + 16 * (q), &tv_put_, 16);                             \
  } while (0)
/* The mask the high-half call receives: tv5_khigh (tv_mask512.h). */

/* ---- Exports -------------------------------------------------------------- */

/* Opens the definition of hidden <name>_sve, exported as <name>. */
#define TV_SVE512(ret, name, params)                                           \
  TV_HIDDEN ret name##_sve params;                                             \
  TROVEC_EXPORT_TWIN(name, name##_sve)                                         \
  TV_HIDDEN ret name##_sve params
/* Declares a unit-mate's hidden name, to call it directly. */
#define TV_SVE512_DECL(ret, name, params) TV_HIDDEN ret name##_sve params

/* ---- Shapes ---------------------------------------------------------------- */
/* `expr` computes one piece from va (, vb) under pg; the masked forms
 * compute it on every lane and select with pk (MaskToPredicate512<FORM>,
 * FORM one of _1 _2 _3 or empty for the default). */
#define TV5_UNARY(name, type, sfx, expr)                                       \
  TV_SVE512(type, name, (type a)) {                                            \
    type r_;                                                                   \
    TV5_FOR(h) {                                                               \
      svbool_t pg = TV5_PG(sfx); \
      (void)pg;                                                                      \
      TV_SV_##sfx va = TV5_LD(sfx, &a, h);                                     \
      TV5_ST(sfx, &r_, h, (expr));                                             \
    }                                                                          \
    return r_;                                                                 \
  }
#define TV5_BINARY(name, type, sfx, expr)                                      \
  TV_SVE512(type, name, (type a, type b)) {                                    \
    type r_;                                                                   \
    TV5_FOR(h) {                                                               \
      svbool_t pg = TV5_PG(sfx); \
      (void)pg;                                                                      \
      TV_SV_##sfx va = TV5_LD(sfx, &a, h), vb = TV5_LD(sfx, &b, h);            \
      TV5_ST(sfx, &r_, h, (expr));                                             \
    }                                                                          \
    return r_;                                                                 \
  }
#define TV5_MASK_UNARY(name, type, mtype, sfx, FORM, expr)                     \
  TV_SVE512(type, name, (type src, mtype k, type a)) {                         \
    type r_;                                                                   \
    TV5_FOR(h) {                                                               \
      svbool_t pg = TV5_PG(sfx), pk = MaskToPredicate512##FORM(k, h, TV_W_##sfx); \
      (void)pg;                                                                      \
      TV_SV_##sfx va = TV5_LD(sfx, &a, h);                                     \
      TV5_ST(sfx, &r_, h, TV_MERGE(sfx, pk, (expr), TV5_LD(sfx, &src, h)));    \
    }                                                                          \
    return r_;                                                                 \
  }
#define TV5_MASKZ_UNARY(name, type, mtype, sfx, FORM, expr)                    \
  TV_SVE512(type, name, (mtype k, type a)) {                                   \
    type r_;                                                                   \
    TV5_FOR(h) {                                                               \
      svbool_t pg = TV5_PG(sfx), pk = MaskToPredicate512##FORM(k, h, TV_W_##sfx); \
      (void)pg;                                                                      \
      TV_SV_##sfx va = TV5_LD(sfx, &a, h);                                     \
      TV5_ST(sfx, &r_, h, TV_ZERO(sfx, pk, (expr)));                           \
    }                                                                          \
    return r_;                                                                 \
  }
#define TV5_MASK_BINARY(name, type, mtype, sfx, FORM, expr)                    \
  TV_SVE512(type, name, (type src, mtype k, type a, type b)) {                 \
    type r_;                                                                   \
    TV5_FOR(h) {                                                               \
      svbool_t pg = TV5_PG(sfx), pk = MaskToPredicate512##FORM(k, h, TV_W_##sfx); \
      (void)pg;                                                                      \
      TV_SV_##sfx va = TV5_LD(sfx, &a, h), vb = TV5_LD(sfx, &b, h);            \
      TV5_ST(sfx, &r_, h, TV_MERGE(sfx, pk, (expr), TV5_LD(sfx, &src, h)));    \
    }                                                                          \
    return r_;                                                                 \
  }
#define TV5_MASKZ_BINARY(name, type, mtype, sfx, FORM, expr)                   \
  TV_SVE512(type, name, (mtype k, type a, type b)) {                           \
    type r_;                                                                   \
    TV5_FOR(h) {                                                               \
      svbool_t pg = TV5_PG(sfx), pk = MaskToPredicate512##FORM(k, h, TV_W_##sfx); \
      (void)pg;                                                                      \
      TV_SV_##sfx va = TV5_LD(sfx, &a, h), vb = TV5_LD(sfx, &b, h);            \
      TV5_ST(sfx, &r_, h, TV_ZERO(sfx, pk, (expr)));                           \
    }                                                                          \
    return r_;                                                                 \
  }

/* ---- Rounding --------------------------------------------------------------- */
/* Three decodings of a rounding argument r (FPCR.RMode, bits 22-23: 0 RN,
 * 1 RP, 2 RM, 3 RZ). C (SetRoundingMode of tv_sve256.h, tv_fpcr_low_bits):
 * r & 7 = 0-3 nearest, down, up, toward zero, 4-7 the current mode. B (bit
 * swap): r & 7 = 4 the current mode, otherwise RMode = the low two bits of
 * (t << 1) | (t >> 1), so 5 rounds down and 6 and 7 toward zero. A: only
 * 8 to 11 choose a direction, every other r keeps the current mode. */
static inline uint64_t tv5_fpcr_a(uint64_t fpcr, int r) { return tv_fpcr_for_rounding(fpcr, r); }
static inline uint64_t tv5_fpcr_b(uint64_t fpcr, int r) {
  unsigned t = (unsigned)r & 7;
  if (t == 4) return fpcr;
  return (fpcr & ~(3ull << 22)) | (uint64_t)(((t << 1) | (t >> 1)) & 3) << 22;
}
static inline uint64_t SetRoundingModeA(int r) {
  uint64_t saved = tv_fpcr_read();
  return tv_fpcr_set_if(saved, tv5_fpcr_a(saved, r));
}
static inline uint64_t SetRoundingModeB(int r) {
  uint64_t saved = tv_fpcr_read();
  return tv_fpcr_set_if(saved, tv5_fpcr_b(saved, r));
}
#define SetRoundingModeC SetRoundingMode

/* (a, b, r) forms: every piece's operands are loaded and pinned after the
 * FPCR write and its result pinned before the caller's FPCR is restored
 * (the asm pins keep the arithmetic between the two writes). SETTER is
 * SetRoundingModeA, B or C. */
#define TV5_ROUNDED_BINARY(name, type, sfx, SETTER, expr)                      \
  TV_SVE512(type, name, (type a, type b, int rounding)) {                      \
    type r_;                                                                   \
    uint64_t saved_ = SETTER(rounding);                                        \
    TV5_FOR(h) {                                                               \
      svbool_t pg = TV5_PG(sfx); \
      (void)pg;                                                                      \
      TV_SV_##sfx va = TV5_LD(sfx, &a, h), vb = TV5_LD(sfx, &b, h);            \
      TV_FP_PIN(va);                                                           \
      TV_FP_PIN(vb);                                                           \
      TV_SV_##sfx x_ = (expr);                                                 \
      TV_FP_PIN(x_);                                                           \
      TV5_ST(sfx, &r_, h, x_);                                                 \
    }                                                                          \
    RestoreRoundingMode(saved_);                                               \
    return r_;                                                                 \
  }
#define TV5_MASK_ROUNDED_BINARY(name, type, mtype, sfx, FORM, SETTER, expr)     \
  TV_SVE512(type, name, (type src, mtype k, type a, type b, int rounding)) {    \
    type r_;                                                                   \
    uint64_t saved_ = SETTER(rounding);                                        \
    TV5_FOR(h) {                                                               \
      svbool_t pg = TV5_PG(sfx), pk = MaskToPredicate512##FORM(k, h, TV_W_##sfx); \
      (void)pg;                                                                      \
      TV_SV_##sfx va = TV5_LD(sfx, &a, h), vb = TV5_LD(sfx, &b, h);            \
      TV_FP_PIN(va);                                                           \
      TV_FP_PIN(vb);                                                           \
      TV_SV_##sfx x_ = (expr);                                                 \
      TV_FP_PIN(x_);                                                           \
      TV5_ST(sfx, &r_, h, TV_MERGE(sfx, pk, x_, TV5_LD(sfx, &src, h)));        \
    }                                                                          \
    RestoreRoundingMode(saved_);                                               \
    return r_;                                                                 \
  }
#define TV5_MASKZ_ROUNDED_BINARY(name, type, mtype, sfx, FORM, SETTER, expr)    \
  TV_SVE512(type, name, (mtype k, type a, type b, int rounding)) {              \
    type r_;                                                                   \
    uint64_t saved_ = SETTER(rounding);                                        \
    TV5_FOR(h) {                                                               \
      svbool_t pg = TV5_PG(sfx), pk = MaskToPredicate512##FORM(k, h, TV_W_##sfx); \
      (void)pg;                                                                      \
      TV_SV_##sfx va = TV5_LD(sfx, &a, h), vb = TV5_LD(sfx, &b, h);            \
      TV_FP_PIN(va);                                                           \
      TV_FP_PIN(vb);                                                           \
      TV_SV_##sfx x_ = (expr);                                                 \
      TV_FP_PIN(x_);                                                           \
      TV5_ST(sfx, &r_, h, TV_ZERO(sfx, pk, x_));                               \
    }                                                                          \
    RestoreRoundingMode(saved_);                                               \
    return r_;                                                                 \
  }

/* ---- Tables ------------------------------------------------------------------ */
/* g_mask256_epi16/32/64 (tv_sve256.h) come from sve256 in the libraries and
 * from sve512/tables.c in trovec_avx512. The unit's own: */
extern TV_HIDDEN const uint32_t g_mask512_epi32[16];     /* lane i: 1 << i */
extern TV_HIDDEN const uint64_t g_mask512_epi64[7];      /* 1, 2, ..., 64 */
extern TV_HIDDEN const uint32_t g_widen_epi32_tbl[8];    /* 0,0x80,1,0x80,2,0x80,3,0x80 */
extern TV_HIDDEN const uint32_t g_shuffle_shift_epi32[4]; /* 0, 2, 4, 6 */

/* Integer compare-predicate tables (sve512/cmp_int_tables.c): row p (0-7)
 * is the exported fixed-predicate compare, rows 3 and 7 null. */
extern TV_HIDDEN const FunListEntry g_FunListM512Epi8[8];
extern TV_HIDDEN const FunListEntry g_FunListM512Epi16[8];
extern TV_HIDDEN const FunListEntry g_FunListM512Epi32[8];
extern TV_HIDDEN const FunListEntry g_FunListM512Epi64[8];
extern TV_HIDDEN const FunListEntry g_FunListM512Epu8[8];
extern TV_HIDDEN const FunListEntry g_FunListM512Epu16[8];
extern TV_HIDDEN const FunListEntry g_FunListM512Epu32[8];
extern TV_HIDDEN const FunListEntry g_FunListM512Epu64[8];

#endif

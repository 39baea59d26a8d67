/* Shapes of the 256-bit lane-wise forms on SVE: one type suffix (ps, pd,
 * ph, epi8 ... epu64) names the x86 vector type, the SVE vector and
 * element types, the governing predicate and the mask type, and a form is one
 * SVE expression of the loaded operands (va, vb, vc; src as vs) under the
 * governing predicate pg. Masked forms compute every lane and then select
 * with the mask predicate pk, so an unselected lane is its pass-through
 * bit for bit (a signalling NaN too).
 *
 * Every form works exactly the low 32 bytes through a 32-byte governing
 * predicate and never reads the vector length, so the same code is right
 * at 512 bits. Each function is defined as <name>_sve and exported under
 * its plain name. */
#ifndef TV_SHAPES256_H
#define TV_SHAPES256_H

#include <arm_sve.h>

#include "tv_internal.h"
#include "tv_sve256.h"

/* The frame's governing predicates and mask conversions by lane width. */
#define tv256_pg8() tv_pg256(8)
#define tv256_pg16() tv_pg256(16)
#define tv256_pg32() tv_pg256(32)
#define tv256_pg64() tv_pg256(64)
#define TV256_KPRED(k, w) MaskToPredicate((k), w)
#define TV256_PMASK(p, w) PredicateToMask((p), w)

#define TV256_T_ps __m256
#define TV256_T_pd __m256d
#define TV256_T_ph __m256h
#define TV256_V_ps svfloat32_t
#define TV256_V_pd svfloat64_t
#define TV256_V_ph svfloat16_t
#define TV256_U_ps svuint32_t
#define TV256_U_pd svuint64_t
#define TV256_U_ph svuint16_t
#define TV256_E_ps float32_t
#define TV256_E_pd float64_t
#define TV256_E_ph float16_t
#define TV256_K_ps __mmask8
#define TV256_K_pd __mmask8
#define TV256_K_ph __mmask16
#define TV256_W_ps 32
#define TV256_W_pd 64
#define TV256_W_ph 16
#define TV256_PG_ps tv256_pg32()
#define TV256_PG_pd tv256_pg64()
#define TV256_PG_ph tv256_pg16()
/* Lane predicate of mask k (bits at and above the lane count ignored). */
#define TV256_KP_ps(k) TV256_KPRED((k), 32)
#define TV256_KP_pd(k) TV256_KPRED((k), 64)
#define TV256_KP_ph(k) TV256_KPRED((k), 16)
/* Even and odd lanes of the governing predicate. */
#define TV256_EVEN_ps svtrn1_b32(pg, svpfalse_b())
#define TV256_EVEN_pd svtrn1_b64(pg, svpfalse_b())
#define TV256_EVEN_ph svtrn1_b16(pg, svpfalse_b())
#define TV256_ODD_ps svtrn1_b32(svpfalse_b(), pg)
#define TV256_ODD_pd svtrn1_b64(svpfalse_b(), pg)
#define TV256_ODD_ph svtrn1_b16(svpfalse_b(), pg)
#define TV256_DUP_ps svdup_n_f32
#define TV256_DUP_pd svdup_n_f64
#define TV256_DUP_ph svdup_n_f16
#define TV256_DUPU_ps svdup_n_u32
#define TV256_DUPU_pd svdup_n_u64
#define TV256_DUPU_ph svdup_n_u16
#define TV256_ASU_ps svreinterpret_u32_f32
#define TV256_ASU_pd svreinterpret_u64_f64
#define TV256_ASU_ph svreinterpret_u16_f16
#define TV256_ASF_ps svreinterpret_f32_u32
#define TV256_ASF_pd svreinterpret_f64_u64
#define TV256_ASF_ph svreinterpret_f16_u16

#define TV256_T_epi8 __m256i
#define TV256_V_epi8 svint8_t
#define TV256_E_epi8 int8_t
#define TV256_K_epi8 __mmask32
#define TV256_PG_epi8 tv256_pg8()
#define TV256_KP_epi8(k) TV256_KPRED((k), 8)
#define TV256_DUP_epi8 svdup_n_s8
#define TV256_T_epi16 __m256i
#define TV256_V_epi16 svint16_t
#define TV256_E_epi16 int16_t
#define TV256_K_epi16 __mmask16
#define TV256_PG_epi16 tv256_pg16()
#define TV256_KP_epi16(k) TV256_KPRED((k), 16)
#define TV256_DUP_epi16 svdup_n_s16
#define TV256_T_epi32 __m256i
#define TV256_V_epi32 svint32_t
#define TV256_E_epi32 int32_t
#define TV256_K_epi32 __mmask8
#define TV256_PG_epi32 tv256_pg32()
#define TV256_KP_epi32(k) TV256_KPRED((k), 32)
#define TV256_DUP_epi32 svdup_n_s32
#define TV256_T_epi64 __m256i
#define TV256_V_epi64 svint64_t
#define TV256_E_epi64 int64_t
#define TV256_K_epi64 __mmask8
#define TV256_PG_epi64 tv256_pg64()
#define TV256_KP_epi64(k) TV256_KPRED((k), 64)
#define TV256_DUP_epi64 svdup_n_s64
#define TV256_T_epu8 __m256i
#define TV256_V_epu8 svuint8_t
#define TV256_E_epu8 uint8_t
#define TV256_K_epu8 __mmask32
#define TV256_PG_epu8 tv256_pg8()
#define TV256_KP_epu8(k) TV256_KPRED((k), 8)
#define TV256_DUP_epu8 svdup_n_u8
#define TV256_T_epu16 __m256i
#define TV256_V_epu16 svuint16_t
#define TV256_E_epu16 uint16_t
#define TV256_K_epu16 __mmask16
#define TV256_PG_epu16 tv256_pg16()
#define TV256_KP_epu16(k) TV256_KPRED((k), 16)
#define TV256_DUP_epu16 svdup_n_u16
#define TV256_T_epu32 __m256i
#define TV256_V_epu32 svuint32_t
#define TV256_E_epu32 uint32_t
#define TV256_K_epu32 __mmask8
#define TV256_PG_epu32 tv256_pg32()
#define TV256_KP_epu32(k) TV256_KPRED((k), 32)
#define TV256_DUP_epu32 svdup_n_u32
#define TV256_T_epu64 __m256i
#define TV256_V_epu64 svuint64_t
#define TV256_E_epu64 uint64_t
#define TV256_K_epu64 __mmask8
#define TV256_PG_epu64 tv256_pg64()
#define TV256_KP_epu64(k) TV256_KPRED((k), 64)
#define TV256_DUP_epu64 svdup_n_u64

/* Signed integer lane of each floating-point suffix (FSCALE exponents)
 * and the unsigned lane, for bit tests. */
#define TV256_SI_ps int32_t
#define TV256_SI_pd int64_t
#define TV256_SI_ph int16_t
#define TV256_UE_ps uint32_t
#define TV256_UE_pd uint64_t
#define TV256_UE_ph uint16_t

#define TV256_LD(sfx, v) svld1(pg, (const TV256_E_##sfx *)(const void *)(v).__u8)
#define TV256_ZERO(sfx) TV256_DUP_##sfx(0)

/* Names that exist only on SVE are built in both libraries; the sources
 * keep the others out of libtrovec512 (#if !TV_BUILD_512), which exports
 * their NEON forms. */
#define TV256_EXPORT(plain, twin) TROVEC_EXPORT_TWIN(plain, twin)

/* Defines <name>_sve with the parameter list `params`; `body` loads its
 * operands and assigns the result vector to out_ (the variadic part). */
#define TV256_DEF(name, sfx, params, ...)                                    \
  TV_HIDDEN TV256_T_##sfx name##_sve params {                                \
    svbool_t pg = TV256_PG_##sfx;                                            \
    TV256_V_##sfx out_;                                                      \
    __VA_ARGS__;                                                             \
    TV256_T_##sfx r_;                                                        \
    svst1(pg, (TV256_E_##sfx *)(void *)r_.__u8, out_);                       \
    return r_;                                                               \
  }                                                                          \
  TV256_EXPORT(name, name##_sve)

#define TV256_T(sfx) TV256_T_##sfx
#define TV256_V(sfx) TV256_V_##sfx
#define TV256_K(sfx) TV256_K_##sfx

/* _mm256_<op>_<sfx>(a), _mm256_mask_<op>_<sfx>(src, k, a),
 * _mm256_maskz_<op>_<sfx>(k, a); `expr` reads va. */
#define TV256_UNARY_MASKED(op, sfx, expr)                                    \
  TV256_DEF(_mm256_mask_##op##_##sfx, sfx, (TV256_T(sfx) src, TV256_K(sfx) k, TV256_T(sfx) a), { \
    TV256_V(sfx) vs = TV256_LD(sfx, src), va = TV256_LD(sfx, a);             \
    out_ = svsel(TV256_KP_##sfx(k), (expr), vs);                             \
  })                                                                         \
  TV256_DEF(_mm256_maskz_##op##_##sfx, sfx, (TV256_K(sfx) k, TV256_T(sfx) a), { \
    TV256_V(sfx) va = TV256_LD(sfx, a);                                      \
    out_ = svsel(TV256_KP_##sfx(k), (expr), TV256_ZERO(sfx));                \
  })
#define TV256_UNARY(op, sfx, expr)                                           \
  TV256_DEF(_mm256_##op##_##sfx, sfx, (TV256_T(sfx) a), {                    \
    TV256_V(sfx) va = TV256_LD(sfx, a);                                      \
    out_ = (expr);                                                           \
  })                                                                         \
  TV256_UNARY_MASKED(op, sfx, expr)

/* _mm256_<op>_<sfx>(a, b), _mm256_mask_<op>_<sfx>(src, k, a, b),
 * _mm256_maskz_<op>_<sfx>(k, a, b); `expr` reads va and vb. */
#define TV256_BINARY(op, sfx, expr)                                          \
  TV256_DEF(_mm256_##op##_##sfx, sfx, (TV256_T(sfx) a, TV256_T(sfx) b), {    \
    TV256_V(sfx) va = TV256_LD(sfx, a), vb = TV256_LD(sfx, b);               \
    out_ = (expr);                                                           \
  })                                                                         \
  TV256_DEF(_mm256_mask_##op##_##sfx, sfx,                                   \
            (TV256_T(sfx) src, TV256_K(sfx) k, TV256_T(sfx) a, TV256_T(sfx) b), { \
    TV256_V(sfx) vs = TV256_LD(sfx, src), va = TV256_LD(sfx, a), vb = TV256_LD(sfx, b); \
    out_ = svsel(TV256_KP_##sfx(k), (expr), vs);                             \
  })                                                                         \
  TV256_DEF(_mm256_maskz_##op##_##sfx, sfx, (TV256_K(sfx) k, TV256_T(sfx) a, TV256_T(sfx) b), { \
    TV256_V(sfx) va = TV256_LD(sfx, a), vb = TV256_LD(sfx, b);               \
    out_ = svsel(TV256_KP_##sfx(k), (expr), TV256_ZERO(sfx));                \
  })

/* The fused family: _mm256_<op>_<sfx>(a, b, c) and its mask_ (a, k, b, c;
 * unselected lanes a), mask3_ (a, b, c, k; unselected c) and maskz_
 * (k, a, b, c) forms; `expr` reads va, vb and vc. */
#define TV256_TERNARY(op, sfx, expr)                                         \
  TV256_DEF(_mm256_##op##_##sfx, sfx, (TV256_T(sfx) a, TV256_T(sfx) b, TV256_T(sfx) c), { \
    TV256_V(sfx) va = TV256_LD(sfx, a), vb = TV256_LD(sfx, b), vc = TV256_LD(sfx, c); \
    out_ = (expr);                                                           \
  })                                                                         \
  TV256_DEF(_mm256_mask_##op##_##sfx, sfx,                                   \
            (TV256_T(sfx) a, TV256_K(sfx) k, TV256_T(sfx) b, TV256_T(sfx) c), { \
    TV256_V(sfx) va = TV256_LD(sfx, a), vb = TV256_LD(sfx, b), vc = TV256_LD(sfx, c); \
    out_ = svsel(TV256_KP_##sfx(k), (expr), va);                             \
  })                                                                         \
  TV256_DEF(_mm256_mask3_##op##_##sfx, sfx,                                  \
            (TV256_T(sfx) a, TV256_T(sfx) b, TV256_T(sfx) c, TV256_K(sfx) k), { \
    TV256_V(sfx) va = TV256_LD(sfx, a), vb = TV256_LD(sfx, b), vc = TV256_LD(sfx, c); \
    out_ = svsel(TV256_KP_##sfx(k), (expr), vc);                             \
  })                                                                         \
  TV256_DEF(_mm256_maskz_##op##_##sfx, sfx,                                  \
            (TV256_K(sfx) k, TV256_T(sfx) a, TV256_T(sfx) b, TV256_T(sfx) c), { \
    TV256_V(sfx) va = TV256_LD(sfx, a), vb = TV256_LD(sfx, b), vc = TV256_LD(sfx, c); \
    out_ = svsel(TV256_KP_##sfx(k), (expr), TV256_ZERO(sfx));                \
  })

#endif

/* 512-bit loads and stores: plain, masked, non-temporal and compressing.
 * No alignment is required of any address. The masked loads read only the
 * selected elements (inactive lanes of an SVE load access no memory), so a
 * masked-off tail past the end of a mapping never faults; a zero mask
 * reads nothing. */
#include "move512.h"

#define TV_LOAD512(name, type)                                               \
  TV_SVE512(type, name, (void const *p)) {                                   \
    type r;                                                                  \
    TV5_FOR(h) TV5_ST(u8, &r, h, TV5_LD(u8, p, h));         \
    return r;                                                                \
  }
TV_LOAD512(_mm512_load_epi32, __m512i)
TV_LOAD512(_mm512_load_epi64, __m512i)
TV_LOAD512(_mm512_load_ps, __m512)
TV_LOAD512(_mm512_load_pd, __m512d)
TV_LOAD512(_mm512_load_ph, __m512h)
TV_LOAD512(_mm512_loadu_epi8, __m512i)
TV_LOAD512(_mm512_loadu_epi16, __m512i)
TV_LOAD512(_mm512_loadu_epi32, __m512i)
TV_LOAD512(_mm512_loadu_epi64, __m512i)
TV_LOAD512(_mm512_loadu_ps, __m512)
TV_LOAD512(_mm512_loadu_pd, __m512d)
TV_LOAD512(_mm512_loadu_ph, __m512h)
TV_LOAD512(_mm512_loadu_si512, __m512i)

#define TV_STORE512(name, type)                                              \
  TV_SVE512(void, name, (void *p, type a)) {                                 \
    TV5_FOR(h) TV5_ST(u8, p, h, TV5_LD(u8, &a, h));         \
  }
TV_STORE512(_mm512_storeu_epi8, __m512i)
TV_STORE512(_mm512_storeu_epi16, __m512i)
TV_STORE512(_mm512_storeu_epi32, __m512i)
TV_STORE512(_mm512_storeu_epi64, __m512i)
TV_STORE512(_mm512_storeu_ps, __m512)
TV_STORE512(_mm512_storeu_pd, __m512d)
TV_STORE512(_mm512_storeu_si512, __m512i)

/* Non-temporal: a cache hint only, no barrier, no alignment test. */
#define TV_STREAM512(name, type, sfx)                                        \
  TV_SVE512(void, name, (void *p, type a)) {                                 \
    TV5_FOR(h)                                              \
      svstnt1_##sfx(TV5_PG(sfx), (TV_C_##sfx *)(void *)((char *)p + h * TV5_PBYTES), TV5_LD(sfx, &a, h)); \
  }
TV_STREAM512(_mm512_stream_ps, __m512, u32)
TV_STREAM512(_mm512_stream_pd, __m512d, u64)
TV_STREAM512(_mm512_stream_si512, __m512i, u64)

/* Selected lanes from memory, the others from src (or zero, which the
 * zeroing load gives by itself). */
#define TV_MASK_LOAD512(name, type, mtype, sfx)                              \
  TV_SVE512(type, name, (type src, mtype k, void const *p)) {                \
    type r;                                                                  \
    TV5_FOR(h) {                                            \
      svbool_t pk = MaskToPredicate512(k, h, TV_W_##sfx);                       \
      TV5_ST(sfx, &r, h, TV_MERGE(sfx, pk, svld1_##sfx(pk, (const TV_C_##sfx *)(const void *)((const char *)p + h * TV5_PBYTES)), \
                                  TV5_LD(sfx, &src, h)));                    \
    }                                                                        \
    return r;                                                                \
  }
#define TV_MASKZ_LOAD512(name, type, mtype, sfx)                             \
  TV_SVE512(type, name, (mtype k, void const *p)) {                          \
    type r;                                                                  \
    TV5_FOR(h)                                              \
      TV5_ST(sfx, &r, h, svld1_##sfx(MaskToPredicate512(k, h, TV_W_##sfx),      \
                                     (const TV_C_##sfx *)(const void *)((const char *)p + h * TV5_PBYTES)));    \
    return r;                                                                \
  }
TV_MASK_LOAD512(_mm512_mask_load_epi32, __m512i, __mmask16, u32)
TV_MASK_LOAD512(_mm512_mask_load_ps, __m512, __mmask16, u32)
TV_MASK_LOAD512(_mm512_mask_load_epi64, __m512i, __mmask8, u64)
TV_MASK_LOAD512(_mm512_mask_load_pd, __m512d, __mmask8, u64)
TV_MASKZ_LOAD512(_mm512_maskz_load_epi32, __m512i, __mmask16, u32)
TV_MASKZ_LOAD512(_mm512_maskz_load_ps, __m512, __mmask16, u32)
TV_MASKZ_LOAD512(_mm512_maskz_load_epi64, __m512i, __mmask8, u64)
TV_MASKZ_LOAD512(_mm512_maskz_load_pd, __m512d, __mmask8, u64)
TV_MASK_LOAD512(_mm512_mask_loadu_epi8, __m512i, __mmask64, u8)
TV_MASK_LOAD512(_mm512_mask_loadu_epi16, __m512i, __mmask32, u16)
TV_MASK_LOAD512(_mm512_mask_loadu_epi32, __m512i, __mmask16, u32)
TV_MASK_LOAD512(_mm512_mask_loadu_epi64, __m512i, __mmask8, u64)
TV_MASK_LOAD512(_mm512_mask_loadu_ps, __m512, __mmask16, u32)
TV_MASK_LOAD512(_mm512_mask_loadu_pd, __m512d, __mmask8, u64)
TV_MASKZ_LOAD512(_mm512_maskz_loadu_epi8, __m512i, __mmask64, u8)
TV_MASKZ_LOAD512(_mm512_maskz_loadu_epi16, __m512i, __mmask32, u16)
TV_MASKZ_LOAD512(_mm512_maskz_loadu_epi32, __m512i, __mmask16, u32)
TV_MASKZ_LOAD512(_mm512_maskz_loadu_epi64, __m512i, __mmask8, u64)
TV_MASKZ_LOAD512(_mm512_maskz_loadu_ps, __m512, __mmask16, u32)
TV_MASKZ_LOAD512(_mm512_maskz_loadu_pd, __m512d, __mmask8, u64)

/* The selected lanes, in lane order, packed at base: per half, COMPACT
 * moves them to the bottom and a store limited to their count writes
 * them after the low half's. Nothing else is written. */
#define TV_COMPRESS_STORE512(name, type, mtype, sfx, bits)                   \
  TV_SVE512(void, name, (void *base, mtype k, type a)) {                     \
    TV_C_##sfx *out = (TV_C_##sfx *)base;                                    \
    TV5_FOR(h) {                                            \
      svbool_t pk = MaskToPredicate512(k, h, bits);                             \
      uint64_t n = svcntp_b##bits(TV5_PG(sfx), pk);                           \
      svst1_##sfx(svwhilelt_b##bits##_u64(0, n), out, svcompact_##sfx(pk, TV5_LD(sfx, &a, h))); \
      out += n;                                                              \
    }                                                                        \
  }
TV_COMPRESS_STORE512(_mm512_mask_compressstoreu_epi32, __m512i, __mmask16, u32, 32)
TV_COMPRESS_STORE512(_mm512_mask_compressstoreu_ps, __m512, __mmask16, u32, 32)
TV_COMPRESS_STORE512(_mm512_mask_compressstoreu_epi64, __m512i, __mmask8, u64, 64)
TV_COMPRESS_STORE512(_mm512_mask_compressstoreu_pd, __m512d, __mmask8, u64, 64)

/* 256-bit loads and stores: plain, non-temporal, governed by the sign
 * bits of a vector mask (AVX2) or by an integer mask (AVX-512). Every
 * access is one SVE load or store of the 32 bytes under a predicate, so
 * any address works (the aligned names do not test alignment) and the
 * masked forms touch exactly the bytes of the selected lanes: inactive
 * lanes of an SVE load or store access no memory.
 *
 * Not part of libtrovec512 until its NEON forms exist. */
#include "tv_sve256.h"

#if !TV_BUILD_512

#define TV_LOAD(name, type, ptype, sfx)                                      \
  TV_SVE256(type, name, (ptype const *p)) { return TV_VALUE(type, sfx, TV_LD(sfx, p)); }
#define TV_STORE(name, type, ptype, sfx)                                     \
  TV_SVE256(void, name, (ptype *p, type a)) { TV_ST(sfx, p, TV_LD(sfx, &a)); }

TV_LOAD(_mm256_load_si256, __m256i, __m256i, u32)
TV_LOAD(_mm256_loadu_si256, __m256i, __m256i_u, u32)
TV_LOAD(_mm256_lddqu_si256, __m256i, __m256i_u, u32)
TV_LOAD(_mm256_load_epi32, __m256i, void, u32)
TV_LOAD(_mm256_loadu_epi32, __m256i, void, u32)
TV_LOAD(_mm256_load_epi64, __m256i, void, u64)
TV_LOAD(_mm256_loadu_epi64, __m256i, void, u64)
TV_LOAD(_mm256_loadu_epi8, __m256i, void, u8)
TV_LOAD(_mm256_loadu_epi16, __m256i, void, u16)
TV_LOAD(_mm256_load_ps, __m256, float, u32)
TV_LOAD(_mm256_loadu_ps, __m256, float, u32)
TV_LOAD(_mm256_load_pd, __m256d, double, u64)
TV_LOAD(_mm256_loadu_pd, __m256d, double, u64)

TV_STORE(_mm256_store_si256, __m256i, __m256i, u32)
TV_STORE(_mm256_storeu_si256, __m256i, __m256i_u, u32)
TV_STORE(_mm256_store_epi32, __m256i, void, u32)
TV_STORE(_mm256_storeu_epi32, __m256i, void, u32)
TV_STORE(_mm256_store_epi64, __m256i, void, u64)
TV_STORE(_mm256_storeu_epi64, __m256i, void, u64)
TV_STORE(_mm256_storeu_epi8, __m256i, void, u8)
TV_STORE(_mm256_storeu_epi16, __m256i, void, u16)
TV_STORE(_mm256_store_ps, __m256, float, u32)
TV_STORE(_mm256_storeu_ps, __m256, float, u32)
TV_STORE(_mm256_store_pd, __m256d, double, u64)
TV_STORE(_mm256_storeu_pd, __m256d, double, u64)

/* Non-temporal: a cache hint only; no barrier. */
#define TV_STREAM(name, type, ptype, sfx)                                    \
  TV_SVE256(void, name, (ptype *p, type a)) {                                \
    svstnt1_##sfx(TV_PG(sfx), (TV_C_##sfx *)(void *)p, TV_LD(sfx, &a));      \
  }
TV_STREAM(_mm256_stream_si256, __m256i, __m256i, u32)
TV_STREAM(_mm256_stream_ps, __m256, float, u32)
TV_STREAM(_mm256_stream_pd, __m256d, double, u64)

/* AVX2: a lane is selected by the sign bit of its mask lane. */
#define TV_MASKLOAD(name, type, ptype, s, u)                                 \
  TV_SVE256(type, name, (ptype const *p, __m256i mask)) {                    \
    svbool_t pk = svcmplt_n_##s(TV_PG(s), TV_LD(s, &mask), 0);               \
    return TV_VALUE(type, u, svld1_##u(pk, (const TV_C_##u *)(const void *)p)); \
  }
#define TV_MASKSTORE(name, type, ptype, s, u)                                \
  TV_SVE256(void, name, (ptype *p, __m256i mask, type a)) {                  \
    svbool_t pk = svcmplt_n_##s(TV_PG(s), TV_LD(s, &mask), 0);               \
    svst1_##u(pk, (TV_C_##u *)(void *)p, TV_LD(u, &a));                      \
  }
TV_MASKLOAD(_mm256_maskload_epi32, __m256i, int, s32, u32)
TV_MASKLOAD(_mm256_maskload_ps, __m256, float, s32, u32)
TV_MASKLOAD(_mm256_maskload_epi64, __m256i, long long, s64, u64)
TV_MASKLOAD(_mm256_maskload_pd, __m256d, double, s64, u64)
TV_MASKSTORE(_mm256_maskstore_epi32, __m256i, int, s32, u32)
TV_MASKSTORE(_mm256_maskstore_ps, __m256, float, s32, u32)
TV_MASKSTORE(_mm256_maskstore_epi64, __m256i, long long, s64, u64)
TV_MASKSTORE(_mm256_maskstore_pd, __m256d, double, s64, u64)

/* AVX-512: the lane predicate of k (predicate image for bytes, lane-bit
 * table otherwise); unselected lanes take src, or zero from the zeroing
 * load itself. */
#define TV_MASK_LOAD(name, type, mtype, sfx)                                 \
  TV_SVE256(type, name, (type src, mtype k, void const *p)) {                \
    svbool_t pk = MaskToPredicate(k, TV_W_##sfx);                            \
    return TV_VALUE(type, sfx, TV_MERGE(sfx, pk, svld1_##sfx(pk, (const TV_C_##sfx *)p), \
                                        TV_LD(sfx, &src)));                 \
  }
#define TV_MASKZ_LOAD(name, type, mtype, sfx)                                \
  TV_SVE256(type, name, (mtype k, void const *p)) {                          \
    return TV_VALUE(type, sfx, svld1_##sfx(MaskToPredicate(k, TV_W_##sfx),   \
                                           (const TV_C_##sfx *)p));          \
  }
#define TV_MASK_STORE(name, type, mtype, sfx)                                \
  TV_SVE256(void, name, (void *p, mtype k, type a)) {                        \
    svst1_##sfx(MaskToPredicate(k, TV_W_##sfx), (TV_C_##sfx *)p, TV_LD(sfx, &a)); \
  }
TV_MASK_LOAD(_mm256_mask_loadu_epi8, __m256i, __mmask32, u8)
TV_MASKZ_LOAD(_mm256_maskz_loadu_epi8, __m256i, __mmask32, u8)
TV_MASK_LOAD(_mm256_mask_loadu_epi16, __m256i, __mmask16, u16)
TV_MASKZ_LOAD(_mm256_maskz_loadu_epi16, __m256i, __mmask16, u16)
TV_MASK_LOAD(_mm256_mask_load_epi32, __m256i, __mmask8, u32)
TV_MASK_LOAD(_mm256_mask_loadu_epi32, __m256i, __mmask8, u32)
TV_MASK_LOAD(_mm256_mask_load_ps, __m256, __mmask8, u32)
TV_MASK_LOAD(_mm256_mask_loadu_ps, __m256, __mmask8, u32)
TV_MASKZ_LOAD(_mm256_maskz_load_epi32, __m256i, __mmask8, u32)
TV_MASKZ_LOAD(_mm256_maskz_loadu_epi32, __m256i, __mmask8, u32)
TV_MASKZ_LOAD(_mm256_maskz_load_ps, __m256, __mmask8, u32)
TV_MASKZ_LOAD(_mm256_maskz_loadu_ps, __m256, __mmask8, u32)
TV_MASK_LOAD(_mm256_mask_load_epi64, __m256i, __mmask8, u64)
TV_MASK_LOAD(_mm256_mask_loadu_epi64, __m256i, __mmask8, u64)
TV_MASK_LOAD(_mm256_mask_load_pd, __m256d, __mmask8, u64)
TV_MASK_LOAD(_mm256_mask_loadu_pd, __m256d, __mmask8, u64)
TV_MASKZ_LOAD(_mm256_maskz_load_epi64, __m256i, __mmask8, u64)
TV_MASKZ_LOAD(_mm256_maskz_loadu_epi64, __m256i, __mmask8, u64)
TV_MASKZ_LOAD(_mm256_maskz_load_pd, __m256d, __mmask8, u64)
TV_MASKZ_LOAD(_mm256_maskz_loadu_pd, __m256d, __mmask8, u64)
TV_MASK_STORE(_mm256_mask_storeu_epi8, __m256i, __mmask32, u8)
TV_MASK_STORE(_mm256_mask_storeu_epi16, __m256i, __mmask16, u16)
TV_MASK_STORE(_mm256_mask_store_epi32, __m256i, __mmask8, u32)
TV_MASK_STORE(_mm256_mask_storeu_epi32, __m256i, __mmask8, u32)
TV_MASK_STORE(_mm256_mask_store_ps, __m256, __mmask8, u32)
TV_MASK_STORE(_mm256_mask_storeu_ps, __m256, __mmask8, u32)
TV_MASK_STORE(_mm256_mask_store_epi64, __m256i, __mmask8, u64)
TV_MASK_STORE(_mm256_mask_storeu_epi64, __m256i, __mmask8, u64)
TV_MASK_STORE(_mm256_mask_store_pd, __m256d, __mmask8, u64)
TV_MASK_STORE(_mm256_mask_storeu_pd, __m256d, __mmask8, u64)

#endif

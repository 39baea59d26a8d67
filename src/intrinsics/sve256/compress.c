/* 256-bit compress: the lanes whose mask bit is set, packed in ascending
 * order into the low lanes (COMPACT); the lanes above them keep src
 * (write-masked) or become 0 (zero-masked). The compressing stores write
 * exactly the selected elements, one after another, at any address:
 * inactive lanes of an SVE store touch no memory, so with no lane
 * selected nothing is written. Floating-point lanes move bit for bit.
 *
 * COMPACT works on 32- and 64-bit elements only, so 16- and 8-bit lanes
 * go as groups of 8, each widened to 32-bit lanes, compacted and stored
 * narrowed at the running count of the groups before it.
 *
 * Not part of libtrovec512 until its NEON forms exist: the groups are
 * addressed in 32-byte vectors. */
#include "tv_sve256.h"

#if !TV_BUILD_512

/* ---- 32- and 64-bit lanes ----------------------------------------------- */

/* The first n lanes of the compacted value, then src (or 0) above them. */
#define TV_COMPACT(sfx, pk, a) svcompact_##sfx((pk), TV_LD(sfx, &(a)))
#define TV_FIRST(w, n) svwhilelt_b##w##_u64(0, (n))

/* Lane predicates: the write-masked 32-bit integer form through the
 * lane-bit table, the others through NEON lane masks. */
#define TV_MASK_COMPRESS(name, type, sfx, w, pred)                           \
  TV_SVE256(type, name, (type src, __mmask8 k, type a)) {                    \
    svbool_t pk = (pred);                                                    \
    uint64_t n = svcntp_b##w(TV_PG(sfx), pk);                                \
    return TV_VALUE(type, sfx, TV_MERGE(sfx, TV_FIRST(w, n), TV_COMPACT(sfx, pk, a), TV_LD(sfx, &src))); \
  }
#define TV_MASKZ_COMPRESS(name, type, sfx, w)                                \
  TV_SVE256(type, name, (__mmask8 k, type a)) {                              \
    return TV_VALUE(type, sfx, TV_COMPACT(sfx, MaskToPredicate3(k, w), a));  \
  }
#define TV_COMPRESSSTORE(name, type, sfx, w)                                 \
  TV_SVE256(void, name, (void *p, __mmask8 k, type a)) {                     \
    svbool_t pk = MaskToPredicate3(k, w);                                    \
    uint64_t n = svcntp_b##w(TV_PG(sfx), pk);                                \
    svst1_##sfx(TV_FIRST(w, n), (TV_C_##sfx *)p, TV_COMPACT(sfx, pk, a));    \
  }

TV_MASK_COMPRESS(_mm256_mask_compress_epi32, __m256i, u32, 32, MaskToPredicate2(k, 32))
TV_MASK_COMPRESS(_mm256_mask_compress_ps, __m256, u32, 32, MaskToPredicate3(k, 32))
TV_MASK_COMPRESS(_mm256_mask_compress_epi64, __m256i, u64, 64, MaskToPredicate3(k, 64))
TV_MASK_COMPRESS(_mm256_mask_compress_pd, __m256d, u64, 64, MaskToPredicate3(k, 64))
TV_MASKZ_COMPRESS(_mm256_maskz_compress_epi32, __m256i, u32, 32)
TV_MASKZ_COMPRESS(_mm256_maskz_compress_ps, __m256, u32, 32)
TV_MASKZ_COMPRESS(_mm256_maskz_compress_epi64, __m256i, u64, 64)
TV_MASKZ_COMPRESS(_mm256_maskz_compress_pd, __m256d, u64, 64)
TV_COMPRESSSTORE(_mm256_mask_compressstoreu_epi32, __m256i, u32, 32)
TV_COMPRESSSTORE(_mm256_mask_compressstoreu_ps, __m256, u32, 32)
TV_COMPRESSSTORE(_mm256_mask_compressstoreu_epi64, __m256i, u64, 64)
TV_COMPRESSSTORE(_mm256_mask_compressstoreu_pd, __m256d, u64, 64)

/* ---- 16- and 8-bit lanes: groups of 8 widened to 32-bit lanes ----------- */

/* Packs the selected lanes of the `groups` groups of 8 lanes of `a` into
 * `out` (which holds src or zeros). Group g is governed by mask byte g;
 * its compacted lanes are stored narrowed at element offset t, the count
 * of the groups before it, so stores never overlap a later group's and the
 * last one ends at element n. */
#define TV_COMPRESS_GROUPS(ctype, ld_widened, st_narrowed, groups, a, k, out) \
  do {                                                                       \
    svbool_t p8 = svptrue_pat_b32(SV_VL8);                                   \
    const ctype *in_ = (const ctype *)(const void *)&(a);                    \
    ctype *o_ = (ctype *)(void *)&(out);                                     \
    uint64_t t_ = 0;                                                         \
    for (int g_ = 0; g_ < (groups); g_++) {                                  \
      svbool_t pk_ = MaskToPredicate3((k) >> (8 * g_) & 0xFF, 32);           \
      uint64_t c_ = svcntp_b32(p8, pk_);                                     \
      svint32_t v_ = svcompact_s32(pk_, ld_widened(p8, in_ + 8 * g_));       \
      st_narrowed(svwhilelt_b32_u64(0, c_), o_ + t_, v_);                    \
      t_ += c_;                                                              \
    }                                                                        \
  } while (0)

TV_SVE256(__m256i, _mm256_mask_compress_epi16, (__m256i src, __mmask16 k, __m256i a)) {
  __m256i r = src;
  TV_COMPRESS_GROUPS(int16_t, svld1sh_s32, svst1h_s32, 2, a, (uint32_t)k, r);
  return r;
}
TV_SVE256(__m256i, _mm256_maskz_compress_epi16, (__mmask16 k, __m256i a)) {
  __m256i r = {0};
  TV_COMPRESS_GROUPS(int16_t, svld1sh_s32, svst1h_s32, 2, a, (uint32_t)k, r);
  return r;
}
TV_SVE256(__m256i, _mm256_mask_compress_epi8, (__m256i src, __mmask32 k, __m256i a)) {
  __m256i r = src;
  TV_COMPRESS_GROUPS(int8_t, svld1sb_s32, svst1b_s32, 4, a, (uint32_t)k, r);
  return r;
}
TV_SVE256(__m256i, _mm256_maskz_compress_epi8, (__mmask32 k, __m256i a)) {
  __m256i r = {0};
  TV_COMPRESS_GROUPS(int8_t, svld1sb_s32, svst1b_s32, 4, a, (uint32_t)k, r);
  return r;
}

/* One 16-bit element per selected lane, in ascending lane order, each at
 * the next element of p (two-byte stores at any alignment). */
TV_SVE256(void, _mm256_mask_compressstoreu_epi16, (void *p, __mmask16 k, __m256i a)) {
  const uint16_t *lanes = (const uint16_t *)(const void *)&a;
  unsigned char *out = (unsigned char *)p;
  for (uint32_t bits = k; bits; bits &= bits - 1) {
    memcpy(out, &lanes[__builtin_ctz(bits)], 2);
    out += 2;
  }
}

#endif

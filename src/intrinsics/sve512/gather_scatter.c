/* 512-bit gathers and scatters. Element i lives at base + index_i x scale,
 * computed in 64-bit arithmetic: 32-bit indices sign-extended, the scale
 * taken as a signed 32-bit multiplier of any value (not only 1, 2, 4, 8).
 *
 * Gathers run in groups of four lanes: the indices are loaded widened to
 * 64-bit lanes, scaled, and the elements gathered on those byte offsets,
 * so no offset is ever truncated. Scatters store lane by lane in lane
 * order, so where addresses overlap the highest lane's element is left. */
#include "move512.h"
#include "extconv512.h"

/* The four 64-bit byte offsets of lanes 4q to 4q + 3. */
#define TV_OFF_I32(vindex, q, scale)                                         \
  svmul_n_s64_x(svptrue_pat_b64(SV_VL4), svld1sw_s64(svptrue_pat_b64(SV_VL4), (vindex) + 4 * (q)), (int64_t)(scale))
#define TV_OFF_I64(vindex, q, scale)                                         \
  svmul_n_s64_x(svptrue_pat_b64(SV_VL4), svld1_s64(svptrue_pat_b64(SV_VL4), (vindex) + 4 * (q)), (int64_t)(scale))

/* groups of four 32-bit elements: gathered into 64-bit lanes, stored
 * narrowed to 32 bits. */
static inline void tv512_gather32(uint32_t *out, const int32_t *i32, const int64_t *i64, int groups,
                                  const void *base, int scale) {
  svbool_t p4 = svptrue_pat_b64(SV_VL4);
  for (int q = 0; q < groups; q++) {
    svint64_t off = i32 ? TV_OFF_I32(i32, q, scale) : TV_OFF_I64(i64, q, scale);
    svst1w_u64(p4, out + 4 * q, svld1uw_gather_s64offset_u64(p4, (const uint32_t *)base, off));
  }
}
static inline void tv512_gather64(uint64_t *out, const int32_t *i32, const int64_t *i64, int groups,
                                  const void *base, int scale) {
  svbool_t p4 = svptrue_pat_b64(SV_VL4);
  for (int q = 0; q < groups; q++) {
    svint64_t off = i32 ? TV_OFF_I32(i32, q, scale) : TV_OFF_I64(i64, q, scale);
    svst1_u64(p4, out + 4 * q, svld1_gather_s64offset_u64(p4, (const uint64_t *)base, off));
  }
}

#define TV_GATHER(name, rtype, itype, esize, ibits, groups, idxsel)          \
  TV_SVE512(rtype, name, (itype vindex, void const *base, int scale)) {      \
    rtype r;                                                                 \
    tv512_gather##esize(r.__u##esize, idxsel, groups, base, scale);          \
    return r;                                                                \
  }
#define TV_I32(v) (v).__i32, NULL
#define TV_I64(v) NULL, (v).__i64
TV_GATHER(_mm512_i32gather_epi32, __m512i, __m512i, 32, 32, 4, TV_I32(vindex))
TV_GATHER(_mm512_i32gather_ps, __m512, __m512i, 32, 32, 4, TV_I32(vindex))
TV_GATHER(_mm512_i32gather_epi64, __m512i, __m256i, 64, 32, 2, TV_I32(vindex))
TV_GATHER(_mm512_i32gather_pd, __m512d, __m256i, 64, 32, 2, TV_I32(vindex))

#if !TV_BUILD_512
/* libtrovec512 takes these from its NEON forms. */
TV_GATHER(_mm512_i64gather_epi32, __m256i, __m512i, 32, 64, 2, TV_I64(vindex))
TV_GATHER(_mm512_i64gather_ps, __m256, __m512i, 32, 64, 2, TV_I64(vindex))
TV_GATHER(_mm512_i64gather_epi64, __m512i, __m512i, 64, 64, 2, TV_I64(vindex))
TV_GATHER(_mm512_i64gather_pd, __m512d, __m512i, 64, 64, 2, TV_I64(vindex))
/* Indices 0-7 only. */
TV_GATHER(_mm512_i32logather_epi64, __m512i, __m512i, 64, 32, 2, TV_I32(vindex))
TV_GATHER(_mm512_i32logather_pd, __m512d, __m512i, 64, 32, 2, TV_I32(vindex))

/* As the lower-half gathers; the code and the hint are not used. */
#define TV_LOEXTGATHER(name, rtype, ctype)                                   \
  TV_SVE512(rtype, name, (__m512i vindex, void const *base, ctype conv, int scale, int hint)) { \
    (void)conv, (void)hint;                                                  \
    rtype r;                                                                 \
    tv512_gather64(r.__u64, vindex.__i32, NULL, 2, base, scale);             \
    return r;                                                                \
  }
TV_LOEXTGATHER(_mm512_i32loextgather_epi64, __m512i, _MM_UPCONV_EPI64_ENUM)
TV_LOEXTGATHER(_mm512_i32loextgather_pd, __m512d, _MM_UPCONV_PD_ENUM)

/* Sixteen elements of 4, 2 or 1 bytes by the code, widened to 32 bits
 * (zero- or sign-extended) into `out`; 0 for a code outside the table,
 * which reads no memory. */
static inline int tv512_extgather(uint32_t *out, const int32_t *vindex, const void *base, int scale,
                                  int size, int is_signed) {
  if (!size) return 0;
  svbool_t p4 = svptrue_pat_b64(SV_VL4);
  for (int q = 0; q < 4; q++) {
    svint64_t off = TV_OFF_I32(vindex, q, scale);
    svuint64_t x;
    if (size == 4)
      x = svld1uw_gather_s64offset_u64(p4, (const uint32_t *)base, off);
    else if (size == 2)
      x = is_signed ? svreinterpret_u64_s64(svld1sh_gather_s64offset_s64(p4, (const int16_t *)base, off))
                    : svld1uh_gather_s64offset_u64(p4, (const uint16_t *)base, off);
    else
      x = is_signed ? svreinterpret_u64_s64(svld1sb_gather_s64offset_s64(p4, (const int8_t *)base, off))
                    : svld1ub_gather_s64offset_u64(p4, (const uint8_t *)base, off);
    svst1w_u64(p4, out + 4 * q, x);
  }
  return size;
}

/* Codes: 0 32-bit, 1 unsigned byte, 2 signed byte, 3 unsigned 16-bit,
 * 4 signed 16-bit. */
TV_SVE512(__m512i, _mm512_i32extgather_epi32,
          (__m512i vindex, void const *base, _MM_UPCONV_EPI32_ENUM conv, int scale, int hint)) {
  (void)hint;
  int c = (int)conv;
  __m512i r;
  int size = c == 0 ? 4 : c == 1 || c == 2 ? 1 : c == 3 || c == 4 ? 2 : 0;
  if (!tv512_extgather(r.__u32, vindex.__i32, base, scale, size, c == 2 || c == 4))
    for (int h = 0; h < 2; h++) TV_STH(u32, &r, h, svdup_n_u32(0));
  return r;
}

/* Codes: 0 the 32-bit pattern, 1 half precision, 2/3 unsigned/signed byte,
 * 4/5 unsigned/signed 16-bit, each converted exactly to float. */
TV_SVE512(__m512, _mm512_i32extgather_ps,
          (__m512i vindex, void const *base, _MM_UPCONV_PS_ENUM conv, int scale, int hint)) {
  (void)hint;
  int c = (int)conv;
  __m512 r;
  int size = c == 0 ? 4 : c == 1 || c == 4 || c == 5 ? 2 : c == 2 || c == 3 ? 1 : 0;
  if (!tv512_extgather(r.__u32, vindex.__i32, base, scale, size, c == 3 || c == 5)) {
    for (int h = 0; h < 2; h++) TV_STH(u32, &r, h, svdup_n_u32(0));
    return r;
  }
  svbool_t pg = TV_PG(u32);
  for (int h = 0; h < 2; h++) {
    svuint32_t x = TV_LDH(u32, &r, h);
    svfloat32_t f;
    if (c == 0)
      continue;
    else if (c == 1)
      f = svcvt_f32_f16_x(pg, svreinterpret_f16_u32(x));
    else if (c == 2 || c == 4)
      f = svcvt_f32_u32_x(pg, x);
    else
      f = svcvt_f32_s32_x(pg, svreinterpret_s32_u32(x));
    TV_STH(f32, &r, h, f);
  }
  return r;
}

/* One element of 8, 4, 2 or 1 bytes at any address (constant-size copies
 * compile to single loads and stores; the object calls no libc). */
static inline void tv512_put(char *p, const char *e, int size) {
  switch (size) {
    case 8: { uint64_t v; __builtin_memcpy(&v, e, 8); __builtin_memcpy(p, &v, 8); break; }
    case 4: { uint32_t v; __builtin_memcpy(&v, e, 4); __builtin_memcpy(p, &v, 4); break; }
    case 2: { uint16_t v; __builtin_memcpy(&v, e, 2); __builtin_memcpy(p, &v, 2); break; }
    default: *p = *e; break;
  }
}
/* Lane by lane, in lane order. */
static inline void tv512_scatter(void *base, const int32_t *i32, const int64_t *i64, int n,
                                 const void *elems, int size, int scale) {
  for (int i = 0; i < n; i++) {
    int64_t idx = i32 ? (int64_t)i32[i] : i64[i];
    tv512_put((char *)base + (int64_t)((uint64_t)idx * (uint64_t)(int64_t)scale), (const char *)elems + i * size,
              size);
  }
}
#define TV_SCATTER(name, itype, atype, n, size, idxsel)                      \
  TV_SVE512(void, name, (void *base, itype vindex, atype a, int scale)) {    \
    tv512_scatter(base, idxsel, n, &a, size, scale);                         \
  }
TV_SCATTER(_mm512_i32scatter_epi32, __m512i, __m512i, 16, 4, TV_I32(vindex))
TV_SCATTER(_mm512_i32scatter_ps, __m512i, __m512, 16, 4, TV_I32(vindex))
TV_SCATTER(_mm512_i32scatter_epi64, __m256i, __m512i, 8, 8, TV_I32(vindex))
TV_SCATTER(_mm512_i32scatter_pd, __m256i, __m512d, 8, 8, TV_I32(vindex))
TV_SCATTER(_mm512_i64scatter_epi32, __m512i, __m256i, 8, 4, TV_I64(vindex))
TV_SCATTER(_mm512_i64scatter_ps, __m512i, __m256, 8, 4, TV_I64(vindex))
TV_SCATTER(_mm512_i64scatter_pd, __m512i, __m512d, 8, 8, TV_I64(vindex))

/* Indices 0-7 only; the code and the hint are not used. */
#define TV_LOEXTSCATTER(name, atype, ctype)                                  \
  TV_SVE512(void, name, (void *base, __m512i vindex, atype a, ctype conv, int scale, int hint)) { \
    (void)conv, (void)hint;                                                  \
    tv512_scatter(base, vindex.__i32, NULL, 8, &a, 8, scale);                \
  }
TV_LOEXTSCATTER(_mm512_i32loextscatter_epi64, __m512i, _MM_DOWNCONV_EPI64_ENUM)
TV_LOEXTSCATTER(_mm512_i32loextscatter_pd, __m512d, _MM_DOWNCONV_PD_ENUM)

/* Each element down-converted as the extended stores convert it for the
 * same code, then written with its converted size at its address; a code
 * outside the table writes nothing. */
TV_SVE512(void, _mm512_i32extscatter_epi32,
          (void *base, __m512i vindex, __m512i a, _MM_DOWNCONV_EPI32_ENUM conv, int scale, int hint)) {
  (void)hint;
  uint8_t packed[64] __attribute__((aligned(64)));
  int size = tv512_downconv_epi32(packed, 0xFFFF, &a, (int)conv);
  if (size) tv512_scatter(base, vindex.__i32, NULL, 16, packed, size, scale);
}
TV_SVE512(void, _mm512_i32extscatter_ps,
          (void *base, __m512i vindex, __m512 a, _MM_DOWNCONV_PS_ENUM conv, int scale, int hint)) {
  (void)hint;
  uint8_t packed[64] __attribute__((aligned(64)));
  int size = tv512_downconv_ps(packed, 0xFFFF, &a, (int)conv);
  if (size) tv512_scatter(base, vindex.__i32, NULL, 16, packed, size, scale);
}
#endif

/* The 512-bit gathers and scatters that libtrovec512 takes from its NEON
 * forms, and the masked and lower-half gathers and scatters only NEON
 * forms serve: 64-bit-index gathers, the lower-half and extended gathers,
 * and every scatter, plain and masked, against x86 silicon (AVX-512F)
 * under every scale x86 takes. Scatter indices repeat often, so
 * overlapping addresses are covered: the highest lane's element stays.
 * The NEON twins of the 32-bit-index gathers run through TV_NEON
 * (mem512_neon_neon).
 *
 * Names the compiler's headers lack are composed on the x86 side from the
 * real ones: a lower-half gather or scatter with 32-bit indices is the
 * 32-bit-index form on the low eight indices (conversion code and hint
 * unused), one with 64-bit indices the 64-bit-index form on the low eight
 * data lanes (its gathers zero lanes 8-15). The extended
 * gathers and scatters of 32-bit elements have no x86 silicon here; their
 * x86 side is the model below of the conversion codes: gathers load 32
 * bits, a byte or 16 bits zero- or sign-extended (floats: the pattern,
 * a half-precision value, or an unsigned or signed byte or 16-bit value,
 * converted exactly), scatters store what the extended stores store for
 * the same code. Codes outside the tables are unit tests. A scatter's
 * result is a digest of the whole table after it. */
#include "move512_cases.h"

const char tv_family_name[] = "mem512_neon";

/* The four names declared here are exactly the ones GS passes through TV_NEON; every other gather
   and scatter is called by its plain name. */
TV_NEON_DECL(_mm512_i32gather_epi32)
TV_NEON_DECL(_mm512_i32gather_ps)
TV_NEON_DECL(_mm512_i32gather_epi64)
TV_NEON_DECL(_mm512_i32gather_pd)

#if TV_REFERENCE_SIDE
#define _mm512_i32logather_epi64(v, b, s) _mm512_i32gather_epi64(_mm512_castsi512_si256(v), b, s)
#define _mm512_i32logather_pd(v, b, s) _mm512_i32gather_pd(_mm512_castsi512_si256(v), b, s)
#define _mm512_i32loextgather_epi64(v, b, c, s, h) _mm512_i32gather_epi64(_mm512_castsi512_si256(v), b, s)
#define _mm512_i32loextgather_pd(v, b, c, s, h) _mm512_i32gather_pd(_mm512_castsi512_si256(v), b, s)
#define _mm512_i32loextscatter_epi64(b, v, a, c, s, h) _mm512_i32scatter_epi64(b, _mm512_castsi512_si256(v), a, s)
#define _mm512_i32loextscatter_pd(b, v, a, c, s, h) _mm512_i32scatter_pd(b, _mm512_castsi512_si256(v), a, s)
#define _mm512_mask_i32logather_epi64(src, k, v, b, s) _mm512_mask_i32gather_epi64(src, k, _mm512_castsi512_si256(v), b, s)
#define _mm512_mask_i32logather_pd(src, k, v, b, s) _mm512_mask_i32gather_pd(src, k, _mm512_castsi512_si256(v), b, s)
#define _mm512_i32loscatter_epi64(b, v, a, s) _mm512_i32scatter_epi64(b, _mm512_castsi512_si256(v), a, s)
#define _mm512_i32loscatter_pd(b, v, a, s) _mm512_i32scatter_pd(b, _mm512_castsi512_si256(v), a, s)
#define _mm512_mask_i32loscatter_epi64(b, k, v, a, s) _mm512_mask_i32scatter_epi64(b, k, _mm512_castsi512_si256(v), a, s)
#define _mm512_mask_i32loscatter_pd(b, k, v, a, s) _mm512_mask_i32scatter_pd(b, k, _mm512_castsi512_si256(v), a, s)
/* Lanes 0-7 of a 512-bit value (the upper lanes zero), and back. */
#define TV_LO_I(x) _mm512_zextsi256_si512(x)
#define TV_LO_F(x) _mm512_castsi512_ps(_mm512_zextsi256_si512(_mm256_castps_si256(x)))
#define TV_LOW_F(x) _mm256_castsi256_ps(_mm512_castsi512_si256(_mm512_castps_si512(x)))
#define _mm512_i64gather_epi32lo(v, b, s) TV_LO_I(_mm512_i64gather_epi32(v, b, s))
#define _mm512_i64gather_pslo(v, b, s) TV_LO_F(_mm512_i64gather_ps(v, b, s))
#define _mm512_mask_i64gather_epi32lo(src, k, v, b, s)                        \
  TV_LO_I(_mm512_mask_i64gather_epi32(_mm512_castsi512_si256(src), k, v, b, s))
#define _mm512_mask_i64gather_pslo(src, k, v, b, s) TV_LO_F(_mm512_mask_i64gather_ps(TV_LOW_F(src), k, v, b, s))
#define _mm512_i64scatter_epi32lo(b, v, a, s) _mm512_i64scatter_epi32(b, v, _mm512_castsi512_si256(a), s)
#define _mm512_i64scatter_pslo(b, v, a, s) _mm512_i64scatter_ps(b, v, TV_LOW_F(a), s)
#define _mm512_mask_i64scatter_epi32lo(b, k, v, a, s) _mm512_mask_i64scatter_epi32(b, k, v, _mm512_castsi512_si256(a), s)
#define _mm512_mask_i64scatter_pslo(b, k, v, a, s) _mm512_mask_i64scatter_ps(b, k, v, TV_LOW_F(a), s)

static uint32_t tv_fcvtzu(float f) {
  /* NaN and anything at or below -1 give 0; values in (-1, 0) fall through and truncate to 0, e.g.
     -0.5f gives 0. */
  if (f != f || f <= -1.0f) return 0;
  /* 4294967296.0f is 2^32, the first value past the unsigned range, so it and everything above
     saturate to 0xFFFFFFFF. */
  if (f >= 4294967296.0f) return 0xFFFFFFFFu;
  /* In range, the C conversion truncates toward zero: 3.9f gives 3. */
  return (uint32_t)f;
}
/* Truncation to a signed 32-bit integer that saturates instead of overflowing. */
static int32_t tv_fcvtzs(float f) {
  if (f != f) return 0;
  /* 2^31 itself is out of range and gives INT32_MAX; -2^31 is exact, passes the next check and
     goes to the cast. */
  if (f >= 2147483648.0f) return INT32_MAX;
  if (f < -2147483648.0f) return INT32_MIN;
  return (int32_t)f;
}
/* Lanes 0 .. n-1 (32-bit or 64-bit indices, iw bytes) whose bit of k is
 * set, converted; the others from src, lanes n-15 zero. */
static __m512i tv_extgather_k(int is_ps, __m512i src, uint32_t k, __m512i vindex, int iw, int n, const void *base,
                              int conv, int scale) {
  /* Both index views are filled from the same 64 bytes; iw picks the 32-bit view (up to 16
     indices) or the 64-bit view (8). */
  int32_t i32[16];
  int64_t i64[8];
  uint32_t out[16];
  memcpy(i32, &vindex, 64);
  memcpy(i64, &vindex, 64);
  /* Unselected lanes below n keep their value from src. */
  memcpy(out, &src, 64);
  /* With n = 8 (the lower-half forms), lanes 8-15 come out zero whatever src held. */
  for (int i = n; i < 16; i++) out[i] = 0;
  /* Bytes read per code: integers 4, 1, 1, 2, 2 for codes 0-4; floats 4, 2, 1, 1, 2, 2 for codes
     0-5. A 0 marks a code outside the tables. */
  static const int size_i[8] = {4, 1, 1, 2, 2, 0, 0, 0}, size_f[8] = {4, 2, 1, 1, 2, 2, 0, 0};
  /* Any code outside 0-7, such as the 99 that tv_extload_k passes, also gives size 0, so selected
     lanes become 0 without a read. */
  int size = conv < 0 || conv > 7 ? 0 : is_ps ? size_f[conv] : size_i[conv];
  /* The signed sources are integer codes 2 (byte) and 4 (16 bits) and float codes 3 (byte) and 5
     (16 bits); each of these has size 1 or 2. */
  int sign = is_ps ? conv == 3 || conv == 5 : conv == 2 || conv == 4;
  for (int i = 0; i < n; i++) {
    if (!(k >> i & 1)) continue;
    uint32_t x = 0;
    if (size) {
      /* The index is widened to 64 bits before scaling, so negative indices address bytes below
         base: index -3 at scale 8 reads from base - 24. */
      const unsigned char *p = (const unsigned char *)base + (iw == 4 ? (int64_t)i32[i] : i64[i]) * scale;
      memcpy(&x, p, (size_t)size);
    }
    /* Sign extension from the top bit read: size 1 with x = 0x80 gives 0xFFFFFF80. The size < 4
       test keeps the shift below 32, and sign is never set together with size 0. */
    if (sign && size < 4 && (x >> (8 * size - 1) & 1)) x |= ~0u << (8 * size);
    /* Float code 1 reads a half-precision bit pattern and widens it to float. */
    if (is_ps && conv == 1) {
      float f = _cvtsh_ss((unsigned short)x);
      memcpy(&x, &f, 4);
    } else if (is_ps && conv > 1 && size) {
      float f = sign ? (float)(int32_t)x : (float)x;
      memcpy(&x, &f, 4);
    }
    out[i] = x;
  }
  __m512i r;
  memcpy(&r, out, 64);
  return r;
}
/* Unmasked form: all sixteen lanes selected with 32-bit indices, so the zero src never shows. */
#define tv_extgather(is_ps, v, b, c, s) tv_extgather_k(is_ps, _mm512_setzero_si512(), 0xFFFF, v, 4, 16, b, c, s)
#define _mm512_i32extgather_epi32(v, b, c, s, h) tv_extgather(0, v, b, c, s)
#define _mm512_i32extgather_ps(v, b, c, s, h) _mm512_castsi512_ps(tv_extgather(1, v, b, c, s))
#define _mm512_mask_i32extgather_epi32(src, k, v, b, c, s, h) tv_extgather_k(0, src, k, v, 4, 16, b, c, s)
#define _mm512_mask_i32extgather_ps(src, k, v, b, c, s, h)                    \
  _mm512_castsi512_ps(tv_extgather_k(1, _mm512_castps_si512(src), k, v, 4, 16, b, c, s))
/* The lower-half forms with 64-bit indices fill lanes 0-7 (mask 0xFF when unmasked) and leave
   lanes 8-15 zero. */
#define _mm512_i64extgather_epi32lo(v, b, c, s, h) tv_extgather_k(0, _mm512_setzero_si512(), 0xFF, v, 8, 8, b, c, s)
#define _mm512_i64extgather_pslo(v, b, c, s, h)                               \
  _mm512_castsi512_ps(tv_extgather_k(1, _mm512_setzero_si512(), 0xFF, v, 8, 8, b, c, s))
#define _mm512_mask_i64extgather_epi32lo(src, k, v, b, c, s, h) tv_extgather_k(0, src, k, v, 8, 8, b, c, s)
#define _mm512_mask_i64extgather_pslo(src, k, v, b, c, s, h)                  \
  _mm512_castsi512_ps(tv_extgather_k(1, _mm512_castps_si512(src), k, v, 8, 8, b, c, s))
/* The 64-bit-element forms drop the conversion code and hint and map onto the plain gathers. */
#define _mm512_i64extgather_epi64(v, b, c, s, h) _mm512_i64gather_epi64(v, b, s)
#define _mm512_i64extgather_pd(v, b, c, s, h) _mm512_i64gather_pd(v, b, s)
#define _mm512_mask_i64extgather_epi64(src, k, v, b, c, s, h) _mm512_mask_i64gather_epi64(src, k, v, b, s)
#define _mm512_mask_i64extgather_pd(src, k, v, b, c, s, h) _mm512_mask_i64gather_pd(src, k, v, b, s)
#define _mm512_mask_i32loextgather_epi64(src, k, v, b, c, s, h) _mm512_mask_i32logather_epi64(src, k, v, b, s)
#define _mm512_mask_i32loextgather_pd(src, k, v, b, c, s, h) _mm512_mask_i32logather_pd(src, k, v, b, s)

/* Extended loads: element e(i) of lane i by the broadcast code (0 i,
 * 1 0, 2 i mod 4), converted as the gathers convert; a code outside the
 * tables gives 0 in the selected lanes. The 64-bit forms move 8 bytes. */
static __m512i tv_extload_k(int kind, __m512i src, uint32_t k, const void *p, int conv, int bc) {
  /* kind 0 is 32-bit integers, 1 is floats, and 2 is 64-bit elements, which have 8 lanes. */
  int n = kind == 2 ? 8 : 16;
  static const int size_i[8] = {4, 1, 1, 2, 2, 0, 0, 0}, size_f[8] = {4, 2, 1, 1, 2, 2, 0, 0};
  /* The 64-bit forms always move 8 bytes and ignore conv. */
  int size = kind == 2 ? 8 : conv < 0 || conv > 7 ? 0 : kind ? size_f[conv] : size_i[conv];
  /* A broadcast code outside 0-2 zeroes the selected lanes, the same as an unknown conversion
     code. */
  if (bc < 0 || bc > 2) size = 0;
  uint64_t idx[16];
  __m512i vi;
  /* Byte offset of lane i is element index times element size. With bc = 2 and size 2, lane 5
     reads element 1 at offset 2; bc = 1 makes every lane read offset 0. A size of 0 uses 1 so the
     offsets stay defined. */
  for (int i = 0; i < n; i++) idx[i] = (uint64_t)(bc == 0 ? i : bc == 1 ? 0 : i % 4) * (size ? size : 1);
  /* 64-bit path: a selected lane takes 8 bytes from p + idx[i], or zero when size is 0; unselected
     lanes keep src. */
  if (kind == 2) {
    unsigned char out[64];
    memcpy(out, &src, 64);
    for (int i = 0; i < 8; i++)
      if (k >> i & 1) {
        if (size) memcpy(out + 8 * i, (const char *)p + idx[i], 8);
        else memset(out + 8 * i, 0, 8);
      }
    memcpy(&vi, out, 64);
    return vi;
  }
  int64_t i64[8];
  /* The 32-bit path starts from src and overwrites only the selected lanes. */
  __m512i r = src;
  /* Two gathers of eight lanes on byte offsets (scale 1). */
  for (int h = 0; h < 2; h++) {
    for (int i = 0; i < 8; i++) i64[i] = (int64_t)idx[8 * h + i];
    memcpy(&vi, i64, 64);
    /* Each half runs through the gather model with 64-bit byte offsets at scale 1 and that half's
       eight mask bits. A size of 0 passes code 99, so the model returns 0 in the selected lanes. */
    __m512i part = tv_extgather_k(kind, _mm512_setzero_si512(), (k >> (8 * h)) & 0xFF, vi, 8, 8, p,
                                  size ? conv : 99, 1);
    uint32_t o[16], pr[16];
    memcpy(o, &r, 64);
    memcpy(pr, &part, 64);
    /* Only lanes selected in k take the gathered value; part's lanes 8-15 are zero and are never
       read. */
    for (int i = 0; i < 8; i++)
      if (k >> (8 * h + i) & 1) o[8 * h + i] = pr[i];
    memcpy(&r, o, 64);
  }
  return r;
}
/* The unmasked forms select every lane (0xFFFF, or 0xFF for the 8-lane forms) on a zero src. */
#define _mm512_extload_epi32(p, c, bc, h) tv_extload_k(0, _mm512_setzero_si512(), 0xFFFF, p, c, bc)
#define _mm512_extload_ps(p, c, bc, h) _mm512_castsi512_ps(tv_extload_k(1, _mm512_setzero_si512(), 0xFFFF, p, c, bc))
#define _mm512_extload_epi64(p, c, bc, h) tv_extload_k(2, _mm512_setzero_si512(), 0xFF, p, c, bc)
#define _mm512_extload_pd(p, c, bc, h) _mm512_castsi512_pd(tv_extload_k(2, _mm512_setzero_si512(), 0xFF, p, c, bc))
#define _mm512_mask_extload_epi32(src, k, p, c, bc, h) tv_extload_k(0, src, k, p, c, bc)
#define _mm512_mask_extload_ps(src, k, p, c, bc, h) _mm512_castsi512_ps(tv_extload_k(1, _mm512_castps_si512(src), k, p, c, bc))
#define _mm512_mask_extload_epi64(src, k, p, c, bc, h) tv_extload_k(2, src, k, p, c, bc)
#define _mm512_mask_extload_pd(src, k, p, c, bc, h) _mm512_castsi512_pd(tv_extload_k(2, _mm512_castpd_si512(src), k, p, c, bc))

/* Scatter model: each lane i < n converts element i of v as the extended stores do and writes its
   low size bytes at base + index x scale when bit i of k is set. Lanes go in increasing order, so
   where addresses overlap a later lane overwrites an earlier one. */
static void tv_extscatter_k(int is_ps, void *base, uint32_t k, __m512i vindex, int iw, int n, const void *v, int conv,
                            int scale) {
  int32_t i32[16];
  int64_t i64[8];
  memcpy(i32, &vindex, 64);
  memcpy(i64, &vindex, 64);
  for (int i = 0; i < n; i++) {
    uint32_t x;
    float f;
    /* v is read as 32-bit lanes; x and f hold the same bits, so integer and float codes share one
       read. */
    memcpy(&x, (const char *)v + 4 * i, 4);
    memcpy(&f, &x, 4);
    int size;
    if (!is_ps) {
      /* Integer codes: 0 stores 4 bytes, 1 and 2 the low byte, 3 and 4 the low 16 bits; any other
         code stores nothing. */
      size = conv == 0 ? 4 : conv == 1 || conv == 2 ? 1 : conv == 3 || conv == 4 ? 2 : 0;
    } else {
      size = conv == 0 ? 4 : conv == 1 || conv == 4 || conv == 5 ? 2 : conv == 2 || conv == 3 ? 1 : 0;
      /* Float codes 2 and 4 truncate to unsigned and 3 and 5 to signed, then the low 1 or 2 bytes
         are stored. Under code 2, 300.0f gives 0x12C and stores 0x2C; under code 3, -5.0f gives
         0xFFFFFFFB and stores 0xFB, while under code 2 it gives 0. */
      if (conv == 1) x = (uint16_t)_cvtss_sh(f, _MM_FROUND_CUR_DIRECTION);
      else if (conv == 2 || conv == 4) x = tv_fcvtzu(f);
      else if (conv == 3 || conv == 5) x = (uint32_t)tv_fcvtzs(f);
    }
    /* Conversion runs for unselected lanes too, but only a selected lane with a non-zero size
       writes; the 64-bit product lets negative indices reach below base. */
    if (size && (k >> i & 1))
      memcpy((char *)base + (iw == 4 ? (int64_t)i32[i] : i64[i]) * scale, &x, (size_t)size);
  }
}
#define tv_extscatter(is_ps, b, v, a, c, s) tv_extscatter_k(is_ps, b, 0xFFFF, v, 4, 16, a, c, s)
/* The statement expressions copy the data vector into a local so that its address can be passed to
   the model. */
#define _mm512_i32extscatter_epi32(b, v, a, c, s, h) ({ __m512i a_ = (a); tv_extscatter(0, b, v, &a_, c, s); })
#define _mm512_i32extscatter_ps(b, v, a, c, s, h) ({ __m512 a_ = (a); tv_extscatter(1, b, v, &a_, c, s); })
#define _mm512_mask_i32extscatter_epi32(b, k, v, a, c, s, h) ({ __m512i a_ = (a); tv_extscatter_k(0, b, k, v, 4, 16, &a_, c, s); })
#define _mm512_mask_i32extscatter_ps(b, k, v, a, c, s, h) ({ __m512 a_ = (a); tv_extscatter_k(1, b, k, v, 4, 16, &a_, c, s); })
/* 64-bit-index lower-half scatters: 8 lanes, with mask 0xFF unless one is given. */
#define _mm512_i64extscatter_epi32lo(b, v, a, c, s, h) ({ __m512i a_ = (a); tv_extscatter_k(0, b, 0xFF, v, 8, 8, &a_, c, s); })
#define _mm512_i64extscatter_pslo(b, v, a, c, s, h) ({ __m512 a_ = (a); tv_extscatter_k(1, b, 0xFF, v, 8, 8, &a_, c, s); })
#define _mm512_mask_i64extscatter_epi32lo(b, k, v, a, c, s, h) ({ __m512i a_ = (a); tv_extscatter_k(0, b, k, v, 8, 8, &a_, c, s); })
#define _mm512_mask_i64extscatter_pslo(b, k, v, a, c, s, h) ({ __m512 a_ = (a); tv_extscatter_k(1, b, k, v, 8, 8, &a_, c, s); })
/* The 64-bit-element scatters ignore the code and the hint. */
#define _mm512_i64extscatter_epi64(b, v, a, c, s, h) _mm512_i64scatter_epi64(b, v, a, s)
#define _mm512_i64extscatter_pd(b, v, a, c, s, h) _mm512_i64scatter_pd(b, v, a, s)
#define _mm512_mask_i64extscatter_epi64(b, k, v, a, c, s, h) _mm512_mask_i64scatter_epi64(b, k, v, a, s)
#define _mm512_mask_i64extscatter_pd(b, k, v, a, c, s, h) _mm512_mask_i64scatter_pd(b, k, v, a, s)
#define _mm512_mask_i32loextscatter_epi64(b, k, v, a, c, s, h) _mm512_mask_i32loscatter_epi64(b, k, v, a, s)
#define _mm512_mask_i32loextscatter_pd(b, k, v, a, c, s, h) _mm512_mask_i32loscatter_pd(b, k, v, a, s)
#endif

/* A 1 KB table; indices keep element i x scale inside it around its
 * middle (negative ones below base); `few` draws from a handful of
 * indices, so scatters overlap. */
static unsigned char g_table[1024 + 64] __attribute__((aligned(64)));
/* n is 16 indices for width 4 and 8 for width 8. span = (480 - esize) / scale keeps every byte
   offset within +/-(480 - esize). At scale 8 and esize 8, span is 59 and offsets run from -472 to
   472; with base at g_table + 512, the bytes touched lie in 40..991, inside the 1088-byte table. */
static __m512i tv_indices(tv_ctx *t, int width, int scale, int esize, int few) {
  uint64_t lanes[8];
  /* For width 4, the sixteen 32-bit indices are written through l32 over the same 64 bytes. */
  int32_t *l32 = (int32_t *)lanes;
  int n = 64 / width, span = (480 - esize) / scale;
  for (int i = 0; i < n; i++) {
    /* few draws only from -4, -1, 2 and 5; with 8 or 16 lanes and four values, at least two lanes
       always share an index. */
    int64_t v = few ? (int64_t)(tv_rand(t) % 4) * 3 - 4
                    : (int64_t)(tv_rand(t) % (uint64_t)(2 * span + 1)) - span;
    if (width == 4) l32[i] = (int32_t)v; else lanes[i] = (uint64_t)v;
  }
  __m512i r;
  memcpy(&r, lanes, 64);
  return r;
}
/* Declares ix_ and idx in the enclosing block, so each use needs a block of its own. Copying
   sizeof idx bytes gives a __m256i index vector the first eight 32-bit indices. */
#define IDX(IT, width, esize, scale, few)                                    \
  __m512i ix_ = tv_indices(t, width, scale, esize, few);                     \
  IT idx;                                                                    \
  memcpy(&idx, &ix_, sizeof idx);
/* Six rounds of spread indices against base g_table + 512. The arguments after base pass through
   unchanged (the scale, or the code, scale and hint). Gathers read the table as the last fill or
   scatter left it. */
#define GATHER(fn, T, IT, width, esize, scale, ...)                          \
  for (int i = 0; i < 6; i++) {                                              \
    IDX(IT, width, esize, scale, 0)                                          \
    T r = fn(idx, g_table + 512, __VA_ARGS__);                               \
    TV_OUT(t, #fn, r);                                                       \
  }
/* Odd rounds use the few-index draw so that lanes collide. The table is refilled before each
   scatter and the digest covers all 1088 bytes, so any byte written in the wrong place changes the
   result. */
#define SCATTER(fn, IT, A, lanes, width, esize, scale, ...)                  \
  for (int i = 0; i < 6; i++) {                                              \
    IDX(IT, width, esize, scale, i & 1)                                      \
    TV_RAND(A, a, lanes);                                                    \
    tv_fill(t, g_table, sizeof g_table, TV_BYTES);                           \
    fn(g_table + 512, idx, a, __VA_ARGS__);                                  \
    uint64_t h_ = tv_digest(TV_DIGEST_SEED, g_table, sizeof g_table);        \
    TV_OUT(t, "digest of the table after " #fn, h_);                         \
  }
/* Masked: the edge masks of move512_cases.h, then random ones. */
#define MGATHER(fn, T, IT, width, esize, n, kt, scale)                       \
  for (int i = 0; i < 10; i++) {                                             \
    IDX(IT, width, esize, scale, 0)                                          \
    TV_RAND(T, src, TV_BYTES);                                               \
    uint64_t k = tv_mask512_move_case(t, i, n);                              \
    T r = fn(src, (kt)k, idx, g_table + 512, scale);                         \
    TV_OUT(t, #fn, r);                                                       \
  }
/* Ten rounds; the k from tv_mask512_move_case is cast to kt, which drops bits above the type's
   width. */
#define MSCATTER(fn, IT, A, lanes, width, esize, n, kt, scale)               \
  for (int i = 0; i < 10; i++) {                                             \
    IDX(IT, width, esize, scale, i & 1)                                      \
    TV_RAND(A, a, lanes);                                                    \
    uint64_t k = tv_mask512_move_case(t, i, n);                              \
    tv_fill(t, g_table, sizeof g_table, TV_BYTES);                           \
    fn(g_table + 512, (kt)k, idx, a, scale);                                 \
    uint64_t h_ = tv_digest(TV_DIGEST_SEED, g_table, sizeof g_table);        \
    TV_OUT(t, "digest of the table after " #fn, h_);                         \
  }
/* Every gather and scatter with 32-bit or 64-bit indices, its masked
 * form and the lower-half forms. */
#define GS(scale)                                                            \
  GATHER(TV_NEON(_mm512_i32gather_epi32), __m512i, __m512i, 4, 4, scale, scale) \
  GATHER(TV_NEON(_mm512_i32gather_ps), __m512, __m512i, 4, 4, scale, scale)  \
  GATHER(TV_NEON(_mm512_i32gather_epi64), __m512i, __m256i, 4, 8, scale, scale) \
  GATHER(TV_NEON(_mm512_i32gather_pd), __m512d, __m256i, 4, 8, scale, scale) \
  GATHER(_mm512_i64gather_epi32lo, __m512i, __m512i, 8, 4, scale, scale)     \
  GATHER(_mm512_i64gather_pslo, __m512, __m512i, 8, 4, scale, scale)         \
  MGATHER(_mm512_mask_i32gather_epi32, __m512i, __m512i, 4, 4, 16, __mmask16, scale) \
  MGATHER(_mm512_mask_i32gather_ps, __m512, __m512i, 4, 4, 16, __mmask16, scale) \
  MGATHER(_mm512_mask_i32gather_epi64, __m512i, __m256i, 4, 8, 8, __mmask8, scale) \
  MGATHER(_mm512_mask_i32gather_pd, __m512d, __m256i, 4, 8, 8, __mmask8, scale) \
  MGATHER(_mm512_mask_i64gather_epi32, __m256i, __m512i, 8, 4, 8, __mmask8, scale) \
  MGATHER(_mm512_mask_i64gather_ps, __m256, __m512i, 8, 4, 8, __mmask8, scale) \
  MGATHER(_mm512_mask_i64gather_epi64, __m512i, __m512i, 8, 8, 8, __mmask8, scale) \
  MGATHER(_mm512_mask_i64gather_pd, __m512d, __m512i, 8, 8, 8, __mmask8, scale) \
  MGATHER(_mm512_mask_i32logather_epi64, __m512i, __m512i, 4, 8, 8, __mmask8, scale) \
  MGATHER(_mm512_mask_i32logather_pd, __m512d, __m512i, 4, 8, 8, __mmask8, scale) \
  MGATHER(_mm512_mask_i64gather_epi32lo, __m512i, __m512i, 8, 4, 8, __mmask8, scale) \
  MGATHER(_mm512_mask_i64gather_pslo, __m512, __m512i, 8, 4, 8, __mmask8, scale) \
  SCATTER(_mm512_i64scatter_epi64, __m512i, __m512i, TV_I64, 8, 8, scale, scale) \
  SCATTER(_mm512_i32loscatter_epi64, __m512i, __m512i, TV_I64, 4, 8, scale, scale) \
  SCATTER(_mm512_i32loscatter_pd, __m512i, __m512d, TV_LF64, 4, 8, scale, scale) \
  SCATTER(_mm512_i64scatter_epi32lo, __m512i, __m512i, TV_I32, 8, 4, scale, scale) \
  SCATTER(_mm512_i64scatter_pslo, __m512i, __m512, TV_LF32, 8, 4, scale, scale) \
  MSCATTER(_mm512_mask_i32scatter_epi32, __m512i, __m512i, TV_I32, 4, 4, 16, __mmask16, scale) \
  MSCATTER(_mm512_mask_i32scatter_ps, __m512i, __m512, TV_LF32, 4, 4, 16, __mmask16, scale) \
  MSCATTER(_mm512_mask_i32scatter_epi64, __m256i, __m512i, TV_I64, 4, 8, 8, __mmask8, scale) \
  MSCATTER(_mm512_mask_i32scatter_pd, __m256i, __m512d, TV_LF64, 4, 8, 8, __mmask8, scale) \
  MSCATTER(_mm512_mask_i64scatter_epi32, __m512i, __m256i, TV_I32, 8, 4, 8, __mmask8, scale) \
  MSCATTER(_mm512_mask_i64scatter_ps, __m512i, __m256, TV_LF32, 8, 4, 8, __mmask8, scale) \
  MSCATTER(_mm512_mask_i64scatter_epi64, __m512i, __m512i, TV_I64, 8, 8, 8, __mmask8, scale) \
  MSCATTER(_mm512_mask_i64scatter_pd, __m512i, __m512d, TV_LF64, 8, 8, 8, __mmask8, scale) \
  MSCATTER(_mm512_mask_i32loscatter_epi64, __m512i, __m512i, TV_I64, 4, 8, 8, __mmask8, scale) \
  MSCATTER(_mm512_mask_i32loscatter_pd, __m512i, __m512d, TV_LF64, 4, 8, 8, __mmask8, scale) \
  MSCATTER(_mm512_mask_i64scatter_epi32lo, __m512i, __m512i, TV_I32, 8, 4, 8, __mmask8, scale) \
  MSCATTER(_mm512_mask_i64scatter_pslo, __m512i, __m512, TV_LF32, 8, 4, 8, __mmask8, scale)
/* Per scale: the 64-bit-index and lower-half gathers and scatters, then the extended ones for
   every code (integer codes 0-4, float codes 0-5), then the 64-bit-element extended forms once
   with code 0, since they ignore it. */
#define ALL(scale)                                                           \
  GATHER(_mm512_i64gather_epi32, __m256i, __m512i, 8, 4, scale, scale)       \
  GATHER(_mm512_i64gather_ps, __m256, __m512i, 8, 4, scale, scale)           \
  GATHER(_mm512_i64gather_epi64, __m512i, __m512i, 8, 8, scale, scale)       \
  GATHER(_mm512_i64gather_pd, __m512d, __m512i, 8, 8, scale, scale)          \
  GATHER(_mm512_i32logather_epi64, __m512i, __m512i, 4, 8, scale, scale)     \
  GATHER(_mm512_i32logather_pd, __m512d, __m512i, 4, 8, scale, scale)        \
  GATHER(_mm512_i32loextgather_epi64, __m512i, __m512i, 4, 8, scale, 0, scale, 0) \
  GATHER(_mm512_i32loextgather_pd, __m512d, __m512i, 4, 8, scale, 0, scale, 0) \
  SCATTER(_mm512_i32scatter_epi32, __m512i, __m512i, TV_I32, 4, 4, scale, scale) \
  SCATTER(_mm512_i32scatter_ps, __m512i, __m512, TV_LF32, 4, 4, scale, scale) \
  SCATTER(_mm512_i32scatter_epi64, __m256i, __m512i, TV_I64, 4, 8, scale, scale) \
  SCATTER(_mm512_i32scatter_pd, __m256i, __m512d, TV_LF64, 4, 8, scale, scale) \
  SCATTER(_mm512_i64scatter_epi32, __m512i, __m256i, TV_I32, 8, 4, scale, scale) \
  SCATTER(_mm512_i64scatter_ps, __m512i, __m256, TV_LF32, 8, 4, scale, scale) \
  SCATTER(_mm512_i64scatter_pd, __m512i, __m512d, TV_LF64, 8, 8, scale, scale) \
  SCATTER(_mm512_i32loextscatter_epi64, __m512i, __m512i, TV_I64, 4, 8, scale, 0, scale, 0) \
  SCATTER(_mm512_i32loextscatter_pd, __m512i, __m512d, TV_LF64, 4, 8, scale, 0, scale, 0) \
  for (int conv = 0; conv < 6; conv++) {                                     \
    if (conv < 5) {                                                          \
      GATHER(_mm512_i32extgather_epi32, __m512i, __m512i, 4, 4, scale, conv, scale, 0) \
      SCATTER(_mm512_i32extscatter_epi32, __m512i, __m512i, TV_I32, 4, 4, scale, conv, scale, 0) \
      GATHER(_mm512_i64extgather_epi32lo, __m512i, __m512i, 8, 4, scale, conv, scale, 0) \
      SCATTER(_mm512_i64extscatter_epi32lo, __m512i, __m512i, TV_I32, 8, 4, scale, conv, scale, 0) \
      MEXT(GATHER, _mm512_mask_i32extgather_epi32, __m512i, __m512i, 4, 4, 16, __mmask16, scale, conv) \
      MEXT(GATHER, _mm512_mask_i64extgather_epi32lo, __m512i, __m512i, 8, 4, 8, __mmask8, scale, conv) \
      MEXTS(_mm512_mask_i32extscatter_epi32, __m512i, __m512i, TV_I32, 4, 4, 16, __mmask16, scale, conv) \
      MEXTS(_mm512_mask_i64extscatter_epi32lo, __m512i, __m512i, TV_I32, 8, 4, 8, __mmask8, scale, conv) \
    }                                                                        \
    GATHER(_mm512_i32extgather_ps, __m512, __m512i, 4, 4, scale, conv, scale, 0) \
    SCATTER(_mm512_i32extscatter_ps, __m512i, __m512, TV_LF32, 4, 4, scale, conv, scale, 0) \
    GATHER(_mm512_i64extgather_pslo, __m512, __m512i, 8, 4, scale, conv, scale, 0) \
    SCATTER(_mm512_i64extscatter_pslo, __m512i, __m512, TV_LF32, 8, 4, scale, conv, scale, 0) \
    MEXT(GATHER, _mm512_mask_i32extgather_ps, __m512, __m512i, 4, 4, 16, __mmask16, scale, conv) \
    MEXT(GATHER, _mm512_mask_i64extgather_pslo, __m512, __m512i, 8, 4, 8, __mmask8, scale, conv) \
    MEXTS(_mm512_mask_i32extscatter_ps, __m512i, __m512, TV_LF32, 4, 4, 16, __mmask16, scale, conv) \
    MEXTS(_mm512_mask_i64extscatter_pslo, __m512i, __m512, TV_LF32, 8, 4, 8, __mmask8, scale, conv) \
  }                                                                          \
  GATHER(_mm512_i64extgather_epi64, __m512i, __m512i, 8, 8, scale, 0, scale, 0) \
  GATHER(_mm512_i64extgather_pd, __m512d, __m512i, 8, 8, scale, 0, scale, 0) \
  SCATTER(_mm512_i64extscatter_epi64, __m512i, __m512i, TV_I64, 8, 8, scale, 0, scale, 0) \
  SCATTER(_mm512_i64extscatter_pd, __m512i, __m512d, TV_LF64, 8, 8, scale, 0, scale, 0) \
  MEXT(GATHER, _mm512_mask_i64extgather_epi64, __m512i, __m512i, 8, 8, 8, __mmask8, scale, 0) \
  MEXT(GATHER, _mm512_mask_i64extgather_pd, __m512d, __m512i, 8, 8, 8, __mmask8, scale, 0) \
  MEXT(GATHER, _mm512_mask_i32loextgather_epi64, __m512i, __m512i, 4, 8, 8, __mmask8, scale, 0) \
  MEXT(GATHER, _mm512_mask_i32loextgather_pd, __m512d, __m512i, 4, 8, 8, __mmask8, scale, 0) \
  MEXTS(_mm512_mask_i64extscatter_epi64, __m512i, __m512i, TV_I64, 8, 8, 8, __mmask8, scale, 0) \
  MEXTS(_mm512_mask_i64extscatter_pd, __m512i, __m512d, TV_LF64, 8, 8, 8, __mmask8, scale, 0) \
  MEXTS(_mm512_mask_i32loextscatter_epi64, __m512i, __m512i, TV_I64, 4, 8, 8, __mmask8, scale, 0) \
  MEXTS(_mm512_mask_i32loextscatter_pd, __m512i, __m512d, TV_LF64, 4, 8, 8, __mmask8, scale, 0)

/* Masked extended forms: a few masks per code (edges, then random). */
#define MEXT(G, fn, T, IT, width, esize, n, kt, scale, conv)                 \
  for (int i = 0; i < 4; i++) {                                              \
    IDX(IT, width, esize, scale, 0)                                          \
    TV_RAND(T, src, TV_BYTES);                                               \
    uint64_t k = tv_mask512_move_case(t, i == 3 ? 9 : i * 2, n);             \
    T r = fn(src, (kt)k, idx, g_table + 512, conv, scale, 0);                \
    TV_OUT(t, #fn, r);                                                       \
  }
/* Four rounds on mask cases 0, 2, 4 and 9 of tv_mask512_move_case; odd rounds collide indices as
   in SCATTER. */
#define MEXTS(fn, IT, A, lanes, width, esize, n, kt, scale, conv)            \
  for (int i = 0; i < 4; i++) {                                              \
    IDX(IT, width, esize, scale, i & 1)                                      \
    TV_RAND(A, a, lanes);                                                    \
    uint64_t k = tv_mask512_move_case(t, i == 3 ? 9 : i * 2, n);             \
    tv_fill(t, g_table, sizeof g_table, TV_BYTES);                           \
    fn(g_table + 512, (kt)k, idx, a, conv, scale, 0);                        \
    uint64_t h_ = tv_digest(TV_DIGEST_SEED, g_table, sizeof g_table);        \
    TV_OUT(t, "digest of the table after " #fn, h_);                         \
  }

/* Extended loads: every code and broadcast code x86 defines, merge-masked
 * over the edge masks, from odd offsets. */
#define EXTLOAD(sfx, T, kt, n, conv, bc)                                     \
  for (int i = 0; i < 4; i++) {                                              \
    TV_RAND(T, src, TV_BYTES);                                               \
    uint64_t k = tv_mask512_move_case(t, i == 3 ? 9 : i * 2, n);             \
    T r[2] = {_mm512_extload_##sfx(g_table + 3 + 16 * i, conv, bc, 0),       \
              _mm512_mask_extload_##sfx(src, (kt)k, g_table + 7 + 16 * i, conv, bc, 0)}; \
    TV_OUT(t, "_mm512_(mask_)extload_" #sfx, r);                             \
  }
/* The table is filled once, since the extended loads only read it. Reads start at g_table + 3 + 16
   i and g_table + 7 + 16 i, so every load is misaligned and no footprint passes byte 7 + 48 + 64 =
   119. */
static void extloads(tv_ctx *t) {
  tv_fill(t, g_table, sizeof g_table, TV_BYTES);
  for (int bc = 0; bc < 3; bc++) {
    for (int conv = 0; conv < 6; conv++) {
      /* The integer forms stop at code 4; the floats take code 5 too. */
      if (conv < 5) EXTLOAD(epi32, __m512i, __mmask16, 16, conv, bc)
      EXTLOAD(ps, __m512, __mmask16, 16, conv, bc)
    }
    /* The 64-bit forms run once per broadcast code with code 0, since the model ignores conv for
       them. */
    EXTLOAD(epi64, __m512i, __mmask8, 8, 0, bc)
    EXTLOAD(pd, __m512d, __mmask8, 8, 0, bc)
  }
}

/* Every scale x86 takes: constants on x86, a loop here (the same cases
 * in the same order, at a fraction of the compile time). */
#if TV_REFERENCE_SIDE
#define FOR_SCALES(M) M(1) M(2) M(4) M(8)
#else
/* s_ doubles through 1, 2, 4 and 8, the same values in the same order as the reference list. */
#define FOR_SCALES(M) for (int s_ = 1; s_ <= 8; s_ *= 2) { M(s_) }
#endif

/* All ALL cases run at each scale, then GS, then extloads; each step inherits the table as the
   previous step left it, except extloads, which refills it. */
void tv_family_run(tv_ctx *t) {
  /* Filled before ALL because its first cases are gathers, which read the table without filling
     it. */
  tv_fill(t, g_table, sizeof g_table, TV_BYTES);
  FOR_SCALES(ALL)
  FOR_SCALES(GS)
  extloads(t);
}

/* 128-bit permutes and their masked forms against x86 silicon
 * (AVX-512F/VL/BW/VBMI): two-table and one-table permutes by index
 * vectors with junk high bits, the masked control-vector permutes, byte
 * shuffle, every immediate 0-255 of the immediate permutes, shuffles and
 * alignr forms, the masked unpacks, set1 and duplicating moves; the
 * unaligned integer loads and stores at every offset; scatters with each
 * scale, negative and colliding indices. Everything moves bits, so every
 * record is exact (signalling NaNs included). */
#include "masked_cases.h"

/* Drives the 128-bit move intrinsics named above over random inputs and records each result
   through TV_OUT, under the family name exported here. tv_family_run is the only non-static
   function. It calls five static groups in a fixed order on one tv_ctx t, which tv_rand draws from
   and TV_OUT writes to. Masked bodies read a mask k and cast it to K8 for the 16 byte lanes or to
   K otherwise. The results of one case are gathered into an array, so a single TV_OUT covers its
   plain, mask and maskz forms. */
const char tv_family_name[] = "permute128";

#define I __m128i
/* K8 is 16 bits wide, for the 16 byte lanes. K is 8 bits, for every form with 8 or fewer lanes;
   the instructions read only its low n bits (2 for epi64 and pd). */
#define K8 __mmask16
#define K __mmask8

/* Every case draws a fully random idx, so bits above the lane index must be ignored. For
   permutex2var_epi8, idx byte 0x93 picks lane 3 of b: bits 0-3 give 3, bit 4 selects b over a, and
   bits 5-7 are dropped. */
static void index_permutes(tv_ctx *t) {
/* Records, in order, the unmasked result, mask with a as pass-through, maskz, and mask2, whose
   unselected lanes keep idx's bits rather than a's. */
#define X2(sfx, vt, kt, n, lanes)                                            \
  TV_MASK_LOOP(n, {                                                          \
    TV_RAND(vt, a, lanes);                                                   \
    TV_RAND(vt, b, lanes);                                                   \
    TV_RAND(I, idx, TV_BYTES);                                               \
    vt r[4] = {_mm_permutex2var_##sfx(a, idx, b),                            \
               _mm_mask_permutex2var_##sfx(a, (kt)k, idx, b),                \
               _mm_maskz_permutex2var_##sfx((kt)k, a, idx, b),               \
               _mm_mask2_permutex2var_##sfx(a, idx, (kt)k, b)};              \
    TV_OUT(t, "permutex2var_" #sfx, r);                                      \
  })
  X2(epi8, I, K8, 16, TV_I8) X2(epi16, I, K, 8, TV_I16) X2(epi32, I, K, 4, TV_I32)
  X2(epi64, I, K, 2, TV_I64) X2(ps, __m128, K, 4, TV_LF32) X2(pd, __m128d, K, 2, TV_LF64)
#define XVAR(sfx, kt, n)                                                     \
  TV_MASK_LOOP(n, {                                                          \
    TV_RAND(I, src, TV_BYTES);                                               \
    TV_RAND(I, a, TV_BYTES);                                                 \
    TV_RAND(I, idx, TV_BYTES);                                               \
    I r[3] = {_mm_permutexvar_##sfx(idx, a), _mm_mask_permutexvar_##sfx(src, (kt)k, idx, a), \
              _mm_maskz_permutexvar_##sfx((kt)k, idx, a)};                   \
    TV_OUT(t, "permutexvar_" #sfx, r);                                       \
  })
  XVAR(epi8, K8, 16) XVAR(epi16, K, 8)
}

/* _mm_mask_<op>(src, k, a, b) and _mm_maskz_<op>(k, a, b); b of type tb. */
#define MM2(op, vt, tb, kt, n, lanes)                                        \
  TV_MASK_LOOP(n, {                                                          \
    TV_RAND(vt, src, lanes);                                                 \
    TV_RAND(vt, a, lanes);                                                   \
    TV_RAND(tb, b, TV_BYTES);                                                \
    vt r[2] = {_mm_mask_##op(src, (kt)k, a, b), _mm_maskz_##op((kt)k, a, b)}; \
    TV_OUT(t, #op, r);                                                       \
  })
#define MM2S(op, vt, kt, n, lanes)                                           \
  TV_MASK_LOOP(n, {                                                          \
    TV_RAND(vt, src, lanes);                                                 \
    TV_RAND(vt, a, lanes);                                                   \
    TV_RAND(vt, b, lanes);                                                   \
    vt r[2] = {_mm_mask_##op(src, (kt)k, a, b), _mm_maskz_##op((kt)k, a, b)}; \
    TV_OUT(t, #op, r);                                                       \
  })
#define MM1(op, vt, kt, n, lanes)                                            \
  TV_MASK_LOOP(n, {                                                          \
    TV_RAND(vt, src, lanes);                                                 \
    TV_RAND(vt, a, lanes);                                                   \
    vt r[2] = {_mm_mask_##op(src, (kt)k, a), _mm_maskz_##op((kt)k, a)};      \
    TV_OUT(t, #op, r);                                                       \
  })
#define UNPACK(sfx, vt, kt, n, lanes)                                        \
  MM2S(unpacklo_##sfx, vt, kt, n, lanes) MM2S(unpackhi_##sfx, vt, kt, n, lanes)

/* shuffle_epi8 zeroes a byte whose control has bit 7 set; otherwise it takes the byte numbered by
   bits 0-3, so 0x83 gives 0 and 0x13 gives byte 3. permutevar_ps reads bits 0-1 of each 32-bit
   control and permutevar_pd bit 1 of each 64-bit control. The set1 cases narrow one 64-bit draw to
   each width by casts. */
static void vector_controls(tv_ctx *t) {
  MM2(permutevar_ps, __m128, I, K, 4, TV_LF32) MM2(permutevar_pd, __m128d, I, K, 2, TV_LF64)
  MM2(shuffle_epi8, I, I, K8, 16, TV_I8)
  UNPACK(epi8, I, K8, 16, TV_I8) UNPACK(epi16, I, K, 8, TV_I16) UNPACK(epi32, I, K, 4, TV_I32)
  UNPACK(epi64, I, K, 2, TV_I64) UNPACK(ps, __m128, K, 4, TV_LF32) UNPACK(pd, __m128d, K, 2, TV_LF64)
  MM1(movedup_pd, __m128d, K, 2, TV_LF64) MM1(movehdup_ps, __m128, K, 4, TV_LF32)
  MM1(moveldup_ps, __m128, K, 4, TV_LF32)
  TV_MASK_LOOP(16, {
    TV_RAND(I, src, TV_BYTES);
    long long v;
    TV_RANDI(t, v);
    I r[8] = {_mm_mask_set1_epi8(src, (K8)k, (char)v), _mm_maskz_set1_epi8((K8)k, (char)v),
              _mm_mask_set1_epi16(src, (K)k, (short)v), _mm_maskz_set1_epi16((K)k, (short)v),
              _mm_mask_set1_epi32(src, (K)k, (int)v), _mm_maskz_set1_epi32((K)k, (int)v),
              _mm_mask_set1_epi64(src, (K)k, v), _mm_maskz_set1_epi64((K)k, v)};
    TV_OUT(t, "set1", r);
  })
}

/* Every immediate, a few rounds each, under random masks. */
#define IMM1(op, vt, imm) _mm_mask_##op(src##vt, (K)k, a##vt, imm), _mm_maskz_##op((K)k, a##vt, imm)
#define IMM2(op, vt, imm)                                                    \
  _mm_mask_##op(src##vt, (K)k, a##vt, b##vt, imm), _mm_maskz_##op((K)k, a##vt, b##vt, imm)
/* Two rounds per immediate, each using a raw tv_rand value as mask that the (K) and (K8) casts cut
   to 8 or 16 bits. Many forms read only part of imm: permute_pd, shuffle_pd and the four-lane
   alignr_epi32 use bits 0-1, so 0x05 and 0x01 make the same lane choice. alignr_epi8 shifts the
   a:b pair right by imm bytes and yields zero for imm above 31. */
#define IMM_CASE(imm)                                                        \
  for (int r_ = 0; r_ < 2; r_++) {                                           \
    unsigned k = (unsigned)tv_rand(t);                                       \
    TV_RAND(__m128, srcf, TV_LF32); TV_RAND(__m128, af, TV_LF32); TV_RAND(__m128, bf, TV_LF32); \
    TV_RAND(__m128d, srcd, TV_LF64); TV_RAND(__m128d, ad, TV_LF64); TV_RAND(__m128d, bd, TV_LF64); \
    TV_RAND(I, srci, TV_BYTES); TV_RAND(I, ai, TV_BYTES); TV_RAND(I, bi, TV_BYTES); \
    __m128 f[6] = {IMM1(permute_ps, f, imm), IMM2(shuffle_ps, f, imm)};      \
    __m128d d[4] = {IMM1(permute_pd, d, imm), IMM2(shuffle_pd, d, imm)};     \
    I n[8] = {IMM1(shuffle_epi32, i, imm), IMM1(shufflehi_epi16, i, imm),    \
              IMM1(shufflelo_epi16, i, imm),                                 \
              _mm_mask_alignr_epi8(srci, (K8)k, ai, bi, imm),                \
              _mm_mask_alignr_epi32(srci, (K)k, ai, bi, imm)};               \
    TV_OUT(t, "immediate float forms", f);                                   \
    TV_OUT(t, "immediate double forms", d);                                  \
    TV_OUT(t, "immediate integer forms", n);                                 \
  }
/* TV_REP256 expands IMM_CASE once per immediate, since these intrinsics take imm only as a
   compile-time constant. */
static void immediates(tv_ctx *t) { TV_REP256(IMM_CASE) }

/* Loads at every offset of a 48-byte area; stores into a zeroed area, so
 * the bytes around the 16 written show any stray write. */
static void unaligned(tv_ctx *t) {
  /* 48 bytes let a 16-byte access start at any offset from 0 to 31: at off 31 the last byte
     touched is area[46]. */
  unsigned char area[48];
  TV_FILL(t, area, TV_BYTES);
  for (int off = 0; off < 32; off++) {
    I v[4] = {_mm_loadu_epi8(area + off), _mm_loadu_epi16(area + off),
              _mm_loadu_epi32(area + off), _mm_loadu_epi64(area + off)};
    TV_OUT(t, "_mm_loadu_epi*", v);
    /* Zeroed anew for each offset. Each store writes the vector loaded at the same offset and
       width, so a correct pair copies area[off..off+15] in place and leaves every other byte zero. */
    unsigned char out[4][48] = {{0}};
    _mm_storeu_epi8(out[0] + off, v[0]);
    _mm_storeu_epi16(out[1] + off, v[1]);
    _mm_storeu_epi32(out[2] + off, v[2]);
    _mm_storeu_epi64(out[3] + off, v[3]);
    TV_OUT(t, "_mm_storeu_epi*", out);
  }
}

/* Indices from -15 to 15 around the middle of a zeroed area: negative
 * offsets, collisions (the highest lane's bytes stay) and every scale. */
static int small_index(tv_ctx *t) { return (int)(tv_rand(t) % 31) - 15; }
/* The base sits at byte 128 of 256. Indices -15..15 times scale 8 span byte offsets -120..120, so
   even an 8-byte element stays within bytes 8 to 255. The 32-bit-index epi64 and pd forms use only
   x[0] and x[1], and the 64-bit-index epi32 and ps forms store only the low two lanes of a and f. */
#define SCATTER_SCALE(s)                                                     \
  {                                                                          \
    unsigned char area[4][256] = {{0}};                                      \
    int x[6];                                                                \
    for (int j = 0; j < 6; j++) x[j] = small_index(t);                       \
    I i32 = _mm_set_epi32(x[3], x[2], x[1], x[0]);                           \
    I i64 = _mm_set_epi64x(x[5], x[4]);                                      \
    _mm_i32scatter_epi32(area[0] + 128, i32, a, s);                          \
    _mm_i32scatter_ps(area[0] + 128, i32, f, s);                             \
    _mm_i32scatter_epi64(area[1] + 128, i32, a, s);                          \
    _mm_i32scatter_pd(area[1] + 128, i32, d, s);                             \
    _mm_i64scatter_epi32(area[2] + 128, i64, a, s);                          \
    _mm_i64scatter_ps(area[2] + 128, i64, f, s);                             \
    _mm_i64scatter_epi64(area[3] + 128, i64, a, s);                          \
    _mm_i64scatter_pd(area[3] + 128, i64, d, s);                             \
    TV_OUT(t, "scatters, scale " #s, area);                                  \
  }
/* a, f and d stay the same over the four scales of a round, while each scale draws its own six
   indices. */
static void scatters(tv_ctx *t) {
  for (int i = 0; i < 8; i++) {
    TV_RAND(I, a, TV_BYTES);
    TV_RAND(__m128, f, TV_LF32);
    TV_RAND(__m128d, d, TV_LF64);
    SCATTER_SCALE(1) SCATTER_SCALE(2) SCATTER_SCALE(4) SCATTER_SCALE(8)
  }
}

/* The groups share t, so this order fixes the sequence of random draws and records; moving a call
   shifts every later one. */
void tv_family_run(tv_ctx *t) {
  index_permutes(t);
  vector_controls(t);
  immediates(t);
  unaligned(t);
  scatters(t);
}

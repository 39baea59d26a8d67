/* 512-bit permutes, shuffles, unpacks and packs.
 *
 * Every form here is one index computation: result lane g (over the whole
 * value) takes lane idx[g] of a, or of b for the two-source forms. The
 * indices are made in registers from the lane numbers and the immediate or
 * control vector, and tv512_pick* fetches the lanes from both halves of
 * the source (a TBL into each half and a select by the half the index
 * falls in). The masked forms compute the full result, then keep src, a,
 * idx or zero where the mask bit is clear. */
#include "move512.h"

/* Lane idx (0 to 512/bits - 1) of the 64-byte value at a, per lane. */
#define TV_PICK(bits)                                                        \
  static inline svuint##bits##_t tv512_pick##bits(const void *a, svuint##bits##_t idx) { \
    svbool_t pg = TV_PG(u##bits);                                            \
    svuint##bits##_t lo = svtbl_u##bits(TV_LDH(u##bits, a, 0), idx);         \
    svuint##bits##_t hi = svtbl_u##bits(TV_LDH(u##bits, a, 1), svsub_n_u##bits##_x(pg, idx, 256 / (bits))); \
    return svsel_u##bits(svcmpge_n_u##bits(pg, idx, 256 / (bits)), hi, lo); \
  }
TV_PICK(8)
TV_PICK(16)
TV_PICK(32)
TV_PICK(64)

/* Opens a one-source form: `index` computes idx from the lane numbers g
 * of half h (and pg, the half's governing predicate). */
#define TV_PERM1(fn, type, bits, params, src, index)                         \
  static inline type fn params {                                             \
    type r;                                                                  \
    for (int h = 0; h < 2; h++) {                                            \
      svbool_t pg = TV_PG(u##bits);                                          \
      svuint##bits##_t g = svindex_u##bits(h * (256 / (bits)), 1);           \
      (void)pg, (void)g;                                                     \
      TV_STH(u##bits, &r, h, tv512_pick##bits(&(src), (index)));             \
    }                                                                        \
    return r;                                                                \
  }
/* Two sources: lane idx of b where `from_b` holds, of a elsewhere. */
#define TV_PERM2(fn, type, bits, params, index, from_b)                      \
  static inline type fn params {                                             \
    type r;                                                                  \
    for (int h = 0; h < 2; h++) {                                            \
      svbool_t pg = TV_PG(u##bits);                                          \
      svuint##bits##_t g = svindex_u##bits(h * (256 / (bits)), 1);           \
      svuint##bits##_t ix_ = (index);                                        \
      (void)g;                                                               \
      TV_STH(u##bits, &r, h, svsel_u##bits((from_b), tv512_pick##bits(&b, ix_), tv512_pick##bits(&a, ix_))); \
    }                                                                        \
    return r;                                                                \
  }

/* Exports from a helper: plain, merged with `keep` under k, zero-masked. */
#define TV_PLAIN(name, type, params, call)                                   \
  TV_SVE512(type, name, params) { return call; }
#define TV_MERGED(name, type, bits, params, call, keep)                      \
  TV_SVE512(type, name, params) {                                            \
    type v = call, r;                                                        \
    for (int h = 0; h < 2; h++)                                              \
      TV_STH(u##bits, &r, h, TV_MERGE(u##bits, tv512_half_pred(k, bits, h),  \
                                      TV_LDH(u##bits, &v, h), TV_LDH(u##bits, &(keep), h))); \
    return r;                                                                \
  }
#define TV_ZEROED(name, type, bits, params, call)                            \
  TV_SVE512(type, name, params) {                                            \
    type v = call, r;                                                        \
    for (int h = 0; h < 2; h++)                                              \
      TV_STH(u##bits, &r, h, TV_ZERO(u##bits, tv512_half_pred(k, bits, h), TV_LDH(u##bits, &v, h))); \
    return r;                                                                \
  }

/* ---- Full-width index permutes ------------------------------------------ */

/* One source: lane g takes a[idx[g] & (n - 1)]. */
#define TV_XVAR(bits, n)                                                     \
  TV_PERM1(tv512_permutexvar##bits, __m512i, bits, (__m512i idx, __m512i a), a, \
           svand_n_u##bits##_x(pg, TV_LDH(u##bits, &idx, h), (n) - 1))
TV_XVAR(8, 64)
TV_XVAR(16, 32)
TV_XVAR(32, 16)
TV_XVAR(64, 8)
#define TV_XVAR_FORMS(sfx, type, mtype, bits)                                \
  TV_PLAIN(_mm512_permutexvar_##sfx, type, (__m512i idx, type a), tv512_permutexvar##bits(idx, a)) \
  TV_MERGED(_mm512_mask_permutexvar_##sfx, type, bits, (type src, mtype k, __m512i idx, type a), \
            tv512_permutexvar##bits(idx, a), src)
TV_XVAR_FORMS(epi8, __m512i, __mmask64, 8)
TV_XVAR_FORMS(epi16, __m512i, __mmask32, 16)
TV_XVAR_FORMS(epi32, __m512i, __mmask16, 32)
TV_XVAR_FORMS(ps, __m512, __mmask16, 32)
TV_XVAR_FORMS(epi64, __m512i, __mmask8, 64)
TV_XVAR_FORMS(pd, __m512d, __mmask8, 64)
TV_PLAIN(_mm512_permutexvar_ph, __m512h, (__m512i idx, __m512h a), tv512_permutexvar16(idx, a))
/* The same operation under its older name (idx first). */
TV_PLAIN(_mm512_permutevar_epi32, __m512i, (__m512i idx, __m512i a), tv512_permutexvar32(idx, a))

/* Two sources: idx bits below log2(n) pick the lane, bit log2(n) the
 * source (b when set); higher bits are ignored. */
#define TV_X2VAR(bits, n)                                                    \
  TV_PERM2(tv512_permutex2var##bits, __m512i, bits, (__m512i a, __m512i idx, __m512i b), \
           svand_n_u##bits##_x(pg, TV_LDH(u##bits, &idx, h), (n) - 1),       \
           svcmpne_n_u##bits(pg, svand_n_u##bits##_x(pg, TV_LDH(u##bits, &idx, h), (n)), 0))
TV_X2VAR(8, 64)
TV_X2VAR(16, 32)
TV_X2VAR(32, 16)
TV_X2VAR(64, 8)
#define TV_X2VAR_FORMS(sfx, type, mtype, bits)                               \
  TV_PLAIN(_mm512_permutex2var_##sfx, type, (type a, __m512i idx, type b),   \
           tv512_permutex2var##bits(a, idx, b))                              \
  TV_MERGED(_mm512_mask_permutex2var_##sfx, type, bits, (type a, mtype k, __m512i idx, type b), \
            tv512_permutex2var##bits(a, idx, b), a)                          \
  TV_MERGED(_mm512_mask2_permutex2var_##sfx, type, bits, (type a, __m512i idx, mtype k, type b), \
            tv512_permutex2var##bits(a, idx, b), idx)                        \
  TV_ZEROED(_mm512_maskz_permutex2var_##sfx, type, bits, (mtype k, type a, __m512i idx, type b), \
            tv512_permutex2var##bits(a, idx, b))
TV_X2VAR_FORMS(epi8, __m512i, __mmask64, 8)
TV_X2VAR_FORMS(epi16, __m512i, __mmask32, 16)
TV_X2VAR_FORMS(epi32, __m512i, __mmask16, 32)
TV_X2VAR_FORMS(ps, __m512, __mmask16, 32)
TV_X2VAR_FORMS(epi64, __m512i, __mmask8, 64)
TV_X2VAR_FORMS(pd, __m512d, __mmask8, 64)
TV_PLAIN(_mm512_permutex2var_ph, __m512h, (__m512h a, __m512i idx, __m512h b), tv512_permutex2var16(a, idx, b))

/* ---- In-block forms ------------------------------------------------------ */

/* Lane g's base (first lane of its group of `group` lanes) plus `sel`. */
#define TV_IN_GROUP(bits, group, sel)                                        \
  svadd_u##bits##_x(pg, svand_n_u##bits##_x(pg, g, ~(uint##bits##_t)((group) - 1)), (sel))
/* Field (imm >> (shift per lane)) & mask. */
#define TV_FIELD(bits, imm, shift, mask)                                     \
  svand_n_u##bits##_x(pg, svlsr_u##bits##_x(pg, svdup_n_u##bits((uint##bits##_t)(uint8_t)(imm)), (shift)), (mask))

/* Doubles: lane g takes the high double of its block when imm bit g is set. */
TV_PERM1(tv512_permute_pd, __m512d, 64, (__m512d a, int imm), a,
         TV_IN_GROUP(64, 2, TV_FIELD(64, imm, g, 1)))
TV_PLAIN(_mm512_permute_pd, __m512d, (__m512d a, int imm), tv512_permute_pd(a, imm))

/* Unpacks, per 128-bit block of L lanes: lane m of the block takes element
 * m / 2 (unpacklo) or L / 2 + m / 2 (unpackhi) of a's block for even m,
 * of b's for odd m. */
#define TV_UNPACK(bits, hi)                                                  \
  TV_PERM2(tv512_unpack##hi##bits, __m512i, bits, (__m512i a, __m512i b),    \
           svadd_n_u##bits##_x(pg, TV_IN_GROUP(bits, 128 / (bits),           \
                                               svlsr_n_u##bits##_x(pg, svand_n_u##bits##_x(pg, g, 128 / (bits) - 1), 1)), \
                               (hi) * (64 / (bits))),                        \
           svcmpne_n_u##bits(pg, svand_n_u##bits##_x(pg, g, 1), 0))
TV_UNPACK(8, 0)
TV_UNPACK(8, 1)
TV_UNPACK(16, 0)
TV_UNPACK(16, 1)
TV_UNPACK(32, 0)
TV_UNPACK(32, 1)
TV_UNPACK(64, 0)
TV_UNPACK(64, 1)
#define TV_UNPACK_FORMS(op, hi, sfx, type, mtype, bits)                      \
  TV_PLAIN(_mm512_##op##_##sfx, type, (type a, type b), tv512_unpack##hi##bits(a, b)) \
  TV_MERGED(_mm512_mask_##op##_##sfx, type, bits, (type src, mtype k, type a, type b), \
            tv512_unpack##hi##bits(a, b), src)                               \
  TV_ZEROED(_mm512_maskz_##op##_##sfx, type, bits, (mtype k, type a, type b), tv512_unpack##hi##bits(a, b))
TV_UNPACK_FORMS(unpacklo, 0, epi8, __m512i, __mmask64, 8)
TV_UNPACK_FORMS(unpackhi, 1, epi8, __m512i, __mmask64, 8)
TV_UNPACK_FORMS(unpacklo, 0, epi16, __m512i, __mmask32, 16)
TV_UNPACK_FORMS(unpackhi, 1, epi16, __m512i, __mmask32, 16)
TV_UNPACK_FORMS(unpacklo, 0, epi32, __m512i, __mmask16, 32)
TV_UNPACK_FORMS(unpackhi, 1, epi32, __m512i, __mmask16, 32)
TV_UNPACK_FORMS(unpacklo, 0, ps, __m512, __mmask16, 32)
TV_UNPACK_FORMS(unpackhi, 1, ps, __m512, __mmask16, 32)
TV_UNPACK_FORMS(unpacklo, 0, epi64, __m512i, __mmask8, 64)
TV_UNPACK_FORMS(unpackhi, 1, epi64, __m512i, __mmask8, 64)
TV_UNPACK_FORMS(unpacklo, 0, pd, __m512d, __mmask8, 64)
TV_UNPACK_FORMS(unpackhi, 1, pd, __m512d, __mmask8, 64)

/* 128-bit blocks: result block 0 and 1 are a's blocks imm & 3 and
 * (imm >> 2) & 3, blocks 2 and 3 b's blocks (imm >> 4) & 3 and
 * (imm >> 6) & 3 (in 32-bit lanes: block g / 4, lane g & 3). */
TV_PERM2(tv512_shuffle_x4, __m512i, 32, (__m512i a, __m512i b, int imm),
         svadd_u32_x(pg, svlsl_n_u32_x(pg, TV_FIELD(32, imm, svlsr_n_u32_x(pg, svand_n_u32_x(pg, g, 12), 1), 3), 2),
                     svand_n_u32_x(pg, g, 3)),
         svcmpge_n_u32(pg, g, 8))
TV_MERGED(_mm512_mask_shuffle_f32x4, __m512, 32, (__m512 src, __mmask16 k, __m512 a, __m512 b, int imm),
          tv512_shuffle_x4(a, b, imm), src)

#if !TV_BUILD_512
/* libtrovec512 takes the following from their NEON forms. */
TV_PLAIN(_mm512_shuffle_f32x4, __m512, (__m512 a, __m512 b, int imm), tv512_shuffle_x4(a, b, imm))
TV_PLAIN(_mm512_shuffle_f64x2, __m512d, (__m512d a, __m512d b, int imm), tv512_shuffle_x4(a, b, imm))
TV_PLAIN(_mm512_shuffle_i32x4, __m512i, (__m512i a, __m512i b, int imm), tv512_shuffle_x4(a, b, imm))
TV_PLAIN(_mm512_shuffle_i64x2, __m512i, (__m512i a, __m512i b, int imm), tv512_shuffle_x4(a, b, imm))

/* Lane j of every block of four takes element (imm >> 2j) & 3 of it. */
#define TV_SEL4(bits, imm) TV_FIELD(bits, imm, svlsl_n_u##bits##_x(pg, svand_n_u##bits##_x(pg, g, 3), 1), 3)
TV_PERM1(tv512_shuffle_epi32, __m512i, 32, (__m512i a, int imm), a, TV_IN_GROUP(32, 4, TV_SEL4(32, imm)))
TV_PLAIN(_mm512_shuffle_epi32, __m512i, (__m512i a, int imm), tv512_shuffle_epi32(a, imm))
TV_PLAIN(_mm512_permute_ps, __m512, (__m512 a, int imm), tv512_shuffle_epi32(a, imm))
/* The same on the four 64-bit lanes of each 256-bit half. */
TV_PERM1(tv512_shuffle_x64, __m512i, 64, (__m512i a, int imm), a, TV_IN_GROUP(64, 4, TV_SEL4(64, imm)))
TV_PLAIN(_mm512_permutex_epi64, __m512i, (__m512i a, int imm), tv512_shuffle_x64(a, imm))
TV_PLAIN(_mm512_permutex_pd, __m512d, (__m512d a, int imm), tv512_shuffle_x64(a, imm))

/* Control vectors: bit 1 of each 64-bit lane, bits 0-1 of each 32-bit lane. */
TV_PERM1(tv512_permutevar_pd, __m512d, 64, (__m512d a, __m512i b), a,
         TV_IN_GROUP(64, 2, svand_n_u64_x(pg, svlsr_n_u64_x(pg, TV_LDH(u64, &b, h), 1), 1)))
TV_PLAIN(_mm512_permutevar_pd, __m512d, (__m512d a, __m512i b), tv512_permutevar_pd(a, b))
TV_PERM1(tv512_permutevar_ps, __m512, 32, (__m512 a, __m512i b), a,
         TV_IN_GROUP(32, 4, svand_n_u32_x(pg, TV_LDH(u32, &b, h), 3)))
TV_PLAIN(_mm512_permutevar_ps, __m512, (__m512 a, __m512i b), tv512_permutevar_ps(a, b))

/* Even lanes of each block from a, odd ones from b; lane g takes the high
 * element of its source's block when imm bit g is set. */
TV_PERM2(tv512_shuffle_pd, __m512d, 64, (__m512d a, __m512d b, int imm),
         TV_IN_GROUP(64, 2, TV_FIELD(64, imm, g, 1)), svcmpne_n_u64(pg, svand_n_u64_x(pg, g, 1), 0))
TV_PLAIN(_mm512_shuffle_pd, __m512d, (__m512d a, __m512d b, int imm), tv512_shuffle_pd(a, b, imm))
/* Lanes 0-1 of each block from a, 2-3 from b, by the 2-bit selectors. */
TV_PERM2(tv512_shuffle_ps, __m512, 32, (__m512 a, __m512 b, int imm),
         TV_IN_GROUP(32, 4, TV_SEL4(32, imm)), svcmpne_n_u32(pg, svand_n_u32_x(pg, g, 2), 0))
TV_PLAIN(_mm512_shuffle_ps, __m512, (__m512 a, __m512 b, int imm), tv512_shuffle_ps(a, b, imm))

/* 16-bit lanes 4-7 (hi) or 0-3 (lo) of each block by the 2-bit selectors,
 * the other four unchanged. */
TV_PERM1(tv512_shufflehi_epi16, __m512i, 16, (__m512i a, int imm), a,
         svsel_u16(svcmpne_n_u16(pg, svand_n_u16_x(pg, g, 4), 0), TV_IN_GROUP(16, 4, TV_SEL4(16, imm)), g))
TV_PERM1(tv512_shufflelo_epi16, __m512i, 16, (__m512i a, int imm), a,
         svsel_u16(svcmpeq_n_u16(pg, svand_n_u16_x(pg, g, 4), 0), TV_IN_GROUP(16, 4, TV_SEL4(16, imm)), g))
TV_PLAIN(_mm512_shufflehi_epi16, __m512i, (__m512i a, int imm), tv512_shufflehi_epi16(a, imm))
TV_PLAIN(_mm512_shufflelo_epi16, __m512i, (__m512i a, int imm), tv512_shufflelo_epi16(a, imm))

/* Packs: the 256-bit pack of the same name on the low halves and on the
 * high halves. */
#define TV_PACK512(op)                                                       \
  TV_SVE512(__m512i, _mm512_##op, (__m512i a, __m512i b)) {                  \
    __m512i r;                                                               \
    for (int h = 0; h < 2; h++) {                                            \
      __m256i p = _mm256_##op(TV_PART(__m256i, a, h), TV_PART(__m256i, b, h)); \
      memcpy(r.__u8 + 32 * h, &p, 32);                                       \
    }                                                                        \
    return r;                                                                \
  }
TV_PACK512(packs_epi16)
TV_PACK512(packs_epi32)
TV_PACK512(packus_epi16)
TV_PACK512(packus_epi32)
#endif

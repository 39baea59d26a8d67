/* 512-bit inserts of 256-bit halves, and the masked inserts and extracts
 * of 128-bit and 256-bit parts, against x86 silicon (AVX-512F/DQ), under
 * every immediate 0-255 (only the low bits name the part) with the edge
 * masks of move512_cases.h in turn. The compiler accepts only immediates
 * that name a part, so the x86 side issues the instructions itself with
 * the whole 8-bit immediate. Immediates 0-3 record every result, the
 * others a digest of theirs. */
#include "move512_cases.h"

/* Each family file defines this string and tv_family_run, and the string matches the file's base
   name, as in the other families. */
const char tv_family_name[] = "block512";

#if TV_REFERENCE_SIDE
#include "x86_block_asm.h"
/* This is the merge form. The empty suffix leaves the write mask merging, with s passed as the
   merge source, so result lanes whose bit of k is clear keep the matching lanes of s. The lane
   width that k counts is the one named in insn, 32-bit or 64-bit. */
#define INS(insn, T, s, k, a, b, imm) TV_INSERT_ASM(insn, T, s, k, a, b, imm, "")
/* This is the zeroing form. In extended asm, "%{z%}" writes a literal {z}, so lanes whose mask bit
   is clear come out zero. That is why a can fill the merge-source slot: its contents cannot reach
   those lanes. */
#define INSZ(insn, T, k, a, b, imm) TV_INSERT_ASM(insn, T, a, k, a, b, imm, "%{z%}")
/* This is the extract counterpart of INS. The merge source s and the result have the width of the
   extracted part T, not the 512-bit width of a. */
#define EXT(insn, T, s, k, a, imm) TV_EXTRACT_ASM(insn, T, s, k, a, imm, "")
/* EXTZ takes its zero vector z from the caller, because a 128-bit zero and a 256-bit zero have
   different types. The definitions below pass _mm_setzero_* or _mm256_setzero_* to match T. */
#define EXTZ(insn, T, z, k, a, imm) TV_EXTRACT_ASM(insn, T, z, k, a, imm, "%{z%}")
#undef _mm512_insertf32x8
#undef _mm512_insertf64x4
#undef _mm512_inserti32x8
#undef _mm512_inserti64x4
/* The unmasked inserts go through the masked instruction with every lane bit set. For 32-bit
   lanes, 512 / 32 = 16 lanes gives 0xFFFF. With all bits set no merge lane survives, so passing a
   as the source has no effect on the result. */
#define _mm512_insertf32x8(a, b, imm) INS("vinsertf32x8", __m512, a, 0xFFFF, a, b, imm)
/* There are 512 / 64 = 8 lanes of 64 bits, so 0xFF is the full mask here and in the 64x4 integer
   form. */
#define _mm512_insertf64x4(a, b, imm) INS("vinsertf64x4", __m512d, a, 0xFF, a, b, imm)
#define _mm512_inserti32x8(a, b, imm) INS("vinserti32x8", __m512i, a, 0xFFFF, a, b, imm)
#define _mm512_inserti64x4(a, b, imm) INS("vinserti64x4", __m512i, a, 0xFF, a, b, imm)
#undef _mm512_mask_insertf32x4
#undef _mm512_maskz_insertf32x4
#undef _mm512_mask_insertf32x8
#undef _mm512_maskz_insertf32x8
#undef _mm512_mask_insertf64x2
#undef _mm512_maskz_insertf64x2
#undef _mm512_mask_insertf64x4
#undef _mm512_maskz_insertf64x4
#undef _mm512_mask_inserti32x4
#undef _mm512_maskz_inserti32x4
#undef _mm512_mask_inserti32x8
#undef _mm512_maskz_inserti32x8
#undef _mm512_mask_inserti64x2
#undef _mm512_maskz_inserti64x2
#undef _mm512_mask_inserti64x4
#undef _mm512_maskz_inserti64x4
/* These are the masked inserts of 128-bit parts (x4, x2) and 256-bit parts (x8, x4). Callers give
   the 32-bit forms a __mmask16 and the 64-bit forms a __mmask8, one bit per lane of the whole
   512-bit result. */
#define _mm512_mask_insertf32x4(s, k, a, b, imm) INS("vinsertf32x4", __m512, s, k, a, b, imm)
/* Like every maskz insert below, this takes no source operand; INSZ supplies a in its place. */
#define _mm512_maskz_insertf32x4(k, a, b, imm) INSZ("vinsertf32x4", __m512, k, a, b, imm)
/* This inserts a 256-bit part into a 512-bit vector. Only bit 0 of imm picks the half, while bits
   1-7 still reach the instruction unchanged. */
#define _mm512_mask_insertf32x8(s, k, a, b, imm) INS("vinsertf32x8", __m512, s, k, a, b, imm)
#define _mm512_maskz_insertf32x8(k, a, b, imm) INSZ("vinsertf32x8", __m512, k, a, b, imm)
/* With two 64-bit lanes per 128-bit part there are four parts, and imm bits 0-1 pick one. For
   example, imm 6 = 0b110 selects part 2, bits 256-383 of the result. */
#define _mm512_mask_insertf64x2(s, k, a, b, imm) INS("vinsertf64x2", __m512d, s, k, a, b, imm)
#define _mm512_maskz_insertf64x2(k, a, b, imm) INSZ("vinsertf64x2", __m512d, k, a, b, imm)
#define _mm512_mask_insertf64x4(s, k, a, b, imm) INS("vinsertf64x4", __m512d, s, k, a, b, imm)
#define _mm512_maskz_insertf64x4(k, a, b, imm) INSZ("vinsertf64x4", __m512d, k, a, b, imm)
#define _mm512_mask_inserti32x4(s, k, a, b, imm) INS("vinserti32x4", __m512i, s, k, a, b, imm)
#define _mm512_maskz_inserti32x4(k, a, b, imm) INSZ("vinserti32x4", __m512i, k, a, b, imm)
#define _mm512_mask_inserti32x8(s, k, a, b, imm) INS("vinserti32x8", __m512i, s, k, a, b, imm)
#define _mm512_maskz_inserti32x8(k, a, b, imm) INSZ("vinserti32x8", __m512i, k, a, b, imm)
#define _mm512_mask_inserti64x2(s, k, a, b, imm) INS("vinserti64x2", __m512i, s, k, a, b, imm)
#define _mm512_maskz_inserti64x2(k, a, b, imm) INSZ("vinserti64x2", __m512i, k, a, b, imm)
#define _mm512_mask_inserti64x4(s, k, a, b, imm) INS("vinserti64x4", __m512i, s, k, a, b, imm)
#define _mm512_maskz_inserti64x4(k, a, b, imm) INSZ("vinserti64x4", __m512i, k, a, b, imm)
#undef _mm512_mask_extractf32x4_ps
#undef _mm512_maskz_extractf32x4_ps
#undef _mm512_mask_extractf32x8_ps
#undef _mm512_maskz_extractf32x8_ps
#undef _mm512_mask_extractf64x2_pd
#undef _mm512_maskz_extractf64x2_pd
#undef _mm512_mask_extractf64x4_pd
#undef _mm512_maskz_extractf64x4_pd
#undef _mm512_mask_extracti32x4_epi32
#undef _mm512_maskz_extracti32x4_epi32
#undef _mm512_mask_extracti32x8_epi32
#undef _mm512_maskz_extracti32x8_epi32
#undef _mm512_mask_extracti64x2_epi64
#undef _mm512_maskz_extracti64x2_epi64
#undef _mm512_mask_extracti64x4_epi64
#undef _mm512_maskz_extracti64x4_epi64
/* The masks of the extracts cover only the lanes of the extracted part. A 128-bit part takes four
   32-bit or two 64-bit mask bits, and a 256-bit part takes eight or four; higher mask bits have no
   lane to govern. */
#define _mm512_mask_extractf32x4_ps(s, k, a, imm) EXT("vextractf32x4", __m128, s, k, a, imm)
/* EXTZ receives a zero of the 128-bit result width here, while the 256-bit forms below pass the
   _mm256 zero. */
#define _mm512_maskz_extractf32x4_ps(k, a, imm) EXTZ("vextractf32x4", __m128, _mm_setzero_ps(), k, a, imm)
/* This extracts a 256-bit part from a 512-bit vector. Bit 0 of imm selects the upper half, so imm
   3 reads the same half as imm 1, and imm 2 the same as imm 0. */
#define _mm512_mask_extractf32x8_ps(s, k, a, imm) EXT("vextractf32x8", __m256, s, k, a, imm)
#define _mm512_maskz_extractf32x8_ps(k, a, imm) EXTZ("vextractf32x8", __m256, _mm256_setzero_ps(), k, a, imm)
#define _mm512_mask_extractf64x2_pd(s, k, a, imm) EXT("vextractf64x2", __m128d, s, k, a, imm)
#define _mm512_maskz_extractf64x2_pd(k, a, imm) EXTZ("vextractf64x2", __m128d, _mm_setzero_pd(), k, a, imm)
#define _mm512_mask_extractf64x4_pd(s, k, a, imm) EXT("vextractf64x4", __m256d, s, k, a, imm)
#define _mm512_maskz_extractf64x4_pd(k, a, imm) EXTZ("vextractf64x4", __m256d, _mm256_setzero_pd(), k, a, imm)
/* The integer extracts share one result type per width. The 32-bit and 64-bit forms differ only in
   the instruction named and in how many mask bits apply. */
#define _mm512_mask_extracti32x4_epi32(s, k, a, imm) EXT("vextracti32x4", __m128i, s, k, a, imm)
#define _mm512_maskz_extracti32x4_epi32(k, a, imm) EXTZ("vextracti32x4", __m128i, _mm_setzero_si128(), k, a, imm)
#define _mm512_mask_extracti32x8_epi32(s, k, a, imm) EXT("vextracti32x8", __m256i, s, k, a, imm)
#define _mm512_maskz_extracti32x8_epi32(k, a, imm) EXTZ("vextracti32x8", __m256i, _mm256_setzero_si256(), k, a, imm)
#define _mm512_mask_extracti64x2_epi64(s, k, a, imm) EXT("vextracti64x2", __m128i, s, k, a, imm)
#define _mm512_maskz_extracti64x2_epi64(k, a, imm) EXTZ("vextracti64x2", __m128i, _mm_setzero_si128(), k, a, imm)
#define _mm512_mask_extracti64x4_epi64(s, k, a, imm) EXT("vextracti64x4", __m256i, s, k, a, imm)
#define _mm512_maskz_extracti64x4_epi64(k, a, imm) EXTZ("vextracti64x4", __m256i, _mm256_setzero_si256(), k, a, imm)
#endif

/* One round of every insert and extract under one immediate: the edge
 * mask c for 16 and 8 lanes (inserts, 256-bit extracts: 8 and 4 lanes;
 * 128-bit extracts: 4 and 2). */
#define BLOCKS(imm)                                                          \
  for (int r_ = 0; r_ < 2; r_++) {                                           \
    int c = (2 * (imm) + r_) % 12;                                           \
    __mmask16 k16 = (__mmask16)tv_mask512_move_case(t, c, 16);               \
    __mmask8 k8 = (__mmask8)tv_mask512_move_case(t, c, 8);                   \
    __mmask8 e8 = (__mmask8)tv_mask512_move_case(t, c, 8);                   \
    __mmask8 e4 = (__mmask8)tv_mask512_move_case(t, c, 4);                   \
    __mmask8 e2 = (__mmask8)tv_mask512_move_case(t, c, 2);                   \
    TV_RAND(__m512i, ai, TV_BYTES); TV_RAND(__m512i, si, TV_BYTES);          \
    TV_RAND(__m256i, bi, TV_BYTES); TV_RAND(__m128i, ci, TV_BYTES);          \
    TV_RAND(__m512, af, TV_LF32); TV_RAND(__m512, sf, TV_LF32);              \
    TV_RAND(__m256, bf, TV_LF32); TV_RAND(__m128, cf, TV_LF32);              \
    TV_RAND(__m512d, ad, TV_LF64); TV_RAND(__m512d, sd, TV_LF64);            \
    TV_RAND(__m256d, bd, TV_LF64); TV_RAND(__m128d, cd, TV_LF64);            \
    __m512i y[20] = {                                                        \
        TV_AS(__m512i, _mm512_insertf32x8(af, bf, imm)), TV_AS(__m512i, _mm512_insertf64x4(ad, bd, imm)), \
        _mm512_inserti32x8(ai, bi, imm), _mm512_inserti64x4(ai, bi, imm),    \
        TV_AS(__m512i, _mm512_mask_insertf32x4(sf, k16, af, cf, imm)),          \
        TV_AS(__m512i, _mm512_maskz_insertf32x4(k16, af, cf, imm)),             \
        TV_AS(__m512i, _mm512_mask_insertf32x8(sf, k16, af, bf, imm)),          \
        TV_AS(__m512i, _mm512_maskz_insertf32x8(k16, af, bf, imm)),             \
        TV_AS(__m512i, _mm512_mask_insertf64x2(sd, k8, ad, cd, imm)),           \
        TV_AS(__m512i, _mm512_maskz_insertf64x2(k8, ad, cd, imm)),              \
        TV_AS(__m512i, _mm512_mask_insertf64x4(sd, k8, ad, bd, imm)),           \
        TV_AS(__m512i, _mm512_maskz_insertf64x4(k8, ad, bd, imm)),              \
        _mm512_mask_inserti32x4(si, k16, ai, ci, imm), _mm512_maskz_inserti32x4(k16, ai, ci, imm), \
        _mm512_mask_inserti32x8(si, k16, ai, bi, imm), _mm512_maskz_inserti32x8(k16, ai, bi, imm), \
        _mm512_mask_inserti64x2(si, k8, ai, ci, imm), _mm512_maskz_inserti64x2(k8, ai, ci, imm), \
        _mm512_mask_inserti64x4(si, k8, ai, bi, imm), _mm512_maskz_inserti64x4(k8, ai, bi, imm)}; \
    __m128i x[8] = {                                                         \
        TV_AS(__m128i, _mm512_mask_extractf32x4_ps(cf, e4, af, imm)),           \
        TV_AS(__m128i, _mm512_maskz_extractf32x4_ps(e4, af, imm)),              \
        TV_AS(__m128i, _mm512_mask_extractf64x2_pd(cd, e2, ad, imm)),           \
        TV_AS(__m128i, _mm512_maskz_extractf64x2_pd(e2, ad, imm)),              \
        _mm512_mask_extracti32x4_epi32(ci, e4, ai, imm), _mm512_maskz_extracti32x4_epi32(e4, ai, imm), \
        _mm512_mask_extracti64x2_epi64(ci, e2, ai, imm), _mm512_maskz_extracti64x2_epi64(e2, ai, imm)}; \
    __m256i z[8] = {                                                         \
        TV_AS(__m256i, _mm512_mask_extractf32x8_ps(bf, e8, af, imm)),           \
        TV_AS(__m256i, _mm512_maskz_extractf32x8_ps(e8, af, imm)),              \
        TV_AS(__m256i, _mm512_mask_extractf64x4_pd(bd, e4, ad, imm)),           \
        TV_AS(__m256i, _mm512_maskz_extractf64x4_pd(e4, ad, imm)),              \
        _mm512_mask_extracti32x8_epi32(bi, e8, ai, imm), _mm512_maskz_extracti32x8_epi32(e8, ai, imm), \
        _mm512_mask_extracti64x4_epi64(bi, e4, ai, imm), _mm512_maskz_extracti64x4_epi64(e4, ai, imm)}; \
    if ((imm) < 4) {                                                         \
      TV_OUT(t, "inserts", y);                                               \
      TV_OUT(t, "128-bit extracts", x);                                      \
      TV_OUT(t, "256-bit extracts", z);                                      \
    } else {                                                                 \
      uint64_t h = tv_digest(TV_DIGEST_SEED, y, sizeof y);                   \
      h = tv_digest(tv_digest(h, x, sizeof x), z, sizeof z);                 \
      TV_OUT(t, TV_IMM_WHAT("digest of inserts and extracts ", imm), h);     \
    }                                                                        \
  }
/* TV_REP256 expands BLOCKS once per immediate 0-255, and each expansion runs two rounds with edge
   case c = (2 * imm + r_) % 12. So imm 0 takes cases 0 and 1, imm 5 takes 10 and 11, and imm 6
   wraps back to 0 and 1. Every six immediates therefore sweep all twelve cases. Immediates 0-3
   reach every part for both part sizes and are recorded whole. The rest fold inserts, then 128-bit
   extracts, then 256-bit extracts into one digest, so both sides must keep that order. */
static void blocks(tv_ctx *t) { TV_REP256(BLOCKS) }

/* The family has this one group. Per round it writes three records for immediates 0-3 and one
   digest for each of the other 252, for two rounds each. */
void tv_family_run(tv_ctx *t) { blocks(t); }

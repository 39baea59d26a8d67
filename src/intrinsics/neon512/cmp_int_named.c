/* 512-bit integer compares to a mask with the predicate in the name, beside
 * the exported SVE forms. Bit i reports lane i of a against lane i of b
 * (signed for epi, unsigned for epu). Equality and a few signed relations
 * compare inline per quarter; the others join the masks of the 256-bit
 * export of the same name on each half. A masked form computes every lane
 * and ANDs the result with k, which it passes to no callee. */
#include "mask_bits512.h"

/* Inline: one NEON compare per quarter, x op y as lanes of `view`. */
#define REL_BITS(w, view, op, x, y)                                          \
  TV_BITS512(w, q, vc##op##q_##view(TV_QV(x, q, view), TV_QV(y, q, view)))
#define EQ_BITS(w, view) REL_BITS(w, view, eq, a, b)

#define I_PLAIN(P, T, w, bits)                                               \
  TV_NEON512_NEITHER(TV_K512_##w, _mm512_cmp##P##_##T##_mask, (__m512i a, __m512i b)) { \
    return (TV_K512_##w)(bits);                                              \
  }
#define I_MASK(P, T, w, bits)                                                \
  TV_NEON512_NEITHER(TV_K512_##w, _mm512_mask_cmp##P##_##T##_mask,           \
                     (TV_K512_##w k, __m512i a, __m512i b)) {                \
    return (TV_K512_##w)(k & (bits));                                        \
  }
#define I_BOTH(P, T, w, bits) I_PLAIN(P, T, w, bits) I_MASK(P, T, w, bits)

/* Halves: the unmasked 256-bit export on each half, joined. */
#define H_BITS(P, T, w) TV_JOIN512_2(_mm256_cmp##P##_##T##_mask, w, __m256i, a, b)
#define H_BOTH(P, T, w) I_BOTH(P, T, w, H_BITS(P, T, w))

/* Equal and not equal: signedness does not matter, so the epi and epu
 * forms share one body. */
#define EQ_NEQ(T, w, view)                                                   \
  I_BOTH(eq, T, w, EQ_BITS(w, view))                                         \
  I_BOTH(neq, T, w, ~EQ_BITS(w, view) & TV_LANES512(w))
EQ_NEQ(epu8, 8, u8)
EQ_NEQ(epi16, 16, u16)
EQ_NEQ(epu16, 16, u16)
EQ_NEQ(epu32, 32, u32)
EQ_NEQ(epi64, 64, u64)
EQ_NEQ(epu64, 64, u64)
I_BOTH(eq, epi32, 32, EQ_BITS(32, u32))
I_MASK(neq, epi32, 32, ~EQ_BITS(32, u32) & 0xFFFF)

/* The signed dword relations with a masked form only, and the signed
 * qword strict relations. */
I_MASK(le, epi32, 32, REL_BITS(32, s32, le, a, b))
I_MASK(lt, epi32, 32, REL_BITS(32, s32, lt, a, b))
I_BOTH(gt, epi64, 64, REL_BITS(64, s64, gt, a, b))
I_BOTH(lt, epi64, 64, REL_BITS(64, s64, lt, a, b))

/* The rest through the halves. */
#define H_ALL4(T, w) H_BOTH(ge, T, w) H_BOTH(gt, T, w) H_BOTH(le, T, w) H_BOTH(lt, T, w)
H_ALL4(epu8, 8)
H_ALL4(epi16, 16)
H_ALL4(epu16, 16)
H_ALL4(epu32, 32)
H_ALL4(epu64, 64)
H_BOTH(ge, epi8, 8)
H_BOTH(gt, epi8, 8)
H_BOTH(ge, epi32, 32)
H_BOTH(ge, epi64, 64)
H_BOTH(le, epi64, 64)

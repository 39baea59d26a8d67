/* MMX and 64-bit family against x86 silicon (MMX, SSE, SSSE3): every
 * _mm_ name with its _m_ twin on the same inputs, every valid immediate of
 * the insert, extract, shuffle and align forms, and shift counts across
 * and beyond the lane widths. */
#include <immintrin.h>

#include "tv_harness.h"

const char tv_family_name[] = "mmx";

/* Fills all 8 bytes of the vector from the context's generator, drawing them as the lane kind
   `lanes` asks for. */
static __m64 rand64(tv_ctx *t, enum tv_lanes lanes) {
  __m64 v;
  tv_fill(t, &v, 8, lanes);
  return v;
}

/* Both names of a two-operand operation, on lanes drawn as `lanes`. */
#define PAIR(mm, m, lanes)                                     \
  for (int i = 0; i < TV_ROUNDS; i++) {                        \
    __m64 a = rand64(t, lanes), b = rand64(t, lanes);          \
    __m64 r[2] = {mm(a, b), m(a, b)};                          \
    TV_OUT(t, #mm "/" #m, r);                                  \
  }
/* Forms tested under their _mm_ name only: two random operands per round, one result per round. */
#define ONE(mm, lanes)                                         \
  for (int i = 0; i < TV_ROUNDS; i++) {                        \
    __m64 a = rand64(t, lanes), b = rand64(t, lanes);          \
    __m64 r = mm(a, b);                                        \
    TV_OUT(t, #mm, r);                                         \
  }
/* One random operand per round, for the one-operand forms. */
#define UNARY(mm, lanes)                                       \
  for (int i = 0; i < TV_ROUNDS; i++) {                        \
    __m64 a = rand64(t, lanes);                                \
    __m64 r = mm(a);                                           \
    TV_OUT(t, #mm, r);                                         \
  }
/* Shifts: the __m64-count and integer-count forms, both names each. */
#define SHIFT(mm, m, mmi, mi, lanes)                           \
  for (int c = 0; c < 70; c++) {                               \
    __m64 a = rand64(t, lanes);                                \
    long long wide = c < 66 ? c : (c == 66 ? 1LL << 32 : -1LL - c); \
    __m64 count = _mm_cvtsi64_m64(wide);                       \
    int n = c < 66 ? c : (c == 66 ? 200 : -c);                 \
    __m64 r[4] = {mm(a, count), m(a, count), mmi(a, n), mi(a, n)}; \
    TV_OUT(t, #mm, r);                                         \
  }

/* PAIR calls both names on the same a and b and writes one output holding both results. ONE covers
   the names that get no _m_ twin here. The bitwise forms draw TV_BYTES, since lane boundaries do
   not matter to them. */
static void arithmetic(tv_ctx *t) {
  PAIR(_mm_add_pi8, _m_paddb, TV_I8)
  PAIR(_mm_add_pi16, _m_paddw, TV_I16)
  PAIR(_mm_add_pi32, _m_paddd, TV_I32)
  PAIR(_mm_adds_pi8, _m_paddsb, TV_I8)
  PAIR(_mm_adds_pi16, _m_paddsw, TV_I16)
  PAIR(_mm_adds_pu8, _m_paddusb, TV_I8)
  PAIR(_mm_adds_pu16, _m_paddusw, TV_I16)
  PAIR(_mm_sub_pi8, _m_psubb, TV_I8)
  PAIR(_mm_sub_pi16, _m_psubw, TV_I16)
  PAIR(_mm_sub_pi32, _m_psubd, TV_I32)
  ONE(_mm_sub_si64, TV_I64)
  PAIR(_mm_subs_pi8, _m_psubsb, TV_I8)
  PAIR(_mm_subs_pi16, _m_psubsw, TV_I16)
  PAIR(_mm_subs_pu8, _m_psubusb, TV_I8)
  PAIR(_mm_subs_pu16, _m_psubusw, TV_I16)
  PAIR(_mm_cmpeq_pi8, _m_pcmpeqb, TV_I8)
  PAIR(_mm_cmpeq_pi16, _m_pcmpeqw, TV_I16)
  PAIR(_mm_cmpeq_pi32, _m_pcmpeqd, TV_I32)
  PAIR(_mm_cmpgt_pi8, _m_pcmpgtb, TV_I8)
  PAIR(_mm_cmpgt_pi16, _m_pcmpgtw, TV_I16)
  PAIR(_mm_cmpgt_pi32, _m_pcmpgtd, TV_I32)
  PAIR(_mm_mullo_pi16, _m_pmullw, TV_I16)
  PAIR(_mm_mulhi_pi16, _m_pmulhw, TV_I16)
  PAIR(_mm_mulhi_pu16, _m_pmulhuw, TV_I16)
  PAIR(_mm_madd_pi16, _m_pmaddwd, TV_I16)
  ONE(_mm_mulhrs_pi16, TV_I16)
  ONE(_mm_maddubs_pi16, TV_I8)
  ONE(_mm_mul_su32, TV_I32)
  PAIR(_mm_and_si64, _m_pand, TV_BYTES)
  PAIR(_mm_andnot_si64, _m_pandn, TV_BYTES)
  PAIR(_mm_or_si64, _m_por, TV_BYTES)
  PAIR(_mm_xor_si64, _m_pxor, TV_BYTES)
  PAIR(_mm_max_pi16, _m_pmaxsw, TV_I16)
  PAIR(_mm_max_pu8, _m_pmaxub, TV_I8)
  PAIR(_mm_min_pi16, _m_pminsw, TV_I16)
  PAIR(_mm_min_pu8, _m_pminub, TV_I8)
  PAIR(_mm_avg_pu8, _m_pavgb, TV_I8)
  PAIR(_mm_avg_pu16, _m_pavgw, TV_I16)
  PAIR(_mm_sad_pu8, _m_psadbw, TV_I8)
}

/* SHIFT runs 70 counts. Counts 0 to 65 pass through unchanged, which covers every lane width and
   goes past 64. At c == 66, the __m64 count is 1LL << 32, whose low 32 bits are zero, so only a
   full 64-bit read of the count sees a large value; the integer count is 200. For c from 67 to 69,
   the counts are negative: -68 to -70 for the __m64 count and -67 to -69 for the integer one. */
static void shifts(tv_ctx *t) {
  SHIFT(_mm_sll_pi16, _m_psllw, _mm_slli_pi16, _m_psllwi, TV_I16)
  SHIFT(_mm_sll_pi32, _m_pslld, _mm_slli_pi32, _m_pslldi, TV_I32)
  SHIFT(_mm_sll_si64, _m_psllq, _mm_slli_si64, _m_psllqi, TV_I64)
  SHIFT(_mm_srl_pi16, _m_psrlw, _mm_srli_pi16, _m_psrlwi, TV_I16)
  SHIFT(_mm_srl_pi32, _m_psrld, _mm_srli_pi32, _m_psrldi, TV_I32)
  SHIFT(_mm_srl_si64, _m_psrlq, _mm_srli_si64, _m_psrlqi, TV_I64)
  SHIFT(_mm_sra_pi16, _m_psraw, _mm_srai_pi16, _m_psrawi, TV_I16)
  SHIFT(_mm_sra_pi32, _m_psrad, _mm_srai_pi32, _m_psradi, TV_I32)
}

/* The immediate must be a constant, so this is a macro expanded once per value by TV_REP4 in
   lanes(). It reads a, d and t from that scope. */
#define INSERT_EXTRACT(n)                                      \
  {                                                            \
    __m64 r[2] = {_mm_insert_pi16(a, d, (n)), _m_pinsrw(a, d, (n))}; \
    int e[2] = {_mm_extract_pi16(a, (n)), _m_pextrw(a, (n))};  \
    TV_OUT(t, "_mm_insert_pi16/_m_pinsrw", r);                 \
    TV_OUT(t, "_mm_extract_pi16/_m_pextrw", e);                \
  }
/* Same pattern as INSERT_EXTRACT: one expansion per constant immediate, taken from TV_REP256 in
   lanes(), on the a of that scope. */
#define SHUFFLE(n)                                             \
  {                                                            \
    __m64 r[2] = {_mm_shuffle_pi16(a, (n)), _m_pshufw(a, (n))}; \
    TV_OUT(t, "_mm_shuffle_pi16/_m_pshufw", r);                \
  }
/* Uses a and b from lanes(). The count is a byte shift of the a:b concatenation, so larger counts
   pull more bytes from a. */
#define ALIGNR(n)                                              \
  {                                                            \
    __m64 r = _mm_alignr_pi8(a, b, (n));                       \
    TV_OUT(t, "_mm_alignr_pi8", r);                            \
  }

/* The packs and unpacks first, then 8 rounds that exercise the immediate forms and the masked
   store on fresh inputs. */
static void lanes(tv_ctx *t) {
  PAIR(_mm_packs_pi16, _m_packsswb, TV_I16)
  PAIR(_mm_packs_pi32, _m_packssdw, TV_I32)
  PAIR(_mm_packs_pu16, _m_packuswb, TV_I16)
  PAIR(_mm_unpacklo_pi8, _m_punpcklbw, TV_I8)
  PAIR(_mm_unpacklo_pi16, _m_punpcklwd, TV_I16)
  PAIR(_mm_unpacklo_pi32, _m_punpckldq, TV_I32)
  PAIR(_mm_unpackhi_pi8, _m_punpckhbw, TV_I8)
  PAIR(_mm_unpackhi_pi16, _m_punpckhwd, TV_I16)
  PAIR(_mm_unpackhi_pi32, _m_punpckhdq, TV_I32)
  for (int i = 0; i < 8; i++) {
    /* a holds the 16-bit lanes for insert and extract, and is also the data maskmove stores. b,
       drawn as bytes, is both movemask's input and maskmove's byte selector, where the top bit of
       each byte picks that byte. */
    __m64 a = rand64(t, TV_I16), b = rand64(t, TV_I8);
    int d;
    /* Only the low 16 bits of d reach the inserted lane. */
    TV_RANDI(t, d);
    int masks[2] = {_mm_movemask_pi8(b), _m_pmovmskb(b)};
    TV_OUT(t, "_mm_movemask_pi8/_m_pmovmskb", masks);
    TV_REP4(INSERT_EXTRACT, 0)
    TV_REP256(SHUFFLE)
    TV_REP16(ALIGNR, 0)
    unsigned char mem[2][16];
    /* Both forms start from identical random bytes, so the bytes they do not select keep the same
       fill and the two buffers stay comparable. */
    tv_fill(t, mem[0], 16, TV_BYTES);
    memcpy(mem[1], mem[0], 16);
    /* Storing at offset 4 keeps the 8-byte store inside the 16-byte buffer, with untouched bytes
       on both sides. The whole buffer is output so that a stray write shows up. */
    _mm_maskmove_si64(a, b, (char *)mem[0] + 4);
    _m_maskmovq(a, b, (char *)mem[1] + 4);
    TV_OUT(t, "_mm_maskmove_si64/_m_maskmovq", mem);
  }
}

/* SSSE3 forms exist only under _mm_ names, so each result is output alone. */
static void ssse3(tv_ctx *t) {
  UNARY(_mm_abs_pi8, TV_I8)
  UNARY(_mm_abs_pi16, TV_I16)
  UNARY(_mm_abs_pi32, TV_I32)
  ONE(_mm_sign_pi8, TV_I8)
  ONE(_mm_sign_pi16, TV_I16)
  ONE(_mm_sign_pi32, TV_I32)
  ONE(_mm_hadd_pi16, TV_I16)
  ONE(_mm_hadd_pi32, TV_I32)
  ONE(_mm_hadds_pi16, TV_I16)
  ONE(_mm_hsub_pi16, TV_I16)
  ONE(_mm_hsub_pi32, TV_I32)
  ONE(_mm_hsubs_pi16, TV_I16)
  ONE(_mm_shuffle_pi8, TV_BYTES)
}

static void moves(tv_ctx *t) {
  for (int i = 0; i < TV_ROUNDS; i++) {
    long long v;
    TV_RANDI(t, v);
    __m64 m = _mm_cvtsi64_m64(v);
    /* The 32-bit forms take (int)v, the low half of v, and the 64-bit forms take all of v. */
    __m64 r[4] = {_mm_cvtsi32_si64((int)v), _m_from_int((int)v), _mm_cvtsi64_m64(v),
                  _m_from_int64(v)};
    /* The 32-bit readers return only the low half of m, sign-extended here into long long. */
    long long back[4] = {_mm_cvtsi64_si32(m), _m_to_int(m), _mm_cvtm64_si64(m), _m_to_int64(m)};
    TV_OUT(t, "_mm_cvtsi32_si64/_m_from_int/_mm_cvtsi64_m64/_m_from_int64", r);
    TV_OUT(t, "_mm_cvtsi64_si32/_m_to_int/_mm_cvtm64_si64/_m_to_int64", back);
  }
}

/* Each part draws from t in turn, so this order fixes which random inputs every later part
   receives. */
void tv_family_run(tv_ctx *t) {
  arithmetic(t);
  shifts(t);
  lanes(t);
  ssse3(t);
  moves(t);
}

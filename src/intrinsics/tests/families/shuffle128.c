/* 128-bit data-movement family against x86 silicon (SSE2 to SSE4.1, AVX,
 * AVX2, AVX-512VL/BW/CD/BITALG): every immediate the compiler accepts for
 * each shuffle, byte shift, alignment, blend, insert and extract, and
 * control vectors whose ignored bits are random. */
#include "vec128_cases.h"

/* Each family file shown defines this name together with tv_family_run. */
const char tv_family_name[] = "shuffle128";

/* BIN and UN cover the intrinsics whose operands are all vectors of one type. Both fix the last
   CASE argument to TV_EXACT, so a change here reaches every intrinsic listed in lanes(). */
#define BIN(fn, type, lanes) CASE2(fn, type, lanes, TV_EXACT)
#define UN(fn, type, lanes) CASE1(fn, type, lanes, TV_EXACT)

/* Intrinsics whose operands are only vectors of one type go through BIN or UN. Those taking a
   third vector, a memory operand, a mask or an __m64 are called by hand in the loop, and each
   round draws fresh inputs. */
static void lanes(tv_ctx *t) {
  /* Integer unpacks, shuffles and moves draw TV_BYTES whatever their element width. Only the packs
     draw signed 16- or 32-bit lanes, matching their source elements. */
  BIN(_mm_unpacklo_epi8, __m128i, TV_BYTES) BIN(_mm_unpacklo_epi16, __m128i, TV_BYTES)
  BIN(_mm_unpacklo_epi32, __m128i, TV_BYTES) BIN(_mm_unpacklo_epi64, __m128i, TV_BYTES)
  BIN(_mm_unpacklo_ps, __m128, TV_LF32) BIN(_mm_unpacklo_pd, __m128d, TV_LF64)
  BIN(_mm_unpackhi_epi8, __m128i, TV_BYTES) BIN(_mm_unpackhi_epi16, __m128i, TV_BYTES)
  BIN(_mm_unpackhi_epi32, __m128i, TV_BYTES) BIN(_mm_unpackhi_epi64, __m128i, TV_BYTES)
  BIN(_mm_unpackhi_ps, __m128, TV_LF32) BIN(_mm_unpackhi_pd, __m128d, TV_LF64)
  BIN(_mm_packs_epi16, __m128i, TV_I16) BIN(_mm_packs_epi32, __m128i, TV_I32)
  BIN(_mm_packus_epi16, __m128i, TV_I16) BIN(_mm_packus_epi32, __m128i, TV_I32)
  BIN(_mm_shuffle_epi8, __m128i, TV_BYTES)
  BIN(_mm_move_ss, __m128, TV_LF32) BIN(_mm_move_sd, __m128d, TV_LF64)
  BIN(_mm_movehl_ps, __m128, TV_LF32) BIN(_mm_movelh_ps, __m128, TV_LF32)
  UN(_mm_move_epi64, __m128i, TV_BYTES) UN(_mm_movedup_pd, __m128d, TV_LF64)
  UN(_mm_movehdup_ps, __m128, TV_LF32) UN(_mm_moveldup_ps, __m128, TV_LF32)
  UN(_mm_movepi64_pi64, __m128i, TV_BYTES)
  UN(_mm_movemask_epi8, __m128i, TV_BYTES) UN(_mm_movemask_ps, __m128, TV_LF32)
  UN(_mm_movemask_pd, __m128d, TV_LF64)
  BIN(_mm_bitshuffle_epi64_mask, __m128i, TV_BYTES)
  UN(_mm_broadcastb_epi8, __m128i, TV_BYTES) UN(_mm_broadcastw_epi16, __m128i, TV_BYTES)
  UN(_mm_broadcastd_epi32, __m128i, TV_BYTES) UN(_mm_broadcastq_epi64, __m128i, TV_BYTES)
  UN(_mm_broadcastss_ps, __m128, TV_LF32) UN(_mm_broadcastsd_pd, __m128d, TV_LF64)
  UN(_mm_broadcast_i32x2, __m128i, TV_BYTES)
  for (int i = 0; i < TV_ROUNDS; i++) {
    TV_RAND(__m128i, a, TV_BYTES);
    TV_RAND(__m128, b, TV_LF32);
    /* One random mask serves all three blends. blendv_epi8 reads the top bit of each byte,
       blendv_ps that of each 32-bit lane and blendv_pd that of each 64-bit lane, so each blend
       sees different bits of the same vector. */
    TV_RAND(__m128i, mask, TV_I8);
    /* The casts only reinterpret bits, so the three results fit one __m128i array and go out under
       a single label. */
    __m128i r[3] = {_mm_blendv_epi8(a, _mm_castps_si128(b), mask),
                    _mm_castps_si128(_mm_blendv_ps(_mm_castsi128_ps(a), b, _mm_castsi128_ps(mask))),
                    _mm_castpd_si128(_mm_blendv_pd(_mm_castsi128_pd(a), _mm_castps_pd(b),
                                                   _mm_castsi128_pd(mask)))};
    TV_OUT(t, "_mm_blendv_epi8/ps/pd", r);
    /* c is a full random control. permutevar_ps uses bits 1:0 of each 32-bit element and
       permutevar_pd uses bit 1 of each 64-bit element, so every other bit is random. */
    TV_RAND(__m128i, c, TV_BYTES);
    __m128 p = _mm_permutevar_ps(b, c);
    __m128d q = _mm_permutevar_pd(_mm_castps_pd(b), c);
    TV_OUT(t, "_mm_permutevar_ps", p);
    TV_OUT(t, "_mm_permutevar_pd", q);
    __m64 m;
    TV_FILL(t, m, TV_BYTES);
    __m128i e = _mm_movpi64_epi64(m);
    TV_OUT(t, "_mm_movpi64_epi64", e);
    float f[4];
    TV_FILL(t, f, TV_LF32);
    /* broadcast_ss reads from memory. i % 4 moves the source element each round, so round 5 loads
       f[1]. */
    __m128 s = _mm_broadcast_ss(&f[i % 4]);
    TV_OUT(t, "_mm_broadcast_ss", s);
    /* One draw feeds both mask broadcasts through truncation: k = 0x12345 gives the byte mask 0x45
       and the word mask 0x2345. */
    unsigned k = (unsigned)tv_rand(t);
    __m128i km[2] = {_mm_broadcastmb_epi64((__mmask8)k), _mm_broadcastmw_epi32((__mmask16)k)};
    TV_OUT(t, "_mm_broadcastmb_epi64/_mm_broadcastmw_epi32", km);
  }
}

/* Every 8-bit immediate. */
#define IMM8(n)                                                              \
  {                                                                          \
    __m128i r[12] = {                                                        \
        _mm_shuffle_epi32(a, n), _mm_shufflelo_epi16(a, n), _mm_shufflehi_epi16(a, n), \
        _mm_castps_si128(_mm_shuffle_ps(f, g, n)), _mm_castpd_si128(_mm_shuffle_pd(d, e, n)), \
        _mm_castps_si128(_mm_permute_ps(f, n)), _mm_slli_si128(a, n), _mm_srli_si128(a, n), \
        _mm_bslli_si128(a, n), _mm_bsrli_si128(a, n), _mm_alignr_epi8(a, b, n),           \
        _mm_blend_epi16(a, b, n)};                                           \
    TV_OUT(t, "imm8 shuffles, shifts, blends", r);                           \
    __m128i s[4] = {_mm_alignr_epi32(a, b, n), _mm_alignr_epi64(a, b, n),    \
                    _mm_castps_si128(_mm_insert_ps(f, g, n)),                \
                    _mm_castpd_si128(_mm_permute_pd(d, n))};             \
    TV_OUT(t, "imm8 align, insert_ps", s);                                   \
  }
/* blend_epi32 and blend_ps take a four-bit control and blend_pd takes two bits, hence n & 3. For n
   = 13 the double blend gets 1. */
#define IMM4(n)                                                              \
  {                                                                          \
    __m128i r[3] = {_mm_blend_epi32(a, b, n), _mm_castps_si128(_mm_blend_ps(f, g, n)), \
                    _mm_castpd_si128(_mm_blend_pd(d, e, n & 3))};            \
    TV_OUT(t, "imm4 blends", r);                                             \
  }
/* Expanded for each byte index 0-15 with the same a and x. insert_epi8 writes the low byte of x
   into lane n, and extract_epi8 returns lane n zero-extended to int. */
#define LANE16(n)                                                            \
  {                                                                          \
    __m128i r = _mm_insert_epi8(a, x, n);                                    \
    int e8 = _mm_extract_epi8(a, n);                                         \
    TV_OUT(t, "_mm_insert_epi8", r);                                         \
    TV_OUT(t, "_mm_extract_epi8", e8);                                       \
  }
#define LANE8(n)                                                             \
  {                                                                          \
    __m128i r = _mm_insert_epi16(a, x, n);                                   \
    int e16 = _mm_extract_epi16(a, n);                                       \
    TV_OUT(t, "_mm_insert_epi16", r);                                        \
    TV_OUT(t, "_mm_extract_epi16", e16);                                     \
  }
/* extract_ps yields the chosen float's bit pattern as an int, so it shares the int array with
   extract_epi32 for the same lane. */
#define LANE4(n)                                                             \
  {                                                                          \
    __m128i r = _mm_insert_epi32(a, x, n);                                   \
    int e[2] = {_mm_extract_epi32(a, n), _mm_extract_ps(f, n)};              \
    TV_OUT(t, "_mm_insert_epi32", r);                                        \
    TV_OUT(t, "_mm_extract_epi32/_mm_extract_ps", e);                        \
  }
/* This is the only lane form that takes a 64-bit scalar, so it inserts y rather than x. */
#define LANE2(n)                                                             \
  {                                                                          \
    __m128i r = _mm_insert_epi64(a, y, n);                                   \
    long long e64 = _mm_extract_epi64(a, n);                                 \
    TV_OUT(t, "_mm_insert_epi64", r);                                        \
    TV_OUT(t, "_mm_extract_epi64", e64);                                     \
  }

/* a through e are drawn once, so the 256 IMM8 and 16 IMM4 expansions differ only in their
   immediate. Each expansion is its own braced block, which keeps the r and s arrays of different
   expansions apart. */
static void immediates(tv_ctx *t) {
  TV_RAND(__m128i, a, TV_BYTES);
  TV_RAND(__m128i, b, TV_BYTES);
  TV_RAND(__m128, f, TV_LF32);
  TV_RAND(__m128, g, TV_LF32);
  TV_RAND(__m128d, d, TV_LF64);
  TV_RAND(__m128d, e, TV_LF64);
  TV_REP256(IMM8)
  TV_REP16(IMM4, 0)
  for (int i = 0; i < 4; i++) {
    /* TV_FILL refills the existing a and f, so each of the four rounds runs every lane index on
       fresh data. */
    TV_FILL(t, a, TV_BYTES);
    TV_FILL(t, f, TV_LF32);
    int x;
    long long y;
    TV_RANDI(t, x);
    TV_RANDI(t, y);
    TV_REP16(LANE16, 0)
    TV_REP8(LANE8, 0)
    TV_REP4(LANE4, 0)
    TV_REP2(LANE2, 0)
  }
}

/* Runs the lane group before the immediate group, both on the same context. */
void tv_family_run(tv_ctx *t) {
  lanes(t);
  immediates(t);
}

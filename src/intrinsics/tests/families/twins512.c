/* Hidden NEON forms of 512-bit compares and tests to a mask, conflict
 * detection, the signed dword maximum, rounding-argument products and
 * masked fused multiply-add/subtract, register expands, float absolute
 * values, dword extended stores and double-block sums of absolute
 * differences, against x86 silicon (AVX-512F/BW/CD). Every call goes
 * through TV_NEON: the plain runs hold the exported forms to the records,
 * the twins512_neon run the NEON forms beside them. Compare operands
 * share about half their lanes, so equal lanes are frequent.
 *
 * The extended store is absent from the compiler's x86 headers: on the
 * reference side it is the plain or masked unaligned dword store x86
 * defines it as without down-conversion (code 0). Each store lands at an
 * unaligned offset of a buffer of random bytes, and the whole buffer is
 * the result, so a byte written outside the selected elements shows. */
#include "arith512_cases.h"
#include "lanes256_cases.h"

/* Runs seven groups of checks in a fixed order, and each group draws its inputs from t's random
   source. Reordering the groups or adding a draw therefore changes the inputs of every later
   check. Every intrinsic is named in a TV_NEON_DECL line and called through N_, which is TV_NEON.
   The compare groups build their operands with PAIR, which copies random lanes of a into b through
   share_lanes. The store checks write into the static g_buf, which is refilled before each round
   and recorded whole. */
const char tv_family_name[] = "twins512";

#if TV_REFERENCE_SIDE
/* The conv and hint arguments are dropped, which matches only because every call below passes
   _MM_DOWNCONV_EPI32_NONE. */
#define _mm512_extstore_epi32(mt, v, conv, hint) _mm512_storeu_si512(mt, v)
/* Only the dwords selected by k are written, so the unselected bytes of g_buf keep their random
   fill. */
#define _mm512_mask_extstore_epi32(mt, k, v, conv, hint) _mm512_mask_storeu_epi32(mt, k, v)
#endif

/* Each name called through N_ below has its own line here, covering every call site in the file. */
TV_NEON_DECL(_mm512_cmp_epi32_mask)
TV_NEON_DECL(_mm512_cmpgt_epi32_mask)
TV_NEON_DECL(_mm512_mask_cmpgt_epi32_mask)
TV_NEON_DECL(_mm512_cmpneq_epi32_mask)
TV_NEON_DECL(_mm512_cmpneq_epi8_mask)
TV_NEON_DECL(_mm512_mask_cmpeq_epi8_mask)
TV_NEON_DECL(_mm512_mask_cmpneq_epi8_mask)
TV_NEON_DECL(_mm512_mask_cmplt_epi8_mask)
TV_NEON_DECL(_mm512_mask_cmple_epi8_mask)
TV_NEON_DECL(_mm512_test_epi8_mask)
TV_NEON_DECL(_mm512_test_epi32_mask)
TV_NEON_DECL(_mm512_test_epi64_mask)
TV_NEON_DECL(_mm512_cmpord_ps_mask)
TV_NEON_DECL(_mm512_cmpunord_ps_mask)
TV_NEON_DECL(_mm512_mask_cmpord_ps_mask)
TV_NEON_DECL(_mm512_mask_cmpunord_ps_mask)
TV_NEON_DECL(_mm512_cmpord_pd_mask)
TV_NEON_DECL(_mm512_cmp_round_ps_mask)
TV_NEON_DECL(_mm512_mask_cmp_round_ps_mask)
TV_NEON_DECL(_mm512_conflict_epi32)
TV_NEON_DECL(_mm512_conflict_epi64)
TV_NEON_DECL(_mm512_mask_conflict_epi32)
TV_NEON_DECL(_mm512_mask_conflict_epi64)
TV_NEON_DECL(_mm512_max_epi32)
TV_NEON_DECL(_mm512_mul_round_pd)
TV_NEON_DECL(_mm512_mul_round_ps)
TV_NEON_DECL(_mm512_mask_fmaddsub_round_ps)
TV_NEON_DECL(_mm512_mask3_fmaddsub_round_ps)
TV_NEON_DECL(_mm512_maskz_fmaddsub_round_ps)
TV_NEON_DECL(_mm512_mask_expand_epi32)
TV_NEON_DECL(_mm512_maskz_expand_epi32)
TV_NEON_DECL(_mm512_mask_expand_epi64)
TV_NEON_DECL(_mm512_maskz_expand_epi64)
TV_NEON_DECL(_mm512_mask_expand_ps)
TV_NEON_DECL(_mm512_maskz_expand_ps)
TV_NEON_DECL(_mm512_mask_expand_pd)
TV_NEON_DECL(_mm512_maskz_expand_pd)
TV_NEON_DECL(_mm512_abs_ps)
TV_NEON_DECL(_mm512_mask_abs_ps)
TV_NEON_DECL(_mm512_mask_abs_pd)
TV_NEON_DECL(_mm512_extstore_epi32)
TV_NEON_DECL(_mm512_mask_extstore_epi32)
TV_NEON_DECL(_mm512_dbsad_epu8)
TV_NEON_DECL(_mm512_mask_dbsad_epu8)
TV_NEON_DECL(_mm512_maskz_dbsad_epu8)
#define N_(f) TV_NEON(f)

/* b takes a's lane wherever a random bit says so (lanes of 2^lg bytes). */
static void share_lanes(tv_ctx *t, void *b, const void *a, int lg) {
  /* One 64-bit draw supplies one bit per lane: all 64 bits for byte lanes (lg 0), the low 16 for
     dwords (lg 2) and the low 8 for qwords (lg 3). */
  uint64_t pick = tv_rand(t);
  /* Lane i covers bytes i << lg onward. With lg 2 there are 16 lanes, and lane 5 starts at byte
     20. */
  for (int i = 0; i < 64 >> lg; i++)
    if (pick >> i & 1) memcpy((char *)b + (i << lg), (const char *)a + (i << lg), (size_t)1 << lg);
}
/* PAIR declares a and b in the enclosing block, so each use needs a block of its own. The empty
   asm with a memory clobber makes the compiler treat b as possibly changed after the copies, so it
   cannot rewrite the calls from what it could infer about b's lanes. */
#define PAIR(T, L, lg)                                                       \
  TV_RAND(T, a, L);                                                          \
  TV_RAND(T, b, L);                                                          \
  share_lanes(t, &b, &a, lg);                                                \
  __asm__ volatile("" : : "r"(&b) : "memory")

static void int_compares(tv_ctx *t) {
  /* Only the low 16 bits of k reach the dword mask form, while the byte forms below take all 64.
     The results are widened to uint64_t so that the 16-bit and 64-bit masks share one array. */
  TV512_MLOOP(64, {
    PAIR(__m512i, TV_I32, 2);
    uint64_t m[5] = {N_(_mm512_cmpgt_epi32_mask)(a, b), N_(_mm512_mask_cmpgt_epi32_mask)((__mmask16)k, a, b),
                     N_(_mm512_cmpneq_epi32_mask)(a, b), N_(_mm512_test_epi32_mask)(a, b),
                     N_(_mm512_test_epi64_mask)(a, b)};
    TV_OUT(t, "dword compares and tests", m);
  })
  TV512_MLOOP(64, {
    PAIR(__m512i, TV_I8, 0);
    uint64_t m[6] = {N_(_mm512_cmpneq_epi8_mask)(a, b), N_(_mm512_mask_cmpeq_epi8_mask)(k, a, b),
                     N_(_mm512_mask_cmpneq_epi8_mask)(k, a, b), N_(_mm512_mask_cmplt_epi8_mask)(k, a, b),
                     N_(_mm512_mask_cmple_epi8_mask)(k, a, b), N_(_mm512_test_epi8_mask)(a, b)};
    TV_OUT(t, "byte compares and test", m);
  })
}

#define CMP32_CASE(p)                                                        \
  {                                                                          \
    PAIR(__m512i, TV_I32, 2);                                                \
    uint16_t m = N_(_mm512_cmp_epi32_mask)(a, b, p);                         \
    TV_OUT(t, TV_IMM_WHAT("_mm512_cmp_epi32_mask ", p), m);                  \
  }
/* The same predicate is run under NO_EXC and CUR_DIRECTION, so both settings are recorded side by
   side. The mask for the masked form is drawn afresh for each predicate. */
#define CMPPS_CASE(p)                                                        \
  {                                                                          \
    PAIR(__m512, TV_LF32, 2);                                                \
    uint16_t k = (uint16_t)tv_rand(t);                                       \
    uint16_t m[3] = {N_(_mm512_cmp_round_ps_mask)(a, b, p, _MM_FROUND_NO_EXC), \
                     N_(_mm512_cmp_round_ps_mask)(a, b, p, _MM_FROUND_CUR_DIRECTION), \
                     N_(_mm512_mask_cmp_round_ps_mask)(k, a, b, p, _MM_FROUND_NO_EXC)}; \
    TV_OUT(t, TV_IMM_WHAT("_mm512_(mask_)cmp_round_ps_mask ", p), m);        \
  }
static void predicates(tv_ctx *t) {
  /* Four passes with fresh PAIR inputs give each of the eight integer predicates four records. */
  for (int i = 0; i < 4; i++) {
    TV_REP8(CMP32_CASE, 0)
  }
  TV_REP32(CMPPS_CASE, 0)
}

static void float_masks(tv_ctx *t) {
  /* The float compares use share_lanes at dword width, and the double compare uses it at qword
     width, so equal and unordered pairs both occur. */
  TV512_MLOOP(16, {
    PAIR(__m512, TV_LF32, 2);
    uint16_t m[4] = {N_(_mm512_cmpord_ps_mask)(a, b), N_(_mm512_cmpunord_ps_mask)(a, b),
                     N_(_mm512_mask_cmpord_ps_mask)((__mmask16)k, a, b),
                     N_(_mm512_mask_cmpunord_ps_mask)((__mmask16)k, a, b)};
    TV_OUT(t, "_mm512_(mask_)cmp(un)ord_ps_mask", m);
    TV_RAND(__m512d, c, TV_LF64);
    TV_RAND(__m512d, d, TV_LF64);
    share_lanes(t, &d, &c, 3);
    uint8_t o = N_(_mm512_cmpord_pd_mask)(c, d);
    TV_OUT(t, "_mm512_cmpord_pd_mask", o);
  })
}

/* Conflicts: lanes drawn from a few values, so that equal lanes are
 * common, and random lanes. */
static void conflicts(tv_ctx *t) {
  /* Bit 0 of i_ replaces a with dwords taken from 0, 0x10001, 0x20002 and 0x30003. Bit 1 replaces
     d with qwords 0-2. When bit 1 is clear, d is a copy of a, so the qword forms see the few-value
     dwords paired up. Over any four consecutive rounds, all four combinations appear. The 64-bit
     masked form keeps only the low 8 bits of k. */
  TV512_MLOOP(16, {
    TV_RAND(__m512i, src, TV_BYTES);
    TV_RAND(__m512i, a, TV_I32);
    uint32_t few[16];
    uint64_t few64[8];
    for (int j = 0; j < 16; j++) few[j] = (uint32_t)(tv_rand(t) % 4) * 0x10001u;
    for (int j = 0; j < 8; j++) few64[j] = tv_rand(t) % 3;
    if (i_ & 1) memcpy(&a, few, 64);
    __m512i d = a;
    if (i_ & 2) memcpy(&d, few64, 64);
    __asm__ volatile("" : : "r"(&a), "r"(&d) : "memory");
    __m512i r[4] = {N_(_mm512_conflict_epi32)(a), N_(_mm512_mask_conflict_epi32)(src, (__mmask16)k, a),
                    N_(_mm512_conflict_epi64)(d), N_(_mm512_mask_conflict_epi64)(src, (__mmask8)k, d)};
    TV_OUT(t, "_mm512_(mask_)conflict_epi32/64", r);
  })
  TV512_LOOP({
    TV_RAND(__m512i, a, TV_I32);
    TV_RAND(__m512i, b, TV_I32);
    __m512i r = N_(_mm512_max_epi32)(a, b);
    TV_OUT(t, "_mm512_max_epi32", r);
  })
}

/* The rounding forms at the current direction (4) and at 8 to 11. */
#define ROUNDED(r)                                                           \
  {                                                                          \
    __m512d pd = N_(_mm512_mul_round_pd)(x, y, r);                           \
    TV_OUTK(t, "_mm512_mul_round_pd " #r, pd, TV_F64);                       \
    __m512 ps[4] = {N_(_mm512_mul_round_ps)(a, b, r),                        \
                    N_(_mm512_mask_fmaddsub_round_ps)(a, (__mmask16)k, b, c, r), \
                    N_(_mm512_mask3_fmaddsub_round_ps)(a, b, c, (__mmask16)k, r), \
                    N_(_mm512_maskz_fmaddsub_round_ps)((__mmask16)k, a, b, c, r)}; \
    TV_OUTK(t, "_mm512_mul_round_ps, (mask(z|3)_)fmaddsub_round_ps " #r, ps, TV_F32); \
  }
static void rounding(tv_ctx *t) {
  /* All five rounding arguments share one set of inputs per round, so their records differ only by
     rounding. The results are emitted with TV_F32 and TV_F64, which match a NaN by its quiet bit. */
  TV512_MLOOP(16, {
    TV_RAND(__m512, a, TV_LF32);
    TV_RAND(__m512, b, TV_LF32);
    TV_RAND(__m512, c, TV_LF32);
    TV_RAND(__m512d, x, TV_LF64);
    TV_RAND(__m512d, y, TV_LF64);
    ROUNDED(_MM_FROUND_CUR_DIRECTION)
    ROUNDED(_MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC)
    ROUNDED(_MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC)
    ROUNDED(_MM_FROUND_TO_POS_INF | _MM_FROUND_NO_EXC)
    ROUNDED(_MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC)
  })
}

/* The buffer holds 160 bytes. The stores at offsets 5 and 83 cover bytes 5-68 and 83-146, so
   neither store touches the other. Bytes 0-4, 69-82 and 147-159 stay as filled and expose any
   stray write. The 64-byte alignment keeps both offsets unaligned. */
static unsigned char g_buf[160] __attribute__((aligned(64)));

static void moves(tv_ctx *t) {
  /* The expand forms reuse a and src for the 64-bit lanes, with k cut to 8 bits. g_buf is refilled
     each round, so no write from an earlier round remains. */
  TV512_MLOOP(16, {
    TV_RAND(__m512i, src, TV_BYTES);
    TV_RAND(__m512i, a, TV_BYTES);
    __m512i r[4] = {N_(_mm512_mask_expand_epi32)(src, (__mmask16)k, a), N_(_mm512_maskz_expand_epi32)((__mmask16)k, a),
                    N_(_mm512_mask_expand_epi64)(src, (__mmask8)k, a), N_(_mm512_maskz_expand_epi64)((__mmask8)k, a)};
    TV_OUT(t, "_mm512_mask(z)_expand_epi32/64", r);
    TV_RAND(__m512, s, TV_LF32);
    TV_RAND(__m512, f, TV_LF32);
    __m512 p[4] = {N_(_mm512_mask_expand_ps)(s, (__mmask16)k, f), N_(_mm512_maskz_expand_ps)((__mmask16)k, f),
                   N_(_mm512_abs_ps)(f), N_(_mm512_mask_abs_ps)(s, (__mmask16)k, f)};
    TV_OUT(t, "_mm512_mask(z)_expand_ps, (mask_)abs_ps", p);
    TV_RAND(__m512d, sd, TV_LF64);
    TV_RAND(__m512d, d, TV_LF64);
    __m512d q[3] = {N_(_mm512_mask_expand_pd)(sd, (__mmask8)k, d), N_(_mm512_maskz_expand_pd)((__mmask8)k, d),
                    N_(_mm512_mask_abs_pd)(sd, (__mmask8)k, d)};
    TV_OUT(t, "_mm512_mask(z)_expand_pd, mask_abs_pd", q);
    tv_fill(t, g_buf, sizeof g_buf, TV_BYTES);
    N_(_mm512_extstore_epi32)(g_buf + 5, a, _MM_DOWNCONV_EPI32_NONE, 0);
    N_(_mm512_mask_extstore_epi32)(g_buf + 83, (__mmask16)k, src, _MM_DOWNCONV_EPI32_NONE, 0);
    TV_OUT(t, "_mm512_(mask_)extstore_epi32", g_buf);
  })
}

/* Every immediate of the double-block sums, one digest each. */
#define DBSAD_CASE(imm)                                                      \
  {                                                                          \
    TV_RAND(__m512i, src, TV_BYTES);                                         \
    TV_RAND(__m512i, a, TV_BYTES);                                           \
    TV_RAND(__m512i, b, TV_BYTES);                                           \
    __mmask32 k = (__mmask32)tv_rand(t);                                     \
    __m512i r[3] = {N_(_mm512_dbsad_epu8)(a, b, imm), N_(_mm512_mask_dbsad_epu8)(src, k, a, b, imm), \
                    N_(_mm512_maskz_dbsad_epu8)(k, a, b, imm)};              \
    uint64_t d = tv_digest(TV_DIGEST_SEED, r, sizeof r);                     \
    TV_OUT(t, TV_IMM_WHAT("_mm512_(mask(z)_)dbsad_epu8 ", imm), d);          \
  }
/* Each immediate draws its own inputs and a 32-bit mask. Its three results are folded into one
   digest, giving one record per immediate instead of three vectors. */
static void dbsad(tv_ctx *t) { TV_REP256(DBSAD_CASE) }

void tv_family_run(tv_ctx *t) {
  /* This sets the round count for every TV512_MLOOP and TV512_LOOP in the groups below, so it must
     come before the first of them. */
  tv512_rounds = 24;
  int_compares(t);
  predicates(t);
  float_masks(t);
  conflicts(t);
  rounding(t);
  moves(t);
  dbsad(t);
}

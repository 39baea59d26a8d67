/* The masked 512-bit conversions and masked narrowing stores against x86
 * silicon (AVX-512F/BW/DQ): every form under masks with no lane, all
 * lanes, only the low or only the high half's lanes, then random ones,
 * with random src; float-to-integer forms over the threshold grid and
 * random lanes in all four MXCSR directions with rounding arguments 4 and
 * 8 to 11; _mm512_maskz_cvt_roundps_ph with every immediate 0 to 255 in
 * each direction. The narrowing stores write into a buffer of canary
 * bytes, which is emitted whole: only the selected elements may change.
 *
 * GCC's headers lack _mm512_mask_cvtepi32lo_pd and
 * _mm512_mask_cvt_roundpd_pslo: the x86 side composes them from the
 * masked conversion of the low half (into the low half, the rest zero). */
#include "conv256_cases.h"
#include "lanes256_cases.h"

const char tv_family_name[] = "conv512_mask";

#define I512 __m512i
#define I256 __m256i
#define I128 __m128i

#if TV_REFERENCE_SIDE
/* Takes the low 256 bits of a as eight dwords and converts them to doubles under k, so the upper
   eight dwords of a never reach the result. */
static __m512d mask_cvtepi32lo_pd(__m512d src, __mmask8 k, __m512i a) {
  return _mm512_mask_cvtepi32_pd(src, k, _mm512_castsi512_si256(a));
}
/* The library name now resolves to the helper, so the M_ONLY case below compiles on the reference
   side. */
#define _mm512_mask_cvtepi32lo_pd mask_cvtepi32lo_pd
/* A GNU statement expression keeps r a constant at the call. The eight doubles of a become eight
   floats merged into the low half of src under k. Then 32 bytes are copied into a zeroed vector,
   leaving floats 8 to 15 zero whatever src held there. */
#define _mm512_mask_cvt_roundpd_pslo(src, k, a, r)                           \
  ({                                                                         \
    __m256 lo_ = _mm512_mask_cvt_roundpd_ps(_mm512_castps512_ps256(src), k, a, r); \
    __m512 z_ = _mm512_setzero_ps();                                         \
    memcpy(&z_, &lo_, 32);                                                   \
    z_;                                                                      \
  })
#endif

/* libtrovec512 exports these forms from NEON, libtrovec from SVE; the
 * conv512_mask_neon run also holds libtrovec's hidden NEON copies to the
 * same records, through TV_NEON. BUILT_<suffix> marks a form built in
 * NEON; FORM(sfx, name) is then TV_NEON(name), the plain name otherwise. */
#define BUILT_cvt_roundps_epi32 ,
#define BUILT_cvt_roundps_epu32 ,
#define BUILT_cvt_roundps_epi64 ,
#define BUILT_cvt_roundps_epu64 ,
#define BUILT_cvt_roundpd_epi32 ,
#define BUILT_cvt_roundpd_epu32 ,
#define BUILT_cvt_roundpd_epi64 ,
#define BUILT_cvt_roundpd_epu64 ,
#define BUILT_cvtepi32_ps ,
#define BUILT_cvtepi32_pd ,
#define BUILT_cvtepi64_ps ,
#define BUILT_cvtepi64_pd ,
#define BUILT_cvtepi32lo_pd ,
#define BUILT_cvt_roundepi64_pd ,
#define BUILT_cvt_roundpd_ps ,
#define BUILT_cvt_roundps_pd ,
#define BUILT_cvt_roundph_ps ,
#define BUILT_cvt_roundpd_pslo ,
#define BUILT_cvtepi8_epi16 ,
#define BUILT_cvtepi8_epi32 ,
#define BUILT_cvtepi8_epi64 ,
#define BUILT_cvtepi32_epi64 ,
#define BUILT_cvtepi32_epi8 ,
#define BUILT_cvtepi64_epi8 ,
#define BUILT_cvtepi64_epi16 ,
#define BUILT_cvtepi64_epi32 ,
#define BUILT_cvt_roundps_ph ,
#define FORM_PLAIN_(name) name
/* Returns its second argument; the ~ passed by FORM keeps the variadic part non-empty in both
   cases. */
#define FORM_PICK_(a, b, ...) b
/* This extra level lets the argument expand first, so the comma from BUILT_ splits it before
   FORM_PICK_ counts its arguments. Calling FORM_PICK_ directly would see one argument there. */
#define FORM_PICK(...) FORM_PICK_(__VA_ARGS__)
/* FORM(cvtepi32_ps, _mm512_mask_cvtepi32_ps) pastes BUILT_cvtepi32_ps, which becomes a comma.
   FORM_PICK_ then gets (empty, TV_NEON, FORM_PLAIN_, ~) and yields TV_NEON, which takes (name).
   For a suffix with no BUILT_ line, that token and TV_NEON stay one argument, so FORM_PLAIN_ comes
   second. Each suffix passed to FORM in this file has a BUILT_ line. */
#define FORM(sfx, name) FORM_PICK(BUILT_##sfx TV_NEON, FORM_PLAIN_, ~)(name)
/* One declaration for each name reached through TV_NEON, both by FORM and by the direct TV_NEON
   calls in PH and STORE. */
TV_NEON_DECL(_mm512_mask_cvt_roundps_epi32)
TV_NEON_DECL(_mm512_maskz_cvt_roundps_epi32)
TV_NEON_DECL(_mm512_mask_cvt_roundps_epu32)
TV_NEON_DECL(_mm512_maskz_cvt_roundps_epu32)
TV_NEON_DECL(_mm512_mask_cvt_roundps_epi64)
TV_NEON_DECL(_mm512_maskz_cvt_roundps_epi64)
TV_NEON_DECL(_mm512_mask_cvt_roundps_epu64)
TV_NEON_DECL(_mm512_maskz_cvt_roundps_epu64)
TV_NEON_DECL(_mm512_mask_cvt_roundpd_epi32)
TV_NEON_DECL(_mm512_maskz_cvt_roundpd_epi32)
TV_NEON_DECL(_mm512_mask_cvt_roundpd_epu32)
TV_NEON_DECL(_mm512_maskz_cvt_roundpd_epu32)
TV_NEON_DECL(_mm512_mask_cvt_roundpd_epi64)
TV_NEON_DECL(_mm512_maskz_cvt_roundpd_epi64)
TV_NEON_DECL(_mm512_mask_cvt_roundpd_epu64)
TV_NEON_DECL(_mm512_maskz_cvt_roundpd_epu64)
TV_NEON_DECL(_mm512_mask_cvtepi32_ps)
TV_NEON_DECL(_mm512_maskz_cvtepi32_ps)
TV_NEON_DECL(_mm512_mask_cvtepi32_pd)
TV_NEON_DECL(_mm512_maskz_cvtepi32_pd)
TV_NEON_DECL(_mm512_mask_cvtepi64_ps)
TV_NEON_DECL(_mm512_maskz_cvtepi64_ps)
TV_NEON_DECL(_mm512_mask_cvtepi64_pd)
TV_NEON_DECL(_mm512_maskz_cvtepi64_pd)
TV_NEON_DECL(_mm512_mask_cvtepi32lo_pd)
TV_NEON_DECL(_mm512_mask_cvt_roundepi64_pd)
TV_NEON_DECL(_mm512_mask_cvt_roundpd_ps)
TV_NEON_DECL(_mm512_maskz_cvt_roundpd_ps)
TV_NEON_DECL(_mm512_mask_cvt_roundps_pd)
TV_NEON_DECL(_mm512_maskz_cvt_roundps_pd)
TV_NEON_DECL(_mm512_mask_cvt_roundph_ps)
TV_NEON_DECL(_mm512_maskz_cvt_roundph_ps)
TV_NEON_DECL(_mm512_mask_cvt_roundpd_pslo)
TV_NEON_DECL(_mm512_maskz_cvtepi8_epi16)
TV_NEON_DECL(_mm512_maskz_cvtepi8_epi32)
TV_NEON_DECL(_mm512_maskz_cvtepi8_epi64)
TV_NEON_DECL(_mm512_mask_cvtepi32_epi64)
TV_NEON_DECL(_mm512_maskz_cvt_roundps_ph)
TV_NEON_DECL(_mm512_mask_cvtepi32_epi8)
TV_NEON_DECL(_mm512_maskz_cvtepi32_epi8)
TV_NEON_DECL(_mm512_mask_cvtepi64_epi8)
TV_NEON_DECL(_mm512_maskz_cvtepi64_epi8)
TV_NEON_DECL(_mm512_mask_cvtepi64_epi16)
TV_NEON_DECL(_mm512_maskz_cvtepi64_epi16)
TV_NEON_DECL(_mm512_mask_cvtepi64_epi32)
TV_NEON_DECL(_mm512_maskz_cvtepi64_epi32)
TV_NEON_DECL(_mm512_mask_cvtepi16_storeu_epi8)
TV_NEON_DECL(_mm512_mask_cvtepi32_storeu_epi8)
TV_NEON_DECL(_mm512_mask_cvtepi32_storeu_epi16)
TV_NEON_DECL(_mm512_mask_cvtepi64_storeu_epi8)
TV_NEON_DECL(_mm512_mask_cvtepi64_storeu_epi16)
TV_NEON_DECL(_mm512_mask_cvtepi64_storeu_epi32)


/* Merge and zero forms of one conversion, over rounds of random lanes. */
#define MZ(sfx, rt, at, kt, n, lanes, kind)                                  \
  for (int i_ = 0; i_ < tv_case_rounds; i_++) {                              \
    kt k = (kt)tv_half_mask_case(t, i_, n, 6);                               \
    TV_RAND(rt, src, TV_BYTES);                                              \
    TV_CRAND(at, a, lanes);                                                  \
    rt r_[2] = {FORM(sfx, _mm512_mask_##sfx)(src, k, a), FORM(sfx, _mm512_maskz_##sfx)(k, a)}; \
    TV_OUTK(t, "_mm512_mask[z]_" #sfx, r_, kind);                            \
  }
#define M_ONLY(sfx, rt, at, kt, n, lanes, kind)                              \
  for (int i_ = 0; i_ < tv_case_rounds; i_++) {                              \
    kt k = (kt)tv_half_mask_case(t, i_, n, 6);                               \
    TV_RAND(rt, src, TV_BYTES);                                              \
    TV_CRAND(at, a, lanes);                                                  \
    rt r_ = FORM(sfx, _mm512_mask_##sfx)(src, k, a);                         \
    TV_OUTK(t, "_mm512_mask_" #sfx, r_, kind);                               \
  }
#define Z_ONLY(sfx, rt, at, kt, n, lanes, kind)                              \
  for (int i_ = 0; i_ < tv_case_rounds; i_++) {                              \
    kt k = (kt)tv_half_mask_case(t, i_, n, 6);                               \
    TV_CRAND(at, a, lanes);                                                  \
    rt r_ = FORM(sfx, _mm512_maskz_##sfx)(k, a);                             \
    TV_OUTK(t, "_mm512_maskz_" #sfx, r_, kind);                              \
  }
static void integers(tv_ctx *t) {
  /* Integer forms do not depend on rounding, so they run once, outside the direction loop. rt
     holds the narrowed bytes: sixteen dwords to bytes fill an I128, eight qwords to bytes use 8 of
     its bytes. Merge-only cvtepi32_epi64 and the zero-only cvtepi8 forms pair with the opposite
     halves run in conv512_int. */
  MZ(cvtepi32_epi8, I128, I512, __mmask16, 16, TV_I32, TV_EXACT)
  MZ(cvtepi64_epi8, I128, I512, __mmask8, 8, TV_I64, TV_EXACT)
  MZ(cvtepi64_epi16, I128, I512, __mmask8, 8, TV_I64, TV_EXACT)
  MZ(cvtepi64_epi32, I256, I512, __mmask8, 8, TV_I64, TV_EXACT)
  M_ONLY(cvtepi32_epi64, I512, I256, __mmask8, 8, TV_I32, TV_EXACT)
  Z_ONLY(cvtepi8_epi16, I512, I256, __mmask32, 32, TV_I8, TV_EXACT)
  Z_ONLY(cvtepi8_epi32, I512, I128, __mmask16, 16, TV_I8, TV_EXACT)
  Z_ONLY(cvtepi8_epi64, I512, I128, __mmask8, 8, TV_I8, TV_EXACT)
}
static void to_floating(tv_ctx *t) {
  /* cvtepi32_ps and the 64-bit sources can round, so they run under each MXCSR direction. For
     example, 16777217 (2^24 + 1) has no float and comes out as 16777216 to nearest or down, and as
     16777218 upward. Every int32 fits a double, so cvtepi32_pd is exact; cvtepi32lo_pd converts
     the low eight dwords of a 512-bit source. */
  MZ(cvtepi32_ps, __m512, I512, __mmask16, 16, TV_I32, TV_F32)
  MZ(cvtepi32_pd, __m512d, I256, __mmask8, 8, TV_I32, TV_F64)
  MZ(cvtepi64_ps, __m256, I512, __mmask8, 8, TV_I64, TV_F32)
  MZ(cvtepi64_pd, __m512d, I512, __mmask8, 8, TV_I64, TV_F64)
  M_ONLY(cvtepi32lo_pd, __m512d, I512, __mmask8, 8, TV_I32, TV_F64)
}

/* The rounding-argument forms (r = 4, 8 to 11). */
#define EACH_ROUNDING(M, ...)                                                \
  M(4, __VA_ARGS__) M(8, __VA_ARGS__) M(9, __VA_ARGS__) M(10, __VA_ARGS__) M(11, __VA_ARGS__)
/* r must be a constant, so EACH_ROUNDING writes one expansion per value instead of looping.
   Argument 4 follows the MXCSR direction, while 8 to 11 select nearest, down, up and toward zero
   with exceptions suppressed. For example, 2.5 to epi32 gives 2, 2, 3 and 2. */
#define MZ_R(r, sfx, rt, at, kt, n, lanes, kind)                             \
  for (int i_ = 0; i_ < tv_case_rounds; i_++) {                              \
    kt k = (kt)tv_half_mask_case(t, i_, n, 6);                               \
    TV_RAND(rt, src, TV_BYTES);                                              \
    TV_CRAND(at, a, lanes);                                                  \
    rt r_[2] = {FORM(sfx, _mm512_mask_##sfx)(src, k, a, r), FORM(sfx, _mm512_maskz_##sfx)(k, a, r)}; \
    TV_OUTK(t, "_mm512_mask[z]_" #sfx, r_, kind);                            \
  }
/* Merge form only, used for cvt_roundepi64_pd and cvt_roundpd_pslo. */
#define M_R(r, sfx, rt, at, kt, n, lanes, kind)                              \
  for (int i_ = 0; i_ < tv_case_rounds; i_++) {                              \
    kt k = (kt)tv_half_mask_case(t, i_, n, 6);                               \
    TV_RAND(rt, src, TV_BYTES);                                              \
    TV_CRAND(at, a, lanes);                                                  \
    rt r_ = FORM(sfx, _mm512_mask_##sfx)(src, k, a, r);                      \
    TV_OUTK(t, "_mm512_mask_" #sfx, r_, kind);                               \
  }
/* The threshold grid over both halves, masked by a random mask. */
#define GRID_R(r, sfx, rt, at, kt, ltype, L)                                 \
  for (unsigned g_ = 0; g_ * L < COUNT(k_fp_edges); g_++) {                  \
    ltype x_[L];                                                             \
    for (unsigned j_ = 0; j_ < L; j_++)                                      \
      x_[j_] = (ltype)k_fp_edges[(g_ * L + j_) % COUNT(k_fp_edges)];         \
    at a;                                                                    \
    memcpy(&a, x_, sizeof a);                                                \
    TV_RAND(rt, src, TV_BYTES);                                              \
    kt k = (kt)tv_rand(t);                                                   \
    rt r_[2] = {FORM(sfx, _mm512_mask_##sfx)(src, k, a, r), FORM(sfx, _mm512_maskz_##sfx)(k, a, r)}; \
    TV_OUT(t, "grid: _mm512_mask[z]_" #sfx, r_);                             \
  }
/* Each conversion first walks k_fp_edges in groups of L lanes, ceil(COUNT/L) groups in all, the
   last one wrapping to the start through the modulo. With 20 edges and L = 16, the second group
   takes edges 16 to 19, then 0 to 11. at must hold exactly L lanes of ltype for the memcpy to fill
   it. The grid takes a fully random mask from tv_rand. */
#define TO_INT_R(r, src, to, rt, at, kt, ltype, L, lanes)                    \
  GRID_R(r, cvt_round##src##_##to, rt, at, kt, ltype, L)                     \
  MZ_R(r, cvt_round##src##_##to, rt, at, kt, L, lanes, TV_EXACT)
static void to_integer(tv_ctx *t) {
  /* Eight conversions times five rounding arguments, each with a grid and random rounds.
     Sixty-four-bit results fit only 8 lanes in 512 bits, so float sources are __m256 with an 8-bit
     mask, and double-to-32-bit results narrow to an I256. */
  EACH_ROUNDING(TO_INT_R, ps, epi32, I512, __m512, __mmask16, float, 16, TV_LF32)
  EACH_ROUNDING(TO_INT_R, ps, epu32, I512, __m512, __mmask16, float, 16, TV_LF32)
  EACH_ROUNDING(TO_INT_R, ps, epi64, I512, __m256, __mmask8, float, 8, TV_LF32)
  EACH_ROUNDING(TO_INT_R, ps, epu64, I512, __m256, __mmask8, float, 8, TV_LF32)
  EACH_ROUNDING(TO_INT_R, pd, epi32, I256, __m512d, __mmask8, double, 8, TV_LF64)
  EACH_ROUNDING(TO_INT_R, pd, epu32, I256, __m512d, __mmask8, double, 8, TV_LF64)
  EACH_ROUNDING(TO_INT_R, pd, epi64, I512, __m512d, __mmask8, double, 8, TV_LF64)
  EACH_ROUNDING(TO_INT_R, pd, epu64, I512, __m512d, __mmask8, double, 8, TV_LF64)
}
static void rounded_floating(tv_ctx *t) {
  /* Widening ps to pd and ph to ps is exact, so those forms run with argument 8 alone, which only
     suppresses exceptions; the narrowing pd-to-ps form and the int64-to-double form take all five
     arguments. */
  EACH_ROUNDING(M_R, cvt_roundepi64_pd, __m512d, I512, __mmask8, 8, TV_I64, TV_F64)
  EACH_ROUNDING(MZ_R, cvt_roundpd_ps, __m256, __m512d, __mmask8, 8, TV_LF64, TV_F32)
  EACH_ROUNDING(M_R, cvt_roundpd_pslo, __m512, __m512d, __mmask8, 8, TV_LF64, TV_F32)
  MZ_R(8, cvt_roundps_pd, __m512d, __m256, __mmask8, 8, TV_LF32, TV_F64)
  MZ_R(8, cvt_roundph_ps, __m512, I256, __mmask16, 16, TV_LF16, TV_F32)
}

/* Every immediate of _mm512_maskz_cvt_roundps_ph: the results of 0 to 15,
 * a digest of the rest (NaNs made one). */
static uint64_t digest_halves(uint64_t d, const void *p, size_t n) {
  /* Feeds the n 16-bit values at p into tv_digest one at a time, chaining d, so both their order
     and their bits count. */
  for (size_t i = 0; i < n; i++) {
    uint16_t x;
    memcpy(&x, (const char *)p + 2 * i, 2);
    /* An all-ones exponent with a nonzero fraction is a NaN: 0xFE01 and 0x7C01 both become 0x7E00,
       while 0x7C00 (+infinity) passes unchanged. */
    if ((x & 0x7C00) == 0x7C00 && (x & 0x3FF)) x = 0x7E00;
    d = tv_digest(d, &x, 2);
  }
  return d;
}
/* The test on n is constant for each expansion. Immediates 0 to 15 each emit their 16 halves as a
   TV_F16 record; the rest fold all 16 halves (32 bytes) into d. */
#define PH(n)                                                                \
  {                                                                          \
    __m256i r_ = TV_NEON(_mm512_maskz_cvt_roundps_ph)(k, a, n);                       \
    if ((n) < 16) TV_OUTK(t, "_mm512_maskz_cvt_roundps_ph", r_, TV_F16);     \
    else d = digest_halves(d, &r_, 16);                                      \
  }
/* One random source and one mask serve every immediate, so the results differ by immediate alone. */
static void to_half(tv_ctx *t) {
  TV_RAND(__m512, a, TV_LF32);
  __mmask16 k = (__mmask16)tv_rand(t);
  uint64_t d = TV_DIGEST_SEED;
  TV_REP256(PH)
  TV_OUT(t, "_mm512_maskz_cvt_roundps_ph, immediates 16-255 (digest)", d);
}

/* Narrowing stores into 96 canary bytes at offset 16. */
#define STORE(from, to, kt, n, lanes)                                        \
  for (int i_ = 0; i_ < tv_case_rounds; i_++) {                              \
    kt k = (kt)tv_half_mask_case(t, i_, n, 6);                               \
    TV_CRAND(I512, a, lanes);                                                \
    unsigned char buf_[96];                                                  \
    memset(buf_, 0x5A, sizeof buf_);                                         \
    TV_NEON(_mm512_mask_cvt##from##_storeu_##to)(buf_ + 16, k, a);           \
    TV_OUT(t, "_mm512_mask_cvt" #from "_storeu_" #to, buf_);                 \
  }
static void stores(tv_ctx *t) {
  /* Each store writes at most 32 bytes at offset 16, as from 32 words to bytes, while eight qwords
     to bytes write 8. Bytes before offset 16 and after the written span must stay 0x5A. */
  STORE(epi16, epi8, __mmask32, 32, TV_I16)
  STORE(epi32, epi8, __mmask16, 16, TV_I32)
  STORE(epi32, epi16, __mmask16, 16, TV_I32)
  STORE(epi64, epi8, __mmask8, 8, TV_I64)
  STORE(epi64, epi16, __mmask8, 8, TV_I64)
  STORE(epi64, epi32, __mmask8, 8, TV_I64)
}

void tv_family_run(tv_ctx *t) {
  /* Twelve rounds for the integer forms and stores, which no rounding direction affects, so they
     run once. */
  tv_case_rounds = 12;
  integers(t);
  stores(t);
  tv_case_rounds = 3;
  /* The comma expression runs once per MXCSR direction, so each float case gets 3 rounds per
     direction, and rounding argument 4 sees each direction in turn. */
  TV_EACH_DIRECTION(t, (to_floating(t), to_integer(t), rounded_floating(t), to_half(t)));
  /* Restored so code run after this family gets the default round count. */
  tv_case_rounds = TV_ROUNDS;
}

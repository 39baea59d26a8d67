/* Half-precision set, load, store, move, cast and permute forms, on
 * random 16-bit patterns (signalling NaNs included: they move unchanged).
 *
 * The host cannot run the half-precision instructions the compiler would
 * emit for these names, so the x86 side is a model of their x86
 * definitions (plain byte moves), except the permutes, whose x86
 * definition is that of the 16-bit integer permutes, run on silicon. */
#include "vec128_cases.h"
#include "tv_half_ref.h"

const char tv_family_name[] = "half_move";

typedef _Float16 f16;

#if TV_REFERENCE_SIDE
/* On the reference side TV_H pastes tv_ref onto each intrinsic name, so every call in cases runs
   the model of the same name defined below. On the other side (76) the name is left as it is, and
   the real intrinsic runs. */
#define TV_H(name) tv_ref##name
/* The eight halves go into lanes in argument order, e0 in lane 0, through a local array that
   TV_REF_VECTOR turns into the vector. */
static __m128h tv_ref_mm_setr_ph(f16 e0, f16 e1, f16 e2, f16 e3, f16 e4, f16 e5, f16 e6, f16 e7) {
  f16 x[8] = {e0, e1, e2, e3, e4, e5, e6, e7};
  return TV_REF_VECTOR(__m128h, x);
}
/* _mm_set_ph takes its lanes from highest to lowest, so its arguments are reversed into setr. The
   call in cases, set_ph(e[0], ..., e[7]), therefore puts e[7] in lane 0 and e[0] in lane 7. */
static __m128h tv_ref_mm_set_ph(f16 e7, f16 e6, f16 e5, f16 e4, f16 e3, f16 e2, f16 e1, f16 e0) {
  return tv_ref_mm_setr_ph(e0, e1, e2, e3, e4, e5, e6, e7);
}
static __m128h tv_ref_mm_set1_ph(f16 a) { return tv_ref_mm_setr_ph(a, a, a, a, a, a, a, a); }
/* The real part goes in the even lanes and the imaginary part in the odd ones. With z = e[3] +
   e[6]i from cases, the lanes read e3, e6, e3, e6, and so on. */
static __m128h tv_ref_mm_set1_pch(_Complex _Float16 a) {
  f16 re = __real__ a, im = __imag__ a;
  return tv_ref_mm_setr_ph(re, im, re, im, re, im, re, im);
}
/* The 2-byte memcpy copies the bit pattern of a into lane 0 only, and lanes 1-7 stay zero. */
static __m128h tv_ref_mm_set_sh(f16 a) {
  uint16_t x[8] = {0};
  memcpy(x, &a, 2);
  return TV_REF_VECTOR(__m128h, x);
}
static __m128h tv_ref_mm_setzero_ph(void) {
  uint16_t x[8] = {0};
  return TV_REF_VECTOR(__m128h, x);
}
/* The models ignore alignment, so load_ph is the same as loadu_ph (40). Likewise store_ph is the
   same as storeu_ph (47). */
static __m128h tv_ref_mm_loadu_ph(void const *p) { return TV_REF_VECTOR(__m128h, p); }
#define tv_ref_mm_load_ph tv_ref_mm_loadu_ph
/* Only two bytes are read at p, and the upper seven lanes are zero. */
static __m128h tv_ref_mm_load_sh(void const *p) {
  uint16_t x[8] = {0};
  memcpy(x, p, 2);
  return TV_REF_VECTOR(__m128h, x);
}
static void tv_ref_mm_storeu_ph(void *p, __m128h a) { memcpy(p, &a, 16); }
#define tv_ref_mm_store_ph tv_ref_mm_storeu_ph
/* Only two bytes are written, so the destination bytes after lane 0 keep their earlier contents. */
static void tv_ref_mm_store_sh(void *p, __m128h a) { memcpy(p, &a, 2); }
/* Lane 0 is taken from b and lanes 1-7 from a. */
static __m128h tv_ref_mm_move_sh(__m128h a, __m128h b) {
  memcpy(&a, &b, 2);
  return a;
}
/* Each cast re-reads the same 16 bytes as the other vector type, with no conversion. A round trip
   out of __m128h and back therefore gives the bits it started from. */
#define REF_CAST(name, to, from) static to tv_ref##name(from a) { return TV_REF_VECTOR(to, &a); }
REF_CAST(_mm_castph_ps, __m128, __m128h)
REF_CAST(_mm_castph_pd, __m128d, __m128h)
REF_CAST(_mm_castph_si128, __m128i, __m128h)
REF_CAST(_mm_castps_ph, __m128h, __m128)
REF_CAST(_mm_castpd_ph, __m128h, __m128d)
REF_CAST(_mm_castsi128_ph, __m128h, __m128i)
static f16 tv_ref_mm_cvtsh_h(__m128h a) {
  f16 x;
  memcpy(&x, &a, 2);
  return x;
}
/* The cast through unsigned short keeps bits 16-31 of the 32-bit lane at zero. For example, -1
   gives 0x0000FFFF in lane 0, with all other lanes zero. */
static __m128i tv_ref_mm_cvtsi16_si128(short a) { return _mm_cvtsi32_si128((unsigned short)a); }
/* Lane 0's low 32 bits are truncated to their low 16. */
static short tv_ref_mm_cvtsi128_si16(__m128i a) { return (short)_mm_cvtsi128_si32(a); }
/* The half lanes are permuted as 16-bit integers on silicon, so every pattern, NaNs included,
   moves bit for bit. */
static __m128h tv_ref_mm_permutexvar_ph(__m128i idx, __m128h a) {
  __m128i r = _mm_permutexvar_epi16(idx, TV_REF_VECTOR(__m128i, &a));
  return TV_REF_VECTOR(__m128h, &r);
}
static __m128h tv_ref_mm_permutex2var_ph(__m128h a, __m128i idx, __m128h b) {
  __m128i r = _mm_permutex2var_epi16(TV_REF_VECTOR(__m128i, &a), idx, TV_REF_VECTOR(__m128i, &b));
  return TV_REF_VECTOR(__m128h, &r);
}
#else
#define TV_H(name) name
#endif

static void cases(tv_ctx *t) {
  for (int i = 0; i < 16; i++) {
    TV_RAND(__m128h, a, TV_LF16);
    TV_RAND(__m128h, b, TV_LF16);
    f16 e[8];
    memcpy(e, &a, 16);
    _Complex _Float16 z;
    __real__ z = e[3], __imag__ z = e[6];
    __m128h set[] = {TV_H(_mm_set_ph)(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7]),
                     TV_H(_mm_setr_ph)(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7]),
                     TV_H(_mm_set1_ph)(e[5]), TV_H(_mm_set1_pch)(z), TV_H(_mm_set_sh)(e[2]),
                     TV_H(_mm_setzero_ph)(), TV_H(_mm_move_sh)(a, b)};
    TV_OUT(t, "half set and move", set);

    /* The 40 bytes keep every access in bounds. off is at most 7, so loadu reads at most bytes
       15-30 and load_sh at most bytes 17-18. The stores then cover bytes 0-15, 17-32 and 37-38. */
    unsigned char buf[40];
    TV_FILL(t, buf, TV_BYTES);
    /* The offsets 2*off+1 and 2*off+3 are always odd, so the unaligned load and the scalar load
       never start on a 2-byte boundary. */
    unsigned off = (unsigned)(tv_rand(t) % 8);
    __m128h loads[] = {TV_H(_mm_load_ph)(buf), TV_H(_mm_loadu_ph)(buf + 2 * off + 1),
                       TV_H(_mm_load_sh)(buf + 2 * off + 3)};
    TV_OUT(t, "half loads", loads);
    /* Bytes 16, 33-36 and 39 keep their random fill. The recorded buffer thus also shows that no
       store writes past its width. */
    TV_H(_mm_store_ph)(buf, a);
    TV_H(_mm_storeu_ph)(buf + 17, b);
    TV_H(_mm_store_sh)(buf + 37, b);
    TV_OUT(t, "half stores", buf);

    __m128 ps = TV_H(_mm_castph_ps)(a);
    __m128d pd = TV_H(_mm_castph_pd)(b);
    __m128i si = TV_H(_mm_castph_si128)(a);
    __m128h back[] = {TV_H(_mm_castps_ph)(ps), TV_H(_mm_castpd_ph)(pd), TV_H(_mm_castsi128_ph)(si)};
    TV_OUT(t, "half casts", back);
    f16 h = TV_H(_mm_cvtsh_h)(b);
    short s16 = (short)tv_rand(t);
    __m128i w = TV_H(_mm_cvtsi16_si128)(s16);
    /* si holds a's bits, so back16 is the pattern of a's lane 0. */
    short back16 = TV_H(_mm_cvtsi128_si16)(si);
    TV_OUT(t, "_mm_cvtsh_h", h);
    TV_OUT(t, "_mm_cvtsi16_si128", w);
    TV_OUT(t, "_mm_cvtsi128_si16", back16);

    /* Indices with bits above those read set at random. */
    __m128i idx = tv_rand128(t, TV_BYTES);
    /* permutexvar reads the low 3 bits of each 16-bit index. permutex2var reads the low 4, and bit
       3 chooses b over a. */
    __m128h perm[] = {TV_H(_mm_permutexvar_ph)(idx, a), TV_H(_mm_permutex2var_ph)(a, idx, b)};
    TV_OUT(t, "half permutes", perm);
  }
}

void tv_family_run(tv_ctx *t) { cases(t); }

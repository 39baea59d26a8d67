/* The 512-bit low unpack of floats, the truncating 32-to-8 narrowing and
 * the 64-bit extended stores, against x86 silicon (AVX-512F); every call
 * goes through TV_NEON, so the alt512_neon run holds their NEON forms to
 * the same records. The extended stores are absent from the compiler's
 * x86 headers: on the reference side they are the plain and masked
 * unaligned stores x86 defines them as for 64-bit elements (no
 * down-conversion exists there). Each store lands at an unaligned offset
 * of a buffer of random bytes, and the whole buffer is the result, so a
 * byte written outside the selected elements shows. */
#include "arith512_cases.h"

const char tv_family_name[] = "alt512";

#if TV_REFERENCE_SIDE
#define _mm512_extstore_pd(mt, v, conv, hint) _mm512_storeu_pd(mt, v)
#define _mm512_mask_extstore_pd(mt, k, v, conv, hint) _mm512_mask_storeu_pd(mt, k, v)
#define _mm512_mask_extstore_epi64(mt, k, v, conv, hint) _mm512_mask_storeu_epi64(mt, k, v)
#endif

TV_NEON_DECL(_mm512_unpacklo_ps)
TV_NEON_DECL(_mm512_cvtepi32_epi8)
TV_NEON_DECL(_mm512_extstore_pd)
TV_NEON_DECL(_mm512_mask_extstore_pd)
TV_NEON_DECL(_mm512_mask_extstore_epi64)

static unsigned char g_buf[160] __attribute__((aligned(64)));

void tv_family_run(tv_ctx *t) {
  tv512_rounds = 16;
  TV512_LOOP({
    TV_RAND(__m512, a, TV_LF32);
    TV_RAND(__m512, b, TV_LF32);
    __m512 r = TV_NEON(_mm512_unpacklo_ps)(a, b);
    TV_OUT(t, "_mm512_unpacklo_ps", r);
    TV_RAND(__m512i, c, TV_I32);
    __m128i n = TV_NEON(_mm512_cvtepi32_epi8)(c);
    TV_OUT(t, "_mm512_cvtepi32_epi8", n);
  })
  TV512_MLOOP(8, {
    TV_RAND(__m512d, d, TV_LF64);
    TV_RAND(__m512i, e, TV_I64);
    tv_fill(t, g_buf, sizeof g_buf, TV_BYTES);
    TV_NEON(_mm512_extstore_pd)(g_buf + 3, d, 0, 0);
    TV_NEON(_mm512_mask_extstore_pd)(g_buf + 77, (__mmask8)k, d, 0, 0);
    TV_OUT(t, "_mm512_(mask_)extstore_pd", g_buf);
    tv_fill(t, g_buf, sizeof g_buf, TV_BYTES);
    TV_NEON(_mm512_mask_extstore_epi64)(g_buf + 9, (__mmask8)k, e, 0, 0);
    TV_OUT(t, "_mm512_mask_extstore_epi64", g_buf);
  })
}

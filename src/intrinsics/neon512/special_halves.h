/* Shapes of the 512-bit floating-point special forms that call their
 * 256-bit export once per half (getexp, getmant, roundscale, reduce), so
 * every edge value and FPCR rule is the 256-bit form's. One macro says a
 * form's plain, merge and zero members with their _round twins; the
 * rounding argument of those only suppresses exceptions on x86, which
 * these forms never raise, so it is not read.
 *
 * XP and XA are the arguments after the vector operand, as a parameter
 * list and as an argument list, each starting with a comma (TV_SH_NONE
 * for none). The merge and zero members pass half h the bits of k that
 * belong to it; each 256-bit callee reads only its own lanes' bits. */
#ifndef TV_NEON512_SPECIAL_HALVES_H
#define TV_NEON512_SPECIAL_HALVES_H

#include "tv_neon512.h"

#define TV_SH_NONE
#define TV_SH_A(t256, v) TV_HALF512(t256, v, h)
#define TV_SH_K(w) ((__mmask8)tv_khalf512(k, (w), h))

/* One member _mm512_<pre><op>_<s>, and the same body under its _round
 * name _mm512_<pre><op>_round_<s>. */
#define TV_SH_PAIR(F, type, pre, op, s, params, rparams, call)               \
  F(type, _mm512_##pre##op##_##s, params) { TV_RETURN_HALVES512(type, h, call); } \
  F(type, _mm512_##pre##op##_round_##s, rparams) { TV_RETURN_HALVES512(type, h, call); }
/* No plain member (a form whose plain export lives elsewhere). */
#define TV_SH_NO_PLAIN(F, type, pre, op, s, params, rparams, call)

/* _mm512_<op>_<s> and _mm512_<op>_round_<s> from _mm256_<op>_<s>: plain
 * (class PLAIN_F, emitted by PLAIN), merge- and zero-masked (both
 * builds). */
#define TV_SH_UNARY6(PLAIN, PLAIN_F, op, s, type, t256, kt, w, XP, XA)       \
  PLAIN(PLAIN_F, type, , op, s, (type a XP), (type a XP, int sae),           \
        _mm256_##op##_##s(TV_SH_A(t256, a) XA))                              \
  TV_SH_PAIR(TV_NEON512_BOTH, type, mask_, op, s, (type src, kt k, type a XP), \
             (type src, kt k, type a XP, int sae),                           \
             _mm256_mask_##op##_##s(TV_SH_A(t256, src), TV_SH_K(w), TV_SH_A(t256, a) XA)) \
  TV_SH_PAIR(TV_NEON512_BOTH, type, maskz_, op, s, (kt k, type a XP),        \
             (kt k, type a XP, int sae),                                     \
             _mm256_maskz_##op##_##s(TV_SH_K(w), TV_SH_A(t256, a) XA))

#endif

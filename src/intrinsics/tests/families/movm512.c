/* 512-bit mask-to-vector expansion and sign-bit gathers against x86
 * silicon (AVX-512BW/DQ): all-ones lanes where the mask bit is set, over
 * the edge masks of cases512.h (bits above the lane count included); the
 * top bit of each lane, over random lanes, lanes all negative and none
 * negative, and one negative lane in the high half. */
#include "cases512.h"

const char tv_family_name[] = "movm512";

#define MOVM(w, kt)                                                          \
  TV512_MASK_LOOP(512 / w, {                                                 \
    __m512i r = _mm512_movm_epi##w((kt)k);                                   \
    TV_OUT(t, "_mm512_movm_epi" #w, r);                                      \
  })

/* Round i's operand: random lanes of width w, then the fixed cases. */
static __m512i sign_case(tv_ctx *t, int i, enum tv_lanes lanes, int w) {
  unsigned char p[64];
  tv_fill(t, p, 64, lanes);
  if (i == 0) memset(p, 0x80, 64);
  if (i == 1) memset(p, 0x7F, 64);
  if (i == 2) {
    memset(p, 0, 64);
    p[32 + 3 * w / 8 - 1] = 0x80; /* the top byte of the high half's third lane */
  }
  __m512i r;
  memcpy(&r, p, 64);
  return r;
}
#define MOVEPI(w, kt, lanes)                                                 \
  for (int i_ = 0; i_ < TV_ROUNDS; i_++) {                                   \
    __m512i a = sign_case(t, i_, lanes, w);                                  \
    kt r = _mm512_movepi##w##_mask(a);                                       \
    TV_OUT(t, "_mm512_movepi" #w "_mask", r);                                \
  }

void tv_family_run(tv_ctx *t) {
  MOVM(16, __mmask32)
  MOVM(64, __mmask8)
  MOVM(8, __mmask64)
  MOVM(32, __mmask16)
  MOVEPI(8, __mmask64, TV_I8)
  MOVEPI(16, __mmask32, TV_I16)
  MOVEPI(32, __mmask16, TV_I32)
  MOVEPI(64, __mmask8, TV_I64)
}

/* Control-word family against x86 silicon: each rounding direction and
 * flush-to-zero set through _MM_SET_ must make ordinary arithmetic round
 * (and flush) exactly as MXCSR does on x86, and the exception flags must
 * read back as x86 records them. The setters' handling of bits outside
 * their field, and the exception masks, are the library's own rules and are
 * tested in tests/unit/control_test.cc. */
#include <immintrin.h>
#include <stdio.h>

#include "tv_harness.h"

const char tv_family_name[] = "control";

static volatile float vf_a, vf_b, vf_c;
static volatile double vd_a, vd_b;

static void arithmetic(tv_ctx *t, const char *what) {
  for (int i = 0; i < TV_ROUNDS; i++) {
    uint32_t ia, ib;
    uint64_t la, lb;
    TV_FILL(t, ia, TV_I32);
    TV_FILL(t, ib, TV_I32);
    TV_FILL(t, la, TV_I64);
    TV_FILL(t, lb, TV_I64);
    /* Normal operands only: x86 flushes denormal results, AArch64 also
     * flushes denormal inputs, and only the former is x86's contract. */
    vf_a = (float)(int32_t)ia / 7.0f;
    vf_b = (float)(int32_t)(ib | 1) * 3.0f;
    vd_a = (double)(int64_t)la / 7.0;
    vd_b = (double)(int64_t)(lb | 1) * 3.0;
    float f[4] = {vf_a / vf_b, vf_a + vf_b, vf_a * vf_b, vf_a - vf_b};
    double d[4] = {vd_a / vd_b, vd_a + vd_b, vd_a * vd_b, vd_a - vd_b};
    TV_OUT(t, what, f);
    TV_OUT(t, what, d);
  }
  /* Results that are denormal, for flush-to-zero. */
  vf_a = 1e-20f, vf_b = -3e-19f, vf_c = -1e-20f;
  vd_a = 1e-160, vd_b = 3e-149;
  float f[2] = {vf_a * vf_b, vf_a * vf_c};
  double d[2] = {vd_a * vd_b, vd_a * vd_a};
  TV_OUT(t, what, f);
  TV_OUT(t, what, d);
}

static void rounding_and_flush(tv_ctx *t) {
  static const unsigned modes[4] = {_MM_ROUND_NEAREST, _MM_ROUND_DOWN,
                                    _MM_ROUND_UP, _MM_ROUND_TOWARD_ZERO};
  for (int ftz = 0; ftz < 2; ftz++) {
    _MM_SET_FLUSH_ZERO_MODE(ftz ? _MM_FLUSH_ZERO_ON : _MM_FLUSH_ZERO_OFF);
    tv_fpcr_resync(t);
    for (int m = 0; m < 4; m++) {
      _MM_SET_ROUNDING_MODE(modes[m]);
      tv_fpcr_resync(t);
      unsigned got[2] = {_MM_GET_ROUNDING_MODE(), _MM_GET_FLUSH_ZERO_MODE()};
      TV_OUT(t, "_MM_GET_ROUNDING_MODE/_MM_GET_FLUSH_ZERO_MODE", got);
      arithmetic(t, "arithmetic under _MM_SET_ROUNDING_MODE");
    }
  }
  _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
  _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_OFF);
  tv_fpcr_resync(t);
}

static void exception_state(tv_ctx *t) {
  for (unsigned flags = 0; flags < 64; flags++) {
    _MM_SET_EXCEPTION_STATE(flags);
    unsigned got = _MM_GET_EXCEPTION_STATE();
    TV_OUT(t, "_MM_SET_EXCEPTION_STATE round trip", got);
  }
  /* Operations that raise each flag (operands normal, so x86 raises no
   * denormal flag that AArch64 could not). */
  struct {
    float a, b;
    int op;
  } raise[] = {
      {1.0f, 0.0f, 3},      /* divide by zero */
      {0.0f, 0.0f, 3},      /* invalid */
      {1.0f, 3.0f, 3},      /* inexact */
      {3e38f, 10.0f, 2},    /* overflow and inexact */
      {1e-30f, 1e-15f, 2},  /* underflow and inexact */
      {2.0f, 0.5f, 2},      /* nothing */
  };
  for (unsigned i = 0; i < sizeof raise / sizeof raise[0]; i++) {
    _MM_SET_EXCEPTION_STATE(0);
    vf_a = raise[i].a, vf_b = raise[i].b;
    volatile float r = raise[i].op == 3 ? vf_a / vf_b : vf_a * vf_b;
    (void)r;
    unsigned got = _MM_GET_EXCEPTION_STATE();
    TV_OUT(t, "_MM_GET_EXCEPTION_STATE after arithmetic", got);
  }
  _MM_SET_EXCEPTION_STATE(0);
}

void tv_family_run(tv_ctx *t) {
  rounding_and_flush(t);
  exception_state(t);
}

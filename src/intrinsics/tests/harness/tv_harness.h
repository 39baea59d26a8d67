/* The reference harness shared by every family test source.
 *
 * A family test source is compiled twice from the same text: on an x86 host
 * against the compiler's <immintrin.h> (TV_REFERENCE_SIDE is 1), where the
 * results it emits are written to the family's vector file, and for AArch64
 * against trovec, where each emitted result is compared with the next record
 * of that file. Inputs come from a seeded generator that is bit-identical on
 * both sides, so the file holds results only. */
#ifndef TV_HARNESS_H
#define TV_HARNESS_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#if defined(__x86_64__) || defined(__i386__)
#define TV_REFERENCE_SIDE 1
#else
#define TV_REFERENCE_SIDE 0
#endif

typedef struct tv_ctx tv_ctx;

/* How a result compares. Exact unless stated; the float kinds let a NaN
 * result match any NaN (sign and payload are not part of the contract);
 * the approximation kinds also allow a relative error of
 * 1.5 * 2^-param per lane (x86's documented bound for rcp/rsqrt is 12). */
enum tv_kind {
  TV_EXACT = 0,
  TV_F32 = 1,
  TV_F64 = 2,
  TV_F16 = 3,
  TV_APPROX_F32 = 4,
  TV_APPROX_F64 = 5,
};

/* How random input lanes are drawn: integers mix 0, 1, -1, minimum and
 * maximum into random values; floats mix the special values (zeros,
 * infinities, quiet and signalling NaNs, denormals, largest finite, halves
 * between integers, conversion limits) into random values of many
 * magnitudes. */
enum tv_lanes {
  TV_BYTES = 0,
  TV_I8 = 1,
  TV_I16 = 2,
  TV_I32 = 3,
  TV_I64 = 4,
  TV_LF32 = 5,
  TV_LF64 = 6,
  TV_LF16 = 7,
};

/* Implemented by each family test source. */
void tv_family_run(tv_ctx *t);
/* The family's name, for messages (each test source defines it). */
extern const char tv_family_name[];

/* Emits one result: the reference side records it, the library side
 * compares it. `what` names the case in failure messages. */
void tv_emit(tv_ctx *t, const char *what, const void *bytes, size_t n,
             enum tv_kind kind, unsigned param);
#define TV_OUT(t, what, value) \
  tv_emit((t), (what), &(value), sizeof(value), TV_EXACT, 0)
#define TV_OUTK(t, what, value, kind) \
  tv_emit((t), (what), &(value), sizeof(value), (kind), 0)

/* Deterministic inputs. */
uint64_t tv_rand(tv_ctx *t);
void tv_fill(tv_ctx *t, void *dst, size_t n, enum tv_lanes lanes);
#define TV_FILL(t, var, lanes) tv_fill((t), &(var), sizeof(var), (lanes))
/* A random value of the integer type of `var`, with the edge mix. */
#define TV_RANDI(t, var) TV_FILL(t, var, (enum tv_lanes)tv_int_lanes(sizeof(var)))
static inline int tv_int_lanes(size_t n) {
  return n == 1 ? TV_I8 : n == 2 ? TV_I16 : n == 4 ? TV_I32 : TV_I64;
}

/* Number of random rounds a family runs per function. */
#define TV_ROUNDS 48

/* On the library side: a function that changes the floating-point control
 * register on purpose (only the _MM_SET_ functions may) is followed by this
 * call; every other emit first checks that FPCR still holds what it held. */
void tv_fpcr_resync(tv_ctx *t);

/* Preprocessor repetition for immediates, which x86 needs as constants:
 * TV_REP256(M) expands M(0) ... M(255). */
#define TV_REP2(M, b) M(b) M((b) + 1)
#define TV_REP4(M, b) TV_REP2(M, b) TV_REP2(M, (b) + 2)
#define TV_REP8(M, b) TV_REP4(M, b) TV_REP4(M, (b) + 4)
#define TV_REP16(M, b) TV_REP8(M, b) TV_REP8(M, (b) + 8)
#define TV_REP32(M, b) TV_REP16(M, b) TV_REP16(M, (b) + 16)
#define TV_REP64(M, b) TV_REP32(M, b) TV_REP32(M, (b) + 32)
#define TV_REP128(M, b) TV_REP64(M, b) TV_REP64(M, (b) + 64)
#define TV_REP256(M) TV_REP128(M, 0) TV_REP128(M, 128)

#endif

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
 * result match any NaN with the same quiet bit (sign and payload are not
 * part of the contract, quietness is); the approximation kinds also allow
 * a relative error of 1.5 * 2^-param per lane (x86's documented bound for
 * rcp/rsqrt is 12). */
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

/* Immediates. x86 needs each immediate as a constant, so on the reference
 * side TV_REP256(M) expands M(0) ... M(255) and TV_REPn(M, b) expands
 * M(b) ... M(b + n - 1). On AArch64 an immediate is an ordinary argument:
 * there the same macros are a loop over the values, which runs the same
 * cases in the same order and compiles in a fraction of the time. M(v)
 * must therefore be a statement that uses v as a value (never in a
 * constant expression); a list of expressions (an initializer) uses
 * TV_EXPANDn, expanded on both sides.
 * A case named after its immediate spells the name TV_IMM_WHAT("prefix ",
 * v): on x86 the literal "prefix " #v, whose text is the expansion's
 * spelling of v (e.g. "((0) + 64) + 1"); in a loop, the same text from a
 * table the loop keeps, so both sides hash the same name. */
#define TV_EXPAND2(M, b) M(b) M((b) + 1)
#define TV_EXPAND4(M, b) TV_EXPAND2(M, b) TV_EXPAND2(M, (b) + 2)
#define TV_EXPAND8(M, b) TV_EXPAND4(M, b) TV_EXPAND4(M, (b) + 4)
#define TV_EXPAND16(M, b) TV_EXPAND8(M, b) TV_EXPAND8(M, (b) + 8)
#define TV_EXPAND32(M, b) TV_EXPAND16(M, b) TV_EXPAND16(M, (b) + 16)
#define TV_EXPAND64(M, b) TV_EXPAND32(M, b) TV_EXPAND32(M, (b) + 32)
#define TV_EXPAND128(M, b) TV_EXPAND64(M, b) TV_EXPAND64(M, (b) + 64)
#define TV_EXPAND256(M) TV_EXPAND128(M, 0) TV_EXPAND128(M, 128)

#if TV_REFERENCE_SIDE
#define TV_REP2 TV_EXPAND2
#define TV_REP4 TV_EXPAND4
#define TV_REP8 TV_EXPAND8
#define TV_REP16 TV_EXPAND16
#define TV_REP32 TV_EXPAND32
#define TV_REP64 TV_EXPAND64
#define TV_REP128 TV_EXPAND128
#define TV_REP256 TV_EXPAND256
#define TV_IMM_WHAT(prefix, v) prefix #v
#else
/* "prefix" followed by the spelling of the current loop's immediate, in a
 * buffer the next call reuses. */
const char *tv_imm_what(const char *prefix, const char *spelling);
#define TV_IMM_WHAT(prefix, v) tv_imm_what(prefix, tv_imm_spelling)
#define TV_IMM_SPELL_(v) #v,
/* Each loop gets its own names, so an M that loops again inside still
 * sees its own value. */
#define TV_REP_CAT_(a, b) a##b
#define TV_REP_CAT(a, b) TV_REP_CAT_(a, b)
#define TV_IMM_SPELLINGS_2(b) TV_EXPAND2(TV_IMM_SPELL_, b)
#define TV_IMM_SPELLINGS_4(b) TV_EXPAND4(TV_IMM_SPELL_, b)
#define TV_IMM_SPELLINGS_8(b) TV_EXPAND8(TV_IMM_SPELL_, b)
#define TV_IMM_SPELLINGS_16(b) TV_EXPAND16(TV_IMM_SPELL_, b)
#define TV_IMM_SPELLINGS_32(b) TV_EXPAND32(TV_IMM_SPELL_, b)
#define TV_IMM_SPELLINGS_64(b) TV_EXPAND64(TV_IMM_SPELL_, b)
#define TV_IMM_SPELLINGS_128(b) TV_EXPAND128(TV_IMM_SPELL_, b)
#define TV_IMM_SPELLINGS_256(b) TV_EXPAND256(TV_IMM_SPELL_)
#define TV_REP_LOOP_(M, b, n, v, names)                                      \
  {                                                                          \
    static const char *const names[] = {TV_IMM_SPELLINGS_##n(b)};           \
    for (int v = (b); v < (b) + (n); v++) {                                  \
      const char *tv_imm_spelling = names[v - (b)];                          \
      (void)tv_imm_spelling;                                                 \
      M(v)                                                                   \
    }                                                                        \
  }
#define TV_REP_LOOP(M, b, n)                                                 \
  TV_REP_LOOP_(M, b, n, TV_REP_CAT(tv_imm_, __COUNTER__),                    \
               TV_REP_CAT(tv_imm_names_, __COUNTER__))
#define TV_REP2(M, b) TV_REP_LOOP(M, b, 2)
#define TV_REP4(M, b) TV_REP_LOOP(M, b, 4)
#define TV_REP8(M, b) TV_REP_LOOP(M, b, 8)
#define TV_REP16(M, b) TV_REP_LOOP(M, b, 16)
#define TV_REP32(M, b) TV_REP_LOOP(M, b, 32)
#define TV_REP64(M, b) TV_REP_LOOP(M, b, 64)
#define TV_REP128(M, b) TV_REP_LOOP(M, b, 128)
#define TV_REP256(M) TV_REP_LOOP(M, 0, 256)
#endif

/* Forms no library exports: the NEON twins of names both libraries export
 * in their SVE form. A family calls such a form as TV_NEON(name)(...) and
 * declares it once with TV_NEON_DECL(name) (a weak reference to
 * <name>_neon). On x86 and in the family's ordinary runs that is the plain
 * name. A family line named <family>_neon with the words `static,neon`
 * links the same objects once more, with libtrovec's static archive (where
 * the hidden twins resolve; the link requires each declared one), into
 * trovec_<family>_neon_sve256, which runs with `neon` after the vector
 * length: there TV_NEON gives <name>_neon, checked against the plain
 * name's records in <family>.vec. */
#if TV_REFERENCE_SIDE
#define TV_NEON(name) name
#define TV_NEON_DECL(name)
#else
extern int tv_neon_forms;
void tv_neon_missing(const char *name);
#define TV_NEON_DECL(name) extern __typeof__(name) name##_neon __attribute__((weak));
#define TV_NEON(name)                                                        \
  ({                                                                         \
    __typeof__(name) *tv_form_ = name;                                       \
    if (tv_neon_forms) {                                                     \
      tv_form_ = name##_neon;                                                \
      if (!tv_form_) tv_neon_missing(#name);                                 \
    }                                                                        \
    tv_form_;                                                                \
  })
#endif

#endif

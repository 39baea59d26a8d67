/* Private conventions of every trovec unit.
 *
 * Units are compiled with -fvisibility=hidden: only definitions marked
 * TROVEC_API (or made exports by TROVEC_EXPORT_TWIN) reach the dynamic
 * symbol table. No data object is ever exported. */
#ifndef TV_INTERNAL_H
#define TV_INTERNAL_H

#include <stdint.h>
#include <string.h>

#include <arm_neon.h>

#include "trovec_all.h"

#define TV_HIDDEN __attribute__((visibility("hidden")))

/* Opens an exported definition, for shapes that take the form of their
 * definitions as an argument: F(ret, name, params) { body }. */
#define TV_EXPORTED(ret, name, params) TROVEC_API ret name params

/* Twins: a function with a NEON and an SVE implementation defines
 * <name>_neon and <name>_sve (both hidden); each build then exports exactly
 * one of them under the plain name through an alias at the same entry.
 *   TROVEC_EXPORT_TWIN(_mm256_add_epi32, _mm256_add_epi32_sve)
 * TV_BUILD_512 is 1 in libtrovec512 and 0 in libtrovec, so a unit can write
 *   #if !TV_BUILD_512  TROVEC_EXPORT_TWIN(...)  #endif
 * to export its SVE form in one build only. */
#define TROVEC_EXPORT_TWIN(plain, twin)                                      \
  extern __typeof__(twin) plain                                              \
      __attribute__((alias(#twin), visibility("default")));

#ifndef TV_BUILD_512
#define TV_BUILD_512 0
#endif

/* TV_IF_512(a, b) is a in libtrovec512 and b in libtrovec. It is chosen
 * where it is expanded, not where a header is read, so that a source that
 * never expands it is the same code in both libraries: such sources are
 * compiled once for both (a shared compile defines TV_BUILD_512 as a call
 * of an undeclared function, and expanding this there fails to compile).
 * TV_BUILD_512 is the digit 0 or 1. */
#define TV_IF_512(a, b) TV_IF_512_(TV_BUILD_512, a, b)
#define TV_IF_512_(n, a, b) TV_IF_512_PICK(n, a, b)
#define TV_IF_512_PICK(n, a, b) TV_IF_512_##n(a, b)
#define TV_IF_512_1(a, b) a
#define TV_IF_512_0(a, b) b

/* The register pair of a 128-bit value and a vector register, both ways,
 * without memory: the halves go in with fmov + ins and come out with
 * fmov + umov. (A whole-object copy between the integer aggregate and a
 * vector makes GCC spill the pair to the stack and reload it.) */
static inline uint64x2_t tv_pair_q(uint64_t lo, uint64_t hi) {
  return vcombine_u64(vcreate_u64(lo), vcreate_u64(hi));
}
static inline uint64x2_t tv_v128_q(__trovec_v128 a) {
  return tv_pair_q((uint64_t)a.__whole, (uint64_t)(a.__whole >> 64));
}
static inline __trovec_v128 tv_q_v128(uint64x2_t v) {
  __trovec_v128 r;
  r.__whole = (unsigned __int128)vgetq_lane_u64(v, 1) << 64 | vgetq_lane_u64(v, 0);
  return r;
}

/* Part `index` (a 128-bit, 256-bit or scalar piece) of a 256- or 512-bit
 * argument. Wide arguments arrive by reference, so this is one load from
 * the caller's storage. (A memcpy from a member at a variable offset makes
 * GCC copy the whole argument to a realigned stack slot first, and so
 * does indexing the cast pointer within one expression: keep the pointer
 * in its own variable.) The units
 * are built with -fno-strict-aliasing.
 *   __m128 lo = TV_PART128(a, i);  __m256 q = TV_PART(__m256, a, i); */
#define TV_PART(type, wide, index)                                           \
  ({                                                                         \
    const type *tv_parts_ = (const type *)(const void *)(wide).__u8;         \
    tv_parts_[index];                                                        \
  })
#define TV_PART128(wide, index) TV_PART(__trovec_v128, wide, index)

/* Reinterpretation without aliasing trouble; compiles to register moves.
 * A 128-bit integer aggregate becoming a vector takes the register-pair
 * path above; every other direction is a plain copy, which GCC already
 * keeps in registers. */
#define TV_IS_V128_(x) _Generic((x), __trovec_v128: 1, default: 0)
#define TV_BITCAST(type, value)                                              \
  ({                                                                         \
    __typeof__(value) tv_from_ = (value);                                    \
    type tv_to_;                                                             \
    _Static_assert(sizeof(tv_from_) == sizeof(tv_to_), "bitcast size");     \
    if (TV_IS_V128_(tv_from_) && !TV_IS_V128_(tv_to_)) {                     \
      uint64_t tv_half_[2];                                                  \
      __builtin_memcpy(tv_half_, &tv_from_, 16);                             \
      uint64x2_t tv_q_ = tv_pair_q(tv_half_[0], tv_half_[1]);                \
      __builtin_memcpy(&tv_to_, &tv_q_, sizeof tv_to_);                      \
    } else {                                                                 \
      __builtin_memcpy(&tv_to_, &tv_from_, sizeof tv_to_);                   \
    }                                                                        \
    tv_to_;                                                                  \
  })

/* Widening casts that write only the low 16 bytes of the caller's result
 * storage, the rest keeping what it held. C cannot say so: a function
 * returning the wide value builds it in a local and copies all of it out,
 * unless the optimiser builds it in the caller's storage, which -O0 does
 * not. The body is therefore fixed in assembly, the same in every build
 * type: the 128-bit argument arrives in x0/x1, the result storage in x8.
 *   TV_STORE_LOW16(_mm256_castpd128_pd256)          the export alone
 *   TV_STORE_LOW16_TWIN(_mm256_castph128_ph256)     export + hidden _sve
 * The C prototype comes from the public header (and, for the twin, from
 * the macro); only the entry is written here. */
#define TV_STORE_LOW16_SYM_(sym)                                             \
  "\t.globl " sym "\n\t.type " sym ", %function\n"
#define TV_STORE_LOW16_BODY_(sym)                                            \
  sym ":\n\t.cfi_startproc\n\tstp x0, x1, [x8]\n\tret\n\t.cfi_endproc\n"     \
  "\t.size " sym ", .-" sym "\n"
#define TV_STORE_LOW16(name)                                                 \
  __asm__("\t.pushsection .text\n\t.p2align 4\n" TV_STORE_LOW16_SYM_(#name) \
          TV_STORE_LOW16_BODY_(#name) "\t.popsection\n");
#define TV_STORE_LOW16_TWIN(name)                                            \
  TV_HIDDEN __typeof__(name) name##_sve;                                     \
  __asm__("\t.pushsection .text\n\t.p2align 4\n"                            \
          TV_STORE_LOW16_SYM_(#name "_sve") "\t.hidden " #name "_sve\n"      \
          TV_STORE_LOW16_SYM_(#name) #name ":\n"                             \
          TV_STORE_LOW16_BODY_(#name "_sve") "\t.size " #name ", .-" #name   \
          "\n\t.popsection\n");

#endif

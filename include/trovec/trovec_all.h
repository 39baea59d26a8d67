/* Every x86 header name of this directory includes this file: a program gets
 * all intrinsics whichever of those headers it names, as on x86 compilers
 * that put every extension behind immintrin.h.
 *
 * Each intrinsic family declares its functions in its own file under fam/,
 * which lands together with the family's code; a family not yet built is
 * simply absent. */
#ifndef TROVEC_ALL_H
#define TROVEC_ALL_H

/* The x86 prototypes type 64-bit integers long long, as x86 code expects,
 * which ISO C90 and C++98 lack: strict builds in those modes (-Wpedantic,
 * -Wlong-long) would warn at every such declaration, where the compiler's
 * own x86 headers are silent as system headers. Only that diagnostic is
 * silenced, and only in this text: long long in the caller's code still
 * warns, and every other warning the headers might draw still shows.
 * __extension__ on each declaration would not do: g++ ignores it for long
 * long in C++98. */
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wlong-long"

#include "trovec_types.h"

#ifdef __cplusplus
extern "C" {
#endif


/* Scalar, control-word, mask-register and version functions. */
#if __has_include("fam/control.h")
#include "fam/control.h"
#endif
#if __has_include("fam/scalar.h")
#include "fam/scalar.h"
#endif
#if __has_include("fam/mask.h")
#include "fam/mask.h"
#endif
#if __has_include("fam/version.h")
#include "fam/version.h"
#endif
/* Set, cast, insert, extract, memory and timing; 64-bit MMX forms. */
#if __has_include("fam/setcast.h")
#include "fam/setcast.h"
#endif
#if __has_include("fam/memory.h")
#include "fam/memory.h"
#endif
#if __has_include("fam/mmx.h")
#include "fam/mmx.h"
#endif
/* Unmasked 128-bit families. */
#if __has_include("fam/load128.h")
#include "fam/load128.h"
#endif
#if __has_include("fam/conv128.h")
#include "fam/conv128.h"
#endif
#if __has_include("fam/round_scalar.h")
#include "fam/round_scalar.h"
#endif
#if __has_include("fam/intdiv128.h")
#include "fam/intdiv128.h"
#endif
#if __has_include("fam/crypto.h")
#include "fam/crypto.h"
#endif
#if __has_include("fam/int128.h")
#include "fam/int128.h"
#endif
#if __has_include("fam/fp128.h")
#include "fam/fp128.h"
#endif
#if __has_include("fam/shuffle128.h")
#include "fam/shuffle128.h"
#endif
#if __has_include("fam/svml128.h")
#include "fam/svml128.h"
#endif
#if __has_include("fam/string128.h")
#include "fam/string128.h"
#endif
/* Masked 128-bit, 128-bit AVX-512 extensions, half precision. */
#if __has_include("fam/mask128.h")
#include "fam/mask128.h"
#endif
#if __has_include("fam/mask128fp.h")
#include "fam/mask128fp.h"
#endif
#if __has_include("fam/maskconv128.h")
#include "fam/maskconv128.h"
#endif
#if __has_include("fam/ext128.h")
#include "fam/ext128.h"
#endif
#if __has_include("fam/fpspecial128.h")
#include "fam/fpspecial128.h"
#endif
#if __has_include("fam/move128.h")
#include "fam/move128.h"
#endif
#if __has_include("fam/half128.h")
#include "fam/half128.h"
#endif
/* 256-bit and 512-bit families. */
#if __has_include("fam/avx256.h")
#include "fam/avx256.h"
#endif
#if __has_include("fam/avx256_neon.h")
#include "fam/avx256_neon.h"
#endif
#if __has_include("fam/avx512.h")
#include "fam/avx512.h"
#endif
#if __has_include("fam/avx512_neon.h")
#include "fam/avx512_neon.h"
#endif
#if __has_include("fam/svml512.h")
#include "fam/svml512.h"
#endif


#ifdef __cplusplus
}
#endif

#pragma GCC diagnostic pop

#endif

/* The AVX-512 names of the unaligned integer load and store: exactly the
 * 16 bytes at the address, any alignment. Each name is its own export. */
#include "tv_internal.h"
#include "tv_neon.h"

#define TV_LOADU_STOREU(t)                                                   \
  TROVEC_API __m128i _mm_loadu_##t(void const *mem_addr) {                   \
    return tv_m128_u8(vld1q_u8((const uint8_t *)mem_addr));                  \
  }                                                                          \
  TROVEC_API void _mm_storeu_##t(void *mem_addr, __m128i a) {                \
    vst1q_u8((uint8_t *)mem_addr, tv_q_u8(a));                               \
  }
TV_LOADU_STOREU(epi8)
TV_LOADU_STOREU(epi16)
TV_LOADU_STOREU(epi32)
TV_LOADU_STOREU(epi64)

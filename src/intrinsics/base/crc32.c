/* CRC-32C updates with the AArch64 CRC32C instructions: the same
 * polynomial and bit order as x86's CRC32, no inversion before or after. */
#include <arm_acle.h>

#include "tv_internal.h"

TROVEC_API unsigned int _mm_crc32_u8(unsigned int crc, unsigned char v) {
  return __crc32cb(crc, v);
}
TROVEC_API unsigned int _mm_crc32_u16(unsigned int crc, unsigned short v) {
  return __crc32ch(crc, v);
}
TROVEC_API unsigned int _mm_crc32_u32(unsigned int crc, unsigned int v) {
  return __crc32cw(crc, v);
}
/* x86 reads only the low 32 bits of the incoming 64-bit crc. */
TROVEC_API unsigned long long _mm_crc32_u64(unsigned long long crc, unsigned long long v) {
  return __crc32cd((uint32_t)crc, v);
}

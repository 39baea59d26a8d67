/* _MM_SET_/_MM_GET_ functions: MXCSR fields translated to FPCR and FPSR.
 * Each setter replaces only its own field's bits and keeps the rest. */
#include "tv_internal.h"

static inline uint64_t fpcr_read(void) {
  uint64_t v;
  __asm__ volatile("mrs %0, fpcr" : "=r"(v));
  return v;
}
static inline void fpcr_write(uint64_t v) {
  __asm__ volatile("msr fpcr, %0" : : "r"(v) : "memory");
}
static inline uint64_t fpsr_read(void) {
  uint64_t v;
  __asm__ volatile("mrs %0, fpsr" : "=r"(v));
  return v;
}
static inline void fpsr_write(uint64_t v) {
  __asm__ volatile("msr fpsr, %0" : : "r"(v) : "memory");
}

#define FPCR_RMODE_SHIFT 22
#define FPCR_RMODE (3ull << FPCR_RMODE_SHIFT)
#define FPCR_FZ (1ull << 24)

/* x86 numbers the directed modes the other way round from FPCR.RMode:
 * x86 1 (down) is RMode 2, x86 2 (up) is RMode 1. Indexed by either. */
static const uint8_t k_swap_directed[4] = {0, 2, 1, 3};

/* Exception bits: x86 flag bit i (mask bit i + 7) pairs with this FPSR
 * cumulative bit (FPCR trap-enable bit + 8); the denormal pair lies apart. */
static const uint8_t k_exception_bit[6] = {0, 7, 1, 2, 3, 4};

TROVEC_API void _MM_SET_ROUNDING_MODE(unsigned int mode) {
  uint64_t rmode = k_swap_directed[(mode & _MM_ROUND_MASK) >> 13];
  fpcr_write((fpcr_read() & ~FPCR_RMODE) | rmode << FPCR_RMODE_SHIFT);
}

TROVEC_API unsigned int _MM_GET_ROUNDING_MODE(void) {
  return (unsigned)k_swap_directed[(fpcr_read() & FPCR_RMODE) >> FPCR_RMODE_SHIFT] << 13;
}

TROVEC_API void _MM_SET_FLUSH_ZERO_MODE(unsigned int mode) {
  uint64_t fpcr = fpcr_read() & ~FPCR_FZ;
  fpcr_write(fpcr | ((mode & _MM_FLUSH_ZERO_MASK) ? FPCR_FZ : 0));
}

TROVEC_API unsigned int _MM_GET_FLUSH_ZERO_MODE(void) {
  return (fpcr_read() & FPCR_FZ) ? _MM_FLUSH_ZERO_ON : _MM_FLUSH_ZERO_OFF;
}

TROVEC_API void _MM_SET_EXCEPTION_MASK(unsigned int mask) {
  uint64_t fpcr = fpcr_read();
  for (int i = 0; i < 6; i++) {
    uint64_t enable = 1ull << (k_exception_bit[i] + 8);
    /* A masked exception is one whose trap is disabled. */
    fpcr = (mask >> (i + 7) & 1) ? fpcr & ~enable : fpcr | enable;
  }
  fpcr_write(fpcr);
}

TROVEC_API unsigned int _MM_GET_EXCEPTION_MASK(void) {
  uint64_t fpcr = fpcr_read();
  unsigned mask = 0;
  for (int i = 0; i < 6; i++)
    if (!(fpcr >> (k_exception_bit[i] + 8) & 1)) mask |= 1u << (i + 7);
  return mask;
}

TROVEC_API void _MM_SET_EXCEPTION_STATE(unsigned int flags) {
  uint64_t fpsr = fpsr_read();
  for (int i = 0; i < 6; i++) {
    uint64_t bit = 1ull << k_exception_bit[i];
    fpsr = (flags >> i & 1) ? fpsr | bit : fpsr & ~bit;
  }
  fpsr_write(fpsr);
}

TROVEC_API unsigned int _MM_GET_EXCEPTION_STATE(void) {
  uint64_t fpsr = fpsr_read();
  unsigned flags = 0;
  for (int i = 0; i < 6; i++)
    if (fpsr >> k_exception_bit[i] & 1) flags |= 1u << i;
  return flags;
}

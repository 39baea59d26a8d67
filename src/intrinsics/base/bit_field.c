/* BMI logic, bit-field extract and zero-high-bits. */
#include "tv_internal.h"

/* Entry i = (1 << i) - 1; entry 64 = all ones. */
static const uint64_t g_bzhi_mask_table[65] = {
#define TV_BZHI_ROW(i) (i) >= 64 ? ~0ull : (1ull << ((i) & 63)) - 1,
    TV_BZHI_ROW(0) TV_BZHI_ROW(1) TV_BZHI_ROW(2) TV_BZHI_ROW(3) TV_BZHI_ROW(4)
    TV_BZHI_ROW(5) TV_BZHI_ROW(6) TV_BZHI_ROW(7) TV_BZHI_ROW(8) TV_BZHI_ROW(9)
    TV_BZHI_ROW(10) TV_BZHI_ROW(11) TV_BZHI_ROW(12) TV_BZHI_ROW(13) TV_BZHI_ROW(14)
    TV_BZHI_ROW(15) TV_BZHI_ROW(16) TV_BZHI_ROW(17) TV_BZHI_ROW(18) TV_BZHI_ROW(19)
    TV_BZHI_ROW(20) TV_BZHI_ROW(21) TV_BZHI_ROW(22) TV_BZHI_ROW(23) TV_BZHI_ROW(24)
    TV_BZHI_ROW(25) TV_BZHI_ROW(26) TV_BZHI_ROW(27) TV_BZHI_ROW(28) TV_BZHI_ROW(29)
    TV_BZHI_ROW(30) TV_BZHI_ROW(31) TV_BZHI_ROW(32) TV_BZHI_ROW(33) TV_BZHI_ROW(34)
    TV_BZHI_ROW(35) TV_BZHI_ROW(36) TV_BZHI_ROW(37) TV_BZHI_ROW(38) TV_BZHI_ROW(39)
    TV_BZHI_ROW(40) TV_BZHI_ROW(41) TV_BZHI_ROW(42) TV_BZHI_ROW(43) TV_BZHI_ROW(44)
    TV_BZHI_ROW(45) TV_BZHI_ROW(46) TV_BZHI_ROW(47) TV_BZHI_ROW(48) TV_BZHI_ROW(49)
    TV_BZHI_ROW(50) TV_BZHI_ROW(51) TV_BZHI_ROW(52) TV_BZHI_ROW(53) TV_BZHI_ROW(54)
    TV_BZHI_ROW(55) TV_BZHI_ROW(56) TV_BZHI_ROW(57) TV_BZHI_ROW(58) TV_BZHI_ROW(59)
    TV_BZHI_ROW(60) TV_BZHI_ROW(61) TV_BZHI_ROW(62) TV_BZHI_ROW(63) TV_BZHI_ROW(64)
#undef TV_BZHI_ROW
};

/* bzhi keeps only the low byte of index, so 0x105 keeps the low 5 bits, and any n at or above the
   width returns a unchanged. bextr2 uses a table mask only while the field ends below the top bit;
   otherwise the shift alone clears the high bits. For example, a 32-bit start of 28 with length 8
   returns a >> 28, which is four bits. For a = 0b1100, blsi gives 0b100, blsmsk 0b111 and blsr
   0b1000. Since -a and a - 1 wrap, blsmsk(0) is all ones. */
#define TV_BMI(bits, type)                                                   \
  TROVEC_API type _andn_u##bits(type a, type b) { return ~a & b; }           \
  TROVEC_API type _blsi_u##bits(type a) { return a & -a; }                   \
  TROVEC_API type _blsmsk_u##bits(type a) { return a ^ (a - 1); }            \
  TROVEC_API type _blsr_u##bits(type a) { return a & (a - 1); }              \
  TROVEC_API type _bzhi_u##bits(type a, unsigned int index) {                \
    unsigned n = index & 0xFF;                                               \
    return n >= bits ? a : a & (type)g_bzhi_mask_table[n];                   \
  }                                                                          \
  /* start = control bits 0-7, length = bits 8-15, the rest ignored. */      \
  TROVEC_API type _bextr2_u##bits(type a, type control) {                    \
    unsigned start = control & 0xFF, length = control >> 8 & 0xFF;          \
    if (start >= bits || length == 0) return 0;                              \
    if (start + length < bits)                                               \
      return a >> start & (type)g_bzhi_mask_table[length];                   \
    return a >> start;                                                       \
  }

/* Both widths share the 65-entry table. The 32-bit casts lose no bits, because the 32-bit versions
   only index the table below 32. */
TV_BMI(32, unsigned int)
TV_BMI(64, unsigned long long)

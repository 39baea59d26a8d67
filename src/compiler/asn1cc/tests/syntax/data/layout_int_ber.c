/* The C types of data/int_widths.asn follow the width rules: unsigned for a
 * non-negative range, the narrowest type holding both bounds, 64-bit signed
 * when a bound is missing or the range is extensible. */
#include <stddef.h>
#include "codec_interfaces.h"

#define SAME_TYPE(t, u) _Static_assert(_Generic((t)0, u: 1, default: 0), #t " is " #u)

SAME_TYPE(Unbounded, int64_t);
SAME_TYPE(Byte, uint8_t);
SAME_TYPE(SignedByte, int8_t);
SAME_TYPE(Short, int16_t);
SAME_TYPE(Word, uint32_t);
SAME_TYPE(Long, uint64_t);
SAME_TYPE(Int32, int32_t);
SAME_TYPE(Int64, int64_t);
SAME_TYPE(Positive, int64_t);
SAME_TYPE(Extensible, int64_t);
SAME_TYPE(Huge, uint64_t);
SAME_TYPE(Named, int8_t);
SAME_TYPE(Counted, uint16_t);

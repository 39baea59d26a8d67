/* Bit casts between floating point and integers: no conversion, NaN
 * payloads kept. */
#include "tv_internal.h"

TROVEC_API unsigned int _castf32_u32(float a) { return TV_BITCAST(unsigned int, a); }
TROVEC_API float _castu32_f32(unsigned int a) { return TV_BITCAST(float, a); }
TROVEC_API unsigned long long _castf64_u64(double a) { return TV_BITCAST(unsigned long long, a); }
TROVEC_API double _castu64_f64(unsigned long long a) { return TV_BITCAST(double, a); }

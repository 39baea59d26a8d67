// Operands whose results round differently in each direction: base moved
// up by i units in the last place in lane i, odd lanes negated, built
// from bits (no floating-point operation under the caller's direction);
// and a value's 64 bytes, for comparing results bit for bit.
#ifndef TROVEC_ROUNDING_OPERANDS_H
#define TROVEC_ROUNDING_OPERANDS_H

#include <array>
#include <cstring>

#include "unit_support.h"

namespace rounding_operands {

using Bytes = std::array<uint8_t, 64>;
template <typename T>
Bytes ToBytes(const T &v) {
  Bytes b;
  std::memcpy(b.data(), &v, 64);
  return b;
}

inline __m512 Ps(float base) {
  __m512 v;
  uint32_t bits;
  std::memcpy(&bits, &base, 4);
  for (int i = 0; i < 16; i++) v.__u32[i] = (bits + i) | (i & 1 ? 0x80000000u : 0);
  return v;
}
inline __m512d Pd(double base) {
  __m512d v;
  uint64_t bits;
  std::memcpy(&bits, &base, 8);
  for (int i = 0; i < 8; i++) v.__u64[i] = (bits + i) | (i & 1 ? 1ull << 63 : 0);
  return v;
}

}  // namespace rounding_operands

#endif

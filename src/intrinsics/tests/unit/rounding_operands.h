// Operands whose results round differently in each direction: base moved
// up by i units in the last place in lane i, odd lanes negated, built
// from bits (no floating-point operation under the caller's direction);
// and a value's 64 bytes, for comparing results bit for bit.
#ifndef TROVEC_ROUNDING_OPERANDS_H
#define TROVEC_ROUNDING_OPERANDS_H

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <functional>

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

// A form under test: its name and a call with rounding argument r.
struct Form {
  const char *name;
  std::function<Bytes(int)> call;
};

// Under every caller direction: arguments 8 to 11 give the result of that
// direction, every other argument (those x86 rejects included) the
// caller's, and FPCR comes back unchanged.
template <typename Forms>
void ExpectOnlyEightToElevenChooseADirection(const Forms &forms) {
  const uint64_t saved = ReadFpcr();
  const int kept[] = {4, 0, 3, 5, 7, 12, 15, 16, 255, -1, INT_MIN, INT_MAX};
  for (const Form &f : forms) {
    Bytes at[4];
    for (int d = 0; d < 4; d++) {
      WriteFpcr(WithDirection(saved, d));
      at[d] = f.call(4);
    }
    EXPECT_NE(at[1], at[2]) << f.name << ": the operands show no direction";
    for (int caller = 0; caller < 4; caller++) {
      const uint64_t fpcr = WithDirection(saved, caller);
      for (int r = 8; r <= 11; r++) {
        WriteFpcr(fpcr);
        EXPECT_EQ(f.call(r), at[r - 8]) << f.name << " r " << r << " caller " << caller;
        EXPECT_EQ(ReadFpcr(), fpcr) << f.name << " r " << r;
      }
      for (int r : kept) {
        WriteFpcr(fpcr);
        EXPECT_EQ(f.call(r), at[caller]) << f.name << " r " << r << " caller " << caller;
        EXPECT_EQ(ReadFpcr(), fpcr) << f.name << " r " << r;
      }
    }
  }
  WriteFpcr(saved);
}

}  // namespace rounding_operands

#endif

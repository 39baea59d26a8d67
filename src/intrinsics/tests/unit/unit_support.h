// Helpers shared by the unit tests of the library's own rules.
#ifndef TROVEC_UNIT_SUPPORT_H
#define TROVEC_UNIT_SUPPORT_H

#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "trovec_all.h"

inline uint64_t ReadFpcr() {
  uint64_t v;
  __asm__ volatile("mrs %0, fpcr" : "=r"(v));
  return v;
}
inline void WriteFpcr(uint64_t v) { __asm__ volatile("msr fpcr, %0" : : "r"(v)); }

// fpcr with its rounding direction set to the one x86 numbers d (0
// nearest, 1 down, 2 up, 3 toward zero), every other bit kept.
inline uint64_t WithDirection(uint64_t fpcr, int d) {
  static const uint64_t kRMode[4] = {0, 2, 1, 3};
  return (fpcr & ~(3ull << 22)) | kRMode[d] << 22;
}

// FPCR set to v for the scope, the caller's value back at its end.
class Fpcr {
 public:
  explicit Fpcr(uint64_t v) : saved_(ReadFpcr()) { WriteFpcr(v); }
  ~Fpcr() { WriteFpcr(saved_); }
  Fpcr(const Fpcr &) = delete;
  Fpcr &operator=(const Fpcr &) = delete;

 private:
  uint64_t saved_;
};

// One readable page between two inaccessible ones: `Edge(n)` is the
// address n bytes before the end of the readable page, `Front()` its first
// byte, so an access past those n bytes, or before Front(), faults.
class GuardedPage {
 public:
  GuardedPage() {
    page_ = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    base_ = static_cast<unsigned char *>(
        mmap(nullptr, 3 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    mprotect(base_, page_, PROT_NONE);
    mprotect(base_ + 2 * page_, page_, PROT_NONE);
  }
  ~GuardedPage() { munmap(base_, 3 * page_); }
  unsigned char *Edge(size_t n) { return base_ + 2 * page_ - n; }
  unsigned char *Front() { return base_ + page_; }
  size_t Size() const { return page_; }

 private:
  size_t page_;
  unsigned char *base_;
};

// Ternary-logic immediates outside the 8-bit truth table, each with the
// table it reduces to (its low eight bits).
struct ImmediateReduction {
  int imm, same_as;
};
inline constexpr ImmediateReduction kTernaryOutOfField[] = {
    {0x1E8, 0xE8}, {-1, 0xFF}, {-256, 0x00}, {0x7FFFFFFF, 0xFF}, {0x1CA, 0xCA}, {0x7FFFFFCA, 0xCA}};

template <typename T>
inline T FromBytes(const void *p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// True in libtrovec512's test program: each library runs only at its own
// vector length (32 bytes for libtrovec, 64 for libtrovec512), so a test
// compiled once for both can pick the values that differ by design.
inline bool Is512Build() { return (prctl(PR_SVE_GET_VL) & PR_SVE_VL_LEN_MASK) == 64; }

// The quotient or the remainder of a divide-with-remainder export
// (`q = f(&r, a, b)`) as a two-operand function, for division tables.
template <typename V, V (*F)(V *, V, V)>
V DivremQuotient(V a, V b) {
  V r;
  return F(&r, a, b);
}
template <typename V, V (*F)(V *, V, V)>
V DivremRemainder(V a, V b) {
  V r;
  F(&r, a, b);
  return r;
}

// Integer lanes of `bits` bits as bit patterns in a uint64_t.
inline uint64_t LaneMask(int bits) { return bits == 64 ? ~0ull : (1ull << bits) - 1; }
inline int64_t LaneSigned(uint64_t x, int bits) {
  return bits == 64 ? int64_t(x) : int64_t(x << (64 - bits)) >> (64 - bits);
}
// Lane i of `bits` bits of a vector, as a pattern in a uint64_t, and back.
template <typename V>
uint64_t GetBits(const V &v, int bits, int i) {
  uint64_t x = 0;
  std::memcpy(&x, v.__u8 + i * bits / 8, bits / 8);
  return x;
}
template <typename V>
void SetBits(V &v, int bits, int i, uint64_t x) {
  std::memcpy(v.__u8 + i * bits / 8, &x, bits / 8);
}
// The division edge rows, one per lane so every lane position of every
// part is covered: dividends over a zero divisor in lanes i % 4 of 0 and
// 1, over 5 in lanes of 2, and the minimum over -1 in lanes of 3.
template <typename V>
void SetDivisionEdges(V &a, V &b, int bits) {
  const uint64_t mask = LaneMask(bits), min = 1ull << (bits - 1);
  const uint64_t dividends[] = {7, mask, min, 0, min - 1, 100};
  for (int i = 0; i < int(sizeof(V)) * 8 / bits; i++) {
    SetBits(a, bits, i, i % 4 == 3 ? min : dividends[i % 6]);
    SetBits(b, bits, i, i % 4 == 3 ? mask : i % 4 == 2 ? 5 : 0);
  }
}
// The reference of every vector division: the exact truncating quotient
// (or remainder, with the sign of the dividend) of two lane patterns, read
// signed or unsigned, wrapped to the lane (the minimum divided by -1 gives
// the minimum, remainder 0). The divisor's lane must not be zero.
inline uint64_t ExactDivision(uint64_t a, uint64_t b, int bits, bool is_signed, bool remainder = false) {
  const uint64_t m = LaneMask(bits);
  if (!is_signed) return (remainder ? (a & m) % (b & m) : (a & m) / (b & m)) & m;
  const __int128 x = LaneSigned(a, bits), y = LaneSigned(b, bits);
  return uint64_t(remainder ? x % y : x / y) & m;
}

#endif

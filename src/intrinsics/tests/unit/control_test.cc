// The control-word functions' own rules: bits outside a setter's field are
// ignored, every field is independent of the others, FPCR round-trips.
#include <gtest/gtest.h>

#include "unit_support.h"

namespace {

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = ReadFpcr(); }
  void TearDown() override { WriteFpcr(saved_); }
  uint64_t saved_ = 0;
};

TEST_F(ControlTest, RoundingModesMapToFpcrAndBack) {
  // x86 down/up are FPCR.RMode 2/1: the pairing is swapped, not shifted.
  const struct {
    unsigned x86;
    uint64_t rmode;
  } cases[] = {{0x0000, 0}, {0x2000, 2}, {0x4000, 1}, {0x6000, 3}};
  for (const auto &c : cases) {
    _MM_SET_ROUNDING_MODE(c.x86);
    EXPECT_EQ((ReadFpcr() >> 22) & 3, c.rmode) << std::hex << c.x86;
    EXPECT_EQ(_MM_GET_ROUNDING_MODE(), c.x86);
  }
}

TEST_F(ControlTest, RoundingDirectionReachesArithmetic) {
  volatile float one = 1.0f, three = 3.0f;
  _MM_SET_ROUNDING_MODE(_MM_ROUND_DOWN);
  float down = one / three;
  _MM_SET_ROUNDING_MODE(_MM_ROUND_UP);
  float up = one / three;
  _MM_SET_ROUNDING_MODE(_MM_ROUND_TOWARD_ZERO);
  float toward_zero = -one / three;
  _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
  EXPECT_EQ(FromBytes<uint32_t>(&down), 0x3eaaaaaau);
  EXPECT_EQ(FromBytes<uint32_t>(&up), 0x3eaaaaabu);
  EXPECT_EQ(FromBytes<uint32_t>(&toward_zero), 0xbeaaaaaau);
}

TEST_F(ControlTest, SettersTouchOnlyTheirField) {
  _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_OFF);
  _MM_SET_ROUNDING_MODE(0x6000 | 0x8000 | 0x1F80 | 0x3F);
  EXPECT_EQ(_MM_GET_ROUNDING_MODE(), 0x6000u);
  EXPECT_EQ(_MM_GET_FLUSH_ZERO_MODE(), 0u);

  _MM_SET_FLUSH_ZERO_MODE(0x8000 | 0x6000);
  EXPECT_EQ(_MM_GET_FLUSH_ZERO_MODE(), 0x8000u);
  EXPECT_EQ(_MM_GET_ROUNDING_MODE(), 0x6000u);
  EXPECT_NE(ReadFpcr() & (1u << 24), 0u);
  _MM_SET_FLUSH_ZERO_MODE(0x7FFF);
  EXPECT_EQ(_MM_GET_FLUSH_ZERO_MODE(), 0u);

  const uint64_t before = ReadFpcr();
  _MM_SET_EXCEPTION_STATE(0xFFFFFFC0u);  // no flag bits at all
  EXPECT_EQ(_MM_GET_EXCEPTION_STATE(), 0u);
  EXPECT_EQ(ReadFpcr(), before);
}

TEST_F(ControlTest, ExceptionMaskRoundTripLeavesFpcrUnchanged) {
  const uint64_t before = ReadFpcr();
  _MM_SET_EXCEPTION_MASK(_MM_GET_EXCEPTION_MASK());
  EXPECT_EQ(ReadFpcr(), before);
  // Without trap support the enables read as zero: everything masked.
  _MM_SET_EXCEPTION_MASK(0);
  const unsigned mask = _MM_GET_EXCEPTION_MASK();
  EXPECT_EQ(mask & ~0x1F80u, 0u);
  _MM_SET_EXCEPTION_MASK(_MM_MASK_MASK);
  EXPECT_EQ(_MM_GET_EXCEPTION_MASK(), 0x1F80u);
  EXPECT_EQ(ReadFpcr() & 0x9F00u, 0u);  // no trap left enabled
}

TEST_F(ControlTest, ExceptionStateTracksDivisionByZero) {
  _MM_SET_EXCEPTION_STATE(0);
  EXPECT_EQ(_MM_GET_EXCEPTION_STATE(), 0u);
  volatile double zero = 0.0, one = 1.0;
  volatile double r = one / zero;
  (void)r;
  EXPECT_NE(_MM_GET_EXCEPTION_STATE() & _MM_EXCEPT_DIV_ZERO, 0u);
  // Each x86 flag maps to its own FPSR bit, the denormal one to IDC.
  _MM_SET_EXCEPTION_STATE(_MM_EXCEPT_DENORM);
  uint64_t fpsr;
  __asm__ volatile("mrs %0, fpsr" : "=r"(fpsr));
  EXPECT_EQ(fpsr & 0x9F, 0x80u);
  _MM_SET_EXCEPTION_STATE(0);
}

}  // namespace

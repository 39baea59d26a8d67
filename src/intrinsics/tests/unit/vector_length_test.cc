// Each build's tests run on the vector length the build is made for.
#include <gtest/gtest.h>
#include <sys/prctl.h>

TEST(VectorLengthTest, MatchesTheBuild) {
  EXPECT_EQ(prctl(PR_SVE_GET_VL) & PR_SVE_VL_LEN_MASK, TROVEC_EXPECTED_VL);
}

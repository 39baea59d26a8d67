// The SVE compare kernels against the x86 predicate truth table, on float
// and double lanes, under a full and a partial governing predicate.
#include <arm_sve.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

extern "C" {
#include "tv_cmp_sve.h"
}

namespace {

enum Relation { kLess, kEqual, kGreater, kUnordered };

// Bit r of row p & 15 is whether predicate p holds under relation r.
constexpr unsigned kTruth[16] = {0x2, 0x1, 0x3, 0x8, 0xD, 0xE, 0xC, 0x7,
                                 0xA, 0x9, 0xB, 0x0, 0x5, 0x6, 0x4, 0xF};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// Eight lane pairs, one of each kind of relation and the edges: signed
// zeros, infinities, NaN on either side and both.
const struct {
  double a, b;
  Relation rel;
} kLanes[8] = {{1, 2, kLess},        {-0.0, 0.0, kEqual}, {5, -4, kGreater},
               {kNaN, 1, kUnordered}, {-kInf, 1, kLess},  {kInf, kInf, kEqual},
               {1, kNaN, kUnordered}, {kNaN, kNaN, kUnordered}};
// Lanes the partial governing predicate keeps.
constexpr unsigned kPartial = 0xB5;

unsigned Bits(svbool_t p, svbool_t lane) {
  unsigned out[64] = {};
  svst1_u32(lane, out, svsel_u32(p, svdup_n_u32(1), svdup_n_u32(0)));
  unsigned bits = 0;
  for (int i = 0; i < 8; i++) bits |= out[i] << i;
  return bits;
}
unsigned Bits64(svbool_t p, svbool_t lane) {
  uint64_t out[32] = {};
  svst1_u64(lane, out, svsel_u64(p, svdup_n_u64(1), svdup_n_u64(0)));
  unsigned bits = 0;
  for (int i = 0; i < 4; i++) bits |= unsigned(out[i]) << i;
  return bits;
}
// The lanes of `lanes` whose bit in `keep` is set.
svbool_t Governing32(svbool_t lanes, unsigned keep) {
  uint32_t flags[8];
  for (int i = 0; i < 8; i++) flags[i] = keep >> i & 1;
  return svcmpne_n_u32(lanes, svld1_u32(lanes, flags), 0);
}
svbool_t Governing64(svbool_t lanes, unsigned keep) {
  uint64_t flags[4];
  for (int i = 0; i < 4; i++) flags[i] = keep >> i & 1;
  return svcmpne_n_u64(lanes, svld1_u64(lanes, flags), 0);
}
unsigned Expected(int p, unsigned first, unsigned count, unsigned keep) {
  unsigned bits = 0;
  for (unsigned i = 0; i < count; i++)
    if ((keep >> i & 1) && (kTruth[p & 15] >> kLanes[first + i].rel & 1)) bits |= 1u << i;
  return bits;
}

TEST(CmpSveTest, FloatKernelsFollowTheTruthTable) {
  float a[8], b[8];
  for (int i = 0; i < 8; i++) a[i] = float(kLanes[i].a), b[i] = float(kLanes[i].b);
  svbool_t lanes = svwhilelt_b32_u32(0, 8);
  svfloat32_t va = svld1_f32(lanes, a), vb = svld1_f32(lanes, b);
  for (unsigned keep : {0xFFu, kPartial}) {
    svbool_t g = Governing32(lanes, keep);
    for (int p = 0; p < 32; p++) {
      svbool_t r = tv_cmp_sve_ps(p, g, va, vb);
      EXPECT_EQ(Bits(r, lanes), Expected(p, 0, 8, keep)) << "predicate " << p;
      // Nothing outside the governing predicate, whatever the vector length.
      EXPECT_FALSE(svptest_any(svptrue_b8(), svbic_b_z(svptrue_b8(), r, g))) << p;
      if ((p & 15) == 15) EXPECT_FALSE(svptest_any(svptrue_b8(), sveor_b_z(svptrue_b8(), r, g))) << p;
    }
  }
}

TEST(CmpSveTest, DoubleKernelsFollowTheTruthTable) {
  svbool_t lanes = svwhilelt_b64_u32(0, 4);
  for (unsigned first : {0u, 4u}) {
    double a[4], b[4];
    for (int i = 0; i < 4; i++) a[i] = kLanes[first + i].a, b[i] = kLanes[first + i].b;
    svfloat64_t va = svld1_f64(lanes, a), vb = svld1_f64(lanes, b);
    for (unsigned keep : {0xFu, kPartial & 0xF}) {
      svbool_t g = Governing64(lanes, keep);
      for (int p = 0; p < 32; p++) {
        svbool_t r = tv_cmp_sve_pd(p, g, va, vb);
        EXPECT_EQ(Bits64(r, lanes), Expected(p, first, 4, keep)) << "predicate " << p;
        EXPECT_FALSE(svptest_any(svptrue_b8(), svbic_b_z(svptrue_b8(), r, g))) << p;
        if ((p & 15) == 15) EXPECT_FALSE(svptest_any(svptrue_b8(), sveor_b_z(svptrue_b8(), r, g))) << p;
      }
    }
  }
}

// TRUE answers with the governing predicate itself, whole: under the
// 512-bit build's vector length too, where a 512-bit compare governs all
// 64 bytes (never only the first 8 or 4 lanes).
TEST(CmpSveTest, TrueKernelsReturnTheWholeGoverningPredicate) {
  const svbool_t all = svptrue_b8();
  for (int p : {15, 31}) {
    svbool_t g32 = svptrue_b32(), g64 = svptrue_b64();
    svbool_t r32 = tv_cmp_sve_ps(p, g32, svdup_n_f32(1), svdup_n_f32(std::nanf("")));
    svbool_t r64 = tv_cmp_sve_pd(p, g64, svdup_n_f64(kNaN), svdup_n_f64(2));
    EXPECT_FALSE(svptest_any(all, sveor_b_z(all, r32, g32))) << p;
    EXPECT_FALSE(svptest_any(all, sveor_b_z(all, r64, g64))) << p;
    EXPECT_EQ(svcntp_b32(all, r32), svcntw()) << p;
    EXPECT_EQ(svcntp_b64(all, r64), svcntd()) << p;
  }
}

}  // namespace

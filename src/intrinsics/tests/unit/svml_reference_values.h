// Correctly rounded values of erfinv, cdfnorm and csqrt, as bit patterns:
// where the direct formulas cancel (erfinv near |x| = 1, cdfnorm's lower
// tail down to subnormal results, csqrt's smaller part) and a few points
// elsewhere. Written by src/intrinsics/tools/svml_reference.c from quad
// precision; none lies within 2^-40 ulp of a rounding boundary.
#ifndef TROVEC_SVML_REFERENCE_VALUES_H
#define TROVEC_SVML_REFERENCE_VALUES_H

#include <cstdint>

// One double test point, with argument and expected result stored as bit patterns so no decimal
// conversion can round them.
struct RefPd {
  uint64_t x, want;
};
// The same for float: x and want are the bit patterns of the argument and the correctly rounded
// result.
struct RefPs {
  uint32_t x, want;
};
// A complex float argument re + i im and its expected square root want_re + i want_im, each part
// stored as float bits.
struct RefComplex {
  uint32_t re, im, want_re, want_im;
};

// Each row pairs an argument with its expected erfinv, and the trailing comment gives the argument
// in decimal. erfinv is odd, so a negated argument expects the negated result.
inline constexpr RefPd kErfinvPd[] = {
    {0x3fefaf196a291e1f, 0x3ffd30ede4198209},  // 0.99012442335601125
    {0x3fefffeb1928f341, 0x4008fdcb54e02e68},  // 0.99999003328375846
    {0x3fefffffffffffff, 0x4017744f8f74e94a},  // 1 - 2^-53
    {0xbfefffffffffffff, 0xc017744f8f74e94a},  // -(1 - 2^-53)
    {0xbfef79a6b50b0f28, 0xbffb26d2e8a2e38a},  // -0.98360000000000003
    {0x3feff7ced916872b, 0x40029d311405cdb4},  // 0.999
    {0x3fefffffff800000, 0x40114fe6a4f2e9d0},  // 1 - 2^-30
    {0xbfefffffffffff00, 0xc01582d58eaccf1f},  // -(1 - 2^-45)
    {0x3fe6667b5f1bef4a, 0x3fe773c9a7439a10},  // 0.70001000000000002
    {0xbfeb333333333333, 0xbff04954184f8aa5},  // -0.84999999999999998
    {0x3fe6666666666666, 0x3fe773a9da42b44f},  // 0.69999999999999996
    {0x3fe0000000000000, 0x3fde861fbb24c00a},  // 0.5
    {0xbfd3333333333333, 0xbfd1700774485ed2},  // -0.29999999999999999
    {0x01a56e1fc2f8f359, 0x01a2fdf36bf69b9f},  // 1e-300
};
// Float arguments for erfinv, most of them close to ±1.
inline constexpr RefPs kErfinvPs[] = {
    {0x3f7fffff, 0x407547cb},  // 1 - 2^-24
    {0xbf7bcd36, 0xbfd9369a},  // -0.98360002
    {0x3f3333db, 0x3f3b9e4d},  // 0.700010002
    {0x3f7fffef, 0x405d40b6},  // 0.999998987
};
// Most arguments are negative, down to about -38.47; -1, 0, 1.96 and 6 are the points elsewhere.
inline constexpr RefPd kCdfnormPd[] = {
    {0xc01404cba0988ef8, 0x3e92c66a0ab70aea},  // -5.0046830266107847
    {0xc042ab064dae1bf9, 0x00ade5b8bcbb6d59},  // -37.336129865659991
    {0xbff8a3d70a3d70a4, 0x3fafa1a6bd0962ee},  // -1.54
    {0xbffbb64007c28b34, 0x3fa5517a808a6b88},  // -1.7319946578142664
    {0xc008000000000000, 0x3f561de1f985b5d7},  // -3
    {0xc024000000000000, 0x3b226c75e84fb10d},  // -10
    {0xc034800000000000, 0x2ca1f6a3f82871ec},  // -20.5
    {0xc03a99999999999a, 0x1fa74c9e66a7b23e},  // -26.600000000000001
    {0xc043000000000000, 0x00000000037b23b8},  // -38
    {0xc043333333333333, 0x000000000000000d},  // -38.399999999999999
    {0xc0433c28f5c28f5c, 0x0000000000000001},  // -38.469999999999999
    {0xbff0000000000000, 0x3fc44ed0bb7cb20b},  // -1
    {0x0000000000000000, 0x3fe0000000000000},  // 0
    {0x3fff5c28f5c28f5c, 0x3fef33379d3bd367},  // 1.96
    {0x4018000000000000, 0x3fefffffff786788},  // 6
};
// Float arguments in the lower tail, down to about -13.9.
inline constexpr RefPs kCdfnormPs[] = {
    {0xc0bdcb61, 0x30ced08b},  // -5.93107653
    {0xc12d571c, 0x12bcaefe},  // -10.8337669
    {0xc15e6666, 0x00000017},  // -13.8999996
    {0xc0200000, 0x3bcb7a73},  // -2.5
};
// Large real parts appear with both signs. With the real part positive, the root's imaginary part
// is the small one; with it negative, the real part is. The root's imaginary part always takes the
// sign of the argument's imaginary part.
inline constexpr RefComplex kCsqrtPs[] = {
    {0x43e30d8a, 0x13f4293e, 0x41aa7a62, 0x113752cc},  // (454.105774, 6.16349274e-27)
    {0x6e76576d, 0xc821a224, 0x56fb1fd4, 0xb024c583},  // (1.90597509e+28, -165512.562)
    {0xae8b7dae, 0x16499ce4, 0x1e412155, 0x37059f3c},  // (-6.34331337e-11, 1.62861566e-25)
    {0x7149f2ca, 0x1e3ce508, 0x58635fa9, 0x04d4ad2d},  // (1.00000002e+30, 9.99999968e-21)
    {0xf149f2ca, 0x9e3ce508, 0x04d4ad2d, 0xd8635fa9},  // (-1.00000002e+30, -9.99999968e-21)
    {0x7f61b1e6, 0x2edbe6ff, 0x5f705ece, 0x0e6a337b},  // (3.00000001e+38, 1.00000001e-10)
    {0xff61b1e6, 0xaedbe6ff, 0x0e6a337b, 0xdf705ece},  // (-3.00000001e+38, -1.00000001e-10)
    {0x60ad78ec, 0x0da24260, 0x501502f9, 0x00008b61},  // (1.00000002e+20, 1e-30)
    {0xe0ad78ec, 0x8da24260, 0x00008b61, 0xd01502f9},  // (-1.00000002e+20, -1e-30)
    {0x000116c2, 0x7149f2ca, 0x5820c708, 0x5820c708},  // (9.9999461e-41, 1.00000002e+30)
    {0x40a00000, 0x9e3ce508, 0x400f1bbd, 0x9d28f3d8},  // (5, -9.99999968e-21)
    {0xc0000000, 0x0da24260, 0x0ce57822, 0x3fb504f3},  // (-2, 1e-30)
    {0x40400000, 0x40800000, 0x40000000, 0x3f800000},  // (3, 4)
    {0xc0400000, 0x40800000, 0x3f800000, 0x40000000},  // (-3, 4)
    {0x3f000000, 0xbe800000, 0x3f3a48cd, 0xbe2fe732},  // (0.5, -0.25)
    {0x00000001, 0x00000002, 0x1a664299, 0x1a0e4f00},  // (1.40129846e-45, 2.80259693e-45)
};

#endif

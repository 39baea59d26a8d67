// Memory and register footprint of the 256-bit construction and movement
// forms: which bytes of the result storage and of memory each one writes
// or reads, seen through a raw call (argument registers and the result
// pointer x8 set by hand, so no compiler copy hides a stray byte), and
// what _mm256_zeroupper does to the register file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "unit_support.h"

namespace {

constexpr unsigned char kCanary = 0x5A;

// Calls fn with x0-x7 from x and x8 = ret; returns x0 and x1 (a 128-bit
// result) in out.
void CallRaw(const void *fn, const uint64_t (&x)[8], void *ret, uint64_t out[2]) {
  register uint64_t x0 __asm__("x0") = x[0];
  register uint64_t x1 __asm__("x1") = x[1];
  register uint64_t x2 __asm__("x2") = x[2];
  register uint64_t x3 __asm__("x3") = x[3];
  register uint64_t x4 __asm__("x4") = x[4];
  register uint64_t x5 __asm__("x5") = x[5];
  register uint64_t x6 __asm__("x6") = x[6];
  register uint64_t x7 __asm__("x7") = x[7];
  register void *x8 __asm__("x8") = ret;
  __asm__ volatile("blr %[fn]"
                   : "+r"(x0), "+r"(x1), "+r"(x2), "+r"(x3), "+r"(x4), "+r"(x5), "+r"(x6), "+r"(x7),
                     "+r"(x8)
                   : [fn] "r"(fn)
                   : "x9", "x10", "x11", "x12", "x13", "x14", "x15", "x16", "x17", "x18", "x30", "v0",
                     "v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9", "v10", "v11", "v12", "v13",
                     "v14", "v15", "v16", "v17", "v18", "v19", "v20", "v21", "v22", "v23", "v24",
                     "v25", "v26", "v27", "v28", "v29", "v30", "v31", "p0", "p1", "p2", "p3", "p4",
                     "p5", "p6", "p7", "p8", "p9", "p10", "p11", "p12", "p13", "p14", "p15", "cc",
                     "memory");
  out[0] = x0, out[1] = x1;
}

// A 32-byte result slot between canaries: Ret() is what x8 points at.
struct ResultSlot {
  alignas(32) unsigned char bytes[96];
  ResultSlot() { std::memset(bytes, kCanary, sizeof bytes); }
  unsigned char *Ret() { return bytes + 32; }
  // Bytes outside [32 + from, 32 + to) that lost their canary.
  int StrayWrites(int from = 0, int to = 32) const {
    int n = 0;
    for (int i = 0; i < 96; i++)
      if ((i < 32 + from || i >= 32 + to) && bytes[i] != kCanary) n++;
    return n;
  }
};

template <typename F>
const void *Fn(F *f) {
  return reinterpret_cast<const void *>(f);
}

uint64_t Word(const unsigned char *p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

// The two widening casts whose upper half is the caller's: in every build
// type, whatever the optimiser would make of a C body.
TEST(Move256Half, WideningCastWritesOnlyTheLowHalf) {
  unsigned char a[16];
  for (int i = 0; i < 16; i++) a[i] = static_cast<unsigned char>(0x80 + i);
  const uint64_t x[8] = {Word(a), Word(a + 8)};
  uint64_t out[2];
  struct Cast {
    const char *name;
    const void *fn;
  } const casts[] = {{"_mm256_castph128_ph256", Fn(&_mm256_castph128_ph256)},
                     {"_mm256_castpd128_pd256", Fn(&_mm256_castpd128_pd256)}};
  for (const Cast &c : casts) {
    ResultSlot cast;
    CallRaw(c.fn, x, cast.Ret(), out);
    EXPECT_EQ(0, std::memcmp(cast.Ret(), a, 16)) << c.name;
    EXPECT_EQ(0, cast.StrayWrites(0, 16))
        << c.name << ": bytes 16-31 of the result storage keep what they held";
  }
  ResultSlot zext;
  CallRaw(Fn(&_mm256_zextph128_ph256), x, zext.Ret(), out);
  EXPECT_EQ(0, std::memcmp(zext.Ret(), a, 16));
  for (int i = 16; i < 32; i++) EXPECT_EQ(0, zext.Ret()[i]) << "byte " << i;
  EXPECT_EQ(0, zext.StrayWrites());
}

TEST(Move256Half, NarrowingCastReadsOnlyTheLowHalf) {
  GuardedPage page;
  unsigned char *a = page.Edge(16);  // bytes 16-31 of the operand would fault
  for (int i = 0; i < 16; i++) a[i] = static_cast<unsigned char>(0x31 * i + 7);
  const uint64_t x[8] = {reinterpret_cast<uint64_t>(a)};
  uint64_t out[2];
  ResultSlot slot;
  CallRaw(Fn(&_mm256_castph256_ph128), x, slot.Ret(), out);
  EXPECT_EQ(Word(a), out[0]);
  EXPECT_EQ(Word(a + 8), out[1]);
  EXPECT_EQ(0, slot.StrayWrites(0, 0));
}

// Unspecified bytes, but only in the result storage; FPCR untouched.
TEST(Move256Half, UndefinedWritesOnlyItsResult) {
  const uint64_t fpcr = ReadFpcr();
  const uint64_t x[8] = {};
  uint64_t out[2];
  ResultSlot slot;
  CallRaw(Fn(&_mm256_undefined_ph), x, slot.Ret(), out);
  EXPECT_EQ(0, slot.StrayWrites());
  EXPECT_EQ(fpcr, ReadFpcr());
}

// The memory broadcasts read exactly their 16, 16, 4 or 8 bytes: placed
// against either guard page, any further byte would fault.
TEST(Move256, MemoryBroadcastsReadExactlyTheirBytes) {
  struct Form {
    const char *name;
    const void *fn;
    int bytes;
  } const forms[] = {{"_mm256_broadcast_ps", Fn(&_mm256_broadcast_ps), 16},
                     {"_mm256_broadcast_pd", Fn(&_mm256_broadcast_pd), 16},
                     {"_mm256_broadcast_ss", Fn(&_mm256_broadcast_ss), 4},
                     {"_mm256_broadcast_sd", Fn(&_mm256_broadcast_sd), 8}};
  GuardedPage page;
  for (const Form &f : forms) {
    for (unsigned char *p : {page.Front(), page.Edge(f.bytes)}) {
      for (int i = 0; i < f.bytes; i++) p[i] = static_cast<unsigned char>(0x11 * (i + 1));
      const uint64_t x[8] = {reinterpret_cast<uint64_t>(p)};
      uint64_t out[2];
      ResultSlot slot;
      CallRaw(f.fn, x, slot.Ret(), out);
      for (int i = 0; i < 32; i++)
        ASSERT_EQ(p[i % f.bytes], slot.Ret()[i]) << f.name << " byte " << i;
      EXPECT_EQ(0, slot.StrayWrites()) << f.name;
    }
  }
}

// With k = 0 every masked form gives its pass-through (src, or a for the
// mask blends) or zero, writes exactly its result and nothing else: its
// operand copies lie between canaries too (it may use them as scratch).
// Arguments by kind: V a 256-bit operand (pointer to its copy), k the
// mask, Q a 128-bit value (an even-odd register pair), i an immediate.
struct MaskZeroForm {
  const char *name;
  const void *fn;
  const char *args;
  bool zero;    // zero-masked: 0 in every lane, else the first operand
  bool narrow;  // 128-bit result in x0, x1
};
template <size_t N>
void CheckMaskZero(const MaskZeroForm (&forms)[N]) {
  for (const MaskZeroForm &f : forms) {
    for (int imm : {0, 1}) {
      // Operand copies, each 32 bytes with 32 canary bytes after it.
      alignas(32) unsigned char arena[3][64];
      std::memset(arena, kCanary, sizeof arena);
      uint64_t x[8] = {};
      int reg = 0, vec = 0;
      for (const char *c = f.args; *c; c++) {
        if (*c == 'V') {
          for (int i = 0; i < 32; i++) arena[vec][i] = static_cast<unsigned char>(0x40 + 32 * vec + i);
          x[reg++] = reinterpret_cast<uint64_t>(arena[vec++]);
        } else if (*c == 'Q') {
          reg += reg & 1;
          x[reg++] = 0x0706050403020100ull, x[reg++] = 0x0F0E0D0C0B0A0908ull;
        } else {
          x[reg++] = *c == 'i' ? static_cast<uint64_t>(imm) : 0;
        }
      }
      uint64_t out[2];
      ResultSlot slot;
      CallRaw(f.fn, x, slot.Ret(), out);
      const std::string what = std::string(f.name) + " imm " + std::to_string(imm);
      unsigned char want[32] = {};
      if (!f.zero)
        for (int i = 0; i < 32; i++) want[i] = static_cast<unsigned char>(0x40 + i);
      if (f.narrow) {
        EXPECT_EQ(0u, out[0] | out[1]) << what;
        EXPECT_EQ(0, slot.StrayWrites(0, 0)) << what;
      } else {
        EXPECT_EQ(0, std::memcmp(slot.Ret(), want, 32)) << what;
        EXPECT_EQ(0, slot.StrayWrites()) << what;
      }
      for (int v = 0; v < 3; v++)
        for (int i = 32; i < 64; i++) ASSERT_EQ(kCanary, arena[v][i]) << what << " operand " << v;
    }
  }
}
#define F(name, args, zero, narrow) {#name, Fn(&name), args, zero, narrow}
const MaskZeroForm kMaskZeroMoves[] = {
    F(_mm256_mask_blend_epi8, "kVV", false, false), F(_mm256_mask_blend_epi16, "kVV", false, false),
    F(_mm256_mask_blend_epi32, "kVV", false, false), F(_mm256_mask_blend_ps, "kVV", false, false),
    F(_mm256_mask_blend_epi64, "kVV", false, false), F(_mm256_mask_blend_pd, "kVV", false, false),
    F(_mm256_mask_blend_ph, "kVV", false, false), F(_mm256_mask_broadcastb_epi8, "VkQ", false, false),
    F(_mm256_maskz_broadcastb_epi8, "kQ", true, false), F(_mm256_mask_broadcastw_epi16, "VkQ", false, false),
    F(_mm256_maskz_broadcastw_epi16, "kQ", true, false), F(_mm256_mask_broadcastd_epi32, "VkQ", false, false),
    F(_mm256_maskz_broadcastd_epi32, "kQ", true, false), F(_mm256_mask_broadcastss_ps, "VkQ", false, false),
    F(_mm256_maskz_broadcastss_ps, "kQ", true, false), F(_mm256_mask_broadcastq_epi64, "VkQ", false, false),
    F(_mm256_maskz_broadcastq_epi64, "kQ", true, false), F(_mm256_mask_broadcastsd_pd, "VkQ", false, false),
    F(_mm256_maskz_broadcastsd_pd, "kQ", true, false), F(_mm256_mask_broadcast_i32x2, "VkQ", false, false),
    F(_mm256_mask_broadcast_f32x2, "VkQ", false, false), F(_mm256_maskz_broadcast_f32x2, "kQ", true, false),
    F(_mm256_mask_broadcast_i32x4, "VkQ", false, false), F(_mm256_mask_broadcast_f32x4, "VkQ", false, false),
    F(_mm256_mask_broadcast_i64x2, "VkQ", false, false), F(_mm256_mask_broadcast_f64x2, "VkQ", false, false),
    F(_mm256_mask_movedup_pd, "VkV", false, false), F(_mm256_maskz_movedup_pd, "kV", true, false),
    F(_mm256_mask_moveldup_ps, "VkV", false, false), F(_mm256_maskz_moveldup_ps, "kV", true, false),
    F(_mm256_mask_movehdup_ps, "VkV", false, false), F(_mm256_maskz_movehdup_ps, "kV", true, false),
    F(_mm256_mask_set1_epi8, "Vki", false, false), F(_mm256_maskz_set1_epi8, "ki", true, false),
    F(_mm256_mask_set1_epi16, "Vki", false, false), F(_mm256_maskz_set1_epi16, "ki", true, false),
    F(_mm256_mask_set1_epi32, "Vki", false, false), F(_mm256_maskz_set1_epi32, "ki", true, false),
    F(_mm256_mask_set1_epi64, "Vki", false, false), F(_mm256_maskz_set1_epi64, "ki", true, false),
};

TEST(Move256, MaskZeroGivesPassThroughAndTouchesNothingElse) { CheckMaskZero(kMaskZeroMoves); }

const MaskZeroForm kMaskZeroLanes[] = {
    F(_mm256_mask_inserti32x4, "VkVQi", false, false), F(_mm256_maskz_inserti32x4, "kVQi", true, false),
    F(_mm256_mask_insertf32x4, "VkVQi", false, false), F(_mm256_maskz_insertf32x4, "kVQi", true, false),
    F(_mm256_mask_inserti64x2, "VkVQi", false, false), F(_mm256_maskz_inserti64x2, "kVQi", true, false),
    F(_mm256_mask_insertf64x2, "VkVQi", false, false), F(_mm256_maskz_insertf64x2, "kVQi", true, false),
    F(_mm256_maskz_extracti32x4_epi32, "kVi", true, true), F(_mm256_maskz_extractf32x4_ps, "kVi", true, true),
    F(_mm256_maskz_extracti64x2_epi64, "kVi", true, true), F(_mm256_maskz_extractf64x2_pd, "kVi", true, true),
};
#undef F

TEST(Move256, MaskZeroInsertsAndExtractsGivePassThrough) { CheckMaskZero(kMaskZeroLanes); }

#undef F

// Calls fn with every z register loaded from in (32 registers of vl
// bytes) under a caller FPCR of its own (toward zero, FZ), stores the
// registers to out after it returns and checks FPCR came back unchanged.
#define TV_Z_LOAD(n) "ldr z" #n ", [x19, #" #n ", mul vl]\n\t"
#define TV_Z_STORE(n) "str z" #n ", [x20, #" #n ", mul vl]\n\t"
#define TV_Z_EACH(M)                                                         \
  M(0) M(1) M(2) M(3) M(4) M(5) M(6) M(7) M(8) M(9) M(10) M(11) M(12) M(13) M(14) M(15) \
  M(16) M(17) M(18) M(19) M(20) M(21) M(22) M(23) M(24) M(25) M(26) M(27) M(28) M(29) M(30) M(31)
uint64_t RunOnRegisters(const void *call, std::vector<unsigned char> &in, std::vector<unsigned char> &out) {
  uint64_t vl;
  __asm__("rdvl %0, #1" : "=r"(vl));
  in.assign(32 * vl, 0);
  out.assign(32 * vl, 0xEE);
  for (size_t i = 0; i < in.size(); i++) in[i] = static_cast<unsigned char>(i * 7 + i / vl + 1) | 1;
  const std::vector<unsigned char> before = in;
  const uint64_t fpcr = ReadFpcr();
  const uint64_t mine = (fpcr & ~(7ull << 22)) | 3ull << 22 | 1ull << 24;  // toward zero, FZ
  WriteFpcr(mine);
  register const unsigned char *src __asm__("x19") = in.data();
  register unsigned char *dst __asm__("x20") = out.data();
  register const void *fn __asm__("x21") = call;
  __asm__ volatile(TV_Z_EACH(TV_Z_LOAD) "blr x21\n\t" TV_Z_EACH(TV_Z_STORE)
                   :
                   : "r"(src), "r"(dst), "r"(fn)
                   : "x0", "x1", "x2", "x3", "x4", "x5", "x6", "x7", "x8", "x9", "x10", "x11", "x12",
                     "x13", "x14", "x15", "x16", "x17", "x18", "x30", "v0", "v1", "v2", "v3", "v4",
                     "v5", "v6", "v7", "v8", "v9", "v10", "v11", "v12", "v13", "v14", "v15", "v16",
                     "v17", "v18", "v19", "v20", "v21", "v22", "v23", "v24", "v25", "v26", "v27",
                     "v28", "v29", "v30", "v31", "p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7",
                     "p8", "p9", "p10", "p11", "p12", "p13", "p14", "p15", "cc", "memory");
  const uint64_t after = ReadFpcr();
  WriteFpcr(fpcr);
  EXPECT_EQ(mine, after);
  EXPECT_EQ(before, in);
  return vl;
}

// _mm256_zeroupper: libtrovec's SVE form clears bits 128 and up of all 32
// vector registers and keeps bits 0-127 (so d8-d15); libtrovec512's NEON
// form changes no register. Neither writes memory or FPCR.
TEST(Move256, ZeroupperClearsOnlyTheUpperBitsOfEveryRegister) {
  std::vector<unsigned char> in, out;
  const uint64_t vl = RunOnRegisters(Fn(&_mm256_zeroupper), in, out);
  const size_t kept = Is512Build() ? vl : 16;
  for (size_t r = 0; r < 32; r++) {
    EXPECT_EQ(0, std::memcmp(&out[r * vl], &in[r * vl], kept)) << "kept bits of z" << r;
    for (size_t i = kept; i < vl; i++) ASSERT_EQ(0, out[r * vl + i]) << "z" << r << " byte " << i;
  }
}

// _mm256_zeroall: every bit of every vector register cleared but bits
// 0-63 of v8-v15, which the procedure-call standard has a callee keep;
// no memory written, FPCR unchanged.
TEST(Move256, ZeroallClearsAllButTheCalleeSavedLowHalves) {
  std::vector<unsigned char> in, out;
  const uint64_t vl = RunOnRegisters(Fn(&_mm256_zeroall), in, out);
  for (size_t r = 0; r < 32; r++) {
    const size_t kept = r >= 8 && r <= 15 ? 8 : 0;
    EXPECT_EQ(0, std::memcmp(&out[r * vl], &in[r * vl], kept)) << "bits 0-63 of z" << r;
    for (size_t i = kept; i < vl; i++) ASSERT_EQ(0, out[r * vl + i]) << "z" << r << " byte " << i;
  }
}

}  // namespace

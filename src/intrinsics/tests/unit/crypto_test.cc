// Known-answer tests of the cryptographic intrinsics (FIPS-197 cipher and
// key expansion, SHA-1 and SHA-256 digests computed through the message and
// round helpers), and the immediates wider than the x86 8-bit field.
#include <gtest/gtest.h>

#include <string>

#include "unit_support.h"

namespace {

// Reads two hex digits per byte, so the string lists bytes in memory order: "0001…" puts 0x00 in
// byte 0 and 0x01 in byte 1. It needs at least 32 hex characters, and std::stoul throws on a
// non-hex pair.
__m128i FromHex(const char *hex) {  // bytes in memory order
  __m128i v;
  for (int i = 0; i < 16; i++) v.__u8[i] = uint8_t(std::stoul(std::string(hex + 2 * i, 2), nullptr, 16));
  return v;
}
bool Same(__m128i a, __m128i b) { return std::memcmp(&a, &b, 16) == 0; }
__m128i Xor(__m128i a, __m128i b) {
  for (int i = 0; i < 2; i++) a.__u64[i] ^= b.__u64[i];
  return a;
}
// Adds each 32-bit lane modulo 2^32, as the SHA-256 schedule and round inputs need.
__m128i Add32(__m128i a, __m128i b) {
  for (int i = 0; i < 4; i++) a.__u32[i] += b.__u32[i];
  return a;
}

// One step of the AES-128 key schedule from the assist word (dword 3).
__m128i NextRoundKey(__m128i key, __m128i assist) {
  // Dword 3 of the assist value feeds word 0; each later word XORs its key word with the new word
  // before it. That running XOR is the AES-128 recurrence w[i] = w[i-4] ^ w[i-1].
  uint32_t w = assist.__u32[3];
  __m128i r;
  r.__u32[0] = key.__u32[0] ^ w;
  for (int i = 1; i < 4; i++) r.__u32[i] = key.__u32[i] ^ r.__u32[i - 1];
  return r;
}

// k must have room for 11 round keys. Each key comes from the one before it and the next round
// constant. The constants double in GF(2^8), so 0x80 doubled wraps to 0x1b.
void ExpandKey(__m128i key, __m128i k[11]) {
  k[0] = key;
  static const int rcon[] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1b, 0x36};
  for (int i = 1; i <= 10; i++) k[i] = NextRoundKey(k[i - 1], _mm_aeskeygenassist_si128(k[i - 1], rcon[i - 1]));
}

}  // namespace

TEST(CryptoTest, Fips197CipherAndEquivalentInverseCipher) {
  __m128i k[11];
  ExpandKey(FromHex("000102030405060708090a0b0c0d0e0f"), k);
  EXPECT_TRUE(Same(k[10], FromHex("13111d7fe3944a17f307a78b4d2b30c5")));
  const __m128i plain = FromHex("00112233445566778899aabbccddeeff");
  const __m128i cipher = FromHex("69c4e0d86a7b0430d8cdb78070b4c55a");
  // Whitening with k[0], nine full rounds, then a last round without MixColumns.
  __m128i s = Xor(plain, k[0]);
  for (int i = 1; i < 10; i++) s = _mm_aesenc_si128(s, k[i]);
  s = _mm_aesenclast_si128(s, k[10]);
  EXPECT_TRUE(Same(s, cipher));
  // The equivalent inverse cipher needs keys 9 to 1 passed through InvMixColumns (aesimc); k[10]
  // and k[0] are used as they are.
  s = Xor(cipher, k[10]);
  for (int i = 9; i > 0; i--) s = _mm_aesdec_si128(s, _mm_aesimc_si128(k[i]));
  s = _mm_aesdeclast_si128(s, k[0]);
  EXPECT_TRUE(Same(s, plain));
}

TEST(CryptoTest, Fips197KeyExpansionWordsAndWideImmediates) {
  const __m128i key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  __m128i round1 = NextRoundKey(key, _mm_aeskeygenassist_si128(key, 0x01));
  EXPECT_TRUE(Same(round1, FromHex("a0fafe1788542cb123a339392a6c7605")));
  // Only the low 8 bits of the immediate are the round constant.
  EXPECT_TRUE(Same(_mm_aeskeygenassist_si128(key, 0x101), _mm_aeskeygenassist_si128(key, 0x01)));
  // -256 is 0xFFFFFF00 in 32-bit two's complement, so its low byte is 0.
  EXPECT_TRUE(Same(_mm_aeskeygenassist_si128(key, -256), _mm_aeskeygenassist_si128(key, 0)));
}

TEST(CryptoTest, CarryLessAndFieldEdges) {
  __m128i a = {}, b = {};
  a.__u64[0] = 0x8000000000000000ull;
  // Bit 63 times bit 63 gives bit 126, which is bit 62 of the high qword.
  __m128i p = _mm_clmulepi64_si128(a, a, 0);
  EXPECT_EQ(p.__u64[1], 1ull << 62);  // bit 126
  EXPECT_EQ(p.__u64[0], 0u);
  a.__u64[1] = 3, b.__u64[1] = 5, b.__u64[0] = 7;
  // Immediate bit 0 picks a's qword and bit 4 picks b's, so 0x11 multiplies 3 by 5 carry-lessly:
  // 0b11 times 0b101 gives 0b1111, which is 15.
  EXPECT_EQ(_mm_clmulepi64_si128(a, b, 0x11).__u64[0], 15u);  // (x+1)(x^2+1)
  // 0xEE has bits 0 and 4 clear, so it selects the same low qwords as 0x00.
  EXPECT_TRUE(Same(_mm_clmulepi64_si128(a, b, 0xEE), _mm_clmulepi64_si128(a, b, 0x00)));
  EXPECT_TRUE(Same(_mm_clmulepi64_si128(a, b, 0x111), _mm_clmulepi64_si128(a, b, 0x11)));

  __m128i identity;
  // Both qwords hold the identity bit matrix, so an affine transform with constant 0 must give x
  // back.
  identity.__u64[0] = identity.__u64[1] = 0x0102040810204080ull;
  __m128i x;
  for (int i = 0; i < 16; i++) x.__u8[i] = uint8_t(i * 17 + 3);
  EXPECT_TRUE(Same(_mm_gf2p8affine_epi64_epi8(x, identity, 0), x));
  x.__u8[0] = 0, x.__u8[1] = 0x53, x.__u8[2] = 1;
  // The inverse form first inverts each byte in GF(2^8), with 0 mapping to 0, then applies the
  // identity matrix. So 1 stays 1 and 0x53 becomes its inverse 0xCA.
  __m128i inv = _mm_gf2p8affineinv_epi64_epi8(x, identity, 0);
  EXPECT_EQ(inv.__u8[0], 0);
  EXPECT_EQ(inv.__u8[1], 0xCA);
  EXPECT_EQ(inv.__u8[2], 1);
  // imm bits above the low 8 are not part of the constant.
  EXPECT_TRUE(Same(_mm_gf2p8affine_epi64_epi8(x, identity, 0x1A5), _mm_gf2p8affine_epi64_epi8(x, identity, 0xA5)));

  __m128i ctrl = {}, data;
  data.__u64[0] = 0xF00000000000000Full, data.__u64[1] = 0x0123456789ABCDEFull;
  // The 8-bit field starting at bit 60 wraps to bits 0..3, giving 0xF and 0xF, so 0xFF. Only the
  // low 6 bits of 68 count, and 68 mod 64 = 4, so bits 4..11 of 0x…DEF give 0xDE.
  ctrl.__u8[0] = 60, ctrl.__u8[8] = 4 + 64;  // bits 60..63 and 0..3; 4..11
  __m128i m = _mm_multishift_epi64_epi8(ctrl, data);
  EXPECT_EQ(m.__u8[0], 0xFF);
  EXPECT_EQ(m.__u8[8], 0xDE);
}

namespace {

// w0 goes in the lowest dword.
__m128i Words(uint32_t w0, uint32_t w1, uint32_t w2, uint32_t w3) {
  __m128i v;
  v.__u32[0] = w0, v.__u32[1] = w1, v.__u32[2] = w2, v.__u32[3] = w3;
  return v;
}
// The message words of one padded block of "abc".
void AbcBlock(uint32_t w[16]) {
  // Puts 'a', 'b', 'c' and the 0x80 padding byte in one big-endian word; the last word holds the
  // message length, 24 bits.
  for (int i = 0; i < 16; i++) w[i] = 0;
  w[0] = 0x61626380u;
  w[15] = 24;
}
// n must be between 1 and 31; it is only called with 5 and 30.
uint32_t Rol(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

}  // namespace

TEST(CryptoTest, Sha256DigestThroughTheRoundHelpers) {
  static const uint32_t K[64] = {
      0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
      0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
      0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
      0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
      0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
      0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
      0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
      0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
  const uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  uint32_t w[16];
  AbcBlock(w);
  __m128i msg[16];
  for (int g = 0; g < 4; g++) msg[g] = Words(w[4 * g], w[4 * g + 1], w[4 * g + 2], w[4 * g + 3]);
  // Group g holds W[4g..4g+3]. msg1 adds sigma0 of the words 15 back, the next line adds
  // W[t-7..t-4] drawn from two groups, and msg2 adds sigma1 of the previous group.
  for (int g = 4; g < 16; g++) {
    __m128i x = _mm_sha256msg1_epu32(msg[g - 4], msg[g - 3]);
    const __m128i &p = msg[g - 2], &q = msg[g - 1];  // + W[t-7 .. t-4]
    x = Add32(x, Words(p.__u32[1], p.__u32[2], p.__u32[3], q.__u32[0]));
    msg[g] = _mm_sha256msg2_epu32(x, q);
  }
  // Places A, B, E, F in dwords 3 to 0 and C, D, G, H the same way, the layout sha256rnds2 uses.
  __m128i abef = Words(h[5], h[4], h[1], h[0]), cdgh = Words(h[7], h[6], h[3], h[2]);
  for (int g = 0; g < 16; g++) {
    __m128i wk = Add32(msg[g], Words(K[4 * g], K[4 * g + 1], K[4 * g + 2], K[4 * g + 3]));
    for (int half = 0; half < 2; half++) {
      // Each call runs two rounds on wk dwords 0 and 1, so the second half shifts dwords 2 and 3
      // down. After two rounds the old A, B, E, F become C, D, G, H, which is why the state
      // registers swap.
      __m128i next = _mm_sha256rnds2_epu32(cdgh, abef, half ? Words(wk.__u32[2], wk.__u32[3], 0, 0) : wk);
      cdgh = abef;
      abef = next;
    }
  }
  const uint32_t digest[8] = {abef.__u32[3] + h[0], abef.__u32[2] + h[1], cdgh.__u32[3] + h[2],
                              cdgh.__u32[2] + h[3], abef.__u32[1] + h[4], abef.__u32[0] + h[5],
                              cdgh.__u32[1] + h[6], cdgh.__u32[0] + h[7]};
  const uint32_t want[8] = {0xba7816bf, 0x8f01cfea, 0x414140de, 0x5dae2223,
                            0xb00361a3, 0x96177a9c, 0xb410ff61, 0xf20015ad};
  for (int i = 0; i < 8; i++) EXPECT_EQ(digest[i], want[i]) << i;
}

// SHA-1 has no four-round intrinsic in this set: the schedule comes from
// the message helpers, E + W of each four-round group from sha1nexte, and
// the rounds are written out.
TEST(CryptoTest, Sha1DigestThroughTheMessageHelpers) {
  const uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  uint32_t w[16];
  AbcBlock(w);
  __m128i msg[20];  // dword 3 holds the group's first word
  // Word order is reversed so that dword 3 holds the group's first word.
  for (int g = 0; g < 4; g++) msg[g] = Words(w[4 * g + 3], w[4 * g + 2], w[4 * g + 1], w[4 * g]);
  for (int g = 4; g < 20; g++) {
    // sha1msg1, then XOR with the group two back, then sha1msg2 with the previous group give the
    // next four schedule words.
    __m128i x = Xor(_mm_sha1msg1_epu32(msg[g - 4], msg[g - 3]), msg[g - 2]);
    msg[g] = _mm_sha1msg2_epu32(x, msg[g - 1]);
  }
  uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
  uint32_t group_a = 0;  // A at the start of the previous four-round group
  for (int t = 0; t < 80; t++) {
    // Since dword 3 holds the first word, round t reads dword 3 - t % 4 of its group.
    uint32_t wt = msg[t / 4].__u32[3 - t % 4];
    if (t % 4 == 0) {
      // The group's first E is that A rotated by 30.
      if (t) EXPECT_EQ(_mm_sha1nexte_epu32(Words(0, 0, 0, group_a), msg[t / 4]).__u32[3], e + wt) << t;
      // A is saved only after the check, so the next group's check uses the A from the start of
      // this group.
      group_a = a;
    }
    // Choose for rounds 0 to 19, parity for 20 to 39 and 60 to 79, majority for 40 to 59.
    uint32_t f = t < 20 ? (b & c) | (~b & d) : t < 40 || t >= 60 ? b ^ c ^ d : (b & c) | (b & d) | (c & d);
    uint32_t k = t < 20 ? 0x5A827999 : t < 40 ? 0x6ED9EBA1 : t < 60 ? 0x8F1BBCDC : 0xCA62C1D6;
    uint32_t next = Rol(a, 5) + f + e + wt + k;
    e = d, d = c, c = Rol(b, 30), b = a, a = next;
  }
  const uint32_t digest[5] = {a + h[0], b + h[1], c + h[2], d + h[3], e + h[4]};
  const uint32_t want[5] = {0xa9993e36, 0x4706816a, 0xba3e2571, 0x7850c26c, 0x9cd0d89d};
  for (int i = 0; i < 5; i++) EXPECT_EQ(digest[i], want[i]) << i;
}

// The masked 64-bit extended stores of the NEON forms write the selected
// elements' bytes and nothing else: unselected elements may lie in an
// inaccessible page, and the window's other bytes keep whatever another
// writer put there meanwhile. Both builds (the hidden NEON forms are
// called through the static archive).
#include <gtest/gtest.h>

#include "unit_support.h"

extern "C" {
void _mm512_mask_extstore_pd_neon(void *mt, __mmask8 k, __m512d v, _MM_DOWNCONV_PD_ENUM conv, int hint);
void _mm512_mask_extstore_epi64_neon(void *mt, __mmask8 k, __m512i v, _MM_DOWNCONV_EPI64_ENUM conv, int hint);
}

namespace {

using Store = void (*)(void *mt, __mmask8 k, const unsigned char *v);
const struct {
  const char *name;
  Store fn;
} kStores[] = {
    {"_mm512_mask_extstore_pd",
     [](void *mt, __mmask8 k, const unsigned char *v) {
       _mm512_mask_extstore_pd_neon(mt, k, FromBytes<__m512d>(v), _MM_DOWNCONV_PD_NONE, 0);
     }},
    {"_mm512_mask_extstore_epi64",
     [](void *mt, __mmask8 k, const unsigned char *v) {
       _mm512_mask_extstore_epi64_neon(mt, k, FromBytes<__m512i>(v), _MM_DOWNCONV_EPI64_NONE, 0);
     }},
};

TEST(NeonExtstore512, WritesOnlySelectedElements) {
  GuardedPage page;
  unsigned char v[64];
  for (int b = 0; b < 64; b++) v[b] = static_cast<unsigned char>(0x40 + b);
  for (const auto &f : kStores) {
    for (unsigned k : {0x00u, 0x01u, 0x80u, 0x81u, 0x3Cu, 0xF0u, 0x0Fu, 0xFFu}) {
      const unsigned sel = k & 0xFF;
      if (sel == 0) {  // nothing is written: an inaccessible window is fine
        f.fn(page.Front() - 128, static_cast<__mmask8>(k), v);
        continue;
      }
      // The window starts in the front guard page below the lowest selected
      // element, or ends in the back one above the highest: the unselected
      // elements there must not be touched.
      const int lo = __builtin_ctz(sel), hi = 31 - __builtin_clz(sel);
      for (unsigned char *mt : {page.Front() - 8 * lo, page.Edge(8 * (hi + 1))}) {
        for (unsigned char *p = page.Front(); p < page.Front() + page.Size(); p++) *p = 0xA5;
        f.fn(mt, static_cast<__mmask8>(k), v);
        for (int i = 0; i < 8; i++) {
          unsigned char *e = mt + 8 * i;
          if (e < page.Front() || e >= page.Front() + page.Size()) continue;
          for (int b = 0; b < 8; b++)
            ASSERT_EQ(e[b], (sel >> i & 1) ? v[8 * i + b] : 0xA5) << f.name << " k=" << std::hex << k << " i=" << i;
        }
      }
    }
  }
}

}  // namespace

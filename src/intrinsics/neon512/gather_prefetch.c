/* 512-bit gather and scatter prefetches on NEON: the lane addresses of
 * the gathers and scatters (gather_scatter.h), one cache prefetch per
 * selected lane in ascending order, for loading (gathers) or storing
 * (scatters). A prefetch reads and writes no memory and never faults,
 * whatever the address.
 *
 * The hint takes the library's prefetch hints: _MM_HINT_T0 prefetches
 * into the level-1 cache, _MM_HINT_T1 into level 2, both keeping the line;
 * every other value prefetches nothing. The hint is decoded once, after
 * the addresses are computed. The conversion argument of the extended
 * forms is ignored. Only NEON forms exist: both builds export them. */
#include "gather_scatter.h"
#include "tv_neon512.h"

#define TV_PRF_RUN(op)                                                        \
  for (int i = 0; i < n; i++)                                                 \
    if (k >> i & 1) __asm__ volatile("prfm " op ", [%0]" : : "r"(addr[i]))
static inline void tv_prefetch_lanes(uint64_t k, const int32_t *i32, const int64_t *i64, const void *base,
                                     int scale, int hint, int n, int store) {
  const char *addr[16];
  for (int i = 0; i < n; i++) addr[i] = tv_lane_addr(base, tv_lane_index(i32, i64, i), scale);
  if (hint == _MM_HINT_T0) {
    if (store) {
      TV_PRF_RUN("pstl1keep");
    } else {
      TV_PRF_RUN("pldl1keep");
    }
  } else if (hint == _MM_HINT_T1) {
    if (store) {
      TV_PRF_RUN("pstl2keep");
    } else {
      TV_PRF_RUN("pldl2keep");
    }
  }
}

#define TV_I32(v) (v).__i32, NULL
#define TV_I64(v) NULL, (v).__i64

#define TV_PREFETCH_GATHER(op, itype, IDXSEL, n, kt)                          \
  TV_NEON512_BOTH(void, _mm512_prefetch_##op, (itype vindex, void const *base_addr, int scale, int hint)) { \
    tv_prefetch_lanes(0xFFFF, IDXSEL(vindex), base_addr, scale, hint, n, 0);  \
  }                                                                           \
  TV_NEON512_BOTH(void, _mm512_mask_prefetch_##op,                            \
                  (itype vindex, kt k, void const *base_addr, int scale, int hint)) { \
    tv_prefetch_lanes(k, IDXSEL(vindex), base_addr, scale, hint, n, 0);       \
  }
#define TV_PREFETCH_SCATTER(op, itype, IDXSEL, n, kt)                         \
  TV_NEON512_BOTH(void, _mm512_prefetch_##op, (void *base_addr, itype vindex, int scale, int hint)) { \
    tv_prefetch_lanes(0xFFFF, IDXSEL(vindex), base_addr, scale, hint, n, 1);  \
  }                                                                           \
  TV_NEON512_BOTH(void, _mm512_mask_prefetch_##op,                            \
                  (void *base_addr, kt k, itype vindex, int scale, int hint)) { \
    tv_prefetch_lanes(k, IDXSEL(vindex), base_addr, scale, hint, n, 1);       \
  }
TV_PREFETCH_GATHER(i32gather_ps, __m512i, TV_I32, 16, __mmask16)
TV_PREFETCH_GATHER(i32gather_pd, __m256i, TV_I32, 8, __mmask8)
TV_PREFETCH_GATHER(i64gather_ps, __m512i, TV_I64, 8, __mmask8)
TV_PREFETCH_GATHER(i64gather_pd, __m512i, TV_I64, 8, __mmask8)
TV_PREFETCH_SCATTER(i32scatter_ps, __m512i, TV_I32, 16, __mmask16)
TV_PREFETCH_SCATTER(i32scatter_pd, __m256i, TV_I32, 8, __mmask8)
TV_PREFETCH_SCATTER(i64scatter_ps, __m512i, TV_I64, 8, __mmask8)
TV_PREFETCH_SCATTER(i64scatter_pd, __m512i, TV_I64, 8, __mmask8)

TV_NEON512_BOTH(void, _mm512_prefetch_i32extgather_ps,
                (__m512i vindex, void const *base_addr, _MM_UPCONV_PS_ENUM conv, int scale, int hint)) {
  (void)conv;
  tv_prefetch_lanes(0xFFFF, TV_I32(vindex), base_addr, scale, hint, 16, 0);
}
TV_NEON512_BOTH(void, _mm512_mask_prefetch_i32extgather_ps,
                (__m512i vindex, __mmask16 k, void const *base_addr, _MM_UPCONV_PS_ENUM conv, int scale, int hint)) {
  (void)conv;
  tv_prefetch_lanes(k, TV_I32(vindex), base_addr, scale, hint, 16, 0);
}
TV_NEON512_BOTH(void, _mm512_prefetch_i32extscatter_ps,
                (void *base_addr, __m512i vindex, _MM_UPCONV_PS_ENUM conv, int scale, int hint)) {
  (void)conv;
  tv_prefetch_lanes(0xFFFF, TV_I32(vindex), base_addr, scale, hint, 16, 1);
}
TV_NEON512_BOTH(void, _mm512_mask_prefetch_i32extscatter_ps,
                (void *base_addr, __mmask16 k, __m512i vindex, _MM_UPCONV_PS_ENUM conv, int scale, int hint)) {
  (void)conv;
  tv_prefetch_lanes(k, TV_I32(vindex), base_addr, scale, hint, 16, 1);
}

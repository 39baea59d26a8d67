/* Lane views of the halves for the 256-bit floating-point, fused and
 * minimum/maximum forms: TV_V(view, x) is half h of x as a NEON vector of
 * the view's lanes (u8 s8 u16 s16 u32 s32 u64 s64 f32 f64), one load. */
#ifndef TV_NEON256_FP_LANES_H
#define TV_NEON256_FP_LANES_H

#include "tv_neon256.h"

#define TV_V(view, x) TV_V_##view(TV_HALFQ(x, h))
#define TV_V_u8(q) (q)
#define TV_V_s8(q) vreinterpretq_s8_u8(q)
#define TV_V_u16(q) vreinterpretq_u16_u8(q)
#define TV_V_s16(q) vreinterpretq_s16_u8(q)
#define TV_V_u32(q) vreinterpretq_u32_u8(q)
#define TV_V_s32(q) vreinterpretq_s32_u8(q)
#define TV_V_u64(q) vreinterpretq_u64_u8(q)
#define TV_V_s64(q) vreinterpretq_s64_u8(q)
#define TV_V_f32(q) vreinterpretq_f32_u8(q)
#define TV_V_f64(q) vreinterpretq_f64_u8(q)

#endif

/* Shapes shared by the 128-bit extension unit. */
#ifndef TV_EXT_COMMON_H
#define TV_EXT_COMMON_H

#include "tv_neon.h"
#include "tv_tables.h"

/* Vector types by lane width, for shapes written once per width:
 * tv_u##w##q, tv_s##w##q. */
typedef uint8x16_t tv_u8q;
typedef uint16x8_t tv_u16q;
typedef uint32x4_t tv_u32q;
typedef uint64x2_t tv_u64q;
typedef int8x16_t tv_s8q;
typedef int16x8_t tv_s16q;
typedef int32x4_t tv_s32q;
typedef int64x2_t tv_s64q;

#endif

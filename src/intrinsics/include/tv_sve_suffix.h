/* Per element suffix of the SVE intrinsics (s8 ... f64): lane width in
 * bits and SVE vector type. Shared by the SVE frames (tv_pred128.h,
 * tv_sve256.h) so both spell a suffix's width and type the same way. */
#ifndef TV_SVE_SUFFIX_H
#define TV_SVE_SUFFIX_H

#include <arm_sve.h>

#define TV_W_s8 8
#define TV_W_u8 8
#define TV_W_s16 16
#define TV_W_u16 16
#define TV_W_s32 32
#define TV_W_u32 32
#define TV_W_f32 32
#define TV_W_s64 64
#define TV_W_u64 64
#define TV_W_f64 64
#define TV_SV_s8 svint8_t
#define TV_SV_u8 svuint8_t
#define TV_SV_s16 svint16_t
#define TV_SV_u16 svuint16_t
#define TV_SV_s32 svint32_t
#define TV_SV_u32 svuint32_t
#define TV_SV_f32 svfloat32_t
#define TV_SV_s64 svint64_t
#define TV_SV_u64 svuint64_t
#define TV_SV_f64 svfloat64_t

#endif

/* 256-bit broadcasts of an element, a 64-bit or 128-bit block, a value in
 * memory or a mask; their write-masked and zero-masked forms; and the
 * duplicating moves. Lanes move bit for bit.
 *
 * Not part of libtrovec512 until its NEON forms exist. */
#include "tv_sve256.h"

#if !TV_BUILD_512

/* Element 0 of a 128-bit value, of the given C type. */
#define TV_ELEM0(ctype, a)                                                   \
  ({                                                                         \
    ctype e_;                                                                \
    memcpy(&e_, &(a), sizeof e_);                                            \
    e_;                                                                      \
  })

/* Only element 0 of a is read: memcpy copies exactly sizeof of the suffix's C type from its start,
   and svdup_n repeats that value in every lane of the suffix's width, so the rest of a is ignored.
   For example, broadcastw with low 16 bits 0x1234 gives 0x1234 in each of the sixteen 16-bit lanes
   of the 256 bits. */
#define TV_BROADCAST(name, type, sfx)                                        \
  TV_SVE256(type, name, (__m128i a)) {                                       \
    return TV_VALUE(type, sfx, svdup_n_##sfx(TV_ELEM0(TV_C_##sfx, a)));      \
  }
TV_BROADCAST(_mm256_broadcastb_epi8, __m256i, u8)
TV_BROADCAST(_mm256_broadcastw_epi16, __m256i, u16)
TV_BROADCAST(_mm256_broadcastd_epi32, __m256i, u32)
TV_BROADCAST(_mm256_broadcastq_epi64, __m256i, u64)

TV_SVE256(__m256, _mm256_broadcastss_ps, (__m128 a)) {
  /* The float is copied as its 32-bit pattern, not converted, so signs, -0.0 and NaN payloads
     reach every lane unchanged. */
  return TV_VALUE(__m256, u32, svdup_n_u32(TV_ELEM0(uint32_t, a)));
}
TV_SVE256(__m256d, _mm256_broadcastsd_pd, (__m128d a)) {
  /* The double likewise travels as its 64-bit pattern, with no floating-point operation on it. */
  return TV_VALUE(__m256d, u64, svdup_n_u64(TV_ELEM0(uint64_t, a)));
}

/* The 16 bytes of a (or at p) in both halves: one replicating load. */
#define TV_BROADCAST128(name, type, atype)                                   \
  TV_SVE256(type, name, (atype a)) {                                         \
    return TV_VALUE(type, u8, svld1rq_u8(svptrue_b8(), (const uint8_t *)&a)); \
  }
/* svld1rq_u8 reads the 16 bytes at &a and repeats that quadword in each 128-bit segment, so both
   128-bit halves of the result equal a. The _mm_ and _mm256_ integer names expand to the same
   body. */
TV_BROADCAST128(_mm_broadcastsi128_si256, __m256i, __m128i)
TV_BROADCAST128(_mm256_broadcastsi128_si256, __m256i, __m128i)
TV_BROADCAST128(_mm256_broadcast_f32x4, __m256, __m128)
TV_BROADCAST128(_mm256_broadcast_f64x2, __m256d, __m128d)

/* The low 64 bits of a in every 64-bit quarter. */
TV_SVE256(__m256, _mm256_broadcast_f32x2, (__m128 a)) {
  /* The two low floats move together as one 64-bit value, so their order is kept in each quarter:
     with a = {x, y, ...} the result reads x, y, x, y, x, y, x, y. */
  return TV_VALUE(__m256, u64, svdup_n_u64(TV_ELEM0(uint64_t, a)));
}
TV_SVE256(__m256i, _mm256_broadcast_i32x2, (__m128i a)) {
  return TV_VALUE(__m256i, u64, svdup_n_u64(TV_ELEM0(uint64_t, a)));
}

/* From memory: exactly 16, 16, 4 and 8 bytes are read. */
TV_SVE256(__m256, _mm256_broadcast_ps, (const __m128 *p)) {
  /* All 16 bytes at p are read under an all-true predicate and repeated in each 128-bit segment,
     as for the by-value block broadcasts. */
  return TV_VALUE(__m256, u8, svld1rq_u8(svptrue_b8(), (const uint8_t *)p));
}
TV_SVE256(__m256d, _mm256_broadcast_pd, (const __m128d *p)) {
  return TV_VALUE(__m256d, u8, svld1rq_u8(svptrue_b8(), (const uint8_t *)p));
}
TV_SVE256(__m256, _mm256_broadcast_ss, (const float *p)) {
  uint32_t x;
  /* memcpy takes the float's bit pattern without any float arithmetic, so the value at p reaches
     every lane exactly as stored. */
  memcpy(&x, p, 4);
  return TV_VALUE(__m256, u32, svdup_n_u32(x));
}
TV_SVE256(__m256d, _mm256_broadcast_sd, (const double *p)) {
  uint64_t x;
  memcpy(&x, p, 8);
  return TV_VALUE(__m256d, u64, svdup_n_u64(x));
}

/* The mask itself, zero-extended, in every lane. */
TV_SVE256(__m256i, _mm256_broadcastmw_epi32, (__mmask16 k)) {
  /* The cast to uint16_t zero-extends rather than sign-extends: k = 0x8001 puts 0x00008001 in each
     32-bit lane. */
  return TV_VALUE(__m256i, u32, svdup_n_u32((uint16_t)k));
}
TV_SVE256(__m256i, _mm256_broadcastmb_epi64, (__mmask8 k)) {
  /* Only the low 8 bits of k are kept, zero-extended into each 64-bit lane: k = 0xFF gives
     0x00000000000000FF. */
  return TV_VALUE(__m256i, u64, svdup_n_u64((uint8_t)k));
}

/* Masked element broadcasts: one predicated copy of the element into src
 * (or zero), lanes through NEON lane masks. */
#define TV_MASK_BROADCAST(op, type, atype, mtype, sfx)                       \
  TV_SVE256(type, _mm256_mask_##op, (type src, mtype k, atype a)) {          \
    svbool_t pk = MaskToPredicate3(k, TV_W_##sfx);                           \
    return TV_VALUE(type, sfx,                                               \
                    svdup_n_##sfx##_m(TV_LD(sfx, &src), pk, TV_ELEM0(TV_C_##sfx, a))); \
  }                                                                          \
  TV_SVE256(type, _mm256_maskz_##op, (mtype k, atype a)) {                   \
    svbool_t pk = MaskToPredicate3(k, TV_W_##sfx);                           \
    return TV_VALUE(type, sfx, svdup_n_##sfx##_z(pk, TV_ELEM0(TV_C_##sfx, a))); \
  }
/* The mask type has one bit per lane of the suffix's width (32 byte lanes, 16, 8 or 4 wider ones),
   and TV_W_ hands that width to MaskToPredicate3 so bit i governs lane i. */
TV_MASK_BROADCAST(broadcastb_epi8, __m256i, __m128i, __mmask32, u8)
TV_MASK_BROADCAST(broadcastw_epi16, __m256i, __m128i, __mmask16, u16)
TV_MASK_BROADCAST(broadcastd_epi32, __m256i, __m128i, __mmask8, u32)
TV_MASK_BROADCAST(broadcastss_ps, __m256, __m128, __mmask8, u32)
TV_MASK_BROADCAST(broadcastq_epi64, __m256i, __m128i, __mmask8, u64)
TV_MASK_BROADCAST(broadcastsd_pd, __m256d, __m128d, __mmask8, u64)

/* Masked block broadcasts: the broadcast block selected against src. */
#define TV_MASK_BLOCK(name, type, atype, sfx, block)                         \
  TV_SVE256(type, name, (type src, __mmask8 k, atype a)) {                   \
    svbool_t pk = MaskToPredicate3(k, TV_W_##sfx);                           \
    TV_SV_##sfx v = svreinterpret_##sfx##_u8(block);                         \
    return TV_VALUE(type, sfx, TV_MERGE(sfx, pk, v, TV_LD(sfx, &src)));      \
  }
#define TV_BLOCK64(a) svreinterpret_u8_u64(svdup_n_u64(TV_ELEM0(uint64_t, a)))
#define TV_BLOCK128(a) svld1rq_u8(svptrue_b8(), (const uint8_t *)&(a))
TV_MASK_BLOCK(_mm256_mask_broadcast_i32x2, __m256i, __m128i, u32, TV_BLOCK64(a))
TV_MASK_BLOCK(_mm256_mask_broadcast_f32x2, __m256, __m128, u32, TV_BLOCK64(a))
TV_MASK_BLOCK(_mm256_mask_broadcast_i32x4, __m256i, __m128i, u32, TV_BLOCK128(a))
TV_MASK_BLOCK(_mm256_mask_broadcast_f32x4, __m256, __m128, u32, TV_BLOCK128(a))
TV_MASK_BLOCK(_mm256_mask_broadcast_i64x2, __m256i, __m128i, u64, TV_BLOCK128(a))
TV_MASK_BLOCK(_mm256_mask_broadcast_f64x2, __m256d, __m128d, u64, TV_BLOCK128(a))
TV_SVE256(__m256, _mm256_maskz_broadcast_f32x2, (__mmask8 k, __m128 a)) {
  /* The 64-bit block is read as 32-bit lanes, so the lane predicate is built for 32 bits even
     though the block repeats every 64. */
  svbool_t pk = MaskToPredicate3(k, 32);
  /* Lanes whose mask bit is set keep the block's float, the others are zero: with k = 0x05, lanes
     0 and 2 hold a[0] and lanes 1, 3 to 7 are zero. */
  return TV_VALUE(__m256, u32, TV_ZERO(u32, pk, svreinterpret_u32_u8(TV_BLOCK64(a))));
}

/* Duplicating moves: even lanes (TRN1) or odd lanes (TRN2) twice. */
#define TV_DUP_MOVE(op, type, sfx, expr)                                     \
  TV_SVE256(type, _mm256_##op, (type a)) {                                   \
    TV_SV_##sfx va = TV_LD(sfx, &a);                                         \
    return TV_VALUE(type, sfx, (expr));                                      \
  }                                                                          \
  TV_SVE256(type, _mm256_mask_##op, (type src, __mmask8 k, type a)) {        \
    TV_SV_##sfx va = TV_LD(sfx, &a);                                         \
    return TV_VALUE(type, sfx,                                               \
                    TV_MERGE(sfx, MaskToPredicate2(k, TV_W_##sfx), (expr), TV_LD(sfx, &src))); \
  }                                                                          \
  TV_SVE256(type, _mm256_maskz_##op, (__mmask8 k, type a)) {                 \
    TV_SV_##sfx va = TV_LD(sfx, &a);                                         \
    return TV_VALUE(type, sfx, TV_ZERO(sfx, MaskToPredicate2(k, TV_W_##sfx), (expr))); \
  }
/* TRN1 of a vector with itself copies each even lane into the odd lane after it, and TRN2 copies
   each odd lane into the even lane before it. movedup_pd gives a0, a0, a2, a2; moveldup_ps gives
   a0, a0, a2, a2, a4, a4, a6, a6; movehdup_ps gives a1, a1, a3, a3, a5, a5, a7, a7. */
TV_DUP_MOVE(movedup_pd, __m256d, u64, svtrn1_u64(va, va))
TV_DUP_MOVE(moveldup_ps, __m256, u32, svtrn1_u32(va, va))
TV_DUP_MOVE(movehdup_ps, __m256, u32, svtrn2_u32(va, va))

#endif

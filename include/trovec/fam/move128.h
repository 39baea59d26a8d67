/* 128-bit data movement: permutes by index vector, unaligned integer
 * loads and stores, scatters, and the masked permutes, shuffles, unpacks,
 * broadcasts, expand and compress, and masked memory forms. Arguments
 * follow x86. */
#ifndef TROVEC_FAM_MOVE128_H
#define TROVEC_FAM_MOVE128_H

/* Permutes by index vector: only the low bits of each index lane are
 * read (lane number, then the bit that picks b). */
TROVEC_API __m128i _mm_permutex2var_epi8(__m128i a, __m128i idx, __m128i b);
/* Eight lanes use three bits to pick the lane and bit 3 to choose b, so index 9 gives b[1]. */
TROVEC_API __m128i _mm_permutex2var_epi16(__m128i a, __m128i idx, __m128i b);
/* Four lanes use two bits to pick the lane and bit 2 to choose b, so index 5 gives b[1] and index
   6 gives b[2]. */
TROVEC_API __m128i _mm_permutex2var_epi32(__m128i a, __m128i idx, __m128i b);
TROVEC_API __m128 _mm_permutex2var_ps(__m128 a, __m128i idx, __m128 b);
/* Two lanes use bit 0 to pick the lane and bit 1 to choose b, so index 2 gives b[0] and index 3
   gives b[1]. */
TROVEC_API __m128i _mm_permutex2var_epi64(__m128i a, __m128i idx, __m128i b);
TROVEC_API __m128d _mm_permutex2var_pd(__m128d a, __m128i idx, __m128d b);
/* This is a single-source form with idx first; each output byte is a at the low four bits of its
   idx byte, so 0x21 gives a[1]. */
TROVEC_API __m128i _mm_permutexvar_epi8(__m128i idx, __m128i a);
TROVEC_API __m128i _mm_permutexvar_epi16(__m128i idx, __m128i a);
/* The AVX-512 names of the unaligned integer loads and stores. */
TROVEC_API __m128i _mm_loadu_epi8(void const *mem_addr);
TROVEC_API void _mm_storeu_epi8(void *mem_addr, __m128i a);
TROVEC_API __m128i _mm_loadu_epi16(void const *mem_addr);
TROVEC_API void _mm_storeu_epi16(void *mem_addr, __m128i a);
TROVEC_API __m128i _mm_loadu_epi32(void const *mem_addr);
TROVEC_API void _mm_storeu_epi32(void *mem_addr, __m128i a);
TROVEC_API __m128i _mm_loadu_epi64(void const *mem_addr);
TROVEC_API void _mm_storeu_epi64(void *mem_addr, __m128i a);
/* Scatters: element i to base_addr + index_i * scale (signed 64-bit),
 * in increasing lane order. */
TROVEC_API void _mm_i32scatter_epi32(void *base_addr, __m128i vindex, __m128i a, int scale);
/* 64-bit indices give only two lanes, so only a0 and a1 are stored and the upper int32 lanes of a
   are ignored. */
TROVEC_API void _mm_i64scatter_epi32(void *base_addr, __m128i vindex, __m128i a, int scale);
TROVEC_API void _mm_i32scatter_ps(void *base_addr, __m128i vindex, __m128 a, int scale);
TROVEC_API void _mm_i64scatter_ps(void *base_addr, __m128i vindex, __m128 a, int scale);
/* 64-bit data takes only the low two 32-bit indices of vindex. */
TROVEC_API void _mm_i32scatter_epi64(void *base_addr, __m128i vindex, __m128i a, int scale);
TROVEC_API void _mm_i64scatter_epi64(void *base_addr, __m128i vindex, __m128i a, int scale);
TROVEC_API void _mm_i32scatter_pd(void *base_addr, __m128i vindex, __m128d a, int scale);
TROVEC_API void _mm_i64scatter_pd(void *base_addr, __m128i vindex, __m128d a, int scale);
/* Masked permutes: permutex2var merges into a (mask), zero (maskz) or
 * idx (mask2). */
TROVEC_API __m128i _mm_mask_permutex2var_epi8(__m128i a, __mmask16 k, __m128i idx, __m128i b);
TROVEC_API __m128i _mm_maskz_permutex2var_epi8(__mmask16 k, __m128i a, __m128i idx, __m128i b);
/* With mask2, an unselected lane keeps the bits of idx itself; for the ps and pd forms those index
   bits are reinterpreted as floating-point data. */
TROVEC_API __m128i _mm_mask2_permutex2var_epi8(__m128i a, __m128i idx, __mmask16 k, __m128i b);
TROVEC_API __m128i _mm_mask_permutex2var_epi16(__m128i a, __mmask8 k, __m128i idx, __m128i b);
TROVEC_API __m128i _mm_maskz_permutex2var_epi16(__mmask8 k, __m128i a, __m128i idx, __m128i b);
TROVEC_API __m128i _mm_mask2_permutex2var_epi16(__m128i a, __m128i idx, __mmask8 k, __m128i b);
TROVEC_API __m128i _mm_mask_permutex2var_epi32(__m128i a, __mmask8 k, __m128i idx, __m128i b);
TROVEC_API __m128i _mm_maskz_permutex2var_epi32(__mmask8 k, __m128i a, __m128i idx, __m128i b);
TROVEC_API __m128i _mm_mask2_permutex2var_epi32(__m128i a, __m128i idx, __mmask8 k, __m128i b);
TROVEC_API __m128 _mm_mask_permutex2var_ps(__m128 a, __mmask8 k, __m128i idx, __m128 b);
TROVEC_API __m128 _mm_maskz_permutex2var_ps(__mmask8 k, __m128 a, __m128i idx, __m128 b);
TROVEC_API __m128 _mm_mask2_permutex2var_ps(__m128 a, __m128i idx, __mmask8 k, __m128 b);
TROVEC_API __m128i _mm_mask_permutex2var_epi64(__m128i a, __mmask8 k, __m128i idx, __m128i b);
TROVEC_API __m128i _mm_maskz_permutex2var_epi64(__mmask8 k, __m128i a, __m128i idx, __m128i b);
TROVEC_API __m128i _mm_mask2_permutex2var_epi64(__m128i a, __m128i idx, __mmask8 k, __m128i b);
TROVEC_API __m128d _mm_mask_permutex2var_pd(__m128d a, __mmask8 k, __m128i idx, __m128d b);
TROVEC_API __m128d _mm_maskz_permutex2var_pd(__mmask8 k, __m128d a, __m128i idx, __m128d b);
TROVEC_API __m128d _mm_mask2_permutex2var_pd(__m128d a, __m128i idx, __mmask8 k, __m128d b);
/* The permuted result goes to lanes whose bit of k is set; the others come from src, or are 0 for
   maskz. */
TROVEC_API __m128i _mm_mask_permutexvar_epi8(__m128i src, __mmask16 k, __m128i idx, __m128i a);
TROVEC_API __m128i _mm_maskz_permutexvar_epi8(__mmask16 k, __m128i idx, __m128i a);
TROVEC_API __m128i _mm_mask_permutexvar_epi16(__m128i src, __mmask8 k, __m128i idx, __m128i a);
TROVEC_API __m128i _mm_maskz_permutexvar_epi16(__mmask8 k, __m128i idx, __m128i a);
/* Selection stays inside a's own lanes. Each ps lane of b uses its low two bits. The pd form uses
   bit 1 of each 64-bit lane, not bit 0, so value 2 picks a1 and value 1 picks a0. */
TROVEC_API __m128 _mm_mask_permutevar_ps(__m128 src, __mmask8 k, __m128 a, __m128i b);
TROVEC_API __m128 _mm_maskz_permutevar_ps(__mmask8 k, __m128 a, __m128i b);
TROVEC_API __m128d _mm_mask_permutevar_pd(__m128d src, __mmask8 k, __m128d a, __m128i b);
TROVEC_API __m128d _mm_maskz_permutevar_pd(__mmask8 k, __m128d a, __m128i b);
/* A b byte with bit 7 set yields 0 before masking, and otherwise its low four bits pick a byte of
   a. So 0x83 gives 0, 0x03 gives a[3], and an unselected lane still takes src. */
TROVEC_API __m128i _mm_mask_shuffle_epi8(__m128i src, __mmask16 k, __m128i a, __m128i b);
TROVEC_API __m128i _mm_maskz_shuffle_epi8(__mmask16 k, __m128i a, __m128i b);
/* imm8 holds two bits per output lane, starting at the low end, so 0x1B reverses the lanes to {a3,
   a2, a1, a0}. */
TROVEC_API __m128 _mm_mask_permute_ps(__m128 src, __mmask8 k, __m128 a, int imm8);
TROVEC_API __m128 _mm_maskz_permute_ps(__mmask8 k, __m128 a, int imm8);
/* Bit i of imm8 picks which lane of a feeds output lane i, so imm8 = 1 gives {a1, a0}. */
TROVEC_API __m128d _mm_mask_permute_pd(__m128d src, __mmask8 k, __m128d a, int imm8);
TROVEC_API __m128d _mm_maskz_permute_pd(__mmask8 k, __m128d a, int imm8);
/* The integer shuffle uses the same two-bits-per-lane imm8 as permute_ps. */
TROVEC_API __m128i _mm_mask_shuffle_epi32(__m128i src, __mmask8 k, __m128i a, int imm8);
TROVEC_API __m128i _mm_maskz_shuffle_epi32(__mmask8 k, __m128i a, int imm8);
/* Only 16-bit lanes 4 to 7 are rearranged by imm8, and lanes 0 to 3 pass through. The mask still
   covers all eight lanes. The shufflelo forms do the same to lanes 0 to 3. */
TROVEC_API __m128i _mm_mask_shufflehi_epi16(__m128i src, __mmask8 k, __m128i a, int imm8);
TROVEC_API __m128i _mm_maskz_shufflehi_epi16(__mmask8 k, __m128i a, int imm8);
TROVEC_API __m128i _mm_mask_shufflelo_epi16(__m128i src, __mmask8 k, __m128i a, int imm8);
TROVEC_API __m128i _mm_maskz_shufflelo_epi16(__mmask8 k, __m128i a, int imm8);
/* Output lanes 0 and 1 come from a and lanes 2 and 3 from b, each chosen by two bits of imm8. So
   0x44 gives {a0, a1, b0, b1}. */
TROVEC_API __m128 _mm_mask_shuffle_ps(__m128 src, __mmask8 k, __m128 a, __m128 b, int imm8);
TROVEC_API __m128 _mm_maskz_shuffle_ps(__mmask8 k, __m128 a, __m128 b, int imm8);
/* Bit 0 of imm8 picks a's lane for output 0 and bit 1 picks b's lane for output 1, so imm8 = 2
   gives {a0, b1}. */
TROVEC_API __m128d _mm_mask_shuffle_pd(__m128d src, __mmask8 k, __m128d a, __m128d b, int imm8);
TROVEC_API __m128d _mm_maskz_shuffle_pd(__mmask8 k, __m128d a, __m128d b, int imm8);
/* a is placed above b, the 32-byte pair is shifted right by imm8 bytes, and the low 16 bytes are
   kept. imm8 = 4 gives b bytes 4 to 15 followed by a bytes 0 to 3, and imm8 of 32 or more gives
   zero before masking. */
TROVEC_API __m128i _mm_mask_alignr_epi8(__m128i src, __mmask16 k, __m128i a, __m128i b, int imm8);
/* The same concatenation shifted by 32-bit elements; only the low two bits of imm8 matter, so 5
   acts like 1. */
TROVEC_API __m128i _mm_mask_alignr_epi32(__m128i src, __mmask8 k, __m128i a, __m128i b, int imm8);
/* Masked unpacks, set1 and duplicating moves (the masked broadcasts are
 * declared with the masked frames). */
TROVEC_API __m128i _mm_mask_unpacklo_epi8(__m128i src, __mmask16 k, __m128i a, __m128i b);
TROVEC_API __m128i _mm_maskz_unpacklo_epi8(__mmask16 k, __m128i a, __m128i b);
/* The unpackhi forms interleave the upper halves in the same way, starting a8, b8. */
TROVEC_API __m128i _mm_mask_unpackhi_epi8(__m128i src, __mmask16 k, __m128i a, __m128i b);
TROVEC_API __m128i _mm_maskz_unpackhi_epi8(__mmask16 k, __m128i a, __m128i b);
TROVEC_API __m128i _mm_mask_unpacklo_epi16(__m128i src, __mmask8 k, __m128i a, __m128i b);
TROVEC_API __m128i _mm_maskz_unpacklo_epi16(__mmask8 k, __m128i a, __m128i b);
TROVEC_API __m128i _mm_mask_unpackhi_epi16(__m128i src, __mmask8 k, __m128i a, __m128i b);
TROVEC_API __m128i _mm_maskz_unpackhi_epi16(__mmask8 k, __m128i a, __m128i b);
TROVEC_API __m128i _mm_mask_unpacklo_epi32(__m128i src, __mmask8 k, __m128i a, __m128i b);
TROVEC_API __m128i _mm_maskz_unpacklo_epi32(__mmask8 k, __m128i a, __m128i b);
TROVEC_API __m128i _mm_mask_unpackhi_epi32(__m128i src, __mmask8 k, __m128i a, __m128i b);
TROVEC_API __m128i _mm_maskz_unpackhi_epi32(__mmask8 k, __m128i a, __m128i b);
TROVEC_API __m128i _mm_mask_unpacklo_epi64(__m128i src, __mmask8 k, __m128i a, __m128i b);
TROVEC_API __m128i _mm_maskz_unpacklo_epi64(__mmask8 k, __m128i a, __m128i b);
TROVEC_API __m128i _mm_mask_unpackhi_epi64(__m128i src, __mmask8 k, __m128i a, __m128i b);
TROVEC_API __m128i _mm_maskz_unpackhi_epi64(__mmask8 k, __m128i a, __m128i b);
TROVEC_API __m128 _mm_mask_unpacklo_ps(__m128 src, __mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128 _mm_maskz_unpacklo_ps(__mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128 _mm_mask_unpackhi_ps(__m128 src, __mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128 _mm_maskz_unpackhi_ps(__mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128d _mm_mask_unpacklo_pd(__m128d src, __mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128d _mm_maskz_unpacklo_pd(__mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128d _mm_mask_unpackhi_pd(__m128d src, __mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128d _mm_maskz_unpackhi_pd(__mmask8 k, __m128d a, __m128d b);
/* The scalar is copied into each selected lane; the others keep src, or are 0 for maskz. */
TROVEC_API __m128i _mm_mask_set1_epi8(__m128i src, __mmask16 k, char a);
TROVEC_API __m128i _mm_maskz_set1_epi8(__mmask16 k, char a);
TROVEC_API __m128i _mm_mask_set1_epi16(__m128i src, __mmask8 k, short a);
TROVEC_API __m128i _mm_maskz_set1_epi16(__mmask8 k, short a);
TROVEC_API __m128i _mm_mask_set1_epi32(__m128i src, __mmask8 k, int a);
TROVEC_API __m128i _mm_maskz_set1_epi32(__mmask8 k, int a);
TROVEC_API __m128i _mm_mask_set1_epi64(__m128i src, __mmask8 k, long long a);
TROVEC_API __m128i _mm_maskz_set1_epi64(__mmask8 k, long long a);
/* Both lanes become a0. */
TROVEC_API __m128d _mm_mask_movedup_pd(__m128d src, __mmask8 k, __m128d a);
TROVEC_API __m128d _mm_maskz_movedup_pd(__mmask8 k, __m128d a);
/* movehdup copies each odd lane down, giving {a1, a1, a3, a3}; moveldup copies each even lane up,
   giving {a0, a0, a2, a2}. */
TROVEC_API __m128 _mm_mask_movehdup_ps(__m128 src, __mmask8 k, __m128 a);
TROVEC_API __m128 _mm_maskz_movehdup_ps(__mmask8 k, __m128 a);
TROVEC_API __m128 _mm_mask_moveldup_ps(__m128 src, __mmask8 k, __m128 a);
TROVEC_API __m128 _mm_maskz_moveldup_ps(__mmask8 k, __m128 a);
/* Masked expand, expand-load and compress-store (the register compress
 * forms are declared with the SVE forms). */
TROVEC_API __m128i _mm_mask_expand_epi8(__m128i src, __mmask16 k, __m128i a);
TROVEC_API __m128i _mm_maskz_expand_epi8(__mmask16 k, __m128i a);
/* Expand-load reads popcount(k) consecutive elements starting at mem_addr and no more, so k = 0
   reads nothing. */
TROVEC_API __m128i _mm_mask_expandloadu_epi8(__m128i src, __mmask16 k, void const *mem_addr);
TROVEC_API __m128i _mm_maskz_expandloadu_epi8(__mmask16 k, void const *mem_addr);
TROVEC_API __m128i _mm_mask_expand_epi16(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_expand_epi16(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_expandloadu_epi16(__m128i src, __mmask8 k, void const *mem_addr);
TROVEC_API __m128i _mm_maskz_expandloadu_epi16(__mmask8 k, void const *mem_addr);
TROVEC_API __m128i _mm_mask_expand_epi32(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_expand_epi32(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_expandloadu_epi32(__m128i src, __mmask8 k, void const *mem_addr);
TROVEC_API __m128i _mm_maskz_expandloadu_epi32(__mmask8 k, void const *mem_addr);
TROVEC_API __m128 _mm_mask_expand_ps(__m128 src, __mmask8 k, __m128 a);
TROVEC_API __m128 _mm_maskz_expand_ps(__mmask8 k, __m128 a);
TROVEC_API __m128 _mm_mask_expandloadu_ps(__m128 src, __mmask8 k, void const *mem_addr);
TROVEC_API __m128 _mm_maskz_expandloadu_ps(__mmask8 k, void const *mem_addr);
TROVEC_API __m128i _mm_mask_expand_epi64(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_expand_epi64(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_expandloadu_epi64(__m128i src, __mmask8 k, void const *mem_addr);
TROVEC_API __m128i _mm_maskz_expandloadu_epi64(__mmask8 k, void const *mem_addr);
TROVEC_API __m128d _mm_mask_expand_pd(__m128d src, __mmask8 k, __m128d a);
TROVEC_API __m128d _mm_maskz_expand_pd(__mmask8 k, __m128d a);
TROVEC_API __m128d _mm_mask_expandloadu_pd(__m128d src, __mmask8 k, void const *mem_addr);
TROVEC_API __m128d _mm_maskz_expandloadu_pd(__mmask8 k, void const *mem_addr);
/* The selected lanes of a are packed contiguously at base_addr, popcount(k) times the element
   width in bytes. For example, k = 0x8005 writes 3 bytes: a0, a2, a15. */
TROVEC_API void _mm_mask_compressstoreu_epi8(void *base_addr, __mmask16 k, __m128i a);
TROVEC_API void _mm_mask_compressstoreu_epi16(void *base_addr, __mmask8 k, __m128i a);
/* The library's own: the selected elements of src (four of 4 bytes or
 * two of 8), in order, copied to dst from element 0 up; unselected src
 * elements are not read and dst elements from popcount(k) up keep their
 * contents. Returns the 16 bytes at dst. */
TROVEC_API __m128i _mm_mask_compress_array_epi32(void *dst, __mmask8 k, void const *src); /* the library's own */
TROVEC_API __m128i _mm_mask_compress_array_epi64(void *dst, __mmask8 k, void const *src); /* the library's own */
TROVEC_API __m128 _mm_mask_compress_array_ps(void *dst, __mmask8 k, void const *src); /* the library's own */
TROVEC_API __m128d _mm_mask_compress_array_pd(void *dst, __mmask8 k, void const *src); /* the library's own */
/* Masked loads, stores, gathers and scatters: only selected elements are
 * accessed, none when the mask selects nothing. */
TROVEC_API __m128i _mm_mask_load_epi32(__m128i src, __mmask8 k, void const *mem_addr);
TROVEC_API __m128i _mm_maskz_load_epi32(__mmask8 k, void const *mem_addr);
TROVEC_API __m128i _mm_mask_loadu_epi32(__m128i src, __mmask8 k, void const *mem_addr);
TROVEC_API __m128i _mm_maskz_loadu_epi32(__mmask8 k, void const *mem_addr);
TROVEC_API void _mm_mask_store_epi32(void *mem_addr, __mmask8 k, __m128i a);
TROVEC_API void _mm_mask_storeu_epi32(void *mem_addr, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_load_epi64(__m128i src, __mmask8 k, void const *mem_addr);
TROVEC_API __m128i _mm_maskz_load_epi64(__mmask8 k, void const *mem_addr);
TROVEC_API __m128i _mm_mask_loadu_epi64(__m128i src, __mmask8 k, void const *mem_addr);
TROVEC_API __m128i _mm_maskz_loadu_epi64(__mmask8 k, void const *mem_addr);
TROVEC_API void _mm_mask_store_epi64(void *mem_addr, __mmask8 k, __m128i a);
TROVEC_API void _mm_mask_storeu_epi64(void *mem_addr, __mmask8 k, __m128i a);
TROVEC_API __m128 _mm_mask_load_ps(__m128 src, __mmask8 k, void const *mem_addr);
TROVEC_API __m128 _mm_maskz_load_ps(__mmask8 k, void const *mem_addr);
TROVEC_API __m128 _mm_mask_loadu_ps(__m128 src, __mmask8 k, void const *mem_addr);
TROVEC_API __m128 _mm_maskz_loadu_ps(__mmask8 k, void const *mem_addr);
TROVEC_API void _mm_mask_store_ps(void *mem_addr, __mmask8 k, __m128 a);
TROVEC_API void _mm_mask_storeu_ps(void *mem_addr, __mmask8 k, __m128 a);
TROVEC_API __m128d _mm_mask_load_pd(__m128d src, __mmask8 k, void const *mem_addr);
TROVEC_API __m128d _mm_maskz_load_pd(__mmask8 k, void const *mem_addr);
TROVEC_API __m128d _mm_mask_loadu_pd(__m128d src, __mmask8 k, void const *mem_addr);
TROVEC_API __m128d _mm_maskz_loadu_pd(__mmask8 k, void const *mem_addr);
TROVEC_API void _mm_mask_store_pd(void *mem_addr, __mmask8 k, __m128d a);
TROVEC_API void _mm_mask_storeu_pd(void *mem_addr, __mmask8 k, __m128d a);
/* Byte lanes take a 16-bit mask, one bit per byte. */
TROVEC_API __m128i _mm_mask_loadu_epi8(__m128i src, __mmask16 k, void const *mem_addr);
TROVEC_API __m128i _mm_maskz_loadu_epi8(__mmask16 k, void const *mem_addr);
TROVEC_API void _mm_mask_storeu_epi8(void *mem_addr, __mmask16 k, __m128i a);
TROVEC_API __m128i _mm_mask_loadu_epi16(__m128i src, __mmask8 k, void const *mem_addr);
TROVEC_API __m128i _mm_maskz_loadu_epi16(__mmask8 k, void const *mem_addr);
TROVEC_API void _mm_mask_storeu_epi16(void *mem_addr, __mmask8 k, __m128i a);
/* Lane 0 is the float at mem_addr when bit 0 of k is set, and src0 (or 0) otherwise. Lanes 1 to 3
   are zeroed, not merged. */
TROVEC_API __m128 _mm_mask_load_ss(__m128 src, __mmask8 k, const float *mem_addr);
TROVEC_API __m128 _mm_maskz_load_ss(__mmask8 k, const float *mem_addr);
TROVEC_API __m128d _mm_mask_load_sd(__m128d src, __mmask8 k, const double *mem_addr);
TROVEC_API __m128d _mm_maskz_load_sd(__mmask8 k, const double *mem_addr);
/* Each selected lane loads from base_addr + vindex_i times scale, and unselected lanes keep src.
   The i64 forms with 32-bit data fill only lanes 0 and 1 and zero the high 64 bits. */
TROVEC_API __m128i _mm_mmask_i32gather_epi32(__m128i src, __mmask8 k, __m128i vindex, void const *base_addr, int scale);
TROVEC_API void _mm_mask_i32scatter_epi32(void *base_addr, __mmask8 k, __m128i vindex, __m128i a, int scale);
TROVEC_API __m128i _mm_mmask_i64gather_epi32(__m128i src, __mmask8 k, __m128i vindex, void const *base_addr, int scale);
TROVEC_API void _mm_mask_i64scatter_epi32(void *base_addr, __mmask8 k, __m128i vindex, __m128i a, int scale);
TROVEC_API __m128 _mm_mmask_i32gather_ps(__m128 src, __mmask8 k, __m128i vindex, void const *base_addr, int scale);
TROVEC_API void _mm_mask_i32scatter_ps(void *base_addr, __mmask8 k, __m128i vindex, __m128 a, int scale);
TROVEC_API __m128 _mm_mmask_i64gather_ps(__m128 src, __mmask8 k, __m128i vindex, void const *base_addr, int scale);
TROVEC_API void _mm_mask_i64scatter_ps(void *base_addr, __mmask8 k, __m128i vindex, __m128 a, int scale);
/* 64-bit data takes only the low two 32-bit indices, as in the unmasked scatter. */
TROVEC_API __m128i _mm_mmask_i32gather_epi64(__m128i src, __mmask8 k, __m128i vindex, void const *base_addr, int scale);
TROVEC_API void _mm_mask_i32scatter_epi64(void *base_addr, __mmask8 k, __m128i vindex, __m128i a, int scale);
TROVEC_API __m128i _mm_mmask_i64gather_epi64(__m128i src, __mmask8 k, __m128i vindex, void const *base_addr, int scale);
TROVEC_API void _mm_mask_i64scatter_epi64(void *base_addr, __mmask8 k, __m128i vindex, __m128i a, int scale);
TROVEC_API __m128d _mm_mmask_i32gather_pd(__m128d src, __mmask8 k, __m128i vindex, void const *base_addr, int scale);
TROVEC_API void _mm_mask_i32scatter_pd(void *base_addr, __mmask8 k, __m128i vindex, __m128d a, int scale);
TROVEC_API __m128d _mm_mmask_i64gather_pd(__m128d src, __mmask8 k, __m128i vindex, void const *base_addr, int scale);
TROVEC_API void _mm_mask_i64scatter_pd(void *base_addr, __mmask8 k, __m128i vindex, __m128d a, int scale);
/* Masked sign extension and truncation between integer widths (the
 * truncating forms leave 0 in the high 8 bytes), truncating stores, and the
 * merge compress and compress-stores of 32- and 64-bit lanes. */
TROVEC_API __m128i _mm_mask_cvtepi8_epi16(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtepi8_epi16(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtepi8_epi32(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtepi8_epi64(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtepi16_epi32(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtepi16_epi32(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtepi16_epi64(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtepi16_epi64(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtepi32_epi64(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtepi32_epi64(__mmask8 k, __m128i a);
/* Truncation keeps the low bits of each lane, so 0x1234 becomes 0x34. Unselected narrow lanes come
   from src, or are 0 for maskz. */
TROVEC_API __m128i _mm_mask_cvtepi16_epi8(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtepi16_epi8(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtepi32_epi16(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtepi32_epi16(__mmask8 k, __m128i a);
/* Only the narrow elements of selected lanes are written, at base_addr + i times the narrow width;
   k = 0 writes nothing. */
TROVEC_API void _mm_mask_cvtepi16_storeu_epi8(void *base_addr, __mmask8 k, __m128i a);
TROVEC_API void _mm_mask_cvtepi32_storeu_epi8(void *base_addr, __mmask8 k, __m128i a);
TROVEC_API void _mm_mask_cvtepi32_storeu_epi16(void *base_addr, __mmask8 k, __m128i a);
TROVEC_API void _mm_mask_cvtepi64_storeu_epi16(void *base_addr, __mmask8 k, __m128i a);
TROVEC_API void _mm_mask_cvtepi64_storeu_epi32(void *base_addr, __mmask8 k, __m128i a);
/* Selected lanes are packed into the low lanes in order, and the remaining lanes take src from the
   same positions. With k = 0b1010, the result is {a1, a3, src2, src3}. */
TROVEC_API __m128i _mm_mask_compress_epi32(__m128i src, __mmask8 k, __m128i a);
TROVEC_API void _mm_mask_compressstoreu_epi32(void *base_addr, __mmask8 k, __m128i a);
TROVEC_API __m128 _mm_mask_compress_ps(__m128 src, __mmask8 k, __m128 a);
TROVEC_API void _mm_mask_compressstoreu_ps(void *base_addr, __mmask8 k, __m128 a);
TROVEC_API __m128i _mm_mask_compress_epi64(__m128i src, __mmask8 k, __m128i a);
TROVEC_API void _mm_mask_compressstoreu_epi64(void *base_addr, __mmask8 k, __m128i a);
TROVEC_API __m128d _mm_mask_compress_pd(__m128d src, __mmask8 k, __m128d a);
TROVEC_API void _mm_mask_compressstoreu_pd(void *base_addr, __mmask8 k, __m128d a);

#endif

/* SSE4.2 packed string compares with implicit (zero-terminated) and
 * explicit lengths. */
#ifndef TROVEC_FAM_STRING128_H
#define TROVEC_FAM_STRING128_H

/* imm combines the _SIDD_* controls. The i forms end each operand at its first zero element, while
   the e forms take la and lb as element counts. The index forms return 16 for bytes or 8 for words
   when no element matches. */
TROVEC_API int _mm_cmpistri(__m128i a, __m128i b, int imm);
TROVEC_API __m128i _mm_cmpistrm(__m128i a, __m128i b, int imm);
TROVEC_API int _mm_cmpistrc(__m128i a, __m128i b, int imm);
TROVEC_API int _mm_cmpistro(__m128i a, __m128i b, int imm);
TROVEC_API int _mm_cmpistra(__m128i a, __m128i b, int imm);
TROVEC_API int _mm_cmpistrz(__m128i a, __m128i b, int imm);
TROVEC_API int _mm_cmpestri(__m128i a, int la, __m128i b, int lb, int imm);
TROVEC_API __m128i _mm_cmpestrm(__m128i a, int la, __m128i b, int lb, int imm);
TROVEC_API int _mm_cmpestrc(__m128i a, int la, __m128i b, int lb, int imm);
TROVEC_API int _mm_cmpestro(__m128i a, int la, __m128i b, int lb, int imm);
TROVEC_API int _mm_cmpestra(__m128i a, int la, __m128i b, int lb, int imm);

#endif

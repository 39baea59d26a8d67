/* 128-bit loads, stores, broadcasts, zero values and casts. */
#ifndef TROVEC_FAM_LOAD128_H
#define TROVEC_FAM_LOAD128_H

/* load_si128 needs p aligned to 16 bytes, while loadu and lddqu accept any address and give the
   same result. */
TROVEC_API __m128i _mm_load_si128(__m128i const *p);
TROVEC_API __m128i _mm_loadu_si128(__m128i const *p);
TROVEC_API __m128i _mm_lddqu_si128(__m128i const *p);
TROVEC_API __m128 _mm_load_ps(float const *p);
TROVEC_API __m128 _mm_loadu_ps(float const *p);
TROVEC_API __m128d _mm_load_pd(double const *p);
TROVEC_API __m128d _mm_loadu_pd(double const *p);
/* These behave like load_si128, taking an untyped pointer that must also be aligned to 16 bytes. */
TROVEC_API __m128i _mm_load_epi32(void const *p);
TROVEC_API __m128i _mm_load_epi64(void const *p);
/* Lane 0 gets the last element, so loadr_ps reads p[3], p[2], p[1], p[0]. The address must be
   aligned. */
TROVEC_API __m128 _mm_loadr_ps(float const *p);
TROVEC_API __m128d _mm_loadr_pd(double const *p);
/* The scalar loads read one element into lane 0 and zero the other lanes. */
TROVEC_API __m128 _mm_load_ss(float const *p);
TROVEC_API __m128d _mm_load_sd(double const *p);
/* Each pair of names is one operation that broadcasts *p to every lane. loaddup_pd does the same
   for doubles. */
TROVEC_API __m128 _mm_load1_ps(float const *p);
TROVEC_API __m128 _mm_load_ps1(float const *p);
TROVEC_API __m128d _mm_load1_pd(double const *p);
TROVEC_API __m128d _mm_load_pd1(double const *p);
TROVEC_API __m128d _mm_loaddup_pd(double const *p);
/* loadl_pi replaces lanes 0-1 with two floats read from p and keeps lanes 2-3 of a. loadh_pi
   replaces lanes 2-3 instead. */
TROVEC_API __m128 _mm_loadl_pi(__m128 a, __m64 const *p);
TROVEC_API __m128 _mm_loadh_pi(__m128 a, __m64 const *p);
/* loadl_pd replaces lane 0 and keeps a's lane 1, while loadh_pd does the opposite. */
TROVEC_API __m128d _mm_loadl_pd(__m128d a, double const *p);
TROVEC_API __m128d _mm_loadh_pd(__m128d a, double const *p);
/* The low 8 bytes are read and the upper 64 bits are zeroed. */
TROVEC_API __m128i _mm_loadl_epi64(__m128i const *p);
/* These read 2, 4 or 8 bytes from any alignment and zero the rest of the vector. */
TROVEC_API __m128i _mm_loadu_si16(void const *p);
TROVEC_API __m128i _mm_loadu_si32(void const *p);
TROVEC_API __m128i _mm_loadu_si64(void const *p);

TROVEC_API void _mm_store_si128(__m128i *p, __m128i a);
TROVEC_API void _mm_storeu_si128(__m128i *p, __m128i a);
TROVEC_API void _mm_store_ps(float *p, __m128 a);
TROVEC_API void _mm_storeu_ps(float *p, __m128 a);
TROVEC_API void _mm_store_pd(double *p, __m128d a);
TROVEC_API void _mm_storeu_pd(double *p, __m128d a);
TROVEC_API void _mm_store_epi32(void *p, __m128i a);
TROVEC_API void _mm_store_epi64(void *p, __m128i a);
/* The streaming stores need 16-byte alignment and are weakly ordered. An _mm_sfence is needed
   before another thread relies on the data. */
TROVEC_API void _mm_stream_si128(__m128i *p, __m128i a);
TROVEC_API void _mm_stream_ps(float *p, __m128 a);
TROVEC_API void _mm_stream_pd(double *p, __m128d a);
/* storer writes the lanes in reverse order, lane 0 to the last slot. */
TROVEC_API void _mm_storer_ps(float *p, __m128 a);
TROVEC_API void _mm_storer_pd(double *p, __m128d a);
/* These write lane 0 into every slot of the aligned destination. */
TROVEC_API void _mm_store_ps1(float *p, __m128 a);
TROVEC_API void _mm_store1_ps(float *p, __m128 a);
TROVEC_API void _mm_store_pd1(double *p, __m128d a);
TROVEC_API void _mm_store1_pd(double *p, __m128d a);
/* Only lane 0 is written. Neighbouring memory is untouched. */
TROVEC_API void _mm_store_ss(float *p, __m128 a);
TROVEC_API void _mm_store_sd(double *p, __m128d a);
TROVEC_API void _mm_storel_pd(double *p, __m128d a);
TROVEC_API void _mm_storeh_pd(double *p, __m128d a);
/* storel_pi writes lanes 0-1 as 8 bytes and storeh_pi writes lanes 2-3. */
TROVEC_API void _mm_storel_pi(__m64 *p, __m128 a);
TROVEC_API void _mm_storeh_pi(__m64 *p, __m128 a);
TROVEC_API void _mm_storel_epi64(__m128i *p, __m128i a);
/* Byte i of a is written to p[i] only when the top bit of byte i of mask is set. p needs no
   alignment. */
TROVEC_API void _mm_maskmoveu_si128(__m128i a, __m128i mask, char *p);

TROVEC_API __m128i _mm_set1_epi8(char a);
TROVEC_API __m128i _mm_set1_epi16(short a);
TROVEC_API __m128i _mm_set1_epi32(int a);
/* The two forms broadcast the same 64-bit value, taken from a long long or from an __m64. */
TROVEC_API __m128i _mm_set1_epi64x(long long a);
TROVEC_API __m128i _mm_set1_epi64(__m64 a);
TROVEC_API __m128 _mm_set1_ps(float a);
TROVEC_API __m128 _mm_set_ps1(float a);
TROVEC_API __m128d _mm_set1_pd(double a);
TROVEC_API __m128d _mm_set_pd1(double a);
/* The scalar sets place a in lane 0 and zero the other lanes. */
TROVEC_API __m128 _mm_set_ss(float a);
TROVEC_API __m128d _mm_set_sd(double a);

TROVEC_API __m128i _mm_setzero_si128(void);
TROVEC_API __m128 _mm_setzero_ps(void);
TROVEC_API __m128d _mm_setzero_pd(void);
/* The contents are unspecified and must not be relied on. */
TROVEC_API __m128i _mm_undefined_si128(void);
TROVEC_API __m128 _mm_undefined_ps(void);
TROVEC_API __m128d _mm_undefined_pd(void);

/* The casts relabel the bits without converting values. */
TROVEC_API __m128 _mm_castsi128_ps(__m128i a);
TROVEC_API __m128d _mm_castsi128_pd(__m128i a);
TROVEC_API __m128i _mm_castps_si128(__m128 a);
TROVEC_API __m128d _mm_castps_pd(__m128 a);
TROVEC_API __m128i _mm_castpd_si128(__m128d a);
TROVEC_API __m128 _mm_castpd_ps(__m128d a);

#endif

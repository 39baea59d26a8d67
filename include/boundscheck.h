/*
 * Bounds-checked memory, string and formatting functions.
 *
 * Every function checks its arguments before touching memory and reports
 * misuse only through its result; nothing is logged and no global state is
 * set. After a failure the destination is left in a known state (see the
 * result codes below) so a caller that ignores the code never finds stale or
 * partial data.
 *
 * The largest accepted destination size is BOUNDS_MAX_DEST_SIZE bytes.
 */
#ifndef BOUNDSCHECK_H
#define BOUNDSCHECK_H

#include <stdarg.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes of the copying functions. 22 and 34 are the C library's
 * EINVAL and ERANGE on Linux; 128 is added when the destination was reset
 * (all destSize bytes zeroed for memory copies, first byte NUL for strings). */
#define BOUNDS_OK                  0   /* success, or nothing to do */
#define BOUNDS_EINVAL              22  /* destination is NULL; nothing written */
#define BOUNDS_ERANGE              34  /* destination size 0 or too large; nothing written */
#define BOUNDS_EINVAL_AND_RESET    150 /* source is NULL; destination reset */
#define BOUNDS_ERANGE_AND_RESET    162 /* data does not fit; destination reset */
#define BOUNDS_EOVERLAP_AND_RESET  182 /* source and destination overlap; destination reset */

/* Size limits. */
#define BOUNDS_MAX_DEST_SIZE   0x7FFFFFFFUL /* largest destination size */
#define BOUNDS_MAX_FORMAT_COUNT 0x7FFFFFFEUL /* largest count of snprintf_s */

/* Results of the formatting functions besides a length of 0 or more. */
#define BOUNDS_FORMAT_ERROR     (-1) /* invalid call, format error or (public functions) truncation */
#define BOUNDS_FORMAT_TRUNCATED (-2) /* output did not fit (SecVsnprintfImpl only) */

/* Copying. The memory copies reject overlapping ranges; memmove_s allows them. */
int memcpy_s(void *dest, size_t destSize, const void *src, size_t count);
/* As memcpy_s, with copies of up to 64 bytes done inline. */
int memcpy_sOptAsm(void *dest, size_t destSize, const void *src, size_t count);
/* As memcpy_sOptAsm, but the fast path does not check the upper size limit. */
int memcpy_sOptTc(void *dest, size_t destSize, const void *src, size_t count);
int memmove_s(void *dest, size_t destSize, const void *src, size_t count);
/* Copies the NUL-terminated src with its terminator. */
int strcpy_s(char *dest, size_t destSize, const char *src);
/* The classification path of strcpy_s: decides the result of a call that the
 * fast path did not accept and performs the reset, but copies nothing. */
int strcpy_error(char *dest, size_t destSize, const char *src);

/* Formatting. */
/* Core: writes at most limit bytes including the terminator; returns the
 * length, -1 on a format error (dest emptied) or -2 on truncation (dest holds
 * the first limit - 1 bytes). Callers pass non-NULL dest and format and a
 * limit of 1..BOUNDS_MAX_DEST_SIZE. */
int SecVsnprintfImpl(char *dest, size_t limit, const char *format, va_list args);
/* At most count characters and never more than destSize - 1. */
int vsnprintf_s(char *dest, size_t destSize, size_t count, const char *format, va_list args);
int snprintf_s(char *dest, size_t destSize, size_t count, const char *format, ...)
    __attribute__((format(printf, 4, 5)));
/* Cuts the text at the buffer's end and returns the cut length. */
int vsnprintf_truncated_s(char *dest, size_t destSize, const char *format, va_list args);
int snprintf_truncated_s(char *dest, size_t destSize, const char *format, ...)
    __attribute__((format(printf, 3, 4)));

#ifdef __cplusplus
}
#endif

#endif /* BOUNDSCHECK_H */

/*
 * librhomallocmt: a drop-in replacement of the C library's malloc family.
 *
 * Load it ahead of the C library (LD_PRELOAD, or link it first) and every
 * malloc, free, calloc, realloc, aligned_alloc, memalign, posix_memalign and
 * malloc_usable_size of the process is served by it. It is configured only
 * through RHOMALLOC_* environment variables read once at start-up.
 *
 * Besides the malloc family it exports the functions below.
 */
#ifndef RHOMALLOC_RHOMALLOC_H
#define RHOMALLOC_RHOMALLOC_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Version texts of the library: seven fields of 100 bytes, each a
 * zero-terminated text (bytes after the terminator are left untouched). */
#define RHOMALLOC_VERSION_FIELD_SIZE 100
/* libtrovec's <immintrin.h> defines the same record; the shared guard lets one
 * source file include both headers. */
#ifndef KIT_PRODUCT_VERSION_RECORD_100
#define KIT_PRODUCT_VERSION_RECORD_100
typedef struct ProductVersionRecord {
    char productName[RHOMALLOC_VERSION_FIELD_SIZE];
    char productVersion[RHOMALLOC_VERSION_FIELD_SIZE];
    char componentName[RHOMALLOC_VERSION_FIELD_SIZE];
    char componentVersion[RHOMALLOC_VERSION_FIELD_SIZE];
    char compiler[RHOMALLOC_VERSION_FIELD_SIZE];
    char packageName[RHOMALLOC_VERSION_FIELD_SIZE];
    char packageVersion[RHOMALLOC_VERSION_FIELD_SIZE];
} ProductVersionRecord;
#endif

/* Fills *record; returns 0, or 1 (nothing written) for a NULL record. */
int RhoMallocGetVersion(ProductVersionRecord *record);

/* The build flavour: always the same pointer, text "mt". */
const char *rhomalloc_get_properties(void);

/* Bounds-checked fill: writes count bytes of (value & 0xFF) to dest.
 * 0 success; 22 dest NULL; 34 destSize 0 or above 0x7FFFFFFF (nothing
 * written); 162 count above destSize (all destSize bytes filled). */
int memset_s(void *dest, size_t destSize, int value, size_t count);
/* As memset_s, filling counts up to 32 inline. */
int memset_sOptAsm(void *dest, size_t destSize, int value, size_t count);
/* As memset_sOptAsm, but the success path does not check destSize's upper limit. */
int memset_sOptTc(void *dest, size_t destSize, int value, size_t count);

/* Passes both arguments to dlsym and returns its result. */
void *__wrap_dlsym(void *handle, const char *symbol);

#ifdef __cplusplus
}
#endif

#endif /* RHOMALLOC_RHOMALLOC_H */

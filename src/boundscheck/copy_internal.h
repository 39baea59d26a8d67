/* Checks and the short-copy kernel shared by the copying functions. */
#ifndef BOUNDSCHECK_COPY_INTERNAL_H
#define BOUNDSCHECK_COPY_INTERNAL_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "boundscheck.h"
#include "bounds_internal.h"

/* A size of 0 wraps to SIZE_MAX, so one unsigned compare rejects both 0 and
 * anything above the largest destination size. */
static inline int bounds_size_is_invalid(size_t size)
{
    return size - 1 > BOUNDS_MAX_DEST_SIZE - 1;
}

/* [dest, dest+count) and [src, src+count) share no byte. Equal pointers are
 * not disjoint. Compared as integers: the ranges need not be in one object. */
static inline int bounds_ranges_disjoint(const void *dest, const void *src, size_t count)
{
    uintptr_t d = (uintptr_t)dest;
    uintptr_t s = (uintptr_t)src;
    if (d > s)
        return d - s >= count;
    if (d < s)
        return s - d >= count;
    return 0;
}

/* Copies 1..64 bytes between disjoint ranges without calling the C library.
 * Each size band uses a head move and a tail move that may overlap in the
 * middle; fixed-size memcpy compiles to plain (unaligned-safe) loads and
 * stores on both targets. No byte outside [0, count) is read or written. */
static inline void bounds_copy_small(void *dest, const void *src, size_t count)
{
    typedef struct { uint64_t lo, hi; } Chunk16;
    unsigned char *d = (unsigned char *)dest;
    const unsigned char *s = (const unsigned char *)src;
    if (count >= 16) {
        Chunk16 head, tail;
        memcpy(&head, s, 16);
        memcpy(&tail, s + count - 16, 16);
        if (count > 32) {
            Chunk16 head2, tail2;
            memcpy(&head2, s + 16, 16);
            memcpy(&tail2, s + count - 32, 16);
            memcpy(d + 16, &head2, 16);
            memcpy(d + count - 32, &tail2, 16);
        }
        memcpy(d, &head, 16);
        memcpy(d + count - 16, &tail, 16);
    } else if (count >= 8) {
        uint64_t head, tail;
        memcpy(&head, s, 8);
        memcpy(&tail, s + count - 8, 8);
        memcpy(d, &head, 8);
        memcpy(d + count - 8, &tail, 8);
    } else if (count >= 4) {
        uint32_t head, tail;
        memcpy(&head, s, 4);
        memcpy(&tail, s + count - 4, 4);
        memcpy(d, &head, 4);
        memcpy(d + count - 4, &tail, 4);
    } else if (count >= 2) {
        uint16_t head, tail;
        memcpy(&head, s, 2);
        memcpy(&tail, s + count - 2, 2);
        memcpy(d, &head, 2);
        memcpy(d + count - 2, &tail, 2);
    } else if (count == 1) {
        *d = *s;
    }
}

/* Error classification shared by the memory copies; entered only when the
 * fast path refused the call. */
BOUNDS_HIDDEN __attribute__((cold)) int bounds_memcpy_error(void *dest, size_t destSize, const void *src, size_t count);

#endif

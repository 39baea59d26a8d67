/* memcpy_s and its two speed variants: a short fast path of compares, and a
 * separate classification routine entered only on failure. */
#include "copy_internal.h"

int bounds_memcpy_error(void *dest, size_t destSize, const void *src, size_t count)
{
    if (bounds_size_is_invalid(destSize))
        return BOUNDS_ERANGE;
    if (dest == NULL)
        return BOUNDS_EINVAL;
    if (src == NULL) {
        memset(dest, 0, destSize);
        return BOUNDS_EINVAL_AND_RESET;
    }
    if (count > destSize) {
        memset(dest, 0, destSize);
        return BOUNDS_ERANGE_AND_RESET;
    }
    if (count != 0 && dest != src && !bounds_ranges_disjoint(dest, src, count)) {
        memset(dest, 0, destSize);
        return BOUNDS_EOVERLAP_AND_RESET;
    }
    /* count == 0, or the data is already in place. */
    return BOUNDS_OK;
}

/* The fast-path test of all three copies; checkUpperSize is a constant at
 * every call site, so each variant compiles to its own straight-line test. */
static inline int memcpy_fast_path_ok(const void *dest, size_t destSize, const void *src,
                                      size_t count, int checkUpperSize)
{
    return dest != NULL && count <= destSize && src != NULL &&
           (!checkUpperSize || destSize <= BOUNDS_MAX_DEST_SIZE) && count != 0 &&
           bounds_ranges_disjoint(dest, src, count);
}

int memcpy_s(void *dest, size_t destSize, const void *src, size_t count)
{
    if (memcpy_fast_path_ok(dest, destSize, src, count, 1)) {
        memcpy(dest, src, count);
        return BOUNDS_OK;
    }
    return bounds_memcpy_error(dest, destSize, src, count);
}

/* Short copies are frequent in the codecs; keeping them out of the C
 * library's memcpy saves the call and its size dispatch. */
#define SMALL_COPY_LIMIT 64

static inline void copy_short_inline(void *dest, const void *src, size_t count)
{
    if (count > SMALL_COPY_LIMIT)
        memcpy(dest, src, count);
    else
        bounds_copy_small(dest, src, count);
}

int memcpy_sOptAsm(void *dest, size_t destSize, const void *src, size_t count)
{
    if (memcpy_fast_path_ok(dest, destSize, src, count, 1)) {
        copy_short_inline(dest, src, count);
        return BOUNDS_OK;
    }
    return bounds_memcpy_error(dest, destSize, src, count);
}

int memcpy_sOptTc(void *dest, size_t destSize, const void *src, size_t count)
{
    if (memcpy_fast_path_ok(dest, destSize, src, count, 0)) {
        copy_short_inline(dest, src, count);
        return BOUNDS_OK;
    }
    return bounds_memcpy_error(dest, destSize, src, count);
}

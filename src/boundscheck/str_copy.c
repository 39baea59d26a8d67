/* strcpy_s and its exported classification path strcpy_error. */
#include "copy_internal.h"

int strcpy_error(char *dest, size_t destSize, const char *src)
{
    if (bounds_size_is_invalid(destSize))
        return BOUNDS_ERANGE;
    if (dest == NULL)
        return BOUNDS_EINVAL;
    if (src == NULL) {
        dest[0] = '\0';
        return BOUNDS_EINVAL_AND_RESET;
    }
    /* Never measure past destSize characters: the source may be unterminated. */
    size_t length = strnlen(src, destSize);
    if (length == 0)
        return BOUNDS_OK;
    if (length + 1 > destSize) {
        dest[0] = '\0';
        return BOUNDS_ERANGE_AND_RESET;
    }
    /* Fits: reached from strcpy_s only when dest == src, already in place. */
    return BOUNDS_OK;
}

/* Strings up to this length (terminator included) are copied inline. */
#define SMALL_STRING_LIMIT 32

int strcpy_s(char *dest, size_t destSize, const char *src)
{
    if (bounds_size_is_invalid(destSize) || dest == NULL || src == NULL || dest == src)
        return strcpy_error(dest, destSize, src);
    size_t n = strnlen(src, destSize) + 1;
    if (n > destSize)
        return strcpy_error(dest, destSize, src);
    if (!bounds_ranges_disjoint(dest, src, n)) {
        dest[0] = '\0';
        return BOUNDS_EOVERLAP_AND_RESET;
    }
    /* Exactly n bytes are read: never past the terminator. */
    if (n > SMALL_STRING_LIMIT)
        memcpy(dest, src, n);
    else
        bounds_copy_small(dest, src, n);
    return BOUNDS_OK;
}

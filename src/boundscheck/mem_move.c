/* memmove_s: like memcpy_s, but overlapping ranges are a normal move. */
#include "copy_internal.h"

/* Checks go size, destination, source, count; the first that fails picks the code, and only
   failures after the NULL check clear all destSize bytes. */
int memmove_s(void *dest, size_t destSize, const void *src, size_t count)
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
    /* Equal pointers or a zero count leave the destination as it is. */
    if (count != 0 && dest != src)
        memmove(dest, src, count);
    return BOUNDS_OK;
}

/* Bounded formatted output: the core that terminates the engine's text and
 * the public functions with their size and count rules. */
#include <stdarg.h>
#include <stddef.h>

#include "boundscheck.h"
#include "format_engine.h"

static int size_is_invalid(size_t size)
{
    return size - 1 > BOUNDS_MAX_DEST_SIZE - 1;
}

int SecVsnprintfImpl(char *dest, size_t limit, const char *format, va_list args)
{
    /* The public functions never pass these; a direct caller gets a refusal
     * rather than a write before dest or through NULL. */
    if (dest == NULL || size_is_invalid(limit))
        return BOUNDS_FORMAT_ERROR;
    if (format == NULL) {
        dest[0] = '\0';
        return BOUNDS_FORMAT_ERROR;
    }

    BoundedSink sink = { (int32_t)limit, dest };
    va_list copy;
    va_copy(copy, args);
    int produced = RunFormatEngine(&sink, format, copy);
    va_end(copy);

    if (produced < 0) {
        if (sink.room >= 0) {
            dest[0] = '\0';
            return BOUNDS_FORMAT_ERROR;
        }
        dest[limit - 1] = '\0';
        return BOUNDS_FORMAT_TRUNCATED;
    }
    if (--sink.room >= 0) {
        *sink.next = '\0';
        return produced;
    }
    dest[limit - 1] = '\0';
    return BOUNDS_FORMAT_TRUNCATED;
}

/* Shared first steps of both public forms: a usable destination gets an
 * empty string when the call is refused. Returns 0 when the call may go on. */
static int refuse_bad_arguments(char *dest, size_t destSize, const char *format)
{
    if (format == NULL || dest == NULL) {
        if (dest != NULL && !size_is_invalid(destSize))
            dest[0] = '\0';
        return 1;
    }
    return size_is_invalid(destSize);
}

int vsnprintf_s(char *dest, size_t destSize, size_t count, const char *format, va_list args)
{
    if (refuse_bad_arguments(dest, destSize, format))
        return BOUNDS_FORMAT_ERROR;
    if (count > BOUNDS_MAX_FORMAT_COUNT) {
        dest[0] = '\0';
        return BOUNDS_FORMAT_ERROR;
    }
    if (destSize > count) {
        int result = SecVsnprintfImpl(dest, count + 1, format, args);
        if (result == BOUNDS_FORMAT_TRUNCATED)
            return BOUNDS_FORMAT_ERROR; /* the first count characters stay */
        if (result < 0) {
            dest[0] = '\0';
            return BOUNDS_FORMAT_ERROR;
        }
        return result;
    }
    int result = SecVsnprintfImpl(dest, destSize, format, args);
    if (result < 0) {
        dest[0] = '\0';
        return BOUNDS_FORMAT_ERROR;
    }
    return result;
}

int snprintf_s(char *dest, size_t destSize, size_t count, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int result = vsnprintf_s(dest, destSize, count, format, args);
    va_end(args);
    return result;
}

int vsnprintf_truncated_s(char *dest, size_t destSize, const char *format, va_list args)
{
    if (refuse_bad_arguments(dest, destSize, format))
        return BOUNDS_FORMAT_ERROR;
    int result = SecVsnprintfImpl(dest, destSize, format, args);
    if (result >= 0)
        return result;
    if (result == BOUNDS_FORMAT_TRUNCATED)
        return (int)((uint32_t)destSize - 1);
    dest[0] = '\0';
    return BOUNDS_FORMAT_ERROR;
}

int snprintf_truncated_s(char *dest, size_t destSize, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int result = vsnprintf_truncated_s(dest, destSize, format, args);
    va_end(args);
    return result;
}

/* The printf-style engine behind the bounded formatting functions. Internal:
 * hidden from any shared library that carries this code. */
#ifndef BOUNDSCHECK_FORMAT_ENGINE_H
#define BOUNDSCHECK_FORMAT_ENGINE_H

#include <stdarg.h>
#include <stdint.h>
#include "bounds_internal.h"

/* Bounded output. room counts bytes that may still be stored, the final NUL
 * included; it goes negative on the first store that does not fit. */
typedef struct BoundedSink {
    int32_t room;
    char *next;
} BoundedSink;

/* Formats into the sink without a terminator. Returns the number of bytes
 * stored, or -1: with room >= 0 for a format error, with room < 0 when the
 * sink filled up. */
BOUNDS_HIDDEN int RunFormatEngine(BoundedSink *sink, const char *format, va_list args);

#endif

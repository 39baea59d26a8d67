/* Internal to the format engine: the record of the conversion being read,
 * its flag bits, and the bounded stores every conversion goes through. */
#ifndef BOUNDSCHECK_FORMAT_SPEC_H
#define BOUNDSCHECK_FORMAT_SPEC_H

#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>
#include <wchar.h>

#include "format_engine.h"

enum ConversionFlag {
    FLAG_SIGN         = 0x1,     /* '+': always show a sign */
    FLAG_SPACE        = 0x2,     /* ' ': space before a non-negative signed value */
    FLAG_LEFT         = 0x4,     /* '-': pad on the right */
    FLAG_ZERO         = 0x8,     /* '0': pad with zeros after the prefix */
    FLAG_LONG         = 0x10,    /* 'l': 64-bit integer, wide character or string */
    FLAG_SHORT        = 0x20,    /* 'h' */
    FLAG_SIGNED       = 0x40,    /* d, i */
    FLAG_ALTERNATE    = 0x80,    /* '#', p */
    FLAG_NEGATIVE     = 0x100,   /* the sign prefix is '-' */
    FLAG_OCTAL_ZERO   = 0x200,   /* '#' with o: a leading '0' is required */
    FLAG_LONG_DOUBLE  = 0x400,   /* L, q */
    FLAG_WIDE         = 0x800,   /* w, or C/S without h, l, w */
    FLAG_LONG_LONG    = 0x1000,  /* ll, L, q */
    FLAG_CHAR_SIZE    = 0x2000,  /* hh */
    FLAG_POINTER      = 0x4000,  /* p */
    FLAG_I64          = 0x8000,  /* I64, or I before d i o u x X */
    FLAG_PTRDIFF      = 0x10000, /* t */
    FLAG_SIZE_T       = 0x20000, /* z, Z */
    FLAG_INTMAX       = 0x40000, /* j */
};

/* Any of these reads a 64-bit integer argument. */
#define FLAGS_64BIT (FLAG_LONG | FLAG_LONG_LONG | FLAG_I64 | FLAG_PTRDIFF | FLAG_SIZE_T | FLAG_INTMAX)

/* Integer digits (written backwards from its end), one character, or a
 * short floating-point result. */
#define CONVERSION_BUFFER_SIZE 512

typedef struct ConversionSpec {
    const char *digits;      /* "0123456789abcdefx" or upper case; [16] is the 0x letter */
    const void *text;        /* start of the text to emit */
    int32_t textLength;      /* in characters (wide characters for wide text) */
    int32_t textIsWide;      /* text is an array of wchar_t */
    int32_t radix;
    uint32_t flags;
    int32_t width;
    int32_t precision;       /* -1 when none */
    int32_t widthFromArgument;
    int32_t precisionFromArgument;
    int32_t padding;         /* width - textLength - prefixLength */
    int32_t prefixLength;    /* 0, 1 or 2 */
    char prefix[2];          /* sign or "0x"/"0X" */
    union {
        char bytes[CONVERSION_BUFFER_SIZE];
        wchar_t wide[CONVERSION_BUFFER_SIZE / sizeof(wchar_t)];
    } buffer;
} ConversionSpec;

/* Bounded stores. Each returns 0, or -1 once the sink is full; a run that
 * does not fit stores what fits first, so truncated output keeps its head. */
static inline int sink_store_run(BoundedSink *sink, const char *bytes, int32_t n)
{
    if (n <= sink->room) {
        memcpy(sink->next, bytes, (size_t)n);
        sink->next += n;
        sink->room -= n;
        return 0;
    }
    memcpy(sink->next, bytes, (size_t)sink->room);
    sink->next += sink->room;
    sink->room = -1;
    return -1;
}

static inline int sink_store_repeated(BoundedSink *sink, char c, int32_t n)
{
    if (n <= sink->room) {
        memset(sink->next, c, (size_t)n);
        sink->next += n;
        sink->room -= n;
        return 0;
    }
    memset(sink->next, c, (size_t)sink->room);
    sink->next += sink->room;
    sink->room = -1;
    return -1;
}

static inline int sink_store_byte(BoundedSink *sink, char c)
{
    if (--sink->room < 0)
        return -1;
    *sink->next++ = c;
    return 0;
}

/* Conversions. Each takes its argument through *args and returns the number
 * of bytes stored, or -1 (sink full when room < 0, else a format error). */
BOUNDS_HIDDEN int format_integer(BoundedSink *sink, ConversionSpec *spec, char letter, va_list *args);
BOUNDS_HIDDEN int format_character(BoundedSink *sink, ConversionSpec *spec, char letter, va_list *args);
BOUNDS_HIDDEN int format_string(BoundedSink *sink, ConversionSpec *spec, char letter, va_list *args);
BOUNDS_HIDDEN int format_floating(BoundedSink *sink, ConversionSpec *spec, char letter, va_list *args);

#endif

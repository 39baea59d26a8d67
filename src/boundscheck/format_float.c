/* Floating-point conversions, handed to the C library one at a time.
 *
 * The conversion is rebuilt from the parsed fields rather than copied from
 * the format: the engine reads size letters (h, l, I64, w, ...) that the C
 * library does not, and a width or precision given by '*' has already been
 * taken from the arguments. The C library formats into a buffer of known
 * size and is told that size, so it can never write past it. */
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

#include "format_spec.h"

/* Room for the longest digit string of each type at a given precision:
 * integer digits of the largest finite value plus sign, point and exponent. */
#define DOUBLE_DIGITS_RESERVE       351
#define LONG_DOUBLE_DIGITS_RESERVE  4974
#define DOUBLE_PRECISION_LIMIT      214748011
#define LONG_DOUBLE_PRECISION_LIMIT 214743388
#define DEFAULT_PRECISION           6

/* "%" flags width "." precision ["L"] letter; at most 1+5+10+1+10+1+1+1. */
#define REBUILT_SPEC_SIZE 32

static char *write_decimal(char *out, uint32_t value)
{
    char digits[10];
    int n = 0;
    do {
        digits[n++] = (char)('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

static void rebuild_conversion(char *out, const ConversionSpec *spec, int32_t precision, char letter)
{
    char *p = out;
    *p++ = '%';
    if (spec->flags & FLAG_LEFT)
        *p++ = '-';
    if (spec->flags & FLAG_SIGN)
        *p++ = '+';
    if (spec->flags & FLAG_SPACE)
        *p++ = ' ';
    if (spec->flags & FLAG_ALTERNATE)
        *p++ = '#';
    if (spec->flags & FLAG_ZERO)
        *p++ = '0';
    if (spec->width > 0)
        p = write_decimal(p, (uint32_t)spec->width);
    *p++ = '.';
    p = write_decimal(p, (uint32_t)precision);
    if (spec->flags & FLAG_LONG_DOUBLE)
        *p++ = 'L';
    *p++ = letter;
    *p = '\0';
}

/* One conversion by the C library, bounded by the buffer's real size. */
static int FormatFloatSpec(char *buffer, size_t size, const char *conversion, ...)
{
    va_list args;
    va_start(args, conversion);
    int result = vsnprintf(buffer, size, conversion, args);
    va_end(args);
    return result;
}

int format_floating(BoundedSink *sink, ConversionSpec *spec, char letter, va_list *args)
{
    const int isLongDouble = (spec->flags & FLAG_LONG_DOUBLE) != 0;
    /* Take the value even when the conversion is skipped below, so later
     * conversions still read their own arguments. */
    long double longValue = 0;
    double value = 0;
    if (isLongDouble)
        longValue = va_arg(*args, long double);
    else
        value = va_arg(*args, double);

    const int32_t precision = spec->precision < 0 ? DEFAULT_PRECISION : spec->precision;
    if (precision > (isLongDouble ? LONG_DOUBLE_PRECISION_LIMIT : DOUBLE_PRECISION_LIMIT))
        return 0;
    int64_t size = (int64_t)precision + (isLongDouble ? LONG_DOUBLE_DIGITS_RESERVE : DOUBLE_DIGITS_RESERVE);
    if (size < spec->width)
        size = (int64_t)spec->width + 2;

    char *buffer = spec->buffer.bytes;
    if (isLongDouble || size > CONVERSION_BUFFER_SIZE) {
        buffer = malloc((size_t)size);
        if (buffer == NULL)
            return 0; /* silently contributes nothing */
    }

    char conversion[REBUILT_SPEC_SIZE];
    rebuild_conversion(conversion, spec, precision, letter);
    int produced = isLongDouble ? FormatFloatSpec(buffer, (size_t)size, conversion, longValue)
                                : FormatFloatSpec(buffer, (size_t)size, conversion, value);

    int result = 0;
    if (produced >= 0 && produced < size)
        result = sink_store_run(sink, buffer, produced) < 0 ? -1 : produced;
    if (buffer != spec->buffer.bytes)
        free(buffer);
    return result;
}

/* Integer, character, string and pointer conversions, and the padded
 * emission they share. */
#include <limits.h>
#include <stdlib.h>

#include "format_spec.h"

/* Index 16 of each table holds the x or X used for the "#x" prefix. Indexes 0..15 are the digits
   for any radix up to 16. */
static const char g_lowerDigits[] = "0123456789abcdefx";
static const char g_upperDigits[] = "0123456789ABCDEFX";
/* Printed in place of a null wide-string argument. */
static const wchar_t g_wideNull[] = L"(null)";

/* Stores prefix, padding and text as the flags ask. Widths count characters
 * of the text, not bytes of its multibyte form. */
static int emit(BoundedSink *sink, ConversionSpec *spec)
{
    const uint32_t flags = spec->flags;
    int64_t stored = 0;
    /* The padding is negative when the text and prefix are longer than the width, and every
       padding step below requires padding > 0. For example, width 6 with "-42" gives 6 - 2 - 1 =
       3. */
    spec->padding = spec->width - spec->textLength - spec->prefixLength;
    const int32_t padding = spec->padding;

    /* Output order is leading spaces, then the prefix, then zeros, then the text, then trailing
       spaces. FLAG_LEFT disables both kinds of leading padding, so it overrides FLAG_ZERO. */
    if (!(flags & (FLAG_LEFT | FLAG_ZERO)) && padding > 0) {
        if (sink_store_repeated(sink, ' ', padding) < 0)
            return -1;
        stored += padding;
    }
    if (spec->prefixLength > 0) {
        if (sink_store_run(sink, spec->prefix, spec->prefixLength) < 0)
            return -1;
        stored += spec->prefixLength;
    }
    if ((flags & FLAG_ZERO) && !(flags & FLAG_LEFT) && padding > 0) {
        if (sink_store_repeated(sink, '0', padding) < 0)
            return -1;
        stored += padding;
    }
    if (spec->textIsWide) {
        const wchar_t *wide = spec->text;
        mbstate_t state;
        memset(&state, 0, sizeof state);
        /* Each wide character is converted on its own, with one shift state shared across the
           string. The output can therefore be longer in bytes than textLength, which counts
           characters. */
        for (int32_t i = 0; i < spec->textLength; i++) {
            char bytes[MB_LEN_MAX];
            size_t n = wcrtomb(bytes, wide[i], &state);
            if (n == (size_t)-1 || n == 0)
                return -1; /* no multibyte form: a format error */
            if (sink_store_run(sink, bytes, (int32_t)n) < 0)
                return -1;
            stored += (int64_t)n;
        }
    } else if (spec->textLength > 0) {
        if (sink_store_run(sink, spec->text, spec->textLength) < 0)
            return -1;
        stored += spec->textLength;
    }
    if ((flags & FLAG_LEFT) && padding > 0) {
        if (sink_store_repeated(sink, ' ', padding) < 0)
            return -1;
        stored += padding;
    }
    /* The result is the number of bytes stored, including any multibyte expansion. A failed store
       returns -1 at once, with the bytes stored before it left in the sink. */
    return (int)stored;
}

/* Reads the integer argument at the width the size letters chose:
 * sign-extended for signed conversions, zero-extended otherwise. */
static uint64_t read_integer(uint32_t flags, va_list *args)
{
    const int isSigned = (flags & FLAG_SIGNED) != 0;
    /* A pointer is always read as void *, whatever size letters came before it. */
    if (flags & FLAG_POINTER)
        return (uint64_t)(uintptr_t)va_arg(*args, void *);
    if (flags & (FLAG_LONG_LONG | FLAG_I64 | FLAG_LONG))
        return (uint64_t)va_arg(*args, long long);
    if (flags & FLAG_CHAR_SIZE) {
        int value = va_arg(*args, int);
        /* Char- and short-sized arguments arrive promoted to int and are truncated here. For
           example, %hhd with 200 gives (signed char)200 = -56, and %hhu gives 200. */
        return isSigned ? (uint64_t)(int64_t)(signed char)value : (uint64_t)(unsigned char)value;
    }
    if (flags & FLAG_SHORT) {
        int value = va_arg(*args, int);
        return isSigned ? (uint64_t)(int64_t)(short)value : (uint64_t)(unsigned short)value;
    }
    if (flags & (FLAG_PTRDIFF | FLAG_SIZE_T | FLAG_INTMAX))
        return (uint64_t)va_arg(*args, long long);
    int value = va_arg(*args, int);
    return isSigned ? (uint64_t)(int64_t)value : (uint64_t)(unsigned)value;
}

/* Sets the radix, digit table and prefix from the letter, then reads the value and writes its
   digits backwards from the end of the buffer. Precision padding, the octal zero and the sign
   prefix follow, and emit stores the result. */
int format_integer(BoundedSink *sink, ConversionSpec *spec, char letter, va_list *args)
{
    switch (letter) {
    case 'd':
    case 'i':
        spec->flags |= FLAG_SIGNED;
        spec->radix = 10;
        break;
    case 'u':
        spec->radix = 10;
        break;
    case 'o':
        spec->radix = 8;
        if (spec->flags & FLAG_ALTERNATE)
            spec->flags |= FLAG_OCTAL_ZERO;
        break;
    case 'x':
    case 'X':
        spec->digits = letter == 'x' ? g_lowerDigits : g_upperDigits;
        spec->radix = 16;
        if (spec->flags & FLAG_ALTERNATE) {
            spec->prefix[0] = '0';
            spec->prefix[1] = spec->digits[16];
            spec->prefixLength = 2;
        }
        break;
    default: /* 'p' */
        /* %p always uses a 64-bit read and lower-case hex with a 0x prefix. Its precision is
           forced to 0, so a zero pointer produces no digits. */
        spec->flags |= FLAG_POINTER | FLAG_I64 | FLAG_ALTERNATE;
        spec->digits = g_lowerDigits;
        spec->radix = 16;
        spec->precision = 0;
        spec->prefix[0] = '0';
        spec->prefix[1] = 'x';
        spec->prefixLength = 2;
        break;
    }

    uint64_t magnitude = read_integer(spec->flags, args);
    if ((spec->flags & FLAG_SIGNED) && (int64_t)magnitude < 0) {
        spec->flags |= FLAG_NEGATIVE;
        /* Unsigned negation gives the magnitude even for the most negative 64-bit value: 2^63
           stays 2^63. */
        magnitude = 0 - magnitude;
        /* Narrow values: the most negative int has a 32-bit magnitude. */
        if (!(spec->flags & FLAGS_64BIT))
            magnitude = (uint32_t)magnitude;
    }

    char *const end = spec->buffer.bytes + CONVERSION_BUFFER_SIZE;
    char *digits = end;
    /* Zero writes no digits here and drops any 0x prefix. With no precision, minimumDigits = 1
       later supplies a single '0'; with a precision of 0, the text is empty. */
    if (magnitude == 0) {
        spec->prefixLength = 0;
    } else {
        const unsigned radix = (unsigned)spec->radix;
        /* Digits come out least significant first. For example, 255 in radix 16 stores 'f', then
           'f', ending at end - 2. */
        do {
            *--digits = spec->digits[magnitude % radix];
            magnitude /= radix;
        } while (magnitude != 0);
    }

    int32_t minimumDigits = 1;
    /* A precision turns off zero-flag padding for every conversion except %p. It is capped at the
       buffer size so the zero fill below cannot run past the start of the buffer. */
    if (spec->precision >= 0) {
        if (!(spec->flags & FLAG_POINTER))
            spec->flags &= ~(uint32_t)FLAG_ZERO;
        if (spec->precision > CONVERSION_BUFFER_SIZE)
            spec->precision = CONVERSION_BUFFER_SIZE;
        minimumDigits = spec->precision;
    }
    while (end - digits < minimumDigits)
        *--digits = '0';
    /* A full buffer of padded digits always starts with '0'. */
    if ((spec->flags & FLAG_OCTAL_ZERO) && (digits == end || *digits != '0'))
        *--digits = '0';

    /* Only signed conversions get a sign prefix. '-' takes priority over '+', and '+' over ' '. */
    if (spec->flags & FLAG_SIGNED) {
        if (spec->flags & FLAG_NEGATIVE) {
            spec->prefix[0] = '-';
            spec->prefixLength = 1;
        } else if (spec->flags & FLAG_SIGN) {
            spec->prefix[0] = '+';
            spec->prefixLength = 1;
        } else if (spec->flags & FLAG_SPACE) {
            spec->prefix[0] = ' ';
            spec->prefixLength = 1;
        }
    }

    spec->text = digits;
    spec->textLength = (int32_t)(end - digits);
    /* Only a zero pointer reaches here with no digits, because %p forces precision 0. It prints as
       "(nil)" with no prefix and space padding. */
    if ((spec->flags & FLAG_POINTER) && spec->textLength == 0) {
        spec->text = "(nil)";
        spec->textLength = 5;
        spec->prefixLength = 0;
        spec->flags &= ~(uint32_t)FLAG_ZERO;
    }
    return emit(sink, spec);
}

/* C and S are wide unless a size letter says otherwise. */
static void default_wide_for_upper_case(ConversionSpec *spec, char letter)
{
    /* A size letter such as h or l overrides the wide default for C and S; otherwise C and S are
       treated as wide. */
    if ((letter == 'C' || letter == 'S') && !(spec->flags & (FLAG_LONG | FLAG_SHORT | FLAG_WIDE)))
        spec->flags |= FLAG_WIDE;
}

int format_character(BoundedSink *sink, ConversionSpec *spec, char letter, va_list *args)
{
    default_wide_for_upper_case(spec, letter);
    /* Character arguments arrive promoted to int, in both the wide and the narrow case. */
    int value = va_arg(*args, int);
    spec->flags &= ~(uint32_t)FLAG_ZERO;
    spec->textLength = 1;
    if (spec->flags & (FLAG_LONG | FLAG_WIDE)) {
        spec->buffer.wide[0] = (wchar_t)value;
        spec->textIsWide = 1;
    } else {
        spec->buffer.bytes[0] = (char)value;
    }
    /* The text always points at the start of the buffer. textIsWide tells emit whether to read it
       as one wchar_t or one byte. */
    spec->text = spec->buffer.bytes;
    return emit(sink, spec);
}

int format_string(BoundedSink *sink, ConversionSpec *spec, char letter, va_list *args)
{
    default_wide_for_upper_case(spec, letter);
    const void *argument = va_arg(*args, const void *);
    spec->flags &= ~(uint32_t)FLAG_ZERO;
    if (spec->flags & (FLAG_LONG | FLAG_WIDE)) {
        /* A null argument prints as "(null)" in the chosen width of string. */
        const wchar_t *wide = argument != NULL ? argument : g_wideNull;
        /* No precision (-1) read as unsigned means no limit. */
        size_t length = wcsnlen(wide, (size_t)(uint32_t)spec->precision);
        spec->text = wide;
        spec->textIsWide = 1;
        /* A wide length above 0x1FFFFFFF is stored as 0, so that string prints as empty. */
        spec->textLength = length > 0x1FFFFFFF ? 0 : (int32_t)length;
    } else {
        const char *narrow = argument != NULL ? argument : "(null)";
        /* With a precision, strnlen reads at most that many bytes, so the argument does not need a
           terminator within that limit. */
        size_t length = spec->precision < 0 ? strlen(narrow) : strnlen(narrow, (size_t)spec->precision);
        spec->text = narrow;
        spec->textLength = length > 0x7FFFFFFF ? 0 : (int32_t)length;
    }
    return emit(sink, spec);
}

/* Table-driven printf-style parser: one class lookup and one transition per
 * format byte; each state's entry action updates the ConversionSpec and the
 * type state runs the conversion. */
#include "format_spec.h"

enum ParseState {
    STATE_NORMAL,
    STATE_PERCENT,
    STATE_FLAG,
    STATE_WIDTH,
    STATE_DOT,
    STATE_PRECISION,
    STATE_SIZE,
    STATE_TYPE,
    STATE_INVALID,
    STATE_COUNT
};

enum ByteClass {
    CLASS_ORDINARY,
    CLASS_PERCENT,
    CLASS_DOT,
    CLASS_STAR,
    CLASS_ZERO,
    CLASS_DIGIT,
    CLASS_FLAG,
    CLASS_SIZE,
    CLASS_TYPE,
};

/* Indexed with unsigned char: bytes 0x80 and up are ordinary on every
 * target, whatever the signedness of plain char. */
static const unsigned char g_byteClass[256] = {
    ['%'] = CLASS_PERCENT,
    ['.'] = CLASS_DOT,
    ['*'] = CLASS_STAR,
    ['0'] = CLASS_ZERO,
    ['1'] = CLASS_DIGIT, ['2'] = CLASS_DIGIT, ['3'] = CLASS_DIGIT,
    ['4'] = CLASS_DIGIT, ['5'] = CLASS_DIGIT, ['6'] = CLASS_DIGIT,
    ['7'] = CLASS_DIGIT, ['8'] = CLASS_DIGIT, ['9'] = CLASS_DIGIT,
    [' '] = CLASS_FLAG, ['#'] = CLASS_FLAG, ['+'] = CLASS_FLAG, ['-'] = CLASS_FLAG,
    ['I'] = CLASS_SIZE, ['L'] = CLASS_SIZE, ['N'] = CLASS_SIZE, ['Z'] = CLASS_SIZE,
    ['h'] = CLASS_SIZE, ['j'] = CLASS_SIZE, ['l'] = CLASS_SIZE, ['q'] = CLASS_SIZE,
    ['t'] = CLASS_SIZE, ['w'] = CLASS_SIZE, ['z'] = CLASS_SIZE,
    ['C'] = CLASS_TYPE, ['E'] = CLASS_TYPE, ['F'] = CLASS_TYPE, ['G'] = CLASS_TYPE,
    ['S'] = CLASS_TYPE, ['X'] = CLASS_TYPE, ['c'] = CLASS_TYPE, ['d'] = CLASS_TYPE,
    ['e'] = CLASS_TYPE, ['f'] = CLASS_TYPE, ['g'] = CLASS_TYPE, ['i'] = CLASS_TYPE,
    ['o'] = CLASS_TYPE, ['p'] = CLASS_TYPE, ['s'] = CLASS_TYPE, ['u'] = CLASS_TYPE,
    ['x'] = CLASS_TYPE,
};

/* Next state = g_transition[class][current state]. */
static const unsigned char g_transition[9][STATE_COUNT] = {
    /*              norm pct flag wid dot prec size type inv */
    [CLASS_ORDINARY] = { 0, 8, 8, 8, 8, 8, 8, 0, 0 },
    [CLASS_PERCENT]  = { 1, 0, 8, 8, 8, 8, 8, 1, 0 },
    [CLASS_DOT]      = { 0, 4, 4, 4, 8, 8, 8, 0, 0 },
    [CLASS_STAR]     = { 0, 3, 3, 8, 5, 8, 8, 0, 0 },
    [CLASS_ZERO]     = { 0, 2, 2, 3, 5, 5, 8, 0, 0 },
    [CLASS_DIGIT]    = { 0, 3, 3, 3, 5, 5, 8, 0, 0 },
    [CLASS_FLAG]     = { 0, 2, 2, 2, 8, 8, 8, 0, 0 },
    [CLASS_SIZE]     = { 0, 6, 6, 6, 6, 6, 6, 0, 0 },
    [CLASS_TYPE]     = { 0, 7, 7, 7, 7, 7, 7, 0, 0 },
};

/* A width or precision from '*' may not exceed this; digits are refused
 * before a multiplication that could pass it by more than one digit. */
#define ARGUMENT_FIELD_LIMIT 214748360
#define DIGIT_FIELD_LIMIT    21474836

static void reset_spec(ConversionSpec *spec)
{
    spec->textLength = 0;
    spec->textIsWide = 0;
    spec->flags = 0;
    spec->width = 0;
    spec->precision = -1;
    spec->widthFromArgument = 0;
    spec->precisionFromArgument = 0;
    spec->prefixLength = 0;
}

static void apply_flag(ConversionSpec *spec, char c)
{
    switch (c) {
    case ' ': spec->flags |= FLAG_SPACE; break;
    case '#': spec->flags |= FLAG_ALTERNATE; break;
    case '+': spec->flags |= FLAG_SIGN; break;
    case '-': spec->flags |= FLAG_LEFT; break;
    case '0': spec->flags |= FLAG_ZERO; break;
    }
}

/* Returns 0, or -1 for a width over its limit. */
static int apply_width(ConversionSpec *spec, char c, int previousState, va_list *args)
{
    if (c == '*') {
        int value = va_arg(*args, int);
        spec->widthFromArgument = 1;
        uint32_t magnitude = (uint32_t)value;
        if (value < 0) {
            spec->flags |= FLAG_LEFT;
            magnitude = 0u - magnitude;
        }
        if (magnitude > ARGUMENT_FIELD_LIMIT)
            return -1;
        spec->width = (int32_t)magnitude;
        return 0;
    }
    if (spec->widthFromArgument)
        return spec->width > ARGUMENT_FIELD_LIMIT ? -1 : 0;
    if (previousState == STATE_WIDTH) {
        if (spec->width > DIGIT_FIELD_LIMIT)
            return -1;
        spec->width *= 10;
    }
    spec->width += c - '0';
    return 0;
}

/* Returns 0, or -1 for a precision over its limit. */
static int apply_precision(ConversionSpec *spec, char c, va_list *args)
{
    if (c == '*') {
        int value = va_arg(*args, int);
        spec->precisionFromArgument = 1;
        if (value > ARGUMENT_FIELD_LIMIT)
            return -1;
        spec->precision = value < 0 ? -1 : value;
        return 0;
    }
    if (spec->precisionFromArgument)
        return spec->precision > ARGUMENT_FIELD_LIMIT ? -1 : 0;
    if (spec->precision > DIGIT_FIELD_LIMIT)
        return -1;
    spec->precision = spec->precision * 10 + (c - '0');
    return 0;
}

/* Reads one size letter at *cursor, advancing past any letters it consumes.
 * Returns 1 when an 'I' turned out not to be a size (the caller then emits it
 * as text and leaves the conversion), else 0. */
static int apply_size(ConversionSpec *spec, const char **cursor)
{
    const char *p = *cursor;
    switch (*p) {
    case 'h':
        if (p[1] == 'h') {
            spec->flags |= FLAG_CHAR_SIZE;
            ++*cursor;
        } else {
            spec->flags |= FLAG_SHORT;
        }
        return 0;
    case 'l':
        if (p[1] == 'l') {
            spec->flags |= FLAG_LONG_LONG;
            ++*cursor;
        } else {
            spec->flags |= FLAG_LONG;
        }
        return 0;
    case 'L':
    case 'q': spec->flags |= FLAG_LONG_DOUBLE | FLAG_LONG_LONG; return 0;
    case 'z':
    case 'Z': spec->flags |= FLAG_SIZE_T; return 0;
    case 'j': spec->flags |= FLAG_INTMAX; return 0;
    case 't': spec->flags |= FLAG_PTRDIFF; return 0;
    case 'w': spec->flags |= FLAG_WIDE; return 0;
    case 'I':
        spec->flags |= FLAG_I64;
        if (p[1] == '6' && p[2] == '4') {
            *cursor += 2;
            return 0;
        }
        if (p[1] == '3' && p[2] == '2') {
            spec->flags &= ~(uint32_t)FLAG_I64;
            *cursor += 2;
            return 0;
        }
        if (p[1] != '\0' && strchr("dioxXu", p[1]) != NULL)
            return 0;
        return 1;
    default: /* 'N' */
        return 0;
    }
}

static int run_conversion(BoundedSink *sink, ConversionSpec *spec, char letter, va_list *args)
{
    switch (letter) {
    case 'c':
    case 'C':
        return format_character(sink, spec, letter, args);
    case 's':
    case 'S':
        return format_string(sink, spec, letter, args);
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
        return format_floating(sink, spec, letter, args);
    default:
        return format_integer(sink, spec, letter, args);
    }
}

int RunFormatEngine(BoundedSink *sink, const char *format, va_list argList)
{
    if (*format == '\0')
        return 0;

    ConversionSpec spec;
    spec.digits = "0123456789abcdefx";
    spec.text = NULL;
    spec.radix = 10;
    reset_spec(&spec);

    va_list args;
    va_copy(args, argList);
    int state = STATE_NORMAL;
    int count = 0;
    for (const char *p = format; *p != '\0' && count >= 0; p++) {
        const char c = *p;
        if ((state == STATE_NORMAL || state == STATE_TYPE) && c != '%') {
            /* Outside a conversion every byte but '%' is text: store the
             * whole run at once. */
            const size_t run = strcspn(p, "%");
            /* No sink holds more than INT32_MAX bytes: a longer run fails
             * there just the same. */
            const int32_t length = run > INT32_MAX ? INT32_MAX : (int32_t)run;
            count = sink_store_run(sink, p, length) < 0 ? -1 : count + length;
            state = STATE_NORMAL;
            p += length - 1;
            continue;
        }
        const int previous = state;
        state = g_transition[g_byteClass[(unsigned char)c]][state];
        switch (state) {
        case STATE_NORMAL:
            count = sink_store_byte(sink, c) < 0 ? -1 : count + 1;
            break;
        case STATE_PERCENT:
            reset_spec(&spec);
            break;
        case STATE_FLAG:
            apply_flag(&spec, c);
            break;
        case STATE_WIDTH:
            if (apply_width(&spec, c, previous, &args) < 0)
                count = -1;
            break;
        case STATE_DOT:
            spec.precision = 0;
            break;
        case STATE_PRECISION:
            if (apply_precision(&spec, c, &args) < 0)
                count = -1;
            break;
        case STATE_SIZE:
            if (apply_size(&spec, &p)) {
                /* A lone 'I' is text; the conversion so far produces nothing. */
                count = sink_store_byte(sink, 'I') < 0 ? -1 : count + 1;
                state = STATE_NORMAL;
            }
            break;
        case STATE_TYPE: {
            int stored = run_conversion(sink, &spec, c, &args);
            count = stored < 0 ? -1 : count + stored;
            break;
        }
        default: /* STATE_INVALID */
            count = -1;
            break;
        }
    }
    va_end(args);

    if (count < 0)
        return -1;
    return (state == STATE_NORMAL || state == STATE_TYPE) ? count : -1;
}

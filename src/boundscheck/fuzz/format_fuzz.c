/* libFuzzer harness for the format engine: arbitrary format bytes against
 * arguments that are valid whatever a conversion reads, checking that the
 * output stays inside the limit, is terminated, and is the head of the
 * untruncated text. Not part of the build; run by hand from the repo root: */
// clang -g -O1 -fsanitize=fuzzer,address,undefined -Iinclude \
//   src/boundscheck/fuzz/format_fuzz.c src/boundscheck/*.c -o format_fuzz
// ./format_fuzz -max_total_time=300
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include "boundscheck.h"

/* Readable as a narrow string ("a") and as a wide one (L"ab"). */
static const wchar_t g_text[] = L"ab";
#define T ((const void *)g_text)

/* Every integer or pointer argument is g_text; doubles fill the eight
 * floating-point argument registers, so reads past them land on pointer
 * slots (garbage values, valid memory). At most 16 argument reads fit
 * the 20 pointers, so inputs with more '%' and '*' bytes are skipped. */
#define FORMAT_CALL(fn, ...)                                                                 \
    fn(__VA_ARGS__, 1.5, -2.0, 1e300, 0.1, 3.0, 4.0, 5.0, 6.0, T, T, T, T, T, T, T, T, T, T, \
       T, T, T, T, T, T, T, T, T, T)

/* Argument reads the format may make, or a large number when a run of
 * five or more digits asks for a width or precision whose only effect is a
 * slow, huge floating-point text (the limits have unit tests). */
static int reads_of(const char *format)
{
    int reads = 0, digits = 0;
    for (const char *p = format; *p; p++) {
        reads += *p == '%' || *p == '*';
        digits = (*p >= '0' && *p <= '9') ? digits + 1 : 0;
        if (digits >= 5)
            return 1000;
    }
    return reads;
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0 || size > 256)
        return 0;
    const size_t limit = 1 + data[0] % 64;
    char *format = malloc(size);
    memcpy(format, data + 1, size - 1);
    format[size - 1] = '\0';
    if (reads_of(format) > 8) {
        free(format);
        return 0;
    }

    static char full[1 << 16];
    int fullLength = FORMAT_CALL(snprintf_truncated_s, full, sizeof full, format);

    char *dest = malloc(limit); /* exact size: ASan reports any write past it */
    int result = FORMAT_CALL(snprintf_truncated_s, dest, limit, format);
    if (result >= 0) {
        if ((size_t)result >= limit || dest[result] != '\0')
            abort();
        if (fullLength >= 0 && memcmp(dest, full, (size_t)result) != 0)
            abort();
    } else if (dest[0] != '\0') {
        abort();
    }

    result = FORMAT_CALL(snprintf_s, dest, limit, limit / 2, format);
    if (result >= 0 && (size_t)result > limit / 2)
        abort();
    free(dest);
    free(format);
    return 0;
}

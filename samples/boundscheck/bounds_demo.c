/* Shows the bounds-checked functions refusing bad calls with their result
 * codes and cutting text that does not fit. */
#include <stdio.h>
#include <string.h>

#include "boundscheck.h"

/* Prints the call text left-aligned in 50 columns, the result code right-aligned in 4, then the
   detail text, so the rows line up. */
static void report(const char *call, int result, const char *detail)
{
    printf("%-50s -> %4d  %s\n", call, result, detail);
}

/* Writes each byte as two hex digits and a space, three characters per byte, so the 64-byte buffer
   holds at most 21 bytes. It is static, so each call overwrites the last result, which report must
   print first. */
static const char *hex(const unsigned char *bytes, size_t n)
{
    static char out[64];
    out[0] = '\0';
    for (size_t i = 0; i < n; i++)
        snprintf_truncated_s(out + 3 * i, sizeof out - 3 * i, "%02x ", bytes[i]);
    return out;
}

static const char *quoted(const char *text)
{
    /* Static like hex's buffer, so the same overwrite rule applies. */
    static char out[64];
    snprintf_truncated_s(out, sizeof out, "\"%s\"", text);
    return out;
}

int main(void)
{
    unsigned char dest[10];
    const unsigned char src[] = "0123456789";
    char text[32];
    int r;

    /* Filling with 0xEE makes any byte a call did not write show up as ee in the dump. */
    memset(dest, 0xEE, sizeof dest);
    r = memcpy_s(dest, 4, src, 5);
    report("memcpy_s(dest, 4, src, 5)", r, hex(dest, 4));
    /* Copies exactly ten digits with no terminator, so the overlapping copy below starts from
       known contents. */
    memcpy(dest, src, sizeof dest);
    /* Source dest + 2 .. dest + 6 overlaps destination dest .. dest + 4. */
    r = memcpy_s(dest, 10, dest + 2, 5);
    report("memcpy_s(dest, 10, dest + 2, 5)", r, hex(dest, 10));
    r = memmove_s(dest, 10, src + 2, 5);
    report("memmove_s(dest, 10, src + 2, 5)", r, hex(dest, 10));

    /* Size 4 fits "abc" and its terminator exactly. Size 3 below leaves no room for the
       terminator. */
    r = strcpy_s(text, 4, "abc");
    report("strcpy_s(text, 4, \"abc\")", r, quoted(text));
    r = strcpy_s(text, 3, "abc");
    report("strcpy_s(text, 3, \"abc\")", r, quoted(text));
    r = strcpy_s(NULL, 3, "abc");
    report("strcpy_s(NULL, 3, \"abc\")", r, "");

    r = snprintf_s(text, sizeof text, 5, "%s", "abcdefgh");
    report("snprintf_s(text, 32, 5, \"%s\", \"abcdefgh\")", r, quoted(text));
    r = snprintf_truncated_s(text, 6, "%d apples", 12345);
    report("snprintf_truncated_s(text, 6, \"%d apples\", 12345)", r, quoted(text));
    /* "1.00000000000000006E-01" is 23 characters, well under the limit of 31. */
    r = snprintf_s(text, sizeof text, sizeof text - 1, "%.17E", 0.1);
    report("snprintf_s(text, 32, 31, \"%.17E\", 0.1)", r, quoted(text));
    return 0;
}

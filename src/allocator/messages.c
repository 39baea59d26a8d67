/* The allocator's only output: one-line messages on standard error, each
 * written with a single write so that lines of several threads never mix. */
#include <stdlib.h>
#include <string.h>

#include "internal.h"

void rho_fatal(const char *text)
{
    rho_write_stderr(text, strlen(text));
    abort();
}

size_t rho_format_map_warning(char *out, uintptr_t address, uint64_t size)
{
    static const char head[] = "RhoMalloc warning: Unable to map virtual memory (address=0x";
    static const char mid[] = ", size=";
    static const char hex[] = "0123456789ABCDEF";
    size_t n = 0;
    memcpy(out + n, head, sizeof head - 1);
    n += sizeof head - 1;
    for (int shift = 60; shift >= 0; shift -= 4)
        out[n++] = hex[(address >> shift) & 15];
    memcpy(out + n, mid, sizeof mid - 1);
    n += sizeof mid - 1;
    char digits[20];
    int d = 0;
    do {
        digits[d++] = (char)('0' + size % 10);
        size /= 10;
    } while (size);
    while (d)
        out[n++] = digits[--d];
    out[n++] = ')';
    out[n++] = '\n';
    return n;
}

void rho_warn_map_failure(uintptr_t address, uint64_t size)
{
    char line[128];
    rho_write_stderr(line, rho_format_map_warning(line, address, size));
}

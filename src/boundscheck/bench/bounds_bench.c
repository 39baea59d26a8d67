/* Speed of the bounds-checked functions next to the C library calls they
 * guard: nanoseconds per call for short copies and common formats.
 * Usage: bounds_bench [iterations] */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "boundscheck.h"

/* memcpy_s and its two variants share this shape: destination, destination size, source, byte
   count, with an int result that the benchmark ignores. */
typedef int (*CheckedCopy)(void *, size_t, const void *, size_t);
typedef void *(*PlainCopy)(void *, const void *, size_t);

/* Reads the monotonic clock as a double in nanoseconds, so the difference between two readings is
   the elapsed time, unaffected by changes to the wall clock. */
static double now_ns(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e9 + (double)t.tv_nsec;
}

/* Called through volatile pointers so no call is folded away. */
static CheckedCopy volatile g_checked[] = {memcpy_s, memcpy_sOptAsm, memcpy_sOptTc};
/* Indexed by the same f as g_checked in bench_copies, so each name must stay in the same order as
   its function. */
static const char *const g_checkedNames[] = {"memcpy_s", "memcpy_sOptAsm", "memcpy_sOptTc"};
static PlainCopy volatile g_plain = memcpy;

/* Both offsets in bench_copies stay within 0..32. The largest copy therefore touches at most byte
   4096 + 32 of either array, inside the 64 spare bytes. */
static unsigned char g_src[4096 + 64], g_dest[4096 + 64];

static void bench_copies(long iterations)
{
    /* Counts chosen across the sizes that short-copy code often handles in separate bands, ending
       with a full 4096-byte page. */
    static const size_t sizes[] = {1, 7, 16, 33, 64, 256, 4096};
    printf("%-16s", "copy bytes");
    for (size_t s = 0; s < sizeof sizes / sizeof sizes[0]; s++)
        printf("%8zu", sizes[s]);
    printf("\n");
    /* Row f = -1 times plain memcpy as the baseline. Rows 0..2 time each checked variant in
       g_checked order. */
    for (int f = -1; f < 3; f++) {
        printf("%-16s", f < 0 ? "memcpy" : g_checkedNames[f]);
        for (size_t s = 0; s < sizeof sizes / sizeof sizes[0]; s++) {
            const size_t n = sizes[s];
            /* The 256- and 4096-byte columns run an eighth as many calls to keep their run time
               down. The printed figure is still divided by reps, so it remains per call. */
            const long reps = n >= 256 ? iterations / 8 : iterations;
            double start = now_ns();
            for (long i = 0; i < reps; i++) {
                /* The destination moves up while the source moves down, so the alignment of both
                   changes from call to call. For example, i = 37 gives offset 5: dest + 5 and src
                   + 27. */
                size_t offset = (size_t)i & 31;
                if (f < 0)
                    g_plain(g_dest + offset, g_src + 32 - offset, n);
                else
                    g_checked[f](g_dest + offset, sizeof g_dest - 64, g_src + 32 - offset, n);
            }
            /* The figure includes the loop and the call through the volatile pointer, and the
               memcpy row carries the same costs, so rows can be compared. */
            printf("%8.2f", (now_ns() - start) / (double)reps);
        }
        printf("\n");
    }
}

static void bench_strings(long iterations)
{
    /* The strings are 5, 30 and 57 characters long. All of them, with their terminator, fit the
       128-byte dest. */
    static const char *const texts[] = {"short", "a text of exactly thirty chars", 
                                        "a longer text that goes past the inline limit of the copy"};
    char dest[128];
    /* Volatile function pointers keep the compiler from inlining these calls or removing them as
       dead stores into dest. */
    int (*volatile checked)(char *, size_t, const char *) = strcpy_s;
    char *(*volatile plain)(char *, const char *) = strcpy;
    for (size_t t = 0; t < 3; t++) {
        double start = now_ns();
        for (long i = 0; i < iterations; i++)
            plain(dest, texts[t]);
        double plainNs = (now_ns() - start) / (double)iterations;
        start = now_ns();
        for (long i = 0; i < iterations; i++)
            checked(dest, sizeof dest, texts[t]);
        printf("strcpy %3zu chars: strcpy %6.2f ns, strcpy_s %6.2f ns\n", strlen(texts[t]), plainNs,
               (now_ns() - start) / (double)iterations);
    }
}

#pragma GCC diagnostic ignored "-Wformat-nonliteral"
static void bench_format(long iterations)
{
    /* kind chooses which argument list goes with format, so every row passes arguments that match
       its conversions. */
    static const struct { const char *format; int kind; } rows[] = {
        {"%d", 0}, {"value %s = 0x%08x;", 1}, {"%.17E", 2}, {"plain text without conversions", 3},
    };
    char dest[128];
    /* Adding each return value into a volatile total keeps the formatting calls from being
       removed. */
    volatile int keep = 0;
    for (size_t r = 0; r < sizeof rows / sizeof rows[0]; r++) {
        double ns[2];
        for (int useChecked = 0; useChecked < 2; useChecked++) {
            double start = now_ns();
            for (long i = 0; i < iterations / 4; i++) {
                int n;
                switch (rows[r].kind) {
                /* snprintf_s is given 127, one less than the size of dest, as its third argument. */
                case 0: n = useChecked ? snprintf_s(dest, sizeof dest, sizeof dest - 1, rows[r].format, (int)i)
                                       : snprintf(dest, sizeof dest, rows[r].format, (int)i); break;
                case 1: n = useChecked ? snprintf_s(dest, sizeof dest, sizeof dest - 1, rows[r].format, "name", (int)i)
                                       : snprintf(dest, sizeof dest, rows[r].format, "name", (int)i); break;
                case 2: n = useChecked ? snprintf_s(dest, sizeof dest, sizeof dest - 1, rows[r].format, (double)i / 3)
                                       : snprintf(dest, sizeof dest, rows[r].format, (double)i / 3); break;
                default: n = useChecked ? snprintf_s(dest, sizeof dest, sizeof dest - 1, rows[r].format)
                                        : snprintf(dest, sizeof dest, rows[r].format); break;
                }
                keep += n;
            }
            /* Divides by the same quarter count the loop used. With fewer than 4 iterations the
               loop runs zero times and the result is not a finite number. */
            ns[useChecked] = (now_ns() - start) / (double)(iterations / 4);
        }
        printf("format %-34s snprintf %7.1f ns, snprintf_s %7.1f ns\n", rows[r].format, ns[0], ns[1]);
    }
}

int main(int argc, char **argv)
{
    /* atol returns 0 for an argument that is not a number, and then the timing loops do not run. */
    long iterations = argc > 1 ? atol(argv[1]) : 2000000;
    /* Fills the source with the repeating byte pattern 0, 1, …, 255 so the copies move non-zero
       data. */
    for (size_t i = 0; i < sizeof g_src; i++)
        g_src[i] = (unsigned char)i;
    bench_copies(iterations);
    bench_strings(iterations);
    bench_format(iterations);
    return 0;
}

/* Allocator benchmark: larson, xmalloc (producer/consumer), cache-scratch,
 * random-size churn and realloc growth at 1, 2, 4 and 8 threads, on
 * librhomallocmt, the C library's allocator and, when installed, Debian's
 * jemalloc, tcmalloc and mimalloc (each loaded with LD_PRELOAD into a fresh
 * process of this program). Prints operations per second and ratios.
 *
 * Each figure is the steady state after one warm-up pass, the best of
 * --repeat runs (default 3), so that a busy machine disturbs it less.
 *
 * Usage: rhomalloc_bench [--threads 1,2,4,8] [--only name] [--repeat n] [--baseline lib.so]
 *        rhomalloc_bench --help
 *        rhomalloc_bench --run <workload> <threads>   (one measurement)
 *        rhomalloc_bench --preloaded <lib.so>         (whether lib.so was preloaded)
 * --baseline adds a column for another build of librhomallocmt (an earlier
 * one, say), so that a change is measured before and after in one run. */
#define _GNU_SOURCE
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "preload.h"
#include "workloads.h"

typedef struct Allocator {
    const char *name;
    const char *library; /* NULL: the C library's own */
    int present;
} Allocator;

#define MAX_ALLOCATORS 6
#define RHOMALLOC 0
#define BASELINE (MAX_ALLOCATORS - 1)
#define MAX_WORKLOADS 8
#define MAX_THREAD_COUNTS 8

static const char *find_library(const char *file)
{
    static const char *dirs[] = {"/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib64",
                                 "/usr/lib", NULL};
    static char path[4][512];
    static int next;
    for (int i = 0; dirs[i]; i++) {
        char *p = path[next % 4];
        snprintf(p, sizeof path[0], "%s/%s", dirs[i], file);
        if (access(p, R_OK) == 0) {
            next++;
            return p;
        }
    }
    return NULL;
}

/* Runs one measurement in a child process with the allocator preloaded. */
static double measure(const char *self, const Allocator *a, const char *workload, int threads)
{
    char threads_text[16];
    snprintf(threads_text, sizeof threads_text, "%d", threads);
    char *argv[] = {(char *)self, "--run", (char *)workload, threads_text, NULL};
    int out;
    const char *why;
    pid_t pid = preload_spawn(self, a->library, argv, 0, &out, &why);
    if (pid < 0)
        return -1;
    double result = -1;
    char buf[64] = {0};
    ssize_t got = read(out, buf, sizeof buf - 1);
    if (got > 0)
        result = atof(buf);
    int status;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        result = -1;
    close(out);
    return result;
}

#define TEXT_OF(x) #x
#define TEXT(x) TEXT_OF(x)
#define USAGE "usage: rhomalloc_bench [--threads 1,2,4,8] [--only workload] [--repeat n] [--baseline lib.so]"

static const Workload *find_workload(const char *name)
{
    for (const Workload *w = bench_workloads; w->name; w++)
        if (strcmp(w->name, name) == 0)
            return w;
    return NULL;
}

/* "larson, xmalloc, ...", for the help and the error that names a workload. */
static const char *workload_names(void)
{
    static char names[256];
    size_t used = 0;
    for (const Workload *w = bench_workloads; w->name && used < sizeof names; w++)
        used += (size_t)snprintf(names + used, sizeof names - used, "%s%s", used ? ", " : "", w->name);
    return names;
}

static void print_help(void)
{
    printf("%s\n"
           "Measures the allocators with each workload at each thread count and prints Mops/s and ratios.\n"
           "  --threads  thread counts, comma-separated (default 1,2,4,8; at most %d counts, each 1 to %d)\n"
           "  --only     one workload: %s\n"
           "  --repeat   runs per figure, of which the best is shown (default 3)\n"
           "  --baseline another build of librhomallocmt, measured in a column of its own\n",
           USAGE, MAX_THREAD_COUNTS, BENCH_MAX_THREADS, workload_names());
}

/* One line on stderr, so that the mistake is seen at once, ending with the
 * hint that mends it (the usage when hint is NULL); status 2. */
__attribute__((format(printf, 2, 3))) static int usage_error(const char *hint, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    fprintf(stderr, "rhomalloc_bench: ");
    vfprintf(stderr, format, args);
    va_end(args);
    fprintf(stderr, " (%s)\n", hint ? hint : USAGE);
    return 2;
}

/* "1,2,4,8" into counts; 0 when there are too many, or an item is not a
 * number from 1 to BENCH_MAX_THREADS (the workloads' per-thread arrays). */
static int parse_thread_counts(const char *list, int counts[MAX_THREAD_COUNTS])
{
    int n = 0;
    const char *p = list;
    for (;;) {
        char *end;
        long v = strtol(p, &end, 10);
        if (end == p || v < 1 || v > BENCH_MAX_THREADS || n == MAX_THREAD_COUNTS || (*end != ',' && *end != '\0'))
            return 0;
        counts[n++] = (int)v;
        if (*end == '\0')
            return n;
        p = end + 1;
    }
}

static int compare_double(const void *a, const void *b)
{
    double x = *(const double *)a, y = *(const double *)b;
    return (x > y) - (x < y);
}

int main(int argc, char **argv)
{
    if (argc == 4 && strcmp(argv[1], "--run") == 0) {
        const Workload *w = find_workload(argv[2]);
        int threads[MAX_THREAD_COUNTS];
        if (!w || parse_thread_counts(argv[3], threads) != 1)
            return 2;
        /* The first pass warms the allocator up (first touch of its
         * memory, page faults); the second one is measured. */
        w->run(threads[0]);
        printf("%.0f\n", w->run(threads[0]));
        return 0;
    }
    if (argc == 3 && strcmp(argv[1], PRELOAD_CHECK_OPTION) == 0)
        return preload_report(argv[2]);
    int counts[MAX_THREAD_COUNTS] = {1, 2, 4, 8}, ncounts = 4;
    const char *only = NULL;
    int repeat = 3;
    const char *baseline = NULL;
    /* Every option is checked before anything is measured: a mistyped
     * command line must not start the whole run, which takes minutes. */
    for (int i = 1; i < argc; i++) {
        const char *option = argv[i];
        if (strcmp(option, "--help") == 0) {
            print_help();
            return 0;
        }
        if (strcmp(option, "--threads") != 0 && strcmp(option, "--only") != 0 && strcmp(option, "--repeat") != 0 &&
            strcmp(option, "--baseline") != 0)
            return usage_error(NULL, "unknown option '%s'", option);
        if (i + 1 == argc)
            return usage_error(NULL, "%s needs a value", option);
        char *value = argv[++i];
        if (strcmp(option, "--threads") == 0) {
            ncounts = parse_thread_counts(value, counts);
            if (ncounts == 0)
                return usage_error("at most " TEXT(MAX_THREAD_COUNTS) " counts, each 1 to " TEXT(BENCH_MAX_THREADS),
                                   "bad thread counts '%s'", value);
        } else if (strcmp(option, "--only") == 0) {
            if (!find_workload(value))
                return usage_error(workload_names(), "unknown workload '%s'", value);
            only = value;
        } else if (strcmp(option, "--repeat") == 0) {
            char *end;
            long v = strtol(value, &end, 10);
            if (end == value || *end != '\0' || v < 1 || v > INT_MAX)
                return usage_error("a whole number, 1 or more", "bad repeat count '%s'", value);
            repeat = (int)v;
        } else {
            baseline = value;
        }
    }
    char self[512];
    ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    if (len <= 0)
        return 1;
    self[len] = 0;

    Allocator allocators[MAX_ALLOCATORS] = {
        {"rhomalloc", RHOMALLOC_LIBRARY, 1},
        {"glibc", NULL, 1},
        {"jemalloc", find_library("libjemalloc.so.2"), 0},
        {"tcmalloc", find_library("libtcmalloc_minimal.so.4"), 0},
        {"mimalloc", find_library("libmimalloc.so.2"), 0},
        {"baseline", baseline, 0},
    };
    for (int a = 2; a < MAX_ALLOCATORS; a++)
        allocators[a].present = allocators[a].library != NULL;
    /* A column must measure the library it is named after, and a baseline
     * that will not load is a mistake on the command line like any other. */
    for (int a = 0; a < MAX_ALLOCATORS; a++) {
        if (!allocators[a].present || !allocators[a].library)
            continue;
        const char *why = preload_problem(self, allocators[a].library);
        if (!why)
            continue;
        if (a == BASELINE)
            return usage_error("--baseline takes another build of librhomallocmt",
                               "baseline '%s' cannot be preloaded: %s", baseline, why);
        if (a == RHOMALLOC) {
            fprintf(stderr, "rhomalloc_bench: librhomallocmt '%s' cannot be preloaded: %s\n", RHOMALLOC_LIBRARY, why);
            return 1;
        }
        allocators[a].present = 0; /* an installed peer that will not load is as good as absent */
    }

    printf("%-15s %3s", "workload", "thr");
    for (int a = 0; a < MAX_ALLOCATORS; a++)
        if (allocators[a].present)
            printf(" %12s", allocators[a].name);
    printf(" %9s %9s%s\n", "vs glibc", "vs best", allocators[MAX_ALLOCATORS - 1].present ? "   vs base" : "");
    printf("%19s", "");
    for (int a = 0; a < MAX_ALLOCATORS; a++)
        if (allocators[a].present)
            printf(" %12s", "Mops/s");
    printf("\n");

    double ratios_best[64];
    int nratios = 0, slower_than_glibc = 0;
    for (const Workload *w = bench_workloads; w->name; w++) {
        if (only && strcmp(only, w->name) != 0)
            continue;
        for (int t = 0; t < ncounts; t++) {
            double ops[MAX_ALLOCATORS] = {0};
            printf("%-15s %3d", w->name, counts[t]);
            fflush(stdout);
            double best_peer = 0;
            for (int a = 0; a < MAX_ALLOCATORS; a++) {
                if (!allocators[a].present)
                    continue;
                for (int r = 0; r < repeat; r++) {
                    double v = measure(self, &allocators[a], w->name, counts[t]);
                    if (v > ops[a])
                        ops[a] = v;
                }
                printf(" %12.2f", ops[a] / 1e6);
                fflush(stdout);
                if (a >= 2 && a < MAX_ALLOCATORS - 1 && ops[a] > best_peer)
                    best_peer = ops[a];
            }
            double vs_glibc = ops[0] / ops[1];
            slower_than_glibc += vs_glibc < 1.0;
            printf(" %8.2fx", vs_glibc);
            if (best_peer > 0) {
                printf(" %8.2fx", ops[0] / best_peer);
                if (nratios < 64)
                    ratios_best[nratios++] = ops[0] / best_peer;
            }
            if (allocators[MAX_ALLOCATORS - 1].present)
                printf(" %8.2fx", ops[0] / ops[MAX_ALLOCATORS - 1]);
            printf("\n");
        }
    }
    if (nratios) {
        qsort(ratios_best, (size_t)nratios, sizeof ratios_best[0], compare_double);
        printf("median ratio to the best peer: %.2fx (the best peer is %.2fx as fast)\n", ratios_best[nratios / 2],
               1 / ratios_best[nratios / 2]);
    }
    printf("cases slower than glibc: %d\n", slower_than_glibc);
    return 0;
}

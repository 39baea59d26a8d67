/* A small program run under the allocator by the process tests: each
 * subcommand prints what one test compares. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <malloc.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>

#include "rhomalloc/rhomalloc.h"

/* Prints the seven record texts and then the properties text, one per line; returns 1 when the
   record cannot be filled. */
static int print_version(void)
{
    ProductVersionRecord r;
    if (RhoMallocGetVersion(&r) != 0)
        return 1;
    printf("%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n", r.productName, r.productVersion, r.componentName,
           r.componentVersion, r.compiler, r.packageName, r.packageVersion, rhomalloc_get_properties());
    return 0;
}

/* Volatile, so the compiler keeps each malloc and free that stores here. */
static void *volatile g_sink;

/* Thread body: one allocation and free, which is the new thread's first use of the allocator. */
static void *allocate_once(void *arg)
{
    (void)arg;
    g_sink = malloc(64);
    free(g_sink);
    return NULL;
}

/* The main thread allocates first, then a second thread makes its own first allocation; the line
   prints only after that thread has been joined. */
static int second_thread(void)
{
    g_sink = malloc(16);
    free(g_sink);
    pthread_t t;
    pthread_create(&t, NULL, allocate_once, NULL);
    pthread_join(t, NULL);
    puts("second thread done");
    return 0;
}

/* The VmFlags line of the mapping that holds p. */
static int print_vmflags(void *p)
{
    FILE *f = fopen("/proc/self/smaps", "r");
    if (!f)
        return 1;
    char line[512];
    int inside = 0;
    uintptr_t a = (uintptr_t)p;
    while (fgets(line, sizeof line, f)) {
        uintptr_t lo, hi;
        /* A mapping header begins with lo-hi in hex, with its first '-' before its first space.
           inside stays set until the next header, so only the VmFlags line of the mapping holding
           p is printed. */
        if (sscanf(line, "%lx-%lx ", &lo, &hi) == 2 && strchr(line, '-') < strchr(line, ' '))
            inside = a >= lo && a < hi;
        else if (inside && strncmp(line, "VmFlags:", 8) == 0)
            fputs(line, stdout);
    }
    fclose(f);
    return 0;
}

/* Whether every pointer the malloc family returns for sizes 1 to 4096 and
 * around every class boundary (and a few run sizes) lies on 16 bytes. Two
 * blocks of each size are kept, so that a class whose objects alternate
 * between two alignments shows it. */
static int check_alignment(void)
{
    /* 251520 and 1000320 equal the first and third page-tier limits in tiers.c; the others are
       class sizes. */
    static const size_t boundaries[] = {
        1024,  1152,  1280,  1408,  1536,  1664,  1792,  1920,  2048,   2176,   2432,   2688,   2944,
        3200,  3456,  3712,  3968,  4224,  4736,  5248,  5760,  6272,  6784,  7296,   7808,   8320,
        9344,  10368, 11392, 12416, 13440, 14464, 15488, 16512, 18560, 20608, 22656,  24704,  26752,
        28800, 30848, 32896, 36992, 41088, 45184, 49280, 53376, 57472, 61568, 65664,  73856,  82048,
        90240, 98432, 106624, 114816, 123008, 131200, 251520, 1000320};
    enum { SMALL = 4096, NB = sizeof boundaries / sizeof boundaries[0] };
    /* Each boundary adds three sizes: one below, itself and one above, e.g. 1023, 1024, 1025. */
    size_t sizes[SMALL + 3 * NB];
    size_t n = 0;
    for (size_t s = 1; s <= SMALL; s++)
        sizes[n++] = s;
    for (size_t i = 0; i < NB; i++) {
        sizes[n++] = boundaries[i] - 1;
        sizes[n++] = boundaries[i];
        sizes[n++] = boundaries[i] + 1;
    }
    /* Every block stays allocated until the end, so no request is served by a block this loop has
       just freed. */
    static void *kept[2 * (SMALL + 3 * NB) * 6];
    size_t k = 0, misaligned = 0;
    for (size_t i = 0; i < n; i++) {
        size_t s = sizes[i];
        for (int twice = 0; twice < 2; twice++) {
            void *p[6];
            p[0] = malloc(s);
            p[1] = calloc(1, s);
            p[2] = realloc(NULL, s);
            /* The block comes from resizing a live smaller one, e.g. s = 100 starts from 51 bytes. */
            p[3] = realloc(malloc(s / 2 + 1), s);
            p[4] = aligned_alloc(8, s);
            if (posix_memalign(&p[5], 16, s) != 0)
                p[5] = NULL;
            for (int j = 0; j < 6; j++) {
                /* A failed allocation counts as misaligned too. */
                misaligned += !p[j] || ((uintptr_t)p[j] & 15) != 0;
                kept[k++] = p[j];
            }
        }
    }
    for (size_t i = 0; i < k; i++)
        free(kept[i]);
    puts(misaligned ? "misaligned" : "all 16-aligned");
    return 0;
}

/* Occupies every address where region r could be reserved. */
static void block_region(unsigned r)
{
    for (uintptr_t k = 1; k <= 15; k++) {
        /* Candidates differ in bits 44 to 47 (k = 1 to 15) while bits 37 to 43 hold r, the field
           the region command reads. A page that lands at its hint stays mapped; one placed
           elsewhere is unmapped at once. */
        void *hint = (void *)((k << 44) + ((uintptr_t)r << 37));
        void *p = mmap(hint, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p != MAP_FAILED && p != hint)
            munmap(p, 4096);
    }
}

int main(int argc, char **argv)
{
    const char *cmd = argc > 1 ? argv[1] : "";
    if (!strcmp(cmd, "version"))
        return print_version();
    if (!strcmp(cmd, "usable") && argc > 2) {
        /* Reports malloc_usable_size for a fresh block of the given size; the block is never
           freed. */
        printf("%zu\n", malloc_usable_size(malloc(strtoul(argv[2], NULL, 10))));
        return 0;
    }
    /* Each address's bits 37 to 43, masked with 127, are printed as the region number. */
    if (!strcmp(cmd, "region") && argc > 2) {
        /* The region number of a block of each given size, kept allocated. */
        for (int i = 2; i < argc; i++)
            printf("%u\n", (unsigned)(((uintptr_t)malloc(strtoul(argv[i], NULL, 10)) >> 37) & 127));
        return 0;
    }
    if (!strcmp(cmd, "alignment"))
        return check_alignment();
    if (!strcmp(cmd, "second-thread"))
        return second_thread();
    if (!strcmp(cmd, "vmflags"))
        return print_vmflags(malloc(64));
    if (!strcmp(cmd, "blocked-region") && argc > 3) {
        block_region((unsigned)atoi(argv[2]));
        /* With region r occupied, the request must come from somewhere else or fail. */
        void *p = malloc(strtoul(argv[3], NULL, 10));
        printf("%s\n", p ? "allocated elsewhere" : "no memory");
        return 0;
    }
    if (!strcmp(cmd, "errno")) {
        errno = 0;
        /* Each request is far beyond what can be mapped; errno is cleared before each, so the
           printed state belongs to that call alone. */
        void *p = malloc((size_t)1 << 62);
        printf("malloc %s %s\n", p ? "ptr" : "NULL", errno == ENOMEM ? "ENOMEM" : "-");
        errno = 0;
        size_t huge = (size_t)1 << 40;
        /* The volatile read hides the element count from the compiler, so 2^40 times 2^40
           overflows at run time inside calloc. */
        p = calloc(huge, *(volatile size_t *)&huge);
        printf("calloc %s %s\n", p ? "ptr" : "NULL", errno == ENOMEM ? "ENOMEM" : "-");
        errno = 0;
        p = realloc(malloc(10), (size_t)1 << 60);
        printf("realloc %s %s\n", p ? "ptr" : "NULL", errno == ENOMEM ? "ENOMEM" : "-");
        /* posix_memalign reports through its return value: ENOMEM is expected for 2^50 bytes and
           EINVAL for alignment 12, which is not a power of two. */
        void *q = &q;
        int no_memory = posix_memalign(&q, 16, (size_t)1 << 50) == ENOMEM;
        int invalid = posix_memalign(&q, 12, 8) == EINVAL;
        printf("posix_memalign %d %d\n", no_memory, invalid);
        return 0;
    }
    if (!strcmp(cmd, "dlsym")) {
        /* The wrapper must give the same non-null address as dlsym for a real symbol and null for
           a missing one. */
        void *a = __wrap_dlsym(RTLD_DEFAULT, "printf"), *b = dlsym(RTLD_DEFAULT, "printf");
        void *c = __wrap_dlsym(RTLD_DEFAULT, "no_such_symbol_here");
        printf("%s %s\n", a == b && a ? "same" : "different", c ? "found" : "missing");
        return 0;
    }
    /* Unknown or incomplete commands print usage and exit with 2. */
    fprintf(stderr, "usage: %s version|usable N|alignment|region N...|second-thread|vmflags|blocked-region R N|errno|dlsym\n",
            argv[0]);
    return 2;
}

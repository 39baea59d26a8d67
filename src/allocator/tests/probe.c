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

static int print_version(void)
{
    ProductVersionRecord r;
    if (RhoMallocGetVersion(&r) != 0)
        return 1;
    printf("%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n", r.productName, r.productVersion, r.componentName,
           r.componentVersion, r.compiler, r.packageName, r.packageVersion, rhomalloc_get_properties());
    return 0;
}

static void *volatile g_sink;

static void *allocate_once(void *arg)
{
    (void)arg;
    g_sink = malloc(64);
    free(g_sink);
    return NULL;
}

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
        if (sscanf(line, "%lx-%lx ", &lo, &hi) == 2 && strchr(line, '-') < strchr(line, ' '))
            inside = a >= lo && a < hi;
        else if (inside && strncmp(line, "VmFlags:", 8) == 0)
            fputs(line, stdout);
    }
    fclose(f);
    return 0;
}

/* Occupies every address where region r could be reserved. */
static void block_region(unsigned r)
{
    for (uintptr_t k = 1; k <= 15; k++) {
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
        printf("%zu\n", malloc_usable_size(malloc(strtoul(argv[2], NULL, 10))));
        return 0;
    }
    if (!strcmp(cmd, "region") && argc > 2) {
        /* The region number of a block of each given size, kept allocated. */
        for (int i = 2; i < argc; i++)
            printf("%u\n", (unsigned)(((uintptr_t)malloc(strtoul(argv[i], NULL, 10)) >> 37) & 127));
        return 0;
    }
    if (!strcmp(cmd, "second-thread"))
        return second_thread();
    if (!strcmp(cmd, "vmflags"))
        return print_vmflags(malloc(64));
    if (!strcmp(cmd, "blocked-region") && argc > 3) {
        block_region((unsigned)atoi(argv[2]));
        void *p = malloc(strtoul(argv[3], NULL, 10));
        printf("%s\n", p ? "allocated elsewhere" : "no memory");
        return 0;
    }
    if (!strcmp(cmd, "errno")) {
        errno = 0;
        void *p = malloc((size_t)1 << 62);
        printf("malloc %s %s\n", p ? "ptr" : "NULL", errno == ENOMEM ? "ENOMEM" : "-");
        errno = 0;
        size_t huge = (size_t)1 << 40;
        p = calloc(huge, *(volatile size_t *)&huge);
        printf("calloc %s %s\n", p ? "ptr" : "NULL", errno == ENOMEM ? "ENOMEM" : "-");
        errno = 0;
        p = realloc(malloc(10), (size_t)1 << 60);
        printf("realloc %s %s\n", p ? "ptr" : "NULL", errno == ENOMEM ? "ENOMEM" : "-");
        void *q = &q;
        int no_memory = posix_memalign(&q, 16, (size_t)1 << 50) == ENOMEM;
        int invalid = posix_memalign(&q, 12, 8) == EINVAL;
        printf("posix_memalign %d %d\n", no_memory, invalid);
        return 0;
    }
    if (!strcmp(cmd, "dlsym")) {
        void *a = __wrap_dlsym(RTLD_DEFAULT, "printf"), *b = dlsym(RTLD_DEFAULT, "printf");
        void *c = __wrap_dlsym(RTLD_DEFAULT, "no_such_symbol_here");
        printf("%s %s\n", a == b && a ? "same" : "different", c ? "found" : "missing");
        return 0;
    }
    fprintf(stderr, "usage: %s version|usable N|region N...|second-thread|vmflags|blocked-region R N|errno|dlsym\n",
            argv[0]);
    return 2;
}

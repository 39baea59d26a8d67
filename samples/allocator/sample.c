/* A small program to run under librhomallocmt (LD_PRELOAD): it asks the
 * preloaded library for its version and properties, then runs a mixed
 * workload on several threads and prints a checksum that must not depend
 * on the allocator. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <malloc.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "rhomalloc/rhomalloc.h"

#define THREADS 4
#define WORDS 20000

static int by_text(const void *a, const void *b) { return strcmp(*(char *const *)a, *(char *const *)b); }

/* Builds WORDS strings of varying length, sorts them, grows one buffer by
 * realloc and returns a checksum of the sorted text. */
static void *workload(void *arg)
{
    uint64_t seed = (uintptr_t)arg * 2654435761u + 1, sum = 0;
    char **words = calloc(WORDS, sizeof *words);
    for (int i = 0; i < WORDS; i++) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        size_t len = 1 + (seed >> 33) % 300;
        words[i] = malloc(len + 1);
        for (size_t j = 0; j < len; j++)
            words[i][j] = (char)('a' + (seed >> (j % 40)) % 26);
        words[i][len] = 0;
    }
    qsort(words, WORDS, sizeof *words, by_text);
    char *all = NULL;
    size_t used = 0;
    for (int i = 0; i < WORDS; i++) {
        size_t len = strlen(words[i]);
        all = realloc(all, used + len + 1);
        memcpy(all + used, words[i], len + 1);
        used += len;
        free(words[i]);
    }
    for (size_t i = 0; i < used; i++)
        sum = sum * 131 + (unsigned char)all[i];
    free(all);
    free(words);
    return (void *)(uintptr_t)sum;
}

int main(void)
{
    int (*get_version)(ProductVersionRecord *) = (int (*)(ProductVersionRecord *))dlsym(RTLD_DEFAULT, "RhoMallocGetVersion");
    const char *(*properties)(void) = (const char *(*)(void))dlsym(RTLD_DEFAULT, "rhomalloc_get_properties");
    ProductVersionRecord v;
    if (get_version && properties && get_version(&v) == 0)
        printf("allocator: %s %s, %s %s (%s), properties \"%s\"\n", v.productName, v.productVersion,
               v.componentName, v.componentVersion, v.packageName, properties());
    else
        printf("allocator: the C library's (librhomallocmt not preloaded)\n");

    char *p = malloc(100);
    printf("malloc(100): usable size %zu\n", malloc_usable_size(p));
    free(p);

    pthread_t t[THREADS];
    for (int i = 0; i < THREADS; i++)
        pthread_create(&t[i], NULL, workload, (void *)(uintptr_t)i);
    uint64_t total = 0;
    for (int i = 0; i < THREADS; i++) {
        void *r;
        pthread_join(t[i], &r);
        total ^= (uint64_t)(uintptr_t)r;
    }
    printf("%d threads sorted %d strings each: checksum %016llx\n", THREADS, WORDS, (unsigned long long)total);
    return 0;
}

/* Run with librhomallocmt preloaded (or linked): names the library that
 * serves malloc and prints the version it reports. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "rhomalloc/rhomalloc.h"

int main(void)
{
    Dl_info info;
    /* Look up whichever malloc the dynamic linker resolves first and ask dladdr which loaded
       object holds it; the test passes only when that object's path contains librhomallocmt. */
    void *served_by = dlsym(RTLD_DEFAULT, "malloc");
    if (!served_by || !dladdr(served_by, &info) || !strstr(info.dli_fname, "librhomallocmt")) {
        fprintf(stderr, "malloc is not librhomallocmt's\n");
        return 1;
    }
    /* The version function is found at run time, so its absence ends the run with 1 rather than a
       load failure. */
    int (*get_version)(ProductVersionRecord *) =
        (int (*)(ProductVersionRecord *))dlsym(RTLD_DEFAULT, "RhoMallocGetVersion");
    ProductVersionRecord version;
    if (!get_version || get_version(&version) != 0)
        return 1;
    /* Sixty-four blocks from 40 to 2560 bytes, each filled with its index, go through the
       allocator before being freed. */
    char *blocks[64];
    for (int i = 0; i < 64; i++) {
        blocks[i] = malloc((size_t)(i + 1) * 40);
        memset(blocks[i], i, (size_t)(i + 1) * 40);
    }
    for (int i = 0; i < 64; i++)
        free(blocks[i]);
    printf("rhomallocmt %s\n", version.componentVersion);
    return 0;
}

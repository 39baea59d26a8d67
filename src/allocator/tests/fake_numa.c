/* Stand-in for libnuma in tests: records every mbind call in the file named
 * by FAKE_NUMA_LOG and answers with FAKE_NUMA_RESULT (default 0). Built a
 * second time without mbind (FAKE_NUMA_NO_MBIND) for the missing-symbol path. */
#include <stdio.h>
#include <stdlib.h>

#ifndef FAKE_NUMA_NO_MBIND
long mbind(void *addr, unsigned long len, int mode, const unsigned long *nodemask, unsigned long maxnode,
           unsigned flags)
{
    const char *path = getenv("FAKE_NUMA_LOG");
    FILE *f = path ? fopen(path, "a") : NULL;
    if (f) {
        fprintf(f, "mbind aligned=%d len=%lu mode=%d mask=0x%lx maxnode=%lu flags=%u\n",
                ((unsigned long)addr & 4095) == 0, len, mode, nodemask ? *nodemask : 0, maxnode, flags);
        fclose(f);
    }
    const char *result = getenv("FAKE_NUMA_RESULT");
    return result ? atol(result) : 0;
}
#endif

int numa_available(void) { return -1; }

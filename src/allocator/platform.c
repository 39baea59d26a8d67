/* Every system service the allocator uses, in one place. The three probes
 * that decide behaviour (CPU and node, seed counter, page size) are function
 * pointers so that tests can put another machine under the allocator. */
#define _GNU_SOURCE
#include <errno.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include "internal.h"

static int system_getcpu(unsigned *cpu, unsigned *node)
{
    /* The raw call: no vDSO cache, so a migrated thread sees its new node. */
    return (int)syscall(SYS_getcpu, cpu, node, NULL);
}

static uint64_t system_counter(void)
{
#if defined(__aarch64__)
    uint64_t v;
    __asm__ __volatile__("mrs %0, cntvct_el0" : "=r"(v));
    return v;
#else
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint64_t)ts.tv_sec * 1000000000u + (uint64_t)ts.tv_nsec;
#endif
}

static long system_page_size(void) { return sysconf(_SC_PAGESIZE); }

PlatformOps rho_platform = {system_getcpu, system_counter, system_page_size};

void *rho_map_anonymous(uintptr_t hint, uint64_t length)
{
    void *p = mmap((void *)hint, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? NULL : p;
}

void rho_unmap(void *addr, uint64_t length) { munmap(addr, length); }

int rho_advise(void *addr, uint64_t length, int advice) { return madvise(addr, length, advice); }

void rho_write_stderr(const char *text, size_t length)
{
    ssize_t r = write(2, text, length);
    (void)r;
}

void rho_yield(void) { sched_yield(); }

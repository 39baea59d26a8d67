/* Settings from the RHOMALLOC_* environment variables, read once at start-up.
 * Unparsable values read as 0 and every value is clamped, never reported. */
#include <stdlib.h>

#include "internal.h"

#define DEFAULT_HEAP_CACHE_MIB 512
#define DEFAULT_HEAP_CACHE_RATIO 75
#define DEFAULT_SLAB_CACHE_RATIO 20
/* Far above any cache the regions can hold; keeps value * 2^20 and its
 * rounding inside 64 bits whatever the environment says. */
#define MAX_HEAP_CACHE_MIB (INT64_C(1) << 24)

static int32_t env_integer(const char *text) { return (int32_t)strtol(text, NULL, 10); }
static long long env_long(const char *text) { return strtoll(text, NULL, 10); }

static uint64_t clamp_percent(long long v) { return v < 0 ? 0 : v > 100 ? 100 : (uint64_t)v; }

uint64_t rho_mapping_granule(uint64_t bytes)
{
    uint64_t p = RHO_HUGE;
    while (p < RHO_GIB && 16 * p < bytes)
        p <<= 1;
    return p;
}

int rho_read_environment(ConfigRecord *c, EnvLookup env)
{
    const char *v;
    /* 16 unless a program opts into a finer table. RHOMALLOC_C11_COMPLIANT_PROCESSES
     * named the programs that got 16 when 4 was the default; it is still
     * accepted and can only ask for what every program now gets. */
    c->alignment = 16;
    if ((v = env("RHOMALLOC_ALIGNMENT")) != NULL)
        c->alignment = env_integer(v);

    int single = -1;
    if ((v = env("RHOMALLOC_SINGLE_THREADED")) != NULL)
        single = env_integer(v) != 0;

    c->heap_cache_size = (uint64_t)DEFAULT_HEAP_CACHE_MIB << 20;
    if ((v = env("RHOMALLOC_HEAP_CACHE_SIZE")) != NULL) {
        long long mib = env_long(v);
        if (mib >= 0) {
            if (mib > MAX_HEAP_CACHE_MIB)
                mib = MAX_HEAP_CACHE_MIB;
            uint64_t bytes = (uint64_t)mib << 20;
            c->heap_cache_size = rho_round_up(bytes, rho_mapping_granule(bytes));
        }
    }
    c->heap_cache_ratio = DEFAULT_HEAP_CACHE_RATIO;
    if ((v = env("RHOMALLOC_HEAP_CACHE_RATIO")) != NULL)
        c->heap_cache_ratio = clamp_percent(env_long(v));
    c->slab_cache_ratio = DEFAULT_SLAB_CACHE_RATIO;
    if ((v = env("RHOMALLOC_SLAB_CACHE_RATIO")) != NULL)
        c->slab_cache_ratio = clamp_percent(env_long(v));
    c->thp = 1;
    if ((v = env("RHOMALLOC_USE_THP")) != NULL) {
        int32_t t = env_integer(v);
        c->thp = t > 0 ? 1 : t < 0 ? -1 : 0;
    }
    c->hbm = 0;
    if ((v = env("RHOMALLOC_USE_HBM")) != NULL)
        c->hbm = env_integer(v) != 0;
    return single;
}

/* Bitmap searches for runs of free units: one finder per run length 1 to 56,
 * each compiled with its own masks, and a byte-wise search for longer runs
 * (rounded to whole bitmap bytes). Candidates are found without the region's
 * allocation lock and always verified again under it. */
#include <string.h>

#include "internal.h"

/* Reads 8 bytes from any byte offset, so the bitmap must be readable for 8 bytes past every byte
   that a search starts at. */
static inline uint64_t load_window(const uint8_t *bitmap, uint64_t byte)
{
    uint64_t w;
    memcpy(&w, bitmap + byte, sizeof w); /* little-endian on every target */
    return w;
}

static inline void store_window(uint8_t *bitmap, uint64_t byte, uint64_t w)
{
    memcpy(bitmap + byte, &w, sizeof w);
}

/* end is one past the last unit taken; hw_bytes only grows here and is lowered by trimming. */
void rho_mark_high_water(RegionRecord *r, uint32_t end)
{
    if (end > r->high_water) {
        r->high_water = end;
        if (r->peak < end)
            r->peak = end;
        uint64_t bytes = rho_round_up((uint64_t)end * r->unit, RHO_HUGE);
        if (bytes > r->hw_bytes)
            r->hw_bytes = bytes;
    }
}

/* Lowest start position of n zero bits inside window w, or 64 when none:
 * zero bits of w | w >> 1 | ... | w >> (n - 1) within the low 65 - n bits. */
static inline unsigned first_fit(uint64_t w, const unsigned n)
{
    /* Each step ORs in a shift of at most the bits still missing, so afterwards bit i is set when
       any of bits i to i + n - 1 was; n = 5 uses shifts 1, 2 and 1. */
    uint64_t m = w;
    for (unsigned span = 1; span < n;) {
        unsigned s = span < n - span ? span : n - span;
        m |= m >> s;
        span += s;
    }
    /* Starts are limited to bits 0 to 64 - n, where the whole run lies inside the window; n = 1 is
       special because its mask would need a shift by 64. */
    uint64_t starts = n == 1 ? ~UINT64_C(0) : (UINT64_C(1) << (65 - n)) - 1;
    uint64_t cand = ~m & starts;
    return cand ? (unsigned)__builtin_ctzll(cand) : 64;
}

static inline int find_run_n(RegionRecord *r, uint32_t *out, int wanted, const unsigned n)
{
    const uint64_t run_mask = (UINT64_C(1) << n) - 1;
    /* Windows overlap so that every start position is looked at in order. */
    const unsigned advance = (65 - n) / 8;
    uint8_t *bitmap = r->bitmap;
    uint64_t byte = __atomic_load_n(&r->hint, __ATOMIC_RELAXED) / 8;
    int found = 0, locked = 0;
    /* One pass collects up to wanted runs; the bitmap is read without the lock. */
    while (found < wanted && __atomic_load_n(&r->free_units, __ATOMIC_RELAXED) >= n) {
        uint64_t limit = __atomic_load_n(&r->unit_limit, __ATOMIC_RELAXED), c;
        for (;;) {
            if (byte * 8 >= limit)
                goto done;
            uint64_t w = load_window(bitmap, byte);
            if (w == ~UINT64_C(0)) {
                byte += 8;
                continue;
            }
            /* More than 64 - n set bits leave fewer than n zeros, so first_fit is not needed. */
            unsigned bit = (unsigned)__builtin_popcountll(w) <= 64 - n ? first_fit(w, n) : 64;
            if (bit == 64) {
                byte += advance;
                continue;
            }
            c = byte * 8 + bit;
            break;
        }
        /* A candidate crossing unit_limit ends the search. */
        if (c + n > limit)
            break;
        /* Once taken, the lock is held until the end and covers later candidates too. */
        if (!locked) {
            RHO_SPIN_LOCK(&r->alloc_lock);
            locked = 1;
        }
        uint64_t w = load_window(bitmap, c / 8);
        /* Bits read without the lock may be stale, so the run is checked again; a failed check
           leaves byte in place and the scan re-reads the window. */
        if (r->free_units >= n && ((w >> (c % 8)) & run_mask) == 0 && c + n <= r->unit_limit) {
            store_window(bitmap, c / 8, w | run_mask << (c % 8));
            out[found++] = (uint32_t)c;
            r->free_units -= n;
            /* The hint moves only for single units. */
            if (n == 1)
                r->hint = (uint32_t)c;
            rho_mark_high_water(r, (uint32_t)(c + n));
        }
    }
done:
    if (locked)
        RHO_UNLOCK(&r->alloc_lock);
    return found;
}

/* n is a constant in each finder, so find_run_n is compiled with fixed masks and shifts. */
#define FINDER(n) \
    static int find_run_##n(RegionRecord *r, uint32_t *out, int wanted) { return find_run_n(r, out, wanted, n); }
FINDER(1) FINDER(2) FINDER(3) FINDER(4) FINDER(5) FINDER(6) FINDER(7) FINDER(8) FINDER(9)
FINDER(10) FINDER(11) FINDER(12) FINDER(13) FINDER(14) FINDER(15) FINDER(16) FINDER(17) FINDER(18) FINDER(19)
FINDER(20) FINDER(21) FINDER(22) FINDER(23) FINDER(24) FINDER(25) FINDER(26) FINDER(27) FINDER(28) FINDER(29)
FINDER(30) FINDER(31) FINDER(32) FINDER(33) FINDER(34) FINDER(35) FINDER(36) FINDER(37) FINDER(38) FINDER(39)
FINDER(40) FINDER(41) FINDER(42) FINDER(43) FINDER(44) FINDER(45) FINDER(46) FINDER(47) FINDER(48) FINDER(49)
FINDER(50) FINDER(51) FINDER(52) FINDER(53) FINDER(54) FINDER(55) FINDER(56)

const RunFinder rho_finders[RHO_MAX_FINDER + 1] = {
    find_run_1,  find_run_1,  find_run_2,  find_run_3,  find_run_4,  find_run_5,  find_run_6,  find_run_7,
    find_run_8,  find_run_9,  find_run_10, find_run_11, find_run_12, find_run_13, find_run_14, find_run_15,
    find_run_16, find_run_17, find_run_18, find_run_19, find_run_20, find_run_21, find_run_22, find_run_23,
    find_run_24, find_run_25, find_run_26, find_run_27, find_run_28, find_run_29, find_run_30, find_run_31,
    find_run_32, find_run_33, find_run_34, find_run_35, find_run_36, find_run_37, find_run_38, find_run_39,
    find_run_40, find_run_41, find_run_42, find_run_43, find_run_44, find_run_45, find_run_46, find_run_47,
    find_run_48, find_run_49, find_run_50, find_run_51, find_run_52, find_run_53, find_run_54, find_run_55,
    find_run_56,
};

/* Whole words are checked first, then the remaining bytes. */
static int bytes_zero(const uint8_t *p, uint64_t d)
{
    uint64_t i = 0;
    for (; i + 8 <= d; i += 8)
        if (load_window(p, i))
            return 0;
    for (; i < d; i++)
        if (p[i])
            return 0;
    return 1;
}

int64_t rho_find_long_run(RegionRecord *r, uint32_t n)
{
    /* A long run needs d = n / 8 consecutive zero bytes, starting on a byte boundary. */
    const uint64_t d = n / 8;
    uint8_t *bitmap = r->bitmap;
    while (__atomic_load_n(&r->free_units, __ATOMIC_RELAXED) >= n) {
        uint64_t limit = __atomic_load_n(&r->unit_limit, __ATOMIC_RELAXED);
        uint64_t e = __atomic_load_n(&r->hint, __ATOMIC_RELAXED) / 8;
        int64_t window = -1;
        /* Each window is read from its last byte back; a set byte at e + j - 1 rules out every
           window holding it, so with d = 4 and byte e + 2 set, the next window starts at e + 3. */
        while (e + d <= limit / 8) {
            uint64_t j = d;
            while (j && bitmap[e + j - 1] == 0)
                j--;
            if (j == 0) {
                window = (int64_t)e;
                break;
            }
            e += j; /* restart just past the last non-zero byte met */
        }
        /* Nothing grows here; rho_find_run grows the region when it gets -1. */
        if (window < 0 || e * 8 + n > limit)
            return -1;
        RHO_SPIN_LOCK(&r->alloc_lock);
        /* The run is checked again under the lock; on failure the outer loop starts over from the
           hint. */
        if (r->free_units >= n && bytes_zero(bitmap + e, d)) {
            memset(bitmap + e, 0xFF, d);
            rho_mark_high_water(r, (uint32_t)(e * 8 + n));
            r->free_units -= n;
            RHO_UNLOCK(&r->alloc_lock);
            return (int64_t)(e * 8);
        }
        RHO_UNLOCK(&r->alloc_lock);
    }
    return -1;
}

int rho_find_run(RegionRecord *r, uint32_t n, uint32_t *out)
{
    /* The region grows both when it has too few free units and when a search fails despite enough
       of them, such as when they are scattered; 0 comes back only when growing fails. */
    for (;;) {
        if (__atomic_load_n(&r->free_units, __ATOMIC_RELAXED) < n) {
            if (!rho_grow_region(r, n))
                return 0;
            continue;
        }
        if (n <= RHO_MAX_FINDER) {
            if (rho_finders[n](r, out, 1) > 0)
                return 1;
        } else {
            int64_t e = rho_find_long_run(r, n);
            if (e >= 0) {
                *out = (uint32_t)e;
                return 1;
            }
        }
        if (!rho_grow_region(r, n))
            return 0;
    }
}

/* Records, constants and internal interfaces shared by every file of the
 * allocator. Nothing here is exported from the library. */
#ifndef RHOMALLOC_INTERNAL_H
#define RHOMALLOC_INTERNAL_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RHO_HIDDEN __attribute__((visibility("hidden")))
#define RHO_LIKELY(x) __builtin_expect(!!(x), 1)
#define RHO_UNLIKELY(x) __builtin_expect(!!(x), 0)

/* ---- sizes and layout ---------------------------------------------------- */

#define RHO_MAX_CLASSES 128
#define RHO_MAX_CLASS_SIZE 131200u     /* largest size class: 2^17 + 128 */
#define RHO_MAX_SLAB_SIZE 1024u        /* largest object kept in slabs */
#define RHO_BYTE_TABLE_ENTRIES 32801u  /* index (n + 3) >> 2 up to 131200 */
#define RHO_MEDIUM_CLASSES 57
#define RHO_HEAPS 4
#define RHO_STACK_SLOTS 28672
#define RHO_SLAB_UNIT 134272u
#define RHO_SHARED_STACK_SLOTS 207
#define RHO_SHARED_STACK_FILL 206      /* the most a shared stack is filled to */
#define RHO_BUCKET_SLOTS 412
#define RHO_BUCKETS_PER_REGION 16
#define RHO_MAX_FINDER 56

#define RHO_REGIONS 128
#define RHO_LIVE_REGIONS 82            /* regions 82..127 are never populated */
#define RHO_REGION_SHIFT 37
#define RHO_WINDOW_SHIFT 44
#define RHO_OFFSET_MASK ((UINT64_C(1) << RHO_REGION_SHIFT) - 1)
#define RHO_REGION_OF(a) (((uintptr_t)(a) >> RHO_REGION_SHIFT) & 127u)
#define RHO_HEAP_OF(a) (((uintptr_t)(a) >> RHO_REGION_SHIFT) & 3u)
#define RHO_RESERVE_TRIES 15
#define RHO_THREAD_EXITED 3

/* Region numbers of the tiers (tier slot = first region of the tier). */
#define RHO_SLAB_SMALL_SLOT 0
#define RHO_SLAB_LARGE_SLOT 4
#define RHO_MEDIUM_FIRST 8
#define RHO_MEDIUM_LAST 27
#define RHO_PAGE_FIRST 28
#define RHO_PAGE_LAST 51
#define RHO_LARGE_A_SLOT 52
#define RHO_LARGE_B_SLOT 56
#define RHO_LARGE_C_SLOT 60
#define RHO_HBM_FIRST 64
#define RHO_HBM_LAST 79
#define RHO_SINGLE_REGION 80
#define RHO_ZERO_REGION 81

#define RHO_MIB (UINT64_C(1) << 20)
#define RHO_GIB (UINT64_C(1) << 30)
#define RHO_HUGE (2 * RHO_MIB)
#define RHO_MAPPING_CURSOR_START (UINT64_C(7) << 44) /* 112 TiB */
#define RHO_MAPPING_CLASSES 10
#define RHO_MAPPING_HASH 10007
#define RHO_META_LISTS 17
#define RHO_META_MAX 2176u
#define RHO_META_AREA (2 * RHO_MIB)
#define RHO_BOOT_BYTES (8 * RHO_MIB)
#define RHO_BOOT_UNIT 128u
#define RHO_BOOT_UNITS 65536u

/* (unit, capacity) of regions 0..79, one row per tier of four heaps. */
#define RHO_TIER_TABLE(X)                                                      \
    X(134272, 977792)  /* 0-3   slabs, objects up to 128 bytes */             \
    X(134272, 978304)  /* 4-7   slabs, objects above 128 bytes */             \
    X(268672, 496256)  /* 8-11  medium blocks */                               \
    X(300928, 252544)  /* 12-15 */                                             \
    X(418688, 227456)  /* 16-19 */                                             \
    X(541312, 102016)  /* 20-23 */                                             \
    X(1070464, 127616) /* 24-27 */                                             \
    X(16768, 911488)   /* 28-31 page runs, tier 0 */                           \
    X(32896, 780928)   /* 32-35 tier 1 */                                      \
    X(66688, 650368)   /* 36-39 tier 2 */                                      \
    X(131968, 521344)  /* 40-43 tier 3 */                                      \
    X(262784, 390272)  /* 44-47 tier 4 */                                      \
    X(524672, 260992)  /* 48-51 tier 5 */                                      \
    X(1118848, 121984) /* 52-55 large runs A */                                \
    X(1119616, 120448) /* 56-59 large runs B */                                \
    X(1120384, 119936) /* 60-63 large runs C */                                \
    X(32896, 997504)   /* 64-67 high-bandwidth runs */                         \
    X(66944, 996992)   /* 68-71 */                                             \
    X(131968, 497792)  /* 72-75 */                                             \
    X(262784, 247424)  /* 76-79 */
#define RHO_SINGLE_UNIT 66688u
#define RHO_SINGLE_CAPACITY 32768u
#define RHO_ZERO_UNIT 65536u
#define RHO_ZERO_CAPACITY 32768u

/* Bitmaps are read as unaligned 64-bit words, so each carries padding. */
#define RHO_BITMAP_BYTES(cap) ((cap) / 8 + 16)
#define RHO_RUNMAP_BYTES(cap) ((cap) + 8)
#define RHO_SUM_BITMAP(u, c) +RHO_BITMAP_BYTES(c)
#define RHO_SUM_RUNMAP(u, c) +RHO_RUNMAP_BYTES(c)
enum {
    RHO_BITMAP_TOTAL = 4 * (0 RHO_TIER_TABLE(RHO_SUM_BITMAP)) + RHO_BITMAP_BYTES(RHO_SINGLE_CAPACITY) +
                       RHO_BITMAP_BYTES(RHO_ZERO_CAPACITY),
    RHO_RUNMAP_TOTAL = 4 * (0 RHO_TIER_TABLE(RHO_SUM_RUNMAP)) + RHO_RUNMAP_BYTES(RHO_SINGLE_CAPACITY) +
                       RHO_RUNMAP_BYTES(RHO_ZERO_CAPACITY),
};

/* ---- locks ---------------------------------------------------------------- */

/* Lock words of any width: taken with an atomic exchange after a relaxed read
 * sees zero, released with a store-release of zero. */
static inline void rho_cpu_relax(void)
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    __asm__ __volatile__("yield" ::: "memory");
#endif
}
/* A lock held for long (by a fork in progress, or by a thread the system
 * has descheduled) makes waiters give up their processor after a while
 * instead of spinning it away. */
#define RHO_SPINS_BEFORE_YIELD 1024
RHO_HIDDEN void rho_yield(void);
#define RHO_SPIN_LOCK(l)                                                                 \
    do {                                                                                 \
        for (unsigned spins_ = 0;;) {                                                    \
            while (__atomic_load_n((l), __ATOMIC_RELAXED)) {                             \
                if (++spins_ < RHO_SPINS_BEFORE_YIELD)                                   \
                    rho_cpu_relax();                                                     \
                else                                                                     \
                    rho_yield();                                                         \
            }                                                                            \
            if (!__atomic_exchange_n((l), 1, __ATOMIC_ACQ_REL))                          \
                break;                                                                   \
        }                                                                                \
    } while (0)
#define RHO_TRY_LOCK(l) \
    (!__atomic_load_n((l), __ATOMIC_RELAXED) && !__atomic_exchange_n((l), 1, __ATOMIC_ACQ_REL))
#define RHO_UNLOCK(l) __atomic_store_n((l), 0, __ATOMIC_RELEASE)
#define RHO_LOCK_HELD(l) (__atomic_load_n((l), __ATOMIC_RELAXED) != 0)

/* ---- records ---------------------------------------------------------------- */

typedef struct BlockRecord BlockRecord;

/* A doubly linked list of slabs or medium blocks with its lock: used for the
 * per-thread slab lists and for the per-heap shared lists. */
typedef struct BlockList {
    uint32_t lock;
    uint64_t count;
    BlockRecord *head, *tail;
} __attribute__((aligned(64))) BlockList;
typedef BlockList ThreadSlabList;
typedef BlockList SharedList;

/* One slab (regions 0-7) or medium block (regions 8-27): 128 bytes, kept in
 * the metadata area below its region, one per unit. */
struct BlockRecord {
    uint8_t lock;
    uint8_t heap;
    uint16_t free;
    uint16_t capacity;      /* objects per block; 0 while the unit is released */
    uint16_t hint;          /* first bitmap word that may hold a free bit */
    uint16_t owner_thread;  /* thread number of the slab's creator */
    uint32_t obj_size;
    uintptr_t base;
    uint64_t *bitmap;       /* one bit per object, 1 = handed out */
    BlockList *owner;       /* list the block is on, else NULL */
    BlockRecord *prev, *next;
    uint64_t inline_bitmap[9];
};
typedef BlockRecord SlabRecord;
typedef BlockRecord MediumRecord;
#define RHO_INLINE_BITMAP_MIN_SIZE 233u /* at most 576 objects fit the inline bitmap */

typedef struct SharedStack {
    uint16_t lock;
    int16_t count;
    void *slots[RHO_SHARED_STACK_SLOTS];
} SharedStack;

typedef struct RunBucket {
    uint8_t lock;
    int16_t count;
    uint16_t keep;
    uint32_t cut;           /* runs of this length cut from the region (atomic) */
    uint32_t units[RHO_BUCKET_SLOTS];
} RunBucket;

typedef struct RegionRecord {
    uintptr_t base;
    uint64_t committed;
    uint64_t recip;          /* floor((2^44 - 1) / unit) + 1 */
    uint8_t *run_map;
    RunBucket *buckets;
    uint32_t unit_limit;
    uint8_t region, heap, may_grow, trim;
    uint32_t skipped;
    uint32_t capacity, release_page, unit;
    uintptr_t region_addr;   /* region << 37: the low 44 bits of every reservation */
    uint8_t *bitmap;
    BlockRecord *blocks;     /* slab or medium records, regions 0-27 */
    uint64_t cache_size, cache_ratio;
    uint64_t alloc_lock, grow_lock;
    uint32_t free_units, hint, high_water, peak;
    uint64_t hw_bytes;
    uint16_t *run_map16;     /* the bootstrap arena's run lengths */
} RegionRecord;

/* What free reads without locks: committed is published after base. */
typedef struct RegionBounds {
    uintptr_t base;
    uint64_t committed;
} RegionBounds;

typedef struct ClassRecord {
    uint64_t recip;
    uint32_t size;
    uint8_t medium_slot;
    uint8_t slab_slot;
    uint8_t shared_use;
    uint8_t enabled;
} __attribute__((aligned(32))) ClassRecord;

typedef struct ClassCache {
    SlabRecord *slab_head, *slab_tail; /* own slab list, single-threaded mode */
    uint32_t stack_off;
    int16_t count;
    int16_t slots;
    int16_t capacity;
    uint8_t slab_slot;
    uint8_t cls;
    uint8_t misses;
    uint8_t flag;          /* consecutive overflows without a miss */
    uint8_t handover;
    uint8_t shared_use;
} ClassCache;

typedef struct RegionRecord RegionRecord;
typedef int (*RunFinder)(RegionRecord *r, uint32_t *out, int wanted);

typedef struct ThreadBlock {
    ClassCache caches[RHO_MAX_CLASSES];
    void *stacks[RHO_STACK_SLOTS];
    ThreadSlabList slab_lists[96];
    uint8_t state;          /* 0 not set up, 1 setting up, 2 ready, 3 exited */
    uint8_t single;
    uint8_t heap;
    uint8_t in_lookup;      /* this thread is resolving the C library functions */
    uint16_t since_sample;
    uint16_t interval;
    uint16_t thread_no;
    uint32_t last_cpu;
    uint32_t cpu_changes;
    uint32_t heap_changes;
    uint64_t seed;
    struct GlobalBlock *global;
    RunFinder finders[RHO_MAX_FINDER + 1];
    uint8_t calloc_counters[7];
    /* Every set-up thread block is on one list (under the set-up lock), so
     * that a fork child can find the blocks of the threads it did not keep.
     * One link: it fits the padding at the end of the block. */
    struct ThreadBlock *live_next;
} ThreadBlock;

typedef struct MappingRecord MappingRecord;
typedef struct MappingClass {
    uint64_t lock;
    uint64_t length;
    uint64_t count;
    MappingRecord *head;
} MappingClass;

struct MappingRecord {
    uintptr_t addr;
    MappingClass *cls;
    MappingRecord *hprev, *hnext;
    MappingRecord *next;      /* free-record list or cached list */
    uint64_t largest;
    uint64_t length;
    uint64_t requested;       /* rounded up to 2 MiB; 0 while cached or free */
    uint8_t pad[64];
};

typedef struct MetaList {
    uint64_t lock;
    void *head;
} MetaList;

typedef struct HeapState {
    SharedList lists[RHO_MAX_CLASSES][4];
    SharedStack stacks[RHO_MAX_CLASSES][4];
    MetaList meta[RHO_META_LISTS];
    uint64_t carve_lock;
    uintptr_t carve_cursor;
    uint64_t carve_left;
    uint8_t first_area_used;
} HeapState;

typedef struct ConfigRecord {
    uint8_t process_state;
    uint64_t page_size;
    uint64_t max_slab_size;
    uint64_t slab_classes;
    uint64_t num_classes;
    uint64_t first_medium;
    uint64_t max_class_size;
    int64_t alignment;
    uint64_t heap_cache_size;
    uint64_t heap_cache_ratio;
    uint64_t slab_cache_ratio;
    uint8_t single_requested;
    uint8_t process_single;
    int8_t thp;
    uint8_t hbm;
    uint16_t thread_counter;
    uint64_t mapping_cursor;
    uint64_t threads_set_up;
    uint64_t live_threads;
    void *(*libc_malloc)(size_t);
    void *(*libc_aligned_alloc)(size_t, size_t);
    void *(*libc_calloc)(size_t, size_t);
    void *(*libc_realloc)(void *, size_t);
    void (*libc_free)(void *);
    int (*libc_mallopt)(int, int);
    size_t (*libc_usable_size)(void *);
    long (*mbind)(void *, unsigned long, int, const unsigned long *, unsigned long, unsigned);
    uint32_t exit_key;
    uint8_t libc_published;   /* the C library functions have been looked up */
} ConfigRecord;

typedef struct BootstrapArena {
    uint64_t lock;
    uint8_t ready;
    RegionRecord rec;
    RunFinder finders[RHO_MAX_FINDER + 1];
} BootstrapArena;

typedef struct GlobalBlock {
    uint8_t size_to_class[RHO_BYTE_TABLE_ENTRIES];
    uint32_t class_size[RHO_MAX_CLASSES];
    ClassRecord classes[RHO_MAX_CLASSES];
    RegionBounds bounds[RHO_REGIONS];
    RegionRecord regions[RHO_REGIONS];
    uint8_t map_size_map[513];
    uint32_t huge_sizes[10];
    uint64_t setup_lock;       /* also guards the list of thread blocks */
    ThreadBlock *live_blocks;
    ConfigRecord cfg;
    MappingClass map_classes[RHO_MAPPING_CLASSES];
    MappingRecord *map_hash[RHO_MAPPING_HASH];
    MappingRecord *free_records;
    HeapState heaps[RHO_HEAPS];
    uint8_t bitmaps[RHO_BITMAP_TOTAL];
    uint8_t run_maps[RHO_RUNMAP_TOTAL];
    RunBucket buckets[RHO_PAGE_LAST - RHO_PAGE_FIRST + 1][RHO_BUCKETS_PER_REGION];
    uint8_t meta_first_areas[RHO_HEAPS][RHO_META_AREA] __attribute__((aligned(4096)));
    uint8_t boot_bitmap[RHO_BITMAP_BYTES(RHO_BOOT_UNITS)];
    uint16_t boot_run_map[RHO_BOOT_UNITS];
    uint8_t boot_area[RHO_BOOT_BYTES] __attribute__((aligned(4096)));
    BootstrapArena boot;
} GlobalBlock;

RHO_HIDDEN extern GlobalBlock rho_g;
extern __thread ThreadBlock rho_tb __attribute__((tls_model("initial-exec"))) RHO_HIDDEN;

/* ---- platform (platform.c): every system service behind one interface ---- */

typedef struct PlatformOps {
    int (*getcpu)(unsigned *cpu, unsigned *node);
    uint64_t (*counter)(void);
    long (*page_size)(void);
} PlatformOps;
RHO_HIDDEN extern PlatformOps rho_platform;
RHO_HIDDEN void *rho_map_anonymous(uintptr_t hint, uint64_t length);
RHO_HIDDEN void rho_unmap(void *addr, uint64_t length);
RHO_HIDDEN int rho_advise(void *addr, uint64_t length, int advice);
RHO_HIDDEN void rho_write_stderr(const char *text, size_t length);
RHO_HIDDEN void rho_yield(void);

/* ---- messages (messages.c) ---- */
RHO_HIDDEN __attribute__((noreturn)) void rho_fatal(const char *text);
RHO_HIDDEN void rho_warn_map_failure(uintptr_t address, uint64_t size);
RHO_HIDDEN size_t rho_format_map_warning(char *out, uintptr_t address, uint64_t size);

/* ---- configuration and set-up (config.c, setup.c) ---- */
typedef const char *(*EnvLookup)(const char *name);
/* Fills the settings of c; returns -1 when RHOMALLOC_SINGLE_THREADED is unset,
 * else whether it asks for single-threaded mode. */
RHO_HIDDEN int rho_read_environment(ConfigRecord *c, EnvLookup env);
RHO_HIDDEN uint64_t rho_mapping_granule(uint64_t bytes);
RHO_HIDDEN void rho_thread_setup(ThreadBlock *t);
RHO_HIDDEN ThreadBlock *rho_thread_block(void);
RHO_HIDDEN void rho_class_cache_shape(int single, unsigned c, uint32_t s, int16_t *slots, int16_t *cap);
RHO_HIDDEN void rho_thread_exit(void *t);
RHO_HIDDEN void rho_retire_thread_block(ThreadBlock *t);
RHO_HIDDEN void rho_register_fork_handlers(void);
RHO_HIDDEN void rho_adopt_orphans_after_fork(void);
RHO_HIDDEN void rho_libc_wait(void);
RHO_HIDDEN void *rho_libc_malloc(size_t n);
RHO_HIDDEN void *rho_libc_calloc(size_t n);
RHO_HIDDEN void *rho_libc_aligned_alloc(size_t a, size_t n);

/* ---- size classes (size_classes.c) ---- */
RHO_HIDDEN int rho_build_class_sizes(int64_t alignment, uint32_t *sizes);
RHO_HIDDEN void rho_build_byte_table(const uint32_t *sizes, uint8_t *table);
RHO_HIDDEN void rho_fill_class_records(GlobalBlock *g, int multi);
RHO_HIDDEN uint64_t rho_reciprocal(uint64_t size);

/* ---- heaps and regions (heap.c) ---- */
RHO_HIDDEN void rho_setup_regions(GlobalBlock *g);
RHO_HIDDEN void rho_sample_heap(ThreadBlock *t);
/* The reciprocal never underestimates, but near the top of a large region
 * it can name the next unit for an address in a unit's last bytes (where a
 * medium block's last object may start): one compare corrects that. */
static inline uint64_t rho_unit_of(const RegionRecord *r, uintptr_t a)
{
    uint64_t off = (uint64_t)(a - r->base);
    uint64_t u = (r->recip * off) >> RHO_WINDOW_SHIFT;
    return u - (u * r->unit > off);
}
static inline int rho_single(const ThreadBlock *t) { return t->single; }
static inline int rho_process_single(void)
{
    return __atomic_load_n(&rho_g.cfg.process_single, __ATOMIC_RELAXED);
}

/* ---- run finders (run_finders.c) and tiers (tiers.c) ---- */
RHO_HIDDEN extern const RunFinder rho_finders[RHO_MAX_FINDER + 1];
RHO_HIDDEN int64_t rho_find_long_run(RegionRecord *r, uint32_t n);
RHO_HIDDEN int rho_find_run(RegionRecord *r, uint32_t n, uint32_t *out);
RHO_HIDDEN void rho_mark_high_water(RegionRecord *r, uint32_t end);
RHO_HIDDEN void *rho_alloc_large(size_t size);
RHO_HIDDEN uint64_t rho_nominal_capacity(uint64_t size);
RHO_HIDDEN int rho_grow_run(void *p, uint64_t want, uint64_t need);

/* ---- growth, mappings, metadata, bootstrap (growth.c, direct.c, meta.c, bootstrap.c) ---- */
RHO_HIDDEN int rho_grow_region(RegionRecord *r, uint32_t n);
RHO_HIDDEN void rho_advise_retry(void *addr, uint64_t length, int advice);
RHO_HIDDEN void rho_load_mbind(void);
RHO_HIDDEN void *rho_map_direct(size_t size);
RHO_HIDDEN void rho_release_direct(void *p);
RHO_HIDDEN MappingRecord *rho_find_mapping(uintptr_t addr);
RHO_HIDDEN void *rho_meta_alloc(size_t size, unsigned heap);
RHO_HIDDEN void rho_meta_free(void *p, size_t size, unsigned heap);
RHO_HIDDEN void *rho_bootstrap_alloc(size_t size);
RHO_HIDDEN uint64_t rho_next_random(ThreadBlock *t, uintptr_t record, unsigned region, int shift);

/* ---- slow path and slabs (slab.c) ---- */
RHO_HIDDEN void *rho_malloc_slow(size_t n);
RHO_HIDDEN void *rho_refill_from_slab(ThreadBlock *t, ClassCache *k, SlabRecord *s);
RHO_HIDDEN void rho_list_unlink(BlockList *l, BlockRecord *b);
RHO_HIDDEN void rho_list_append(BlockList *l, BlockRecord *b);
RHO_HIDDEN BlockList *rho_lock_any_list(SharedList *lists);
RHO_HIDDEN void rho_cache_list_append(ClassCache *k, SlabRecord *s);
RHO_HIDDEN void rho_cache_list_unlink(ClassCache *k, SlabRecord *s);

/* ---- release policy (release.c) ---- */
RHO_HIDDEN void rho_flush_slab_class(ThreadBlock *t, unsigned c, void **ptrs, int n);
RHO_HIDDEN void rho_flush_medium_class(ThreadBlock *t, unsigned c, void **ptrs, int n);
RHO_HIDDEN void rho_flush_all_slab_classes(ThreadBlock *t);
RHO_HIDDEN void rho_flush_all_medium_classes(ThreadBlock *t);
RHO_HIDDEN void rho_hand_over_slabs(ThreadBlock *t);
RHO_HIDDEN void rho_unmark_run(RegionRecord *r, uint32_t a, uint32_t b);
RHO_HIDDEN void rho_release_run(RegionRecord *r, uint32_t a, uint32_t b);
RHO_HIDDEN void rho_trim_region_locked(RegionRecord *r);

/* ---- front end (malloc.c, calloc.c, realloc.c, aligned.c) ---- */
RHO_HIDDEN void *rho_malloc(size_t n);
RHO_HIDDEN void rho_free(void *p);
RHO_HIDDEN void *rho_calloc(size_t k, size_t s);
RHO_HIDDEN void *rho_realloc(void *p, size_t n);
RHO_HIDDEN void *rho_aligned_alloc(size_t a, size_t n);
RHO_HIDDEN int rho_posix_memalign(void **out, size_t a, size_t n);
RHO_HIDDEN size_t rho_usable_size(void *p);
RHO_HIDDEN void rho_flush_stack(ThreadBlock *t, unsigned c, void *p);
RHO_HIDDEN void rho_trim_bucket(RegionRecord *r, unsigned len);
RHO_HIDDEN int64_t rho_region_capacity(uintptr_t a);
RHO_HIDDEN int64_t rho_bootstrap_capacity(uintptr_t a);

static inline void **rho_stack(ThreadBlock *t, const ClassCache *k) { return t->stacks + k->stack_off; }

/* A fork child hands the stacks of the threads it did not inherit back to
 * their blocks, reading them as the fork found them. So a stack's count
 * grows only after the slots it covers are written, and drops to 0 before
 * the slots are worked on (sorted, moved): a stack caught half way loses
 * objects at worst, never names a stale or doubled one. Plain stores on x86;
 * on AArch64 a store-release orders them. */
static inline void rho_set_count(ClassCache *k, int n) { __atomic_store_n(&k->count, (int16_t)n, __ATOMIC_RELEASE); }
static inline int rho_take_stack(ClassCache *k)
{
    int n = k->count;
    k->count = 0;
    __atomic_thread_fence(__ATOMIC_RELEASE);
    return n;
}

static inline uint64_t rho_round_up(uint64_t v, uint64_t m) { return (v + m - 1) / m * m; }

#ifdef __cplusplus
}
#endif

#endif /* RHOMALLOC_INTERNAL_H */

/* One-time process set-up and per-thread set-up. There is no init entry:
 * the first allocation call of a thread finds its state at 0 and comes here. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
#include <stdlib.h>

#include "internal.h"

GlobalBlock rho_g;
__thread ThreadBlock rho_tb __attribute__((tls_model("initial-exec")));

ThreadBlock *rho_thread_block(void) { return &rho_tb; }

static const char single_violation[] = "RhoMalloc fatal error: single threaded mode violation\n";

static const char *process_getenv(const char *name) { return getenv(name); }

static void process_setup(GlobalBlock *g, ThreadBlock *t)
{
    ConfigRecord *c = &g->cfg;
    c->process_state = 1;
    pthread_key_t key;
    pthread_key_create(&key, rho_thread_exit);
    c->exit_key = (uint32_t)key;
    c->page_size = (uint64_t)rho_platform.page_size();

    int single = rho_read_environment(c, process_getenv);
    uint8_t only_one = __atomic_load_n(&c->threads_set_up, __ATOMIC_ACQUIRE) == 1;
    if (single >= 0) {
        c->single_requested = (uint8_t)single;
        only_one = (uint8_t)single;
        t->single = (uint8_t)single;
    }
    __atomic_store_n(&c->process_single, only_one, __ATOMIC_RELAXED);

    for (int i = 0; i < 10; i++)
        g->huge_sizes[i] = (uint32_t)(RHO_HUGE << i);
    for (unsigned i = 0; i <= 512; i++) {
        unsigned j = 0;
        while ((1u << j) < i)
            j++;
        g->map_size_map[i] = (uint8_t)j;
    }
    for (int k = 0; k < RHO_MAPPING_CLASSES; k++)
        g->map_classes[k].length = RHO_HUGE << k;

    int n = rho_build_class_sizes(c->alignment, g->class_size);
    rho_build_byte_table(g->class_size, g->size_to_class);
    c->max_slab_size = RHO_MAX_SLAB_SIZE;
    c->num_classes = (uint64_t)n;
    c->slab_classes = c->first_medium = (uint64_t)n - RHO_MEDIUM_CLASSES;
    c->max_class_size = RHO_MAX_CLASS_SIZE;
    rho_fill_class_records(g, !c->single_requested);

    rho_setup_regions(g);
    c->mapping_cursor = RHO_MAPPING_CURSOR_START;
    __atomic_store_n(&c->process_state, 2, __ATOMIC_RELEASE);
}

/* Slot count and starting capacity of one class cache (see the table of
 * the thread set-up): small stacks for big objects, capacity grown on use. */
void rho_class_cache_shape(int single, unsigned c, uint32_t s, int16_t *slots, int16_t *cap)
{
    if (c == 0) {
        *slots = 16, *cap = 0;
    } else if (single) {
        if (s < 128) {
            *slots = 1072, *cap = 1056;
        } else {
            *slots = (int16_t)(135168 / s + 16);
            *cap = s <= RHO_MAX_SLAB_SIZE ? (int16_t)(135168 / s) : 0;
        }
    } else {
        *slots = s < 512 ? 656 : (int16_t)(329728 / s + 12);
        int k = s <= 64 ? 1 : s <= 128 ? 2 : s <= 256 ? 3 : s <= 512 ? 4 : 5;
        *cap = s <= RHO_MAX_SLAB_SIZE ? (int16_t)(*slots >> k) : 0;
    }
}

static void setup_class_caches(GlobalBlock *g, ThreadBlock *t)
{
    uint32_t offset = 0;
    uint64_t ratio = g->cfg.slab_cache_ratio;
    for (unsigned c = 0; c < g->cfg.num_classes; c++) {
        ClassCache *k = &t->caches[c];
        uint32_t s = g->class_size[c];
        rho_class_cache_shape(t->single, c, s, &k->slots, &k->capacity);
        k->stack_off = offset;
        offset += (uint32_t)k->slots;
        k->count = 0;
        k->cls = (uint8_t)c;
        k->slab_slot = __atomic_load_n(&g->classes[c].slab_slot, __ATOMIC_RELAXED);
        if (!t->single) {
            k->shared_use = __atomic_load_n(&g->classes[c].shared_use, __ATOMIC_RELAXED);
            uint64_t h = s && ratio ? (RHO_SLAB_UNIT / s) * ratio / 100 : 0;
            k->handover = (uint8_t)(h > 127 ? 127 : h);
        }
    }
    if (offset > RHO_STACK_SLOTS)
        abort();
}

static void lookup_libc(ConfigRecord *c)
{
    c->libc_malloc = (void *(*)(size_t))dlsym(RTLD_NEXT, "malloc");
    c->libc_aligned_alloc = (void *(*)(size_t, size_t))dlsym(RTLD_NEXT, "aligned_alloc");
    c->libc_calloc = (void *(*)(size_t, size_t))dlsym(RTLD_NEXT, "calloc");
    c->libc_realloc = (void *(*)(void *, size_t))dlsym(RTLD_NEXT, "realloc");
    c->libc_free = (void (*)(void *))dlsym(RTLD_NEXT, "free");
    c->libc_mallopt = (int (*)(int, int))dlsym(RTLD_NEXT, "mallopt");
    c->libc_usable_size = (size_t(*)(void *))dlsym(RTLD_NEXT, "malloc_usable_size");
    if (!c->libc_usable_size)
        c->libc_usable_size = (size_t(*)(void *))dlsym(RTLD_NEXT, "__malloc_usable_size");
    if (!c->libc_aligned_alloc)
        abort();
    if (!c->libc_malloc || !c->libc_calloc || !c->libc_realloc || !c->libc_free)
        abort();
}

void rho_thread_setup(ThreadBlock *t)
{
    GlobalBlock *g = &rho_g;
    ConfigRecord *c = &g->cfg;
    if (t->state != 0)
        return;
    uint64_t started = __atomic_add_fetch(&c->threads_set_up, 1, __ATOMIC_ACQ_REL);
    __atomic_add_fetch(&c->live_threads, 1, __ATOMIC_ACQ_REL);
    if (started >= 2 && rho_process_single())
        __atomic_store_n(&c->process_single, 0, __ATOMIC_RELAXED);
    t->state = 1;
    t->global = g;
    if (c->single_requested && started >= 2)
        rho_fatal(single_violation);

    RHO_SPIN_LOCK(&g->setup_lock);
    int first = __atomic_load_n(&c->process_state, __ATOMIC_ACQUIRE) == 0;
    if (first)
        process_setup(g, t);
    t->thread_no = ++c->thread_counter;
    t->live_next = g->live_blocks;
    g->live_blocks = t;
    if (c->thread_counter == 2) {
        if (c->single_requested)
            rho_fatal(single_violation);
        rho_fill_class_records(g, 1);
    }
    RHO_UNLOCK(&g->setup_lock);

    setup_class_caches(g, t);
    t->finders[0] = rho_finders[1];
    for (int n = 1; n <= RHO_MAX_FINDER; n++)
        t->finders[n] = rho_finders[n];
    if (!c->single_requested) {
        unsigned cpu = 0, node = 0;
        rho_platform.getcpu(&cpu, &node);
        t->last_cpu = cpu;
        t->heap = (uint8_t)((node >> 2) & 3);
        t->cpu_changes = t->heap_changes = 0;
    }
    t->seed = (uint64_t)t->thread_no * 729122033u + rho_platform.counter() * 446171359u;
    t->state = 2;
    pthread_setspecific((pthread_key_t)c->exit_key, t);

    if (first) {
        t->in_lookup = 1;
        lookup_libc(c);
        t->in_lookup = 0;
        __atomic_store_n(&c->libc_published, 1, __ATOMIC_RELEASE);
        if (c->hbm)
            rho_load_mbind();
        rho_register_fork_handlers();
    }
    if (c->single_requested && __atomic_load_n(&c->threads_set_up, __ATOMIC_ACQUIRE) >= 2)
        rho_fatal(single_violation);
}

/* A fallback to the C library may be needed by a thread before the first
 * thread has looked the functions up: such a thread waits for them rather
 * than finding a null pointer. The looking-up thread itself, and a thread in
 * its own set-up, cannot wait. */
void rho_libc_wait(void)
{
    ThreadBlock *t = &rho_tb;
    if (t->state == 0)
        rho_thread_setup(t);
    if (t->state != 2 || t->in_lookup)
        return;
    while (!__atomic_load_n(&rho_g.cfg.libc_published, __ATOMIC_ACQUIRE))
        rho_yield();
}

void *rho_libc_malloc(size_t n)
{
    rho_libc_wait();
    void *(*f)(size_t) = rho_g.cfg.libc_malloc;
    return f ? f(n) : NULL;
}

void *rho_libc_calloc(size_t n)
{
    rho_libc_wait();
    void *(*f)(size_t, size_t) = rho_g.cfg.libc_calloc;
    return f ? f(1, n) : NULL;
}

void *rho_libc_aligned_alloc(size_t a, size_t n)
{
    rho_libc_wait();
    void *(*f)(size_t, size_t) = rho_g.cfg.libc_aligned_alloc;
    return f ? f(a, n) : NULL;
}

/* Everything a thread holds goes back to the shared structures: its cached
 * objects to their blocks, its slabs to the shared lists of their heaps.
 * Runs on the exiting thread, or in a fork child for the threads the child
 * did not inherit. */
void rho_retire_thread_block(ThreadBlock *t)
{
    rho_flush_all_slab_classes(t);
    rho_hand_over_slabs(t);
    rho_flush_all_medium_classes(t);
}

/* Caller holds the set-up lock (or is the only thread of a fork child). */
static void unlist_thread_block(ThreadBlock *t)
{
    for (ThreadBlock **link = &rho_g.live_blocks; *link; link = &(*link)->live_next)
        if (*link == t) {
            *link = t->live_next;
            break;
        }
    t->live_next = NULL;
}

void rho_thread_exit(void *arg)
{
    ThreadBlock *t = arg;
    if (!t || t->state != 2 || !t->global)
        return;
    rho_retire_thread_block(t);
    RHO_SPIN_LOCK(&rho_g.setup_lock);
    unlist_thread_block(t);
    RHO_UNLOCK(&rho_g.setup_lock);
    /* Other exit handlers of the thread may still allocate and free: with
     * capacity 0 every free goes straight back to its block, and new blocks
     * come from the C library, so nothing is left on lists of a thread block
     * that is about to disappear. */
    for (unsigned c = 0; c < rho_g.cfg.num_classes; c++)
        t->caches[c].capacity = 0;
    t->state = RHO_THREAD_EXITED;
    __atomic_sub_fetch(&rho_g.cfg.live_threads, 1, __ATOMIC_ACQ_REL);
}

/* In a fork child only the forking thread lives on. The blocks of the other
 * threads are still readable (their stacks are reused only once the child
 * starts threads): retire them as their exit would have, so that nothing
 * points into them any more. Called with no lock held. */
void rho_adopt_orphans_after_fork(void)
{
    ThreadBlock *self = &rho_tb, *t = rho_g.live_blocks;
    uint64_t live = 0;
    while (t) {
        ThreadBlock *next = t->live_next;
        if (t == self) {
            live++;
        } else {
            if (t->state == 2 && t->global)
                rho_retire_thread_block(t);
            unlist_thread_block(t);
        }
        t = next;
    }
    __atomic_store_n(&rho_g.cfg.live_threads, live, __ATOMIC_RELEASE);
}

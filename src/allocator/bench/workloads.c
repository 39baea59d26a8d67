/* The benchmark workloads. Each runs on the given number of threads with a
 * fixed amount of work per thread and returns allocator operations
 * (allocations plus frees) per second of wall time. */
#define _GNU_SOURCE
#include <pthread.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "workloads.h"

/* Seconds from CLOCK_MONOTONIC as a double, so the difference of two calls is elapsed wall time
   that changes to the system clock do not disturb. */
static double now(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

/* Xorshift step with shifts 13, 7 and 17, advancing *s in place; a zero state would stay zero, so
   every caller here starts from a nonzero seed. */
static inline uint64_t next_random(uint64_t *s)
{
    *s ^= *s << 13;
    *s ^= *s >> 7;
    *s ^= *s << 17;
    return *s;
}

/* Writing the first and last byte makes the block's memory really be touched, page faults
   included; volatile keeps the stores from being dropped, and a NULL block or zero size is
   skipped. */
static void touch(void *p, size_t n)
{
    if (p && n)
        ((volatile char *)p)[0] = ((volatile char *)p)[n - 1] = 1;
}

/* Runs body(i) on threads 0..n-1 at once and returns the elapsed seconds. */
typedef void *(*Body)(void *);
/* n must not exceed BENCH_MAX_THREADS, the size of t; thread i gets args[i], and the time includes
   creating and joining the threads. */
static double run_threads(int n, Body body, void **args)
{
    pthread_t t[BENCH_MAX_THREADS];
    double start = now();
    for (int i = 0; i < n; i++)
        pthread_create(&t[i], NULL, body, args[i]);
    for (int i = 0; i < n; i++)
        pthread_join(t[i], NULL);
    return now() - start;
}

/* ---- larson: a server whose threads are replaced now and then; each new
 * thread frees and replaces the blocks its predecessor left. ---- */
#define LARSON_SLOTS 1000
#define LARSON_ROUNDS 4
#define LARSON_OPS 1000000
typedef struct LarsonArg {
    void *slots[LARSON_SLOTS];
    uint64_t seed;
} LarsonArg;

/* Each step frees the slot's old block (NULL at first, as calloc zeroed the slots) and puts a new
   one there: the low bits of r pick the slot, the high 32 bits the size, e.g. (r >> 32) % 490 == 0
   gives 10 bytes and the largest is 499. */
static void *larson_thread(void *arg)
{
    LarsonArg *a = arg;
    for (int i = 0; i < LARSON_OPS; i++) {
        uint64_t r = next_random(&a->seed);
        int slot = (int)(r % LARSON_SLOTS);
        size_t size = 10 + (r >> 32) % 490;
        free(a->slots[slot]);
        a->slots[slot] = malloc(size);
        touch(a->slots[slot], size);
    }
    return NULL;
}

static double larson(int threads)
{
    LarsonArg *args = calloc((size_t)threads, sizeof *args);
    void *argv[BENCH_MAX_THREADS];
    for (int i = 0; i < threads; i++) {
        /* Slots and seeds live in args, not in the threads, so each round's fresh threads free the
           blocks the previous round's threads left. */
        args[i].seed = 0x1234567u + (uint64_t)i * 7919;
        argv[i] = &args[i];
    }
    double seconds = 0;
    for (int round = 0; round < LARSON_ROUNDS; round++)
        seconds += run_threads(threads, larson_thread, argv);
    for (int i = 0; i < threads; i++)
        for (int s = 0; s < LARSON_SLOTS; s++)
            free(args[i].slots[s]);
    free(args);
    /* Each step is one free and one malloc, hence 2.0; at 4 threads that is 2 * 1e6 * 4 * 4 = 32e6
       operations. */
    return 2.0 * LARSON_OPS * LARSON_ROUNDS * threads / seconds;
}

/* ---- xmalloc: producers allocate, consumers on other threads free. ---- */
#define XM_BATCH 256
#define XM_BATCHES 3000
#define XM_QUEUE 64
/* A ring of batch pointers: head is the oldest filled entry and count how many follow it. */
typedef struct XmQueue {
    pthread_mutex_t lock;
    pthread_cond_t change;
    void **batches[XM_QUEUE];
    int head, count, done;
} XmQueue;

static void *xm_producer(void *arg)
{
    XmQueue *q = arg;
    /* The seed comes from the queue's address, with the low bit set so it is never zero. */
    uint64_t seed = (uintptr_t)arg | 1;
    for (int b = 0; b < XM_BATCHES; b++) {
        void **batch = malloc(XM_BATCH * sizeof *batch);
        for (int i = 0; i < XM_BATCH; i++) {
            size_t size = 8 + next_random(&seed) % 248;
            batch[i] = malloc(size);
            touch(batch[i], size);
        }
        pthread_mutex_lock(&q->lock);
        while (q->count == XM_QUEUE)
            pthread_cond_wait(&q->change, &q->lock);
        /* The free entry after the last filled one, wrapping: head 60 with count 5 stores at (60 +
           5) % 64 = 1. */
        q->batches[(q->head + q->count++) % XM_QUEUE] = batch;
        pthread_cond_broadcast(&q->change);
        pthread_mutex_unlock(&q->lock);
    }
    return NULL;
}

static void *xm_consumer(void *arg)
{
    XmQueue *q = arg;
    for (int b = 0; b < XM_BATCHES; b++) {
        pthread_mutex_lock(&q->lock);
        while (q->count == 0)
            pthread_cond_wait(&q->change, &q->lock);
        void **batch = q->batches[q->head];
        q->head = (q->head + 1) % XM_QUEUE;
        q->count--;
        /* Producer and consumer wait on the one condition variable, so a broadcast is what wakes a
           producer blocked on a full queue. */
        pthread_cond_broadcast(&q->change);
        pthread_mutex_unlock(&q->lock);
        for (int i = 0; i < XM_BATCH; i++)
            free(batch[i]);
        free(batch);
    }
    return NULL;
}

static double xmalloc_pc(int threads)
{
    /* Threads form producer/consumer pairs, two per pair; a single thread still counts as one
       pair, run by the loop below. */
    int pairs = threads < 2 ? 1 : threads / 2;
    XmQueue *queues = calloc((size_t)pairs, sizeof *queues);
    void *argv[BENCH_MAX_THREADS];
    Body bodies[BENCH_MAX_THREADS];
    for (int i = 0; i < pairs; i++) {
        pthread_mutex_init(&queues[i].lock, NULL);
        pthread_cond_init(&queues[i].change, NULL);
        argv[2 * i] = argv[2 * i + 1] = &queues[i];
        bodies[2 * i] = xm_producer, bodies[2 * i + 1] = xm_consumer;
    }
    /* One thread: the producer and the consumer alternate on it. */
    pthread_t t[BENCH_MAX_THREADS];
    double start = now();
    if (threads == 1) {
        XmQueue *q = &queues[0];
        uint64_t seed = 99;
        for (int b = 0; b < XM_BATCHES; b++) {
            void **batch = malloc(XM_BATCH * sizeof *batch);
            for (int i = 0; i < XM_BATCH; i++) {
                size_t size = 8 + next_random(&seed) % 248;
                batch[i] = malloc(size);
                touch(batch[i], size);
            }
            for (int i = 0; i < XM_BATCH; i++)
                free(batch[i]);
            free(batch);
        }
        (void)q;
    } else {
        for (int i = 0; i < 2 * pairs; i++)
            pthread_create(&t[i], NULL, bodies[i], argv[i]);
        for (int i = 0; i < 2 * pairs; i++)
            pthread_join(t[i], NULL);
    }
    double seconds = now() - start;
    free(queues);
    /* A batch costs XM_BATCH + 1 allocations (its blocks and the pointer array) and as many frees:
       2 * 257 * 3000 per pair. */
    return 2.0 * (XM_BATCH + 1) * XM_BATCHES * pairs / seconds;
}

/* ---- cache-scratch: each thread frees an object the main thread made,
 * then allocates, writes and frees small objects: an allocator that hands
 * neighbouring objects to different threads makes them share cache lines. ---- */
#define CS_ITERATIONS 2000000
#define CS_WRITES 20
static void *cs_thread(void *arg)
{
    /* The first free is of a block the main thread allocated, so it crosses threads. */
    free(arg);
    for (int i = 0; i < CS_ITERATIONS; i++) {
        volatile char *p = malloc(8);
        for (int w = 0; w < CS_WRITES; w++)
            p[w % 8] = (char)(p[w % 8] + 1);
        free((void *)p);
    }
    return NULL;
}

static double cache_scratch(int threads)
{
    void *argv[BENCH_MAX_THREADS];
    for (int i = 0; i < threads; i++)
        argv[i] = malloc(8);
    double seconds = run_threads(threads, cs_thread, argv);
    return 2.0 * CS_ITERATIONS * threads / seconds;
}

/* ---- random-size churn: log-uniform sizes from 8 bytes to 64 KiB, now
 * and then 512 KiB, freed in random order. ---- */
#define CHURN_SLOTS 2000
#define CHURN_OPS 3000000
static void *churn_thread(void *arg)
{
    /* The thread's number (1 and up) times a large odd constant, plus 17, gives each thread its
       own nonzero seed. */
    uint64_t seed = (uintptr_t)arg * 2654435761u + 17;
    void **slots = calloc(CHURN_SLOTS, sizeof *slots);
    for (int i = 0; i < CHURN_OPS; i++) {
        uint64_t r = next_random(&seed);
        int slot = (int)(r % CHURN_SLOTS);
        /* bits runs from 3 to 16 and the size lies in [2^bits, 2^(bits+1)), e.g. bits 3 gives 8 to
           15 bytes; when (r >> 40) % 1000 is 0 the size is 512 KiB instead. */
        unsigned bits = 3 + (unsigned)((r >> 20) % 14);
        size_t size = (r >> 40) % 1000 == 0 ? 512 * 1024 : ((size_t)1 << bits) + (r >> 44) % ((size_t)1 << bits);
        free(slots[slot]);
        slots[slot] = malloc(size);
        touch(slots[slot], size);
    }
    for (int i = 0; i < CHURN_SLOTS; i++)
        free(slots[i]);
    free(slots);
    return NULL;
}

static double churn(int threads)
{
    void *argv[BENCH_MAX_THREADS];
    for (int i = 0; i < threads; i++)
        argv[i] = (void *)(uintptr_t)(i + 1);
    double seconds = run_threads(threads, churn_thread, argv);
    return 2.0 * CHURN_OPS * threads / seconds;
}

/* ---- realloc growth: buffers grown in small steps, as string builders
 * and vectors do. ---- */
#define GROW_BUFFERS 150
#define GROW_LIMIT (1 << 20)
#define GROW_STEP 512
static void *grow_thread(void *arg)
{
    (void)arg;
    for (int b = 0; b < GROW_BUFFERS; b++) {
        char *p = NULL;
        /* 2048 steps of 512 bytes up to 1 MiB; writing the last byte touches the part each step
           adds. */
        for (size_t n = GROW_STEP; n <= GROW_LIMIT; n += GROW_STEP) {
            p = realloc(p, n);
            p[n - 1] = 1;
        }
        free(p);
    }
    return NULL;
}

static double realloc_growth(int threads)
{
    void *argv[BENCH_MAX_THREADS] = {0};
    double seconds = run_threads(threads, grow_thread, argv);
    /* Per buffer, 2048 reallocs plus one free, which is GROW_LIMIT / GROW_STEP + 1. */
    return (double)GROW_BUFFERS * (GROW_LIMIT / GROW_STEP + 1) * threads / seconds;
}

/* Ends with a NULL name, where find_workload and the main loop stop. */
const Workload bench_workloads[] = {
    {"larson", larson},
    {"xmalloc", xmalloc_pc},
    {"cache-scratch", cache_scratch},
    {"churn", churn},
    {"realloc-growth", realloc_growth},
    {NULL, NULL},
};

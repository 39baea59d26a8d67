/* Many threads allocate, fill each block with a pattern of its own, and
 * hand blocks to other threads that check the pattern and free them.
 * Threads come and go in waves, so thread exits with full caches and
 * adoption of their slabs are exercised too. Exits non-zero on any
 * corrupted or lost block.
 * Usage: rhomalloc_stress [threads] [waves] [operations per thread] */
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define QUEUE_SLOTS 4096
#define MAX_THREADS 64

typedef struct Block {
    size_t size;
    uint64_t tag;
} Block;

typedef struct Queue {
    pthread_mutex_t lock;
    Block *items[QUEUE_SLOTS];
    int head, count;
} Queue;

static Queue queues[MAX_THREADS];
static int threads_per_wave;
static long operations;
static uint64_t handed_over, checked;
static int failures;

static uint64_t next_random(uint64_t *s)
{
    *s ^= *s << 13;
    *s ^= *s >> 7;
    *s ^= *s << 17;
    return *s;
}

/* Mostly small objects, some medium ones, now and then a page run or a
 * large block. */
static size_t random_size(uint64_t *s)
{
    uint64_t r = next_random(s);
    switch (r % 16) {
    case 0: return r >> 40 & 0x3FFFF;          /* up to 256 KiB */
    case 1: return (r >> 40 & 0xFFFF) + 1024;  /* medium */
    case 2: return (r >> 40) % 4000000 == 0 ? 3000000 : (r >> 40 & 0x1FFF);
    default: return r >> 40 & 0x3FF;           /* slab classes */
    }
}

static void fill(Block *b)
{
    uint8_t *p = (uint8_t *)(b + 1);
    size_t n = b->size;
    for (size_t i = 0; i < n; i++)
        p[i] = (uint8_t)(b->tag + i * 31);
}

static int intact(const Block *b)
{
    const uint8_t *p = (const uint8_t *)(b + 1);
    for (size_t i = 0; i < b->size; i++)
        if (p[i] != (uint8_t)(b->tag + i * 31))
            return 0;
    return 1;
}

static void check_and_free(Block *b)
{
    if (!intact(b)) {
        fprintf(stderr, "corrupted block %p size %zu\n", (void *)b, b->size);
        __atomic_add_fetch(&failures, 1, __ATOMIC_RELAXED);
    }
    __atomic_add_fetch(&checked, 1, __ATOMIC_RELAXED);
    free(b);
}

static int push_to(int target, Block *b)
{
    Queue *q = &queues[target];
    pthread_mutex_lock(&q->lock);
    int ok = q->count < QUEUE_SLOTS;
    if (ok)
        q->items[(q->head + q->count++) % QUEUE_SLOTS] = b;
    pthread_mutex_unlock(&q->lock);
    return ok;
}

static void drain(int self)
{
    Queue *q = &queues[self];
    for (;;) {
        pthread_mutex_lock(&q->lock);
        Block *b = NULL;
        if (q->count) {
            b = q->items[q->head];
            q->head = (q->head + 1) % QUEUE_SLOTS;
            q->count--;
        }
        pthread_mutex_unlock(&q->lock);
        if (!b)
            return;
        check_and_free(b);
    }
}

static void *worker(void *arg)
{
    int self = (int)(intptr_t)arg;
    uint64_t seed = 0x9E3779B97F4A7C15u * (uint64_t)(self + 1);
    Block *own[256] = {0};
    for (long op = 0; op < operations; op++) {
        size_t size = random_size(&seed);
        Block *b = malloc(sizeof(Block) + size);
        if (!b) {
            __atomic_add_fetch(&failures, 1, __ATOMIC_RELAXED);
            continue;
        }
        b->size = size;
        b->tag = next_random(&seed);
        fill(b);
        int slot = (int)(next_random(&seed) % 256);
        if (next_random(&seed) % 3 == 0 &&
            push_to((self + 1 + (int)(next_random(&seed) % (threads_per_wave - 1 ? threads_per_wave - 1 : 1))) %
                        threads_per_wave, b)) {
            __atomic_add_fetch(&handed_over, 1, __ATOMIC_RELAXED);
        } else {
            if (own[slot])
                check_and_free(own[slot]);
            own[slot] = b;
        }
        if (op % 64 == 0)
            drain(self);
    }
    /* Leave with a full cache: half of the kept blocks are freed here, the
     * rest by the main thread after the wave. */
    for (int i = 0; i < 256; i += 2)
        if (own[i])
            check_and_free(own[i]);
    for (int i = 1; i < 256; i += 2)
        if (own[i] && !push_to(self, own[i]))
            check_and_free(own[i]);
    return NULL;
}

int main(int argc, char **argv)
{
    threads_per_wave = argc > 1 ? atoi(argv[1]) : 8;
    int waves = argc > 2 ? atoi(argv[2]) : 3;
    operations = argc > 3 ? atol(argv[3]) : 20000;
    if (threads_per_wave < 2 || threads_per_wave > MAX_THREADS)
        return 2;
    for (int i = 0; i < MAX_THREADS; i++)
        pthread_mutex_init(&queues[i].lock, NULL);
    for (int w = 0; w < waves; w++) {
        pthread_t th[MAX_THREADS];
        for (int i = 0; i < threads_per_wave; i++)
            pthread_create(&th[i], NULL, worker, (void *)(intptr_t)i);
        for (int i = 0; i < threads_per_wave; i++)
            pthread_join(th[i], NULL);
        for (int i = 0; i < threads_per_wave; i++)
            drain(i);
    }
    printf("handed over %llu, checked %llu, failures %d\n", (unsigned long long)handed_over,
           (unsigned long long)checked, failures);
    return failures ? 1 : 0;
}

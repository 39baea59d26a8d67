/* Threaded programs that fork, on the allocator (linked first, so it is the
 * process malloc). Every child frees blocks that threads it did not inherit
 * made, allocates across every tier and exits; the parent waits for each
 * child, kills one that is still running after a generous time (a hang is a
 * failure, never a speed limit) and counts what became of them.
 *
 * Usage: fork_test stranded        8 threads each keep 21 blocks of 288 bytes
 *                                  and wait; the child starts and joins a
 *                                  thread, then frees them (5 rounds)
 *        fork_test storm [forks]   8 threads allocate, free and reallocate
 *                                  across the tiers while the main thread
 *                                  forks (default 200 times)
 *        fork_test generations     a grandchild of two threaded generations,
 *                                  and a child that calls exec after
 *                                  allocating
 * A leading --no-child-threads keeps children from starting threads: qemu-user
 * 7.2 itself aborts when a fork child of a threaded program starts one. */
#define _GNU_SOURCE
#include <pthread.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#define CHILD_TIMEOUT_SECONDS 300 /* hang detector for a loaded, emulated machine */
#define THREADS 8

static int g_child_threads = 1;

typedef struct Tally {
    int children, ok, crashes, failures, hangs;
} Tally;

static double now(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + ts.tv_nsec / 1e9;
}

/* Waits for pid; kills it when it outlives the timeout. Returns the status
 * as waitpid gives it, or -1 for a hang. */
static int wait_child(pid_t pid)
{
    double deadline = now() + CHILD_TIMEOUT_SECONDS;
    for (;;) {
        int status;
        pid_t got = waitpid(pid, &status, WNOHANG);
        if (got == pid)
            return status;
        if (got < 0)
            return 0x7f00; /* cannot happen for our own child: count as a failure */
        if (now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        usleep(2000);
    }
}

static void count(Tally *t, int status, int want_exit)
{
    t->children++;
    if (status == -1)
        t->hangs++;
    else if (WIFSIGNALED(status))
        t->crashes++;
    else if (WIFEXITED(status) && WEXITSTATUS(status) == want_exit)
        t->ok++;
    else
        t->failures++;
}

static int report(const char *name, const Tally *t, double started)
{
    printf("%s: %d children, %d ok, %d crashed, %d failed, %d hung, %.1f s\n", name, t->children, t->ok,
           t->crashes, t->failures, t->hangs, now() - started);
    return t->ok == t->children ? 0 : 1;
}

/* ---- sizes across the tiers ------------------------------------------------ */

static uint64_t next_random(uint64_t *seed)
{
    *seed = *seed * 6364136223846793005u + 1442695040888963407u;
    return *seed >> 33;
}

/* Small and medium classes mostly, big medium classes and page runs now
 * and then: every tier is in use while the footprint, which every fork
 * copies, stays small. */
static size_t some_size(uint64_t *seed)
{
    uint64_t r = next_random(seed);
    switch (r % 64) {
    case 0: return 131201 + r % 200000;                      /* page runs */
    case 1: return 20001 + r % 111199;                       /* big medium classes */
    case 2: case 3: case 4: case 5: case 6: case 7: case 8:
    case 9: case 10: return 1025 + r % 18976;                /* medium classes */
    default: return 1 + r % 1024;                            /* slabs */
    }
}

static void *touched(void *p, size_t n)
{
    if (p) {
        ((volatile char *)p)[0] = 1;
        ((volatile char *)p)[n - 1] = 2;
    }
    return p;
}

/* A block of each of the given sizes, touched and freed again; then a
 * thread does the same if asked (and children may start threads). */
static void allocate_sizes(const size_t *sizes, int n, int with_thread);

typedef struct SizeList {
    const size_t *sizes;
    int n;
} SizeList;

static void *allocate_list(void *arg)
{
    const SizeList *l = arg;
    allocate_sizes(l->sizes, l->n, 0);
    return NULL;
}

static void allocate_sizes(const size_t *sizes, int n, int with_thread)
{
    void *p[16];
    for (int i = 0; i < n; i++)
        if (!touched(p[i] = malloc(sizes[i]), sizes[i]))
            _exit(3);
    for (int i = 0; i < n; i++)
        free(p[i]);
    if (with_thread && g_child_threads) {
        SizeList l = {sizes, n};
        pthread_t t;
        if (pthread_create(&t, NULL, allocate_list, &l) != 0 || pthread_join(t, NULL) != 0)
            _exit(4);
    }
}

/* Every tier: slabs, medium blocks, page runs, a large run, a direct mapping. */
static const size_t every_tier[] = {16, 288, 1000, 5000, 70000, 131200, 200000, 3u << 20, 12u << 20, 300u << 20};
/* The same without the large run and the direct mapping. */
static const size_t light_tiers[] = {16, 288, 1000, 5000, 70000, 131200, 200000};

static void allocate_everywhere(int with_thread) { allocate_sizes(every_tier, 10, with_thread); }

/* ---- stranded: blocks of waiting threads ------------------------------------- */

#define STRANDED_BLOCKS 21
#define STRANDED_SIZE 288

typedef struct Parked {
    pthread_mutex_t lock;
    pthread_cond_t cond;
    int ready, release;
    void *blocks[THREADS][STRANDED_BLOCKS];
} Parked;

static Parked g_parked;

static void *park_with_blocks(void *arg)
{
    int id = (int)(intptr_t)arg;
    for (int i = 0; i < STRANDED_BLOCKS; i++)
        g_parked.blocks[id][i] = touched(malloc(STRANDED_SIZE), STRANDED_SIZE);
    pthread_mutex_lock(&g_parked.lock);
    g_parked.ready++;
    pthread_cond_broadcast(&g_parked.cond);
    while (!g_parked.release)
        pthread_cond_wait(&g_parked.cond, &g_parked.lock);
    pthread_mutex_unlock(&g_parked.lock);
    for (int i = 0; i < STRANDED_BLOCKS; i++)
        free(g_parked.blocks[id][i]);
    return NULL;
}

/* Starts n parked threads holding blocks and waits until all hold them. */
static void park_threads(pthread_t *threads, int n)
{
    /* Fresh ones also in a fork child, where waiters of the copy are gone. */
    pthread_mutex_init(&g_parked.lock, NULL);
    pthread_cond_init(&g_parked.cond, NULL);
    memset(g_parked.blocks, 0, sizeof g_parked.blocks);
    g_parked.ready = g_parked.release = 0;
    for (int i = 0; i < n; i++)
        pthread_create(&threads[i], NULL, park_with_blocks, (void *)(intptr_t)i);
    pthread_mutex_lock(&g_parked.lock);
    while (g_parked.ready < n)
        pthread_cond_wait(&g_parked.cond, &g_parked.lock);
    pthread_mutex_unlock(&g_parked.lock);
}

static void unpark_threads(pthread_t *threads, int n)
{
    pthread_mutex_lock(&g_parked.lock);
    g_parked.release = 1;
    pthread_cond_broadcast(&g_parked.cond);
    pthread_mutex_unlock(&g_parked.lock);
    for (int i = 0; i < n; i++)
        pthread_join(threads[i], NULL);
}

/* In a child: the parked threads are gone; free what they held. */
static void free_parked_blocks(int n)
{
    for (int i = 0; i < n; i++)
        for (int j = 0; j < STRANDED_BLOCKS; j++)
            free(g_parked.blocks[i][j]);
}

static int stranded(void)
{
    Tally tally = {0};
    double started = now();
    for (int round = 0; round < 5; round++) {
        pthread_t threads[THREADS];
        park_threads(threads, THREADS);
        fflush(NULL);
        pid_t pid = fork();
        if (pid == 0) {
            /* The first thread the child starts takes over the stack (and
             * the thread block) of one that is gone. */
            allocate_everywhere(1);
            free_parked_blocks(THREADS);
            allocate_everywhere(0);
            _exit(0);
        }
        count(&tally, pid > 0 ? wait_child(pid) : 0x7f00, 0);
        unpark_threads(threads, THREADS);
    }
    return report("stranded", &tally, started);
}

/* ---- storm: forks while threads churn ------------------------------------------- */

#define STORM_SLOTS 256

static void *volatile g_slots[STORM_SLOTS];
static volatile int g_stop;

static void put(int slot, void *p) { free(__atomic_exchange_n(&g_slots[slot], p, __ATOMIC_ACQ_REL)); }

static void *churn(void *arg)
{
    uint64_t seed = (uint64_t)(intptr_t)arg * 0x9E3779B97F4A7C15u + 1;
    int id = (int)(intptr_t)arg;
    /* A large run for the children to free, and one direct mapping (giving
     * back a 512 MiB mapping is slow when emulated). */
    put(id, touched(malloc(12u << 20), 12u << 20));
    if (id == 0)
        put(THREADS, touched(malloc(300u << 20), 300u << 20));
    for (unsigned ops = 0; !__atomic_load_n(&g_stop, __ATOMIC_RELAXED); ops++) {
        /* Bursts with pauses: some threads are always inside the allocator
         * when the main thread forks, without keeping every processor busy. */
        if (ops % 64 == 63)
            usleep(500);
        int slot = 2 * THREADS + (int)(next_random(&seed) % (STORM_SLOTS - 2 * THREADS));
        size_t n = some_size(&seed);
        if (next_random(&seed) % 4 == 0) {
            /* realloc moves or keeps a block another thread may have made */
            void *p = __atomic_exchange_n(&g_slots[slot], NULL, __ATOMIC_ACQ_REL);
            void *q = realloc(p, n);
            if (!q) {
                free(p);
                continue;
            }
            put(slot, touched(q, n));
        } else {
            put(slot, touched(malloc(n), n));
        }
    }
    return NULL;
}

/* In a child: every block the slots hold was made by a thread the child
 * does not have. */
static void storm_child(int with_thread, int heavy)
{
    for (int i = 0; i < STORM_SLOTS; i++) {
        void *p = g_slots[i];
        g_slots[i] = NULL;
        free(p);
    }
    /* A large run and a direct mapping in every tenth child only: mapping
     * them costs far more than the rest, above all when emulated. */
    if (heavy)
        allocate_everywhere(with_thread);
    else
        allocate_sizes(light_tiers, 7, with_thread);
    uint64_t seed = 7;
    void *keep[64];
    for (int i = 0; i < 64; i++)
        keep[i] = touched(malloc(some_size(&seed) % 4096 + 1), 1);
    for (int i = 0; i < 64; i++)
        free(keep[i]);
    _exit(0);
}

static int storm(int forks)
{
    Tally tally = {0};
    double started = now();
    pthread_t threads[THREADS];
    for (int i = 0; i < THREADS; i++)
        pthread_create(&threads[i], NULL, churn, (void *)(intptr_t)i);
    usleep(20000);
    for (int i = 0; i < forks; i++) {
        fflush(NULL);
        pid_t pid = fork();
        if (pid == 0)
            storm_child(i % 2, i % 10 == 0);
        count(&tally, pid > 0 ? wait_child(pid) : 0x7f00, 0);
    }
    g_stop = 1;
    for (int i = 0; i < THREADS; i++)
        pthread_join(threads[i], NULL);
    for (int i = 0; i < STORM_SLOTS; i++)
        free(g_slots[i]);
    return report("storm", &tally, started);
}

/* ---- generations: a grandchild, and exec ------------------------------------------ */

static int generations(void)
{
    Tally tally = {0};
    double started = now();
    pthread_t threads[THREADS];
    park_threads(threads, 4);
    void *parents[4][STRANDED_BLOCKS];
    memcpy(parents, g_parked.blocks, sizeof parents);

    fflush(NULL);
    pid_t child = fork();
    if (child == 0) {
        /* Generation one: threads of its own hold blocks across the next fork. */
        int own = g_child_threads ? 2 : 0;
        park_threads(threads, own);
        pid_t grandchild = fork();
        if (grandchild == 0) {
            for (int i = 0; i < 4; i++)
                for (int j = 0; j < STRANDED_BLOCKS; j++)
                    free(parents[i][j]);
            free_parked_blocks(own);
            allocate_everywhere(1);
            _exit(0);
        }
        int status = grandchild > 0 ? wait_child(grandchild) : 0x7f00;
        unpark_threads(threads, own);
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < STRANDED_BLOCKS; j++)
                free(parents[i][j]);
        allocate_everywhere(0);
        _exit(status == 0 ? 0 : status == -1 ? 20 : WIFSIGNALED(status) ? 21 : 22);
    }
    count(&tally, child > 0 ? wait_child(child) : 0x7f00, 0);

    child = fork();
    if (child == 0) {
        free_parked_blocks(4);
        allocate_everywhere(1);
        void *p = touched(malloc(5000), 5000);
        (void)p;
        execl("/bin/sh", "sh", "-c", "exit 42", (char *)NULL);
        _exit(5);
    }
    count(&tally, child > 0 ? wait_child(child) : 0x7f00, 42);
    unpark_threads(threads, 4);
    return report("generations", &tally, started);
}

int main(int argc, char **argv)
{
    int a = 1;
    if (a < argc && !strcmp(argv[a], "--no-child-threads")) {
        g_child_threads = 0;
        a++;
    }
    const char *mode = a < argc ? argv[a] : "";
    if (!strcmp(mode, "stranded"))
        return stranded();
    if (!strcmp(mode, "storm"))
        return storm(a + 1 < argc ? atoi(argv[a + 1]) : 200);
    if (!strcmp(mode, "generations"))
        return generations();
    fprintf(stderr, "usage: %s [--no-child-threads] stranded|storm [forks]|generations\n", argv[0]);
    return 2;
}

#ifndef RHOMALLOC_BENCH_WORKLOADS_H
#define RHOMALLOC_BENCH_WORKLOADS_H

/* The workloads keep per-thread state in arrays of this many entries. */
#define BENCH_MAX_THREADS 64

typedef struct Workload {
    const char *name;
    double (*run)(int threads); /* operations per second */
} Workload;

extern const Workload bench_workloads[];

#endif

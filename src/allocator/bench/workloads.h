#ifndef RHOMALLOC_BENCH_WORKLOADS_H
#define RHOMALLOC_BENCH_WORKLOADS_H

typedef struct Workload {
    const char *name;
    double (*run)(int threads); /* operations per second */
} Workload;

extern const Workload bench_workloads[];

#endif

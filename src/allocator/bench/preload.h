#ifndef RHOMALLOC_BENCH_PRELOAD_H
#define RHOMALLOC_BENCH_PRELOAD_H

#include <sys/types.h>

/* The child's mode that reports whether a library was preloaded into it. */
#define PRELOAD_CHECK_OPTION "--preloaded"

/* Starts self with argv in a child process, library preloaded (NULL: none)
 * and its stdout on a pipe whose read end is stored in *out; stderr goes to
 * /dev/null when quiet. Returns the pid, or -1 with *why saying why not. */
pid_t preload_spawn(const char *self, const char *library, char *const argv[], int quiet, int *out, const char **why);

/* NULL when library is preloaded into self's child processes, otherwise
 * why not (the dynamic loader itself only warns and carries on without it). */
const char *preload_problem(const char *self, const char *library);

/* The child's side of preload_problem: 0 when library is loaded in this
 * process; otherwise prints why it cannot be and returns 1. */
int preload_report(const char *library);

#endif

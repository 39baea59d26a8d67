/* Runs this program in child processes with an allocator preloaded, and
 * checks that the allocator really was: when the dynamic loader cannot
 * preload a library it warns and runs the program without it, so a column
 * would measure the C library under another allocator's name. */
#define _GNU_SOURCE
#include "preload.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

/* The formatted text in memory of its own, or NULL when there is none. */
__attribute__((format(printf, 1, 2))) static char *text(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    char *s;
    if (vasprintf(&s, format, args) < 0)
        s = NULL;
    va_end(args);
    return s;
}

/* LD_PRELOAD is split at spaces and colons, so a library whose path holds
 * one is preloaded by its file name alone, found in its folder put first on
 * LD_LIBRARY_PATH (which is split at colons and semicolons only). Sets
 * *preload and *search (NULL: not needed), or returns why it cannot. */
static const char *preload_variables(const char *library, char **preload, char **search)
{
    *search = NULL;
    if (!strpbrk(library, " :")) {
        *preload = text("LD_PRELOAD=%s", library);
        return *preload ? NULL : strerror(ENOMEM);
    }
    const char *slash = strrchr(library, '/');
    const char *name = slash ? slash + 1 : library;
    *preload = NULL;
    if (strpbrk(name, " :"))
        return "its file name holds a space or a colon, which LD_PRELOAD cannot name";
    int folder = (int)(slash - library);
    if (memchr(library, ':', (size_t)folder) || memchr(library, ';', (size_t)folder))
        return "its folder's path holds a colon or a semicolon, which LD_LIBRARY_PATH cannot name";
    const char *old = getenv("LD_LIBRARY_PATH");
    *preload = text("LD_PRELOAD=%s", name);
    *search = text("LD_LIBRARY_PATH=%.*s%s%s", folder, library, old && *old ? ":" : "", old ? old : "");
    if (!*preload || !*search) {
        free(*preload);
        free(*search);
        return strerror(ENOMEM);
    }
    return NULL;
}

pid_t preload_spawn(const char *self, const char *library, char *const argv[], int quiet, int *out, const char **why)
{
    char *preload = NULL, *search = NULL;
    if (library && (*why = preload_variables(library, &preload, &search)) != NULL)
        return -1;
    int n = 0;
    while (environ[n])
        n++;
    char **env = calloc((size_t)n + 3, sizeof *env);
    int fds[2] = {-1, -1};
    pid_t pid = -1;
    if (!env || pipe(fds) != 0) {
        *why = strerror(env ? errno : ENOMEM);
    } else {
        int e = 0;
        for (int i = 0; i < n; i++)
            if (strncmp(environ[i], "LD_PRELOAD=", 11) != 0 &&
                !(search && strncmp(environ[i], "LD_LIBRARY_PATH=", 16) == 0))
                env[e++] = environ[i];
        if (preload)
            env[e++] = preload;
        if (search)
            env[e++] = search;
        env[e] = NULL;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        if (quiet)
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        int rc = posix_spawn(&pid, self, &actions, NULL, argv, env);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc == 0) {
            *out = fds[0];
        } else {
            *why = strerror(rc);
            close(fds[0]);
            pid = -1;
        }
    }
    free(env);
    free(preload);
    free(search);
    return pid;
}

const char *preload_problem(const char *self, const char *library)
{
    static char why[1024];
    char *argv[] = {(char *)self, PRELOAD_CHECK_OPTION, (char *)library, NULL};
    int out;
    const char *cannot;
    pid_t pid = preload_spawn(self, library, argv, 1, &out, &cannot);
    if (pid < 0)
        return cannot;
    size_t used = 0;
    ssize_t got;
    while (used < sizeof why - 1 && (got = read(out, why + used, sizeof why - 1 - used)) > 0)
        used += (size_t)got;
    char rest[256];
    while (read(out, rest, sizeof rest) > 0)
        ; /* the rest, so that the child never waits on a full pipe */
    close(out);
    why[used] = 0;
    why[strcspn(why, "\n")] = 0;
    int status;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return NULL;
    return why[0] ? why : "the check in a child process failed";
}

int preload_report(const char *library)
{
    if (dlopen(library, RTLD_LAZY | RTLD_NOLOAD))
        return 0;
    /* Loading it here meets the reason the dynamic loader met (the file,
     * its format, its dependencies) before the one it would not: that a
     * library built for preloading has no room in the static TLS block. */
    const char *why = "the dynamic loader did not preload it";
    if (!dlopen(library, RTLD_LAZY)) {
        why = dlerror();
        size_t len = strlen(library);
        if (strncmp(why, library, len) == 0 && strncmp(why + len, ": ", 2) == 0)
            why += len + 2;
    }
    printf("%s\n", why);
    return 1;
}

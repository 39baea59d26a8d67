/* Shared by the library's own files only. */
#ifndef BOUNDSCHECK_INTERNAL_H
#define BOUNDSCHECK_INTERNAL_H

/* Helpers shared between files of the library stay out of the export table
 * of any shared library that links it. */
#define BOUNDS_HIDDEN __attribute__((visibility("hidden")))

#endif

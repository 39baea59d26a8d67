/* The C++ half of the strict-header check. */
#include "strict_headers.c"

/* The C++ half of the x86-spellings check. */
#include "x86_spellings.c"

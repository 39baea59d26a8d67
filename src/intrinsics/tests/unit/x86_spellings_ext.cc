/* The C++ half of the check of the x86 spellings only trovec has. */
#include "x86_spellings_ext.c"

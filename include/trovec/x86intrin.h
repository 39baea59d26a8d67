/* x86 header name: every trovec declaration is reachable from here. */
#ifndef TROVEC_X86_X86INTRIN_H
#define TROVEC_X86_X86INTRIN_H
#include "trovec_all.h"
#endif

/* x86 header name: every trovec declaration is reachable from here. */
#ifndef TROVEC_X86_IA32INTRIN_H
#define TROVEC_X86_IA32INTRIN_H
#include "trovec_all.h"
#endif

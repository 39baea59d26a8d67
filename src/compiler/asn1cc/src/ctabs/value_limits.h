// State shared by the value renderer and the value-file writers.
#ifndef CTABS_VALUE_LIMITS_H
#define CTABS_VALUE_LIMITS_H

#include "common/ret.h"

// What stopped the last failed binding or rendering of a value: its result
// code, and whether it was the depth limit (the writer then adds its own
// line naming the value). Reading clears it.
struct ValueFailure {
    Ret ret = RET_OK;
    bool depth = false;
};
ValueFailure TakeValueFailure();

// Arcs an OBJECT IDENTIFIER value holds inline in the static-array form.
constexpr unsigned kOidInlineArcs = 64;

// Starts the run-wide array naming afresh (for tests that need stable names).
void ResetValueArrayNames();

#endif

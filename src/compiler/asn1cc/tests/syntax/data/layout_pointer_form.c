/* Pointer form: an OBJECT IDENTIFIER is a 16-bit count and a pointer to the
 * arcs, packed. */
#include <stddef.h>
#include "codec_interfaces.h"

_Static_assert(offsetof(Oid, item) == 2, "pointer right after the count");
_Static_assert(sizeof(Oid) == 2 + sizeof(uint32_t*), "no padding");

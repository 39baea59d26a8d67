/* --static-array: the arcs of an OBJECT IDENTIFIER are held inline after a
 * 16-bit count, packed. */
#include <stddef.h>
#include "codec_interfaces.h"

_Static_assert(offsetof(Oid, cnt) == 0, "count first");
_Static_assert(offsetof(Oid, item) == 2, "arcs right after the count");
_Static_assert(sizeof(((Oid*)0)->item[0]) == 4, "32-bit arcs");
_Static_assert(sizeof(Oid) == 2 + sizeof(((Oid*)0)->item), "no padding");
_Static_assert(sizeof(Measure) == 8 && sizeof(Flag) == 1 && sizeof(Nothing) == 1, "simple types");

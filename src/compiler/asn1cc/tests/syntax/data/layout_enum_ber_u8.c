/* --enum-as-uint u8: every ENUMERATED is one unsigned byte. */
#include "codec_interfaces.h"

_Static_assert(sizeof(Colour) == 1 && (Colour)-1 > 0, "Colour is uint8_t");
_Static_assert(sizeof(Growing) == 1, "Growing is one byte");
_Static_assert(sizeof(Mixed) == 1, "Mixed is one byte");
_Static_assert(sizeof(Reordered) == 1, "Reordered is one byte");

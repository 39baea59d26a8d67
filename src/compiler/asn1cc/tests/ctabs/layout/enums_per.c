/* ENUMERATED under PER: the C value is the item's position, 4 bytes wide. */
#include "enums_aper/codec_interfaces.h"
#include "layout_check.h"

SIZE_IS(Colour, 4);
_Static_assert(COLOUR_RED == 0 && COLOUR_GREEN == 1, "aper positions");
_Static_assert(MODE_OFF == 0 && MODE_ON == 1 && MODE_AUTO_MODE == 2, "aper positions with extension");
SIZE_IS(Holder, 9);
OFFSET_IS(Holder, c, 1);
OFFSET_IS(Holder, m, 5);

int main(void) { return g_failures != 0; }

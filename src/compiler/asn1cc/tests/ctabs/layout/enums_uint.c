/* --enum-as-uint: the value is the unsigned integer, the enumeration only
 * carries the constants (numbers as written under DER). */
#include "enums_u16/codec_interfaces.h"
#include "my_module/my_module_codec_interfaces.h"
#include "layout_check.h"

SIZE_IS(Colour, 2);
SIZE_IS(Mode, 2);
_Static_assert(!IS_SIGNED(Colour), "unsigned enumerated value");
_Static_assert(COLOUR_RED == 5 && COLOUR_GREEN == 7, "der numbers as written");
_Static_assert(MODE_AUTO_MODE == 5, "der numbers as written");
SIZE_IS(Holder, 5);
OFFSET_IS(Holder, m, 3);

/* --prefix with the stem myModule and u8 enumerations. */
SIZE_IS(MyModuleKind, 1);
_Static_assert(MY_MODULE_KIND_A_B == 0 && MY_MODULE_KIND_C == 1, "prefixed constants");
SIZE_IS(MyModuleMyRec, 2);
OFFSET_IS(MyModuleMyRec, kind, 1);
SIZE_IS(MyModuleRec2, 2);

int main(void) { return g_failures != 0; }

/* INTEGER widths and signedness. */
#include "integers_ber/codec_interfaces.h"
#include "layout_check.h"

/* The sizes fix the C width chosen for each INTEGER type. The two assertions below split the same
   types into signed and unsigned. */
SIZE_IS(Any, 8);
SIZE_IS(Byte, 1);
SIZE_IS(Small, 1);
SIZE_IS(Port, 2);
SIZE_IS(Mid, 4);
SIZE_IS(Word, 4);
SIZE_IS(Huge, 8);
SIZE_IS(Min5, 8);
SIZE_IS(Ext, 8);
_Static_assert(IS_SIGNED(Small) && IS_SIGNED(Mid) && IS_SIGNED(Min5) && IS_SIGNED(Any), "signed widths");
_Static_assert(!IS_SIGNED(Byte) && !IS_SIGNED(Port) && !IS_SIGNED(Word) && !IS_SIGNED(Huge), "unsigned widths");

int main(void) { return g_failures != 0; }

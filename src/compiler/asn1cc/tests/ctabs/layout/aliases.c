/* Aliases are typedefs of their targets and keep the target's layout. */
#include "aliases_ber/codec_interfaces.h"
#include "layout_check.h"

SIZE_IS(A, 1);
SIZE_IS(B, 1);
SIZE_IS(C, 1);
SIZE_IS(Rec, 3);
OFFSET_IS(Rec, x, 1);
OFFSET_IS(Rec, y, 2);
SIZE_IS(RecAlias, 3);
SIZE_IS(UseAlias, 3);

int main(void)
{
    CHECK_PRESENCE(RecAlias, bitYPresent, 0);
    return g_failures != 0;
}

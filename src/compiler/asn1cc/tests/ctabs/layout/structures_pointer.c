/* Pointer form: variable parts are a pointer (8 bytes) after their count. */
#include "structures_ber/codec_interfaces.h"
#include "layout_check.h"

SIZE_IS(Byte, 1);
SIZE_IS(Bool, 1);
SIZE_IS(Nil, 1);
/* The choice tag takes byte 0, and the one-byte union follows at offset 1. */
SIZE_IS(Pick, 2);
OFFSET_IS(Pick, u, 1);
/* The 2-byte count comes first and the 8-byte pointer follows at offset 2, so 2 + 8 = 10. */
SIZE_IS(MsgName, 10);
OFFSET_IS(MsgName, item, 2);
SIZE_IS(MsgTxt, 10);
SIZE_IS(MsgData, 10);
OFFSET_IS(MsgData, item, 2);
/* A fixed-size part has no count, so its bytes start at offset 0. */
SIZE_IS(MsgFix, 8);
OFFSET_IS(MsgFix, item, 0);
/* The bit count sits first, then the pointer at offset 2, giving 10 bytes in all. */
SIZE_IS(MsgBits, 10);
OFFSET_IS(MsgBits, bitCnt, 0);
OFFSET_IS(MsgBits, item, 2);
SIZE_IS(MsgRatio, 8);
SIZE_IS(MsgOid, 10);
OFFSET_IS(MsgOid, item, 2);
SIZE_IS(MsgList, 10);
OFFSET_IS(MsgList, item, 2);
SIZE_IS(MsgCount, 8);
SIZE_IS(MsgBig, 8);
/* 12 presence bits take two bytes; members follow without gaps. */
OFFSET_IS(Msg, id, 2);
OFFSET_IS(Msg, flag, 3);
/* The offsets chain by size: name at 4 plus 10 gives data at 14, plus 10 gives fix at 24, plus 8
   gives bits at 32, plus 10 gives ratio at 42. */
OFFSET_IS(Msg, name, 4);
OFFSET_IS(Msg, data, 14);
OFFSET_IS(Msg, fix, 24);
OFFSET_IS(Msg, bits, 32);
OFFSET_IS(Msg, ratio, 42);
OFFSET_IS(Msg, oid, 50);
OFFSET_IS(Msg, list, 60);
OFFSET_IS(Msg, pick, 70);
OFFSET_IS(Msg, nil, 72);
OFFSET_IS(Msg, count, 73);
OFFSET_IS(Msg, big, 81);
OFFSET_IS(Msg, txt, 89);
OFFSET_IS(Msg, sub, 99);
OFFSET_IS(Msg, extra, 101);
SIZE_IS(Msg, 102);
SIZE_IS(Any, 2);
OFFSET_IS(Any, u.integer1, 1);
OFFSET_IS(Any, u.boolean3, 1);
SIZE_IS(None, 2);
SIZE_IS(Many, 12);
OFFSET_IS(Many, item, 4);
SIZE_IS(Empty, 1);

_Static_assert(PICK_FIRST == 0 && PICK_SECOND_ALT == 1 && PICK_THIRD == 2, "CHOICE constants");
_Static_assert(ANY_INTEGER_1 == 0 && ANY_BOOLEAN_3 == 1, "open-type constants");

int main(void)
{
    CHECK_PRESENCE(Msg, bitFlagPresent, 0);
    CHECK_PRESENCE(Msg, bitNamePresent, 1);
    /* Index 7 is the top bit of byte 0, and index 8 wraps to bit 0 of byte 1. */
    CHECK_PRESENCE(Msg, bitCountPresent, 7);
    CHECK_PRESENCE(Msg, bitBigPresent, 8);
    CHECK_PRESENCE(Msg, bitExtraPresent, 11);
    /* The 4-byte count of Many matches item at offset 4. */
    _Static_assert(sizeof(((Many*)0)->cnt) == 4, "65,536 items need a 32-bit count");
    _Static_assert(sizeof(((MsgList*)0)->cnt) == 2, "a small list has a 16-bit count");
    return g_failures != 0;
}

/* Static-array form: variable parts stand inline with their capacity. */
#include "structures_uper_static/codec_interfaces.h"
#include "layout_check.h"

/* Inline arrays make each size the count plus the full capacity, whatever length is in use. */
SIZE_IS(MsgName, 18);
SIZE_IS(MsgTxt, 10);
SIZE_IS(MsgData, 6);
SIZE_IS(MsgFix, 4);
OFFSET_IS(MsgFix, item, 0);
SIZE_IS(MsgBits, 4);
SIZE_IS(MsgOid, 258); /* 64 arcs of 4 bytes whatever the value range */
SIZE_IS(MsgList, 5);
OFFSET_IS(Msg, id, 2);
OFFSET_IS(Msg, name, 4);
OFFSET_IS(Msg, data, 22);
OFFSET_IS(Msg, fix, 28);
OFFSET_IS(Msg, bits, 32);
OFFSET_IS(Msg, ratio, 36);
OFFSET_IS(Msg, oid, 44);
/* oid at 44 plus its 258 bytes gives 302. */
OFFSET_IS(Msg, list, 302);
OFFSET_IS(Msg, pick, 307);
OFFSET_IS(Msg, nil, 309);
OFFSET_IS(Msg, count, 310);
OFFSET_IS(Msg, big, 318);
OFFSET_IS(Msg, txt, 326);
OFFSET_IS(Msg, sub, 336);
OFFSET_IS(Msg, extra, 338);
SIZE_IS(Msg, 339);
/* The 4-byte count is followed by 65536 bytes of items. */
SIZE_IS(Many, 65540);
OFFSET_IS(Many, item, 4);

int main(void)
{
    /* Index 10 is bit 2 of byte 1. */
    CHECK_PRESENCE(Msg, bitSubPresent, 10);
    return g_failures != 0;
}

/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#include "asn_codec_types.h"
#include "asn_per_enc.h"
#include "asn_per_dec.h"
#include "my_module_codec_interfaces.h"
#include "my_module_codec_index.h"

/* Entries follow MyModuleMyRec's field order and locate each field by offsetof; g_myModuleDescs is
   only declared at this point, through the index header, which is enough for taking addresses
   inside it in this initializer. */
AsnCmMemberDesc g_myModuleCmMembers[2] = {
    {
        g_myModuleDescs + 1, 0, 255, UINT32_MAX, offsetof(MyModuleMyRec, myField), { "my-field", 8 }, NULL, { 0 }
    },
    {
        g_myModuleDescs + 0, 0, 255, UINT32_MAX, offsetof(MyModuleMyRec, kind), { "kind", 4 }, NULL, { 0 }
    },
};

/* Listed in value order 0 and 1, matching the constants in MyModuleKindU8. */
static const AsnNameValue g_myModuleNameValues[] = {
    { "a-b", 0 },
    { "c", 1 },
};

/* Kind uses the APER enum codecs with its names from g_myModuleNameValues; my-rec and Rec2 both
   read the same two member entries, their fourth value giving that count of 2. */
AsnDesc g_myModuleDescs[4] = {
    {
        0, 4, 0, 0, { .venum = { 1, 1 } }, 0, 0, sizeof(MyModuleKind),
        { .noMember = NULL }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Kind", 4 }, { g_myModuleNameValues + 0, 2 },
        AsnPerEncodeEnum, AsnPerDecodeEnum, { 0 }
    },
    {
        1, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(MyModuleMyRecMyField),
        { .noMember = NULL }, { 0LL, 255LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "my-rec::my-field", 16 }, { NULL, 0 },
        AsnPerEncodeUint, AsnPerDecodeUint, { 0 }
    },
    {
        2, 0, 0, 2, { .vstru = { 0 } }, 0, 0, sizeof(MyModuleMyRec),
        { .cm = g_myModuleCmMembers + 0 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "my-rec", 6 }, { NULL, 0 },
        AsnPerEncodeSequence, AsnPerDecodeSequence, { 0 }
    },
    {
        3, 0, 0, 2, { .vstru = { 0 } }, 0, 0, sizeof(MyModuleMyRec),
        { .cm = g_myModuleCmMembers + 0 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Rec2", 4 }, { NULL, 0 },
        AsnPerEncodeSequence, AsnPerDecodeSequence, { 0 }
    },
};

/* Thread-local context that starts with success status and APER as the rule. */
__thread AsnCtx g_myModuleCtx = { NULL, ASN1_SUCC, ASN_APER, 0, true, 0, NULL, 0, 0, { 0 } };

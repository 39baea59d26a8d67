/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#include "asn_codec_types.h"
#include "asn_ber_enc.h"
#include "asn_ber_dec.h"
#include "codec_interfaces.h"
#include "codec_index.h"

/* Pair's members in field order, each with its own tag triple: a gets context tag 0 implicitly, b
   context tag 1 explicitly, and c keeps -1 with the universal class like the untagged type
   entries. The third value is the member's position, 0 to 2. The descriptor table is referenced
   here before its definition, which the extern in codec_index.h permits. */
AsnBerMemberDesc g_tagsDerBerMembers[3] = {
    {
        g_tagsDerDescs + 3, offsetof(Pair, a), 0, 0, 255,
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_tagsDerDescs + 4, offsetof(Pair, b), 1, 0, 255,
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT }, NULL, { 0 }
    },
    {
        g_tagsDerDescs + 5, offsetof(Pair, c), 2, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
};

/* Top-level types carry their tag in the descriptor itself: App is APPLICATION 3 implicit, Priv
   PRIVATE 7 explicit and Ctx context 5 implicit, while the Pair::a to Pair::c entries stay
   untagged because their tags sit in g_tagsDerBerMembers. Pair's fourth value of 3 matches the
   three member entries it points to. */
AsnDesc g_tagsDerDescs[7] = {
    {
        0, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(App),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 3, BER_TAG_CLASS_APPLICATION, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "App", 3 }, { NULL, 0 },
        AsnBerEncodeBool, AsnBerDecodeBool, { 0 }
    },
    {
        1, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(Priv),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 7, BER_TAG_CLASS_PRIVATE, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_NULL, { "Priv", 4 }, { NULL, 0 },
        AsnBerEncodeNull, AsnBerDecodeNull, { 0 }
    },
    {
        2, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(Ctx),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 5, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_REAL, { "Ctx", 3 }, { NULL, 0 },
        AsnBerEncodeReal, AsnBerDecodeReal, { 0 }
    },
    {
        3, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(PairA),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Pair::a", 7 }, { NULL, 0 },
        AsnBerEncodeInt64, AsnBerDecodeInt64, { 0 }
    },
    {
        4, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(PairB),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Pair::b", 7 }, { NULL, 0 },
        AsnBerEncodeBool, AsnBerDecodeBool, { 0 }
    },
    {
        5, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(PairC),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_NULL, { "Pair::c", 7 }, { NULL, 0 },
        AsnBerEncodeNull, AsnBerDecodeNull, { 0 }
    },
    {
        6, 0, 0, 3, { .vstru = { 0 } }, 0, 0, sizeof(Pair),
        { .ber = g_tagsDerBerMembers + 0 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Pair", 4 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
};

/* Thread-local context with DER as the rule. */
__thread AsnCtx g_tagsDerCtx = { NULL, ASN1_SUCC, ASN_DER, 0, true, 0, NULL, 0, 0, { 0 } };

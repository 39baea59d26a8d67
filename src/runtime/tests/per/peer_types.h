/*
 * C value types of peers/per_peer.asn, laid out as codaracli lays them out
 * (byte packing, counts before items). Included once per storage form:
 * PEER_STATIC 1 gives the static-array form (suffix _S), 0 the pointer
 * form (suffix _P).
 */
#include <stdint.h>

#include "asn_codec_types.h"

#if PEER_STATIC
/* Static form: PT appends _S and ITEMS reserves cap elements inline, so PT(Oid) becomes Oid_S
   holding uint32_t item[64]. */
#define PT(name) name##_S
#define ITEMS(type, cap) type item[cap]
#else
/* Pointer form: types get _P and ITEMS becomes a pointer, so the cap argument is dropped and the
   items live outside the struct. */
#define PT(name) name##_P
#define ITEMS(type, cap) type *item
#endif

#pragma pack(1)

/* The leading cnt, bitCnt or len tells how many items are in use. Types without one have a fixed
   size, e.g. Bs17 needs 3 octets for 17 bits. */
typedef struct { uint16_t cnt; ITEMS(uint32_t, 64); } PT(Oid);
typedef struct { ITEMS(uint8_t, 2); } PT(Bs16);
typedef struct { ITEMS(uint8_t, 3); } PT(Bs17);
typedef struct { uint16_t bitCnt; ITEMS(uint8_t, 20); } PT(BsVar);
/* 12500 octets hold up to 100000 bits. */
typedef struct { uint16_t bitCnt; ITEMS(uint8_t, 12500); } PT(BsBig);
typedef struct { ITEMS(uint8_t, 2); } PT(Os2);
typedef struct { ITEMS(uint8_t, 3); } PT(Os3);
typedef struct { uint16_t len; ITEMS(uint8_t, 8); } PT(Os4Ext);
typedef struct { uint16_t len; ITEMS(uint8_t, 10); } PT(OsVar);
typedef struct { uint16_t len; ITEMS(uint8_t, 20000); } PT(OsUc);
typedef struct { uint16_t len; ITEMS(uint8_t, 2); } PT(Ia5Var);
typedef struct { uint16_t len; ITEMS(uint8_t, 3); } PT(Ia5Fix3);
typedef struct { uint16_t len; ITEMS(uint8_t, 16); } PT(Str16);
typedef struct { uint16_t len; ITEMS(uint8_t, 20); } PT(Prn);
typedef struct { uint16_t len; ITEMS(uint8_t, 256); } PT(SeqG);

/* Presence bits for b through g, set by the value builders; a has no presence bit. */
typedef struct {
    uint8_t bitBPresent : 1;
    uint8_t bitCPresent : 1;
    uint8_t bitDPresent : 1;
    uint8_t bitEPresent : 1;
    uint8_t bitFPresent : 1;
    uint8_t bitGPresent : 1;
    uint8_t : 2;
    uint8_t a;
    uint8_t b;
    PT(Str16) c;
    uint8_t d;
    uint8_t e;
    uint8_t f;
    PT(SeqG) g;
} PT(Seq);

/* choice picks the union member: i, b, s and n are alternatives 0 to 3, as the value builders set
   them. */
typedef struct {
    uint8_t choice;
    union {
        uint8_t i;
        uint8_t b;
        PT(Str16) s;
        uint8_t n;
    } u;
} PT(Ch);

typedef struct { uint16_t cnt; ITEMS(uint8_t, 4); } PT(SeqOf);
typedef struct { uint16_t cnt; ITEMS(uint8_t, 8); } PT(SeqOfUc);

typedef struct {
    uint8_t choice;
    union {
        uint8_t intR2561;
        PT(OsUc) osUc2;
    } u;
} PT(IeValue);

typedef struct {
    uint16_t id;
    PT(IeValue) value;
} PT(Field);

typedef struct { uint16_t cnt; ITEMS(PT(Field), 4); } PT(IeList);

#pragma pack()

#ifndef PEER_INDICES_DEFINED
#define PEER_INDICES_DEFINED
/* Descriptor indices of the table. */
enum {
    /* Shared by both forms, so it is guarded to appear only once even though this file is included
       twice. The order must match the rows of both descriptor tables, which IDX_COUNT sizes. */
    IDX_NUL, IDX_BOOL, IDX_INTC7, IDX_INTNEG, IDX_INTR255, IDX_INTR256, IDX_INTR64K,
    IDX_INTR64K1, IDX_INTBIG, IDX_INTONE, IDX_INTEXT, IDX_INTSC, IDX_INTUC, IDX_ENUM3,
    IDX_ENUMEXT, IDX_ENUMONE, IDX_ENUMBIG, IDX_REAL, IDX_OID, IDX_BS16, IDX_BS17,
    IDX_BSVAR, IDX_BSBIG, IDX_OS2, IDX_OS3, IDX_OS4EXT, IDX_OSVAR, IDX_OSUC, IDX_IA5VAR,
    IDX_IA5FIX3, IDX_NUM, IDX_PRN, IDX_VIS, IDX_UTF, IDX_SEQ, IDX_EMPTY, IDX_CH, IDX_SEQOF,
    IDX_SEQOFUC, IDX_FIELD, IDX_IELIST, IDX_NUM3, IDX_NUM4,
    /* inline types of members */
    IDX_SEQ_C, IDX_SEQ_G, IDX_SEQOF_ITEM, IDX_FIELD_ID, IDX_SEQ_A, IDX_CH_I, IDX_FIELD_VALUE,
    IDX_COUNT
};
#endif

#ifdef __cplusplus
extern "C" {
#endif
/* PT yields g_perPeerDescs_S or g_perPeerDescs_P, one table per storage form. */
extern const AsnDesc PT(g_perPeerDescs)[IDX_COUNT];
/* One context per thread and per storage form. */
extern __thread AsnCtx PT(g_perPeerCtx);
#ifdef __cplusplus
}
#endif

#undef PT
#undef ITEMS

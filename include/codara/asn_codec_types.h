/*
 * libcodara: descriptor tables, values, contexts and the runtime entry points.
 *
 * codaracli writes its descriptor tables as positional C initialisers of the
 * records below, so the order and the C types of their fields are a binding
 * contract with the generator; only field names marked "free" may change.
 * The records are ordinary structures: the packing that the generated value
 * types use is pushed away while this header is read.
 */
#ifndef CODARA_ASN_CODEC_TYPES_H
#define CODARA_ASN_CODEC_TYPES_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* What this header declares is libcodara's interface: exported, while the
 * library builds everything else hidden. */
#pragma GCC visibility push(default)

#pragma pack(push, 8)

/* Encoding rules a context selects. */
#define ASN_UPER 0
#define ASN_APER 1
#define ASN_BER  2
#define ASN_XER  3
#define ASN_DER  4

/* The error field of a context that holds no error. */
#define ASN1_SUCC 0

/* Tag classes, as the class bits of an identifier octet. */
#define BER_TAG_CLASS_UNIVERSAL        0x00
#define BER_TAG_CLASS_APPLICATION      0x40
#define BER_TAG_CLASS_CONTEXT_SPECIFIC 0x80
#define BER_TAG_CLASS_PRIVATE          0xC0

/* Tag modes; every non-zero mode is treated as implicit. */
#define BER_TAG_MODE_EXPLICIT 0
#define BER_TAG_MODE_IMPLICIT 1

/* ASN.1 type codes of a descriptor. */
#define ASN_TYPE_NULL              0
#define ASN_TYPE_CSTRING           1
#define ASN_TYPE_OSTRING           2
#define ASN_TYPE_BOOLEAN           3
#define ASN_TYPE_BSTRING           4
#define ASN_TYPE_ENUMERATED        5
#define ASN_TYPE_INTEGER           6
#define ASN_TYPE_REAL              7
#define ASN_TYPE_CHOICE            8
#define ASN_TYPE_SET_OF            9
#define ASN_TYPE_SEQUENCE          10
#define ASN_TYPE_SEQUENCE_OF       11
#define ASN_TYPE_OPENTYPE          12
#define ASN_TYPE_OBJECT_IDENTIFIER 13

/* Character-string kinds (first params byte of a character string). */
#define ASN_CSTR_BMP_STRING        0
#define ASN_CSTR_GENERAL_STRING    1
#define ASN_CSTR_GRAPHIC_STRING    2
#define ASN_CSTR_IA5_STRING        3
#define ASN_CSTR_ISO646_STRING     4
#define ASN_CSTR_NUMERIC_STRING    5
#define ASN_CSTR_PRINTABLE_STRING  6
#define ASN_CSTR_TELETEX_STRING    7
#define ASN_CSTR_T61_STRING        8
#define ASN_CSTR_UNIVERSAL_STRING  9
#define ASN_CSTR_UTF8_STRING       10
#define ASN_CSTR_VIDEOTEX_STRING   11
#define ASN_CSTR_VISIBLE_STRING    12
#define ASN_CSTR_CHARACTER_STRING  13
#define ASN_CSTR_UTC_TIME          14
#define ASN_CSTR_GENERALIZED_TIME  15

/* Descriptor flag bits. */
#define ASN_FLAG_EXTENSIBLE       0x01 /* "..." in a SEQUENCE, CHOICE or ENUMERATED body */
#define ASN_FLAG_EXT_CONSTRAINT   0x02 /* value-range or size constraint is extensible */
#define ASN_FLAG_BOTH_BOUNDS      0x04
#define ASN_FLAG_LOWER_BOUND_ONLY 0x08
#define ASN_FLAG_NO_BOUND         0x10

/* Member flag bits. */
#define ASN_MEMBER_OPTIONAL  0x01 /* OPTIONAL or DEFAULT: the presence bit decides */
#define ASN_MEMBER_EXTENSION 0x02 /* extension addition (always with OPTIONAL) */
#define ASN_MEMBER_DEFAULT   0x04 /* the row's default pointer is set */

/* Presence-bit index of a member that has none. */
#define ASN_NO_PRESENCE_BIT 255

typedef struct AsnDesc AsnDesc;
typedef struct AsnCtx AsnCtx;

/* Reports failure only through the context's error field. */
typedef void (*AsnCodecFunc)(const AsnDesc *desc, void *value, AsnCtx *ctx);

typedef struct {
    int64_t lb;
    int64_t ub;
    uint8_t isUnsigned; /* compare and subtract the bounds as unsigned */
    uint8_t reserved[7];
} AsnRange;

typedef struct {
    int64_t number;   /* -1: the universal tag of the type */
    uint32_t tagClass; /* BER_TAG_CLASS_* */
    uint32_t mode;     /* BER_TAG_MODE_* */
} AsnBerTag;

typedef struct {
    const char *str;
    uint64_t len; /* bytes, without the terminating NUL */
} AsnText;

typedef struct {
    const char *name;
    int64_t value;
} AsnNameValue;

typedef struct {
    const AsnNameValue *items;
    uint64_t count;
} AsnNameValueList;

typedef struct {
    union {
        int64_t iVal;  /* NULL, BOOLEAN, INTEGER, ENUMERATED */
        uint64_t len;  /* strings: bytes, BIT STRING: bits */
        double fVal;   /* REAL */
    } u;
    const char *data; /* string bytes (BIT STRING packed most significant first) */
} AsnDefValType;

typedef struct {
    const AsnDesc *desc;
    uint64_t offset;      /* of the member in the parent value */
    uint32_t position;    /* in the parent; a CHOICE decoder stores it as the index */
    uint16_t flags;       /* ASN_MEMBER_* */
    uint16_t presenceBit; /* ASN_NO_PRESENCE_BIT: none */
    AsnBerTag tag;
    const AsnDefValType *defaultValue;
    uint8_t reserved[8];
} AsnBerMemberDesc;

typedef struct {
    const AsnDesc *desc;
    uint16_t flags;
    uint16_t presenceBit;
    uint32_t openTypeKey; /* UINT32_MAX: none */
    uint64_t offset;
    AsnText name;
    const AsnDefValType *defaultValue;
    uint8_t reserved[8];
} AsnCmMemberDesc;

/* The two type-dependent bytes of a descriptor. */
typedef union {
    struct { uint8_t kind; uint8_t lenWidth; } vstr;    /* lenWidth 0: fixed size lb */
    struct { uint8_t width; uint8_t rootMax; } venum;    /* rootMax: index of the last root item */
    struct { uint8_t width; uint8_t isKey; } vint;       /* isKey: PER open-type key */
    struct { uint8_t optCount; uint8_t unused; } vstru;  /* root OPTIONAL/DEFAULT members */
    struct { uint8_t rootCount; uint8_t unused; } vchoice;
    uint16_t vdefault;
} AsnDescParams;

struct AsnDesc {
    uint16_t index;
    uint16_t flags;
    uint32_t capacity;    /* inline elements: string bytes, list items */
    uint32_t memberCount;
    AsnDescParams params;
    uint8_t extCount;
    uint8_t reserved0;
    uint64_t size;        /* sizeof the C value */
    union {
        const void *noMember;
        const AsnBerMemberDesc *ber;
        const AsnCmMemberDesc *cm;
    } members;
    AsnRange range;
    AsnBerTag tag;
    uint32_t type;        /* ASN_TYPE_* */
    AsnText name;
    AsnNameValueList nameValues;
    AsnCodecFunc encode;
    AsnCodecFunc decode;
    uint8_t reserved[8];
};

/* Caller-owned buffer record (field names free). */
typedef struct {
    uint8_t *data;
    uint32_t capacity; /* usable bytes at data */
    uint32_t position; /* bits for BER, DER and PER; bytes for XER */
} AsnBuf;

/* One per generated module and thread. */
struct AsnCtx {
    AsnBuf *buf;
    uint32_t error;
    uint8_t rule;          /* ASN_UPER .. ASN_DER; never written by the runtime */
    uint8_t xerDepth;
    uint8_t pointerMode;   /* never written by the runtime */
    uint8_t reserved0;
    const AsnBerTag *tagOverride;
    uint32_t openTypeKey;  /* UINT32_MAX: no key */
    uint32_t reserved1;
    uint8_t reserved[8];
};

/* Thread pool: 256 KiB blocks carved by bumping a pointer, freed at once. */
#define ASN_MEM_BLOCK_SIZE    262144u
#define ASN_MEM_BLOCK_HEADER  24u
#define ASN_MEM_BLOCK_PAYLOAD (ASN_MEM_BLOCK_SIZE - ASN_MEM_BLOCK_HEADER)

typedef struct AsnMemBlock {
    uint64_t bytesLeft;
    uint8_t *nextFree;
    struct AsnMemBlock *next;
} AsnMemBlock;

typedef struct {
    AsnMemBlock *head;
    AsnMemBlock *current;
    uint8_t initialised;
} AsnMemPool;

extern __thread AsnMemPool g_asnMemPool;

/* Seven 64-byte texts; see AsnGetProductVersion. */
#define ASN_VERSION_FIELD_SIZE 64
typedef struct {
    char productName[ASN_VERSION_FIELD_SIZE];
    char productVersion[ASN_VERSION_FIELD_SIZE];
    char componentName[ASN_VERSION_FIELD_SIZE];
    char componentVersion[ASN_VERSION_FIELD_SIZE];
    char compiler[ASN_VERSION_FIELD_SIZE];
    char packageName[ASN_VERSION_FIELD_SIZE];
    char packageVersion[ASN_VERSION_FIELD_SIZE];
} ProductVersionRecord;

#pragma pack(pop)

/* Context, pool and entry points. Results are lengths (bytes for BER, DER
 * and XER; bits for PER) or the negated error code. */
int AsnInit(AsnCtx *ctx, AsnBuf *buf);
void AsnFree(AsnCtx *ctx);
int64_t AsnEncode(const AsnDesc *desc, void *value, AsnCtx *ctx);
int64_t AsnDecode(const AsnDesc *desc, void *value, AsnCtx *ctx);
int64_t AsnBerEncode(const AsnDesc *desc, void *value, AsnCtx *ctx);
int64_t AsnBerDecode(const AsnDesc *desc, void *value, AsnCtx *ctx);
int64_t AsnPerEncode(const AsnDesc *desc, void *value, AsnCtx *ctx);
int64_t AsnPerDecode(const AsnDesc *desc, void *value, AsnCtx *ctx);
int64_t AsnXerEncode(const AsnDesc *desc, void *value, AsnCtx *ctx);
int64_t AsnXerDecode(const AsnDesc *desc, void *value, AsnCtx *ctx);

AsnMemPool *AsnGetMemPool(void);
int AsnMemPoolInit(void);
void *AsnAlloc(AsnCtx *ctx, uint64_t size);
void AsnMemPoolFree(void);

/* Value helpers shared by every rule. */
uint32_t AsnMaskUint64Value(const void *src, uint8_t width, uint64_t *out);
uint32_t AsnMaskInt64Value(const void *src, uint8_t width, int64_t *out);
uint8_t AsnValIsEqual(const AsnDefValType *def, const void *value, const AsnDesc *desc, AsnCtx *ctx);
void AsnDecodeDefaultValue(const AsnDefValType *def, void *value, const AsnDesc *desc, AsnCtx *ctx);
uint32_t AsnGetObjectIdentifierLength(uint16_t count, const uint32_t *arcs);
void *AsnCpy(void *dst, const void *src, uint64_t n);

/* Value printer (standard output). */
void AsnPrint(const AsnDesc *desc, const void *value, AsnCtx *ctx);
uint8_t AsnPrintValue(const AsnDesc *desc, const void *value, AsnCtx *ctx, uint16_t depth);

/* 0 when filled, 0xFFFFFFFF for NULL. */
uint32_t AsnGetProductVersion(ProductVersionRecord *record);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif

#endif /* CODARA_ASN_CODEC_TYPES_H */

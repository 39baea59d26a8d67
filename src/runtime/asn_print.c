/*
 * The value printer: indented text on standard output for inspecting a
 * value. Constructed values are walked through the common member rows,
 * which only tables generated for PER or XER carry.
 */
#include <inttypes.h>
#include <stdio.h>
#include <string.h>

#include "asn_internal.h"

/* Depth is clamped to this before indenting, so a deeply nested value indents at most 255 levels
   (510 spaces), however deep the recursion goes. */
#define ASN_PRINT_MAX_DEPTH 255

/* Two spaces per level: depth 3 writes six spaces. */
static void AsnIndent(uint32_t depth)
{
    for (uint32_t i = 0; i < depth; i++) {
        fputs("  ", stdout);
    }
}

/* The newline comes before the indent, so each member line starts on its own line, and a closing
   brace written after AsnNewLine(d) lines up with its parent. */
static void AsnNewLine(uint32_t depth)
{
    putchar('\n');
    AsnIndent(depth);
}

/* The constructed-type printers refuse values under these two rules. */
static bool AsnIsBerRule(const AsnCtx *ctx)
{
    return ctx->rule == ASN_BER || ctx->rule == ASN_DER;
}

/* The C type of an INTEGER is unsigned exactly when the generator chose an
 * unsigned width: both bounds, not extensible, and a lower bound of 0 or
 * more (or bounds beyond the signed range). */
static bool AsnIntegerIsUnsigned(const AsnDesc *desc)
{
    /* The descriptor's explicit flag wins over the bound test below. */
    if (desc->range.isUnsigned) {
        return true;
    }
    /* For example, bounds 0..255 with no extension marker print as unsigned, while -1..10 or an
       extensible 0..255 print as signed. */
    return (desc->flags & ASN_FLAG_BOTH_BOUNDS) && !(desc->flags & ASN_FLAG_EXT_CONSTRAINT) && desc->range.lb >= 0;
}

/* Reads the value at its generated width (zero-extended if unsigned, sign-extended otherwise) and
   prints it in decimal; it fails only when the width is not 1, 2, 4 or 8. */
static uint8_t AsnPrintInteger(const AsnDesc *desc, const void *value)
{
    uint8_t width = desc->params.vint.width;
    if (AsnIntegerIsUnsigned(desc)) {
        uint64_t v;
        if (AsnMaskUint64Value(value, width, &v) != 0) {
            puts("Get integer value failed");
            return 0;
        }
        printf("%" PRIu64, v);
    } else {
        int64_t v;
        if (AsnMaskInt64Value(value, width, &v) != 0) {
            puts("Get integer value failed");
            return 0;
        }
        printf("%" PRId64, v);
    }
    return 1;
}

static uint8_t AsnPrintEnum(const AsnDesc *desc, const void *value, const AsnCtx *ctx)
{
    int64_t v;
    uint8_t width = desc->params.venum.width;
    /* Width 8 is refused before reading, so only 1-, 2- and 4-byte enums print. */
    if (width == 8 || AsnMaskInt64Value(value, width, &v) != 0) {
        puts("Get enum value failed");
        return 0;
    }
    const AsnNameValue *items = desc->nameValues.items;
    /* A missing item table counts as empty, so every value then prints as invalid. */
    uint64_t count = items == NULL ? 0 : desc->nameValues.count;
    /* Under PER the value is used directly as an index into the item table, from 0 to count - 1. A
       nameless item prints nothing but still counts as success. */
    if (ctx->rule == ASN_UPER || ctx->rule == ASN_APER) {
        if (v < 0 || (uint64_t)v >= count) {
            printf("Invalid enum value %d.\n", (int)v);
            return 0;
        }
        if (items[v].name != NULL) {
            printf("%s(%d)", items[v].name, (int)v);
        }
        return 1;
    }
    /* Other rules search the table for an item whose value matches, comparing in 32 bits; the
       first named match is printed. */
    for (uint64_t i = 0; i < count; i++) {
        if ((int32_t)items[i].value == (int32_t)v && items[i].name != NULL) {
            printf("%s(%d)", items[i].name, (int)v);
            return 1;
        }
    }
    printf("Invalid enum value %d.\n", (int)v);
    return 0;
}

/* UTCTime and GeneralizedTime values are printed as text instead of hex. */
static bool AsnIsTimeKind(const AsnDesc *desc)
{
    return desc->type == ASN_TYPE_CSTRING &&
           (desc->params.vstr.kind == ASN_CSTR_UTC_TIME || desc->params.vstr.kind == ASN_CSTR_GENERALIZED_TIME);
}

/* Prints a brace block with a length line, shown only when the type has a length field, followed
   by the bytes. For BIT STRING the length counts bits and is rounded up to whole bytes. */
static uint8_t AsnPrintString(const AsnDesc *desc, const void *value, const AsnCtx *ctx, uint32_t d)
{
    uint8_t width = desc->params.vstr.lenWidth;
    uint64_t len;
    bool isBits = desc->type == ASN_TYPE_BSTRING;
    if (width == 0) {
        /* A length width of 0 marks a fixed-size string: its length is the lower bound, and no
           length line is printed. */
        len = (uint64_t)desc->range.lb;
    } else if (width == 8 || AsnMaskUint64Value(value, width, &len) != 0) {
        puts("Get string value failed");
        return 0;
    }
    putchar('{');
    if (width != 0) {
        AsnNewLine(d + 1);
        printf(isBits ? "bitCnt = %u," : "len = %u,", (unsigned)len);
    }
    /* For example, a bitCnt of 13 prints (13 + 7) / 8 = 2 bytes. */
    uint64_t bytes = isBits ? (len + 7) / 8 : len;
    const uint8_t *p = (const uint8_t *)value + width;
    /* In pointer mode the stored pointer is followed and the stored length is used unclamped. */
    if (ctx->pointerMode) {
        p = AsnLoadPtr(p);
    } else if (bytes > desc->capacity) {
        bytes = desc->capacity; /* never read past the inline array */
    }
    /* A NULL pointer-mode buffer prints an empty item, while the length line still shows the
       stored length. */
    if (p == NULL) {
        bytes = 0;
    }
    AsnNewLine(d + 1);
    fputs("item = \"", stdout);
    bool asText = AsnIsTimeKind(desc);
    for (uint64_t i = 0; i < bytes; i++) {
        /* Time values read as text; anything that could drive the
         * terminal, or end the quoted text, stays escaped. */
        if (asText && p[i] >= 0x20 && p[i] < 0x7F && p[i] != '"' && p[i] != '\\') {
            putchar(p[i]);
        } else {
            /* Non-time strings print every byte this way, with uppercase hex, e.g. 0x0A as \x0A. */
            printf("\\x%02X", p[i]);
        }
    }
    fputs("\",", stdout);
    AsnNewLine(d);
    putchar('}');
    return 1;
}

/* Walks the member rows in order and finds each member at its row's offset. Presence bits are
   numbered from the least significant bit within the value's leading bytes: bit 10 is bit 2 of
   value[1]. */
static uint8_t AsnPrintSequence(const AsnDesc *desc, const uint8_t *value, AsnCtx *ctx, uint32_t d)
{
    putchar('{');
    for (uint32_t i = 0; i < desc->memberCount; i++) {
        const AsnCmMemberDesc *row = &desc->members.cm[i];
        /* An OPTIONAL member without a presence bit is always printed. */
        if ((row->flags & ASN_MEMBER_OPTIONAL) && row->presenceBit != ASN_NO_PRESENCE_BIT &&
            !((value[row->presenceBit / 8] >> (row->presenceBit % 8)) & 1u)) {
            continue;
        }
        AsnNewLine(d + 1);
        if (row->name.str != NULL) {
            printf("%s = ", row->name.str);
        }
        /* A failure in any member stops output right there, leaving the braces unclosed. */
        if (!AsnPrintValue(row->desc, value + row->offset, ctx, (uint16_t)(d + 1))) {
            return 0;
        }
        putchar(',');
    }
    AsnNewLine(d);
    putchar('}');
    return 1;
}

/* SEQUENCE OF and SET OF values: the single member row describes the element type, and its offset
   field holds the width of the count field. The elements lie back to back, each element size bytes
   long. */
static uint8_t AsnPrintList(const AsnDesc *desc, const uint8_t *value, AsnCtx *ctx, uint32_t d)
{
    putchar('{');
    const AsnCmMemberDesc *row = desc->members.cm;
    uint64_t count;
    uint8_t width = row == NULL ? 0 : (uint8_t)row->offset;
    if (row == NULL || row->desc == NULL || width == 8 || AsnMaskUint64Value(value, width, &count) != 0) {
        puts("Get SEQUENCE OF member count failed");
        return 0;
    }
    const uint8_t *items = value + width;
    if (ctx->pointerMode) {
        items = AsnLoadPtr(items);
    } else if (count > desc->capacity) {
        /* A static-array count is clamped to the inline capacity, so the printer never walks past
           the array. */
        count = desc->capacity;
    }
    /* A NULL pointer-mode array prints as cnt = 0. */
    if (items == NULL) {
        count = 0;
    }
    AsnNewLine(d + 1);
    printf("cnt = %u,", (unsigned)count);
    AsnNewLine(d + 1);
    fputs("item = {", stdout);
    for (uint64_t i = 0; i < count; i++) {
        AsnNewLine(d + 2);
        printf("[%u] = ", (unsigned)i);
        /* Element i starts i element sizes in: with 12-byte elements, [2] is at byte 24. */
        if (!AsnPrintValue(row->desc, items + i * row->desc->size, ctx, (uint16_t)(d + 2))) {
            return 0;
        }
        putchar(',');
    }
    AsnNewLine(d + 1);
    fputs("},", stdout);
    AsnNewLine(d);
    putchar('}');
    return 1;
}

/* CHOICE and open-type values begin with a one-byte index of the chosen alternative, which sits at
   that row's offset. */
static uint8_t AsnPrintChoice(const AsnDesc *desc, const uint8_t *value, AsnCtx *ctx, uint32_t d)
{
    uint8_t index = value[0];
    /* An index past the rows, or a type with no rows at all, prints as invalid and stops. */
    if (index >= desc->memberCount || desc->members.cm == NULL) {
        printf("Invalid choice index %u.\n", (unsigned)index);
        return 0;
    }
    const AsnCmMemberDesc *row = &desc->members.cm[index];
    putchar('{');
    AsnNewLine(d + 1);
    printf("choice = %u,", (unsigned)index);
    AsnNewLine(d + 1);
    fputs("u = {", stdout);
    AsnNewLine(d + 2);
    if (row->name.str != NULL) {
        printf("%s = ", row->name.str);
    }
    if (!AsnPrintValue(row->desc, value + row->offset, ctx, (uint16_t)(d + 2))) {
        return 0;
    }
    putchar(',');
    AsnNewLine(d + 1);
    fputs("},", stdout);
    AsnNewLine(d);
    putchar('}');
    return 1;
}

/* Layout: a 16-bit arc count, followed by the 32-bit arcs (or, in pointer mode, a pointer to
   them). Both are copied out with memcpy, since neither need be aligned. */
static uint8_t AsnPrintOid(const uint8_t *value, const AsnCtx *ctx, uint32_t d)
{
    uint16_t count;
    memcpy(&count, value, sizeof count);
    const uint8_t *arcs = value + sizeof count;
    if (ctx->pointerMode) {
        arcs = AsnLoadPtr(arcs);
    } else if (count > 64) {
        /* Static-array values print at most 64 arcs. */
        count = 64;
    }
    if (arcs == NULL) {
        count = 0;
    }
    putchar('{');
    AsnNewLine(d + 1);
    printf("cnt = %u,", (unsigned)count);
    AsnNewLine(d + 1);
    fputs("item = {", stdout);
    for (uint32_t i = 0; i < count; i++) {
        uint32_t arc;
        memcpy(&arc, arcs + 4u * i, sizeof arc);
        AsnNewLine(d + 2);
        printf("[%u] = %u,", (unsigned)i, (unsigned)arc);
    }
    AsnNewLine(d + 1);
    fputs("},", stdout);
    AsnNewLine(d);
    putchar('}');
    return 1;
}

/* Returns 1 after printing and 0 after an error message. Types not listed below print nothing and
   still count as success. */
uint8_t AsnPrintValue(const AsnDesc *desc, const void *value, AsnCtx *ctx, uint16_t depth)
{
    if (desc == NULL || value == NULL || ctx == NULL) {
        puts("input desc or stru is NULL");
        return 0;
    }
    uint32_t d = depth > ASN_PRINT_MAX_DEPTH ? ASN_PRINT_MAX_DEPTH : depth;
    const uint8_t *v = value;
    switch (desc->type) {
    case ASN_TYPE_NULL:
        fputs("NULL", stdout);
        return 1;
    case ASN_TYPE_BOOLEAN:
        /* Any nonzero byte prints as true. */
        fputs(v[0] ? "true" : "false", stdout);
        return 1;
    case ASN_TYPE_REAL: {
        double x;
        memcpy(&x, v, sizeof x);
        /* 17 significant digits are enough to read the double back exactly: 0.1 prints as
           0.10000000000000001. */
        printf("%.17g", x);
        return 1;
    }
    case ASN_TYPE_INTEGER:
        return AsnPrintInteger(desc, v);
    case ASN_TYPE_ENUMERATED:
        return AsnPrintEnum(desc, v, ctx);
    case ASN_TYPE_OSTRING:
    case ASN_TYPE_BSTRING:
    case ASN_TYPE_CSTRING:
        return AsnPrintString(desc, v, ctx, d);
    case ASN_TYPE_OBJECT_IDENTIFIER:
        return AsnPrintOid(v, ctx, d);
    case ASN_TYPE_SEQUENCE:
    case ASN_TYPE_SEQUENCE_OF:
    case ASN_TYPE_SET_OF:
    case ASN_TYPE_CHOICE:
    case ASN_TYPE_OPENTYPE:
        if (AsnIsBerRule(ctx)) {
            puts("Not support BER or DER");
            return 0;
        }
        if (desc->type == ASN_TYPE_SEQUENCE) {
            return AsnPrintSequence(desc, v, ctx, d);
        }
        /* An open type is printed the same way as a CHOICE. */
        if (desc->type == ASN_TYPE_CHOICE || desc->type == ASN_TYPE_OPENTYPE) {
            return AsnPrintChoice(desc, v, ctx, d);
        }
        return AsnPrintList(desc, v, ctx, d);
    default:
        return 1;
    }
}

/* A NULL value is passed on and reported by AsnPrintValue. The newline follows only a full
   success, but stdout is flushed in every case, so partial output still appears. */
void AsnPrint(const AsnDesc *desc, const void *value, AsnCtx *ctx)
{
    if (desc == NULL || ctx == NULL) {
        puts("desc or ctx is NULL");
        return;
    }
    if (desc->name.str != NULL) {
        printf("%s: ", desc->name.str);
    }
    if (AsnPrintValue(desc, value, ctx, 0)) {
        putchar('\n');
    }
    fflush(stdout);
}

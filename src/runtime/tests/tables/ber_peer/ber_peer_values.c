/*
 * The C form of every value that peers/ber_peer_values.erl encodes. The
 * same text builds for both storage forms: ITEMS() is an inline array in
 * the static-array build and a pointer to a static array otherwise.
 */
#include "ber_peer_values.h"

#include "codec_index.h"
#include "codec_interfaces.h"

#ifdef BER_PEER_STATIC_ARRAY
/* In the static-array build the list initialises the struct's inline item array directly, so the
   type argument goes unused and elements past those listed are zero. */
#define ITEMS(type, ...) { __VA_ARGS__ }
#else
/* In the pointer build this compound literal sits at file scope, so it has static storage duration
   and the item pointer stays valid for the whole run. */
#define ITEMS(type, ...) (type[]){ __VA_ARGS__ }
#endif

/* A string literal fills len bytes plus a terminating zero: "abc" occupies 4 bytes while octets3
   records len 3, so the trailing zero lies past len. */
#define STR(s) ITEMS(uint8_t, s)

static Nul nul = 0;
/* Bool is one byte; true is held as 0xFF and false as 0. */
static Bool boolTrue = 0xFF, boolFalse = 0;
static Int8 int8Min = -128, int8Max = 127;
/* 128 needs a leading zero octet in a BER integer (00 80), so it is not read back as negative. */
static UInt16 uint16v128 = 128, uint16Max = 65535;
/* -129 (FF 7F) and 256 (01 00) each need two content octets in two's complement, one more than
   their neighbours -128 and 255. */
static Int32 int32Zero = 0, int32M129 = -129, int32v256 = 256, int32Min = INT32_MIN, int32Max = INT32_MAX;
static Int64 int64Min = INT64_MIN, int64Max = INT64_MAX;
static UInt64 uint64Max = UINT64_MAX;
static Small small10 = 10;
/* COLOR_DARK is the negative enumerator, -3. */
static Color colorBlue = COLOR_BLUE, colorDark = COLOR_DARK;
static Oid oidRsa = { 4, ITEMS(uint32_t, 1, 2, 840, 113549) };
/* With first arc 2 the second arc may exceed 39, so the first subidentifier is 2*40+999 = 1079,
   which takes two base-128 octets. */
static Oid oid2999 = { 3, ITEMS(uint32_t, 2, 999, 3) };
/* Ten bits over two bytes: 0xC0 sets the top two bits of the second byte, and its low six bits lie
   beyond bitCnt. */
static Bits bits10 = { 10, ITEMS(uint8_t, 0xFF, 0xC0) };
/* The single 0 keeps the brace list non-empty; with bitCnt 0 it lies beyond the counted bits. */
static Bits bitsEmpty = { 0, ITEMS(uint8_t, 0) };
/* Bits32 has no count field; its descriptor fixes it at 32 bits. */
static Bits32 bits32 = { ITEMS(uint8_t, 0xDE, 0xAD, 0xBE, 0xEF) };
static Octets octets3 = { 3, STR("abc") };
static Octets octetsEmpty = { 0, ITEMS(uint8_t, 0) };
static Octets4 octets4 = { ITEMS(uint8_t, 1, 2, 3, 4) };
static Text textHello = { 5, STR("hello") };
/* Five characters take six bytes because one is a two-byte UTF-8 sequence; len counts bytes. */
static Utf utfHello = { 6, STR("h\xC3\xA9llo") };
static Time timeValue = { 15, STR("20240101120000Z") };
/* Same value as expInt5; the two rows differ only in the tag their descriptors carry. */
static AppInt appInt5 = 5;
static ExpInt expInt5 = 5;

/* bitFlagPresent is clear, so flag is left to its default; the other four members with bits are
   marked present, and kind is blue rather than the default green. */
static Record recordFull = {
    .bitFlagPresent = 0, .bitNamePresent = 1, .bitDataPresent = 1, .bitKindPresent = 1, .bitBigPresent = 1,
    .id = 1000, .flag = 0, .name = { 3, STR("bob") }, .data = { 3, ITEMS(uint8_t, 1, 2, 3) },
    .kind = COLOR_BLUE, .big = 300,
};
/* Sets only the mandatory id, plus kind at its default green with its present bit clear; a macro
   so shapeSquare's square alternative uses the same initialiser. */
#define RECORD_MIN { .id = 7, .kind = COLOR_GREEN }
static Record recordMin = RECORD_MIN;
/* DEFAULT members given with their default values. */
static Record recordGiven = { .bitFlagPresent = 1, .bitKindPresent = 1, .id = 7, .flag = 0xFF, .kind = COLOR_GREEN };

static Shape shapeCircle = { SHAPE_CIRCLE, { .circle = 200 } };
static Shape shapeSquare = { SHAPE_SQUARE, { .square = RECORD_MIN } };
static Shape shapeLabel = { SHAPE_LABEL, { .label = { 2, STR("hi") } } };

static Flags flagsTft = { 3, ITEMS(FlagsItem, 0xFF, 0, 0xFF) };
static Flags flagsEmpty = { 0, ITEMS(FlagsItem, 0) };

static Nest nest = {
    .bitPickPresent = 1, .bitTailPresent = 1,
    .shapes = { 2, ITEMS(Shape, { SHAPE_CIRCLE, { .circle = 1 } }, { SHAPE_LABEL, { .label = { 1, STR("x") } } }) },
    .pick = { SHAPE_CIRCLE, { .circle = 2 } },
    .oid = { 4, ITEMS(uint32_t, 1, 3, 6, 1) },
    .tail = 0xFF,
};
/* Optional pick and tail are absent, shapes is empty behind a placeholder element, and oid has two
   arcs. */
static Nest nestMin = { .shapes = { 0, ITEMS(Shape, { 0 }) }, .oid = { 2, ITEMS(uint32_t, 0, 0) } };

/* Both members absent; emptySet gives values other than the defaults 3 and false, while emptyGiven
   gives the defaults explicitly with both present bits set. */
static Empty emptyDefaults = { 0 };
static Empty emptySet = { .bitAPresent = 1, .bitBPresent = 1, .a = 4, .b = 0xFF };
static Empty emptyGiven = { .bitAPresent = 1, .bitBPresent = 1, .a = 3, .b = 0 };

/* Same items as flagsTft; only the outer explicit [2] tag of its descriptor differs. */
static Tagged taggedTft = { 3, ITEMS(TaggedItem, 0xFF, 0, 0xFF) };

/* Payload bytes i % 251 for i = 1.. as the peer rows build them. */
#define P10(b) b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, b + 7, b + 8, b + 9, b + 10
/* P50(b) lists b+1..b+50, so P250 is 1..250; P300 follows with 0 for i = 251 and then 1..49,
   ending at 300 % 251 = 49. */
#define P50(b) P10(b), P10(b + 10), P10(b + 20), P10(b + 30), P10(b + 40)
#define P250 P50(0), P50(50), P50(100), P50(150), P50(200)
#define P300 P250, 0, P10(0), P10(10), P10(20), P10(30), 41, 42, 43, 44, 45, 46, 47, 48, 49
/* Payload lengths 123 to 126 give SEQUENCE contents of 2+123 = 125 up to 2+126 = 128 octets,
   across BER's switch from short to long length form at 128; 197 gives 3+197 = 200 because its own
   length already needs the long form. */
static Big big123 = { { 123, ITEMS(uint8_t, P250) } };
static Big big124 = { { 124, ITEMS(uint8_t, P250) } };
static Big big125 = { { 125, ITEMS(uint8_t, P250) } };
static Big big126 = { { 126, ITEMS(uint8_t, P250) } };
static Big big197 = { { 197, ITEMS(uint8_t, P250) } };
static Big big300 = { { 300, ITEMS(uint8_t, P300) } };

/* idx is pasted onto CODEC_IDX_BER_PEER_, so BOOL becomes CODEC_IDX_BER_PEER_BOOL; one value
   object may back several rows, as big123 does for BIG and BIG_EXP. */
#define ROW(label, idx, value) { label, CODEC_IDX_BER_PEER_##idx, &value }

const BerPeerValue g_berPeerValues[] = {
    ROW("nul", NUL, nul),
    ROW("bool_true", BOOL, boolTrue),
    ROW("bool_false", BOOL, boolFalse),
    ROW("int8_min", INT8, int8Min),
    ROW("int8_max", INT8, int8Max),
    ROW("uint16_128", U_INT16, uint16v128),
    ROW("uint16_max", U_INT16, uint16Max),
    ROW("int32_zero", INT32, int32Zero),
    ROW("int32_m129", INT32, int32M129),
    ROW("int32_256", INT32, int32v256),
    ROW("int32_min", INT32, int32Min),
    ROW("int32_max", INT32, int32Max),
    ROW("int64_min", INT64, int64Min),
    ROW("int64_max", INT64, int64Max),
    ROW("uint64_max", U_INT64, uint64Max),
    ROW("small_10", SMALL, small10),
    ROW("color_blue", COLOR, colorBlue),
    ROW("color_dark", COLOR, colorDark),
    ROW("oid_rsa", OID, oidRsa),
    ROW("oid_2_999_3", OID, oid2999),
    ROW("bits_10", BITS, bits10),
    ROW("bits_empty", BITS, bitsEmpty),
    ROW("bits32", BITS32, bits32),
    ROW("octets_3", OCTETS, octets3),
    ROW("octets_empty", OCTETS, octetsEmpty),
    ROW("octets4", OCTETS4, octets4),
    ROW("text_hello", TEXT, textHello),
    ROW("utf_hello", UTF, utfHello),
    ROW("time", TIME, timeValue),
    ROW("appint_5", APP_INT, appInt5),
    ROW("expint_5", EXP_INT, expInt5),
    ROW("record_full", RECORD, recordFull),
    ROW("record_min", RECORD, recordMin),
    ROW("record_given", RECORD, recordGiven),
    ROW("shape_circle", SHAPE, shapeCircle),
    ROW("shape_square", SHAPE, shapeSquare),
    ROW("shape_label", SHAPE, shapeLabel),
    ROW("flags_tft", FLAGS, flagsTft),
    ROW("flags_empty", FLAGS, flagsEmpty),
    ROW("nest", NEST, nest),
    ROW("nest_min", NEST, nestMin),
    ROW("empty", EMPTY, emptyDefaults),
    ROW("empty_set", EMPTY, emptySet),
    ROW("empty_given", EMPTY, emptyGiven),
    ROW("tagged_tft", TAGGED, taggedTft),
    ROW("big_125", BIG, big123),
    ROW("big_126", BIG, big124),
    ROW("big_127", BIG, big125),
    ROW("big_128", BIG, big126),
    ROW("big_200", BIG, big197),
    ROW("bigexp_125", BIG_EXP, big123),
    ROW("bigexp_126", BIG_EXP, big124),
    ROW("bigexp_127", BIG_EXP, big125),
    ROW("bigexp_128", BIG_EXP, big126),
    ROW("bigexp_200", BIG_EXP, big197),
    ROW("bigexp_300", BIG_EXP, big300),
};

/* Derived from the array, so adding or removing a row keeps the count right. */
const size_t g_berPeerValueCount = sizeof g_berPeerValues / sizeof g_berPeerValues[0];

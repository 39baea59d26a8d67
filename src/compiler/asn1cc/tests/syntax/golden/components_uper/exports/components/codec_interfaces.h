/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: DATE
 */

#ifndef CODEC_INTERFACE_H
#define CODEC_INTERFACE_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

/* There is no length field here; the descriptor fixes this octet string at 4..4. */
typedef struct {
    uint8_t *item;
} RecordExtra;

typedef uint8_t RecordLevel;

typedef uint8_t RecordFlag;

typedef struct {
    uint16_t len;
    uint8_t *item;
} RecordName;

typedef uint8_t RecordId;

/* The three presence bits mark the optional flag, level and extra members, and the five unnamed
   bits fill out the byte under pack(1). The level member entry also references default value 3. */
typedef struct {
    uint8_t bitFlagPresent : 1;
    uint8_t bitLevelPresent : 1;
    uint8_t bitExtraPresent : 1;
    uint8_t : 5;
    RecordId id;
    RecordName name;
    RecordFlag flag;
    RecordLevel level;
    RecordExtra extra;
} Record;

typedef struct {
    uint16_t len;
    uint8_t *item;
} PickText;

typedef int64_t PickNum;

/* The choice field holds PICK_NUM or PICK_TEXT, which tells which union member is live; both
   member entries point at offsetof(Pick, u). */
typedef struct {
    uint8_t choice;
#define PICK_NUM 0
#define PICK_TEXT 1
    union {
        PickNum num;
        PickText text;
    } u;
} Pick;

typedef uint8_t PacketTail;

typedef uint8_t PacketGroupExtension1Ack;

typedef uint16_t PacketGroupExtension1Seq;

typedef struct {
    PacketGroupExtension1Seq seq;
    PacketGroupExtension1Ack ack;
} PacketGroupExtension1;

/* The cnt field counts the Records at item, and the descriptor bounds it to 0..8. */
typedef struct {
    uint16_t cnt;
    Record *item;
} PacketItems;

typedef struct {
    uint8_t *item;
} PacketHeaderBits;

typedef uint8_t PacketHeaderVersion;

typedef struct {
    PacketHeaderVersion version;
    PacketHeaderBits bits;
} PacketHeader;

/* These presence bits cover groupExtension1 (bit 0) and tail (bit 1), matching the fifth values in
   their member entries. */
typedef struct {
    uint8_t bitGroupExtension1Present : 1;
    uint8_t bitTailPresent : 1;
    uint8_t : 6;
    PacketHeader header;
    PacketItems items;
    Pick choice;
    PacketGroupExtension1 groupExtension1;
    PacketTail tail;
} Packet;

typedef struct {
    uint16_t cnt;
    Packet *item;
} List;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INTERFACE_H */

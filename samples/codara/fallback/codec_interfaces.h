/*
 * Sample.asn as `codaracli -i Sample.asn -m der cc --values` writes it,
 * bundled for builds where the compiler cannot generate tables yet.
 */
#ifndef CODEC_INTERFACE_H
#define CODEC_INTERFACE_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

typedef uint16_t OrderId;

typedef struct {
    uint16_t len;
    uint8_t *item;
} OrderCustomer;

typedef struct {
    uint16_t len;
    uint8_t *item;
} ItemSku;

typedef uint8_t ItemQty;

typedef struct {
    ItemSku sku;
    ItemQty qty;
} Item;

typedef struct {
    uint16_t cnt;
    Item *item;
} OrderItems;

typedef uint8_t OrderExpress;

typedef struct {
    uint8_t bitExpressPresent : 1;
    uint8_t : 7;
    OrderId id;
    OrderCustomer customer;
    OrderItems items;
    OrderExpress express;
} Order;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INTERFACE_H */

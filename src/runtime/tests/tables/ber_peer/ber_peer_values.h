/*
 * C values of the rows of peers/ber_peer_values.erl, paired by label.
 */
#ifndef BER_PEER_VALUES_H
#define BER_PEER_VALUES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    const char *label;
    uint32_t descIndex;
    void *value;
} BerPeerValue;

extern const BerPeerValue g_berPeerValues[];
extern const size_t g_berPeerValueCount;

#ifdef __cplusplus
}
#endif

#endif /* BER_PEER_VALUES_H */

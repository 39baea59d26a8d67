/*
 * The values of peers/per_peer_values.erl as static-array C values, and the
 * peer's expected encodings, for the interoperability tests.
 */
#ifndef CODARA_TESTS_PER_PEER_VALUES_H
#define CODARA_TESTS_PER_PEER_VALUES_H

#include <cstdint>
#include <string>
#include <vector>

#define PEER_STATIC 1
#include "peer_types.h"
#undef PEER_STATIC
#define PEER_STATIC 0
#include "peer_types.h"
#undef PEER_STATIC

struct PeerVector {
    const char *label;
    int rule;
    const char *text; /* hex octets; "XX*n" repeats an octet n times */
};

struct PeerValue {
    int descIndex;
    std::vector<uint8_t> bytes; /* the static-array C value */
};

/* A fresh context for the static-array (false) or pointer (true) tables. */
AsnCtx PeerContext(bool pointerMode);

/* All vectors of per_peer_vectors.inc. */
const std::vector<PeerVector> &PeerVectors();
/* Octets of a vector's text. */
std::vector<uint8_t> PeerOctets(const char *text);
/* The C value a label stands for; false for an unknown label. */
bool PeerValueOf(const std::string &label, PeerValue *out);

#endif /* CODARA_TESTS_PER_PEER_VALUES_H */

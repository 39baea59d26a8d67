/* Descriptor tables of the peer module, static storage form. */
#define PEER_STATIC 1
#include "peer_tables.inc"

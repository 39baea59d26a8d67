/* Descriptor tables of the peer module, pointer storage form. */
#define PEER_STATIC 0
#include "peer_tables.inc"

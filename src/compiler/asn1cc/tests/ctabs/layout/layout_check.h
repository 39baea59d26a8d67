/* Shared helpers of the layout checkers: each checker includes one
 * generated interfaces header and states, by hand, the packed layout that
 * the runtime expects of every type in it. */
#ifndef CTABS_LAYOUT_CHECK_H
#define CTABS_LAYOUT_CHECK_H

#include <stddef.h>
#include <stdio.h>
#include <string.h>

#define SIZE_IS(type, bytes) _Static_assert(sizeof(type) == (bytes), "sizeof " #type)
#define OFFSET_IS(type, member, bytes) _Static_assert(offsetof(type, member) == (bytes), "offsetof " #type "." #member)
/* The signedness test compares an unsigned type with zero on purpose. */
#pragma GCC diagnostic ignored "-Wtype-limits"
#define IS_SIGNED(type) ((type)-1 < (type)0)

static int g_failures;

/* Sets one presence bit in a zeroed value and checks which byte and bit it
 * lands on: presence index k is bit k % 8 (least significant first) of byte k / 8. */
#define CHECK_PRESENCE(type, field, index)                                              \
    do {                                                                                \
        type value_;                                                                    \
        memset(&value_, 0, sizeof(value_));                                             \
        value_.field = 1;                                                               \
        const unsigned char* bytes_ = (const unsigned char*)&value_;                    \
        if (bytes_[(index) / 8] != (1u << ((index) % 8))) {                             \
            printf("%s.%s: presence bit %d misplaced\n", #type, #field, (int)(index)); \
            g_failures++;                                                               \
        }                                                                               \
    } while (0)

#endif

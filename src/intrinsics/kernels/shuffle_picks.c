/* The shared table of shuffle-control index vectors (see tv_tables.h),
 * expanded by the preprocessor from the control's fields. */
#include "tv_tables.h"

/* Field i of control c sits in bits 2i and 2i+1; for c = 0x1B, fields 0 to 3 are 3, 2, 1, 0. */
#define TV_FIELD(c, i) (((c) >> (2 * (i))) & 3)
/* Four consecutive byte indices of the picked 32-bit lane; field 3 gives 12, 13, 14, 15. */
#define TV_WORD(c, i) 4 * TV_FIELD(c, i), 4 * TV_FIELD(c, i) + 1, 4 * TV_FIELD(c, i) + 2, 4 * TV_FIELD(c, i) + 3
/* Base is 0 for the lower half and 8 for the upper; field 2 with base 8 gives 12, 13. */
#define TV_HALF(c, i, base) (base) + 2 * TV_FIELD(c, i), (base) + 2 * TV_FIELD(c, i) + 1
#define TV_ROW(c)                                                            \
  {{TV_WORD(c, 0), TV_WORD(c, 1), TV_WORD(c, 2), TV_WORD(c, 3)},             \
   {TV_HALF(c, 0, 0), TV_HALF(c, 1, 0), TV_HALF(c, 2, 0), TV_HALF(c, 3, 0)}, \
   {TV_HALF(c, 0, 8), TV_HALF(c, 1, 8), TV_HALF(c, 2, 8), TV_HALF(c, 3, 8)}},
#define TV_ROWS4(c) TV_ROW(c) TV_ROW((c) + 1) TV_ROW((c) + 2) TV_ROW((c) + 3)
#define TV_ROWS16(c) TV_ROWS4(c) TV_ROWS4((c) + 4) TV_ROWS4((c) + 8) TV_ROWS4((c) + 12)
/* Rows are emitted in ascending control order, so row c holds control c. */
#define TV_ROWS64(c) TV_ROWS16(c) TV_ROWS16((c) + 16) TV_ROWS16((c) + 32) TV_ROWS16((c) + 48)

TV_HIDDEN const TvShufflePicks g_shuffle_picks[256] = {
    TV_ROWS64(0) TV_ROWS64(64) TV_ROWS64(128) TV_ROWS64(192)};

/* The program of the README's CMake recipe, built against the tables made
 * from M.asn: prints the library's version, the number of descriptors the
 * headers name and how many bits a Point takes in UPER, so that a program
 * compiled against stale headers shows. */
#include <stdio.h>
#include <string.h>

#include "codec_index.h"
#include "codec_interfaces.h"

int main(void)
{
    ProductVersionRecord version;
    if (AsnGetProductVersion(&version) != 0)
        return 1;
    Point point;
    memset(&point, 0, sizeof point);
    point.x = 321;
    point.ok = 1;
    uint8_t wire[16];
    AsnBuf out = { wire, sizeof wire, 0 };
    AsnCtx *ctx = CODEC_GET_M_CTX();
    AsnInit(ctx, &out);
    int64_t bits = AsnEncode(CODEC_GET_M_DESC(CODEC_IDX_M_POINT), &point, ctx);
    AsnFree(ctx);
    printf("codara %s: %d descriptors, a Point in %lld bits\n", version.componentVersion, CODEC_NUM_M,
           (long long)bits);
    return 0;
}

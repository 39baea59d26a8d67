/* Tables from the installed codaracli, linked with the installed libcodara:
 * the value `point` in UPER must come back unchanged. Prints the version
 * the library reports. */
#include <stdio.h>

#include "asn_codec_types.h"
#include "codec_index.h"
#include "codec_values.h"

int main(void)
{
    ProductVersionRecord version;
    if (AsnGetProductVersion(&version) != 0)
        return 1;
    const AsnDesc *desc = CODEC_GET_KIT_DESC(CODEC_IDX_KIT_POINT);
    AsnCtx *ctx = CODEC_GET_KIT_CTX();
    uint8_t wire[16];
    AsnBuf out = { wire, sizeof wire, 0 };
    AsnInit(ctx, &out);
    int64_t bits = AsnEncode(desc, &g_kitPoint, ctx);
    Point back = { 0, 0 };
    AsnBuf in = { wire, sizeof wire, 0 };
    AsnInit(ctx, &in);
    int64_t used = AsnDecode(desc, &back, ctx);
    AsnFree(ctx);
    /* x in 10 bits, ok in 1 */
    if (bits != 11 || used != bits || back.x != 321 || back.ok != 1) {
        fprintf(stderr, "round trip failed: %lld %lld x=%u ok=%u\n", (long long)bits, (long long)used,
                (unsigned)back.x, (unsigned)back.ok);
        return 1;
    }
    printf("codara %s\n", version.componentVersion);
    return 0;
}

/* Decoders read a named-bit string with its trailing zero bits as well as
 * without them: KeyBits '1100'B as the encoders of the peers write it when
 * given the bits rather than the names (BER 03 02 04 C0, PER 04 C0). */
#include <stdio.h>
#include <string.h>

#include "runner_checks.h"

int RunnerChecks(AsnCtx *ctx, const CodecTestCase *cases, size_t count)
{
    static const uint8_t ber[] = { 0x03, 0x02, 0x04, 0xC0 }, per[] = { 0x04, 0xC0 };
    const AsnDesc *desc = RunnerRowDesc(cases, count, "keySignEncipher");
    int isPer = ctx->rule == ASN_UPER || ctx->rule == ASN_APER;
    KeyBits value;
    int64_t used = desc == NULL ? -1
                                : RunnerDecode(ctx, desc, isPer ? per : ber, isPer ? sizeof per : sizeof ber, &value);
    int ok = used == (isPer ? 12 : 4) /* PER counts bits */ && value.bitCnt == 4 && (value.item[0] & 0xF0) == 0xC0;
    AsnFree(ctx);
    if (!ok) {
        printf("FAIL KeyBits with its trailing zero bits: result %lld\n", (long long)used);
        return 1;
    }
    return 0;
}

/*
 * The PDU descriptor and context of codaracli's own tables for the S1AP
 * module (generated at build time into this source's include path).
 */
#include <stddef.h>

#include "per_generated.h"
#include "runner_ctx.h"

#ifdef RUNNER_GENERATION_FAILED

const AsnDesc *PerGeneratedS1apPdu(void) { return NULL; }
AsnCtx *PerGeneratedS1apCtx(void) { return NULL; }

#else

#include "codec_index.h"

const AsnDesc *PerGeneratedS1apPdu(void)
{
    return CODEC_GET_S1AP1440_DESC(CODEC_IDX_S1AP1440_S1_AP_PDU);
}

AsnCtx *PerGeneratedS1apCtx(void)
{
    return CODEC_GET_S1AP1440_CTX();
}

#endif

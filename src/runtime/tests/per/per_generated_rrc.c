/*
 * The PDU descriptor and context of codaracli's own tables for the RRC
 * module (generated at build time into this source's include path).
 */
#include <stddef.h>

#include "per_generated.h"
#include "runner_ctx.h"

#ifdef RUNNER_GENERATION_FAILED

const AsnDesc *PerGeneratedRrcPdu(void) { return NULL; }
AsnCtx *PerGeneratedRrcCtx(void) { return NULL; }

#else

#include "codec_index.h"

const AsnDesc *PerGeneratedRrcPdu(void)
{
    return CODEC_GET_RRC860_DESC(CODEC_IDX_RRC860_UL_CCCH_MESSAGE);
}

AsnCtx *PerGeneratedRrcCtx(void)
{
    return CODEC_GET_RRC860_CTX();
}

#endif

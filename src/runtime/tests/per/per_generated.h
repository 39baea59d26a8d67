/*
 * Accessors of codaracli's own tables for the real modules; NULL when
 * codaracli could not generate them.
 */
#ifndef CODARA_TESTS_PER_GENERATED_H
#define CODARA_TESTS_PER_GENERATED_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif
const AsnDesc *PerGeneratedRrcPdu(void);
AsnCtx *PerGeneratedRrcCtx(void);
const AsnDesc *PerGeneratedS1apPdu(void);
AsnCtx *PerGeneratedS1apCtx(void);
#ifdef __cplusplus
}
#endif

#endif /* CODARA_TESTS_PER_GENERATED_H */

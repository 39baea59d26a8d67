/*
 * libcodara XER decoders: each reads one C value from XML text. They accept
 * what the encoders write and also white space between elements, empty
 * elements, an XML declaration at the top and character references.
 * The input buffer is only read. Generated tables for xer name these.
 */
#ifndef CODARA_ASN_XER_DEC_H
#define CODARA_ASN_XER_DEC_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

void AsnXerDecodeNull(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerDecodeBool(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerDecodeInt(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerDecodeUint(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerDecodeEnum(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerDecodeReal(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerDecodeBitString(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerDecodeOctString(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerDecodeCharString(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerDecodeObjectIdentifier(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerDecodeSequence(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerDecodeList(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerDecodeChoice(const AsnDesc *desc, void *value, AsnCtx *ctx);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif

#endif /* CODARA_ASN_XER_DEC_H */

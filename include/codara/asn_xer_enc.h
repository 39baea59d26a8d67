/*
 * libcodara XER encoders: each writes one C value as XML text, wrapped in
 * the type's own element at the top level and bare inside a constructed
 * value (whose coder writes the member's element around it). Generated
 * tables for xer name these.
 */
#ifndef CODARA_ASN_XER_ENC_H
#define CODARA_ASN_XER_ENC_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

void AsnXerEncodeNull(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerEncodeBool(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerEncodeInt(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerEncodeUint(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerEncodeEnum(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerEncodeReal(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerEncodeBitString(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerEncodeOctString(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerEncodeCharString(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerEncodeObjectIdentifier(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerEncodeSequence(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerEncodeList(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerEncodeChoice(const AsnDesc *desc, void *value, AsnCtx *ctx);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif

#endif /* CODARA_ASN_XER_ENC_H */

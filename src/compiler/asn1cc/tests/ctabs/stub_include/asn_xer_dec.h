/* Stand-in for the runtime's XER dec header in generated-code checks. */
#ifndef CTABS_TEST_STUB_ASN_XER_DEC_H
#define CTABS_TEST_STUB_ASN_XER_DEC_H

#include "asn_codec_types.h"

/* Each XER decoder takes the same three arguments: the type's descriptor, a pointer to the C value
   it fills, and the codec context. None returns a status, so the caller learns nothing about
   success from the call itself. */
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
/* Sequence, List and Choice take the same parameters as the scalar decoders above. One function
   pointer type with this parameter list therefore fits every entry in this header. */
void AsnXerDecodeSequence(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerDecodeList(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerDecodeChoice(const AsnDesc *desc, void *value, AsnCtx *ctx);

#endif

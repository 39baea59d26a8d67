/* Stand-in for the runtime's XER enc header in generated-code checks. */
#ifndef CTABS_TEST_STUB_ASN_XER_ENC_H
#define CTABS_TEST_STUB_ASN_XER_ENC_H

#include "asn_codec_types.h"

/* The XER encoders match the decoders one for one: descriptor, pointer to the value, codec context
   and a void result. No byte count or status comes back from the call. */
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
/* The constructed kinds share the scalar encoders' signature. A single function pointer type with
   these parameters can therefore name any encoder declared here. */
void AsnXerEncodeSequence(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerEncodeList(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnXerEncodeChoice(const AsnDesc *desc, void *value, AsnCtx *ctx);

#endif

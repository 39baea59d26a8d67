/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#include "asn_codec_types.h"
#include "asn_ber_enc.h"
#include "asn_ber_dec.h"
#include "codec_interfaces.h"
#include "codec_index.h"

AsnDesc g_emptyDescs[0] = {
};

__thread AsnCtx g_emptyCtx = { NULL, ASN1_SUCC, ASN_BER, 0, true, 0, NULL, 0, 0, { 0 } };

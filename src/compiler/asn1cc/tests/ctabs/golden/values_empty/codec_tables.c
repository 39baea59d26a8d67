/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#include "asn_codec_types.h"
#include "asn_xer_enc.h"
#include "asn_xer_dec.h"
#include "values_empty_codec_interfaces.h"
#include "values_empty_codec_index.h"

AsnDesc g_valuesEmptyDescs[0] = {
};

__thread AsnCtx g_valuesEmptyCtx = { NULL, ASN1_SUCC, ASN_XER, 0, true, 0, NULL, 0, 0, { 0 } };

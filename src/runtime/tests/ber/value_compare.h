// Compares two C values of one descriptor as ASN.1 values: DEFAULT
// members compare by their effective value, absent OPTIONAL members by
// presence, strings and lists by their used part only. The context's rule
// says which member rows the tables carry (BER rows for ber and der).
#pragma once

#include <string>

extern "C" {
#include "asn_codec_types.h"
}

// Empty when equal, else the path of the first difference.
std::string DescribeValueDifference(const AsnDesc *desc, const void *a, const void *b, AsnCtx *ctx);

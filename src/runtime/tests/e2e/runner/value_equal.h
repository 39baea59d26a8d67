/* Compares two C values of one generated type as ASN.1 values. */
#ifndef CODARA_E2E_VALUE_EQUAL_H
#define CODARA_E2E_VALUE_EQUAL_H

#include <stddef.h>

#include "asn_codec_types.h"

/* 1 when a and b hold the same ASN.1 value under the tables of ctx (its rule
 * says which member rows the tables carry, its pointer mode where variable
 * parts live). Otherwise 0, with the path of the first difference in where.
 * A DEFAULT member left out equals the same member given its default; a
 * string or list compares its used part only. */
int ValuesEqual(const AsnDesc *desc, const void *a, const void *b, AsnCtx *ctx, char *where, size_t whereSize);

#endif

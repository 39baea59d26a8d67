/* libcodara's public headers, with the others that go along with them,
 * as a program includes them; check-header-modes.cmake compiles it in
 * each C and C++ mode. Nothing runs. */
#include <boundscheck.h>
#include <kit_version.h>
#include <codara/asn_ber_dec.h>
#include <codara/asn_ber_enc.h>
#include <codara/asn_codec_types.h>
#include <codara/asn_per_dec.h>
#include <codara/asn_per_enc.h>
#include <codara/asn_xer_dec.h>
#include <codara/asn_xer_enc.h>

/* ISO C wants a translation unit to define something of its own. */
size_t kit_public_headers_codara_use(void) { return sizeof(ProductVersionRecord); }

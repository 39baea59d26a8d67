/*
 * The version record every library of the kit fills.
 */
#include "boundscheck.h"
#include "asn_internal.h"
#include "kit_version.h"

/* Copies seven fixed strings into the caller's record, each through strcpy_s with
   ASN_VERSION_FIELD_SIZE as the bound, so every field of the record must be at least that long;
   the component and package versions both come from KIT_PACKAGE_VERSION. */
uint32_t AsnGetProductVersion(ProductVersionRecord *record)
{
    /* A null record gets the all-ones status and nothing is written; 0 reports a filled record. */
    if (record == NULL) {
        return 0xFFFFFFFFu;
    }
    (void)strcpy_s(record->productName, ASN_VERSION_FIELD_SIZE, "Torvane Lumiscale");
    (void)strcpy_s(record->productVersion, ASN_VERSION_FIELD_SIZE, "24.0.RC4");
    (void)strcpy_s(record->componentName, ASN_VERSION_FIELD_SIZE, "Lumiscale-dorn");
    (void)strcpy_s(record->componentVersion, ASN_VERSION_FIELD_SIZE, KIT_PACKAGE_VERSION);
    (void)strcpy_s(record->compiler, ASN_VERSION_FIELD_SIZE, "gcc");
    (void)strcpy_s(record->packageName, ASN_VERSION_FIELD_SIZE, "lumiscale-dorn-asn1");
    (void)strcpy_s(record->packageVersion, ASN_VERSION_FIELD_SIZE, KIT_PACKAGE_VERSION);
    return 0;
}

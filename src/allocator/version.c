/* Version record and build flavour. */
#include <string.h>

#include "kit_version.h"
#include "rhomalloc/rhomalloc.h"

static const char properties[] = "mt";

const char *rhomalloc_get_properties(void) { return properties; }

/* Stores a constant text and its terminator; the rest of the field keeps
 * whatever the caller put there. */
#define STORE_FIELD(field, text) memcpy((field), (text), sizeof(text))

int RhoMallocGetVersion(ProductVersionRecord *record)
{
    if (!record)
        return 1;
    STORE_FIELD(record->productName, "Torvane Lumiscale");
    STORE_FIELD(record->productVersion, "25.0.RC1");
    STORE_FIELD(record->componentName, "Lumiscale-dorn");
    STORE_FIELD(record->componentVersion, KIT_PACKAGE_VERSION);
    STORE_FIELD(record->compiler, "gcc");
    STORE_FIELD(record->packageName, "lumiscale-dorn-rhomalloc");
    STORE_FIELD(record->packageVersion, KIT_PACKAGE_VERSION);
    return 0;
}

/* VECLAR_GetProductVersion: the texts that identify this library. */
#include "boundscheck.h"
#include "kit_version.h"
#include "tv_internal.h"

TROVEC_API int VECLAR_GetProductVersion(ProductVersionRecord *record) {
  if (record == NULL) return 1;
  /* The texts are constants shorter than a field, so the copies cannot
   * fail; their results are deliberately not looked at. */
  (void)strcpy_s(record->productName, VECLAR_VERSION_FIELD_SIZE, "Torvane Lumiscale");
  (void)strcpy_s(record->productVersion, VECLAR_VERSION_FIELD_SIZE, "25.0.RC1");
  (void)strcpy_s(record->componentName, VECLAR_VERSION_FIELD_SIZE, "Lumiscale-dorn");
  (void)strcpy_s(record->componentVersion, VECLAR_VERSION_FIELD_SIZE, KIT_PACKAGE_VERSION);
  (void)strcpy_s(record->compiler, VECLAR_VERSION_FIELD_SIZE, "gcc");
  (void)strcpy_s(record->packageName, VECLAR_VERSION_FIELD_SIZE, "lumiscale-dorn-trovec");
  (void)strcpy_s(record->packageVersion, VECLAR_VERSION_FIELD_SIZE, KIT_PACKAGE_VERSION);
  return 0;
}

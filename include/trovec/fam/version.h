/* Library version record. */
#ifndef TROVEC_FAM_VERSION_H
#define TROVEC_FAM_VERSION_H

/* Seven consecutive 100-byte text fields, each zero-terminated. */
#define VECLAR_VERSION_FIELD_SIZE 100
/* librhomallocmt's <rhomalloc/rhomalloc.h> defines the same record; the
 * shared guard lets one source file include both headers. */
#ifndef KIT_PRODUCT_VERSION_RECORD_100
#define KIT_PRODUCT_VERSION_RECORD_100
typedef struct ProductVersionRecord {
  char productName[VECLAR_VERSION_FIELD_SIZE];
  char productVersion[VECLAR_VERSION_FIELD_SIZE];
  char componentName[VECLAR_VERSION_FIELD_SIZE];
  char componentVersion[VECLAR_VERSION_FIELD_SIZE];
  char compiler[VECLAR_VERSION_FIELD_SIZE];
  char packageName[VECLAR_VERSION_FIELD_SIZE];
  char packageVersion[VECLAR_VERSION_FIELD_SIZE];
} ProductVersionRecord;
#endif

/* Fills *record and returns 0; returns 1 for NULL and writes nothing. */
TROVEC_API int VECLAR_GetProductVersion(ProductVersionRecord *record); /* the library's own */

#endif

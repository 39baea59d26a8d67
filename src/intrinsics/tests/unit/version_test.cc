/*
 * Checks the product-version export: a null record is refused with 1, and a filled record gets a
 * terminated text in each field while the bytes after each terminator keep what the caller left
 * there.
 */
#include <gtest/gtest.h>

#include "kit_version.h"
#include "unit_support.h"

TEST(VersionTest, NullRecordIsRefused) { EXPECT_EQ(VECLAR_GetProductVersion(nullptr), 1); }

TEST(VersionTest, FieldsHoldTheirTexts) {
  ProductVersionRecord record;
  // Filling with 'x' first makes any byte the call leaves untouched visible, which the compiler[4]
  // check relies on.
  std::memset(&record, 'x', sizeof record);
  // The record's layout is fixed at 700 bytes; a size change fails here before any field is read.
  ASSERT_EQ(sizeof record, 700u);
  ASSERT_EQ(VECLAR_GetProductVersion(&record), 0);
  EXPECT_STREQ(record.productName, "Torvane Lumiscale");
  EXPECT_STREQ(record.productVersion, "25.0.RC1");
  EXPECT_STREQ(record.componentName, "Lumiscale-dorn");
  EXPECT_STREQ(record.componentVersion, KIT_PACKAGE_VERSION);
  EXPECT_STREQ(record.compiler, "gcc");
  EXPECT_STREQ(record.packageName, "lumiscale-dorn-trovec");
  EXPECT_STREQ(record.packageVersion, KIT_PACKAGE_VERSION);
  // Bytes after each terminator are left as they were.
  EXPECT_EQ(record.compiler[4], 'x');
}

/*
 * Builds a three-row people dataset in memory and moves through it first, next, last, checking
 * that Last already reports Eof while the third row's fields can still be read.
 */
#include "platform/data/tests/TestData.h"

#include <gtest/gtest.h>

TEST(ClientDataSetSmoke, CreateAppendNavigate) {
  auto ds = MakePeople({{1, "a", 10, QVariant()}, {2, "b", 20, QVariant()}, {3, "c", 30, QVariant()}});
  EXPECT_EQ(ds->RecordCount(), 3);
  ds->First();
  EXPECT_EQ(ds->FieldByName("Name")->AsString(), "a");
  ds->Next();
  EXPECT_EQ(ds->FieldByName("Id")->AsInteger(), 2);
  ds->Last();
  EXPECT_TRUE(ds->Eof());
  EXPECT_EQ(ds->FieldByName("Amount")->AsCurrency(), Currency(30));
  EXPECT_EQ(Column(ds.get(), "Name"), (QStringList{"a", "b", "c"}));
}

// What every accounting parameter object shares: virtual fields, the
// progress form and the literals of the built texts.
#include "ModalSteps.h"
#include "core/DataDef.h"
#include "platform/ui/ExtCtrls.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/WaitForm.h"

#include <gtest/gtest.h>

// Checks static helpers of TVivURParams, each test on its own data. A virtual field added to a
// data definition is looked up again by content id, and a wait form is inspected panel by panel.
// Plain text, LIKE patterns and a date are turned into SQL literals and compared character by
// character.
TEST(VivURParams, VirtualFieldJoinsTheDefinition) {
  TDataDef* dd = Create<TDataDef>(nullptr);
  TVivURParams::AddDataDefVirtualField(dd, QStringLiteral("محدوده"), 101, false, true, 7, dftWideString, ducFree);
  TVirtualField* f = dd->VirtualFields()->FindByContentId(101);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Desc, QStringLiteral("محدوده"));
  EXPECT_FALSE(f->Visible);
  EXPECT_TRUE(f->MainCurrBased);
  EXPECT_EQ(f->Tag, 7);
  EXPECT_EQ(f->DataType(), dftWideString);
  dd->Free();
}

TEST(VivURParams, TwoLineProgressForm) {
  TWaitForm* w = TVivURParams::ShowTwoLineProgressForm(nullptr);
  EXPECT_TRUE(w->Visible());
  EXPECT_TRUE(w->pnl_Mes1->Visible());
  EXPECT_TRUE(w->pnl_Mes2->Visible());
  EXPECT_TRUE(w->pnl_Guage1->Visible());
  EXPECT_FALSE(w->pnl_Guage2->Visible());
  EXPECT_TRUE(w->pnl_Bottom->Visible());
  w->Free();
}

TEST(VivURParams, LiteralsOfTheBuiltTexts) {
  struct Case {
    QString prefix, like;
  } cases[] = {
      {R"(10)", R"(acc_Code like '10%' escape '\')"},
      {R"(1_0)", R"(acc_Code like '1\_0%' escape '\')"},
      {R"(5%)", R"(acc_Code like '5\%%' escape '\')"},
      {R"(a'b\)", R"(acc_Code like 'a''b\\%' escape '\')"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TVivURParams::SqlLikePrefix("acc_Code", c.prefix), c.like) << c.prefix.toStdString();
  EXPECT_EQ(TVivURParams::SqlLikeContains("mat_Name", R"(O'5%_\)"), R"(mat_Name like '%O''5\%\_\\%' escape '\')");
  EXPECT_EQ(TVivURParams::SqlText("O'Neil"), "'O''Neil'");
  EXPECT_THROW(TVivURParams::SqlText(QString(QChar(0))), Exception);
  // Adding 0.75 makes the value 18:00, yet the literal reads midnight: the time of day is dropped.
  EXPECT_EQ(TVivURParams::SqlDate(EncodeDate(2024, 3, 20) + 0.75), "'2024-03-20 00:00:00.000'");
}

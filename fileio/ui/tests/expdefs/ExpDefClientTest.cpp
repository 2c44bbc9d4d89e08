// A run's variables advanced and stored through request 281, and a sales
// method copied through 314, from the application on both backends, in
// process and over HTTP; read back from the database.
#include "fileio/WExpVar.h"
#include "fileio/ui/ExpDefClient.h"
#include "ui/framework/tests/CDSFrameFixture.h"

namespace {

class ExpDefClientTest : public CDSFrameTest {
 protected:
  void SetUp() override {
    CDSFrameTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(
        QStringLiteral("insert into _SalesExpDefs (sed_Code, sed_Name, sed_FileName, sed_TableName) "
                       "values (7, 'ttms', 'a.mdb', 'Foroush_Detail')"));
    key = scalar(QStringLiteral("select sed_Key from _SalesExpDefs"));
    conn->execute(
        QStringLiteral("insert into _SalesExpLines (sel_ExpDefKey, sel_Order, sel_DstFieldName, sel_ContentType) "
                       "values (?, 1, 'Radif', 0)"),
        {DbValue(key)});
  }
  int key = 0;
};

TEST_P(ExpDefClientTest, VariablesAdvanceAndAreStored) {
  TWExpVarCompPtr vars = ReadExpVarsText({});
  TWExpVar* counter = vars->ExpVars()->Add();
  counter->Desc = QString::fromUtf8("شماره ارسال");
  counter->NumValue = 41;
  counter->IsCounter = true;
  counter->IsAgg = true;
  counter->AggValue = 100;
  TWExpVar* text = vars->ExpVars()->Add();
  text->Desc = QStringLiteral("branch");
  text->DataType = evdText;
  text->StrValue = QString::fromUtf8("مرکزی");
  StoreExpVarsAfterRun(key, 2, *vars);

  auto cur = conn->query(QStringLiteral("select sed_Vars from _SalesExpDefs where sed_Key = ?"), {DbValue(key)});
  ASSERT_TRUE(cur->next());
  TWExpVarCompPtr back = ReadExpVarsText(cur->value(0).toString());
  ASSERT_EQ(back->ExpVars()->Count(), 2);
  EXPECT_DOUBLE_EQ(back->ExpVars()->Items(0)->NumValue, 42);
  EXPECT_DOUBLE_EQ(back->ExpVars()->Items(0)->AggValue, 141);
  EXPECT_EQ(back->ExpVars()->Items(1)->StrValue, QString::fromUtf8("مرکزی"));
}

TEST_P(ExpDefClientTest, ACopyComesBackWithItsNewCode) {
  EXPECT_EQ(CopySalesExpDef(key), 8);
  EXPECT_EQ(CopySalesExpDef(key), 9);
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _SalesExpLines l inner join _SalesExpDefs d on "
                                  "l.sel_ExpDefKey = d.sed_Key where d.sed_Code = 9")),
            1);
}

VIVUR_CDSFRAME_ROADS(ExpDefClientTest);

}  // namespace

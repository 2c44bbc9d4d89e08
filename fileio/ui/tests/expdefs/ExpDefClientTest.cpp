// A run's variables advanced and stored through request 281, and a sales
// method copied through 314, from the application on both backends, in
// process and over HTTP; read back from the database.
#include "fileio/WExpVar.h"
#include "fileio/ui/ExpDefClient.h"
#include "ui/framework/tests/CDSFrameFixture.h"

namespace {

// Seeds one sales method, code 7, with a single line of order 1. Each test works on that row
// through its key.
class ExpDefClientTest : public CDSFrameTest {
 protected:
  void SetUp() override {
    CDSFrameTest::SetUp();
    // The base SetUp can skip or fail without throwing, so its outcome is checked before conn is
    // used.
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
  // Key of the seeded method, read back because the insert does not set it. It stays 0 until SetUp
  // gets that far.
  int key = 0;
};

TEST_P(ExpDefClientTest, VariablesAdvanceAndAreStored) {
  TWExpVarCompPtr vars = ReadExpVarsText({});
  TWExpVar* counter = vars->ExpVars()->Add();
  counter->Desc = QString::fromUtf8("شماره ارسال");
  // The run used number 41, so the counter goes on to 42 and the aggregate takes in the used
  // value: 100 + 41 = 141, not 142.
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
  // Both calls copy the same source. The second answers 9 because the first copy already holds 8.
  EXPECT_EQ(CopySalesExpDef(key), 8);
  EXPECT_EQ(CopySalesExpDef(key), 9);
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _SalesExpLines l inner join _SalesExpDefs d on "
                                  "l.sel_ExpDefKey = d.sed_Key where d.sed_Code = 9")),
            1);
}

TEST_P(ExpDefClientTest, TheExporterReadsTheMethodAndTheLocations) {
  // Order 0 puts this line ahead of the seeded one although it is inserted later, so finding it in
  // Lines[0] proves the sort by sel_Order.
  conn->execute(
      QStringLiteral("insert into _SalesExpLines (sel_ExpDefKey, sel_Order, sel_DstFieldName, sel_ContentType, "
                     "sel_ContentExpVar, sel_FixStr) values (?, 0, 'Sarjam', 11, 1, 'v $')"),
      {DbValue(key)});
  conn->execute(QStringLiteral("update _SalesExpDefs set sed_IsTotal = 1"));
  const TTTMSExpDef def = LoadSalesExpDef(key);
  EXPECT_EQ(def.Code, 7);
  EXPECT_EQ(def.TableName, QStringLiteral("Foroush_Detail"));
  EXPECT_TRUE(def.IsTotal);
  ASSERT_EQ(def.Lines.size(), 2u);  // in their order
  EXPECT_EQ(def.Lines[0].DstFieldName, QStringLiteral("Sarjam"));
  EXPECT_EQ(def.Lines[0].ContentExpVar, 1);
  EXPECT_EQ(def.Lines[0].FixStr, QStringLiteral("v $"));
  // The seeded line never set a variable. That reads as -1, which keeps it apart from index 0.
  EXPECT_EQ(def.Lines[1].ContentExpVar, -1);
  EXPECT_THROW(LoadSalesExpDef(key + 10), Exception);

  // The first three codes nest by prefix: 01, then 0101, then 010101. The fourth row has category
  // 0 and must not become an entry of its own.
  const struct {
    int Cat, Num;
    const char* Code;
  } locs[] = {{1, 2, "01"}, {2, 3, "0101"}, {3, 5, "010101"}, {0, 9, "0102"}};
  int n = 0;
  for (const auto& l : locs)
    conn->execute(
        QStringLiteral("insert into _GeoLocs (gl_Num, gl_Code, gl_CDC, gl_Name, gl_StateCat) values (?, ?, 0, ?, ?)"),
        {DbValue(l.Num), DbValue(QString::fromLatin1(l.Code)), DbValue(QStringLiteral("loc %1").arg(++n)),
         DbValue(l.Cat)});
  TStateCatCache cats;
  LoadStateCats(cats);
  EXPECT_EQ(cats.Count(), 1);
  int state = 0, city = 0;
  // The code looked up is 010101 with one more digit, so it can only be found by prefix. The
  // expected city joins the numbers of the three levels: 2 * 100000 + 3 * 1000 + 5 = 203005.
  cats.Find(QStringLiteral("0101019"), state, city);
  EXPECT_EQ(state, 2);
  EXPECT_EQ(city, 203005);
}

VIVUR_CDSFRAME_ROADS(ExpDefClientTest);

}  // namespace

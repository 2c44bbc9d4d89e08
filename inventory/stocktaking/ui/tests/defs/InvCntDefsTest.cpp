// The stock-taking definitions on both backends, in process and over
// vivur-server: the definitions as the module makes them, a sheet read
// back through one sheet's definition with its lines' joined columns, and
// the field events (the sheet's warehouse before the goods, unknown keys
// by their messages, a date before the books start).
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/tests/InvBaseFixture.h"
#include "inventory/stocktaking/ui/InvCntArtsDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/QStringPrint.h"

#include <algorithm>

namespace {

// Messages and captions are compared through UTF-8 decoding because some of them hold Persian
// text, as in the price method check below. fromLatin1 would garble it and is used here for plain
// ASCII field names only.
QString cntfa(const char* s) { return QString::fromUtf8(s); }

// Each test starts from two goods, two warehouses, one batch and one sheet with two lines,
// inserted by SQL. Tests look keys up by code or from a one-row table instead of assuming their
// values, so another sheet or batch in the seed would make those lookups ambiguous.
class InvCntDefs : public InvBaseTest {
 protected:
  static void SetUpTestSuite() {
    InvBaseTest::SetUpTestSuite();
    RegisterInvCntArtsDDModule();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    InvBaseTest::SetUp();
    // A skip or fatal failure in the base SetUp ends only that function, so it is checked again
    // here before the connection and app are used.
    if (IsSkipped() || HasFatalFailure())
      return;
    exec("insert into _Units (ut_Code, ut_Name) values (6, 'each')");
    app->RefreshUnits();
    exec("insert into _Stocks (st_Code, st_Name) values (3, 'main')");
    exec("insert into _Stocks (st_Code, st_Name) values (4, 'east')");
    exec("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (1, 'special', 4)");
    // The cross join inserts one 'bolt' for each pair of unit and pattern, so it relies on both
    // tables holding a single row.
    exec(
        "insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_Unit, mat_BatchBased, mat_FinPatKey) select '01', "
        "'bolt', 1, ut_Num, 1, mfp_Key from _Units, _MatFinPats");
    exec("insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_Unit) select '02', 'nut', 1, ut_Num from _Units");
    // Both goods are placed in both warehouses, and the place carries the warehouse code ('row 3',
    // 'row 4'). A line read back therefore shows which warehouse its place was joined from.
    exec(
        "insert into _MatStock (mst_MatKey, mst_StockKey, mst_Location) select mat_Key, st_Key, 'row ' || st_Code "
        "from _Mats, _Stocks");
    exec("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (8, ?, 'spring')", {DbValue::fromDateTime(45000)});
    exec(
        "insert into _InvCntArts (icart_Code, icart_StockKey, icart_Date, icart_Desc) select 1, st_Key, ?, 'shelf "
        "count' from _Stocks where st_Code = 4",
        {DbValue::fromDateTime(45001)});
    // Counts are stored multiplied by 10000, so 50000 reads back as 5 and 40000 as 4.
    exec(
        "insert into _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey, ictr_InvBatchKey, ictr_Cnt1, ictr_CntFinal) "
        "select icart_Key, mat_Key, ib_Key, 50000, 40000 from _InvCntArts, _Mats, _InvBatches where mat_Code = '01'");
    // The second line has neither batch nor counts, which covers the empty side of the joined
    // columns.
    exec(
        "insert into _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey) select icart_Key, mat_Key from _InvCntArts, "
        "_Mats where mat_Code = '02'");
  }
  void TearDown() override {
    // The dataset goes before the base fixture takes down what it was opened on.
    ds.reset();
    InvBaseTest::TearDown();
  }
  void exec(const char* sql, const QVector<DbValue>& params = {}) { conn->execute(QString::fromUtf8(sql), params); }
  int key(const char* sql) { return number(QString::fromUtf8(sql)); }

  // One sheet through the sheet's definition, the named line fields used:
  // its lines.
  TDataSet* open(int sheetKey, const QStringList& lineFields = {}) {
    // Assigning ds destroys the dataset of an earlier call, so a lines pointer returned before
    // must not be used after calling open again.
    ds = definitionDataSet(RequireInvCntArtsDD().dd_InvCntArt,
                           {QStringLiteral("icart_StockName"), QStringLiteral("icart_Desc")});
    // Key 0 becomes -1, a key no sheet has, so the dataset opens empty and a test can append its
    // own sheet. The condition has to be set before the opening.
    ds->GetDataSetDef(nullptr)->WhereClause = QStringLiteral("icart_Key = %1").arg(sheetKey ? sheetKey : -1);
    TDataSetDef* lines = ds->GetDataSetDef(RequireInvCntArtsDD().dsd_InvCntTranses);
    // Only the extra joined columns need naming, and before the opening. The tests read
    // ictr_MatCode, ictr_InvBatchCode and the counts without asking for them.
    for (QString f : lineFields)
      lines->UseField(f, nullptr, QString());
    ds->OpenOrCreate();
    return dynamic_cast<TDataSetField*>(ds->FieldByName(QStringLiteral("InvCntTransesDS")))->NestedDataSet();
  }
  // Turns the outcome of a step into text: empty when it went through, "abort" for a silent
  // EAbort, otherwise the message. EAbort is itself an Exception, so its handler must come first.
  static QString refusal(const std::function<void()>& step) {
    try {
      step();
    } catch (const EAbort&) {
      return QStringLiteral("abort");
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }

  std::unique_ptr<TDynamicCDS> ds;
};

TEST_P(InvCntDefs, TheDefinitionsAreMadeAsTheScreensUseThem) {
  TInvCntArtsDD_DM& m = RequireInvCntArtsDD();
  EXPECT_EQ(m.dd_InvCntArts->DDId, 214);
  EXPECT_EQ(m.dd_InvCntArt->DDId, 214);
  // One sheet has the list's fields in place of its placeholder; inside
  // the editor its key, warehouse and date are read-only, in the list not.
  const QStringList list = DefFieldNames(m.dsd_InvCntArts), one = DefFieldNames(m.dsd_InvCntArt);
  // List equality also compares the order, so the single sheet must give the same fields in the
  // same sequence.
  EXPECT_EQ(one, list);
  EXPECT_FALSE(one.contains(QStringLiteral("dsd_InvCntArts")));
  for (const char* f : {"icart_Key", "icart_StockKey", "icart_Date"})
    EXPECT_TRUE(m.dsd_InvCntArt->FindField(QString::fromLatin1(f))->ReadOnly) << f;
  for (const char* f : {"icart_StockKey", "icart_Date", "icart_Code"})
    EXPECT_FALSE(m.dsd_InvCntArts->FindField(QString::fromLatin1(f))->ReadOnly) << f;
  EXPECT_FALSE(m.dsd_InvCntArt->FindField(QStringLiteral("icart_Desc"))->ReadOnly);
  // The price methods by name.
  TDDField* method = m.dsd_InvCntTranses->FindField(QStringLiteral("ictr_PriceMethod"));
  // The next lines dereference the field, so a missing one has to end the test here.
  ASSERT_NE(method, nullptr);
  // The five entries have indexes 0 to 4. The last one belongs to method 4, which the seeded
  // pattern uses.
  EXPECT_EQ(method->PickList()->Count(), 5);
  EXPECT_EQ(method->PickList()->Strings(4), cntfa("شناسايي ويژه"));
  // The flags are compared as a whole, so any further flag on the final count fails the test as
  // well.
  EXPECT_EQ(m.dsd_InvCntTranses->FindField(QStringLiteral("ictr_CntFinal"))->ProviderFlags, TProviderFlags(pfInUpdate));
}

// A sheet reads back with its warehouse, and its lines with their goods,
// unit, batch, pattern, place in the sheet's warehouse and counts.
TEST_P(InvCntDefs, ASheetReadsBackWithItsLinesJoinedColumns) {
  const int sheet = key("select icart_Key from _InvCntArts");
  TDataSet* lines = open(sheet, {"ictr_MatName", "ictr_MatUnitName", "ictr_InvBatchName", "mst_Location",
                                 "ictr_MatFinPatName", "ictr_PriceMethod"});
  EXPECT_EQ(ds->FieldByName(QStringLiteral("icart_StockCode"))->AsInteger(), 4);
  EXPECT_EQ(ds->FieldByName(QStringLiteral("icart_StockName"))->AsString(), QStringLiteral("east"));
  EXPECT_EQ(ds->FieldByName(QStringLiteral("icart_Desc"))->AsString(), QStringLiteral("shelf count"));
  QStringList got;
  for (lines->First(); !lines->Eof(); lines->Next())
    got << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
               .arg(lines->FieldByName(QStringLiteral("ictr_MatCode"))->AsString(),
                    lines->FieldByName(QStringLiteral("ictr_MatName"))->AsString(),
                    lines->FieldByName(QStringLiteral("ictr_MatUnitName"))->AsString(),
                    lines->FieldByName(QStringLiteral("ictr_InvBatchCode"))->AsString(),
                    lines->FieldByName(QStringLiteral("mst_Location"))->AsString(),
                    lines->FieldByName(QStringLiteral("ictr_PriceMethod"))->AsString(),
                    lines->FieldByName(QStringLiteral("ictr_Cnt1"))->AsString(),
                    lines->FieldByName(QStringLiteral("ictr_CntFinal"))->AsString(),
                    lines->FieldByName(QStringLiteral("ictr_Cnt2"))->IsNull() ? QStringLiteral("-")
                                                                              : QStringLiteral("?"));
  // The opening asks for no line order. Each text begins with the goods code, so sorting puts 01
  // before 02.
  std::sort(got.begin(), got.end());
  // The price method comes back as its number, 4, not its name. For 'nut' the batch, method and
  // both counts are empty strings, which leaves two spaces after 'each' and four before the dash.
  // The dash stands for a null second count.
  EXPECT_EQ(got,
            (QStringList{QStringLiteral("01 bolt each 8 row 4 4 5 4 -"), QStringLiteral("02 nut each  row 4    -")}));
}

// The goods wait for the sheet's warehouse; keys unknown are refused by
// their messages; an emptied name drops the goods; a sheet is not dated
// before the books start.
TEST_P(InvCntDefs, TheFieldEventsJudgeWhatIsTyped) {
  TDataSet* lines = open(0, {"ictr_MatName", "ictr_InvBatchName"});
  // The new sheet gets a code but no warehouse, the state in which a goods code must be refused.
  ds->Append();
  ds->FieldByName(QStringLiteral("icart_Code"))->SetAsInteger(2);
  lines->Append();
  // The refusal comes from setting the field, with no Post involved.
  EXPECT_EQ(refusal([&] { lines->FieldByName(QStringLiteral("ictr_MatCode"))->SetAsString(QStringLiteral("02")); }),
            cntfa(SCntStockBeforeMat));
  lines->Cancel();
  ds->Cancel();

  const int sheet = key("select icart_Key from _InvCntArts");
  lines = open(sheet, {"ictr_MatName", "ictr_InvBatchName"});
  lines->Append();
  lines->FieldByName(QStringLiteral("ictr_MatCode"))->SetAsString(QStringLiteral("02"));
  EXPECT_EQ(lines->FieldByName(QStringLiteral("ictr_MatName"))->AsString(), QStringLiteral("nut"));
  EXPECT_EQ(lines->FieldByName(QStringLiteral("ictr_MatKey"))->AsInteger(),
            key("select mat_Key from _Mats where mat_Code = '02'"));
  lines->FieldByName(QStringLiteral("ictr_InvBatchKey"))->SetAsInteger(key("select ib_Key from _InvBatches"));
  EXPECT_EQ(lines->FieldByName(QStringLiteral("ictr_InvBatchName"))->AsString(), QStringLiteral("spring"));
  const struct {
    const char* field;
    const char* message;
  } unknown[] = {{"ictr_MatKey", SCntMatNotFound}, {"ictr_InvBatchKey", SCntBatchNotFound}};
  // No row has key 999999, so each key field must answer with its own message.
  for (const auto& u : unknown)
    EXPECT_EQ(refusal([&] { lines->FieldByName(QString::fromLatin1(u.field))->SetAsInteger(999999); }),
              cntfa(u.message))
        << u.field;
  lines->FieldByName(QStringLiteral("ictr_MatName"))->SetAsString(QString());
  EXPECT_TRUE(lines->FieldByName(QStringLiteral("ictr_MatKey"))->IsNull());
  lines->Cancel();

  // The list's own dataset: its warehouse and date change there.
  ds = definitionDataSet(RequireInvCntArtsDD().dd_InvCntArts, {QStringLiteral("icart_StockName")});
  // No condition is set here, so the whole list is read. The seeded sheet is its only row and
  // therefore the one edited.
  ds->OpenOrCreate();
  ds->Edit();
  EXPECT_EQ(refusal([&] { ds->FieldByName(QStringLiteral("icart_StockKey"))->SetAsInteger(999999); }),
            cntfa(SCntStockNotFound));
  // The sheet was seeded in 'east', so reading 'main' shows that typing code 3 moved the warehouse
  // and refreshed its name.
  ds->FieldByName(QStringLiteral("icart_StockCode"))->SetAsString(QStringLiteral("3"));
  EXPECT_EQ(ds->FieldByName(QStringLiteral("icart_StockName"))->AsString(), QStringLiteral("main"));
  // The two dates stand on either side of the limit: 31 December 2021 is refused and 1 January
  // 2022 accepted, so the fixture's books must start on that January day.
  EXPECT_EQ(refusal([&] { ds->FieldByName(QStringLiteral("icart_Date"))->SetAsDateTime(EncodeDate(2021, 12, 31)); }),
            cntfa(SCntDateBeforeStart));
  EXPECT_EQ(refusal([&] { ds->FieldByName(QStringLiteral("icart_Date"))->SetAsDateTime(EncodeDate(2022, 1, 1)); }),
            QString());
  ds->Cancel();
}

// GoogleTest runs TEST_P bodies only for an instantiated suite, so this line must name the fixture
// class used above.
VIVUR_ACC_ROADS(InvCntDefs);

}  // namespace

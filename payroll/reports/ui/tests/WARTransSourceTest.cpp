// The aggregated report of one event kind on both backends, in process and
// over vivur-server: the events read once, sorted by person and effective
// date, give per person one group row per payroll month of the dates with
// the sum of the events' amounts, and a total with its cancelling row; an
// effective-date column condition.
#include "client/WARLevels.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/reports/ui/WARLevelsCDSFrame.h"
#include "payroll/reports/ui/WARSourceParams.h"
#include "payroll/reports/ui/WAggedRepCDSFrame.h"
#include "payroll/reports/ui/WAggedRepDD_DM.h"
#include "payroll/reports/ui/WAggedRepPrnTmpl.h"
#include "payroll/reports/ui/tests/WARTestKit.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/screens/ui/tests/WPayrollAppTest.h"
#include "payroll/worksheets/ui/WTransListCDSFrame.h"
#include "payroll/worksheets/ui/WTransParamsFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/PrinterSetupFrame.h"

#include <map>

namespace {

// Pins each test date to 2025, the year after the base year 2024 that prepareDatabase sets, so the
// wage month numbers follow from fixed dates.
TDateTime wartDay(int month, int day) { return EncodeDate(2025, month, day); }

// Sets up one event kind with an amount field, three persons and seven events, then reaches the
// report in two ways. run() calls the calculator directly on a bare dataset, while kindReport()
// builds the kind's screen over a stored form. Both group by person and then month, so their
// expected figures come from the same events list.
class WARTransSourceTest : public WPayrollAppTest {
 protected:
  // The order matters: the kind's key must exist before its table can be created, and the table
  // before the amount column can be added. Field number 1 of the kind is the column wtr_TR1 that
  // the events and the reports use.
  void prepareDatabase() override {
    conn->execute("update _orva_SysInf set orvsys_WBaseYear = 2024, orvsys_WBaseMonth = 0, orvsys_WDateIsLatin = 1");
    conn->executeBatch(
        "insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u'); "
        "insert into _WTransKinds (trk_Code, trk_Name) values (1, 'leave')");
    // Read without a filter, so this relies on the kind just inserted being the only one.
    kind = conn->scalar("select trk_Key from _WTransKinds").toInt();
    // The kind's table, its field definition and the matching column are committed together.
    conn->beginTransaction();
    WDataTables::CreateTransInfTable(*conn, kind);
    conn->execute(
        "insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_TransKindKey) values (1, 1, "
        "'days', ?, ?)",
        {DbValue(wdtAmount), DbValue(kind)});
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Trans, 1, wdtAmount, 0, false, kind});
    conn->commit();
    // The select yields one row per organisation unit, so the single unit above gives exactly one
    // row per person. The number also serves as card number, and person 10 gets the surname s10.
    for (int num : {10, 20, 30})
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) select ?, ?, "
          "?, 'n', 1, ou_Key from _WOrgUnits",
          {DbValue(num), DbValue(num), DbValue(QStringLiteral("s%1").arg(num))});
  }
  void SetUp() override {
    WPayrollAppTest::SetUp();
    // A skip or fatal failure in the base SetUp does not stop this override by itself, and the
    // lines below need a working app and connection.
    if (IsSkipped() || HasFatalFailure())
      return;
    const int me = app->GetUserNum();
    int n = 0;
    for (const Event& e : events) {
      // The table name cannot be a bound value, so it is put into the text. The person's key is
      // looked up from the number bound last. Amounts are stored scaled by 10000, so 3 goes in as
      // 30000, and n numbers the events from 1 within series 1.
      conn->execute(
          QStringLiteral("insert into %1 (wtr_FixKey, wtr_Series, wtr_Num, wtr_EffDate, wtr_Confirmed, "
                         "wtr_DateTime, wtr_Inserter, wtr_Confirmer, wtr_TR1) select fi_Key, 1, ?, ?, 1, ?, ?, ?, ? "
                         "from _WFixInf where fi_Num = ?")
              .arg(WDataTables::TransInfTableName(kind)),
          {DbValue(++n), DbValue::fromDateTime(e.Date), DbValue::fromDateTime(wartDay(1, 1)), DbValue(me), DbValue(me),
           DbValue(int64_t(e.Amount) * 10000), DbValue(e.Person)});
    }
  }
  struct Event {
    int Person;
    TDateTime Date;
    int Amount;
  };
  // By month, person 10 has 3 + 4 = 7 in January and 5 in March, person 20 has 7 in February, and
  // person 30 has 1 in January and 2 + 6 = 8 in February. The totals are 12, 7 and 9. Changing an
  // event means changing the literal results in the tests too.
  const std::vector<Event> events = {{10, wartDay(1, 5), 3}, {10, wartDay(1, 20), 4}, {10, wartDay(3, 2), 5},
                                     {20, wartDay(2, 1), 7}, {30, wartDay(1, 9), 1},  {30, wartDay(2, 9), 2},
                                     {30, wartDay(2, 28), 6}};
  // Runs the calculator for one column, the event amount, with params as that column's condition;
  // an empty text leaves it unrestricted. The parameters stay in p after the return and are
  // replaced by the next call.
  std::unique_ptr<TClientDataSet> run(const char* params) {
    p = std::make_unique<TWARSourceParams>(kind);
    p->AddNamePathTitle = false;
    p->DeptOUParams->DeptNums = QStringLiteral("AA");
    for (int k : {walFix, walMonth})
      p->Levels->Add()->Kind = k;
    p->Conds->Use(QStringLiteral("wtr_TR1"), QLatin1String(params));
    // The sizes must match the parameters: two levels give agr_LevelData0 and agr_LevelData1, and
    // one column gives afld_0.
    auto rep = warReportDataSet(2, 1);
    TWARCalcer::Execute(*p, *rep, nullptr);
    return rep;
  }
  int kind = 0;
  std::unique_ptr<TWARSourceParams> p;
  // The event kind's report screen over a form of the kind showing the
  // event's amount, by person and month.
  TWAggedRepCDSFrame* kindReport() {
    // Made only when no such module exists yet. Otherwise module stays null, so TearDown does not
    // free one that this fixture does not own.
    module = WAggedRepDD_DM ? nullptr : Create<TWAggedRepDD_DM>(nullptr);
    // Only wtr_TR1 is an event column, so it becomes the report's afld_0; agr_Name is one of the
    // report's own fields.
    const QString grid = QStringLiteral(
        "object Det: TZfdFrame\n  Width = 600\n  Height = 300\n  object dbg_Stored: TZfdDBGrid\n"
        "    Left = 0\n    Top = 0\n    Width = 600\n    Height = 300\n    Align = alClient\n"
        "    DataSetDef = WDDMstDSD\n    Columns = <\n      item\n        _FieldName = 'agr_Name'\n      end\n"
        "      item\n        _FieldName = 'wtr_TR1'\n      end>\n  end\nend\n");
    conn->execute(
        "insert into _FormDef (fd_Kind, fd_Order, fd_Name, fd_DetDfm, fd_WTransKindKey) values (?, 1, 'list', ?, ?)",
        {DbValue(WTRAggedRepFormKind), DbValue(grid), DbValue(kind)});
    // The kind passed here selects the event variant; the salary report is made with 0. The frame
    // is kept in the member at once so that TearDown frees it even if a later check fails.
    auto* f = Create<TWAggedRepCDSFrame>(kind);
    frame = f;
    TWAggedRepParams* rp = f->GetAggedRepParams();
    rp->AddNamePathTitle = false;
    rp->DeptOUParams->DeptNums = QStringLiteral("AA");
    // New parameters can already carry default levels, so they are cleared to leave exactly person
    // and month.
    rp->Levels->Clear();
    for (int k : {walFix, walMonth})
      rp->Levels->Add()->Kind = k;
    // The ASSERT macros need a function returning void, so a failure here is recorded and the
    // frame is still returned.
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // The frame is freed before the module, and both before the base fixture is taken down. Either
  // pointer may be null, as not every test calls kindReport().
  void TearDown() override {
    if (frame)
      frame->Free();
    frame = nullptr;
    if (module)
      module->Free();
    module = nullptr;
    WPayrollAppTest::TearDown();
  }
  TWAggedRepCDSFrame* frame = nullptr;
  TWAggedRepDD_DM* module = nullptr;
};

TEST_P(WARTransSourceTest, PersonAndMonthGroupsOfTheEvents) {
  auto rep = run("");
  std::map<QString, double> expected;
  // Keys are "person:month number", so the events of 5 and 20 January add up under one key of
  // person 10.
  for (const Event& e : events)
    expected[QStringLiteral("%1:%2").arg(e.Person).arg(app->DateToWageMonth(e.Date))] += e.Amount;
  std::map<QString, double> groups;
  QStringList order;
  QString person;
  for (rep->First(); !rep->Eof(); rep->Next()) {
    const int k = rep->FieldByName(QStringLiteral("agr_Kind"))->AsInteger();
    const double v = rep->FieldByName(QStringLiteral("afld_0"))->AsFloat();
    // The low byte of agr_Kind holds the level's kind and the higher bits the row's flags.
    // warkGroup is zero, so the byte has to be masked off and the rest compared, not tested as a
    // bit.
    if ((k & ~0xff) == warkGroup)
      groups[rep->FieldByName(QStringLiteral("agr_PrevLvlCode"))->AsString() + QLatin1Char(':') +
             rep->FieldByName(QStringLiteral("agr_LevelData1"))->AsString()] = v;
    else if (k == (walFix | warkTotal))
      order << rep->FieldByName(QStringLiteral("agr_Code"))->AsString() + QLatin1Char('=') + QString::number(v);
  }
  // Comparing whole maps also catches a surplus group. The sums are small whole numbers, so exact
  // equality of doubles holds.
  EXPECT_EQ(groups, expected);
  EXPECT_EQ(order, QStringList({"10=12", "20=7", "30=9"}));
}

TEST_P(WARTransSourceTest, AnEffectiveDateRangeColumnTakesTheEventsOfItsDates) {
  const QString params =
      QStringLiteral("<_VQXML StDate=\"%1\" EndDate=\"%2\"/>").arg(double(wartDay(1, 10))).arg(double(wartDay(2, 10)));
  auto rep = run(params.toLatin1().constData());
  QStringList totals;
  for (rep->First(); !rep->Eof(); rep->Next())
    if (rep->FieldByName(QStringLiteral("agr_Kind"))->AsInteger() == (walFix | warkTotal))
      totals << rep->FieldByName(QStringLiteral("afld_0"))->AsString();
  // Person 10 keeps only 20 January (4), since 5 January and 2 March fall outside. Person 20 keeps
  // 1 February (7). Person 30 keeps 9 February (2) and loses 9 January, one day before the range,
  // and 28 February.
  EXPECT_EQ(totals, QStringList({"4", "7", "2"}));
}

// The event kind's report screen: its form's event column totalled per
// person and month, and a person's month drilling into the event list of
// that person and the month's dates.
TEST_P(WARTransSourceTest, TheKindsScreenTotalsItsFormsColumnAndAPersonsMonthDrillsIntoItsEvents) {
  TWAggedRepCDSFrame* f = kindReport();
  ASSERT_NE(f, nullptr);
  TDynamicCDS& ds = *f->DynCDS;
  ASSERT_NE(ds.FindField(QStringLiteral("afld_0")), nullptr);
  const int month = app->DateToWageMonth(wartDay(1, 5));
  // The person level's data is the fi_Key, not the person's number, so the key is needed to find
  // the row.
  const int ten = conn->scalar("select fi_Key from _WFixInf where fi_Num = 10").toInt();
  bool found = false;
  // Next() runs once more after the match and before found is tested, so the loop ends one row too
  // far and Prior() steps back. This needs a row after the match, which the person's total
  // provides.
  for (ds.First(); !ds.Eof() && !found; ds.Next())
    found = (ds.FieldByName(QStringLiteral("agr_Kind"))->AsInteger() & ~0xff) == warkGroup &&
            ds.FieldByName(QStringLiteral("agr_LevelData0"))->AsInteger() == ten &&
            ds.FieldByName(QStringLiteral("agr_LevelData1"))->AsInteger() == month;
  ASSERT_TRUE(found);
  ds.Prior();
  EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("afld_0"))->AsFloat(), 7) << "3 and 4 of person 10";
  TWTransListParams t(kind, true);
  ASSERT_TRUE(f->DrillTransParams(t));
  // The drill turns the person's key back into a number range with both ends at 10.
  EXPECT_EQ(std::pair(int(t.FixParams.FromNum), int(t.FixParams.ToNum)), std::pair(10, 10));
  // The dates span the whole wage month, not just the days from the first to the last event in it.
  EXPECT_EQ(double(t.TransParams->FromDate), double(app->GetWageMonthStart(month)));
  EXPECT_EQ(double(t.TransParams->ToDate), double(app->GetWageMonthEnd(month)));
}

// The event kind's print dialog: its events' filter, the report's levels
// and its own conditions, and only the kind's column sets to print with;
// without one its own check refuses. What it stores goes to the template.
TEST_P(WARTransSourceTest, TheKindsPrintDialogOffersTheKindsColumnSetsAndStoresItsFilters) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  TWAggedRepCDSFrame* f = kindReport();
  ASSERT_NE(f, nullptr);
  // A column set of the kind and one of no kind.
  const QString md = QStringLiteral("object MD: TZpdMetaData\nend\n");
  const int own = StoreColumnSet(*conn, WTRAggedRepFormKind, "TWAggedRepPrnTmpl", md);
  StoreColumnSet(*conn, WTRAggedRepFormKind, "TWAggedRepPrnTmpl", md);
  conn->execute("update _PrnMetaData set pmd_WTransKindKey = ?, pmd_Desc = 'own' where pmd_Num = ?",
                {DbValue(kind), DbValue(own)});
  auto* tmpl = static_cast<TWAggedRepPrnTmpl*>(f->CreatePrnTemplate());
  auto* dlg = dynamic_cast<TWTRAggedRepPrnDlg*>(f->CreatePrnDlg());
  ASSERT_NE(dlg, nullptr) << "not the event variant's print dialog";
  // Frees the dialog and then the template when the test ends, also on a failed ASSERT, and before
  // TearDown frees the frame they came from.
  struct FreePrint {
    TPrnTemplate* t;
    TZpdPrintDlg* d;
    ~FreePrint() {
      d->Free();
      t->Free();
    }
  } freePrint{tmpl, dlg};
  f->PreparePrnTemplate(tmpl);
  dlg->LoadSetup(f, tmpl);
  EXPECT_EQ(dlg->GetText(), QString::fromUtf8(SWTRAggedRepPrnTitle));
  EXPECT_TRUE(dlg->ts_Content->TabVisible());
  EXPECT_EQ(dlg->Levels->Count(), 2);
  ASSERT_NE(dlg->PrnSetupFrame, nullptr);
  TComboBox* sets = dlg->PrnSetupFrame->cb_MD;
  ASSERT_NE(sets, nullptr);
  QStringList listed;
  for (int i = 0; i < sets->Items()->Count(); ++i)
    listed << sets->Items()->Strings(i);
  // The second stored set has no kind and must be missing from the list.
  EXPECT_EQ(listed, QStringList{QStringLiteral("own")});
  // A date range kept by the template's events' filter.
  dlg->TransParamsFrame->edt_StDate->SetDate(wartDay(1, 10));
  dlg->TransParamsFrame->edt_EndDate->SetDate(wartDay(2, 10));
  dlg->CheckSetup();
  dlg->ApplySetup(tmpl);
  EXPECT_EQ(tmpl->AggedRepParams()->Levels->Count(), 2);
  EXPECT_EQ(tmpl->AggedRepParams()->TransParams->FromDate, wartDay(1, 10));
  EXPECT_EQ(tmpl->AggedRepParams()->TransParams->ToDate, wartDay(2, 10));
  // Without a column set of the kind the print setup's own check refuses.
  conn->execute("delete from _PrnMetaData where pmd_Num = ?", {DbValue(own)});
  // Loaded again so that the dialog sees the deletion. The set without a kind is still stored, so
  // the refusal also shows that it does not count.
  dlg->LoadSetup(f, tmpl);
  try {
    dlg->CheckSetup();
    ADD_FAILURE() << "printed without a column set";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QString::fromUtf8("فرم گزارش چاپي انتخاب نشده است."));
  }
}

}  // namespace

VIVUR_ACC_ROADS(WARTransSourceTest);

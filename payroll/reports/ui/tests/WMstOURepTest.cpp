// The salary report of organisation units on both backends, in process and
// over vivur-server, over salaries posted by the post runner: unit 1 of the
// first level with the operational units 101, 102 and 103 below it, and
// the operational unit 2 of the first level; persons 1 and 3 work in 101,
// 2 in 102, 4 in 2, nobody in 103. On screen one unit with its people's
// salary rows, the rows of an independent query, stepping from unit to
// unit in code order and refusing past the last; a unit taken at its
// level shows its branch. In print the units the stepping mode selects,
// a page each, a unit without rows only with its option; a selection of
// rows lists its voucher keys once each.
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/WMstOUParamsFrame.h"
#include "payroll/definitions/ui/tests/WDefKindDialogs.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/logs/ui/WLogsLinks.h"
#include "payroll/reports/ui/WMainRecCDSFrame.h"
#include "payroll/reports/ui/WMstOURepCDSFrame.h"
#include "payroll/reports/ui/tests/WReportsTestKit.h"
#include "payroll/reports/ui/tests/WReportsWorkbook.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/screens/ui/tests/WPayrollAppTest.h"
#include "payroll/worksheets/ui/WMMParamsFrames.h"
#include "platform/data/Field.h"
#include "platform/print/Printers.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainForm.h"

#include <QFile>

#include <algorithm>
#include <tuple>

namespace {

// The message constants and literals compared here hold Persian text in UTF-8, so they must not go
// through the Latin-1 conversion used for codes and field names.
QString wout(const char* s) { return QString::fromUtf8(s); }

// The fixture stores a form in SetUp, open() shows a unit through it, and the tests compare
// shown(), what the screen's datasets hold, with expected(), a query of its own on the tables.
// Both build the same text, so one comparison covers the unit, its people, the months and the pay.
class WMstOURepTest : public WRatedPayrollTest {
 protected:
  // The base's data must exist first: the steps below rename its unit and move its people.
  void prepareDatabase() override {
    WRatedPayrollTest::prepareDatabase();
    // One person a row of the base's single unit, then the tree.
    persons(1, 4);
    // With no where clause this relies on the base having a single unit; that one becomes unit 1,
    // the parent of the 10x units.
    conn->execute("update _WOrgUnits set ou_Code = '1', ou_Name = 'u1', ou_Level = 1, ou_CDC = 2");
    // The key must be read before the inserts below, while the table still has one row and the
    // query needs no condition.
    const int root = number("select ou_Key from _WOrgUnits");
    struct Unit {
      const char* code;
      int num, level;
      bool child;
    } units[] = {{"101", 1, 2, true}, {"102", 2, 2, true}, {"103", 3, 2, true}, {"2", 2, 1, false}};
    // A child binds its parent's key as the first of five values, as in (root, 1, '101', 'u101',
    // 2). Unit 2 takes the shorter insert, which leaves ou_ParentKey out, so four values are
    // bound: (2, '2', 'u2', 1). The two conditions on child must agree, or placeholders and values
    // would not match.
    for (const Unit& u : units)
      conn->execute(u.child
                        ? "insert into _WOrgUnits (ou_ParentKey, ou_Num, ou_Code, ou_Name, ou_Level, ou_CDC) "
                          "values (?, ?, ?, ?, ?, 0)"
                        : "insert into _WOrgUnits (ou_Num, ou_Code, ou_Name, ou_Level, ou_CDC) values (?, ?, ?, ?, 0)",
                    u.child ? QVector<DbValue>{DbValue(root), DbValue(u.num), DbValue(QString::fromLatin1(u.code)),
                                               DbValue(QStringLiteral("u") + QLatin1String(u.code)), DbValue(u.level)}
                            : QVector<DbValue>{DbValue(u.num), DbValue(QString::fromLatin1(u.code)),
                                               DbValue(QStringLiteral("u") + QLatin1String(u.code)), DbValue(u.level)});
    // Units 101, 102 and 2 get people and 103 gets none, which gives the tests an operational unit
    // without rows.
    const std::pair<int, const char*> places[] = {{1, "101"}, {2, "102"}, {3, "101"}, {4, "2"}};
    for (const auto& [num, code] : places)
      conn->execute(
          "update _WFixInf set fi_OrgUnitKey = (select ou_Key from _WOrgUnits where ou_Code = ?) where fi_Num = ?",
          {DbValue(QString::fromLatin1(code)), DbValue(num)});
  }
  void SetUp() override {
    WRatedPayrollTest::SetUp();
    // A skip or a fatal failure inside the base's SetUp ends only that function, so it has to be
    // asked about here before the application and the connection are used.
    if (IsSkipped() || HasFatalFailure())
      return;
    // A module that already exists is used as it is, and ouModule stays null; TearDown then frees
    // only a module made here.
    ouModule = WOrgUnitsDD_DM ? nullptr : Create<TWOrgUnitsDD_DM>(nullptr);
    programs(1);
    // The unit's code over its rows' grid.
    const QString grid = QStringLiteral(
        "object Det: TZfdFrame\n  Width = 600\n  Height = 300\n"
        "  object dbg_OU: TZfdDBGrid\n    Left = 0\n    Top = 0\n    Width = 600\n    Height = 60\n"
        "    DataSetDef = WDDMstDSD\n    Columns = <\n      item\n        _FieldName = 'ou_Code'\n      end>\n  end\n"
        "  object dbg_Rows: TZfdDBGrid\n    Left = 0\n    Top = 60\n    Width = 600\n    Height = 240\n"
        "    DataSetDef = WDDDetDSD\n    Columns = <\n      item\n        _FieldName = 'fi_Num'\n      end\n"
        "      item\n        _FieldName = 'mi_Month'\n      end\n      item\n        _FieldName = 'mi_MA20'\n"
        "      end>\n  end\nend\n");
    // The layout goes in as the detail form of the salary report. Its two grids name the master
    // and the detail dataset definitions, so opening the form shows the unit above and its rows
    // below.
    conn->execute("insert into _FormDef (fd_Kind, fd_Order, fd_Name, fd_DetDfm) values (?, 1, 'list', ?)",
                  {DbValue(WOUMainRepFormKind), DbValue(grid)});
    // The insert leaves fd_Num to the database, so the new form's number is read back as the
    // highest one.
    form = number("select max(fd_Num) from _FormDef");
  }
  void TearDown() override {
    // The screens before the module their definitions come from.
    for (TChildFrame* f : frames)
      f->Free();
    // The pointers are dead after the loop; emptying the list keeps later teardown from meeting
    // them.
    frames.clear();
    if (ouModule)
      ouModule->Free();
    ouModule = nullptr;
    WRatedPayrollTest::TearDown();
  }
  // Keys are given by the database, so the tests name units by code and look the key up here.
  int unitKey(const char* code) {
    return number("select ou_Key from _WOrgUnits where ou_Code = ?", {DbValue(QString::fromLatin1(code))});
  }
  // Opens the salary report, kind 0, on one unit and a span of months. The frame joins frames
  // before anything can fail, so TearDown frees it in each case. PrepareReport is checked with
  // EXPECT because an ASSERT cannot be used in a function that returns a value.
  TWMstOURepCDSFrame* open(const char* code, int month, int endMonth) {
    auto* f = Create<TWMstOURepCDSFrame>(0);
    frames.push_back(f);
    TWMstOURepParams* p = f->MstOURepParams();
    p->Month = month;
    p->EndMonth = endMonth;
    p->ZfdNum = form;
    p->MstOUParams->SetMasterKey(unitKey(code));
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // "unit: person/month|pay ...", the rows sorted.
  static QString shown(TWMstOURepCDSFrame* f) {
    // Rows are gathered as text and sorted, since this comparison is about which rows are there
    // and not about their order. A unit without rows, such as 103, gives just "103:".
    QStringList rows;
    // Walking the rows moves the dataset's cursor and leaves it at the end; a caller that needs a
    // row must position it again.
    if (TOrvaCDS* ds = f->GetDetCDS())
      for (ds->First(); !ds->Eof(); ds->Next())
        rows << ds->FieldByName(QStringLiteral("fi_Num"))->AsString() + QLatin1Char('/') +
                    ds->FieldByName(QStringLiteral("mi_Month"))->AsString() + QLatin1Char('|') +
                    QString::number(ds->FieldByName(QStringLiteral("mi_MA20"))->AsCurrency().trunc());
    rows.sort();
    // The unit comes from the master dataset, so a step that changed the rows but not the unit, or
    // the reverse, shows up in the text.
    return f->DynCDS->FieldByName(QStringLiteral("ou_Code"))->AsString() + QLatin1Char(':') +
           (rows.isEmpty() ? QString() : QLatin1Char(' ') + rows.join(QLatin1Char(' ')));
  }
  // The same from the tables themselves: the salary rows of the months whose
  // unit (the salary record's, else the person's) is the unit, or lies below
  // it when taken with its branch.
  QString expected(const char* code, bool branch, int from, int to) {
    // The stored pay is divided by 10000 to give the whole amount that shown() takes from the
    // currency field. With branch set a unit also counts when its code starts with the given one:
    // "1" takes in 1, 101, 102 and 103, but not 2.
    DbCommand q(*conn,
                QStringLiteral("select f.fi_Num, m.mi_Month, m.mi_MA20 / 10000 from _WMainInf m "
                               "inner join _WFixInf f on f.fi_Key = m.mi_FixKey "
                               "inner join _WOrgUnits u on u.ou_Key = coalesce(m.mi_OrgUnitKey, f.fi_OrgUnitKey) "
                               "where m.mi_Month >= ? and m.mi_Month <= ? and (u.ou_Code = ? or (? = 1 and "
                               "substr(u.ou_Code, 1, ?) = ?))"));
    const QString c = QString::fromLatin1(code);
    // The values follow the placeholders in order. The code is bound twice, once for the exact
    // match and once for the prefix, and its length tells substr how much to compare; a branch
    // value of 0 switches the prefix part off.
    q.bindAll({DbValue(from), DbValue(to), DbValue(c), DbValue(branch ? 1 : 0), DbValue(int(c.size())), DbValue(c)});
    QStringList rows;
    for (auto cur = q.open(); cur->next();)
      rows << QStringLiteral("%1/%2|%3")
                  .arg(cur->value(0).toInt())
                  .arg(cur->value(1).toInt())
                  .arg(cur->value(2).toInt());
    rows.sort();
    return c + QLatin1Char(':') + (rows.isEmpty() ? QString() : QLatin1Char(' ') + rows.join(QLatin1Char(' ')));
  }
  // Month 1 is posted for persons 1 to 4 and month 2 only for 1 to 3, so unit 2, where person 4
  // works, has a single row over both months.
  void postAll() {
    post(1, 1, 4);
    post(2, 1, 3);
  }
  // The fd_Num of the form SetUp stores; open() selects it through ZfdNum.
  int form = 0;
  // Set only when this fixture created the module and so has to free it.
  TWOrgUnitsDD_DM* ouModule = nullptr;
};

}  // namespace

TEST_P(WMstOURepTest, OneUnitsRowsAreTheIndependentQuerysAndSteppingKeepsToOperationalUnits) {
  postAll();
  TWMstOURepCDSFrame* f = open("101", 1, 2);
  EXPECT_EQ(f->Caption(), wout(SWOUMainRepCaption));
  EXPECT_EQ(shown(f), expected("101", false, 1, 2));
  // The same rows spelled out from the posted pay: persons 1 and 3, two months each. Without this,
  // a unit that came out empty both on screen and in the query would still pass the check above.
  EXPECT_EQ(
      shown(f),
      QStringLiteral("101: 1/1|%1 1/2|%2 3/1|%3 3/2|%4").arg(pay(1, 1)).arg(pay(1, 2)).arg(pay(3, 1)).arg(pay(3, 2)));
  EXPECT_EQ(f->btn_NextPage->Hint(), wout("گزارش حقوق واحد سازماني بعدي (Ctrl+PgDn)"));
  // Each entry is one click, starting from where the last one left the report. The order of codes
  // is that of text, 101, 102, 103, 2, and unit 1 is passed over because it has children. Unit 103
  // is stepped to although it has no rows. At either end the message comes and the unit stays, and
  // the last step back leaves the report on 103.
  struct Step {
    bool next;
    const char* message;
    const char* unit;
  } steps[] = {{false, SWNoPriorOU, "101"}, {true, nullptr, "102"},  {true, nullptr, "103"},
               {true, nullptr, "2"},        {true, SWNoNextOU, "2"}, {false, nullptr, "103"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.unit);
    ModalSteps modal;
    // An answer is queued only where a message is due.
    if (s.message)
      modal.Answer(mrOk);
    // A refused step ends in EAbort after its message. It is swallowed here so that the message
    // and the unit still shown can be checked afterwards.
    try {
      f->btn_NextPrevClick(s.next ? f->btn_NextPage : f->btn_PrevPage);
    } catch (const EAbort&) {
    }
    // Where no message is due the joined text must be empty, so an unexpected message fails the
    // step too.
    EXPECT_EQ(modal.Messages.join(QLatin1Char('|')), s.message ? wout(s.message) : QString());
    EXPECT_EQ(shown(f), expected(s.unit, false, 1, 2));
  }
  // Enter on a row of unit 2: its person's salary record of the row's month.
  f->btn_NextPrevClick(f->btn_NextPage);
  // The key press below needs exactly this row, so the test stops here if the step from 103 did
  // not reach unit 2.
  ASSERT_EQ(shown(f), QStringLiteral("2: 4/1|%1").arg(pay(4, 1)));
  // The host must exist before the key is sent; the record's frame opened by it is then found
  // among the host form's frames.
  wdefstest::TDockHost host;
  f->GetDetCDS()->First();
  // The handler takes the key by reference and sets it to 0 once it has used it, so it needs a
  // variable.
  quint16 key = 13;
  f->FrameKeyDown(key, 0);
  EXPECT_EQ(key, 0);
  ASSERT_FALSE(host.Form->Frames.empty());
  auto* rec = dynamic_cast<TWMainRecCDSFrame*>(host.Form->Frames.back());
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->MainRecParams()->Month, 1);
  f->SetBounds(0, 0, 760, 360);
  EXPECT_FALSE(wdefstest::SavePicture(f, QStringLiteral("WMstOURepCDSFrame.png")).isEmpty());
}

// A unit with children is taken at its level: its branch's rows, stepping
// among the units of that level (with the operational ones above it).
TEST_P(WMstOURepTest, AUnitTakenAtItsLevelShowsItsBranchAndAMonthRangeOrdersByMonth) {
  postAll();
  // Unit 1 has children and is expected to be taken by level, while 102 has none and is not. The
  // one flag serves both as the expected ByLevel and as the branch switch of the comparison query.
  struct Case {
    const char* unit;
    int from, to;
    bool branch;
  } cases[] = {{"1", 1, 2, true}, {"1", 2, 2, true}, {"102", 1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    TWMstOURepCDSFrame* f = open(c.unit, c.from, c.to);
    EXPECT_EQ(f->MstOURepParams()->MstOUParams->ByLevel, c.branch);
    EXPECT_EQ(shown(f), expected(c.unit, c.branch, c.from, c.to));
    const QString order = f->DetDSD->OrderByClause;
    // The detail's order clause names the month only when the range covers more than one: 1 to 2
    // has it, 2 to 2 and 1 to 1 do not.
    EXPECT_EQ(order.contains(QLatin1String("wm_Month")), c.from != c.to) << order.toStdString();
    // The rows come month after month.
    int last = 0;
    for (TOrvaCDS* ds = f->GetDetCDS(); ds && !ds->Eof(); ds->Next()) {
      const int month = ds->FieldByName(QStringLiteral("mi_Month"))->AsInteger();
      EXPECT_GE(month, last);
      last = month;
    }
  }
  // Unit 1 at level one steps to unit 2, the next unit of that level.
  TWMstOURepCDSFrame* f = open("1", 1, 2);
  f->btn_NextPrevClick(f->btn_NextPage);
  EXPECT_EQ(shown(f), expected("2", false, 1, 2));
}

TEST_P(WMstOURepTest, TheParametersOfAnotherEventKindAreRefused) {
  // Two parameter sets of the same kind, 0, show that Assign copies both a plain field and the
  // nested unit parameters.
  TWMstOURepParams salary(0), other(0);
  other.EndMonth = 7;
  other.MstOUParams->OUCodeFrom = QStringLiteral("102");
  salary.Assign(other);
  EXPECT_EQ(salary.EndMonth, 7);
  EXPECT_EQ(salary.MstOUParams->OUCodeFrom, QStringLiteral("102"));
  conn->execute("insert into _WTransKinds (trk_Code, trk_Name) values (3, 'k')");
  const int kind = number("select max(trk_Key) from _WTransKinds");
  // The event kind's own table is created and committed before parameters of that kind are built.
  conn->beginTransaction();
  WDataTables::CreateTransInfTable(*conn, kind);
  conn->commit();
  TWMstOURepParams events(kind);
  try {
    salary.Assign(events);
    // ADD_FAILURE records the failure without throwing, so the handler below cannot hide a missing
    // refusal.
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), wout(SWMstOURepKindMismatch));
  }
}

// The voucher list of the rows selected: each voucher once; the back-pay
// vouchers of rows without back pay: the empty list's message.
TEST_P(WMstOURepTest, ASelectionWithRepeatedVoucherKeysListsEachOnce) {
  postAll();
  conn->execute("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) values (9, 9, ?, ?)",
                {DbValue::fromDateTime(46000), DbValue(kUserDept)});
  const int art = number("select max(art_Key) from _Arts");
  // Persons 1 and 3 have two months each, so four rows of unit 101 now carry the same voucher key.
  conn->execute(
      "update _WMainInf set mi_ArtKey = ? where mi_FixKey in (select fi_Key from _WFixInf where fi_Num in "
      "(1, 3))",
      {DbValue(art)});
  TWMstOURepCDSFrame* f = open("101", 1, 2);
  TOrvaCDS* rows = f->GetDetCDS();
  // The loop below selects records 1 to 4 by number, so it needs exactly these four.
  ASSERT_EQ(rows->RecordCount(), 4);
  // Record numbers start at 1. Selection works on the current row, which is why the cursor is
  // moved before each one is marked.
  for (int r = 1; r <= 4; ++r) {
    rows->SetRecNo(r);
    f->GetDetGrid()->SelectedRows()->SetCurrentRowSelected(true);
  }
  // The menu's caption is refreshed on idle; no event loop runs here, so the update is called
  // directly.
  f->UpdateOnIdle();
  // The caption counts the selected rows, 4, and not the single voucher behind them.
  EXPECT_EQ(f->mg_DetArtList->Caption(),
            FormatV(wout("مرور اسناد دستمزد مربوط به %d %s انتخاب شده"), 4, wout("رکورد")));
  QString listed;
  // The link that would open the voucher list is replaced to catch the keys. It holds a reference
  // to a local variable, so it must be reset before the test returns.
  WLogsLinks::ShowWArtList = [&](const QString& keys, bool) { listed = keys; };
  f->mi_DetArtListClick(f->mi_DetArtList_Main);
  // Four rows with one key give that key alone; a repeated key would make the text longer.
  EXPECT_EQ(listed, QString::number(art));
  try {
    f->mi_DetArtListClick(f->mi_DetArtList_BP);
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), wout(SWOURepArtListEmpty));
  }
  WLogsLinks::ShowWArtList = nullptr;
}

// The print's units: operational ones, or one level's with or without the
// operational units above it; a unit without rows only with its option.
TEST_P(WMstOURepTest, ThePrintGivesEachSelectedUnitItsPage) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  postAll();
  TWMstOURepParams params(0);
  // The column set prints the unit's name in the master band and person number and pay in the
  // detail band. These texts are what the PDF's pages are searched for later.
  const int num = StoreColumnSet(*conn, WOUMainRepFormKind, "TWMstOURepPrnTmpl",
                                 MasterDetailColumnSetDfm({40, 40, 40}, params.DDMngr->MstDSD(), {"ou_Name"},
                                                          params.DDMngr->EffDetDSD(), {"", "fi_Num", "mi_MA20"}));
  // Makes the stored column set the user's choice for this form kind before a template is created.
  app->GetSettings()->SetUserMDDef(WOUMainRepFormKind, num, false);
  // At level 2 the three 10x units are chosen, and with the earlier option also unit 2, which lies
  // at level 1 but has no children; unit 1 has children and stays out. Level 1 gives units 1 and
  // 2. Among the operational units 103 has no rows and disappears only when empty units are left
  // out.
  struct Case {
    int mode, level;
    bool earlier, leaveOutEmpty;
    QStringList units;
  } cases[] = {{WMstOULeaves, 1, false, false, {"u101", "u102", "u103", "u2"}},
               {WMstOULeaves, 1, false, true, {"u101", "u102", "u2"}},
               {WMstOUByLevel, 2, true, false, {"u101", "u102", "u103", "u2"}},
               {WMstOUByLevel, 2, false, false, {"u101", "u102", "u103"}},
               {WMstOUByLevel, 1, false, false, {"u1", "u2"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units.join(' ').toStdString());
    // The report is opened on 101 in each case, yet the pages follow the units chosen in the
    // dialog; the screen supplies the months 1 to 2.
    TWMstOURepCDSFrame* f = open("101", 1, 2);
    auto* t = static_cast<TWMstOURepPrnTmpl*>(f->CreatePrnTemplate());
    // The template is released through Free and not delete, also when an ASSERT below leaves the
    // test early.
    std::unique_ptr<TPrnTemplate, void (*)(TPrnTemplate*)> keep(t, [](TPrnTemplate* p) { p->Free(); });
    f->PreparePrnTemplate(t);
    auto* dlg = static_cast<TWOUMainRepPrnDlg*>(f->CreatePrnDlg());
    dlg->LoadSetup(f, t);
    EXPECT_EQ(dlg->GetText(), wout(SWOUMainRepPrnDlgCaption));
    TWMstOUParamsPrnFrame* units = dlg->MstOUParamsFrame;
    units->edt_StOUCode->SetCode(QString());
    units->edt_EndOUCode->SetCode(QString());
    units->cb_LedgerMode->SetItemIndex(c.mode);
    // The mode's change handler is called directly after the index is set, as when a user picks
    // the mode.
    units->cb_LedgerModeChange(units->cb_LedgerMode);
    units->edt_Level->SetText(QString::number(c.level));
    units->cb_WithEarlierLeaves->SetChecked(c.earlier);
    units->cb_NoEmptyMasters->SetChecked(c.leaveOutEmpty);
    units->cb_NewPagePerOU->SetChecked(true);
    // The dialog's checks run before its values are written into the template. The dialog can be
    // freed after that, because the template holds what the print needs.
    dlg->CheckSetup();
    dlg->ApplySetup(t);
    dlg->Free();
    // The template's dataset needs the application's connection and host to fetch its rows, so
    // both are set before the run.
    t->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    t->DynCDS->Host = app;
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    const QString pdf = testkit::tempDir() + QStringLiteral("/WMstOURep.pdf");
    // The cases share one path; without the removal a print that wrote nothing would be judged by
    // the pages of the case before.
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    // The page analyzer set above is global to the prints, so it is cleared again after each run.
    SetPrnPageAnalyzer({});
    const QStringList pages = cupsqueue::PdfPageTexts(pdf);
    // The loop below indexes both lists with one counter, so a different number of pages has to
    // stop the test here.
    ASSERT_EQ(pages.size(), c.units.size()) << pages.join("\n---\n").toStdString();
    for (qsizetype i = 0; i < pages.size(); ++i)
      EXPECT_TRUE(pages[i].contains(c.units[i])) << pages[i].toStdString();
    // Unit 101's page carries its people's pay.
    EXPECT_TRUE(pages[0].contains(QString::number(pay(1, 2)))) << pages[0].toStdString();
  }
}

// The print frame's checks, in the order the dialog meets them.
TEST_P(WMstOURepTest, ThePrintFrameChecksTheLevelAndTheCodeRange) {
  auto* frame = Create<TWMstOUParamsPrnFrame>(nullptr);
  std::unique_ptr<TWMstOUParamsPrnFrame, void (*)(TWMstOUParamsPrnFrame*)> keep(
      frame, [](TWMstOUParamsPrnFrame* p) { p->Free(); });
  // By level, 0 and 21 are refused and 20 is accepted; for operational units the level is not
  // checked, so 0 passes. Codes are compared as text: "2" to "101" is refused because "2" sorts
  // after "101", although the number is smaller. Equal ends are a valid range, and a start without
  // an end is accepted.
  struct Case {
    int mode;
    const char *level, *from, *to;
    QString error;
  } cases[] = {
      {WMstOUByLevel, "0", "", "", wout(SWOULevelRange)},
      {WMstOUByLevel, "21", "", "", wout(SWOULevelRange)},
      {WMstOUByLevel, "20", "", "", QString()},
      {WMstOULeaves, "0", "", "", QString()},
      {WMstOULeaves, "1", "2", "101", FormatV(wout(SWOUCodeRange), wout("واحد سازمانی"))},
      {WMstOULeaves, "1", "101", "101", QString()},
      {WMstOULeaves, "1", "2", "", QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    frame->cb_LedgerMode->SetItemIndex(c.mode);
    frame->cb_LedgerModeChange(frame->cb_LedgerMode);
    // The level can be edited only in the mode that uses it.
    EXPECT_EQ(frame->edt_Level->Enabled(), c.mode == WMstOUByLevel);
    frame->edt_Level->SetText(QString::fromLatin1(c.level));
    frame->edt_StOUCode->SetCode(QString::fromLatin1(c.from));
    frame->edt_EndOUCode->SetCode(QString::fromLatin1(c.to));
    // Stays empty unless Validate throws, so the accepted cases and the refused ones share one
    // comparison.
    QString error;
    try {
      frame->Validate();
    } catch (const Exception& e) {
      error = e.message();
    }
    EXPECT_EQ(error, c.error);
  }
  // The restart of page numbers follows its page option; a workbook has no pages.
  frame->cb_NewPagePerOU->SetChecked(false);
  frame->cb_NewPagePerOUClick(frame->cb_NewPagePerOU);
  EXPECT_FALSE(frame->cb_ResetPageNum->Enabled());
  frame->cb_NewPagePerOU->SetChecked(true);
  frame->cb_NewPagePerOUClick(frame->cb_NewPagePerOU);
  EXPECT_TRUE(frame->cb_ResetPageNum->Enabled());
  frame->DisablePaging();
  EXPECT_FALSE(frame->cb_NewPagePerOU->Enabled());
  EXPECT_FALSE(frame->cb_ResetPageNum->Enabled());
  TWMstOUParams p;
  frame->GetParams(p);
  // The box for a new page per unit was checked before paging was disabled; the parameters must
  // still come out without it.
  EXPECT_FALSE(p.NewPagePerMaster);
  EXPECT_FALSE(p.ResetPageNumPerMaster);
}

TEST_P(WMstOURepTest, TheReportNeeds1122AndItsPrint973) {
  postAll();
  {
    // Each call sets the whole list of withheld facilities: this one withholds the report's, and
    // the empty list further down gives everything back.
    withoutFacilities({WOUMainRepFacility});
    ModalSteps steps;
    steps.Answer(mrOk);
    // The refusal shows one message and then raises EAbort, so both the exception and the message
    // count are checked.
    EXPECT_THROW(ShowWMstOURep(0), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  withoutFacilities(std::vector<int>{});
  TWMstOURepCDSFrame* f = open("101", 1, 1);
  // Withheld only after the report is open, so the refusal that follows comes from the print and
  // not from the screen.
  withoutFacilities({WRepPrintFacility});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(f->CreatePrnTemplate(), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

// The salary report of units written into a workbook: the units the print
// dialog's unit frame chooses, one row each in the base table, and under
// each its people's salaries of the months the export carries in the
// "Det" table, bound to their unit's row. Without the report's facility or
// the prints' the export is refused with an error.
TEST_P(WMstOURepTest, TheWorkbookExportWritesEachUnitAndItsSalaries) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  postAll();
  const QString path = testkit::tempDir() + QStringLiteral("/wmstourep-export.xlsx");
  QFile::remove(path);
  // The workbook gets a base table and a "Det" table with their column heads. PrepareWorkbook
  // returns an error text, so an empty string means it worked.
  ASSERT_EQ(
      wrxl::PrepareWorkbook(path, {{QStringLiteral("OrvaWOUMain1"), {"XKEY", "ou_Code"}, {}},
                                   {QStringLiteral("OrvaWOUMainDet"), {"XMKEY", "fi_Num", "mi_Month", "mi_MA20"}, {}}}),
      QString());
  {
    TXlsxEditor book;
    book.Open(path);
    // The inner block ends the export objects and the editor before the file is read back.
    auto x = TWMstOURepPrnTmpl::CreateForExcel(WOrgUnitsDD().dd_WOUMainRepPat, book.Tables());
    auto* t = static_cast<TWMstOURepPrnTmpl*>(x->Template);
    EXPECT_TRUE(t->ForExcel);
    // The base name is the table's name without its final 1.
    EXPECT_EQ(x->DataDef->XL_BaseLOName, QStringLiteral("OrvaWOUMain"));
    TWMstOURepParams* p = t->MstOURepParams();
    EXPECT_FALSE(p->FromTranses());
    std::vector<TObject*> extra;
    // This call must come before the months are assigned: XLMonths is expected to be there after
    // it. The list is compared by address and order, so it must hold the template's own parameter
    // objects and not copies.
    x->AddExtraDataSets(extra);
    ASSERT_NE(t->XLMonths, nullptr);
    EXPECT_EQ(extra, (std::vector<TObject*>{p->FixParams.get(), p->DeptOUParams.get(), p->MainParams.get(),
                                            p->BPParams.get(), t->XLMonths.get()}));
    TWXLMonths months;
    months.SetStartMonth(1);
    months.SetEndMonth(2);
    // The export's months reach the print dialog from here; the step below finds 1 and 2 in its
    // month frames.
    t->XLMonths->Assign(months);
    // The dialog's print form, as a user has one.
    app->GetSettings()->SetUserMDDef(
        WOUMainRepFormKind,
        StoreColumnSet(*conn, WOUMainRepFormKind, "TWMstOURepPrnTmpl",
                       MasterDetailColumnSetDfm({40, 40, 40}, p->DDMngr->MstDSD(), {"ou_Name"}, p->DDMngr->EffDetDSD(),
                                                {"", "fi_Num", "mi_MA20"})),
        false);
    // Answers are used in the order they are queued: the message about a missing printer, if one
    // is due, comes before the dialog.
    ModalSteps steps;
    // Without a printer the print dialog says so before it shows.
    if (PrinterNames().isEmpty())
      steps.Answer(mrOk);
    // Runs while the dialog is shown modally. It makes the choices a user would and sets the modal
    // result, without which the dialog would stay open.
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TWOUMainRepPrnDlg*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->StMonthFrame->GetMonth(), 1);
      EXPECT_EQ(d->EndMonthFrame->GetMonth(), 2);
      TWMstOUParamsPrnFrame* units = d->MstOUParamsFrame;
      units->edt_StOUCode->SetCode(QString());
      units->edt_EndOUCode->SetCode(QString());
      units->cb_LedgerMode->SetItemIndex(WMstOULeaves);
      units->cb_LedgerModeChange(units->cb_LedgerMode);
      units->edt_Level->SetText(QStringLiteral("1"));
      f->SetModalResult(mrOk);
    });
    x->XL_Export([] { return Create<TWOUMainRepPrnDlg>(nullptr); });
    // The check below reads the file and not the editor's memory, so the changes have to be saved
    // first.
    book.Save();
  }
  const QJsonObject read = sheettest::ReadWorkbook(path);
  ASSERT_FALSE(read.contains(QStringLiteral("error"))) << read.value(QStringLiteral("error")).toString().toStdString();
  // The first column is the key the export gives each unit, counted from 1, and the second its
  // code. Unit 103 is written although it has no salaries, and unit 2 gets key 4.
  EXPECT_EQ(wrxl::SheetRows(read, 0, 2), (QStringList{"1|101", "2|102", "3|103", "4|2"}));
  QStringList rows = wrxl::SheetRows(read, 1, 4);
  rows.sort();
  QStringList expectedRows;
  // The first number is the unit's export key and not its code: 4 stands for unit 2. Key 3, unit
  // 103, has no detail rows, and person 4 has only month 1. That makes seven rows, compared after
  // sorting.
  for (const auto& [unit, num, month] :
       {std::tuple{1, 1, 1}, std::tuple{1, 1, 2}, std::tuple{1, 3, 1}, std::tuple{1, 3, 2}, std::tuple{2, 2, 1},
        std::tuple{2, 2, 2}, std::tuple{4, 4, 1}})
    expectedRows << QStringLiteral("%1|%2|%3|%4").arg(unit).arg(num).arg(month).arg(pay(num, month));
  EXPECT_EQ(rows, expectedRows);

  // The facilities are withheld one at a time, so each must be enough to refuse the export by
  // itself.
  for (int withheld : {WOUMainRepFacility, WRepPrintFacility}) {
    SCOPED_TRACE(withheld);
    withoutFacilities({withheld});
    ModalSteps none;
    try {
      TWMstOURepPrnTmpl::CreateForExcel(WOrgUnitsDD().dd_WOUMainRepPat, {});
      // EAbort has its own handler ahead of the general one, which would otherwise take it as
      // well: here the caller must get an error with a text and not a silent end.
      ADD_FAILURE() << "made";
    } catch (const EAbort&) {
      ADD_FAILURE() << "a silent abort";
    } catch (const Exception& e) {
      EXPECT_FALSE(e.Message.isEmpty());
    }
  }
  withoutFacilities(std::vector<int>{});
}

// Parameterised tests run only when their suite is instantiated; this supplies the parameters for
// the tests above.
VIVUR_ACC_ROADS(WMstOURepTest);

namespace {

// One fixed year, so the events differ only in month and day.
TDateTime woutDay(int month, int day) { return EncodeDate(2025, month, day); }

// The event report of one kind: persons 10 and 20 in unit 1, 30 in unit 2,
// their events on several dates.
class WMstOUTransRepTest : public WPayrollAppTest {
 protected:
  void prepareDatabase() override {
    conn->execute("update _orva_SysInf set orvsys_WBaseYear = 2024, orvsys_WBaseMonth = 0, orvsys_WDateIsLatin = 1");
    // Both units stand at level 1 without a parent. The kind gets code 1, the number a workbook's
    // comment uses to name it.
    conn->executeBatch(
        "insert into _WOrgUnits (ou_Num, ou_Code, ou_Name, ou_Level, ou_CDC) values (1, '1', 'u1', 1, 0); "
        "insert into _WOrgUnits (ou_Num, ou_Code, ou_Name, ou_Level, ou_CDC) values (2, '2', 'u2', 1, 0); "
        "insert into _WTransKinds (trk_Code, trk_Name) values (1, 'leave')");
    // The kind's key, which the database assigns, is what names its event table and selects the
    // report; it is a different value from the code.
    kind = conn->scalar("select trk_Key from _WTransKinds").toInt();
    conn->beginTransaction();
    WDataTables::CreateTransInfTable(*conn, kind);
    conn->commit();
    // The unit's key is looked up inside the insert by its code. The person's number also serves
    // as card number and in the surname, so 10 becomes "s10".
    for (const auto& [num, unit] : {std::pair{10, "1"}, std::pair{20, "1"}, std::pair{30, "2"}})
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) select ?, ?, "
          "?, 'n', 1, ou_Key from _WOrgUnits where ou_Code = ?",
          {DbValue(num), DbValue(num), DbValue(QStringLiteral("s%1").arg(num)), DbValue(QString::fromLatin1(unit))});
  }
  void SetUp() override {
    WPayrollAppTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    ouModule = WOrgUnitsDD_DM ? nullptr : Create<TWOrgUnitsDD_DM>(nullptr);
    const int me = app->GetUserNum();
    // Person, number, date: numbered out of date order.
    const struct {
      // By date unit 1 gives 10/2 and 20/5 on 5 January, 10/1 on the 20th and 20/3 on 1 February.
      // The two events of one day share the series 1, so the number decides between them. An order
      // by number alone would start with 10/1.
      int person, num;
      TDateTime date;
    } events[] = {{10, 1, woutDay(1, 20)},
                  {10, 2, woutDay(1, 5)},
                  {20, 3, woutDay(2, 1)},
                  {30, 4, woutDay(1, 9)},
                  {20, 5, woutDay(1, 5)}};
    // The table's name is put into the text because a name cannot be bound as a value; everything
    // else is bound. The row's person key is selected through the person's number.
    for (const auto& e : events)
      conn->execute(QStringLiteral("insert into %1 (wtr_FixKey, wtr_Series, wtr_Num, wtr_EffDate, wtr_Confirmed, "
                                   "wtr_DateTime, wtr_Inserter, wtr_Confirmer) select fi_Key, 1, ?, ?, 1, ?, ?, ? "
                                   "from _WFixInf where fi_Num = ?")
                        .arg(WDataTables::TransInfTableName(kind)),
                    {DbValue(e.num), DbValue::fromDateTime(e.date), DbValue::fromDateTime(woutDay(1, 1)), DbValue(me),
                     DbValue(me), DbValue(e.person)});
    const QString grid = QStringLiteral(
        "object Det: TZfdFrame\n  Width = 600\n  Height = 300\n"
        "  object dbg_OU: TZfdDBGrid\n    Left = 0\n    Top = 0\n    Width = 600\n    Height = 60\n"
        "    DataSetDef = WDDMstDSD\n    Columns = <\n      item\n        _FieldName = 'ou_Code'\n      end>\n  end\n"
        "  object dbg_Rows: TZfdDBGrid\n    Left = 0\n    Top = 60\n    Width = 600\n    Height = 240\n"
        "    DataSetDef = WDDDetDSD\n    Columns = <\n      item\n        _FieldName = 'fi_Num'\n      end\n"
        "      item\n        _FieldName = 'wtr_Num'\n      end>\n  end\nend\n");
    // The form is stored with the kind's key, which ties it to this one event kind.
    conn->execute(
        "insert into _FormDef (fd_Kind, fd_Order, fd_Name, fd_DetDfm, fd_WTransKindKey) values (?, 1, 'list', ?, ?)",
        {DbValue(WOUTransRepFormKind), DbValue(grid), DbValue(kind)});
    form = conn->scalar("select max(fd_Num) from _FormDef").toInt();
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    if (ouModule)
      ouModule->Free();
    ouModule = nullptr;
    WPayrollAppTest::TearDown();
  }
  // "unit: person/number ..." in the report's order.
  static QString shown(TWMstOURepCDSFrame* f) {
    // Nothing is sorted here, unlike in the salary fixture's text, so the report's own order is
    // part of the comparison.
    QString out = f->DynCDS->FieldByName(QStringLiteral("ou_Code"))->AsString() + QLatin1Char(':');
    if (TOrvaCDS* ds = f->GetDetCDS())
      for (ds->First(); !ds->Eof(); ds->Next())
        out += QLatin1Char(' ') + ds->FieldByName(QStringLiteral("fi_Num"))->AsString() + QLatin1Char('/') +
               ds->FieldByName(QStringLiteral("wtr_Num"))->AsString();
    return out;
  }
  // The same from the tables: the unit's people's events by date, series
  // and number.
  QString expected(const char* unit) {
    // The unit is taken from the person, and the order clause repeats the one the report must
    // follow.
    DbCommand q(*conn, QStringLiteral("select f.fi_Num, t.wtr_Num from %1 t inner join _WFixInf f on f.fi_Key = "
                                      "t.wtr_FixKey inner join _WOrgUnits u on u.ou_Key = f.fi_OrgUnitKey where "
                                      "u.ou_Code = ? order by t.wtr_EffDate, t.wtr_Series, t.wtr_Num")
                           .arg(WDataTables::TransInfTableName(kind)));
    q.bindAll({DbValue(QString::fromLatin1(unit))});
    QString out = QString::fromLatin1(unit) + QLatin1Char(':');
    for (auto cur = q.open(); cur->next();)
      out += QStringLiteral(" %1/%2").arg(cur->value(0).toInt()).arg(cur->value(1).toInt());
    return out;
  }
  int kind = 0, form = 0;
  // Frames are freed by this fixture's own TearDown, so a test adds each one as soon as it is
  // created.
  std::vector<TChildFrame*> frames;
  TWOrgUnitsDD_DM* ouModule = nullptr;
};

}  // namespace

TEST_P(WMstOUTransRepTest, AUnitsPeoplesEventsInDateOrderAndTheNextUnitsAfterThem) {
  // Creating the frame with a kind other than 0 makes it the event report; caption, hints and
  // fields follow from that.
  auto* f = Create<TWMstOURepCDSFrame>(kind);
  frames.push_back(f);
  TWMstOURepParams* p = f->MstOURepParams();
  p->ZfdNum = form;
  p->MstOUParams->SetMasterKey(conn->scalar("select ou_Key from _WOrgUnits where ou_Code = '1'").toInt());
  ASSERT_TRUE(f->PrepareReport(false));
  EXPECT_EQ(f->Caption(), wout(SWOUTransRepCaption));
  EXPECT_EQ(f->btn_NextPage->Hint(), wout("گزارش رخدادهاي واحد سازماني بعدي (Ctrl+PgDn)"));
  EXPECT_EQ(shown(f), expected("1"));
  // The literal order keeps the check independent of the query's order clause, and it includes the
  // tie on 5 January.
  EXPECT_EQ(shown(f), QStringLiteral("1: 10/2 20/5 10/1 20/3"));
  // The detail is tied to the master's current unit through the :ou_Key parameter.
  EXPECT_TRUE(f->DetDSD->WhereClause.contains(QLatin1String("fi_OrgUnitKey = :ou_Key")))
      << f->DetDSD->WhereClause.toStdString();
  f->btn_NextPrevClick(f->btn_NextPage);
  EXPECT_EQ(shown(f), expected("2"));
  EXPECT_EQ(shown(f), QStringLiteral("2: 30/4"));
  // The event's voucher list follows the rows: none of them has a voucher.
  WLogsLinks::ShowWArtList = [](const QString&, bool) { ADD_FAILURE() << "an empty list opened"; };
  try {
    f->mi_DetArtListClick(f->mi_DetTRArtList);
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), wout(SWOURepArtListEmpty));
  }
  WLogsLinks::ShowWArtList = nullptr;
}

// The events report of units for a workbook takes its kind from the units'
// table's comment (WTK= the kind's code) and carries the events' filter; a
// comment without a kind, or naming none, is refused with its message.
TEST_P(WMstOUTransRepTest, TheWorkbookTemplateTakesTheKindOfItsTablesComment) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  const QString path = testkit::tempDir() + QStringLiteral("/wmstoutrans-export.xlsx");
  // Builds a new workbook whose base table carries the given comment. The old file is removed
  // first, so each case starts from its own comment, and the result is an error text that is empty
  // on success.
  auto prepare = [&](const char* comment) {
    QFile::remove(path);
    return wrxl::PrepareWorkbook(
        path, {{QStringLiteral("OrvaWOUTransList1"), {"XKEY", "ou_Code"}, QString::fromLatin1(comment)},
               {QStringLiteral("OrvaWOUTransListDet"), {"XMKEY", "fi_Num", "wtr_Num"}, {}}});
  };
  // The kind stands after other text and a semicolon, so it has to be found within the comment.
  ASSERT_EQ(prepare("units;WTK=1"), QString());
  {
    TXlsxEditor book;
    book.Open(path);
    auto x = TWMstOURepPrnTmpl::CreateForExcel(WOrgUnitsDD().dd_WOUTransRepPat, book.Tables());
    auto* t = static_cast<TWMstOURepPrnTmpl*>(x->Template);
    TWMstOURepParams* p = t->MstOURepParams();
    // The comment names code 1, and the parameters must hold the key found for it.
    EXPECT_EQ(p->TransKindKey, kind);
    EXPECT_EQ(x->DataDef->XL_BaseLOName, QStringLiteral("OrvaWOUTransList"));
    std::vector<TObject*> extra;
    x->AddExtraDataSets(extra);
    ASSERT_NE(t->XLMonths, nullptr);
    // An event report carries the one event filter where the salary report has its two pay
    // filters, so the list is one shorter.
    EXPECT_EQ(extra, (std::vector<TObject*>{p->FixParams.get(), p->DeptOUParams.get(), p->TransParams.get(),
                                            t->XLMonths.get()}));
  }
  // Code 9 belongs to no kind, as only code 1 was inserted, and "x" is not a number; each has its
  // own message, which quotes the value from the comment.
  const struct {
    const char* comment;
    QString message;
  } refused[] = {{"", wout(SWXLNoTransKind)},
                 {"WTK=9", FormatV(wout(SWXLTransKindNotFound), 9)},
                 {"WTK=x", FormatV(wout(SWXLBadTransKind), QStringLiteral("x"))}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.comment);
    ASSERT_EQ(prepare(c.comment), QString());
    TXlsxEditor book;
    book.Open(path);
    try {
      TWMstOURepPrnTmpl::CreateForExcel(WOrgUnitsDD().dd_WOUTransRepPat, book.Tables());
      ADD_FAILURE() << "made";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, c.message);
    }
  }
}

// Both reports' forms, print templates and column sets open in the payroll
// definition dialogs: the salary report's without an event kind and
// without forms, the event report's for the kind the command names with
// that kind's stored form listed; a new form's defaults come from the
// report for the kind.
TEST_P(WMstOUTransRepTest, TheDefinitionDialogsOfBothReportsOpen) {
  // The form kinds must be registered before the definition dialogs are asked for them.
  RegisterWMstOURepDefKinds();
  const TClassInfo* mst = &TWMstZfdDefDlg::StaticClassInfo();
  const TClassInfo* report = &TWMstOURepCDSFrame::StaticClassInfo();
  // The last value of each entry is the number of stored forms the dialog must list: 0 for the
  // salary report, since this fixture stores none, and 1 for the event form from SetUp.
  wdefstest::CheckDefKindDialogs(*conn,
                                 {{WOUMainRepFormKind, 0, mst, report, QString(), 0},
                                  {WOUTransRepFormKind, kind, mst, report, QStringLiteral("leave"), 1}},
                                 [&](const wdefstest::TDefKindCase& c, TBaseCDSFrame* made) {
                                   // The cast holds because both entries name the same report
                                   // class. A frame made for a kind must read from events, and one
                                   // made for kind 0 must not.
                                   EXPECT_EQ(static_cast<TWMstOURepCDSFrame*>(made)->MstOURepParams()->FromTranses(),
                                             c.TransKindKey > 0);
                                 });
}

VIVUR_ACC_ROADS(WMstOUTransRepTest);

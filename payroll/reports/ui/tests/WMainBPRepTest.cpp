// The back-pay history of a salary record on both backends, in process and
// over vivur-server, over month 1 posted and then recalculated by three
// back-pay runs after the rates were revised (person 1 in every run,
// person 2 in one, person 3 never): the rows of a salary are its runs in
// the order they were made, each the difference of its run; stepping goes
// from person to person and stops at the month's ends; the marked rows
// open their difference record and their vouchers, each voucher once; an
// opening from another report shows every salary and every state; the
// print gives each salary with rows its page; the report needs 967 and its
// print 973 besides.
#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/Settings.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/tests/WDefKindDialogs.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/reports/ui/WMainBPRepCDSFrame.h"
#include "payroll/reports/ui/WMainRecCDSFrame.h"
#include "payroll/reports/ui/tests/WReportsTestKit.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WPrgRunners.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/vouchers/ui/WArtListCDSFrame.h"
#include "payroll/worksheets/ui/WBaseRecPrnTmpl.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WFixRecCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainForm.h"

#include <QApplication>
#include <algorithm>

namespace {

QString wmbt(const char* s) { return QString::fromUtf8(s); }

// The runs in the order they are made, with the time each is dated at
// afterwards (not in the order of their keys) and the rise of each person's
// rate (in rials) before it.
struct TWmbtRun {
  const char* desc;
  int atMonth;
  int rise1, rise2;
};
const TWmbtRun kWmbtRuns[] = {{"نخستين", 3, 1, 0}, {"دومين", 1, 2, 1}, {"سومين", 2, 4, 0}};

class WMainBPRepTest : public WRatedPayrollTest {
 protected:
  // The voucher list's definitions, made once as the program makes them.
  static void SetUpTestSuite() {
    RegisterVouchersDDModules();
    RegisterAccountsDDModules();
    CreateDDModules(nullptr);
    WRatedPayrollTest::SetUpTestSuite();
  }
  void prepareDatabase() override {
    WRatedPayrollTest::prepareDatabase();
    persons(1, 3);
  }
  void SetUp() override {
    WRatedPayrollTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    programs(1);
    post(1, 1, 3);
    for (const TWmbtRun& r : kWmbtRuns) {
      backPay(r);
      if (HasFatalFailure())
        return;
    }
    const QString grid = QStringLiteral(
        "object Det: TZfdFrame\n  Width = 600\n  Height = 300\n"
        "  object dbg_Main: TZfdDBGrid\n    Left = 0\n    Top = 0\n    Width = 600\n    Height = 100\n"
        "    DataSetDef = WDDMstDSD\n    Columns = <\n      item\n        _FieldName = 'fi_Num'\n      end>\n  end\n"
        "  object dbg_BP: TZfdDBGrid\n    Left = 0\n    Top = 100\n    Width = 600\n    Height = 200\n"
        "    DataSetDef = WDDDetDSD\n    Columns = <\n      item\n        _FieldName = 'bpi_BPLDesc'\n      end\n"
        "      item\n        _FieldName = 'bpi_MA20'\n      end>\n  end\nend\n");
    conn->execute("insert into _FormDef (fd_Kind, fd_Order, fd_Name, fd_DetDfm) values (?, 1, 'list', ?)",
                  {DbValue(WMainBPRepFormKind), DbValue(grid)});
    form = number("select max(fd_Num) from _FormDef");
  }
  // The rates risen, the month's salaries gathered into the worksheet and
  // recalculated under one back-pay run dated afterwards.
  void backPay(const TWmbtRun& r) {
    conn->execute("update _WFixInf set fi_FI1 = fi_FI1 + ? where fi_Num = 1", {DbValue(int64_t(r.rise1) * 10000)});
    conn->execute("update _WFixInf set fi_FI1 = fi_FI1 + ? where fi_Num = 2", {DbValue(int64_t(r.rise2) * 10000)});
    conn->execute("delete from _WBPWRInf");
    conn->execute(
        "insert into _WBPWRInf (bpwri_MainKey, bpwri_FixKey, bpwri_Dept, bpwri_OrgUnitKey, bpwri_Month) "
        "select mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month from _WMainInf order by mi_Key");
    QStringList rows;
    auto cur = conn->query("select bpwri_Key from _WBPWRInf order by bpwri_Key");
    while (cur->next())
      rows << cur->value(0).toString();
    cur.reset();
    int done = 0, errors = 0;
    TWBPRunner bp(1, wmbt(r.desc), QString());
    bp.RunBPForPersons(rows.join(QLatin1Char(',')), nullptr, int(rows.size()), done, errors);
    ASSERT_EQ(errors, 0);
    conn->execute("update _WBPLog set bpl_DateTime = ? where bpl_Desc = ?",
                  {DbValue::fromDateTime(EncodeDate(2022, r.atMonth, 1)), DbValue(wmbt(r.desc))});
  }
  TWMainBPRepCDSFrame* open(int num) {
    auto* f = Create<TWMainBPRepCDSFrame>();
    frames.push_back(f);
    TWMainBPRepParams* p = f->MainBPRepParams();
    p->Month = p->EndMonth = 1;
    p->ZfdNum = form;
    p->MstFixParams->SetMasterKey(fixKey(num));
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // "person: desc|difference ..." of the screen.
  static QString shown(TWMainBPRepCDSFrame* f) {
    QString out = f->DynCDS->FieldByName(QStringLiteral("fi_Num"))->AsString() + QLatin1Char(':');
    TOrvaCDS* rows = f->GetDetCDS();
    if (!rows)
      return out + QStringLiteral(" no rows");
    for (rows->First(); !rows->Eof(); rows->Next())
      out += QLatin1Char(' ') + rows->FieldByName(QStringLiteral("bpi_BPLDesc"))->AsString() + QLatin1Char('|') +
             QString::number(rows->FieldByName(QStringLiteral("bpi_MA20"))->AsCurrency().trunc());
    return out;
  }
  // The same read independently from the tables.
  QString expected(int num) {
    QString out = QString::number(num) + QLatin1Char(':');
    auto c = conn->query(
        "select bpl_Desc, bpi_MA20 from _WBPInf inner join _WBPLog on bpl_Key = bpi_BPLogKey "
        "inner join _WFixInf on fi_Key = bpi_FixKey where fi_Num = ? and bpi_Month = 1 order by bpl_DateTime",
        {DbValue(num)});
    while (c->next())
      out +=
          QLatin1Char(' ') + c->value(0).toString() + QLatin1Char('|') + QString::number(c->value(1).toInt64() / 10000);
    return out;
  }
  int logKey(const char* desc) {
    return number("select bpl_Key from _WBPLog where bpl_Desc = ?", {DbValue(wmbt(desc))});
  }
  // Marks the detail rows of the runs.
  static void mark(TWMainBPRepCDSFrame* f, const QStringList& descs) {
    TOrvaCDS* rows = f->GetDetCDS();
    for (rows->First(); !rows->Eof(); rows->Next())
      if (descs.contains(rows->FieldByName(QStringLiteral("bpi_BPLDesc"))->AsString()))
        f->GetDetGrid()->SelectedRows()->SetCurrentRowSelected(true);
  }
  static QString sortedKeys(const QString& keys) {
    QStringList list = keys.split(QLatin1Char(','), Qt::SkipEmptyParts);
    std::sort(list.begin(), list.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return list.join(QLatin1Char(','));
  }
  int form = 0;
};

}  // namespace

// Each salary's rows are its runs by their time, not by their keys, each
// the difference its run found; stepping goes person to person and stops
// at the ends of the persons and of the months with the messages.
TEST_P(WMainBPRepTest, ASalarysRowsAreItsRunsByTimeAndSteppingStopsAtTheEnds) {
  ASSERT_EQ(expected(1), wmbt("1: دومين|4 سومين|8 نخستين|2"));
  TWMainBPRepCDSFrame* f = open(1);
  EXPECT_EQ(f->Caption(), wmbt(SWMainBPRepCaption));
  EXPECT_EQ(shown(f), expected(1));
  struct Step {
    const char* button;
    const char* message;
    int person;
  } steps[] = {{"prev", SWNoPriorFix, 1}, {"next", nullptr, 2},         {"next", nullptr, 3},
               {"next", SWNoNextFix, 3},  {"month+", SWNoNextMonth, 3}, {"month-", SWNoPriorMonth, 3},
               {"prev", nullptr, 2}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.button) + " " + std::to_string(s.person));
    const QString b = QString::fromLatin1(s.button);
    TToolButton* button = b == "prev"     ? f->btn_PrevPage
                          : b == "next"   ? f->btn_NextPage
                          : b == "month+" ? f->btn_LastPage
                                          : f->btn_FirstPage;
    ModalSteps modal;
    if (s.message)
      modal.Answer(mrOk);
    try {
      f->btn_NextPrevClick(button);
    } catch (const EAbort&) {
    }
    EXPECT_EQ(modal.Messages.join(QLatin1Char('|')), s.message ? wmbt(s.message) : QString());
    EXPECT_EQ(f->MainBPRepParams()->Month, 1);
    EXPECT_EQ(shown(f), expected(s.person));
  }
  EXPECT_EQ(expected(3), QStringLiteral("3:"));
}

// The detail rows' conditions: the runs asked for, the voucher states (both:
// none), the order of the runs whatever the sort.
TEST_P(WMainBPRepTest, TheRowsConditionsAreTheRunsAndTheVoucherState) {
  struct Case {
    const char* logs;
    int artStates;
    QStringList present, absent;
  } cases[] = {
      {"AA", 3, {}, {"bpi_BPLogKey", "IsNull(bpi_ArtKey"}},
      {"5,7", 3, {"bpi_BPLogKey in (5,7)"}, {"IsNull(bpi_ArtKey"}},
      {"AA", 1, {"IsNull(bpi_ArtKey, bpi_MainArtKey) is not null"}, {"bpi_BPLogKey"}},
      {"9", 2, {"bpi_BPLogKey in (9)", "IsNull(bpi_ArtKey, bpi_MainArtKey) is null"}, {"not null"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.artStates);
    TWMainBPRepParams p;
    p.Month = p.EndMonth = 1;
    p.BPParams->BPLogKeys = QString::fromLatin1(c.logs);
    p.BPParams->BPArtStates = c.artStates;
    TDataSetDef* detail = p.DDMngr->EffDetDSD();
    p.ApplyDetailFilter(detail);
    for (const QString& s : c.present)
      EXPECT_TRUE(detail->WhereClause.contains(s)) << detail->WhereClause.toStdString();
    for (const QString& s : c.absent)
      EXPECT_FALSE(detail->WhereClause.contains(s)) << detail->WhereClause.toStdString();
    EXPECT_EQ(detail->OrderByClause, QStringLiteral("(BPL.bpl_DateTime)"));
  }
  // Only the second run's rows, through the screen.
  TWMainBPRepCDSFrame* f = open(1);
  f->MainBPRepParams()->BPParams->BPLogKeys = QString::number(logKey("دومين"));
  f->ApplyParams();
  f->DynCDS->MarkXMLStale();
  f->RefreshData(true);
  EXPECT_EQ(shown(f), wmbt("1: دومين|4"));
}

// Three marked rows of which two carry one voucher and the third none of
// its own (the salary's voucher instead): the list opens on two keys; rows
// without any voucher are refused with the message; the salary's own
// voucher opens from the master.
TEST_P(WMainBPRepTest, TheMarkedRowsVouchersOpenEachOnce) {
  auto newArt = [&](int num) {
    return number(
        "insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW) values (?, ?, ?, ?, 4) "
        "returning art_Key",
        {DbValue(num), DbValue(num), DbValue::fromDateTime(46000), DbValue(kUserDept)});
  };
  const int x = newArt(9), y = newArt(10);
  const int person = fixKey(1);
  conn->execute("update _WBPInf set bpi_ArtKey = ? where bpi_FixKey = ? and bpi_BPLogKey in (?, ?)",
                {DbValue(x), DbValue(person), DbValue(logKey("نخستين")), DbValue(logKey("دومين"))});
  conn->execute("update _WBPInf set bpi_MainArtKey = ? where bpi_FixKey = ? and bpi_BPLogKey = ?",
                {DbValue(y), DbValue(person), DbValue(logKey("سومين"))});
  TWMainBPRepCDSFrame* f = open(1);
  // The salary itself has no voucher.
  try {
    f->mi_WArtListClick(f->mi_WArtList);
    ADD_FAILURE() << "opened";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), wmbt(SWMainBPRepNoArt));
  }
  mark(f, {wmbt("نخستين"), wmbt("دومين"), wmbt("سومين")});
  f->UpdateOnIdle();
  EXPECT_EQ(f->mi_DetWArtList->Caption(), FormatV(wmbt(SWMainBPRepArtMarked), 3));
  EXPECT_EQ(f->btn_DetView->Hint(), FormatV(wmbt(SWMainBPRepDetViewMarked), 3) + QStringLiteral(" (Enter)"));
  const QString both = QStringLiteral("%1,%2").arg(std::min(x, y)).arg(std::max(x, y));
  EXPECT_EQ(sortedKeys(f->MarkedArtKeys()), both);
  wdefstest::TDockHost dock;
  f->mi_DetWArtListClick(f->mi_DetWArtList);
  TWArtListCDSFrame* shownList = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    for (QWidget* c : w->findChildren<QWidget*>())
      if (auto* l = dynamic_cast<TWArtListCDSFrame*>(c))
        shownList = l;
  ASSERT_NE(shownList, nullptr) << "the voucher list did not open";
  EXPECT_EQ(sortedKeys(shownList->Keys()), both);
  EXPECT_EQ(shownList->Keys().split(QLatin1Char(',')).size(), 2);
  shownList->Free();
  // The second person's one row has no voucher at all.
  f->GetDetGrid()->SelectedRows()->Clear();
  {
    ModalSteps modal;
    f->btn_NextPrevClick(f->btn_NextPage);
  }
  ASSERT_EQ(shown(f), expected(2));
  try {
    f->mi_DetWArtListClick(f->mi_DetWArtList);
    ADD_FAILURE() << "opened";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), wmbt(SWMainBPRepNoArts));
  }
  conn->execute("update _WMainInf set mi_ArtKey = ? where mi_FixKey = ?", {DbValue(y), DbValue(fixKey(2))});
  f->RefreshData(true);
  f->mi_WArtListClick(f->mi_WArtList);
  for (QWidget* w : QApplication::topLevelWidgets())
    for (QWidget* c : w->findChildren<QWidget*>())
      if (auto* l = dynamic_cast<TWArtListCDSFrame*>(c); l && l->Keys() == QString::number(y))
        shownList = l;
  ASSERT_NE(shownList, nullptr);
  EXPECT_EQ(shownList->Keys(), QString::number(y));
  shownList->Free();
}

// Enter on two marked rows opens the difference record of those two runs
// of the person's month.
TEST_P(WMainBPRepTest, EnterOpensTheDifferenceRecordOfTheMarkedRuns) {
  TWMainBPRepCDSFrame* f = open(1);
  wdefstest::TDockHost host;
  mark(f, {wmbt("نخستين"), wmbt("سومين")});
  quint16 key = 13;
  f->FrameKeyDown(key, 0);
  EXPECT_EQ(key, 0);
  ASSERT_FALSE(host.Form->Frames.empty());
  auto* rec = dynamic_cast<TWBPRecCDSFrame*>(host.Form->Frames.back());
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->BPRecParams()->Month, 1);
  EXPECT_EQ(sortedKeys(rec->BPRecParams()->BPParams->BPLogKeys), QStringLiteral("%1,%2")
                                                                     .arg(std::min(logKey("نخستين"), logKey("سومين")))
                                                                     .arg(std::max(logKey("نخستين"), logKey("سومين"))));
  f->SetBounds(0, 0, 760, 360);
  EXPECT_FALSE(wdefstest::SavePicture(f, QStringLiteral("WMainBPRepCDSFrame.png")).isEmpty());
}

// From another report the caller's filters come along with every salary
// shown and the state of every salary.
TEST_P(WMainBPRepTest, FromAnotherReportEverySalaryAndEveryStateIsShown) {
  wdefstest::TDockHost host;
  TWBPParams bp(true);
  bp.MainState = 2;
  bp.BPArtStates = 1;
  TWMainParams main(false, true);
  main.HideBPedRecs = true;
  TWMainBPRepCDSFrame* f = TWMainBPRepCDSFrame::ShowForMain(fixKey(1), 1, false, nullptr, &bp, &main);
  ASSERT_NE(f, nullptr);
  TWMainBPRepParams* p = f->MainBPRepParams();
  EXPECT_EQ(p->BPParams->MainState, 0);
  EXPECT_EQ(p->BPParams->BPArtStates, 1);
  EXPECT_FALSE(p->MainParams->HideBPedRecs);
  EXPECT_EQ(p->MstFixParams->MasterKey, fixKey(1));
  // No run carries a voucher: none of the rows.
  EXPECT_EQ(shown(f), QStringLiteral("1:"));
}

// Shift+F5 on the pay slip opens the history of its person and month with
// the slip's filters, every salary shown and the state reset.
TEST_P(WMainBPRepTest, ShiftF5OnThePaySlipOpensTheHistoryOfItsMonth) {
  const int slipForm = storedForm(WPayBillFormKind, {"fi_Num", "mi_MA20"});
  auto* slip = Create<TWPayBillCDSFrame>();
  frames.push_back(slip);
  TWPayBillParams* sp = slip->PayBillParams();
  sp->Month = sp->EndMonth = 1;
  sp->ZfdNum = slipForm;
  sp->MstFixParams->SetMasterKey(fixKey(1));
  sp->BPParams->MainState = 2;
  sp->MainParams->HideBPedRecs = false;
  ASSERT_TRUE(slip->PrepareReport(false));
  sp->MainParams->HideBPedRecs = true;
  wdefstest::TDockHost host;
  quint16 key = 116;
  slip->FrameKeyDown(key, 1u << ssShift);
  EXPECT_EQ(key, 0);
  ASSERT_FALSE(host.Form->Frames.empty());
  auto* f = dynamic_cast<TWMainBPRepCDSFrame*>(host.Form->Frames.back());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->MainBPRepParams()->BPParams->MainState, 0);
  EXPECT_FALSE(f->MainBPRepParams()->MainParams->HideBPedRecs);
  EXPECT_EQ(shown(f), expected(1));
}

// Persons 1 to 3 over month 1, person 3 without back pay: with persons
// without rows left out, a page each for persons 1 and 2 with their runs.
TEST_P(WMainBPRepTest, ThePrintGivesEachSalaryWithRowsItsPageInPersian) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  conn->execute("update _WFixInf set fi_Surname = ? where fi_Num = 1", {DbValue(wmbt("احمدي"))});
  conn->execute("update _WFixInf set fi_Surname = ? where fi_Num = 2", {DbValue(wmbt("بهرامي"))});
  conn->execute("update _WFixInf set fi_Surname = ? where fi_Num = 3", {DbValue(wmbt("تهراني"))});
  {
    TWMainBPRepParams params;
    const int num =
        StoreColumnSet(*conn, WMainBPRepFormKind, "TWMainBPRepPrnTmpl",
                       MasterDetailColumnSetDfm({50, 40, 40}, params.DDMngr->MstDSD(), {"fi_Surname"},
                                                params.DDMngr->EffDetDSD(), {"", "bpi_BPLDesc", "bpi_MA20"}));
    app->GetSettings()->SetUserMDDef(WMainBPRepFormKind, num, false);
  }
  TWMainBPRepCDSFrame* f = open(1);
  auto* t = static_cast<TWMainBPRepPrnTmpl*>(f->CreatePrnTemplate());
  f->PreparePrnTemplate(t);
  auto* dlg = static_cast<TWMainBPRepPrnDlg*>(f->CreatePrnDlg());
  dlg->LoadSetup(f, t);
  EXPECT_EQ(dlg->GetText(), wmbt(SWMainBPRepPrnDlgCaption));
  EXPECT_EQ(dlg->StMonthFrame->GetMonth(), 1);
  dlg->MstFixParamsFrame->edt_StPNum->SetText(QStringLiteral("1"));
  dlg->MstFixParamsFrame->edt_EndPNum->SetText(QStringLiteral("3"));
  dlg->MstFixParamsFrame->cb_NoEmptyMasters->SetChecked(true);
  dlg->MstFixParamsFrame->cb_NewPagePerFix->SetChecked(true);
  dlg->CheckSetup();
  dlg->ApplySetup(t);
  dlg->Free();
  // The print frees its template.
  TPrnTemplate* run = t;
  QString pdf;
  const QString text = wdefstest::PrintToText(run, app, QStringLiteral("wmainbprep.pdf"), &pdf);
  const QStringList pages = cupsqueue::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 2) << text.toStdString();
  const char* surnames[] = {"احمدي", "بهرامي"};
  for (int i = 0; i < 2; ++i) {
    const QString page = wdefstest::Printed(pages[i]);
    EXPECT_TRUE(page.contains(wdefstest::Printed(wmbt(surnames[i])))) << page.toStdString();
    auto c = conn->query(
        "select bpl_Desc, bpi_MA20 from _WBPInf inner join _WBPLog on bpl_Key = bpi_BPLogKey "
        "inner join _WFixInf on fi_Key = bpi_FixKey where fi_Num = ?",
        {DbValue(i + 1)});
    int rows = 0;
    while (c->next()) {
      ++rows;
      EXPECT_TRUE(page.contains(wdefstest::Printed(c->value(0).toString()))) << page.toStdString();
      EXPECT_TRUE(page.contains(QString::number(c->value(1).toInt64() / 10000))) << page.toStdString();
    }
    EXPECT_EQ(rows, i == 0 ? 3 : 1);
  }
  EXPECT_FALSE(text.contains(wdefstest::Printed(wmbt("تهراني")))) << text.toStdString();
  const QStringList lines = cupsqueue::Tool("pdffonts", {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_GT(lines.size(), 2);
  for (qsizetype i = 2; i < lines.size(); ++i) {
    const QStringList cols = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_GE(cols.size(), 5) << lines[i].toStdString();
    EXPECT_EQ(cols[cols.size() - 5], QStringLiteral("yes")) << lines[i].toStdString();
  }
}

// The dialog: its caption, the posted months only, the display forms of
// its kind; without a form chosen it stays with its message.
TEST_P(WMainBPRepTest, TheDialogOffersThePostedMonthsAndRequiresADisplayForm) {
  auto* f = Create<TWMainBPRepCDSFrame>();
  frames.push_back(f);
  f->MainBPRepParams()->Month = 1;
  f->MainBPRepParams()->MstFixParams->SetMasterKey(fixKey(2));
  auto* dlg = static_cast<TWMainBPRepDlg*>(f->CreateReportDlg());
  struct Free {
    TWMainBPRepDlg* d;
    ~Free() { d->Free(); }
  } freeDlg{dlg};
  dlg->ParamsToControls(f);
  EXPECT_EQ(dlg->GetText(), wmbt(SWMainBPRepCaption));
  EXPECT_EQ(dlg->MonthFrame->lbl_Month->Caption(), wmbt(SWMainBPRepMonthLabel));
  EXPECT_EQ(dlg->MonthFrame->cb_Month->Items()->Count(), 1);
  ASSERT_EQ(dlg->cb_Zfd->Items()->Count(), 1);
  dlg->cb_Zfd->SetItemIndex(0);
  dlg->CheckParams();
  dlg->ControlsToParams(f);
  EXPECT_EQ(f->MainBPRepParams()->ZfdNum, form);
  EXPECT_EQ(f->MainBPRepParams()->MstFixParams->MasterKey, fixKey(2));
  dlg->cb_Zfd->SetItemIndex(-1);
  try {
    dlg->CheckParams();
    ADD_FAILURE() << "accepted without a form";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), wmbt(SWRecNoDisplayForm));
  }
}

// The history's forms are kept in the plain payroll form dialog (they bind
// no program) beside its templates and column sets; a form the
// program-bound dialog stored before (its form of that dialog's class)
// still opens in the designer and on the screen.
TEST_P(WMainBPRepTest, TheHistorysFormsOpenInThePlainFormDialogWithTheFormsStoredBefore) {
  conn->execute(
      "insert into _FormDef (fd_Kind, fd_Order, fd_Name, fd_FormDfm, fd_DetDfm) select fd_Kind, 2, 'before', ?, "
      "fd_DetDfm from _FormDef where fd_Num = ?",
      {DbValue("object ZfdForm1: TWZfdForm\n  Caption = 'before'\n  ClientWidth = 600\n  ClientHeight = 300\n"
               "  XMLData = '<ZFD/>'\nend\n"),
       DbValue(form)});
  const int before = number("select max(fd_Num) from _FormDef");
  RegisterWMainBPRepDefKind();
  wdefstest::CheckDefKindDialogs(
      *conn,
      {{WMainBPRepFormKind, 0, &TWZfdDefDlg::StaticClassInfo(), &TWMainBPRepCDSFrame::StaticClassInfo(), QString(), 2}},
      nullptr, [&](const wdefstest::TDefKindCase&, TWZfdDefDlg* dlg) {
        EXPECT_FALSE(dynamic_cast<TWMstZfdDefDlg*>(dlg));
        ASSERT_TRUE(dlg->FormDefCDS->Locate(QStringLiteral("fd_Num"), before, {}));
        TZfdForm* made = dlg->CreateNewForm();
        EXPECT_NO_THROW(dlg->LoadForm(made, nullptr));
        EXPECT_EQ(made->Caption(), QStringLiteral("before"));
        made->Free();
      });
  form = before;
  TWMainBPRepCDSFrame* f = open(1);
  EXPECT_EQ(f->Caption(), QStringLiteral("before"));
  EXPECT_EQ(shown(f), expected(1));
}

TEST_P(WMainBPRepTest, TheReportNeeds967AndItsPrint973) {
  {
    withoutFacilities({WMainBPRepFacility});
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(TWMainBPRepCDSFrame::ShowForMain(fixKey(1), 1, false, nullptr, nullptr, nullptr), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  withoutFacilities(std::vector<int>{});
  TWMainBPRepCDSFrame* f = open(1);
  withoutFacilities({WRepPrintFacility});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(f->CreatePrnTemplate(), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

VIVUR_ACC_ROADS(WMainBPRepTest);

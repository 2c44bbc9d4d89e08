// The operations of an account, a detail account and an entity split by
// due date, on both backends, in process and over HTTP: the rows of each
// master under a due-date range as a table (an empty range lists every
// dated line and has no old and future rows, a line without a due date is
// never a line but counts in its summary row, all three summary rows hidden
// start the running balance at zero, the future row's balance is the
// master's whole balance), the summary rows' drill-downs (the old-due row
// lists exactly the lines due before the start), the main window's
// commands with their dialogs and messages, the entity balance's opener,
// and prints of code ranges with their dialogs' messages.
#include "EntityReportsFixture.h"

#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/DueDateLedger.h"
#include "controls/ZfdBaseEdit.h"
#include "core/SolarDate.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdHTMLExporter.h"
#include "report/ui/tests/ExportRig.h"
#include "treasury/receipts/ui/CFCAPTrans.h"
#include "treasury/receipts/ui/CFCAccPacksBal.h"
#include "treasury/receipts/ui/CFCLedger.h"
#include "treasury/receipts/ui/CFCLedgerDD_DM.h"
#include "treasury/receipts/ui/ReceiptsModules.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"

namespace {

TDateTime dlSolar(int month, int dayOf) { return SolarToDateTime(EncodeSolarDate(1405, month, dayOf)); }

// A report row: its kind, the line's label (none for a summary row), debit,
// credit and running balance in money units.
struct TDueLedgerRow {
  int kind;
  QString label;
  qint64 deb, cre, balance;
  bool operator==(const TDueLedgerRow&) const = default;
  friend void PrintTo(const TDueLedgerRow& r, std::ostream* os) {
    *os << "{" << r.kind << ", " << r.label.toStdString() << ", " << r.deb << ", " << r.cre << ", " << r.balance << "}";
  }
};

enum TDueLedgerOf { dloAcc, dloDet, dloPack };

// The HTML export's settings as a user answers them: a file for each
// subject, named by the naming kind, not shown.
class TDueLedgerHtmlExporter : public TZpdHTMLExporter {
 public:
  using TZpdHTMLExporter::TZpdHTMLExporter;
  int Naming = 1;
  bool ShowSettings() override {
    ShowFile = false;
    FilePerSubject = true;
    ChosenMode = Naming;
    return true;
  }
};

class DueLedgers : public EntityReportsTest {
 protected:
  // The drill-downs open the account's and the detail's operations.
  static void SetUpTestSuite() {
    EntityReportsTest::SetUpTestSuite();
    RegisterLedgersDDModules();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    EntityReportsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCLedgerDD();
    // Inside the voucher range: L2 101/-/1001 50 debit due 1405/02/10, L3
    // 101/-/20 30 credit due 02/25, L4 102/1002/1002 20 credit without a
    // due date, L5 1_1 70 debit due 04/05, L7 101/-/1002 40 credit due
    // 06/15. L1 (a voucher before the range) is due 02/20 and counts
    // nowhere.
    due("L2", dlSolar(2, 10));
    due("L3", dlSolar(2, 25));
    due("L5", dlSolar(4, 5));
    due("L7", dlSolar(6, 15));
    due("L1", dlSolar(2, 20));
  }
  // The ledger of that master (an account or detail code, an entity's
  // label) built without its dialog.
  TCFCLedgerBaseCDSFrame* ledger(TDueLedgerOf of, const char* master, TDateTime st, TDateTime end,
                                 bool hideAll = false) {
    TCFCLedgerBaseCDSFrame* f = nullptr;
    if (of == dloAcc)
      f = Create<TCFCLedgerAccCDSFrame>();
    else if (of == dloDet)
      f = Create<TCFCLedgerDetCDSFrame>();
    else
      f = Create<TCFCLedgerAccPackCDSFrame>();
    frames.push_back(f);
    TCFCLedgerBaseParams& p = f->CFCParams();
    const QString m = QString::fromLatin1(master);
    if (of == dloAcc)
      static_cast<TMstAccParams&>(p.MasterParams()).SetAccKey(accs.at(m));
    else if (of == dloDet)
      static_cast<TMstDetParams&>(p.MasterParams()).SetDetKey(dets.at(m));
    else
      SetCFCAPMaster(p, packs.at(m));
    p.ArtParams().Assign(*art);
    p.ArtParams().OpeningSpecial = true;
    p.ArtParams().Untotalize = true;
    p.StDueDate = st;
    p.EndDueDate = end;
    p.HideNoDue = p.HideOldDue = p.HideWillDue = hideAll;
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  std::vector<TDueLedgerRow> rows(TCFCLedgerBaseCDSFrame* f) {
    std::vector<TDueLedgerRow> out;
    TOrvaCDS* l = f->LinesCDS();
    auto units = [l](const char* name) { return l->GetFieldCurr(QString::fromLatin1(name)).raw() / 10000; };
    for (l->First(); !l->Eof(); l->Next()) {
      const TField* key = l->FieldByName(QStringLiteral("tr_Key"));
      out.push_back({l->GetFieldInt(QStringLiteral("tr_LineKind")),
                     key->IsNull() ? QString() : labels[key->AsInteger()], units("tr_Deb"), units("tr_Cre"),
                     units("tr_RemDebPos")});
    }
    return out;
  }
  // The labels of the operations the drill-down of the row of that kind
  // opened.
  QStringList drillDown(TCFCLedgerBaseCDSFrame* f, int kind) {
    TOrvaCDS* l = f->LinesCDS();
    bool found = false;
    for (l->First(); !l->Eof() && !found; l->Next())
      if (l->GetFieldInt(QStringLiteral("tr_LineKind")) == kind) {
        found = true;
        break;
      }
    EXPECT_TRUE(found) << kind;
    const size_t before = host->Frames.size();
    f->btn_DetViewClick(nullptr);
    EXPECT_EQ(host->Frames.size(), before + 1);
    QStringList shown;
    if (host->Frames.size() <= before)
      return shown;
    auto* ops = dynamic_cast<TBaseTransMDRepCDSFrame*>(host->Frames.back());
    EXPECT_NE(ops, nullptr);
    if (!ops)
      return shown;
    TOrvaCDS* lines = ops->LinesCDS();
    for (lines->First(); !lines->Eof(); lines->Next())
      shown << labels[lines->GetFieldInt(QStringLiteral("tr_Key"))];
    shown.sort();
    return shown;
  }
  template <class F>
  static QString refusal(F&& f) {
    try {
      f();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
};

}  // namespace

// Each master under the range 1405/02/15 to 05/31, without a range, and
// with all three summary rows hidden. The entity P1 (the group 1) and the
// group account 1 see the same lines; the account 101 its own three; the
// detail 1002 the line without a due date and the future one.
TEST_P(DueLedgers, EachMastersLinesAreSplitByDueDate) {
  const TDateTime st = dlSolar(2, 15), end = dlSolar(5, 31);
  const std::vector<TDueLedgerRow> p1 = {{dueNoDue, {}, 0, 20, -20},
                                         {dueOldDue, {}, 50, 0, 30},
                                         {dueInRange, "L3", 0, 30, 0},
                                         {dueInRange, "L5", 70, 0, 70},
                                         {dueWillDue, {}, 0, 40, 30}};
  const struct {
    const char* name;
    TDueLedgerOf of;
    const char* master;
    TDateTime st, end;
    bool hideAll;
    std::vector<TDueLedgerRow> rows;
  } cases[] = {
      {"entity, range", dloPack, "P1", st, end, false, p1},
      {"group account, range", dloAcc, "1", st, end, false, p1},
      {"entity, no range",
       dloPack,
       "P1",
       0,
       0,
       false,
       {{dueNoDue, {}, 0, 20, -20},
        {dueInRange, "L2", 50, 0, 30},
        {dueInRange, "L3", 0, 30, 0},
        {dueInRange, "L5", 70, 0, 70},
        {dueInRange, "L7", 0, 40, 30}}},
      {"entity, no range, all hidden",
       dloPack,
       "P1",
       0,
       0,
       true,
       {{dueInRange, "L2", 50, 0, 50},
        {dueInRange, "L3", 0, 30, 20},
        {dueInRange, "L5", 70, 0, 90},
        {dueInRange, "L7", 0, 40, 50}}},
      {"entity, range, all hidden",
       dloPack,
       "P1",
       st,
       end,
       true,
       {{dueInRange, "L3", 0, 30, -30}, {dueInRange, "L5", 70, 0, 40}}},
      {"account 101, range",
       dloAcc,
       "101",
       st,
       end,
       false,
       {{dueNoDue, {}, 0, 0, 0},
        {dueOldDue, {}, 50, 0, 50},
        {dueInRange, "L3", 0, 30, 20},
        {dueWillDue, {}, 0, 40, -20}}},
      {"detail 1002, range",
       dloDet,
       "1002",
       st,
       end,
       false,
       {{dueNoDue, {}, 0, 20, -20}, {dueOldDue, {}, 0, 0, -20}, {dueWillDue, {}, 0, 40, -60}}},
      {"detail group 10, range",
       dloDet,
       "10",
       st,
       end,
       false,
       {{dueNoDue, {}, 0, 20, -20}, {dueOldDue, {}, 50, 0, 30}, {dueWillDue, {}, 0, 40, -10}}},
      {"detail group 10, no range",
       dloDet,
       "10",
       0,
       0,
       false,
       {{dueNoDue, {}, 0, 20, -20}, {dueInRange, "L2", 50, 0, 30}, {dueInRange, "L7", 0, 40, -10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TCFCLedgerBaseCDSFrame* f = ledger(c.of, c.master, c.st, c.end, c.hideAll);
    EXPECT_EQ(rows(f), c.rows);
    TOrvaCDS* l = f->LinesCDS();
    l->First();
    if (c.rows.front().kind == dueNoDue) {
      EXPECT_EQ(l->GetFieldStr(QStringLiteral("tr_Desc")), t(SDueNoDue));
      EXPECT_EQ(l->GetFieldStr(QStringLiteral("tr_OtherDesc")), QString::fromLatin1(SDueNoDueEn));
    }
    if (c.rows.back().kind == dueWillDue) {
      l->Last();
      EXPECT_EQ(l->GetFieldStr(QStringLiteral("tr_Desc")), t(SDueWillDue));
    }
  }
}

// The summary rows open the master's operations of their due dates: the
// old-due row exactly the lines due before the start, the no-due row the
// lines without a due date, the future row those due after the end; a
// line opens no report.
TEST_P(DueLedgers, TheSummaryRowsDrillDownToTheirDueDates) {
  const TDateTime st = dlSolar(2, 15), end = dlSolar(5, 31);
  TCFCLedgerBaseCDSFrame* pack = ledger(dloPack, "P1", st, end);
  EXPECT_EQ(drillDown(pack, dueOldDue), QStringList{"L2"});
  EXPECT_TRUE(dynamic_cast<TCFCAPTransCDSFrame*>(host->Frames.back()));
  EXPECT_EQ(drillDown(pack, dueNoDue), QStringList{"L4"});
  EXPECT_EQ(drillDown(pack, dueWillDue), QStringList{"L7"});
  TCFCLedgerBaseCDSFrame* acc = ledger(dloAcc, "101", st, end);
  EXPECT_EQ(drillDown(acc, dueOldDue), QStringList{"L2"});
  EXPECT_TRUE(dynamic_cast<TAccTransMDRepCDSFrame*>(host->Frames.back()));
  EXPECT_EQ(drillDown(acc, dueWillDue), QStringList{"L7"});
  TCFCLedgerBaseCDSFrame* det = ledger(dloDet, "1002", st, end);
  EXPECT_EQ(drillDown(det, dueNoDue), QStringList{"L4"});
  EXPECT_TRUE(dynamic_cast<TDetTransMDRepCDSFrame*>(host->Frames.back()));
  EXPECT_EQ(drillDown(det, dueWillDue), QStringList{"L7"});
  // The current keys the main window asks for.
  EXPECT_EQ(pack->GetCurrentAccKey(), accs.at("1"));
  EXPECT_EQ(acc->GetCurrentAccKey(), accs.at("101"));
  EXPECT_EQ(det->GetCurrentDetKey(), dets.at("1002"));
}

// The main window's three commands open their dialogs: an entity is asked
// for, an inverted due range refused, then each report runs docked under
// its caption with the range's header text.
TEST_P(DueLedgers, TheMainWindowsCommandsOpenTheirDialogs) {
  RegisterReceiptsCommands();
  const TDateTime st = dlSolar(2, 15), end = dlSolar(5, 31);
  const struct {
    const char* command;
    const char* caption;
    const char* code;
    size_t rows;
  } cases[] = {{"mi_CFCLedgerAccPack", SCFCLedgerAccPackCaption, "501", 5},
               {"mi_CFCLedgerAcc", SCFCLedgerAccCaption, "101", 4},
               {"mi_CFCLedgerDet", SCFCLedgerDetCaption, "1002", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const TMainCommand* command = FindMainCommand(QString::fromLatin1(c.command));
    ASSERT_NE(command, nullptr);
    QString noEntity, badRange;
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TReportDlg*>(form);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->GetText(), t(c.caption));
      TZfdCodeEdit* code = nullptr;
      TCFCLedgerDueControls* due = nullptr;
      if (auto* d = dynamic_cast<TCFCLedgerAccPackDlg*>(dlg)) {
        code = d->ContentFrame->edt_AccPackCode;
        due = &d->ContentFrame->Due;
        noEntity = refusal([d] { d->CheckParams(); });
      } else if (auto* a = dynamic_cast<TCFCLedgerAccDlg*>(dlg)) {
        code = a->ContentFrame->edt_AccCode;
        due = &a->ContentFrame->Due;
      } else if (auto* e = dynamic_cast<TCFCLedgerDetDlg*>(dlg)) {
        code = e->ContentFrame->edt_DetCode;
        due = &e->ContentFrame->Due;
      }
      ASSERT_TRUE(code && due);
      code->SetCode(QString::fromLatin1(c.code));
      due->edt_StDate->SetDate(end);
      due->edt_EndDate->SetDate(st);
      badRange = refusal([dlg] { dlg->CheckParams(); });
      due->edt_StDate->SetDate(st);
      due->edt_EndDate->SetDate(end);
      for (TCheckBox* b : {due->cb_NoDueDateNoDisplay, due->cb_OldDueDateNoDisplay, due->cb_WillDueDateNoDisplay})
        b->SetChecked(false);
      if (auto* base = dynamic_cast<TCFCLedgerBaseDlg*>(dlg))
        base->RangeFrame->LoadRange(*art);
      dlg->btn_OK->Click();
    });
    (*command)();
    if (QLatin1String(c.command) == QLatin1String("mi_CFCLedgerAccPack"))
      EXPECT_EQ(noEntity, t(SCFCAPNoAccPack));
    EXPECT_EQ(badRange, t(SDueRangeOrder));
    ASSERT_FALSE(host->Frames.empty());
    auto* f = dynamic_cast<TCFCLedgerBaseCDSFrame*>(host->Frames.back());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), t(c.caption));
    EXPECT_EQ(rows(f).size(), c.rows);
    EXPECT_TRUE(f->CFCParams().ArtParams().Untotalize);
    QVariant range;
    f->CFCParams().GetVirtualValue(DueRangeContent, range);
    EXPECT_EQ(range.toString(), t("از %1 تا %2").arg(SolarDateText(st), SolarDateText(end)));
  }
}

// The entity balance opens the entity's ledger over its due-date range
// through the registered opener, without the dialog; an entity no longer
// there is refused and no frame stays.
TEST_P(DueLedgers, TheEntityBalanceOpensTheLedgerInItsRange) {
  RegisterReceiptsCommands();
  TCFCLedgerAccPackCDSFrame* f = TCFCLedgerAccPackCDSFrame::ShowForAccPackInRange(packs.at("P1"), art.get(), false,
                                                                                  dlSolar(2, 15), dlSolar(5, 31));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(rows(f).back(), (TDueLedgerRow{dueWillDue, {}, 0, 40, 30}));
  const size_t docked = host->Frames.size();
  conn->execute(QStringLiteral("delete from _CFCAccPacks where cfcap_Key = ?"), {DbValue(packs.at("P3"))});
  EXPECT_EQ(
      refusal([this] { TCFCLedgerAccPackCDSFrame::ShowForAccPackInRange(packs.at("P3"), art.get(), false, 0, 0); }),
      t(SCFCAPGone));
  EXPECT_EQ(host->Frames.size(), docked);
  // The balance's view button reaches the same report for its row.
  auto* bal = Create<TCFCAccPacksBalCDSFrame>();
  frames.push_back(bal);
  TCFCAccPacksBalParams& bp = bal->BalParams();
  bp.ArtParams().Assign(*art);
  bp.StDueDate = dlSolar(2, 15);
  bp.EndDueDate = dlSolar(5, 31);
  bp.AppCtrl = apbAllWithTurnover;
  ASSERT_TRUE(bal->PrepareReport(false));
  ASSERT_TRUE(bal->DynCDS->Locate(QStringLiteral("cfcap_Code"), QStringLiteral("501")));
  bal->btn_ViewClick(nullptr);
  ASSERT_EQ(host->Frames.size(), docked + 1);
  auto* opened = dynamic_cast<TCFCLedgerAccPackCDSFrame*>(host->Frames.back());
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->CFCParams().StDueDate, dlSolar(2, 15));
  EXPECT_EQ(rows(opened).size(), 5u);
}

// Prints of code ranges: the dialogs' messages (a level outside 1 to 20,
// whatever the mode; inverted codes; an inverted due range; equal codes
// pass), then each master's name over its rows with the Persian texts of
// the summary rows.
TEST_P(DueLedgers, APrintOfACodeRangeShowsEachMaster) {
  const TDateTime st = dlSolar(2, 15), end = dlSolar(5, 31);
  {
    TCFCLedgerBaseCDSFrame* f = ledger(dloPack, "P1", st, end);
    auto* run = static_cast<TCFCLedgerAccPackPrnTmpl*>(f->CreatePrnTemplate());
    f->PreparePrnTemplate(run);
    auto* dlg = static_cast<TCFCLedgerAccPackPrnDlg*>(f->CreatePrnDlg());
    dlg->LoadSetup(f, run);
    EXPECT_EQ(dlg->GetText(), t(SCFCLedgerAccPackPrnCaption));
    EXPECT_EQ(dlg->ContentFrame->Due.edt_StDate->GetDate(), st);
    TCFCLedgerAccPackPrnContentFrame& c = *dlg->ContentFrame;
    c.edt_StCode->SetCode(QStringLiteral("502"));
    c.edt_EndCode->SetCode(QStringLiteral("501"));
    EXPECT_EQ(refusal([dlg] { dlg->CheckSetup(); }), t(SCFCAPBadPrnRange));
    c.edt_StCode->SetCode(QStringLiteral("501"));
    c.edt_EndCode->SetCode(QStringLiteral("502"));
    c.Due.edt_StDate->SetDate(end);
    c.Due.edt_EndDate->SetDate(st);
    EXPECT_EQ(refusal([dlg] { dlg->CheckSetup(); }), t(SDueRangeOrder));
    c.Due.edt_StDate->SetDate(st);
    c.Due.edt_EndDate->SetDate(end);
    dlg->CheckSetup();
    dlg->ApplySetup(run);
    dlg->Free();
    const QString text = printed(run, "due-ledger-entities.pdf");
    for (const char* s : {"نهاد يك", "نهاد دو", SDueNoDue, SDueOldDue, SDueWillDue})
      EXPECT_TRUE(text.contains(cupsqueue::PersianLetters(t(s)).remove(QLatin1Char(' ')))) << s << "\n"
                                                                                           << text.toStdString();
    EXPECT_FALSE(text.contains(cupsqueue::PersianLetters(t("نهاد سه")).remove(QLatin1Char(' '))));
  }
  {
    TCFCLedgerBaseCDSFrame* f = ledger(dloAcc, "101", st, end);
    auto* run = static_cast<TCFCLedgerAccPrnTmpl*>(f->CreatePrnTemplate());
    f->PreparePrnTemplate(run);
    auto* dlg = static_cast<TCFCLedgerAccPrnDlg*>(f->CreatePrnDlg());
    dlg->LoadSetup(f, run);
    EXPECT_EQ(dlg->GetText(), t(SCFCLedgerAccPrnCaption));
    TCFCLedgerAccPrnContentFrame& c = *dlg->ContentFrame;
    c.edt_LevelNum->SetAsInteger(21);
    EXPECT_EQ(refusal([dlg] { dlg->CheckSetup(); }), t(SBadTransRepLevel));
    c.edt_LevelNum->SetAsInteger(2);
    c.edt_StCode->SetCode(QStringLiteral("102"));
    c.edt_EndCode->SetCode(QStringLiteral("101"));
    EXPECT_EQ(refusal([dlg] { dlg->CheckSetup(); }), t(SBadAccPrnRange));
    c.edt_StCode->SetCode(QStringLiteral("101"));
    c.edt_EndCode->SetCode(QStringLiteral("102"));
    c.cb_LedgerMode->SetItemIndex(0);
    dlg->CheckSetup();
    dlg->ApplySetup(run);
    dlg->Free();
    const QString text = printed(run, "due-ledger-accounts.pdf");
    for (const char* s : {"صندوق", "بانك", SDueNoDue, SDueOldDue, SDueWillDue})
      EXPECT_TRUE(text.contains(cupsqueue::PersianLetters(t(s)).remove(QLatin1Char(' ')))) << s << "\n"
                                                                                           << text.toStdString();
    EXPECT_FALSE(text.contains(cupsqueue::PersianLetters(t("بدهي")).remove(QLatin1Char(' '))));
    // Both accounts' sums came in one statement.
  }
  {
    TCFCLedgerBaseCDSFrame* f = ledger(dloDet, "1002", st, end);
    auto* run = static_cast<TCFCLedgerDetPrnTmpl*>(f->CreatePrnTemplate());
    f->PreparePrnTemplate(run);
    auto* dlg = static_cast<TCFCLedgerDetPrnDlg*>(f->CreatePrnDlg());
    dlg->LoadSetup(f, run);
    EXPECT_EQ(dlg->GetText(), t(SCFCLedgerDetPrnCaption));
    TCFCLedgerDetPrnContentFrame& c = *dlg->ContentFrame;
    c.edt_StCode->SetCode(QStringLiteral("1002"));
    c.edt_EndCode->SetCode(QStringLiteral("1001"));
    EXPECT_EQ(refusal([dlg] { dlg->CheckSetup(); }), t(SBadDetPrnRange));
    c.edt_StCode->SetCode(QStringLiteral("1002"));
    c.edt_EndCode->SetCode(QStringLiteral("1002"));
    c.cb_LedgerMode->SetItemIndex(0);
    dlg->CheckSetup();
    dlg->ApplySetup(run);
    dlg->Free();
    const QString text = printed(run, "due-ledger-details.pdf");
    for (const char* s : {"det1002", SDueNoDue, SDueWillDue})
      EXPECT_TRUE(text.contains(cupsqueue::PersianLetters(t(s)).remove(QLatin1Char(' ')))) << s << "\n"
                                                                                           << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("det1001")));
  }
}

// The detail print of the three operational details 1001 to 20, each on
// its own page, written as HTML one file a detail, each named after its
// detail's code.
TEST_P(DueLedgers, TheDetailPrintWritesEachDetailToItsOwnFile) {
  TCFCLedgerBaseCDSFrame* f = ledger(dloDet, "1002", dlSolar(2, 15), dlSolar(5, 31));
  auto* run = static_cast<TCFCLedgerDetPrnTmpl*>(f->CreatePrnTemplate());
  f->PreparePrnTemplate(run);
  auto* dlg = static_cast<TCFCLedgerDetPrnDlg*>(f->CreatePrnDlg());
  dlg->LoadSetup(f, run);
  TCFCLedgerDetPrnContentFrame& c = *dlg->ContentFrame;
  c.edt_StCode->SetCode(QStringLiteral("1001"));
  c.edt_EndCode->SetCode(QStringLiteral("20"));
  c.cb_LedgerMode->SetItemIndex(0);
  c.cb_HideEmpty->SetChecked(false);
  c.cb_EachInNewPage->SetChecked(true);
  dlg->CheckSetup();
  dlg->ApplySetup(run);
  dlg->Free();
  run->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
  run->DynCDS->Host = app;
  run->PrepareTheReport(false);
  QStringList modes;
  ASSERT_TRUE(bool(run->Report->OnGetHTMLFileNameModes));
  run->Report->OnGetHTMLFileNameModes(modes);
  EXPECT_EQ(modes.size(), 4);
  run->Report->OnValidateHtmlFileMode(1);
  const QString dir = testkit::tempDir() + QStringLiteral("/due-ledger-html");
  QDir(dir).removeRecursively();
  QDir().mkpath(dir);
  {
    exporttest::FeedbackCapture feedback;
    TDueLedgerHtmlExporter html(dir + QStringLiteral("/details.html"));
    run->Report->ExportToFilter(&html);
  }
  run->Free();
  QStringList files = QDir(dir).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
  EXPECT_EQ(files.size(), 3) << files.join(QLatin1Char(' ')).toStdString();
  for (const char* code : {"1001", "1002", "20"})
    EXPECT_EQ(files.filter(QStringLiteral(" - %1").arg(QLatin1String(code))).size(), 1)
        << code << " " << files.join(QLatin1Char(' ')).toStdString();
}

VIVUR_ACC_ROADS(DueLedgers);

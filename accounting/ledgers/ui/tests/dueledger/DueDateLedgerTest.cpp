// The due-date status ledgers on both backends, in process and over HTTP:
// sample lines of account 2 with and without due dates summed into the
// no-due, old-due, per-period and will-due rows with running remainders,
// under every hide option, row appearance and period kind; the drill-down
// from a row to exactly its slice of due dates; a detail's report limited to
// one account; the refusal of an unsupported period kind; and the dialog the
// main window opens with no account, which requires one.
#include "LedgerReportFixture.h"

#include <QApplication>

#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/DueDateLedger.h"
#include "accounting/ledgers/ui/DueDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/DueDateLedgerDlg.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"

namespace {

TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }

// Kind, caption, debit, credit, running debit remainder, own debit
// remainder (-1 when empty).
struct TDueRow {
  // Which slice the row sums: -2 for lines without a due date, -1 for dues before the start, 0 for
  // a period, 1 for dues after the end. Several rows can share key 0, so only the caption tells
  // periods apart.
  int key;
  QString desc;
  qint64 deb, cre, run, remDeb;
  bool operator==(const TDueRow&) const = default;
  // gtest finds this by argument-dependent lookup and uses it to print rows when a comparison of
  // row vectors fails.
  friend void PrintTo(const TDueRow& r, std::ostream* os) {
    *os << "{" << r.key << ", " << r.desc.toStdString() << ", " << r.deb << ", " << r.cre << ", " << r.run << ", "
        << r.remDeb << "}";
  }
};

// Undoes the scaling by 10000 that line() applies, so expected rows can be written in whole units.
// The integer division would drop any fraction.
qint64 units(TOrvaCDS* l, const char* name) { return l->GetFieldCurr(QString::fromLatin1(name)).raw() / 10000; }

// Walks the dataset itself, so the cursor ends past the last row. Callers that need a certain row
// afterwards must position it again.
std::vector<TDueRow> rowsOf(TDueDateLedgerCDSFrame* f) {
  std::vector<TDueRow> rows;
  TOrvaCDS* l = f->LinesCDS();
  for (l->First(); !l->Eof(); l->Next()) {
    // An empty own remainder is kept apart from a zero one. It is empty when debit and credit are
    // equal and also when the credit is larger, as in the day row with credit 8.
    const bool noRem = l->FieldByName(QStringLiteral("tr_RemDeb"))->IsNull();
    rows.push_back({l->GetFieldInt(QStringLiteral("tr_Key")), l->GetFieldStr(QStringLiteral("tr_Desc")),
                    units(l, "bal_Deb"), units(l, "bal_Cre"), units(l, "tr_RemDebPos"),
                    noRem ? -1 : units(l, "tr_RemDeb")});
  }
  return rows;
}

const QString NoDue = u(SDueNoDue), OldDue = u(SDueOldDue), WillDue = u(SDueWillDue);

}  // namespace

class DueDateLedgerTest : public LedgerReportTest {
 protected:
  // Static, so it hides the base version rather than overriding it; the base set-up has to be
  // called by name or it would not run.
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RegisterDateLedgerDDModules();
    RegisterDueDateLedgerDDModules();
    LedgerReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    LedgerReportTest::SetUp();
    // A fatal failure or skip in the base only returns from the base's own SetUp, so it must be
    // tested here before app and conn are used.
    if (HasFatalFailure() || IsSkipped())
      return;
    TSettings* s = app->GetSettings();
    // Fixed values for the saved ledger choices, so that no test depends on what was stored before
    // it.
    s->DueXDateLedgerKind = dlkxPersianMonths;
    s->DueDateLedgerShowDates = false;
    s->DueDateLedgerHideNoRemains = false;
    s->DueDateLedgerHideNoDue = s->DueDateLedgerHideOldDue = s->DueDateLedgerHideWillDue = false;
    // Accounting vouchers of every state of fiscal year 1403.
    art = std::make_unique<TArtParams>();
    art->SetupForSW(0, true, 15, ArtKindAll, D1, true, 0, 0, 0, 0);
    art->PeriodKind = 4;
    art->FromDate = FY1403();
    // The last day of 1403 is the day before 1404 begins.
    art->ToDate = FY1404() - 1;
    // Starts at 1: slot 0 keeps the states that SetupForSW gave it, and the other slots contribute
    // none.
    for (int n = 1; n < ArtSWSlotCount; ++n)
      art->SWParams(n).StateSet = 0;
    // One voucher of 1403/02/12 on account 2 (and one line on 102), each
    // line's amount a bit of its own. Khordad 1403 runs from 2024-05-21 to
    // 2024-06-20, Tir from 2024-06-21.
    const int a = addArt("A20", 20, 20, D(2024, 5, 1), D1, 0, 1, 0);
    line("N1", a, "2", 1, 0, 0);
    // Before the range start of 1 May 2024 that open() sets, so it is an old due; W1 on 1 August
    // lies past the end of 31 July and is a will-due.
    line("O1", a, "2", 2, 0, D(2024, 4, 1));
    line("M1", a, "2", 4, 0, D(2024, 5, 5), Dets.at(QStringLiteral("1001")));
    line("M2", a, "2", 0, 8, D(2024, 5, 25));
    line("M3", a, "2", 16, 0, D(2024, 6, 10));
    // E1 and E2 cancel out within one month but fall on different days, which gives a period with
    // movement and no remainder.
    line("E1", a, "2", 64, 0, D(2024, 7, 5));
    line("E2", a, "2", 0, 64, D(2024, 7, 6));
    line("W1", a, "2", 32, 0, D(2024, 8, 1));
    // Stays out of every account 2 report, but counts in the report of detail 1001 when that is
    // not limited to an account.
    line("X1", a, "102", 128, 0, D(2024, 5, 6), Dets.at(QStringLiteral("1001")));
  }
  void TearDown() override {
    // The registered commands would outlive the test that added them, so they are taken out after
    // each test, whether or not it registered any.
    for (const char* c : {"mi_AccDueDateLedger", "mi_DetDueDateLedger", "btn_AccDueDateLedger", "btn_DetDueDateLedger"})
      UnregisterMainCommand(QString::fromLatin1(c));
    // host can be null when set-up stopped early, as gtest still calls TearDown. The loop relies
    // on Free removing the frame from Frames; otherwise it would not end.
    if (host)
      while (!host->Frames.empty())
        host->Frames.back()->Free();
    art.reset();
    LedgerReportTest::TearDown();
  }
  // The line is inserted with its debit, then the credit and due date are set by an update on its
  // key. A due of 0 is stored as null, which makes it a no-due line. The parameter art is the
  // voucher's key and hides the fixture's member of the same name.
  void line(const char* label, int art, const char* acc, qint64 deb, qint64 cre, TDateTime due, int det1 = 0) {
    const int key = addTrans(label, art, QString::fromLatin1(acc), 0, 0, 0, det1, 0, deb * 10000);
    conn->execute(QStringLiteral("update _Transes set tr_Cre = ?, tr_DueDate = ? where tr_Key = ?"),
                  {DbValue(Currency::fromRaw(cre * 10000)), due == 0 ? DbValue() : DbValue::fromDateTime(due), key});
  }
  // The account 2 report with these choices, without the dialog.
  TAccDueDateLedgerCDSFrame* open(const std::function<void(TDueDateLedgerParams&)>& choose) {
    // choose runs after the defaults are set, so a case states only what it changes. The caller
    // frees the returned frame or leaves it to TearDown.
    auto* f = Create<TAccDueDateLedgerCDSFrame>();
    try {
      TDueDateLedgerParams& p = f->DueParams();
      static_cast<TMstAccParams&>(p.MasterParams()).SetAccKey(Accs.at(QStringLiteral("2")));
      p.ArtParams().Assign(*art);
      p.StDueDate = D(2024, 5, 1);
      p.EndDueDate = D(2024, 7, 31);
      choose(p);
      f->RunReport(false, false);
    } catch (...) {
      // A refused report must not leave its frame in the host; the frame count in the
      // unsupported-kind test depends on this.
      f->Free();
      throw;
    }
    return f;
  }
  // Returns the first match, and allWidgets promises no order, so a test must free one operations
  // frame before it opens the next.
  static TAccTransMDRepCDSFrame* openedOperations() {
    for (QWidget* w : QApplication::allWidgets())
      if (auto* t = dynamic_cast<TAccTransMDRepCDSFrame*>(w))
        return t;
    return nullptr;
  }
  QStringList labelsOf(TBaseTransMDRepCDSFrame* f) {
    QStringList out;
    TOrvaCDS* l = f->LinesCDS();
    for (l->First(); !l->Eof(); l->Next())
      out << Labels.at(l->GetFieldInt(QStringLiteral("tr_Key")));
    // Sorted so that the comparison does not depend on the order of the operations.
    out.sort();
    return out;
  }
  std::unique_ptr<TArtParams> art;
};

TEST_P(DueDateLedgerTest, TheRowsOfEveryChoice) {
  const QString ord = u("ارديبهشت 1403"), kho = u("خرداد 1403"), tir = u("تير 1403");
  struct Case {
    const char* what;
    std::function<void(TDueDateLedgerParams&)> choose;
    std::vector<TDueRow> want;
  };
  // The running remainder of the first case adds debits and takes off credits row by row: 1, then
  // 1+2=3, 3+4=7, 7+16-8=15, 15+64-64=15 and 15+32=47. A hidden category also leaves the running
  // sum, so without the no-due line it ends at 46. The remainder-only case drops the Tir row, yet
  // the sums after it stay the same.
  const Case cases[] = {
      {"every category, rows with movement",
       [](TDueDateLedgerParams&) {},
       {{-2, NoDue, 1, 0, 1, 1},
        {-1, OldDue, 2, 0, 3, 2},
        {0, ord, 4, 0, 7, 4},
        {0, kho, 16, 8, 15, 8},
        // Equal debit and credit: shown, with no remainder of its own.
        {0, tir, 64, 64, 15, -1},
        {1, WillDue, 32, 0, 47, 32}}},
      {"rows with a remainder only",
       [](TDueDateLedgerParams& p) { p.DateLedgerAppCtrl = dlaWithRemainder; },
       {{-2, NoDue, 1, 0, 1, 1},
        {-1, OldDue, 2, 0, 3, 2},
        {0, ord, 4, 0, 7, 4},
        {0, kho, 16, 8, 15, 8},
        {1, WillDue, 32, 0, 47, 32}}},
      {"no due date hidden: in no row and no total",
       [](TDueDateLedgerParams& p) { p.HideNoDue = true; },
       {{-1, OldDue, 2, 0, 2, 2},
        {0, ord, 4, 0, 6, 4},
        {0, kho, 16, 8, 14, 8},
        {0, tir, 64, 64, 14, -1},
        {1, WillDue, 32, 0, 46, 32}}},
      {"old dues hidden",
       [](TDueDateLedgerParams& p) { p.HideOldDue = true; },
       {{-2, NoDue, 1, 0, 1, 1},
        {0, ord, 4, 0, 5, 4},
        {0, kho, 16, 8, 13, 8},
        {0, tir, 64, 64, 13, -1},
        {1, WillDue, 32, 0, 45, 32}}},
      {"will dues hidden",
       [](TDueDateLedgerParams& p) { p.HideWillDue = true; },
       {{-2, NoDue, 1, 0, 1, 1},
        {-1, OldDue, 2, 0, 3, 2},
        {0, ord, 4, 0, 7, 4},
        {0, kho, 16, 8, 15, 8},
        {0, tir, 64, 64, 15, -1}}},
      {"no start: no old-due row, every due date up to the end in a period; hiding old dues changes nothing",
       [](TDueDateLedgerParams& p) {
         // With an open start nothing can be overdue, so O1 of 1 April moves from the old-due row
         // into a Farvardin period row.
         p.StDueDate = 0;
         p.HideOldDue = true;
       },
       {{-2, NoDue, 1, 0, 1, 1},
        {0, u("فروردين 1403"), 2, 0, 3, 2},
        {0, ord, 4, 0, 7, 4},
        {0, kho, 16, 8, 15, 8},
        {0, tir, 64, 64, 15, -1},
        {1, WillDue, 32, 0, 47, 32}}},
      {"no range at all: every due-dated line in a period",
       [](TDueDateLedgerParams& p) { p.StDueDate = p.EndDueDate = 0; },
       {{-2, NoDue, 1, 0, 1, 1},
        {0, u("فروردين 1403"), 2, 0, 3, 2},
        {0, ord, 4, 0, 7, 4},
        {0, kho, 16, 8, 15, 8},
        {0, tir, 64, 64, 15, -1},
        {0, u("مرداد 1403"), 32, 0, 47, 32}}},
      {"solar months with their dates",
       [](TDueDateLedgerParams& p) {
         // The captions give the whole month, not the part inside the range: Ordibehesht is shown
         // from 20 April although the range starts on 1 May.
         p.DateLedgerShowDates = true;
         p.HideNoDue = p.HideOldDue = p.HideWillDue = true;
         // Leaves out Tir, whose 64 and 64 cancel, so two rows remain and the running sum goes 4,
         // then 4+16-8=12.
         p.DateLedgerAppCtrl = dlaWithRemainder;
       },
       {{0, ord + u(" - از ") + SolarDateText(D(2024, 4, 20)) + u(" تا ") + SolarDateText(D(2024, 5, 20)), 4, 0, 4, 4},
        {0, kho + u(" - از ") + SolarDateText(D(2024, 5, 21)) + u(" تا ") + SolarDateText(D(2024, 6, 20)), 16, 8, 12,
         8}}},
      {"days: the date alone, even with the dates asked for",
       [](TDueDateLedgerParams& p) {
         p.DateLedgerKind = dlkDays;
         p.DateLedgerShowDates = true;
         p.HideNoDue = p.HideOldDue = p.HideWillDue = true;
         // Ends the range before E1 and E2 of July. They become will-dues, which are hidden, and
         // so get no day rows. The running sum goes 4, 4-8=-4, -4+16=12.
         p.EndDueDate = D(2024, 6, 30);
       },
       {{0, SolarDateText(D(2024, 5, 5)), 4, 0, 4, 4},
        {0, SolarDateText(D(2024, 5, 25)), 0, 8, -4, -1},
        {0, SolarDateText(D(2024, 6, 10)), 16, 0, 12, 16}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TAccDueDateLedgerCDSFrame* f = open(c.choose);
    EXPECT_EQ(rowsOf(f), c.want);
    f->Free();
  }
}

TEST_P(DueDateLedgerTest, SolarAndChristianMonthsSplitTheDatesDifferentlyAndFiscalYearsHoldThemAll) {
  // Keeps the period rows only, but their running sums still start from the 1+2=3 of the no-due
  // and old-due rows. The Christian May therefore ends at 3+4-8=-1, and the single fiscal year at
  // 3+84-72=15.
  auto sums = [](TDueDateLedgerCDSFrame* f) {
    std::vector<std::array<qint64, 3>> out;
    for (const TDueRow& r : rowsOf(f))
      if (r.key == 0)
        out.push_back({r.deb, r.cre, r.run});
    return out;
  };
  const std::pair<int, std::vector<std::array<qint64, 3>>> cases[] = {
      // 5 May and 25 May are of one Christian month, two solar ones.
      {dlkSolarMonths, {{4, 0, 7}, {16, 8, 15}, {64, 64, 15}}},
      {dlkChristianMonths, {{4, 8, -1}, {16, 0, 15}, {64, 64, 15}}},
      {dlkFiscalYears, {{84, 72, 15}}},
  };
  for (const auto& [kind, want] : cases) {
    SCOPED_TRACE(kind);
    TAccDueDateLedgerCDSFrame* f = open([kind](TDueDateLedgerParams& p) { p.DateLedgerKind = kind; });
    EXPECT_EQ(sums(f), want);
    if (kind == dlkFiscalYears) {
      // rowsOf left the cursor at the end, so the period row has to be found again before its
      // captions are read.
      f->LinesCDS()->Locate(QStringLiteral("tr_Key"), 0);
      EXPECT_TRUE(f->LinesCDS()->GetFieldStr(QStringLiteral("tr_Desc")).startsWith(u("سال مالي ")));
      EXPECT_TRUE(f->LinesCDS()->GetFieldStr(QStringLiteral("tr_OtherDesc")).startsWith(QStringLiteral("Financial Year ")));
    }
    f->Free();
  }
}

TEST_P(DueDateLedgerTest, AnUnsupportedPeriodKindIsRefusedAndNoFrameIsLeft) {
  // Taken before the attempt, since only the difference matters and not how many frames the host
  // already holds.
  const size_t frames = host->Frames.size();
  try {
    open([](TDueDateLedgerParams& p) { p.DateLedgerKind = dlkSeasons; });
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QString::fromLatin1(SDueKindNotSupported));
  }
  EXPECT_EQ(host->Frames.size(), frames);
}

// Each row opens the account's operations of its slice of due dates; the
// summary rows are painted apart.
TEST_P(DueDateLedgerTest, TheViewActionOpensTheOperationsOfTheRowsDueDates) {
  TAccDueDateLedgerCDSFrame* f = open([](TDueDateLedgerParams&) {});
  // Row positions in the default report: 0 is no-due, 1 old-due, 3 Khordad and 5 will-due. Khordad
  // must give both M2 and M3, though one is a credit and the other a debit.
  const std::pair<int, QStringList> cases[] = {
      {0, {"N1"}}, {1, {"O1"}}, {3, {"M2", "M3"}}, {5, {"W1"}}};
  for (const auto& [row, want] : cases) {
    SCOPED_TRACE(row);
    TOrvaCDS* l = f->LinesCDS();
    l->First();
    for (int i = 0; i < row; ++i)
      l->Next();
    // True for the summary rows, whose keys are not 0, and false for the period rows.
    EXPECT_EQ(f->IsOpeningRow(), l->GetFieldInt(QStringLiteral("tr_Key")) != 0);
    // The action works on the row under the cursor, which is why the loop above moves there first.
    f->btn_DetViewClick(nullptr);
    TAccTransMDRepCDSFrame* ops = openedOperations();
    ASSERT_NE(ops, nullptr);
    EXPECT_EQ(ops->GetCurrentAccKey(), Accs.at(QStringLiteral("2")));
    EXPECT_EQ(labelsOf(ops), want);
    // Freed before the next row, or openedOperations could return this frame again.
    ops->Free();
  }
  // The report's own filter is left as it was.
  EXPECT_EQ(f->DueParams().DetFilter()->Conds()->Count(), 0);
}

// Detail 1001 has M1 (account 2) and X1 (102) in Ordibehesht, and L1
// without a due date.
TEST_P(DueDateLedgerTest, ADetailsReportLimitedToOneAccountCountsOnlyItsLines) {
  for (bool limited : {false, true}) {
    SCOPED_TRACE(limited);
    // A copy for each pass, so the account limit does not reach the fixture's shared filter.
    TArtParams a;
    a.Assign(*art);
    if (limited)
      a.SetAccKey(Accs.at(QStringLiteral("2")));
    auto* f =
        TDetDueDateLedgerCDSFrame::OpenDetDueDateLedger(Dets.at(QStringLiteral("1001")), &a, false, nullptr);
    qint64 inRange = 0, noDue = 0;
    // Period rows hold M1 and X1, 4+128=132, or only M1's 4 when limited to account 2. Every other
    // row goes into noDue, where L1 gives 1 and disappears under the limit.
    for (const TDueRow& r : rowsOf(f))
      (r.key == 0 ? inRange : noDue) += r.deb;
    EXPECT_EQ(inRange, limited ? 4 : 132);
    EXPECT_EQ(noDue, limited ? 0 : 1);
    f->Free();
  }
  // A key with no account behind it must be refused with the not-found message instead of giving
  // an empty report.
  try {
    TAccDueDateLedgerCDSFrame::OpenAccDueDateLedger(987654, art.get(), false, nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u(SAccNotFoundByKey));
  }
}

// The main window's command opens the dialog with no account; OK without
// one keeps the dialog open with the message, then the report runs.
TEST_P(DueDateLedgerTest, TheMainWindowsCommandOpensTheDialogWhichRequiresAnAccount) {
  RegisterDueDateLedgerReports();
  // Asserted rather than expected, because one of these pointers is called below.
  for (const char* c : {"mi_AccDueDateLedger", "mi_DetDueDateLedger", "btn_AccDueDateLedger", "btn_DetDueDateLedger"})
    ASSERT_NE(FindMainCommand(QString::fromLatin1(c)), nullptr) << c;
  QString badRange;
  ModalSteps steps;
  // The steps are queued before the command runs, because the dialog is modal and the call returns
  // only once they have closed it. Their order matters: OK without an account, the answer to the
  // message, then the same dialog filled in.
  steps
      .Then([](TCustomForm* form) {
        auto* dlg = dynamic_cast<TAccDueDateLedgerDlg*>(form);
        ASSERT_TRUE(dlg);
        EXPECT_TRUE(static_cast<TAccTransMDRepContentFrame*>(dlg->Content)->edt_AccCode->GetCode().isEmpty());
        dlg->btn_OK->Click();
      })
      .Answer(mrOk)
      .Then([&](TCustomForm* form) {
        auto* dlg = dynamic_cast<TAccDueDateLedgerDlg*>(form);
        ASSERT_TRUE(dlg);
        static_cast<TAccTransMDRepContentFrame*>(dlg->Content)->edt_AccCode->SetCode(QStringLiteral("2"));
        TDueDateLedgerControls& due = *dlg->DueControls;
        // Start after end, to make Check throw. The exception is caught inside the step and its
        // text compared once the dialog has closed.
        due.edt_StDate->SetDate(D(2024, 7, 31));
        due.edt_EndDate->SetDate(D(2024, 5, 1));
        try {
          due.Check();
        } catch (const Exception& e) {
          badRange = e.Message;
        }
        // A valid range must be back in place before OK, as the report is run from these fields.
        due.edt_StDate->SetDate(D(2024, 5, 1));
        due.edt_EndDate->SetDate(D(2024, 7, 31));
        // The show-dates box is disabled for item 2 and enabled again for item 0, which is also
        // the kind the report then runs with.
        due.cb_Kind->SetItemIndex(2);
        due.cb_KindChange();
        EXPECT_FALSE(due.cb_ShowDates->Enabled());
        due.cb_Kind->SetItemIndex(0);
        due.cb_KindChange();
        EXPECT_TRUE(due.cb_ShowDates->Enabled());
        // Reaches the report as dlaWithRemainder, so the Tir row drops out and five rows are left.
        due.cb_HideNoRem->SetChecked(true);
        // Gives the dialog the fixture's voucher range, so that the report sums the same lines as
        // the one from open().
        dlg->ArtRangeFrame->LoadRange(*art);
        dlg->btn_OK->Click();
      });
  (*FindMainCommand(QStringLiteral("mi_AccDueDateLedger")))();
  EXPECT_EQ(badRange, u(SDueRangeOrder));
  // Only the missing account raises a message; the reversed range was caught in the step. Asserted
  // because the first message is read next.
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_FALSE(steps.Messages[0].isEmpty());
  TAccDueDateLedgerCDSFrame* f = nullptr;
  // Finds the report among the host's frames, since the command does not hand it back; the last
  // match wins.
  for (auto* fr : host->Frames)
    if (auto* d = dynamic_cast<TAccDueDateLedgerCDSFrame*>(fr))
      f = d;
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Caption(), u(SAccDueDateLedgerCaption));
  EXPECT_EQ(f->DueParams().DateLedgerAppCtrl, dlaWithRemainder);
  const std::vector<TDueRow> rows = rowsOf(f);
  ASSERT_EQ(rows.size(), 5u);
  // The will-due row still runs to 47 without the Tir row, because that row added 64-64=0.
  EXPECT_EQ(rows.back(), (TDueRow{1, WillDue, 32, 0, 47, 32}));
  QVariant range;
  f->DueParams().GetVirtualValue(DueRangeContent, range);
  EXPECT_EQ(range.toString(), u("از %1 تا %2").arg(SolarDateText(D(2024, 5, 1)), SolarDateText(D(2024, 7, 31))));
}

VIVUR_CDSFRAME_ROADS(DueDateLedgerTest);

// The date ledger screens on both backends, in process and over HTTP: the
// period rows shown for an account and a detail account, the opening row
// first and painted apart, the drill-down from a period to exactly its
// operations (floating with the date ledger) and from the opening row to the
// opening vouchers only, the openers' refusal of an unknown master, the
// frame's own date-ledger message, the dialog's day-count check and the
// main window's commands.
#include "LedgerReportFixture.h"

#include <QApplication>

#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/DateLedgerChartDlg.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "accounting/ledgers/ui/DateLedgerMDRepDlg.h"
#include "accounting/ledgers/ui/TransList.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"

namespace {

// Caption, debit in units, key of a shown row.
struct TShown {
  QString desc;
  qint64 deb;
  int key;
  // The defaulted comparison takes in all three fields, so a row with the right caption and debit
  // but the wrong key still fails.
  bool operator==(const TShown&) const = default;
  // GoogleTest finds this friend by argument-dependent lookup and uses it to print rows readably
  // when two lists differ.
  friend void PrintTo(const TShown& r, std::ostream* os) {
    *os << "{" << r.desc.toStdString() << ", " << r.deb << ", " << r.key << "}";
  }
};

// Walks the frame's own dataset, so its cursor is left past the last row; a caller that needs a
// certain row must move to it again with First or Locate. Amounts are cut to whole units by
// integer division: a raw 10000 gives 1, and so would 19999.
std::vector<TShown> shown(TDateLedgerMDRepCDSFrame* f) {
  std::vector<TShown> rows;
  TOrvaCDS* l = f->LinesCDS();
  for (l->First(); !l->Eof(); l->Next())
    rows.push_back({l->GetFieldStr(QStringLiteral("tr_Desc")), l->GetFieldCurr(QStringLiteral("bal_Deb")).raw() / 10000,
                    l->GetFieldInt(QStringLiteral("tr_Key"))});
  return rows;
}

// One list serves both the check that the commands are registered and their removal in TearDown; a
// name left out here would be neither checked nor removed.
const char* const kCommands[] = {"mi_AccDateLedger", "mi_AccDateLedgerHot",   "btn_AccDetDateLedger",
                                 "btn_AccDetTagDateLedger", "mi_DetDateLedger", "mi_DetDateLedgerHot"};

}  // namespace

// Each test opens a ledger frame from the voucher choice in art, reads or drives it, and leaves
// the remaining docked frames to TearDown. The settings made in SetUp decide which period rows the
// expectations name.
class DateLedgerFrameTest : public LedgerReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RegisterDateLedgerDDModules();
    LedgerReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    LedgerReportTest::SetUp();
    // A fatal failure or skip in the base SetUp only returns from that function, so it has to be
    // asked for here before app is used.
    if (HasFatalFailure() || IsSkipped())
      return;
    // The expected rows rest on these three settings: one row per Persian month, only months with
    // movement, and captions without dates.
    app->GetSettings()->XDateLedgerKind = dlkxPersianMonths;
    app->GetSettings()->DateLedgerAppCtrl = dlaWithMovement;
    app->GetSettings()->DateLedgerShowDates = false;
    // Accounting vouchers of every state of fiscal year 1403.
    art = std::make_unique<TArtParams>();
    art->SetupForSW(0, true, 15, ArtKindAll, D1, true, 0, 0, 0, 0);
    art->PeriodKind = 4;
    art->FromDate = FY1403();
    // The day before 1404 begins, so the period ends with 1403 whatever the length of that year.
    art->ToDate = FY1404() - 1;
    for (int n = 1; n < ArtSWSlotCount; ++n)
      art->SWParams(n).StateSet = 0;
  }
  void TearDown() override {
    for (const char* c : kCommands)
      UnregisterMainCommand(QString::fromLatin1(c));
    // Openers are registered per message outside the fixture, so they are cleared after every
    // test, including those that never registered them.
    for (unsigned m : {tmmAccDateLedger, tmmDetDateLedger, tmmAccDetDateLedger, tmmAccDetTagDateLedger})
      SetTransMDRepOpener(m, nullptr);
    // Free must take the frame out of Frames, or this loop would not end. Taking the last one each
    // time avoids iterating over a list that shrinks. The frames go before art, which their
    // openers were given as a raw pointer.
    if (host)
      while (!host->Frames.empty())
        host->Frames.back()->Free();
    art.reset();
    LedgerReportTest::TearDown();
  }
  // The detailed operations the drill-down opened, docked or floating;
  // none when it opened none.
  static TAccTransMDRepCDSFrame* openedOperations() {
    // The search covers every widget of the application and returns the first match, so an
    // operations frame left over from an earlier step would be mistaken for the new one. Tests
    // therefore free a floating one themselves.
    for (QWidget* w : QApplication::allWidgets())
      if (auto* t = dynamic_cast<TAccTransMDRepCDSFrame*>(w))
        return t;
    return nullptr;
  }
  std::unique_ptr<TArtParams> art;
};

TEST_P(DateLedgerFrameTest, AnAccountsPeriodsAreShownWithTheOpeningRowFirst) {
  // Without this, an opening voucher counts in its own month with key 0, as the Farvardin row of
  // the detail test shows.
  art->OpeningSpecial = true;
  TAccDateLedgerMDRepCDSFrame* f = ShowAccDateLedger(Accs.at(QStringLiteral("101")), art.get(), nullptr, false);
  // L1 opens 1403, L3 falls in Ordibehesht, L6 closes the year in Esfand.
  EXPECT_EQ(shown(f), (std::vector<TShown>{{u(SDateLedgerOpening), 1, DateLedgerOpeningKey},
                                           {u("ارديبهشت 1403"), 1, 0},
                                           {u("اسفند 1403"), 1, 0}}));
  EXPECT_EQ(f->Caption(), u(SAccDateLedgerCaption));
  EXPECT_EQ(f->MasterName(), u("صندوق"));
  // The opening row alone goes to a spreadsheet in green.
  f->LinesCDS()->First();
  EXPECT_TRUE(f->IsOpeningRow());
  bool exported = true;
  TColor color = 0;
  f->GridToExcelRow(exported, color);
  EXPECT_EQ(color, TColor(DateLedgerOpeningRowColor));
  f->LinesCDS()->Next();
  EXPECT_FALSE(f->IsOpeningRow());
  // The colour is cleared first because the call for the opening row left it green; an ordinary
  // row must leave it as it was given.
  color = 0;
  f->GridToExcelRow(exported, color);
  EXPECT_EQ(color, TColor(0));
  EXPECT_TRUE(exported);
  QVariant kind;
  f->DateParams().GetVirtualValue(dlcKind, kind);
  EXPECT_EQ(kind.toString(), u("سرجمع برحسب ماههاي سال شمسي"));
}

TEST_P(DateLedgerFrameTest, APeriodDrillsDownToExactlyItsOperations) {
  TAccDateLedgerMDRepCDSFrame* f = ShowAccDateLedger(Accs.at(QStringLiteral("101")), art.get(), nullptr, true);
  ASSERT_TRUE(f->Floating);
  ASSERT_TRUE(f->LinesCDS()->Locate(QStringLiteral("tr_Desc"), u("ارديبهشت 1403")));
  quint16 enter = 13;
  // This drill-down goes by the keyboard; the opening row's test takes the menu handler instead.
  f->FrameKeyDown(enter, 0);
  TAccTransMDRepCDSFrame* ops = openedOperations();
  ASSERT_NE(ops, nullptr);
  // The operations follow the ledger they came from: floating here, docked in the test that opens
  // its ledger docked.
  EXPECT_TRUE(ops->Floating);
  const TArtParams& a = ops->GetParams().ArtParams();
  // 1403/02/01 .. 1403/02/31.
  EXPECT_EQ(a.GetStartDate(), EncodeDate(2024, 4, 20));
  // Both ends belong to the period: 20 April to 20 May 2024 is 31 days, the full length of
  // Ordibehesht.
  EXPECT_EQ(a.GetEndDate(), EncodeDate(2024, 5, 20));
  // L1 and L6 are on the same account but in other months, so a count of one shows that the
  // period's dates were applied.
  EXPECT_EQ(ops->LinesCDS()->RecordCount(), 1);
  EXPECT_EQ(Labels.at(ops->LinesCDS()->GetFieldInt(QStringLiteral("tr_Key"))), QStringLiteral("L3"));
  ops->Free();
  f->Free();
}

TEST_P(DateLedgerFrameTest, TheOpeningRowDrillsDownToTheOpeningVouchersOnly) {
  art->OpeningSpecial = true;
  TAccDateLedgerMDRepCDSFrame* f = ShowAccDateLedger(Accs.at(QStringLiteral("101")), art.get(), nullptr, false);
  f->LinesCDS()->First();
  ASSERT_TRUE(f->IsOpeningRow());
  f->mi_SetTransClick(f->mi_SetTrans);
  TAccTransMDRepCDSFrame* ops = openedOperations();
  ASSERT_NE(ops, nullptr);
  EXPECT_FALSE(ops->Floating);
  // The set holds the single bit of the opening kind, although art was set up with ArtKindAll, so
  // the narrowing comes from the drill-down itself.
  EXPECT_EQ(ops->GetParams().ArtParams().SWParams(0).KindSet, 1 << ArtKindOpening);
  EXPECT_EQ(ops->LinesCDS()->RecordCount(), 1);
  EXPECT_EQ(Labels.at(ops->LinesCDS()->GetFieldInt(QStringLiteral("tr_Key"))), QStringLiteral("L1"));
  // The set balances are no part of an account's date ledger.
  const size_t frames = host->Frames.size();
  // The handler tells its commands apart by the menu item passed in. The operations frame is
  // already counted in frames, so an equal size means that nothing further was opened.
  f->mi_SetTransClick(f->mi_SetBal);
  EXPECT_EQ(host->Frames.size(), frames);
}

TEST_P(DateLedgerFrameTest, ADetailsPeriodsAndTheUnknownMasters) {
  // L1 names 1001 on level 1.
  TDetDateLedgerMDRepCDSFrame* f = ShowDetDateLedger(Dets.at(QStringLiteral("1001")), art.get(), nullptr, false);
  // The opening voucher is not set apart here, so L1 counts as ordinary movement of Farvardin.
  EXPECT_EQ(shown(f), (std::vector<TShown>{{u("فروردين 1403"), 1, 0}}));
  EXPECT_EQ(f->GetCurrentDetKey(), Dets.at(QStringLiteral("1001")));
  f->Free();
  // Runs an opener and returns the text of the exception it raised; an empty string means it
  // raised none.
  auto message = [](auto open) {
    try {
      open();
    } catch (const Exception& e) {
      return e.Message;
    }
    return QString();
  };
  EXPECT_EQ(message([&] { ShowAccDateLedger(999999, art.get(), nullptr, false); }), u(SAccNotFoundByKey));
  EXPECT_EQ(message([&] { ShowDetDateLedger(999999, art.get(), nullptr, false); }), u(SDetNotFoundByKey));
}

TEST_P(DateLedgerFrameTest, TheFramesOwnMessageIsLeftToTheMainWindowAndTheCommandsAreServed) {
  RegisterDateLedgerReports();
  for (const char* c : kCommands)
    EXPECT_NE(FindMainCommand(QString::fromLatin1(c)), nullptr) << c;
  ASSERT_NE(FindTransMDRepOpener(tmmAccDateLedger), nullptr);
  TAccDateLedgerMDRepCDSFrame* f = ShowAccDateLedger(Accs.at(QStringLiteral("101")), art.get(), nullptr, false);
  // Result starts at 7 so that a 0 afterwards can only have been written by WndProc. The key
  // question below starts at 0 for the same reason and must come back as the account's key.
  TMessage m{tmmAccDateLedger, 0, 0, 7};
  f->WndProc(m);
  EXPECT_EQ(m.Result, 0);
  TMessage ask{tmmAskAccKey, 0, 0, 0};
  f->WndProc(ask);
  EXPECT_EQ(ask.Result, Accs.at(QStringLiteral("101")));
}

TEST_P(DateLedgerFrameTest, TheDialogRefusesRunsWithoutDaysAndDisablesDatesForDaysAndRuns) {
  TAccDateLedgerMDRepCDSFrame* f = Create<TAccDateLedgerMDRepCDSFrame>();
  auto* d = static_cast<TAccDateLedgerMDRepDlg*>(f->CreateReportDlg());
  d->ParamsToControls(f);
  TDateLedgerKindControls& k = *d->KindControls;
  // Of the three kinds, days enable neither control, day runs only the day count and solar months
  // only the dates choice. The kind's value is used directly as the combo box index, so the items
  // must stand in the order of the dlk constants.
  for (int kind : {dlkDays, dlkDayRuns, dlkSolarMonths}) {
    k.cb_Kind->SetItemIndex(kind);
    k.UpdateControls();
    EXPECT_EQ(k.cb_ShowDates->Enabled(), kind == dlkSolarMonths) << kind;
    EXPECT_EQ(k.edt_DayCount->Enabled(), kind == dlkDayRuns) << kind;
  }
  k.cb_Kind->SetItemIndex(dlkDayRuns);
  k.edt_DayCount->SetAsInteger(0);
  try {
    k.Check();
    // This failure is not fatal, so the test still reaches the Free calls at its end.
    ADD_FAILURE() << "a run of no days passed";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u(SDateLedgerNoDayCount));
  }
  k.edt_DayCount->SetAsInteger(10);
  k.Check();
  k.Save(f->DateParams());
  EXPECT_EQ(f->DateParams().DateLedgerDayCount, 10);
  // Any other kind stores no days.
  k.cb_Kind->SetItemIndex(dlkSeasons);
  // The edit still holds 10, so the 0 stored here comes from the kind chosen and not from the
  // control.
  k.Save(f->DateParams());
  EXPECT_EQ(f->DateParams().DateLedgerDayCount, 0);
  // The opening choice goes to the voucher choice.
  auto* range = static_cast<TAccDateLedgerArtRangeFrame*>(d->RangeFrame);
  range->cb_ProcessInitArts->SetChecked(true);
  // The tick reaches the frame's parameters only through this call; until then it lives in the
  // dialog.
  d->ControlsToParams(f);
  EXPECT_TRUE(f->DateParams().ArtParams().OpeningSpecial);
  d->Free();
  f->Free();
}

// TEST_P bodies run only for an instantiated suite, so without this line none of the tests above
// would be executed.
VIVUR_CDSFRAME_ROADS(DateLedgerFrameTest);

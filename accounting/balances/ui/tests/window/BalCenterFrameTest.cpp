// The account balance window over the statements' books, on both backends,
// in process and over vivur-server: it opens only through its range
// dialog, reads the balance as money per operational account, shows what
// was chosen, lists its report kinds with their form kinds, dispatches an
// item to the opener registered for it after the item's rights, and asks
// before a summary voucher over vouchers that are not final.
#include "accounting/balances/ui/Bal4Dlg.h"
#include "accounting/balances/ui/BalCenterFrame.h"
#include "accounting/balances/ui/BalanceOpeners.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/tests/ranges/RangeFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/RadioGroupItems.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFileInfo>

namespace {

// Fixture for the window tests. The `window` member is the one TearDown frees, and `open`
// overwrites it, so a test that opens a second window has to keep and free the first itself.
class BalCenter : public RangeTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RangeTest::SetUpTestSuite();
  }
  void SetUp() override {
    RangeTest::SetUp();
    // A fatal failure or a skip in the base SetUp only returns from that function, so it is
    // checked here before the connection is used.
    if (HasFatalFailure() || IsSkipped())
      return;
    // A draft and a final voucher of March, both on cash against bank.
    int num = 0;
    // The pass number scales the amount: the draft (state 0) carries 125000 and the final voucher
    // (state 3) 250000, so a sum tells which of them were read: 375000 for both.
    for (int state : {0, 3}) {
      ++num;
      conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, "
                                   "art_OwnerSW, art_Kind, art_Desc) values (?, ?, '2024-03-10 00:00:00.000', 1, ?, "
                                   "0, 0, 'x')"),
                    {DbValue(num), DbValue(num), DbValue(state)});
      // The highest key is that of the voucher just inserted; the two lines below hang on it. They
      // carry the same amount on opposite sides, which keeps the voucher balanced.
      const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Desc) "
                                   "values (?, 1024, ?, ?, 0, 'x'), (?, 2048, ?, 0, ?, 'x')"),
                    {DbValue(art), DbValue(cash), DbValue(int64_t(num) * 125000), DbValue(art), DbValue(bank),
                     DbValue(int64_t(num) * 125000)});
    }
  }
  void TearDown() override {
    // The window goes before the base fixture is torn down. The pointer is null when a test never
    // called `open`.
    if (window)
      window->Free();
    window = nullptr;
    RangeTest::TearDown();
  }
  // The window through its range dialog, answered with `result`.
  TBalCenterFrame* open(int cols8, TModalResult result = mrOk) {
    // Stored in the member before the dialog runs: when a cancelled dialog makes RunDeferredCreate
    // throw, TearDown can still free the window.
    window = Create<TBalCenterFrame>(nullptr, nullptr, nullptr, cols8);
    ModalSteps steps;
    // The step has to be queued before RunDeferredCreate, which brings up the dialog. A failed
    // ASSERT leaves only this lambda, not `open`.
    steps.Then([result](TCustomForm* f) {
      auto* d = dynamic_cast<TBal4Dlg*>(f);
      ASSERT_NE(d, nullptr);
      // Every state of accounting, all departments.
      d->RangeFrame->rb_AllDepts->SetChecked(true);
      f->SetModalResult(result);
    });
    // One bit per voucher state: 15 is 1 + 2 + 4 + 8, states 0 to 3.
    window->ArtParams().SWParams(0).StateSet = 15;
    window->RunDeferredCreate();
    return window;
  }
  void shoot(TControl* c, const char* name) {
    const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    const QString path = dir + QLatin1Char('/') + QString::fromLatin1(name);
    SaveScreenshot(c, path);
    // A file that was not written has size 0 and fails here as well.
    EXPECT_GT(QFileInfo(path).size(), 1000);
  }
  TBalCenterFrame* window = nullptr;
};

}  // namespace

TEST_P(BalCenter, TheFourColumnWindowReadsMoneyPerOperationalAccount) {
  TBalCenterFrame* w = open(0);
  EXPECT_EQ(w->ArtParams().PeriodKind, 0);
  TClientDataSet* b = w->BalCDS();
  ASSERT_EQ(b->RecordCount(), 2);
  b->First();
  EXPECT_EQ(b->FieldByName(QStringLiteral("acc_Code"))->AsString(), QStringLiteral("101"));
  // The stored state mask the dialog saved decides; with drafts, both.
  const int64_t deb = b->FieldByName(QStringLiteral("bal_Deb"))->AsCurrency().raw();
  // 375000 is draft plus final, 250000 the final voucher alone; 125000, the draft alone, would be
  // wrong under either mask. The bank's credit below is compared with whichever was read.
  EXPECT_TRUE(deb == 375000 || deb == 250000) << deb;
  EXPECT_EQ(b->FieldByName(QStringLiteral("bal_Cre"))->AsCurrency().raw(), 0);
  b->Next();
  EXPECT_EQ(b->FieldByName(QStringLiteral("acc_Code"))->AsString(), QStringLiteral("102"));
  EXPECT_EQ(b->FieldByName(QStringLiteral("bal_Cre"))->AsCurrency().raw(), deb);
  EXPECT_EQ(w->Caption(), u("گزارشهاي 4 ستوني حسابها"));
  EXPECT_EQ(w->lbl_Cond->Caption(), u(SBalCondNone));
  EXPECT_FALSE(w->ShownTexts().CalcTime.isEmpty());
  EXPECT_EQ(w->rg_Category->Items()->Count(), 11);
  EXPECT_EQ(w->rg_Category->Items()->Strings(10), u("سند خلاصه عمليات (جهت دفاتر قانوني)"));
  shoot(w, "BalCenterFrame.png");
}

TEST_P(BalCenter, ACancelledRangeDialogLeavesTheWindowUnopened) { EXPECT_THROW(open(0, mrCancel), EAbort); }

TEST_P(BalCenter, TheEightColumnWindowStartsOnOneMonthOfNormalAndOpeningVouchers) {
  TBalCenterFrame* w = open(1);
  // Bits 0 and 1, the normal and opening kinds; the closing kind, bit 2, stays out.
  EXPECT_EQ(w->ArtParams().SWParams(0).KindSet, 3);
  EXPECT_NE(w->BalCDS()->FindField(QStringLiteral("bal_Deb4")), nullptr);
  EXPECT_EQ(w->rg_Category->Items()->Strings(10), u("خلاصه حساب کل دريافتي، پرداختي و موجودي"));
  // An item's kind is not its index: index 10 stands for kind 12 here.
  EXPECT_EQ(w->ItemKind(10), 12);
  EXPECT_EQ(w->Caption(), u("گزارشهاي 8 ستوني و تغييرات وضعيت مالي حسابها"));
  EXPECT_FALSE(w->ShownTexts().BeforeStart.isEmpty());
}

TEST_P(BalCenter, FormKindsByItemAndColumns) {
  TBalCenterFrame* w4 = open(0);
  // Each row holds an item index and the form kind expected in the four- and the eight-column
  // window. The last pair, 134 and 531, shows that the second cannot be derived by adding one.
  struct Case {
    int item, four, eight;
  } cases[] = {{0, 128, 129}, {3, 128, 129}, {5, 195, 196}, {10, 134, 531}};
  for (const Case& c : cases)
    EXPECT_EQ(w4->FormKindOf(c.item), c.four) << c.item;
  // From here the first window belongs to the test, which frees it at the end; TearDown frees only
  // the second.
  window = nullptr;
  TBalCenterFrame* w8 = open(1);
  for (const Case& c : cases)
    EXPECT_EQ(w8->FormKindOf(c.item), c.eight) << c.item;
  w4->Free();
}

TEST_P(BalCenter, AnItemOpensThroughItsRegisteredOpenerAfterItsRights) {
  TBalCenterFrame* w = open(0);
  std::vector<int> opened;
  // Both openers write into the local `opened`. The print opener adds 100, so that 107 can only
  // come from it and 6 only from the view opener.
  RegisterBalanceOpener(0, 6, false, [&](TBalCenterFrame*, int kind) { opened.push_back(kind); });
  RegisterBalanceOpener(0, 7, true, [&](TBalCenterFrame*, int kind) { opened.push_back(100 + kind); });
  // Unregisters on every way out of the test, an exception included. Being declared after
  // `opened`, it is destroyed first, so no registered opener is left with a reference to a dead
  // vector.
  struct Unregister {
    ~Unregister() {
      UnregisterBalanceOpener(0, 6, false);
      UnregisterBalanceOpener(0, 7, true);
    }
  } unregister;
  // Items 7 to 9 only print, 6 only views; an item without an opener does
  // neither.
  struct Case {
    int item;
    bool view, print, form;
  } cases[] = {{6, true, false, true}, {7, false, true, false}, {0, false, false, true}};
  for (const Case& c : cases) {
    w->rg_Category->SetItemIndex(c.item);
    // The handler is called directly, so the checks below see the buttons as it leaves them for
    // the index just set.
    w->rg_CategoryClick(nullptr);
    EXPECT_EQ(w->btn_View->Enabled(), c.view) << c.item;
    EXPECT_EQ(w->btn_Print->Enabled(), c.print) << c.item;
    EXPECT_EQ(w->cb_Zfd->Visible(), c.form) << c.item;
  }
  OpenBalanceItem(w, 6, false);
  OpenBalanceItem(w, 7, true);
  EXPECT_EQ(opened, (std::vector<int>{6, 107}));
  // Without the tree's facility the opener never runs.
  withoutRights({FacBalTree});
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(OpenBalanceItem(w, 6, false), EAbort);
  }
  withoutRights({FacBalPrint});
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(OpenBalanceItem(w, 7, true), EAbort);
  }
  // Still the two entries from before: neither refused call reached its opener.
  EXPECT_EQ(opened.size(), 2u);
}

TEST_P(BalCenter, TheSummaryVoucherAsksWhileVouchersAreNotFinal) {
  TBalCenterFrame* w = open(0);
  // Set after opening, because the dialog may have stored another mask. It includes state 0, so
  // the draft from SetUp counts as not final.
  w->ArtParams().SWParams(0).StateSet = 15;
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_THROW(w->CheckSummaryVoucherStates(), EAbort);
    ASSERT_EQ(steps.Messages.size(), 1);
    // The question has to name the drafts.
    EXPECT_TRUE(steps.Messages[0].contains(u("پيش نويس")));
  }
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_NO_THROW(w->CheckSummaryVoucherStates());
  }
  // Final vouchers only: no question.
  w->ArtParams().SWParams(0).StateSet = 8;
  // Mask 8 is bit 3 alone, the final state. No answer is queued, and the empty message list is
  // what proves that nothing was asked.
  ModalSteps none;
  EXPECT_NO_THROW(w->CheckSummaryVoucherStates());
  EXPECT_TRUE(none.Messages.isEmpty());
}

TEST_P(BalCenter, TheWindowNeedsItsFacility) {
  withoutRights({FacBal4Center});
  ModalSteps steps;
  steps.Answer(mrOk);
  // Called without `open`, so `window` stays null. The single message is the refusal, answered
  // with OK before the abort.
  EXPECT_THROW(ShowBal4Center(), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

VIVUR_ACC_ROADS(BalCenter);

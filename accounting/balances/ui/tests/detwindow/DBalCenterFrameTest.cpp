// The detail balance window over the detail books, on both backends, in
// process and over vivur-server: it opens only through its range dialog,
// reads money per operational detail with each line once per detail,
// shows the account and detail numbers chosen, lists the detail report
// kinds with their form kinds and facilities, and its range pages refuse a
// choice without a detail number; the account chosen on the range page
// restricts the read to its lines, a group account to its subtree.
#include "DetBalanceFixture.h"

#include "accounting/balances/ui/Bal4Dlg.h"
#include "accounting/balances/ui/BalanceOpeners.h"
#include "accounting/balances/ui/DBalCenterFrame.h"
#include "accounting/ledgers/ui/Bal8RangeFrame.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/RadioGroupItems.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"

#include <QFileInfo>

namespace {

class DBalCenter : public DetBalanceBooks {
 protected:
  void TearDown() override {
    if (window)
      window->Free();
    window = nullptr;
    DetBalanceBooks::TearDown();
  }
  // The window through its range dialog: every state and department, the
  // detail numbers of `mask`; the dialog answered with `result`.
  TDBalCenterFrame* open(int cols8, int mask, TModalResult result = mrOk) {
    window = new TDBalCenterFrame(nullptr, nullptr, nullptr, cols8);
    window->AfterConstruction();
    window->ArtParams().SWParams(0).StateSet = 15;
    window->ArtParams().DetLevels = mask;
    ModalSteps steps;
    steps.Then([result, cols8](TCustomForm* f) {
      auto* d = dynamic_cast<TBal4Dlg*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_TRUE(cols8 ? dynamic_cast<TDBal8Dlg*>(f) != nullptr : dynamic_cast<TDBal4Dlg*>(f) != nullptr);
      d->RangeFrame->rb_AllDepts->SetChecked(true);
      if (!cols8)
        d->RangeFrame->SetRangeKind(TBal4RangeFrame::rkAll);
      f->SetModalResult(result);
    });
    window->RunDeferredCreate();
    return window;
  }
  std::map<QString, Sums> balance(TDBalCenterFrame* w) {
    std::map<QString, Sums> rows;
    TClientDataSet* b = w->BalCDS();
    for (b->First(); !b->Eof(); b->Next())
      rows[b->FieldByName(QStringLiteral("det_Code"))->AsString()] =
          Sums{b->FieldByName(QStringLiteral("bal_Deb"))->AsCurrency().raw(),
               b->FieldByName(QStringLiteral("bal_Cre"))->AsCurrency().raw()};
    return rows;
  }
  void shoot(TControl* c, const char* name) {
    const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    const QString path = dir + QLatin1Char('/') + QString::fromLatin1(name);
    SaveScreenshot(c, path);
    EXPECT_GT(QFileInfo(path).size(), 1000);
  }
  TDBalCenterFrame* window = nullptr;
};

}  // namespace

TEST_P(DBalCenter, TheFourColumnWindowReadsMoneyPerOperationalDetail) {
  TDBalCenterFrame* w = open(0, 7);
  EXPECT_EQ(balance(w), expected(7, [](const Line&) { return true; }));
  EXPECT_EQ(w->Caption(), u(SDBal4Caption));
  EXPECT_EQ(w->lbl_AccDetNums->Caption(), u("عمليات تمام حسابها\rشمارههاي 1 - 2 - 3"));
  EXPECT_EQ(w->lbl_SWInf->Caption(), w->ShownTexts().SWDetail);
  ASSERT_EQ(w->rg_Category->Items()->Count(), 9);
  EXPECT_EQ(w->rg_Category->Items()->Strings(0), u("تراز تفصيليهاي عملياتي (سطح آخر)"));
  EXPECT_EQ(w->rg_Category->Items()->Strings(5), u("درخت تفصيليها"));
  shoot(w, "DBalCenterFrame.png");
}

TEST_P(DBalCenter, TheEightColumnWindowStartsOnOneMonthAndReadsItsGroups) {
  TDBalCenterFrame* w = open(1, 1);
  EXPECT_EQ(w->ArtParams().SWParams(0).KindSet, 3);
  EXPECT_EQ(w->Caption(), u(SDBal8Caption));
  for (const char* f : {"bal_Deb1", "bal_Cre1", "bal_Deb2", "bal_Cre2", "bal_Deb4", "bal_Cre4"})
    EXPECT_NE(w->BalCDS()->FindField(QString::fromLatin1(f)), nullptr) << f;
  EXPECT_FALSE(w->ShownTexts().BeforeStart.isEmpty());
}

TEST_P(DBalCenter, ACancelledRangeDialogLeavesTheWindowUnopened) { EXPECT_THROW(open(0, 7, mrCancel), EAbort); }

TEST_P(DBalCenter, ItemsAreReportKindsWithTheirFormsAndFacilities) {
  TDBalCenterFrame* w = open(0, 7);
  struct Case {
    int item, kind, form4, form8, facility;
  } cases[] = {{0, 1, 139, 140, 0},   {1, 2, 139, 140, 0},   {2, 3, 139, 140, 229},
               {3, 4, 139, 140, 234}, {4, 5, 197, 198, 235}, {5, 6, 139, 140, 236},
               {6, 7, 139, 140, 238}, {7, 8, 139, 140, 239}, {8, 9, 139, 140, 238}};
  for (const Case& c : cases) {
    EXPECT_EQ(w->ItemKind(c.item), c.kind) << c.item;
    EXPECT_EQ(w->FormKindOf(c.item), c.form4) << c.item;
    EXPECT_EQ(w->ItemFacility(c.item), c.facility) << c.item;
  }
  // The openers are the detail window's own: an account opener of the same
  // item stays out, a detail one runs after the item's facility. The code
  // sets' opener another test of this program registered is set aside.
  std::vector<int> opened;
  const TBalanceOpener* codeSets = FindBalanceOpener(w, 4, false);
  const TBalanceOpener keptCodeSets = codeSets ? *codeSets : TBalanceOpener();
  UnregisterDetBalanceOpener(0, 5, false);
  RegisterBalanceOpener(0, 5, false, [&](TBalCenterFrame*, int kind) { opened.push_back(-kind); });
  RegisterDetBalanceOpener(0, 6, false, [&](TBalCenterFrame*, int kind) { opened.push_back(kind); });
  struct Unregister {
    const TBalanceOpener& kept;
    ~Unregister() {
      UnregisterBalanceOpener(0, 5, false);
      UnregisterDetBalanceOpener(0, 6, false);
      if (kept)
        RegisterDetBalanceOpener(0, 5, false, kept);
    }
  } unregister{keptCodeSets};
  w->rg_Category->SetItemIndex(4);
  w->rg_CategoryClick(nullptr);
  EXPECT_FALSE(w->btn_View->Enabled()) << "no code-set opener yet";
  w->rg_Category->SetItemIndex(5);
  w->rg_CategoryClick(nullptr);
  EXPECT_TRUE(w->btn_View->Enabled());
  EXPECT_FALSE(w->btn_Print->Enabled()) << "the tree does not print";
  w->btn_View->Click();
  EXPECT_EQ(opened, (std::vector<int>{6}));
  withoutRights({FacDBalTree});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(OpenBalanceItem(w, 5, false), EAbort);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_P(DBalCenter, TheRangePagesRefuseAChoiceWithoutADetailNumber) {
  auto* d4 = make<TDBal4Dlg>();
  auto* d8 = make<TDBal8Dlg>();
  for (TBal4Dlg* d : {static_cast<TBal4Dlg*>(d4), static_cast<TBal4Dlg*>(d8)}) {
    TArtParams p;
    p.DetLevels = 0;
    d->LoadRange(p, make<TFilterDef>());
    try {
      d->ValidateRange();
      ADD_FAILURE() << "no detail number passed";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, u(SRangeNoDetLevel));
    }
  }
  // The eight-column page keeps the account and numbers it was given.
  TArtParams p, back;
  p.DetLevels = 5;
  p.HasAcc = true;
  p.AccKey = cash;
  p.AccCode = QStringLiteral("101");
  d8->LoadRange(p, make<TFilterDef>());
  auto* range = static_cast<TDBal8RangeFrame*>(d8->RangeFrame);
  EXPECT_TRUE(range->rb_SingleAcc->Checked());
  EXPECT_TRUE(range->edt_AccCode->Enabled());
  range->ValidateRange();
  range->SaveRange(back);
  EXPECT_EQ(back.DetLevels, 5);
  EXPECT_TRUE(back.HasAcc);
  EXPECT_EQ(back.AccKey, cash);
  // An empty account code is refused.
  range->edt_AccCode->SetText(QString());
  EXPECT_THROW(range->ValidateRange(), Exception);
}

// Through the range dialog: one account chosen by its code reads only its
// own lines, a group account the lines of its subtree; with every detail
// number unticked OK is refused with its message and the dialog stays.
TEST_P(DBalCenter, TheRangePagesAccountAndDetailNumbersDecideTheRead) {
  auto make = [this] {
    window = new TDBalCenterFrame(nullptr, nullptr, nullptr, 0);
    window->AfterConstruction();
    window->ArtParams().SWParams(0).StateSet = 15;
    window->ArtParams().DetLevels = 7;
  };
  auto page = [](TCustomForm* f) {
    auto* d = dynamic_cast<TDBal4Dlg*>(f);
    EXPECT_NE(d, nullptr);
    d->RangeFrame->rb_AllDepts->SetChecked(true);
    d->RangeFrame->SetRangeKind(TBal4RangeFrame::rkAll);
    return dynamic_cast<TDBal4RangeFrame*>(d->RangeFrame);
  };
  struct Case {
    const char* code;
    std::set<int> accounts;
  } cases[] = {{"101", {cash}}, {"1", {cash, bank}}, {"2", {other}}};
  for (const Case& c : cases) {
    make();
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      TDBal4RangeFrame* r = page(f);
      ASSERT_NE(r, nullptr);
      r->rb_SingleAcc->SetChecked(true);
      r->rb_AccsClick(nullptr);
      r->edt_AccCode->SetText(QString::fromLatin1(c.code));
      f->SetModalResult(mrOk);
    });
    window->RunDeferredCreate();
    EXPECT_TRUE(window->ArtParams().HasAcc) << c.code;
    EXPECT_EQ(balance(window), expected(7, [&](const Line& l) { return c.accounts.count(l.acc) > 0; })) << c.code;
    window->Free();
    window = nullptr;
  }
  make();
  ModalSteps steps;
  steps.Then([&](TCustomForm* f) {
    TDBal4RangeFrame* r = page(f);
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < r->cb_DetNum->Items()->Count(); ++i)
      r->cb_DetNum->SetChecked(i, false);
    f->SetModalResult(mrOk);
  });
  steps.Answer(mrOk);
  steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  EXPECT_THROW(window->RunDeferredCreate(), EAbort);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], u(SRangeNoDetLevel));
}

TEST_P(DBalCenter, TheNextReportStartsFromTheSettingsTheLastOneStored) {
  TDBalCenterFrame* w = open(0, 7);
  // Detail reports start on level 2 with the earlier levels, every class.
  EXPECT_EQ(w->FlatConds.Level, 2);
  EXPECT_TRUE(w->FlatConds.IncludePrevLeaves);
  EXPECT_EQ(w->FlatConds.RootDet, -2);
  EXPECT_EQ(w->FlatConds.SetKey, -1);
  w->StoreRepSettings(QStringLiteral("1001"), QStringLiteral("1099"), QString(), QStringLiteral("10%"), 1, false, 2, 3,
                      false, -1, QStringLiteral("det_Code"), 10, u("اشخاص"));
  const TBalRowConds& c = w->FlatConds;
  EXPECT_EQ(c.StartCode, QStringLiteral("1001"));
  EXPECT_EQ(c.EndCode, QStringLiteral("1099"));
  EXPECT_EQ(c.CodePattern, QStringLiteral("10%"));
  EXPECT_EQ(c.AppCtrl, 1);
  EXPECT_FALSE(c.KeepZeroedSum);
  EXPECT_EQ(c.TreeCtrl, 2);
  EXPECT_EQ(c.Level, 3);
  EXPECT_EQ(c.RootDet, 10);
  EXPECT_EQ(c.RootDetCaption, u("اشخاص"));
  // Refreshing the balance keeps them.
  w->btn_RefreshClick(nullptr);
  EXPECT_EQ(w->FlatConds.Level, 3);
}

TEST_P(DBalCenter, TheMainWindowCommandsNeedTheirFacilities) {
  struct Case {
    const char* command;
    int facility;
  } cases[] = {{"mi_Rep4Det", FacDBal4Center}, {"mi_Rep8Det", FacDBal8Center}};
  RegisterDetBalanceCommands();
  for (const Case& c : cases) {
    withoutRights({c.facility});
    ModalSteps steps;
    steps.Answer(mrOk);
    const TMainCommand* command = FindMainCommand(QString::fromLatin1(c.command));
    ASSERT_NE(command, nullptr) << c.command;
    EXPECT_THROW((*command)(), EAbort) << c.command;
    EXPECT_EQ(steps.Messages.size(), 1) << c.command;
  }
}

VIVUR_ACC_ROADS(DBalCenter);

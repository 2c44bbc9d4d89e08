// The inventory balances on a fresh data folder and over vivur-server:
// the goods balance from the main window's menu after its dialog, on its
// shipped form with Persian column titles and no rows on a new system,
// printed from its print button to a PDF that shows its title; the centre
// balance likewise; its designers with the conditions page.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/reports/ui/InvBalCDSFrame.h"
#include "inventory/reports/ui/InvBalDlg.h"
#include "inventory/reports/ui/InvRepDefDlgs.h"
#include "platform/ui/tests/InputSim.h"
#include "ui/main/MainForm.h"

namespace {

class InvBalRoadTest : public road::TRoadBothWaysTest {
 protected:
  // The balance's dialog confirmed with its OK button as it stands.
  void answerBalanceDialog(bool& asked) {
    Answer([this, &asked](TCustomForm* f) {
      auto* d = dynamic_cast<TInvBalDlg*>(f);
      if (!d) {
        ADD_FAILURE() << "not the balance's dialog: " << f->ClassInfo()->Name.toStdString();
        return f->SetModalResult(mrCancel);
      }
      asked = true;
      EXPECT_GT(d->cb_Zfd->Items()->Count(), 0) << "the shipped form is offered";
      auto* ok = dynamic_cast<QWidget*>(d->FindComponent(QStringLiteral("btn_OK")));
      if (!ok) {
        ADD_FAILURE() << "the balance's dialog has no OK button";
        return f->SetModalResult(mrCancel);
      }
      inputsim::MouseClick(ok);
      Settle();
    });
  }
  void expectShown(const char* command, const char* caption) {
    bool asked = false;
    answerBalanceDialog(asked);
    Choose(QString::fromLatin1(command));
    Settle();
    EXPECT_TRUE(asked) << command;
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    std::vector<TChildFrame*> open;
    Window()->FindFrames(open, &TInvBalCDSFrame::StaticClassInfo(), QVariant());
    ASSERT_EQ(open.size(), ++shown_) << command << ": the balance did not open";
    auto* f = static_cast<TInvBalCDSFrame*>(open.back());
    EXPECT_EQ(f->Caption(), QString::fromUtf8(caption));
    EXPECT_NE(f->GetParams().ZfdNum, 0) << "its shipped form";
    ASSERT_TRUE(f->DynCDS->Active());
    EXPECT_EQ(f->DynCDS->RecordCount(), 0) << "a new system has no inventory lines";
    const QStringList titles = GridTitles(f->GetMstGrid());
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_TRUE(titles.contains(QString::fromUtf8("مقدار - مانده بدهكار مثبت")) ||
                titles.contains(QString::fromUtf8("بها - مانده بدهكار مثبت")))
        << titles.join(' ').toStdString();
    for (const QString& t : titles)
      EXPECT_FALSE(t.contains(QLatin1Char('_'))) << t.toStdString();
  }
  size_t shown_ = 0;
};

TEST_P(InvBalRoadTest, TheBalancesOpenFromTheMenu) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("goods balance: the dialog, then the balance");
  expectShown("mi_MatBal", "گردش و موجودي كالاها");

  ROAD_STEP("goods balance: printed through the balance's print dialog");
  {
    std::vector<TChildFrame*> open;
    Window()->FindFrames(open, &TInvBalCDSFrame::StaticClassInfo(), QVariant());
    ASSERT_FALSE(open.empty());
    TChildFrame* balance = open.back();
    const QString printed = PrintedText(QStringLiteral("goods-balance.pdf"), [&] {
      EXPECT_TRUE(ClickButton(balance, QStringLiteral("btn_Print"))) << "the balance has no print button";
    });
    if (!printed.isNull())
      EXPECT_TRUE(SameLetters(printed).contains(SameLetters(QString::fromUtf8("گردش و موجودي كالاها"))))
          << printed.toStdString();
  }

  ROAD_STEP("centre balance: the dialog, then the balance");
  expectShown("mi_CenterBal", "گردش مراكز مصرف يا تامين كالاها");
}

// The design commands of the balance reach its own dialogs: the screens'
// with the shipped form, the column sets', both naming the conditions page.
TEST_P(InvBalRoadTest, TheBalanceDesignersOfferTheConditionsPage) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("the goods balance's screens");
  Window()->ShowFormDefsOfKind(448, 0);
  Settle();
  TInvBalZfdDefDlg* forms = nullptr;
  for (TCustomForm* f : Window()->ChildForms)
    if (auto* d = dynamic_cast<TInvBalZfdDefDlg*>(f); d && d->GetKind() == 448)
      forms = d;
  ASSERT_NE(forms, nullptr) << "the balance's form dialog did not open";
  EXPECT_GE(forms->FormDefCDS->RecordCount(), 1) << "its shipped form";
  EXPECT_EQ(forms->GetFrameCaption(InvBalCondPage), QString::fromUtf8("شرايط"));
  forms->Close();
  Settle();

  ROAD_STEP("the batch balance's column sets");
  Window()->ShowMDDefsOfKind(451, 0);
  Settle();
  TInvBalMDDefDlg* sets = nullptr;
  for (TCustomForm* f : Window()->ChildForms)
    if (auto* d = dynamic_cast<TInvBalMDDefDlg*>(f); d && d->GetKind() == 451)
      sets = d;
  ASSERT_NE(sets, nullptr) << "the balance's column-set dialog did not open";
  EXPECT_EQ(sets->DataDef->Name(), QStringLiteral("dd_BatchBal"));
  const QStringList said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  sets->Close();
  Settle();
}

}  // namespace

ROAD_BOTH_WAYS(InvBalRoadTest);

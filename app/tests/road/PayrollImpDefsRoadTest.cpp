// The payroll import methods on a fresh system, in local mode and over the
// server: from the main window's menu the user opens the monthly-variable
// methods, empty at first, adds one through the method dialog (its name
// and a separated text file) and finds it in the list.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "payroll/exchange/ui/WImpDefCDSFrame.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/tests/InputSim.h"

namespace {

class PayrollImpDefsRoadTest : public road::TRoadBothWaysTest {};

TEST_P(PayrollImpDefsRoadTest, AMonthlyImportMethodIsAddedThroughItsDialog) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("mi_WWRImpDef: the list and a new method");
  const QString name = QString::fromUtf8("کارکرد ماهانه");
  bool listed = false, dialog = false;
  std::vector<QStringList> before, after;
  Answer([&](TCustomForm* form) {
    const auto frames = form->findChildren<TWImpDefCDSFrame*>();
    ASSERT_FALSE(frames.isEmpty()) << "not the methods' list";
    TWImpDefCDSFrame* list = frames.first();
    listed = true;
    EXPECT_TRUE(list->Caption().contains(QString::fromUtf8("اطلاعات متغير ماهانه"))) << list->Caption().toStdString();
    before = GridRows(list->dbg_Instances);
    Answer([&](TCustomForm* dlg) {
      auto* d = dynamic_cast<TWImpDefDlg*>(dlg);
      ASSERT_NE(d, nullptr) << "not the method's dialog";
      dialog = true;
      d->edt_DefName->SetText(name);
      d->rg_SourceKind->SetItemIndex(1);
      d->UpdateEnabling();
      EXPECT_TRUE(d->se_TopSkip->Enabled());
      Shot(QStringLiteral("TWImpDefDlg"));
      inputsim::MouseClick(d->btn_OK);
    });
    Focus(list->dbg_Instances);
    list->InsertInstance();
    after = GridRows(list->dbg_Instances);
    Shot(QStringLiteral("TWImpDefCDSFrame"));
    form->SetModalResult(mrCancel);
  });
  Choose(QStringLiteral("mi_WWRImpDef"));
  EXPECT_TRUE(listed) << "the methods' list did not open";
  EXPECT_TRUE(dialog) << "the new method's dialog did not open";
  EXPECT_TRUE(before.empty()) << "a fresh system holds no method";
  ASSERT_EQ(after.size(), 1u);
  EXPECT_TRUE(after[0].contains(name)) << after[0].join(' ').toStdString();
  TakeSaid();
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollImpDefsRoadTest);

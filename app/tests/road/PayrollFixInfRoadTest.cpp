// The personnel worksheet on a fresh system, in local mode and over the
// server: from the main window's menu the user opens it through its
// dialog; the list, empty before any person, shows its Persian column
// titles. The complete personnel record, chosen from the menu with no
// person current in the worksheet, asks for one in its dialog, which
// refuses to go on without a number.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WFixRecCDSFrame.h"
#include "platform/ui/tests/InputSim.h"

namespace {

class PayrollFixInfRoadTest : public road::TRoadBothWaysTest {};

TEST_P(PayrollFixInfRoadTest, ThePersonnelWorksheetOpensThroughItsDialog) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("mi_WFixInf");
  bool asked = false;
  AnswerWithOK(QString::fromUtf8(SWFixInfDlgCaption), asked);
  Choose(QStringLiteral("mi_WFixInf"));
  EXPECT_TRUE(asked) << "the worksheet's dialog did not ask";
  auto* sheet = Screen<TWFixInfCDSFrame>("TWFixInfCDSFrame");
  ASSERT_NE(sheet, nullptr) << "the worksheet did not open";
  const QStringList titles = GridTitles(sheet->dbg_List);
  for (const char* t : {"شماره پرسنلی", "نام خانوادگی"})
    EXPECT_TRUE(titles.contains(QString::fromUtf8(t))) << t << " " << titles.join(' ').toStdString();
  EXPECT_TRUE(GridRows(sheet->dbg_List).empty());
  Shot(QStringLiteral("TWFixInfCDSFrame"));
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();

  ROAD_STEP("mi_WFixRec");
  TakeSaid();
  bool recAsked = false, stayed = false;
  QStringList said;
  Answer([&](TCustomForm* dlg) {
    recAsked = true;
    EXPECT_EQ(dlg->Caption(), QString::fromUtf8(SWFixRecDlgCaption));
    Shot(QStringLiteral("TWFixRecDlg"));
    auto* ok = dynamic_cast<QWidget*>(dlg->FindComponent(QStringLiteral("btn_OK")));
    if (!ok) {
      ADD_FAILURE() << "the record's dialog has no OK button";
      return dlg->SetModalResult(mrCancel);
    }
    Action(QStringLiteral("OK of the record's dialog without a person"));
    inputsim::MouseClick(ok);
    Settle();
  });
  // Refused, the dialog stays for the number; the user gives up.
  Answer([&](TCustomForm* dlg) {
    stayed = dlg->Caption() == QString::fromUtf8(SWFixRecDlgCaption);
    said = TakeSaid();
    Action(QStringLiteral("Cancel of the record's dialog"));
    dlg->SetModalResult(mrCancel);
  });
  Choose(QStringLiteral("mi_WFixRec"));
  EXPECT_TRUE(recAsked) << "the record's dialog did not ask";
  EXPECT_TRUE(stayed) << "the dialog closed without a person";
  EXPECT_TRUE(said.contains(QString::fromUtf8(SWFixNumMissing))) << said.join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(Screen<TWFixRecCDSFrame>("TWFixRecCDSFrame"), nullptr) << "a record opened without a person";
}

}  // namespace

ROAD_BOTH_WAYS(PayrollFixInfRoadTest);

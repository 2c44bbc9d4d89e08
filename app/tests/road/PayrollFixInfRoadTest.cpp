// The personnel worksheet on a fresh system, in local mode and over the
// server: from the main window's menu the user opens it through its
// dialog; the list, empty before any person, shows its Persian column
// titles.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/tests/InputSim.h"

namespace {

class PayrollFixInfRoadTest : public road::TRoadBothWaysTest {};

TEST_P(PayrollFixInfRoadTest, ThePersonnelWorksheetOpensThroughItsDialog) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("mi_WFixInf");
  QString caption;
  Answer([&](TCustomForm* dlg) {
    caption = dlg->GetText();
    auto* ok = dynamic_cast<QWidget*>(dlg->FindComponent(QStringLiteral("btn_OK")));
    ASSERT_NE(ok, nullptr) << "the dialog has no OK button";
    inputsim::MouseClick(ok);
    Settle();
  });
  Choose(QStringLiteral("mi_WFixInf"));
  EXPECT_EQ(caption, QString::fromUtf8(SWFixInfDlgCaption));
  auto* sheet = Screen<TWFixInfCDSFrame>("TWFixInfCDSFrame");
  ASSERT_NE(sheet, nullptr) << "the worksheet did not open";
  const QStringList titles = GridTitles(sheet->dbg_List);
  for (const char* t : {"شماره پرسنلی", "نام خانوادگی"})
    EXPECT_TRUE(titles.contains(QString::fromUtf8(t))) << t << " " << titles.join(' ').toStdString();
  EXPECT_TRUE(GridRows(sheet->dbg_List).empty());
  Shot(QStringLiteral("TWFixInfCDSFrame"));
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollFixInfRoadTest);

// The monthly variables worksheet on a fresh system, in local mode and
// over the server: from the main window's menu the user opens it through
// its dialog, which offers no month before any salary is posted; the
// list, empty before any person, shows its Persian column titles and
// hides the salary views of a month.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/worksheets/ui/WWRInfCDSFrame.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace {

class PayrollWRInfRoadTest : public road::TRoadBothWaysTest {};

TEST_P(PayrollWRInfRoadTest, TheMonthlyVariablesWorksheetOpensThroughItsDialog) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("mi_WWRInf");
  bool asked = false;
  int months = -1;
  Answer([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TWWRInfDlg*>(form);
    ASSERT_NE(dlg, nullptr) << "not the worksheet's dialog";
    asked = dlg->Caption() == QString::fromUtf8(SWWRInfDlgCaption);
    months = dlg->MonthFrame->cb_Month->Items()->Count();
    Shot(QStringLiteral("TWWRInfDlg"));
    Press(Qt::Key_Return);
  });
  Choose(QStringLiteral("mi_WWRInf"));
  EXPECT_TRUE(asked) << "the worksheet's dialog did not ask";
  EXPECT_EQ(months, 0) << "a month offered before any posting";
  auto* sheet = Screen<TWWRInfCDSFrame>("TWWRInfCDSFrame");
  ASSERT_NE(sheet, nullptr) << "the worksheet did not open";
  const QStringList titles = GridTitles(sheet->dbg_List);
  for (const char* t : {"شماره پرسنلی", "نام خانوادگی"})
    EXPECT_TRUE(titles.contains(QString::fromUtf8(t))) << t << " " << titles.join(' ').toStdString();
  EXPECT_TRUE(GridRows(sheet->dbg_List).empty());
  EXPECT_FALSE(sheet->mi_WMainRec->Visible());
  EXPECT_FALSE(sheet->mi_WPayBill->Visible());
  Shot(QStringLiteral("TWWRInfCDSFrame"));
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollWRInfRoadTest);

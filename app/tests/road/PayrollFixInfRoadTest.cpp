// The personnel worksheet on a fresh system, in local mode and over the
// server: from the main window's menu the user opens it through its
// dialog; the list, empty before any person, shows its Persian column
// titles.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"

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
}

}  // namespace

ROAD_BOTH_WAYS(PayrollFixInfRoadTest);

// The payroll run logs on a fresh system, in local mode and over the
// server: from the main window's menu the user opens the salary posting
// logs and the back-pay run logs; each asks for its months in its dialog
// first and then shows its list, empty before any run, under its Persian
// column titles.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "payroll/logs/ui/WLogsCDSFrames.h"
#include "platform/ui/tests/InputSim.h"

namespace {

class PayrollLogsRoadTest : public road::TRoadBothWaysTest {};

TEST_P(PayrollLogsRoadTest, BothRunListsOpenThroughTheirDialogs) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  const struct {
    const char* command;
    const char* screen;
    const char* dialog;
  } lists[] = {{"mi_WMainLogs", "TWMainLogsCDSFrame", SWMainLogsTitle},
               {"mi_WBPLogs", "TWBPLogsCDSFrame", SWBPLogsTitle}};
  for (const auto& l : lists) {
    ROAD_STEP(l.command);
    QString caption;
    Answer([&](TCustomForm* dlg) {
      caption = dlg->GetText();
      auto* ok = dynamic_cast<QWidget*>(dlg->FindComponent(QStringLiteral("btn_OK")));
      ASSERT_NE(ok, nullptr) << "the dialog has no OK button";
      inputsim::MouseClick(ok);
      Settle();
    });
    Choose(QString::fromLatin1(l.command));
    EXPECT_EQ(caption, QString::fromUtf8(l.dialog));
    auto* list = Screen<TWLogsCDSFrame>(l.screen);
    ASSERT_NE(list, nullptr) << "the list did not open";
    const QStringList titles = GridTitles(list->dbg_List);
    EXPECT_TRUE(titles.contains(QString::fromUtf8("شرح"))) << titles.join(' ').toStdString();
    EXPECT_TRUE(titles.contains(QString::fromUtf8("تعداد"))) << titles.join(' ').toStdString();
    EXPECT_TRUE(GridRows(list->dbg_List).empty());
    Shot(QString::fromLatin1(l.screen));
  }
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollLogsRoadTest);

// The payroll's free program lists on a fresh system, in local mode and
// over the server: after the login the user opens the other programs and
// the additional processes from the main window's menu, adds one to each
// in its dialog, saves and reads it back in the list (the first numbered
// 1), writes the program in the program editor and compiles it with F2,
// then prints the other programs to PDF, which shows the list's Persian
// captions and the name typed.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdUtilCtrls.h"
#include "payroll/definitions/ui/WEditorCDSFrame.h"
#include "payroll/programs/ui/WOtherPrgsCDSFrame.h"
#include "platform/ui/Forms.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <cstdio>

namespace {

class PayrollProgramsRoadTest : public road::TRoadBothWaysTest {};

TEST_P(PayrollProgramsRoadTest, TheOtherProgramsAndTheProcessesThroughTheScreens) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  const QString prgName = QString::fromUtf8("گزارش حقوق ماهانه");
  ROAD_STEP("other programs: a new program");
  Choose(QStringLiteral("mi_WOtherPrgs"));
  auto* prgs = Screen<TWOtherPrgsCDSFrame>("TWOtherPrgsCDSFrame");
  ASSERT_NE(prgs, nullptr) << "the other programs did not open";
  for (const QString& title : GridTitles(prgs->dbg_List))
    EXPECT_FALSE(title.startsWith(QStringLiteral("op_"))) << title.toStdString();
  const QStringList prgRow = AddByDialog(prgs->dbg_List, "op_Name", prgName);
  ASSERT_FALSE(prgRow.isEmpty()) << "the program typed is not in the list";
  EXPECT_TRUE(prgRow.contains(QStringLiteral("1"))) << prgRow.join(' ').toStdString();

  ROAD_STEP("other programs: the program written in the editor and compiled");
  ClickRow(prgs->dbg_List, 0);
  ASSERT_TRUE(ClickButton(prgs, QStringLiteral("btn_EditPrg"))) << "the list offers no program editor";
  auto* editor = Screen<TWEditorCDSFrame>("TWEditorCDSFrame");
  ASSERT_NE(editor, nullptr) << "the program editor did not open";
  EXPECT_TRUE(editor->Caption().contains(QString::fromUtf8("ساير برنامهها - 1"))) << editor->Caption().toStdString();
  Focus(editor->mem_Src);
  Type(QStringLiteral("A1 = 12 ;"));
  Press(Qt::Key_F2);
  const QStringList said = TakeSaid();
  EXPECT_EQ(said, QStringList{QString::fromUtf8(SWEditorCompiled)});
  EXPECT_FALSE(editor->pnl_Error->isVisible());
  EXPECT_FALSE(editor->CodeStream.isEmpty());
  EXPECT_EQ(editor->SavedSource, QStringLiteral("A1 = 12 ;"));
  // Saved and compiled: it closes without a question.
  ASSERT_TRUE(ClickButton(editor, QStringLiteral("btn_Close")));
  Settle();
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_EQ(Screen<TWEditorCDSFrame>("TWEditorCDSFrame"), nullptr) << "the editor stayed open";

  if (Section("other programs: printed to PDF")) {
    const QString text = PrintedText(QStringLiteral("otherprgs.pdf"), [&] {
      Focus(prgs->dbg_List);
      Press(Qt::Key_P, Qt::ControlModifier);
    });
    if (!text.isNull()) {
      const auto same = [](const QString& t) {
        return SameLetters(t).normalized(QString::NormalizationForm_KC).remove(QLatin1Char(' '));
      };
      for (const char* s : {"گزارش حقوق ماهانه", "كد برنامه", "نام برنامه", "صفحه 1"})
        EXPECT_TRUE(same(text).contains(same(QString::fromUtf8(s)))) << s << "\n" << text.toStdString();
    }
  }

  ROAD_STEP("additional processes: a new process");
  Choose(QStringLiteral("mi_WProcessDef"));
  auto* processes = Screen<TWProcessDefCDSFrame>("TWProcessDefCDSFrame");
  ASSERT_NE(processes, nullptr) << "the additional processes did not open";
  const QStringList processRow = AddByDialog(processes->dbg_List, "pd_Name", QString::fromUtf8("افزايش حقوق"));
  ASSERT_FALSE(processRow.isEmpty()) << "the process typed is not in the list";
  EXPECT_TRUE(processRow.contains(QStringLiteral("1"))) << processRow.join(' ').toStdString();
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollProgramsRoadTest);

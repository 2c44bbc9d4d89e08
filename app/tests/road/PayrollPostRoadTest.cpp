// The payroll month's screens on a fresh system, in local mode and over the
// server: from the main window's menu the user opens the calculate-and-post
// worksheet, the main salary report, the comparative back-pay report and
// the back-pay worksheet and the back-pay history; each dialog offers its
// list's shipped form first. The worksheet shows it under its Persian column titles, empty
// before any person; the reports and the back-pay worksheet ask for a
// month with salaries, which a fresh system has not, the history for a
// person, whom it has not either. The form
// dialog of each list opens from the definitions commands and lists the
// shipped form, the column-set dialog of each report and of the
// back-pay worksheet and history the shipped print.
#include "app/tests/road/RoadKit.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "payroll/definitions/WDefsShippedForms.h"
#include "payroll/definitions/ui/WZfdDefDlg.h"
#include "payroll/definitions/ui/WZpdDefDlg.h"
#include "payroll/reports/ui/WMainBPRepCDSFrame.h"
#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/worksheets/ui/WBPWRInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WPostCDSFrame.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/tests/InputSim.h"
#include "server/ShippedResourceForms.h"
#include "ui/main/MainForm.h"

namespace {

class PayrollPostRoadTest : public road::TRoadBothWaysTest {};

TEST_P(PayrollPostRoadTest, TheMonthsScreensOpenOnTheirShippedForms) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("mi_WPost");
  QString caption, offered;
  // The dialog's caption and the form its combo offers; then OK, and
  // Cancel when the dialog stays (its message said).
  const auto answerDialog = [&](TCustomForm* dlg) {
    caption = dlg->GetText();
    offered.clear();
    auto* forms = dynamic_cast<TComboBox*>(dlg->FindComponent(QStringLiteral("cb_Zfd")));
    if (forms && forms->ItemIndex() >= 0)
      offered = forms->Items()->Strings(forms->ItemIndex());
    auto* ok = dynamic_cast<QWidget*>(dlg->FindComponent(QStringLiteral("btn_OK")));
    ASSERT_NE(ok, nullptr) << "the dialog has no OK button";
    inputsim::MouseClick(ok);
    Settle();
    if (dlg->ModalResult() == mrNone)
      if (auto* cancel = dynamic_cast<QWidget*>(dlg->FindComponent(QStringLiteral("btn_Cancel"))))
        inputsim::MouseClick(cancel);
    Settle();
  };
  Answer(answerDialog);
  Choose(QStringLiteral("mi_WPost"));
  EXPECT_EQ(caption, QString::fromUtf8(SWPostCaption));
  EXPECT_TRUE(offered.startsWith(QString::fromUtf8(SShippedFormName))) << offered.toStdString();
  QStringList said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  TChildFrame* screen = OpenScreen("TWPostCDSFrame");
  ASSERT_NE(screen, nullptr) << "the worksheet did not open";
  TZfdDBGrid* grid = ShownGrid(screen);
  ASSERT_NE(grid, nullptr) << "the worksheet shows no list";
  const QString titles = SameLetters(GridTitles(grid).join(' '));
  for (const char* t : {"شماره پرسنلی", "نام خانوادگی", "نام", "نام بخش"})
    EXPECT_TRUE(titles.contains(SameLetters(QString::fromUtf8(t)))) << t << " in " << titles.toStdString();
  EXPECT_TRUE(GridRows(grid).empty());
  Shot(QStringLiteral("TWPostCDSFrame"));
  ASSERT_TRUE(ClickButton(screen, QStringLiteral("btn_Close")));
  Settle();

  // Before the first post no month has salaries: both reports offer their
  // shipped form and refuse for the month.
  const struct {
    const char* command;
    const char* dialog;
  } reports[] = {{"mi_WMainRep", "گزارش اصلي دستمزد"},
                 {"mi_WBPRep", "گزارش مقايسهاي معوقه"},
                 {"mi_WBPWRInf", "کاربرگ محاسبه معوقه"}};
  for (const auto& r : reports) {
    ROAD_STEP(r.command);
    Answer(answerDialog);
    // After the refusal the dialog comes back for another month: Cancel.
    bool again = false;
    Answer([&](TCustomForm* dlg) {
      again = true;
      dlg->SetModalResult(mrCancel);
    });
    Choose(QString::fromLatin1(r.command));
    EXPECT_TRUE(again) << "the dialog did not come back after its refusal";
    EXPECT_EQ(SameLetters(caption), SameLetters(QString::fromUtf8(r.dialog)));
    EXPECT_TRUE(offered.startsWith(QString::fromUtf8(SShippedFormName))) << offered.toStdString();
    said = TakeSaid();
    EXPECT_EQ(said, QStringList{QString::fromUtf8("ماه انتخاب نشده است.")});
    EXPECT_EQ(OpenScreen("TWMainRepCDSFrame"), nullptr);
    EXPECT_EQ(OpenScreen("TWBPWRInfCDSFrame"), nullptr);
  }

  // The back-pay history asks first for the person, whom a fresh system
  // has not; its dialog offers the shipped form all the same.
  ROAD_STEP("mi_WMainBPRep");
  {
    Answer(answerDialog);
    bool again = false;
    Answer([&](TCustomForm* dlg) {
      again = true;
      dlg->SetModalResult(mrCancel);
    });
    Choose(QStringLiteral("mi_WMainBPRep"));
    EXPECT_TRUE(again) << "the dialog did not come back after its refusal";
    EXPECT_EQ(SameLetters(caption), SameLetters(QString::fromUtf8(SWMainBPRepCaption)));
    EXPECT_TRUE(offered.startsWith(QString::fromUtf8(SShippedFormName))) << offered.toStdString();
    said = TakeSaid();
    EXPECT_EQ(said, QStringList{QString::fromUtf8(SWFixNumMissing)});
    EXPECT_EQ(OpenScreen("TWMainBPRepCDSFrame"), nullptr);
  }

  ROAD_STEP("the lists' form dialogs");
  for (int kind : {WPostFormKind, WMainRepFormKind, WBPRepFormKind, WBPWRFormKind, WMainBPRepFormKind}) {
    SCOPED_TRACE(kind);
    Window()->ShowFormDefsOfKind(kind, 0);
    Settle();
    TWZfdDefDlg* dlg = nullptr;
    for (TCustomForm* f : Window()->ChildForms)
      if (auto* d = dynamic_cast<TWZfdDefDlg*>(f); d && d->GetKind() == kind)
        dlg = d;
    ASSERT_NE(dlg, nullptr) << "the payroll form dialog did not open";
    // The history's forms bind no program: the plain payroll form dialog.
    EXPECT_EQ(dlg->ClassInfo(), kind == WMainBPRepFormKind ? &TWZfdDefDlg::StaticClassInfo()
                                                           : &TWMstZfdDefDlg::StaticClassInfo());
    EXPECT_EQ(dlg->FormDefCDS->RecordCount(), 1);
    EXPECT_EQ(dlg->FormDefCDS->FieldByName(QStringLiteral("fd_Name"))->AsString(), QString::fromUtf8(SShippedFormName));
    dlg->Close();
    Settle();
  }

  ROAD_STEP("the reports' print column sets");
  const struct {
    int kind, orvaId;
    const char* desc;
  } prints[] = {{WMainRepFormKind, WMainRepShippedPrintId, "گزارش اصلي دستمزد"},
                {WBPRepFormKind, WBPRepShippedPrintId, "گزارش مقايسهاي معوقه"},
                {WBPWRFormKind, WBPWRInfShippedPrintId, "کاربرگ محاسبه معوقه"},
                {WMainBPRepFormKind, WMainBPRepShippedPrintId, "سوابق معوقه يک رکورد اصلي حقوق"}};
  for (const auto& p : prints) {
    SCOPED_TRACE(p.kind);
    Window()->ShowMDDefsOfKind(p.kind, 0);
    Settle();
    TWMDDefDlg* dlg = nullptr;
    for (TCustomForm* f : Window()->ChildForms)
      if (auto* d = dynamic_cast<TWMDDefDlg*>(f); d && d->GetKind() == p.kind)
        dlg = d;
    ASSERT_NE(dlg, nullptr) << "the payroll column-set dialog did not open";
    ASSERT_EQ(dlg->MDDefCDS->RecordCount(), 1);
    EXPECT_EQ(dlg->MDDefCDS->FieldByName(QStringLiteral("pmd_OrvaId"))->AsInteger(), p.orvaId);
    EXPECT_EQ(dlg->MDDefCDS->FieldByName(QStringLiteral("pmd_Desc"))->AsString(), QString::fromUtf8(p.desc));
    dlg->Close();
    Settle();
  }
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollPostRoadTest);

// A new company's payroll, in local mode and over the server: from the main
// window the user makes the unit a person works in, adds the person through
// the personnel worksheet's record dialog (its own OK keeps him), prints the
// worksheet on the print the system ships, and opens
// the pay slip and the monthly salary report of personnel, whose dialogs
// offer their shipped forms and ask for a month with salaries, which a
// fresh system has not. Once the month is posted the person's slip opens on
// its shipped form and prints to PDF with its shipped print, and the
// monthly report shows him over his month on its shipped form.
#include "app/tests/road/PayrollRoadKit.h"
#include "controls/ZfdBitBtn.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdUtilCtrls.h"
#include "payroll/definitions/WDefsShippedForms.h"
#include "payroll/definitions/ui/WBaseFieldDefCDSFrame.h"
#include "payroll/definitions/ui/WEditorCDSFrame.h"
#include "payroll/definitions/ui/WOrgUnitTreeCDSFrame.h"
#include "payroll/definitions/ui/WSysPrgsCDSFrame.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/logs/ui/WEditLogDescDlg.h"
#include "payroll/reports/ui/WFixMainRepCDSFrame.h"
#include "payroll/reports/ui/WPayBillCDSFrame.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WPostCDSFrame.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/tests/InputSim.h"
#include "server/ShippedResourceForms.h"
#include "ui/main/MainForm.h"

namespace {

class PayrollFreshRoadTest : public road::TPayrollRoadTest {
 protected:
  // Over the server the road's books are its own: its unit and person meet
  // no other road's lists.
  bool OwnServerSystem() const override { return true; }
};

TEST_P(PayrollFreshRoadTest, APersonAddedThroughTheDialogAndTheSlipsScreensOnTheirShippedForms) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  const QString unitName = QString::fromUtf8("اداره مركزي");
  ROAD_STEP("unit tree: the unit the person works in");
  ASSERT_NO_FATAL_FAILURE(addUnit(unitName));

  const QString surname = QString::fromUtf8("احمدي"), name = QString::fromUtf8("علي");
  ROAD_STEP("personnel worksheet: a person added through the record dialog");
  bool asked = false;
  AnswerWithOK(QString::fromUtf8(SWFixInfDlgCaption), asked);
  Choose(QStringLiteral("mi_WFixInf"));
  auto* sheet = Screen<TWFixInfCDSFrame>("TWFixInfCDSFrame");
  ASSERT_NE(sheet, nullptr) << "the worksheet did not open";
  ASSERT_FALSE(sheet->btn_GridEdit->Down());
  // Out of grid edit Insert opens the record dialog on the new person;
  // the fields typed, its OK keeps him.
  bool typed = false, confirmed = false;
  Answer([&](TCustomForm* dlg) {
    typed = TypeIntoField(dlg, "fi_Surname", surname) && TypeIntoField(dlg, "fi_Name", name) &&
            TypeIntoField(dlg, "fi_OrgUnitCode", QStringLiteral("01"));
    EXPECT_TRUE(typed) << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
    Shot(QStringLiteral("TWFixInfDlgFrame"));
    // The dialog's window holds the record frame, whose button it is.
    TZfdBitBtn* ok = nullptr;
    for (auto* b : dlg->findChildren<TZfdBitBtn*>())
      if (b->Name() == QLatin1String("btn_OK") && b->isVisible())
        ok = b;
    if (!ok) {
      ADD_FAILURE() << "the record dialog has no OK button";
      return dlg->SetModalResult(mrCancel);
    }
    Action(QStringLiteral("OK of the record dialog"));
    inputsim::MouseClick(ok);
    Settle();
    confirmed = true;
  });
  Focus(sheet->dbg_List);
  Press(Qt::Key_Insert);
  ASSERT_TRUE(typed) << "Insert opened no record dialog";
  EXPECT_TRUE(confirmed);
  QStringList said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  // Read again from the server: the person was stored, not only shown.
  Focus(sheet->dbg_List);
  Press(Qt::Key_F5);
  const QStringList person = RowShowing(sheet->dbg_List, surname);
  ASSERT_FALSE(person.isEmpty()) << "the person added through the dialog is not in the worksheet";
  EXPECT_TRUE(person.contains(name)) << person.join(' ').toStdString();
  EXPECT_TRUE(person.contains(unitName)) << person.join(' ').toStdString();
  Shot(QStringLiteral("TWFixInfCDSFrame"));
  // No setting names the worksheet's print: its dialog offers the column
  // set the system ships, which prints the person under Persian captions.
  ROAD_STEP("personnel worksheet: printed to PDF on its shipped print");
  const QString listed = PrintedText(QStringLiteral("personnel.pdf"), [&] {
    EXPECT_TRUE(ClickButton(sheet, QStringLiteral("btn_Print"))) << "the worksheet has no print button";
  });
  if (!listed.isNull()) {
    const QString text = SameLetters(listed);
    for (const QString& shown :
         {surname, name, unitName, QString::fromUtf8("شماره پرسنلی"), QString::fromUtf8("نام خانوادگی")})
      EXPECT_TRUE(text.contains(SameLetters(shown))) << shown.toStdString() << "\n" << text.toStdString();
  }
  ASSERT_TRUE(ClickButton(sheet, QStringLiteral("btn_Close")));
  Settle();

  // Before the first post no month has salaries: each dialog offers its
  // shipped form, takes the person's number typed, then refuses for the
  // month and comes back.
  const struct {
    const char* command;
    const char* dialog;
    const char* screen;
  } reports[] = {{"mi_WPayBill", SWPayBillCaption, "TWPayBillCDSFrame"},
                 {"mi_WFixMainRep", SWFixMainRepDlgCaption, "TWFixMainRepCDSFrame"}};
  for (const auto& r : reports) {
    ROAD_STEP(r.command);
    QString caption, offered;
    Answer([&](TCustomForm* dlg) {
      caption = dlg->GetText();
      if (auto* person = dynamic_cast<TWMstFixParamsFrame*>(dlg->FindComponent(QStringLiteral("MstFixParamsFrame")))) {
        Focus(person->edt_PNum);
        Type(QStringLiteral("1"));
      } else {
        ADD_FAILURE() << "the dialog asks for no person";
      }
      if (auto* forms = dynamic_cast<TComboBox*>(dlg->FindComponent(QStringLiteral("cb_Zfd")));
          forms && forms->ItemIndex() >= 0)
        offered = forms->Items()->Strings(forms->ItemIndex());
      auto* ok = dynamic_cast<QWidget*>(dlg->FindComponent(QStringLiteral("btn_OK")));
      ASSERT_NE(ok, nullptr) << "the dialog has no OK button";
      inputsim::MouseClick(ok);
      Settle();
    });
    bool again = false;
    Answer([&](TCustomForm* dlg) {
      again = true;
      dlg->SetModalResult(mrCancel);
    });
    Choose(QString::fromLatin1(r.command));
    EXPECT_EQ(SameLetters(caption), SameLetters(QString::fromUtf8(r.dialog)));
    EXPECT_TRUE(offered.startsWith(QString::fromUtf8(SShippedFormName))) << offered.toStdString();
    EXPECT_TRUE(again) << "the dialog did not come back after its refusal";
    said = TakeSaid();
    EXPECT_EQ(said, QStringList{QString::fromUtf8("ماه انتخاب نشده است.")}) << said.join(' ').toStdString();
    EXPECT_EQ(OpenScreen(r.screen), nullptr);
  }

  const QString payName = QString::fromUtf8("حقوق ماهانه");
  ROAD_STEP("main salary fields: the month's pay");
  addAmountField("mi_WMainDef", "TWMainFieldDefCDSFrame", "md_Name", payName);
  const TWFieldDef* pay = WCltFieldMngrs().Main.FindByNum(1);
  ASSERT_NE(pay, nullptr) << "the client's definitions lack the main field";

  ROAD_STEP("calculation methods: the month's method");
  Choose(QStringLiteral("mi_WSysPrgs"));
  auto* methods = Screen<TWSysPrgsCDSFrame>("TWSysPrgsCDSFrame");
  ASSERT_NE(methods, nullptr) << "the calculation methods did not open";
  QString month;
  Answer([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TWMonthDlg*>(form);
    ASSERT_NE(dlg, nullptr) << "not the month chooser";
    month = dlg->WMonthFrame->cb_Month->currentText();
    Focus(dlg->WMonthFrame->cb_Month);
    Press(Qt::Key_Return);
  });
  Focus(methods->dbg_List);
  Press(Qt::Key_Insert);
  ASSERT_FALSE(month.isEmpty()) << "the month chooser was not shown";
  EXPECT_TRUE(TakeSaid().isEmpty());
  ROAD_STEP("calculation methods: the post program written and compiled");
  methods->pm_Edit->DoPopup();
  ASSERT_TRUE(methods->mi_EditPost->Enabled());
  Action(QStringLiteral("mi_EditPost"));
  methods->mi_EditPost->Click();
  Settle();
  auto* editor = Screen<TWEditorCDSFrame>("TWEditorCDSFrame");
  ASSERT_NE(editor, nullptr) << "the program editor did not open";
  Focus(editor->mem_Src);
  Type(QStringLiteral("MA%1 = 4500 ;").arg(pay->Num));
  Press(Qt::Key_F2);
  said = TakeSaid();
  // On a holiday the stamp of the saved program asks besides.
  EXPECT_TRUE(said.contains(QString::fromUtf8(SWEditorCompiled))) << said.join(' ').toStdString();
  ASSERT_TRUE(ClickButton(editor, QStringLiteral("btn_Close")));
  Settle();

  ROAD_STEP("mi_WPost: the person posted");
  Answer([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TWPostDlg*>(form);
    ASSERT_NE(dlg, nullptr) << "not the post dialog";
    EXPECT_TRUE(chooseMonth(dlg->MonthFrame, month)) << "the post dialog does not offer " << month.toStdString();
    clickOK(dlg);
  });
  Choose(QStringLiteral("mi_WPost"));
  auto* post = Screen<TWPostCDSFrame>("TWPostCDSFrame");
  ASSERT_NE(post, nullptr) << "the worksheet did not open";
  TZfdDBGrid* postGrid = ShownGrid(post);
  ASSERT_NE(postGrid, nullptr);
  ASSERT_EQ(GridRows(postGrid).size(), 1u);
  Answer([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TWEditLogDescDlg*>(form);
    ASSERT_NE(dlg, nullptr) << "not the run's description";
    Focus(dlg->edt_Desc);
    Type(QString::fromUtf8("حقوق ماه اول"));
    clickOK(dlg);
  });
  AnswerMessagesWith(mrYes);
  ClickRow(postGrid, 0);
  ASSERT_TRUE(ClickButton(post, QStringLiteral("btn_Post"))) << "the worksheet offers no post";
  AnswerMessagesWith(0);
  said = TakeSaid();
  ASSERT_EQ(said.size(), 1) << said.join(' ').toStdString();
  ASSERT_TRUE(GridRows(postGrid).empty()) << "the posted person stayed in the list";
  ASSERT_TRUE(ClickButton(post, QStringLiteral("btn_Close")));
  Settle();

  ROAD_STEP("mi_WPayBill: the person's slip of the month on its shipped form");
  QString offered;
  Answer([&](TCustomForm* dlg) {
    if (auto* forms = dynamic_cast<TComboBox*>(dlg->FindComponent(QStringLiteral("cb_Zfd")));
        forms && forms->ItemIndex() >= 0)
      offered = forms->Items()->Strings(forms->ItemIndex());
    if (auto* person = dynamic_cast<TWMstFixParamsFrame*>(dlg->FindComponent(QStringLiteral("MstFixParamsFrame")))) {
      Focus(person->edt_PNum);
      Type(QStringLiteral("1"));
    }
    if (auto* months = dynamic_cast<TWMonthFrame*>(dlg->FindComponent(QStringLiteral("MonthFrame"))))
      EXPECT_TRUE(chooseMonth(months, month)) << "the slip's dialog does not offer " << month.toStdString();
    clickOK(dlg);
  });
  Choose(QStringLiteral("mi_WPayBill"));
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  EXPECT_TRUE(offered.startsWith(QString::fromUtf8(SShippedFormName))) << offered.toStdString();
  TChildFrame* slip = OpenScreen("TWPayBillCDSFrame");
  ASSERT_NE(slip, nullptr) << "the slip did not open";
  TZfdDBGrid* slipGrid = ShownGrid(slip);
  ASSERT_NE(slipGrid, nullptr) << "the slip shows no list";
  const QStringList row = RowShowing(slipGrid, surname);
  EXPECT_FALSE(row.isEmpty()) << "the slip does not show the person";
  EXPECT_TRUE(row.contains(month)) << row.join(' ').toStdString();
  Shot(QStringLiteral("TWPayBillCDSFrame"));

  ROAD_STEP("mi_WPayBill: the slip printed to PDF");
  const QString printed = PrintedText(QStringLiteral("slip.pdf"), [&] {
    EXPECT_TRUE(ClickButton(slip, QStringLiteral("btn_Print"))) << "the slip has no print button";
  });
  if (!printed.isNull()) {
    const QString text = SameLetters(printed);
    for (const QString& shown : {surname, name, unitName, month})
      EXPECT_TRUE(text.contains(SameLetters(shown))) << shown.toStdString() << "\n" << text.toStdString();
  }
  ASSERT_TRUE(ClickButton(slip, QStringLiteral("btn_Close")));
  Settle();

  ROAD_STEP("mi_WFixMainRep: the person over his posted month on its shipped form");
  offered.clear();
  Answer([&](TCustomForm* dlg) {
    if (auto* forms = dynamic_cast<TComboBox*>(dlg->FindComponent(QStringLiteral("cb_Zfd")));
        forms && forms->ItemIndex() >= 0)
      offered = forms->Items()->Strings(forms->ItemIndex());
    if (auto* person = dynamic_cast<TWMstFixParamsFrame*>(dlg->FindComponent(QStringLiteral("MstFixParamsFrame")))) {
      Focus(person->edt_PNum);
      Type(QStringLiteral("1"));
    }
    clickOK(dlg);
  });
  Choose(QStringLiteral("mi_WFixMainRep"));
  said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  EXPECT_TRUE(offered.startsWith(QString::fromUtf8(SShippedFormName))) << offered.toStdString();
  TChildFrame* monthly = OpenScreen("TWFixMainRepCDSFrame");
  ASSERT_NE(monthly, nullptr) << "the monthly salary report did not open";
  // The persons' grid over the months' grid.
  QString persons, months;
  for (auto* g : monthly->findChildren<TZfdDBGrid*>()) {
    if (!g->isVisible())
      continue;
    for (const QStringList& r : GridRows(g))
      (g->Name() == QLatin1String("dbg_Fix") ? persons : months) += r.join(QLatin1Char(' ')) + QLatin1Char('\n');
  }
  EXPECT_TRUE(persons.contains(surname)) << persons.toStdString();
  EXPECT_TRUE(months.contains(month)) << months.toStdString();
  Shot(QStringLiteral("TWFixMainRepCDSFrame"));
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollFreshRoadTest);

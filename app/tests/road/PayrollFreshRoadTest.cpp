// A new company's payroll, in local mode and over the server: from the main
// window the user makes the unit a person works in, adds the person through
// the personnel worksheet's record dialog (its own OK keeps him), and opens
// the pay slip and the monthly salary report of personnel, whose dialogs
// offer their shipped forms and ask for a month with salaries, which a
// fresh system has not.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdBitBtn.h"
#include "controls/ZfdDBGrid.h"
#include "payroll/definitions/WDefsShippedForms.h"
#include "payroll/definitions/ui/WOrgUnitTreeCDSFrame.h"
#include "payroll/reports/ui/WFixMainRepCDSFrame.h"
#include "payroll/reports/ui/WPayBillCDSFrame.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/tests/InputSim.h"
#include "server/ShippedResourceForms.h"
#include "ui/main/MainForm.h"

namespace {

class PayrollFreshRoadTest : public road::TRoadBothWaysTest {};

TEST_P(PayrollFreshRoadTest, APersonAddedThroughTheDialogAndTheSlipsScreensOnTheirShippedForms) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  const QString unitName = QString::fromUtf8("اداره مركزي");
  ROAD_STEP("unit tree: the unit the person works in");
  Choose(QStringLiteral("mi_WOrgUnitTree"));
  auto* tree = Screen<TWOrgUnitTreeCDSFrame>("TWOrgUnitTreeCDSFrame");
  ASSERT_NE(tree, nullptr) << "the unit tree did not open";
  bool unitTyped = false;
  Answer([&](TCustomForm* dlg) {
    unitTyped =
        TypeIntoField(dlg, "ou_Name", unitName) && ChooseInField(dlg, "ou_CDC", QString::fromUtf8("فاقد زيرگروه"));
    EXPECT_TRUE(unitTyped) << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
    ConfirmDialog(dlg);
  });
  Focus(tree->dbg_OrgUnits);
  Press(Qt::Key_Insert);
  ASSERT_TRUE(unitTyped) << "Insert opened no dialog for the unit";
  Focus(tree->dbg_OrgUnits);
  Press(Qt::Key_S, Qt::ControlModifier);
  Press(Qt::Key_F5);
  EXPECT_TRUE(TakeSaid().isEmpty());
  ASSERT_FALSE(RowShowing(tree->dbg_OrgUnits, unitName).isEmpty()) << "the unit typed is not in the list";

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
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollFreshRoadTest);

// The payroll export methods on a fresh system, in local mode and over the
// server: after the login the user opens the text methods of main salary
// data from the main window's menu, adds a method in its dialog (the first
// numbered 1), opens its lines and, in a new line's dialog, names a
// personnel field through the field's ellipsis: the payroll field picker
// opens over the defined personnel fields (none yet on a fresh system) and
// is left with Cancel.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/WFieldSelDlg.h"
#include "payroll/exchange/ui/WExpDefsCDSFrame.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/tests/InputSim.h"
#include "ui/framework/FrameworkForms.h"

namespace {

class PayrollExportRoadTest : public road::TRoadBothWaysTest {
 protected:
  // It counts on a fresh system's empty personnel fields: over the server
  // the shared system holds the fields another road defined.
  bool OwnServerSystem() const override { return true; }
  // The edit of a field in a window.
  static TZfdDBEdit* fieldEdit(QWidget* window, const char* field) {
    for (QWidget* w : window->findChildren<QWidget*>())
      if (auto* e = dynamic_cast<TZfdDBEdit*>(w); e && e->isVisible() && e->FieldName() == QLatin1String(field))
        return e;
    return nullptr;
  }
};

TEST_P(PayrollExportRoadTest, ATextMethodAndALineWhosePersonnelFieldIsPicked) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  const QString name = QString::fromUtf8("فهرست بانک ملی");
  ROAD_STEP("text methods of main salary data: a new method");
  Choose(QStringLiteral("mi_WExpTxt"));
  auto* list = Screen<TWExpDefsCDSFrame>("TWExpDefsCDSFrame");
  ASSERT_NE(list, nullptr) << "the methods did not open";
  bool opened = false;
  Answer([&](TCustomForm* dlg) {
    opened = true;
    EXPECT_TRUE(TypeIntoField(dlg, "ted_Name", name)) << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
    EXPECT_TRUE(ChooseInField(dlg, "ted_CodePage", QStringLiteral("UTF-8")))
        << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
    ConfirmDialog(dlg);
  });
  // The list starts in grid edit; out of it a new row opens its dialog.
  ASSERT_TRUE(list->btn_GridEdit->Down());
  ASSERT_TRUE(ClickButton(list, QStringLiteral("btn_GridEdit")));
  Focus(list->dbg_Defs);
  Press(Qt::Key_Insert);
  ASSERT_TRUE(opened) << "Insert opened no dialog for the method";
  Focus(list->dbg_Defs);
  Press(Qt::Key_S, Qt::ControlModifier);
  Press(Qt::Key_F5);
  EXPECT_TRUE(TakeSaid().isEmpty());
  const QStringList row = RowShowing(list->dbg_Defs, name);
  ASSERT_FALSE(row.isEmpty()) << "the method typed is not in the list";
  EXPECT_TRUE(row.contains(QStringLiteral("1"))) << row.join(' ').toStdString();

  ROAD_STEP("its lines: a personnel field named through the field picker");
  Focus(list->dbg_Defs);
  ASSERT_TRUE(ClickButton(list, QStringLiteral("btn_WExpLines"))) << TakeSaid().join(' ').toStdString();
  auto* lines = Screen<TWExpLinesCDSFrame>("TWExpLinesCDSFrame");
  ASSERT_NE(lines, nullptr) << "the method's lines did not open";
  bool lineDialog = false, picker = false;
  Answer([&](TCustomForm* dlg) {
    lineDialog = true;
    EXPECT_TRUE(ChooseInField(dlg, "tel_ContentType", QString::fromUtf8("يکي از فيلدهاي مشخصات پايه پرسنلي")))
        << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
    TZfdDBEdit* field = fieldEdit(dlg, "tel_ContentFixFieldNumName");
    EXPECT_NE(field, nullptr) << "no personnel field; shown: " << ShownFields(dlg).join(' ').toStdString();
    if (field) {
      EXPECT_TRUE(field->Enabled()) << "the personnel field is not open to the content";
      ASSERT_NE(field->EllipsisBtn(), nullptr) << "the personnel field has no ellipsis";
      Focus(field);
      Action(QStringLiteral("the personnel field's ellipsis"));
      inputsim::MouseClick(field->EllipsisBtn());
      Settle();
    }
    if (TOrvaCDS* ds = lines->LinesCDS())
      ds->Cancel();
    dlg->SetModalResult(mrCancel);
  });
  Answer([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TWFieldSelDlg*>(form);
    if (!dlg) {
      ADD_FAILURE() << "not the field picker: " << form->ClassInfo()->Name.toStdString();
      form->SetModalResult(mrCancel);
      return;
    }
    picker = true;
    EXPECT_EQ(dlg->Caption(), QString::fromUtf8(SWFieldSelCaption));
    // No personnel field is defined on a fresh system: nothing to choose.
    EXPECT_TRUE(dlg->Candidates().empty());
    dlg->SetModalResult(mrCancel);
  });
  ASSERT_TRUE(ClickButton(lines, QStringLiteral("btn_DetGridEdit")));
  Focus(lines->dbg_Lines);
  Press(Qt::Key_Insert);
  EXPECT_TRUE(lineDialog) << "the line's dialog did not open";
  EXPECT_TRUE(picker) << "the field's ellipsis opened no picker";
  const QStringList said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollExportRoadTest);

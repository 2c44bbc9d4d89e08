// The payroll voucher patterns on a fresh system, in local mode and over
// the server: after the login the user opens the salary voucher patterns
// from the main window's menu, adds a salary-voucher pattern in its dialog
// (the first numbered 1), opens its lines (titled with its code) and, in a
// new line's dialog, finds the content kinds of a salary voucher (the last
// values and the back-pay differences not offered); then the event voucher
// patterns open from their own command.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdDBLists.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/vouchers/ui/WFPLinesCDSFrame.h"
#include "payroll/vouchers/ui/WFinPatsCDSFrame.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/FrameworkForms.h"

namespace {

class PayrollFinPatsRoadTest : public road::TRoadBothWaysTest {
 protected:
  // The items a window's combo box of the field offers.
  static QStringList comboItems(QWidget* window, const char* field) {
    for (QWidget* w : window->findChildren<QWidget*>())
      if (auto* c = dynamic_cast<TZfdDBComboBox*>(w); c && c->FieldName() == QLatin1String(field))
        return c->Items()->ToStringList();
    return {};
  }
};

TEST_P(PayrollFinPatsRoadTest, ASalaryVoucherPatternAndTheContentKindsOfItsLines) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  const QString name = QString::fromUtf8("سند حقوق ماهانه");
  ROAD_STEP("salary voucher patterns: a new pattern");
  Choose(QStringLiteral("mi_WFinPats"));
  auto* list = Screen<TWFinPatsCDSFrame>("TWFinPatsCDSFrame");
  ASSERT_NE(list, nullptr) << "the patterns did not open";
  bool opened = false;
  Answer([&](TCustomForm* dlg) {
    opened = true;
    EXPECT_TRUE(TypeIntoField(dlg, "fp_Name", name)) << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
    EXPECT_TRUE(ChooseInField(dlg, "fp_Kind", QString::fromUtf8("سند حقوق")))
        << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
    ConfirmDialog(dlg);
  });
  // The list starts in grid edit; out of it a new row opens its dialog.
  ASSERT_TRUE(list->btn_GridEdit->Down());
  ASSERT_TRUE(ClickButton(list, QStringLiteral("btn_GridEdit")));
  Focus(list->dbg_FinPats);
  Press(Qt::Key_Insert);
  ASSERT_TRUE(opened) << "Insert opened no dialog for the pattern";
  Focus(list->dbg_FinPats);
  Press(Qt::Key_S, Qt::ControlModifier);
  Press(Qt::Key_F5);
  EXPECT_TRUE(TakeSaid().isEmpty());
  const QStringList row = RowShowing(list->dbg_FinPats, name);
  ASSERT_FALSE(row.isEmpty()) << "the pattern typed is not in the list";
  EXPECT_TRUE(row.contains(QStringLiteral("1"))) << row.join(' ').toStdString();

  ROAD_STEP("its lines: the content kinds of a salary voucher");
  Focus(list->dbg_FinPats);
  ASSERT_TRUE(ClickButton(list, QStringLiteral("btn_FinPatLines"))) << TakeSaid().join(' ').toStdString();
  auto* lines = Screen<TWFPLinesCDSFrame>("TWFPLinesCDSFrame");
  ASSERT_NE(lines, nullptr) << "the pattern's lines did not open";
  EXPECT_TRUE(lines->Caption().endsWith(QStringLiteral(" (1)"))) << lines->Caption().toStdString();
  QStringList kinds;
  Answer([&](TCustomForm* dlg) {
    kinds = comboItems(dlg, "fpl_ContentType");
    if (TOrvaCDS* ds = lines->LinesCDS())
      ds->Cancel();
    dlg->SetModalResult(mrCancel);
  });
  Focus(lines->dbg_Lines);
  Press(Qt::Key_Insert);
  ASSERT_TRUE(ClickButton(lines, QStringLiteral("btn_DetEditByDlg")));
  EXPECT_EQ(kinds, (QStringList{QString::fromUtf8("فاقد محتوي"), QString::fromUtf8("يکي از فيلدهاي مشخصات پايه پرسنلي"),
                                QString::fromUtf8("يکي از فيلدهاي اطلاعات متغير ماهانه"),
                                QString::fromUtf8(SWFPLMainFieldItem), QString::fromUtf8("يکي از متغيرهاي برنامه")}));

  ROAD_STEP("event voucher patterns");
  Choose(QStringLiteral("mi_WTransFinPats"));
  EXPECT_NE(Screen<TWTransFinPatsCDSFrame>("TWTransFinPatsCDSFrame"), nullptr) << "the event patterns did not open";
  const QStringList said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollFinPatsRoadTest);

// The payroll field definitions on a fresh system, in local mode and over
// the server: after the login the user opens the personnel fields from the
// main window's menu, enters their edit mode with F9 and adds a currency
// field in its dialog (numbered 1), which the client's definitions hold at
// once; leaves the edit mode; and opens the other three kinds' screens.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "payroll/definitions/ui/WBaseFieldDefCDSFrame.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace {

class PayrollFieldDefsRoadTest : public road::TRoadBothWaysTest {};

TEST_P(PayrollFieldDefsRoadTest, PersonnelFieldsInTheirEditModeAndTheOtherKindsScreens) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("personnel fields: the screen from the menu, F9");
  Choose(QStringLiteral("mi_WFixDef"));
  auto* fields = Screen<TWFixFieldDefCDSFrame>("TWFixFieldDefCDSFrame");
  ASSERT_NE(fields, nullptr) << "the personnel fields did not open";
  EXPECT_FALSE(fields->InEditMode());
  for (const QString& title : GridTitles(fields->dbg_List))
    EXPECT_FALSE(title.startsWith(QStringLiteral("fd_"))) << title.toStdString();
  Focus(fields->dbg_List);
  Press(Qt::Key_F9);
  ASSERT_TRUE(fields->InEditMode()) << TakeSaid().join(' ').toStdString();

  ROAD_STEP("personnel fields: a currency field through its dialog");
  const QString currency = QString::fromUtf8("ارز حقوق");
  bool typed = false;
  Answer([&](TCustomForm* dlg) {
    typed = TypeIntoField(dlg, "fd_Name", currency) &&
            ChooseInField(dlg, "fd_DataType", QString::fromUtf8("واحد پول (ارز)"));
    EXPECT_TRUE(typed) << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
    ConfirmDialog(dlg);
  });
  Focus(fields->dbg_List);
  Press(Qt::Key_Insert);
  EXPECT_TRUE(typed) << "Insert opened no dialog";
  EXPECT_TRUE(TakeSaid().isEmpty());
  const QStringList row = RowShowing(fields->dbg_List, currency);
  ASSERT_FALSE(row.isEmpty()) << "the field typed is not in the list";
  EXPECT_TRUE(row.contains(QStringLiteral("1"))) << row.join(' ').toStdString();

  const TWFieldDef* def = WCltFieldMngrs().Fix.FindByNum(1);
  ASSERT_NE(def, nullptr) << "the client's definitions lack the new field";
  EXPECT_EQ(def->DataType, wdtCurrUnit);
  Focus(fields->dbg_List);
  Press(Qt::Key_F9);
  EXPECT_FALSE(fields->InEditMode());

  ROAD_STEP("the other kinds' screens from the menu");
  const std::pair<const char*, const char*> others[] = {{"mi_WWRDef", "TWWRFieldDefCDSFrame"},
                                                        {"mi_WMainDef", "TWMainFieldDefCDSFrame"},
                                                        {"mi_WTransDef", "TWTransFieldDefCDSFrame"}};
  for (const auto& [command, cls] : others) {
    Choose(QString::fromLatin1(command));
    auto* screen = Screen<TWBaseFieldDefCDSFrame>(cls);
    ASSERT_NE(screen, nullptr) << cls << " did not open";
    EXPECT_TRUE(screen->DynCDS->ReadOnly);
  }
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollFieldDefsRoadTest);

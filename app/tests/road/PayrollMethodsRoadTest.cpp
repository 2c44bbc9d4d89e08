// The payroll's calculation methods on a fresh system, in local mode and
// over the server: after the login the user opens the methods from the main
// window's menu, adds one with Insert (the month chooser asks the month,
// answered with the keyboard), sees its month in the list, opens its
// constants table from the edit menu, and prints the list to PDF, which
// shows the list's Persian captions and the month.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "payroll/definitions/ui/WSysPrgsCDSFrame.h"
#include "payroll/definitions/ui/WTCCDSFrame.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace {

class PayrollMethodsRoadTest : public road::TRoadBothWaysTest {};

TEST_P(PayrollMethodsRoadTest, AMethodForAMonthAndItsConstantsThroughTheScreens) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("calculation methods: the list from the menu");
  Choose(QStringLiteral("mi_WSysPrgs"));
  auto* methods = Screen<TWSysPrgsCDSFrame>("TWSysPrgsCDSFrame");
  ASSERT_NE(methods, nullptr) << "the calculation methods did not open";
  for (const QString& title : GridTitles(methods->dbg_List))
    EXPECT_FALSE(title.startsWith(QStringLiteral("sp_"))) << title.toStdString();

  ROAD_STEP("calculation methods: Insert, the month chosen by the keyboard");
  bool asked = false;
  QString chosen;
  Answer([&](TCustomForm* form) {
    asked = true;
    auto* dlg = dynamic_cast<TWMonthDlg*>(form);
    ASSERT_NE(dlg, nullptr) << "not the month chooser";
    EXPECT_EQ(dlg->GetText(), QString::fromUtf8(SWSysPrgMonthCaption));
    Focus(dlg->WMonthFrame->cb_Month);
    Press(Qt::Key_Down);
    chosen = dlg->WMonthFrame->cb_Month->currentText();
    Press(Qt::Key_Return);
  });
  Focus(methods->dbg_List);
  Press(Qt::Key_Insert);
  EXPECT_TRUE(asked) << "the month chooser was not shown";
  ASSERT_FALSE(chosen.isEmpty());
  EXPECT_TRUE(TakeSaid().isEmpty());
  const QStringList row = RowShowing(methods->dbg_List, chosen);
  ASSERT_FALSE(row.isEmpty()) << "the month chosen is not in the list: " << chosen.toStdString();

  ROAD_STEP("calculation methods: the constants table from the edit menu");
  ASSERT_TRUE(methods->mi_EditTC->Visible());
  methods->pm_Edit->DoPopup();
  ASSERT_TRUE(methods->mi_EditTC->Enabled());
  methods->mi_EditTC->Click();
  Settle();
  auto* constants = Screen<TWTCCDSFrame>("TWTCCDSFrame");
  ASSERT_NE(constants, nullptr) << "the constants table did not open";
  EXPECT_TRUE(constants->Caption().endsWith(QStringLiteral("(%1)").arg(chosen))) << constants->Caption().toStdString();
  EXPECT_EQ(constants->DynCDS->RecordCount(), 0);
  for (const QString& title : GridTitles(constants->dbg_List))
    EXPECT_FALSE(title.startsWith(QStringLiteral("tc_"))) << title.toStdString();

  if (Section("calculation methods: printed to PDF")) {
    Choose(QStringLiteral("mi_WSysPrgs"));
    const QString text = PrintedText(QStringLiteral("wsysprgs.pdf"), [&] {
      Focus(methods->dbg_List);
      Press(Qt::Key_P, Qt::ControlModifier);
    });
    if (!text.isNull()) {
      const auto same = [](const QString& t) {
        return SameLetters(t).normalized(QString::NormalizationForm_KC).remove(QLatin1Char(' '));
      };
      for (const QString& s : {chosen, QString::fromUtf8("ماه و سال"), QString::fromUtf8("صفحه 1")})
        EXPECT_TRUE(same(text).contains(same(s))) << s.toStdString() << "\n" << text.toStdString();
    }
  }
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollMethodsRoadTest);

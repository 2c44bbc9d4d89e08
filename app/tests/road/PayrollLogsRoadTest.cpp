// The payroll run logs on a fresh system, in local mode and over the
// server: from the main window's menu the user opens the salary posting
// logs and the back-pay run logs; each asks for its months in its dialog
// first and then shows its list, empty before any run, under its Persian
// column titles. A payroll voucher, drafted as the voucher maker drafts
// one, opens from the voucher menu in the payroll editor on its shipped
// form.
#include "accounting/accounts/ui/AccTreeCDSFrame.h"
#include "accounting/accounts/ui/AccTreeFrame.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtSelectDlg.h"
#include "app/tests/road/RoadKit.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/logs/ui/WLogsCDSFrames.h"
#include "payroll/vouchers/ui/WageUpdateArtFrame.h"
#include "platform/data/Field.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/tests/InputSim.h"

namespace {

// Walks two scenarios through the road kit's helpers: the answer to a modal window is registered
// first, then the command that opens the window is chosen, and the screen is fetched by its class
// name afterwards. The first scenario runs one loop body over a small table of commands, so both
// lists meet the same checks. The second builds its data in a fixed order: an account code, a
// voucher line on that code, then the voucher's key, by which the editor has to find it again.
// Each test logs in itself, so neither needs the other to have run.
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
    // The handler has to be in place before Choose, which brings up the dialog. An ASSERT inside
    // it leaves just the lambda and the test goes on, so the check after Choose must notice a
    // dialog that never came: caption then stays empty and differs from the title.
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

TEST_P(PayrollLogsRoadTest, APayrollVoucherOpensFromTheVoucherMenu) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("accounts tree: the salaries' account");
  Choose(QString::fromUtf8("درخت حسابها"));
  auto* tree = Screen<TAccTreeCDSFrame>("TAccTreeCDSFrame");
  ASSERT_NE(tree, nullptr) << "the accounts tree did not open";
  QString code;
  {
    // Each call returns the code of the account it added and the next one takes it as the parent,
    // so an empty code stops the test before a child is added under nothing. The third code is the
    // one the voucher line is written on.
    const QString group = AddToTree(tree->TreeFrame, tree->dbg_Accs, "acc_Name", {}, QString::fromUtf8("هزينه"));
    ASSERT_FALSE(group.isEmpty());
    const QString sub =
        AddToTree(tree->TreeFrame, tree->dbg_Accs, "acc_Name", group, QString::fromUtf8("هزينه پرسنلي"));
    ASSERT_FALSE(sub.isEmpty());
    code = AddToTree(tree->TreeFrame, tree->dbg_Accs, "acc_Name", sub, QString::fromUtf8("حقوق كاركنان"),
                     "acc_ChildrenDigitCount");
    ASSERT_FALSE(code.isEmpty());
  }
  ASSERT_TRUE(ClickButton(tree, QStringLiteral("btn_Close")));
  TakeSaid();

  ROAD_STEP("a draft payroll voucher, as the voucher maker prepares it");
  TAccCltApp* a = App();
  TDateTime date = a->SysInf().CurFYStart + 10;
  while (a->IsHoliday(date))
    date = date + 1;
  auto* maker = dynamic_cast<TWageUpdateArtFrame*>(
      TArtDispatcher::CreateUpdateArtFrame(4, false, false, a->GetUserInf().Dept, a->SysInf().CurFYStart));
  ASSERT_NE(maker, nullptr) << "module 4 makes no payroll editor";
  bool headerAsked = false;
  Answer([&](TCustomForm* dlg) {
    headerAsked = true;
    ConfirmDialog(dlg);
  });
  maker->InsertWageArt(0, date);
  EXPECT_TRUE(headerAsked) << "the header dialog did not come";
  maker->DynCDS->Edit();
  maker->DynCDS->FieldByName(QStringLiteral("art_Desc"))->SetAsString(QString::fromUtf8("حقوق ماه نمونه"));
  maker->DynCDS->Post();
  TOrvaCDS* lines = maker->TransCDS();
  lines->Append();
  lines->FieldByName(QStringLiteral("tr_AccCode"))->SetAsString(code);
  // The raw value counts ten-thousandths: 250000 * 10000 = 2500000000, which the grid later shows
  // as 250,000. The LL is needed because the product is above the 32-bit limit of 2147483647.
  lines->FieldByName(QStringLiteral("tr_Deb"))->SetAsCurrency(Currency::fromRaw(250000LL * 10000));
  lines->Post();
  const bool saved = maker->ApplyUpdates();
  // The key and the save's result are copied out before Free and tested after it, so the editor is
  // released even when the save failed.
  const int key = maker->ArtKey;
  maker->Free();
  ASSERT_TRUE(saved) << TakeSaid().join(' ').toStdString();
  ASSERT_GT(key, 0);
  TakeSaid();

  ROAD_STEP("mi_DisplayArt");
  bool asked = false;
  AnswerVoucherChoice(4, key, asked);
  Choose(QStringLiteral("mi_DisplayArt"));
  EXPECT_TRUE(asked) << "mi_DisplayArt asked no voucher";
  auto* shown = Screen<TWageUpdateArtFrame>("TWageUpdateArtFrame");
  ASSERT_NE(shown, nullptr) << "the payroll editor did not open";
  EXPECT_EQ(shown->ArtKey, key);
  EXPECT_FALSE(shown->btn_Insert->Visible()) << "new payroll vouchers come from the voucher maker only";
  const QStringList fields = ShownFields(shown);
  EXPECT_TRUE(fields.contains(QStringLiteral("art_Desc"))) << fields.join(' ').toStdString();
  TZfdDBGrid* grid = shown->GetDetGrid();
  ASSERT_NE(grid, nullptr) << "the editor shows no lines";
  // The dataset is counted apart from the grid, so a failure tells a voucher read without its line
  // from a line that was read but not drawn.
  EXPECT_EQ(shown->TransCDS()->RecordCount(), 1);
  Settle();
  const std::vector<QStringList> rows = GridRows(grid);
  ASSERT_EQ(rows.size(), 1u);
  const QString row = rows[0].join(QLatin1Char(' '));
  EXPECT_TRUE(SameLetters(row).contains(SameLetters(QString::fromUtf8("حقوق كاركنان")))) << row.toStdString();
  // The amount at its one scale, as the money format shows it.
  EXPECT_TRUE(row.contains(QStringLiteral("250,000"))) << row.toStdString();
  Shot(QStringLiteral("TWageUpdateArtFrame"));
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollLogsRoadTest);

// The goods-request balances on a fresh data folder and over vivur-server:
// the goods and the centre rows from the main window's menu after their
// dialog, on their shipped forms with Persian column titles and no rows on
// a new system.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/reports/ui/InvPreBalCDSFrame.h"
#include "inventory/reports/ui/InvPreBalDlg.h"
#include "platform/ui/tests/InputSim.h"
#include "ui/main/MainForm.h"

namespace {

class InvPreBalRoadTest : public road::TRoadBothWaysTest {
 protected:
  // Sets the dialog's answer before choosing the menu command, then checks the report it opened.
  // It returns void because ASSERT macros need that; a failed one leaves only this method, and the
  // test goes on to its next step.
  void expectShown(const char* command, const char* caption) {
    bool asked = false;
    Answer([this, &asked](TCustomForm* f) {
      auto* d = dynamic_cast<TInvPreBalDlg*>(f);
      // A wrong dialog is cancelled so it does not stay open; asked stays false, so the check
      // after the command fails too.
      if (!d) {
        ADD_FAILURE() << "not the request balance's dialog: " << f->ClassInfo()->Name.toStdString();
        return f->SetModalResult(mrCancel);
      }
      asked = true;
      EXPECT_GT(d->cb_Zfd->Items()->Count(), 0) << "the shipped form is offered";
      auto* ok = dynamic_cast<QWidget*>(d->FindComponent(QStringLiteral("btn_OK")));
      if (!ok) {
        ADD_FAILURE() << "the request balance's dialog has no OK button";
        return f->SetModalResult(mrCancel);
      }
      // A click on the button itself, not a set modal result, so the dialog's own OK handling is
      // exercised.
      inputsim::MouseClick(ok);
      Settle();
    });
    Choose(QString::fromLatin1(command));
    Settle();
    EXPECT_TRUE(asked) << command;
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    std::vector<TChildFrame*> open;
    Window()->FindFrames(open, &TInvPreBalCDSFrame::StaticClassInfo(), QVariant());
    // Both commands open the same frame class and nothing closes the first report, so the count
    // goes 1, then 2. The last frame found is taken as the new one.
    ASSERT_EQ(open.size(), ++shown_) << command << ": the report did not open";
    auto* f = static_cast<TInvPreBalCDSFrame*>(open.back());
    EXPECT_EQ(f->Caption(), QString::fromUtf8(caption));
    EXPECT_NE(f->GetParams().ZfdNum, 0) << "its shipped form";
    ASSERT_TRUE(f->DynCDS->Active());
    EXPECT_EQ(f->DynCDS->RecordCount(), 0) << "a new system has no request lines";
    const QStringList titles = GridTitles(f->GetMstGrid());
    EXPECT_TRUE(titles.contains(QString::fromUtf8("مقدار درخواست"))) << titles.join(' ').toStdString();
    EXPECT_TRUE(titles.contains(QString::fromUtf8("مقدار تحویل نشده"))) << titles.join(' ').toStdString();
    // An underscore suggests a raw field name, in the style of ipart_Date, left without a title.
    for (const QString& t : titles)
      EXPECT_FALSE(t.contains(QLatin1Char('_'))) << t.toStdString();
  }
  // GoogleTest builds a new fixture for each run, so this starts at 0 every time.
  size_t shown_ = 0;
};

TEST_P(InvPreBalRoadTest, TheRequestBalancesOpenFromTheMenu) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  // Drops what login said, so that expectShown sees only the command's own messages.
  TakeSaid();

  ROAD_STEP("goods-request balance: the dialog, then the report");
  expectShown("mi_MatPreBal", "سرجمع درخواستهاي کالاها");

  ROAD_STEP("centre-request balance: the dialog, then the report");
  expectShown("mi_ICPreBal", "سرجمع درخواستهاي مراکز مصرف یا تامین کالاها");
}

}  // namespace

ROAD_BOTH_WAYS(InvPreBalRoadTest);

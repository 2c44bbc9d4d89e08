// The inventory event list on a fresh data folder and over vivur-server:
// it opens from the main window's menu after its dialog, with Persian
// column titles and no line on a new system; each command opens a new
// list; its repeated-serial dialog opens from it; its multi-price button is
// there, idle while no line is marked.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "inventory/documents/ui/InvArtMissingDlgs.h"
#include "inventory/documents/ui/InvTransListCDSFrame.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/main/MainForm.h"

namespace {

class InvTransListRoadTest : public road::TRoadBothWaysTest {
 protected:
  size_t openCount() const {
    std::vector<TChildFrame*> open;
    Window()->FindFrames(open, &TInvTransListCDSFrame::StaticClassInfo(), QVariant());
    return open.size();
  }
};

TEST_P(InvTransListRoadTest, TheInventoryEventListOpensFromTheMenu) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("the event list after its dialog");
  bool asked = false;
  AnswerWithOK("the event list's dialog", asked);
  Choose(QStringLiteral("mi_InvTransList"));
  Settle();
  EXPECT_TRUE(asked);
  auto* list = Screen<TInvTransListCDSFrame>("TInvTransListCDSFrame");
  ASSERT_NE(list, nullptr) << "the event list did not open";
  EXPECT_EQ(list->DynCDS->RecordCount(), 0);
  const QStringList titles = GridTitles(list->dbg_List);
  ASSERT_FALSE(titles.isEmpty());
  for (const QString& t : titles)
    EXPECT_FALSE(t.contains(QLatin1Char('_'))) << t.toStdString();

  ROAD_STEP("the trace tree of the line under the cursor in the view menu");
  ASSERT_NE(list->mi_InvTransTree, nullptr);
  EXPECT_TRUE(list->mi_InvTransTree->Visible()) << "the tree is not plugged in";
  EXPECT_EQ(list->mi_InvTransTree->Caption(), QString::fromUtf8("ملاحظه درخت رخداد انبار تحت مكان نما"));

  ROAD_STEP("the multi-price button of the marked lines");
  ASSERT_NE(list->btn_MultiPrice, nullptr);
  EXPECT_TRUE(list->btn_MultiPrice->Visible()) << "the run behind the button is not plugged in";
  EXPECT_EQ(list->MarkedCount(), 0);
  EXPECT_FALSE(list->btn_MultiPrice->Enabled()) << "no line is marked";

  ROAD_STEP("the repeated serial numbers of the listed lines");
  bool shown = false;
  Answer([&shown](TCustomForm* f) {
    auto* d = dynamic_cast<TSerialNumMissingDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not the repeated-serial dialog: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    shown = true;
    f->SetModalResult(mrCancel);
  });
  list->mi_DuplicateListClick(nullptr);
  Settle();
  EXPECT_TRUE(shown);

  ROAD_STEP("the event list again: a second list");
  bool again = false;
  AnswerWithOK("the event list's dialog", again);
  Choose(QStringLiteral("mi_InvTransList"));
  Settle();
  EXPECT_TRUE(again);
  EXPECT_EQ(openCount(), 2u);
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(InvTransListRoadTest);

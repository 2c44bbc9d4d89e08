// The inventory sheet list on a fresh data folder and over vivur-server:
// it opens from the main window's menu after its dialog, once (a second
// command brings it forward), with Persian column titles and no sheet on a
// new system; its view and edit menus and move buttons stand in Persian; its
// unused-number dialog opens from it; the carry-over of last year's open
// requests is refused in the books' first year.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "inventory/documents/ui/InvArtListCDSFrame.h"
#include "inventory/documents/ui/InvArtMissingDlgs.h"
#include "inventory/documents/ui/InvPreTransPrevFYImporter.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/main/MainForm.h"

namespace {

class InvArtListRoadTest : public road::TRoadBothWaysTest {
 protected:
  size_t openCount(const TClassInfo& cls) const {
    std::vector<TChildFrame*> open;
    Window()->FindFrames(open, &cls, QVariant());
    return open.size();
  }
};

TEST_P(InvArtListRoadTest, TheInventorySheetListOpensFromTheMenu) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("the sheet list after its dialog");
  bool asked = false;
  AnswerWithOK("the sheet list's dialog", asked);
  Choose(QStringLiteral("mi_InvArtList"));
  Settle();
  EXPECT_TRUE(asked);
  auto* list = Screen<TInvArtListCDSFrame>("TInvArtListCDSFrame");
  ASSERT_NE(list, nullptr) << "the sheet list did not open";
  EXPECT_EQ(list->DynCDS->RecordCount(), 0);
  const QStringList titles = GridTitles(list->dbg_List);
  ASSERT_FALSE(titles.isEmpty());
  for (const QString& t : titles)
    EXPECT_FALSE(t.contains(QLatin1Char('_'))) << t.toStdString();

  ROAD_STEP("the sheet list's view menu and move buttons, in Persian");
  ASSERT_NE(list->btn_View->DropdownMenu(), nullptr);
  QStringList viewItems;
  TMenuItem* items = list->btn_View->DropdownMenu()->Items();
  for (int i = 0; i < items->Count(); ++i)
    viewItems << items->Items(i)->Caption();
  EXPECT_EQ(viewItems,
            (QStringList{
                QString::fromUtf8("ملاحظه برگه تحت مكان نما"), QString::fromUtf8("ملاحظه سند انبار تحت مكان نما"),
                QString::fromUtf8("ملاحظه سند حسابداري مربوط"), QString::fromUtf8("فهرست شماره/سريهاي استفاده نشده")}));
  EXPECT_TRUE(list->btn_MoveInvArtUp->Visible());
  EXPECT_EQ(list->btn_MoveInvArtDown->Hint(), QString::fromUtf8("انتقال برگه (سند) به پايين (Ctrl+Down)"));
  // Nothing to move on a new system: nothing happens, nothing is said.
  list->btn_MoveInvArtDown->Click();
  Settle();

  ROAD_STEP("the sheet list's edit menu, in Persian");
  ASSERT_EQ(list->btn_EditDate->DropdownMenu(), list->menu_Edit);
  EXPECT_TRUE(list->btn_EditDate->Visible());
  EXPECT_TRUE(list->btn_EditDate->Enabled()) << "full use of inventory";
  EXPECT_EQ(list->btn_EditDate->Hint(), QString::fromUtf8("اصلاح تاريخ برگه تحت مكاننما"));
  EXPECT_EQ(list->mi_EditDate->Caption(), QString::fromUtf8("اصلاح تاريخ برگه تحت مكاننما"));
  EXPECT_EQ(list->mi_Renumber->Caption(), QString::fromUtf8("شمارهگذاري مجدد برگههاي علامتگذاري شده"));
  EXPECT_TRUE(list->mi_EditDate->Enabled());
  EXPECT_FALSE(list->mi_Renumber->Enabled()) << "nothing marked";
  // No sheet on a new system: the date change does nothing, says nothing.
  list->btn_EditDate->Click();
  Settle();

  ROAD_STEP("the carry-over of last year's open requests: a new system has no last year");
  // Refused before its dialog: any dialog would be unexpected.
  Choose(QStringLiteral("mi_IPTPrevFYImport"));
  Settle();
  EXPECT_EQ(TakeSaid(), QStringList{QString::fromUtf8(SPrevFYImportFirstFY)});
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();

  ROAD_STEP("the sheet list again: the open one comes forward");
  Choose(QStringLiteral("mi_InvArtList"));
  Settle();
  EXPECT_EQ(openCount(TInvArtListCDSFrame::StaticClassInfo()), 1u);

  ROAD_STEP("the unused numbers of the inventory sheets");
  bool shown = false;
  Answer([&shown](TCustomForm* f) {
    auto* d = dynamic_cast<TInvArtMissingDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not the unused-number dialog: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    EXPECT_EQ(d->Caption(), QString::fromUtf8(SInvArtMissingCaption));
    shown = true;
    f->SetModalResult(mrCancel);
  });
  list->mi_MissingListClick(nullptr);
  Settle();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(InvArtListRoadTest);

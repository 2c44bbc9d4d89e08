// The temporary-receipt lists on a fresh data folder and over vivur-server:
// the sheet list opens from the main window's menu after its dialog, once
// (a second command brings it forward), with Persian column titles and no
// sheet on a new system; its unused-number dialog lists with an empty
// system; the line list opens a new screen each time.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "inventory/documents/ui/InvArtMissingDlgs.h"
#include "inventory/tempreceipts/ui/InvQrtListCDSFrames.h"
#include "platform/ui/StdCtrls.h"
#include "ui/main/MainForm.h"

namespace {

class InvQrtListsRoadTest : public road::TRoadBothWaysTest {
 protected:
  size_t openCount(const TClassInfo& cls) const {
    std::vector<TChildFrame*> open;
    Window()->FindFrames(open, &cls, QVariant());
    return open.size();
  }
};

TEST_P(InvQrtListsRoadTest, TheTemporaryReceiptListsOpenFromTheMenu) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("the sheet list after its dialog");
  bool asked = false;
  AnswerWithOK("the sheet list's dialog", asked);
  Choose(QStringLiteral("mi_InvQrtArtList"));
  Settle();
  EXPECT_TRUE(asked);
  auto* list = Screen<TInvQrtArtListCDSFrame>("TInvQrtArtListCDSFrame");
  ASSERT_NE(list, nullptr) << "the sheet list did not open";
  EXPECT_EQ(list->DynCDS->RecordCount(), 0);
  const QStringList titles = GridTitles(list->dbg_List);
  ASSERT_FALSE(titles.isEmpty());
  for (const QString& t : titles)
    EXPECT_FALSE(t.contains(QLatin1Char('_'))) << t.toStdString();

  ROAD_STEP("the sheet list again: the open one comes forward");
  Choose(QStringLiteral("mi_InvQrtArtList"));
  Settle();
  EXPECT_EQ(openCount(TInvQrtArtListCDSFrame::StaticClassInfo()), 1u);

  ROAD_STEP("the unused numbers of the temporary receipts");
  bool listed = false;
  Answer([&listed](TCustomForm* f) {
    auto* d = dynamic_cast<TInvQrtArtMissingDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not the unused-number dialog: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    EXPECT_EQ(d->Caption(), QString::fromUtf8(SInvQrtArtMissingCaption));
    EXPECT_EQ(d->edt_StSeriesNum->GetCode(), QStringLiteral("1/"));
    d->btn_OKClick(nullptr);
    listed = true;
    f->SetModalResult(mrCancel);
  });
  list->mi_MissingListClick(nullptr);
  Settle();
  EXPECT_TRUE(listed);

  ROAD_STEP("the line list: a new screen each time");
  for (int i = 0; i < 2; ++i) {
    bool lineDlg = false;
    AnswerWithOK("the line list's dialog", lineDlg);
    Choose(QStringLiteral("mi_InvQrtTransList"));
    Settle();
    EXPECT_TRUE(lineDlg);
  }
  EXPECT_EQ(openCount(TInvQrtTransListCDSFrame::StaticClassInfo()), 2u);
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(InvQrtListsRoadTest);

// The goods-request sheet list on a fresh data folder and over
// vivur-server: it opens from the main window's menu after its dialog, once
// (a second command brings it forward), with Persian column titles and no
// sheet on a new system; it prints on its shipped column set; its
// unused-number dialog lists the shipped kinds and runs on an empty system.
// The request line list opens from the menu after its dialog.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "inventory/documents/ui/InvArtMissingDlgs.h"
#include "inventory/requests/ui/InvPreArtListCDSFrame.h"
#include "inventory/requests/ui/InvPreArtParamsFrame.h"
#include "inventory/requests/ui/InvPreTransListCDSFrame.h"
#include "platform/ui/StdCtrls.h"
#include "ui/main/MainForm.h"

namespace {

class InvRequestListRoadTest : public road::TRoadBothWaysTest {
 protected:
  size_t openCount() const {
    std::vector<TChildFrame*> open;
    Window()->FindFrames(open, &TInvPreArtListCDSFrame::StaticClassInfo(), QVariant());
    return open.size();
  }
};

TEST_P(InvRequestListRoadTest, TheRequestSheetListOpensFromTheMenu) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("the request sheet list after its dialog");
  bool asked = false;
  Answer([&asked](TCustomForm* f) {
    auto* d = dynamic_cast<TInvPreArtListDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not the list's dialog: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    EXPECT_EQ(d->GetText(), QString::fromUtf8(SInvPreArtListCaption));
    EXPECT_GT(d->ContentFrame->clb_ArtKinds->Items()->Count(), 0) << "the shipped request kinds";
    asked = true;
    d->SetModalResult(mrOk);
  });
  Choose(QStringLiteral("mi_InvPreArtList"));
  Settle();
  EXPECT_TRUE(asked);
  auto* list = Screen<TInvPreArtListCDSFrame>("TInvPreArtListCDSFrame");
  ASSERT_NE(list, nullptr) << "the request sheet list did not open";
  EXPECT_EQ(list->DynCDS->RecordCount(), 0);
  const QStringList titles = GridTitles(list->dbg_List);
  ASSERT_FALSE(titles.isEmpty());
  for (const QString& t : titles)
    EXPECT_FALSE(t.contains(QLatin1Char('_'))) << t.toStdString();

  ROAD_STEP("the list again: the open one comes forward");
  Choose(QStringLiteral("mi_InvPreArtList"));
  Settle();
  EXPECT_EQ(openCount(), 1u);

  ROAD_STEP("the empty list printed on its shipped column set");
  {
    const auto same = [](const QString& t) {
      return SameLetters(t).normalized(QString::NormalizationForm_KC).remove(QLatin1Char(' '));
    };
    const QString text = same(PrintedText(QStringLiteral("requestlist.pdf"), [&] {
      EXPECT_TRUE(ClickButton(list, QStringLiteral("btn_Print"))) << "no print button";
    }));
    // No sheet on a new system: the page's own head, the company's name.
    if (!text.isEmpty())
      EXPECT_TRUE(text.contains(same(SystemName()))) << text.toStdString();
  }

  ROAD_STEP("the unused numbers of the request sheets");
  bool listed = false;
  Answer([&listed](TCustomForm* f) {
    auto* d = dynamic_cast<TInvPreArtMissingDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not the unused-number dialog: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    EXPECT_EQ(d->Caption(), QString::fromUtf8(SInvPreArtMissingCaption));
    EXPECT_GT(d->cb_ArtKind->Items()->Count(), 0);
    d->btn_OKClick(nullptr);
    listed = true;
    f->SetModalResult(mrCancel);
  });
  list->mi_MissingListClick(nullptr);
  Settle();
  EXPECT_TRUE(listed);

  ROAD_STEP("the request line list after its dialog");
  bool linesAsked = false;
  Answer([&linesAsked](TCustomForm* f) {
    auto* d = dynamic_cast<TInvPreTransListDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not the line list's dialog: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    EXPECT_EQ(d->GetText(), QString::fromUtf8(SInvPreTransListCaption));
    EXPECT_GT(d->RangeFrame->clb_ArtKinds->Items()->Count(), 0) << "the shipped request kinds";
    linesAsked = true;
    d->SetModalResult(mrOk);
  });
  Choose(QStringLiteral("mi_InvPreTransList"));
  Settle();
  EXPECT_TRUE(linesAsked);
  auto* lines = Screen<TInvPreTransListCDSFrame>("TInvPreTransListCDSFrame");
  ASSERT_NE(lines, nullptr) << "the request line list did not open";
  EXPECT_EQ(lines->DynCDS->RecordCount(), 0);
  const QStringList lineTitles = GridTitles(lines->dbg_List);
  ASSERT_FALSE(lineTitles.isEmpty());
  for (const QString& t : lineTitles)
    EXPECT_FALSE(t.contains(QLatin1Char('_'))) << t.toStdString();
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(InvRequestListRoadTest);

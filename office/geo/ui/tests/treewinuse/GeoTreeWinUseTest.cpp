// The location tree window by who uses it, on both backends, in process and
// over HTTP: its summary button shows the list's row; a user without any
// module at full use only reads the list.
#include "../GeoFixture.h"

#include "core/ui/DynamicCDS.h"
#include "office/geo/ui/GeoLocInfoDlg.h"
#include "office/geo/ui/GeoLocTreeWnd.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"

namespace {

// Fixture for opening the window under different rights. The tests set screen themselves, and
// TearDown() frees whatever is left open.
class GeoTreeWinUse : public GeoTest {
 protected:
  void TearDown() override {
    if (screen)
      screen->Free();
    screen = nullptr;
    GeoTest::TearDown();
  }
  // 01 with 01/001; 02.
  void tree() {
    const int p1 = row(QVariant(), 1, "01", 1, 3, true, "تهران", 1);
    row(p1, 1, "01/001", 2, 0, false, "شميرانات", 2);
    row(QVariant(), 2, "02", 1, 0, false, "فارس", 1);
  }
  // Logs in again with every software kind at the level given.
  void logInAtLevel(int level) {
    // Logs out before the rows change, so the new login is made on the new levels. Rows marked as
    // groups keep theirs.
    app->LogoutCurrent();
    conn->execute(QStringLiteral("update _Users set u_SWCtrl0 = ?, u_SWCtrl1 = ?, u_SWCtrl2 = ?, u_SWCtrl3 = ?, "
                                 "u_SWCtrl4 = ? where u_IsGroup = 0"),
                  {DbValue(level), DbValue(level), DbValue(level), DbValue(level), DbValue(level)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
  }
  TGeoLocTreeCDSFrame* screen = nullptr;
};

}  // namespace

TEST_P(GeoTreeWinUse, TheSummaryButtonShowsTheListsRow) {
  tree();
  // Opened at 02, so the cursor already stands on the row whose summary is expected.
  screen = ShowGeoLocTree(nullptr, QStringLiteral("02"));
  ASSERT_TRUE(screen->DynCDS->Active());
  ASSERT_EQ(screen->DynCDS->GetFieldStr(QStringLiteral("gl_Code")), QStringLiteral("02"));
  EXPECT_TRUE(screen->btn_View->Enabled());
  EXPECT_EQ(screen->btn_View->Hint(), t("خلاصه اطلاعات محل جغرافيايي"));
  // Filled by reference from inside the dialog step and compared after the dialog has closed, so
  // they are declared outside the block.
  int shownKey = 0;
  QString shownName;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* dlg = dynamic_cast<TGeoLocInfoDlg*>(f);
      ASSERT_NE(dlg, nullptr);
      shownKey = dlg->GeoLocKey;
      shownName = dlg->lbl_CodeName->Caption();
      f->SetModalResult(mrOk);
    });
    screen->btn_View->Click();
  }
  EXPECT_EQ(shownKey, key("02"));
  EXPECT_TRUE(shownName.contains(t("فارس"))) << shownName.toStdString();
}

TEST_P(GeoTreeWinUse, WithoutAModuleAtFullUseTheListOnlyReads) {
  tree();
  struct Case {
    int level;
    bool writes;
  } cases[] = {{3, true}, {2, false}};
  // The writing case comes first. In process the skip ends the whole test at the second case,
  // after level 3 has been checked.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    if (!c.writes && !isHttp())
      GTEST_SKIP() << "the in-process caller may be an administrator, who holds every module at full use";
    logInAtLevel(c.level);
    ASSERT_EQ(app->HasAnyFullSW(), c.writes);
    screen = ShowGeoLocTree(nullptr, QString());
    EXPECT_EQ(screen->DynCDS->ReadOnly, !c.writes);
    for (TToolButton* b : {screen->btn_GridEdit, screen->btn_Insert, screen->btn_Delete})
      EXPECT_EQ(b->Enabled(), c.writes) << b->Name().toStdString();
    // Reading stays: the list and its summary.
    EXPECT_EQ(screen->DynCDS->RecordCount(), 2);
    EXPECT_TRUE(screen->btn_View->Enabled());
    if (!c.writes) {
      EXPECT_ANY_THROW(screen->DynCDS->Edit());
    }
    // The next pass logs out and opens a new window, so this one is closed first. Setting null
    // keeps TearDown() from freeing it twice.
    screen->Free();
    screen = nullptr;
  }
}

VIVUR_CLTAPP_ROADS(GeoTreeWinUse);

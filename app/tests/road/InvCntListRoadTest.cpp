// The stock-taking sheet list on a fresh data folder and over
// vivur-server: a company with one warehouse opens the list from the main
// window's menu (a second command brings it forward) with Persian column
// titles, and its first sheet, made through the header dialog on that
// warehouse, is numbered 1.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "inventory/stocktaking/ui/InvCntArtListCDSFrame.h"
#include "ui/main/MainForm.h"

namespace {

class InvCntListRoadTest : public road::TRoadBothWaysTest {};

TEST_P(InvCntListRoadTest, AFirstStockTakingSheetFromTheMenu) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("a warehouse to count");
  Choose(QStringLiteral("mi_Stocks"));
  auto* stocks = Screen<TStocksCDSFrame>("TStocksCDSFrame");
  ASSERT_NE(stocks, nullptr) << "the warehouses did not open";
  ASSERT_FALSE(AddByDialog(stocks->dbg_Stocks, "st_Name", QString::fromUtf8("انبار مرکزي")).isEmpty());

  ROAD_STEP("the sheet list from the menu");
  Choose(QStringLiteral("mi_InvCntArtList"));
  Settle();
  auto* list = Screen<TInvCntArtListCDSFrame>("TInvCntArtListCDSFrame");
  ASSERT_NE(list, nullptr) << "the sheet list did not open";
  EXPECT_EQ(list->Caption(), QString::fromUtf8("فهرست برگههاي شمارش كالا"));
  EXPECT_EQ(list->DynCDS->RecordCount(), 0);
  const QStringList titles = GridTitles(list->dbg_List);
  ASSERT_FALSE(titles.isEmpty());
  for (const QString& t : titles)
    EXPECT_FALSE(t.contains(QLatin1Char('_'))) << t.toStdString();

  ROAD_STEP("a first sheet through the header dialog");
  bool opened = false;
  const QString desc = QString::fromUtf8("شمارش پايان سال");
  Answer([&](TCustomForm* dlg) {
    opened = true;
    EXPECT_TRUE(TypeIntoField(dlg, "icart_StockCode", QStringLiteral("1")))
        << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
    EXPECT_TRUE(TypeIntoField(dlg, "icart_Desc", desc));
    ConfirmDialog(dlg);
  });
  Focus(list->dbg_List);
  Press(Qt::Key_Insert);
  if (!opened)
    Press(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_TRUE(opened) << "neither Insert nor Shift+Enter opened the header dialog";
  Focus(list->dbg_List);
  Press(Qt::Key_F5);
  EXPECT_TRUE(TakeSaid().isEmpty());
  const QStringList row = RowShowing(list->dbg_List, desc);
  ASSERT_FALSE(row.isEmpty()) << "the new sheet is not listed";
  EXPECT_EQ(row.value(0), QStringLiteral("1")) << row.join(' ').toStdString();

  ROAD_STEP("the list again: the open one comes forward");
  Choose(QStringLiteral("mi_InvCntArtList"));
  Settle();
  std::vector<TChildFrame*> open;
  Window()->FindFrames(open, &TInvCntArtListCDSFrame::StaticClassInfo(), QVariant());
  EXPECT_EQ(open.size(), 1u);
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(InvCntListRoadTest);

// The forms the breakdown reports and the voucher split ship, on both
// backends: every part reads and binds to fields its definitions have; a
// database made without them gets them through the upgrade, each under the
// preset of its kind; the screens then open on their settings' preset and
// show the grid over the book's lines (the breakdowns with the subject's
// code and period in the header, the voucher split's debit column equal to
// each voucher's lines).
#include "BreakdownTestKit.h"
#include "ShippedFormsKit.h"
#include "accounting/breakdowns/BreakdownShippedForms.h"
#include "accounting/breakdowns/ui/AccDet_nRep.h"
#include "accounting/breakdowns/ui/ArtSplitCDSFrame.h"
#include "accounting/breakdowns/ui/ArtSplitDD_DM.h"
#include "accounting/breakdowns/ui/DetAccRep.h"
#include "accounting/breakdowns/ui/DetDet_nRep.h"
#include "accounting/breakdowns/ui/DetLevelsRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/Settings.h"
#include "controls/ZfdDBEdit.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/testkit/ChildrenOf.h"

#include <functional>

using shippedforms::GridColumns;

class BreakdownShippedFormsTest : public ShippedFormsReportTest {
 protected:
  static void SetUpTestSuite() {
    // The voucher split merges the voucher headers: their module first.
    RegisterVouchersDDModules();
    RegisterTransListDDModule();
    RegisterAccDetNDDModules();
    RegisterDetDetNDDModules();
    RegisterDetAccDDModules();
    RegisterDetLevelsDDModules();
    RegisterArtSplitDDModule();
    LedgerReportTest::SetUpTestSuite();
    RegisterShippedDefinitions(QStringLiteral("breakdowns"), BreakdownShippedForms);
  }
};

TEST_P(BreakdownShippedFormsTest, TheUpgradeAddsEveryShippedFormUnderThePresetOfItsKind) {
  ASSERT_EQ(scalar(QStringLiteral("select count(*) from _FormDef")), 0);
  QVector<int> ids;
  for (const TShippedResourceForm& f : BreakdownShippedFormTable()) {
    ids << f.OrvaId;
    EXPECT_EQ(app->GetSettings()->GetFormDefNum(f.Kind), -f.OrvaId) << f.Part;
  }
  EXPECT_EQ(upgrade(), ids);
  for (const TShippedResourceForm& f : BreakdownShippedFormTable())
    EXPECT_EQ(scalar(QStringLiteral("select fd_Kind from _FormDef where fd_OrvaId = ?"), {f.OrvaId}), f.Kind) << f.Part;
  EXPECT_TRUE(upgrade().isEmpty()) << "brought up to date, a second upgrade writes nothing";
}

TEST_P(BreakdownShippedFormsTest, EveryShippedPartReadsAndBindsToFieldsOfItsDefinitions) {
  shippedforms::ExpectPartsBindToTheirDefinitions(BreakdownShippedForms());
}

// Fiscal year 1403's accounting lines: L1 (101, detail 1 1001), L3 (101,
// detail 2 1002) and L6 (101) in the central department.
TEST_P(BreakdownShippedFormsTest, EachBreakdownOpensOnItsShippedFormWithTheItemsGridAndTheHeader) {
  upgrade();
  const int acc = Accs.at(QStringLiteral("101")), det = Dets.at(QStringLiteral("1001"));
  const QStringList totals{"ad_DetCode", "ad_DetName", "ad_Deb", "ad_Cre", "ad_RemDebPositive", "ad_RemCrePositive"};
  const QStringList grouped{"ad_DetCode", "ad_DetName", "art_Num", "art_Date", "tr_Desc", "tr_Deb", "tr_Cre",
                            "tr_GroupDebRemPos", "tr_GroupCreRemPos"};
  struct Case {
    int kind;
    std::function<TBreakdownCDSFrame*()> open;
    QStringList columns;
    QString code;
    // The rows: their items' codes (empty for the lines without one); on a
    // grouped screen the descriptions of its voucher lines, less the sum
    // and remainder rows, in code order (where the group of the lines
    // without one stands is the backend's).
    QStringList items;
  } cases[] = {
      {145, [&] { return ShowAccDetNReport(acc, 1, art.get(), nullptr, false); }, totals,
       QStringLiteral("101"), {QString(), QStringLiteral("1001")}},
      {150, [&] { return ShowAccTransDetNReport(acc, 1, art.get(), nullptr, false, false); }, grouped,
       QStringLiteral("101"), {QStringLiteral("L1"), QStringLiteral("L3"), QStringLiteral("L6")}},
      {146, [&] { return ShowDetDetNReport(det, 2, art.get(), nullptr, false); }, totals,
       QStringLiteral("1001"), {QString()}},
      {147, [&] { return ShowDetAccReport(det, art.get(), nullptr, false); },
       {"ad_AccCode", "ad_AccName", "ad_Deb", "ad_Cre", "ad_RemDebPositive", "ad_RemCrePositive"},
       QStringLiteral("1001"), {QStringLiteral("101")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TBreakdownCDSFrame* f = c.open();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ZfdNum(), app->GetSettings()->GetFormDefNum(c.kind));
    EXPECT_LT(f->ZfdNum(), 0);
    TZfdDBGrid* grid = f->GetDetGrid();
    ASSERT_TRUE(grid);
    EXPECT_EQ(GridColumns(grid), c.columns);
    ASSERT_TRUE(grid->DataSource());
    TDataSet* lines = f->GetDetCDS();
    EXPECT_EQ(grid->DataSource()->DataSet(), lines);
    const bool isGrouped = f->BaseParams().Grouped;
    QStringList items;
    int markers = 0;
    for (lines->First(); !lines->Eof(); lines->Next())
      if (!isGrouped)
        items << lines->FieldByName(c.columns.first())->AsString();
      else if (lines->FieldByName(QStringLiteral("tr_Key"))->IsNull())
        ++markers;
      else
        items << lines->FieldByName(QStringLiteral("tr_Desc"))->AsString();
    if (isGrouped)
      items.sort();
    EXPECT_EQ(items, c.items);
    if (isGrouped) {
      EXPECT_EQ(markers, 6) << "three marker rows after each of the two groups";
    }
    // The header: the subject's code and the report's period.
    QString code;
    for (TZfdDBEdit* e : testkit::childrenOf<TZfdDBEdit>(f))
      if (e->Name() == QLatin1String("edt_Code") && e->Field())
        code = e->Field()->AsString();
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(shippedforms::LabelCaption(f, 105), QStringLiteral("دوره: ") + art->GetPeriodText());
    f->Free();
  }
}

// The voucher split opens on its shipped form: one row per voucher whose
// debit column and line count are those of the voucher's lines in the
// range, then the range's total, history and balancing rows.
TEST_P(BreakdownShippedFormsTest, TheVoucherSplitOpensOnItsShippedFormWithEachVouchersLines) {
  upgrade();
  TArtSplitCDSFrame* f = TArtSplitCDSFrame::Make(-1);
  breakdowntest::FreeFrame<TArtSplitCDSFrame> guard{f};
  EXPECT_EQ(f->ZfdNum(), app->GetSettings()->GetFormDefNum(ArtSplitKind));
  f->GetParams().ArtParams().Assign(*art);
  f->GetParams().ArtParams().PeriodKind = 4;
  f->GetParams().ArtParams().FromDate = FY1403();
  f->RunReport(false, false);
  TZfdDBGrid* grid = f->GetMstGrid();
  ASSERT_TRUE(grid);
  EXPECT_EQ(GridColumns(grid),
            (QStringList{"art_Num", "art_Date", "art_Desc", "art_Deb_0", "art_Cre_0", "art_TransCount"}));
  ASSERT_TRUE(grid->DataSource());
  TDataSet* ds = f->DynCDS.get();
  EXPECT_EQ(grid->DataSource()->DataSet(), ds);
  int vouchers = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (ds->FieldByName(QStringLiteral("art_LineKind"))->AsInteger() != 0)
      continue;
    ++vouchers;
    const int key = ds->FieldByName(QStringLiteral("art_Key"))->AsInteger();
    SCOPED_TRACE(ds->FieldByName(QStringLiteral("art_Desc"))->AsString().toStdString());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("art_Deb_0"))->AsCurrency().raw(),
              conn->scalar(QStringLiteral("select sum(tr_Deb) from _Transes where tr_ArtKey = ?"), {key}).toInt64());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("art_TransCount"))->AsInteger(),
              scalar(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ?"), {key}));
  }
  EXPECT_GT(vouchers, 0);
}

VIVUR_BOOKS_BACKENDS(BreakdownShippedFormsTest);

// The forms the ledgers ship, on both backends: every part reads and binds
// to fields its definitions have; a database without them (made by an
// earlier build) gets them through the upgrade; each report
// screen then opens on its settings' preset and shows the lines grid with
// its columns over the book's lines, and the master's code and period in
// its header. The users' own form of a kind is left alone by the upgrade,
// and a user's choice of it beats the preset.
#include "ShippedFormsKit.h"
#include "accounting/ledgers/LedgerShippedForms.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/CFCDocAnalysisDD_DM.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/DueDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/Jrnl.h"
#include "accounting/ledgers/ui/LedgerMDRep.h"
#include "accounting/ledgers/ui/SetAnalysisDD_DM.h"
#include "accounting/ledgers/ui/SetBalDD_DM.h"
#include "accounting/ledgers/ui/SetBalMDRep.h"
#include "accounting/ledgers/ui/SetBrfLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetDueDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetTransDD_DM.h"
#include "accounting/ledgers/ui/SetTransMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransSrch.h"
#include "client/Settings.h"
#include "ui/framework/ArtParams.h"

#include <functional>

using shippedforms::GridColumns;

class ShippedFormsTest : public ShippedFormsReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterVouchersDDModules();
    RegisterLedgersDDModules();
    RegisterLedgerDDModules();
    RegisterSetTransDDModule();
    RegisterSetBalDDModule();
    RegisterTransListDDModule();
    // Every other report whose forms the ledgers ship.
    RegisterCFCDocAnalysisDDModule();
    RegisterDateLedgerDDModules();
    RegisterDueDateLedgerDDModules();
    RegisterJrnlDDModules();
    RegisterSetAnalysisDDModule();
    RegisterSetBrfLedgerDDModules();
    RegisterSetDateLedgerDDModules();
    RegisterSetDueDateLedgerDDModules();
    RegisterTransSrchDDModule();
    CreateDDModules(nullptr);
    RegisterShippedDefinitions(QStringLiteral("ledgers"), LedgerShippedForms);
  }
  void SetUp() override {
    ShippedFormsReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    app->GetSettings()->LedgerKind = 0;
    app->GetSettings()->LedgerTillSumState = 2;
  }
};

TEST_P(ShippedFormsTest, TheUpgradeAddsEveryShippedFormUnderThePresetOfItsKind) {
  ASSERT_EQ(scalar(QStringLiteral("select count(*) from _FormDef")), 0);
  QVector<int> ids;
  for (const TLedgerShippedForm& f : LedgerShippedFormTable()) {
    ids << f.OrvaId;
    EXPECT_EQ(app->GetSettings()->GetFormDefNum(f.Kind), -f.OrvaId) << f.Part;
  }
  EXPECT_EQ(upgrade(), ids);
  for (const TLedgerShippedForm& f : LedgerShippedFormTable())
    EXPECT_EQ(scalar(QStringLiteral("select fd_Kind from _FormDef where fd_OrvaId = ?"), {f.OrvaId}), f.Kind) << f.Part;
  // Brought up to date, a second upgrade writes nothing.
  EXPECT_TRUE(upgrade().isEmpty());
}

// Every part of every shipped form reads, and each bound control names a
// field of its dataset definition: a grid's columns, the header's edits.
TEST_P(ShippedFormsTest, EveryShippedPartReadsAndBindsToFieldsOfItsDefinitions) {
  shippedforms::ExpectPartsBindToTheirDefinitions(LedgerShippedForms());
}

TEST_P(ShippedFormsTest, EachReportOpensOnItsShippedFormWithTheLinesGridAndTheHeader) {
  upgrade();
  using TOpen = std::function<TReportCDSFrame*()>;
  const int acc = Accs.at(QStringLiteral("101")), det = Dets.at(QStringLiteral("1001"));
  // Accounting vouchers of fiscal year 1403: L1, L3 and L6 of 101 and L2 of
  // 1_1; the detail 1001 has L1 only; the first account set is 101 alone.
  const auto lineList = [&]() -> TReportCDSFrame* {
    auto* f = Create<TTransListCDSFrame>(TransListBaseDD_DM->dd_TransList, 3, TransListKind);
    f->GetParams().ArtParams().Assign(*art);
    f->RunReport(false, false);
    return f;
  };
  struct Case {
    int kind;
    TOpen open;
    QStringList columns;
    int rows;
    bool header = true;
  } cases[] = {
      {AccTransKind,
       [&] { return ShowAccTransMDRep(acc, art.get(), nullptr, 0, false); },
       {"art_Num", "art_Date", "tr_Det1Code", "tr_Det1Name", "tr_Desc", "tr_Deb", "tr_Cre", "tr_RemDebPos",
        "tr_RemCrePos"},
       3},
      {DetTransKind,
       [&] { return ShowDetTransMDRep(det, art.get(), nullptr, 0, false); },
       {"art_Num", "art_Date", "tr_AccCode", "tr_AccName", "tr_Desc", "tr_Deb", "tr_Cre", "tr_RemDebPos",
        "tr_RemCrePos"},
       1},
      {158,
       [&] { return ShowAccLedger(acc, art.get(), false, 0); },
       {"art_Num", "art_Date", "tr_Desc", "bal_Deb", "bal_Cre", "tr_RemDebPos", "tr_RemCrePos"},
       3},
      {160,
       [&] { return ShowDetLedger(det, art.get(), false, 0); },
       {"art_Num", "art_Date", "tr_Desc", "bal_Deb", "bal_Cre", "tr_RemDebPos", "tr_RemCrePos"},
       1},
      {256,
       [&] { return ShowAccSetBal(nullptr, art.get(), nullptr, false, AccSets.at(1)); },
       {"bal_AccCode", "bal_AccName", "bal_Deb", "bal_Cre", "bal_DebRemPos", "bal_CreRemPos"},
       1},
      {300,
       [&] { return ShowAccSetTrans(nullptr, art.get(), nullptr, false, AccSets.at(1)); },
       {"art_Num", "art_Date", "tr_AccCode", "tr_AccName", "tr_Det1Code", "tr_Det1Name", "tr_Desc", "tr_Deb", "tr_Cre"},
       3},
      {124,
       lineList,
       {"art_Num", "art_Date", "tr_AccCode", "tr_AccName", "tr_Det1Code", "tr_Det1Name", "tr_Desc", "tr_Deb", "tr_Cre"},
       4,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TReportCDSFrame* f = c.open();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ZfdNum(), app->GetSettings()->GetFormDefNum(c.kind));
    EXPECT_LT(f->ZfdNum(), 0);
    // The lines: the detail's grid under a master, the list's own without.
    TZfdDBGrid* grid = c.header ? f->GetDetGrid() : f->GetMstGrid();
    TDataSet* lines = c.header ? f->GetDetCDS() : f->GetMstCDS();
    ASSERT_TRUE(grid);
    EXPECT_EQ(GridColumns(grid), c.columns);
    ASSERT_TRUE(grid->DataSource());
    EXPECT_EQ(grid->DataSource()->DataSet(), lines);
    EXPECT_EQ(lines->RecordCount(), c.rows);
    if (c.header) {
      EXPECT_EQ(shippedforms::LabelCaption(f, 101), QStringLiteral("دوره: ") + art->GetPeriodText());
    }
    f->Free();
  }
}

TEST_P(ShippedFormsTest, AUsersOwnFormStaysThroughTheUpgradeAndTheirChoiceBeatsThePreset) {
  const QString mine = QStringLiteral(
      "object Det: TZfdFrame\n  Width = 400\n  Height = 200\n  object dbg_Mine: TZfdDBGrid\n    Left = 0\n"
      "    Top = 0\n    Width = 400\n    Height = 200\n    Align = alClient\n"
      "    DataSetDef = AccLedgerDD_DM.dsd_Transes\n    Columns = <\n      item\n        Width = 80\n"
      "        _FieldName = 'bal_Deb'\n      end>\n  end\nend\n");
  const int num = insertKey(QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, fd_DetDfm) values (?, 158, ?)"),
                            {QStringLiteral("mine"), mine}, "fd_Num", "_FormDef");
  upgrade();
  EXPECT_EQ(conn->scalar(QStringLiteral("select fd_DetDfm from _FormDef where fd_Num = ?"), {num}).toString(), mine);
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _FormDef where fd_Kind = 158")), 2);
  app->GetSettings()->SetUserFormDef(158, num, false);
  TLedgerMDRepCDSFrame* f = ShowAccLedger(Accs.at(QStringLiteral("101")), art.get(), false, 0);
  app->GetSettings()->SetUserFormDef(158, 0, true);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->ZfdNum(), num);
  ASSERT_TRUE(f->GetDetGrid());
  EXPECT_EQ(GridColumns(f->GetDetGrid()), QStringList{"bal_Deb"});
  f->Free();
}

VIVUR_BOOKS_BACKENDS(ShippedFormsTest);

// The grouped multi-level balance's screen, dialogs and print against the
// books with details, on both backends, in process and over vivur-server:
// the screen's rows add up to the books, the filter menu shows one level,
// the header values come from the report's parameters, the details command
// opens the row's account or refuses a row without one, the grouped
// statement is read through the report's definition (over HTTP a user
// without the report's facility is refused), the dialogs carry the
// parameters both ways, and the print shows a column set's pivot amount in
// its PDF.
#include "../BalancePrintKit.h"
#include "../DetBalanceFixture.h"

#include "accounting/balances/ui/MLBalCalcer.h"
#include "accounting/balances/ui/MLBalContentFrame.h"
#include "accounting/balances/ui/MLBalDlg.h"
#include "accounting/balances/ui/MLBalReport.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/FilterDef.h"

#include "MLBalRefusal.h"

namespace {

using mlbaltest::refusal;
using mlbaltest::u;

class MLBalReport : public balprint::PrintBooks<DetBalanceBooks> {
 protected:
  static void SetUpTestSuite() {
    RegisterMLBalDDModule();
    DetBalanceBooks::SetUpTestSuite();
  }
  void TearDown() override {
    for (TMLBalCDSFrame* f : frames)
      f->Free();
    frames.clear();
    balprint::PrintBooks<DetBalanceBooks>::TearDown();
  }
  void choose(TMLBalParams& p, QList<int> groups) {
    p.Art.PeriodKind = 0;
    chooseAll(p.Art);
    p.Art.Groups = std::move(groups);
    p.Art.AddNamePathTitle = false;
    p.Art.HideNoRems = false;
  }
  TMLBalCDSFrame* open(QList<int> groups) {
    auto* f = Create<TMLBalCDSFrame>();
    frames.push_back(f);
    choose(f->GetParams(), std::move(groups));
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  int64_t debits() const {
    int64_t s = 0;
    for (const Line& l : books)
      s += l.deb;
    return s;
  }
  static int64_t sumOf(TDataSet* ds, const char* field) {
    int64_t s = 0;
    for (ds->First(); !ds->Eof(); ds->Next())
      s += ds->FieldByName(QLatin1String(field))->AsLargeInt();
    return s;
  }
  static int intOf(TDataSet* ds, const char* field) { return ds->FieldByName(QLatin1String(field))->AsInteger(); }
  // Stands on the first row of that kind (and account); false when none.
  static bool locate(TDataSet* ds, int kind, int dataKey = -1) {
    for (ds->First(); !ds->Eof(); ds->Next())
      if (intOf(ds, "mlb_Kind") == kind && (dataKey < 0 || intOf(ds, "mlb_DataKey") == dataKey))
        return true;
    return false;
  }
  std::vector<TMLBalCDSFrame*> frames;
};

}  // namespace

TEST_P(MLBalReport, TheScreenAddsUpToTheBooksAndItsFilterMenuShowsOneLevel) {
  TMLBalCDSFrame* f = open({1, 0});
  TDataSet* ds = f->DynCDS.get();
  ASSERT_GT(ds->RecordCount(), 0);
  EXPECT_EQ(sumOf(ds, "mlb_Deb"), debits()) << "subtotals and their separators cancel";
  EXPECT_TRUE(ds->ReadOnly) << "the rows are the calculator's";

  // Account level 1: groups 1 (cash, bank) and 2 (other) close with a
  // subtotal of kind 0x1000 + 1, each followed by its separator.
  int subtotals = 0;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (intOf(ds, "mlb_Kind") == MLBalRowSubtotal + 1) {
      ++subtotals;
      const int64_t deb = ds->FieldByName(QStringLiteral("mlb_Deb"))->AsLargeInt();
      ds->Next();
      ASSERT_FALSE(ds->Eof());
      EXPECT_EQ(intOf(ds, "mlb_Kind"), MLBalRowSeparator + 1);
      EXPECT_EQ(ds->FieldByName(QStringLiteral("mlb_Deb"))->AsLargeInt(), -deb);
    }
  EXPECT_EQ(subtotals, 2);

  // The filter menu: its three fixed items, then one radio item per level.
  ASSERT_EQ(f->menu_Filter->Items()->Count(), 5);
  TMenuItem* top = f->menu_Filter->Items()->Items(3);
  EXPECT_EQ(top->Name(), QStringLiteral("mi_MLBLvl0"));
  EXPECT_EQ(top->Tag, 1);
  EXPECT_EQ(top->Caption(), TMLBalArtParams::MLBalColKindCaption(1));
  top->Click();
  EXPECT_EQ(f->LevelFilter(), 1);
  EXPECT_EQ(ds->RecordCount(), 2) << "only the top level's subtotal rows";
  for (ds->First(); !ds->Eof(); ds->Next())
    EXPECT_EQ(intOf(ds, "mlb_LevelNum"), 1);
  bool exported = true;
  TColor color = 0;
  ds->First();
  f->GridToExcelRow(exported, color);
  EXPECT_EQ(color, TColor(0)) << "no row colours under a level filter";
  f->mi_AllLevels->Click();
  EXPECT_EQ(f->LevelFilter(), 0);
  ASSERT_TRUE(locate(ds, MLBalRowSeparator + 1));
  f->GridToExcelRow(exported, color);
  EXPECT_FALSE(exported) << "separator rows are not exported";

  // A second run with other levels replaces the level items.
  choose(f->GetParams(), {0});
  f->ApplyParams();
  EXPECT_EQ(f->menu_Filter->Items()->Count(), 4);

  // Header values: the frame's grid asks and the frame's parameters answer.
  QVariant value;
  MLBalDD().dd_MLBal->OnGetVDataInFrame(nullptr, f->dbg_Rep, MLBalDD().dd_MLBal->VirtualFields()->FindByContentId(200), value);
  EXPECT_EQ(value.toString(), f->GetParams().Art.GetGroupsText());
  EXPECT_FALSE(value.toString().isEmpty());
}

TEST_P(MLBalReport, TheDetailsCommandOpensTheRowsAccountOrRefusesARowWithoutOne) {
  std::vector<TTransMDRepDrill> opened;
  const TTransMDRepOpener* before = FindTransMDRepOpener(tmmAccTrans);
  const TTransMDRepOpener previous = before ? *before : TTransMDRepOpener();
  SetTransMDRepOpener(tmmAccTrans, [&](const TTransMDRepDrill& d) { opened.push_back(d); });
  struct Restore {
    TTransMDRepOpener p;
    ~Restore() { SetTransMDRepOpener(tmmAccTrans, p); }
  } restore{previous};

  TMLBalCDSFrame* f = open({1, 0});
  TDataSet* ds = f->DynCDS.get();
  ASSERT_TRUE(locate(ds, 0, cash));
  EXPECT_EQ(f->RowAccKey(), cash);
  EXPECT_EQ(f->RowDetKey(), 0);
  f->btn_ViewClick(nullptr);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].MasterKey, cash);
  EXPECT_NE(opened[0].ArtParams, &f->GetParams().Art) << "a copy of the report's choice";
  EXPECT_EQ(opened[0].DetFilter, f->GetParams().Filter());
  ASSERT_TRUE(locate(ds, MLBalRowSeparator + 1));
  EXPECT_EQ(f->RowAccKey(), 0) << "a separator row stands for nothing";

  // Detail 1 alone: the lines without detail 1 make a row with neither an
  // account nor a detail.
  TMLBalCDSFrame* d = open({256});
  TDataSet* dd = d->DynCDS.get();
  ASSERT_TRUE(locate(dd, 256, 0));
  EXPECT_EQ(dd->FieldByName(QStringLiteral("mlb_Name"))->AsString(), u("بدون ") + TMLBalArtParams::MLBalColKindCaption(256));
  EXPECT_EQ(refusal([d] { d->btn_ViewClick(nullptr); }), u(SMLBalNoRowTarget));
  ASSERT_TRUE(locate(dd, 256, p1));
  EXPECT_EQ(d->RowDetKey(), p1);
  EXPECT_EQ(d->RowAccKey(), 0);
}

// The grouped statement goes to the server with the report's definition:
// over HTTP a user who lost the report's facility is refused, while the
// same statement as a free command would still be answered.
TEST_P(MLBalReport, TheGroupedStatementIsReadThroughTheReportsDefinition) {
  TMLBalCDSFrame* f = open({0});
  TDynamicCDS* ds = f->DynCDS.get();
  const int rows = ds->RecordCount();
  ASSERT_GT(rows, 0);
  if (!isHttp())
    return;  // in process the requests run as the administrator
  withoutRights({FacMLBal});
  EXPECT_FALSE(refusal([&] { TMLBalCDSFrame::RunCalculation(f->GetParams(), ds, nullptr); }).isEmpty());
  EXPECT_EQ(ds->RecordCount(), rows) << "nothing was written";
  EXPECT_TRUE(ds->ReadOnly);
  TClientDataSet plain;
  plain.FieldDefs().Add(QStringLiteral("mlb_Kind"), TFieldType::ftInteger);
  plain.CreateDataSet();
  EXPECT_EQ(refusal([&] { TMLBalCalcer::Run(f->GetParams().Art, f->GetParams().Filter(), &plain, nullptr); }),
            QString())
      << "the free command is confined by the reads only";
  withoutRights({});
  EXPECT_EQ(refusal([&] { TMLBalCDSFrame::RunCalculation(f->GetParams(), ds, nullptr); }), QString());
}

// The balance by operation patterns reads its definition with its own
// facility, 1226.
TEST_P(MLBalReport, TheOperationPatternDefinitionReadsOnlyWithItsFacility) {
  auto reads = [this] {
    TDynamicCDS ds;
    ds.ProviderName = QString::fromLatin1(TheDSPName);
    ds.SetDataDef(MLBalDD().dd_APBal);
    ds.AppServer = app->DCOMConn();
    return refusal([&ds] { ds.Open(); }).isEmpty();
  };
  EXPECT_TRUE(reads());
  if (!isHttp())
    return;
  withoutRights({1226});
  EXPECT_FALSE(reads());
  withoutRights({FacMLBal});
  EXPECT_TRUE(reads());
}

TEST_P(MLBalReport, TheDialogCarriesTheParametersBothWays) {
  TMLBalCDSFrame* f = open({1, 0});
  TMLBalParams& p = f->GetParams();
  p.Art.AccStCode = QStringLiteral("101");
  auto* dlg = Create<TMLBalDlg>(nullptr);
  struct Free {
    TForm* d;
    ~Free() { d->Free(); }
  } free{dlg};
  dlg->ParamsToControls(f);
  EXPECT_EQ(dlg->Pages.ContentFrame->Groups(), (QList<int>{1, 0}));
  EXPECT_EQ(dlg->Pages.ContentFrame->BaseLBalContentFrame->StCodes[0]->GetCode(), QStringLiteral("101"));
  dlg->Pages.ContentFrame->AddGroup(256);
  dlg->Pages.ContentFrame->BaseLBalContentFrame->EndCodes[0]->SetCode(QStringLiteral("1"));
  EXPECT_EQ(refusal([dlg] { dlg->CheckParams(); }), u(SMLBalBadCodeRange).arg(u("حساب")));
  dlg->Pages.ContentFrame->BaseLBalContentFrame->EndCodes[0]->SetCode(QStringLiteral("102"));
  EXPECT_EQ(refusal([dlg] { dlg->CheckParams(); }), QString());
  dlg->ControlsToParams(f);
  EXPECT_EQ(p.Art.Groups, (QList<int>{1, 0, 256}));
  EXPECT_EQ(p.Art.AccEndCode, QStringLiteral("102"));
  // No levels at all.
  auto* none = Create<TMLBalDlg>(nullptr);
  Free free2{none};
  p.Art.Groups.clear();
  none->ParamsToControls(f);
  EXPECT_EQ(refusal([none] { none->CheckParams(); }), u(SMLBalNoGroups));
}

TEST_P(MLBalReport, ThePrintShowsAColumnSetsPivotAmountInItsPdf) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  TDataSetDef* dsd = MLBalDD().dsd_MLBal;
  // The pivot: debits of lines whose detail 1 is p1 (cash: 100 + 25).
  QString dfm = balprint::columnSetDfm(dsd, {200}, {{"mlb_Name", 60}, {"mlb_Deb", 40}, {"mlb_Deb_", 40}});
  const QString field = QStringLiteral("FieldName = 'mlb_Deb_'");
  const int at = dfm.indexOf(field);
  ASSERT_GE(at, 0);
  const int lineStart = dfm.lastIndexOf(QLatin1Char('\n'), at) + 1;
  const QString indent = dfm.mid(lineStart, at - lineStart);
  dfm.insert(at + field.size(), QStringLiteral("\n%1XMLData = '<_VQXML Det1StCode=\"1001\" Det1EndCode=\"1001\"/>'").arg(indent));
  const int num = StoreColumnSet(*conn, MLBalKind, "TSimpleTemplate", dfm);
  app->GetSettings()->SetUserMDDef(MLBalKind, num, false);

  TMLBalCDSFrame* f = open({0});
  TPrnTemplate* run = f->CreatePrnTemplate();
  auto* t = static_cast<TMLBalPrnTmpl*>(run);
  f->PreparePrnTemplate(t);
  EXPECT_EQ(t->Params().Art.Groups, (QList<int>{0}));
  {
    auto* d = Create<TMLBalPrnDlg>(nullptr);
    d->LoadSetup(f, t);
    EXPECT_EQ(d->Pages.ContentFrame->Groups(), (QList<int>{0}));
    d->CheckSetup();
    d->ApplySetup(t);
    d->Free();
  }
  const QString pdf = balprint::pdfOf(t, "mlbal.pdf");
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_NE(run, nullptr);
  TDataSet* rows = t->DynCDS.get();
  ASSERT_TRUE(rows->FindField(QStringLiteral("mlb_Deb_0"))) << "the cell's condition made a pivot column";
  ASSERT_TRUE(locate(rows, 0, cash));
  EXPECT_EQ(rows->FieldByName(QStringLiteral("mlb_Deb_0"))->AsLargeInt(), 125 * 10000);
  const QString shown = rows->FieldByName(QStringLiteral("mlb_Deb_0"))->DisplayText();
  const QString text = balprint::bare(balprint::checkedText(pdf));
  EXPECT_TRUE(text.contains(balprint::bare(shown))) << shown.toStdString() << "\n" << text.toStdString();
  EXPECT_TRUE(text.contains(balprint::bare(f->GetParams().Art.GetGroupsText()))) << "the groups header";
  run->Free();
}

VIVUR_ACC_ROADS(MLBalReport);

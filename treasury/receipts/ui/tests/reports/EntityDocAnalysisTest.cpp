// One entity's operations by instruments on both backends, in process and
// over HTTP: the totals per instrument and due state with every treatment
// of the kinds of rows, the natures and kinds that never drop operations
// without instrument, the waiting days, the grouping by the instrument's
// detail account; the grouped report's closing rows and its dialog's
// checks; the drill-downs from the totals and from the entity balance, the
// main window's commands and a print.
#include "EntityReportsFixture.h"

#include "accounting/ledgers/ui/CFCDocAnalysisDD_DM.h"
#include "accounting/ledgers/ui/CFCDocFollow.h"
#include "accounting/ledgers/ui/DocAnalysisParamFrames.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCAccPackDoc.h"
#include "treasury/receipts/ui/CFCAccPackDocDlgs.h"
#include "treasury/receipts/ui/CFCAccPacksBal.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"

#include <tuple>

namespace {

// Instrument label, due state, row kind, debit, credit.
using TAPDocRow = std::tuple<std::string, int, int, qint64, qint64>;

template <class F>
QString apdMessageOf(F run) {
  try {
    run();
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

class EntityDocAnalysis : public EntityReportsTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RegisterCFCDocAnalysisDDModule();
    EntityReportsTest::SetUpTestSuite();
  }
  void SetUp() override {
    EntityReportsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    if (!CFCDocAnalysisDD_DM)
      Create<TCFCDocAnalysisDD_DM>(nullptr);
    MergeAccPackGroupIntoAnalyses(RequireCFCAccPacksDD());
    // Instruments: A a cheque (detail 1001) due in two states, B a cheque
    // (detail 1001) without remainder, C a promissory note, W a cheque that
    // waits 10 days.
    docs["A"] = doc(0, 0, 101, dets.at("1001"), 0);
    docs["B"] = doc(0, 0, 102, dets.at("1001"), 0);
    docs["C"] = doc(0, 2, 103, 0, 0);
    docs["W"] = doc(1, 0, 104, 0, 10);
    for (const auto& [l, key] : docs)
      docLabels[key] = l;
    // P2's lines (account 101, level-2 detail under "10"), voucher of day
    // 10; the due range is days 40 to 60. L2 (50 debit) and L7 (40 credit)
    // of the fixture are P2's too, without due date or instrument.
    const int v = voucher(7, 10);
    docLine("A1", v, "A", 30, 100, 0);
    docLine("A2", v, "A", 50, 30, 0);
    docLine("A3", v, "A", 55, 0, 10);
    docLine("B1", v, "B", 45, 20, 0);
    docLine("B2", v, "B", 46, 0, 20);
    docLine("C1", v, "C", 70, 60, 0);
    docLine("N1", v, nullptr, 0, 7, 0);
    docLine("N2", v, nullptr, 50, 0, 5);
    docLine("W1", v, "W", 35, 40, 0);
    TSettings* s = app->GetSettings();
    s->DocAnalysisNoRemState = s->DocAnalysisNoDueState = s->DocAnalysisOldDueState = s->DocAnalysisWillDueState =
        dtShown;
    s->DocAnalysisHideNoDocs = s->DocAnalysisIncludeWaitDays = false;
    s->TransDocHideNoDues = s->TransDocHideOldDues = s->TransDocHideDues = s->TransDocHideWillDues =
        s->TransDocHideNoDocs = s->TransDocIncludeWaitDays = false;
  }
  void TearDown() override {
    for (const char* c : {"mi_CFCAccPackDoc", "mi_AccPackTransDoc"})
      UnregisterMainCommand(QString::fromLatin1(c));
    SetAccPacksBalOpener(apbdDocsTotals, {});
    SetAccPacksBalOpener(apbdDocsGrouped, {});
    EntityReportsTest::TearDown();
  }

  int doc(int type, int kind, int num, int det, int waitDays) {
    return insert(QStringLiteral("insert into _CFCDocs (cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_DetKey, cfcd_Date, "
                                 "cfcd_WaitDays) values (?, ?, ?, ?, ?, ?)"),
                  {DbValue(type), DbValue(kind), DbValue(num), det ? DbValue(det) : DbValue(),
                   DbValue::fromDateTime(day(1)), DbValue(waitDays)},
                  "cfcd_Key", "_CFCDocs");
  }
  // A line of P2 with its instrument (none: nullptr) and due day (0 none).
  void docLine(const char* label, int v, const char* docLabel, int dueDay, qint64 deb, qint64 cre) {
    line(label, v, "101", "", "1001", deb, cre);
    if (docLabel)
      conn->execute(QStringLiteral("update _Transes set tr_CFCDocKey = ? where tr_Desc = ?"),
                    {DbValue(docs.at(docLabel)), DbValue(QString::fromLatin1(label))});
    if (dueDay)
      due(label, day(dueDay));
  }
  // The totals for P2 without dialog, the due range days 40 to 60.
  TCFCAccPackDocCDSFrame* totals(const std::function<void(TCFCAccPackDocParams&)>& set = {}) {
    auto* f = Create<TCFCAccPackDocCDSFrame>();
    frames.push_back(f);
    TCFCAccPackDocParams& p = f->APParams();
    p.ArtParams().Assign(*art);
    p.AccPack().SetPackKey(packs.at("P2"));
    p.StDate = day(40);
    p.EndDate = day(60);
    if (set)
      set(p);
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // The rows shown, sorted; the amounts read anew when no form shows them.
  std::vector<TAPDocRow> rows(TDocAnalysisCDSFrame* f) {
    TDataSet* d = f->LinesCDS();
    if (!d->FindField(QStringLiteral("cfcd_Deb")) || !d->FindField(QStringLiteral("cfccb_Desc"))) {
      for (QString name : {"cfcd_Deb", "cfcd_Cre", "cfcd_DetCode", "cfccb_Desc"})
        f->DetDSD->UseField(name, nullptr, QString());
      f->DynCDS->MarkXMLStale();
      f->RefreshData(false);
      d = f->LinesCDS();
    }
    std::vector<TAPDocRow> out;
    for (d->First(); !d->Eof(); d->Next()) {
      const TField* key = d->FindField(QStringLiteral("cfcd_Key"));
      out.emplace_back(
          key && !key->IsNull() && docLabels.count(key->AsInteger()) ? docLabels.at(key->AsInteger()) : std::string(),
          d->FieldByName(QStringLiteral("cfcd_DueState"))->AsInteger(),
          d->FieldByName(QStringLiteral("cfcd_LineKind"))->AsInteger(),
          d->FieldByName(QStringLiteral("cfcd_Deb"))->AsCurrency().raw() / 10000,
          d->FieldByName(QStringLiteral("cfcd_Cre"))->AsCurrency().raw() / 10000);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  // Moves the totals' cursor to the row of that instrument (nullptr: of
  // that kind) in that state.
  static bool locate(TDocAnalysisCDSFrame* f, int key, int state, int kind) {
    TDataSet* d = f->LinesCDS();
    for (d->First(); !d->Eof(); d->Next())
      if (d->FieldByName(QStringLiteral("cfcd_DueState"))->AsInteger() == state &&
          d->FieldByName(QStringLiteral("cfcd_LineKind"))->AsInteger() == kind &&
          (kind != drkDoc || d->FieldByName(QStringLiteral("cfcd_Key"))->AsInteger() == key))
        return true;
    return false;
  }
  // The drill-down of the current row: the grouped report it opened.
  TCFCAccPackTransDocCDSFrame* drill(TCFCAccPackDocCDSFrame* f) {
    const size_t before = host->Frames.size();
    {
      ModalSteps none;
      f->btn_DetViewClick(nullptr);
    }
    if (host->Frames.size() != before + 1)
      return nullptr;
    return dynamic_cast<TCFCAccPackTransDocCDSFrame*>(host->Frames.back());
  }
  // The labels of a grouped report's real lines; every run of computed rows
  // must be sum, remainder and compensation summing to zero.
  static QStringList groupedLines(TTransDocAnalysisCDSFrame* f) {
    QStringList out;
    TDataSet* d = f->LinesCDS();
    qint64 deb = 0, cre = 0;
    int computed = 0;
    for (d->First(); !d->Eof(); d->Next()) {
      const TField* kind = d->FieldByName(QStringLiteral("tr_LineKind"));
      if (kind->IsNull() || kind->AsInteger() == 0) {
        EXPECT_EQ(computed % 3, 0) << "a group's closing rows are cut";
        out << d->FieldByName(QStringLiteral("tr_Desc"))->AsString();
        continue;
      }
      EXPECT_EQ(kind->AsInteger(), computed % 3 + 1);
      ++computed;
      deb += d->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency().raw();
      cre += d->FieldByName(QStringLiteral("tr_Cre"))->AsCurrency().raw();
      if (computed % 3 == 0) {
        EXPECT_EQ(deb, 0);
        EXPECT_EQ(cre, 0);
        deb = cre = 0;
      }
    }
    EXPECT_EQ(computed % 3, 0);
    return out;
  }

  std::map<std::string, int> docs;
  std::map<int, std::string> docLabels;
};

}  // namespace

// Every kind of row shown one by one: A due in two states gives two rows;
// the operations without instrument form one row per state.
TEST_P(EntityDocAnalysis, EachInstrumentAndDueStateIsARow) {
  const std::vector<TAPDocRow> want = {{"", 0, drkNoDoc, 57, 40}, {"", 2, drkNoDoc, 0, 5},  {"A", 1, drkDoc, 100, 0},
                                       {"A", 2, drkDoc, 30, 10},  {"B", 2, drkDoc, 20, 20}, {"C", 3, drkDoc, 60, 0},
                                       {"W", 1, drkDoc, 40, 0}};
  EXPECT_EQ(rows(totals()), want);
}

// The treatments of the kinds of rows, the natures and kinds, the hiding of
// operations without instrument and the waiting days.
TEST_P(EntityDocAnalysis, TheChoicesShapeTheRows) {
  const int cheques = DocsKindsAll & ~1;  // all kinds but the cheque
  const struct {
    const char* name;
    std::function<void(TCFCAccPackDocParams&)> set;
    std::vector<TAPDocRow> want;
  } cases[] = {
      {"no remainder summed",
       [](TCFCAccPackDocParams& p) { p.NoRemState = dtSummed; },
       {{"", 0, drkNoDoc, 57, 40},
        {"", 2, drkNoDoc, 0, 5},
        {"", 2, drkNoRem, 20, 20},
        {"A", 1, drkDoc, 100, 0},
        {"A", 2, drkDoc, 30, 10},
        {"C", 3, drkDoc, 60, 0},
        {"W", 1, drkDoc, 40, 0}}},
      {"no remainder hidden",
       [](TCFCAccPackDocParams& p) { p.NoRemState = dtHidden; },
       {{"", 0, drkNoDoc, 57, 40},
        {"", 2, drkNoDoc, 0, 5},
        {"A", 1, drkDoc, 100, 0},
        {"A", 2, drkDoc, 30, 10},
        {"C", 3, drkDoc, 60, 0},
        {"W", 1, drkDoc, 40, 0}}},
      {"old dues summed",
       [](TCFCAccPackDocParams& p) { p.OldDueState = dtSummed; },
       {{"", 0, drkNoDoc, 57, 40},
        {"", 1, drkStateSum, 140, 0},
        {"", 2, drkNoDoc, 0, 5},
        {"A", 2, drkDoc, 30, 10},
        {"B", 2, drkDoc, 20, 20},
        {"C", 3, drkDoc, 60, 0}}},
      {"future dues and no dues hidden",
       [](TCFCAccPackDocParams& p) { p.WillDueState = p.NoDueState = dtHidden; },
       {{"", 2, drkNoDoc, 0, 5},
        {"A", 1, drkDoc, 100, 0},
        {"A", 2, drkDoc, 30, 10},
        {"B", 2, drkDoc, 20, 20},
        {"W", 1, drkDoc, 40, 0}}},
      {"kinds without the cheque",
       [cheques](TCFCAccPackDocParams& p) { p.DocsKinds = cheques; },
       {{"", 0, drkNoDoc, 57, 40}, {"", 2, drkNoDoc, 0, 5}, {"C", 3, drkDoc, 60, 0}}},
      {"natures without the receivable",
       [](TCFCAccPackDocParams& p) { p.DocsTypes = DocsTypesAll & ~1; },
       {{"", 0, drkNoDoc, 57, 40}, {"", 2, drkNoDoc, 0, 5}, {"W", 1, drkDoc, 40, 0}}},
      {"instrument details from 1001",
       [](TCFCAccPackDocParams& p) { p.DocDetFromCode = QStringLiteral("1001"); },
       {{"", 0, drkNoDoc, 57, 40},
        {"", 2, drkNoDoc, 0, 5},
        {"A", 1, drkDoc, 100, 0},
        {"A", 2, drkDoc, 30, 10},
        {"B", 2, drkDoc, 20, 20}}},
      {"without instrument hidden",
       [](TCFCAccPackDocParams& p) { p.HideNoDocs = true; },
       {{"A", 1, drkDoc, 100, 0},
        {"A", 2, drkDoc, 30, 10},
        {"B", 2, drkDoc, 20, 20},
        {"C", 3, drkDoc, 60, 0},
        {"W", 1, drkDoc, 40, 0}}},
      {"waiting days move W into the range",
       [](TCFCAccPackDocParams& p) { p.IncludeWaitDays = true; },
       {{"", 0, drkNoDoc, 57, 40},
        {"", 2, drkNoDoc, 0, 5},
        {"A", 1, drkDoc, 100, 0},
        {"A", 2, drkDoc, 30, 10},
        {"B", 2, drkDoc, 20, 20},
        {"C", 3, drkDoc, 60, 0},
        {"W", 2, drkDoc, 40, 0}}},
      {"no range start: nothing is due before it",
       [](TCFCAccPackDocParams& p) { p.StDate = 0; },
       {{"", 0, drkNoDoc, 57, 40},
        {"", 2, drkNoDoc, 0, 5},
        {"A", 2, drkDoc, 130, 10},
        {"B", 2, drkDoc, 20, 20},
        {"C", 3, drkDoc, 60, 0},
        {"W", 2, drkDoc, 40, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rows(totals(c.set)), c.want);
  }
}

// Grouped by the instrument's detail: after each run of instruments of one
// state and detail a subtotal (A and B, detail 1001, in the range's state:
// 50 and 30) and a compensating row; together they sum to zero.
TEST_P(EntityDocAnalysis, GroupingByTheInstrumentsDetailAddsSubtotals) {
  TCFCAccPackDocCDSFrame* f = totals([](TCFCAccPackDocParams& p) { p.GroupByDocDet = true; });
  const std::vector<TAPDocRow> shownRows = rows(f);
  qint64 deb = 0, cre = 0;
  std::vector<std::pair<qint64, qint64>> subtotals;
  for (const auto& [label, state, kind, d, c] : shownRows)
    if (kind == drkDetSum || kind == drkDetComp) {
      deb += d;
      cre += c;
      if (kind == drkDetSum)
        subtotals.emplace_back(d, c);
    }
  EXPECT_EQ(deb, 0);
  EXPECT_EQ(cre, 0);
  // State 1 twice (A with 1001, W without), 2 and 3.
  std::sort(subtotals.begin(), subtotals.end());
  EXPECT_EQ(subtotals, (std::vector<std::pair<qint64, qint64>>{{40, 0}, {50, 30}, {60, 0}, {100, 0}}));
  TDataSet* d = f->LinesCDS();
  QStringList captions;
  for (d->First(); !d->Eof(); d->Next())
    if (d->FieldByName(QStringLiteral("cfcd_LineKind"))->AsInteger() == drkDetSum)
      captions << d->FieldByName(QStringLiteral("cfccb_Desc"))->AsString();
  EXPECT_TRUE(captions.join(QLatin1Char('|')).contains(t("جمع مدارك سررسيد شده تفصيلي 1001")))
      << captions.join(QLatin1Char('|')).toStdString();
}

// Enter on an instrument opens its lines in the state, with the fixed
// content; on a summed state all its operations; on the row of instruments
// without remainder nothing.
TEST_P(EntityDocAnalysis, TheDrillDownOpensTheGroupedLinesOfTheRow) {
  TCFCAccPackDocCDSFrame* f = totals([](TCFCAccPackDocParams& p) {
    p.OldDueState = dtSummed;
    p.NoRemState = dtSummed;
  });
  ASSERT_TRUE(locate(f, docs.at("A"), 2, drkDoc));
  TCFCAccPackTransDocCDSFrame* a = drill(f);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Caption(), t("عمليات مدرك شماره 101"));
  EXPECT_EQ(groupedLines(a), (QStringList{"A2", "A3"}));
  auto* dlg = Create<TCFCAccPackTransDocDlg>(nullptr);
  dlg->ParamsToControls(a);
  EXPECT_FALSE(dlg->ContentFrame->cb_HideNoDocs->Enabled());
  EXPECT_EQ(dlg->ContentFrame->lbl_InternalMsg->Caption(), t("عمليات مدرك شماره 101"));
  EXPECT_EQ(dlg->APContent()->AccPackFrame->edt_AccPackCode->GetCode(), QStringLiteral("502"));
  dlg->Free();

  ASSERT_TRUE(locate(f, 0, 1, drkStateSum));
  TCFCAccPackTransDocCDSFrame* old = drill(f);
  ASSERT_TRUE(old);
  EXPECT_EQ(groupedLines(old), (QStringList{"A1", "W1"}));

  ASSERT_TRUE(locate(f, 0, 0, drkNoDoc));
  TCFCAccPackTransDocCDSFrame* none = drill(f);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->Caption(), t("عمليات فاقد مدرك"));
  QStringList noDocs = groupedLines(none);
  noDocs.sort();
  EXPECT_EQ(noDocs, (QStringList{"L2", "L7", "N1"}));

  ASSERT_TRUE(locate(f, 0, 2, drkNoRem));
  EXPECT_FALSE(drill(f));
}

// The grouped report for the entity: each instrument and state a group
// closed by rows summing to zero; the hide flags leave out their states.
TEST_P(EntityDocAnalysis, TheGroupedReportClosesEachGroup) {
  const size_t before = host->Frames.size();
  auto* g = TCFCAccPackTransDocCDSFrame::ShowForAccPackFiltered(packs.at("P2"), art.get(), false, nullptr);
  ASSERT_TRUE(g);
  ASSERT_EQ(host->Frames.size(), before + 1);
  // Without a range every dated line is due within it.
  QStringList all = groupedLines(g);
  all.sort();
  EXPECT_EQ(all, (QStringList{"A1", "A2", "A3", "B1", "B2", "C1", "L2", "L7", "N1", "N2", "W1"}));
  TTransDocAnalysisParams& p = g->DocParams();
  p.StDate = day(40);
  p.EndDate = day(60);
  p.HideOldDues = p.HideNoDues = true;
  g->ApplyParams();
  g->DynCDS->MarkXMLStale();
  g->RefreshData(false);
  QStringList inRange = groupedLines(g);
  inRange.sort();
  EXPECT_EQ(inRange, (QStringList{"A2", "A3", "B1", "B2", "C1", "N2"}));
  // A key no entity has: the message, no frame left.
  EXPECT_EQ(
      apdMessageOf([&] { TCFCAccPackTransDocCDSFrame::ShowForAccPackFiltered(999999, art.get(), false, nullptr); }),
      t(SCFCAPGone));
  EXPECT_EQ(apdMessageOf([&] { TCFCAccPackDocCDSFrame::ShowForAccPackFiltered(999999, art.get(), false, nullptr); }),
            t(SCFCAPGone));
  EXPECT_EQ(host->Frames.size(), before + 1);
}

// The grouped dialog's checks: no entity, the range's order, every state
// hidden (without a range end the future ones count as hidden).
TEST_P(EntityDocAnalysis, TheGroupedDialogRefusesWhatShowsNothing) {
  auto* g = TCFCAccPackTransDocCDSFrame::ShowForAccPackFiltered(packs.at("P2"), art.get(), false, nullptr);
  ASSERT_TRUE(g);
  auto* dlg = Create<TCFCAccPackTransDocDlg>(nullptr);
  dlg->ParamsToControls(g);
  TTransDocOptions& o = dlg->APContent()->Options;
  const struct {
    const char* name;
    std::function<void()> set;
    const char* message;
  } cases[] = {
      {"no entity", [&] { dlg->APContent()->AccPackFrame->edt_AccPackCode->SetCode(QString()); }, SCFCAPNoAccPack},
      {"range backwards",
       [&] {
         SetDateOfEdit(o.edt_StDate, day(60));
         SetDateOfEdit(o.edt_EndDate, day(40));
       },
       SBadDueRange},
      {"all hidden, no end",
       [&] {
         SetDateOfEdit(o.edt_StDate, day(40));
         SetDateOfEdit(o.edt_EndDate, 0);
         o.cb_HideNoDues->SetChecked(true);
         o.cb_HideOldDues->SetChecked(true);
         o.cb_HideDues->SetChecked(true);
       },
       SNoDueStateShown},
      {"the future shown with an end", [&] { SetDateOfEdit(o.edt_EndDate, day(60)); }, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dlg->APContent()->AccPackFrame->edt_AccPackCode->SetCode(QStringLiteral("502"));
    c.set();
    EXPECT_EQ(apdMessageOf([&] { dlg->CheckParams(); }), c.message ? t(c.message) : QString());
  }
  dlg->Free();
}

// The main window's command asks for the entity; the entity balance's two
// items open the analyses of its current entity.
TEST_P(EntityDocAnalysis, TheMenuAndTheBalanceOpenTheAnalyses) {
  RegisterCFCAccPackDocReports();
  const TMainCommand* cmd = FindMainCommand(QStringLiteral("mi_CFCAccPackDoc"));
  ASSERT_TRUE(cmd);
  ASSERT_TRUE(FindMainCommand(QStringLiteral("mi_AccPackTransDoc")));
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TCFCAccPackDocDlg*>(form);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->GetText(), t(SCFCAccPackDocCaption));
      EXPECT_TRUE(dlg->AccPackFrame->edt_AccPackCode->GetCode().isEmpty());
      EXPECT_EQ(apdMessageOf([&] { dlg->CheckParams(); }), t(SCFCAPNoAccPack));
      dlg->AccPackFrame->edt_AccPackCode->SetCode(QStringLiteral("502"));
      dlg->ArtRangeFrame->LoadRange(*art);
      SetDateOfEdit(dlg->ContentFrame->edt_StDate, day(40));
      SetDateOfEdit(dlg->ContentFrame->edt_EndDate, day(60));
      dlg->btn_OK->Click();
    });
    (*cmd)();
  }
  auto* f = host->Frames.empty() ? nullptr : dynamic_cast<TCFCAccPackDocCDSFrame*>(host->Frames.back());
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Caption(), t(SCFCAccPackDocCaption));
  EXPECT_EQ(f->APParams().AccPack().MstKey, packs.at("P2"));
  EXPECT_TRUE(locate(f, docs.at("A"), 1, drkDoc));

  RequireCFCAccPacksBalDD();
  auto* bal = Create<TCFCAccPacksBalCDSFrame>();
  frames.push_back(bal);
  bal->BalParams().ArtParams().Assign(*art);
  bal->BalParams().AppCtrl = apbAllWithTurnover;
  ASSERT_TRUE(bal->PrepareReport(false));
  TClientDataSet* ds = bal->DynCDS.get();
  for (ds->First(); !ds->Eof() && ds->FieldByName(QStringLiteral("cfcap_Code"))->AsString() != QLatin1String("502");)
    ds->Next();
  ASSERT_FALSE(ds->Eof());
  ASSERT_TRUE(bal->mi_CFCAPDoc->Visible());
  ASSERT_TRUE(bal->mi_CFCAPTransDoc->Visible());
  for (TMenuItem* item : {bal->mi_CFCAPDoc, bal->mi_CFCAPTransDoc}) {
    const size_t before = host->Frames.size();
    item->Click();
    ASSERT_EQ(host->Frames.size(), before + 1);
    auto* report = dynamic_cast<TBaseTransMDRepCDSFrame*>(host->Frames.back());
    ASSERT_TRUE(report);
    EXPECT_EQ(report->DynCDS->GetFieldInt(QStringLiteral("cfcap_Key")), packs.at("P2"));
  }
  EXPECT_TRUE(dynamic_cast<TCFCAccPackTransDocCDSFrame*>(host->Frames.back()));
}

// A follow-up definition of an entity, due 10 days before to 30 after
// today, runs the entity's totals with that range and without dialog.
TEST_P(EntityDocAnalysis, AnEntityFollowUpRunsTheEntityTotals) {
  RegisterCFCAccPackDocReports();
  auto* follow = Create<TCFCDocFollow>(nullptr);
  follow->Kind = dfkAccPack;
  follow->MasterCode = QStringLiteral("502");
  follow->StDateKind = fdkDaysBefore;
  follow->StDayCount = 10;
  follow->EndDateKind = fdkDaysAfter;
  follow->EndDayCount = 30;
  follow->ShowDlg = follow->ShowFloat = false;
  TDocAnalysisCDSFrame* f = nullptr;
  {
    ModalSteps none;
    f = RunCFCDocFollow(*follow);
  }
  follow->Free();
  auto* totals = dynamic_cast<TCFCAccPackDocCDSFrame*>(f);
  ASSERT_TRUE(totals);
  EXPECT_EQ(totals->APParams().AccPack().MstKey, packs.at("P2"));
  EXPECT_EQ(totals->APParams().EndDate - totals->APParams().StDate, 40);
  EXPECT_EQ(totals->APParams().EndDate, Date() + 30);
  SetEntityFollowRunner({});
}

// The totals printed for the entities 501 to 502: each entity's name and
// its instruments' rows.
TEST_P(EntityDocAnalysis, APrintShowsTheEntitiesAndTheirInstruments) {
  TCFCAccPackDocCDSFrame* f = totals();
  auto* run = static_cast<TCFCAccPackDocPrnTmpl*>(f->CreatePrnTemplate());
  f->PreparePrnTemplate(run);
  auto* dlg = static_cast<TCFCAccPackDocPrnDlg*>(f->CreatePrnDlg());
  dlg->LoadSetup(f, run);
  EXPECT_EQ(dlg->GetText(), t(SCFCAccPackDocPrnCaption));
  dlg->AccPackFrame->edt_StCode->SetCode(QStringLiteral("502"));
  dlg->AccPackFrame->edt_EndCode->SetCode(QStringLiteral("501"));
  EXPECT_EQ(apdMessageOf([&] { dlg->CheckSetup(); }), t(SCFCAPBadPrnRange));
  dlg->AccPackFrame->edt_StCode->SetCode(QStringLiteral("501"));
  dlg->AccPackFrame->edt_EndCode->SetCode(QStringLiteral("502"));
  dlg->CheckSetup();
  dlg->ApplySetup(run);
  dlg->Free();
  const QString text = printed(run, "entity-doc-totals.pdf");
  for (const char* s : {"نهاد يك", "نهاد دو", "جمع عمليات فاقد سررسيد"})
    EXPECT_TRUE(text.contains(cupsqueue::PersianLetters(t(s)).remove(QLatin1Char(' ')))) << s << "\n"
                                                                                         << text.toStdString();
  EXPECT_FALSE(text.contains(cupsqueue::PersianLetters(t("نهاد سه")).remove(QLatin1Char(' '))));
}

VIVUR_ACC_ROADS(EntityDocAnalysis);

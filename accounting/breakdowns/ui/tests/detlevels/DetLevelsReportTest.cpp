// An account and a detail account broken down by detail levels on both
// backends, in process and over HTTP: the totals equal an independent
// grouping of the master's lines (the first ticked number whose detail
// lies under a ticked root wins; by operational details and by the details
// of one tree level), a detail master never breaks down by a number that
// holds it or its subtree, the grouped report's marker rows leave the
// column totals to the lines and the master's remainder is the signed sum
// of its lines, a totals row opens the grouped report of its detail (the
// row without one: only those lines), the main window's questions, and the
// dialogs' refusals keep them open.
#include "BreakdownTestKit.h"
#include "LedgerReportFixture.h"
#include "accounting/breakdowns/ui/DetAccDD_DM.h"
#include "accounting/breakdowns/ui/DetAccPrn.h"
#include "accounting/breakdowns/ui/DetAccRep.h"
#include "accounting/breakdowns/ui/DetDet_nPrn.h"
#include "accounting/breakdowns/ui/DetDet_nRep.h"
#include "accounting/breakdowns/ui/DetLevelsDlg.h"
#include "accounting/breakdowns/ui/DetLevelsPrn.h"
#include "accounting/breakdowns/ui/DetLevelsRep.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdPDFExporter.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/ExportRig.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <map>

using namespace breakdowntest;

namespace {

// Code of the breakdown detail ("-" none) to debit and credit.
using Rows = std::map<QString, std::pair<qint64, qint64>>;

struct TLevelLine {
  const char* acc;
  const char* det[3];  // numbers 1 to 3 (empty: none)
  qint64 deb, cre;
};

// Roots 10 (over 1001, 1002), 20 and 30 (over 3001).
const TLevelLine kLines[] = {
    {"3", {"1001", "", "20"}, 100, 0},   // 1 before 3
    {"3", {"3001", "", "1002"}, 0, 40},  // 30 is not ticked: number 3
    {"3", {"", "1001", ""}, 0, 25},      // only in number 2, which is not ticked: none
    {"3", {"20", "", "1001"}, 70, 0},    // 1 before 3
    {"3", {"1002", "", ""}, 500, 0},     //
    {"3", {"", "20", "3001"}, 0, 5},     // none
    {"2", {"1001", "", ""}, 900, 0},     // another account
};

// The PDF export's dialog answered: one file per master, named by the
// master detail's code.
class TPerDetailPdf : public TZpdPDFExporter {
 public:
  using TZpdPDFExporter::TZpdPDFExporter;
  bool ShowSettings() override {
    FilePerSubject = true;
    ChosenMode = 1;
    ShowFile = false;
    return true;
  }
};

}  // namespace

class DetLevelsReportTest : public LedgerReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RegisterDetLevelsDDModules();
    RegisterDetDetNDDModules();
    RegisterDetAccDDModules();
    LedgerReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    RegisterDetLevelsReports();
    acc3 = addAcc(QStringLiteral("3"), 1, 0, QStringLiteral("حساب تفكيك"));
    addDet(QStringLiteral("30"), 1, 2, QStringLiteral("مراكز"));
    addDet(QStringLiteral("3001"), 2, 0, QStringLiteral("مركز يك"));
    for (const char* child : {"1001", "1002"})
      conn->execute(QStringLiteral("update _Dets set det_ParentKey = ? where det_Key = ?"),
                    {Dets.at(QStringLiteral("10")), Dets.at(u(child))});
    conn->execute(QStringLiteral("update _Dets set det_ParentKey = ? where det_Key = ?"),
                  {Dets.at(QStringLiteral("30")), Dets.at(QStringLiteral("3001"))});
    art = addArt("B1", 20, 20, EncodeDate(2024, 8, 1), D1, 0, 1, 0);
    int order = 0;
    auto det = [this](const char* code) { return *code ? DbValue(Dets.at(u(code))) : DbValue(); };
    for (const TLevelLine& l : kLines)
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Det1Key, "
                                   "tr_Det2Key, tr_Det3Key, tr_Desc) values (?, ?, ?, ?, ?, ?, ?, ?, 'x')"),
                    {art, ++order * 1024, Accs.at(u(l.acc)), DbValue(Currency::fromRaw(l.deb * 10000)),
                     DbValue(Currency::fromRaw(l.cre * 10000)), det(l.det[0]), det(l.det[1]), det(l.det[2])});
    range.SetupForSW(0, true, 15, ArtKindAll, D1, true, 0, 0, 0, 0);
    range.PeriodKind = 4;
    range.FromDate = FY1403();
    range.ToDate = FY1404() - 1;
    for (int n = 1; n < ArtSWSlotCount; ++n)
      range.SWParams(n).StateSet = 0;
  }

  // The report's choices: roots 10 and 20 searched in numbers 1 and 3.
  void choose(TDetLevelsParams& p, int mstKey, bool detMaster) {
    if (detMaster)
      SetBreakdownDetKey(mstKey, p.Mst);
    else
      SetBreakdownAccKey(mstKey, p.Mst);
    p.LevelCodes = QStringLiteral("10\r\n20");
    p.LevelCaption = QStringLiteral("10، 20");
    p.Lvl.DetNums = 1 | 4;
    p.Lvl.WithNoDetail = true;
    p.Lvl.HideZeroRem = false;
    p.Art().Assign(range);
  }
  template <class Frame>
  Frame* run(int mstKey, bool detMaster, const std::function<void(TDetLevelsParams&)>& more = {}) {
    auto* f = Create<Frame>();
    choose(f->GetParams(), mstKey, detMaster);
    if (more)
      more(f->GetParams());
    if (!f->PrepareReport(false)) {
      f->Free();
      return nullptr;
    }
    return f;
  }

  // The totals of account 3 by operational details or by the details of
  // tree level 1 alone.
  TAccDetCDSFrame* accountTotals(bool byRoot) {
    return run<TAccDetCDSFrame>(acc3, false, [byRoot](TDetLevelsParams& p) {
      p.Lvl.ByLevel = byRoot;
      p.Lvl.Level = 1;
      p.Lvl.WithUpperLeaves = false;
    });
  }
  // The master's lines taken to the breakdown detail straight from the
  // fixture's table: account 3's, and for a detail master (a code prefix)
  // those of them holding the master in number 1 or 3. A line goes to the
  // first of numbers 1 and 3 whose detail lies under 10 or 20 (passing over
  // a number that holds the master), then to its code or, by tree level 1,
  // to its root.
  Rows independent(bool byRoot, const QString& master, qint64& signedSum) const {
    Rows r;
    signedSum = 0;
    for (const TLevelLine& l : kLines) {
      const bool holds = (*l.det[0] && QString::fromLatin1(l.det[0]).startsWith(master)) ||
                         (*l.det[2] && QString::fromLatin1(l.det[2]).startsWith(master));
      const bool involved = QString::fromLatin1(l.acc) == QStringLiteral("3") && (master.isEmpty() || holds);
      if (!involved)
        continue;
      QString code = QStringLiteral("-");
      for (int n : {0, 2}) {
        const QString d = QString::fromLatin1(l.det[n]);
        if (d.isEmpty() || (!master.isEmpty() && d.startsWith(master)))
          continue;
        if (d.startsWith(QStringLiteral("10")) || d.startsWith(QStringLiteral("20"))) {
          code = byRoot ? d.left(2) : d;
          break;
        }
      }
      r[code].first += l.deb;
      r[code].second += l.cre;
      signedSum += l.cre - l.deb;
    }
    return r;
  }
  static Rows shown(TOrvaCDS* lines) {
    Rows rows;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      TField* code = lines->FieldByName(QStringLiteral("ad_DetCode"));
      rows[code->IsNull() ? QStringLiteral("-") : code->AsString()] = {money(lines, "ad_Deb"), money(lines, "ad_Cre")};
    }
    return rows;
  }
  // The grouped lines by group (markers apart); the markers' column sums.
  static Rows groupedLines(TOrvaCDS* lines, qint64& markerDeb, qint64& markerCre, int& markerRows) {
    Rows rows;
    markerDeb = markerCre = 0;
    markerRows = 0;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      TField* key = lines->FieldByName(QStringLiteral("ad_DetKey"));
      if (!key->IsNull() && key->AsInteger() < 0) {
        markerDeb += money(lines, "tr_Deb");
        markerCre += money(lines, "tr_Cre");
        ++markerRows;
        continue;
      }
      TField* code = lines->FieldByName(QStringLiteral("ad_DetCode"));
      auto& r = rows[code->IsNull() ? QStringLiteral("-") : code->AsString()];
      r.first += money(lines, "tr_Deb");
      r.second += money(lines, "tr_Cre");
    }
    return rows;
  }

  // A detail print's masters: the operational details of numbers 1 and 3
  // on account 3, each on its own page.
  void printMasters(TBreakdownParams& p) const {
    p.Mst.Mode = 0;
    p.Mst.Key = 0;
    p.Mst.StartCode.clear();
    p.Mst.EndCode.clear();
    p.Mst.PrintEmpty = false;
    p.Mst.ForceNewPage = true;
    p.Art().Assign(range);
    p.Art().DetLevels = 1 | 4;
    p.Art().SetAccKey(acc3);
  }
  // `t` printed under a stored column set of `kind` (the masters' code and
  // name, then `lineFields`) to one PDF file a master in a folder of its
  // own. Answers the files written there; `escaped` gets any file written
  // beside or below it.
  QStringList printPerDetail(TBreakdownPrnTmpl* t, const QString& dir, QStringList& escaped) {
    t->PrepareQuery();
    t->PrepareTheReport(false);
    exporttest::FeedbackCapture feedback;
    const QString top = QFileInfo(dir).path();
    QDir(top).removeRecursively();
    QDir().mkpath(dir);
    TPerDetailPdf filter(dir + QStringLiteral("/Rep.pdf"));
    t->Report->ExportToFilter(&filter);
    const QStringList files = exporttest::filesIn(dir);
    escaped.clear();
    for (QDirIterator it(top, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
      if (const QString f = QDir(dir).relativeFilePath(it.next()); !files.contains(f))
        escaped << f;
    return files;
  }
  void storeColumnSet(int kind, TDataSetDef* master, TDataSetDef* lines, const QStringList& lineFields,
                      const char* masterPrefix = "det") {
    QStringList masterFields{QLatin1String(masterPrefix) + QStringLiteral("_Code"),
                             QLatin1String(masterPrefix) + QStringLiteral("_Name")};
    while (masterFields.size() < lineFields.size())
      masterFields << QString();
    std::vector<double> widths;
    for (int i = 0; i < lineFields.size(); ++i)
      widths.push_back(i < 2 ? 60 : 40);
    const QString dfm = MasterDetailColumnSetDfm(widths, master, masterFields, lines, lineFields);
    app->GetSettings()->SetUserMDDef(kind, StoreColumnSet(*conn, kind, "TMDTemplate", dfm), false);
  }
  static QString pdfText(const QString& file) {
    return cupsqueue::BareText(exporttest::runTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}));
  }

  int acc3 = 0, art = 0;
  TArtParams range;
};

TEST_P(DetLevelsReportTest, TheAccountTotalsEqualAnIndependentGroupingOfItsLines) {
  const struct {
    const char* name;
    bool byRoot;
  } cases[] = {{"by operational details", false}, {"by the details of tree level 1", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* f = accountTotals(c.byRoot);
    ASSERT_NE(f, nullptr);
    FreeFrame<TAccDetCDSFrame> guard{f};
    qint64 signedSum = 0;
    const Rows expected = independent(c.byRoot, QString(), signedSum);
    EXPECT_EQ(shown(f->GetDetCDS()), expected);
    EXPECT_EQ(money(f->DynCDS.get(), "acc_RemCrePositive"), signedSum);
    EXPECT_EQ(f->BreakdownStatus().Text(103), QStringLiteral("1 - 3"));
    EXPECT_EQ(f->BreakdownStatus().Text(102), QStringLiteral("10، 20"));
  }
  // The fixture's expectations, spelled out: 1001 by number 1 before 20
  // in 3, 1002 found in number 3 behind an unticked root.
  qint64 sum = 0;
  EXPECT_EQ(independent(false, QString(), sum),
            (Rows{{QStringLiteral("-"), {0, 30}},
                  {QStringLiteral("1001"), {100, 0}},
                  {QStringLiteral("1002"), {500, 40}},
                  {QStringLiteral("20"), {70, 0}}}));
}

TEST_P(DetLevelsReportTest, HidingRowsWithoutRemainderDropsBalancedDetails) {
  // 1002 then balances: 500 debit against a 460 credit added in number 1.
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Det1Key, "
                               "tr_Desc) values (?, ?, ?, 0, ?, ?, 'x')"),
                {art, 99 * 1024, acc3, DbValue(Currency::fromRaw(460 * 10000)), Dets.at(QStringLiteral("1002"))});
  auto* f = run<TAccDetCDSFrame>(acc3, false, [](TDetLevelsParams& p) { p.Lvl.HideZeroRem = true; });
  ASSERT_NE(f, nullptr);
  FreeFrame<TAccDetCDSFrame> guard{f};
  const Rows rows = shown(f->GetDetCDS());
  EXPECT_EQ(rows.count(QStringLiteral("1002")), 0u);
  EXPECT_EQ(rows.count(QStringLiteral("1001")), 1u);
}

TEST_P(DetLevelsReportTest, ADetailMasterIsNeverItsOwnBreakdownDetail) {
  // The master in numbers 1 and 3 of the range, on account 3 only (the
  // same detail on account 2 and on the books' own vouchers stays out);
  // 1001 by key, the root 10 by code prefix (its whole subtree).
  const struct {
    const char* name;
    const char* master;
  } cases[] = {{"an operational master", "1001"}, {"a master of one level and its subtree", "10"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* f = run<TDetDetCDSFrame>(Dets.at(u(c.master)), true, [this](TDetLevelsParams& p) {
      p.Art().DetLevels = 1 | 4;
      p.Art().SetAccKey(acc3);
    });
    ASSERT_NE(f, nullptr);
    FreeFrame<TDetDetCDSFrame> guard{f};
    EXPECT_EQ(f->GetParams().Mst.Mode, u(c.master).size() == 2 ? 1 : 0);
    qint64 signedSum = 0;
    const Rows expected = independent(false, u(c.master), signedSum);
    EXPECT_EQ(shown(f->GetDetCDS()), expected);
    EXPECT_EQ(money(f->DynCDS.get(), "det_RemCrePositive"), signedSum);
    for (const auto& [code, sums] : shown(f->GetDetCDS()))
      EXPECT_FALSE(code.startsWith(u(c.master))) << code.toStdString();
    // On the row without a breakdown detail the main window is told the
    // master, on a detail's row that detail.
    TOrvaCDS* rows = f->GetDetCDS();
    for (rows->First(); !rows->Eof(); rows->Next()) {
      TMessage det{tmmAskDetKey, 0, 0, 0};
      f->WndProc(det);
      TField* key = rows->FieldByName(QStringLiteral("ad_DetKey"));
      EXPECT_EQ(det.Result, key->IsNull() ? Dets.at(u(c.master)) : key->AsInteger());
    }
  }
}

TEST_P(DetLevelsReportTest, TheGroupedMarkersSumToZeroAndTheMasterRemainderIsTheSignedSumOfItsLines) {
  const struct {
    const char* name;
    bool detMaster;
  } cases[] = {{"an account master", false}, {"a detail master", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int key = c.detMaster ? Dets.at(QStringLiteral("1001")) : acc3;
    TBreakdownCDSFrame* f = nullptr;
    if (c.detMaster)
      f = run<TDetTransDetCDSFrame>(key, true, [this](TDetLevelsParams& p) {
        p.Art().DetLevels = 1 | 4;
        p.Art().SetAccKey(acc3);
      });
    else
      f = run<TAccTransDetCDSFrame>(key, false);
    ASSERT_NE(f, nullptr);
    FreeFrame<TBreakdownCDSFrame> guard{f};
    qint64 signedSum = 0;
    const Rows expected = independent(false, c.detMaster ? QStringLiteral("1001") : QString(), signedSum);
    qint64 markerDeb = 0, markerCre = 0;
    int markerRows = 0;
    EXPECT_EQ(groupedLines(f->GetDetCDS(), markerDeb, markerCre, markerRows), expected);
    EXPECT_EQ(markerDeb, 0);
    EXPECT_EQ(markerCre, 0);
    EXPECT_EQ(markerRows, 3 * int(expected.size()));
    EXPECT_EQ(money(f->DynCDS.get(), c.detMaster ? "det_RemCrePositive" : "acc_RemCrePositive"), signedSum);
    EXPECT_FALSE(f->Truncated);
  }
}

TEST_P(DetLevelsReportTest, AtTheLineLimitTheMastersRemainderAndTheLastGroupStayWhole) {
  auto* f = run<TAccTransDetCDSFrame>(acc3, false, [](TDetLevelsParams& p) { p.LineLimit = 3; });
  ASSERT_NE(f, nullptr);
  FreeFrame<TAccTransDetCDSFrame> guard{f};
  EXPECT_TRUE(f->Truncated);
  qint64 signedSum = 0;
  const Rows groups = independent(false, QString(), signedSum);
  EXPECT_EQ(money(f->DynCDS.get(), "acc_RemCrePositive"), signedSum);
  TOrvaCDS* lines = f->GetDetCDS();
  QString lastCode;
  qint64 sumDeb = 0, sumCre = 0;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    TField* key = lines->FieldByName(QStringLiteral("ad_DetKey"));
    if (key->IsNull() || key->AsInteger() > 0) {
      TField* code = lines->FieldByName(QStringLiteral("ad_DetCode"));
      lastCode = code->IsNull() ? QStringLiteral("-") : code->AsString();
    } else if (key->AsInteger() == bmSumRow) {
      sumDeb = money(lines, "tr_Deb");
      sumCre = money(lines, "tr_Cre");
    }
  }
  EXPECT_EQ(std::make_pair(sumDeb, sumCre), groups.at(lastCode)) << lastCode.toStdString();
}

TEST_P(DetLevelsReportTest, ATotalsRowOpensTheGroupedReportOfItsDetail) {
  const struct {
    const char* name;
    const char* code;  // "-": the row without a breakdown detail
    bool byRoot;
  } cases[] = {{"an operational detail", "1002", false},
               {"a detail of tree level 1", "10", true},
               {"the row without a breakdown detail", "-", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* f = accountTotals(c.byRoot);
    ASSERT_NE(f, nullptr);
    FreeFrame<TAccDetCDSFrame> guard{f};
    TOrvaCDS* rows = f->GetDetCDS();
    bool found = false;
    for (rows->First(); !rows->Eof() && !found;) {
      TField* code = rows->FieldByName(QStringLiteral("ad_DetCode"));
      found = (code->IsNull() ? QStringLiteral("-") : code->AsString()) == u(c.code);
      if (!found)
        rows->Next();
    }
    ASSERT_TRUE(found);
    quint16 enter = 13;
    f->FrameKeyDown(enter, 0);
    auto* g = docked<TAccTransDetCDSFrame>(host);
    ASSERT_NE(g, nullptr);
    FreeFrame<TAccTransDetCDSFrame> grouped{g};
    qint64 signedSum = 0, markerDeb = 0, markerCre = 0;
    int markerRows = 0;
    const Rows all = independent(c.byRoot, QString(), signedSum);
    EXPECT_EQ(groupedLines(g->GetDetCDS(), markerDeb, markerCre, markerRows),
              (Rows{{u(c.code), all.at(u(c.code))}}));
    EXPECT_EQ(g->GetParams().LevelCodes, f->GetParams().LevelCodes);
    EXPECT_EQ(g->GetParams().Mst.Key, acc3);
  }
}

TEST_P(DetLevelsReportTest, TheDialogsRefusalsKeepThemOpen) {
  // Each entry is refused with its message; the dialog shows again and is
  // then cancelled, so no report opens.
  const struct {
    const char* name;
    bool tickLevel, tickNumber;
    int mode, level;
    bool includeNull;
    const char* message;
  } cases[] = {
      {"no root ticked", false, true, 0, 1, true, SDetLevelsNoLevel},
      {"no number ticked", true, false, 0, 1, true, SDetLevelsNoDetNum},
      {"level 0 without the lines without detail", true, true, 1, 0, false, SBreakdownLevel0NoNull},
      {"level above 20", true, true, 1, 21, true, SBreakdownBadLevel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool detMaster : {false, true}) {
      ModalSteps steps;
      bool shownAgain = false;
      steps
          .Then([&](TCustomForm* form) {
            auto* dlg = dynamic_cast<TDetLevelsDlg*>(form);
            ASSERT_NE(dlg, nullptr);
            TDetLevelsContentFrame* page = dlg->ContentFrame;
            if (auto* acc = dynamic_cast<TAccDetContentFrame*>(page))
              acc->edt_AccCode->SetCode(QStringLiteral("3"));
            if (auto* det = dynamic_cast<TDetDetContentFrame*>(page))
              det->edt_MstDetCode->SetCode(QStringLiteral("1001"));
            for (int i = 0; i < page->clb_DetCodeList->Items()->Count(); ++i)
              page->clb_DetCodeList->SetChecked(i, c.tickLevel && i == 0);
            for (int i = 0; i < 5; ++i)
              page->clb_DetNum->SetChecked(i, c.tickNumber);
            page->cb_DetMode->SetItemIndex(c.mode);
            page->edt_DetLevel->SetAsInteger(c.level);
            page->cb_IncludeNull->SetChecked(c.includeNull);
            form->SetModalResult(mrOk);
          })
          .Answer(mrOk)
          .Then([&](TCustomForm* form) {
            shownAgain = dynamic_cast<TDetLevelsDlg*>(form) != nullptr;
            form->SetModalResult(mrCancel);
          });
      if (detMaster)
        EXPECT_EQ(ShowDetDetReport(), nullptr);
      else
        EXPECT_EQ(ShowAccTransDetReport(), nullptr);
      EXPECT_EQ(steps.Messages, QStringList{u(c.message)});
      EXPECT_TRUE(shownAgain);
    }
  }
}

TEST_P(DetLevelsReportTest, TheDialogListsTheRootDetailsAndOpensTheReport) {
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TDetLevelsDlg*>(form);
    ASSERT_NE(dlg, nullptr);
    auto* page = dynamic_cast<TAccDetContentFrame*>(dlg->ContentFrame);
    ASSERT_NE(page, nullptr);
    QStringList roots;
    for (int i = 0; i < page->clb_DetCodeList->Items()->Count(); ++i)
      roots << page->clb_DetCodeList->Items()->Strings(i).section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(roots, (QStringList{QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")}));
    page->edt_AccCode->SetCode(QStringLiteral("3"));
    page->clb_DetCodeList->SetChecked(0, true);
    page->clb_DetCodeList->SetChecked(1, true);
    for (int i = 0; i < 5; ++i)
      page->clb_DetNum->SetChecked(i, i == 0 || i == 2);
    dlg->RangeFrame->LoadRange(range);
    form->SetModalResult(mrOk);
  });
  TAccDetCDSFrame* f = ShowAccDetReport();
  ASSERT_NE(f, nullptr);
  FreeFrame<TAccDetCDSFrame> guard{f};
  EXPECT_TRUE(steps.Messages.isEmpty()) << steps.Messages.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(f->GetParams().LevelCodes, QStringLiteral("10\r\n20"));
  EXPECT_EQ(f->GetParams().Lvl.DetNums, 1 | 4);
  qint64 signedSum = 0;
  EXPECT_EQ(shown(f->GetDetCDS()), independent(false, QString(), signedSum));
  TMessage acc{tmmAskAccKey, 0, 0, 0};
  f->WndProc(acc);
  EXPECT_EQ(acc.Result, acc3);
}

// The grouped prints of the detail masters of account 3 (by detail
// levels, by one detail number, by accounts) to one PDF file a master, in
// a folder of its own: each file named by its master's code holds that
// master, and a master whose code holds "/" and ".." lands inside the
// folder all the same.
TEST_P(DetLevelsReportTest, APrintPerDetailWritesOneFileAMasterInsideTheChosenFolder) {
  VIVUR_REQUIRE(exporttest::popplerReady(), "poppler-utils");
  // A master with a path in its code, in number 3 of a line with 20.
  const int odd = addDet(QStringLiteral("../x/.."), 1, 0, QStringLiteral("مسير"));
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Det1Key, "
                               "tr_Det3Key, tr_Desc) values (?, ?, ?, ?, 0, ?, ?, 'x')"),
                {art, 98 * 1024, acc3, DbValue(Currency::fromRaw(33 * 10000)), Dets.at(QStringLiteral("20")), odd});
  struct TPrint {
    const char* name;
    int kind;
    TDataSetDef *master, *lines;
    std::function<TBreakdownPrnTmpl*()> make;
  };
  // Every family: the operational details of numbers 1 and 3 on account 3.
  const TPrint prints[] = {
      {"by detail levels", DetTransDetKind, DetTransDetDD_DM->dsd_Det, DetTransDetDD_DM->dsd_Transes,
       [&]() -> TBreakdownPrnTmpl* {
         auto* t = Create<TDetTransDetPrnTmpl>(nullptr);
         choose(*t->Params, 0, true);
         printMasters(*t->Params);
         return t;
       }},
      {"by one detail number", DetTransDetNKind, DetTransDet_n_DD_DM->dsd_Det, DetTransDet_n_DD_DM->dsd_Transes,
       [&]() -> TBreakdownPrnTmpl* {
         auto* t = Create<TDetTransDet_n_PrnTmpl>(nullptr);
         printMasters(*t->Params);
         t->Params->Lvl.DetNum = 2;
         return t;
       }},
      {"by accounts", DetTransAccKind, DetTransAccDD_DM->dsd_Det, DetTransAccDD_DM->dsd_Transes,
       [&]() -> TBreakdownPrnTmpl* {
         auto* t = Create<TDetTransAccPrnTmpl>(nullptr);
         printMasters(*t->Params);
         return t;
       }},
  };
  for (const TPrint& pr : prints) {
    SCOPED_TRACE(pr.name);
    storeColumnSet(pr.kind, pr.master, pr.lines,
                   {QStringLiteral("tr_Desc"), QStringLiteral("tr_Desc"), QStringLiteral("tr_Deb"), QStringLiteral("tr_Cre")});
    TBreakdownPrnTmpl* t = pr.make();
    struct FreeT {
      TPrnTemplate* t;
      ~FreeT() { t->Free(); }
    } guard{t};
    // Every file is in the folder itself, none above or below it.
    const QString dir = testkit::tempDir() + QStringLiteral("/per-detail/out");
    QStringList escaped;
    const QStringList files = printPerDetail(t, dir, escaped);
    EXPECT_TRUE(escaped.isEmpty()) << escaped.join(QLatin1Char(' ')).toStdString();
    const std::pair<const char*, const char*> owners[] = {
        {"1001", "علي"}, {"1002", "رضا"}, {"20", "پروژه"}, {"3001", "مركز يك"}};
    EXPECT_EQ(files.size(), 5) << files.join(QLatin1Char(' ')).toStdString();
    for (auto [code, name] : owners) {
      SCOPED_TRACE(code);
      const QString file = QStringLiteral("Rep - %1.pdf").arg(QLatin1String(code));
      ASSERT_TRUE(files.contains(file)) << files.join(QLatin1Char(' ')).toStdString();
      const QString text = pdfText(dir + u'/' + file);
      EXPECT_TRUE(text.contains(cupsqueue::BareText(u(name)))) << text.toStdString();
    }
    // The odd master's file: its line of 33.
    const QStringList oddFiles = files.filter(QStringLiteral("x"));
    ASSERT_EQ(oddFiles.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
    const QString oddText = pdfText(dir + u'/' + oddFiles[0]);
    EXPECT_TRUE(oddText.contains(QStringLiteral("33/00"))) << oddText.toStdString();
    EXPECT_TRUE(oddText.contains(cupsqueue::BareText(u("مسير")))) << oddText.toStdString();
  }
}

// The totals prints of a detail broken down by one detail number and by
// accounts, one PDF file a master: each master's file shows its own
// breakdown rows with the turnovers of an independent grouping of its
// lines on account 3 (amounts print a hundred times the stored units),
// and no other master's rows.
TEST_P(DetLevelsReportTest, TheDetailTotalsPrintsShowEachMastersBreakdownInItsOwnFile) {
  VIVUR_REQUIRE(exporttest::popplerReady(), "poppler-utils");
  // The masters' lines on account 3 (numbers 1 and 3 hold the master),
  // by the breakdown's row: detail 2's code ("-" none) or the account.
  auto independent = [](const QString& master, bool byAccount) {
    Rows r;
    for (const TLevelLine& l : kLines) {
      if (QString::fromLatin1(l.acc) != QStringLiteral("3") ||
          (QString::fromLatin1(l.det[0]) != master && QString::fromLatin1(l.det[2]) != master))
        continue;
      const QString row = byAccount ? QStringLiteral("3") : *l.det[1] ? u(l.det[1]) : QStringLiteral("-");
      r[row].first += l.deb;
      r[row].second += l.cre;
    }
    return r;
  };
  const struct {
    const char* name;
    bool byAccount;
    int kind;
    TDataSetDef *master, *lines;
    const char* rowName;
  } prints[] = {
      {"by one detail number", false, DetDetNKind, DetDet_n_DD_DM->dsd_DetMst, DetDet_n_DD_DM->dsd_Det, "ad_DetName"},
      {"by accounts", true, DetAccKind, DetAccDD_DM->dsd_Det, DetAccDD_DM->dsd_Acc, "ad_AccName"},
  };
  const std::pair<const char*, const char*> names[] = {
      {"1001", "علي"}, {"1002", "رضا"}, {"20", "پروژه"}, {"3001", "مركز يك"}};
  for (const auto& pr : prints) {
    SCOPED_TRACE(pr.name);
    storeColumnSet(pr.kind, pr.master, pr.lines,
                   {u(pr.rowName), u(pr.rowName), QStringLiteral("ad_Deb"), QStringLiteral("ad_Cre")});
    TBreakdownPrnTmpl* t = nullptr;
    if (pr.byAccount) {
      auto* a = Create<TDetAccPrnTmpl>(nullptr);
      printMasters(*a->Params);
      t = a;
    } else {
      auto* d = Create<TDetDet_n_PrnTmpl>(nullptr);
      printMasters(*d->Params);
      d->Params->Lvl.DetNum = 2;
      t = d;
    }
    struct FreeT {
      TPrnTemplate* t;
      ~FreeT() { t->Free(); }
    } guard{t};
    const QString dir = testkit::tempDir() + QStringLiteral("/per-detail-totals/out");
    QStringList escaped;
    const QStringList files = printPerDetail(t, dir, escaped);
    EXPECT_TRUE(escaped.isEmpty()) << escaped.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(files.size(), 4) << files.join(QLatin1Char(' ')).toStdString();
    for (auto [code, name] : names) {
      SCOPED_TRACE(code);
      const QString file = QStringLiteral("Rep - %1.pdf").arg(QLatin1String(code));
      ASSERT_TRUE(files.contains(file)) << files.join(QLatin1Char(' ')).toStdString();
      const QString text = pdfText(dir + u'/' + file);
      EXPECT_TRUE(text.contains(cupsqueue::BareText(u(name)))) << text.toStdString();
      const Rows rows = independent(u(code), pr.byAccount);
      ASSERT_FALSE(rows.empty());
      for (const auto& [row, sums] : rows)
        for (qint64 amount : {sums.first, sums.second})
          if (amount) {
            EXPECT_TRUE(text.contains(QString::number(amount) + QStringLiteral("/00")))
                << row.toStdString() << " " << amount << "\n"
                << text.toStdString();
          }
      // Another master's own amounts stay in its file (1002's 500), and
      // 1001's line of 900 on account 2 stays out of every file.
      if (QLatin1String(code) != QLatin1String("1002")) {
        EXPECT_FALSE(text.contains(QStringLiteral("500/00"))) << text.toStdString();
      }
      EXPECT_FALSE(text.contains(QStringLiteral("900/00"))) << text.toStdString();
    }
    if (pr.byAccount) {
      const QString text = pdfText(dir + QStringLiteral("/Rep - 1001.pdf"));
      EXPECT_TRUE(text.contains(cupsqueue::BareText(u("حساب تفكيك")))) << text.toStdString();
    }
  }
}

// The progress a detail's print shows while it runs: a gauge over the
// subject details with the current one's name, and one over each
// subject's rows, named as each family names them.
TEST_P(DetLevelsReportTest, TheDetailPrintsNameTheirProgressGauges) {
  const struct {
    const char* name;
    std::function<TBreakdownPrnTmpl*()> make;
    const char *masters, *rows;
  } prints[] = {
      {"by one detail number, totals", [] { return Create<TDetDet_n_PrnTmpl>(nullptr); }, "تفصيليهاي موضوع گزارش",
       "تفصيليهاي تفكيك شده"},
      {"by one detail number, grouped", [] { return Create<TDetTransDet_n_PrnTmpl>(nullptr); }, "تفصيليها",
       "ريز عمليات"},
      {"by accounts, totals", [] { return Create<TDetAccPrnTmpl>(nullptr); }, "تفصيليها", "حسابهاي هر تفصيلي"},
      {"by accounts, grouped", [] { return Create<TDetTransAccPrnTmpl>(nullptr); }, "تفصيليها", "ريز عمليات"},
  };
  for (const auto& pr : prints) {
    SCOPED_TRACE(pr.name);
    TBreakdownPrnTmpl* t = pr.make();
    struct FreeT {
      TPrnTemplate* t;
      ~FreeT() { t->Free(); }
    } guard{t};
    EXPECT_EQ(t->MasterBnd->ZpdGuageLabel(), u(pr.masters));
    EXPECT_EQ(t->MasterBnd->ZpdProgressOptions(), ProgressOption(npoPrnGuage) | ProgressOption(npoStatMsg));
    EXPECT_EQ(t->DetailBnd->ZpdGuageLabel(), u(pr.rows));
    EXPECT_TRUE(t->DetailBnd->ZpdProgressOptions() & ProgressOption(npoPrnGuage));
  }
}

// The print dialogs of the breakdowns by detail levels, loaded from a
// screen: the screen's roots and numbers come ticked; the page's checks
// refuse in order (a detail master's level before the ticks, an account's
// after them) and keep the print from running; what the page holds at
// Apply reaches the template and its query.
TEST_P(DetLevelsReportTest, TheLevelsPrintDialogsLoadTheScreensChoicesCheckAndApply) {
  const struct {
    const char* name;
    int mstLevel;
    bool tickRoot, tickNumber;
    int detMode, detLevel;
    bool includeNull;
    const char *from, *to;
    const char* accMessage;  // the account print's answer
    const char* detMessage;  // the detail print's answer
  } cases[] = {
      {"no root ticked, master level 0", 0, false, true, 0, 1, true, "", "", SDetLevelsNoLevel, SBreakdownBadLevel},
      {"no root ticked", 1, false, true, 0, 1, true, "", "", SDetLevelsNoLevel, SDetLevelsNoLevel},
      {"no number ticked", 1, true, false, 0, 1, true, "", "", SDetLevelsNoDetNum, SDetLevelsNoDetNum},
      {"master level 21", 21, true, true, 0, 1, true, "", "", SBreakdownBadLevel, SBreakdownBadLevel},
      {"tree level 0 without the lines without detail", 1, true, true, 1, 0, false, "", "", SBreakdownLevel0NoNull,
       SBreakdownLevel0NoNull},
      {"tree level 21", 1, true, true, 1, 21, true, "", "", SBreakdownBadLevel, SBreakdownBadLevel},
      {"the range reversed", 1, true, true, 0, 1, true, "4", "3", SBreakdownBadAccRange, SBreakdownBadDetRange},
      {"a good page", 1, true, true, 1, 0, true, "1", "9", nullptr, nullptr},
  };
  for (bool detMaster : {false, true}) {
    SCOPED_TRACE(detMaster ? "a detail master" : "an account master");
    if (detMaster)
      storeColumnSet(DetDetKind, DetDetDD_DM->dsd_DetMst, DetDetDD_DM->dsd_Det,
                     {QStringLiteral("ad_DetName"), QStringLiteral("ad_Deb")});
    else
      storeColumnSet(AccDetKind, AccDetDD_DM->dsd_Acc, AccDetDD_DM->dsd_Det,
                     {QStringLiteral("ad_DetName"), QStringLiteral("ad_Deb")}, "acc");
    TDetLevelsBaseCDSFrame* f =
        detMaster ? static_cast<TDetLevelsBaseCDSFrame*>(run<TDetDetCDSFrame>(Dets.at(QStringLiteral("1001")), true))
                  : run<TAccDetCDSFrame>(acc3, false);
    ASSERT_NE(f, nullptr);
    FreeFrame<TDetLevelsBaseCDSFrame> guard{f};
    TPrnTemplate* tmpl = f->CreatePrnTemplate();
    struct FreeT {
      TPrnTemplate* t;
      ~FreeT() { t->Free(); }
    } tguard{tmpl};
    auto* t = dynamic_cast<TDetLevelsPrnTmpl*>(tmpl);
    ASSERT_NE(t, nullptr);
    f->PreparePrnTemplate(t);
    auto* dlg = dynamic_cast<TDetLevelsPrnDlg*>(f->CreatePrnDlg());
    ASSERT_NE(dlg, nullptr);
    FreeFrame<TDetLevelsPrnDlg> dguard{dlg};
    EXPECT_EQ(dlg->Caption(), u(detMaster ? SDetDetPrnTitle : SAccDetPrnTitle));
    dlg->LoadSetup(f, t);
    TDetLevelsPrnContentFrame* c = dlg->ContentFrame;
    // The screen's roots 10 and 20 of 10, 20, 30 and its numbers 1 and 3.
    QStringList ticked;
    for (int i = 0; i < c->clb_DetCodeList->Items()->Count(); ++i)
      if (c->clb_DetCodeList->Checked(i))
        ticked << c->clb_DetCodeList->Items()->Strings(i).section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(ticked, (QStringList{QStringLiteral("10"), QStringLiteral("20")}));
    EXPECT_EQ(c->clb_DetCodeList->Items()->Count(), 3);
    for (int n = 0; n < 5; ++n)
      EXPECT_EQ(c->clb_DetNum->Checked(n), n == 0 || n == 2) << n;
    auto* accPage = dynamic_cast<TAccDetPrnContentFrame*>(c);
    auto* detPage = dynamic_cast<TDetDetPrnContentFrame*>(c);
    ASSERT_TRUE(detMaster ? detPage != nullptr : accPage != nullptr);
    for (const auto& k : cases) {
      SCOPED_TRACE(k.name);
      (detMaster ? detPage->edt_MstLevel : accPage->edt_AccLevel)->SetAsInteger(k.mstLevel);
      (detMaster ? detPage->edt_StCode : accPage->edt_StAccCode)->SetCode(u(k.from));
      (detMaster ? detPage->edt_EndCode : accPage->edt_EndAccCode)->SetCode(u(k.to));
      for (int i = 0; i < c->clb_DetCodeList->Items()->Count(); ++i)
        c->clb_DetCodeList->SetChecked(i, k.tickRoot && i == 2);
      for (int n = 0; n < 5; ++n)
        c->clb_DetNum->SetChecked(n, k.tickNumber && n == 1);
      c->cb_DetMode->SetItemIndex(k.detMode);
      c->edt_DetLevel->SetAsInteger(k.detLevel);
      c->cb_IncludeNull->SetChecked(k.includeNull);
      const char* expected = detMaster ? k.detMessage : k.accMessage;
      QString message;
      try {
        dlg->CheckSetup();
      } catch (const Exception& e) {
        message = e.Message;
      }
      EXPECT_EQ(message, expected ? u(expected) : QString());
    }
    // The good page applied: root 30 in number 2 by tree level 0, the range 1 to 9.
    dlg->ApplySetup(t);
    EXPECT_EQ(t->Params->LevelCodes, QStringLiteral("30"));
    EXPECT_EQ(t->Params->Lvl.DetNums, 2);
    EXPECT_TRUE(t->Params->Lvl.ByLevel);
    EXPECT_EQ(t->Params->Lvl.Level, 0);
    EXPECT_EQ(t->Params->Mst.StartCode, QStringLiteral("1"));
    EXPECT_EQ(t->Params->Mst.EndCode, QStringLiteral("9"));
    const QString where = t->MasterDef->WhereClause;
    EXPECT_TRUE(where.contains(QStringLiteral(">= '1'")) && where.contains(QStringLiteral("<= '9'")))
        << where.toStdString();
  }
}

namespace {

// A grouped screen with a grid of its lines, as a stored form would give it.
template <class Base>
class TGridded : public Base {
 public:
  TZfdDBGrid* Grid = nullptr;
  TZfdDBGrid* GetDetGrid() override {
    if (!Grid && !this->DesignInstance) {
      Grid = Create<TZfdDBGrid>(this);
      Grid->SetParent(this);
      Grid->SetBounds(0, 0, 600, 300);
    }
    return Grid;
  }
};

}  // namespace

// The grouped screens of the detail families and of the breakdowns by
// levels paint their sum and remainder rows green, drag their rows as kind
// 101, and export the sum and remainder rows green and the separator row
// empty.
TEST_P(DetLevelsReportTest, TheGroupedScreensPaintDragAndExportTheirMarkerRows) {
  const int d1001 = Dets.at(QStringLiteral("1001"));
  auto detSubject = [&](TBreakdownParams& p) {
    SetBreakdownDetKey(d1001, p.Mst);
    p.Art().Assign(range);
    p.Art().DetLevels = 1;
  };
  std::vector<std::pair<const char*, std::function<TBreakdownCDSFrame*()>>> screens{
      {"detail by one detail number",
       [&]() -> TBreakdownCDSFrame* {
         auto* f = Create<TGridded<TDetTransDet_n_CDSFrame>>();
         detSubject(f->GetParams());
         f->GetParams().Lvl.DetNum = 3;
         return f;
       }},
      {"detail by accounts",
       [&]() -> TBreakdownCDSFrame* {
         auto* f = Create<TGridded<TDetTransAccCDSFrame>>();
         detSubject(f->GetParams());
         return f;
       }},
      {"account by detail levels",
       [&]() -> TBreakdownCDSFrame* {
         auto* f = Create<TGridded<TAccTransDetCDSFrame>>();
         choose(f->GetParams(), acc3, false);
         return f;
       }},
      {"detail by detail levels", [&]() -> TBreakdownCDSFrame* {
         auto* f = Create<TGridded<TDetTransDetCDSFrame>>();
         choose(f->GetParams(), d1001, true);
         f->GetParams().Art().DetLevels = 1 | 4;
         return f;
       }}};
  const TColor none = TColor(0x123456), green = TColor(BreakdownSumRowColor);
  for (auto& [name, make] : screens) {
    SCOPED_TRACE(name);
    TBreakdownCDSFrame* f = make();
    FreeFrame<TBreakdownCDSFrame> guard{f};
    ASSERT_TRUE(f->PrepareReport(false));
    ASSERT_NE(f->LinesDrag, nullptr);
    EXPECT_EQ(f->LinesDrag->Kind, BreakdownDragKind);
    TZfdDBGrid* grid = f->GetDetGrid();
    EXPECT_TRUE(bool(grid->OnMouseMove)) << "the grid begins the drag itself";
    EXPECT_TRUE(bool(grid->OnDrawColumnCell)) << "the marker rows' colours";
    // Every row: a line, or one of the three markers after its group.
    std::map<int, int> seen;
    TOrvaCDS* lines = f->GetDetCDS();
    ASSERT_GT(lines->RecordCount(), 3);
    for (lines->First(); !lines->Eof(); lines->Next()) {
      const int marker = f->CurrentMarker();
      ++seen[marker];
      bool exported = true, cell = true;
      TColor color = none;
      f->GridToExcelRow(exported, color);
      f->GridToExcelCell(0, cell, color);
      EXPECT_TRUE(exported);
      EXPECT_EQ(color, marker == bmSumRow || marker == bmRemainRow ? green : none) << marker;
      EXPECT_EQ(cell, marker != bmSeparatorRow) << marker;
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_EQ(seen[bmSumRow], seen[bmRemainRow]);
    EXPECT_EQ(seen[bmSumRow], seen[bmSeparatorRow]);
    EXPECT_GT(seen[bmSumRow], 0);
  }
}

VIVUR_CDSFRAME_ROADS(DetLevelsReportTest);

// The flat detail trial balances over the detail balance window's read, on
// both backends, in process and over vivur-server: the amounts of each
// kind against an independent sum per detail (each line once per distinct
// detail of the chosen numbers), the root class, the sub-details and the
// ledger through its opener, the eight columns' groups for one month, and
// codes whose punctuation a locale collation orders apart from their bytes.
#include "accounting/balances/ui/tests/DetReportsFixture.h"

#include "accounting/balances/ui/BalPrnDlg.h"
#include "accounting/balances/ui/BalanceOpeners.h"
#include "accounting/balances/ui/DBal4BaseDD_DM.h"
#include "accounting/balances/ui/Rep4PrnTmpl.h"
#include "accounting/balances/ui/tests/BalancePrintKit.h"
#include "accounting/balances/ui/tests/GridShown.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "client/AccHU.h"
#include "client/Settings.h"
#include "core/DataSetDef.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/tests/StoredColumnSet.h"

namespace {

using DetReports = DetReportsBooks;

// The sums of the detail codes under each prefix of `length` characters.
std::map<QString, DetSums> byPrefix(const std::map<QString, DetSums>& leaves, int length) {
  std::map<QString, DetSums> out;
  for (const auto& [code, s] : leaves) {
    DetSums& t = out[code.left(length)];
    t.deb += s.deb;
    t.cre += s.cre;
  }
  return out;
}

}  // namespace

TEST_P(DetReports, OperationalAndFirstLevelDetailsEqualAnIndependentSumPerDetail) {
  openDet(0, 7);
  const auto want = expected(7, [](const Line&) { return true; });
  auto* leaves = detReport<TDRep4CDSFrame>(brkOperational, conds(2));
  EXPECT_EQ(rows(leaves->DynCDS.get(), "det_Key", "det_Code"), want);
  // The first level: P (10) holds p1 and p2, Q (20) q1, R (30) itself.
  auto* first = detReport<TDRep4CDSFrame>(brkOneLevel, conds(2, 1));
  std::map<QString, DetSums> level1;
  for (const auto& [code, s] : byPrefix(want, 2))
    level1[code] = s;
  TBalRowConds c = conds(2, 1);
  c.IncludePrevLeaves = false;
  auto* only = detReport<TDRep4CDSFrame>(brkOneLevel, c);
  EXPECT_EQ(rows(only->DynCDS.get(), "det_Key", "det_Code"), level1);
  EXPECT_FALSE(rows(first->DynCDS.get(), "det_Key", "det_Code").empty());
  // The header values: the window's texts and the frame's own.
  QVariant v;
  leaves->GetVirtualValue(107, v);
  EXPECT_EQ(v.toString(), detWindow->ShownTexts().DetNums);
  leaves->GetVirtualValue(113, v);
  EXPECT_EQ(v.toString(), leaves->ClassText);
  EXPECT_EQ(leaves->RowDesc, u("تراز تفصيليهاي عملياتي (سطح آخر)"));
  EXPECT_TRUE(leaves->Caption().endsWith(DetBalanceReportKindName(brkOperational))) << leaves->Caption().toStdString();
  shoot(leaves, "DRep4CDSFrame.png");
}

// The operational details' grid shows each detail's debit and credit as
// the books hold them, not a hundred or ten thousand times them.
TEST_P(DetReports, TheGridShowsEachDetailsAmountsAsTheBooksHoldThem) {
  openDet(0, 7);
  const auto want = expected(7, [](const Line&) { return true; });
  auto* f = detReport<TDRep4CDSFrame>(brkOperational, conds(2));
  TDataSet* ds = f->DynCDS.get();
  int seen = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const auto it = want.find(ds->FieldByName(QStringLiteral("det_Code"))->AsString());
    if (it == want.end())
      continue;
    ++seen;
    EXPECT_EQ(balgrid::ShownAmountIn(f->dbg_Rep, "det_Deb"), Currency::fromRaw(it->second.deb))
        << it->first.toStdString();
    EXPECT_EQ(balgrid::ShownAmountIn(f->dbg_Rep, "det_Cre"), Currency::fromRaw(it->second.cre))
        << it->first.toStdString();
  }
  EXPECT_EQ(seen, int(want.size()));
}

TEST_P(DetReports, TheRootClassLimitsTheRowsAndTheWindowKeepsIt) {
  openDet(0, 7);
  TBalRowConds c = conds(2);
  c.RootDet = 10;
  c.RootDetCaption = u("اشخاص");
  // The dialog keeps the class the frame starts with only when its combo
  // lists it; set it after the dialog, as the dialog would.
  auto* f = Create<TDRep4CDSFrame>(brkOperational, detWindow, detWindow, 0);
  frames.push_back(f);
  f->SetParams(c);
  f->OpenData();
  const auto got = rows(f->DynCDS.get(), "det_Key", "det_Code");
  std::vector<QString> codes;
  for (const auto& [code, s] : got)
    codes.push_back(code);
  EXPECT_EQ(codes, (std::vector<QString>{QStringLiteral("1001"), QStringLiteral("1002")}));
  EXPECT_EQ(detWindow->FlatConds.RootDet, 10);
  EXPECT_EQ(detWindow->FlatConds.RootDetCaption, u("اشخاص"));
}

TEST_P(DetReports, TheSubDetailsOpenFromAGroupAndALeafSaysItHasNone) {
  openDet(0, 7);
  auto* first = detReport<TDRep4CDSFrame>(brkOneLevel, conds(2, 1));
  ASSERT_TRUE(first->DynCDS->Locate(QStringLiteral("det_Code"), QStringLiteral("10")));
  first->btn_ViewClick(nullptr);
  auto* sub = lastOpened<TDRep4CDSFrame>();
  ASSERT_NE(sub, nullptr);
  ASSERT_EQ(sub->Kind(), brkSubAccounts);
  EXPECT_EQ(sub->ParentKey, P);
  EXPECT_TRUE(sub->pnl_Parent->Visible());
  const auto want = expected(7, [](const Line&) { return true; });
  std::map<QString, DetSums> children{{QStringLiteral("1001"), want.at(QStringLiteral("1001"))},
                                      {QStringLiteral("1002"), want.at(QStringLiteral("1002"))}};
  EXPECT_EQ(rows(sub->DynCDS.get(), "det_Key", "det_Code"), children);
  ASSERT_TRUE(sub->DynCDS->Locate(QStringLiteral("det_Code"), QStringLiteral("1001")));
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(sub->ShowChildren(), EAbort);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], u(SDBalNoChildren));
}

TEST_P(DetReports, TheLedgerOpensThroughItsOpenerAndTheMainWindowGetsTheDetail) {
  openDet(0, 7);
  std::vector<TTransMDRepDrill> opened;
  SetTransMDRepOpener(tmmDetLedger, [&](const TTransMDRepDrill& d) { opened.push_back(d); });
  auto* f = detReport<TDRep4CDSFrame>(brkOperational, conds(2));
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("det_Code"), QStringLiteral("2001")));
  f->btn_ViewClick(nullptr);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].MasterKey, q1);
  struct Case {
    unsigned message;
    int result;
  } cases[] = {{tmmAskDetKey, q1}, {tmmDetLedger, 1}, {tmmAskAccKey, 0}, {tmmAccLedger, 0}};
  for (const Case& c : cases) {
    TMessage m{c.message};
    f->WndProc(m);
    EXPECT_EQ(m.Result, c.result) << std::hex << c.message;
  }
  // The zeroed-details row takes no drill-down.
  f->menu_Display->DoPopup();
  EXPECT_TRUE(f->mi_DetLedger->Visible());
  EXPECT_FALSE(f->mi_DetAcc->Visible());
  SetTransMDRepOpener(tmmDetLedger, nullptr);
}

TEST_P(DetReports, EightColumnsOfOneMonthAddUpAndTheLedgerCoversTheYear) {
  openDet(1, 7);
  TBalRowConds c = conds(2);
  auto* f = detReport<TDRep8CDSFrame>(brkOperational, c);
  // Every group's turnover, whatever the form shows.
  for (int g = 1; g <= 5; ++g)
    for (const char* stem : {"det_Deb", "det_Cre"})
      f->ReportDef()->UseFieldByName(QString::fromLatin1(stem) + QString::number(g), true);
  f->DynCDS->MarkXMLStale();
  f->RefreshData(false);
  TDynamicCDS* ds = f->DynCDS.get();
  ASSERT_GT(ds->RecordCount(), 0);
  auto money = [ds](const QString& n) { return ds->FieldByName(n)->AsCurrency().raw(); };
  for (ds->First(); !ds->Eof(); ds->Next()) {
    for (const char* stem : {"det_Deb", "det_Cre"}) {
      const QString s = QString::fromLatin1(stem);
      EXPECT_EQ(money(s + u("1")) + money(s + u("2")), money(s + u("3")));
      EXPECT_EQ(money(s + u("3")) + money(s + u("4")), money(s + u("5")));
    }
  }
  // R has only its opening entry: groups 1, 3 and 5.
  ASSERT_TRUE(ds->Locate(QStringLiteral("det_Code"), QStringLiteral("30")));
  EXPECT_EQ(money(u("det_Deb1")), 70000);
  EXPECT_EQ(money(u("det_Deb2")) + money(u("det_Deb4")), 0);
  EXPECT_EQ(money(u("det_Deb5")), 70000);
  std::vector<TTransMDRepDrill> opened;
  SetTransMDRepOpener(tmmDetLedger, [&](const TTransMDRepDrill& d) { opened.push_back(d); });
  f->btn_ViewClick(nullptr);
  SetTransMDRepOpener(tmmDetLedger, nullptr);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].ArtParams, &detWindow->ArtParams());
  TArtParams want;
  want.AssignCumulative(detWindow->ArtParams());
  EXPECT_EQ(opened[0].ArtParams->GetStartDate(), want.GetStartDate());
  EXPECT_EQ(opened[0].ArtParams->GetEndDate(), detWindow->ArtParams().GetEndDate());
}

// Codes with punctuation: a locale collation puts "10-1" and "10/2" among
// the digits, their bytes before them; the sums are the same on both
// backends.
TEST_P(DetReports, CodesThatALocaleOrdersApartFromTheirBytesKeepTheirSums) {
  conn->execute(QStringLiteral("update _Dets set det_Code = '10-1' where det_Key = ?"), {DbValue(p1)});
  conn->execute(QStringLiteral("update _Dets set det_Code = '10/2' where det_Key = ?"), {DbValue(p2)});
  codes[p1] = QStringLiteral("10-1");
  codes[p2] = QStringLiteral("10/2");
  openDet(0, 7);
  const auto want = expected(7, [](const Line&) { return true; });
  auto* leaves = detReport<TDRep4CDSFrame>(brkOperational, conds(2));
  EXPECT_EQ(rows(leaves->DynCDS.get(), "det_Key", "det_Code"), want);
  TBalRowConds c = conds(2, 1);
  c.IncludePrevLeaves = false;
  auto* first = detReport<TDRep4CDSFrame>(brkOneLevel, c);
  EXPECT_EQ(rows(first->DynCDS.get(), "det_Key", "det_Code"), byPrefix(want, 2));
}

TEST_P(DetReports, TheWindowOpensItsReportsThroughTheRegisteredOpeners) {
  RegisterDetBalanceReports();
  RegisterCodeSetReports();
  openDet(0, 7);
  for (int item : {0, 1, 2, 3, 4})
    EXPECT_NE(FindBalanceOpener(detWindow, item, false), nullptr) << item;
  // Kind 1 from the window's list: the conditions dialog, then the read.
  detWindow->rg_Category->SetItemIndex(0);
  detWindow->rg_CategoryClick(nullptr);
  // The compiled form, as a stored list would offer it.
  detWindow->cb_Zfd->Items()->AddObject(u("فرم پايه"), nullptr);
  detWindow->cb_Zfd->SetItemIndex(0);
  ModalSteps steps;
  steps.Then([](TCustomForm* d) {
    EXPECT_NE(dynamic_cast<TDBalCondDlg*>(d), nullptr);
    d->SetModalResult(mrOk);
  });
  OpenBalanceItem(detWindow, 0, false);
  auto* f = lastOpened<TDRep4CDSFrame>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Kind(), brkOperational);
  EXPECT_GT(f->DynCDS->RecordCount(), 0);
}


// The detail screens print the detail flat prints over the detail
// definitions, through the detail print dialog; the account screens' own
// prints would read account definitions.
TEST_P(DetReports, TheScreensPrintTheDetailFlatPrintsThroughTheDetailDialog) {
  openDet(0, 7);
  auto* four = detReport<TDRep4CDSFrame>(brkOperational, conds(2));
  TPrnTemplate* t = four->CreatePrnTemplate();
  auto* t4 = dynamic_cast<TDRep4PrnTmpl*>(t);
  ASSERT_NE(t4, nullptr);
  EXPECT_EQ(t4->ReportKind(), brkOperational);
  EXPECT_EQ(t4->Kind, DRep4PrnKind);
  four->PreparePrnTemplate(t);
  t->Free();
  TZpdPrintDlg* d = four->CreatePrnDlg();
  EXPECT_NE(dynamic_cast<TDBalPrnDlg*>(d), nullptr);
  d->Free();
  openDet(1, 7);
  auto* eight = detReport<TDRep8CDSFrame>(brkOperational, conds(2));
  t = eight->CreatePrnTemplate();
  EXPECT_NE(dynamic_cast<TDRep8PrnTmpl*>(t), nullptr);
  EXPECT_EQ(t->Kind, DRep8PrnKind);
  t->Free();
}

// A detail screen's print runs to the PDF: the dialog's conditions reach
// the detail template, which prints the screen's details and amounts
// under the title and the period, and answers the detail numbers.
TEST_P(DetReports, TheDetailScreensPrintTheirRowsToThePdf) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  using namespace balprint;
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  struct Restore {
    ~Restore() { SetPrnPageAnalyzer(nullptr); }
  } restore;
  const std::vector<const char*> amounts{"det_Deb", "det_Cre", "det_RemDeb", "det_RemCre"};
  std::vector<std::pair<const char*, double>> cols{{"det_Name", 60}};
  for (const char* a : amounts)
    cols.push_back({a, 30});
  const int num = StoreColumnSet(*conn, DRep4PrnKind, "TSimpleTemplate",
                                 columnSetDfm(DBal4BaseDD_DM->dsd_DetTree, {109, 101, 107}, cols));
  app->GetSettings()->SetUserMDDef(DRep4PrnKind, num, false);
  openDet(0, 7);
  auto* screen = detReport<TDRep4CDSFrame>(brkOperational, conds(2));
  TPrnTemplate* run = screen->CreatePrnTemplate();
  screen->PreparePrnTemplate(run);
  TZpdPrintDlg* d = screen->CreatePrnDlg();
  d->LoadSetup(screen, run);
  d->CheckSetup();
  d->ApplySetup(run);
  d->Free();
  const QString pdf = pdfOf(run, "detflat4.pdf");
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_NE(run, nullptr);
  auto* t = static_cast<TDRep4PrnTmpl*>(run);
  EXPECT_EQ(amountTexts(t->DynCDS.get(), amounts), amountTexts(screen->DynCDS.get(), amounts));
  // The detail numbers' text (digits a right-to-left line reorders).
  EXPECT_EQ(t->GetVirtualData(107).toString(), detWindow->ShownTexts().DetNums);
  run->Free();
  const QString text = bare(checkedText(pdf));
  for (const char* name : {"p1", "p2", "q1", "R"})
    EXPECT_TRUE(text.contains(QLatin1String(name))) << name;
  EXPECT_TRUE(text.contains(bare(screen->RowDesc)));
  EXPECT_TRUE(text.contains(bare(detWindow->ShownTexts().Period)));
  const QStringList shown = amountTexts(screen->DynCDS.get(), amounts);
  EXPECT_FALSE(shown.isEmpty());
  for (const QString& a : shown)
    EXPECT_TRUE(text.contains(bare(a))) << a.toStdString();
}

VIVUR_ACC_ROADS(DetReports);

// The code-set balances over both balance windows, on both backends, in
// process and over vivur-server: each line sums the operational codes its
// pattern matches (a code in several lines counts in each), the show modes
// drop or keep the lines, the lines dropped for a zero remainder go into
// one row, the view command opens the free report of the line's pattern,
// and the set buttons step through the sets by their order. Both windows
// and both screens print their code set through the flat print dialog,
// read back from the PDF.
#include "accounting/balances/ui/tests/DetReportsFixture.h"

#include "accounting/accounts/ui/CSCalcer.h"
#include "accounting/accounts/ui/DetCSPrnTmpl.h"
#include "accounting/balances/ui/AccCSPrnTmpl.h"
#include "accounting/balances/ui/BalPrnDlg.h"
#include "accounting/balances/ui/BalanceOpeners.h"
#include "accounting/balances/ui/tests/BalancePrintKit.h"
#include "client/Settings.h"
#include "core/DataDef.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "server/VivURSrvDM.h"
#include "server/tests/CallerModule.h"
#include "ui/framework/PrinterSetupFrame.h"

#include <QPointer>

#include <atomic>

namespace {

class CodeSets : public DetReportsBooks {
 protected:
  struct SetLine {
    const char* pattern;
    const char* desc;
  };
  // A code set of accounts (or details) with its lines in order.
  int codeSet(bool detail, const char* name, int order, const std::vector<SetLine>& lines) {
    const QString set = detail ? QStringLiteral("_DetCodeSets") : QStringLiteral("_AccCodeSets");
    const QString p = detail ? QStringLiteral("dcs") : QStringLiteral("acs");
    conn->execute(QStringLiteral("insert into %1 (%2_Name, %2_Order) values (?, ?)").arg(set, p),
                  {DbValue(u(name)), DbValue(order)});
    const int key = number(QStringLiteral("select max(%1_Key) from %2").arg(p, set));
    int n = 0;
    for (const SetLine& l : lines)
      conn->execute(QStringLiteral("insert into %1 (%2l_SetKey, %2l_SrchStr, %2l_Desc, %2l_Order) "
                                   "values (?, ?, ?, ?)")
                        .arg(detail ? QStringLiteral("_DetCodeSetLines") : QStringLiteral("_AccCodeSetLines"), p),
                    {DbValue(key), DbValue(QString::fromLatin1(l.pattern)), DbValue(u(l.desc)), DbValue(++n)});
    return key;
  }
  // The window's code-set report with the conditions dialog confirmed.
  TCodeSetRepFrame* report(TBalCenterFrame* w, int showMode, bool keepZeroed, int key) {
    TCodeSetRepFrame* f = nullptr;
    if (w->IsDetail())
      f = Create<TDetCSCDSFrame>(0, w, w->Cols8(), w);
    else
      f = Create<TAccCSCDSFrame>(0, w, w->Cols8(), w);
    frames.push_back(f);
    f->SetState(showMode, keepZeroed, key, QString());
    ModalSteps steps;
    steps.Then([](TCustomForm* d) { d->SetModalResult(mrOk); });
    EXPECT_TRUE(f->EditConditions());
    f->OpenData();
    f->Dock();
    return f;
  }
  // Lines by pattern, the zeroed row as "-2".
  static std::map<QString, DetSums> lines(TCodeSetRepFrame* f) {
    const bool det = f->IsDetail();
    return rows(f->DynCDS.get(), det ? "dcsl_Key" : "acsl_Key", det ? "dcsl_SrchStr" : "acsl_SrchStr",
                det ? "det_Deb" : "acc_Deb", det ? "det_Cre" : "acc_Cre");
  }
  // The operational accounts' sums of the books, by code.
  std::map<QString, DetSums> accountSums() const {
    const std::map<int, QString> accCodes{
        {cash, QStringLiteral("101")}, {bank, QStringLiteral("102")}, {other, QStringLiteral("201")}};
    std::map<QString, DetSums> out;
    for (const Line& l : books) {
      DetSums& s = out[accCodes.at(l.acc)];
      s.deb += l.deb;
      s.cre += l.cre;
    }
    return out;
  }
};

}  // namespace

TEST_P(CodeSets, AccountLinesSumTheirMatchesAndOverlapsCountInEachLine) {
  openAcc(0);
  // "1%" and "10_" both hold 101 and 102; "%" holds every account and
  // turns over to zero; "9%" matches nothing.
  const int key = codeSet(false, "دارايي ها", 1,
                          {{"1%", "دارايي"}, {"10_", "نقد و بانك"}, {"201", "ساير"}, {"%", "همه"}, {"9%", "هيچ"}});
  const auto sums = accountSums();
  struct Case {
    int showMode;
    std::vector<const char*> kept;
    bool zeroedRow;
  } cases[] = {
      {0, {"1%", "10_", "201"}, true},
      {1, {"1%", "10_", "201", "%"}, false},
      {2, {"1%", "10_", "201", "%", "9%"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.showMode);
    TCodeSetRepFrame* f = report(accWindow, c.showMode, true, key);
    const auto got = lines(f);
    std::map<QString, DetSums> want;
    for (const char* p : c.kept)
      want[QString::fromLatin1(p)] = matching(sums, QString::fromLatin1(p));
    if (c.zeroedRow)
      want[QStringLiteral("-2")] = matching(sums, QStringLiteral("%"));
    EXPECT_EQ(got, want);
  }
  // The overlap: the lines' total exceeds the balance's.
  const DetSums all = matching(sums, QStringLiteral("%"));
  const DetSums one = matching(sums, QStringLiteral("1%")), two = matching(sums, QStringLiteral("10_"));
  EXPECT_GT(one.deb + two.deb, all.deb);
}

TEST_P(CodeSets, DetailLinesEqualTheIndependentSumOfTheirCodes) {
  openDet(0, 7);
  const int key = codeSet(true, "اشخاص", 1, {{"100_", "اشخاص"}, {"2001", "پروژه"}, {"%0%", "همه با صفر"}});
  const auto want = expected(7, [](const Line&) { return true; });
  TCodeSetRepFrame* f = report(detWindow, 2, true, key);
  std::map<QString, DetSums> expectedLines;
  for (const char* p : {"100_", "2001", "%0%"})
    expectedLines[QString::fromLatin1(p)] = matching(want, QString::fromLatin1(p));
  EXPECT_EQ(lines(f), expectedLines);
  EXPECT_EQ(f->SetName, u("اشخاص"));
  EXPECT_TRUE(f->lbl_SetName->Caption().contains(u("اشخاص")));
  QVariant v;
  f->GetVirtualValue(1, v);
  EXPECT_EQ(v.toString(), u("اشخاص"));
  EXPECT_EQ(CodeSetRepDef(true, 0)->DDId, DDIdDetCS4);
  EXPECT_EQ(detWindow->CodeSetKey, key);
  shoot(f, "DetCSCDSFrame.png");
}

TEST_P(CodeSets, ViewOpensTheFreeReportOfTheLinesPatternAndSkipsTheZeroedRow) {
  openAcc(0);
  const int key = codeSet(false, "نقد", 1, {{"10_", "نقد و بانك"}, {"%", "همه"}});
  TCodeSetRepFrame* f = report(accWindow, 0, true, key);
  // The zeroed row: nothing opens.
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("acsl_Key"), CSZeroedSumKey));
  f->btn_ViewClick(nullptr);
  EXPECT_EQ(lastOpened<TRep4CDSFrame>(), nullptr);
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("acsl_SrchStr"), QStringLiteral("10_")));
  f->btn_ViewClick(nullptr);
  auto* free = lastOpened<TRep4CDSFrame>();
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->Kind(), brkFree);
  EXPECT_EQ(free->Conds().CodePattern, QStringLiteral("10_"));
  std::set<QString> codes;
  for (free->DynCDS->First(); !free->DynCDS->Eof(); free->DynCDS->Next())
    codes.insert(free->DynCDS->FieldByName(QStringLiteral("acc_Code"))->AsString());
  EXPECT_EQ(codes, (std::set<QString>{QStringLiteral("101"), QStringLiteral("102")}));
  // The zeroed-lines row is money green in the workbook's colour hook.
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("acsl_Key"), CSZeroedSumKey));
  bool exported = true;
  TColor colour = 0;
  f->GridToExcelRow(exported, colour);
  EXPECT_EQ(colour, BalSumRowColor);
  shoot(f, "AccCSCDSFrame.png");
}

TEST_P(CodeSets, TheSetButtonsStepByOrderAndADeletedSetIsRefused) {
  openDet(0, 7);
  const int first = codeSet(true, "اول", 1, {{"100_", "اشخاص"}});
  codeSet(true, "دوم", 2, {{"2001", "پروژه"}});
  TCodeSetRepFrame* f = report(detWindow, 2, true, first);
  f->btn_NextPrevSetClick(f->btn_NextPage);
  EXPECT_EQ(f->SetName, u("دوم"));
  EXPECT_EQ(lines(f).count(QStringLiteral("2001")), 1u);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->btn_NextPrevSetClick(f->btn_NextPage), EAbort);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], u(SBalNoNextSet));
  }
  EXPECT_EQ(f->SetName, u("دوم"));
  auto* g = Create<TDetCSCDSFrame>(0, detWindow, 0, detWindow);
  frames.push_back(g);
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(g->SetParams(0, true, 987654, QString()), EAbort);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], u(SDetCodeSetNotFound));
}

TEST_P(CodeSets, TheAccountPrintComputesItsLinesAndNeedsItsFacilities) {
  openAcc(0);
  const int key = codeSet(false, "نقد", 1, {{"10_", "نقد و بانك"}, {"201", "ساير"}});
  auto* t = Create<TAccCSPrnTmpl>(nullptr, accWindow, true);
  t->SetParams(2, true, QString(), key);
  t->OpenData(false);
  const auto sums = accountSums();
  std::map<QString, DetSums> want{{QStringLiteral("10_"), matching(sums, QStringLiteral("10_"))},
                                  {QStringLiteral("201"), matching(sums, QStringLiteral("201"))}};
  EXPECT_EQ(rows(t->DynCDS.get(), "acsl_Key", "acsl_SrchStr", "acc_Deb", "acc_Cre"), want);
  QVariant v;
  t->GetVirtualValue(1, v);
  EXPECT_EQ(v.toString(), u("نقد"));
  t->Free();
  for (int facility : {237, 231}) {
    withoutRights({facility});
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(Create<TAccCSPrnTmpl>(nullptr, accWindow, true), EAbort) << facility;
  }
}

TEST_P(CodeSets, BothWindowsOpenTheirCodeSetReport) {
  RegisterCodeSetReports();
  openDet(0, 7);
  openAcc(1);
  EXPECT_NE(FindBalanceOpener(detWindow, 4, false), nullptr);
  EXPECT_NE(FindBalanceOpener(accWindow, brkCodeSet, false), nullptr);
}

// ---- the prints ----

namespace {

using namespace balprint;

class CodeSetPrint : public balprint::PrintBooks<CodeSets> {
 protected:
  void SetUp() override {
    PrintBooks::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    RegisterCodeSetReports();
  }
  // The column set of the print kind, chosen in the settings: the set's
  // name and the period above, the line's description and four amounts.
  void columnSet(bool detail, int cols8) {
    TDataSetDef* dsd = detail ? (cols8 ? CodeSetRepDD_DM->dsd_DetCS8 : CodeSetRepDD_DM->dsd_DetCS4)
                              : (cols8 ? CodeSetRepDD_DM->dsd_AccCS8 : CodeSetRepDD_DM->dsd_AccCS4);
    const char* desc = detail ? "dcsl_Desc" : "acsl_Desc";
    std::vector<std::pair<const char*, double>> cols{{desc, 60}};
    for (const char* f : amounts(detail, cols8))
      cols.push_back({f, 30});
    const int kind = detail ? (cols8 ? DetCS8PrnKind : DetCS4PrnKind) : (cols8 ? AccCS8PrnKind : AccCS4PrnKind);
    const int num = StoreColumnSet(*conn, kind, "TSimpleTemplate", columnSetDfm(dsd, {1, 101}, cols));
    app->GetSettings()->SetUserMDDef(kind, num, false);
  }
  static std::vector<const char*> amounts(bool detail, int cols8) {
    if (detail)
      return cols8 ? std::vector<const char*>{"det_Deb4", "det_Cre4", "det_RemDeb5", "det_RemCre5"}
                   : std::vector<const char*>{"det_Deb", "det_Cre", "det_RemDeb", "det_RemCre"};
    return cols8 ? std::vector<const char*>{"acc_Deb4", "acc_Cre4", "acc_RemDeb5", "acc_RemCre5"}
                 : std::vector<const char*>{"acc_Deb", "acc_Cre", "acc_RemDeb", "acc_RemCre"};
  }
  // The window's print button on its code-set item; `dialog` sees the
  // print dialog before it prints to `pdf`.
  void printFromWindow(TBalCenterFrame* w, const QString& pdf, const std::function<void(TBalPrnDlg*)>& dialog) {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TBalPrnDlg*>(f);
      ASSERT_NE(d, nullptr);
      dialog(d);
      d->PrnSetupFrame->cb_PrintToFile->SetChecked(true);
      d->PrnSetupFrame->FileName = pdf;
      f->SetModalResult(mrOk);
    });
    const int item = w->IsDetail() ? brkCodeSet - 1 : brkCodeSet;
    w->rg_Category->SetItemIndex(item);
    w->rg_CategoryClick(w->rg_Category);
    ASSERT_TRUE(w->btn_Print->Enabled());
    OpenBalanceItem(w, item, true);
  }
  // Every line's description and every amount of the screen's lines are in
  // the printed text.
  static void expectScreenLines(TCodeSetRepFrame* screen, const QString& text) {
    const bool det = screen->IsDetail();
    int lines = 0;
    for (screen->DynCDS->First(); !screen->DynCDS->Eof(); screen->DynCDS->Next(), ++lines) {
      const QString desc = screen->DynCDS->FieldByName(QLatin1String(det ? "dcsl_Desc" : "acsl_Desc"))->AsString();
      EXPECT_TRUE(text.contains(bare(desc))) << desc.toStdString();
    }
    EXPECT_GT(lines, 0);
    const QStringList amounts = amountTexts(screen->DynCDS.get(), CodeSetPrint::amounts(det, screen->Cols8()));
    EXPECT_FALSE(amounts.isEmpty());
    for (const QString& a : amounts)
      EXPECT_TRUE(text.contains(bare(a))) << a.toStdString();
  }
};

}  // namespace

// The account window prints its code-set item through the account dialog
// of kind 5, loaded with the window's code set; the show mode chosen in
// the dialog reaches the print and the window keeps it: the line that
// matches nothing prints under "every line" and equals the screen's.
TEST_P(CodeSetPrint, TheAccountWindowPrintsItsCodeSetWithTheDialogsChoices) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  openAcc(0);
  const int key = codeSet(false, "نقد", 1, {{"101", "صندوق"}, {"102", "بانك"}, {"201", "ساير"}, {"9%", "هيچ"}});
  columnSet(false, 0);
  accWindow->StoreCodeSetSettings(0, true, key, QString());
  const QString pdf = testkit::tempDir() + QStringLiteral("/acccs4.pdf");
  QFile::remove(pdf);
  printFromWindow(accWindow, pdf, [&](TBalPrnDlg* d) {
    EXPECT_EQ(dynamic_cast<TDBalPrnDlg*>(d), nullptr);
    EXPECT_EQ(d->Caption(),
              u("چاپ ") + BalanceReportKindName(brkCodeSet) + QStringLiteral(" - ") + BalanceColumnsName(0));
    ASSERT_NE(d->ContentFrame, nullptr);
    EXPECT_EQ(d->ts_Filter, nullptr);
    TBalRowConds shown;
    d->ContentFrame->ReadControls(shown);
    EXPECT_EQ(shown.CodeSetKey, key);
    EXPECT_EQ(shown.AppCtrl, 0);
    d->ContentFrame->cb_AppCtrl->SetItemIndex(2);
  });
  EXPECT_EQ(accWindow->CodeSetAppCtrl, 2);
  EXPECT_EQ(accWindow->CodeSetKey, key);
  const QString text = bare(checkedText(pdf));
  EXPECT_TRUE(text.contains(bare(u("نقد"))));
  EXPECT_TRUE(text.contains(bare(accWindow->ShownTexts().Period)));
  EXPECT_TRUE(text.contains(bare(u("هيچ"))));
  expectScreenLines(report(accWindow, 2, true, key), text);
}

// The detail window prints its eight-column code set through the detail
// dialog: the lines and the amounts of the period and of its end are the
// screen's.
TEST_P(CodeSetPrint, TheDetailWindowPrintsItsCodeSetThroughTheDetailDialog) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  openDet(1, 7);
  const int key = codeSet(true, "اشخاص و پروژه", 1, {{"10%", "اشخاص"}, {"2001", "q1"}, {"30", "R"}});
  columnSet(true, 1);
  detWindow->StoreCodeSetSettings(2, true, key, QString());
  const QString pdf = testkit::tempDir() + QStringLiteral("/detcs8.pdf");
  QFile::remove(pdf);
  printFromWindow(detWindow, pdf, [&](TBalPrnDlg* d) {
    EXPECT_NE(dynamic_cast<TDBalPrnDlg*>(d), nullptr);
    EXPECT_EQ(d->Caption(),
              u("چاپ ") + DetBalanceReportKindName(brkCodeSet) + QStringLiteral(" - ") + BalanceColumnsName(1));
    TBalRowConds shown;
    d->ContentFrame->ReadControls(shown);
    EXPECT_EQ(shown.CodeSetKey, key);
    EXPECT_EQ(shown.AppCtrl, 2);
  });
  const QString text = bare(checkedText(pdf));
  EXPECT_TRUE(text.contains(bare(u("اشخاص و پروژه"))));
  EXPECT_TRUE(text.contains(bare(detWindow->ShownTexts().Period)));
  expectScreenLines(report(detWindow, 2, true, key), text);
}

// The code-set screens print: the account screen's print of its width
// with the screen's choices, through the account dialog, to the PDF; the
// detail screen's print is the detail template through the detail dialog.
TEST_P(CodeSetPrint, TheScreensPrintTheirCodeSetWithTheScreensChoices) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  openAcc(1);
  // March 2024.
  accWindow->ArtParams().PeriodKind = 2;
  accWindow->ArtParams().Month = 2;
  accWindow->LoadBalances();
  const int key = codeSet(false, "نقد", 1, {{"10_", "نقد و بانك"}, {"201", "ساير"}});
  columnSet(false, 1);
  TCodeSetRepFrame* screen = report(accWindow, 2, false, key);
  ASSERT_NE(screen->btn_Print, nullptr);
  EXPECT_TRUE(screen->btn_Print->Enabled());
  TPrnTemplate* run = screen->CreatePrnTemplate();
  auto* t = dynamic_cast<TAccCSPrnTmpl*>(run);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Kind, AccCS8PrnKind);
  screen->PreparePrnTemplate(run);
  EXPECT_EQ(t->ShowMode, 2);
  EXPECT_FALSE(t->KeepZeroed);
  EXPECT_EQ(t->CodeSetKey, key);
  TZpdPrintDlg* d = screen->CreatePrnDlg();
  EXPECT_NE(dynamic_cast<TBalPrnDlg*>(d), nullptr);
  EXPECT_EQ(dynamic_cast<TDBalPrnDlg*>(d), nullptr);
  d->LoadSetup(screen, run);
  d->CheckSetup();
  d->ApplySetup(run);
  d->Free();
  const QString pdf = pdfOf(run, "acccs8.pdf");
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_NE(run, nullptr);
  run->Free();
  expectScreenLines(screen, bare(checkedText(pdf)));

  openDet(0, 7);
  const int detKey = codeSet(true, "اشخاص", 2, {{"10%", "اشخاص"}});
  TCodeSetRepFrame* det = report(detWindow, 1, true, detKey);
  run = det->CreatePrnTemplate();
  auto* dt = dynamic_cast<TDetCSPrnTmpl*>(run);
  ASSERT_NE(dt, nullptr);
  EXPECT_EQ(dt->Kind, DetCS4PrnKind);
  det->PreparePrnTemplate(run);
  EXPECT_EQ(dt->RowsMode, 1);
  EXPECT_EQ(dt->CodeSetKey, detKey);
  d = det->CreatePrnDlg();
  EXPECT_NE(dynamic_cast<TDBalPrnDlg*>(d), nullptr);
  d->LoadSetup(det, run);
  d->ApplySetup(run);
  d->Free();
  // The print reads the detail window's balance through its view.
  run->OpenData(false);
  EXPECT_EQ(rows(dt->DynCDS.get(), "dcsl_Key", "dcsl_SrchStr", "det_Deb", "det_Cre"), lines(det));
  run->Free();
}

// A background print of the account code set works from the window as it
// was when the print was prepared: the window closes while the print
// thread waits to read, and the PDF still shows the window's period and
// the lines' amounts.
TEST_P(CodeSetPrint, ABackgroundPrintOutlivesItsWindow) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  openAcc(0);
  const int key = codeSet(false, "نقد", 1, {{"101", "صندوق"}, {"102", "بانك"}, {"201", "ساير"}});
  columnSet(false, 0);
  TCodeSetRepFrame* screen = report(accWindow, 2, true, key);
  const QStringList shown = amountTexts(screen->DynCDS.get(), amounts(false, 0));
  ASSERT_FALSE(shown.isEmpty());
  const QString period = accWindow->ShownTexts().Period;
  auto* t = Create<TAccCSPrnTmpl>(nullptr, accWindow, true);
  t->SetParams(2, true, QString(), key);
  const QString pdf = pdfOf(t, "acccs-background.pdf");
  std::atomic<bool> closed{false}, reading{false};
  t->DynCDS->OrvaBeforeGetRecords = [&](TOrvaCDS*, TDOMDocument&) {
    reading = true;
    while (!closed)
      QThread::msleep(5);
  };
  TPrnTemplate* run = t;
  QPointer<QWidget> alive(t);
  RunPrnTemplate(run, PrnModeBackground);
  EXPECT_EQ(run, nullptr);
  ASSERT_TRUE(waitUntil([&] { return reading.load(); }));
  for (TChildFrame* f : frames)
    f->Free();
  frames.clear();
  accWindow->Free();
  accWindow = nullptr;
  closed = true;
  ASSERT_TRUE(waitUntil([&] { return alive.isNull(); }));
  ASSERT_TRUE(waitUntil([&] { return QFileInfo(pdf).size() > 0; }));
  const QString text = bare(checkedText(pdf));
  EXPECT_TRUE(text.contains(bare(period)));
  for (const QString& a : shown)
    EXPECT_TRUE(text.contains(bare(a))) << a.toStdString();
}

VIVUR_ACC_ROADS(CodeSets);
VIVUR_ACC_ROADS(CodeSetPrint);

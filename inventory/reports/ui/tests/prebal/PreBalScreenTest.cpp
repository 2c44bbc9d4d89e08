// The goods-request balance's screens on both backends, in process and
// over vivur-server: opened from the main window's three commands through
// the dialog, the centre row of the lines of no centre and its line list,
// the chart refused without one unit, the goods card opened from a row
// without a history part, the read-only rows, and the print of the centre
// rows to a PDF read back with pdftotext.
#include "admin/ShippedDefinitions.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "designer/print/PrnDefServer.h"
#include "inventory/documents/InvDocumentsServer.h"
#include "inventory/reports/ui/InvBalCDSFrame.h"
#include "inventory/reports/ui/InvPreBalDlg.h"
#include "inventory/reports/ui/InvPreBalPrnTmpl.h"
#include "inventory/reports/ui/MatTransReport.h"
#include "inventory/reports/ui/tests/prebal/PreBalFixture.h"
#include "inventory/requests/ui/InvPreTransListCDSFrame.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/SimpleColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "server/tests/RegisteredShipped.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/ZpdPrintDlg.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

#include <QFile>
#include <QFileInfo>

#include <set>

namespace {

// Runs f and turns its outcome into one string that a test can compare: empty when nothing was
// raised, "<silent>" for an EAbort, else the exception's message. An exception of another type
// passes through and fails the test.
QString pbsRaised(const std::function<void()>& f) {
  try {
    // Handlers are tried in order, so EAbort stands before the general Exception; the other way
    // round a silent abort could be taken for an error with a message.
    f();
  } catch (const EAbort&) {
    return QStringLiteral("<silent>");
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

// Adds to the served fixture a host form standing in for the main window and the shipped forms
// stored in the test's database. The tests open a report through its menu command, find the new
// frame among the host's child widgets and drive it by keys, messages or its button handlers.
class PreBalScreen : public PreBalServed {
 protected:
  static void SetUpTestSuite() {
    PreBalServed::SetUpTestSuite();
    static std::once_flag once;
    // The flag is static, so the kinds are registered once in a process even when the suite's
    // setup runs again, as under a repeated run.
    std::call_once(once, [] {
      RegisterInvPreBalReports();
      RegisterInvPreBalPrintKinds();
    });
  }
  void SetUp() override {
    PreBalServed::SetUp();
    // A skip or fatal failure in the base SetUp ends that function alone, so it has to be asked
    // for here. Returning early leaves host null, and TearDown, which still runs, tests for that.
    if (IsSkipped() || HasFatalFailure())
      return;
    host = Create<TParentForm>(nullptr);
    TReportParams::MainWindow = host;
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    // The shipped forms a fresh system holds.
    shipped =
        std::make_unique<TRegisteredShipped>(std::initializer_list<std::pair<const char*, TShippedDefinitionsSource>>{
            {"inventory/documents", InvDocumentsShippedDefinitions}});
    // The assertion leaves SetUp when no form was updated, so the commit is reached only with
    // something to store. runCommand depends on these rows: it expects a form to choose in the
    // dialog.
    DbTransaction tr(*conn);
    ASSERT_FALSE(UpdateRegisteredShippedForms(*conn).isEmpty());
    tr.commit();
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    // Report frames go first, while their host still lives. framesShown answers a vector of its
    // own, so freeing a frame doesn't disturb the loop over the host's children.
    if (host)
      for (TReportCDSFrame* f : framesShown<TReportCDSFrame>())
        f->Free();
    // Cleared before the host is freed, so that the static pointer doesn't outlive the form it
    // names.
    TReportParams::MainWindow = nullptr;
    if (host)
      host->Free();
    host = nullptr;
    shipped.reset();
    PreBalServed::TearDown();
  }
  // Searches the host's whole widget tree and selects by dynamic_cast, so a base class finds its
  // descendants too: TReportCDSFrame in TearDown gathers the frames of several reports. Callers
  // compare the count before and after an action and take back() as the new frame, so they rely on
  // the order in which findChildren lists them.
  template <class F>
  std::vector<F*> framesShown() const {
    std::vector<F*> out;
    for (QWidget* w : host->findChildren<QWidget*>())
      if (auto* f = dynamic_cast<F*>(w))
        out.push_back(f);
    return out;
  }
  // The report the menu command opens, its dialog answered after `adjust`.
  TInvPreBalCDSFrame* runCommand(const char* command, const std::function<void(TInvPreBalDlg*)>& adjust = nullptr) {
    const size_t before = framesShown<TInvPreBalCDSFrame>().size();
    // The step is queued before the command runs, because the command doesn't return until its
    // modal dialog is closed; the step answers the dialog from inside that call.
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvPreBalDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_GT(d->cb_Zfd->Items()->Count(), 0) << "a shipped form to choose";
      if (adjust)
        adjust(d);
      form->SetModalResult(mrOk);
    });
    const TMainCommand* run = FindMainCommand(QString::fromLatin1(command));
    // ASSERT_NE can't be used in a function that returns a value, so the failure is recorded here
    // and null returned, which callers assert against.
    EXPECT_NE(run, nullptr) << command;
    if (!run)
      return nullptr;
    (*run)();
    const std::vector<TInvPreBalCDSFrame*> now = framesShown<TInvPreBalCDSFrame>();
    EXPECT_EQ(now.size(), before + 1) << command;
    // Earlier frames stay open, so a second command in the same test goes from one frame to two.
    // The last is returned even when the count is wrong; the expectation above has then already
    // failed.
    return now.empty() ? nullptr : now.back();
  }
  // Prints to a PDF and answers its text, empty when nothing was printed.
  QString print(TInvPreBalPrnTmpl* t, const char* name) {
    const QString pdf = testkit::tempDir() + QStringLiteral("/%1.pdf").arg(QLatin1String(name));
    // A file left by an earlier run would pass for this one's output, since its existence is what
    // tells that something was printed.
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    return QFileInfo::exists(pdf) ? cupsqueue::PdfPageTexts(pdf, true).join(QStringLiteral("\n")) : QString();
  }
  // Finds the first line holding the wanted text. Both sides go through the same letter and
  // bare-text conversions, so differences in how the PDF's text is read back don't hide a match.
  // The line is returned as it was read, with its spaces, so callers can split it into cells; an
  // empty result means no match.
  static QString lineOf(const QString& text, const QString& what) {
    const QString want = cupsqueue::BareText(cupsqueue::PersianLetters(what));
    for (const QString& line : text.split(QLatin1Char('\n')))
      if (cupsqueue::BareText(cupsqueue::PersianLetters(line)).contains(want))
        return line;
    return QString();
  }

  TParentForm* host = nullptr;
  std::unique_ptr<TRegisteredShipped> shipped;
};

// Each command opens its kind through the dialog, captioned in Persian,
// its rows the request lines' totals; the rows are read-only.
TEST_P(PreBalScreen, EveryCommandOpensItsKind) {
  // The set holds one of the three goods, which gives its report a single row. Its amount of 2
  // doesn't enter the expected figures: AB1 is compared with its plain request totals under both
  // goods kinds.
  const int set = insertKey("insert into _MatSets (ms_Order, ms_Name) values (1, 'set') returning ms_Key");
  insertKey(
      "insert into _MatSetLines (msl_SetKey, msl_MatKey, msl_Order, msl_Amount) values (?, ?, 1, ?) returning "
      "msl_Key",
      {DbValue(set), DbValue(gB1), DbValue(Currency(2))});
  // The three goods rows are A_1, AB1 and C; the three centre rows are 71, 72 and the row with no
  // centre, which appears because the step below checks the right join.
  const struct {
    const char* command;
    int kind, index, rows;
    const char* caption;
  } cases[] = {{"mi_MatPreBal", ipbkMat, 782, 3, "سرجمع درخواستهاي کالاها"},
               {"mi_MatSetPreBal", ipbkMatSet, 783, 1, "سرجمع درخواستهاي کالاهاي يک مجموعه"},
               {"mi_ICPreBal", ipbkCenter, 784, 3, "سرجمع درخواستهاي مراکز مصرف یا تامین کالاها"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // One step serves the three kinds: a set is chosen only where the list has any, and the right
    // join matters to the centre rows.
    TInvPreBalCDSFrame* f = runCommand(c.command, [](TInvPreBalDlg* d) {
      TInvPreBalContentFrame* cf = d->Pages.ContentFrame;
      if (cf->cb_Set->Items()->Count() > 0)
        cf->cb_Set->SetItemIndex(0);
      cf->cb_RightJoin->SetChecked(true);
    });
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Kind(), c.kind);
    EXPECT_EQ(f->GetParams().FormIndex, c.index);
    EXPECT_NE(f->GetParams().ZfdNum, 0);
    EXPECT_EQ(f->Caption(), QString::fromUtf8(c.caption));
    TDataSet* ds = f->DynCDS.get();
    EXPECT_EQ(ds->RecordCount(), c.rows);
    // Centre rows have no goods code to locate, so for them the row count is the check.
    if (c.kind != ipbkCenter) {
      const auto want = sumsBy("iptr_MatKey");
      ASSERT_TRUE(locate(*ds, QStringLiteral("AB1")));
      EXPECT_EQ(cur(*ds, "bip_Amount"), want.at(gB1).amount);
      EXPECT_EQ(cur(*ds, "bip_MRemain"), want.at(gB1).amount - want.at(gB1).delivered);
    }
    // The refusal has to be an EAbort: the user sees no message, and the append still doesn't go
    // through.
    EXPECT_EQ(pbsRaised([ds] { ds->Append(); }), QStringLiteral("<silent>"));
  }
}

// The row of the lines of no centre lists exactly those lines.
TEST_P(PreBalScreen, TheRowWithoutACentreListsItsLines) {
  TInvPreBalCDSFrame* f =
      runCommand("mi_ICPreBal", [](TInvPreBalDlg* d) { d->Pages.ContentFrame->cb_RightJoin->SetChecked(true); });
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(locateCentre(*f->DynCDS, QString()));
  EXPECT_EQ(cur(*f->DynCDS, "bip_Amount"), Currency(12));
  const size_t before = framesShown<TInvPreTransListCDSFrame>().size();
  // Enter's key code. The handler takes it by reference and sets it to 0 to show that the key was
  // used.
  quint16 enter = 13;
  f->FrameKeyDown(enter, 0);
  EXPECT_EQ(enter, 0);
  const auto lists = framesShown<TInvPreTransListCDSFrame>();
  ASSERT_EQ(lists.size(), before + 1);
  std::set<int> keys;
  TDataSet* rows = lists.back()->DynCDS.get();
  for (rows->First(); !rows->Eof(); rows->Next())
    keys.insert(rows->FieldByName(QStringLiteral("iptr_Key"))->AsInteger());
  // These two lines are the row's whole amount: L3 asked 7 and L4 asked 5, together the 12 checked
  // above.
  EXPECT_EQ(keys, (std::set<int>{L3, L4}));
  // The report's own line filter is untouched.
  EXPECT_EQ(f->GetParams().TransFilter->Conds()->Count(), 0);
}

// The chart needs one unit; the goods card opened from a row shows the
// report's fiscal year and department but no history part.
TEST_P(PreBalScreen, TheChartNeedsOneUnitAndTheGoodsCardNoHistory) {
  TInvPreBalCDSFrame* f = runCommand("mi_MatPreBal");
  ASSERT_NE(f, nullptr);
  ASSERT_FALSE(f->GetParams().BalParams.SingleUnit);
  quint16 f9 = 0x78;
  // The shift state is a bit set, hence the shifted ssCtrl. Without a chosen unit the command ends
  // in the message, as amounts of different units can't share one scale.
  EXPECT_EQ(pbsRaised([&] { f->FrameKeyDown(f9, 1u << ssCtrl); }), QString::fromUtf8(SInvPreBalChartNeedsUnit));
  ASSERT_TRUE(locate(*f->DynCDS, QStringLiteral("AB1")));
  // The frame answers for its current row, so AB1 is located first; the same row then decides
  // which goods card the second message opens.
  TMessage key{fmMatKey, 0, 0, 0};
  f->WndProc(key);
  EXPECT_EQ(int(key.Result), gB1);
  const size_t before = framesShown<TMatTransCDSFrame>().size();
  TMessage open{fmMatTrans, 0, 0, 0};
  f->WndProc(open);
  EXPECT_EQ(int(open.Result), 1);
  const auto cards = framesShown<TMatTransCDSFrame>();
  ASSERT_EQ(cards.size(), before + 1);
  TMatTransCDSFrame* card = cards.back();
  EXPECT_EQ(card->MatParams().MatMaster().MstKey, gB1);
  EXPECT_FALSE(card->GetParams().TransParams.PrePeriod);
  EXPECT_EQ(card->GetParams().TransParams.SingleFY, f->GetParams().BalParams.SingleFY);
  EXPECT_EQ(card->GetParams().TransParams.AllDepts, f->GetParams().BalParams.AllDepts);
  EXPECT_EQ(card->GetParams().LinesFilter->Conds()->Count(), 0);
  // Counts the rows of line kind -1, each true comparison adding 1. Expecting none checks the
  // absent history in the data as well as in the PrePeriod parameter.
  int before1 = 0;
  for (card->RowsCDS()->First(); !card->RowsCDS()->Eof(); card->RowsCDS()->Next())
    before1 += card->RowsCDS()->FieldByName(QStringLiteral("itr_LineKind"))->AsInteger() == -1;
  EXPECT_EQ(before1, 0);
}

// The centre rows print with the centre's Persian name and the amount its
// lines requested.
TEST_P(PreBalScreen, TheCentreRowsPrintInPersian) {
  const QString name = QString::fromUtf8("انبار مرکزی شرق");
  // Gives centre 72 a Persian name, by which its line is later found in the printed text.
  conn->execute(QStringLiteral("update _InvCenters set ic_Name = ? where ic_Key = ?"), {DbValue(name), DbValue(c2)});
  TDataSetDef* dsd = RequireInvBalDD().PreReportOfKind(ipbkCenter)->_DataSetDef();
  // 784 is the form index of the centre kind; the set is stored under it and then made the user's
  // choice for it, so both calls must use the same number.
  const int num = StoreColumnSet(*conn, 784, "TInvPreBalPrnTmpl",
                                 SimpleColumnSetDfm(dsd, 402, {{"ic_Name", 70}, {"bip_Amount", 30}}));
  app->GetSettings()->SetUserMDDef(784, num, false);
  auto* t = Create<TInvPreBalPrnTmpl>(nullptr, ipbkCenter);
  // Frees the template on every way out, including an assertion that leaves the test early.
  struct TFree {
    TPrnTemplate* t;
    ~TFree() { t->Free(); }
  } guard{t};
  restrictNoPreBalance(t->Params->BalParams);
  const QString text = print(t, "prebal-centre");
  const QString line = lineOf(text, name);
  ASSERT_FALSE(line.isEmpty()) << text.toStdString();
  const Currency want = sumsBy("coalesce(iptr_InvCenterKey, ipart_InvCenterKey)").at(c2).amount;
  // The line is split into whole words, so an amount of 4 isn't found inside 14 or 40.
  EXPECT_TRUE(line.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(want.toString())) << line.toStdString();
}

// Ctrl+Enter on a level row: the request balance of the goods under it
// (of its code and no other) on the row's unit; on an operational row:
// its message.
TEST_P(PreBalScreen, SubGroupsOfALevelRowAndNoneOfALeaf) {
  // Grouping at level 1 gives A_ and AB; the last box adds the operational goods of that level, C,
  // which makes the three rows.
  TInvPreBalCDSFrame* f = runCommand("mi_MatPreBal", [](TInvPreBalDlg* d) {
    TInvPreBalContentFrame* cf = d->Pages.ContentFrame;
    cf->cb_MatMode->SetItemIndex(1);
    cf->edt_MatLevel->SetAsInteger(1);
    cf->cb_MatIPL->SetChecked(true);
  });
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->DynCDS->RecordCount(), 3);
  ASSERT_TRUE(locate(*f->DynCDS, QStringLiteral("A_")));
  const size_t before = framesShown<TInvPreBalCDSFrame>().size();
  quint16 key = 13;
  f->FrameKeyDown(key, 1u << ssCtrl);
  const auto now = framesShown<TInvPreBalCDSFrame>();
  ASSERT_EQ(now.size(), before + 1);
  TInvPreBalCDSFrame* children = now.back();
  EXPECT_EQ(children->Kind(), ipbkMat);
  // One level below the row's own: 1 becomes 2.
  EXPECT_EQ(children->GetParams().BalParams.MatLevel, 2);
  QStringList codes;
  for (children->DynCDS->First(); !children->DynCDS->Eof(); children->DynCDS->Next())
    codes << children->DynCDS->FieldByName(QStringLiteral("mat_Code"))->AsString();
  // The underscore in "A_" is also a LIKE wildcard for one character. Taken as such, "A_" followed
  // by anything would match AB1 as well; the single A_1 shows that it's read as a plain character.
  EXPECT_EQ(codes, QStringList{QStringLiteral("A_1")});
  const TFilterDef* lines = children->GetParams().TransFilter;
  // The one line condition keeps the children to the unit of the row they came from, so their
  // amounts add up to what that row shows.
  ASSERT_EQ(lines->Conds()->Count(), 1);
  EXPECT_EQ(lines->Conds()->Items(0)->FieldName, QStringLiteral("iptr_MatUnitCode"));
  EXPECT_EQ(lines->Conds()->Items(0)->CondInt, 6);
  ASSERT_TRUE(locate(*f->DynCDS, QStringLiteral("C")));
  // Called directly on the operational row to catch its message; the frame count below shows that
  // nothing opened.
  EXPECT_EQ(pbsRaised([f] { f->OpenChildren(); }), QString::fromUtf8(SInvBalNoMatChildren));
  EXPECT_EQ(framesShown<TInvPreBalCDSFrame>().size(), before + 1);
}

// The print button opens the print dialog on the report's pages with the
// screen's choices; what the user changes there goes to the print (not to
// the screen), which shows the Persian rows on the shipped column set.
TEST_P(PreBalScreen, ThePrintDialogCarriesTheChoicesToThePdf) {
  {
    // The registration lasts for this block, while the definitions it stored stay in the database
    // for the print dialog to find.
    TRegisteredShipped prints{{"print designer", PrnDefShippedPrints},
                              {"inventory/documents", InvDocumentsShippedDefinitions}};
    DbTransaction tr(*conn);
    ASSERT_FALSE(UpdateRegisteredShippedPrints(*conn).isEmpty());
    tr.commit();
  }
  const QString name = QString::fromUtf8("انبار مرکزی شرق");
  conn->execute(QStringLiteral("update _InvCenters set ic_Name = ? where ic_Key = ?"), {DbValue(name), DbValue(c2)});
  app->GetSettings()->SetUserMDDef(TInvPreBalRepParams::FormIndexOfKind(ipbkCenter), 0, true);
  TInvPreBalCDSFrame* f =
      runCommand("mi_ICPreBal", [](TInvPreBalDlg* d) { d->Pages.ContentFrame->cb_RightJoin->SetChecked(true); });
  ASSERT_NE(f, nullptr);
  const QString pdf = testkit::tempDir() + QStringLiteral("/prebal-screen.pdf");
  QFile::remove(pdf);
  // Answers the Browse button with the prepared path in place of a file dialog. The function
  // refers to the local pdf, so it's taken out again before the first assertion that could leave
  // the test.
  SetPrintFileChooser([&](const QString&, const QString&, const QString&, const QString&) { return pdf; });
  // A failed assertion inside the step leaves only the step, so this flag tells the test whether
  // the right dialog came at all.
  bool seen = false;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvPreBalPrnDlg*>(form);
      ASSERT_NE(d, nullptr);
      seen = true;
      TInvPreBalContentFrame* cf = d->Pages.ContentFrame;
      EXPECT_TRUE(cf->cb_RightJoin->Checked());
      EXPECT_TRUE(cf->pnl_Center->Visible());
      EXPECT_FALSE(cf->pnl_Common->Visible());
      EXPECT_EQ(d->Pages.ts_BalFilter->Caption(), QString::fromUtf8("شرايط مراكز"));
      // The screen's choice has just been seen in the dialog; now it's changed. Without the right
      // join and with codes from 72 on, neither 71 nor the row without a centre may print.
      cf->cb_RightJoin->SetChecked(false);
      cf->edt_ICStCode->SetCode(QStringLiteral("72"));
      EXPECT_EQ(cf->edt_ICStCode->GetCode(), QStringLiteral("72"));
      EXPECT_EQ(cf->cb_ICMode->ItemIndex(), 0);
      TPrinterSetupFrame* p = d->PrnSetupFrame;
      // The printer is named by the environment. The change and click handlers are called by hand
      // after each setting, so the test doesn't depend on a setter firing them; the file is chosen
      // before Print is clicked.
      p->cb_Printers->SetItemIndex(int(p->cb_Printers->Items()->IndexOf(qEnvironmentVariable("VIVUR_CUPS_PRINTER"))));
      p->cb_PrintersChange(p->cb_Printers);
      p->cb_PrintToFile->SetChecked(true);
      p->cb_PrintToFileClick(p->cb_PrintToFile);
      p->btn_BrowseClick(nullptr);
      d->btn_Print->Click();
    });
    f->btn_PrintClick(nullptr);
  }
  SetPrintFileChooser({});
  ASSERT_TRUE(seen);
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QString text = cupsqueue::PdfPageTexts(pdf, true).join(QStringLiteral("\n"));
  const QString line = lineOf(text, name);
  ASSERT_FALSE(line.isEmpty()) << text.toStdString();
  EXPECT_TRUE(line.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QStringLiteral("4"))) << line.toStdString();
  // Only 72 went to the print; the screen keeps its own choices.
  for (const QString& l : text.split(QLatin1Char('\n')))
    EXPECT_FALSE(l.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QStringLiteral("71"))) << l.toStdString();
  EXPECT_TRUE(f->GetParams().BalParams.RightJoin);
  EXPECT_TRUE(f->GetParams().BalParams.ICStCode.isEmpty());
}

// The dialog refuses a bad entry with its message (the codes and levels
// of the kind's rows, the goods set), shows the kind's pages and keeps the
// history start of the request sheets.
TEST_P(PreBalScreen, TheDialogChecksItsEntries) {
  // Each case makes one bad entry on otherwise default controls and names the message it must
  // meet. Levels 0 and 21 lie outside the accepted range on either side, and both give the level
  // message; the level counts only in mode 1, so the mode is set first.
  const struct {
    const char* name;
    int kind;
    std::function<void(TInvPreBalContentFrame*)> set;
    const char* message;
  } cases[] = {
      {"goods codes reversed", ipbkMat,
       [](TInvPreBalContentFrame* c) {
         c->edt_MatStCode->SetCode(QStringLiteral("9"));
         c->edt_MatEndCode->SetCode(QStringLiteral("1"));
       },
       SInvBalMatCodeRange},
      {"goods level 21", ipbkMat,
       [](TInvPreBalContentFrame* c) {
         c->cb_MatMode->SetItemIndex(1);
         c->edt_MatLevel->SetAsInteger(21);
       },
       SInvBalLevelRange},
      {"no goods set", ipbkMatSet, [](TInvPreBalContentFrame* c) { c->cb_Set->SetItemIndex(-1); }, SInvBalNoSet},
      {"centre codes reversed", ipbkCenter,
       [](TInvPreBalContentFrame* c) {
         c->edt_ICStCode->SetCode(QStringLiteral("9"));
         c->edt_ICEndCode->SetCode(QStringLiteral("1"));
       },
       SInvBalICCodeRange},
      {"centre level 0", ipbkCenter,
       [](TInvPreBalContentFrame* c) {
         c->cb_ICMode->SetItemIndex(1);
         c->edt_ICLevel->SetAsInteger(0);
       },
       SInvBalLevelRange},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // This frame isn't put under the host, where TearDown looks for frames, so the test frees it
    // itself, after its dialog.
    auto* f = Create<TInvPreBalCDSFrame>(c.kind);
    auto* d = static_cast<TInvPreBalDlg*>(f->CreateReportDlg());
    d->SetReportCreated(false);
    // Fills the controls from the frame's parameters, so it has to come before the case's entry,
    // which it would otherwise overwrite.
    d->ParamsToControls(f);
    EXPECT_EQ(d->Pages.ts_BalFilter->TabVisible(), c.kind != ipbkMatSet);
    EXPECT_EQ(d->Pages.ContentFrame->pnl_Center->Visible(), c.kind == ipbkCenter);
    c.set(d->Pages.ContentFrame);
    EXPECT_EQ(pbsRaised([d] { d->CheckParams(); }), QString::fromUtf8(c.message));
    d->Free();
    f->Free();
  }
  auto* f = Create<TInvPreBalCDSFrame>(ipbkMat);
  auto* d = static_cast<TInvPreBalDlg*>(f->CreateReportDlg());
  d->ParamsToControls(f);
  // Untouched defaults pass with no exception, which shows that the messages above come from the
  // entries made.
  EXPECT_EQ(pbsRaised([d] { d->CheckParams(); }), QString());
  d->Pages.ArtFrame->edt_HistoryStDate->SetDate(F - 10);
  // Carries the date from the page back to the frame's parameters, the opposite way to
  // ParamsToControls.
  d->ControlsToParams(f);
  EXPECT_EQ(double(f->GetParams().BalParams.PrePeriodStDate), double(F - 10));
  d->Free();
  f->Free();
}

VIVUR_ACC_ROADS(PreBalScreen);

}  // namespace

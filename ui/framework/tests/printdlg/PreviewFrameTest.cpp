// The print preview as a frame of the main window, over a banded report's
// print job: docked under the frame that asked, zoom, page keys and the
// go-to-page dialog with the page text, printing all pages or the current
// one into a file, the page file saved and loaded back, e-mail behind its
// facility, the preview's print setup, and closing that frees the preview.
#include "ui/framework/ZpdPreviewFrame.h"

#include "client/ui/OrvaCltApp.h"
#include "platform/print/Printers.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRExportFilter.h"
#include "report/ui/ZpdMailMaker.h"
#include "controls/ZfdContainers.h"
#include "report/ui/tests/PrintFixture.h"
#include "report/ui/tests/ReportRig.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ModalSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// 120 rows of 10 mm need 1200 mm, more than four A4 lengths of 297 mm, so the tests get the more
// than 3 pages they rely on.
constexpr int kRows = 120;

// The list screen that asks for the preview.
class TListFrame : public TChildFrame {
 public:
  TListFrame(TComponent* owner, TParentForm* form) : TChildFrame(owner, form, nullptr, 1) {}
};

// A report of 120 rows, 10 mm each: several A4 pages.
struct PreviewRig : ReportRig {
  // The report gets only the raw pointer, so the rig keeps the rows alive while a preview can
  // still read them.
  std::unique_ptr<TClientDataSet> ds;
  TParentForm* host = Create<TParentForm>(nullptr);
  TListFrame* list = nullptr;
  // Raised by PreviewClosedHook; a count rather than a flag, so that a preview reported closed
  // twice would show.
  int closedHooks = 0;

  // The host is shown and its messages handled before the list frame docks into it, because the
  // preview later docks under that list. An empty title gives a print job without a name.
  explicit PreviewRig(const QString& title = QStringLiteral("فهرست واحدها")) {
    RegisterZpdPreview();
    host->SetBounds(0, 0, 900, 640);
    host->Show();
    ProcessMessages();
    list = Create<TListFrame>(host, host);
    list->SetCaption(QStringLiteral("واحدها"));
    list->Dock();
    std::vector<std::pair<QString, int>> rows;
    for (int i = 0; i < kRows; ++i) rows.emplace_back(QStringLiteral("g"), i);
    ds = MakeRows(rows);
    report->SetDataSet(ds.get());
    report->ReportTitle = title;
    text(band(rbDetail, 10), QString(), QStringLiteral("Rows.Name"));
    // The hook captures this, so a rig must stay where it was built and not be copied or moved.
    report->PreviewClosedHook = [this](TCustomBandReport*) { ++closedHooks; };
  }
  ~PreviewRig() {
    // Runs over a copy of the frame list, so the loop stays valid if freeing a preview takes it
    // out of host->Frames. Previews go before the host that holds them.
    for (TChildFrame* f : std::vector<TChildFrame*>(host->Frames))
      if (auto* p = dynamic_cast<TZpdPreviewFrame*>(f)) p->Free();
    ProcessMessages();
    host->Free();
  }
  // A preview docked under the list frame, its pages generated.
  TZpdPreviewFrame* open() {
    // Where the preview opens is decided by these two settings, so they have to be in place before
    // PreviewModeless.
    report->PreviewStandalone = false;
    report->PreviewParentFrame = list;
    report->PreviewModeless();
    ProcessMessages();
    // Null if no preview was docked, which is why the tests assert on the result before they use
    // it.
    return preview();
  }
  // The list frame sits in host->Frames as well; the cast passes over it and returns the first
  // preview.
  TZpdPreviewFrame* preview() const {
    for (TChildFrame* f : host->Frames)
      if (auto* p = dynamic_cast<TZpdPreviewFrame*>(f)) return p;
    return nullptr;
  }
};

// FrameKeyDown takes the key by reference and sets it to 0 when it has handled it. The by-value
// parameter gives it a variable to change, and the check reads that same variable afterwards.
void key(TZpdPreviewFrame* f, quint16 k, bool ctrl = false) {
  f->FrameKeyDown(k, ctrl ? TShiftState(1u << ssCtrl) : TShiftState(0));
  EXPECT_EQ(k, 0) << "the key is consumed";
}

QString screenshotDir() {
  // The environment variable lets a run collect its pictures in one folder; without it they go to
  // the test's temporary folder.
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  QDir().mkpath(dir);
  return dir;
}

// Reads the number behind "Pages:" in pdfinfo's output: the 6 skips that label, then the rest of
// the line is trimmed and converted. The result is -1 when the label is not there, so a file that
// could not be read never equals a real page count.
int pdfPages(const QString& pdf) {
  QProcess p;
  p.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {pdf});
  p.waitForFinished(60000);
  const QString out = QString::fromUtf8(p.readAllStandardOutput());
  const qsizetype i = out.indexOf(QStringLiteral("Pages:"));
  return i < 0 ? -1 : out.mid(i + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

TEST(PreviewFrame, DockedUnderTheAskingFrameWithZoomPagesAndKeys) {
  PreviewRig rig;
  TZpdPreviewFrame* f = rig.open();
  ASSERT_NE(f, nullptr);
  const int pages = f->PrintJob->PageCount();
  // An assertion because the steps below go to page 3 and need a page beyond it.
  ASSERT_GT(pages, 3);
  EXPECT_EQ(f->ParentFrame, rig.list);
  EXPECT_TRUE(f->Shown);
  EXPECT_FALSE(f->Floating);
  EXPECT_EQ(f->Caption(), QStringLiteral("پيش نمايش چاپ - فهرست واحدها"));
  EXPECT_EQ(f->GetReport(), rig.report);
  EXPECT_EQ(f->StatusBar->Panels()->Items(0)->Text(), QStringLiteral("صفحه 1 از %1").arg(pages));
  EXPECT_EQ(f->StatusBar->Panels()->Count(), 1) << "the progress panels go once generation ends";
  EXPECT_TRUE(f->btn_Print->Enabled());
  EXPECT_TRUE(f->btn_PrintSetup->Enabled());
  EXPECT_TRUE(f->btn_SaveReport->Enabled());
  EXPECT_FALSE(f->btn_Exit->Visible());
  EXPECT_TRUE(f->pnl_Top->Visible());

  // Zoom steps and their limits.
  const struct {
    // Each row gives the zoom before the click and after it. 20 and 500 are the limits: a click at
    // a limit changes nothing, and 490 goes to 500 and no further.
    int from;
    void (TZpdPreviewFrame::*button)(TObject*);
    int to;
  } zooms[] = {
      {30, &TZpdPreviewFrame::btn_ZoomOutClick, 20}, {20, &TZpdPreviewFrame::btn_ZoomOutClick, 20},
      {490, &TZpdPreviewFrame::btn_ZoomInClick, 500}, {500, &TZpdPreviewFrame::btn_ZoomInClick, 500},
      {100, &TZpdPreviewFrame::btn_ZoomInClick, 120}, {250, &TZpdPreviewFrame::btn_Zoom100Click, 100},
  };
  for (const auto& z : zooms) {
    // Setting the zoom first makes the rows independent of one another. The last row still matters
    // to the code below, as it leaves the zoom at 100 and the plus key is then expected to give
    // 120.
    f->BRPreview->SetZoom(z.from);
    (f->*z.button)(nullptr);
    EXPECT_EQ(f->BRPreview->Zoom(), z.to) << z.from;
  }
  key(f, 107);  // numeric-pad +
  EXPECT_EQ(f->BRPreview->Zoom(), 120);
  key(f, 106);  // numeric-pad *: the whole page
  EXPECT_EQ(f->BRPreview->ZoomMode(), TBRZoomMode::FitPage);

  // Page keys and the page text.
  const auto text = [&] { return f->StatusBar->Panels()->Items(0)->Text(); };
  // The keys build on each other: last page, one back, forward to the last, forward again without
  // effect, then the first. Removing one changes what the following checks should see.
  key(f, 35, true);  // Ctrl+End
  // QString::arg replaces every occurrence of the lowest marker, so the single value fills both
  // the page number and the total.
  EXPECT_EQ(text(), QStringLiteral("صفحه %1 از %1").arg(pages));
  key(f, 33, true);  // Ctrl+PgUp
  EXPECT_EQ(text(), QStringLiteral("صفحه %1 از %2").arg(pages - 1).arg(pages));
  key(f, 40, true);  // Ctrl+Down
  EXPECT_EQ(text(), QStringLiteral("صفحه %1 از %1").arg(pages));
  key(f, 34, true);  // Ctrl+PgDn at the last page stays
  EXPECT_EQ(text(), QStringLiteral("صفحه %1 از %1").arg(pages));
  key(f, 36, true);  // Ctrl+Home
  EXPECT_EQ(text(), QStringLiteral("صفحه 1 از %1").arg(pages));
  // A separate variable because FrameKeyDown could change it; an unhandled key must keep its value
  // so that others can still use it.
  quint16 other = 'Q';
  f->FrameKeyDown(other, 0);
  EXPECT_EQ(other, quint16('Q')) << "a key of nobody's stays";

  // Go to a page: a page out of range keeps the dialog open.
  ModalSteps steps;
  // The steps must be queued before the key opens the modal dialog. The first enters a bad page,
  // Answer closes the resulting message, and the third finds the same dialog still open and enters
  // 3.
  steps
      .Then([&](TCustomForm* d) {
        auto* g = dynamic_cast<TGotoPageDlg*>(d);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->GetText(), QStringLiteral("ملاحظه صفحه دلخواه"));
        EXPECT_EQ(g->lbl_PageCount->Caption(), QStringLiteral("تعداد صفحات: %1").arg(pages));
        EXPECT_EQ(g->edt_PageNum->GetText(), QStringLiteral("1"));
        // The first number out of range, which tests the upper limit exactly.
        g->edt_PageNum->SetText(QString::number(pages + 1));
        g->btn_OK->Click();
      })
      .Answer(mrOk)
      .Then([](TCustomForm* d) {
        auto* g = dynamic_cast<TGotoPageDlg*>(d);
        g->edt_PageNum->SetText(QStringLiteral("3"));
        g->btn_OK->Click();
      });
  // Returns only after the queued steps have closed the dialog, so the messages and the page can
  // be checked right away.
  key(f, 'G', true);
  EXPECT_EQ(steps.Messages, QStringList{QStringLiteral("شماره صفحه بايد بين 1 و %1 باشد.").arg(pages)});
  EXPECT_EQ(text(), QStringLiteral("صفحه 3 از %1").arg(pages));
  EXPECT_EQ(f->BRPreview->PageNumber(), 3);

  // The print menu offers all pages and the current one.
  f->menu_PrintPopup(nullptr);
  // Page 3 is the one the dialog went to, so the caption follows the page being shown and is not
  // fixed.
  EXPECT_EQ(f->mi_Print->Caption(), QStringLiteral("چاپ صفحات از 1 تا %1").arg(pages));
  EXPECT_EQ(f->mi_PrintCurPage->Caption(), QStringLiteral("چاپ صفحه جاري (صفحه 3)"));

  SaveScreenshot(rig.host, screenshotDir() + QStringLiteral("/ZpdPreviewFrame.png"));

  // Floating and docking keep the page text; Esc closes and frees the
  // preview, which ends the report's preview.
  f->Float();
  EXPECT_TRUE(f->Floating);
  EXPECT_EQ(text(), QStringLiteral("صفحه 3 از %1").arg(pages));
  f->Dock();
  EXPECT_FALSE(f->Floating);
  // A QPointer turns null when its widget is destroyed, so the test can ask about the frame
  // without touching a freed object.
  QPointer<QWidget> alive(f);
  key(f, 27);
  // Closing finishes through queued messages, so they are pumped until the frame is gone and the
  // hook has run. The limit of 20 turns a preview that stays open into a failed check rather than
  // an endless loop.
  for (int i = 0; i < 20 && (alive || rig.closedHooks == 0); ++i) ProcessMessages();
  EXPECT_TRUE(alive.isNull()) << "closing frees the preview";
  EXPECT_EQ(rig.closedHooks, 1);
  EXPECT_EQ(rig.report->BRPrinter(), nullptr);
}

TEST(PreviewFrame, AJobWithoutTitleKeepsTheFramesCaptionAndStandaloneHasAnExit) {
  // The braces matter: with round brackets this line would declare a function rather than create a
  // rig.
  PreviewRig rig{QString()};
  TZpdPreviewFrame* f = rig.open();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Caption(), QStringLiteral("پيش نمايش"));
  // The docked preview is freed before the standalone one opens, so the second half starts without
  // it.
  f->Free();
  ProcessMessages();

  // A job recorded by hand, with no report behind it, which is why GetReport is null below. It
  // lives on the stack, so the frame showing it has to be gone before the test returns.
  TBRPrinter job;
  RecordRun(job, 2);
  auto* standalone = dynamic_cast<TZpdPreviewFrame*>(PreviewInterface()->OpenPreview(&job));
  ASSERT_NE(standalone, nullptr);
  EXPECT_TRUE(standalone->Floating);
  EXPECT_FALSE(standalone->pnl_Top->Visible());
  EXPECT_TRUE(standalone->btn_Exit->Visible());
  EXPECT_TRUE(standalone->Separator4->Visible());
  EXPECT_EQ(standalone->GetReport(), nullptr);
  EXPECT_TRUE(standalone->btn_Print->Enabled());
  // The engine ending the preview closes the frame.
  QPointer<QWidget> alive(standalone);
  // The message is posted, not handled at once, so the frame is still there until the loop below
  // pumps the queue.
  PostMessage(standalone, WM_BR_PREVIEWCLOSED);
  for (int i = 0; i < 20 && alive; ++i) ProcessMessages();
  EXPECT_TRUE(alive.isNull());
}

TEST(PreviewFrame, PageFileSavesAndLoadsBack) {
  PreviewRig rig;
  TZpdPreviewFrame* f = rig.open();
  ASSERT_NE(f, nullptr);
  const int pages = f->PrintJob->PageCount();
  const QString file = testkit::tempDir() + QStringLiteral("/preview.BRP");
  // Removes what an earlier run may have left, so the size check below proves that this save wrote
  // the file.
  QFile::remove(file);
  TPreviewFileRequest asked;
  // Stands in for the file dialog, for the save and the load alike. It keeps the request, so asked
  // describes the latest call: first the save, then the load.
  SetPreviewFileChooser([&](const TPreviewFileRequest& r, QString& name, int& index) {
    asked = r;
    name = file;
    index = 1;
    return true;
  });
  f->btn_SaveReportClick(nullptr);
  EXPECT_TRUE(asked.Save);
  EXPECT_EQ(asked.Title, QStringLiteral("Save report"));
  EXPECT_EQ(asked.DefaultExt, QStringLiteral("BRP"));
  EXPECT_EQ(asked.Filter, ExportFilterLibrary().SaveDialogFilter());
  EXPECT_TRUE(asked.Filter.contains(QStringLiteral("(*.BRP)|*.BRP|"))) << asked.Filter.toStdString();
  EXPECT_TRUE(asked.Filter.contains(QStringLiteral("|*.PDF"))) << "the system's filters are offered";
  ASSERT_TRUE(QFileInfo(file).size() > 0);

  // The pages come back from the file; they print but are not set up.
  f->btn_LastPageClick(nullptr);
  f->btn_LoadReportClick(nullptr);
  EXPECT_FALSE(asked.Save);
  EXPECT_EQ(asked.Title, QStringLiteral("Load report"));
  EXPECT_EQ(asked.Filter, QStringLiteral("Band report file (*.BRP)|*.BRP"));
  EXPECT_TRUE(f->PrintJob->LoadedFromFile());
  EXPECT_EQ(f->PrintJob->PageCount(), pages);
  EXPECT_EQ(f->StatusBar->Panels()->Items(0)->Text(), QStringLiteral("صفحه 1 از %1").arg(pages));
  // Loaded pages have no report behind them, so there is nothing for a print setup to change,
  // though they can still be printed.
  EXPECT_FALSE(f->btn_PrintSetup->Enabled());
  EXPECT_TRUE(f->btn_Print->Enabled());
  EXPECT_EQ(f->GetReport(), nullptr);

  // A missing file changes nothing; a damaged one is refused and the pages
  // stay.
  SetPreviewFileChooser([&](const TPreviewFileRequest&, QString& name, int&) {
    name = testkit::tempDir() + QStringLiteral("/missing.BRP");
    return true;
  });
  {
    ModalSteps steps;
    // The missing file is reported in a message and the click returns normally, unlike the damaged
    // file below, which throws.
    steps.Answer(mrOk);
    f->btn_LoadReportClick(nullptr);
    EXPECT_EQ(steps.Messages, QStringList{QStringLiteral("File does not exist")});
  }
  const QString damaged = testkit::tempDir() + QStringLiteral("/damaged.BRP");
  {
    // The block ends before the load, so the QFile is closed and its text is on disk when the
    // preview reads it.
    QFile d(damaged);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write("not a page file at all");
  }
  SetPreviewFileChooser([&](const TPreviewFileRequest&, QString& name, int&) {
    name = damaged;
    return true;
  });
  // After the throw, both the page count and the job shown in the preview must be the ones from
  // before.
  EXPECT_ANY_THROW(f->btn_LoadReportClick(nullptr));
  EXPECT_EQ(f->PrintJob->PageCount(), pages);
  EXPECT_EQ(f->BRPreview->Printer(), f->PrintJob);
  // An empty function takes the chooser out again, since it refers to a local string that ends
  // with this test.
  SetPreviewFileChooser({});
}

TEST(PreviewFrame, PrintsAllPagesOrTheCurrentOneIntoAFile) {
  if (!PrintersPresent() || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
    GTEST_SKIP() << "no printer or no pdfinfo";
  PreviewRig rig;
  TZpdPreviewFrame* f = rig.open();
  ASSERT_NE(f, nullptr);
  const int pages = f->PrintJob->PageCount();
  TBandReportPrinterSettings* s = rig.report->PrinterSettings();
  const QString all = testkit::tempDir() + QStringLiteral("/preview-all.pdf");
  // A file left by an earlier run could have the right page count and hide a print that wrote
  // nothing.
  QFile::remove(all);
  s->PrintToFile = true;
  s->OutputFileName = all;
  f->btn_PrintClick(nullptr);
  EXPECT_EQ(pdfPages(all), pages);

  const QString one = testkit::tempDir() + QStringLiteral("/preview-one.pdf");
  QFile::remove(one);
  s->OutputFileName = one;
  // Range 2 to 4 with even pages would print two pages, 2 and 4. The single page in the file
  // therefore proves that printing the current page sets range and parity aside, and the checks
  // after it prove that they are put back.
  s->FirstPage = 2;
  s->LastPage = 4;
  s->PageParity = TBRPageParity::Even;
  // The print job has a range of its own besides the settings, so both are set here and both are
  // checked for their old values.
  f->PrintJob->FirstPage = 2;
  f->PrintJob->LastPage = 4;
  f->btn_LastPageClick(nullptr);
  f->mi_PrintCurPageClick(nullptr);
  EXPECT_EQ(pdfPages(one), 1);
  EXPECT_EQ(s->FirstPage, 2);
  EXPECT_EQ(s->LastPage, 4);
  EXPECT_EQ(s->PageParity, TBRPageParity::Even);
  EXPECT_EQ(f->PrintJob->FirstPage, 2);

  // A print that fails still gives the range back.
  s->OutputFileName = testkit::tempDir() + QStringLiteral("/no-such-folder/x.pdf");
  f->btn_FirstPageClick(nullptr);
  EXPECT_ANY_THROW(f->mi_PrintCurPageClick(nullptr));
  EXPECT_EQ(s->FirstPage, 2);
  EXPECT_EQ(s->LastPage, 4);
  EXPECT_EQ(s->PageParity, TBRPageParity::Even);
  EXPECT_EQ(f->PrintJob->LastPage, 4);

  // A report previewed from the print designer is not printed from here.
  rig.report->DesignPreview = true;
  // Written as a try block because the message is compared too; a click that prints without
  // throwing runs into ADD_FAILURE.
  try {
    f->btn_PrintClick(nullptr);
    ADD_FAILURE() << "printed";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8(SPrintDuringDesignPreview));
  }
  // Cleared again so that the rig closes its preview as an ordinary one.
  rig.report->DesignPreview = false;
}

// The application object as far as the preview asks it: mail and rights.
class TMailApp : public TOrvaCltApp {
 public:
  explicit TMailApp(TComponent* owner) : TOrvaCltApp(owner) {}
  // Starts as a refusal; the test switches it on for the second click.
  bool Allowed = false;
  QList<int> Asked;
  int GetFacilityCount() override { return 60; }
  QString GetDBNamePrefix() override { return QStringLiteral("_VivUR_"); }
  bool CanSendMail() override { return true; }
  // Notes the facility before refusing, so the test can see which right was asked for even when
  // Abort ends the call with EAbort.
  void RequireRight(int n) override {
    Asked << n;
    if (!Allowed) Abort();
  }
};

TEST(PreviewFrame, EmailNeedsItsFacilityBeforeTheMailMakerRuns) {
  auto* app = Create<TMailApp>(nullptr);
  {
    // The inner block destroys the rig and its preview before the application object they may ask
    // is freed.
    PreviewRig rig;
    TZpdPreviewFrame* f = rig.open();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->btn_SendEmail->Enabled());
    int exports = 0;
    bool mailMaker = false;
    // Counts the exports and notes whether the filter was the mail maker, so the test can tell
    // that the click reached it.
    f->PrintJob->OnExportToFilter = [&](TBRExportFilter* filter) {
      ++exports;
      mailMaker = dynamic_cast<TZpdMailMaker*>(filter) != nullptr;
    };
    // The right has to be asked before any export begins: one facility noted, and still no export.
    EXPECT_THROW(f->btn_SendEmailClick(nullptr), EAbort);
    EXPECT_EQ(app->Asked, QList<int>{MailFacility});
    EXPECT_EQ(exports, 0);
    app->Allowed = true;
    f->btn_SendEmailClick(nullptr);
    // One export over both clicks, so the refused one added nothing.
    EXPECT_EQ(exports, 1);
    EXPECT_TRUE(mailMaker);
  }
  app->Free();
}

TEST(PreviewFrame, PrintSetupDialogAppliesToTheReport) {
  if (PrinterNames().size() < 2) GTEST_SKIP() << "the test CUPS is not running";
  PreviewRig rig;
  auto* dlg = Create<TZpdPrintSetupDlg>(nullptr);
  // Load fills the dialog from the report without counting as a change, so Apply is still disabled
  // afterwards.
  dlg->Load(rig.report);
  EXPECT_EQ(dlg->GetText(), QStringLiteral("چاپ"));
  EXPECT_FALSE(dlg->PrnSetupFrame->cb_MD->Visible());
  EXPECT_FALSE(dlg->btn_Apply->Enabled());
  dlg->PrnSetupFrame->edt_NumOfCopies->SetText(QStringLiteral("4"));
  EXPECT_TRUE(dlg->btn_Apply->Enabled()) << "a change enables apply";
  // Applying writes the settings into the report while the dialog stays, and disables the button
  // until the next change.
  dlg->btn_ApplyClick(nullptr);
  EXPECT_FALSE(dlg->btn_Apply->Enabled());
  EXPECT_EQ(rig.report->PrinterSettings()->Copies, 4);
  dlg->Free();
}

}  // namespace

namespace {

// Goes through Print directly, with no preview opened, so the file settings must be obeyed on that
// way too.
TEST(PreviewFrame, APrintWithPrintToFileWritesTheNamedFile) {
  if (!PrintersPresent() || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
    GTEST_SKIP() << "no printer or no pdfinfo";
  PreviewRig rig;
  const QString file = testkit::tempDir() + QStringLiteral("/print-to-file.pdf");
  // Without this, an old file could satisfy the page count.
  QFile::remove(file);
  TBandReportPrinterSettings* s = rig.report->PrinterSettings();
  s->PrintToFile = true;
  s->OutputFileName = file;
  rig.report->Print();
  EXPECT_GT(pdfPages(file), 3);
}

}  // namespace

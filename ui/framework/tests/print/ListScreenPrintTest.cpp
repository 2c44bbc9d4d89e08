// Ctrl+P on the units list screen, end to end on both backends, in process
// and over HTTP: the print dialog opens, and the list it prints (a template
// whose row band shows the columns of the stored print form) reaches the
// test queue, a file the user named, or a preview docked under the screen.
#include "PrintDbFixture.h"
#include "ModalSteps.h"

#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/ZpdPreviewFrame.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <QPointer>

namespace {

// The list screen with its print hook.
class TUnitsPrintFrame : public TUnitsListFrame {
 public:
  using TUnitsListFrame::TUnitsListFrame;
  // Number of the stored column set the next template is built with; SetUp fills it in once the
  // insert has returned the key.
  int MDNum = 0;
  // Turns null by itself when the template widget is destroyed, so the tests can check its
  // lifetime without touching freed memory.
  QPointer<QWidget> Template;
  TPrnTemplate* CreatePrnTemplate() override {
    auto* app = OrvaCltApp();
    auto* t = Create<TSimpleTemplate>(nullptr, true, 7, MDNum, app->SingleMDCDS(), app->SingleZpdCDS(),
                                      static_cast<IAppServer*>(app->DCOMConn()), app->dd_Units);
    Template = t;
    return t;
  }
  TZpdPrintDlg* CreatePrnDlg() override { return Create<TZpdPrintDlg>(nullptr); }
};

// SetUp stores a template and a column set, then docks the list screen in a shown host. A test
// calls newTitle, then pressCtrlP with a callback that works the dialog, and then looks for the
// output.
class ListScreenPrintTest : public PrintDbTest {
 protected:
  void SetUp() override {
    PrintDbTest::SetUp();
    // A skip or fatal failure in the base only returns from the base, so it is checked again here;
    // host then stays null.
    if (IsSkipped() || HasFatalFailure()) return;
    // The inner insert runs first because the column set row stores the template's key. Parent 0
    // is stored as null, which makes this template the root of its chain.
    colSet = insertColumnSet(columnSetText(), QStringLiteral("دو ستون"),
                             insertTemplate(onTitle(label("lblList", "LIST-TEMPLATE", 0) + titleExpr()), QStringLiteral("فهرست"), 0));
    RegisterZpdPreview();
    host = Create<TParentForm>(nullptr);
    host->SetBounds(0, 0, 1000, 700);
    host->Show();
    frame = Create<TUnitsPrintFrame>(host, app->dd_Units, static_cast<IAppServer*>(app->DCOMConn()), nullptr, 0, host,
                                     nullptr, 3, 100, 500, 1000, nullptr, false, true);
    frame->MDNum = colSet;
    frame->btn_Print->SetVisible(true);
    frame->Dock();
    ProcessMessages();
  }
  void TearDown() override {
    // The chooser of the file test refers to a local of the test body, which is gone by now, so it
    // must not stay installed.
    SetPrintFileChooser({});
    if (host) {
      // Walks a copy of the list, so freeing a preview can't upset the loop if it changes
      // host->Frames.
      for (TChildFrame* f : std::vector<TChildFrame*>(host->Frames))
        if (auto* p = dynamic_cast<TZpdPreviewFrame*>(f)) p->Free();
      ProcessMessages();
      host->Free();
    }
    PrintDbTest::TearDown();
  }
  // Ctrl+P, with the dialog answered by `answer`.
  void pressCtrlP(const std::function<void(TZpdPrintDlg*)>& answer) {
    // The step is queued before the key is sent, because the modal dialog is answered while
    // FrameKeyDown is still running.
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TZpdPrintDlg*>(f);
      // A failed assertion leaves only this lambda; dialogSeen then stays false and the answer is
      // not run.
      ASSERT_NE(d, nullptr) << f->GetText().toStdString();
      dialogSeen = true;
      answer(d);
    });
    // Passed by reference: the handler sets it to 0 to mark the key as used.
    quint16 key = 'P';
    frame->FrameKeyDown(key, TShiftState(1u << ssCtrl));
    EXPECT_EQ(key, 0) << "Ctrl+P is the screen's";
  }
  static void chooseQueue(TZpdPrintDlg* d) {
    TPrinterSetupFrame* p = d->PrnSetupFrame;
    p->cb_Printers->SetItemIndex(int(p->cb_Printers->Items()->IndexOf(qEnvironmentVariable("VIVUR_CUPS_PRINTER"))));
    // Called by hand, so the frame acts on the new selection whether or not setting the index from
    // code raises the event.
    p->cb_PrintersChange(p->cb_Printers);
  }
  // Returns the first preview among the host's frames, or null while there is none, so it can be
  // polled.
  TZpdPreviewFrame* preview() const {
    for (TChildFrame* f : host->Frames)
      if (auto* p = dynamic_cast<TZpdPreviewFrame*>(f)) return p;
    return nullptr;
  }

  int colSet = 0;
  bool dialogSeen = false;
  TParentForm* host = nullptr;
  TUnitsPrintFrame* frame = nullptr;
};

TEST_P(ListScreenPrintTest, CtrlPPrintsTheListOnTheQueue) {
  // Also sets the unit definition's print description, so it has to run before Ctrl+P for the job
  // to carry this title.
  const QString title = newTitle("list");
  pressCtrlP([](TZpdPrintDlg* d) {
    chooseQueue(d);
    d->btn_Print->Click();
  });
  EXPECT_TRUE(dialogSeen);
  // A print leaves the template to the screen, which frees it.
  EXPECT_TRUE(frame->Template.isNull());
  EXPECT_GE(analyzed, 1);
  const QString pdf = cupsqueue::WaitForPdf(title);
  ASSERT_FALSE(pdf.isEmpty());
  EXPECT_GE(cupsqueue::PdfPages(pdf), 1);
}

TEST_P(ListScreenPrintTest, PrintToFileWritesTheNamedFile) {
  const QString title = newTitle("file");
  const QString file = testkit::tempDir() + QStringLiteral("/units.pdf");
  SetPrintFileChooser([&](const QString&, const QString&, const QString&, const QString&) { return file; });
  pressCtrlP([](TZpdPrintDlg* d) {
    chooseQueue(d);
    TPrinterSetupFrame* p = d->PrnSetupFrame;
    p->cb_PrintToFile->SetChecked(true);
    p->cb_PrintToFileClick(p->cb_PrintToFile);
    // Asks the chooser installed above, which answers with `file`; this must come before the print
    // click.
    p->btn_BrowseClick(nullptr);
    d->btn_Print->Click();
  });
  ASSERT_TRUE(QFileInfo::exists(file));
  const QString text = pdfText(file);
  for (const QString& s : {title, QStringLiteral("LIST-TEMPLATE"), QStringLiteral("COL-NAME"), QStringLiteral("واحد 1"),
                           QStringLiteral("واحد 40")})
    EXPECT_TRUE(text.contains(norm(s))) << s.toStdString();
  // The file, not the queue, got the job: a job sent after it comes out alone.
  ASSERT_TRUE(cupsqueue::QueueDrained());
  // The title holds the process id and a counter, so a match could not come from another test's
  // job.
  EXPECT_TRUE(QDir(qEnvironmentVariable("VIVUR_CUPS_OUT")).entryList({QStringLiteral("*%1*").arg(title)}).isEmpty());
}

TEST_P(ListScreenPrintTest, PreviewDocksUnderTheScreenAndClosingFreesTheTemplate) {
  newTitle("preview");
  pressCtrlP([](TZpdPrintDlg* d) { d->btn_Preview->Click(); });
  EXPECT_EQ(analyzed, 0);
  TZpdPreviewFrame* p = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (p = preview()) != nullptr; }));
  EXPECT_EQ(p->ParentFrame, frame);
  ASSERT_FALSE(frame->Template.isNull()) << "the preview holds the template";
  // PrintJob may still be null when the frame appears; the page count is read only after the job
  // has finished.
  ASSERT_TRUE(waitUntil([&] { return p->PrintJob && p->PrintJob->Status() == TBRPrinterStatus::Finished; }));
  EXPECT_GE(p->PrintJob->PageCount(), 1);
  // The picture's name does not tell the backend or road, so a single combination writes it and
  // the others don't overwrite it.
  if (backend() == DbBackend::SQLite && !isHttp()) {
    const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    QDir().mkpath(dir);
    EXPECT_TRUE(host->grab().save(dir + QStringLiteral("/list-print-preview.png")));
  }
  p->Free();
  // The template may outlive the call to Free for a while, so its release is waited for instead of
  // checked at once.
  EXPECT_TRUE(waitUntil([&] { return frame->Template.isNull(); }, 10000));
}

}  // namespace

VIVUR_CDSFRAME_ROADS(ListScreenPrintTest);

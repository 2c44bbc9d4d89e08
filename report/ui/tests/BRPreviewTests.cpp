/*
 * Drives the preview control, the standard preview window and the export filter list. The preview
 * tests record pages in a TBRPrinter, attach it to a control and read back zoom, page number and
 * image; one of them runs the printer from a worker thread and collects its messages on this
 * thread. Where a test holds both objects, the printer is declared first, so it is destroyed last.
 * The filter tests need no printer: they check the file type text for a save dialog and the base
 * filter's behaviour.
 */
#include "report/ui/BRExportFilter.h"
#include "report/ui/BRPreview.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/tests/PrintFixture.h"

#include "platform/testkit/TestEnv.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screenshot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <thread>

namespace {

// Holds a control without an owner for one test and ends it with Free(). A copy would free the
// same control twice, so keep it a plain local.
struct Preview {
  TBRPreview* control = Create<TBRPreview>(nullptr);
  ~Preview() { control->Free(); }
  TBRPreview* operator->() const { return control; }
};

TEST(BRPreview, NewPreviewAndImageSizes) {
  TBRPrinter p;  // outlives the preview, whose freeing detaches it
  Preview pv;
  EXPECT_EQ(pv->Width(), 250);
  EXPECT_EQ(pv->Height(), 250);
  EXPECT_EQ(pv->Zoom(), 100);
  EXPECT_EQ(pv->ZoomMode(), TBRZoomMode::Explicit);
  EXPECT_EQ(pv->PageNumber(), 1);
  // Without a printer: the Letter size in millimetres taken as pixels.
  EXPECT_EQ(pv->Image()->Width(), 220);
  EXPECT_EQ(pv->Image()->Height(), 283);
  RecordRun(p, 2);
  pv->AttachPrinter(&p);
  // Both sizes are the page plus 4 pixels each way: Letter as 216 x 279 gives 220 x 283, and the
  // recorded A4 page of 794 x 1123 gives 798 x 1127.
  EXPECT_EQ(pv->Image()->Width(), 798);
  EXPECT_EQ(pv->Image()->Height(), 1127);
  EXPECT_TRUE(pv->Image()->HasPage());
}

TEST(BRPreview, ZoomLimits) {
  // The accepted range is 2 to 2000, both ends included. A value outside it is not moved to the
  // nearest limit: 2001 ends at 100, the zoom of a new control, not at 2000.
  const struct {
    int zoom, result;
  } cases[] = {{1, 100}, {2001, 100}, {2, 2}, {2000, 2000}, {0, 100}, {150, 150}};
  for (const auto& c : cases) {
    Preview pv;
    pv->SetZoom(c.zoom);
    EXPECT_EQ(pv->Zoom(), c.result) << c.zoom;
  }
}

TEST(BRPreview, FitModes) {
  TBRPrinter p;
  Preview pv;
  RecordRun(p, 1);
  pv->AttachPrinter(&p);
  pv->SetBounds(0, 0, 600, 800);
  pv->FitPage();
  EXPECT_EQ(pv->Zoom(), 68);
  EXPECT_EQ(pv->ZoomMode(), TBRZoomMode::FitPage);
  pv->FitWidth();
  EXPECT_EQ(pv->Zoom(), 68);  // round(600 / 794 * 90)
  EXPECT_EQ(pv->ZoomMode(), TBRZoomMode::FitWidth);
  pv->SetBounds(0, 0, 1200, 800);
  // round(1200 / 794 * 90) = 136, without another call to FitWidth.
  EXPECT_EQ(pv->Zoom(), 136);  // the mode is applied again on resizing
  pv->SetZoom(50);
  EXPECT_EQ(pv->ZoomMode(), TBRZoomMode::Explicit);
}

TEST(BRPreview, PageChoice) {
  TBRPrinter p;
  Preview pv;
  pv->SetPageNumber(2);  // no printer
  EXPECT_EQ(pv->PageNumber(), 1);
  RecordRun(p, 3);
  pv->AttachPrinter(&p);
  // With three pages only 1 to 3 are accepted; other numbers leave the current page as it was.
  for (int n : {0, -1, 4}) {
    pv->SetPageNumber(n);
    EXPECT_EQ(pv->PageNumber(), 1) << n;
  }
  pv->SetPageNumber(3);
  EXPECT_EQ(pv->PageNumber(), 3);
  EXPECT_EQ(pv->Image()->PageNumber(), 3);
}

TEST(BRPreview, PrinterMessagesReachTheEvents) {
  TBRPrinter p;
  Preview pv;
  pv->AttachPrinter(&p);
  EXPECT_EQ(p.Preview(), pv.control);
  EXPECT_TRUE(p.ShowingPreview());
  QList<int> available, progress;
  QStringList texts;
  pv->OnPageAvailable = [&](TObject*, int n) { available << n; };
  pv->OnProgressUpdate = [&](TObject*, int n) { progress << n; };
  pv->OnStatMsg = [&](TObject*, const QString& t) { texts << t; };
  p.BeginRun();
  std::thread worker([&] {
    for (int n = 1; n <= 3; ++n) {
      p.NewPage();
      DrawSamplePage(p, n);
      p.PostProgress(n * 30);
    }
    p.SetStatusText(QStringLiteral("در حال چاپ"));
    // The same text a second time must not raise a second event; the check below expects one
    // entry.
    p.SetStatusText(QStringLiteral("در حال چاپ"));
    p.EndRun();
  });
  worker.join();
  // The lists have no lock. The worker is joined first, then the event loop delivers what was
  // queued for this thread, and only then are they read.
  QCoreApplication::processEvents();
  EXPECT_EQ(available, (QList<int>{1, 2, 3}));
  EXPECT_EQ(progress, (QList<int>{30, 60, 90}));
  EXPECT_EQ(texts, QStringList{QStringLiteral("در حال چاپ")});
  EXPECT_TRUE(pv->Image()->HasPage());
  EXPECT_EQ(pv->Zoom(), 100);
}

TEST(BRPreview, FreeingThePreviewDetachesItsPrinter) {
  TBRPrinter p;
  bool closed = false;
  p.OnPreviewClosed = [&] { closed = true; };
  // Created without the Preview holder, because the test frees the control itself and then looks
  // at the printer.
  auto* pv = Create<TBRPreview>(nullptr);
  pv->AttachPrinter(&p);
  p.BeginRun();
  pv->Free();
  EXPECT_EQ(p.Preview(), nullptr);
  EXPECT_FALSE(p.ShowingPreview());
  EXPECT_TRUE(closed);
  EXPECT_TRUE(p.Cancelled());  // a busy run is cancelled
  p.AbortRun();
}

TEST(BRPreview, StandardPreviewShowsAPersianPage) {
  TBRPrinter p;
  RecordRun(p, 2);
  EXPECT_EQ(&PreviewInterfaceClass(), &TBRStandardPreviewInterface::StaticClassInfo());
  p.ShowPreview();
  auto* form = dynamic_cast<TCustomForm*>(p.PreviewWindow());
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Caption(), QStringLiteral("Print Preview"));
  EXPECT_EQ(p.Preview() != nullptr, true);
  const QString png = testkit::tempDir() + QStringLiteral("/standard-preview.png");
  SaveScreenshot(form, png);
  if (!qEnvironmentVariableIsEmpty("VIVUR_SCREENSHOT_DIR"))
    SaveScreenshot(form, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR") + QStringLiteral("/standard-preview.png"));
  const QImage shot = GrabControl(form);
  int dark = 0;
  // Samples every second pixel each way below the top 60 rows. More than 200 dark samples show
  // that the page content was drawn and the window is not blank.
  for (int y = 60; y < shot.height(); y += 2)
    for (int x = 0; x < shot.width(); x += 2) dark += qGray(shot.pixel(x, y)) < 80;
  EXPECT_GT(dark, 200);
  // The window closes on the printer's request.
  p.CloseOpenPreview();
  QCoreApplication::processEvents();
  // processEvents() leaves deferred deletions alone, so they are sent explicitly after the closing
  // request has been handled; the last pass handles whatever the deletion itself queued.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  EXPECT_EQ(p.Preview(), nullptr);
}

class HtmlFilter : public TBRExportFilter {
 public:
  using TBRExportFilter::TBRExportFilter;
  QString FilterName() const override { return QStringLiteral("HTML"); }
  QString FilterExtension() const override { return QStringLiteral("htm"); }
};

class PdfFilter : public TBRExportFilter {
 public:
  using TBRExportFilter::TBRExportFilter;
  QString FilterName() const override { return QStringLiteral("PDF"); }
  QString FilterExtension() const override { return QStringLiteral("pdf"); }
};

TEST(BRExportFilterLibrary, FileTypeList) {
  TBRExportFilterLibrary lib;
  const QString saved = QStringLiteral("گزارش ذخيره شده (*.BRP)|*.BRP");
  EXPECT_EQ(lib.SaveDialogFilter(), saved);
  lib.AddFilter(&CreateExportFilter<HtmlFilter>);
  lib.AddFilter(&CreateExportFilter<PdfFilter>);
  // Each filter adds its name with the pattern, then the pattern alone, in the order of adding and
  // after the entry for saved reports.
  EXPECT_EQ(lib.SaveDialogFilter(), saved + QStringLiteral("|HTML (*.htm)|*.htm|PDF (*.pdf)|*.pdf"));
  EXPECT_EQ(lib.SaveDialogFilter().count(QLatin1Char('|')), 5);  // three entries
  lib.RemoveFilter(&CreateExportFilter<TBRExportFilter>);  // never added
  EXPECT_EQ(lib.Filters().size(), 2u);
  // A filter is identified by the address of its factory function, so the same template instance
  // has to be given for adding and removing.
  lib.RemoveFilter(&CreateExportFilter<HtmlFilter>);
  EXPECT_EQ(lib.SaveDialogFilter(), saved + QStringLiteral("|PDF (*.pdf)|*.pdf"));
  // PDF has moved up to index 0. FilterClass is the factory, and the caller owns the filter it
  // returns.
  const std::unique_ptr<TBRExportFilter> made = lib.Filters()[0].FilterClass(QStringLiteral("/tmp/x.pdf"));
  EXPECT_EQ(made->FileName, QStringLiteral("/tmp/x.pdf"));
}

TEST(BRExportFilter, BaseBehaviour) {
  TBRExportFilter f(QStringLiteral("out"));
  EXPECT_EQ(f.FilterDescription(), QStringLiteral("Abstract non-working export filter"));
  EXPECT_EQ(f.FilterName(), QStringLiteral("Abstract filter"));
  EXPECT_TRUE(f.FilterExtension().isEmpty());
  EXPECT_FALSE(f.IsUnpaged());
  EXPECT_FALSE(f.UsesRecordedPages());
  TFont font;
  f.StartExport(2100, 2970, &font);
  // Active is set from StartExport until FinishExport.
  EXPECT_TRUE(f.Active);
  f.FinishExport();
  EXPECT_FALSE(f.Active);
}

}  // namespace

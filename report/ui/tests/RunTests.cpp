// Running reports: print to the test queue, previews, the background run
// and its wait form, cancelling, export runs, print setup and composites.
#include "report/ui/tests/ReportRig.h"
#include "report/ui/tests/CupsQueue.h"

#include "platform/print/Printers.h"
#include "platform/testkit/TestEnv.h"
#include "report/ui/BRCompositeReport.h"
#include "report/ui/BRExportFilter.h"
#include "report/ui/BRPreview.h"
#include "report/ui/BRPrintDialog.h"
#include "report/ui/OrvaBRExporter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <atomic>

namespace {

// Checks the condition first and then pumps the event loop in slices of up to 20 ms, so events
// queued for this thread are delivered while a test waits. Running out of time is silent: the
// function just returns, and the caller has to test the condition again afterwards.
void waitUntil(const std::function<bool()>& done, int ms = 60000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The row count must stay a multiple of the group count. A row's group is i / (300 / 10), so row
// 299 falls in group 9, the last slot of groupSums. With 305 rows the divisor would still be 30
// and row 304 would index slot 10, past the end.
const int kRows = 300, kRunGroups = 10;

// 300 Persian rows in ten groups: title, column header, group header and
// footer with the group's sum, detail, summary with the grand total, and a
// page footer with the page number.
struct LedgerRig : ReportRig {
  // The report gets only the raw pointer, so the rig has to hold the data set for as long as
  // reports run on it.
  std::unique_ptr<TClientDataSet> ds;
  // Expected figures, added up here apart from the report's own SUM so that the two can be
  // compared.
  Currency total;
  std::vector<Currency> groupSums;
  LedgerRig() {
    ds = std::make_unique<TClientDataSet>();
    ds->Name = QStringLiteral("Rows");
    ds->FieldDefs().Add(QStringLiteral("Grp"), TFieldType::ftWideString, 30);
    ds->FieldDefs().Add(QStringLiteral("Name"), TFieldType::ftWideString, 40);
    ds->FieldDefs().Add(QStringLiteral("Dt"), TFieldType::ftWideString, 10);
    ds->FieldDefs().Add(QStringLiteral("Amount"), TFieldType::ftCurrency);
    ds->CreateDataSet();
    groupSums.assign(kRunGroups, Currency());
    for (int i = 0; i < kRows; ++i) {
      const int g = i / (kRows / kRunGroups);
      // Amounts rise by 7 per row, so no two groups share a sum: group 1 gives 30 * 1000 + 7 * 435
      // = 33045, group 2 gives 39345, and all 300 rows give 613950. A sum carried into the wrong
      // group therefore shows up as a wrong text.
      const Currency amount(1000 + i * 7);
      ds->AppendRecord({QStringLiteral("گروه %1").arg(g + 1), QStringLiteral("مشتري شماره %1").arg(i + 1),
                        QStringLiteral("1402/%1/%2").arg(g % 12 + 1, 2, 10, QLatin1Char('0')).arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
                        QVariant::fromValue(amount)});
      groupSums[size_t(g)] = groupSums[size_t(g)] + amount;
      total = total + amount;
    }
    // Appending leaves the cursor on the last row, so it is moved back to the first one.
    ds->First();
    report->SetDataSet(ds.get());
    // Replaces the left-to-right mode that the base rig has just set.
    report->SetBiDiMode(bdRightToLeft);
    // The process id keeps the title distinct between test processes running at the same time; the
    // print test finds its PDF on the queue by this title.
    report->ReportTitle = QStringLiteral("vivur-ledger-%1").arg(QCoreApplication::applicationPid());
    text(band(rbTitle, 15), QStringLiteral("دفتر مشتريان"));
    text(band(rbColumnHeader, 8), QStringLiteral("نام و مبلغ"));
    auto* group = add<TBRGroup>(QStringLiteral("Grp"), 8);
    group->Expression = QStringLiteral("Rows.Grp");
    text(group, QString(), QStringLiteral("Rows.Grp"));
    TBRCustomBand* detail = band(rbDetail, 6);
    text(detail, QString(), QStringLiteral("Rows.Name"));
    text(detail, QString(), QStringLiteral("Rows.Dt"))->Size()->SetLeft(70);
    text(detail, QString(), QStringLiteral("Rows.Amount"))->Size()->SetLeft(110);
    TBRCustomBand* gf = band(rbGroupFooter, 8);
    // Ties the footer to the group, so that it prints as each group ends and not as a band of its
    // own.
    group->SetFooterBand(gf);
    TLogPrintable* sum = text(gf, QString(), QStringLiteral("'جمع گروه ' + SUM(Rows.Amount)"));
    // Must be set before the run, because Prepare reads it when it decides whether to register the
    // control for record notifications. Without the registration no amounts would reach SUM.
    sum->Accumulate = true;
    // Clears the aggregate when the group changes. Without it the second footer would show 33045 +
    // 39345 = 72390 in place of 39345.
    sum->ResetOnGroup = true;
    sum->Size()->SetWidth(80);
    TLogPrintable* grand = text(band(rbSummary, 10), QString(), QStringLiteral("'جمع كل ' + SUM(Rows.Amount)"));
    // There is no reset on group here, so this SUM runs on over all ten groups up to the grand
    // total.
    grand->Accumulate = true;
    grand->Size()->SetWidth(80);
    text(band(rbPageFooter, 8), QString(), QStringLiteral("'صفحه ' + PAGENUMBER"));
  }
  // Formats an expected amount through the same BRResultText that the printed controls use, so the
  // comparisons do not depend on how numbers are written.
  static QString amountText(Currency c) { return BRResultText(TBREvResult::Float(c.toDouble())); }
};

TEST(Run, ALedgerPrintsOnTheQueueAndPreviewsWithItsSumsAndPageCount) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  LedgerRig rig;
  rig.report->PrinterSettings()->PrinterIndex = int(PrinterNames().indexOf(qEnvironmentVariable("VIVUR_CUPS_PRINTER")));
  int afterPrint = 0;
  rig.report->AfterPrint = [&](TObject*) { ++afterPrint; };
  rig.report->Print();
  EXPECT_EQ(afterPrint, 1);
  EXPECT_TRUE(rig.report->Available());
  // Copied out now, because the log is cleared before the preview run and the two runs are
  // compared text by text.
  const QStringList printedTexts = [&] {
    QStringList out;
    for (const PrintRecord& r : rig.log) out << r.Text;
    return out;
  }();
  // Records are logged in print order, so the page of the last one is the page count of the run.
  const int printedPages = rig.log.back().Page;
  const QString pdf = cupsqueue::WaitForPdf(rig.report->ReportTitle);
  ASSERT_FALSE(pdf.isEmpty());
  EXPECT_EQ(cupsqueue::PdfPages(pdf), printedPages);
  EXPECT_GT(printedPages, 5);

  // The preview records the same pages; they go to a PDF file whose text
  // is read back.
  rig.log.clear();
  const QString file = testkit::tempDir() + QStringLiteral("/ledger.pdf");
  int previewPages = 0;
  TBRPreview* preview = nullptr;
  // Called from within Preview(), at a point where the pages may still be in the making. It
  // therefore only attaches a preview and starts a timer, which does the rest once the run is
  // over.
  rig.report->OnPreview = [&](TObject*) {
    preview = Create<TBRPreview>(rig.form);
    preview->AttachPrinter(rig.report->BRPrinter());
    auto* timer = new QTimer;
    // The timer is captured by value since the handler's local pointer is gone when the timeout
    // fires; the test's own variables outlive the preview and are captured by reference.
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
      TBRPrinter* p = rig.report->BRPrinter();
      // Too early is not an error: the next tick, 10 ms later, tries again.
      if (!rig.report->Available() || !p || p->Status() != TBRPrinterStatus::Finished) return;
      // A timer must not be deleted outright inside its own timeout signal, so its deletion is
      // left to the event loop.
      timer->deleteLater();
      previewPages = p->PageCount();
      p->Job().SetOutputFile(file);
      p->PrintRecordedPages();
      // Detaching comes last, because a preview that lets go of its printer makes the report
      // release it, and p is used up to here.
      preview->AttachPrinter(nullptr);
    });
    timer->start(10);
  };
  rig.report->Preview();
  EXPECT_EQ(previewPages, printedPages);
  QStringList previewTexts;
  for (const PrintRecord& r : rig.log) previewTexts << r.Text;
  EXPECT_EQ(previewTexts, printedTexts);
  // pdftotext marks embedded runs with directional formatting characters.
  const QString text = cupsqueue::Tool("pdftotext", {file, QStringLiteral("-")})
                           .remove(QRegularExpression(QStringLiteral("[\u200E\u200F\u202A-\u202E]")))
                           .normalized(QString::NormalizationForm_KC);
  // Text taken from a PDF can hold Arabic letters as presentation forms. NFKC folds these to the
  // plain letters, and both sides need it for the search to match.
  auto has = [&](const QString& s) { return text.contains(s.normalized(QString::NormalizationForm_KC)); };
  EXPECT_TRUE(has(QStringLiteral("دفتر مشتريان")));
  EXPECT_TRUE(has(QStringLiteral("مشتري شماره 300")));
  EXPECT_TRUE(has(QStringLiteral("جمع كل ") + LedgerRig::amountText(rig.total))) << rig.total.toDouble();
  for (const Currency& s : rig.groupSums) EXPECT_TRUE(has(QStringLiteral("جمع گروه ") + LedgerRig::amountText(s)));
  EXPECT_TRUE(has(QStringLiteral("صفحه %1").arg(printedPages)));
}

// A wait form that keeps what it receives.
struct Received {
  // Offsets from WM_USER, in order of arrival.
  std::vector<unsigned> messages;
  QString errorText;
  // Set by the form's destructor, which is how a test learns that the form has been freed without
  // touching the pointer to it.
  bool gone = false;
  std::function<void(unsigned)> onMessage;
};

// A wait form that notes messages WM_USER to WM_USER + 9 and still passes them on to TForm. It
// writes to its Received up to and including its destructor, so that object must outlive the form.
class TWaitProbe : public TForm {
 public:
  TWaitProbe(Received* r) : TForm(nullptr), r_(r) {}
  ~TWaitProbe() override { r_->gone = true; }
  void WndProc(TMessage& m) override {
    if (m.Msg >= WM_USER && m.Msg <= WM_USER + 9) {
      r_->messages.push_back(m.Msg - WM_USER);
      if (m.Msg == WM_USER + 8) r_->errorText = BRBackgroundErrorText(m);
      // Runs after the message is stored, so a callback finds it already in the list.
      if (r_->onMessage) r_->onMessage(m.Msg - WM_USER);
    }
    TForm::WndProc(m);
  }

 private:
  Received* r_;
};

struct BackgroundRig : LedgerRig {
  Received received;
  // Dangles once received.gone is true, so check that flag before using the pointer.
  TWaitProbe* wait = nullptr;
  BackgroundRig() {
    report->PrinterSettings()->PrinterIndex = int(PrinterNames().indexOf(qEnvironmentVariable("VIVUR_CUPS_PRINTER")));
    report->SetZpdProgressOptions(ProgressOption(npoPrnGuage) | ProgressOption(npoStatMsg));
    report->SetGaugeIndex(1);
    report->ZpdGetStatMsg = [](TDataSet* d, bool&, QString& msg) { msg = d->FieldByName(QStringLiteral("Name"))->AsString(); };
    report->ZpdCreateWaitForm = [this](TCustomBandReport*, bool background, TForm*& form) {
      EXPECT_TRUE(background);
      // Created without an owner: the rig's form will not free it. Either the run does so, or the
      // test has to.
      wait = Create<TWaitProbe>(&received);
      form = wait;
    };
  }
  bool count(unsigned m) const { return std::count(received.messages.begin(), received.messages.end(), m); }
};

TEST(Run, ABackgroundRunReachesItsWaitFormOnlyByMessages) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  BackgroundRig rig;
  rig.report->PrintBackground();
  // Both conditions are needed: the form's release and the report's becoming available are
  // separate events, and the checks below read state left by both.
  waitUntil([&] { return rig.received.gone && rig.report->Available(); });
  ASSERT_TRUE(rig.received.gone) << "the run releases its wait form";
  EXPECT_GT(rig.count(1), 0) << "pages";
  EXPECT_GT(rig.count(6), 0) << "gauge";
  EXPECT_GT(rig.count(7), 0) << "status text";
  EXPECT_EQ(rig.count(8) + rig.count(9), 0);
  // Title, three texts per record, group headers and footers, summary, and
  // per page a column header and a page footer.
  EXPECT_EQ(rig.log.size(), size_t(1 + 3 * kRows + 2 * kRunGroups + 1) + 2 * size_t(rig.log.back().Page));
}

TEST(Run, CancelStopsABackgroundRunAtTheNextRecord) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  BackgroundRig rig;
  // Cancels from inside the wait form's message handling, on gauge messages, while the run is
  // still going through its rows.
  rig.received.onMessage = [&](unsigned m) {
    if (m == 6) rig.report->Cancel();
  };
  rig.report->PrintBackground();
  waitUntil([&] { return rig.received.gone && rig.report->Available(); });
  ASSERT_TRUE(rig.report->Available());
  size_t details = 0;
  for (const PrintRecord& r : rig.log) details += r.Band == QLatin1String("DetailBand1") ? 1 : 0;
  // Each detail row logs three texts, so dividing by three gives rows. A full run would reach 900
  // / 3 = 300.
  EXPECT_LT(details / 3, size_t(kRows));
  EXPECT_EQ(rig.report->BRPrinter(), nullptr) << "a cancelled run drops its printer object";
}

TEST(Run, AFailingBackgroundRunReportsThroughTheWaitFormUnlessItAborts) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  for (const bool abort : {false, true}) {
    BackgroundRig rig;
    int n = 0;
    // Atomic because the handler sets it during the background run while this thread polls it in
    // waitUntil.
    std::atomic<bool> thrown{false};
    rig.report->FindBand(rbDetail)->BeforePrint = [&](TBRCustomBand*, bool&) {
      if (++n == 5) {
        thrown = true;
        // EAbort is the silent exception: the run ends without sending an error to the wait form,
        // whereas the plain Exception below has to arrive there with its text.
        if (abort) throw EAbort(QString());
        throw Exception(QStringLiteral("خطا در داده"));
      }
    };
    rig.report->PrintBackground();
    if (abort) {
      // The generation has ended; the report waits for its run's end as it
      // goes, delivering what the run hands to this thread on the way, and
      // then whatever was posted is delivered: nothing more can come.
      waitUntil([&] { return thrown && rig.report->Available(); });
      ASSERT_TRUE(thrown);
      rig.report->Free();
      // Cleared so that nothing reaches the freed report through the rig; the rig's destructor
      // frees only the form.
      rig.report = nullptr;
      QCoreApplication::sendPostedEvents();
      EXPECT_EQ(rig.count(8) + rig.count(9), 0);
      // The aborted run leaves its wait form; it goes before what it
      // records into.
      if (rig.wait && !rig.received.gone) rig.wait->Free();
      continue;
    }
    waitUntil([&] { return rig.report->Available() && rig.count(9) > 0; });
    ASSERT_EQ(rig.count(8), 1);
    ASSERT_EQ(rig.count(9), 1);
    // The asserts above guarantee that both searches find something, so comparing the iterators
    // compares arrival order: the error text comes before message 9.
    const auto at8 = std::find(rig.received.messages.begin(), rig.received.messages.end(), 8u);
    const auto at9 = std::find(rig.received.messages.begin(), rig.received.messages.end(), 9u);
    EXPECT_LT(at8, at9);
    EXPECT_EQ(rig.received.errorText, QStringLiteral("خطا در داده"));
    EXPECT_FALSE(rig.received.gone) << "the form stays to show the error";
    // After an error the run leaves the form to the test. It has to go before the rig does, since
    // its destructor writes into rig.received.
    rig.wait->Free();
  }
}

TEST(Run, PrintDoesNothingWhileARunGoesOn) {
  ReportRig rig;
  rig.band(rbDetail);
  int printed = 0;
  rig.report->FindBand(rbDetail)->BeforePrint = [&](TBRCustomBand*, bool&) {
    ++printed;
    // Both calls come from inside a running report and must return without starting another. A
    // nested run would enter this handler again and push printed above 1.
    rig.report->Print();
    rig.report->PreviewModeless();
  };
  rig.run();
  EXPECT_EQ(printed, 1);
}

class TCountingFilter : public TBRExportFilter {
 public:
  using TBRExportFilter::TBRExportFilter;
  // Chooses between the two ways of exporting: true works from pages already recorded, false has
  // the report generated again for the filter.
  bool Recorded = false;
  int Starts = 0, Finishes = 0, Pages = 0;
  bool UsesRecordedPages() const override { return Recorded; }
  void StartExport(int w, int h, TFont* f) override {
    TBRExportFilter::StartExport(w, h, f);
    ++Starts;
  }
  void FinishExport() override {
    TBRExportFilter::FinishExport();
    ++Finishes;
  }
  void EndExportPage() override { ++Pages; }
};

class TCountingExporter : public TOrvaBRExporter {
 public:
  using TOrvaBRExporter::TOrvaBRExporter;
  QStringList BandsSeen;
  int Done = 0;
  // Does not call the base class, so the band's name is noted and nothing is exported.
  void ExportBand(TBRCustomBand* band) override { BandsSeen << band->Name(); }
  void ExportDone() override { ++Done; }
};

TEST(Run, AnExportRunFeedsTheFilterOrUsesTheRecordedPages) {
  ReportRig rig;
  auto ds = MakeRows({{"A", 1}, {"A", 2}});
  rig.report->SetDataSet(ds.get());
  rig.text(rig.band(rbDetail));
  rig.run();
  // Emptied so that a second generation, which would log again, can be told from reuse of the
  // recorded pages.
  rig.log.clear();

  TCountingFilter recorded(QStringLiteral("x"));
  recorded.Recorded = true;
  rig.report->ExportToFilter(&recorded);
  EXPECT_TRUE(rig.log.empty()) << "no second generation";
  EXPECT_EQ(recorded.Starts, 1);
  EXPECT_EQ(recorded.Finishes, 1);

  TCountingExporter exporter(QStringLiteral("y"));
  bool drew = true;
  // Once one detail band prints with DrawOnPrinter off, drew stays false. The check below
  // therefore also fails if the handler is never called.
  rig.report->FindBand(rbDetail)->AfterPrint = [&](TBRCustomBand*, bool) { drew = drew && rig.report->DrawOnPrinter; };
  rig.report->ExportToFilter(&exporter);
  EXPECT_FALSE(drew) << "an export run draws nothing on the printer";
  EXPECT_EQ(exporter.BandsSeen, (QStringList{"DetailBand1", "DetailBand1"}));
  EXPECT_EQ(exporter.Done, 1);
  EXPECT_TRUE(rig.report->DrawOnPrinter);
  EXPECT_FALSE(rig.report->Exporting());
  EXPECT_EQ(rig.bands().size(), 2);
}

TEST(Run, PrintSetupOffersThePagesOfTheFinishedRun) {
  // An accepted dialog leaves Tag at 0 and stores the chosen range; a rejected one leaves Tag at 1
  // and the range at 0 to 0.
  const struct {
    bool accept;
    int tag, first, last;
  } cases[] = {{true, 0, 3, 5}, {false, 1, 0, 0}};
  for (const auto& c : cases) {
    ReportRig rig;
    std::vector<std::pair<QString, int>> rows(12, {QStringLiteral("A"), 1});
    auto ds = MakeRows(rows);
    rig.report->SetDataSet(ds.get());
    TBRCustomBand* detail = rig.band(rbDetail);
    // Puts each record on a page of its own, so twelve rows give twelve pages.
    detail->PageBreak = true;
    rig.text(detail);
    rig.run();
    ASSERT_EQ(rig.pages(), 12);
    // No page number is -1, so the checks below fail if the dialog never came up.
    int offeredMin = -1, offeredMax = -1, proposedTo = -1;
    // ShowPrintSetup blocks in a modal dialog, so its operator is queued beforehand and runs from
    // the dialog's own event loop.
    QTimer::singleShot(0, [&] {
      auto* d = dynamic_cast<TBRPrintDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      offeredMin = d->FromBox->minimum();
      offeredMax = d->ToBox->maximum();
      proposedTo = d->ToBox->value();
      if (!c.accept) {
        d->reject();
        return;
      }
      d->RangeButton->setChecked(true);
      d->FromBox->setValue(3);
      d->ToBox->setValue(5);
      d->accept();
    });
    rig.report->ShowPrintSetup();
    EXPECT_EQ(offeredMin, 1);
    EXPECT_EQ(offeredMax, 12);
    EXPECT_EQ(proposedTo, 12);
    EXPECT_EQ(rig.report->Tag, c.tag);
    EXPECT_EQ(rig.report->PrinterSettings()->FirstPage, c.first);
    EXPECT_EQ(rig.report->PrinterSettings()->LastPage, c.last);
  }
}

TEST(Run, ACompositeOfThreeContinuesOnePageAndOnlyTheLastCompletesIt) {
  // Held by pointer because ReportRig cannot be copied. The rigs own the reports that the
  // composite only points to, so they must outlive its run.
  std::vector<std::unique_ptr<ReportRig>> rigs;
  std::vector<PrintRecord> log;
  for (int i = 1; i <= 3; ++i) {
    rigs.push_back(std::make_unique<ReportRig>());
    ReportRig& r = *rigs.back();
    r.report->Tag = i;
    TLogPrintable* d = r.text(r.band(rbDetail, 20), QStringLiteral("D%1").arg(i));
    TLogPrintable* f = r.text(r.band(rbPageFooter, 10), QStringLiteral("F%1").arg(i));
    (void)d;
    (void)f;
  }
  TForm* owner = Create<TForm>(nullptr);
  auto* composite = Create<TBRCompositeReport>(owner);
  composite->PrinterSettings()->SetPaperSize(TBRPaperSize::A4);
  composite->OnAddReports = [&](TObject*) {
    for (auto& r : rigs) composite->Reports.push_back(r->report);
  };
  QStringList finished;
  composite->OnFinished = [&](TObject* s) {
    finished << (s == composite ? QStringLiteral("composite") : QString::number(static_cast<TCustomBandReport*>(s)->Tag));
  };
  composite->Run();
  QStringList seen;
  for (auto& r : rigs)
    for (const PrintRecord& p : r->log) seen << QStringLiteral("%1@%2y%3").arg(p.Text).arg(p.Page).arg(p.Y);
  // Positions are in tenths of a millimetre. Each 20 mm detail moves the next report down by 200,
  // from 100 to 300 to 500. The single footer stands at 2970 - 100 - 100 = 2770: A4's length less
  // the bottom margin and the footer's 10 mm. F1 and F2 must not appear.
  EXPECT_EQ(seen.join(QLatin1Char(' ')).toStdString(), "D1@1y100 D2@1y300 D3@1y500 F3@1y2770");
  EXPECT_EQ(finished, (QStringList{"1", "2", "3", "composite"}));
  EXPECT_EQ(composite->Printer()->PageCount(), 1);
  EXPECT_EQ(rigs[2]->report->Tag, 3) << "the last report's tag comes back";
  owner->Free();
}

}  // namespace

namespace {

TEST(Run, CancellingANonBlockingPreviewFreesItsPrinterAndClosesIt) {
  ReportRig rig;
  auto ds = MakeRows({{"A", 1}, {"A", 2}, {"A", 3}});
  rig.report->SetDataSet(ds.get());
  rig.text(rig.band(rbDetail), QString(), QStringLiteral("Rows.Name"));
  int shown = 0, closed = 0;
  rig.report->OnPreview = [&](TObject*) { ++shown; };
  rig.report->PreviewClosedHook = [&](TCustomBandReport*) { ++closed; };
  // Cancels after the first of three rows has printed, so one record in the log shows that the
  // remaining two were never reached.
  rig.report->FindBand(rbDetail)->AfterPrint = [&](TBRCustomBand*, bool) { rig.report->Cancel(); };
  // Perform handles the message before it returns, so the results can be checked at once without
  // pumping events.
  rig.report->Perform(WM_USER + 5);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rig.report->BRPrinter(), nullptr);
  EXPECT_EQ(rig.log.size(), 1u) << "the loop stops at the next record";
}

TEST(Run, APreviewThatClosesReleasesItsPrinter) {
  ReportRig rig;
  rig.text(rig.band(rbDetail));
  int closed = 0, afterPreview = 0;
  rig.report->PreviewClosedHook = [&](TCustomBandReport*) { ++closed; };
  rig.report->AfterPreview = [&](TObject*) { ++afterPreview; };
  TBRPreview* preview = nullptr;
  rig.report->OnPreview = [&](TObject*) {
    preview = Create<TBRPreview>(rig.form);
    preview->AttachPrinter(rig.report->BRPrinter());
  };
  rig.report->PreviewModeless();
  ASSERT_NE(rig.report->BRPrinter(), nullptr);
  // The run is over but the printer stays, because the attached preview still shows its page.
  EXPECT_EQ(rig.report->BRPrinter()->PageCount(), 1);
  preview->AttachPrinter(nullptr);
  // The close is completed through the event loop and not inside AttachPrinter, hence the wait.
  waitUntil([&] { return closed > 0; }, 5000);
  EXPECT_EQ(afterPreview, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rig.report->BRPrinter(), nullptr);
}

}  // namespace

namespace {

TEST(Run, SetupPrinterHandsTheStoredSettingsToThePrinter) {
  ReportRig rig;
  TBandReportPrinterSettings* s = rig.report->PrinterSettings();
  s->Copies = 3;
  s->Collate = true;
  s->Duplex = true;
  s->FirstPage = 2;
  s->LastPage = 4;
  s->PageParity = TBRPageParity::Odd;
  s->DocNameSuffix = QStringLiteral("x");
  s->DocNameSuffixEnabled = true;
  rig.report->Page()->SetPaperSize(TBRPaperSize::Custom);
  rig.report->Page()->SetOrientation(poLandscape);
  rig.report->Page()->SetWidth(300);
  rig.report->Page()->SetLength(200);
  // The settings are handed to an existing printer object, so one has to be made before
  // SetupPrinter.
  ASSERT_TRUE(rig.report->NewPrinter());
  rig.report->SetupPrinter();
  TBRPrinter* p = rig.report->BRPrinter();
  EXPECT_EQ(p->Settings().Copies, 3);
  EXPECT_TRUE(p->Settings().Collate);
  EXPECT_TRUE(p->Settings().Duplex) << "a stored two-sided setting prints two-sided";
  EXPECT_EQ(p->FirstPage, 2);
  EXPECT_EQ(p->LastPage, 4);
  EXPECT_EQ(p->PageParity, TBRPageParity::Odd);
  EXPECT_EQ(p->DocumentName(), rig.report->ReportTitle + QStringLiteral("%#%x"));
  EXPECT_EQ(p->Settings().PaperSize, TBRPaperSize::Custom);
  EXPECT_EQ(p->Settings().Orientation, poLandscape);
  // The paper is given upright: width and length of a landscape page swap.
  EXPECT_EQ(p->Settings().PaperWidth, 2000);
  EXPECT_EQ(p->Settings().PaperLength, 3000);
}

}  // namespace

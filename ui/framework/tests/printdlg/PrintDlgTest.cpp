// The report dialog, the print dialog and its printer-settings frame: the
// status texts, the printers of the test CUPS (a PDF queue, a PostScript
// queue, a queue whose device is a file), the settings written into the
// report, the checks that keep a dialog open, and the dialog without
// printers.
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

#include "core/DataDef.h"
#include "platform/print/PrinterDetails.h"
#include "platform/print/Printers.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "ModalSteps.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QDir>

namespace {

// Turns a status bit's position into its mask, so cases can be combined with |.
constexpr quint32 bit(TPrinterStatusBit b) { return 1u << b; }

TEST(PrintDlg, StatusTexts) {
  // Zero flags mean ready, and several texts are joined with " - ". Their order is the function's
  // own: a paper jam with an error names the error first, though the case lists the jam first.
  const struct {
    quint32 flags;
    const char* text;
  } cases[] = {
      {0, "آماده"},
      {bit(psbPaused), "متوقف"},
      {bit(psbPaperJam) | bit(psbError), "با خطا مواجه شده - كاغذ گير كرده"},
      {bit(psbPowerSave) | bit(psbPaused) | bit(psbPrinting), "متوقف - در حال چاپ - در حالت صرفهجويي انرژي"},
      {bit(psbOffline), "offline است"},
      {bit(psbServerUnknown), "ناشناخته"},
  };
  for (const auto& c : cases) EXPECT_EQ(PrinterStatusText(c.flags), QString::fromUtf8(c.text)) << c.flags;
  // Every flag has a text of its own.
  QStringList all;
  // Takes every flag alone. If two shared a text, removeDuplicates would shorten the list and the
  // size would no longer match; the ready text must not appear, as it stands for no flag at all.
  for (int b = 0; b < PrinterStatusBitCount; ++b) all << PrinterStatusText(1u << b);
  all.removeDuplicates();
  EXPECT_EQ(all.size(), PrinterStatusBitCount);
  EXPECT_FALSE(all.contains(QStringLiteral("آماده")));
}

// The tests compare fixed texts and ports of these three queues, so they are skipped unless all
// three exist.
bool queuesReady() {
  const QStringList n = PrinterNames();
  return n.contains(QStringLiteral("vivur-pdf")) && n.contains(QStringLiteral("vivur-ps")) &&
         n.contains(QStringLiteral("vivur-tofile"));
}

// Gives -1 for an unknown queue, so tests call queuesReady first.
int indexOf(const char* queue) { return int(PrinterNames().indexOf(QLatin1String(queue))); }

// Neither object has an owner, so the rig frees both, the frame before the report it was loaded
// from.
struct Rig {
  TBandReport* report = Create<TBandReport>(nullptr);
  TPrinterSetupFrame* frame = Create<TPrinterSetupFrame>(nullptr);
  ~Rig() {
    frame->Free();
    report->Free();
  }
  TBandReportPrinterSettings* settings() const { return report->PrinterSettings(); }
  // Selects the row and then calls the change handler itself, as a user's choice would. This
  // relies on the combo listing the queues in the order of PrinterNames.
  void choose(const char* queue) {
    frame->cb_Printers->SetItemIndex(indexOf(queue));
    frame->cb_PrintersChange(frame->cb_Printers);
  }
};

// Print forms 11 "List" and 12 "Summary", as the stored column sets list them.
void fillForms(TComboBox* combo, int kind, int number) {
  // The number selects the row: 12 gives row 1, 11 gives row 0 and any other value gives -1,
  // nothing chosen. The form number travels as the row's object, not as its position.
  combo->Items()->Clear();
  combo->Items()->AddObject(QStringLiteral("List"), LookupKeyObject(11));
  combo->Items()->AddObject(QStringLiteral("Summary"), LookupKeyObject(12));
  combo->SetItemIndex(number == 12 ? 1 : number == 11 ? 0 : -1);
}

TEST(PrintDlg, SetupFrameShowsThePrinterAndFollowsItsPort) {
  if (!queuesReady()) GTEST_SKIP() << "the test CUPS is not running";
  Rig rig;
  rig.settings()->PrinterIndex = indexOf("vivur-ps");
  int changes = 0;
  // Attached before LoadSetup, so that a change fired while the controls are being filled would be
  // counted.
  rig.frame->OnChange = [&](TObject*) { ++changes; };
  rig.frame->LoadSetup(rig.report, 0, 0);
  EXPECT_EQ(changes, 0) << "loading fires no change";
  EXPECT_TRUE(rig.frame->HasPrinter);
  EXPECT_EQ(rig.frame->cb_Printers->Items()->Count(), PrinterNames().size());
  EXPECT_EQ(rig.frame->PrinterName, QStringLiteral("vivur-ps"));
  EXPECT_EQ(rig.frame->st_Status->Caption(), QStringLiteral("آماده"));
  EXPECT_EQ(rig.frame->st_Type->Caption(), QStringLiteral("VivUR Test PostScript"));
  EXPECT_TRUE(rig.frame->st_Where->Caption().endsWith(QStringLiteral(" Test room")));
  EXPECT_EQ(rig.frame->st_Comment->Caption(), QStringLiteral("VivUR test PostScript"));
  EXPECT_TRUE(rig.frame->PdfPort);
  // An assertion, since DevMode is optional and has no value to read when the settings could not
  // be had.
  ASSERT_TRUE(rig.frame->DevMode.has_value());
  EXPECT_EQ(rig.frame->rb_AllPages->Caption(), QStringLiteral("تمام صفحات"));
  EXPECT_FALSE(rig.frame->cb_MD->Visible()) << "kind 0 hides the print forms";
  EXPECT_FALSE(rig.frame->edt_From->Enabled());

  // A queue writing to a file forces print to file; leaving it gives the
  // user's own choice back.
  EXPECT_TRUE(rig.frame->cb_PrintToFile->Enabled());
  EXPECT_FALSE(rig.frame->cb_PrintToFile->Checked());
  // The box was unchecked before this, and that is the choice which has to come back when the PDF
  // queue is selected. Without remembering it, the forced check would stay.
  rig.choose("vivur-tofile");
  EXPECT_TRUE(rig.frame->cb_PrintToFile->Checked());
  EXPECT_FALSE(rig.frame->cb_PrintToFile->Enabled());
  EXPECT_TRUE(rig.frame->btn_Browse->Visible());
  EXPECT_FALSE(rig.frame->PdfPort);
  EXPECT_EQ(rig.frame->st_Where->Caption(), QStringLiteral("FILE:"));
  rig.choose("vivur-pdf");
  EXPECT_TRUE(rig.frame->cb_PrintToFile->Enabled());
  EXPECT_FALSE(rig.frame->cb_PrintToFile->Checked());
  EXPECT_FALSE(rig.frame->btn_Browse->Visible());
  EXPECT_GT(changes, 0);

  // One copy cannot be collated.
  rig.frame->edt_NumOfCopies->SetText(QStringLiteral("1"));
  EXPECT_FALSE(rig.frame->cb_Collate->Enabled());
  rig.frame->edt_NumOfCopies->SetText(QStringLiteral("3"));
  EXPECT_TRUE(rig.frame->cb_Collate->Enabled());
  // The handler is called by hand after the box is set. Of the two pictures just one may show,
  // depending on the box.
  rig.frame->cb_Collate->SetChecked(true);
  rig.frame->cb_CollateClick(rig.frame->cb_Collate);
  EXPECT_TRUE(rig.frame->img_Collate->Visible());
  EXPECT_FALSE(rig.frame->img_NonCollate->Visible());

  // The key is passed by reference: a letter is replaced with a null character, which drops it,
  // and a digit goes through unchanged.
  QChar letter(u'x'), digit(u'7');
  rig.frame->edt_KeyPress(nullptr, letter);
  rig.frame->edt_KeyPress(nullptr, digit);
  EXPECT_TRUE(letter.isNull());
  EXPECT_EQ(digit, QChar(u'7'));
}

TEST(PrintDlg, SetupIsWrittenIntoTheReport) {
  if (!queuesReady()) GTEST_SKIP() << "the test CUPS is not running";
  Rig rig;
  // The report starts on the PDF queue and the frame then moves to the PostScript one, so the
  // index found at the end must have been written by ApplySetup.
  rig.settings()->PrinterIndex = indexOf("vivur-pdf");
  rig.frame->OnFillPrintForms = fillForms;
  rig.frame->LoadSetup(rig.report, 5, 12);
  EXPECT_EQ(rig.frame->cb_MD->ItemIndex(), 1);
  rig.choose("vivur-ps");
  rig.frame->edt_NumOfCopies->SetText(QStringLiteral("2"));
  rig.frame->cb_Collate->SetChecked(true);
  rig.frame->cb_PrintToFile->SetChecked(true);
  rig.frame->cb_PrintToFileClick(rig.frame->cb_PrintToFile);
  QStringList asked;
  // Replaces the file dialog, notes what it was asked and returns a fixed name. It captures a
  // local list, so it is removed straight after the click.
  SetPrintFileChooser([&](const QString& title, const QString& filter, const QString& ext, const QString&) {
    asked << title << filter << ext;
    return QStringLiteral("/tmp/out.ps");
  });
  rig.frame->btn_BrowseClick(nullptr);
  SetPrintFileChooser({});
  // A PDF port is offered PostScript files.
  EXPECT_EQ(asked, (QStringList{QString::fromUtf8(SPrintFileTitle), QString::fromUtf8(SPdfFileFilter),
                                QStringLiteral("ps")}));
  rig.frame->rb_PageRange->SetChecked(true);
  rig.frame->rb_PagesClick(nullptr);
  rig.frame->edt_From->SetText(QStringLiteral("2"));
  rig.frame->edt_To->SetText(QStringLiteral("5"));
  // Item 2 stands for odd pages, as the parity check below shows; item 1 is even.
  rig.frame->cb_OddEven->SetItemIndex(2);
  ASSERT_TRUE(rig.frame->DevMode.has_value());
  // Changes the device settings in place, without a properties dialog, to have something that must
  // survive being stored as bytes.
  rig.frame->DevMode->Orientation = TPageOrientation::Landscape;
  // CheckSetup throws when an entry is wrong, so it runs before ApplySetup writes anything into
  // the report.
  rig.frame->CheckSetup();
  // Starts at -1, so the 12 below must come from the chosen row.
  int number = -1;
  rig.frame->ApplySetup(rig.report, number);

  EXPECT_EQ(number, 12);
  const TBandReportPrinterSettings* s = rig.settings();
  EXPECT_EQ(s->PrinterIndex, indexOf("vivur-ps"));
  EXPECT_EQ(s->Copies, 2);
  EXPECT_TRUE(s->Collate);
  EXPECT_TRUE(s->PrintToFile);
  EXPECT_TRUE(s->PdfPort);
  EXPECT_EQ(s->OutputFileName, QStringLiteral("/tmp/out.ps"));
  EXPECT_EQ(s->FirstPage, 2);
  EXPECT_EQ(s->LastPage, 5);
  EXPECT_EQ(s->PageParity, TBRPageParity::Odd);
  EXPECT_EQ(s->DevicePrinter, QStringLiteral("vivur-ps"));
  EXPECT_EQ(s->DeviceDriver, QStringLiteral("VivUR Test PostScript"));
  // Reads the stored bytes back, which shows that the landscape setting was written and not merely
  // held by the frame.
  const std::optional<TDeviceSettings> stored = TDeviceSettings::FromBytes(s->DeviceCopy());
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->Orientation, TPageOrientation::Landscape);

  // Loading again shows the stored settings; on another printer they are
  // not taken, and the PDF queue keeps no output file of its own.
  Rig again;
  // A second report takes over the settings, so what its frame shows can come only from them and
  // not from the first frame.
  again.settings()->Assign(s);
  again.frame->LoadSetup(again.report, 0, 0);
  EXPECT_EQ(again.frame->DevMode->Orientation, TPageOrientation::Landscape);
  EXPECT_TRUE(again.frame->cb_PrintToFile->Checked());
  EXPECT_TRUE(again.frame->rb_PageRange->Checked());
  EXPECT_EQ(again.frame->edt_To->GetText(), QStringLiteral("5"));
  // Only the index changes, while the stored device settings still name vivur-ps. They do not
  // match the chosen printer, so the frame starts from portrait again.
  again.settings()->PrinterIndex = indexOf("vivur-pdf");
  again.settings()->PrintToFile = false;
  again.frame->LoadSetup(again.report, 0, 0);
  EXPECT_EQ(again.frame->DevMode->Orientation, TPageOrientation::Portrait);
  int none = -1;
  again.frame->ApplySetup(again.report, none);
  EXPECT_EQ(none, 0) << "kind 0: no print form";
  // The name /tmp/out.ps came along with the copied settings and has to be cleared now that
  // nothing is printed to a file.
  EXPECT_TRUE(again.settings()->OutputFileName.isEmpty());
  EXPECT_FALSE(again.settings()->PrintToFile);
}

TEST(PrintDlg, SetupChecks) {
  if (!queuesReady()) GTEST_SKIP() << "the test CUPS is not running";
  Rig rig;
  // This queue forces print to file, so the setup lacks a file name from the start, and number 0
  // leaves the print form unchosen too.
  rig.settings()->PrinterIndex = indexOf("vivur-tofile");
  rig.frame->OnFillPrintForms = fillForms;
  rig.frame->LoadSetup(rig.report, 5, 0);
  // Returns the refusal's message, or an empty string when the setup is accepted, so the three
  // states can be compared in turn.
  const auto refusal = [&] {
    try {
      rig.frame->CheckSetup();
      return QString();
    } catch (const Exception& e) {
      return e.message();
    }
  };
  // Both entries are missing here, and the file name is reported first; the print form is reported
  // once a name is given.
  EXPECT_EQ(refusal(), QString::fromUtf8(SNoPrintFileName));
  rig.frame->FileName = QStringLiteral("/tmp/x.prn");
  EXPECT_EQ(refusal(), QString::fromUtf8(SNoPrintFormChosen));
  rig.frame->cb_MD->SetItemIndex(0);
  EXPECT_EQ(refusal(), QString());
  int number = 0;
  rig.frame->ApplySetup(rig.report, number);
  // Row 0 carries form number 11, so the number comes from the row's object and not from its
  // index.
  EXPECT_EQ(number, 11);
}

// The template side of the dialog, with a report of its own.
struct Target : IZpdPrintTarget {
  TBandReport* report = Create<TBandReport>(nullptr);
  // setCalls tells a number written again with the same value from one not written at all.
  int kind = 0, md = 0, setCalls = 0;
  ~Target() override { report->Free(); }
  TCustomBandReport* TargetReport() const override { return report; }
  int TargetKind() const override { return kind; }
  int TargetMDNum() const override { return md; }
  void SetMDNum(int num) override {
    md = num;
    ++setCalls;
  }
};

TEST(PrintDlg, PrintDialogKeepsItselfOpenOnABadEntry) {
  if (!queuesReady()) GTEST_SKIP() << "the test CUPS is not running";
  Target tpl;
  tpl.report->PrinterSettings()->PrinterIndex = indexOf("vivur-pdf");
  auto* dlg = Create<TZpdPrintDlg>(nullptr);
  dlg->LoadSetup(nullptr, &tpl);
  EXPECT_EQ(dlg->GetText(), QStringLiteral("چاپ"));
  EXPECT_FALSE(dlg->btn_BGPrint->Enabled());
  EXPECT_TRUE(dlg->btn_Print->Enabled());
  EXPECT_EQ(dlg->ts_PrintSetup->Caption(), QStringLiteral("تنظيمات"));
  ModalSteps steps;
  // Queued before ShowModal. Print without a file name brings up a message, Answer closes it, and
  // the next step finds the dialog still open, adds the name and presses Preview.
  steps
      .Then([](TCustomForm* f) {
        auto* d = dynamic_cast<TZpdPrintDlg*>(f);
        ASSERT_NE(d, nullptr);
        const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
        QDir().mkpath(dir);
        SaveScreenshot(d, dir + QStringLiteral("/ZpdPrintDlg.png"));
        d->PrnSetupFrame->cb_PrintToFile->SetChecked(true);
        d->btn_Print->Click();
      })
      .Answer(mrOk)
      .Then([](TCustomForm* f) {
        auto* d = dynamic_cast<TZpdPrintDlg*>(f);
        EXPECT_TRUE(d->PrnSetupFrame->cb_PrintToFile->Checked()) << "the entries stay";
        d->PrnSetupFrame->FileName = QStringLiteral("/tmp/report.prn");
        d->btn_Preview->Click();
      });
  // 6 is the result that Preview closes the dialog with, so the caller can tell it from a print.
  EXPECT_EQ(dlg->ShowModal(), 6);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], QString::fromUtf8(SNoPrintFileName));
  dlg->ApplySetup(&tpl);
  // Kind 0 has no print forms, so SetMDNum must not be called and the template's number stays as
  // it was.
  EXPECT_EQ(tpl.setCalls, 0) << "no print form: the template keeps its number";
  EXPECT_EQ(tpl.report->PrinterSettings()->OutputFileName, QStringLiteral("/tmp/report.prn"));
  dlg->Free();
}

TEST(PrintDlg, PrintFormChosenGoesToTheTemplate) {
  if (!queuesReady()) GTEST_SKIP() << "the test CUPS is not running";
  Target tpl;
  // With a kind above 0 the forms are offered: number 11 selects row 0, choosing row 1 gives 12,
  // and SetMDNum is called once with it.
  tpl.kind = 3;
  tpl.md = 11;
  auto* dlg = Create<TZpdPrintDlg>(nullptr);
  // Must be set before LoadSetup, which uses it to fill the list of forms.
  dlg->PrnSetupFrame->OnFillPrintForms = fillForms;
  dlg->LoadSetup(nullptr, &tpl);
  dlg->PrnSetupFrame->cb_MD->SetItemIndex(1);
  dlg->ApplySetup(&tpl);
  EXPECT_EQ(tpl.md, 12);
  EXPECT_EQ(tpl.setCalls, 1);
  dlg->Free();
}

TEST(PrintDlg, ExcelMode) {
  auto* dlg = Create<TZpdPrintDlg>(nullptr);
  // For an export the print button is renamed and is the one left enabled of the three, and the
  // printer settings tab is hidden. No printer is needed, so this test has no skip.
  dlg->SetExcelMode();
  EXPECT_EQ(dlg->btn_Print->Caption(), QStringLiteral("صدور"));
  EXPECT_TRUE(dlg->btn_Print->Enabled());
  EXPECT_FALSE(dlg->btn_BGPrint->Enabled());
  EXPECT_FALSE(dlg->btn_Preview->Enabled());
  EXPECT_EQ(dlg->GetText(), QStringLiteral("چاپ") + QString::fromUtf8(SExcelModeSuffix));
  EXPECT_FALSE(dlg->ts_PrintSetup->TabVisible());
  dlg->Free();
}

// CUPS asked at a socket where none listens: the machine has no printer.
struct NoPrinters {
  // Copies the server name before the constructor body changes it, because members are initialised
  // first. The destructor puts it back, so later tests find the test CUPS again.
  QByteArray kept = cupsServer();
  NoPrinters() { cupsSetServer((testkit::tempDir() + QStringLiteral("/no-cups.sock")).toUtf8().constData()); }
  ~NoPrinters() { cupsSetServer(kept.constData()); }
};

TEST(PrintDlg, WithoutPrintersOnlyPreviewIsLeft) {
  Target tpl;
  // A range other than all pages, so the dialog has to come up with the page range button chosen.
  tpl.report->PrinterSettings()->FirstPage = 3;
  tpl.report->PrinterSettings()->LastPage = 4;
  NoPrinters none;
  // Another source could still supply printers, and then the checks below would not apply.
  if (!PrinterNames().isEmpty()) GTEST_SKIP() << "printers are still listed";
  auto* dlg = Create<TZpdPrintDlg>(nullptr);
  ModalSteps steps;
  // Queued before LoadSetup, because that call itself shows the message about the missing printer
  // and waits for an answer.
  steps.Answer(mrOk);
  dlg->LoadSetup(nullptr, &tpl);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], QString::fromUtf8(SNoPrinterInstalled));
  EXPECT_FALSE(dlg->btn_Print->Enabled());
  EXPECT_FALSE(dlg->btn_BGPrint->Enabled());
  EXPECT_TRUE(dlg->btn_Preview->Enabled());
  TPrinterSetupFrame* f = dlg->PrnSetupFrame;
  EXPECT_FALSE(f->cb_Printers->Enabled());
  EXPECT_FALSE(f->cb_PrintToFile->Enabled());
  EXPECT_FALSE(f->btn_Properties->Enabled());
  EXPECT_FALSE(f->img_Collate->Visible());
  EXPECT_FALSE(f->img_NonCollate->Visible());
  EXPECT_TRUE(f->rb_PageRange->Checked());
  // Only the range and parity are written.
  f->edt_To->SetText(QStringLiteral("9"));
  f->cb_OddEven->SetItemIndex(1);
  // Kept for comparison: without a printer ApplySetup must leave the number of copies alone,
  // although it writes the last page and the parity.
  const int copies = tpl.report->PrinterSettings()->Copies;
  dlg->ApplySetup(&tpl);
  EXPECT_EQ(tpl.report->PrinterSettings()->LastPage, 9);
  EXPECT_EQ(tpl.report->PrinterSettings()->PageParity, TBRPageParity::Even);
  EXPECT_EQ(tpl.report->PrinterSettings()->Copies, copies);
  dlg->Free();
}

// A report dialog whose entry must not be empty.
class NameDlg : public TReportDlg {
 public:
  using TReportDlg::TReportDlg;
  QString Name;
  QStringList Calls;
  // Throwing is how a check refuses: the dialog shows the message and stays open. The base check
  // runs first.
  void CheckParams() override {
    TReportDlg::CheckParams();
    if (Name.isEmpty()) throw Exception(QStringLiteral("نام را وارد كنيد."));
  }
  void ControlsToParams(TComponent*) override { Calls << QStringLiteral("to params"); }
  void ParamsToControls(TComponent*) override { Calls << QStringLiteral("to controls"); }
};

TEST(PrintDlg, ReportDialogChecksOnOkOnly) {
  auto* dlg = Create<NameDlg>(nullptr);
  EXPECT_EQ(dlg->btn_OK->Caption(), QStringLiteral("تصويب"));
  EXPECT_EQ(dlg->btn_Cancel->Caption(), QStringLiteral("لغو"));
  dlg->SetReportCreated(true);
  EXPECT_TRUE(dlg->ReportCreated);
  ModalSteps steps;
  // The first OK meets an empty name and is refused, Answer closes the message, and the second OK
  // succeeds with the name filled in. ShowModal returns only after that.
  steps.Then([](TCustomForm* f) { dynamic_cast<NameDlg*>(f)->btn_OK->Click(); })
      .Answer(mrOk)
      .Then([](TCustomForm* f) {
        auto* d = dynamic_cast<NameDlg*>(f);
        d->Name = QStringLiteral("x");
        d->btn_OK->Click();
      });
  EXPECT_EQ(dlg->ShowModal(), mrOk);
  EXPECT_EQ(steps.Messages, QStringList{QStringLiteral("نام را وارد كنيد.")});
  // Emptied again, so that a check made on Cancel would refuse and leave a message behind.
  dlg->Name.clear();
  ModalSteps cancel;
  cancel.Then([](TCustomForm* f) { dynamic_cast<NameDlg*>(f)->btn_Cancel->Click(); });
  EXPECT_EQ(dlg->ShowModal(), mrCancel);
  EXPECT_TRUE(cancel.Messages.isEmpty()) << "cancel checks nothing";
  dlg->Free();
}

}  // namespace

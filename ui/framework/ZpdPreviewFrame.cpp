/*
 * Shows a print job's pages in a child frame with zooming, paging, printing, saving and mailing,
 * and registers that frame as the report engine's preview. The engine enters through one of the
 * three Open functions, which create the frame around a printer; AfterConstruction attaches the
 * view, and page events enable the buttons once the job is finished. PrintJob is the shared state
 * and turns null when the preview ends, so handlers test it first. What needs a live report asks
 * GetReport each time, since pages loaded from a file have none. The two dialogs at the end serve
 * the page jump and the print setup.
 */
#include "ui/framework/ZpdPreviewFrame.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdContainers.h"
#include "platform/print/Printers.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRExportFilter.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdExportSupport.h"
#include "report/ui/ZpdMailMaker.h"
#include "ui/framework/FrameworkForms.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/ReportDlg.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QScrollBar>
#include <mutex>

// Ties the names used in the form text to members and handlers, so a rename on one side needs the
// same rename on the other. No factory is given: the constructor wants a print job and a parent
// frame besides the owner, and the Open functions supply them.
VIVUR_DEFINE_CLASS(TZpdPreviewFrame, TChildFrame, nullptr, [](TClassBuilder<TZpdPreviewFrame>& b) {
  using F = TZpdPreviewFrame;
  b.MemberField("tb_Preview", &F::tb_Preview);
  b.MemberField("btn_ZoomIn", &F::btn_ZoomIn);
  b.MemberField("btn_ZoomFit", &F::btn_ZoomFit);
  b.MemberField("btn_Zoom100", &F::btn_Zoom100);
  b.MemberField("btn_ZoomToWidth", &F::btn_ZoomToWidth);
  b.MemberField("btn_ZoomOut", &F::btn_ZoomOut);
  b.MemberField("btn_LastPage", &F::btn_LastPage);
  b.MemberField("btn_NextPage", &F::btn_NextPage);
  b.MemberField("btn_PreviousPage", &F::btn_PreviousPage);
  b.MemberField("btn_FirstPage", &F::btn_FirstPage);
  b.MemberField("btn_Goto", &F::btn_Goto);
  b.MemberField("btn_PrintSetup", &F::btn_PrintSetup);
  b.MemberField("btn_Print", &F::btn_Print);
  b.MemberField("btn_SaveReport", &F::btn_SaveReport);
  b.MemberField("btn_LoadReport", &F::btn_LoadReport);
  b.MemberField("Separator4", &F::Separator4);
  b.MemberField("btn_Exit", &F::btn_Exit);
  b.MemberField("btn_SendEmail", &F::btn_SendEmail);
  b.MemberField("BRPreview", &F::BRPreview);
  b.MemberField("StatusBar", &F::StatusBar);
  b.MemberField("TheGuage", &F::TheGuage);
  b.MemberField("menu_Print", &F::menu_Print);
  b.MemberField("mi_Print", &F::mi_Print);
  b.MemberField("mi_PrintCurPage", &F::mi_PrintCurPage);
  b.Method("btn_ZoomInClick", &F::btn_ZoomInClick);
  b.Method("btn_ZoomOutClick", &F::btn_ZoomOutClick);
  b.Method("btn_Zoom100Click", &F::btn_Zoom100Click);
  b.Method("btn_ZoomFitClick", &F::btn_ZoomFitClick);
  b.Method("btn_ZoomToWidthClick", &F::btn_ZoomToWidthClick);
  b.Method("btn_FirstPageClick", &F::btn_FirstPageClick);
  b.Method("btn_LastPageClick", &F::btn_LastPageClick);
  b.Method("btn_NextPageClick", &F::btn_NextPageClick);
  b.Method("btn_PreviousPageClick", &F::btn_PreviousPageClick);
  b.Method("btn_GotoClick", &F::btn_GotoClick);
  b.Method("btn_PrintClick", &F::btn_PrintClick);
  b.Method("mi_PrintCurPageClick", &F::mi_PrintCurPageClick);
  b.Method("menu_PrintPopup", &F::menu_PrintPopup);
  b.Method("btn_PrintSetupClick", &F::btn_PrintSetupClick);
  b.Method("btn_SaveReportClick", &F::btn_SaveReportClick);
  b.Method("btn_LoadReportClick", &F::btn_LoadReportClick);
  b.Method("btn_SendEmailClick", &F::btn_SendEmailClick);
  b.Method("btn_ExitClick", &F::btn_ExitClick);
  b.Method("BRPreviewPageAvailable", &F::BRPreviewPageAvailable);
  b.Method("BRPreviewProgressUpdate", &F::BRPreviewProgressUpdate);
  b.Method("BRPreviewStatMsg", &F::BRPreviewStatMsg);
})

VIVUR_DEFINE_CLASS(TZpdFramePreviewInterface, TBRPreviewInterface, CreatableFactory<TZpdFramePreviewInterface>(),
                   [](auto&) {})

VIVUR_DEFINE_CLASS(TGotoPageDlg, TForm, CreatableFactory<TGotoPageDlg>(), [](TClassBuilder<TGotoPageDlg>& b) {
  b.MemberField("lbl_PageCount", &TGotoPageDlg::lbl_PageCount);
  b.MemberField("lbl_PageNum", &TGotoPageDlg::lbl_PageNum);
  b.MemberField("edt_PageNum", &TGotoPageDlg::edt_PageNum);
  b.MemberField("btn_OK", &TGotoPageDlg::btn_OK);
  b.MemberField("btn_Cancel", &TGotoPageDlg::btn_Cancel);
  b.Method("FormCloseQuery", &TGotoPageDlg::FormCloseQuery);
})

VIVUR_DEFINE_CLASS(TZpdPrintSetupDlg, TForm, CreatableFactory<TZpdPrintSetupDlg>(),
                   [](TClassBuilder<TZpdPrintSetupDlg>& b) {
                     b.MemberField("PrnSetupFrame", &TZpdPrintSetupDlg::PrnSetupFrame);
                     b.MemberField("btn_Print", &TZpdPrintSetupDlg::btn_Print);
                     b.MemberField("btn_Apply", &TZpdPrintSetupDlg::btn_Apply);
                     b.MemberField("btn_Cancel", &TZpdPrintSetupDlg::btn_Cancel);
                     b.Method("FormCreate", &TZpdPrintSetupDlg::FormCreate);
                     b.Method("btn_ApplyClick", &TZpdPrintSetupDlg::btn_ApplyClick);
                     b.Method("FormCloseQuery", &TZpdPrintSetupDlg::FormCloseQuery);
                   })

namespace {

constexpr int kPreviewImageIndex = 7;
// Zoom moves by 20 and stays within 20 to 500: from 490 a step in gives 500, from 30 a step out
// gives 20.
constexpr int kZoomStep = 20, kZoomMin = 20, kZoomMax = 500;
constexpr char kPageFileExt[] = "BRP";

// Platform virtual-key codes the preview answers.
enum : quint16 {
  vkEscape = 27, vkPrior = 33, vkNext = 34, vkEnd = 35, vkHome = 36, vkLeft = 37, vkUp = 38, vkRight = 39,
  vkDown = 40, vkG = 71, vkP = 80, vkMultiply = 106, vkAdd = 107, vkSubtract = 109, vkDivide = 111
};

// The filter arrives as description and mask pairs separated by bars. Only the descriptions, at
// the even positions, are kept and joined with ;; for Qt, which reads the masks from the
// parentheses. So "Band report file (*.BRP)|*.BRP" becomes "Band report file (*.BRP)", and a
// description without its mask in parentheses would lose it.
QString zpfQtFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList names;
  for (qsizetype i = 0; i < parts.size(); i += 2) names << parts[i];
  return names.join(QStringLiteral(";;"));
}

// fileName and filterIndex are written only when the user accepts; after a cancel the caller's
// values are unchanged.
bool zpfChooseWithDialog(const TPreviewFileRequest& r, QString& fileName, int& filterIndex) {
  QFileDialog dlg(nullptr, r.Title, fileName, zpfQtFilter(r.Filter));
  dlg.setAcceptMode(r.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(r.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dlg.setDefaultSuffix(r.DefaultExt);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
  fileName = dlg.selectedFiles().first();
  // Filters count from 1. A name that is not found gives -1 + 1 = 0, which btn_SaveReportClick
  // treats like the first filter.
  filterIndex = int(dlg.nameFilters().indexOf(dlg.selectedNameFilter())) + 1;
  return true;
}

// Returned by reference, so that SetPreviewFileChooser can replace the one chooser shared by all
// preview frames.
TPreviewFileChooser& fileChooser() {
  static TPreviewFileChooser c = zpfChooseWithDialog;
  return c;
}

}  // namespace

void RegisterZpdPreview() {
  static std::once_flag once;
  // Repeated or concurrent calls register once; should the registration raise, the next call tries
  // again.
  std::call_once(once, [] {
    RegisterPreviewInterfaceClass(TZpdFramePreviewInterface::StaticClassInfo());
    RegisterZpdExportFilters();
  });
}

void SetPreviewFileChooser(TPreviewFileChooser c) {
  // An empty chooser brings the Qt dialog back, so the stored function is callable at all times.
  fileChooser() = c ? std::move(c) : TPreviewFileChooser(zpfChooseWithDialog);
}

// ---- TZpdPreviewFrame

TZpdPreviewFrame::TZpdPreviewFrame(TComponent* owner, TBRPrinter* printJob, TControl* parentFrame)
    : TChildFrame(owner, nullptr, nullptr, kPreviewImageIndex), PrintJob(printJob) {
  // A null parent, or one that is not a child frame, falls back to the home frame; the form
  // likewise falls back to the main parent form.
  auto* parent = dynamic_cast<TChildFrame*>(parentFrame);
  if (!parent) parent = FindHomeFrame();
  ParentFrame = parent;
  ParentForm = parent && parent->ParentForm ? parent->ParentForm : FindMainParentForm();
}

TZpdPreviewFrame::~TZpdPreviewFrame() = default;

QStringList TZpdPreviewFrame::DfmResources() const {
  // Registered here so that the view's class is known by the time the form text returned below is
  // read.
  RegisterClass(TBRPreview::StaticClassInfo());
  return TChildFrame::DfmResources() << FrameworkFormText("TZpdPreviewFrame");
}

void TZpdPreviewFrame::AfterConstruction() {
  HandlesKeys = true;
  TChildFrame::AfterConstruction();
  BRPreview->OnClick = [this](TObject* s) { BRPreviewClick(s); };
  if (FloatFormSpec) {
    FloatFormSpec->PosInfSet = true;
    FloatFormSpec->Position = poMainFormCenter;
    FloatFormSpec->WindowState = wsMaximized;
  }
  SetCaption(QStringLiteral("پيش نمايش"));
  if (PrintJob) {
    BRPreview->AttachPrinter(PrintJob);
    if (!PrintJob->Title.isEmpty()) SetCaption(QString::fromUtf8(SPreviewCaption) + PrintJob->Title);
    // A job that finished before the preview opened can be printed at once, without waiting for a
    // page event to enable the button.
    if (PrintJob->Status() == TBRPrinterStatus::Finished) btn_Print->SetEnabled(true);
  }
  UpdatePageText();
}

void TZpdPreviewFrame::BeforeDestruction() {
  // Detaching ends the engine's preview: the report drops its printer
  // object and releases the template.
  if (PrintJob && BRPreview) BRPreview->AttachPrinter(nullptr);
  // Cleared before the base teardown, so a handler that still runs during it finds no job. If
  // WM_BR_PREVIEWCLOSED came first, PrintJob is already null and the detaching above is skipped.
  PrintJob = nullptr;
  TChildFrame::BeforeDestruction();
}

void TZpdPreviewFrame::DoCreate() { StartControl = BRPreview; }

// Finds the report as the job's parent component. Null means no job, pages loaded from a file or a
// parent of another kind; callers take it as the sign to skip or refuse whatever needs a live
// report.
TCustomBandReport* TZpdPreviewFrame::GetReport() const {
  if (!PrintJob || PrintJob->LoadedFromFile()) return nullptr;
  return dynamic_cast<TCustomBandReport*>(PrintJob->ParentComponent);
}

// For a preview in a window of its own: the exit button replaces the top panel, and the minimize
// bit is cleared from the border icons. Call it before Float or ShowModalFrame, as the Open
// functions do.
void TZpdPreviewFrame::PrepareStandalone() {
  pnl_Top->SetVisible(false);
  Separator4->SetVisible(true);
  btn_Exit->SetVisible(true);
  if (FloatFormSpec) FloatFormSpec->BorderIcons &= ~(1u << biMinimize);
}

QString TZpdPreviewFrame::PageText() const {
  const int count = PrintJob ? PrintJob->PageCount() : 0;
  // With no pages yet the text reads 0 of 0, whatever page number the view holds.
  return QStringLiteral("صفحه %1 از %2").arg(count ? BRPreview->PageNumber() : 0).arg(count);
}

void TZpdPreviewFrame::UpdatePageText() {
  // Panel 0 belongs to the page text; panels 1 and 3 carry the progress and the engine's messages
  // while pages are generated.
  if (StatusBar && StatusBar->Panels()->Count() > 0) StatusBar->Panels()->Items(0)->SetText(PageText());
}

void TZpdPreviewFrame::Dock() {
  TChildFrame::Dock();
  UpdatePageText();
}

void TZpdPreviewFrame::Float() {
  TChildFrame::Float();
  UpdatePageText();
}

bool TZpdPreviewFrame::generating() const {
  return PrintJob && PrintJob->Status() == TBRPrinterStatus::Busy;
}

void TZpdPreviewFrame::WndProc(TMessage& m) {
  if (m.Msg == WM_BR_PREVIEWCLOSED) {
    // The engine ends the preview (its report goes away).
    if (PrintJob && BRPreview) BRPreview->AttachPrinter(nullptr);
    // Null before Release, so that BeforeDestruction does not detach a second time.
    PrintJob = nullptr;
    Release();
    return;
  }
  if (m.Msg == WM_BR_PRINTAGAIN) {
    // Goes straight to printPages, without the page analysis that btn_PrintClick does first.
    printPages();
    return;
  }
  TChildFrame::WndProc(m);
}

// ---- zoom and pages

void TZpdPreviewFrame::btn_ZoomInClick(TObject*) {
  // Waiting messages are handled first, so the zoom read below already includes any change they
  // make. The other zoom handlers do the same.
  ProcessMessages();
  BRPreview->SetZoom(std::min(kZoomMax, BRPreview->Zoom() + kZoomStep));
}

void TZpdPreviewFrame::btn_ZoomOutClick(TObject*) {
  ProcessMessages();
  BRPreview->SetZoom(std::max(kZoomMin, BRPreview->Zoom() - kZoomStep));
}

void TZpdPreviewFrame::btn_Zoom100Click(TObject*) {
  ProcessMessages();
  BRPreview->SetZoom(100);
}

void TZpdPreviewFrame::btn_ZoomFitClick(TObject*) {
  ProcessMessages();
  BRPreview->FitPage();
}

void TZpdPreviewFrame::btn_ZoomToWidthClick(TObject*) {
  ProcessMessages();
  BRPreview->FitWidth();
}

void TZpdPreviewFrame::btn_FirstPageClick(TObject*) {
  BRPreview->SetPageNumber(1);
  UpdatePageText();
}

void TZpdPreviewFrame::btn_LastPageClick(TObject*) {
  if (PrintJob) BRPreview->SetPageNumber(PrintJob->PageCount());
  UpdatePageText();
}

void TZpdPreviewFrame::btn_NextPageClick(TObject*) {
  BRPreview->SetPageNumber(BRPreview->PageNumber() + 1);
  // The text is read back from the view, so it shows the page the view took rather than the one
  // asked for.
  UpdatePageText();
}

void TZpdPreviewFrame::btn_PreviousPageClick(TObject*) {
  BRPreview->SetPageNumber(BRPreview->PageNumber() - 1);
  UpdatePageText();
}

void TZpdPreviewFrame::btn_GotoClick(TObject*) {
  if (!PrintJob || PrintJob->PageCount() == 0) return;
  int page = BRPreview->PageNumber();
  // page goes in as the number to prefill and comes back within 1 to PageCount; after a cancel the
  // view is left alone.
  if (!ExecuteGotoPageDlg(PrintJob->PageCount(), page)) return;
  BRPreview->SetPageNumber(page);
  UpdatePageText();
}

// action is a QAbstractSlider::SliderAction passed as an int. Triggering it on the bar leaves step
// sizes and limits to the bar itself.
void TZpdPreviewFrame::scroll(bool vertical, int action) {
  QScrollBar* bar = vertical ? BRPreview->verticalScrollBar() : BRPreview->horizontalScrollBar();
  bar->triggerAction(QAbstractSlider::SliderAction(action));
}

// With Ctrl the keys move between pages, go to a page or print; without it they scroll, zoom or
// exit. A key pressed with Shift or Alt is left untouched for others.
void TZpdPreviewFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  const bool ctrl = shift & (1u << ssCtrl);
  const bool others = shift & ((1u << ssShift) | (1u << ssAlt));
  if (others) return;
  bool handled = true;
  if (ctrl) {
    switch (key) {
      case vkPrior: case vkUp: btn_PreviousPageClick(nullptr); break;
      case vkNext: case vkDown: btn_NextPageClick(nullptr); break;
      case vkEnd: btn_LastPageClick(nullptr); break;
      case vkHome: btn_FirstPageClick(nullptr); break;
      case vkLeft: scroll(false, QAbstractSlider::SliderPageStepSub); break;
      case vkRight: scroll(false, QAbstractSlider::SliderPageStepAdd); break;
      case vkG: btn_GotoClick(nullptr); break;
      case vkP:
        // The key counts as handled even while the button is disabled, so Ctrl+P goes no further
        // during generation.
        if (btn_Print->Enabled()) btn_PrintClick(nullptr);
        break;
      default: handled = false;
    }
  } else {
    switch (key) {
      case vkEscape: btn_ExitClick(nullptr); break;
      case vkPrior: scroll(true, QAbstractSlider::SliderPageStepSub); break;
      case vkNext: scroll(true, QAbstractSlider::SliderPageStepAdd); break;
      case vkEnd: scroll(true, QAbstractSlider::SliderToMaximum); break;
      case vkHome: scroll(true, QAbstractSlider::SliderToMinimum); break;
      case vkUp: scroll(true, QAbstractSlider::SliderSingleStepSub); break;
      case vkDown: scroll(true, QAbstractSlider::SliderSingleStepAdd); break;
      case vkLeft: scroll(false, QAbstractSlider::SliderSingleStepSub); break;
      case vkRight: scroll(false, QAbstractSlider::SliderSingleStepAdd); break;
      case vkMultiply: btn_ZoomFitClick(nullptr); break;
      case vkAdd: btn_ZoomInClick(nullptr); break;
      case vkSubtract: btn_ZoomOutClick(nullptr); break;
      case vkDivide: btn_Zoom100Click(nullptr); break;
      default: handled = false;
    }
  }
  // Zero marks the key as used; a key not listed above keeps its value and can be handled
  // elsewhere.
  if (handled) key = 0;
}

// ---- progress

void TZpdPreviewFrame::BRPreviewPageAvailable(TObject*, int) {
  UpdatePageText();
  // While pages are still being made only the page count changes; the buttons wait for the
  // finished job.
  if (!PrintJob || PrintJob->Status() != TBRPrinterStatus::Finished) return;
  // Setup works on the live report, so it stays off when there is none.
  btn_PrintSetup->SetEnabled(GetReport() != nullptr);
  btn_Print->SetEnabled(true);
  btn_LoadReport->SetEnabled(true);
  btn_SaveReport->SetEnabled(true);
  if (TOrvaCltApp* app = OrvaCltApp()) btn_SendEmail->SetEnabled(app->CanSendMail());
  TheGuage->SetVisible(false);
  // Only the page text stays.
  while (StatusBar->Panels()->Count() > 1) StatusBar->Panels()->Delete(StatusBar->Panels()->Count() - 1);
}

void TZpdPreviewFrame::BRPreviewProgressUpdate(TObject*, int Progress) {
  // Panel 1 is removed when the job finishes, so the panel count is tested as well as the status
  // before it is written.
  if (!generating() || StatusBar->Panels()->Count() < 2) return;
  StatusBar->Panels()->Items(1)->SetText(QString::number(Progress) + QLatin1Char('%'));
  TheGuage->SetPosition(Progress);
}

void TZpdPreviewFrame::BRPreviewStatMsg(TObject*, const QString& AMsg) {
  // The message goes to the fourth panel, hence the minimum of 4.
  if (!generating() || StatusBar->Panels()->Count() < 4) return;
  StatusBar->Panels()->Items(3)->SetText(AMsg);
}

void TZpdPreviewFrame::BRPreviewClick(TObject*) { BRPreview->SetFocus(); }

void TZpdPreviewFrame::btn_ExitClick(TObject*) {
  // A frame sitting directly in a form closes that form; anywhere else the close button's handler
  // does the work.
  if (auto* form = dynamic_cast<TCustomForm*>(Parent())) {
    form->Close();
    return;
  }
  btn_CloseClick(nullptr);
}

// ---- printing

void TZpdPreviewFrame::printPages() {
  if (!PrintJob) return;
  TCustomBandReport* report = GetReport();
  if (report && !report->Available()) return;  // still generating
  if (report) {
    const TBandReportPrinterSettings* s = report->PrinterSettings();
    // The job's output file is replaced only if the report's settings both ask for a file and name
    // one; otherwise the job keeps its own.
    if (s->PrintToFile && !s->OutputFileName.isEmpty()) PrintJob->Job().SetOutputFile(s->OutputFileName);
  }
  PrintJob->PrintRecordedPages();
}

void TZpdPreviewFrame::btn_PrintClick(TObject*) {
  // Tested before the job, so a missing printer is reported even while pages are still being
  // generated.
  if (!PrintersPresent()) throw Exception(QString::fromUtf8(SNoPrinterInstalled));
  if (!PrintJob || PrintJob->Status() != TBRPrinterStatus::Finished) return;
  // The design check and the page analysis need the live report; pages loaded from a file go
  // straight to printing.
  if (TCustomBandReport* report = GetReport()) {
    if (report->DesignPreview) throw Exception(QString::fromUtf8(SPrintDuringDesignPreview));
    AnalyzePage(report);
  }
  printPages();
}

void TZpdPreviewFrame::menu_PrintPopup(TObject*) {
  int first = PrintJob ? PrintJob->FirstPage : 0, last = PrintJob ? PrintJob->LastPage : 0;
  // The settings of a live report take precedence over the range kept in the job.
  if (TCustomBandReport* report = GetReport()) {
    first = report->PrinterSettings()->FirstPage;
    last = report->PrinterSettings()->LastPage;
  }
  // A bound of 0 means not set: 0 and 0 with 12 pages is shown as 1 to 12, and 5 and 0 as 5 to 12.
  if (first == 0) first = 1;
  if (last == 0) last = PrintJob ? PrintJob->PageCount() : 0;
  mi_Print->SetCaption(QStringLiteral("چاپ صفحات از %1 تا %2").arg(first).arg(last));
  mi_PrintCurPage->SetCaption(QStringLiteral("چاپ صفحه جاري (صفحه %1)").arg(BRPreview->PageNumber()));
}

void TZpdPreviewFrame::mi_PrintCurPageClick(TObject*) {
  if (!PrintJob) return;
  TCustomBandReport* report = GetReport();
  TBandReportPrinterSettings* s = report ? report->PrinterSettings() : nullptr;
  const int page = BRPreview->PageNumber();
  // The range and parity come back whatever the print does.
  struct Keep {
    TBRPrinter* job;
    TBandReportPrinterSettings* s;
    int first, last, sFirst, sLast;
    TBRPageParity parity, sParity;
    ~Keep() {
      job->FirstPage = first;
      job->LastPage = last;
      job->PageParity = parity;
      // Without a report the s values are only placeholders, so they are not written back.
      if (s) {
        s->FirstPage = sFirst;
        s->LastPage = sLast;
        s->PageParity = sParity;
      }
    }
  } keep{PrintJob,
         s,
         PrintJob->FirstPage,
         PrintJob->LastPage,
         s ? s->FirstPage : 0,
         s ? s->LastPage : 0,
         PrintJob->PageParity,
         s ? s->PageParity : TBRPageParity::All};
  // Job and report settings each hold a range and a parity, so both are narrowed. Page 4 becomes
  // the range 4 to 4, and parity is set to All because a filter left on odd pages would drop it.
  PrintJob->FirstPage = PrintJob->LastPage = page;
  PrintJob->PageParity = TBRPageParity::All;
  if (s) {
    s->FirstPage = s->LastPage = page;
    s->PageParity = TBRPageParity::All;
  }
  // Uses the ordinary print path, so its checks and page analysis apply to a single page too.
  btn_PrintClick(nullptr);
  // Runs before keep goes out of scope, so messages handled here still see the single-page range.
  ProcessMessages();
}

void TZpdPreviewFrame::btn_PrintSetupClick(TObject*) {
  TCustomBandReport* report = GetReport();
  if (!report) return;
  auto* dlg = Create<TZpdPrintSetupDlg>(nullptr);
  struct Guard {
    TZpdPrintSetupDlg* d;
    ~Guard() {
      if (d) d->Free();
    }
  } guard{dlg};
  // Load raises when there is no printer; guard then frees the dialog.
  dlg->Load(report);
  if (dlg->ShowModal() != mrOk) return;
  dlg->Apply(report);
  // The dialog is gone before printing starts. Emptying guard afterwards prevents a second Free on
  // return, while a failure before this point still frees it.
  guard.d->Free();
  guard.d = nullptr;
  btn_PrintClick(nullptr);
}

// ---- files and mail

void TZpdPreviewFrame::btn_SaveReportClick(TObject*) {
  if (!PrintJob) return;
  TPreviewFileRequest r;
  r.Save = true;
  r.Title = QStringLiteral("Save report");
  r.DefaultExt = QLatin1String(kPageFileExt);
  r.Filter = ExportFilterLibrary().SaveDialogFilter();
  QString file;
  int index = 1;
  if (!fileChooser()(r, file, index)) return;
  // Index 1 is the page file itself. Export filters start at 2, so 2 means filters[0] and 5 means
  // filters[3].
  if (index <= 1) {
    // Page files are written only from a finished job; before that the request ends without a
    // file.
    if (PrintJob->Status() == TBRPrinterStatus::Finished) PrintJob->SavePages(file);
    return;
  }
  const std::vector<TBRExportFilterLibraryEntry>& filters = ExportFilterLibrary().Filters();
  // An index past the last filter, which a replaced chooser could return, ends here instead of
  // reading outside the list.
  if (index - 2 >= int(filters.size())) return;
  // Pages loaded from a file have no report to run through a filter.
  if (!GetReport()) throw Exception(QString::fromUtf8(SLoadedPagesCannotExport));
  // The chosen entry makes a filter for this file name; it is owned here and freed after the
  // export, also when that raises.
  const std::unique_ptr<TBRExportFilter> filter = filters[size_t(index - 2)].FilterClass(file);
  PrintJob->ExportPages(filter.get());
}

void TZpdPreviewFrame::btn_LoadReportClick(TObject*) {
  if (!PrintJob) return;
  TPreviewFileRequest r;
  r.Save = false;
  r.Title = QStringLiteral("Load report");
  r.Filter = QStringLiteral("Band report file (*.") + QLatin1String(kPageFileExt) + QStringLiteral(")|*.") +
             QLatin1String(kPageFileExt);
  QString file;
  int index = 1;
  if (!fileChooser()(r, file, index)) return;
  // The Qt dialog accepts existing files only, but a chooser set through SetPreviewFileChooser may
  // return any name.
  if (!QFile::exists(file)) {
    ShowMessageDlg(QString::fromLatin1(SFileDoesNotExist), mtError, MsgBtn(mbOK));
    return;
  }
  // A damaged file raises before anything changes. The view stays
  // attached: detaching would end the report's preview.
  PrintJob->LoadPages(file);
  BRPreview->SetZoom(BRPreview->Zoom());
  // Back to page 1, as the page shown before may not exist in the loaded pages.
  BRPreview->Image()->SetPageNumber(1);
  BRPreview->SetPageNumber(1);
  BRPreview->Invalidate();
  UpdatePageText();
  // Loaded pages have no report to set up, yet they are recorded pages and can still be printed.
  btn_PrintSetup->SetEnabled(false);
  btn_Print->SetEnabled(true);
}

void TZpdPreviewFrame::btn_SendEmailClick(TObject*) {
  if (!PrintJob) return;
  TOrvaCltApp* app = OrvaCltApp();
  // Abort raises the silent exception, so the lines below can rely on app.
  if (!app) Abort();
  // Asked before the maker exists, so a refusal that raises leaves no mail half made.
  app->RequireRight(MailFacility);
  TZpdMailMaker maker(Floating);
  // Mail takes the same route as a file export, with the maker in the filter's place; it lives on
  // the stack until the export returns.
  PrintJob->ExportPages(&maker);
}

// ---- the engine's preview interface

TControl* TZpdFramePreviewInterface::OpenPreview(TBRPrinter* printer) {
  // With no parent frame passed, the constructor picks the home frame.
  auto* f = Create<TZpdPreviewFrame>(nullptr, printer, nullptr);
  f->PrepareStandalone();
  f->Float();
  return f;
}

TControl* TZpdFramePreviewInterface::OpenPreviewModal(TBRPrinter* printer) {
  auto* f = Create<TZpdPreviewFrame>(nullptr, printer, nullptr);
  f->PrepareStandalone();
  f->ShowModalFrame();
  // The modal preview is over by now, so there is no control to hand back.
  return nullptr;
}

TControl* TZpdFramePreviewInterface::OpenPreviewInFrame(TBRPrinter* printer, TControl* parentFrame) {
  auto* f = Create<TZpdPreviewFrame>(nullptr, printer, parentFrame);
  // A docked preview skips PrepareStandalone and so keeps its top panel.
  f->Dock();
  return f;
}

// ---- go to a page

QStringList TGotoPageDlg::DfmResources() const { return {FrameworkFormText("TGotoPageDlg")}; }

void TGotoPageDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Only OK is checked; with any other result CanClose stays as it came.
  if (ModalResult() != mrOk) return;
  // A bad number is signalled by raising inside the check, and the result of RunDialogCheck
  // decides whether the dialog may close.
  CanClose = RunDialogCheck([this] {
    bool ok = false;
    const int n = edt_PageNum->GetText().trimmed().toInt(&ok);
    // With 12 pages, 1 to 12 pass; 0, 13, an empty box and text that is not a whole number are
    // refused.
    if (!ok || n < 1 || n > PageCount) throw Exception(QString::fromUtf8(SGotoPageRange).arg(PageCount));
  });
}

bool ExecuteGotoPageDlg(int pageCount, int& pageNum) {
  auto* dlg = Create<TGotoPageDlg>(nullptr);
  struct Guard {
    TGotoPageDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  // Must be set before ShowModal, because FormCloseQuery checks the entry against it.
  dlg->PageCount = pageCount;
  dlg->lbl_PageCount->SetCaption(QStringLiteral("تعداد صفحات: %1").arg(pageCount));
  dlg->edt_PageNum->SetText(QString::number(pageNum));
  if (dlg->ShowModal() != mrOk) return false;
  // Needs no second check: FormCloseQuery has already parsed the same trimmed text before letting
  // the dialog close with mrOk.
  pageNum = dlg->edt_PageNum->GetText().trimmed().toInt();
  return true;
}

// ---- print setup of the preview

QStringList TZpdPrintSetupDlg::DfmResources() const {
  RegisterClass(TPrinterSetupFrame::StaticClassInfo());
  return {FrameworkFormText("TZpdPrintSetupDlg")};
}

void TZpdPrintSetupDlg::Loaded() {
  TForm::Loaded();
  if (PrnSetupFrame) {
    PrnSetupFrame->lbl_MD->SetVisible(false);
    PrnSetupFrame->cb_MD->SetVisible(false);
  }
}

void TZpdPrintSetupDlg::FormCreate(TObject*) {
  // Each change in the setup enables the apply button; btn_ApplyClick turns it off again.
  PrnSetupFrame->OnChange = [this](TObject*) { btn_Apply->SetEnabled(true); };
}

void TZpdPrintSetupDlg::Load(TCustomBandReport* report) {
  // Kept for btn_ApplyClick, which is passed no report. The dialog does not own it, so the report
  // must outlive the dialog.
  report_ = report;
  PrnSetupFrame->LoadSetup(report, -1, 0);
  if (!PrnSetupFrame->HasPrinter) throw Exception(QString::fromUtf8(SNoPrinterInstalled));
}

void TZpdPrintSetupDlg::Apply(TCustomBandReport* report) {
  // ApplySetup wants a variable for its second argument; the value has no use here.
  int unused = 0;
  PrnSetupFrame->ApplySetup(report, unused);
}

void TZpdPrintSetupDlg::btn_ApplyClick(TObject*) {
  if (!report_) return;
  Apply(report_);
  // Focus moves to the printer list before the button is disabled, as a disabled control cannot
  // keep it.
  if (PrnSetupFrame->cb_Printers->Showing()) PrnSetupFrame->cb_Printers->SetFocus();
  // Comes last, so a change event raised while applying does not leave the button enabled.
  btn_Apply->SetEnabled(false);
}

void TZpdPrintSetupDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Cancel closes without a check, so a faulty setup can be abandoned; any other way out has to
  // pass CheckSetup.
  if (ModalResult() != mrCancel) CanClose = RunDialogCheck([this] { PrnSetupFrame->CheckSetup(); });
}

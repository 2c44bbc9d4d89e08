// The print preview as a frame of the main window: the report engine shows
// the pages of a print job through TZpdFramePreviewInterface, docked under
// the frame that asked for the print, floating in a window of its own, or
// modal. The frame zooms, moves between pages, prints all pages or the
// current one (after fitting the paper to the printer), sets up the
// printer, saves the pages as a page file or through an export filter,
// loads a page file and sends the pages by e-mail. Closing it frees it,
// which ends the engine's preview and so releases the print template.
//
//   RegisterZpdPreview();   // once, at start-up: previews become frames
#pragma once

#include "report/ui/BRPreview.h"
#include "ui/framework/ChildFrame.h"

#include <functional>

class TBitBtn;
class TBRPrinter;
class TCustomBandReport;
class TEdit;
class TLabel;
class TMenuItem;
class TPopupMenu;
class TPrinterSetupFrame;
class TProgressBar;
class TStatusBar;
class TToolBar;
class TToolButton;

inline constexpr char SPreviewCaption[] = "پيش نمايش چاپ - ";
inline constexpr char SPrintDuringDesignPreview[] = "چاپ اين گزارش در حين پيش نمايش ميسر نيست.";
inline constexpr char SFileDoesNotExist[] = "File does not exist";
inline constexpr char SLoadedPagesCannotExport[] = "صفحات فراخواني شده از فايل را نمي توان صادر كرد.";
inline constexpr char SGotoPageRange[] = "شماره صفحه بايد بين 1 و %1 باشد.";
inline constexpr int MailFacility = 54;

// Makes report previews frames of the main window and offers the system's
// export filters in the preview's save dialog; once per process.
void RegisterZpdPreview();

// A file to save (with the chosen filter's index, from 1) or to open; false
// when cancelled. Filters are in the "text|pattern|..." form. Tests
// replace the chooser.
struct TPreviewFileRequest {
  bool Save = true;
  QString Title, Filter, DefaultExt;
};
using TPreviewFileChooser =
    std::function<bool(const TPreviewFileRequest& request, QString& fileName, int& filterIndex)>;
void SetPreviewFileChooser(TPreviewFileChooser chooser);

class TZpdPreviewFrame : public TChildFrame {
  VIVUR_CLASS(TZpdPreviewFrame)
 public:
  // A parent frame that is not a screen frame is replaced by the main
  // window's home frame.
  TZpdPreviewFrame(TComponent* owner, TBRPrinter* printJob, TControl* parentFrame);
  ~TZpdPreviewFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  TToolBar* tb_Preview = nullptr;
  TToolButton* btn_ZoomIn = nullptr;
  TToolButton* btn_ZoomFit = nullptr;
  TToolButton* btn_Zoom100 = nullptr;
  TToolButton* btn_ZoomToWidth = nullptr;
  TToolButton* btn_ZoomOut = nullptr;
  TToolButton* btn_LastPage = nullptr;
  TToolButton* btn_NextPage = nullptr;
  TToolButton* btn_PreviousPage = nullptr;
  TToolButton* btn_FirstPage = nullptr;
  TToolButton* btn_Goto = nullptr;
  TToolButton* btn_PrintSetup = nullptr;
  TToolButton* btn_Print = nullptr;
  TToolButton* btn_SaveReport = nullptr;
  TToolButton* btn_LoadReport = nullptr;
  TToolButton* Separator4 = nullptr;
  TToolButton* btn_Exit = nullptr;
  TToolButton* btn_SendEmail = nullptr;
  TBRPreview* BRPreview = nullptr;
  TStatusBar* StatusBar = nullptr;
  TProgressBar* TheGuage = nullptr;
  TPopupMenu* menu_Print = nullptr;
  TMenuItem* mi_Print = nullptr;
  TMenuItem* mi_PrintCurPage = nullptr;

  TBRPrinter* PrintJob = nullptr;
  // The report behind the pages; none for pages loaded from a file.
  TCustomBandReport* GetReport() const;

  // A standalone preview: no title bar, an exit button, no minimizing.
  void PrepareStandalone();
  void UpdatePageText();
  // The page text of the first status panel.
  QString PageText() const;

  void DoCreate() override;
  void GetCloseAction(TCloseAction& action) override { action = caFree; }
  void Dock() override;
  void Float() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;

  // Handlers bound by name.
  void btn_ZoomInClick(TObject* Sender);
  void btn_ZoomOutClick(TObject* Sender);
  void btn_Zoom100Click(TObject* Sender);
  void btn_ZoomFitClick(TObject* Sender);
  void btn_ZoomToWidthClick(TObject* Sender);
  void btn_FirstPageClick(TObject* Sender);
  void btn_LastPageClick(TObject* Sender);
  void btn_NextPageClick(TObject* Sender);
  void btn_PreviousPageClick(TObject* Sender);
  void btn_GotoClick(TObject* Sender);
  void btn_PrintClick(TObject* Sender);
  void mi_PrintCurPageClick(TObject* Sender);
  void menu_PrintPopup(TObject* Sender);
  void btn_PrintSetupClick(TObject* Sender);
  void btn_SaveReportClick(TObject* Sender);
  void btn_LoadReportClick(TObject* Sender);
  void btn_SendEmailClick(TObject* Sender);
  void btn_ExitClick(TObject* Sender);
  void BRPreviewPageAvailable(TObject* Sender, int PageNum);
  void BRPreviewProgressUpdate(TObject* Sender, int Progress);
  void BRPreviewStatMsg(TObject* Sender, const QString& AMsg);
  void BRPreviewClick(TObject* Sender);

 private:
  void printPages();
  bool generating() const;
  void scroll(bool vertical, int action);
};

class TZpdFramePreviewInterface : public TBRPreviewInterface {
  VIVUR_CLASS(TZpdFramePreviewInterface)
 public:
  using TBRPreviewInterface::TBRPreviewInterface;
  TControl* OpenPreview(TBRPrinter* printer) override;
  TControl* OpenPreviewModal(TBRPrinter* printer) override;
  TControl* OpenPreviewInFrame(TBRPrinter* printer, TControl* parentFrame) override;
};

class TGotoPageDlg : public TForm {
  VIVUR_CLASS(TGotoPageDlg)
 public:
  explicit TGotoPageDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel* lbl_PageCount = nullptr;
  TLabel* lbl_PageNum = nullptr;
  TEdit* edt_PageNum = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;
  int PageCount = 0;

  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

// True with the page chosen on OK; the page is left as it was on cancel.
bool ExecuteGotoPageDlg(int pageCount, int& pageNum);

class TZpdPrintSetupDlg : public TForm {
  VIVUR_CLASS(TZpdPrintSetupDlg)
 public:
  explicit TZpdPrintSetupDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;
  void Loaded() override;

  TPrinterSetupFrame* PrnSetupFrame = nullptr;
  TBitBtn* btn_Print = nullptr;
  TBitBtn* btn_Apply = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  // Raises the no-printer message when none is installed.
  void Load(TCustomBandReport* report);
  void Apply(TCustomBandReport* report);

  void FormCreate(TObject* Sender);
  void btn_ApplyClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  TCustomBandReport* report_ = nullptr;
};

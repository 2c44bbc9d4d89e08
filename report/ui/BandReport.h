// The report component: the root of every banded report. A print template
// owns one; its bands, printable controls and published properties are the
// template's stored form. This header holds the component, its band list
// and design layout, one generation run (CreateReport), the page layout of
// a run (where each band lands, page and column changes) and the run
// operations: Print, PrintBackground, Preview, PreviewModeless and the
// export run, with the window messages that start them.
//
// A run works in native units (tenths of a millimetre) on a fresh printer
// object. A background run generates on a worker thread: it reads the
// bands' and controls' measures and properties but touches no widget, and
// reaches the wait form only by posted messages (and WM_USER+8, delivered
// on the user-interface thread while the worker waits).
#pragma once

#include "platform/ui/Thread.h"
#include "report/BRDataSetAdapter.h"
#include "report/BREvaluator.h"
#include "report/ui/BRBasePanel.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReportPrinterSettings.h"

#include <QImage>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class TBRPrinter;
class TBRPrintable;
class TBRExportFilter;
class TBRController;
class TBRCustomController;
class TCustomBandReport;
class TBRCreateReportThread;
class TCustomForm;
class TForm;
class TStrings;
class TDataSet;

enum TBROption { FirstPageHeader, LastPageFooter, Compression };
using TBROptions = quint32;
constexpr TBROptions BROption(TBROption o) { return 1u << o; }
const TEnumInfo& BROptionInfo();

constexpr unsigned WM_BR_DESIGNPICTURE = 0x0400 + 1;  // wParam 1: keep the first page
constexpr unsigned WM_BR_PREVIEWMODELESS = 0x0400 + 5;
constexpr unsigned WM_BR_BGERROR = 0x0400 + 8;
constexpr unsigned WM_BR_BGERRORSHOW = 0x0400 + 9;
// The Tag of the last report of a composite run: it completes the last page.
constexpr int CompositeLastReportTag = 999;

using TBRAfterPrintEvent = Event<void(TObject* Sender)>;
using TBRAfterPreviewEvent = Event<void(TObject* Sender)>;
using TBRReportBeforePrintEvent = Event<void(TCustomBandReport* Sender, bool& PrintReport)>;
using TBRNotifyEvent = Event<void(TCustomBandReport* Sender)>;
using TZpdGetStatMsg = Event<void(TDataSet* ADataSet, bool& UpdateMsg, QString& AMsg)>;
using TZpdCreateWaitForm = Event<void(TCustomBandReport* ARep, bool ForBGPrint, TForm*& AWaitForm)>;
using TBRGetHTMLFileNameEvent = Event<void(QString& AFileName, bool& AFinalizedFileName, int AMode)>;
using TBRGetHtmlFileNameModesEvent = Event<void(QStringList& AList)>;
using TBRValidateHtmlFileModeEvent = Event<void(int AMode)>;
using TBRGetEmailAddrEvent = Event<void(bool ToValidate, QString& ARcptMailAddr, QString& AnId)>;

// The text of the exception a failing background run reports, read from
// its WM_USER+8 message while the form handles it. Each run sends its own
// text with the message (the run waits meanwhile), so two failing runs never
// read each other's.
QString BRBackgroundErrorText(const TMessage& m);

// Boolean shortcuts that create or free the standard bands.
class TBandReportBands : public TPersistent {
  VIVUR_CLASS(TBandReportBands)
 public:
  explicit TBandReportBands(TCustomBandReport* report = nullptr) : report_(report) {}
  bool HasTitle() const { return has(rbTitle); }
  void SetHasTitle(bool v) { set(rbTitle, v); }
  bool HasPageHeader() const { return has(rbPageHeader); }
  void SetHasPageHeader(bool v) { set(rbPageHeader, v); }
  bool HasColumnHeader() const { return has(rbColumnHeader); }
  void SetHasColumnHeader(bool v) { set(rbColumnHeader, v); }
  bool HasDetail() const { return has(rbDetail); }
  void SetHasDetail(bool v) { set(rbDetail, v); }
  bool HasPageFooter() const { return has(rbPageFooter); }
  void SetHasPageFooter(bool v) { set(rbPageFooter, v); }
  bool HasSummary() const { return has(rbSummary); }
  void SetHasSummary(bool v) { set(rbSummary, v); }

 private:
  bool has(TBRBandType t) const;
  void set(TBRBandType t, bool v);
  TCustomBandReport* report_;
};

// The report's Functions: named constants and expressions, stored as the
// entry names ("Strings") and their expressions ("DATA").
class TBRReportFunctions : public TPersistent {
  VIVUR_CLASS(TBRReportFunctions)
 public:
  TBRReportFunctions();
  TBREvEnvironment& Environment() { return env_; }
  void DefineProperties(TFiler& filer) override;
  void Assign(const TPersistent* source) override;

 private:
  TBREvEnvironment env_;
};

class TCustomBandReport : public TBRBasePanel, public IZpdReport {
  VIVUR_CLASS(TCustomBandReport)
 public:
  explicit TCustomBandReport(TComponent* owner);
  ~TCustomBandReport() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // ---- published ----
  TBRAfterPrintEvent AfterPrint;
  TBRAfterPreviewEvent AfterPreview;
  TBRReportBeforePrintEvent BeforePrint;
  TBRNotifyEvent OnEndPage;
  TBRNotifyEvent OnStartPage;
  TNotifyEvent OnPreview;
  TZpdGetStatMsg ZpdGetStatMsg;
  TZpdCreateWaitForm ZpdCreateWaitForm;
  TBRGetHTMLFileNameEvent OnGetHTMLFileName;
  TBRGetHtmlFileNameModesEvent OnGetHTMLFileNameModes;
  TBRValidateHtmlFileModeEvent OnValidateHtmlFileMode;
  TBRGetEmailAddrEvent OnGetEmailAddr;
  TBandReportBands* Bands() const { return bands_.get(); }
  TStrings* Description() const { return description_.get(); }
  TBRReportFunctions* FunctionsObject() const { return functions_.get(); }
  TBREvEnvironment& Functions() const { return functions_->Environment(); }
  TBROptions Options = BROption(FirstPageHeader) | BROption(LastPageFooter);
  void SetOptions(TBROptions v);
  TBRPage* Page() const { return page_.get(); }
  TBandReportPrinterSettings* PrinterSettings() const { return printerSettings_.get(); }
  bool PrintIfEmpty() const;
  virtual void SetPrintIfEmpty(bool v);
  QString ReportTitle;
  bool ShowProgress = true;
  bool SnapToGrid = true;
  TBRUnit Units() const { return units_; }
  virtual void SetUnits(TBRUnit u);
  void SetZoom(int zoom) override;
  TComponent* DataSetDef() const { return dataSetDef_; }
  void SetDataSetDef(TComponent* v);
  QString XMLData() const { return xmlData_; }
  virtual void SetXMLData(const QString& v);

  // ---- the band list ----
  const std::vector<TBRCustomBand*>& BandList() const { return bands_list_; }
  TBRCustomController* Controller() const { return controller_; }
  TBRCustomBand* CreateBand(TBRBandType type);
  static QString UniqueName(TComponent* owner, const QString& baseName);
  void AddBand(TBRCustomBand* band);
  void RemoveBand(TBRCustomBand* band);
  void BuildBandOrder();
  void ArrangeBands();
  // The first band of the type in the band list.
  TBRCustomBand* FindBand(TBRBandType type) const;
  int TextHeight(TFont* font) const;
  int TextWidth(TFont* font, const QString& text) const;
  // TextWidth of many texts in one font, without building the metrics again.
  std::function<int(const QString&)> TextWidthMeasure(TFont* font) const;
  TDataSet* GetDataSetByName(const QString& name) const;
  TBRDataSet* BRDataSetByName(const QString& name);
  QString ColumnSetDesc() const { return columnSetDesc_; }
  void SetColumnSetDesc(const QString& v);
  QString TemplateDesc() const { return templateDesc_; }
  void SetTemplateDesc(const QString& v);
  void ClearColumnWidths() { columnWidths_.clear(); }
  void AddColumnWidth(double v) { columnWidths_.push_back(v); }
  int ColumnWidthCount() const { return int(columnWidths_.size()); }
  double ColumnWidth(int index) const;
  void SetVLineSettings(bool exists, TPenStyle style, int width, TColor color);
  struct VLineSettings {
    bool Exists = false;
    TPenStyle Style = psSolid;
    int Width = 1;
    TColor Color = clBlack;
  };
  const VLineSettings& VLines() const { return vlines_; }
  virtual void AddNotifyClient(TBRPrintable* control);
  // The printable controls placed on the report itself.
  std::vector<TBRPrintable*> Printables() const;

  // ---- hooks a print template installs ----
  std::function<void(TDataSet*)> DSFirstHook, DSNextHook, DSPriorHook;
  std::function<bool(TDataSet*)> DSEofHook;
  std::function<int(TDataSet*)> DSRecordCountHook;
  std::function<TDataSet*(const QString& name)> DataSetByNameHook;
  std::function<void(TCustomBandReport*)> BeforeGenerationHook;
  std::function<void(TCustomBandReport*)> AfterPrintHook;
  std::function<void(TCustomBandReport*)> PreviewClosedHook;
  bool PreviewStandalone = true;
  // The frame a preview docks under (a screen frame of the main window).
  TControl* PreviewParentFrame = nullptr;

  // ---- run state ----
  bool Available() const { return available_; }
  std::atomic<bool> Cancelled = false;
  bool Finished = false;
  bool DesignPreview = false;
  bool DrawOnPrinter = true;
  int PageCount = 0;
  int SectionPageNumber = 0;
  bool ResetPageNumPending = false;
  int ColumnNumber = 1;
  double CurrentX = 0;
  double CurrentY = -1;
  double ColumnTop = 0;
  double MaxColumnY = -1;
  double PageFooterHeight = 0;
  double SectionFooterHeight = 0;
  int RowNumber = 0;
  bool HeaderJustPrinted = false;
  bool BreakingForSpace = false;
  // Whether a band of the body has printed on the current page: a list
  // whose header starts a page keeps its first record there, even when
  // the record asks for a new page.
  bool BodyOnPage() const { return bodyOnPage_; }
  TBRPrinter* BRPrinter() const { return compositePrinter_ ? compositePrinter_ : printer_.get(); }
  TBRExportFilter* ExportFilter() const { return exportFilter_; }
  bool Exporting() const { return exportFilter_ != nullptr; }
  bool ExportIsOrva() const { return exportIsOrva_; }
  void MarkOrvaExporter() { exportIsOrva_ = true; }
  TBRDataSetList& RunDataSets() { return runDataSets_; }
  TBRDataSetAdapters& Adapters() { return adapters_; }

  // ---- generation (one run) ----
  void CreateReport(bool composite);
  virtual void ExecuteController();
  virtual void AssignControllerBands() {}

  // ---- page layout ----
  void PrintBand(TBRCustomBand* band);
  void NewColumn(bool endOfSubject);
  void NewPage(bool endOfSubject);
  void EndPage();
  void StartNewPage();
  void StartNewColumn();
  void HandleForceNewPage();
  double AvailableSpace() const;
  void MoveToPageFooter();
  void MeasurePageFooter();
  void PrintPageFrame();
  double PageHeight() const;
  double PrintablePageLength() const;
  double ColumnWidthNative() const;
  // The x of a band's print position.
  double BandPrintX(const TBRCustomBand* band) const;

  // ---- running ----
  void Print();
  void PrintBackground();
  void Preview();
  void PreviewModeless();
  void Cancel();
  bool NewPrinter();
  void SetupPrinter();
  void ShowPrintSetup();
  void ExportToFilter(TBRExportFilter* filter);
  void SetExportFilter(TBRExportFilter* filter);
  // Takes the printer object of a composite run (not owned).
  void UseCompositePrinter(TBRPrinter* printer);
  // Drops the printer object (a cancelled background run).
  void ReleasePrinter();

  void WndProc(TMessage& message) override;

  // IZpdReport
  TDataSetDef* DefDataSetDef() const override;
  void SetDefDataSetDef(TDataSetDef* ADef) override;
  void SetDefDataSet(TDataSet* ADataSet) override;
  void SetDataSetLookup(const std::function<TDataSet*(const QString& ADSName)>& ALookup) override;
  void RegisterExpression(const QString& AName, const QString& AText) override;
  int BandCount() const override { return int(bands_list_.size()); }
  IZpdBand* Band(int AIndex) const override { return bands_list_.at(size_t(AIndex)); }

  void Loaded() override;
  void Notification(TComponent* c, TOperation op) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void ChangeScale(int m, int d) override {}
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void PaintColumns(QPainter& p);
  void PaintMargins(QPainter& p);
  void PaintFrame(QPainter& p);
  void ReplaceController(TBRCustomController* c);

 private:
  friend class TBRCreateReportThread;
  friend class TBRCompositeReport;
  void printBandBody(TBRCustomBand* band);
  void checkPageBreaks(TBRCustomBand* band);
  void checkSpace(TBRCustomBand* band);
  void closeRunAfterError(bool composite);
  void makePrinter();
  TForm* obtainWaitForm(bool forBackground);
  void setPageNumberConstant(const QString& name, int value);
  bool onUiThread() const;

  std::unique_ptr<TBandReportBands> bands_;
  std::unique_ptr<TStrings> description_;
  std::unique_ptr<TBRReportFunctions> functions_;
  std::unique_ptr<TBRPage> page_;
  std::unique_ptr<TBandReportPrinterSettings> printerSettings_;
  TBRUnit units_ = TBRUnit::MM;
  TComponent* dataSetDef_ = nullptr;
  QString xmlData_;
  std::vector<TBRCustomBand*> bands_list_;
  TBRCustomController* controller_ = nullptr;
  std::unique_ptr<TBRPrinter> printer_;
  // A composite run's printer, owned by the composite.
  TBRPrinter* compositePrinter_ = nullptr;
  std::atomic<bool> available_ = true;
  // Background runs still holding the report, and their threads: the
  // report reaps the ended ones and waits for the rest before it goes.
  std::atomic<int> backgroundRuns_ = 0;
  std::vector<std::unique_ptr<TBRCreateReportThread>> runs_;
  // A stop asked of the current run. A background run may be stopped
  // before its thread has begun, so the request outlives the reset at
  // the start of the run; the lock orders it with that reset and with
  // the run's release of its printer.
  std::mutex cancelLock_;
  bool cancelRequested_ = false;
  bool pendingPageBreak_ = false;
  bool pendingColumnBreak_ = false;
  bool firstColumnArmed_ = false;
  // A band of the page's body (not its header, footer, title or column
  // header) has printed on the current page.
  bool bodyOnPage_ = false;
  TBRExportFilter* exportFilter_ = nullptr;
  bool exportIsOrva_ = false;
  TBRDataSetList runDataSets_;
  TBRDataSetAdapters adapters_;
  QString columnSetDesc_, templateDesc_;
  std::vector<double> columnWidths_;
  VLineSettings vlines_;
  QImage measure_;
  QImage designPicture_;
  bool destroyingReport_ = false;
  TBRUnit runUnits_ = TBRUnit::MM;
};

class TBandReport : public TCustomBandReport {
  VIVUR_CLASS(TBandReport)
 public:
  explicit TBandReport(TComponent* owner);
  TBRController* MasterController() const;
  TDataSet* DataSet() const;
  void SetDataSet(TDataSet* ds);
  TBROnNeedDataEvent OnNeedData;
  void SetPrintIfEmpty(bool v) override;
  TZpdProgressOptions ZpdProgressOptions() const;
  void SetZpdProgressOptions(TZpdProgressOptions v);
  QString ZpdGuageLabel() const;
  void SetZpdGuageLabel(const QString& v);
  void SetGaugeIndex(int index);
  void ExecuteController() override;
  void AssignControllerBands() override;
  void SetXMLData(const QString& v) override;
};

// The background run of PrintBackground: one generation in its own thread.
// The report owns it; what it hands to the screens goes through its
// Synchronize, so a report that waits for it on the user-interface thread
// (when it goes) runs those calls itself instead of needing its event loop.
class TBRCreateReportThread : public TThread {
 public:
  static void Start(TCustomBandReport* report, TForm* waitForm);
  ~TBRCreateReportThread() override { WaitFor(); }

 protected:
  void Execute() override;

 private:
  TBRCreateReportThread(TCustomBandReport* report, TForm* waitForm) : report_(report), waitForm_(waitForm) {}
  void Run();
  TCustomBandReport* report_;
  TForm* waitForm_;
  QString error_;
};

// Registers the engine's stored classes for reading report texts (the
// report, its bands, the composite report); once per process.
void RegisterBandReportClasses();

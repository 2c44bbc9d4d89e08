// Print templates: the never-shown forms that turn a report's data into
// pages. A template carries a banded report and a dynamic dataset whose
// query the server builds from the screen's data definition. A run
// assembles it in layers (the compiled design, then the stored template
// chain root first, then the stored column set), binds the dataset, and
// prints, previews or prints in the background:
//
//   auto* t = Create<TSimpleTemplate>(owner, true, kind, mdNum, app->SingleMDCDS(), app->SingleZpdCDS(),
//                                     app->DCOMConn(), dataDef);
//   RunPrnTemplate(t, mrPrint);   // preview and background take t over and set it nil
//   if (t) t->Free();
//
// A background print opens its data on the report engine's print thread
// through a server connection of its own (PrintConnection.h), never the one
// the user-interface thread uses.
#pragma once

#include "platform/ui/Forms.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class IAppServer;
class TBandReport;
class TBRBand;
class TBRPrintable;
class TBRSubDetail;
class TCustomBandReport;
class TDataDef;
class TDataSet;
class TDynamicCDS;
class TOrvaCDS;
class TParentForm;
class TPrintConnection;
class TWaitForm;

inline constexpr char SMDNumFrozen[] = "Can not change MDNum after a call to PrepareTheReport.";
inline constexpr char STemplateNotCreatedToRun[] = "Template is not created to run.";
inline constexpr char SDynCDSActiveInDesign[] = "Dynamic CDS should not be active in design time.";

// The print dialog's choices, handed unchanged to RunPrnTemplate.
inline constexpr int PrnModePrint = 1;
inline constexpr int PrnModeCancel = 2;
inline constexpr int PrnModePreview = 6;
inline constexpr int PrnModeBackground = 7;

class TPrnTemplate : public TForm, public IZpdPrintTarget {
  VIVUR_CLASS(TPrnTemplate)
 public:
  // With data: the dataset reads through `broker` by `dataDef`.
  TPrnTemplate(TComponent* owner, bool showWait, int kind, int mdNum, TOrvaCDS* mdDataSet,
               TOrvaCDS* templateDataSet, IAppServer* broker, TDataDef* dataDef);
  // Unbound: only the design (the print designer); it cannot run.
  TPrnTemplate(TComponent* owner, TDataDef* dataDef);
  ~TPrnTemplate() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  // ---- components ----
  TBandReport* Report = nullptr;
  TBRBand* PageHdrBnd = nullptr;
  TBRBand* TitleBnd = nullptr;
  TBRBand* SummaryBnd = nullptr;
  TBRBand* PageFtrBnd = nullptr;
  // Nil for an unbound template.
  std::unique_ptr<TDynamicCDS> DynCDS;

  // ---- fields ----
  bool ShowWait = false;
  // Handed to the form-description reader by templates that keep their
  // own dataset definitions; none in the base.
  std::function<TComponent*(const QString& name)> FindComponentInstance;
  TOrvaCDS* TemplateDataSet = nullptr;
  TOrvaCDS* MDDataSet = nullptr;
  int MDNum = 0;
  int Kind = 0;
  bool Prepared = false;
  IAppServer* Broker = nullptr;
  TWaitForm* WaitForm = nullptr;
  bool ForExcel = false;
  // A preview that holds its caller until the user closes it (a print from
  // a modal picker): the caller keeps the template and frees it after.
  bool PreviewModal = false;
  // The main window: owner of the print wait form (none: the application).
  TParentForm* MainWindow = nullptr;

  // ---- virtual operations ----
  virtual void LoadTemplateDfm(int templateNum);
  virtual void LoadMDDfm();
  virtual void DSFirst(TDataSet* dataSet);
  virtual void DSNext(TDataSet* dataSet);
  virtual void DSPrior(TDataSet* dataSet);
  virtual bool DSEof(TDataSet* dataSet);
  virtual int DSRecordCount(TDataSet* dataSet);
  virtual void ShowPrintWaitForm(TCustomBandReport* report, bool background, TForm*& form);
  virtual void CreateParams(TDataDef* dataDef) {}
  virtual TDataDef* AdjustDataDef(TDataDef* dataDef) { return dataDef; }
  virtual void AcceptMasterRecord(int level, TComponent* dataSetDef, bool& accept) {}
  virtual bool CanPrint(TComponent* fieldDef, TComponent* dataSetDef) { return true; }
  virtual void PrepareTheReport(bool background);
  virtual void OpenData(bool inThread);
  virtual void BeginWait();
  virtual void EndWait();

  void SetMDNum(int value) override;
  // IZpdPrintTarget: what the print dialog reads and sets.
  TCustomBandReport* TargetReport() const override;
  int TargetKind() const override { return Kind; }
  int TargetMDNum() const override { return MDNum; }
  void SetTempCursor(int cursor);
  void RestoreCursor();
  // The connection the print thread opened the data through (none before
  // a background run reached it).
  TPrintConnection* ThreadConnection() const { return threadConnection_.get(); }

  void FormCreate(TObject* Sender);

 protected:
  // Binds the bands of the compiled design to the data definition; both
  // constructors end with it.
  virtual void BindDataDef(TDataDef* dataDef) {}

 private:
  friend void RunPrnTemplate(TPrnTemplate*& tmpl, int mode);
  void prepareThreadConnection();
  TDataDef* dataDef_ = nullptr;
  bool cursorSaved_ = false;
  int savedCursor_ = 0;
  std::unique_ptr<TPrintConnection> threadConnection_;
};

// One list of rows: all records in one packet.
class TSimpleTemplate : public TPrnTemplate {
  VIVUR_CLASS(TSimpleTemplate)
 public:
  TSimpleTemplate(TComponent* owner, bool showWait, int kind, int mdNum, TOrvaCDS* mdDataSet,
                  TOrvaCDS* templateDataSet, IAppServer* broker, TDataDef* dataDef);
  TSimpleTemplate(TComponent* owner, TDataDef* dataDef);
  QStringList DfmResources() const override;

  TBRBand* HdrBand = nullptr;
  TBRSubDetail* DetailBand = nullptr;
  TBRBand* FtrBand = nullptr;

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};

// Master rows with detail rows; the modules bind the two levels.
class TMDTemplate : public TPrnTemplate {
  VIVUR_CLASS(TMDTemplate)
 public:
  using TPrnTemplate::TPrnTemplate;
  QStringList DfmResources() const override;

  TBRBand* MasterHdrBnd = nullptr;
  TBRSubDetail* MasterBnd = nullptr;
  TBRBand* DetailHdrBnd = nullptr;
  TBRSubDetail* DetailBnd = nullptr;
  TBRBand* DetailFtrBnd = nullptr;
  TBRBand* MasterFtrBnd = nullptr;
};

// The printable controls under `owner` (its whole owner tree) that show one
// of the named fields, the names compared without case.
std::vector<TBRPrintable*> FieldPrintables(TComponent* owner, const QStringList& fields);
// Indents a control's text by `mm` from the edge it starts at: the right
// cell margin of a right-to-left control, else the left one.
void SetTextIndent(TBRPrintable* control, double mm);

// Runs a template by the print dialog's modal result: 1 print, 6 preview,
// 7 print in the background. For 6 (unless the preview is modal) and 7 the
// template frees itself later and `tmpl` becomes nil; otherwise the caller
// keeps and frees it.
void RunPrnTemplate(TPrnTemplate*& tmpl, int mode);

// The page fitting that runs before a print and a background print (not a
// preview): AnalyzePage by default; tests put an observer of their own in
// its place (none: the default again).
using TPrnPageAnalyzer = std::function<void(TCustomBandReport* report)>;
void SetPrnPageAnalyzer(TPrnPageAnalyzer analyzer);

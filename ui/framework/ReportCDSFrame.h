// Report screens: a master frame whose data depends on parameters the user
// chooses in a report dialog before anything is read. TReportParams is the
// base of the parameter objects, made before the frame and carrying what its
// constructor needs; TReportCDSFrame adds the parameter object, the dialog
// exchange and the run sequence.
//
//   auto* f = Create<TLinesReport>(...);         // hands its parameters up
//   try {
//     f->RunReport(true, false);                 // dialog, read, dock
//   } catch (const EAbort&) {
//     f->Free();                                 // cancelled: nothing shown
//   }
//
// A descendant makes its parameter object first and gives it to the
// constructor here (the base is built before the descendant could answer a
// virtual call), and provides ApplyParams and CreateReportDlg.
#pragma once

#include "client/VQParams.h"
#include "ui/framework/MasterCDSFrame.h"

class TReportDlg;
class TToolButton;

class TReportParams : public TOrvaVQParams {
 public:
  TReportParams(TDataDef* dataDef, int formIndex, int imageIndex, bool showWait, TDataSetDef* detailDSD);
  ~TReportParams() override = default;

  bool ShowWait = false;
  int FormIndex = 0;
  int ImageIndex = 0;
  int ZfdNum = 0;
  int PacketRecords = -1;
  TParentForm* ParentForm = nullptr;
  TChildFrame* ParentFrame = nullptr;
  TOrvaCDS* ZfdCDS = nullptr;
  IAppServer* Broker = nullptr;
  TDataDef* DataDef = nullptr;
  TDataSetDef* DetailDSD = nullptr;

  // Only the index: the form-definition number is not looked up again.
  void SetFormIndex(int value) { FormIndex = value; }

  // The program's main window, which owns report screens and whose home
  // frame is their parent frame; set by the main program.
  static TParentForm* MainWindow;
};

class TReportCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TReportCDSFrame)
 public:
  explicit TReportCDSFrame(std::unique_ptr<TReportParams> params);
  ~TReportCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  std::unique_ptr<TReportParams> Params;
  // Run-time definitions of DynCDS (none for a design instance).
  TDataSetDef* MainDSD = nullptr;
  TDataSetDef* DetDSD = nullptr;
  TToolButton *sep_FilterBtn = nullptr, *btn_Filter = nullptr;

  // ---- virtual operations ----
  // Turns Params into the request of the dataset (the clauses of MainDSD
  // and DetDSD).
  virtual void ApplyParams() = 0;
  // The report's dialog; the caller frees it.
  virtual TReportDlg* CreateReportDlg() = 0;
  // The dialog exchange; true on OK.
  virtual bool ExecuteReportDlg();
  // Dialog (when asked), parameters applied, creation step (once), data
  // read; false when the user cancelled the dialog.
  virtual bool PrepareReport(bool askParams);
  // PrepareReport, then docked or floating; a cancelled dialog aborts
  // silently and the caller frees the frame.
  virtual void RunReport(bool askParams, bool asFloating);
  // The dialog again; on OK the data is read anew with the same form
  // definition.
  virtual void ChangeParams();

  void btn_FilterClick(TObject* Sender);

  void DataDefChanged(TDataDef* dataDef) override;
  void DetailDSDChanged(TDataSetDef* dsd) override;
  // The search dialog checks its fields against this report's form setting.
  TSearchDlg* CreateMstSearchDlg() override;

 private:
  void takeRuntimeDefs();
};

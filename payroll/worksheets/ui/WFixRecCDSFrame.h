// The record views' screen base and the complete personnel record: one
// person's row as the master and its lines (one per payroll field, built
// on the client after each read) as the detail; the next and previous
// person by personnel number within the view's departments. The personnel
// record answers the main window's questions for the person, its detail
// account and its centre.
//
//   TWFixRecCDSFrame::ShowForFix(fixKey, nullptr, false);   // docked, without the dialog
#pragma once

#include "payroll/worksheets/ui/WBaseRecViews.h"
#include "payroll/worksheets/ui/WRecDD_DM.h"

class TWDeptOUParams;

inline constexpr char SWNextFixRecHint[] = "رکورد پرسنل بعدی (Ctrl+PgDn)";
inline constexpr char SWPrevFixRecHint[] = "رکورد پرسنل قبلی (Ctrl+PgUp)";
inline constexpr int WFixRecFacility = 968;

// The main window's questions to a payroll screen about its current row:
// the person (from personColumn), his detail account and his centre; false
// for any other message. A closed dataset or an empty value answers 0.
bool WAnswerPersonQuery(TMessage& message, TDataSet& ds, const char* personColumn);

class TWBaseRecCDSFrame : public TWRepCDSFrame, public IWRecVDataSource {
  VIVUR_CLASS(TWBaseRecCDSFrame)
 public:
  TWBaseRecCDSFrame(int actFlags, const TParamsFactory& makeParams);
  void AfterConstruction() override;
  void DoCreate() override;

  // The lines: number, name, data type, value and its other name.
  TZfdDBGrid* dbg_Lines = nullptr;

  TWBaseRecParams* RecParams() const override;
  // Both answer the master's definition: cumulative personnel fields read
  // the detail one.
  virtual TDataSetDef* GetMasterDSD() { return MainDSD; }
  virtual TDataSetDef* GetDetailDSD() { return MainDSD; }

  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  // The person before or after the current one; at either end the message
  // and the current person kept.
  void StepFix(bool forward);
  void DynCDSAfterOpenRec(TDataSet* DataSet);
};

class TWFixRecCDSFrame : public TWBaseRecCDSFrame {
  VIVUR_CLASS(TWFixRecCDSFrame)
 public:
  TWFixRecCDSFrame();
  void WndProc(TMessage& message) override;

  // Requires 968; the person chosen, the caller's departments copied, read
  // without the dialog. Prepare leaves showing it to the caller.
  static TWFixRecCDSFrame* Prepare(int fixKey, const TWDeptOUParams* depts);
  static TWFixRecCDSFrame* ShowForFix(int fixKey, const TWDeptOUParams* depts, bool floating);
};

// The print of the aggregated salary report: the template reads the report
// rows of its own parameters (copied from the report frame's and changed
// in the print dialog) through the calculator, as the frame does, and
// prints totals on green, titles on $AAFFFF and cancelling rows empty.
// Making one needs the report's facility and 973.
//
//   auto* t = Create<TWAggedRepPrnTmpl>(nullptr, 0);
//   t->AggedRepParams()->Assign(*frame->GetAggedRepParams());
//   t->PrepareQuery();
//
// Written into a workbook ("OrvaWAggedRep" for the salaries,
// "OrvaWTRAggedRep" for the events of the kind its table's comment names
// by WTK=), the report's rows are those of the calculator; the export
// shows the frame's print dialog, and the filters and the month range
// travel with the workbook.
//
//   auto x = TWAggedRepPrnTmpl::CreateForExcel(WAggedRepDD().dd_WAggedRepPat, book.Tables());
//   x->XL_Export([] { return nullptr; });
#pragma once

#include "payroll/reports/ui/WAggedRepCDSFrame.h"
#include "payroll/screens/ui/WPrnTmpl.h"
#include "ui/framework/XLExport.h"
#include "ui/framework/ZpdPrintDlg.h"

class TBRCustomBand;
class TWARLevelsCDSFrame;
class TWTransParamsFrame;

inline constexpr char SWAggedRepPrnTitle[] = "چاپ گزارش سرجمع";
inline constexpr char SWTRAggedRepPrnTitle[] = "چاپ گزارش سرجمع از رخدادها";

class TWAggedRepPrnTmpl : public TWSimpleTmpl {
  VIVUR_CLASS(TWAggedRepPrnTmpl)
 public:
  TWAggedRepPrnTmpl(TComponent* owner, int transKindKey);
  // Unbound: over a data definition of the reports (the designers).
  TWAggedRepPrnTmpl(TComponent* owner, TDataDef* dataDef);

  int TransKindKey = 0;

  TWAggedRepParams* AggedRepParams() const { return static_cast<TWAggedRepParams*>(RepParams.get()); }
  TWRepPrgRunnerClass PrgRunnerClass() override { return &TWRepPrgRunner::New<TWMMRepPrgRunner>; }
  // Over a data definition: the salary variant for the salary report's,
  // else the kind the workbook's comment names; the facilities raised as
  // errors. A template made with data keeps its parameters.
  void CreateParams(TDataDef* dataDef) override;
  // The template of a report's data definition for a workbook; the
  // facilities raised as errors before anything is made.
  static std::unique_ptr<TXLTemplateExport> CreateForExcel(TDataDef* dataDef, const TXLListObjects& listObjects);
  // For a workbook the parameters are prepared again before the read: the
  // export may have changed them after the dialog.
  void OpenData(bool inThread) override;
  int GetStartMonth() override;
  void SetStartMonth(int month) override;
  int GetEndMonth() override;
  void SetEndMonth(int month) override;
  // The level-data fields and the captions on the template's dataset.
  void PrepareQuery();
  void PrepareTheReport(bool background) override;
  void GetReportVariable(int contentId, QVariant& value);
  // The band's colour by the row's kind; its labels off on a cancelling row.
  void DetailBandBeforePrint(TBRCustomBand* band, bool& print);

 private:
  void hookDataSet();
};

class TWAggedRepPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TWAggedRepPrnDlg)
 public:
  explicit TWAggedRepPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr;
  TWMonthFrame* MonthFrame = nullptr;
  TWEndMonthFrame* EndMonthFrame = nullptr;
  TWMMMainParamsFrame* MainParamsFrame = nullptr;
  TWMMBPParamsFrame* BPParamsFrame = nullptr;
  TWARLevelsCDSFrame* LevelsFrame = nullptr;
  TCheckBox* cb_AddGroupTitle = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  TWFixParamsFrame* FixParamsFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  std::unique_ptr<TWARLevels> Levels;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 private:
  std::unique_ptr<TWDDMngr> sourceMngr_;
};

// The event variant's print dialog: the events' filter, the levels and the
// title flag, the persons' and departments' filters and the conditions
// over the events; its column sets are the event kind's.
class TWTRAggedRepPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TWTRAggedRepPrnDlg)
 public:
  explicit TWTRAggedRepPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr;
  TWTransParamsFrame* TransParamsFrame = nullptr;
  TWARLevelsCDSFrame* LevelsFrame = nullptr;
  TCheckBox* cb_AddGroupTitle = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  TWFixParamsFrame* FixParamsFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  std::unique_ptr<TWARLevels> Levels;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 private:
  std::unique_ptr<TWDDMngr> sourceMngr_;
};

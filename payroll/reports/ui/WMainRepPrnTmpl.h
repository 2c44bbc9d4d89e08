// The print of the main salary report: the template reads the report's rows
// in the conditions of its own parameters (copied from the report frame's
// and changed in the print dialog), the month-range runner filling the
// display program's columns in the main and back-pay modes. Making one with
// data needs the mode's facility and 973 (the refusal shown, a silent
// abort); built over a data definition (the designers, a workbook) it takes
// its mode from the pattern and raises the refusal.
//
//   auto* t = Create<TWMainRepPrnTmpl>(nullptr, wmrmMain);
//   t->MainRepParams()->Assign(*frame->GetMainRepParams());
//   t->PrepareQuery();
#pragma once

#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/screens/ui/WPrnTmpl.h"
#include "ui/framework/XLExport.h"
#include "ui/framework/ZpdPrintDlg.h"

inline constexpr int WPayrollPrintFacility = 973;
inline constexpr char SWMainRepPrintPrefix[] = "چاپ";
inline constexpr char SWMainRepPrePostAllAsk[] =
    "در گزارش کنترلي قبل از ثبت، فقط پرسنلي که از قبل در ماه گزارش فاقد \"حقوق محاسبه شده\" باشند بازنمايي خواهند "
    "شد.\rانتخاب گزينه \"تمام موارد\" در اين وضعيت بدون تاثير خواهد بود.\rآيا تاييد ميکنيد؟";

class TWMainRepPrnTmpl : public TWSimpleTmpl, public IWPatVDataSource {
  VIVUR_CLASS(TWMainRepPrnTmpl)
 public:
  TWMainRepPrnTmpl(TComponent* owner, int mode);
  // Unbound: over a data definition of the report's patterns.
  TWMainRepPrnTmpl(TComponent* owner, TDataDef* dataDef);

  int Mode = wmrmMain;

  TWMainRepParams* MainRepParams() const { return static_cast<TWMainRepParams*>(RepParams.get()); }
  // The report's mode of a data definition: 3 for the comparative back-pay
  // pattern, 1 for the control report's, else 0.
  static int ModeOfDataDef(const TDataDef* dataDef);
  // Over a data definition: its mode, the facilities raised as errors, new
  // parameters of that mode. A template made with data keeps the
  // parameters its bands and dataset are bound to.
  void CreateParams(TDataDef* dataDef) override;
  // The template of the mode of a report's data definition for a
  // workbook; the facilities raised as errors before anything is made.
  static std::unique_ptr<TXLTemplateExport> CreateForExcel(TDataDef* dataDef, const TXLListObjects& listObjects);
  TWRepPrgRunnerClass PrgRunnerClass() override;
  int GetEndMonth() override;
  void SetEndMonth(int month) override;
  // The parameters' joins, conditions and order on the template's dataset.
  void PrepareQuery();
  // A workbook's template prepares its query with the parameters as they
  // are when it reads.
  void OpenData(bool inThread) override;

  TWPatScreen WPatScreen() const override { return TWPatScreen::MainRep; }
  bool IsWPatTemplate() const override { return true; }
  void GetWPatReportVariable(int contentId, QVariant& value) override;
};

class TWMainRepPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TWMainRepPrnDlg)
 public:
  explicit TWMainRepPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  int Mode = wmrmMain;
  TTabSheet *ts_Content = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TWFixParamsFrame* FixParamsFrame = nullptr;
  TWMonthFrame* MonthFrame = nullptr;
  TWEndMonthFrame* EndMonthFrame = nullptr;
  TWMMMainParamsFrame* MainParamsFrame = nullptr;
  TWMMBPParamsFrame* BPParamsFrame = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// The report kinds' print templates in the designers' dialogs.
TPrnTemplate* MakeWMainRepDesignTmpl(TComponent* owner, TDataDef* dataDef);

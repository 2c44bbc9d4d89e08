// The organisation-unit payroll reports: the units (the master) with the
// salary rows of their people over a month range, or with the events of
// one kind (the detail). On screen one unit at a time, stepping to the
// neighbouring unit that the stepping mode admits; in print every unit
// that the unit conditions select, a master band each, with the options
// of units without rows, a page for each and page numbers from one.
// One family of classes: an event-kind key of 0 or less is the salary
// report.
//
//   ShowWMstOURep(0);          // mi_WOUMainRep: 1122, the dialog, docked
//   ShowWMstOURep(kindKey);    // the event kind's item: 1123
#pragma once

#include "payroll/definitions/ui/WOrgUnitsDD_DM.h"
#include "payroll/screens/ui/WPrnTmpl.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/XLExport.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>

class TBRCustomBand;
class TComboBox;
class TFilterCDSFrame;
class TFilterDef;
class TLabel;
class TMenuItem;
class TPageControl;
class TPopupMenu;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TWBPParams;
class TWDeptOUParams;
class TWDeptOUParamsFrame;
class TWEndMonthFrame;
class TWFixParams;
class TWFixParamsFrame;
class TWMainParams;
class TWMMBPParamsFrame;
class TWMMMainParamsFrame;
class TWMonthFrame;
class TWMstOUParams;
class TWMstOUParamsFrame;
class TWMstOUParamsPrnFrame;
class TWTransParams;
class TWTransParamsFrame;

inline constexpr char SWOUMainRepCaption[] = "گزارش حقوق واحد سازماني";
inline constexpr char SWOUTransRepCaption[] = "گزارش رخدادهاي واحد سازماني";
inline constexpr char SWOUMainRepPrnDlgCaption[] = "چاپ گزارش حقوق واحد سازماني";
inline constexpr char SWOUTransRepPrnDlgCaption[] = "چاپ گزارش رخدادهاي واحد سازماني";
inline constexpr char SWMstOURepKindMismatch[] = "Sys Error: TransKindKey mismatch in TWMstOURepParams.Assign!";
inline constexpr char SWOURepNoForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SWOURepArtListEmpty[] = "فهرست اسناد دستمزد درخواست شده خالي است.";
inline constexpr int WOUMainRepFacility = 1122, WOUTransRepFacility = 1123;
inline constexpr int WOUMainRepFormKind = 891, WOUTransRepFormKind = 892, WOURepImageIndex = 3;
inline constexpr int WOUMainRepFilterKind = 46, WOUTransRepFilterKindBase = 5000;
inline constexpr int WOURepMonthVar = 400, WOURepRowFilterVar = 401, WOURepRowSortVar = 402, WOURepOUFilterVar = 403,
                     WOURepOUSortVar = 404;

class TWMstOURepParams : public TWRepParams {
 public:
  explicit TWMstOURepParams(int transKindKey);
  ~TWMstOURepParams() override;
  // The unit module's salary (0 or less) or event manager.
  static std::unique_ptr<TWDDMngr> CreateDDMngr(int transKindKey);

  const int TransKindKey;
  bool FromTranses() const { return TransKindKey > 0; }
  int EndMonth = 0;
  std::unique_ptr<TWMstOUParams> MstOUParams;
  std::unique_ptr<TWFixParams> FixParams;
  std::unique_ptr<TWDeptOUParams> DeptOUParams;
  // The salary report's.
  std::unique_ptr<TWMainParams> MainParams;
  std::unique_ptr<TWBPParams> BPParams;
  // The event report's.
  std::unique_ptr<TWTransParams> TransParams;
  TSortDef *OUSortDef = nullptr, *RowSortDef = nullptr;
  TFilterDef* RowFilterDef = nullptr;
  QString MonthCaption, OUFilterCaption, RowFilterCaption, OUSortCaption, RowSortCaption;

  // Same event kind only; choices, never captions.
  void Assign(const TWRepParams& source) override;
  // The screen: the one unit; the print: the units the unit conditions
  // and the stepping mode select, in the unit order. The detail rows of the
  // master row's unit (or branch) under the row conditions either way.
  void Apply(TDataSetDef* master, TDataSetDef* detail, bool forPrint);
  static void DeclareReportVariables(TDataDef* dataDef, int transKindKey);
  void GetReportVariable(int contentId, QVariant& value) const;

 private:
  void applyDetail(TDataSetDef* detail);
  TComponent* holder_ = nullptr;
};

class TWMstOURepCDSFrame : public TWRepCDSFrame, public IWOrgUnitVDataSource {
  VIVUR_CLASS(TWMstOURepCDSFrame)
 public:
  explicit TWMstOURepCDSFrame(int transKindKey = 0);
  void AfterConstruction() override;
  void DoCreate() override;

  const int TransKindKey;
  bool FromTranses() const { return TransKindKey > 0; }
  TPopupMenu* DetViewMenu = nullptr;
  TMenuItem *mi_DetViewMainRec = nullptr, *mi_DetViewBPRec = nullptr, *mi_DetViewFixRec = nullptr,
            *mi_DetViewWRRec = nullptr, *mi_DetTransRec = nullptr, *mi_DetMainBPRep = nullptr, *mi_DetPayBill = nullptr,
            *mi_DetFixMain = nullptr;
  TMenuItem *mg_DetArtList = nullptr, *mi_DetArtList_Main = nullptr, *mi_DetArtList_BP = nullptr,
            *mi_DetTRArtList = nullptr;

  TWMstOURepParams* MstOURepParams() const { return static_cast<TWMstOURepParams*>(GetRepParams()); }

  void ApplyParams() override;
  void btn_NextPrevClick(TObject* Sender);
  void btn_DetViewClick(TObject* Sender);
  void mi_DetArtListClick(TObject* Sender);
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void UpdateOnIdle() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  TWRepPrgRunnerClass PrgRunnerClass() override;

  void GetWOrgUnitVData(const TDataDef* dataDef, int contentId, QVariant& value) override;

  // The detail rows' selection (or the current row without one) as a list
  // of the field's keys above 0, each once, in the order met.
  QString CollectDetailKeys(const QString& field);
  int SelectedDetailCount();

 private:
  void refreshArtListCaptions(int selected);
};

// The report from the main menu (0 or less) or from the event kind's item:
// 1122 or 1123, the dialog, docked; none when cancelled.
TWMstOURepCDSFrame* ShowWMstOURep(int transKindKey);

class TWOUMainRepDlg : public TReportDlg {
  VIVUR_CLASS(TWOUMainRepDlg)
 public:
  explicit TWOUMainRepDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Main = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TWMstOUParamsFrame* MstOUParamsFrame = nullptr;
  TWFixParamsFrame* FixParamsFrame = nullptr;
  TWMonthFrame* StMonthFrame = nullptr;
  TWEndMonthFrame* EndMonthFrame = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TWMMMainParamsFrame* MainParamsFrame = nullptr;
  TWMMBPParamsFrame* BPParamsFrame = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;

  void ParamsToControls(TComponent* reportFrame) override;
  void CheckParams() override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TWOUTransRepDlg : public TReportDlg {
  VIVUR_CLASS(TWOUTransRepDlg)
 public:
  explicit TWOUTransRepDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TWMstOUParamsFrame* MstOUParamsFrame = nullptr;
  TWTransParamsFrame* TransParamsFrame = nullptr;
  TWFixParamsFrame* FixParamsFrame = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;

  void ParamsToControls(TComponent* reportFrame) override;
  void CheckParams() override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// Each unit in the master band, its rows in the detail band; requires 973
// and 1122 or 1123.
class TWMstOURepPrnTmpl : public TWMDTmpl, public IWOrgUnitVDataSource {
  VIVUR_CLASS(TWMstOURepPrnTmpl)
 public:
  TWMstOURepPrnTmpl(TComponent* owner, int transKindKey);
  TWMstOURepPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWMDTmpl(owner, dataDef) {}

  TWMstOURepParams* MstOURepParams() const { return static_cast<TWMstOURepParams*>(RepParams.get()); }
  // Over a data definition: the salary report for its definition, else the
  // kind the workbook's comment names; the facilities raised as errors. A
  // template made with data keeps the parameters its bands are bound to.
  void CreateParams(TDataDef* dataDef) override;
  // The template of a report's data definition for a workbook: the units
  // in the table of the base name ("OrvaWOUMain", "OrvaWOUTransList"),
  // their rows in base name + "Det"; the events' kind by the units'
  // table's WTK=; the facilities raised as errors before anything is
  // made. The filters and the month range travel with the workbook.
  static std::unique_ptr<TXLTemplateExport> CreateForExcel(TDataDef* dataDef, const TXLListObjects& listObjects);
  TWRepPrgRunnerClass PrgRunnerClass() override;
  int GetEndMonth() override;
  void SetEndMonth(int month) override;
  void PrepareQuery();
  void PrepareTheReport(bool background) override;
  void MasterBndBeforePrint(TBRCustomBand* Sender, bool& PrintIt);

  void GetWOrgUnitVData(const TDataDef* dataDef, int contentId, QVariant& value) override;

 protected:
  void BindDataDef(TDataDef* dataDef) override;

 private:
  bool unitHasRows();
  bool masterPrinted_ = true;
};

class TWOUMainRepPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TWOUMainRepPrnDlg)
 public:
  explicit TWOUMainRepPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_ContentFrame = nullptr, *ts_Main = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr,
            *ts_Order = nullptr;
  TWMstOUParamsPrnFrame* MstOUParamsFrame = nullptr;
  TWFixParamsFrame* FixParamsFrame = nullptr;
  TWMonthFrame* StMonthFrame = nullptr;
  TWEndMonthFrame* EndMonthFrame = nullptr;
  TWMMMainParamsFrame* MainParamsFrame = nullptr;
  TWMMBPParamsFrame* BPParamsFrame = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  TPageControl *pc_Filter = nullptr, *pc_Order = nullptr;
  TFilterCDSFrame *OUFilterFrame = nullptr, *RowFilterFrame = nullptr;
  TSortOrderFrame *OUOrderFrame = nullptr, *RowOrderFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

class TWOUTransRepPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TWOUTransRepPrnDlg)
 public:
  explicit TWOUTransRepPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_ContentFrame = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TWMstOUParamsPrnFrame* MstOUParamsFrame = nullptr;
  TWTransParamsFrame* TransParamsFrame = nullptr;
  TWFixParamsFrame* FixParamsFrame = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  TPageControl *pc_Filter = nullptr, *pc_Order = nullptr;
  TFilterCDSFrame *OUFilterFrame = nullptr, *RowFilterFrame = nullptr;
  TSortOrderFrame *OUOrderFrame = nullptr, *RowOrderFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// The two reports' kinds (891 salaries, 892 one event kind's events) in the
// payroll definition dialogs: their forms over the report's defaults, their
// print templates and column sets.
void RegisterWMstOURepDefKinds();

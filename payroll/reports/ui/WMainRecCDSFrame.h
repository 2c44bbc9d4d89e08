// The complete main salary record: one person's salary record of a month,
// field by field, on the record views' base. On screen it shows one month
// and steps by month (up to the last posted one) and by person (those with
// a record of the month under the main salary filter); the print takes a
// month range and gives each person one record per month of the range, in
// personnel then month order. From the record the personnel record and the
// person's other views open.
//
//   TWMainRecCDSFrame::ShowFromMenu();                            // 970, the dialog, docked
//   TWMainRecCDSFrame::ShowForFix(fixKey, 5, depts, main, false); // without the dialog
#pragma once

#include "payroll/worksheets/ui/WFixRecCDSFrame.h"

#include <memory>

class TMenuItem;
class TPopupMenu;
class TWEndMonthFrame;
class TWMainParams;
class TWBPParams;
class TWBPParamsFrame;
class TWMainParamsFrame;
class TWMMBPParamsFrame;
class TWMMMainParamsFrame;
class TWMonthFrame;

inline constexpr char SWNoNextMonth[] = "ماه \"بعدي\" وجود ندارد.";
inline constexpr char SWNoPriorMonth[] = "ماه \"قبلي\" وجود ندارد.";
inline constexpr char SWMainRecDlgCaption[] = "رکورد کامل اطلاعات اصلی حقوق";
inline constexpr char SWMainRecPrnDlgCaption[] = "چاپ رکورد(های) کامل اطلاعات اصلی حقوق";
inline constexpr char SWMainRecMonthCaption[] = "اطلاعات اصلی حقوق - ماه";
inline constexpr char SWMainRecStMonthCaption[] = "اطلاعات اصلی حقوق - از ماه";
inline constexpr char SWPrevMonthRecHint[] = "رکورد ماه قبلی (Ctrl+Up)";
inline constexpr char SWNextMonthRecHint[] = "رکورد ماه بعدی (Ctrl+Down)";
inline constexpr char SWFixRecOfMainHint[] = "رکورد کامل مشخصات پایه پرسنلی (Alt+F9)";
inline constexpr int WMainRecFacility = 970;
// The kind of the record's display forms, column sets and print templates.
inline constexpr int WMainRecFormKind = 844;
inline constexpr int WMainRecImageIndex = 119, WMainRecFilterKind = 55;

class TWMainRecParams : public TWBaseRecParams {
 public:
  TWMainRecParams();
  ~TWMainRecParams() override;

  // The print's last month; the month itself for one month.
  int EndMonth = 0;
  std::unique_ptr<TWMainParams> MainParams;

  void Assign(const TWRepParams& source) override;
  // The persons' conditions and the records of the month (or of the month
  // range when printing) under the main salary filter; the order by
  // person, then month.
  void ApplyDetailFilter(TDataSetDef* def, bool withOrder) override;
  void UpdateCaptions(TDataSetDef* def) override;
  // A new month: the runs chosen were the old month's.
  virtual void ResetMonthLogs();
  // The next or previous person with a record of the month under the
  // filters; at either end the message and the person kept.
  virtual void StepPerson(bool forward);

 protected:
  TWMainRecParams(std::unique_ptr<TWDDMngr> ddMngr, int recKind, int reportKind, int imageIndex);
};

class TWMainRecCDSFrame : public TWBaseRecCDSFrame {
  VIVUR_CLASS(TWMainRecCDSFrame)
 public:
  TWMainRecCDSFrame();
  void AfterConstruction() override;
  // The view's title and facility (the back-pay record has its own).
  virtual const char* Title() const { return SWMainRecDlgCaption; }

  TPopupMenu* ViewMenu = nullptr;
  TMenuItem *mi_ViewFixRec = nullptr, *mi_ViewWRRec = nullptr, *mi_PayBill = nullptr, *mi_WFixMain = nullptr;

  TWMainRecParams* MainRecParams() const { return static_cast<TWMainRecParams*>(RecParams()); }

  // The month after (or before) the shown one: refused past the last
  // posted month and before month 1, the month kept.
  void StepMonth(bool forward);
  // The next or previous person with a record of the month.
  void StepMainFix(bool forward);
  void btn_ViewClick(TObject* Sender);

  void WndProc(TMessage& message) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // Requires 970; the person and month set, the caller's departments and
  // main salary filter copied (back-paid records shown), read without the
  // dialog. Prepare leaves showing it to the caller.
  static TWMainRecCDSFrame* Prepare(int fixKey, int month, const TWDeptOUParams* depts, const TWMainParams* main);
  static TWMainRecCDSFrame* ShowForFix(int fixKey, int month, const TWDeptOUParams* depts, const TWMainParams* main,
                                       bool floating);
  // The main menu's: requires 970; the active window's person proposed in
  // the dialog; docked. None when the dialog was cancelled.
  static TWMainRecCDSFrame* ShowFromMenu();

 protected:
  TWMainRecCDSFrame(int actFlags, const TParamsFactory& makeParams);
  // The person, month and filters set and read without the dialog; the
  // frame freed when that fails.
  static void PrepareFor(TWMainRecCDSFrame* f, int fixKey, int month, const TWDeptOUParams* depts,
                         const TWMainParams* main);
  // From the menu: the active window's person proposed in the dialog.
  static bool PrepareFromMenu(TWMainRecCDSFrame* f);
};

// The record's dialog: the person, the month, the main salary filter and
// the display form; the fields; their format; the departments.
class TWMainRecDlg : public TReportDlg {
  VIVUR_CLASS(TWMainRecDlg)
 public:
  explicit TWMainRecDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Fields = nullptr, *ts_Format = nullptr, *ts_Dept = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TWMstFixParamsFrame* MstFixFrame = nullptr;
  TWMonthFrame* MonthFrame = nullptr;
  TWMainParamsFrame* MainParamsFrame = nullptr;
  TWBaseRecParamsFrame* RecParamsFrame = nullptr;
  TWFormatDefFrame* FormatDefFrame = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  // The back-pay record's filter (none here).
  TWBPParamsFrame* BPParamsFrame = nullptr;
  int FormKind = WMainRecFormKind;

  void ParamsToControls(TComponent* reportFrame) override;
  void CheckParams() override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// Requires 970 and 973; the persons of the print's range, each once per
// month of its month range.
class TWMainRecPrnTmpl : public TWBaseRecPrnTmpl {
  VIVUR_CLASS(TWMainRecPrnTmpl)
 public:
  explicit TWMainRecPrnTmpl(TComponent* owner);
  TWMainRecPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWBaseRecPrnTmpl(owner, dataDef) {}
  void CreateParams(TDataDef* dataDef) override;
  TWMainRecParams* MainRecParams() const { return static_cast<TWMainRecParams*>(RecParams()); }

 protected:
  TWMainRecPrnTmpl(TComponent* owner, int formKind, int mdDefNum, const TParamsFactory& makeParams)
      : TWBaseRecPrnTmpl(owner, formKind, mdDefNum, makeParams) {}
  // The view's facility, checked with 973.
  virtual int Facility() const { return WMainRecFacility; }
};

// The print's choices: the persons with the page options, the month range
// and the main salary filter; the fields, their format, the departments,
// the persons' conditions and order.
class TWMainRecPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TWMainRecPrnDlg)
 public:
  explicit TWMainRecPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_Fields = nullptr, *ts_Format = nullptr, *ts_DeptOU = nullptr,
            *ts_FixFilter = nullptr, *ts_FixOrder = nullptr;
  TWMstFixParamsPrnFrame* MstFixPrnFrame = nullptr;
  TWMonthFrame* StMonthFrame = nullptr;
  TWEndMonthFrame* EndMonthFrame = nullptr;
  TWMMMainParamsFrame* MainParamsFrame = nullptr;
  TWBaseRecParamsFrame* RecParamsFrame = nullptr;
  TWFormatDefFrame* FormatDefFrame = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  TFilterCDSFrame* FixFilterFrame = nullptr;
  TSortOrderFrame* FixOrderFrame = nullptr;
  // The back-pay record's filter (none here).
  TWMMBPParamsFrame* BPParamsFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// ---- the back-pay difference record: a salary record of the month with
// each field's old value and the difference the back pay made ----

inline constexpr char SWBPRecDlgCaption[] = "رکورد کامل تفاوت ناشی از محاسبه معوقه";
inline constexpr char SWBPRecPrnDlgCaption[] = "چاپ رکورد(های) کامل تفاوت ناشی از محاسبه معوقه";
inline constexpr int WBPRecFacility = 971;
inline constexpr int WBPRecFormKind = 845;
inline constexpr int WBPRecImageIndex = 120;

class TWBPRecParams : public TWMainRecParams {
 public:
  TWBPRecParams();
  ~TWBPRecParams() override;

  std::unique_ptr<TWBPParams> BPParams;

  void Assign(const TWRepParams& source) override;
  // The salary record's conditions with the back-pay filter's, and the
  // back-pay data of the months read beside each record.
  void ApplyDetailFilter(TDataSetDef* def, bool withOrder) override;
  void UpdateCaptions(TDataSetDef* def) override;
  void ResetMonthLogs() override;
  void StepPerson(bool forward) override;
};

// The back-pay filter of a record view's parameters; none but the back-pay
// record's.
TWBPParams* BPParamsOf(TWBaseRecParams& params);

class TWBPRecCDSFrame : public TWMainRecCDSFrame {
  VIVUR_CLASS(TWBPRecCDSFrame)
 public:
  TWBPRecCDSFrame();
  void DoCreate() override;
  const char* Title() const override { return SWBPRecDlgCaption; }
  TWBPRecParams* BPRecParams() const { return static_cast<TWBPRecParams*>(RecParams()); }

  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // Requires 971; as the salary record's, the caller's back-pay filter
  // copied too.
  static TWBPRecCDSFrame* Prepare(int fixKey, int month, const TWDeptOUParams* depts, const TWMainParams* main,
                                  const TWBPParams* bp);
  static TWBPRecCDSFrame* ShowForFix(int fixKey, int month, const TWDeptOUParams* depts, const TWMainParams* main,
                                     const TWBPParams* bp, bool floating);
  static TWBPRecCDSFrame* ShowFromMenu();
};

class TWBPRecDlg : public TWMainRecDlg {
  VIVUR_CLASS(TWBPRecDlg)
 public:
  explicit TWBPRecDlg(TComponent* owner) : TWMainRecDlg(owner) {}
  void AfterConstruction() override;
};

// Requires 971 and 973.
class TWBPRecPrnTmpl : public TWMainRecPrnTmpl {
  VIVUR_CLASS(TWBPRecPrnTmpl)
 public:
  explicit TWBPRecPrnTmpl(TComponent* owner);
  TWBPRecPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWMainRecPrnTmpl(owner, dataDef) {}

 protected:
  int Facility() const override { return WBPRecFacility; }
};

class TWBPRecPrnDlg : public TWMainRecPrnDlg {
  VIVUR_CLASS(TWBPRecPrnDlg)
 public:
  explicit TWBPRecPrnDlg(TComponent* owner) : TWMainRecPrnDlg(owner) {}
  void AfterConstruction() override;
};

// The record views' kinds of the monthly variables (843), the main salary
// (844) and the back pay (845) in the payroll definition dialogs.
void RegisterWRecViewDefKinds();

// The record views' screen base and the complete personnel record: one
// person's row as the master and its lines (one per payroll field, built
// on the client after each read) as the detail; the next and previous
// person by personnel number within the view's departments. The personnel
// record answers the main window's questions for the person, its detail
// account and its centre. Its dialog chooses the person, the fields and
// their format and the departments; its print lists the persons of a
// range, each with his lines.
//
//   TWFixRecCDSFrame::ShowForFix(fixKey, nullptr, false);   // docked, without the dialog
//   TWFixRecCDSFrame::ShowFromMenu();                       // the active window's person, the dialog
#pragma once

#include "payroll/worksheets/ui/WBaseRecPrnTmpl.h"
#include "payroll/worksheets/ui/WBaseRecViews.h"
#include "payroll/worksheets/ui/WRecDD_DM.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

class TComboBox;
class TFilterCDSFrame;
class TPageControl;
class TPanel;
class TSortOrderFrame;
class TTabSheet;
class TWDeptOUParams;
class TWDeptOUParamsFrame;
class TWFormatDefFrame;
class TWMstFixParamsFrame;

inline constexpr char SWNextFixRecHint[] = "رکورد پرسنل بعدی (Ctrl+PgDn)";
inline constexpr char SWPrevFixRecHint[] = "رکورد پرسنل قبلی (Ctrl+PgUp)";
inline constexpr char SWFixRecDlgCaption[] = "رکورد کامل مشخصات پايه پرسنلي";
inline constexpr char SWFixRecPrnDlgCaption[] = "چاپ رکورد(های) کامل مشخصات پایه پرسنلی";
inline constexpr char SWFixRecPNumCaption[] = "رکورد یکی از پرسنل - شماره پرسنلی";
inline constexpr char SWRecNoDisplayForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SWWRRecOfFixHint[] = "رکورد کامل اطلاعات متغیر ماهانه (Ctrl+F9)";
inline constexpr int WFixRecFacility = 968;
// The kind of the record's display forms, column sets and print templates.
inline constexpr int WFixRecFormKind = 842;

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
  // Without a stored form, above the lines: the person's number, surname
  // and name (and the record's month), "edt_<field>".
  TPanel* pnl_Header = nullptr;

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
  void AfterConstruction() override;
  void WndProc(TMessage& message) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  // The person's monthly variables (Ctrl+F9): shown only once that view's
  // opener is set (WFixInfLinks::ShowWRRec).
  void btn_ViewClick(TObject* Sender);
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // Requires 968; the person chosen, the caller's departments copied, read
  // without the dialog. Prepare leaves showing it to the caller.
  static TWFixRecCDSFrame* Prepare(int fixKey, const TWDeptOUParams* depts);
  static TWFixRecCDSFrame* ShowForFix(int fixKey, const TWDeptOUParams* depts, bool floating);
  // The main menu's: requires 968; the person current in the active
  // window (when it answers one) proposed in the dialog; docked. None when
  // the dialog was cancelled.
  static TWFixRecCDSFrame* ShowFromMenu();
};

// The record's parameter dialog: the person, the fields and the display
// form; their format; the departments. Any record view without a month
// may use it.
class TWFixRecDlg : public TReportDlg {
  VIVUR_CLASS(TWFixRecDlg)
 public:
  explicit TWFixRecDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Format = nullptr, *ts_Dept = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TWMstFixParamsFrame* MstFixFrame = nullptr;
  TWBaseRecParamsFrame* RecParamsFrame = nullptr;
  TWFormatDefFrame* FormatDefFrame = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  // The kind of the display forms offered; the monthly-variable record's
  // dialog, of the same pages, offers its own.
  int FormKind = WFixRecFormKind;

  void ParamsToControls(TComponent* reportFrame) override;
  void CheckParams() override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// Requires 968 and 973; the persons of the print's range.
class TWFixRecPrnTmpl : public TWBaseRecPrnTmpl {
  VIVUR_CLASS(TWFixRecPrnTmpl)
 public:
  explicit TWFixRecPrnTmpl(TComponent* owner);
  TWFixRecPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWBaseRecPrnTmpl(owner, dataDef) {}
  void CreateParams(TDataDef* dataDef) override;
};

// The print's choices: the range of persons with the page options, the
// fields, their format, the departments, the persons' conditions and order.
class TWFixRecPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TWFixRecPrnDlg)
 public:
  explicit TWFixRecPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_Fields = nullptr, *ts_Format = nullptr, *ts_DeptOU = nullptr,
            *ts_FixFilter = nullptr, *ts_FixOrder = nullptr;
  TWMstFixParamsPrnFrame* MstFixPrnFrame = nullptr;
  TWBaseRecParamsFrame* RecParamsFrame = nullptr;
  TWFormatDefFrame* FormatDefFrame = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  TFilterCDSFrame* FixFilterFrame = nullptr;
  TSortOrderFrame* FixOrderFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// The record's menu command and its print kind joining the program.
void RegisterWFixRecScreens();
// The view's kind (842) in the payroll definition dialogs.
void RegisterWFixRecDefKinds();

// The record views of the control report before posting: the complete
// salary record a person would get for the report's month, field by field,
// and his personnel record with the cumulative fields as the post would
// leave them. Neither reads a salary of its own: both show the calculated
// row of the report they were opened from (nothing is posted yet), step
// through that report's rows and close once it no longer holds the person.
//
//   TWPrePostRecCDSFrame::DoRep(fixKey, month, false, controlReport);   // 970, without the dialog
//   TWPrePostFixRecCDSFrame::DoRep(fixKey, false, controlReport);       // 968
#pragma once

#include "payroll/worksheets/ui/WFixRecCDSFrame.h"

class TMenuItem;
class TPopupMenu;
class TWMainRepCDSFrame;

inline constexpr char SWPrePostLost[] =
    "رکورد جاري از گزارش کنترل قبل از ثبت مبداء، حذف شده است. احتمالا شرايط گزارش مبداء تغيير کرده يا گزارش مبداء "
    "بازخواني شده است.";
inline constexpr char SWPrePostNoNext[] = "در گزارش کنترل قبل از ثبت مبداء، رکورد بعدي وجود ندارد.";
inline constexpr char SWPrePostNoPrior[] = "در گزارش کنترل قبل از ثبت مبداء، رکورد قبلي وجود ندارد.";
inline constexpr char SWPrePostRecNotMainRep[] =
    "Sys Error: AMainRepFrame is not TWMainRepCDSFrame - TWPrePostRecCDSFrame.DoRep!";
inline constexpr char SWPrePostFixRecNotMainRep[] =
    "Sys Error: AMainRepFrame is not TWMainRepCDSFrame - TWPrePostFixRecCDSFrame.DoRep!";
inline constexpr char SWPrePostRecTmplNotMainRep[] =
    "Sys Error: AMainRepFrame is not TWMainRepCDSFrame - TWPrePostRecPrnTmpl.CreateToRun!";
inline constexpr char SWPrePostFixRecTmplNotMainRep[] =
    "Sys Error: AMainRepFrame is not TWMainRepCDSFrame - TWPrePostFixRecPrnTmpl.CreateToRun!";
inline constexpr char SWPrePostRecTitle[] = "رکورد کامل اطلاعات اصلي حقوق (کنترل قبل از ثبت)";
inline constexpr char SWPrePostFixRecTitle[] = "رکورد کامل مشخصات پايه پرسنلي (کنترل قبل از ثبت)";
inline constexpr int WPrePostRecFormKind = 847, WPrePostRecImageIndex = 119, WPrePostFixRecImageIndex = 118;
// The record's month as text, on its print and forms.
inline constexpr int WPrePostRecMonthVar = 400;

// The control report a view reads, located on the person: false when the
// report is gone, closed or no longer holds him.
bool WPrePostLocate(TWMainRepCDSFrame* source, int fixKey);
// The person after (or before) fixKey in the report, the report moved onto
// him: at either end, or when the report lost fixKey, the message and an
// abort, the report where it was.
int WPrePostStep(TWMainRepCDSFrame* source, int fixKey, bool forward);

// The pre-post salary record's parameters: one person, the month of the
// report, no filter of their own.
class TWPrePostRecParams : public TWBaseRecParams {
 public:
  TWPrePostRecParams();
  void ApplyMasterFilter(TDataSetDef* def) override;
  void ApplyDetailFilter(TDataSetDef* def, bool withOrder) override;
  void GetReportVariable(int contentId, QVariant& value) override;
  static void DeclareReportVariables(TDataDef* dataDef);
};

// The pre-post personnel record's: one person.
class TWPrePostFixRecParams : public TWBaseRecParams {
 public:
  TWPrePostFixRecParams();
  void ApplyMasterFilter(TDataSetDef* def) override;
  void ApplyDetailFilter(TDataSetDef* def, bool withOrder) override;
};

// What both views share: the report they read, watched so that its closing
// leaves them nothing to read; the person stepping through its rows; the
// refresh that closes the view once the report lost the person.
class TWPrePostRecBase : public TWBaseRecCDSFrame {
  VIVUR_CLASS(TWPrePostRecBase)
 public:
  TWPrePostRecBase(int actFlags, const TParamsFactory& makeParams, TWMainRepCDSFrame* source);
  ~TWPrePostRecBase() override;
  void AfterConstruction() override;
  void Notification(TComponent* c, TOperation op) override;
  void RefreshData(bool closeOnFail) override;
  void WndProc(TMessage& message) override;

  // None once the report closed.
  TWMainRepCDSFrame* AMainRepFrame = nullptr;
  int FixKey() const;
  void StepPrePost(bool forward);

 protected:
  // The lines of the person from his own row and the report's.
  virtual void BuildLines() = 0;

 private:
  void afterOpen(TDataSet* ds);
};

class TWPrePostRecCDSFrame : public TWPrePostRecBase {
  VIVUR_CLASS(TWPrePostRecCDSFrame)
 public:
  explicit TWPrePostRecCDSFrame(TWMainRepCDSFrame* source = nullptr);
  void AfterConstruction() override;

  TPopupMenu* ViewMenu = nullptr;
  TMenuItem *mi_ViewFixRec = nullptr, *mi_ViewWRRec = nullptr, *mi_PayBill = nullptr, *mi_WFixMain = nullptr;

  void btn_ViewClick(TObject* Sender);
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // Nothing for an empty report; else requires 970, the person of the
  // report's row shown without the dialog.
  static TWPrePostRecCDSFrame* DoRep(int fixKey, int month, bool floating, TComponent* mainRepFrame);

 protected:
  void BuildLines() override;
};

class TWPrePostFixRecCDSFrame : public TWPrePostRecBase {
  VIVUR_CLASS(TWPrePostFixRecCDSFrame)
 public:
  explicit TWPrePostFixRecCDSFrame(TWMainRepCDSFrame* source = nullptr);
  void AfterConstruction() override;

  void btn_ViewClick(TObject* Sender);
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // Nothing for an empty report; else requires 968.
  static TWPrePostFixRecCDSFrame* DoRep(int fixKey, bool floating, TComponent* mainRepFrame);

 protected:
  void BuildLines() override;
};

// Both views' dialog: the fields and the display form; their format.
class TWPrePostRecDlg : public TReportDlg {
  VIVUR_CLASS(TWPrePostRecDlg)
 public:
  explicit TWPrePostRecDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Format = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TWBaseRecParamsFrame* RecParamsFrame = nullptr;
  TWFormatDefFrame* FormatDefFrame = nullptr;
  int FormKind = WPrePostRecFormKind;

  // The personnel record's dialog: its title, lists and forms.
  void SetFixView();
  void ParamsToControls(TComponent* reportFrame) override;
  void CheckParams() override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// The print of the view's person: his row, the lines of the report's row.
class TWPrePostRecPrnTmpl : public TWBaseRecPrnTmpl {
  VIVUR_CLASS(TWPrePostRecPrnTmpl)
 public:
  // The print designer's.
  TWPrePostRecPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWBaseRecPrnTmpl(owner, dataDef) {}
  ~TWPrePostRecPrnTmpl() override;
  // Requires 970 and 973.
  static TWPrePostRecPrnTmpl* CreateToRun(TComponent* owner, TComponent* mainRepFrame);
  void Notification(TComponent* c, TOperation op) override;
  void CreateParams(TDataDef* dataDef) override;

  TWPrePostRecPrnTmpl(TComponent* owner, int formKind, int mdDefNum, const TParamsFactory& makeParams,
                      TWMainRepCDSFrame* source);

  TWMainRepCDSFrame* AMainRepFrame = nullptr;

 protected:
  virtual void BuildLines();
};

// Requires 968 and 973.
class TWPrePostFixRecPrnTmpl : public TWPrePostRecPrnTmpl {
  VIVUR_CLASS(TWPrePostFixRecPrnTmpl)
 public:
  TWPrePostFixRecPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWPrePostRecPrnTmpl(owner, dataDef) {}
  static TWPrePostFixRecPrnTmpl* CreateToRun(TComponent* owner, TComponent* mainRepFrame);
  void CreateParams(TDataDef* dataDef) override;
  using TWPrePostRecPrnTmpl::TWPrePostRecPrnTmpl;

 protected:
  void BuildLines() override;
};

// The print's choices: the fields and their format.
class TWPrePostRecPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TWPrePostRecPrnDlg)
 public:
  explicit TWPrePostRecPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Fields = nullptr, *ts_Format = nullptr;
  TWBaseRecParamsFrame* RecParamsFrame = nullptr;
  TWFormatDefFrame* FormatDefFrame = nullptr;

  void SetFixView();
  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// The pre-post record's kind (847) in the payroll definition dialogs.
void RegisterWPrePostRecDefKind();

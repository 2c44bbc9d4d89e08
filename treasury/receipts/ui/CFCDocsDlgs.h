// The dialogs of the instrument list: the content frame (instrument dates,
// kinds, types and states, the bank or cheque book of issued cheques, the
// department, fiscal years and scope of the events that count, the list's
// and the instrument dialog's forms, the counterparty's detail codes), the
// parameter dialog with its conditions and order, and the print dialog
// with the same pages read-only. A bad entry raises its message and keeps
// the dialog open.
#pragma once

#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

class TCFCDocsParams;
class TComboBox;
class TFilterCDSFrame;
class TGroupBox;
class TLabel;
class TPageControl;
class TRadioButton;
class TSortOrderFrame;
class TTabSheet;
class TZfdCheckListBox;
class TZfdCodeEdit;
class TZfdDateEdit;

inline constexpr char SCFCDocsDateOrder[] = "تاريخ شروع بايد كوچكتر يا مساوي تاريخ خاتمه باشد.";
inline constexpr char SCFCDocsNoKind[] = "هيچيك از گزينههاي نوع مدرك انتخاب نشدهاند.";
inline constexpr char SCFCDocsNoType[] = "هيچيك از گزينههاي ماهيت مدرك انتخاب نشدهاند.";
inline constexpr char SCFCDocsNoState[] = "هيچيك از گزينههاي وضعيت مدرك انتخاب نشدهاند.";
inline constexpr char SCFCDocsDetOrder[] = "\"کد تفصيلي\" شروع بايد کوچکتر از \"کد تفصيلي\" خاتمه باشد.";
inline constexpr char SCFCDocsNoDept[] = "\"بخش\" تعيين نشده است.";
inline constexpr char SCFCDocsNoBook[] = "\"دسته چك\" انتخاب نشده است.";
inline constexpr char SCFCDocsNoListForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SCFCDocsNoDlgForm[] = "فرم محاوره انتخاب نشده است.";
inline constexpr char SCFCDocsNoAccPack[] = "\"نهاد\" تعيين نشده است.";

class TCFCDocsContentFrame : public TFrame {
  VIVUR_CLASS(TCFCDocsContentFrame)
 public:
  explicit TCFCDocsContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  TZfdCheckListBox *clb_Kinds = nullptr, *clb_Types = nullptr, *clb_States = nullptr;
  TGroupBox *gb_Bank = nullptr, *gb_ChequeBook = nullptr, *gb_Events = nullptr;
  TRadioButton *rb_AllBanks = nullptr, *rb_OneBank = nullptr;
  TZfdCodeEdit* edt_BankCode = nullptr;
  TRadioButton *rb_AllCBs = nullptr, *rb_OneCB = nullptr;
  // The chosen book's description, read-only, with the book chooser.
  TZfdCodeEdit* edt_CBChoose = nullptr;
  TRadioButton *rb_AllDepts = nullptr, *rb_OneDept = nullptr;
  TComboBox* cb_Dept = nullptr;
  TRadioButton *rb_AllFYs = nullptr, *rb_OneFY = nullptr;
  TRadioButton *rb_AllScope = nullptr, *rb_AccPack = nullptr, *rb_Acc = nullptr;
  TZfdCodeEdit *edt_AccPackCode = nullptr, *edt_AccCode = nullptr;
  TLabel *lbl_Zfd = nullptr, *lbl_DlgZfd = nullptr;
  TComboBox *cb_Zfd = nullptr, *cb_DlgZfd = nullptr;
  TZfdCodeEdit *edt_DetStCode = nullptr, *edt_DetEndCode = nullptr, *edt_DetPattern = nullptr;

  // The nine checks in order, then the bank, entity and account codes
  // resolved and written back.
  void CheckParams();
  void ParamsToControls(const TCFCDocsParams& p, bool disableForms, bool hideForms);
  void ControlsToParams(TCFCDocsParams& p);
  void UpdateEnabling();

 private:
  bool formsShown_ = true;
  bool scopeFixed_ = false;
  int scope_ = 0;
  int bankKey_ = 0, cbKey_ = 0, accPackKey_ = 0;
  QString accCode_;
};

class TCFCDocsParamsDlg : public TReportDlg {
  VIVUR_CLASS(TCFCDocsParamsDlg)
 public:
  explicit TCFCDocsParamsDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TCFCDocsContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TCFCDocsPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TCFCDocsPrnDlg)
 public:
  explicit TCFCDocsPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TCFCDocsContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

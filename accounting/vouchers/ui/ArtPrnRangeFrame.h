// The range of vouchers a list or a print covers (module, one fiscal year's
// numbers or dates across the years, departments, kinds, states, operation
// centre), its print descendant with the page options, the KDM print's with
// its two options, and the two voucher print dialogs.
//
//   frame->LoadRange(request, false, true);
//   frame->ValidateRange();            // raises the first fault
//   const TArtPrnRequest r = frame->SaveRange();
#pragma once

#include "accounting/vouchers/ui/ArtPrnTmpl.h"
#include "platform/ui/Forms.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <functional>

class TButton;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TRadioButton;
class TFilterCDSFrame;
class TSortOrderFrame;
class TTabSheet;
class TZfdDateEdit;
class TZfdNumEdit;

inline constexpr char SRangeNoDept[] = "\"بخش\" تعيين نشده است.";
inline constexpr char SRangeNoKind[] = "هيچيک از انواع سند انتخاب نشدهاند.";
inline constexpr char SRangeNoState[] = "هيچيک از وضعيتهاي اسناد انتخاب نشدهاند.";
inline constexpr char SRangeNumOrder[] = "شماره سند شروع بايد کوچکتر از شماره سند خاتمه باشد.";
inline constexpr char SRangeDateOrder[] = "تاريخ شروع بايد کوچکتر از تاريخ خاتمه باشد.";
inline constexpr char SRangeIndent[] = "ميزان فرورفتگي بايد بين %d و %d ميليمتر باشد.";

class TArtListRangeFrame : public TFrame {
  VIVUR_CLASS(TArtListRangeFrame)
 public:
  explicit TArtListRangeFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_SWs = nullptr;
  TComboBox* cb_SWs = nullptr;
  TRadioButton *rb_SingleFY = nullptr, *rb_AllFYs = nullptr;
  TZfdNumEdit *edt_StNum = nullptr, *edt_EndNum = nullptr;
  TButton *btn_StNum = nullptr, *btn_EndNum = nullptr;
  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  TGroupBox* gb_Dept = nullptr;
  TRadioButton *rb_AllDepts = nullptr, *rb_SingleDept = nullptr;
  TComboBox* cb_Depts = nullptr;
  TCheckListBox *cb_ArtKind = nullptr, *cb_ArtState = nullptr;
  TGroupBox* gb_OpCenters = nullptr;
  TRadioButton *rb_AllCenters = nullptr, *rb_SingleCenter = nullptr;
  TEdit* edt_OpCode = nullptr;
  TButton* btn_OpCode = nullptr;

  // The operation centre of a typed code: its key, or raises the centres'
  // own message. Filled by the receipts and payments subsystem; without it
  // the code loaded stays with its key.
  static inline std::function<int(const QString& code)> ResolveOpCenterCode;
  // The centre picker (code and key on true); filled like the resolver.
  static inline std::function<bool(QString& code, int& key)> SelectOpCenter;

  // The request's values into the controls; the module list is disabled
  // when fixSW, the centre group hidden when hideOpCenters.
  void LoadRange(const TArtPrnRequest& r, bool hideOpCenters, bool fixSW);
  TArtPrnRequest SaveRange() const;
  // Raises the first fault with its message.
  virtual void ValidateRange();

  void rb_DeptsClick(TObject* Sender);
  void rb_FYClick(TObject* Sender);
  void cb_SWsChange(TObject* Sender);
  void rb_CenterClick(TObject* Sender);
  void btn_ArtNumClick(TObject* Sender);
  void edt_OpCodeElpBtnClick(TObject* Sender);

 protected:
  TDateTime FYStart = 0;
  int OpCenterKey = 0;
  // The y below the range's own controls, where descendants add theirs.
  int NextTop = 0;
};

class TArtPrnRangeFrame : public TArtListRangeFrame {
  VIVUR_CLASS(TArtPrnRangeFrame)
 public:
  using TArtListRangeFrame::TArtListRangeFrame;
  void AfterConstruction() override;

  TCheckBox *cb_EachArtInNewPage = nullptr, *cb_ResetPageNum = nullptr;
  TLabel* lbl_CreLineIndent = nullptr;
  TEdit* edt_CreLineIndent = nullptr;

  void LoadRange(const TArtPrnRequest& r, const TArtPrnPageOptions& options, bool hideOpCenters, bool fixSW);
  TArtPrnPageOptions SavePageOptions() const;
  void ValidateRange() override;
  void cb_EachArtInNewPageClick(TObject* Sender);
};

class TArtKDMPrnRangeFrame : public TArtPrnRangeFrame {
  VIVUR_CLASS(TArtKDMPrnRangeFrame)
 public:
  using TArtPrnRangeFrame::TArtPrnRangeFrame;
  void AfterConstruction() override;

  TCheckBox* cb_MainAccBold = nullptr;
  TLabel* lbl_DetCreLineIndent = nullptr;
  TEdit* edt_DetCreLineIndent = nullptr;

  void LoadKDMOptions(bool mainAccBold, double detCreIndent);
  bool MainAccBold() const;
  double DetCreIndent() const;
  void ValidateRange() override;
};

// The voucher print dialog: the range page "محدوده", the conditions page
// "شرايط", the order page "ترتيب" and the printer page.
class TArtPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TArtPrnDlg)
 public:
  explicit TArtPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Bound = nullptr, *ts_Filter = nullptr, *ts_SortOrder = nullptr;
  TArtPrnRangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 protected:
  virtual TArtPrnRangeFrame* MakeRangeFrame();
  virtual QString CaptionFormat() const;
};

class TArtKDMPrnDlg : public TArtPrnDlg {
  VIVUR_CLASS(TArtKDMPrnDlg)
 public:
  using TArtPrnDlg::TArtPrnDlg;
  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 protected:
  TArtPrnRangeFrame* MakeRangeFrame() override;
  QString CaptionFormat() const override;
};

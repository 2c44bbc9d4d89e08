// The voucher-range page of the accounting report and print dialogs: the
// fiscal years (the current one or all), the range kind with its month or
// dates, the departments and, through the embedded voucher-parameter frame,
// each module's kinds, states and voucher numbers. TDBal4RangeFrame adds the
// choice of one account and of the detail levels that take part.
//
//   frame->LoadRange(params);     // when the dialog opens
//   frame->ValidateRange();       // on OK: raises the first fault
//   frame->SaveRange(params);     // when the parameters are taken over
//
// The frames only store choices; TArtParams turns them into conditions.
// Users without facility 215 keep to the current fiscal year, users without
// 216 to their own department, whatever the parameters held.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

class TArtParams;
class TCheckListBox;
class TComboBox;
class TGroupBox;
class TLabel;
class TPanel;
class TRadioButton;
class TSWArtParamsFrame;
class TZfdCodeEdit;
class TZfdDateEdit;

// The range's other messages are the voucher range's (ArtPrnRangeFrame.h)
// and the account pickers' (SelectByTree.h).
inline constexpr char SRangeOutsideFY[] = "تاريخ بايد در محدوده سال مالي باشد.";
inline constexpr char SRangeBeforeFirstFY[] =
    "تاريخ شروع و خاتمه محدوده بايد بزرگتر يا مساوي آغاز سال مالي انتخاب شده (%s) باشد.";
inline constexpr char SRangeNoDetLevel[] = "هيچيک از انواع تفصيلي 1 تا 5 انتخاب نشدهاند.";

// Reports over the vouchers of all fiscal years, and over other
// departments' vouchers.
inline constexpr int FacAllFYReports = 215, FacOtherDeptReports = 216;

class TBal4RangeFrame : public TFrame {
  VIVUR_CLASS(TBal4RangeFrame)
 public:
  // Items of cb_RangeKind, which are the period kinds of TArtParams.
  enum : int { rkAll = 0, rkNumbers = 1, rkMonth = 2, rkUpToMonth = 3, rkDates = 4 };

  explicit TBal4RangeFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TPanel* pnl_Top = nullptr;
  TRadioButton *rb_SingleFY = nullptr, *rb_AllFYs = nullptr;
  TComboBox* cb_RangeKind = nullptr;
  TLabel* lbl_Month = nullptr;
  TComboBox* cb_Month = nullptr;
  TLabel *lbl_StDateFY = nullptr, *lbl_EndDateFY = nullptr;
  TZfdDateEdit *edt_StDateFY = nullptr, *edt_EndDateFY = nullptr;
  TLabel *lbl_StDate = nullptr, *lbl_EndDate = nullptr;
  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  TGroupBox* gb_Dept = nullptr;
  TRadioButton *rb_AllDepts = nullptr, *rb_SingleDept = nullptr;
  TComboBox* cb_Depts = nullptr;
  TSWArtParamsFrame* SWsFrame = nullptr;

  // Fired (with the frame) when the voucher-parameter frame's choices change.
  TNotifyEvent OnChange;

  // ---- virtual operations, in this order ----
  virtual void rb_FYClick(TObject* Sender);
  virtual int GetRangeKind() const;
  virtual void SetRangeKind(int kind);
  // The earliest start of a range across fiscal years.
  virtual TDateTime GetDefaultStartDate() const;
  virtual void DoChange();
  virtual void ValidateRange();
  virtual void SaveRange(TArtParams& params);
  virtual void LoadRange(const TArtParams& params);
  virtual void UpdateControls();

  // ---- handlers ----
  void rb_DeptsClick(TObject* Sender);
  void cb_DeptsChange(TObject* Sender);
  void cb_RangeKindChange(TObject* Sender);

  // The chosen department; 0 when none is selected.
  int SelectedDept() const;

 protected:
  // The y below the base's controls in pnl_Top, where descendants add theirs.
  int NextTop = 0;
};

// The detail ranges' choice of one account and of the detail numbers that
// count, shared by the four- and eight-column detail range pages: the
// controls sit in a group box on the page's top panel.
class TAccDetNumPart {
 public:
  // Places the group at `top` of the page's top panel.
  void Build(TBal4RangeFrame* frame, int top);
  // The account (a code ending in "/" or unknown opens the picker), then
  // at least one detail number.
  void Validate();
  void Save(TArtParams& params) const;
  void Load(const TArtParams& params);
  void AccsClick();
  void AccCodeClick();
  // The page's handlers of the radio buttons and of the picker button; the
  // page's size follows the group.
  void Wire(const TNotifyEvent& accsClick, const TNotifyEvent& accCodeClick);

  TGroupBox* gb_Acc = nullptr;
  TRadioButton *rb_AllAccs = nullptr, *rb_SingleAcc = nullptr;
  TZfdCodeEdit* edt_AccCode = nullptr;
  TLabel* lbl_DetNum = nullptr;
  TCheckListBox* cb_DetNum = nullptr;

 private:
  TBal4RangeFrame* frame_ = nullptr;
  // The account the code resolved to at the last check (or load).
  int accKey_ = 0;
  bool accIsGroup_ = false;
  QString accName_;
};

// Builds the part on a detail range page `f` at `top`, points the page's
// members at its controls and wires them to the page's handlers; answers
// the y below it.
template <class Page>
int BuildAccDetNumPart(Page* f, TAccDetNumPart& part, int top) {
  part.Build(f, top);
  f->gb_Acc = part.gb_Acc;
  f->rb_AllAccs = part.rb_AllAccs;
  f->rb_SingleAcc = part.rb_SingleAcc;
  f->edt_AccCode = part.edt_AccCode;
  f->lbl_DetNum = part.lbl_DetNum;
  f->cb_DetNum = part.cb_DetNum;
  part.Wire([f](TObject* s) { f->rb_AccsClick(s); }, [f](TObject* s) { f->btn_AccCodeClick(s); });
  return top + 108;
}

// A detail range page: the range page `Base` (four or eight columns) with
// the choice of one account and of the detail numbers that count.
template <class Base>
class TDBalRangeT : public Base {
 public:
  using Base::Base;
  void AfterConstruction() override {
    Base::AfterConstruction();
    this->NextTop = BuildAccDetNumPart(this, part_, this->NextTop);
  }

  TGroupBox* gb_Acc = nullptr;
  TRadioButton *rb_AllAccs = nullptr, *rb_SingleAcc = nullptr;
  TZfdCodeEdit* edt_AccCode = nullptr;
  TLabel* lbl_DetNum = nullptr;
  TCheckListBox* cb_DetNum = nullptr;

  // The account and the detail numbers first, then the page's checks.
  void ValidateRange() override {
    part_.Validate();
    Base::ValidateRange();
  }
  void SaveRange(TArtParams& params) override {
    Base::SaveRange(params);
    part_.Save(params);
  }
  void LoadRange(const TArtParams& params) override {
    Base::LoadRange(params);
    part_.Load(params);
  }

  void rb_AccsClick(TObject*) { part_.AccsClick(); }
  void btn_AccCodeClick(TObject*) { part_.AccCodeClick(); }

 private:
  TAccDetNumPart part_;
};

class TDBal4RangeFrame : public TDBalRangeT<TBal4RangeFrame> {
  VIVUR_CLASS(TDBal4RangeFrame)
 public:
  using TDBalRangeT::TDBalRangeT;
};

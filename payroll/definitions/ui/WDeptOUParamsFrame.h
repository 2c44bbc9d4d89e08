// The departments and organisation units of a payroll dialog ("بخش و
// سازمان"): the departments the user may report on, ticked, and a unit
// code range with a pattern, each code chosen in the unit chooser. It
// shows, checks and stores a TWDeptOUParams.
//
//   frame->SetParams(params.DeptOU);
//   frame->Validate();         // a message, then a silent abort
//   frame->GetParams(params.DeptOU);
#pragma once

#include "platform/ui/Forms.h"

class TCheckBox;
class TCheckListBox;
class TLabel;
class TWDeptOUParams;
class TZfdCodeEdit;

inline constexpr char SWNoDeptChecked[] = "هيچيک از بخشها انتخاب نشدهاند.";
inline constexpr char SWBadOUCodeRange[] =
    "\"کد واحد سازماني\" شروع بايد کوچکتر يا مساوي \"کد واحد سازماني\" خاتمه باشد.";

class TWDeptOUParamsFrame : public TFrame {
  VIVUR_CLASS(TWDeptOUParamsFrame)
 public:
  explicit TWDeptOUParamsFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_Depts = nullptr;
  TCheckListBox* clb_Depts = nullptr;
  TCheckBox *cb_AllDepts = nullptr, *cb_UserDepts = nullptr;
  TLabel *lbl_OUCodeFrom = nullptr, *lbl_OUCodeTo = nullptr, *lbl_OUCodePattern = nullptr;
  TZfdCodeEdit *edt_OUCodeFrom = nullptr, *edt_OUCodeTo = nullptr, *edt_OUCodePattern = nullptr;

  // The departments the user may see (all with the parameters' facility,
  // else his own), those of the list ticked (all for an empty list or
  // "AA"), the codes and the pattern.
  void SetParams(const TWDeptOUParams& params);
  void Validate();
  // The ticked departments as a list of numbers, empty when every
  // department was listed and ticked; the codes and the pattern.
  void GetParams(TWDeptOUParams& params) const;
  // The ticked departments as a list of numbers, whatever the list shows.
  QString CheckedDeptNums() const;

  void cb_AllDeptsClick(TObject* Sender);
  void cb_UserDeptsClick(TObject* Sender);

 private:
  void syncBoxes();
  bool allListed_ = false;
  bool syncing_ = false;
};

// One tag's condition (reports) or assignment (bulk changes) as an encoded
// value: 0 no condition / leave unchanged, -2 empty / clear, above 0 that
// value. A pick-list tag chooses among its entries, a number tag takes a
// number typed beside its third choice.
#pragma once

#include "platform/ui/Forms.h"

class TComboBox;
class TLabel;
class TPanel;
class TZfdNumEdit;

enum class TTagCondMode { Condition, Assignment };

inline constexpr char STagMandatory[] = "%s، اجباري است.";

class TSingleTagColCondFrame : public TFrame {
  VIVUR_CLASS(TSingleTagColCondFrame)
 public:
  explicit TSingleTagColCondFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TPanel *pnl_PL = nullptr, *pnl_Num = nullptr;
  TLabel *lbl_PL = nullptr, *lbl_Num = nullptr;
  TComboBox *cb_PL = nullptr, *cb_Num = nullptr;
  TZfdNumEdit* edt_Num = nullptr;

  // Tag n of the application's line or account tags.
  void Setup(TTagCondMode mode, bool isTrans, int n);
  bool IsPickList() const { return pickList_; }
  int GetValue() const;
  void SetValue(int value);
  // Refuses "empty / clear" and, as a number, a number not above 0.
  void CheckMandatory();
  QString Caption() const;

 private:
  TComboBox* list() const { return pickList_ ? cb_PL : cb_Num; }
  void numChoiceChanged();
  bool pickList_ = false;
};

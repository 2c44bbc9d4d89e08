// One tag's condition (reports) or assignment (bulk changes) as an encoded
// value: 0 no condition / leave unchanged, -2 empty / clear, above 0 that
// value. A pick-list tag chooses among its entries, a number tag takes a
// number typed beside its third choice.
#pragma once

#include "platform/ui/Forms.h"

#include <array>

class TComboBox;
class TDOMNode;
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

// The tag conditions of a report column: one condition per enabled line tag
// ("TransTagFrame%d" under "TitleFrameTrans") and per enabled account tag
// ("AccTagFrame%d" under "TitleFrameAcc"), stacked in tag order; a title
// only over a group that has a tag, and a notice when no tag is enabled.
class TTagsColCondFrame : public TFrame {
  VIVUR_CLASS(TTagsColCondFrame)
 public:
  explicit TTagsColCondFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TPanel *TitleFrameTrans = nullptr, *TitleFrameAcc = nullptr, *pnl_NoTags = nullptr;
  // By tag number less one; null for a tag not enabled.
  std::array<TSingleTagColCondFrame*, 15> TransTagFrames{};
  std::array<TSingleTagColCondFrame*, 30> AccTagFrames{};

  // The encoded conditions (0 none, negative empty, positive the value).
  void ReadConds(int transConds[15], int accConds[30]) const;
  void WriteConds(const int transConds[15], const int accConds[30]);
  // The conditions as the "TRTag%d" and "AccTag%d" attributes of an element.
  void LoadFromXML(const TDOMNode& element);
  void SaveToXML(const TDOMNode& element) const;
};

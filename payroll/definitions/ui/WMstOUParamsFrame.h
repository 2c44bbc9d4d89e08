// The unit of an organisation-unit report: its code (the ellipsis opens the
// unit chooser) and how the report steps from unit to unit, operational
// units only or the units of one level with or without the operational
// units of the levels above. It shows, resolves and stores a
// TWMstOUParams.
//
//   frame->SetParams(params.MstOU);
//   frame->ResolveCode();      // the dialog's check: may ask, may abort
//   frame->GetParams(params.MstOU);
#pragma once

#include "platform/ui/Forms.h"

class TCheckBox;
class TComboBox;
class TLabel;
class TWMstOUParams;
class TZfdCodeEdit;

inline constexpr char SWOUNotOperationalAsk[] =
    "واحد سازماني [%s %s] يك واحد عملياتي (سطح آخر) نيست و با تنظيمات انجام شده مطابقت ندارد.\r\rآيا اخذ گزارش از "
    "اين واحد سازماني را تاييد ميكنيد؟";

// The stepping modes of the combo: operational units, one level's units.
enum : int { WMstOULeaves = 0, WMstOUByLevel = 1 };

class TWMstOUParamsFrame : public TFrame {
  VIVUR_CLASS(TWMstOUParamsFrame)
 public:
  explicit TWMstOUParamsFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_OUCode = nullptr, *lbl_LevelMode = nullptr;
  TZfdCodeEdit* edt_OUCode = nullptr;
  TComboBox* cb_LevelMode = nullptr;
  TCheckBox* cb_WithEarlierLeaves = nullptr;

  void SetParams(const TWMstOUParams& params);
  void GetParams(TWMstOUParams& params) const;
  // The typed code to its unit (the code written back, its key and level
  // kept); a unit with children while operational units are asked for
  // asks first: Yes moves to the level mode, No aborts silently.
  virtual void ResolveCode();

  void cb_LevelModeChange(TObject* Sender);

 private:
  int key_ = 0;
  int level_ = 1;
};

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
class TEdit;
class TLabel;
class TWMstOUParams;
class TZfdCodeEdit;

inline constexpr char SWOUNotOperationalAsk[] =
    "واحد سازماني [%s %s] يك واحد عملياتي (سطح آخر) نيست و با تنظيمات انجام شده مطابقت ندارد.\r\rآيا اخذ گزارش از "
    "اين واحد سازماني را تاييد ميكنيد؟";

inline constexpr char SWOULevelRange[] = "شماره \"سطح\" بايد بين يک و 20 باشد.";
inline constexpr char SWOUCodeRange[] = "کد \"%s\" شروع بايد كوچكتر يا مساوي کد خاتمه آن باشد.";
inline constexpr int WMstOUMaxLevel = 20;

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

// The units of an organisation-unit print: a code range (both ellipses
// open the unit chooser), operational units or the units of one level with
// or without the operational units above it, and the paging options of
// the master bands.
class TWMstOUParamsPrnFrame : public TFrame {
  VIVUR_CLASS(TWMstOUParamsPrnFrame)
 public:
  explicit TWMstOUParamsPrnFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_StOUCode = nullptr, *lbl_EndOUCode = nullptr, *lbl_LedgerMode = nullptr, *lbl_Level = nullptr;
  TZfdCodeEdit *edt_StOUCode = nullptr, *edt_EndOUCode = nullptr;
  TComboBox* cb_LedgerMode = nullptr;
  TEdit* edt_Level = nullptr;
  TCheckBox* cb_WithEarlierLeaves = nullptr;
  TCheckBox *cb_NoEmptyMasters = nullptr, *cb_NewPagePerOU = nullptr, *cb_ResetPageNum = nullptr;

  void SetParams(const TWMstOUParams& params);
  void GetParams(TWMstOUParams& params) const;
  void Validate() const;
  // While exporting to a workbook there are no pages.
  void DisablePaging();

  void cb_LedgerModeChange(TObject* Sender);
  void cb_NewPagePerOUClick(TObject* Sender);

 private:
  int level() const;
};

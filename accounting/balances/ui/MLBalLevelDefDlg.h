// "تعريف گروه": one grouping level of the grouped multi-level balance, the
// account or one of the five detail trees, at the operational level or at a
// chosen tree level (1 to 20). The report's content frame and the settings
// page of the grouped balance add levels through it.
//
//   int code = 0;                                  // operational account
//   if (TMLBalLevelDefDlg::Execute(code)) ...      // e.g. 258: detail 1, level 2
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TLabel;
class TRadioGroup;
class TUpDown;
class TZfdNumEdit;

inline constexpr char SMLBalLevelRange[] = "شماره \"سطح\" بايد بين يک و 20 باشد.";

class TMLBalLevelDefDlg : public TForm {
  VIVUR_CLASS(TMLBalLevelDefDlg)
 public:
  explicit TMLBalLevelDefDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TRadioGroup *rg_Mst = nullptr, *rg_Level = nullptr;
  TLabel* lbl_LevelNum = nullptr;
  TZfdNumEdit* edt_LevelNum = nullptr;
  TUpDown* ud_LevelNum = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Shows the dialog from the code; on "تصويب" writes back source × 256 +
  // (0 operational, else the level).
  static bool Execute(int& groupCode);
  void SetCode(int groupCode);
  int Code() const;
  // The level number is edited only for "يك سطح خاص".
  void rg_LevelClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

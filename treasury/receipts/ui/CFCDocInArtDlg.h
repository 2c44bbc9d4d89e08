// The choice of a voucher line's instrument: none, the line's own, one of
// the voucher's other lines, a new cash or due-dated one, one held on the
// line's account and details, or any; the relation of the line to it, and
// whether the instrument's detail goes into one of the line's details.
//
//   int choice = 1, level = 1; bool useDet = false, cash = false;
//   if (TCFCDocInArtDlg::Execute(false, choice, level, useDet, cash)) ...
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TCheckBox;
class TComboBox;
class TRadioGroup;

inline constexpr char SCFCDocInArtDlgTitle[] = "تعيين مدرك دريافت و پرداخت";

class TCFCDocInArtDlg : public TForm {
  VIVUR_CLASS(TCFCDocInArtDlg)
 public:
  explicit TCFCDocInArtDlg(TComponent* owner);

  TRadioGroup *rg_Doc = nullptr, *rg_DocRel = nullptr;
  TCheckBox* cb_UseDocDet = nullptr;
  TComboBox* cb_DocDetNum = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  // The line's amounts may not change (a cost sheet's line).
  bool AmountsReadOnly = false;

  // The relation only for choices 1, 2 and 6; the detail box unless the
  // amounts are read-only or the choice is 0 or 5, its level only when the
  // box is enabled and ticked.
  void UpdateControls();

  // True on OK, with the dialog's choices.
  static bool Execute(bool amountsReadOnly, int& choice, int& detLevel, bool& useDet, bool& cash);
};

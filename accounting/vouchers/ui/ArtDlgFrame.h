// The common dialog frames of a voucher editor: the header dialog over the
// editor's voucher and the line dialog over its current line, each with the
// designable form the settings choose for the editor's module. A module
// whose lines are fixed hides the line dialog's insert and delete buttons.
//
//   auto* d = Create<TArtLineDlgFrame>(editor, ArtFormDefNum(630));
//   d->HideLineButtons();
#pragma once

#include "ui/framework/MasterCDSFrame.h"

class TArtDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TArtDlgFrame)
 public:
  TArtDlgFrame(TMasterCDSFrame* editor, int zfdNum);
};

class TArtLineDlgFrame : public TDetDlgFrame {
  VIVUR_CLASS(TArtLineDlgFrame)
 public:
  TArtLineDlgFrame(TMasterCDSFrame* editor, int zfdNum);
  void DoCreate() override;
  // Hides btn_DetInsert and btn_DetDelete.
  void HideLineButtons();
};

// The confirmation of a whole inventory sheet's copy: the picked sheet's
// number, date, description and line counts, and what of it goes with its
// lines (description, general counterparty, free lines, delivery address),
// read from and written back to the copier.
//
//   if (ExecConfirmInvArtCopyDlg(&copier, picked)) ...   // OK: copier's flags set
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TCheckBox;
class TInvArtCopier;
class TInvArtSelectParams;
class TLabel;

class TConfirmInvArtCopyDlg : public TForm {
  VIVUR_CLASS(TConfirmInvArtCopyDlg)
 public:
  explicit TConfirmInvArtCopyDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Mes = nullptr, *lbl_InvArtNum = nullptr, *lbl_InvArtDate = nullptr, *lbl_InvArtDesc = nullptr,
         *lbl_TransCount = nullptr, *lbl_FreeTransCount = nullptr;
  TCheckBox *cb_CopyInvArtDesc = nullptr, *cb_CopyGenOpp = nullptr, *cb_CopyFreeOpp = nullptr,
            *cb_CopyDelivAddr = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // The picked sheet's counts read, the copier's choices shown.
  void Start(const TInvArtCopier& copier, const TInvArtSelectParams& picked);
  void Save(TInvArtCopier& copier) const;

  // The goods lines of the sheet (its effect lines left out) and its free
  // lines; 0 for an unknown sheet.
  static int CountLines(int invArtKey);
  static int CountFreeLines(int invArtKey);
};

bool ExecConfirmInvArtCopyDlg(TInvArtCopier* copier, const TInvArtSelectParams& picked);

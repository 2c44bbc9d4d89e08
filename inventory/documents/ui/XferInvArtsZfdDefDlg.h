// The form-definition dialog of the transfer sheet editor
// (TXferInvArtsZfdDefDlg): the general dialog over TXferInvArtCDSFrame and
// the transfer sheets' dd_InvArts, a form with main and sub parts, naming
// the lines' part and the transfer sides' part. The main window's
// dispatcher opens it for the full and the quantity-only screen kinds; an
// open one of the kind comes forward.
#pragma once

#include "designer/forms/ui/DefDlg.h"

class TParentMainForm;

inline constexpr char SXferInvArtsPart3[] = "سطرهاي برگه";
inline constexpr char SXferInvArtsPart5[] = "طرف(هاي) نقل و انتقال";

class TXferInvArtsZfdDefDlg : public TZfdDefDlg {
  VIVUR_CLASS(TXferInvArtsZfdDefDlg)
 public:
  TXferInvArtsZfdDefDlg(TComponent* owner, IAppServer* broker, int kind);
  QString GetPartCaption(int partKind) override;
};

TZfdDefDlg* OpenXferInvArtsZfdDefDlg(TParentMainForm* mainWindow, int kind);
// Kinds 361 and 396.
void RegisterXferInvArtsZfdDefDlg(TParentMainForm* mainWindow);

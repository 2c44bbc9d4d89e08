// The form-definition dialog of the receipt sheet editor
// (TRcvInvArtsZfdDefDlg): the general dialog over TRcvInvArtCDSFrame and
// the receipt sheets' dd_InvArts, naming the lines' part and the free
// lines' part. The main window's dispatcher opens it for the full and the
// quantity-only screen kinds; an open one of the kind comes forward.
#pragma once

#include "designer/forms/ui/DefDlg.h"

class TParentMainForm;

inline constexpr char SRcvInvArtsPart3[] = "سطرهاي برگه";
inline constexpr char SRcvInvArtsPart5[] = "طرف حسابهاي آزاد";

class TRcvInvArtsZfdDefDlg : public TZfdDefDlg {
  VIVUR_CLASS(TRcvInvArtsZfdDefDlg)
 public:
  TRcvInvArtsZfdDefDlg(TComponent* owner, IAppServer* broker, int kind);
  QString GetPartCaption(int partKind) override;
};

TZfdDefDlg* OpenRcvInvArtsZfdDefDlg(TParentMainForm* mainWindow, int kind);
// Kinds 342 and 387.
void RegisterRcvInvArtsZfdDefDlg(TParentMainForm* mainWindow);

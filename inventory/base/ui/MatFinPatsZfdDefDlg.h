// The form-definition dialog of the posting-pattern screen
// (TMatFinPatsZfdDefDlg): the general dialog over TMatFinPatsCDSFrame and
// dd_MatFinPats, naming the screen's designable parts by their contents.
// The main window's dispatcher opens it for its kind; an open one comes
// forward.
//
//   RegisterMatFinPatsZfdDefDlg(mainWindow);   // kind 306
#pragma once

#include "designer/forms/ui/DefDlg.h"

#include <functional>

class TParentMainForm;

inline constexpr char SMatFinPatsPart3[] = "اطلاعات عمومي الگوهاي عمليات مالي";
inline constexpr char SMatFinPatsPart4[] = "حساب و تفصيليهاي اصلي";
inline constexpr char SMatFinPatsPart5[] = "قوانين طرف حساب";

class TMatFinPatsZfdDefDlg : public TZfdDefDlg {
  VIVUR_CLASS(TMatFinPatsZfdDefDlg)
 public:
  TMatFinPatsZfdDefDlg(TComponent* owner, IAppServer* broker, int kind);
  QString GetPartCaption(int partKind) override;
};

TZfdDefDlg* OpenMatFinPatsZfdDefDlg(TParentMainForm* mainWindow, int kind);
void RegisterMatFinPatsZfdDefDlg(TParentMainForm* mainWindow);

// A kind's form-definition row, as registered, opened by `open` in place of
// the general dialog (a module's own dialog class).
void SetFormDefsOpener(int kind, std::function<void(int kind)> open);

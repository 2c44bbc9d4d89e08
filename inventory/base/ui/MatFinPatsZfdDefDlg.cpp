/*
 * Plugs the posting patterns' own definition dialog into the form-definition dispatcher.
 * Registration stores a callback for MatFinPatsFormKind; running it goes through
 * OpenKindDefinitionDlg, whose factory builds the dialog over dd_MatFinPats with a new
 * TMatFinPatsCDSFrame. The callback keeps the bare main window pointer, so that window must
 * outlive the registration.
 */
#include "inventory/base/ui/MatFinPatsZfdDefDlg.h"

#include "client/ui/OrvaCltApp.h"
#include "inventory/base/ui/MatFinPatsCDSFrame.h"
#include "inventory/base/ui/MatFinPatsDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Literal.h"
#include "ui/framework/ParentMainForm.h"
#include "ui/main/DefKinds.h"

VIVUR_DEFINE_CLASS(TMatFinPatsZfdDefDlg, TZfdDefDlg, nullptr, [](TClassBuilder<TMatFinPatsZfdDefDlg>&) {})

TMatFinPatsZfdDefDlg::TMatFinPatsZfdDefDlg(TComponent* owner, IAppServer* broker, int kind)
    : TZfdDefDlg(owner, broker, RequireMatFinPatsDD().dd_MatFinPats, kind, false,
                 TFormDefFrameClass{&TMatFinPatsCDSFrame::StaticClassInfo(),
                                    []() -> TBaseCDSFrame* { return new TMatFinPatsCDSFrame(false); },
                                    {}}) {}

// Only the remainder by 128 picks the caption, so 4 and 132 both give the main accounts' text. For
// other remainders the base class gets partKind undivided.
QString TMatFinPatsZfdDefDlg::GetPartCaption(int partKind) {
  switch (partKind % 128) {
    case 3: return u8(SMatFinPatsPart3);
    case 4: return u8(SMatFinPatsPart4);
    case 5: return u8(SMatFinPatsPart5);
    default: return TZfdDefDlg::GetPartCaption(partKind);
  }
}

TZfdDefDlg* OpenMatFinPatsZfdDefDlg(TParentMainForm* mainWindow, int kind) {
  return OpenKindDefinitionDlg<TMatFinPatsZfdDefDlg>(mainWindow, kind, [&]() -> TMatFinPatsZfdDefDlg* {
    TOrvaCltApp* app = OrvaCltApp();
    return Create<TMatFinPatsZfdDefDlg>(static_cast<TComponent*>(mainWindow),
                                        app ? static_cast<IAppServer*>(app->DCOMConn()) : nullptr, kind);
  });
}

void SetFormDefsOpener(int kind, std::function<void(int kind)> open) {
  // The row found is copied before Open is replaced, so its other fields survive the new
  // registration; a kind without a row starts from a default one.
  const TDefKindRow* found = TDefKindHandlers::Find(TDefDispatcher::FormDefs, kind);
  TDefKindRow row = found ? *found : TDefKindRow();
  row.Open = [open = std::move(open)](int k, int) { open(k); };
  TDefKindHandlers::Register(TDefDispatcher::FormDefs, kind, std::move(row));
}

void RegisterMatFinPatsZfdDefDlg(TParentMainForm* mainWindow) {
  SetFormDefsOpener(MatFinPatsFormKind, [mainWindow](int kind) { OpenMatFinPatsZfdDefDlg(mainWindow, kind); });
}

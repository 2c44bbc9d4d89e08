/*
 * Makes the form-definition dialog of the receipt sheets and ties it to the main window.
 * Registration stores an opener for two form kinds, and an opener goes through
 * OpenKindDefinitionDlg with a factory for the dialog. The constructor calls RequireRcvInvArtsDD,
 * so the definition module has to exist before the first opening.
 */
#include "inventory/documents/ui/RcvInvArtsZfdDefDlg.h"

#include "client/ui/OrvaCltApp.h"
#include "inventory/base/ui/InvArtKindsDD_DM.h"
#include "inventory/base/ui/MatFinPatsZfdDefDlg.h"
#include "inventory/documents/ui/RcvInvArtCDSFrame.h"
#include "inventory/documents/ui/RcvInvArtsDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Literal.h"
#include "ui/framework/ParentMainForm.h"

VIVUR_DEFINE_CLASS(TRcvInvArtsZfdDefDlg, TZfdDefDlg, nullptr, [](TClassBuilder<TRcvInvArtsZfdDefDlg>&) {})

TRcvInvArtsZfdDefDlg::TRcvInvArtsZfdDefDlg(TComponent* owner, IAppServer* broker, int kind)
    : TZfdDefDlg(owner, broker, RequireRcvInvArtsDD().dd_InvArts, kind, true,
                 TFormDefFrameClass{&TRcvInvArtCDSFrame::StaticClassInfo(),
                                    []() -> TBaseCDSFrame* { return new TRcvInvArtCDSFrame(); },
                                    {}}) {}

QString TRcvInvArtsZfdDefDlg::GetPartCaption(int partKind) {
  // The remainder drops multiples of 128: part kinds 3 and 131 both give 3 and take the lines'
  // caption.
  switch (partKind % 128) {
    case 3: return u8(SRcvInvArtsPart3);
    case 5: return u8(SRcvInvArtsPart5);
    default: return TZfdDefDlg::GetPartCaption(partKind);
  }
}

TZfdDefDlg* OpenRcvInvArtsZfdDefDlg(TParentMainForm* mainWindow, int kind) {
  return OpenKindDefinitionDlg<TRcvInvArtsZfdDefDlg>(mainWindow, kind, [&]() -> TRcvInvArtsZfdDefDlg* {
    TOrvaCltApp* app = OrvaCltApp();
    return Create<TRcvInvArtsZfdDefDlg>(static_cast<TComponent*>(mainWindow),
                                        app ? static_cast<IAppServer*>(app->DCOMConn()) : nullptr, kind);
  });
}

void RegisterRcvInvArtsZfdDefDlg(TParentMainForm* mainWindow) {
  // The stored lambda holds the bare window pointer, so the main window has to outlive the
  // registered openers.
  for (int kind : {TInvArtKindsDD_DM::DefinableFormKind(QStringLiteral("iak_ZfdName"), 0), RcvInvArtNFFormKind})
    SetFormDefsOpener(kind, [mainWindow](int k) { OpenRcvInvArtsZfdDefDlg(mainWindow, k); });
}

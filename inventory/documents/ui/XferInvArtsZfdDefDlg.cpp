/*
 * Opens the form-definition dialog for the transfer sheet editor, one dialog class serving both
 * screen kinds. RegisterXferInvArtsZfdDefDlg hands an opener for each kind to the form-definition
 * registry, and the opener leads through OpenXferInvArtsZfdDefDlg to the constructor. The
 * constructor needs the transfer definition module to be made already, since RequireXferInvArtsDD
 * raises otherwise.
 */
#include "inventory/documents/ui/XferInvArtsZfdDefDlg.h"

#include "client/ui/OrvaCltApp.h"
#include "inventory/base/ui/MatFinPatsZfdDefDlg.h"
#include "inventory/documents/ui/XferInvArtCDSFrame.h"
#include "inventory/documents/ui/XferInvArtsDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Literal.h"
#include "ui/framework/ParentMainForm.h"

VIVUR_DEFINE_CLASS(TXferInvArtsZfdDefDlg, TZfdDefDlg, nullptr, [](TClassBuilder<TXferInvArtsZfdDefDlg>&) {})

TXferInvArtsZfdDefDlg::TXferInvArtsZfdDefDlg(TComponent* owner, IAppServer* broker, int kind)
    : TZfdDefDlg(owner, broker, RequireXferInvArtsDD().dd_InvArts, kind, true,
                 TFormDefFrameClass{&TXferInvArtCDSFrame::StaticClassInfo(),
                                    []() -> TBaseCDSFrame* { return new TXferInvArtCDSFrame(); },
                                    {}}) {}

QString TXferInvArtsZfdDefDlg::GetPartCaption(int partKind) {
  // The remainder folds part kinds that differ by a multiple of 128 onto one caption: 131 % 128 is
  // 3, so 131 is named like 3.
  switch (partKind % 128) {
    case 3: return u8(SXferInvArtsPart3);
    case 5: return u8(SXferInvArtsPart5);
    default: return TZfdDefDlg::GetPartCaption(partKind);
  }
}

TZfdDefDlg* OpenXferInvArtsZfdDefDlg(TParentMainForm* mainWindow, int kind) {
  // Any other kind gives null and opens nothing.
  if (kind != XferInvArtFormKind && kind != XferInvArtNFFormKind)
    return nullptr;
  return OpenKindDefinitionDlg<TXferInvArtsZfdDefDlg>(mainWindow, kind, [&]() -> TXferInvArtsZfdDefDlg* {
    TOrvaCltApp* app = OrvaCltApp();
    return Create<TXferInvArtsZfdDefDlg>(static_cast<TComponent*>(mainWindow),
                                         app ? static_cast<IAppServer*>(app->DCOMConn()) : nullptr, kind);
  });
}

void RegisterXferInvArtsZfdDefDlg(TParentMainForm* mainWindow) {
  // The opener keeps the bare window pointer, so the main window must outlive its registration.
  for (int kind : {XferInvArtFormKind, XferInvArtNFFormKind})
    SetFormDefsOpener(kind, [mainWindow](int k) { OpenXferInvArtsZfdDefDlg(mainWindow, k); });
}

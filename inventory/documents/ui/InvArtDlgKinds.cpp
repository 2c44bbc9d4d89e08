// The designable kinds of the sheets' dialogs and free lines.
#include "inventory/documents/ui/ClosingInvArtCDSFrame.h"
#include "inventory/documents/ui/ClosingInvArtsDD_DM.h"
#include "inventory/documents/ui/CountingInvArtCDSFrame.h"
#include "inventory/documents/ui/CountingInvArtsDD_DM.h"
#include "inventory/documents/ui/ExtInvArtCDSFrame.h"
#include "inventory/documents/ui/ExtInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtDlgFrames.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/RcvInvArtCDSFrame.h"
#include "inventory/documents/ui/RcvInvArtsDD_DM.h"
#include "ui/main/DefKinds.h"

#include <functional>

namespace {

// A frame over an editor of its own, made as the designer makes the
// editor's screen; the editor goes when the frame cannot be made.
template <class Frame, class Editor, class... Args>
TBaseCDSFrame* onOwnEditor(Args... args) {
  auto* editor = new Editor();
  try {
    editor->AfterConstruction();
    auto* frame = new Frame(editor, args...);
    frame->OwnedEditor = editor;
    return frame;
  } catch (...) {
    editor->Free();
    throw;
  }
}

void registerDlgKind(int kind, std::function<TDataDef*()> dataDef, const TClassInfo* cls,
                     std::function<TBaseCDSFrame*()> construct) {
  TDefKindHandlers::RegisterForm(kind, std::move(dataDef), cls, std::move(construct));
}

}  // namespace

void RegisterSheetDlgDefKinds() {
  auto rcv = [] { return RequireRcvInvArtsDD().dd_InvArts; };
  auto ext = [] { return RequireExtInvArtsDD().dd_InvArts; };
  registerDlgKind(343, rcv, &TBaseInvArtDlgFrame::StaticClassInfo(),
                  [] { return onOwnEditor<TBaseInvArtDlgFrame, TRcvInvArtCDSFrame>(0); });
  registerDlgKind(354, ext, &TBaseInvArtDlgFrame::StaticClassInfo(),
                  [] { return onOwnEditor<TBaseInvArtDlgFrame, TExtInvArtCDSFrame>(0); });
  registerDlgKind(
      ClosingInvArtDlgFormKind, [] { return RequireClosingInvArtsDD().dd_InvArts; },
      &TBaseInvArtDlgFrame::StaticClassInfo(),
      [] { return onOwnEditor<TBaseInvArtDlgFrame, TClosingInvArtCDSFrame>(0); });
  for (int kind : {CountingInvArtDlgFormKind, CountingInvArtNFDlgFormKind})
    registerDlgKind(
        kind, [] { return RequireCountingInvArtsDD().dd_InvArts; }, &TBaseInvArtDlgFrame::StaticClassInfo(),
        [] { return onOwnEditor<TBaseInvArtDlgFrame, TCountingInvArtCDSFrame>(0); });
}

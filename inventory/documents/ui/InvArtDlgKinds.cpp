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
                     std::function<TBaseCDSFrame*()> construct, const char* caption = "", const char* group = "") {
  TDefKindHandlers::RegisterForm(kind, std::move(dataDef), cls, std::move(construct), QString::fromUtf8(caption),
                                 QString::fromUtf8(group));
}

}  // namespace

void RegisterSheetDlgDefKinds() {
  auto rcv = [] { return RequireRcvInvArtsDD().dd_InvArts; };
  auto ext = [] { return RequireExtInvArtsDD().dd_InvArts; };
  const TClassInfo* header = &TBaseInvArtDlgFrame::StaticClassInfo();
  const TClassInfo* line = &TBaseInvTransDlgFrame::StaticClassInfo();
  registerDlgKind(
      343, rcv, header, [] { return onOwnEditor<TBaseInvArtDlgFrame, TRcvInvArtCDSFrame>(0); },
      "اطلاعات عمومي يك برگه ورود", "محاوره برگه ورود");
  // The line dialogs ship laid-out forms (the generator would put every
  // field of a line in them).
  registerDlgKind(
      344, rcv, line, [] { return onOwnEditor<TBaseInvTransDlgFrame, TRcvInvArtCDSFrame>(0); },
      "تدوين يك سطر برگه ورود", "محاوره يك سطر برگه ورود");
  registerDlgKind(354, ext, header, [] { return onOwnEditor<TBaseInvArtDlgFrame, TExtInvArtCDSFrame>(0); });
  registerDlgKind(355, ext, line, [] { return onOwnEditor<TBaseInvTransDlgFrame, TExtInvArtCDSFrame>(0); });
  // The free counterparty lines are designed over their template, which
  // every sheet class's editor puts its own free lines in place of.
  auto free = [] { return RequireInvArtsDD().dd_FreeOppTransesTmpl; };
  registerDlgKind(FreeOppTransesFormKind, free, &TFreeOppTransesCDSFrame::StaticClassInfo(),
                  [] { return onOwnEditor<TFreeOppTransesCDSFrame, TRcvInvArtCDSFrame>(); });
  registerDlgKind(FreeOppTransDlgFormKind, free, &TFreeOppTransDlgFrame::StaticClassInfo(),
                  [] { return onOwnEditor<TFreeOppTransDlgFrame, TRcvInvArtCDSFrame>(); });
  registerDlgKind(
      ClosingInvArtDlgFormKind, [] { return RequireClosingInvArtsDD().dd_InvArts; },
      &TBaseInvArtDlgFrame::StaticClassInfo(),
      [] { return onOwnEditor<TBaseInvArtDlgFrame, TClosingInvArtCDSFrame>(0); });
  for (int kind : {CountingInvArtDlgFormKind, CountingInvArtNFDlgFormKind})
    registerDlgKind(
        kind, [] { return RequireCountingInvArtsDD().dd_InvArts; }, &TBaseInvArtDlgFrame::StaticClassInfo(),
        [] { return onOwnEditor<TBaseInvArtDlgFrame, TCountingInvArtCDSFrame>(0); });
}

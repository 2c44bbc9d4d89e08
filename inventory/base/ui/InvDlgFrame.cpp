#include "inventory/base/ui/InvDlgFrame.h"

#include "client/ui/AccCltApp.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "platform/ui/ToolBar.h"

VIVUR_DEFINE_CLASS(TInvDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TInvDlgFrame>&) {})

TInvDlgFrame::~TInvDlgFrame() {
  if (ownedList_)
    ownedList_->Free();
}

void TInvDlgFrame::DoCreate() {
  // The dialog's own edits show the list's current row.
  if (!DesignInstance)
    if (TDynamicCDS* cds = GetFrameCDS())
      cds->RegisterFrame(this);
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  const bool full = RequireInvApp().IsSWFullUse(2);
  btn_Insert->SetEnabled(full);
  btn_Delete->SetEnabled(full);
}

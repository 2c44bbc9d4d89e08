/*
 * Ties the insert and delete buttons of a row dialog to full use of inventory, leaving a design
 * instance as its base created it.
 */
#include "inventory/base/ui/InvDlgFrame.h"

#include "client/ui/AccCltApp.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "platform/ui/ToolBar.h"

VIVUR_DEFINE_CLASS(TInvDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TInvDlgFrame>&) {})

void TInvDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  const bool full = RequireInvApp().IsSWFullUse(2);
  btn_Insert->SetEnabled(full);
  btn_Delete->SetEnabled(full);
}

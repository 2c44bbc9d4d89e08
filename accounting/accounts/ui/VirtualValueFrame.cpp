/*
 * Walks up the component's parents until a frame answers for the virtual field: an enclosing frame
 * itself, or the master of an enclosing slave frame.
 */
#include "accounting/accounts/ui/VirtualValueFrame.h"

#include "ui/framework/MasterCDSFrame.h"

void AskVirtualValueFrame(TComponent* comp, int contentId, QVariant& value) {
  for (TComponent* c = comp; c; c = c->GetParentComponent()) {
    if (auto* frame = dynamic_cast<IVirtualValueFrame*>(c)) {
      frame->GetVirtualValue(contentId, value);
      return;
    }
    if (auto* slave = dynamic_cast<TSlaveCDSFrame*>(c))
      if (auto* master = dynamic_cast<IVirtualValueFrame*>(slave->MasterFrame)) {
        master->GetVirtualValue(contentId, value);
        return;
      }
  }
}

/*
 * Tests print controls against the user's right to monetary data and disables the barred ones
 * throughout a component tree.
 */
#include "inventory/documents/ui/InvMonetaryPrint.h"

#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "report/ui/BRPrintable.h"

#include <vector>

bool InvMonetaryControlPrints(TComponent* control) {
  auto* bound = dynamic_cast<IZfdDefCtrl*>(control);
  TDataSetDef* def = bound ? bound->DefDataSetDef() : nullptr;
  const TDDField* f = def && !bound->DefFieldName().isEmpty() ? def->FindField(bound->DefFieldName()) : nullptr;
  // An unbound control or an unknown field prints too; a tagged field without an application
  // object does not.
  if (!f || !(f->Tag & InvMonetaryTag))
    return true;
  TAccCltApp* a = AccCltApp();
  return a && a->HasRight(FacInvMonetaryPrints);
}

void DisableBarredInvPrintControls(TComponent* root) {
  // An explicit stack replaces recursion. Children of a disabled control are still visited; the
  // root itself is not tested.
  std::vector<TComponent*> pending{root};
  while (!pending.empty()) {
    TComponent* owner = pending.back();
    pending.pop_back();
    for (int i = 0; i < owner->ComponentCount(); ++i) {
      TComponent* c = owner->Components(i);
      pending.push_back(c);
      if (auto* printable = dynamic_cast<TBRPrintable*>(c); printable && !InvMonetaryControlPrints(c))
        printable->SetEnabled(false);
    }
  }
}

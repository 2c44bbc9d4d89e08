/*
 * Registers the data module of the line description rules and keeps one instance reachable through
 * a global pointer. The first instance made claims the pointer and gives it up when destroyed;
 * users go through the accessor, which raises an error while there is none. The edit button
 * handler opens the template dialog in line mode.
 */
#include "inventory/base/ui/InvTransDescRulesDD_DM.h"

#include "accounting/accounts/ui/DescMngr.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

TInvTransDescRulesDD_DM* InvTransDescRulesDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TInvTransDescRulesDD_DM, TDataModule, CreatableFactory<TInvTransDescRulesDD_DM>(),
                   [](TClassBuilder<TInvTransDescRulesDD_DM>& b) {
                     using M = TInvTransDescRulesDD_DM;
                     // The names bind the members and the handler to the module's resource, so
                     // they must match it exactly.
                     b.MemberField("dd_InvTransDescRules", &M::dd_InvTransDescRules);
                     b.MemberField("dsd_InvTransDescRules", &M::dsd_InvTransDescRules);
                     b.Method("itdr_TransDescEditBtnClick", &M::itdr_TransDescEditBtnClick);
                   })

TInvTransDescRulesDD_DM::TInvTransDescRulesDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareInvBaseModule(StaticClassInfo());
  if (!InvTransDescRulesDD_DM)
    InvTransDescRulesDD_DM = this;
}

TInvTransDescRulesDD_DM::~TInvTransDescRulesDD_DM() {
  // A further instance never held the pointer and must not clear it for the first.
  if (InvTransDescRulesDD_DM == this)
    InvTransDescRulesDD_DM = nullptr;
}

QStringList TInvTransDescRulesDD_DM::DfmResources() const { return {InvBaseModuleText("TInvTransDescRulesDD_DM")}; }

TInvTransDescRulesDD_DM& RequireInvTransDescRulesDD() {
  if (!InvTransDescRulesDD_DM)
    throw Exception(QStringLiteral("Sys Error: TInvTransDescRulesDD_DM is not made"));
  return *InvTransDescRulesDD_DM;
}

void TInvTransDescRulesDD_DM::itdr_TransDescEditBtnClick(TObject* Sender) {
  EditFieldDescTemplate(Sender, TInvDescMode::Line);
}

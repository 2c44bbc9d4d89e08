/*
 * Hooks bank reconciliation into the client program as one module. RegisterReconClient fills a
 * module record with two callbacks and hands it over; nothing else is registered until those
 * callbacks run. The definitions callback registers the data module, the forms and the prints a
 * single time and reinstalls the number picker on each call, while the commands callback registers
 * the menu side. The form entries tie a definition kind to its data definition, its frame class
 * and a factory for a design-time frame.
 */
#include "treasury/reconciliation/ui/ReconClient.h"
#include "treasury/reconciliation/ui/CLRNumPicker.h"
#include "treasury/reconciliation/ui/CLRTranses.h"
#include "treasury/reconciliation/ui/ClearingFrame.h"
#include "treasury/reconciliation/ui/ClearingParams.h"
#include "treasury/reconciliation/ui/ClearingPrn.h"

#include "core/ui/CommonDD_DM.h"
#include "treasury/reconciliation/ui/AccExTrImpDefCDSFrame.h"
#include "treasury/reconciliation/ui/ExtBatchesCDSFrame.h"
#include "treasury/reconciliation/ui/ExtTransesCDSFrame.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "treasury/reconciliation/ui/ReconFrame.h"
#include "treasury/reconciliation/ui/ReconList.h"
#include "treasury/reconciliation/ui/ReconPrn.h"
#include "treasury/reconciliation/ui/ReconTransesCDSFrame.h"
#include "ui/framework/ReconParams.h"
#include "ui/main/ClientModule.h"
#include "ui/main/DefKinds.h"

#include <mutex>

namespace {

// The parameters of the lists the form designers make to lay a form out.
const TReconParams* designParams() {
  // One object lives for the whole program, so a frame may keep the pointer; frames made by these
  // factories share it, and a change to it would show in the others.
  static TReconParams p;
  return &p;
}

TCLRTransParams* clearingDesignParams() {
  static TCLRTransParams p;
  return &p;
}

// The workspace's three lists: each kind's form over its definition.
void registerReconForms() {
  // The definition is fetched through a lambda, so registering a form does not itself make the
  // data module; RequireReconDD() runs when the lambda is called.
  TDefKindHandlers::RegisterForm(
      ReconTransDDId, [] { return RequireReconDD().dd_Transes; }, &TReconTransesCDSFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TReconTransesCDSFrame(nullptr, designParams()); });
  TDefKindHandlers::RegisterForm(
      ReconExtDDId, [] { return RequireReconDD().dd_ExtTranses; }, &TExtTransesCDSFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TExtTransesCDSFrame(nullptr, designParams()); });
  TDefKindHandlers::RegisterForm(
      ReconBatchDDId, [] { return RequireReconDD().dd_ExtBatches; }, &TExtBatchesCDSFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TExtBatchesCDSFrame(nullptr, designParams()); });
  // The clearing worksheet's two lists.
  TDefKindHandlers::RegisterForm(
      CLRTransesKind, [] { return RequireReconDD().dd_CLRTranses; }, &TCLRTransesCDSFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TCLRTransesCDSFrame(nullptr, clearingDesignParams(), false); });
  TDefKindHandlers::RegisterForm(
      CLRFNumsKind, [] { return RequireReconDD().dd_CLRFNums; }, &TCLRFocusedNumsCDSFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TCLRFocusedNumsCDSFrame(nullptr, clearingDesignParams(), nullptr, false); });
}

}  // namespace

void RegisterReconClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("treasury/reconciliation");
  d.Definitions = [] {
    // The flag is static inside the callback, so repeated calls share it and the registrations
    // below are not doubled.
    static std::once_flag once;
    std::call_once(once, [] {
      RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TReconDD_DM>(owner); });
      registerReconForms();
      RegisterReconListForms();
      RegisterReconPrints();
      RegisterClearingPrints();
    });
    // Again on every call: the voucher screens' hooks are filled anew by
    // their own module.
    InstallCLRNumPicker();
  };
  // No once flag here: the four registrations run each time this callback is called.
  d.Commands = [](TMainForm*) {
    RegisterAccExTrImpDefCommands();
    RegisterReconCommands();
    RegisterReconListCommands();
    RegisterClearingCommands();
  };
  // The record is moved from, so its name and callbacks have to be set before this line.
  AddClientModule(std::move(d));
}

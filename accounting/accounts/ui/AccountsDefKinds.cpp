// The chart's kinds in the main window's definition dialogs: the trees and
// notes of accounts and details, the projects, currencies and departments
// (screens only), and the detail list (711), the account list (940) and the
// operation patterns (937) with the template class each prints with.
#include "accounting/accounts/ui/AccAuxCDSFrame.h"
#include "accounting/accounts/ui/AccAuxDD_DM.h"
#include "accounting/accounts/ui/AccBaseDD_DM.h"
#include "accounting/accounts/ui/AccGovPatsCDSFrame.h"
#include "accounting/accounts/ui/AccTreeCDSFrame.h"
#include "accounting/accounts/ui/AccTreeDD_DM.h"
#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetAuxCDSFrame.h"
#include "accounting/accounts/ui/DetAuxDD_DM.h"
#include "accounting/accounts/ui/DetBaseDD_DM.h"
#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "accounting/accounts/ui/DetTreeCDSFrame.h"
#include "accounting/accounts/ui/DetTreeDD_DM.h"
#include "accounting/accounts/ui/ProjectTreeCDSFrame.h"
#include "accounting/accounts/ui/UnitsCDSFrame.h"
#include "client/ui/AccCltApp.h"
#include "platform/data/ConnectionBroker.h"
#include "ui/main/DefKinds.h"

namespace {

// A screen's form row: the frame made with its plain constructor (the
// dialog runs the design constructor).
template <class TFrame, class... Args>
TDefKindRow formRow(TDataDef* (*dataDef)(), Args... args) {
  TDefKindRow row;
  // Kept as a function and not called here: the getters below read module pointers that are filled
  // only when the modules are made, which is after registration.
  row.DataDef = dataDef;
  row.FrameClass.Class = &TFrame::StaticClassInfo();
  // The arguments are copied into the closure, so the row can build a frame long after this call
  // has returned. Each call makes a new frame and the row keeps no pointer to it.
  row.FrameClass.Construct = [args...]() -> TBaseCDSFrame* { return new TFrame(args...); };
  return row;
}

// These getters follow the global module pointers without a test, so they may run only after the
// modules are made.
TDataDef* detList() { return DetBaseDD_DM->dd_DetList; }
TDataDef* accList() { return AccBaseDD_DM->dd_AccList; }
TDataDef* govPats() { return AccTreeDD_DM->dd_AccGovPats; }
TDataDef* accTree() { return AccTreeDD_DM->dd_AccBase; }
TDataDef* detTree() { return DetTreeDD_DM->dd_DetTree; }
TDataDef* accAux() { return AccAuxDD_DM->dd_AccAux; }
TDataDef* detAux() { return DetAuxDD_DM->dd_DetAux; }
// The project, currency and department definitions belong to the application object, so these
// three getters raise when there is none.
TDataDef* projectTree() { return RequireAccApp().dd_ProjectTree; }
TDataDef* currUnits() { return RequireAccApp().dd_CurrUnits; }
TDataDef* depts() { return RequireAccApp().dd_Depts; }

}  // namespace

void RegisterAccountsDefKinds() {
  // The row comes by value and is moved on, so the temporary made by formRow is handed over
  // without another copy of its closures.
  const auto form = [](int kind, TDefKindRow row) {
    TDefKindHandlers::Register(TDefDispatcher::FormDefs, kind, std::move(row));
  };
  // The cast fixes the pointer type that formRow deduces and stores. The later constructor call
  // then sees a null parent form and not an untyped null, which could fit more than one
  // constructor.
  form(107, formRow<TAccTreeCDSFrame>(accTree, static_cast<TParentForm*>(nullptr)));
  form(109, formRow<TDetTreeCDSFrame>(detTree, static_cast<TParentForm*>(nullptr)));
  form(112, formRow<TProjectTreeCDSFrame>(projectTree, static_cast<TParentForm*>(nullptr)));
  form(130, formRow<TAccAuxCDSFrame>(accAux));
  form(131, formRow<TDetAuxCDSFrame>(detAux));
  form(8, formRow<TCurrUnitsCDSFrame>(currUnits, static_cast<TComponent*>(nullptr), static_cast<TParentForm*>(nullptr),
                                      static_cast<TChildFrame*>(nullptr), 0));
  form(116, formRow<TDeptsCDSFrame>(depts, static_cast<TComponent*>(nullptr), static_cast<TParentForm*>(nullptr),
                                    static_cast<TChildFrame*>(nullptr), 0));
  // Kinds 711 and 940 are registered twice, here as screens and below as prints, each time over
  // the same definition. The operation patterns use a separate constant for each side.
  form(711, formRow<TDetListCDSFrame>(detList, false, false));
  form(940, formRow<TAccListCDSFrame>(accList));
  form(GovPatsFormKind, formRow<TAccGovPatsCDSFrame>(govPats, false));

  TDefKindRow dets;
  dets.DataDef = detList;
  // The definition argument is left out here because this template is made from its owner alone;
  // the patterns' template below does take it.
  dets.TemplateClass = [](TComponent* owner, TDataDef*) -> TPrnTemplate* { return Create<TDetListPrnTmpl>(owner); };
  TDefKindHandlers::RegisterPrint(711, dets);

  TDefKindRow accs;
  accs.DataDef = accList;
  accs.TemplateClass = [](TComponent* owner, TDataDef*) -> TPrnTemplate* { return Create<TAccListPrnTmpl>(owner); };
  TDefKindHandlers::RegisterPrint(940, accs);

  TDefKindRow pats;
  pats.DataDef = govPats;
  pats.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    // The application is looked up when a template is made, not at registration. The definition
    // number is therefore the one the settings give at print time, and a missing application
    // object raises then.
    TAccCltApp& a = RequireAccApp();
    return Create<TAccGovPatsPrnTmpl>(owner, false, a.GetSettings()->GetMDDefNum(GovPatsPrintKind), a.SingleMDCDS(),
                                      a.SingleZpdCDS(), static_cast<IAppServer*>(a.DCOMConn()), dataDef);
  };
  TDefKindHandlers::RegisterPrint(GovPatsPrintKind, pats);
}

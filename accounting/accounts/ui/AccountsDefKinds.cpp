// The chart's kinds in the main window's definition dialogs: the detail
// list (711), the account list (940) and the operation patterns (937), each
// with the data definition, the frame class of its screen and the template
// class it prints with.
#include "accounting/accounts/ui/AccBaseDD_DM.h"
#include "accounting/accounts/ui/AccGovPatsCDSFrame.h"
#include "accounting/accounts/ui/AccTreeDD_DM.h"
#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetBaseDD_DM.h"
#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "client/ui/AccCltApp.h"
#include "platform/data/ConnectionBroker.h"
#include "ui/main/DefKinds.h"

namespace {

// A screen's form row: the frame made with its plain constructor (the
// dialog runs the design constructor).
template <class TFrame, class... Args>
TDefKindRow formRow(TDataDef* (*dataDef)(), Args... args) {
  TDefKindRow row;
  row.DataDef = dataDef;
  row.FrameClass.Class = &TFrame::StaticClassInfo();
  row.FrameClass.Construct = [args...]() -> TBaseCDSFrame* { return new TFrame(args...); };
  return row;
}

TDataDef* detList() { return DetBaseDD_DM->dd_DetList; }
TDataDef* accList() { return AccBaseDD_DM->dd_AccList; }
TDataDef* govPats() { return AccTreeDD_DM->dd_AccGovPats; }

}  // namespace

void RegisterAccountsDefKinds() {
  TDefKindHandlers::Register(TDefDispatcher::FormDefs, 711, formRow<TDetListCDSFrame>(detList, false, false));
  TDefKindHandlers::Register(TDefDispatcher::FormDefs, 940, formRow<TAccListCDSFrame>(accList));
  TDefKindHandlers::Register(TDefDispatcher::FormDefs, GovPatsFormKind, formRow<TAccGovPatsCDSFrame>(govPats, false));

  TDefKindRow dets;
  dets.DataDef = detList;
  dets.TemplateClass = [](TComponent* owner, TDataDef*) -> TPrnTemplate* { return Create<TDetListPrnTmpl>(owner); };
  TDefKindHandlers::RegisterPrint(711, dets);

  TDefKindRow accs;
  accs.DataDef = accList;
  accs.TemplateClass = [](TComponent* owner, TDataDef*) -> TPrnTemplate* { return Create<TAccListPrnTmpl>(owner); };
  TDefKindHandlers::RegisterPrint(940, accs);

  TDefKindRow pats;
  pats.DataDef = govPats;
  pats.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    TAccCltApp& a = RequireAccApp();
    return Create<TAccGovPatsPrnTmpl>(owner, false, a.GetSettings()->GetMDDefNum(GovPatsPrintKind), a.SingleMDCDS(),
                                      a.SingleZpdCDS(), static_cast<IAppServer*>(a.DCOMConn()), dataDef);
  };
  TDefKindHandlers::RegisterPrint(GovPatsPrintKind, pats);
}

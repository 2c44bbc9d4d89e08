/*
 * Describes the accounts screens to the main program as one client module with two callbacks.
 * Definitions registers the definition modules, their kinds and the pickers; Commands receives the
 * main form and ties menu item names to functions that open screens. Many of those functions keep
 * the main form's pointer, so the form must outlive the registered commands.
 */
#include "accounting/accounts/ui/AccountsClient.h"

#include "accounting/accounts/ui/ATTagsDefDlg.h"
#include "accounting/accounts/ui/AccAuxCDSFrame.h"
#include "accounting/accounts/ui/AccGovPatsCDSFrame.h"
#include "accounting/accounts/ui/AccSetListCDSFrame.h"
#include "accounting/accounts/ui/AccTreeCDSFrame.h"
#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/accounts/ui/CodeSetCDSFrames.h"
#include "accounting/accounts/ui/DetAddressFields.h"
#include "accounting/accounts/ui/DetAuxCDSFrame.h"
#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "accounting/accounts/ui/DetTreeCDSFrame.h"
#include "accounting/accounts/ui/InfoDlgs.h"
#include "accounting/accounts/ui/ProjectTreeCDSFrame.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/accounts/ui/UnitsCDSFrame.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"
#include "ui/main/ShippedFormGenerator.h"

#include <mutex>

namespace {

void registerCommands(TMainForm* mainForm) {
  // Both tag items share this handler and differ only in the kind passed to it. The dialog opens
  // only after the main form agrees to the change for that kind.
  RegisterKindBySender({"mi_AccTagsDef", "mi_TransTagsDef"}, [mainForm](int kind) {
    if (mainForm->ConfirmTagsDefChange(kind))
      TATTagsDefDlg::Execute(kind);
  });
  RegisterMainCommand(QStringLiteral("mi_AccGovPats"), [] { ShowAccGovPats(0); });
  RegisterMainCommand(QStringLiteral("mi_AccTree"), [mainForm] { ShowAccTree(mainForm); });
  RegisterMainCommand(QStringLiteral("mi_DetTree"), [mainForm] { ShowDetTree(mainForm); });
  RegisterMainCommand(QStringLiteral("mi_AccList"), [] { ShowAccList(); });
  RegisterMainCommand(QStringLiteral("mi_DetList"), [] { ShowDetList(); });
  RegisterMainCommand(QStringLiteral("mi_AccInfo"), [mainForm] { ShowAccInfoOfActive(mainForm); });
  RegisterMainCommand(QStringLiteral("mi_DetInfo"), [mainForm] { ShowDetInfoOfActive(mainForm); });
  RegisterMainCommand(QStringLiteral("mi_ProjectTree"), [mainForm] { ShowProjectTree(mainForm); });
  RegisterMainCommand(QStringLiteral("mi_EditSets"), [] { ShowAccSetList(-1); });
  RegisterMainCommand(QStringLiteral("mi_EditDetSets"), [] { ShowDetSetList(-1); });
  RegisterMainCommand(QStringLiteral("mi_EditCodeSets"), [] { ShowAccCodeSetList(-1); });
  RegisterMainCommand(QStringLiteral("mi_EditDetCodeSets"), [] { ShowDetCodeSetList(-1); });
  RegisterMainCommand(QStringLiteral("mi_AccAux"), [mainForm] { ShowAccAuxOfActive(mainForm); });
  RegisterMainCommand(QStringLiteral("mi_DetAux"), [mainForm] { ShowDetAuxOfActive(mainForm); });
  // The base lists: an open list of the class comes forward, else a new
  // one opens on number 1.
  RegisterReuseFirst(QStringLiteral("mi_Units"), mainForm, &TAccUnitsCDSFrame::StaticClassInfo(),
                     [] { ShowUnits([](TComponent* owner) { return Create<TAccUnitsCDSFrame>(owner); }, 1); });
  // Unlike the units' opener, this one takes an image index and passes it on. MainFrame is read
  // when the command runs, not when it is registered, so the frame current at that moment is used.
  RegisterReuseFirst(QStringLiteral("mi_CurrUnits"), mainForm, &TCurrUnitsCDSFrame::StaticClassInfo(),
                     [mainForm](int image) { ShowCurrUnits(mainForm, mainForm->MainFrame, image, 1); });
  RegisterReuseFirst(QStringLiteral("mi_Depts"), mainForm, &TDeptsCDSFrame::StaticClassInfo(),
                     [mainForm](int image) { ShowDepts(mainForm, mainForm->MainFrame, image, 1); });
}

}  // namespace

void RegisterAccountsClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("accounts");
  // Nothing here needs the modules to exist yet: the kinds hold functions that fetch a definition
  // when asked, so registering them ahead of module creation works.
  d.Definitions = [] {
    RegisterAccountsDDModules();
    RegisterAccountsDefKinds();
    InstallAccountPickers();
    SetShowSingleProject(ShowSingleProject);
    // Another record's address-book group in a definition is for its
    // prints; a generated screen form leaves it out.
    static std::once_flag once;
    // The flag keeps a repeated run of this callback from adding the same field rule again;
    // RegisterAccountsDDModules has a guard of its own.
    std::call_once(once, [] { LeaveFieldsToPrints([](const TDDField& f) { return IsDetAddressField(f); }); });
  };
  d.Commands = registerCommands;
  // The definition is moved away here, so its name and both callbacks must be set before this call
  // and d must not be used after it.
  AddClientModule(std::move(d));
}

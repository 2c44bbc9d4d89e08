/*
 * Registers the program lists, their record dialogs, the symbols window and the matching prints
 * with the client, and ties two menu commands to the docked lists. The registration function only
 * fills a module description and hands it over; the work sits in its callbacks. Data definitions
 * are passed as functions and looked up when called, because the data module that owns them need
 * not exist at registration.
 */
#include "payroll/programs/ui/WPrgsClient.h"

#include "payroll/programs/ui/WOtherPrgsCDSFrame.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/programs/ui/WSymbolsCDSFrame.h"
#include "ui/main/ClientModule.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"

namespace {

// The forms of the two lists, their record dialogs and the symbols window;
// the prints of the lists and of the symbols.
void registerWPrgsDefKinds() {
  // The lambdas capture the pointer by value, which stays valid after the loop because both
  // definitions are global objects.
  for (const TWPrgListDef* def : {&WOtherPrgsListDef, &WProcessDefListDef}) {
    // The list is told apart by the address of its definition, so the loop must run over the two
    // globals themselves and not over copies.
    const bool other = def == &WOtherPrgsListDef;
    auto dataDef = [def] { return def->DataDef(); };
    // The form is made with chooser false, as the docked list.
    TDefKindHandlers::RegisterForm(
        def->ListFormKind, dataDef,
        other ? &TWOtherPrgsCDSFrame::StaticClassInfo() : &TWProcessDefCDSFrame::StaticClassInfo(),
        [other]() -> TBaseCDSFrame* {
          if (other)
            return new TWOtherPrgsCDSFrame(false);
          return new TWProcessDefCDSFrame(false);
        });
    TDefKindHandlers::RegisterForm(
        def->DlgFormKind, dataDef,
        other ? &TWOtherPrgsDlgFrame::StaticClassInfo() : &TWProcessDefDlgFrame::StaticClassInfo(),
        [other]() -> TBaseCDSFrame* {
          if (other)
            return TWOtherPrgsDlgFrame::CreateForDefinitions();
          return TWProcessDefDlgFrame::CreateForDefinitions();
        });
    // The print is registered under the same kind number as the list form, in the separate table
    // of prints.
    TDefKindRow prints;
    prints.DataDef = dataDef;
    // The dataDef parameter hides the function of the same name above: the template gets the
    // definition its caller passes.
    prints.TemplateClass = [other](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
      if (other)
        return Create<TWOtherPrgsPrnTmpl>(owner, dataDef);
      return Create<TWProcessDefPrnTmpl>(owner, dataDef);
    };
    TDefKindHandlers::RegisterPrint(def->ListFormKind, prints);
  }
  // WPrgsDD raises while the module is not made, so it is called inside the function and not here.
  auto symbols = [] { return WPrgsDD().dd_WSymbols; };
  TDefKindHandlers::RegisterForm(
      WSymbolsFormKind, symbols, &TWSymbolsCDSFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TWSymbolsCDSFrame(QString(), QString(), QString()); });
  TDefKindRow symbolPrints;
  symbolPrints.DataDef = symbols;
  symbolPrints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TWSymbolsPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(WSymbolsFormKind, symbolPrints);
}

}  // namespace

void RegisterPayrollProgramsClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("payroll/programs");
  d.Definitions = [] {
    // The data module's creator is registered before the kinds whose definitions come from it.
    RegisterWPrgsDDModules();
    registerWPrgsDefKinds();
  };
  d.Commands = [](TMainForm*) {
    // Key 0 opens the list without asking for a particular row.
    RegisterMainCommand(QStringLiteral("mi_WOtherPrgs"), [] { TWOtherPrgsCDSFrame::ShowList(0); });
    RegisterMainCommand(QStringLiteral("mi_WProcessDef"), [] { TWProcessDefCDSFrame::ShowList(0); });
  };
  AddClientModule(std::move(d));
}

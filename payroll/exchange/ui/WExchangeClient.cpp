/*
 * Connects the payroll exchange screens to the main window. RegisterPayrollExchangeClient fills
 * one module record, hands over its definitions and commands as callbacks, and installs the export
 * and import runners at once, within the call itself. The definitions callback registers forms and
 * a print for each of the four export kinds; the commands callback ties menu item names to the
 * export and import lists. The data definitions of a kind are looked up inside lambdas, so
 * registering does not reach for them yet.
 */
#include "payroll/exchange/ui/WExchangeClient.h"

#include "payroll/exchange/ui/WExpDefsCDSFrame.h"
#include "payroll/exchange/ui/WExpDefsPrn.h"
#include "payroll/exchange/ui/WExporter.h"
#include "payroll/exchange/ui/WImpDefCDSFrame.h"
#include "payroll/exchange/ui/WImpRunner.h"
#include "payroll/runtime/ui/WImpDef.h"
#include "payroll/screens/ui/WExportCommands.h"
#include "ui/main/ClientModule.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"

namespace {

// Each kind's list, method dialog, lines and line dialog; the print of its
// list.
void registerWExchangeDefKinds() {
  // The bounds are the first and the last kind, so the four values have to stay consecutive; a
  // kind added outside them would get no forms. Each lambda copies the number, because it may run
  // after the loop variable is gone.
  for (int kind = wekMainDBF; kind <= wekTransTxt; ++kind) {
    auto list = [kind] { return WExpDefs(kind).List; };
    auto single = [kind] { return WExpDefs(kind).Single; };
    TDefKindHandlers::RegisterForm(WExpDefsFormKind(kind), list, &TWExpDefsCDSFrame::StaticClassInfo(),
                                   [kind]() -> TBaseCDSFrame* { return new TWExpDefsCDSFrame(kind, 0, false); });
    TDefKindHandlers::RegisterForm(WExpDefDlgFormKind(kind), list, &TWExpDefDlgFrame::StaticClassInfo(),
                                   [kind]() -> TBaseCDSFrame* { return TWExpDefDlgFrame::CreateForDefinitions(kind); });
    TDefKindHandlers::RegisterForm(WExpLinesFormKind(kind), single, &TWExpLinesCDSFrame::StaticClassInfo(),
                                   [kind]() -> TBaseCDSFrame* { return new TWExpLinesCDSFrame(kind, 0); });
    TDefKindHandlers::RegisterForm(
        WExpLineDlgFormKind(kind), single, &TWExpLineDlgFrame::StaticClassInfo(),
        [kind]() -> TBaseCDSFrame* { return TWExpLineDlgFrame::CreateForDefinitions(kind); });
    TDefKindRow prints;
    prints.DataDef = [kind] { return WExpDefs(kind).Prn; };
    prints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
      return Create<TWExpDefsPrnTmpl>(owner, dataDef);
    };
    TDefKindHandlers::RegisterPrint(WExpDefsFormKind(kind), prints);
  }
}

}  // namespace

void RegisterPayrollExchangeClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("payroll/exchange");
  d.Requires = {QStringLiteral("payroll/definitions")};
  d.Definitions = [] { registerWExchangeDefKinds(); };
  // The report screens' export commands run the exporter.
  SetWExportRunner(&RunWExportCommand);
  InstallWImpRunners();
  d.Commands = [](TMainForm*) {
    const struct {
      const char* Name;
      int Kind;
    } commands[] = {{"mi_WExpDBF", wekMainDBF},
                    {"mi_WExpTxt", wekMainTxt},
                    {"mi_WExpTransDBF", wekTransDBF},
                    {"mi_WExpTransTxt", wekTransTxt}};
    for (const auto& c : commands) {
      // The command outlives this local table, so it captures a copy of the number and not the
      // row.
      const int kind = c.Kind;
      RegisterMainCommand(QString::fromLatin1(c.Name), [kind] { TWExpDefsCDSFrame::Show(kind, 0); });
    }
    const struct {
      const char* Name;
      int Kind;
    } imports[] = {
        {"mi_WFixImpDef", witFix}, {"mi_WWRImpDef", witWR}, {"mi_WBPWRImpDef", witBPWR}, {"mi_WTRImpDef", witTrans}};
    for (const auto& c : imports) {
      // Copied for the same reason as the export kinds above.
      const int kind = c.Kind;
      RegisterMainCommand(QString::fromLatin1(c.Name), [kind] { TWImpDefCDSFrame::Show(kind, 0); });
    }
  };
  AddClientModule(std::move(d));
}

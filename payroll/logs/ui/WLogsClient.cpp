/*
 * Describes the run-log lists to the client as one module whose work is left to callbacks.
 * RegisterPayrollLogsClient fills the description and hands it over. Its Definitions callback
 * registers the data module first, then the form and print kinds built on it, and last the links
 * and the run chooser. The Commands callback ties two menu commands to the lists.
 */
#include "payroll/logs/ui/WLogsClient.h"

#include "payroll/logs/ui/WLogsCDSFrames.h"
#include "payroll/logs/ui/WLogsDD_DM.h"
#include "payroll/logs/ui/WLogsLinks.h"
#include "payroll/screens/ui/WMainParamsFrame.h"
#include "payroll/vouchers/ui/WArtListCDSFrame.h"
#include "ui/main/ClientModule.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"

namespace {

void registerWLogsDefKinds() {
  // The definition is fetched by a lambda because WLogsDD() throws until the data module exists,
  // and registering the module does not make it.
  TDefKindHandlers::RegisterForm(
      WMainLogsFormKind, [] { return WLogsDD().dd_WMainLog; }, &TWMainLogsCDSFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TWMainLogsCDSFrame(false); });
  TDefKindHandlers::RegisterForm(
      WBPLogsFormKind, [] { return WLogsDD().dd_WBPLog; }, &TWBPLogsCDSFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TWBPLogsCDSFrame(false); });
  TDefKindRow main;
  main.DataDef = [] { return WLogsDD().dd_WMainLog; };
  main.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TWMainLogsPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(WMainLogsFormKind, main);
  TDefKindRow bp;
  bp.DataDef = [] { return WLogsDD().dd_WBPLog; };
  bp.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TWBPLogsPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(WBPLogsFormKind, bp);
}

}  // namespace

void LinkWLogsScreens() {
  // The payroll vouchers of chosen runs, in their own floating list.
  WLogsLinks::ShowWArtList = [](const QString& keys, bool) { TWArtListCDSFrame::ShowList(keys); };
}

void RegisterPayrollLogsClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("payroll/logs");
  d.Requires = {QStringLiteral("payroll/definitions")};
  d.Definitions = [] {
    RegisterWLogsDDModules();
    registerWLogsDefKinds();
    // The salary parameters choose their runs in the posting logs.
    LinkWLogsScreens();
    // The months go by value, so the chooser cannot change the caller's range; keys is a reference
    // and carries the answer back.
    SetWMainLogsChooser([](int fromMonth, int toMonth, QString& keys) {
      return TWMainLogsCDSFrame::SelectLogs(fromMonth, toMonth, keys);
    });
  };
  d.Commands = [](TMainForm*) {
    RegisterMainCommand(QStringLiteral("mi_WMainLogs"), [] { TWMainLogsCDSFrame::ShowList(0, false); });
    RegisterMainCommand(QStringLiteral("mi_WBPLogs"), [] { TWBPLogsCDSFrame::ShowList(0, false); });
  };
  AddClientModule(std::move(d));
}

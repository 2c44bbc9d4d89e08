/*
 * Registers the payroll pattern screens, their prints and two main menu commands with the client's
 * module framework. RegisterPayrollVouchersClient fills a module definition with callbacks and
 * hands it over, so the registrations wait until the framework runs those callbacks. The
 * definitions callback adds the voucher editor, the list kinds, the description editor and the two
 * pattern families, which one loop registers from the same family description.
 */
#include "payroll/vouchers/ui/WVouchersClient.h"

#include "payroll/definitions/ui/WEditorCDSFrame.h"
#include "payroll/vouchers/ui/WArtListCDSFrame.h"
#include "payroll/vouchers/ui/WFPLinesCDSFrame.h"
#include "payroll/vouchers/ui/WFinPatsPrn.h"
#include "payroll/vouchers/ui/WageDescMngr.h"
#include "payroll/vouchers/ui/WageUpdateArtFrame.h"
#include "ui/main/ClientModule.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"

namespace {

// Each family's list, pattern dialog, lines and line dialog; the print of
// its list.
void registerWFinPatDefKinds() {
  for (bool events : {false, true}) {
    // The handlers below outlive this pass of the loop. Capturing f by reference binds them to the
    // family object that WFinPatFamily returns, not to the local name, so that object must live as
    // long as the registrations.
    const TWFinPatFamily& f = WFinPatFamily(events);
    auto list = [&f] { return f.ListDef(); };
    auto single = [&f] { return f.SingleDef(); };
    if (events)
      TDefKindHandlers::RegisterForm(f.ListKind, list, &TWTransFinPatsCDSFrame::StaticClassInfo(),
                                     []() -> TBaseCDSFrame* { return new TWTransFinPatsCDSFrame(0, false); });
    else
      TDefKindHandlers::RegisterForm(f.ListKind, list, &TWFinPatsCDSFrame::StaticClassInfo(),
                                     []() -> TBaseCDSFrame* { return new TWFinPatsCDSFrame(0); });
    // The list and the pattern dialog share the list definition, while the lines and the line
    // dialog take the single one. The flag events is captured by value because the loop variable
    // is gone when a form is constructed.
    TDefKindHandlers::RegisterForm(f.DlgKind, list, &TWFinPatDlgFrame::StaticClassInfo(), [events]() -> TBaseCDSFrame* {
      return TWFinPatDlgFrame::CreateForDefinitions(events);
    });
    if (events) {
      TDefKindHandlers::RegisterForm(f.LinesKind, single, &TWTRFPLinesCDSFrame::StaticClassInfo(),
                                     []() -> TBaseCDSFrame* { return new TWTRFPLinesCDSFrame(0); });
      TDefKindHandlers::RegisterForm(f.LineDlgKind, single, &TWTRFPLineDlgFrame::StaticClassInfo(),
                                     []() -> TBaseCDSFrame* { return TWTRFPLineDlgFrame::CreateForDefinitions(); });
    } else {
      TDefKindHandlers::RegisterForm(f.LinesKind, single, &TWFPLinesCDSFrame::StaticClassInfo(),
                                     []() -> TBaseCDSFrame* { return new TWFPLinesCDSFrame(0, 1); });
      TDefKindHandlers::RegisterForm(f.LineDlgKind, single, &TWFPLineDlgFrame::StaticClassInfo(),
                                     []() -> TBaseCDSFrame* { return TWFPLineDlgFrame::CreateForDefinitions(); });
    }
    // The print goes under the list's kind but has its own data definition, so the printed columns
    // can differ from the list's.
    TDefKindRow prints;
    prints.DataDef = [&f] { return f.PrnDef(); };
    if (events)
      prints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
        return Create<TWTransFinPatsPrnTmpl>(owner, dataDef);
      };
    else
      prints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
        return Create<TWFinPatsPrnTmpl>(owner, dataDef);
      };
    TDefKindHandlers::RegisterPrint(f.ListKind, prints);
  }
}

}  // namespace

void RegisterPayrollVouchersClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("payroll/vouchers");
  d.Requires = {QStringLiteral("vouchers"), QStringLiteral("payroll/definitions")};
  d.Definitions = [] {
    RegisterWageArtEditor();
    RegisterWArtListKinds();
    RegisterWageDescEditor();
    registerWFinPatDefKinds();
    // The program editor marks the pattern lists to read again.
    SetWEditorSavedListener(3, &TWFinPatsCDSFrame::MarkStale);
    SetWEditorSavedListener(4, &TWTransFinPatsCDSFrame::MarkStale);
  };
  // The commands open the lists without using the main form they are given.
  d.Commands = [](TMainForm*) {
    RegisterMainCommand(QStringLiteral("mi_WFinPats"), [] { TWFinPatsCDSFrame::ShowList(-1); });
    RegisterMainCommand(QStringLiteral("mi_WTransFinPats"), [] { TWTransFinPatsCDSFrame::ShowList(-1); });
  };
  AddClientModule(std::move(d));
}

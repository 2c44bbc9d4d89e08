#include "payroll/definitions/ui/WDefsClient.h"

#include "payroll/definitions/ui/WARDefDlgs.h"
#include "payroll/definitions/ui/SelectWOrgUnitByNameFrame.h"
#include "payroll/definitions/ui/SelectWOrgUnitByTreeDlg.h"
#include "payroll/definitions/ui/WBaseFieldDefCDSFrame.h"
#include "payroll/definitions/ui/WEditorCDSFrame.h"
#include "payroll/definitions/ui/WEnumGroupsCDSFrame.h"
#include "payroll/definitions/ui/WEnumSelDlg.h"
#include "payroll/definitions/ui/WEnumsCDSFrame.h"
#include "payroll/definitions/ui/WEnumsDD_DM.h"
#include "payroll/definitions/ui/WFPLDTRSelDlg.h"
#include "payroll/definitions/ui/WFieldSelDlg.h"
#include "payroll/definitions/ui/WOrgUnitTreeCDSFrame.h"
#include "payroll/definitions/ui/WOrgUnitTreePrnTmpl.h"
#include "payroll/definitions/ui/WOrgUnitsDD_DM.h"
#include "payroll/definitions/ui/WReplaceDlg.h"
#include "payroll/definitions/ui/WSysPrgsCDSFrame.h"
#include "payroll/definitions/ui/WTCCDSFrame.h"
#include "payroll/definitions/ui/WTransKindsCDSFrame.h"
#include "payroll/definitions/ui/WTransMenuMngr.h"
#include "payroll/definitions/ui/WWageFieldServices.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/runtime/ui/WFieldDefDD_DM.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "ui/main/ClientModule.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

namespace {

// The forms of the kinds' list and of its dialog; the print of the list.
void registerWDefsDefKinds() {
  auto dataDef = [] { return WPrgsDD().dd_WTransKinds; };
  TDefKindHandlers::RegisterForm(WTransKindsListKind, dataDef, &TWTransKindsCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TWTransKindsCDSFrame(false); });
  TDefKindHandlers::RegisterForm(WTransKindsDlgKind, dataDef, &TWTransKindsDlgFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return TWTransKindsDlgFrame::CreateForDefinitions(); });
  TDefKindRow prints;
  prints.DataDef = dataDef;
  prints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TWTransKindsPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(WTransKindsListKind, prints);

  auto groups = [] { return WEnumsDD().dd_WEnumGroups; };
  TDefKindHandlers::RegisterForm(WEnumGroupsListKind, groups, &TWEnumGroupsCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TWEnumGroupsCDSFrame(false); });
  TDefKindHandlers::RegisterForm(WEnumGroupsDlgKind, groups, &TWEnumGroupsDlgFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return TWEnumGroupsDlgFrame::CreateForDefinitions(); });
  TDefKindRow groupPrints;
  groupPrints.DataDef = groups;
  groupPrints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TWEnumGroupsPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(WEnumGroupsListKind, groupPrints);

  auto members = [] { return WEnumsDD().dd_WEnums; };
  TDefKindHandlers::RegisterForm(WEnumsListKind, members, &TWEnumsCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TWEnumsCDSFrame(0); });
  TDefKindHandlers::RegisterForm(WEnumsDlgKind, members, &TWEnumsDlgFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return TWEnumsDlgFrame::CreateForDefinitions(); });
  TDefKindRow memberPrints;
  memberPrints.DataDef = members;
  memberPrints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TWEnumsPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(WEnumsListKind, memberPrints);

  // The unit tree screen, its record dialog (the chooser's opens on the same
  // form) and the name chooser.
  auto units = [] { return WOrgUnitsDD().dd_WOrgUnits; };
  TDefKindHandlers::RegisterForm(WOrgUnitTreeFormKind, units, &TWOrgUnitTreeCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TWOrgUnitTreeCDSFrame(nullptr); });
  TDefKindHandlers::RegisterForm(
      WOrgUnitTreeDlgFormKind, units, &TWOrgUnitTreeDlgFrame::StaticClassInfo(), []() -> TBaseCDSFrame* {
        return TMstDlgFrame::OnOwnList<TWOrgUnitTreeDlgFrame>(new TWOrgUnitTreeDlgMstCDSFrame(nullptr, nullptr));
      });
  TDefKindHandlers::RegisterForm(
      WOrgUnitByNameFormKind, [] { return WOrgUnitsDD().dd_WOrgUnitList; },
      &TSelectWOrgUnitByNameFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TSelectWOrgUnitByNameFrame(0); });
  TDefKindRow unitPrints;
  unitPrints.DataDef = [] { return WOrgUnitsDD().dd_WOrgUnits; };
  unitPrints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TWOrgUnitTreePrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(WOUPrnReportKind, unitPrints);

  // The calculation methods' list and dialog, the constants editor and its
  // dialog; the prints of both lists.
  auto methods = [] { return WSysPrgsListDef.DataDef(); };
  TDefKindHandlers::RegisterForm(WSysPrgsListDef.ListFormKind, methods, &TWSysPrgsCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TWSysPrgsCDSFrame(); });
  TDefKindHandlers::RegisterForm(WSysPrgsListDef.DlgFormKind, methods, &TWSysPrgsDlgFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return TWSysPrgsDlgFrame::CreateForDefinitions(); });
  TDefKindRow methodPrints;
  methodPrints.DataDef = methods;
  methodPrints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TWSysPrgsPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(WSysPrgsListDef.ListFormKind, methodPrints);
  auto constants = [] { return WPrgsDD().dd_WTC; };
  TDefKindHandlers::RegisterForm(WTCFormKind, constants, &TWTCCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TWTCCDSFrame(0, 0); });
  TDefKindHandlers::RegisterForm(WTCDlgFormKind, constants, &TWTCDlgFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return TWTCDlgFrame::CreateForDefinitions(); });
  TDefKindRow constantPrints;
  constantPrints.DataDef = constants;
  constantPrints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TWTCPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(WTCFormKind, constantPrints);

  // The program editor's print of a source.
  TDefKindRow sourcePrints;
  sourcePrints.DataDef = [] { return WPrgsDD().dd_WEditor; };
  sourcePrints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TWEditorPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(WEditorFormKind, sourcePrints);
  // The field definition screens of the four kinds, their dialogs and the
  // prints of their lists.
  for (int kind : {1, 2, 3, 7}) {
    auto defs = [kind] { return WFieldDefDD().GetDataDef(kind); };
    const int list = TWFieldDefDD_DM::GetListKind(kind);
    TDefKindHandlers::RegisterForm(list, defs, &WFieldDefCDSFrameClass(kind),
                                   [kind]() -> TBaseCDSFrame* { return NewWFieldDefCDSFrame(kind); });
    TDefKindHandlers::RegisterForm(
        TWFieldDefDD_DM::GetDlgKind(kind), defs, &TWFieldDefDlgFrame::StaticClassInfo(),
        [kind]() -> TBaseCDSFrame* { return TWFieldDefDlgFrame::CreateForDefinitions(kind); });
    TDefKindRow prints;
    prints.DataDef = defs;
    prints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
      return Create<TWFieldDefPrnTmpl>(owner, dataDef);
    };
    TDefKindHandlers::RegisterPrint(list, prints);
  }
}

}  // namespace

void RegisterPayrollDefinitionsClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("payroll/definitions");
  d.Requires = {QStringLiteral("payroll/programs")};
  d.Definitions = [] {
    RegisterWEnumsDDModules();
    RegisterWOrgUnitsDDModule();
    registerWDefsDefKinds();
    // The aggregated reports' forms, templates and column sets.
    RegisterWARDefKinds();
    // The field definitions choose a group through the groups' chooser and
    // name it from the cached list.
    SetWEnumGroupChooser([](int& code, int& key) { return TWEnumGroupsCDSFrame::SelectGroup(code, key); });
    SetWEnumGroupList([]() -> TDataSet* { return WEnumsDD().GroupsCacheDataSet(); });
    // A member's typed code that is not there offers the members' chooser.
    SetWEnumSelChooser(&TWEnumSelDlg::SelectEnum);
    // So does a payroll column's member code button, and the field
    // definitions' default member.
    SetWEnumMemberChooser([](int group, const QString&, int& code, int& key) {
      return TWEnumSelDlg::SelectEnum(group, code, key);
    });
    // The field definitions pick an event kind through the kinds' chooser.
    SetWTransKindChooser([](int& key, int& code) { return TWTransKindsCDSFrame::SelectKind(key, code); });
    // Payroll columns are picked through the field chooser.
    SetWFieldChooser([](TWFSParams& p, QList<TDDField*>& chosen) { return TWFieldSelDlg::SelectFields(p, chosen); });
    // A salary pattern line's apportionment fields, through their dialog.
    SetWFPLDTRSelector(
        [](int& enumField, int& valueField) { return TWFPLDTRSelDlg::SelectFields(enumField, valueField); });
    // The worksheets' search and replace asks through the replace dialog.
    SetWReplaceDialog([](const QString& caption, TWReplaceInf& inf, int marked) {
      return TWReplaceDlg::Execute(caption, inf, marked);
    });
    // A person's unit is typed or chosen in the units' chooser.
    SetWOrgUnitChooser(
        [](QString& code, int& key) { return TSelectWOrgUnitByTreeDlg::SelectOrgUnit(WOUModeAny, code, key); });
    // The export definitions name payroll fields and programs through
    // payroll's choosers.
    SetWageFieldServices(&WWageFieldServices());
    // The program lists, the method list and the field pickers edit a
    // program in the program editor.
    RegisterWEditorOpeners();
  };
  d.Commands = [](TMainForm* form) {
    RegisterMainCommand(QStringLiteral("mi_WTransKinds"), [] { TWTransKindsCDSFrame::ShowList(); });
    RegisterMainCommand(QStringLiteral("mi_EnumGroups"), [] { TWEnumGroupsCDSFrame::ShowList(0); });
    RegisterMainCommand(QStringLiteral("mi_Enums"), [] { TWEnumsCDSFrame::ShowList(); });
    RegisterMainCommand(QStringLiteral("mi_WSysPrgs"), [] { TWSysPrgsCDSFrame::ShowList(0); });
    // mi_WFieldDefClick: the kind's screen, on no field.
    RegisterMainCommand(QStringLiteral("mi_WFixDef"), [] { TWFixFieldDefCDSFrame::ShowFieldDefs(-1); });
    RegisterMainCommand(QStringLiteral("mi_WWRDef"), [] { TWWRFieldDefCDSFrame::ShowFieldDefs(-1); });
    RegisterMainCommand(QStringLiteral("mi_WMainDef"), [] { TWMainFieldDefCDSFrame::ShowFieldDefs(-1); });
    RegisterMainCommand(QStringLiteral("mi_WTransDef"), [] { TWTransFieldDefCDSFrame::ShowFieldDefs(-1); });
    RegisterMainCommand(QStringLiteral("mi_WOrgUnitTree"), [form] { TWOrgUnitTreeCDSFrame::OpenWOrgUnitTree(form); });
    if (form)
      form->MenuBuilders.push_back([form] { RebuildWTransMenus(*form); });
  };
  AddClientModule(std::move(d));
}

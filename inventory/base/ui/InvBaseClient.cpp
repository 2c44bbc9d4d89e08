/*
 * Plugs the inventory base screens, dialogs, prints, pickers and menu commands into the client.
 * RegisterInvBaseClient fills one module record and hands it to AddClientModule; the real work
 * sits in two callbacks, one for definitions and one for commands, which the client runs from that
 * record. The definitions callback ties kind numbers to a data definition plus a frame factory or
 * print template, and installs the pickers that other modules reach by key or function pointer.
 * The commands callback ties menu item names to functions that open the screens. Data definitions
 * and frames are reached through lambdas, so registering a kind creates no frame here.
 */
#include "inventory/base/ui/InvBaseClient.h"

#include "inventory/base/InvKindMaps.h"
#include "inventory/base/ui/ICInfoDlg.h"
#include "inventory/base/ui/InvArtDescRulesDD_DM.h"
#include "inventory/base/ui/InvArtKindsDD_DM.h"
#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"
#include "inventory/base/ui/InvBaseModules.h"
#include "inventory/base/ui/InvBatchDlgFrame.h"
#include "inventory/base/ui/InvBatchReportCDSFrame.h"
#include "inventory/base/ui/InvBatchesDD_DM.h"
#include "inventory/base/ui/InvCenterListCDSFrame.h"
#include "inventory/base/ui/InvCenterTreeBaseCDSFrame.h"
#include "inventory/base/ui/InvCenterTreeCDSFrame.h"
#include "inventory/base/ui/InvCenterTreePrn.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/InvDescRulesCDSFrame.h"
#include "inventory/base/ui/InvOtherArtKindsDlg.h"
#include "inventory/base/ui/InvTransDescRulesDD_DM.h"
#include "inventory/base/ui/MatAmountFormulaDlgs.h"
#include "inventory/base/ui/MatFinPatsCDSFrame.h"
#include "inventory/base/ui/MatFinPatsDD_DM.h"
#include "inventory/base/ui/MatFinPatsMDPrnTmpl.h"
#include "inventory/base/ui/MatFinPatsZfdDefDlg.h"
#include "inventory/base/ui/MatInfoDlg.h"
#include "inventory/base/ui/MatInfoPrn.h"
#include "inventory/base/ui/MatListCDSFrame.h"
#include "inventory/base/ui/MatListCDSFrames.h"
#include "inventory/base/ui/MatListPrnTmpls.h"
#include "inventory/base/ui/MatReplCDSFrame.h"
#include "inventory/base/ui/MatSetDD_DM.h"
#include "inventory/base/ui/MatSetLinesCDSFrame.h"
#include "inventory/base/ui/MatTreeCDSFrame.h"
#include "inventory/base/ui/MatTreeDlgMstCDSFrame.h"
#include "inventory/base/ui/MatTreePrn.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/base/ui/SelectInvCenterByNameFrame.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/SelectMatByNameFrame.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "ui/main/ClientModule.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"
#include "ui/main/settings/SettingsProviders.h"
#include "ui/main/users/UserListsDD_DM.h"

namespace {

// The warehouse picker from a typed code ("" or text that is no number
// starts at the top).
bool pickStock(const QString& text, int& key, QString& code) {
  // toInt gives 0 when the text does not parse, so " 12 " starts the dialog at code 12, while ""
  // and "12a" start it at 0.
  int c = text.trimmed().toInt();
  int k = 0;
  // The dialog works on the locals k and c, so a cancelled pick leaves the caller's key and code
  // as they were. The caller's old key is not passed in; the typed code alone sets the starting
  // point.
  if (!SelectStockByDlg(k, c))
    return false;
  // The code goes back as plain decimal digits of the picked number, so a typed "007" comes back
  // as "7" if warehouse 7 is picked.
  key = k;
  code = QString::number(c);
  return true;
}

// Registers a print template class under a kind number. The class is a template argument, so the
// factory below needs no captures: each instantiation has its own factory that builds that one
// class. Most list screens pass the same kind here as to RegisterForm, which pairs the print with
// its screen.
template <class Template>
void registerPrint(int kind, std::function<TDataDef*()> dataDef) {
  TDefKindRow row;
  // dataDef is a by-value parameter and is moved into the row, so it must not be read after this
  // line.
  row.DataDef = std::move(dataDef);
  // The explicit return type gives the lambda the base pointer type, whichever Template is
  // created.
  row.TemplateClass = [](TComponent* owner, TDataDef* def) -> TPrnTemplate* { return Create<Template>(owner, def); };
  TDefKindHandlers::RegisterPrint(kind, row);
}

// The screens, dialogs and prints of the base information, for the form
// and print designers and the settings' choices.
void registerDefKinds() {
  // RequireStocksDD() runs when this lambda is called, not when it is defined. The lambda is
  // passed on three times below, so it must be copied and not moved.
  auto stocks = [] { return RequireStocksDD().dd_Stocks; };
  // A form row has four parts: the kind, the data definition, the frame's class info and a factory
  // for the frame. The class info and the factory have to name the same frame class, because the
  // two are passed separately.
  TDefKindHandlers::RegisterForm(StocksFormKind, stocks, &TStocksCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TStocksCDSFrame(false); });
  // The dialog shares the list's data definition but has its own kind. It comes from
  // CreateForDefinitions instead of a plain constructor call, as do the other record dialogs with
  // that function.
  TDefKindHandlers::RegisterForm(StockDlgFormKind, stocks, &TStocksSlvCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return TStocksSlvCDSFrame::CreateForDefinitions(); });
  registerPrint<TStocksPrnTmpl>(StocksFormKind, stocks);
  // Class 0 is receipts and 1 is issues, the same numbers the menu commands pass to
  // OpenInvArtKindsList, so both places must keep them. One pass registers a list, a dialog and a
  // print: for cls 1 these are ExtKindsFormKind, ExtKindDlgFormKind and a print under
  // ExtKindsFormKind, all over dd_ExtInvArtKinds.
  for (int cls : {0, 1}) {
    // cls is captured by value because the lambda is called after the loop has moved on; a
    // reference would dangle.
    auto kinds = [cls] {
      return cls == 1 ? RequireInvArtKindsDD().dd_ExtInvArtKinds : RequireInvArtKindsDD().dd_RcvInvArtKinds;
    };
    TDefKindHandlers::RegisterForm(cls == 1 ? ExtKindsFormKind : RcvKindsFormKind, kinds,
                                   &TInvArtKindsRepCDSFrame::StaticClassInfo(),
                                   [cls]() -> TBaseCDSFrame* { return new TInvArtKindsRepCDSFrame(false, cls); });
    // The class is passed to the dialog's factory too, so the receipt and issue dialogs differ in
    // kind, definition and the cls they are created with, while the frame class is the same.
    TDefKindHandlers::RegisterForm(
        cls == 1 ? ExtKindDlgFormKind : RcvKindDlgFormKind, kinds, &TInvArtKindsSlvCDSFrame::StaticClassInfo(),
        [cls]() -> TBaseCDSFrame* { return TInvArtKindsSlvCDSFrame::CreateForDefinitions(cls); });
    registerPrint<TInvArtKindsPrnTmpl>(cls == 1 ? ExtKindsFormKind : RcvKindsFormKind, kinds);
  }
  // These kinds have no receipt and issue split, so a single definition serves the list, the
  // dialog and the print.
  auto preKinds = [] { return RequireInvArtKindsDD().dd_InvPreArtKinds; };
  TDefKindHandlers::RegisterForm(PreKindsFormKind, preKinds, &TInvPreArtKindsRepCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TInvPreArtKindsRepCDSFrame(false); });
  TDefKindHandlers::RegisterForm(PreKindDlgFormKind, preKinds, &TInvPreArtKindsSlvCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return TInvPreArtKindsSlvCDSFrame::CreateForDefinitions(); });
  registerPrint<TInvPreArtKindsPrnTmpl>(PreKindsFormKind, preKinds);
  // One definition backs four forms here, the list and three dialogs, and also the print. A change
  // to dd_MatFinPats therefore reaches all five registrations.
  auto pats = [] { return RequireMatFinPatsDD().dd_MatFinPats; };
  TDefKindHandlers::RegisterForm(MatFinPatsFormKind, pats, &TMatFinPatsCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TMatFinPatsCDSFrame(false); });
  TDefKindHandlers::RegisterForm(MatFinPatDlgFormKind, pats, &TMatFinPatSlvCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return TMatFinPatSlvCDSFrame::CreateForDefinitions(); });
  TDefKindHandlers::RegisterForm(MatFinPatStockDlgFormKind, pats, &TMatFinPatStockSlvCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return TMatFinPatStockSlvCDSFrame::CreateForDefinitions(); });
  TDefKindHandlers::RegisterForm(
      MatFinPatRuleDlgFormKind, pats, &TMatFinPatOppRulesSlvCDSFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return TMatFinPatOppRulesSlvCDSFrame::CreateForDefinitions(); });
  registerPrint<TMatFinPatsMDPrnTmpl>(MatFinPatsFormKind, pats);
  // The per-goods lists and their prints.
  TDefKindHandlers::RegisterForm(
      MatMinorUnitsFormKind, [] { return RequireMatsDD().dd_MatMinorUnits; },
      &TMatMinorUnitsCDSFrame::StaticClassInfo(), []() -> TBaseCDSFrame* { return new TMatMinorUnitsCDSFrame(); });
  // The per-goods frames are created without arguments, and each has a definition of its own in
  // the goods module, so their lambdas are written in place instead of being shared.
  TDefKindHandlers::RegisterForm(
      MatStockFormKind, [] { return RequireMatsDD().dd_MatStock; }, &TMatStockCDSFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TMatStockCDSFrame(); });
  TDefKindHandlers::RegisterForm(
      MatStdPricesFormKind, [] { return RequireMatsDD().dd_MatStdPrices; }, &TMatStdPricesCDSFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TMatStdPricesCDSFrame(); });
  registerPrint<TMatMinorUnitsPrnTmpl>(MatMinorUnitsFormKind, [] { return RequireMatsDD().dd_MatMinorUnits; });
  registerPrint<TMatStocksPrnTempl>(MatStockFormKind, [] { return RequireMatsDD().dd_MatStock; });
  registerPrint<TMatStdPricesPrnTmpl>(MatStdPricesFormKind, [] { return RequireMatsDD().dd_MatStdPrices; });
  // The batch list, its batch dialog and print.
  auto batches = [] { return RequireInvBatchesDD().dd_InvBatches; };
  TDefKindHandlers::RegisterForm(BatchListFormKind, batches, &TInvBatchReportCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TInvBatchReportCDSFrame(false); });
  TDefKindHandlers::RegisterForm(
      BatchDlgFormKind, batches, &TInvBatchDlgFrame::StaticClassInfo(), []() -> TBaseCDSFrame* {
        // This dialog works on top of a list frame, so a fresh batch list is made for it and
        // handed to OnOwnList. No other pointer to that list is kept here.
        return TMstDlgFrame::OnOwnList<TInvBatchDlgFrame>(new TInvBatchReportCDSFrame(false));
      });
  registerPrint<TInvBatchesPrnTmpl>(BatchListFormKind, batches);
  // The pickers: the centre tree's centre dialog (its list over the
  // picker's tree opens on the same form) and the two name searches.
  TDefKindHandlers::RegisterForm(
      InvCenterTreeDlgFormKind, [] { return RequireInvCentersDD().dd_InvCenters; },
      &TInvCenterTreeDlgFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* {
        // The same pattern as the batch dialog, but the list is normally opened over a picker's
        // tree. Both of its arguments are null here, so the factory needs no open picker.
        return TMstDlgFrame::OnOwnList<TInvCenterTreeDlgFrame>(new TInvCenterTreeDlgMstCDSFrame(nullptr, nullptr));
      });
  TDefKindHandlers::RegisterForm(
      InvCenterByNameFormKind, [] { return RequireInvCentersDD().dd_InvCenterList; },
      &TSelectInvCenterByNameFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TSelectInvCenterByNameFrame(false, -1, 0); });
  // This search uses dd_MatList of the RequireMatsDD module. The goods and services list further
  // down uses a member of the same name from RequireMatListDD, so the two must not be swapped.
  TDefKindHandlers::RegisterForm(
      MatByNameFormKind, [] { return RequireMatsDD().dd_MatList; }, &TSelectMatByNameFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TSelectMatByNameFrame(0, false, MatSrchName, -1, 0); });
  // The centre tree screen.
  TDefKindHandlers::RegisterForm(
      InvCenterTreeFormKind, [] { return RequireInvCentersDD().dd_InvCenters; },
      &TInvCenterTreeCDSFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TInvCenterTreeCDSFrame(nullptr); });
  // This row is filled by hand with the same two fields that registerPrint sets, the data
  // definition and the template factory.
  TDefKindRow treePrints;
  treePrints.DataDef = [] { return RequireInvCentersDD().dd_InvCenters; };
  treePrints.TemplateClass = [](TComponent* owner, TDataDef* def) -> TPrnTemplate* {
    return Create<TInvCenterTreePrnTmpl>(owner, def);
  };
  TDefKindHandlers::RegisterPrint(InvCenterTreeFormKind, treePrints);
  // The goods tree screen's goods dialog (the goods window over the
  // picker's tree opens on the same form), the screen and its prints.
  TDefKindHandlers::RegisterForm(
      MatTreeDlgFormKind, [] { return RequireMatsDD().dd_Mats; }, &TMatTreeDlgFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* {
        // As with the centre dialog, the goods window gets its own list, built with null for both
        // arguments.
        return TMstDlgFrame::OnOwnList<TMatTreeDlgFrame>(new TMatTreeDlgMstCDSFrame(nullptr, nullptr));
      });
  TDefKindHandlers::RegisterForm(
      MatTreeFormKind, [] { return RequireMatsDD().dd_Mats; }, &TMatTreeCDSFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TMatTreeCDSFrame(nullptr); });
  // The goods tree's print has its own kind, MatPrnFormKind, not the screen's MatTreeFormKind.
  // Code that looks for this print must use the print kind.
  registerPrint<TMatTreePrnTmpl>(MatPrnFormKind, [] { return RequireMatsDD().dd_Mats; });
  // The centre list and its print.
  auto centreList = [] { return RequireInvCentersDD().dd_InvCenterList; };
  TDefKindHandlers::RegisterForm(InvCenterListKind, centreList, &TInvCenterListCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TInvCenterListCDSFrame(false, -1, false); });
  registerPrint<TInvCenterListPrnTmpl>(InvCenterListKind, centreList);
  // The goods-set editor (its header and lines).
  TDefKindHandlers::RegisterForm(
      MatSetLinesFormKind, [] { return RequireMatSetDD().dd_MatSets; }, &TMatSetLinesCDSFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TMatSetLinesCDSFrame(false); });
  // The goods information's print and its replacement goods.
  registerPrint<TMatInfoPrnTmpl>(MatInfoPrnKind, [] { return RequireMatsDD().dd_MatInfo; });
  TDefKindHandlers::RegisterForm(
      MatReplFormKind, [] { return RequireMatsDD().dd_MatRepl; }, &TMatReplCDSFrame::StaticClassInfo(),
      []() -> TBaseCDSFrame* { return new TMatReplCDSFrame(); });
  // The goods and services list and its print.
  auto goodsList = [] { return RequireMatListDD().dd_MatList; };
  // The screen and its print share both MatListReportKind and the goodsList definition, so a
  // change of either has to be made in both calls.
  TDefKindHandlers::RegisterForm(MatListReportKind, goodsList, &TMatListCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TMatListCDSFrame(false, false, false, 0); });
  registerPrint<TMatListPrnTmpl>(MatListReportKind, goodsList);
  // The counterparty and line description rules, their dialogs and prints.
  auto artRules = [] { return RequireInvArtDescRulesDD().dd_InvArtDescRules; };
  // Two parallel sets follow, one for counterparty rules and one for line rules. Each has a list,
  // a dialog and a print over one definition, with the print under the list's kind.
  TDefKindHandlers::RegisterForm(InvArtDescRulesFormKind, artRules, &TInvArtDescRulesCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TInvArtDescRulesCDSFrame(); });
  TDefKindHandlers::RegisterForm(InvArtDescRuleDlgFormKind, artRules, &TInvArtDescRuleDlg::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return TInvArtDescRuleDlg::CreateForDefinitions(); });
  registerPrint<TInvArtDescRulesPrnTmpl>(InvArtDescRulesFormKind, artRules);
  auto lineRules = [] { return RequireInvTransDescRulesDD().dd_InvTransDescRules; };
  TDefKindHandlers::RegisterForm(InvTransDescRulesFormKind, lineRules, &TInvTransDescRulesCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TInvTransDescRulesCDSFrame(); });
  TDefKindHandlers::RegisterForm(InvTransDescRulesDlgFormKind, lineRules,
                                 &TInvTransDescRulesDlgFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return TInvTransDescRulesDlgFrame::CreateForDefinitions(); });
  registerPrint<TInvTransDescRulesPrnTmpl>(InvTransDescRulesFormKind, lineRules);
}

// Links menu item names to the functions that open the screens. The lambdas that need the main
// form capture its pointer by value, so the form must outlive the registered commands. The name
// strings are the lookup keys and have to match the menu items exactly.
void registerCommands(TMainForm* mainForm) {
  RegisterMainCommand(QStringLiteral("mi_InvCenterTree"), [mainForm] { OpenInvCenterTree(mainForm); });
  RegisterMainCommand(QStringLiteral("mi_ICInfo"), [mainForm] { ShowActiveCenterInfo(mainForm); });
  RegisterMainCommand(QStringLiteral("mi_InvCenterList"), [] { OpenInvCenterList(); });
  RegisterMainCommand(QStringLiteral("mi_Stocks"), [] { OpenStocksList(-1); });
  // The receipt kinds are class 0, the issue kinds class 1.
  RegisterKindBySender({"mi_InvArtKindsRcv", "mi_InvArtKindsExt"}, [](int cls) { OpenInvArtKindsList(cls, -1); });
  RegisterMainCommand(QStringLiteral("mi_InvPreArtKinds"), [] { OpenInvPreArtKindsList(-1); });
  RegisterMainCommand(QStringLiteral("mi_MatFinPats"), [] { OpenMatFinPatsList(-1); });
  RegisterMainCommand(QStringLiteral("mi_InvBatches"), [] { OpenBatchList(); });
  RegisterMainCommand(QStringLiteral("mi_EditMatSets"), [] { OpenMatSetList(-1); });
  RegisterMainCommand(QStringLiteral("mi_MatList"), [] { OpenMatList(); });
  RegisterMainCommand(QStringLiteral("mi_InvArtDescRules"), [] { OpenInvArtDescRules(-1); });
  RegisterMainCommand(QStringLiteral("mi_InvTransDescRules"), [] { OpenInvTransDescRules(-1); });
  RegisterMainCommand(QStringLiteral("mi_MatTree"), [mainForm] { OpenMatTree(mainForm); });
  // The menu opens the goods information through ShowMatInfo with the main form, while the goods
  // list opens it through TMatInfoDlg::Execute, installed in the definitions callback.
  RegisterMainCommand(QStringLiteral("mi_MatInfo"), [mainForm] { TMatInfoDlg::ShowMatInfo(mainForm); });
  RegisterMainCommand(QStringLiteral("mi_DefMatAmountFormulas"), [] { OpenMatAmountFormulas(0); });
  RegisterMainCommand(QStringLiteral("mi_InvOtherArtKinds"), [] { TInvOtherArtKindsDlg::Execute(); });
  // This call takes the main form directly and is given no command name here, unlike the
  // registrations above it.
  RegisterMatFinPatsZfdDefDlg(mainForm);
}

}  // namespace

// Builds the module record and passes it on. The definitions body is only stored here; it runs
// when the client calls it.
void RegisterInvBaseClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("inventory/base");
  // Names the module this one depends on.
  d.Requires = {QStringLiteral("accounts")};
  d.Definitions = [] {
    // The data modules come first because the kinds registered next reach their definitions
    // through the Require functions.
    RegisterInvBaseDDModules();
    registerDefKinds();
    // pickStock fits the settings' picker form, which exchanges the code as text. The user lists
    // need a QVariant code instead, so they get a separate adapter below.
    RegisterSettingsPicker(QString::fromLatin1(SPickStock), pickStock);
    SetMatFinPatPicker(SelectMatFinPatByDlg);
    RegisterMatTreePickers();
    RegisterMatNamePickers();
    RegisterInvCenterPickers();
    RegisterMatListOpeners();
    SetMatListInfoOpener(TMatInfoDlg::Execute);
    RegisterBatchList();
    RegisterSettingsMapping(QString::fromLatin1(SMapIssueKindIndex), InvKindMaps::ExtKindIndex);
    // Adapts the warehouse dialog to the user lists. The code arrives as a QVariant and is read as
    // an integer, with 0 when it does not convert. Here the caller's key is passed straight to the
    // dialog, whereas pickStock starts from a local 0.
    RegisterUserListPicker(TUserListObject::Stocks, TUserListPicker{[](QVariant& code, int& key) {
                                                                      int c = code.toInt();
                                                                      if (!SelectStockByDlg(key, c))
                                                                        return false;
                                                                      // The code is written back after an accepted pick
                                                                      // only, and as an integer value, not text.
                                                                      code = c;
                                                                      return true;
                                                                    },
                                                                    nullptr});
  };
  d.Commands = registerCommands;
  // The record is moved into the client's list, so d must not be used after this call.
  AddClientModule(std::move(d));
}

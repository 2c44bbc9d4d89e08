/*
 * Connects the receipts and payments screens to the rest of the program through registries and
 * callbacks. RegisterReceiptsDDModules queues factories for the definition modules and fills the
 * hooks through which the voucher screens and shared code buttons reach centres, entities and
 * cheques. RegisterReceiptsDefKinds ties kind numbers to a data definition, a frame and a print
 * template, and RegisterReceiptsCommands ties menu item names to the functions that open screens.
 * Data definitions are handed over as functions, not pointers, so this code reads none of them
 * while registering and can run before the modules are made.
 */
#include "treasury/receipts/ui/ReceiptsModules.h"

#include "accounting/ledgers/ui/CFCDocAnalysisDD_DM.h"
#include "accounting/vouchers/ui/ArtLineHandlers.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"
#include "accounting/vouchers/ui/UpdateArtFrame.h"
#include "client/ui/OrvaCltApp.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "treasury/receipts/ui/CFCAPDateLedger.h"
#include "treasury/receipts/ui/CFCAPDueDateLedger.h"
#include "treasury/receipts/ui/CFCAPLedger.h"
#include "treasury/receipts/ui/CFCAPTrans.h"
#include "treasury/receipts/ui/CFCAPTransMDRepsDD_DM.h"
#include "treasury/receipts/ui/CFCAccPackDoc.h"
#include "treasury/receipts/ui/CFCAccPackSelectTree.h"
#include "treasury/receipts/ui/CFCAccPacksBal.h"
#include "treasury/receipts/ui/CFCAccPacksCDSFrame.h"
#include "treasury/receipts/ui/CFCCbCDSFrame.h"
#include "treasury/receipts/ui/CFCCbsDD_DM.h"
#include "treasury/receipts/ui/CFCChequeSheets.h"
#include "treasury/receipts/ui/CFCDocTransCDSFrame.h"
#include "treasury/receipts/ui/CFCDocTransDD_DM.h"
#include "treasury/receipts/ui/CFCDocFollowDlgs.h"
#include "treasury/receipts/ui/CFCDocValidators.h"
#include "treasury/receipts/ui/CFCDocsCtrl.h"
#include "treasury/receipts/ui/CFCDocsCDSFrame.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/CFCLedger.h"
#include "treasury/receipts/ui/CFCLedgerDD_DM.h"
#include "treasury/receipts/ui/CFCUpdateArtFrame.h"
#include "treasury/receipts/ui/CFCWizTransesCDSFrame.h"
#include "treasury/receipts/ui/CFCWizardDlgs.h"
#include "treasury/receipts/ui/OpCentersCDSFrame.h"
#include "treasury/receipts/ui/OpCentersDD_DM.h"
#include "treasury/receipts/ui/RctCatsCDSFrame.h"
#include "treasury/receipts/ui/RctDD_DM.h"
#include "treasury/receipts/ui/RctPrn.h"
#include "treasury/receipts/ui/RctsCDSFrame.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"

#include <mutex>

namespace {

// A typed centre code to its key through the centres' own validation (its
// questions and messages); the code comes back as chosen.
bool resolveCentre(const QString& code, int& key, QString& resolved) {
  // The validation takes the code by reference and can rewrite it, so it works on resolved and the
  // caller's typed text stays as it was.
  resolved = code;
  RequireOpCentersDD().ValidateOpCenterCode(resolved, key);
  // True whenever the validation returns at all: a caller learns of a refusal only from an
  // exception or from what is left in key and resolved, not from this result.
  return true;
}

// A report of one entity: its screen form over the entity and its lines,
// and its print.
template <class Frame, class Template>
void registerEntityReportKind(int kind, TDataDef* (*dataDef)()) {
  // dataDef is a plain function pointer, so a caller can pass only a lambda without captures. The
  // same pointer goes into the form row and the print row, which keeps a report's screen and its
  // print on one data definition.
  TDefKindRow form;
  form.DataDef = dataDef;
  // Class and Construct have to name the same frame; taking both from the template argument keeps
  // them from drifting apart.
  form.FrameClass.Class = &Frame::StaticClassInfo();
  form.FrameClass.Construct = []() -> TBaseCDSFrame* { return new Frame(); };
  // Marks a frame that shows a master over its lines. RegisterForm, used for the plain lists,
  // takes no such argument, which is why this row is filled by hand.
  form.HasDetail = true;
  // The row is moved away here and must not be used afterwards; the print gets a fresh row of its
  // own, without the frame and the detail flag.
  TDefKindHandlers::Register(TDefDispatcher::FormDefs, kind, std::move(form));
  TDefKindRow prints;
  prints.DataDef = dataDef;
  prints.TemplateClass = [](TComponent* owner, TDataDef* dd) -> TPrnTemplate* { return Create<Template>(owner, dd); };
  TDefKindHandlers::RegisterPrint(kind, prints);
}

// Each call puts together a frame, a print template, a kind number and a data definition. The
// compiler does not check that the four belong together, so a new report has to be matched by hand
// with the module that holds its definition.
void registerEntityReportKinds() {
  registerEntityReportKind<TCFCAPLedgerCDSFrame, TCFCAPLedgerPrnTmpl>(
      CFCAPLedgerFormKind, [] { return RequireCFCAPTransMDRepsDD().dd_CFCAPLedger; });
  // The same frame class as the kind above, with another data definition and another print
  // template. A change to TCFCAPLedgerCDSFrame therefore shows in both kinds.
  registerEntityReportKind<TCFCAPLedgerCDSFrame, TCFCAPArtLedgerPrnTmpl>(
      CFCAPArtLedgerFormKind, [] { return RequireCFCAPTransMDRepsDD().dd_CFCAPArtLedger; });
  registerEntityReportKind<TCFCAPTransCDSFrame, TCFCAPTransPrnTmpl>(
      CFCAPTransFormKind, [] { return RequireCFCAPTransMDRepsDD().dd_CFCAPTrans; });
  registerEntityReportKind<TCFCAPDateLedgerCDSFrame, TCFCAPDateLedgerPrnTmpl>(
      CFCAPDateLedgerFormKind, [] { return RequireCFCAPTransMDRepsDD().dd_CFCAPDateLedger; });
  registerEntityReportKind<TCFCAPDueDateLedgerCDSFrame, TCFCAPDueDateLedgerPrnTmpl>(
      CFCAPDueDateLedgerFormKind, [] { return RequireCFCAPTransMDRepsDD().dd_CFCAPDueDateLedger; });
  // The operations of an account, a detail account and an entity by due date.
  registerEntityReportKind<TCFCLedgerAccCDSFrame, TCFCLedgerAccPrnTmpl>(
      CFCLedgerAccFormKind, [] { return RequireCFCLedgerDD().dd_CFCAccLedger; });
  registerEntityReportKind<TCFCLedgerDetCDSFrame, TCFCLedgerDetPrnTmpl>(
      CFCLedgerDetFormKind, [] { return RequireCFCLedgerDD().dd_CFCDetLedger; });
  registerEntityReportKind<TCFCLedgerAccPackCDSFrame, TCFCLedgerAccPackPrnTmpl>(
      CFCLedgerAccPackFormKind, [] { return RequireCFCLedgerDD().dd_CFCAccPackLedger; });
  // One entity's operations by instruments, totals and grouped.
  registerEntityReportKind<TCFCAccPackDocCDSFrame, TCFCAccPackDocPrnTmpl>(
      CFCAccPackDocKind, [] { return CFCDocAnalysisDD().dd_CFCAccPackDoc; });
  registerEntityReportKind<TCFCAccPackTransDocCDSFrame, TCFCAccPackTransDocPrnTmpl>(
      CFCAccPackTransDocKind, [] { return CFCDocAnalysisDD().dd_CFCAccPackTransDoc; });
}

// Runs on every call of RegisterReceiptsDDModules, so whatever is added here must bear being
// repeated: assign or replace a hook, do not append to a list.
void installHooks() {
  SetOpCenterPicker(
      [](int& key, QString& code, int kind) { return TOpCentersCDSFrame::SelectOpCenter(key, code, kind); });
  // Takes a copy of the present hooks, changes the two about centres and writes the whole set
  // back. Starting from an empty TArtLineHooks would wipe out hooks that other code had set.
  TArtLineHooks hooks = ArtLineHooks();
  hooks.ResolveOpCenterCode = resolveCentre;
  // The hook has the code first and the key second, while SelectOpCenter wants the key first. The
  // -1 stands where the shared picker above passes on the kind its caller asked for.
  hooks.PickOpCenter = [](QString& code, int& key) { return TOpCentersCDSFrame::SelectOpCenter(key, code, -1); };
  SetArtLineHooks(std::move(hooks));
  // Gives back the key alone. The validation may change the code, but that change stays in the
  // local copy c and the caller's text is not touched; if the validation leaves the key alone, 0
  // comes back.
  TArtPrnRangeFrame::ResolveOpCenterCode = [](const QString& code) {
    QString c = code;
    int key = 0;
    RequireOpCentersDD().ValidateOpCenterCode(c, key);
    return key;
  };
  TArtPrnRangeFrame::SelectOpCenter = [](QString& code, int& key) {
    return TOpCentersCDSFrame::SelectOpCenter(key, code, -1);
  };
  // The entity code buttons of search edits choose from the tree.
  SetAccPackCodePicker([](QString& code) {
    // SelectByCode needs somewhere to put the key, but the button works with the code only, so the
    // key is dropped.
    int key = 0;
    return TCFCAccPackSelectByTree::SelectByCode(code, key);
  });
  // A centre's entities from the centre list's view commands.
  SetOpCenterEntitiesOpener([](const QString& code, bool) { TCFCAccPacksCDSFrame::ShowForOpCenter(code); });
  // These installers are defined with the screens they serve; only the moment of their
  // installation is decided here.
  InstallChequeBookPickers();
  InstallChequeSheetPrint();
  InstallCFCDocEventsOpener();
  InstallCFCDocValidators();
  InstallCFCArtLineDocChooser();
}

}  // namespace

// Depends on the order in which modules are made: when the analyses' module does not exist yet,
// the call returns without merging and nothing here tries again later.
void MergeAccPackGroupIntoAnalyses(const TCFCAccPacksDD_DM& packs) {
  if (!CFCDocAnalysisDD_DM)
    return;
  for (TDataSetDef* master : {CFCDocAnalysisDD_DM->dsd_AccPack, CFCDocAnalysisDD_DM->dsd_AccPackTr})
    if (master && master->FindField(QStringLiteral("dsd_AccPackInfComplete"))) {
      // The placeholder's presence is the test for a merge still to be done, so a null master, or
      // one that does not have the placeholder, is passed over.
      master->MergeGroup(packs.dsd_AccPackInfComplete, true);
      // Comes after the merge so that it works on the master with the entity group's fields
      // already in it.
      KeepEntityMasterFields(master);
    }
}

void RegisterReceiptsDDModules() {
  // Guards against a second call, which would otherwise queue each factory twice. If a
  // registration throws, call_once leaves the flag unset and the next call starts again from the
  // first factory.
  static std::once_flag once;
  std::call_once(once, [] {
    // Only the factory is stored; the module is made when the factory is later called with its
    // owner.
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TOpCentersDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* {
      auto* packs = Create<TCFCAccPacksDD_DM>(owner);
      // Done inside the factory because the group to merge belongs to the packs module and exists
      // only once that module has been made. Moved out to the registration, there would be nothing
      // to merge from.
      MergeAccPackGroupIntoAnalyses(*packs);
      return packs;
    });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TCFCDocsDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TCFCDocTransDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TCFCCbsDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TCFCChequeSheetsDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TRctDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TCFCRctDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TCFCAPTransMDRepsDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TCFCAccPacksBalDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TCFCLedgerDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TCFCDocsCtrlDD_DM>(owner); });
  });
  // Again on every call: the voucher screens' hooks are filled anew by
  // their own module.
  installHooks();
}

// The pattern repeated below: a list kind gets a screen form and a print template, its dialog kind
// gets a form only, and both share one lambda for the data definition. RegisterReceiptsClient
// calls this straight after queuing the module factories, so the lambdas must go through the
// Require functions when called and not capture a definition here.
void RegisterReceiptsDefKinds() {
  auto centres = [] { return RequireOpCentersDD().dd_OpCenters; };
  TDefKindHandlers::RegisterForm(OpCentersListKind, centres, &TOpCentersCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TOpCentersCDSFrame(false); });
  // A dialog frame is obtained from CreateForDefinitions rather than by a plain new, unlike the
  // list frame above.
  TDefKindHandlers::RegisterForm(OpCentersDlgKind, centres, &TOpCentersSlvCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return TOpCentersSlvCDSFrame::CreateForDefinitions(); });
  TDefKindRow prints;
  prints.DataDef = centres;
  prints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TOpCentersPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(OpCentersListKind, prints);

  auto packs = [] { return RequireCFCAccPacksDD().dd_AccPacks; };
  TDefKindHandlers::RegisterForm(AccPacksListKind, packs, &TCFCAccPacksCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TCFCAccPacksCDSFrame(); });
  TDefKindHandlers::RegisterForm(AccPacksDlgKind, packs, &TCFCAccPacksSlvCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return TCFCAccPacksSlvCDSFrame::CreateForDefinitions(); });
  TDefKindRow packPrints;
  packPrints.DataDef = packs;
  packPrints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TCFCAccPacksPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(AccPacksListKind, packPrints);
  // The entity balance registers its own kinds, so they are changed there and not in this list.
  RegisterAccPacksBalKinds();

  auto docs = [] { return RequireCFCDocsDD().dd_CFCDocs; };
  TDefKindHandlers::RegisterForm(CFCDocsListKind, docs, &TCFCDocsCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TCFCDocsCDSFrame(); });
  TDefKindHandlers::RegisterForm(CFCDocsDlgKind, docs, &TCFCDocsSlvFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return TCFCDocsSlvFrame::CreateForDefinitions(); });
  TDefKindRow docPrints;
  docPrints.DataDef = docs;
  docPrints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TCFCDocsPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(CFCDocsListKind, docPrints);

  auto books = [] { return RequireCFCCbsDD().dd_ChequeBooks; };
  TDefKindHandlers::RegisterForm(ChequeBooksListKind, books, &TCFCCbCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TCFCCbCDSFrame(false); });
  TDefKindHandlers::RegisterForm(ChequeBooksDlgKind, books, &TCFCCbSlvCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return TCFCCbSlvCDSFrame::CreateForDefinitions(); });
  TDefKindRow bookPrints;
  bookPrints.DataDef = books;
  bookPrints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TCFCCbPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(ChequeBooksListKind, bookPrints);
  // Cheque forms: print templates over one sheet, no column sets.
  TDefKindRow sheets;
  sheets.DataDef = [] { return RequireCFCChequeSheetsDD().dd_ChequeSheets; };
  sheets.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TCFCChequeSheetsPrnTmpl>(owner, dataDef);
  };
  // Register with one dispatcher named, in place of RegisterPrint, keeps this kind to print
  // templates. The command mi_cbPrnTmpl opens the templates by this same kind number, so the two
  // must stay in step.
  TDefKindHandlers::Register(TDefDispatcher::PrnTemplates, ChequeSheetsPrintKind, std::move(sheets));

  auto cats = [] { return RequireRctDD().dd_RctCats; };
  TDefKindHandlers::RegisterForm(RctCatsListKind, cats, &TRctCatsCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TRctCatsCDSFrame(false); });
  TDefKindRow catPrints;
  catPrints.DataDef = cats;
  catPrints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TRctCatsPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(RctCatsListKind, catPrints);
  auto rcts = [] { return RequireRctDD().dd_Rcts; };
  TDefKindHandlers::RegisterForm(RctsListKind, rcts, &TRctsCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TRctsCDSFrame(); });
  TDefKindHandlers::RegisterForm(RctDlgKind, rcts, &TRctSlaveCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return TRctSlaveCDSFrame::CreateForDefinitions(); });
  TDefKindRow rctListPrints;
  rctListPrints.DataDef = rcts;
  rctListPrints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TRctsPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(RctsListKind, rctListPrints);
  // A receipt prints by its category's nature, over the receipt, its
  // voucher's main lines and its counterparty lines.
  for (int kind : {RctKindReceipt, RctKindPayment}) {
    // Both passes give the same data definition and template class; only the kind number tells
    // receipt and payment apart.
    TDefKindRow receiptPrints;
    receiptPrints.DataDef = [] { return RequireCFCRctDD().dd_CFCRct; };
    receiptPrints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
      return Create<TRctMDPrnTmpl>(owner, dataDef);
    };
    TDefKindHandlers::RegisterPrint(kind, receiptPrints);
  }

  // The events of one instrument: the instrument over its lines.
  TDefKindRow events;
  events.DataDef = [] { return RequireCFCDocTransDD().dd_CFCDocTrans; };
  events.FrameClass.Class = &TCFCDocTransCDSFrame::StaticClassInfo();
  events.FrameClass.Construct = []() -> TBaseCDSFrame* { return new TCFCDocTransCDSFrame(); };
  // An instrument stands over its event lines, so this row is filled by hand like those of the
  // entity reports, to carry the detail flag.
  events.HasDetail = true;
  TDefKindHandlers::Register(TDefDispatcher::FormDefs, CFCDocTransKind, std::move(events));

  TDefKindRow eventPrints;
  eventPrints.DataDef = [] { return RequireCFCDocTransDD().dd_CFCDocTrans; };
  eventPrints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TCFCDocTransPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(CFCDocTransKind, eventPrints);

  // The operations check: one row per faulty instrument.
  auto docsCtrl = [] { return RequireCFCDocsCtrlDD().dd_CFCDocCtrl; };
  TDefKindHandlers::RegisterForm(CFCDocsCtrlKind, docsCtrl, &TCFCDocsCtrlCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TCFCDocsCtrlCDSFrame(); });
  TDefKindRow docsCtrlPrints;
  docsCtrlPrints.DataDef = docsCtrl;
  docsCtrlPrints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TCFCDocsCtrlPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(CFCDocsCtrlKind, docsCtrlPrints);

  // The entity reports: the entity over its lines, on screen and in print.
  registerEntityReportKinds();

  // A routine run's main lines and the form of one of its lines, on a
  // list of no routine when the definitions make them.
  auto wizardLines = [] { return ArtMD_DD_DM->dd_CFCWizardTranses; };
  // wizardLines reads ArtMD_DD_DM directly, without a Require function, so that module must exist
  // before either of these two kinds asks for its data definition. Registering them does not need
  // it.
  TDefKindHandlers::RegisterForm(CFCWizTransesFormKind, wizardLines, &TCFCWizTransesCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TCFCWizTransesCDSFrame(nullptr, nullptr); });
  TDefKindHandlers::RegisterForm(
      CFCWizTransFormKind, wizardLines, &TCFCWizTransSlvFrame::StaticClassInfo(), []() -> TBaseCDSFrame* {
        // The form of one line works on a list, so a new list is made for it here, with the same
        // null arguments as the list kind above.
        return TMstDlgFrame::OnOwnList<TCFCWizTransSlvFrame>(new TCFCWizTransesCDSFrame(nullptr, nullptr));
      });
}

// RegisterReceiptsClient calls this even when there is no main form, so nothing here may reach for
// the window. A command is tied to its menu item by the name alone, and a misspelt name still
// compiles.
void RegisterReceiptsCommands() {
  RegisterMainCommand(QStringLiteral("mi_OpCenters"), [] { TOpCentersCDSFrame::ShowList(); });
  // The opener that the centre list uses for one centre's entities, called here with a null code
  // because the menu has no centre to give.
  RegisterMainCommand(QStringLiteral("mi_AccPacks"), [] { TCFCAccPacksCDSFrame::ShowForOpCenter(QString()); });
  RegisterMainCommand(QStringLiteral("mi_CFCDocs"), [] { TCFCDocsCDSFrame::ShowWithParams(nullptr, true, 0, false); });
  RegisterMainCommand(QStringLiteral("mi_CFCDocsCtrl"), [] { TCFCDocsCtrlCDSFrame::ShowReport(); });
  RegisterMainCommand(QStringLiteral("mi_CFCDocFollowDefine"), [] { TCFCDocFollowTreeDlg::ShowAndLocate(-1); });
  RegisterMainCommand(QStringLiteral("mi_cb"), [] { TCFCCbCDSFrame::ShowAndLocate(0); });
  RegisterMainCommand(QStringLiteral("mi_cbPrnTmpl"), [] {
    // Looked up at the click, not at registration, so a handler set later is still found. Without
    // an application object or a handler the command does nothing.
    if (TOrvaCltApp* a = OrvaCltApp(); a && a->OnShowPrnTemplates)
      a->OnShowPrnTemplates(ChequeSheetsPrintKind, 0);
  });
  RegisterMainCommand(QStringLiteral("mi_rctCats"), [] { TRctCatsCDSFrame::ShowAndLocate(0); });
  RegisterMainCommand(QStringLiteral("mi_CFCRcts"), [] { TRctsCDSFrame::ShowAndLocate(0, false, false); });
  // The voucher editors' receipts of their voucher.
  TUpdateArtFrame::ShowArtReceipts = [](int artKey) { TRctsCDSFrame::ShowForArt(artKey, true); };
  RegisterMainCommand(QStringLiteral("mi_CFCWizardsDef"), [] { TCFCWizardsTreeDlg::ShowAndLocate(0); });
  // The menu has no entity at hand and goes through the dialog with -1; the tree's button below
  // knows its entity and opens the same screen by key.
  RegisterMainCommand(QStringLiteral("mi_CFCAPLedger"), [] { TCFCAPLedgerCDSFrame::ShowWithDialog(-1); });
  // The entity tree's report buttons.
  SetAccPackTreeReportOpener(aptLedger, [](int key) { TCFCAPLedgerCDSFrame::OpenForAccPack(key); });
  RegisterMainCommand(QStringLiteral("mi_CFCAPTrans"), [] { TCFCAPTransCDSFrame::ShowWithDialog(-1); });
  SetAccPackTreeReportOpener(aptOperations, [](int key) { TCFCAPTransCDSFrame::OpenForAccPack(key); });
  RegisterMainCommand(QStringLiteral("mi_CFCAPDateLedger"), [] { TCFCAPDateLedgerCDSFrame::ShowWithDialog(-1); });
  // The tree's summary button opens the ledger by date: the apt values name buttons, not screens,
  // so the pairing is made only in these calls.
  SetAccPackTreeReportOpener(aptSummary, [](int key) { TCFCAPDateLedgerCDSFrame::OpenForAccPack(key); });
  RegisterMainCommand(QStringLiteral("mi_AccPacksBalCFC"), [] { TCFCAccPacksBalCDSFrame::ShowBalance(); });
  // Passes -1 and a null pointer where a caller with an entity and voucher parameters would give
  // them.
  RegisterMainCommand(QStringLiteral("mi_CFCAPDueDateLedger"),
                      [] { TCFCAPDueDateLedgerCDSFrame::ShowForAccPack(-1, nullptr); });
  RegisterMainCommand(QStringLiteral("mi_CFCLedgerAcc"), [] { TCFCLedgerAccCDSFrame::ShowWithDialog(-1); });
  RegisterMainCommand(QStringLiteral("mi_CFCLedgerDet"), [] { TCFCLedgerDetCDSFrame::ShowWithDialog(-1); });
  RegisterMainCommand(QStringLiteral("mi_CFCLedgerAccPack"),
                      [] { TCFCLedgerAccPackCDSFrame::ShowForAccPack(-1, nullptr); });
  // The balance's view button: the entity's operations by due date over
  // the balance's due-date range.
  SetAccPacksBalOpener(
      apbdDueLedger, [](int key, const TArtParams& art, const TFilterDef*, TDateTime st, TDateTime end, bool floating) {
        // The opener receives the floating flag last, but the screen takes it before the two
        // dates. The filter is left unnamed and not passed on. The parameters go by the address of
        // the caller's object, so the pointer is good only while that object lives.
        TCFCLedgerAccPackCDSFrame::ShowForAccPackInRange(key, &art, floating, st, end);
      });
  RegisterCFCArtEditor();
  RegisterCFCAccPackDocReports();
}

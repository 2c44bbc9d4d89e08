/*
 * Completes the data definitions behind the inventory sheet editors, lists and prints. The
 * definitions are loaded from a form resource whose members and handlers are found by the names
 * registered here; DataModuleCreate then merges shared field groups into them, and
 * createListDefinitions does the same for lists and prints. The order of the merges matters, since
 * a definition passes on what it holds at that moment. The list part depends on the modules
 * InvCommonDD_DM and CommonDD_DM being there first. The remaining functions serve the definitions
 * at run time: picking a standard description and answering the virtual fields of the lists.
 */
#include "inventory/documents/ui/InvArtsDD_DM.h"

#include "accounting/vouchers/ui/ArtMDHandlers.h"

#include "accounting/accounts/ui/DetAddressFields.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/InvArtListParams.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvStdDescDlg.h"
#include "inventory/documents/ui/InvTransListParams.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/VivURParams.h"

#include <mutex>

// The first module constructed, or null. Later instances do not replace it, and its own destructor
// clears it.
TInvArtsDD_DM* InvArtsDD_DM = nullptr;

// The strings are the names by which the form resource refers to members and handlers. Renaming
// one here without the resource breaks the link between them, which the compiler cannot notice.
VIVUR_DEFINE_CLASS(TInvArtsDD_DM, TDataModule, CreatableFactory<TInvArtsDD_DM>(), [](TClassBuilder<TInvArtsDD_DM>& b) {
  using M = TInvArtsDD_DM;
  b.MemberField("dsd_InvArtsTmpl", &M::dsd_InvArtsTmpl);
  b.MemberField("dsd_InHandTransesTmpl", &M::dsd_InHandTransesTmpl);
  b.MemberField("dsd_GenOppTransTmpl", &M::dsd_GenOppTransTmpl);
  b.MemberField("dsd_FreeOppTransesTmpl", &M::dsd_FreeOppTransesTmpl);
  b.MemberField("dsd_TransInf", &M::dsd_TransInf);
  b.MemberField("dd_FreeOppTransesTmpl", &M::dd_FreeOppTransesTmpl);
  b.MemberField("dsd_ReadOnlyTransTmpl", &M::dsd_ReadOnlyTransTmpl);
  b.MemberField("dsd_FinArtInf", &M::dsd_FinArtInf);
  b.MemberField("dsd_ICDelivTmpl", &M::dsd_ICDelivTmpl);
  b.MemberField("dsd_AutoBatch", &M::dsd_AutoBatch);
  b.MemberField("dd_AutoBatch", &M::dd_AutoBatch);
  b.MemberField("dsd_InvArtList", &M::dsd_InvArtList);
  b.MemberField("dd_InvArtList", &M::dd_InvArtList);
  b.MemberField("dsd_InvPreArts", &M::dsd_InvPreArts);
  b.MemberField("dsd_InvPreTranses", &M::dsd_InvPreTranses);
  b.MemberField("dd_InvPreArts", &M::dd_InvPreArts);
  b.MemberField("dsd_InvPreArtList", &M::dsd_InvPreArtList);
  b.MemberField("dd_InvPreArtList", &M::dd_InvPreArtList);
  b.MemberField("dsd_InvPreTransList", &M::dsd_InvPreTransList);
  b.MemberField("dd_InvPreTransList", &M::dd_InvPreTransList);
  b.MemberField("dsd_InvTransList", &M::dsd_InvTransList);
  b.MemberField("dd_InvTransList", &M::dd_InvTransList);
  b.MemberField("dsd_InvArtsPrn", &M::dsd_InvArtsPrn);
  b.MemberField("dsd_InvTransesPrn", &M::dsd_InvTransesPrn);
  b.MemberField("dd_InvArtsPrn", &M::dd_InvArtsPrn);
  b.MemberField("dsd_AutoSpDetPRK", &M::dsd_AutoSpDetPRK);
  b.MemberField("dd_AutoSpDetPRK", &M::dd_AutoSpDetPRK);
  b.MemberField("dsd_DispatchInvPre", &M::dsd_DispatchInvPre);
  b.MemberField("dd_DispatchInvPre", &M::dd_DispatchInvPre);
  b.Method("DataModuleCreate", &M::DataModuleCreate);
  b.Method("st_KeyValidate", &M::st_KeyValidate);
  b.Method("st_CodeValidate", &M::st_CodeValidate);
  b.Method("ic_KeyValidate", &M::ic_KeyValidate);
  b.Method("mat_KeyValidate", &M::mat_KeyValidate);
  b.Method("mat_CodeValidate", &M::mat_CodeValidate);
  b.Method("itr_TransKindValidate", &M::itr_TransKindValidate);
  b.Method("itr_OppKindValidate", &M::itr_OppKindValidate);
  b.Method("itr_PriceValidate", &M::itr_PriceValidate);
  b.Method("itr_AmountValidate", &M::itr_AmountValidate);
  b.Method("itr_AmountEditBtnClick", &M::itr_AmountEditBtnClick);
  b.Method("itr_MinorUnitEditBtnClick", &M::itr_MinorUnitEditBtnClick);
  b.Method("ic_KeyValidateWithAB", &M::ic_KeyValidateWithAB);
  b.Method("icd_KeyValidate", &M::icd_KeyValidate);
  b.Method("ut_NumValidate", &M::ut_NumValidate);
  b.Method("mat_FinPatKeyValidate", &M::mat_FinPatKeyValidate);
  b.Method("iptr_BatchKeyValidate", &M::iptr_BatchKeyValidate);
  b.Method("iptr_BatchCodeValidate", &M::iptr_BatchCodeValidate);
  b.Method("iptr_BatchCodeEditBtnClick", &M::iptr_BatchCodeEditBtnClick);
  b.Method("u_NumValidate", &M::u_NumValidate);
  b.Method("iak_KeyValidate", &M::iak_KeyValidate);
  b.Method("ipak_KeyValidate", &M::ipak_KeyValidate);
  b.Method("art_DeptValidate", &M::art_DeptValidate);
  b.Method("ipart_DeptValidate", &M::ipart_DeptValidate);
  b.Method("iptr_KeyValidate", &M::iptr_KeyValidate);
  b.Method("dd_InvPreArtListGetVDataInFrame", &M::dd_InvPreArtListGetVDataInFrame);
  b.Method("dd_InvPreArtListGetVDataInTmpl", &M::dd_InvPreArtListGetVDataInTmpl);
  b.Method("dd_InvPreTransListGetVDataInFrame", &M::dd_InvPreTransListGetVDataInFrame);
  b.Method("dd_InvPreTransListGetVDataInTmpl", &M::dd_InvPreTransListGetVDataInTmpl);
  b.Method("dd_InvArtListGetVDataInFrame", &M::dd_InvArtListGetVDataInFrame);
  b.Method("dd_InvArtListGetVDataInTmpl", &M::dd_InvArtListGetVDataInTmpl);
  b.Method("dd_InvTransListGetVDataInFrame", &M::dd_InvTransListGetVDataInFrame);
  b.Method("dd_InvTransListGetVDataInTmpl", &M::dd_InvTransListGetVDataInTmpl);
  b.Method("mat_StrFieldEditBtnClick", &M::mat_StrFieldEditBtnClick);
  b.Method("mat_BarCodeEditBtnClick", &M::mat_BarCodeEditBtnClick);
  b.Method("mat_BarcodeSetText", &M::mat_BarcodeSetText);
  b.Method("ipak_CodeEditBtnClick", &M::ipak_CodeEditBtnClick);
  b.Method("itr_PriceRefKeyValidate", &M::itr_PriceRefKeyValidate);
  b.Method("itr_DiffRefKeyValidate", &M::itr_DiffRefKeyValidate);
  b.Method("iptr_ReturnRefKeyValidate", &M::iptr_ReturnRefKeyValidate);
  b.Method("iptr_ProformaTransKeyValidate", &M::iptr_ProformaTransKeyValidate);
  b.Method("ic_NameValidate", &M::ic_NameValidate);
  b.Method("icd_NameValidate", &M::icd_NameValidate);
  b.Method("mat_StrFieldValidate", &M::mat_StrFieldValidate);
  b.Method("itr_InvPreTransValidate", &M::itr_InvPreTransValidate);
  b.Method("itr_InvQrtTransValidate", &M::itr_InvQrtTransValidate);
  b.Method("itr_PriceDiffRefValidate", &M::itr_PriceDiffRefValidate);
  b.Method("itr_PriceDiffRefEditBtnClick", &M::itr_PriceDiffRefEditBtnClick);
  b.Method("itr_InvPreTransEditBtnClick", &M::itr_InvPreTransEditBtnClick);
  b.Method("itr_InvQrtTransEditBtnClick", &M::itr_InvQrtTransEditBtnClick);
  b.Method("iptr_ReturnRefEditBtnClick", &M::iptr_ReturnRefEditBtnClick);
  b.Method("iptr_ReturnRefValidate", &M::iptr_ReturnRefValidate);
  b.Method("iptr_ProformaTransValidate", &M::iptr_ProformaTransValidate);
  b.Method("iptr_ProformaTransEditBtnClick", &M::iptr_ProformaTransEditBtnClick);
  b.Method("iptr_TransKindValidate", &M::iptr_TransKindValidate);
  b.Method("itr_TransKindDecideByValue", &M::itr_TransKindDecideByValue);
  b.Method("itr_PriceMethodDecideByValue", &M::itr_PriceMethodDecideByValue);
  b.Method("itr_OppKindDecideByValue", &M::itr_OppKindDecideByValue);
  b.Method("itr_HasStdDecideByValue", &M::itr_HasStdDecideByValue);
  b.Method("itr_MatBatchBasedDecideByValue", &M::itr_MatBatchBasedDecideByValue);
  b.Method("iptr_MatBatchBasedDecideByValue", &M::iptr_MatBatchBasedDecideByValue);
  b.Method("iptr_TransKindDecideByValue", &M::iptr_TransKindDecideByValue);
  b.Method("iptr_ReservedDecideByValue", &M::iptr_MatBatchBasedDecideByValue);
  b.Method("iart_DelivAddrEditBtnClick", &M::iart_DelivAddrEditBtnClick);
  b.Method("ipart_DelivAddrEditBtnClick", &M::ipart_DelivAddrEditBtnClick);
  b.Method("art_DescEditBtnClick", &M::art_DescEditBtnClick);
  b.Method("ipart_DescEditBtnClick", &M::ipart_DescEditBtnClick);
  b.Method("iptr_DescEditBtnClick", &M::iptr_DescEditBtnClick);
  b.Method("ic_CodeValidate", &M::ic_CodeValidate);
  b.Method("iptr_AmountValidate", &M::iptr_AmountValidate);
  b.Method("icd_CodeValidate", &M::icd_CodeValidate);
  b.Method("ic_CodeEditBtnClick", &M::ic_CodeEditBtnClick);
  b.Method("icd_CodeEditBtnClick", &M::icd_CodeEditBtnClick);
  b.Method("ic_NameEditBtnClick", &M::ic_NameEditBtnClick);
  b.Method("icd_NameEditBtnClick", &M::icd_NameEditBtnClick);
  b.Method("st_CodeEditBtnClick", &M::st_CodeEditBtnClick);
  b.Method("mat_CodeEditBtnClick", &M::mat_CodeEditBtnClick);
  // The voucher-line handlers of the counterparty rows are the vouchers'
  // own; an account picked on a new row first stores the row it belongs to.
  for (const char* name : {"tr_AccKeyValidate", "tr_AccCodeValidate", "tr_AccNameValidate", "tr_DetKeyValidate",
                           "tr_DetCodeValidate", "tr_DetNameValidate"}) {
    // These bindings are put together by hand because the handlers are not members of this class.
    // Make ignores the instance it is given and looks the handler up by name; the name is captured
    // by value since the binding outlives the loop. Type has to be the event type that the
    // returned function has.
    TMethodBinding m;
    m.Name = QString::fromLatin1(name);
    m.Type = &typeid(TArtFieldNotify);
    m.Make = [n = m.Name](TPersistent*) -> std::any { return ArtMDNotifyHandler(n); };
    b.Info().Methods.push_back(std::move(m));
  }
  {
    TMethodBinding m;
    // The same kind of binding for a calculated field, hence the other event type and the other
    // look-up function.
    m.Name = QStringLiteral("art_BaseNumCalc");
    m.Type = &typeid(TArtFieldCalc);
    m.Make = [n = m.Name](TPersistent*) -> std::any { return ArtMDCalcHandler(n); };
    b.Info().Methods.push_back(std::move(m));
  }
  // The flag says whether the click is wrapped. The two account buttons store the master of an
  // inserted row and then run the voucher handler; the detail buttons and CLRNumEditBtnClick get
  // the voucher handler unchanged.
  for (const auto& [name, postMaster] : {std::pair{"tr_AccCodeEditBtnClick", true},
                                         {"tr_AccNameEditBtnClick", true},
                                         {"tr_DetCodeEditBtnClick", false},
                                         {"tr_DetNameEditBtnClick", false},
                                         {"CLRNumEditBtnClick", false}}) {
    TMethodBinding m;
    m.Name = QString::fromLatin1(name);
    m.Type = &typeid(TArtEditBtnClick);
    m.Make = [n = m.Name, post = postMaster](TPersistent*) -> std::any {
      TArtEditBtnClick handler = ArtMDEditBtnHandler(n);
      if (!post)
        return handler;
      // The order inside the wrapper matters: the handler must find the row's master already
      // stored.
      return TArtEditBtnClick([handler](TObject* sender) {
        PostMasterOfInsertedRow(sender);
        handler(sender);
      });
    };
    b.Info().Methods.push_back(std::move(m));
  }
})

static void initInvArtsDDResources() { Q_INIT_RESOURCE(invartsdd); }

namespace {

// The pick list of a transaction-kind column: the 52 kinds with their
// names, the period appended to the return kinds.
void fillTransKinds(TDDField* f, bool withPeriod = true) {
  // Names and values are two parallel lists, so both are emptied before the refill. Clearing just
  // one would pair names with the wrong kinds.
  f->PickList()->Clear();
  f->ValueList()->Clear();
  f->SetEditStyle(desPickListOnly);
  for (int kind = 0; kind <= 51; ++kind)
    f->AddPickItem(kind, InvArtKindName(kind, withPeriod));
}

// A sheet as the list and the print show it: its general information, the
// voucher as lines show it (its key the sheet's voucher) with its users,
// and the address groups of the sheet's centre and delivery centre.
void mergeSheetWithVoucher(TDataSetDef* def, bool stateAlwaysRead) {
  // The sheet's own group goes in first, then the voucher groups, which were written for voucher
  // lines. The steps after the merges adapt those line fields to a row that is a whole sheet.
  def->MergeGroup(InvCommonDD_DM->dsd_InvArtBaseInf, false);
  def->MergeGroup(CommonDD_DM->dsd_ArtInTransBase, false);
  def->MergeGroup(CommonDD_DM->dsd_ArtInTransUsers, false);
  // The group takes the voucher key from a voucher line. A sheet row has none, so the field is
  // pointed at the voucher's own key column.
  if (TDDField* eff = def->FindField(QStringLiteral("tr_EffArtKey")))
    eff->FieldName = QStringLiteral("art_Key");
  // The handler belongs to InvCommonDD_DM, so it is looked up in that module's class and made for
  // that instance. Without the field or the method the step is passed over.
  if (TDDField* base = def->FindField(QStringLiteral("tr_ArtBaseNum")))
    if (const TMethodBinding* m = InvCommonDD_DM->ClassInfo()->FindMethod(QStringLiteral("tr_ArtBaseNumCalc")))
      base->OnCalc.Bind(std::any_cast<TDDCalcEvent::Function>(m->Make(InvCommonDD_DM)), m->Name);
  // Asked for by the list and not by the print. Code that works on a list row, such as
  // TBaseArtStateChanger, takes an absent art_State for 0, the draft state.
  if (stateAlwaysRead)
    if (TDDField* state = def->FindField(QStringLiteral("art_State")))
      state->AlwaysUsed = true;
  // Both address groups read _InvCenters. The aliases ica and icd keep the two joins apart, and
  // the suffixes _ICA and _ICD do the same for the field names.
  AddDetAddressFields(def, QStringLiteral("_ICA"), QStringLiteral("_InvCenters ica"), false,
                      QStringLiteral("ica.ic_DetKey"), QStringLiteral("ica"), QString::fromUtf8(SICAddrCaption));
  AddDetAddressFields(def, QStringLiteral("_ICD"), QStringLiteral("_InvCenters icd"), false,
                      QStringLiteral("icd.ic_DetKey"), QStringLiteral("icd"), QString::fromUtf8(SICDelivAddrCaption));
}

// A line list's definition reads through the joins of the complete line
// group and its fields.
void mergeCompleteLines(TDataSetDef* def) {
  // The first entry is removed until none is left, since the list shrinks with each removal and a
  // running index would skip entries.
  while (def->JoinTables()->Count() > 0)
    def->RemoveJoinTable(def->JoinTables()->GetItem(0)->TableName);
  // With the old joins gone, the definition depends on those this merge brings along; that is why
  // true is passed here, where merges into definitions that already have their joins pass false.
  def->MergeGroup(InvCommonDD_DM->dsd_InvTransesComplete, true);
}

}  // namespace

// The classes are registered before the form resource is read, because reading it creates objects
// by class name.
TInvArtsDD_DM::TInvArtsDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  // Qt does not register resources linked in from a static library by itself. This has to happen
  // before DfmResources reads its text, and once is enough for the process.
  std::call_once(once, initInvArtsDDResources);
  if (!InvArtsDD_DM)
    InvArtsDD_DM = this;
}

TInvArtsDD_DM::~TInvArtsDD_DM() {
  // The hook added in createListDefinitions captures this module, so it must be gone before the
  // module is.
  RemoveAccCltAppHook(this);
  if (InvArtsDD_DM == this)
    InvArtsDD_DM = nullptr;
}

QStringList TInvArtsDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/invartsdd/TInvArtsDD_DM.dfm"))};
}

// For callers that cannot work without the module: they get an exception with a clear text in
// place of a null pointer.
TInvArtsDD_DM& RequireInvArtsDD() {
  if (!InvArtsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TInvArtsDD_DM is not made"));
  return *InvArtsDD_DM;
}

// Registers a factory and makes nothing itself; the module comes into being when the factory is
// called with an owner. Repeated calls add no second registration.
void RegisterInvArtsDDModule() {
  static std::once_flag once;
  std::call_once(
      once, [] { RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TInvArtsDD_DM>(owner); }); });
}

// For fields the set-up cannot do without: a missing one raises with the names of the definition
// and the field. Where a field may be absent, the code calls FindField and tests the result.
TDDField* SheetDefField(TDataSetDef* def, const char* name) {
  TDDField* f = def->FindField(QString::fromLatin1(name));
  if (!f)
    throw EDataDefError(QStringLiteral("Sys Error: %1 lacks the field %2.").arg(def->Name(), QString::fromLatin1(name)));
  return f;
}

// Twelve fields in all: the account's code and name, and tr_Det1Code, tr_Det1Name up to
// tr_Det5Code, tr_Det5Name. A definition lacking one of them raises, so call this after the merge
// that brings the voucher line.
void MakeAccDetCodesReadOnly(TDataSetDef* def) {
  SheetDefField(def, "tr_AccCode")->ReadOnly = true;
  SheetDefField(def, "tr_AccName")->ReadOnly = true;
  for (int n = 1; n <= 5; ++n)
    for (const char* part : {"Code", "Name"})
      SheetDefField(def, QStringLiteral("tr_Det%1%2").arg(n).arg(QLatin1String(part)).toLatin1().constData())
          ->ReadOnly = true;
}

// Gives the field an ellipsis button that opens the standard descriptions of one kind. The kind is
// kept twice: in descKinds_ for DescKindOf, and inside the bound handler.
void TInvArtsDD_DM::SetDescKind(TDDField* descField, int kind) {
  descField->SetEditStyle(desEllipsis);
  descField->EllipsisHint = QString::fromUtf8(SStdDescHint);
  descKinds_[descField] = kind;
  // The run-time copies of the definition carry the kind with the handler.
  descField->OnEditBtnClick.Bind([kind](TObject* sender) { PickStdDesc(sender, kind); },
                                 QStringLiteral("tr_DescEditBtnClick"));
}

// Runs for a click on a description's button. A sender without a field, or a field outside a
// client data set, ends it silently. The row's text goes into the dialog as the starting value and
// comes back changed only when the dialog is accepted.
void PickStdDesc(TObject* sender, int kind) {
  TField* field = SheetSenderField(sender);
  auto* lines = field ? dynamic_cast<TClientDataSet*>(field->DataSet()) : nullptr;
  if (!lines)
    return;
  // Done before the dialog opens, so the master row stays stored even if the user then cancels.
  PostMasterOfInsertedRow(sender);
  TStringList templates;
  // Without a sheet editor around the field the template list stays empty and the dialog opens all
  // the same.
  if (TBaseInvArtCDSFrame* editor = SheetEditorOf(field))
    editor->GetDescTemplates(kind, templates);
  QString desc = field->AsString();
  if (!TInvStdDescDlg::Execute(lines, templates, desc))
    return;
  // A field can be set only while its row is being edited or inserted. A browsing row is put into
  // edit; a row already in edit or insert keeps its state, so a new line stays a new line.
  if (lines->State() == TDataSetState::dsBrowse)
    lines->Edit();
  field->SetAsString(desc);
}

// The look-up is by the address of the definition's field, so a field not passed to SetDescKind, a
// run-time copy included, gives -1. The kinds set in DataModuleCreate are 1 for the free
// counterparty lines and 2 for the goods lines.
int TInvArtsDD_DM::DescKindOf(const TDDField* descField) const {
  const auto it = descKinds_.find(descField);
  return it == descKinds_.end() ? -1 : it->second;
}

// Needs the members already filled from the form resource, and checks the eight templates before
// touching any, so a failed load raises here and not halfway through the merges.
void TInvArtsDD_DM::DataModuleCreate(TObject*) {
  for (TDataSetDef* def : {dsd_InvArtsTmpl, dsd_InHandTransesTmpl, dsd_GenOppTransTmpl, dsd_FreeOppTransesTmpl,
                           dsd_TransInf, dsd_ReadOnlyTransTmpl, dsd_FinArtInf, dsd_ICDelivTmpl})
    if (!def)
      throw EDataDefError(QStringLiteral("Sys Error: the sheet templates are not loaded (TInvArtsDD_DM)."));
  // 1. The delivery centre's address group, read through its own joins.
  AddDetAddressFields(dsd_ICDelivTmpl, QStringLiteral("_ICD"), QStringLiteral("_InvCenters icd"), false,
                      QStringLiteral("icd.ic_DetKey"), QStringLiteral("icd"), QString::fromUtf8(SICDelivAddrCaption));
  // 2. The voucher header, whose joins the sheet header has.
  dsd_InvArtsTmpl->MergeGroup(dsd_FinArtInf, false);
  // 4. The voucher line into the general counterparty, which the free
  // counterparty lines take whole; a free line's amounts are typed in.
  dsd_GenOppTransTmpl->MergeGroup(dsd_TransInf, false);
  // Must come after the voucher line has been merged into dsd_GenOppTransTmpl. Done earlier, the
  // free lines would miss those fields.
  dsd_FreeOppTransesTmpl->MergeGroup(dsd_GenOppTransTmpl, false);
  SetDescKind(SheetDefField(dsd_FreeOppTransesTmpl, "tr_Desc"), 1);
  // Follows the merge, which brings the amounts as the general counterparty line defines them.
  // Both the read-only mark and the provider flags are reset, as typed amounts have to be accepted
  // and also sent with the row.
  for (const char* side : {"tr_Deb", "tr_Cre"}) {
    TDDField* f = SheetDefField(dsd_FreeOppTransesTmpl, side);
    f->ReadOnly = false;
    f->ProviderFlags = DefaultProviderFlags;
    // The amount handler is an extra from the voucher module: if that module does not exist, the
    // amounts can still be typed, without its text handling.
    if (ArtMD_DD_DM)
      if (const TMethodBinding* m = ArtMD_DD_DM->ClassInfo()->FindMethod(QStringLiteral("tr_AmountSetText")))
        f->OnSetText.Bind(std::any_cast<TArtFieldSetText>(m->Make(ArtMD_DD_DM)), m->Name);
  }
  // 5. The read-only voucher lines (the deviation lines).
  dsd_ReadOnlyTransTmpl->MergeGroup(dsd_GenOppTransTmpl, true);
  // Comes after the merge so that it marks the merged account and detail fields as well.
  MakeAccDetCodesReadOnly(dsd_ReadOnlyTransTmpl);
  // 6. The goods lines: the voucher line, the kinds of the referred lines,
  // the account and details fixed by the posting.
  dsd_InHandTransesTmpl->MergeGroup(dsd_TransInf, false);
  // The two reference columns hold a kind number; with the pick list filled they show its name,
  // the period included for the return kinds.
  fillTransKinds(SheetDefField(dsd_InHandTransesTmpl, "itr_PriceRefTransKind"));
  fillTransKinds(SheetDefField(dsd_InHandTransesTmpl, "itr_DiffRefTransKind"));
  MakeAccDetCodesReadOnly(dsd_InHandTransesTmpl);
  SetDescKind(SheetDefField(dsd_InHandTransesTmpl, "tr_Desc"), 2);
  // If either shared module is missing, the list and print definitions stay as loaded and no error
  // is raised; the sheet templates above are complete by then.
  if (InvCommonDD_DM && CommonDD_DM)
    createListDefinitions();
  // The batches of the automatic batch choice: the shared batch fields,
  // without the state, whose expression needs the batch list's own
  // remainders; the expiry always read.
  if (dsd_AutoBatch && InvCommonDD_DM && InvCommonDD_DM->dsd_InvBatchesComplete) {
    // Takes in the fields first, since the two settings after it work on ib_State and
    // ib_ExpireDate, which this merge may bring.
    dsd_AutoBatch->MergeGroup(InvCommonDD_DM->dsd_InvBatchesComplete, false);
    if (TDDField* state = dsd_AutoBatch->FindField(QStringLiteral("ib_State")))
      state->UsageCtrl = ducNone;
    if (TDDField* expiry = dsd_AutoBatch->FindField(QStringLiteral("ib_ExpireDate")))
      expiry->AlwaysUsed = true;
  }
}

// Called from DataModuleCreate once both shared modules are known to exist, which is why they are
// used here without a test. It is meant for one call per module: it adds joins, virtual fields and
// a hook, and none of these is looked for first.
void TInvArtsDD_DM::createListDefinitions() {
  for (TDataSetDef* def : {dsd_InvPreArts, dsd_InvPreTranses, dsd_InvPreArtList, dsd_InvPreTransList, dsd_InvArtList,
                           dsd_InvTransList, dsd_InvArtsPrn, dsd_InvTransesPrn, dsd_AutoSpDetPRK, dsd_DispatchInvPre})
    if (!def)
      throw EDataDefError(QStringLiteral("Sys Error: the list definitions are not loaded (TInvArtsDD_DM)."));
  // 1, 2. The request sheet list: the request sheet whole, the address
  // group of the sheet's centre in both; the look-up names not offered.
  dsd_InvPreArtList->MergeGroup(dsd_InvPreArts, false);
  // Each of the two definitions gets the address group by its own call, after the list has taken
  // over the request sheet's fields, so the group does not reach the list through that merge.
  for (TDataSetDef* def : {dsd_InvPreArtList, dsd_InvPreArts})
    AddDetAddressFields(def, QStringLiteral("_ICA"), QStringLiteral("_InvCenters ica"), false,
                        QStringLiteral("ica.ic_DetKey"), QStringLiteral("ica"), QString::fromUtf8(SICAddrCaption));
  // The list has these two fields from the request sheet. They are switched off in the list alone;
  // dsd_InvPreArts keeps them, and its department name gets its look-up data through the hook
  // below.
  for (const char* name : {"ipart_DeptLUName", "ipart_StockLUName"})
    SheetDefField(dsd_InvPreArtList, name)->UsageCtrl = ducNone;
  // The department to choose from comes from the list of the application
  // object, made after this module.
  AddAccCltAppHook(this, [this](TAccCltApp& a) {
    // Runs when the application object is handed to the hook, so the look-up stays unset until
    // then.
    SheetDefField(dsd_InvPreArts, "ipart_DeptLUName")->LookupDataSet = a.DeptsDS();
  });
  // 3. The request line list: every field of a request line.
  dsd_InvPreTransList->MergeGroup(InvCommonDD_DM->dsd_InvPreTransesComplete, true);
  // The proforma line a request line names is a column of the sales
  // proformas' tables: read where a screen asks for it, not on every read.
  for (TDataSetDef* def : {dsd_InvPreTransList, dsd_InvPreTranses})
    SheetDefField(def, "iptr_ProformaTransKey")->AlwaysUsed = false;
  // 4. The sheet list and the sheets of the print.
  mergeSheetWithVoucher(dsd_InvArtList, true);
  mergeSheetWithVoucher(dsd_InvArtsPrn, false);
  // 5. The print's lines: the inventory line and the voucher line's groups.
  const std::initializer_list<TDataSetDef*> lineGroups = {
      InvCommonDD_DM->dsd_InvTransBaseInf, CommonDD_DM->dsd_TransBase, CommonDD_DM->dsd_TransAmounts,
      CommonDD_DM->dsd_TransAcc,           CommonDD_DM->dsd_TransDets, CommonDD_DM->dsd_TransOtherInf};
  // The joins of all six groups go in before any fields, because the field merges below pass false
  // and rely on the joins being present. The inventory line's group stands first, so its join
  // precedes those of the voucher groups.
  for (TDataSetDef* g : lineGroups)
    dsd_InvTransesPrn->MergeJoinTables(g);
  for (TDataSetDef* g : lineGroups)
    dsd_InvTransesPrn->MergeGroup(g, false);
  // A counter line prints under the line it belongs to: the order of its
  // line comes from the line's row, after the inventory line's own join.
  TDSDJoinTable* lineOrders = dsd_InvTransesPrn->JoinTables()->Add();
  // The name by which this derived table is known among the joins; its rows are read under the
  // alias XOL, and its columns are renamed to xol_ so that they do not clash with the line's own
  // itr_Key and itr_Order.
  lineOrders->TableName = QLatin1String(InvPrnLineOrdersTable);
  lineOrders->TableSQL = QStringLiteral("(select xol_Key = itr_Key, xol_Order = itr_Order from _InvTranses) XOL");
  // Outer, since a line with a null itr_OppRefKey has no match and must still be printed; its
  // xol_Order is then null.
  lineOrders->JoinKind = jkLeftOuter;
  // A counter line with itr_OppRefKey 40 finds the line whose itr_Key is 40. If that line has
  // itr_Order 3, the counter line gets xol_Order 3 and can be sorted next to it.
  lineOrders->JoinExp = QStringLiteral("itr_OppRefKey = xol_Key");
  // The join serves the sorting, so it has to be there even when no printed field asks for it;
  // otherwise the order clause could name a column that is not read.
  lineOrders->AlwaysJoint = true;
  dsd_InvTransesPrn->OrderByClause = QLatin1String(InvPrnLinesOrder);
  // A line's kind prints by its name, as the editor shows it.
  fillTransKinds(SheetDefField(dsd_InvTransesPrn, "itr_TransKind"));
  // 6. The line list and the specific-identification references: the
  // complete line; a reference's remainder always read.
  mergeCompleteLines(dsd_InvTransList);
  // The same replacement of joins for the references, made before the next line because
  // itr_SpDetRemain is looked up in the completed definition.
  mergeCompleteLines(dsd_AutoSpDetPRK);
  SheetDefField(dsd_AutoSpDetPRK, "itr_SpDetRemain")->AlwaysUsed = true;
  // 7. The lists' variables of their conditions and of the order of their
  // lines (the parameters of each list declare their own before them).
  TInvArtListParams::DeclarePrintVars(dd_InvArtList);
  TInvTransListParams::DeclarePrintVars(dd_InvTransList);
  // Four definitions get the same pair of text variables. The two sheet lists name their
  // conditions by SInvArtListConds and the two line lists by SInvTransListConds, while the name of
  // the order is shared.
  for (auto [dd, conds] : {std::pair{dd_InvPreArtList, SInvArtListConds}, {dd_InvPreTransList, SInvTransListConds},
                           {dd_InvArtList, SInvArtListConds}, {dd_InvTransList, SInvTransListConds}}) {
    TVivURParams::AddDataDefVirtualField(dd, QString::fromUtf8(conds), 400, true, false, 0, dftWideString, ducFree);
    TVivURParams::AddDataDefVirtualField(dd, QString::fromUtf8(SInvListOrder), 401, true, false, 0, dftWideString,
                                         ducFree);
  }
  // 9. The kinds of the line a return request refers to.
  fillTransKinds(SheetDefField(dsd_InvPreTranses, "iptr_ReturnRefTransKind"), false);
  // 10. What has been delivered of a request line: the inventory lines
  // that name it, in the main and the minor unit.
  dsd_InvPreTranses->FindJoinTable(QStringLiteral("_IPTRemain"))->TableSQL = QStringLiteral(
      "(select itr_InvPreTransKey as iptrm_Key, Sum(itr_Amount) as iptrm_Amount, Sum(itr_MinorAmount) as "
      "iptrm_MinorAmount from _InvTranses where (itr_InvPreTransKey is not null) group by itr_InvPreTransKey) _IPTRM");
}

// Finds the list that can answer a virtual field and asks it for the value. The component is tried
// first, then the sender, then the sender's owners upwards until one implements
// IInvListVDataSource or the chain ends.
void AnswerInvListVData(TInvList list, TObject* sender, TComponent* comp, TVirtualField* field, QVariant& value) {
  auto* source = dynamic_cast<IInvListVDataSource*>(comp);
  if (!source)
    source = dynamic_cast<IInvListVDataSource*>(sender);
  // A print's controls are owned by its template.
  for (auto* c = dynamic_cast<TComponent*>(sender); !source && c; c = c->Owner())
    source = dynamic_cast<IInvListVDataSource*>(c);
  // The source must be showing the list this definition belongs to. With no source, or with one
  // for another list, value stays as the caller passed it; a source of the wrong list also ends
  // the search, so no owner further up is tried.
  if (source && source->InvList() == list)
    source->GetInvListVData(field->ContentId, value);
}

// This and the seven handlers after it differ in the list they name, and the name must match the
// definition the handler serves: a wrong one makes AnswerInvListVData leave the value unset
// without an error.
void TInvArtsDD_DM::dd_InvPreArtListGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                                     QVariant& VData) {
  AnswerInvListVData(TInvList::PreArts, ASender, AComp, VField, VData);
}

// The frame and template variants do the same work, because AnswerInvListVData finds the source in
// both settings: directly in a frame, through the owners in a print template.
void TInvArtsDD_DM::dd_InvPreArtListGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                                    QVariant& VData) {
  AnswerInvListVData(TInvList::PreArts, ASender, AComp, VField, VData);
}

void TInvArtsDD_DM::dd_InvPreTransListGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                                       QVariant& VData) {
  AnswerInvListVData(TInvList::PreTranses, ASender, AComp, VField, VData);
}

void TInvArtsDD_DM::dd_InvPreTransListGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                                      QVariant& VData) {
  AnswerInvListVData(TInvList::PreTranses, ASender, AComp, VField, VData);
}

// Answers for the sheet list, so a line list as the source gets no value here although it
// implements the same interface.
void TInvArtsDD_DM::dd_InvArtListGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                                  QVariant& VData) {
  AnswerInvListVData(TInvList::Arts, ASender, AComp, VField, VData);
}

void TInvArtsDD_DM::dd_InvArtListGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                                 QVariant& VData) {
  AnswerInvListVData(TInvList::Arts, ASender, AComp, VField, VData);
}

// The counterpart for the line list: the source has to report TInvList::Transes, and a request
// line list, which reports PreTranses, is not accepted.
void TInvArtsDD_DM::dd_InvTransListGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                                    QVariant& VData) {
  AnswerInvListVData(TInvList::Transes, ASender, AComp, VField, VData);
}

void TInvArtsDD_DM::dd_InvTransListGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                                   QVariant& VData) {
  AnswerInvListVData(TInvList::Transes, ASender, AComp, VField, VData);
}

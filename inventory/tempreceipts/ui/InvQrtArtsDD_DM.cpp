/*
 * Completes the temporary receipt definitions when the module is made and then answers the events
 * of their fields. A typed code or bar code, or a picker's choice, is resolved to a key and
 * written to the key field; the key's own handler checks it and refreshes the columns joined to
 * it. While a key handler runs it holds validating_, so the code and name handlers set off by
 * those refreshed columns return at once instead of resolving them again. The handlers are bound
 * by name through the class registration and work on the dataset of the field that raised the
 * event. The DecideByValue handlers switch fields on and off from the line's kind, state and
 * flags.
 */
#include "inventory/tempreceipts/ui/InvQrtArtsDD_DM.h"

#include "accounting/accounts/ui/DetAddressFields.h"
#include "accounting/vouchers/ui/ArtLineHandlers.h"
#include "client/AccHU.h"
#include "client/AmountArith.h"
#include "client/SysInf.h"
#include "client/TextFilters.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/BatchParams.h"
#include "inventory/base/ui/InvBatchesDD_DM.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/SelectMatByNameFrame.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/DispatchInvPreDlg.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvRetRefPicker.h"
#include "inventory/documents/ui/MinorUnitDlg.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtListParams.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"

#include <functional>
#include <mutex>

// Points at the first instance made and does not own it; RequireInvQrtArtsDD is the access that
// raises when it is null.
TInvQrtArtsDD_DM* InvQrtArtsDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TInvQrtArtsDD_DM, TDataModule, CreatableFactory<TInvQrtArtsDD_DM>(),
                   [](TClassBuilder<TInvQrtArtsDD_DM>& b) {
                     using M = TInvQrtArtsDD_DM;
                     // The strings are the component names the .dfm text uses, so renaming a
                     // member means changing the resource and this string together.
                     b.MemberField("dd_InvQrtArts", &M::dd_InvQrtArts);
                     b.MemberField("dsd_InvQrtArts", &M::dsd_InvQrtArts);
                     b.MemberField("dsd_InvQrtTranses", &M::dsd_InvQrtTranses);
                     b.MemberField("dd_InvQrtArtList", &M::dd_InvQrtArtList);
                     b.MemberField("dsd_InvQrtArtList", &M::dsd_InvQrtArtList);
                     b.MemberField("dd_InvQrtTransList", &M::dd_InvQrtTransList);
                     b.MemberField("dsd_InvQrtTransList", &M::dsd_InvQrtTransList);
                     // Events are bound by these names as well: a handler left out here compiles
                     // but cannot be found when the .dfm text names it.
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                     b.Method("dd_InvQrtArtListGetVDataInFrame", &M::dd_InvQrtArtListGetVDataInFrame);
                     b.Method("dd_InvQrtArtListGetVDataInTmpl", &M::dd_InvQrtArtListGetVDataInTmpl);
                     b.Method("dd_InvQrtTransListGetVDataInFrame", &M::dd_InvQrtTransListGetVDataInFrame);
                     b.Method("dd_InvQrtTransListGetVDataInTmpl", &M::dd_InvQrtTransListGetVDataInTmpl);
                     b.Method("st_KeyValidate", &M::st_KeyValidate);
                     b.Method("ic_KeyValidate", &M::ic_KeyValidate);
                     b.Method("icd_KeyValidate", &M::icd_KeyValidate);
                     b.Method("mat_KeyValidate", &M::mat_KeyValidate);
                     b.Method("ut_NumValidate", &M::ut_NumValidate);
                     b.Method("u_NumValidate", &M::u_NumValidate);
                     b.Method("iqart_DeptValidate", &M::iqart_DeptValidate);
                     b.Method("iqtr_InvBatchKeyValidate", &M::iqtr_InvBatchKeyValidate);
                     b.Method("iqtr_InvPreTransKeyValidate", &M::iqtr_InvPreTransKeyValidate);
                     b.Method("iqtr_ReturnRefKeyValidate", &M::iqtr_ReturnRefKeyValidate);
                     b.Method("st_CodeValidate", &M::st_CodeValidate);
                     b.Method("ic_CodeValidate", &M::ic_CodeValidate);
                     b.Method("icd_CodeValidate", &M::icd_CodeValidate);
                     b.Method("iqtr_MatCodeValidate", &M::iqtr_MatCodeValidate);
                     b.Method("iqtr_BatchCodeValidate", &M::iqtr_BatchCodeValidate);
                     b.Method("ic_NameValidate", &M::ic_NameValidate);
                     b.Method("icd_NameValidate", &M::icd_NameValidate);
                     b.Method("iqtr_StrFieldValidate", &M::iqtr_StrFieldValidate);
                     b.Method("iqtr_InvPreArtValidate", &M::iqtr_InvPreArtValidate);
                     b.Method("iqtr_ReturnRefValidate", &M::iqtr_ReturnRefValidate);
                     b.Method("iqtr_ReturnRefEditBtnClick", &M::iqtr_ReturnRefEditBtnClick);
                     b.Method("iqtr_InvPreArtEditBtnClick", &M::iqtr_InvPreArtEditBtnClick);
                     b.Method("iqtr_MatBarCodeSetText", &M::iqtr_MatBarCodeSetText);
                     b.Method("iqtr_AmountValidate", &M::iqtr_AmountValidate);
                     b.Method("iqtr_AmountEditBtnClick", &M::iqtr_AmountEditBtnClick);
                     b.Method("iqtr_MinorUnitEditBtnClick", &M::iqtr_MinorUnitEditBtnClick);
                     b.Method("st_CodeEditBtnClick", &M::st_CodeEditBtnClick);
                     b.Method("ic_CodeEditBtnClick", &M::ic_CodeEditBtnClick);
                     b.Method("ic_NameEditBtnClick", &M::ic_NameEditBtnClick);
                     b.Method("icd_CodeEditBtnClick", &M::icd_CodeEditBtnClick);
                     b.Method("icd_NameEditBtnClick", &M::icd_NameEditBtnClick);
                     b.Method("iqtr_MatCodeEditBtnClick", &M::iqtr_MatCodeEditBtnClick);
                     b.Method("mat_StrFieldEditBtnClick", &M::mat_StrFieldEditBtnClick);
                     b.Method("iqtr_MatBarCodeEditBtnClick", &M::iqtr_MatBarCodeEditBtnClick);
                     b.Method("iqtr_BatchCodeEditBtnClick", &M::iqtr_BatchCodeEditBtnClick);
                     b.Method("iqart_DescEditBtnClick", &M::iqart_DescEditBtnClick);
                     b.Method("iqtr_DescEditBtnClick", &M::iqtr_DescEditBtnClick);
                     b.Method("iqtr_TransKindDecideByValue", &M::iqtr_TransKindDecideByValue);
                     b.Method("iqtr_MatBatchBasedDecideByValue", &M::iqtr_MatBatchBasedDecideByValue);
                     b.Method("iqtr_StateDecideByValue", &M::iqtr_StateDecideByValue);
                     b.Method("iqtr_ReturnedDecideByValue", &M::iqtr_ReturnedDecideByValue);
                     b.Method("iqtr_MovedToNFYDecideByValue", &M::iqtr_MovedToNFYDecideByValue);
                   })

static void initInvQrtArtsDDResources() { Q_INIT_RESOURCE(invqrtdd); }

TInvQrtArtsDD_DM::TInvQrtArtsDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  // DfmResources reads its text from the compiled-in resource, which must be registered before
  // that. Once per process is enough, however many instances are made.
  static std::once_flag once;
  std::call_once(once, initInvQrtArtsDDResources);
  // A second instance does not take over the global pointer.
  if (!InvQrtArtsDD_DM)
    InvQrtArtsDD_DM = this;
}

TInvQrtArtsDD_DM::~TInvQrtArtsDD_DM() {
  // Only the instance that holds the pointer clears it, so destroying another one leaves the
  // module reachable.
  if (InvQrtArtsDD_DM == this)
    InvQrtArtsDD_DM = nullptr;
}

QStringList TInvQrtArtsDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/invqrtdd/TInvQrtArtsDD_DM.dfm"))};
}

TInvQrtArtsDD_DM& RequireInvQrtArtsDD() {
  if (!InvQrtArtsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TInvQrtArtsDD_DM is not made"));
  return *InvQrtArtsDD_DM;
}

void RegisterInvQrtArtsDDModule() {
  // Repeated calls add the factory once; RegisterDDModule would otherwise be given it again on
  // each call.
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TInvQrtArtsDD_DM>(owner); });
  });
}

// Converts an amount in the main unit to the minor unit. The factor either counts minor units per
// main unit, so 3 with factor 12 gives 36, or main units per minor unit, so 24 with factor 12
// gives 2. A zero amount returns before the division, whatever the factor is.
Currency QrtMinorAmount(const Currency& amount, bool perMainUnit, const Currency& factor, int decimals) {
  if (amount.raw() == 0)
    return Currency();
  const Currency one(1);
  return perMainUnit ? VQMulDiv(decimals, amount, factor, one) : VQMulDiv(decimals, amount, one, factor);
}

namespace {

// A definition that lacks a field stops the module with both names in the message, so callers may
// use the result without a null test.
TDDField* qrtDefField(TDataSetDef* def, const char* name) {
  TDDField* f = def ? def->FindField(QString::fromLatin1(name)) : nullptr;
  if (!f)
    throw EDataDefError(QStringLiteral("Sys Error: %1 lacks the field %2.")
                            .arg(def ? def->Name() : QStringLiteral("?"), QString::fromLatin1(name)));
  return f;
}

}  // namespace

void TInvQrtArtsDD_DM::DataModuleCreate(TObject*) {
  // The steps below use these four definitions without further tests, so a missing one must raise
  // here.
  for (TDataSetDef* def : {dsd_InvQrtArts, dsd_InvQrtTranses, dsd_InvQrtArtList, dsd_InvQrtTransList})
    if (!def)
      throw EDataDefError(QStringLiteral("Sys Error: the temporary receipt definitions are not loaded."));
  // 1. The kinds a line may take, and every kind for the return reference.
  TDDField* kind = qrtDefField(dsd_InvQrtTranses, "iqtr_TransKind");
  // Captions and values are two parallel lists; both are emptied so that they stay in step and
  // hold no item twice.
  kind->PickList()->Clear();
  kind->ValueList()->Clear();
  // Of the 52 kinds, 0..5 and 18..23 pass: kind 18 is offered and kind 6 is not.
  for (int k = 0; k <= 51; ++k)
    if (k <= 5 || (k >= 18 && k <= 23))
      kind->AddPickItem(k, InvArtKindName(k, false));
  TDDField* refKind = qrtDefField(dsd_InvQrtTranses, "iqtr_ReturnRefTransKind");
  refKind->PickList()->Clear();
  refKind->ValueList()->Clear();
  // A return of kind 18..23 refers to an issue of kind 6..11, which the line's own list above
  // leaves out, so this field needs the full list.
  for (int k = 0; k <= 51; ++k)
    refKind->AddPickItem(k, InvArtKindName(k, false));
  // 2. The sheet list takes every header field and join; its selectable
  // names are used neither on screen nor in print.
  dsd_InvQrtArtList->MergeGroup(dsd_InvQrtArts, true);
  // Both names come into the list by the merge just above; before it, qrtDefField could raise for
  // them.
  for (const char* name : {"iqart_DeptLUName", "iqart_StockLUName"})
    qrtDefField(dsd_InvQrtArtList, name)->UsageCtrl = ducNone;
  // 3. The sheet list's variables: the sheet filter's, its conditions and
  // its order.
  TInvQrtArtListParams::DeclarePrintVars(dd_InvQrtArtList);
  // 4. The detail and address of the sheet's centre and delivery centre;
  // the list reads the delivery centre's only through its join.
  AddDetAddressFields(dsd_InvQrtArts, QStringLiteral("_ICA"), QString(), false, QStringLiteral("ica.ic_DetKey"),
                      QStringLiteral("ica"), QStringLiteral(" مرکز برگه"));
  AddDetAddressFields(dsd_InvQrtArts, QStringLiteral("_ICD"), QString(), false, QStringLiteral("icd.ic_DetKey"),
                      QStringLiteral("icd"), QStringLiteral(" مرکز تحويل برگه"));
  AddDetAddressFields(dsd_InvQrtArtList, QStringLiteral("_ICA"), QStringLiteral("_InvCenters ica"), false,
                      QStringLiteral("ica.ic_DetKey"), QStringLiteral("ica"), QStringLiteral(" مرکز برگه"));
  dsd_InvQrtArtList->RemoveField(QStringLiteral("iqart_ICDelivDetKey"));
  if (TDSDJoinTable* j = dsd_InvQrtArtList->FindJoinTable(QStringLiteral("_InvCenters icd")))
    j->AlwaysJoint = false;
  AddDetAddressFields(dsd_InvQrtArtList, QStringLiteral("_ICD"), QStringLiteral("_InvCenters icd"), false,
                      QStringLiteral("icd.ic_DetKey"), QStringLiteral("icd"), QStringLiteral(" مرکز تحويل برگه"));
  // 5. The line list: the complete temporary receipt line of the
  // inventory's shared definitions.
  if (InvCommonDD_DM && InvCommonDD_DM->dsd_InvQrtTransesComplete)
    dsd_InvQrtTransList->MergeGroup(InvCommonDD_DM->dsd_InvQrtTransesComplete, true);
  // The shared fields are merged above only if the shared inventory module already exists, so that
  // module has to be made first for the line list to be complete.
  TInvQrtTransListParams::DeclarePrintVars(dd_InvQrtTransList);
  // The department's selectable name comes from the application's list.
  if (TAccCltApp* a = AccCltApp())
    if (TDDField* f = dsd_InvQrtArts->FindField(QStringLiteral("iqart_DeptLUName")))
      f->LookupDataSet = a->DeptsDS();
}

// ---- the lists' variables ----

void TInvQrtArtsDD_DM::dd_InvQrtArtListGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                                       QVariant& VData) {
  // Screen and print get the same answer from one shared function; the TInvList value is what
  // tells the sheet list from the line list.
  AnswerInvListVData(TInvList::QrtArts, ASender, AComp, VField, VData);
}

void TInvQrtArtsDD_DM::dd_InvQrtArtListGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                                      QVariant& VData) {
  AnswerInvListVData(TInvList::QrtArts, ASender, AComp, VField, VData);
}

void TInvQrtArtsDD_DM::dd_InvQrtTransListGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                                         QVariant& VData) {
  AnswerInvListVData(TInvList::QrtTranses, ASender, AComp, VField, VData);
}

void TInvQrtArtsDD_DM::dd_InvQrtTransListGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                                        QVariant& VData) {
  AnswerInvListVData(TInvList::QrtTranses, ASender, AComp, VField, VData);
}

// ---- the field events ----

namespace {

// Handlers that check rights or refresh joined columns cannot work without the application object,
// so its absence raises instead of returning null.
TAccCltApp& qrtApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the temporary receipt definitions need the application object"));
  return *a;
}

// "iqart" for a header field, "iqtr" for a line field, else empty.
QString qrtPrefix(const TField* f) {
  // The part before the first underscore decides, in any letter case: "iqtr_MatCode" gives "iqtr".
  const QString p = f->FieldName.section(QLatin1Char('_'), 0, 0).toLower();
  return p == QLatin1String("iqart") || p == QLatin1String("iqtr") ? p : QString();
}

// Builds the name of the key field beside the given one: a field prefixed "iqart" with "_StockKey"
// leads to iqart_StockKey, a line field to iqtr_StockKey. This lets one handler serve both header
// and lines. Null means an unknown prefix or a dataset without that key.
TField* qrtKeyOf(TField* f, const char* suffix) {
  const QString prefix = qrtPrefix(f);
  return prefix.isEmpty() ? nullptr : f->DataSet()->FindField(prefix + QString::fromLatin1(suffix));
}

// The centre side a line's centre belongs to by its kind; a header takes
// any side.
int qrtCenterSide(TField* f) {
  if (qrtPrefix(f) != QLatin1String("iqtr"))
    return -1;
  // A line whose kind is not chosen yet also takes any side.
  TField* kind = SheetField(f->DataSet(), "iqtr_TransKind");
  return kind && !kind->IsNull() ? TInvCentersDD_DM::GetTransKindSide(kind->AsInteger()) : -1;
}

// The warehouse of the line the goods are typed on, which must come first.
int qrtLineStock(TDataSet* ds) {
  // The goods searches are confined to this warehouse, so they cannot start without one.
  const int stock = SheetFieldInt(ds, "iqtr_StockKey");
  if (stock <= 0)
    throw Exception(u8(SQrtStockBeforeMat));
  return stock;
}

// A missing field or a null value reads as false.
bool qrtFlag(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f && !f->IsNull() && f->AsBoolean();
}

}  // namespace

// Serves the warehouse key of both header and line. The key is checked for existence and for the
// user's right before any joined column changes, so a refused warehouse leaves those columns as
// they were.
void TInvQrtArtsDD_DM::st_KeyValidate(TField* Sender) {
  const QString prefix = qrtPrefix(Sender);
  if (prefix.isEmpty())
    Abort();
  const bool line = prefix == QLatin1String("iqtr");
  // Held while the joined columns are refreshed. Without it, writing the warehouse code would run
  // st_CodeValidate, which would resolve the code and write this key again.
  TSheetFlag flag(validating_);
  TAccCltApp& a = qrtApp();
  TDataSet* ds = Sender->DataSet();
  const int key = Sender->IsNull() ? 0 : Sender->AsInteger();
  // A cleared key skips the checks but still goes on to the refresh below, so the joined columns
  // follow it.
  if (key > 0) {
    int code = 0, det = 0;
    bool restricted = false;
    QString name;
    if (!RequireStocksDD().GetStockInfo(key, code, restricted, name, det))
      throw Exception(u8(SQrtStockNotFound));
    // The user's right is asked for only when the warehouse is marked restricted.
    if (restricted)
      a.RequireStockRight(key);
  }
  // Header and line join the same table under different aliases, stqa and stqt; the wrong one
  // would refresh the other side's columns.
  if (!a.UpdateJoinTableFields(line ? QStringLiteral("_Stocks stqt") : QStringLiteral("_Stocks stqa"),
                               QStringLiteral("st_Key"), QString(), Sender))
    throw Exception(u8(SQrtStockNotFound));
  if (!line) {
    // The warehouse's address: its detail's document address, else its
    // address.
    if (TField* address = SheetField(ds, "iqart_StockAddress")) {
      // Stays empty when the key was cleared or the inner joins find no row, as for a warehouse
      // without an address-book entry; the address is then written as null.
      QString text;
      if (key > 0) {
        auto q =
            SheetRequestQuery(QStringLiteral("IsNull(ab_DocAddress, ab_Address) as A from _Stocks inner join _Dets "
                                             "on st_DetKey = det_Key inner join _AddressBook on det_AddressBookKey "
                                             "= ab_Key where st_Key = ?"),
                              {qpInt(key)});
        if (q && !q->IsEmpty())
          text = q->FieldByName(QStringLiteral("A"))->AsString();
      }
      SheetWriteField(address, text.isEmpty() ? QVariant() : QVariant(text));
    }
    return;
  }
  // Goods the new warehouse does not keep go.
  const int mat = SheetFieldInt(ds, "iqtr_MatKey");
  // The key handlers do not test validating_, so mat_KeyValidate can still answer this clear and
  // drop the minor unit with the goods.
  if (mat > 0 && key > 0 && !RequireMatsDD().MatAllowedInStock(key, mat))
    SheetField(ds, "iqtr_MatKey")->Clear();
}

void TInvQrtArtsDD_DM::ic_KeyValidate(TField* Sender) {
  const QString prefix = qrtPrefix(Sender);
  if (prefix.isEmpty())
    Abort();
  TSheetFlag flag(validating_);
  TAccCltApp& a = qrtApp();
  const int key = Sender->IsNull() ? 0 : Sender->AsInteger();
  // The right to a centre is checked by its code, so the code is looked up first; a key that has
  // none is refused as not found.
  if (key > 0) {
    QString code;
    if (!a.GetInvCenterCode(key, code))
      throw Exception(u8(SQrtCenterNotFound));
    a.RequireInvCenterRight(code);
  }
  // The header's centre brings its detail, address-book row and place.
  const bool header = prefix == QLatin1String("iqart");
  // The header uses the tree refresh, which also follows the tables joined through the centre; the
  // line refreshes the centre's own columns.
  const bool joined =
      header ? a.UpdateJoinTreeFields(QStringLiteral("_InvCenters ica"), QStringLiteral("ic_Key"), Sender)
             : a.UpdateJoinTableFields(QStringLiteral("_InvCenters ict"), QStringLiteral("ic_Key"), QString(), Sender);
  if (!joined)
    throw Exception(u8(SQrtCenterJoinFailed));
}

// The delivery centre exists on the header alone, so another field bound here is aborted. The
// steps are those of ic_KeyValidate with the icd alias.
void TInvQrtArtsDD_DM::icd_KeyValidate(TField* Sender) {
  if (!SheetFieldIs(Sender, "iqart_ICDelivKey"))
    Abort();
  TSheetFlag flag(validating_);
  TAccCltApp& a = qrtApp();
  const int key = Sender->IsNull() ? 0 : Sender->AsInteger();
  if (key > 0) {
    QString code;
    if (!a.GetInvCenterCode(key, code))
      throw Exception(u8(SQrtCenterNotFound));
    a.RequireInvCenterRight(code);
  }
  if (!a.UpdateJoinTreeFields(QStringLiteral("_InvCenters icd"), QStringLiteral("ic_Key"), Sender))
    throw Exception(u8(SQrtCenterJoinFailed));
}

void TInvQrtArtsDD_DM::mat_KeyValidate(TField* Sender) {
  if (!SheetFieldIs(Sender, "iqtr_MatKey"))
    Abort();
  TSheetFlag flag(validating_);
  // Runs first, so goods that cannot be found raise before the minor unit and amount are cleared.
  SheetLookupKey(Sender, "_Mats", "mat_Key", SQrtMatNotFound);
  // Another item keeps no minor unit, even one of the same name.
  SheetClearField(Sender->DataSet(), "iqtr_MinorUnit");
  SheetClearField(Sender->DataSet(), "iqtr_MinorAmount");
}

void TInvQrtArtsDD_DM::ut_NumValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  // The goods' unit and the minor unit share this handler; the field's name selects the alias to
  // refresh. A new unit field needs its own pair here.
  SheetLookupKey(Sender, SheetJoinTableOf(Sender, {{"iqtr_MatUnit", "_Units umat"}, {"iqtr_MinorUnit", "_Units umu"}}),
                 "ut_Num", SQrtUnitNotFound);
}

void TInvQrtArtsDD_DM::u_NumValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  // Four fields point at the same user table, each through its own alias, so that one user's name
  // does not land in another's column.
  SheetLookupKey(Sender,
                 SheetJoinTableOf(Sender, {{"iqtr_Inserter", "_Users ui"},
                                     {"iqtr_Modifier", "_Users um"},
                                     {"iqtr_Inspector", "_Users uinsp"},
                                     {"iqtr_Returner", "_Users uret"}}),
                 "u_Num", SQrtUserNotFound);
}

void TInvQrtArtsDD_DM::iqart_DeptValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  SheetLookupKey(Sender, SheetJoinTableOf(Sender, {{"iqart_Dept", "_Depts"}}), "dpt_Num", SQrtDeptNotFound);
}

void TInvQrtArtsDD_DM::iqtr_InvBatchKeyValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  SheetLookupKey(Sender, SheetJoinTableOf(Sender, {{"iqtr_InvBatchKey", "_InvBatches"}}), "ib_Key", SQrtBatchNotFound);
}

void TInvQrtArtsDD_DM::iqtr_InvPreTransKeyValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  SheetLookupKey(Sender, SheetJoinTableOf(Sender, {{"iqtr_InvPreTransKey", "_InvQrtTransInvPre"}}), "iqtip_Key",
                 SQrtRequestLineNotFound);
}

void TInvQrtArtsDD_DM::iqtr_ReturnRefKeyValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  // The joined columns come from a statement of their own: the joins'
  // derived tables are the definition's text, not the server's.
  if (SheetFieldIs(Sender, "iqtr_ReturnRefKey"))
    SheetWriteInvLineRef(Sender, "iqtr_ReturnRef", SQrtReturnRefNotFound);
}

// ---- codes ----

void TInvQrtArtsDD_DM::st_CodeValidate(TField* Sender) {
  // Set when a key handler is writing the joined code; the key is already right then and must not
  // be resolved again.
  if (validating_)
    return;
  TField* keyField = qrtKeyOf(Sender, "_StockKey");
  if (!keyField)
    Abort();
  const QString typed = Sender->AsString().trimmed();
  // Emptying the code removes the link, and the key's handler then deals with the joined columns.
  if (typed.isEmpty()) {
    keyField->Clear();
    return;
  }
  // Text that is not a number becomes 0 here and is left to ValidateStockCode to judge.
  int code = typed.toInt(), key = 0;
  RequireStocksDD().ValidateStockCode(code, key);
  keyField->SetAsInteger(key);
  // Writing the key has already put the warehouse's own code in this field. If the typed text
  // differs, as "007" does from 7, or if another code was resolved, Abort keeps the typed text
  // from being stored over it.
  if (QString::number(code) != typed)
    Abort();
}

// Shared by the sheet's or line's centre and the delivery centre. With sided set, the line's kind
// limits which centres are accepted; otherwise -1 lets any side through.
void TInvQrtArtsDD_DM::centerCodeValidate(TField* Sender, const char* keySuffix, bool sided) {
  if (validating_)
    return;
  TField* keyField = qrtKeyOf(Sender, keySuffix);
  if (!keyField)
    Abort();
  SheetCenterCodeValidate(Sender, keyField, sided ? qrtCenterSide(Sender) : -1);
}

void TInvQrtArtsDD_DM::ic_CodeValidate(TField* Sender) { centerCodeValidate(Sender, "_InvCenterKey", true); }
void TInvQrtArtsDD_DM::icd_CodeValidate(TField* Sender) { centerCodeValidate(Sender, "_ICDelivKey", false); }

void TInvQrtArtsDD_DM::iqtr_MatCodeValidate(TField* Sender) {
  if (validating_)
    return;
  TDataSet* ds = Sender->DataSet();
  TField* keyField = SheetField(ds, "iqtr_MatKey");
  if (!keyField)
    Abort();
  // Asked for before the text is looked at, since the goods are resolved within the line's
  // warehouse.
  const int stock = qrtLineStock(ds);
  const QString typed = Sender->AsString().trimmed();
  if (typed.isEmpty()) {
    keyField->Clear();
    return;
  }
  int key = 0;
  QString code = typed, name;
  ValidateMatCode(nullptr, MatPickLeaf, key, false, stock, MatKindGoods, code, name);
  keyField->SetAsInteger(key);
  // As with warehouse codes, the key stands but text that differs from the resolved code is not
  // stored.
  if (code != typed)
    Abort();
}

namespace {

// The batches of the line's goods in the current fiscal year.
void qrtBatchParams(TDataSet* ds, TBatchParams& p) {
  // Used for both the typed code and the picker, so the two are limited to the same goods and
  // fiscal year; the picker adds only its own mode.
  p.MatKey = SheetFieldInt(ds, "iqtr_MatKey");
  if (TField* code = SheetField(ds, "iqtr_MatCode"))
    p.MatCode = code->AsString();
  p.LockedMode = true;
  p.FYRestricted = true;
  p.FYStartDate = qrtApp().SysInf().GetFiscalYearStart(-1);
}

}  // namespace

void TInvQrtArtsDD_DM::iqtr_BatchCodeValidate(TField* Sender) {
  if (validating_)
    return;
  TDataSet* ds = Sender->DataSet();
  TField* keyField = SheetField(ds, "iqtr_InvBatchKey");
  if (!keyField)
    Abort();
  const QString typed = Sender->AsString().trimmed();
  if (typed.isEmpty()) {
    keyField->Clear();
    return;
  }
  TBatchParams p;
  qrtBatchParams(ds, p);
  int code = typed.toInt(), key = 0;
  // The batch module is separate and may not have been made; raising here avoids a call through a
  // null pointer.
  if (!InvBatchesDD_DM)
    throw Exception(QStringLiteral("Sys Error: TInvBatchesDD_DM is not made"));
  InvBatchesDD_DM->ValidateBatchCode(code, key, &p);
  keyField->SetAsInteger(key);
  // The resolved batch code is compared as text, so leading zeros or a code changed by the lookup
  // also end in Abort.
  if (QString::number(code) != typed)
    Abort();
}

// A name typed by hand no longer belongs to the linked centre, so the key is unlinked. A name
// written by the key's own refresh arrives with validating_ set and keeps the link.
void TInvQrtArtsDD_DM::ic_NameValidate(TField* Sender) {
  if (validating_)
    return;
  const QString prefix = qrtPrefix(Sender);
  if (prefix.isEmpty())
    Abort();
  SheetUnlink(Sender, prefix + QStringLiteral("_InvCenterKey"));
}

void TInvQrtArtsDD_DM::icd_NameValidate(TField* Sender) {
  if (!validating_)
    SheetUnlink(Sender, QStringLiteral("iqart_ICDelivKey"));
}

// Unlike a centre's name, changed goods text keeps the link; only emptying it unlinks the goods.
void TInvQrtArtsDD_DM::iqtr_StrFieldValidate(TField* Sender) {
  if (!validating_ && Sender->AsString().trimmed().isEmpty())
    SheetUnlink(Sender, QStringLiteral("iqtr_MatKey"));
}

void TInvQrtArtsDD_DM::iqtr_InvPreArtValidate(TField* Sender) {
  SheetReference(Sender, validating_, QStringLiteral("iqtr_InvPreTransKey"));
}

void TInvQrtArtsDD_DM::iqtr_ReturnRefValidate(TField* Sender) {
  SheetReference(Sender, validating_, QStringLiteral("iqtr_ReturnRefKey"));
}

void TInvQrtArtsDD_DM::iqtr_ReturnRefEditBtnClick(TObject* Sender) { PickRetRefInvTrans(SheetSenderField(Sender)); }

// The request lines the line may receive open as a picker at the typed
// series/number; the chosen one is applied by the editor.
void TInvQrtArtsDD_DM::iqtr_InvPreArtEditBtnClick(TObject* Sender) {
  TField* f = SheetSenderField(Sender);
  auto* ds = f ? dynamic_cast<TClientDataSet*>(f->DataSet()) : nullptr;
  // The lines are nested in the sheet's dataset, and the editor frame is registered with the root,
  // so the search for it starts there.
  auto* root = ds ? dynamic_cast<TDynamicCDS*>(TOrvaCDS::GetRootDataSet(ds)) : nullptr;
  // The picker is a replaceable function that may be unset; the button then does nothing, as it
  // does on a read-only field.
  const TInvPreTransPicker& pick = InvPreTransPicker();
  if (!root || !pick || f->ReadOnly)
    return;
  TInvQrtArtCDSFrame* editor = nullptr;
  // The assignment inside the condition leaves editor null for each frame of another class, so
  // after a loop without a match it is null.
  for (TComponent* c : root->RegisteredFrames())
    if ((editor = dynamic_cast<TInvQrtArtCDSFrame*>(c)))
      break;
  // The editor found must be showing these very lines, or the chosen request would be applied to
  // another sheet's line.
  if (!editor || editor->LinesCDS() != ds)
    return;
  TInvPreTransParams filter;
  editor->PrepareInvPreTransParams(filter);
  int key = 0;
  // Nothing is applied unless the picker was accepted with a real key.
  if (pick(filter, f->AsString().trimmed(), key) && key > 0)
    editor->SetInvPreTransKey(key);
}

// Takes the text before it reaches the field: the bar code is resolved to the goods key and is not
// stored itself, so no comparison with the typed text is needed as in iqtr_MatCodeValidate. Empty
// text clears the goods.
void TInvQrtArtsDD_DM::iqtr_MatBarCodeSetText(TField* Sender, const QString& Text) {
  TDataSet* ds = Sender->DataSet();
  TField* keyField = SheetField(ds, "iqtr_MatKey");
  if (!keyField)
    Abort();
  QString barCode = Text.trimmed();
  if (barCode.isEmpty()) {
    keyField->Clear();
    return;
  }
  int key = 0;
  QString code;
  ValidateMatBarCode(MatPickLeaf, barCode, false, qrtLineStock(ds), MatKindGoods, key, code);
  keyField->SetAsInteger(key);
}

// Keeps the minor amount in step with the main amount by converting it anew on each change.
void TInvQrtArtsDD_DM::iqtr_AmountValidate(TField* Sender) {
  if (validating_)
    return;
  TSheetFlag flag(validating_);
  TDataSet* ds = Sender->DataSet();
  TField* unit = SheetField(ds, "iqtr_MinorUnit");
  TField* minor = SheetField(ds, "iqtr_MinorAmount");
  // Without a minor unit there is nothing to convert. SetRetRefInvKey depends on this when it
  // empties the unit before setting the amount.
  if (!unit || unit->IsNull() || !minor)
    return;
  const int mat = SheetFieldInt(ds, "iqtr_MatKey"), minorUnit = unit->AsInteger();
  // A minor unit has meaning only for particular goods, so a line holding one without goods
  // refuses the amount.
  if (mat <= 0 || minorUnit <= 0)
    Abort();
  // The factor belongs to the pair of goods and unit, so the same unit may convert differently for
  // other goods; a pair without a row is refused.
  auto q = SheetRequestQuery(
      QStringLiteral("mmu_PerMainUnit, mmu_Factor from _MatMinorUnits where (mmu_MatKey = ?) and (mmu_Unit = ?) "),
      {qpInt(mat), qpInt(minorUnit)}, {QStringLiteral("mmu_Factor")});
  if (!q || q->IsEmpty())
    throw Exception(u8(SQrtMinorUnitOfMatNotFound));
  // Two decimals are used unless GetUnitInf supplies the unit's own count.
  int decimals = 2;
  QString abbrev;
  qrtApp().GetUnitInf(minorUnit, decimals, abbrev);
  // A cleared amount counts as zero and gives a zero minor amount, while the minor unit itself
  // stays on the line.
  minor->SetValue(
      QVariant::fromValue(QrtMinorAmount(Sender->IsNull() ? Currency() : Sender->AsCurrency(),
                                         q->FieldByName(QStringLiteral("mmu_PerMainUnit"))->AsBoolean(),
                                         q->FieldByName(QStringLiteral("mmu_Factor"))->AsCurrency(), decimals)));
}

// ---- buttons ----

namespace {

// Tells the shared amount dialogs which fields of this line to use; both amount buttons pass it,
// so they work on the same set.
const TAmountLineFields kQrtAmountFields{"iqtr_MatKey",    "iqtr_MatUnit",     "iqtr_Amount",
                                         "iqtr_MinorUnit", "iqtr_MinorAmount", "iqtr_MatSpec"};

}  // namespace

void TInvQrtArtsDD_DM::iqtr_AmountEditBtnClick(TObject* Sender) {
  if (TField* f = SheetSenderField(Sender))
    EnterLineAmountByFormula(f, kQrtAmountFields, AppendMatSpec);
}

void TInvQrtArtsDD_DM::iqtr_MinorUnitEditBtnClick(TObject* Sender) {
  if (TField* f = SheetSenderField(Sender))
    EnterLineMinorUnitAmount(f->DataSet(), kQrtAmountFields, false, AppendMatSpec, validating_,
                             u8(SQrtMatBeforeMinorUnit));
}

void TInvQrtArtsDD_DM::st_CodeEditBtnClick(TObject* Sender) {
  TField* f = SheetSenderField(Sender);
  // A read-only field opens no picker, so the key behind it cannot be changed by its button.
  if (!f || f->ReadOnly)
    return;
  if (TField* keyField = qrtKeyOf(f, "_StockKey"))
    SheetStockPick(f, keyField);
}

// Backs the four centre buttons. The side is derived as in centerCodeValidate, so the picker
// offers centres by the same rule that typing follows.
void TInvQrtArtsDD_DM::centerPick(TObject* Sender, const char* keySuffix, bool sided, bool byName) {
  TField* f = SheetSenderField(Sender);
  if (!f || f->ReadOnly)
    return;
  if (TField* keyField = qrtKeyOf(f, keySuffix))
    SheetCenterPick(f, keyField, sided ? qrtCenterSide(f) : -1, byName);
}

void TInvQrtArtsDD_DM::ic_CodeEditBtnClick(TObject* Sender) { centerPick(Sender, "_InvCenterKey", true, false); }
void TInvQrtArtsDD_DM::ic_NameEditBtnClick(TObject* Sender) { centerPick(Sender, "_InvCenterKey", true, true); }
void TInvQrtArtsDD_DM::icd_CodeEditBtnClick(TObject* Sender) { centerPick(Sender, "_ICDelivKey", false, false); }
void TInvQrtArtsDD_DM::icd_NameEditBtnClick(TObject* Sender) { centerPick(Sender, "_ICDelivKey", false, true); }

void TInvQrtArtsDD_DM::iqtr_MatCodeEditBtnClick(TObject* Sender) {
  SheetPickInto(Sender, "iqtr_MatKey", [](TField* f) {
    const int stock = qrtLineStock(f->DataSet());
    QString code = SheetButtonCode(f);
    int key = 0;
    // A cancelled picker answers 0, which stands for no choice rather than for a key.
    return SelectMatByText(nullptr, MatPickLeaf, code, false, stock, MatKindGoods, key) ? key : 0;
  });
}

void TInvQrtArtsDD_DM::mat_StrFieldEditBtnClick(TObject* Sender) {
  SheetPickInto(Sender, "iqtr_MatKey", [](TField* f) {
    // Ties each text field to the column its picker searches; a further goods text field needs an
    // entry here to get one.
    static const std::pair<const char*, int> columns[] = {{"iqtr_MatName", MatSrchName},
                                                          {"iqtr_MatOName", MatSrchOName},
                                                          {"iqtr_MatPartNum", MatSrchPartNum},
                                                          {"iqtr_MatDesc", MatSrchDesc},
                                                          {"iqtr_MatODesc", MatSrchODesc}};
    int column = -1;
    for (const auto& [name, c] : columns)
      if (SheetFieldIs(f, name))
        column = c;
    // A field not in the table opens nothing, and this is settled before the warehouse is
    // demanded.
    if (column < 0)
      return 0;
    const int stock = qrtLineStock(f->DataSet());
    QString text = f->AsString();
    int key = 0;
    return SelectMatByName(MatPickLeaf, text, false, column, stock, MatKindGoods, key) ? key : 0;
  });
}

void TInvQrtArtsDD_DM::iqtr_MatBarCodeEditBtnClick(TObject* Sender) {
  SheetPickInto(Sender, "iqtr_MatKey", [](TField* f) {
    // The warehouse is required here as well, so a bar code picked from the dialog obeys the same
    // limit as a typed one.
    const int stock = qrtLineStock(f->DataSet());
    QString barCode = f->AsString(), code;
    int key = 0;
    return SelectMatByBarCode(MatPickLeaf, barCode, false, stock, MatKindGoods, key, code) ? key : 0;
  });
}

void TInvQrtArtsDD_DM::iqtr_BatchCodeEditBtnClick(TObject* Sender) {
  SheetPickInto(Sender, "iqtr_InvBatchKey", [](TField* f) {
    TBatchParams p;
    qrtBatchParams(f->DataSet(), p);
    p.PickerMode = true;
    // Text that is not a number opens the picker at code 0.
    int code = f->AsString().toInt(), key = 0;
    return SelectBatchByDlg(&p, code, key) ? key : 0;
  });
}

// The descriptions already used: sheets 13, their lines 14.
void TInvQrtArtsDD_DM::iqart_DescEditBtnClick(TObject* Sender) { PickUsedDesc(Sender, 13, false); }
void TInvQrtArtsDD_DM::iqtr_DescEditBtnClick(TObject* Sender) { PickUsedDesc(Sender, 14, false); }

// ---- which fields a line may edit ----

void TInvQrtArtsDD_DM::iqtr_TransKindDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  // A null kind becomes -1, outside 18..23, so the return reference stays closed until a return
  // kind is chosen. The same range is tested by the editor before it fills the reference.
  const int kind = AField->IsNull() ? -1 : AField->AsInteger();
  SheetEnableField(ADataSet, "iqtr_ReturnRefSeriesNum", kind >= 18 && kind <= 23, false);
}

void TInvQrtArtsDD_DM::iqtr_MatBatchBasedDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  // Goods with a null flag count as not kept by batch, which leaves the batch code closed.
  SheetEnableField(ADataSet, "iqtr_InvBatchCode", !AField->IsNull() && AField->AsBoolean(), false);
}

// A null state counts as 0, which closes the inspection fields. State 1 opens them but closes
// iqtr_Returned; state 2 opens them and leaves iqtr_Returned open, unless the line is marked
// iqtr_MovedToNFY.
void TInvQrtArtsDD_DM::iqtr_StateDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  const int state = AField->IsNull() ? 0 : AField->AsInteger();
  SheetEnableField(ADataSet, "iqtr_Returned", state != 1 && !qrtFlag(ADataSet, "iqtr_MovedToNFY"), false);
  for (const char* f : {"iqtr_InspectDate", "iqtr_InspectNum", "iqtr_InspectDesc"})
    SheetEnableField(ADataSet, f, state != 0, false);
}

void TInvQrtArtsDD_DM::iqtr_ReturnedDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  const bool returned = !AField->IsNull() && AField->AsBoolean();
  // iqtr_Returned and iqtr_MovedToNFY exclude each other: setting either one closes the other, and
  // clearing it can open it again.
  SheetEnableField(ADataSet, "iqtr_MovedToNFY", !returned, false);
  // The return's date, number and description can be edited only while the line is marked
  // returned.
  for (const char* f : {"iqtr_ReturnDate", "iqtr_ReturnNum", "iqtr_ReturnDesc"})
    SheetEnableField(ADataSet, f, returned, false);
}

void TInvQrtArtsDD_DM::iqtr_MovedToNFYDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  const bool moved = !AField->IsNull() && AField->AsBoolean();
  TField* state = SheetField(ADataSet, "iqtr_State");
  // A missing or null state counts as not confirmed, which matches the 0 that
  // iqtr_StateDecideByValue uses for null.
  const bool confirmed = state && !state->IsNull() && state->AsInteger() == 1;
  // The same condition as in iqtr_StateDecideByValue, reached from the other field. Either field
  // may change last, so the two must be kept alike or the result would depend on the order of the
  // changes.
  SheetEnableField(ADataSet, "iqtr_Returned", !moved && !confirmed, false);
}

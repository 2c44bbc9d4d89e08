/*
 * Sets up the goods data definitions when the module is created, then answers look-ups on items
 * and warehouses and serves the validation and ellipsis-button handlers of the fields that name a
 * pattern, warehouse, detail or item. A code handler resolves what was typed to a key, by query or
 * by a picker, and writes the key field; a key handler then refills the joined fields from that
 * key's row through validateKey. While that refill runs, validating_ is raised, and the handlers
 * that test it return at once, so the two directions do not call each other in a loop. Calculated
 * print and frame values are passed on to whichever IMatVDataSource is found near the caller.
 */
#include "inventory/base/ui/MatsDD_DM.h"

#include "client/TextFilters.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/InvPickers.h"
#include "inventory/base/ui/MatFinPatsCDSFrame.h"
#include "inventory/base/ui/MatFinPatsDD_DM.h"
#include "inventory/base/ui/MatTreePrn.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"

// The shared instance: the first module constructed takes it, and only that one clears it when
// destroyed. It stays null until then, so callers go through RequireMatsDD, which throws instead
// of returning a null reference.
TMatsDD_DM* MatsDD_DM = nullptr;

// Binds data members and event handlers to names given as strings. A string and its member are
// tied only here, so renaming one side must leave the other pointing at the same member.
VIVUR_DEFINE_CLASS(TMatsDD_DM, TDataModule, CreatableFactory<TMatsDD_DM>(), [](TClassBuilder<TMatsDD_DM>& b) {
  using M = TMatsDD_DM;
  b.MemberField("dd_Mats", &M::dd_Mats);
  b.MemberField("dsd_Mats", &M::dsd_Mats);
  b.MemberField("dd_MatStock", &M::dd_MatStock);
  b.MemberField("dsd_MatStock", &M::dsd_MatStock);
  b.MemberField("dsd_Stock", &M::dsd_Stock);
  b.MemberField("dd_MatMinorUnits", &M::dd_MatMinorUnits);
  b.MemberField("dsd_MatMinorUnits", &M::dsd_MatMinorUnits);
  b.MemberField("dsd_MinorUnits", &M::dsd_MinorUnits);
  b.MemberField("dd_MatStdPrices", &M::dd_MatStdPrices);
  b.MemberField("dsd_MatStdPrices", &M::dsd_MatStdPrices);
  b.MemberField("dsd_StdPrices", &M::dsd_StdPrices);
  b.MemberField("dd_MatList", &M::dd_MatList);
  b.MemberField("dsd_MatList", &M::dsd_MatList);
  b.MemberField("dd_MatInfo", &M::dd_MatInfo);
  b.MemberField("dsd_MatInfo", &M::dsd_MatInfo);
  b.MemberField("dsd_StockInfo", &M::dsd_StockInfo);
  b.MemberField("dd_MatImage", &M::dd_MatImage);
  b.MemberField("dsd_MatImage", &M::dsd_MatImage);
  b.MemberField("dd_MatRepl", &M::dd_MatRepl);
  b.MemberField("dsd_MatRepl", &M::dsd_MatRepl);
  b.Method("DataModuleCreate", &M::DataModuleCreate);
  b.Method("dd_MatsGetVDataInFrame", &M::dd_MatsGetVDataInFrame);
  b.Method("dd_MatsGetVDataInTmpl", &M::dd_MatsGetVDataInTmpl);
  b.Method("mfp_KeyValidate", &M::mfp_KeyValidate);
  b.Method("mfp_CodeValidate", &M::mfp_CodeValidate);
  b.Method("mfp_CodeEditBtnClick", &M::mfp_CodeEditBtnClick);
  b.Method("msfp_KeyValidate", &M::msfp_KeyValidate);
  b.Method("msfp_CodeValidate", &M::msfp_CodeValidate);
  b.Method("msfp_CodeEditBtnClick", &M::msfp_CodeEditBtnClick);
  b.Method("mst_StockKeyValidate", &M::mst_StockKeyValidate);
  b.Method("mst_StockCodeValidate", &M::mst_StockCodeValidate);
  b.Method("mst_StockCodeBtnClick", &M::mst_StockCodeBtnClick);
  b.Method("det_KeyValidate", &M::det_KeyValidate);
  b.Method("det_CodeValidate", &M::det_CodeValidate);
  b.Method("det_CodeEditBtnClick", &M::det_CodeEditBtnClick);
  b.Method("det_NameEditBtnClick", &M::det_NameEditBtnClick);
  b.Method("det_NameValidate", &M::det_NameValidate);
  b.Method("mmu_ApproxDecideByValue", &M::mmu_ApproxDecideByValue);
  b.Method("mat_KeyValidate", &M::mat_KeyValidate);
  b.Method("mat_CodeValidate", &M::mat_CodeValidate);
  b.Method("mat_CodeEditBtnClick", &M::mat_CodeEditBtnClick);
  b.Method("mat_StrFieldValidate", &M::mat_StrFieldValidate);
  b.Method("mat_StrFieldEditBtnClick", &M::mat_StrFieldEditBtnClick);
  b.Method("mat_BarcodeSetText", &M::mat_BarcodeSetText);
  b.Method("mat_BarCodeEditBtnClick", &M::mat_BarCodeEditBtnClick);
})

namespace {

// Holds a flag true for one scope. The destructor lowers it when an exception leaves the scope
// too, so a failed validation cannot leave the handlers muted. It sets false rather than the
// earlier value, so two guards on one flag must not be nested.
struct TMddGuard {
  bool& flag;
  explicit TMddGuard(bool& f) : flag(f) { flag = true; }
  ~TMddGuard() { flag = false; }
};

void setKey(TDataSet* ds, const char* keyField, int key) { SetRowKey(ds, keyField, key); }
void clearKey(TDataSet* ds, const char* keyField) { ClearRowKey(ds, keyField); }

// The joins of the complete goods group for a definition that had none.
void copyCompleteJoins(TDataSetDef* def) { def->MergeJoinTables(RequireInvCommonDD().dsd_MatComplete); }

// The item or one of its groups (a code that is a prefix of the item's) in
// a relation to a warehouse; the range lets the code's index serve.
const char kRelatedStock[] =
    "mst_Key from _MatStock inner join _Mats m1 on mst_MatKey = m1.mat_Key "
    "inner join _Mats m2 on (m2.mat_Code >= m1.mat_Code) and (m2.mat_Code < (m1.mat_Code || ':')) ";

// Only asks whether the result has a first row, so duplicates from the joins do not matter. No row
// gives false.
bool hasRow(const QString& sql, const QVariantList& params) {
  bool found = false;
  RunInvQuery(sql, params, [&](TOrvaCDS& ds) { found = !ds.Eof(); });
  return found;
}

}  // namespace

// ---- the goods groups in code order ----

TDataSet* TMatAccess::GetDataSet() { return ds_; }

void TMatAccess::PrepareQuery() {
  ds_->Close();
  // The column order is a contract with ReadFields, which takes the bar code by position 5; add
  // new columns at the end. Ordering by code puts a group just before what lies under it, since a
  // prefix sorts ahead of longer codes: "12", then "1203", then "13".
  ds_->CommandText = QStringLiteral(
      "mat_Key, mat_Code, mat_Name, mat_OName, mat_Level, mat_BarCode from _Mats where mat_CDC > 0 order by mat_Code");
  ds_->Params().Clear();
}

// ReadFields casts each node to this type without a check, so the two must change together.
TTreeAccessInf* TMatAccess::CreateInf() { return new TMatTreeAccessInf; }

// The base class reads its own columns first; only the bar code, which this tree adds, is read
// here.
void TMatAccess::ReadFields(TTreeAccessInf* inf, TDataSet* dataSet) {
  TTreeAccess::ReadFields(inf, dataSet);
  static_cast<TMatTreeAccessInf*>(inf)->BarCode = dataSet->Fields()[5]->AsString();
}

// ---- the module ----

TMatsDD_DM::TMatsDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareInvBaseModule(StaticClassInfo());
  if (!MatsDD_DM)
    MatsDD_DM = this;
}

TMatsDD_DM::~TMatsDD_DM() {
  // The hook registered in DataModuleCreate captures this, so it has to go before the object does;
  // otherwise the application object could call into a destroyed module.
  RemoveAccCltAppHook(this);
  if (MatsDD_DM == this)
    MatsDD_DM = nullptr;
}

QStringList TMatsDD_DM::DfmResources() const { return {InvBaseModuleText("TMatsDD_DM")}; }

TMatsDD_DM& RequireMatsDD() {
  if (!MatsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TMatsDD_DM is not made"));
  return *MatsDD_DM;
}

// Merges the complete goods group only into a definition that has a field named dsd_MatComplete,
// the marker that asks for it. The read-only pass runs either way and covers every field of the
// definition, not just the merged ones, so a field that must stay editable has to be reopened
// after this call.
void AddCompleteMatFields(TDataSetDef* def) {
  TDataSetDef* group = RequireInvCommonDD().dsd_MatComplete;
  if (def->IndexOfField(QStringLiteral("dsd_MatComplete")) >= 0)
    def->MergeGroup(group, false);
  for (int i = 0; i < def->Fields()->Count(); ++i)
    def->Fields()->GetItem(i)->ReadOnly = true;
}

void TMatsDD_DM::DataModuleCreate(TObject*) {
  // The variables of the goods prints (300 to 302).
  TMatPrnParams::DeclareMatPrintVars(dd_Mats);
  // The masters of the relations show the item read-only.
  for (TDataSetDef* master : {dsd_MatStock, dsd_MatMinorUnits, dsd_MatStdPrices}) {
    // The joins go in along with the fields, because the merged fields come from tables that the
    // master's own definition did not join.
    copyCompleteJoins(master);
    AddCompleteMatFields(master);
    // The item's key names the row the list's saved rows hang under.
    if (TDDField* key = master->FindField(QStringLiteral("mat_Key")))
      key->ProviderFlags |= pfInKey;
  }
  // The list keeps its own joins.
  AddCompleteMatFields(dsd_MatList);
  // Merged directly instead of through AddCompleteMatFields, so this definition needs no marker
  // field and its fields do not go through the read-only pass.
  copyCompleteJoins(dsd_MatInfo);
  dsd_MatInfo->MergeGroup(RequireInvCommonDD().dsd_MatComplete, false);
  for (const char* name : {"mat_FinPatPriceMethod", "mat_IsService"})
    if (TDDField* f = dsd_MatInfo->FindField(l1(name)))
      f->AlwaysUsed = true;
  // The units' names come from the list of the application object, made
  // after this module.
  AddAccCltAppHook(this, [this](TAccCltApp& a) {
    // Both names are tried on both definitions; the null test skips the one a definition does not
    // have.
    for (TDataSetDef* def : {dsd_Mats, dsd_MinorUnits})
      for (const char* name : {"mat_UnitName", "mmu_UnitName"})
        if (TDDField* f = def->FindField(l1(name)))
          f->LookupDataSet = a.UnitsDS();
  });
}

// Looks for the value's source in a fixed order: the component, then the sender, then the sender's
// chain of owners. The first match answers and the search stops. When nothing matches, VData is
// left as it came in.
void TMatsDD_DM::dd_MatsGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  if (auto* source = dynamic_cast<IMatVDataSource*>(AComp)) {
    source->GetMatVData(VField->ContentId, VData);
    return;
  }
  if (auto* sender = dynamic_cast<IMatVDataSource*>(ASender)) {
    sender->GetMatVData(VField->ContentId, VData);
    return;
  }
  // A print's cells are owned by its report, the report by the template.
  for (auto* c = dynamic_cast<TComponent*>(ASender); c; c = c->Owner())
    if (auto* owner = dynamic_cast<IMatVDataSource*>(c)) {
      owner->GetMatVData(VField->ContentId, VData);
      return;
    }
}

// Templates use the same search; a print cell usually gets its answer from the last step, the walk
// up the owners.
void TMatsDD_DM::dd_MatsGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  dd_MatsGetVDataInFrame(ASender, AComp, VField, VData);
}

// ---- look-ups ----

bool TMatsDD_DM::MatAllowedInStock(int stockKey, int matKey) {
  // A key of zero or less means nothing is chosen, so the answer is no without a query.
  if (stockKey <= 0 || matKey <= 0)
    return false;
  // The range in kRelatedStock stands for "starts with". For a group "12" it is from "12" up to
  // "12:", and as ':' follows '9' in ASCII, "1203" falls inside and "13" outside. An item's own
  // code also lies in its own range, so a direct relation counts as well as one through a group.
  // The parameters must follow the order of the question marks: warehouse, then item.
  return hasRow(l1(kRelatedStock) + QStringLiteral("where (mst_StockKey = ?) and (m2.mat_Key = ?)"),
                {stockKey, matKey});
}

// Decides in steps: an unknown item is not sellable; an item with its own flag set is, whatever
// the warehouse; kind 2 without the flag is not; any other item is sellable if a warehouse related
// to it, or to a group above it, is sellable.
bool TMatsDD_DM::IsMatSellable(int stockKey, int matKey) {
  if (matKey <= 0)
    return false;
  bool found = false, sellable = false;
  int kind = 0;
  // The fields are read by position: mat_CDC takes 0, so the flag is 1 and the kind is 2.
  RunInvQuery(QStringLiteral("mat_CDC, mat_IsSellable, mat_IsService from _Mats where mat_Key = ?"), {matKey},
              [&](TOrvaCDS& ds) {
                found = !ds.Eof();
                if (found) {
                  sellable = ds.Fields()[1]->AsBoolean();
                  kind = ds.Fields()[2]->AsInteger();
                }
              });
  if (!found)
    return false;
  if (sellable)
    return true;
  if (kind == 2)
    return false;
  QString sql =
      l1(kRelatedStock) +
      QStringLiteral("inner join _Stocks on mst_StockKey = st_Key where (m2.mat_Key = ?) and (st_IsSellable = 1)");
  QVariantList params{matKey};
  // With a warehouse given, only that one may make the item sellable. With zero or less, any
  // related warehouse is enough.
  if (stockKey > 0) {
    sql += QStringLiteral(" and (st_Key = ?)");
    params << stockKey;
  }
  return hasRow(sql, params);
}

// Reads only the item's own relation to the warehouse. Unlike MatAllowedInStock it does not climb
// to the groups, so an item allowed through its group alone gives an empty place.
QString TMatsDD_DM::GetMatStockLocation(int stockKey, int matKey) {
  if (stockKey <= 0 || matKey <= 0)
    return QString();
  // The data set is made on first use and kept, so repeated look-ups share one; GetMatBarCode uses
  // the same object.
  if (!ownCDS_)
    ownCDS_ = std::make_unique<TOrvaCDS>();
  QString location;
  RunInvQuery(*ownCDS_, QStringLiteral("mst_Location from _MatStock where (mst_StockKey = ?) and (mst_MatKey = ?)"),
              {stockKey, matKey}, [&](TOrvaCDS& ds) {
                if (!ds.Eof())
                  location = ds.Fields()[0]->AsString();
              });
  return location;
}

QString TMatsDD_DM::GetMatKindCaption(int kind) const {
  const TDDField* f = dsd_Mats ? dsd_Mats->FindField(QStringLiteral("mat_IsService")) : nullptr;
  if (!f)
    return QString();
  // ValueList and PickList are parallel: the position of the kind's number in the first picks the
  // caption in the second. If the values were 0, 1, 2, kind 1 would give the second caption. An
  // unlisted kind, or a caption list that is too short, gives an empty string.
  const int at = f->ValueList()->IndexOf(QString::number(kind));
  return at >= 0 && at < f->PickList()->Count() ? f->PickList()->Strings(at) : QString();
}

// Gives, for example, "(1203)  Bolt" for code 1203 and name Bolt, and an empty string for an
// unknown key. Level, digits and kind are taken only because the call returns them.
QString TMatsDD_DM::GetMatCaption(int matKey) {
  QString code, name;
  int level = 0, digits = 0, kind = 0;
  if (!RequireInvApp().GetMatInf(matKey, code, level, digits, name, kind))
    return QString();
  return FormatV(QStringLiteral("(%s)  %s"), code, name);
}

// An empty result can mean an unknown item or an item without a bar code; callers cannot tell
// which.
QString TMatsDD_DM::GetMatBarCode(int matKey) {
  if (!ownCDS_)
    ownCDS_ = std::make_unique<TOrvaCDS>();
  QString barCode;
  RunInvQuery(*ownCDS_, QStringLiteral("mat_BarCode from _Mats where mat_Key = ?"), {matKey}, [&](TOrvaCDS& ds) {
    if (!ds.Eof())
      barCode = ds.Fields()[0]->AsString();
  });
  return barCode;
}

// The outputs are reset first and filled only on a single match, so after false the key is -1 and
// the code is empty.
bool TMatsDD_DM::FindMatByBarCode(const QString& barCode, int& key, QString& code) {
  key = -1;
  code.clear();
  int rows = 0, k = -1;
  QString c;
  RunInvQuery(QStringLiteral("mat_Key, mat_Code from _Mats where mat_BarCode = ?"), {QVariant(barCode)},
              [&](TOrvaCDS& ds) {
                // Stops after two rows, which is enough to tell one item from several. The values
                // go to locals first, so an ambiguous bar code never reaches the caller's key and
                // code.
                for (; !ds.Eof() && rows < 2; ds.Next(), ++rows) {
                  k = ds.Fields()[0]->AsInteger();
                  c = ds.Fields()[1]->AsString();
                }
              });
  // A bar code two items share names neither.
  if (rows != 1)
    return false;
  key = k;
  code = c;
  return true;
}

// ---- handlers ----

void TMatsDD_DM::validateKey(TField* keyField, const char* table, const char* keyColumn, const char* message) {
  // Refilling the joined fields writes the code and name fields, whose own handlers would
  // otherwise resolve them and set the key again. The guard mutes them until the refill ends or
  // throws.
  TMddGuard guard(validating_);
  if (!RequireInvApp().UpdateJoinTableFields(l1(table), l1(keyColumn), QString(), keyField))
    throw Exception(u(message));
}

void TMatsDD_DM::mfp_KeyValidate(TField* Sender) { validateKey(Sender, "_MatFinPats", "mfp_Key", SMatFinPatNotFound); }

// An empty code clears the key. Otherwise ValidateFinPatCode takes the code by reference and may
// hand back a different one, which is why the typed number is kept for comparison.
void TMatsDD_DM::mfp_CodeValidate(TField* Sender) {
  if (validating_)
    return;
  TDataSet* ds = Sender->DataSet();
  if (Sender->IsNull() || Sender->AsString().trimmed().isEmpty()) {
    clearKey(ds, "mat_FinPatKey");
    return;
  }
  const int typed = Sender->AsInteger();
  int code = typed, key = 0;
  if (!MatFinPatsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TMatFinPatsDD_DM is not made"));
  MatFinPatsDD_DM->ValidateFinPatCode(code, key);
  // The key is written before the possible Abort. If 7 was typed and 12 chosen, the row already
  // holds 12's key and Abort then silently refuses the 7, so the typed number does not overwrite
  // the chosen code.
  setKey(ds, "mat_FinPatKey", key);
  // A pick from the list: the re-read joined fields show the chosen one.
  if (code != typed)
    Abort();
}

// Leaving the dialog without a choice changes nothing and raises no error, unlike a failed
// validation.
void TMatsDD_DM::mfp_CodeEditBtnClick(TObject* Sender) {
  TEllipsisTarget target(Sender);
  int code = TypedNumber(target.Text()), key = 0;
  if (!SelectMatFinPatByDlg(key, code))
    return;
  // A data-bound control gets the key, and its visible code follows from the key's validation. A
  // loose edit has no row behind it, so it gets the code as text.
  if (target.Field())
    setKey(target.Field()->DataSet(), "mat_FinPatKey", key);
  else
    target.SetText(QString::number(code));
}

void TMatsDD_DM::msfp_KeyValidate(TField* Sender) {
  validateKey(Sender, "_MatSalesFinPats", "msfp_Key", SMatSalesFinPatNotFound);
}

void TMatsDD_DM::msfp_CodeValidate(TField* Sender) {
  if (validating_)
    return;
  TDataSet* ds = Sender->DataSet();
  if (Sender->IsNull() || Sender->AsString().trimmed().isEmpty()) {
    clearKey(ds, "mat_SalesFinPatKey");
    return;
  }
  const int code = Sender->AsInteger();
  int key = 0;
  // The code is looked up here directly; key stays 0 when no row matches, which leads on to the
  // picker.
  RunInvQuery(QStringLiteral("msfp_Key from _MatSalesFinPats where msfp_Code = ?"), {code}, [&](TOrvaCDS& q) {
    if (!q.Eof())
      key = q.Fields()[0]->AsInteger();
  });
  if (key > 0) {
    setKey(ds, "mat_SalesFinPatKey", key);
    return;
  }
  // An unknown code: the patterns' list when there is one.
  QString text = QString::number(code);
  if (!InvPickers::Pick(InvPickers::TKind::SalesFinPat, 0, text, key))
    throw Exception(u(SMatSalesFinPatNotFound));
  // The typed code matched no row, so every pick differs from it and Abort follows without a
  // comparison. The key must be set first, as Abort ends the handler.
  setKey(ds, "mat_SalesFinPatKey", key);
  Abort();
}

void TMatsDD_DM::msfp_CodeEditBtnClick(TObject* Sender) {
  TEllipsisTarget target(Sender);
  QString text = QString::number(TypedNumber(target.Text()));
  int key = 0;
  if (!InvPickers::Pick(InvPickers::TKind::SalesFinPat, 0, text, key))
    return;
  if (target.Field())
    setKey(target.Field()->DataSet(), "mat_SalesFinPatKey", key);
  else
    target.SetText(text);
}

void TMatsDD_DM::mst_StockKeyValidate(TField* Sender) { validateKey(Sender, "_Stocks", "st_Key", SMatStockNotFound); }

// Follows the same steps as mfp_CodeValidate: empty clears the key, a known code sets it, and a
// code replaced during validation sets the key and then aborts the typed value.
void TMatsDD_DM::mst_StockCodeValidate(TField* Sender) {
  if (validating_)
    return;
  TDataSet* ds = Sender->DataSet();
  if (Sender->IsNull() || Sender->AsString().trimmed().isEmpty()) {
    clearKey(ds, "mst_StockKey");
    return;
  }
  const int typed = Sender->AsInteger();
  int code = typed, key = 0;
  RequireStocksDD().ValidateStockCode(code, key);
  setKey(ds, "mst_StockKey", key);
  if (code != typed)
    Abort();
}

void TMatsDD_DM::mst_StockCodeBtnClick(TObject* Sender) {
  TEllipsisTarget target(Sender);
  int code = TypedNumber(target.Text()), key = 0;
  if (!SelectStockByDlg(key, code))
    return;
  if (target.Field())
    setKey(target.Field()->DataSet(), "mst_StockKey", key);
  else
    target.SetText(QString::number(code));
}

void TMatsDD_DM::det_KeyValidate(TField* Sender) { validateKey(Sender, "_Dets", "det_Key", SMatDetNotFound); }

// The flag is tested before the shared helper runs, so a code filled in by det_KeyValidate is not
// resolved a second time.
void TMatsDD_DM::det_CodeValidate(TField* Sender) {
  if (!validating_)
    ValidateDetCode(Sender, "mat_SalesDetKey");
}

void TMatsDD_DM::det_CodeEditBtnClick(TObject* Sender) { PickDetByCode(Sender, "mat_SalesDetKey"); }

void TMatsDD_DM::det_NameEditBtnClick(TObject* Sender) { PickDetByName(Sender, "mat_SalesDetKey"); }

// A typed name is not used to find a row here; choosing by name is left to det_NameEditBtnClick.
void TMatsDD_DM::det_NameValidate(TField* Sender) {
  if (!validating_)
    ClearKeyOnEmpty(Sender, "mat_SalesDetKey");
}

// A null flag counts as not approximate, so the tolerance is enabled only when the flag is set to
// true.
void TMatsDD_DM::mmu_ApproxDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  const bool approximate = !AField->IsNull() && AField->AsBoolean();
  if (auto* ds = dynamic_cast<TOrvaCDS*>(ADataSet))
    ds->EnableFieldCtrls(QStringLiteral("mmu_Tolerance"), approximate, nullptr, false);
}

void TMatsDD_DM::mat_KeyValidate(TField* Sender) { validateKey(Sender, "_Mats", "mat_Key", SMatNotFound); }

void TMatsDD_DM::mat_CodeValidate(TField* Sender) {
  if (validating_)
    return;
  TDataSet* ds = Sender->DataSet();
  // The code is handled as text, not as a number as for patterns and warehouses, so leading zeros
  // and the "/" sign survive.
  const QString typed = Sender->AsString().trimmed();
  if (typed.isEmpty()) {
    clearKey(ds, "nmtrp_MatKey2");
    return;
  }
  int key = 0;
  // "//", a code ending in "/" and an unknown code go to the picker.
  if (typed != QLatin1String("//") && !typed.endsWith(QLatin1Char('/'))) {
    int l = 0, digits = 0, kind = 0;
    QString name;
    // Only the key is needed from this call. A known code such as "1203" ends here with the key
    // set and no picker; "12/" never gets this far.
    if (RequireInvApp().GetMatInfByCode(typed, key, l, digits, name, kind)) {
      setKey(ds, "nmtrp_MatKey2", key);
      return;
    }
  }
  // The picker starts from the typed text, slash included. Closing it without a choice throws, so
  // an unresolved code is not accepted into the field.
  QString code = typed;
  if (!InvPickers::Pick(InvPickers::TKind::Goods, 0, code, key))
    throw Exception(u(SMatNotFound));
  setKey(ds, "nmtrp_MatKey2", key);
  Abort();
}

void TMatsDD_DM::mat_CodeEditBtnClick(TObject* Sender) {
  TEllipsisTarget target(Sender);
  QString code = KeepCodeChars(target.Text(), false);
  int key = 0;
  if (!InvPickers::Pick(InvPickers::TKind::Goods, 0, code, key))
    return;
  if (target.Field())
    setKey(target.Field()->DataSet(), "nmtrp_MatKey2", key);
  else
    target.SetText(code);
}

void TMatsDD_DM::mat_StrFieldValidate(TField* Sender) {
  if (!validating_)
    ClearKeyOnEmpty(Sender, "nmtrp_MatKey2");
}

void TMatsDD_DM::mat_StrFieldEditBtnClick(TObject* Sender) {
  // The columns share this handler, so the field behind the control decides which kind of search
  // to open. A control without a field has nothing to fill and ends silently.
  TField* field = ControlField(Sender);
  if (!field)
    Abort();
  // A column's position here is the mode passed to the picker, for example 2 for nmtrp_MatPartNum.
  // Reordering the list changes the search, and a new entry needs the loop's limit of 5 raised.
  static const char* const kColumns[] = {"nmtrp_MatName", "nmtrp_MatOName", "nmtrp_MatPartNum", "nmtrp_MatDesc",
                                         "nmtrp_MatODesc"};
  int mode = -1;
  for (int i = 0; i < 5; ++i)
    if (field->FieldName.compare(l1(kColumns[i]), Qt::CaseInsensitive) == 0)
      mode = i;
  // A field outside the list has no search mode, so the click ends without a message.
  if (mode < 0)
    Abort();
  QString text = field->AsString();
  int key = 0;
  // Only the key is used from the pick; the text fields are refilled from the chosen item's row.
  if (InvPickers::Pick(InvPickers::TKind::GoodsByName, mode, text, key))
    setKey(field->DataSet(), "nmtrp_MatKey2", key);
}

// The typed text serves only as a search term and is not assigned to the field here; what the
// field shows comes from the item whose key is set.
void TMatsDD_DM::mat_BarcodeSetText(TField* Sender, const QString& Text) {
  if (validating_)
    return;
  TDataSet* ds = Sender->DataSet();
  const QString typed = Text.trimmed();
  if (typed.isEmpty()) {
    clearKey(ds, "nmtrp_MatKey2");
    return;
  }
  int key = -1;
  QString code;
  if (FindMatByBarCode(typed, key, code)) {
    setKey(ds, "nmtrp_MatKey2", key);
    return;
  }
  // None, or several sharing it: the bar-code search chooses.
  QString barCode = typed;
  // A failed FindMatByBarCode leaves the key at -1, so it is put back to 0, the value the other
  // handlers give the picker.
  key = 0;
  if (!InvPickers::Pick(InvPickers::TKind::GoodsByBarCode, 0, barCode, key))
    throw Exception(u(SMatNotFound));
  setKey(ds, "nmtrp_MatKey2", key);
  Abort();
}

void TMatsDD_DM::mat_BarCodeEditBtnClick(TObject* Sender) {
  TEllipsisTarget target(Sender);
  QString barCode = target.Text();
  int key = 0;
  if (!InvPickers::Pick(InvPickers::TKind::GoodsByBarCode, 0, barCode, key))
    return;
  if (target.Field())
    setKey(target.Field()->DataSet(), "nmtrp_MatKey2", key);
  else
    target.SetText(barCode);
}

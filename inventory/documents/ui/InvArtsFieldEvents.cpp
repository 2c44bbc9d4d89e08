// The field events of the sheet definitions (TInvArtsDD_DM): the key
// validators that check a key and refresh its joined columns, the code
// validators that resolve a typed code, and the rules between a line's
// kind, counterparty kind, price and amount. A handler tells the fields it
// serves by their names; one called for a field it does not know aborts
// silently.
#include "accounting/accounts/ui/DetBaseDD_DM.h"
#include "accounting/vouchers/ui/ArtLineHandlers.h"
#include "client/AmountArith.h"
#include "client/TextFilters.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/ForcedField.h"
#include "inventory/base/ui/BatchParams.h"
#include "inventory/base/ui/InvBatchesDD_DM.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/base/ui/InvQrtArtsParams.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/base/ui/ProformaRefs.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/SelectMatByNameFrame.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/InvLineRules.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/DispatchInvPreDlg.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvRetRefPicker.h"
#include "inventory/documents/ui/InvTransListCDSFrame.h"
#include "inventory/documents/ui/MatAmountFormulaDlg.h"
#include "inventory/documents/ui/MinorUnitDlg.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"

namespace {

// Fetches the application object and throws when there is none, so the callers below can chain
// calls on the reference without a null check.
TAccCltApp& ifeApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the sheet definitions need the application object"));
  return *a;
}

// The field's family prefix: "itr", "iart", "iptr", "ipart".
QString ifePrefix(const TField* f) { return f->FieldName.section(QLatin1Char('_'), 0, 0).toLower(); }

// The unit price: the price over the absolute amount, 0 for no amount.
void ifeSetFee(TDataSet* ds) {
  // A row without the fee column is left alone, so validators shared by different row layouts may
  // call this freely.
  TField* fee = SheetField(ds, "itr_Fee");
  if (!fee)
    return;
  TField* amount = SheetField(ds, "itr_Amount");
  TField* price = SheetField(ds, "itr_Price");
  // A missing column and a null value both count as zero. The sign is taken off the amount only,
  // so the fee carries the sign of the price.
  const qint64 a = amount && !amount->IsNull() ? amount->AsCurrency().raw() : 0;
  const qint64 p = price && !price->IsNull() ? price->AsCurrency().raw() : 0;
  const qint64 absA = a < 0 ? -a : a;
  // Both four-decimal fixed point: p / a in ten-thousandths, rounded half
  // away from zero.
  qint64 raw = 0;
  // With price 20.0000 (raw 200000) and amount 3.0000 (raw 30000) the quotient is 66666, remainder
  // 20000; twice the remainder reaches 30000, so raw becomes 66667, a fee of 6.6667. With price
  // 10.0000 the remainder is 10000 and the fee stays 3.3333. A zero amount skips the division and
  // writes 0.
  if (absA != 0) {
    // The scaling by 10000 is done in 128 bits because the product of a large raw price would not
    // fit in 64.
    const __int128 num = __int128(p) * 10000;
    // Integer division truncates toward zero and the remainder takes the sign of the numerator.
    // The remainder is therefore made positive before the half test, and the sign of the numerator
    // decides whether the correction is 1 or -1; price -20.0000 over 3.0000 gives -6.6667.
    __int128 q = num / absA, r = num % absA;
    if (r < 0)
      r = -r;
    if (2 * r >= absA)
      q += num < 0 ? -1 : 1;
    raw = qint64(q);
  }
  SheetWriteField(fee, QVariant::fromValue(Currency::fromRaw(raw)));
}

}  // namespace

// ---- what the field events of the sheets and their kin share ----

bool SheetFieldIs(const TField* f, const char* name) {
  // Field names are compared without regard to case, in line with ifePrefix, which lower-cases the
  // prefix it returns.
  return f->FieldName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Writes only when the column exists and holds something, so clearing an empty or absent column
// causes no write on the row.
void SheetClearField(TDataSet* ds, const char* name) {
  if (TField* f = SheetField(ds, name); f && !f->IsNull())
    SheetWriteField(f, QVariant());
}

// Resolves a typed batch code to its key within the limits of p. The key is written first and the
// code only afterwards, if the check settled on another one. Writing the code can call the field's
// validator again, so a caller needs a guard of its own, as iptr_BatchCodeValidate has.
void SheetBatchCodeValidate(TField* code, const char* keyField, const TBatchParams& p) {
  // A row without the key column has nothing to resolve into, so the code is accepted as typed.
  TField* key = code->DataSet()->FindField(QString::fromLatin1(keyField));
  if (!key)
    return;
  int typed = code->IsNull() ? 0 : code->AsInteger();
  // Null, zero and negative codes all mean no batch: the key is cleared without asking the batch
  // module.
  if (typed <= 0) {
    key->Clear();
    return;
  }
  int found = 0;
  RequireInvBatchesDD().ValidateBatchCode(typed, found, &p);
  key->SetAsInteger(found);
  // The check may hand back a different code through its first argument; an unchanged code is not
  // written a second time.
  if (typed != code->AsInteger())
    code->SetAsInteger(typed);
}

// Lets the user choose a batch and writes its code only. Finding the key is left to the code's
// validator, so a picked code and a typed one take the same path.
void SheetBatchCodePick(TField* code, const TBatchParams& p) {
  TDataSet* line = code->DataSet();
  int typed = code->IsNull() ? 0 : code->AsInteger(), key = 0;
  if (!SelectBatchByDlg(&p, typed, key))
    return;
  // Only a browsing row has to be put into edit first; one being inserted or edited already
  // accepts the write.
  if (line->State() == TDataSetState::dsBrowse)
    line->Edit();
  code->SetAsInteger(typed);
}

// The common tail of the key validators: it refreshes the columns joined through the key and turns
// a failed look-up into the caller's message.
void SheetLookupKey(TField* key, const char* table, const char* keyColumn, const char* message) {
  // A null table is how SheetJoinTableOf reports a field its caller does not serve. Abort throws,
  // so the code below can rely on the pointer.
  if (!table)
    Abort();
  if (!ifeApp().UpdateJoinTableFields(QString::fromLatin1(table), QString::fromLatin1(keyColumn), QString(), key))
    throw Exception(u8(message));
}

// Clears the key behind a text column, so that a text entered by hand no longer claims to belong
// to a linked record. A row without the key column refuses the entry, because the text could not
// be unlinked.
void SheetUnlink(TField* text, const QString& keyName) {
  TDataSet* ds = text->DataSet();
  TField* key = ds->FindField(keyName);
  if (!key)
    Abort();
  // The key cannot be cleared on a browsing row, so the row is put into edit first.
  if (ds->State() == TDataSetState::dsBrowse)
    ds->Edit();
  key->Clear();
}

// A reference text can be emptied by hand but not typed: any text that is not blank aborts, and a
// blank one clears the key. While validating is true the text is being written by a key look-up
// and must pass untouched, or the look-up would undo its own link.
void SheetReference(TField* text, bool validating, const QString& keyName) {
  if (validating)
    return;
  if (!text->AsString().trimmed().isEmpty())
    Abort();
  SheetUnlink(text, keyName);
}

// Controls are registered with the root data set, so the request goes there together with the
// definition of the nested set that owns the field. It does nothing when the root is not a
// TDynamicCDS or the set lacks the field. Note that decidedOnly is passed on negated.
void SheetEnableField(TClientDataSet* ds, const char* field, bool enabled, bool decidedOnly) {
  auto* root = dynamic_cast<TDynamicCDS*>(TOrvaCDS::GetRootDataSet(ds));
  if (!root || !ds->FindField(QString::fromLatin1(field)))
    return;
  root->EnableFieldCtrls(QString::fromLatin1(field), enabled, root->FindDataSetDef(ds), !decidedOnly);
}

// Reduces the text of a button's field to its code characters, so that a chooser starts from a
// usable code.
QString SheetButtonCode(TField* f) { return KeepCodeChars(f->AsString().trimmed(), false); }

// Writes only the key. The joined code and name columns follow through the key's validator, which
// is why the choosers here do not write them.
void SheetWritePicked(TField* keyField, int key) {
  TDataSet* ds = keyField->DataSet();
  if (ds->State() == TDataSetState::dsBrowse)
    ds->Edit();
  keyField->SetAsInteger(key);
}

// Runs a chooser for the field behind a button. The chooser is not opened for a read-only field or
// a row without the key column, and a result of 0 or less means nothing was chosen and leaves the
// row unchanged.
void SheetPickInto(TObject* sender, const char* keyName, const std::function<int(TField*)>& pick) {
  TField* f = SheetSenderField(sender);
  if (!f || f->ReadOnly)
    return;
  TField* keyField = SheetField(f->DataSet(), keyName);
  if (!keyField)
    return;
  if (const int key = pick(f); key > 0)
    SheetWritePicked(keyField, key);
}

// The first matching name wins, and null stands for a field that is not listed. The result points
// at a string literal of the caller, which lives as long as the program, so it stays valid after
// the initializer list is gone.
const char* SheetJoinTableOf(const TField* f, std::initializer_list<std::pair<const char*, const char*>> table) {
  for (const auto& [field, join] : table)
    if (SheetFieldIs(f, field))
      return join;
  return nullptr;
}

// Resolves a typed centre code and writes the key, with side limiting which centres are accepted.
// An empty text unlinks the centre without a look-up.
void SheetCenterCodeValidate(TField* code, TField* keyField, int side) {
  const QString typed = code->AsString().trimmed();
  if (typed.isEmpty()) {
    keyField->Clear();
    return;
  }
  // The look-up may replace the code, so it works on a copy and the typed text is kept for the
  // comparison below.
  QString picked = typed;
  int key = 0, level = 0;
  ValidateInvCenterCode(ICPickLeaf, key, level, picked, side, true);
  keyField->SetAsInteger(key);
  // If the user typed 12 and the look-up settled on 1204, the key of 1204 is already written when
  // this aborts. The abort refuses only the typed 12; the code to show comes from the key's
  // look-up.
  if (picked != typed)
    Abort();
}

void SheetCenterPick(TField* f, TField* keyField, int side, bool byName) {
  // The name buttons open the chooser with this fixed text, the code buttons with the code now in
  // the field.
  QString code = byName ? QStringLiteral("//") : SheetButtonCode(f);
  int key = 0;
  if (SelectInvCenterByText(ICPickLeaf, code, key, side, true, false))
    SheetWritePicked(keyField, key);
}

void SheetStockPick(TField* f, TField* keyField) {
  // An empty or non-numeric text converts to 0, so the chooser then starts from code 0.
  int key = 0, code = SheetButtonCode(f).toInt();
  if (SelectStockByDlg(key, code))
    SheetWritePicked(keyField, key);
}

// Finds the sheet editor behind a field by climbing to the root data set and taking the first
// registered frame of the right type. The result is null when the field is null, its set is not a
// client data set, the root is not a TDynamicCDS or no such frame is registered, so callers have
// to test it.
TBaseInvArtCDSFrame* SheetEditorOf(TField* field) {
  auto* ds = field ? dynamic_cast<TClientDataSet*>(field->DataSet()) : nullptr;
  auto* root = ds ? dynamic_cast<TDynamicCDS*>(TOrvaCDS::GetRootDataSet(ds)) : nullptr;
  if (!root)
    return nullptr;
  for (TComponent* c : root->RegisteredFrames())
    if (auto* editor = dynamic_cast<TBaseInvArtCDSFrame*>(c))
      return editor;
  return nullptr;
}

// Posts the master row when a detail field is touched while that master is still being inserted. A
// master in edit or browse state is left as it is.
void PostMasterOfInsertedRow(TObject* sender) {
  TField* f = SheetSenderField(sender);
  auto* ds = f ? dynamic_cast<TClientDataSet*>(f->DataSet()) : nullptr;
  if (TClientDataSet* master = ds ? ds->MasterDataSet() : nullptr; master && master->State() == TDataSetState::dsInsert)
    master->Post();
}

// ---- key validators ----

void TInvArtsDD_DM::st_KeyValidate(TField* Sender) {
  // Checks the warehouse first and touches the row afterwards: existence, the user's right, the
  // editor's limits, then the joined columns and the columns that depend on the warehouse. A
  // refused key thus leaves the joined columns as they were.
  const QString prefix = ifePrefix(Sender);
  // Sheets, sheet lines, request sheets and request lines each join the warehouses under an alias
  // of their own. A wrong alias would refresh the columns of another join.
  const char* alias = prefix == QLatin1String("iart")    ? "_Stocks sta"
                      : prefix == QLatin1String("itr")   ? "_Stocks stt"
                      : prefix == QLatin1String("ipart") ? "_Stocks stpa"
                      : prefix == QLatin1String("iptr")  ? "_Stocks stpt"
                                                         : nullptr;
  if (!alias)
    Abort();
  // Refreshing the joined columns writes the code and name fields too. With the flag raised their
  // validators, such as st_CodeValidate, return at once instead of resolving the code again or
  // clearing the key.
  TSheetFlag flag(validating_);
  TAccCltApp& a = ifeApp();
  TDataSet* ds = Sender->DataSet();
  const int key = Sender->IsNull() ? 0 : Sender->AsInteger();
  // A null, zero or negative key skips the checks and goes straight to the refresh of the joined
  // columns.
  if (key > 0) {
    int code = 0, det = 0;
    bool restricted = false;
    QString name;
    if (!RequireStocksDD().GetStockInfo(key, code, restricted, name, det))
      throw Exception(u8(SInvStockNotFound));
    // The user's right is asked only for a restricted warehouse.
    if (restricted)
      a.RequireStockRight(key);
    // Without an editor on the root data set there are no sheet parameters to check the code
    // against, and the step is skipped.
    if (TBaseInvArtCDSFrame* editor = SheetEditorOf(Sender))
      editor->InvArtParams().CheckStockCode(code);
  }
  if (!a.UpdateJoinTableFields(QString::fromLatin1(alias), QStringLiteral("st_Key"), QString(), Sender))
    throw Exception(u8(SInvStockNotFound));
  if (SheetFieldIs(Sender, "itr_StockKey")) {
    // The line's account follows its warehouse; goods not kept there go.
    SheetClearField(ds, "tr_AccKey");
    const int mat = SheetFieldInt(ds, "itr_MatKey");
    if (mat > 0 && key > 0 && !RequireMatsDD().MatAllowedInStock(key, mat))
      SheetField(ds, "itr_MatKey")->Clear();
  } else if (SheetFieldIs(Sender, "iptr_StockKey")) {
    // A request line has no account to clear here, but its item is dropped under the same
    // condition as on a sheet line: both keys set and the item not allowed in the new warehouse.
    const int mat = SheetFieldInt(ds, "iptr_MatKey");
    if (mat > 0 && key > 0 && !RequireMatsDD().MatAllowedInStock(key, mat))
      SheetField(ds, "iptr_MatKey")->Clear();
  }
}

void TInvArtsDD_DM::ic_KeyValidate(TField* Sender) {
  // Unlike st_KeyValidate, which maps each prefix to an alias, this only admits the four known
  // families here and chooses between two aliases further down.
  const QString prefix = ifePrefix(Sender);
  if (prefix != QLatin1String("iart") && prefix != QLatin1String("itr") && prefix != QLatin1String("iptr") &&
      prefix != QLatin1String("ipart"))
    Abort();
  TSheetFlag flag(validating_);
  TAccCltApp& a = ifeApp();
  const int key = Sender->IsNull() ? 0 : Sender->AsInteger();
  if (key > 0) {
    // The right to a centre is checked by its code, not its key, so the code is fetched first;
    // failing to get it also shows that the key is unknown.
    QString code;
    if (!a.GetInvCenterCode(key, code))
      throw Exception(u8(SInvCenterNotFound));
    a.RequireInvCenterRight(code);
  }
  // Sheets and request sheets share one alias, and the lines of both share the other.
  const bool header = prefix == QLatin1String("iart") || prefix == QLatin1String("ipart");
  if (!a.UpdateJoinTableFields(header ? QStringLiteral("_InvCenters ica") : QStringLiteral("_InvCenters ict"),
                               QStringLiteral("ic_Key"), QString(), Sender))
    throw Exception(u8(SInvCenterNotFound));
  // The account of a sheet line depends on its centre as it does on its warehouse and item, so
  // changing any of the three keys clears it.
  if (SheetFieldIs(Sender, "itr_InvCenterKey"))
    SheetClearField(Sender->DataSet(), "tr_AccKey");
}

// Refreshes the item's columns and then drops what belonged to the previous item. Minor units are
// defined per item, as the query in iptr_AmountValidate shows, so a minor unit and amount kept
// from the old item would have no meaning for the new one.
void TInvArtsDD_DM::mat_KeyValidate(TField* Sender) {
  const bool line = SheetFieldIs(Sender, "itr_MatKey");
  if (!line && !SheetFieldIs(Sender, "iptr_MatKey"))
    Abort();
  // Raised before the look-up writes the joined code and text columns, so that mat_CodeValidate
  // and mat_StrFieldValidate do not react to them.
  TSheetFlag flag(validating_);
  if (!ifeApp().UpdateJoinTableFields(QStringLiteral("_Mats"), QStringLiteral("mat_Key"), QString(), Sender))
    throw Exception(u8(SInvMatNotFound));
  TDataSet* ds = Sender->DataSet();
  if (line) {
    // These columns are cleared only after the look-up succeeded; an unknown item has already
    // thrown and leaves them intact.
    SheetClearField(ds, "tr_AccKey");
    SheetClearField(ds, "itr_MinorUnit");
    SheetClearField(ds, "itr_MinorAmount");
  } else {
    SheetClearField(ds, "iptr_MinorUnit");
    SheetClearField(ds, "iptr_MinorAmount");
  }
}

// ---- code validators ----

void TInvArtsDD_DM::st_CodeValidate(TField* Sender) {
  // A raised flag means a key look-up is writing this code, and resolving it again would only
  // write the same key back.
  if (validating_)
    return;
  // The key column is found through the prefix, so one handler serves all the row families: a
  // field starting with itr_ leads to itr_StockKey, one starting with ipart_ to ipart_StockKey.
  TField* keyField = SheetField(Sender->DataSet(), (ifePrefix(Sender) + QStringLiteral("_StockKey")).toLatin1());
  if (!keyField)
    Abort();
  const QString typed = Sender->AsString().trimmed();
  if (typed.isEmpty()) {
    keyField->Clear();
    return;
  }
  // Text that is not a number becomes 0 and is handed to the check like any other code. Both
  // variables are filled in by the check.
  int code = typed.toInt(), key = 0;
  RequireStocksDD().ValidateStockCode(code, key);
  keyField->SetAsInteger(key);
  // Typing 007 gives the number 7, and since its text differs from what was typed, the field is
  // rewritten as 7. The flag keeps that write from starting another round of this validator.
  if (QString::number(code) != typed) {
    TSheetFlag flag(validating_);
    Sender->SetAsString(QString::number(code));
  }
}

namespace {

// Where a goods column's item goes: the row's key column, the warehouse it
// must be kept in (a line's own, which must be chosen first; a request
// line's, else its sheet's) and whether the line's kind sells it (6, 18,
// 30). False for a column of neither kind of line.
struct TIfeGoodsPlace {
  // Filled by ifeGoodsPlace; it must not be used when that returned false.
  TField* Key = nullptr;
  // Zero means that no warehouse narrows the choice, which can happen on a request line only.
  int Stock = 0;
  bool Sellable = false;
};

// Works on any column with a line prefix, not just the item code. It may also throw when a sheet
// line has no warehouse yet, so the buttons that call it show the same message as the validators.
bool ifeGoodsPlace(TField* f, TIfeGoodsPlace& place) {
  const bool line = f->FieldName.startsWith(QLatin1String("itr_"), Qt::CaseInsensitive);
  if (!line && !f->FieldName.startsWith(QLatin1String("iptr_"), Qt::CaseInsensitive))
    return false;
  TDataSet* ds = f->DataSet();
  place.Key = SheetField(ds, line ? "itr_MatKey" : "iptr_MatKey");
  if (!place.Key)
    return false;
  place.Stock = SheetFieldInt(ds, line ? "itr_StockKey" : "iptr_StockKey");
  if (line && place.Stock <= 0)
    throw Exception(u8(SInvStockBeforeMat));
  if (!line && place.Stock <= 0)
    if (auto* cds = dynamic_cast<TClientDataSet*>(ds))
      place.Stock = SheetFieldInt(cds->MasterDataSet(), "ipart_StockKey");
  const int kind = SheetFieldInt(ds, line ? "itr_TransKind" : "iptr_TransKind");
  place.Sellable = kind == 6 || kind == 18 || kind == 30;
  return true;
}

}  // namespace

void TInvArtsDD_DM::mat_CodeValidate(TField* Sender) {
  if (validating_)
    return;
  TIfeGoodsPlace place;
  // The name test stands first so that an unknown field aborts before ifeGoodsPlace can complain
  // about a missing warehouse.
  if (!(SheetFieldIs(Sender, "itr_MatCode") || SheetFieldIs(Sender, "iptr_MatCode")) || !ifeGoodsPlace(Sender, place))
    Abort();
  const QString typed = Sender->AsString().trimmed();
  if (typed.isEmpty()) {
    place.Key->Clear();
    return;
  }
  int key = 0;
  // The look-up may complete or replace the code, so the typed text is kept aside for the
  // comparison after the key is written.
  QString code = typed, name;
  ValidateMatCode(nullptr, MatPickLeaf, key, place.Sellable, place.Stock, MatKindGoods, code, name);
  place.Key->SetAsInteger(key);
  // Only a changed code is written back, under the flag that makes the nested call of this
  // validator return at once.
  if (code != typed) {
    TSheetFlag flag(validating_);
    Sender->SetAsString(code);
  }
}

// A typed bar code: the one item of that code the line may take, else the
// bar-code search; the key written (cleared for no text), the text itself
// the key's look-up's to show.
void TInvArtsDD_DM::mat_BarcodeSetText(TField* Sender, const QString& Text) {
  // Text set during a key look-up must not start a search of its own.
  if (validating_)
    return;
  TIfeGoodsPlace place;
  if (!ifeGoodsPlace(Sender, place))
    Abort();
  const QString typed = Text.trimmed();
  if (typed.isEmpty()) {
    place.Key->Clear();
    return;
  }
  // The bar code goes in as typed and comes back as that of the item found, which can differ when
  // the user chose another item in the search.
  QString barCode = typed, code;
  int key = 0;
  ValidateMatBarCode(MatPickLeaf, barCode, place.Sellable, place.Stock, MatKindGoods, key, code);
  place.Key->SetAsInteger(key);
  // The key of the chosen item is already written at this point; the abort refuses only the typed
  // text.
  if (barCode != typed)
    Abort();
}

// ---- the rules between a line's columns ----

void TInvArtsDD_DM::itr_TransKindValidate(TField* Sender) {
  TDataSet* ds = Sender->DataSet();
  // An empty kind has no rules to apply, so price and counterparty kind stay as they are.
  if (Sender->IsNull())
    return;
  const int kind = Sender->AsInteger();
  // These three kinds cannot be entered by hand, whatever the rest of the line holds.
  if (kind == 43 || kind == 48 || kind == 51)
    throw Exception(u8(SInvKindNotDirect));
  TField* price = SheetField(ds, "itr_Price");
  // The question is asked only if something would be lost. A null price or one of 0.0000 passes
  // silently to a kind that takes no price.
  if (!InvKindTakesPrice(kind) && price && !price->IsNull() && price->AsCurrency().raw() != 0) {
    // Answering no aborts the change of kind and so keeps the price; only yes lets the price be
    // zeroed.
    if (ShowMessageDlg(u8(SInvKindDropsPrice), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      Abort();
    price->SetAsInteger(0);
  }
  TField* opp = SheetField(ds, "itr_OppKind");
  // Kind 44 has no counterparty kind, and itr_TransKindDecideByValue disables the column for it as
  // well. Kind 45 gets the editor's default, but only into an empty column, so a choice already
  // made survives.
  if (kind == 44 && opp)
    opp->Clear();
  else if (kind == 45 && opp && opp->IsNull())
    if (TBaseInvArtCDSFrame* editor = SheetEditorOf(Sender))
      opp->SetAsInteger(editor->InvArtParams().DefaultOppKind());
}

void TInvArtsDD_DM::itr_OppKindValidate(TField* Sender) {
  // Only counterparty kind 2 keeps its detail, the same value for which itr_OppKindDecideByValue
  // enables those controls. Any other value, null included, has the editor drop it.
  if (!Sender->IsNull() && Sender->AsInteger() == 2)
    return;
  if (TBaseInvArtCDSFrame* editor = SheetEditorOf(Sender))
    editor->DropDedOppOnKindChange();
}

// The fee is derived from price and amount, so it is recomputed on every change of the price,
// whether or not a look-up is running.
void TInvArtsDD_DM::itr_PriceValidate(TField* Sender) { ifeSetFee(Sender->DataSet()); }

// Serves the amount of a sheet line and, told apart by prefix, further fields of sheet and request
// lines. The fee is recomputed before the flag is tested, so it also follows amounts written by
// code, while the question below is left for direct entry.
void TInvArtsDD_DM::itr_AmountValidate(TField* Sender) {
  TDataSet* ds = Sender->DataSet();
  const bool line = SheetFieldIs(Sender, "itr_Amount");
  if (line)
    ifeSetFee(ds);
  if (validating_)
    return;
  const bool sheetLine = line || ifePrefix(Sender) == QLatin1String("itr");
  const char* unit = sheetLine ? "itr_MinorUnit" : "iptr_MinorUnit";
  const char* amount = sheetLine ? "itr_MinorAmount" : "iptr_MinorAmount";
  // Without a minor unit there is nothing that a new amount could contradict.
  TField* minor = SheetField(ds, unit);
  if (!minor || minor->IsNull())
    return;
  // An amount entered directly no longer matches the minor amount it was derived from. Answering
  // no refuses the new amount.
  if (ShowMessageDlg(u8(SInvAmountDropsMinor), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  // Unit and amount are cleared together, since either one alone would say nothing.
  SheetClearField(ds, unit);
  SheetClearField(ds, amount);
}

// ---- look-ups of keys ----

namespace {

// The join table (with its alias) that serves the named field; null for a
// field the handler does not know.

}  // namespace

// The main and the minor unit are two joins of the same table, so each field must name its own
// alias, or the abbreviation of one would land in the columns of the other.
void TInvArtsDD_DM::ut_NumValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  SheetLookupKey(Sender,
                 SheetJoinTableOf(Sender, {{"itr_MatUnit", "_Units umat"},
                                     {"iptr_MatUnit", "_Units umat"},
                                     {"itr_MinorUnit", "_Units umu"},
                                     {"iptr_MinorUnit", "_Units umu"}}),
                 "ut_Num", SInvUnitNotFound);
}

// Serves one field only; for any other the table is null and SheetLookupKey aborts.
void TInvArtsDD_DM::mat_FinPatKeyValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  SheetLookupKey(Sender, SheetJoinTableOf(Sender, {{"itr_MatFinPatKey", "_MatFinPats"}}), "mfp_Key", SInvMatFinPatNotFound);
}

// Refreshes the batch columns of a request line after its batch key changed, by typing a code or
// by any other write of the key.
void TInvArtsDD_DM::iptr_BatchKeyValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  SheetLookupKey(Sender, SheetJoinTableOf(Sender, {{"iptr_InvBatchKey", "_InvBatches"}}), "ib_Key", SInvBatchNotFound);
}

namespace {

// Builds the batch filter of a request line. Validator and chooser both use it, so a batch that
// can be picked is judged by the same limits when its code is typed. The line gives its own key as
// the request line to exclude.
void ifeRequestBatchParams(TDataSet* line, TBatchParams& p) {
  p.MatKey = SheetFieldInt(line, "iptr_MatKey");
  p.States = bsHasRem;
  p.UseResInState = true;
  p.StockKey = SheetFieldInt(line, "iptr_StockKey");
  p.ExcludedPreTransKey = SheetFieldInt(line, "iptr_Key");
}

}  // namespace

void TInvArtsDD_DM::iptr_BatchCodeValidate(TField* Sender) {
  // This validator has a flag of its own: SheetBatchCodeValidate can write a corrected code into
  // this very field, and the nested call has to end here.
  if (settingReqBatch_)
    return;
  TSheetFlag flag(settingReqBatch_);
  TBatchParams p;
  ifeRequestBatchParams(Sender->DataSet(), p);
  SheetBatchCodeValidate(Sender, "iptr_InvBatchKey", p);
}

// A chosen code is written to the field and resolved by iptr_BatchCodeValidate, so no key is
// handled here.
void TInvArtsDD_DM::iptr_BatchCodeEditBtnClick(TObject* Sender) {
  TField* codeField = SheetSenderField(Sender);
  if (!codeField)
    return;
  TBatchParams p;
  ifeRequestBatchParams(codeField->DataSet(), p);
  SheetBatchCodePick(codeField, p);
}

// A row joins the users table several times, once for each role, and every role has its own alias.
// Request sheets and vouchers use different field names for corresponding roles, which is why two
// names can lead to one alias.
void TInvArtsDD_DM::u_NumValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  SheetLookupKey(Sender,
                 SheetJoinTableOf(Sender, {{"iptr_Inserter", "_Users ui"},
                                     {"art_InserterNum", "_Users ui"},
                                     {"iptr_Confirmer", "_Users uc"},
                                     {"art_CheckerNum", "_Users uc"},
                                     {"art_VerifierNum", "_Users uv"},
                                     {"iptr_Modifier", "_Users um"},
                                     {"art_ModifierNum", "_Users um"}}),
                 "u_Num", SInvUserNotFound);
}

// A kind that is not found throws here, so a sheet does not keep a kind whose columns could not be
// read.
void TInvArtsDD_DM::iak_KeyValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  SheetLookupKey(Sender, SheetJoinTableOf(Sender, {{"iart_InvArtKindKey", "_InvArtKinds"}}), "iak_Key",
                 SInvArtKindKeyNotFound);
}

void TInvArtsDD_DM::ipak_KeyValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  SheetLookupKey(Sender, SheetJoinTableOf(Sender, {{"ipart_InvPreArtKindKey", "_InvPreArtKinds"}}), "ipak_Key",
                 SInvPreArtKindNotFound);
}

// The sheet's department: the only look-up that leaves the flag alone.
void TInvArtsDD_DM::art_DeptValidate(TField* Sender) {
  SheetLookupKey(Sender, SheetJoinTableOf(Sender, {{"art_Dept", "_Depts"}}), "dpt_Num", SInvDeptNotFound);
}

// Does the same as art_DeptValidate for a request sheet, but with the flag raised while the joined
// columns are written.
void TInvArtsDD_DM::ipart_DeptValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  SheetLookupKey(Sender, SheetJoinTableOf(Sender, {{"ipart_Dept", "_Depts"}}), "dpt_Num", SInvDeptNotFound);
}

// ---- the lines a line refers to ----

namespace {

// The columns of a referred line, by the name they take after the
// definitions' prefix of the reference (itr_PriceRef, itr_DiffRef,
// iptr_ReturnRef, itr_InvPreTrans), written into those the row has. The
// definitions read them through derived tables in the system's SQL; a
// look-up of one row is a free statement, read here in plain joins of the
// tables with the key a parameter, its series and number put together and
// its amounts named.
using TIfeRefValues = std::vector<std::pair<const char*, QVariant>>;

// Joins prefix and suffix into a column name, so itr_PriceRef with Amount fills
// itr_PriceRefAmount. A column the row lacks is skipped, which lets rows with fewer columns share
// the same value lists.
void ifeWriteRef(TField* key, const char* prefix, const TIfeRefValues& values) {
  TDataSet* ds = key->DataSet();
  // Controls stay off while the columns are written, so they do not show a half-filled reference.
  ds->DisableControls();
  // Runs on every way out, an exception included, so the controls cannot stay disabled. The layout
  // event is sent before they are enabled again.
  Finally enable{[ds] {
    ds->DataEvent(TDataEvent::deLayoutChange);
    ds->EnableControls();
  }};
  for (const auto& [suffix, value] : values)
    if (TField* f = ds->FindField(QLatin1String(prefix) + QLatin1String(suffix)))
      ForceFieldValue(f, value);
}

QVariant ifeSeriesNum(TDataSet* q, const char* series, const char* num) {
  // Series 3 and number 125 give the text 3/125.
  return QStringLiteral("%1/%2")
      .arg(q->FieldByName(QLatin1String(series))->AsInteger())
      .arg(q->FieldByName(QLatin1String(num))->AsInteger());
}

// An inventory line a line refers to: its kind, amount and price, its
// voucher's numbers and date, its sheet's series and number; all empty for
// a null key.
TIfeRefValues ifeInvLineValues(const QVariant& lineKey, const char* message) {
  TIfeRefValues values;
  // No key still yields a full list, of empty values. Writing it wipes the columns of the former
  // reference, which would otherwise stay on the row.
  if (lineKey.isNull() || !lineKey.isValid()) {
    // These suffixes must match the list returned at the end; one missing here would keep its old
    // value when the reference is cleared.
    for (const char* s : {"TransKind", "Amount", "Price", "ArtNum", "ArtNumInDept", "Date", "SeriesNum"})
      values.emplace_back(s, QVariant());
    return values;
  }
  // The joins are inner ones, so a line whose sheet or voucher row is absent gives no row and is
  // reported like an unknown key.
  auto q = SheetRequestQuery(
      QStringLiteral(
          "itr_TransKind, itr_Amount, itr_Price, art_Num, art_NumInDept, art_Date, iart_Series, iart_Num "
          "from _InvTranses inner join _InvArts on itr_ArtKey = iart_ArtKey inner join _Arts on itr_ArtKey = "
          "art_Key where itr_Key = ?"),
      {qpInt(lineKey.toInt())}, {QStringLiteral("itr_Amount"), QStringLiteral("itr_Price")});
  // No query object and an empty result are treated alike, so a reference is never half written.
  if (!q || q->IsEmpty())
    throw Exception(u8(message));
  const auto v = [&](const char* column) { return q->FieldByName(QLatin1String(column))->Value(); };
  return {{"TransKind", v("itr_TransKind")},
          {"Amount", v("itr_Amount")},
          {"Price", v("itr_Price")},
          {"ArtNum", v("art_Num")},
          {"ArtNumInDept", v("art_NumInDept")},
          {"Date", v("art_Date")},
          {"SeriesNum", ifeSeriesNum(q.get(), "iart_Series", "iart_Num")}};
}

// Yields an invalid variant for a missing column as well as for a null one; callers test isValid
// to learn whether there is a reference.
QVariant ifeKeyValue(TField* key) { return key && !key->IsNull() ? key->Value() : QVariant(); }

}  // namespace

void SheetWriteInvLineRef(TField* key, const char* prefix, const char* message) {
  // The values are read before ifeWriteRef starts, so an unknown line throws while the row is
  // still unchanged.
  ifeWriteRef(key, prefix, ifeInvLineValues(ifeKeyValue(key), message));
}

// The request line an inventory line delivers: its reserve, amount, sheet
// and date, and the days from the request to the line.
void TInvArtsDD_DM::iptr_KeyValidate(TField* Sender) {
  // The flag is up because the series and number column written below has a validator,
  // itr_InvPreTransValidate, that would refuse any text not coming from a look-up.
  TSheetFlag flag(validating_);
  TIfeRefValues values;
  // Without a request line all five columns are emptied, so nothing of the former request remains.
  if (Sender->IsNull()) {
    for (const char* s : {"Reserved", "Amount", "SeriesNum", "Date", "DateDiff"})
      values.emplace_back(s, QVariant());
    ifeWriteRef(Sender, "itr_InvPreTrans", values);
    return;
  }
  auto q = SheetRequestQuery(QStringLiteral("iptr_Reserved, iptr_Amount, ipart_Series, ipart_Num, ipart_Date from "
                                            "_InvPreTranses inner join _InvPreArts on iptr_InvPreArtKey = ipart_Key "
                                            "where iptr_Key = ?"),
                             {qpInt(Sender->AsInteger())}, {QStringLiteral("iptr_Amount")});
  if (!q || q->IsEmpty())
    throw Exception(u8(SInvPreTransNotFound));
  TField* date = q->FieldByName(QStringLiteral("ipart_Date"));
  // The row may have no date column, or an empty one; the difference in days is then left empty
  // instead of being counted from zero.
  TField* lineDate = Sender->DataSet()->FindField(QStringLiteral("itr_Date"));
  // Both dates are cut to whole days before subtracting, so the time of day does not count:
  // 45012.75 less 45000.5 gives 12. A line dated before its request gives a negative number.
  values = {{"Reserved", q->FieldByName(QStringLiteral("iptr_Reserved"))->AsBoolean()},
            {"Amount", q->FieldByName(QStringLiteral("iptr_Amount"))->Value()},
            {"SeriesNum", ifeSeriesNum(q.get(), "ipart_Series", "ipart_Num")},
            {"Date", date->Value()},
            {"DateDiff", lineDate && !lineDate->IsNull() && !date->IsNull()
                             ? QVariant(int(lineDate->AsDateTime()) - int(date->AsDateTime()))
                             : QVariant()}};
  ifeWriteRef(Sender, "itr_InvPreTrans", values);
}

// The price reference's columns show the changed line while the line has
// no price reference of its own (the definitions join them so).
void TInvArtsDD_DM::itr_PriceRefKeyValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  const QVariant own = ifeKeyValue(Sender);
  const QVariant shown =
      own.isValid() ? own : ifeKeyValue(Sender->DataSet()->FindField(QStringLiteral("itr_DiffRefKey")));
  ifeWriteRef(Sender, "itr_PriceRef", ifeInvLineValues(shown, SInvRefTransNotFound));
}

void TInvArtsDD_DM::itr_DiffRefKeyValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  // Read once and used for both sets of columns, so the price reference shows exactly what the
  // changed line shows. A failed look-up throws before either set is written.
  const TIfeRefValues values = ifeInvLineValues(ifeKeyValue(Sender), SInvDiffRefTransNotFound);
  ifeWriteRef(Sender, "itr_DiffRef", values);
  // A line with a price reference of its own keeps it; only the borrowed display follows the
  // changed line.
  if (!ifeKeyValue(Sender->DataSet()->FindField(QStringLiteral("itr_PriceRefKey"))).isValid())
    ifeWriteRef(Sender, "itr_PriceRef", values);
}

void TInvArtsDD_DM::iptr_ReturnRefKeyValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  // The same values as for the sheet lines' references, written under the return reference's
  // prefix. A null key empties them.
  ifeWriteRef(Sender, "iptr_ReturnRef", ifeInvLineValues(ifeKeyValue(Sender), SInvRefTransNotFound));
}

// The proforma or contract line a request line serves: the series and
// number and the dates of its document (an adjunct contract's are its
// contract's), as the line's join reads them.
void TInvArtsDD_DM::iptr_ProformaTransKeyValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  TIfeRefValues values;
  const QVariant key = ifeKeyValue(Sender);
  // Zero and negative keys count as no link here, in addition to null, and empty the columns
  // without a query.
  if (!key.isValid() || key.toInt() <= 0) {
    for (const char* s : {"SeriesNum", "Date", "ValidityDate", "DueDate"})
      values.emplace_back(s, QVariant());
    ifeWriteRef(Sender, "iptr_Proforma", values);
    return;
  }
  // The document is joined twice: dp is the line's own, mp the one whose data is shown. If dp is
  // 20 and its pr_AdjProformaKey is 7, mp is 7; if that column is null, coalesce falls back to 20
  // and both are the same row.
  auto q = SheetRequestQuery(QStringLiteral("mp.pr_Series, mp.pr_Num, mp.pr_Date, mp.pr_ValidityDate, mp.pr_DueDate "
                                            "from _ProformaTranses inner join _Proformas dp on dp.pr_Key = "
                                            "prtr_ProformaKey inner join _Proformas mp on mp.pr_Key = "
                                            "coalesce(dp.pr_AdjProformaKey, dp.pr_Key) where prtr_Key = ?"),
                             {qpInt(key.toInt())}, {});
  if (!q || q->IsEmpty())
    throw Exception(u8(SInvProformaTransNotFound));
  values = {{"SeriesNum", ifeSeriesNum(q.get(), "pr_Series", "pr_Num")},
            {"Date", q->FieldByName(QStringLiteral("pr_Date"))->Value()},
            {"ValidityDate", q->FieldByName(QStringLiteral("pr_ValidityDate"))->Value()},
            {"DueDate", q->FieldByName(QStringLiteral("pr_DueDate"))->Value()}};
  ifeWriteRef(Sender, "iptr_Proforma", values);
}

namespace {

// A centre key of a header whose centre joins its detail, address-book row
// and place: the centre's code and the user's right to it, then the
// centre with every table joined through it.
void ifeCenterWithAddress(TField* key, const char* table, const char* message) {
  // Both callers pass the result of SheetJoinTableOf, so null means a field they do not serve, and
  // it aborts before any look-up.
  if (!table)
    Abort();
  TAccCltApp& a = ifeApp();
  const int k = key->IsNull() ? 0 : key->AsInteger();
  // As in ic_KeyValidate, existence and right are checked before the joined columns change; a key
  // of 0 or less skips both checks.
  if (k > 0) {
    QString code;
    if (!a.GetInvCenterCode(k, code))
      throw Exception(u8(message));
    a.RequireInvCenterRight(code);
  }
  // Goes through the tree of joins behind the centre, where ic_KeyValidate refreshes a single
  // table.
  if (!a.UpdateJoinTreeFields(QString::fromLatin1(table), QStringLiteral("ic_Key"), key))
    throw Exception(u8(message));
}

}  // namespace

// Only the two header keys are listed; the centre key of a line has no address columns to follow
// here and aborts.
void TInvArtsDD_DM::ic_KeyValidateWithAB(TField* Sender) {
  TSheetFlag flag(validating_);
  ifeCenterWithAddress(
      Sender, SheetJoinTableOf(Sender, {{"ipart_InvCenterKey", "_InvCenters ica"}, {"iart_InvCenterKey", "_InvCenters ica"}}),
      SInvCenterNotFound);
}

// Three kinds of sheet name their delivery centre differently but join it under the same alias,
// distinct from that of the sheet's own centre.
void TInvArtsDD_DM::icd_KeyValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  ifeCenterWithAddress(Sender,
                       SheetJoinTableOf(Sender, {{"iart_ICDelivKey", "_InvCenters icd"},
                                           {"srart_ICDelivKey", "_InvCenters icd"},
                                           {"iqart_ICDelivKey", "_InvCenters icd"}}),
                       SInvDelivCenterNotFound);
}

// ---- names and references ----

namespace {

// Builds a key name within the field's own family: a field starting with iptr_ and the suffix
// _MatKey give iptr_MatKey.
QString ifeRowKey(const TField* f, const char* suffix) { return ifePrefix(f) + QString::fromLatin1(suffix); }

}  // namespace

// A name typed by hand is free text and breaks the link to the centre. A name written by the
// centre's look-up arrives with the flag raised and must leave the key alone.
void TInvArtsDD_DM::ic_NameValidate(TField* Sender) {
  if (!validating_)
    SheetUnlink(Sender, ifeRowKey(Sender, "_InvCenterKey"));
}

// Works like ic_NameValidate, but unlinks the delivery centre and leaves the row's own centre
// untouched.
void TInvArtsDD_DM::icd_NameValidate(TField* Sender) {
  if (!validating_)
    SheetUnlink(Sender, ifeRowKey(Sender, "_ICDelivKey"));
}

// Shared by the text columns of the item: editing one by hand clears the item key, while the
// values a look-up writes pass.
void TInvArtsDD_DM::mat_StrFieldValidate(TField* Sender) {
  if (!validating_)
    SheetUnlink(Sender, ifeRowKey(Sender, "_MatKey"));
}

// The request line is chosen with the button; by hand its text can only be emptied, which clears
// the key.
void TInvArtsDD_DM::itr_InvPreTransValidate(TField* Sender) {
  SheetReference(Sender, validating_, QStringLiteral("itr_InvPreTransKey"));
}

void TInvArtsDD_DM::itr_InvQrtTransValidate(TField* Sender) {
  SheetReference(Sender, validating_, QStringLiteral("itr_InvQrtTransKey"));
}

void TInvArtsDD_DM::itr_PriceDiffRefValidate(TField* Sender) {
  // Only the field named here leads to the changed line; every other field that uses this handler
  // clears the price reference.
  SheetReference(Sender, validating_,
                 SheetFieldIs(Sender, "itr_DiffRefSeriesNum") ? QStringLiteral("itr_DiffRefKey")
                                                              : QStringLiteral("itr_PriceRefKey"));
}

void TInvArtsDD_DM::itr_PriceDiffRefEditBtnClick(TObject* Sender) {
  TField* f = SheetSenderField(Sender);
  TBaseInvArtCDSFrame* editor = f ? SheetEditorOf(f) : nullptr;
  // The clicked row must belong to the lines the editor has in hand, because LinkRefTrans takes no
  // row and the link is made by the editor.
  if (!editor || editor->IsReadOnly() || editor->InHandTransesCDS() != f->DataSet())
    return;
  TInvTransListParams params;
  bool isDiff = false;
  // The editor supplies the filter from its current line; the text in the field only helps the
  // list to find its starting row.
  editor->PreparePriceDiffRefTransParams(params, isDiff);
  params.LocateSeriesNum = f->AsString().trimmed();
  int key = 0;
  Currency remain;
  // A cancelled list and a key of 0 both leave the reference as it was. The remainder goes along
  // with the key, so the editor can use it when linking.
  if (SelectInvTrans(key, remain, &params, false) && key > 0)
    editor->LinkRefTrans(key, remain);
}

void TInvArtsDD_DM::itr_InvPreTransEditBtnClick(TObject* Sender) {
  TField* f = SheetSenderField(Sender);
  TBaseInvArtCDSFrame* editor = f ? SheetEditorOf(f) : nullptr;
  // The chooser is a hook that can be unset, and the button then does nothing.
  const TInvPreTransPicker& pick = InvPreTransPicker();
  if (!editor || !pick || f->ReadOnly || editor->IsReadOnly() || editor->InHandTransesCDS() != f->DataSet())
    return;
  TInvPreTransParams filter;
  // The editor narrows the list for its current line; the text of the field is passed separately,
  // as what to look for.
  editor->PrepareInvPreTransParams(filter);
  int key = 0;
  if (pick(filter, f->AsString().trimmed(), key) && key > 0)
    editor->LinkInvPreTrans(key);
}

void TInvArtsDD_DM::itr_InvQrtTransEditBtnClick(TObject* Sender) {
  TField* f = SheetSenderField(Sender);
  TBaseInvArtCDSFrame* editor = f ? SheetEditorOf(f) : nullptr;
  // Follows the same steps as the request line button, with the hook, filter and link of the
  // itr_InvQrtTransKey reference.
  const TInvQrtTransPicker& pick = InvQrtTransPicker();
  if (!editor || !pick || f->ReadOnly || editor->IsReadOnly() || editor->InHandTransesCDS() != f->DataSet())
    return;
  TInvQrtTransParams filter;
  editor->PrepareInvQrtTransParams(filter);
  int key = 0;
  if (pick(filter, f->AsString().trimmed(), key) && key > 0)
    editor->LinkInvQrtTrans(key);
}

// A null field can reach the picker here, since the sender is not tested first.
void TInvArtsDD_DM::iptr_ReturnRefEditBtnClick(TObject* Sender) { PickRetRefInvTrans(SheetSenderField(Sender)); }

void TInvArtsDD_DM::iptr_ReturnRefValidate(TField* Sender) {
  // Typed text is refused and an empty one clears the return reference, as with the sheet lines'
  // references.
  SheetReference(Sender, validating_, QStringLiteral("iptr_ReturnRefKey"));
}

namespace {

// The proforma line chooser on the line's proforma field, through the
// editor that owns the line, opened on the document of the given
// "series/number"; nothing without an editor or without the proforma
// module.
void ifePickProformaTrans(TField* seriesNum, const QString& findSeriesNum) {
  auto* ds = seriesNum ? dynamic_cast<TClientDataSet*>(seriesNum->DataSet()) : nullptr;
  auto* root = ds ? dynamic_cast<TDynamicCDS*>(TOrvaCDS::GetRootDataSet(ds)) : nullptr;
  if (!root || !ProformaRefs::SelectProformaTrans)
    return;
  IInvProformaRefEditor* editor = nullptr;
  // The search is by interface, not by the sheet editor's class, so any registered frame that
  // implements it can serve. The first match is taken.
  for (TComponent* c : root->RegisteredFrames())
    if ((editor = dynamic_cast<IInvProformaRefEditor*>(c)))
      break;
  if (!editor)
    return;
  TProformaTransesParams params;
  editor->PrepareProformaTransListParams(params);
  params.FindSeriesNum = findSeriesNum.trimmed();
  // The chooser starts from the line's present key and replaces it with the chosen one. Nothing is
  // written here; a positive result goes through the editor.
  int key = SheetFieldInt(ds, "iptr_ProformaTransKey");
  if (ProformaRefs::SelectProformaTrans(key, params) && key > 0)
    editor->SetProformaTransKey(key);
}

}  // namespace

void TInvArtsDD_DM::iptr_ProformaTransEditBtnClick(TObject* Sender) {
  TField* seriesNum = SheetSenderField(Sender);
  // Opens the chooser on the document now shown in the field.
  ifePickProformaTrans(seriesNum, seriesNum ? seriesNum->AsString() : QString());
}

// A typed series/number opens the chooser on its document and is not kept
// (the chosen line writes its own); an empty one unlinks the line.
void TInvArtsDD_DM::iptr_ProformaTransValidate(TField* Sender) {
  // The chooser must run before SheetReference, which aborts on any typed text. If the user
  // cancels, the text is refused all the same and the former link stays. While a look-up is
  // writing the column, neither step acts.
  if (!validating_ && !Sender->AsString().trimmed().isEmpty())
    ifePickProformaTrans(Sender, Sender->AsString());
  SheetReference(Sender, validating_, QStringLiteral("iptr_ProformaTransKey"));
}

void TInvArtsDD_DM::iptr_TransKindValidate(TField* Sender) {
  // An empty kind becomes -1 and so drops the proforma link like any kind other than 6 and 7, the
  // two for which iptr_TransKindDecideByValue enables the column.
  const int kind = Sender->IsNull() ? -1 : Sender->AsInteger();
  if (kind != 6 && kind != 7)
    SheetClearField(Sender->DataSet(), "iptr_ProformaTransKey");
}

// ---- value-dependent handlers ----

namespace {

// The controls of every field of a nested definition of the editor.
void ifeEnableDef(TBaseInvArtCDSFrame* editor, TDataSetDef* def, bool enabled) {
  // Tolerates a missing editor or definition, so callers may pass a definition the sheet does not
  // have.
  if (!editor || !def)
    return;
  // The whole definition is switched field by field, with the same last argument that
  // SheetEnableField sends when decidedOnly is false.
  TDDFields* fields = def->Fields();
  for (int i = 0; i < fields->Count(); ++i)
    editor->DynCDS->EnableFieldCtrls(fields->GetItem(i)->FieldName, enabled, def, true);
}

// Both bounds are inclusive, so a pair such as 36, 36 means a single kind. The -1 used for an
// empty kind falls in none of the ranges used here.
bool ifeKindIn(int kind, std::initializer_list<std::pair<int, int>> ranges) {
  for (const auto& [lo, hi] : ranges)
    if (kind >= lo && kind <= hi)
      return true;
  return false;
}

// The price reference is offered where the line rules allow it.
void ifePriceRefRule(TClientDataSet* ds) {
  // The rule depends on the kind and on the price method, so the handlers of both columns call it.
  // Without a kind the reference is off, whatever the method.
  TField* kind = SheetField(ds, "itr_TransKind");
  const bool on =
      kind && !kind->IsNull() && InvKindTakesPriceRef(kind->AsInteger(), SheetFieldInt(ds, "itr_PriceMethod"));
  SheetEnableField(ds, "itr_PriceRefSeriesNum", on, false);
}

}  // namespace

void TInvArtsDD_DM::itr_TransKindDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  const bool set = !AField->IsNull();
  // An empty kind turns into -1, so that every rule below comes out as disabled for it.
  const int kind = set ? AField->AsInteger() : -1;
  // Price is the one column switched with decidedOnly set; the others in this handler pass false.
  SheetEnableField(ADataSet, "itr_Price", set && InvKindTakesPrice(kind), true);
  ifePriceRefRule(ADataSet);
  // The changed line can be given for kinds 40 to 43, 48 and 51 only.
  SheetEnableField(ADataSet, "itr_DiffRefSeriesNum", ifeKindIn(kind, {{40, 43}, {48, 48}, {51, 51}}), false);
  TBaseInvArtCDSFrame* editor = SheetEditorOf(AField);
  // The need for these lines is asked of the editor and not derived from the kind here.
  if (editor && editor->OutDevTransDSD)
    ifeEnableDef(editor, editor->OutDevTransDSD, editor->NeedsRateDeviation());
  // Open for every kind except 44, the one for which itr_TransKindValidate clears the column.
  SheetEnableField(ADataSet, "itr_OppKind", set && kind != 44, false);
}

void TInvArtsDD_DM::itr_PriceMethodDecideByValue(TDDField*, TClientDataSet* ADataSet, TField*, bool) {
  // The method alone decides nothing; the shared rule reads the kind from the row again.
  ifePriceRefRule(ADataSet);
}

void TInvArtsDD_DM::itr_OppKindDecideByValue(TDDField*, TClientDataSet*, TField* AField, bool) {
  TBaseInvArtCDSFrame* editor = SheetEditorOf(AField);
  // The detail lines belong to counterparty kind 2 alone, so any other value or none disables
  // them.
  if (editor && editor->DedOppTransDSD)
    ifeEnableDef(editor, editor->DedOppTransDSD, !AField->IsNull() && AField->AsInteger() == 2);
}

void TInvArtsDD_DM::itr_HasStdDecideByValue(TDDField*, TClientDataSet*, TField* AField, bool) {
  TBaseInvArtCDSFrame* editor = SheetEditorOf(AField);
  if (!editor)
    return;
  // An empty flag counts as no standard rate.
  const bool hasStd = !AField->IsNull() && AField->AsBoolean();
  ifeEnableDef(editor, editor->InDevTransDSD, hasStd);
  // The outgoing deviation lines need both conditions, while the incoming ones above depend on the
  // flag alone.
  if (editor->OutDevTransDSD)
    ifeEnableDef(editor, editor->OutDevTransDSD, hasStd && editor->NeedsRateDeviation());
}

void TInvArtsDD_DM::itr_MatBatchBasedDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  // A batch code makes sense only for an item kept by batches; an empty flag counts as not
  // batched.
  SheetEnableField(ADataSet, "itr_InvBatchCode", !AField->IsNull() && AField->AsBoolean(), false);
}

void TInvArtsDD_DM::iptr_MatBatchBasedDecideByValue(TDDField*, TClientDataSet* ADataSet, TField*, bool) {
  // Both flags are read from the row and not from the field passed in, so the result is the same
  // whichever of the two has changed. A missing or empty flag disables the batch code.
  TField* batched = SheetField(ADataSet, "iptr_MatBatchBased");
  TField* reserved = SheetField(ADataSet, "iptr_Reserved");
  const bool on =
      batched && !batched->IsNull() && batched->AsBoolean() && reserved && !reserved->IsNull() && reserved->AsBoolean();
  SheetEnableField(ADataSet, "iptr_InvBatchCode", on, false);
}

void TInvArtsDD_DM::iptr_TransKindDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  const bool set = !AField->IsNull();
  const int kind = set ? AField->AsInteger() : -1;
  // Goods leave the warehouse: issues, returns of receipts, end stock,
  // a count shortage and the sending side of a transfer.
  SheetEnableField(ADataSet, "iptr_Reserved", ifeKindIn(kind, {{6, 17}, {24, 29}, {36, 36}, {38, 38}, {44, 45}}),
                   false);
  // The ranges overlap on purpose of the rules: kind 14 offers both the reserve and the return
  // reference, kind 20 only the return reference, kind 8 only the reserve.
  SheetEnableField(ADataSet, "iptr_ReturnRefSeriesNum", ifeKindIn(kind, {{12, 23}}), false);
  SheetEnableField(ADataSet, "iptr_ProformaSeriesNum", kind == 6 || kind == 7, false);
}

// ---- buttons ----

void TInvArtsDD_DM::iart_DelivAddrEditBtnClick(TObject* Sender) {
  // Without the details module there is no address list, and the button does nothing. The key
  // named here receives the address of the sheet's centre.
  if (DetBaseDD_DM)
    DetBaseDD_DM->PickDetAddress(Sender, QStringLiteral("iart_InvCenterDetKey"));
}

void TInvArtsDD_DM::ipart_DelivAddrEditBtnClick(TObject* Sender) {
  // The same choice for a request sheet, writing to its own key column.
  if (DetBaseDD_DM)
    DetBaseDD_DM->PickDetAddress(Sender, QStringLiteral("ipart_InvCenterDetKey"));
}

// The kinds of used descriptions: sheets 2, request sheets 4, their lines 8.
void TInvArtsDD_DM::art_DescEditBtnClick(TObject* Sender) { PickUsedDesc(Sender, 2, false); }
void TInvArtsDD_DM::ipart_DescEditBtnClick(TObject* Sender) { PickUsedDesc(Sender, 4, false); }
void TInvArtsDD_DM::iptr_DescEditBtnClick(TObject* Sender) { PickUsedDesc(Sender, 8, false); }

// ---- centre codes and the pickers of the buttons ----

namespace {

// The centre side a centre field asks for: on a sheet the editor's line
// kind side (the line's own kind on a line, else the sheet's default); on
// a request line the side of its kind when set; elsewhere any side.
int ifeCenterSide(TField* f) {
  const QString prefix = ifePrefix(f);
  if (prefix == QLatin1String("itr") || prefix == QLatin1String("iart")) {
    // Without an editor the side is unknown and -1 lets every centre through.
    TBaseInvArtCDSFrame* editor = SheetEditorOf(f);
    return editor ? editor->GetLineKindSide(prefix == QLatin1String("itr")) : -1;
  }
  if (prefix == QLatin1String("iptr"))
    if (TField* kind = SheetField(f->DataSet(), "iptr_TransKind"); kind && !kind->IsNull())
      return TInvCentersDD_DM::GetTransKindSide(kind->AsInteger());
  return -1;
}

// The row's key column of a code or name field: the field's family prefix
// and the suffix.
TField* ifeKeyOf(TField* f, const char* suffix) {
  // Returns null when the row has no such column. The validator aborts on that, while the buttons
  // simply do nothing.
  return f->DataSet()->FindField(ifePrefix(f) + QString::fromLatin1(suffix));
}

}  // namespace

// The shared body of the two centre code validators. The suffix selects the key column, and sided
// tells whether the kind of the line limits the centres; a delivery centre is accepted from any
// side.
void TInvArtsDD_DM::centerCodeValidate(TField* Sender, const char* keySuffix, bool sided) {
  if (validating_)
    return;
  TField* keyField = ifeKeyOf(Sender, keySuffix);
  if (!keyField)
    Abort();
  SheetCenterCodeValidate(Sender, keyField, sided ? ifeCenterSide(Sender) : -1);
}

void TInvArtsDD_DM::ic_CodeValidate(TField* Sender) { centerCodeValidate(Sender, "_InvCenterKey", true); }
void TInvArtsDD_DM::icd_CodeValidate(TField* Sender) { centerCodeValidate(Sender, "_ICDelivKey", false); }

// The shared body of the four centre buttons. It takes the same suffix and side as the validator
// of the column, so a chooser offers what typing would accept.
void TInvArtsDD_DM::centerPick(TObject* Sender, const char* keySuffix, bool sided, bool byName) {
  TField* f = SheetSenderField(Sender);
  if (!f || f->ReadOnly)
    return;
  // The side is worked out at the click, so it follows the kind the line has at that moment.
  if (TField* keyField = ifeKeyOf(f, keySuffix))
    SheetCenterPick(f, keyField, sided ? ifeCenterSide(f) : -1, byName);
}

void TInvArtsDD_DM::ic_CodeEditBtnClick(TObject* Sender) { centerPick(Sender, "_InvCenterKey", true, false); }
void TInvArtsDD_DM::icd_CodeEditBtnClick(TObject* Sender) { centerPick(Sender, "_ICDelivKey", false, false); }
void TInvArtsDD_DM::ic_NameEditBtnClick(TObject* Sender) { centerPick(Sender, "_InvCenterKey", true, true); }
void TInvArtsDD_DM::icd_NameEditBtnClick(TObject* Sender) { centerPick(Sender, "_ICDelivKey", false, true); }

void TInvArtsDD_DM::st_CodeEditBtnClick(TObject* Sender) {
  TField* f = SheetSenderField(Sender);
  if (!f || f->ReadOnly)
    return;
  // Only the key is written; code and name follow through st_KeyValidate.
  if (TField* keyField = ifeKeyOf(f, "_StockKey"))
    SheetStockPick(f, keyField);
}

void TInvArtsDD_DM::mat_CodeEditBtnClick(TObject* Sender) {
  TField* f = SheetSenderField(Sender);
  TIfeGoodsPlace place;
  // The read-only test comes before ifeGoodsPlace, which may throw about a missing warehouse; a
  // field that cannot be changed stays silent.
  if (!f || f->ReadOnly || !ifeGoodsPlace(f, place))
    return;
  QString code = SheetButtonCode(f);
  int key = 0;
  if (SelectMatByText(nullptr, MatPickLeaf, code, place.Sellable, place.Stock, MatKindGoods, key))
    SheetWritePicked(place.Key, key);
}

// The goods' name search in the column of the button: names, other names,
// part numbers, descriptions, other descriptions, bar codes.
void TInvArtsDD_DM::mat_StrFieldEditBtnClick(TObject* Sender) {
  // The suffixes include the underscore, so _MatName does not match a column ending in _MatOName
  // and the order of the entries does not matter.
  static const std::pair<const char*, int> kColumns[] = {
      {"_MatName", MatSrchName}, {"_MatOName", MatSrchOName}, {"_MatPartNum", MatSrchPartNum},
      {"_MatDesc", MatSrchDesc}, {"_MatODesc", MatSrchODesc}, {"_MatBarCode", MatSrchBarCode}};
  TField* f = SheetSenderField(Sender);
  TIfeGoodsPlace place;
  if (!f || !ifeGoodsPlace(f, place))
    return;
  for (const auto& [suffix, column] : kColumns)
    if (f->FieldName.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) {
      // The search opens with no starting text. A column whose ending is not listed does nothing.
      QString code;
      int key = 0;
      if (SelectMatByName(MatPickLeaf, code, place.Sellable, column, place.Stock, MatKindGoods, key))
        SheetWritePicked(place.Key, key);
      return;
    }
}

void TInvArtsDD_DM::mat_BarCodeEditBtnClick(TObject* Sender) {
  TField* f = SheetSenderField(Sender);
  TIfeGoodsPlace place;
  if (!f || !ifeGoodsPlace(f, place))
    return;
  // The bar code is passed trimmed but otherwise whole, not reduced to code characters as the item
  // code is.
  QString barCode = f->AsString().trimmed(), code;
  int key = 0;
  if (SelectMatByBarCode(MatPickLeaf, barCode, place.Sellable, place.Stock, MatKindGoods, key, code))
    SheetWritePicked(place.Key, key);
}

// The request sheet kinds' picker of a search field.
void TInvArtsDD_DM::ipak_CodeEditBtnClick(TObject* Sender) { RequireInvCommonDD().ipak_CodeEditBtnClick(Sender); }

// ---- the minor amount of a request line ----

void TInvArtsDD_DM::iptr_AmountValidate(TField* Sender) {
  // Keeps the minor amount in step with the main one on a request line. It returns under the flag,
  // because whoever raised it is already writing the row.
  if (validating_)
    return;
  // Raised so that the write of the minor amount does not start itr_AmountValidate's question
  // about dropping it.
  TSheetFlag flag(validating_);
  TDataSet* ds = Sender->DataSet();
  TField* unit = SheetField(ds, "iptr_MinorUnit");
  TField* minor = SheetField(ds, "iptr_MinorAmount");
  if (!unit || unit->IsNull() || !minor)
    return;
  const int mat = SheetFieldInt(ds, "iptr_MatKey"), minorUnit = unit->AsInteger();
  // A minor unit without an item cannot be converted, so the amount is refused silently.
  if (mat <= 0 || minorUnit <= 0)
    Abort();
  const Currency amount = Sender->IsNull() ? Currency() : Sender->AsCurrency();
  // Null and zero amounts need no factor: the minor amount becomes 0 and the table is not read.
  if (amount.raw() == 0) {
    minor->SetValue(QVariant::fromValue(Currency()));
    return;
  }
  auto q = SheetRequestQuery(
      QStringLiteral("mmu_PerMainUnit, mmu_Factor from _MatMinorUnits where (mmu_MatKey = ?) and (mmu_Unit = ?) "),
      {qpInt(mat), qpInt(minorUnit)}, {QStringLiteral("mmu_Factor")});
  // The item has no such minor unit, so no amount can be derived and the entry is refused with a
  // message.
  if (!q || q->IsEmpty())
    throw Exception(u8(SInvMinorUnitOfMatNotFound));
  const bool perMain = q->FieldByName(QStringLiteral("mmu_PerMainUnit"))->AsBoolean();
  const Currency factor = q->FieldByName(QStringLiteral("mmu_Factor"))->AsCurrency();
  int decimals = 0;
  QString abbrev;
  // The minor amount is rounded to the decimals of the minor unit, not to those of the item's main
  // unit.
  ifeApp().GetUnitInf(minorUnit, decimals, abbrev);
  const Currency one(1);
  // The flag tells which way the factor runs. With factor 12 counted per main unit, an amount of 5
  // becomes 5 * 12 / 1 = 60; otherwise an amount of 60 becomes 60 * 1 / 12 = 5.
  minor->SetValue(
      QVariant::fromValue(perMain ? VQMulDiv(decimals, amount, factor, one) : VQMulDiv(decimals, amount, one, factor)));
}

// ---- the amount by formula or with a minor unit ----

namespace {

// The two name sets are static, so the returned reference stays valid after the call. Any prefix
// other than itr selects the request line's names.
const TAmountLineFields& ifeAmountFields(const TField* f) {
  static const TAmountLineFields sheet{"itr_MatKey",    "itr_MatUnit",     "itr_Amount",
                                       "itr_MinorUnit", "itr_MinorAmount", "itr_MatSpec"};
  static const TAmountLineFields request{"iptr_MatKey",    "iptr_MatUnit",     "iptr_Amount",
                                         "iptr_MinorUnit", "iptr_MinorAmount", "iptr_MatSpec"};
  return ifePrefix(f) == QLatin1String("itr") ? sheet : request;
}

}  // namespace

void TInvArtsDD_DM::itr_AmountEditBtnClick(TObject* Sender) {
  // One button handler serves sheet and request lines; the prefix of the clicked field decides
  // which columns the dialog reads and fills.
  if (TField* f = SheetSenderField(Sender))
    EnterLineAmountByFormula(f, ifeAmountFields(f), AppendMatSpec);
}

void TInvArtsDD_DM::itr_MinorUnitEditBtnClick(TObject* Sender) {
  TField* f = SheetSenderField(Sender);
  if (!f)
    return;
  // A request asks its amounts exactly.
  const bool request = ifePrefix(f) != QLatin1String("itr");
  // The dialog receives the row rather than the field, since it fills several of its columns, and
  // the last argument is its message for a line that has no item yet.
  EnterLineMinorUnitAmount(f->DataSet(), ifeAmountFields(f), request, AppendMatSpec, validating_,
                           u8(SInvMatBeforeMinorUnit));
}

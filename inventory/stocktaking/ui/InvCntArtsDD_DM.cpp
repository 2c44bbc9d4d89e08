/*
 * Gives the stock-taking sheet list, the sheet and its lines their data definitions and the
 * behaviour of their fields. Typed codes and picker buttons both end by writing a key field, whose
 * validator looks the record up and fills in what belongs to it. While that happens validating_ is
 * up, so the code and name validators do not take the filled-in values for typing. Goods, batches
 * and price references are looked up within the warehouse of the sheet, the master row of the
 * lines. The module must be made before RequireInvCntArtsDD is called.
 */
#include "inventory/stocktaking/ui/InvCntArtsDD_DM.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/BatchParams.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/base/ui/InvBatchesDD_DM.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvTransListCDSFrame.h"
#include "inventory/documents/ui/MinorUnitDlg.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

#include <functional>
#include <mutex>

// Set by the first instance made and cleared when that same instance is destroyed; further
// instances leave it alone.
TInvCntArtsDD_DM* InvCntArtsDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TInvCntArtsDD_DM, TDataModule, CreatableFactory<TInvCntArtsDD_DM>(),
                   [](TClassBuilder<TInvCntArtsDD_DM>& b) {
                     using M = TInvCntArtsDD_DM;
                     // These names tie the form text from DfmResources to the members and
                     // handlers, so a rename has to be made in both places.
                     b.MemberField("dd_InvCntArts", &M::dd_InvCntArts);
                     b.MemberField("dsd_InvCntArts", &M::dsd_InvCntArts);
                     b.MemberField("dd_InvCntArt", &M::dd_InvCntArt);
                     b.MemberField("dsd_InvCntArt", &M::dsd_InvCntArt);
                     b.MemberField("dsd_InvCntTranses", &M::dsd_InvCntTranses);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                     b.Method("st_KeyValidate", &M::st_KeyValidate);
                     b.Method("mat_KeyValidate", &M::mat_KeyValidate);
                     b.Method("mat_FinPatKeyValidate", &M::mat_FinPatKeyValidate);
                     b.Method("ut_NumValidate", &M::ut_NumValidate);
                     b.Method("ib_KeyValidate", &M::ib_KeyValidate);
                     b.Method("ictr_PriceRefKeyValidate", &M::ictr_PriceRefKeyValidate);
                     b.Method("st_CodeValidate", &M::st_CodeValidate);
                     b.Method("mat_CodeValidate", &M::mat_CodeValidate);
                     b.Method("mat_NameValidate", &M::mat_NameValidate);
                     b.Method("ib_CodeValidate", &M::ib_CodeValidate);
                     b.Method("icart_DateValidate", &M::icart_DateValidate);
                     b.Method("st_CodeEditBtnClick", &M::st_CodeEditBtnClick);
                     b.Method("mat_CodeEditBtnClick", &M::mat_CodeEditBtnClick);
                     b.Method("mat_NameEditBtnClick", &M::mat_NameEditBtnClick);
                     b.Method("ib_CodeEditBtnClick", &M::ib_CodeEditBtnClick);
                     b.Method("ictr_CountEditBtnClick", &M::ictr_CountEditBtnClick);
                     b.Method("ictr_PriceRefValidate", &M::ictr_PriceRefValidate);
                     b.Method("ictr_PriceRefEditBtnClick", &M::ictr_PriceRefEditBtnClick);
                     b.Method("ictr_MatBatchBasedDecideByValue", &M::ictr_MatBatchBasedDecideByValue);
                     b.Method("ictr_PriceMethodDecideByValue", &M::ictr_PriceMethodDecideByValue);
                   })

static void initInvCntArtsDDResources() { Q_INIT_RESOURCE(invcntdd); }

TInvCntArtsDD_DM::TInvCntArtsDD_DM(TComponent* owner) : TDataModule(owner) {
  // The classes are registered here because the form text names its components by class.
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  // The form text is a compiled-in Qt resource. call_once registers it a single time, however many
  // modules are made and from whichever thread.
  std::call_once(once, initInvCntArtsDDResources);
  if (!InvCntArtsDD_DM)
    InvCntArtsDD_DM = this;
}

TInvCntArtsDD_DM::~TInvCntArtsDD_DM() {
  if (InvCntArtsDD_DM == this)
    InvCntArtsDD_DM = nullptr;
}

QStringList TInvCntArtsDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/invcntdd/TInvCntArtsDD_DM.dfm"))};
}

TInvCntArtsDD_DM& RequireInvCntArtsDD() {
  if (!InvCntArtsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TInvCntArtsDD_DM is not made"));
  return *InvCntArtsDD_DM;
}

// Registers a way to make the module, not an instance, so InvCntArtsDD_DM is still null after this
// call. Repeated calls do nothing.
void RegisterInvCntArtsDDModule() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TInvCntArtsDD_DM>(owner); });
  });
}

namespace {

QString cntU8(const char* s) { return QString::fromUtf8(s); }

// Finds a field that must exist. A missing one raises with both names in the message, and a
// missing definition shows as "?".
TDDField* cntDefField(TDataSetDef* def, const char* name) {
  TDDField* f = def ? def->FindField(QString::fromLatin1(name)) : nullptr;
  if (!f)
    throw EDataDefError(QStringLiteral("Sys Error: %1 lacks the field %2.")
                            .arg(def ? def->Name() : QStringLiteral("?"), QString::fromLatin1(name)));
  return f;
}

TAccCltApp& cntApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the stock-taking definitions need the application object"));
  return *a;
}

// The warehouse of the sheet a line belongs to (0 when not set): the
// master row's, the lines being nested in the sheet.
int cntSheetStock(TDataSet* lines) {
  // A data set of another type, or one without a master, gives 0 just like an unset warehouse, so
  // cntRequireSheetStock refuses all three.
  auto* cds = dynamic_cast<TClientDataSet*>(lines);
  TClientDataSet* sheet = cds ? cds->MasterDataSet() : nullptr;
  return sheet ? SheetFieldInt(sheet, "icart_StockKey") : 0;
}

// A line's goods are chosen only once its sheet has a warehouse.
int cntRequireSheetStock(TDataSet* lines) {
  const int stock = cntSheetStock(lines);
  if (stock <= 0)
    throw Exception(cntU8(SCntStockBeforeMat));
  return stock;
}

// A typed numeric code turned into the row's key by `lookup` (which may
// offer a picker and change the code); an emptied code clears the key. A
// code the lookup replaced has written its own, and the typing is dropped.
void cntCodeInto(TField* code, const char* keyName, const std::function<void(int& code, int& key)>& lookup) {
  // With "12" typed and the lookup keeping 12, the key is set and the text stands. If a picker
  // changes it to 15, the key is set and Abort drops the "12". "007" reads as 7 and is dropped in
  // the same way, since the texts differ.
  TField* keyField = SheetField(code->DataSet(), keyName);
  if (!keyField)
    Abort();
  const QString typed = code->AsString().trimmed();
  if (typed.isEmpty()) {
    keyField->Clear();
    return;
  }
  // Text that is no number, or one too large for an int, reads as 0 and goes to the lookup as 0.
  int value = typed.toInt(), key = 0;
  lookup(value, key);
  // The key is written before the comparison because Abort leaves the function by an exception.
  keyField->SetAsInteger(key);
  if (QString::number(value) != typed)
    Abort();
}

// The batches of the line's goods that remain in the sheet's warehouse.
void cntBatchParams(TDataSet* ds, TBatchParams& p) {
  p.MatKey = SheetFieldInt(ds, "ictr_MatKey");
  if (TField* code = SheetField(ds, "ictr_MatCode"))
    p.MatCode = code->AsString();
  p.StockKey = cntSheetStock(ds);
  p.LockedMode = true;
}

}  // namespace

void TInvCntArtsDD_DM::DataModuleCreate(TObject*) {
  // Checked up front because the lines below use the definitions without testing them.
  for (TDataSetDef* def : {dsd_InvCntArts, dsd_InvCntArt, dsd_InvCntTranses})
    if (!def)
      throw EDataDefError(QStringLiteral("Sys Error: the stock-taking definitions are not loaded."));
  // One sheet takes the list's fields; inside the editor its warehouse and
  // date stay as the list set them.
  dsd_InvCntArt->MergeGroup(dsd_InvCntArts, true);
  // Done after the merge, so that it holds for the merged fields. A name that is not found raises.
  for (const char* name : {"icart_Key", "icart_StockKey", "icart_Date"})
    cntDefField(dsd_InvCntArt, name)->ReadOnly = true;
  // The price methods by name.
  TDDField* method = cntDefField(dsd_InvCntTranses, "ictr_PriceMethod");
  // Both lists are emptied first so that the items below do not add to ones already there.
  method->PickList()->Clear();
  method->ValueList()->Clear();
  const char* const methods[] = {"ميانگين", "ميانگين به تفكيك انبار", "LIFO", "FIFO", "شناسايي ويژه"};
  // The position in the array is the stored value: LIFO is 2, and the last name is the 4 that
  // ictr_PriceMethodDecideByValue tests for.
  for (int m = 0; m < 5; ++m)
    method->AddPickItem(m, cntU8(methods[m]));
  // The selectable names read the cached warehouses and units.
  if (TAccCltApp* a = AccCltApp()) {
    // The warehouses' module may not be made yet; the lookup is then left as it is and nothing
    // raises.
    if (StocksDD_DM)
      for (TDataSetDef* def : {dsd_InvCntArts, dsd_InvCntArt})
        cntDefField(def, "icart_StockLUName")->LookupDataSet = StocksDD_DM->StocksCDS();
    cntDefField(dsd_InvCntTranses, "ictr_MatUnitLUName")->LookupDataSet = a->UnitsDS();
  }
}

// ---- keys ----

void TInvCntArtsDD_DM::st_KeyValidate(TField* Sender) {
  // Up for the rest of the method, because the lookup writes the warehouse's code and name.
  // Without it st_CodeValidate would treat that as typing and start a lookup of its own.
  TSheetFlag flag(validating_);
  SheetLookupKey(Sender, SheetJoinTableOf(Sender, {{"icart_StockKey", "_Stocks"}}), "st_Key", SCntStockNotFound);
}

// A typed code and both goods pickers write ictr_MatKey, so the goods' other fields are filled in
// this one place.
void TInvCntArtsDD_DM::mat_KeyValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  SheetLookupKey(Sender, SheetJoinTableOf(Sender, {{"ictr_MatKey", "_Mats"}}), "mat_Key", SCntMatNotFound);
}

void TInvCntArtsDD_DM::mat_FinPatKeyValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  SheetLookupKey(Sender, SheetJoinTableOf(Sender, {{"ictr_MatFinPatKey", "_MatFinPats"}}), "mfp_Key",
                 SCntFinPatNotFound);
}

void TInvCntArtsDD_DM::ut_NumValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  SheetLookupKey(Sender, SheetJoinTableOf(Sender, {{"ictr_MatUnit", "_Units"}}), "ut_Num", SCntUnitNotFound);
}

// The batch key may come from a typed code, from the picker or from a chosen price reference; each
// way has its batch looked up here.
void TInvCntArtsDD_DM::ib_KeyValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  SheetLookupKey(Sender, SheetJoinTableOf(Sender, {{"ictr_InvBatchKey", "_InvBatches"}}), "ib_Key", SCntBatchNotFound);
}

void TInvCntArtsDD_DM::ictr_PriceRefKeyValidate(TField* Sender) {
  TSheetFlag flag(validating_);
  TDataSet* ds = Sender->DataSet();
  TField* seriesNum = SheetField(ds, "ictr_PriceRefSeriesNum");
  TField* serial = SheetField(ds, "ictr_SerialNum");
  // The shown fields may be read-only to the user, so the flag is lifted for the write and then
  // put back as it was. An invalid value clears the field, and a missing field is passed over.
  const auto show = [](TField* f, const QVariant& v) {
    if (!f)
      return;
    const bool readOnly = f->ReadOnly;
    f->ReadOnly = false;
    if (v.isValid())
      f->SetValue(v);
    else
      f->Clear();
    f->ReadOnly = readOnly;
  };
  // Clearing the key also clears both texts, so they cannot describe a reference that is gone.
  if (Sender->IsNull()) {
    show(seriesNum, QVariant());
    show(serial, QVariant());
    return;
  }
  // The reference's series/number read as numbers and joined here: the
  // join's statement joins texts with "+", which the joined-fields refresh
  // sends untranslated (a sum on SQLite, an error on PostgreSQL).
  std::unique_ptr<TOrvaCDS> q = SheetRequestDataSet();
  q->CommandText = QStringLiteral(
      "iart_Series, iart_Num, itr_SerialNum from _InvTranses inner join _InvArts on itr_ArtKey = iart_ArtKey where "
      "itr_Key = ?");
  q->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = Sender->AsInteger();
  q->Open();
  // Raises before anything is shown, so an unknown key leaves the earlier texts alone.
  if (q->IsEmpty())
    throw Exception(cntU8(SCntPriceRefNotFound));
  // Series 3 and number 125 show as "3/125", the form in which SelectPriceRef is given a typed
  // reference.
  show(seriesNum, QStringLiteral("%1/%2").arg(q->Fields()[0]->AsInteger()).arg(q->Fields()[1]->AsInteger()));
  show(serial, q->Fields()[2]->IsNull() ? QVariant() : QVariant(q->Fields()[2]->AsString()));
  q->Close();
}

// ---- codes, names, dates ----

void TInvCntArtsDD_DM::st_CodeValidate(TField* Sender) {
  if (validating_)
    return;
  cntCodeInto(Sender, "icart_StockKey", [](int& code, int& key) { RequireStocksDD().ValidateStockCode(code, key); });
}

void TInvCntArtsDD_DM::mat_CodeValidate(TField* Sender) {
  if (validating_)
    return;
  TDataSet* ds = Sender->DataSet();
  TField* keyField = SheetField(ds, "ictr_MatKey");
  if (!keyField)
    Abort();
  const int stock = cntRequireSheetStock(ds);
  // Goods codes stay text, so leading zeros count. That is why this method does not use
  // cntCodeInto, which works with whole numbers.
  const QString typed = Sender->AsString().trimmed();
  if (typed.isEmpty()) {
    keyField->Clear();
    return;
  }
  int key = 0;
  QString code = typed, name;
  ValidateMatCode(nullptr, MatPickLeaf, key, false, stock, MatKindGoods, code, name);
  keyField->SetAsInteger(key);
  // ValidateMatCode may put another code in place of the typed one. The key is already set by
  // then, and Abort drops only the typing.
  if (code != typed)
    Abort();
}

void TInvCntArtsDD_DM::mat_NameValidate(TField* Sender) {
  // A typed name is not looked up here; only emptying it has an effect, which is to clear the
  // goods key.
  if (validating_ || !Sender->AsString().trimmed().isEmpty())
    return;
  if (TField* keyField = SheetField(Sender->DataSet(), "ictr_MatKey"))
    keyField->Clear();
}

void TInvCntArtsDD_DM::ib_CodeValidate(TField* Sender) {
  if (validating_)
    return;
  TBatchParams p;
  cntBatchParams(Sender->DataSet(), p);
  cntCodeInto(Sender, "ictr_InvBatchKey", [&p](int& code, int& key) {
    // Tested inside the lookup, which cntCodeInto skips for an emptied code, so a batch can be
    // cleared even without the batches' module.
    if (!InvBatchesDD_DM)
      throw Exception(QStringLiteral("Sys Error: TInvBatchesDD_DM is not made"));
    InvBatchesDD_DM->ValidateBatchCode(code, key, &p);
  });
}

void TInvCntArtsDD_DM::icart_DateValidate(TField* Sender) {
  if (Sender->IsNull())
    return;
  const TDateTime start = cntApp().SysInf().StartDate;
  // The int casts drop the time of day, so only whole days count: a date of 45000.25 passes a
  // start of 45000.75. A start of 0 sets no limit.
  if (start > 0 && int(Sender->AsDateTime()) < int(start))
    throw Exception(cntU8(SCntDateBeforeStart));
}

// ---- pickers ----

void TInvCntArtsDD_DM::st_CodeEditBtnClick(TObject* Sender) {
  TField* f = SheetSenderField(Sender);
  if (!f || f->ReadOnly)
    return;
  if (TField* keyField = SheetField(f->DataSet(), "icart_StockKey"))
    SheetStockPick(f, keyField);
}

void TInvCntArtsDD_DM::mat_CodeEditBtnClick(TObject* Sender) {
  SheetPickInto(Sender, "ictr_MatKey", [](TField* f) {
    const int stock = cntRequireSheetStock(f->DataSet());
    QString code = f->AsString();
    int key = 0;
    // A result of 0 tells SheetPickInto that nothing was chosen.
    return SelectMatByText(nullptr, MatPickLeaf, code, false, stock, MatKindGoods, key) ? key : 0;
  });
}

void TInvCntArtsDD_DM::mat_NameEditBtnClick(TObject* Sender) {
  SheetPickInto(Sender, "ictr_MatKey", [](TField* f) {
    const int stock = cntRequireSheetStock(f->DataSet());
    // The field holds a name, which is no code to search by, so this fixed text is passed in its
    // place.
    QString code = QStringLiteral("//");
    int key = 0;
    return SelectMatByText(nullptr, MatPickLeaf, code, false, stock, MatKindGoods, key) ? key : 0;
  });
}

void TInvCntArtsDD_DM::ib_CodeEditBtnClick(TObject* Sender) {
  SheetPickInto(Sender, "ictr_InvBatchKey", [](TField* f) {
    TBatchParams p;
    cntBatchParams(f->DataSet(), p);
    // Set only for the button; ib_CodeValidate uses the same batch conditions without it.
    p.PickerMode = true;
    int code = f->AsString().toInt(), key = 0;
    return SelectBatchByDlg(&p, code, key) ? key : 0;
  });
}

// Works on the sender's own field, so one handler can serve several count fields.
void TInvCntArtsDD_DM::ictr_CountEditBtnClick(TObject* Sender) {
  TField* f = SheetSenderField(Sender);
  if (!f || f->ReadOnly || !f->DataSet())
    return;
  TDataSet* ds = f->DataSet();
  // The amount is split into units that depend on the goods, so the goods must be known before the
  // dialog opens.
  const int mat = SheetFieldInt(ds, "ictr_MatKey");
  if (mat <= 0)
    throw Exception(cntU8(SCntCountNeedsMat));
  Currency amount = f->IsNull() ? Currency() : f->AsCurrency();
  if (!EditAmountByMinorUnitDlg(mat, amount, false))
    return;
  // The row goes into editing only after the dialog is accepted, so a cancelled dialog leaves it
  // untouched. A row already being edited or inserted needs no Edit.
  if (ds->State() == TDataSetState::dsBrowse)
    ds->Edit();
  f->SetAsCurrency(amount);
}

// ---- the price reference ----

namespace {

// The incoming kinds that carry a price: receipts, returns of the previous
// period's issues, start stock, count surplus and the counter sides of
// transfers.
uint64_t cntPricedKinds() {
  uint64_t kinds = 0;
  for (int k : {0, 1, 2, 3, 4, 5, 30, 31, 32, 33, 34, 35, 37, 39, 46, 47})
    kinds |= uint64_t(1) << k;
  return kinds;
}

}  // namespace

// Lets the user choose the incoming line whose price this line takes, then copies its key and
// batch. It returns false, with the line unchanged, when nothing is chosen.
bool TInvCntArtsDD_DM::SelectPriceRef(TDataSet* lines, const QString& seriesNum) {
  const int mat = SheetFieldInt(lines, "ictr_MatKey");
  if (mat <= 0)
    throw Exception(cntU8(SCntPriceRefNeedsMat));
  auto* cds = dynamic_cast<TClientDataSet*>(lines);
  TClientDataSet* sheet = cds ? cds->MasterDataSet() : nullptr;
  TField* dateField = sheet ? SheetField(sheet, "icart_Date") : nullptr;
  const TDateTime date = dateField && !dateField->IsNull() ? dateField->AsDateTime() : TDateTime(0);
  TInvTransListParams p;
  TInvTransParams& f = *p.Filter;
  p.LocateSeriesNum = seriesNum;
  f.SingleFY = true;
  // The search runs from the first day of the fiscal year that holds the sheet's date up to that
  // date, so later receipts are not offered.
  f.FYDate = cntApp().SysInf().GetFiscalYearStartOf(date);
  f.StDate = f.FYDate;
  f.EndDate = date;
  if (TField* code = SheetField(lines, "ictr_MatCode"))
    f.MatStCode = f.MatEndCode = code->AsString();
  f.MatKey = mat;
  f.AllStocks = false;
  f.Stock = cntSheetStock(lines);
  // One mask serves both as the kinds first chosen and as the kinds allowed, so the list starts
  // with every kind it may show.
  f.TransKinds = f.AllowedTransKinds = cntPricedKinds();
  int key = 0;
  Currency remain;
  if (!SelectInvTrans(key, remain, &p, false))
    return false;
  if (lines->State() == TDataSetState::dsBrowse)
    lines->Edit();
  // Writing the key is enough for the texts: ictr_PriceRefKeyValidate reads the series, number and
  // serial number for it.
  SheetField(lines, "ictr_PriceRefKey")->SetAsInteger(key);
  std::unique_ptr<TOrvaCDS> q = SheetRequestDataSet();
  q->CommandText = QStringLiteral("itr_InvBatchKey from _InvTranses where itr_Key = ?");
  q->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = key;
  q->Open();
  // The line must carry the batch of the incoming line it refers to. A reference without a batch
  // clears the line's batch, so an earlier one does not stay beside the new price.
  if (!q->IsEmpty()) {
    TField* batchField = SheetField(lines, "ictr_InvBatchKey");
    const int batch = q->Fields()[0]->IsNull() ? 0 : q->Fields()[0]->AsInteger();
    if (batch > 0)
      batchField->SetAsInteger(batch);
    else
      batchField->Clear();
  }
  q->Close();
  return true;
}

void TInvCntArtsDD_DM::ictr_PriceRefValidate(TField* Sender) {
  if (validating_)
    return;
  const QString typed = Sender->AsString().trimmed();
  // An emptied text clears the key, whose validator then clears the serial number too.
  if (typed.isEmpty()) {
    if (TField* key = SheetField(Sender->DataSet(), "ictr_PriceRefKey"))
      key->Clear();
    return;
  }
  // The result is not needed: after a cancelled choice the typed text is dropped as well, and the
  // line keeps its earlier reference.
  SelectPriceRef(Sender->DataSet(), typed);
  // The chosen line wrote its own series/number; the typed text is dropped.
  Abort();
}

void TInvCntArtsDD_DM::ictr_PriceRefEditBtnClick(TObject* Sender) {
  TField* f = SheetSenderField(Sender);
  if (!f || !f->DataSet())
    return;
  QString typed;
  // Only digits and the slash go on to the search, so "3/125 " with a stray blank becomes "3/125".
  for (QChar c : f->AsString())
    if (c.isDigit() || c == QLatin1Char('/'))
      typed += c;
  SelectPriceRef(f->DataSet(), typed);
}

// ---- which line fields the goods decide ----

void TInvCntArtsDD_DM::ictr_MatBatchBasedDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AValue, bool) {
  // A null value counts as not batched, so a line without goods has its batch fields off.
  const bool batched = !AValue->IsNull() && AValue->AsBoolean();
  for (const char* f : {"ictr_InvBatchCode", "ictr_InvBatchName"})
    SheetEnableField(ADataSet, f, batched, false);
}

void TInvCntArtsDD_DM::ictr_PriceMethodDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AValue, bool) {
  // 4 is the last price method listed in DataModuleCreate, the only one under which a line may
  // name a price reference.
  SheetEnableField(ADataSet, "ictr_PriceRefSeriesNum", !AValue->IsNull() && AValue->AsInteger() == 4, false);
}

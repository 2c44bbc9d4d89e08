/*
 * Holds the warehouse definition and answers questions about warehouses in two ways: from a cached
 * list of key, code and name, or by asking the server. StocksCDS opens the cache on demand, and
 * the combo, caption, name and code lookups share that one dataset and move its cursor.
 * RefreshStocksCache reloads it after a login or a save. The validate handlers keep st_DetKey and
 * the joined account fields in step, with inKey_ stopping them from answering each other.
 */
#include "inventory/base/ui/StocksDD_DM.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

TStocksDD_DM* StocksDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TStocksDD_DM, TDataModule, CreatableFactory<TStocksDD_DM>(), [](TClassBuilder<TStocksDD_DM>& b) {
  using M = TStocksDD_DM;
  b.MemberField("dd_Stocks", &M::dd_Stocks);
  b.MemberField("dsd_Stocks", &M::dsd_Stocks);
  b.Method("DataModuleCreate", &M::DataModuleCreate);
  b.Method("det_KeyValidate", &M::det_KeyValidate);
  b.Method("det_CodeValidate", &M::det_CodeValidate);
  b.Method("det_CodeEditBtnClick", &M::det_CodeEditBtnClick);
  b.Method("det_NameValidate", &M::det_NameValidate);
  b.Method("det_NameEditBtnClick", &M::det_NameEditBtnClick);
})

namespace {

// Counts up for the length of a scope and down again even when an exception leaves it, as
// det_KeyValidate may. Being a counter, it survives nesting: 0, 1, 2, then 1 on leaving the inner
// call, still nonzero.
struct TSddRaised {
  int& n;
  explicit TSddRaised(int& counter) : n(counter) { ++n; }
  ~TSddRaised() { --n; }
};

}  // namespace

TStocksDD_DM::TStocksDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareInvBaseModule(StaticClassInfo());
  // The first instance becomes the global one; a later one leaves the pointer alone, and the
  // destructor clears it only for the instance it names.
  if (!StocksDD_DM)
    StocksDD_DM = this;
}

TStocksDD_DM::~TStocksDD_DM() {
  // The hook's lambda captures this, so it must not outlive the module.
  RemoveAccCltAppHook(this);
  if (StocksDD_DM == this)
    StocksDD_DM = nullptr;
}

QStringList TStocksDD_DM::DfmResources() const { return {InvBaseModuleText("TStocksDD_DM")}; }

TStocksDD_DM& RequireStocksDD() {
  if (!StocksDD_DM)
    throw Exception(QStringLiteral("Sys Error: TStocksDD_DM is not made"));
  return *StocksDD_DM;
}

void TStocksDD_DM::DataModuleCreate(TObject*) {
  // The cache follows every login of the application object, made after
  // this module.
  AddAccCltAppHook(this, [this](TAccCltApp& a) {
    // The module is passed along and comes back to the task as a TComponent, which makes the
    // static_cast valid. The second task does nothing.
    a.AddTasks(
        this, this, [](TComponent* m) { return static_cast<TStocksDD_DM*>(m)->RefreshStocksCache(); },
        [](TComponent*) {});
  });
}

// ---- the cached list ----

TOrvaCDS* TStocksDD_DM::StocksCDS() {
  if (!cache_) {
    cache_ = std::make_unique<TOrvaCDS>();
    cache_->ProviderName = QString::fromLatin1(FreeCmdDPName);
    cache_->CommandText = QStringLiteral("st_Key, st_Code, st_Name from _Stocks order by st_Code");
    // Fetches all rows in one go, so that a Locate or a loop sees the whole list.
    cache_->PacketRecords = -1;
  }
  if (!cache_->Active()) {
    // The connection is taken at opening time, not when the dataset is made, since the cache may
    // be closed and opened again.
    cache_->AppServer = RequireInvApp().DCOMConn();
    cache_->Open();
  }
  return cache_.get();
}

bool TStocksDD_DM::RefreshStocksCache() {
  // Having nothing to reload counts as success, so every return here is true. Without a login the
  // rows already loaded are kept.
  if (!cache_ || !cache_->Active())
    return true;
  TAccCltApp* a = AccCltApp();
  if (!a || !a->IsLoggedIn())
    return true;
  cache_->Close();
  // A new login may bring another connection, so it is assigned again while the dataset is closed.
  cache_->AppServer = a->DCOMConn();
  cache_->Open();
  return true;
}

bool TStocksDD_DM::locateKey(int key) {
  // Opens the cache even for a key of 0 or less. After a true result callers read the row straight
  // from cache_, which is open and positioned by then.
  TOrvaCDS* ds = StocksCDS();
  return key > 0 && ds->Locate(QStringLiteral("st_Key"), key);
}

void TStocksDD_DM::FillStockCombo(TComboBox* combo, int key) {
  combo->Items()->Clear();
  TOrvaCDS* ds = StocksCDS();
  int selected = -1;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int k = ds->GetFieldInt(QStringLiteral("st_Key"));
    // The item's object pointer carries the warehouse key as a plain number, so it must be cast
    // back to an integer and neither dereferenced nor freed.
    const int i =
        combo->Items()->AddObject(FormatV(QStringLiteral("(%d) %s"), ds->GetFieldInt(QStringLiteral("st_Code")),
                                          ds->FieldByName(QStringLiteral("st_Name"))->AsString()),
                                  reinterpret_cast<TObject*>(intptr_t(k)));
    if (k == key)
      selected = i;
  }
  // For an empty list selected stays -1, which leaves the combo without a selection.
  if (selected < 0 && combo->Items()->Count() > 0)
    selected = 0;
  combo->SetItemIndex(selected);
}

QString TStocksDD_DM::GetStockCaption(int key) {
  if (!locateKey(key))
    return QString();
  return QStringLiteral("(") + QString::number(cache_->GetFieldInt(QStringLiteral("st_Code"))) + QStringLiteral(") ") +
         cache_->FieldByName(QStringLiteral("st_Name"))->AsString();
}

QString TStocksDD_DM::GetStockName(int key) {
  return locateKey(key) ? cache_->FieldByName(QStringLiteral("st_Name"))->AsString() : QString();
}

int TStocksDD_DM::FindStockKey(int code) {
  if (code < 1)
    return 0;
  TOrvaCDS* ds = StocksCDS();
  return ds->Locate(QStringLiteral("st_Code"), code) ? ds->GetFieldInt(QStringLiteral("st_Key")) : 0;
}

// ---- lookups by key and code ----

bool TStocksDD_DM::GetStockInfo(int key, int& code, bool& restricted, QString& name, int& detKey) {
  // Cleared before the lookup, so every failing return leaves the outputs empty. The server is
  // asked because the cache holds neither st_DetKey nor st_Restricted.
  code = 0;
  restricted = false;
  name.clear();
  detKey = 0;
  QVariant values;
  const int n =
      RequireInvApp().ServerLookup(QStringLiteral("_Stocks"), QStringLiteral("st_Code;st_DetKey;st_Name;st_Restricted"),
                                   key, QStringLiteral("st_Key"), values);
  if (n < 1)
    return false;
  const QVariantList row = values.toList();
  if (row.size() < 4)
    return false;
  // The indexes follow the order of the field list in the lookup: 0 code, 1 detail key, 2 name, 3
  // restricted. Change both together.
  code = row[0].toInt();
  detKey = row[1].isNull() ? 0 : row[1].toInt();
  name = row[2].toString();
  restricted = row[3].toBool();
  return true;
}

int TStocksDD_DM::GetStockDetKey(int key) {
  QVariant value;
  // With a single field asked for, the value is read directly and not as a list.
  if (RequireInvApp().ServerLookup(QStringLiteral("_Stocks"), QStringLiteral("st_DetKey"), key,
                                   QStringLiteral("st_Key"), value) < 1 ||
      value.isNull())
    return 0;
  return value.toInt();
}

void TStocksDD_DM::ValidateStockCode(int& code, int& key) {
  if (code == 0)
    throw Exception(u(SStockNotSet));
  // A separate variable keeps the caller's key unchanged when the code is unknown.
  int found = 0;
  if (RequireInvApp().GetStockKeyByCode(code, found)) {
    key = found;
    return;
  }
  if (ShowMessageDlg(u(SStockCodeUnknown), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  // The picker is given the typed code as its starting point. Both outputs are written only after
  // a choice, so a cancel leaves the caller's values as they were.
  int chosenKey = 0, chosenCode = code;
  if (!SelectStockByDlg(chosenKey, chosenCode))
    Abort();
  key = chosenKey;
  code = chosenCode;
}

// ---- the linked detail account ----

void TStocksDD_DM::det_KeyValidate(TField* Sender) {
  // Re-reading the joined fields can set off the code and name handlers, which would then work on
  // st_DetKey in the middle of its own validation; the raised count makes them stand aside.
  TSddRaised raised(inKey_);
  if (!RequireInvApp().UpdateJoinTableFields(QStringLiteral("_Dets"), QStringLiteral("det_Key"), QString(), Sender))
    throw Exception(u(SStockDetNotFound));
}

void TStocksDD_DM::det_CodeValidate(TField* Sender) {
  // Acts only on a change from outside det_KeyValidate, such as a typed account code.
  if (inKey_ == 0)
    ValidateDetCode(Sender, "st_DetKey");
}

void TStocksDD_DM::det_CodeEditBtnClick(TObject* Sender) { PickDetByCode(Sender, "st_DetKey"); }

void TStocksDD_DM::det_NameEditBtnClick(TObject* Sender) { PickDetByName(Sender, "st_DetKey"); }

void TStocksDD_DM::det_NameValidate(TField* Sender) {
  // An emptied name unlinks the warehouse.
  if (inKey_ == 0)
    ClearKeyOnEmpty(Sender, "st_DetKey");
}

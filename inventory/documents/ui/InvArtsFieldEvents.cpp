// The field events of the sheet definitions (TInvArtsDD_DM): the key
// validators that check a key and refresh its joined columns, the code
// validators that resolve a typed code, and the rules between a line's
// kind, counterparty kind, price and amount. A handler tells the fields it
// serves by their names; one called for a field it does not know aborts
// silently.
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/InvLineRules.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"

namespace {

TAccCltApp& ifeApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the sheet definitions need the application object"));
  return *a;
}

bool ifeIs(const TField* f, const char* name) {
  return f->FieldName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The field's family prefix: "itr", "iart", "iptr", "ipart".
QString ifePrefix(const TField* f) { return f->FieldName.section(QLatin1Char('_'), 0, 0).toLower(); }

void ifeClear(TDataSet* ds, const char* name) {
  if (TField* f = SheetField(ds, name); f && !f->IsNull())
    SheetWriteField(f, QVariant());
}

// Sets the flag for the validator's run, however it ends.
struct TIfeFlag {
  explicit TIfeFlag(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~TIfeFlag() { flag_ = was_; }
  bool& flag_;
  bool was_;
};

// The unit price: the price over the absolute amount, 0 for no amount.
void ifeSetFee(TDataSet* ds) {
  TField* fee = SheetField(ds, "itr_Fee");
  if (!fee)
    return;
  TField* amount = SheetField(ds, "itr_Amount");
  TField* price = SheetField(ds, "itr_Price");
  const qint64 a = amount && !amount->IsNull() ? amount->AsCurrency().raw() : 0;
  const qint64 p = price && !price->IsNull() ? price->AsCurrency().raw() : 0;
  const qint64 absA = a < 0 ? -a : a;
  // Both four-decimal fixed point: p / a in ten-thousandths, rounded half
  // away from zero.
  qint64 raw = 0;
  if (absA != 0) {
    const __int128 num = __int128(p) * 10000;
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

// ---- key validators ----

void TInvArtsDD_DM::st_KeyValidate(TField* Sender) {
  const QString prefix = ifePrefix(Sender);
  const char* alias = prefix == QLatin1String("iart")    ? "_Stocks sta"
                      : prefix == QLatin1String("itr")   ? "_Stocks stt"
                      : prefix == QLatin1String("ipart") ? "_Stocks stpa"
                      : prefix == QLatin1String("iptr")  ? "_Stocks stpt"
                                                         : nullptr;
  if (!alias)
    Abort();
  TIfeFlag flag(validating_);
  TAccCltApp& a = ifeApp();
  TDataSet* ds = Sender->DataSet();
  const int key = Sender->IsNull() ? 0 : Sender->AsInteger();
  if (key > 0) {
    int code = 0, det = 0;
    bool restricted = false;
    QString name;
    if (!RequireStocksDD().GetStockInfo(key, code, restricted, name, det))
      throw Exception(u8(SInvStockNotFound));
    if (restricted)
      a.RequireStockRight(key);
    if (TBaseInvArtCDSFrame* editor = SheetEditorOf(Sender))
      editor->InvArtParams().CheckStockCode(code);
  }
  if (!a.UpdateJoinTableFields(QString::fromLatin1(alias), QStringLiteral("st_Key"), QString(), Sender))
    throw Exception(u8(SInvStockNotFound));
  if (ifeIs(Sender, "itr_StockKey")) {
    // The line's account follows its warehouse; goods not kept there go.
    ifeClear(ds, "tr_AccKey");
    const int mat = SheetFieldInt(ds, "itr_MatKey");
    if (mat > 0 && key > 0 && !RequireMatsDD().MatAllowedInStock(key, mat))
      SheetField(ds, "itr_MatKey")->Clear();
  } else if (ifeIs(Sender, "iptr_StockKey")) {
    const int mat = SheetFieldInt(ds, "iptr_MatKey");
    if (mat > 0 && key > 0 && !RequireMatsDD().MatAllowedInStock(key, mat))
      SheetField(ds, "iptr_MatKey")->Clear();
  }
}

void TInvArtsDD_DM::ic_KeyValidate(TField* Sender) {
  const QString prefix = ifePrefix(Sender);
  if (prefix != QLatin1String("iart") && prefix != QLatin1String("itr") && prefix != QLatin1String("iptr") &&
      prefix != QLatin1String("ipart"))
    Abort();
  TIfeFlag flag(validating_);
  TAccCltApp& a = ifeApp();
  const int key = Sender->IsNull() ? 0 : Sender->AsInteger();
  if (key > 0) {
    QString code;
    if (!a.GetInvCenterCode(key, code))
      throw Exception(u8(SInvCenterNotFound));
    a.RequireInvCenterRight(code);
  }
  const bool header = prefix == QLatin1String("iart") || prefix == QLatin1String("ipart");
  if (!a.UpdateJoinTableFields(header ? QStringLiteral("_InvCenters ica") : QStringLiteral("_InvCenters ict"),
                               QStringLiteral("ic_Key"), QString(), Sender))
    throw Exception(u8(SInvCenterNotFound));
  if (ifeIs(Sender, "itr_InvCenterKey"))
    ifeClear(Sender->DataSet(), "tr_AccKey");
}

void TInvArtsDD_DM::mat_KeyValidate(TField* Sender) {
  const bool line = ifeIs(Sender, "itr_MatKey");
  if (!line && !ifeIs(Sender, "iptr_MatKey"))
    Abort();
  TIfeFlag flag(validating_);
  if (!ifeApp().UpdateJoinTableFields(QStringLiteral("_Mats"), QStringLiteral("mat_Key"), QString(), Sender))
    throw Exception(u8(SInvMatNotFound));
  TDataSet* ds = Sender->DataSet();
  if (line) {
    ifeClear(ds, "tr_AccKey");
    ifeClear(ds, "itr_MinorUnit");
    ifeClear(ds, "itr_MinorAmount");
  } else {
    ifeClear(ds, "iptr_MinorUnit");
    ifeClear(ds, "iptr_MinorAmount");
  }
}

// ---- code validators ----

void TInvArtsDD_DM::st_CodeValidate(TField* Sender) {
  if (validating_)
    return;
  TField* keyField = SheetField(Sender->DataSet(), (ifePrefix(Sender) + QStringLiteral("_StockKey")).toLatin1());
  if (!keyField)
    Abort();
  const QString typed = Sender->AsString().trimmed();
  if (typed.isEmpty()) {
    keyField->Clear();
    return;
  }
  int code = typed.toInt(), key = 0;
  RequireStocksDD().ValidateStockCode(code, key);
  keyField->SetAsInteger(key);
  if (QString::number(code) != typed) {
    TIfeFlag flag(validating_);
    Sender->SetAsString(QString::number(code));
  }
}

void TInvArtsDD_DM::mat_CodeValidate(TField* Sender) {
  if (validating_)
    return;
  const bool line = ifeIs(Sender, "itr_MatCode");
  if (!line && !ifeIs(Sender, "iptr_MatCode"))
    Abort();
  TDataSet* ds = Sender->DataSet();
  TField* keyField = SheetField(ds, line ? "itr_MatKey" : "iptr_MatKey");
  if (!keyField)
    Abort();
  // The warehouse of the line (of a request line, else its header's).
  int stock = SheetFieldInt(ds, line ? "itr_StockKey" : "iptr_StockKey");
  if (line && stock <= 0)
    throw Exception(u8(SInvStockBeforeMat));
  if (!line && stock <= 0)
    if (auto* cds = dynamic_cast<TClientDataSet*>(ds))
      stock = SheetFieldInt(cds->MasterDataSet(), "ipart_StockKey");
  const QString typed = Sender->AsString().trimmed();
  if (typed.isEmpty()) {
    keyField->Clear();
    return;
  }
  const int kind = SheetFieldInt(ds, line ? "itr_TransKind" : "iptr_TransKind");
  const bool sellable = kind == 6 || kind == 18 || kind == 30;
  int key = 0;
  QString code = typed, name;
  ValidateMatCode(nullptr, MatPickLeaf, key, sellable, stock, MatKindGoods, code, name);
  keyField->SetAsInteger(key);
  if (code != typed) {
    TIfeFlag flag(validating_);
    Sender->SetAsString(code);
  }
}

// ---- the rules between a line's columns ----

void TInvArtsDD_DM::itr_TransKindValidate(TField* Sender) {
  TDataSet* ds = Sender->DataSet();
  if (Sender->IsNull())
    return;
  const int kind = Sender->AsInteger();
  if (kind == 43 || kind == 48 || kind == 51)
    throw Exception(u8(SInvKindNotDirect));
  TField* price = SheetField(ds, "itr_Price");
  if (!InvKindTakesPrice(kind) && price && !price->IsNull() && price->AsCurrency().raw() != 0) {
    if (ShowMessageDlg(u8(SInvKindDropsPrice), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      Abort();
    price->SetAsInteger(0);
  }
  TField* opp = SheetField(ds, "itr_OppKind");
  if (kind == 44 && opp)
    opp->Clear();
  else if (kind == 45 && opp && opp->IsNull())
    if (TBaseInvArtCDSFrame* editor = SheetEditorOf(Sender))
      opp->SetAsInteger(editor->InvArtParams().DefaultOppKind());
}

void TInvArtsDD_DM::itr_OppKindValidate(TField* Sender) {
  if (!Sender->IsNull() && Sender->AsInteger() == 2)
    return;
  if (TBaseInvArtCDSFrame* editor = SheetEditorOf(Sender))
    editor->DropDedOppOnKindChange();
}

void TInvArtsDD_DM::itr_PriceValidate(TField* Sender) { ifeSetFee(Sender->DataSet()); }

void TInvArtsDD_DM::itr_AmountValidate(TField* Sender) {
  TDataSet* ds = Sender->DataSet();
  const bool line = ifeIs(Sender, "itr_Amount");
  if (line)
    ifeSetFee(ds);
  if (validating_)
    return;
  const bool sheetLine = line || ifePrefix(Sender) == QLatin1String("itr");
  const char* unit = sheetLine ? "itr_MinorUnit" : "iptr_MinorUnit";
  const char* amount = sheetLine ? "itr_MinorAmount" : "iptr_MinorAmount";
  TField* minor = SheetField(ds, unit);
  if (!minor || minor->IsNull())
    return;
  if (ShowMessageDlg(u8(SInvAmountDropsMinor), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  ifeClear(ds, unit);
  ifeClear(ds, amount);
}

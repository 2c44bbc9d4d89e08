/*
 * Supplies the rows for number-check dialogs: three put an ordered series and number query over
 * inventory sheets, request sheets or temporary receipts into the application's request dataset,
 * and a fourth counts how often each serial number occurs. In the first three, MissingSQL turns
 * the chosen kind and range into the statement and FillMissingList hands it over. The serial
 * number dialog takes its source from SetSource and runs its own query in ReportRows, so SetSource
 * has to come first. The sheet query texts start after the word "select", while the serial number
 * query carries it.
 */
#include "inventory/documents/ui/InvArtMissingDlgs.h"

#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"

VIVUR_DEFINE_CLASS(TInvArtMissingDlg, TBaseArtMissingDlg, CreatableFactory<TInvArtMissingDlg>(),
                   [](TClassBuilder<TInvArtMissingDlg>& b) {
                     b.Method("cb_ArtKindChange", &TInvArtMissingDlg::cb_ArtKindChange);
                   })
VIVUR_DEFINE_CLASS(TInvPreArtMissingDlg, TBaseArtMissingDlg, CreatableFactory<TInvPreArtMissingDlg>(),
                   [](TClassBuilder<TInvPreArtMissingDlg>&) {})
VIVUR_DEFINE_CLASS(TInvQrtArtMissingDlg, TBaseArtMissingDlg, CreatableFactory<TInvQrtArtMissingDlg>(),
                   [](TClassBuilder<TInvQrtArtMissingDlg>&) {})
VIVUR_DEFINE_CLASS(TSerialNumMissingDlg, TBaseNumMissingDlg, nullptr, [](TClassBuilder<TSerialNumMissingDlg>&) {})

namespace {

// Raises instead of handing out null, so the callers use the reference without a check of their
// own.
TOrvaCltApp& missingApp() {
  TOrvaCltApp* app = OrvaCltApp();
  if (!app)
    throw Exception(QStringLiteral("Sys Error: no application object"));
  return *app;
}

void missingHide(std::initializer_list<TControl*> controls) {
  for (TControl* c : controls)
    if (c)
      c->SetVisible(false);
}

// The two bounds of the range on the family's columns, each joined by
// " AND " to the condition; integers only reach the text.
void missingRangeBounds(const TBaseArtMissingDlg& d, QString& where, const char* series, const char* num) {
  // The last argument tells the bounds apart: false for the start of the range, true for its end.
  TInvVQParams::AddSeriesNumBoundCond(where, d.edt_StSeriesNum->GetCode(), QString::fromLatin1(series),
                                      QString::fromLatin1(num), false);
  TInvVQParams::AddSeriesNumBoundCond(where, d.edt_EndSeriesNum->GetCode(), QString::fromLatin1(series),
                                      QString::fromLatin1(num), true);
}

// Leaves the application's request dataset closed with the new text; opening it is up to the
// caller. Keys and bounds are written into the text, so parameters left by an earlier query are
// dropped.
void putMissingQuery(const QString& sql) {
  TOrvaCDS* ds = missingApp().ReqCDS();
  ds->Close();
  ds->CommandText = sql;
  ds->Params().Clear();
}

}  // namespace

// ---- inventory sheets ----

TInvArtMissingDlg::TInvArtMissingDlg(TComponent* owner) : TBaseArtMissingDlg(owner) {
  missingApp().RequireRight(FacInvArtMissing);
}

TInvArtMissingDlg::~TInvArtMissingDlg() = default;

void TInvArtMissingDlg::AfterConstruction() {
  TBaseArtMissingDlg::AfterConstruction();
  SetCaption(QString::fromUtf8(SInvArtMissingCaption));
  if (cb_ArtKind)
    cb_ArtKind->OnChange = [this](TObject* s) { cb_ArtKindChange(s); };
}

void TInvArtMissingDlg::InitDialog() {
  // Kinds and the combo's items are cleared and filled together, because ChosenKind finds the kind
  // by the combo's index. Sorting or filtering one without the other would select the wrong kind.
  Kinds.clear();
  cb_ArtKind->Items()->Clear();
  auto q = SheetRequestQuery(
      QStringLiteral("iak_Key, iak_Name, iak_Class, iak_NumberByStock from _InvArtKinds order by iak_Class, iak_Code"),
      {});
  for (q->First(); !q->Eof(); q->Next()) {
    auto k = std::make_unique<TInvArtKindInf>();
    // Columns are read by position in the select list above: 0 key, 1 name, 2 class, 3 numbering
    // by stock. A change to that list must be carried over here.
    k->Key = q->Fields()[0]->AsInteger();
    const int cls = q->Fields()[2]->AsInteger();
    // Class 0 gets the back arrow before its name, class 1 the forward arrow, and other classes no
    // mark.
    const QString prefix = cls == 0   ? TInvVQParams::BackArrowText()
                           : cls == 1 ? TInvVQParams::ForwardArrowText()
                                      : QString();
    k->Name = prefix + q->Fields()[1]->AsString();
    k->NumberByStock = q->Fields()[3]->AsInteger() != 0;
    cb_ArtKind->Items()->Add(k->Name);
    Kinds.push_back(std::move(k));
  }
  cb_ArtKind->SetItemIndex(Kinds.empty() ? -1 : 0);
  RequireStocksDD().FillStockCombo(cb_Stock, 0);
  cb_Stock->SetItemIndex(-1);
  // Called directly so that the stock controls match the preselected kind from the start; with no
  // kinds at all they end up disabled.
  cb_ArtKindChange(cb_ArtKind);
}

// Gives null when nothing is selected or the list is empty. Kinds keeps ownership, so the pointer
// is good until InitDialog refills the list.
const TInvArtKindInf* TInvArtMissingDlg::ChosenKind() const {
  const int i = cb_ArtKind->ItemIndex();
  return i >= 0 && i < int(Kinds.size()) ? Kinds[size_t(i)].get() : nullptr;
}

void TInvArtMissingDlg::cb_ArtKindChange(TObject*) {
  const TInvArtKindInf* k = ChosenKind();
  const bool byStock = k && k->NumberByStock;
  lbl_Stock->SetEnabled(byStock);
  cb_Stock->SetEnabled(byStock);
}

// Raises without a kind, and without a stock when the kind is numbered by stock. For kind 3
// numbered by stock, with stock 5, the condition starts "(iart_InvArtKindKey = 3) AND
// (iart_StockKey = 5)" and the range bounds follow; for other kinds a stock left in the disabled
// combo is ignored.
QString TInvArtMissingDlg::MissingSQL() const {
  const TInvArtKindInf* k = ChosenKind();
  if (!k)
    throw Exception(QString::fromUtf8(SInvMissingNoKind));
  QString where = QStringLiteral("(iart_InvArtKindKey = %1)").arg(k->Key);
  if (k->NumberByStock) {
    const int stock = TInvVQParams::SelectedComboKey(cb_Stock);
    if (stock <= 0)
      throw Exception(QString::fromUtf8(SInvMissingNoStock));
    where += QStringLiteral(" AND (iart_StockKey = %1)").arg(stock);
  }
  missingRangeBounds(*this, where, "iart_Series", "iart_Num");
  return QStringLiteral("iart_Series, iart_Num from _InvArts where %1 order by iart_Series, iart_Num").arg(where);
}

// The text is built before the dataset is touched, so a missing kind or stock raises with the
// previous query still in place.
void TInvArtMissingDlg::FillMissingList() { putMissingQuery(MissingSQL()); }

// ---- request sheets ----

TInvPreArtMissingDlg::TInvPreArtMissingDlg(TComponent* owner) : TBaseArtMissingDlg(owner) {
  missingApp().RequireRight(FacInvPreArtMissing);
}

void TInvPreArtMissingDlg::AfterConstruction() {
  TBaseArtMissingDlg::AfterConstruction();
  SetCaption(QString::fromUtf8(SInvPreArtMissingCaption));
  missingHide({lbl_Stock, cb_Stock});
}

// Here the kind's key is read back from the combo itself, so no parallel list is kept as for
// inventory sheets.
void TInvPreArtMissingDlg::InitDialog() {
  TInvVQParams::FillPreArtKindList(*cb_ArtKind->Items(), -1);
  cb_ArtKind->SetItemIndex(cb_ArtKind->Items()->Count() > 0 ? 0 : -1);
}

QString TInvPreArtMissingDlg::MissingSQL() const {
  const int kind = TInvVQParams::SelectedComboKey(cb_ArtKind);
  if (cb_ArtKind->ItemIndex() < 0 || kind <= 0)
    throw Exception(QString::fromUtf8(SInvMissingNoKind));
  QString where = QStringLiteral("(ipart_InvPreArtKindKey = %1)").arg(kind);
  missingRangeBounds(*this, where, "ipart_Series", "ipart_Num");
  return QStringLiteral("ipart_Series, ipart_Num from _InvPreArts where %1 order by ipart_Series, ipart_Num")
      .arg(where);
}

void TInvPreArtMissingDlg::FillMissingList() { putMissingQuery(MissingSQL()); }

// ---- temporary receipts ----

TInvQrtArtMissingDlg::TInvQrtArtMissingDlg(TComponent* owner) : TBaseArtMissingDlg(owner) {
  missingApp().RequireRight(FacInvQrtArtMissing);
}

void TInvQrtArtMissingDlg::AfterConstruction() {
  TBaseArtMissingDlg::AfterConstruction();
  SetCaption(QString::fromUtf8(SInvQrtArtMissingCaption));
  missingHide({lbl_ArtKind, cb_ArtKind, lbl_Stock, cb_Stock});
}

// No kind or stock takes part, as both choices are hidden; the range bounds are the whole
// condition.
QString TInvQrtArtMissingDlg::MissingSQL() const {
  QString where;
  missingRangeBounds(*this, where, "iqart_Series", "iqart_Num");
  // Both range texts empty: every temporary receipt, not "where" followed
  // by nothing.
  return QStringLiteral("iqart_Series, iqart_Num from _InvQrtArts%1 order by iqart_Series, iqart_Num")
      .arg(where.isEmpty() ? QString() : QStringLiteral(" where ") + where);
}

void TInvQrtArtMissingDlg::FillMissingList() { putMissingQuery(MissingSQL()); }

// ---- repeated serial numbers ----

TSerialNumMissingDlg::TSerialNumMissingDlg(TComponent* owner) : TBaseNumMissingDlg(owner) { TextMode = true; }

TSerialNumMissingDlg::~TSerialNumMissingDlg() = default;

void TSerialNumMissingDlg::AfterConstruction() {
  TBaseNumMissingDlg::AfterConstruction();
  SetCaption(QString::fromUtf8(SSerialNumMissingCaption));
  missingHide({lbl_Range, lbl_To, edt_StNum, edt_EndNum, cb_ShowUselessNumbers});
  // Cleared as well as hidden, since the user has no way to change it.
  if (cb_ShowUselessNumbers)
    cb_ShowUselessNumbers->SetChecked(false);
  // Repeated numbers are the purpose of this dialog, so the choice is fixed on.
  if (cb_ShowRepeatedNumbers) {
    cb_ShowRepeatedNumbers->SetCaption(QString::fromUtf8("شماره سريالهاي تکراري گزارش شوند"));
    cb_ShowRepeatedNumbers->SetChecked(true);
    cb_ShowRepeatedNumbers->SetEnabled(false);
  }
}

// The clause must bring its own "from", because ReportSQL puts it straight after the count. A
// condition with a top-level "or" must come in parentheses, since the null check is appended with
// "and", which binds tighter. The definition must still exist when ReportRows runs.
void TSerialNumMissingDlg::SetSource(TDataDef* dataDef, const QString& fromClause, const QString& where,
                                     bool invLines) {
  dataDef_ = dataDef;
  from_ = fromClause;
  invLines_ = invLines;
  where_ = where;
  if (!where_.isEmpty())
    where_ += QStringLiteral(" and ");
  where_ += QStringLiteral("(%1 is not NULL)")
                .arg(invLines ? QStringLiteral("itr_SerialNum") : QStringLiteral("iqtr_SerialNum"));
}

// Gives one row per serial number with its count, including numbers that occur once, as nothing
// filters on the count.
QString TSerialNumMissingDlg::ReportSQL() const {
  const QString serial = invLines_ ? QStringLiteral("itr_SerialNum") : QStringLiteral("iqtr_SerialNum");
  const QString key = invLines_ ? QStringLiteral("itr_Key") : QStringLiteral("iqtr_Key");
  // All four texts go in with one arg call, so a "%1" inside the caller's condition is not taken
  // for a placeholder, as it could be with chained calls.
  return QStringLiteral("select %1, Count(%2) %3 where %4 group by %1 order by %1").arg(serial, key, from_, where_);
}

// The dialog owns the returned rows; the next call replaces them and leaves the earlier pointer
// dangling. The dataset that runs the query is local and ends with the call.
TDataSet* TSerialNumMissingDlg::ReportRows() {
  if (!dataDef_)
    throw Exception(QStringLiteral("Sys Error: TSerialNumMissingDlg without a definition"));
  TOrvaCltApp& a = missingApp();
  TDynamicCDS source;
  source.SetDataDef(dataDef_);
  source.ProviderName = QString::fromLatin1(TheDSPName);
  source.AppServer = static_cast<IAppServer*>(a.DCOMConn());
  source.Host = &a;
  rows_ = std::make_unique<TClientDataSet>();
  source.ExecStaticSQL(ReportSQL(), rows_.get(), nullptr);
  return rows_.get();
}

void ShowSerialNumDuplicates(TDataDef* dataDef, const QString& fromClause, const QString& where, bool invLines) {
  missingApp().RequireRight(invLines ? FacInvTransSerialDups : FacInvQrtTransSerialDups);
  auto* dlg = Create<TSerialNumMissingDlg>(nullptr);
  // The dialog is created without an owner, so this guard frees it on every way out, including an
  // exception from SetSource or ShowModal.
  struct Free {
    TSerialNumMissingDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  dlg->SetSource(dataDef, fromClause, where, invLines);
  dlg->ShowModal();
}

/*
 * Adds a line to a sheet for each goods item that matches a chosen set of conditions. Execute
 * takes the centre and warehouse from the sheet's header, lets the dialog work on this object, has
 * the user confirm the number of goods and then copies the rows. BuildSQL serves both the count
 * and the copy, so both use the same conditions. Rows refused by AcceptRow are only counted, and
 * AfterAdd reports the counts at the end. TargetKind decides the field prefixes, the checks made
 * and which fields a line receives.
 */
#include "inventory/documents/ui/InvMMAdder.h"

#include "client/AmountArith.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/MatListDD_DM.h"
#include "inventory/base/ui/MatListParams.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/AddMultiMatDlg.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/BaseInvArtParams.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/ReportCDSFrame.h"

namespace {
QString mmaText(const char* s) { return QString::fromUtf8(s); }
}  // namespace

// The ordinary sheet case: lines go to the editor's in-hand dataset, and the bulk wrapper simply
// runs the work. OppKind is set only by this constructor, as only ToInvArt lines receive it.
TInvMMAdder::TInvMMAdder(TBaseInvArtCDSFrame* editor)
    : TInvMMAdder(editor, ToInvArt, editor->InvArtParams().DefaultTransKind,
                  {[editor]() -> TDataSet* { return editor->InHandTransesCDS(); },
                   [](const std::function<void()>& run) { run(); }}) {
  OppKind = editor->InvArtParams().DefaultOppKind();
}

TInvMMAdder::TInvMMAdder(TReportCDSFrame* editor, int targetKind, int defaultTransKind, TInvMMAdderTarget target)
    : Editor(editor),
      TargetKind(targetKind),
      Amount(1),
      TransKind(defaultTransKind),
      MatListParams(std::make_unique<TMatListParams>()),
      SourceDS(SheetRequestDataSet()),
      target_(std::move(target)) {
  MatListParams->LevelMode = 1;
}

TInvMMAdder::~TInvMMAdder() = default;

QString TInvMMAdder::HeaderPrefix() const {
  switch (TargetKind) {
    case ToInvPreArt: return QStringLiteral("ipart_");
    case ToInvQrtArt: return QStringLiteral("iqart_");
    default: return QStringLiteral("iart_");
  }
}

QString TInvMMAdder::LinePrefix() const {
  switch (TargetKind) {
    case ToInvPreArt: return QStringLiteral("iptr_");
    case ToInvQrtArt: return QStringLiteral("iqtr_");
    default: return QStringLiteral("itr_");
  }
}

// Throws instead of returning null, so callers can use the dataset unchecked.
TDataSet* TInvMMAdder::TargetLines() const {
  TDataSet* lines = target_.Lines ? target_.Lines() : nullptr;
  if (!lines)
    throw Exception(QStringLiteral("The sheet's lines are not open."));
  return lines;
}

TDataSetDef* TInvMMAdder::LinesDef() const { return Editor->DetDSD; }

// A warehouse chosen for the run wins; only ToInvPreArt falls back to its header. With StockKey 0
// and a header key of 12, a ToInvPreArt run checks goods against 12, while the other kinds get 0.
// CopyLine tests StockKey itself, so the fallback is used for checking and never written to a
// line.
int TInvMMAdder::GetStockKey() const {
  if (StockKey > 0 || TargetKind != ToInvPreArt)
    return StockKey;
  return SheetFieldInt(Editor->DynCDS.get(), "ipart_StockKey");
}

QString TInvMMAdder::BuildSQL(bool count) const {
  TDataSetDef* dsd = RequireMatListDD().dsd_MatList;
  // BuildJoins changes the definition it is given, so it gets a copy; the goods list's own
  // dsd_MatList stays as it was.
  std::unique_ptr<TDataSetDef> copy(dsd->NewDataSetDef(nullptr));
  copy->CopyFrom(dsd, false);
  MatListParams->BuildJoins(copy.get());
  QString where = MatListParams->BuildWhere(copy.get());
  if (!where.isEmpty())
    where = QStringLiteral(" where ") + where;
  QString select;
  // Joins can repeat an item's row, so keys are counted distinct: an item found through two groups
  // counts once.
  if (count)
    select = QStringLiteral("Count(distinct mat_Key)");
  else if (MatListParams->SingleStock || MatListParams->SellableOnly)
    // The warehouse relations of a goods item's groups repeat its row.
    select = QStringLiteral("distinct mat_Key, mat_NormalUnitPrice, mat_FinPatKey , mat_Code ");
  else
    select = QStringLiteral("mat_Key, mat_NormalUnitPrice, mat_FinPatKey ");
  QString sql = QStringLiteral("select ") + select + QLatin1Char(' ') + copy->GetFromClause() + where;
  // SQL servers commonly demand that a column sorted by also be selected under distinct, which is
  // why that variant adds mat_Code. The count yields one row and needs no order.
  if (!count)
    sql += QStringLiteral(" order by mat_Code");
  return sql;
}

QString TInvMMAdder::ConfirmText(int count) const {
  QStringList parts;
  parts << FormatV(mmaText(SMMAddCount), count);
  if (Amount > Currency())
    parts << FormatV(QStringLiteral("مقدار: %s"), CopyAmountText(Amount));
  if (CenterKey > 0) {
    QString code, name;
    AccCltApp()->GetInvCenterCode(CenterKey, code);
    AccCltApp()->GetInvCenterName(CenterKey, name);
    parts << FormatV(QStringLiteral("مركز: %s"), QStringLiteral("(%1) %2").arg(code, name));
  }
  if (StockKey > 0)
    parts << FormatV(QStringLiteral("انبار: %s"), RequireStocksDD().GetStockCaption(StockKey));
  if (!TransKindCaption.isEmpty())
    parts << FormatV(QStringLiteral("نوع رخداد: %s"), TransKindCaption);
  if (!Desc.isEmpty())
    parts << FormatV(QStringLiteral("شرح: %s"), Desc);
  if (TargetKind == ToInvArt) {
    if (!OppKindCaption.isEmpty())
      parts << FormatV(QStringLiteral("نوع طرف حساب: %s"), OppKindCaption);
    if (WithEstimatedPrice)
      parts << QStringLiteral("با بهاي برآوردي");
    if (WithNormalPrice)
      parts << QStringLiteral("با استفاده از بهاي نرمال كالاها");
  }
  return parts.join(QStringLiteral("\r\r"));
}

// The number shown is taken before AcceptRow's checks, so fewer lines may be added: of 10 goods
// counted with 2 refused, 8 are copied. No matching goods ends in an exception, not in a question.
bool TInvMMAdder::Confirm() {
  TClientDataSet rows;
  RequireMatListDD().ReadStatement(BuildSQL(true), &rows);
  const int count = rows.IsEmpty() || rows.Fields()[0]->IsNull() ? 0 : rows.Fields()[0]->AsInteger();
  if (count <= 0)
    throw Exception(mmaText(SMMAddNoGoods));
  return ShowMessageDlg(FormatV(mmaText(SMMAddConfirm), ConfirmText(count)), mtConfirmation,
                        MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

void TInvMMAdder::bindLineFields() {
  TDataSet* lines = TargetLines();
  const QString p = LinePrefix();
  auto required = [&](const char* name) {
    // The temporary byte array lives until the end of this statement, so the pointer is valid for
    // the call but must not be kept.
    return CopyRequiredField(lines, (p + QLatin1String(name)).toLatin1().constData());
  };
  f_MatKey = required("MatKey");
  f_MatUnit = required("MatUnit");
  f_InvCenterKey = required("InvCenterKey");
  f_Amount = required("Amount");
  f_Order = required("Order");
  f_TransKind = required("TransKind");
  f_StockKey = required("StockKey");
  // An inventory line's description is its voucher line's.
  f_Desc = lines->FindField(TargetKind == ToInvArt ? QStringLiteral("tr_Desc") : p + QStringLiteral("Desc"));
  if (TargetKind == ToInvArt) {
    f_Price = required("Price");
    f_OppKind = required("OppKind");
    f_EstimatedPrice = required("EstimatedPrice");
  } else {
    // Cleared so that no pointer from an earlier binding remains; CopyLine returns before using
    // these three for other kinds.
    f_Price = f_OppKind = f_EstimatedPrice = nullptr;
  }
}

void TInvMMAdder::AddLines() {
  UnrelatedCount = NotSellableCount = NoFinPatCount = 0;
  bindLineFields();
  // Must be set before the statement is read into SourceDS. Otherwise a normal price of 1.25 would
  // arrive as the bare count 12500.
  SourceDS->AmountColumns = {QStringLiteral("mat_NormalUnitPrice")};
  TDataSet* lines = TargetLines();
  // Captures locals by reference, so a target's RunBulk has to run it before returning and may not
  // store it for later. AfterAdd also relies on the copying being finished by then.
  auto run = [&] {
    RunSheetCopy(
        lines, f_Order, SourceDS.get(), WaitForm, NextOrder, GetCaption(),
        [this] { RequireMatListDD().ReadStatement(BuildSQL(false), SourceDS.get()); }, [this] { return AcceptRow(); },
        [this] { CopyLine(); });
  };
  if (target_.RunBulk)
    target_.RunBulk(run);
  else
    run();
  AfterAdd();
}

// The checks do not stop at the first failure, so one item can raise several counters: one barred
// from the warehouse and lacking mat_FinPatKey counts under both. The counters together may
// therefore exceed the number of rows refused.
bool TInvMMAdder::AcceptRow() {
  const int stock = GetStockKey();
  const int mat = CopySourceInt(SourceDS.get(), "mat_Key");
  bool ok = true;
  if (stock > 0 && !RequireMatsDD().MatAllowedInStock(stock, mat)) {
    ++UnrelatedCount;
    ok = false;
  }
  // A temporary receipt's kinds sell nothing and its lines post nothing.
  if (TargetKind == ToInvQrtArt)
    return ok;
  // Only these three kinds are tested. Unlike the warehouse check above, this one also runs when
  // stock is 0.
  if ((TransKind == 6 || TransKind == 18 || TransKind == 30) && !RequireMatsDD().IsMatSellable(stock, mat)) {
    ++NotSellableCount;
    ok = false;
  }
  if (TargetKind == ToInvArt && CopySourceNull(SourceDS.get(), "mat_FinPatKey")) {
    ++NoFinPatCount;
    ok = false;
  }
  return ok;
}

void TInvMMAdder::CopyLine() {
  f_Order->SetAsInteger(NextOrder);
  f_MatKey->SetAsInteger(CopySourceInt(SourceDS.get(), "mat_Key"));
  if (StockKey > 0)
    f_StockKey->SetAsInteger(StockKey);
  f_TransKind->SetAsInteger(TransKind);
  // Nothing here writes f_MatUnit; it is read only after MatKey has been set, so keep that order.
  // A line without a unit gets 4 decimals, the full precision of an amount kept in
  // ten-thousandths.
  const int unitFrac = f_MatUnit->IsNull() ? 4 : OrvaCltApp()->GetUnitFracCount(f_MatUnit->AsInteger());
  // Multiplying and dividing by 1 leaves the value itself alone; the call is there to fit Amount
  // to the unit's decimals.
  const Currency amount = VQMulDiv(unitFrac, Amount, Currency(1), Currency(1));
  f_Amount->SetAsCurrency(amount);
  if (CenterKey > 0)
    f_InvCenterKey->SetAsInteger(CenterKey);
  // f_Desc comes from FindField and may be null, unlike the required fields.
  if (!Desc.isEmpty() && f_Desc)
    f_Desc->SetAsString(Desc);
  if (TargetKind != ToInvArt)
    return;
  // Priced from the amount as written to the line, not from the raw Amount, so the two agree after
  // rounding.
  if (WithNormalPrice)
    f_Price->SetAsCurrency(
        TInvArtBaseCopier::NormalPrice(amount, CopySourceAmount(SourceDS.get(), "mat_NormalUnitPrice")));
  // A line of kind 44 keeps whatever OppKind it already has.
  if (TransKind != 44)
    f_OppKind->SetAsInteger(OppKind);
  f_EstimatedPrice->SetAsInteger(WithEstimatedPrice ? -1 : 0);
}

void TInvMMAdder::AfterAdd() {
  // Texts and counters are paired by position, so both lists must stay in the same order.
  const char* const texts[] = {SMMAddNoFinPat, SMMAddUnrelated, SMMAddNotSellable};
  const QStringList parts = CopyCounterTexts(texts, {NoFinPatCount, UnrelatedCount, NotSellableCount});
  if (!parts.isEmpty())
    ShowMessageDlg(parts.join(QStringLiteral("\r\r")), mtWarning, MsgBtn(mbOK));
}

QString TInvMMAdder::GetCaption() const { return mmaText(SMMAddCaption); }

void TInvMMAdder::Execute() {
  const QString h = HeaderPrefix();
  // A null or missing header field reads as 0, which the rest of the class takes as no centre or
  // no warehouse. Both are read before the dialog opens, as it receives this object and may change
  // them.
  CenterKey = SheetFieldInt(Editor->DynCDS.get(), (h + QStringLiteral("InvCenterKey")).toLatin1().constData());
  StockKey = SheetFieldInt(Editor->DynCDS.get(), (h + QStringLiteral("StockKey")).toLatin1().constData());
  if (ExecAddMultiMatDlg(*this) && Confirm())
    AddLines();
}

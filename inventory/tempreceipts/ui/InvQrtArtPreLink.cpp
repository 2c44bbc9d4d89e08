// The goods-request line a temporary-receipt line receives: the request
// lines the picker offers for the line, and what a chosen one gives it.
// The server checks the link again when the sheet is saved.
#include "client/ui/AccCltAppQuery_p.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

#include <QVariant>

namespace {

constexpr char SQrtPreLinkGone[] = "رخداد درخواست يافت نشد (يا حذف شده است).";
constexpr char SQrtPreLinkNotInStock[] = "كالاي مندرج در رخداد درخواست انتخاب شده با انبار موردنظر مرتبط نيست.";

// The kinds a temporary receipt takes: the receipts 0..5 and the returns
// of issues 18..23.
constexpr uint64_t QrtPreLinkKinds = 0x3Fu | (uint64_t(0x3F) << 18);

// A field the form does not define reads as empty text, so callers need no test of their own.
QString qplText(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f ? f->AsString() : QString();
}

bool qplNull(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return !f || f->IsNull();
}

// Null counts as zero. This matters for the sums below, since SQL gives null for a sum over no
// rows.
Currency qplCur(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

// A key of 0 or less is written as null, and the field is touched only when the value differs.
void qplSetKey(TDataSet* ds, const char* name, int v) { SheetSetIfDiffers(ds, name, v > 0 ? QVariant(v) : QVariant()); }

}  // namespace

// Fills the picker's filter from the current line, falling back on the sheet's header for the
// warehouse.
void TInvQrtArtCDSFrame::PrepareInvPreTransParams(TInvPreTransParams& f) {
  TDataSet* line = LinesCDS();
  TDataSet* head = DynCDS.get();
  f.FYDate = QrtParams().FYStart;
  f.SingleFY = true;
  // Start and end get the same code, which narrows the range to the goods of the line.
  f.MatStCode = f.MatEndCode = qplText(line, "iqtr_MatCode");
  const QString centre = qplText(line, "iqtr_InvCenterCode");
  // Without a centre on the line, the range stays as the caller set it.
  if (!centre.isEmpty())
    f.ICStCode = f.ICEndCode = centre;
  const int kind = qplNull(line, "iqtr_TransKind") ? -1 : SheetFieldInt(line, "iqtr_TransKind");
  // A kind in the mask is offered alone: 3 gives 1 << 3 = 8. A null kind, or one outside the mask
  // such as 7, offers the whole mask. The bound of 64 must be tested before the shift, which is
  // undefined from 64 on.
  f.TransKinds =
      kind >= 0 && kind < 64 && (QrtPreLinkKinds & (uint64_t(1) << kind)) ? uint64_t(1) << kind : QrtPreLinkKinds;
  f.States = 1;  // current lines only
  f.ConfirmedCtrl = 1;
  f.HasRemain = true;
  // What open temporary receipts have taken counts, this line's own not.
  f.LineIncQrtArts = true;
  f.ExclQrtTransKey = SheetFieldInt(line, "iqtr_Key");
  // The line's own warehouse wins over the one in the header; with neither, the picker covers all
  // warehouses.
  const int stock = SheetFieldInt(line, "iqtr_StockKey") > 0 ? SheetFieldInt(line, "iqtr_StockKey")
                                                             : SheetFieldInt(head, "iqart_StockKey");
  f.AllStocks = stock <= 0;
  f.Stock = stock;
  f.AllDepts = false;
  f.Dept = SheetFieldInt(head, "iqart_Dept");
}

// Works out what is left of the request line, checks goods against warehouse, and only then fills
// the line. It does not post, so the line stays in edit state for the caller.
void TInvQrtArtCDSFrame::SetInvPreTransKey(int preTransKey) {
  TDataSet* line = LinesCDS();
  auto q = SheetRequestQuery(
      QStringLiteral("iptr_TransKind, iptr_InvCenterKey, iptr_MatKey, iptr_Amount, mat_BatchBased, iptr_StockKey, "
                     "iptr_MinorUnit, iptr_MinorAmount, iptr_MatSpec, iptr_ReturnRefKey from _InvPreTranses inner join "
                     "_Mats on iptr_MatKey = mat_Key where iptr_Key = ?"),
      {qpInt(preTransKey)}, {QStringLiteral("iptr_Amount"), QStringLiteral("iptr_MinorAmount")});
  if (q->IsEmpty())
    throw Exception(QString::fromUtf8(SQrtPreLinkGone));
  TDataSet* r = q.get();
  // What is left of the request line: less what inventory lines received
  // and what open temporary receipts hold, this line's own not counted.
  Currency amount = qplCur(r, "iptr_Amount"), minor = qplCur(r, "iptr_MinorAmount");
  auto inv = SheetRequestQuery(
      QStringLiteral(
          "sum(itr_Amount) as sa, sum(itr_MinorAmount) as sm from _InvTranses where (itr_InvPreTransKey = ?)"),
      {qpInt(preTransKey)}, {QStringLiteral("sa"), QStringLiteral("sm")});
  // With 100 requested, 30 received here and 20 held by other open temporary lines, 50 is left for
  // this line.
  amount -= qplCur(inv.get(), "sa");
  minor -= qplCur(inv.get(), "sm");
  const int self = SheetFieldInt(line, "iqtr_Key");
  TQueryParams openParams{qpInt(preTransKey)};
  // The outer join with the null test drops temporary lines that already have an inventory line;
  // those are in the first sum and would be taken off twice. Returned lines, and those in state 2
  // or above, hold nothing.
  QString open = QStringLiteral(
      "sum(iqtr_Amount) as sa, sum(iqtr_MinorAmount) as sm from _InvQrtTranses left outer join _InvTranses on "
      "itr_InvQrtTransKey = iqtr_Key where (iqtr_InvPreTransKey = ?) and (iqtr_State < 2) and (iqtr_Returned = 0) and "
      "(itr_Key is null)");
  // A line without a positive key has no stored row to leave out.
  if (self > 0) {
    open += QStringLiteral(" and (iqtr_Key <> ?)");
    openParams.push_back(qpInt(self));
  }
  auto qrt = SheetRequestQuery(open, openParams, {QStringLiteral("sa"), QStringLiteral("sm")});
  amount -= qplCur(qrt.get(), "sa");
  minor -= qplCur(qrt.get(), "sm");

  // The request's warehouse comes first, then the line's, then the header's.
  int stock = SheetFieldInt(r, "iptr_StockKey");
  if (stock < 1)
    stock = SheetFieldInt(line, "iqtr_StockKey");
  if (stock < 1)
    stock = SheetFieldInt(DynCDS.get(), "iqart_StockKey");
  const int mat = SheetFieldInt(r, "iptr_MatKey");
  // Refused before any field of the line changes.
  if (!MatsDD_DM || !MatsDD_DM->MatAllowedInStock(stock, mat))
    throw Exception(QString::fromUtf8(SQrtPreLinkNotInStock));
  // A line already being edited or inserted goes on as it is, with its other changes kept.
  if (line->State() == TDataSetState::dsBrowse)
    line->Edit();
  qplSetKey(line, "iqtr_StockKey", stock);
  SheetSetIfDiffers(line, "iqtr_InvPreTransKey", preTransKey);
  SheetSetIfDiffers(line, "iqtr_TransKind", SheetFieldInt(r, "iptr_TransKind"));
  // A request without a centre leaves the line's centre alone; the specification and the return
  // reference below follow the same rule.
  if (SheetFieldInt(r, "iptr_InvCenterKey") > 0)
    SheetSetIfDiffers(line, "iqtr_InvCenterKey", SheetFieldInt(r, "iptr_InvCenterKey"));
  SheetSetIfDiffers(line, "iqtr_MatKey", mat);
  // Goods not kept by batch must not hold on to a batch from the line's earlier goods.
  if (SheetFieldInt(r, "mat_BatchBased") == 0)
    SheetSetIfDiffers(line, "iqtr_InvBatchKey", QVariant());
  // The minor pair goes before the amount changes and comes back after.
  SheetSetIfDiffers(line, "iqtr_MinorUnit", QVariant());
  SheetSetIfDiffers(line, "iqtr_MinorAmount", QVariant());
  // When nothing is left, the line keeps the amount it had instead of getting zero or a negative
  // one.
  if (amount > Currency())
    SheetSetIfDiffers(line, "iqtr_Amount", QVariant::fromValue(amount));
  if (!qplNull(r, "iptr_MinorUnit")) {
    SheetSetIfDiffers(line, "iqtr_MinorUnit", SheetFieldInt(r, "iptr_MinorUnit"));
    SheetSetIfDiffers(line, "iqtr_MinorAmount", QVariant::fromValue(minor));
  }
  if (const QString spec = qplText(r, "iptr_MatSpec"); !spec.isEmpty())
    SheetSetIfDiffers(line, "iqtr_MatSpec", spec);
  if (SheetFieldInt(r, "iptr_ReturnRefKey") > 0)
    SheetSetIfDiffers(line, "iqtr_ReturnRefKey", SheetFieldInt(r, "iptr_ReturnRefKey"));
}

// The links of a sheet line to another document's line: a goods-request
// line (through the dispatch chooser), a temporary-receipt line, and a
// reference line whose price the line takes or corrects. The routines
// read the other line and copy what the line takes from it; the server
// keeps the delivered and received amounts and checks the links when the
// sheet is saved, whatever the client sends.
#include "client/ui/AccCltAppQuery_p.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/base/ui/InvQrtArtsParams.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/CltInvDescMngr.h"
#include "inventory/documents/ui/DispatchInvPreDlg.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvTransListParams.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

#include <QVariant>

namespace {

constexpr char SLinkPreTransGone[] = "رخداد درخواست يافت نشد (يا حذف شده است).";
constexpr char SLinkQrtTransGone[] = "رخداد رسيد موقت يافت نشد (يا حذف شده است).";
constexpr char SLinkRefTransGone[] = "رخداد مرجع يافت نشد (يا حذف شده است).";
constexpr char SLinkPreMatNotInStock[] = "كالاي مندرج در رخداد درخواست انتخاب شده با انبار موردنظر مرتبط نيست.";
constexpr char SLinkQrtMatNotInStock[] = "كالاي مندرج در رخداد رسيد موقت انتخاب شده با انبار موردنظر مرتبط نيست.";
constexpr char SLinkQrtReceived[] = "رخداد رسيد موقت قبلا رسيد شده است.";
constexpr char SLinkQrtPending[] = "وضعيت بازرسي رسيد موقت \"در انتظار\" است.";
constexpr char SLinkQrtRejected[] = "وضعيت بازرسي رسيد موقت \"رد شده\" است.";
constexpr char SLinkQrtMoved[] = "رسيد موقت به سال جديد منتقل شده است.";
constexpr char SLinkWrongKind[] = "Sys Error: Wrong InvTransKind in TBaseInvArtCDSFrame.PreparePriceDiffRefTransParams";

bool lnkIn(int k, int lo, int hi) { return k >= lo && k <= hi; }
// Covers the current period's returns only. The previous period's kinds 24 to 35 do not pass, and
// the callers rely on that difference.
bool lnkReturn(int k) { return lnkIn(k, 12, 23); }
// A difference reference: the line corrects the other line's price or amount.
bool lnkDiff(int k) { return lnkIn(k, 40, 42) || k == 49 || k == 50; }
// The part of the difference kinds whose reference goes into itr_DiffRefKey; 49 and 50 use
// itr_PriceRefKey although lnkDiff includes them.
bool lnkPriceFix(int k) { return lnkIn(k, 40, 42); }

// The previous-period return kinds 24..35 stand twelve above their
// current-period kinds 12..23.
int lnkCurrentReturnToPrev(int k) { return k + 12; }
// Sets of kinds are 64-bit masks with one bit per kind. The kind must lie between 0 and 63, so
// callers rule out the -1 of an empty kind before they come here.
uint64_t lnkBit(int k) { return uint64_t(1) << k; }

int lnkInt(TDataSet* ds, const char* name) { return SheetFieldInt(ds, name); }
// A field the sheet or query does not have counts as null.
bool lnkNull(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return !f || f->IsNull();
}
Currency lnkCur(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f && !f->IsNull() ? f->AsCurrency() : Currency();
}
QString lnkText(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f ? f->AsString() : QString();
}

void lnkSetInt(TDataSet* ds, const char* name, int v) { SheetSetIfDiffers(ds, name, v); }
// An invalid QVariant is how SheetSetIfDiffers is told to clear a field.
void lnkClear(TDataSet* ds, const char* name) { SheetSetIfDiffers(ds, name, QVariant()); }
// A key below 1 clears the field.
void lnkSetKey(TDataSet* ds, const char* name, int v) { SheetSetIfDiffers(ds, name, v > 0 ? QVariant(v) : QVariant()); }
// The value is wrapped as Currency so that SheetSetIfDiffers recognises its type and compares it
// as money instead of as a whole number.
void lnkSetCur(TDataSet* ds, const char* name, Currency v) { SheetSetIfDiffers(ds, name, QVariant::fromValue(v)); }
void lnkSetText(TDataSet* ds, const char* name, const QString& v) { SheetSetIfDiffers(ds, name, v); }

// The minor unit and amount of a line: none, or both.
void lnkSetMinor(TDataSet* ds, bool hasMinor, int unit, Currency amount) {
  if (!hasMinor) {
    lnkClear(ds, "itr_MinorUnit");
    lnkClear(ds, "itr_MinorAmount");
    return;
  }
  lnkSetInt(ds, "itr_MinorUnit", unit);
  lnkSetCur(ds, "itr_MinorAmount", amount);
}

// Refuses also when the goods definition module does not exist, because the relation cannot be
// confirmed without it.
void lnkRequireMatInStock(int stock, int mat, const char* message) {
  if (!MatsDD_DM || !MatsDD_DM->MatAllowedInStock(stock, mat))
    throw Exception(QString::fromUtf8(message));
}

// A line already being inserted or edited stays in that state, and what the user has typed remains
// part of the same change.
void lnkEdit(TDataSet* ds) {
  if (ds->State() == TDataSetState::dsBrowse)
    ds->Edit();
}

// What a request line (prefix "iptr_") or a temporary-receipt line
// ("iqtr_") gives the sheet line after its key and kind: the centre (with
// clearCentre, also when it has none), the goods, the batch of batch-based
// goods (the line's own when the row has none), the amount and the minor
// pair, the return reference of a return and the goods' details text.
void lnkCopySource(TDataSet* lines, TDataSet* r, const char* prefix, int kind, bool clearCentre, Currency amount,
                   Currency minorAmount) {
  // Joins the prefix and the column name, so "iptr_" and "MatKey" give "iptr_MatKey". The result
  // is a temporary whose constData is valid only within the calling statement; do not keep the
  // pointer.
  const auto col = [prefix](const char* name) { return QByteArray(prefix) + name; };
  const int centre = lnkInt(r, col("InvCenterKey").constData());
  // Without clearCentre a source that has no centre leaves the line's own in place.
  if (clearCentre || centre > 0)
    lnkSetKey(lines, "itr_InvCenterKey", centre);
  lnkSetInt(lines, "itr_MatKey", lnkInt(r, col("MatKey").constData()));
  // Stays 0 for goods not kept by batch, and lnkSetKey then clears the line's batch.
  int batch = 0;
  if (lnkInt(r, "mat_BatchBased") != 0)
    batch = lnkInt(r, col("InvBatchKey").constData()) > 0 ? lnkInt(r, col("InvBatchKey").constData())
                                                          : lnkInt(lines, "itr_InvBatchKey");
  lnkSetKey(lines, "itr_InvBatchKey", batch);
  // The minor pair goes before the amount changes (the amount's handler
  // would otherwise ask to drop it) and comes back after.
  lnkSetMinor(lines, false, 0, Currency());
  // An amount of zero or less is not written, and the line keeps the one it has.
  if (amount > Currency())
    lnkSetCur(lines, "itr_Amount", amount);
  if (!lnkNull(r, col("MinorUnit").constData()))
    lnkSetMinor(lines, true, lnkInt(r, col("MinorUnit").constData()), minorAmount);
  // Tests the kind the line has received, not the source's. A request of kind 12 that
  // LinkedTransKind turned into 24 is no longer a current return and brings no reference here.
  if (lnkReturn(kind) && lnkInt(r, col("ReturnRefKey").constData()) > 0)
    lnkSetInt(lines, "itr_PriceRefKey", lnkInt(r, col("ReturnRefKey").constData()));
  if (const QString spec = lnkText(r, col("MatSpec").constData()); !spec.isEmpty())
    lnkSetText(lines, "itr_MatSpec", spec);
}

}  // namespace

// Only a value that differs is written, so the field's change handlers do
// not run again for the same value.
void SheetSetIfDiffers(TDataSet* ds, const char* name, const QVariant& v) {
  TField* f = SheetField(ds, name);
  if (!f)
    return;
  // Clearing a field that is already null is skipped too, as it would also run the handlers.
  if (!v.isValid() || v.isNull()) {
    if (!f->IsNull())
      SheetWriteField(f, QVariant());
    return;
  }
  if (!f->IsNull()) {
    // Money is compared exactly. Without this branch 2.50 and 2.70 would be compared as whole
    // numbers, and a real change could be lost.
    if (v.userType() == qMetaTypeId<Currency>()) {
      if (f->AsCurrency() == v.value<Currency>())
        return;
    } else if (v.userType() == QMetaType::QString) {
      if (f->AsString() == v.toString())
        return;
    } else if (f->AsInteger() == v.toInt()) {
      return;
    }
  }
  SheetWriteField(f, v);
}

// Fills the filter of the request list from the line first and from the header where the line says
// nothing, so the list opens on requests this line could take.
void TBaseInvArtCDSFrame::PrepareInvPreTransParams(TInvPreTransParams& f) {
  TClientDataSet* lines = InHandTransesCDS();
  TDataSet* head = DynCDS.get();
  f.FYDate = InvArtParams().FYStart;
  f.SingleFY = true;
  // The line's warehouse wins over the header's. With neither, the list is opened for all
  // warehouses.
  const int stock = lnkInt(lines, "itr_StockKey") > 0 ? lnkInt(lines, "itr_StockKey") : lnkInt(head, "iart_StockKey");
  f.AllStocks = stock <= 0;
  f.Stock = stock;
  f.AllDepts = false;
  f.Dept = lnkInt(head, "art_Dept");
  // The same code at both ends narrows the range to the line's goods; with no goods chosen yet
  // both ends are empty.
  f.MatStCode = f.MatEndCode = lnkText(lines, "itr_MatCode");
  if (SheetField(lines, "itr_InvBatchCode") && lnkInt(lines, "itr_InvBatchCode") > 0)
    f.BatchStCode = f.BatchEndCode = lnkInt(lines, "itr_InvBatchCode");
  f.States = 1;  // current lines only
  f.ConfirmedCtrl = 1;
  f.HasRemain = true;
  f.LineIncQrtArts = false;
  // Names the line being edited, whose own link to a request should not count against what remains
  // of it.
  f.ExclInvTransKey = lnkInt(lines, "itr_Key");
  // The request kinds are the inventory kinds 0..23; a previous period's
  // return stands for the current period's.
  const auto current = [](int k) { return lnkIn(k, 24, 35) ? k - 12 : k; };
  uint64_t offered = 0;
  const uint64_t allowed = InvArtParams().AllowedTransKinds();
  // Builds the set of request kinds from those the class allows. A class that allows 3 and 26
  // offers 3 and 14, since 26 is moved down by 12. Kinds above 35 have no request and are left
  // out.
  for (int k = 0; k <= 35; ++k)
    if (allowed & lnkBit(k))
      offered |= lnkBit(current(k));
  offered &= InvPreAllTransKinds;
  const int kind = lnkNull(lines, "itr_TransKind") ? -1 : current(lnkInt(lines, "itr_TransKind"));
  // A line that has a kind asks for that one only: kind 25 becomes 13, and bit 13 alone is set.
  // Without a kind, or with one outside 0 to 23 after the mapping, such as 37, the whole offered
  // set is used.
  f.TransKinds = kind >= 0 && kind <= 23 ? lnkBit(kind) : offered;
}

void TBaseInvArtCDSFrame::PrepareInvQrtTransParams(TInvQrtTransParams& f) {
  TClientDataSet* lines = InHandTransesCDS();
  TDataSet* head = DynCDS.get();
  // Year, warehouse, department, goods, batch and kinds as for a request.
  TInvPreTransParams pre;
  // Reuses the request filter so that both lists choose year, warehouse and goods by the same
  // rules; a change made there also changes this list.
  PrepareInvPreTransParams(pre);
  f.FYDate = pre.FYDate;
  f.SingleFY = pre.SingleFY;
  f.AllStocks = pre.AllStocks;
  f.Stock = pre.Stock;
  f.AllDepts = pre.AllDepts;
  f.Dept = pre.Dept;
  f.MatStCode = pre.MatStCode;
  f.MatEndCode = pre.MatEndCode;
  f.BatchStCode = pre.BatchStCode;
  f.BatchEndCode = pre.BatchEndCode;
  // Of the kinds found for a request, only those a temporary receipt can have are kept.
  f.TransKinds = pre.TransKinds & InvQrtAllTransKinds;
  // The centre narrows this list but not the request list; the header's is used when the line has
  // none.
  QString center = lnkText(lines, "itr_InvCenterCode");
  if (center.isEmpty())
    center = lnkText(head, "iart_InvCenterCode");
  f.ICStCode = f.ICEndCode = center;
  // A set of states with bit 1 alone. States 0 and 2 are the ones LinkInvQrtTrans refuses as
  // pending and rejected.
  f.States = 1 << 1;  // confirmed after inspection
  f.RctCtrl = 2;      // not received by another line
  f.ReturnedCtrl = 2;
  f.MovedCtrl = 2;
  f.ExclInvTransKey = lnkInt(lines, "itr_Key");
}

// Chooses between a return kind and its previous-period twin. A line with no kind, or with a
// current return, prefers the current one: for 14 it takes 14 if the class allows it, else 26. A
// line of another kind, for example 30, prefers the previous period: 26 if allowed, else 14. Kinds
// that are not current returns pass unchanged.
int TBaseInvArtCDSFrame::LinkedTransKind(int k) {
  if (!lnkReturn(k))
    return k;
  TClientDataSet* lines = InHandTransesCDS();
  const int prev = lnkCurrentReturnToPrev(k);
  const uint64_t allowed = InvArtParams().AllowedTransKinds();
  const int current = lnkNull(lines, "itr_TransKind") ? -1 : lnkInt(lines, "itr_TransKind");
  if (current < 0 || lnkReturn(current))
    return (allowed & lnkBit(k)) ? k : prev;
  return (allowed & lnkBit(prev)) ? prev : k;
}

// The user settles in the chooser how much of the request the line takes, or that it takes a
// temporary receipt instead. Leaving the chooser aborts, and the line stays as it was. The row is
// then read afresh from the server, since it may have been deleted since the list was shown.
void TBaseInvArtCDSFrame::LinkInvPreTrans(int preTransKey) {
  TClientDataSet* lines = InHandTransesCDS();
  TDispatchInvPreParams p;
  p.InvPreTransKey = preTransKey;
  p.InvTransKey = lnkInt(lines, "itr_Key");
  TDispatchInvPreChoice c;
  if (!TDispatchInvPreDlg::DoDispatch(&p, c))
    Abort();
  // When a temporary receipt was chosen the link goes through it, and the request key is then
  // taken from the receipt row.
  if (c.InvQrtTransKey > 0) {
    LinkInvQrtTrans(c.InvQrtTransKey);
    return;
  }
  auto q = SheetRequestQuery(
      QStringLiteral("iptr_TransKind, iptr_InvCenterKey, iptr_MatKey, iptr_InvBatchKey, iptr_Amount, mat_BatchBased, "
                     "iptr_StockKey, iptr_ReturnRefKey, iptr_MinorUnit, iptr_MinorAmount, iptr_MatSpec from "
                     "_InvPreTranses inner join _Mats on iptr_MatKey = mat_Key where iptr_Key = ?"),
      {qpInt(c.InvPreTransKey)}, {QStringLiteral("iptr_Amount"), QStringLiteral("iptr_MinorAmount")});
  if (q->IsEmpty())
    throw Exception(QString::fromUtf8(SLinkPreTransGone));
  TDataSet* r = q.get();
  // Warehouse by preference: the request's own, then the line's, then the header's.
  int stock = lnkInt(r, "iptr_StockKey");
  if (stock < 1)
    stock = lnkInt(lines, "itr_StockKey");
  if (stock < 1)
    stock = lnkInt(DynCDS.get(), "iart_StockKey");
  const int mat = lnkInt(r, "iptr_MatKey");
  // Refused before any field of the line changes.
  lnkRequireMatInStock(stock, mat, SLinkPreMatNotInStock);
  lnkEdit(lines);
  lnkSetKey(lines, "itr_StockKey", stock);
  lnkSetInt(lines, "itr_InvPreTransKey", c.InvPreTransKey);
  const int kind = LinkedTransKind(lnkInt(r, "iptr_TransKind"));
  lnkSetInt(lines, "itr_TransKind", kind);
  // The amounts are the ones settled in the chooser, not the request's full amounts. Passing false
  // keeps the line's centre when the request has none.
  lnkCopySource(lines, r, "iptr_", kind, false, c.Amount, c.MinorAmount);
}

void TBaseInvArtCDSFrame::LinkInvQrtTrans(int qrtTransKey) {
  TClientDataSet* lines = InHandTransesCDS();
  // The outer join returns one row for each sheet line that already received this receipt, and a
  // single row with a null itr_Key when there is none.
  auto q = SheetRequestQuery(
      QStringLiteral("iqtr_TransKind, iqtr_InvCenterKey, iqtr_MatKey, iqtr_InvBatchKey, iqtr_Amount, mat_BatchBased, "
                     "iqtr_StockKey, iqtr_ReturnRefKey, iqtr_MinorUnit, iqtr_MinorAmount, iqtr_MatSpec, "
                     "iqtr_InvPreTransKey, iqtr_SerialNum, iqtr_State, iqtr_MovedToNFY, itr_Key from _InvQrtTranses "
                     "left outer join _InvTranses on itr_InvQrtTransKey = iqtr_Key inner join _Mats on iqtr_MatKey = "
                     "mat_Key where iqtr_Key = ?"),
      {qpInt(qrtTransKey)}, {QStringLiteral("iqtr_Amount"), QStringLiteral("iqtr_MinorAmount")});
  if (q->IsEmpty())
    throw Exception(QString::fromUtf8(SLinkQrtTransGone));
  TDataSet* r = q.get();
  // Every stored line that received it, not only the first one read.
  const int self = lnkInt(lines, "itr_Key");
  // A null key reads as 0 and is passed over. The line's own key is allowed, so linking a stored
  // line again to its own receipt works; a new line has key -1, and any stored taker refuses it.
  for (q->First(); !q->Eof(); q->Next()) {
    const int taker = lnkInt(r, "itr_Key");
    if (taker > 0 && taker != self)
      throw Exception(QString::fromUtf8(SLinkQrtReceived));
  }
  // The loop has run past the last row, so the cursor must return before the receipt's columns are
  // read. They are the same in each row.
  q->First();
  const int state = lnkInt(r, "iqtr_State");
  if (state == 0)
    throw Exception(QString::fromUtf8(SLinkQrtPending));
  if (state == 2)
    throw Exception(QString::fromUtf8(SLinkQrtRejected));
  if (lnkInt(r, "iqtr_MovedToNFY") != 0)
    throw Exception(QString::fromUtf8(SLinkQrtMoved));
  const int stock = lnkInt(r, "iqtr_StockKey");
  const int mat = lnkInt(r, "iqtr_MatKey");
  // The last of the refusals, which come before lnkEdit, so a receipt that is turned down leaves
  // the line untouched.
  lnkRequireMatInStock(stock, mat, SLinkQrtMatNotInStock);
  lnkEdit(lines);
  lnkSetKey(lines, "itr_StockKey", stock);
  lnkSetInt(lines, "itr_InvQrtTransKey", qrtTransKey);
  const int kind = LinkedTransKind(lnkInt(r, "iqtr_TransKind"));
  lnkSetInt(lines, "itr_TransKind", kind);
  // The whole receipt is taken, with its stored amounts. Passing true makes the line's centre
  // follow the receipt even when the receipt has none.
  lnkCopySource(lines, r, "iqtr_", kind, true, lnkCur(r, "iqtr_Amount"), lnkCur(r, "iqtr_MinorAmount"));
  if (const QString serial = lnkText(r, "iqtr_SerialNum"); !serial.isEmpty())
    lnkSetText(lines, "itr_SerialNum", serial);
  // A receipt that was itself made for a request passes that link on; otherwise the line's request
  // key is not touched.
  if (lnkInt(r, "iqtr_InvPreTransKey") > 0)
    lnkSetInt(lines, "itr_InvPreTransKey", lnkInt(r, "iqtr_InvPreTransKey"));
}

// The line's kind must be set before the call, since it decides which key holds the reference and
// what is copied: returns take centre and amounts, kinds 40 to 42 keep the line's amounts, and 49
// and 50 have them emptied.
void TBaseInvArtCDSFrame::LinkRefTrans(int refKey, Currency amount) {
  TClientDataSet* lines = InHandTransesCDS();
  const int kind = lnkInt(lines, "itr_TransKind");
  const int self = lnkInt(lines, "itr_Key");
  auto q = SheetRequestQuery(QStringLiteral("itr_StockKey, itr_MatKey, itr_InvCenterKey, itr_InvBatchKey, "
                                            "itr_SerialNum, itr_MatSpec, itr_MinorUnit, itr_MinorAmount from "
                                            "_InvTranses where itr_Key = ?"),
                             {qpInt(refKey)}, {QStringLiteral("itr_MinorAmount")});
  if (q->IsEmpty())
    throw Exception(QString::fromUtf8(SLinkRefTransGone));
  TDataSet* r = q.get();
  const bool refMinor = !lnkNull(r, "itr_MinorUnit");
  Currency remainMinor;
  if (refMinor && !lnkDiff(kind)) {
    // What of the reference's minor amount the other lines that take it
    // (its returns and specific-identification issues) have not taken.
    auto used = SheetRequestQuery(
        QStringLiteral("sum(coalesce(itr_MinorAmount, 0)) as Used from _InvTranses where ((itr_PriceRefKey = ?) or "
                       "(itr_DiffRefKey = ?)) and (itr_Key <> ?) and ((itr_TransKind < 40) or (itr_TransKind > 43))"),
        {qpInt(refKey), qpInt(refKey), qpInt(self)}, {QStringLiteral("Used")});
    // With 100 on the reference and 30 and 25 taken by other lines, 45 is left. The line's own
    // stored row is excluded from the sum, so linking it again does not subtract its earlier
    // share.
    remainMinor = lnkCur(r, "itr_MinorAmount") - lnkCur(used.get(), "Used");
  }
  lnkEdit(lines);
  lnkSetKey(lines, "itr_StockKey", lnkInt(r, "itr_StockKey"));
  lnkSetInt(lines, "itr_MatKey", lnkInt(r, "itr_MatKey"));
  if (const QString spec = lnkText(r, "itr_MatSpec"); !spec.isEmpty())
    lnkSetText(lines, "itr_MatSpec", spec);
  // Unlike the details text above, the batch is cleared when the reference has none, so the line
  // does not keep a batch from an earlier choice.
  lnkSetKey(lines, "itr_InvBatchKey", lnkInt(r, "itr_InvBatchKey"));
  lnkSetInt(lines, lnkPriceFix(kind) ? "itr_DiffRefKey" : "itr_PriceRefKey", refKey);
  if (lnkReturn(kind) || lnkDiff(kind))
    lnkSetKey(lines, "itr_InvCenterKey", lnkInt(r, "itr_InvCenterKey"));
  if (!lnkPriceFix(kind))
    if (const QString serial = lnkText(r, "itr_SerialNum"); !serial.isEmpty())
      lnkSetText(lines, "itr_SerialNum", serial);
  // Kinds 49 and 50 change only a price, so the line carries no quantity: the minor pair is
  // removed first, then the amount becomes zero.
  if (kind == 49 || kind == 50) {
    lnkSetMinor(lines, false, 0, Currency());
    lnkSetCur(lines, "itr_Amount", Currency());
  } else if (!lnkDiff(kind)) {
    // The minor pair is taken off before the amount is written and put back after it, for the same
    // reason as in lnkCopySource.
    lnkSetMinor(lines, false, 0, Currency());
    if (amount > Currency())
      lnkSetCur(lines, "itr_Amount", amount);
    if (refMinor)
      lnkSetMinor(lines, true, lnkInt(r, "itr_MinorUnit"), remainMinor);
  }
  // Called last, when the line already has its reference and amounts. The flag tells the
  // price-difference kinds 49 and 50 apart from returns.
  if (lnkReturn(kind) || kind == 49 || kind == 50)
    TRefDedOppMngr::Run(this, refKey, kind == 49 || kind == 50);
}

// Prepares the list from which the user picks a reference line. isDiff tells the caller whether
// the line corrects another one or takes its price.
void TBaseInvArtCDSFrame::PreparePriceDiffRefTransParams(TInvTransListParams& params, bool& isDiff) {
  TClientDataSet* lines = InHandTransesCDS();
  TDataSet* head = DynCDS.get();
  const int kind = lnkNull(lines, "itr_TransKind") ? -1 : lnkInt(lines, "itr_TransKind");
  // An empty kind was read as -1 and fails here as well. The check also keeps the shifts below
  // within range.
  if (!lnkIn(kind, 0, 51))
    throw Exception(QString::fromLatin1(SLinkWrongKind));
  isDiff = lnkDiff(kind);
  TInvTransParams& f = *params.Filter;
  f.FYDate = InvArtParams().FYStart;
  f.SingleFY = true;
  const int stock = lnkInt(lines, "itr_StockKey") > 0 ? lnkInt(lines, "itr_StockKey") : lnkInt(head, "iart_StockKey");
  f.AllStocks = false;
  f.Stock = stock;
  f.AllDepts = false;
  f.Dept = lnkInt(head, "art_Dept");
  // A reference cannot be later than the sheet, so the list ends at the sheet's date when there is
  // one.
  if (TField* date = SheetField(head, "art_Date"); date && !date->IsNull())
    f.EndDate = date->AsDateTime();
  params.LocateSerialNum = lnkText(lines, "itr_SerialNum");
  f.MatStCode = f.MatEndCode = lnkText(lines, "itr_MatCode");
  // A line that takes goods from its reference needs one with something left, of exactly the same
  // goods. A correction moves no goods, so used-up lines remain in the list.
  if (!isDiff) {
    f.MatKey = lnkInt(lines, "itr_MatKey");
    f.HideNoRemains = true;
  }
  if (SheetField(lines, "itr_InvBatchCode") && lnkInt(lines, "itr_InvBatchCode") > 0)
    f.BatchStCode = f.BatchEndCode = lnkInt(lines, "itr_InvBatchCode");
  // For these kinds the reference is looked for within one centre. Kind 41 is not among them and
  // is not narrowed by centre.
  if (lnkReturn(kind) || kind == 40 || kind == 42 || kind == 49 || kind == 50) {
    QString centre = lnkText(lines, "itr_InvCenterCode");
    if (centre.isEmpty())
      centre = lnkText(head, "iart_InvCenterCode");
    f.ICStCode = f.ICEndCode = centre;
  }
  f.ExclInvTransKey = lnkInt(lines, "itr_Key");
  if (kind == 42)
    f.EstPriceCtrl = 1;
  uint64_t kinds = 0;
  const auto add = [&kinds](int lo, int hi) {
    for (int k = lo; k <= hi; ++k)
      kinds |= lnkBit(k);
  };
  // A return can refer only to the kind it reverses: 14 offers kind 2, and 20 offers kind 8.
  if (lnkReturn(kind)) {
    // 12..17 return receipts 0..5, 18..23 return issues 6..11.
    kinds = lnkBit(kind - 12);
  } else if (kind == 40) {
    add(0, 5), add(30, 35), add(39, 39), add(47, 47);
  } else if (kind == 41) {
    add(37, 37);
  } else if (kind == 42 || kind == 49) {
    add(0, 5);
  } else if (kind == 50) {
    add(6, 11);
  } else {
    add(0, 5), add(30, 35), add(37, 37), add(39, 39), add(46, 47);
  }
  // The same set is both the initial choice and the limit, so the user cannot widen the list to
  // kinds that do not fit the line.
  f.TransKinds = f.AllowedTransKinds = kinds;
}

/*
 * Judges one goods line by its kind, a number from 0 to 51, through range predicates that say
 * which references, centre, price and facilities the kind takes. CheckInvLine walks the steps in a
 * fixed order, stops at the first refusal and settles some columns on the way, so later steps rely
 * on what earlier ones wrote. The save checks, the expiry test and the counterparty line check
 * stand apart and change nothing. Refusals are returned as text, and an empty string means the
 * line passes.
 */
#include "inventory/documents/InvLineRules.h"

namespace {

QString ilrText(const char* s) { return QString::fromUtf8(s); }

bool ilrNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool ilrIn(int v, int from, int to) { return v >= from && v <= to; }

// A key column: a null or a key of 0 or less is no key.
bool ilrHasKey(const TInvLineValues& line, const char* field) {
  if (!line.Has(field))
    return false;
  const QVariant v = line.Get(field);
  return !ilrNull(v) && v.toInt() > 0;
}

// A column the line lacks, a null and a stored 0 all read as 0; where a null means something else,
// as for the counterparty kind, the caller tests the variant itself.
int ilrInt(const TInvLineValues& line, const char* field) {
  if (!line.Has(field))
    return 0;
  const QVariant v = line.Get(field);
  return ilrNull(v) ? 0 : v.toInt();
}

// Writes only when there is a value to remove, so a line that is already empty there is not
// touched.
void ilrClear(TInvLineValues& line, const char* field) {
  if (line.Has(field) && !ilrNull(line.Get(field)))
    line.Set(field, QVariant());
}

// Kinds whose lines carry no centre, and those that may go without one.
bool ilrCenterRefused(int kind) { return ilrIn(kind, 36, 39) || kind == 41 || ilrIn(kind, 44, 47); }
// Differs from the refused kinds by 40 alone, which may carry a centre or go without one.
bool ilrCenterOptional(int kind) { return ilrIn(kind, 36, 41) || ilrIn(kind, 44, 47); }

bool ilrPriceRefRequired(int kind) { return ilrIn(kind, 12, 23) || kind == 49 || kind == 50; }

}  // namespace

bool InvKindTakesPriceRef(int kind, int priceMethod) {
  if (ilrPriceRefRequired(kind))
    return true;
  // CheckInvLineSpDetRef lists the same kinds. They must change together, or CheckInvLine would
  // clear a reference that the save then demands.
  const bool specific =
      ilrIn(kind, 6, 11) || ilrIn(kind, 24, 29) || kind == 36 || kind == 38 || kind == 44 || kind == 45;
  // Kind 6 keeps a price reference with method 4 and loses it with method 1; kind 12 has already
  // answered true whatever the method.
  return specific && priceMethod == 4;
}

bool InvKindNeedsDiffRef(int kind) { return ilrIn(kind, 12, 23) || ilrIn(kind, 40, 43) || ilrIn(kind, 48, 51); }

bool InvKindTakesPriceParts(int kind) {
  return (kind >= 0 && kind <= 5) || (kind >= 30 && kind <= 35) || kind == 37 || (kind >= 39 && kind <= 42) ||
         kind == 47;
}

// Names the same kinds as InvKindTakesPriceParts, written separately, so a change to one does not
// reach the other.
bool InvKindTakesPrice(int kind) {
  return ilrIn(kind, 0, 5) || ilrIn(kind, 30, 35) || kind == 37 || kind == 39 || ilrIn(kind, 40, 42) || kind == 47;
}

int InvLineNoRequestFacility(int kind) {
  if (kind == 18 || kind == 30)
    return FacInvLineSalesRetNoRequest;
  // Kinds outside these branches, such as 12 to 17, fall through to 0 and need no facility when
  // they name no request.
  if (ilrIn(kind, 0, 5))
    return FacInvLineReceiptNoRequest;
  if (kind == 6)
    return FacInvLineSaleNoRequest;
  if (ilrIn(kind, 7, 11))
    return FacInvLineIssueNoRequest;
  return 0;
}

int InvLineNoQrtFacility(int kind) {
  if (kind == 0 || kind == 1)
    return FacInvLineReceiptNoQrt;
  if (ilrIn(kind, 2, 5) || ilrIn(kind, 18, 23) || ilrIn(kind, 30, 35))
    return FacInvLineOtherReceiptNoQrt;
  return 0;
}

QString CheckInvLine(TInvLineValues& line, const TInvLineFacilities& has,
                     const std::function<QString(int facility)>& noRight) {
  const auto refusedFacility = [&](int facility) -> QString {
    // Facility 0 means the kind asks for none. An empty has skips the facility checks altogether,
    // so a caller that wants them must pass the function.
    if (facility == 0 || !has || has(facility))
      return QString();
    return noRight ? noRight(facility) : ilrText(SInvLineNoRight);
  };
  // 1. The kind.
  const QVariant kindValue = line.Get("itr_TransKind");
  if (ilrNull(kindValue))
    return ilrText(SInvLineNoKind);
  const int kind = kindValue.toInt();
  if (kind < 0 || kind > 51)
    return QString::fromLatin1(SInvLineBadKind).replace(QLatin1String("%d"), QString::number(kind));
  // 2, 3. The references the kind cannot go without.
  if ((kind == 49 || kind == 50) && !ilrHasKey(line, "itr_PriceRefKey"))
    return ilrText(SInvLineNeedsPriceRef);
  if (ilrIn(kind, 40, 42) && !ilrHasKey(line, "itr_DiffRefKey"))
    return ilrText(SInvLineNeedsDiffRef);
  // 4. The estimate: kind 42 turns one into the actual price; only the
  // ordinary receipts may hold one.
  const int estimate = ilrInt(line, "itr_EstimatedPrice");
  // Kind 42 is forced to 1 and a 1 on another kind is reset to 0, while -1, the open estimate, is
  // left for the test below. The value is therefore read again afterwards: kind 3 with 1 goes on
  // as 0, kind 3 with -1 stays -1, and kind 7 with -1 is refused.
  if (line.Has("itr_EstimatedPrice")) {
    if (kind == 42 && estimate != 1)
      line.Set("itr_EstimatedPrice", 1);
    else if (kind != 42 && estimate == 1)
      line.Set("itr_EstimatedPrice", 0);
  }
  const int estimateNow = ilrInt(line, "itr_EstimatedPrice");
  if (estimateNow == -1 && kind >= 6)
    return ilrText(SInvLineEstimateOnReceipts);
  // 5. The counterparty kind.
  const QVariant opp = line.Get("itr_OppKind");
  // A counter line's counterparty is its transfer line: none of its own.
  if (kind == 44 || kind == 46 || kind == 47) {
    if (!ilrNull(opp))
      return ilrText(SInvLineTransferNoOppKind);
  } else if (ilrNull(opp)) {
    return ilrText(SInvLineNoOppKind);
  } else if (opp.toInt() == 0) {
    // Counterparty kind 0 is the free one. Kind 3 may have it with estimate 0 but not with -1;
    // kind 42 may have it although its estimate was just set to 1.
    const bool freeAllowed =
        kind == 42 || (estimateNow == 0 && (ilrIn(kind, 0, 5) || ilrIn(kind, 30, 35) || kind == 40 || kind == 41));
    if (!freeAllowed)
      return ilrText(SInvLineFreeOppKinds);
  }
  // 6. The centre.
  const int center = ilrInt(line, "itr_InvCenterKey");
  if (ilrCenterRefused(kind) && center > 0)
    return ilrText(SInvLineNoCenterKinds);
  if (!ilrCenterOptional(kind) && center == 0)
    return ilrText(SInvLineNoCenter);
  // 7. Goods requests.
  const bool request = ilrHasKey(line, "itr_InvPreTransKey");
  if (request && kind > 35)
    return ilrText(SInvLineRequestKinds);
  // A line without a request is not wrong in itself: it passes if its kind asks for no facility or
  // the caller holds the one it asks for.
  if (!request) {
    const QString r = refusedFacility(InvLineNoRequestFacility(kind));
    if (!r.isEmpty())
      return r;
  }
  // 8. Temporary receipts.
  if (!ilrHasKey(line, "itr_InvQrtTransKey")) {
    const QString r = refusedFacility(InvLineNoQrtFacility(kind));
    if (!r.isEmpty())
      return r;
  }
  // 9. Goods and warehouse.
  if (ilrNull(line.Get("itr_MatKey")))
    return ilrText(SInvLineNoMat);
  if (ilrNull(line.Get("itr_StockKey")))
    return ilrText(SInvLineNoStock);
  // 10. The price reference: required, allowed or cleared; the returns and
  // adjustments change the line they take their price from.
  if (ilrPriceRefRequired(kind)) {
    if (!ilrHasKey(line, "itr_PriceRefKey"))
      return ilrText(SInvLineNeedsPriceRef);
    // These kinds also need a difference reference, and step 11 looks for it, so this copy has to
    // come first. It also overwrites a different one: price reference 70 with difference reference
    // 65 leaves 70 in both.
    if (line.Has("itr_DiffRefKey") && line.Get("itr_DiffRefKey") != line.Get("itr_PriceRefKey"))
      line.Set("itr_DiffRefKey", line.Get("itr_PriceRefKey"));
  } else if (ilrHasKey(line, "itr_PriceRefKey") && !InvKindTakesPriceRef(kind, ilrInt(line, "itr_PriceMethod"))) {
    line.Set("itr_PriceRefKey", QVariant());
  }
  // 11. The difference reference.
  if (InvKindNeedsDiffRef(kind)) {
    // Kinds 40 to 42 were tested in step 3 and those with a required price reference were filled
    // in step 10, so this mainly catches 43, 48 and 51.
    if (!ilrHasKey(line, "itr_DiffRefKey"))
      return ilrText(SInvLineNeedsDiffRef);
  } else {
    ilrClear(line, "itr_DiffRefKey");
  }
  return QString();
}

QString CheckInvOppLine(const TInvOppLineAmounts& line, bool free, bool draft) {
  if (free) {
    if (line.Deb != 0 && line.Cre != 0)
      return ilrText(SInvFreeLineBothAmounts);
    // A draft may keep a free line with both amounts 0 until they are typed; both amounts filled
    // is refused even there.
    if (!draft && line.Deb == 0 && line.Cre == 0)
      return ilrText(SInvFreeLineNoAmount);
  }
  if (line.AccCtrl == 3 && line.Cre != 0)
    return ilrText(SInvOppAccDebOnly);
  if (line.AccCtrl == 4 && line.Deb != 0)
    return ilrText(SInvOppAccCreOnly);
  // Details are counted from 0 here and from 1 in the text: DetCtrl[2] of 4 with a debit amount
  // names detail 3. The first detail that breaks its control ends the check.
  for (int i = 0; i < 5; ++i) {
    const char* text = nullptr;
    if (line.DetCtrl[i] == 3 && line.Cre != 0)
      text = SInvOppDetDebOnly;
    else if (line.DetCtrl[i] == 4 && line.Deb != 0)
      text = SInvOppDetCreOnly;
    if (text)
      return ilrText(text).replace(QLatin1String("%d"), QString::number(i + 1));
  }
  return QString();
}

bool InvClassChecksLinesAtSave(int sheetClass) { return sheetClass == 0 || sheetClass == 1 || sheetClass == 7; }

QString CheckInvLineAtSave(const TInvLineValues& line) {
  if (line.Has("itr_MatBatchBased") && line.Get("itr_MatBatchBased").toBool() && !ilrHasKey(line, "itr_InvBatchKey"))
    return ilrText(SInvLineNeedsBatch);
  return CheckInvLineSpDetRef(line);
}

// CheckInvLine lets such a line through without its reference, as it only decides whether one may
// stay; the demand for it is made here.
QString CheckInvLineSpDetRef(const TInvLineValues& line) {
  const int kind = ilrInt(line, "itr_TransKind");
  const bool outgoing =
      ilrIn(kind, 6, 11) || ilrIn(kind, 24, 29) || kind == 36 || kind == 38 || kind == 44 || kind == 45;
  if (outgoing && ilrInt(line, "itr_PriceMethod") == 4 && !ilrHasKey(line, "itr_PriceRefKey"))
    return ilrText(SInvLineNeedsSpDetRef);
  return QString();
}

bool InvLineBatchExpired(const TInvLineValues& line, double sheetDate, double expiry) {
  const int kind = ilrInt(line, "itr_TransKind");
  // Both dates are cut to whole days, so a batch is still usable on the day it expires: expiry
  // 45300 passes on a sheet dated 45300.75 and counts as expired on 45301.
  return (ilrIn(kind, 6, 11) || kind == 44 || kind == 45) && ilrHasKey(line, "itr_InvBatchKey") && expiry > 0 &&
         int(expiry) < int(sheetDate);
}

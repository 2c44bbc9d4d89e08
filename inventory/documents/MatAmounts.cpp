/*
 * Sums what a save does to the amounts of a goods item and tests the resulting levels against the
 * item's limits. Update turns one line into signed deltas, Add merges two such records,
 * MatAmountsSql reads the stored levels, and TestMatAmounts puts both together. Both sides share
 * one sign rule: outgoing quantities, reservations and open proformas count as negative, so a
 * level is a plain sum. A change of sign in the statement or in Update has to be made in the other
 * too.
 */
#include "inventory/documents/MatAmounts.h"

#include "client/AccHU.h"

namespace {

QString mam(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// The range test comes first, so a kind of -1 or 300 counts as incoming without IsExtTransKind
// being asked.
bool MatAmntKindIsOut(int transKind) { return transKind >= 0 && transKind <= 255 && IsExtTransKind(transKind); }

// A changed line takes two calls, the old values with remove and the new ones without. An outgoing
// line going from 5 to 8 adds +5 and then -8, leaving the net -3.
void TMatAmntInf::Update(int matKey, int transKind, Currency amount, bool remove, bool reserved, TMatAmntKind kind) {
  MatKey = matKey;
  const bool out = MatAmntKindIsOut(transKind);
  // Outgoing and removed cancel each other: taking away an outgoing 5 gives +5, taking away an
  // incoming 5 gives -5.
  const Currency signedAmount = out != remove ? -amount : amount;
  // The reserved flag matters for outgoing lines only; an incoming line goes to rcv whatever the
  // flag says.
  auto byRequestSide = [&](Currency& rcv, Currency& res, Currency& iss) {
    (out ? (reserved ? res : iss) : rcv) += signedAmount;
  };
  switch (kind) {
    case TMatAmntKind::Stock:
    case TMatAmntKind::StockFromReq:
    case TMatAmntKind::StockFromProforma: StockDelta += signedAmount; break;
    case TMatAmntKind::Req:
    case TMatAmntKind::ReqFromProforma: byRequestSide(RcvReqDelta, ReservedDelta, IssReqDelta); break;
    case TMatAmntKind::Proforma: ProformaDelta += signedAmount; break;
  }
  // The used amounts carry the sign of the movement itself and are subtracted later. An issue of 5
  // from an open request of 8 gives StockDelta -5 and IssReqUsed -5, so the request level becomes
  // -8 - (-5) = -3, while stock plus requests stays the same.
  if (kind == TMatAmntKind::StockFromReq)
    byRequestSide(RcvReqUsed, ReservedUsed, IssReqUsed);
  else if (kind == TMatAmntKind::ReqFromProforma || kind == TMatAmntKind::StockFromProforma)
    ProformaUsed += signedAmount;
}

// MatKey is overwritten without a comparison, so merging a record of other goods would mix the two
// under the new key.
void TMatAmntInf::Add(const TMatAmntInf& o) {
  MatKey = o.MatKey;
  StockDelta += o.StockDelta;
  RcvReqDelta += o.RcvReqDelta;
  IssReqDelta += o.IssReqDelta;
  ReservedDelta += o.ReservedDelta;
  ProformaDelta += o.ProformaDelta;
  RcvReqUsed += o.RcvReqUsed;
  IssReqUsed += o.IssReqUsed;
  ReservedUsed += o.ReservedUsed;
  ProformaUsed += o.ProformaUsed;
}

// With no failed test, Messages stays empty and CanContinue stays true.
TMatAmntBreach TestMatAmounts(const TMatAmntInf& d, const TMatAmntStored& m, const std::function<bool(int)>& hasRight) {
  const Currency zero;
  const Currency s = m.Stock + d.StockDelta;
  const Currency rr = m.RcvReqs + d.RcvReqDelta - d.RcvReqUsed;
  const Currency re = m.IssReqs + d.IssReqDelta - d.IssReqUsed;
  const Currency rs = m.Reserved + d.ReservedDelta - d.ReservedUsed;
  const Currency pr = m.Proformas + d.ProformaDelta - d.ProformaUsed;
  const Currency usedReqs = d.RcvReqUsed + d.IssReqUsed + d.ReservedUsed;
  // Fulfilling a request nets to zero here: an issue of 5 from a request gives -5 - (-5) = 0, so
  // the tests that include requests do not fire for it.
  const Currency withReqs = d.StockDelta + d.RcvReqDelta + d.IssReqDelta + d.ReservedDelta - usedReqs;
  struct TTest {
    bool Fails;
    const char* Message;
    int Facility;  // 0: never passes
  };
  // Apart from the negative stock test, each one also needs a change in the harmful direction, so
  // a receipt into goods already below their minimum is not reported. A limit of zero counts as
  // not set. For reservations, stock 10 with 8 reserved and a plain issue of 5 gives 5 - 8 = -3
  // and fails. The reorder test with requests is skipped when these sum to zero, since it would
  // then compare the same values as the plain one. The last test leaves out incoming requests.
  const TTest tests[] = {
      {s < zero, SMatAmntNegative, 0},
      {d.StockDelta > zero && m.MaxAmount > zero && s > m.MaxAmount, SMatAmntAboveMax, FacMatAboveMax},
      {d.StockDelta + d.ReservedDelta - d.ReservedUsed < zero && rs < zero && s + rs < zero, SMatAmntBelowReserved,
       FacMatBelowReserved},
      {d.StockDelta < zero && m.MinAmount > zero && m.MinAmount > s, SMatAmntBelowMin, FacMatBelowMin},
      {d.StockDelta < zero && m.CritAmount > zero && m.CritAmount > s, SMatAmntBelowCrit, FacMatBelowCrit},
      {withReqs < zero && m.CritAmount > zero && rr + re + rs != zero && m.CritAmount > s + rr + re + rs,
       SMatAmntBelowCritWithReqs, FacMatBelowCritWithReqs},
      {withReqs + d.ProformaDelta - d.ProformaUsed < zero && m.MinSAmount > zero &&
           m.MinSAmount > s + rr + re + rs + pr,
       SMatAmntBelowMinSaleAll, FacMatBelowMinSaleAll},
      {d.StockDelta + d.IssReqDelta + d.ReservedDelta + d.ProformaDelta - d.IssReqUsed - d.ReservedUsed -
                   d.ProformaUsed <
               zero &&
           m.MinSAmount > zero && m.MinSAmount > s + re + rs + pr,
       SMatAmntBelowMinSaleOut, FacMatBelowMinSaleOut},
  };
  TMatAmntBreach b;
  // The loop goes on after a refusal so that the user sees every failed test at once; a single one
  // without its facility is enough to clear CanContinue.
  for (const TTest& t : tests) {
    if (!t.Fails)
      continue;
    b.Messages << mam(t.Message);
    if (t.Facility == 0 || !hasRight(t.Facility))
      b.CanContinue = false;
  }
  return b;
}

// The key list is put into the text at four places, while the dates stay positional: the first
// pair bounds the movements, the second the requests.
QString MatAmountsSql(const QString& keys) {
  // Each amount is grouped to one row per key before it is joined, as joining raw rows would count
  // a line repeatedly. An outgoing request of 10 passed by movements of 3 and 4 gives -10 + 7 =
  // -3; without the grouping its 10 would count twice. The outer joins with coalesce keep goods
  // that have no movements, requests or proformas, with zeros.
  return QStringLiteral(
             "m.mat_Key, m.mat_Code, m.mat_Name, cast(m.mat_MinAmount as bigint) as MinAmnt, cast(m.mat_MinSAmount as "
             "bigint) as MinSAmnt, "
             "cast(m.mat_CritAmount as bigint) as CritAmnt, cast(m.mat_MaxAmount as bigint) as MaxAmnt, "
             "cast(coalesce(t.RemAmnt, 0) as bigint) as R, "
             "cast(coalesce(p.PreRemRcvAmnt, 0) as bigint) as QR, cast(coalesce(p.PreRemExtAmnt, 0) as bigint) as QE, "
             "cast(coalesce(p.PreResAmnt, 0) as bigint) as QS, cast(coalesce(pr.PrAmnt, 0) as bigint) as P "
             "from _Mats m "
             "left outer join (select itr_MatKey, sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) as RemAmnt from "
             "_InvTranses where (itr_MatKey in (%1)) and (itr_Date >= ?) and (itr_Date < ?) group by itr_MatKey) t on "
             "t.itr_MatKey = m.mat_Key "
             "left outer join (select iptr_MatKey, "
             "sum(case when (iptr_Reserved = 0) and (zsf_TransKindIsExt(iptr_TransKind) = 0) then iptr_Amount - "
             "coalesce(pa.PassedAmnt, 0) else 0 end) as PreRemRcvAmnt, "
             "sum(case when (iptr_Reserved = 0) and (zsf_TransKindIsExt(iptr_TransKind) = 1) then -iptr_Amount + "
             "coalesce(pa.PassedAmnt, 0) else 0 end) as PreRemExtAmnt, "
             "sum(case when iptr_Reserved = 1 then -iptr_Amount + coalesce(pa.PassedAmnt, 0) else 0 end) as PreResAmnt "
             "from _InvPreTranses inner join _InvPreArts on iptr_InvPreArtKey = ipart_Key "
             "left outer join (select itr_InvPreTransKey, sum(itr_Amount) as PassedAmnt from _InvTranses where "
             "itr_InvPreTransKey is not null group by itr_InvPreTransKey) pa on pa.itr_InvPreTransKey = iptr_Key "
             "where (iptr_MatKey in (%1)) and (iptr_State = 0) and (iptr_Confirmed = 1) and (ipart_Date >= ?) and "
             "(ipart_Date < ?) group by iptr_MatKey) p on p.iptr_MatKey = m.mat_Key "
             // The open proforma and contract lines, of any date: each less
             // what its requests took (a request still open by its amount,
             // one under way by what the sheets passed from it), with its
             // adjustment lines; those are counted with their line only.
             "left outer join (select prtr_MatKey, sum(-prtr_Amount + coalesce(ipt.InvPTAmnt, 0) - "
             "coalesce(apt.APTAmnt, 0)) as PrAmnt from _ProformaTranses "
             "left outer join (select iptr_ProformaTransKey, sum(case when iptr_State = 0 then iptr_Amount else "
             "coalesce(ppa.PassedAmnt, 0) end) as InvPTAmnt from _InvPreTranses left outer join (select "
             "itr_InvPreTransKey, sum(itr_Amount) as PassedAmnt from _InvTranses where itr_InvPreTransKey is not null "
             "group by itr_InvPreTransKey) ppa on ppa.itr_InvPreTransKey = iptr_Key where (iptr_State < 2) and "
             "(iptr_ProformaTransKey is not null) group by iptr_ProformaTransKey) ipt on ipt.iptr_ProformaTransKey = "
             "prtr_Key "
             "left outer join (select prtr_AdjTransKey as AdjKey, sum(prtr_Amount) as APTAmnt from _ProformaTranses "
             "where prtr_AdjTransKey is not null group by prtr_AdjTransKey) apt on apt.AdjKey = prtr_Key "
             "where (prtr_MatKey in (%1)) and (prtr_State = 0) and (prtr_Confirmed = 1) and (prtr_AdjTransKey is "
             "null) group by prtr_MatKey) pr on pr.prtr_MatKey = m.mat_Key "
             "where (m.mat_Key in (%1)) order by m.mat_Code")
      .arg(keys);
}

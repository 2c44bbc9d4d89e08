#include "inventory/base/ui/MatInfoCalcer.h"

#include "accounting/accounts/ui/InfoDlgs.h"
#include "client/AmountArith.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "platform/data/Field.h"
#include "platform/db/DbValue.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The stored form of a day, which both databases compare as a date; made
// here from the date value, never from typed text.
QString calcDay(TDateTime d) {
  return QLatin1Char('\'') + FormatDateTime(QStringLiteral("yyyy-mm-dd"), d) + QStringLiteral(" 00:00:00.000'");
}

// A money sum of the free query: its stored ten-thousandths.
Currency calcMoney(const TField* f) { return Currency::fromRaw(f->IsNull() ? 0 : f->Value().toLongLong()); }

// The window as the statements compare it: from the start's day up to the
// day after the end (so that times on the last day count).
struct TCalcWindow {
  QString From, Before;
};
TCalcWindow calcWindow(TDateTime start, TDateTime end) { return {calcDay(start), calcDay(end + 1)}; }

}  // namespace

void TMatInfoCalcer::GetFiscalWindow(TDateTime& start, TDateTime& end) {
  TAccCltApp& a = RequireInvApp();
  TDateTime latest = 0;
  TInfoQueries(a).Rows(QStringLiteral("Max(itr_Date) from _InvTranses"), {}, [&](TFields& f) {
    // An aggregate loses the column's type on SQLite: the stored ISO text comes.
    const QVariant v = f[0]->Value();
    if (!f[0]->IsNull())
      latest = v.typeId() == QMetaType::QString ? DbValue(v.toString()).toDateTime() : f[0]->AsDateTime();
    return false;
  });
  start = a.SysInf().GetFiscalYearStartOf(latest);
  end = a.SysInf().NextFiscalYearStart(start) - 1;
}

TMatPendingAmounts TMatInfoCalcer::GetPendingAmounts(int matKey) {
  TDateTime start = 0, end = 0;
  GetFiscalWindow(start, end);
  const TCalcWindow w = calcWindow(start, end);
  TInfoQueries q(RequireInvApp());
  TMatPendingAmounts p;
  const QString rest = QStringLiteral("iptr_Amount - coalesce(PassedAmount, 0) - coalesce(QrtPassedAmount, 0)");
  const QString open = QStringLiteral("(iptr_Amount > (coalesce(PassedAmount, 0) + coalesce(QrtPassedAmount, 0)))");
  q.Rows(QStringLiteral(
             "cast(sum(case when (zsf_TransKindIsExt(iptr_TransKind) = 0) and %1 then %2 else 0 end) as "
             "bigint) as PreRcv, cast(sum(case when (zsf_TransKindIsExt(iptr_TransKind) = 1) and %1 then %2 else "
             "0 end) as bigint) as PreExt, cast(sum(case when (iptr_Reserved = 1) and %1 then %2 else 0 end) "
             "as bigint) as Reserved "
             "from _InvPreTranses inner join _InvPreArts on iptr_InvPreArtKey = ipart_Key left outer join "
             "(select itr_InvPreTransKey as PassedKey, sum(itr_Amount) as PassedAmount from _InvTranses "
             "where (itr_InvPreTransKey is not null) and (itr_Date >= %3) and (itr_Date < %4) group by "
             "itr_InvPreTransKey) IPT on PassedKey = iptr_Key left outer join (select iqtr_InvPreTransKey "
             "as QrtPassedKey, sum(iqtr_Amount) as QrtPassedAmount from _InvQrtTranses left outer join "
             "_InvTranses on itr_InvQrtTransKey = iqtr_Key where (iqtr_InvPreTransKey is not null) and "
             "(itr_Key is null) and (iqtr_Returned = 0) and (iqtr_State < 2) group by "
             "iqtr_InvPreTransKey) IQT on QrtPassedKey = iptr_Key where (iptr_State = 0) and "
             "(iptr_Confirmed = 1) and (iptr_MatKey = ?) and (ipart_Date >= %3) and (ipart_Date < %4)")
             .arg(open, rest, w.From, w.Before),
         {matKey}, [&](TFields& f) {
           p.PreRcv = calcMoney(f[0]);
           p.PreExt = calcMoney(f[1]);
           p.Reserved = calcMoney(f[2]);
           return false;
         });
  q.Rows(QStringLiteral("cast(sum(case when iqtr_State = 0 then iqtr_Amount else 0 end) as bigint) as Waiting, "
                        "cast(sum(case when iqtr_State = 1 then iqtr_Amount else 0 end) as bigint) as Confirmed from "
                        "_InvQrtTranses inner join "
                        "_InvQrtArts on iqtr_InvQrtArtKey = iqart_Key left outer join _InvTranses on "
                        "itr_InvQrtTransKey = iqtr_Key where (itr_Key is null) and (iqtr_State < 2) and "
                        "(iqtr_Returned = 0) and (iqtr_MatKey = ?) and (iqart_Date >= %1) and (iqart_Date < %2)")
             .arg(w.From, w.Before),
         {matKey}, [&](TFields& f) {
           p.QrtWaiting = calcMoney(f[0]);
           p.QrtConfirmed = calcMoney(f[1]);
           return false;
         });
  // Proformas have no date window; without their table they move nothing.
  q.RowsIfPresent(
      QStringLiteral("cast(sum(case when (prtr_Amount > coalesce(PassedAmount, 0)) then prtr_Amount - "
                     "coalesce(PassedAmount, 0) else 0 end) as bigint) as Pending from _ProformaTranses left outer "
                     "join (select iptr_ProformaTransKey as PassedKey, sum(iptr_Amount) as PassedAmount "
                     "from _InvPreTranses where (iptr_ProformaTransKey is not null) and (iptr_State <> 2) "
                     "and (iptr_Confirmed = 1) group by iptr_ProformaTransKey) IPT on prtr_Key = PassedKey "
                     "where (prtr_State = 0) and (prtr_Confirmed = 1) and (prtr_MatKey = ?)"),
      {matKey}, [&](TFields& f) {
        p.Proforma = calcMoney(f[0]);
        return false;
      });
  return p;
}

std::vector<TMatStockRow> TMatInfoCalcer::StockRows(int matKey, bool exitable, TDateTime start, TDateTime end) {
  TAccCltApp& a = RequireInvApp();
  const TCalcWindow w = calcWindow(start, end);
  std::vector<TMatStockRow> rows;
  // Price corrections, current returns and adjustments (43, 48, 51) price
  // by their voucher line.
  TInfoQueries(a).Rows(
      QStringLiteral("st_Code, st_Name, mst_Location, cast(sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) as bigint) "
                     "as st_Amount, cast(sum(case when itr_TransKind in (43, 48, 51) then tr_Deb - tr_Cre else "
                     "zsf_SignedPrice(itr_TransKind, itr_Price) end) as bigint) as st_Price, st_Key from _Stocks left "
                     "outer join _MatStock on (mst_StockKey = st_Key) and (mst_MatKey = ?) left outer join (select "
                     "itr_TransKind, itr_Amount, tr_Deb, tr_Cre, itr_Price, itr_StockKey from _InvTranses inner join "
                     "_Transes on itr_TransKey = tr_Key where (itr_MatKey = ?) and (itr_Date >= %1) and (itr_Date < "
                     "%2)) REMSQ on itr_StockKey = st_Key where (mst_MatKey is not null) or (itr_StockKey is not null) "
                     "group by st_Code, st_Name, mst_Location, st_Key order by st_Code")
          .arg(w.From, w.Before),
      {matKey, matKey}, [&](TFields& f) {
        TMatStockRow r;
        r.StockCode = f[0]->AsInteger();
        r.StockName = f[1]->AsString();
        r.Location = f[2]->AsString();
        r.Amount = calcMoney(f[3]);
        r.Price = calcMoney(f[4]);
        r.StockKey = f[5]->AsInteger();
        rows.push_back(r);
        return true;
      });
  if (!exitable)
    return rows;
  Currency totalAmount, totalPrice;
  for (const TMatStockRow& r : rows) {
    totalAmount += r.Amount;
    totalPrice += r.Price;
  }
  const int decimals = a.GetMainCurrFracCount();
  for (TMatStockRow& r : rows) {
    // A warehouse holding more than the total (negative stock elsewhere)
    // has no share to show; the rest of the tab still shows.
    try {
      VQInvMulDiv(decimals, totalPrice, totalAmount, r.Amount, true, r.Exitable);
      r.HasExitable = true;
    } catch (const Exception&) {
      r.HasExitable = false;
      r.Exitable = Currency();
    }
  }
  return rows;
}

TMatStockFigures TMatInfoCalcer::Figures(Currency total, const TMatPendingAmounts& p) {
  TMatStockFigures f;
  f.ResRemain = total - p.Reserved;
  f.RemWithPreExt = total - p.PreExt;
  f.RemWithPreAll = total - p.PreExt + p.PreRcv + p.QrtWaiting + p.QrtConfirmed;
  f.SellableRem = total - p.PreExt - p.Proforma;
  f.SellablePreRcvRem = f.RemWithPreAll - p.Proforma;
  return f;
}

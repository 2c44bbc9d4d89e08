/*
 * Works out the stock figures of goods: what is still pending, what each warehouse holds and may
 * let out, and what remains after reservations and orders. GetFiscalWindow finds the fiscal year
 * that GetPendingAmounts counts in, and Figures combines those amounts with a stock total by plain
 * arithmetic. StockRows reads the warehouses from the database, while Execute takes them from the
 * print's datasets. Execute first collects the results for the goods rows, then hands them to
 * calculated-field handlers that outlive the call. Money and quantities travel as raw
 * ten-thousandths, so sums stay exact.
 */
#include "inventory/base/ui/MatInfoCalcer.h"

#include "accounting/accounts/ui/InfoDlgs.h"
#include "client/AmountArith.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/ForcedField.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/db/DbValue.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/BaseInfoDlg.h"

#include <QChar>
#include <map>
#include <memory>

namespace {

// The stored form of a day, which both databases compare as a date; made
// here from the date value, never from typed text.
QString calcDay(TDateTime d) {
  // The quotes are part of the result, because the text is placed straight into the SQL and not
  // bound as a parameter.
  return QLatin1Char('\'') + FormatDateTime(QStringLiteral("yyyy-mm-dd"), d) + QStringLiteral(" 00:00:00.000'");
}

// A money sum of the free query: its stored ten-thousandths.
Currency calcMoney(const TField* f) { return Currency::fromRaw(f->IsNull() ? 0 : f->Value().toLongLong()); }

// The window as the statements compare it: from the start's day up to the
// day after the end (so that times on the last day count).
struct TCalcWindow {
  // From is included and Before is not. With an end of 2024-03-19, Before is '2024-03-20
  // 00:00:00.000', so a line of the 19th at 15:30 counts and one of the 20th at midnight does not.
  QString From, Before;
};
TCalcWindow calcWindow(TDateTime start, TDateTime end) { return {calcDay(start), calcDay(end + 1)}; }

}  // namespace

// The window is the fiscal year holding the latest inventory transaction, not today's year. Both
// bounds are inclusive days: end is the day before the next year's start, and calcWindow adds that
// day back when it builds the comparison.
void TMatInfoCalcer::GetFiscalWindow(TDateTime& start, TDateTime& end) {
  TAccCltApp& a = RequireInvApp();
  TDateTime latest = 0;
  TInfoQueries(a).Rows(QStringLiteral("Max(itr_Date) from _InvTranses"), {}, [&](TFields& f) {
    // An aggregate loses the column's type on SQLite: the stored ISO text comes.
    const QVariant v = f[0]->Value();
    // Max over an empty table is null; latest then stays 0 and the year is worked out from that
    // date value.
    if (!f[0]->IsNull())
      latest = v.typeId() == QMetaType::QString ? DbValue(v.toString()).toDateTime() : f[0]->AsDateTime();
    return false;
  });
  start = a.SysInf().GetFiscalYearStartOf(latest);
  end = a.SysInf().NextFiscalYearStart(start) - 1;
}

// Three independent sums for one goods item: open lines of _InvPreTranses, _InvQrtTranses lines
// that have no inventory transaction yet, and open proformas. The first two keep to the window of
// GetFiscalWindow.
TMatPendingAmounts TMatInfoCalcer::GetPendingAmounts(int matKey) {
  TDateTime start = 0, end = 0;
  GetFiscalWindow(start, end);
  const TCalcWindow w = calcWindow(start, end);
  TInfoQueries q(RequireInvApp());
  TMatPendingAmounts p;
  // What is left of a line after both kinds of passed amounts: 100 with 60 and 10 passed leaves
  // 30. The coalesce calls matter because a line with nothing passed has no joined row, and a null
  // would wipe out the whole difference.
  const QString rest = QStringLiteral("iptr_Amount - coalesce(PassedAmount, 0) - coalesce(QrtPassedAmount, 0)");
  // Guards the sums against lines passed beyond their amount: 100 with 120 passed adds 0 and not
  // -20, so it cannot hide what another line still has pending.
  const QString open = QStringLiteral("(iptr_Amount > (coalesce(PassedAmount, 0) + coalesce(QrtPassedAmount, 0)))");
  // The passed amounts are summed per line inside the subqueries, before the join. Joining the
  // single transactions would repeat a line once for each of them and count its amount several
  // times. A reserved line is counted in Reserved and also in PreRcv or PreExt, as the three cases
  // are independent.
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
           // With no matching line the sums come back as null, which calcMoney turns into zero.
           p.PreRcv = calcMoney(f[0]);
           p.PreExt = calcMoney(f[1]);
           p.Reserved = calcMoney(f[2]);
           return false;
         });
  // Lines that already have an inventory transaction are left out by the null test on itr_Key, as
  // their amount is in the stock already. State 0 goes to Waiting and state 1 to Confirmed.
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

// A warehouse is listed when the item has a _MatStock row there or a transaction in the window, so
// one with a location but no movement still appears. The inner join with _Transes lets only
// transactions that have a voucher line into the sums. The exitable prices are a second pass, made
// only on request, since each share needs the totals of all rows first.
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
      // The share follows the amount: with a total price of 1000 for a total amount of 10, a
      // warehouse holding 4 gets 400.
      VQInvMulDiv(decimals, totalPrice, totalAmount, r.Amount, true, r.Exitable);
      r.HasExitable = true;
    } catch (const Exception&) {
      r.HasExitable = false;
      // Cleared so that nothing the failed call may have left in Exitable is taken for a price.
      r.Exitable = Currency();
    }
  }
  return rows;
}

// For a total of 100 with Reserved 10, PreExt 20, PreRcv 30, QrtWaiting 5, QrtConfirmed 5 and
// Proforma 15: ResRemain is 90, RemWithPreExt 80, RemWithPreAll 120, SellableRem 65 and
// SellablePreRcvRem 105. Results are not cut at zero, so a negative figure shows that more is
// promised than held.
TMatStockFigures TMatInfoCalcer::Figures(Currency total, const TMatPendingAmounts& p) {
  TMatStockFigures f;
  f.ResRemain = total - p.Reserved;
  f.RemWithPreExt = total - p.PreExt;
  f.RemWithPreAll = total - p.PreExt + p.PreRcv + p.QrtWaiting + p.QrtConfirmed;
  f.SellableRem = total - p.PreExt - p.Proforma;
  f.SellablePreRcvRem = f.RemWithPreAll - p.Proforma;
  return f;
}

namespace {

// A dataset's logging, read-only flag and controls for the calculator's
// run, put back as they were.
struct TCalcRun {
  TDataSet* ds;
  bool logged = false, readOnly = false;
  explicit TCalcRun(TDataSet* d) : ds(d) {
    // Only a client dataset has a change log and a read-only flag; for another kind the run just
    // holds back the controls. With logging off, the edits made during the run do not become
    // pending changes.
    if (auto* c = dynamic_cast<TClientDataSet*>(ds)) {
      logged = c->LogChanges();
      c->SetLogChanges(false);
      readOnly = c->ReadOnly;
      c->ReadOnly = false;
    }
    ds->DisableControls();
  }
  // Being a destructor, this also runs when a query throws in the middle of the run, so each
  // DisableControls gets its EnableControls.
  ~TCalcRun() {
    if (auto* c = dynamic_cast<TClientDataSet*>(ds)) {
      c->SetLogChanges(logged);
      c->ReadOnly = readOnly;
    }
    ds->EnableControls();
  }
};

// The worked-out figures of one goods item of the print.
struct TCalcMat {
  QString TreeState, Parents;
  QString Counts[5];
  TMatPendingAmounts Pending;
  TMatStockFigures Figures;
  QVariant Unit;
  // The exitable price per warehouse code; none where no share is formed.
  std::map<int, QVariant> Exitable;
};

struct TCalcResults {
  std::map<int, TCalcMat> Mats;
  bool QuantityOnly = false;
};

// The figure fields the print's datasets hold; a missing one is skipped.
struct TCalcFields {
  TField *TreeState = nullptr, *Parents = nullptr;
  TField* Counts[5] = {};
  TField *PreRcv = nullptr, *PreExt = nullptr, *Waiting = nullptr, *Confirmed = nullptr, *Reserved = nullptr,
         *ResRemain = nullptr, *WithPreExt = nullptr, *WithPreAll = nullptr, *Proforma = nullptr, *Sellable = nullptr,
         *SellablePreRcv = nullptr;
};

// Entry i here names the field for the counts of statement i in kCalcCountSql, and
// TCalcMat::Counts and TCalcFields::Counts use the same index. A new kind of count has to be added
// at the same place in both tables and in each size of 5.
const char* const kCalcCountFields[5] = {"mat_InvTransCount", "mat_InvPreTransCount", "mat_InvQrtTransCount",
                                         "mat_SaleTransCount", "mat_ProformaTransCount"};
// Each statement gives the number of lines and then of distinct documents, and takes the goods key
// as its one parameter. Sales lines reach the goods through their inventory transaction, so a
// sales line without one is not counted.
const char* const kCalcCountSql[5] = {
    "count(itr_Key) as LineCount, count(distinct(itr_ArtKey)) as DocCount from _InvTranses where itr_MatKey = ?",
    "count(iptr_Key) as LineCount, count(distinct(iptr_InvPreArtKey)) as DocCount from _InvPreTranses where "
    "iptr_MatKey = ?",
    "count(iqtr_Key) as LineCount, count(distinct(iqtr_InvQrtArtKey)) as DocCount from _InvQrtTranses where "
    "iqtr_MatKey = ?",
    "count(str_Key) as LineCount, count(distinct(str_ArtKey)) as DocCount from _SalesTranses left outer join "
    "_InvTranses on str_InvTransKey = "
    "itr_Key where itr_MatKey = ?",
    "count(prtr_Key) as LineCount, count(distinct(prtr_ProformaKey)) as DocCount from _ProformaTranses where "
    "prtr_MatKey = ?",
};

// FindField gives null for a field the dataset does not have, and calcPut passes over it; a print
// design may therefore carry only some of the figures.
TCalcFields calcFields(TDataSet* mats) {
  auto opt = [mats](const char* name) { return mats->FindField(QString::fromLatin1(name)); };
  TCalcFields f;
  f.TreeState = opt("mat_TreeState");
  f.Parents = opt("mat_Parents");
  for (int i = 0; i < 5; ++i)
    f.Counts[i] = opt(kCalcCountFields[i]);
  f.PreRcv = opt("mat_PreRcvRem");
  f.PreExt = opt("mat_PreExtRem");
  f.Waiting = opt("mat_QrtWaitingAmount");
  f.Confirmed = opt("mat_QrtConfirmedAmount");
  f.Reserved = opt("mat_ResAmount");
  f.ResRemain = opt("mat_ResRemain");
  f.WithPreExt = opt("mat_RemWithPreExt");
  f.WithPreAll = opt("mat_RemWithPreAll");
  f.Proforma = opt("mat_ProformaRem");
  f.Sellable = opt("mat_SellableRem");
  f.SellablePreRcv = opt("mat_SellablePreRcvRem");
  return f;
}

void calcPut(TField* f, const QVariant& v) {
  if (f)
    f->SetValue(v);
}
void calcPutMoney(TField* f, Currency v) { calcPut(f, f ? QVariant::fromValue(v) : QVariant()); }

}  // namespace

// Runs in two stages. The first walks the goods rows and fills results from the warehouses and the
// queries; the second installs the OnCalcFields handlers and reads the rows again. Nothing is
// written into the figure fields during the first stage. The stocks rows must follow the current
// goods row, as a detail dataset does, because they are read afresh for each one.
void TMatInfoCalcer::Execute(TDataSet* mats, TDataSet* stocks) {
  if (!mats || !stocks)
    throw Exception(QStringLiteral("Sys Error: TMatInfoCalcer.Execute without its datasets"));
  TAccCltApp& a = RequireInvApp();
  TField* key = mats->FieldByName(QStringLiteral("mat_Key"));
  TField* unit = mats->FieldByName(QStringLiteral("mat_Unit"));
  TField* method = mats->FieldByName(QStringLiteral("mat_FinPatPriceMethod"));
  TField* level = mats->FieldByName(QStringLiteral("mat_Level"));
  TField* cdc = mats->FieldByName(QStringLiteral("mat_CDC"));
  TField* kind = mats->FieldByName(QStringLiteral("mat_IsService"));
  TField* parent = mats->FieldByName(QStringLiteral("mat_ParentKey"));
  TField* amount = stocks->FieldByName(QStringLiteral("st_Amount"));
  TField* price = stocks->FieldByName(QStringLiteral("st_Price"));
  TField* stCode = stocks->FieldByName(QStringLiteral("st_Code"));
  // The results are not kept: FieldByName raises an error for a missing field, so a wrong dataset
  // is refused here, before the long run, and not when the handlers are set up.
  stocks->FieldByName(QStringLiteral("st_Unit"));
  stocks->FieldByName(QStringLiteral("st_ExitablePrice"));
  // Only the first goods row is tested; the rows after it are taken as they come.
  mats->First();
  if (mats->IsEmpty() || cdc->AsInteger() != 0 || kind->AsInteger() != 1)
    throw Exception(QStringLiteral("TMatInfoCalcer.Run: Mat is not operational or mat IsService is not Mat!"));

  // Shared, because both handlers go on reading the results after this method has returned.
  auto results = std::make_shared<TCalcResults>();
  results->QuantityOnly = a.IsNonFinInvReps();
  const int decimals = a.GetMainCurrFracCount();
  TInfoQueries q(a);
  {
    // The block ends both runs before the handlers are installed, so logging, read-only flags and
    // controls are back as they were by the time the rows are read again.
    TCalcRun matsRun(mats), stocksRun(stocks);
    for (mats->First(); !mats->Eof(); mats->Next()) {
      const int matKey = key->AsInteger();
      TCalcMat& m = results->Mats[matKey];
      m.Unit = unit->Value();
      // The warehouses: each one's share of the total price by its amount
      // (price method 0) or its own price; without prices when the
      // inventory reports show quantities only.
      Currency totalAmount, totalPrice;
      // The totals need a pass of their own: a share depends on all warehouses, and the second
      // pass may empty the prices.
      for (stocks->First(); !stocks->Eof(); stocks->Next()) {
        totalAmount += amount->AsCurrency();
        totalPrice += price->AsCurrency();
      }
      // A null method counts as not being method 0, so such goods show each warehouse's own price.
      const bool byShare = !method->IsNull() && method->AsInteger() == 0;
      for (stocks->First(); !stocks->Eof(); stocks->Next()) {
        // The lookup creates an empty entry at once. It stays empty in quantity-only mode and when
        // no share can be formed, and the handler then shows a blank.
        QVariant& exitable = m.Exitable[stCode->AsInteger()];
        if (results->QuantityOnly) {
          stocks->Edit();
          // Emptied in the row itself, since st_Price is a stored column and not one the handlers
          // fill.
          ForceFieldValue(price, QVariant());
          stocks->Post();
        } else if (!byShare) {
          exitable = price->Value();
        } else {
          // A warehouse holding more than the total (negative stock
          // elsewhere) has no share: its exitable price stays empty.
          try {
            Currency share;
            VQInvMulDiv(decimals, totalPrice, totalAmount, amount->AsCurrency(), true, share);
            exitable = QVariant::fromValue(share);
          } catch (const Exception&) {
          }
        }
      }
      m.TreeState = InfoLevelText(0, level->AsInteger());
      for (int i = 0; i < 5; ++i) {
        const std::pair<int, int> n = q.Counts(QString::fromLatin1(kCalcCountSql[i]), matKey);
        // Lines first, then documents: 12 lines on 3 documents read "12 (در 3 برگه)".
        m.Counts[i] = FormatV(QString::fromUtf8("%d (در %d برگه)"), n.first, n.second);
      }
      // The parents, the nearest first.
      for (int p = parent->AsInteger(); p > 0;) {
        int next = 0;
        q.Rows(QStringLiteral("mat_Code, mat_Name, mat_ParentKey from _Mats where mat_Key = ?"), {p}, [&](TFields& f) {
          const QString one = QStringLiteral("(%1) %2").arg(f[0]->AsString(), f[1]->AsString());
          m.Parents = m.Parents.isEmpty() ? one : m.Parents + QStringLiteral(" == ") + QChar(0x200F) + one;
          next = f[2]->IsNull() ? 0 : f[2]->AsInteger();
          return false;
        });
        p = next;
      }
      m.Pending = GetPendingAmounts(matKey);
      // The total is that of the stocks rows as passed in, while the pending amounts use the
      // window of GetFiscalWindow. The two fit together only when the rows were read for the same
      // year.
      m.Figures = Figures(totalAmount, m.Pending);
    }
  }

  // The figures are the datasets' calculated fields from now on: each row
  // finds its own when it is read.
  const TCalcFields mf = calcFields(mats);
  // The captured field pointers belong to the dataset, so its fields must not be rebuilt while
  // this handler is installed. A goods key that was not in the run leaves its fields untouched.
  mats->OnCalcFields = [results, mf, key](TDataSet*) {
    const auto it = results->Mats.find(key->AsInteger());
    if (it == results->Mats.end())
      return;
    const TCalcMat& m = it->second;
    calcPut(mf.TreeState, m.TreeState);
    calcPut(mf.Parents, m.Parents);
    for (int i = 0; i < 5; ++i)
      calcPut(mf.Counts[i], m.Counts[i]);
    calcPutMoney(mf.PreRcv, m.Pending.PreRcv);
    calcPutMoney(mf.PreExt, m.Pending.PreExt);
    calcPutMoney(mf.Waiting, m.Pending.QrtWaiting);
    calcPutMoney(mf.Confirmed, m.Pending.QrtConfirmed);
    calcPutMoney(mf.Reserved, m.Pending.Reserved);
    calcPutMoney(mf.ResRemain, m.Figures.ResRemain);
    calcPutMoney(mf.WithPreExt, m.Figures.RemWithPreExt);
    calcPutMoney(mf.WithPreAll, m.Figures.RemWithPreAll);
    calcPutMoney(mf.Proforma, m.Pending.Proforma);
    calcPutMoney(mf.Sellable, m.Figures.SellableRem);
    calcPutMoney(mf.SellablePreRcv, m.Figures.SellablePreRcvRem);
  };
  TField* stUnit = stocks->FieldByName(QStringLiteral("st_Unit"));
  TField* stExitable = stocks->FieldByName(QStringLiteral("st_ExitablePrice"));
  // The goods key is read from mats and not from the warehouse row, so the unit and price depend
  // on where mats stands when a stocks row is calculated.
  stocks->OnCalcFields = [results, key, stCode, stUnit, stExitable](TDataSet*) {
    const auto it = results->Mats.find(key->AsInteger());
    if (it == results->Mats.end())
      return;
    stUnit->SetValue(it->second.Unit);
    // Searched with find, not the index operator, so that reading a row never adds an entry to the
    // shared results.
    const auto e = it->second.Exitable.find(stCode->AsInteger());
    stExitable->SetValue(e == it->second.Exitable.end() ? QVariant() : e->second);
  };
  // The rows at hand were calculated before: once more with the figures.
  mats->First();
  mats->Resync();
  // The warehouses come after the goods because their handler looks up the current goods key; mats
  // must already stand on its first row.
  stocks->First();
  stocks->Resync();
}

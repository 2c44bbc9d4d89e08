/*
 * Answers a request for several event fields with one set of queries per event kind. Call packs
 * the request into a runner, group sorts its fields into kinds and decides how each value is read,
 * and then runGroup or dateAverage queries each kind. An entry remembers its position in the
 * request, so results land in the caller's order however the fields were grouped. All queries
 * share one dataset, which must be finished with before the next query starts.
 */
#include "payroll/language/WTRFuncMngr.h"

#include "payroll/language/WFieldMngr.h"
#include "payroll/language/WFieldValues.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

#include <cmath>

using namespace WFieldValues;

namespace {

QString valueColumn(int num) { return QStringLiteral("wtr_TR%1").arg(num); }

// One value of a row: a fixed-point amount read exactly, an amount seen
// at machine scale.
double entryValue(const TField& f, const TWTRFuncMngr::TEntry& e) {
  const double v = e.Exact ? asCurr(f).toDouble() : asFloat(f);
  return e.Mode == TWTRFuncMngr::vmAmount ? v * WAmountScale : v;
}

}  // namespace

TWTRFuncMngr::TWTRFuncMngr(TWFieldMngr* transFieldMngr, const TUserInf* rights)
    : fields_(transFieldMngr), rights_(rights) {}
TWTRFuncMngr::~TWTRFuncMngr() = default;

// The dataset is made on first use and then reused with new text. The returned reference is always
// that same dataset, so a second call closes and replaces whatever the first one was still
// reading.
TDataSet& TWTRFuncMngr::query(const QString& sql, const QVariantList& params) {
  if (!ds_)
    ds_ = fields_->OpenQuery(sql, params);
  else {
    ds_->Close();
    fields_->SetQuerySQL(*ds_, sql, params);
  }
  ds_->Open();
  return *ds_;
}

// All fields are sorted before Call runs its first query, so a kind that is not granted raises the
// exception while the results are still untouched. A field that is unknown, or whose type does not
// suit the function, gets no entry and its result is left alone.
void TWTRFuncMngr::group(TTRFuncRunner& r, bool dateAvg) {
  for (int i = 0; i < r.Count; ++i) {
    const auto* def = dynamic_cast<const TWTransFieldDef*>(fields_->FindByNum(r.Nums[size_t(i)]));
    if (!def)
      continue;
    if (def->Restricted && !WTransKindGranted(rights_, def->TransKindKey))
      throw Exception(QString::fromUtf8(SWTransKindNotGranted));
    int mode = vmPlain;
    switch (def->DataType) {
      // A count of amounts is a number of events, so it must not be scaled as an amount.
      case wdtAmount:
      case wdtCurrAmount:
      case wdtFreeAmount: mode = r.Code == wtfCount ? vmPlain : vmAmount; break;
      // Keys can be counted, or translated to a code for the first or last event, but not summed,
      // averaged or compared. The mode is found by offset, so these three data types must stay
      // consecutive and in the order of vmEnumCode, vmCurrCode and vmUnitCode.
      case wdtEnum:
      case wdtCurrUnit:
      case wdtAmntUnit:
        if (r.Code == wtfCount)
          mode = vmPlain;
        else if (!dateAvg && (r.Code == wtfFirst || r.Code == wtfLast))
          mode = vmEnumCode + (def->DataType - wdtEnum);
        else
          continue;
        break;
      case wdtText: continue;
      default: mode = vmPlain; break;
    }
    TTRKind* kind = nullptr;
    // A full group no longer matches, so the same kind gets another one: 300 fields of one kind
    // become groups of 255 and 45, each with its own query.
    for (TTRKind& k : r.Kinds)
      if (k.KindKey == def->TransKindKey && k.Entries.size() < 255)
        kind = &k;
    if (!kind) {
      r.Kinds.push_back(TTRKind{def->TransKindKey, {}});
      kind = &r.Kinds.back();
    }
    kind->Entries.push_back(TEntry{i, def->Num, mode, def->DataType <= wdtFreeAmount && r.Code != wtfCount});
  }
}

QString TWTRFuncMngr::GroupSQL(int code, const TTRKind& kind, int fixKey, TDateTime start, TDateTime end,
                               bool confirmedOnly, QVariantList& params) {
  QStringList columns;
  QString joins;
  for (const TEntry& e : kind.Entries) {
    QString column = valueColumn(e.Num);
    // The outer join keeps an event whose key has no match; an inner join would drop it and let
    // "top 1" pick a different event. The alias carries the field number, so two different enum
    // fields can both join _WEnums.
    if (e.Mode >= vmEnumCode) {
      static const char* const aliases[] = {"EN", "CU", "UT"};
      static const char* const codes[] = {".en_Code", ".cu_Code", ".ut_Code"};
      static const char* const joinTexts[] = {" left outer join _WEnums %1 on %1.en_Key = %2",
                                              " left outer join _CurrUnits %1 on %1.cu_Num = %2",
                                              " left outer join _Units %1 on %1.ut_Num = %2"};
      const int m = e.Mode - vmEnumCode;
      const QString alias = QLatin1String(aliases[m]) + QStringLiteral("TR") + QString::number(e.Num);
      joins += QString::fromLatin1(joinTexts[m]).arg(alias, column);
      column = alias + QLatin1String(codes[m]);
    }
    switch (code) {
      case wtfSum: column = QStringLiteral("sum(%1)").arg(column); break;
      case wtfCount: column = QStringLiteral("count(%1)").arg(column); break;
      // Two columns for one entry; runGroup steps through them in this order.
      case wtfAvg: column = QStringLiteral("count(%1), sum(%1)").arg(column); break;
      case wtfMin: column = QStringLiteral("min(%1)").arg(column); break;
      case wtfMax: column = QStringLiteral("max(%1)").arg(column); break;
      default: break;
    }
    columns.append(column);
  }
  QString sql = (code == wtfFirst || code == wtfLast ? QStringLiteral("top 1 ") : QString()) +
                columns.join(QStringLiteral(", ")) + QStringLiteral(" from _WTransInf%1").arg(kind.KindKey) + joins +
                QStringLiteral(" where (wtr_FixKey = ?)");
  // Parameters are bound by position, so each must be appended in step with its question mark. A
  // date of 0 or less leaves that side of the range open, and both bounds are inclusive.
  params = {fixKey};
  if (start > 0) {
    sql += QStringLiteral(" and (wtr_EffDate >= ?)");
    params.append(dateParam(start));
  }
  if (end > 0) {
    sql += QStringLiteral(" and (wtr_EffDate <= ?)");
    params.append(dateParam(end));
  }
  if (confirmedOnly)
    sql += QStringLiteral(" and (wtr_Confirmed = 1)");
  // Series and number settle the order of events on the same day; wtfLast must reverse all three
  // columns to be the exact opposite.
  if (code == wtfFirst)
    sql += QStringLiteral(" order by wtr_EffDate, wtr_Series, wtr_Num");
  else if (code == wtfLast)
    sql += QStringLiteral(" order by wtr_EffDate desc, wtr_Series desc, wtr_Num desc");
  return sql;
}

void TWTRFuncMngr::runGroup(int code, const TTRKind& kind, const TTRFuncRunner& r, TDateTime start, TDateTime end,
                            double* into) {
  QVariantList params;
  const QString sql = GroupSQL(code, kind, r.FixKey, start, end, r.ConfirmedOnly, params);
  TDataSet& ds = query(sql, params);
  // Without a row, the target keeps what it held, which matters for the first and last functions,
  // as an aggregate select returns a row even when no event matches.
  if (!ds.Eof()) {
    int col = 0;
    for (const TEntry& e : kind.Entries) {
      double v;
      if (code == wtfAvg) {
        const int64_t n = asInt(*ds.Fields()[col++]);
        const double sum = entryValue(*ds.Fields()[col++], e);
        v = n == 0 ? 0 : sum / double(n);
      } else {
        v = entryValue(*ds.Fields()[col++], e);
      }
      into[e.Pos] = v;
    }
  }
  ds.Close();
}

void TWTRFuncMngr::dateAverage(const TTRKind& kind, const TTRFuncRunner& r) {
  // The values in force at the start: the last event up to that day.
  std::vector<double> current(size_t(r.Count), 0.0);
  // Runs to its end before the query below, because both use the shared dataset. The start date is
  // passed as the upper bound with no lower one.
  runGroup(wtfLast, kind, r, 0, r.Start, current.data());
  QStringList columns;
  for (const TEntry& e : kind.Entries)
    columns.append(valueColumn(e.Num));
  QString sql =
      QStringLiteral("wtr_EffDate, ") + columns.join(QStringLiteral(", ")) +
      QStringLiteral(" from _WTransInf%1 where (wtr_FixKey = ?) and (wtr_EffDate >= ?) and (wtr_EffDate <= ?)")
          .arg(kind.KindKey);
  if (r.ConfirmedOnly)
    sql += QStringLiteral(" and (wtr_Confirmed = 1)");
  sql += QStringLiteral(" order by wtr_EffDate, wtr_Series, wtr_Num");
  TDataSet& ds = query(sql, {r.FixKey, dateParam(r.Start), dateParam(r.End)});
  if (ds.Eof()) {
    for (const TEntry& e : kind.Entries)
      r.Results[e.Pos] = current[size_t(e.Pos)];
    ds.Close();
    return;
  }
  for (const TEntry& e : kind.Entries)
    r.Results[e.Pos] = 0;
  TDateTime prev = r.Start;
  for (; !ds.Eof(); ds.Next()) {
    const TDateTime eff = asFloat(*ds.Fields()[0]);
    // The value in force is weighted with the days before this event, and only then replaced. An
    // event on the start day adds 0 days, so having been read already for the starting value does
    // no harm; of several events on one day the last one counts.
    const double days = std::trunc(eff - prev);
    int col = 1;
    for (const TEntry& e : kind.Entries) {
      r.Results[e.Pos] += days * current[size_t(e.Pos)];
      current[size_t(e.Pos)] = entryValue(*ds.Fields()[col++], e);
    }
    prev = eff;
  }
  ds.Close();
  // The end day itself counts, hence the 1. For days 1 to 30 with 100 at the start and 400 from
  // day 11: 10 * 100 + 20 * 400 = 9000, and 9000 / 30 = 300. An event was found within the range,
  // so allDays is at least 1.
  const double lastDays = std::trunc(r.End - prev) + 1;
  const double allDays = std::trunc(r.End - r.Start) + 1;
  for (const TEntry& e : kind.Entries) {
    r.Results[e.Pos] += lastDays * current[size_t(e.Pos)];
    r.Results[e.Pos] /= allDays;
  }
}

// The end date comes before the start date here, while the private methods take the start first;
// both have the same type, so the compiler will not notice a swap.
void TWTRFuncMngr::Call(int code, const int* nums, bool confirmedOnly, TDateTime endDate, TDateTime startDate,
                        int fixKey, int count, double* results) {
  TTRFuncRunner r;
  r.Code = code;
  r.Nums.assign(nums, nums + count);
  r.Results = results;
  r.Count = count;
  r.FixKey = fixKey;
  r.Start = startDate;
  r.End = endDate;
  r.ConfirmedOnly = confirmedOnly;
  // An average over days needs both ends of the range; with either missing, the results stay as
  // they came.
  if (code == wtfDateAvg) {
    if (startDate <= 0 || endDate <= 0)
      return;
    group(r, true);
    for (const TTRKind& kind : r.Kinds)
      dateAverage(kind, r);
    return;
  }
  group(r, false);
  for (const TTRKind& kind : r.Kinds)
    runGroup(code, kind, r, startDate, endDate, results);
}

#include "payroll/runtime/WAffectedMainKeys.h"

#include "payroll/language/WFieldValues.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QStringList>

// The statements are written in the SQL both the client's free statements
// and the server's translation read: no "top 1", the first row or the least
// key instead.
QString WAffectedMainKeys(const TWKeysQuery& query, const TWAffectingEvent& e, const TWMonthOfDate& monthOf) {
  using WFieldValues::dateParam;
  const int first = monthOf(e.EffDate);
  auto firstValue = [](TDataSet& ds) -> TField* {
    ds.Open();
    TField* f = ds.IsEmpty() ? nullptr : ds.Fields()[0];
    return f && !f->IsNull() ? f : nullptr;
  };
  if (!e.IsContract) {
    auto ds = query(QStringLiteral("Min(mi_Key) from _WMainInf where (mi_FixKey = ?) and (mi_DateTime >= ?) and "
                                   "(mi_Month = ?)"),
                    {e.FixKey, dateParam(e.Recorded), first});
    TField* key = firstValue(*ds);
    return key ? key->AsString() : QString();
  }
  // The value holds until the person's next event of the kind.
  // Its later events in order, the first of them read: the column keeps
  // its date type, which an aggregate of it would not on every backend.
  auto next =
      query(QStringLiteral("wtr_EffDate from _WTransInf%1 where (wtr_FixKey = ?) and ((wtr_EffDate > ?) "
                           "or ((wtr_EffDate = ?) and (wtr_Series > ?)) or ((wtr_EffDate = ?) and "
                           "(wtr_Series = ?) and (wtr_Num > ?))) order by wtr_EffDate, wtr_Series, wtr_Num")
                .arg(e.TransKindKey),
            {e.FixKey, dateParam(e.EffDate), dateParam(e.EffDate), e.Series, dateParam(e.EffDate), e.Series, e.Num});
  bool hasLast = false;
  int last = 0;
  if (TField* date = firstValue(*next)) {
    hasLast = true;
    last = monthOf(date->AsDateTime() - 1);
    if (last < first)
      last = first;
  }
  next->Close();
  QString sql =
      QStringLiteral("mi_Key from _WMainInf where (mi_FixKey = ?) and (mi_DateTime >= ?) and (mi_Month >= ?)");
  QVariantList params{e.FixKey, dateParam(e.Recorded), first};
  if (hasLast) {
    sql += QStringLiteral(" and (mi_Month <= ?)");
    params << last;
  }
  auto ds = query(sql + QStringLiteral(" order by mi_Key"), params);
  ds->Open();
  QStringList keys;
  for (ds->First(); !ds->Eof(); ds->Next())
    keys << ds->Fields()[0]->AsString();
  return keys.join(QLatin1Char(','));
}

#include "payroll/runtime/WAffectedMainKeys.h"

#include "payroll/language/WFieldValues.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QStringList>

QString WAffectedMainKeys(const TWKeysQuery& query, const TWAffectingEvent& e, const TWMonthOfDate& monthOf) {
  using WFieldValues::dateParam;
  const int first = monthOf(e.EffDate);
  if (!e.IsContract) {
    auto ds = query(QStringLiteral("mi_Key from _WMainInf where (mi_FixKey = ?) and (mi_DateTime >= ?) and "
                                   "(mi_Month = ?) order by mi_Key limit 1"),
                    {e.FixKey, dateParam(e.Recorded), first});
    ds->Open();
    return ds->IsEmpty() ? QString() : ds->Fields()[0]->AsString();
  }
  // The value holds until the person's next event of the kind.
  auto next =
      query(QStringLiteral("wtr_EffDate from _WTransInf%1 where (wtr_FixKey = ?) and ((wtr_EffDate > ?) or "
                           "((wtr_EffDate = ?) and (wtr_Series > ?)) or ((wtr_EffDate = ?) and "
                           "(wtr_Series = ?) and (wtr_Num > ?))) order by wtr_EffDate, wtr_Series, wtr_Num "
                           "limit 1")
                .arg(e.TransKindKey),
            {e.FixKey, dateParam(e.EffDate), dateParam(e.EffDate), e.Series, dateParam(e.EffDate), e.Series, e.Num});
  next->Open();
  bool hasLast = false;
  int last = 0;
  if (!next->IsEmpty()) {
    hasLast = true;
    last = monthOf(next->Fields()[0]->AsDateTime() - 1);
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

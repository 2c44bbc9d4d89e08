/*
 * Turns the voucher list's parameters into SQL text without changing them. Where puts the user's
 * filter ahead of the conditions from BaseWhere, and OrderBy extends the user's sort. Single
 * conditions pass through add, which puts each in parentheses and joins it with AND, so an OR
 * inside the filter cannot spill over into the others.
 */
#include "accounting/vouchers/ui/ArtListParams.h"

#include "platform/db/DbDialect.h"

namespace {

void add(QString& where, const QString& cond) {
  if (cond.isEmpty())
    return;
  if (!where.isEmpty())
    where += QStringLiteral(" AND ");
  where += QLatin1Char('(') + cond + QLatin1Char(')');
}

// The values of a bit mask over 0 to 3 as an IN list (the shift the
// dialect's bit test writes does not pass the definitions' translation).
QString maskCond(const char* column, int mask) {
  if ((mask & 15) == 15)
    return QString();
  QStringList values;
  for (int v = 0; v < 4; ++v)
    if (mask & (1 << v))
      values << QString::number(v);
  // An empty mask selects nothing, so it needs a false condition; returning no text, as for 15,
  // would let every row through.
  if (values.isEmpty())
    return QStringLiteral("1 = 0");
  return QStringLiteral("%1 in (%2)").arg(QLatin1String(column), values.join(QStringLiteral(", ")));
}

// A day as the definitions' SQL compares it with art_Date: the stored
// text of the day, quoted by the dialect (the provider's translation takes
// it to either backend).
QString dateText(const DbDialect& d, TDateTime day) { return d.quote(DateTimeToISO(TDateTime(int(day)))); }

}  // namespace

QString TArtListParams::BaseWhere(const DbDialect& d, const QString& fiscalYearCond, TUse use) const {
  QString where;
  if (!AllFYs) {
    // The bounds test the number that belongs to the chosen scope and apply together with the
    // fiscal year condition; the date branch ignores them.
    const QString num = AllDepts ? QStringLiteral("art_Num") : QStringLiteral("art_NumInDept");
    if (FromNum != 0)
      add(where, QStringLiteral("%1 >= %2").arg(num).arg(FromNum));
    if (ToNum != 0)
      add(where, QStringLiteral("%1 <= %2").arg(num).arg(ToNum));
    add(where, fiscalYearCond);
  } else {
    if (int(StartDate) != 0)
      add(where, QStringLiteral("art_Date >= %1").arg(dateText(d, StartDate)));
    if (int(EndDate) != 0)
      add(where, QStringLiteral("art_Date <= %1").arg(dateText(d, EndDate)));
  }
  if (!AllDepts)
    add(where, QStringLiteral("art_Dept = %1").arg(Dept));
  add(where, QStringLiteral("art_OwnerSW = %1").arg(SWKind));
  add(where, maskCond("art_Kind", KindsMask));
  // Bit 3 stands for state 3. For module 2 the default mask 14 becomes 6 and gives art_State in
  // (1, 2), while the print keeps 14 and gives (1, 2, 3). A mask of 8 becomes 0 here, and the list
  // is then empty.
  const int states = use == ForList && SWKind != 0 ? StatesMask & ~8 : StatesMask;
  add(where, maskCond("art_State", states));
  if (SWKind == 1 && !AllOpCenters && (use == ForPrint || !MoveMode))
    add(where, QStringLiteral("art_OpCenterKey = %1").arg(OpCenterKey));
  return where;
}

QString TArtListParams::Where(const DbDialect& d, const QString& fiscalYearCond, const QString& filterCond,
                              TUse use) const {
  QString where;
  add(where, filterCond);
  const QString own = BaseWhere(d, fiscalYearCond, use);
  if (!own.isEmpty())
    where += (where.isEmpty() ? QString() : QStringLiteral(" AND ")) + own;
  return where;
}

QString TArtListParams::OrderBy(const QStringList& sortFields) const {
  if (MoveMode)
    return QStringLiteral("art_Date,art_Num");
  QStringList order = sortFields;
  // Compares only the first word of an item and ignores case, so a direction after the name does
  // not matter: a sort of "art_Num DESC" alone yields "art_Num DESC,art_Date".
  auto has = [&](const QString& name) {
    for (const QString& item : order)
      if (item.trimmed().section(QLatin1Char(' '), 0, 0).compare(name, Qt::CaseInsensitive) == 0)
        return true;
    return false;
  };
  for (const QString& name : {QStringLiteral("art_Date"), QStringLiteral("art_Num")})
    if (!has(name))
      order << name;
  return order.join(QLatin1Char(','));
}

#include "server/CFCDocRemains.h"

#include "platform/db/DbConnection.h"
#include "platform/rtl/DateTime.h"
#include "server/TransesBySW.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

[[noreturn]] void refuse(DbConnection& c) {
  throw EDbTranslateError(QStringLiteral("the arguments of the table function zsf_CFCDocRemains"),
                          c.dialect().isPostgreSQL() ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"));
}

QString text(DbConnection& c, const QVariant& v) {
  if (v.typeId() != QMetaType::QString)
    refuse(c);
  return v.toString();
}

// A date argument: 0, '0' or '' for an open end, else the day (and time)
// written "yyyy-mm-dd[ hh:mm:ss[.zzz]]"; false for an open end.
bool dateOf(DbConnection& c, const QVariant& v, TDateTime& out) {
  if (v.typeId() == QMetaType::LongLong) {
    if (v.toLongLong() != 0)
      refuse(c);
    return false;
  }
  const QString s = text(c, v).trimmed();
  if (s.isEmpty() || s == QLatin1String("0"))
    return false;
  static const QRegularExpression form(
      QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,3}))?)?)?$"));
  const auto m = form.match(s);
  TDateTime day;
  if (!m.hasMatch() || !TryEncodeDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), day))
    refuse(c);
  const int h = m.captured(4).toInt(), mi = m.captured(5).toInt(), sec = m.captured(6).toInt();
  if (h > 23 || mi > 59 || sec > 59)
    refuse(c);
  const int ms = m.captured(7).isEmpty() ? 0 : m.captured(7).leftJustified(3, QLatin1Char('0')).toInt();
  out = TDateTime(double(day) + (((h * 60 + mi) * 60 + sec) * 1000 + ms) / 86400000.0);
  return true;
}

}  // namespace

QString CFCDocRemainsSource(DbConnection& c, const QVector<QVariant>& args) {
  if (args.size() != 11)
    refuse(c);
  const DbDialect& d = c.dialect();
  QStringList where;
  // A prefix of a code, compared as the code's first characters: no
  // character of it is a wildcard.
  const auto prefix = [&](const QString& column, const QVariant& v) {
    const QString p = text(c, v);
    if (!p.isEmpty())
      where << QStringLiteral("substr(%1, 1, %2) = %3").arg(column).arg(p.size()).arg(d.quote(p));
  };
  prefix(QStringLiteral("acc_Code"), args[0]);
  for (int level = 1; level <= 5; ++level)
    prefix(QStringLiteral("d%1.det_Code").arg(level), args[level]);
  // The department: a number, or its digits as a text.
  qint64 dept = 0;
  if (args[6].typeId() == QMetaType::LongLong) {
    dept = args[6].toLongLong();
  } else {
    bool ok = false;
    dept = text(c, args[6]).trimmed().toLongLong(&ok);
    if (!ok)
      refuse(c);
  }
  if (dept > 0)
    where << QStringLiteral("art_Dept = %1").arg(dept);
  TDateTime date;
  if (dateOf(c, args[7], date))
    where << QStringLiteral("art_Date >= %1").arg(d.dateTimeLiteral(date));
  if (dateOf(c, args[8], date))
    where << QStringLiteral("art_Date <= %1").arg(d.dateTimeLiteral(date));
  QStringList opening{QStringLiteral("art_Kind = 1")};
  if (dateOf(c, args[9], date))
    opening << QStringLiteral("art_Date >= %1").arg(d.dateTimeLiteral(date));
  if (dateOf(c, args[10], date))
    opening << QStringLiteral("art_Date <= %1").arg(d.dateTimeLiteral(date));
  where << QStringLiteral("(art_Kind = 0 OR (%1))").arg(opening.join(QStringLiteral(" AND ")));
  // Only the columns and joins the scope needs: every line has its
  // account, so the accounts join only for a code prefix.
  QStringList cols{QStringLiteral("tr_CFCDocKey"), QStringLiteral("tr_CFCDocRel"), QStringLiteral("tr_Deb"),
                   QStringLiteral("tr_Cre")};
  QString joins;
  if (!text(c, args[0]).isEmpty()) {
    cols << QStringLiteral("tr_AccKey");
    joins += QStringLiteral(" INNER JOIN _Accs ON t.tr_AccKey = acc_Key");
  }
  for (int level = 1; level <= 5; ++level)
    if (!text(c, args[level]).isEmpty()) {
      cols << QStringLiteral("tr_Det%1Key").arg(level);
      joins += QStringLiteral(" LEFT JOIN _Dets d%1 ON t.tr_Det%1Key = d%1.det_Key").arg(level);
    }
  // SQLite would copy the two branches of the lines aside and sort them for
  // the grouping: there the lines are reached through their instrument and
  // meet their effective voucher by its key in one pass, summed in the
  // order of IX__Transes_CFCDocKey. PostgreSQL hashes and sums the branches
  // in parallel as they come.
  const QString lines = d.isSQLite()
                            ? QStringLiteral("_Transes t INNER JOIN _Arts ON art_Key = %1")
                                  .arg(TransesBySWEffArtKey(15, QStringLiteral("t")))
                            : QStringLiteral("%1 t INNER JOIN _Arts ON t.tr_EffArtKey = art_Key")
                                  .arg(TransesBySWSource(c, 15, cols, QStringLiteral("tr_CFCDocKey is not null")));
  return QStringLiteral(
             "(SELECT t.tr_CFCDocKey AS cfcdr_Key, sum(CASE WHEN t.tr_CFCDocRel = 2 THEN t.tr_Cre - t.tr_Deb ELSE 0 "
             "END) AS cfcdr_Rem FROM %1%2 WHERE t.tr_CFCDocKey IS NOT NULL AND %3 GROUP BY t.tr_CFCDocKey)")
      .arg(lines, joins, where.join(QStringLiteral(" AND ")));
}

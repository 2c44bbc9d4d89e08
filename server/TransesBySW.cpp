#include "server/TransesBySW.h"

#include "platform/db/DbConnection.h"

#include <QStringList>

namespace {

// The modules whose bit is set: tr_OwnerSW values from 0 to 29 (n is
// below 2^30, so a larger module never has its bit set).
QStringList modulesOf(int bits) {
  QStringList sw;
  for (int b = 0; b < 30; ++b)
    if (bits & (1 << b))
      sw << QString::number(b);
  return sw;
}

}  // namespace

QString TransesBySWSource(DbConnection& readConn, int bits) {
  QStringList cols;
  auto cur = readConn.query(QStringLiteral("select * from _Transes where 1 = 0"));
  for (int i = 0; i < cur->fieldCount(); ++i)
    if (cur->fieldName(i).compare(QLatin1String("tr_EffArtKey"), Qt::CaseInsensitive) != 0)
      cols << cur->fieldName(i);
  const QString list = cols.join(QStringLiteral(", "));
  const QStringList sw = modulesOf(bits);
  if (sw.isEmpty())
    return QStringLiteral("(select %1, tr_ArtKey as tr_EffArtKey from _Transes)").arg(list);
  const QString in = sw.join(QStringLiteral(", "));
  return QStringLiteral(
             "(select %1, tr_ArtKey as tr_EffArtKey from _Transes "
             "where (tr_AuxArtKey is null) or (tr_OwnerSW not in (%2)) "
             "union all select %1, tr_AuxArtKey as tr_EffArtKey from _Transes "
             "where (tr_AuxArtKey is not null) and (tr_OwnerSW in (%2)))")
      .arg(list, in);
}

DbTableFunctions TransesBySWFunctions(DbConnection& readConn) {
  DbTableFunctions f;
  f.insert(QStringLiteral("zsf_transesbysw"), [&readConn](const QVector<qint64>& args) -> QString {
    if (args.size() != 1 || args[0] >= (qint64(1) << 30))
      throw EDbTranslateError(
          QStringLiteral("the arguments of the table function zsf_TransesBySW"),
          readConn.dialect().isPostgreSQL() ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"));
    return TransesBySWSource(readConn, int(args[0]));
  });
  return f;
}

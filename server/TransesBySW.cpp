#include "server/TransesBySW.h"

#include "server/CFCDocRemains.h"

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

// The columns of _Transes in table order. PostgreSQL names them from its
// catalogue: an empty select of the table itself is planned under its read
// policy and may start parallel workers, a cost paid on every statement
// that reads the lines.
QStringList transesColumns(DbConnection& readConn) {
  QStringList cols;
  if (readConn.dialect().isPostgreSQL()) {
    auto cur = readConn.query(QStringLiteral(
        "select attname from pg_catalog.pg_attribute where attrelid = to_regclass('_transes') and attnum > 0 "
        "and not attisdropped order by attnum"));
    while (cur->next())
      cols << cur->value(0).toString();
    if (!cols.isEmpty())
      return cols;
  }
  auto cur = readConn.query(QStringLiteral("select * from _Transes where 1 = 0"));
  for (int i = 0; i < cur->fieldCount(); ++i)
    cols << cur->fieldName(i);
  return cols;
}

// Whether this read and the statement that follows it see one snapshot:
// any transaction on SQLite; on PostgreSQL a read transaction, which is
// repeatable read (a write transaction reads each statement afresh).
bool oneSnapshot(DbConnection& readConn) {
  return readConn.dialect().isSQLite() ? readConn.inTransaction() : readConn.isReadOnlyTransaction();
}

// Within one snapshot: whether a line the connection reads stands under
// its auxiliary voucher for one of the modules. Searched through
// IX__Transes_OwnerAux, one seek per module.
bool readsAuxiliaryLines(DbConnection& readConn, const QString& in) {
  return !readConn
              .scalar(QStringLiteral("select 1 from _Transes where (tr_OwnerSW in (%1)) and (tr_AuxArtKey is not null) "
                                     "limit 1")
                          .arg(in))
              .isNull();
}

}  // namespace

QString TransesBySWSource(DbConnection& readConn, int bits, const QStringList& columns, const QString& rowCondition) {
  QStringList cols;
  for (const QString& col : columns.isEmpty() ? transesColumns(readConn) : columns)
    if (col.compare(QLatin1String("tr_EffArtKey"), Qt::CaseInsensitive) != 0)
      cols << col;
  const QString list = cols.join(QStringLiteral(", "));
  const QString also = rowCondition.isEmpty() ? QString() : QStringLiteral(" and (%1)").arg(rowCondition);
  const QStringList sw = modulesOf(bits);
  const QString in = sw.join(QStringLiteral(", "));
  if (sw.isEmpty() || (oneSnapshot(readConn) && !readsAuxiliaryLines(readConn, in)))
    return rowCondition.isEmpty() ? QStringLiteral("(select %1, tr_ArtKey as tr_EffArtKey from _Transes)").arg(list)
                                  : QStringLiteral("(select %1, tr_ArtKey as tr_EffArtKey from _Transes where %2)")
                                        .arg(list, rowCondition);
  return QStringLiteral(
             "(select %1, tr_ArtKey as tr_EffArtKey from _Transes "
             "where ((tr_AuxArtKey is null) or (tr_OwnerSW not in (%2)))%3 "
             "union all select %1, tr_AuxArtKey as tr_EffArtKey from _Transes "
             "where (tr_AuxArtKey is not null) and (tr_OwnerSW in (%2))%3)")
      .arg(list, in, also);
}

QString TransesBySWEffArtKey(int bits, const QString& alias) {
  const QStringList sw = modulesOf(bits);
  if (sw.isEmpty())
    return alias + QStringLiteral(".tr_ArtKey");
  return QStringLiteral(
             "(CASE WHEN %1.tr_AuxArtKey IS NOT NULL AND %1.tr_OwnerSW IN (%2) THEN %1.tr_AuxArtKey ELSE "
             "%1.tr_ArtKey END)")
      .arg(alias, sw.join(QStringLiteral(", ")));
}

DbTableFunctions TransesBySWFunctions(DbConnection& readConn) {
  DbTableFunctions f;
  f.insert(QStringLiteral("zsf_transesbysw"), [&readConn](const QVector<QVariant>& args) -> QString {
    if (args.size() != 1 || args[0].typeId() != QMetaType::LongLong || args[0].toLongLong() >= (qint64(1) << 30))
      throw EDbTranslateError(
          QStringLiteral("the arguments of the table function zsf_TransesBySW"),
          readConn.dialect().isPostgreSQL() ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"));
    return TransesBySWSource(readConn, int(args[0].toLongLong()));
  });
  f.insert(QStringLiteral("zsf_cfcdocremains"),
           [&readConn](const QVector<QVariant>& args) { return CFCDocRemainsSource(readConn, args); });
  return f;
}

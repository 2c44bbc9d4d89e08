/*
 * Builds the database layer's errors and the normalised texts their Message carries. The two
 * factory functions pair a fixed user text with the caller's detail, which goes to NativeMessage.
 * The DbErrorText functions only fill in templates and keep no state; a caller such as
 * PgConnection::check sets the kind and the other fields itself.
 */
#include "platform/db/DbError.h"

#include <QDebug>

EDbError DbUnreachableError(const QString& detail, DbErrorKind kind) {
  QString line = detail;
  // Control characters become spaces so that the detail stays on one log line: "a\nb" is logged as
  // "a b". Only this copy changes; NativeMessage gets the detail as given.
  for (QChar& c : line)
    if (c.category() == QChar::Other_Control)
      c = QLatin1Char(' ');
  qWarning().noquote() << QStringLiteral("database not opened: %1").arg(line);
  EDbError e(QString::fromUtf8(SDbUnreachable), kind);
  e.NativeMessage = detail;
  return e;
}

bool IsDamagedDatabaseError(const EDbError& e) {
  bool ok = false;
  // An extended SQLite code holds its primary code in the low byte: 267 & 0xff is 11. Text that is
  // no number leaves ok false.
  const int primary = e.SqlState.toInt(&ok) & 0xff;
  return ok && (primary == 11 || primary == 26);  // SQLITE_CORRUPT, SQLITE_NOTADB
}

EDbError DbDamagedError(const QString& detail) {
  EDbError e(QString::fromUtf8(SDbDamaged));
  e.NativeMessage = detail;
  return e;
}

namespace DbErrorText {

QString check(const QString& statement, const QString& constraint) {
  return QStringLiteral("The %1 statement conflicted with the CHECK constraint \"%2\".")
      .arg(statement, constraint);
}

QString unique(const QString& table, const QString& index) {
  return QStringLiteral("Cannot insert duplicate key row in object \"%1\" with unique index \"%2\".")
      .arg(table, index);
}

QString primaryKey(const QString& table, const QString& constraint) {
  // The constraint fills %1 here and the table %2, the reverse of the parameter order.
  return QStringLiteral(
             "Violation of PRIMARY KEY constraint \"%1\". Cannot insert duplicate key in object \"%2\".")
      .arg(constraint, table);
}

QString foreignKey(const QString& statement, const QString& constraint) {
  return QStringLiteral("The %1 statement conflicted with the FOREIGN KEY constraint \"%2\".")
      .arg(statement, constraint);
}

QString reference(const QString& statement, const QString& constraint, const QString& table) {
  QString s = QStringLiteral("The %1 statement conflicted with the REFERENCE constraint \"%2\".")
                  .arg(statement, constraint);
  // PgConnection::check passes an empty table when the server's message names none.
  if (!table.isEmpty())
    s += QStringLiteral(" The conflict occurred in table \"%1\".").arg(table);
  return s;
}

QString notNull(const QString& column, const QString& table, const QString& statement) {
  return QStringLiteral(
             "Cannot insert the value NULL into column \"%1\", table \"%2\"; column does not allow "
             "nulls. %3 fails.")
      .arg(column, table, statement);
}

QString deadlock() {
  return QStringLiteral(
      "Transaction was deadlocked on lock resources with another process and has been chosen as "
      "the deadlock victim. Rerun the transaction.");
}

QString lockTimeout() { return QStringLiteral("Lock request time out period exceeded."); }

QString connectionLost() { return QStringLiteral("The connection to the database server was lost."); }

QString timeout() { return QStringLiteral("Query timeout expired"); }

// Also raised by PgConnection::commitImpl when the server answers COMMIT with ROLLBACK.
QString transactionAborted() {
  return QStringLiteral(
      "Sys Error: The transaction was aborted by an earlier error; roll it back.");
}

QString readOnly() {
  return QStringLiteral("Sys Error: A read-only transaction cannot change the database.");
}

}  // namespace DbErrorText

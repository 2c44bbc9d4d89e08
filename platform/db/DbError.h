// Errors of the database layer. Whatever either backend refuses is raised as
// EDbError whose Message is a normalised text: it names the constraint
// (CK__..., IX__..., FK__..., PK__...) or carries the marker a trigger raised,
// so that the client's error translation finds the same names on SQLite and
// PostgreSQL. The backend's own text stays in NativeMessage.
#pragma once

#include "platform/rtl/Exception.h"

enum class DbErrorKind {
  Other,
  Connection,       // cannot open, lost connection
  Name,             // database name refused or unknown
  Check,            // check constraint
  Unique,           // unique index or unique constraint
  PrimaryKey,       // primary key
  ForeignKey,       // referencing row written, referenced row missing
  Reference,        // referenced row deleted or its key changed while referenced
  NotNull,          // null into a NOT NULL column
  Raised,           // refusal raised by a trigger or a procedure (marker text)
  Deadlock,         // deadlock or serialisation failure: rerun the transaction
  Timeout,          // command time-out expired
  ReadOnly,         // write in a read-only transaction
  TransactionAborted,  // statement after a failed statement in the transaction
  Syntax,           // the database could not compile the statement
  TooBig,           // a value or row larger than the connection allows
  LockTimeout,      // waited the lock time-out for another transaction's lock
  Missing,          // a table, column or function the statement names does not exist
  Permission,       // a read or call the connection may not make (a secret column)
};

class EDbError : public Exception {
 public:
  explicit EDbError(const QString& message, DbErrorKind kind = DbErrorKind::Other)
      : Exception(message), Kind(kind) {}
  [[noreturn]] void raise() const override { throw *this; }
  Exception* clone() const override { return new EDbError(*this); }

  DbErrorKind Kind;
  QString Constraint;     // constraint or index name, when there is one
  QString Table;          // table the constraint belongs to, when known
  QString SqlState;       // PostgreSQL SQLSTATE; SQLite: extended result code
  QString NativeMessage;  // the backend's own message
};

// True for the text of a statement that names a table, column or function
// the database does not have, as either backend words it (the kind itself
// does not travel to a client; the text does).
inline bool IsMissingObjectError(const QString& message) {
  return message.startsWith(QLatin1String("no such table")) || message.startsWith(QLatin1String("no such column")) ||
         message.startsWith(QLatin1String("no such function")) ||
         ((message.startsWith(QLatin1String("relation \"")) || message.startsWith(QLatin1String("column \"")) ||
           message.startsWith(QLatin1String("function "))) &&
          message.contains(QLatin1String(" does not exist")));
}

// What a user is told of a database that could not be opened: the server
// unreachable, the database refused, the server's roles not as they must
// be. The detail (a socket's path, a database's or role's name) is for the
// server's log only.
inline constexpr char SDbUnreachable[] =
    "ارتباط سرور برنامه با پايگاه اطلاعاتي برقرار نشد. لطفا دوباره سعي نماييد.";
// The error to raise for it: Message is the text above, NativeMessage the
// detail, which is logged (qWarning) as it is made.
EDbError DbUnreachableError(const QString& detail, DbErrorKind kind = DbErrorKind::Connection);

// What a user is told of a database file the engine finds damaged; the
// engine's own findings are the error's NativeMessage.
inline constexpr char SDbDamaged[] = "پايگاه اطلاعاتي آسيب ديده است.";
// True for the engine's refusal of a damaged file or of one that is no
// database (SQLite's corrupt and not-a-database codes).
bool IsDamagedDatabaseError(const EDbError& e);
// The error to raise for it.
EDbError DbDamagedError(const QString& detail);

// The normalised texts. Statement is the verb of the refused statement
// ("INSERT", "UPDATE", "DELETE"). A delete conflict text begins "The DELETE".
namespace DbErrorText {
QString check(const QString& statement, const QString& constraint);
QString unique(const QString& table, const QString& index);
QString primaryKey(const QString& table, const QString& constraint);
QString foreignKey(const QString& statement, const QString& constraint);
QString reference(const QString& statement, const QString& constraint, const QString& table);
QString notNull(const QString& column, const QString& table, const QString& statement);
QString deadlock();
QString lockTimeout();
QString connectionLost();
QString timeout();
QString transactionAborted();
QString readOnly();
}  // namespace DbErrorText

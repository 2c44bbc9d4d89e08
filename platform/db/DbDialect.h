// Everything SQLite and PostgreSQL spell differently. SQL is written once in
// the subset both understand; where it needs one of the forms below it asks
// the connection's dialect. Literals that must go into SQL text are quoted
// here; values otherwise go in as parameters.
#pragma once

#include "platform/db/DbValue.h"
#include "platform/rtl/Exception.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

// What a definition declares of the names its SQL uses: the type of a column
// or alias, by its lower-case name as written ("tr_deb", "d1.det_name").
// The translation decides "+" between texts and the scale of money from it.
enum class DbSqlType { Unknown, Text, Integer, Float, Money, DateTime };
using DbSqlTypes = QHash<QString, DbSqlType>;

// Table functions with arguments that a caller lets one translation read,
// by lower-case name: given the call's arguments (unsigned integer literals,
// as qint64, and plain text literals, as their QString value), the
// backend's rows as a parenthesized select. They stand in the statement
// under the function's name unless it gives an alias. A text reaches the
// backend only through the function, which quotes it.
using DbTableFunction = std::function<QString(const QVector<QVariant>& args)>;
using DbTableFunctions = QHash<QString, DbTableFunction>;

// Tables a caller has one translation read through rows of its own, by
// lower-case name: the parenthesized select the statement reads in place of
// the table wherever it names it as a row source, with or without a schema
// (the caller's rows withhold a column by selecting null under its name).
// The name stays the alias unless the statement gives one.
using DbTableMasks = QHash<QString, QString>;

// A construct of SQL Server text that has no translation to the backend's
// SQL; nothing half-translated ever reaches the database.
class EDbTranslateError : public Exception {
 public:
  EDbTranslateError(const QString& construct, const QString& backend);
  [[noreturn]] void raise() const override { throw *this; }
  Exception* clone() const override { return new EDbTranslateError(*this); }
  QString Construct;
};

class DbDialect {
 public:
  static const DbDialect& forBackend(DbBackend b);

  DbBackend backend() const { return backend_; }
  bool isSQLite() const { return backend_ == DbBackend::SQLite; }
  bool isPostgreSQL() const { return backend_ == DbBackend::PostgreSQL; }

  // "top n": the clause to put at the end of the select ("LIMIT n").
  QString limitClause(int64_t n) const;
  // The select statement with its first n rows only.
  QString selectTop(const QString& select, int64_t n) const;
  // String concatenation ("a + b" of the other database): "(a || b)".
  QString concat(const QString& a, const QString& b) const;
  // isnull(a, b).
  QString isNull(const QString& a, const QString& b) const;
  // Power(2, bit) & mask: non-zero when the bit is set in the mask.
  QString bitTest(const QString& bit, const QString& mask) const;
  // Case-insensitive comparison and LIKE (plain = and LIKE are case
  // sensitive on both backends).
  QString equalsNoCase(const QString& a, const QString& b) const;
  QString likeNoCase(const QString& a, const QString& pattern) const;
  // The current local date and time as a stored date value.
  QString currentDateTime() const;
  // Cast of an expression to text.
  QString castToText(const QString& expr) const;

  // Column types of DDL.
  QString identityColumn(const QString& name) const;  // key, never reused
  QString moneyType() const { return QStringLiteral("BIGINT"); }
  QString booleanType() const { return QStringLiteral("SMALLINT"); }
  QString dateTimeType() const;
  QString floatType() const;
  QString blobType() const;
  QString textType() const { return QStringLiteral("TEXT"); }

  // Literals. Text refuses the NUL character (EConvertError).
  QString quote(const QString& text) const;
  QString quoteIdentifier(const QString& name) const;
  QString booleanLiteral(bool v) const { return v ? QStringLiteral("1") : QStringLiteral("0"); }
  QString moneyLiteral(Currency c) const { return QString::number(qlonglong(c.raw())); }
  // The one stored form "YYYY-MM-DD HH:MM:SS.zzz".
  QString dateTimeLiteral(TDateTime dt) const;
  QString valueLiteral(const DbValue& v) const;

  // A table of the rows of one bound JSON text (an array of arrays of
  // scalars) read once, its columns c0, c1 ... each row's values in order:
  // the FROM item over the parameter expression param, or empty where the
  // backend has none of that many columns (PostgreSQL reads JSON itself).
  QString boundRowsTable(const QString& param, int columns) const;

  // The SQL Server text the system's definitions are written in (a select
  // statement, with IsNull, Power(2, x) & m, dbo., "+" on texts,
  // LTrim(Str(x)), Convert and Cast, char(13), GetDate, DateAdd, DateDiff,
  // Len, SubString, Left, Right, CharIndex, top n, name = expr, join and
  // table hints) in this backend's SQL. It reads the text token by token:
  // quoted texts and names are kept (a bracketed name becomes a plain or
  // double-quoted one), comments are dropped, since the backends nest them
  // differently. A construct it cannot express raises EDbTranslateError
  // naming it. Money is the stored count of ten-thousandths, so a number
  // written beside a money column is scaled and Cast to float divides.
  QString translate(const QString& sqlServerText, const DbSqlTypes& types = {}) const;
  // The same, with the caller's table functions: a call of one of them
  // whose arguments are anything but unsigned integer literals is refused.
  QString translate(const QString& sqlServerText, const DbSqlTypes& types, const DbTableFunctions& functions) const;
  // The same, with tables read through the caller's rows.
  QString translate(const QString& sqlServerText, const DbSqlTypes& types, const DbTableFunctions& functions,
                    const DbTableMasks& masks) const;

  // Portable DDL and script text: expands the placeholders {IDENTITY},
  // {MONEY}, {BOOL}, {DATETIME}, {FLOAT}, {BLOB}, {TEXT}, {NOW} and keeps
  // only the lines of this backend between "--#if sqlite" / "--#if pgsql",
  // "--#else" and "--#endif".
  QString expand(const QString& portable) const;

 private:
  explicit DbDialect(DbBackend b) : backend_(b) {}
  DbBackend backend_;
};

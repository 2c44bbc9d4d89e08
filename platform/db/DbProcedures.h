// Stored procedures (zsp_...) and scalar functions (zsf_...) written in C++
// and registered by name at start-up. Procedures are called through
// DbConnection::callProcedure with named parameters; scalar functions are
// registered into every SQLite connection opened afterwards (PostgreSQL gets
// its zsf_ functions as SQL functions from the schema scripts).
#pragma once

#include "platform/db/DbValue.h"

#include <QString>
#include <QVector>
#include <functional>

class DbConnection;

enum class DbParamDirection { Input, Output, InputOutput, ReturnValue };

struct DbProcParam {
  QString Name;  // without "@"
  DbParamDirection Direction = DbParamDirection::Input;
  DbValue Value;
};

// Parameters of one call, in the procedure's order; names compare without
// "@" and case-insensitively.
class DbProcParams {
 public:
  DbProcParams& add(const QString& name, const DbValue& value,
                    DbParamDirection direction = DbParamDirection::Input);
  int count() const { return int(params_.size()); }
  const DbProcParam& at(int i) const { return params_[i]; }
  int indexOf(const QString& name) const;
  bool has(const QString& name) const { return indexOf(name) >= 0; }
  // EDbError naming the procedure's missing parameter.
  const DbValue& value(const QString& name) const;
  void set(const QString& name, const DbValue& value);
  // The return value (the "@RETURN_VALUE" of the caller's side), 0 by default.
  int returnValue() const { return returnValue_; }
  void setReturnValue(int v) { returnValue_ = v; }

 private:
  QVector<DbProcParam> params_;
  int returnValue_ = 0;
};

using DbProcedure = std::function<void(DbConnection&, DbProcParams&)>;
using DbScalarFunction = std::function<DbValue(const QVector<DbValue>& args)>;
// The rows a query function read, each a list of column values.
using DbRows = QVector<QVector<DbValue>>;
// The value of a query function from its arguments and its query's rows.
using DbQueryFold = std::function<DbValue(const QVector<DbValue>& args, const DbRows& rows)>;

// What a registered function may read of the database its statement runs in
// (a setting of the system's own row, say): one query, run on the
// statement's connection while the statement runs.
class DbFunctionReader {
 public:
  virtual ~DbFunctionReader() = default;
  // The first row of a query without parameters; empty when there is none.
  virtual QVector<DbValue> firstRow(const QString& sql) = 0;
};
using DbReadingFunction = std::function<DbValue(DbFunctionReader& db, const QVector<DbValue>& args)>;

namespace DbProcedures {
// Registers (or replaces) a procedure; the name without group suffix.
void registerProcedure(const QString& name, DbProcedure proc);
// The registered procedure, or an empty function.
DbProcedure find(const QString& name);
// "dbo.zsp_X;1" -> "zsp_X".
QString normalizeName(const QString& name);

// Registers a scalar function of argCount arguments (-1: any number).
// Deterministic functions may be used in indexes and constraints.
void registerFunction(const QString& name, int argCount, DbScalarFunction fn,
                      bool deterministic = true);
// Registers a scalar function that reads the database (PostgreSQL writes
// the same as an SQL function): its query, a select whose ?1 ... ?n stand
// for the arguments, runs on the calling statement's own connection, inside
// its transaction and under the same read checks as the statement's own
// reads; fold makes the value from the rows. Never deterministic.
//
//   registerQueryFunction("zsf_Names", 2, "select name from t where k = ?1 order by name",
//                         [](auto& args, const DbRows& rows) { ... });
void registerQueryFunction(const QString& name, int argCount, const QString& query, DbQueryFold fold);
struct FunctionEntry {
  QString Name;
  int ArgCount;
  DbScalarFunction Fn;
  bool Deterministic;
  // A query function: its query and fold (Fn is empty).
  QString Query;
  DbQueryFold Fold;
};
QVector<FunctionEntry> functions();
}  // namespace DbProcedures

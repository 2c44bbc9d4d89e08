/*
 * Holds the parameters of a procedure call and one process-wide registry of procedures and SQL
 * functions. Procedures are stored and found under the same normalized, lower-case name, so a call
 * may carry a schema, brackets or a group number. Registration and lookup share one mutex, and
 * lookups hand out copies, so no lock is held while a procedure runs.
 */
#include "platform/db/DbProcedures.h"

#include "platform/db/DbError.h"

#include <QHash>
#include <QMutex>

namespace {
QString bare(const QString& name) {
  return name.startsWith(QLatin1Char('@')) ? name.mid(1) : name;
}

struct Registry {
  QMutex mutex;
  QHash<QString, DbProcedure> procs;  // key: lower-case name
  QVector<DbProcedures::FunctionEntry> functions;
};

Registry& registry() {
  // Built at first use, so a registration made during static initialization already finds it.
  static Registry r;
  return r;
}
}  // namespace

DbProcParams& DbProcParams::add(const QString& name, const DbValue& value,
                                DbParamDirection direction) {
  int i = indexOf(name);
  // A repeated name overwrites in place: the parameter keeps its position and names stay unique.
  if (i >= 0) {
    params_[i].Value = value;
    params_[i].Direction = direction;
  } else {
    params_.append(DbProcParam{bare(name), direction, value});
  }
  return *this;
}

int DbProcParams::indexOf(const QString& name) const {
  QString n = bare(name);
  for (int i = 0; i < params_.size(); ++i)
    if (params_[i].Name.compare(n, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

// The reference points into params_, so an add or set that appends may invalidate it.
const DbValue& DbProcParams::value(const QString& name) const {
  int i = indexOf(name);
  if (i < 0)
    throw EDbError(QStringLiteral("The procedure expects the parameter '@%1', which was not supplied.")
                             .arg(bare(name)));
  return params_[i].Value;
}

void DbProcParams::set(const QString& name, const DbValue& value) {
  // An unknown name is appended as Output; a known one keeps its direction.
  int i = indexOf(name);
  if (i < 0)
    params_.append(DbProcParam{bare(name), DbParamDirection::Output, value});
  else
    params_[i].Value = value;
}

namespace DbProcedures {

QString normalizeName(const QString& name) {
  // The group number goes first and the brackets last: " [dbo].[zsp_X];1" becomes "[dbo].[zsp_X]",
  // then "[zsp_X]", then "zsp_X".
  QString n = name.trimmed();
  int semi = n.indexOf(QLatin1Char(';'));
  if (semi >= 0)
    n = n.left(semi);
  int dot = n.lastIndexOf(QLatin1Char('.'));
  if (dot >= 0)
    n = n.mid(dot + 1);
  if (n.startsWith(QLatin1Char('[')) && n.endsWith(QLatin1Char(']')))
    n = n.mid(1, n.size() - 2);
  return n;
}

void registerProcedure(const QString& name, DbProcedure proc) {
  Registry& r = registry();
  QMutexLocker lock(&r.mutex);
  r.procs.insert(normalizeName(name).toLower(), std::move(proc));
}

DbProcedure find(const QString& name) {
  Registry& r = registry();
  QMutexLocker lock(&r.mutex);
  return r.procs.value(normalizeName(name).toLower());
}

static void addFunction(FunctionEntry entry) {
  Registry& r = registry();
  QMutexLocker lock(&r.mutex);
  // Name and argument count together identify a function, so the same name with 1 and with 2
  // arguments makes two entries.
  for (auto& e : r.functions)
    if (e.Name.compare(entry.Name, Qt::CaseInsensitive) == 0 && e.ArgCount == entry.ArgCount) {
      e = std::move(entry);
      return;
    }
  r.functions.append(std::move(entry));
}

void registerFunction(const QString& name, int argCount, DbScalarFunction fn, bool deterministic) {
  addFunction(FunctionEntry{name, argCount, std::move(fn), deterministic, {}, {}});
}

void registerQueryFunction(const QString& name, int argCount, const QString& query, DbQueryFold fold) {
  addFunction(FunctionEntry{name, argCount, {}, false, query, std::move(fold)});
}

QVector<FunctionEntry> functions() {
  Registry& r = registry();
  QMutexLocker lock(&r.mutex);
  return r.functions;
}

}  // namespace DbProcedures

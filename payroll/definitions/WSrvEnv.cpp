/*
 * Runs the payroll engine's queries on a server connection and keeps loaded field definitions for
 * reuse between requests. The engine's classes reach the database through their OpenQuery
 * overrides, which wrap text and parameters in a TWSrvQuery whose Fetch reads the whole result
 * into memory. Current looks the four field managers up by the definitions' stamp in a
 * process-wide cache guarded by a mutex, and on a miss loads and detaches them. The environment
 * reads system settings and builds record, constant and function managers, handing them its own
 * connection, field managers or rights.
 */
#include "payroll/definitions/WSrvEnv.h"

#include "payroll/language/WFieldValues.h"
#include "payroll/language/WRecMngr.h"
#include "payroll/language/WTRFuncMngr.h"
#include "platform/data/Provider.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Exception.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

// ---- queries ----

TWQueryDataSet::TRows TWSrvQuery::Fetch(const QString& sql, const QVariantList& params) {
  QVector<DbValue> values;
  for (const QVariant& v : params)
    values.append(DbValue::fromVariant(v));
  // The engine's texts start after the keyword, as "Max(ml_Month) from _WMainLog" does, so it is
  // added here, to a Native text as well.
  const QString text = QStringLiteral("select ") + sql;
  std::unique_ptr<DbCursor> cur = conn_.query(Native ? text : conn_.dialect().translate(text), values);
  TRows out;
  std::vector<TFieldType> types;
  bool first = true;
  while (cur->next()) {
    // The columns are described once, on the first row; their types are kept because every value
    // of every row is converted by its column's type.
    if (first) {
      for (int i = 0; i < cur->fieldCount(); ++i) {
        TFieldDef def;
        def.Name = cur->fieldName(i);
        def.DataType = ProviderFieldType(int(cur->fieldType(i)));
        out.Columns.push_back(def);
        types.push_back(def.DataType);
      }
      first = false;
    }
    QVariantList row;
    for (int i = 0; i < cur->fieldCount(); ++i)
      row.append(ProviderFromDbValue(types[size_t(i)], cur->value(i)));
    out.Rows.push_back(std::move(row));
  }
  // With no row the loop above described nothing, so the columns are taken here and an empty
  // result still carries its names and types.
  if (first)
    for (int i = 0; i < cur->fieldCount(); ++i) {
      TFieldDef def;
      def.Name = cur->fieldName(i);
      def.DataType = ProviderFieldType(int(cur->fieldType(i)));
      out.Columns.push_back(def);
    }
  return out;
}

namespace {
std::unique_ptr<TDataSet> newQuery(DbConnection& conn, const QString& sql, const QVariantList& params) {
  auto q = std::make_unique<TWSrvQuery>(conn);
  q->SQL = sql;
  q->Params = params;
  return q;
}
}  // namespace

std::unique_ptr<TDataSet> TWSrvFieldMngr::OpenQuery(const QString& sql, const QVariantList& params) {
  if (!conn_)
    throw Exception(QStringLiteral("Sys Error - The field manager has no connection"));
  return newQuery(*conn_, sql, params);
}

// Replaces text and parameters only; the dataset keeps its connection and its Native flag. One
// that is not a TWSrvQuery makes the reference cast throw std::bad_cast.
void TWSrvFieldMngr::SetQuerySQL(TDataSet& ds, const QString& sql, const QVariantList& params) {
  auto& q = dynamic_cast<TWSrvQuery&>(ds);
  q.SQL = sql;
  q.Params = params;
}

// Main is given the addresses of Fix and WR, which are declared before it and so already built.
// The struct must therefore stay where it was constructed.
TWSrvFieldMngrs::TWSrvFieldMngrs(DbConnection& conn)
    : Fix(WFixFieldDefClass, conn),
      WR(WWRFieldDefClass, conn),
      Main(WMainFieldDefClass, conn, &Fix, &WR),
      Trans(WTransFieldDefClass, conn) {}

void TWSrvFieldMngrs::Load() {
  Fix.Load();
  WR.Load();
  Main.Load();
  Trans.Load();
}

namespace {

// The managers loaded under each recent stamp, the newest last. A stamp is
// a random value given anew by every change of a database's definitions, so
// equal stamps mean equal definitions, whichever database they came from.
struct TWFieldMngrsCache {
  // A ninth stamp pushes out the entry at the front, the one unused for longest.
  static constexpr int MaxEntries = 8;
  std::mutex lock;
  std::vector<std::pair<QString, std::shared_ptr<const TWSrvFieldMngrs>>> entries;
  // Atomic because loads are counted outside the lock.
  std::atomic<int> loads{0};
};

TWFieldMngrsCache& fieldMngrsCache() {
  static TWFieldMngrsCache cache;
  return cache;
}

const QString& defsStampSql() {
  static const QString sql = QStringLiteral("select wds_Stamp from _WDefsStamp where wds_Key = 1");
  return sql;
}

// Empty when the database has no stamp row (one completed by an upgrade
// has none until its definitions first change).
QString readDefsStamp(DbConnection& conn) {
  auto cur = conn.query(defsStampSql());
  return cur->next() ? cur->value(0).toString() : QString();
}

std::shared_ptr<const TWSrvFieldMngrs> loadFieldMngrs(DbConnection& conn) {
  auto fields = std::make_shared<TWSrvFieldMngrs>(conn);
  fields->Load();
  ++fieldMngrsCache().loads;
  // Shared managers can outlive the connection that loaded them, so each forgets it before the set
  // is handed out; a later OpenQuery on one then throws instead of using a dead connection.
  for (TWSrvFieldMngr* m : {&fields->Fix, &fields->WR, &fields->Main, &fields->Trans})
    m->Detach();
  return fields;
}

}  // namespace

DbRead TWSrvFieldMngrs::StampRead() { return {defsStampSql(), {}}; }

// A missing stamp row is passed on as a found row with an empty text; the overload treats both
// alike.
std::shared_ptr<const TWSrvFieldMngrs> TWSrvFieldMngrs::Current(DbConnection& conn) {
  DbFirstRow stamp;
  stamp.Found = true;
  stamp.Values.append(DbValue(readDefsStamp(conn)));
  return Current(conn, stamp);
}

std::shared_ptr<const TWSrvFieldMngrs> TWSrvFieldMngrs::Current(DbConnection& conn, const DbFirstRow& stampRow) {
  const QString stamp = stampRow.Found ? stampRow.Values.value(0).toString() : QString();
  // Without a stamp there is no key to store under, so every such call loads anew.
  if (stamp.isEmpty())
    return loadFieldMngrs(conn);
  TWFieldMngrsCache& cache = fieldMngrsCache();
  {
    std::lock_guard<std::mutex> guard(cache.lock);
    for (auto it = cache.entries.begin(); it != cache.entries.end(); ++it)
      if (it->first == stamp) {
        // The pointer is copied before the rotation, after which the iterator names another entry.
        // A hit on A in A, B, C leaves B, C, A, so A becomes the last to be dropped.
        auto found = it->second;
        std::rotate(it, it + 1, cache.entries.end());
        return found;
      }
  }
  // Loaded outside the lock: a database's loads do not wait for another's.
  // A change committed while they were read (each statement of a write
  // transaction sees the latest commit) may have mixed two states: such a
  // load serves its caller only. A change of this transaction's own that
  // it later rolls back leaves an entry whose stamp no one else sees.
  std::shared_ptr<const TWSrvFieldMngrs> fields = loadFieldMngrs(conn);
  if (readDefsStamp(conn) != stamp)
    return fields;
  std::lock_guard<std::mutex> guard(cache.lock);
  // Another thread may have stored this stamp while this one was loading; its managers are then
  // returned and the ones loaded here are dropped, so a stamp has one entry.
  auto same = std::find_if(cache.entries.begin(), cache.entries.end(), [&](const auto& e) { return e.first == stamp; });
  if (same != cache.entries.end())
    return same->second;
  // Dropping an entry releases only the cache's share; requests still holding those managers keep
  // them alive.
  if (int(cache.entries.size()) >= TWFieldMngrsCache::MaxEntries)
    cache.entries.erase(cache.entries.begin());
  cache.entries.emplace_back(stamp, fields);
  return fields;
}

int TWSrvFieldMngrs::CurrentLoads() { return fieldMngrsCache().loads.load(); }

std::unique_ptr<TDataSet> TWSrvConstMngr::OpenQuery(const QString& sql, const QVariantList& params) {
  return newQuery(conn_, sql, params);
}

// ---- the environment ----

std::unique_ptr<TDataSet> TWSrvCPUEnv::OpenQuery(const QString& sql, const QVariantList& params) {
  return newQuery(conn_, sql, params);
}

// The column goes into the text itself, not as a parameter, so it must be a fixed name from the
// code. A table without rows gives 0.
int TWSrvCPUEnv::sysInfInt(const char* column) {
  std::unique_ptr<TDataSet> ds = OpenQuery(QStringLiteral("%1 from _orva_SysInf").arg(QLatin1String(column)));
  ds->Open();
  return ds->Eof() ? 0 : WFieldValues::intAt(*ds, 0);
}

// An aggregate without grouping returns one row even from an empty table, so an empty log reaches
// intAt as a null value rather than ending at Eof.
int TWSrvCPUEnv::GetLastPostedMonth() {
  std::unique_ptr<TDataSet> ds = OpenQuery(QStringLiteral("Max(ml_Month) from _WMainLog"));
  ds->Open();
  return ds->Eof() ? 0 : WFieldValues::intAt(*ds, 0);
}

int TWSrvCPUEnv::GetBaseYear() { return sysInfInt("orvsys_WBaseYear"); }
int TWSrvCPUEnv::GetBaseMonth() { return sysInfInt("orvsys_WBaseMonth"); }
bool TWSrvCPUEnv::IsLatinCalendar() { return sysInfInt("orvsys_WDateIsLatin") != 0; }

// The result is the main currency's cu_FracCount, not its cu_Num; 0 when the join finds no row.
int TWSrvCPUEnv::GetMainCurr() {
  std::unique_ptr<TDataSet> ds =
      OpenQuery(QStringLiteral("cu_FracCount from _CurrUnits join _orva_SysInf on cu_Num = orvsys_MainCurr"));
  ds->Open();
  return ds->Eof() ? 0 : WFieldValues::intAt(*ds, 0);
}

std::unique_ptr<TWAuxMainRecMngr> TWSrvCPUEnv::CreateAuxMainRecMngr(const QString& columnList) {
  return std::make_unique<TWAuxMainRecMngr>(columnList, &fields_.Main, this);
}

// Turns the kind's code into its key first. An unknown code gives a null pointer, which the caller
// must check for.
std::unique_ptr<TWAuxTRRecMngr> TWSrvCPUEnv::CreateAuxTRRecMngr(int kindCode, TWTRRecMngr* outer) {
  std::unique_ptr<TDataSet> ds = OpenQuery(QStringLiteral("trk_Key from _WTransKinds where trk_Code = ?"), {kindCode});
  ds->Open();
  if (ds->Eof())
    return nullptr;
  const int key = WFieldValues::intAt(*ds, 0);
  return std::make_unique<TWAuxTRRecMngr>(key, outer, this, &fields_.Trans);
}

// The manager keeps a reference to the connection, so it must not outlive it.
std::unique_ptr<TWConstMngr> TWSrvCPUEnv::CreateConstMngr(int month) {
  auto m = std::make_unique<TWSrvConstMngr>(conn_, month);
  m->Start();
  return m;
}

std::unique_ptr<TWTRFuncMngr> TWSrvCPUEnv::CreateTRFuncMngr() {
  return std::make_unique<TWTRFuncMngr>(&fields_.Trans, rights_);
}

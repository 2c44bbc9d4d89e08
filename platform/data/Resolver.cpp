/*
 * Applies a client's delta to the database, one savepoint per changed record, inside the
 * transaction the caller holds on the connection. ApplyUpdates walks the rows recursively: a
 * master is written before its details, but after them when it is deleted. For each record the
 * stored row is read and judged, then the provider's handlers and the table's rules run around one
 * generated insert, update or delete. Values the database returns go back into the record, where
 * details pick up their master's key and the result picks up what the client should see. One Run
 * object carries the error count and result through the recursion, while checks postponed to the
 * end of the write wait in a process-wide map keyed by transaction.
 */
#include "platform/data/Resolver.h"

#include "platform/data/AppServer.h"
#include "platform/data/RowRules.h"
#include "platform/data/ServerModule.h"
#include "platform/db/DbClientAccess.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Variant.h"

#include <map>
#include <mutex>

namespace {

// Looks up a delta's column name among the source's fields and throws if it is unknown or not a
// plain SQL name. Field names are pasted into the statement text and cannot be bound as
// parameters, so callers build SQL from the returned field's FieldName.
const TProviderField& sourceField(TProviderDataSet* source, const QString& name) {
  const TProviderField* f = source->FindField(name);
  if (!f)
    throw EAppServerError(QStringLiteral("Field '%1' not found").arg(name));
  if (!IsPlainSqlName(f->FieldName))
    throw EAppServerError(QStringLiteral("Sys Error: TSQLResolver - field name %1 cannot be written").arg(name));
  return *f;
}

// Throws before any statement text exists when the dataset has no table name or one that cannot be
// pasted into SQL as it is.
QString tableOf(TProviderDataSet* source) {
  if (source->TableName.isEmpty() || !IsPlainSqlName(source->TableName, true))
    throw EAppServerError(
        QStringLiteral("Sys Error: TSQLResolver - %1 names no table to update").arg(source->Name));
  return source->TableName;
}

}  // namespace

bool IsStandInKey(const QVariant& v) {
  if (VarIsNull(v))
    return false;
  bool ok = false;
  const qlonglong k = v.toLongLong(&ok);
  return ok && k < 0;
}

TWriteEndCheck::~TWriteEndCheck() = default;

namespace {

// The checks kept, by transaction (its serial is the process's only one)
// and owner, in the order they were first asked for.
std::mutex writeChecksLock;
// Guarded by writeChecksLock. An entry leaves the map through takeWriteChecks, so a transaction
// that has kept checks must finish with RunWriteChecks or DropWriteChecks.
std::map<uint64_t, std::vector<std::pair<const void*, std::shared_ptr<TWriteEndCheck>>>> writeChecks;

// Moves the list out under the lock and removes its entry, so the caller runs the checks with the
// lock free. A check that writes may come back to PendingWriteCheck, which locks the same
// non-recursive mutex.
std::vector<std::pair<const void*, std::shared_ptr<TWriteEndCheck>>> takeWriteChecks(DbConnection& conn) {
  std::lock_guard<std::mutex> g(writeChecksLock);
  auto it = writeChecks.find(conn.transactionSerial());
  if (it == writeChecks.end())
    return {};
  auto out = std::move(it->second);
  writeChecks.erase(it);
  return out;
}

}  // namespace

// Gives each owner one check per transaction: the first call makes it, later calls get the same
// object, so it can gather what many rows report and run once. Outside a transaction the result is
// null and make is not called, which callers must expect.
std::shared_ptr<TWriteEndCheck> PendingWriteCheck(DbConnection& conn, const void* owner,
                                                  const std::function<std::shared_ptr<TWriteEndCheck>()>& make) {
  if (!conn.inTransaction())
    return nullptr;
  std::lock_guard<std::mutex> g(writeChecksLock);
  auto& checks = writeChecks[conn.transactionSerial()];
  for (const auto& [o, check] : checks)
    if (o == owner)
      return check;
  // make runs while the lock is held, so it must not call back into PendingWriteCheck or the
  // functions that take the checks.
  checks.emplace_back(owner, make());
  return checks.back().second;
}

// Works in rounds until one leaves no new checks. A list is already out of the map while it runs,
// so an owner asking again during a round gets a fresh check for the next one. If a check throws,
// the rest of its round is not run.
void RunWriteChecks(DbConnection& conn) {
  // A check may write through the rules and so keep further checks.
  for (auto checks = takeWriteChecks(conn); !checks.empty(); checks = takeWriteChecks(conn))
    for (const auto& entry : checks)
      entry.second->Run(conn);
}

void DropWriteChecks(DbConnection& conn) { takeWriteChecks(conn); }

// The state of one ApplyUpdates call, passed by reference through every level of nested datasets
// so that errors count against one common limit.
struct TSQLResolver::Run {
  DbConnection& conn;
  int maxErrors;
  bool propagate;
  int errorCount = 0;
  TApplyResult result;
  // -1 means no limit. Otherwise maxErrors is the number tolerated: with 0 the first error stops
  // the run, with 2 the third does.
  bool stopped() const { return maxErrors != -1 && errorCount > maxErrors; }
};

TSQLResolver::TSQLResolver(TDataSetProvider& provider) : provider_(provider) {}

TSQLResolver::~TSQLResolver() = default;

// Errors of single records are counted and reported in the result; exceptions that leave
// applyLevel or a final check end the whole call, and ErrorCount is then left unset.
TApplyResult TSQLResolver::ApplyUpdates(TDelta& delta, int MaxErrors, int& ErrorCount) {
  Run run{provider_.Connection(), MaxErrors, (provider_.Options & poPropogateChanges) != 0, 0, {}};
  try {
    applyLevel(run, provider_.DataSet(), delta.Columns, delta.Rows, nullptr);
    // The checks of the rows together see the state the whole delta leaves;
    // a write that stopped is rolled back unchecked.
    if (run.stopped())
      DropWriteChecks(run.conn);
    else
      RunWriteChecks(run.conn);
  } catch (...) {
    // The checks belong to a write that is being given up; left in the map they would stay there
    // under this transaction's serial.
    DropWriteChecks(run.conn);
    throw;
  }
  ErrorCount = run.errorCount;
  if (run.stopped()) {
    // The call's transaction is rolled back: no value of an applied record
    // may reach the client as if it were stored.
    auto& rows = run.result.Rows;
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const TApplyRowResult& r) { return !r.Failed; }),
               rows.end());
  }
  return std::move(run.result);
}

// Returns false just when the error limit is passed, which unwinds all levels at once. A failed
// record below the limit is skipped with its details and the next row goes on, so true does not
// mean that every row was written.
bool TSQLResolver::applyLevel(Run& run, TProviderDataSet* source, const std::vector<TPacketColumn>& columns,
                              std::vector<TDeltaRow>& rows, TDeltaRecord* parent) {
  for (TDeltaRow& row : rows) {
    TDeltaRecord rec(source, columns, row, parent);
    const bool deleted = row.Status == TUpdateStatus::usDeleted;
    // Details of a deleted master go first, so no reference is left behind.
    if (deleted && !applyDetails(run, source, columns, rec, true))
      return false;
    // The details of a record that failed are not written: the client keeps
    // them, with their master, for the next apply.
    bool ok = true;
    if (row.Status != TUpdateStatus::usUnmodified) {
      ok = applyRecord(run, source, rec);
    } else if (!row.Details.empty()) {
      // Changed details are judged with their master as it is stored.
      try {
        // An unchanged master is read but not written. The read gives its details a stored row to
        // be judged by, and fails the master, details included, if it no longer matches.
        DbSavepoint sp(run.conn);
        readStoredRow(run, source, rec);
        sp.release();
      } catch (const Exception& e) {
        ok = failRecord(run, rec, e.message());
      }
    }
    if (!ok) {
      if (run.stopped())
        return false;
      continue;
    }
    if (!deleted && !applyDetails(run, source, columns, rec, false))
      return false;
  }
  return true;
}

// Each entry of Details pairs a column index with that column's rows; the column's name finds the
// nested dataset and its Children describe the rows. An unknown nested dataset throws outside the
// per-record handling, so it ends the call instead of counting as one error.
bool TSQLResolver::applyDetails(Run& run, TProviderDataSet* source, const std::vector<TPacketColumn>& columns,
                                TDeltaRecord& rec, bool deleted) {
  for (auto& [col, rows] : rec.Row().Details) {
    TProviderDataSet* detail = source->FindDetail(columns[size_t(col)].Name);
    if (!detail)
      throw EAppServerError(
          QStringLiteral("Sys Error: TSQLResolver - %1 has no nested dataset %2").arg(source->Name, columns[size_t(col)].Name));
    if (!applyLevel(run, detail, columns[size_t(col)].Children, rows, &rec))
      return false;
  }
  return true;
}

// Runs one record through option checks, stored row, handlers, rules and statement. The savepoint
// is released only when all of them succeed; an exception skips the release and becomes a failed
// row through failRecord.
bool TSQLResolver::applyRecord(Run& run, TProviderDataSet* source, TDeltaRecord& rec) {
  TApplyRowResult res;
  res.RowId = rec.RowId();
  const TUpdateKind kind = rec.UpdateKind();
  try {
    DbSavepoint sp(run.conn);
    const TProviderOptions opts = provider_.Options;
    if (kind == TUpdateKind::ukInsert && (opts & poDisableInserts))
      throw EAppServerError(QString::fromLatin1(SNoInsertsAllowed));
    if (kind == TUpdateKind::ukModify && (opts & poDisableEdits))
      throw EAppServerError(QString::fromLatin1(SNoEditsAllowed));
    if (kind == TUpdateKind::ukDelete && (opts & poDisableDeletes))
      throw EAppServerError(QString::fromLatin1(SNoDeletesAllowed));
    // An insert has no stored row to read and takes its master's key instead. Both steps come
    // before DoBeforeUpdateRecord, so the handler sees the linked or stored values.
    if (kind == TUpdateKind::ukInsert)
      FillMasterLinks(source, rec);
    else
      readStoredRow(run, source, rec);
    bool applied = false;
    // A handler that sets applied has written the record itself: rules and statement are skipped,
    // but DoAfterUpdateRecord still runs.
    provider_.DoBeforeUpdateRecord(source, rec, kind, applied);
    if (!applied) {
      // The table's rules run around the statement, after the rights have
      // judged the stored row; one of them may write the row itself.
      const TRowRules* rules = provider_.Module() ? &provider_.Module()->RowRules : nullptr;
      // An empty table name here means there are no rules to run, and switches off both Before and
      // After.
      const QString table = rules && !rules->For(source->TableName).empty() ? source->TableName : QString();
      TDeltaRuleRow ruleRow(rec);
      bool ruleApplied = false;
      if (!table.isEmpty())
        rules->Before(table, run.conn, ruleRow, ruleApplied);
      // The text is empty when a rule wrote the row or when a modify has no field to set. In the
      // second case nothing is executed and After is not called either.
      TResolverSQL sql = ruleApplied ? TResolverSQL() : GenerateSQL(source, rec);
      if (!sql.Text.isEmpty()) {
        int64_t n = ExecSQL(run.conn, source, rec, sql);
        // No row hit means the where clause with the old values no longer matches, so somebody
        // changed or removed the record.
        if (n < 1)
          throw EAppServerError(QString::fromLatin1(SRecordChanged));
        if (n > 1 && !(opts & poAllowMultiRecordUpdates))
          throw EAppServerError(
              QStringLiteral("Sys Error: TSQLResolver - %1 rows would change for one record").arg(n));
      }
      if (!table.isEmpty() && (ruleApplied || !sql.Text.isEmpty()))
        rules->After(table, run.conn, ruleRow);
    }
    provider_.DoAfterUpdateRecord(source, rec, kind);
    sp.release();
  } catch (const EWriteAborted&) {
    // This handler must stay ahead of the general one: an aborted write has to end the whole call,
    // not be counted as one record's error with the next row following.
    throw;
  } catch (const Exception& e) {
    return failRecord(run, rec, e.message());
  }
  if (run.propagate && rec.NewValuesModified())
    for (const QString& name : rec.ServerChanged())
      res.Values.emplace_back(name, rec.NewValue(name));
  // An applied record with no values to send back adds no row to the result, whereas a failed one
  // always gets its row from failRecord.
  if (!res.Values.empty())
    run.result.Rows.push_back(std::move(res));
  return true;
}

// Always returns false, so a caller can pass the result straight on as its own; whether the run
// stops is decided afterwards by stopped().
bool TSQLResolver::failRecord(Run& run, TDeltaRecord& rec, const QString& message) {
  TApplyRowResult res;
  res.RowId = rec.RowId();
  res.Failed = true;
  res.Message = message;
  ++run.errorCount;
  run.result.Rows.push_back(std::move(res));
  return false;
}

// Fetches the record's current row with the same where clause the write will use, and hands it to
// the record for the handlers and rules to judge. No match is reported as a changed record.
void TSQLResolver::readStoredRow(Run& run, TProviderDataSet* source, TDeltaRecord& rec) {
  // The statement's own where clause: the update mode decides which old
  // values must still be stored.
  QString sql = QStringLiteral("select * from %1").arg(tableOf(source));
  QVector<DbValue> params;
  whereClause(source, rec, sql, params);
  // Nobody changes the row between this judgement and the write.
  const TRowRules* rules = provider_.Module() ? &provider_.Module()->RowRules : nullptr;
  // On PostgreSQL the row lock lasts until the transaction ends, or until a rollback to an earlier
  // savepoint. It is left out where a rule writes in place of the statement.
  if (run.conn.backend() == DbBackend::PostgreSQL && !(rules && rules->WritesInstead(source->TableName)))
    sql += QStringLiteral(" for update");
  DbCommand cmd(run.conn, sql);
  cmd.setTimeout(source->CommandTimeout);
  cmd.bindAll(params);
  auto cur = cmd.open();
  if (!cur->next())
    throw EAppServerError(QString::fromLatin1(SRecordChanged));
  std::vector<std::pair<QString, QVariant>> stored;
  stored.reserve(size_t(cur->fieldCount()));
  for (int i = 0; i < cur->fieldCount(); ++i) {
    const QString name = cur->fieldName(i);
    const TProviderField* f = source->FindField(name);
    // Columns the provider does not list are kept too, typed by what the cursor reports, so the
    // stored row holds the full select.
    const TFieldType type = f ? f->DataType : ProviderFieldType(int(cur->fieldType(i)));
    stored.emplace_back(name, ProviderFromDbValue(type, cur->value(i)));
  }
  // Looks for a second match only after the first row's values are copied, because next() moves
  // the cursor on. With poAllowMultiRecordUpdates the first row stands for all of them.
  if (cur->next() && !(provider_.Options & poAllowMultiRecordUpdates))
    throw EAppServerError(QStringLiteral("Sys Error: TSQLResolver - several rows match one record of %1").arg(source->Name));
  rec.SetStoredRow(std::move(stored));
}

// Copies the master's key into a new detail. If the client sent master and detail with key -1 and
// the database gave the master 57, the detail gets 57; a detail that came with 12 keeps 12. This
// relies on the master having been applied first.
void TSQLResolver::FillMasterLinks(TProviderDataSet* source, TDeltaRecord& rec) {
  TDeltaRecord* master = rec.Parent();
  if (!master)
    return;
  for (const TMasterLink& link : source->MasterLinks) {
    if (rec.FieldIndex(link.FieldName) < 0 || master->FieldIndex(link.MasterFieldName) < 0)
      continue;
    QVariant v = master->CurValue(link.MasterFieldName);
    if (VarIsNull(v))
      continue;
    // A value the client gave stays, but for a negative key: the client's
    // stand-in for a master the server has not keyed yet.
    if (rec.IsAssigned(link.FieldName) && !VarIsNull(rec.NewValue(link.FieldName)) &&
        !(IsStandInKey(rec.NewValue(link.FieldName)) && !IsStandInKey(v)))
      continue;
    rec.SetNewValue(link.FieldName, v);
  }
}

// Appends the clause to sql and its values to params in the same order. With upWhereChanged, key
// ID 7 and a changed Name that was null, it adds "where ID = ? and Name is null" and the one
// parameter 7.
void TSQLResolver::whereClause(TProviderDataSet* source, TDeltaRecord& rec, QString& sql,
                               QVector<DbValue>& params) const {
  QStringList terms;
  for (int i = 0; i < rec.FieldCount(); ++i) {
    const TPacketColumn& col = rec.Column(i);
    if (col.DataType == TFieldType::ftDataSet)
      continue;
    const TProviderField& f = sourceField(source, col.Name);
    // Blobs are left out of the comparison whatever their flags say.
    if (IsBlobType(f.DataType))
      continue;
    bool use = false;
    switch (provider_.UpdateMode) {
      case TUpdateMode::upWhereAll: use = f.ProviderFlags & pfInWhere; break;
      // The key finds the row, and the old values of the changed fields must still be stored;
      // another user's edit to a different field does not get in the way.
      case TUpdateMode::upWhereChanged:
        use = (f.ProviderFlags & pfInKey) ||
              ((f.ProviderFlags & pfInWhere) && rec.Row().IsChanged(i));
        break;
      case TUpdateMode::upWhereKeyOnly: use = f.ProviderFlags & pfInKey; break;
    }
    if (!use)
      continue;
    QVariant old = rec.OldValue(f.FieldName);
    if (VarIsNull(old)) {
      // In SQL a comparison "= null" is never true, so a null old value needs its own form and
      // binds no parameter.
      terms << QStringLiteral("%1 is null").arg(f.FieldName);
    } else {
      terms << QStringLiteral("%1 = ?").arg(f.FieldName);
      params << ProviderToDbValue(f.DataType, old);
    }
  }
  // Without a single term the statement would reach every row of the table, so it is refused.
  if (terms.isEmpty())
    throw EAppServerError(QString::fromLatin1(SNoKeySpecified));
  sql += QStringLiteral(" where ") + terms.join(QStringLiteral(" and "));
}

// Builds the text, the parameters in the order of their marks, and the list of columns to read
// back. An empty Text tells the caller there is nothing to execute.
TResolverSQL TSQLResolver::GenerateSQL(TProviderDataSet* source, TDeltaRecord& rec) {
  TResolverSQL out;
  const QString table = tableOf(source);
  const TUpdateKind kind = rec.UpdateKind();
  // Every field of the delta must be one of the source's: names come from
  // the server's own list, never from the client.
  for (int i = 0; i < rec.FieldCount(); ++i)
    if (rec.Column(i).DataType != TFieldType::ftDataSet)
      sourceField(source, rec.Column(i).Name);
  // Picks the columns the database may fill in: arDefault ones after insert and update, arAutoInc
  // ones after an insert only. A column missing from the delta is skipped, as the record has no
  // place for its value.
  auto returning = [&](bool insert) {
    for (const TProviderField& f : source->Fields)
      // A secret column is never read back, whatever the definition says.
      if (rec.FieldIndex(f.FieldName) >= 0 && IsPlainSqlName(f.FieldName) && !IsBlobType(f.DataType) &&
          (f.AutoGenerateValue == TAutoRefreshFlag::arDefault ||
           (insert && f.AutoGenerateValue == TAutoRefreshFlag::arAutoInc)) &&
          !DbSecretColumns::contains(table, f.FieldName))
        out.Returning << f.FieldName;
  };
  if (kind == TUpdateKind::ukInsert) {
    QStringList cols, marks;
    for (int i = 0; i < rec.FieldCount(); ++i) {
      const TPacketColumn& col = rec.Column(i);
      if (col.DataType == TFieldType::ftDataSet || !rec.Row().IsChanged(i))
        continue;
      const TProviderField& f = sourceField(source, col.Name);
      QVariant v = rec.NewValue(f.FieldName);
      // A null leaves the column to its default (identity keys included).
      if (!(f.ProviderFlags & pfInUpdate) || VarIsNull(v))
        continue;
      cols << f.FieldName;
      marks << QStringLiteral("?");
      out.Params << ProviderToDbValue(f.DataType, v);
    }
    // When no column is left to give, a row must still be created, and a column list with empty
    // brackets would not be valid on PostgreSQL.
    out.Text = cols.isEmpty() ? QStringLiteral("insert into %1 default values").arg(table)
                              : QStringLiteral("insert into %1 (%2) values (%3)")
                                    .arg(table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    returning(true);
  } else if (kind == TUpdateKind::ukModify) {
    QStringList sets;
    for (int i = 0; i < rec.FieldCount(); ++i) {
      const TPacketColumn& col = rec.Column(i);
      if (col.DataType == TFieldType::ftDataSet || !rec.Row().IsChanged(i))
        continue;
      const TProviderField& f = sourceField(source, col.Name);
      if (!(f.ProviderFlags & pfInUpdate))
        continue;
      sets << QStringLiteral("%1 = ?").arg(f.FieldName);
      // Unlike in the insert, a null is written here, because clearing a field is a change like
      // any other.
      out.Params << ProviderToDbValue(f.DataType, rec.NewValue(f.FieldName));
    }
    if (sets.isEmpty())
      return out;
    out.Text = QStringLiteral("update %1 set %2").arg(table, sets.join(QStringLiteral(", ")));
    // Must follow the set list, since the marks are matched by position: two fields set and one
    // key give the parameters new, new, old.
    whereClause(source, rec, out.Text, out.Params);
    returning(false);
  } else {
    out.Text = QStringLiteral("delete from %1").arg(table);
    whereClause(source, rec, out.Text, out.Params);
  }
  if (!out.Returning.isEmpty())
    out.Text += QStringLiteral(" returning ") + out.Returning.join(QStringLiteral(", "));
  return out;
}

// Returns the number of rows written, which applyRecord holds against the one it expects. With a
// returning list, the rows that come back are counted instead of asking execute().
int64_t TSQLResolver::ExecSQL(DbConnection& conn, TProviderDataSet* source, TDeltaRecord& rec,
                              const TResolverSQL& sql) {
  DbCommand cmd(conn, sql.Text);
  cmd.setTimeout(source->CommandTimeout);
  cmd.bindAll(sql.Params);
  if (sql.Returning.isEmpty())
    return cmd.execute();
  auto cur = cmd.open();
  int64_t n = 0;
  while (cur->next()) {
    // Only the first row's values go into the record; further rows are just counted, so that the
    // caller can refuse them.
    if (n++ > 0)
      continue;
    // Values the database gave the record go into its new values; equal
    // ones change nothing.
    for (int i = 0; i < cur->fieldCount(); ++i) {
      const TProviderField* f = source->FindField(cur->fieldName(i));
      if (!f || rec.FieldIndex(f->FieldName) < 0)
        continue;
      QVariant v = ProviderFromDbValue(f->DataType, cur->value(i));
      QVariant have = rec.CurValue(f->FieldName);
      if (VarIsNull(v) && VarIsNull(have))
        continue;
      if (!VarIsNull(v) && !VarIsNull(have) && v == have)
        continue;
      // This is how a key made by the database gets into a master record, from where
      // FillMasterLinks hands it to the details.
      rec.SetNewValue(f->FieldName, v);
    }
  }
  return n;
}

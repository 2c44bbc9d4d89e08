/*
 * Runs a tree row's insert, change or delete through the table's rules and writes it with bound
 * values. In each case a TRowRuleValues holds the row, Before may alter it or write it itself, the
 * statement runs only if no rule applied the row, and After then sees the result. SubtreeKeys
 * gives callers the order in which to walk a subtree.
 */
#include "inventory/base/InvTreeWrites.h"

#include "platform/db/DbConnection.h"

#include <QStringList>

TInvTreeWriter::TInvTreeWriter(DbConnection& conn, const TRowRules& rules, QString table, QString prefix)
    : conn_(conn), rules_(rules), table_(std::move(table)), prefix_(std::move(prefix)) {}

QString TInvTreeWriter::column(const char* stem) const { return prefix_ + QLatin1Char('_') + QLatin1String(stem); }

void TInvTreeWriter::Modify(const Values& old, const Values& changes) {
  const QString keyColumn = column("Key");
  TRowRuleValues row(TUpdateKind::ukModify, old, changes);
  bool applied = false;
  rules_.Before(table_, conn_, row, applied);
  if (!applied) {
    QStringList sets;
    QVector<DbValue> values;
    // The statement is built from the row's changes after Before, not from the caller's map, so
    // that values set by a rule are stored too.
    for (const auto& [name, value] : row.Changes()) {
      sets << name + QStringLiteral(" = ?");
      values << DbValue::fromVariant(value);
    }
    // With nothing to set the update is left out, but After still runs.
    if (!sets.isEmpty()) {
      values << DbValue::fromVariant(row.Old(keyColumn));
      conn_.execute(
          QStringLiteral("update %1 set %2 where %3 = ?").arg(table_, sets.join(QStringLiteral(", ")), keyColumn),
          values);
    }
  }
  rules_.After(table_, conn_, row);
}

int TInvTreeWriter::Insert(const Values& values) {
  const QString keyColumn = column("Key");
  TRowRuleValues row(TUpdateKind::ukInsert, {}, values);
  bool applied = false;
  rules_.Before(table_, conn_, row, applied);
  if (!applied) {
    QStringList cols, marks;
    QVector<DbValue> bound;
    for (const auto& [name, value] : row.Changes()) {
      cols << name;
      marks << QStringLiteral("?");
      bound << DbValue::fromVariant(value);
    }
    DbCommand cmd(conn_, QStringLiteral("insert into %1 (%2) values (%3) returning %4")
                             .arg(table_, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')), keyColumn));
    cmd.bindAll(bound);
    // The new key goes into the row for After and for the return value. A rule that does the
    // insert itself must set the key in the row in the same way.
    row.SetNew(keyColumn, qlonglong(cmd.executeReturningKey()));
  }
  rules_.After(table_, conn_, row);
  return row.New(keyColumn).toInt();
}

void TInvTreeWriter::Remove(const Values& old) {
  const QString keyColumn = column("Key");
  TRowRuleValues row(TUpdateKind::ukDelete, old, {});
  bool applied = false;
  rules_.Before(table_, conn_, row, applied);
  if (!applied)
    conn_.execute(QStringLiteral("delete from %1 where %2 = ?").arg(table_, keyColumn),
                  {DbValue::fromVariant(row.Old(keyColumn))});
  rules_.After(table_, conn_, row);
}

std::vector<int> TInvTreeWriter::SubtreeKeys(int key) {
  std::vector<int> keys{key};
  const QString sql = QStringLiteral("select %1 from %2 where %3 = ? order by %4")
                          .arg(column("Key"), table_, column("ParentKey"), column("Code"));
  // The list grows while it is walked, hence the index: push_back may move the elements and would
  // break an iterator. With 2 and 3 under 1 and 4 under 2 the result is 1, 2, 3, 4. The starting
  // key is listed even if no such row is stored.
  for (size_t i = 0; i < keys.size(); ++i) {
    auto c = conn_.query(sql, {DbValue(keys[i])});
    while (c->next())
      keys.push_back(c->value(0).toInt());
  }
  return keys;
}

/*
 * Builds hierarchical codes for the rows of a tree table, each from its parent's stored code and
 * its own number, and keeps the stored codes and levels in step when rows change. The rule checks
 * a row before the write, then forms its code from the written row and, after a modification,
 * carries the change down to its descendants. Table and column names come from TCodeTreeNames, so
 * one set of functions serves different trees. Parents must be recoded before their children,
 * because a code is formed from what the parent's row holds at that moment.
 */
#include "server/CodeTree.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

#include <set>
#include <vector>

namespace {

[[noreturn]] void ctRaise(const QString& name) { throw EDbError(name, DbErrorKind::Raised); }

}  // namespace

namespace CodeTree {

// The width of the number comes from the parent's row, or from _orva_SysInf for a first-level row.
// With parent code 12, dash set and 3 digits, number 7 gives 12/007, one level below the parent.
TCodeLevel Form(DbConnection& conn, const TCodeTreeNames& n, const DbValue& parent, int num) {
  QString prefix, parentCode;
  int digits = 0, parentLevel = 0;
  if (parent.isNull()) {
    digits = conn.scalar(QStringLiteral("select %1 from _orva_SysInf").arg(n.RootDigits)).toInt();
  } else {
    auto cur = conn.query(QStringLiteral("select %1, %2, %3, %4 from %5 where %6 = ?")
                              .arg(n.Code, n.Level, n.Digits, n.Dash, n.Table, n.Key),
                          {parent});
    // An unknown parent raises the same kind of error as a broken foreign key, with the
    // constraint's name set.
    if (!cur->next()) {
      EDbError e(DbErrorText::foreignKey(QStringLiteral("UPDATE"), n.ParentForeignKey), DbErrorKind::ForeignKey);
      e.Constraint = n.ParentForeignKey;
      throw e;
    }
    parentCode = cur->value(0).toString();
    parentLevel = cur->value(1).toInt();
    digits = cur->value(2).toInt();
    prefix = parentCode + (cur->value(3).toBool() ? QStringLiteral("/") : QString());
  }
  // The number first, then the depth.
  const QString number = QString::number(num);
  // With 3 digits 999 passes and 1000 is refused; padding alone would let the longer number
  // through, as rightJustified does not cut.
  if (num < 0 || number.size() > digits)
    ctRaise(FormatV(n.TooManyDigits, num, parentCode));
  if (parentLevel >= MaxLevels)
    ctRaise(FormatV(n.TooManyLevels, num, parentCode));
  return {prefix + number.rightJustified(digits, QLatin1Char('0')), parentLevel + 1};
}

// A unique index over parent and number does not stop first-level duplicates where nulls count as
// distinct, as in PostgreSQL and SQLite by default, so these rows are counted here.
void CheckFirstLevelNumber(DbConnection& conn, const TCodeTreeNames& n, const DbValue& parent, int num,
                           const QVariant& key) {
  if (!parent.isNull())
    return;
  // A null key becomes -1, because comparing with null would match no row and hide every
  // duplicate.
  const int same = conn.scalar(QStringLiteral("select count(*) from %1 where %2 is null and %3 = ? and %4 <> ?")
                                   .arg(n.Table, n.Parent, n.Num, n.Key),
                               {DbValue(num), DbValue(VarIsNull(key) ? -1 : key.toInt())})
                       .toInt();
  if (same > 0) {
    EDbError e(DbErrorText::unique(n.Table, n.ParentNumIndex), DbErrorKind::Unique);
    e.Constraint = n.ParentNumIndex;
    e.Table = n.Table;
    throw e;
  }
}

// Climbs from the proposed parent towards the root and raises on meeting the row itself. The set
// of seen keys ends the climb if the stored parents already form a loop.
void CheckNotBelowItself(DbConnection& conn, const TCodeTreeNames& n, int key, const DbValue& parent) {
  std::set<int> seen;
  int at = parent.isNull() ? 0 : parent.toInt();
  while (at > 0 && seen.insert(at).second) {
    if (at == key)
      ctRaise(n.RecursiveParent);
    const DbValue up =
        conn.scalar(QStringLiteral("select %1 from %2 where %3 = ?").arg(n.Parent, n.Table, n.Key), {DbValue(at)});
    at = up.isNull() ? 0 : up.toInt();
  }
}

// A key of 0 or less gives the first-level rows. The keys are gathered before returning, so
// callers can change the rows while they go through the list.
std::vector<int> Children(DbConnection& conn, const TCodeTreeNames& n, int key) {
  std::vector<int> out;
  auto cur =
      key > 0
          ? conn.query(
                QStringLiteral("select %1 from %2 where %3 = ? order by %4").arg(n.Key, n.Table, n.Parent, n.Num),
                {DbValue(key)})
          : conn.query(
                QStringLiteral("select %1 from %2 where %3 is null order by %4").arg(n.Key, n.Table, n.Parent, n.Num));
  while (cur->next())
    out.push_back(cur->value(0).toInt());
  return out;
}

// Children go first, so no row is deleted while others still name it as parent.
void DeleteSubtree(DbConnection& conn, const TCodeTreeNames& n, int key) {
  for (int child : Children(conn, n, key))
    DeleteSubtree(conn, n, child);
  conn.execute(QStringLiteral("delete from %1 where %2 = ?").arg(n.Table, n.Key), {DbValue(key)});
}

// Field names become lower-case keys; a row that does not exist gives an empty map.
TRowRuleValues::Values StoredRow(DbConnection& conn, const TCodeTreeNames& n, const QString& columns, int key) {
  auto cur = conn.query(QStringLiteral("select %1 from %2 where %3 = ?").arg(columns, n.Table, n.Key), {DbValue(key)});
  TRowRuleValues::Values v;
  if (!cur->next())
    return v;
  for (int i = 0; i < cur->fieldCount(); ++i)
    v[cur->fieldName(i).toLower()] = cur->value(i).toVariant();
  return v;
}

TCodeLevel Recode(DbConnection& conn, const TCodeTreeNames& n, int key) {
  auto cur = conn.query(QStringLiteral("select %1, %2 from %3 where %4 = ?").arg(n.Parent, n.Num, n.Table, n.Key),
                        {DbValue(key)});
  if (!cur->next())
    return {};
  const DbValue parent = cur->value(0);
  const int num = cur->value(1).toInt();
  // Parent and number are already copied, so the cursor is released before the next statements
  // run.
  cur.reset();
  const TCodeLevel cl = Form(conn, n, parent, num);
  conn.execute(QStringLiteral("update %1 set %2 = ?, %3 = ? where %4 = ?").arg(n.Table, n.Code, n.Level, n.Key),
               {DbValue(cl.Code), DbValue(cl.Level), DbValue(key)});
  return cl;
}

// The row itself must already hold its new code. Each child is stored before it is queued as a
// parent, so its own children read the new prefix: when 01 becomes 02, child 0105 turns into 0205,
// and then the rows below it follow.
void RecodeChildren(DbConnection& conn, const TCodeTreeNames& n, int key) {
  std::vector<int> pending{key};
  while (!pending.empty()) {
    const int parent = pending.back();
    pending.pop_back();
    for (int child : Children(conn, n, parent)) {
      Recode(conn, n, child);
      pending.push_back(child);
    }
  }
}

}  // namespace CodeTree

namespace {

// Zero and negative parents count as no parent, which makes the row first-level.
DbValue ctParent(const QVariant& v) { return VarIsNull(v) || v.toInt() <= 0 ? DbValue() : DbValue(v.toInt()); }

bool ctPlaced(TRowRuleRow& row, const TCodeTreeNames& n) {
  return row.Kind() == TUpdateKind::ukInsert || row.Changed(n.Parent) || row.Changed(n.Num);
}

}  // namespace

void TCodeTreeRule::BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) {
  const TUpdateKind kind = row.Kind();
  if (kind == TUpdateKind::ukDelete)
    return;
  const QVariant key = row.Old(n_.Key);
  const DbValue parent = ctParent(row.New(n_.Parent));
  if (kind == TUpdateKind::ukModify) {
    if (row.Changed(n_.Digits))
      CheckDigitsChange(conn, key.toInt());
    if (row.Changed(n_.Parent))
      CodeTree::CheckNotBelowItself(conn, n_, key.toInt(), parent);
  }
  if (ctPlaced(row, n_)) {
    const int num = row.New(n_.Num).toInt();
    CodeTree::CheckFirstLevelNumber(conn, n_, parent, num, key);
    // Refused before the write: a number too long, a tree too deep.
    CodeTree::Form(conn, n_, parent, num);
  }
}

void TCodeTreeRule::AfterRow(DbConnection& conn, TRowRuleRow& row) {
  const TUpdateKind kind = row.Kind();
  if (kind == TUpdateKind::ukDelete)
    return;
  const bool moved = ctPlaced(row, n_);
  // A changed code or level also counts, so values sent for these columns are replaced by the
  // formed ones.
  const bool shaped = row.Changed(n_.Digits) || row.Changed(n_.Dash) || row.Changed(n_.Code) || row.Changed(n_.Level);
  if (!moved && !shaped)
    return;
  QVariant key = kind == TUpdateKind::ukInsert ? row.New(n_.Key) : row.Old(n_.Key);
  if (VarIsNull(key)) {
    // An insert whose key the client does not hold: found by its place.
    const DbValue parent = ctParent(row.New(n_.Parent));
    const DbValue num(row.New(n_.Num).toInt());
    key = parent.isNull() ? conn.scalar(QStringLiteral("select %1 from %2 where %3 is null and %4 = ?")
                                            .arg(n_.Key, n_.Table, n_.Parent, n_.Num),
                                        {num})
                                .toVariant()
                          : conn.scalar(QStringLiteral("select %1 from %2 where %3 = ? and %4 = ?")
                                            .arg(n_.Key, n_.Table, n_.Parent, n_.Num),
                                        {parent, num})
                                .toVariant();
  }
  const CodeTree::TCodeLevel cl = CodeTree::Recode(conn, n_, key.toInt());
  // The row in memory takes the same code and level that were just stored.
  row.SetNew(n_.Code, cl.Code);
  row.SetNew(n_.Level, cl.Level);
  // Descendants carry this row's code as their prefix, and its digits and dash shape its
  // children's codes.
  if (kind == TUpdateKind::ukModify)
    CodeTree::RecodeChildren(conn, n_, key.toInt());
}

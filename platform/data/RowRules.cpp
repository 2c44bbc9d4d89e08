/*
 * Looks up the rules of a table by its lower-cased name and runs them in order over one row,
 * before and after its write. Rules see the row through TRowRuleRow, backed either by a delta
 * record or by plain maps of old and changed values. Registration must be finished before the
 * first lookup, since Add and AddKeyed take no lock and a list kept in made_ is not rebuilt.
 */
#include "platform/data/RowRules.h"

#include "platform/data/Provider.h"
#include "platform/rtl/Variant.h"

TRowRuleRow::~TRowRuleRow() = default;

bool TRowRuleRow::Changed(const QString& column) const {
  if (!Assigned(column))
    return false;
  const QVariant o = Old(column), n = New(column);
  // Null is settled before the values are compared: null to null is no change, null to 5 is one.
  // An insert that assigns null therefore counts as unchanged.
  if (VarIsNull(o) || VarIsNull(n))
    return VarIsNull(o) != VarIsNull(n);
  return o != n;
}

TRowRule::~TRowRule() = default;

void TRowRules::Add(const QString& table, std::shared_ptr<TRowRule> rule) {
  rules_[table.toLower()].push_back(std::move(rule));
}

void TRowRules::AddKeyed(const QString& head, TKeyedRuleFactory make) {
  keyed_.emplace_back(head.toLower(), std::move(make));
}

const std::vector<std::shared_ptr<TRowRule>>& TRowRules::For(const QString& table) const {
  static const std::vector<std::shared_ptr<TRowRule>> none;
  const QString name = table.toLower();
  auto it = rules_.find(name);
  if (keyed_.empty())
    return it == rules_.end() ? none : it->second;
  // The lock is held while make runs, so a factory must not look up rules in the same object.
  std::lock_guard<std::mutex> lock(madeLock_);
  auto made = made_.find(name);
  if (made != made_.end())
    return made->second;
  std::vector<std::shared_ptr<TRowRule>> rules;
  if (it != rules_.end())
    rules = it->second;
  for (const auto& [head, make] : keyed_) {
    // For head "_wtransinf", the name "_wtransinf12" gives key 12; the bare head, "_wtransinf1a"
    // and digits too large for an int give no keyed rule.
    if (!name.startsWith(head) || name.size() == head.size())
      continue;
    bool digits = true;
    for (qsizetype i = head.size(); i < name.size() && digits; ++i)
      digits = name.at(i).isDigit();
    bool ok = false;
    const int key = name.mid(head.size()).toInt(&ok);
    if (digits && ok)
      if (auto rule = make(key))
        rules.push_back(std::move(rule));
  }
  // Map nodes stay in place when others are added, so the reference outlives the lock.
  return made_.emplace(name, std::move(rules)).first->second;
}

bool TRowRules::WritesInstead(const QString& table) const {
  for (const auto& rule : For(table))
    if (rule->WritesInstead())
      return true;
  return false;
}

void TRowRules::Before(const QString& table, DbConnection& conn, TRowRuleRow& row, bool& Applied) const {
  // A rule that sets Applied does not end the loop; later rules still run and see the values
  // earlier ones set. An exception does end it.
  for (const auto& rule : For(table))
    rule->BeforeRow(conn, row, Applied);
}

void TRowRules::After(const QString& table, DbConnection& conn, TRowRuleRow& row) const {
  for (const auto& rule : For(table))
    rule->AfterRow(conn, row);
}

// ---- a delta record ----

TUpdateKind TDeltaRuleRow::Kind() const { return rec_.UpdateKind(); }

QVariant TDeltaRuleRow::Old(const QString& column) const {
  return rec_.UpdateKind() == TUpdateKind::ukInsert ? QVariant() : rec_.StoredValue(column);
}

void TInsteadRowRule::BeforeRow(DbConnection& conn, TRowRuleRow& row, bool& Applied) {
  Applied = true;
  switch (row.Kind()) {
    case TUpdateKind::ukInsert: insert(conn, row); break;
    case TUpdateKind::ukModify: modify(conn, row); break;
    case TUpdateKind::ukDelete: remove(conn, row); break;
  }
}

QVariant TDeltaRuleRow::ReadValue(const QString& column) const {
  return rec_.UpdateKind() == TUpdateKind::ukInsert || rec_.FieldIndex(column) < 0 ? QVariant() : rec_.OldValue(column);
}

bool TDeltaRuleRow::Assigned(const QString& column) const {
  return rec_.UpdateKind() != TUpdateKind::ukDelete && rec_.FieldIndex(column) >= 0 && rec_.IsAssigned(column);
}

QVariant TDeltaRuleRow::New(const QString& column) const {
  // An unassigned column falls back to the stored value, not to the one the client read.
  return Assigned(column) ? rec_.NewValue(column) : Old(column);
}

bool TDeltaRuleRow::SetNew(const QString& column, const QVariant& value) {
  if (rec_.UpdateKind() == TUpdateKind::ukDelete || rec_.FieldIndex(column) < 0)
    return false;
  rec_.SetNewValue(column, value);
  return true;
}

// ---- a plain row ----

TRowRuleValues::TRowRuleValues(TUpdateKind kind, Values old, Values changes) : kind_(kind) {
  // Names differing only in case fall together, and the last in map order wins.
  for (auto& [k, v] : old)
    old_[key(k)] = v;
  for (auto& [k, v] : changes)
    new_[key(k)] = v;
}

QVariant TRowRuleValues::Old(const QString& column) const {
  auto it = old_.find(key(column));
  return it == old_.end() ? QVariant() : it->second;
}

bool TRowRuleValues::Assigned(const QString& column) const { return new_.count(key(column)) > 0; }

QVariant TRowRuleValues::New(const QString& column) const {
  auto it = new_.find(key(column));
  return it == new_.end() ? Old(column) : it->second;
}

bool TRowRuleValues::SetNew(const QString& column, const QVariant& value) {
  if (kind_ == TUpdateKind::ukDelete)
    return false;
  // Unlike a delta row, this takes a column the row did not have; it counts as assigned from then
  // on and appears in Changes().
  new_[key(column)] = value;
  return true;
}

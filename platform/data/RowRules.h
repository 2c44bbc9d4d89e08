// Rules of the write path that a database would keep in triggers: per table,
// before and after each row the resolver writes, in the call's transaction,
// with the row's stored (old) and new values. A rule may refuse the row (by
// raising), change the values about to be written, write the row itself
// instead of the generated statement (a view written through its table),
// and give values back to the client. Server procedures that change the same
// tables run the same rules over a plain row (TRowRuleValues).
//
// The rules are separate from the rights checks: those judge the stored row
// before any rule runs.
#pragma once

#include "platform/data/DataTypes.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class DbConnection;
class TDeltaRecord;

// One row as a rule sees it.
class TRowRuleRow {
 public:
  virtual ~TRowRuleRow();
  virtual TUpdateKind Kind() const = 0;
  // The stored value (null for an insert and for a column the row lacks).
  virtual QVariant Old(const QString& column) const = 0;
  // The value the writer read before its change (a delta's old value),
  // which the stored one may have left behind since: what a version check
  // compares. The stored value where the row has no such reading.
  virtual QVariant ReadValue(const QString& column) const { return Old(column); }
  // Whether the change assigns the column.
  virtual bool Assigned(const QString& column) const = 0;
  // The value after the change: the new one when assigned, else the old one.
  virtual QVariant New(const QString& column) const = 0;
  // Before the write: the value written (when the row has the column);
  // after it: a value that travels back to the client. False when the
  // row has no such column.
  virtual bool SetNew(const QString& column, const QVariant& value) = 0;
  // Whether the column changes (an insert: whether it is given).
  bool Changed(const QString& column) const;
};

class TRowRule {
 public:
  virtual ~TRowRule();
  // The rule writes every row itself: the table is a view written through
  // its tables, whose rows the resolver reads but cannot lock.
  virtual bool WritesInstead() const { return false; }
  // Before the row is written; set Applied when the rule wrote it itself.
  virtual void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool& Applied) {}
  virtual void AfterRow(DbConnection& conn, TRowRuleRow& row) {}
};

// A rule that writes every row of its view itself, one operation each.
class TInsteadRowRule : public TRowRule {
 public:
  bool WritesInstead() const override { return true; }
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool& Applied) override;

 protected:
  virtual void insert(DbConnection& conn, TRowRuleRow& row) = 0;
  virtual void modify(DbConnection& conn, TRowRuleRow& row) = 0;
  virtual void remove(DbConnection& conn, TRowRuleRow& row) = 0;
};

// The rules of each table, by name compared without regard to case.
class TRowRules {
 public:
  void Add(const QString& table, std::shared_ptr<TRowRule> rule);
  // The rule of the tables made one per key (the head followed by the key's
  // digits alone, "_WTransInf12"), made for a key when its table is first
  // written; a table's own rules come first.
  using TKeyedRuleFactory = std::function<std::shared_ptr<TRowRule>(int key)>;
  void AddKeyed(const QString& head, TKeyedRuleFactory make);
  // Empty when the table has none.
  const std::vector<std::shared_ptr<TRowRule>>& For(const QString& table) const;
  bool IsEmpty() const { return rules_.empty() && keyed_.empty(); }
  bool WritesInstead(const QString& table) const;

  // Runs the rules of a table for one row; Applied: a rule wrote the row.
  void Before(const QString& table, DbConnection& conn, TRowRuleRow& row, bool& Applied) const;
  void After(const QString& table, DbConnection& conn, TRowRuleRow& row) const;

 private:
  std::map<QString, std::vector<std::shared_ptr<TRowRule>>> rules_;
  std::vector<std::pair<QString, TKeyedRuleFactory>> keyed_;
  // The keyed tables' rules as they were made, by table name.
  mutable std::map<QString, std::vector<std::shared_ptr<TRowRule>>> made_;
  mutable std::mutex madeLock_;
};

// A row of a delta record.
class TDeltaRuleRow : public TRowRuleRow {
 public:
  explicit TDeltaRuleRow(TDeltaRecord& rec) : rec_(rec) {}
  TUpdateKind Kind() const override;
  QVariant Old(const QString& column) const override;
  QVariant ReadValue(const QString& column) const override;
  bool Assigned(const QString& column) const override;
  QVariant New(const QString& column) const override;
  bool SetNew(const QString& column, const QVariant& value) override;

 private:
  TDeltaRecord& rec_;
};

// A row given by name and value, for the server's own procedures.
class TRowRuleValues : public TRowRuleRow {
 public:
  using Values = std::map<QString, QVariant>;
  TRowRuleValues(TUpdateKind kind, Values old, Values changes);
  TUpdateKind Kind() const override { return kind_; }
  QVariant Old(const QString& column) const override;
  bool Assigned(const QString& column) const override;
  QVariant New(const QString& column) const override;
  bool SetNew(const QString& column, const QVariant& value) override;
  const Values& Changes() const { return new_; }

 private:
  static QString key(const QString& c) { return c.toLower(); }
  TUpdateKind kind_;
  Values old_, new_;
};

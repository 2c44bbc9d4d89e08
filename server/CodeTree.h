// The codes and levels of a coded tree's rows on the server, the part the
// account trees, the goods and the inventory centres share. A row's code is
// its parent's code, "/" when the parent's dash flag is set, and its number
// padded with zeros to the parent's children digit count (the root digit
// count of the system information at the first level); its level is the
// parent's plus one, at most 20. The checks raise before anything is
// written; the recoding runs in the caller's transaction.
//
//   const TCodeTreeNames names = ...;
//   CodeTree::Form(conn, names, parent, 7);     // raises for a number too wide or a tree too deep
//   CodeTree::Recode(conn, names, key);         // after the row's write
//   CodeTree::RecodeChildren(conn, names, key);
#pragma once

#include "platform/data/RowRules.h"

#include <QString>
#include <QVariant>
#include <vector>

class DbConnection;
class DbValue;

// The names of one tree: its table and columns, and the error names raised.
struct TCodeTreeNames {
  QString Table, Key, Parent, Num, Code, Level, Digits, Dash;
  // The column of _orva_SysInf with the first level's digit count.
  QString RootDigits;
  // "%d" the number, "%s" the parent's code.
  QString TooManyDigits, TooManyLevels;
  QString RecursiveParent;
  // The unique index of (parent, number), which leaves the first level to
  // this check, and the parent's foreign key.
  QString ParentNumIndex, ParentForeignKey;
};

namespace CodeTree {

enum : int { MaxLevels = 20 };

struct TCodeLevel {
  QString Code;
  int Level = 0;
};

// The code and level of a row with that number under that parent (a null
// parent: the first level).
TCodeLevel Form(DbConnection& conn, const TCodeTreeNames& n, const DbValue& parent, int num);
// First-level numbers unique (the row itself, `key`, aside).
void CheckFirstLevelNumber(DbConnection& conn, const TCodeTreeNames& n, const DbValue& parent, int num,
                           const QVariant& key);
// A parent that is the row itself or lies below it is refused.
void CheckNotBelowItself(DbConnection& conn, const TCodeTreeNames& n, int key, const DbValue& parent);
// The keys of a row's children (the first level for a key of 0 or less),
// in number order.
std::vector<int> Children(DbConnection& conn, const TCodeTreeNames& n, int key);
// A row with its subtree, leaves first.
void DeleteSubtree(DbConnection& conn, const TCodeTreeNames& n, int key);
// The stored row's columns (a select list), by lower-case name; empty
// when no row has the key.
TRowRuleValues::Values StoredRow(DbConnection& conn, const TCodeTreeNames& n, const QString& columns, int key);
// Writes the stored row's code and level from its parent.
TCodeLevel Recode(DbConnection& conn, const TCodeTreeNames& n, int key);
// The subtree below a row, parents before children.
void RecodeChildren(DbConnection& conn, const TCodeTreeNames& n, int key);

}  // namespace CodeTree

// The rule of a tree's writes, what its triggers did: before the write, a
// parent below the row itself, a number too wide for its parent or a tree
// too deep are refused; after it, the row's code and level are made (a
// code or level the client wrote is never kept) and a changed row's
// subtree is recoded.
class TCodeTreeRule : public TRowRule {
 public:
  explicit TCodeTreeRule(TCodeTreeNames names) : n_(std::move(names)) {}
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool& applied) override;
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override;
  const TCodeTreeNames& Names() const { return n_; }

 protected:
  // Before a stored row's children digit count changes: raises to refuse
  // it (a row that other tables name stays what it is).
  virtual void CheckDigitsChange(DbConnection& conn, int key) {}

 private:
  TCodeTreeNames n_;
};

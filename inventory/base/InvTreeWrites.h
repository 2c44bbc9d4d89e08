// Writes of the goods and centre trees' numbered requests: every row goes
// through the row rules of its table (the tree's rule forms codes and
// levels and re-forms a moved subtree), and is written by the server with
// parameters when no rule writes it instead.
//
//   TInvTreeWriter w(conn, rules, QStringLiteral("_Mats"), QStringLiteral("mat"));
//   w.Modify(old, {{QStringLiteral("mat_ParentKey"), 7}});
//   const int made = w.Insert({{QStringLiteral("mat_Name"), name}, ...});
#pragma once

#include "platform/data/RowRules.h"

#include <vector>

class DbConnection;
class TRowRules;

class TInvTreeWriter {
 public:
  using Values = TRowRuleValues::Values;
  // prefix: the stem of the key column ("mat": mat_Key).
  TInvTreeWriter(DbConnection& conn, const TRowRules& rules, QString table, QString prefix);

  // One change of a stored row; `old` holds its key and the columns the
  // rules judge by.
  void Modify(const Values& old, const Values& changes);
  // A new row; its key.
  int Insert(const Values& values);
  void Remove(const Values& old);

  // The keys of a row and of its whole subtree, parents before children.
  std::vector<int> SubtreeKeys(int key);

 private:
  QString column(const char* stem) const;
  DbConnection& conn_;
  const TRowRules& rules_;
  QString table_, prefix_;
};

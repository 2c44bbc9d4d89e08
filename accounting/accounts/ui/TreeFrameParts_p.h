// What the account and detail tree frames share: the department condition
// of their queries, the code bound of the name search and the parameters
// their conditions bring.
#pragma once

#include "client/CodeConds.h"

#include <QString>

class TAccCltApp;
class TField;
class TOrvaCDS;

enum class TTreeKind { Accounts, Details };

// " and " and the rows the tree shows: those of the department filter (a
// number above 0, bound as the query's next "?"), then the user's own
// restriction; empty when nothing restricts. prefix: the table alias and
// its dot, or nothing.
QString TreeDeptCondition(TAccCltApp& app, TTreeKind kind, const QString& prefix, int filterValue);

// The code bound of a name search in scope (0 the whole tree, 1 forwards,
// 2 backwards) and its repetition: "(col op ?) and ", or nothing.
QString NameSearchCodeBound(const QString& codeColumn, int scope, bool again);

// Adds the values of a condition's "?" marks to the dataset's parameters.
void AddCondParams(TOrvaCDS* dataSet, const std::vector<TSqlParam>& params);

// The first row of a statement (without its "select") whose "%s" is the
// key's condition: "= ?" with the key, "is null" for a key not above 0.
// Read on the given dataset, closed again when the row goes.
class TKeyRow {
 public:
  TKeyRow(TOrvaCDS* dataSet, const QString& sql, int key);
  ~TKeyRow();
  TKeyRow(const TKeyRow&) = delete;
  TKeyRow& operator=(const TKeyRow&) = delete;
  bool Found() const;
  TField* Col(int index) const;

 private:
  TOrvaCDS* ds_;
};

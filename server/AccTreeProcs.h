// The account tree (_Accs) and the detail-account tree (_Dets) on the
// server: the write path's rule that forms each row's code and level and
// refuses the changes the trees do not allow, and the tree procedures
// (zsp_ChangeAccParent, zsp_CopyAcc, zsp_DeleteAcc, zsp_SetAccDeptInf,
// zsp_CopyAccInfToChildren and their detail twins) registered with
// platform/db.
//
// A row's code is its parent's code, "/" when the parent's dash flag is set,
// and its number padded with zeros to the parent's children digit count (the
// root digit count of the system information at the first level); its level
// is the parent's plus one. Every write of the trees, through a provider or
// a procedure, runs the same rule, which re-forms the subtree below a
// changed row in the same transaction.
#pragma once

#include <QString>
#include <QVariant>
#include <map>
#include <memory>

class DbConnection;
class TRowRule;
class TRowRules;

enum : int { AccTreeMaxLevels = 20 };

// The names one tree uses.
struct TAccTreeSpec {
  const char* Table;        // "_Accs"
  const char* Prefix;       // "acc"
  const char* Noun;         // "Acc": the stem of the error names
  const char* RootDigitsColumn;
  bool HasKind;             // details carry a class shared by the subtree
};

namespace AccTrees {

const TAccTreeSpec& Accs();
const TAccTreeSpec& Dets();

// The rule of a tree's table (one for the process).
std::shared_ptr<TRowRule> Rule(const TAccTreeSpec& tree);
// Adds the rules of both trees.
void AddRules(TRowRules& rules);
// Registers the tree procedures (once per process).
void RegisterProcedures();

// Inserts a row through the tree's rule; values by column name. Returns its key.
int InsertRow(DbConnection& conn, const TAccTreeSpec& tree, const std::map<QString, QVariant>& values);

}  // namespace AccTrees

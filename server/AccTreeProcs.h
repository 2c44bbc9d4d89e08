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
#include <QStringList>
#include <QVariant>
#include <map>
#include <memory>
#include <vector>

class DbConnection;
class TDOMNode;
class TRequestEval;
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

// A table whose rows name rows of a tree in some of their columns: while a
// row is named there it stays a leaf and keeps its department. Each table
// brings its own error names; an empty name leaves that rule out.
struct TAccTreeReference {
  QString Table;
  QStringList Columns;
  QString LeafError;  // children digit count changed to above 0
  QString DeptError;  // department-free flag or department changed
};

// Rows of one detail class's supplementary data (projects in _Projects by
// prj_DetKey): a detail that has them cannot leave the class; a move under
// a group of another class deletes them with the class.
struct TDetClassData {
  int Kind = 0;
  QString Table;
  QString Column;
  QString KindChangeError;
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

// The tables that name a tree's rows, voucher lines first, then in the
// order they were added (each module adds its tables once, with the tables
// themselves); the rule tests them in that order. Adding a table again
// replaces it; removing one that is not there does nothing.
void AddReference(const TAccTreeSpec& tree, const TAccTreeReference& reference);
void RemoveReference(const TAccTreeSpec& tree, const QString& table);
std::vector<TAccTreeReference> References(const TAccTreeSpec& tree);
void AddClassData(const TDetClassData& data);
void RemoveClassData(const QString& table);

// Request 326: the operation pattern `PatKey` (an existing one) and the
// encoded tag values "Tag1" to "Tag30" (absent or 0 leave, -2 clears, above
// 0 sets) for every account of `Keys` (positive keys joined by ","). Needs
// facility 1242 and, for every account, the rights of changing it; a
// refusal or a bad value writes nothing.
void SetAccsPatAndTags(DbConnection& conn, TRequestEval& eval, const TDOMNode& req);

}  // namespace AccTrees

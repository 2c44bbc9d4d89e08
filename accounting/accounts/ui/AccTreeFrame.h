// The lazily read tree of the accounts: the inner accounts and the leaves
// the user may see, one grouped query per expanded node, images by kind of
// account (group, general, operational), a department filter, the name
// search and the account-code jump. TSingleAccTreeFrame shows one account's
// branch only: its ancestors, itself and its descendants.
//
//   auto* tree = Create<TAccTreeFrame>(owner);   // requires facility 141
//   tree->LoadTree(-1);                          // or a department number
//   tree->JumpToCode(QStringLiteral("305/012"), false);
#pragma once

#include "client/CodeConds.h"
#include "ui/framework/BaseTreeFrame.h"

#include <vector>

// Node images of the account tree.
enum : int { AccImgRoot = 0, AccImgGroup = 1, AccImgLeaf = 2, AccImgGeneralGroup = 3, AccImgGeneralLeaf = 4 };

// What a new account takes from its group (ReadGroupDefaults).
struct TAccGroupDefaults {
  bool DeptFree = true;  // true when the group is gone
  int Dept = -1;
  QString NamePrefix;    // the group's name and " - "; empty without a name
  QString OCode;
  int GovPatKey = 0;
};

class TAccTreeFrame : public TBaseTreeFrame {
  VIVUR_CLASS(TAccTreeFrame)
 public:
  explicit TAccTreeFrame(TComponent* owner);
  void AfterConstruction() override;

  // ---- the tree frame's queries ----
  QString GetChildrenSQL() override;
  QString GetChildCountSQL() override;
  QString GetMaxChildNumSQL() override;
  QString GetRootCaption() override;
  int GetRootChildDigitCount() override;
  void NodeUpdated(TItemNode* Node) override;
  QString GetNameSearchSQL(int Scope, bool Again) override;
  void SetupCodeEdit(TZfdCodeEdit* Edit) override;
  void SetChildrenQuery(int parentKey, const QString& sql) override;

  // The condition the children query adds after the department's (none
  // here); its values are bound after the department filter's.
  virtual TSqlCond GetExtraChildrenCondition() { return {}; }
  // " and " and the department condition, columns with the prefix.
  QString AddDeptCondition(const QString& prefix);
  TAccGroupDefaults ReadGroupDefaults(int groupKey);

 private:
  // The values of the extra condition of the statement being prepared.
  std::vector<TSqlParam> pendingParams_;
};

class TSingleAccTreeFrame : public TAccTreeFrame {
  VIVUR_CLASS(TSingleAccTreeFrame)
 public:
  using TAccTreeFrame::TAccTreeFrame;
  QString Code;
  // Keeps the code, reloads the tree and selects the code's account.
  void ShowBranch(const QString& code);
  TSqlCond GetExtraChildrenCondition() override;
};

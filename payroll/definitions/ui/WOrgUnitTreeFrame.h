// The tree of organisation units, read lazily node by node (facility 899),
// and its one-branch variant that shows a unit's ancestors and the units
// below it. A node's kind is its children digit count (0: an operational
// unit).
//
//   auto* tree = Create<TWOrgUnitTreeFrame>(owner);
//   tree->LoadTree(-1);
//   tree->JumpToCode(QStringLiteral("1/05"), false);
#pragma once

#include "ui/framework/BaseTreeFrame.h"

// Node images: the root, a unit with children, an operational unit.
enum : int { OUImgRoot = 0, OUImgGroup = 1, OUImgLeaf = 2 };

inline constexpr char SWOrgUnitTreeRoot[] = "واحدهاي سازماني";

class TWOrgUnitTreeFrame : public TBaseTreeFrame {
  VIVUR_CLASS(TWOrgUnitTreeFrame)
 public:
  explicit TWOrgUnitTreeFrame(TComponent* owner);
  void AfterConstruction() override;

  QString GetChildrenSQL() override;
  QString GetChildCountSQL() override;
  QString GetMaxChildNumSQL() override;
  QString GetRootCaption() override;
  int GetRootChildDigitCount() override;
  void NodeUpdated(TItemNode* Node) override;
  QString GetNameSearchSQL(int Scope, bool Again) override;
  void SetupCodeEdit(TZfdCodeEdit* Edit) override;
  // Added to the children condition; none here.
  virtual QString GetExtraCondition() { return QString(); }
  // The unit's default department; 0 when it has none.
  int GetDefDept(int key);
};

class TSingleWOrgUnitTreeFrame : public TWOrgUnitTreeFrame {
  VIVUR_CLASS(TSingleWOrgUnitTreeFrame)
 public:
  using TWOrgUnitTreeFrame::TWOrgUnitTreeFrame;
  // Keeps the code, reloads the tree and opens it along the code.
  void ShowBranch(const QString& code);
  QString GetExtraCondition() override;
  const QString& BranchCode() const { return branch_; }

 private:
  QString branch_;
};

// The lazily read trees of the detail accounts: the whole tree (with a
// department filter and, optionally, a list of codes whose lineages alone
// show), the tree of one class (TFilteredDetTreeFrame) and the lineage of
// one detail (TSingleDetTreeFrame, without its header). Top-level details
// show their class by their image.
//
//   auto* tree = Create<TDetTreeFrame>(owner);      // requires facility 171
//   tree->LoadWithCodes(-1, {QStringLiteral("0102")});
#pragma once

#include "client/CodeConds.h"
#include "ui/framework/BaseTreeFrame.h"

#include <functional>
#include <vector>

// Node images of the detail trees: the root, inner and operational details
// below the top; a top-level detail shows its class (DetClassImage).
enum : int { DetImgRoot = 0, DetImgGroup = 1, DetImgLeaf = 2 };
int DetClassImage(int detClass);

// What a new detail takes from its group (ReadParentInf).
struct TDetParentInf {
  bool DeptFree = true;  // true when the group is gone
  int Dept = -1;
  QString NamePrefix;    // the group's name and " - "; empty without a name
};

class TDetTreeFrame : public TBaseTreeFrame {
  VIVUR_CLASS(TDetTreeFrame)
 public:
  explicit TDetTreeFrame(TComponent* owner);
  void AfterConstruction() override;

  // ---- the tree frame's queries ----
  QString GetChildrenSQL() override;
  QString GetChildCountSQL() override;
  QString GetMaxChildNumSQL() override;
  QString GetRootCaption() override;
  int GetRootChildDigitCount() override;
  void NodeUpdated(TItemNode* Node) override;
  QString GetNameSearchSQL(int Scope, bool Again) override;
  void SetNameSearchQuery(const QString& Name, int SearchKind, int Scope, bool Again) override;
  void SetupCodeEdit(TZfdCodeEdit* Edit) override;
  void SetChildrenQuery(int parentKey, const QString& sql) override;

  // The condition the children query adds last (none here).
  virtual TSqlCond GetExtraChildrenCondition() { return {}; }
  // The rows every query of the tree keeps besides the department's: the
  // code list's lineages here, one class in the filtered tree.
  virtual TSqlCond RowCondition(const QString& prefix) { return CodeCondition(prefix); }

  // " and " and the department condition, columns with the prefix.
  QString DeptCondition(const QString& prefix);
  // The codes whose lineages alone show (none: every row).
  void SetCodeFilter(const QStringList& codes) { codeFilter_ = codes; }
  const QStringList& CodeFilter() const { return codeFilter_; }
  TSqlCond CodeCondition(const QString& prefix);
  void LoadWithCodes(int dept, const QStringList& codes);
  TDetParentInf ReadParentInf(int detKey);

 protected:
  static QString joined(const TSqlCond& c) { return c.IsEmpty() ? QString() : QStringLiteral(" and ") + c.Text; }
  // The values of the statement being prepared, after the department's.
  std::vector<TSqlParam> pendingParams_;

 private:
  QStringList codeFilter_;
};

class TFilteredDetTreeFrame : public TDetTreeFrame {
  VIVUR_CLASS(TFilteredDetTreeFrame)
 public:
  using TDetTreeFrame::TDetTreeFrame;
  int Kind = 0;
  // Keeps the class and reloads the tree with the department filter.
  void LoadForClass(int kind, int dept);
  TSqlCond RowCondition(const QString& prefix) override;
  void SetupCodeEdit(TZfdCodeEdit* Edit) override;
};

class TSingleDetTreeFrame : public TDetTreeFrame {
  VIVUR_CLASS(TSingleDetTreeFrame)
 public:
  using TDetTreeFrame::TDetTreeFrame;
  void AfterConstruction() override;
  QString Code;
  // Keeps the code, reloads the tree and selects the code's detail.
  void ShowLineage(const QString& code);
  TSqlCond GetExtraChildrenCondition() override;
};

// The picker of one class's details for the filtered tree's code edit
// (installed by the detail pickers): true with the chosen code.
using TFilteredDetPicker = std::function<bool(int kind, QString& code)>;
void SetFilteredDetPicker(TFilteredDetPicker picker);

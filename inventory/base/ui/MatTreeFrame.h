// The goods tree: goods items and services read lazily node by node, with
// three optional filters: the kind (goods or services), a warehouse (only
// the operational items related to it, directly or through a group) and
// sellability. While a warehouse or sellability filter is on, a group is
// shown only when it lies on the path to an item that passes.
//
//   auto* tree = Create<TMatTreeFrame>(owner);
//   tree->SetFilter(MatKindGoods, stockKey, false);   // loads the tree
//   tree->JumpToCode(QStringLiteral("1203"), true);
#pragma once

#include "ui/framework/BaseTreeFrame.h"

#include <QStringList>

// Node images: the root, a group, an operational item.
enum : int { MatImgRoot = 0, MatImgGroup = 1, MatImgLeaf = 2 };
// Kind filters (mat_IsService of an item).
enum : int { MatKindAll = 0, MatKindGoods = 1, MatKindService = 2 };

inline constexpr char SMatTreeRoot[] = "كالاها و خدمات";
inline constexpr char SMatNameSearchTitle[] = "جستجو در اسامي كالاها و پرش";
inline constexpr char SMatLeafNameSearchTitle[] = "جستجو در اسامي كالاهاي عملياتي و پرش";
inline constexpr char SMatNameSearchLeavesOnly[] =
    "در حالت \"فقط كالاهاي عملياتي مرتبط با انبار\"، جستجو فقط در اسامي كالاهاي عملياتي انجام ميشود.";

class TMatTreeFrame : public TBaseTreeFrame {
  VIVUR_CLASS(TMatTreeFrame)
 public:
  explicit TMatTreeFrame(TComponent* owner);
  void AfterConstruction() override;

  int KindFilter = MatKindAll;
  int StockKey = -1;  // positive: the warehouse filter is on
  bool SellableOnly = false;

  // Stores the filters, rebuilds the parent codes and reloads the tree
  // (the root selected, its children shown).
  void SetFilter(int kind, int stockKey, bool sellableOnly);
  bool Filtered() const { return StockKey > 0 || SellableOnly; }
  // The codes of the direct parents of the items that pass, sorted.
  const QStringList& ParentCodes() const { return parentCodes_; }
  // Whether some parent code starts with the group's code.
  bool GroupOnPath(const QString& groupCode) const;

  QString GetChildrenSQL() override;
  QString GetChildCountSQL() override;
  QString GetMaxChildNumSQL() override;
  QString GetRootCaption() override;
  int GetRootChildDigitCount() override;
  void NodeUpdated(TItemNode* Node) override;
  QString GetNameSearchSQL(int Scope, bool Again) override;
  void SetupCodeEdit(TZfdCodeEdit* Edit) override;
  bool AcceptRow() override;
  QString NameNotFoundText(const QString& Name) override;
  // Added to the children condition (with " and " first); none here.
  virtual QString GetExtraCondition() { return QString(); }

  // The joins and the condition of the warehouse and sellability filters
  // for the alias prefix ("" or "m1."), and the kind condition.
  QString StockJoins(const QString& prefix) const;
  QString FilterCondition(const QString& prefix) const;
  QString KindCondition(const QString& prefix) const;

 private:
  void loadParentCodes();
  QStringList parentCodes_;
};

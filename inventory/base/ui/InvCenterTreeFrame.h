// The tree of consumption and supply centres, read lazily node by node,
// with two optional filters: the centres the user may use (his allowed
// centres, their ancestors and what lies under them) and the centres of one
// role (groups stay only on the path to a centre that holds it).
//
//   auto* tree = Create<TInvCenterTreeFrame>(owner);
//   tree->SetFilter(true, 2);              // the user's centres of role 2
#pragma once

#include "ui/framework/BaseTreeFrame.h"

#include <QStringList>

class TUserInf;

// Node images: the root, a group, an operational centre.
enum : int { ICImgRoot = 0, ICImgGroup = 1, ICImgLeaf = 2 };

inline constexpr int FacViewInvCenterTree = 440;
inline constexpr char SInvCenterTreeRoot[] = "مراكز مصرف يا تامين كالا و خدمات";
inline constexpr char SInvCenterNameSearchTitle[] = "جستجو در اسامي مراكز و پرش";
inline constexpr char SInvCenterLeafNameSearchTitle[] = "جستجو در اسامي مراكز عملياتي و پرش";
inline constexpr char SInvCenterRoleModeSearch[] =
    "در حالت \"فقط مراكز داراي نقش خاص\"، جستجو فقط در اسامي مراكز عملياتي انجام ميشود.";

class TInvCenterTreeFrame : public TBaseTreeFrame {
  VIVUR_CLASS(TInvCenterTreeFrame)
 public:
  explicit TInvCenterTreeFrame(TComponent* owner);
  void AfterConstruction() override;

  // The user restriction with "$" for the alias (empty when off).
  QString UserCondition;
  int Role = -1;  // 0..31: only the centres of that role

  // Builds or clears the user restriction, sets the role, rebuilds the
  // role's group codes and reloads the tree from the root.
  void SetFilter(bool restrictToUser, int role);
  // The condition of the user restriction for the user's list (data kind
  // 103); empty when he may use every centre.
  static QString UserRestriction(const TUserInf& user);
  // The code prefixes of the user's centre list in codes; true (codes
  // empty) when he may use every centre: the owner, or an entry without a
  // code. No entry at all allows none.
  static bool UserCentreCodes(const TUserInf& user, QStringList& codes);
  const QStringList& RoleGroupCodes() const { return roleGroups_; }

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
  // Added to the children condition; none here (the single-branch tree
  // keeps one code's ancestors and descendants).
  virtual QString GetExtraChildrenCondition() { return QString(); }

  // The user restriction and the role condition for an alias ("" or "i1.").
  QString FilterConditions(const QString& alias) const;

 private:
  void loadRoleGroups();
  QStringList roleGroups_;
};

// A centre tree that shows one centre's branch only: the groups above it
// and the centres under it.
class TSingleInvCenterTreeFrame : public TInvCenterTreeFrame {
  VIVUR_CLASS(TSingleInvCenterTreeFrame)
 public:
  using TInvCenterTreeFrame::TInvCenterTreeFrame;
  // Remembers the code, reloads the tree from the root and opens it along
  // the code.
  void ShowBranch(const QString& code);
  QString GetExtraChildrenCondition() override;
  const QString& BranchCode() const { return branch_; }

 private:
  QString branch_;
};

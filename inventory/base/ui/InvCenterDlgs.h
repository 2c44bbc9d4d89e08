// Two small dialogs of the centre tree: the roles of a subtree, checked
// from the centres' roles pick list, and the question asked when centres
// are dropped on a group (move them there, or copy them with the related
// data chosen). Both only collect the answers; the tree acts on them.
//
//   int roles = 5;
//   if (ExecICRolesDlg(roles)) setRoles(group, roles);
//   TInvCenterDropFlags flags;
//   if (TInvCenterDropDlg::Execute(n, flags)) flags.Copy ? copy(flags) : move();
#pragma once

#include "inventory/base/ui/InvDropDlg.h"
#include "platform/ui/Forms.h"

class TBitBtn;
class TCheckBox;
class TCheckListBox;
class TRadioGroup;

inline constexpr char SNoICRoleChecked[] = "هيچيك از نقشهاي مراكز انتخاب نشدهاند.";

class TICRolesDlg : public TForm {
  VIVUR_CLASS(TICRolesDlg)
 public:
  explicit TICRolesDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TCheckListBox* clb_Roles = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Checks the items whose values are bits of `roles`.
  void SetRoles(int roles);
  // Bit n for each checked item whose value is n.
  int Roles() const;
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  std::vector<int> values_;  // the bit of each item
};

// Shows the roles dialog over `roles`; on OK gives the checked set and true.
bool ExecICRolesDlg(int& roles);

// What a drop of centres on a group does: a move, or a copy with the data
// that go with the copies.
struct TInvCenterDropFlags {
  bool Copy = false;
  bool Children = false, Det = false, Roles = false, SCGs = false, Credit = false;
};

class TInvCenterDropDlg : public TInvDropDlg {
  VIVUR_CLASS(TInvCenterDropDlg)
 public:
  explicit TInvCenterDropDlg(TComponent* owner) : TInvDropDlg(owner) {}
  void AfterConstruction() override;

  TCheckBox *cb_CopyChildren = nullptr, *cb_CopyDet = nullptr, *cb_CopyRoles = nullptr, *cb_CopySCGs = nullptr,
            *cb_CopyCredit = nullptr;

  void Prepare(int count, const TInvCenterDropFlags& flags);
  // The answers as they stand: the boxes count for a copy only.
  TInvCenterDropFlags Answers(const TInvCenterDropFlags& incoming) const;

  // Asks about `count` centres; on OK updates `flags` (a move keeps the
  // five copy flags as they came) and gives true; Cancel changes nothing.
  static bool Execute(int count, TInvCenterDropFlags& flags);
};

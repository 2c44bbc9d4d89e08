// How a centre field (consumption or supply centre, customer, sales
// representative, delivery centre, ...) turns what was typed into a centre:
// "//" opens the name search, any other text the centre tree dialog at that
// code; a typed code is looked up (whole code, then jump code) and checked
// against the user's centres and the role the field asks for, asking
// before it opens a picker. Registered as the centre opener of the
// inventory definitions and of the settings pages.
//
//   QString code = edit->GetCode();
//   int key = -1, level = 0;
//   ValidateInvCenterCode(ICPickLeaf, key, level, code, TInvCentersDD_DM::GetTransKindSide(kind), true);
#pragma once

#include "inventory/base/ui/InvCenterTreeBaseCDSFrame.h"
#include "ui/framework/BaseSelectByTreeDlg.h"

class TCheckBox;
class TComboBox;
class TInvCenterTreeFrame;
class TItemNode;
class TMenuItem;
class TPopupMenu;
class TTreeNode;

// Leaf modes: any centre, or only an operational one (without children).
enum : int { ICPickAny = 0, ICPickLeaf = 1 };

inline constexpr char SICNotSelected[] = "مركز انتخاب نشده است.";
inline constexpr char SICMustBeLeaf[] = "مركز انتخاب شده بايد يک مركز \"عملياتي\" (فاقد زيرگروه) باشد.";
inline constexpr char SICCodeNotLeaf[] = "مركز [%s %s] يك مركز عملياتي (سطح آخر) نيست.";
inline constexpr char SICCodeMissingAsk[] = "مركزي با کد \"%s\" وجود ندارد. \rآيا مايل به انتخاب مركز ميباشيد؟";
inline constexpr char SICRestrictedAsk[] =
    "امكان استفاده از اين مركز (كد %s) در اختيارات شما تعريف نشده است.\r\r%s\r\rآيا مايل به انتخاب مركز ميباشيد؟";
inline constexpr char SICRoleAsk[] =
    "مركز انتخاب شده (كد %s) فاقد نقش \"%s\" ميباشد.\rآيا مايل به انتخاب مركز ميباشيد؟";
inline constexpr char SICRoleMissing[] = "مركز انتخاب شده (كد %s) فاقد نقش \"%s\" ميباشد.";
inline constexpr char SICPickedNotFound[] = "مركز مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SICTreeNotFound[] = "مركز مصرف يا تامين كالا يافت نشد (يا حذف شده است).";
inline constexpr char SICSingleRole[] = "فقط مراكز با نقش \"%s\"";

class TSelectInvCenterByTreeDlg : public TBaseSelectByTreeDlg {
  VIVUR_CLASS(TSelectInvCenterByTreeDlg)
 public:
  TSelectInvCenterByTreeDlg(TComponent* owner, int leafMode, int role, bool restrict, bool allowNone);
  void AfterConstruction() override;

  TInvCenterTreeFrame* Tree = nullptr;
  TCheckBox* cb_SingleRole = nullptr;
  TPopupMenu* menu_Edit = nullptr;
  TMenuItem* mi_Edit = nullptr;
  TMenuItem* mi_AddChild = nullptr;

  // The caller's options; the choice is checked against these, whatever
  // the check box shows.
  const int LeafMode;
  const int Role;
  const bool Restrict;
  const bool AllowNone;

  TBaseTreeFrame* TreeFrame() override;
  void ReadSelection() override;
  int ChosenKey() const { return ResultKey; }
  QString ChosenCode() const { return ResultCode; }
  // Selects the deepest node on the code's path (the root when none).
  void Start(const QString& code);

  void cb_SingleRoleClick(TObject* Sender);
  void TreeFrametrv_MainDblClick(TObject* Sender);
  void TreeFrametrv_MainChange(TObject* Sender, TTreeNode* Node);
  void TreeFramebtn_SelectByNameClick(TObject* Sender);
  void mi_EditClick(TObject* Sender);
  void mi_AddChildClick(TObject* Sender);

 private:
  bool settingUp_ = true;
};

// The centres of one group in a modal window over the dialog's tree: the
// base list does all editing and keeps the tree up to date.
class TInvCenterTreeDlgMstCDSFrame : public TInvCenterTreeBaseCDSFrame {
  VIVUR_CLASS(TInvCenterTreeDlgMstCDSFrame)
 public:
  // node: the group whose centres are listed (none: the root).
  TInvCenterTreeDlgMstCDSFrame(TInvCenterTreeFrame* tree, TItemNode* node);
  void DoCreate() override;
  TInvCenterTreeFrame* GetTreeFrame() override { return tree_; }

 private:
  TInvCenterTreeFrame* tree_;
  TItemNode* node_;
};

// Facility 440. addChild: a new centre under the selected group (an
// operational centre stops silently); else the selected centre among its
// group's.
void EditInvCenterFromTree(TInvCenterTreeFrame* tree, bool addChild);

// "//" the name search, anything else the tree dialog there; true when the
// user chose, with code and key set.
bool SelectInvCenterByText(int leafMode, QString& code, int& key, int role, bool restrict, bool allowNone);
bool SelectInvCenterByTree(int leafMode, QString& code, int& key, int role, bool restrict, bool allowNone);
// A typed code to a centre, asking when it is unknown, not the user's or
// lacks the role; No or a cancelled pick aborts silently. name may be null.
void FindInvCenterByCode(int leafMode, int& key, int& level, int& childDigits, int& roles, QString& code, QString* name,
                         int role, bool restrict);
// FindInvCenterByCode; in leaf mode a group raises.
void ValidateInvCenterCode(int leafMode, int& key, int& level, QString& code, int role, bool restrict);
// FindInvCenterByCode for a report page whose combo box's first choice
// reports operational centres only: a group asks, and on Yes the combo box
// moves to its second choice.
void SetInvCenterComboByCode(TComboBox* combo, int& key, int& level, QString& code, int role, bool restrict);

// The centre openers of the inventory definitions and the settings pages.
void RegisterInvCenterPickers();

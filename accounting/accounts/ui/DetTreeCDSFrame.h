// The detail accounts tree screen: the detail tree on one side, the list of
// the selected group's children on the other, and the bulk commands of the
// tree's pop-up menu, each sent to the server as one numbered request per
// detail: move or copy by dragging onto the list, delete, copy of
// supplementary information down a subgroup, the department of a subgroup,
// the operational accounts of an account group copied as details,
// renumbering of a group's children and replacing text in the names of the
// list's details.
//
//   TDetTreeCDSFrame* screen = ShowDetTree(mainForm);   // brings an open one forward
//   ShowDetTreeAtCode(mainForm, QStringLiteral("0102"));  // and opens the edit dialog
#pragma once

#include "accounting/accounts/ui/DetTreeBaseCDSFrame.h"
#include "accounting/accounts/ui/DetTreeFrame.h"
#include "accounting/accounts/ui/TreeCmdDlgs.h"
#include "accounting/accounts/ui/TreeScreenParts.h"
#include "ui/framework/TreeScreenFrame.h"

#include <vector>

class TBaseTreeFrame;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TSplitter;

inline constexpr char SDetNoChildren[] = "تفصيلي فاقد زيرگروه است.";
inline constexpr char SDetDropNeedsAutoApply[] =
    "جابجايي يا كپي فقط در وضعيتي که \"تغييرات بلافاصله اعمال شوند\"  ميسر است.";
inline constexpr char SDetCopyClassWarning[] =
    "كلاس تفصيلي(هاي) انتخاب شده با كلاس زيرگروه مقصد مطابقت ندارد. آيا عمل كپي را تاييد ميكنيد؟\r\r";
inline constexpr char SDetMoveClassWarning[] =
    "كلاس تفصيلي(هاي) انتخاب شده با كلاس زيرگروه مقصد مطابقت ندارد. آيا عمل جابجايي را تاييد ميكنيد؟\r\rتوجه: "
    "درصورتي كه تفصيلي(هاي) انتخاب شده داراي اطلاعات اختصاصي كلاس خود باشند، آن اطلاعات \"حذف\" خواهند شد.\r\r";
inline constexpr char SDetClassNames[] = "كلاس تفصيلي(هاي) انتخاب شده: %s\rكلاس زيرگروه مقصد: %s";
inline constexpr char SDetCopyProgress[] = "كپي تفصيليها (تعداد: %d)";
inline constexpr char SDetMoveProgress[] = "جابجايي تفصيليها (تعداد: %d)";
inline constexpr char SDetCopyFailed[] =
    "كپي تفصيلي با خطا مواجه شد.\r\rكد تفصيلي: %s\rنام تفصيلي: %s\r\rپيغام خطا: %s\r\rآيا كپي ساير تفصيليها را تاييد "
    "ميكنيد؟";
inline constexpr char SDetMoveFailed[] =
    "جابجايي تفصيلي با خطا مواجه شد.\r\rكد تفصيلي: %s\rنام تفصيلي: %s\r\rپيغام خطا: %s\r\rآيا جابجايي ساير تفصيليها "
    "را تاييد ميكنيد؟";
inline constexpr char SDetsDeleteConfirm[] =
    "تاييد حذف %d تفصيلي انتخاب شده.\r\rتوجه: تفصيليهاي زيرگروه نيز حذف خواهند شد.";
inline constexpr char SDetsDeleteProgress[] = "حذف تفصيليها (تعداد: %d)";
inline constexpr char SDetDeleteFailed[] =
    "حذف تفصيلي (يا يكي از زيرگروههاي آن) با خطا مواجه شد.\r\rكد تفصيلي: %s\rنام تفصيلي: %s\r\rپيغام خطا: %s\r\rآيا "
    "حذف ساير تفصيليها را تاييد ميكنيد؟";
inline constexpr char SDetAccToDetIntro[] =
    "براي كپي حسابها، لازم است تا ابتدا حساب \"سرگروه\" موردنظر را انتخاب نماييد. حسابهاي عملياتي تعريف شده در "
    "زيرگروه حساب مزبور به عنوان تفصيليهاي عملياتي در زيرگروه تفصيلي تحت مكاننما كپي خواهند شد.\r\rكد تفصيلي مقصد: "
    "%s\rنام تفصيلي مقصد: %s";
inline constexpr char SDetReplaceConfirm[] = "آيا جايگزيني نام اين تفصيلي را تاييد ميكنيد؟";
inline constexpr char SDetReplaceFailed[] = "خطا حين اصلاح نام تفصيلي\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";
inline constexpr char SDetReplaceSkipped[] =
    "عمل جايگزيني براي تعدادي از تفصيليها انجام نشد. اصلاح تفصيليهاي ساير بخشها و يا تفصيليهاي مستقل از بخش در "
    "امكانات كاربر تعريف نشدهاند.\r\rتعداد تفصيليهاي مستقل از بخش اصلاح نشده: %d\rتعداد تفصيليهاي ساير بخشها: %d";

// The screen's form kind and its edit dialog's; the column sets of its
// prints by kind (0 the tree, 1 one level, 3 operational, 4 two levels, 5
// three levels).
inline constexpr int DetTreeFormKind = 109;
inline constexpr int DetTreeDlgFormKind = 110;
int DetTreePrintColumnSetKind(int printKind);

// Edits the current row of the screen's list in a dialog; Ctrl+R opens the
// row's supplementary information.
class TDetTreeDlgFrame : public TTreeListDlgFrame {
  VIVUR_CLASS(TDetTreeDlgFrame)
 public:
  explicit TDetTreeDlgFrame(TDetTreeBaseCDSFrame* list);
  void DoCreate() override;

  TToolButton* btn_AddedInf = nullptr;
};

// What the tree screen frame needs to know of details.
struct TDetTreeScreenKind {
  using List = TDetTreeBaseCDSFrame;
  using Tree = TDetTreeFrame;
  using Dlg = TDetTreeDlgFrame;
  static const TTreeScreenTexts Texts;
  static constexpr const char* Prefix = "det";
  static constexpr const char* ChildDigitsStem = "ChildrenDigitCount";
  static constexpr bool HasDepts = true;
  static constexpr int DeleteFacility = 281;
  static constexpr int MoveFacility = 279, CopyFacility = 280;
  static TZfdDBGrid* Grid(List* list) { return list->dbg_Dets; }
  static bool Locate(List* list, int key) { return list->LocateDet(key); }
  static void Delete(int key);
};

class TDetTreeCDSFrame : public TTreeScreenFrame<TDetTreeScreenKind> {
  VIVUR_CLASS(TDetTreeCDSFrame)
 public:
  explicit TDetTreeCDSFrame(TParentForm* mainForm);
  QStringList DfmResources() const override;

  TPanel* pnl_Det = nullptr;
  TMenuItem *mi_PrintTree = nullptr, *mi_PrintLevel = nullptr, *mi_PrintLeaf = nullptr, *mi_PrintG2 = nullptr,
            *mi_PrintG3 = nullptr;
  TMenuItem* mi_AccToDet = nullptr;

  void DoCreate() override;
  // The print of the clicked print menu entry, with the column set of its kind.
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // ---- bulk commands ----
  void DropOnList() override;
  void MoveOrCopyNodes(const std::vector<TItemNode*>& nodes, const TTreeDropOptions& options);
  void CopyInfToChildren();
  void SetDeptOfSubgroup();
  void CopyAccsToDet();
  void RenumChildren();
  void ReplaceInNames() override;

  // ---- handlers ----
  void mi_PrintClick(TObject* Sender);
  void mi_CopyInfClick(TObject* Sender);
  void mi_SetDeptClick(TObject* Sender);
  void mi_AccToDetClick(TObject* Sender);
  void mi_RenumChildrenClick(TObject* Sender);
  void menu_TreeViewPopup(TObject* Sender);

 protected:
  TPanel* listPanel() override { return pnl_Det; }
};

// The open screen brought forward, or a new one (facility 171) shown in the
// main window (none in a test); the last two jump the tree to the code and
// make the list follow it, ShowDetTreeAtCode then opens the edit dialog.
TDetTreeCDSFrame* ShowDetTree(TParentForm* mainForm);
TDetTreeCDSFrame* ShowDetTreeAtCode(TParentForm* mainForm, const QString& code);
TDetTreeCDSFrame* ShowDetTreeAndLocate(TParentForm* mainForm, const QString& code);
// Makes the detail pickers' edit commands open the detail list over the tree.
void InstallDetTreeScreen();
void EditDetFromTree(TBaseTreeFrame* tree, bool addChild);

// The accounts tree screen: the account tree on one side, the list of the
// selected group's children on the other, and the bulk commands of the
// tree's pop-up menu, each sent to the server as one numbered request per
// account: move or copy by dragging onto the list, delete, copy of
// complementary information down a subgroup, the department of a subgroup,
// the operation pattern and tags of many accounts, the operational details
// of a detail group copied as accounts, renumbering of a group's children
// and replacing text in the names of the list's accounts.
//
//   TAccTreeCDSFrame* screen = ShowAccTree(mainForm);   // brings an open one forward
//   ShowAccTreeAndLocate(mainForm, QStringLiteral("305/012"));
#pragma once

#include "accounting/accounts/ui/AccTreeBaseCDSFrame.h"
#include "accounting/accounts/ui/TreeCmdDlgs.h"
#include "accounting/accounts/ui/TreeScreenParts.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/ReplaceDlg.h"
#include "ui/framework/TreeScreenFrame.h"

#include <vector>

class TAccTreeCDSFrame;
class TBaseTreeFrame;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TSplitter;

inline constexpr char SAccNoChildren[] = "حساب فاقد زيرگروه است.";
inline constexpr char SAccDropNeedsAutoApply[] =
    "جابجايي يا كپي فقط در وضعيتي که \"تغييرات بلافاصله اعمال شوند\"  ميسر است.";
inline constexpr char SAccCopyProgress[] = "كپي حسابها (تعداد: %d)";
inline constexpr char SAccMoveProgress[] = "جابجايي حسابها (تعداد: %d)";
inline constexpr char SAccCopyFailed[] =
    "كپي حساب با خطا مواجه شد.\r\rپيغام خطا: %s\r\rكد حساب مبداء: %s (شماره: %d)\rنام حساب مبداء: %s\r\rكد سرگروه "
    "مقصد: %s\rنام سرگروه مقصد: %s\rبا زيرگروه %d رقمي\r\rآيا كپي ساير حسابها را تاييد ميكنيد؟";
inline constexpr char SAccMoveFailed[] =
    "جابجايي حساب با خطا مواجه شد.\r\rپيغام خطا: %s\r\rكد حساب مبداء: %s (شماره: %d)\rنام حساب مبداء: %s\r\rكد "
    "سرگروه مقصد: %s\rنام سرگروه مقصد: %s\rبا زيرگروه %d رقمي\r\rآيا جابجايي ساير حسابها را تاييد ميكنيد؟";
inline constexpr char SAccsDeleteConfirm[] =
    "تاييد حذف %d حساب انتخاب شده.\r\rتوجه: حسابهاي زيرگروه نيز حذف خواهند شد.";
inline constexpr char SAccsDeleteProgress[] = "حذف حسابها (تعداد: %d)";
inline constexpr char SAccDeleteFailed[] =
    "حذف حساب (يا يكي از زيرگروههاي آن) با خطا مواجه شد.\r\rكد حساب: %s\rنام حساب: %s\r\rپيغام خطا: %s\r\rآيا حذف "
    "ساير حسابها را تاييد ميكنيد؟";
inline constexpr char SAccDetToAccIntro[] =
    "براي كپي تفصيليها، لازم است تا ابتدا تفصيلي \"سرگروه\" موردنظر را انتخاب نماييد. تفصيليهاي عملياتي تعريف شده در "
    "زيرگروه تفصيلي مزبور به عنوان حسابهاي عملياتي در زيرگروه حساب تحت مكاننما كپي خواهند شد.\r\rكد حساب مقصد: "
    "%s\rنام حساب مقصد: %s";
inline constexpr char SAccReplaceConfirm[] = "آيا جايگزيني نام اين حساب را تاييد ميكنيد؟";
inline constexpr char SAccReplaceFailed[] = "خطا حين اصلاح نام حساب\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";
inline constexpr char SAccReplaceSkipped[] =
    "عمل جايگزيني براي تعدادي از حسابها انجام نشد. اصلاح حسابهاي ساير بخشها و يا حسابهاي مستقل از بخش در امكانات "
    "كاربر تعريف نشدهاند.\r\rتعداد حسابهاي مستقل از بخش اصلاح نشده: %d\rتعداد حسابهاي ساير بخشها: %d";

// The screen's form kind; the column sets of its prints by kind.
inline constexpr int AccTreeFormKind = 107;
inline constexpr int AccTreeDlgFormKind = 108;
int AccTreePrintColumnSetKind(int printKind);

// Edits the current row of the screen's list in a dialog.
class TAccTreeDlgFrame : public TTreeListDlgFrame {
  VIVUR_CLASS(TAccTreeDlgFrame)
 public:
  explicit TAccTreeDlgFrame(TAccTreeBaseCDSFrame* list);
  void DoCreate() override;

  TToolButton* btn_DetRel = nullptr;
};

// What the tree screen frame needs to know of accounts.
struct TAccTreeScreenKind {
  using List = TAccTreeBaseCDSFrame;
  using Tree = TAccTreeFrame;
  using Dlg = TAccTreeDlgFrame;
  static const TTreeScreenTexts Texts;
  static constexpr const char* Prefix = "acc";
  static constexpr const char* ChildDigitsStem = "ChildrenDigitCount";
  static constexpr bool HasDepts = true;
  static constexpr int DeleteFacility = 276;
  static constexpr int MoveFacility = 274, CopyFacility = 275;
  static TZfdDBGrid* Grid(List* list) { return list->dbg_Accs; }
  static bool Locate(List* list, int key) { return list->LocateAcc(key); }
  static void Delete(int key);
};

class TAccTreeCDSFrame : public TTreeScreenFrame<TAccTreeScreenKind> {
  VIVUR_CLASS(TAccTreeCDSFrame)
 public:
  explicit TAccTreeCDSFrame(TParentForm* mainForm);
  QStringList DfmResources() const override;

  TPanel* pnl_Acc = nullptr;
  TMenuItem *mi_PrintTree = nullptr, *mi_PrintMain = nullptr, *mi_PrintLevel = nullptr, *mi_PrintLeaf = nullptr,
            *mi_PrintG2 = nullptr, *mi_PrintG3 = nullptr;
  TMenuItem *mi_DetToAcc = nullptr, *mi_SetTags = nullptr;

  void DoCreate() override;
  // The print of the clicked print menu entry, with the column set of its kind.
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // ---- bulk commands ----
  void DropOnList() override;
  void MoveOrCopyNodes(const std::vector<TItemNode*>& nodes, const TTreeDropOptions& options);
  void CopyInfToChildren();
  void SetDeptOfSubgroup();
  void SetNodeDeptFree(TItemNode* node, bool deptFree);
  void SetPatternAndTags();
  void CopyDetsToAcc();
  void RenumChildren();
  void ReplaceInNames() override;

  // ---- handlers ----
  void mi_PrintClick(TObject* Sender);
  void mi_CopyInfClick(TObject* Sender);
  void mi_SetDeptClick(TObject* Sender);
  void mi_DetToAccClick(TObject* Sender);
  void mi_RenumChildrenClick(TObject* Sender);
  void mi_SetTagsClick(TObject* Sender);
  void menu_TreeViewPopup(TObject* Sender);

 protected:
  TPanel* listPanel() override { return pnl_Acc; }
};

// The open screen brought forward, or a new one (facility 141) shown in the
// main window (none in a test); the last two jump the tree to the code and
// make the list follow it, ShowAccTreeAtCode then opens the edit dialog.
TAccTreeCDSFrame* ShowAccTree(TParentForm* mainForm);
TAccTreeCDSFrame* ShowAccTreeAtCode(TParentForm* mainForm, const QString& code);
TAccTreeCDSFrame* ShowAccTreeAndLocate(TParentForm* mainForm, const QString& code);
// Makes the pickers' edit commands open the account list over the tree.
void InstallAccTreeScreen();
void EditAccFromTree(TBaseTreeFrame* tree, bool addChild);

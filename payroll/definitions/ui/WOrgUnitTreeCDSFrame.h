// The organisation-unit tree screen: the tree of units beside the list of
// one unit's children (the group), edited in the grid or in the record
// dialog, and the tree's bulk commands, each sent to the server as one
// numbered request per unit: move or copy by dropping units on the list
// (262, 263), delete with the subtree (264), renumbering of a group's
// children (265), and replacing text in the names of the listed units. The
// chooser's record dialog (TWOrgUnitTreeDlgMstCDSFrame) lists one group
// over the chooser's tree.
//
//   TWOrgUnitTreeCDSFrame::OpenWOrgUnitTree(mainForm);                         // facility 899
//   TWOrgUnitTreeCDSFrame::OpenWOrgUnitTree(mainForm, QStringLiteral("1/05"));
#pragma once

#include "payroll/definitions/ui/WOrgUnitTreeFrame.h"
#include "payroll/definitions/ui/WOrgUnitsDD_DM.h"
#include "ui/framework/CodeTreeListFrame.h"
#include "ui/framework/TreeScreenFrame.h"

#include <vector>

class TBitBtn;
class TCheckBox;
class TRadioGroup;
class TZfdDBGrid;

inline constexpr int WOrgUnitTreeFormKind = 812;
inline constexpr int WOrgUnitTreeDlgFormKind = 813;
enum : int {
  FacWOrgUnitInsert = 900,
  FacWOrgUnitEdit = 901,
  FacWOrgUnitDelete = 902,
  FacWOrgUnitMove = 903,
  FacWOrgUnitCopy = 904,
  FacWOrgUnitsDelete = 905,
  FacWOrgUnitsPrint = 906,
  FacWOrgUnitsRenum = 907
};

inline constexpr char SWOUDeleteConfirm[] = "تاييد حذف واحد سازماني تحت مكاننما.";
inline constexpr char SWOUNoChildren[] = "واحد سازماني فاقد زيرگروه است.";
inline constexpr char SWOUCopyProgress[] = "كپي واحدهاي سازماني (تعداد: %d)";
inline constexpr char SWOUMoveProgress[] = "جابجايي واحدهاي سازماني (تعداد: %d)";
inline constexpr char SWOUCopyFailed[] =
    "كپي واحدهاي سازماني با خطا مواجه شد.\r\rپيغام خطا: %s\r\rكد واحد مبداء: %s (شماره: %d)\rنام واحد مبداء: "
    "%s\r\rكد سرگروه مقصد: %s\rنام سرگروه مقصد: %s\rبا زيرگروه %d رقمي\r\rآيا كپي ساير واحدهاي سازماني را تاييد "
    "ميكنيد؟";
inline constexpr char SWOUMoveFailed[] =
    "جابجايي واحدهاي سازماني با خطا مواجه شد.\r\rپيغام خطا: %s\r\rكد واحد مبداء: %s (شماره: %d)\rنام واحد مبداء: "
    "%s\r\rكد سرگروه مقصد: %s\rنام سرگروه مقصد: %s\rبا زيرگروه %d رقمي\r\rآيا جابجايي ساير واحدهاي سازماني را تاييد "
    "ميكنيد؟";
inline constexpr char SWOUsDeleteConfirm[] =
    "تاييد حذف %d واحد سازماني انتخاب شده.\r\rتوجه: واحدهاي زيرگروه نيز حذف خواهند شد.";
inline constexpr char SWOUsDeleteProgress[] = "حذف واحدهاي سازماني (تعداد: %d)";
inline constexpr char SWOUDeleteFailed[] =
    "حذف واحد سازماني (يا يكي از زيرگروههاي آن) با خطا مواجه شد.\r\rكد واحد سازماني: %s\rنام واحد سازماني: "
    "%s\r\rپيغام خطا: %s\r\rآيا حذف ساير واحدهاي سازماني را تاييد ميكنيد؟";
inline constexpr char SWOUReplaceConfirm[] = "آيا جايگزيني نام اين واحد سازماني را تاييد ميكنيد؟";
inline constexpr char SWOUReplaceFailed[] = "خطا حين اصلاح نام واحد سازماني\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";

// The list of one group's units in number order (ui/framework/CodeTreeListFrame.h):
// the new row's defaults from its group, and the rights 900 to 902.
class TWOrgUnitTreeBaseCDSFrame : public TCodeTreeListFrame, public IWOrgUnitVDataSource {
  VIVUR_CLASS(TWOrgUnitTreeBaseCDSFrame)
 public:
  TWOrgUnitTreeBaseCDSFrame(TParentForm* mainForm, int formDef);
  QStringList DfmResources() const override;

  TZfdDBGrid* dbg_OrgUnits = nullptr;

  virtual TWOrgUnitTreeFrame* GetTreeFrame() = 0;
  TBaseTreeFrame* TreePanel() override;
  // 1 the group's code, 2 its name, 3 the level of its units, 4 their
  // digit count.
  virtual QVariant GetReportVariable(int number);
  void GetWOrgUnitVData(const TDataDef* dataDef, int contentId, QVariant& value) override;
  bool LocateUnit(int key) { return LocateKey(key); }
  // The group's highest number plus 1; -1 when it needs more digits.
  int NextUnitNumber() { return ProposeNum(); }

 protected:
  void FillNewRow() override;
};

// The dialog of one row of the screen's list; insert and delete need full
// use of payroll.
class TWOrgUnitTreeDlgFrame : public TCodeTreeDlgFrame {
  VIVUR_CLASS(TWOrgUnitTreeDlgFrame)
 public:
  explicit TWOrgUnitTreeDlgFrame(TWOrgUnitTreeBaseCDSFrame* list);
};

// What a drop of units on a group does: a move, or a copy (with the
// children when asked); kept for the run of the program.
struct TWOrgUnitDropChoice {
  bool Copy = false;
  bool WithChildren = false;
};

class TWOrgUnitDropDlg : public TForm {
  VIVUR_CLASS(TWOrgUnitDropDlg)
 public:
  explicit TWOrgUnitDropDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TRadioGroup* rg_OpKind = nullptr;
  TCheckBox* cb_CopyChildren = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Prepare(int count, const TWOrgUnitDropChoice& choice);
  TWOrgUnitDropChoice Answers() const;
  void rg_OpKindClick(TObject* Sender);

  // Asks about `count` units; on OK writes the answers back and gives true.
  static bool Execute(int count, bool& copy, bool& withChildren);
};

struct TWOrgUnitTreeScreenKind {
  using List = TWOrgUnitTreeBaseCDSFrame;
  using Tree = TWOrgUnitTreeFrame;
  using Dlg = TWOrgUnitTreeDlgFrame;
  static const TTreeScreenTexts Texts;
  static constexpr const char* Prefix = "ou";
  static constexpr const char* ChildDigitsStem = "CDC";
  static constexpr bool HasDepts = false;
  static constexpr int DeleteFacility = FacWOrgUnitsDelete;
  static constexpr int MoveFacility = FacWOrgUnitMove, CopyFacility = FacWOrgUnitCopy;
  static TZfdDBGrid* Grid(List* list) { return list->dbg_OrgUnits; }
  static bool Locate(List* list, int key) { return list->LocateUnit(key); }
  static void Delete(int key) { WOrgUnitsDD().DeleteUnit(key); }
};

// The units a renumbering reaches below a unit (the unit left out).
int CountWOrgUnitsBelow(const QString& code);

class TWOrgUnitTreeCDSFrame : public TTreeScreenFrame<TWOrgUnitTreeScreenKind> {
  VIVUR_CLASS(TWOrgUnitTreeCDSFrame)
 public:
  explicit TWOrgUnitTreeCDSFrame(TParentForm* mainForm);
  QStringList DfmResources() const override;

  TPanel* pnl_Clt = nullptr;
  TMenuItem *mi_PrintTree = nullptr, *mi_PrintList = nullptr;

  void DoCreate() override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // ---- bulk commands ----
  void DropOnList() override;
  void MoveOrCopyNodes(const std::vector<TItemNode*>& nodes, const TWOrgUnitDropChoice& choice);
  void RenumChildren();
  void ReplaceInNames() override;
  // Moves the list to the unit and opens its row.
  void JumpAndEdit(const QString& code);

  // ---- handlers ----
  void mi_PrintClick(TObject* Sender);
  void mi_RenumChildrenClick(TObject*) { RenumChildren(); }
  void menu_TreeViewPopup(TObject* Sender);

  // Facility 899: the screen in the main window (none in a test), its tree
  // loaded; with a code the list moves to that unit.
  static TWOrgUnitTreeCDSFrame* OpenWOrgUnitTree(TParentForm* mainForm, const QString& code = {});

 protected:
  TPanel* listPanel() override { return pnl_Clt; }
};

// The units of one group in a modal window over a chooser's tree; the base
// list does the editing and keeps that tree up to date.
class TWOrgUnitTreeDlgMstCDSFrame : public TWOrgUnitTreeBaseCDSFrame {
  VIVUR_CLASS(TWOrgUnitTreeDlgMstCDSFrame)
 public:
  // node: the group whose units are listed (none: the root).
  TWOrgUnitTreeDlgMstCDSFrame(TWOrgUnitTreeFrame* tree, TItemNode* node);
  void DoCreate() override;
  TWOrgUnitTreeFrame* GetTreeFrame() override { return tree_; }

  // Facility 899. add: a new unit under the selected one (an operational
  // unit stops silently); else the selected unit among its group's.
  static void EditUnit(TWOrgUnitTreeFrame* tree, bool add);

 private:
  TWOrgUnitTreeFrame* tree_;
  TItemNode* node_;
};

// The tree of every coded hierarchy (accounts, details, goods, centres,
// locations ...): loaded lazily, one grouped query per expanded node that
// also counts each child's own children, so that expand buttons are right
// without reading deeper. It jumps to a typed code, finds items by name
// (forward, backward, over the whole tree) and keeps single nodes up to
// date after an item was saved, renamed or deleted, so the tree is never
// reloaded after an edit. It knows no table: descendants supply the SQL
// texts (after the word "select", with one "%s" for the parent condition)
// through the virtual operations.
//
//   class TAccTreeFrame : public TBaseTreeFrame { QString GetChildrenSQL() override; ... };
//   frame->LoadTree(-1);             // the root and its children
//   frame->JumpToCode("1/2/3", false);
//
// Children-query rows are read by position: key, code, name, level, child
// count, children digit count, number, kind, department-free flag.
#pragma once

#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"

#include <functional>
#include <memory>

class TCodeJumpForm;
class TImageList;
class TLabel;
class TNameJumpForm;
class TOrvaCDS;
class TPanel;
class TToolBar;
class TToolButton;
class TZfdCodeEdit;

inline constexpr char SCodeNotFound[] = "کد موردنظر (%s) يافت نشد.";
inline constexpr char SNameNotFound[] = "نام موردنظر (%s) يافت نشد.";
inline constexpr char SCursorAtTreeTop[] = "مکان نما در بالاترين سطح درخت قرار دارد.";
inline constexpr char SItemNodeNotFound[] = "Could not find ItemNode [ItemKey=%d].";

// A node of the tree: the item it shows and what is known of its children.
class TItemNode : public TTreeNode {
 public:
  explicit TItemNode(TTreeNodes* owner) : TTreeNode(owner) {}
  int ItemKey = 0;  // -1 for the root
  bool Loaded = false;
  int ChildCount = 0;
  int ChildDigitCount = 0;  // above 0 when the item may have children
  QString Code;
  QString Name;
  int Level = 0;
  int Num = 0;
  int Kind = 0;
  bool Moved = false;
  bool Copied = false;
  bool DeptFree = false;
};

// A node's text: its name, the right-to-left mark, two spaces, its code.
QString ItemNodeText(const QString& name, const QString& code);

class TBaseTreeFrame : public TFrame {
  VIVUR_CLASS(TBaseTreeFrame)
 public:
  explicit TBaseTreeFrame(TComponent* owner);
  ~TBaseTreeFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TPanel* pnl_Top = nullptr;
  TLabel* lbl_Caption = nullptr;
  TToolBar* tb_Tree = nullptr;
  TToolButton *btn_EditChildren = nullptr, *btn_Edit = nullptr, *btn_Sync = nullptr, *sep_1 = nullptr,
              *btn_Delete = nullptr, *sep_2 = nullptr, *btn_SearchCode = nullptr, *btn_SearchName = nullptr,
              *btn_SelectByName = nullptr, *btn_SelectByList = nullptr;
  TTreeView* trv_Main = nullptr;
  TImageList* imgl_Tree = nullptr;
  TImageList* imgl_ToolBar = nullptr;

  std::function<void(TItemNode* Node)> OnChildrenLoaded;
  TCodeJumpForm* CodeJumpForm = nullptr;
  TNameJumpForm* NameJumpForm = nullptr;
  std::unique_ptr<TOrvaCDS> QueryCDS;
  int FilterValue = -1;

  // ---- virtual operations ----
  virtual void SetChildrenQuery(int parentKey, const QString& sql);
  virtual QString GetChildrenSQL() { return QString(); }
  virtual QString GetChildCountSQL() { return QString(); }
  virtual QString GetMaxChildNumSQL() { return QString(); }
  virtual QString GetRootCaption() { return QString(); }
  virtual int GetRootChildDigitCount() { return 0; }
  // After a node was made or changed, the root (key -1) included.
  virtual void NodeUpdated(TItemNode* Node) {}
  virtual void SetNameSearchQuery(const QString& Name, int SearchKind, int Scope, bool Again);
  virtual QString GetNameSearchSQL(int Scope, bool Again) { return QString(); }
  virtual void SetupCodeEdit(TZfdCodeEdit* Edit) {}
  virtual bool AcceptRow() { return true; }
  virtual QString NameNotFoundText(const QString& Name);

  // ---- operations ----
  void LoadTree(int filterValue);
  void ResetTree();
  void ClearTree();
  TItemNode* RootNode() const;
  TItemNode* SelectedNode() const;
  void ReloadChildren(TItemNode* Node) { LoadChildren(Node); }
  int GetMaxChildNum(int Key);
  int GetChildCount(int Key);
  void RefreshItemNode(TItemNode* Parent, int Key, const QString& Code, const QString& Name, int ChildDigitCount,
                       int Num, bool DeptFree, int Kind);
  void RenameItemNode(TItemNode* Parent, int Key, const QString& Name);
  void RemoveItemNode(TItemNode* Parent, int Key);
  TItemNode* FindItemNode(int Key, int Level);
  void JumpToCode(const QString& Code, bool SelectRoot);
  void SearchByName(const QString& Name, int SearchKind, int Scope, bool Again);

  // ---- handlers ----
  void trv_MainChange(TObject* Sender, TTreeNode* Node);
  void trv_MainCompare(TObject* Sender, TTreeNode* Node1, TTreeNode* Node2, int Data, int& Compare);
  void trv_MainCreateNodeClass(TObject* Sender, TTreeNodeClass& NodeClass);
  void trv_MainExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
  void btn_SearchCodeClick(TObject* Sender);
  void btn_SearchNameClick(TObject* Sender);
  void DoCodeJump(TObject* Sender);
  void DoCodeEllipsis(TObject* Sender);
  void NameSearchClick(TObject* Sender);

 protected:
  void AddRootNode();
  void PrepareParentQuery(int key, const QString& sql);
  void LoadChildren(TItemNode* Node);
  TItemNode* AddItemNode(TItemNode* Parent, int Key, const QString& Code, const QString& Name, int Level,
                         int ChildCount, int ChildDigitCount, int Num, int Kind, bool DeptFree);
  void UpdateChildCount(TItemNode* Node);
  void InitRootNode();
  TItemNode* FindChildByKey(TItemNode* Parent, int Key) const;
  TItemNode* FindChildByNum(TItemNode* Parent, int Num) const;
  TItemNode* SearchItemNode(int Key, int Level);

 private:
  void fillItemNode(TItemNode* node, int Key, const QString& Code, const QString& Name, int Level, int ChildCount,
                    int ChildDigitCount, int Num, int Kind, bool DeptFree);
  int singleInt(const std::function<void()>& prepare);
  void selectOrNotify(TItemNode* node);
};

// The balance trees: the chart of accounts as a tree beside a balance list
// of kind 6 (the sub-accounts of the tree's chosen account, the top
// accounts for the root). A node carries the sums of the balance window's
// last read under its code, whatever the list's conditions, and the grid
// under the tree shows the chosen node's turnover and remainders; moving
// in the tree or in the list keeps the two in step.
//
//   ShowTree4(window);   // conditions dialog, read, docked, tree loaded
#pragma once

#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "platform/rtl/Currency.h"
#include "ui/framework/BaseTreeFrame.h"

#include <array>

class TBaseTreeFrame;
class TSplitter;
class TStringGrid;

inline constexpr char SBalAccLeftOut[] =
    "حساب موردنظر يافت نشد. اين حساب در اثر شرايط گردش و مانده، از گزارش حذف شده است.";
inline constexpr char SBalDetLeftOut[] =
    "تفصيلي موردنظر يافت نشد. اين تفصيلي در اثر شرايط گردش و مانده، از گزارش حذف شده است.";

// A node of the four-column tree: the turnover under its code.
class TBalNode : public TItemNode {
 public:
  using TItemNode::TItemNode;
  Currency Deb, Cre;
  Currency RemDeb() const { return Deb > Cre ? Deb - Cre : Currency(); }
  Currency RemCre() const { return Cre > Deb ? Cre - Deb : Currency(); }
};

// A node of the eight-column tree: the three stored pairs (groups 1, 2
// and 4) and what they make.
class TBal8Node : public TItemNode {
 public:
  using TItemNode::TItemNode;
  Currency Deb1, Cre1, Deb2, Cre2, Deb4, Cre4;
  Currency Deb5() const { return Deb1 + Deb2 + Deb4; }
  Currency Cre5() const { return Cre1 + Cre2 + Cre4; }
  static Currency RemOf(Currency a, Currency b) { return a > b ? a - b : Currency(); }
  Currency RemDeb1() const { return RemOf(Deb1, Cre1); }
  Currency RemCre1() const { return RemOf(Cre1, Deb1); }
  Currency RemDeb2() const { return RemOf(Deb2, Cre2); }
  Currency RemCre2() const { return RemOf(Cre2, Deb2); }
  Currency RemDeb4() const { return RemOf(Deb4, Cre4); }
  Currency RemCre4() const { return RemOf(Cre4, Deb4); }
  Currency RemDeb5() const { return RemOf(Deb5(), Cre5()); }
  Currency RemCre5() const { return RemOf(Cre5(), Deb5()); }
};

// The detail trees' nodes are the same.
using TDBalNode = TBalNode;
using TDBal8Node = TBal8Node;

// The tree side both columns (and both the account and the detail trees)
// share; the frame is its list, the list's side picks the tree.
class TBalTreePart {
 public:
  explicit TBalTreePart(TAccBalRepFrame* list) : list_(list) {}

  TPanel *pnl_Tree = nullptr, *pnl_Rep = nullptr;
  TSplitter* spl_Tree = nullptr;
  // The chart of accounts, or the details' tree.
  TBaseTreeFrame* TreeFrame = nullptr;
  TStringGrid* grd_Tree = nullptr;
  TToolButton *sep_Level = nullptr, *btn_NextLevel = nullptr, *btn_PrevLevel = nullptr;

  void Build();
  void ShowChildrenOf(TItemNode* node);
  void FillNodeAmounts(TItemNode* parent);
  void LocateAccount(int key);
  void FillGrid(TItemNode* node);
  void LoadTree();
  void AfterRefresh();
  bool KeyDown(quint16& key, TShiftState shift);

  void btn_EditChildrenClick();
  void btn_EditClick();
  void btn_SyncClick();
  void btn_NextLevelClick();
  void btn_PrevLevelClick();
  // Floating or docking: the list back on the top accounts and the tree
  // emptied first, the tree loaded again afterwards (also when the switch
  // failed).
  void btn_FloatDockClick();

 private:
  bool listBrowsing() const;
  TAccBalRepFrame* list_;
  int parentLevel_ = 0;
};

// The tree frames of four and eight columns: the list is the flat frame
// of kind 6, the tree its TBalTreePart.
#define VIVUR_BAL_TREE_FRAME(Name, Base, Window)                                \
  class Name : public Base {                                                    \
    VIVUR_CLASS(Name)                                                           \
   public:                                                                      \
    Name(Window* window, TChildFrame* parentFrame, int formDef);                \
    TBalTreePart& Tree() { return tree_; }                                      \
    void ShowChildrenOf(TItemNode* node) { tree_.ShowChildrenOf(node); }        \
    void FillNodeAmounts(TItemNode* parent) { tree_.FillNodeAmounts(parent); }  \
    void LocateAccount(int key) { tree_.LocateAccount(key); }                   \
    void LocateListDetail(int key) { tree_.LocateAccount(key); }                \
    void ShowNodeChildren(TItemNode* node) { tree_.ShowChildrenOf(node); }      \
    void AddChildBalances(TItemNode* parent) { tree_.FillNodeAmounts(parent); } \
    void DoCreate() override;                                                   \
    void FrameKeyDown(quint16& key, TShiftState shift) override;                \
    void RefreshData(bool closeOnFail) override;                                \
                                                                                \
   private:                                                                     \
    TBalTreePart tree_{this};                                                   \
  };

VIVUR_BAL_TREE_FRAME(TTree4CDSFrame, TRep4CDSFrame, TBalCenterFrame)
VIVUR_BAL_TREE_FRAME(TTree8CDSFrame, TRep8CDSFrame, TBalCenterFrame)

// The window's tree item: kind 6, then the tree loaded with the chosen
// department (-1 for all).
void ShowTree4(TBalCenterFrame* window);
void ShowTree8(TBalCenterFrame* window);
void RegisterBalanceTrees();

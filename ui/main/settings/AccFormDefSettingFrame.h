// The definition-choice pages of the settings dialog: for each screen or
// report kind, which stored form definition or column set replaces the
// built-in one, at the system's level or the user's. The base page serves a
// node of one kind; TAccFormDefSettingFrame a node that pairs an amounts
// kind with its quantities kind, TWTRFormDefSettingFrame a node of one kind
// for one payroll event kind.
//
// A choice that matches no stored row (a deleted definition) selects
// nothing, and the node keeps its number unless the user picks a row.
#pragma once

#include "client/ui/OrvaSettingsDlg.h"

#include <vector>

class TAccSettingNode;
class TBevel;

// Node types of the definition choices (TAccSettingNode::PageId).
enum : int {
  DefFormNode = 1,
  DefMDNode = 2,
  DefPairedFormNode = 3,
  DefPairedMDNode = 4,
  DefWTRFormNode = 79,
  DefWTRMDNode = 80,
};

inline constexpr char SFormDefsQueryAcc[] =
    "fd_Kind, fd_Num, fd_OrvaId, fd_Name, fd_WTransKindKey from _FormDef order by fd_Kind, fd_WTransKindKey, fd_Order";
inline constexpr char SMDDefsQueryAcc[] =
    "pmd_Kind, pmd_Num, pmd_OrvaId, pmd_Desc, pmd_WTransKindKey from _PrnMetaData order by pmd_Kind, "
    "pmd_WTransKindKey, pmd_Order";

// One stored definition row, with the payroll event kind it is made for.
class TAccFormDefItem : public TFormDefItem {
  VIVUR_CLASS(TAccFormDefItem)
 public:
  explicit TAccFormDefItem(TCollection* c) : TFormDefItem(c) {}
  int WTransKindKey = 0;  // 0: an ordinary row
};

class TAccFormDefItems : public TFormDefItems {
 public:
  TAccFormDefItems();
  TAccFormDefItem* Add() { return static_cast<TAccFormDefItem*>(TFormDefItems::Add()); }
  TAccFormDefItem* Items(int i) const { return static_cast<TAccFormDefItem*>(TFormDefItems::Items(i)); }
};

// Fills a list with the rows of one flag and kind (and event kind, unless
// wTransKindKey is below 0), in collection order; selects the row whose
// number is `num` (a number below 0: the shipped row of that maker id), or
// none. Answers the rows listed.
std::vector<const TAccFormDefItem*> FillDefList(TComboBox* list, const TFormDefItems* items, bool columnSets, int kind,
                                                int wTransKindKey, int num);

// The pages of TAccSettingNode types; each keeps its own current node.
class TAccDefFrameBase : public TOrvaFormDefSettingFrame {
 public:
  explicit TAccDefFrameBase(TComponent* owner) : TOrvaFormDefSettingFrame(owner) {}
  void SelectNode(TTreeNode* node) override;
  void RefreshNode() override;
  void RefreshIfVisible() override;
  // The first row: the node's own kind.
  void LoadNode() override;
  void SaveNode() override;
  TAccSettingNode* Node() const { return node_; }

 protected:
  virtual bool IsOwnType(int pageId) const = 0;
  // The buttons of the current node (system mode only).
  virtual void ShowButtons(bool systemMode) = 0;
  TAccSettingNode* node_ = nullptr;
  std::vector<const TAccFormDefItem*> shown_;
};

// Types 3 and 4: the amounts kind above, the quantities kind below.
class TAccFormDefSettingFrame : public TAccDefFrameBase {
  VIVUR_CLASS(TAccFormDefSettingFrame)
 public:
  explicit TAccFormDefSettingFrame(TComponent* owner) : TAccDefFrameBase(owner) {}
  void AfterConstruction() override;
  void Init(TFormDefItems* items, bool userMode) override;
  void SaveNode() override;
  void LoadNode() override;
  void FillDefinitions() override;

  TBevel* bvl_NF = nullptr;
  TCheckBox* cb_NFRemove = nullptr;
  TLabel* lbl_NFFormDefs = nullptr;
  TComboBox* cb_NFFormDefs = nullptr;
  TButton* btn_NFZfd = nullptr;
  TButton* btn_NFZpd = nullptr;
  TButton* btn_NFMD = nullptr;

  void cb_NFRemoveClick(TObject* Sender);
  // Both rows' buttons: the row decides the kind.
  void openDesigner(TObject* Sender, int dialog);

 protected:
  bool IsOwnType(int pageId) const override { return pageId == DefPairedFormNode || pageId == DefPairedMDNode; }
  void ShowButtons(bool systemMode) override;

 private:
  std::vector<const TAccFormDefItem*> nfShown_;
};

// Types 79 and 80: one kind for one payroll event kind.
class TWTRFormDefSettingFrame : public TAccDefFrameBase {
  VIVUR_CLASS(TWTRFormDefSettingFrame)
 public:
  explicit TWTRFormDefSettingFrame(TComponent* owner) : TAccDefFrameBase(owner) {}
  void AfterConstruction() override;
  void FillDefinitions() override;

 protected:
  bool IsOwnType(int pageId) const override { return pageId == DefWTRFormNode || pageId == DefWTRMDNode; }
  void ShowButtons(bool systemMode) override;
};

// The template choosers: the print templates of one report kind as the
// definition dialog's tree, read once, one of them picked.
//
//   TTmplSelectDlg               the base: a template of the kind (any in
//                                the dialog of the general templates).
//   TSelectParentForXMLZpdDlg    the parent of an imported template; any
//                                template, general ones included.
#pragma once

#include "platform/ui/Forms.h"

class IAppServer;
class TButton;
class TLabel;
class TOrvaCDS;
class TTreeNode;
class TTreeView;

#include <memory>

inline constexpr char STmplNotSelected[] =
    "فرم چاپي انتخاب نشده يا نادرست است. (انتخاب فرمهاي عمومي سيستم مجاز نيست)";

class TTmplSelectDlg : public TForm {
  VIVUR_CLASS(TTmplSelectDlg)
 public:
  TTmplSelectDlg(TComponent* owner, int kind, IAppServer* broker);
  ~TTmplSelectDlg() override;
  void AfterConstruction() override;

  std::unique_ptr<TOrvaCDS> ZpdDefCDS;
  TTreeView* TheTreeView = nullptr;
  TLabel* lbl_Tree = nullptr;
  TButton *btn_OK = nullptr, *btn_Cancel = nullptr;

  // ---- introduced operations, in slot order
  virtual void SetKind(int kind);
  // Raises when the choice cannot be accepted (the dialog stays open).
  virtual void CheckSelection();
  virtual bool IsSelectableNode(TTreeNode* node) const;

  int Kind() const { return kind_; }
  // The selected template's number; -1 when it cannot be chosen.
  int GetSelectedNum() const;
  void SelectNum(int num);

  void TheTreeViewChange(TObject* sender, TTreeNode* node);
  void TheTreeViewDblClick(TObject* sender);
  void FormCloseQuery(TObject* sender, bool& canClose);

 protected:
  void DestroyingHook() override;
  // Where the subclasses put their controls above the tree.
  int TreeTop = 24;
  // A label above the tree, as wide as it.
  TLabel* AddLabel(const char* name, int top, const QString& text);

 private:
  int kind_ = -1;
  int initialKind_ = 0;
};

class TSelectParentForXMLZpdDlg : public TTmplSelectDlg {
  VIVUR_CLASS(TSelectParentForXMLZpdDlg)
 public:
  using TTmplSelectDlg::TTmplSelectDlg;
  void AfterConstruction() override;
  TLabel *lbl_Msg = nullptr, *lbl_ZpdName = nullptr, *lbl_ParentName = nullptr;
  bool IsSelectableNode(TTreeNode* node) const override;
};

// The parent chooser of an imported template: true on OK with the chosen
// number in `parentNum` (which also preselects a node when above 0).
bool SelectParentForXMLZpd(const QString& templateName, const QString& parentName, int kind, int& parentNum,
                           IAppServer* broker);

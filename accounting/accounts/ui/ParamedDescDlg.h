// The dialogs that edit a description template: a tree of the placeholders
// a module offers beside the template's edit. A double click on a
// placeholder, Enter on the tree or the copy button puts its code at the
// caret (over any selection). TParamedDescDlg is the base each module's
// dialog derives from (its tree and codes); TParamedDescEdtDlg edits a
// one-line description; TInvDescGenDlg offers the inventory placeholders.
//
//   QString desc = rule->FieldByName("itdr_TransDesc")->AsString();
//   if (TInvDescGenDlg::Execute(TInvDescMode::Line, desc)) ...
#pragma once

#include "accounting/accounts/ui/DescMngr.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"

class TBitBtn;
class TEdit;
class TLabel;
class TMemo;

// A placeholder (or group) of the tree.
class TDescTreeNode : public TTreeNode {
 public:
  explicit TDescTreeNode(TTreeNodes* owner) : TTreeNode(owner) {}
  int Group = 0;
  int Id = 0;  // 0: a group node
};

class TParamedDescDlg : public TForm {
  VIVUR_CLASS(TParamedDescDlg)
 public:
  explicit TParamedDescDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TTreeView* trv_Descs = nullptr;
  TMemo* mem_Desc = nullptr;
  TBitBtn *btn_Copy = nullptr, *btn_Ok = nullptr, *btn_Cancel = nullptr;

  virtual void BuildTree() {}
  virtual QString GetParamCaption(int group, int id) { return QString(); }
  virtual QString GetParamCode(int group, int id) { return QString(); }
  // Runs when the dialog closes with OK; raising keeps it open.
  virtual void CheckInput() {}
  virtual QString GetDescText();
  virtual void SetDescText(const QString& text);
  // Puts the code at the caret of the template's edit and focuses it.
  virtual void InsertCode(const QString& code);
  // Builds the tree, shows the template; true on OK.
  virtual bool Execute(QString& desc);
  virtual QString GetResult() { return GetDescText(); }

  TDescTreeNode* AddParamNode(TTreeNode* parent, int group, int id);
  TDescTreeNode* AddGroupNode(TTreeNode* parent, const QString& caption);
  // The selected leaf's code into the template (nothing on a group).
  void InsertSelectedCode();
};

// A one-line description ("تعيين شرح").
class TParamedDescEdtDlg : public TParamedDescDlg {
  VIVUR_CLASS(TParamedDescEdtDlg)
 public:
  explicit TParamedDescEdtDlg(TComponent* owner) : TParamedDescDlg(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_ResultDesc = nullptr;
  TEdit* edt_ResultDesc = nullptr;

  QString GetDescText() override;
  void SetDescText(const QString& text) override;
  void InsertCode(const QString& code) override;
};

// The inventory placeholders of a sheet or a line, with two-digit codes.
class TInvDescGenDlg : public TParamedDescDlg {
  VIVUR_CLASS(TInvDescGenDlg)
 public:
  explicit TInvDescGenDlg(TComponent* owner) : TParamedDescDlg(owner) {}
  TInvDescMode Mode = TInvDescMode::Line;

  static bool Execute(TInvDescMode mode, QString& desc);
  using TParamedDescDlg::Execute;

  void BuildTree() override;
  QString GetParamCaption(int group, int id) override;
  QString GetParamCode(int group, int id) override;
};

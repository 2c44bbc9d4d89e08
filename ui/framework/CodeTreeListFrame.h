// What the grids beside the code trees share (centres, goods, organisation
// units): the list of one group's children in number order, taken from the
// tree node the user chose; the group's virtual fields; the number range
// and the next number of a new row; the rights of each change (a group's
// twin facility, the renaming one) asked of the user for his sake (the
// server asks them again); and the tree node that follows every saved
// change. Each grid gives its columns, facilities and new-row defaults.
#pragma once

#include "ui/framework/MasterCDSFrame.h"

class TBaseTreeFrame;
class TItemNode;

// The group whose children the grid shows; the root has key -1.
struct TCodeTreeGroup {
  int Key = -1;
  QString Code;
  QString Name;
  int Level = 0;
  int ChildDigitCount = 0;
};

// The columns and facilities of one tree; a facility 0 is not asked.
struct TCodeTreeListSpec {
  const char* Prefix;  // "ic", "mat", "ou"
  int Insert, InsertGroup, Edit, EditGroup, Delete, DeleteGroup, Rename;
  const char* DeleteQuestion;
  unsigned AskKeyMessage;  // the main window asks the current row's key (0: none)
  // The software kinds (bits) whose full use allows changes: inventory or
  // sales unless a tree says otherwise.
  unsigned FullUseKinds = (1u << 2) | (1u << 3);
  void (*AfterSave)() = nullptr;  // after each saved change (the open lists)
};

class TCodeTreeListFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TCodeTreeListFrame)
 public:
  TCodeTreeListFrame(TParentForm* mainForm, TDataDef* dataDef, int formDef, const TCodeTreeListSpec& spec);
  void AfterConstruction() override;

  TCodeTreeGroup Group;
  // The key of the row being deleted, for the tree after the delete.
  int DeletedKey = 0;

  // ---- virtual operations ----
  // The tree panel the grid follows (none: nothing to follow).
  virtual TBaseTreeFrame* TreePanel() = 0;
  // The new row's values from its group, inside the step that cancels the
  // insert on any error.
  virtual void FillNewRow() = 0;
  // The virtual fields: 1 the group's code, 2 its name, 3 the level of its
  // children, 4 their digit count.
  void GetVirtualValue(int contentId, QVariant& value);

  // ---- the group ----
  void SetGroup(TItemNode* node);
  // Shows the node's children: nothing in the designer, or when
  // they are shown already.
  void ShowGroup(TItemNode* node);
  void OpenGroup(TItemNode* node) { ShowGroup(node); }
  void ShowChildren(TItemNode* node) { ShowGroup(node); }
  bool LocateKey(int key);
  bool LocateItem(int key) { return LocateKey(key); }
  // The group's highest number plus 1; -1 when it would need more digits.
  int ProposeNum();

  // ---- overrides ----
  void DoCreate() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;

  // ---- handlers ----
  void DynCDSAfterInsert(TDataSet* DataSet);
  void DynCDSBeforePost(TDataSet* DataSet);
  void DynCDSAfterOpen(TDataSet* DataSet);
  void AfterAutoApply(TOrvaCDS* Sender, bool AfterDelete);
  // The name the tree screens' frame calls it by.
  void DynCDSAfterAutoApply(TOrvaCDS* Sender, bool AfterDelete) { AfterAutoApply(Sender, AfterDelete); }
  void btn_RefreshClick(TObject* Sender);

 protected:
  QString col(const char* stem) const;
  // The stored row changes the column (an existing row only).
  bool changes(const char* stem) const;
  // A further check of the stored row before an edit or a delete.
  virtual void checkRow() {}
  // The facilities of a stored row's changes, before the renaming one.
  virtual void checkChangeRights() {}
  // What the row must hold, after the rights.
  virtual void checkPostRow() {}
  // The facility when the user lacks it: the application's refusal.
  static void require(int facility);
  friend class TCodeTreeDlgFrame;
  // The user holds full use of one of the spec's software kinds.
  bool fullUse() const;
  TCodeTreeListSpec spec_;

 private:
  void applyGroupFilter();
  void limitNumber();
  bool groupShown_ = false;
};

// The dialog of one row of the grid: a centred dialog whose insert and
// delete need the list's full use. Closed with Cancel while the
// row is edited, it drops the row's edit and with it the changes waiting to
// be applied; any other close posts the row when it was modified.
class TCodeTreeDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TCodeTreeDlgFrame)
 public:
  TCodeTreeDlgFrame(TCodeTreeListFrame* list, int formKind);
  void DoCreate() override;
  bool CanClose() override;

 private:
  TCodeTreeListFrame* list_;
};

// The window a tree picker opens over the selected node: for a new child the
// selected group itself (an operational node stops silently), else the
// group above the selected item with that item made current.
struct TNodeWindowPlace {
  TItemNode* Group = nullptr;
  int LocateKey = 0;
};
TNodeWindowPlace NodeWindowPlace(TBaseTreeFrame* tree, bool addChild);
// The list made for the place, a new row begun or the item made current,
// shown modally and freed however it ends.
void RunNodeWindow(TCodeTreeListFrame* list, bool addChild, int locateKey);

// The list of one group's geographic locations that the location screens
// are built on: it shows the children of the group chosen in its tree, in
// number order, and edits them. A new location takes its number, its
// sub-group shape, a name prefix and its category from its group and the
// login's code structure; each change asks its facility (the server checks
// again); after each saved change the tree follows. The group dialog shows
// one group's list modally for the tree's add-child and edit commands.
//
//   class TMyList : public TGeoLocTreeBaseCDSFrame {
//     TGeoLocTreeFrame* GetTreeFrame() override { return tree; }
//   };
//   ShowGeoLocGroupDlg(tree, true);   // a new child of the selected node
#pragma once

#include "office/geo/ui/GeoLocsDD_DM.h"
#include "ui/framework/MasterCDSFrame.h"

class TGeoLocTreeFrame;
class TGeoLocTreeDlgFrame;
class TItemNode;
class TZfdDBGrid;

inline constexpr char SGeoLocDeleteConfirm[] = "تاييد حذف محل جغرافيايي تحت مكاننما.";
// The form-definition kind of the location dialogs.
inline constexpr int GeoLocDlgFormKind = 10;

// The group whose children the list shows; the root has key -1.
struct TGeoLocGroup {
  int Key = -1;
  QString Code;
  QString Name;
  int Level = 0;
  int ChildDigitCount = 0;
};

class TGeoLocTreeBaseCDSFrame : public TMasterCDSFrame, public IGeoLocGroupFrame {
  VIVUR_CLASS(TGeoLocTreeBaseCDSFrame)
 public:
  // Owned by the main window, under its home frame (none in a test).
  TGeoLocTreeBaseCDSFrame(TParentForm* mainForm, int formDef);
  QStringList DfmResources() const override;

  TZfdDBGrid* dbg_GeoLocs = nullptr;
  TGeoLocTreeDlgFrame* DlgFrame = nullptr;

  TGeoLocGroup Group;
  // The key of the row being deleted, for the tree after the delete.
  int DeletedKey = 0;

  // ---- virtual operations ----
  virtual TGeoLocTreeFrame* GetTreeFrame() = 0;
  // 1 the group's code, 2 its name, 3 its level plus one, 4 its children's digits.
  void GetVirtualValue(int contentId, QVariant& value) override;

  // ---- the group ----
  void SetGroup(TItemNode* node);
  // Shows the node's children (nothing when they are shown already).
  void ShowGroup(TItemNode* node);
  bool LocateKey(int key);
  // The group's largest number plus 1; -1 when that has too many digits.
  int NextGroupNum();

  // ---- overrides ----
  void DoCreate() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  // ---- handlers ----
  void DynCDSAfterInsert(TDataSet* DataSet);
  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSAfterAutoApply(TOrvaCDS* Sender, bool AfterDelete);
  void btn_RefreshClick(TObject* Sender);
  void btn_EditByDlgClick(TObject* Sender);

 private:
  void applyGroupFilter();
  void fillNewGeoLoc();
  bool groupShown_ = false;
};

// The dialog of the list's current row.
class TGeoLocTreeDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TGeoLocTreeDlgFrame)
 public:
  explicit TGeoLocTreeDlgFrame(TGeoLocTreeBaseCDSFrame* list);
  ~TGeoLocTreeDlgFrame() override;
  QStringList DfmResources() const override;
  void DoCreate() override;
  // The dialog of the definition dialogs' default form, on a list of its
  // own that it frees.
  static TGeoLocTreeDlgFrame* CreateForDefinitions();

 private:
  TGeoLocTreeBaseCDSFrame* ownedList_ = nullptr;
};

// The list of one group shown modally for the tree it was opened from.
class TGeoLocTreeDlgMstCDSFrame : public TGeoLocTreeBaseCDSFrame {
  VIVUR_CLASS(TGeoLocTreeDlgMstCDSFrame)
 public:
  TGeoLocTreeDlgMstCDSFrame(TGeoLocTreeFrame* tree, TItemNode* node);
  TGeoLocTreeFrame* TreeFrame = nullptr;
  TItemNode* Node = nullptr;
  TGeoLocTreeFrame* GetTreeFrame() override { return TreeFrame; }
  bool CanClose() override;
};

// With addChild: a new location under the tree's selected node (nothing
// for an operational one); else the selected node's group positioned on
// it. Facility 25.
void ShowGeoLocGroupDlg(TGeoLocTreeFrame* tree, bool addChild);

// The list of one group's detail accounts that every detail-editing screen
// is built on: it shows the children of the group chosen in its tree that
// the user may see, in number order, and edits them. A new detail gets its
// number, structure, class, name and department from its group and the
// system information; each change asks the rights the user needs (the
// server checks every change again) and the checks before posting; after
// each saved change the tree follows.
//
//   class TMyList : public TDetTreeBaseCDSFrame {
//     TDetTreeFrame* GetTreeFrame() override { return tree; }
//   };
//   list->ShowGroup(tree->SelectedNode());
#pragma once

#include "accounting/accounts/ui/VirtualValueFrame.h"
#include "ui/framework/MasterCDSFrame.h"

#include <functional>

class TDetTreeFrame;
class TItemNode;
class TZfdDBGrid;

inline constexpr char SDetDeleteConfirm[] = "تاييد حذف تفصيلي تحت مكاننما.";
inline constexpr char SDetDeptMissing[] = "تفصيلي \"وابسته به يك بخش\" تعريف شده ولي بخش (شعبه) تعيين نشده است.";
inline constexpr char SDetUnitMissing[] =
    "تفصيلي فقط ميتواند از يك واحد مقدار يا تعداد استفاده كند ولي واحد مربوط انتخاب نشده است.";
inline constexpr char SDetCurrMissing[] =
    "تفصيلي فقط ميتواند از يك واحد پول در عمليات ارزي استفاده كند ولي واحد پول (ارز) مربوط انتخاب نشده است.";
inline constexpr char SDetAddedInfWhileNew[] = "تدوين اطلاعات تکميلي در حين تعريف تفصيلي جديد ميسر نيست.";
inline constexpr char SDetAddedInfGroup[] = "تدوين اطلاعات تکميلي براي گروههاي تفصيلي ميسر نيست.";
inline constexpr char SDetAddedInfNone[] = "اين تفصيلي فاقد اطلاعات تکميلي است.";

// The message the main window asks the active screen's detail key with.
inline constexpr unsigned WM_ASKDETKEY = 0x8068;
// The class of project details, whose leaves keep supplementary information.
inline constexpr int DetClassProjects = 4;

// The group whose children the list shows; the root has key -1.
struct TDetGroup {
  int Key = -1;
  QString Code;
  QString Name;
  int Level = 0;
  int ChildDigitCount = 0;
  int Kind = 0;
  bool DeptFree = true;
};

class TDetTreeBaseCDSFrame : public TMasterCDSFrame, public IVirtualValueFrame {
  VIVUR_CLASS(TDetTreeBaseCDSFrame)
 public:
  // Owned by the main window, under its home frame (none in a test); the
  // form definition of the screen that shows the list.
  TDetTreeBaseCDSFrame(TParentForm* mainForm, int formDef);
  QStringList DfmResources() const override;

  TZfdDBGrid* dbg_Dets = nullptr;
  TToolButton* btn_AddedInf = nullptr;

  TDetGroup Group;
  // The key of the row being deleted, for the tree after the delete.
  int DeletedKey = 0;

  // ---- virtual operations ----
  // The tree the list follows.
  virtual TDetTreeFrame* GetTreeFrame() = 0;
  // The virtual fields of designed forms: 1 the group's code, 2 its name, 3
  // the level of its children, 4 their digit count, 5 its class name.
  void GetVirtualValue(int contentId, QVariant& value) override;

  // ---- the group ----
  void SetGroup(TItemNode* node);
  // Shows the node's children (nothing when they are shown already).
  void ShowGroup(TItemNode* node);
  // The group's largest child number plus 1, -1 when that has too many digits.
  int ProposeDetNum();
  bool LocateDet(int key);
  // Reads the group's children into the tree again.
  void ReloadGroupNode();
  // At the root: a new detail is a main class.
  bool IsTopLevel() const { return Group.Level == 0; }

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
  void DynCDSAfterAutoApply(TOrvaCDS* Sender, bool AfterDelete);
  void btn_RefreshClick(TObject* Sender);
  // Supplementary information of the current detail (project leaves).
  void btn_AddedInfClick(TObject* Sender);

 private:
  void applyGroupFilter();
  void fillNewDetail();
  // The department rights of a change of a row: of a department-free row
  // (free, freeTop), or of one bound to another department (other, otherTop).
  void requireDeptRights(bool deptFree, int dept, int free, int freeTop, int other, int otherTop);
  bool groupShown_ = false;
};

// Opens the supplementary information of a project detail (the single
// project window, installed by the base lists); none: nothing opens.
using TShowSingleProject = std::function<void(int detKey)>;
void SetShowSingleProject(TShowSingleProject show);
// Told after every saved batch of a detail list: the main window marks the
// open detail lists as needing a refresh (none in a test).
void SetDetListsStaleHook(std::function<void()> hook);

// The projects: details of class 4 kept under group details. The projects
// tree screen shows the class-4 tree beside the projects of one group, read
// and written through nv_DetsProjects (the server makes and removes the
// detail with its supplementary row) and edited in a dialog; groups are
// edited only in the detail tree. The single-project window edits the
// supplementary row of one project detail, opened from the detail list.
//
//   ShowProjectTree(mainForm);
//   ShowSingleProject(detKey);
#pragma once

#include "accounting/accounts/ui/DetTreeBaseCDSFrame.h"
#include "ui/framework/MasterCDSFrame.h"

class TFilteredDetTreeFrame;
class TItemNode;
class TPanel;
class TSplitter;
class TZfdDBGrid;
class TProjectTreeDlgFrame;

inline constexpr char SProjectGroupNoEdit[] =
    "گروه هاي پروژه در اينجا قابل اصلاح نيستند. براي اصلاح آنها بايد از \"درخت تفصيليها\" استفاده نماييد.";
inline constexpr char SProjectGroupNoDelete[] =
    "گروه هاي پروژه در اينجا قابل حذف نيستند. براي حذف آنها بايد از \"درخت تفصيليها\" استفاده نماييد.";
inline constexpr char SNoProjectAtRoot[] = "تعريف پروژه جديد در سطح اول ميسر نيست.";
inline constexpr char SProjectDeleteConfirm[] =
    "تاييد حذف پروژه تحت مکاننما. \rتوجه: تفصيلي متناظر با اين پروژه نيز حذف خواهد شد.";
inline constexpr char SProjectNoAddedInf[] = "اين پروژه فاقد اطلاعات تكميلي است.";
inline constexpr char SProjectAddedInfDeleteConfirm[] = "تاييد حذف اطلاعات تکميلي پروژه تحت مکاننما.";

// Form kinds of the projects' screens.
inline constexpr int ProjectTreeFormKind = 112;
inline constexpr int ProjectTreeDlgFormKind = 113;
inline constexpr int SingleProjectFormKind = 111;

class TProjectTreeCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TProjectTreeCDSFrame)
 public:
  // Owned by the main window, under its home frame (none in a test).
  explicit TProjectTreeCDSFrame(TParentForm* mainForm);
  QStringList DfmResources() const override;

  TPanel* pnl_Det = nullptr;
  TZfdDBGrid* dbg_Projects = nullptr;
  TFilteredDetTreeFrame* TreeFrame = nullptr;
  TSplitter* spl_Tree = nullptr;
  TProjectTreeDlgFrame* DlgFrame = nullptr;

  // The group whose projects the list shows (the root has key -1).
  TDetGroup Group;
  int DeletedKey = 0;

  void ShowGroup(TItemNode* node);
  void SetGroup(TItemNode* node);
  void ApplyGroupFilter();
  bool LocateDet(int key);
  // The group's largest child number plus 1; -1 when that has too many digits.
  int ProposeDetNum();
  void ReloadGroupNode();

  // ---- overrides ----
  void DoCreate() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void WndProc(TMessage& message) override;

  // ---- handlers ----
  void DynCDSAfterInsert(TDataSet* DataSet);
  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSAfterAutoApply(TOrvaCDS* Sender, bool AfterDelete);
  void btn_EditByDlgClick(TObject* Sender);
  void btn_RefreshClick(TObject* Sender);
  void FloatDockClick(TObject* Sender);
  // The tree's buttons: a group's projects; edit or delete the selected
  // project in the list.
  void TreeEditChildrenClick(TObject* Sender);
  void TreeEditClick(TObject* Sender);
  void TreeDeleteClick(TObject* Sender);
  void TreeSyncClick(TObject* Sender);

 private:
  // The selected project shown in the list; false (after the message) for
  // a group, false silently for none or the root.
  bool showSelectedProject(const char* groupMessage);
  bool groupShown_ = false;
};

// The edit dialog of the projects list's row.
class TProjectTreeDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TProjectTreeDlgFrame)
 public:
  explicit TProjectTreeDlgFrame(TProjectTreeCDSFrame* list);
  QStringList DfmResources() const override;
  void DoCreate() override;
  bool CanClose() override;
};

// The supplementary information of one project detail.
class TSingleProjectCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TSingleProjectCDSFrame)
 public:
  TSingleProjectCDSFrame(TParentForm* mainForm, int detKey);
  QStringList DfmResources() const override;

  int DetKey = -1;

  void DoCreate() override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSAfterInsert(TDataSet* DataSet);
};

// The projects tree in the main window: an open one is brought forward;
// else facility 204 is required and the screen docked.
TProjectTreeCDSFrame* ShowProjectTree(TParentForm* mainForm);
// The supplementary information of a project detail, modally (facility 204).
void ShowSingleProject(int detKey);

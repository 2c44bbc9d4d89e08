// The list of one group's accounts that every account-editing screen is
// built on: it shows the children of the group chosen in its tree that the
// user may see, in number order, and edits them. A new account gets its
// number, structure, name, other code, pattern and department from its
// group and the system information; each change asks the rights the user
// needs (for the user's sake: the server checks every change again) and
// the checks before posting; after each saved change the tree follows.
//
//   class TMyList : public TAccTreeBaseCDSFrame {
//     TAccTreeFrame* GetTreeFrame() override { return tree; }
//   };
//   list->ShowGroup(tree->SelectedNode());
#pragma once

#include "accounting/accounts/ui/VirtualValueFrame.h"
#include "ui/framework/MasterCDSFrame.h"

#include <functional>

class TAccTreeFrame;
class TItemNode;
class TZfdDBGrid;

inline constexpr char SAccDeleteConfirm[] = "تاييد حذف حساب تحت مكاننما.";
inline constexpr char SAccDeptMissing[] = "حساب \"وابسته به يك بخش\" تعريف شده ولي بخش (شعبه) تعيين نشده است.";
inline constexpr char SAccUnitMissing[] =
    "حساب فقط ميتواند از يك واحد مقدار يا تعداد استفاده كند ولي واحد مربوط انتخاب نشده است.";
inline constexpr char SAccCurrMissing[] =
    "حساب فقط ميتواند از يك واحد پول در عمليات ارزي استفاده كند ولي واحد پول (ارز) مربوط انتخاب نشده است.";
inline constexpr char SAccTagNotSet[] = "\"%s\" تعيين نشده است.";
inline constexpr char SAccDetRelPostsNewAcc[] =
    "تعريف ارتباط حساب با تفصيليها در حين افتتاح حساب جديد، منجر به ثبت حساب در سيستم خواهد شد.\rآيا تاييد "
    "ميكنيد؟";

// The message the main window asks the active screen's account key with.
inline constexpr unsigned WM_ASKACCKEY = 0x8067;

// The group whose children the list shows; the root has key -1.
struct TAccGroup {
  int Key = -1;
  QString Code;
  QString Name;
  int Level = 0;
  int ChildDigitCount = 0;
  bool DeptFree = true;
};

class TAccTreeBaseCDSFrame : public TMasterCDSFrame, public IVirtualValueFrame {
  VIVUR_CLASS(TAccTreeBaseCDSFrame)
 public:
  // Owned by the main window, under its home frame (none in a test); the
  // form definition of the screen that shows the list.
  TAccTreeBaseCDSFrame(TParentForm* mainForm, int formDef);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_Accs = nullptr;
  TToolButton* btn_DetRel = nullptr;

  TAccGroup Group;
  // The key of the row being deleted, for the tree after the delete.
  int DeletedKey = 0;

  // ---- virtual operations ----
  // The tree the list follows.
  virtual TAccTreeFrame* GetTreeFrame() = 0;
  // The virtual fields of designed forms: 1 the group's code, 2 its name, 3
  // the level of its children, 4 their digit count.
  void GetVirtualValue(int contentId, QVariant& value) override;

  // ---- the group ----
  void SetGroup(TItemNode* node);
  // Shows the node's children (nothing when they are shown already).
  void ShowGroup(TItemNode* node);
  // The group's largest child number plus 1, -1 when that has too many digits.
  int ProposeAccNum();
  bool LocateAcc(int key);

  // ---- tags and the pattern ----
  bool IsTagOutsidePattern(int n);
  void ClearTagField(int n);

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
  void btn_DetRelClick(TObject* Sender);
  void btn_RefreshClick(TObject* Sender);

 protected:
  // Above or at the main level: the column of general and group accounts.
  bool groupIsGeneralLevel() const;
  // The department rights of a change of a row: of a department-free row
  // (free, freeGeneral), or of one bound to another department (other,
  // otherGeneral).
  void requireDeptRights(bool deptFree, int dept, int free, int freeGeneral, int other, int otherGeneral);

 private:
  void applyGroupFilter();
  void fillNewAccount();
  void checkTags();
  bool groupShown_ = false;
};

// Opens the allowed detail accounts of an account (the dialog of the
// allowed-details screen, installed by it); none: the command does nothing.
using TShowAccDetRel = std::function<void(int accKey)>;
void SetShowAccDetRel(TShowAccDetRel show);

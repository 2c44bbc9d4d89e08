// The follow-up reports of receipt and payment instruments: the tree of
// stored definitions (class TCFCDocFollow) with its definition dialog, and
// the main window's items under "پيگيري مدارک دريافت و پرداخت", one per
// definition, nested as in the tree, each running its definition. While
// the tree is open the parent item is disabled; when it closes the items
// are built again.
//
//   TCFCDocFollowTreeDlg::ShowAndLocate(-1);      // facility 576
//   TCDFMenuMngr::Rebuild(parentItem);            // with the login-state menus
//   RunDocFollow(key);                            // a stored definition
#pragma once

#include "client/ui/InstancesTreeDlg.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

#include <functional>

class TCFCDocFollow;
class TBitBtn;
class TCheckBox;
class TComboBox;
class TDocAnalysisCDSFrame;
class TLabel;
class TPageControl;
class TSpinEdit;
class TTabSheet;
class TZfdCheckListBox;
class TZfdCodeEdit;
class TZfdDateEdit;

inline constexpr char SCFCDocFollowClassName[] = "TCFCDocFollow";
inline constexpr char SCFCDocFollowKindTitle[] = "گزارش پيگيري مدارک دريافت و پرداخت";
inline constexpr char SCFCDocFollowTreeCaption[] = "تعريف گزارشهاي پيگيري مدارک دريافت و پرداخت";
inline constexpr char SCFCDocFollowDefCaption[] = "تعريف گزارش پيگيري مدارک دريافت و پرداخت";
inline constexpr char SCFCDocFollowMenuCaption[] = "پيگيري مدارک دريافت و پرداخت";
inline constexpr char SCFCDocFollowDefining[] = "(در حال تعريف)";
inline constexpr int FacCFCDocFollowDef = 576;

// The definition dialog of one follow-up report.
class TCFCDocFollowDefDlg : public TForm {
  VIVUR_CLASS(TCFCDocFollowDefDlg)
 public:
  explicit TCFCDocFollowDefDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TPageControl* pc_Pages = nullptr;
  TTabSheet *ts_Subject = nullptr, *ts_Range = nullptr;
  TComboBox* cb_Kind = nullptr;
  TZfdCodeEdit *edt_AccCode = nullptr, *edt_DetCode = nullptr, *edt_SingleAccCode = nullptr, *edt_AccPackCode = nullptr;
  TZfdCheckListBox *clb_DocsTypes = nullptr, *clb_DocsKinds = nullptr;
  TCheckBox *cb_ShowDlg = nullptr, *cb_ShowFloat = nullptr;
  TComboBox *cb_StDateKind = nullptr, *cb_EndDateKind = nullptr;
  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  TSpinEdit *edt_StDayCount = nullptr, *edt_EndDayCount = nullptr;
  TComboBox *cb_NoRemState = nullptr, *cb_NoDueState = nullptr, *cb_OldDueState = nullptr, *cb_WillDueState = nullptr;
  TCheckBox *cb_HideNoDocs = nullptr, *cb_IncludeWaitDays = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void DefToDialog(const TCFCDocFollow& def);
  void DialogToDef(TCFCDocFollow& def) const;
  // The subject's codes through their resolvers, written back; a wrong
  // code raises (or aborts) and keeps the dialog open.
  void ResolveMasterCodes();

  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void cb_KindChange(TObject* Sender);
  void cb_StDateKindChange(TObject* Sender);
  void cb_EndDateKindChange(TObject* Sender);
  void edt_AccCodeElpBtnClick(TObject* Sender);
  void edt_DetCodeElpBtnClick(TObject* Sender);
  void edt_SingleAccCodeElpBtnClick(TObject* Sender);
  void edt_AccPackCodeElpBtnClick(TObject* Sender);

  // The dialog over the definition; true on OK, the definition then
  // holding the dialog's choices.
  static bool Execute(TCFCDocFollow& def, const QString& caption);
};

class TCFCDocFollowTreeDlg : public TInstancesTreeDlg {
  VIVUR_CLASS(TCFCDocFollowTreeDlg)
 public:
  explicit TCFCDocFollowTreeDlg(TComponent* owner) : TInstancesTreeDlg(owner) {}
  ~TCFCDocFollowTreeDlg() override;

  TComponent* CreateInstanceObject() override;
  bool EditInstance(QString& name, int& userData, TComponent* instance, TComponent* ancestor) override;
  void CheckModifyRight() override;
  bool HasModifyRight() override;
  void SetUpDialog() override;
  // Runs the selected definition.
  void btn_PreviewClick(TObject* Sender);

  // Needs facility 576; the tree of the definitions, at the one of `key`
  // when it is 1 or more.
  static TCFCDocFollowTreeDlg* ShowAndLocate(int key);
  // The definition dialog the tree opens (tests answer it).
  static std::function<bool(TCFCDocFollow& def, const QString& caption)> DefEditor;

 private:
  bool defining_ = false;
};

// A main-window item of one stored definition.
class TCDFMenuItem : public TMenuItem {
  VIVUR_CLASS(TCDFMenuItem)
 public:
  explicit TCDFMenuItem(TComponent* owner) : TMenuItem(owner) {}
  int InsKey = 0, InsParentKey = 0;
  // A leaf runs its definition; a group does nothing more.
  void Click() override;
};

class TCDFMenuMngr {
 public:
  // The definitions' items under `parent` built anew, nested by their
  // parent keys in the stored order; the parent's other items stay. Only
  // for a logged-in user.
  static void Rebuild(TMenuItem* parent);
};

// Loads the stored definition, resolves and runs it; answers the report.
TDocAnalysisCDSFrame* RunDocFollow(int insKey);

// The main window's parent item of the follow-ups (none: no main window);
// the module sets it with its commands.
void SetCFCDocFollowMenu(std::function<TMenuItem*()> menu);
TMenuItem* CFCDocFollowMenu();

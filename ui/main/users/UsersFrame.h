// The users and groups window: the rows of `_Users` (users and groups of
// the machine that may use the database) in a grid edited in place, each
// saved at once, with the facility rights tree of the current row docked
// below and the row's special denials in a modal dialog. A new row may
// start as a copy of the row above it; every change is logged on the row.
//
//   TUsersFrame     the generic window over any facility tree
//   TAccUsersFrame  the accounting window: its tree and the buttons of the
//                   per-module lists and of the copy of a user
//
//   TAccUsersFrame::ShowUsersWindow(-1, -1);    // the main menu's item
//   TAccUsersFrame::ShowUsersWindow(107, -1);   // a facility found by name
#pragma once

#include "ui/framework/MasterCDSFrame.h"

#include <QVariant>
#include <array>
#include <functional>
#include <memory>

class TAUCParams;
class TDataSource;
class TField;
class TMenuItem;
class TPopupMenu;
class TSplitter;
class TUserFascFrame;
class TUsersFrame;

inline constexpr int UsersFacility = 7;     // "تعريف كاربران و امكانات آنها"
inline constexpr int DenyListFacility = 8;  // "تعريف ممانعتهاي ويژه براي كاربران"
inline constexpr int UserLevelColumns = 16;
inline constexpr int UsersFormKind = 5;

inline constexpr char SUserDeleteConfirm[] = "تاييد حذف كاربر تحت مكاننما.";
inline constexpr char SChangeLogCaption[] = "Change Log: ";
inline constexpr char SUserInsertHint[] = "افزودن كاربر جديد (Insert)";
inline constexpr char SUserDeleteHint[] = "حذف كاربر تحت مكان نما (Ctrl+Del)";
inline constexpr char SUserInsertItem[] = "تعريف كاربر جديد";
inline constexpr char SUserCopyLineItem[] = "تعريف كاربر جديد با كپي از سطر قبلي";
// Asked before a list of a row being inserted opens: the row is saved.
inline constexpr char SUserStocksInsertQuestion[] =
    "تعريف ارتباط با انبارها  در حين تعريف كاربر جديد، منجر به ثبت كاربر در سيستم خواهد شد.\rآيا تاييد ميكنيد؟";
inline constexpr char SUserICsInsertQuestion[] =
    "تعريف ارتباط با مراكز  در حين تعريف كاربر جديد، منجر به ثبت كاربر در سيستم خواهد شد.\rآيا تاييد ميكنيد؟";
inline constexpr char SUserWTRKsInsertQuestion[] =
    "تعريف ارتباط با انواع رخدادهاي دستمزد  در حين تعريف كاربر جديد، منجر به ثبت كاربر در سيستم خواهد "
    "شد.\rآيا تاييد ميكنيد؟";
inline constexpr char SUserDeptsInsertQuestion[] =
    "تعريف ارتباط با بخشها  در حين تعريف كاربر جديد، منجر به ثبت كاربر در سيستم خواهد شد.\rآيا تاييد ميكنيد؟";

// "u_SWCtrl%x": the level column of software kind `kind` (0..15).
QString UserLevelColumn(int kind);

// The special denials of the users window's current row: a dialog over the
// window's denial dataset, each change saved at once.
class TDenyListDlgFrame : public TDetDlgFrame {
  VIVUR_CLASS(TDenyListDlgFrame)
 public:
  explicit TDenyListDlgFrame(TUsersFrame* usersFrame);
  void AfterConstruction() override;
  void DoCreate() override;

  TZfdDBGrid* dbg_DenyList = nullptr;
};

// The tree frame a users window docks, made with the set size.
using TUserFascFrameClass = std::function<TUserFascFrame*(TComponent* owner, int elementCount)>;

class TUsersFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TUsersFrame)
 public:
  // Without a tree class the window has no tree.
  TUsersFrame(TComponent* owner, int elementCount, TUserFascFrameClass fascFrameClass, int treeImageIndex,
              TParentForm* parentForm, TChildFrame* openingFrame);
  void AfterConstruction() override;

  TZfdDBGrid* dbg_Users = nullptr;
  TUserFascFrame* UserFascFrame = nullptr;
  TSplitter* spl_Bottom = nullptr;
  TPopupMenu* menu_Insert = nullptr;
  TMenuItem *mi_Insert = nullptr, *mi_CopyLine = nullptr;
  TDenyListDlgFrame* DenyListDlg = nullptr;
  TDataSource* UsersSource = nullptr;

  // The columns Alt+Enter copies from the row above a new one.
  struct TCopyBuffer {
    bool Filled = false;
    QVariant Sid, Name, OtherName, GrantSet, DenySet, IsGroup, ReportOnly, Dept;
    std::array<QVariant, UserLevelColumns> Levels;
  };
  const TCopyBuffer& CopyBuffer() const { return copyBuffer_; }

  int ElementCount() const { return elementCount_; }
  bool LocateUser(int userNum);
  // Facility 8, then the dialog, modal.
  void ShowDenyList();
  // The current row's column, or null when the definition lacks it.
  TField* UserField(const QString& name) const;

  // ---- handlers ----
  void DynCDSSetUpRunTime(TObject* Sender);
  void DynCDSAfterInsert(TDataSet* DataSet);
  void DynCDSAfterEdit(TDataSet* DataSet);
  void DynCDSBeforePost(TDataSet* DataSet);
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSAfterAutoApply(TOrvaCDS* Sender, bool AfterDelete);
  void mi_CopyLineClick(TObject* Sender);
  void mi_JumpClick(TObject* Sender);
  void btn_RefreshClick(TObject* Sender);

  // ---- overrides ----
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;

 protected:
  // The log entry of the logged-in account now.
  QString changeLogEntry(bool created) const;

 private:
  void fillCopyBuffer(TDataSet* source);
  void buildGrid();
  void buildTree();
  void buildInsertMenu();
  // The columns the window writes whether or not a designed form shows them.
  void useRowColumns();

  int elementCount_;
  TUserFascFrameClass fascFrameClass_;
  int treeImageIndex_;
  TCopyBuffer copyBuffer_;
};

class TAccUsersFrame : public TUsersFrame {
  VIVUR_CLASS(TAccUsersFrame)
 public:
  TAccUsersFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* openingFrame);
  ~TAccUsersFrame() override;
  void BeforeDestruction() override;
  void DoCreate() override;

  TToolButton *sep_Users = nullptr, *btn_Stocks = nullptr, *btn_InvCenters = nullptr, *btn_WTransKinds = nullptr,
              *btn_Depts = nullptr, *btn_AccUserCopy = nullptr;
  TPopupMenu* menu_Dept = nullptr;
  TMenuItem *mi_UserDept = nullptr, *mi_UserDeptRO = nullptr;
  // The copy's choices, kept between copies.
  std::unique_ptr<TAUCParams> CopyParams;

  // Another row's rights onto the current one (with more than one row).
  void btn_AccUserCopyClick(TObject* Sender);
  // The current row's lists, modal; a row being inserted is saved first
  // when the user agrees.
  void btn_StocksClick(TObject* Sender);
  void btn_InvCentersClick(TObject* Sender);
  void btn_WTransKindsClick(TObject* Sender);
  void btn_DeptsClick(TObject* Sender);
  // Both department items; mi_UserDeptRO opens the report-only list.
  void mi_UserDeptClick(TObject* Sender);
  // Facility 7; the open window comes forward, else a new one floats over
  // the main window. A facility above 0 is selected in the tree, a user
  // above 0 located in the list.
  static TAccUsersFrame* ShowUsersWindow(int facility, int userNum);

 private:
  TToolButton* addButton(const char* name, const char* hint, std::function<void(TObject*)> click);
  void openList(const char* question, const std::function<void(int userNum)>& show);
};

// The main window's users item (`mi_Users`) and the users window's form
// kind (5) in the definition dialogs.
void RegisterUsersScreens();

/*
 * Shows the users and groups table in an editable grid, with the rights tree of the current row
 * docked below it and the row's denials in a modal dialog. Grid, tree and dialog work on one
 * dataset, DynCDS, whose events fill defaults for new rows, write the change log, refuse invalid
 * rows and tell the application object about saved ones. Before each insert the row above is put
 * into a buffer, from which the copy command can fill the new row. The accounting window adds
 * toolbar buttons for the per-module lists, and a file-level pointer lets ShowUsersWindow reuse
 * the window it opened earlier.
 */
#include "ui/main/users/UsersFrame.h"

#include "client/FacilityCatalogue.h"
#include "client/RequestEval.h"
#include "client/UserRows.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/os/Account.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/DB.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"
#include "ui/main/users/AccUserCopyDlg.h"
#include "ui/main/users/UserFascFrame.h"
#include "ui/main/users/UserListCDSFrames.h"

#include <QApplication>

VIVUR_DEFINE_CLASS(TDenyListDlgFrame, TDetDlgFrame, nullptr, [](TClassBuilder<TDenyListDlgFrame>& b) {
  b.MemberField("dbg_DenyList", &TDenyListDlgFrame::dbg_DenyList);
})
VIVUR_DEFINE_CLASS(TUsersFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TUsersFrame>& b) {
  b.MemberField("dbg_Users", &TUsersFrame::dbg_Users);
  b.Method("DynCDSSetUpRunTime", &TUsersFrame::DynCDSSetUpRunTime);
  b.Method("DynCDSAfterInsert", &TUsersFrame::DynCDSAfterInsert);
  b.Method("DynCDSAfterEdit", &TUsersFrame::DynCDSAfterEdit);
  b.Method("DynCDSBeforePost", &TUsersFrame::DynCDSBeforePost);
  b.Method("mi_CopyLineClick", &TUsersFrame::mi_CopyLineClick);
  b.Method("mi_JumpClick", &TUsersFrame::mi_JumpClick);
  b.Method("btn_RefreshClick", &TUsersFrame::btn_RefreshClick);
})
VIVUR_DEFINE_CLASS(TAccUsersFrame, TUsersFrame, nullptr, [](TClassBuilder<TAccUsersFrame>&) {})

namespace {

// For ASCII identifiers such as column and component names; the Persian captions go through u8
// instead, since Latin-1 would garble them.
QString col(const char* s) { return QString::fromLatin1(s); }

constexpr quint16 kUfEnter = 13;
constexpr int kTreeHeight = 300, kSplitterMin = 100;
// The image of the users window among the main window's frame pictures.
constexpr int kAccUsersImage = 23;

// The one open accounting users window.
TAccUsersFrame* openUsersWindow = nullptr;

// Throws instead of returning null, so callers use the result unchecked. The frame constructors
// call it in their base initialisers, so no frame can be built without an application object.
TOrvaCltApp& ufApp() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// Whether the record being inserted is appended: the dataset knows it from
// the before-insert event on and keeps it for its descendants.
struct TInsertKind : TDataSet {
  // Naming the member through the derived struct is what permits access to a protected member of
  // TDataSet; the resulting pointer then works on any dataset. No TInsertKind object is ever made.
  static bool Appending(const TDataSet* ds) { return (ds->*(&TInsertKind::InsertAppending))(); }
};

// Null entries are skipped, so a list may name controls that a given frame does not have.
void hideControls(std::initializer_list<TControl*> controls) {
  for (TControl* c : controls)
    if (c)
      c->SetVisible(false);
}

// The item belongs to `owner`, while `menu` only lists it, in the order of the calls. A null
// `keys` leaves the item without a shortcut.
TMenuItem* addItem(TComponent* owner, TPopupMenu* menu, const char* name, const char* caption, const char* keys,
                   std::function<void(TObject*)> click) {
  auto* mi = Create<TMenuItem>(owner);
  mi->SetName(col(name));
  mi->SetCaption(u8(caption));
  if (keys)
    mi->SetShortCut(TextToShortCut(col(keys)));
  mi->OnClick = std::move(click);
  menu->Items()->Add(mi);
  return mi;
}

}  // namespace

// The number is written in lowercase hexadecimal, which keeps the suffix to one character for 0 to
// 15: kind 2 gives u_SWCtrl2, kind 10 gives u_SWCtrla and kind 15 gives u_SWCtrlf.
QString UserLevelColumn(int kind) { return QStringLiteral("u_SWCtrl%1").arg(kind, 0, 16); }

// ---- the special denials ----

TDenyListDlgFrame::TDenyListDlgFrame(TUsersFrame* usersFrame)
    : TDetDlgFrame(usersFrame, ufApp().SingleZfdCDS(), ufApp().GetDenyListFormDef(), nullptr, usersFrame, 0) {}

void TDenyListDlgFrame::AfterConstruction() {
  TDetDlgFrame::AfterConstruction();
  SetCaption(u8("ممانعتهاي ويژه"));
  FloatAsDialog();
  FloatFormSpec->PosInfSet = true;
  FloatFormSpec->Position = poMainFormCenter;
  // Room for the rights tree at its height and for rows of the users
  // grid above it: a smaller window leaves the grid no height at all.
  FloatFormSpec->Width = 760;
  FloatFormSpec->Height = kTreeHeight + 300;
}

// The grid is created and the frame registered with the master's dataset before the base DoCreate
// runs; the toolbar parts are hidden only after it.
void TDenyListDlgFrame::DoCreate() {
  dbg_DenyList = Create<TZfdDBGrid>(this);
  dbg_DenyList->SetName(QStringLiteral("dbg_DenyList"));
  dbg_DenyList->SetDataSetDef(ufApp().dsd_UsersDenyList);
  // Columns()->Add() returns the plain column; its index is then used to reach the same column
  // through ZfdColumns, which takes the field name.
  for (const char* name : {"dl_Id", "dl_Data", "dl_Grant"})
    dbg_DenyList->ZfdColumns(dbg_DenyList->Columns()->Add()->Index())->SetDesignFieldName(col(name));
  dbg_DenyList->SetParent(this);
  dbg_DenyList->SetAlign(alClient);
  SetBounds(0, 0, 560, 320);
  // The grid is bound while the master frame is not open yet.
  if (MasterFrame && MasterFrame->DynCDS)
    MasterFrame->DynCDS->RegisterFrame(this);
  TDetDlgFrame::DoCreate();
  hideControls({tb_Master, pnl_Top, btn_DetJump, btn_DetGridEdit, btn_DetEditByDlg, btn_DetView, btn_DetRefresh});
  EscCloses = true;
}

// ---- the generic window ----

TUsersFrame::TUsersFrame(TComponent* owner, int elementCount, TUserFascFrameClass fascFrameClass, int treeImageIndex,
                         TParentForm* parentForm, TChildFrame* openingFrame)
    : TMasterCDSFrame(owner, ufApp().dd_Users, ufApp().DCOMConn(), ufApp().SingleZfdCDS(), ufApp().GetUsersFormDef(),
                      parentForm, openingFrame, treeImageIndex, -1, -1, -1, ufApp().dsd_UsersDenyList, true, false),
      elementCount_(elementCount),
      fascFrameClass_(std::move(fascFrameClass)),
      treeImageIndex_(treeImageIndex) {
  // Before-insert and before-delete are not assigned here because they are overrides of the base
  // class's handlers. The lambdas capture `this`, so the dataset must not fire these events once
  // the frame is gone.
  DynCDS->OnSetUpRunTime = [this](TObject* s) { DynCDSSetUpRunTime(s); };
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->AfterEdit = [this](TDataSet* ds) { DynCDSAfterEdit(ds); };
  DynCDS->BeforePost = [this](TDataSet* ds) { DynCDSBeforePost(ds); };
  DynCDS->OnAfterAutoApply = [this](TOrvaCDS* s, bool afterDelete) { DynCDSAfterAutoApply(s, afterDelete); };
}

void TUsersFrame::AfterConstruction() {
  TMasterCDSFrame::AfterConstruction();
  SetCaption(u8("كاربران و امكانات آنها"));
  FloatFormSpec->PosInfSet = true;
  FloatFormSpec->Position = poMainFormCenter;
  // Room for the rights tree at its height and for rows of the users
  // grid above it: a smaller window leaves the grid no height at all.
  FloatFormSpec->Width = 760;
  FloatFormSpec->Height = kTreeHeight + 300;
}

void TUsersFrame::buildGrid() {
  dbg_Users = Create<TZfdDBGrid>(this);
  dbg_Users->SetName(QStringLiteral("dbg_Users"));
  dbg_Users->SetDataSetDef(ufApp().dsd_Users);
  // The order here is the order on screen. The sixteen level columns go between the department
  // name and the report-only mark, so the grid has at most 8 + 16 + 2 = 26 columns.
  QStringList columns{"u_Order", "u_Num", "u_NTName", "u_Name", "u_OtherName", "u_IsGroup", "u_Dept", "u_DeptName"};
  for (int k = 0; k < UserLevelColumns; ++k)
    columns << UserLevelColumn(k);
  columns << "u_ReportOnly"
          << "u_Password";
  // A name that the dataset definition lacks gets no column, so the list may be wider than the
  // definition in use.
  for (const QString& name : columns)
    if (ufApp().dsd_Users->FindField(name))
      dbg_Users->ZfdColumns(dbg_Users->Columns()->Add()->Index())->SetDesignFieldName(name);
  dbg_Users->SetParent(this);
  dbg_Users->SetAlign(alClient);
}

// Without a factory both UserFascFrame and spl_Bottom stay null, which is why later code tests
// UserFascFrame before using it.
void TUsersFrame::buildTree() {
  if (!fascFrameClass_)
    return;
  UserFascFrame = fascFrameClass_(this, elementCount_);
  UserFascFrame->SetParent(this);
  UserFascFrame->SetHeight(kTreeHeight);
  UserFascFrame->SetAlign(alBottom);
  UserFascFrame->btn_DenyList->OnClick = [this](TObject*) { ShowDenyList(); };
  spl_Bottom = Create<TSplitter>(this);
  spl_Bottom->SetName(QStringLiteral("spl_Bottom"));
  spl_Bottom->SetParent(this);
  spl_Bottom->SetAlign(alBottom);
  // Tree and splitter are both aligned to the bottom; a top just above the tree's places the
  // splitter between the grid and the tree, where dragging it divides the height between them.
  spl_Bottom->SetTop(UserFascFrame->Top() - 1);
  spl_Bottom->SetAutoSnap(false);
  spl_Bottom->SetMinSize(kSplitterMin);
}

// Uses btn_Insert and btn_Delete without a null test, so it may run only once the toolbar exists.
// The plain insert stays the first item, the copy of the row above the second.
void TUsersFrame::buildInsertMenu() {
  menu_Insert = Create<TPopupMenu>(this);
  menu_Insert->SetName(QStringLiteral("menu_Insert"));
  mi_Insert =
      addItem(this, menu_Insert, "mi_Insert", SUserInsertItem, "Ins", [this](TObject* s) { btn_InsertClick(s); });
  mi_CopyLine = addItem(this, menu_Insert, "mi_CopyLine", SUserCopyLineItem, "Alt+Enter",
                        [this](TObject* s) { mi_CopyLineClick(s); });
  btn_Insert->SetStyle(tbsDropDown);
  btn_Insert->SetDropdownMenu(menu_Insert);
  btn_Insert->SetHint(u8(SUserInsertHint));
  btn_Delete->SetHint(u8(SUserDeleteHint));
}

// The order matters: grid, tree, data source and the marked columns are prepared before the base
// DoCreate, and the changes to the toolbar come after it.
void TUsersFrame::DoCreate() {
  buildGrid();
  buildTree();
  UsersSource = Create<TDataSource>(this);
  UsersSource->SetDataSet(DynCDS.get());
  // The grid is bound before the base step looks it up.
  DynCDS->RegisterFrame(this);
  useRowColumns();
  TMasterCDSFrame::DoCreate();
  // A design instance keeps only the grid, tree and base parts: DenyListDlg, menu_Insert and
  // mi_CopyLine stay null in it, so code that can run there has to test them.
  if (DesignInstance)
    return;
  DenyListDlg = Create<TDenyListDlgFrame>(this);
  EscCloses = false;
  // Grid editing only: the grid takes typing (its options as well as the
  // button's state; the base step has set them for browsing).
  if (btn_GridEdit)
    EnterGridEdit();
  // Hidden after EnterGridEdit, since browsing and dialog editing are not offered here and the
  // button that would switch the mode back must not be reachable.
  hideControls({btn_GridEdit, btn_EditByDlg, btn_View, btn_CancelUpdates, btn_ApplyUpdates, btn_Print, btn_Options,
                sep_Options, btn_LastPage, btn_NextPage, btn_PrevPage, btn_FirstPage, sep_Page, pnl_PageNum,
                tb_Detail});
  buildInsertMenu();
  // Replaces the handler so that the application's own user list is refreshed along with the grid.
  btn_Refresh->OnClick = [this](TObject* s) { btn_RefreshClick(s); };
  btn_Jump->OnClick = [this](TObject* s) { mi_JumpClick(s); };
  if (mi_Jump)
    mi_Jump->OnClick = [this](TObject* s) { mi_JumpClick(s); };
}

void TUsersFrame::useRowColumns() {
  TDataSetDef* def = DynCDS->GetDataSetDef(nullptr);
  if (!def)
    return;
  // u_sid, u_GrantSet, u_DenySet and u_ChangeLog have no grid column, yet the row copy, the rights
  // tree and the change log depend on them. A column left out here could go missing unnoticed,
  // because the code that writes through UserField skips absent fields without an error.
  QStringList names{"u_Num",     "u_sid",     "u_Name",       "u_OtherName", "u_GrantSet",
                    "u_DenySet", "u_IsGroup", "u_ReportOnly", "u_Dept",      "u_ChangeLog"};
  for (int k = 0; k < UserLevelColumns; ++k)
    names << UserLevelColumn(k);
  for (const QString& name : names)
    if (def->FindField(name))
      def->UseFieldByName(name, true);
}

// Also null while the dataset is closed, so callers have to test the result in both cases.
TField* TUsersFrame::UserField(const QString& name) const {
  return DynCDS->Active() ? DynCDS->FindField(name) : nullptr;
}

bool TUsersFrame::LocateUser(int userNum) { return DynCDS->Locate(QStringLiteral("u_Num"), userNum); }

void TUsersFrame::DynCDSSetUpRunTime(TObject*) {
  // The tree edits the same row as the grid: it reads and writes the two set columns through
  // UsersSource, and its OK and Cancel buttons post or cancel the whole row, including values
  // typed in the grid.
  if (UserFascFrame) {
    UserFascFrame->SetDataSource(UsersSource);
    UserFascFrame->SetGrantFieldName(QStringLiteral("u_GrantSet"));
    UserFascFrame->SetDenyFieldName(QStringLiteral("u_DenySet"));
    UserFascFrame->btn_OK->OnClick = [this](TObject*) { DynCDS->Post(); };
    UserFascFrame->btn_Cancel->OnClick = [this](TObject*) { DynCDS->Cancel(); };
  }
  if (TOrvaCDS* deny = GetDetCDS()) {
    // A new denial row starts with dl_Grant false, so it denies unless the user changes it.
    deny->AfterInsert = [](TDataSet* ds) { ds->FieldByName(QStringLiteral("dl_Grant"))->SetAsBoolean(false); };
    deny->AutoApply = true;
  }
}

// ---- new rows and the copy of the row above ----

void TUsersFrame::fillCopyBuffer(TDataSet* source) {
  // A column missing from the source gives an invalid QVariant instead of an exception.
  auto value = [source](const QString& name) {
    TField* f = source->FindField(name);
    return f ? f->Value() : QVariant();
  };
  // The row number, account name, password and change log are left out on purpose of the copy: the
  // new row keeps its own number and starts its own log.
  copyBuffer_.Sid = value(QStringLiteral("u_sid"));
  copyBuffer_.Name = value(QStringLiteral("u_Name"));
  copyBuffer_.OtherName = value(QStringLiteral("u_OtherName"));
  copyBuffer_.GrantSet = value(QStringLiteral("u_GrantSet"));
  copyBuffer_.DenySet = value(QStringLiteral("u_DenySet"));
  copyBuffer_.IsGroup = value(QStringLiteral("u_IsGroup"));
  copyBuffer_.ReportOnly = value(QStringLiteral("u_ReportOnly"));
  copyBuffer_.Dept = value(QStringLiteral("u_Dept"));
  for (int k = 0; k < UserLevelColumns; ++k)
    copyBuffer_.Levels[k] = value(UserLevelColumn(k));
  copyBuffer_.Filled = true;
}

void TUsersFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeInsert(DataSet);
  // Emptied first, so that each early return below leaves Filled false and a copy from an earlier
  // insert cannot leak into this row.
  copyBuffer_ = TCopyBuffer();
  const int count = DynCDS->RecordCount();
  if (count == 0)
    return;
  // The row the new one will stand under: the last one when appending,
  // else the one before the current row (none above the first).
  const int above = TInsertKind::Appending(DynCDS.get()) ? count : DynCDS->RecNo() - 1;
  if (above < 1)
    return;
  // The clone shares the data but has its own cursor, so moving it to the row above does not move
  // the window's dataset in the middle of its insert.
  TClientDataSet clone;
  clone.CloneCursor(DynCDS.get(), false, true);
  clone.SetRecNo(above);
  fillCopyBuffer(&clone);
}

QString TUsersFrame::changeLogEntry(bool created) const {
  return UserChangeLogEntry(created, CurrentUserName(), DateTimeToStr(Now()));
}

void TUsersFrame::DynCDSAfterInsert(TDataSet*) {
  if (TField* f = UserField(QStringLiteral("u_ReportOnly")))
    f->SetAsBoolean(false);
  // With no department above 0 the column is left as it is, and the user has to fill it in.
  const int dept = ufApp().GetFirstDeptNum();
  if (dept > 0)
    DynCDS->FieldByName(QStringLiteral("u_Dept"))->SetAsInteger(dept);
  // A new row's log holds just its creation entry. It survives a copy of the row above, because
  // u_ChangeLog is not in the buffer, whereas the defaults for report-only and department are
  // overwritten.
  if (TField* f = UserField(QStringLiteral("u_ChangeLog")))
    f->SetAsString(changeLogEntry(true));
}

void TUsersFrame::mi_CopyLineClick(TObject*) {
  // Insert() runs the before-insert and after-insert handlers before it returns, so the buffer is
  // already filled and the defaults set when the values are put below. If the row is already being
  // inserted, the buffer from the start of that insert is used.
  if (DynCDS->State() == TDataSetState::dsBrowse)
    DynCDS->Insert();
  // An existing row in edit state is never overwritten. With nothing above the new row, the row
  // stays in insert state with its defaults only.
  if (DynCDS->State() != TDataSetState::dsInsert || !copyBuffer_.Filled)
    return;
  auto put = [this](const QString& name, const QVariant& v) {
    if (TField* f = UserField(name))
      f->SetValue(v);
  };
  put(QStringLiteral("u_sid"), copyBuffer_.Sid);
  put(QStringLiteral("u_Name"), copyBuffer_.Name);
  put(QStringLiteral("u_OtherName"), copyBuffer_.OtherName);
  put(QStringLiteral("u_GrantSet"), copyBuffer_.GrantSet);
  put(QStringLiteral("u_DenySet"), copyBuffer_.DenySet);
  put(QStringLiteral("u_IsGroup"), copyBuffer_.IsGroup);
  put(QStringLiteral("u_ReportOnly"), copyBuffer_.ReportOnly);
  put(QStringLiteral("u_Dept"), copyBuffer_.Dept);
  for (int k = 0; k < UserLevelColumns; ++k)
    put(UserLevelColumn(k), copyBuffer_.Levels[k]);
}

void TUsersFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // The shift state is compared for equality, so Alt+Enter with Ctrl or Shift held as well goes on
  // to the base class.
  if (key == kUfEnter && shift == (1u << ssAlt) && mi_CopyLine && mi_CopyLine->Enabled()) {
    // Zero marks the key as handled, so the Enter is not processed again by the grid.
    key = 0;
    mi_CopyLineClick(nullptr);
    return;
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

// ---- edit, post, delete ----

void TUsersFrame::DynCDSAfterEdit(TDataSet*) {
  // Written when the edit begins, not when it is posted: cancelling the edit discards the entry
  // with the other changes. The new entry is combined with the old text, which is read before
  // being replaced.
  if (TField* f = UserField(QStringLiteral("u_ChangeLog")))
    f->SetAsString(PrependUserChangeLog(changeLogEntry(false), f->AsString()));
}

void TUsersFrame::DynCDSBeforePost(TDataSet*) {
  // The exception stops the post and leaves the row in edit state, so the user can clear one of
  // the two marks. A group must not be report-only.
  TField* reportOnly = UserField(QStringLiteral("u_ReportOnly"));
  if (reportOnly && reportOnly->AsBoolean() && DynCDS->FieldByName(QStringLiteral("u_IsGroup"))->AsBoolean())
    throw Exception(u8(SReportOnlyGroup));
}

void TUsersFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeDelete(DataSet);
  // Closing the dialog counts as No. Abort raises the silent exception, which cancels the deletion
  // without an error message.
  if (ShowMessageDlg(u8(SUserDeleteConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TUsersFrame::DynCDSAfterAutoApply(TOrvaCDS*, bool AfterDelete) {
  TOrvaCltApp& a = ufApp();
  a.RefreshUsers();
  // After a deletion the cursor stands on another row or on none, so the fields read below would
  // name the wrong user.
  if (AfterDelete)
    return;
  a.UserChanged(DynCDS->FieldByName(QStringLiteral("u_Num"))->AsInteger(),
                DynCDS->FieldByName(QStringLiteral("u_IsGroup"))->AsBoolean());
}

void TUsersFrame::btn_RefreshClick(TObject*) {
  RefreshData(true);
  ufApp().RefreshUsers();
}

void TUsersFrame::mi_JumpClick(TObject* Sender) {
  TField* log = UserField(QStringLiteral("u_ChangeLog"));
  // Ctrl held during the click shows the row's change log instead of jumping. If the log column is
  // absent or the dataset closed, the click jumps even with Ctrl.
  if (log && QApplication::keyboardModifiers().testFlag(Qt::ControlModifier)) {
    ShowMessageDlg(QString::fromLatin1(SChangeLogCaption) + QStringLiteral("\r") + log->AsString(), mtInformation,
                   MsgBtn(mbOK));
    return;
  }
  TMasterCDSFrame::mi_JumpClick(Sender);
}

void TUsersFrame::ShowDenyList() {
  ufApp().RequireRight(DenyListFacility);
  if (!DenyListDlg || !DynCDS->Active())
    return;
  // The denials belong to a saved row.
  DynCDS->CheckBrowseMode();
  // Not reached when the pending row cannot be posted, for example a report-only group refused by
  // DynCDSBeforePost: the exception leaves the method first.
  DenyListDlg->ShowModalFrame();
}

// ---- the accounting window ----

TAccUsersFrame::TAccUsersFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* openingFrame)
    : TUsersFrame(
          owner, FacilitySetCount,
          [](TComponent* o, int count) -> TUserFascFrame* { return Create<TAccUserFascFrame>(o, count); },
          kAccUsersImage, parentForm, openingFrame),
      CopyParams(std::make_unique<TAUCParams>(this)) {}

// Defined here rather than in the header, where TAUCParams is only declared: the unique_ptr needs
// the complete type to delete it.
TAccUsersFrame::~TAccUsersFrame() = default;

void TAccUsersFrame::DoCreate() {
  TUsersFrame::DoCreate();
  if (DesignInstance)
    return;
  sep_Users = Create<TToolButton>(this);
  sep_Users->SetName(QStringLiteral("sep_Users"));
  sep_Users->SetStyle(tbsSeparator);
  sep_Users->SetParent(tb_Master);
  TOrvaCltApp& a = ufApp();
  // The warehouses and centres serve inventory and sales, the event kinds
  // payroll: each shown to a user who enters data there.
  const bool stocks = a.IsSWFullUse(2) || a.IsSWFullUse(3);
  btn_Stocks = addButton("btn_Stocks", "ارتباط کاربر با انبارها", [this](TObject* s) { btn_StocksClick(s); });
  // The button is created in either case and only hidden, so its pointer is valid for every user
  // after DoCreate.
  btn_Stocks->SetVisible(stocks);
  btn_InvCenters = addButton("btn_InvCenters", "ارتباط کاربر با مراکز", [this](TObject* s) { btn_InvCentersClick(s); });
  btn_InvCenters->SetVisible(stocks);
  btn_WTransKinds = addButton("btn_WTransKinds", "ارتباط کاربر با انواع رخدادهای دستمزد",
                              [this](TObject* s) { btn_WTransKindsClick(s); });
  btn_WTransKinds->SetVisible(a.IsSWFullUse(4));
  btn_Depts = addButton("btn_Depts", "ارتباط کاربر با بخشها", [this](TObject* s) { btn_DeptsClick(s); });
  menu_Dept = Create<TPopupMenu>(this);
  menu_Dept->SetName(QStringLiteral("menu_Dept"));
  // Both items share one handler, which tells them apart by the sender.
  mi_UserDept = addItem(this, menu_Dept, "mi_UserDept", "ارتباط کاربر با بخشها", nullptr,
                        [this](TObject* s) { mi_UserDeptClick(s); });
  mi_UserDeptRO = addItem(this, menu_Dept, "mi_UserDeptRO", "ارتباط کاربر با بخشها (فقط برای اخذ گزارش)", nullptr,
                          [this](TObject* s) { mi_UserDeptClick(s); });
  btn_Depts->SetStyle(tbsDropDown);
  btn_Depts->SetDropdownMenu(menu_Dept);
  btn_AccUserCopy =
      addButton("btn_AccUserCopy", "کپی امکانات از یک کاربر دیگر", [this](TObject* s) { btn_AccUserCopyClick(s); });
}

TToolButton* TAccUsersFrame::addButton(const char* name, const char* hint, std::function<void(TObject*)> click) {
  auto* b = Create<TToolButton>(this);
  b->SetName(col(name));
  b->SetHint(u8(hint));
  b->SetParent(tb_Master);
  b->OnClick = std::move(click);
  return b;
}

// Common path of the list buttons: settle a row still being inserted, show the list for its
// number, then announce the user as changed.
void TAccUsersFrame::openList(const char* question, const std::function<void(int userNum)>& show) {
  if (!DynCDS->Active())
    return;
  if (DynCDS->State() == TDataSetState::dsInsert) {
    // Refusing leaves the row in insert state with its values intact, and no list opens.
    if (ShowMessageDlg(u8(question), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      return;
    DynCDS->Post();
  }
  // Read only after the post, because the lists are tied to the number of a saved row. A value of
  // 0 or less means there is no such row, so nothing is shown.
  const int num = DynCDS->FieldByName(QStringLiteral("u_Num"))->AsInteger();
  if (num <= 0)
    return;
  show(num);
  // Sent after each list shown, whether or not the user changed something in it, because `show`
  // reports no result.
  ufApp().UserChanged(num, DynCDS->FieldByName(QStringLiteral("u_IsGroup"))->AsBoolean());
}

void TAccUsersFrame::btn_StocksClick(TObject*) { openList(SUserStocksInsertQuestion, ShowUserStocks); }

void TAccUsersFrame::btn_InvCentersClick(TObject*) { openList(SUserICsInsertQuestion, ShowUserInvCenters); }

void TAccUsersFrame::btn_WTransKindsClick(TObject*) { openList(SUserWTRKsInsertQuestion, ShowUserWTransKinds); }

void TAccUsersFrame::btn_DeptsClick(TObject*) {
  if (menu_Dept)
    menu_Dept->Popup(0, 0);
}

void TAccUsersFrame::mi_UserDeptClick(TObject* Sender) {
  // Any sender other than the report-only item, null included, opens the ordinary department list.
  const bool reportOnly = Sender == mi_UserDeptRO;
  openList(SUserDeptsInsertQuestion, [reportOnly](int num) { ShowUserDepts(num, reportOnly); });
}

void TAccUsersFrame::btn_AccUserCopyClick(TObject*) {
  // Copying needs a second row to take the rights from.
  if (!DynCDS->Active() || DynCDS->RecordCount() <= 1)
    return;
  // Settles a pending edit first, so that ReadUsers does not run while the current row is half
  // edited. The users are read anew each time, while CopyParams itself lives as long as the
  // window.
  DynCDS->CheckBrowseMode();
  CopyParams->ReadUsers();
  if (ShowUserCopyDlg(*CopyParams))
    CopyParams->Run();
}

void TAccUsersFrame::BeforeDestruction() {
  // The comparison matters because frames are also constructed outside ShowUsersWindow, and
  // destroying one of those must not forget the open window. Without the reset, the next
  // ShowUsersWindow call would use a destroyed frame.
  if (openUsersWindow == this)
    openUsersWindow = nullptr;
  TUsersFrame::BeforeDestruction();
}

TAccUsersFrame* TAccUsersFrame::ShowUsersWindow(int facility, int userNum) {
  ufApp().RequireRight(UsersFacility);
  TAccUsersFrame* frame = openUsersWindow;
  if (frame) {
    if (frame->ParentForm)
      frame->ParentForm->ShowFrame(frame);
    else
      frame->Float();
  } else {
    // Without a main window the application object owns the frame, and there is neither a parent
    // form nor an opening frame.
    TParentForm* main = TReportParams::MainWindow;
    frame = Create<TAccUsersFrame>(main ? static_cast<TComponent*>(main) : &ufApp(), main,
                                   main ? main->MainFrame : nullptr);
    // If opening the data or floating the frame fails, the frame is freed and the error passed on.
    // The pointer is set only after both succeed, so the next call starts with a new frame.
    try {
      frame->OpenData();
      frame->Float();
    } catch (...) {
      frame->Free();
      throw;
    }
    openUsersWindow = frame;
  }
  // Applies to a reused window as well as a new one. Arguments (107, -1) select facility 107 and
  // leave the current row alone; (-1, -1) changes neither.
  if (facility > 0 && frame->UserFascFrame)
    frame->UserFascFrame->SelectFacility(facility);
  if (userNum > 0)
    frame->LocateUser(userNum);
  return frame;
}

void RegisterUsersScreens() {
  RegisterMainCommand(QStringLiteral("mi_Users"), [] { TAccUsersFrame::ShowUsersWindow(-1, -1); });
  TDefKindRow users;
  // A lambda, so the application object is looked up when the definition is needed and does not
  // have to exist at registration.
  users.DataDef = [] { return ufApp().dd_Users; };
  users.FrameClass.Class = &TAccUsersFrame::StaticClassInfo();
  // Frames made this way are not recorded in openUsersWindow, so ShowUsersWindow does not bring
  // them forward.
  users.FrameClass.Construct = []() -> TBaseCDSFrame* { return new TAccUsersFrame(nullptr, nullptr, nullptr); };
  users.HasDetail = true;
  TDefKindHandlers::Register(TDefDispatcher::FormDefs, UsersFormKind, std::move(users));
  RegisterUserListKinds();
}

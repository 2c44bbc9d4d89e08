/*
 * Shows one users row above an editable list of the objects tied to it, in a modal window. Four
 * spec functions supply the definitions, field names and columns, and a common class builds the
 * grids, filters, checks and saves from them; the centre and department windows add their own
 * rules. A window is constructed from its spec, then PrepareReport opens the data and hooks the
 * list's events, and after that it can be shown. The specs reach the definitions through
 * InvUsersDD, UserDeptDD and WageUsersDD, so constructing a window may also make the module behind
 * it.
 */
#include "ui/main/users/UserListCDSFrames.h"

#include "client/UserLists.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/main/DefKinds.h"
#include "ui/main/users/UserListsDD_DM.h"

VIVUR_DEFINE_CLASS(TUserListCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TUserListCDSFrame>& b) {
  // The registered names are the same strings DoCreate gives the grids with SetName; keep the two
  // in step.
  b.MemberField("dbg_User", &TUserListCDSFrame::dbg_User);
  b.MemberField("dbg_List", &TUserListCDSFrame::dbg_List);
})
VIVUR_DEFINE_CLASS(TUserStockCDSFrame, TUserListCDSFrame, nullptr, [](TClassBuilder<TUserStockCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TUserInvCenterCDSFrame, TUserListCDSFrame, nullptr, [](TClassBuilder<TUserInvCenterCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TUserDeptCDSFrame, TUserListCDSFrame, nullptr, [](TClassBuilder<TUserDeptCDSFrame>& b) {
  b.MemberField("pnl_Message", &TUserDeptCDSFrame::pnl_Message);
  b.MemberField("lbl_Message", &TUserDeptCDSFrame::lbl_Message);
})
VIVUR_DEFINE_CLASS(TUserWTransKindCDSFrame, TUserListCDSFrame, nullptr, [](TClassBuilder<TUserWTransKindCDSFrame>&) {})

namespace {

constexpr int kUserGridHeight = 60;

// A spec is filled by position, so the values must follow the member order of TUserListSpec: key
// field before code field, then item name, refusal text and deny field.
TUserListSpec stocksSpec() {
  TInvUsersDD_DM& m = InvUsersDD();
  return {UserStocksFormKind,
          m.dd_UserStock,
          m.dsd_StockUsers,
          m.dsd_Stocks,
          "us_StockKey",
          "us_StockCode",
          "انبار",
          SUserListNoStock,
          "us_Deny",
          {"us_Order", "us_StockCode", "us_StockName", "us_StockOName", "us_StockIsSellable", "us_Deny"}};
}

// The two nulls switch off common steps: a centre row may be posted without a key, since an empty
// key stands for all centres, and there is no deny field to preset on a new row.
TUserListSpec centresSpec() {
  TInvUsersDD_DM& m = InvUsersDD();
  return {UserInvCentersFormKind,
          m.dd_UserInvCenter,
          m.dsd_ICUsers,
          m.dsd_InvCenters,
          "ui_InvCenterKey",
          "ui_InvCenterCode",
          "مركز",
          nullptr,
          nullptr,
          {"ui_Order", "ui_InvCenterCode", "ui_InvCenterNameCalc", "ui_InvCenterOName", "ui_IsDefault",
           "ui_IsDefServicer"}};
}

// Both department windows use this spec; ApplyParams of the department frame is what separates
// their rows.
TUserListSpec deptsSpec() {
  TUserDeptDD_DM& m = UserDeptDD();
  return {UserDeptsFormKind,
          m.dd_UserDept,
          m.dsd_DeptUsers,
          m.dsd_Depts,
          "ud_DeptNum",
          "ud_DeptCode",
          "بخش",
          SUserListNoDept,
          "ud_Deny",
          {"us_Order", "ud_DeptNum", "ud_DeptCode", "ud_DeptName", "ud_DeptOName", "ud_Deny"}};
}

TUserListSpec wtransKindsSpec() {
  TWageUsersDD_DM& m = WageUsersDD();
  return {UserWTransKindsFormKind,
          m.dd_UserWTransKind,
          m.dsd_WTRKUsers,
          m.dsd_WTransKinds,
          "uwtrk_WTransKindKey",
          "uwtrk_WTransKindCode",
          "نوع رخداد",
          SUserListNoWTRK,
          "uwtrk_Deny",
          {"uwtrk_Order", "uwtrk_WTransKindCode", "uwtrk_WTransKindName", "uwtrk_WTransKindOName", "uwtrk_Deny"}};
}

std::unique_ptr<TReportParams> paramsOf(const TUserListSpec& spec) {
  return std::make_unique<TReportParams>(spec.DataDef, spec.FormKind, 0, false, spec.ListDef);
}

// The frame is both owner and parent of the grid. The definition is set before the columns are
// added, and the caller still has to align the grid.
TZfdDBGrid* makeGrid(TUserListCDSFrame* owner, const char* name, TDataSetDef* def, const QStringList& columns) {
  auto* g = Create<TZfdDBGrid>(owner);
  g->SetName(QString::fromLatin1(name));
  g->SetDataSetDef(def);
  // A name the definition lacks gets no column, so the grid holds no column without a field.
  for (const QString& c : columns)
    if (def->FindField(c))
      g->ZfdColumns(g->Columns()->Add()->Index())->SetDesignFieldName(c);
  g->SetParent(owner);
  return g;
}

template <class F>
void showModal(F* frame) {
  // The guard frees the frame on every way out of this function. The frame therefore stays alive
  // until the modal call has returned.
  struct Free {
    F* f;
    ~Free() { f->Free(); }
  } free{frame};
  // When preparing returns false nothing is shown, and the guard still frees the frame.
  if (frame->PrepareReport(false))
    frame->ShowModalFrame();
}

}  // namespace

// ---- the common window ----

TUserListCDSFrame::TUserListCDSFrame(const TUserListSpec& spec, int userNum)
    : TReportCDSFrame(paramsOf(spec)), UserNum(userNum), spec_(spec) {
  // The base is initialised from the constructor's argument because spec_ does not exist yet at
  // that point. From here on the class reads its own copy.
  for (const char* c : spec.Columns)
    columns_ << QString::fromLatin1(c);
}

void TUserListCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(spec_.DataDef->Desc());
  FloatAsDialog();
}

// Builds both grids in code: the users grid takes a fixed strip at the top and the list fills what
// is left. A design instance stops after the base step, so its toolbar and buttons are left as the
// base made them.
void TUserListCDSFrame::DoCreate() {
  dbg_User = makeGrid(this, "dbg_User", spec_.MasterDef, {"u_Num", "u_NTName", "u_Name", "u_OtherName", "u_IsGroup"});
  dbg_User->SetAlign(alTop);
  dbg_User->SetHeight(kUserGridHeight);
  dbg_List = makeGrid(this, "dbg_List", spec_.ListDef, columns_);
  dbg_List->SetAlign(alClient);
  SetBounds(0, 0, 640, 360);
  // The grids are bound before the base step looks them up.
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  EscCloses = true;
  // The users row is only shown; the list is edited through its own bar.
  for (TControl* c : std::initializer_list<TControl*>{tb_Master, btn_Print, btn_Options, sep_Options})
    if (c)
      c->SetVisible(false);
}

// Narrows the master to one user before the data is opened: UserNum 12 gives "u_Num = 12".
void TUserListCDSFrame::ApplyParams() {
  DynCDS->SetWhereStr(FormatV(QStringLiteral("u_Num = %d"), UserNum));
  // The list's own columns are written whether or not a designed form
  // shows them.
  if (DetDSD)
    for (const char* name : {spec_.KeyField, spec_.CodeField})
      DetDSD->UseFieldByName(QString::fromLatin1(name), true);
}

// The base step comes first because the list dataset exists only once the data is open. If there
// is still no list, the window counts as prepared but none of the handlers below are set.
bool TUserListCDSFrame::PrepareReport(bool askParams) {
  if (!TReportCDSFrame::PrepareReport(askParams))
    return false;
  TOrvaCDS* list = ListCDS();
  if (!list)
    return true;
  list->AutoApply = true;
  // Sorting relies on the code field, one of the two that ApplyParams forces into use.
  list->SetIndexFieldNames(QString::fromLatin1(spec_.CodeField));
  // Refusing the question raises through Abort, which stops the delete before the row is touched.
  list->BeforeDelete = [this](TDataSet*) {
    if (!ConfirmDeleteAtCursor(u8(spec_.ItemName)))
      Abort();
  };
  // The call is virtual, so the centres window runs its own rules here. The handlers capture the
  // frame and must not be fired after it is freed.
  list->BeforePost = [this](TDataSet* ds) { CheckListRow(ds); };
  // The deny flag is preset before the virtual hook runs, so a subclass can still change it.
  list->AfterInsert = [this](TDataSet* ds) {
    // A new row allows its object.
    if (spec_.DenyField)
      ds->FieldByName(QString::fromLatin1(spec_.DenyField))->SetAsBoolean(false);
    ListAfterInsert(ds);
  };
  return true;
}

// Refuses a row whose object was never chosen: a null key, 0 or -1 raises the spec's text, while 1
// passes. A spec without that text accepts any key.
void TUserListCDSFrame::CheckListRow(TDataSet* list) {
  if (!spec_.NoKey)
    return;
  TField* key = list->FieldByName(QString::fromLatin1(spec_.KeyField));
  if (key->IsNull() || key->AsInteger() < 1)
    throw Exception(u8(spec_.NoKey));
}

// ---- the four lists ----

TUserStockCDSFrame::TUserStockCDSFrame(int userNum) : TUserListCDSFrame(stocksSpec(), userNum) {}

TUserInvCenterCDSFrame::TUserInvCenterCDSFrame(int userNum) : TUserListCDSFrame(centresSpec(), userNum) {}

// Whether the user is a group is read from the opened master row, so the base must have succeeded
// first. For a group both default fields are then disabled in the list.
bool TUserInvCenterCDSFrame::PrepareReport(bool askParams) {
  if (!TUserListCDSFrame::PrepareReport(askParams))
    return false;
  // A group has no default centres.
  if (DynCDS->FieldByName(QStringLiteral("u_IsGroup"))->AsBoolean())
    for (const char* name : {"ui_IsDefault", "ui_IsDefServicer"})
      DynCDS->EnableFieldCtrls(QString::fromLatin1(name), false, DetDSD, false);
  return true;
}

// The layout event is sent after the base activation, and is skipped while there is no list.
void TUserInvCenterCDSFrame::Activate() {
  TUserListCDSFrame::Activate();
  // The bound grid lays its columns out again.
  if (TOrvaCDS* list = ListCDS())
    list->DataEvent(TDataEvent::deLayoutChange);
}

// Gives both flags a definite false, so CheckListRow does not meet a null in a new row.
void TUserInvCenterCDSFrame::ListAfterInsert(TDataSet* list) {
  list->FieldByName(QStringLiteral("ui_IsDefault"))->SetAsBoolean(false);
  list->FieldByName(QStringLiteral("ui_IsDefServicer"))->SetAsBoolean(false);
}

// Replaces the base check instead of extending it; nothing is lost, as the centres spec has no
// refusal text. The row is copied into a plain structure and judged by UserInvCenterDefaultError,
// whose non-empty answer becomes the exception that stops the post.
void TUserInvCenterCDSFrame::CheckListRow(TDataSet* list) {
  // A field that is absent or null counts as 0, so the rules get a number even for a row without a
  // centre.
  auto number = [list](const char* name) {
    TField* f = list->FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsInteger() : 0;
  };
  TUserInvCenterRow row;
  row.UserIsGroup = DynCDS->FieldByName(QStringLiteral("u_IsGroup"))->AsBoolean();
  row.CenterCDC = number("ui_InvCenterCDC");
  row.CenterRoles = number("ui_InvCenterRoles");
  row.IsDefault = list->FieldByName(QStringLiteral("ui_IsDefault"))->AsBoolean();
  row.IsDefServicer = list->FieldByName(QStringLiteral("ui_IsDefServicer"))->AsBoolean();
  const QString error = UserInvCenterDefaultError(row);
  if (!error.isEmpty())
    throw Exception(error);
}

TUserDeptCDSFrame::TUserDeptCDSFrame(int userNum, bool reportOnly)
    : TUserListCDSFrame(deptsSpec(), userNum), ReportOnly(reportOnly) {}

// The base sets the whole caption from the definition, so the report-only suffix has to be added
// after it.
void TUserDeptCDSFrame::AfterConstruction() {
  TUserListCDSFrame::AfterConstruction();
  if (ReportOnly)
    SetCaption(Caption() + u8(SReportOnlyDeptsCaption));
}

// Adds a note below the list, in the report-only window alone. The bottom strip is taken from the
// room of the client-aligned list grid.
void TUserDeptCDSFrame::DoCreate() {
  TUserListCDSFrame::DoCreate();
  if (DesignInstance || !ReportOnly)
    return;
  pnl_Message = Create<TPanel>(this);
  pnl_Message->SetName(QStringLiteral("pnl_Message"));
  pnl_Message->SetParent(this);
  pnl_Message->SetAlign(alBottom);
  pnl_Message->SetHeight(48);
  lbl_Message = Create<TLabel>(this);
  lbl_Message->SetName(QStringLiteral("lbl_Message"));
  lbl_Message->SetParent(pnl_Message);
  lbl_Message->SetAlign(alClient);
  lbl_Message->SetWordWrap(true);
  lbl_Message->SetCaption(u8(SReportOnlyDeptsNote));
}

// Splits one table between two windows: true gives "ud_ReportOnly = 1" and false gives
// "ud_ReportOnly = 0". The clause is assigned in both cases, so an earlier value cannot linger.
void TUserDeptCDSFrame::ApplyParams() {
  TUserListCDSFrame::ApplyParams();
  if (DetDSD)
    DetDSD->WhereClause = FormatV(QStringLiteral("ud_ReportOnly = %d"), ReportOnly ? 1 : 0);
}

// A new row must carry the same flag the filter asks for; otherwise it would be missing here at
// the next opening and turn up in the other department window.
void TUserDeptCDSFrame::ListAfterInsert(TDataSet* list) {
  list->FieldByName(QStringLiteral("ud_ReportOnly"))->SetAsBoolean(ReportOnly);
}

TUserWTransKindCDSFrame::TUserWTransKindCDSFrame(int userNum) : TUserListCDSFrame(wtransKindsSpec(), userNum) {}

// ---- openers ----

void ShowUserStocks(int userNum) { showModal(Create<TUserStockCDSFrame>(userNum)); }
void ShowUserInvCenters(int userNum) { showModal(Create<TUserInvCenterCDSFrame>(userNum)); }
void ShowUserWTransKinds(int userNum) { showModal(Create<TUserWTransKindCDSFrame>(userNum)); }
void ShowUserDepts(int userNum, bool reportOnly) { showModal(Create<TUserDeptCDSFrame>(userNum, reportOnly)); }

// Describes each list by a definition and a frame maker, without making either one now.
void RegisterUserListKinds() {
  struct Kind {
    int kind;
    // A function, not a pointer, so the definition module is made when the definition is asked
    // for. Calling it during registration would need the application object to exist already.
    std::function<TDataDef*()> def;
    const TClassInfo* frame;
    std::function<TBaseCDSFrame*()> make;
  };
  // The makers pass user number 0, as no users row is at hand here, and the department kind uses
  // the data-entry window, not the report-only one.
  const Kind kinds[] = {
      {UserStocksFormKind, [] { return InvUsersDD().dd_UserStock; }, &TUserStockCDSFrame::StaticClassInfo(),
       []() -> TBaseCDSFrame* { return new TUserStockCDSFrame(0); }},
      {UserInvCentersFormKind, [] { return InvUsersDD().dd_UserInvCenter; }, &TUserInvCenterCDSFrame::StaticClassInfo(),
       []() -> TBaseCDSFrame* { return new TUserInvCenterCDSFrame(0); }},
      {UserDeptsFormKind, [] { return UserDeptDD().dd_UserDept; }, &TUserDeptCDSFrame::StaticClassInfo(),
       []() -> TBaseCDSFrame* { return new TUserDeptCDSFrame(0, false); }},
      {UserWTransKindsFormKind, [] { return WageUsersDD().dd_UserWTransKind; },
       &TUserWTransKindCDSFrame::StaticClassInfo(), []() -> TBaseCDSFrame* { return new TUserWTransKindCDSFrame(0); }},
  };
  // The table is local and const, so each row takes copies of the functions and is then moved into
  // the registry.
  for (const Kind& k : kinds) {
    TDefKindRow row;
    row.DataDef = k.def;
    row.FrameClass.Class = k.frame;
    row.FrameClass.Construct = k.make;
    row.HasDetail = true;
    TDefKindHandlers::Register(TDefDispatcher::FormDefs, k.kind, std::move(row));
  }
}

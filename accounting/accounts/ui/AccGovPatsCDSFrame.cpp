/*
 * Shows the patterns in an editable list and runs the same class as a modal picker, the difference
 * being selectMode_. The entry points at the end check right and tags first, then create the list,
 * open it and place its cursor. Inserts pass through a chain on one dataset: the before-insert
 * handler checks the right and remembers the row above, the after-insert handler fills defaults,
 * and the copy command overwrites those with the remembered values. The dialog works on the list's
 * dataset, and refusals from the server end in the reconcile handler.
 */
#include "accounting/accounts/ui/AccGovPatsCDSFrame.h"

#include "accounting/accounts/ui/AccTreeDD_DM.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/AccSrvErrorsU.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataTypes.h"
#include "platform/data/Field.h"
#include "platform/data/Provider.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/FrameworkForms.h"

VIVUR_DEFINE_CLASS(TAccGovPatsCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TAccGovPatsCDSFrame>& b) {
  using F = TAccGovPatsCDSFrame;
  b.MemberField("dbg_Pats", &F::dbg_Pats);
  b.MemberField("btn_Select", &F::btn_Select);
  b.MemberField("InsertMenu", &F::InsertMenu);
  b.MemberField("mi_Insert", &F::mi_Insert);
  b.MemberField("mi_CopyPrevLine", &F::mi_CopyPrevLine);
  b.Method("btn_SelectClick", &F::btn_SelectClick);
  b.Method("btn_EditByDlgClick", &F::btn_EditByDlgClick);
  b.Method("mi_CopyPrevLineClick", &F::mi_CopyPrevLineClick);
})

VIVUR_DEFINE_CLASS(TAccGovPatDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TAccGovPatDlgFrame>&) {})

VIVUR_DEFINE_CLASS(TAccGovPatsPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TAccGovPatsPrnTmpl>&) {})

namespace {

// Facility numbers for RequireRight. The view right guards the entry points and the print; the
// other three are asked in the dataset's before-handlers, so a change is checked however it was
// started.
enum : int { FacViewGovPats = 1215, FacEditGovPat = 1216, FacDeleteGovPat = 1217, FacNewGovPat = 1218 };

// The name, other name and note, then the eight masks and control values
// a copied row takes.
const char* const kCopiedValues[] = {"ap_ManDets",      "ap_AccOpTags", "ap_AccManTags", "ap_TransOpTags",
                                     "ap_TransManTags", "ap_RemCtrl",   "ap_RemDets",    "ap_RemTransTags"};

// The refusals of the table's unique index and checks, by name.
const std::pair<const char*, const char*> kRefusals[] = {
    {"IX__AccGovPats_Code", "کد الگوي عمليات حساب تکراري است."},
    {"CK__AccGovPats_ManDets", "تفصيليهاي اجباري نادرست است."},
    {"CK__AccGovPats_AccOpTags", "برچسبهاي اختياري حساب نادرست است."},
    {"CK__AccGovPats_AccManTags", "برچسبهاي اجباري حساب نادرست است."},
    {"CK__AccGovPats_TransOpTags", "برچسبهاي اختياري رخدادهاي مالي نادرست است."},
    {"CK__AccGovPats_TransManTags", "برچسبهاي اجباري رخدادهاي مالي نادرست است."},
    {"CK__AccGovPats_RemCtrl", "کنترل مانده نادرست است."},
    {"CK__AccGovPats_RemDets", "تفصيليهاي موثر در کنترل مانده نادرست است."},
    {"CK__AccGovPats_RemTransTags", "برچسبهاي موثر در کنترل مانده نادرست است."},
};

// makeParams calls this while the frame's base class is being constructed, so without the
// definition module no list can be made; the exception takes the place of a null dereference.
TAccTreeDD_DM& agpcfModule() {
  if (!AccTreeDD_DM)
    throw Exception(QStringLiteral("Sys Error: TAccTreeDD_DM is not made"));
  return *AccTreeDD_DM;
}

std::unique_ptr<TReportParams> makeParams() {
  auto p = std::make_unique<TReportParams>(agpcfModule().dd_AccGovPats, GovPatsFormKind, 3, false, nullptr);
  return p;
}

bool anyEnabled(const TATTags* tags) {
  // The null test sits in the loop condition, so a missing tag list counts as one with nothing
  // enabled.
  for (int i = 0; tags && i < tags->Count(); ++i)
    if (tags->Items(i)->Enabled)
      return true;
  return false;
}

bool onlyShift(TShiftState shift, int state) {
  // True when exactly the given modifier is held, or none for a negative state. Other bits of the
  // shift state are masked away. With ssShift, Shift alone passes, while Ctrl+Shift leaves two
  // bits set and fails.
  return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (state < 0 ? 0u : (1u << state));
}

}  // namespace

TAccGovPatsCDSFrame::TAccGovPatsCDSFrame(bool selectMode) : TReportCDSFrame(makeParams()), selectMode_(selectMode) {
  initAccountsFormResources();
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
}

QStringList TAccGovPatsCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TAccGovPatsCDSFrame.dfm"));
}

void TAccGovPatsCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u("الگوهاي عمليات حساب"));
  FloatAsDialog();
}

void TAccGovPatsCDSFrame::ApplyParams() {
  // GoToCode scans for the first larger code and relies on this order.
  DynCDS->SetOrderByStr(QStringLiteral("ap_Code"));
  // A new row is filled and a copied one takes every value, shown or not.
  if (TDataSetDef* def = DynCDS->GetDataSetDef(nullptr)) {
    for (const char* name : {"ap_Key", "ap_Code", "ap_Name", "ap_OName", "ap_Note"})
      def->UseFieldByName(QString::fromLatin1(name), true);
    for (const char* name : kCopiedValues)
      def->UseFieldByName(QString::fromLatin1(name), true);
  }
}

void TAccGovPatsCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here: what follows needs the running application.
  if (DesignInstance)
    return;
  // Without full use the dataset itself is read-only as well as the buttons disabled, so typing in
  // the grid can't change a row either.
  const bool fullUse = RequireAccApp().IsSWFullUse(0);
  DynCDS->ReadOnly = !fullUse;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete})
    b->SetEnabled(fullUse);
  // The picker starts with grid editing off even in full use.
  btn_GridEdit->SetDown(fullUse && !selectMode_);
  btn_Select->SetVisible(selectMode_);
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  // The dialog's fields are read with the list's: it is made before the
  // list opens, and lives as long as the list.
  DlgFrame = Create<TAccGovPatDlgFrame>(this);
  btn_Insert->SetHint(u("تعريف الگوی جديد (Ins)"));
  btn_Delete->SetHint(u("حذف الگوي تحت مكان نما (Ctrl+Del)"));
  btn_EditByDlg->SetHint(u("اصلاح الگوي تحت مكان نما با محاوره (Shift+Enter)"));
  // A double click chooses the row in the picker and opens the dialog in the plain list.
  dbg_Pats->OnDblClick = [this](TObject* s) {
    if (selectMode_)
      btn_SelectClick(s);
    else
      btn_EditByDlgClick(s);
  };
}

// ---- rights ----

void TAccGovPatsCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  // The right is asked before the row is remembered; a refusal raises, and no insert begins.
  // Remembering must happen here, because after the insert the cursor stands on the new row.
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  RequireAccApp().RequireRight(FacNewGovPat);
  rememberPrevRow();
}

void TAccGovPatsCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  RequireAccApp().RequireRight(FacEditGovPat);
}

void TAccGovPatsCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  RequireAccApp().RequireRight(FacDeleteGovPat);
  // Abort raises the silent exception, which stops the delete without a further message.
  if (!ConfirmDeleteAtCursor(u(SGovPatItem)))
    Abort();
}

// ---- a new pattern ----

void TAccGovPatsCDSFrame::rememberPrevRow() {
  // Cleared first, so that each early return leaves nothing to copy instead of a row kept from an
  // earlier insert.
  hasPrev_ = false;
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  // The row above the insertion point: the current row's predecessor, or
  // the last row when the cursor is past the end.
  TClientDataSet clone;
  // The clone shares the rows but has its own cursor, so the search doesn't move the list while
  // its insert is starting.
  clone.CloneCursor(DynCDS.get(), true);
  if (DynCDS->Eof()) {
    clone.Last();
  } else {
    // From row 4, above is 3: First stands on row 1 and the loop steps twice, to row 3. On row 1
    // above is 0 and there is nothing to remember.
    const int above = DynCDS->RecNo() - 1;
    if (above < 1)
      return;
    clone.First();
    for (int i = 1; i < above && !clone.Eof(); ++i)
      clone.Next();
  }
  prev_.Name = clone.FieldByName(QStringLiteral("ap_Name"))->AsString();
  prev_.OName = clone.FieldByName(QStringLiteral("ap_OName"))->AsString();
  prev_.Note = clone.FieldByName(QStringLiteral("ap_Note"))->AsString();
  // Values are matched to kCopiedValues by position only. The names, the size of the Values array
  // and the bound 8 in this loop and in the copy loop have to change together.
  for (int i = 0; i < 8; ++i)
    prev_.Values[i] = clone.FieldByName(QString::fromLatin1(kCopiedValues[i]))->Value();
  hasPrev_ = true;
}

void TAccGovPatsCDSFrame::DynCDSAfterInsert(TDataSet*) {
  // The new row gets the next code and zero in every mask and control value, so none of them is
  // left null.
  DynCDS->FieldByName(QStringLiteral("ap_Code"))->SetAsInteger(DynCDS->GetNextFieldNum(QStringLiteral("ap_Code")));
  for (const char* name : kCopiedValues)
    DynCDS->FieldByName(QString::fromLatin1(name))->SetAsInteger(0);
  // The defaults don't count as the user's input: the row is unmodified until something is typed
  // or copied into it.
  DynCDS->ClearModified();
}

void TAccGovPatsCDSFrame::mi_CopyPrevLineClick(TObject*) {
  // From browse state, Insert runs the insert handlers first, which fill prev_ and then the
  // defaults. If a row is already being inserted, the values remembered at its start are used. A
  // row in edit state is left untouched.
  if (DynCDS->State() == TDataSetState::dsBrowse)
    DynCDS->Insert();
  if (DynCDS->State() != TDataSetState::dsInsert || !hasPrev_)
    return;
  // ap_Code is not copied: the new row keeps the number given after the insert, as a copied code
  // would break the unique index.
  DynCDS->FieldByName(QStringLiteral("ap_Name"))->SetAsString(prev_.Name);
  DynCDS->FieldByName(QStringLiteral("ap_OName"))->SetAsString(prev_.OName);
  DynCDS->FieldByName(QStringLiteral("ap_Note"))->SetAsString(prev_.Note);
  for (int i = 0; i < 8; ++i)
    DynCDS->FieldByName(QString::fromLatin1(kCopiedValues[i]))->SetValue(prev_.Values[i]);
}

// ---- choosing and keys ----

void TAccGovPatsCDSFrame::GoToCode(int code) {
  // An exact match wins. Otherwise, with codes 10, 20 and 30, code 25 stops the scan at 30 and
  // steps back to 20; 35 runs to the end and stays on 30; 5 stops at once on 10, which has no row
  // before it.
  if (DynCDS->Locate(QStringLiteral("ap_Code"), code))
    return;
  DynCDS->First();
  while (!DynCDS->Eof() && DynCDS->GetFieldInt(QStringLiteral("ap_Code")) < code)
    DynCDS->Next();
  if (DynCDS->Eof())
    DynCDS->Last();
  else if (DynCDS->RecNo() > 1)
    DynCDS->Prior();
}

void TAccGovPatsCDSFrame::btn_SelectClick(TObject*) {
  // An empty list can't be confirmed, so the modal window stays open.
  if (DynCDS->Active() && !DynCDS->IsEmpty())
    SetModalResult(mrOk);
}

void TAccGovPatsCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

void TAccGovPatsCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Each branch tests for its exact modifiers, so the four meanings of Enter don't overlap. A key
  // counts as used only when done is set; if ClickBarButton returns false, the key goes on to the
  // base class.
  bool done = false;
  if (key == 13 && onlyShift(shift, -1))
    done = ClickBarButton(tb_Master, btn_Select);
  else if (key == 27 && onlyShift(shift, -1) && selectMode_ && DynCDS->State() == TDataSetState::dsBrowse) {
    // Esc closes the picker only in browse state. During an edit or insert it falls through to the
    // base handler.
    SetModalResult(mrCancel);
    done = true;
  } else if (key == 45 && onlyShift(shift, -1) && DynCDS->State() != TDataSetState::dsEdit &&
             DynCDS->State() != TDataSetState::dsInsert)
    done = ClickBarButton(tb_Master, btn_Insert);
  else if (key == 13 && onlyShift(shift, ssShift))
    done = ClickBarButton(tb_Master, btn_EditByDlg);
  else if (key == 13 && onlyShift(shift, ssAlt) && btn_Insert->Enabled()) {
    // Alt+Enter calls the handler directly, so the enabled state of btn_Insert is tested in the
    // condition to keep the command off in a read-only list.
    mi_CopyPrevLineClick(mi_CopyPrevLine);
    done = true;
  }
  // Zeroing the key marks it as handled, so that no later handler acts on it again.
  if (done) {
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

// The plain list frees itself on closing, so whoever got it from ShowAccGovPats must not use it
// after that.
void TAccGovPatsCDSFrame::GetCloseAction(TCloseAction& action) {
  // The caller of the picker reads the chosen row after the window closed.
  action = selectMode_ ? caHide : caFree;
}

void TAccGovPatsCDSFrame::DynCDSReconcileError(TClientDataSet* DataSet, EReconcileError& E, TUpdateKind UpdateKind,
                                               TReconcileAction& Action) {
  // The refusal comes by the name of the index or check, or already in the
  // application's general words for it.
  for (const auto& [name, text] : kRefusals) {
    // Both forms are looked for: the constraint's name in any case, and the text
    // TranslateAccSrvError makes of that name. The first entry that matches ends the search.
    QString general = QString::fromLatin1(name);
    TranslateAccSrvError(general);
    if (E.message().contains(QLatin1String(name), Qt::CaseInsensitive) || E.message().contains(general)) {
      // A refused delete is cancelled, which brings the row back. A refused insert or edit only
      // aborts the saving, so the user's values stay pending and can be corrected.
      Action = UpdateKind == TUpdateKind::ukDelete ? TReconcileAction::raCancel : TReconcileAction::raAbort;
      ShowMessageDlg(u(text), mtError, MsgBtn(mbOK));
      return;
    }
  }
  // Errors that match no entry are left to the base class.
  TReportCDSFrame::DynCDSReconcileError(DataSet, E, UpdateKind, Action);
}

// ---- print ----

TPrnTemplate* TAccGovPatsCDSFrame::CreatePrnTemplate() {
  // The template's constructor asks for the view right, so this call raises for a user who lacks
  // it.
  TAccCltApp& a = RequireAccApp();
  return Create<TAccGovPatsPrnTmpl>(nullptr, true, a.GetSettings()->GetMDDefNum(GovPatsPrintKind), a.SingleMDCDS(),
                                    a.SingleZpdCDS(), static_cast<IAppServer*>(a.DCOMConn()),
                                    agpcfModule().dd_AccGovPats);
}

TZpdPrintDlg* TAccGovPatsCDSFrame::CreatePrnDlg() {
  auto* dlg = Create<TZpdPrintDlg>(nullptr);
  if (dlg->ts_PrintSetup)
    dlg->ts_PrintSetup->SetTabVisible(false);
  dlg->SetText(u(SGovPatsPrintTitle));
  return dlg;
}

// ---- the dialog of one pattern ----

TAccGovPatDlgFrame::TAccGovPatDlgFrame(TAccGovPatsCDSFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, RequireAccApp().GetSettings()->GetFormDefNum(GovPatDlgFormKind), nullptr, nullptr,
                   3) {
  initAccountsFormResources();
}

QStringList TAccGovPatDlgFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TAccGovPatDlgFrame.dfm"));
}

void TAccGovPatDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  btn_Insert->SetHint(u("افزودن الگوي جديد"));
  btn_Delete->SetHint(u("حذف الگوي عمليات مالي (Ctrl+Del)"));
  // The dialog has its own insert and delete buttons, so the list's full-use rule is applied to
  // them again.
  const bool fullUse = RequireAccApp().IsSWFullUse(0);
  btn_Insert->SetEnabled(fullUse);
  btn_Delete->SetEnabled(fullUse);
}

TAccGovPatsPrnTmpl::TAccGovPatsPrnTmpl(TComponent* owner, bool showWait, int mdNum, TOrvaCDS* mdDataSet,
                                       TOrvaCDS* templateDataSet, IAppServer* broker, TDataDef* dataDef)
    : TSimpleTemplate(owner, showWait, GovPatsPrintKind, mdNum, mdDataSet, templateDataSet, broker, dataDef) {
  // Checked in the constructor, so no template exists for a user without the right, whichever way
  // the print was started.
  RequireAccApp().RequireRight(FacViewGovPats);
}

// ---- entry points ----

void RequireGovPatsUsable() {
  TAccCltApp& a = RequireAccApp();
  // The right comes first: a user without it gets that refusal and not the message about tags. One
  // enabled tag of each kind is needed; account tags alone still raise.
  a.RequireRight(FacViewGovPats);
  TATTagsDef* tags = a.TagsDef();
  if (!tags || !anyEnabled(tags->AccTags()) || !anyEnabled(tags->TransTags()))
    throw Exception(u(SGovPatsNeedTags));
}

TAccGovPatsCDSFrame* ShowAccGovPats(int patKey) {
  RequireGovPatsUsable();
  auto* list = Create<TAccGovPatsCDSFrame>(false);
  // Until the list is returned nobody else holds it, so a failure while opening or locating frees
  // it here and the error goes on to the caller.
  try {
    list->RunReport(false, true);
    if (patKey > 0)
      list->DynCDS->Locate(QStringLiteral("ap_Key"), patKey);
  } catch (...) {
    list->Free();
    throw;
  }
  return list;
}

bool SelectAccGovPat(int& key, int& code) {
  RequireGovPatsUsable();
  auto* list = Create<TAccGovPatsCDSFrame>(true);
  // Frees the list on each way out, exceptions included. The picker only hides on closing, so its
  // dataset can still be read below, before this destructor runs.
  struct Free {
    TAccGovPatsCDSFrame* f;
    ~Free() { f->Free(); }
  } free{list};
  if (!list->PrepareReport(false))
    return false;
  // On entry code is only the starting position. Both parameters are written after OK alone, so a
  // cancelled or failed choice leaves the caller's values as they were.
  list->GoToCode(code);
  if (list->ShowModalFrame() != mrOk || list->DynCDS->IsEmpty())
    return false;
  key = list->DynCDS->GetFieldInt(QStringLiteral("ap_Key"));
  code = list->DynCDS->GetFieldInt(QStringLiteral("ap_Code"));
  return true;
}

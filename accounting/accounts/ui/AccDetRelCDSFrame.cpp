/*
 * Edits which details an account accepts on each of five levels, one tab page and one nested
 * dataset per level. The window owns the account row and the five level frames call back into it,
 * so each list change first puts the account into edit, where the edit rights are checked. Changes
 * gather locally until Save applies them or Cancel drops them. SetAccount must precede OpenData,
 * and the level datasets can be reached only while the account dataset is open. Moving to another
 * account settles pending changes first.
 */
#include "accounting/accounts/ui/AccDetRelCDSFrame.h"

#include "accounting/accounts/ui/AccDetRelDD_DM.h"
#include "accounting/accounts/ui/AccTreeBaseCDSFrame.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdLabel.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ParentForm.h"

VIVUR_DEFINE_CLASS(TAccDelLevelFrame, TFrame, CreatableFactory<TAccDelLevelFrame>(),
                   [](TClassBuilder<TAccDelLevelFrame>& b) {
                     using F = TAccDelLevelFrame;
                     b.MemberField("lbl_Detail", &F::lbl_Detail);
                     b.MemberField("grd_Det", &F::grd_Det);
                     b.MemberField("btn_Add", &F::btn_Add);
                     b.MemberField("btn_Delete", &F::btn_Delete);
                     b.MemberField("btn_Modify", &F::btn_Modify);
                   })

VIVUR_DEFINE_CLASS(TAccDetRelFrame, TFrame, CreatableFactory<TAccDetRelFrame>(), [](TClassBuilder<TAccDetRelFrame>& b) {
  using F = TAccDetRelFrame;
  b.MemberField("PageCtrlLevels", &F::PageCtrlLevels);
  b.MemberField("Level1Frame", &F::Level1Frame);
  b.MemberField("Level2Frame", &F::Level2Frame);
  b.MemberField("Level3Frame", &F::Level3Frame);
  b.MemberField("Level4Frame", &F::Level4Frame);
  b.MemberField("Level5Frame", &F::Level5Frame);
  b.MemberField("pnl_Bottom", &F::pnl_Bottom);
  b.MemberField("btn_Ok", &F::btn_Ok);
  b.MemberField("btn_CopyFromParent", &F::btn_CopyFromParent);
  b.MemberField("btn_Cancel", &F::btn_Cancel);
})

VIVUR_DEFINE_CLASS(TAccDetRelCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TAccDetRelCDSFrame>& b) {
  b.MemberField("pnl_AccInf", &TAccDetRelCDSFrame::pnl_AccInf);
  b.MemberField("db_AccCode", &TAccDetRelCDSFrame::db_AccCode);
  b.MemberField("db_AccName", &TAccDetRelCDSFrame::db_AccName);
  b.MemberField("TheFrame", &TAccDetRelCDSFrame::TheFrame);
})

namespace {

// Facilities of the allowed details.
enum : int { FacViewAccs = 141, FacAccDetRel = 149 };

// The window's constructor calls this in its base initializer, so the definition module has to be
// made before the window.
TAccDetRelDD_DM& module() {
  if (!AccDetRelDD_DM)
    throw Exception(QStringLiteral("Sys Error: TAccDetRelDD_DM is not made"));
  return *AccDetRelDD_DM;
}

// True when none of Ctrl, Shift and Alt is held; other bits of the shift state are ignored.
bool plainKey(TShiftState shift) { return !(shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))); }
// True when the given key is the sole modifier: Ctrl alone passes for ssCtrl, Ctrl+Shift does not.
bool only(TShiftState shift, int state) { return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (1u << state); }

bool clickIfEnabled(TBitBtn* b) {
  // A hidden or disabled button reports false, so the key stays unhandled and goes on to the base
  // frame.
  if (!b || !b->Visible() || !b->Enabled())
    return false;
  b->Click();
  return true;
}

// The detail of a list's row with its code and name as the join shows them.
void setDetail(TClientDataSet* ds, int key, const QString& code, const QString& name) {
  // The dataset must already be in edit or insert state. The code and name are filled in by hand
  // so that the grid shows them without rereading the join.
  ds->FieldByName(QStringLiteral("adr_DetKey"))->SetAsInteger(key);
  for (const auto& [field, text] : {std::pair{"det_Code", code}, std::pair{"det_Name", name}}) {
    TField* f = ds->FieldByName(QString::fromLatin1(field));
    f->ReadOnly = false;
    f->SetAsString(text);
  }
}

}  // namespace

// ---- one level ----

TAccDelLevelFrame::TAccDelLevelFrame(TComponent* owner) : TFrame(owner) { initAccountsFormResources(); }

QStringList TAccDelLevelFrame::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/accountsforms/TAccDelLevelFrame.dfm"))};
}

void TAccDelLevelFrame::Loaded() {
  TFrame::Loaded();
  // The handlers are connected after loading, once the components exist.
  btn_Add->OnClick = [this](TObject* s) { btn_AddClick(s); };
  btn_Modify->OnClick = [this](TObject* s) { btn_ModifyClick(s); };
  btn_Delete->OnClick = [this](TObject* s) { btn_DeleteClick(s); };
  grd_Det->OnDblClick = [this](TObject* s) {
    // A double click bypasses the button, so its enabled state is tested here to keep a read-only
    // list unchanged.
    if (btn_Modify->Enabled())
      btn_ModifyClick(s);
  };
}

// Gives the nested dataset of this level, or null before the window has set Owner, while the
// account dataset is closed, or when the level has no definition. Callers must test for null.
TClientDataSet* TAccDelLevelFrame::LevelCDS() const {
  if (!Owner || !Owner->DynCDS->Active())
    return nullptr;
  TDataSetDef* def = Owner->DynCDS->GetDataSetDef(module().LevelDef(Level));
  return def ? def->BoundDataSet() : nullptr;
}

// Lets the user pick a detail and checks it against the account's department. False means the pick
// was cancelled; a detail that is gone or belongs elsewhere raises an exception. The key and name
// are written only after all checks pass.
bool TAccDelLevelFrame::PickDet(QString& code, int& key, QString& name) {
  int chosen = -1;
  if (!SelectDet(0, -1, code, chosen))
    return false;
  TAccCltApp& a = RequireAccApp();
  a.OpenReqSQL(QStringLiteral("det_Code, det_Name, det_DeptFree, det_Dept from _Dets where det_Key = ?"), {chosen});
  TOrvaCDS* ds = a.ReqCDS();
  const bool found = !ds->IsEmpty();
  // The values are copied out before the request dataset is closed, and it is closed before either
  // exception below can be raised.
  const QString detCode = found ? ds->Fields()[0]->AsString() : QString();
  const QString detName = found ? ds->Fields()[1]->AsString() : QString();
  const bool detFree = found && !ds->Fields()[2]->IsNull() && ds->Fields()[2]->AsBoolean();
  const int detDept = found && !ds->Fields()[3]->IsNull() ? ds->Fields()[3]->AsInteger() : 0;
  ds->Close();
  if (!found)
    throw Exception(u(SAccDetRelDetGone));
  // A free account or a free detail always fits; otherwise the departments must be equal. With
  // neither free, account department 3 and detail department 5 are refused. A null department
  // counts as 0.
  if (!AccDeptFree && !detFree && detDept != AccDept)
    throw Exception(u(SAccDetRelOtherDept) + FormatV(u(SAccDetRelDetCode), detCode));
  code = detCode;
  key = chosen;
  name = detName;
  return true;
}

void TAccDelLevelFrame::btn_AddClick(TObject*) {
  QString code, name;
  int key = 0;
  if (!PickDet(code, key, name))
    return;
  Owner->AddRelIfMissing(Level, key, code, name);
}

void TAccDelLevelFrame::btn_ModifyClick(TObject*) {
  TClientDataSet* ds = LevelCDS();
  if (!ds || ds->IsEmpty())
    return;
  QString code = ds->FieldByName(QStringLiteral("det_Code"))->AsString(), name;
  int key = 0;
  // Picking the same detail again ends here, so the account is not marked as changed.
  if (!PickDet(code, key, name) || key == ds->FieldByName(QStringLiteral("adr_DetKey"))->AsInteger())
    return;
  // The account goes into edit before the row does, so a refusal of edit rights comes before the
  // list is touched.
  Owner->EditAccount();
  ds->Edit();
  setDetail(ds, key, code, name);
  ds->Post();
}

void TAccDelLevelFrame::btn_DeleteClick(TObject*) {
  TClientDataSet* ds = LevelCDS();
  if (!ds || ds->IsEmpty())
    return;
  // The confirmation and the account's edit happen in LevelBeforeDelete, which the window attaches
  // to this dataset.
  ds->Delete();
}

// Returns true only when a button was really clicked; the window then swallows the key.
bool TAccDelLevelFrame::HandleKey(quint16 key, TShiftState shift) {
  if (plainKey(shift) && key == 45)  // Insert
    return clickIfEnabled(btn_Add);
  if (only(shift, ssCtrl) && key == 46)  // Ctrl+Del
    return clickIfEnabled(btn_Delete);
  if (only(shift, ssShift) && key == 13)  // Shift+Enter
    return clickIfEnabled(btn_Modify);
  return false;
}

// ---- the five levels ----

TAccDetRelFrame::TAccDetRelFrame(TComponent* owner) : TFrame(owner) { initAccountsFormResources(); }

QStringList TAccDetRelFrame::DfmResources() const {
  // The level frames' class is read from the frame's text.
  RegisterClass(TAccDelLevelFrame::StaticClassInfo());
  return {DfmResourceText(QStringLiteral(":/accountsforms/TAccDetRelFrame.dfm"))};
}

// Levels count from 1 to 5; any other number gives null.
TAccDelLevelFrame* TAccDetRelFrame::LevelFrame(int level) const {
  TAccDelLevelFrame* const frames[] = {Level1Frame, Level2Frame, Level3Frame, Level4Frame, Level5Frame};
  return level >= 1 && level <= 5 ? frames[level - 1] : nullptr;
}

TAccDelLevelFrame* TAccDetRelFrame::ActiveLevelFrame() const {
  TTabSheet* page = PageCtrlLevels->ActivePage();
  // Page indexes start at 0, so the third page gives level 3. Without an active page level 1 is
  // taken.
  return LevelFrame(page ? page->PageIndex() + 1 : 1);
}

// Passes the account's department to all five frames, where PickDet compares it with the chosen
// detail.
void TAccDetRelFrame::SetAccDept(bool deptFree, int dept) {
  for (int n = 1; n <= 5; ++n) {
    LevelFrame(n)->AccDeptFree = deptFree;
    LevelFrame(n)->AccDept = dept;
  }
}

// ---- the window ----

TAccDetRelCDSFrame::TAccDetRelCDSFrame(TParentForm* mainForm)
    : TMasterCDSFrame(mainForm, module().dd_AccDetRel, RequireAccApp().DCOMConn(), RequireAccApp().SingleZfdCDS(), -1,
                      mainForm, mainForm ? mainForm->MainFrame : nullptr, 3, -1, -1, -1, nullptr, true, false) {
  initAccountsFormResources();
  // Nothing is sent by itself: posted changes wait in the dataset for Save or for the question
  // asked before moving away.
  DynCDS->SetAutoApply(false);
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->OnPendingAnounceMsg = [](TOrvaCDS*, QString& msg) { msg = u(SAccDetRelPending); };
}

QStringList TAccDetRelCDSFrame::DfmResources() const {
  // The class must be registered before the form text that names it is read.
  RegisterClass(TAccDetRelFrame::StaticClassInfo());
  return TMasterCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TAccDetRelCDSFrame.dfm"));
}

void TAccDetRelCDSFrame::AfterConstruction() {
  TMasterCDSFrame::AfterConstruction();
  SetCaption(u("فهرست تفصيليهاي قابل قبول"));
  FloatAsDialog();
}

void TAccDetRelCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // Connects each frame to its level and window; until then LevelCDS returns null.
  for (int n = 1; n <= 5; ++n) {
    TAccDelLevelFrame* level = TheFrame->LevelFrame(n);
    level->Level = n;
    level->Owner = this;
    level->grd_Det->SetDataSetDef(module().LevelDef(n));
  }
  const bool fullUse = RequireAccApp().HasAnyFullSW();
  // Without the full-use right the lists can be viewed, but neither the dataset nor the level
  // buttons accept changes.
  DynCDS->ReadOnly = !fullUse;
  for (int n = 1; n <= 5; ++n)
    for (TBitBtn* b : {TheFrame->LevelFrame(n)->btn_Add, TheFrame->LevelFrame(n)->btn_Delete,
                       TheFrame->LevelFrame(n)->btn_Modify})
      b->SetEnabled(fullUse);
  // The toolbar keeps the moves between accounts and the saving commands.
  for (int i = 0; i < tb_Master->ButtonCount(); ++i)
    tb_Master->Buttons(i)->SetVisible(false);
  for (TToolButton* b : {btn_Jump, btn_NextPage, btn_PrevPage, btn_ClearField, btn_Refresh, btn_SaveAndNew})
    b->SetVisible(true);
  btn_Jump->SetHint(u("پرش به حساب دلخواه"));
  btn_NextPage->SetHint(u("حساب بعدي (Ctrl+PgDn)"));
  btn_PrevPage->SetHint(u("حساب قبلي (Ctrl+PgUp)"));
  btn_Jump->OnClick = [this](TObject* s) { btn_JumpClick(s); };
  btn_NextPage->OnClick = [this](TObject*) { GoAdjacent(true); };
  btn_PrevPage->OnClick = [this](TObject*) { GoAdjacent(false); };
  TheFrame->btn_Ok->OnClick = [this](TObject*) { Save(); };
  TheFrame->btn_CopyFromParent->OnClick = [this](TObject*) { CopyFromParent(); };
  // Stays disabled until the account is open and its parent is known.
  TheFrame->btn_CopyFromParent->SetEnabled(false);
  TheFrame->btn_Cancel->OnClick = [this](TObject*) {
    if (DynCDS->Active()) {
      // Cancel drops the edit in progress, and CancelUpdates then drops the changes already
      // posted.
      DynCDS->Cancel();
      DynCDS->CancelUpdates();
    }
    SetModalResult(mrCancel);
  };
  TheFrame->PageCtrlLevels->SetActivePage(TheFrame->PageCtrlLevels->Pages(0));
}

// ---- the account ----

void TAccDetRelCDSFrame::SetAccount(int key) {
  // Rights, lookup and view check come first, so a failure leaves the former account's values in
  // place. TheFrame is used here, so the window must have been created by then. Callers open or
  // refresh the data afterwards.
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(FacAccDetRel);
  a.RequireRight(FacViewAccs);
  QString code, name;
  int level = 0, digits = 0, dept = 0;
  bool free = false;
  if (!a.GetAccInf(key, code, level, digits, dept, name, free))
    throw Exception(u(SAccDetRelAccNotFound));
  RequireAccViewRights(free, dept);
  TheFrame->SetAccDept(free, dept);
  AccKey = key;
  AccCode = code;
  AccLevel = level;
  DynCDS->SetWhereStr(QStringLiteral("(acc_Key = %1)").arg(key));
}

void TAccDetRelCDSFrame::DynCDSAfterOpen(TDataSet*) {
  // A missing row gives parent 0, which turns copying off; so does a read-only dataset.
  parentKey_ = DynCDS->IsEmpty() ? 0 : DynCDS->GetFieldInt(QStringLiteral("acc_ParentKey"));
  TheFrame->btn_CopyFromParent->SetEnabled(parentKey_ > 0 && !DynCDS->ReadOnly);
  // The level datasets are reachable only once the account is open, so the delete handler is
  // attached after each opening.
  for (int n = 1; n <= 5; ++n)
    if (TClientDataSet* ds = TheFrame->LevelFrame(n)->LevelCDS())
      ds->BeforeDelete = [this](TDataSet* d) { LevelBeforeDelete(d); };
}

void TAccDetRelCDSFrame::GoAdjacent(bool next) {
  int key = 0;
  QString code;
  // The search lets in accounts of other departments; SetAccount then applies the view rights to
  // the one found.
  if (!RequireAccApp().GetAdjacentAcc(next, AccCode, true, -1, 2, AccLevel, false, key, code)) {
    ShowMessageDlg(u(next ? SAccDetRelNoNext : SAccDetRelNoPrev), mtInformation, MsgBtn(mbOK));
    return;
  }
  moveTo(key);
}

void TAccDetRelCDSFrame::moveTo(int key) {
  // The pending lists are saved or dropped on the user's word first.
  if (DynCDS->Active())
    DynCDS->CheckBrowseMode();
  // Cancel keeps the user on the present account with the changes still pending.
  if (askPendings() == mrCancel)
    Abort();
  // Clears whatever the user chose not to save before the filter moves to the new account.
  DynCDS->CancelUpdates();
  SetAccount(key);
  RefreshData(false);
}

void TAccDetRelCDSFrame::btn_JumpClick(TObject*) {
  QString code = AccCode;
  int key = -1;
  if (SelectAcc(0, -1, code, key) && key > 0)
    moveTo(key);
}

// ---- the lists ----

void TAccDetRelCDSFrame::EditAccount() {
  // Does nothing when the account is already being edited, so it may be called before each list
  // change.
  if (DynCDS->State() == TDataSetState::dsBrowse)
    DynCDS->Edit();
}

// Adds a detail to a level unless the list already holds its key. A closed dataset or a duplicate
// ends the call quietly, without putting the account into edit.
void TAccDetRelCDSFrame::AddRelIfMissing(int level, int detKey, const QString& code, const QString& name) {
  TClientDataSet* ds = TheFrame->LevelFrame(level)->LevelCDS();
  if (!ds)
    return;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (ds->FieldByName(QStringLiteral("adr_DetKey"))->AsInteger() == detKey)
      return;
  EditAccount();
  ds->Append();
  // The new row is tied to the current account and level by hand; AccKey comes from the last
  // SetAccount.
  ds->FieldByName(QStringLiteral("adr_AccKey"))->SetAsInteger(AccKey);
  ds->FieldByName(QStringLiteral("adr_Level"))->SetAsInteger(level);
  setDetail(ds, detKey, code, name);
  ds->Post();
}

// Adds the parent's details to the account's own lists and removes nothing. If the parent has
// details 10 and 12 on level 1 and the account has 10, only 12 is added.
void TAccDetRelCDSFrame::CopyFromParent() {
  if (parentKey_ <= 0)
    return;
  if (ShowMessageDlg(u(SAccDetRelCopyConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // Going into edit first means missing edit rights stop the copy before the parent's list is
  // read.
  EditAccount();
  struct Rel {
    int level, key;
    QString code, name;
  };
  // The rows are gathered first, so the shared request dataset is closed again before the lists
  // change.
  std::vector<Rel> rels;
  TAccCltApp& a = RequireAccApp();
  a.OpenReqSQL(QStringLiteral("adr_Level, adr_DetKey, det_Code, det_Name from _AccDetRel inner join _Dets on "
                              "_AccDetRel.adr_DetKey = _Dets.det_Key where adr_AccKey = ? order by adr_Level, det_Code"),
               {parentKey_});
  TOrvaCDS* req = a.ReqCDS();
  for (req->First(); !req->Eof(); req->Next())
    rels.push_back({req->Fields()[0]->AsInteger(), req->Fields()[1]->AsInteger(), req->Fields()[2]->AsString(),
                    req->Fields()[3]->AsString()});
  req->Close();
  // Rows with a level outside 1 to 5 are skipped; LevelFrame has no frame for them, and
  // AddRelIfMissing uses its result untested.
  for (const Rel& r : rels)
    if (r.level >= 1 && r.level <= 5)
      AddRelIfMissing(r.level, r.key, r.code, r.name);
}

void TAccDetRelCDSFrame::Save() {
  // Posts an open edit first so that it counts as a change; with no changes nothing is applied.
  DynCDS->CheckBrowseMode();
  if (DynCDS->ChangeCount() > 0)
    ApplyUpdates();
}

void TAccDetRelCDSFrame::LevelBeforeDelete(TDataSet*) {
  // Any answer but yes aborts the deletion. The account goes into edit only after a yes, so a
  // refused deletion leaves it unchanged.
  if (ShowMessageDlg(u(SAccDetRelDeleteRow), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  EditAccount();
}

// ---- rights of the account's row ----

void TAccDetRelCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeEdit(DataSet);
  // The level comes from SetAccount, the department from the row itself.
  RequireAccEditRights(AccLevel, DynCDS->GetFieldBool(QStringLiteral("acc_DeptFree")),
                       DynCDS->GetFieldInt(QStringLiteral("acc_Dept")));
}

// This window edits an existing account's lists, so adding an account row is refused; the level
// lists are separate datasets and are not affected.
void TAccDetRelCDSFrame::DynCDSBeforeInsert(TDataSet*) { Abort(); }

void TAccDetRelCDSFrame::DynCDSBeforeDelete(TDataSet*) { Abort(); }

void TAccDetRelCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // The visible level gets the key first, so Insert adds to the page being shown. What it does not
  // handle goes to the base frame.
  if (TAccDelLevelFrame* level = TheFrame ? TheFrame->ActiveLevelFrame() : nullptr; level && level->HandleKey(key, shift)) {
    key = 0;
    return;
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

// ---- entry points ----

void ShowAccDetRel(int accKey) {
  // The frame is freed on both paths, and an exception from the rights checks or the opening still
  // reaches the caller.
  auto* frame = Create<TAccDetRelCDSFrame>(nullptr);
  try {
    frame->SetAccount(accKey);
    frame->OpenData();
    frame->ShowModalFrame();
  } catch (...) {
    frame->Free();
    throw;
  }
  frame->Free();
}

// Hands the opener to a hook, through which other account screens can show this window without
// calling it directly.
void InstallAccDetRel() { SetShowAccDetRel([](int key) { ShowAccDetRel(key); }); }

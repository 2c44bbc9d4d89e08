/*
 * Drives the editing life of one voucher in its editor: starting and leaving edit, creating,
 * validating, saving, cancelling and deleting, and keeping the order of its lines. DynCDS holds
 * the header with the lines nested in it, and its ReadOnly flag is the edit mode itself, so mode
 * changes go through setWritable. StartEdit checks and locks before it makes the data writable;
 * ApplyUpdates then runs checks, validation, stamping, the server save and the return to viewing
 * in that fixed order. Validating, MidSave, ReorderNeeded and RereadAfterSave carry decisions from
 * one step to a later one.
 */
#include "accounting/vouchers/ui/UpdateArtFrame.h"

#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtMultiEditDlg.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/SysInf.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/ActMngr.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/GetDateDlg.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/WaitForm.h"

#include <exception>

namespace {

// Indexed by art_State. The callers look up only 2 and 3, after testing the range, because 0 and 1
// are the states they accept and any other number gets an empty name.
const char* const kStateNames[] = {"پيش نويس", "عملياتي", "تاييد شده", "نهايي شده"};

// A missing field and a null one both count as zero, so sums and comparisons need no test of their
// own.
Currency amountOf(TDataSet* ds, const char* name) {
  TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

int uafIntOf(TDataSet* ds, const QString& name) {
  TField* f = ds->FindField(name);
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

constexpr int kUafLineTags = 15;

// Visits the lines in their shown order with the controls off, until step
// answers false, and comes back to the line it started on.
template <class F>
void walkLines(TOrvaCDS* lines, F step) {
  // The walk returns to its starting line before the controls come on again, so the grid does not
  // follow it. The bookmark is tested first because step may have changed the lines.
  const TBookmark here = lines->GetBookmark();
  lines->DisableControls();
  Finally back{[&] {
    if (lines->BookmarkValid(here))
      lines->GotoBookmark(here);
    lines->EnableControls();
  }};
  for (lines->First(); !lines->Eof() && step(); lines->Next()) {
  }
}

// Whether the record being inserted is appended: the dataset keeps it for
// its descendants and knows it from the before-insert event on.
struct TUafInsertKind : TDataSet {
  // The member is named through the derived struct because C++ allows access to a protected member
  // only that way. The resulting pointer still belongs to TDataSet, so it can be applied to a
  // plain dataset without a cast.
  static bool Appending(const TDataSet* ds) { return (ds->*(&TUafInsertKind::InsertAppending))(); }
};

}  // namespace

VIVUR_DEFINE_CLASS(TUpdateArtFrame, TSingleArtFrame, nullptr, [](TClassBuilder<TUpdateArtFrame>&) {})

TUpdateArtFrame::TUpdateArtFrame(TComponent* owner, TDataDef* dataDef, TDataSetDef* linesDef, TDateTime date,
                                 bool overallNum, int dept, int ownerSW, TParentForm* parentForm, int zfdNum)
    : TSingleArtFrame(owner, dataDef, linesDef, date, overallNum, dept, ownerSW, parentForm, zfdNum) {
  sortDef_ = Create<TSortDef>(this);
}

TUpdateArtFrame::~TUpdateArtFrame() = default;

TToolButton* TUpdateArtFrame::addButton(TToolBar* bar, const char* name, const QString& hint) {
  auto* b = Create<TToolButton>(this);
  b->SetName(QString::fromLatin1(name));
  b->SetParent(bar);
  b->SetHint(hint);
  return b;
}

// The inherited part runs first, since the toolbars and buttons tested below come from it; each
// group of tools is built only where its toolbar or button exists. Handlers already set on DynCDS
// are kept and called before the ones added here. The frame ends in viewing mode, read-only and
// with the edit button up.
void TUpdateArtFrame::DoCreate() {
  TSingleArtFrame::DoCreate();
  lineDlg_ = CreateLineDlgFrame();
  artDlg_ = CreateArtDlgFrame();
  if (tb_Master) {
    btn_EditArt = addButton(tb_Master, "btn_EditArt", u("اصلاح سند") + QStringLiteral(" (F9)"));
    btn_EditArt->SetStyle(tbsCheck);
    btn_EditArt->OnClick = [this](TObject* s) { btn_EditArtClick(s); };
    sep_ArtState = addButton(tb_Master, "sep_ArtState", QString());
    sep_ArtState->SetStyle(tbsSeparator);
    btn_ArtState = addButton(tb_Master, "btn_ArtState", QString());
    btn_ArtState->OnClick = [this](TObject* s) { btn_ArtStateClick(s); };
  }
  if (tb_Detail) {
    sep_Order = addButton(tb_Detail, "sep_Order", QString());
    sep_Order->SetStyle(tbsSeparator);
    ArtOrderMenu = Create<TPopupMenu>(this);
    ArtOrderMenu->SetName(QStringLiteral("ArtOrderMenu"));
    auto item = [this](const char* name, const QString& caption, std::function<void(TObject*)> click) {
      auto* mi = Create<TMenuItem>(this);
      mi->SetName(QString::fromLatin1(name));
      mi->SetCaption(caption);
      mi->OnClick = std::move(click);
      ArtOrderMenu->Items()->Add(mi);
      return mi;
    };
    mi_ArtOrderByIsCre = item("mi_ArtOrderByIsCre", u("مرتب سازي سطرهاي بدهكار و بستانكار"),
                              [this](TObject* s) { mi_ArtOrderByIsCreClick(s); });
    mi_ArtOrderByAcc = item("mi_ArtOrderByAcc", u("مرتب سازي بر اساس كد حساب"),
                            [this](TObject* s) { mi_ArtOrderByAccClick(s); });
    mi_ArtOrder = item("mi_ArtOrder", u("مرتب سازي به ترتيب دلخواه..."), [this](TObject* s) { mi_ArtOrderClick(s); });
    mi_Reorder = item("mi_Reorder", u("بازسازي رديف سطرهاي سند"), [this](TObject* s) { mi_ReorderClick(s); });
    btn_ArtOrder = addButton(tb_Detail, "btn_ArtOrder", u("مرتب سازي"));
    btn_ArtOrder->SetStyle(tbsDropDown);
    btn_ArtOrder->SetDropdownMenu(ArtOrderMenu);
    btn_ArtOrder->OnClick = [this](TObject* s) { mi_ArtOrderClick(s); };
    btn_ArtLineUp = addButton(tb_Detail, "btn_ArtLineUp", u("انتقال سطر به بالا"));
    btn_ArtLineUp->OnClick = [this](TObject* s) { btn_ArtLineUpClick(s); };
    btn_ArtLineDown = addButton(tb_Detail, "btn_ArtLineDown", u("انتقال سطر به پايين"));
    btn_ArtLineDown->OnClick = [this](TObject* s) { btn_ArtLineDownClick(s); };
  }
  createCheckArtTools();
  createLineTools();
  if (btn_ApplyUpdates) {
    SaveMenu = Create<TPopupMenu>(this);
    SaveMenu->SetName(QStringLiteral("SaveMenu"));
    auto item = [this](const char* name, const char* caption, std::function<void(TObject*)> click) {
      auto* mi = Create<TMenuItem>(this);
      mi->SetName(QString::fromLatin1(name));
      mi->SetCaption(u(caption));
      mi->OnClick = std::move(click);
      SaveMenu->Items()->Add(mi);
      return mi;
    };
    mi_Save = item("mi_Save", SArtSaveItem, [this](TObject*) { ApplyUpdates(); });
    mi_SaveAndNew = item("mi_SaveAndNew", SArtSaveAndNewItem, [this](TObject* s) { mi_SaveAndNewClick(s); });
    btn_ApplyUpdates->SetStyle(tbsDropDown);
    btn_ApplyUpdates->SetDropdownMenu(SaveMenu);
    btn_ApplyUpdates->OnClick = [this](TObject* s) { btn_ApplyUpdatesClick(s); };
  }
  createEARTools();
  DynCDS->OrvaBeforeApplyUpdates = [this, old = DynCDS->OrvaBeforeApplyUpdates](TOrvaCDS* s, TDOMDocument& req) {
    if (old)
      old(s, req);
    DynCDSOrvaBeforeApplyUpdates(s, req);
  };
  if (btn_DetDelete)
    btn_DetDelete->OnClick = [this](TObject* s) { btn_DetDeleteClick(s); };
  if (btn_EditByDlg)
    btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  if (btn_DetEditByDlg)
    btn_DetEditByDlg->OnClick = [this](TObject* s) { btn_DetEditByDlgClick(s); };
  if (btn_Refresh)
    btn_Refresh->OnClick = [this](TObject* s) { btn_RefreshClick(s); };
  if (btn_Jump)
    btn_Jump->OnClick = [this](TObject* s) { mi_JumpClick(s); };
  if (mi_Jump)
    mi_Jump->OnClick = [this](TObject* s) { mi_JumpClick(s); };
  if (btn_View) {
    btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
    // The receipts list exists only with the receipts module.
    bool anyModule = false;
    for (int module = 1; module <= 4; ++module)
      anyModule = anyModule || app().IsSWUsable(module);
    btn_View->SetVisible(anyModule && ShowArtReceipts != nullptr);
  }
  if (mi_UndoLastChange)
    mi_UndoLastChange->OnClick = [this](TObject* s) { mi_UndoLastChangeClick(s); };
  if (TZfdDBGrid* grid = GetDetGrid()) {
    grid->SetOptions(grid->Options() | (1u << dgMultiSelect));
    grid->OnDblClick = [this](TObject* s) { btn_DetEditByDlgClick(s); };
  }
  DynCDS->AfterOpen = [this, old = DynCDS->AfterOpen](TDataSet* ds) {
    if (old)
      old(ds);
    hookEditorLines();
  };
  DynCDS->OnAfterReconcile = [this](TOrvaCDS* s, int n) { DynCDSAfterReconcile(s, n); };
  // Account tags that line tags stand for are read with the lines.
  if (!DesignInstance)
    if (TATTagsDef* tags = app().TagsDef(); tags && tags->TransTags())
      if (TDataSetDef* lines = LinesDef())
        for (int i = 1; i <= kUafLineTags; ++i)
          if (const TATTag* tag = tags->TransTags()->GetTag(i); tag && tag->Enabled && tag->ParallelTagNum > 0)
            lines->UseFieldByName(QStringLiteral("tr_AccTag%1").arg(tag->ParallelTagNum), true);
  setWritable(false);
  if (btn_EditArt)
    btn_EditArt->SetDown(false);
  showButtons(TMode::Viewing);
}

bool TUpdateArtFrame::Editing() const { return !DynCDS->ReadOnly; }

// The header and its nested lines must change together: Editing() looks at the header alone, so
// lines left writable would accept changes while the frame believes it is viewing.
void TUpdateArtFrame::setWritable(bool writable) {
  DynCDS->ReadOnly = !writable;
  if (TOrvaCDS* lines = TransCDS())
    lines->ReadOnly = !writable;
}

// Safe to repeat: it runs after each open and again after a new header is appended. The read-only
// flag and the default index are set on every call, but the handlers are attached once per dataset
// object; without that test the AfterInsert chain would call itself through its own earlier copy
// and number a line twice.
void TUpdateArtFrame::hookEditorLines() {
  TOrvaCDS* lines = TransCDS();
  if (!lines)
    return;
  lines->ReadOnly = DynCDS->ReadOnly;
  // The lines stay in line order, so that a move shows at once and is saved
  // as shown; only a sort command sets another index, and puts this back.
  if (lines->IndexName().isEmpty() && lines->IndexFieldNames().isEmpty() &&
      lines->FindField(QStringLiteral("tr_Order")))
    lines->SetIndexFieldNames(QStringLiteral("tr_Order"));
  if (lines == hookedEditorLines_)
    return;
  hookedEditorLines_ = lines;
  lines->BeforeInsert = [this](TDataSet* ds) { TransCDSBeforeInsert(ds); };
  lines->AfterInsert = [this, own = lines->AfterInsert](TDataSet* ds) {
    if (own)
      own(ds);
    TransCDSAfterInsert(ds);
  };
  lines->BeforePost = [this](TDataSet* ds) { TransCDSBeforePost(ds); };
  lines->BeforeDelete = [this](TDataSet* ds) { TransCDSBeforeDelete(ds); };
  lines->BeforeCancel = [this](TDataSet* ds) { TransCDSBeforeCancel(ds); };
}

// ---- the busy window's gauge ----

void TUpdateArtFrame::ShowBusyGauge() {
  if (TWaitForm* w = BusyForm()) {
    w->SetProgress(1, 0);
    w->lbl_Progress1->SetEnabled(true);
  }
}

void TUpdateArtFrame::HideBusyGauge() {
  if (TWaitForm* w = BusyForm()) {
    w->SetProgress(1, 0);
    w->lbl_Progress1->SetEnabled(false);
  }
}

// ---- buttons ----

void TUpdateArtFrame::showButtons(TMode mode) {
  const bool editing = mode != TMode::Viewing;
  const bool fullUse = app().IsSWFullUse(OwnerSW);
  auto enable = [](TControl* c, bool on) {
    if (c)
      c->SetEnabled(on);
  };
  auto enableItem = [](TMenuItem* m, bool on) {
    if (m)
      m->SetEnabled(on);
  };
  enable(btn_Insert, !editing && fullUse);
  enable(btn_Delete, !editing);
  for (TToolButton* b : {btn_GridEdit, btn_EditByDlg, btn_SaveAndNew, btn_CancelUpdates, btn_DetDelete, btn_DetInsert,
                         btn_ArtLineUp, btn_ArtLineDown, btn_DetGridEdit, btn_DetEditByDlg, btn_ArtOrder,
                         btn_ClearField, btn_DetClearField})
    enable(b, editing);
  for (TMenuItem* m :
       {mi_Save, mi_SaveAndNew, mi_DetReplace, mi_ArtOrderByIsCre, mi_ArtOrderByAcc, mi_ArtOrder, mi_Reorder})
    enableItem(m, editing);
  if (btn_Refresh)
    btn_Refresh->SetStyle(editing ? tbsDropDown : tbsButton);
  ShowStateButton(editing);
  const bool isNew = mode == TMode::New;
  enable(btn_EditArt, fullUse && !isNew);
  for (TToolButton* b : {btn_FirstPage, btn_PrevPage, btn_NextPage, btn_LastPage, btn_Jump, btn_View})
    enable(b, !isNew);
  if (TField* dept = DynCDS->FindField(QStringLiteral("art_Dept")))
    dept->ReadOnly = !isNew;
  if (TField* deptName = DynCDS->FindField(QStringLiteral("art_DeptName")))
    deptName->ReadOnly = !(isNew && HasRight(127));
}

// The caption names the state a click leads to, not the present one: state 0 offers operational,
// state 1 offers draft, and anything else, including an empty dataset, leaves it blank.
// Delete-only mode returns early, so that a later showButtons does not bring the hidden button
// back.
void TUpdateArtFrame::ShowStateButton(bool editing) {
  if (!btn_ArtState || deleteOnly_)
    return;
  if (sep_ArtState)
    sep_ArtState->SetVisible(true);
  btn_ArtState->SetVisible(true);
  btn_ArtState->SetEnabled(editing);
  btn_ArtState->SetShowHint(editing);
  const int state = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->GetFieldInt(QStringLiteral("art_State")) : -1;
  btn_ArtState->SetCaption(state == 0 ? u(SArtToOperational) : state == 1 ? u(SArtToDraft) : QString());
}

void TUpdateArtFrame::UpdateOnIdle() {
  TSingleArtFrame::UpdateOnIdle();
  InitiateAction();
}

void TUpdateArtFrame::InitiateAction() {
  const int n = markedCount();
  if (btn_DetDelete)
    btn_DetDelete->SetHint(n == 0 ? u(SArtDeleteLineHint) + QStringLiteral(" (Ctrl+Del)")
                                  : FormatV(u(SArtDeleteMarkedHint), n));
  TOrvaCDS* lines = TransCDS();
  const bool browse = Editing() && lines && lines->Active() && lines->State() == TDataSetState::dsBrowse;
  // Record 0 stands for no line or a line being edited, and disables both moves. With three lines,
  // record 1 can only go down, record 2 both ways and record 3 only up.
  const int recNo = browse ? lines->RecNo() : 0;
  if (btn_ArtLineUp)
    btn_ArtLineUp->SetEnabled(browse && recNo > 1);
  if (btn_ArtLineDown)
    btn_ArtLineDown->SetEnabled(browse && recNo > 0 && recNo < lines->RecordCount());
  updateEARTools(n);
}

// ---- starting and ending edit ----

void TUpdateArtFrame::checkShownState() {
  const int state = DynCDS->GetFieldInt(QStringLiteral("art_State"));
  if (state != 0 && state != 1)
    throw Exception(FormatV(u(SArtStateNotEditable), state >= 2 && state <= 3 ? u(kStateNames[state]) : QString()));
}

// Checks that the voucher may be changed now, in steps whose order matters. The server's version
// and state are compared with those shown, and a difference is read again only with the user's
// consent. The state is tested before the lines are loaded, after that and after a re-read, since
// each may bring other data; the rights come last, so they are judged on the data that will really
// be edited.
void TUpdateArtFrame::ReloadArt(bool forEdit) {
  if (!DynCDS->Active() || DynCDS->IsEmpty() || ArtKey <= 0)
    throw Exception(u(SArtNoneToEdit));
  TAccCltApp& a = app();
  int version = 0, state = -1;
  // A state still below zero after the call means the voucher was not found.
  a.GetArtVersionState(ArtKey, version, state);
  if (state < 0)
    throw Exception(u(SArtDeletedByOther));
  checkShownState();
  if (forEdit) {
    LoadAllLines();
    checkShownState();
  }
  if (state != DynCDS->GetFieldInt(QStringLiteral("art_State")) ||
      version != DynCDS->GetFieldInt(QStringLiteral("art_Version"))) {
    if (!ask(u(SArtChangedReread)))
      Abort();
    TMasterCDSFrame::RefreshData(false);
    ShowLimitedRead();
    if (DynCDS->IsEmpty())
      throw Exception(u(SArtDeletedByOther));
  }
  checkShownState();
  CheckRight(104);
  if (DynCDS->GetFieldInt(QStringLiteral("art_Dept")) != a.GetUserInf().Dept)
    CheckRight(128);
  CheckIndependentUser(104);
  checkStateAndUserRights(105, 106);
  checkChangeDate(SArtEditOperation);
}

// Rights for changing a voucher by its state and its people: operational is needed in state 1,
// otherUser when the user is neither its inserter nor its checker. Editing passes 105 and 106,
// deleting 108 and 109.
void TUpdateArtFrame::checkStateAndUserRights(int operational, int otherUser) {
  if (DynCDS->GetFieldInt(QStringLiteral("art_State")) == 1)
    CheckRight(operational);
  const int user = app().GetUserNum();
  if (DynCDS->GetFieldInt(QStringLiteral("art_InserterNum")) != user &&
      DynCDS->GetFieldInt(QStringLiteral("art_CheckerNum")) != user)
    CheckRight(otherUser);
}

void TUpdateArtFrame::checkChangeDate(const char* operation) {
  TAccCltApp& a = app();
  const TSysInf& inf = a.SysInf();
  const TDateTime start = inf.CurFYStart, end = inf.GetFiscalYearEnd();
  // The time of day is cut off, so a voucher dated on the last day of the fiscal year still counts
  // as inside it.
  const int date = int(DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime());
  if (date < int(start) || date > int(end))
    throw Exception(FormatV(u(SArtEditOutsideFY), inf.DateToText(start), inf.DateToText(end)));
  a.CheckArtDateAllowed(u(operation), true, TDateTime(date));
}

void TUpdateArtFrame::AcquireEditLock() { TActMngr::StartArtEdit(ArtKey); }

void TUpdateArtFrame::ReleaseEditLock() { TActMngr::EndArtEdit(ArtKey); }

void TUpdateArtFrame::CheckArtLock() { TActMngr::CheckArtEditLock(ArtKey); }

// The current line's key is taken first, because a re-read may leave the dataset on another line.
// The lock is taken after every check has passed, so a refusal leaves none behind; the button,
// already pressed by the click, is then put back up.
void TUpdateArtFrame::StartEdit() {
  TOrvaCDS* lines = TransCDS();
  const int line = lines && lines->Active() ? uafIntOf(lines, QStringLiteral("tr_Key")) : 0;
  try {
    ReloadArt(true);
    AcquireEditLock();
  } catch (...) {
    if (btn_EditArt)
      btn_EditArt->SetDown(false);
    throw;
  }
  enterEditMode();
  LocateLineByKey(line);
}

void TUpdateArtFrame::enterEditMode() {
  setWritable(true);
  if (btn_EditArt)
    btn_EditArt->SetDown(true);
  CaptionFormat = Caption + QStringLiteral(" - %d") + u(" (اصلاح)");
  UpdateCaption();
  showButtons(TMode::Editing);
}

// Also used after a save and by cancelling, so it asks nothing and drops nothing: pending changes
// must be saved or cancelled before it. The lock is released only for a stored voucher, whose key
// is above zero.
void TUpdateArtFrame::EndEdit() {
  if (ArtKey > 0)
    ReleaseEditLock();
  setWritable(false);
  if (btn_EditArt)
    btn_EditArt->SetDown(false);
  CaptionFormat = Caption + QStringLiteral(" - %d");
  UpdateCaption();
  showButtons(TMode::Viewing);
}

// Open edits are posted first, or the change count would miss them. Yes saves, No drops the
// changes, and Cancel or a failed save aborts and presses the button down again, because the frame
// is still editing.
void TUpdateArtFrame::LeaveEdit() {
  try {
    if (TOrvaCDS* lines = TransCDS(); lines && lines->Active())
      lines->CheckBrowseMode();
    DynCDS->CheckBrowseMode();
    if (const int changes = DynCDS->ChangeCount(); changes > 0) {
      const int answer = ShowMessageDlg(FormatV(u(SArtPendingCount), changes), mtConfirmation,
                                        MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel));
      if (answer == mrYes) {
        // A save ends editing itself.
        if (!ApplyUpdates())
          Abort();
        // ApplyUpdates has already called EndEdit, so going on to the call below would release the
        // lock a second time.
        return;
      } else if (answer == mrNo) {
        DynCDS->CancelUpdates();
      } else {
        Abort();
      }
    }
  } catch (...) {
    if (btn_EditArt)
      btn_EditArt->SetDown(true);
    throw;
  }
  EndEdit();
}

void TUpdateArtFrame::btn_EditArtClick(TObject*) {
  // The check button has already changed its position.
  if (btn_EditArt->Down())
    StartEdit();
  else
    LeaveEdit();
}

// The mode is ended only after the inherited part agrees to close, so a refused close keeps the
// lock and a granted one frees it.
bool TUpdateArtFrame::CanClose() {
  if (!TSingleArtFrame::CanClose())
    return false;
  if (Editing()) {
    if (IsNewArt())
      EndNew();
    else
      EndEdit();
  }
  return true;
}

// A new voucher is left alone here.
void TUpdateArtFrame::BeforeNavigate() {
  if (Editing() && !IsNewArt())
    LeaveEdit();
}

void TUpdateArtFrame::AfterNavigate() {
  const bool down = btn_EditArt && btn_EditArt->Down();
  if (btn_SaveAndNew)
    btn_SaveAndNew->SetEnabled(down);
  for (TMenuItem* m : {mi_Save, mi_SaveAndNew})
    if (m)
      m->SetEnabled(down);
  if (btn_CancelUpdates)
    btn_CancelUpdates->SetEnabled(down);
}

void TUpdateArtFrame::OpenArtForEdit(int key) {
  SetArtKey(key);
  if (DynCDS->IsEmpty())
    throw Exception(u(SArtDeletedByOther));
  StartEdit();
}

void TUpdateArtFrame::LocateLineByKey(int key) {
  TOrvaCDS* lines = TransCDS();
  if (key > 0 && lines && lines->Active())
    lines->Locate(QStringLiteral("tr_Key"), key);
}

void TUpdateArtFrame::SetArtVersion(int value) {
  ForceFieldValue(DynCDS->FieldByName(QStringLiteral("art_Version")), value);
}

// ---- a new voucher ----

void TUpdateArtFrame::BeginNew() {
  if (Editing()) {
    ShowMessageDlg(u(SArtEditingNoNew), mtInformation, MsgBtn(mbOK));
    Abort();
  }
  CheckIndependentUser(102);
  TDataSetDef* def = LinesDef();
  rememberedLimit_ = def ? def->TopRecCount : ArtLineLimit;
  if (def)
    def->TopRecCount = 0;
  ShowLimitedRead();
  rememberedKey_ = ArtKey;
  setWritable(true);
  SetText(Caption + u(" (جديد)"));
  showButtons(TMode::New);
}

void TUpdateArtFrame::EndNew() {
  baseline_ = -1;
  setWritable(false);
  CaptionFormat = Caption + QStringLiteral(" - %d");
  UpdateCaption();
  showButtons(TMode::Viewing);
}

// A zero date takes the date of the voucher now shown, so a series of vouchers goes on from the
// same day. With reloadEmpty the shown voucher has already been replaced by key -1 at that point,
// leaving the date to settleNewDate.
void TUpdateArtFrame::NewArt(bool reloadEmpty, TDateTime date) {
  TArtDispatcher::CheckNewArtAllowed(OwnerSW);
  if (reloadEmpty) {
    const bool wait = ShowReadWait;
    ShowReadWait = false;
    Finally restore{[&] { ShowReadWait = wait; }};
    SetArtKey(-1);
  }
  if (int(date) == 0 && DynCDS->Active() && !DynCDS->IsEmpty())
    date = DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime();
  RunNewArt([&] { InitNewArt(date); });
}

// Common path of new vouchers, with fillHeader supplying the header. BeginNew stays outside the
// try, since its refusal leaves nothing to undo. After that, any failure or a dialog closed
// without OK cancels the appended header, drops the logged changes, returns to the former voucher
// and passes the error on.
void TUpdateArtFrame::RunNewArt(const std::function<void()>& fillHeader) {
  BeginNew();
  try {
    DynCDS->Append();
    hookEditorLines();
    fillHeader();
    ArtKey = -1;
    if (!artDlg_ || artDlg_->ShowModalFrame() != mrOk)
      Abort();
    DynCDS->CheckBrowseMode();
    // The header's own changes are counted here so that undo stops at them. With a count of 1 now,
    // undo works from 2 upwards and cannot take the header away from under its lines.
    baseline_ = DynCDS->ChangeCount();
    FocusLineStart();
  } catch (...) {
    if (DynCDS->State() != TDataSetState::dsBrowse)
      DynCDS->Cancel();
    DynCDS->CancelUpdates();
    abandonNew(false);
    throw;
  }
}

// Restores the line limit before the former voucher is read, so that it is read with its usual
// limit. A remembered key of zero or less means there is none to return to; the frame is then
// released if the caller asks for it. RunNewArt does not, because it still has an error to pass
// on.
void TUpdateArtFrame::abandonNew(bool closeWhenNone) {
  if (TDataSetDef* def = LinesDef())
    def->TopRecCount = rememberedLimit_;
  if (rememberedKey_ > 0) {
    SetArtKey(rememberedKey_);
    ShowLimitedRead();
  }
  EndNew();
  if (rememberedKey_ <= 0 && closeWhenNone)
    Release();
}

// The user's own department is used under overall numbering or without right 127, otherwise the
// frame's. A new voucher starts operational only when the setting asks for it and the user holds
// right 105. The date is settled last, with the department passed along because the last voucher
// date depends on it.
void TUpdateArtFrame::InitNewArt(TDateTime date) {
  TAccCltApp& a = app();
  auto set = [this](const char* name, const QVariant& v) {
    if (TField* f = DynCDS->FindField(QString::fromLatin1(name)))
      ForceFieldValue(f, v);
  };
  set("art_InserterNum", a.GetUserNum());
  set("art_Kind", 0);
  const int dept = OverallNum || !HasRight(127) ? a.GetUserInf().Dept : Dept;
  set("art_Dept", dept);
  SetArtVersion(1);
  set("art_OwnerSW", OwnerSW);
  set("art_State", a.SysInf().NewArtsOperational && HasRight(105) ? 1 : 0);
  ShowStateButton(true);
  settleNewDate(date, dept);
}

// Picks a starting day, then loops until one is accepted. A year running from day 100 to 465 and a
// given day 50 lead to the last voucher's day, say 230, or to 100 when there is none. Without
// right 102 the last voucher's day replaces even a valid given one. The loop ends only by
// acceptance or by the dialog's cancel, which aborts the new voucher.
void TUpdateArtFrame::settleNewDate(TDateTime date, int dept) {
  TAccCltApp& a = app();
  TSysInf& inf = a.SysInf();
  const TDateTime start = inf.CurFYStart, end = inf.GetFiscalYearEnd();
  bool lastRead = false;
  TDateTime lastDate = 0;
  // Read from the server at most once, and only if a rule needs it. The result is zero when there
  // is no earlier voucher; the shift turns the module index into a one-bit mask, so module 1 gives
  // 2.
  auto last = [&]() {
    if (!lastRead) {
      lastDate = a.GetLastArtDateInFY(dept, 1 << OwnerSW);
      lastRead = true;
    }
    return lastDate;
  };
  int d = int(date);
  if (d == 0 || d < int(start) || d > int(end))
    d = int(last());
  if (!HasRight(102) && int(last()) != 0)
    d = int(last());
  if (d == 0)
    d = int(start);
  bool askDate = false;
  auto holidayRefused = [&](int day) {
    if (HasRight(6) || !a.IsHoliday(TDateTime(day)))
      return false;
    ShowMessageDlg(FormatV(u(SHolidayRefused), inf.DateToText(TDateTime(day))), mtError, MsgBtn(mbOK));
    return true;
  };
  askDate = holidayRefused(d);
  a.SysInf().RefreshLimitDates();
  for (;;) {
    if (askDate) {
      d = AskNewArtDate(d);
      askDate = true;
      if (holidayRefused(d))
        continue;
    }
    // Repeated inside the loop because the day may now come from the dialog. A last date of zero
    // is never greater than the chosen day, so a first voucher passes.
    if (!HasRight(102) && int(last()) > d) {
      ShowMessageDlg(FormatV(u(SArtBeforeLastDate), inf.DateToText(last())), mtError, MsgBtn(mbOK));
      askDate = true;
      continue;
    }
    if (TakeNewArtDate(d))
      return;
    // A refused date: the dialog comes back.
    askDate = true;
  }
}

int TUpdateArtFrame::AskNewArtDate(int day) {
  const TSysInf& inf = app().SysInf();
  const TDateTime start = inf.CurFYStart, end = inf.GetFiscalYearEnd();
  TDateTime chosen(day);
  if (!ExecuteGetDateDlg(chosen, u(SArtDateDlgCaption),
                         FormatV(u(SArtDateDlgPrompt), inf.DateToText(start), inf.DateToText(end)), start, end, false))
    Abort();
  return int(chosen);
}

// Setting the field runs its change handling, and a silent abort there means the date is refused
// and another may be asked for. Other errors pass through and end the new voucher.
bool TUpdateArtFrame::TakeNewArtDate(int day) {
  try {
    DynCDS->FieldByName(QStringLiteral("art_Date"))->SetAsDateTime(TDateTime(day));
    return true;
  } catch (const EAbort&) {
    return false;
  }
}

// ---- delete-only mode ----

void TUpdateArtFrame::EnterDeleteMode() {
  deleteOnly_ = true;
  CaptionFormat = Caption + QStringLiteral(" - %d") + u(" (حذف)");
  UpdateCaption();
  if (btn_Delete) {
    btn_Delete->SetVisible(true);
    btn_Delete->SetEnabled(true);
  }
  if (TZfdDBGrid* grid = GetDetGrid())
    grid->SetOptions((grid->Options() & ~(1u << dgEditing)) | (1u << dgRowSelect));
  for (TToolButton* b : {btn_ClearField, btn_Insert, btn_GridEdit, btn_EditByDlg, btn_ApplyUpdates, btn_CancelUpdates,
                         btn_SaveAndNew, btn_EditArt, sep_ArtState, btn_ArtState, btn_DetClearField, btn_DetDelete,
                         btn_DetInsert, btn_ArtLineUp, btn_ArtLineDown, btn_DetGridEdit, btn_DetEditByDlg, sep_Order,
                         btn_ArtOrder})
    if (b)
      b->SetVisible(false);
  for (const char* name : {"sep_Page", "btn_Wizard"})
    if (auto* c = dynamic_cast<TControl*>(FindComponent(QString::fromLatin1(name))))
      c->SetVisible(false);
  if (btn_ArtState) {
    btn_ArtState->SetCaption(QString());
    btn_ArtState->SetShowHint(false);
  }
}

// ---- draft and operational ----

void TUpdateArtFrame::btn_ArtStateClick(TObject*) {
  CheckRight(271);
  const int state = DynCDS->GetFieldInt(QStringLiteral("art_State"));
  int next = state;
  if (state == 0) {
    CheckRight(105);
    next = 1;
  } else if (state == 1) {
    next = 0;
  } else {
    return;
  }
  DynCDS->CheckBrowseMode();
  DynCDS->Edit();
  ForceFieldValue(DynCDS->FieldByName(QStringLiteral("art_State")), next);
  DynCDS->Post();
  ShowStateButton(true);
}

// ---- dialogs, refresh, jump, receipts ----

void TUpdateArtFrame::btn_EditByDlgClick(TObject*) {
  if (!btn_EditByDlg || !btn_EditByDlg->Visible() || !btn_EditByDlg->Enabled() || !artDlg_)
    return;
  // The dialog starts from a header at rest: typed values are posted, while an edit with nothing
  // typed is cancelled so that it does not count as a change.
  if (DynCDS->State() != TDataSetState::dsBrowse) {
    if (DynCDS->Modified())
      DynCDS->Post();
    else
      DynCDS->Cancel();
  }
  artDlg_->ShowModalFrame();
}

void TUpdateArtFrame::btn_DetEditByDlgClick(TObject*) {
  TOrvaCDS* lines = TransCDS();
  if (!lineDlg_ || !lines)
    return;
  // Only an edited line is posted first. A line being inserted stays open, so the dialog can go on
  // filling it in.
  if (lines->State() == TDataSetState::dsEdit)
    lines->CheckBrowseMode();
  lineDlg_->ShowModalFrame();
}

void TUpdateArtFrame::btn_RefreshClick(TObject*) {
  if (IsNewArt() && Editing()) {
    ShowMessageDlg(u(SArtNewNoRefresh), mtInformation, MsgBtn(mbOK));
    return;
  }
  RefreshData(false);
}

// The picker comes first, so backing out of it leaves the edit untouched. Only after a choice does
// BeforeNavigate end the edit, and it may still abort the jump. The fiscal year is switched before
// the key, so the voucher is read within its own year.
void TUpdateArtFrame::mi_JumpClick(TObject*) {
  int num = GetShownNum(), module = OwnerSW, dept = Dept, key = 0;
  TDateTime date = DynCDS->Active() && !DynCDS->IsEmpty()
                       ? DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime()
                       : FYStart;
  bool overall = OverallNum;
  QString desc;
  if (!TArtDispatcher::PickArt(num, date, overall, module, dept, false, true, false, key, desc))
    return;
  BeforeNavigate();
  SetFiscalYearOf(date);
  SetArtKey(key);
  RestoreLineLimit();
  AfterNavigate();
}

void TUpdateArtFrame::btn_ViewClick(TObject*) {
  if (ArtKey > 0 && ShowArtReceipts)
    ShowArtReceipts(ArtKey);
}

void TUpdateArtFrame::mi_UndoLastChangeClick(TObject*) {
  // For an existing voucher the baseline is -1 and this test never holds; for a new one it
  // protects the header.
  if (baseline_ >= 0 && DynCDS->ChangeCount() <= baseline_)
    return;
  TOrvaCDS* mst = DynCDS.get();
  if (mst->Active() && mst->ChangeCount() > 0)
    mst->UndoLastChange(true);
}

// ---- marked lines ----

int TUpdateArtFrame::markedCount() {
  TZfdDBGrid* grid = GetDetGrid();
  return grid ? grid->SelectedRows()->Count() : 0;
}

void TUpdateArtFrame::clearMarks() {
  if (TZfdDBGrid* grid = GetDetGrid())
    grid->SelectedRows()->Clear();
}

// With no marks the current line is deleted and BeforeDelete asks about it. With marks one
// question covers them all, and the disabled controls keep BeforeDelete from asking again for each
// line.
void TUpdateArtFrame::btn_DetDeleteClick(TObject*) {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  const int n = markedCount();
  if (n == 0) {
    lines->Delete();
    return;
  }
  if (!ask(FormatV(u(SArtDeleteMarked), n)))
    Abort();
  TBookmarkList* marks = GetDetGrid()->SelectedRows();
  std::vector<TBookmark> rows;
  // The bookmarks are copied before the first deletion, so that the loop does not depend on the
  // grid's list while its rows disappear.
  for (int i = 0; i < marks->Count(); ++i)
    rows.push_back(marks->Items(i));
  lines->DisableControls();
  Finally enable{[&] { lines->EnableControls(); }};
  for (const TBookmark& b : rows)
    if (lines->BookmarkValid(b)) {
      lines->GotoBookmark(b);
      lines->Delete();
    }
  marks->Clear();
}

// ---- line events ----

void TUpdateArtFrame::TransCDSBeforeInsert(TDataSet* DataSet) {
  clearMarks();
  if (InLineFill())
    return;
  const bool atEnd = TUafInsertKind::Appending(DataSet) || DataSet->IsEmpty();
  const int lineNo = DataSet->IsEmpty() ? 0 : DataSet->RecNo();
  RememberLine(lineNo, atEnd);
  int order = ReserveInsertOrder(lineNo, atEnd);
  if (order == 0)
    order = OpenGap(lineNo);
  if (order == 0) {
    ShowMessageDlg(u(SArtNoRoomForLine), mtError, MsgBtn(mbOK));
    Abort();
  }
  pendingOrder_ = order;
}

// Defaults come first and also apply to the code's own posts; the rules on accounts and amounts
// follow only while Validating is zero. Otherwise renumbering would fail on a line that breaks a
// rule for reasons unrelated to its order. InLineFill skips everything.
void TUpdateArtFrame::TransCDSBeforePost(TDataSet* DataSet) {
  if (InLineFill())
    return;
  for (const char* name : {"tr_Deb", "tr_Cre"})
    if (TField* f = DataSet->FindField(QString::fromLatin1(name)); f && f->IsNull())
      f->SetAsCurrency(Currency());
  // A new line belongs to the header it is nested in.
  if (TField* owner = DataSet->FindField(QStringLiteral("tr_ArtKey")); owner && owner->IsNull())
    if (TField* key = DynCDS->FindField(QStringLiteral("art_Key")); key && !key->IsNull())
      ForceFieldValue(owner, key->Value());
  if (Validating > 0)
    return;
  TField* acc = DataSet->FindField(QStringLiteral("tr_AccKey"));
  if (!acc || acc->IsNull())
    throw Exception(u(SArtNoAccount));
  const Currency deb = amountOf(DataSet, "tr_Deb"), cre = amountOf(DataSet, "tr_Cre");
  if (deb != Currency() && cre != Currency())
    throw Exception(u(SArtBothAmounts));
  // A draft may hold a line without an amount; in any other state one side must be filled.
  if (deb == Currency() && cre == Currency() && DynCDS->GetFieldInt(QStringLiteral("art_State")) != 0)
    throw Exception(u(SArtNoAmount));
  // 3 debit only, 4 credit only.
  const int accCtrl = uafIntOf(DataSet, QStringLiteral("tr_AccTransCtrl"));
  if (accCtrl == 3 && cre != Currency())
    throw Exception(u(SArtAccDebOnly));
  if (accCtrl == 4 && deb != Currency())
    throw Exception(u(SArtAccCreOnly));
  for (int n = 1; n <= 5; ++n) {
    const int ctrl = uafIntOf(DataSet, QStringLiteral("tr_Det%1TransCtrl").arg(n));
    if (ctrl == 3 && cre != Currency())
      throw Exception(FormatV(u(SArtDetDebOnly), n));
    if (ctrl == 4 && deb != Currency())
      throw Exception(FormatV(u(SArtDetCreOnly), n));
  }
  // Zero counts as no order, so a line that got none takes the number reserved before the insert.
  // A line that already has one keeps it.
  if (TField* order = DataSet->FindField(QStringLiteral("tr_Order")); order && (order->IsNull() || order->AsInteger() == 0))
    ForceFieldValue(order, pendingOrder_);
  // Tags the account's pattern does not offer are cleared.
  const int allowed =
      uafIntOf(DataSet, QStringLiteral("ap_TransOpTags")) | uafIntOf(DataSet, QStringLiteral("ap_TransManTags"));
  TATTagsDef* tags = app().TagsDef();
  for (int i = 1; i <= kUafLineTags; ++i) {
    const TATTag* tag = tags && tags->TransTags() ? tags->TransTags()->GetTag(i) : nullptr;
    if (tag && tag->Enabled && (allowed & (1 << (i - 1))))
      continue;
    TField* f = DataSet->FindField(QStringLiteral("tr_TagPL%1").arg(i));
    if (!f)
      f = DataSet->FindField(QStringLiteral("tr_Tag%1").arg(i));
    if (f && !f->IsNull())
      ForceFieldValue(f, QVariant());
  }
}

// Disabled controls mark a deletion done by code, such as that of the marked lines, which has
// asked its own question.
void TUpdateArtFrame::TransCDSBeforeDelete(TDataSet* DataSet) {
  if (DataSet->ControlsDisabled())
    return;
  if (!ask(u(SArtDeleteLine)))
    Abort();
}

// CancelUpdates disables the controls to pass here unasked. An untouched line is dropped silently;
// for a changed one the question depends on whether the whole line or only its edit would be lost.
void TUpdateArtFrame::TransCDSBeforeCancel(TDataSet* DataSet) {
  if (DataSet->ControlsDisabled() || !DataSet->Modified())
    return;
  const bool inserting = DataSet->State() == TDataSetState::dsInsert;
  if (!ask(u(inserting ? SArtDeleteLine : SArtCancelLineEdit)))
    Abort();
}

// ---- a failed server save ----

void TUpdateArtFrame::DynCDSReconcileError(TClientDataSet* DataSet, EReconcileError& E, TUpdateKind UpdateKind,
                                           TReconcileAction& Action) {
  int order = 0;
  if (TField* f = DataSet ? DataSet->FindField(QStringLiteral("tr_Order")) : nullptr) {
    // A deleted line, or one whose order did not change, may have no new value, so the old one is
    // used. An error on the header finds no tr_Order, leaves 0 and moves nothing.
    const QVariant v = !f->NewValue().isNull() ? f->NewValue() : f->OldValue();
    order = v.isNull() ? 0 : v.toInt();
  }
  // The inherited handler may show the error, so the busy window is out of the way meanwhile and
  // comes back however the handler ends.
  HideBusy();
  Finally show{[&] { ShowBusy(); }};
  TSingleArtFrame::DynCDSReconcileError(DataSet, E, UpdateKind, Action);
  if (order <= 0)
    return;
  // A line whose deletion failed is not among the lines yet. Its order is kept until the reconcile
  // is over, when DynCDSAfterReconcile looks for it.
  if (UpdateKind == TUpdateKind::ukDelete)
    orderToLocate_ = order;
  else if (TOrvaCDS* lines = TransCDS())
    lines->Locate(QStringLiteral("tr_Order"), order);
}

void TUpdateArtFrame::DynCDSAfterReconcile(TOrvaCDS*, int) {
  if (orderToLocate_ > 0)
    if (TOrvaCDS* lines = TransCDS())
      lines->Locate(QStringLiteral("tr_Order"), orderToLocate_);
  orderToLocate_ = 0;
}

// ---- validation before a save ----

void TUpdateArtFrame::ValidateLines(bool sortDebitFirst, int& insertedCount, bool& reorderNeeded) {
  ++Validating;
  Finally done{[&] { --Validating; }};
  TTransValidator::TResult r = TTransValidator::CheckLines<TTransValidator>(*this, sortDebitFirst);
  insertedCount = r.InsertedCount;
  reorderNeeded = r.OrderBroken;
  Confirmations = std::move(r.Confirmations);
}

// ---- the key map ----

void TUpdateArtFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  const bool ctrl = shift & (1u << ssCtrl), sh = shift & (1u << ssShift), alt = shift & (1u << ssAlt);
  if (deleteOnly_ && ctrl && !sh && !alt && key == 46) {
    key = 0;
    return;
  }
  TSingleArtFrame::FrameKeyDown(key, shift);
  if (key == 0)
    return;
  auto button = [this](const char* name) {
    auto* b = dynamic_cast<TToolButton*>(FindComponent(QString::fromLatin1(name)));
    return b && b->ToolBar() && ClickBarButton(b->ToolBar(), b);
  };
  auto item = [this](const char* name) {
    auto* m = dynamic_cast<TMenuItem*>(FindComponent(QString::fromLatin1(name)));
    if (!m || !m->Visible() || !m->Enabled())
      return false;
    m->Click();
    return true;
  };
  bool handled = false;
  const int plain = !ctrl && !sh && !alt;
  if (plain && key == 13) {
    if (!(btn_DetGridEdit && btn_DetGridEdit->Down())) {
      btn_DetEditByDlgClick(this);
      handled = true;
    }
  } else if (plain && key == 27) {
    handled = Editing() || markedCount() > 0;
  } else if (plain && key == 45) {
    handled = button("btn_DetInsert");
  } else if (plain && key == 120) {
    if (btn_EditArt && btn_EditArt->Visible() && btn_EditArt->Enabled()) {
      // btn_EditArtClick decides by the button's position, which a mouse click changes on its own,
      // so F9 has to flip it first.
      btn_EditArt->SetDown(!btn_EditArt->Down());
      btn_EditArtClick(btn_EditArt);
      handled = true;
    }
  } else if (ctrl && !sh && !alt) {
    switch (key) {
      case 114: handled = button("btn_Jump"); break;
      case 120: handled = button("btn_ArtState"); break;
      case 'W': handled = button("btn_Wizard"); break;
      case 45: handled = item("mi_Append"); break;
      case 'H': handled = item("mi_DetReplace"); break;
      case 'I': handled = item("mi_CopyArt"); break;
      default: break;
    }
  } else if (alt && !ctrl && !sh) {
    switch (key) {
      case 13: handled = item("mi_DetCopyLine"); break;
      case 45: handled = item("mi_AppendMultiAcc"); break;
      case 117: handled = button("btn_EditByDlg"); break;
      case 120: handled = button("btn_Insert"); break;
      default: break;
    }
  } else if (sh && !ctrl && !alt) {
    switch (key) {
      case 13: handled = button("btn_DetEditByDlg"); break;
      case 113: handled = button("btn_SaveAndNew") || item("mi_SaveAndNew"); break;
      case 120: handled = button("btn_CheckArt"); break;
      default: break;
    }
  }
  if (handled)
    key = 0;
}

void TUpdateArtFrame::btn_InsertClick(TObject*) { NewArt(false, 0); }

// ---- the line order ----

int TUpdateArtFrame::lineOrder() { return uafIntOf(TransCDS(), QStringLiteral("tr_Order")); }

// Posting may move the line at once, because the active index includes tr_Order. Callers must
// therefore choose an order that keeps its place, or find the line again by bookmark.
void TUpdateArtFrame::setLineOrder(int order) {
  TOrvaCDS* lines = TransCDS();
  lines->Edit();
  ForceFieldValue(lines->FieldByName(QStringLiteral("tr_Order")), order);
  lines->Post();
}

// Returns a free order for a line inserted at lineNo, or 0 when the neighbours leave no room.
// Between 10 and 20 it gives 15, between 10 and 11 it gives 0; before a first line of order 20 it
// gives 10, and before one of order 1 it gives 0. At the end it adds ArtOrderStep to the last
// order. Nothing is changed, and the current line is restored.
int TUpdateArtFrame::ReserveInsertOrder(int lineNo, bool atEnd) {
  TOrvaCDS* lines = TransCDS();
  int prev = 0, next = 0;
  if (lines && lines->Active() && !lines->IsEmpty()) {
    const int here = lines->RecNo();
    lines->DisableControls();
    Finally back{[&] {
      lines->SetRecNo(here);
      lines->EnableControls();
    }};
    if (atEnd) {
      lines->Last();
      prev = lineOrder();
    } else {
      next = lineOrder();
      if (lineNo > 1) {
        lines->Prior();
        prev = lineOrder();
      }
    }
  }
  if (prev == 0 && next == 0)
    return ArtOrderStep;
  if (next == 0)
    return prev + ArtOrderStep;
  if (prev == 0)
    return next == 1 ? 0 : next / 2;
  // The sum is taken in 64 bits, since two large orders could overflow an int before the division.
  return prev < next - 1 ? int((qint64(prev) + next) / 2) : 0;
}

// Makes room by moving only as many following lines as needed, and returns the freed order. With a
// gap step of 32, a line before at 100 and lines after at 101, 102 and 300, the walk stops at 300,
// which is not below 228. Then 102 becomes 196, 101 becomes 164, and 132 is returned.
int TUpdateArtFrame::OpenGap(int lineNo) {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return 0;
  const int here = lines->RecNo();
  lines->DisableControls();
  ++Validating;
  Finally back{[&] {
    --Validating;
    lines->SetRecNo(here);
    lines->EnableControls();
  }};
  // Stays 0 when inserting before the first line, so the counting then starts from zero.
  int base = 0;
  if (lineNo > 1) {
    lines->Prior();
    base = lineOrder();
    lines->Next();
  }
  // k counts the lines from the insertion point down; n were passed.
  int n = 0;
  bool atEnd = false;
  for (int k = 1;; ++k) {
    if (lines->Eof()) {
      atEnd = true;
      break;
    }
    if (qint64(lineOrder()) >= qint64(base) + qint64(ArtGapStep) * (k + 1))
      break;
    // Too many lines would have to move; 0 is returned before any was changed, so the refusal
    // leaves the orders as they were.
    if (k >= ArtLocalOrderLimit)
      return 0;
    ++n;
    lines->Next();
  }
  // When every line to the end moves, no later order limits them, so the step used for appending
  // spreads them out.
  const int step = atEnd ? ArtOrderStep : ArtGapStep;
  const bool wait = n > ArtGapWaitLimit;
  if (wait) {
    BeginBusy(true);
    SetBusyText(FormatV(u(SArtMovingLines), n));
    ShowBusyGauge();
  }
  Finally busy{[&] {
    if (wait)
      EndBusy();
  }};
  // Walking back up, the j-th passed line takes base + (j + 1) x step. Its
  // old order was below base + 32 x (j + 1), so the new one lies above the
  // lines still to come and below those already moved: every line keeps
  // its place and no two lines ever share an order.
  for (int j = n; j >= 1; --j) {
    lines->SetRecNo(here + j - 1);
    setLineOrder(base + (j + 1) * step);
    if (wait && j % 5 == 0)
      StepBusyGauge(n, n - j + 1);
  }
  return base + step;
}

// Numbers the lines in the order of the active index, in two passes so that each keeps its place
// and no order is used twice. Three lines first become -3, -2 and -1, away from the positive
// orders still in use; then, from the last up, they become 3, 2 and 1 times ArtOrderStep. The
// index must end in tr_Order and otherwise hold fields that renumbering does not touch.
void TUpdateArtFrame::RenumberLines() {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active())
    return;
  ++Validating;
  lines->DisableControls();
  BeginBusy(true);
  Finally done{[&] {
    EndBusy();
    lines->EnableControls();
    --Validating;
  }};
  ShowBusyGauge();
  const int count = lines->RecordCount();
  SetBusyText(FormatV(u(SArtMovingLines), count));
  lines->First();
  for (int no = 1; !lines->Eof(); ++no) {
    setLineOrder(no - count - 1);
    if (no % 5 == 0)
      StepBusyGauge(2 * count, no);
    lines->Next();
  }
  lines->Last();
  for (int no = count; no >= 1; --no) {
    setLineOrder(no * ArtOrderStep);
    if (no % 5 == 0)
      StepBusyGauge(2 * count, 2 * count - no);
    lines->Prior();
  }
}

// Walks in the order of the active index and stops at the first line whose tr_Order is not above
// the one before it: 10, 30, 20 stops at 20. Equal orders, or a first one of zero or less, count
// as broken too.
bool TUpdateArtFrame::NeedsReorder() {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active())
    return false;
  SetBusyText(FormatV(u(SArtCheckingOrder), lines->RecordCount()));
  int before = 0;
  bool broken = false;
  walkLines(lines, [&] {
    const int order = lineOrder();
    broken = order <= before;
    before = order;
    return !broken;
  });
  return broken;
}

void TUpdateArtFrame::SetLinesIndex(const QString& spec, bool byIndexName) {
  TOrvaCDS* lines = TransCDS();
  if (!lines)
    return;
  SetBusyText(u(SArtSortingLines));
  lines->CheckBrowseMode();
  if (byIndexName)
    lines->SetIndexName(spec);
  else
    lines->SetIndexFieldNames(spec);
}

// Shows the lines under the wanted index, then makes tr_Order agree with what is shown. indexSpec
// serves the local index and serverOrder is the same sorting as SQL, so the two must match.
// rebuild skips the test for lines that are already sorted.
void TUpdateArtFrame::SortLines(const QString& indexSpec, const QString& serverOrder, bool byIndexName,
                                bool rebuild) {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active())
    return;
  clearMarks();
  lines->DisableControls();
  BeginBusy(true);
  const int recNo = lines->IsEmpty() ? 0 : lines->RecNo();
  Finally done{[&] {
    // Runs on every way out, including a refused question, which thus leaves the lines as they
    // were. The dataset is asked for again and the place kept as a record number, because a server
    // reorder reads the lines anew.
    if (TOrvaCDS* now = TransCDS(); now && now->Active()) {
      now->SetIndexName(QString());
      now->SetIndexFieldNames(QStringLiteral("tr_Order"));
      if (recNo > 0 && recNo <= now->RecordCount())
        now->SetRecNo(recNo);
    }
    lines->EnableControls();
    EndBusy();
  }};
  SetLinesIndex(indexSpec, byIndexName);
  if (!rebuild && !NeedsReorder()) {
    HideBusy();
    ShowMessageDlg(u(SArtAlreadySorted), mtInformation, MsgBtn(mbOK));
    return;
  }
  HideBusy();
  const bool yes = ask(u(rebuild ? SArtConfirmRebuild : SArtConfirmSort));
  ShowBusy();
  if (!yes)
    return;
  if (lines->RecordCount() > ArtLocalOrderLimit)
    ServerReorder(serverOrder);
  else
    RenumberLines();
}

// Sorts on the server when there are too many lines for local renumbering. The server works on
// stored lines, so pending changes are saved first by RunServerOp; the user is asked because that
// save cannot be cancelled afterwards. A refusal aborts the whole command.
void TUpdateArtFrame::ServerReorder(const QString& serverOrder) {
  TOrvaCDS* lines = TransCDS();
  if (lines)
    lines->CheckBrowseMode();
  DynCDS->CheckBrowseMode();
  if (!lines || lines->IsEmpty())
    return;
  HideBusy();
  const bool yes = ask(FormatV(u(SArtServerSortQuestion), ArtLocalOrderLimit));
  ShowBusy();
  if (!yes)
    Abort();
  lines->SetIndexName(QString());
  RunServerOp(HasPendingChanges(), FormatV(u(SArtMovingLines), lines->RecordCount()), [&] {
    app().SendReorderRequest(103, DynCDS->GetFieldInt(QStringLiteral("art_Key")), OwnerSW, serverOrder);
  });
}

// The mode is remembered before the re-read and applied again after it, so that the freshly read
// lines are as writable as the header.
void TUpdateArtFrame::RereadAfterServerOp() {
  const bool wasEditing = Editing();
  TMasterCDSFrame::RefreshData(false);
  setWritable(wasEditing);
  ShowLimitedRead();
}

// ---- the sort commands ----

void TUpdateArtFrame::mi_ArtOrderByIsCreClick(TObject*) {
  SortLines(QStringLiteral("%1;%2").arg(QStringLiteral("tr_IsCreCalc"), QStringLiteral("tr_Order")),
            QStringLiteral("(%1),%2").arg(QString::fromLatin1(ArtIsCreOrderExpr), QStringLiteral("tr_Order")), false,
            false);
}

// Debit and credit stay the first criterion, and the account code sorts within each. The
// calculated fields serve the local index only; the server gets an expression and the account
// table's column.
void TUpdateArtFrame::mi_ArtOrderByAccClick(TObject*) {
  SortLines(QStringLiteral("%1;%2;%3").arg(QStringLiteral("tr_IsCreCalc"), QStringLiteral("tr_AccCode"),
                                           QStringLiteral("tr_Order")),
            QStringLiteral("(%1),(%2),%3")
                .arg(QString::fromLatin1(ArtIsCreOrderExpr), QStringLiteral("ac.acc_Code"), QStringLiteral("tr_Order")),
            false, false);
}

void TUpdateArtFrame::mi_ReorderClick(TObject*) {
  SortLines(QStringLiteral("tr_Order"), QStringLiteral("tr_Order"), false, true);
}

void TUpdateArtFrame::mi_ArtOrderClick(TObject*) {
  TDataSetDef* running = LinesDef();
  TOrvaCDS* lines = TransCDS();
  if (!running || !lines || !lines->Active())
    return;
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  Finally freeDef{[&] { def->Free(); }};
  // The sort dialog works on a copy, so that the changes below do not reach the definition the
  // editor reads its lines with. Fields without a counterpart in the dataset are made unsortable,
  // because the local index could not use them.
  def->Assign(running);
  TDDFields* fields = def->Fields();
  for (int i = 0; i < fields->Count(); ++i) {
    TDDField* f = fields->GetItem(i);
    if (!lines->FindField(f->FieldName))
      f->Sortability = dsNever;
  }
  // These fields are calculated here, so the server needs an expression for each: a debit of 100
  // sorts as 100 by the first amount field and as -100 by the second.
  for (const auto& [name, expr] : {std::pair{"tr_IsCreCalc", ArtIsCreOrderExpr}, std::pair{"tr_AmountCalcNeg", "tr_Deb - tr_Cre"},
                                   std::pair{"tr_AmountCalc", "tr_Cre - tr_Deb"}})
    if (TDDField* f = def->FindField(QString::fromLatin1(name)))
      f->SQLExpr = QString::fromLatin1(expr);
  if (!ExecuteSortOrderDlg(sortDef_, def, false, false))
    return;
  QString order = sortDef_->AsOrderStr(def, false, false);
  // The present order is added as the last criterion in both forms. Lines equal in the chosen
  // fields keep their sequence, and RenumberLines can rely on an index that ends in tr_Order.
  order += (order.isEmpty() ? QString() : QStringLiteral(",")) + QStringLiteral("tr_Order");
  QString indexFields, desc;
  sortDef_->AsIndexFieldNames(def, indexFields, desc);
  indexFields += (indexFields.isEmpty() ? QString() : QStringLiteral(";")) + QStringLiteral("tr_Order");
  const QString index = QString::fromLatin1(ArtRepIndexName);
  lines->AddIndex(index, indexFields, TIndexOptions(ixCaseInsensitive), desc);
  // SortLines has put the default index back by now, so the temporary one is no longer active when
  // it is deleted. After a re-read it may be gone already.
  Finally drop{[&] {
    if (TOrvaCDS* now = TransCDS(); now && now->GetIndexNames().contains(index))
      now->DeleteIndex(index);
  }};
  SortLines(index, order, true, false);
}

// Swaps the orders of two neighbours: moving the line at 20 above the one at 10 sets the neighbour
// to 20 and then the moved line to 10. Between the two posts both hold the same order, so the line
// is found again by bookmark rather than by position.
void TUpdateArtFrame::moveLine(bool up) {
  TOrvaCDS* lines = TransCDS();
  if (!Editing() || !lines || !lines->Active() || lines->State() != TDataSetState::dsBrowse)
    return;
  const int recNo = lines->RecNo();
  if (up ? recNo <= 1 : recNo >= lines->RecordCount())
    return;
  clearMarks();
  const TBookmark moved = lines->GetBookmark();
  const int mine = lineOrder();
  ++Validating;
  lines->DisableControls();
  Finally done{[&] {
    lines->EnableControls();
    --Validating;
  }};
  if (up)
    lines->Prior();
  else
    lines->Next();
  const int theirs = lineOrder();
  setLineOrder(mine);
  lines->GotoBookmark(moved);
  setLineOrder(theirs);
  lines->GotoBookmark(moved);
}

// ---- saving ----

bool TUpdateArtFrame::ApplyUpdates() {
  if (!Editing())
    return false;
  if (TOrvaCDS* lines = TransCDS(); lines && lines->Active())
    lines->CheckBrowseMode();
  DynCDS->CheckBrowseMode();
  const bool isNew = IsNewArt();
  const QVariant oldDate = isNew ? QVariant() : DynCDS->FieldByName(QStringLiteral("art_Date"))->OldValue();
  PreSaveChecks(isNew, oldDate);
  BeginBusy(true);
  Finally busy{[this] { EndBusy(); }};
  ValidateBeforeSave();
  StampHeader(isNew);
  const int oldNum = isNew ? 0 : GetShownNum();
  SetBusyText(u(SArtApplyingToServer));
  if (!TSingleArtFrame::ApplyUpdates())
    return false;
  AfterSave(isNew, oldDate, oldNum);
  return true;
}

void TUpdateArtFrame::PreSaveChecks(bool isNew, const QVariant& oldDate) {
  TOrvaCDS* lines = TransCDS();
  if (!DynCDS->Modified() && DynCDS->ChangeCount() == 0 && (!lines || lines->ChangeCount() == 0)) {
    ShowMessageDlg(u(SArtNoChanges), mtInformation, MsgBtn(mbOK));
    Abort();
  }
  TAccCltApp& a = app();
  const TSysInf& inf = a.SysInf();
  const int date = int(DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime());
  // The order of dates is checked only for a new voucher or a changed date, so one that is already
  // out of sequence can still be corrected in its other fields.
  if ((isNew || oldDate.isNull() || int(oldDate.toDouble()) != date) && !HasRight(102)) {
    const TDateTime last = a.GetLastArtDateInFY(DynCDS->GetFieldInt(QStringLiteral("art_Dept")), 1 << OwnerSW);
    if (int(last) != 0 && int(last) > date) {
      ShowMessageDlg(FormatV(u(SArtBeforeLastDate), inf.DateToText(last)), mtError, MsgBtn(mbOK));
      Abort();
    }
  }
  a.CheckArtDateAllowed(u(SArtSaveOperation), true, TDateTime(date));
  const int state = DynCDS->GetFieldInt(QStringLiteral("art_State"));
  // An empty voucher is saved only as a draft, if the setting allows it and the user agrees. A
  // save made for a server operation skips this, since that operation follows on the saved
  // voucher.
  if ((!lines || lines->IsEmpty()) && !MidSave) {
    if (state != 0 || !inf.AllowEmptyDraftArts)
      throw Exception(u(SArtEmptyNotSaved));
    if (!ask(u(SArtEmptyQuestion)))
      Abort();
  }
  // Drafts may be out of balance. Otherwise the two totals must be equal: debits of 100 and 50
  // need credits of 150.
  if (state != 0 && lines) {
    Currency deb, cre;
    walkLines(lines, [&] {
      deb += amountOf(lines, "tr_Deb");
      cre += amountOf(lines, "tr_Cre");
      return true;
    });
    if (deb != cre)
      throw Exception(u(SArtUnbalanced));
  }
}

// Runs before the header is stamped and sent, because the request already depends on
// RereadAfterSave. A broken debit-before-credit order is mended here if the lines are few enough;
// otherwise ReorderNeeded leaves it to the server after the save. The order is not judged in a
// save made for a server operation.
void TUpdateArtFrame::ValidateBeforeSave() {
  ++Validating;
  Finally done{[&] { --Validating; }};
  int inserted = 0;
  bool reorder = false;
  ValidateLines(app().SysInf().FinalizeArtOrder && !MidSave, inserted, reorder);
  TOrvaCDS* lines = TransCDS();
  if (reorder && lines && lines->RecordCount() <= ArtLocalOrderLimit) {
    const TBookmark here = lines->GetBookmark();
    // The index puts debits before credits while keeping the sequence inside each, and
    // RenumberLines then writes down what it shows. The default index has to return afterwards, or
    // later inserts would read the wrong neighbours.
    lines->SetIndexFieldNames(QStringLiteral("%1;%2").arg(QStringLiteral("tr_IsCreCalc"), QStringLiteral("tr_Order")));
    {
      Finally back{[&] {
        lines->SetIndexFieldNames(QStringLiteral("tr_Order"));
        if (lines->BookmarkValid(here))
          lines->GotoBookmark(here);
      }};
      RenumberLines();
    }
    reorder = false;
  }
  ReorderNeeded = reorder;
  RereadAfterSave = reorder || MidSave || inserted > ArtGapWaitLimit;
}

void TUpdateArtFrame::StampHeader(bool isNew) {
  const int user = app().GetUserNum();
  DynCDS->Edit();
  const int state = DynCDS->GetFieldInt(QStringLiteral("art_State"));
  // The checker follows the state: an operational voucher without one gets the current user, and
  // one returned to draft loses it. A checker already entered is kept.
  if (TField* checker = DynCDS->FindField(QStringLiteral("art_CheckerNum"))) {
    const bool empty = checker->IsNull() || checker->AsInteger() == 0;
    if (state == 1 && empty)
      ForceFieldValue(checker, user);
    else if (state == 0 && !empty)
      ForceFieldValue(checker, QVariant());
  }
  if (!isNew) {
    // From the version read, so that a save tried again after a refusal
    // still sends the next version and not one further.
    TField* version = DynCDS->FieldByName(QStringLiteral("art_Version"));
    const QVariant read = version->OldValue();
    SetArtVersion((read.isNull() ? version->AsInteger() : read.toInt()) + 1);
    if (TField* modifier = DynCDS->FindField(QStringLiteral("art_ModifierNum")))
      ForceFieldValue(modifier, user);
  }
  DynCDS->Post();
}

// Reads back what the server stored, tells the user about numbers that are new or changed, and
// leaves the edit mode. A new voucher has no old date, so its numbers are always shown. A save
// made for a server operation does not reorder or read again here, since RunServerOp reads once
// that operation is over.
void TUpdateArtFrame::AfterSave(bool isNew, const QVariant& oldDate, int oldNum) {
  if (MarkArtListsStale)
    MarkArtListsStale();
  if (isNew) {
    const int key = DynCDS->GetFieldInt(QStringLiteral("art_Key"));
    Dept = DynCDS->GetFieldInt(QStringLiteral("art_Dept"));
    // The limit lifted by BeginNew returns before SetArtKey reads the voucher.
    if (TDataSetDef* def = LinesDef())
      def->TopRecCount = rememberedLimit_;
    SetArtKey(key);
  }
  if (!MidSave)
    reorderAndReread(isNew);
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;  // gone meanwhile: the re-read said so and closed the frame
  const TDateTime date = DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime();
  const bool dateChanged = oldDate.isNull() || int(oldDate.toDouble()) != int(date);
  if (dateChanged || GetShownNum() != oldNum) {
    HideBusy();
    ShowMessageDlg(FormatV(u(SArtNewNumbers), DynCDS->GetFieldInt(QStringLiteral("art_Num")),
                           DynCDS->GetFieldInt(QStringLiteral("art_NumInDept")), ArtKey, app().ArtKeyToBaseNum(ArtKey)),
                   mtInformation, MsgBtn(mbOK));
    ShowBusy();
    if (dateChanged)
      SetFiscalYearOf(date);
  }
  if (MidSave) {
    // The server operation that follows works on the saved voucher while
    // the user goes on editing it: an existing voucher keeps its lock, a
    // new one takes it now.
    if (isNew) {
      // EndNew makes the data read-only and shows the viewing tools, so it must come before the
      // lock is taken and enterEditMode opens the voucher again.
      EndNew();
      AcquireEditLock();
      LoadAllLines();
      enterEditMode();
    }
  } else if (isNew) {
    EndNew();
  } else {
    EndEdit();
  }
}

void TUpdateArtFrame::reorderAndReread(bool isNew) {
  TOrvaCDS* lines = TransCDS();
  // A new voucher was just read by its key; it is read again only when the
  // server reordered its lines after that.
  bool reread = RereadAfterSave && !isNew;
  try {
    if (ReorderNeeded && lines) {
      reread = true;
      SetBusyText(FormatV(u(SArtMovingLines), lines->RecordCount()));
      app().SendReorderRequest(
          103, ArtKey, OwnerSW,
          QStringLiteral("(%1),%2").arg(QString::fromLatin1(ArtIsCreOrderExpr), QStringLiteral("tr_Order")));
      ReorderNeeded = false;
    }
  } catch (...) {
    // The voucher is saved already: the editor shows it as the server keeps
    // it and leaves its mode, freeing the lock, before the error is shown.
    const std::exception_ptr failure = std::current_exception();
    ReorderNeeded = false;
    SetBusyText(u(SArtReadingFromServer));
    RefreshData(true);
    if (isNew)
      EndNew();
    else
      EndEdit();
    std::rethrow_exception(failure);
  }
  if (reread) {
    SetBusyText(u(SArtReadingFromServer));
    RefreshData(true);
  }
}

// Runs as the request is about to be sent, also for a delete. The attribute is removed when no
// re-read is wanted, so that one already present does not remain. The accepted problems travel
// along because the server repeats the checks.
void TUpdateArtFrame::DynCDSOrvaBeforeApplyUpdates(TOrvaCDS*, TDOMDocument& ReqXML) {
  TDOMNode dd = ReqXML.selectSingleNode(QStringLiteral("//DD"));
  if (!dd.isNull()) {
    if (RereadAfterSave)
      dd.setAttribute(QStringLiteral("CWRAU"), 1);
    else
      dd.removeAttribute(QStringLiteral("CWRAU"));
  }
  TTransValidator::WriteConfirmations(Confirmations, ReqXML);
}

void TUpdateArtFrame::mi_SaveAndNewClick(TObject*) {
  if (ApplyUpdates())
    NewArt(false, 0);
}

void TUpdateArtFrame::btn_ApplyUpdatesClick(TObject*) {
  if (Editing())
    ApplyUpdates();
  else if (btn_ApplyUpdates)
    btn_ApplyUpdates->DropDown();
}

// MidSave makes the save keep the editor in edit mode and skip the empty-voucher question and the
// order check. It is cleared even if the save fails, or the next ordinary save would not leave
// edit mode.
void TUpdateArtFrame::SaveBeforeServerOp() {
  MidSave = true;
  Finally done{[&] { MidSave = false; }};
  if (!ApplyUpdates())
    Abort();
}

bool TUpdateArtFrame::HasPendingChanges() {
  if (TOrvaCDS* lines = TransCDS(); lines && lines->Active())
    lines->CheckBrowseMode();
  DynCDS->CheckBrowseMode();
  // The header's change count holds its lines' changes too.
  return IsNewArt() || DynCDS->Modified() || DynCDS->ChangeCount() > 0;
}

// Saves if asked, runs the request and reads the voucher again. If the request fails without a
// save, the error passes straight through and the local data stays; only after a save is the
// voucher read back first. Callers decide on saveFirst with HasPendingChanges.
void TUpdateArtFrame::RunServerOp(bool saveFirst, const QString& busyText, const std::function<void()>& request) {
  if (saveFirst)
    SaveBeforeServerOp();
  SetBusyText(busyText);
  try {
    request();
  } catch (...) {
    // The save has gone through: what the editor holds is read back from
    // the server, so that it goes on from the stored voucher.
    if (saveFirst) {
      const std::exception_ptr failure = std::current_exception();
      try {
        SetBusyText(u(SArtReadingFromServer));
        RereadAfterServerOp();
      } catch (const Exception&) {
        // The request's own error is the one to show.
      }
      std::rethrow_exception(failure);
    }
    throw;
  }
  SetBusyText(u(SArtReadingFromServer));
  RereadAfterServerOp();
}

// ---- cancelling ----

bool TUpdateArtFrame::CancelUpdates(bool noAsk) {
  TOrvaCDS* lines = TransCDS();
  const bool lineEdit = lines && lines->Active() && lines->State() != TDataSetState::dsBrowse;
  if (!noAsk && (lineEdit || DynCDS->Modified() || DynCDS->ChangeCount() > 0)) {
    if (!ask(u(SCancelUpdatesQuestion)))
      return false;
    noAsk = true;
  }
  // A line being edited goes with the rest, without its own question.
  if (lineEdit) {
    lines->DisableControls();
    Finally enable{[&] { lines->EnableControls(); }};
    lines->Cancel();
  }
  if (!TSingleArtFrame::CancelUpdates(noAsk))
    return false;
  if (!Editing())
    return true;
  if (IsNewArt())
    abandonNew(true);
  else
    EndEdit();
  return true;
}

// ---- deleting ----

bool TUpdateArtFrame::DeleteRecord() {
  if (Editing()) {
    ShowMessageDlg(u(SArtEditingNoDelete), mtWarning, MsgBtn(mbOK));
    return false;
  }
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return false;
  CheckIndependentUser(107);
  CheckArtLock();
  const int num = GetShownNum();
  deleteNum_ = num;
  // Anything left from an earlier save is cleared, so that the delete request carries only what
  // its own check accepts.
  Confirmations = {};
  RereadAfterSave = false;
  bool deleted = false;
  {
    // Writable only for the deletion itself. The guard closes it again on every way out, after
    // cancelling a deletion that was logged but not carried out.
    DynCDS->ReadOnly = false;
    Finally readOnly{[this] {
      // A delete the server did not take brings the voucher back.
      if (DynCDS->ChangeCount() > 0)
        DynCDS->CancelUpdates();
      DynCDS->ReadOnly = true;
    }};
    if (!TSingleArtFrame::DeleteRecord())
      return false;
    BeginBusy(false);
    Finally busy{[this] { EndBusy(); }};
    SetBusyText(u(SArtDeletingFromServer));
    deleted = TSingleArtFrame::ApplyUpdates();
  }
  if (!deleted)
    return false;
  if (MarkArtListsStale)
    MarkArtListsStale();
  try {
    GotoArtNumOrNearest(num, true);
  } catch (const EAbort&) {
    return true;  // no voucher left in the scope
  } catch (...) {
    // The voucher is gone and no other could be shown, so the frame closes and the error is passed
    // on.
    Release();
    throw;
  }
  return true;
}

void TUpdateArtFrame::CheckDelete() { Confirmations = TTransValidator::CheckDelete<TTransValidator>(*this, ArtKey); }

// All conditions of a delete are tested before the user is asked: state, rights by department and
// person, date, then the balance check of CheckDelete. The last question thus comes only when
// nothing else stands in the way, and each refusal leaves by an exception that stops the delete.
void TUpdateArtFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TSingleArtFrame::DynCDSBeforeDelete(DataSet);
  const int state = DynCDS->GetFieldInt(QStringLiteral("art_State"));
  if (state != 0 && state != 1)
    throw Exception(FormatV(u(SArtStateNotDeletable), state >= 2 && state <= 3 ? u(kStateNames[state]) : QString()));
  CheckRight(107);
  if (DynCDS->GetFieldInt(QStringLiteral("art_Dept")) != app().GetUserInf().Dept)
    CheckRight(129);
  checkStateAndUserRights(108, 109);
  checkChangeDate(SArtDeleteOperation);
  if (btn_EditArt && btn_EditArt->Down())
    Abort();
  CheckDelete();
  if (!ask(FormatV(u(SArtConfirmDelete), deleteNum_)))
    Abort();
}

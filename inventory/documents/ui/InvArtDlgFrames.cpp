/*
 * Sets up the frames that stand inside the sheet editor's dialogs, for headers, lines and free
 * counterparty lines. They work on the editor's own dataset rather than on data of their own: each
 * DoCreate runs the inherited set-up, then corrects which bars and buttons show and ties the
 * clicks to methods of the editor. The order matters, because the inherited set-up would otherwise
 * undo the choice of buttons. CreateInvDlgFrame picks the class for a dialog kind, and
 * EndDialogRowEdit settles a pending row when a dialog closes.
 */
#include "inventory/documents/ui/InvArtDlgFrames.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"

#include <functional>
#include <utility>

VIVUR_DEFINE_CLASS(TBaseInvArtDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TBaseInvArtDlgFrame>& b) {
  using F = TBaseInvArtDlgFrame;
  // Members are registered under their names as text, which is how the form text finds them.
  // Renaming a control means changing the member, this string and the form text together.
  b.MemberField("btn_EditArt", &F::btn_EditArt);
  b.MemberField("btn_GenOpp", &F::btn_GenOpp);
  b.MemberField("GenOppMenu", &F::GenOppMenu);
  b.MemberField("mi_AutoGenOpp", &F::mi_AutoGenOpp);
  b.MemberField("mi_DelGenOpp", &F::mi_DelGenOpp);
  b.Method("btn_EditArtClick", &F::btn_EditArtClick);
})
VIVUR_DEFINE_CLASS(TInvQrtArtDlgFrame, TBaseInvArtDlgFrame, nullptr, [](TClassBuilder<TInvQrtArtDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TBaseInvTransDlgFrame, TDetDlgFrame, nullptr, [](TClassBuilder<TBaseInvTransDlgFrame>& b) {
  using F = TBaseInvTransDlgFrame;
  b.MemberField("btn_DedOpp", &F::btn_DedOpp);
  b.MemberField("DedOppMenu", &F::DedOppMenu);
  b.MemberField("mi_AutoDedOpp", &F::mi_AutoDedOpp);
  b.MemberField("mi_DelDedOpp", &F::mi_DelDedOpp);
  b.Method("btn_DedOppClick", &F::btn_DedOppClick);
  b.Method("mi_DelDedOppClick", &F::mi_DelDedOppClick);
})
VIVUR_DEFINE_CLASS(TInvPreArtDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TInvPreArtDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TInvPreTransDlgFrame, TDetDlgFrame, nullptr, [](TClassBuilder<TInvPreTransDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TInvQrtTransDlgFrame, TInvPreTransDlgFrame, nullptr, [](TClassBuilder<TInvQrtTransDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TFreeOppTransesCDSFrame, TSlaveCDSFrame, nullptr, [](TClassBuilder<TFreeOppTransesCDSFrame>& b) {
  using F = TFreeOppTransesCDSFrame;
  b.MemberField("btn_MoveUp", &F::btn_MoveUp);
  b.MemberField("btn_MoveDown", &F::btn_MoveDown);
  b.MemberField("btn_Order", &F::btn_Order);
  b.MemberField("OrderMenu", &F::OrderMenu);
  b.MemberField("mi_OrderByIsCre", &F::mi_OrderByIsCre);
  b.MemberField("mi_OrderByAcc", &F::mi_OrderByAcc);
  b.MemberField("mi_Order", &F::mi_Order);
  b.MemberField("mi_Reorder", &F::mi_Reorder);
  b.Method("btn_DeleteClick", &F::btn_DeleteClick);
})
VIVUR_DEFINE_CLASS(TFreeOppTransDlgFrame, TSlaveCDSFrame, nullptr, [](TClassBuilder<TFreeOppTransDlgFrame>&) {})

namespace {

// Virtual key codes of the function keys, as they arrive in FrameKeyDown.
constexpr quint16 kdfF3 = 114, kdfF9 = 120;

// Null entries are skipped, so a caller can list controls that a particular form does not define.
void kdfShow(std::initializer_list<TControl*> controls, bool visible) {
  for (TControl* c : controls)
    if (c)
      c->SetVisible(visible);
}

void kdfEnable(std::initializer_list<TToolButton*> buttons, bool enabled) {
  for (TToolButton* b : buttons)
    if (b)
      b->SetEnabled(enabled);
}

bool kdfUsable(TToolButton* b) { return b && b->Visible() && b->Enabled(); }

// Exactly the modifiers of `mask` held (ssShift, ssAlt, ssCtrl bits).
bool kdfOnly(TShiftState shift, unsigned mask) {
  // Compares the three modifier bits as a group, so an extra one makes it fail: Ctrl+Shift does
  // not match a mask of Ctrl alone, and a mask of 0 means none of the three held. Other bits in
  // shift are ignored.
  return (shift & ((1u << ssShift) | (1u << ssAlt) | (1u << ssCtrl))) == mask;
}

// Gives the form number the settings hold for this kind, or 0 when the application or its settings
// are not there.
int kdfSettingsForm(int kind) {
  TAccCltApp* a = AccCltApp();
  return a && a->GetSettings() ? a->GetSettings()->GetFormDefNum(kind) : 0;
}

// Finds a button of the editor by component name. The result is null when there is no editor, no
// such component, or the component is not a tool button, so callers must test it.
TToolButton* kdfEditorButton(TMasterCDSFrame* editor, const char* name) {
  return editor ? dynamic_cast<TToolButton*>(editor->FindComponent(QString::fromLatin1(name))) : nullptr;
}

bool kdfEditing(TDataSet* ds) {
  return ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert);
}

}  // namespace

// ---- the sheet header ----

TBaseInvArtDlgFrame::TBaseInvArtDlgFrame(TMasterCDSFrame* editor, int zfdNum)
    : TMstDlgFrame(editor, editor->ZfdCDS, zfdNum, nullptr, nullptr, 0) {}

// Adds its own form text after the inherited ones, so the list still starts with what the base
// frame needs.
QStringList TBaseInvArtDlgFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << InvArtFormText("TBaseInvArtDlgFrame");
}

void TBaseInvArtDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  // The sheet pages of the editor, which the slave frame hides.
  kdfShow({btn_Jump, btn_ClearField, btn_SaveAndNew, btn_FirstPage, btn_PrevPage, btn_NextPage, btn_LastPage, sep_Page,
           pnl_PageNum, btn_GenOpp, btn_EditArt},
          true);
  kdfShow({pnl_Top, btn_First, btn_Prev, btn_Next, btn_Last, sep_RecNav, btn_Insert, btn_Delete, btn_GridEdit,
           btn_EditByDlg, btn_View, btn_Refresh, btn_ApplyUpdates, btn_CancelUpdates, btn_Print, btn_Excel, btn_Options,
           sep_Options, tb_Detail},
          false);
  // Jump becomes a plain button here: its style is reset and its menu removed, so a click goes
  // straight to the sheet jump named in the hint.
  if (btn_Jump) {
    btn_Jump->SetHint(u("پرش به برگه دلخواه (Ctrl+F3)"));
    btn_Jump->SetStyle(tbsButton);
    btn_Jump->SetDropdownMenu(nullptr);
  }
  const std::pair<TToolButton*, const char*> pages[] = {{btn_FirstPage, "اولين برگه"},
                                                        {btn_PrevPage, "برگه قبل (Ctrl+PgUp)"},
                                                        {btn_NextPage, "برگه بعد (Ctrl+PgDn)"},
                                                        {btn_LastPage, "آخرين برگه"}};
  for (const auto& [b, hint] : pages)
    if (b)
      b->SetHint(u(hint));
  // The button gets its drop-down style only when there is a menu to drop.
  if (btn_GenOpp && GenOppMenu) {
    btn_GenOpp->SetStyle(tbsDropDown);
    btn_GenOpp->SetDropdownMenu(GenOppMenu);
  }
  if (btn_EditArt)
    btn_EditArt->OnClick = [this](TObject* s) { btn_EditArtClick(s); };
  // The button starts in the same position as the editor's, which may already be down when the
  // dialog opens.
  MirrorEditButton();
}

// Copies the position one way, from the editor's button to this one, and does nothing if either is
// absent. The editor's button is the one that holds the state.
void TBaseInvArtDlgFrame::MirrorEditButton() {
  TToolButton* own = kdfEditorButton(MasterFrame, "btn_EditArt");
  if (btn_EditArt && own)
    btn_EditArt->SetDown(own->Down());
}

void TBaseInvArtDlgFrame::btn_EditArtClick(TObject*) {
  TToolButton* own = kdfEditorButton(MasterFrame, "btn_EditArt");
  // The destructor runs on every way out, including an exception from the click. A click may have
  // moved this button by itself; afterwards it shows what the editor really has, for instance up
  // again if the editor did not accept the change.
  struct Mirror {
    TBaseInvArtDlgFrame* f;
    ~Mirror() { f->MirrorEditButton(); }
  } mirror{this};
  if (kdfUsable(own)) {
    // The editor's button is moved before its click is fired, so its handler already sees the new
    // position, as it would after a click by mouse.
    own->SetDown(!own->Down());
    own->Click();
  }
}

void TBaseInvArtDlgFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // The inherited frame has the first say on the key. A key of 0 means it was used, and nothing
  // more is done with it.
  TMstDlgFrame::FrameKeyDown(key, shift);
  if (key == 0)
    return;
  bool done = false;
  if (key == kdfF9 && kdfOnly(shift, 0))
    done = kdfUsable(btn_EditArt) && ClickBarButton(tb_Master, btn_EditArt);
  else if (key == kdfF3 && kdfOnly(shift, 1u << ssCtrl))
    done = kdfUsable(btn_Jump) && ClickBarButton(tb_Master, btn_Jump);
  // The key is cleared only when a button was really clicked, so F9 or Ctrl+F3 stays available to
  // others when its button is hidden or disabled.
  if (done)
    key = 0;
}

void TInvQrtArtDlgFrame::DoCreate() {
  TBaseInvArtDlgFrame::DoCreate();
  // Has to follow the base set-up, which makes this button visible.
  kdfShow({btn_GenOpp}, false);
}

// ---- the sheet line ----

TBaseInvTransDlgFrame::TBaseInvTransDlgFrame(TBaseInvArtCDSFrame* editor, int zfdNum)
    : TDetDlgFrame(editor, editor->ZfdCDS, zfdNum, nullptr, nullptr, 0), editor_(editor) {}

QStringList TBaseInvTransDlgFrame::DfmResources() const {
  return TDetDlgFrame::DfmResources() << InvArtFormText("TBaseInvTransDlgFrame");
}

// Leaves the line's bar with the actions that make sense for one line: the header bar and the
// buttons for grid editing, dialog, view and refresh are hidden, and the counterparty button is
// brought out.
void TBaseInvTransDlgFrame::DoCreate() {
  TDetDlgFrame::DoCreate();
  kdfShow({pnl_Top, tb_Master, btn_DetGridEdit, btn_DetEditByDlg, btn_DetView, btn_DetRefresh}, false);
  kdfShow({btn_DedOpp}, true);
  if (btn_DedOpp) {
    if (DedOppMenu) {
      btn_DedOpp->SetStyle(tbsDropDown);
      btn_DedOpp->SetDropdownMenu(DedOppMenu);
    }
    btn_DedOpp->OnClick = [this](TObject* s) { btn_DedOppClick(s); };
  }
  // The automatic menu item and the button itself share one handler, so both do the same.
  if (mi_AutoDedOpp)
    mi_AutoDedOpp->OnClick = [this](TObject* s) { btn_DedOppClick(s); };
  if (mi_DelDedOpp)
    mi_DelDedOpp->OnClick = [this](TObject* s) { mi_DelDedOppClick(s); };
}

// Frees the editor only when one was handed to this frame to own; an editor that merely uses the
// frame leaves OwnedEditor null.
TBaseInvTransDlgFrame::~TBaseInvTransDlgFrame() {
  if (OwnedEditor)
    OwnedEditor->Free();
}

void TBaseInvTransDlgFrame::btn_DedOppClick(TObject*) { editor_->AutoDedOpp(true); }
void TBaseInvTransDlgFrame::mi_DelDedOppClick(TObject*) { editor_->RemoveDedOpp(true, false); }

// ---- requests and temporary receipts ----

TInvPreArtDlgFrame::TInvPreArtDlgFrame(TMasterCDSFrame* editor, int zfdNum)
    : TMstDlgFrame(editor, editor->ZfdCDS, zfdNum, nullptr, nullptr, 0) {}

TInvPreArtDlgFrame::~TInvPreArtDlgFrame() {
  if (OwnedEditor)
    OwnedEditor->Free();
}

// Hides the top panel and both bars, so this header dialog has no toolbar of its own.
void TInvPreArtDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  kdfShow({pnl_Top, tb_Master, tb_Detail}, false);
}

TInvPreTransDlgFrame::TInvPreTransDlgFrame(TMasterCDSFrame* editor, int zfdNum)
    : TDetDlgFrame(editor, editor->ZfdCDS, zfdNum, nullptr, nullptr, 0) {}

TInvPreTransDlgFrame::~TInvPreTransDlgFrame() {
  if (OwnedEditor)
    OwnedEditor->Free();
}

void TInvPreTransDlgFrame::DoCreate() {
  TDetDlgFrame::DoCreate();
  // Unlike the sheet line's frame, this list does not contain the refresh button, which stays as
  // the inherited set-up left it.
  kdfShow({pnl_Top, tb_Master, btn_DetGridEdit, btn_DetEditByDlg, btn_DetView}, false);
}

// ---- the free counterparty lines ----

TFreeOppTransesCDSFrame::TFreeOppTransesCDSFrame(TBaseInvArtCDSFrame* editor)
    : TSlaveCDSFrame(editor, editor->ZfdCDS, kdfSettingsForm(FreeOppTransesFormKind), nullptr, nullptr, 0),
      editor_(editor) {}

TFreeOppTransesCDSFrame::~TFreeOppTransesCDSFrame() {
  if (OwnedEditor)
    OwnedEditor->Free();
}

QStringList TFreeOppTransesCDSFrame::DfmResources() const {
  return TSlaveCDSFrame::DfmResources() << InvArtFormText("TFreeOppTransesCDSFrame");
}

// Looks the grid up once and remembers the answer, even when it is null. The search is not marked
// as done while the editor has no definition of the free lines, so a call that comes too early
// does not fix an empty result.
TZfdDBGrid* TFreeOppTransesCDSFrame::GetMstGrid() {
  if (DesignInstance)
    return nullptr;
  // The grid of the free lines stands where a list's own grid would: the
  // grid-edit switch, the pop-up menu and the focus follow it.
  if (!gridFound_ && editor_->FreeOppTransesDSD) {
    grid_ = FindGrid(editor_->FreeOppTransesDSD);
    gridFound_ = true;
  }
  return grid_;
}

void TFreeOppTransesCDSFrame::DoCreate() {
  // Grid editing is on at start; the base setup then gives the grid its
  // editing or row selection by the button.
  if (btn_GridEdit)
    btn_GridEdit->SetDown(true);
  // The inherited set-up reads the position of the grid-edit button, so the button must be pressed
  // before this call and not after it.
  TSlaveCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  kdfShow({pnl_Top, btn_First, btn_Prev, btn_Next, btn_Last, sep_RecNav, btn_View, btn_Refresh, btn_ApplyUpdates,
           btn_CancelUpdates, btn_SaveAndNew, btn_Print, btn_Excel, btn_Options, sep_Options, tb_Detail},
          false);
  kdfShow({btn_Jump, btn_Delete, btn_Insert, btn_EditByDlg, btn_MoveUp, btn_MoveDown, btn_Order}, true);
  // Multiple selection is added to the options the grid already has. MarkedCount and
  // DeleteFreeLines depend on it for marking several lines.
  if (TZfdDBGrid* grid = GetMstGrid()) {
    btn_GridEdit->SetVisible(true);
    grid->SetOptions(grid->Options() | (1u << dgMultiSelect) | (1u << dgAlwaysShowSelection));
  } else {
    // Without a grid a new line has only the dialog to be typed in.
    btn_GridEdit->SetVisible(false);
    btn_GridEdit->SetDown(false);
  }
  if (btn_Order && OrderMenu) {
    btn_Order->SetStyle(tbsDropDown);
    btn_Order->SetDropdownMenu(OrderMenu);
  }
  btn_Insert->OnClick = [this](TObject* s) { btn_InsertClick(s); };
  btn_Delete->OnClick = [this](TObject* s) { btn_DeleteClick(s); };
  // Jump, search, order and move act on the editor's free lines.
  TBaseInvArtCDSFrame* e = editor_;
  // Pairs menu items with what they run, so an item the form lacks is skipped by one test in the
  // loop below. The handlers hold copies of the function and of the editor pointer, and so do not
  // depend on this local table after DoCreate returns.
  const std::pair<TMenuItem*, std::function<void()>> items[] = {
      {mi_Jump, [e] { e->FreeLinesJump(); }},
      {mi_Find, [e] { e->FreeLinesFind(); }},
      {mi_FindNext, [e] { e->FreeLinesFindNext(); }},
      {mi_OrderByIsCre, [e] { e->OrderFreeLinesBySide(false); }},
      {mi_OrderByAcc, [e] { e->OrderFreeLinesBySide(true); }},
      {mi_Order, [e] { e->OrderFreeLinesByUser(); }},
      {mi_Reorder, [e] { e->ReorderFreeLines(); }}};
  for (const auto& [item, run] : items)
    if (item)
      item->OnClick = [run](TObject*) { run(); };
  if (btn_Jump)
    btn_Jump->OnClick = [e](TObject*) { e->FreeLinesJump(); };
  // A click on the button itself runs the same action as the mi_Order item; the other orders are
  // reached through its menu.
  if (btn_Order)
    btn_Order->OnClick = [e](TObject*) { e->OrderFreeLinesByUser(); };
  if (btn_MoveUp)
    btn_MoveUp->OnClick = [e](TObject*) { e->MoveFreeLine(true); };
  if (btn_MoveDown)
    btn_MoveDown->OnClick = [e](TObject*) { e->MoveFreeLine(false); };
  // Sets the first state from the editor's read-only flag; UpdateOnIdle later refines the two move
  // buttons by row position.
  UpdateFreeLineButtons();
}

int TFreeOppTransesCDSFrame::MarkedCount() {
  TZfdDBGrid* grid = GetMstGrid();
  return grid ? grid->SelectedRows()->Count() : 0;
}

void TFreeOppTransesCDSFrame::SetGridEditOn() { EnterGridEdit(); }
void TFreeOppTransesCDSFrame::SetGridEditOff() { LeaveGridEdit(); }

// Inserting asks for more than the other actions: besides an editable sheet it needs the
// application object and its IsSWFullUse for InvArtSWKind. Deleting, moving and ordering depend on
// the sheet alone.
void TFreeOppTransesCDSFrame::UpdateFreeLineButtons() {
  const bool editable = !editor_->IsReadOnly();
  TAccCltApp* a = AccCltApp();
  kdfEnable({btn_Insert}, editable && a && a->IsSWFullUse(InvArtSWKind));
  kdfEnable({btn_Delete, btn_MoveUp, btn_MoveDown, btn_GridEdit, btn_Order}, editable);
}

void TFreeOppTransesCDSFrame::UpdateOnIdle() {
  TSlaveCDSFrame::UpdateOnIdle();
  if (DesignInstance)
    return;
  // The delete hint follows the marks, because the button itself does: with marked rows it names
  // their number, otherwise it speaks of one line.
  const int marked = MarkedCount();
  if (btn_Delete)
    btn_Delete->SetHint((marked > 0 ? FormatV(u(SFreeLineDeleteMarked), marked) : u(SFreeLineDeleteOne)) +
                        QString::fromLatin1(SFreeLineDeleteKey));
  TClientDataSet* free = editor_->FreeOppTransesCDS();
  const bool browsing = free && free->Active() && free->State() == TDataSetState::dsBrowse;
  const bool editable = !editor_->IsReadOnly() && browsing;
  // Outside browse state the position is taken as 0, which turns both move buttons off while a row
  // is being typed. With three rows, row 1 can only go down, row 2 both ways and row 3 only up.
  const int recNo = browsing ? free->RecNo() : 0;
  kdfEnable({btn_MoveUp}, editable && recNo > 1);
  kdfEnable({btn_MoveDown}, editable && recNo > 0 && recNo < free->RecordCount());
}

void TFreeOppTransesCDSFrame::btn_InsertClick(TObject*) {
  TClientDataSet* free = editor_->FreeOppTransesCDS();
  if (!free || free->ReadOnly || !free->CanModify())
    return;
  free->Insert();
  // With grid editing on, the new row is typed straight into the grid. Otherwise the line dialog
  // is opened for it, if one has been attached.
  if (!(btn_GridEdit && btn_GridEdit->Down()) && ShowLineDialog)
    ShowLineDialog();
}

void TFreeOppTransesCDSFrame::btn_DeleteClick(TObject*) { DeleteFreeLines(editor_, GetMstGrid()); }

// Deletes the marked rows, or the current line through the editor when none is marked. The number
// is read before the question, so the message states what will be deleted.
void DeleteFreeLines(TBaseInvArtCDSFrame* editor, TZfdDBGrid* grid) {
  TClientDataSet* free = editor->FreeOppTransesCDS();
  const int n = grid ? grid->SelectedRows()->Count() : 0;
  if (n == 0) {
    editor->DeleteFreeOppLine();
    return;
  }
  // Answering No raises an abort rather than returning, so whatever the caller meant to do after
  // the deletion is given up as well. Without a dataset it aborts before asking.
  if (!free ||
      ShowMessageDlg(FormatV(u(SInvConfirmDelFreeMarked), n), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  free->DisableControls();
  // Turns the controls back on even when deleting a row fails part of the way through.
  struct Enable {
    TClientDataSet* ds;
    ~Enable() { ds->EnableControls(); }
  } enable{free};
  grid->SelectedRows()->Delete();
}

void TFreeOppTransesCDSFrame::ClearFreeLineMarks() {
  if (TZfdDBGrid* grid = GetMstGrid())
    grid->SelectedRows()->Clear();
}

// ---- one free counterparty line ----

TFreeOppTransDlgFrame::TFreeOppTransDlgFrame(TBaseInvArtCDSFrame* editor)
    : TSlaveCDSFrame(editor, editor->ZfdCDS, kdfSettingsForm(FreeOppTransDlgFormKind), nullptr, nullptr, 0),
      editor_(editor) {}

TFreeOppTransDlgFrame::~TFreeOppTransDlgFrame() {
  if (OwnedEditor)
    OwnedEditor->Free();
}

// The dialog shows one line at a time, so the buttons for moving between lines are brought out and
// those of a list, such as grid editing, are hidden.
void TFreeOppTransDlgFrame::DoCreate() {
  TSlaveCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  kdfShow({pnl_Top, btn_GridEdit, btn_EditByDlg, btn_View, btn_Refresh, btn_ApplyUpdates, btn_CancelUpdates,
           btn_SaveAndNew, btn_Print, btn_Excel, btn_Options, sep_Options, tb_Detail},
          false);
  kdfShow({btn_First, btn_Prev, btn_Next, btn_Last, btn_Jump, btn_Insert, btn_Delete}, true);
  const std::pair<TToolButton*, const char*> hints[] = {
      {btn_First, "اولين سطر"}, {btn_Prev, "سطر قبلي (Ctrl+Up)"}, {btn_Next, "سطر بعدي (Ctrl+Down)"},
      {btn_Last, "آخرين سطر"},  {btn_Insert, "افزودن سطر جديد"},  {btn_Delete, SFreeLineDeleteOne}};
  for (const auto& [b, hint] : hints)
    if (b)
      b->SetHint(u(hint));
}

// Settles the row being typed when a dialog closes and tells whether it may close. A dialog that
// is not modal, or a dataset that is not editing, passes with nothing changed.
bool EndDialogRowEdit(const TChildFrame& dialog, TDataSet* ds) {
  if (!(dialog.GetHostFormState() & (1u << fsModal)) || !kdfEditing(ds))
    return true;
  // Cancel throws the typed values away. Any other result, mrOk for example, goes on to the post
  // below.
  if (dialog.GetModalResult() == mrCancel) {
    ds->Cancel();
    return true;
  }
  try {
    ds->Post();
  } catch (const EAbort&) {
    // A refused post keeps the dialog open with the row still in editing, so the user can correct
    // it. An abort is silent and must be caught before the general case, which shows the error.
    return false;
  } catch (const Exception& e) {
    ShowException(e);
    return false;
  }
  return true;
}

bool TFreeOppTransDlgFrame::CanClose() {
  // The row is settled first; if the post is refused, the inherited check is not asked.
  return EndDialogRowEdit(*this, editor_->FreeOppTransesCDS()) && TSlaveCDSFrame::CanClose();
}

// ---- the factory ----

TSlaveCDSFrame* CreateInvDlgFrame(TInvDlgFrameKind kind, TMasterCDSFrame* editor, int zfdNum) {
  // Called only in the cases for the sheet header and sheet line, so the check for the sheet
  // editor does not touch requests and the Qrt kinds, which take any master editor. A wrong editor
  // raises here, before a frame is made.
  auto sheetEditor = [editor]() {
    auto* e = dynamic_cast<TBaseInvArtCDSFrame*>(editor);
    if (!e)
      throw Exception(QStringLiteral("Sys Error: a sheet dialog needs the inventory sheet editor"));
    return e;
  };
  switch (kind) {
    case TInvDlgFrameKind::SheetHeader: return Create<TBaseInvArtDlgFrame>(sheetEditor(), zfdNum);
    case TInvDlgFrameKind::SheetLine: return Create<TBaseInvTransDlgFrame>(sheetEditor(), zfdNum);
    case TInvDlgFrameKind::RequestHeader: return Create<TInvPreArtDlgFrame>(editor, zfdNum);
    case TInvDlgFrameKind::RequestLine: return Create<TInvPreTransDlgFrame>(editor, zfdNum);
    case TInvDlgFrameKind::QrtHeader: return Create<TInvQrtArtDlgFrame>(editor, zfdNum);
    case TInvDlgFrameKind::QrtLine: return Create<TInvQrtTransDlgFrame>(editor, zfdNum);
  }
  // Reached when kind holds a value outside the cases above; the caller gets an exception and not
  // a null frame.
  throw Exception(QStringLiteral("Sys Error: unknown sheet dialog kind"));
}

TBaseInvArtDlgFrame::~TBaseInvArtDlgFrame() {
  if (OwnedEditor)
    OwnedEditor->Free();
}

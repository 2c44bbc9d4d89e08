/*
 * Runs the screen of one worksheet on two datasets: DynCDS holds the header record and TransCDS
 * the lines. ApplyParams puts the wanted key and fields into the queries, opening them hooks the
 * lines and fills the computed fields, and the frame then rests read-only. StartNewDoc and
 * EnterEditMode make both datasets writable; ApplyUpdates and CancelUpdates lead back through
 * leaveNewMode or endEdit. The mode lives in editing_ and in the key held by DocParams, and an
 * edit lock taken on entering edit mode has to be returned on each way out. The header dialog
 * drives the same toggle through this frame.
 */
#include "accounting/ledgers/ui/MeanDateDocCDSFrame.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/ledgers/ui/MeanDateDocCalcer.h"
#include "accounting/ledgers/ui/MeanDateDocListCDSFrame.h"
#include "accounting/ledgers/ui/MeanDateDocPrn.h"
#include "accounting/ledgers/ui/MeanDateKindDlg.h"
#include "accounting/ledgers/ui/TransDropper.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/ActMngr.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/WaitForm.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <mutex>

// Q_INIT_RESOURCE declares an external function, so it has to be expanded outside any namespace;
// that is why this stands apart from the helpers below.
static void initLedgersFormResources() { Q_INIT_RESOURCE(ledgersforms); }

VIVUR_DEFINE_CLASS(TMeanDateDocCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TMeanDateDocCDSFrame>& b) {
  using F = TMeanDateDocCDSFrame;
  b.MemberField("pnl_Header", &F::pnl_Header);
  b.MemberField("dbg_Lines", &F::dbg_Lines);
  b.MemberField("btn_EditDoc", &F::btn_EditDoc);
  b.MemberField("mi_MultiEdit", &F::mi_MultiEdit);
})

VIVUR_DEFINE_CLASS(TMeanDateDocDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TMeanDateDocDlgFrame>& b) {
  b.MemberField("btn_EditDoc", &TMeanDateDocDlgFrame::btn_EditDoc);
})

QString MeanDateFormText(const char* className) {
  // The resources must be registered before the first form text is read, and call_once keeps that
  // to a single run however many frames are created.
  static std::once_flag once;
  std::call_once(once, initLedgersFormResources);
  return DfmResourceText(QStringLiteral(":/ledgersforms/%1.dfm").arg(QString::fromLatin1(className)));
}

namespace {

// Returns a reference so callers can chain calls without a null test; a missing application object
// ends in an exception here.
TAccCltApp& mddcfApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the mean-date worksheets need the application object"));
  return *a;
}

// A facility the user holds as a user of his own.
void requireIndependent(int facility) {
  mddcfApp().RequireRight(facility);
  mddcfApp().RequireIndependentUser(facility);
}

bool fullUse() { return mddcfApp().IsSWFullUse(MeanDateDocSWKind); }

// state is the bit index of the one modifier that must be held, or -1 for none. With ssCtrl, Ctrl
// alone matches and Ctrl+Shift does not; bits outside the three masked ones, such as mouse
// buttons, are ignored.
bool onlyShift(TShiftState shift, int state) {
  return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (state < 0 ? 0u : (1u << state));
}

bool confirmed(const QString& question) {
  return ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// The computed fields, emptied while a worksheet is edited.
const char* const kHeaderComputed[] = {"mdd_DebDayCount", "mdd_DebDate", "mdd_CreDayCount", "mdd_CreDate",
                                       "mdd_RemDayCount", "mdd_RemDate", "mdd_RemPerYear"};
const char* const kLineComputed[] = {"mdl_TillDeb",         "mdl_TillDebDayCount", "mdl_TillDebDate",
                                     "mdl_TillCre",         "mdl_TillCreDayCount", "mdl_TillCreDate",
                                     "mdl_TillRem",         "mdl_TillRemDayCount", "mdl_TillRemDate"};
// Read whatever the form shows: the header, the lines' keys and what
// opens a line's voucher.
const char* const kHeaderUsed[] = {"mdd_Key",  "mdd_Code", "mdd_Date", "mdd_MstDate", "mdd_EarlyMstDate",
                                   "mdd_Desc", "mdd_ODesc"};
const char* const kLineUsed[] = {"mdl_Key",   "mdl_MDDocKey", "mdl_TransKey", "mdl_EffDateKind", "mdl_EffDate",
                                 "tr_Key",    "tr_EffArtKey", "art_OwnerSW",  "art_Dept",        "art_CalcNum"};

// Works on the current record, so the caller positions the dataset and makes sure it is writable
// and not empty. Names the dataset does not carry are skipped.
void clearFields(TDataSet* ds, const char* const* names, size_t count) {
  ds->Edit();
  for (size_t i = 0; i < count; ++i)
    if (TField* f = ds->FindField(QString::fromLatin1(names[i])))
      f->Clear();
  ds->Post();
}

}  // namespace

// ---- the worksheet ----

TMeanDateDocCDSFrame::TMeanDateDocCDSFrame() : TReportCDSFrame(std::make_unique<TMeanDateDocParams>()) {
  // Posted changes stay in the dataset until they are applied explicitly, which is what lets a
  // whole worksheet be saved or abandoned at once.
  DynCDS->AutoApply = false;
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->OnPendingAnounceMsg = [this](TOrvaCDS* s, QString& m) { DynCDSPendingAnounceMsg(s, m); };
}

TMeanDateDocCDSFrame::~TMeanDateDocCDSFrame() = default;

QStringList TMeanDateDocCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << MeanDateFormText("TMeanDateDocCDSFrame");
}

void TMeanDateDocCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u8(SMeanDateDocCaption));
}

// 0 means that no worksheet is loaded, so callers test for a key above 0 before they release a
// lock.
int TMeanDateDocCDSFrame::key() const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  return DynCDS->GetFieldInt(QStringLiteral("mdd_Key"));
}

void TMeanDateDocCDSFrame::ApplyParams() {
  if (MainDSD) {
    // The condition is built from the key as it stands now, so a change of DocParams().Key takes
    // effect after this has run and the dataset has been opened again.
    DocParams().SetMasterWhere(MainDSD);
    for (const char* name : kHeaderUsed)
      MainDSD->UseFieldByName(QString::fromLatin1(name), true);
    for (const char* name : kHeaderComputed)
      MainDSD->UseFieldByName(QString::fromLatin1(name), true);
  }
  if (DetDSD) {
    for (const char* name : kLineUsed)
      DetDSD->UseFieldByName(QString::fromLatin1(name), true);
    for (const char* name : kLineComputed)
      DetDSD->UseFieldByName(QString::fromLatin1(name), true);
  }
}

void TMeanDateDocCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // Kept before any suffix is added: showCaption builds each title from this text, so the suffixes
  // of the modes cannot pile up.
  BaseCaption = Caption();
  DlgFrame = Create<TMeanDateDocDlgFrame>(this);
  for (TToolButton* b : {btn_Last, btn_Next, btn_Prev, btn_First, sep_Jump, btn_Jump, sep_RecNav, btn_GridEdit,
                         btn_View, btn_Options, sep_Options, btn_LastPage, btn_NextPage, btn_PrevPage, btn_FirstPage,
                         sep_Page, btn_Filter, sep_FilterBtn, btn_SaveAndNew, btn_DetLast, btn_DetNext, btn_DetPrev,
                         btn_DetFirst, btn_DetEditByDlg, btn_DetRefresh})
    if (b)
      b->SetVisible(false);
  if (pnl_PageNum)
    pnl_PageNum->SetVisible(false);
  btn_Delete->SetHint(u8("حذف کاربرگ"));
  btn_Insert->SetHint(u8("تنظيم کاربرگ جديد (Alt+F9)"));
  btn_EditByDlg->SetHint(u8("اصلاح اطلاعات عمومي کاربرگ با محاوره (Alt+F6)"));
  btn_CancelUpdates->SetHint(u8("انصراف از ذخيره کاربرگ"));
  btn_ApplyUpdates->SetHint(u8("ذخيره کاربرگ (F2)"));
  btn_DetView->SetHint(u8("ملاحظه سند تحت مكان نما (Enter)"));
  btn_EditDoc->SetHint(u8(SEditDocHint));
  btn_EditDoc->SetDown(false);
  btn_DetGridEdit->SetDown(true);
  btn_EditDoc->OnClick = [this](TObject* s) { btn_EditDocClick(s); };
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  btn_DetDelete->OnClick = [this](TObject* s) { btn_DetDeleteClick(s); };
  btn_DetView->OnClick = [this](TObject* s) { btn_DetViewClick(s); };
  mi_MultiEdit->OnClick = [this](TObject* s) { mi_MultiEditClick(s); };
  // The lines dataset may not exist yet at this point; hookLines copies the read-only state to it
  // after the first read.
  setWritable(false);
  UpdateButtons();
  if (dbg_Lines) {
    // Multiple selection supplies the marked rows that MarkedCount, the marked delete and the
    // joint date edit work on.
    dbg_Lines->SetOptions(dbg_Lines->Options() | (1u << dgMultiSelect));
    dbg_Lines->OnDragOver = [this](TObject*, TObject* src, int, int, TDragState, bool& accept) {
      accept = CanAcceptDrag(src);
    };
    dbg_Lines->OnDragDrop = [this](TObject* s, TObject* src, int x, int y) { LinesDragDrop(s, src, x, y); };
    dbg_Lines->OnDblClick = [this](TObject* s) { btn_DetViewClick(s); };
  }
}

// Called after every open, because the lines dataset appears with the first read. hookedLines_
// remembers which dataset carries the handlers, so a reread of the same one does nothing and a
// different one is hooked afresh.
void TMeanDateDocCDSFrame::hookLines() {
  TOrvaCDS* lines = TransCDS();
  if (!lines || lines == hookedLines_)
    return;
  hookedLines_ = lines;
  lines->BeforeInsert = [this](TDataSet* ds) { TransCDSBeforeInsert(ds); };
  lines->BeforeDelete = [this](TDataSet* ds) { TransCDSBeforeDelete(ds); };
  lines->OnCalcFields = [this](TDataSet* ds) { TransCDSCalcFields(ds); };
  // Lines sort by effective date first; lines of the same date follow by voucher date, voucher
  // number and order within the voucher.
  lines->SetIndexFieldNames(QStringLiteral("mdl_EffDate;art_Date;art_Num;tr_Order"));
  // Takes over the state that setWritable gave the header while there was no lines dataset to
  // receive it.
  lines->ReadOnly = DynCDS->ReadOnly;
}

// Header and lines change state together, and a missing lines dataset is passed over.
void TMeanDateDocCDSFrame::setWritable(bool writable) {
  DynCDS->ReadOnly = !writable;
  if (TOrvaCDS* lines = TransCDS())
    lines->ReadOnly = !writable;
}

void TMeanDateDocCDSFrame::showCaption(const char* suffix) {
  SetCaption(suffix ? BaseCaption + u8(suffix) : BaseCaption);
}

// ---- reading and calculating ----

void TMeanDateDocCDSFrame::DynCDSAfterOpen(TDataSet*) {
  hookLines();
  // In new mode the title is left alone, since StartNewDoc sets its suffix after the reopen.
  if (!IsNew())
    showCaption(editing_ ? SMeanDateDocEditSuffix : nullptr);
  Recalculate(WaitForm);
}

// Does nothing until both datasets are open and a header record exists, so it may be called at any
// stage, for example after an abandoned new worksheet. A wait window passed in stays with the
// caller; one opened here is closed here, also when the calculation throws.
void TMeanDateDocCDSFrame::Recalculate(TWaitForm* wait) {
  TOrvaCDS* lines = TransCDS();
  if (!DynCDS->Active() || DynCDS->IsEmpty() || !lines || !lines->Active())
    return;
  TWaitForm* own = wait ? nullptr : ShowReadingWait(this);
  Finally close{[&] {
    if (own) {
      own->Free();
      RestoreCursor();
    }
  }};
  CalcMeanDateDoc(DynCDS.get(), lines, wait ? wait : own);
}

void TMeanDateDocCDSFrame::clearComputed() {
  TOrvaCDS* lines = TransCDS();
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  // Emptying the computed fields must not enter the change log. Otherwise merely entering edit
  // mode would raise ChangeCount, and ApplyUpdates could no longer tell an untouched worksheet
  // from a changed one.
  DynCDS->SetLogChanges(false);
  // Logging comes back for both datasets on every way out, including the early return for a
  // worksheet without lines; with it off, the user's own edits would go unrecorded.
  Finally logging{[&] {
    DynCDS->SetLogChanges(true);
    if (lines)
      lines->SetLogChanges(true);
  }};
  clearFields(DynCDS.get(), kHeaderComputed, std::size(kHeaderComputed));
  if (!lines || lines->IsEmpty())
    return;
  lines->SetLogChanges(false);
  ForEachLineKept(lines, [&] { clearFields(lines, kLineComputed, std::size(kLineComputed)); });
}

void TMeanDateDocCDSFrame::TransCDSCalcFields(TDataSet* DataSet) { MeanDateCalcNum(DataSet); }

// ---- modes ----

void TMeanDateDocCDSFrame::UpdateButtons() {
  // The state follows from the mode, so this has to run after editing_ or the key has changed.
  // Starting, deleting and refreshing need view mode, saving and line work need a change mode, and
  // the edit toggle is off for a new worksheet.
  const bool full = fullUse();
  const bool viewing = IsViewing();
  const bool changing = !viewing;
  btn_Insert->SetEnabled(viewing && full);
  btn_Delete->SetEnabled(viewing && full);
  btn_EditDoc->SetEnabled(full && !IsNew());
  for (TToolButton* b : {btn_ApplyUpdates, btn_CancelUpdates, btn_DetDelete, btn_DetInsert, btn_DetGridEdit})
    b->SetEnabled(changing);
  mi_MultiEdit->SetEnabled(changing && MarkedCount() > 0);
  btn_Refresh->SetEnabled(viewing);
  if (DlgFrame)
    DlgFrame->MirrorEditDoc();
}

int TMeanDateDocCDSFrame::MarkedCount() const {
  return dbg_Lines && dbg_Lines->SelectedRows() ? dbg_Lines->SelectedRows()->Count() : 0;
}

// Marking rows in the grid does not call UpdateButtons, so whatever depends on the count is
// renewed here. With no marks the hint speaks of the current line; with 3 marks it names 3 lines.
void TMeanDateDocCDSFrame::UpdateOnIdle() {
  TReportCDSFrame::UpdateOnIdle();
  if (DesignInstance || !btn_DetDelete)
    return;
  const int marked = MarkedCount();
  btn_DetDelete->SetHint((marked == 0 ? u8(SDetDeleteOneHint) : FormatV(u8(SDetDeleteMarkedHint), marked)) +
                         QString::fromLatin1(SDetDeleteKeySuffix));
  mi_MultiEdit->SetEnabled(!IsViewing() && marked > 0);
}

// A worksheet must be loaded before the user's facility is checked. Throws on refusal, and
// EnterEditMode calls it before taking the lock.
void TMeanDateDocCDSFrame::CheckEditable() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    throw Exception(u8(SNoMeanDateDocToEdit));
  requireIndependent(FacEditMeanDateDoc);
}

void TMeanDateDocCDSFrame::DiscardChanges() {
  // An open line edit is dropped before the header. Cancel abandons the record being edited, while
  // CancelUpdates also takes back what was already posted.
  if (TOrvaCDS* lines = TransCDS(); lines && lines->Active())
    lines->Cancel();
  if (DynCDS->Active()) {
    DynCDS->Cancel();
    DynCDS->CancelUpdates();
  }
}

void TMeanDateDocCDSFrame::reopen() {
  ApplyParams();
  DynCDS->Close();
  DynCDS->Open();
}

void TMeanDateDocCDSFrame::StartNewDoc() {
  requireIndependent(FacNewMeanDateDoc);
  if (!DynCDS->Active())
    return;
  // Remembers what to return to if the new worksheet is abandoned. A frame opened directly for a
  // new one already has the key -1, so nothing is remembered and 0 is stored.
  shownBefore_ = IsNew() ? 0 : DocParams().Key;
  DocParams().Key = -1;
  try {
    reopen();
    // Insert fails on a read-only dataset, so writing is opened after the reread and before the
    // insert. The insert in turn runs DynCDSAfterInsert, which fills in the code.
    setWritable(true);
    showCaption(SMeanDateDocNewSuffix);
    UpdateButtons();
    DynCDS->Insert();
    try {
      DynCDS->FieldByName(QStringLiteral("mdd_Date"))->SetAsDateTime(Date());
      DynCDS->FieldByName(QStringLiteral("mdd_EarlyMstDate"))->SetAsBoolean(false);
    } catch (const Exception&) {
      // The defaults are a courtesy; the dialog shows what is missing.
    }
    // Abort raises the silent exception, so a cancelled dialog takes the same way out as a real
    // failure.
    if (ShowHeaderDlg() != mrOk)
      Abort();
  } catch (...) {
    // The old key is restored before leaveNewMode, which decides by it. If worksheet 12 was shown,
    // Key goes from -1 back to 12, the loaded key differs from it, and 12 is read again. The
    // exception then travels on, so that NewMeanDateDoc can free a frame that has nothing to show.
    DynCDS->Cancel();
    if (shownBefore_ > 0)
      DocParams().Key = shownBefore_;
    leaveNewMode();
    DiscardChanges();
    throw;
  }
}

// Serves both the saved and the abandoned new worksheet. After a save the loaded key equals
// DocParams().Key, so recalculating is enough; after a cancel they differ and the earlier
// worksheet is read again, which recalculates through DynCDSAfterOpen. With no earlier worksheet
// the key is not above 0 and nothing is reread.
void TMeanDateDocCDSFrame::leaveNewMode() {
  setWritable(false);
  showCaption(nullptr);
  // The next read selects the worksheet of the key.
  ApplyParams();
  // A cancelled worksheet gives way to the one shown before.
  if (DynCDS->Active() && key() != DocParams().Key && DocParams().Key > 0) {
    reopen();
  } else {
    Recalculate();
  }
  UpdateButtons();
}

// Checks, then takes the lock, then opens the datasets for writing. The inner handler returns the
// lock if a step after it fails; the outer one releases the toggle, which the click had already
// pressed. A failure reaches the caller as an exception, not as false.
bool TMeanDateDocCDSFrame::EnterEditMode() {
  try {
    CheckEditable();
    const int k = key();
    TActMngr::StartMeanDateDocEdit(k);
    try {
      setWritable(true);
      editing_ = true;
      btn_EditDoc->SetDown(true);
      showCaption(SMeanDateDocEditSuffix);
      UpdateButtons();
      // Has to follow setWritable(true), as emptying the fields edits and posts records.
      clearComputed();
    } catch (...) {
      editing_ = false;
      setWritable(false);
      TActMngr::EndMeanDateDocEdit(k);
      throw;
    }
  } catch (...) {
    btn_EditDoc->SetDown(false);
    UpdateButtons();
    throw;
  }
  return true;
}

// Asks about pending changes before edit mode is given up. A cancelled question aborts and leaves
// the mode as it was, with the toggle pressed again; a no goes through CancelUpdates, which ends
// the edit by endEdit.
bool TMeanDateDocCDSFrame::LeaveEditMode() {
  try {
    TOrvaCDS* lines = TransCDS();
    // Open edits are settled first, lines before header, so that the question covers what was
    // typed last.
    if (lines && lines->Active())
      lines->CheckBrowseMode();
    DynCDS->CheckBrowseMode();
    const int answer = askPendings();
    if (answer == mrCancel)
      Abort();
    if (answer == mrNo && !CancelUpdates(true))
      Abort();
  } catch (...) {
    // Edit mode stays; so does the toggle.
    if (editing_)
      btn_EditDoc->SetDown(true);
    UpdateButtons();
    throw;
  }
  return true;
}

void TMeanDateDocCDSFrame::endEdit() {
  // The key is read first because the lock is released by it. editing_ must be false before
  // UpdateButtons, which derives the mode from it, and the recalculation comes last to refill the
  // fields emptied on entry.
  const int k = key();
  editing_ = false;
  if (k > 0)
    TActMngr::EndMeanDateDocEdit(k);
  setWritable(false);
  btn_EditDoc->SetDown(false);
  showCaption(nullptr);
  UpdateButtons();
  Recalculate();
}

void TMeanDateDocCDSFrame::btn_EditDocClick(TObject*) {
  // The toggle's pressed state is the wish and editing_ the fact. When they agree there is nothing
  // to do, so calling this twice is harmless.
  if (btn_EditDoc->Down() == editing_)
    return;
  if (btn_EditDoc->Down())
    EnterEditMode();
  else
    LeaveEditMode();
}

// The keyboard way to the toggle. It respects a hidden or disabled button and calls the handler
// itself after changing the pressed state.
void TMeanDateDocCDSFrame::FlipEditDoc() {
  if (!btn_EditDoc->Visible() || !btn_EditDoc->Enabled())
    return;
  btn_EditDoc->SetDown(!btn_EditDoc->Down());
  btn_EditDocClick(btn_EditDoc);
}

void TMeanDateDocCDSFrame::DynCDSPendingAnounceMsg(TOrvaCDS*, QString& AMsg) { AMsg = u8(SMeanDateDocPendingQuestion); }

void TMeanDateDocCDSFrame::DynCDSAfterInsert(TDataSet*) {
  // The table's largest code, not the shown worksheet's: an empty table
  // reads as 0.
  TAccCltApp& a = mddcfApp();
  a.OpenReqSQL(QStringLiteral("max(mdd_Code) from _MeanDateDocs"), {});
  TField* top = a.ReqCDS()->IsEmpty() ? nullptr : a.ReqCDS()->Fields()[0];
  // With 41 as the largest code the new worksheet gets 42; with no worksheets it gets 1.
  const int code = (top && !top->IsNull() ? top->AsInteger() : 0) + 1;
  // The request dataset belongs to the application object and is shared, so it is closed once the
  // value has been copied out.
  a.ReqCDS()->Close();
  DynCDS->FieldByName(QStringLiteral("mdd_Code"))->SetAsInteger(code);
  // The code filled in here should not by itself make the new record count as modified by the
  // user.
  DynCDS->ClearModified();
}

// ---- save, cancel, delete, refresh ----

bool TMeanDateDocCDSFrame::ApplyUpdates() {
  if (!DynCDS->Active())
    return false;
  if (TOrvaCDS* lines = TransCDS(); lines && lines->Active())
    lines->CheckBrowseMode();
  DynCDS->CheckBrowseMode();
  // Tested after the open edits are settled, because a posted edit shows in ChangeCount and no
  // longer in Modified. An unchanged worksheet ends in Abort, which stops the caller's remaining
  // steps too.
  if (!DynCDS->Modified() && DynCDS->ChangeCount() == 0) {
    ShowMessageDlg(u8(SMeanDateDocUnchanged), mtInformation, MsgBtn(mbOK));
    Abort();
  }
  if (!TReportCDSFrame::ApplyUpdates())
    return false;
  MarkMeanDateDocListStale();
  if (IsNew()) {
    // The parameters take over the saved record's key before leaveNewMode compares the two; with
    // them equal the worksheet is not read a second time.
    DocParams().Key = key();
    leaveNewMode();
  } else {
    endEdit();
  }
  return true;
}

// Returns false when there is nothing to cancel or the base class declines. An abandoned new
// worksheet gives way to the one shown before; with none to return to, the frame releases itself.
bool TMeanDateDocCDSFrame::CancelUpdates(bool noAsk) {
  if (IsViewing())
    return false;
  if (TOrvaCDS* lines = TransCDS(); lines && lines->Active())
    lines->Cancel();
  if (!TReportCDSFrame::CancelUpdates(noAsk))
    return false;
  if (IsNew()) {
    if (shownBefore_ > 0) {
      DocParams().Key = shownBefore_;
      leaveNewMode();
    } else {
      Release();
    }
  } else {
    endEdit();
  }
  return true;
}

bool TMeanDateDocCDSFrame::DeleteRecord() {
  if (!IsViewing()) {
    ShowMessageDlg(u8(SMeanDateDocEditingNoDelete), mtError, MsgBtn(mbOK));
    return false;
  }
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return false;
  // The edit lock is checked before the delete starts, and so before the user is asked to confirm.
  TActMngr::CheckMeanDateDocEditLock(key());
  {
    // The dataset is read-only in view mode and is opened for this one delete. The guard closes it
    // again even when DynCDSBeforeDelete aborts.
    DynCDS->ReadOnly = false;
    Finally readOnly{[&] { DynCDS->ReadOnly = true; }};
    DynCDS->Delete();
  }
  // This is the dataset's own ApplyUpdates, allowing no errors, and not the frame's, which would
  // go on to leave a change mode. A result other than 0 means the delete did not go through.
  if (DynCDS->ApplyUpdates(0) != 0) {
    // The server refused (its reason shown): the worksheet stays.
    DynCDS->CancelUpdates();
    return false;
  }
  MarkMeanDateDocListStale();
  Release();
  return true;
}

// Runs inside DynCDS->Delete, so each Abort or failed facility check here leaves the record in
// place.
void TMeanDateDocCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  if (btn_EditDoc->Down())
    Abort();
  requireIndependent(FacDeleteMeanDateDoc);
  if (!confirmed(FormatV(u8(SConfirmMeanDateDocDelete), DynCDS->GetFieldInt(QStringLiteral("mdd_Code")))))
    Abort();
}

void TMeanDateDocCDSFrame::RefreshData(bool closeOnFail) {
  if (IsNew()) {
    ShowMessageDlg(u8(SNewMeanDateDocNoRefresh), mtError, MsgBtn(mbOK));
    return;
  }
  TReportCDSFrame::RefreshData(closeOnFail);
  // The worksheet may have been deleted since it was last read; an empty result is reported, and
  // the frame goes if the caller asked for that.
  if (!DynCDS->Active() || DynCDS->IsEmpty()) {
    ShowMessageDlg(u8(SMeanDateDocNotFound), mtError, MsgBtn(mbOK));
    if (closeOnFail)
      Release();
  }
}

void TMeanDateDocCDSFrame::DoDestroy() {
  // A frame closed while editing gives its lock back.
  if (editing_) {
    // Cleared first, so the lock is given back once at most. It all happens ahead of the base
    // class's teardown because key() still reads the open dataset.
    editing_ = false;
    if (const int k = key(); k > 0) {
      try {
        TActMngr::EndMeanDateDocEdit(k);
      } catch (const Exception&) {
        // The session's locks go with it anyway.
      }
    }
  }
  TReportCDSFrame::DoDestroy();
}

// ---- lines ----

void TMeanDateDocCDSFrame::TransCDSBeforeInsert(TDataSet*) {
  // Any insert outside a drop is aborted, including the empty row a grid would append when the
  // cursor moves past the last line.
  if (!Dropping)
    Abort();
  if (dbg_Lines && dbg_Lines->SelectedRows())
    dbg_Lines->SelectedRows()->Clear();
}

// Disabled controls mark a bulk delete whose question was already answered, as btn_DetDeleteClick
// arranges; otherwise each line would ask again.
void TMeanDateDocCDSFrame::TransCDSBeforeDelete(TDataSet* DataSet) {
  if (!DataSet->ControlsDisabled() && !confirmed(u8(SConfirmLineDelete)))
    Abort();
}

void TMeanDateDocCDSFrame::btn_DetDeleteClick(TObject*) {
  TOrvaCDS* lines = TransCDS();
  if (IsViewing() || !lines || !lines->Active() || lines->IsEmpty())
    return;
  const int marked = MarkedCount();
  if (marked == 0) {
    // No question here: TransCDSBeforeDelete asks it for a single line.
    lines->Delete();
    return;
  }
  if (!confirmed(FormatV(u8(SConfirmMarkedLinesDelete), marked)))
    return;
  // Beyond stopping redraws, this silences the question per line in TransCDSBeforeDelete, so the
  // controls must stay disabled until the last marked line is gone.
  lines->DisableControls();
  Finally on{[&] { lines->EnableControls(); }};
  dbg_Lines->SelectedRows()->Delete();
}

void TMeanDateDocCDSFrame::btn_DetInsertClick(TObject*) {
  ShowMessageDlg(u8(SMeanDateDocInsertHelp), mtInformation, MsgBtn(mbOK));
}

void TMeanDateDocCDSFrame::btn_DetViewClick(TObject*) {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  const int art = lines->GetFieldInt(QStringLiteral("tr_EffArtKey"));
  // A line without a voucher key has nothing to open.
  if (art == 0)
    return;
  // This field is not among those requested in ApplyParams and may be missing. A missing field
  // counts as any state other than 1 and passes true; state 1 passes false.
  TField* totalized = lines->FindField(QStringLiteral("tr_TotalizedState"));
  TArtDispatcher::ShowArt(art, false, lines->GetFieldInt(QStringLiteral("tr_Key")), Floating,
                          !totalized || totalized->AsInteger() != 1, lines->GetFieldInt(QStringLiteral("art_OwnerSW")),
                          lines->GetFieldInt(QStringLiteral("art_Dept")));
}

void TMeanDateDocCDSFrame::mi_MultiEditClick(TObject*) {
  if (IsViewing())
    return;
  TMultiEffDateEditor(this).Execute();
}

// Accepts drags of kinds 101 to 106, and only while the lines are writable, so a worksheet in view
// mode refuses the drop.
bool TMeanDateDocCDSFrame::CanAcceptDrag(TObject* dragObject) {
  auto* drag = dynamic_cast<TOrvaDragControlObject*>(dragObject);
  if (DesignInstance || !drag || drag->Kind < MeanDateDropKindFirst || drag->Kind > MeanDateDropKindLast)
    return false;
  TOrvaCDS* lines = TransCDS();
  return lines && lines->Active() && !lines->ReadOnly;
}

void TMeanDateDocCDSFrame::LinesDragDrop(TObject*, TObject* Source, int, int) {
  auto* drag = dynamic_cast<TOrvaDragControlObject*>(Source);
  // Checked again at the drop, because the handler must not rely on an earlier drag-over answer.
  if (!drag || !CanAcceptDrag(drag))
    return;
  TTransDropper(this, dynamic_cast<TDBGrid*>(drag->Source)).Execute();
}

// ---- buttons and keys ----

void TMeanDateDocCDSFrame::btn_InsertClick(TObject*) { StartNewDoc(); }

TModalResult TMeanDateDocCDSFrame::ShowHeaderDlg() {
  // Without a dialog the answer is a cancel, which makes StartNewDoc back out instead of leaving
  // an unconfirmed record.
  if (!DlgFrame)
    return mrCancel;
  DlgFrame->MirrorEditDoc();
  return DlgFrame->ShowModalFrame();
}

void TMeanDateDocCDSFrame::btn_EditByDlgClick(TObject*) {
  if (!DynCDS->Active())
    return;
  // An open edit is posted or dropped before the dialog starts working on the same dataset.
  if (!IsViewing())
    DynCDS->PostOrCancel();
  ShowHeaderDlg();
}

// Key codes follow the button hints: 46 is Del, 120 F9, 117 F6 and 13 Enter. Each shortcut needs
// its exact modifiers, so F9 flips the edit mode while Alt+F9 starts a new worksheet. A handled
// key is set to 0; one whose button did not take it goes on to the base class.
void TMeanDateDocCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  bool done = false;
  if (key == 46 && onlyShift(shift, ssCtrl)) {
    // Never the worksheet's own delete.
    done = ClickBarButton(tb_Detail, btn_DetDelete) || true;
  } else if (key == 27 && onlyShift(shift, -1)) {
    // Closes the frame only in view mode with no lines marked. Otherwise the key is still
    // consumed, so it cannot close a worksheet that is being changed.
    if (IsViewing() && MarkedCount() == 0 && btn_Close)
      btn_Close->Click();
    done = true;
  } else if (key == 45 && onlyShift(shift, -1)) {
    done = ClickBarButton(tb_Detail, btn_DetInsert);
  } else if (key == 120 && onlyShift(shift, -1)) {
    FlipEditDoc();
    done = true;
  } else if (key == 117 && onlyShift(shift, ssAlt)) {
    done = ClickBarButton(tb_Master, btn_EditByDlg);
  } else if (key == 120 && onlyShift(shift, ssAlt)) {
    done = ClickBarButton(tb_Master, btn_Insert);
  } else if (key == 13 && onlyShift(shift, -1)) {
    done = ClickBarButton(tb_Detail, btn_DetView);
  }
  if (done) {
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

// ---- print ----

TPrnTemplate* TMeanDateDocCDSFrame::CreatePrnTemplate() { return CreateMeanDateDocPrnTmpl(DocParams().PrnLayoutNum); }

void TMeanDateDocCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // A template of another type is left as it is, without the worksheet's parameters.
  if (auto* t = dynamic_cast<TMeanDateDocPrnTmpl*>(tmpl))
    t->SetDoc(DocParams());
}

TZpdPrintDlg* TMeanDateDocCDSFrame::CreatePrnDlg() { return CreateMeanDateDocPrnDlg(); }

// ---- the header dialog ----

TMeanDateDocDlgFrame::TMeanDateDocDlgFrame(TMeanDateDocCDSFrame* doc)
    : TMstDlgFrame(doc, doc->ZfdCDS, doc->DocParams().HeaderFormNum, nullptr, nullptr, 3), Doc(doc) {}

QStringList TMeanDateDocDlgFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << MeanDateFormText("TMeanDateDocDlgFrame");
}

void TMeanDateDocDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  // Only the clear-field button and the edit toggle.
  for (int i = 0; i < tb_Master->ButtonCount(); ++i)
    if (TToolButton* b = tb_Master->Buttons(i); b != btn_ClearField && b != btn_EditDoc)
      b->SetVisible(false);
  btn_ClearField->SetVisible(true);
  if (tb_Detail)
    tb_Detail->SetVisible(false);
  btn_EditDoc->SetHint(u8(SEditDocHint));
  btn_EditDoc->OnClick = [this](TObject* s) { btn_EditDocClick(s); };
}

// State flows one way, from the worksheet's toggle to the dialog's. Either button may still be
// missing while the forms are being built.
void TMeanDateDocDlgFrame::MirrorEditDoc() {
  if (!btn_EditDoc || !Doc->btn_EditDoc)
    return;
  btn_EditDoc->SetDown(Doc->btn_EditDoc->Down());
  btn_EditDoc->SetEnabled(Doc->btn_EditDoc->Enabled());
  btn_EditDoc->SetVisible(Doc->btn_EditDoc->Visible());
}

void TMeanDateDocDlgFrame::btn_EditDocClick(TObject*) {
  // The worksheet's toggle flips; the dialog's follows it, also when the
  // flip failed.
  Finally mirror{[this] { MirrorEditDoc(); }};
  // The pressed state is handed over before the call, as the worksheet's handler compares it with
  // editing_ to decide whether to enter or leave edit mode.
  Doc->btn_EditDoc->SetDown(btn_EditDoc->Down());
  Doc->btn_EditDocClick(Doc->btn_EditDoc);
}

void TMeanDateDocDlgFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // F9 is consumed even when the toggle is hidden or disabled, so it does not reach the base class
  // from this dialog.
  if (key == 120 && onlyShift(shift, -1)) {
    if (btn_EditDoc->Visible() && btn_EditDoc->Enabled()) {
      btn_EditDoc->SetDown(!btn_EditDoc->Down());
      btn_EditDocClick(btn_EditDoc);
    }
    key = 0;
    return;
  }
  TMstDlgFrame::FrameKeyDown(key, shift);
}

// ---- openers ----

TMeanDateDocCDSFrame* CreateMeanDateDocFrame(int key) {
  auto* f = Create<TMeanDateDocCDSFrame>();
  f->DocParams().Key = key;
  return f;
}

TMeanDateDocCDSFrame* OpenMeanDateDoc(int key, bool floating) {
  // The right is checked before a frame exists, so a refusal leaves nothing to clean up. Once
  // created, the frame belongs to this function until it is returned, and a failed read frees it.
  mddcfApp().RequireRight(FacViewMeanDateDocs);
  TMeanDateDocCDSFrame* f = CreateMeanDateDocFrame(key);
  try {
    f->RunReport(false, floating);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

TMeanDateDocCDSFrame* NewMeanDateDoc(bool floating) {
  mddcfApp().RequireRight(FacViewMeanDateDocs);
  requireIndependent(FacNewMeanDateDoc);
  TMeanDateDocCDSFrame* f = CreateMeanDateDocFrame(-1);
  try {
    f->RunReport(false, floating);
    // Needs the open dataset that RunReport leaves behind, since StartNewDoc returns at once
    // without one. A cancelled header dialog arrives here as an exception and frees the frame.
    f->StartNewDoc();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

/*
 * Lists inventory sheets in a grid and offers commands on them: open, change date, renumber, move
 * up or down, switch between draft and operational, print. One parameter object, reached through
 * ListParams(), carries range, filter and sort: the settings dialog loads and saves it,
 * ApplyParams pushes it into the dataset definition, and the print template works on its own copy.
 * Commands read the current row by field name, check rights and locks, send their change, then
 * reload through RefreshData. The same frame also runs as a modal picker, where SelectMode swaps
 * viewing for choosing and hides the editing commands.
 */
#include "inventory/documents/ui/InvArtListCDSFrame.h"

#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/ActMngr.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/documents/InvArtDateRequests.h"
#include "inventory/documents/InvRenumRequests.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/InvArtMissingDlgs.h"
#include "inventory/documents/ui/InvArtParamsFrames.h"
#include "inventory/documents/ui/InvArtStateChanger.h"
#include "inventory/documents/ui/InvDocListFrames.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvRenumDlg.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/GetDateDlg.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

// Binds members and handlers to string names. The strings have to stay in step with the names used
// in the form text that DfmResources adds, so renaming a member here means looking there too.
VIVUR_DEFINE_CLASS(TInvArtListCDSFrame, TPickListCDSFrame, nullptr, [](TClassBuilder<TInvArtListCDSFrame>& b) {
  using F = TInvArtListCDSFrame;
  b.MemberField("btn_EditDate", &F::btn_EditDate);
  b.MemberField("menu_Edit", &F::menu_Edit);
  b.MemberField("mi_EditDate", &F::mi_EditDate);
  b.MemberField("mi_Renumber", &F::mi_Renumber);
  b.MemberField("btn_MissingList", &F::btn_MissingList);
  b.MemberField("btn_MoveInvArtUp", &F::btn_MoveInvArtUp);
  b.MemberField("btn_MoveInvArtDown", &F::btn_MoveInvArtDown);
  b.MemberField("btn_Operationalize", &F::btn_Operationalize);
  b.MemberField("btn_Deoperationalize", &F::btn_Deoperationalize);
  b.MemberField("menu_View", &F::menu_View);
  b.MemberField("mi_View", &F::mi_View);
  b.MemberField("mi_ViewArt", &F::mi_ViewArt);
  b.MemberField("mi_ViewMstArt", &F::mi_ViewMstArt);
  b.MemberField("mi_MissingList", &F::mi_MissingList);
  b.Method("mi_ViewArtClick", &F::mi_ViewArtClick);
  b.Method("mi_ViewMstArtClick", &F::mi_ViewMstArtClick);
  b.Method("btn_EditDateClick", &F::btn_EditDateClick);
  b.Method("mi_RenumberClick", &F::mi_RenumberClick);
  b.Method("btn_MoveInvArtUpClick", &F::btn_MoveInvArtUpClick);
  b.Method("btn_MoveInvArtDownClick", &F::btn_MoveInvArtDownClick);
  b.Method("btn_OperationalizeClick", &F::btn_OperationalizeClick);
  b.Method("btn_DeoperationalizeClick", &F::btn_DeoperationalizeClick);
  b.Method("btn_ViewClick", &F::btn_ViewClick);
  b.Method("mi_MissingListClick", &F::mi_MissingListClick);
  b.Method("DynCDSCalcFields", &F::DynCDSCalcFields);
})
VIVUR_DEFINE_CLASS(TInvArtListDlg, TListDlgBase, nullptr, [](TClassBuilder<TInvArtListDlg>&) {})
VIVUR_DEFINE_CLASS(TInvArtListPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TInvArtListPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TInvArtListPrnDlg, TInvListPrnDlg, nullptr, [](TClassBuilder<TInvArtListPrnDlg>&) {})

namespace {

// Windows virtual-key codes, as FrameKeyDown receives them.
enum : quint16 { AlVkReturn = 13, AlVkEscape = 27, AlVkUp = 38, AlVkDown = 40 };

// Turns a missing application object into an exception, so callers can use the reference without a
// test of their own.
TAccCltApp& alApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the inventory sheet list needs the application object"));
  return *a;
}

// A null dataset, an absent field and a null value all read as 0. Callers rely on this by treating
// 0 or less as "no key" and doing nothing, so a field left out of the query disables a command
// silently instead of raising an error.
int alInt(TDataSet* ds, const char* name) {
  TField* f = ds ? ds->FindField(QString::fromLatin1(name)) : nullptr;
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// The row's voucher key: the list reads it as the sheet's iart_ArtKey.
int alArtKey(TDataSet* ds) {
  // A positive art_Key wins; otherwise the sheet's own link is used. With art_Key absent and
  // iart_ArtKey 57 the result is 57; with neither it is 0, which callers must test for.
  const int key = alInt(ds, "art_Key");
  return key > 0 ? key : alInt(ds, "iart_ArtKey");
}

// art_CalcNum of the current row, when the dataset has it.
void alCalcNum(TDataSet* ds, const TInvArtsParams& filter) {
  // The filter decides which number is shown: art_Num when the list spans all departments,
  // art_NumInDept otherwise. A null source number comes out as 0.
  if (TField* calc = ds->FindField(QStringLiteral("art_CalcNum")))
    calc->SetAsInteger(alInt(ds, filter.AllDepts ? "art_Num" : "art_NumInDept"));
}

template <class D>
D* alDialog(const char* caption) {
  auto* dlg = Create<D>(nullptr);
  dlg->SetText(QString::fromUtf8(caption));
  return dlg;
}

}  // namespace

// ---- the frame ----

TInvArtListCDSFrame::TInvArtListCDSFrame(bool pickMode)
    : TPickListCDSFrame(std::make_unique<TInvArtListParams>(), pickMode) {}

// Appends this frame's form text after the base's, so the inherited controls are described first.
QStringList TInvArtListCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << InvArtFormText("TInvArtListCDSFrame");
}

void TInvArtListCDSFrame::ApplyParams() {
  // These fields are forced into use whatever columns the user has chosen, because the commands
  // read them from the current row. Dropping one would make alInt return 0 for it, and the command
  // depending on it would quietly stop working.
  for (const char* n :
       {"iart_Key", "iart_Series", "iart_Num", "art_Date", "art_Num", "art_NumInDept", "art_Dept", "iart_InvCenterKey",
        "iart_InvArtKindKey", "iart_InvArtKindClass", "iart_ArtKey", "art_State", "art_MstArtKey"})
    MainDSD->UseFieldByName(QString::fromLatin1(n), true);
  ListParams().ApplyAll(MainDSD);
}

TReportDlg* TInvArtListCDSFrame::CreateReportDlg() { return alDialog<TInvArtListDlg>(SInvArtListCaption); }

TPrnTemplate* TInvArtListCDSFrame::CreatePrnTemplate() { return Create<TInvArtListPrnTmpl>(nullptr); }

// The template gets a copy of the list's parameters, so changes made in the print dialog do not
// alter the list. A template of another class is left as it is.
void TInvArtListCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TInvArtListPrnTmpl*>(tmpl))
    t->Params->Assign(ListParams());
}

TZpdPrintDlg* TInvArtListCDSFrame::CreatePrnDlg() { return alDialog<TInvArtListPrnDlg>(SInvArtListPrintCaption); }

void TInvArtListCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design-time instance stops here, before captions, visibility and handlers are set up for
  // running.
  if (DesignInstance)
    return;
  SetCaption(QString::fromUtf8(SInvArtListCaption));
  btn_EditByDlg->SetVisible(false);
  btn_Insert->SetVisible(false);
  // The base's navigation, deletion and grid editing are not the list's:
  // Ctrl+Up and Ctrl+Down move the sheet.
  for (TToolButton* b : {btn_First, btn_Prev, btn_Next, btn_Last, btn_Delete, btn_GridEdit})
    if (b)
      b->SetVisible(false);
  btn_Select->SetVisible(SelectMode);
  if (pnl_Top)
    pnl_Top->SetVisible(!SelectMode);
  btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  // In a picker Enter chooses (FrameKeyDown); the view button keeps its hint.
  if (SelectMode)
    btn_View->SetHint(QString::fromUtf8(SInvArtListViewHint));
  // Double-click follows the mode: it chooses the row in a picker and opens the sheet elsewhere.
  dbg_List->OnDblClick = [this](TObject* s) {
    if (SelectMode)
      btn_SelectClick(s);
    else
      btn_ViewClick(s);
  };
  // Options are a bit set, so the multi-select bit is added to those already on rather than
  // replacing them.
  dbg_List->SetOptions(dbg_List->Options() | (1u << dgMultiSelect));
  DynCDS->ReadOnly = true;
  DynCDS->OnCalcFields = [this](TDataSet* ds) { DynCDSCalcFields(ds); };
  const bool fullUse = alApp().IsSWFullUse(2);
  // Two separate conditions apply: a picker hides these buttons, while a list without full use
  // shows them disabled.
  for (TToolButton* b : {btn_EditDate, btn_Operationalize, btn_Deoperationalize})
    if (b) {
      b->SetVisible(!SelectMode);
      b->SetEnabled(fullUse);
    }
  // The handler already installed is kept and called first, so taking over the event does not cut
  // off whatever was listening to it.
  auto marksFollowed = dbg_List->OnMarksChange;
  dbg_List->OnMarksChange = [this, marksFollowed](TObject* s) {
    if (marksFollowed)
      marksFollowed(s);
    UpdateMarkedCommands();
  };
  // No mark has changed yet, so the initial hints and enabled states have to be set by hand.
  UpdateMarkedCommands();
}

// Keeps menu and hints in line with the marks. Date editing works on the current row alone and is
// enabled only with no marks; renumbering needs at least one. With 3 rows marked, the date item is
// off, renumbering is on and both state hints mention 3.
void TInvArtListCDSFrame::UpdateMarkedCommands() {
  // The grid clears its marks while the frame goes, after the buttons.
  if (HasState(csDestroying) || !btn_Operationalize || !btn_Deoperationalize || !mi_EditDate || !mi_Renumber)
    return;
  const int marked = dbg_List->SelectedRows()->Count();
  mi_EditDate->SetEnabled(marked == 0);
  mi_Renumber->SetEnabled(marked > 0);
  if (marked == 0) {
    btn_Operationalize->SetHint(QString::fromUtf8(SInvArtOperCurrentHint));
    btn_Deoperationalize->SetHint(QString::fromUtf8(SInvArtDraftCurrentHint));
  } else {
    btn_Operationalize->SetHint(Format(QString::fromUtf8(SInvArtOperMarkedHint), {marked}));
    btn_Deoperationalize->SetHint(Format(QString::fromUtf8(SInvArtDraftMarkedHint), {marked}));
  }
}

void TInvArtListCDSFrame::DynCDSCalcFields(TDataSet* DataSet) { alCalcNum(DataSet, *ListParams().Filter); }

void TInvArtListCDSFrame::btn_ViewClick(TObject*) {
  TDataSet* ds = DynCDS.get();
  const int key = alInt(ds, "iart_Key"), kind = alInt(ds, "iart_InvArtKindKey");
  // Opening needs both the sheet and its kind; an empty list reads both as 0 and ends here.
  if (key <= 0 || kind <= 0)
    return;
  const TInvArtsParams& f = *ListParams().Filter;
  OpenInvArt(alInt(ds, "iart_InvArtKindClass"), kind, -1, Floating, key, f.AllDepts ? 0 : f.Dept);
}

// The base sees the key first and may consume it by setting it to 0. The same convention is used
// here: a handled key is zeroed so that nothing else reacts to it.
void TInvArtListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  // Moving is off in a picker. Down maps to true, Up to false, as MoveInvArt expects.
  if (key != 0 && !SelectMode && onlyShift(shift, ssCtrl) && (key == AlVkUp || key == AlVkDown)) {
    MoveInvArt(key == AlVkDown);
    key = 0;
    return;
  }
  if (key == 0 || !onlyShift(shift, -1))
    return;
  if (key == AlVkReturn) {
    ClickBarButton(tb_Master, SelectMode ? btn_Select : btn_View);
    key = 0;
  } else if (key == AlVkEscape) {
    // Marked rows keep the list open.
    if (dbg_List->SelectedRows()->Count() == 0) {
      if (SelectMode)
        SetModalResult(mrCancel);
      else
        btn_CloseClick(this);
    }
    // Escape is consumed even when marked rows kept the list open, so it cannot close anything
    // further out.
    key = 0;
  }
}

void TInvArtListCDSFrame::mi_ViewArtClick(TObject*) {
  const int key = alArtKey(DynCDS.get());
  if (key <= 0)
    return;
  const TInvArtsParams& f = *ListParams().Filter;
  // "No particular department" is passed as -1 here, whereas OpenInvArt above is given 0 for the
  // same case.
  TArtDispatcher::ShowArt(key, f.AllDepts, 0, Floating, false, 2, f.AllDepts ? -1 : f.Dept);
}

void TInvArtListCDSFrame::mi_ViewMstArtClick(TObject*) {
  TDataSet* ds = DynCDS.get();
  if (!ds->Active() || ds->IsEmpty())
    return;
  const int mst = alInt(ds, "art_MstArtKey");
  // A closed or empty list returns silently, but a real row without a master voucher is reported
  // to the user.
  if (mst < 1)
    throw Exception(QString::fromUtf8(SInvArtNoMstArt));
  const TInvArtsParams& f = *ListParams().Filter;
  TArtDispatcher::ShowArt(mst, f.AllDepts, 0, Floating, false, 0, f.AllDepts ? -1 : f.Dept);
}

// With marks present the button drops its menu instead of acting, since editing the date would
// touch only the current row and ignore the marks.
void TInvArtListCDSFrame::btn_EditDateClick(TObject*) {
  if (dbg_List->SelectedRows()->Count() > 0)
    btn_EditDate->DropDown();
  else
    EditInvArtDate();
}

// Changes the voucher date of the current sheet. Permission, draft state and lock are checked
// before the dialog appears; the chosen date is then checked in a loop until it is accepted or the
// user cancels, and only then is the request sent.
void TInvArtListCDSFrame::EditInvArtDate() {
  TDataSet* ds = DynCDS.get();
  if (!ds->Active() || ds->IsEmpty())
    return;
  const int key = alArtKey(ds);
  if (key <= 0)
    return;
  TAccCltApp& a = alApp();
  const QString op = QString::fromUtf8(SInvArtEditDateOp);
  // Truncating to int drops the time of day, so dates compare as whole days.
  const TDateTime current(int(ds->FieldByName(QStringLiteral("art_Date"))->AsDateTime()));
  a.CheckArtDateAllowed(op, true, current);
  a.RequireIndependentUser(FacInvArtEditDate);
  a.RequireRight(FacInvArtEditDate);
  // Only state 0, a draft, may be redated.
  if (alInt(ds, "art_State") != 0)
    throw Exception(QString::fromUtf8(SInvArtEditDateNotDraft));
  TActMngr::CheckInvArtEditLock(key);
  const TSysInf& inf = a.SysInf();
  const TDateTime first = inf.GetFiscalYearStartOf(current);
  // The last permitted day is the one before the next fiscal year begins. If the year starts on
  // day 45000 and the next on day 45365, the dialog accepts 45000 to 45364.
  const TDateTime last(int(inf.NextFiscalYearStart(first)) - 1);
  TDateTime chosen = current;
  // The chosen date survives each round, so after a refusal the dialog reopens on the date just
  // tried. Cancelling returns with nothing sent.
  for (;;) {
    if (!ExecuteGetDateDlg(chosen, QString::fromUtf8(SInvArtEditDateCaption), QString::fromUtf8(SInvArtEditDatePrompt),
                           first, last, !inf.IsSolar))
      return;
    chosen = TDateTime(int(chosen));
    a.CheckArtDateAllowed(op, false, chosen);
    if (!a.IsHoliday(chosen))
      break;
    const QString text = SolarDateToStr(DateTimeToSolar(chosen));
    // Without the holiday right the date is refused and asked for again. With it the user must
    // confirm, and any answer but Yes leads back to the dialog.
    if (!a.HasRight(FacInvArtHolidayDate)) {
      ShowMessageDlg(Format(QString::fromUtf8(SHolidayRefused), {text}), mtError, MsgBtn(mbOK));
      continue;
    }
    if (ShowMessageDlg(Format(QString::fromUtf8(SHolidayQuestion), {text}), mtConfirmation,
                       MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes)
      break;
  }
  auto doc = a.CreateRequestDoc();
  const TDOMNode root = doc->documentElement();
  // The request carries the voucher's key, not the sheet's, because the date belongs to the
  // voucher.
  root.setAttribute(QStringLiteral("Key"), key);
  root.setAttribute(QStringLiteral("Date"), double(chosen));
  a.SendRequest(InvArtDateRequests::InvArtRedateReqNo, *doc);
  // The sheet key is read before the reload, while the cursor is still on the edited row, and is
  // used afterwards to find that row again, wherever its new date has placed it.
  const int sheet = alInt(ds, "iart_Key");
  RefreshData(false);
  ds->Locate(QStringLiteral("iart_Key"), sheet);
}

void TInvArtListCDSFrame::btn_MoveInvArtUpClick(TObject*) { MoveInvArt(false); }

void TInvArtListCDSFrame::btn_MoveInvArtDownClick(TObject*) { MoveInvArt(true); }

// Moves the current sheet past its neighbour. The cursor steps onto the neighbour just to check
// its date, lock and department; the move itself is asked of the application with the key of the
// original row.
void TInvArtListCDSFrame::MoveInvArt(bool down) {
  TDataSet* ds = DynCDS.get();
  if (!ds->Active() || ds->IsEmpty())
    return;
  TAccCltApp& a = alApp();
  const TInvArtsParams& filter = *ListParams().Filter;
  // With a user-defined sort the adjacent row need not be the neighbour in number, so a move would
  // not match what is on screen.
  if (!ListParams().SortDef->IndexList().isEmpty())
    throw Exception(QString::fromUtf8(SInvArtMoveUserSort));
  // A sheet with no number in the numbering on display has no place to move from.
  if (alInt(ds, filter.AllDepts ? "art_Num" : "art_NumInDept") == 0)
    return;
  const int userDept = a.GetUserInf().Dept;
  a.RequireRight(FacInvArtMove);
  const int srcDept = alInt(ds, "art_Dept");
  if (srcDept != userDept)
    a.RequireRight(FacInvArtMoveOtherDept);
  // Record numbers start at 1, so in a list of 5 rows moving down from 5 or up from 1 does
  // nothing.
  if (down ? ds->RecNo() >= ds->RecordCount() : ds->RecNo() <= 1)
    return;
  const int key = alArtKey(ds);
  TActMngr::CheckInvArtEditLock(key);
  const int date = int(ds->FieldByName(QStringLiteral("art_Date"))->AsDateTime());
  const TBookmark moved = ds->GetBookmark();
  // A refusal leaves the cursor on the sheet to move.
  struct Back {
    TDataSet* ds;
    TBookmark at;
    bool on = true;
    // Runs on exceptions as well as returns, so any check that throws after the step below still
    // brings the cursor back.
    ~Back() {
      if (on)
        ds->GotoBookmark(at);
    }
  } back{ds, moved};
  if (down)
    ds->Next();
  else
    ds->Prior();
  // Sheets trade places only within one day. This throws while the cursor is on the neighbour, and
  // the guard restores it.
  if (int(ds->FieldByName(QStringLiteral("art_Date"))->AsDateTime()) != date)
    throw Exception(QString::fromUtf8(down ? SInvArtMoveNextOtherDate : SInvArtMovePrevOtherDate));
  TActMngr::CheckInvArtEditLock(alArtKey(ds));
  const int dstDept = alInt(ds, "art_Dept");
  // The neighbour is affected too, so its department needs the same right as that of the moved
  // sheet.
  if (dstDept != userDept)
    a.RequireRight(FacInvArtMoveOtherDept);
  a.CheckArtDateAllowed(QString::fromUtf8(SInvArtMoveOp), true, TDateTime(date));
  // The second argument means "up", hence the negation. The third follows the same AllDepts choice
  // that picked the number tested above.
  a.MoveArt(key, !down, !filter.AllDepts, 2, srcDept, dstDept);
  // The move has succeeded and the list is about to reload, so going back to the old bookmark is
  // no longer wanted.
  back.on = false;
  RefreshData(false);
}

void TInvArtListCDSFrame::btn_OperationalizeClick(TObject*) {
  if (DynCDS->Active() && !DynCDS->IsEmpty())
    TBaseArtStateChanger::ChangeToOperational<TInvArtStateChanger>(this);
}

void TInvArtListCDSFrame::btn_DeoperationalizeClick(TObject*) {
  if (DynCDS->Active() && !DynCDS->IsEmpty())
    TBaseArtStateChanger::ChangeToDraft<TInvArtStateChanger>(this);
}

void TInvArtListCDSFrame::RefreshData(bool closeOnFail) {
  // Marks refer to rows of the data about to be replaced, so they are cleared before the reload.
  // As the commands here reload through this method, no marks outlast a move or a renumbering.
  dbg_List->SelectedRows()->Clear();
  TReportCDSFrame::RefreshData(closeOnFail);
}

// Answers fmICKey with the current row's iart_InvCenterKey, 0 when there is none, and does not
// pass that message to the base.
void TInvArtListCDSFrame::WndProc(TMessage& message) {
  if (message.Msg == fmICKey) {
    message.Result = alInt(DynCDS.get(), "iart_InvCenterKey");
    return;
  }
  TReportCDSFrame::WndProc(message);
}

QList<int> TInvArtListCDSFrame::MarkedKeys() { return InvListMarkedKeys(dbg_List, DynCDS.get(), "iart_Key"); }

void TInvArtListCDSFrame::mi_RenumberClick(TObject*) {
  // The list reloads only when the renumbering reports success; otherwise rows and marks stay as
  // they were.
  if (InvListRenumberMarked(this,
                            {FacInvArtsRenum, InvRenumInvArts, InvArtsRenumReqNo, "iart_Key", "iart_InvArtKindKey"},
                            RenumSeries, RenumNum))
    RefreshData(false);
}

void TInvArtListCDSFrame::mi_MissingListClick(TObject*) { ShowArtMissingDlg(TInvArtMissingDlg::StaticClassInfo()); }

// ---- the dialog ----

void TInvArtListDlg::AfterConstruction() {
  TListDlgBase::AfterConstruction();
  ts_Content->SetCaption(QStringLiteral("محدوده"));
  RangeFrame = FillPage<TInvArtParamsFrame>(this, ts_Content, "RangeFrame");
  // Switching alignment off keeps the range frame at its own size instead of letting it stretch
  // over the page.
  RangeFrame->SetAlign(alNone);
  InvListDlgAddFilterAndSort(this);
}

// The cast is unchecked, so this dialog must be used only with a TInvArtListCDSFrame. Filter and
// sort pages are filled against the same dataset definition that ControlsToParams uses to read the
// sort back.
void TInvArtListDlg::ParamsToControls(TComponent* reportFrame) {
  auto& p = static_cast<TInvArtListCDSFrame*>(reportFrame)->ListParams();
  RangeFrame->LoadFromParams(*p.Filter);
  loadZfd(InvArtListKind, p.ZfdNum);
  TDataSetDef* dsd = RequireInvArtsDD().dsd_InvArtList;
  FilterFrame->LoadFilterDef(dsd, p.FilterDef, false);
  SortFrame->LoadFields(p.SortDef, dsd, true, false);
}

void TInvArtListDlg::CheckParams() {
  TReportDlg::CheckParams();
  RangeFrame->ValidateInput();
  checkZfd();
}

void TInvArtListDlg::ControlsToParams(TComponent* reportFrame) {
  auto& p = static_cast<TInvArtListCDSFrame*>(reportFrame)->ListParams();
  RangeFrame->SaveToParams(*p.Filter);
  // The layout choice is stored only while the report has not yet been created. A negative
  // selection, meaning none, is stored as 0.
  if (!ReportCreated)
    p.ZfdNum = std::max(0, selectedZfd());
  p.SortDef->SetSortList(SortFrame->GetSortList(), RequireInvArtsDD().dsd_InvArtList);
}

// ---- the print ----

namespace {

// Called while the base constructor's arguments are being evaluated, so a refused print right
// stops the template before any of it is built.
TDataDef* alPrintDataDef() {
  alApp().RequireRight(FacInvArtListPrint);
  return RequireInvArtsDD().dd_InvArtList;
}

}  // namespace

TInvArtListPrnTmpl::TInvArtListPrnTmpl(TComponent* owner)
    // The sheet list's print reads without a wait form, unlike the
    // request and temporary-receipt lists'.
    : TSimpleTemplate(owner, false, InvArtListKind, alApp().GetSettings()->GetMDDefNum(InvArtListKind),
                      alApp().SingleMDCDS(), alApp().SingleZpdCDS(), static_cast<IAppServer*>(alApp().DCOMConn()),
                      alPrintDataDef()),
      Params(std::make_unique<TInvArtListParams>()) {
  // The handler reads Params when it is called, not when it is set, so it follows the object that
  // CreateParams puts in place later.
  DynCDS->OnCalcFields = [this](TDataSet* ds) {
    if (Params)
      alCalcNum(ds, *Params->Filter);
  };
}

TInvArtListPrnTmpl::~TInvArtListPrnTmpl() = default;

// Checks both the list right and the print right, then replaces any earlier parameters with fresh
// defaults.
void TInvArtListPrnTmpl::CreateParams(TDataDef*) {
  TAccCltApp& a = alApp();
  a.CheckRight(FacInvArtList);
  a.CheckRight(FacInvArtListPrint);
  Params = std::make_unique<TInvArtListParams>();
}

// Applies the current parameters to the dataset definition, so it has to run after they are final;
// ApplySetup calls it last for that reason.
void TInvArtListPrnTmpl::PrepareForPrint() {
  TDataSetDef* def = DynCDS->GetDataSetDef();
  // art_CalcNum is made of the two numbers, printed or not.
  for (const char* n : {"art_Num", "art_NumInDept"})
    def->UseFieldByName(QString::fromLatin1(n), true);
  Params->ApplyAll(def);
}

void TInvArtListPrnTmpl::GetInvListVData(int contentId, QVariant& value) {
  if (Params)
    Params->GetPrintVarValue(contentId, value);
}

void TInvArtListPrnDlg::AfterConstruction() {
  TInvListPrnDlg::AfterConstruction();
  RangeFrame = FillPage<TInvArtParamsFrame>(this, AddContentPage("محتوي"), "RangeFrame");
  AddFilterAndOrderPages();
}

// Shows the template's own parameters, which PreparePrnTemplate has seeded from the list. A target
// of another class leaves these pages unfilled.
void TInvArtListPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TInvListPrnDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TInvArtListPrnTmpl*>(tpl);
  if (!t)
    return;
  RangeFrame->LoadFromParams(*t->Params->Filter);
  LoadFilterAndOrder(t->DynCDS->GetDataSetDef(), t->Params->FilterDef, t->Params->SortDef);
}

void TInvArtListPrnDlg::CheckSetup() {
  TInvListPrnDlg::CheckSetup();
  RangeFrame->ValidateInput();
}

// Saves range and sort into the template first and then prepares it, because PrepareForPrint would
// otherwise apply the previous values.
void TInvArtListPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TInvListPrnDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TInvArtListPrnTmpl*>(tpl);
  if (!t)
    return;
  RangeFrame->SaveToParams(*t->Params->Filter);
  t->Params->SortDef->SetSortList(OrderFrame->GetSortList(), t->DynCDS->GetDataSetDef());
  t->PrepareForPrint();
}

// ---- entry points ----

void MarkInvArtListsStale() {
  TParentForm* main = TReportParams::MainWindow;
  if (!main)
    return;
  std::vector<TChildFrame*> lists;
  main->FindFrames(lists, &TInvArtListCDSFrame::StaticClassInfo(), QVariant());
  // Open lists are only flagged for refresh, not reloaded here. Pickers are skipped, so a choice
  // in progress is not disturbed.
  for (TChildFrame* f : lists)
    if (auto* list = dynamic_cast<TInvArtListCDSFrame*>(f); list && !list->SelectMode)
      list->MarkForRefresh();
}

// An open list is brought forward instead of creating a second one. Null therefore means that an
// existing list was activated, not that the call failed.
TInvArtListCDSFrame* ShowInvArtList() {
  if (TParentForm* main = TReportParams::MainWindow)
    if (main->ActivateFrameOfClass(&TInvArtListCDSFrame::StaticClassInfo()))
      return nullptr;
  alApp().RequireRight(FacInvArtList);
  return RunListFrame(Create<TInvArtListCDSFrame>(false));
}

// Runs the list as a modal picker. It returns true only when a row was chosen; on false, key and
// text keep the values the caller gave them.
bool SelectInvArtFromList(const TInvArtListParams& params, bool showDlg, int& key, QString& text) {
  alApp().RequireRight(FacInvArtList);
  auto* list = Create<TInvArtListCDSFrame>(true);
  // Frees the picker on every way out, including exceptions. The result must be read from its
  // dataset before this scope ends.
  struct Free {
    TInvArtListCDSFrame* f;
    ~Free() { f->Free(); }
  } free{list};
  list->ListParams().Assign(params);
  if (!list->PrepareReport(showDlg))
    return false;
  TDataSet* ds = list->DynCDS.get();
  if (!params.LocateSeriesNum.isEmpty()) {
    int series = 0, num = 0;
    TInvVQParams::ParseSeriesNum(params.LocateSeriesNum, series, num);
    // No such row: the picker opens on the first.
    if (!ds->Locate(QStringLiteral("iart_Series;iart_Num"), QVariant(QVariantList{series, num})))
      ds->First();
  }
  // Confirming an empty list counts as no choice.
  if (list->ShowModalFrame() != mrOk || ds->IsEmpty())
    return false;
  key = alInt(ds, "iart_Key");
  // Series 2, number 15 gives "2/15 - " followed by the voucher date as text.
  text = QStringLiteral("%1/%2 - %3")
             .arg(alInt(ds, "iart_Series"))
             .arg(alInt(ds, "iart_Num"))
             .arg(alApp().SysInf().DateToText(ds->FieldByName(QStringLiteral("art_Date"))->AsDateTime()));
  return true;
}

// The command discards the returned frame, since opening or activating the list is all it needs.
void RegisterInvArtListCommands() {
  RegisterMainCommand(QStringLiteral("mi_InvArtList"), [] { ShowInvArtList(); });
}

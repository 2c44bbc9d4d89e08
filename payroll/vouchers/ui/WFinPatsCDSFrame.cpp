/*
 * Shows and maintains the lists of voucher patterns in two families, salary and event, with one
 * base frame whose columns, rights and definitions come from the family it is given. A static
 * entry point checks the view right, then either reuses an open list or runs a new one as a modal
 * chooser that hands back code and key. Inserts, edits and deletes pass through the dataset's
 * Before handlers, where rights are tested and an exception stops the operation. Changes made
 * elsewhere set a stale flag, and the list is read again when it is next activated.
 */
#include "payroll/vouchers/ui/WFinPatsCDSFrame.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "fileio/ui/ExpDefScreens.h"
#include "payroll/definitions/ui/WEditorCDSFrame.h"
#include "payroll/definitions/ui/WTransKindsCDSFrame.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/programs/ui/WSymbolsCDSFrame.h"
#include "payroll/vouchers/ui/WFPLinesCDSFrame.h"
#include "payroll/vouchers/ui/WFinPatsPrn.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/CodeListFrames.h"
#include "ui/framework/FrameworkForms.h"
#include "ui/framework/ParentForm.h"

#include <mutex>

// Stands outside the unnamed namespace below because Q_INIT_RESOURCE declares an external function
// and can't be used inside a namespace.
static void initWVouchersFormResources() { Q_INIT_RESOURCE(wvouchersforms); }

// Members and handlers are registered under quoted names, so renaming the C++ member doesn't
// change the registered name. The two derived lists add no entries of their own. The dialog
// button's click is missing here because DoCreate assigns it.
VIVUR_DEFINE_CLASS(TWFinPatListFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TWFinPatListFrame>& b) {
  using F = TWFinPatListFrame;
  b.MemberField("dbg_FinPats", &F::dbg_FinPats);
  b.MemberField("btn_Select", &F::btn_Select);
  b.MemberField("btn_WEditor", &F::btn_WEditor);
  b.MemberField("btn_FinPatLines", &F::btn_FinPatLines);
  b.MemberField("btn_Copy", &F::btn_Copy);
  b.Method("btn_SelectClick", &F::btn_SelectClick);
  b.Method("btn_WEditorClick", &F::btn_WEditorClick);
  b.Method("btn_ViewClick", &F::btn_ViewClick);
  b.Method("btn_FinPatLinesClick", &F::btn_FinPatLinesClick);
  b.Method("btn_CopyClick", &F::btn_CopyClick);
})
VIVUR_DEFINE_CLASS(TWFinPatsCDSFrame, TWFinPatListFrame, nullptr, [](TClassBuilder<TWFinPatsCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWTransFinPatsCDSFrame, TWFinPatListFrame, nullptr, [](TClassBuilder<TWTransFinPatsCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWFinPatDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TWFinPatDlgFrame>&) {})

namespace {

// Raises when there is no application, so callers can use the reference unchecked. Code that must
// stay quiet in that case, such as markStale and Activate, calls AccCltApp() itself and tests the
// pointer.
TAccCltApp& wfpApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

bool wfpFullUse() { return wfpApp().IsSWFullUse(WFinPatPayrollSWKind); }

// Any answer but Yes, closing the box included, ends in Abort, which raises a silent exception.
// Nothing after the call runs, and in a Before handler the dataset operation is dropped without an
// error message.
void wfpConfirmOrAbort(const QString& question) {
  if (ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

// Both constants are filled by position, so a member added to or moved in the struct shifts the
// values after it. Change the two tables together.
const TWFinPatFamily kSalaryFamily{false, "fp", "fpl", 1037, 1038, 1039, 1040, 1043, 1044,
                                   1045,  1046, 3,     849,  850,  851,  852,  277,  47};
const TWFinPatFamily kEventFamily{true, "trfp", "trfpl", 1186, 1187, 1188, 1189, 1000, 1001,
                                  1002, 1003,   4,       920,  923,  924,  854,  319,  67};

std::unique_ptr<TReportParams> wfpListParams(const TWFinPatFamily& f) {
  return std::make_unique<TReportParams>(f.ListDef(), f.ListKind, 3, false, nullptr);
}

// The open list of a family (not a chooser).
template <class List>
List* openList() {
  // Gives null when there is no main window or no match, otherwise the first list that isn't a
  // chooser. Choosers are passed over so that ShowList doesn't bring a running selection forward
  // and MarkStale doesn't flag one.
  TParentForm* main = TReportParams::MainWindow ? TReportParams::MainWindow : FindMainParentForm();
  if (!main)
    return nullptr;
  std::vector<TChildFrame*> open;
  main->FindFrames(open, &List::StaticClassInfo(), QVariant());
  for (TChildFrame* f : open)
    if (auto* l = dynamic_cast<List*>(f); l && !l->IsSelectMode())
      return l;
  return nullptr;
}

// The view right is tested before an open list is looked for, so an open screen is no way round
// it. With a key of 0 the current row is left as it is.
template <class List>
List* showList(const TWFinPatFamily& family, int key) {
  wfpApp().RequireRight(family.FacView);
  List* list = openList<List>();
  if (list) {
    if (TParentForm* main = list->ParentForm)
      main->ShowFrame(list);
  } else {
    list = Create<List>();
    RunListOrFree(list, false);
  }
  if (key > 0)
    list->DynCDS->Locate(family.H("_Key"), key);
  return list;
}

// Sets the flag without reading anything; Activate does the reading. Several changes in a row
// therefore cost one read, and with no login or no open list the call does nothing.
template <class List>
void markStale() {
  if (TAccCltApp* a = AccCltApp(); !a || !a->IsLoggedIn())
    return;
  if (List* list = openList<List>())
    list->Stale = true;
}

// The code works both ways: on entry it is the typed beginning used to place the list, and the
// second callback overwrites it, with the key, from the current row. Neither is written anywhere
// else here, so without that callback the caller's values stay as they were.
bool chooseFrom(TWFinPatListFrame* list, int& code, int& key) {
  return RunCodeListChooser(
      list, [&] { list->LocateCodePrefix(code); },
      [&] {
        key = list->CurrentKey();
        code = list->CurrentCode();
      });
}

}  // namespace

// ---- the families ----

TDataDef* TWFinPatFamily::ListDef() const { return Events ? WPrgsDD().dd_WTransFinPats : WPrgsDD().dd_WFinPats; }
// The definitions are fetched from WPrgsDD() at each call, so the family constants hold no
// pointers into that data module and can be set up before it exists.
TDataDef* TWFinPatFamily::SingleDef() const {
  return Events ? WPrgsDD().dd_SingleWTransFinPat : WPrgsDD().dd_SingleWFinPat;
}
TDataDef* TWFinPatFamily::PrnDef() const { return Events ? WPrgsDD().dd_PrnWTransFinPats : WPrgsDD().dd_PrnWFinPats; }
TDataSetDef* TWFinPatFamily::ListDSD() const { return Events ? WPrgsDD().dsd_WTransFinPats : WPrgsDD().dsd_WFinPats; }
TDataSetDef* TWFinPatFamily::LinesDSD() const {
  return Events ? WPrgsDD().dsd_WTransFinPatLines : WPrgsDD().dsd_WFinPatLines;
}
TDataSetDef* TWFinPatFamily::PrnDSD() const {
  return Events ? WPrgsDD().dsd_PrnWTransFinPats : WPrgsDD().dsd_PrnWFinPats;
}
TDataSetDef* TWFinPatFamily::PrnLinesDSD() const {
  return Events ? WPrgsDD().dsd_PrnWTransFinPatLines : WPrgsDD().dsd_PrnWFinPatLines;
}

// Returns a reference to a constant with static lifetime, which is why frames can keep it as a
// member without owning it.
const TWFinPatFamily& WFinPatFamily(bool events) { return events ? kEventFamily : kSalaryFamily; }

// The copying is done by the server; the client sends the key and gets back the new pattern's
// code, not its key. That is why btn_CopyClick finds the copy by code.
int CopyWFinPat(const TWFinPatFamily& family, int key) {
  TOrvaCltApp& app = wfpApp();
  auto doc = app.CreateRequestDoc();
  doc->documentElement().setAttribute(family.H("_Key"), key);
  app.SendRequest(family.CopyReqNo, *doc);
  // The reply stands in the request's place.
  return GetXMLAttrInt(doc->documentElement(), QStringLiteral("NewFinPatCode"));
}

// ---- the list ----

TWFinPatListFrame::TWFinPatListFrame(const TWFinPatFamily& family, bool selectMode)
    : TReportCDSFrame(wfpListParams(family)), Family(family), selectMode_(selectMode) {
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
}

// The resources have to be registered before DfmResourceText opens the path, hence call_once
// first. The form text is chosen by family, so both list classes share this override, and it is
// appended after the base's texts.
QStringList TWFinPatListFrame::DfmResources() const {
  static std::once_flag once;
  std::call_once(once, initWVouchersFormResources);
  return TReportCDSFrame::DfmResources() << DfmResourceText(
             Family.Events ? QStringLiteral(":/wvouchersforms/TWTransFinPatsCDSFrame.dfm")
                           : QStringLiteral(":/wvouchersforms/TWFinPatsCDSFrame.dfm"));
}

void TWFinPatListFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(Family.Events ? u8("روشهاي تشکيل سند از رخدادهای دستمزد") : u8("روشهاي تشکيل سند دستمزد"));
  if (selectMode_)
    FloatAsDialog();
}

void TWFinPatListFrame::ApplyParams() {
  DynCDS->SetOrderByStr(Family.H("_Code"));
  DynCDS->SetWhereStr(ListCondition());
  // These are columns the code reads by name, for instance for the chosen key, the copy question
  // and the kind test. A name that the family's definition lacks is skipped by the FindField test.
  if (TDataSetDef* def = DynCDS->GetDataSetDef(nullptr))
    for (const char* name : {"_Key", "_Code", "_Name", "_Kind", "_TransKindKey"})
      if (def->FindField(Family.H(name)))
        def->UseFieldByName(Family.H(name), true);
}

void TWFinPatListFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here: what follows asks the application about the licence and builds
  // the pattern's dialog.
  if (DesignInstance)
    return;
  const bool fullUse = wfpFullUse();
  // Two gates apply. Without full use the whole dataset is read-only and the buttons are off; with
  // it, the Before handlers still test the right for each single insert, edit or delete.
  DynCDS->ReadOnly = !fullUse;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete, btn_Copy})
    b->SetEnabled(fullUse);
  btn_GridEdit->SetDown(fullUse && !selectMode_);
  btn_Select->SetVisible(selectMode_);
  if (pnl_Top)
    pnl_Top->SetVisible(!selectMode_);
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  DlgFrame = Create<TWFinPatDlgFrame>(this);
  // A double click chooses the row in a chooser and opens the dialog elsewhere. The mode is read
  // at click time through the frame.
  dbg_FinPats->OnDblClick = [this](TObject* s) {
    if (selectMode_)
      btn_SelectClick(s);
    else
      btn_EditByDlgClick(s);
  };
}

void TWFinPatListFrame::Activate() {
  TReportCDSFrame::Activate();
  if (!Stale)
    return;
  // Cleared before the read, so a refresh that raises isn't tried again at every later activation.
  // The flag is also dropped when the list isn't open or nobody is logged in.
  Stale = false;
  if (TAccCltApp* a = AccCltApp(); a && a->IsLoggedIn() && DynCDS->Active())
    RefreshData(false);
}

int TWFinPatListFrame::CurrentKey() const { return CurrentRowInt(*DynCDS, Family.H("_Key")); }
int TWFinPatListFrame::CurrentCode() const { return CurrentRowInt(*DynCDS, Family.H("_Code")); }

// Compares decimal text: 12 stops at 120 in a list of 3, 45, 120. With codes 3, 12, 120 it stops
// at 12, because an exact code is the smallest one with its own beginning and so comes first in
// ascending code order. Without a match the first row becomes current and the result is false,
// which chooseFrom ignores.
bool TWFinPatListFrame::LocateCodePrefix(int code) {
  if (code <= 0 || !DynCDS->Active() || DynCDS->IsEmpty())
    return false;
  const QString head = QString::number(code);
  const QString field = Family.H("_Code");
  for (DynCDS->First(); !DynCDS->Eof(); DynCDS->Next())
    if (QString::number(DynCDS->GetFieldInt(field)).startsWith(head))
      return true;
  DynCDS->First();
  return false;
}

// The right comes before PrepareInsert, which may open a chooser in the event list, so a user
// without the right isn't asked for a kind first. An exception from either step keeps the row from
// being inserted.
void TWFinPatListFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  wfpApp().RequireRight(Family.FacNew);
  PrepareInsert();
}

void TWFinPatListFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  wfpApp().RequireRight(Family.FacEdit);
}

void TWFinPatListFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  // Tested before the question, so nobody confirms a deletion that is then refused.
  wfpApp().RequireRight(Family.FacDelete);
  wfpConfirmOrAbort(u8(SConfirmWFinPatDelete));
}

void TWFinPatListFrame::DynCDSAfterInsert(TDataSet*) {
  DynCDS->FieldByName(Family.H("_Code"))->SetAsInteger(DynCDS->GetNextFieldNum(Family.H("_Code")));
  InitNewRow();
  // Has to come last, since setting the code and the family's defaults marks the row as modified.
  // Cleared, a new row nobody has typed in counts as untouched, and a dataset cancels such a row
  // instead of posting it when the user moves off.
  DynCDS->ClearModified();
}

void TWFinPatListFrame::btn_SelectClick(TObject*) {
  if (DynCDS->Active() && !DynCDS->IsEmpty())
    SetModalResult(mrOk);
}

void TWFinPatListFrame::btn_EditByDlgClick(TObject*) {
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

void TWFinPatListFrame::btn_WEditorClick(TObject*) {
  const int key = PostedExpDefKey(*DynCDS, Family.H("_Key"));
  if (key <= 0)
    return;
  // A chooser is modal: the editor opens modally over it.
  if (selectMode_)
    TWEditorCDSFrame::ShowEditorModal(Family.PrgKind, key);
  else
    TWEditorCDSFrame::ShowEditor(Family.PrgKind, key, Floating);
}

void TWFinPatListFrame::btn_ViewClick(TObject*) {
  const int key = CurrentKey();
  if (key > 0)
    TWSymbolsCDSFrame::ShowSymbols(Family.PrgKind, key);
}

void TWFinPatListFrame::btn_FinPatLinesClick(TObject*) {
  const int key = PostedExpDefKey(*DynCDS, Family.H("_Key"));
  if (key <= 0)
    return;
  // A chooser is modal, so lines opened from it must float as well.
  const bool floating = Floating || selectMode_;
  if (Family.Events)
    TWTRFPLinesCDSFrame::ShowLines(key, floating);
  else
    TWFPLinesCDSFrame::ShowLines(key, DynCDS->GetFieldInt(QStringLiteral("fp_Kind")), floating);
}

void TWFinPatListFrame::btn_CopyClick(TObject*) {
  const int key = CurrentKey();
  // The button's state, set from full use in DoCreate, is tested again in case the handler is
  // reached other than by a click.
  if (key <= 0 || !btn_Copy->Enabled())
    return;
  TAccCltApp& app = wfpApp();
  app.RequireRight(Family.FacNew);
  app.RequireIndependentUser(Family.FacNew);
  wfpConfirmOrAbort(
      FormatV(u8(SConfirmWFinPatCopy), DynCDS->GetFieldInt(Family.H("_Code")), DynCDS->GetFieldStr(Family.H("_Name"))));
  // A refusal raises before the list is read again.
  const int code = CopyWFinPat(Family, key);
  RefreshData(false);
  DynCDS->Locate(Family.H("_Code"), code);
}

void TWFinPatListFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Shift+Enter is taken only while no row is being edited or inserted, and only with Shift alone,
  // so Ctrl+Shift+Enter doesn't match. During editing the key goes on to the list keys and then to
  // the base. Setting key to 0 marks it as used.
  const bool browsing = DynCDS->State() != TDataSetState::dsEdit && DynCDS->State() != TDataSetState::dsInsert;
  // Shift+Enter opens the dialog whatever the mode.
  if (key == 13 && shift == TShiftState(1u << ssShift) && browsing && ClickBarButton(tb_Master, btn_EditByDlg)) {
    key = 0;
    return;
  }
  if (ExpDefsListKey(*this, key, shift, selectMode_, btn_GridEdit->Down(), btn_Select)) {
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

void TWFinPatListFrame::GetCloseAction(TCloseAction& action) {
  // The chooser's caller reads the chosen row after the window closed.
  action = selectMode_ ? caHide : caFree;
}

TPrnTemplate* TWFinPatListFrame::CreatePrnTemplate() { return CreateWFinPatsPrnTmpl(Family, 0, PrintKinds()); }

TZpdPrintDlg* TWFinPatListFrame::CreatePrnDlg() { return CreateWFinPatsPrnDlg(Family); }

// ---- the salary patterns ----

TWFinPatsCDSFrame::TWFinPatsCDSFrame(int selectKind)
    : TWFinPatListFrame(kSalaryFamily, selectKind > 0), SelectKind(selectKind) {}

// SelectKind is the stored kind plus one, which frees 0 to mean a plain list with no condition. A
// SelectKind of 2 reads the rows with fp_Kind = 1.
QString TWFinPatsCDSFrame::ListCondition() const {
  return SelectKind > 0 ? FormatV(QStringLiteral("%s = %d"), QStringLiteral("fp_Kind"), SelectKind - 1) : QString();
}

// The kind is tested again although the list was read by kind, because a row inserted or edited in
// the open chooser isn't held to the read condition.
void TWFinPatsCDSFrame::btn_SelectClick(TObject* Sender) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  // The chooser stays open on a pattern of another kind.
  if (SelectKind > 0 && DynCDS->GetFieldInt(QStringLiteral("fp_Kind")) != SelectKind - 1)
    throw Exception(FormatV(u8(SWFinPatWrongKind), TWPrgsDD_DM::GetFinPatKindCaption(SelectKind - 1)));
  TWFinPatListFrame::btn_SelectClick(Sender);
}

TWFinPatsCDSFrame* TWFinPatsCDSFrame::ShowList(int key) { return showList<TWFinPatsCDSFrame>(kSalaryFamily, key); }

bool TWFinPatsCDSFrame::SelectFinPat(int kind, int& code, int& key) {
  wfpApp().RequireRight(kSalaryFamily.FacView);
  // The accepted values 1 to 3 stand for stored kinds 0 to 2. A 0 must not pass, as it would
  // create a plain list instead of a chooser.
  if (kind < 1 || kind > 3)
    throw Exception(QStringLiteral("Sys Error: Invalid voucher kind %1 (TWFinPatsCDSFrame).").arg(kind));
  return chooseFrom(Create<TWFinPatsCDSFrame>(kind), code, key);
}

void TWFinPatsCDSFrame::MarkStale() { markStale<TWFinPatsCDSFrame>(); }

// ---- the event patterns ----

TWTransFinPatsCDSFrame::TWTransFinPatsCDSFrame(int transKindKey, bool selectMode)
    : TWFinPatListFrame(kEventFamily, selectMode), TransKindKey(transKindKey) {}

QString TWTransFinPatsCDSFrame::ListCondition() const {
  return TransKindKey > 0 ? FormatV(QStringLiteral("%s = %d"), QStringLiteral("trfp_TransKindKey"), TransKindKey)
                          : QString();
}

// Settles the transaction kind before the row exists; InitNewRow writes it once the row is there.
// A list bound to one kind uses that kind, otherwise the user is asked each time, and cancelling
// aborts the insert. The member is overwritten at every call, so an earlier choice isn't carried
// over.
void TWTransFinPatsCDSFrame::PrepareInsert() {
  newTransKind_ = TransKindKey;
  if (newTransKind_ > 0)
    return;
  int key = 0, code = 0;
  // Key comes first and code second here, the reverse of SelectTransFinPat. Both are ints, so a
  // swap would compile.
  if (!TWTransKindsCDSFrame::SelectKind(key, code) || key <= 0)
    Abort();
  newTransKind_ = key;
}

void TWTransFinPatsCDSFrame::InitNewRow() {
  if (newTransKind_ > 0)
    DynCDS->FieldByName(QStringLiteral("trfp_TransKindKey"))->SetAsInteger(newTransKind_);
}

TWTransFinPatsCDSFrame* TWTransFinPatsCDSFrame::ShowList(int key) {
  return showList<TWTransFinPatsCDSFrame>(kEventFamily, key);
}

bool TWTransFinPatsCDSFrame::SelectTransFinPat(int transKindKey, int& code, int& key) {
  wfpApp().RequireRight(kEventFamily.FacView);
  return chooseFrom(Create<TWTransFinPatsCDSFrame>(transKindKey, true), code, key);
}

void TWTransFinPatsCDSFrame::MarkStale() { markStale<TWTransFinPatsCDSFrame>(); }

// ---- the pattern's dialog ----

TWFinPatDlgFrame::TWFinPatDlgFrame(TWFinPatListFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, wfpApp().GetSettings()->GetFormDefNum(list->Family.DlgKind), nullptr, nullptr,
                   3),
      Family(list->Family) {}

// The dialog's constructor takes its dataset and family from a list, so one is created for it even
// when only definitions are wanted. The zero arguments make it unfiltered and not a chooser.
TWFinPatDlgFrame* TWFinPatDlgFrame::CreateForDefinitions(bool events) {
  if (events)
    return OnOwnList<TWFinPatDlgFrame>(new TWTransFinPatsCDSFrame(0, false));
  return OnOwnList<TWFinPatDlgFrame>(new TWFinPatsCDSFrame(0));
}

QStringList TWFinPatDlgFrame::DfmResources() const {
  static std::once_flag once;
  std::call_once(once, initWVouchersFormResources);
  return TMstDlgFrame::DfmResources() << DfmResourceText(
             Family.Events ? QStringLiteral(":/wvouchersforms/TWTransFinPatDlgFrame.dfm")
                           : QStringLiteral(":/wvouchersforms/TWFinPatDlgFrame.dfm"));
}

void TWFinPatDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  btn_Delete->SetHint(u8("حذف روش تشکيل سند (Ctrl+Del)"));
  btn_Insert->SetHint(u8("افزودن روش تشکيل سند جديد"));
  for (TToolButton* b : {btn_GridEdit, btn_EditByDlg, btn_View, btn_Print, btn_Options, btn_CancelUpdates,
                         btn_ApplyUpdates, btn_SaveAndNew})
    if (b)
      b->SetVisible(false);
  // Mirrors the gate in the list's DoCreate, because the dialog has its own insert and delete
  // buttons on the same dataset. Keep the two in step.
  const bool fullUse = wfpFullUse();
  btn_Insert->SetEnabled(fullUse);
  btn_Delete->SetEnabled(fullUse);
}

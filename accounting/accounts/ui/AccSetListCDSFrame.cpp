/*
 * Shows the account sets and the detail sets as modal grids that share one base frame, with a
 * constant spec per kind supplying field prefix, rights and texts. The entry functions at the end
 * check the rights, make a list that lives for one call, open its data, run it modally and read
 * the chosen key before the list is freed. Adding and detailed editing go to the set editor, after
 * which the list is closed and read again. Moving a set swaps its order value with the neighbour's
 * in a single save, which relies on the rows being sorted by that order.
 */
#include "accounting/accounts/ui/AccSetListCDSFrame.h"

#include "accounting/accounts/ui/AccSetDD_DM.h"
#include "accounting/accounts/ui/AccSetLinesCDSFrame.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Strings.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/FrameworkForms.h"
#include "ui/framework/SimpleSelDlg.h"

// The compiler does not check these strings against the C++ names, so a renamed member or handler
// has to be changed in both places. The two derived classes register nothing of their own.
VIVUR_DEFINE_CLASS(TSetListCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TSetListCDSFrame>& b) {
  using F = TSetListCDSFrame;
  b.MemberField("dbg_SetList", &F::dbg_SetList);
  b.MemberField("btn_Select", &F::btn_Select);
  b.MemberField("btn_Up", &F::btn_Up);
  b.MemberField("btn_Down", &F::btn_Down);
  b.Method("btn_SelectClick", &F::btn_SelectClick);
  b.Method("btn_EditByDlgClick", &F::btn_EditByDlgClick);
  b.Method("btn_UpClick", &F::btn_UpClick);
  b.Method("btn_DownClick", &F::btn_DownClick);
})
VIVUR_DEFINE_CLASS(TAccSetListCDSFrame, TSetListCDSFrame, nullptr, [](TClassBuilder<TAccSetListCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetSetListCDSFrame, TSetListCDSFrame, nullptr, [](TClassBuilder<TDetSetListCDSFrame>&) {})

namespace {

// Initialized by position: the three rights are plain ints in the order Define, Delete, View, and
// swapping two would still compile. The prefix yields the field names, so "as" gives as_Key and
// as_Order.
const TSetListSpec kAccSets{"as",
                            0,
                            FacAccSetDefine,
                            FacAccSetDelete,
                            FacAccSetView,
                            SNoAccSetRights,
                            SAccSetDeleteConfirm,
                            SChooseAccSetCaption,
                            SAccSetsCaption};
const TSetListSpec kDetSets{"ds",
                            1,
                            FacDetSetDefine,
                            FacDetSetDelete,
                            FacDetSetView,
                            SNoDetSetRights,
                            SDetSetDeleteConfirm,
                            SChooseDetSetCaption,
                            SDetSetsCaption};

// Called among the base constructor's arguments, so a module that is not made yet raises before
// any part of the list frame is built.
TAccSetDD_DM& accModule() {
  if (!AccSetDD_DM)
    throw Exception(QStringLiteral("Sys Error: TAccSetDD_DM is not made"));
  return *AccSetDD_DM;
}

TDetSetDD_DM& detModule() {
  if (!DetSetDD_DM)
    throw Exception(QStringLiteral("Sys Error: TDetSetDD_DM is not made"));
  return *DetSetDD_DM;
}

// True when exactly the one given modifier is held, or none for a negative state. Other bits of
// the shift state are masked out first. With ssCtrl, Ctrl alone matches while Ctrl+Shift does not.
bool aslcfOnlyShift(TShiftState shift, int state) {
  return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (state < 0 ? 0u : (1u << state));
}

}  // namespace

// Either right is enough to pass; the refusal is raised only when both are missing, with the
// user's text appended.
void RequireSetListRights(const TSetListSpec& spec) {
  TAccCltApp& a = RequireAccApp();
  if (!a.HasRight(spec.Define) && !a.HasRight(spec.View))
    throw Exception(u(spec.NoRights) + QStringLiteral("\r\r") + a.GetUserText());
}

bool SelectSetIn(TSetListCDSFrame* list, int& key) {
  RequireSetListRights(list->Spec());
  list->OpenData();
  // Both tests are needed: the dialog can be confirmed while no row is current, and then key keeps
  // its old value.
  if (list->ShowModalFrame() != mrOk || list->CurrentKey() <= 0)
    return false;
  key = list->CurrentKey();
  return true;
}

void ShowSetListAt(TSetListCDSFrame* list, int key) {
  RequireSetListRights(list->Spec());
  list->OpenData();
  // With a key of 0 or less the cursor stays where opening the data left it.
  if (key > 0)
    list->DynCDS->Locate(QString::fromLatin1(list->Spec().Prefix) + QStringLiteral("_Key"), key);
  list->ShowModalFrame();
}

bool ChooseListedSet(const TSetListSpec& spec, int& key, QString& name) {
  TAccCltApp& a = RequireAccApp();
  auto* dlg = Create<TSimpleSelDlg>(nullptr);
  // Frees the dialog on each way out, including cancel and an exception. The selected value and
  // text are read before this runs.
  struct Free {
    TSimpleSelDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  dlg->SetText(u(spec.ChooseCaption));
  dlg->SetTitle(u(spec.ListCaption));
  dlg->ClearItems();
  TStrings sets;
  int index = -1;
  a.ListSets(sets, spec.SetKind, index, key);
  // Each item carries its set's key as its value, which lets SelectValue preselect by key and
  // GetSelectedValue return one.
  for (int i = 0; i < sets.Count(); ++i)
    dlg->AddItem(sets.Strings(i), LookupKeyOf(&sets, i));
  dlg->FitListWidth();
  dlg->SelectValue(key);
  if (dlg->ShowModal() != mrOk)
    return false;
  key = dlg->GetSelectedValue();
  name = dlg->GetSelectedText();
  return true;
}

namespace {

// The list freed when the command ends.
template <class Frame>
struct TOwnedList {
  Frame* f;
  explicit TOwnedList(bool selectMode) : f(Create<Frame>(selectMode)) {}
  // The temporary made in a call such as SelectSetIn(TOwnedList<...>(true).f, key) lives until the
  // full expression ends, so the frame outlives the modal run and the reading of its key.
  ~TOwnedList() { f->Free(); }
};

}  // namespace

TSetListCDSFrame::TSetListCDSFrame(const TSetListSpec& spec, TDataDef* dataDef, bool selectMode)
    : TMasterCDSFrame(nullptr, dataDef, RequireAccApp().DCOMConn(), RequireAccApp().SingleZfdCDS(), 0, nullptr, nullptr,
                      3, -1, -1, -1, nullptr, true, false),
      spec_(spec),
      selectMode_(selectMode) {
  initAccountsFormResources();
  // field() reads spec_, which is already set when the constructor body runs.
  DynCDS->SetOrderByStr(field("Order"));
}

void TSetListCDSFrame::AfterConstruction() {
  TMasterCDSFrame::AfterConstruction();
  SetCaption(u(spec_.ListCaption));
  FloatAsDialog();
}

QString TSetListCDSFrame::field(const char* name) const {
  return QString::fromLatin1(spec_.Prefix) + QLatin1Char('_') + QString::fromLatin1(name);
}

int TSetListCDSFrame::CurrentKey() const {
  // A closed or empty dataset gives 0, which callers treat as no set.
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  return DynCDS->GetFieldInt(field("Key"));
}

void TSetListCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  // Before the base builds the grid's menu from the visible buttons.
  if (!DesignInstance)
    btn_Select->SetVisible(selectMode_);
  TMasterCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  const bool define = RequireAccApp().HasRight(spec_.Define);
  DynCDS->ReadOnly = !define;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Up, btn_Down})
    b->SetEnabled(define);
  // Deleting needs the defining right as well, since without it the whole dataset is read-only.
  btn_Delete->SetEnabled(define && RequireAccApp().HasRight(spec_.Delete));
  // In select mode the grid starts with editing switched off, even for a user who may define sets.
  btn_GridEdit->SetDown(define && !selectMode_);
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  // A double click follows the select button: it chooses the row where that button is visible and
  // enabled, and opens the editor otherwise.
  dbg_SetList->OnDblClick = [this](TObject* s) {
    if (btn_Select->Visible() && btn_Select->Enabled())
      btn_SelectClick(s);
    else
      btn_EditByDlgClick(s);
  };
}

void TSetListCDSFrame::OpenData() {
  TMasterCDSFrame::OpenData();
  // Moved sets take their new places at once.
  DynCDS->SetIndexFieldNames(field("Order"));
}

void TSetListCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeInsert(DataSet);
  RequireAccApp().RequireRight(spec_.Define);
}

void TSetListCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeEdit(DataSet);
  RequireAccApp().RequireRight(spec_.Define);
}

void TSetListCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeDelete(DataSet);
  RequireAccApp().RequireRight(spec_.Delete);
  // Any answer but Yes, closing the box included, aborts silently and the row stays.
  if (ShowMessageDlg(u(spec_.DeleteConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TSetListCDSFrame::btn_SelectClick(TObject*) {
  if (CurrentKey() > 0)
    SetModalResult(mrOk);
}

void TSetListCDSFrame::move(bool up) {
  RequireAccApp().RequireRight(spec_.Define);
  // A row still being inserted or edited is not moved.
  if (!DynCDS->Active() || DynCDS->IsEmpty() || DynCDS->State() != TDataSetState::dsBrowse)
    return;
  const int key = CurrentKey();
  const QVariant own = DynCDS->FieldByName(field("Order"))->Value();
  // The first row cannot go up nor the last down, so a neighbour exists for the step below.
  if (up ? DynCDS->RecNo() <= 1 : DynCDS->RecNo() >= DynCDS->RecordCount())
    return;
  if (up)
    DynCDS->Prior();
  else
    DynCDS->Next();
  const QVariant other = DynCDS->FieldByName(field("Order"))->Value();
  // Both rows go to the server in one save, so that a refusal leaves no two
  // sets with one place.
  const bool autoApply = DynCDS->AutoApply;
  DynCDS->SetAutoApply(false);
  Finally restore{[&] { DynCDS->SetAutoApply(autoApply); }};
  DynCDS->DisableControls();
  Finally enable{[&] { DynCDS->EnableControls(); }};
  try {
    // The cursor stands on the neighbour, so that row is changed first. Moving B (order 20) up
    // past A (order 10): own is 20 and other is 10; A is posted with 20, then B with 10.
    DynCDS->Edit();
    DynCDS->FieldByName(field("Order"))->SetValue(own);
    DynCDS->Post();
    // Posting a new order can shift rows in the sorted view, so the moved set is found again by
    // key, not by stepping back.
    DynCDS->Locate(field("Key"), key);
    DynCDS->Edit();
    DynCDS->FieldByName(field("Order"))->SetValue(other);
    DynCDS->Post();
    // Zero tolerated errors: a nonzero count of failures becomes an exception and takes the same
    // way back as a failed post.
    if (DynCDS->ApplyUpdates(0) != 0)
      Abort();
  } catch (...) {
    // A failed post leaves the row in edit state, so that edit is cancelled before the posted but
    // unsaved changes are dropped. Automatic saving is still off here, because the restoring
    // guards run only after this handler.
    if (DynCDS->State() != TDataSetState::dsBrowse)
      DynCDS->Cancel();
    DynCDS->CancelUpdates();
    DynCDS->Locate(field("Key"), key);
    throw;
  }
  DynCDS->Locate(field("Key"), key);
}

void TSetListCDSFrame::reload() {
  DynCDS->Close();
  OpenData();
}

void TSetListCDSFrame::btn_EditByDlgClick(TObject*) {
  // The key is taken before the editor opens, because reload closes the dataset and loses the
  // cursor.
  const int key = CurrentKey();
  if (key <= 0)
    return;
  EditSet(key);
  reload();
  DynCDS->Locate(field("Key"), key);
}

void TSetListCDSFrame::btn_InsertClick(TObject*) {
  RequireAccApp().RequireRight(spec_.Define);
  NewSet();
  reload();
  // Rows are sorted by order, so this lands on the set with the highest order.
  DynCDS->Last();
}

void TSetListCDSFrame::btn_UpClick(TObject*) { move(true); }
void TSetListCDSFrame::btn_DownClick(TObject*) { move(false); }

void TSetListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  bool done = false;
  // This test must come before the later one for Enter: in select mode plain Enter chooses the
  // row, while Shift+Enter still opens the editor. Outside select mode both open the editor.
  if (key == 13 && aslcfOnlyShift(shift, -1) && selectMode_)
    done = ClickBarButton(tb_Master, btn_Select);
  else if (key == 38 && aslcfOnlyShift(shift, ssCtrl))
    done = ClickBarButton(tb_Master, btn_Up);
  else if (key == 40 && aslcfOnlyShift(shift, ssCtrl))
    done = ClickBarButton(tb_Master, btn_Down);
  else if (key == 13 && (aslcfOnlyShift(shift, -1) || aslcfOnlyShift(shift, ssShift))) {
    btn_EditByDlgClick(nullptr);
    done = true;
  } else if (key == 45 && aslcfOnlyShift(shift, -1) && DynCDS->State() == TDataSetState::dsBrowse) {
    btn_InsertClick(nullptr);
    done = true;
  }
  // A handled key is zeroed and kept from the base frame. If ClickBarButton returns false, the key
  // goes on to the base unchanged.
  if (done) {
    key = 0;
    return;
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

void TSetListCDSFrame::GetCloseAction(TCloseAction& action) {
  // The caller reads the chosen row after the window closed.
  action = caHide;
}

TAccSetListCDSFrame::TAccSetListCDSFrame(bool selectMode)
    : TSetListCDSFrame(kAccSets, accModule().dd_SimpleAccSet, selectMode) {}

QStringList TAccSetListCDSFrame::DfmResources() const {
  // The shared form text comes before the one of this kind, and both follow whatever the base
  // class lists.
  return TSetListCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TSetListCDSFrame.dfm"))
                                          << DfmResourceText(QStringLiteral(":/accountsforms/TAccSetListCDSFrame.dfm"));
}

TDetSetListCDSFrame::TDetSetListCDSFrame(bool selectMode)
    : TSetListCDSFrame(kDetSets, detModule().dd_SimpleDetSet, selectMode) {}

QStringList TDetSetListCDSFrame::DfmResources() const {
  return TSetListCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TSetListCDSFrame.dfm"))
                                          << DfmResourceText(QStringLiteral(":/accountsforms/TDetSetListCDSFrame.dfm"));
}

// The editor runs modally, so it has closed by the time btn_EditByDlgClick reads the list again.
void TAccSetListCDSFrame::EditSet(int key) { EditAccSet(key); }
void TAccSetListCDSFrame::NewSet() { NewAccSet(); }
void TDetSetListCDSFrame::EditSet(int key) { EditDetSet(key); }
void TDetSetListCDSFrame::NewSet() { NewDetSet(); }

bool SelectAccSet(int& key) {
  // Checked before the list is constructed, so a refused user causes no frame to be made;
  // SelectSetIn repeats the check for callers that bring their own list.
  RequireSetListRights(kAccSets);
  return SelectSetIn(TOwnedList<TAccSetListCDSFrame>(true).f, key);
}
bool SelectDetSet(int& key) {
  RequireSetListRights(kDetSets);
  return SelectSetIn(TOwnedList<TDetSetListCDSFrame>(true).f, key);
}
void ShowAccSetList(int key) {
  RequireSetListRights(kAccSets);
  ShowSetListAt(TOwnedList<TAccSetListCDSFrame>(false).f, key);
}
void ShowDetSetList(int key) {
  RequireSetListRights(kDetSets);
  ShowSetListAt(TOwnedList<TDetSetListCDSFrame>(false).f, key);
}
bool ChooseAccSet(int& key, QString& name) { return ChooseListedSet(kAccSets, key, name); }
bool ChooseDetSet(int& key, QString& name) { return ChooseListedSet(kDetSets, key, name); }

/*
 * Shows, edits, picks and prints the kinds of inventory sheets and requests. One shared list frame
 * holds the behaviour, and two subclasses supply the definition, condition, facilities, defaults
 * and dialog through virtual calls. A row goes from its insert defaults through the checks before
 * post; opening the dataset and applying updates then run the menu hook, which sits in one
 * process-wide slot. The entry points require the view right before a list is created, and the
 * pickers hand back key and code through references. The print templates repeat the class
 * condition and the ordering, but not the filter on disabled kinds.
 */
#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvArtKindsDD_DM.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/SimpleSelDlg.h"

// The shared grid, button and click handler are registered once here; the two list classes name
// this class as their base and register nothing of their own.
VIVUR_DEFINE_CLASS(TKindsListCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TKindsListCDSFrame>& b) {
  using F = TKindsListCDSFrame;
  b.MemberField("dbg_Kinds", &F::dbg_Kinds);
  b.MemberField("btn_Select", &F::btn_Select);
  b.Method("btn_SelectClick", &F::btn_SelectClick);
})
VIVUR_DEFINE_CLASS(TInvArtKindsRepCDSFrame, TKindsListCDSFrame, nullptr, [](TClassBuilder<TInvArtKindsRepCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TInvPreArtKindsRepCDSFrame, TKindsListCDSFrame, nullptr,
                   [](TClassBuilder<TInvPreArtKindsRepCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TInvArtKindsSlvCDSFrame, TInvDlgFrame, nullptr, [](TClassBuilder<TInvArtKindsSlvCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TInvPreArtKindsSlvCDSFrame, TInvDlgFrame, nullptr, [](TClassBuilder<TInvPreArtKindsSlvCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TInvArtKindsPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TInvArtKindsPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TInvPreArtKindsPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TInvPreArtKindsPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TInvArtKindsPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TInvArtKindsPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TInvPreArtKindsPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TInvPreArtKindsPrnDlg>&) {})

namespace {

// The rights to view the two lists, required by the entry points and by the print templates. The
// rights to insert, modify and delete come from Facility() instead.
enum : int { FacViewKinds = 419, FacViewPreKinds = 428 };
constexpr int InventorySW = 2;

// The slot is a function-local static, so it is built at its first use and can be filled during
// the start of the process, whatever the order of static initialisation.
TKindMenusRebuilder& rebuilder() {
  static TKindMenusRebuilder r;
  return r;
}


// Class 1 gives the issue kinds' definition; 0 and whatever other value arrives give the receipt
// kinds'. kindsFormKind makes the same split, so definition and form number stay in step.
TDataDef* kindsDef(int cls) {
  TInvArtKindsDD_DM& m = RequireInvArtKindsDD();
  return cls == 1 ? m.dd_ExtInvArtKinds : m.dd_RcvInvArtKinds;
}

int kindsFormKind(int cls) { return cls == 1 ? ExtKindsFormKind : RcvKindsFormKind; }

// The class condition of the sheet kinds' list and print.
QString classCondition(int cls, bool excludeDisabled) {
  // For class 1 without disabled kinds this gives "iak_Class = 1 and iak_PositionInMenu <> 3". In
  // SQL a null position fails the <> test too, so such a row would be left out along with the
  // disabled ones; NewRowDefaults writes 0 to keep new rows in.
  QString where = FormatV(QStringLiteral("%s = %d"), QStringLiteral("iak_Class"), cls);
  if (excludeDisabled)
    where += QStringLiteral(" and ") + FormatV(QStringLiteral("iak_PositionInMenu <> %d"), KindDisabledPosition);
  return where;
}

// The edits of a dialog laid out on the receipt kinds' definition show the
// issue kinds' choices and captions for class 1.
void rebindEdits(TComponent* owner, TDataSetDef* from, TDataSetDef* to) {
  // Walks the tree of owned components, so edits owned by nested components are reached as well.
  // Only controls bound to the "from" definition are changed; a control on another definition
  // keeps it.
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    TComponent* c = owner->Components(i);
    if (auto* edit = dynamic_cast<TZfdDBEdit*>(c); edit && edit->DataSetDef() == from)
      edit->SetDataSetDef(to);
    else if (auto* list = dynamic_cast<TZfdCheckListBox*>(c); list && list->DataSetDef() == from)
      list->SetDataSetDef(to);
    rebindEdits(c, from, to);
  }
}

// Yields the column set number the settings hold for a form number, or 0 when no settings are
// loaded.
int printForm(int kind) {
  TAccCltApp& a = RequireInvApp();
  return a.GetSettings() ? a.GetSettings()->GetMDDefNum(kind) : 0;
}

IAppServer* broker() { return static_cast<IAppServer*>(RequireInvApp().DCOMConn()); }

}  // namespace

// There is one slot: a second call replaces the earlier hook, and an empty function switches the
// rebuilding off.
void SetKindMenusRebuilder(TKindMenusRebuilder rebuild) { rebuilder() = std::move(rebuild); }

// The test is needed because calling an empty std::function throws std::bad_function_call.
void RebuildKindMenus(bool requests) {
  if (rebuilder())
    rebuilder()(requests);
}

// The base is built before the members, so its arguments are worked out from the parameter cls and
// not from the field Class, which has no value yet at that point.
TInvArtKindsParams::TInvArtKindsParams(int cls, bool excludeDisabled)
    : TReportParams(kindsDef(cls), kindsFormKind(cls), 3, false, nullptr),
      Class(cls),
      ExcludeDisabled(excludeDisabled) {}

TInvPreArtKindsParams::TInvPreArtKindsParams(bool excludeDisabled)
    : TReportParams(RequireInvArtKindsDD().dd_InvPreArtKinds, PreKindsFormKind, 3, false, nullptr),
      ExcludeDisabled(excludeDisabled) {}

// ---- the shared list ----

TKindsListCDSFrame::TKindsListCDSFrame(std::unique_ptr<TReportParams> params, bool pickerMode, const char* prefix)
    : TReportCDSFrame(std::move(params)), pickerMode_(pickerMode), prefix_(prefix) {
  // The handlers below capture this and call virtual methods such as NewRowDefaults and
  // IsRequests. That works because they run later, on dataset events; called straight from this
  // constructor, the subclass part would not exist yet.
  InitInvBaseForms();
  DynCDS->AfterInsert = [this](TDataSet*) {
    NewRowDefaults();
    // The next code is taken after the subclass defaults are in. ClearModified has to stay last,
    // because a field set after it would mark the row as modified again before the user has typed
    // anything.
    DynCDS->FieldByName(field("_Code"))->SetAsInteger(DynCDS->GetNextFieldNum(field("_Code")));
    DynCDS->ClearModified();
  };
  DynCDS->BeforePost = [this](TDataSet*) { CheckBeforePost(); };
  auto rebuild = [this] {
    if (rebuilder())
      rebuilder()(IsRequests());
  };
  // The menus are rebuilt after the open as well as after saved updates, so a hook that was filled
  // before the list opens sees both moments.
  DynCDS->AfterOpen = [rebuild](TDataSet*) { rebuild(); };
  DynCDS->OrvaAfterApplyUpdates = [rebuild](TOrvaCDS*, int, TDOMDocument&) { rebuild(); };
}

void TKindsListCDSFrame::DoCreate() {
  // The frame is registered with the dataset before the inherited creation runs. A design instance
  // leaves right after that, so it has no DlgFrame and none of the handlers set below.
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // Without full use of the module the dataset is read-only and the three editing buttons are
  // disabled, yet the list can still be browsed and picked from.
  const bool full = RequireInvApp().IsSWFullUse(InventorySW);
  DynCDS->ReadOnly = !full;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete})
    b->SetEnabled(full);
  // Grid editing starts on only for a maintenance list with full use. A picker starts with it off,
  // so the rows are in browse state, which the Enter and Escape handling in FrameKeyDown depends
  // on.
  btn_GridEdit->SetDown(full && !pickerMode_);
  btn_Select->SetVisible(pickerMode_);
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  DlgFrame = CreateDlgFrame();
  // A double click does what the list was opened for: it chooses the row in a picker and opens the
  // dialog of the kind otherwise.
  dbg_Kinds->OnDblClick = [this](TObject* s) {
    if (pickerMode_)
      btn_SelectClick(s);
    else
      btn_EditByDlgClick(s);
  };
}

void TKindsListCDSFrame::btn_EditByDlgClick(TObject*) {
  // DlgFrame is null in a design instance, and the dialog works on the list's own dataset, so both
  // are tested first.
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

void TKindsListCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  // The right is required inside the before-event, so an exception from it stops the insert before
  // a row exists. The edit and delete events follow the same pattern.
  RequireInvApp().RequireRight(Facility('I'));
}

void TKindsListCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  RequireInvApp().RequireRight(Facility('M'));
}

void TKindsListCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  RequireInvApp().RequireRight(Facility('D'));
  // The question comes after the right has been required, so a user refused by an exception is not
  // asked first. Abort raises the silent exception that cancels the delete without an error
  // message.
  if (!ConfirmDeleteAtCursor(u(ItemName())))
    Abort();
}

void TKindsListCDSFrame::CheckBeforePost() {
  // Only sheet kinds have counterparty kinds. The field is a set of choices held as a number, so 0
  // means nothing chosen and is refused just like null.
  if (!IsRequests()) {
    TField* opp = DynCDS->FieldByName(QStringLiteral("iak_OppKinds"));
    if (opp->IsNull() || opp->AsInteger() == 0)
      throw Exception(u(SNoOppKind));
  }
  TField* kinds = DynCDS->FieldByName(field("_TransKinds"));
  if (kinds->IsNull() || kinds->AsInteger() == 0)
    throw Exception(u(SNoTransKinds));
  TField* def = DynCDS->FieldByName(field("_DefaultTransKind"));
  if (def->IsNull())
    throw Exception(u(SNoDefaultTransKind));
  // The default is a bit position in the set of allowed kinds. With allowed kinds 5 (bits 0 and 2)
  // a default of 2 passes, as 5 & 4 is 4, while 1 is refused, as 5 & 2 is 0. The range 0 to 30 is
  // tested first to keep the shift inside a positive 32-bit int.
  const int position = def->AsInteger();
  if (position < 0 || position > 30 || (kinds->AsInteger() & (1 << position)) == 0)
    throw Exception(u(SDefaultNotAllowed));
  // Not a check but a completion: once the checks have passed, null stock codes of a sheet kind
  // are stored as 0.
  if (!IsRequests())
    for (const char* f : {"iak_StStockCode", "iak_EndStockCode"})
      if (DynCDS->FieldByName(QString::fromLatin1(f))->IsNull())
        DynCDS->FieldByName(QString::fromLatin1(f))->SetAsInteger(0);
}

void TKindsListCDSFrame::LocateNearestCode(int code) {
  // Integer division drops the last digit on each turn: 1234 tries 1234, 123, 12 and 1, then
  // reaches 0 and stops. A code of 0 or below tries nothing.
  for (; code > 0; code /= 10)
    if (DynCDS->Locate(field("_Code"), code))
      return;
}

void TKindsListCDSFrame::btn_SelectClick(TObject*) {
  // An empty or closed list has no row to hand back, so the picker stays open instead of answering
  // mrOk.
  if (pickerMode_ && DynCDS->Active() && !DynCDS->IsEmpty())
    SetModalResult(mrOk);
}

void TKindsListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Enter and Escape choose or cancel only while browsing. During an edit in a picker they fall
  // through to the inherited handler, so the keys still serve the edit.
  const bool browsing = DynCDS->State() == TDataSetState::dsBrowse;
  bool done = false;
  if (pickerMode_ && browsing && key == 13 && OnlyModifier(shift, -1)) {
    btn_SelectClick(btn_Select);
    done = true;
  } else if (pickerMode_ && browsing && key == 27) {
    SetModalResult(mrCancel);
    done = true;
  } else if (key == 13 && OnlyModifier(shift, ssShift)) {
    // Shift+Enter opens the dialog through its toolbar button in both modes; the key counts as
    // handled only if ClickBarButton says so.
    done = ClickBarButton(tb_Master, btn_EditByDlg);
  } else if (!pickerMode_ && key == 13 && OnlyModifier(shift, -1) && !btn_GridEdit->Down()) {
    // With grid editing off a request kind is edited through its dialog;
    // the sheet kinds' list takes the key without action.
    if (IsRequests())
      ClickBarButton(tb_Master, btn_EditByDlg);
    done = true;
  }
  if (done) {
    // Zeroing the key marks it as consumed, so the focused control does not act on it a second
    // time.
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

void TKindsListCDSFrame::GetCloseAction(TCloseAction& action) {
  // A picker is only hidden on close, because its caller still has to read the chosen row from it
  // after the modal result is set.
  if (pickerMode_)
    action = caHide;
  else
    TReportCDSFrame::GetCloseAction(action);
}

// ---- sheet kinds ----

TInvArtKindsRepCDSFrame::TInvArtKindsRepCDSFrame(bool pickerMode, int cls, bool excludeDisabled)
    : TKindsListCDSFrame(std::make_unique<TInvArtKindsParams>(cls, excludeDisabled), pickerMode, "iak") {}

QStringList TInvArtKindsRepCDSFrame::DfmResources() const {
  return TKindsListCDSFrame::DfmResources() << InvBaseFormText("TInvArtKindsRepCDSFrame");
}

// The grid gets its definition before the inherited creation runs, so the shared set-up already
// works with the columns of the right class.
void TInvArtKindsRepCDSFrame::DoCreate() {
  // One form for both classes: the grid takes the class's definition.
  if (dbg_Kinds)
    dbg_Kinds->SetDataSetDef(Class() == 1 ? RequireInvArtKindsDD().dsd_ExtInvArtKinds
                                          : RequireInvArtKindsDD().dsd_RcvInvArtKinds);
  TKindsListCDSFrame::DoCreate();
}

void TInvArtKindsRepCDSFrame::AfterConstruction() {
  TKindsListCDSFrame::AfterConstruction();
  SetCaption(Class() == 1 ? u("انواع برگههاي خروج") : u("انواع برگههاي ورود"));
}

// The cast holds because the constructor always passes a TInvArtKindsParams to the base.
int TInvArtKindsRepCDSFrame::Class() const { return static_cast<TInvArtKindsParams*>(Params.get())->Class; }

// Both ApplyParams call this before setting their condition; if the dataset has no definition, it
// does nothing.
void TKindsListCDSFrame::UseEveryField() {
  // The list's rows carry every column: the dialog and the form choices
  // edit what the grid does not show.
  if (TDataSetDef* def = DynCDS->GetDataSetDef(nullptr))
    for (int i = 0; i < def->Fields()->Count(); ++i)
      def->UseFieldByName(def->Fields()->GetItem(i)->FieldName, true);
}

void TInvArtKindsRepCDSFrame::ApplyParams() {
  UseEveryField();
  const auto* p = static_cast<TInvArtKindsParams*>(Params.get());
  // The condition is set whole rather than added to, so applying the parameters again does not
  // pile up conditions.
  DynCDS->SetWhereStr(classCondition(p->Class, p->ExcludeDisabled));
  DynCDS->SetOrderByStr(QStringLiteral("iak_Code"));
}

// Insert asks for 421 and modify for 420; whatever other letter comes is treated as delete, 422.
int TInvArtKindsRepCDSFrame::Facility(char op) const { return op == 'I' ? 421 : op == 'M' ? 420 : 422; }

void TInvArtKindsRepCDSFrame::NewRowDefaults() {
  // A new row must carry the class of the list, or it would not meet the list's own condition at
  // the next load. Position 0 differs from the disabling 3, so the new kind starts enabled.
  DynCDS->FieldByName(QStringLiteral("iak_Class"))->SetAsInteger(Class());
  for (const char* f : {"iak_StStockCode", "iak_EndStockCode", "iak_PositionInMenu"})
    DynCDS->FieldByName(QString::fromLatin1(f))->SetAsInteger(0);
  DynCDS->FieldByName(QStringLiteral("iak_NumberByStock"))->SetAsBoolean(false);
}

// ---- request kinds ----

TInvPreArtKindsRepCDSFrame::TInvPreArtKindsRepCDSFrame(bool pickerMode, bool excludeDisabled)
    : TKindsListCDSFrame(std::make_unique<TInvPreArtKindsParams>(excludeDisabled), pickerMode, "ipak") {}

QStringList TInvPreArtKindsRepCDSFrame::DfmResources() const {
  return TKindsListCDSFrame::DfmResources() << InvBaseFormText("TInvPreArtKindsRepCDSFrame");
}

void TInvPreArtKindsRepCDSFrame::AfterConstruction() {
  TKindsListCDSFrame::AfterConstruction();
  SetCaption(u("انواع برگههاي درخواست"));
}

void TInvPreArtKindsRepCDSFrame::ApplyParams() {
  UseEveryField();
  const auto* p = static_cast<TInvPreArtKindsParams*>(Params.get());
  // An empty condition lists every request kind. With disabled kinds left out it becomes
  // "ipak_PositionInMenu <> 3".
  DynCDS->SetWhereStr(p->ExcludeDisabled ? FormatV(QStringLiteral("ipak_PositionInMenu <> %d"), KindDisabledPosition)
                                         : QString());
  DynCDS->SetOrderByStr(QStringLiteral("ipak_Code"));
}

int TInvPreArtKindsRepCDSFrame::Facility(char op) const { return op == 'I' ? 430 : op == 'M' ? 429 : 431; }

void TInvPreArtKindsRepCDSFrame::NewRowDefaults() {
  DynCDS->FieldByName(QStringLiteral("ipak_PositionInMenu"))->SetAsInteger(0);
}

TInvDlgFrame* TInvArtKindsRepCDSFrame::CreateDlgFrame() { return Create<TInvArtKindsSlvCDSFrame>(this); }

// The template gets the class from the list, so the print covers the same class as the rows on
// screen.
TPrnTemplate* TInvArtKindsRepCDSFrame::CreatePrnTemplate() { return Create<TInvArtKindsPrnTmpl>(nullptr, Class()); }

TZpdPrintDlg* TInvArtKindsRepCDSFrame::CreatePrnDlg() { return Create<TInvArtKindsPrnDlg>(nullptr); }

TInvDlgFrame* TInvPreArtKindsRepCDSFrame::CreateDlgFrame() { return Create<TInvPreArtKindsSlvCDSFrame>(this); }

TPrnTemplate* TInvPreArtKindsRepCDSFrame::CreatePrnTemplate() { return Create<TInvPreArtKindsPrnTmpl>(nullptr); }

TZpdPrintDlg* TInvPreArtKindsRepCDSFrame::CreatePrnDlg() { return Create<TInvPreArtKindsPrnDlg>(nullptr); }

// ---- the dialogs of one kind ----

TInvArtKindsSlvCDSFrame::TInvArtKindsSlvCDSFrame(TInvArtKindsRepCDSFrame* list)
    : TInvDlgFrame(
          list, list->ZfdCDS,
          RequireInvApp().GetSettings()->GetFormDefNum(list->Class() == 1 ? ExtKindDlgFormKind : RcvKindDlgFormKind),
          nullptr, nullptr, 3),
      class_(list->Class()) {
  // The class reaches the base through list->Class(), since class_ is set only after the base has
  // been built. The dialog shares the list's dataset, so edits made here are edits of the list's
  // current row.
  InitInvBaseForms();
}

TInvArtKindsSlvCDSFrame* TInvArtKindsSlvCDSFrame::CreateForDefinitions(int cls) {
  // No open list is at hand here, so a fresh maintenance list of the class is made to supply the
  // dataset and the class.
  return OnOwnList<TInvArtKindsSlvCDSFrame>(new TInvArtKindsRepCDSFrame(false, cls));
}

QStringList TInvArtKindsSlvCDSFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << InvBaseFormText("TInvArtKindsSlvCDSFrame");
}

void TInvArtKindsSlvCDSFrame::DoCreate() {
  // The form is laid out on the receipt kinds' definition. For issue kinds the edits are moved
  // over before the inherited creation, so that it meets them already bound to the right
  // definition.
  if (class_ == 1)
    rebindEdits(this, RequireInvArtKindsDD().dsd_RcvInvArtKinds, RequireInvArtKindsDD().dsd_ExtInvArtKinds);
  TInvDlgFrame::DoCreate();
}

TInvPreArtKindsSlvCDSFrame::TInvPreArtKindsSlvCDSFrame(TInvPreArtKindsRepCDSFrame* list)
    : TInvDlgFrame(list, list->ZfdCDS, RequireInvApp().GetSettings()->GetFormDefNum(PreKindDlgFormKind), nullptr,
                   nullptr, 3) {
  InitInvBaseForms();
}

TInvPreArtKindsSlvCDSFrame* TInvPreArtKindsSlvCDSFrame::CreateForDefinitions() {
  return OnOwnList<TInvPreArtKindsSlvCDSFrame>(new TInvPreArtKindsRepCDSFrame(false));
}

QStringList TInvPreArtKindsSlvCDSFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << InvBaseFormText("TInvPreArtKindsSlvCDSFrame");
}

// ---- the prints ----

namespace {

TDataDef* requireKindsView(int cls) {
  // This runs while the arguments of the base constructor are evaluated, so an exception for a
  // missing right stops the print before the template is built.
  RequireInvApp().RequireRight(FacViewKinds);
  return kindsDef(cls);
}

TDataDef* requirePreKindsView() {
  RequireInvApp().RequireRight(FacViewPreKinds);
  return RequireInvArtKindsDD().dd_InvPreArtKinds;
}

}  // namespace

TInvArtKindsPrnTmpl::TInvArtKindsPrnTmpl(TComponent* owner, int cls)
    : TSimpleTemplate(owner, true, kindsFormKind(cls), printForm(kindsFormKind(cls)), RequireInvApp().SingleMDCDS(),
                      RequireInvApp().SingleZpdCDS(), broker(), requireKindsView(cls)),
      class_(cls) {}

// Here the class is not passed but recognised: a definition that is the module's issue kinds
// definition means 1, another one means 0.
TInvArtKindsPrnTmpl::TInvArtKindsPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef), class_(dataDef == RequireInvArtKindsDD().dd_ExtInvArtKinds ? 1 : 0) {}

void TInvArtKindsPrnTmpl::AfterConstruction() {
  TSimpleTemplate::AfterConstruction();
  // The designers' template reads no data.
  if (!DynCDS)
    return;
  // The flag is false, so the print lists disabled kinds too, even when the list it was started
  // from leaves them out.
  DynCDS->SetWhereStr(classCondition(class_, false));
  DynCDS->SetOrderByStr(QStringLiteral("iak_Code"));
}

TInvPreArtKindsPrnTmpl::TInvPreArtKindsPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, PreKindsFormKind, printForm(PreKindsFormKind), RequireInvApp().SingleMDCDS(),
                      RequireInvApp().SingleZpdCDS(), broker(), requirePreKindsView()) {}

TInvPreArtKindsPrnTmpl::TInvPreArtKindsPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef) {}

void TInvPreArtKindsPrnTmpl::AfterConstruction() {
  TSimpleTemplate::AfterConstruction();
  if (!DynCDS)
    return;
  DynCDS->SetOrderByStr(QStringLiteral("ipak_Code"));
}

TInvArtKindsPrnDlg::TInvArtKindsPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

void TInvArtKindsPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(u(SKindsPrintTitle));
  // The page is activated only if the form has it; otherwise the dialog opens on whatever page it
  // starts with.
  if (ts_PrintSetup)
    PageCtrl->SetActivePage(ts_PrintSetup);
}

TInvPreArtKindsPrnDlg::TInvPreArtKindsPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

void TInvPreArtKindsPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(u(SPreKindsPrintTitle));
  if (ts_PrintSetup)
    PageCtrl->SetActivePage(ts_PrintSetup);
}

// ---- entry points ----


TInvArtKindsRepCDSFrame* OpenInvArtKindsList(int cls, int key) {
  // The right is required before the frame is created, so a refusal leaves no half-made list
  // behind.
  RequireInvApp().RequireRight(FacViewKinds);
  return ShowListFrame(Create<TInvArtKindsRepCDSFrame>(false, cls), "iak_Key", key);
}

bool SelectInvArtKindByDlg(int cls, int& code, bool excludeDisabled, int& key) {
  if (cls == -1) {
    auto* dlg = Create<TSimpleSelDlg>(nullptr);
    // The guard frees the dialog on both ways out of this block, the cancel as well as the normal
    // end, and so only after the selected value has been read.
    struct Free {
      TSimpleSelDlg* d;
      ~Free() { d->Free(); }
    } free{dlg};
    dlg->SetCaption(u(SChooseKindClass));
    dlg->SetTitle(u(SKindClassList));
    dlg->ClearItems();
    for (int c = 0; c < 8; ++c)
      dlg->AddItem(GetInvArtClassCaption(c), c);
    dlg->FitListWidth();
    dlg->SelectValue(0);
    if (dlg->ShowModal() != mrOk)
      return false;
    // The chosen class replaces -1 and runs on into the branches below: picking 6 takes the direct
    // query, picking 0 or 1 opens the picker.
    cls = dlg->GetSelectedValue();
  }
  // These classes are answered straight from the table, without a list: the first row found
  // supplies key and code.
  if (cls >= 2 && cls <= 7) {
    QString sql = QStringLiteral("iak_Key, iak_Code from _InvArtKinds where (iak_Class = ?)");
    if (excludeDisabled)
      sql += FormatV(QStringLiteral(" and (iak_PositionInMenu <> %d)"), KindDisabledPosition);
    TOrvaCDS& q = *RequireInvApp().ReqCDS();
    // The request dataset is shared by the application, so it is closed before it gets new text
    // and parameters and closed again once the row has been read.
    q.Close();
    q.ProviderName = QStringLiteral("_FreeCmdDP");
    q.CommandText = sql;
    q.PacketRecords = -1;
    q.Params().Clear();
    q.Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = cls;
    q.Open();
    const bool found = !q.Eof();
    if (found) {
      // Columns are read by position, so this order must match the column list in the statement:
      // key first, then code.
      key = q.Fields()[0]->AsInteger();
      code = q.Fields()[1]->AsInteger();
    }
    q.Close();
    // With no row found, key and code keep the caller's values and the result is false. The
    // message depends on whether disabled kinds were being left out.
    if (!found)
      ShowMessageDlg(excludeDisabled ? u(SKindDisabled) : FormatV(QString::fromLatin1(SKindOfClassMissing), cls),
                     mtError, MsgBtn(mbOK));
    return found;
  }
  RequireInvApp().RequireRight(FacViewKinds);
  // The list is built in picker mode, and key and code are passed by reference for the chosen row
  // to be written into.
  return PickFromList(Create<TInvArtKindsRepCDSFrame>(true, cls, excludeDisabled), "iak_Key", "iak_Code", key, code);
}

TInvPreArtKindsRepCDSFrame* OpenInvPreArtKindsList(int key) {
  RequireInvApp().RequireRight(FacViewPreKinds);
  return ShowListFrame(Create<TInvPreArtKindsRepCDSFrame>(false), "ipak_Key", key);
}

bool SelectInvPreArtKindByDlg(int& code, int& key, bool excludeDisabled) {
  RequireInvApp().RequireRight(FacViewPreKinds);
  return PickFromList(Create<TInvPreArtKindsRepCDSFrame>(true, excludeDisabled), "ipak_Key", "ipak_Code", key, code);
}

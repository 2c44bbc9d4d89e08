/*
 * Lists, edits and prints one dataset of wage event kinds. The list frame hooks its dataset in the
 * constructor and settles in DoCreate what may be edited; the row dialog works on the same
 * dataset, so changes made there meet the list's Before handlers too. Printing runs apart from
 * this: LoadSetup fills the print dialog's pages from the template's Params, CheckSetup tests the
 * code range, and ApplySetup writes range and sort order back before PrepareQuery turns Params
 * into the template's conditions and order. Living lists stand in a shared vector, through which
 * ShowList finds one already open.
 */
#include "payroll/definitions/ui/WTransKindsCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "ui/framework/CodeListFrames.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <algorithm>
#include <vector>

// Stays at global scope, because Q_INIT_RESOURCE cannot be used inside a namespace.
static void initWDefsFormResources() { Q_INIT_RESOURCE(wdefsforms); }

VIVUR_DEFINE_CLASS(TWTransKindsCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TWTransKindsCDSFrame>& b) {
  using F = TWTransKindsCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
  b.MemberField("btn_Select", &F::btn_Select);
  b.Method("btn_SelectClick", &F::btn_SelectClick);
  b.Method("btn_EditByDlgClick", &F::btn_EditByDlgClick);
})
VIVUR_DEFINE_CLASS(TWTransKindsDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TWTransKindsDlgFrame>&) {})
VIVUR_DEFINE_CLASS(TWTransKindsPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TWTransKindsPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWTransKindsPrnContentFrame, TFrame, CreatableFactory<TWTransKindsPrnContentFrame>(),
                   [](TClassBuilder<TWTransKindsPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TWTransKindsPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TWTransKindsPrnDlg>&) {})

namespace {

// The payroll's software kind: its full use edits the list.
constexpr int kWtkPayrollSW = 4;
// Facility numbers asked of the application; printing needs both view and print.
constexpr int kWtkView = 994, kWtkDelete = 995, kWtkNew = 996, kWtkEdit = 997, kWtkPrint = 973;

QString wtk(const char* s) { return QString::fromUtf8(s); }

// For code that cannot go on without the application. wtkRebuildMenus and wtkDlgForm test the
// pointer themselves instead, so they also work when there is none.
TAccCltApp& wtkApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

TDataDef* wtkDataDef() { return WPrgsDD().dd_WTransKinds; }

// Plain pointers, not owned: the constructor adds a list and the destructor takes it out. Choosers
// are in here too, so a reader has to filter.
std::vector<TWTransKindsCDSFrame*>& wtkLists() {
  static std::vector<TWTransKindsCDSFrame*> lists;
  return lists;
}

// The main window's event menus follow the kinds as read or saved.
void wtkRebuildMenus() {
  // Called from dataset events, which may come before login or before a handler is set; both cases
  // do nothing.
  if (TAccCltApp* a = AccCltApp(); a && a->IsLoggedIn() && a->RebuildMenus)
    a->RebuildMenus();
}

}  // namespace

// ---- the list ----

TWTransKindsCDSFrame::TWTransKindsCDSFrame(bool chooser)
    : TReportCDSFrame(std::make_unique<TReportParams>(wtkDataDef(), WTransKindsListKind, 0, false, nullptr)),
      chooser_(chooser) {
  // The form resources have to be registered before DfmResources reads from them.
  initWDefsFormResources();
  MstSearchField = QStringLiteral("trk_Name");
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  // Opening picks up kinds changed elsewhere; the hook below covers changes saved from this list.
  DynCDS->AfterOpen = [](TDataSet*) { wtkRebuildMenus(); };
  DynCDS->OrvaAfterApplyUpdates = [](TOrvaCDS*, int, TDOMDocument&) { wtkRebuildMenus(); };
  wtkLists().push_back(this);
}

// A freed list leaves the lists the next opening looks through.
TWTransKindsCDSFrame::~TWTransKindsCDSFrame() {
  auto& lists = wtkLists();
  lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
}

QStringList TWTransKindsCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wdefsforms/TWTransKindsCDSFrame.dfm"));
}

void TWTransKindsCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(wtk(SWTransKindsTitle));
}

int TWTransKindsCDSFrame::CurrentKey() const { return CurrentRowInt(*DynCDS, QStringLiteral("trk_Key")); }

int TWTransKindsCDSFrame::CurrentCode() const { return CurrentRowInt(*DynCDS, QStringLiteral("trk_Code")); }

bool TWTransKindsCDSFrame::LocateCode(int code) { return LocateCodeOrItsHead(*DynCDS, QStringLiteral("trk_Code"), code); }

void TWTransKindsCDSFrame::ApplyParams() {
  DynCDS->SetOrderByStr(QStringLiteral("trk_Code"));
  // The key, code and name serve the commands whether shown or not.
  if (TDataSetDef* def = DynCDS->GetDataSetDef(nullptr))
    for (const char* name : {"trk_Key", "trk_Code", "trk_Name"})
      def->UseFieldByName(QString::fromLatin1(name), true);
}

void TWTransKindsCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here: it asks the application nothing and has no row dialog, so
  // DlgFrame stays null.
  if (DesignInstance)
    return;
  SetCaption(wtk(SWTransKindsTitle));
  const bool editable = wtkApp().IsSWFullUse(kWtkPayrollSW);
  // The dataset and the three buttons follow the same flag, so no button offers a change the
  // dataset would refuse.
  DynCDS->ReadOnly = !editable;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete})
    b->SetEnabled(editable);
  // The grid-edit button starts pressed on an editable screen but not in a chooser, where the user
  // comes to pick a row.
  btn_GridEdit->SetDown(editable && !chooser_);
  btn_Select->SetVisible(chooser_);
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  // Made once with the list and not shown yet; btn_EditByDlgClick shows it on demand.
  DlgFrame = Create<TWTransKindsDlgFrame>(this);
  dbg_List->OnDblClick = [this](TObject* s) {
    if (chooser_)
      btn_SelectClick(s);
    else
      btn_EditByDlgClick(s);
  };
}

void TWTransKindsCDSFrame::GetCloseAction(TCloseAction& action) {
  // The chooser's caller reads the chosen row after the window closed.
  if (chooser_)
    action = caHide;
  else
    TReportCDSFrame::GetCloseAction(action);
}

void TWTransKindsCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // The keys common to code lists are tried first; a key they do not take goes on to the inherited
  // handling.
  if (!HandleCodeListKey(*this, chooser_, btn_Select, key, shift))
    TReportCDSFrame::FrameKeyDown(key, shift);
}

// ---- rights and new rows ----

void TWTransKindsCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  // Asked at the dataset event and not at a button, so an insert started from the grid or from the
  // row dialog is covered as well.
  wtkApp().RequireRight(kWtkNew);
}

void TWTransKindsCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  // A right separate from that for new rows: a user who may add kinds can still be refused here.
  wtkApp().RequireRight(kWtkEdit);
}

void TWTransKindsCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  // The kind's fields first, before any right is asked.
  const int key = CurrentKey();
  // Counted over the field definitions of the manager, not by a query on the list's dataset. A
  // field belongs to the kind when its TransKindKey equals trk_Key; the visible trk_Code plays no
  // part.
  const TWCltFieldMngr& fields = WCltFieldMngrs().Trans;
  int count = 0;
  for (int i = 0; i < fields.Count(); ++i)
    if (const auto* f = dynamic_cast<const TWTransFieldDef*>(fields.Items(i)); f && f->TransKindKey == key)
      ++count;
  // With three such fields the message carries the number 3 and the delete ends here, whatever
  // rights the user has.
  if (count > 0)
    throw Exception(Format(wtk(SWTransKindHasFieldsCantDelete), {count}));
  wtkApp().RequireRight(kWtkDelete);
  // Asked last, so nobody confirms a delete that would then be refused. Anything but Yes, closing
  // the box included, ends in Abort, which cancels the delete without an error message.
  if (ShowMessageDlg(wtk(SWTransKindDeleteConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TWTransKindsCDSFrame::DynCDSAfterInsert(TDataSet*) {
  // These values are written through the fields, which marks the row as modified; ClearModified
  // therefore has to stay behind the last of them.
  DynCDS->FieldByName(QStringLiteral("trk_DefSeries"))->SetAsInteger(1);
  DynCDS->FieldByName(QStringLiteral("trk_IsContract"))->SetAsBoolean(false);
  DynCDS->FieldByName(QStringLiteral("trk_Restricted"))->SetAsBoolean(false);
  DynCDS->FieldByName(QStringLiteral("trk_Code"))->SetAsInteger(DynCDS->GetNextFieldNum(QStringLiteral("trk_Code")));
  // An untouched new row is no change.
  DynCDS->ClearModified();
}

// ---- commands ----

void TWTransKindsCDSFrame::btn_SelectClick(TObject*) {
  // On a closed or empty list there is no row to hand back, so the click does nothing and the
  // chooser stays open.
  if (DynCDS->Active() && !DynCDS->IsEmpty())
    SetModalResult(mrOk);
}

void TWTransKindsCDSFrame::btn_EditByDlgClick(TObject*) {
  // DlgFrame is null on a design instance, and a list that is not open has no row to edit.
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

// ---- print ----

TPrnTemplate* TWTransKindsCDSFrame::CreatePrnTemplate() { return Create<TWTransKindsPrnTmpl>(nullptr); }

void TWTransKindsCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TWTransKindsPrnTmpl*>(tmpl);
  if (!t)
    return;
  // The conditions are rebuilt from Params before the preview; a template of another class is left
  // alone.
  t->PrepareQuery();
  PreviewOverList(t, this);
}

TZpdPrintDlg* TWTransKindsCDSFrame::CreatePrnDlg() { return Create<TWTransKindsPrnDlg>(nullptr); }

// ---- entry points ----

TWTransKindsCDSFrame* TWTransKindsCDSFrame::ShowList() {
  wtkApp().RequireRight(kWtkView);
  // Choosers are passed over because they serve a waiting caller, and so are lists whose dataset
  // is not open.
  for (TWTransKindsCDSFrame* f : wtkLists())
    if (!f->chooser_ && f->DynCDS->Active()) {
      // Without a main form the list found is still returned, only not brought to the front.
      if (TParentForm* form = FindMainParentForm())
        form->ActivateFrameOfClass(f->ClassInfo());
      return f;
    }
  auto* f = Create<TWTransKindsCDSFrame>(false);
  try {
    f->RunReport(false, false);
  } catch (...) {
    // Nobody else holds the frame yet. Freeing it also runs the destructor, which takes it out of
    // wtkLists, so no dead pointer stays behind for the next ShowList.
    f->Free();
    throw;
  }
  return f;
}

bool TWTransKindsCDSFrame::SelectKind(int& key, int& code) {
  wtkApp().RequireRight(kWtkView);
  auto* f = Create<TWTransKindsCDSFrame>(true);
  // Locating is passed as a callback because it needs the opened list. The incoming code only
  // places the cursor; key is purely a result, and both are written by the second callback, so a
  // cancelled choice leaves the caller's values as they were.
  return RunCodeListChooser(
      f, [&] { f->LocateCode(code); },
      [&] {
        key = f->CurrentKey();
        code = f->CurrentCode();
      });
}

// ---- the dialog of one row ----

namespace {

// A free function because its result is needed in the base class initialiser. It gives 0 without
// an application or settings, where wtkApp would throw.
int wtkDlgForm() {
  TAccCltApp* a = AccCltApp();
  return a && a->Settings ? a->Settings->GetFormDefNum(WTransKindsDlgKind) : 0;
}

}  // namespace

TWTransKindsDlgFrame::TWTransKindsDlgFrame(TWTransKindsCDSFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, wtkDlgForm(), nullptr, nullptr, -1) {
  initWDefsFormResources();
}

QStringList TWTransKindsDlgFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wdefsforms/TWTransKindsDlgFrame.dfm"));
}

void TWTransKindsDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  FloatAsDialog();
  KeepInsertDeleteOnly(*this);
  // The same test as in the list's DoCreate, repeated because these buttons are the dialog's own
  // and the list's disabling does not reach them.
  const bool editable = wtkApp().IsSWFullUse(kWtkPayrollSW);
  btn_Insert->SetEnabled(editable);
  btn_Delete->SetEnabled(editable);
}

TWTransKindsDlgFrame* TWTransKindsDlgFrame::CreateForDefinitions() {
  // The new list is handed over at once and belongs to the dialog from then on; it is made as a
  // screen, not as a chooser.
  return OnOwnList<TWTransKindsDlgFrame>(new TWTransKindsCDSFrame(false));
}

// ---- the print ----

namespace {

// Runs while the base constructor's arguments are evaluated, so a refused right stops the template
// before any of it is built.
TDataDef* wtkViewForPrint() {
  TAccCltApp& a = wtkApp();
  a.RequireRight(kWtkView);
  a.RequireRight(kWtkPrint);
  return wtkDataDef();
}

int wtkPrintForm() {
  TAccCltApp& a = wtkApp();
  return a.Settings ? a.Settings->GetMDDefNum(WTransKindsListKind) : 0;
}

}  // namespace

TWTransKindsPrnParams::TWTransKindsPrnParams(TComponent* owner) {
  FilterDef = Create<TFilterDef>(owner);
  FilterDef->Kind = WTransKindsFilterKind;
  SortDef = Create<TSortDef>(owner);
}

// Both bounds are inclusive and each is optional. StCode 10 with EndCode 20 adds trk_Code >= 10
// and trk_Code <= 20 to the filter's conditions; StCode 0 with EndCode 20 adds only the second.
// Without a dataset definition the filter is left out and the range alone remains.
QString TWTransKindsPrnParams::WhereText(TDataSetDef* dsd) const {
  QString where = dsd ? FilterDef->AsWhereStr(dsd, false) : QString();
  if (StCode > 0)
    TOrvaVQParams::AddAndCondition(where, FormatV(QStringLiteral("%s >= %d"), QStringLiteral("trk_Code"), StCode));
  if (EndCode > 0)
    TOrvaVQParams::AddAndCondition(where, FormatV(QStringLiteral("%s <= %d"), QStringLiteral("trk_Code"), EndCode));
  return where;
}

QString TWTransKindsPrnParams::OrderText(TDataSetDef* dsd) const {
  QString order = dsd ? SortDef->AsOrderStr(dsd, false, true) : QString();
  // Added behind the user's fields, so kinds equal in those come out by code; with no fields
  // chosen, the code alone gives the order.
  AddOrderByField(order, QStringLiteral("trk_Code"), false);
  return order;
}

TWTransKindsPrnTmpl::TWTransKindsPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, WTransKindsListKind, wtkPrintForm(), wtkApp().SingleMDCDS(), wtkApp().SingleZpdCDS(),
                      static_cast<IAppServer*>(wtkApp().DCOMConn()), wtkViewForPrint()),
      Params(std::make_unique<TWTransKindsPrnParams>(this)) {
  // Params exists only once the initialisers are done, so the first query is prepared here.
  PrepareQuery();
}

// Asks for no right and makes no Params. PrepareQuery therefore does nothing on such a template,
// and the print dialog passes over its own pages.
TWTransKindsPrnTmpl::TWTransKindsPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : wtkDataDef()) {}

TWTransKindsPrnTmpl::~TWTransKindsPrnTmpl() = default;

void TWTransKindsPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The spreadsheet's path: the refusal as an error.
  TAccCltApp& a = wtkApp();
  // Both rights are checked ahead of the inherited call, so a refused user gets no parameters
  // made.
  a.CheckRight(kWtkView);
  a.CheckRight(kWtkPrint);
  TSimpleTemplate::CreateParams(dataDef);
}

void TWTransKindsPrnTmpl::PrepareQuery() {
  if (!DynCDS || !Params)
    return;
  // Both texts are built afresh from Params, so calling this again after a change does not pile up
  // conditions.
  TDataSetDef* dsd = DynCDS->GetDataSetDef();
  DynCDS->SetWhereStr(Params->WhereText(dsd));
  DynCDS->SetOrderByStr(Params->OrderText(dsd));
}

// ---- the print dialog ----

void TWTransKindsPrnContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  auto* st = PlaceControl<TLabel>(this, this, "lbl_StCode", 10, 10, 110, 20);
  st->SetCaption(wtk("محدوده کد از"));
  edt_StCode = PlaceControl<TZfdNumEdit>(this, this, "edt_StCode", 130, 10, 90, 24);
  // Codes are whole numbers, so neither field takes decimals.
  edt_StCode->SetFracCount(0);
  auto* end = PlaceControl<TLabel>(this, this, "lbl_EndCode", 230, 10, 30, 20);
  end->SetCaption(wtk("تا"));
  edt_EndCode = PlaceControl<TZfdNumEdit>(this, this, "edt_EndCode", 270, 10, 90, 24);
  edt_EndCode->SetFracCount(0);
  // Each code's ellipsis opens the kinds' chooser on the code typed.
  for (TZfdNumEdit* edit : {edt_StCode, edt_EndCode}) {
    edit->EllipsisBtn()->SetExists(true);
    // The edit is captured by value, since the loop variable is gone when the click comes. A
    // negative entry opens the chooser on 0; the key is needed for the call and then dropped.
    edit->EllipsisBtn()->OnClick = [edit](TObject*) {
      int key = 0, code = std::max(0, edit->GetAsInteger());
      if (TWTransKindsCDSFrame::SelectKind(key, code))
        edit->SetAsInteger(code);
    };
  }
}

// An open bound, stored as 0, is not written, so its field stays as it is instead of showing a 0.
void TWTransKindsPrnContentFrame::LoadFrom(const TWTransKindsPrnParams& p) {
  if (p.StCode > 0)
    edt_StCode->SetAsInteger(p.StCode);
  if (p.EndCode > 0)
    edt_EndCode->SetAsInteger(p.EndCode);
}

void TWTransKindsPrnContentFrame::Check() const {
  const int st = edt_StCode->GetAsInteger(), end = edt_EndCode->GetAsInteger();
  // Compared only when both bounds are set: 20 to 10 is refused, 20 to 20 passes, and 20 to 0
  // passes because the end is open.
  if (st > 0 && end > 0 && end < st)
    throw Exception(FormatV(wtk(SBadWTransKindsPrnCodes), wtk(SWTransKindWord)));
}

void TWTransKindsPrnContentFrame::ApplyTo(TWTransKindsPrnParams& p) const {
  // A negative entry becomes 0 and so means an open bound, in line with WhereText.
  p.StCode = std::max(0, edt_StCode->GetAsInteger());
  p.EndCode = std::max(0, edt_EndCode->GetAsInteger());
}

void TWTransKindsPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(wtk(SWTransKindsPrintCaption));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TWTransKindsPrnContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_SortOrder = AddPage(this, PageCtrl, "ts_SortOrder", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(this, ts_SortOrder, "SortFrame");
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TWTransKindsPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  // A target of another class, or a template without Params, leaves these pages as they were
  // built.
  if (auto* t = dynamic_cast<TWTransKindsPrnTmpl*>(tpl); t && t->Params && t->DynCDS) {
    TDataSetDef* dsd = t->DynCDS->GetDataSetDef();
    ContentFrame->LoadFrom(*t->Params);
    FilterFrame->LoadFilterDef(dsd, t->Params->FilterDef, true);
    SortFrame->LoadFields(t->Params->SortDef, dsd, true, true);
  }
}

void TWTransKindsPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  // Reads the controls, not Params: a reversed range raises here while the template still has its
  // earlier range.
  ContentFrame->Check();
}

void TWTransKindsPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  if (auto* t = dynamic_cast<TWTransKindsPrnTmpl*>(tpl); t && t->Params && t->DynCDS) {
    ContentFrame->ApplyTo(*t->Params);
    t->Params->SortDef->SetSortList(SortFrame->GetSortList(), t->DynCDS->GetDataSetDef());
    // Has to follow the changes to Params, as the dataset keeps its old conditions and order until
    // the query is prepared again.
    t->PrepareQuery();
  }
}

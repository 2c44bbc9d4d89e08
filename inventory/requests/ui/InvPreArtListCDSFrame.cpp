/*
 * Shows the goods-request sheets as a read-only list that also works as a modal picker, together
 * with its parameter dialog, print template and print dialog. A TInvPreArtListParams object
 * carries the user's choices: a dialog loads them into its controls, checks them and writes them
 * back, then ApplyAll turns them into the clauses of a dataset definition. The list and the print
 * template each hold their own such object. Row actions read the current row of DynCDS and pass
 * its keys to the request editor. The entry points at the end open, pick from or refresh the list.
 */
#include "inventory/requests/ui/InvPreArtListCDSFrame.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/documents/InvRenumRequests.h"
#include "inventory/documents/ui/InvArtMissingDlgs.h"
#include "inventory/documents/ui/InvDocListFrames.h"
#include "inventory/documents/ui/InvRenumDlg.h"
#include "inventory/requests/ui/InvPreArtCDSFrame.h"
#include "inventory/requests/ui/InvPreArtParamsFrame.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initInvPreArtListFormsResources() { Q_INIT_RESOURCE(invpreartforms); }

VIVUR_DEFINE_CLASS(TInvPreArtListCDSFrame, TPickListCDSFrame, nullptr, [](TClassBuilder<TInvPreArtListCDSFrame>& b) {
  using F = TInvPreArtListCDSFrame;
  b.MemberField("btn_Renumber", &F::btn_Renumber);
  b.MemberField("btn_MissingList", &F::btn_MissingList);
  b.Method("btn_RenumberClick", &F::btn_RenumberClick);
  b.Method("btn_ViewClick", &F::btn_ViewClick);
  b.Method("mi_MissingListClick", &F::mi_MissingListClick);
})
VIVUR_DEFINE_CLASS(TInvPreArtListDlg, TListDlgBase, nullptr, [](TClassBuilder<TInvPreArtListDlg>&) {})
VIVUR_DEFINE_CLASS(TInvPreArtListPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TInvPreArtListPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TInvPreArtListPrnDlg, TInvListPrnDlg, nullptr, [](TClassBuilder<TInvPreArtListPrnDlg>&) {})

namespace {

enum : quint16 { PlVkF9 = 120 };

// Throws when there is no application object, so the callers can use the reference without a null
// test of their own.
TAccCltApp& plApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the request sheet list needs the application object"));
  return *a;
}

// Qt resources that come from a static library must be initialised before they can be read; the
// first request for a form text does this, once even when several threads ask.
QString plFormText(const char* className) {
  static std::once_flag once;
  std::call_once(once, initInvPreArtListFormsResources);
  return DfmResourceText(QStringLiteral(":/invpreartforms/%1.dfm").arg(QString::fromLatin1(className)));
}

// A missing dataset, a missing field and a null value all give 0, which the row actions below take
// as "no row to act on".
int plInt(TDataSet* ds, const char* name) {
  TField* f = ds ? ds->FindField(QString::fromLatin1(name)) : nullptr;
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// The editor's department restriction of the list: its filter's
// department, or none (0) when it covers all departments.
int plDept(const TInvPreArtListParams& p) { return p.Filter->AllDepts ? 0 : p.Filter->Dept; }

// Full use of inventory or of sales.
bool plFullUse() {
  // Either module is enough; opening and viewing the list do not depend on this.
  TAccCltApp& a = plApp();
  return a.IsSWFullUse(2) || a.IsSWFullUse(3);
}

}  // namespace

// ---- the frame ----

TInvPreArtListCDSFrame::TInvPreArtListCDSFrame(bool pickMode)
    : TPickListCDSFrame(std::make_unique<TInvPreArtListParams>(), pickMode) {}

QStringList TInvPreArtListCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << plFormText("TInvPreArtListCDSFrame");
}

void TInvPreArtListCDSFrame::ApplyParams() {
  // These fields are read by name in the row actions, the renumbering, the fmICKey reply and the
  // picker's text, so they are asked for whatever else the list shows. Without ipart_Key, for
  // example, plInt would give 0 and the view button would do nothing.
  for (const char* n : {"ipart_Key", "ipart_Series", "ipart_Num", "ipart_Date", "ipart_InvCenterKey",
                        "ipart_InvPreArtKindKey", "ipart_InvPreArtKindCode"})
    MainDSD->UseFieldByName(QString::fromLatin1(n), true);
  ListParams().ApplyAll(MainDSD);
}

TReportDlg* TInvPreArtListCDSFrame::CreateReportDlg() {
  auto* dlg = Create<TInvPreArtListDlg>(nullptr);
  dlg->SetText(QString::fromUtf8(SInvPreArtListCaption));
  return dlg;
}

TPrnTemplate* TInvPreArtListCDSFrame::CreatePrnTemplate() { return Create<TInvPreArtListPrnTmpl>(nullptr); }

void TInvPreArtListCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // The template gets a copy, so what the print dialog changes does not reach the list on screen.
  if (auto* t = dynamic_cast<TInvPreArtListPrnTmpl*>(tmpl))
    t->Params->Assign(ListParams());
}

TZpdPrintDlg* TInvPreArtListCDSFrame::CreatePrnDlg() {
  auto* dlg = Create<TInvPreArtListPrnDlg>(nullptr);
  dlg->SetText(QString::fromUtf8(SInvPreArtListPrintCaption));
  return dlg;
}

void TInvPreArtListCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance gets none of the captions, handlers and button states below.
  if (DesignInstance)
    return;
  SetCaption(QString::fromUtf8(SInvPreArtListCaption));
  btn_EditByDlg->SetVisible(false);
  btn_Select->SetVisible(SelectMode);
  btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  if (SelectMode)
    btn_View->SetHint(QString::fromUtf8(SInvPreArtListViewPickHint));
  btn_Insert->SetHint(QString::fromUtf8(SInvPreArtListInsertHint));
  if (pnl_Top)
    pnl_Top->SetVisible(!SelectMode);
  // The mode is tested at the double click: a picker takes the row as its answer, a docked list
  // opens it in the editor.
  dbg_List->OnDblClick = [this](TObject* s) {
    if (SelectMode)
      btn_SelectClick(s);
    else
      btn_ViewClick(s);
  };
  // The option's ordinal is shifted into a bit and added to those already set; multiple selection
  // is what lets the user mark rows for renumbering.
  dbg_List->SetOptions(dbg_List->Options() | (1u << dgMultiSelect));
  DynCDS->ReadOnly = true;
  UpdateButtons();
}

void TInvPreArtListCDSFrame::UpdateButtons() {
  // The right is handed over as a function and not as a value, so the helper can ask it anew along
  // with the marks.
  InvListFollowMarks(this, btn_Renumber, [] { return plFullUse(); });
  btn_Insert->SetEnabled(plFullUse());
}

// Needs a row with a positive key and a nonzero kind, else does nothing. The editor is given the
// list's department restriction: with Dept 5 it gets 5, but 0 when AllDepts is set too.
void TInvPreArtListCDSFrame::btn_ViewClick(TObject*) {
  TDataSet* ds = DynCDS.get();
  const int key = plInt(ds, "ipart_Key"), kind = plInt(ds, "ipart_InvPreArtKindKey");
  if (key > 0 && kind != 0)
    OpenInvPreArt(kind, key, 0, Floating, plDept(ListParams()));
}

// Tests the right itself instead of relying on the button's enabled state. The new sheet's kind
// comes from the current row, so an empty list starts nothing.
void TInvPreArtListCDSFrame::btn_InsertClick(TObject*) {
  if (!plFullUse() || !DynCDS->Active())
    return;
  const int kind = plInt(DynCDS.get(), "ipart_InvPreArtKindKey");
  if (kind == 0)
    return;
  // A row without a date starts the new sheet at today's date.
  TField* date = DynCDS->FindField(QStringLiteral("ipart_Date"));
  NewInvPreArt(kind, date && !date->IsNull() ? date->AsDateTime() : Date(), Floating);
}

void TInvPreArtListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // The base sees the key first; a key it has set to 0 is used up and must not be handled a second
  // time.
  TReportCDSFrame::FrameKeyDown(key, shift);
  if (key == 0)
    return;
  if (key == PlVkF9 && onlyShift(shift, ssAlt)) {
    // Alt+F9 goes through the button, as a click would. The key is used up even when the button is
    // hidden, so nothing after this acts on it.
    if (btn_Insert->Visible())
      ClickBarButton(tb_Master, btn_Insert);
    key = 0;
    return;
  }
  if (onlyShift(shift, -1) && InvListFrameKey(this, key))
    key = 0;
}

void TInvPreArtListCDSFrame::RefreshData(bool closeOnFail) {
  // Marks are bookmarks into the rows now loaded, so they go before the data is read again.
  dbg_List->SelectedRows()->Clear();
  TReportCDSFrame::RefreshData(closeOnFail);
}

void TInvPreArtListCDSFrame::WndProc(TMessage& message) {
  // Replies with the current row's centre key, or 0 without a row, and keeps the message from the
  // base.
  if (message.Msg == fmICKey) {
    message.Result = plInt(DynCDS.get(), "ipart_InvCenterKey");
    return;
  }
  TReportCDSFrame::WndProc(message);
}

QList<int> TInvPreArtListCDSFrame::MarkedKeys(QList<int>* kinds) {
  return InvListMarkedKeys(dbg_List, DynCDS.get(), "ipart_Key", "ipart_InvPreArtKindKey", kinds);
}

void TInvPreArtListCDSFrame::btn_RenumberClick(TObject*) {
  // The list is read again only when the helper reports success, which also drops the marks;
  // otherwise rows and marks stay as they were.
  if (InvListRenumberMarked(
          this, {FacInvPreArtsRenum, InvRenumInvPreArts, InvPreArtsRenumReqNo, "ipart_Key", "ipart_InvPreArtKindKey"},
          RenumSeries, RenumNum))
    RefreshData(false);
}

void TInvPreArtListCDSFrame::mi_MissingListClick(TObject*) {
  ShowArtMissingDlg(TInvPreArtMissingDlg::StaticClassInfo());
}

// ---- the dialog ----

void TInvPreArtListDlg::AfterConstruction() {
  TListDlgBase::AfterConstruction();
  ContentFrame = FillPage<TInvPreArtParamsFrame>(this, ts_Content, "ContentFrame");
  // Without alignment the frame keeps its own size instead of being stretched over the page.
  ContentFrame->SetAlign(alNone);
  InvListDlgAddFilterAndSort(this);
}

void TInvPreArtListDlg::ParamsToControls(TComponent* reportFrame) {
  // The unchecked cast relies on the dialog being used with the frame class whose CreateReportDlg
  // makes it.
  auto& p = static_cast<TInvPreArtListCDSFrame*>(reportFrame)->ListParams();
  ContentFrame->LoadFromParams(*p.Filter);
  loadZfd(InvPreArtListKind, p.ZfdNum);
  TDataSetDef* dsd = RequireInvArtsDD().dsd_InvPreArtList;
  FilterFrame->LoadFilterDef(dsd, p.FilterDef, false);
  SortFrame->LoadFields(p.SortDef, dsd, true, false);
}

void TInvPreArtListDlg::CheckParams() {
  TReportDlg::CheckParams();
  // Runs before ControlsToParams is meant to store anything, so the range is validated while it is
  // still only in the controls.
  ContentFrame->ValidateInput();
  checkZfd();
}

void TInvPreArtListDlg::ControlsToParams(TComponent* reportFrame) {
  auto& p = static_cast<TInvPreArtListCDSFrame*>(reportFrame)->ListParams();
  ContentFrame->SaveToParams(*p.Filter);
  // The chosen number is taken only until the report has been created; later runs of the dialog
  // keep the stored one. No selection, such as -1, is stored as 0.
  if (!ReportCreated)
    p.ZfdNum = std::max(0, selectedZfd());
  p.SortDef->SetSortList(SortFrame->GetSortList(), RequireInvArtsDD().dsd_InvPreArtList);
}

// ---- the print ----

namespace {

// Evaluated as an argument of the base constructor, so the print right is asked for before the
// base of the template is built.
TDataDef* plPrintDataDef() {
  plApp().RequireRight(FacInvPreArtListPrint);
  return RequireInvArtsDD().dd_InvPreArtList;
}

}  // namespace

TInvPreArtListPrnTmpl::TInvPreArtListPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, InvPreArtListKind, plApp().GetSettings()->GetMDDefNum(InvPreArtListKind),
                      plApp().SingleMDCDS(), plApp().SingleZpdCDS(), static_cast<IAppServer*>(plApp().DCOMConn()),
                      plPrintDataDef()),
      Params(std::make_unique<TInvPreArtListParams>()) {}

TInvPreArtListPrnTmpl::~TInvPreArtListPrnTmpl() = default;

// Replaces the parameter object, so earlier choices are lost and references into the old one
// become invalid.
void TInvPreArtListPrnTmpl::CreateParams(TDataDef*) {
  TAccCltApp& a = plApp();
  a.CheckRight(FacInvPreArtList);
  a.CheckRight(FacInvPreArtListPrint);
  Params = std::make_unique<TInvPreArtListParams>();
}

void TInvPreArtListPrnTmpl::PrepareForPrint() { Params->ApplyAll(DynCDS->GetDataSetDef()); }

void TInvPreArtListPrnTmpl::GetInvListVData(int contentId, QVariant& value) {
  if (Params)
    Params->GetPrintVarValue(contentId, value);
}

void TInvPreArtListPrnDlg::AfterConstruction() {
  TInvListPrnDlg::AfterConstruction();
  RangeFrame = FillPage<TInvPreArtParamsFrame>(this, AddContentPage("محتوي"), "RangeFrame");
  AddFilterAndOrderPages();
}

// For a target other than this list's template only the base part is loaded.
void TInvPreArtListPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TInvListPrnDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TInvPreArtListPrnTmpl*>(tpl);
  if (!t)
    return;
  RangeFrame->LoadFromParams(*t->Params->Filter);
  LoadFilterAndOrder(t->DynCDS->GetDataSetDef(), t->Params->FilterDef, t->Params->SortDef);
}

void TInvPreArtListPrnDlg::CheckSetup() {
  TInvListPrnDlg::CheckSetup();
  RangeFrame->ValidateInput();
}

void TInvPreArtListPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TInvListPrnDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TInvPreArtListPrnTmpl*>(tpl);
  if (!t)
    return;
  RangeFrame->SaveToParams(*t->Params->Filter);
  t->Params->SortDef->SetSortList(OrderFrame->GetSortList(), t->DynCDS->GetDataSetDef());
  // Comes last because it builds the clauses from the filter and sort stored just above; any later
  // change to Params needs another call.
  t->PrepareForPrint();
}

// ---- entry points ----

void MarkInvPreArtListsStale() {
  // Without a main window there can be no docked list to mark.
  TParentForm* main = TReportParams::MainWindow;
  if (!main)
    return;
  std::vector<TChildFrame*> lists;
  main->FindFrames(lists, &TInvPreArtListCDSFrame::StaticClassInfo(), QVariant());
  // Pickers are passed over; only docked lists are marked, and marking does not read the data yet.
  for (TChildFrame* f : lists)
    if (auto* list = dynamic_cast<TInvPreArtListCDSFrame*>(f); list && !list->SelectMode)
      list->MarkForRefresh();
}

TInvPreArtListCDSFrame* ShowInvPreArtList() {
  if (TParentForm* main = TReportParams::MainWindow)
    if (main->ActivateFrameOfClass(&TInvPreArtListCDSFrame::StaticClassInfo()))
      return nullptr;
  // Reached only when no open list could be brought forward, so the right is asked for just before
  // a new frame is made.
  plApp().RequireRight(FacInvPreArtList);
  return RunListFrame(Create<TInvPreArtListCDSFrame>(false));
}

bool SelectInvPreArtFromList(const TInvPreArtListParams& params, bool showDlg, int& key, QString& text) {
  plApp().RequireRight(FacInvPreArtList);
  auto* list = Create<TInvPreArtListCDSFrame>(true);
  // Frees the picker on every way out, including an exception from the dialog or from reading the
  // row.
  struct Free {
    TInvPreArtListCDSFrame* f;
    ~Free() { f->Free(); }
  } free{list};
  // The picker works on a copy, so changes made in its dialog do not reach the caller's
  // parameters.
  list->ListParams().Assign(params);
  if (!list->PrepareReport(showDlg))
    return false;
  // OK on an empty list counts as no choice; key and text are written only after this test.
  if (list->ShowModalFrame() != mrOk || list->DynCDS->IsEmpty())
    return false;
  TDataSet* ds = list->DynCDS.get();
  key = plInt(ds, "ipart_Key");
  // Series 3, number 25 and kind code 7 give "3/25 - ", the date as text, then "(نوع 7)".
  text = QStringLiteral("%1/%2 - %3 (نوع %4)")
             .arg(plInt(ds, "ipart_Series"))
             .arg(plInt(ds, "ipart_Num"))
             .arg(plApp().SysInf().DateToText(ds->FieldByName(QStringLiteral("ipart_Date"))->AsDateTime()))
             .arg(plInt(ds, "ipart_InvPreArtKindCode"));
  return true;
}

void RegisterInvPreArtListCommands() {
  RegisterMainCommand(QStringLiteral("mi_InvPreArtList"), [] { ShowInvPreArtList(); });
}

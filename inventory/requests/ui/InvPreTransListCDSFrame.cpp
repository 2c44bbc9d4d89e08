/*
 * Lists request lines for three uses: a browsing list that opens sheets and reports, a modal
 * picker that returns line keys, and a printout. One TInvPreTransListParams carries filter,
 * conditions and sort order; the dialogs load their pages from it and store them back, and
 * ApplyAll puts it into the dataset definition. A print template holds parameters of its own,
 * copied from the list. SelectMode, set at construction, decides what the buttons, a double click
 * and Enter do. The entry points demand the list right before they create a frame.
 */
#include "inventory/requests/ui/InvPreTransListCDSFrame.h"

#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/documents/ui/InvTraceTreeHooks.h"
#include "inventory/documents/ui/InvDocListFrames.h"
#include "inventory/documents/ui/InvTransParamsFrames.h"
#include "inventory/requests/ui/InvPreArtCDSFrame.h"
#include "inventory/requests/ui/InvPreArtParamsFrame.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initInvPreTransListFormsResources() { Q_INIT_RESOURCE(invpreartforms); }

VIVUR_DEFINE_CLASS(TInvPreTransListCDSFrame, TPickListCDSFrame, nullptr,
                   [](TClassBuilder<TInvPreTransListCDSFrame>& b) {
                     using F = TInvPreTransListCDSFrame;
                     // These names are looked up as text, so they have to match the ones used in
                     // the form resource.
                     b.Method("btn_ViewClick", &F::btn_ViewClick);
                     b.Method("mi_SalesTransTreeClick", &F::mi_SalesTransTreeClick);
                     b.MemberField("btn_SalesTransTree", &F::btn_SalesTransTree);
                   })
VIVUR_DEFINE_CLASS(TInvPreTransListDlg, TListDlgBase, nullptr, [](TClassBuilder<TInvPreTransListDlg>&) {})
VIVUR_DEFINE_CLASS(TInvPreTransListPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TInvPreTransListPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TInvPreTransListPrnDlg, TInvListPrnDlg, nullptr, [](TClassBuilder<TInvPreTransListPrnDlg>&) {})

namespace {

// Turns a missing application object into an exception, so callers can use the reference without a
// test.
TAccCltApp& ptlApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the request line list needs the application object"));
  return *a;
}

QString ptlFormText(const char* className) {
  // Qt resources linked in from a static library have to be initialised before their first use, or
  // the path below finds nothing. The once flag keeps this to a single run, also with several
  // threads.
  static std::once_flag once;
  std::call_once(once, initInvPreTransListFormsResources);
  return DfmResourceText(QStringLiteral(":/invpreartforms/%1.dfm").arg(QString::fromLatin1(className)));
}

// No dataset, no such column and a null value all read as 0, which the callers take as "no key".
int ptlInt(TDataSet* ds, const char* name) {
  TField* f = ds ? ds->FindField(QString::fromLatin1(name)) : nullptr;
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

template <class D>
D* ptlDialog(const char* caption) {
  auto* dlg = Create<D>(nullptr);
  dlg->SetText(QString::fromUtf8(caption));
  return dlg;
}

}  // namespace

// ---- the frame ----

TInvPreTransListCDSFrame::TInvPreTransListCDSFrame(bool pickMode, bool multiSelect)
    : TPickListCDSFrame(std::make_unique<TInvPreTransListParams>(), pickMode), MultiSelect(multiSelect) {}

QStringList TInvPreTransListCDSFrame::DfmResources() const {
  // The list's own form text comes after that of the base frame.
  return TReportCDSFrame::DfmResources() << ptlFormText("TInvPreTransListCDSFrame");
}

// Forces these columns into the query even when the user's layout hides them, since the code reads
// them: line, sheet and kind keys for opening a sheet, series and number for the picker's start
// row, centre and goods keys for the messages in WndProc. A column dropped here would make ptlInt
// return 0.
void TInvPreTransListCDSFrame::ApplyParams() {
  for (const char* n : {"iptr_Key", "iptr_InvPreArtKey", "ipart_InvPreArtKindKey", "ipart_Series", "ipart_Num",
                        "iptr_EffInvCenterKey", "iptr_MatKey"})
    MainDSD->UseFieldByName(QString::fromLatin1(n), true);
  ListParams().ApplyAll(MainDSD);
}

TReportDlg* TInvPreTransListCDSFrame::CreateReportDlg() {
  return ptlDialog<TInvPreTransListDlg>(SInvPreTransListCaption);
}

TPrnTemplate* TInvPreTransListCDSFrame::CreatePrnTemplate() { return Create<TInvPreTransListPrnTmpl>(nullptr); }

// The template gets a copy of the list's parameters, so changes made in the print dialog do not
// alter the list on screen.
void TInvPreTransListCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TInvPreTransListPrnTmpl*>(tmpl))
    t->Params->Assign(ListParams());
}

TZpdPrintDlg* TInvPreTransListCDSFrame::CreatePrnDlg() {
  return ptlDialog<TInvPreTransListPrnDlg>(SInvPreTransListPrintCaption);
}

void TInvPreTransListCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here, before the run-time captions and handlers are set.
  if (DesignInstance)
    return;
  SetCaption(QString::fromUtf8(SInvPreTransListCaption));
  // The list only shows lines, so editing and inserting are hidden; the select button appears just
  // in the picker.
  btn_EditByDlg->SetVisible(false);
  btn_Insert->SetVisible(false);
  btn_Select->SetVisible(SelectMode);
  if (pnl_Top)
    pnl_Top->SetVisible(!SelectMode);
  btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  if (SelectMode)
    btn_View->SetHint(QString::fromUtf8(SInvPreTransListViewPickHint));
  // A double click opens the sheet in the browsing list and chooses the row in the picker, where
  // an empty list ignores it.
  dbg_List->OnDblClick = [this](TObject* s) {
    if (!SelectMode)
      btn_ViewClick(s);
    else if (!DynCDS->IsEmpty())
      btn_SelectClick(s);
  };
  // Options is a bit set and dgMultiSelect a bit position, hence the shift; the other options stay
  // as the form set them.
  if (MultiSelect)
    dbg_List->SetOptions(dbg_List->Options() | (1u << dgMultiSelect));
  DynCDS->ReadOnly = true;
  // The hook is tested when the frame is created, so it has to be registered by then for the
  // button to appear.
  if (btn_SalesTransTree)
    btn_SalesTransTree->SetVisible(!SelectMode && bool(TInvTraceTreeHooks::ShowSalesTransTree));
}

int TInvPreTransListCDSFrame::MarkedCount() const { return dbg_List ? dbg_List->SelectedRows()->Count() : 0; }

// The marked rows' keys in the order of the marks, or the current row's key when nothing is
// marked, so a user who marks nothing still chooses one line. A closed or empty list gives an
// empty result.
QList<int> TInvPreTransListCDSFrame::ChosenKeys() {
  TDataSet* ds = DynCDS.get();
  QList<int> out;
  if (!ds->Active() || ds->IsEmpty())
    return out;
  if (MarkedCount() == 0) {
    out << ptlInt(ds, "iptr_Key");
    return out;
  }
  TBookmarkList* marks = dbg_List->SelectedRows();
  // Reading a marked row means moving the dataset to it. The position is remembered and restored,
  // and the controls are detached meanwhile so the grid does not follow each jump.
  const TBookmark here = ds->GetBookmark();
  ds->DisableControls();
  for (int i = 0; i < marks->Count(); ++i) {
    ds->GotoBookmark(marks->Items(i));
    out << ptlInt(ds, "iptr_Key");
  }
  ds->GotoBookmark(here);
  ds->EnableControls();
  return out;
}

void TInvPreTransListCDSFrame::mi_SalesTransTreeClick(TObject*) {
  // The hook is tested again because the command can be reached without the button.
  if (const int line = ptlInt(DynCDS.get(), "iptr_Key"); line > 0 && TInvTraceTreeHooks::ShowSalesTransTree)
    TInvTraceTreeHooks::ShowSalesTransTree(line, 1);
}

// Opens the sheet of the current row and passes the line's key along with it. A row without sheet
// or kind key reads as 0 and opens nothing.
void TInvPreTransListCDSFrame::btn_ViewClick(TObject*) {
  TDataSet* ds = DynCDS.get();
  const int sheet = ptlInt(ds, "iptr_InvPreArtKey"), kind = ptlInt(ds, "ipart_InvPreArtKindKey");
  if (sheet < 1 || kind == 0)
    return;
  const TInvPreTransParams& f = *ListParams().Filter;
  // Department 0 stands for all departments, so the sheet opens under the same department choice
  // as the list.
  OpenInvPreArt(kind, sheet, ptlInt(ds, "iptr_Key"), Floating, f.AllDepts ? 0 : f.Dept);
}

// The base frame handles the key first and a key of 0 means it has been used up. The steps below
// follow the same convention by setting it to 0.
void TInvPreTransListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  if (key == 0 || !onlyShift(shift, -1))
    return;
  // Enter chooses only from a list with rows.
  if (key == 13 && SelectMode && DynCDS->IsEmpty()) {
    // Swallowed here, before InvListFrameKey could act on it.
    key = 0;
    return;
  }
  if (InvListFrameKey(this, key))
    key = 0;
}

void TInvPreTransListCDSFrame::RefreshData(bool closeOnFail) {
  // The marks are bookmarks into the present rows and would point to wrong or vanished rows after
  // a reload, so they go first.
  dbg_List->SelectedRows()->Clear();
  TReportCDSFrame::RefreshData(closeOnFail);
}

// Answers questions about the current row through message.Result and opens reports for its goods
// or centre. Whatever is not answered here goes on to the base frame.
void TInvPreTransListCDSFrame::WndProc(TMessage& message) {
  TDataSet* ds = DynCDS.get();
  if (message.Msg == fmICKey) {
    // Other code learns the row's centre this way; 0 means there is none.
    message.Result = ptlInt(ds, "iptr_EffInvCenterKey");
    return;
  }
  if (message.Msg == fmMatKey) {
    message.Result = ptlInt(ds, "iptr_MatKey");
    return;
  }
  // The goods' and the centre's transaction reports (detail 0, summary 4)
  // with the list's year and department choice.
  const unsigned msg = message.Msg;
  if (msg == fmMatTrans || msg == fmMatDateLedger || msg == fmICTrans || msg == fmICDateLedger) {
    // The four messages differ in two ways, goods or centre and detail or summary.
    // fmMatDateLedger, for example, takes the goods key and hook and passes 4, while fmICTrans
    // takes those of the centre and passes 0.
    const bool byGoods = msg == fmMatTrans || msg == fmMatDateLedger;
    const int key = ptlInt(ds, byGoods ? "iptr_MatKey" : "iptr_EffInvCenterKey");
    const auto& open = byGoods ? TModuleArtHooks::OpenMatTransReport : TModuleArtHooks::OpenICTransReport;
    // Without a key or a registered hook the message falls through to the base frame.
    if (key > 0 && open) {
      const TInvPreTransParams& f = *ListParams().Filter;
      TInvTransRepParams params;
      // A start of 0 is passed when the list is not limited to one fiscal year.
      params.FYStart = f.SingleFY ? f.FYDate : 0;
      params.AllDepts = f.AllDepts;
      params.Dept = f.Dept;
      open(key, msg == fmMatTrans || msg == fmICTrans ? 0 : 4, 0, Floating, params);
      message.Result = 1;
      return;
    }
  }
  TReportCDSFrame::WndProc(message);
}

// ---- the dialog ----

void TInvPreTransListDlg::AfterConstruction() {
  // The base builds the page control and the content page that the frames below are placed on, so
  // it has to run first.
  TListDlgBase::AfterConstruction();
  ts_Content->SetCaption(QStringLiteral("برگهها"));
  RangeFrame = FillPage<TInvPreArtParamsFrame>(this, ts_Content, "RangeFrame");
  RangeFrame->SetAlign(alNone);
  ts_Lines = AddPage(this, PageCtrl, "ts_Lines", "رخدادها");
  ContentFrame = FillPage<TInvPreTransParamsFrame>(this, ts_Lines, "ContentFrame");
  // Comes last, so the filter and sort pages follow the sheet and line pages.
  InvListDlgAddFilterAndSort(this);
}

// The sheet page and the line page show two parts of the same Filter object, so both load from it
// here and both write to it in ControlsToParams.
void TInvPreTransListDlg::ParamsToControls(TComponent* reportFrame) {
  auto& p = static_cast<TInvPreTransListCDSFrame*>(reportFrame)->ListParams();
  RangeFrame->LoadFromParams(*p.Filter);
  ContentFrame->LoadFromParams(*p.Filter);
  loadZfd(InvPreTransListKind, p.ZfdNum);
  TDataSetDef* dsd = RequireInvArtsDD().dsd_InvPreTransList;
  FilterFrame->LoadFilterDef(dsd, p.FilterDef, false);
  SortFrame->LoadFields(p.SortDef, dsd, true, false);
}

// Both pages are validated without storing anything; ControlsToParams does the storing.
void TInvPreTransListDlg::CheckParams() {
  TReportDlg::CheckParams();
  RangeFrame->ValidateInput();
  ContentFrame->ValidateInput();
  checkZfd();
}

void TInvPreTransListDlg::ControlsToParams(TComponent* reportFrame) {
  auto& p = static_cast<TInvPreTransListCDSFrame*>(reportFrame)->ListParams();
  RangeFrame->SaveToParams(*p.Filter);
  ContentFrame->SaveToParams(*p.Filter);
  // The layout number is taken over only until the report has been created. A negative selection
  // becomes 0.
  if (!ReportCreated)
    p.ZfdNum = std::max(0, selectedZfd());
  p.SortDef->SetSortList(SortFrame->GetSortList(), RequireInvArtsDD().dsd_InvPreTransList);
}

// ---- the print ----

namespace {

TDataDef* ptlPrintDataDef() {
  // Called while the arguments for the template's base class are evaluated, so the print right is
  // demanded before the template is built.
  ptlApp().RequireRight(FacInvPreTransListPrint);
  return RequireInvArtsDD().dd_InvPreTransList;
}

}  // namespace

TInvPreTransListPrnTmpl::TInvPreTransListPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, InvPreTransListKind, ptlApp().GetSettings()->GetMDDefNum(InvPreTransListKind),
                      ptlApp().SingleMDCDS(), ptlApp().SingleZpdCDS(), static_cast<IAppServer*>(ptlApp().DCOMConn()),
                      ptlPrintDataDef()),
      Params(std::make_unique<TInvPreTransListParams>()) {}

TInvPreTransListPrnTmpl::~TInvPreTransListPrnTmpl() = default;

// Replaces the parameters with fresh ones, so pointers taken from the former Params no longer hold
// afterwards.
void TInvPreTransListPrnTmpl::CreateParams(TDataDef*) {
  TAccCltApp& a = ptlApp();
  a.CheckRight(FacInvPreTransList);
  a.CheckRight(FacInvPreTransListPrint);
  Params = std::make_unique<TInvPreTransListParams>();
}

// Changes to Params reach the printed data only through this call, which writes them into the
// template's own dataset definition.
void TInvPreTransListPrnTmpl::PrepareForPrint() { Params->ApplyAll(DynCDS->GetDataSetDef()); }

void TInvPreTransListPrnTmpl::GetInvListVData(int contentId, QVariant& value) {
  if (Params)
    Params->GetPrintVarValue(contentId, value);
}

void TInvPreTransListPrnDlg::AfterConstruction() {
  // The base class prepares the dialog before pages are added; the order of the calls below is the
  // order of the pages.
  TInvListPrnDlg::AfterConstruction();
  RangeFrame = FillPage<TInvPreArtParamsFrame>(this, AddContentPage("برگهها"), "RangeFrame");
  ts_Lines = AddPage(this, PageCtrl, "ts_Lines", "رخدادها");
  ContentFrame = FillPage<TInvPreTransParamsFrame>(this, ts_Lines, "ContentFrame");
  AddFilterAndOrderPages();
}

// Fills the pages from the template's parameters, which may differ from the list's by now. A
// target of another type gets just the base setup.
void TInvPreTransListPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TInvListPrnDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TInvPreTransListPrnTmpl*>(tpl);
  if (!t)
    return;
  RangeFrame->LoadFromParams(*t->Params->Filter);
  ContentFrame->LoadFromParams(*t->Params->Filter);
  // The fields offered come from the template's dataset definition, the one ApplySetup resolves
  // the sort order against.
  LoadFilterAndOrder(t->DynCDS->GetDataSetDef(), t->Params->FilterDef, t->Params->SortDef);
}

void TInvPreTransListPrnDlg::CheckSetup() {
  TInvListPrnDlg::CheckSetup();
  RangeFrame->ValidateInput();
  ContentFrame->ValidateInput();
}

// Stores the pages in the reverse direction of LoadSetup.
void TInvPreTransListPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TInvListPrnDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TInvPreTransListPrnTmpl*>(tpl);
  if (!t)
    return;
  RangeFrame->SaveToParams(*t->Params->Filter);
  ContentFrame->SaveToParams(*t->Params->Filter);
  t->Params->SortDef->SetSortList(OrderFrame->GetSortList(), t->DynCDS->GetDataSetDef());
  // Has to come last, since it applies the filter and sort order that were just stored.
  t->PrepareForPrint();
}

// ---- entry points ----

TInvPreTransListCDSFrame* ShowInvPreTransList() {
  ptlApp().RequireRight(FacInvPreTransList);
  // A browsing list, not a picker, with several rows markable.
  return RunListFrame(Create<TInvPreTransListCDSFrame>(false, true));
}

// Opens the list with a given filter and optional extra conditions, and moves to line lineKey if
// that is positive. The returned frame stays alive; it is freed here only when running the report
// fails.
TInvPreTransListCDSFrame* ShowInvPreTransListFor(const TInvPreTransParams& filter, const TFilterDef* conds, int lineKey,
                                                 bool floating) {
  ptlApp().RequireRight(FacInvPreTransList);
  auto* list = Create<TInvPreTransListCDSFrame>(false, true);
  try {
    // Filter and conditions are copied, so the caller's objects may go away; both must be in place
    // before RunReport reads them.
    list->ListParams().Filter->Assign(filter);
    if (conds)
      list->ListParams().FilterDef->Assign(conds);
    list->RunReport(false, floating);
  } catch (...) {
    // No caller has the pointer yet, so the frame is freed before the exception goes on.
    list->Free();
    throw;
  }
  // The dataset has to be open to be searched. A key the filter excludes is simply not found, and
  // the list stays open.
  if (lineKey > 0 && list->DynCDS->Active())
    list->DynCDS->Locate(QStringLiteral("iptr_Key"), lineKey);
  return list;
}

namespace {

// A picker run modally over a copy of the caller's parameters: true when a
// row was chosen; the frame is freed after `take` read it.
template <class Take>
bool ptlPick(bool multiSelect, const TInvPreTransListParams* params, bool showDlg, const QString& seriesNum,
             Take take) {
  ptlApp().RequireRight(FacInvPreTransList);
  auto* list = Create<TInvPreTransListCDSFrame>(true, multiSelect);
  // Frees the frame on every way out: a cancelled dialog, no choice, an exception or success.
  struct Free {
    TInvPreTransListCDSFrame* f;
    ~Free() { f->Free(); }
  } free{list};
  // Without caller parameters the frame's own defaults apply.
  if (params)
    list->ListParams().Assign(*params);
  if (!list->PrepareReport(showDlg))
    return false;
  TDataSet* ds = list->DynCDS.get();
  // The typed series and number only choose the row the picker starts on; they do not narrow the
  // list.
  if (!seriesNum.isEmpty() && !ds->IsEmpty()) {
    int series = 0, num = 0;
    TOrvaVQParams::ParseSeriesNum(seriesNum, series, num);
    ds->Locate(QStringLiteral("ipart_Series;ipart_Num"), QVariant(QVariantList{series, num}), {});
  }
  // OK on an empty list counts as no choice, so `take` can rely on a current row.
  if (list->ShowModalFrame() != mrOk || ds->IsEmpty())
    return false;
  // The keys have to be read here, while the frame and its dataset still exist.
  take(*list);
  return true;
}

}  // namespace

// The key is set to 0 first, so a cancelled pick cannot leave the caller's former key looking like
// a choice.
bool SelectInvPreTrans(int& key, const TInvPreTransListParams* params, bool showDlg, const QString& seriesNum) {
  key = 0;
  return ptlPick(false, params, showDlg, seriesNum,
                 [&](TInvPreTransListCDSFrame& list) { key = ptlInt(list.DynCDS.get(), "iptr_Key"); });
}

// Appends the chosen keys to the caller's list and keeps what it already held, so repeated calls
// add up and may bring the same key twice. A null list is refused before a frame is built.
bool TInvPreTransListCDSFrame::DoMultiSelect(QList<int>* lines, const TInvPreTransListParams* params, bool showDlg) {
  if (!lines)
    throw Exception(QString::fromLatin1(SInvPreTransNoList));
  return ptlPick(true, params, showDlg, QString(),
                 [&](TInvPreTransListCDSFrame& list) { *lines += list.ChosenKeys(); });
}

void RegisterInvPreTransListCommands() {
  // Ties the menu command to the browsing list; the rights are checked when it is invoked, not
  // here.
  RegisterMainCommand(QStringLiteral("mi_InvPreTransList"), [] { ShowInvPreTransList(); });
}

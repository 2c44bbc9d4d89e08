/*
 * Shows temporary receipts as two lists, one of sheets and one of lines, each as a main-window
 * list, a modal picker and a print. A list's parameters hold its filter, conditions and sort: the
 * dialog loads and saves them, and ApplyParams turns them into clauses of the dataset definition
 * that is then read. The print templates own a separate parameter set, which the print dialogs
 * edit before PrepareForPrint applies it. The receipt editor is reached through two shared
 * callbacks that SetInvQrtArtEditors fills. The entry points ask for the list's right before they
 * create a frame.
 */
#include "inventory/tempreceipts/ui/InvQrtListCDSFrames.h"

#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvQrtArtsParams.h"
#include "inventory/documents/InvRenumRequests.h"
#include "inventory/documents/ui/InvArtMissingDlgs.h"
#include "inventory/documents/ui/InvDocListFrames.h"
#include "inventory/documents/ui/InvQrtParamsFrames.h"
#include "inventory/documents/ui/InvRenumDlg.h"
#include "inventory/documents/ui/InvTraceTreeHooks.h"
#include "inventory/tempreceipts/ui/InvQrtArtsDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

#include <functional>

// Outside any namespace: the resource's initializer is a global function.
static void initInvQrtFormsResources() { Q_INIT_RESOURCE(invqrtforms); }

VIVUR_DEFINE_CLASS(TInvQrtArtListCDSFrame, TPickListCDSFrame, nullptr, [](TClassBuilder<TInvQrtArtListCDSFrame>& b) {
  using F = TInvQrtArtListCDSFrame;
  // The quoted names tie run-time names to members, here and in the line list's block. The
  // compiler does not notice when a rename leaves one of these strings behind.
  b.MemberField("btn_Renumber", &F::btn_Renumber);
  b.MemberField("btn_MissingList", &F::btn_MissingList);
  b.Method("btn_RenumberClick", &F::btn_RenumberClick);
  b.Method("btn_ViewClick", &F::btn_ViewClick);
  b.Method("mi_MissingListClick", &F::mi_MissingListClick);
})
VIVUR_DEFINE_CLASS(TInvQrtArtListDlg, TListDlgBase, nullptr, [](TClassBuilder<TInvQrtArtListDlg>&) {})
VIVUR_DEFINE_CLASS(TInvQrtTransListCDSFrame, TPickListCDSFrame, nullptr,
                   [](TClassBuilder<TInvQrtTransListCDSFrame>& b) {
                     using F = TInvQrtTransListCDSFrame;
                     b.MemberField("btn_DuplicateList", &F::btn_DuplicateList);
                     b.MemberField("btn_InvArt", &F::btn_InvArt);
                     b.MemberField("btn_SalesTransTree", &F::btn_SalesTransTree);
                     b.Method("mi_DuplicateListClick", &F::mi_DuplicateListClick);
                     b.Method("mi_InvArtClick", &F::mi_InvArtClick);
                     b.Method("mi_SalesTransTreeClick", &F::mi_SalesTransTreeClick);
                     b.Method("btn_ViewClick", &F::btn_ViewClick);
                   })
VIVUR_DEFINE_CLASS(TInvQrtTransListDlg, TListDlgBase, nullptr, [](TClassBuilder<TInvQrtTransListDlg>&) {})
VIVUR_DEFINE_CLASS(TInvQrtListPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TInvQrtListPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TInvQrtArtListPrnTmpl, TInvQrtListPrnTmpl, nullptr, [](TClassBuilder<TInvQrtArtListPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TInvQrtTransListPrnTmpl, TInvQrtListPrnTmpl, nullptr, [](TClassBuilder<TInvQrtTransListPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TInvQrtArtListPrnDlg, TInvListPrnDlg, nullptr, [](TClassBuilder<TInvQrtArtListPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TInvQrtTransListPrnDlg, TInvQrtArtListPrnDlg, nullptr, [](TClassBuilder<TInvQrtTransListPrnDlg>&) {})

namespace {

// The virtual key code of F9, as FrameKeyDown receives it.
enum : quint16 { QlVkF9 = 120 };

// One callback shared by both lists, held in a function static and returned by reference so that
// SetInvQrtArtEditors can assign through it. It starts empty, and an empty std::function tests
// false, which is how the callers see that there is no editor.
TInvQrtArtOpener& qlOpener() {
  static TInvQrtArtOpener open;
  return open;
}

// Kept like the opener, but tested on its own: only the sheet list can start a new receipt.
TInvQrtArtMaker& qlMaker() {
  static TInvQrtArtMaker make;
  return make;
}

// The list's department restriction: its filter's department, or none.
int qlDept(const TInvQrtListParams& p) { return p.Filter->AllDepts ? -1 : p.Filter->Dept; }

// Throws rather than returning null, so callers can chain on the result, even inside the print
// template's constructor initializers.
TAccCltApp& qlApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the temporary receipt lists need the application object"));
  return *a;
}

// Registers the forms' resource once, whichever frame asks first, and before the path is read: a
// Qt resource linked from a static library is not found until its initializer has run. The class
// name is the file name, so TInvQrtArtListCDSFrame reads :/invqrtforms/TInvQrtArtListCDSFrame.dfm.
QString qlFormText(const char* className) {
  static std::once_flag once;
  std::call_once(once, initInvQrtFormsResources);
  return DfmResourceText(QStringLiteral(":/invqrtforms/%1.dfm").arg(QString::fromLatin1(className)));
}

// No dataset, no such field and a null value all give 0. Callers therefore test a key for being
// above 0 instead of checking the three cases apart.
int qlInt(TDataSet* ds, const char* name) {
  TField* f = ds ? ds->FindField(QString::fromLatin1(name)) : nullptr;
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// What both lists' creation does: the caption, the picker's button and the
// title panel by the mode, the double click that chooses in a picker, the
// view button and Enter for the sheet's editor when it is given, marking
// when asked, read-only.
void qlSetUpList(TPickListCDSFrame* f, const char* caption, bool multiSelect, std::function<void()> view) {
  f->SetCaption(QString::fromUtf8(caption));
  f->btn_EditByDlg->SetVisible(false);
  f->btn_Select->SetVisible(f->SelectMode);
  f->btn_View->SetVisible(bool(qlOpener()));
  f->btn_View->OnClick = [view](TObject*) { view(); };
  // Hidden for both lists; the sheet list shows it again after this call, so that order has to
  // stay.
  f->btn_Insert->SetVisible(false);
  if (f->pnl_Top)
    f->pnl_Top->SetVisible(!f->SelectMode);
  // In a picker the double click chooses the row. Elsewhere it goes through the view button, so it
  // does nothing while that button is hidden.
  f->dbg_List->OnDblClick = [f](TObject* s) {
    if (f->SelectMode)
      f->btn_SelectClick(s);
    else if (f->btn_View->Visible())
      f->btn_View->Click();
  };
  // dgMultiSelect is a bit position, not a mask, so it is shifted first; the or keeps the grid's
  // other options.
  if (multiSelect)
    f->dbg_List->SetOptions(f->dbg_List->Options() | (1u << dgMultiSelect));
  f->DynCDS->ReadOnly = true;
}

template <class D>
D* qlDialog(const char* caption) {
  auto* dlg = Create<D>(nullptr);
  dlg->SetText(QString::fromUtf8(caption));
  return dlg;
}

// A template of another class, or none, is left as it is. The parameters go into the template's
// own object, so the print dialog edits those and not the list's.
void qlToTemplate(TPrnTemplate* tmpl, const TInvQrtListParams& params) {
  if (auto* t = dynamic_cast<TInvQrtListPrnTmpl*>(tmpl))
    t->Params->Assign(params);
}

}  // namespace

// ---- the frame ----

TInvQrtArtListCDSFrame::TInvQrtArtListCDSFrame(bool pickMode)
    : TPickListCDSFrame(std::make_unique<TInvQrtArtListParams>(), pickMode) {}

QStringList TInvQrtArtListCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << qlFormText("TInvQrtArtListCDSFrame");
}

void TInvQrtArtListCDSFrame::ApplyParams() {
  // These fields are asked for by name because the code reads them from the row: the key for
  // opening and renumbering, series, number and date for the picker's text, the date also for a
  // new sheet, and the centre for fmICKey. Without one, qlInt would quietly give 0.
  for (const char* n : {"iqart_Key", "iqart_Series", "iqart_Num", "iqart_Date", "iqart_InvCenterKey"})
    MainDSD->UseFieldByName(QString::fromLatin1(n), true);
  ListParams().ApplyAll(MainDSD);
}

TReportDlg* TInvQrtArtListCDSFrame::CreateReportDlg() { return qlDialog<TInvQrtArtListDlg>(SInvQrtArtListCaption); }

TPrnTemplate* TInvQrtArtListCDSFrame::CreatePrnTemplate() { return Create<TInvQrtArtListPrnTmpl>(nullptr); }

void TInvQrtArtListCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) { qlToTemplate(tmpl, ListParams()); }

TZpdPrintDlg* TInvQrtArtListCDSFrame::CreatePrnDlg() {
  return qlDialog<TInvQrtArtListPrnDlg>(SInvQrtArtListPrintCaption);
}

void TInvQrtArtListCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here, before the set-up that needs the application object.
  if (DesignInstance)
    return;
  qlSetUpList(this, SInvQrtArtListCaption, true, [this] { btn_ViewClick(this); });
  btn_Insert->SetHint(QStringLiteral("تنظيم برگه جديد (Alt+F9)"));
  // Undoes the hiding in qlSetUpList, but only when new sheets can be made.
  btn_Insert->SetVisible(bool(qlMaker()));
  UpdateRenumber();
}

void TInvQrtArtListCDSFrame::UpdateRenumber() {
  // The renumber button gets its condition as a function, while the insert button below is set
  // from the answer at this moment. That is why btn_InsertClick asks again.
  InvListFollowMarks(this, btn_Renumber, [] { return qlApp().IsSWFullUse(2); });
  btn_Insert->SetEnabled(qlApp().IsSWFullUse(2));
}

// On an empty list the key is 0 and nothing opens. The 0 after the department means that no line
// is to be focused.
void TInvQrtArtListCDSFrame::btn_ViewClick(TObject*) {
  if (const int key = qlInt(DynCDS.get(), "iqart_Key"); key > 0 && qlOpener())
    qlOpener()(key, qlDept(ListParams()), 0, Floating);
}

void TInvQrtArtListCDSFrame::btn_InsertClick(TObject*) {
  if (!qlMaker() || !qlApp().IsSWFullUse(2) || !DynCDS->Active())
    return;
  // The new sheet takes the current row's date; an empty list or a null date gives today's.
  TField* date = DynCDS->FindField(QStringLiteral("iqart_Date"));
  qlMaker()(date && !date->IsNull() ? date->AsDateTime() : Date());
}

void TInvQrtArtListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // The base sees the key first and may set it to 0, in which case neither branch below runs.
  TReportCDSFrame::FrameKeyDown(key, shift);
  if (key == QlVkF9 && onlyShift(shift, ssAlt)) {
    if (btn_Insert->Visible())
      ClickBarButton(tb_Master, btn_Insert);
    // Alt+F9 is used up even when the insert button is hidden, so nothing further acts on it.
    key = 0;
  } else if (key != 0 && onlyShift(shift, -1) && InvListFrameKey(this, key)) {
    key = 0;
  }
}

void TInvQrtArtListCDSFrame::RefreshData(bool closeOnFail) {
  // The marks belong to the rows about to be replaced, so they go before the data is read again.
  dbg_List->SelectedRows()->Clear();
  TReportCDSFrame::RefreshData(closeOnFail);
}

void TInvQrtArtListCDSFrame::WndProc(TMessage& message) {
  if (message.Msg == fmICKey) {
    // The answer travels in Result: the current row's centre, or 0 when there is no row or no
    // centre.
    message.Result = qlInt(DynCDS.get(), "iqart_InvCenterKey");
    return;
  }
  TReportCDSFrame::WndProc(message);
}

QList<int> TInvQrtArtListCDSFrame::MarkedKeys() { return InvListMarkedKeys(dbg_List, DynCDS.get(), "iqart_Key"); }

void TInvQrtArtListCDSFrame::btn_RenumberClick(TObject*) {
  // A true result means that numbers may have changed, so the list is read again; this also drops
  // the marks, and a second click does not take the same sheets. The series and number are members
  // so that they outlast the call.
  if (InvListRenumberMarked(this, {FacInvQrtArtsRenum, InvRenumInvQrtArts, InvQrtArtsRenumReqNo, "iqart_Key"},
                            RenumSeries, RenumNum))
    RefreshData(false);
}

void TInvQrtArtListCDSFrame::mi_MissingListClick(TObject*) {
  ShowArtMissingDlg(TInvQrtArtMissingDlg::StaticClassInfo());
}

// ---- the dialog ----

void TInvQrtArtListDlg::AfterConstruction() {
  TListDlgBase::AfterConstruction();
  ContentFrame = FillPage<TInvQrtArtParamsFrame>(this, ts_Content, "ContentFrame");
  ContentFrame->SetAlign(alNone);
  InvListDlgAddFilterAndSort(this);
}

void TInvQrtArtListDlg::ParamsToControls(TComponent* reportFrame) {
  // The cast is unchecked: this dialog works only with the frame class whose CreateReportDlg makes
  // it.
  auto& p = static_cast<TInvQrtArtListCDSFrame*>(reportFrame)->ListParams();
  ContentFrame->LoadFromParams(*p.Filter);
  loadZfd(InvQrtArtListKind, p.ZfdNum);
  // Conditions and sort are offered from the same definition that ControlsToParams later resolves
  // the sort list against. Change both places together.
  TDataSetDef* dsd = RequireInvQrtArtsDD().dsd_InvQrtArtList;
  FilterFrame->LoadFilterDef(dsd, p.FilterDef, false);
  SortFrame->LoadFields(p.SortDef, dsd, true, false);
}

void TInvQrtArtListDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->ValidateInput();
  checkZfd();
}

void TInvQrtArtListDlg::ControlsToParams(TComponent* reportFrame) {
  auto& p = static_cast<TInvQrtArtListCDSFrame*>(reportFrame)->ListParams();
  ContentFrame->SaveToParams(*p.Filter);
  // The choice is taken only until the report has been created; afterwards ZfdNum keeps its value.
  // A negative selection is stored as 0, so -1 becomes 0.
  if (!ReportCreated)
    p.ZfdNum = std::max(0, selectedZfd());
  p.SortDef->SetSortList(SortFrame->GetSortList(), RequireInvQrtArtsDD().dsd_InvQrtArtList);
}

// ---- the line list ----

TInvQrtTransListCDSFrame::TInvQrtTransListCDSFrame(bool pickMode, bool multiSelect)
    : TPickListCDSFrame(std::make_unique<TInvQrtTransListParams>(), pickMode), MultiSelect(multiSelect) {}

QStringList TInvQrtTransListCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << qlFormText("TInvQrtTransListCDSFrame");
}

void TInvQrtTransListCDSFrame::ApplyParams() {
  // The line's key serves opening, picking and the trace tree, the sheet's key opens the editor,
  // and goods and centre answer the messages in WndProc. Series and number are there for Locate in
  // runLinePicker.
  for (const char* n :
       {"iqtr_Key", "iqtr_InvQrtArtKey", "iqtr_MatKey", "iqtr_InvCenterKey", "iqart_Series", "iqart_Num"})
    MainDSD->UseFieldByName(QString::fromLatin1(n), true);
  ListParams().ApplyAll(MainDSD);
}

TReportDlg* TInvQrtTransListCDSFrame::CreateReportDlg() {
  return qlDialog<TInvQrtTransListDlg>(SInvQrtTransListCaption);
}

TPrnTemplate* TInvQrtTransListCDSFrame::CreatePrnTemplate() { return Create<TInvQrtTransListPrnTmpl>(nullptr); }

void TInvQrtTransListCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) { qlToTemplate(tmpl, ListParams()); }

TZpdPrintDlg* TInvQrtTransListCDSFrame::CreatePrnDlg() {
  return qlDialog<TInvQrtTransListPrnDlg>(SInvQrtTransListPrintCaption);
}

void TInvQrtTransListCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  qlSetUpList(this, SInvQrtTransListCaption, MultiSelect, [this] { btn_ViewClick(this); });
  // A button may be absent, hence the null tests. Each is shown only if its hook is set when the
  // frame is created.
  if (btn_InvArt)
    btn_InvArt->SetVisible(bool(TModuleArtHooks::OpenInvArt));
  if (btn_SalesTransTree)
    btn_SalesTransTree->SetVisible(bool(TInvTraceTreeHooks::ShowSalesTransTree));
}

void TInvQrtTransListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  if (key != 0 && onlyShift(shift, -1) && InvListFrameKey(this, key))
    key = 0;
}

void TInvQrtTransListCDSFrame::WndProc(TMessage& message) {
  if (message.Msg == fmICKey) {
    message.Result = qlInt(DynCDS.get(), "iqtr_InvCenterKey");
    return;
  }
  if (message.Msg == fmMatKey) {
    message.Result = qlInt(DynCDS.get(), "iqtr_MatKey");
    return;
  }
  // The goods' and the centre's transaction reports (detail 0, summary 4)
  // with the list's fiscal-year and department choice, once given.
  const unsigned msg = message.Msg;
  // Four messages share one path: the first test picks goods or centre, and with it the key and
  // the hook, and the call below picks detail or summary. For example, fmICDateLedger on a row
  // with centre 12 calls the centre's hook with key 12 and detail code 4. With no key or no hook
  // the message goes on to the base.
  if (msg == fmMatTrans || msg == fmMatDateLedger || msg == fmICTrans || msg == fmICDateLedger) {
    const bool byGoods = msg == fmMatTrans || msg == fmMatDateLedger;
    const int key = qlInt(DynCDS.get(), byGoods ? "iqtr_MatKey" : "iqtr_InvCenterKey");
    const auto& open = byGoods ? TModuleArtHooks::OpenMatTransReport : TModuleArtHooks::OpenICTransReport;
    if (key > 0 && open) {
      const TInvQrtArtsParams& f = *ListParams().Filter;
      TInvTransRepParams params;
      // A start of 0 stands for no single fiscal year. The department is passed beside its
      // AllDepts flag here, not folded into -1 as qlDept does.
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

void TInvQrtTransListCDSFrame::btn_ViewClick(TObject*) {
  // Two keys of the same row are used: the sheet's decides whether anything opens, and the line's
  // tells the editor where to go.
  if (const int sheet = qlInt(DynCDS.get(), "iqtr_InvQrtArtKey"); sheet > 0 && qlOpener())
    qlOpener()(sheet, qlDept(ListParams()), qlInt(DynCDS.get(), "iqtr_Key"), Floating);
}

void TInvQrtTransListCDSFrame::mi_InvArtClick(TObject*) {
  TDataSet* ds = DynCDS.get();
  // The key reads as 0 when the row carries no receipt sheet, and then the click does nothing.
  if (const int sheet = qlInt(ds, "iqtr_InvRctArtKey"); sheet > 0 && TModuleArtHooks::OpenInvArt)
    TModuleArtHooks::OpenInvArt(0, qlInt(ds, "iqtr_InvRctArtKindKey"), qlInt(ds, "iqtr_InvRctTransKey"), Floating,
                                sheet, qlDept(ListParams()));
}

void TInvQrtTransListCDSFrame::mi_SalesTransTreeClick(TObject*) {
  if (const int line = qlInt(DynCDS.get(), "iqtr_Key"); line > 0 && TInvTraceTreeHooks::ShowSalesTransTree)
    TInvTraceTreeHooks::ShowSalesTransTree(line, 7);
}

QList<int> TInvQrtTransListCDSFrame::ChosenKeys() {
  QList<int> keys = InvListMarkedKeys(dbg_List, DynCDS.get(), "iqtr_Key");
  // The empty test keeps a key of 0 out of the result when the list has no rows; the result is
  // then empty.
  if (keys.isEmpty() && !DynCDS->IsEmpty())
    keys << qlInt(DynCDS.get(), "iqtr_Key");
  return keys;
}

void TInvQrtTransListCDSFrame::mi_DuplicateListClick(TObject*) {
  TInvQrtArtsDD_DM& dm = RequireInvQrtArtsDD();
  // The clauses are built on a private copy, so the shared definition keeps none of this list's
  // joins or conditions. No sort is applied, since only the FROM and WHERE texts are taken.
  std::unique_ptr<TDataSetDef> copy(dm.dsd_InvQrtTransList->NewDataSetDef(nullptr));
  copy->CopyFrom(dm.dsd_InvQrtTransList, false);
  ListParams().ApplyJoins(copy.get());
  ListParams().ApplyWhere(copy.get());
  // Both texts are held as strings of their own before the copy is destroyed on the next line.
  const QString from = copy->GetFromClause(), where = copy->WhereClause;
  copy.reset();
  ShowSerialNumDuplicates(dm.dd_InvQrtTransList, from, where, false);
}

void TInvQrtTransListDlg::AfterConstruction() {
  TListDlgBase::AfterConstruction();
  ts_Content->SetCaption(QStringLiteral("محدوده"));
  // Two pages edit one parameter object: the range here and the lines' content on the page added
  // below.
  RangeFrame = FillPage<TInvQrtArtParamsFrame>(this, ts_Content, "RangeFrame");
  RangeFrame->SetAlign(alNone);
  ts_Lines = AddPage(this, PageCtrl, "ts_Lines", "محتوي");
  LinesFrame = FillPage<TInvQrtTransParamsFrame>(this, ts_Lines, "LinesFrame");
  InvListDlgAddFilterAndSort(this);
}

void TInvQrtTransListDlg::ParamsToControls(TComponent* reportFrame) {
  auto& p = static_cast<TInvQrtTransListCDSFrame*>(reportFrame)->ListParams();
  // Both frames read the same Lines() object, so neither page holds a separate filter.
  RangeFrame->LoadFromParams(p.Lines());
  LinesFrame->LoadFromParams(p.Lines());
  loadZfd(InvQrtTransListKind, p.ZfdNum);
  TDataSetDef* dsd = RequireInvQrtArtsDD().dsd_InvQrtTransList;
  FilterFrame->LoadFilterDef(dsd, p.FilterDef, false);
  SortFrame->LoadFields(p.SortDef, dsd, true, false);
}

void TInvQrtTransListDlg::CheckParams() {
  TReportDlg::CheckParams();
  RangeFrame->ValidateInput();
  LinesFrame->ValidateInput();
  checkZfd();
}

void TInvQrtTransListDlg::ControlsToParams(TComponent* reportFrame) {
  auto& p = static_cast<TInvQrtTransListCDSFrame*>(reportFrame)->ListParams();
  // Both frames write into the same object, LinesFrame last; a setting that both wrote would end
  // with its value.
  RangeFrame->SaveToParams(p.Lines());
  LinesFrame->SaveToParams(p.Lines());
  if (!ReportCreated)
    p.ZfdNum = std::max(0, selectedZfd());
  p.SortDef->SetSortList(SortFrame->GetSortList(), RequireInvQrtArtsDD().dsd_InvQrtTransList);
}

// ---- the prints ----

namespace {

struct TQrtPrintKind {
  int Kind, ListFacility, PrintFacility;
};
// The sheet list gives facilities 1147 and 1148. Every other value is taken as the line list, with
// 1151 and 1152, so a third list would need a case of its own here and in the two functions below.
TQrtPrintKind qlPrintKind(TInvList list) {
  return list == TInvList::QrtArts ? TQrtPrintKind{InvQrtArtListKind, FacInvQrtArtList, FacInvQrtArtListPrint}
                                   : TQrtPrintKind{InvQrtTransListKind, FacInvQrtTransList, FacInvQrtTransListPrint};
}

TDataDef* qlPrintDataDef(TInvList list) {
  TAccCltApp& a = qlApp();
  // The print right is asked for before the data definition is handed out. As this runs among the
  // base constructor's arguments, it comes before the template exists.
  a.RequireRight(qlPrintKind(list).PrintFacility);
  TInvQrtArtsDD_DM& dm = RequireInvQrtArtsDD();
  return list == TInvList::QrtArts ? dm.dd_InvQrtArtList : dm.dd_InvQrtTransList;
}

// The concrete type matters, because ApplyAll and the print values are reached through the base
// class.
std::unique_ptr<TInvQrtListParams> qlNewParams(TInvList list) {
  if (list == TInvList::QrtArts)
    return std::make_unique<TInvQrtArtListParams>();
  return std::make_unique<TInvQrtTransListParams>();
}

}  // namespace

// The initializers use the list argument, not list_: the base is built before any member, and
// Params is declared ahead of list_, so list_ has no value yet in either place.
TInvQrtListPrnTmpl::TInvQrtListPrnTmpl(TComponent* owner, TInvList list)
    : TSimpleTemplate(owner, true, qlPrintKind(list).Kind, qlApp().GetSettings()->GetMDDefNum(qlPrintKind(list).Kind),
                      qlApp().SingleMDCDS(), qlApp().SingleZpdCDS(), static_cast<IAppServer*>(qlApp().DCOMConn()),
                      qlPrintDataDef(list)),
      Params(qlNewParams(list)),
      list_(list) {}

TInvQrtListPrnTmpl::~TInvQrtListPrnTmpl() = default;

void TInvQrtListPrnTmpl::CreateParams(TDataDef*) {
  TAccCltApp& a = qlApp();
  a.CheckRight(qlPrintKind(list_).ListFacility);
  a.CheckRight(qlPrintKind(list_).PrintFacility);
  // The old parameters are dropped here, so anything assigned to them earlier is lost; fill Params
  // after this call.
  Params = qlNewParams(list_);
}

// Works on the template's own definition from whatever Params holds at the time, so it belongs
// after the last change to them.
void TInvQrtListPrnTmpl::PrepareForPrint() { Params->ApplyAll(DynCDS->GetDataSetDef()); }

void TInvQrtListPrnTmpl::GetInvListVData(int contentId, QVariant& value) {
  if (Params)
    Params->GetPrintVarValue(contentId, value);
}

void TInvQrtArtListPrnDlg::AfterConstruction() {
  TInvListPrnDlg::AfterConstruction();
  // The range page is titled as the range only when a content page follows; alone, it takes the
  // content title itself. withLines is virtual, which works here but would not yet reach the
  // derived class from the constructor.
  RangeFrame = FillPage<TInvQrtArtParamsFrame>(this, AddContentPage(withLines() ? "محدوده" : "محتوي"), "RangeFrame");
  if (withLines()) {
    // For the sheet list this is skipped and LinesFrame stays null, which the other methods test.
    ts_Lines = AddPage(this, PageCtrl, "ts_Lines", "محتوي");
    LinesFrame = FillPage<TInvQrtTransParamsFrame>(this, ts_Lines, "LinesFrame");
  }
  AddFilterAndOrderPages();
}

void TInvQrtArtListPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TInvListPrnDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TInvQrtListPrnTmpl*>(tpl);
  // With a target of another class only the base part of the set-up is loaded.
  if (!t)
    return;
  RangeFrame->LoadFromParams(*t->Params->Filter);
  if (LinesFrame)
    LinesFrame->LoadFromParams(*t->Params->Filter);
  LoadFilterAndOrder(t->DynCDS->GetDataSetDef(), t->Params->FilterDef, t->Params->SortDef);
}

void TInvQrtArtListPrnDlg::CheckSetup() {
  TInvListPrnDlg::CheckSetup();
  RangeFrame->ValidateInput();
  if (LinesFrame)
    LinesFrame->ValidateInput();
}

void TInvQrtArtListPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TInvListPrnDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TInvQrtListPrnTmpl*>(tpl);
  if (!t)
    return;
  RangeFrame->SaveToParams(*t->Params->Filter);
  if (LinesFrame)
    LinesFrame->SaveToParams(*t->Params->Filter);
  // The sort has to be stored before PrepareForPrint, which builds the order from Params.
  t->Params->SortDef->SetSortList(OrderFrame->GetSortList(), t->DynCDS->GetDataSetDef());
  t->PrepareForPrint();
}

// Both callbacks are replaced together. A list that is already open calls the new ones, since they
// are looked up at each click, but its buttons stay shown or hidden as DoCreate left them.
void SetInvQrtArtEditors(TInvQrtArtOpener open, TInvQrtArtMaker make) {
  qlOpener() = std::move(open);
  qlMaker() = std::move(make);
}

void MarkInvQrtArtListsStale() {
  TParentForm* main = TReportParams::MainWindow;
  if (!main)
    return;
  std::vector<TChildFrame*> lists;
  main->FindFrames(lists, &TInvQrtArtListCDSFrame::StaticClassInfo(), QVariant());
  // Pickers are passed over, and the line lists are not searched for at all. Nothing is read here;
  // the frames are only marked.
  for (TChildFrame* f : lists)
    if (auto* list = dynamic_cast<TInvQrtArtListCDSFrame*>(f); list && !list->SelectMode)
      list->MarkForRefresh();
}

// ---- entry points ----

TInvQrtArtListCDSFrame* ShowInvQrtArtList() {
  // Gives null when an open list came forward, so a caller cannot take null for a failure.
  if (TParentForm* main = TReportParams::MainWindow)
    if (main->ActivateFrameOfClass(&TInvQrtArtListCDSFrame::StaticClassInfo()))
      return nullptr;
  qlApp().RequireRight(FacInvQrtArtList);
  return RunListFrame(Create<TInvQrtArtListCDSFrame>(false));
}

bool SelectInvQrtArtFromList(const TInvQrtArtListParams& params, bool showDlg, int& key, QString& text) {
  qlApp().RequireRight(FacInvQrtArtList);
  auto* list = Create<TInvQrtArtListCDSFrame>(true);
  // Frees the picker on every way out, early returns and exceptions included. The values below are
  // read while it still exists.
  struct Free {
    TInvQrtArtListCDSFrame* f;
    ~Free() { f->Free(); }
  } free{list};
  // Must come before PrepareReport, whose dialog and query start from these parameters.
  list->ListParams().Assign(params);
  if (!list->PrepareReport(showDlg))
    return false;
  if (list->ShowModalFrame() != mrOk || list->DynCDS->IsEmpty())
    return false;
  // key and text are written only from here on, so a cancelled or empty picker leaves the caller's
  // values alone. Series 3 and number 25 give a text that starts with "3/25 - ", followed by the
  // date.
  TDataSet* ds = list->DynCDS.get();
  key = qlInt(ds, "iqart_Key");
  text = QStringLiteral("%1/%2 - %3")
             .arg(qlInt(ds, "iqart_Series"))
             .arg(qlInt(ds, "iqart_Num"))
             .arg(qlApp().SysInf().DateToText(ds->FieldByName(QStringLiteral("iqart_Date"))->AsDateTime()));
  return true;
}

TInvQrtTransListCDSFrame* ShowInvQrtTransList() {
  qlApp().RequireRight(FacInvQrtTransList);
  return RunListFrame(Create<TInvQrtTransListCDSFrame>(false, true));
}

namespace {

// The line picker run modally: true when a row was chosen.
bool runLinePicker(TInvQrtTransListCDSFrame* list, const TInvQrtTransListParams& params, bool showDlg,
                   const QString& seriesNum) {
  list->ListParams().Assign(params);
  if (!list->PrepareReport(showDlg))
    return false;
  if (!seriesNum.isEmpty()) {
    // "12;345" looks for series 12, number 345. A text such as "12" or "12;x" fails the test below
    // and is ignored without an error; value() gives an empty string for a missing part, so no
    // index runs out of range.
    const QStringList parts = seriesNum.split(QLatin1Char(';'));
    bool okSeries = false, okNum = false;
    const int series = parts.value(0).toInt(&okSeries), num = parts.value(1).toInt(&okNum);
    // No such row: the picker opens on the first.
    if (parts.size() == 2 && okSeries && okNum)
      list->DynCDS->Locate(QStringLiteral("iqart_Series;iqart_Num"), QVariant(QVariantList{series, num}));
  }
  // Confirming an empty list counts as no choice, so the callers can read a key from the current
  // row.
  return list->ShowModalFrame() == mrOk && !list->DynCDS->IsEmpty();
}

}  // namespace

bool SelectInvQrtTransFromList(const TInvQrtTransListParams& params, bool showDlg, const QString& seriesNum, int& key) {
  qlApp().RequireRight(FacInvQrtTransList);
  // A picker without multiple marking, so the current row is the chosen one.
  auto* list = Create<TInvQrtTransListCDSFrame>(true, false);
  struct Free {
    TInvQrtTransListCDSFrame* f;
    ~Free() { f->Free(); }
  } free{list};
  if (!runLinePicker(list, params, showDlg, seriesNum))
    return false;
  key = qlInt(list->DynCDS.get(), "iqtr_Key");
  return true;
}

bool SelectInvQrtTransesFromList(const TInvQrtTransListParams& params, bool showDlg, QList<int>* keys) {
  // Tested first, before the right is asked for or a frame is made.
  if (!keys)
    throw Exception(QString::fromLatin1(SInvQrtTransNoKeyList));
  qlApp().RequireRight(FacInvQrtTransList);
  auto* list = Create<TInvQrtTransListCDSFrame>(true, true);
  struct Free {
    TInvQrtTransListCDSFrame* f;
    ~Free() { f->Free(); }
  } free{list};
  // The empty text skips the positioning. On false the caller's list is unchanged; on true the
  // chosen keys are appended to what it already held.
  if (!runLinePicker(list, params, showDlg, QString()))
    return false;
  *keys += list->ChosenKeys();
  return true;
}

void RegisterInvQrtListCommands() {
  // The commands drop the returned frame, so the null for a list already open does no harm.
  RegisterMainCommand(QStringLiteral("mi_InvQrtArtList"), [] { ShowInvQrtArtList(); });
  RegisterMainCommand(QStringLiteral("mi_InvQrtTransList"), [] { ShowInvQrtTransList(); });
}

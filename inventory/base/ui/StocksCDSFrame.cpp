/*
 * Shows the warehouses in a list whose purpose is fixed at construction: maintenance, or picking
 * one row for a caller. The two entry points at the end check the view right and then make the
 * frame, and DoCreate sets buttons, read-only state and row dialog to suit the mode. The row
 * dialog works on the list's own dataset, so the defaults and cache reloads hooked to that dataset
 * serve both. Printing runs through a separate template and dialog: the dialog loads its pages
 * from the template's conditions and order, and on applying has the template put them on its own
 * dataset.
 */
#include "inventory/base/ui/StocksCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TStocksCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TStocksCDSFrame>& b) {
  using F = TStocksCDSFrame;
  b.MemberField("dbg_Stocks", &F::dbg_Stocks);
  b.MemberField("btn_Select", &F::btn_Select);
  b.Method("btn_SelectClick", &F::btn_SelectClick);
  b.Method("btn_EditByDlgClick", &F::btn_EditByDlgClick);
})
VIVUR_DEFINE_CLASS(TStocksSlvCDSFrame, TInvDlgFrame, nullptr, [](TClassBuilder<TStocksSlvCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TStocksPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TStocksPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TStocksPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TStocksPrnDlg>&) {})

namespace {

enum : int { FacViewStocks = 405, FacEditStock = 406, FacNewStock = 407, FacDeleteStock = 408 };
constexpr int ScfInventorySW = 2;

std::unique_ptr<TReportParams> scfMakeParams() {
  return std::make_unique<TReportParams>(RequireStocksDD().dd_Stocks, StocksFormKind, 3, false, nullptr);
}

// Editing depends on this switch as well as on the rights: without it DoCreate makes the dataset
// read-only, while facilities 406 to 408 are tested later, at each insert, edit or delete.
bool fullUse() { return RequireInvApp().IsSWFullUse(ScfInventorySW); }

}  // namespace

TStocksCDSFrame::TStocksCDSFrame(bool selectMode) : TReportCDSFrame(scfMakeParams()), selectMode_(selectMode) {
  InitInvBaseForms();
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  // A save goes through RequireStocksDD, which raises when the module is missing; DynCDSAfterOpen
  // tests the pointer instead and skips the reload.
  DynCDS->OrvaAfterApplyUpdates = [](TOrvaCDS*, int, TDOMDocument&) { RequireStocksDD().RefreshStocksCache(); };
}

QStringList TStocksCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << InvBaseFormText("TStocksCDSFrame");
}

void TStocksCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u("انبارها"));
  DynCDS->SetOrderByStr(QStringLiteral("st_Code"));
}

void TStocksCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here and so has no DlgFrame, which is why btn_EditByDlgClick must test
  // for it.
  if (DesignInstance)
    return;
  const bool editable = fullUse();
  DynCDS->ReadOnly = !editable;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete})
    b->SetEnabled(editable);
  // Only the maintenance list starts with grid editing switched on. In a picker the button starts
  // up but stays enabled for users with full use.
  btn_GridEdit->SetDown(editable && !selectMode_);
  btn_Select->SetVisible(selectMode_);
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  DlgFrame = Create<TStocksSlvCDSFrame>(this);
  dbg_Stocks->OnDblClick = [this](TObject* s) {
    if (selectMode_)
      btn_SelectClick(s);
    else
      btn_EditByDlgClick(s);
  };
}

// ---- rights ----

void TStocksCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  // No result is tested here, so a missing right can stop the insert only by an exception out of
  // RequireRight. Editing and deleting rely on the same.
  RequireInvApp().RequireRight(FacNewStock);
}

void TStocksCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  RequireInvApp().RequireRight(FacEditStock);
}

void TStocksCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  // The right comes before the question, so a user who lacks it is not asked to confirm first. A
  // refusal to confirm ends in Abort, and the row stays.
  RequireInvApp().RequireRight(FacDeleteStock);
  if (!ConfirmDeleteAtCursor(u(SStockItem)))
    Abort();
}

// ---- rows ----

void TStocksCDSFrame::DynCDSAfterInsert(TDataSet*) {
  DynCDS->FieldByName(QStringLiteral("st_Code"))->SetAsInteger(DynCDS->GetNextFieldNum(QStringLiteral("st_Code")));
  DynCDS->FieldByName(QStringLiteral("st_Restricted"))->SetAsBoolean(false);
  DynCDS->FieldByName(QStringLiteral("st_IsSellable"))->SetAsBoolean(false);
  // Has to follow the assignments above, which would otherwise leave a row the user has not
  // touched yet marked as modified.
  DynCDS->ClearModified();
}

void TStocksCDSFrame::DynCDSAfterOpen(TDataSet*) {
  if (StocksDD_DM)
    StocksDD_DM->RefreshStocksCache();
}

void TStocksCDSFrame::LocateNearestCode(int code) {
  // Integer division drops the last digit on each pass: 507 is tried, then 50, then 5, and 0 ends
  // the loop. A code of 0 or less looks nothing up.
  for (; code > 0; code /= 10)
    if (DynCDS->Locate(QStringLiteral("st_Code"), code))
      return;
}

// ---- choosing and keys ----

void TStocksCDSFrame::btn_SelectClick(TObject*) {
  // With a closed or empty dataset there is no row to hand back, so the picker stays open.
  if (selectMode_ && DynCDS->Active() && !DynCDS->IsEmpty())
    SetModalResult(mrOk);
}

void TStocksCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

void TStocksCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  // A key of 0 means the base class has already used it up.
  if (key == 0)
    return;
  bool done = false;
  // In the maintenance list btn_Select is hidden, so done stays false and Enter passes on
  // unconsumed.
  if (key == 13 && OnlyModifier(shift, -1))
    done = btn_Select->Visible() && btn_Select->Enabled() && ClickBarButton(tb_Master, btn_Select);
  else if (key == 27 && selectMode_ && DynCDS->State() == TDataSetState::dsBrowse) {
    // Reached only in browse state. While a row is being edited or inserted, Esc keeps its value
    // here and does not close the picker.
    SetModalResult(mrCancel);
    done = true;
  } else if (key == 45 && OnlyModifier(shift, -1) && selectMode_)
    done = ClickBarButton(tb_Master, btn_Insert);
  else if (key == 13 && OnlyModifier(shift, ssShift))
    done = ClickBarButton(tb_Master, btn_EditByDlg);
  if (done)
    key = 0;
}

void TStocksCDSFrame::GetCloseAction(TCloseAction& action) {
  // The picker's caller reads the chosen row after the window closed.
  if (selectMode_)
    action = caHide;
  else
    TReportCDSFrame::GetCloseAction(action);
}

// ---- print ----

TPrnTemplate* TStocksCDSFrame::CreatePrnTemplate() {
  TAccCltApp& a = RequireInvApp();
  // The definition number is looked up under the list's own form kind, 310, so list and print
  // share one designable number.
  return Create<TStocksPrnTmpl>(nullptr, true, a.GetSettings()->GetMDDefNum(StocksFormKind), a.SingleMDCDS(),
                                a.SingleZpdCDS(), static_cast<IAppServer*>(a.DCOMConn()), RequireStocksDD().dd_Stocks);
}

TZpdPrintDlg* TStocksCDSFrame::CreatePrnDlg() { return Create<TStocksPrnDlg>(nullptr); }

// ---- the dialog of one warehouse ----

TStocksSlvCDSFrame::TStocksSlvCDSFrame(TStocksCDSFrame* list)
    : TInvDlgFrame(list, list->ZfdCDS, RequireInvApp().GetSettings()->GetFormDefNum(StockDlgFormKind), nullptr, nullptr,
                   3) {
  InitInvBaseForms();
}

TStocksSlvCDSFrame* TStocksSlvCDSFrame::CreateForDefinitions() {
  // The dialog's constructor reads list->ZfdCDS, so it cannot exist without a list; one in
  // maintenance mode is made just for it.
  return OnOwnList<TStocksSlvCDSFrame>(new TStocksCDSFrame(false));
}

QStringList TStocksSlvCDSFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << InvBaseFormText("TStocksSlvCDSFrame");
}

// ---- the print ----

TStocksPrnTmpl::TStocksPrnTmpl(TComponent* owner, bool showWait, int mdNum, TOrvaCDS* mdDataSet,
                               TOrvaCDS* templateDataSet, IAppServer* broker, TDataDef* dataDef)
    : TSimpleTemplate(owner, showWait, StocksFormKind, mdNum, mdDataSet, templateDataSet, broker, dataDef) {
  // Printing is checked here, apart from the check made on opening the list. The designer's
  // constructor below makes no such check.
  RequireInvApp().RequireRight(FacViewStocks);
  FilterDef = Create<TFilterDef>(this);
  FilterDef->Kind = StocksFilterGroup;
  SortDef = Create<TSortDef>(this);
}

TStocksPrnTmpl::TStocksPrnTmpl(TComponent* owner, TDataDef* dataDef) : TSimpleTemplate(owner, dataDef) {
  FilterDef = Create<TFilterDef>(this);
  FilterDef->Kind = StocksFilterGroup;
  SortDef = Create<TSortDef>(this);
}

// Order, conditions and the dialog's pages all take their definition from here, so they resolve
// fields against the same one.
static TDataSetDef* printedStocks(TDynamicCDS* cds) { return PrintedDataSetDef(cds, RequireStocksDD().dsd_Stocks); }

QString TStocksPrnTmpl::OrderText() const {
  TDataSetDef* dsd = printedStocks(DynCDS.get());
  QString text = SortDef->AsOrderStr(dsd, false, true);
  // The code breaks ties: a list sorted by st_Name prints equal names in code order, and an empty
  // sort list leaves st_Code alone.
  AddOrderByField(text, QStringLiteral("st_Code"), false);
  return text;
}

void TStocksPrnTmpl::ApplySortAndFilter() {
  // Must come first, because both statements below use the dataset.
  if (!DynCDS)
    return;
  DynCDS->SetOrderByStr(OrderText());
  DynCDS->SetWhereStr(FilterDef->AsWhereStr(printedStocks(DynCDS.get()), false));
}

TStocksPrnDlg::TStocksPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

void TStocksPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(u(SStocksPrintTitle));
  // The two pages are built in code, and the pointers kept here are what LoadSetup and ApplySetup
  // work with later, so neither may run before this.
  const TInvPrnPages p = AddInvPrnPages(this, nullptr);
  ts_Filter = p.ts_Filter;
  ts_SortOrder = p.ts_SortOrder;
  FilterFrame = p.FilterFrame;
  SortFrame = p.SortFrame;
}

void TStocksPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  // A target of another type skips the pages and gets the base handling alone.
  if (auto* t = dynamic_cast<TStocksPrnTmpl*>(tpl)) {
    LoadInvPrnPages({ts_Filter, ts_SortOrder, FilterFrame, SortFrame}, printedStocks(t->DynCDS.get()), t->FilterDef,
                    t->SortDef);
  }
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
}

void TStocksPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TStocksPrnTmpl*>(tpl)) {
    // The sort list has to reach SortDef before ApplySortAndFilter, which builds the ORDER BY from
    // it. The base class runs last, when order and conditions are already on the dataset.
    t->SortDef->SetSortList(SortFrame->GetSortList(), printedStocks(t->DynCDS.get()));
    t->ApplySortAndFilter();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

// ---- entry points ----

TStocksCDSFrame* OpenStocksList(int key) {
  RequireInvApp().RequireRight(FacViewStocks);
  return ShowListFrame(Create<TStocksCDSFrame>(false), "st_Key", key);
}

bool SelectStockByDlg(int& key, int& code) {
  RequireInvApp().RequireRight(FacViewStocks);
  // In select mode the frame ends with mrOk from btn_SelectClick or mrCancel from Esc, and it
  // hides on closing so that st_Key and st_Code can still be read from the chosen row.
  return PickFromList(Create<TStocksCDSFrame>(true), "st_Key", "st_Code", key, code);
}

/*
 * Runs the batch list, as a floating list or a modal picker, together with its print. A
 * TBatchParams carries the choices: the content page loads it with FromParams and stores it with
 * ToParams, and applyBatchParams turns it into subqueries, where and order on a definition. List
 * and print template keep separate parameter objects but share that helper and the page class.
 * Validate must run before ToParams, because it resolves the typed goods code to the key that
 * ToParams stores. Batches are edited in the grid or in a dialog on the same dataset.
 */
#include "inventory/base/ui/InvBatchReportCDSFrame.h"

#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvBatchDlgFrame.h"
#include "inventory/base/ui/InvBatchesDD_DM.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TInvBatchReportCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TInvBatchReportCDSFrame>& b) {
  using F = TInvBatchReportCDSFrame;
  // Neither control is created in code, yet DoCreate uses both without a null test, so the form
  // text has to supply them under these names.
  b.MemberField("dbg_Batches", &F::dbg_Batches);
  b.MemberField("btn_Select", &F::btn_Select);
  b.Method("btn_SelectClick", &F::btn_SelectClick);
  b.Method("btn_EditByDlgClick", &F::btn_EditByDlgClick);
})
VIVUR_DEFINE_CLASS(TInvBatchesContentFrame, TFrame, CreatableFactory<TInvBatchesContentFrame>(),
                   [](TClassBuilder<TInvBatchesContentFrame>& b) {
                     b.Method("edt_MatCodeButtonClick", &TInvBatchesContentFrame::edt_MatCodeButtonClick);
                   })
VIVUR_DEFINE_CLASS(TInvBatchDlg, TReportDlg, nullptr, [](TClassBuilder<TInvBatchDlg>&) {})
VIVUR_DEFINE_CLASS(TInvBatchesPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TInvBatchesPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TInvBatchesPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TInvBatchesPrnDlg>&) {})

namespace {

constexpr int BatchListInventorySW = 2;

QString blText(const char* s) { return QString::fromUtf8(s); }

// Decides whether the list can be changed at all; the rights for a new, edited or deleted batch
// are asked separately in the DynCDSBefore handlers.
bool batchFullUse() { return RequireInvApp().IsSWFullUse(BatchListInventorySW); }

// Builds the parameters before the base constructor runs, since that constructor takes them over;
// the picker flag is therefore set from the very start.
std::unique_ptr<TReportParams> batchListParams(bool pickerMode) {
  auto p = std::make_unique<TBatchParams>();
  p->PickerMode = pickerMode;
  return p;
}

// The where, order and subqueries of the parameters on a definition.
void applyBatchParams(const TBatchParams& p, TDynamicCDS* cds, TDataSetDef* dsd) {
  if (!cds || !dsd)
    return;
  p.BuildSubQueries(dsd);
  cds->SetWhereStr(p.BuildWhere(dsd));
  cds->SetOrderByStr(p.BuildOrderBy(dsd));
}

}  // namespace

// ---- the frame ----

TInvBatchReportCDSFrame::TInvBatchReportCDSFrame(bool pickerMode) : TReportCDSFrame(batchListParams(pickerMode)) {
  InitInvBaseForms();
  DynCDS->AfterInsert = [this](TDataSet*) { afterInsert(); };
}

QStringList TInvBatchReportCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << InvBaseFormText("TInvBatchReportCDSFrame");
}

void TInvBatchReportCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(blText(SBatchListTitle));
}

// Works on MainDSD when there is one, else on the dataset's own definition. The stale mark comes
// after the new where and order are in place.
void TInvBatchReportCDSFrame::ApplyParams() {
  applyBatchParams(BatchParams(), DynCDS.get(), MainDSD ? MainDSD : DynCDS->GetDataSetDef());
  DynCDS->MarkXMLStale();
}

TReportDlg* TInvBatchReportCDSFrame::CreateReportDlg() { return Create<TInvBatchDlg>(nullptr); }

void TInvBatchReportCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here, so no rights are asked, no handlers are set and no edit dialog
  // is made for it.
  if (DesignInstance)
    return;
  const bool full = batchFullUse();
  // Without full use the dataset itself is read-only, so the disabled buttons are not the only bar
  // to a change.
  DynCDS->ReadOnly = !full;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete})
    if (b)
      b->SetEnabled(full);
  // Grid editing starts switched on for a user with full use, but off in the picker, where a row
  // is normally chosen and not changed.
  if (btn_GridEdit)
    btn_GridEdit->SetDown(full && !PickerMode());
  btn_Select->SetVisible(PickerMode());
  btn_EditByDlg->SetHint(blText("اصلاح بچ تحت مكان نما با محاوره (Shift+Enter)"));
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  // A form number of 0 in the parameters lets the dialog take the one from the settings. The
  // dialog has a toolbar of its own, so its insert and delete must be disabled apart from the
  // list's.
  DlgFrame = Create<TInvBatchDlgFrame>(this, BatchParams().DlgZfdNum);
  if (!full)
    for (TToolButton* b : {DlgFrame->btn_Insert, DlgFrame->btn_Delete})
      if (b)
        b->SetEnabled(false);
  // PickerMode is read at the click, not when the handler is set: a double click chooses the row
  // in the picker and opens the edit dialog in the list.
  dbg_Batches->OnDblClick = [this](TObject* s) {
    if (PickerMode())
      btn_SelectClick(s);
    else
      btn_EditByDlgClick(s);
  };
}

// A new batch: state new, the next code, nothing changed yet.
void TInvBatchReportCDSFrame::afterInsert() {
  // FindField lets a definition without one of the state fields pass, whereas ib_Code below is
  // fetched by FieldByName.
  for (const char* name : {"ib_State", "ib_ResState"})
    if (TField* f = DynCDS->FindField(QString::fromLatin1(name))) {
      // The flag is lifted just for this write and then put back to what it was, so that the user
      // still meets the field as the definition set it.
      const bool readOnly = f->ReadOnly;
      f->ReadOnly = false;
      f->SetAsInteger(0);
      f->ReadOnly = readOnly;
    }
  DynCDS->FieldByName(QStringLiteral("ib_Code"))->SetAsInteger(DynCDS->GetNextFieldNum(QStringLiteral("ib_Code")));
  // Has to come last, since the assignments above count as changes to the row.
  DynCDS->ClearModified();
}

// The right is asked before the row exists, so a refusal leaves the list without a half-made
// batch.
void TInvBatchReportCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  RequireInvApp().RequireRight(FacNewBatch);
}

void TInvBatchReportCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  RequireInvApp().RequireRight(FacEditBatch);
}

// The right is checked before the question, so a user who lacks it is not asked to confirm. A "no"
// ends in Abort, which stops the deletion without an error message.
void TInvBatchReportCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  RequireInvApp().RequireRight(FacDeleteBatch);
  if (!ConfirmDeleteAtCursor(blText(SBatchItem)))
    Abort();
}

void TInvBatchReportCDSFrame::LocateNearestCode(int code) {
  // Batch codes are plain numbers: the batch of the code, if listed.
  if (code > 0)
    DynCDS->Locate(QStringLiteral("ib_Code"), code);
}

// Only ends the modal run; PickFromList reads the key and code afterwards from the current row, so
// the cursor must stay where it is. An empty list cannot be confirmed.
void TInvBatchReportCDSFrame::btn_SelectClick(TObject*) {
  if (PickerMode() && DynCDS->Active() && !DynCDS->IsEmpty())
    SetModalResult(mrOk);
}

void TInvBatchReportCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

// The base class goes first and a key it has set to 0 is finished. Shift+Enter opens the edit
// dialog, plain Enter presses the select button where it is visible and enabled, and plain Insert
// adds a batch in the picker. A key handled here is zeroed so that nothing after it acts on it
// again.
void TInvBatchReportCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  if (key == 0)
    return;
  bool done = false;
  if (key == 13 && OnlyModifier(shift, ssShift))
    done = ClickBarButton(tb_Master, btn_EditByDlg);
  else if (key == 13 && OnlyModifier(shift, -1))
    done = btn_Select->Visible() && btn_Select->Enabled() && ClickBarButton(tb_Master, btn_Select);
  else if (key == 27 && PickerMode() && DynCDS->State() == TDataSetState::dsBrowse) {
    // Reached only while the dataset is browsing: during an edit or insert Esc is passed on and
    // does not close the picker.
    SetModalResult(mrCancel);
    done = true;
  } else if (key == 45 && OnlyModifier(shift, -1) && PickerMode())
    done = ClickBarButton(tb_Master, btn_Insert);
  if (done)
    key = 0;
}

void TInvBatchReportCDSFrame::GetCloseAction(TCloseAction& action) {
  // The picker's opener reads the chosen row, then frees it.
  if (PickerMode())
    action = caHide;
  else
    TReportCDSFrame::GetCloseAction(action);
}

// Opens with the settings' own number for the list's form kind, then goes through
// PreparePrnTemplate so that the print starts from the conditions the list shows now.
TPrnTemplate* TInvBatchReportCDSFrame::CreatePrnTemplate() {
  TAccCltApp& a = RequireInvApp();
  auto* t = Create<TInvBatchesPrnTmpl>(nullptr, true, a.GetSettings()->GetMDDefNum(BatchListFormKind), a.SingleMDCDS(),
                                       a.SingleZpdCDS(), static_cast<IAppServer*>(a.DCOMConn()),
                                       RequireInvBatchesDD().dd_InvBatches);
  PreparePrnTemplate(t);
  return t;
}

// The template gets the list's values in a parameter object of its own, so what the print dialog
// changes later stays out of the list. Parameters are created only if the template has none yet,
// and ApplyParams follows the Assign because it reads them.
void TInvBatchReportCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TInvBatchesPrnTmpl*>(tmpl)) {
    if (!t->Params)
      t->CreateParams(nullptr);
    t->Params->Assign(BatchParams());
    t->ApplyParams();
    t->PreviewModal = true;
  }
}

TZpdPrintDlg* TInvBatchReportCDSFrame::CreatePrnDlg() { return Create<TInvBatchesPrnDlg>(nullptr); }

// ---- the content page ----

void TInvBatchesContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  gb_States = PlaceControl<TGroupBox>(this, this, "gb_States", 220, 8, 200, 100);
  gb_States->SetCaption(blText("شامل بچهاي"));
  cb_New = PlaceCaptioned<TCheckBox>(this, gb_States, "cb_New", "جديد", 10, 20, 180);
  cb_HasRem = PlaceCaptioned<TCheckBox>(this, gb_States, "cb_HasRem", "داراي مانده", 10, 44, 180);
  cb_NoRem = PlaceCaptioned<TCheckBox>(this, gb_States, "cb_NoRem", "فاقد مانده", 10, 68, 180);
  cb_UseResInState =
      PlaceCaptioned<TCheckBox>(this, this, "cb_UseResInState", "وضعیت، با احتساب رزرو تشخیص داده شود", 10, 112, 410);
  gb_Mats = PlaceControl<TGroupBox>(this, this, "gb_Mats", 10, 8, 200, 100);
  gb_Mats->SetCaption(blText("مانده از"));
  rb_AllMats = PlaceCaptioned<TRadioButton>(this, gb_Mats, "rb_AllMats", "تمام كالاها", 10, 20, 180);
  rb_SingleMat = PlaceCaptioned<TRadioButton>(this, gb_Mats, "rb_SingleMat", "يك كالاي خاص", 10, 44, 180);
  edt_MatCode = PlaceControl<TZfdCodeEdit>(this, gb_Mats, "edt_MatCode", 10, 68, 180, 22);
  edt_MatCode->SetHint(blText("كد كالا"));
  edt_MatCode->EllipsisBtn()->SetExists(true);
  edt_MatCode->EllipsisBtn()->OnClick = [this](TObject* s) { edt_MatCodeButtonClick(s); };
  gb_Stocks = PlaceControl<TGroupBox>(this, this, "gb_Stocks", 10, 140, 410, 76);
  gb_Stocks->SetCaption(blText("مانده در"));
  rb_AllStocks = PlaceCaptioned<TRadioButton>(this, gb_Stocks, "rb_AllStocks", "تمام انبارها", 220, 20, 180);
  rb_SingleStock = PlaceCaptioned<TRadioButton>(this, gb_Stocks, "rb_SingleStock", "يك انبار خاص", 220, 44, 180);
  cb_Stocks = PlaceControl<TComboBox>(this, gb_Stocks, "cb_Stocks", 10, 44, 200, 22);
  // A drop-down list takes no typed text, so the chosen entry alone tells the value; the other
  // combos of the page follow the same rule.
  cb_Stocks->SetStyle(csDropDownList);
  lbl_FYs = PlaceControl<TLabel>(this, this, "lbl_FYs", 330, 226, 90, 20);
  lbl_FYs->SetCaption(blText("مانده از"));
  cb_FYs = PlaceControl<TComboBox>(this, this, "cb_FYs", 120, 224, 200, 22);
  cb_FYs->SetStyle(csDropDownList);
  lbl_Zfd = PlaceControl<TLabel>(this, this, "lbl_Zfd", 330, 256, 90, 20);
  lbl_Zfd->SetCaption(blText("فرم نمايش"));
  cb_Zfd = PlaceControl<TComboBox>(this, this, "cb_Zfd", 120, 254, 200, 22);
  cb_Zfd->SetStyle(csDropDownList);
  lbl_Dlg = PlaceControl<TLabel>(this, this, "lbl_Dlg", 330, 286, 90, 20);
  lbl_Dlg->SetCaption(blText("فرم محاوره"));
  cb_Dlg = PlaceControl<TComboBox>(this, this, "cb_Dlg", 120, 284, 200, 22);
  cb_Dlg->SetStyle(csDropDownList);
  // The edits beside the radio buttons depend on them, so any click among the four recomputes
  // both.
  for (TRadioButton* r : {rb_AllMats, rb_SingleMat, rb_AllStocks, rb_SingleStock})
    r->OnClick = [this](TObject*) { UpdateControls(); };
}

// The lock holds the goods code but not the warehouse: in locked mode a single warehouse can still
// be chosen.
void TInvBatchesContentFrame::UpdateControls() {
  edt_MatCode->SetEnabled(!locked_ && rb_SingleMat->Checked());
  cb_Stocks->SetEnabled(rb_SingleStock->Checked());
}

// The two flags concern the form combos and their labels: disabled shows them without letting them
// change, hidden also makes Validate and ToParams pass over them. The report dialog disables them
// once the report exists; the print dialog does both.
void TInvBatchesContentFrame::FromParams(const TBatchParams& p, bool formsDisabled, bool formsHidden) {
  formsHidden_ = formsHidden;
  locked_ = p.LockedMode;
  cb_New->SetChecked(p.States & bsNew);
  cb_HasRem->SetChecked(p.States & bsHasRem);
  cb_NoRem->SetChecked(p.States & bsNoRem);
  cb_UseResInState->SetChecked(p.UseResInState);
  matKey_ = p.MatKey;
  // A key above 0 means one particular goods item, and 0 or less means all of them; the warehouse
  // key below is read the same way.
  rb_SingleMat->SetChecked(p.MatKey > 0);
  rb_AllMats->SetChecked(p.MatKey <= 0);
  edt_MatCode->SetCode(p.MatKey > 0 ? p.MatCode : QString());
  RequireStocksDD().FillStockCombo(cb_Stocks, p.StockKey);
  rb_SingleStock->SetChecked(p.StockKey > 0);
  rb_AllStocks->SetChecked(p.StockKey <= 0);
  TInvVQParams::FillFiscalYearCombo(cb_FYs, p.FYRestricted, p.FYStartDate);
  TAccCltApp& a = RequireInvApp();
  a.FillFormDefCombo(BatchListFormKind, cb_Zfd, p.ZfdNum);
  a.FillFormDefCombo(BatchDlgFormKind, cb_Dlg, p.DlgZfdNum);
  for (TControl* c : std::initializer_list<TControl*>{cb_Zfd, cb_Dlg, lbl_Zfd, lbl_Dlg}) {
    c->SetEnabled(!formsDisabled);
    c->SetVisible(!formsHidden);
  }
  // Locked mode fixes the goods, the batch states and the year; the reservation option and the
  // warehouse choice stay open.
  for (TControl* c : std::initializer_list<TControl*>{rb_AllMats, rb_SingleMat, cb_New, cb_HasRem, cb_NoRem, cb_FYs})
    c->SetEnabled(!locked_);
  // Must follow the radio buttons and locked_, from which it works out the state of the code edit
  // and the warehouse combo.
  UpdateControls();
}

// Raises at the first thing missing, beginning with the states: with none of the three ticked
// there would be no batches to list.
void TInvBatchesContentFrame::Validate() {
  if (!cb_New->Checked() && !cb_HasRem->Checked() && !cb_NoRem->Checked())
    throw Exception(blText(SBatchStatesNotSet));
  // Typing in the edit does not touch matKey_, so the code is resolved here and both key and code
  // are stored as found. With all goods chosen the typed code is not looked at.
  if (rb_SingleMat->Checked()) {
    QString code = edt_MatCode->GetCode().trimmed(), name;
    int key = -1;
    ValidateMatCode(nullptr, MatPickLeaf, key, false, -1, MatKindAll, code, name);
    matKey_ = key;
    edt_MatCode->SetCode(code);
  }
  if (rb_SingleStock->Checked() && TInvVQParams::SelectedComboKey(cb_Stocks) <= 0)
    throw Exception(blText(SBatchStockNotSet));
  // A hidden combo cannot be corrected by the user, so it is not checked.
  if (!formsHidden_) {
    if (cb_Zfd->ItemIndex() < 0)
      throw Exception(blText(SBatchFormNotSet));
    if (cb_Dlg->ItemIndex() < 0)
      throw Exception(blText(SBatchDlgFormNotSet));
  }
}

// Takes matKey_ as it stands and does not resolve the code again, which is why Validate has to
// succeed first. The states are joined as bits, one for each ticked box.
void TInvBatchesContentFrame::ToParams(TBatchParams& p) const {
  p.States =
      (cb_New->Checked() ? bsNew : 0) | (cb_HasRem->Checked() ? bsHasRem : 0) | (cb_NoRem->Checked() ? bsNoRem : 0);
  p.UseResInState = cb_UseResInState->Checked();
  if (rb_SingleMat->Checked()) {
    p.MatKey = matKey_;
    p.MatCode = edt_MatCode->GetCode().trimmed();
  } else {
    // A code left in the disabled edit must not survive as a condition, so key and text are both
    // cleared.
    p.MatKey = 0;
    p.MatCode.clear();
  }
  p.StockKey = rb_SingleStock->Checked() ? TInvVQParams::SelectedComboKey(cb_Stocks) : 0;
  // The list's last entry is every year.
  const int year = cb_FYs->ItemIndex();
  // With three years and the closing entry Count is 4: indexes 0 to 2 restrict the list, 3 does
  // not, and neither does -1 for no choice. The index goes straight to GetFiscalYearStart, so the
  // combo must keep the years in the order of SysInf.
  p.FYRestricted = year >= 0 && year < cb_FYs->Items()->Count() - 1;
  p.FYStartDate = p.FYRestricted ? RequireInvApp().SysInf().GetFiscalYearStart(year) : TDateTime(0);
  // With the combos hidden the parameters keep the form numbers they came with.
  if (!formsHidden_) {
    p.ZfdNum = TInvVQParams::SelectedComboKey(cb_Zfd);
    p.DlgZfdNum = TInvVQParams::SelectedComboKey(cb_Dlg);
  }
}

// Code and key are replaced together, and only when the picker is confirmed, so the two cannot
// drift apart on a cancel.
void TInvBatchesContentFrame::edt_MatCodeButtonClick(TObject*) {
  QString code = edt_MatCode->GetCode();
  int key = 0;
  if (SelectMatByTree(nullptr, MatPickLeaf, code, false, -1, MatKindAll, key)) {
    edt_MatCode->SetCode(code);
    matKey_ = key;
  }
}

// ---- the report dialog ----

void TInvBatchDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetCaption(blText(SBatchListTitle));
  SetClientWidth(470);
  SetClientHeight(420);
  PageCtrl = MakeControl<TPageControl>(this, this, QStringLiteral("PageCtrl"));
  PageCtrl->SetBounds(6, 6, 458, 360);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TInvBatchesContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  PageCtrl->SetActivePage(ts_Content);
}

// Validate not only checks but also sets the goods key that ControlsToParams will store.
void TInvBatchDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->Validate();
}

// The cast is unchecked, so this dialog may serve a TInvBatchReportCDSFrame only. The form combos
// are frozen once the report has been created.
void TInvBatchDlg::ParamsToControls(TComponent* reportFrame) {
  auto* f = static_cast<TInvBatchReportCDSFrame*>(reportFrame);
  ContentFrame->FromParams(f->BatchParams(), ReportCreated, false);
  FilterFrame->LoadFilterDef(RequireInvBatchesDD().dsd_InvBatches, f->BatchParams().FilterDef, false);
}

// Writes back the content page alone; the conditions page was handed the parameters' FilterDef
// itself when it was loaded.
void TInvBatchDlg::ControlsToParams(TComponent* reportFrame) {
  ContentFrame->ToParams(static_cast<TInvBatchReportCDSFrame*>(reportFrame)->BatchParams());
}

// ---- the print ----

TInvBatchesPrnTmpl::TInvBatchesPrnTmpl(TComponent* owner, bool showWait, int mdNum, TOrvaCDS* mdDataSet,
                                       TOrvaCDS* templateDataSet, IAppServer* broker, TDataDef* dataDef)
    : TSimpleTemplate(owner, showWait, BatchListFormKind, mdNum, mdDataSet, templateDataSet, broker, dataDef) {
  // Stands in the printing constructor; the designers' constructor below asks for no right.
  RequireInvApp().RequireRight(FacViewBatches);
  CreateParams(dataDef);
}

// Creates no parameters itself, which is why the methods that use Params test it first.
TInvBatchesPrnTmpl::TInvBatchesPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : RequireInvBatchesDD().dd_InvBatches) {}

TInvBatchesPrnTmpl::~TInvBatchesPrnTmpl() = default;

// Keeps parameters that are already there, so a second call does not lose conditions that were
// assigned in between.
void TInvBatchesPrnTmpl::CreateParams(TDataDef*) {
  RequireInvApp().CheckRight(FacViewBatches);
  if (!Params)
    Params = std::make_unique<TBatchParams>();
}

// Conditions, order and sort list must all refer to this one definition, so LoadSetup, ApplySetup
// and ApplyParams get it from here.
TDataSetDef* TInvBatchesPrnTmpl::BatchesDSD() const {
  return PrintedDataSetDef(DynCDS.get(), RequireInvBatchesDD().dsd_InvBatches);
}

void TInvBatchesPrnTmpl::ApplyParams() {
  if (Params)
    applyBatchParams(*Params, DynCDS.get(), BatchesDSD());
  if (DynCDS)
    DynCDS->MarkXMLStale();
}

void TInvBatchesPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(blText(SBatchPrintTitle));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TInvBatchesContentFrame>(this, ts_Content, "ContentFrame");
  // Called after the content page is added, so the pages run content, conditions, order, and the
  // print setup page is moved behind them.
  const TInvPrnPages p = AddInvPrnPages(this, ts_Content);
  ts_Filter = p.ts_Filter;
  ts_SortOrder = p.ts_SortOrder;
  FilterFrame = p.FilterFrame;
  SortFrame = p.SortFrame;
}

// Anything but a batch template with parameters skips the pages and goes straight to the base
// class. The form combos are hidden, as a print has no use for the list's display and edit forms.
void TInvBatchesPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TInvBatchesPrnTmpl*>(tpl); t && t->Params) {
    ContentFrame->FromParams(*t->Params, true, true);
    LoadInvPrnPages({ts_Filter, ts_SortOrder, FilterFrame, SortFrame}, t->BatchesDSD(), t->Params->FilterDef,
                    t->Params->SortDef);
  }
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
}

void TInvBatchesPrnDlg::CheckSetup() {
  ContentFrame->Validate();
  TZpdPrintDlg::CheckSetup();
}

// The sort list is copied explicitly from its page, and ApplyParams comes after it so that the new
// order reaches the dataset before the base class goes on.
void TInvBatchesPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TInvBatchesPrnTmpl*>(tpl); t && t->Params) {
    ContentFrame->ToParams(*t->Params);
    t->Params->SortDef->SetSortList(SortFrame->GetSortList(), t->BatchesDSD());
    t->ApplyParams();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

// ---- opening ----

TInvBatchReportCDSFrame* OpenBatchList() {
  // Asked before the frame is created, so a refusal leaves nothing to free.
  RequireInvApp().RequireRight(FacViewBatches);
  auto* f = Create<TInvBatchReportCDSFrame>(false);
  try {
    f->RunReport(true, true);
  } catch (...) {
    // Until the return nobody else holds the frame, so a failed run has to free it here before
    // passing the error on.
    f->Free();
    throw;
  }
  return f;
}

TInvBatchReportCDSFrame* OpenBatchReport(const TBatchParams* params, int key) {
  RequireInvApp().RequireRight(FacViewBatches);
  auto* f = Create<TInvBatchReportCDSFrame>(false);
  try {
    if (params)
      f->BatchParams().Assign(*params);
    // Assign may bring the picker flag along from the caller's parameters, so it is reset after
    // the copy; otherwise the floating list could behave as a picker.
    f->BatchParams().PickerMode = false;
    f->RunReport(false, true);
    if (key > 0)
      f->DynCDS->Locate(QStringLiteral("ib_Key"), key);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// Hooks the picker in through a callback, so that code which needs a batch can ask for one without
// knowing this frame.
void RegisterBatchList() {
  RegisterBatchPicker([](const TBatchParams* params, int& code, int& key) {
    auto* f = Create<TInvBatchReportCDSFrame>(true);
    if (params) {
      f->BatchParams().Assign(*params);
      // Set again after Assign, whose source may come from an ordinary list.
      f->BatchParams().PickerMode = true;
    }
    // The callback has code before key, PickFromList key before code; both are int, so a swap
    // would compile unnoticed. PickFromList frees the frame on every way out and sets the two
    // values only on OK.
    return PickFromList(f, "ib_Key", "ib_Code", key, code);
  });
}

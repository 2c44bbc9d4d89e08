/*
 * Runs the list of operation centres as a maintenance window or a modal picker, with a dialog for
 * one centre and a print. The list and the dialog work on the same dataset, so the rights checks
 * and row defaults hooked to the list's dataset events also cover edits made in the dialog. Before
 * an insert the list remembers the row above, and the copy command later fills the new row from
 * it. The static entry points check the view right, create the frame, set its parameters and only
 * then run the query. The print template takes a copy of the list's parameters and applies them to
 * its own dataset definition.
 */
#include "treasury/receipts/ui/OpCentersCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "treasury/receipts/ui/OpCentersDD_DM.h"
#include "treasury/receipts/ui/OpCentersDlgs.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/CodeListFrames.h"

// Stands outside the unnamed namespace because Q_INIT_RESOURCE cannot be used inside a namespace.
// Both frame constructors call it so that the form texts are registered before DfmResources asks
// for them.
static void initReceiptsFormResources() { Q_INIT_RESOURCE(receiptsforms); }

VIVUR_DEFINE_CLASS(TOpCentersCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TOpCentersCDSFrame>& b) {
  using F = TOpCentersCDSFrame;
  // The strings are the names by which the form resource refers to these members, so renaming a
  // C++ member must not change its string.
  b.MemberField("dbg_List", &F::dbg_List);
  b.MemberField("btn_Select", &F::btn_Select);
  b.MemberField("InsertMenu", &F::InsertMenu);
  b.MemberField("ViewMenu", &F::ViewMenu);
  b.MemberField("mi_Insert", &F::mi_Insert);
  b.MemberField("mi_Copy", &F::mi_Copy);
  b.MemberField("mi_AccPacks", &F::mi_AccPacks);
  b.MemberField("mi_ChequeBooks", &F::mi_ChequeBooks);
  b.Method("btn_EditByDlgClick", &F::btn_EditByDlgClick);
  b.Method("btn_SelectClick", &F::btn_SelectClick);
  b.Method("btn_ViewClick", &F::btn_ViewClick);
  b.Method("mi_CopyClick", &F::mi_CopyClick);
  b.Method("mi_ChequeBooksClick", &F::mi_ChequeBooksClick);
})
VIVUR_DEFINE_CLASS(TOpCentersSlvCDSFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TOpCentersSlvCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TOpCentersPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TOpCentersPrnTmpl>&) {})

namespace {

TAccCltApp& occfAccApp() { return ReceiptsApp(); }

// Lists of receipts and payments are edited only with its full use.
constexpr int kOccfReceiptsSW = 1;
bool occfFullUse() { return occfAccApp().IsSWFullUse(kOccfReceiptsSW); }

constexpr unsigned kOccfModifiers = (1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt);
// Compares only the Ctrl, Shift and Alt bits, so other bits in the shift state do not matter. A
// state of -1 asks for no modifier at all; with ssShift, Shift+Enter matches but Ctrl+Shift+Enter
// does not.
bool occfOnlyShift(TShiftState shift, int state) {
  return (shift & kOccfModifiers) == (state < 0 ? 0u : (1u << state));
}

// The static local is built on first use, so an opener can be installed even during static
// initialisation. Until then it is an empty function, which tests false.
TOpCenterViewOpener& entitiesOpener() {
  static TOpCenterViewOpener opener;
  return opener;
}
TOpCenterViewOpener& chequeBooksOpener() {
  static TOpCenterViewOpener opener;
  return opener;
}

// Frees the picker's frame on every way out of the scope, exceptions included.
struct OccfFreeFrame {
  TChildFrame* f;
  ~OccfFreeFrame() { f->Free(); }
};

// The right comes first, so a refused user causes neither the data dictionary nor a frame to be
// made. No result is tested here: a refusal has to leave by exception.
TOpCentersCDSFrame* occfNewList(bool selectMode) {
  occfAccApp().RequireRight(FacOpCentersView);
  RequireOpCentersDD();
  return Create<TOpCentersCDSFrame>(selectMode);
}

}  // namespace

void SetOpCenterEntitiesOpener(TOpCenterViewOpener opener) { entitiesOpener() = std::move(opener); }
void SetOpCenterChequeBooksOpener(TOpCenterViewOpener opener) { chequeBooksOpener() = std::move(opener); }

// ---- the list ----

TOpCentersCDSFrame::TOpCentersCDSFrame(bool selectMode)
    : TReportCDSFrame(std::make_unique<TOpCentersParams>()), SelectMode(selectMode) {
  initReceiptsFormResources();
  MstSearchField = QStringLiteral("op_Name");
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
}

TOpCentersCDSFrame::~TOpCentersCDSFrame() = default;

QStringList TOpCentersCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/receiptsforms/TOpCentersCDSFrame.dfm"));
}

void TOpCentersCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u(SOpCentersTitle));
}

void TOpCentersCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance gets none of the wiring below, DlgFrame included, which is why
  // btn_EditByDlgClick tests that pointer.
  if (DesignInstance)
    return;
  SetCaption(u(SOpCentersTitle));
  const bool editable = occfFullUse();
  DynCDS->ReadOnly = !editable;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete})
    b->SetEnabled(editable);
  // Grid editing starts switched on only in an editable maintenance list. FrameKeyDown reads this
  // button: while it is down, plain Enter is not turned into opening the dialog.
  btn_GridEdit->SetDown(!SelectMode && editable);
  for (TToolButton* b : {btn_First, btn_Prev, btn_Next, btn_Last, sep_RecNav, btn_FirstPage, btn_PrevPage, btn_NextPage,
                         btn_LastPage, sep_Page})
    if (b)
      b->SetVisible(false);
  DlgFrame = Create<TOpCentersSlvCDSFrame>(this);
  btn_Select->SetVisible(SelectMode);
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  btn_Insert->SetHint(u("افزودن مركز جديد (Ins)"));
  btn_Delete->SetHint(u("حذف مركز تحت مكان نما (Ctrl+Del)"));
  btn_EditByDlg->SetHint(u("اصلاح مركز تحت مكان نما با محاوره (Shift+Enter)"));
  btn_View->SetHint(u("فهرست نهادهاي مرکز تحت مکاننما"));
  // The view commands wait for the screens they open.
  btn_View->SetVisible(bool(entitiesOpener()) || bool(chequeBooksOpener()));
  mi_AccPacks->SetVisible(bool(entitiesOpener()));
  mi_ChequeBooks->SetVisible(bool(chequeBooksOpener()));
  dbg_List->OnDblClick = [this](TObject* s) {
    if (SelectMode)
      btn_SelectClick(s);
    else
      btn_EditByDlgClick(s);
  };
}

void TOpCentersCDSFrame::ApplyParams() {
  // A copied row takes these whether they are shown or not.
  for (const char* n : {"op_Key", "op_Code", "op_Name", "op_OName", "op_Kind", "op_Note"})
    MainDSD->UseFieldByName(QString::fromLatin1(n), true);
  // Both clauses go into the definition before the query runs, so a later change to the parameters
  // shows only after they are applied again.
  OpParams().ApplyWhere(MainDSD);
  OpParams().ApplyOrder(MainDSD);
}

TReportDlg* TOpCentersCDSFrame::CreateReportDlg() {
  auto* dlg = Create<TOpCentersReportDlg>(nullptr);
  dlg->SetText(u(SOpCentersTitle));
  return dlg;
}

void TOpCentersCDSFrame::GetCloseAction(TCloseAction& action) {
  // The picker's caller reads the chosen row after the window closed.
  if (SelectMode)
    action = caHide;
  else
    TReportCDSFrame::GetCloseAction(action);
}

// The inherited handler goes first and may use the key up by setting it to 0. What remains is
// Shift+Enter for the dialog, Alt+Enter for a copy, plain Enter for choosing or editing, and Esc
// for leaving the picker.
void TOpCentersCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  if (key == 0)
    return;
  bool done = false;
  const bool browsing = DynCDS->State() == TDataSetState::dsBrowse;
  if (key == 13 && occfOnlyShift(shift, ssShift)) {
    done = ClickBarButton(tb_Master, btn_EditByDlg);
  } else if (key == 13 && occfOnlyShift(shift, ssAlt)) {
    // mi_CopyClick is called directly and does not look at the button, so the enabled state that
    // carries the full-use rule is tested here.
    if (btn_Insert->Enabled()) {
      mi_CopyClick(mi_Copy);
      done = true;
    }
  } else if (key == 13 && occfOnlyShift(shift, -1)) {
    if (SelectMode)
      done = ClickBarButton(tb_Master, btn_Select);
    else if (!btn_GridEdit->Down())
      done = ClickBarButton(tb_Master, btn_EditByDlg);
  } else if (key == 27 && occfOnlyShift(shift, -1) && SelectMode && browsing) {
    SetModalResult(mrCancel);
    done = true;
  }
  if (done)
    key = 0;
}

// Shortens the code from its end until some row begins with it. For "1234" over rows 11, 125 and
// 13, the prefixes "1234" and "123" fail and "12" stops at 125. Each attempt scans from the first
// row, so the earliest match in list order wins. An empty code goes straight to the first row.
void TOpCentersCDSFrame::LocateCodePrefix(const QString& Code) {
  if (!DynCDS->Active())
    return;
  for (QString prefix = Code; !prefix.isEmpty(); prefix.chop(1)) {
    for (DynCDS->First(); !DynCDS->Eof(); DynCDS->Next())
      if (DynCDS->GetFieldStr(QStringLiteral("op_Code")).startsWith(prefix))
        return;
  }
  DynCDS->First();
}

// ---- rights and new rows ----

void TOpCentersCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  // The right is checked before the row is remembered, and both happen before the insert, while
  // the cursor still marks where the new row will go.
  occfAccApp().RequireRight(FacOpCentersDefine);
  rememberPrevRow();
}

void TOpCentersCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  occfAccApp().RequireRight(FacOpCentersDefine);
}

void TOpCentersCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  occfAccApp().RequireRight(FacOpCentersDelete);
  // The question comes after the rights check, so a user without the right is never asked. Abort
  // cancels the delete without an error message.
  if (ShowMessageDlg(u(SOpCenterDeleteConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

// Saves the texts and kind of the row above the coming insert for mi_CopyClick. It leaves hasPrev_
// false when the dataset is closed or empty, or when the insert goes above the first row.
void TOpCentersCDSFrame::rememberPrevRow() {
  // Cleared first, so that an early return cannot leave the row of a previous insert on offer.
  hasPrev_ = false;
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  // The row that will lie above the new one: the last when the cursor is
  // past the end, else the current row's predecessor (none for the first).
  TClientDataSet clone;
  // The clone has a cursor of its own, so walking to the other row does not move the list's.
  clone.CloneCursor(DynCDS.get(), true);
  if (DynCDS->Eof()) {
    clone.Last();
  } else {
    // With the cursor on row 4, above is 3, and the loop below steps twice from row 1 to reach it.
    // On row 1 above is 0 and there is nothing to remember.
    const int above = DynCDS->RecNo() - 1;
    if (above < 1)
      return;
    clone.First();
    for (int i = 1; i < above && !clone.Eof(); ++i)
      clone.Next();
  }
  // The values are copied out because the clone is gone when this method returns.
  auto text = [&](const char* n) { return clone.FieldByName(QString::fromLatin1(n))->AsString(); };
  prev_.Code = text("op_Code");
  prev_.Name = text("op_Name");
  prev_.OName = text("op_OName");
  prev_.Note = text("op_Note");
  prev_.Kind = clone.FieldByName(QStringLiteral("op_Kind"))->AsInteger();
  hasPrev_ = true;
}

void TOpCentersCDSFrame::DynCDSAfterInsert(TDataSet*) {
  // The fixed kind is set before ClearModified, so this default alone does not make the new row
  // count as changed.
  if (OpParams().KindFixed)
    DynCDS->FieldByName(QStringLiteral("op_Kind"))->SetAsInteger(OpParams().FixedKind);
  // An untouched new row is no change.
  DynCDS->ClearModified();
}

// From browsing, Insert runs the before-insert handler, which refreshes prev_. If a new row is
// already open, the row remembered when it was begun is used. In an edit of an existing row
// nothing is copied.
void TOpCentersCDSFrame::mi_CopyClick(TObject*) {
  if (DynCDS->State() == TDataSetState::dsBrowse)
    DynCDS->Insert();
  if (DynCDS->State() != TDataSetState::dsInsert || !hasPrev_)
    return;
  // Only what the row above has: empty texts and kind 0 stay unset, and
  // the bank's own fields are never copied.
  for (auto [name, value] : {std::pair{"op_Code", &prev_.Code}, std::pair{"op_Name", &prev_.Name},
                             std::pair{"op_OName", &prev_.OName}, std::pair{"op_Note", &prev_.Note}})
    if (!value->isEmpty())
      DynCDS->FieldByName(QString::fromLatin1(name))->SetAsString(*value);
  // Runs after DynCDSAfterInsert, so a remembered kind replaces the fixed one set there.
  if (prev_.Kind != 0)
    DynCDS->FieldByName(QStringLiteral("op_Kind"))->SetAsInteger(prev_.Kind);
}

// ---- commands ----

void TOpCentersCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

void TOpCentersCDSFrame::btn_SelectClick(TObject*) {
  // An empty list cannot be confirmed, since there would be no row for SelectOpCenter to read.
  if (DynCDS->Active() && !DynCDS->IsEmpty())
    SetModalResult(mrOk);
}

void TOpCentersCDSFrame::btn_ViewClick(TObject*) {
  // The opener is tested before the call because calling an empty std::function throws.
  if (entitiesOpener() && DynCDS->Active() && !DynCDS->IsEmpty())
    entitiesOpener()(DynCDS->GetFieldStr(QStringLiteral("op_Code")), Floating);
}

void TOpCentersCDSFrame::mi_ChequeBooksClick(TObject*) {
  if (chequeBooksOpener() && DynCDS->Active() && !DynCDS->IsEmpty())
    chequeBooksOpener()(DynCDS->GetFieldStr(QStringLiteral("op_Code")), Floating);
}

// ---- print ----

TPrnTemplate* TOpCentersCDSFrame::CreatePrnTemplate() { return Create<TOpCentersPrnTmpl>(nullptr); }

void TOpCentersCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TOpCentersPrnTmpl*>(tmpl);
  if (!t)
    return;
  // The choices must be copied before PrepareQuery, which builds the template's clauses from them.
  // Being a copy, they leave the list's own parameters alone.
  t->Params->Assign(OpParams());
  t->PrepareQuery();
  // The preview runs modal over the list.
  if (t->Report) {
    t->Report->PreviewStandalone = false;
    t->Report->PreviewParentFrame = this;
  }
}

TZpdPrintDlg* TOpCentersCDSFrame::CreatePrnDlg() {
  auto* dlg = Create<TOpCentersPrnDlg>(nullptr);
  dlg->SetText(u(SOpCentersPrintTitle));
  return dlg;
}

// ---- entry points ----

TOpCentersCDSFrame* TOpCentersCDSFrame::ShowList() {
  TOpCentersCDSFrame* f = occfNewList(false);
  try {
    // The frame goes to the caller only on success; if the run throws, it is freed here and the
    // exception travels on.
    f->RunReport(true, true);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

TOpCentersCDSFrame* TOpCentersCDSFrame::ShowAndLocate(int Key) {
  TOpCentersCDSFrame* f = occfNewList(false);
  try {
    f->RunReport(false, true);
    // The result of Locate is not tested: an unknown key still opens the list, just not on a
    // matching row.
    f->DynCDS->Locate(QStringLiteral("op_Key"), Key);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// Key and Code are written only when a row was chosen; on false both keep the caller's values.
bool TOpCentersCDSFrame::SelectOpCenter(int& Key, QString& Code, int Kind) {
  TOpCentersCDSFrame* f = occfNewList(true);
  OccfFreeFrame guard{f};
  // The kind has to be fixed before PrepareReport so that the query is limited to it.
  if (Kind != -1)
    f->OpParams().SetFixedKind(Kind);
  if (!f->PrepareReport(false))
    return false;
  f->LocateCodePrefix(Code);
  // GetCloseAction only hides the frame in select mode, so the dataset can still be read here; the
  // guard frees it afterwards.
  if (f->ShowModalFrame() != mrOk || f->DynCDS->IsEmpty())
    return false;
  Key = f->DynCDS->GetFieldInt(QStringLiteral("op_Key"));
  Code = f->DynCDS->GetFieldStr(QStringLiteral("op_Code"));
  return true;
}

// ---- the dialog of one centre ----

TOpCentersSlvCDSFrame::TOpCentersSlvCDSFrame(TOpCentersCDSFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, list->OpParams().DlgZfdNum, nullptr, nullptr, -1) {
  // The base constructor has already read the list's dataset and parameters, so list must not be
  // null.
  initReceiptsFormResources();
}

QStringList TOpCentersSlvCDSFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << DfmResourceText(QStringLiteral(":/receiptsforms/TOpCentersSlvCDSFrame.dfm"));
}

void TOpCentersSlvCDSFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  FloatAsDialog();
  KeepInsertDeleteOnly(*this);
  btn_Delete->SetHint(u("حذف مركز (Ctrl+Del)"));
  btn_Insert->SetHint(u("افزودن مركز جديد"));
  // The same full-use rule as in the list, applied again because this frame has its own insert and
  // delete buttons.
  const bool editable = occfFullUse();
  btn_Insert->SetEnabled(editable);
  btn_Delete->SetEnabled(editable);
}

TOpCentersSlvCDSFrame* TOpCentersSlvCDSFrame::CreateForDefinitions() {
  return OnOwnList<TOpCentersSlvCDSFrame>(new TOpCentersCDSFrame(false));
}

// ---- the print ----

namespace {

// Called among the base constructor's arguments, so a refused right stops the template before its
// base is constructed.
TDataDef* occfRequireViewForPrint() {
  occfAccApp().RequireRight(FacOpCentersView);
  return RequireOpCentersDD().dd_OpCenters;
}

int printForm() {
  TAccCltApp& a = occfAccApp();
  return a.Settings ? a.Settings->GetMDDefNum(OpCentersListKind) : 0;
}

}  // namespace

TOpCentersPrnTmpl::TOpCentersPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, OpCentersListKind, printForm(), occfAccApp().SingleMDCDS(),
                      occfAccApp().SingleZpdCDS(), static_cast<IAppServer*>(occfAccApp().DCOMConn()),
                      occfRequireViewForPrint()),
      Params(std::make_unique<TOpCentersParams>()) {}

// Leaves Params empty; PrepareQuery does nothing until CreateParams has made them.
TOpCentersPrnTmpl::TOpCentersPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : RequireOpCentersDD().dd_OpCenters) {}

TOpCentersPrnTmpl::~TOpCentersPrnTmpl() = default;

void TOpCentersPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The spreadsheet's path: the refusal as an error.
  occfAccApp().CheckRight(FacOpCentersView);
  TSimpleTemplate::CreateParams(dataDef);
  // Parameters that already exist are kept, so choices made earlier survive.
  if (!Params)
    Params = std::make_unique<TOpCentersParams>();
}

void TOpCentersPrnTmpl::PrepareQuery() {
  if (!DynCDS || !Params)
    return;
  TDataSetDef* dsd = DynCDS->GetDataSetDef();
  Params->ApplyWhere(dsd);
  Params->ApplyOrder(dsd);
}

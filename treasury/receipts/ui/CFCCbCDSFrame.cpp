/*
 * Shows the cheque books in one list frame that serves both as maintenance window and as modal
 * picker, with SelectMode telling the two apart. The static entry points check the viewing right,
 * make the frame, set its parameters and then run the report, and ApplyParams carries those
 * parameters into the dataset definition. The dialog of one book works on the list's own dataset,
 * so the insert, edit, delete and post handlers here serve both. The print template keeps its own
 * copy of the parameters, and InstallChequeBookPickers hands the picker to other screens through
 * callbacks.
 */
#include "treasury/receipts/ui/CFCCbCDSFrame.h"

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
#include "treasury/receipts/ui/CFCCbDlgs.h"
#include "treasury/receipts/ui/CFCDocsCDSFrame.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/CFCDocsParams.h"
#include "treasury/receipts/ui/OpCentersCDSFrame.h"
#include "treasury/receipts/ui/OpCentersDD_DM.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/CodeListFrames.h"

// Q_INIT_RESOURCE must not be used inside a namespace, so this function stays outside the
// anonymous one below. Both frame constructors call it, since their form texts are read from this
// resource.
static void initCbFormResources() { Q_INIT_RESOURCE(receiptsforms); }

VIVUR_DEFINE_CLASS(TCFCCbCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TCFCCbCDSFrame>& b) {
  using F = TCFCCbCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
  b.MemberField("btn_Select", &F::btn_Select);
  b.MemberField("InsertMenu", &F::InsertMenu);
  b.MemberField("ViewMenu", &F::ViewMenu);
  b.MemberField("mi_Insert", &F::mi_Insert);
  b.MemberField("mi_Copy", &F::mi_Copy);
  b.MemberField("mi_IssuedCheques", &F::mi_IssuedCheques);
  b.MemberField("mi_Status", &F::mi_Status);
  b.Method("btn_EditByDlgClick", &F::btn_EditByDlgClick);
  b.Method("btn_SelectClick", &F::btn_SelectClick);
  b.Method("mi_CopyClick", &F::mi_CopyClick);
  b.Method("mi_IssuedChequesClick", &F::mi_IssuedChequesClick);
  b.Method("mi_StatusClick", &F::mi_StatusClick);
})
VIVUR_DEFINE_CLASS(TCFCCbSlvCDSFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TCFCCbSlvCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCCbPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TCFCCbPrnTmpl>&) {})

namespace {

TAccCltApp& cbfAccApp() { return ReceiptsApp(); }

constexpr int kCbfReceiptsSW = 1;
bool cbfFullUse() { return cbfAccApp().IsSWFullUse(kCbfReceiptsSW); }

// Limits the comparison to the three keyboard modifiers, so other bits of the shift state, such as
// mouse buttons, do not disturb it.
constexpr unsigned kCbfModifiers = (1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt);
// The state is a bit position, and a negative one asks for no modifier at all. Ctrl+Shift does not
// pass as ssShift, because the masked set must equal that single bit.
bool cbfOnlyShift(TShiftState shift, int state) { return (shift & kCbfModifiers) == (state < 0 ? 0u : (1u << state)); }

// What a copy of the previous book takes, unchanged.
const char* const kCbfCopied[] = {"cfccb_Series",    "cfccb_StNum",      "cfccb_Count",
                                  "cfccb_CenterKey", "cfccb_PrnTmplNum", "cfccb_Note"};

// Frees the picker's frame on each way out of SelectChequeBook, exceptions included.
struct CbfFreeFrame {
  TChildFrame* f;
  ~CbfFreeFrame() { f->Free(); }
};

// The right is asked for before the frame exists, so a refusal leaves nothing to free.
TCFCCbCDSFrame* cbfNewList(bool selectMode) {
  cbfAccApp().RequireRight(FacChequeBooksView);
  RequireCFCCbsDD();
  return Create<TCFCCbCDSFrame>(selectMode);
}

// The bank of a code, fixed on the list; an unknown code raises.
void cbfFixBank(TChequeBooksParams& p, const QString& code) {
  int key = 0, kind = 0;
  if (!cbfAccApp().GetOpCenterByCode(code, key, kind))
    throw Exception(u(SOpCenterGone));
  p.FixBank(code, key);
}

// Lifts ReadOnly for the one write and then puts the earlier flag back. A field the dataset does
// not have is skipped.
void cbfWriteComputed(TField* f, const QVariant& value) {
  if (!f)
    return;
  const bool ro = f->ReadOnly;
  f->ReadOnly = false;
  f->SetValue(value);
  f->ReadOnly = ro;
}

}  // namespace

// ---- the list ----

TCFCCbCDSFrame::TCFCCbCDSFrame(bool selectMode)
    : TReportCDSFrame(std::make_unique<TChequeBooksParams>()), SelectMode(selectMode) {
  initCbFormResources();
  MstSearchField = QStringLiteral("op_Name");
  // These two events are hooked by hand, while the checks before insert, edit and delete are
  // overrides of the base frame's methods.
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->BeforePost = [this](TDataSet* ds) { DynCDSBeforePost(ds); };
}

TCFCCbCDSFrame::~TCFCCbCDSFrame() = default;

QStringList TCFCCbCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/receiptsforms/TCFCCbCDSFrame.dfm"));
}

void TCFCCbCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u(SCbListTitle));
}

void TCFCCbCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here and so has no DlgFrame, which is why btn_EditByDlgClick tests for
  // it.
  if (DesignInstance)
    return;
  SetCaption(u(SCbListTitle));
  // Full use decides what the window offers. The rights for defining and deleting are checked
  // separately, when the dataset is about to change.
  const bool editable = cbfFullUse();
  DynCDS->ReadOnly = !editable;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete})
    b->SetEnabled(editable);
  // Grid editing starts switched on only for maintenance. While it is on, FrameKeyDown leaves a
  // plain Enter to the grid instead of opening the dialog.
  btn_GridEdit->SetDown(!SelectMode && editable);
  for (TToolButton* b : {btn_First, btn_Prev, btn_Next, btn_Last, sep_RecNav, btn_FirstPage, btn_PrevPage, btn_NextPage,
                         btn_LastPage, sep_Page})
    if (b)
      b->SetVisible(false);
  // Takes its dataset and form number from this list, so it moves and edits the same current row.
  DlgFrame = Create<TCFCCbSlvCDSFrame>(this);
  btn_Select->SetVisible(SelectMode);
  btn_View->SetVisible(!SelectMode);
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  btn_View->OnClick = [this](TObject* s) { mi_IssuedChequesClick(s); };
  btn_Insert->SetHint(u("افزودن دسته چك جديد (Ins)"));
  btn_Delete->SetHint(u("حذف دسته چك تحت مكان نما (Ctrl+Del)"));
  btn_EditByDlg->SetHint(u("اصلاح دسته چك تحت مكان نما با محاوره (Shift+Enter)"));
  btn_View->SetHint(u("فهرست چكهاي صادره از دسته چك تحت مكاننما"));
  // A double click does the main job of the mode: it picks the row in the picker and opens the
  // dialog in maintenance.
  dbg_List->OnDblClick = [this](TObject* s) {
    if (SelectMode)
      btn_SelectClick(s);
    else
      btn_EditByDlgClick(s);
  };
}

void TCFCCbCDSFrame::ApplyParams() {
  // The copied fields are asked for by name because rememberPrevRow reads them and mi_CopyClick
  // writes them, whatever columns the chosen form shows.
  for (const char* n : kCbfCopied)
    MainDSD->UseFieldByName(QString::fromLatin1(n), true);
  // The handlers read the key, text and disabled flag of the current row, and a new row gets its
  // cheque count and disabled flag written.
  for (const char* n : {"cfccb_Key", "cfccb_Desc", "cfccb_Disabled", "cfcdc_Count", "op_Code", "op_Name"})
    MainDSD->UseFieldByName(QString::fromLatin1(n), true);
  TChequeBooksParams& p = CbParams();
  p.ApplyWhere(MainDSD);
  p.ApplyOrder(MainDSD);
  p.PrepareCaptions(MainDSD);
  // The bank of a row stays that of the list.
  if (TDDField* f = MainDSD->FindField(QStringLiteral("op_Code")))
    f->ReadOnly = p.BankFixed;
}

TReportDlg* TCFCCbCDSFrame::CreateReportDlg() {
  auto* dlg = Create<TCFCCbReportDlg>(nullptr);
  dlg->SetText(u(SCbListTitle));
  return dlg;
}

void TCFCCbCDSFrame::GetCloseAction(TCloseAction& action) {
  // The picker's caller reads the chosen row after the window closed.
  if (SelectMode)
    action = caHide;
  else
    TReportCDSFrame::GetCloseAction(action);
}

void TCFCCbCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  // A key of 0 means the base frame has already used it.
  if (key == 0)
    return;
  bool done = false;
  const bool browsing = DynCDS->State() == TDataSetState::dsBrowse;
  if (key == 13 && cbfOnlyShift(shift, ssShift)) {
    // The key is swallowed only if the button reports the click as done. Otherwise it travels on
    // unchanged.
    done = ClickBarButton(tb_Master, btn_EditByDlg);
  } else if (key == 13 && cbfOnlyShift(shift, ssAlt)) {
    // Alt+Enter calls the copy command directly and not through a bar button, so the enabled state
    // of Insert is tested here.
    if (btn_Insert->Enabled()) {
      mi_CopyClick(mi_Copy);
      done = true;
    }
  } else if (key == 13 && cbfOnlyShift(shift, -1)) {
    // In the picker Enter chooses the row, even if grid editing is on.
    if (SelectMode)
      done = ClickBarButton(tb_Master, btn_Select);
    else if (!btn_GridEdit->Down())
      done = ClickBarButton(tb_Master, btn_EditByDlg);
  } else if (key == 27 && cbfOnlyShift(shift, -1) && SelectMode && browsing) {
    // Escape closes the picker only while the dataset is browsing. During an edit or insert the
    // key is left for others to handle, so a half-typed row does not close the window.
    SetModalResult(mrCancel);
    done = true;
  }
  if (done)
    key = 0;
}

// ---- rights, new rows and saving ----

void TCFCCbCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  // The previous row is read here because the cursor still stands on an existing row before the
  // insert. A missing right raises first, so neither the insert nor the reading takes place.
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  cbfAccApp().RequireRight(FacChequeBooksDefine);
  rememberPrevRow();
}

void TCFCCbCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  cbfAccApp().RequireRight(FacChequeBooksDefine);
}

void TCFCCbCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  cbfAccApp().RequireRight(FacChequeBooksDelete);
  // Abort raises the silent exception, so any answer but Yes stops the delete without an error
  // message.
  if (ShowMessageDlg(u(SCbDeleteConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TCFCCbCDSFrame::rememberPrevRow() {
  std::vector<const char*> names(std::begin(kCbfCopied), std::end(kCbfCopied));
  // mi_CopyClick relies on hasPrev_ to know whether prev_ holds a row worth copying.
  hasPrev_ = ReadRowAbove(*DynCDS, names, prev_);
}

void TCFCCbCDSFrame::DynCDSAfterInsert(TDataSet* DataSet) {
  // A new book has no cheques yet. The count is a computed, possibly read-only field, hence the
  // helper.
  cbfWriteComputed(DataSet->FindField(QStringLiteral("cfcdc_Count")), 0);
  const TChequeBooksParams& p = CbParams();
  if (p.BankFixed) {
    try {
      // On a list bound to one bank the new row gets that bank at once, as op_Code is read-only
      // there.
      DataSet->FieldByName(QStringLiteral("cfccb_CenterKey"))->SetAsInteger(p.BankKey);
    } catch (...) {
      // Without the bank the row would be of no use on this list, so the insert is taken back
      // before the error goes on.
      DataSet->Cancel();
      throw;
    }
  }
  // Defaults belong above ClearModified. A value written after it would make the untouched row
  // count as changed.
  DataSet->FieldByName(QStringLiteral("cfccb_Disabled"))->SetAsBoolean(false);
  // An untouched new row is no change.
  DynCDS->ClearModified();
}

// Works from browsing, where it starts the insert itself, and from an insert already begun, where
// it uses the row remembered at that moment. The start number is copied as it stands: after a book
// from 101 with 50 leaves the copy also begins at 101, and the user has to change it.
void TCFCCbCDSFrame::mi_CopyClick(TObject*) {
  if (DynCDS->State() == TDataSetState::dsBrowse)
    DynCDS->Insert();
  // The state is tested again after Insert, and this also turns away a row that is being edited.
  // An insert without a remembered row stays open with its defaults.
  if (DynCDS->State() != TDataSetState::dsInsert || !hasPrev_)
    return;
  for (const auto& [name, value] : prev_)
    if (!value.isNull() && value.isValid())
      DynCDS->FieldByName(name)->SetValue(value);
}

void TCFCCbCDSFrame::DynCDSBeforePost(TDataSet* DataSet) {
  // A book cannot be saved without a print form, and zero or a negative number counts as none.
  TField* form = DataSet->FieldByName(QStringLiteral("cfccb_PrnTmplNum"));
  if (form->IsNull() || form->AsInteger() <= 0)
    throw Exception(u(SCbPrnTmplMissing));
}

// ---- commands ----

void TCFCCbCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

void TCFCCbCDSFrame::btn_SelectClick(TObject*) {
  // OK is given only with a row to stand on, since the caller reads key and text from the current
  // row.
  if (DynCDS->Active() && !DynCDS->IsEmpty())
    SetModalResult(mrOk);
}

void TCFCCbCDSFrame::mi_IssuedChequesClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TCFCDocsParams p(RequireCFCDocsDD().dd_CFCDocs);
  p.AllCBs = false;
  p.CBKey = DynCDS->GetFieldInt(QStringLiteral("cfccb_Key"));
  p.CBDesc = DynCDS->GetFieldStr(QStringLiteral("cfccb_Desc"));
  // Kinds, Types and States are bit sets in which the constant is the bit position, so several
  // values are joined with or.
  p.Kinds = 1 << CFCKindCheque;
  p.Types = (1 << CFCTypePayable) | (1 << CFCTypeCashPayment);
  p.States = (1 << CFCStateNew) | (1 << CFCStateHeld) | (1 << CFCStateOut) | (1 << CFCStateVoid);
  TCFCDocsCDSFrame::ShowWithParams(&p, false, 0, Floating);
}

void TCFCCbCDSFrame::mi_StatusClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  QString desc = DynCDS->GetFieldStr(QStringLiteral("cfccb_Desc"));
  if (DynCDS->FieldByName(QStringLiteral("cfccb_Disabled"))->AsBoolean())
    desc += QStringLiteral(" - ") + u("غيرفعال");
  TCFCCbStatusDlg::ShowStatus(DynCDS->GetFieldInt(QStringLiteral("cfccb_Key")),
                              DynCDS->GetFieldInt(QStringLiteral("cfccb_StNum")),
                              DynCDS->GetFieldInt(QStringLiteral("cfccb_Count")), desc);
}

// ---- print ----

TPrnTemplate* TCFCCbCDSFrame::CreatePrnTemplate() { return Create<TCFCCbPrnTmpl>(nullptr); }

void TCFCCbCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TCFCCbPrnTmpl*>(tmpl);
  if (!t)
    return;
  // The list's parameters must be copied before PrepareQuery, which builds the clauses and
  // captions from them.
  t->Params->Assign(CbParams());
  t->PrepareQuery();
  if (t->Report) {
    // The preview opens inside this list's frame rather than as a window of its own.
    t->Report->PreviewStandalone = false;
    t->Report->PreviewParentFrame = this;
  }
}

TZpdPrintDlg* TCFCCbCDSFrame::CreatePrnDlg() {
  auto* dlg = Create<TCFCCbPrnDlg>(nullptr);
  dlg->SetText(u(SCbPrintTitle));
  return dlg;
}

// ---- entry points ----

TCFCCbCDSFrame* TCFCCbCDSFrame::ShowAndLocate(int Key) {
  TCFCCbCDSFrame* f = cbfNewList(false);
  try {
    if (Key > 0) {
      TChequeBooksParams& p = f->CbParams();
      // Both filters are opened so that the wanted book is not left out for being finished or
      // disabled before Locate looks for it.
      p.Status = CbStatusBoth;
      p.HideDisabled = false;
      f->RunReport(false, false);
      f->DynCDS->Locate(QStringLiteral("cfccb_Key"), Key);
    } else {
      f->RunReport(true, false);
    }
  } catch (...) {
    // Until the frame is returned no caller knows it, so a failure has to free it here.
    f->Free();
    throw;
  }
  return f;
}

TCFCCbCDSFrame* TCFCCbCDSFrame::ShowForBank(const QString& BankCode, bool Floating) {
  TCFCCbCDSFrame* f = cbfNewList(false);
  try {
    // The bank is fixed before the report runs, because ApplyParams reads it then.
    cbfFixBank(f->CbParams(), BankCode);
    f->RunReport(false, Floating);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// Key and Desc are written only after OK on a row. On a cancel at either step they keep the values
// they came with.
bool TCFCCbCDSFrame::SelectChequeBook(int& Key, QString& Desc, int Status, const QString& BankCode) {
  TCFCCbCDSFrame* f = cbfNewList(true);
  CbfFreeFrame guard{f};
  TChequeBooksParams& p = f->CbParams();
  if (!BankCode.isEmpty())
    cbfFixBank(p, BankCode);
  // A particular status is also fixed, so the user cannot change it in the parameter dialog. Both
  // leaves the choice open.
  if (Status != CbStatusBoth)
    p.SetFixedStatus(Status);
  else
    p.Status = CbStatusBoth;
  if (!f->PrepareReport(false))
    return false;
  if (Key > 0)
    f->DynCDS->Locate(QStringLiteral("cfccb_Key"), Key);
  // The closed window is only hidden in this mode, so the dataset still stands on the chosen row.
  // The guard frees the frame after the values below have been copied out.
  if (f->ShowModalFrame() != mrOk || f->DynCDS->IsEmpty())
    return false;
  Key = f->DynCDS->GetFieldInt(QStringLiteral("cfccb_Key"));
  Desc = f->DynCDS->GetFieldStr(QStringLiteral("cfccb_Desc"));
  return true;
}

// ---- the dialog of one book ----

TCFCCbSlvCDSFrame::TCFCCbSlvCDSFrame(TCFCCbCDSFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, list->CbParams().DlgFormNum, nullptr, nullptr, -1) {
  initCbFormResources();
}

QStringList TCFCCbSlvCDSFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << DfmResourceText(QStringLiteral(":/receiptsforms/TCFCCbSlvCDSFrame.dfm"));
}

void TCFCCbSlvCDSFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  FloatAsDialog();
  KeepInsertDeleteOnly(*this);
  btn_Delete->SetHint(u("حذف دسته چك (Ctrl+Del)"));
  btn_Insert->SetHint(u("افزودن دسته چك جديد"));
  const bool editable = cbfFullUse();
  btn_Insert->SetEnabled(editable);
  btn_Delete->SetEnabled(editable);
}

// The dialog's constructor takes dataset and form number from a list, so one is made just for it.
TCFCCbSlvCDSFrame* TCFCCbSlvCDSFrame::CreateForDefinitions() {
  return OnOwnList<TCFCCbSlvCDSFrame>(new TCFCCbCDSFrame(false));
}

// ---- the print ----

namespace {

// Called within the base class initialiser, so a user without the right is stopped before the
// template's base is built.
TDataDef* cbfRequireViewForPrint() {
  cbfAccApp().RequireRight(FacChequeBooksView);
  return RequireCFCCbsDD().dd_ChequeBooks;
}

// Without settings the form number is 0.
int cbfPrintForm() {
  TAccCltApp& a = cbfAccApp();
  return a.Settings ? a.Settings->GetMDDefNum(ChequeBooksListKind) : 0;
}

}  // namespace

TCFCCbPrnTmpl::TCFCCbPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, ChequeBooksListKind, cbfPrintForm(), cbfAccApp().SingleMDCDS(),
                      cbfAccApp().SingleZpdCDS(), static_cast<IAppServer*>(cbfAccApp().DCOMConn()),
                      cbfRequireViewForPrint()),
      Params(std::make_unique<TChequeBooksParams>()) {}

// This constructor leaves Params empty until CreateParams fills it, which is why PrepareQuery and
// the print dialog test for it.
TCFCCbPrnTmpl::TCFCCbPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : RequireCFCCbsDD().dd_ChequeBooks) {}

TCFCCbPrnTmpl::~TCFCCbPrnTmpl() = default;

void TCFCCbPrnTmpl::CreateParams(TDataDef* dataDef) {
  cbfAccApp().CheckRight(FacChequeBooksView);
  TSimpleTemplate::CreateParams(dataDef);
  // Existing parameters are kept, so a second call does not throw away choices already made.
  if (!Params)
    Params = std::make_unique<TChequeBooksParams>();
}

void TCFCCbPrnTmpl::PrepareQuery() {
  if (!DynCDS || !Params)
    return;
  // The template's own definition is written, so the open list keeps its clauses while the print
  // has other parameters.
  TDataSetDef* dsd = DynCDS->GetDataSetDef();
  Params->ApplyWhere(dsd);
  Params->ApplyOrder(dsd);
  Params->PrepareCaptions(dsd);
}

// ---- the pickers other screens call ----

void InstallChequeBookPickers() {
  // The common definition module's buttons: any book, standing on the key.
  SetChequeBookPicker([](int key, QString& text) {
    // The picker writes into a local copy of the key. What goes back is the text and whether a
    // book was chosen.
    int chosen = key;
    return TCFCCbCDSFrame::SelectChequeBook(chosen, text, CbStatusBoth, QString());
  });
  // The instruments' book field and their list's parameter dialog.
  TChequeBookHooks& hooks = ChequeBookHooks();
  hooks.IsDisabled = [](int key) { return RequireCFCCbsDD().IsChequeBookDisabled(key); };
  hooks.Select = [](bool unfinishedOnly, const QString& bankCode, int& key, QString& text) {
    // Asking for unfinished books also fixes that status in the picker, while the other case
    // leaves the status open.
    return TCFCCbCDSFrame::SelectChequeBook(key, text, unfinishedOnly ? CbStatusUnfinished : CbStatusBoth, bankCode);
  };
  SetOpCenterChequeBooksOpener([](const QString& code, bool floating) { TCFCCbCDSFrame::ShowForBank(code, floating); });
}

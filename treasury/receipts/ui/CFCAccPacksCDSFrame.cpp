/*
 * Shows the receipt and payment entities in a grid, edits them there or in a dialog of one entity,
 * and prints them. The entry points check the view right, create the frame with its parameters and
 * run the report; ApplyParams then turns those parameters into the clauses of the query. Edits
 * from the grid and the dialog meet in the dataset's events, which check rights, fill a new row's
 * defaults and refuse incomplete rows. The row above a new one is remembered before the insert, so
 * that the copy command can fill the new row from it. A print works on its own copy of the
 * parameters and its own dataset definition.
 */
#include "treasury/receipts/ui/CFCAccPacksCDSFrame.h"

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
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "treasury/receipts/ui/CFCAccPacksDlgs.h"
#include "treasury/receipts/ui/OpCentersDD_DM.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/CodeListFrames.h"

// Stays outside the unnamed namespace below, because Q_INIT_RESOURCE declares an external function
// and does not work inside a namespace.
static void initAccPacksFormResources() { Q_INIT_RESOURCE(receiptsforms); }

VIVUR_DEFINE_CLASS(TCFCAccPacksCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TCFCAccPacksCDSFrame>& b) {
  using F = TCFCAccPacksCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
  b.MemberField("InsertMenu", &F::InsertMenu);
  b.MemberField("mi_Insert", &F::mi_Insert);
  b.MemberField("mi_Copy", &F::mi_Copy);
  b.Method("btn_EditByDlgClick", &F::btn_EditByDlgClick);
  b.Method("mi_CopyClick", &F::mi_CopyClick);
})
VIVUR_DEFINE_CLASS(TCFCAccPacksSlvCDSFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TCFCAccPacksSlvCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAccPacksPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TCFCAccPacksPrnTmpl>&) {})

namespace {

TAccCltApp& accApp() { return ReceiptsApp(); }

constexpr int kReceiptsSW = 1;
bool fullUse() { return accApp().IsSWFullUse(kReceiptsSW); }

constexpr unsigned kModifiers = (1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt);
// True when the modifiers held are exactly the one asked for, or none for a negative state. Other
// bits of the shift state are masked off. Ctrl+Shift sets two bits and so matches neither ssCtrl
// nor ssShift.
bool onlyShift(TShiftState shift, int state) { return (shift & kModifiers) == (state < 0 ? 0u : (1u << state)); }

// The default form number of a kind, for the print or for the screen; 0 when there is no
// application object or it has no settings yet.
int settingsNum(int kind, bool print) {
  TAccCltApp* a = AccCltApp();
  if (!a || !a->Settings)
    return 0;
  return print ? a->Settings->GetMDDefNum(kind) : a->Settings->GetFormDefNum(kind);
}

// Used by both the list and its print, so the two start from the same definition and kind.
// PackParams casts the frame's Params to this type unchecked, so the frame must go on being built
// with it.
std::unique_ptr<TCFCAccPacksParams> makeParams() {
  auto p = std::make_unique<TCFCAccPacksParams>(RequireCFCAccPacksDD().dd_AccPacks, AccPacksListKind, AccPacksListKind);
  p->ZfdNum = settingsNum(AccPacksListKind, false);
  p->DlgZfdNum = settingsNum(AccPacksDlgKind, false);
  return p;
}

// The copied columns in the order they are written, and whether a zero or
// empty value is copied too.
const std::pair<const char*, bool> kCopied[] = {
    {"cfcap_Type", true},     {"cfcap_CenterKey", false}, {"cfcap_Code", false},    {"cfcap_Name", false},
    {"cfcap_OName", false},   {"cfcap_AccKey", false},    {"cfcap_Det1Key", false}, {"cfcap_Det2Key", false},
    {"cfcap_Det3Key", false}, {"cfcap_Det4Key", false},   {"cfcap_Det5Key", false}, {"cfcap_DocStates", false},
    {"cfcap_IsUnfin", true},  {"cfcap_Note", false},
};

// Null, an empty string and a number of zero count as empty. A Boolean does not, even when false,
// as false is a real value.
bool emptyValue(const QVariant& v) {
  if (v.isNull() || !v.isValid())
    return true;
  if (v.typeId() == QMetaType::QString)
    return v.toString().isEmpty();
  return v.toLongLong() == 0 && v.typeId() != QMetaType::Bool;
}

struct FreeFrame {
  TChildFrame* f;
  ~FreeFrame() { f->Free(); }
};

// The right is required before any frame exists, so a refusal leaves nothing to free. From here on
// the caller must free the frame if a later step raises.
TCFCAccPacksCDSFrame* newList() {
  accApp().RequireRight(FacAccPacksView);
  RequireCFCAccPacksDD();
  return Create<TCFCAccPacksCDSFrame>();
}

}  // namespace

// ---- the list ----

TCFCAccPacksCDSFrame::TCFCAccPacksCDSFrame() : TReportCDSFrame(makeParams()) {
  initAccPacksFormResources();
  MstSearchField = QStringLiteral("cfcap_Name");
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->BeforePost = [this](TDataSet* ds) { DynCDSBeforePost(ds); };
}

TCFCAccPacksCDSFrame::~TCFCAccPacksCDSFrame() = default;

QStringList TCFCAccPacksCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/receiptsforms/TCFCAccPacksCDSFrame.dfm"));
}

void TCFCAccPacksCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u(SAccPacksTitle));
}

void TCFCAccPacksCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here, without the dialog frame and without the button states that
  // depend on the application's rights.
  if (DesignInstance)
    return;
  SetCaption(u(SAccPacksTitle));
  // Without full use the dataset itself is read-only, beyond the disabled buttons. The Down state
  // of btn_GridEdit matters later too: FrameKeyDown opens the dialog on a plain Enter only while
  // it is up.
  const bool editable = fullUse();
  DynCDS->ReadOnly = !editable;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete})
    b->SetEnabled(editable);
  btn_GridEdit->SetDown(editable);
  for (TToolButton* b : {btn_First, btn_Prev, btn_Next, btn_Last, sep_RecNav, btn_FirstPage, btn_PrevPage, btn_NextPage,
                         btn_LastPage, sep_Page, btn_View})
    if (b)
      b->SetVisible(false);
  DlgFrame = Create<TCFCAccPacksSlvCDSFrame>(this);
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  btn_Insert->SetHint(u("افزودن نهاد جديد (Ins)"));
  btn_Delete->SetHint(u("حذف نهاد تحت مكان نما (Ctrl+Del)"));
  btn_EditByDlg->SetHint(u("اصلاح نهاد تحت مكان نما با محاوره (Shift+Enter)"));
  dbg_List->OnDblClick = [this](TObject* s) { btn_EditByDlgClick(s); };
}

void TCFCAccPacksCDSFrame::ApplyParams() {
  // These columns are needed whatever the display form shows: mi_CopyClick and DynCDSBeforePost
  // reach them with FieldByName. The two below serve ShowAndLocate, which searches by cfcap_Key,
  // and the fixed centre, which locks op_Code.
  for (const auto& [name, always] : kCopied)
    MainDSD->UseFieldByName(QString::fromLatin1(name), true);
  for (const char* n : {"cfcap_Key", "op_Code"})
    MainDSD->UseFieldByName(QString::fromLatin1(n), true);
  TCFCAccPacksParams& p = PackParams();
  p.ApplyWhere(MainDSD);
  p.ApplyOrder(MainDSD);
  p.PrepareCaptions(MainDSD);
  // The centre of a row stays that of the list.
  if (p.CenterFixed)
    if (TDDField* f = MainDSD->FindField(QStringLiteral("op_Code")))
      f->ReadOnly = true;
}

TReportDlg* TCFCAccPacksCDSFrame::CreateReportDlg() {
  auto* dlg = Create<TCFCAccPacksReportDlg>(nullptr);
  dlg->SetText(u(SAccPacksTitle));
  return dlg;
}

void TCFCAccPacksCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  // The base frame has already used the key.
  if (key == 0)
    return;
  bool done = false;
  if (key == 13 && onlyShift(shift, ssShift)) {
    done = ClickBarButton(tb_Master, btn_EditByDlg);
  } else if (key == 13 && onlyShift(shift, ssAlt)) {
    // The handler is called directly and not through the bar, so the button's state has to be
    // tested here; otherwise Alt+Enter would try to insert in a read-only list.
    if (btn_Insert->Enabled()) {
      mi_CopyClick(mi_Copy);
      done = true;
    }
  } else if (key == 13 && onlyShift(shift, -1) && !btn_GridEdit->Down()) {
    done = ClickBarButton(tb_Master, btn_EditByDlg);
  }
  // A zero key tells the callers that it has been used up.
  if (done)
    key = 0;
}

void TCFCAccPacksCDSFrame::WndProc(TMessage& m) {
  const bool current = DynCDS->Active() && !DynCDS->IsEmpty();
  if (m.Msg == AccPacksAskAccKey) {
    m.Result = current ? DynCDS->GetFieldInt(QStringLiteral("cfcap_AccKey")) : 0;
    return;
  }
  // Answers with the first detail level that is filled: with cfcap_Det1Key 0 and cfcap_Det2Key 57
  // the result is 57. It is 0 when all five are empty or there is no current row.
  if (m.Msg == AccPacksAskDetKey) {
    m.Result = 0;
    for (int n = 1; current && n <= 5 && m.Result == 0; ++n)
      m.Result = DynCDS->GetFieldInt(QStringLiteral("cfcap_Det%1Key").arg(n));
    return;
  }
  TReportCDSFrame::WndProc(m);
}

// ---- rights, new rows and saving ----

void TCFCAccPacksCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  // The row is remembered here and not after the insert, when the new row would already be the
  // current one.
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  accApp().RequireRight(FacAccPacksDefine);
  rememberPrevRow();
}

void TCFCAccPacksCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  accApp().RequireRight(FacAccPacksDefine);
}

void TCFCAccPacksCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  accApp().RequireRight(FacAccPacksDelete);
  // Abort raises the silent exception, which cancels the delete without a further message.
  if (ShowMessageDlg(u(SAccPackDeleteConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

// Stores the values of the row above the one about to be inserted. A cloned cursor does the
// walking, so the list's own position does not move. Every early return leaves hasPrev_ false, and
// then there is nothing to copy: this is so for an empty list and for an insert above the first
// row.
void TCFCAccPacksCDSFrame::rememberPrevRow() {
  hasPrev_ = false;
  prev_.clear();
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TClientDataSet clone;
  clone.CloneCursor(DynCDS.get(), true);
  // At the end of the data the new row is appended, so the last row is the one above it.
  if (DynCDS->Eof()) {
    clone.Last();
  } else {
    // An insert goes in before the current row. With RecNo 5, above is 4: First stands on record 1
    // and the loop steps three times to reach record 4. With RecNo 1, above is 0 and there is no
    // such row.
    const int above = DynCDS->RecNo() - 1;
    if (above < 1)
      return;
    clone.First();
    for (int i = 1; i < above && !clone.Eof(); ++i)
      clone.Next();
  }
  for (const auto& [name, always] : kCopied)
    if (TField* f = clone.FindField(QString::fromLatin1(name)))
      prev_.emplace_back(QString::fromLatin1(name), f->Value());
  hasPrev_ = true;
}

void TCFCAccPacksCDSFrame::DynCDSAfterInsert(TDataSet*) {
  const TCFCAccPacksParams& p = PackParams();
  // With a fixed centre op_Code is read-only, so the user could not fill it in, and
  // DynCDSBeforePost would refuse the row without its centre key.
  if (p.CenterFixed)
    DynCDS->FieldByName(QStringLiteral("cfcap_CenterKey"))->SetAsInteger(p.OpCenterKey);
  DynCDS->FieldByName(QStringLiteral("cfcap_DocStates"))->SetAsInteger(1);
  DynCDS->FieldByName(QStringLiteral("cfcap_IsUnfin"))->SetAsBoolean(false);
  // An untouched new row is no change.
  DynCDS->ClearModified();
}

// Works from browsing, where Insert first runs the events that remember the row above and set the
// defaults, and on a new row already begun, where the values remembered at its start are used. In
// any other state nothing is copied.
void TCFCAccPacksCDSFrame::mi_CopyClick(TObject*) {
  if (DynCDS->State() == TDataSetState::dsBrowse)
    DynCDS->Insert();
  if (DynCDS->State() != TDataSetState::dsInsert || !hasPrev_)
    return;
  for (const auto& [name, always] : kCopied) {
    auto it = std::find_if(prev_.begin(), prev_.end(),
                           [n = QString::fromLatin1(name)](const auto& v) { return v.first == n; });
    // Skipping empty values keeps what DynCDSAfterInsert has set: a remembered cfcap_DocStates of
    // 0 leaves the default 1 in place, while a cfcap_Type of 0 is written, being marked as always
    // copied.
    if (it == prev_.end() || (!always && emptyValue(it->second)))
      continue;
    DynCDS->FieldByName(it->first)->SetValue(it->second);
  }
}

// Runs for new and changed rows alike, from the grid or the dialog; an exception here stops the
// post. A code such as "12/" is refused because a part is still to follow the slash, while "12/3"
// passes.
void TCFCAccPacksCDSFrame::DynCDSBeforePost(TDataSet* DataSet) {
  if (DataSet->FieldByName(QStringLiteral("cfcap_Code"))->AsString().endsWith(QLatin1Char('/')))
    throw Exception(u(SAccPackCodeIncomplete));
  if (DataSet->FieldByName(QStringLiteral("cfcap_CenterKey"))->AsInteger() <= 0)
    throw Exception(u(SAccPackCentreRequired));
  if (DataSet->FieldByName(QStringLiteral("cfcap_AccKey"))->AsInteger() <= 0)
    throw Exception(u(SAccPackAccRequired));
}

void TCFCAccPacksCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

// ---- print ----

TPrnTemplate* TCFCAccPacksCDSFrame::CreatePrnTemplate() { return Create<TCFCAccPacksPrnTmpl>(nullptr); }

void TCFCAccPacksCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TCFCAccPacksPrnTmpl*>(tmpl);
  if (!t)
    return;
  // The parameters are copied before PrepareQuery reads them. The template keeps its own set, so
  // choices made for the print do not reach the list.
  t->Params->Assign(PackParams());
  t->PrepareQuery();
  if (t->Report) {
    t->Report->PreviewStandalone = false;
    t->Report->PreviewParentFrame = this;
  }
}

TZpdPrintDlg* TCFCAccPacksCDSFrame::CreatePrnDlg() {
  auto* dlg = Create<TCFCAccPacksPrnDlg>(nullptr);
  dlg->SetText(u(SAccPacksPrintTitle));
  return dlg;
}

// ---- entry points ----

TCFCAccPacksCDSFrame* TCFCAccPacksCDSFrame::ShowForOpCenter(const QString& OpCenterCode) {
  TCFCAccPacksCDSFrame* f = newList();
  try {
    if (OpCenterCode.isEmpty()) {
      f->RunReport(true, false);
    } else {
      TCFCAccPacksParams& p = f->PackParams();
      // The centre is fixed and its key found before the report runs, since ApplyParams builds the
      // conditions and locks op_Code from these values.
      p.SetCenterFixed(true);
      int key = 0, kind = 0;
      if (!accApp().GetOpCenterByCode(OpCenterCode, key, kind))
        throw Exception(u(SOpCenterGone));
      p.OpCenterCode = OpCenterCode;
      p.OpCenterKey = key;
      f->RunReport(false, true);
    }
  } catch (...) {
    // Frees the frame and passes the exception on, so the caller gets either an opened frame or
    // none.
    f->Free();
    throw;
  }
  return f;
}

TCFCAccPacksCDSFrame* TCFCAccPacksCDSFrame::ShowAndLocate(int Key) {
  TCFCAccPacksCDSFrame* f = newList();
  try {
    f->RunReport(false, false);
    // The result is not tested: the list is returned even if it does not hold the key.
    f->DynCDS->Locate(QStringLiteral("cfcap_Key"), Key);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// ---- the dialog of one entity ----

TCFCAccPacksSlvCDSFrame::TCFCAccPacksSlvCDSFrame(TCFCAccPacksCDSFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, list->PackParams().DlgZfdNum, nullptr, nullptr, -1) {
  initAccPacksFormResources();
}

QStringList TCFCAccPacksSlvCDSFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << DfmResourceText(QStringLiteral(":/receiptsforms/TCFCAccPacksSlvCDSFrame.dfm"));
}

void TCFCAccPacksSlvCDSFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  FloatAsDialog();
  KeepInsertDeleteOnly(*this);
  btn_Delete->SetHint(u("حذف نهاد (Ctrl+Del)"));
  btn_Insert->SetHint(u("افزودن نهاد جديد"));
  // The dialog has its own insert and delete buttons, so the full-use test of the list is repeated
  // for them.
  const bool editable = fullUse();
  btn_Insert->SetEnabled(editable);
  btn_Delete->SetEnabled(editable);
}

// The dialog cannot be built alone, as its constructor reads the form dataset and parameters of a
// list. One is made just for it and handed to OnOwnList with it.
TCFCAccPacksSlvCDSFrame* TCFCAccPacksSlvCDSFrame::CreateForDefinitions() {
  return OnOwnList<TCFCAccPacksSlvCDSFrame>(new TCFCAccPacksCDSFrame());
}

// ---- the print ----

namespace {

// Called among the arguments of the base constructor, so the right is required before the base
// template is built; a check in the constructor's body would come after it.
TDataDef* requireViewForPrint() {
  accApp().RequireRight(FacAccPacksView);
  return RequireCFCAccPacksDD().dd_AccPacks;
}

}  // namespace

TCFCAccPacksPrnTmpl::TCFCAccPacksPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, AccPacksListKind, settingsNum(AccPacksListKind, true), accApp().SingleMDCDS(),
                      accApp().SingleZpdCDS(), static_cast<IAppServer*>(accApp().DCOMConn()), requireViewForPrint()),
      Params(makeParams()) {}

// Leaves Params null. Until CreateParams fills it, PrepareQuery does nothing.
TCFCAccPacksPrnTmpl::TCFCAccPacksPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : RequireCFCAccPacksDD().dd_AccPacks) {}

TCFCAccPacksPrnTmpl::~TCFCAccPacksPrnTmpl() = default;

void TCFCAccPacksPrnTmpl::CreateParams(TDataDef* dataDef) {
  accApp().CheckRight(FacAccPacksView);
  TSimpleTemplate::CreateParams(dataDef);
  // Parameters already present are kept, so values assigned earlier are not lost.
  if (!Params)
    Params = makeParams();
}

// Builds the same clauses as the list's ApplyParams, on the template's own definition and without
// forcing in the columns that only editing needs. It reads Params as they are at the call, so it
// must be called again after they change.
void TCFCAccPacksPrnTmpl::PrepareQuery() {
  if (!DynCDS || !Params)
    return;
  TDataSetDef* dsd = DynCDS->GetDataSetDef();
  Params->ApplyWhere(dsd);
  Params->ApplyOrder(dsd);
  Params->PrepareCaptions(dsd);
}

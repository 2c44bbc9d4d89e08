/*
 * Runs the dialog that lists the stored form definitions of one kind and creates, edits, copies,
 * reorders, deletes, exports and imports them. FormDefCDS holds the rows, and each row keeps the
 * form and its five parts as text in separate columns. AfterConstruction builds the controls,
 * hooks the dataset events and then opens the rows, so it has to run before anything else is used.
 * Editing rebuilds a temporary form from the text, changes it and streams it back;
 * PostDefinitionEdit stores the row and changed tells the main window. Some buttons act
 * differently while certain keys are held.
 */
#include "designer/forms/ui/DefDlg.h"
#include "designer/forms/ui/CmdForm.h"
#include "designer/forms/ui/CompEdit.h"
#include "designer/forms/ui/DataTree.h"

#include "client/ui/DfmViewForm.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "client/ui/OrvaImages.h"
#include "client/ui/XMLFileDlg.h"
#include "controls/ZfdBitBtn.h"
#include "controls/ZfdBoundLabel.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdControls.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdDBImage.h"
#include "controls/ZfdDBLists.h"
#include "controls/ZfdDBRichEdit.h"
#include "controls/ZfdDrawBox.h"
#include "controls/ZfdFieldGrid.h"
#include "controls/ZfdFooter.h"
#include "controls/ZfdLabel.h"
#include "controls/ZfdPanelGroup.h"
#include "core/DataSetDef.h"
#include "core/XMLUtils.h"
#include "core/ui/OrvaCDS.h"
#include "designer/forms/ui/Designer.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/DfmText.h"
#include "platform/ui/Registry.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/RichEditFrame.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>

VIVUR_DEFINE_CLASS(TBaseDefDlg, TForm, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TZfdDefDlg, TBaseDefDlg, nullptr, [](auto&) {})

namespace {

// The position in this array is the part kind, 0 to 5. The export and import loops run over it too
// and derive their element names from it, so a renamed column also changes the exchange format.
constexpr const char* kPartColumns[] = {"fd_FormDfm", "fd_MstHdrDfm", "fd_DetHdrDfm",
                                        "fd_DetDfm",  "fd_DetFtrDfm", "fd_MstFtrDfm"};

}  // namespace

QString FormDefPartColumn(int partKind) {
  // Part kinds that differ by 128 share a column: 3 and 131 both give fd_DetDfm. A remainder of 6
  // or more gives an empty name, and so does a negative one, because the remainder keeps the sign.
  const int k = partKind % 128;
  return k >= 0 && k < 6 ? QString::fromLatin1(kPartColumns[k]) : QString();
}

// ---- TBaseDefDlg

TBaseDefDlg::TBaseDefDlg(TComponent* owner, TDataDef* dataDef) : TForm(owner), DataDef(dataDef) {}

void TBaseDefDlg::GetFrameIds(bool, int, TPersistent*, std::vector<int>&) {}

const TClassInfo* TBaseDefDlg::GetFrameClass(bool, int, int, TPersistent*) { return nullptr; }

QString TBaseDefDlg::GetFrameCaption(int) { return QString(); }

QString TBaseDefDlg::GetComponentCaption(TPersistent* component) { return GetComponentDesc(component); }

QString TBaseDefDlg::GetComponentTitle(TPersistent*) { return QString(); }

TCustomForm* TBaseDefDlg::CreateDataTree(TComponent* owner, TDataDef* dataDef) {
  return Create<TDataTreeForm>(owner, dataDef);
}

void TBaseDefDlg::DoClose(TCloseAction& action) {
  TForm::DoClose(action);
  // A modal dialog is still used by the code that ran it, which also frees it; a modeless one has
  // no such caller and frees itself on closing. As this runs after the base, it overrides the
  // action set there.
  if (!(FormState() & (1u << fsModal))) action = caFree;
}

// ---- TZfdDefDlg: construction

TZfdDefDlg::TZfdDefDlg(TComponent* owner, IAppServer* broker, TDataDef* dataDef, int kind, bool isMasterDetail,
                       TFormDefFrameClass frameClass)
    : TBaseDefDlg(owner, dataDef),
      FormDefCDS(std::make_unique<TOrvaCDS>()),
      IsMasterDetail(isMasterDetail),
      FrameClass(std::move(frameClass)),
      kind_(kind) {
  FormDefCDS->Name = QStringLiteral("FormDefCDS");
  FormDefCDS->ProviderName = QStringLiteral("ZfdDP");
  FormDefCDS->AppServer = broker;
  FormDefCDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("AKind"));
  FormDefCDS->AutoApply = true;
  // The handlers ask for keys through this function by way of held, so putting another function
  // here changes what they see. It queries the keyboard at the moment of the call and not as of
  // the last event.
  KeysHeld = [] {
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    TShiftState s = 0;
    if (m & Qt::ShiftModifier) s |= 1u << ssShift;
    if (m & Qt::AltModifier) s |= 1u << ssAlt;
    if (m & Qt::ControlModifier) s |= 1u << ssCtrl;
    return s;
  };
}

TZfdDefDlg::~TZfdDefDlg() {
  if (FormDefCDS) {
    // The dataset is destroyed after this body as a member, and its events must not call into a
    // dialog that is already being taken apart.
    FormDefCDS->AfterScroll = nullptr;
    FormDefCDS->BeforeDelete = nullptr;
  }
}

void TZfdDefDlg::AfterConstruction() {
  TBaseDefDlg::AfterConstruction();
  SetCaption(u8(SFormDefsCaption));
  SetBiDiMode(bdRightToLeft);
  SetBorderStyle(bsDialog);
  SetPosition(poMainFormCenter);
  SetClientWidth(560);
  SetClientHeight(380);

  tb_FormDef = Create<TToolBar>(this);
  tb_FormDef->SetName(QStringLiteral("tb_FormDef"));
  tb_FormDef->SetParent(this);
  tb_FormDef->SetAlign(alTop);
  tb_FormDef->SetShowHint(true);
  tb_FormDef->SetImages(OrvaImages()->imgl_InstancesToolBar);
  // The button lambda reads this variable by reference, so it must be set before each call.
  int image = 0;
  auto button = [&](const char* name, const QString& hint, void (TZfdDefDlg::*handler)(TObject*)) {
    auto* b = Create<TToolButton>(this);
    b->SetName(QString::fromLatin1(name));
    b->SetParent(tb_FormDef);
    b->SetImageIndex(image);
    b->SetHint(hint);
    b->OnClick = [this, handler](TObject* s) { RunShowingException([&] { (this->*handler)(s); }); };
    return b;
  };
  image = tiAdd;
  btn_Add = button("btn_Add", u8("افزودن فرم جديد"), &TZfdDefDlg::btn_AddModifyClick);
  image = tiModify;
  btn_Modify = button("btn_Modify", u8("اصلاح فرم تحت مكاننما"), &TZfdDefDlg::btn_AddModifyClick);
  image = tiDelete;
  btn_Delete = button("btn_Delete", u8("حذف فرم تحت مكاننما"), &TZfdDefDlg::btn_DeleteClick);
  image = tiCopy;
  btn_Copy = button("btn_Copy", u8("كپي فرم تحت مكاننما"), &TZfdDefDlg::btn_CopyClick);
  image = tiMoveUp;
  btn_MoveUp = button("btn_MoveUp", u8("انتقال فرم به سطر قبل"), &TZfdDefDlg::btn_MoveClick);
  image = tiMoveDown;
  btn_MoveDown = button("btn_MoveDown", u8("انتقال فرم به سطر بعد"), &TZfdDefDlg::btn_MoveClick);
  image = tiModifyName;
  btn_MstHdr = button("btn_MstHdr", QString(), &TZfdDefDlg::btn_AreaClick);
  image = tiModifyName;
  btn_DetHdr = button("btn_DetHdr", QString(), &TZfdDefDlg::btn_AreaClick);
  image = tiModifyName;
  btn_Det = button("btn_Det", QString(), &TZfdDefDlg::btn_AreaClick);
  image = tiModifyName;
  btn_DetFtr = button("btn_DetFtr", QString(), &TZfdDefDlg::btn_AreaClick);
  image = tiModifyName;
  btn_MstFtr = button("btn_MstFtr", QString(), &TZfdDefDlg::btn_AreaClick);
  image = tiPreview;
  btn_Preview = button("btn_Preview", u8("ملاحظه شماي كلي"), &TZfdDefDlg::btn_PreviewClick);
  image = tiSaveXML;
  btn_SaveXML = button("btn_SaveXML", u8("ذخيره تعريف فرم در فايل صادره XML"), nullptr);
  image = tiLoadXML;
  btn_LoadXML = button("btn_LoadXML", u8("فراخواني تعريف فرم از فايل صادره XML"), nullptr);
  image = tiExit;
  btn_Exit = button("btn_Exit", u8("خروج"), &TZfdDefDlg::btn_ExitClick);
  // These two buttons were created with a null handler, and the lambda that button gave them would
  // call through a null member pointer. It is replaced here, before a click can come.
  btn_SaveXML->OnClick = [this](TObject* s) { RunShowingException([&] { btn_SaveXMLClick(s); }); };
  btn_LoadXML->OnClick = [this](TObject* s) { RunShowingException([&] { btn_LoadXMLClick(s); }); };
  // The part buttons: kind, then caption as hint.
  const std::pair<TToolButton*, int> parts[] = {
      {btn_MstHdr, 1}, {btn_DetHdr, 2}, {btn_Det, 3}, {btn_DetFtr, 4}, {btn_MstFtr, 5}};
  for (const auto& [b, kind] : parts) {
    // btn_AreaClick reads the part kind back from Tag, so the numbers must agree with the order of
    // kPartColumns.
    b->Tag = kind;
    b->SetHint(GetPartCaption(kind));
  }
  // A form without a master-detail layout has no inner header and footer, so their buttons are
  // hidden.
  btn_DetHdr->SetVisible(IsMasterDetail);
  btn_DetFtr->SetVisible(IsMasterDetail);
  btn_MoveUp->Tag = -1;
  btn_MoveDown->Tag = 1;
  btn_Modify->Tag = 1;

  ds_FormDef = Create<TDataSource>(this);
  ds_FormDef->SetDataSet(FormDefCDS.get());
  dbg_FormDef = AddDefinitionGrid(this, "dbg_FormDef", ds_FormDef,
                                  {std::tuple{"fd_OrvaId", "كد", 60}, std::tuple{"fd_Name", "نام", 400}});
  dbg_FormDef->OnDblClick = [this](TObject*) {
    // The button's state stands for having a current row, so a double click in an empty list does
    // nothing.
    if (btn_Modify->Enabled()) RunShowingException([&] { btn_AddModifyClick(btn_Modify); });
  };

  // Hooked before SetKind opens the dataset below, so that the first positioning already reaches
  // UpdateButtons.
  FormDefCDS->AfterScroll = [this](TDataSet*) { UpdateButtons(); };
  FormDefCDS->BeforeDelete = [this](TDataSet*) { FormDefCDSBeforeDelete(); };
  ShowDefinitionRefusals(FormDefCDS.get());

  const QString caption = DataDef ? DataDef->Desc() : QString();
  FormCaption = caption;
  SetKindCaption(caption);
  const int kind = kind_;
  kind_ = kind + 1;  // SetKind opens on a change only
  SetKind(kind);
}

// The title follows every new caption, but FormCaption is filled only while it is empty. With the
// data definition's text X set at construction, a later call with Y changes the title while new
// forms are still captioned X.
void TZfdDefDlg::SetKindCaption(const QString& caption) {
  if (caption == kindCaption_) return;
  kindCaption_ = caption;
  SetCaption(u8(SFormDefsCaption) + QStringLiteral(" - ") + caption);
  if (FormCaption.isEmpty()) FormCaption = caption;
}

// ---- catalogue

int TZfdDefDlg::GetKind() const { return kind_; }

// The parameter takes effect when the dataset is opened, so it is closed first and opened again
// afterwards. A call with the present kind does nothing, which is why AfterConstruction moves
// kind_ off by one: for kind 5 it holds 6 until SetKind(5) runs.
void TZfdDefDlg::SetKind(int kind) {
  if (kind == kind_) return;
  FormDefCDS->Close();
  kind_ = kind;
  FormDefCDS->Params().ParamByName(QStringLiteral("AKind")).Value = kind;
  FormDefCDS->Open();
  UpdateButtons();
}

void TZfdDefDlg::GetFrameIds(bool, int, TPersistent* component, std::vector<int>& ids) {
  ids = ScreenFrameIds(component);
}

const TClassInfo* TZfdDefDlg::GetFrameClass(bool, int, int id, TPersistent*) {
  return CeFrameClass(ScreenFrameClassName(id));
}

QString TZfdDefDlg::GetFrameCaption(int id) { return ScreenFrameCaption(id); }

QString TZfdDefDlg::GetPartCaption(int partKind) {
  switch (partKind % 128) {
    case 0: return u8("مشخصات عمومي فرم");
    // The outer header and footer are called main ones only if there are inner ones to tell them
    // from.
    case 1: return IsMasterDetail ? u8("سرصفحه اصلي") : u8("سرصفحه");
    case 2: return u8("سرصفحه فرعي");
    case 3: return u8("جزييات");
    case 4: return u8("پاصفحه فرعي");
    case 5: return IsMasterDetail ? u8("پاصفحه اصلي") : u8("پاصفحه");
    default: return QString();
  }
}

QString TZfdDefDlg::GetComponentDesc(TPersistent* c) {
  // In this order: a subclass answers as the first class it derives from.
  static const std::pair<const TClassInfo* (*)(), const char*> kinds[] = {
      {[] { return &TZfdLabel::StaticClassInfo(); }, "متن"},
      {[] { return &TZfdDBText::StaticClassInfo(); }, "بازنمايي متني فيلد"},
      {[] { return &TZfdDBEdit::StaticClassInfo(); }, "ويرايشگر يك سطري"},
      {[] { return &TZfdDBMemo::StaticClassInfo(); }, "ويرايشگر متن"},
      {[] { return &TDBRichEditFrame::StaticClassInfo(); }, "ويرايشگر rich text"},
      {[] { return &TZfdDBImage::StaticClassInfo(); }, "فيلد تصويري"},
      {[] { return &TZfdDBListBox::StaticClassInfo(); }, "فهرست"},
      {[] { return &TZfdCheckListBox::StaticClassInfo(); }, "فهرست - گزينه"},
      {[] { return &TZfdDBComboBox::StaticClassInfo(); }, "فهرست كركره اي"},
      {[] { return &TZfdDBLookupListBox::StaticClassInfo(); }, "فهرست مراجعه اي"},
      {[] { return &TZfdDBLookupComboBox::StaticClassInfo(); }, "فهرست مراجعه اي كركره اي"},
      {[] { return &TZfdDBCheckBox::StaticClassInfo(); }, "گزينه دوگانه"},
      {[] { return &TZfdDBRadioGroup::StaticClassInfo(); }, "گزينه چندگانه"},
      {[] { return &TZfdDBGrid::StaticClassInfo(); }, "جدول"},
      {[] { return &TZfdColumn::StaticClassInfo(); }, "ستون"},
      {[] { return &TZfdFieldGrid::StaticClassInfo(); }, "فهرست فيلد"},
      {[] { return &TZFGField::StaticClassInfo(); }, "فيلد"},
      {[] { return &TZfdAuxContent::StaticClassInfo(); }, "محتواي پانويس"},
      {[] { return &TZfdPanel::StaticClassInfo(); }, "ناحيه"},
      {[] { return &TZfdScrollBox::StaticClassInfo(); }, "ناحيه لغزنده"},
      {[] { return &TZfdGroupBox::StaticClassInfo(); }, "گروه - ناحيه"},
      {[] { return &TZfdBevel::StaticClassInfo(); }, "گونيا"},
      {[] { return &TZfdImage::StaticClassInfo(); }, "تصوير"},
      {[] { return &TZfdDrawBox::StaticClassInfo(); }, "رسم جدول"},
      {[] { return &TZfdSplitter::StaticClassInfo(); }, "شكاف"},
      {[] { return &TZfdPageControl::StaticClassInfo(); }, "ناحيه چند صفحهاي"},
      {[] { return &TTabSheet::StaticClassInfo(); }, "صفحه"},
      {[] { return &TZfdPanelGroup::StaticClassInfo(); }, "ناحيه چند صفحهاي عمودي"},
      {[] { return &TZfdPanelInGroup::StaticClassInfo(); }, "صفحه"},
      {[] { return &TZfdDBCtrlGrid::StaticClassInfo(); }, "شبه جدول"},
      {[] { return &TRAFDForm::StaticClassInfo(); }, "بخش"},
      {[] { return &TZfdForm::StaticClassInfo(); }, "پنجره"},
      {[] { return &TZfdBitBtn::StaticClassInfo(); }, "تكمه"},
  };
  if (c)
    for (const auto& [cls, text] : kinds)
      if (c->ClassInfo()->InheritsFrom(cls())) return u8(text);
  // Both a null component and one whose class matches no entry get this text.
  return QStringLiteral("Unknown Component");
}

namespace {

QString WithDataSet(const QString& text, TDataSetDef* def) {
  return def && !def->Desc.isEmpty() ? text + QStringLiteral(" - ") + def->Desc : text;
}

QString BoundLabelText(TPersistent* p) {
  // Looks through the components that this one owns and takes the first bound label. An object
  // that is not a component owns none and gives an empty text.
  if (auto* c = dynamic_cast<TComponent*>(p))
    for (int i = 0; i < c->ComponentCount(); ++i)
      if (auto* l = dynamic_cast<TZfdBoundLabel*>(c->Components(i))) return l->Caption();
  return QString();
}

// Reads the property by its published name, since the control classes here are handled without a
// common base that has it. The compiler does not check the name, so a renamed property has to be
// changed in these calls as well.
QString StrProp(TPersistent* p, const char* name) { return GetPropValue(p, QString::fromLatin1(name)).toString(); }

template <class... T>
bool IsOneOf(TPersistent* p) {
  // A cast also succeeds for derived classes, so listing a base class covers its descendants.
  return (... || (dynamic_cast<T*>(p) != nullptr));
}

}  // namespace

QString TZfdDefDlg::GetComponentCaption(TPersistent* c) {
  if (auto* l = dynamic_cast<TZfdLabel*>(c)) return l->Caption();
  // The frame itself is only a container; the field description belongs to the rich edit inside
  // it.
  if (auto* rtf = dynamic_cast<TDBRichEditFrame*>(c)) return rtf->dbrch_Main->FieldDesc();
  if (IsOneOf<TZfdDBText, TZfdDBEdit, TZfdDBMemo, TZfdDBImage, TZfdDBListBox, TZfdCheckListBox, TZfdDBComboBox,
              TZfdDBLookupListBox, TZfdDBLookupComboBox, TZfdDBCheckBox, TZfdDBRadioGroup, TZfdColumn, TZFGField>(c))
    return StrProp(c, "FieldDesc");
  if (auto* g = dynamic_cast<TZfdDBGrid*>(c)) return WithDataSet(u8("جدول"), g->DataSetDef());
  if (auto* g = dynamic_cast<TZfdFieldGrid*>(c)) return WithDataSet(u8("فهرست فيلد"), g->DataSetDef());
  if (auto* b = dynamic_cast<TZfdBitBtn*>(c))
    return WithDataSet(u8("تكمه") + QLatin1Char(' ') + b->Caption(), b->DataSetDef());
  // Containers, pictures and other classes without a field, data set or text of their own are
  // named by their class description.
  return GetComponentDesc(c);
}

QString TZfdDefDlg::GetComponentTitle(TPersistent* c) {
  if (IsOneOf<TZfdLabel, TZfdDBText>(c)) {
    // A fixed caption of the control wins over the label bound to it, and the label is asked only
    // when that caption is empty.
    const QString fix = StrProp(c, "FixCap");
    return fix.isEmpty() ? BoundLabelText(c) : fix;
  }
  if (IsOneOf<TZfdGroupBox, TZfdBitBtn, TZfdDBCheckBox, TZfdDBRadioGroup, TZFGField>(c)) return StrProp(c, "Caption");
  if (auto* col = dynamic_cast<TZfdColumn*>(c)) return col->Title()->Caption();
  if (IsOneOf<TZfdDBEdit, TZfdDBMemo, TZfdDBImage, TZfdDBListBox, TZfdDBComboBox, TZfdDBLookupListBox,
              TZfdDBLookupComboBox>(c))
    return BoundLabelText(c);
  return QString();
}

// ---- state

bool TZfdDefDlg::builtIn() const {
  // A row counts as built-in when fd_OrvaId holds a value. The first two tests keep the field from
  // being read on a closed or empty dataset.
  return FormDefCDS->Active() && !FormDefCDS->IsEmpty() && !FormDefCDS->FieldByName(QStringLiteral("fd_OrvaId"))->IsNull();
}

// All the requested keys must be down, and further ones do no harm: Ctrl, Alt and Shift together
// still satisfy a request for Ctrl and Alt. Without a KeysHeld function no key counts as held.
bool TZfdDefDlg::held(TShiftState keys) const { return KeysHeld && (KeysHeld() & keys) == keys; }

bool TZfdDefDlg::mayChangeBuiltIn() {
  // Ordinary rows pass without a question. A built-in row is refused unless Ctrl and Alt are held,
  // and even then the user must answer yes to a warning. Callers ask before they touch the row and
  // give up on false.
  if (!builtIn()) return true;
  if (!held((1u << ssCtrl) | (1u << ssAlt))) {
    ShowMessageDlg(u8(SFormDefBuiltInNoModify), mtError, MsgBtn(mbOK));
    return false;
  }
  return ShowMessageDlg(u8(SFormDefBuiltInWarning), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

void TZfdDefDlg::changed() {
  if (MainWindow) MainWindow->FormDefsChanged();
}

void TZfdDefDlg::UpdateButtons() {
  const bool has = FormDefCDS->Active() && !FormDefCDS->IsEmpty();
  // Add and load work on an empty list and are left out here, and the move handler checks its own
  // limits. The null test allows a call before the buttons have been created.
  for (TToolButton* b : {btn_Copy, btn_Delete, btn_Modify, btn_MstHdr, btn_DetHdr, btn_Det, btn_DetFtr, btn_MstFtr,
                         btn_Preview, btn_SaveXML})
    if (b) b->SetEnabled(has);
}

void ShowDefinitionRefusals(TOrvaCDS* list) {
  // The handler captures nothing, so it does not depend on the dialog that installed it. It shows
  // the server's message in translated form, and raCancel then withdraws the refused change from
  // the dataset.
  list->OnReconcileError = [](TClientDataSet*, EReconcileError& e, TUpdateKind, TReconcileAction& action) {
    QString text = e.Message;
    if (TOrvaCltApp* app = OrvaCltApp()) app->TranslateSrvError(text);
    ShowMessageDlg(text, mtError, MsgBtn(mbOK));
    action = TReconcileAction::raCancel;
  };
}

TDBGrid* AddDefinitionGrid(TForm* dialog, const char* name, TDataSource* source,
                           std::initializer_list<std::tuple<const char*, const char*, int>> columns) {
  auto* grid = Create<TDBGrid>(dialog);
  grid->SetName(QString::fromLatin1(name));
  grid->SetParent(dialog);
  grid->SetAlign(alClient);
  for (const auto& [field, title, width] : columns) {
    TColumn* column = grid->Columns()->Add();
    column->SetFieldName(QString::fromLatin1(field));
    column->Title()->SetCaption(u8(title));
    column->SetWidth(width);
  }
  grid->SetDataSource(source);
  // The list is for choosing a row only; changes go through the dialog's buttons with their
  // checks.
  grid->SetReadOnly(true);
  grid->SetOptions(grid->Options() | (1u << dgRowSelect));
  return grid;
}

void PostDefinitionEdit(TOrvaCDS* ds) {
  try {
    ds->Post();
  } catch (...) {
    // A refused post can leave the row in edit or insert state, where it would get in the way of
    // the next action. The state is tested because the failure may also come after the row has
    // left it. Rethrowing keeps callers from going on to changed.
    if (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert) ds->Cancel();
    throw;
  }
}

// ---- forms

TZfdForm* TZfdDefDlg::CreateNewForm() { return Create<TZfdForm>(nullptr); }

// Writes fields but does not post, so the dataset must already be in edit or insert state, as
// BeginSave arranges.
void TZfdDefDlg::SaveForm(TZfdForm* form) {
  FormDefCDS->FieldByName(QStringLiteral("fd_Name"))->SetAsString(form->FormName);
  FormDefCDS->FieldByName(QStringLiteral("fd_FormDfm"))->SetAsString(ComponentToDfmText(form, nullptr));
}

void TZfdDefDlg::BuildDefaultForm(TZfdForm* form) {
  form->SetCaption(FormCaption);
  form->SetParentFont(true);
  form->SetWindowState(wsMaximized);
  // Without a frame class the form keeps just the caption, parent font and maximized state set
  // above.
  if (!FrameClass) return;
  // The frame is created with the master, so the master is declared first: locals are destroyed in
  // reverse order and the frame goes before it.
  std::unique_ptr<TBaseCDSFrame, void (*)(TBaseCDSFrame*)> master(
      FrameClass.ConstructMaster ? FrameClass.ConstructMaster() : nullptr, [](TBaseCDSFrame* f) {
        if (f) f->Free();
      });
  std::unique_ptr<TBaseCDSFrame, void (*)(TBaseCDSFrame*)> frame(FrameClass.Construct(), [](TBaseCDSFrame* f) {
    if (f) f->Free();
  });
  // The construction steps are run by hand and in this order, since the look is taken from a
  // completely built frame.
  frame->CreateInDesigner(master.get());
  frame->AfterConstruction();
  frame->AssignLookToForm(form);
}

void TZfdDefDlg::LoadForm(TZfdForm* form, TDOMDocument* document) {
  const QString text = FormDefCDS->FieldByName(QStringLiteral("fd_FormDfm"))->AsString();
  // A row without form text still opens, with the form built from its frame class. The name then
  // comes from the row's fd_Name, whatever the text contained.
  if (text.isEmpty())
    BuildDefaultForm(form);
  else
    ReadFormDefText(text, form, FindComponentInstance);
  form->FormName = FormDefCDS->FieldByName(QStringLiteral("fd_Name"))->AsString();
  // Callers that do not edit the attached XML pass a null document.
  if (document && !form->XMLData().isEmpty()) document->loadXML(form->XMLData());
}

void TZfdDefDlg::BeginSave(TZfdForm* form, bool isNew) {
  // The question comes before Append or Edit, so Cancel, which leaves through the Abort exception,
  // finds the dataset untouched. Yes turns scrolling off in the form that is about to be saved,
  // and No stores it as it is.
  if (form->AutoScroll()) {
    const int answer = ShowMessageDlg(u8(SFormDefAutoScroll), mtConfirmation,
                                      MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel));
    if (answer == mrCancel) Abort();
    if (answer == mrYes) form->SetAutoScroll(false);
  }
  if (isNew)
    FormDefCDS->Append();
  else
    FormDefCDS->Edit();
  // Written for changed rows as well as new ones, so a saved row belongs to the kind the dialog
  // shows.
  FormDefCDS->FieldByName(QStringLiteral("fd_Kind"))->SetAsInteger(GetKind());
  SaveForm(form);
  PostDefinitionEdit(FormDefCDS.get());
}

bool TZfdDefDlg::GetFrameInfo(bool noDefinition, const TShowForDesignCallback& callback, void* callbackData,
                              TShowForDesignResult& result) {
  // The one case that gives false; the caller's result is then left as it was.
  if (!FrameClass) return false;
  auto freeFrame = [](TBaseCDSFrame* f) {
    if (f) f->Free();
  };
  std::unique_ptr<TBaseCDSFrame, decltype(freeFrame)> master(
      FrameClass.ConstructMaster ? FrameClass.ConstructMaster() : nullptr, freeFrame);
  std::unique_ptr<TBaseCDSFrame, decltype(freeFrame)> frame(FrameClass.Construct(), freeFrame);
  // Unlike BuildDefaultForm this passes the dataset, so that the frame can work with the current
  // definition.
  frame->CreateForDesign(master.get(), FormDefCDS.get(), 0, noDefinition);
  frame->AfterConstruction();
  ShowFrameForDesign(frame.get(), callback, callbackData, result);
  return true;
}

TCustomForm* TZfdDefDlg::CreateCmdForm(int partKind, TBiDiMode biDiMode, TColor color, const TFont* font,
                                       bool ctl3D) {
  return Create<TZfdCmdForm>(this, partKind, this, biDiMode, color, font, ctl3D);
}

// ---- buttons

void TZfdDefDlg::btn_AddModifyClick(TObject* sender) {
  const bool modify = sender == btn_Modify;
  // Ctrl and Shift turn Modify into a switch for the built-in mark and skip the editor. A row with
  // fd_Num 42 and no fd_OrvaId gets 42 there, and a second use clears it again.
  if (modify && held((1u << ssCtrl) | (1u << ssShift))) {
    FormDefCDS->Edit();
    TField* orvaId = FormDefCDS->FieldByName(QStringLiteral("fd_OrvaId"));
    if (orvaId->IsNull())
      orvaId->SetAsInteger(FormDefCDS->FieldByName(QStringLiteral("fd_Num"))->AsInteger());
    else
      orvaId->Clear();
    PostDefinitionEdit(FormDefCDS.get());
    changed();
    return;
  }
  if (modify && !mayChangeBuiltIn()) return;
  // The component editor edits the form's own properties.
  std::unique_ptr<TZfdForm, void (*)(TZfdForm*)> form(CreateNewForm(), [](TZfdForm* f) { f->Free(); });
  form->SetName(QString::fromLatin1(SFormDefTempFormName));
  form->SetDesigning(true);
  TDOMDocument document;
  if (modify)
    LoadForm(form.get(), &document);
  else
    BuildDefaultForm(form.get());
  // A new form without a name takes the caption, so that the list has something to show.
  if (!modify && form->FormName.isEmpty()) form->FormName = FormCaption;
  // If EditForm is set, it takes the place of the component editor. With either one, giving up
  // returns here before the dataset is touched, and the temporary form is freed.
  if (EditForm) {
    if (!EditForm(form.get(), &document, !modify)) return;
  } else {
    std::unique_ptr<TCompEditDlg, void (*)(TCompEditDlg*)> editor(Create<TCompEditDlg>(this, this, 0, 0),
                                                                  [](TCompEditDlg* e) { e->Free(); });
    editor->Setup(!modify, 0, &document, form.get());
    if (editor->Execute(&document, form.get(), nullptr) != mrOk) return;
  }
  // Must come before BeginSave, which streams the form to text: LoadForm takes the XML back from
  // the form it has read. A document without a root element clears the stored XML.
  form->SetXMLData(document.documentElement().isNull() ? QString() : document.xml());
  BeginSave(form.get(), !modify);
  changed();
}

void TZfdDefDlg::btn_AreaClick(TObject* sender) {
  if (!mayChangeBuiltIn()) return;
  auto* b = dynamic_cast<TToolButton*>(sender);
  const int partKind = b ? b->Tag : 0;
  TBiDiMode bidi;
  TColor color;
  TFont font;
  bool ctl3D;
  {
    // The stored form is read into a temporary one just to learn its direction, color, font and 3D
    // look, which the part's window is to share. The block ends its life before that window opens.
    std::unique_ptr<TZfdForm, void (*)(TZfdForm*)> scratch(CreateNewForm(), [](TZfdForm* f) { f->Free(); });
    const QString text = FormDefCDS->FieldByName(QStringLiteral("fd_FormDfm"))->AsString();
    if (!text.isEmpty())
      ReadFormDefText(text, scratch.get(), FindComponentInstance);
    else
      scratch->SetParentBiDiMode(true);
    bidi = scratch->ParentBiDiMode() ? ApplicationBiDiMode() : scratch->BiDiMode();
    color = scratch->Color();
    // Copies the font's settings, since the original goes with the temporary form while this copy
    // lasts until the window is closed.
    font.Assign(scratch->Font());
    ctl3D = scratch->Ctl3D();
  }
  TCustomForm* cmd = CreateCmdForm(partKind, bidi, color, &font, ctl3D);
  auto* window = dynamic_cast<IZfdCmdWindow*>(cmd);
  if (!window) {
    // The guard that frees the window does not exist yet, so this path has to free it before
    // raising.
    if (cmd) cmd->Free();
    throw Exception(u8(SFormDefNoCmdWindow));
  }
  // Frees the window on every way out of the modal run, exceptions included.
  struct FreeCmd {
    TCustomForm* f;
    ~FreeCmd() { f->Free(); }
  } freeCmd{cmd};
  window->SetDfmText(FormDefCDS->FieldByName(FormDefPartColumn(partKind))->AsString());
  // Saving does not close the window. If SavePart raises, the next line is not reached, so the
  // save button stays enabled and the user can try again.
  window->SetOnSave([this, window, partKind] {
    SavePart(partKind, window->GetDfmTextOfPart());
    window->SetSaveEnabled(false);
  });
  cmd->ShowModal();
}

void TZfdDefDlg::SavePart(int partKind, const QString& text) {
  FormDefCDS->Edit();
  FormDefCDS->FieldByName(FormDefPartColumn(partKind))->SetAsString(text);
  PostDefinitionEdit(FormDefCDS.get());
  changed();
}

// The tests run from right to built-in mark to question, so the user is not asked about a deletion
// that would be refused anyway. Every refusal raises Abort, which stops the deletion it was called
// from.
void TBaseDefDlg::CheckDefinitionDelete(int facility, bool builtIn, const QString& confirmation) {
  if (TOrvaCltApp* app = OrvaCltApp(); app && !app->HasRight(facility)) {
    app->ShowNoRightMsg(facility);
    Abort();
  }
  if (builtIn) {
    ShowMessageDlg(u8(SFormDefNoDeleteBuiltIn), mtError, MsgBtn(mbOK));
    Abort();
  }
  if (ShowMessageDlg(confirmation, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes) Abort();
}

void TZfdDefDlg::FormDefCDSBeforeDelete() {
  // Checking in the dataset's event puts the same questions before any Delete on it. After a
  // refusal the exception also carries btn_DeleteClick past its call of changed.
  CheckDefinitionDelete(FormDefDeleteFacility, builtIn(), u8(SFormDefConfirmDelete));
}

void TZfdDefDlg::btn_DeleteClick(TObject*) {
  if (FormDefCDS->IsEmpty()) return;
  FormDefCDS->Delete();
  changed();
}

void TZfdDefDlg::btn_CopyClick(TObject*) {
  if (FormDefCDS->IsEmpty()) return;
  if (ShowMessageDlg(u8(SFormDefConfirmCopy), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes) return;
  // Name and parts are read before Append, which moves to a new blank row where the source values
  // can no longer be read.
  const QString name = FormDefCDS->FieldByName(QStringLiteral("fd_Name"))->AsString();
  QStringList parts;
  for (int k = 0; k < 6; ++k) parts << FormDefCDS->FieldByName(FormDefPartColumn(k))->AsString();
  FormDefCDS->Append();
  FormDefCDS->FieldByName(QStringLiteral("fd_Name"))->SetAsString(u8(SFormDefCopyPrefix) + name);
  for (int k = 0; k < 6; ++k) FormDefCDS->FieldByName(FormDefPartColumn(k))->SetAsString(parts[k]);
  FormDefCDS->FieldByName(QStringLiteral("fd_Kind"))->SetAsInteger(GetKind());
  // The copy of a built-in row becomes an ordinary one, which can be changed and deleted without
  // the special keys.
  FormDefCDS->FieldByName(QStringLiteral("fd_OrvaId"))->Clear();
  PostDefinitionEdit(FormDefCDS.get());
  changed();
}

void TZfdDefDlg::btn_MoveClick(TObject* sender) {
  const bool up = sender == btn_MoveUp;
  TOrvaCDS* ds = FormDefCDS.get();
  if (ds->IsEmpty()) return;
  const int recNo = ds->RecNo();
  // The first row cannot go up and the last one cannot go down.
  if ((up && recNo <= 1) || (!up && recNo >= ds->RecordCount())) return;
  const int num = ds->FieldByName(QStringLiteral("fd_Num"))->AsInteger();
  const QVariant order = ds->FieldByName(QStringLiteral("fd_Order"))->Value();
  // Moving swaps fd_Order with the neighbour. If row 3 has order 30 and row 2 has 20, moving up
  // writes 30 into row 2, returns to row 3 and writes 20 there.
  ds->SetRecNo(up ? recNo - 1 : recNo + 1);
  const QVariant otherOrder = ds->FieldByName(QStringLiteral("fd_Order"))->Value();
  // Both rows reach the server in one apply.
  ds->AutoApply = false;
  // Turns automatic applying back on if an exception leaves the function; otherwise later edits
  // would stay in the dataset without reaching the server.
  struct Restore {
    TOrvaCDS* ds;
    ~Restore() { ds->AutoApply = true; }
  } restore{ds};
  try {
    ds->Edit();
    ds->FieldByName(QStringLiteral("fd_Order"))->SetValue(order);
    ds->Post();
    ds->SetRecNo(recNo);
    ds->Edit();
    ds->FieldByName(QStringLiteral("fd_Order"))->SetValue(otherOrder);
    ds->Post();
  } catch (...) {
    // The failure may come at the second row, when the first is already posted locally, so the
    // open edit and the pending changes are both withdrawn.
    if (ds->State() == TDataSetState::dsEdit) ds->Cancel();
    ds->CancelUpdates();
    throw;
  }
  ds->AutoApply = true;
  // Zero means that no error is tolerated. If there is one, the local changes are dropped and
  // changed is not called.
  const int errors = ds->ApplyUpdates(0);
  if (errors > 0) ds->CancelUpdates();
  // Fetches the rows anew, after which the record number no longer identifies the moved row. It is
  // found again by the fd_Num kept from the start.
  ds->Close();
  ds->Open();
  ds->Locate(QStringLiteral("fd_Num"), num);
  UpdateButtons();
  if (errors == 0) changed();
}

void TZfdDefDlg::btn_PreviewClick(TObject*) {
  if (FormDefCDS->IsEmpty()) return;
  // With Ctrl held the button assigns the row to another kind instead of showing the preview. A
  // text that is not a number raises before Edit, so the row stays as it was.
  if (held(1u << ssCtrl)) {
    QString text = FormDefCDS->FieldByName(QStringLiteral("fd_Kind"))->AsString();
    if (!InputQueryDlg(QStringLiteral("Change Zfd Kind"), QStringLiteral("Zfd Kind: "), text)) return;
    bool ok = false;
    const int kind = text.trimmed().toInt(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    FormDefCDS->Edit();
    FormDefCDS->FieldByName(QStringLiteral("fd_Kind"))->SetAsInteger(kind);
    PostDefinitionEdit(FormDefCDS.get());
    changed();
    return;
  }
  TShowForDesignResult r;
  if (!GetFrameInfo(false, {}, nullptr, r)) return;
  // A built-in row keeps its window unless the user insists, as for any
  // other change of it.
  if (!mayChangeBuiltIn()) return;
  std::unique_ptr<TZfdForm, void (*)(TZfdForm*)> form(CreateNewForm(), [](TZfdForm* f) { f->Free(); });
  form->SetDesigning(true);
  LoadForm(form.get(), nullptr);
  // Carries the window placement that came back from the preview over to the stored form. A
  // maximized window takes over the state alone and keeps its stored bounds.
  form->SetWindowState(r.WindowState);
  if (r.WindowState != wsMaximized) {
    // The position value decides which numbers count: 0 takes place and size, 2, 4 and 6 take the
    // size and keep the stored place, and 3 takes the place and keeps the stored size. Other
    // values leave the bounds alone.
    switch (int(r.Position)) {
      case 0:
        form->SetBounds(r.Left, r.Top, r.Width, r.Height);
        break;
      case 2:
      case 4:
      case 6:
        form->SetBounds(form->Left(), form->Top(), r.Width, r.Height);
        break;
      case 3:
        form->SetBounds(r.Left, r.Top, form->Width(), form->Height());
        break;
      default:
        break;
    }
  }
  BeginSave(form.get(), false);
  changed();
}

QString TZfdDefDlg::partsText() const {
  // One heading for each part kind, in the order of kPartColumns, since the loop below uses the
  // same index for both.
  static const char* const heads[] = {">>>>>Form:\r\n",        "\r\n>>>>>MstHdr: \r\n", "\r\n>>>>>DetHdr: \r\n",
                                      "\r\n>>>>>Det: \r\n",     "\r\n>>>>>DetFtr: \r\n", "\r\n>>>>>MstFtr: \r\n"};
  QString text;
  for (int k = 0; k < 6; ++k)
    text += QString::fromLatin1(heads[k]) + FormDefCDS->FieldByName(FormDefPartColumn(k))->AsString();
  return text;
}

void TZfdDefDlg::ShowPartsText(const QString& text) { ShowDfmText(text); }

void TZfdDefDlg::btn_ExitClick(TObject*) {
  // With Ctrl held the dialog stays open and shows the row's stored texts instead.
  if (held(1u << ssCtrl)) {
    if (!FormDefCDS->IsEmpty()) ShowPartsText(partsText());
    return;
  }
  Close();
}

// ---- opening

TZfdDefDlg* OpenFormDefDlg(TParentMainForm* mainWindow, TDataDef* dataDef, int kind, bool isMasterDetail,
                           TFormDefFrameClass frameClass, const QString& kindCaption, const QString& formCaption) {
  return OpenKindDefinitionDlg<TZfdDefDlg>(mainWindow, kind, [&] {
    TOrvaCltApp* app = OrvaCltApp();
    IAppServer* broker = app ? static_cast<IAppServer*>(app->DCOMConn()) : nullptr;
    // Moving frameClass empties the captured copy, so this factory can build one dialog and no
    // more.
    auto* dlg = Create<TZfdDefDlg>(static_cast<TComponent*>(mainWindow), broker, dataDef, kind, isMasterDetail,
                                   std::move(frameClass));
    if (!kindCaption.isEmpty()) dlg->SetKindCaption(kindCaption);
    // Set after SetKindCaption, so that a form caption given by the caller wins over the kind's
    // caption, which may have filled the field.
    if (!formCaption.isEmpty()) dlg->FormCaption = formCaption;
    return dlg;
  });
}

void ShowOverModal(TCustomForm* form, QWidget* over) {
  // A window over the modal one in charge (the settings dialog, a command
  // window) is not blocked by its modal run.
  if (QWidget* modal = over ? over : QApplication::activeModalWidget(); modal && modal != form) {
    // A Qt widget has no window handle until its native window exists, and asking for winId
    // creates it. Without these two calls windowHandle could return null and the window would not
    // be tied to the modal one.
    form->winId();
    modal->winId();
    if (QWindow* own = form->windowHandle()) own->setTransientParent(modal->windowHandle());
  }
  form->Show();
}

// ---- exchange files

namespace {

// A part's element in a definition file: its column without "fd".
QString PartElementName(const char* column) { return QString::fromLatin1(column + 2); }

QString Formatted(const char* format, const QString& value) { return QString::fromUtf8(format).arg(value); }

}  // namespace

void TZfdDefDlg::SaveToXMLFile(const QString& fileName) {
  THourGlass hourGlass;
  TDOMDocument doc;
  doc.loadXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML/>"));
  const TDOMNode root = doc.documentElement();
  if (TOrvaCltApp* app = OrvaCltApp()) app->WriteXMLFileHeader(root, QString());
  const QString name = FormDefCDS->FieldByName(QStringLiteral("fd_Name"))->AsString();
  root.setAttribute(QStringLiteral("Desc"),
                    EscapeXMLText(QString::fromUtf8(SFormDefFileDesc).arg(KindCaption(), name)));
  const TDOMNode zfd = doc.createElement(QStringLiteral("_Zfd"));
  // A null field reads as 0, so ordinary rows are written without this attribute, and on import
  // they come in as new rows.
  if (const int nid = FormDefCDS->FieldByName(QStringLiteral("fd_OrvaId"))->AsInteger(); nid > 0)
    zfd.setAttribute(QStringLiteral("NId"), nid);
  zfd.setAttribute(QStringLiteral("Name"), EscapeXMLText(name));
  zfd.setAttribute(QStringLiteral("Kind"), GetKind());
  for (const char* column : kPartColumns) {
    const QString text = FormDefCDS->FieldByName(QString::fromLatin1(column))->AsString();
    // An empty part gets no element; the import reads that back as empty text and clears the
    // column.
    if (text.isEmpty()) continue;
    const TDOMNode part = doc.createElement(PartElementName(column));
    part.setText(text);
    zfd.appendChild(part);
  }
  WriteXMLAttributes(const_cast<TDOMNode&>(zfd));
  root.appendChild(zfd);
  doc.save(fileName);
}

// Works in three stages: the checks, the question and the writing. A file that fails a check
// raises before any row is changed. The wait cursor covers loading and writing but not the
// question.
void TZfdDefDlg::LoadFromXMLFile(const QString& fileName) {
  TDOMDocument doc;
  {
    THourGlass hourGlass;
    doc.load(fileName);
  }
  const TDOMNode root = doc.documentElement();
  TDOMNode zfd = root ? root.selectSingleNode(QStringLiteral("_Zfd")) : TDOMNode();
  if (!zfd) throw Exception(QString::fromUtf8(SFormDefFileInvalid));
  const int fileKind = GetXMLAttrInt(zfd, QStringLiteral("Kind"));
  TOrvaCltApp* app = OrvaCltApp();
  // Kinds above 100 are tied to one application: kind 101 is taken only if the AppId in the file
  // equals the running one, while kind 7 skips this test.
  if (fileKind > 100 && (!app || GetXMLAttrInt(root, QStringLiteral("AppId")) != app->AppId))
    throw Exception(QString::fromUtf8(SFormDefFileOtherApp));
  if (fileKind != GetKind()) throw Exception(Formatted(SFormDefFileOtherKind, KindCaption()));
  const QString name = GetXMLAttrStr(zfd, QStringLiteral("Name"));
  if (name.isEmpty()) throw Exception(QString::fromUtf8(SFormDefFileNoName));
  // The parts are outside input: each must read as a stored definition
  // (designable classes only, no handler, the reader's limits) before
  // anything is stored.
  QString parts[std::size(kPartColumns)];
  for (size_t i = 0; i < std::size(kPartColumns); ++i) {
    parts[i] = GetXMLNodeText(zfd, PartElementName(kPartColumns[i]));
    if (parts[i].isEmpty()) continue;
    if (!LooksLikeDfmText(parts[i])) throw Exception(QString::fromUtf8(SFormDefFileInvalid));
    // The first entry is the form itself and is tried on a form, the other five on a frame. Both
    // are thrown away after the trial.
    std::unique_ptr<TComponent, void (*)(TComponent*)> scratch(
        i == 0 ? static_cast<TComponent*>(CreateNewForm()) : Create<TZfdFrame>(nullptr),
        [](TComponent* c) { c->Free(); });
    try {
      ReadFormDefText(parts[i], scratch.get(), FindComponentInstance);
    } catch (const Exception&) {
      throw Exception(QString::fromUtf8(SFormDefFileInvalid));
    }
  }
  const int nid = GetXMLAttrInt(zfd, QStringLiteral("NId"));
  bool replacing = false;
  if (nid > 0 && app) {
    int storedKind = 0;
    // A number already known to the application means replacing that row, which must be of this
    // kind and in this list. An unknown number is imported as a new row that keeps it. Locate also
    // makes the row current, and the Edit below relies on that.
    if (app->FindFormDefKindByOrvaId(nid, storedKind)) {
      if (storedKind != GetKind()) throw Exception(QString::fromUtf8(SFormDefFileBuiltInOtherKind));
      if (!FormDefCDS->Locate(QStringLiteral("fd_OrvaId"), nid))
        throw Exception(QString::fromUtf8(SFormDefFileBuiltInNotListed));
      replacing = true;
    }
  }
  CheckXMLImport(doc);
  const QString question = QString::fromUtf8(replacing ? SFormDefFileReplace : SFormDefFileImport) +
                           Formatted(SFormDefFileFormName, name);
  // Calls changed on every way out from here on, also after the answer no or an exception.
  struct Notice {
    TZfdDefDlg* d;
    ~Notice() { d->changed(); }
  } notice{this};
  if (ShowMessageDlg(question, replacing ? mtWarning : mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  THourGlass hourGlass;
  if (replacing) {
    FormDefCDS->Edit();
  } else {
    FormDefCDS->Append();
    FormDefCDS->FieldByName(QStringLiteral("fd_Kind"))->SetAsInteger(GetKind());
    if (nid > 0) FormDefCDS->FieldByName(QStringLiteral("fd_OrvaId"))->SetAsInteger(nid);
  }
  try {
    FormDefCDS->FieldByName(QStringLiteral("fd_Name"))->SetAsString(name);
    for (size_t i = 0; i < std::size(kPartColumns); ++i) {
      TField* f = FormDefCDS->FieldByName(QString::fromLatin1(kPartColumns[i]));
      // When replacing, a part that the file lacks must be cleared, or the old row's text would
      // survive beside the new parts.
      if (parts[i].isEmpty())
        f->Clear();
      else
        f->SetAsString(parts[i]);
    }
    SetExtraFields(replacing, zfd);
  } catch (...) {
    // Failing to fill the fields leaves the row open for editing, so it is cancelled here. The
    // post stays outside this block because PostDefinitionEdit does its own cancelling.
    FormDefCDS->Cancel();
    throw;
  }
  PostDefinitionEdit(FormDefCDS.get());
}

void TZfdDefDlg::btn_SaveXMLClick(TObject*) {
  // Saving needs a current row; loading has no such test, as it can add the first one.
  if (!FormDefCDS->Active() || FormDefCDS->IsEmpty()) return;
  QString fileName;
  if (!ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Save, {}, ShowXMLPreview)) return;
  SaveToXMLFile(fileName);
}

void TZfdDefDlg::btn_LoadXMLClick(TObject*) {
  QString fileName;
  if (!ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Open, {}, ShowXMLPreview)) return;
  LoadFromXMLFile(fileName);
}

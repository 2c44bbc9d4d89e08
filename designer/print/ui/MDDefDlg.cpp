/*
 * Lets the user maintain the list of column sets of one kind: add, rename, edit, copy, reorder,
 * preview, delete, and exchange them as XML files. The rows live in the client dataset MDDefCDS,
 * opened for the kind in force, and the button handlers act on the row under its cursor. A change
 * is posted to that dataset, then changed() updates the buttons and tells the main window. Held
 * modifier keys turn some buttons into other commands, and rows with a pmd_OrvaId are maker rows,
 * whose changes go through extra checks. Two small dialogs derived from the template chooser
 * supply a name and a template number for new, modified and imported rows.
 */
#include "designer/print/ui/MDDefDlg.h"

#include "designer/print/ui/MDEditForm.h"
#include "designer/print/ui/PceFieldsFrame.h"

#include "client/ui/DfmViewForm.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "client/ui/OrvaImages.h"
#include "client/ui/XMLFileDlg.h"
#include "core/XMLUtils.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Registry.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdExprVars.h"
#include "report/ui/ZpdMemoVars.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/ZpdTemplateReader.h"
#include "ui/framework/PrnTemplate.h"

VIVUR_DEFINE_CLASS(TMDDefDlg, TBaseDefDlg, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TMDEditDlg, TTmplSelectDlg, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TSelectTmplForXMLMDDlg, TTmplSelectDlg, nullptr, [](auto&) {})

namespace {

constexpr TShiftState kCtrl = 1u << ssCtrl, kAlt = 1u << ssAlt, kShift = 1u << ssShift;
// The limit, in characters, of the name box in the edit dialog.
constexpr int kNameLength = 60;

// Calls Free() on the held object when the scope ends, so early returns and exceptions release it
// as well. Declare it straight after the object is created.
template <class T>
struct FreeOnExit {
  T* p;
  ~FreeOnExit() { p->Free(); }
};

}  // namespace

// ---- construction

TMDDefDlg::TMDDefDlg(TComponent* owner, TPrnTemplateFactory templateClass, TOrvaCDS* templates, int kind,
                     TDataDef* dataDef, IAppServer* broker)
    : TBaseDefDlg(owner, dataDef), MDDefCDS(std::make_unique<TOrvaCDS>()), TemplateClass(std::move(templateClass)),
      Templates(templates), kind_(kind) {
  // The dataset is only prepared here. It is opened at the end of AfterConstruction, once the
  // buttons and event handlers exist.
  MDDefCDS->Name = QStringLiteral("MDDefCDS");
  MDDefCDS->ProviderName = QStringLiteral("MDDP");
  MDDefCDS->AppServer = broker;
  MDDefCDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("AKind"));
  MDDefCDS->AutoApply = true;
  // Held in a replaceable function, so the key state that steers the handlers can be supplied from
  // elsewhere; held() answers false when it is empty.
  KeysHeld = ModifierKeysHeld;
}

// The event handlers capture this, and the dataset is destroyed only after this body has run.
// Detaching them first keeps its teardown from calling back into a half-destroyed dialog.
TMDDefDlg::~TMDDefDlg() {
  if (MDDefCDS) {
    MDDefCDS->AfterScroll = nullptr;
    MDDefCDS->BeforeDelete = nullptr;
  }
}

void TMDDefDlg::AfterConstruction() {
  TBaseDefDlg::AfterConstruction();
  RegisterPrintCeFrames();
  SetBiDiMode(bdRightToLeft);
  SetBorderStyle(bsSizeable);
  SetPosition(poMainFormCenter);
  SetClientWidth(420);
  SetClientHeight(360);

  tb_MDDef = AddDefinitionToolBar(this, "tb_MDDef");
  // Binds a button to a member function and passes the clicked button on as sender. Add and Modify
  // share one handler, as do the two move buttons, and they are told apart by that sender alone.
  auto button = [&](const char* name, int image, const char* hint, void (TMDDefDlg::*handler)(TObject*)) {
    return AddDefinitionButton(tb_MDDef, name, image, hint, [this, handler](TObject* s) { (this->*handler)(s); });
  };
  btn_Add = button("btn_Add", tiAdd, "تعريف مجموعه ستون جديد", &TMDDefDlg::btn_AddModifyClick);
  btn_Modify = button("btn_Modify", tiModifyName, "اصلاح نام و فرم چاپي مجموعه ستون تحت مكاننما",
                      &TMDDefDlg::btn_AddModifyClick);
  btn_ModifyContent = button("btn_ModifyContent", tiModify, "اصلاح ستونهاي مجموعه تحت مكاننما",
                             &TMDDefDlg::btn_ModifyContentClick);
  btn_Delete = button("btn_Delete", tiDelete, "حذف مجموعه ستون تحت مكاننما", &TMDDefDlg::btn_DeleteClick);
  btn_Copy = button("btn_Copy", tiCopy, "كپي مجموعه ستون تحت مكاننما", &TMDDefDlg::btn_CopyClick);
  btn_MoveUp = button("btn_MoveUp", tiMoveUp, "انتقال به سطر قبل", &TMDDefDlg::btn_MoveClick);
  btn_MoveDown = button("btn_MoveDown", tiMoveDown, "انتقال به سطر بعد", &TMDDefDlg::btn_MoveClick);
  btn_Preview = button("btn_Preview", tiPreview, "ملاحظه شماي كلي", &TMDDefDlg::btn_PreviewClick);
  btn_SaveXML = button("btn_SaveXML", tiSaveXML, "ذخيره تعريف مجموعه ستون در فايل صادره XML",
                       &TMDDefDlg::btn_SaveXMLClick);
  btn_LoadXML = button("btn_LoadXML", tiLoadXML, "فراخواني تعريف مجموعه ستون از فايل صادره XML",
                       &TMDDefDlg::btn_LoadXMLClick);
  btn_Exit = button("btn_Exit", tiExit, "خروج", &TMDDefDlg::btn_ExitClick);

  ds_MDDef = Create<TDataSource>(this);
  ds_MDDef->SetDataSet(MDDefCDS.get());
  dbg_MDDef = AddDefinitionGrid(this, "dbg_MDDef", ds_MDDef,
                                {std::tuple{"pmd_OrvaId", "كد", 35}, std::tuple{"pmd_Desc", "نام", 320}});
  // A double click follows the button's enabled state, so it does nothing on an empty list.
  dbg_MDDef->OnDblClick = [this](TObject*) {
    if (btn_ModifyContent->Enabled()) RunShowingException([&] { btn_ModifyContentClick(btn_ModifyContent); });
  };

  MDDefCDS->AfterScroll = [this](TDataSet*) { MDDefCDSAfterScroll(); };
  MDDefCDS->BeforeDelete = [this](TDataSet*) { MDDefCDSBeforeDelete(); };
  ShowDefinitionRefusals(MDDefCDS.get());

  SetGroupName(DataDef ? DataDef->DescZpd : QString());
  // Opening comes last, because SetKind ends by setting the state of the buttons created above.
  const int kind = kind_;
  kind_ = kind + 1;  // SetKind opens on a change only
  SetKind(kind);
}

// ---- caption and catalogue

void TMDDefDlg::SetGroupName(const QString& name) {
  // The caption test lets the first call through even with an empty name, which equals the initial
  // groupName_; without it the dialog would stay untitled.
  if (name == groupName_ && !Caption().isEmpty()) return;
  groupName_ = name;
  SetCaption(u8(SMDDefsCaption) + QStringLiteral(" - ") + name);
}

// Joins the fixed caption, the group name and the current row's name; with no row the last part is
// empty.
QString TMDDefDlg::GetEditCaption(int) {
  const QString desc = hasRows() ? MDDefCDS->FieldByName(l1("pmd_Desc"))->AsString() : QString();
  return u8(SMDEditCaption) + QStringLiteral(" - ") + groupName_ + QStringLiteral(" - ") + desc;
}

int TMDDefDlg::GetKind() const { return kind_; }

// Switches the list to another kind. The set is closed before the parameter changes and reopened
// after, so the rows are fetched for the new kind. The buttons are then set directly, so they are
// right for an empty result too.
void TMDDefDlg::SetKind(int kind) {
  if (kind == kind_) return;
  MDDefCDS->Close();
  kind_ = kind;
  MDDefCDS->Params().ParamByName(QStringLiteral("AKind")).Value = kind;
  MDDefCDS->Open();
  MDDefCDSAfterScroll();
}

// Gives the page ids for the selected component, in a fixed order; a component of another type
// gets an empty list. A cell, for instance, yields 44 to 48, which GetFrameClass resolves to the
// content, format, layout, visual and image pages. A new id needs an entry here, in GetFrameClass
// and in GetFrameCaption.
void TMDDefDlg::GetFrameIds(bool, int, TPersistent* c, std::vector<int>& ids) {
  ids.clear();
  if (dynamic_cast<TZpdMemoVar*>(c))
    ids = {21};
  else if (dynamic_cast<TZpdExprVar*>(c))
    ids = {29};
  else if (dynamic_cast<TZpdCol*>(c))
    ids = {41};
  else if (dynamic_cast<TZpdRow*>(c))
    ids = {42, 43};
  else if (dynamic_cast<TZpdCell*>(c))
    ids = {44, 45, 46, 47, 48};
  else if (dynamic_cast<TZpdMDVLine*>(c))
    ids = {49};
}

// Finds the page class through its registered name, so this unit needs no page header. An id
// outside the table gives nullptr.
const TClassInfo* TMDDefDlg::GetFrameClass(bool, int, int id, TPersistent*) {
  // The pages register their classes by name as they are built.
  static const std::pair<int, const char*> classes[] = {
      {21, "TpceContentFrame"},       {29, "TpceExprVarFrame"},      {41, "TmdceColLayoutFrame"},
      {42, "TmdceRowLayoutFrame"},    {43, "TmdceRowVisualFrame"},   {44, "TmdceCellContentFrame"},
      {45, "TmdceCellFormatFrame"},   {46, "TmdceCellLayoutFrame"},  {47, "TmdceCellVisualFrame"},
      {48, "TmdceCellImageFrame"},    {49, "TmdceVLineFrame"}};
  for (const auto& [page, name] : classes)
    if (page == id) return FindClassInfo(QString::fromLatin1(name));
  return nullptr;
}

// Several ids share a caption because the same sort of page serves different components: 41 is the
// layout of a column and 46 that of a cell.
QString TMDDefDlg::GetFrameCaption(int id) {
  switch (id) {
    case 21: case 29: case 44: return u8("محتوي");
    case 41: case 46: return u8("جانمايي");
    case 42: return u8("جانمايي و محتوي");
    case 43: case 47: return u8("چاپ");
    case 45: return u8("فرمت");
    case 48: return u8("تصوير زمينه");
    case 49: return u8("خطوط عمودي جدا كننده سلولها");
    default: return QStringLiteral("Unknown Frame");
  }
}

// Columns and cells are numbered from one for the user, so Index() 0 is shown as 1. A row adds its
// band's description when it has a band.
QString TMDDefDlg::GetComponentDesc(TPersistent* c) {
  if (auto* row = dynamic_cast<TZpdRow*>(c))
    return row->Band() ? u8("سطر") + QStringLiteral(" - ") + row->Band()->Desc : u8("سطر");
  if (dynamic_cast<TZpdExprVar*>(c)) return u8("متغير فرمول");
  if (dynamic_cast<TZpdMemoVar*>(c)) return u8("متغير تركيب متني");
  if (auto* column = dynamic_cast<TZpdCol*>(c)) return u8("ستون ") + QString::number(column->Index() + 1);
  if (auto* cell = dynamic_cast<TZpdCell*>(c)) return u8("سلول ") + QString::number(cell->Index() + 1);
  if (dynamic_cast<TZpdMDVLine*>(c)) return u8("شيوه رسم خط");
  return QStringLiteral("Unknown Component");
}

// ---- rows

bool TMDDefDlg::held(TShiftState keys) const { return KeysHeld && (KeysHeld() & keys) == keys; }

// The guard used before reading the current row: the set must be open and hold at least one
// record.
bool TMDDefDlg::hasRows() const { return MDDefCDS->Active() && !MDDefCDS->IsEmpty(); }

// A filled pmd_OrvaId marks a maker row; in a user's own row the field is null. An empty list
// counts as no maker row.
bool TMDDefDlg::makerRow() const { return hasRows() && !MDDefCDS->FieldByName(l1("pmd_OrvaId"))->IsNull(); }

// To be called after each stored change, so that the buttons and the main window, if there is one,
// follow the new contents.
void TMDDefDlg::changed() {
  MDDefCDSAfterScroll();
  if (MainWindow) MainWindow->MDDefsChanged();
}

// Disables the commands that need a current row. Add, load and exit stay usable on an empty list,
// and the move handler checks its own limits. The null test passes over buttons not created yet.
void TMDDefDlg::MDDefCDSAfterScroll() {
  const bool has = hasRows();
  for (TToolButton* b : {btn_Copy, btn_Delete, btn_Modify, btn_ModifyContent, btn_Preview, btn_SaveXML})
    if (b) b->SetEnabled(has);
}

// Expects the dataset to be in edit or insert state, since it only assigns fields. The kind
// written is that of the open list.
void TMDDefDlg::SetRecordFields(const QString& name, int templateNum) {
  MDDefCDS->FieldByName(l1("pmd_Desc"))->SetAsString(name);
  MDDefCDS->FieldByName(l1("pmd_TemplateNum"))->SetAsInteger(templateNum);
  MDDefCDS->FieldByName(l1("pmd_Kind"))->SetAsInteger(kind_);
}

// The caller owns the returned dialog and must free it.
TMDEditDlg* TMDDefDlg::CreateEditDlg() { return Create<TMDEditDlg>(nullptr, kind_, MDDefCDS->AppServer); }

void TMDDefDlg::btn_AddModifyClick(TObject* sender) {
  const bool modify = sender == btn_Modify;
  // Ctrl+Alt is passed on as the override for maker rows. The check comes before the dialog opens,
  // so nobody fills it in for a row that may not be changed.
  if (modify && (!hasRows() || !MayChangeMakerRow(makerRow(), held(kCtrl | kAlt), false))) return;
  QString name;
  int templateNum = 0;
  if (modify) {
    name = MDDefCDS->FieldByName(l1("pmd_Desc"))->AsString();
    templateNum = MDDefCDS->FieldByName(l1("pmd_TemplateNum"))->AsInteger();
  }
  TMDEditDlg* dlg = CreateEditDlg();
  FreeOnExit<TMDEditDlg> free{dlg};
  dlg->SetMDName(name);
  dlg->SelectNum(templateNum);
  // The dataset enters edit or insert state only after OK, so cancelling leaves no pending record
  // behind.
  if (dlg->ShowModal() != mrOk) return;
  if (modify)
    MDDefCDS->Edit();
  else
    MDDefCDS->Append();
  PostDefinitionFields(MDDefCDS.get(), [&] { SetRecordFields(dlg->GetMDName(), dlg->GetSelectedNum()); });
  changed();
}

// ---- content

void TMDDefDlg::EditContent(int templateNum, const QString& name, const QString& dfm) {
  if (!TemplateClass)
    throw Exception(l1(SMDNoEditor));
  // The editor lives only for this call: Execute works on the given text, and the guard frees the
  // form afterwards, also when it throws.
  auto* editor = Create<TMDEditForm>(nullptr, templateNum, name, this);
  FreeOnExit<TMDEditForm> freeEditor{editor};
  editor->Execute(dfm);
}

void TMDDefDlg::btn_ModifyContentClick(TObject*) {
  if (!TemplateClass || !hasRows()) return;
  // Ctrl+Shift switches the maker mark instead of opening the editor. It is tested ahead of the
  // permission check, so that check does not apply to it.
  if (held(kCtrl | kShift)) {
    ToggleMakerMark(MDDefCDS.get(), "pmd_OrvaId", "pmd_Num");
    changed();
    return;
  }
  if (!MayChangeMakerRow(makerRow(), held(kCtrl | kAlt), false)) return;
  EditContent(MDDefCDS->FieldByName(l1("pmd_TemplateNum"))->AsInteger(),
              MDDefCDS->FieldByName(l1("pmd_Desc"))->AsString(), MDDefCDS->FieldByName(l1("pmd_Dfm"))->AsString());
}

// Writes to the row under the cursor, so the cursor must still be on the row whose text was opened
// for editing.
void TMDDefDlg::SaveContent(const QString& text) {
  MDDefCDS->Edit();
  MDDefCDS->FieldByName(l1("pmd_Dfm"))->SetAsString(text);
  PostDefinitionEdit(MDDefCDS.get());
  changed();
}

// ---- delete, copy, move

void TMDDefDlg::MDDefCDSBeforeDelete() { CheckDefinitionDelete(MDDeleteFacility, makerRow(), u8(SMDConfirmDelete)); }

// The confirmation and the maker check are not here: Delete raises BeforeDelete, which runs them.
// Any other deletion through this dataset passes the same check.
void TMDDefDlg::btn_DeleteClick(TObject*) {
  if (!hasRows()) return;
  MDDefCDS->Delete();
  changed();
}

void TMDDefDlg::btn_CopyClick(TObject*) {
  if (!hasRows()) return;
  if (ShowMessageDlg(u8(SMDConfirmCopy), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes) return;
  // All values are read before Append, which moves the cursor to a new blank record. The maker
  // number is not carried over.
  const QString dfm = MDDefCDS->FieldByName(l1("pmd_Dfm"))->AsString();
  const int templateNum = MDDefCDS->FieldByName(l1("pmd_TemplateNum"))->AsInteger();
  const QString name = u8(SFormDefCopyPrefix) + MDDefCDS->FieldByName(l1("pmd_Desc"))->AsString();
  MDDefCDS->Append();
  PostDefinitionFields(MDDefCDS.get(), [&] {
    // An empty text leaves the new record's field untouched instead of storing an empty string.
    if (!dfm.isEmpty())
      MDDefCDS->FieldByName(l1("pmd_Dfm"))->SetAsString(dfm);
    SetRecordFields(name, templateNum);
  });
  changed();
}

// Moves a row by swapping its pmd_Order with that of its neighbour. With the cursor on record 2 of
// 3 and Down clicked, target and later are both 3: record 2 receives the order of record 3, and
// record 3 that of record 2. With Up, target is 1 and later is 2, so records 1 and 2 are swapped.
void TMDDefDlg::btn_MoveClick(TObject* sender) {
  TOrvaCDS* ds = MDDefCDS.get();
  if (!hasRows()) return;
  const bool up = sender == btn_MoveUp;
  const int recNo = ds->RecNo();
  // Record numbers start at one, so the first row cannot go up nor the last one down.
  if ((up && recNo <= 1) || (!up && recNo >= ds->RecordCount())) return;
  const int target = up ? recNo - 1 : recNo + 1;
  // The later of the two rows under the cursor, then the earlier one.
  if (!up) ds->SetRecNo(recNo + 1);
  const int later = ds->RecNo();
  const QVariant laterOrder = ds->FieldByName(l1("pmd_Order"))->Value();
  ds->SetRecNo(later - 1);
  const QVariant earlierOrder = ds->FieldByName(l1("pmd_Order"))->Value();
  // Both posts reach the server in one apply, or neither does.
  auto reread = [&] {
    // The rows are fetched again so that the list shows the stored order. The cursor then goes to
    // the moved row's new place, limited to the record count in case the reopened set is shorter.
    ds->Close();
    ds->Open();
    if (!ds->IsEmpty()) ds->SetRecNo(std::min(target, ds->RecordCount()));
    MDDefCDSAfterScroll();
  };
  ds->AutoApply = false;
  try {
    // The cursor is on the earlier row here, left there by reading its order, so this row takes
    // the later one's value first.
    ds->Edit();
    ds->FieldByName(l1("pmd_Order"))->SetValue(laterOrder);
    ds->Post();
    ds->SetRecNo(later);
    ds->Edit();
    ds->FieldByName(l1("pmd_Order"))->SetValue(earlierOrder);
    ds->Post();
  } catch (...) {
    // An open edit is cancelled before the logged changes are dropped, which also removes a first
    // post that had already succeeded. AutoApply is restored before the reread, so a failure there
    // cannot leave it switched off.
    if (ds->State() == TDataSetState::dsEdit) ds->Cancel();
    ds->AutoApply = true;
    ds->CancelUpdates();
    reread();
    throw;
  }
  // From here single posts are applied at once again. The two logged ones go out below with no
  // errors tolerated, and a count above zero means the swap was refused.
  ds->AutoApply = true;
  // A refusal is shown and cancelled by the reconcile handler.
  if (ds->ApplyUpdates(0) > 0) ds->CancelUpdates();
  reread();
  changed();
}

// ---- preview and exit

TPrnTemplate* TMDDefDlg::CreatePreviewTemplate() {
  // The model is a temporary that lasts until this function returns; its bands are built into the
  // report before then.
  auto* model = Create<TZpdMetaData>(nullptr, true);
  FreeOnExit<TZpdMetaData> freeModel{model};
  const QString dfm = MDDefCDS->FieldByName(l1("pmd_Dfm"))->AsString();
  // A set never edited has no text; the model then stays empty and the preview shows the template
  // without columns from it.
  if (!dfm.isEmpty()) ReadColumnSetText(dfm, model);
  TPrnTemplate* tmpl = TemplateClass(this, DataDef);
  try {
    // The stored template text is read in before its direction and report are used, since both are
    // taken from tmpl just below.
    const QString templateDesc =
        ReadTemplateText(tmpl, Templates, MDDefCDS->FieldByName(l1("pmd_TemplateNum"))->AsInteger());
    model->BiDiMode = tmpl->ParentBiDiMode() ? ApplicationBiDiMode() : tmpl->BiDiMode();
    if (tmpl->Report) {
      tmpl->Report->DesignPreview = true;
      tmpl->Report->SetTemplateDesc(templateDesc);
      model->BuildBands(tmpl->Report);
      const QString desc = MDDefCDS->FieldByName(l1("pmd_Desc"))->AsString();
      tmpl->Report->ReportTitle = desc;
      tmpl->Report->SetColumnSetDesc(desc);
    }
  } catch (...) {
    // Only a failure frees the template here; on success it passes to the caller, who must free
    // it.
    tmpl->Free();
    throw;
  }
  return tmpl;
}

void TMDDefDlg::ShowPreview(TPrnTemplate* tmpl) {
  if (tmpl->Report) tmpl->Report->Preview();
}

void TMDDefDlg::btn_PreviewClick(TObject*) {
  if (!TemplateClass || !hasRows()) return;
  // Ctrl turns the button into a change of the row's kind. No preview follows, and changed() runs
  // only if the kind was really altered.
  if (held(kCtrl)) {
    if (AskRowKind(MDDefCDS.get(), "pmd_Kind", QStringLiteral("Change MD Kind"), QStringLiteral("MD Kind: ")))
      changed();
    return;
  }
  TPrnTemplate* tmpl = CreatePreviewTemplate();
  FreeOnExit<TPrnTemplate> free{tmpl};
  ShowPreview(tmpl);
}

void TMDDefDlg::ShowColumnSetText(const QString& text) { ShowDfmText(text); }

void TMDDefDlg::btn_ExitClick(TObject*) {
  // Ctrl shows the stored text of the current row and keeps the dialog open, even when the list is
  // empty.
  if (held(kCtrl)) {
    if (hasRows())
      ShowColumnSetText(MDDefCDS->FieldByName(l1("pmd_Dfm"))->AsString());
    return;
  }
  Close();
}

// ---- exchange files

void TMDDefDlg::SaveToXMLFile(const QString& fileName) {
  THourGlass hourGlass;
  TDOMDocument doc;
  const QString name = MDDefCDS->FieldByName(l1("pmd_Desc"))->AsString();
  const TDOMNode root = StartExchangeFile(doc, u8(SMDFileDesc).arg(groupName_, name));
  const TDOMNode md = doc.createElement(QStringLiteral("_MD"));
  // The template is recorded by number and by name. LoadFromXMLFile looks it up by TmplNId and
  // uses TmplName in messages and in the chooser.
  WriteTemplateReference(md, MDDefCDS->FieldByName(l1("pmd_TemplateNum"))->AsInteger(), "TmplNId", "TmplName",
                         u8(SMDTemplateNotFound));
  // A row without a maker number gives 0 here, and the loader treats only numbers above zero as
  // maker numbers.
  WriteDefinitionElement(doc, md, MDDefCDS->FieldByName(l1("pmd_OrvaId"))->AsInteger(), name, kind_,
                         MDDefCDS->FieldByName(l1("pmd_Dfm"))->AsString());
  WriteXMLAttributes(const_cast<TDOMNode&>(md));
  root.appendChild(md);
  doc.save(fileName);
}

// Overridable step that asks for a template. It returns false on Cancel and otherwise puts the
// choice in templateNum.
bool TMDDefDlg::SelectTemplate(const QString& name, const QString& templateName, int& templateNum) {
  return SelectTmplForXMLMD(name, templateName, kind_, templateNum, MDDefCDS->AppServer);
}

// Imports one column set, either as a new row or over the maker row with the same number. Each
// check on the file comes before the question, and the dataset is put in edit or insert state only
// after the user has agreed, so a refused file changes nothing.
void TMDDefDlg::LoadFromXMLFile(const QString& fileName) {
  TDOMDocument doc;
  TDOMNode md = OpenExchangeFile(doc, fileName, QStringLiteral("_MD"), kind_, u8(SMDFileOtherKind).arg(groupName_));
  const QString name = GetXMLAttrStr(md, QStringLiteral("Name"));
  if (name.isEmpty()) throw Exception(u8(SMDFileNoName));
  // The text is outside input: it must read as a stored column set before
  // anything is stored.
  const QString dfm = GetXMLNodeText(md, QStringLiteral("_Dfm"));
  // Reads the text into a throwaway model, purely to see whether it can be read.
  CheckImportedText(dfm, [](const QString& text) {
    auto* model = Create<TZpdMetaData>(nullptr, true);
    FreeOnExit<TZpdMetaData> free{model};
    ReadColumnSetText(text, model);
  });
  TOrvaCltApp* app = OrvaCltApp();
  // With NId 12 and a stored maker set 12 of this kind, the import replaces that row. If 12 is not
  // stored, a new row is added that carries the number 12. Without a number the new row is an
  // ordinary user row.
  const int nid = GetXMLAttrInt(md, QStringLiteral("NId"));
  bool replacing = false;
  if (nid > 0 && app) {
    int storedKind = 0;
    if (app->FindMDKindByOrvaId(nid, storedKind)) {
      if (storedKind != kind_) throw Exception(u8(SMDFileMakerOtherKind));
      // The number is known to the application but may be absent from this list; the import then
      // stops, since there is no row to overwrite.
      if (!MDDefCDS->Locate(l1("pmd_OrvaId"), nid))
        throw Exception(u8(SMDFileMakerNotListed));
      replacing = true;
    }
  }
  const QString templateName = GetXMLAttrStr(md, QStringLiteral("TmplName"));
  int templateNum = 0;
  // A template number in the file must resolve to a template of the same kind, otherwise the
  // import fails. Without one templateNum stays 0, which later means asking the user for a new row
  // and keeping the present template for a replaced one.
  if (const int templateNid = GetXMLAttrInt(md, QStringLiteral("TmplNId")); templateNid > 0) {
    int templateKind = 0;
    if (!app || !app->FindPrnTemplateByOrvaId(templateNid, templateKind, templateNum))
      throw Exception(u8(SMDFileNoMakerTemplate) + u8(SZpdFileTemplateName).arg(templateName));
    if (templateKind != kind_) throw Exception(u8(SZpdFileMakerOtherKind));
  }
  CheckXMLImport(doc);
  const QString question = u8(replacing ? SMDFileReplace : SMDFileImport) + u8(SMDFileName).arg(name);
  if (ShowMessageDlg(question, replacing ? mtWarning : mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes) return;
  if (replacing) {
    // The confirmation may have let the cursor move.
    if (!MDDefCDS->Locate(l1("pmd_OrvaId"), nid))
      throw Exception(u8(SMDFileMakerNotListed));
    MDDefCDS->Edit();
  } else {
    if (templateNum <= 0) {
      int chosen = 0;
      // Cancelling the chooser returns before Append, so no blank record is left open.
      if (!SelectTemplate(name, templateName, chosen) || chosen <= 0) return;
      templateNum = chosen;
    }
    MDDefCDS->Append();
  }
  PostDefinitionFields(MDDefCDS.get(), [&] {
    MDDefCDS->FieldByName(l1("pmd_Desc"))->SetAsString(name);
    if (templateNum > 0)
      MDDefCDS->FieldByName(l1("pmd_TemplateNum"))->SetAsInteger(templateNum);
    // Kind and maker number are set on new rows only; a replaced row was found by that number and
    // its kind has been compared already.
    if (!replacing) {
      MDDefCDS->FieldByName(l1("pmd_Kind"))->SetAsInteger(kind_);
      if (nid > 0)
        MDDefCDS->FieldByName(l1("pmd_OrvaId"))->SetAsInteger(nid);
    }
    // An empty text clears the field, so replacing a row also removes its former columns rather
    // than leaving them under the new name.
    if (dfm.isEmpty())
      MDDefCDS->FieldByName(l1("pmd_Dfm"))->Clear();
    else
      MDDefCDS->FieldByName(l1("pmd_Dfm"))->SetAsString(dfm);
    SetExtraFields(replacing, md);
  });
  changed();
}

void TMDDefDlg::btn_SaveXMLClick(TObject*) {
  if (!hasRows()) return;
  QString fileName;
  // A cancelled file dialog ends the command with nothing written.
  if (!ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Save, {}, ShowXMLPreview)) return;
  SaveToXMLFile(fileName);
}

void TMDDefDlg::btn_LoadXMLClick(TObject*) {
  QString fileName;
  if (!ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Open, {}, ShowXMLPreview)) return;
  LoadFromXMLFile(fileName);
}

// ---- the edit dialog and the import's template chooser

void TMDEditDlg::AfterConstruction() {
  // Set before the base class builds its controls, so the tree starts at 70 and leaves room for
  // the name box, which ends at 24 + 22 = 46.
  TreeTop = 70;
  TTmplSelectDlg::AfterConstruction();
  SetCaption(u8(SMDEditDlgCaption));
  lbl_Name = AddLabel("lbl_Name", 6, u8("نام مجموعه ستون:"));
  edt_Name = Create<TEdit>(this);
  edt_Name->SetName(QStringLiteral("edt_Name"));
  edt_Name->SetParent(this);
  edt_Name->SetMaxLength(kNameLength);
  edt_Name->SetBounds(8, 24, 364, 22);
}

void TMDEditDlg::SetMDName(const QString& name) { edt_Name->SetText(name); }

QString TMDEditDlg::GetMDName() const { return edt_Name->GetText(); }

// Adds the rule that a name is required; it is tested before the base class checks the chosen
// template.
void TMDEditDlg::CheckSelection() {
  if (GetMDName().isEmpty()) throw Exception(u8(SMDNoName));
  TTmplSelectDlg::CheckSelection();
}

void TSelectTmplForXMLMDDlg::AfterConstruction() {
  // The higher start leaves room for the three lines of text placed at 6, 26 and 44.
  TreeTop = 80;
  TTmplSelectDlg::AfterConstruction();
  SetCaption(u8("تعيين فرم چاپى براي مجموعه ستون"));
  lbl_Msg = AddLabel("lbl_Msg", 6, u8("فرم چاپى مربوط به مجموعه ستون را از درخت زير انتخاب كنيد."));
  lbl_MDName = AddLabel("lbl_MDName", 26, QString());
  lbl_OrgTmplName = AddLabel("lbl_OrgTmplName", 44, QString());
}

// Shows the names from the file as a guide for choosing a template. On entry templateNum is the
// template to preselect; it is overwritten only on OK and keeps its value on Cancel.
bool SelectTmplForXMLMD(const QString& mdName, const QString& templateName, int kind, int& templateNum,
                        IAppServer* broker) {
  auto* dlg = Create<TSelectTmplForXMLMDDlg>(nullptr, kind, broker);
  FreeOnExit<TSelectTmplForXMLMDDlg> free{dlg};
  dlg->lbl_MDName->SetCaption(u8("نام مجموعه ستون: %1").arg(mdName));
  dlg->lbl_OrgTmplName->SetCaption(u8("نام فرم چاپي: %1").arg(templateName));
  dlg->SelectNum(templateNum);
  if (dlg->ShowModal() != mrOk) return false;
  templateNum = dlg->GetSelectedNum();
  return true;
}

// ---- opening

TMDDefDlg* OpenColumnSetDlg(TParentMainForm* mainWindow, TDataDef* dataDef, int kind,
                            TPrnTemplateFactory templateClass, const QString& groupName) {
  // The function given here builds the dialog when one is needed. It moves templateClass out, so
  // it must not run more than once per call.
  return OpenKindDefinitionDlg<TMDDefDlg>(mainWindow, kind, [&] {
    // Without an application object the dialog gets neither a broker nor a template list.
    TOrvaCltApp* app = OrvaCltApp();
    IAppServer* broker = app ? static_cast<IAppServer*>(app->DCOMConn()) : nullptr;
    auto* dlg = Create<TMDDefDlg>(static_cast<TComponent*>(mainWindow), std::move(templateClass),
                                  app ? app->SingleZpdCDS() : nullptr, kind, dataDef, broker);
    // A given group name replaces the one the dialog took from its data definition; an empty one
    // leaves that in place.
    if (!groupName.isEmpty()) dlg->SetGroupName(groupName);
    return dlg;
  });
}

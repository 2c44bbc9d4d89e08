/*
 * Manages the print templates of one kind as a tree whose nodes stand for the rows of ZpdDefCDS,
 * and provides helpers shared with the other definition dialogs. A node carries only its row
 * number and an image telling general templates from those of the kind, so an operation first
 * calls locate to make the node's row current and then reads or edits fields. The row is stored
 * before the tree is changed, and changed tells the main window. A template's content is a chain:
 * the texts of its ancestors are read from the root down, and its own text comes last, for design
 * and preview alike.
 */
#include "designer/print/ui/ZpdDefDlg.h"
#include "designer/print/ui/PceFieldsFrame.h"
#include "designer/print/ui/TmplSelectDlg.h"

#include "client/ui/DfmViewForm.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "client/ui/OrvaImages.h"
#include "client/ui/XMLFileDlg.h"
#include "core/XMLUtils.h"
#include "core/ui/OrvaCDS.h"
#include "designer/forms/ui/Designer.h"
#include "designer/print/ui/ZpdCmdForm.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DfmText.h"
#include "platform/ui/Registry.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdDrawBox.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdExprVars.h"
#include "report/ui/ZpdFieldGrid.h"
#include "report/ui/ZpdGraphics.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdMemoVars.h"
#include "report/ui/ZpdTemplateReader.h"
#include "ui/framework/PrnTemplate.h"

#include <QGuiApplication>
#include <set>

VIVUR_DEFINE_CLASS(TZpdDefDlg, TBaseDefDlg, nullptr, [](auto&) {})

namespace {

// The row number itself is kept in the node's data pointer; it points at nothing and must not be
// dereferenced or freed. NodeNum reverses the cast.
void* numData(int num) { return reinterpret_cast<void*>(static_cast<intptr_t>(num)); }

template <class... T>
bool IsOneOf(TPersistent* p) {
  return (... || (dynamic_cast<T*>(p) != nullptr));
}

// TShiftState is a bit set here, with the enum value as bit position, so chords are built with the
// or operator and tested as masks.
constexpr TShiftState kZddCtrl = 1u << ssCtrl, kZddAlt = 1u << ssAlt, kZddShift = 1u << ssShift;

}  // namespace

// ---- shared with the column-set dialog

TToolBar* AddDefinitionToolBar(TForm* dialog, const char* name) {
  auto* bar = Create<TToolBar>(dialog);
  bar->SetName(QString::fromLatin1(name));
  bar->SetParent(dialog);
  bar->SetAlign(alTop);
  bar->SetShowHint(true);
  bar->SetImages(OrvaImages()->imgl_InstancesToolBar);
  return bar;
}

// The button is owned by the bar's owner, the dialog, and merely parented to the bar. The click
// handler is wrapped so that it may raise: the exception is shown to the user.
TToolButton* AddDefinitionButton(TToolBar* bar, const char* name, int image, const char* hint,
                                 std::function<void(TObject*)> onClick) {
  auto* b = Create<TToolButton>(bar->Owner());
  b->SetName(QString::fromLatin1(name));
  b->SetParent(bar);
  b->SetImageIndex(image);
  b->SetHint(u8(hint));
  b->OnClick = [onClick = std::move(onClick)](TObject* s) { RunShowingException([&] { onClick(s); }); };
  // The bar places its buttons when it aligns, which adding one does not do.
  bar->Realign();
  return b;
}

// Expects the list to be in edit or append state already. If write raises halfway, the row is
// cancelled so that no half-filled record stays open, and the exception goes on; the post runs
// only after write has finished.
void PostDefinitionFields(TOrvaCDS* list, const std::function<void()>& write) {
  try {
    write();
  } catch (...) {
    list->Cancel();
    throw;
  }
  PostDefinitionEdit(list);
}

TShiftState ModifierKeysHeld() {
  const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
  TShiftState s = 0;
  if (m & Qt::ShiftModifier)
    s |= kZddShift;
  if (m & Qt::AltModifier)
    s |= kZddAlt;
  if (m & Qt::ControlModifier)
    s |= kZddCtrl;
  return s;
}

// Rows without a maker number pass at once. For the others, neither the chord nor always means a
// plain refusal; with one of them the user still has to answer Yes to a warning.
bool MayChangeMakerRow(bool makerRow, bool chordHeld, bool always) {
  if (!makerRow) return true;
  if (!always && !chordHeld) {
    ShowMessageDlg(u8(SFormDefBuiltInNoModify), mtError, MsgBtn(mbOK));
    return false;
  }
  return ShowMessageDlg(u8(SFormDefBuiltInWarning), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// An unmarked row takes its own number as maker number, so row 42 gets 42; a marked row loses it.
// The list must already stand on the row concerned.
void ToggleMakerMark(TOrvaCDS* list, const char* idField, const char* numField) {
  list->Edit();
  TField* orvaId = list->FieldByName(l1(idField));
  if (orvaId->IsNull())
    orvaId->SetAsInteger(list->FieldByName(l1(numField))->AsInteger());
  else
    orvaId->Clear();
  PostDefinitionEdit(list);
}

// Returns false when the prompt is cancelled. Blanks around the number are accepted, but empty or
// non-numeric input raises before the row enters edit state, so nothing is left pending.
bool AskRowKind(TOrvaCDS* list, const char* kindField, const QString& title, const QString& prompt) {
  QString text = list->FieldByName(l1(kindField))->AsString();
  if (!InputQueryDlg(title, prompt, text)) return false;
  bool ok = false;
  const int kind = text.trimmed().toInt(&ok);
  if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
  list->Edit();
  list->FieldByName(l1(kindField))->SetAsInteger(kind);
  PostDefinitionEdit(list);
  return true;
}

// Gives a fresh document with the root element that OpenExchangeFile later reads from. The header
// is written only when the application object exists; the description is set in either case.
TDOMNode StartExchangeFile(TDOMDocument& doc, const QString& desc) {
  doc.loadXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML/>"));
  const TDOMNode root = doc.documentElement();
  if (TOrvaCltApp* app = OrvaCltApp()) app->WriteXMLFileHeader(root, QString());
  root.setAttribute(QStringLiteral("Desc"), EscapeXMLText(desc));
  return root;
}

// Identifies a template by maker number and name, since row numbers mean nothing in another
// database. A template that cannot be looked up raises; a template without a maker number is
// written by name alone, and then the import has to ask for the parent.
void WriteTemplateReference(const TDOMNode& element, int num, const char* idAttr, const char* nameAttr,
                            const QString& notFound) {
  int orvaId = 0;
  QString desc;
  TOrvaCltApp* app = OrvaCltApp();
  if (!app || !app->GetPrnTemplateInf(num, orvaId, desc)) throw Exception(notFound);
  if (orvaId > 0) element.setAttribute(QString::fromLatin1(idAttr), orvaId);
  if (!desc.isEmpty()) element.setAttribute(QString::fromLatin1(nameAttr), EscapeXMLText(desc));
}

// Fills the element but leaves attaching it to the caller. A missing number or an empty text is
// left out of the file, and the import treats that absence as no number and an empty text.
void WriteDefinitionElement(TDOMDocument& doc, const TDOMNode& element, int nid, const QString& name, int kind,
                            const QString& dfm) {
  if (nid > 0) element.setAttribute(QStringLiteral("NId"), nid);
  element.setAttribute(QStringLiteral("Name"), EscapeXMLText(name));
  element.setAttribute(QStringLiteral("Kind"), kind);
  if (!dfm.isEmpty()) {
    const TDOMNode text = doc.createElement(QStringLiteral("_Dfm"));
    text.setText(dfm);
    element.appendChild(text);
  }
}

// Returns the definition element after checking in this order: the element exists, the program
// matches where that matters, the kind matches. A file of kind 250 from another program is refused
// for its program, while one of kind 40 skips that test and fails only if the dialog's kind
// differs.
TDOMNode OpenExchangeFile(TDOMDocument& doc, const QString& fileName, const QString& element, int kind,
                          const QString& otherKind) {
  {
    THourGlass hourGlass;
    doc.load(fileName);
  }
  const TDOMNode root = doc.documentElement();
  TDOMNode node = root ? root.selectSingleNode(element) : TDOMNode();
  if (!node) throw Exception(u8(SFormDefFileInvalid));
  const int fileKind = GetXMLAttrInt(node, QStringLiteral("Kind"));
  TOrvaCltApp* app = OrvaCltApp();
  // The program's id is a courtesy: kinds up to 100 are every program's.
  if (fileKind > 100 && (!app || GetXMLAttrInt(root, QStringLiteral("AppId")) != app->AppId))
    throw Exception(u8(SFormDefFileOtherApp));
  if (fileKind != kind) throw Exception(otherKind);
  return node;
}

// Proves that a text can be read before it is stored, by running the caller's trial read. An empty
// text passes, as a definition may have none. Whatever Exception the reader raises is replaced by
// the general message about an invalid file.
void CheckImportedText(const QString& dfm, const std::function<void(const QString&)>& read) {
  if (dfm.isEmpty()) return;
  if (!LooksLikeDfmText(dfm)) throw Exception(u8(SFormDefFileInvalid));
  try {
    read(dfm);
  } catch (const Exception&) {
    throw Exception(u8(SFormDefFileInvalid));
  }
}

// A node counts as part of its own subtree, which is what lets callers refuse a move onto itself
// with the same test. A null node gives false.
bool IsInSubtree(const TTreeNode* node, const TTreeNode* top) {
  for (const TTreeNode* n = node; n; n = n->Parent())
    if (n == top) return true;
  return false;
}

// The maker number is shown behind the name: a name of Invoice with number 12 gives Invoice -
// [12]. Null, zero and negative numbers leave the name alone.
QString ZpdNodeText(const QString& desc, const QVariant& orvaId) {
  const int id = orvaId.isNull() ? 0 : orvaId.toInt();
  return id > 0 ? desc + QStringLiteral(" - [%1]").arg(id) : desc;
}

int TZpdDefDlg::NodeNum(const TTreeNode* node) {
  return node ? static_cast<int>(reinterpret_cast<intptr_t>(node->Data)) : 0;
}

// ---- construction

TZpdDefDlg::TZpdDefDlg(TComponent* owner, TPrnTemplateFactory templateClass, int kind, TDataDef* dataDef,
                       IAppServer* broker)
    : TBaseDefDlg(owner, dataDef), ZpdDefCDS(std::make_unique<TOrvaCDS>()), TemplateClass(std::move(templateClass)),
      kind_(kind) {
  ZpdDefCDS->Name = QStringLiteral("ZpdDefCDS");
  ZpdDefCDS->ProviderName = QStringLiteral("ZpdDP");
  ZpdDefCDS->AppServer = broker;
  ZpdDefCDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("AKind"));
  ZpdDefCDS->AutoApply = true;
  // The keyboard is read through this function object, so whoever holds the dialog can replace the
  // source of the modifier keys. An empty one counts as no key held.
  KeysHeld = ModifierKeysHeld;
}

TZpdDefDlg::~TZpdDefDlg() {
  // The handler captures the dialog, so it is taken off the data set before the members are
  // destroyed.
  if (ZpdDefCDS) ZpdDefCDS->BeforeDelete = nullptr;
}

// The tree is one of the dialog's own components, gone before the
// destructor runs: its handlers are taken off while it is still whole.
void TZpdDefDlg::DestroyingHook() {
  if (TheTreeView) {
    TheTreeView->OnChange = nullptr;
    TheTreeView->OnEdited = nullptr;
    TheTreeView->OnEditing = nullptr;
  }
  TBaseDefDlg::DestroyingHook();
}

void TZpdDefDlg::AfterConstruction() {
  TBaseDefDlg::AfterConstruction();
  // ZpdFrameClass finds the editor pages by class name, which works only once they are registered.
  RegisterPrintCeFrames();
  SetBiDiMode(bdRightToLeft);
  SetBorderStyle(bsSizeable);
  SetPosition(poMainFormCenter);
  SetClientWidth(460);
  SetClientHeight(420);

  tb_OrvaDef = AddDefinitionToolBar(this, "tb_OrvaDef");
  auto button = [&](const char* name, int image, const char* hint, void (TZpdDefDlg::*handler)(TObject*)) {
    return AddDefinitionButton(tb_OrvaDef, name, image, hint, [this, handler](TObject* s) { (this->*handler)(s); });
  };
  btn_Add = button("btn_Add", tiAdd, "افزودن فرم جديد", &TZpdDefDlg::btn_AddClick);
  btn_AddChild = button("btn_AddChild", tiAddChild, "افزودن فرم فرزند جديد", &TZpdDefDlg::btn_AddChildClick);
  btn_Modify = button("btn_Modify", tiModifyName, "اصلاح نام فرم تحت مكاننما", &TZpdDefDlg::btn_ModifyClick);
  btn_ModifyContent = button("btn_ModifyContent", tiModify, "اصلاح محتويات فرم تحت مكاننما",
                             &TZpdDefDlg::btn_ModifyContentClick);
  btn_Delete = button("btn_Delete", tiDelete, "حذف فرم تحت مكاننما", &TZpdDefDlg::btn_DeleteClick);
  btn_Copy = button("btn_Copy", tiCopy, "كپي فرم تحت مكاننما", &TZpdDefDlg::btn_CopyClick);
  btn_MoveUp = button("btn_MoveUp", tiMoveUp, "انتقال فرم به سطر قبل", &TZpdDefDlg::btn_MoveUpClick);
  btn_MoveDown = button("btn_MoveDown", tiMoveDown, "انتقال فرم به سطر بعد", &TZpdDefDlg::btn_MoveDownClick);
  btn_Preview = button("btn_Preview", tiPreview, "ملاحظه شماي كلي", &TZpdDefDlg::btn_PreviewClick);
  btn_SaveXML = button("btn_SaveXML", tiSaveXML, "ذخيره تعريف فرم چاپى در فايل صادره XML",
                       &TZpdDefDlg::btn_SaveXMLClick);
  btn_LoadXML = button("btn_LoadXML", tiLoadXML, "فراخواني تعريف فرم چاپى از فايل صادره XML",
                       &TZpdDefDlg::btn_LoadXMLClick);
  btn_Exit = button("btn_Exit", tiExit, "خروج", &TZpdDefDlg::btn_ExitClick);

  TheTreeView = Create<TTreeView>(this);
  TheTreeView->SetName(QStringLiteral("TheTreeView"));
  TheTreeView->SetParent(this);
  TheTreeView->SetAlign(alClient);
  TheTreeView->SetHideSelection(false);
  TheTreeView->SetImages(OrvaImages()->imgl_InstancesToolBar);
  TheTreeView->SetDragMode(dmAutomatic);
  TheTreeView->OnChange = [this](TObject* s, TTreeNode* n) { TheTreeViewChange(s, n); };
  TheTreeView->OnDblClick = [this](TObject* s) { RunShowingException([&] { TheTreeViewDblClick(s); }); };
  // These two handlers do more than start and end typing: the first decides whether the row may be
  // renamed, the second stores the new name.
  TheTreeView->OnEditing = [this](TObject* s, TTreeNode* n, bool& allow) { TheTreeViewEditing(s, n, allow); };
  TheTreeView->OnEdited = [this](TObject* s, TTreeNode* n, QString& text) { TheTreeViewEdited(s, n, text); };
  TheTreeView->OnStartDrag = [this](TObject*, TDragObject*&) {
    // Dragging starts automatically for any node, so one that must not move has its drag ended
    // here at once.
    if (!CanDrag(TheTreeView->Selected())) TheTreeView->EndDrag(false);
  };
  TheTreeView->OnDragOver = [this](TObject*, TObject* source, int x, int y, TDragState, bool& accept) {
    accept = source == TheTreeView && CanDrop(TheTreeView->Selected(), TheTreeView->GetNodeAt(x, y));
  };
  TheTreeView->OnDragDrop = [this](TObject*, TObject*, int x, int y) {
    RunShowingException([&] { DropOn(TheTreeView->Selected(), TheTreeView->GetNodeAt(x, y)); });
  };

  // Set before the first fill, so the check before a deletion is in place as soon as rows exist.
  ZpdDefCDS->BeforeDelete = [this](TDataSet*) { ZpdDefCDSBeforeDelete(); };
  ShowDefinitionRefusals(ZpdDefCDS.get());

  // Without a data definition the dialog is the one for general templates and takes their group
  // name.
  SetGroupName(DataDef ? DataDef->DescZpd : u8(SZpdGeneralGroup));
  const int kind = kind_;
  kind_ = kind + 1;  // SetKind fills on a change only
  SetKind(kind);
}

// ---- caption and catalogue

void TZpdDefDlg::SetGroupName(const QString& name) {
  // The caption test lets the very first call through even when the name equals the initial group
  // name; otherwise the dialog would keep an empty caption.
  if (name == groupName_ && !Caption().isEmpty()) return;
  groupName_ = name;
  SetCaption(u8(SZpdDefsCaption) + QStringLiteral(" - ") + name);
}

QString TZpdDefDlg::GetEditCaption(int) {
  QString caption = u8(SZpdEditCaption) + QStringLiteral(" - ") + groupName_;
  // Also copes with being asked before the tree exists or while nothing is selected; the
  // template's name is then left out.
  if (TTreeNode* n = TheTreeView ? TheTreeView->Selected() : nullptr) caption += QStringLiteral(" - ") + n->Text();
  return caption;
}

int TZpdDefDlg::GetKind() const { return kind_; }

// Fills only on a change, so setting the same kind again does not reread the list.
void TZpdDefDlg::SetKind(int kind) {
  if (kind == kind_) return;
  kind_ = kind;
  FillTree();
}

// Lists the editor pages of a component as ids that ZpdFrameClass and ZpdFrameCaption resolve. The
// tests run from top to bottom and the first match wins, so the place of a branch matters for
// classes that derive from one another. A formula component, for example, gives 28, 21, 22, 23,
// 30. Null and unknown classes give an empty list.
std::vector<int> ZpdFrameIds(const TPersistent* component) {
  auto* c = const_cast<TPersistent*>(component);
  std::vector<int> ids;
  if (!c)
    return ids;
  if (IsOneOf<TZpdDBText, TZpdLabel>(c))
    ids = {21, 22, 23, 30};
  else if (IsOneOf<TZpdDBImage, TZpdDBRichText, TZpdExprMemo>(c))
    ids = {21, 22, 23};
  else if (IsOneOf<TZpdFieldGrid>(c))
    ids = {31, 22, 23};
  else if (IsOneOf<TZPFGField>(c))
    ids = {21, 23, 19};
  else if (IsOneOf<TZpdExpr>(c))
    ids = {28, 21, 22, 23, 30};
  else if (IsOneOf<TZpdExprVar>(c))
    ids = {29};
  else if (IsOneOf<TZpdMemoVar>(c))
    ids = {21};
  else if (IsOneOf<TZpdShape, TZpdDrawBox>(c))
    ids = {22, 23};
  else if (IsOneOf<TZpdImage>(c))
    ids = {26, 22, 23};
  else if (IsOneOf<TZpdRichText>(c))
    ids = {27, 22, 23};
  else if (IsOneOf<TBRCustomBand>(c))
    ids = {24, 23};
  else if (IsOneOf<TBandReport>(c))
    ids = {25, 23};
  return ids;
}

void TZpdDefDlg::GetFrameIds(bool, int, TPersistent* c, std::vector<int>& ids) { ids = ZpdFrameIds(c); }

// Null means either that the id is not in the table or that no class of that name is registered. A
// new page needs an entry here, a caption in ZpdFrameCaption and its id in ZpdFrameIds.
const TClassInfo* ZpdFrameClass(int id) {
  // The pages register their classes by name as they are built.
  static const std::pair<int, const char*> classes[] = {
      {19, "TceZFGFieldCaptionFrame"}, {21, "TpceContentFrame"},        {22, "TpceLayoutFrame"},
      {23, "TpceVisualFrame"},         {24, "TpceBandLayoutFrame"},     {25, "TpceReportLayoutFrame"},
      {26, "TpceImageContentFrame"},   {27, "TpceRichTextContentFrame"}, {28, "TpceExprFrame"},
      {29, "TpceExprVarFrame"},        {30, "TpceBoundLabelFrame"},     {31, "TpceZPFGFieldsFrame"}};
  for (const auto& [page, name] : classes)
    if (page == id) return FindClassInfo(QString::fromLatin1(name));
  return nullptr;
}

const TClassInfo* TZpdDefDlg::GetFrameClass(bool, int, int id, TPersistent*) { return ZpdFrameClass(id); }

QString ZpdFrameCaption(int id) {
  switch (id) {
    case 19: case 30: return u8("عنوان");
    case 21: case 26: case 27: case 29: return u8("محتوي");
    case 22: case 24: case 25: return u8("جانمايي");
    case 23: return u8("چاپ");
    case 28: return u8("فرمول");
    case 31: return u8("فيلدها");
    default: return QStringLiteral("Unknown Frame");
  }
}

QString TZpdDefDlg::GetFrameCaption(int id) { return ZpdFrameCaption(id); }

QString TZpdDefDlg::GetComponentDesc(TPersistent* c) {
  // In this order: a subclass answers as the first class it derives from.
  static const std::pair<const TClassInfo* (*)(), const char*> kinds[] = {
      {[] { return &TZpdLabel::StaticClassInfo(); }, "متن"},
      {[] { return &TZpdDBText::StaticClassInfo(); }, "فيلد"},
      {[] { return &TZpdExpr::StaticClassInfo(); }, "فرمول"},
      {[] { return &TZpdExprVar::StaticClassInfo(); }, "متغير فرمول"},
      {[] { return &TZpdShape::StaticClassInfo(); }, "شكل هندسي"},
      {[] { return &TZpdDrawBox::StaticClassInfo(); }, "رسم جدول"},
      {[] { return &TZpdImage::StaticClassInfo(); }, "تصوير"},
      {[] { return &TZpdDBImage::StaticClassInfo(); }, "فيلد تصويري"},
      {[] { return &TZpdRichText::StaticClassInfo(); }, "rich text"},
      {[] { return &TZpdDBRichText::StaticClassInfo(); }, "فيلد rich text"},
      {[] { return &TZpdExprMemo::StaticClassInfo(); }, "تركيب متني"},
      {[] { return &TZpdFieldGrid::StaticClassInfo(); }, "فهرست فيلد"},
      {[] { return &TZPFGField::StaticClassInfo(); }, "فيلد"},
      {[] { return &TZpdMemoVar::StaticClassInfo(); }, "متغير تركيب متني"},
      {[] { return &TBandReport::StaticClassInfo(); }, "گزارش"},
      {[] { return &TBRCustomBand::StaticClassInfo(); }, "بخش"},
  };
  // Null and classes outside the table share the fallback text, so callers may pass null.
  if (c)
    for (const auto& [cls, text] : kinds)
      if (c->ClassInfo()->InheritsFrom(cls())) return u8(text);
  return QStringLiteral("Unknown Component");
}

// Prefers what the component shows or is bound to over the name of its type, so that several
// fields can be told apart in a list. Components without such a text of their own fall through to
// GetComponentDesc.
QString TZpdDefDlg::GetComponentCaption(TPersistent* c) {
  if (dynamic_cast<TZpdLabel*>(c)) return GetPropValue(c, QStringLiteral("Caption")).toString();
  if (auto* t = dynamic_cast<TZpdDBText*>(c)) return t->FieldDesc();
  if (auto* b = dynamic_cast<TZpdFieldBinding*>(c); b && IsOneOf<TZpdDBImage, TZpdDBRichText>(c)) return b->FieldDesc();
  if (auto* e = dynamic_cast<TZpdExpr*>(c)) return e->ExprDesc();
  if (auto* band = dynamic_cast<TBRCustomBand*>(c)) return band->Desc;
  return GetComponentDesc(c);
}

// ---- the tree

TTreeNode* AddTemplateNode(TTreeView* tree, TOrvaCDS* list) {
  // Works on the list's current row and creates the node at the top level; moving it under its
  // parent is up to the caller.
  TTreeNode* node = tree->Items()->AddChildObject(
      nullptr, ZpdNodeText(list->FieldByName(l1("pt_Desc"))->AsString(), list->FieldByName(l1("pt_OrvaId"))->Value()),
      numData(list->FieldByName(l1("pt_Num"))->AsInteger()));
  // The image doubles as the mark of a general template: IsEditable here and IsSelectableNode in
  // the chooser test it instead of going back to the row.
  const int image = list->FieldByName(l1("pt_Kind"))->AsInteger() == 0 ? ZpdGeneralImage : ZpdKindImage;
  node->SetImageIndex(image);
  node->SetSelectedIndex(image);
  return node;
}

// Builds the tree in two passes, because a row may come before its parent. First every row gets a
// node at the top level through addNode, which must use the current row, and the parent numbers
// are remembered; then the nodes are moved. If row 7 names parent 9 and comes first, node 9 exists
// by the time 7 is moved.
void FillTemplateTree(TTreeView* tree, TOrvaCDS* list, const std::function<TTreeNode*()>& addNode) {
  TTreeNodes* items = tree->Items();
  items->BeginUpdate();
  items->Clear();
  std::vector<std::pair<TTreeNode*, QVariant>> placed;
  for (list->First(); !list->Eof(); list->Next())
    placed.emplace_back(addNode(), list->FieldByName(l1("pt_ParentNum"))->Value());
  // A node whose parent is not in the list stays at the top. The subtree test breaks cycles: if 3
  // and 4 name each other, 3 goes under 4, and 4 then stays where it is because 3 already lies
  // below it.
  for (const auto& [node, parent] : placed)
    if (!parent.isNull())
      if (TTreeNode* p = FindTemplateNode(tree, parent.toInt()); p && !IsInSubtree(p, node)) node->MoveTo(p);
  tree->FullExpand();
  items->EndUpdate();
}

// Searches all levels with a stack of its own instead of recursion. Null when no node carries the
// number, so callers have to test the result.
TTreeNode* FindTemplateNode(TTreeView* tree, int num) {
  std::vector<TTreeNode*> stack;
  for (TTreeNode* n = tree->Items()->GetFirstNode(); n; n = n->GetNextSibling()) stack.push_back(n);
  while (!stack.empty()) {
    TTreeNode* n = stack.back();
    stack.pop_back();
    if (TZpdDefDlg::NodeNum(n) == num) return n;
    for (int i = 0; i < n->Count(); ++i) stack.push_back(n->Item(i));
  }
  return nullptr;
}

// Rereads the rows of the current kind and rebuilds the tree, so existing node pointers are
// invalid afterwards. An empty list is accepted for kind 0, where the first general template can
// be added; for another kind it raises.
void TZpdDefDlg::FillTree() {
  ZpdDefCDS->Close();
  ZpdDefCDS->Params().ParamByName(QStringLiteral("AKind")).Value = kind_;
  ZpdDefCDS->Open();
  FillTemplateTree(TheTreeView, ZpdDefCDS.get(), [this] { return AddTreeNode(); });
  if (ZpdDefCDS->IsEmpty() && kind_ != 0) throw Exception(u8(SZpdNoGeneralTemplates));
  updateButtons();
}

// A node at the top level: the filling puts it under its parent.
TTreeNode* TZpdDefDlg::AddTreeNode() { return AddTemplateNode(TheTreeView, ZpdDefCDS.get()); }

TTreeNode* TZpdDefDlg::FindNode(int num) const { return FindTemplateNode(TheTreeView, num); }

// In the dialog of a report kind the general templates are shown but cannot be changed; only the
// kind 0 dialog may edit them. A null node gives false, so callers can pass a missing selection or
// sibling directly.
bool TZpdDefDlg::IsEditable(TTreeNode* node) const {
  return node && (node->ImageIndex() != ZpdGeneralImage || kind_ == 0);
}

// Must run after anything that changes the selection or the shape of the tree. When nothing is
// selected e is false, and the short-circuit keeps n from being dereferenced.
void TZpdDefDlg::updateButtons() {
  TTreeNode* n = TheTreeView->Selected();
  const bool e = IsEditable(n);
  for (TToolButton* b : {btn_Add, btn_Copy, btn_Modify, btn_ModifyContent, btn_Preview, btn_SaveXML}) b->SetEnabled(e);
  // Stays on for general templates too, since a template of the kind can be placed beneath one.
  btn_AddChild->SetEnabled(true);
  btn_Delete->SetEnabled(e && n->Count() == 0);
  // Moving needs an editable neighbour, because the swap rewrites the order of both rows.
  btn_MoveUp->SetEnabled(e && IsEditable(n->GetPrevSibling()));
  btn_MoveDown->SetEnabled(e && IsEditable(n->GetNextSibling()));
  // With no general template yet there is nothing to act on, so Add is the way forward; it needs
  // no selected node and makes a root.
  if (ZpdDefCDS->Active() && ZpdDefCDS->IsEmpty() && kind_ == 0) {
    for (TToolButton* b : {btn_AddChild, btn_Modify, btn_ModifyContent, btn_Delete, btn_Copy, btn_MoveUp,
                           btn_MoveDown, btn_Preview, btn_SaveXML, btn_LoadXML, btn_Exit})
      b->SetEnabled(false);
    btn_Add->SetEnabled(true);
  } else {
    btn_LoadXML->SetEnabled(true);
    btn_Exit->SetEnabled(true);
  }
}

void TZpdDefDlg::TheTreeViewChange(TObject*, TTreeNode*) { updateButtons(); }

// The double click follows the button's state, so it cannot open a template the toolbar refuses.
void TZpdDefDlg::TheTreeViewDblClick(TObject*) {
  if (btn_ModifyContent->Enabled()) btn_ModifyContentClick(btn_ModifyContent);
}

// ---- rows

bool TZpdDefDlg::held(TShiftState keys) const { return KeysHeld && (KeysHeld() & keys) == keys; }

// Makes the node's row the current one, which the field reads and edits of the other methods
// depend on. Call it again after anything that may have moved the cursor, such as another lookup.
// A null node or a row gone from the list raises.
void TZpdDefDlg::locate(TTreeNode* node) {
  if (!node || !ZpdDefCDS->Locate(l1("pt_Num"), NodeNum(node)))
    throw Exception(QString::fromLatin1(SZpdRecordNotFound));
}

// Speaks of the current row, so locate must have run before it.
bool TZpdDefDlg::makerRow() const { return !ZpdDefCDS->FieldByName(l1("pt_OrvaId"))->IsNull(); }

void TZpdDefDlg::changed() {
  if (MainWindow) MainWindow->PrnTmplDefsChanged();
}

// The chord that opens maker rows for a change is Ctrl with Alt; always stands in for it, though
// the warning is still asked.
bool TZpdDefDlg::mayChangeMaker(bool always) { return MayChangeMakerRow(makerRow(), held(kZddCtrl | kZddAlt), always); }

// Adds a row of the dialog's kind and leaves it current, which btn_CopyClick relies on. The number
// is read after the post because it is not set here. A null parent makes a root, and an empty text
// leaves the field unset.
int TZpdDefDlg::AppendTemplate(const QVariant& parentNum, const QString& desc, const QString& dfm) {
  ZpdDefCDS->Append();
  ZpdDefCDS->FieldByName(l1("pt_Desc"))->SetAsString(desc);
  ZpdDefCDS->FieldByName(l1("pt_Kind"))->SetAsInteger(kind_);
  if (!parentNum.isNull())
    ZpdDefCDS->FieldByName(l1("pt_ParentNum"))->SetAsInteger(parentNum.toInt());
  if (!dfm.isEmpty())
    ZpdDefCDS->FieldByName(l1("pt_Dfm"))->SetAsString(dfm);
  PostDefinitionEdit(ZpdDefCDS.get());
  return ZpdDefCDS->FieldByName(l1("pt_Num"))->AsInteger();
}

// As a sibling the new template takes the parent of relative, so beside a root, or with no node at
// all, it becomes a root. The row is posted before the node is made: if the post raises, the tree
// is unchanged. At the end the node goes into editing so the user can replace the default name.
void TZpdDefDlg::addNode(TTreeNode* relative, bool asChild) {
  TTreeNode* parent = asChild ? relative : (relative ? relative->Parent() : nullptr);
  const int num = AppendTemplate(parent ? QVariant(NodeNum(parent)) : QVariant(), u8(SZpdNewTemplate), QString());
  changed();
  TTreeNode* node = TheTreeView->Items()->AddChildObject(parent, u8(SZpdNewTemplate), numData(num));
  const int image = kind_ != 0 ? ZpdKindImage : ZpdGeneralImage;
  node->SetImageIndex(image);
  node->SetSelectedIndex(image);
  TheTreeView->SetSelected(node);
  updateButtons();
  node->EditText();
}

void TZpdDefDlg::btn_AddClick(TObject*) {
  TTreeNode* sel = TheTreeView->Selected();
  // Compares the kind the selection stands for with the dialog's. In a dialog of kind 5, a general
  // node or no selection gives 0 and nothing is added; in the kind 0 dialog the result is 0 either
  // way and the addition goes ahead.
  const int p = sel && sel->ImageIndex() != ZpdGeneralImage ? kind_ : 0;
  if (p != kind_) return;
  addNode(sel, false);
}

void TZpdDefDlg::btn_AddChildClick(TObject*) {
  // Any selected node will do as parent, a general template included.
  if (TTreeNode* sel = TheTreeView->Selected()) addNode(sel, true);
}

// Copies name, parent and text of the selected row but not its maker number, so the copy is an
// ordinary row. The values are read before AppendTemplate moves to the new row, and afterwards
// that new row is current.
bool TZpdDefDlg::DuplicateTemplate() {
  if (ShowMessageDlg(u8(SZpdConfirmCopy), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes) return false;
  locate(TheTreeView->Selected());
  const QVariant parent = ZpdDefCDS->FieldByName(l1("pt_ParentNum"))->Value();
  const QString desc = u8(SFormDefCopyPrefix) + ZpdDefCDS->FieldByName(l1("pt_Desc"))->AsString();
  AppendTemplate(parent, desc, ZpdDefCDS->FieldByName(l1("pt_Dfm"))->AsString());
  return true;
}

void TZpdDefDlg::btn_CopyClick(TObject*) {
  TTreeNode* sel = TheTreeView->Selected();
  if (!IsEditable(sel) || !DuplicateTemplate()) return;
  changed();
  // The fields now belong to the copy, not to sel. Only the template itself is copied; children of
  // the original stay with it.
  TTreeNode* node =
      TheTreeView->Items()->AddChildObject(sel->Parent(), ZpdDefCDS->FieldByName(l1("pt_Desc"))->AsString(),
                                           numData(ZpdDefCDS->FieldByName(l1("pt_Num"))->AsInteger()));
  node->SetImageIndex(sel->ImageIndex());
  node->SetSelectedIndex(sel->ImageIndex());
  TheTreeView->SetSelected(node);
  updateButtons();
  node->EditText();
}

void TZpdDefDlg::btn_ModifyClick(TObject*) {
  if (TTreeNode* sel = TheTreeView->Selected()) sel->EditText();
}

void TZpdDefDlg::TheTreeViewEditing(TObject*, TTreeNode* node, bool& allowEdit) {
  // Refusal is the default, so a row that cannot be found, or an exception shown to the user,
  // leaves the name closed to editing.
  allowEdit = false;
  if (!IsEditable(node)) return;
  RunShowingException([&] {
    locate(node);
    allowEdit = mayChangeMaker(false);
  });
}

void TZpdDefDlg::TheTreeViewEdited(TObject*, TTreeNode* node, QString& text) {
  if (text.isEmpty()) throw Exception(u8(SZpdNoName));
  locate(node);
  ZpdDefCDS->Edit();
  ZpdDefCDS->FieldByName(l1("pt_Desc"))->SetAsString(text);
  PostDefinitionEdit(ZpdDefCDS.get());
  text = ZpdNodeText(text, ZpdDefCDS->FieldByName(l1("pt_OrvaId"))->Value());
}

// Runs from within Delete while the doomed row is still current, so makerRow describes that row.
void TZpdDefDlg::ZpdDefCDSBeforeDelete() { CheckDefinitionDelete(ZpdDeleteFacility, makerRow(), u8(SZpdConfirmDelete)); }

void TZpdDefDlg::btn_DeleteClick(TObject*) {
  TTreeNode* sel = TheTreeView->Selected();
  if (!sel) return;
  // Children are refused here as well as through the button state, because their rows would be
  // left naming a parent that is gone.
  if (sel->Count() > 0) throw Exception(u8(SZpdNoDeleteWithChildren));
  const int num = NodeNum(sel);
  locate(sel);
  ZpdDefCDS->Delete();
  changed();
  // The row is looked up again by its saved number to learn whether the deletion held. Only when
  // it is really gone does the node go too; otherwise tree and list stay in step.
  if (!ZpdDefCDS->Locate(l1("pt_Num"), num)) {
    sel->Delete();
    if (ZpdDefCDS->IsEmpty() && kind_ != 0) throw Exception(u8(SZpdNoGeneralTemplates));
  }
  updateButtons();
}

// Exchanges the order values of two siblings and then moves a in front of b, so a must be the one
// directly after b. With orders 20 for a and 10 for b, a ends with 10 and b with 20.
void TZpdDefDlg::swap(TTreeNode* a, TTreeNode* b) {
  TTreeNode* selected = TheTreeView->Selected();
  locate(a);
  const QVariant orderA = ZpdDefCDS->FieldByName(l1("pt_Order"))->Value();
  locate(b);
  const QVariant orderB = ZpdDefCDS->FieldByName(l1("pt_Order"))->Value();
  // Both posts reach the server in one apply.
  ZpdDefCDS->AutoApply = false;
  // Switches automatic applying back on at every exit, so later edits are stored one by one again.
  struct Restore {
    TOrvaCDS* ds;
    ~Restore() { ds->AutoApply = true; }
  } restore{ZpdDefCDS.get()};
  try {
    locate(a);
    ZpdDefCDS->Edit();
    ZpdDefCDS->FieldByName(l1("pt_Order"))->SetValue(orderB);
    ZpdDefCDS->Post();
    locate(b);
    ZpdDefCDS->Edit();
    ZpdDefCDS->FieldByName(l1("pt_Order"))->SetValue(orderA);
    ZpdDefCDS->Post();
  } catch (...) {
    // An edit still open has to be cancelled before the pending changes are dropped. Both rows
    // then have their old order, also when the first had already been posted locally.
    if (ZpdDefCDS->State() == TDataSetState::dsEdit) ZpdDefCDS->Cancel();
    ZpdDefCDS->CancelUpdates();
    throw;
  }
  // Any error reported by the apply undoes both local changes and leaves the tree as it was, so
  // the nodes never show an order that was not stored.
  if (ZpdDefCDS->ApplyUpdates(0) > 0) {
    ZpdDefCDS->CancelUpdates();
    return;
  }
  // The expanded state and the selection are remembered and set again around the move, so the user
  // sees the same node selected in its new place.
  const bool expanded = a->Expanded();
  a->MoveBefore(b);
  a->SetExpanded(expanded);
  TheTreeView->SetSelected(selected);
  changed();
  updateButtons();
}

void TZpdDefDlg::btn_MoveUpClick(TObject*) {
  TTreeNode* sel = TheTreeView->Selected();
  // The first sibling has no predecessor; IsEditable gives false for null, so that case ends here
  // as well.
  if (!IsEditable(sel) || !IsEditable(sel->GetPrevSibling())) return;
  swap(sel, sel->GetPrevSibling());
}

void TZpdDefDlg::btn_MoveDownClick(TObject*) {
  TTreeNode* sel = TheTreeView->Selected();
  if (!IsEditable(sel) || !IsEditable(sel->GetNextSibling())) return;
  // Moving down is the same swap seen from the neighbour: the next node moves up in front of the
  // selected one.
  swap(sel->GetNextSibling(), sel);
}

// Roots stay roots, and rows with a maker number keep their place; general templates can be
// dragged only in the kind 0 dialog. Although const, the method moves the list's cursor to the
// node's row.
bool TZpdDefDlg::CanDrag(TTreeNode* node) const {
  if (!node || !node->Parent() || !IsEditable(node)) return false;
  if (!ZpdDefCDS->Locate(l1("pt_Num"), NodeNum(node)))
    return false;
  return ZpdDefCDS->FieldByName(l1("pt_OrvaId"))->IsNull();
}

// Dropping on the present parent would change nothing. Dropping on the node itself or below it
// would close a cycle, and the subtree test covers both cases.
bool TZpdDefDlg::CanDrop(TTreeNode* dragged, TTreeNode* target) const {
  return dragged && target && target != dragged->Parent() && !IsInSubtree(target, dragged);
}

// Repeats the drag and drop tests itself, so it can be called without the mouse events having
// filtered the nodes.
void TZpdDefDlg::DropOn(TTreeNode* dragged, TTreeNode* target) {
  if (!CanDrag(dragged) || !CanDrop(dragged, target)) return;
  const QString question = u8(SZpdConfirmReparent).arg(dragged->Parent()->Text(), target->Text(), dragged->Text());
  if (ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes) return;
  locate(dragged);
  ZpdDefCDS->Edit();
  ZpdDefCDS->FieldByName(l1("pt_ParentNum"))->SetAsInteger(NodeNum(target));
  PostDefinitionEdit(ZpdDefCDS.get());
  // A refusal of the server leaves the row, and so the node, where it was.
  locate(dragged);
  // Compares the row as it stands after the post. If it still names another parent, the node is
  // not moved and the main window is not told.
  if (ZpdDefCDS->FieldByName(l1("pt_ParentNum"))->AsInteger() != NodeNum(target))
    return;
  dragged->MoveTo(target);
  changed();
  updateButtons();
}

// ---- content

bool TZpdDefDlg::GetSelectedTemplate(TComponent* form, QString& dfm, QString& desc) {
  // Brings form to the state the selected template builds on, by reading the texts of its
  // ancestors into it. The template's own text is returned in dfm but not read, which leaves the
  // caller free to treat it separately. Returns false, with nothing touched, when no node is
  // selected.
  TTreeNode* sel = TheTreeView->Selected();
  if (!sel) return false;
  locate(sel);
  dfm = ZpdDefCDS->FieldByName(l1("pt_Dfm"))->AsString();
  desc = ZpdDefCDS->FieldByName(l1("pt_Desc"))->AsString();
  // The ancestors' texts, nearest first; a parent missing from the list,
  // or one already met (a cycle), ends the chain.
  QStringList texts;
  std::set<int> seen{NodeNum(sel)};
  QVariant parent = ZpdDefCDS->FieldByName(l1("pt_ParentNum"))->Value();
  while (!parent.isNull() && seen.insert(parent.toInt()).second && ZpdDefCDS->Locate(l1("pt_Num"), parent.toInt())) {
    texts << ZpdDefCDS->FieldByName(l1("pt_Dfm"))->AsString();
    parent = ZpdDefCDS->FieldByName(l1("pt_ParentNum"))->Value();
  }
  // Reads from the farthest ancestor to the nearest, so that nearer texts override. For template 9
  // under 5 under 2 the list holds the texts of 5 and 2, and 2 is read first. Ancestors without a
  // text are skipped.
  for (qsizetype i = texts.size() - 1; i >= 0; --i)
    if (!texts[i].isEmpty()) ReadTemplateDfmText(texts[i], form, FindComponentInstance);
  // The walk left the cursor on an ancestor; callers count on the selected row being current
  // again.
  locate(sel);
  return true;
}

// Produces the form the design is compared with: the template class's own layout, taken over as
// text, plus the ancestors' changes. The template object is freed as soon as its text is taken.
// The caller owns the returned form, and dfm receives the template's own text for the designer to
// read on top.
TComponent* TZpdDefDlg::CreateBaseForm(QString& dfm) {
  QString baseText;
  {
    TPrnTemplate* unbound = TemplateClass(nullptr, DataDef);
    struct Free {
      TPrnTemplate* t;
      ~Free() { t->Free(); }
    } free{unbound};
    unbound->ScrollTo(unbound->ScrollX(), 0);
    baseText = ComponentToDfmText(unbound, nullptr);
  }
  auto* form = Create<TRAFDForm>(nullptr);
  try {
    ReadTemplateDfmText(baseText, form, FindComponentInstance);
    QString desc;
    GetSelectedTemplate(form, dfm, desc);
  } catch (...) {
    form->Free();
    throw;
  }
  form->SetCaption(GetEditCaption(0));
  return form;
}

// Finds the row afresh, because it is called from the design window and the cursor may have moved
// since that window opened.
void TZpdDefDlg::StoreTemplateText(const QString& text) {
  locate(TheTreeView->Selected());
  ZpdDefCDS->Edit();
  ZpdDefCDS->FieldByName(l1("pt_Dfm"))->SetAsString(text);
  PostDefinitionEdit(ZpdDefCDS.get());
}

// Runs the design window modally over a base form that stays the caller's, so baseForm must live
// until this returns.
void TZpdDefDlg::DesignTemplate(TComponent* baseForm, const QString& dfm) {
  std::unique_ptr<TZpdCmdForm, void (*)(TZpdCmdForm*)> window(Create<TZpdCmdForm>(this, this),
                                                              [](TZpdCmdForm* w) { w->Free(); });
  window->SetDesignForm(baseForm);
  window->DfmText = dfm;
  TZpdCmdForm* w = window.get();
  w->btn_Save->OnClick = [this, w](TObject*) {
    RunShowingException([&] {
      StoreTemplateText(w->GetDesignText());
      // Reached only when storing succeeded; after an error the button stays enabled and the user
      // can try again.
      w->btn_Save->SetEnabled(false);
    });
  };
  window->ShowModal();
}

void TZpdDefDlg::btn_ModifyContentClick(TObject*) {
  TTreeNode* sel = TheTreeView->Selected();
  if (!TemplateClass || !sel) return;
  locate(sel);
  // Ctrl with Shift turns the click into a switch of the maker mark and ends there, without
  // opening the design. The row is located again before its new mark is shown in the node's text.
  if (held(kZddCtrl | kZddShift)) {
    ToggleMakerMark(ZpdDefCDS.get(), "pt_OrvaId", "pt_Num");
    locate(sel);
    sel->SetText(ZpdNodeText(ZpdDefCDS->FieldByName(l1("pt_Desc"))->AsString(),
                             ZpdDefCDS->FieldByName(l1("pt_OrvaId"))->Value()));
    return;
  }
  // In the dialog of general templates the warning alone guards a maker row; in the others the
  // Ctrl and Alt chord is needed as well.
  if (!mayChangeMaker(kind_ == 0)) return;
  changed();
  QString dfm;
  TComponent* base = CreateBaseForm(dfm);
  // Frees the base form after DesignTemplate has returned, by which time the window that used it
  // is gone.
  struct Free {
    TComponent* c;
    ~Free() { c->Free(); }
  } free{base};
  DesignTemplate(base, dfm);
}

// Unlike the design, the preview uses a real object of the template class: ancestors first, then
// the template's own text, if any. On an error the object is freed here; otherwise it belongs to
// the caller.
TPrnTemplate* TZpdDefDlg::CreatePreviewTemplate() {
  TPrnTemplate* tmpl = TemplateClass(nullptr, DataDef);
  try {
    QString dfm, desc;
    if (GetSelectedTemplate(tmpl, dfm, desc) && !dfm.isEmpty()) ReadTemplateDfmText(dfm, tmpl, FindComponentInstance);
    if (tmpl->Report) tmpl->Report->DesignPreview = true;
  } catch (...) {
    tmpl->Free();
    throw;
  }
  return tmpl;
}

void TZpdDefDlg::ShowPreview(TPrnTemplate* tmpl) {
  if (tmpl->Report) tmpl->Report->Preview();
}

void TZpdDefDlg::btn_PreviewClick(TObject*) {
  TTreeNode* sel = TheTreeView->Selected();
  if (!TemplateClass || !sel) return;
  // With Ctrl held the button asks for a new kind for the row instead of showing the preview.
  if (held(kZddCtrl)) {
    locate(sel);
    AskRowKind(ZpdDefCDS.get(), "pt_Kind", QStringLiteral("Change Zpd Kind"), QStringLiteral("Zpd Kind: "));
    return;
  }
  TPrnTemplate* tmpl = CreatePreviewTemplate();
  struct Free {
    TPrnTemplate* t;
    ~Free() { t->Free(); }
  } free{tmpl};
  ShowPreview(tmpl);
}

void TZpdDefDlg::ShowTemplateText(const QString& text) { ShowDfmText(text); }

void TZpdDefDlg::btn_ExitClick(TObject*) {
  // With Ctrl held the dialog stays open and the stored text of the selected template is shown, if
  // one is selected.
  if (held(kZddCtrl)) {
    if (TTreeNode* sel = TheTreeView->Selected()) {
      locate(sel);
      ShowTemplateText(ZpdDefCDS->FieldByName(l1("pt_Dfm"))->AsString());
    }
    return;
  }
  Close();
}

// ---- exchange files

void TZpdDefDlg::SaveToXMLFile(const QString& fileName) {
  // Builds the whole document in memory and saves it as the last step, so a template that cannot
  // be exported raises before the file is written.
  locate(TheTreeView->Selected());
  THourGlass hourGlass;
  TDOMDocument doc;
  const QString name = ZpdDefCDS->FieldByName(l1("pt_Desc"))->AsString();
  const TDOMNode root = StartExchangeFile(doc, u8(SZpdFileDesc).arg(groupName_, name));
  const TDOMNode zpd = doc.createElement(QStringLiteral("_Zpd"));
  const QVariant parent = ZpdDefCDS->FieldByName(l1("pt_ParentNum"))->Value();
  // A template without a parent may exist only in kind 0 and is marked as root. Others refer to
  // their parent by maker number and name, the two things LoadFromXMLFile can work with.
  if (parent.isNull()) {
    if (kind_ != 0) throw Exception(QString::fromLatin1(SZpdRootWithKind));
    zpd.setAttribute(QStringLiteral("IsRoot"), -1);
  } else {
    WriteTemplateReference(zpd, parent.toInt(), "ParentNId", "ParentName", u8(SZpdParentNotFound));
  }
  WriteDefinitionElement(doc, zpd, ZpdDefCDS->FieldByName(l1("pt_OrvaId"))->AsInteger(), name, kind_,
                         ZpdDefCDS->FieldByName(l1("pt_Dfm"))->AsString());
  WriteXMLAttributes(const_cast<TDOMNode&>(zpd));
  root.appendChild(zpd);
  doc.save(fileName);
}

bool TZpdDefDlg::SelectParent(const QString& name, const QString& parentName, int& parentNum) {
  return SelectParentForXMLZpd(name, parentName, kind_, parentNum, ZpdDefCDS->AppServer);
}

// Imports in two stages. First the file is checked in full: kind, name, a trial read of the text,
// the maker numbers of the template and its parent. Then the user is asked and one row is written,
// either over the row with the same maker number or as a new one. The first Edit or Append here
// comes after the user's Yes, so a refusal before that leaves the list's rows as they were.
void TZpdDefDlg::LoadFromXMLFile(const QString& fileName) {
  TDOMDocument doc;
  TDOMNode zpd = OpenExchangeFile(doc, fileName, QStringLiteral("_Zpd"), kind_, u8(SZpdFileOtherKind).arg(groupName_));
  TOrvaCltApp* app = OrvaCltApp();
  const bool isRoot = GetXMLAttrInt(zpd, QStringLiteral("IsRoot")) != 0;
  // The same rule as on export: a root belongs to kind 0.
  if (isRoot && kind_ != 0) throw Exception(QString::fromLatin1(SZpdRootWithKind));
  const QString name = GetXMLAttrStr(zpd, QStringLiteral("Name"));
  if (name.isEmpty()) throw Exception(u8(SZpdFileNoName));
  // The text is outside input: it must read onto the template class's
  // form under the stored templates' filter and limits before anything is
  // stored, and it makes no definitions of its own.
  const QString dfm = GetXMLNodeText(zpd, QStringLiteral("_Dfm"));
  CheckImportedText(dfm, [this](const QString& text) {
    auto* scratch = Create<TRAFDForm>(nullptr);
    struct Free {
      TComponent* c;
      ~Free() { c->Free(); }
    } free{scratch};
    ReadTemplateDfmText(text, scratch, FindComponentInstance);
  });
  const int nid = GetXMLAttrInt(zpd, QStringLiteral("NId"));
  bool replacing = false;
  int replacedNum = 0;
  // A maker number already known to the application makes the import a replacement, provided the
  // stored template has this dialog's kind and is in its list. An unknown number is kept for the
  // new row.
  if (nid > 0 && app) {
    int storedKind = 0;
    if (app->FindPrnTemplateByOrvaId(nid, storedKind, replacedNum)) {
      if (storedKind != kind_) throw Exception(u8(SZpdFileMakerOtherKind));
      if (!ZpdDefCDS->Locate(l1("pt_OrvaId"), nid))
        throw Exception(u8(SZpdFileMakerNotListed));
      replacedNum = ZpdDefCDS->FieldByName(l1("pt_Num"))->AsInteger();
      replacing = true;
    }
  }
  const QString parentName = GetXMLAttrStr(zpd, QStringLiteral("ParentName"));
  int parentNum = 0;
  if (!isRoot) {
    // A parent given by maker number must exist and be either general or of the dialog's kind.
    // When the file has no such number, parentNum stays 0: a replacement then keeps its present
    // parent, and a new template has the user choose one.
    if (const int parentNid = GetXMLAttrInt(zpd, QStringLiteral("ParentNId")); parentNid > 0) {
      int parentKind = 0;
      if (!app || !app->FindPrnTemplateByOrvaId(parentNid, parentKind, parentNum))
        throw Exception(u8(SZpdFileNoMakerParent) + u8(SZpdFileTemplateName).arg(parentName));
      if (parentKind != 0 && parentKind != kind_) throw Exception(u8(SZpdFileMakerOtherKind));
    }
  }
  CheckXMLImport(doc);
  if (replacing) {
    TTreeNode* node = FindNode(replacedNum);
    TTreeNode* parentNode = parentNum > 0 ? FindNode(parentNum) : nullptr;
    // Both nodes are required before the question is put, because the tree has to be updated once
    // the row is stored.
    if (!node || (parentNum > 0 && !parentNode)) throw Exception(u8(SZpdFileMakerNotListed));
    if (ShowMessageDlg(u8(SZpdFileReplace) + u8(SZpdFileTemplateName).arg(name), mtWarning,
                       MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      return;
    locate(node);
    const QVariant oldParent = ZpdDefCDS->FieldByName(l1("pt_ParentNum"))->Value();
    ZpdDefCDS->Edit();
    PostDefinitionFields(ZpdDefCDS.get(), [&] {
      ZpdDefCDS->FieldByName(l1("pt_Desc"))->SetAsString(name);
      // Three outcomes: a root loses a parent it had, a different known parent replaces the old
      // one, and otherwise the field is not written. With an old parent of 5 and parentNum 0 the
      // row stays under 5.
      if (isRoot && !oldParent.isNull())
        ZpdDefCDS->FieldByName(l1("pt_ParentNum"))->Clear();
      else if (!isRoot && parentNum > 0 && oldParent.toInt() != parentNum)
        ZpdDefCDS->FieldByName(l1("pt_ParentNum"))->SetAsInteger(parentNum);
      // An empty text in the file clears the stored one, so the row matches the file and does not
      // keep its former content.
      if (dfm.isEmpty())
        ZpdDefCDS->FieldByName(l1("pt_Dfm"))->Clear();
      else
        ZpdDefCDS->FieldByName(l1("pt_Dfm"))->SetAsString(dfm);
      ReadXMLAttributes(true, zpd);
    });
    locate(node);
    node->SetText(ZpdNodeText(name, nid));
    const QVariant newParent = ZpdDefCDS->FieldByName(l1("pt_ParentNum"))->Value();
    // The target is taken from the stored row, not from the file, so the node follows what was
    // really saved. A null parent moves it to the top level.
    if (newParent != oldParent) node->MoveTo(newParent.isNull() ? nullptr : FindNode(newParent.toInt()));
    TheTreeView->SetSelected(node);
  } else {
    if (ShowMessageDlg(u8(SZpdFileImport) + u8(SZpdFileTemplateName).arg(name), mtConfirmation,
                       MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      return;
    if (!isRoot && parentNum <= 0) {
      int chosen = 0;
      // Cancelling the choice ends the import before a row is appended.
      if (!SelectParent(name, parentName, chosen) || chosen <= 0) return;
      parentNum = chosen;
    }
    ZpdDefCDS->Append();
    PostDefinitionFields(ZpdDefCDS.get(), [&] {
      ZpdDefCDS->FieldByName(l1("pt_Desc"))->SetAsString(name);
      ZpdDefCDS->FieldByName(l1("pt_Kind"))->SetAsInteger(kind_);
      if (nid > 0)
        ZpdDefCDS->FieldByName(l1("pt_OrvaId"))->SetAsInteger(nid);
      if (!isRoot)
        ZpdDefCDS->FieldByName(l1("pt_ParentNum"))->SetAsInteger(parentNum);
      if (!dfm.isEmpty())
        ZpdDefCDS->FieldByName(l1("pt_Dfm"))->SetAsString(dfm);
      ReadXMLAttributes(false, zpd);
    });
    // Reads the current row, which is the one just posted, so nothing may move the cursor between
    // the post and this call.
    TTreeNode* node = AddTreeNode();
    if (!isRoot)
      if (TTreeNode* p = FindNode(parentNum)) node->MoveTo(p);
    TheTreeView->SetSelected(node);
  }
  changed();
  updateButtons();
}

void TZpdDefDlg::btn_SaveXMLClick(TObject*) {
  if (!TheTreeView->Selected()) return;
  // Looked up before the file dialog opens, so a vanished row is reported before the user has
  // picked a name.
  locate(TheTreeView->Selected());
  QString fileName;
  if (!ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Save, {}, ShowXMLPreview)) return;
  SaveToXMLFile(fileName);
}

void TZpdDefDlg::btn_LoadXMLClick(TObject*) {
  QString fileName;
  if (!ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Open, {}, ShowXMLPreview)) return;
  LoadFromXMLFile(fileName);
}

// ---- opening

TZpdDefDlg* OpenPrnTemplateDlg(TParentMainForm* mainWindow, TDataDef* dataDef, int kind,
                               TPrnTemplateFactory templateClass, const QString& groupName) {
  TOrvaCltApp* app = OrvaCltApp();
  // No data definition means the general templates, and these need a right of their own. Without
  // an application object there is nothing to ask and the dialog has no server either.
  if (!dataDef && app) app->RequireRight(ZpdGeneralFacility);
  // The function passed in creates the dialog when it is called. It moves templateClass into the
  // dialog, so it is good for a single call.
  return OpenKindDefinitionDlg<TZpdDefDlg>(mainWindow, kind, [&] {
    IAppServer* broker = app ? static_cast<IAppServer*>(app->DCOMConn()) : nullptr;
    auto* dlg =
        Create<TZpdDefDlg>(static_cast<TComponent*>(mainWindow), std::move(templateClass), kind, dataDef, broker);
    // Replaces the name the dialog took from its data definition while it was being created; an
    // empty name keeps that one.
    if (!groupName.isEmpty()) dlg->SetGroupName(groupName);
    return dlg;
  });
}

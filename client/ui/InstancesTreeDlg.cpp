/*
 * Lets the user add, rename, edit, copy, delete, reorder, drag and exchange by XML file the
 * instances shown in the inherited tree. Each change goes to the server first and to the node only
 * after that call returns, so a raised refusal leaves the tree as it was. A definition is stored
 * as its difference from its ancestors, which LoadInstanceInto puts together again for editing.
 * The dialog opens either modelessly, one per class name, or modally to pick an instance.
 */
#include "client/ui/InstancesTreeDlg.h"

#include "client/ui/DfmViewForm.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "client/ui/OrvaInstance.h"
#include "client/ui/SelectParentInsDlg.h"
#include "controls/ZfdTypes.h"
#include "core/OrvaHU.h"
#include "core/XMLUtils.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"

#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <memory>

static void initInstancesTreeDlgResources() { Q_INIT_RESOURCE(clientforms); }

namespace {

constexpr quint16 VK_RETURN_KEY = 13;
constexpr quint16 VK_F2_KEY = 113;

// The file of one instance is small: its text is at most 60000 characters.
constexpr int64_t MaxInstanceFileSize = 1024 * 1024;
constexpr int MaxInstanceFileDepth = 8;

QString fmt(const char* format, const QVariantList& args) { return Format(QString::fromUtf8(format), args); }

bool askYesNo(const QString& text, TMsgDlgType type) {
  return ShowMessageDlg(text, type, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// The hourglass while the server works, the old cursor back afterwards.
class TBusyCursor {
 public:
  // The cursor is restored by the destructor, so an exception or an early return cannot leave the
  // hourglass on.
  TBusyCursor() : old_(Screen::Cursor()) { Screen::SetCursor(crHourGlass); }
  ~TBusyCursor() { Screen::SetCursor(old_); }

 private:
  int old_;
};

// Objects of the dialog's class, freed however the work ends.
struct TComponentFree {
  void operator()(TComponent* c) const {
    if (c)
      c->Free();
  }
};
using TOwnedComponent = std::unique_ptr<TComponent, TComponentFree>;

// True for the ancestor itself as well as for everything below it.
bool itdIsInside(TTreeNode* node, TTreeNode* ancestor) {
  for (TTreeNode* p = node; p; p = p->Parent())
    if (p == ancestor)
      return true;
  return false;
}

// The open instances dialogs by class name: at most one each.
QHash<QString, QPointer<QWidget>>& openDialogs() {
  // A QPointer turns null when its window is destroyed, so the entry of a closed dialog simply
  // reads as none open.
  static QHash<QString, QPointer<QWidget>> dialogs;
  return dialogs;
}

TInstancesTreeDlg* createDialog(const TClassInfo& dialogClass) {
  TComponent* c = dialogClass.CreateInstance(nullptr);
  auto* dlg = dynamic_cast<TInstancesTreeDlg*>(c);
  // An object of the wrong class is freed before the error is raised, as no caller ever receives
  // it.
  if (!dlg) {
    if (c)
      c->Free();
    throw Exception(QStringLiteral("%1 is no instances tree dialog.").arg(dialogClass.Name));
  }
  return dlg;
}

}  // namespace

VIVUR_DEFINE_CLASS(TInstancesTreeDlg, TInstancesTreeBaseDlg, CreatableFactory<TInstancesTreeDlg>(),
                   [](TClassBuilder<TInstancesTreeDlg>& b) {
                     using D = TInstancesTreeDlg;
                     b.MemberField("tb_OrvaDef", &D::tb_OrvaDef);
                     b.MemberField("btn_Add", &D::btn_Add);
                     b.MemberField("btn_AddChild", &D::btn_AddChild);
                     b.MemberField("btn_ModifyName", &D::btn_ModifyName);
                     b.MemberField("btn_Modify", &D::btn_Modify);
                     b.MemberField("btn_Delete", &D::btn_Delete);
                     b.MemberField("btn_Copy", &D::btn_Copy);
                     b.MemberField("btn_MoveUp", &D::btn_MoveUp);
                     b.MemberField("btn_MoveDown", &D::btn_MoveDown);
                     b.MemberField("btn_SaveXML", &D::btn_SaveXML);
                     b.MemberField("btn_LoadXML", &D::btn_LoadXML);
                     b.MemberField("btn_Preview", &D::btn_Preview);
                     b.MemberField("btn_Select", &D::btn_Select);
                     b.MemberField("btn_Exit", &D::btn_Exit);
                     b.Method("TheTreeViewChange", &D::TheTreeViewChange);
                     b.Method("TheTreeViewEditing", &D::TheTreeViewEditing);
                     b.Method("TheTreeViewEdited", &D::TheTreeViewEdited);
                     b.Method("TheTreeViewDblClick", &D::TheTreeViewDblClick);
                     b.Method("TheTreeViewKeyDown", &D::TheTreeViewKeyDown);
                     b.Method("TheTreeViewStartDrag", &D::TheTreeViewStartDrag);
                     b.Method("TheTreeViewDragOver", &D::TheTreeViewDragOver);
                     b.Method("TheTreeViewDragDrop", &D::TheTreeViewDragDrop);
                     b.Method("TheTreeViewEndDrag", &D::TheTreeViewEndDrag);
                     b.Method("btn_AddClick", &D::btn_AddClick);
                     b.Method("btn_ModifyNameClick", &D::btn_ModifyNameClick);
                     b.Method("btn_ModifyClick", &D::btn_ModifyClick);
                     b.Method("btn_DeleteClick", &D::btn_DeleteClick);
                     b.Method("btn_CopyClick", &D::btn_CopyClick);
                     b.Method("btn_MoveClick", &D::btn_MoveClick);
                     b.Method("btn_SaveXMLClick", &D::btn_SaveXMLClick);
                     b.Method("btn_LoadXMLClick", &D::btn_LoadXMLClick);
                     b.Method("btn_SelectClick", &D::btn_SelectClick);
                     b.Method("btn_ExitClick", &D::btn_ExitClick);
                   })

QStringList TInstancesTreeDlg::DfmResources() const {
  initInstancesTreeDlgResources();
  // The inherited form text must come first, since the second one builds on the controls it
  // creates.
  return TInstancesTreeBaseDlg::DfmResources() << DfmResourceText(QStringLiteral(":/clientforms/TInstancesTreeDlg.dfm"));
}

void TInstancesTreeDlg::Loaded() {
  TInstancesTreeBaseDlg::Loaded();
  // Each of the form's texts ends with this; the tool bar comes with the last.
  if (tb_OrvaDef)
    tb_OrvaDef->SetImages(OrvaImages()->imgl_InstancesToolBar);
}

void TInstancesTreeDlg::SetUp(const QString& className, const QString& kindTitle, bool selectMode) {
  // The base loads the tree and selects its first node, and the button states below depend on that
  // selection.
  TInstancesTreeBaseDlg::SetUp(className, kindTitle, selectMode);
  btn_Select->SetVisible(SelectMode);
  updateButtons();
}

TInsNode* TInstancesTreeDlg::SelectedNode() const { return dynamic_cast<TInsNode*>(TheTreeView->Selected()); }

// ---- button states

void TInstancesTreeDlg::TheTreeViewChange(TObject*, TTreeNode*) { updateButtons(); }

void TInstancesTreeDlg::updateButtons() {
  TTreeNode* node = TheTreeView->Selected();
  // CanModifyNode answers false for null, so a true m also guarantees that node can be
  // dereferenced below.
  const bool m = CanModifyNode(node, false);
  btn_Add->SetEnabled(true);
  btn_AddChild->SetEnabled(node != nullptr);
  // The test is made without forEditing, so shipped definitions keep these buttons; the question
  // about changing one comes only when editing starts.
  for (TToolButton* b : {btn_ModifyName, btn_Modify, btn_Copy, btn_Preview, btn_SaveXML, btn_Select})
    b->SetEnabled(m);
  btn_Delete->SetEnabled(m && node->Count() == 0);
  // A missing sibling is null and so refused, which disables the button at either end of a level,
  // or next to a root.
  btn_MoveUp->SetEnabled(m && CanModifyNode(node->GetPrevSibling(), false));
  btn_MoveDown->SetEnabled(m && CanModifyNode(node->GetNextSibling(), false));
}

// ---- add, rename, copy, delete

int TInstancesTreeDlg::InsertInstance(int parentKey, const QString& name, const QString& dfm, int userData, int orvaId) {
  return OrvaCltApp()->InsertInstance(parentKey, name, InsClassName, dfm, userData, orvaId);
}

void TInstancesTreeDlg::btn_AddClick(TObject* sender) {
  CheckModifyRight();
  TInsNode* selected = SelectedNode();
  // The plain add button makes a sibling of the selected node, the other a child of it. With
  // nothing selected the plain one adds at the top level.
  TTreeNode* parentNode = nullptr;
  int parentKey = 0;
  if (sender == btn_AddChild) {
    if (!selected)
      return;
    parentNode = selected;
    parentKey = selected->InsKey;
  } else if (selected) {
    parentNode = selected->Parent();
    parentKey = selected->InsParentKey;
  }
  auto* parentIns = dynamic_cast<TInsNode*>(parentNode);
  // A new child starts with its parent's user data, and a top-level one with 0.
  const int userData = parentIns ? parentIns->InsUserData : 0;
  const QString name = fmt(SInsNewName, {KindTitle});
  const int key = InsertInstance(parentKey, name, QString(), userData, 0);
  // The new key also serves as the node's order: key 57 gives InsOrder 57.
  TInsNode* node = AddInsNode(parentNode, key, false, name, userData, 0, parentKey, key);
  node->MakeVisible();
  TheTreeView->SetSelected(node);
  // Opens the label for typing at once, so that the generated name can be replaced;
  // TheTreeViewEdited then stores it.
  node->EditText();
}

void TInstancesTreeDlg::btn_ModifyNameClick(TObject*) {
  CheckModifyRight();
  if (TInsNode* node = SelectedNode())
    node->EditText();
}

void TInstancesTreeDlg::TheTreeViewEditing(TObject*, TTreeNode* node, bool& allowEdit) {
  // Every start of label editing passes here, whether from a button, F2 or the tree itself, so the
  // right and the question for shipped definitions are checked in one place.
  allowEdit = HasModifyRight() && CanModifyNode(node, true);
}

void TInstancesTreeDlg::TheTreeViewEdited(TObject*, TTreeNode* node, QString& s) {
  auto* n = dynamic_cast<TInsNode*>(node);
  if (!n)
    return;
  // The label of a shipped definition carries its maker identifier, which
  // is no part of its name.
  QString name = s;
  // With identifier 12 the label "Tax - [12]" is stored as "Tax". A user who removed the suffix
  // while typing loses nothing, since it is cut only when present.
  const QString suffix = Format(QString::fromUtf8(SInsMakerIdSuffix), {n->InsOrvaId});
  if (n->InsOrvaId > 0 && name.endsWith(suffix))
    name.chop(suffix.size());
  // Tested after the cut, so a label holding nothing but the suffix also counts as nameless.
  if (name.isEmpty())
    throw Exception(fmt(SInsNoName, {KindTitle}));
  OrvaCltApp()->RenameInstance(n->InsKey, name);
  n->InsName = name;
  // The label is rebuilt from the stored name, which puts the suffix of a shipped definition back.
  s = n->GetCaption();
}

void TInstancesTreeDlg::btn_CopyClick(TObject*) {
  CheckModifyRight();
  TInsNode* node = SelectedNode();
  if (!CanModifyNode(node, false))
    return;
  // The stored text holds only differences from the ancestors. It can be copied unchanged because
  // the copy gets the same parent and so inherits the same state.
  const QString text = OrvaCltApp()->ReadInstanceDfm(KindTitle, node->InsKey);
  const QString name = QString::fromUtf8(SInsCopyPrefix) + node->InsName;
  // A copy is the user's own: it never carries a maker identifier.
  const int key = InsertInstance(node->InsParentKey, name, text, node->InsUserData, 0);
  TInsNode* copy = AddInsNode(node->Parent(), key, false, name, node->InsUserData, 0, node->InsParentKey, key);
  TheTreeView->SetSelected(copy);
  copy->EditText();
}

void TInstancesTreeDlg::btn_DeleteClick(TObject*) {
  CheckModifyRight();
  TInsNode* node = SelectedNode();
  if (!CanModifyNode(node, false))
    return;
  // The delete button stays enabled for shipped definitions, so this is where they are refused;
  // Ctrl and Alt make no exception here.
  if (node->InsOrvaId > 0)
    throw Exception(fmt(SInsBaseDefNoDelete, {KindTitle}));
  // Deleting a parent would leave its children without the state they inherit, so they have to go
  // first.
  if (node->Count() > 0)
    throw Exception(fmt(SInsHasChildren, {KindTitle}));
  if (!askYesNo(fmt(SInsDeleteConfirm, {KindTitle}), mtWarning))
    return;
  OrvaCltApp()->DeleteInstance(node->InsKey);
  // Deleting the node fires the tree's deletion event, which also drops its key from the base's
  // index.
  node->Delete();
  updateButtons();
}

// ---- editing the definition

void TInstancesTreeDlg::readText(const QString& text, TComponent* object, const QString& name) {
  ReadInstanceText(text, object, Format(QString::fromUtf8(SInstanceTextRefused), {name}));
}

// Rebuilds the inherited state level by level. If a grandparent sets a property to 10, the parent
// to 20 and the node itself to 30, ancestor ends with 20 and instance with 30, and a later
// comparison stores just the 30.
void TInstancesTreeDlg::LoadInstanceInto(TInsNode* node, TComponent* instance, TComponent* ancestor) {
  TOrvaCltApp* app = OrvaCltApp();
  QList<TInsNode*> chain;
  // Walking upwards and prepending gives the topmost ancestor first, so that nearer levels
  // override farther ones.
  for (TTreeNode* p = node->Parent(); p; p = p->Parent())
    if (auto* i = dynamic_cast<TInsNode*>(p))
      chain.prepend(i);
  for (TInsNode* level : chain) {
    const QString text = app->ReadInstanceDfm(KindTitle, level->InsKey);
    // An instance just added has no text yet and contributes nothing to its descendants.
    if (text.isEmpty())
      continue;
    // Both objects take each inherited level; only instance takes the node's own text, further
    // down.
    readText(text, ancestor, level->InsName);
    readText(text, instance, level->InsName);
  }
  const QString own = app->ReadInstanceDfm(KindTitle, node->InsKey);
  if (!own.isEmpty())
    readText(own, instance, node->InsName);
}

void TInstancesTreeDlg::btn_ModifyClick(TObject*) {
  CheckModifyRight();
  TInsNode* node = SelectedNode();
  if (!CanModifyNode(node, true))
    return;
  // Two separate objects are needed: one to edit and one to keep the inherited state for
  // comparison. A dialog that creates none has nothing to edit.
  TOwnedComponent instance(CreateInstanceObject());
  TOwnedComponent ancestor(CreateInstanceObject());
  if (!instance || !ancestor)
    return;
  LoadInstanceInto(node, instance.get(), ancestor.get());
  // The editor works on copies of the name and user data, so cancelling leaves the node untouched.
  QString name = node->InsName;
  int userData = node->InsUserData;
  if (!EditInstance(name, userData, instance.get(), ancestor.get()))
    return;
  // Only what differs from the inherited state is stored.
  const QString text = ComponentToDfmText(instance.get(), ancestor.get());
  // The parent key goes along unchanged, as editing does not move the instance.
  OrvaCltApp()->UpdateInstance(node->InsKey, node->InsParentKey, text, userData, name);
  node->InsName = name;
  node->InsUserData = userData;
  node->SetText(node->GetCaption());
}

// ---- order and parent

void TInstancesTreeDlg::btn_MoveClick(TObject* sender) {
  CheckModifyRight();
  TInsNode* node = SelectedNode();
  if (!node)
    return;
  // Both directions come down to putting the later sibling in front of the earlier one: moving up
  // passes the selected node first, moving down passes the next one first.
  if (sender == btn_MoveUp)
    SwapInstanceOrder(node, dynamic_cast<TInsNode*>(node->GetPrevSibling()));
  else
    SwapInstanceOrder(dynamic_cast<TInsNode*>(node->GetNextSibling()), node);
}

// Expects a directly after b among the same siblings. With orders 7 for a and 4 for b, a gets 4
// and b gets 7, and a moves in front. A null sibling is refused by the check.
void TInstancesTreeDlg::SwapInstanceOrder(TInsNode* a, TInsNode* b) {
  if (!CanModifyNode(a, false) || !CanModifyNode(b, false))
    return;
  // One request: a refusal leaves both orders as they were.
  OrvaCltApp()->SetInstanceOrder(a->InsKey, b->InsOrder, b->InsKey, a->InsOrder);
  std::swap(a->InsOrder, b->InsOrder);
  TTreeNode* selected = TheTreeView->Selected();
  // Noted before the move and restored after it, so that a branch the user had open does not end
  // up closed.
  const bool expanded = a->Expanded();
  a->MoveBefore(b);
  if (expanded)
    a->Expand(false);
  // The selection is put back explicitly because the node that moved need not be the selected one:
  // moving down moves its neighbour.
  TheTreeView->SetSelected(selected);
  updateButtons();
}

void TInstancesTreeDlg::TheTreeViewStartDrag(TObject*, TDragObject*&) {
  // Cleared first, so a drag that is refused here cannot reuse the node of an earlier one.
  DragNode = nullptr;
  TInsNode* node = SelectedNode();
  // Anything else is no drag of an instance: no drop will be accepted.
  if (HasModifyRight() && CanModifyNode(node, false) && node->InsOrvaId <= 0)
    DragNode = node;
}

// Used both while hovering and on the drop, so the two cannot disagree. A true answer with a null
// target means a drop at the top level.
bool TInstancesTreeDlg::canDropAt(int x, int y, TInsNode*& target) const {
  if (!DragNode)
    return false;
  TTreeNode* at = TheTreeView->GetNodeAt(x, y);
  target = dynamic_cast<TInsNode*>(at);
  // Something was hit, but it is no instance node; treating it as empty space would wrongly mean
  // the top level.
  if (at && !target)
    return false;
  // Empty space counts as the top level only near the left edge, up to InsTopLevelDropMargin;
  // farther right the drop is refused.
  if (!target && x > InsTopLevelDropMargin)
    return false;
  // Not onto itself, not where it already hangs, not into its own subtree;
  // the top level is the parent of a top-level node.
  if (target == DragNode || target == DragNode->Parent())
    return false;
  // Hanging a node under its own descendant would cut the branch off from the tree in a loop.
  return !target || !itdIsInside(target, DragNode);
}

void TInstancesTreeDlg::TheTreeViewDragOver(TObject*, TObject* source, int x, int y, TDragState, bool& accept) {
  TInsNode* target = nullptr;
  // Only drags that began in this dialog's tree are accepted.
  accept = source == TheTreeView && canDropAt(x, y, target);
}

void TInstancesTreeDlg::TheTreeViewDragDrop(TObject*, TObject* source, int x, int y) {
  TInsNode* target = nullptr;
  if (source != TheTreeView || !canDropAt(x, y, target))
    return;
  // Held locally, because TheTreeViewEndDrag clears DragNode and the steps after the question
  // still need the node.
  TInsNode* node = DragNode;
  auto* oldParent = dynamic_cast<TInsNode*>(node->Parent());
  if (!askYesNo(fmt(SInsMoveConfirm, {KindTitle, oldParent ? oldParent->InsName : QString(),
                                      target ? target->InsName : QString(), KindTitle, node->InsName}),
                mtConfirmation))
    return;
  // Key 0 stands for no parent, that is the top level.
  const int parentKey = target ? target->InsKey : 0;
  OrvaCltApp()->MoveInstance(node->InsKey, parentKey);
  node->InsParentKey = parentKey;
  placeUnder(node, target);
  node->MakeVisible();
  TheTreeView->SetSelected(node);
  updateButtons();
}

// MoveTo puts the node last; it then steps in front of the first sibling with a greater order,
// equal orders being decided by key. Among siblings ordered 2, 5 and 9, a node of order 6 lands
// before the 9, while one of order 10 stays last. The siblings must already be sorted for this to
// hold.
void TInstancesTreeDlg::placeUnder(TInsNode* node, TTreeNode* parent) {
  node->MoveTo(parent);
  TTreeNode* first = parent ? parent->GetFirstChild() : TheTreeView->Items()->GetFirstNode();
  for (TTreeNode* s = first; s; s = s->GetNextSibling()) {
    auto* i = dynamic_cast<TInsNode*>(s);
    // The node is by now one of the siblings walked, so it has to skip itself.
    if (i && i != node && std::pair(i->InsOrder, i->InsKey) > std::pair(node->InsOrder, node->InsKey)) {
      node->MoveBefore(i);
      return;
    }
  }
}

void TInstancesTreeDlg::TheTreeViewEndDrag(TObject*, TObject*, int, int) { DragNode = nullptr; }

// ---- keys, select mode, exit

void TInstancesTreeDlg::TheTreeViewDblClick(TObject*) {
  // Going through the button keeps a double click subject to the same enabled state as the tool
  // bar.
  TToolButton* button = SelectMode ? btn_Select : btn_Modify;
  if (button->Enabled())
    button->Click();
}

void TInstancesTreeDlg::TheTreeViewKeyDown(TObject*, quint16& key, TShiftState) {
  // Each key is set to 0 before the click, which marks it as handled whatever the click opens or
  // closes. Enter outside select mode is left to the tree.
  if (key == VK_F2_KEY && btn_ModifyName->Enabled() && btn_ModifyName->Visible()) {
    key = 0;
    btn_ModifyName->Click();
  } else if (key == VK_RETURN_KEY && SelectMode && btn_Select->Enabled()) {
    key = 0;
    btn_Select->Click();
  }
}

void TInstancesTreeDlg::btn_SelectClick(TObject*) {
  // Setting the modal result ends ShowModal in SelectInstanceByTree, which then reads the selected
  // node.
  if (CanModifyNode(TheTreeView->Selected(), false))
    SetModalResult(mrOk);
}

bool TInstancesTreeDlg::CtrlHeld() const {
  return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
}

void TInstancesTreeDlg::btn_ExitClick(TObject*) {
  if (!CtrlHeld()) {
    Close();
    return;
  }
  // With Ctrl: the selected instance's stored text; nothing without one.
  if (TInsNode* node = SelectedNode())
    ShowDfmText(OrvaCltApp()->ReadInstanceDfm(KindTitle, node->InsKey));
}

// ---- the instance file

bool TInstancesTreeDlg::ChooseXMLFile(QString& fileName, TXMLFileDlgKind kind) {
  // The file under the cursor is described by its header; its summary
  // on request.
  return ExecuteXMLFileDlg(fileName, kind, {}, ShowXMLPreview);
}

void TInstancesTreeDlg::btn_SaveXMLClick(TObject*) { SaveInstanceToXML(); }

void TInstancesTreeDlg::SaveInstanceToXML() {
  TInsNode* node = SelectedNode();
  // Refuses an empty selection and roots; shipped definitions may be saved.
  if (!CanModifyNode(node, false))
    return;
  QString fileName;
  if (!ChooseXMLFile(fileName, TXMLFileDlgKind::Save))
    return;
  TBusyCursor busy;
  TDOMDocument doc;
  // The file has one _VQXML root with the header attributes and a single _Ins child, the same two
  // names LoadInstanceFromXML looks for.
  doc.loadXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML/>"));
  const TDOMNode root = doc.documentElement();
  OrvaCltApp()->WriteXMLFileHeader(root, QString());
  root.setAttribute(l1("Desc"), EscapeXMLText(fmt(SInsFileDesc, {KindTitle, node->InsName})));
  const TDOMNode ins = doc.createElement(l1("_Ins"));
  WriteInstanceXML(node, doc, ins);
  root.appendChild(ins);
  doc.save(fileName);
}

// Writes the instance's own text only, not what it inherits, so the parent has to be identified
// too. PNId is what an import looks the parent up by; PName serves for its messages and for asking
// the user.
void TInstancesTreeDlg::WriteInstanceXML(TInsNode* node, TDOMDocument& doc, const TDOMNode& ins) {
  auto* parent = dynamic_cast<TInsNode*>(node->Parent());
  const QString text = OrvaCltApp()->ReadInstanceDfm(KindTitle, node->InsKey);
  // Names are escaped as every text of an exchange file, so that the
  // reader's unescaping gives back a name holding "&lt;" as it is.
  if (parent && parent->InsOrvaId > 0)
    ins.setAttribute(l1("PNId"), parent->InsOrvaId);
  if (parent && !parent->InsName.isEmpty())
    ins.setAttribute(l1("PName"), EscapeXMLText(parent->InsName));
  ins.setAttribute(l1("Class"), InsClassName);
  // A user's own definition gets no NId, since CheckImportXML looks for an existing instance only
  // when that number is above 0.
  if (node->InsOrvaId > 0)
    ins.setAttribute(l1("NId"), node->InsOrvaId);
  if (node->InsUserData > 0)
    ins.setAttribute(l1("UData"), node->InsUserData);
  ins.setAttribute(l1("Name"), EscapeXMLText(node->InsName));
  // Marks a top-level instance, so that an import can tell it from one whose parent merely has no
  // maker identifier.
  if (!parent)
    ins.setAttribute(l1("IsRoot"), 1);
  if (!text.isEmpty()) {
    const TDOMNode dfm = doc.createElement(l1("_Dfm"));
    dfm.setText(text);
    ins.appendChild(dfm);
  }
}

void TInstancesTreeDlg::btn_LoadXMLClick(TObject*) {
  CheckModifyRight();
  LoadInstanceFromXML();
}

void TInstancesTreeDlg::LoadInstanceFromXML() {
  QString fileName;
  if (!ChooseXMLFile(fileName, TXMLFileDlgKind::Open))
    return;
  TDOMDocument doc;
  // The limits must be set before loading, as they bound what the parser accepts.
  doc.setLimits(TDOMLimits{MaxInstanceFileSize, MaxInstanceFileDepth});
  bool loaded;
  {
    TBusyCursor busy;
    // The inner block ends the hourglass before any error message or question appears.
    loaded = doc.load(fileName);
  }
  // A failed load gives a null node, so an unreadable file, a wrong root and a missing _Ins all
  // end in the same message.
  const TDOMNode root = loaded ? doc.documentElement() : TDOMNode();
  const TDOMNode ins =
      root && root.nodeName() == QLatin1String("_VQXML") ? root.selectSingleNode(l1("_Ins")) : TDOMNode();
  if (!ins)
    throw Exception(QString::fromUtf8(SInsBadXMLFile));
  if (GetXMLAttrInt(root, l1("AppId")) != OrvaCltApp()->AppId)
    throw Exception(QString::fromUtf8(SInsOtherAppFile));
  bool exists = false;
  int parentKey = 0, existingKey = 0;
  // Either raises or fills all three results, so nothing has been changed when a file is refused.
  CheckImportXML(ins, exists, parentKey, existingKey);
  if (exists)
    ReplaceInstanceFromXML(ins, existingKey, parentKey);
  else
    ImportInstanceAsNew(ins, parentKey);
}

void TInstancesTreeDlg::checkImportedText(const QString& text) {
  // No text is valid even for a dialog without a class of its own: the instance then just
  // inherits.
  if (text.isEmpty())
    return;
  // Read into a throwaway object of the dialog's own class: a text that
  // names another class or creates anything is refused, as is any text
  // when the dialog has no class of its own.
  TOwnedComponent probe(CreateInstanceObject());
  if (!probe)
    throw Exception(QString::fromUtf8(SInsBadXMLFile));
  ReadInstanceText(text, probe.get(), QString::fromUtf8(SInsBadXMLFile));
}

// Decides between replacing and adding by the maker identifier, never by name. On return, exists
// comes with existingKey above, and a parentKey of 0 means the file names no parent that can be
// looked up.
void TInstancesTreeDlg::CheckImportXML(const TDOMNode& ins, bool& exists, int& parentKey, int& existingKey) {
  TOrvaCltApp* app = OrvaCltApp();
  // The class must match exactly; a file of a derived class is refused as well.
  if (GetXMLAttrStr(ins, l1("Class")) != InsClassName)
    throw Exception(fmt(SInsOtherClassFile, {KindTitle}));
  if (GetXMLAttrStr(ins, l1("Name")).isEmpty())
    throw Exception(fmt(SInsNoNameInFile, {KindTitle}));
  // Before anything is asked of the server.
  checkImportedText(GetXMLNodeText(ins, l1("_Dfm")));
  exists = false;
  existingKey = 0;
  const int orvaId = GetXMLAttrInt(ins, l1("NId"));
  if (orvaId > 0) {
    QString className;
    int key = 0;
    exists = app->FindInstanceByOrvaId(orvaId, className, key);
    if (exists) {
      if (className != InsClassName)
        throw Exception(fmt(SInsOrvaIdOfOtherKind, {orvaId, KindTitle}));
      // The server may know an instance for which this tree has no node, and
      // ReplaceInstanceFromXML could not update it here.
      if (!FindNodeByOrvaId(orvaId))
        throw Exception(fmt(SInsNotInList, {KindTitle}));
      existingKey = key;
    }
  }
  parentKey = 0;
  const int parentOrvaId = GetXMLAttrInt(ins, l1("PNId"));
  if (parentOrvaId > 0) {
    QString className;
    int key = 0;
    // The parent's class is not compared here. A parent from outside this tree is refused later,
    // when its key finds no node.
    if (!app->FindInstanceByOrvaId(parentOrvaId, className, key))
      throw Exception(fmt(SInsParentNotFound, {KindTitle, GetXMLAttrStr(ins, l1("PName"))}));
    parentKey = key;
  }
  // Replacing with parent key 0 would silently move the existing instance to the top level. A new
  // instance is not refused for this, because ImportInstanceAsNew asks the user for a parent.
  if (exists && parentOrvaId <= 0 && !GetXMLAttrBool(ins, l1("IsRoot")))
    throw Exception(QString::fromUtf8(SInsParentWithoutOrvaId));
}

void TInstancesTreeDlg::ReplaceInstanceFromXML(const TDOMNode& ins, int existingKey, int parentKey) {
  // Both nodes are found before the question and the server call, so the server is not changed
  // when the tree could not follow.
  TInsNode* node = FindNodeByKey(existingKey);
  TInsNode* parentNode = parentKey > 0 ? FindNodeByKey(parentKey) : nullptr;
  if (!node || (parentKey > 0 && !parentNode))
    throw Exception(fmt(SInsNotInList, {KindTitle}));
  const QString name = GetXMLAttrStr(ins, l1("Name"));
  const int userData = GetXMLAttrInt(ins, l1("UData"));
  if (!askYesNo(fmt(SInsReplaceConfirm, {KindTitle, name}), mtWarning))
    return;
  {
    TBusyCursor busy;
    OrvaCltApp()->UpdateInstance(existingKey, parentKey, GetXMLNodeText(ins, l1("_Dfm")), userData, name);
  }
  node->InsName = name;
  node->InsUserData = userData;
  node->SetText(node->GetCaption());
  // The node keeps its order when its parent changes, and placeUnder sorts it in among the new
  // siblings. With the same parent it stays where it is.
  if (parentKey != node->InsParentKey) {
    node->InsParentKey = parentKey;
    placeUnder(node, parentNode);
  }
  node->MakeVisible();
  TheTreeView->SetSelected(node);
}

void TInstancesTreeDlg::ImportInstanceAsNew(const TDOMNode& ins, int parentKey) {
  const QString name = GetXMLAttrStr(ins, l1("Name"));
  if (!askYesNo(fmt(SInsImportConfirm, {KindTitle, name}), mtConfirmation))
    return;
  TInsNode* parentNode = nullptr;
  // A root goes to the top level whatever parent key was found.
  if (GetXMLAttrBool(ins, l1("IsRoot"))) {
    parentKey = 0;
  } else {
    // Only a file without a usable parent identifier leads to the question. The choice comes back
    // in parentKey, and cancelling it stores nothing.
    if (parentKey < 1 && !SelectParentInstance(name, GetXMLAttrStr(ins, l1("PName")), TheTreeView->Images(), parentKey,
                                               KindTitle, InsClassName))
      return;
    parentNode = FindNodeByKey(parentKey);
    // Checked before the insertion, so that no instance is stored that the tree could not place.
    if (!parentNode)
      throw Exception(fmt(SInsNotInList, {KindTitle}));
  }
  const int userData = GetXMLAttrInt(ins, l1("UData"));
  const int orvaId = GetXMLAttrInt(ins, l1("NId"));
  int key;
  {
    TBusyCursor busy;
    // A definition brought in keeps its maker identifier.
    key = InsertInstance(parentKey, name, GetXMLNodeText(ins, l1("_Dfm")), userData, orvaId);
  }
  // As with a new instance, the key doubles as the order and the node goes last among its
  // siblings.
  TInsNode* node = AddInsNode(parentNode, key, false, name, userData, orvaId, parentKey, key);
  node->MakeVisible();
  TheTreeView->SetSelected(node);
}

// ---- openers

TInstancesTreeDlg* ShowInstancesTreeDlg(const TClassInfo& dialogClass, const QString& className, const QString& kindTitle,
                                        int key) {
  // This refers into the hash itself, so nothing before the assignment below may add or remove an
  // entry. Looking up an unknown class creates an empty one.
  QPointer<QWidget>& open = openDialogs()[className];
  auto* dlg = dynamic_cast<TInstancesTreeDlg*>(open.data());
  // An open dialog is only brought forward: its tree is not loaded again, and dialogClass and
  // kindTitle go unused.
  if (dlg) {
    dlg->Show();
    dlg->raise();
    dlg->activateWindow();
  } else {
    dlg = createDialog(dialogClass);
    try {
      dlg->SetUpDialog();
      open = dlg;
      dlg->SetUp(className, kindTitle, false);
      dlg->Show();
    } catch (...) {
      // The entry is removed before the dialog is freed, so a failed opening leaves nothing
      // registered and the next call starts afresh.
      openDialogs().remove(className);
      dlg->Free();
      throw;
    }
  }
  // A key below 1 asks for no particular instance, and an unlisted one leaves the selection alone.
  if (key >= 1)
    if (TInsNode* node = dlg->FindNodeByKey(key)) {
      node->MakeVisible();
      dlg->TheTreeView->SetSelected(node);
    }
  return dlg;
}

bool SelectInstanceByTree(const TClassInfo& dialogClass, const QString& className, const QString& kindTitle, int& key,
                          const QString& caption) {
  // The modal dialog is not entered among the open ones, so it can appear beside a modeless dialog
  // of the same class. The owner frees it on every way out, exceptions included.
  TOwnedComponent owned(createDialog(dialogClass));
  // The static cast is sound because createDialog has already checked the class.
  auto* dlg = static_cast<TInstancesTreeDlg*>(owned.get());
  dlg->SetUpDialog();
  dlg->SetCaption(caption);
  dlg->SetUp(className, kindTitle, true);
  // The incoming key is the suggested choice; if it is not listed, the first node selected by
  // LoadTree remains.
  if (TInsNode* node = dlg->FindNodeByKey(key)) {
    node->MakeVisible();
    dlg->TheTreeView->SetSelected(node);
  }
  if (dlg->ShowModal() != mrOk)
    return false;
  TInsNode* node = dlg->SelectedNode();
  if (!node)
    return false;
  // key is written only on acceptance, so a cancelled choice leaves the caller's value intact.
  key = node->InsKey;
  return true;
}

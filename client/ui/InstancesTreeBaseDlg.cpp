/*
 * Loads the instances of one class into a tree and keeps an index from key to node beside it.
 * SetUp stores the class and runs LoadTree, which adds each row at the top level through
 * AddInsNode and then lets ArrangeTree hang the nodes under their parents. The two hashes must
 * change together: AddInsNode fills them and the tree's deletion event empties them. CanModifyNode
 * is the common gate for changes.
 */
#include "client/ui/InstancesTreeBaseDlg.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "platform/rtl/SysUtils.h"

#include <QGuiApplication>
#include <functional>

static void initInstancesFormResources() { Q_INIT_RESOURCE(clientforms); }

namespace {

// Every node in the tree's order: each top-level node, then its subtree.
void eachNode(TTreeNode* node, const std::function<bool(TTreeNode*)>& f) {
  // A true from f ends this sibling level only; the outer levels go on to their next node, so f
  // must keep answering true once it is done.
  for (; node; node = node->GetNextSibling()) {
    if (f(node))
      return;
    eachNode(node->GetFirstChild(), f);
  }
}

// A node counts as inside itself, so this also refuses a node as its own parent.
bool isInside(TTreeNode* node, TTreeNode* ancestor) {
  for (TTreeNode* p = node; p; p = p->Parent())
    if (p == ancestor)
      return true;
  return false;
}

}  // namespace

// Maker identifier 12 turns "Tax" into "Tax - [12]"; an identifier of 0 leaves the name bare.
QString TInsNode::MakeCaption(const QString& name, int orvaId, int) const {
  if (orvaId > 0)
    return name + Format(QString::fromUtf8(SInsMakerIdSuffix), {orvaId});
  return name;
}

VIVUR_DEFINE_CLASS(TInstancesTreeBaseDlg, TForm, CreatableFactory<TInstancesTreeBaseDlg>(),
                   [](TClassBuilder<TInstancesTreeBaseDlg>& b) {
                     using D = TInstancesTreeBaseDlg;
                     b.MemberField("TheTreeView", &D::TheTreeView);
                     b.Method("TheTreeViewCreateNodeClass", &D::TheTreeViewCreateNodeClass);
                     b.Method("TheTreeViewDeletion", &D::TheTreeViewDeletion);
                     b.Method("FormClose", &D::FormClose);
                   })

QStringList TInstancesTreeBaseDlg::DfmResources() const {
  initInstancesFormResources();
  return {DfmResourceText(QStringLiteral(":/clientforms/TInstancesTreeBaseDlg.dfm"))};
}

void TInstancesTreeBaseDlg::Loaded() {
  TForm::Loaded();
  if (TheTreeView)
    TheTreeView->SetImages(OrvaImages()->imgl_InstancesTree);
}

void TInstancesTreeBaseDlg::SetUp(const QString& className, const QString& kindTitle, bool selectMode) {
  // These fields come before LoadTree because the query parameter and the root test both read
  // InsClassName.
  InsClassName = className;
  KindTitle = kindTitle;
  SelectMode = selectMode;
  LoadTree();
}

void TInstancesTreeBaseDlg::LoadTree() {
  TOrvaCltApp* app = OrvaCltApp();
  TTreeNodes* items = TheTreeView->Items();
  items->BeginUpdate();
  items->Clear();
  // Both indexes are emptied with the tree, so no pointer to a deleted node stays behind.
  byKey_.clear();
  keyOf_.clear();
  TOrvaCDS* ds = app->ReqCDS();
  try {
    app->OpenReqSQL(GetSelectList() + GetFromClause() + GetWhereClause() + GetOrderClause(), {InsClassName});
    TField* key = ds->FieldByName(QStringLiteral("ins_Key"));
    TField* order = ds->FieldByName(QStringLiteral("ins_Order"));
    TField* parentKey = ds->FieldByName(QStringLiteral("ins_ParentKey"));
    TField* orvaId = ds->FieldByName(QStringLiteral("ins_OrvaId"));
    TField* name = ds->FieldByName(QStringLiteral("ins_Name"));
    TField* cls = ds->FieldByName(QStringLiteral("cls_Name"));
    TField* userData = ds->FieldByName(QStringLiteral("ins_UserData"));
    // Rows go in without a parent because a child's row may come before its parent's. A row whose
    // class is not exactly InsClassName is marked as a root, which CanModifyNode refuses.
    for (ds->First(); !ds->Eof(); ds->Next())
      AddInsNode(nullptr, key->AsInteger(), cls->AsString() != InsClassName, name->AsString(), userData->AsInteger(),
                 orvaId->AsInteger(), parentKey->AsInteger(), order->AsInteger());
    ds->Close();
    ArrangeTree();
  } catch (...) {
    ds->Close();
    items->EndUpdate();
    throw;
  }
  items->EndUpdate();
  TheTreeView->SetSelected(FirstNode());
  TheTreeView->FullCollapse();
}

TInsNode* TInstancesTreeBaseDlg::AddInsNode(TTreeNode* parent, int key, bool isRoot, const QString& name,
                                            int userData, int orvaId, int parentKey, int order) {
  TTreeNodes* items = TheTreeView->Items();
  // The cast holds only while the tree's node class event supplies TInsNode or a class derived
  // from it.
  auto* node = dynamic_cast<TInsNode*>(items->AddChild(parent, QString()));
  if (!node)
    throw Exception(QStringLiteral("The tree of %1 makes nodes of another class.").arg(ClassName()));
  node->InsKey = key;
  node->InsIsRoot = isRoot;
  node->InsName = name;
  node->InsUserData = userData;
  node->InsOrvaId = orvaId;
  node->InsParentKey = parentKey;
  node->InsOrder = order;
  node->SetText(node->GetCaption());
  node->SetImageIndex(isRoot ? InsRootImage : InsNodeImage);
  node->SetSelectedIndex(node->ImageIndex());
  // The first node with a key keeps the index entry, and keys below 1 are not indexed.
  if (key > 0 && !byKey_.contains(key)) {
    byKey_.insert(key, node);
    keyOf_.insert(node, key);
  }
  return node;
}

void TInstancesTreeBaseDlg::ArrangeTree() {
  // The nodes are collected first, because moving them during the walk would change the sibling
  // links it follows.
  std::vector<TInsNode*> all;
  eachNode(TheTreeView->Items()->GetFirstNode(), [&](TTreeNode* n) {
    if (auto* i = dynamic_cast<TInsNode*>(n))
      all.push_back(i);
    return false;
  });
  // If A names B as parent and B names A, A moves under B first; B then finds A inside its own
  // subtree and stays at the top level.
  for (TInsNode* node : all) {
    TInsNode* parent = FindNodeByKey(node->InsParentKey);
    // A parent inside the node's own subtree means the chain loops: the
    // node stays where it is rather than hang under itself.
    if (parent && !isInside(parent, node))
      MoveNodeTo(node, parent);
  }
}

void TInstancesTreeBaseDlg::MoveNodeTo(TTreeNode* node, TTreeNode* parent) { node->MoveTo(parent); }

// Null, foreign and root nodes are refused outright. Without forEditing a shipped definition
// passes, so callers such as delete must test InsOrvaId themselves.
bool TInstancesTreeBaseDlg::CanModifyNode(TTreeNode* node, bool forEditing) {
  auto* n = dynamic_cast<TInsNode*>(node);
  if (!n || n->InsIsRoot)
    return false;
  if (!forEditing || n->InsOrvaId == 0)
    return true;
  if (CtrlAltHeld())
    return ShowMessageDlg(Format(QString::fromUtf8(SInsBaseDefConfirm), {KindTitle}), mtWarning,
                          MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
  ShowMessageDlg(Format(QString::fromUtf8(SInsBaseDefRefused), {KindTitle}), mtError, MsgBtn(mbOK));
  return false;
}

bool TInstancesTreeBaseDlg::CtrlAltHeld() const {
  // Asks for the keys held at this moment, not those of the last event handled.
  const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
  return (m & Qt::ControlModifier) && (m & Qt::AltModifier);
}

TInsNode* TInstancesTreeBaseDlg::FindNodeByOrvaId(int orvaId) const {
  TInsNode* found = nullptr;
  // Users' own definitions all carry 0, so such an identifier would match an arbitrary one.
  if (orvaId <= 0)
    return found;
  eachNode(TheTreeView->Items()->GetFirstNode(), [&](TTreeNode* n) {
    auto* i = dynamic_cast<TInsNode*>(n);
    if (i && i->InsOrvaId == orvaId)
      found = i;
    return found != nullptr;
  });
  return found;
}

TInsNode* TInstancesTreeBaseDlg::FindNodeByKey(int key) const {
  // Keys are unique in the table, so the index answers what a walk in the
  // tree's order would.
  return key < 1 ? nullptr : byKey_.value(key, nullptr);
}

TInsNode* TInstancesTreeBaseDlg::FirstNode() const {
  return dynamic_cast<TInsNode*>(TheTreeView->Items()->GetFirstNode());
}

void TInstancesTreeBaseDlg::TheTreeViewCreateNodeClass(TObject*, TTreeNodeClass& nodeClass) {
  nodeClass = [](TTreeNodes* owner) -> TTreeNode* { return new TInsNode(owner); };
}

void TInstancesTreeBaseDlg::TheTreeViewDeletion(TObject*, TTreeNode* node) {
  // Nodes that were never indexed, by key or as duplicates, have nothing to remove.
  const auto it = keyOf_.constFind(node);
  if (it == keyOf_.constEnd())
    return;
  byKey_.remove(it.value());
  keyOf_.erase(it);
}

void TInstancesTreeBaseDlg::FormClose(TObject*, TCloseAction& action) {
  // A modal dialog must outlive its closing, because SelectInstanceByTree still reads the selected
  // node from it.
  if (!(FormState() & (1u << fsModal)))
    action = caFree;
}

/*
 * Keeps a lazily filled tree of coded items in step with the database through one shared dataset,
 * QueryCDS. LoadTree, an expansion or a jump leads to LoadChildren, which turns the query's rows
 * into TItemNode objects and marks the parent Loaded. The single-item operations check that flag:
 * below an unloaded parent they touch no child nodes, since a later expansion reads them fresh. A
 * name search yields just a code, and JumpToCode then walks down to it, loading levels on the way.
 * Each query setup closes QueryCDS first, so rows must be used up before another query is
 * prepared.
 */
#include "ui/framework/BaseTreeFrame.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdControls.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/OrvaDSP.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/CodeJumpForm.h"
#include "ui/framework/FrameworkForms.h"

#include <QPixmap>

VIVUR_DEFINE_CLASS(TBaseTreeFrame, TFrame, CreatableFactory<TBaseTreeFrame>(), [](TClassBuilder<TBaseTreeFrame>& b) {
  b.MemberField("pnl_Top", &TBaseTreeFrame::pnl_Top);
  b.MemberField("lbl_Caption", &TBaseTreeFrame::lbl_Caption);
  b.MemberField("tb_Tree", &TBaseTreeFrame::tb_Tree);
  b.MemberField("btn_EditChildren", &TBaseTreeFrame::btn_EditChildren);
  b.MemberField("btn_Edit", &TBaseTreeFrame::btn_Edit);
  b.MemberField("btn_Sync", &TBaseTreeFrame::btn_Sync);
  b.MemberField("sep_1", &TBaseTreeFrame::sep_1);
  b.MemberField("btn_Delete", &TBaseTreeFrame::btn_Delete);
  b.MemberField("sep_2", &TBaseTreeFrame::sep_2);
  b.MemberField("btn_SearchCode", &TBaseTreeFrame::btn_SearchCode);
  b.MemberField("btn_SearchName", &TBaseTreeFrame::btn_SearchName);
  b.MemberField("btn_SelectByName", &TBaseTreeFrame::btn_SelectByName);
  b.MemberField("btn_SelectByList", &TBaseTreeFrame::btn_SelectByList);
  b.MemberField("trv_Main", &TBaseTreeFrame::trv_Main);
  b.MemberField("imgl_Tree", &TBaseTreeFrame::imgl_Tree);
  b.MemberField("imgl_ToolBar", &TBaseTreeFrame::imgl_ToolBar);
  b.Method("trv_MainChange", &TBaseTreeFrame::trv_MainChange);
  b.Method("trv_MainCompare", &TBaseTreeFrame::trv_MainCompare);
  b.Method("trv_MainCreateNodeClass", &TBaseTreeFrame::trv_MainCreateNodeClass);
  b.Method("trv_MainExpanding", &TBaseTreeFrame::trv_MainExpanding);
  b.Method("btn_SearchCodeClick", &TBaseTreeFrame::btn_SearchCodeClick);
  b.Method("btn_SearchNameClick", &TBaseTreeFrame::btn_SearchNameClick);
})

namespace {

// The flag may arrive as a number or as a truth value: toInt catches 1, toBool also a text such as
// "true", which toInt turns into 0.
bool asBool(TField* f) { return f->AsVariant().toInt() != 0 || f->AsVariant().toBool(); }

// Restores the cursor on an exception too, but to crDefault rather than to the one before, so
// scopes should not nest. SearchByName ends its own before JumpToCode starts loading levels.
struct CursorScope {
  CursorScope() { Screen::SetCursor(crHourGlass); }
  ~CursorScope() { Screen::SetCursor(crDefault); }
};

void errorBox(const QString& text) { ShowMessageDlg(text, mtError, MsgBtn(mbOK)); }

// The pictures of the tree's tool bar: the list's own where the command is
// the same (its children, edit, refresh, delete, jump), a magnifier for the
// searches by name. Without them the flat buttons paint nothing at all.
void loadToolBarImages(TBaseTreeFrame* f) {
  TImageList* list = f->imgl_ToolBar;
  // A list that already holds pictures is left alone, so indexes set for it stay valid and a
  // second call adds nothing.
  if (!list || list->Count() > 0)
    return;
  FrameworkFormText("TBaseTreeFrame");  // the resources are registered with the forms
  const std::pair<TToolButton*, const char*> pictures[] = {{f->btn_EditChildren, "cdsframe/02"},
                                                           {f->btn_Edit, "cdsframe/09"},
                                                           {f->btn_Sync, "cdsframe/11"},
                                                           {f->btn_Delete, "cdsframe/06"},
                                                           {f->btn_SearchCode, "cdsframe/04"},
                                                           {f->btn_SearchName, "treeframe/search"},
                                                           {f->btn_SelectByName, "treeframe/search"},
                                                           {f->btn_SelectByList, "cdsframe/02"}};
  for (const auto& [button, name] : pictures)
    if (button && button->ImageIndex() < 0)
      button->SetImageIndex(list->Add(QPixmap(QStringLiteral(":/frameworkforms/%1.xpm").arg(QLatin1String(name)))));
}

}  // namespace

// Without the mark, a name ending in Latin letters would draw the digits of the code into its
// left-to-right run, and the code would show on the wrong side of the name.
QString ItemNodeText(const QString& name, const QString& code) {
  return name + QChar(0x200F) + QStringLiteral("  ") + code;
}

TBaseTreeFrame::TBaseTreeFrame(TComponent* owner) : TFrame(owner) {}

// Defined here because the header only forward-declares TOrvaCDS, and the unique_ptr needs the
// complete type to delete it.
TBaseTreeFrame::~TBaseTreeFrame() = default;

QStringList TBaseTreeFrame::DfmResources() const {
  RegisterZfdUtilCtrls();
  return {FrameworkFormText("TBaseTreeFrame")};
}

void TBaseTreeFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  loadToolBarImages(this);
  QueryCDS = std::make_unique<TOrvaCDS>();
  QueryCDS->ProviderName = QString::fromLatin1(FreeCmdDPName);
  // Fetches all rows in one packet; LoadChildren relies on that when it takes RecordCount as the
  // number of children.
  QueryCDS->PacketRecords = -1;
  if (TOrvaCltApp* app = OrvaCltApp()) {
    QueryCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    QueryCDS->Host = app;
  }
  CodeJumpForm = Create<TCodeJumpForm>(this);
  NameJumpForm = Create<TNameJumpForm>(this);
  CodeJumpForm->btn_Jump->OnClick = [this](TObject* s) { DoCodeJump(s); };
  if (TZfdNoDataEllipsisBtn* b = CodeJumpForm->edt_Code->EllipsisBtn())
    b->OnClick = [this](TObject* s) { DoCodeEllipsis(s); };
  NameJumpForm->btn_Srch->OnClick = [this](TObject* s) { NameSearchClick(s); };
  NameJumpForm->btn_SrchAgain->OnClick = [this](TObject* s) { NameSearchClick(s); };
}

// ---- nodes ----

TItemNode* TBaseTreeFrame::RootNode() const { return static_cast<TItemNode*>(trv_Main->Items()->GetFirstNode()); }

TItemNode* TBaseTreeFrame::SelectedNode() const { return static_cast<TItemNode*>(trv_Main->Selected()); }

// The casts to TItemNode throughout the frame rest on this handler. A descendant that supplies its
// own node class must derive it from TItemNode.
void TBaseTreeFrame::trv_MainCreateNodeClass(TObject*, TTreeNodeClass& NodeClass) {
  NodeClass = [](TTreeNodes* owner) -> TTreeNode* { return new TItemNode(owner); };
}

// Siblings are ordered by number, not by code text: 9 against 10 gives -1, so 9 comes first, while
// as texts "10" would precede "9".
void TBaseTreeFrame::trv_MainCompare(TObject*, TTreeNode* Node1, TTreeNode* Node2, int, int& Compare) {
  Compare = static_cast<TItemNode*>(Node1)->Num - static_cast<TItemNode*>(Node2)->Num;
}

void TBaseTreeFrame::trv_MainExpanding(TObject*, TTreeNode* Node, bool& AllowExpansion) {
  auto* node = static_cast<TItemNode*>(Node);
  // Loaded is also set when the query gave no rows, so an empty node is asked about once and not
  // on each expansion.
  if (!node->Loaded)
    LoadChildren(node);
  AllowExpansion = true;
}

void TBaseTreeFrame::AddRootNode() { trv_Main->Items()->AddChild(nullptr, GetRootCaption()); }

// Also runs each time the root is selected, through trv_MainChange, which renews its count and
// caption. Code stays empty, and SetNameSearchQuery recognises the root by that.
void TBaseTreeFrame::InitRootNode() {
  TItemNode* root = RootNode();
  if (!root)
    return;
  root->ItemKey = -1;
  root->ChildCount = root->Count();
  root->ChildDigitCount = GetRootChildDigitCount();
  root->Name = GetRootCaption();
  root->DeptFree = true;
  NodeUpdated(root);
}

void TBaseTreeFrame::ClearTree() { trv_Main->Items()->Clear(); }

void TBaseTreeFrame::LoadTree(int filterValue) {
  FilterValue = filterValue;
  ClearTree();
  AddRootNode();
  TItemNode* root = RootNode();
  // The new root still has ItemKey 0 here, which PrepareParentQuery treats like -1: both ask for
  // items whose parent is null. Loading comes before Expand, so that the expansion finds Loaded
  // set, and before InitRootNode, which counts the nodes present.
  LoadChildren(root);
  root->Expand(false);
  InitRootNode();
  trv_Main->SetSelected(root);
}

// Shows the root alone and reads nothing. The forced expand button lets the first expansion load
// the top level, with the FilterValue of the last LoadTree.
void TBaseTreeFrame::ResetTree() {
  ClearTree();
  AddRootNode();
  InitRootNode();
  RootNode()->SetHasChildren(true);
}

// ---- queries ----

void TBaseTreeFrame::PrepareParentQuery(int key, const QString& sql) {
  QueryCDS->Close();
  QString text = sql;
  // Key 12 turns "%s" into "= ?" with 12 bound; a key of 0 or below gives "is null" and no
  // parameter. Only one value is bound, so the SQL may hold just one "%s".
  text.replace(QLatin1String("%s"), key > 0 ? QStringLiteral("= ?") : QStringLiteral("is null"));
  QueryCDS->CommandText = text;
  QueryCDS->Params().Clear();
  if (key > 0)
    QueryCDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("ParentKey")).Value = key;
}

void TBaseTreeFrame::SetChildrenQuery(int parentKey, const QString& sql) {
  PrepareParentQuery(parentKey, sql);
  // Created after ParentKey, so the filter's marker must follow "%s" in the SQL. With parent 12
  // and filter 3 the values are 12, 3; at the root just 3. Without a filter the SQL must not
  // contain the marker.
  if (FilterValue > 0)
    QueryCDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("Filter")).Value = FilterValue;
}

// Returns column 0 of the first row, or 0 without rows. The guard closes QueryCDS even when Open
// throws.
int TBaseTreeFrame::singleInt(const std::function<void()>& prepare) {
  prepare();
  struct Close {
    TOrvaCDS* d;
    ~Close() { d->Close(); }
  } close{QueryCDS.get()};
  QueryCDS->Open();
  if (QueryCDS->IsEmpty())
    return 0;
  QueryCDS->First();
  return QueryCDS->Fields()[0]->AsInteger();
}

// Uses PrepareParentQuery directly, so no Filter value is bound and the highest number is not
// narrowed by the filter.
int TBaseTreeFrame::GetMaxChildNum(int Key) {
  return singleInt([&] { PrepareParentQuery(Key, GetMaxChildNumSQL()); });
}

int TBaseTreeFrame::GetChildCount(int Key) {
  return singleInt([&] { SetChildrenQuery(Key, GetChildCountSQL()); });
}

void TBaseTreeFrame::LoadChildren(TItemNode* Node) {
  CursorScope cursor;
  TTreeNodes* nodes = trv_Main->Items();
  nodes->BeginUpdate();
  // Ends the update and closes the dataset on every way out; a view left in BeginUpdate after a
  // failed query would stop repainting.
  struct End {
    TTreeNodes* n;
    TOrvaCDS* d;
    ~End() {
      d->Close();
      n->EndUpdate();
    }
  } end{nodes, QueryCDS.get()};
  Node->DeleteChildren();
  SetChildrenQuery(Node->ItemKey, GetChildrenSQL());
  QueryCDS->Open();
  // Counts the rows before AcceptRow drops any. A parent whose children are all rejected still has
  // a count above 0, which keeps Delete disabled until something recounts it.
  Node->ChildCount = QueryCDS->RecordCount();
  // The nodes are made apart and joined to the tree in one step: the view
  // takes a batch far faster than one row at a time.
  TTreeNodeClass nodeClass = [](TTreeNodes* owner) -> TTreeNode* { return new TItemNode(owner); };
  // Nodes made outside the tree must still be of the class the tree would use, so the same event
  // is asked for the factory.
  if (trv_Main->OnCreateNodeClass)
    trv_Main->OnCreateNodeClass(trv_Main, nodeClass);
  QList<QTreeWidgetItem*> batch;
  batch.reserve(Node->ChildCount);
  bool ordered = true;
  TFields& f = QueryCDS->Fields();
  for (QueryCDS->First(); !QueryCDS->Eof(); QueryCDS->Next()) {
    if (!AcceptRow())
      continue;
    auto* n = static_cast<TItemNode*>(nodeClass(nodes));
    fillItemNode(n, f[0]->AsInteger(), f[1]->AsString(), f[2]->AsString(), f[3]->AsInteger(), f[4]->AsInteger(),
                 f[5]->AsInteger(), f[6]->AsInteger(), f[7]->AsInteger(), asBool(f[8]));
    // Rows numbered 1, 2, 5 need no sorting; 1, 5, 2 clears the flag, and the children are sorted
    // once at the end.
    if (!batch.isEmpty() && static_cast<TItemNode*>(batch.last())->Num > n->Num)
      ordered = false;
    batch << n;
  }
  Node->addChildren(batch);
  // NodeUpdated runs after the join, so a descendant's override finds the node with its parent and
  // siblings in place.
  for (QTreeWidgetItem* n : batch)
    NodeUpdated(static_cast<TItemNode*>(n));
  // Closed before the event, so that a handler can run queries of its own on QueryCDS.
  QueryCDS->Close();
  if (OnChildrenLoaded)
    OnChildrenLoaded(Node);
  // Set last: if a first load throws, Loaded stays false and the next expansion tries again.
  // OnChildrenLoaded therefore still sees it false on a first load.
  Node->Loaded = true;
  if (!ordered)
    trv_Main->SortChildren(Node);
}

void TBaseTreeFrame::fillItemNode(TItemNode* node, int Key, const QString& Code, const QString& Name, int Level,
                                  int ChildCount, int ChildDigitCount, int Num, int Kind, bool DeptFree) {
  node->SetText(ItemNodeText(Name, Code));
  node->ItemKey = Key;
  node->Code = Code;
  node->Name = Name;
  node->Level = Level;
  node->ChildCount = ChildCount;
  node->ChildDigitCount = ChildDigitCount;
  node->Num = Num;
  node->Kind = Kind;
  node->DeptFree = DeptFree;
  node->Loaded = false;
  // The count from the query decides on the expand button although no child node exists yet.
  node->SetHasChildren(ChildCount > 0);
}

TItemNode* TBaseTreeFrame::AddItemNode(TItemNode* Parent, int Key, const QString& Code, const QString& Name, int Level,
                                       int ChildCount, int ChildDigitCount, int Num, int Kind, bool DeptFree) {
  auto* node = static_cast<TItemNode*>(trv_Main->Items()->AddChild(Parent, ItemNodeText(Name, Code)));
  fillItemNode(node, Key, Code, Name, Level, ChildCount, ChildDigitCount, Num, Kind, DeptFree);
  NodeUpdated(node);
  return node;
}

// A loaded node counts the children it has in the tree. An unloaded one has none there to count,
// so the database is asked and the expand button corrected.
void TBaseTreeFrame::UpdateChildCount(TItemNode* Node) {
  if (Node->Loaded) {
    Node->ChildCount = Node->Count();
  } else {
    Node->ChildCount = GetChildCount(Node->ItemKey);
    Node->SetHasChildren(Node->ChildCount > 0);
  }
  NodeUpdated(Node);
}

// Looks at direct children already in the tree and loads nothing; a null Parent gives null.
TItemNode* TBaseTreeFrame::FindChildByKey(TItemNode* Parent, int Key) const {
  for (int i = 0; Parent && i < Parent->Count(); ++i)
    if (auto* c = static_cast<TItemNode*>(Parent->Item(i)); c->ItemKey == Key)
      return c;
  return nullptr;
}

TItemNode* TBaseTreeFrame::FindChildByNum(TItemNode* Parent, int Num) const {
  for (int i = 0; Parent && i < Parent->Count(); ++i)
    if (auto* c = static_cast<TItemNode*>(Parent->Item(i)); c->Num == Num)
      return c;
  return nullptr;
}

// Sets the buttons from the node's stored counts, so these must be current before the call. Each
// button is tested because a form may lack it.
void TBaseTreeFrame::trv_MainChange(TObject*, TTreeNode* Node) {
  auto* node = static_cast<TItemNode*>(Node);
  if (node && node == RootNode())
    InitRootNode();
  if (btn_EditChildren)
    btn_EditChildren->SetEnabled(node && node->ChildDigitCount > 0);
  if (btn_Delete)
    btn_Delete->SetEnabled(node && node->ChildCount == 0);
  if (btn_Edit)
    btn_Edit->SetEnabled(node != RootNode());
}

// A selected node can change without the selection moving, for example when a save raises its
// ChildDigitCount from 0 to 2. Calling the handler directly then lets the buttons follow.
void TBaseTreeFrame::selectOrNotify(TItemNode* node) {
  if (trv_Main->Selected() == node)
    trv_MainChange(trv_Main, node);
  else
    trv_Main->SetSelected(node);
}

// ---- single items ----

void TBaseTreeFrame::RefreshItemNode(TItemNode* Parent, int Key, const QString& Code, const QString& Name,
                                     int ChildDigitCount, int Num, bool DeptFree, int Kind) {
  // With the parent unloaded, just its count and expand button are renewed. The item appears at
  // the next expansion, and nothing is selected here.
  if (!Parent->Loaded) {
    UpdateChildCount(Parent);
    return;
  }
  TItemNode* node = FindChildByKey(Parent, Key);
  if (node) {
    // The subtree is dropped and read again when next expanded, so nothing below keeps values from
    // before the save. ChildCount is kept, and it restores the expand button.
    node->Collapse(false);
    node->DeleteChildren();
    node->Loaded = false;
    node->Num = Num;
    node->Code = Code;
    node->Name = Name;
    node->Kind = Kind;
    node->DeptFree = DeptFree;
    node->ChildDigitCount = ChildDigitCount;
    node->SetHasChildren(node->ChildCount > 0);
    NodeUpdated(node);
    node->SetText(ItemNodeText(Name, Code));
  } else {
    node = AddItemNode(Parent, Key, Code, Name, Parent->Level + 1, 0, ChildDigitCount, Num, Kind, DeptFree);
    node->Loaded = true;  // a new item has no children
    UpdateChildCount(Parent);
  }
  // Num may have changed, or the new node was appended at the end: 3 added after 1, 2, 5 has to
  // move before 5.
  trv_Main->SortChildren(Parent);
  selectOrNotify(node);
}

void TBaseTreeFrame::RenameItemNode(TItemNode* Parent, int Key, const QString& Name) {
  // Nothing to do for an unloaded parent, whose expansion will read the new name.
  if (!Parent->Loaded)
    return;
  if (TItemNode* node = FindChildByKey(Parent, Key)) {
    node->Name = Name;
    node->SetText(ItemNodeText(Name, node->Code));
  }
}

void TBaseTreeFrame::RemoveItemNode(TItemNode* Parent, int Key) {
  if (!Parent->Loaded) {
    UpdateChildCount(Parent);
    return;
  }
  TItemNode* node = FindChildByKey(Parent, Key);
  if (!node)
    return;
  // The neighbour is looked up before the deletion, while the node still has a place in the view.
  // It stays null when another node is selected, and that selection is left alone.
  TItemNode* before = nullptr;
  if (trv_Main->Selected() == node) {
    // The node shown just above: the previous sibling's last open
    // descendant, or the parent.
    QTreeWidgetItem* above = trv_Main->itemAbove(node);
    before = static_cast<TItemNode*>(above ? above : Parent);
  }
  node->Delete();
  // Must precede the selection: when the last child goes, the parent's count drops to 0 here, and
  // trv_MainChange then enables Delete for it.
  UpdateChildCount(Parent);
  if (before)
    selectOrNotify(before);
}

// Searches depth first among loaded nodes only, so an item below an unexpanded node is not found.
// Key and level must both match, and the walk descends only above the wanted level: for level 3 it
// enters nodes of levels 1 and 2. Key -1 or level 0 means the root.
TItemNode* TBaseTreeFrame::SearchItemNode(int Key, int Level) {
  TItemNode* root = RootNode();
  if (Key == -1 || Level == 0)
    return root;
  std::function<TItemNode*(TItemNode*)> walk = [&](TItemNode* n) -> TItemNode* {
    for (int i = 0; i < n->Count(); ++i) {
      auto* c = static_cast<TItemNode*>(n->Item(i));
      if (c->ItemKey == Key && c->Level == Level)
        return c;
      if (c->Level < Level)
        if (TItemNode* found = walk(c))
          return found;
    }
    return nullptr;
  };
  return root ? walk(root) : nullptr;
}

// Still returns null after showing the message, so the caller has to check.
TItemNode* TBaseTreeFrame::FindItemNode(int Key, int Level) {
  TItemNode* node = SearchItemNode(Key, Level);
  if (!node)
    ShowMessageDlg(FormatV(QString::fromLatin1(SItemNodeNotFound), Key), mtCustom, MsgBtn(mbOK));
  return node;
}

// ---- jumps and name search ----

void TBaseTreeFrame::JumpToCode(const QString& Code, bool SelectRoot) {
  if (Code.isEmpty())
    return;
  TItemNode* root = RootNode();
  if (!root)
    return;
  TItemNode* node = root;
  TJumpCodeParser parser(Code);
  for (;;) {
    // FindChildByNum sees loaded children only, so each level is loaded before its part of the
    // code is looked up.
    if (!node->Loaded)
      LoadChildren(node);
    node->Expand(false);
    int num = 0;
    // How the next part is cut depends on the digit count of the node reached, so the code is
    // parsed along the walk and not in advance.
    if (!parser.NextPart(node->ChildDigitCount, num))
      break;
    TItemNode* child = FindChildByNum(node, num);
    if (!child)
      break;
    node = child;
  }
  // A partial match counts as success: if 1/2 exists but 1/2/9 does not, 1/2 is selected without a
  // message. The error appears only when not even the first part matched and the root is not
  // wanted.
  if (SelectRoot || node != root)
    trv_Main->SetSelected(node);
  else
    errorBox(FormatV(QString::fromUtf8(SCodeNotFound), Code));
}

QString TBaseTreeFrame::NameNotFoundText(const QString& Name) {
  return FormatV(QString::fromUtf8(SNameNotFound), Name);
}

void TBaseTreeFrame::SetNameSearchQuery(const QString& Name, int SearchKind, int Scope, bool Again) {
  TItemNode* selected = SelectedNode();
  const QString code = selected ? selected->Code : QString();
  // Scope 2 needs the code of a selected item, which neither the root nor an empty selection has.
  // Other scopes fall back to a first search over the whole tree.
  if (code.isEmpty() && Scope == 2)
    throw Exception(QString::fromUtf8(SCursorAtTreeTop));
  if (code.isEmpty()) {
    Scope = 0;
    Again = false;
  }
  QueryCDS->Close();
  QueryCDS->CommandText = GetNameSearchSQL(Scope, Again);
  QueryCDS->Params().Clear();
  // Values are bound in the order code, name, filter, and the text from GetNameSearchSQL must
  // place its markers likewise. A first search with scope 0 binds no code.
  if (Again || Scope != 0)
    QueryCDS->Params().CreateParam(TFieldType::ftWideString, QStringLiteral("Code")).Value = code;
  QString pattern = Name;
  // For the name "ab", kind 0 searches "%ab%", kind 2 "ab%", and other kinds "ab" itself.
  if (SearchKind == 0)
    pattern = QLatin1Char('%') + Name + QLatin1Char('%');
  else if (SearchKind == 2)
    pattern = Name + QLatin1Char('%');
  QueryCDS->Params().CreateParam(TFieldType::ftWideString, QStringLiteral("Name")).Value = pattern;
  if (FilterValue > 0)
    QueryCDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("Filter")).Value = FilterValue;
}

void TBaseTreeFrame::SearchByName(const QString& Name, int SearchKind, int Scope, bool Again) {
  if (Name.isEmpty())
    return;
  QString found;
  {
    // The inner block ends the hourglass and closes QueryCDS before JumpToCode, which may reuse
    // the dataset to load levels.
    CursorScope cursor;
    SetNameSearchQuery(Name, SearchKind, Scope, Again);
    struct Close {
      TOrvaCDS* d;
      ~Close() { d->Close(); }
    } close{QueryCDS.get()};
    QueryCDS->Open();
    if (!QueryCDS->IsEmpty()) {
      QueryCDS->First();
      // Only the first row counts, so the order given by the search SQL decides which match is
      // reached.
      found = QueryCDS->Fields()[0]->AsString();
    }
  }
  if (!found.isEmpty()) {
    JumpToCode(found, false);
    return;
  }
  const bool shown = NameJumpForm && NameJumpForm->Visible();
  if (shown)
    NameJumpForm->Hide();
  errorBox(NameNotFoundText(Name));
  if (shown)
    NameJumpForm->Show();
}

void TBaseTreeFrame::NameSearchClick(TObject* Sender) {
  const QString name = NameJumpForm->edt_Name->GetText();
  if (name.isEmpty())
    return;
  // After the first search Enter repeats it, so pressing it again moves on from the selected item.
  NameJumpForm->btn_Srch->SetDefault(false);
  NameJumpForm->btn_SrchAgain->SetDefault(true);
  NameJumpForm->btn_SrchAgain->SetEnabled(true);
  // Both buttons share this handler; the sender alone tells a repeat from a new search.
  SearchByName(name, NameJumpForm->rg_SearchKind->ItemIndex(), NameJumpForm->rg_SearchScope->ItemIndex(),
               Sender == NameJumpForm->btn_SrchAgain);
}

// With SelectRoot false, a code that fails at its first part brings the message and leaves the
// selection where it was.
void TBaseTreeFrame::DoCodeJump(TObject*) { JumpToCode(CodeJumpForm->edt_Code->GetCode(), false); }

void TBaseTreeFrame::DoCodeEllipsis(TObject*) { SetupCodeEdit(CodeJumpForm->edt_Code); }

void TBaseTreeFrame::btn_SearchCodeClick(TObject*) { CodeJumpForm->Show(); }

void TBaseTreeFrame::btn_SearchNameClick(TObject*) { NameJumpForm->Show(); }

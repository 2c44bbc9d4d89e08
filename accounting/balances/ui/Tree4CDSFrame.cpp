/*
 * Sets an account or detail tree beside a trial balance list and keeps the two in step. Each frame
 * holds one tree part, which builds the controls, moves the list's own controls beside the tree
 * and takes the keys first. As tree nodes load their children, amounts are summed from the
 * window's balance dataset into the nodes, and selecting a node shows them in a small grid. Moving
 * between levels goes through ShowChildrenOf, which gives the list a new parent and reads it
 * again. The openers at the end create a frame, ask for its conditions, open the list, dock it and
 * only then load the tree.
 */
#include "accounting/balances/ui/Tree4CDSFrame.h"

#include "accounting/balances/ui/DTree4CDSFrame.h"

#include "accounting/accounts/ui/AccTreeFrame.h"
#include "accounting/accounts/ui/DetTreeFrame.h"
#include "accounting/balances/ui/BalCenterFrame.h"
#include "accounting/balances/ui/BalanceOpeners.h"
#include "accounting/balances/ui/DBalCenterFrame.h"
#include "client/ui/MessageDlg.h"
#include "controls/OrvaFormatter.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"

#include <mutex>

namespace {

// Virtual keys.
constexpr quint16 kT4cfKeyEsc = 0x1B, kKeyAdd = 0x6B, kKeySubtract = 0x6D, kKeyF11 = 0x7A, kKeyF12 = 0x7B;

// Keeps Ctrl, Shift and Alt and drops the other flags, such as held mouse buttons, so KeyDown can
// compare the result with 0 or with exactly Ctrl+Alt.
unsigned mods(TShiftState shift) { return shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)); }

QString price(Currency v) {
  QString text;
  FormatPriceValue(v, text);
  return text;
}

// A null, hidden or disabled button counts as unusable; KeyDown then leaves the key to the base
// frame.
bool usable(TToolButton* b) { return b && b->Visible() && b->Enabled(); }

}  // namespace

// ---- the shared tree ----

void TBalTreePart::Build() {
  // Runs after the base frame's DoCreate, because it moves controls the list has already made. The
  // column layout is read once here and decides the grid's shape and the class of the tree's
  // nodes.
  TAccBalRepFrame* f = list_;
  const bool eight = f->Cols8();
  pnl_Tree = MakeControl<TPanel>(f, f, QStringLiteral("pnl_Tree"));
  pnl_Tree->SetBounds(0, 0, 300, 400);
  pnl_Tree->SetAlign(alLeft);
  spl_Tree = MakeControl<TSplitter>(f, f, QStringLiteral("spl_Tree"));
  spl_Tree->SetAlign(alLeft);
  spl_Tree->SetMinSize(50);
  pnl_Rep = MakeControl<TPanel>(f, f, QStringLiteral("pnl_Rep"));
  pnl_Rep->SetAlign(alClient);
  // The list and its tool bar and panels move beside the tree.
  for (TControl* c : std::initializer_list<TControl*>{f->tb_Master, f->pnl_Parent, f->pnl_SetName, f->dbg_Rep})
    if (c)
      c->SetParent(pnl_Rep);

  grd_Tree = MakeControl<TStringGrid>(f, pnl_Tree, QStringLiteral("grd_Tree"));
  grd_Tree->SetAlign(alBottom);
  // One fixed row and one fixed column hold the captions, so the eight-column layout has 4 x 4
  // amount cells and the other 2 x 2. The widths and captions below must keep these counts: widths
  // needs one entry per column, the fixed one included.
  const int cols = eight ? 5 : 3, rows = eight ? 5 : 3;
  grd_Tree->SetColCount(cols);
  grd_Tree->SetRowCount(rows);
  grd_Tree->SetFixedCols(1);
  grd_Tree->SetFixedRows(1);
  // The height follows the row count: 5 rows give 5 * 24 + 4 = 124, 3 rows give 76.
  grd_Tree->SetBounds(0, 0, 300, rows * 24 + 4);
  const std::vector<int> widths = eight ? std::vector<int>{75, 100, 100, 100, 100} : std::vector<int>{75, 100, 92};
  for (int c = 0; c < cols; ++c)
    grd_Tree->SetColWidths(c, widths[c]);
  const std::vector<const char*> head =
      eight ? std::vector<const char*>{"گردش بدهكار", "گردش بستانكار", "مانده بدهكار", "مانده بستانكار"}
            : std::vector<const char*>{"بدهكار", "بستانكار"};
  const std::vector<const char*> side =
      eight ? std::vector<const char*>{"افتتاحيه", "تا ابتداي دوره", "طي دوره", "انتهاي دوره"}
            : std::vector<const char*>{"گردش عمليات", "مانده"};
  for (size_t i = 0; i < head.size(); ++i)
    grd_Tree->SetCells(int(i) + 1, 0, u(head[i]));
  for (size_t i = 0; i < side.size(); ++i)
    grd_Tree->SetCells(0, int(i) + 1, u(side[i]));
  // With no node this only blanks the amount cells, so it can run before TreeFrame exists.
  FillGrid(nullptr);

  const bool detail = f->Side().Detail;
  if (detail)
    TreeFrame = MakeControl<TDetTreeFrame>(f, pnl_Tree, QStringLiteral("TreeFrame"));
  else
    TreeFrame = MakeControl<TAccTreeFrame>(f, pnl_Tree, QStringLiteral("TreeFrame"));
  TreeFrame->SetAlign(alClient);
  TBaseTreeFrame& t = *TreeFrame;
  t.btn_EditChildren->SetHint(u(detail ? "احضار تفصيلي هاي زيرگروه تفصيلي تحت مکان نما (F11)"
                                       : "احضار فهرست حسابهاي زيرگروه حساب تحت مکان نما (F11)"));
  t.btn_Edit->SetHint(
      u(detail ? "انتقال مكاننماي فهرست به تفصيلي فعلي درخت" : "انتقال مكاننماي فهرست به حساب فعلي درخت"));
  t.btn_Sync->SetHint(
      u(detail ? "انتقال مكاننماي درخت به تفصيلي فعلي فهرست" : "انتقال مكاننماي درخت به حساب فعلي فهرست"));
  t.btn_SearchCode->SetHint(u("پرش به کد موردنظر (Ctrl+Alt+G)"));
  t.btn_SearchName->SetHint(u(detail ? "جستجو در اسامي تفصيليها (Ctrl+Alt+F)" : "جستجو در اسامي حسابها (Ctrl+Alt+F)"));
  for (TToolButton* b : {t.btn_Delete, t.sep_2})
    if (b)
      b->SetVisible(false);
  for (TToolButton* b : {t.btn_EditChildren, t.btn_Edit, t.btn_Sync})
    b->SetVisible(true);
  t.btn_EditChildren->OnClick = [this](TObject*) { btn_EditChildrenClick(); };
  t.btn_Edit->OnClick = [this](TObject*) { btn_EditClick(); };
  t.btn_Sync->OnClick = [this](TObject*) { btn_SyncClick(); };
  // FillNodeAmounts and FillGrid cast nodes without a check, so the class made here must agree
  // with Cols8(): TBal8Node for eight columns, TBalNode otherwise. The handler has to be set
  // before the tree creates its nodes.
  t.trv_Main->OnCreateNodeClass = [eight](TObject*, TTreeNodeClass& nodeClass) {
    if (eight)
      nodeClass = [](TTreeNodes* owner) -> TTreeNode* { return new TBal8Node(owner); };
    else
      nodeClass = [](TTreeNodes* owner) -> TTreeNode* { return new TBalNode(owner); };
  };
  // The handler already on the tree is kept and called first; replacing it outright would lose
  // what the tree frame itself does on a change of selection.
  auto change = t.trv_Main->OnChange;
  t.trv_Main->OnChange = [this, change](TObject* sender, TTreeNode* node) {
    if (change)
      change(sender, node);
    FillGrid(static_cast<TItemNode*>(node));
  };
  // Amounts are filled one level at a time, when a node's children arrive, so a branch that is not
  // opened costs no summing.
  t.OnChildrenLoaded = [this](TItemNode* node) { FillNodeAmounts(node); };

  auto button = [f](const char* name, const char* hint) {
    auto* b = Create<TToolButton>(f);
    b->SetName(QString::fromLatin1(name));
    b->SetHint(u(hint));
    b->SetParent(f->tb_Master);
    return b;
  };
  sep_Level = button("sep_Level", "");
  sep_Level->SetStyle(tbsSeparator);
  btn_NextLevel = button("btn_NextLevel", detail ? "احضار تفصيليهاي زيرگروه (+)" : "احضار حسابهاي زيرگروه (+)");
  btn_NextLevel->OnClick = [this](TObject*) { btn_NextLevelClick(); };
  btn_PrevLevel = button("btn_PrevLevel", detail ? "برگشت به تفصيلي سرگروه (-)" : "برگشت به حساب سرگروه (-)");
  btn_PrevLevel->OnClick = [this](TObject*) { btn_PrevLevelClick(); };
  // Takes the place of the list's own handler, which btn_FloatDockClick then calls itself between
  // emptying and reloading the tree.
  if (f->btn_FloatDock)
    f->btn_FloatDock->OnClick = [this](TObject*) { btn_FloatDockClick(); };
  // The list starts on the top accounts; the window loads the tree.
  t.ResetTree();
  f->SetParent(-1, QString(), QString());
  t.ClearTree();
}

void TBalTreePart::ShowChildrenOf(TItemNode* node) {
  if (!node || list_->DesignInstance)
    return;
  // The root has no positive key and stands for the top list, whose parent key is -1. If the list
  // is already open on this parent, nothing is read again and its cursor stays where it is.
  const int key = node->ItemKey > 0 ? node->ItemKey : -1;
  if (key == list_->ParentKey && list_->DynCDS->Active())
    return;
  list_->SetParent(key, node->Code, node->Name);
  // The level is kept with the list's parent key because AfterRefresh needs both to find this node
  // again.
  parentLevel_ = node->Level;
  // The query must be rebuilt after SetParent and before the read, or the rows would still be
  // those of the former parent.
  list_->BuildQuery();
  if (list_->DynCDS->Active())
    list_->RefreshData(false);
  else
    list_->OpenData();
  list_->DynCDS->First();
}

// Sums the balance rows under each child in one forward pass. This relies on the dataset and the
// children both being in ascending code order, since the cursor does not go back for a later
// child.
void TBalTreePart::FillNodeAmounts(TItemNode* parent) {
  TBalCenterFrame* w = list_->BalWindow();
  if (!w || !parent)
    return;
  TClientDataSet* bal = w->BalCDS();
  if (!bal->Active())
    return;
  const bool eight = list_->Cols8();
  // The order of the names fixes the indexes of the sums used below: sums[4] is bal_Deb4, not a
  // third period. Period-end amounts are not read here; FillGrid gets them from the node's Deb5()
  // and Cre5().
  const QStringList names = eight ? QStringList{"bal_Deb1", "bal_Cre1", "bal_Deb2", "bal_Cre2", "bal_Deb4", "bal_Cre4"}
                                  : QStringList{"bal_Deb", "bal_Cre"};
  std::vector<TField*> fields;
  for (const QString& n : names)
    fields.push_back(bal->FieldByName(n));
  TField* code = bal->FieldByName(list_->SideField("Code"));
  bal->DisableControls();
  // The destructor turns the controls back on however the function ends, so an exception during
  // the pass cannot leave the dataset's controls disabled.
  struct Enable {
    TClientDataSet* ds;
    ~Enable() { ds->EnableControls(); }
  } enable{bal};
  // For a coded parent, the rows before its code are skipped; for the root the pass starts at the
  // first row.
  const QString parentCode = parent->ItemKey > 0 ? parent->Code : QString();
  bal->First();
  while (!bal->Eof() && code->AsString() < parentCode)
    bal->Next();
  for (int i = 0; i < parent->Count(); ++i) {
    auto* child = static_cast<TItemNode*>(parent->Item(i));
    std::vector<Currency> sums(fields.size());
    // Passes over rows that sort before this child and belong to no child in the tree. A row
    // beyond the child stops the loop at once and is kept for a later child.
    while (!bal->Eof() && code->AsString() < child->Code && !code->AsString().startsWith(child->Code))
      bal->Next();
    // A row belongs to the child whose code begins its own. With children 11 and 12 and rows 1101,
    // 1102 and 1201, child 11 adds the first two and stops at 1201, which child 12 then takes.
    // Null amounts add nothing.
    for (; !bal->Eof() && code->AsString().startsWith(child->Code); bal->Next())
      for (size_t k = 0; k < fields.size(); ++k)
        if (!fields[k]->IsNull())
          sums[k] += fields[k]->AsCurrency();
    if (eight) {
      auto* n = static_cast<TBal8Node*>(child);
      n->Deb1 = sums[0], n->Cre1 = sums[1], n->Deb2 = sums[2], n->Cre2 = sums[3], n->Deb4 = sums[4], n->Cre4 = sums[5];
    } else {
      auto* n = static_cast<TBalNode*>(child);
      n->Deb = sums[0];
      n->Cre = sums[1];
    }
  }
}

void TBalTreePart::FillGrid(TItemNode* node) {
  if (!grd_Tree)
    return;
  // The cells are blanked first, so choosing the root or no node leaves an empty grid and not the
  // amounts of the former node.
  const bool shown = node && node->ItemKey > 0;
  const bool eight = list_->Cols8();
  for (int r = 1; r < grd_Tree->RowCount(); ++r)
    for (int c = 1; c < grd_Tree->ColCount(); ++c)
      grd_Tree->SetCells(c, r, QString());
  if (!shown)
    return;
  if (eight) {
    auto* n = static_cast<TBal8Node*>(node);
    // Rows follow the side captions: opening, up to the period, during the period, period end.
    // Each holds debit and credit turnover, then debit and credit balance; the +1 offsets below
    // step over the fixed captions.
    const Currency cells[4][4] = {{n->Deb1, n->Cre1, n->RemDeb1(), n->RemCre1()},
                                  {n->Deb2, n->Cre2, n->RemDeb2(), n->RemCre2()},
                                  {n->Deb4, n->Cre4, n->RemDeb4(), n->RemCre4()},
                                  {n->Deb5(), n->Cre5(), n->RemDeb5(), n->RemCre5()}};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c)
        grd_Tree->SetCells(c + 1, r + 1, price(cells[r][c]));
    return;
  }
  auto* n = static_cast<TBalNode*>(node);
  grd_Tree->SetCells(1, 1, price(n->Deb));
  grd_Tree->SetCells(2, 1, price(n->Cre));
  grd_Tree->SetCells(1, 2, price(n->RemDeb()));
  grd_Tree->SetCells(2, 2, price(n->RemCre()));
}

// The list's conditions may leave out an account that the tree shows. The user is then told so and
// Abort ends the whole command, so callers need not test a result and their later steps do not
// run.
void TBalTreePart::LocateAccount(int key) {
  if (!list_->DynCDS->Active() || !list_->DynCDS->Locate(list_->SideField("Key"), key)) {
    ShowMessageDlg(u(list_->Side().Detail ? SBalDetLeftOut : SBalAccLeftOut), mtInformation, MsgBtn(mbOK));
    Abort();
  }
}

void TBalTreePart::LoadTree() {
  // Without a balance window the tree is loaded with department -1.
  TBalCenterFrame* w = list_->BalWindow();
  TreeFrame->LoadTree(w ? w->ChosenDept() : -1);
}

void TBalTreePart::AfterRefresh() {
  // Only a node whose children were loaded is reloaded; one still unopened is left alone. When the
  // list is on the top accounts and the first search gives no loaded node, the root is reloaded
  // instead.
  if (TItemNode* node = TreeFrame->FindItemNode(list_->ParentKey, parentLevel_); node && node->Loaded)
    TreeFrame->ReloadChildren(node);
  else if (list_->ParentKey == -1 && TreeFrame->RootNode())
    TreeFrame->ReloadChildren(TreeFrame->RootNode());
}

// The level buttons act only while the list has the focus and a row in browse state, so a plus or
// minus typed elsewhere or during an edit does not change the level.
bool TBalTreePart::listBrowsing() const {
  TZfdDBGrid* grid = list_->dbg_Rep;
  return grid && grid->Focused() && list_->DynCDS->Active() && !list_->DynCDS->IsEmpty() &&
         list_->DynCDS->State() == TDataSetState::dsBrowse;
}

void TBalTreePart::btn_EditChildrenClick() {
  TItemNode* node = TreeFrame->SelectedNode();
  if (node && node->ChildDigitCount > 0)
    ShowChildrenOf(node);
}

void TBalTreePart::btn_EditClick() {
  TItemNode* node = TreeFrame->SelectedNode();
  // The root has no parent and so no list in which it could be a row. For other nodes the list is
  // opened on the parent, where the node itself is a row to be found.
  if (!node || !node->Parent())
    return;
  ShowChildrenOf(static_cast<TItemNode*>(node->Parent()));
  LocateAccount(node->ItemKey);
  if (list_->dbg_Rep && list_->dbg_Rep->CanFocus())
    list_->dbg_Rep->SetFocus();
}

void TBalTreePart::btn_SyncClick() {
  if (list_->IsNotAccountRow())
    return;
  TreeFrame->JumpToCode(list_->DynCDS->FieldByName(list_->SideField("Code"))->AsString(), false);
  if (TreeFrame->trv_Main->CanFocus())
    TreeFrame->trv_Main->SetFocus();
}

void TBalTreePart::btn_NextLevelClick() {
  if (!listBrowsing() || list_->IsNotAccountRow())
    return;
  // Zero means that no lower level exists, which is reported as an error before the tree or the
  // list moves.
  if (list_->DynCDS->FieldByName(list_->SideField("ChildrenDigitCount"))->AsInteger() == 0) {
    ShowMessageDlg(u(list_->Side().NoChildren), mtError, MsgBtn(mbOK));
    Abort();
  }
  // The tree is moved first because ShowChildrenOf needs a node, not a row. The selected node is
  // tested again, as the jump may not have ended on one with children.
  TreeFrame->JumpToCode(list_->DynCDS->FieldByName(list_->SideField("Code"))->AsString(), false);
  if (TItemNode* node = TreeFrame->SelectedNode(); node && node->ChildDigitCount > 0)
    ShowChildrenOf(node);
}

void TBalTreePart::btn_PrevLevelClick() {
  if (!listBrowsing() || list_->ParentKey <= 0 || list_->ParentCode.isEmpty())
    return;
  // Saved first, because ShowChildrenOf changes the list's ParentKey. From the children of 11,
  // say, the tree jumps to 11, the list shows the children of 11's parent, and the cursor returns
  // to 11.
  const int former = list_->ParentKey;
  TreeFrame->JumpToCode(list_->ParentCode, false);
  TItemNode* node = TreeFrame->SelectedNode();
  if (!node || !node->Parent())
    return;
  ShowChildrenOf(static_cast<TItemNode*>(node->Parent()));
  LocateAccount(former);
}

void TBalTreePart::btn_FloatDockClick() {
  // The list goes back to the top accounts while the root still exists; after ClearTree there
  // would be no node to pass.
  if (TItemNode* root = TreeFrame->RootNode())
    ShowChildrenOf(root);
  TreeFrame->ClearTree();
  try {
    list_->btn_FloatDockClick(nullptr);
  } catch (...) {
    // The tree is already empty here, so it is loaded again even when docking fails, and the error
    // then goes on to the caller.
    LoadTree();
    throw;
  }
  LoadTree();
}

bool TBalTreePart::KeyDown(quint16& key, TShiftState shift) {
  // A usable button consumes the key even if its handler finds nothing to do; key = 0 marks it as
  // handled.
  auto click = [&key](TToolButton* b) {
    if (!usable(b))
      return false;
    b->Click();
    key = 0;
    return true;
  };
  const unsigned m = mods(shift);
  if (m == 0) {
    switch (key) {
      case kT4cfKeyEsc:
      case kKeySubtract: return click(btn_PrevLevel);
      case kKeyAdd: return click(btn_NextLevel);
      case kKeyF11: return click(TreeFrame->btn_EditChildren);
      // F12 moves the focus between the two sides: to the tree when the list has it, otherwise to
      // the list.
      case kKeyF12:
        if (list_->dbg_Rep && list_->dbg_Rep->Focused())
          TreeFrame->trv_Main->SetFocus();
        else if (list_->dbg_Rep)
          list_->dbg_Rep->SetFocus();
        key = 0;
        return true;
      default: return false;
    }
  }
  if (m == ((1u << ssCtrl) | (1u << ssAlt))) {
    // Letter keys arrive as virtual key codes, which equal the capital letters, so no Shift is
    // implied.
    if (key == 'F')
      return click(TreeFrame->btn_SearchName);
    if (key == 'G')
      return click(TreeFrame->btn_SearchCode);
  }
  return false;
}

// ---- the frames ----

#define VIVUR_BAL_TREE_FRAME_IMPL(Name, Base, Window)                                                                \
  VIVUR_DEFINE_CLASS(Name, Base, nullptr, [](TClassBuilder<Name>&) {})                                               \
  Name::Name(Window* window, TChildFrame* parentFrame, int formDef) : Base(brkTree, window, parentFrame, formDef) {} \
  void Name::DoCreate() {                                                                                            \
    Base::DoCreate();                                                                                                \
    if (!DesignInstance)                                                                                             \
      tree_.Build();                                                                                                 \
  }                                                                                                                  \
  void Name::FrameKeyDown(quint16& key, TShiftState shift) {                                                         \
    if (!tree_.KeyDown(key, shift))                                                                                  \
      Base::FrameKeyDown(key, shift);                                                                                \
  }                                                                                                                  \
  void Name::RefreshData(bool closeOnFail) {                                                                         \
    Base::RefreshData(closeOnFail);                                                                                  \
    tree_.AfterRefresh();                                                                                            \
  }

// In each frame Base::DoCreate comes before Build, which needs the list's controls, and a design
// instance gets no tree. Base::RefreshData likewise comes before AfterRefresh, so the tree is
// reloaded only once the list has been read again.
VIVUR_BAL_TREE_FRAME_IMPL(TTree4CDSFrame, TRep4CDSFrame, TBalCenterFrame)
VIVUR_BAL_TREE_FRAME_IMPL(TTree8CDSFrame, TRep8CDSFrame, TBalCenterFrame)
VIVUR_BAL_TREE_FRAME_IMPL(TDTree4CDSFrame, TDRep4CDSFrame, TDBalCenterFrame)
VIVUR_BAL_TREE_FRAME_IMPL(TDTree8CDSFrame, TDRep8CDSFrame, TDBalCenterFrame)
#undef VIVUR_BAL_TREE_FRAME_IMPL

// ---- the window's item ----

namespace {

template <class Frame, class Window>
void showTree(Window* window) {
  window->CheckFormChosen();
  auto* f = Create<Frame>(window, window, window->ChosenFormDef());
  try {
    // A copy, so that clearing RemCtrl for the eight-column layout leaves the window's own
    // conditions unchanged.
    TBalRowConds c = window->FlatConds;
    if (f->Cols8())
      c.RemCtrl = 0;
    f->SetCaptions(c);
    // A cancelled dialog takes the same way out as an error: Abort raises, the handler below frees
    // the frame, and the exception goes on.
    if (!f->EditConditions())
      Abort();
    f->OpenData();
    f->Dock();
    f->Tree().LoadTree();
  } catch (...) {
    f->Free();
    throw;
  }
}

}  // namespace

void ShowTree4(TBalCenterFrame* window) { showTree<TTree4CDSFrame>(window); }

void ShowTree8(TBalCenterFrame* window) { showTree<TTree8CDSFrame>(window); }

void ShowDetTree(TDBalCenterFrame* window) {
  if (window->Cols8())
    showTree<TDTree8CDSFrame>(window);
  else
    showTree<TDTree4CDSFrame>(window);
}

void RegisterBalanceTrees() {
  // Repeated calls register the openers only once.
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterBalanceOpener(0, brkTree, false, [](TBalCenterFrame* w, int) { ShowTree4(w); });
    RegisterBalanceOpener(1, brkTree, false, [](TBalCenterFrame* w, int) { ShowTree8(w); });
    // Both column layouts get the same opener, since ShowDetTree reads the layout from the window
    // itself. The opener receives the base window type, so the cast picks out detail windows and
    // does nothing for another kind.
    for (int cols8 : {0, 1})
      RegisterDetBalanceOpener(cols8, brkTree, false, [](TBalCenterFrame* w, int) {
        if (auto* d = dynamic_cast<TDBalCenterFrame*>(w))
          ShowDetTree(d);
      });
  });
}

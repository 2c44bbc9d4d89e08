/*
 * Wraps Qt widgets as a page control, tree view, string grid, progress bar, up-down and status bar
 * with published properties and events, and adds an image list. In the page control, tree and
 * grid, Qt often reports a change after making it, so the handlers ask the event and put the old
 * state back if it refuses. Flags such as updatingTabs_, changing_, expanding_ and syncing_ mark
 * changes made by the code itself, so that they are not taken for the user's; set them around new
 * code that writes to the Qt widget. Handlers of inner widgets (tab bar, headers, arrow buttons)
 * run inside RunShowingException. Pointers to other components are paired with FreeNotification
 * and cleared in Notification.
 */
#include "platform/ui/ComCtrls.h"

#include "platform/ui/AppStyle.h"
#include "platform/ui/DB.h"
#include "platform/ui/DfmText.h"
#include "platform/ui/StdCtrls.h"

#include <QBuffer>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

const TClassInfo& ComCtrlsC() { return TControl::PropertyPool(); }
const TClassInfo& ComCtrlsW() { return TWinControl::PropertyPool(); }

const TEnumInfo kSortType{QStringLiteral("TSortType"), {"stNone", "stData", "stText", "stBoth"}};
const TEnumInfo kGridOptions{QStringLiteral("TGridOption"),
                             {"goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine", "goRangeSelect",
                              "goDrawFocusSelected", "goRowSizing", "goColSizing", "goRowMoving", "goColMoving",
                              "goEditing", "goTabs", "goRowSelect", "goAlwaysShowEditor", "goThumbTracking"}};
const TEnumInfo kOrientation{QStringLiteral("TProgressBarOrientation"), {"pbHorizontal", "pbVertical"}};
const TEnumInfo kPanelBevel{QStringLiteral("TStatusPanelBevel"), {"pbNone", "pbLowered", "pbRaised"}};
const TEnumInfo kPanelStyle{QStringLiteral("TStatusPanelStyle"), {"psText", "psOwnerDraw"}};

// Serves both as the published default of Options and as the constructor's starting value, which
// keeps the two equal.
constexpr TGridOptions kDefaultGridOptions =
    (1u << goFixedVertLine) | (1u << goFixedHorzLine) | (1u << goVertLine) | (1u << goHorzLine) |
    (1u << goRangeSelect);


}  // namespace

// ---- TTabSheet

VIVUR_DEFINE_CLASS(TTabSheet, TWinControl, CreatableFactory<TTabSheet>(), [](TClassBuilder<TTabSheet>& b) {
  // Place and size follow the page control.
  b.Republish("Left").NotStored();
  b.Republish("Top").NotStored();
  b.Republish("Width").NotStored();
  b.Republish("Height").NotStored();
  b.Publish({&ComCtrlsC()}, {"BiDiMode", "Caption", "Color", "Enabled", "Font", "Hint"});
  b.Prop("ImageIndex", TPropKind::Integer, &TTabSheet::ImageIndex, &TTabSheet::SetImageIndex).Def(0);
  // The index is worked out from the order of the page control's children, so there is no value of
  // its own to store.
  b.Prop("PageIndex", TPropKind::Integer, &TTabSheet::PageIndex, &TTabSheet::SetPageIndex).NotStored();
  b.EventProp("OnShow", &TTabSheet::OnShow);
  b.Publish({&ComCtrlsC()}, {"ParentBiDiMode", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
  b.Prop("TabVisible", TPropKind::Boolean, &TTabSheet::TabVisible, &TTabSheet::SetTabVisible).Def(1);
  b.Publish({&ComCtrlsC(), &ComCtrlsW()}, {"OnEnter", "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize"});
  b.Republish("ParentColor").Def(1);
})

TTabSheet::TTabSheet(TComponent* owner) : TWidgetControl<QWidget, TWinControl>(owner) {
  SetDefaultColor(clBtnFace, true);
}

// Null while the sheet has no parent.
TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(parent_); }

void TTabSheet::SetPageControl(TPageControl* pc) { SetParent(pc); }

void TTabSheet::SetParent(TWinControl* parent) {
  // PageControl() reads parent_, so the old page control has to be fetched before the move.
  TPageControl* old = PageControl();
  if (parent && !dynamic_cast<TPageControl*>(parent))
    throw EInvalidOperation(QStringLiteral("A tab sheet's parent must be a page control"));
  TWinControl::SetParent(parent);
  // Both page controls rebuild their tabs: the old one drops the sheet, and lets go of it if it
  // was the active page, and the new one adds it.
  if (old) old->PagesChanged();
  if (TPageControl* pc = PageControl()) pc->PagesChanged();
}

// Counts pages with hidden tabs too, unlike TPageControl::TabIndex. Gives -1 without a page
// control.
int TTabSheet::PageIndex() const {
  TPageControl* pc = PageControl();
  if (!pc) return -1;
  for (int i = 0; i < pc->PageCount(); ++i)
    if (pc->Pages(i) == this) return i;
  return -1;
}

void TTabSheet::SetPageIndex(int v) {
  TPageControl* pc = PageControl();
  if (!pc) return;
  // Pages are the page control's children in order.
  int pos = 0, seen = 0;
  // Turns a page number into a child position, since other controls may stand between the sheets.
  // With children A, X, B, C where X is no sheet, page 1 is B and gives position 2; a page number
  // past the end gives the position after the last sheet.
  for (int i = 0; i < pc->ControlCount(); ++i) {
    if (!dynamic_cast<TTabSheet*>(pc->Controls(i))) continue;
    if (seen == v) {
      pos = i;
      break;
    }
    ++seen;
    pos = i + 1;
  }
  pc->SetChildOrder(this, pos);
  pc->PagesChanged();
}

void TTabSheet::SetTabVisible(bool v) {
  // Hiding the active page's tab leaves the page control with no active page; PagesChanged picks
  // no other one.
  tabVisible_ = v;
  if (TPageControl* pc = PageControl()) pc->PagesChanged();
}

void TTabSheet::SetImageIndex(int v) { imageIndex_ = v; }

void TTabSheet::TextChanged() {
  // The tab bar holds its own copy of the caption, so the tabs are rebuilt.
  if (TPageControl* pc = PageControl()) pc->PagesChanged();
}

// ---- TPageControl

VIVUR_DEFINE_CLASS(TPageControl, TWinControl, CreatableFactory<TPageControl>(), [](TClassBuilder<TPageControl>& b) {
  b.Ref("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage);
  b.Publish({&ComCtrlsC(), &ComCtrlsW()},
            {"Align", "Anchors", "BiDiMode", "Constraints", "Enabled", "Font", "Hint", "ParentBiDiMode", "ParentFont",
             "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible"});
  b.EventProp("OnChange", &TPageControl::OnChange);
  b.EventProp("OnChanging", &TPageControl::OnChanging);
  b.Publish({&ComCtrlsC(), &ComCtrlsW()}, {"OnEnter", "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize"});
  b.Republish("TabStop").Def(1);
})

TPageControl::TPageControl(TComponent* owner)
    : TWidgetControl<QWidget, TWinControl>(owner), tabs_(new QTabBar(this)) {
  tabStop_ = true;
  ApplyTabStop();
  SetInitialSize(289, 193);
  tabs_->setDrawBase(true);
  tabs_->setExpanding(false);
  // The tab bar is a widget of its own: its clicks come past the control's event.
  QObject::connect(tabs_, &QTabBar::currentChanged, tabs_, [this](int i) {
    RunShowingException([&] { TabChanged(i); });
  });
  tabs_->show();
}

void TPageControl::TabChanged(int i) {
  // Set while the code itself adds, removes or selects tabs; those changes raise no events.
  if (updatingTabs_) return;
  // The tab number counts only pages with visible tabs, so it is looked up here and not through
  // Pages.
  const auto pages = VisiblePages();
  if (i < 0 || i >= int(pages.size())) return;
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  if (!allow) {
    // The bar has already moved to the clicked tab while activePage_ is still the old page, so
    // TabIndex() leads back to it. Without the flag this would come back here as another click.
    updatingTabs_ = true;
    tabs_->setCurrentIndex(TabIndex());
    updatingTabs_ = false;
    return;
  }
  SetActivePage(pages[size_t(i)]);
  if (OnChange) OnChange(this);
}

// The tab bar is deleted later, with the widget itself; its signals must not reach members that
// are gone by then.
TPageControl::~TPageControl() { QObject::disconnect(tabs_, nullptr, nullptr, nullptr); }

int TPageControl::PageCount() const {
  int n = 0;
  for (int i = 0; i < ControlCount(); ++i)
    if (dynamic_cast<TTabSheet*>(Controls(i))) ++n;
  return n;
}

// Counts only the tab sheets among the children. A negative index matches no page and ends in the
// exception as well.
TTabSheet* TPageControl::Pages(int i) const {
  int n = 0;
  for (int k = 0; k < ControlCount(); ++k)
    if (auto* s = dynamic_cast<TTabSheet*>(Controls(k))) {
      if (n == i) return s;
      ++n;
    }
  throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
}

// An index into this list is also a tab number, because PagesChanged adds one tab per entry in the
// same order.
std::vector<TTabSheet*> TPageControl::VisiblePages() const {
  std::vector<TTabSheet*> v;
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* s = dynamic_cast<TTabSheet*>(Controls(i)); s && s->TabVisible()) v.push_back(s);
  return v;
}

int TPageControl::ActivePageIndex() const { return activePage_ ? activePage_->PageIndex() : -1; }

// An index out of range leaves no page active.
void TPageControl::SetActivePageIndex(int v) { SetActivePage(v >= 0 && v < PageCount() ? Pages(v) : nullptr); }

// The active page's place among the visible tabs, or -1. With pages A, B, C and B's tab hidden, C
// has PageIndex 2 but tab 1.
int TPageControl::TabIndex() const {
  const auto pages = VisiblePages();
  auto it = std::find(pages.begin(), pages.end(), activePage_);
  return it == pages.end() ? -1 : int(it - pages.begin());
}

// Shows one page and hides the others. A sheet of another page control is ignored, and null hides
// them all. Calling it with the page already active applies visibility and the tab again without
// OnShow, which PagesChanged relies on. OnChange is left to the callers that act for the user.
void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && page->PageControl() != this) return;
  // Has to be worked out before activePage_ is overwritten.
  const bool shown = page && page != activePage_;
  activePage_ = page;
  if (page) page->FreeNotification(this);
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* s = dynamic_cast<TTabSheet*>(Controls(i)); s && s->WidgetReady())
      s->Widget()->setVisible(s == activePage_ && s->TabVisible() && s->Visible());
  updatingTabs_ = true;
  tabs_->setCurrentIndex(TabIndex());
  updatingTabs_ = false;
  // Comes last, so a handler finds the page visible and its tab selected.
  if (shown && page->OnShow) page->OnShow(page);
}

void TPageControl::SelectNextPage(bool goForward) {
  const auto pages = VisiblePages();
  if (pages.empty()) return;
  int i = TabIndex();
  // Wraps at both ends: with three tabs, forward from 2 gives (2 + 1 + 3) % 3 = 0 and back from 0
  // gives (0 - 1 + 3) % 3 = 2. With no active tab it starts at the first one in either direction.
  i = i < 0 ? 0 : (i + (goForward ? 1 : -1) + int(pages.size())) % int(pages.size());
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  // Nothing has moved yet, so a refusal needs no undoing, unlike in TabChanged.
  if (!allow) return;
  SetActivePage(pages[size_t(i)]);
  if (OnChange) OnChange(this);
}

// Builds the tab bar anew from the children. Call it after a change to a sheet's parent, order,
// caption or tab visibility.
void TPageControl::PagesChanged() {
  if (HasState(csDestroying)) return;
  // Qt selects tabs by itself while they are removed and added; the flag keeps that from switching
  // pages.
  updatingTabs_ = true;
  while (tabs_->count()) tabs_->removeTab(0);
  for (TTabSheet* s : VisiblePages()) tabs_->addTab(StripAccelChars(s->Caption()));
  updatingTabs_ = false;
  if (activePage_ && (activePage_->PageControl() != this || !activePage_->TabVisible())) activePage_ = nullptr;
  // The rebuild lost the bar's current tab, so it is set again here along with the visibility of
  // the pages.
  SetActivePage(activePage_);
  Realign();
}

void TPageControl::SetTabsShown(bool v) {
  tabsShown_ = v;
  tabs_->setVisible(v);
  Realign();
}

QRect TPageControl::DisplayRect() const {
  if (!tabsShown_)
    return QRect(0, 0, width_, height_);
  // With a tab bar 20 high, a control of 289 by 193 leaves a page 281 by 165 at (4, 24), a margin
  // of 4 on each side. AlignControls computes the bar's height with the same formula; change both
  // together.
  const int tabH = std::max(20, tabs_->sizeHint().height());
  return QRect(4, tabH + 4, std::max(0, width_ - 8), std::max(0, height_ - tabH - 8));
}

void TPageControl::AlignControls(TControl* control, QRect& rect) {
  if (HasState(csLoading)) return;
  tabs_->setGeometry(0, 0, width_, std::max(20, tabs_->sizeHint().height()));
  const QRect d = DisplayRect();
  // Pages that are not showing get the same bounds, so switching pages needs no new layout.
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* s = dynamic_cast<TTabSheet*>(Controls(i))) s->SetBounds(d.x(), d.y(), d.width(), d.height());
  TWinControl::AlignControls(control, rect);
}

void TPageControl::Resized() { Realign(); }

void TPageControl::ApplyBiDiMode() {
  TWinControl::ApplyBiDiMode();
  if (WidgetReady()) tabs_->setLayoutDirection(UseRightToLeftAlignment() ? Qt::RightToLeft : Qt::LeftToRight);
}

void TPageControl::Notification(TComponent* c, TOperation op) {
  TComponent::Notification(c, op);
  // Without this activePage_ would point to a freed sheet; SetActivePage asks for the
  // notification.
  if (op == TOperation::opRemove && c == activePage_) activePage_ = nullptr;
}

void TPageControl::Loaded() {
  TWinControl::Loaded();
  // AlignControls does nothing while csLoading is set, so tabs and page bounds are settled here.
  PagesChanged();
}

// ---- TTreeNode / TTreeNodes

TTreeNode::TTreeNode(TTreeNodes* owner) : owner_(owner) {}

// Removes the pointers the view keeps to this node. The children are still there, since the base
// destructor frees them afterwards, so OnDeletion comes for a parent before its children.
TTreeNode::~TTreeNode() {
  TTreeView* tv = TreeView();
  if (tv && tv->lastSelected_ == this) tv->lastSelected_ = nullptr;
  if (tv) std::erase(tv->selectionOrder_, this);
  if (tv && tv->editingNode_ == this) tv->editingNode_ = nullptr;
  // No event while the view itself is being destroyed. The destructors of descendant classes have
  // run already, so a handler may use the node only as a plain TTreeNode.
  if (tv && !tv->HasState(csDestroying) && tv->OnDeletion) tv->OnDeletion(tv, this);
}

TTreeView* TTreeNode::TreeView() const { return owner_ ? owner_->Owner() : nullptr; }

void TTreeNode::SetCut(bool v) {
  if (cut_ == v) return;
  cut_ = v;
  TTreeView* tv = TreeView();
  // An empty brush removes the node's own colour and lets the view's text colour show again.
  setForeground(0, v && tv ? tv->palette().brush(QPalette::Disabled, QPalette::Text) : QBrush());
}

void TTreeNode::SetImageIndex(int v) {
  imageIndex_ = v;
  TTreeView* tv = TreeView();
  // Image gives a null pixmap for an index out of range, which leaves the node without an icon.
  if (tv && tv->Images()) setIcon(0, QIcon(tv->Images()->Image(v)));
}

bool TTreeNode::HasChildren() const {
  // A node may claim children it does not have yet, so that OnExpanding can add them when it is
  // opened.
  return childCount() > 0 || childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

void TTreeNode::SetHasChildren(bool v) {
  // With false, a node that has children still shows its button and still counts as having some.
  setChildIndicatorPolicy(v ? QTreeWidgetItem::ShowIndicator : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void TTreeNode::SetExpanded(bool v) { setExpanded(v); }

void TTreeNode::Expand(bool recurse) {
  // Opened before its children are visited: an OnExpanding handler may add them just now, and the
  // loop reads the count afresh on each pass.
  setExpanded(true);
  if (recurse)
    for (int i = 0; i < childCount(); ++i) Item(i)->Expand(true);
}

void TTreeNode::Collapse(bool recurse) {
  // The children close first, so opening the node again shows them collapsed.
  if (recurse)
    for (int i = 0; i < childCount(); ++i) Item(i)->Collapse(true);
  setExpanded(false);
}

// The cast holds because the nodes put into the view come from TTreeNodes::NewNode; do not add
// plain QTreeWidgetItem objects.
TTreeNode* TTreeNode::Parent() const { return static_cast<TTreeNode*>(parent()); }

// Gives null instead of raising an error; the sibling functions use this to step past the end.
TTreeNode* TTreeNode::Item(int i) const {
  if (i < 0 || i >= childCount()) return nullptr;
  return static_cast<TTreeNode*>(child(i));
}

// Gives -1 for a node that is in no view.
int TTreeNode::Index() const {
  if (parent()) return parent()->indexOfChild(const_cast<TTreeNode*>(this));
  return treeWidget() ? treeWidget()->indexOfTopLevelItem(const_cast<TTreeNode*>(this)) : -1;
}

int TTreeNode::Level() const {
  int l = 0;
  for (QTreeWidgetItem* p = parent(); p; p = p->parent()) ++l;
  return l;
}

TTreeNode* TTreeNode::GetNextSibling() const {
  const int i = Index();
  if (parent()) return Parent()->Item(i + 1);
  QTreeWidget* tw = treeWidget();
  return tw && i + 1 < tw->topLevelItemCount() ? static_cast<TTreeNode*>(tw->topLevelItem(i + 1)) : nullptr;
}

TTreeNode* TTreeNode::GetPrevSibling() const {
  const int i = Index();
  // Covers the first node and one that is in no view (-1), so treeWidget() is not null in the last
  // line.
  if (i <= 0) return nullptr;
  if (parent()) return Parent()->Item(i - 1);
  return static_cast<TTreeNode*>(treeWidget()->topLevelItem(i - 1));
}

namespace {
// Takes the node out of its place, keeping it (and its subtree) alive.
void takeNode(TTreeNode* node) {
  if (QTreeWidgetItem* p = node->QTreeWidgetItem::parent())
    p->removeChild(node);
  else if (QTreeWidget* tw = node->treeWidget())
    tw->takeTopLevelItem(tw->indexOfTopLevelItem(node));
}

// A node leaves the view before it is freed: the view tells of its new
// current node (OnChange) while the node is whole. Freed in place, the
// node's own parts were gone when the view let go of it, and a handler
// saw a node of the wrong class.
void freeNode(TTreeNode* node) {
  takeNode(node);
  delete node;
}
}  // namespace

// The node and its subtree are gone on return; the caller must not touch them afterwards.
void TTreeNode::Delete() { freeNode(this); }

bool TTreeNode::EditText() {
  TTreeView* tv = TreeView();
  if (!tv) return false;
  // Making the node current can raise OnChanging and OnChange before the edit starts.
  // TTreeView::edit then checks ReadOnly and asks OnEditing.
  tv->setCurrentItem(this);
  return tv->edit(tv->indexFromItem(this), QAbstractItemView::EditKeyPressed, nullptr);
}

// Moves the node with its subtree to the end of the children of `parent`, or of the top level for
// null. `parent` must lie outside the node's own subtree.
void TTreeNode::MoveTo(TTreeNode* parent) {
  TTreeView* tv = TreeView();
  if (!tv) return;
  takeNode(this);
  if (parent)
    parent->addChild(this);
  else
    tv->addTopLevelItem(this);
}

void TTreeNode::MoveBefore(TTreeNode* sibling) {
  TTreeView* tv = TreeView();
  if (!tv || !sibling || sibling == this) return;
  // Taken out before the sibling's index is read, because the removal may shift it. Moving A
  // before C in A, B, C: without A, C has index 1, which gives B, A, C.
  takeNode(this);
  if (TTreeNode* p = sibling->Parent())
    p->insertChild(p->indexOfChild(sibling), this);
  else
    tv->insertTopLevelItem(tv->indexOfTopLevelItem(sibling), this);
}

void TTreeNode::DeleteChildren() {
  while (childCount()) freeNode(static_cast<TTreeNode*>(child(childCount() - 1)));
}

void TTreeNode::MakeVisible() {
  // Opening the ancestors raises their OnExpanding events as a user's click would.
  for (QTreeWidgetItem* p = parent(); p; p = p->parent()) p->setExpanded(true);
  if (treeWidget()) treeWidget()->scrollToItem(this);
}

// Walks the whole tree on each call, so keep the result instead of calling it in a loop condition.
int TTreeNodes::Count() const {
  int n = 0;
  std::function<void(QTreeWidgetItem*)> count = [&](QTreeWidgetItem* it) {
    ++n;
    for (int i = 0; i < it->childCount(); ++i) count(it->child(i));
  };
  for (int i = 0; i < owner_->topLevelItemCount(); ++i) count(owner_->topLevelItem(i));
  return n;
}

TTreeNode* TTreeNodes::GetFirstNode() const {
  return owner_->topLevelItemCount() ? static_cast<TTreeNode*>(owner_->topLevelItem(0)) : nullptr;
}

// Makes a node that is in no place yet; the callers give it its text first and then insert it. An
// OnCreateNodeClass handler may replace the factory to get a descendant class.
TTreeNode* TTreeNodes::NewNode() {
  TTreeNodeClass cls = [](TTreeNodes* o) { return new TTreeNode(o); };
  if (owner_->OnCreateNodeClass) owner_->OnCreateNodeClass(owner_, cls);
  TTreeNode* n = cls(this);
  if (!n) throw EInvalidOperation(QStringLiteral("Node class made no node"));
  return n;
}

// `sibling` only names the level: the node goes to the end of that level, not next to the sibling.
// A null or top-level sibling means the top level.
TTreeNode* TTreeNodes::AddObject(TTreeNode* sibling, const QString& s, void* data) {
  TTreeNode* n = NewNode();
  n->SetText(s);
  n->Data = data;
  if (sibling && sibling->Parent())
    sibling->Parent()->addChild(n);
  else
    owner_->addTopLevelItem(n);
  // Sorts the whole level again with the new node in it; a null parent stands for the top level.
  if (owner_->sortType_ == stText || owner_->sortType_ == stBoth) owner_->SortChildren(n->Parent());
  return n;
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, const QString& s, void* data) {
  TTreeNode* n = NewNode();
  n->SetText(s);
  n->Data = data;
  if (parent)
    parent->addChild(n);
  else
    owner_->addTopLevelItem(n);
  if (owner_->sortType_ == stText || owner_->sortType_ == stBoth) owner_->SortChildren(parent);
  return n;
}

// The node goes in front whatever SortType says: unlike AddObject and AddChildObject, no sort
// follows here or in Insert.
TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* parent, const QString& s) {
  TTreeNode* n = NewNode();
  n->SetText(s);
  if (parent)
    parent->insertChild(0, n);
  else
    owner_->insertTopLevelItem(0, n);
  return n;
}

TTreeNode* TTreeNodes::Insert(TTreeNode* sibling, const QString& s) {
  // Without a sibling there is no place to insert before, so the node is added at the top level.
  if (!sibling) return Add(nullptr, s);
  TTreeNode* n = NewNode();
  n->SetText(s);
  if (sibling->Parent())
    sibling->Parent()->insertChild(sibling->Index(), n);
  else
    owner_->insertTopLevelItem(sibling->Index(), n);
  return n;
}

void TTreeNodes::Delete(TTreeNode* node) { freeNode(node); }

void TTreeNodes::Clear() {
  // Goes through freeNode so that each top-level node leaves the view before it is freed. The
  // count is read again each time, as handlers may change the tree meanwhile.
  while (owner_->topLevelItemCount())
    freeNode(static_cast<TTreeNode*>(owner_->topLevelItem(owner_->topLevelItemCount() - 1)));
}

// Only painting stops; events still come. The calls are not counted, so one EndUpdate ends several
// BeginUpdate calls.
void TTreeNodes::BeginUpdate() { owner_->setUpdatesEnabled(false); }
void TTreeNodes::EndUpdate() { owner_->setUpdatesEnabled(true); }

// ---- TTreeView

VIVUR_DEFINE_CLASS(TTreeView, TWinControl, CreatableFactory<TTreeView>(), [](TClassBuilder<TTreeView>& b) {
  b.Publish({&ComCtrlsC(), &ComCtrlsW()}, {"Align", "Anchors", "BiDiMode", "BorderStyle", "Color", "Constraints",
                                           "Ctl3D", "DragMode", "Enabled", "Font"});
  b.Prop("HideSelection", TPropKind::Boolean, &TTreeView::HideSelection, &TTreeView::SetHideSelection).Def(1);
  b.Publish({&ComCtrlsC(), &ComCtrlsW()}, {"Hint"});
  b.Ref("Images", &TTreeView::Images, &TTreeView::SetImages);
  // Matches setIndentation(19) in the constructor.
  b.Prop("Indent", TPropKind::Integer, &TTreeView::Indent, &TTreeView::SetIndent).Def(19);
  b.Prop("MultiSelect", TPropKind::Boolean, &TTreeView::MultiSelect, &TTreeView::SetMultiSelect).Def(0);
  b.Publish({&ComCtrlsC(), &ComCtrlsW()},
            {"ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu"});
  b.Prop("ReadOnly", TPropKind::Boolean, &TTreeView::ReadOnly, &TTreeView::SetReadOnly).Def(0);
  b.Prop("RowSelect", TPropKind::Boolean, &TTreeView::RowSelect, &TTreeView::SetRowSelect).Def(0);
  b.Prop("ShowButtons", TPropKind::Boolean, &TTreeView::ShowButtons, &TTreeView::SetShowButtons).Def(1);
  b.Publish({&ComCtrlsC(), &ComCtrlsW()}, {"ShowHint"});
  b.Prop("ShowLines", TPropKind::Boolean, &TTreeView::ShowLines, &TTreeView::SetShowLines).Def(1);
  b.Prop("ShowRoot", TPropKind::Boolean, &TTreeView::ShowRoot, &TTreeView::SetShowRoot).Def(1);
  b.Enum("SortType", kSortType, &TTreeView::SortType, &TTreeView::SetSortType).Def(stNone);
  b.Publish({&ComCtrlsC(), &ComCtrlsW()}, {"TabOrder", "TabStop", "Visible"});
  b.EventProp("OnChange", &TTreeView::OnChange);
  b.EventProp("OnChanging", &TTreeView::OnChanging);
  b.Publish({&ComCtrlsC(), &ComCtrlsW()}, {"OnClick"});
  b.EventProp("OnCollapsed", &TTreeView::OnCollapsed);
  b.EventProp("OnCollapsing", &TTreeView::OnCollapsing);
  b.EventProp("OnCompare", &TTreeView::OnCompare);
  b.EventProp("OnCreateNodeClass", &TTreeView::OnCreateNodeClass);
  b.Publish({&ComCtrlsC(), &ComCtrlsW()}, {"OnDblClick"});
  b.EventProp("OnDeletion", &TTreeView::OnDeletion);
  b.Publish({&ComCtrlsC(), &ComCtrlsW()}, {"OnDragDrop", "OnDragOver"});
  b.EventProp("OnEdited", &TTreeView::OnEdited);
  b.EventProp("OnEditing", &TTreeView::OnEditing);
  b.Publish({&ComCtrlsC(), &ComCtrlsW()}, {"OnEndDrag"});
  b.Publish({&ComCtrlsW()}, {"OnEnter", "OnExit"});
  b.EventProp("OnExpanded", &TTreeView::OnExpanded);
  b.EventProp("OnExpanding", &TTreeView::OnExpanding);
  b.Publish({&ComCtrlsC(), &ComCtrlsW()},
            {"OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag"});
  b.Republish("Color").Def(clWindow);
  b.Republish("TabStop").Def(1);
})

TTreeView::TTreeView(TComponent* owner)
    : TWidgetControl<QTreeWidget, TWinControl>(owner), items_(new TTreeNodes(this)) {
  tabStop_ = true;
  ApplyTabStop();
  SetDefaultColor(clWindow, false);
  SetInitialSize(121, 97);
  setHeaderHidden(true);
  setColumnCount(1);
  setIndentation(19);
  setRootIsDecorated(true);
  // The same triggers SetReadOnly(false) sets; keep the two alike.
  setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  QTreeWidget* self = this;
  QObject::connect(self, &QTreeWidget::itemExpanded, self, [this](QTreeWidgetItem* it) { NodeExpanding(it); });
  QObject::connect(self, &QTreeWidget::itemCollapsed, self, [this](QTreeWidgetItem* it) { NodeCollapsing(it); });
  // Comes after the view has moved to the new node, which is null when none is current. A refusal
  // goes back to lastSelected_, the last node that was accepted, with changing_ set so the way
  // back asks nobody.
  QObject::connect(self, &QTreeWidget::currentItemChanged, self, [this](QTreeWidgetItem* cur, QTreeWidgetItem*) {
    if (changing_) return;
    auto* node = static_cast<TTreeNode*>(cur);
    bool allow = true;
    if (OnChanging) OnChanging(this, node, allow);
    if (!allow) {
      changing_ = true;
      setCurrentItem(lastSelected_);
      changing_ = false;
      return;
    }
    lastSelected_ = node;
    if (OnChange) OnChange(this, node);
  });
  QObject::connect(self, &QTreeWidget::itemSelectionChanged, self, [this] { SelectionChanged(); });
  QObject::connect(self, &QTreeWidget::itemChanged, self, [this](QTreeWidgetItem* it, int) {
    // Qt sends this signal for icons, colours and flags too; only a change to the node under edit
    // that the code did not make itself is the user's new label.
    if (!changing_ && it == editingNode_) LabelChanged(editingNode_);
  });
}

void TTreeView::LabelChanged(TTreeNode* node) {
  // The edit is over once its text arrives; what the handler does to the
  // label (or to other nodes) is no edit of the user's.
  editingNode_ = nullptr;
  QString s = node->text(0);
  const QString typed = s;
  const QString before = textBeforeEdit_;
  auto setLabel = [&](const QString& text) {
    changing_ = true;
    node->setText(0, text);
    changing_ = false;
  };
  // Text left as it was raises no OnEdited.
  if (s == before) return;
  try {
    // The handler gets `s` by reference and may change it: if the user typed "b" and the handler
    // makes it "c", the label becomes "c".
    if (OnEdited) OnEdited(this, node, s);
  } catch (const Exception& e) {
    // An exception refuses the edit: the old label comes back and the error is shown here instead
    // of passing into Qt's editor code.
    setLabel(before);
    ShowException(e);
    return;
  }
  if (s != typed) setLabel(s);
}

bool TTreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  // These triggers go straight to Qt without asking OnEditing.
  if (trigger == QAbstractItemView::NoEditTriggers || trigger == QAbstractItemView::CurrentChanged ||
      trigger == QAbstractItemView::AllEditTriggers)
    return QTreeWidget::edit(index, trigger, event);
  if (readOnly_ || editingNode_) return false;
  auto* node = static_cast<TTreeNode*>(itemFromIndex(index));
  if (!node) return false;
  bool allow = true;
  if (OnEditing) OnEditing(this, node, allow);
  if (!allow) return false;
  changing_ = true;
  // Qt's tree items are not editable by default, so the flag is set once the edit is allowed.
  // Setting it sends itemChanged, hence changing_.
  node->setFlags(node->flags() | Qt::ItemIsEditable);
  changing_ = false;
  // Recorded before the editor opens, because LabelChanged needs the node and its old text.
  editingNode_ = node;
  textBeforeEdit_ = node->text(0);
  if (QTreeWidget::edit(index, trigger, event)) return true;
  // No editor opened. Left set, the pointer would make the check at the top refuse later edits.
  editingNode_ = nullptr;
  return false;
}

void TTreeView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  QTreeWidget::closeEditor(editor, hint);
  // Cancelled, or committed without a change: no edit is under way any more.
  editingNode_ = nullptr;
}

TTreeNode* TTreeView::GetNodeAt(int x, int y) const {
  // The caller's point is relative to the control, while itemAt counts from the viewport inside
  // the frame.
  const QPoint p = viewport()->mapFrom(const_cast<TTreeView*>(this), QPoint(x, y));
  return static_cast<TTreeNode*>(itemAt(p));
}

TTreeView::~TTreeView() {
  // The order matters: first the signals are cut, then csDestroying silences OnDeletion, then the
  // nodes go, and items_ goes last because each node's destructor finds the view through it.
  QObject::disconnect(static_cast<QTreeWidget*>(this), nullptr, nullptr, nullptr);
  IncludeState(csDestroying);
  clear();
  delete items_;
}

TTreeNode* TTreeView::Selected() const { return static_cast<TTreeNode*>(currentItem()); }

// Goes through the same signal as a click, so OnChanging can refuse it. Null leaves no node
// current.
void TTreeView::SetSelected(TTreeNode* n) { setCurrentItem(n); }

void TTreeView::SetReadOnly(bool v) {
  readOnly_ = v;
  setEditTriggers(v ? QAbstractItemView::NoEditTriggers
                    : QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
}

void TTreeView::SetShowButtons(bool v) {
  showButtons_ = v;
  setItemsExpandable(true);
}

// Keeps selectionOrder_ in the order the nodes were selected: those no longer selected drop out,
// the rest keep their places and new ones go to the end. Selecting B, then D, then A gives B, D,
// A.
void TTreeView::SelectionChanged() {
  std::erase_if(selectionOrder_, [](TTreeNode* n) { return !n->isSelected(); });
  QList<QTreeWidgetItem*> added = selectedItems();
  // A range selected at once joins in tree order.
  auto path = [this](QTreeWidgetItem* it) {
    std::vector<int> p;
    for (; it; it = it->parent())
      p.insert(p.begin(), it->parent() ? it->parent()->indexOfChild(it) : indexOfTopLevelItem(it));
    return p;
  };
  // A path holds the indexes from the top level down, and vectors compare element by element: a
  // parent {0} comes before its child {0, 2}, and both before {1}.
  std::sort(added.begin(), added.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) { return path(a) < path(b); });
  for (QTreeWidgetItem* it : added) {
    auto* n = static_cast<TTreeNode*>(it);
    if (std::find(selectionOrder_.begin(), selectionOrder_.end(), n) == selectionOrder_.end())
      selectionOrder_.push_back(n);
  }
}

void TTreeView::SetMultiSelect(bool v) {
  multiSelect_ = v;
  setSelectionMode(v ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TTreeView::SetSortType(TSortType v) {
  sortType_ = v;
  // Only stText and stBoth sort here; the other types leave the nodes in the order they have.
  if (v == stText || v == stBoth) AlphaSort();
}

void TTreeView::SetImages(TImageList* v) {
  images_ = v;
  if (v) v->FreeNotification(this);
}

void TTreeView::Notification(TComponent* c, TOperation op) {
  TComponent::Notification(c, op);
  if (op == TOperation::opRemove && c == images_) images_ = nullptr;
}

// Sorts one level by taking its nodes out, ordering them and putting them back. Null means the top
// level.
void TTreeView::SortChildren(TTreeNode* parent) {
  QList<QTreeWidgetItem*> kids;
  if (parent)
    kids = parent->takeChildren();
  else
    while (topLevelItemCount()) kids.push_back(takeTopLevelItem(0));
  // cmp < 0 puts `a` first. A handler that leaves cmp at 0 calls the two equal, and the stable
  // sort then keeps their present order.
  std::stable_sort(kids.begin(), kids.end(), [this](QTreeWidgetItem* a, QTreeWidgetItem* b) {
    int cmp = 0;
    if (OnCompare)
      OnCompare(this, static_cast<TTreeNode*>(a), static_cast<TTreeNode*>(b), 0, cmp);
    else
      cmp = a->text(0).localeAwareCompare(b->text(0));
    return cmp < 0;
  });
  // A current node that changes while the level is filled again is not the user's choice, so
  // OnChanging and OnChange stay quiet.
  changing_ = true;
  if (parent)
    parent->addChildren(kids);
  else
    addTopLevelItems(kids);
  changing_ = false;
}

// Sorts a level first and then goes down into each of its nodes; null starts at the top.
void TTreeView::AlphaSort() {
  std::function<void(TTreeNode*)> sortAll = [&](TTreeNode* p) {
    SortChildren(p);
    const int n = p ? p->childCount() : topLevelItemCount();
    for (int i = 0; i < n; ++i)
      sortAll(static_cast<TTreeNode*>(p ? p->child(i) : topLevelItem(i)));
  };
  sortAll(nullptr);
}

void TTreeView::FullExpand() { expandAll(); }
void TTreeView::FullCollapse() { collapseAll(); }

// Qt has opened the node already when this runs. OnExpanding may add the children now or refuse,
// in which case the node is closed again.
void TTreeView::NodeExpanding(QTreeWidgetItem* item) {
  if (expanding_) return;
  auto* node = static_cast<TTreeNode*>(item);
  bool allow = true;
  if (OnExpanding) OnExpanding(this, node, allow);
  // Set only after OnExpanding, so a handler that opens other nodes still gets their events; the
  // setExpanded calls below raise none.
  expanding_ = true;
  if (!allow) {
    item->setExpanded(false);
  } else if (item->childCount() == 0) {
    // Lazy expansion found nothing: the node loses its button.
    node->SetHasChildren(false);
    item->setExpanded(false);
  }
  expanding_ = false;
  // Told only if the node is still open after the steps above.
  if (allow && item->isExpanded() && OnExpanded) OnExpanded(this, node);
}

void TTreeView::NodeCollapsing(QTreeWidgetItem* item) {
  if (expanding_) return;
  auto* node = static_cast<TTreeNode*>(item);
  bool allow = true;
  if (OnCollapsing) OnCollapsing(this, node, allow);
  if (!allow) {
    // The node is closed already, so a refusal opens it again, with the flag keeping that from
    // raising OnExpanding.
    expanding_ = true;
    item->setExpanded(true);
    expanding_ = false;
    return;
  }
  if (OnCollapsed) OnCollapsed(this, node);
}

// ---- TStringGrid

// Hands each cell to the grid's OnDrawCell.
class TStringGridDelegate : public QStyledItemDelegate {
 public:
  explicit TStringGridDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
  // Draws a cell in up to three steps: DrawOwnCell may do all of it; otherwise Qt's drawing comes
  // first and OnDrawCell paints over it. The grid's calls take column before row, the reverse of
  // Qt.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    TGridDrawState state = 0;
    if (option.state & QStyle::State_Selected) state |= 1u << gdSelected;
    if (option.state & QStyle::State_HasFocus) state |= 1u << gdFocused;
    if (index.row() < grid_->fixedRows_ || index.column() < grid_->fixedCols_) state |= 1u << gdFixed;
    p->save();
    // A descendant's own drawing paints on the grid's canvas too.
    grid_->canvas_ = p;
    bool own = false;
    // canvas_ is valid only during the call. It is cleared and the painter restored on an
    // exception too, so that it does not go on pointing to a painter whose paint is over.
    try {
      own = grid_->DrawOwnCell(p, index.column(), index.row(), option.rect, state);
    } catch (...) {
      grid_->canvas_ = nullptr;
      p->restore();
      throw;
    }
    grid_->canvas_ = nullptr;
    p->restore();
    if (own) return;
    // With DefaultDrawing off but no OnDrawCell handler, Qt still draws the cell, so it does not
    // stay blank.
    if (grid_->defaultDrawing_ || !grid_->OnDrawCell) QStyledItemDelegate::paint(p, option, index);
    if (!grid_->OnDrawCell) return;
    p->save();
    grid_->canvas_ = p;
    try {
      grid_->OnDrawCell(grid_, index.column(), index.row(), option.rect, state);
    } catch (...) {
      grid_->canvas_ = nullptr;
      p->restore();
      throw;
    }
    grid_->canvas_ = nullptr;
    p->restore();
  }

 private:
  TStringGrid* grid_;
};

VIVUR_DEFINE_CLASS(TStringGrid, TWinControl, CreatableFactory<TStringGrid>(), [](TClassBuilder<TStringGrid>& b) {
  b.Publish({&ComCtrlsC(), &ComCtrlsW()}, {"Align", "Anchors", "BiDiMode", "BorderStyle", "Color"});
  // Five columns here, and five rows below, match the counts the constructor sets.
  b.Prop("ColCount", TPropKind::Integer, &TStringGrid::ColCount, &TStringGrid::SetColCount).Def(5);
  b.Publish({&ComCtrlsC(), &ComCtrlsW()}, {"Constraints"});
  b.Prop("DefaultDrawing", TPropKind::Boolean, &TStringGrid::DefaultDrawing, &TStringGrid::SetDefaultDrawing)
      .Def(1);
  b.Prop("DefaultColWidth", TPropKind::Integer, &TStringGrid::DefaultColWidth, &TStringGrid::SetDefaultColWidth)
      .Def(64);
  b.Prop("DefaultRowHeight", TPropKind::Integer, &TStringGrid::DefaultRowHeight, &TStringGrid::SetDefaultRowHeight)
      .Def(24);
  b.Publish({&ComCtrlsC(), &ComCtrlsW()}, {"Ctl3D", "Enabled"});
  b.Prop("FixedCols", TPropKind::Integer, &TStringGrid::FixedCols, &TStringGrid::SetFixedCols).Def(1);
  b.Prop("FixedRows", TPropKind::Integer, &TStringGrid::FixedRows, &TStringGrid::SetFixedRows).Def(1);
  b.Publish({&ComCtrlsC(), &ComCtrlsW()}, {"Font", "Hint"});
  b.Set("Options", kGridOptions, &TStringGrid::Options, &TStringGrid::SetOptions).Def(kDefaultGridOptions);
  b.Publish({&ComCtrlsC(), &ComCtrlsW()},
            {"ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu"});
  b.Prop("RowCount", TPropKind::Integer, &TStringGrid::RowCount, &TStringGrid::SetRowCount).Def(5);
  b.Publish({&ComCtrlsC(), &ComCtrlsW()},
            {"ShowHint", "TabOrder", "TabStop", "Visible", "OnClick", "OnDblClick", "OnEnter", "OnExit", "OnKeyDown",
             "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
  b.EventProp("OnDrawCell", &TStringGrid::OnDrawCell);
  b.EventProp("OnSelectCell", &TStringGrid::OnSelectCell);
  b.EventProp("OnSetEditText", &TStringGrid::OnSetEditText);
  b.Republish("Color").Def(clWindow);
  b.Republish("TabStop").Def(1);
})

TStringGrid::TStringGrid(TComponent* owner)
    : TWidgetControl<QTableWidget, TWinControl>(owner), options_(kDefaultGridOptions) {
  tabStop_ = true;
  ApplyTabStop();
  SetDefaultColor(clWindow, false);
  SetInitialSize(320, 120);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setDefaultSectionSize(defaultColWidth_);
  verticalHeader()->setDefaultSectionSize(defaultRowHeight_);
  // Allows rows as low as one pixel; Qt's own minimum would hold small heights back.
  verticalHeader()->setMinimumSectionSize(1);
  setColumnCount(5);
  setRowCount(5);
  // Passes the starting options on to Qt, which the initialiser alone does not do.
  SetOptions(options_);
  setItemDelegate(new TStringGridDelegate(this));
  QTableWidget* self = this;
  QObject::connect(self, &QTableWidget::currentCellChanged, self, [this](int row, int col, int prevRow, int prevCol) {
    if (syncing_) return;
    // A fixed cell cannot become current, and OnSelectCell is not asked about it. On a refusal the
    // grid returns to the previous cell; with prevRow at -1 there is none to return to.
    bool can = row >= fixedRows_ && col >= fixedCols_;
    if (can && OnSelectCell) OnSelectCell(this, col, row, can);
    if (!can && prevRow >= 0) {
      syncing_ = true;
      setCurrentCell(prevRow, prevCol);
      syncing_ = false;
    }
  });
  // Set from a cell's editor, a widget of its own.
  QObject::connect(self, &QTableWidget::itemChanged, self, [this](QTableWidgetItem* it) {
    // syncing_ is set while SetCells, StyleFixed and MoveColumn write items, so those writes raise
    // no OnSetEditText.
    if (syncing_ || !OnSetEditText) return;
    RunShowingException([&] { OnSetEditText(this, it->column(), it->row(), it->text()); });
  });
  // The headers are widgets of their own: guarded here, not by the grid's event.
  QObject::connect(horizontalHeader(), &QHeaderView::sectionResized, self, [this](int col, int, int) {
    // Remembered only while a button is down, so widths set from code do not count as a user's
    // sizing. The release in eventFilter then reports the column once, while ColWidthsChanged
    // comes at each step.
    if (mouseDown_) sizingCol_ = col;
    RunShowingException([&] { ColWidthsChanged(); });
  });
  QObject::connect(verticalHeader(), &QHeaderView::sectionResized, self, [this](int row, int, int) {
    if (mouseDown_) sizingRow_ = row;
    RunShowingException([&] { RowHeightsChanged(); });
  });
  // Qt sends mouse events to the viewports, not to the grid or header widgets, so the filter sits
  // there.
  for (QWidget* w : {viewport(), horizontalHeader()->viewport(), verticalHeader()->viewport()})
    w->installEventFilter(self);
  StyleFixed();
}

// Turns a press and the following release into a sizing or a column move. Events are not swallowed
// here but handed on to Qt's own filter.
bool TStringGrid::eventFilter(QObject* o, QEvent* e) {
  const bool onCells = o == viewport();
  if (e->type() == QEvent::MouseButtonPress) {
    mouseDown_ = true;
    // A fixed cell of a movable column, pressed with the left button, picks
    // the column up; it is put down where the button is released.
    const auto* me = static_cast<QMouseEvent*>(e);
    // Forgets a column picked up by an earlier press.
    movingCol_ = -1;
    if (onCells && (options_ & (1u << goColMoving)) && me->button() == Qt::LeftButton) {
      const QModelIndex at = indexAt(me->position().toPoint());
      if (at.isValid() && at.row() < fixedRows_ && at.column() >= fixedCols_) movingCol_ = at.column();
    }
  }
  if (e->type() == QEvent::MouseButtonRelease) {
    mouseDown_ = false;
    // Read and reset in one step before the handlers run, so an exception or a nested event finds
    // no leftover of this drag.
    const int col = std::exchange(sizingCol_, -1), row = std::exchange(sizingRow_, -1);
    const int from = std::exchange(movingCol_, -1);
    // -1 when released outside the cells or past the last column; the test against fixedCols_
    // below then rules out a move.
    const int to = onCells ? columnAt(static_cast<QMouseEvent*>(e)->position().toPoint().x()) : -1;
    RunShowingException([&] {
      if (col >= 0) ColumnSized(col);
      if (row >= 0) RowSized(row);
      // A border drag sized the column; it did not move it.
      if (col < 0 && from >= 0 && to >= fixedCols_ && to != from) {
        MoveColumn(from, to);
        ColumnMoved(from, to);
      }
    });
  }
  return QTableWidget::eventFilter(o, e);
}

void TStringGrid::ColumnMoved(int fromIndex, int toIndex) {
  if (OnColumnMoved) OnColumnMoved(this, fromIndex, toIndex);
}

// An index out of range is ignored here and in InvalidateCol and InvalidateRow, where SetCells
// would raise an error.
void TStringGrid::InvalidateCell(int col, int row) {
  if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount()) return;
  viewport()->update(visualRect(model()->index(row, col)));
}

void TStringGrid::InvalidateCol(int col) {
  if (col < 0 || col >= columnCount()) return;
  viewport()->update(QRect(columnViewportPosition(col), 0, columnWidth(col), viewport()->height()));
}

void TStringGrid::InvalidateRow(int row) {
  if (row < 0 || row >= rowCount()) return;
  viewport()->update(QRect(0, rowViewportPosition(row), viewport()->width(), rowHeight(row)));
}

// Lifts one column out, shifts those between by one and puts it down at `toIndex`: moving 0 to 2
// in A, B, C, D gives B, C, A, D. Widths move with their cells. ColumnMoved is not called here;
// eventFilter calls it after a user's move.
void TStringGrid::MoveColumn(int fromIndex, int toIndex) {
  CheckCell(fromIndex, 0);
  CheckCell(toIndex, 0);
  if (fromIndex == toIndex) return;
  syncing_ = true;
  const int width = columnWidth(fromIndex);
  std::vector<QTableWidgetItem*> moved;
  // takeItem hands the item over to the caller, so it survives while the others shift; a cell
  // never filled gives null.
  for (int r = 0; r < rowCount(); ++r) moved.push_back(takeItem(r, fromIndex));
  const int step = toIndex > fromIndex ? 1 : -1;
  for (int c = fromIndex; c != toIndex; c += step) {
    setColumnWidth(c, columnWidth(c + step));
    for (int r = 0; r < rowCount(); ++r) setItem(r, c, takeItem(r, c + step));
  }
  setColumnWidth(toIndex, width);
  for (int r = 0; r < rowCount(); ++r) setItem(r, toIndex, moved[size_t(r)]);
  syncing_ = false;
  // Flags and background moved along with the items and have to be set again for their new places.
  StyleFixed();
}

void TStringGrid::CheckCell(int col, int row) const {
  if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
    throw EInvalidOperation(QStringLiteral("Grid index out of range"));
}

QString TStringGrid::Cells(int col, int row) const {
  // Reading is lenient: a cell out of range or never filled gives an empty string, while SetCells
  // raises an error for an index out of range.
  const QTableWidgetItem* it = (col >= 0 && row >= 0 && col < columnCount() && row < rowCount()) ? item(row, col)
                                                                                                 : nullptr;
  return it ? it->text() : QString();
}

void TStringGrid::SetCells(int col, int row, const QString& s) {
  CheckCell(col, row);
  syncing_ = true;
  QTableWidgetItem* it = item(row, col);
  // Items are made at the first write; the table owns them from setItem on.
  if (!it) {
    it = new QTableWidgetItem;
    setItem(row, col, it);
  }
  it->setText(s);
  syncing_ = false;
  // Gives a new item its flags and background. Called after syncing_ is off again, because
  // StyleFixed clears the flag itself at its end.
  StyleFixed();
}

// Sets flags and background of the cells from the fixed counts and the options. Run it after a
// change to either, or to the grid's size.
void TStringGrid::StyleFixed() {
  syncing_ = true;
  const QColor fixed = ColorToQColor(clBtnFace);
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c) {
      const bool isFixed = r < fixedRows_ || c < fixedCols_;
      QTableWidgetItem* it = item(r, c);
      if (!it) {
        // An ordinary empty cell needs no item; a fixed one does, to carry its background.
        if (!isFixed) continue;
        it = new QTableWidgetItem;
        setItem(r, c, it);
      }
      Qt::ItemFlags f = Qt::ItemIsEnabled;
      if (!isFixed) {
        f |= Qt::ItemIsSelectable;
        if (options_ & (1u << goEditing)) f |= Qt::ItemIsEditable;
      }
      it->setFlags(f);
      it->setBackground(isFixed ? QBrush(fixed) : QBrush());
    }
  syncing_ = false;
}

void TStringGrid::SetColCount(int v) {
  setColumnCount(std::max(1, v));
  // Keeps at least one ordinary column: going from 5 to 2 columns with 3 fixed ones leaves 1
  // fixed.
  if (fixedCols_ >= columnCount()) fixedCols_ = columnCount() - 1;
  StyleFixed();
}

void TStringGrid::SetRowCount(int v) {
  setRowCount(std::max(1, v));
  if (fixedRows_ >= rowCount()) fixedRows_ = rowCount() - 1;
  StyleFixed();
}

void TStringGrid::SetFixedCols(int v) {
  if (v < 0 || (v >= columnCount() && !HasState(csLoading)))
    throw EInvalidOperation(QStringLiteral("Fixed column count must be less than column count"));
  fixedCols_ = v;
  StyleFixed();
}

void TStringGrid::SetFixedRows(int v) {
  // While loading, the limit is not checked, since RowCount is published after FixedRows and may
  // still be to come; SetRowCount then lowers a fixed count that is too large.
  if (v < 0 || (v >= rowCount() && !HasState(csLoading)))
    throw EInvalidOperation(QStringLiteral("Fixed row count must be less than row count"));
  fixedRows_ = v;
  StyleFixed();
}

void TStringGrid::SetDefaultColWidth(int v) {
  defaultColWidth_ = v;
  horizontalHeader()->setDefaultSectionSize(v);
  // Columns already there change too, so widths set one by one are lost.
  for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, v);
}

void TStringGrid::SetDefaultRowHeight(int v) {
  defaultRowHeight_ = v;
  verticalHeader()->setDefaultSectionSize(v);
  for (int r = 0; r < rowCount(); ++r) setRowHeight(r, v);
}

void TStringGrid::SetOptions(TGridOptions v) {
  options_ = v;
  // Qt has one switch for lines in both directions, so either option turns on both.
  setShowGrid(v & ((1u << goVertLine) | (1u << goHorzLine)));
  setSelectionBehavior(v & (1u << goRowSelect) ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  setSelectionMode(v & (1u << goRangeSelect) ? QAbstractItemView::ContiguousSelection
                                             : QAbstractItemView::SingleSelection);
  setEditTriggers(v & (1u << goEditing) ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(v & (1u << goTabs));
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // goEditing also decides whether items carry the editable flag, so the items are restyled.
  StyleFixed();
}

void TStringGrid::SetDefaultDrawing(bool v) {
  defaultDrawing_ = v;
  viewport()->update();
}

void TStringGrid::SetCol(int v) {
  // With no current cell the row is -1; 0 stands in for the check, and the next line takes the
  // first row that is not fixed. The move raises OnSelectCell like a user's.
  CheckCell(v, std::max(currentRow(), 0));
  setCurrentCell(std::max(currentRow(), fixedRows_), v);
}

void TStringGrid::SetRow(int v) {
  CheckCell(std::max(currentColumn(), 0), v);
  setCurrentCell(v, std::max(currentColumn(), fixedCols_));
}

// ---- TProgressBar

VIVUR_DEFINE_CLASS(TProgressBar, TWinControl, CreatableFactory<TProgressBar>(), [](TClassBuilder<TProgressBar>& b) {
  b.Publish({&ComCtrlsC()}, {"Align", "Anchors", "BiDiMode", "Constraints", "Enabled", "Hint"});
  b.Prop("Max", TPropKind::Integer, &TProgressBar::Max, &TProgressBar::SetMax).Def(100);
  b.Prop("Min", TPropKind::Integer, &TProgressBar::Min, &TProgressBar::SetMin).Def(0);
  b.Enum("Orientation", kOrientation, &TProgressBar::Orientation, &TProgressBar::SetOrientation).Def(pbHorizontal);
  b.Publish({&ComCtrlsC()}, {"ParentBiDiMode", "ParentShowHint", "PopupMenu"});
  b.Prop("Position", TPropKind::Integer, &TProgressBar::Position, &TProgressBar::SetPosition).Def(0);
  b.Publish({&ComCtrlsC()}, {"ShowHint"});
  b.Prop("Smooth", TPropKind::Boolean, &TProgressBar::Smooth, &TProgressBar::SetSmooth).Def(0);
  b.Prop("Step", TPropKind::Integer, &TProgressBar::Step, &TProgressBar::SetStep).Def(10);
  b.Publish({&ComCtrlsC(), &ComCtrlsW()}, {"TabOrder", "TabStop", "Visible"});
})

TProgressBar::TProgressBar(TComponent* owner) : TWidgetControl<QProgressBar, TWinControl>(owner) {
  SetInitialSize(150, 16);
  setRange(0, 100);
  setValue(0);
  setTextVisible(false);
}

// Qt ignores a value outside the range, so it is clamped first: 130 in a range of 0 to 100 gives
// 100.
void TProgressBar::SetPosition(int v) { setValue(std::clamp(v, minimum(), maximum())); }

void TProgressBar::StepIt() {
  // Past the end the bar starts over, as the platform's does.
  int p = value() + step_;
  // From 95 with step 10 in a range of 0 to 100, p is 105 and becomes 0 + (105 - 100 - 1) % 101 =
  // 4. The max keeps the divisor from being zero.
  if (p > maximum()) p = minimum() + (p - maximum() - 1) % std::max(1, maximum() - minimum() + 1);
  setValue(p);
}

// Stops at the ends instead of starting over: 95 plus 10 gives 100.
void TProgressBar::StepBy(int delta) { SetPosition(value() + delta); }

// ---- TUpDown

VIVUR_DEFINE_CLASS(TUpDown, TWinControl, CreatableFactory<TUpDown>(), [](TClassBuilder<TUpDown>& b) {
  b.Publish({&ComCtrlsC()}, {"Anchors"});
  b.Ref("Associate", &TUpDown::Associate, &TUpDown::SetAssociate);
  b.Publish({&ComCtrlsC()}, {"Enabled", "Hint"});
  b.Prop("Increment", TPropKind::Integer, &TUpDown::Increment, &TUpDown::SetIncrement).Def(1);
  b.Prop("Max", TPropKind::Integer, &TUpDown::Max, &TUpDown::SetMax).Def(100);
  b.Prop("Min", TPropKind::Integer, &TUpDown::Min, &TUpDown::SetMin).Def(0);
  b.Prop("Position", TPropKind::Integer, &TUpDown::Position, &TUpDown::SetPosition).Def(0);
  b.Publish({&ComCtrlsC(), &ComCtrlsW()}, {"ShowHint", "TabOrder", "TabStop", "Visible"});
  b.EventProp("OnChanging", &TUpDown::OnChanging);
})

TUpDown::TUpDown(TComponent* owner) : TWidgetControl<QWidget, TWinControl>(owner) {
  SetInitialSize(17, 24);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (bool up : {true, false}) {
    auto* arrow = new QToolButton(this);
    arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
    arrow->setAutoRepeat(true);
    // Keeps the focus in the field being edited while the arrows are clicked.
    arrow->setFocusPolicy(Qt::NoFocus);
    // The buttons' own size hints are ignored, so both shrink to share the height of a small
    // control.
    arrow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    QObject::connect(arrow, &QToolButton::clicked, [this, up] { RunShowingException([&] { Click(up); }); });
    layout->addWidget(arrow);
  }
}

// Withdraws the free notification, so the associate does not keep a pointer to this control.
TUpDown::~TUpDown() { SetAssociate(nullptr); }

void TUpDown::SetPosition(int v) {
  // Min may be larger than Max, and std::clamp needs its bounds in order.
  position_ = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  // While loading, the associate's text is left as it is.
  if (associate_ && !HasState(csLoading)) associate_->SetText(QString::number(position_));
}

void TUpDown::SetAssociate(TWinControl* v) {
  if (associate_ == v) return;
  if (associate_) associate_->RemoveFreeNotification(this);
  associate_ = v;
  if (associate_) associate_->FreeNotification(this);
}

void TUpDown::Click(bool up) {
  if (associate_) {
    // What the user typed counts; a text that is no number keeps the
    // position.
    QString digits;
    // Keeps digits and a minus sign before the first one, so "1,234" reads as 1234. Digits of
    // other scripts become 0 to 9. "abc" leaves nothing, toInt fails and position_ stays.
    for (QChar c : associate_->GetText().trimmed()) {
      if (c.isDigit()) digits += QChar(u'0' + c.digitValue());
      else if (c == u'-' && digits.isEmpty()) digits += c;
    }
    bool ok = false;
    const int typed = digits.toInt(&ok);
    if (ok) position_ = typed;
  }
  // The typed number is not clamped before the step, but the sum is: 150 with Max 100 and a click
  // up ends at 100. OnChanging comes after the new text is set.
  SetPosition(position_ + (up ? increment_ : -increment_));
  if (OnChanging) OnChanging(this);
}

void TUpDown::Notification(TComponent* c, TOperation op) {
  TWinControl::Notification(c, op);
  if (op == TOperation::opRemove && c == associate_) associate_ = nullptr;
}

// ---- TStatusPanel / TStatusBar

VIVUR_DEFINE_CLASS(TStatusPanel, TCollectionItem, nullptr, [](TClassBuilder<TStatusPanel>& b) {
  b.Enum("Alignment", AlignmentInfo(), &TStatusPanel::Alignment, &TStatusPanel::SetAlignment).Def(taLeftJustify);
  b.Enum("Bevel", kPanelBevel, &TStatusPanel::Bevel, &TStatusPanel::SetBevel).Def(pbLowered);
  b.Enum("Style", kPanelStyle, &TStatusPanel::Style, &TStatusPanel::SetStyle).Def(psText);
  b.Prop("Text", TPropKind::WideString, &TStatusPanel::Text, &TStatusPanel::SetText);
  b.Prop("Width", TPropKind::Integer, &TStatusPanel::Width, &TStatusPanel::SetWidth);
})

VIVUR_DEFINE_CLASS(TStatusBar, TWinControl, CreatableFactory<TStatusBar>(), [](TClassBuilder<TStatusBar>& b) {
  b.Publish({&ComCtrlsC()}, {"Align", "Anchors", "BiDiMode", "Color", "Constraints", "Enabled", "Font", "Hint"});
  b.Object("Panels", &TStatusBar::Panels, TPropKind::Collection);
  b.Publish({&ComCtrlsC()}, {"ParentBiDiMode", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
  b.Prop("SimplePanel", TPropKind::Boolean, &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel).Def(0);
  b.Prop("SimpleText", TPropKind::WideString, &TStatusBar::SimpleText, &TStatusBar::SetSimpleText);
  b.Prop("SizeGrip", TPropKind::Boolean, &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip).Def(1);
  b.Publish({&ComCtrlsC()},
            {"Visible", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize"});
  b.Republish("Align").Def(alBottom);
})

TStatusBar::TStatusBar(TComponent* owner)
    : TWidgetControl<QWidget, TWinControl>(owner), panels_(new TOwnedCollection<TStatusPanel>(this)) {
  SetDefaultColor(clBtnFace, false);
  SetInitialSize(320, 19);
  align_ = alBottom;
  // A change to the panels only needs a repaint, because PanelRect works the places out anew each
  // time.
  panels_->OnUpdate = [this](TCollectionItem*) { update(); };
}

TStatusBar::~TStatusBar() {
  // Cut first, so that nothing reported while the panels are deleted can reach a bar being
  // destroyed.
  panels_->OnUpdate = nullptr;
  delete panels_;
}

void TStatusBar::SetSimplePanel(bool v) {
  simplePanel_ = v;
  update();
}
void TStatusBar::SetSimpleText(const QString& v) {
  simpleText_ = v;
  update();
}
void TStatusBar::SetSizeGrip(bool v) {
  sizeGrip_ = v;
  update();
}

// Adds up the widths of the panels before this one. In a bar 320 wide with panels of 50, 100 and
// 60, panel 1 starts at 50 and panel 2 covers 150 to the end, 170 wide. From right to left panel 1
// starts at 320 - 50 - 100 = 170. An index out of range gives an empty rectangle.
QRect TStatusBar::PanelRect(int index) const {
  if (index < 0 || index >= panels_->Count()) return {};
  int x = 0;
  for (int i = 0; i < index; ++i) x += panels_->Items(i)->Width();
  // The last panel runs to the end of the bar.
  const int w = index == panels_->Count() - 1 ? std::max(0, width_ - x) : panels_->Items(index)->Width();
  QRect r(x, 2, w, std::max(0, height_ - 2));
  if (UseRightToLeftAlignment()) r.moveLeft(width_ - x - w);
  return r;
}

void TStatusBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font_->ToQFont());
  p.setPen(ColorToQColor(font_->Color()));
  const QColor hi = ColorToQColor(clBtnHighlight), sh = ColorToQColor(clBtnShadow);
  // The simple text takes the place of the panels, which keep their contents.
  if (simplePanel_) {
    p.drawText(rect().adjusted(3, 0, -3, 0), int(Qt::AlignVCenter | (UseRightToLeftAlignment() ? Qt::AlignRight
                                                                                                 : Qt::AlignLeft)),
               ShownText(simpleText_));
    return;
  }
  for (int i = 0; i < panels_->Count(); ++i) {
    const TStatusPanel* sp = panels_->Items(i);
    // The two pixels taken off the right leave a gap between neighbouring panels.
    const QRect r = PanelRect(i).adjusted(0, 0, -2, -1);
    if (sp->Bevel() != pbNone) {
      // `a` is the top and left edge, `b` the bottom and right. Shadow above and highlight below
      // make the panel look sunken; swapped, it looks raised.
      const QColor a = sp->Bevel() == pbLowered ? sh : hi, b = sp->Bevel() == pbLowered ? hi : sh;
      p.setPen(a);
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.topLeft(), r.bottomLeft());
      p.setPen(b);
      p.drawLine(r.bottomLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomRight());
    }
    // The bevel left its own colour in the pen.
    p.setPen(ColorToQColor(font_->Color()));
    p.drawText(r.adjusted(2, 0, -2, 0), int(VisualAlignment(sp->Alignment(), this) | Qt::AlignVCenter), ShownText(sp->Text()));
  }
}

// ---- TImageList

VIVUR_DEFINE_CLASS(TImageList, TComponent, CreatableFactory<TImageList>(), [](TClassBuilder<TImageList>& b) {
  b.Prop("Height", TPropKind::Integer, &TImageList::Height, &TImageList::SetHeight).Def(16);
  b.Prop("Width", TPropKind::Integer, &TImageList::Width, &TImageList::SetWidth).Def(16);
})

TImageList::TImageList(TComponent* owner) : TComponent(owner) {}

void TImageList::SetWidth(int v) {
  // Setting the same width again must not empty the list, so this test comes before the rest.
  if (v == width_) return;
  if (v <= 0) throw EInvalidOperation(QStringLiteral("Invalid image size"));
  width_ = v;
  images_.clear();  // a new size empties the list, as on the platform
  Changed();
}

void TImageList::SetHeight(int v) {
  if (v == height_) return;
  if (v <= 0) throw EInvalidOperation(QStringLiteral("Invalid image size"));
  height_ = v;
  images_.clear();
  Changed();
}

int TImageList::Add(const QPixmap& image) {
  // An image of another size is stretched to the list's, without keeping its proportions;
  // SaveStrip and LoadStrip count on one common size.
  images_.push_back(image.size() == QSize(width_, height_)
                        ? image
                        : image.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  Changed();
  return int(images_.size()) - 1;
}

void TImageList::Delete(int index) {
  if (index < 0 || index >= Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
  // Later images move down by one, so indexes kept elsewhere change their meaning.
  images_.erase(images_.begin() + index);
  Changed();
}

void TImageList::Clear() {
  images_.clear();
  Changed();
}

// One callback per client: registering again replaces the earlier one. `client` serves only as a
// key; it has to unregister before whatever its callback uses goes away.
void TImageList::RegisterChanges(const void* client, std::function<void()> changed) {
  UnRegisterChanges(client);
  changeLinks_.emplace_back(client, std::move(changed));
}

void TImageList::UnRegisterChanges(const void* client) {
  std::erase_if(changeLinks_, [client](const auto& link) { return link.first == client; });
}

void TImageList::Changed() {
  // A copy: a user may unregister while it is told.
  const auto links = changeLinks_;
  for (const auto& link : links)
    link.second();
}

QPixmap TImageList::Image(int index) const {
  // A null pixmap instead of an error, so callers may pass -1 for no image.
  if (index < 0 || index >= Count()) return {};
  return images_[size_t(index)];
}

void TImageList::Draw(QPainter* canvas, int x, int y, int index, bool enabled) const {
  if (index < 0 || index >= Count()) return;
  if (!enabled) canvas->setOpacity(0.4);
  canvas->drawPixmap(x, y, images_[size_t(index)]);
  if (!enabled) canvas->setOpacity(1.0);
}

QByteArray TImageList::SaveStrip() const {
  // The images stand side by side: three of 16 by 16 make a strip 48 by 16, with the second at x
  // 16. A new QImage has undefined pixels, hence the transparent fill.
  QImage strip(width_ * Count(), height_, QImage::Format_ARGB32);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  for (int i = 0; i < Count(); ++i) p.drawPixmap(i * width_, 0, images_[size_t(i)]);
  // Painting has to be finished before the strip is saved.
  p.end();
  QByteArray out;
  QBuffer buf(&out);
  buf.open(QIODevice::WriteOnly);
  strip.save(&buf, "PNG");
  return out;
}

void TImageList::LoadStrip(const QByteArray& png) {
  QImage strip;
  // Checked before the list is cleared, so bad data leaves it as it was. The number of images
  // follows from the width, 48 / 16 = 3, so Width and Height must be right beforehand.
  if (!strip.loadFromData(png, "PNG") || strip.height() != height_ || strip.width() % width_ != 0)
    throw EReadError(QStringLiteral("Invalid image list data"));
  images_.clear();
  for (int x = 0; x < strip.width(); x += width_) images_.push_back(QPixmap::fromImage(strip.copy(x, 0, width_, height_)));
  Changed();
}

void TImageList::DefineProperties(TFiler& filer) {
  bool has = Count() > 0;
  // With an ancestor the images are written only if they differ from its own, compared as strips;
  // otherwise whenever the list is not empty.
  if (const auto* anc = dynamic_cast<const TImageList*>(filer.Ancestor)) has = anc->SaveStrip() != SaveStrip();
  filer.DefineBinaryProperty(
      QStringLiteral("Bitmap"), [this](const QByteArray& b) { LoadStrip(b); }, [this] { return SaveStrip(); }, has);
}

void TImageList::Assign(const TPersistent* source) {
  if (const auto* l = dynamic_cast<const TImageList*>(source)) {
    // Set directly and not through SetWidth and SetHeight, which would empty the list and report
    // each change; the users are told once, at the end.
    width_ = l->width_;
    height_ = l->height_;
    images_ = l->images_;
    Changed();
    return;
  }
  TComponent::Assign(source);
}

/*
 * Menu items form a tree, each backed by a Qt action and, when it has sub-items or is a menu's
 * root, a QMenu. Most setters store a field and call Apply, which pushes the item's state to Qt;
 * clicks come back through the action's signal to Click. Changes of structure run through
 * ChildrenChanged, which refills the Qt menu and then tells the menu at the top of the tree. Main
 * menus then refill their bar and the short-cut actions on forms, tracked in one table per form.
 * Popup menus keep a list of living instances, which controls consult before using a stored
 * pointer.
 */
#include "platform/ui/Menus.h"

#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>

namespace {
// Filled by the TPopupMenu constructor and emptied by its destructor, so membership means the
// object still exists.
std::vector<TPopupMenu*>& livePopups() {
  static std::vector<TPopupMenu*> v;
  return v;
}

// Compares addresses only, so a pointer to a freed menu may be passed. Null is not in the list and
// gives false.
bool IsLive(TPopupMenu* m) { return std::find(livePopups().begin(), livePopups().end(), m) != livePopups().end(); }

const TEnumInfo kPopupAlignment{QStringLiteral("TPopupAlignment"), {"paLeft", "paRight", "paCenter"}};
}

const TEnumInfo& PopupAlignmentInfo() { return kPopupAlignment; }

// ---- TMenuItem

VIVUR_DEFINE_CLASS(TMenuItem, TComponent, CreatableFactory<TMenuItem>(), [](TClassBuilder<TMenuItem>& b) {
  b.Ref("Action", &TMenuItem::Action, &TMenuItem::SetAction);
  b.Prop("AutoCheck", TPropKind::Boolean, &TMenuItem::AutoCheck, &TMenuItem::SetAutoCheck).Def(0);
  b.Prop("Caption", TPropKind::String, &TMenuItem::Caption, &TMenuItem::SetCaption);
  b.Prop("Checked", TPropKind::Boolean, &TMenuItem::Checked, &TMenuItem::SetChecked).Def(0);
  b.Prop("Default", TPropKind::Boolean, &TMenuItem::Default, &TMenuItem::SetDefault).Def(0);
  b.Prop("Enabled", TPropKind::Boolean, &TMenuItem::Enabled, &TMenuItem::SetEnabled).Def(1);
  b.Prop("GroupIndex", TPropKind::Integer, &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex).Def(0);
  b.Prop("Hint", TPropKind::String, &TMenuItem::Hint, &TMenuItem::SetHint);
  // -1 is no image: Apply sets an icon only for an index from 0 up to the list's count minus one.
  b.Prop("ImageIndex", TPropKind::Integer, &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex).Def(-1);
  b.Prop("RadioItem", TPropKind::Boolean, &TMenuItem::RadioItem, &TMenuItem::SetRadioItem).Def(0);
  b.Prop("ShortCut", TPropKind::Integer, &TMenuItem::ShortCut, &TMenuItem::SetShortCut).Def(0);
  b.Prop("Visible", TPropKind::Boolean, &TMenuItem::Visible, &TMenuItem::SetVisible).Def(1);
  b.EventProp("OnClick", &TMenuItem::OnClick);
})

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), action_q_(new QAction) {
  // Triggered from a menu, a tool bar or a short cut, past any control's event.
  QObject::connect(action_q_, &QAction::triggered, action_q_, [this, alive = alive_] {
    // Click may run a handler that frees this item, so what follows tests the captured flag and
    // not a member.
    RunShowingException([&] { Click(); });
    // The handler may have freed the item (a menu rebuilt on a click).
    if (*alive) Apply();  // Qt toggled a checkable action itself; the item decides
  });
}

// Lowering the flag tells a click still on the stack that the item is gone, so its lambda skips
// Apply.
TMenuItem::~TMenuItem() {
  *alive_ = false;
  // Later: the item may go from inside its own action's signal or while its
  // sub-menu is open.
  if (menu_) menu_->deleteLater();
  action_q_->deleteLater();
}

void TMenuItem::BeforeDestruction() {
  SetAction(nullptr);
  if (parent_) parent_->Remove(this);
  // Walks a copy and clears each child's parent first, so a child being freed doesn't call Remove
  // on this item and disturb the list.
  for (TMenuItem* child : std::vector<TMenuItem*>(items_)) {
    child->parent_ = nullptr;
    // Sub-items owned elsewhere (by the form) only leave.
    if (child->Owner() == nullptr || child->Owner() == this) child->Free();
  }
  items_.clear();
  TComponent::BeforeDestruction();
}

// Qt shows a sub-menu through the QMenu's own action. The answer therefore changes when menu_
// comes or goes, and whoever added the old action must add the new one.
QAction* TMenuItem::QtAction() const { return menu_ ? menu_->menuAction() : action_q_; }

// Only the root item has menuOwner_ set, so a tree not yet attached to a menu gives null.
TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* i = this;
  while (i->parent_) i = i->parent_;
  return i->menuOwner_;
}

void TMenuItem::Apply() {
  TMenu* m = GetParentMenu();
  // Stays empty without a menu, an image list or a valid index, and setting it then clears an
  // earlier icon.
  QIcon icon;
  if (m && m->Images() && imageIndex_ >= 0 && imageIndex_ < m->Images()->Count())
    icon = QIcon(m->Images()->Image(imageIndex_));
  // Both actions get the state, so the item looks the same whichever of them QtAction hands out.
  for (QAction* a : {action_q_, menu_ ? menu_->menuAction() : nullptr}) {
    if (!a) continue;
    // Keeps the writes below from sending out toggled or changed signals.
    QSignalBlocker block(a);
    a->setSeparator(IsLine());
    // A separator's "-" is no text: a separator with a text is drawn as a
    // titled section, the "-" beside the line.
    a->setText(IsLine() ? QString() : caption_);
    a->setEnabled(enabled_);
    a->setVisible(visible_);
    // Qt shows a check mark only on a checkable action, so an item that is merely Checked has to
    // make it checkable too.
    a->setCheckable(checked_ || radioItem_ || autoCheck_);
    a->setChecked(checked_);
    a->setShortcut(ShortCutToKeySequence(shortCut_));
    a->setIcon(icon);
    a->setStatusTip(hint_);
    a->setToolTip(hint_);
    QFont f = a->font();
    f.setBold(default_);
    a->setFont(f);
  }
  if (menu_) menu_->setTitle(caption_);
}

void TMenuItem::SetCaption(const QString& v) {
  caption_ = v;
  Apply();
}

// Radio items exclude each other only within one parent and one GroupIndex. Checking the third
// item of group 1 clears a checked first one, while a checked item of group 2 stays.
void TMenuItem::UncheckSiblings() {
  if (!parent_ || !radioItem_) return;
  for (TMenuItem* s : parent_->items_)
    if (s != this && s->radioItem_ && s->groupIndex_ == groupIndex_ && s->checked_) {
      s->checked_ = false;
      s->Apply();
    }
}

void TMenuItem::SetChecked(bool v) {
  checked_ = v;
  if (v) UncheckSiblings();
  Apply();
}

void TMenuItem::SetEnabled(bool v) {
  enabled_ = v;
  Apply();
}

void TMenuItem::SetVisible(bool v) {
  visible_ = v;
  Apply();
}

void TMenuItem::SetDefault(bool v) {
  default_ = v;
  Apply();
}

void TMenuItem::SetRadioItem(bool v) {
  radioItem_ = v;
  if (checked_) UncheckSiblings();
  Apply();
}

void TMenuItem::SetGroupIndex(int v) {
  groupIndex_ = v;
  // GroupIndex has no counterpart in the Qt action, so this item needs no Apply; siblings that
  // lose their check apply themselves.
  if (checked_) UncheckSiblings();
}

void TMenuItem::SetShortCut(TShortCut v) {
  shortCut_ = v;
  Apply();
}

void TMenuItem::SetImageIndex(int v) {
  imageIndex_ = v;
  Apply();
}

void TMenuItem::SetHint(const QString& v) {
  hint_ = v;
  Apply();
}

void TMenuItem::SetAction(TBasicAction* a) { LinkAction(this, this, action_, a); }

void TMenuItem::ActionChanged(TBasicAction* action) {
  auto* a = dynamic_cast<TAction*>(action);
  if (!a) return;
  // Fields are written directly so that Qt is updated once at the end, not once for each property.
  caption_ = a->Caption();
  checked_ = a->Checked();
  enabled_ = a->Enabled();
  visible_ = a->Visible();
  hint_ = a->Hint();
  imageIndex_ = a->ImageIndex();
  shortCut_ = a->ShortCut();
  autoCheck_ = a->AutoCheck();
  Apply();
}

void TMenuItem::ActionFreed(TBasicAction* action) {
  // Only the link goes: caption, state and the rest keep the values last copied from the action.
  if (action == action_) action_ = nullptr;
}

void TMenuItem::Notification(TComponent* c, TOperation op) {
  TComponent::Notification(c, op);
  if (op == TOperation::opRemove && c == action_) action_ = nullptr;
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : int(it - items_.begin());
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item || item == this) return;
  if (item->parent_) throw EInvalidOperation(QStringLiteral("Menu inserted twice"));
  // An index out of range is pulled in: with three items, 10 becomes 3 and appends, -1 becomes 0.
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, item);
  // Set before Apply, which climbs the parents to find the menu's image list.
  item->parent_ = this;
  item->Apply();
  ChildrenChanged();
}

// Takes the item out without freeing it; an item that isn't a direct child is ignored.
void TMenuItem::Remove(TMenuItem* item) {
  const int i = IndexOf(item);
  if (i < 0) return;
  items_.erase(items_.begin() + i);
  item->parent_ = nullptr;
  if (!HasState(csDestroying)) ChildrenChanged();
}

void TMenuItem::Delete(int index) {
  if (index < 0 || index >= Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
  TMenuItem* item = items_[size_t(index)];
  // Unlinked first, so the item has no parent left to call when Free runs.
  Remove(item);
  item->Free();
}

void TMenuItem::Clear() {
  while (Count() > 0) Delete(Count() - 1);
}

// Searches this level only, ignoring case and accelerator marks; the first match wins.
TMenuItem* TMenuItem::Find(const QString& caption) const {
  const QString want = StripAccelChars(caption);
  for (TMenuItem* i : items_)
    if (StripAccelChars(i->caption_).compare(want, Qt::CaseInsensitive) == 0) return i;
  return nullptr;
}

void TMenuItem::ChildrenChanged() {
  // Read before RebuildMenu, which may create or delete menu_. A first sub-item makes this item's
  // action switch from action_q_ to the menu's, so the parent must be refilled.
  const bool hadMenu = menu_ != nullptr;
  RebuildMenu();
  // Gaining or losing a sub-menu changes the action the parent shows.
  if (parent_ && hadMenu != (menu_ != nullptr)) parent_->RebuildMenu();
  if (TMenu* m = GetParentMenu()) m->MenuChanged();
}

void TMenuItem::RebuildMenu() {
  // A root keeps its QMenu even when empty, because the menu owning it needs one to show; other
  // items fall back to a plain action.
  if (items_.empty() && !menuOwner_) {
    delete menu_;
    menu_ = nullptr;
    return;
  }
  if (!menu_) {
    menu_ = new QMenu;
    menu_->setLayoutDirection(ApplicationBiDiMode() == bdLeftToRight ? Qt::LeftToRight : Qt::RightToLeft);
    QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] {
      // A sub-menu's OnClick runs as it opens (menus built on demand).
      if (!menuOwner_ && OnClick) RunShowingException([&] { OnClick(this); });
    });
    // The new QMenu's action is blank until the item's state is copied to it.
    Apply();
  }
  // The items' actions are not owned by this QMenu, so clear only takes them out and they can be
  // added again.
  menu_->clear();
  for (TMenuItem* i : items_) menu_->addAction(i->QtAction());
}

void TMenuItem::Click() {
  if (!enabled_) return;
  // A linked action takes over the whole click: neither AutoCheck nor OnClick of the item runs
  // here.
  if (action_) {
    action_->Execute();
    return;
  }
  // Clicking a checked radio item leaves it checked, while other items toggle. This comes before
  // OnClick, so the handler sees the new state.
  if (autoCheck_) SetChecked(radioItem_ ? true : !checked_);
  if (OnClick) OnClick(this);
}

void TMenuItem::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (TMenuItem* i : items_) proc(i);
}

TComponent* TMenuItem::GetParentComponent() const {
  if (!parent_) return nullptr;
  // The root item is internal, so a top-level item names the menu itself as its parent.
  if (parent_->menuOwner_) return parent_->menuOwner_;
  return parent_;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  // Leaves the old parent first, since Insert throws for an item that still has one. A new parent
  // that is neither menu nor item leaves it detached.
  if (parent_) parent_->Remove(this);
  if (auto* m = dynamic_cast<TMenu*>(parent))
    m->Items()->Add(this);
  else if (auto* i = dynamic_cast<TMenuItem*>(parent))
    i->Add(this);
}

// ---- TMenu

VIVUR_DEFINE_CLASS(TMenu, TComponent, nullptr, [](TClassBuilder<TMenu>& b) {
  b.Ref("Images", &TMenu::Images, &TMenu::SetImages);
})

TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(nullptr)) {
  // Must precede RebuildMenu, which would give an empty item without menuOwner_ no QMenu.
  items_->menuOwner_ = this;
  items_->RebuildMenu();
}

TMenu::~TMenu() = default;

void TMenu::BeforeDestruction() {
  // Items owned by the form go with the form; here they only leave.
  items_->Free();
  // SetImages and FindItemByShortCut test for null, so calls arriving during the rest of the
  // destruction do nothing.
  items_ = nullptr;
  TComponent::BeforeDestruction();
}

void TMenu::SetImages(TImageList* v) {
  // Asks to be told when the list is freed; Notification then comes back here with null.
  if (v) v->FreeNotification(this);
  images_ = v;
  if (!items_) return;
  std::function<void(TMenuItem*)> apply = [&](TMenuItem* i) {
    // Icons are copied into the Qt actions, so a new list shows only after each item is applied
    // again.
    i->Apply();
    for (TMenuItem* c : i->items_) apply(c);
  };
  apply(items_);
}

void TMenu::Notification(TComponent* c, TOperation op) {
  TComponent::Notification(c, op);
  if (op == TOperation::opRemove && c == images_) SetImages(nullptr);
}

TMenuItem* TMenu::FindItemByShortCut(TShortCut s) const {
  // 0 means no short cut and must not match the many items that have none.
  if (!s || !items_) return nullptr;
  std::function<TMenuItem*(TMenuItem*)> find = [&](TMenuItem* i) -> TMenuItem* {
    for (TMenuItem* c : i->items_) {
      if (c->ShortCut() == s) return c;
      if (TMenuItem* f = find(c)) return f;
    }
    return nullptr;
  };
  return find(items_);
}

bool TMenu::IsShortCut(TShortCut s) {
  TMenuItem* i = FindItemByShortCut(s);
  if (!i) return false;
  // Every level must be enabled; an update of the action comes first.
  if (i->Action()) i->Action()->Update();
  // Climbs to the root, which is not shown and not tested. An item below a disabled or hidden
  // sub-menu is refused although it is enabled itself.
  for (TMenuItem* p = i; p && !p->menuOwner_; p = p->Parent())
    if (!p->Enabled() || !p->Visible()) return false;
  i->Click();
  return true;
}

void TMenu::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (TMenuItem* i : items_->items_) proc(i);
}

// ---- TMainMenu

VIVUR_DEFINE_CLASS(TMainMenu, TMenu, CreatableFactory<TMainMenu>(), [](TClassBuilder<TMainMenu>&) {})

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner), bar_(new QMenuBar) {
  bar_->setLayoutDirection(ApplicationBiDiMode() == bdLeftToRight ? Qt::LeftToRight : Qt::RightToLeft);
}


namespace {

// What one form shows. The QPointers turn null when the widget or an action is destroyed, whereas
// menu is a plain pointer that ~TMainMenu resets.
struct FormMenuState {
  QPointer<QWidget> form;
  TMainMenu* menu = nullptr;
  QList<QPointer<QAction>> shown;  // actions put on the form for their short cuts
};

QHash<const TCustomForm*, FormMenuState>& formMenus() {
  static QHash<const TCustomForm*, FormMenuState> h;
  return h;
}

// Gathers the leaves at every depth; separators and items that open a sub-menu are passed over.
void CollectActions(TMenuItem* item, QList<QPointer<QAction>>& out) {
  for (int i = 0; i < item->Count(); ++i) {
    TMenuItem* c = item->Items(i);
    if (c->Count() > 0)
      CollectActions(c, out);
    else if (!c->IsLine())
      out << c->QtAction();
  }
}

// Takes off the actions added last time before adding the current ones, so items that have left
// the menu lose their short cuts on the form.
void ApplyFormMenu(const TCustomForm* form) {
  FormMenuState& st = formMenus()[form];
  QWidget* w = st.form;
  if (!w) return;
  // Actions of items freed meanwhile are gone already.
  for (const QPointer<QAction>& a : st.shown)
    if (a) w->removeAction(a);
  st.shown.clear();
  if (st.menu) {
    CollectActions(st.menu->Items(), st.shown);
    for (const QPointer<QAction>& a : st.shown) {
      // The short cut works while the form's window is active, whichever of its controls has the
      // focus.
      a->setShortcutContext(Qt::WindowShortcut);
      w->addAction(a);
    }
  }
}

}  // namespace

TMainMenu::~TMainMenu() {
  // Forms showing this menu show none from now on.
  for (auto it = formMenus().begin(); it != formMenus().end(); ++it)
    if (it->menu == this) {
      // Cleared first, so ApplyFormMenu only takes actions off. The key already exists, so its
      // lookup inserts nothing and the iterator stays valid.
      it->menu = nullptr;
      ApplyFormMenu(it.key());
    }
  delete bar_;
}

// Reached from a change at any depth, as a nested item may bring or lose a short cut even when the
// bar looks the same.
void TMainMenu::MenuChanged() {
  if (HasState(csDestroying)) return;
  bar_->clear();
  for (int i = 0; i < Items()->Count(); ++i) bar_->addAction(Items()->Items(i)->QtAction());
  for (auto it = formMenus().begin(); it != formMenus().end(); ++it)
    if (it->menu == this) ApplyFormMenu(it.key());
}

void TakeMenuShortCuts(TCustomForm* form, TMainMenu* menu) {
  FormMenuState& st = formMenus()[form];
  // A form whose widget has been destroyed goes on, so the actions reach its new widget.
  if (st.menu == menu && st.form) return;
  st.form = form->Widget();
  // The bar belongs to its menu, so it is detached from the form and not left to be deleted with
  // it.
  if (st.menu) st.menu->MenuBar()->setParent(nullptr);
  st.menu = menu;
  ApplyFormMenu(form);
  // Only now, since ApplyFormMenu needs the entry to know which actions to take off. st is invalid
  // after this.
  if (!menu) formMenus().remove(form);
}

// ---- TPopupMenu

VIVUR_DEFINE_CLASS(TPopupMenu, TMenu, CreatableFactory<TPopupMenu>(), [](TClassBuilder<TPopupMenu>& b) {
  b.Enum("Alignment", kPopupAlignment, &TPopupMenu::Alignment, &TPopupMenu::SetAlignment).Def(paLeft);
  b.Prop("AutoPopup", TPropKind::Boolean, &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup).Def(1);
  b.EventProp("OnPopup", &TPopupMenu::OnPopup);
})

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) { livePopups().push_back(this); }

TPopupMenu::~TPopupMenu() {
  auto& v = livePopups();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void TPopupMenu::DoPopup() {
  // Runs first because the handler may add or change items, which the update below then covers.
  if (OnPopup) OnPopup(this);
  // Actions of the items are brought up to date before they show.
  std::function<void(TMenuItem*)> update = [&](TMenuItem* i) {
    for (int k = 0; k < i->Count(); ++k) {
      TMenuItem* c = i->Items(k);
      if (c->Action()) c->Action()->Update();
      update(c);
    }
  };
  update(Items());
}

void TPopupMenu::Popup(int x, int y) {
  DoPopup();
  QMenu* m = Items()->QtMenu();
  QPoint at(x, y);
  // Measured after DoPopup, since the items decide the width. With x = 500 and a width of 120,
  // paRight starts at 380 and paCenter at 440.
  const int w = m->sizeHint().width();
  if (alignment_ == paRight) at.rx() -= w;
  if (alignment_ == paCenter) at.rx() -= w / 2;
  // Takes screen coordinates and returns once the menu has closed.
  m->exec(at);
}

// ---- popup menus of controls

namespace {

// Shows the control's popup menu on the window system's context-menu event.
class TPopupFilter : public QObject {
 public:
  TControl* control;
  // The name lets SetPopupMenu find an installed filter, and the parent widget deletes it.
  TPopupFilter(TControl* c, QObject* parent) : QObject(parent), control(c) { setObjectName(Name()); }
  static QString Name() { return QStringLiteral("vivurPopupFilter"); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::ContextMenu) return false;
    TPopupMenu* menu = control->PopupMenu();
    // Returning false lets the event go on to the widget as if there were no filter.
    if (!menu || !menu->AutoPopup()) return false;
    auto* ce = static_cast<QContextMenuEvent*>(e);
    // Set before Popup, so an OnPopup handler can already ask which control was clicked.
    menu->SetPopupComponent(control);
    RunShowingException([&] { menu->Popup(ce->globalPos().x(), ce->globalPos().y()); });
    return true;
  }
};

}  // namespace

void TControl::SetPopupMenu(TPopupMenu* menu) {
  QWidget* w = Widget();
  // One filter per widget is enough; a second would handle the same event again.
  if (menu && !w->findChild<QObject*>(TPopupFilter::Name(), Qt::FindDirectChildrenOnly)) {
    auto* f = new TPopupFilter(this, w);
    w->installEventFilter(f);
  }
  // The filter stays: it asks for the menu each time.
  popupMenu_ = menu;
}

// popupMenu_ isn't reset when the menu is freed, so it is looked up among the living ones before
// use.
TPopupMenu* TControl::PopupMenu() const { return IsLive(popupMenu_) ? popupMenu_ : nullptr; }

/*
 * Carries a command's state to the controls that show it, and a click or an idle turn back to its
 * handlers. A property setter calls Changed, which tells the registered clients; Execute and
 * Update offer the event to the action's list first and to the action's own handler after that.
 * Before the event loop blocks, UpdateActions refreshes the forms' controls, then the listed
 * actions, then the unlisted ones that have a client. Two process-wide registries, liveLists and
 * clientActions, feed that pass. Handlers may free lists and actions, so the pass walks copies and
 * checks each entry against the registry before touching it.
 */
#include "platform/ui/ActnList.h"

#include "platform/ui/ComCtrls.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDebug>
#include <QKeySequence>
#include <QSet>
#include <QThread>
#include <algorithm>

// ---- short cuts

TShortCut MakeShortCut(quint16 key, bool shift, bool ctrl, bool alt) {
  // Only the low byte of the key is kept, so it cannot spill into the modifier bits: key 0x53 with
  // ctrl gives 0x53 | 0x4000 = 0x4053.
  return TShortCut((key & 0xFF) | (shift ? scShift : 0) | (ctrl ? scCtrl : 0) | (alt ? scAlt : 0));
}

namespace {

// Virtual keys back to Qt keys: the inverse of QtKeyToVK for the keys a
// short cut can use.
int VKToQtKey(quint16 vk) {
  // 0 is also QtKeyToVK's answer for a key it has no code for, so searching for it could return an
  // unrelated candidate.
  if (vk == 0) return 0;
  // The key's own face, not its shifted one: "Ctrl+=", never "Ctrl++".
  if (vk == 187) return Qt::Key_Equal;
  // Built once, on the first lookup. Where several Qt keys share a virtual key the earliest
  // candidate wins, so the order of the three ranges matters.
  static const std::vector<int> candidates = [] {
    std::vector<int> keys;
    for (int k = Qt::Key_Space; k <= Qt::Key_AsciiTilde; ++k) keys.push_back(k);
    for (int k = Qt::Key_Escape; k <= Qt::Key_ScrollLock; ++k) keys.push_back(k);
    for (int k = Qt::Key_F1; k <= Qt::Key_F24; ++k) keys.push_back(k);
    return keys;
  }();
  for (int k : candidates)
    if (QtKeyToVK(k) == vk) return k;
  return 0;
}

}  // namespace

QKeySequence ShortCutToKeySequence(TShortCut s) {
  const int key = VKToQtKey(s & 0xFF);
  // Modifiers without a known key give an empty sequence, not a modifier-only one.
  if (!key) return QKeySequence();
  int mods = 0;
  if (s & scShift) mods |= Qt::SHIFT;
  if (s & scCtrl) mods |= Qt::CTRL;
  if (s & scAlt) mods |= Qt::ALT;
  return QKeySequence(key | mods);
}

TShortCut KeySequenceToShortCut(const QKeySequence& k) {
  if (k.isEmpty()) return 0;
  // Just the first chord counts: "Ctrl+K, Ctrl+C" becomes the short cut for Ctrl+K. Modifiers
  // other than Shift, Ctrl and Alt are dropped, as TShortCut has no bits for them.
  const QKeyCombination c = k[0];
  const quint16 vk = QtKeyToVK(c.key());
  if (!vk) return 0;
  const Qt::KeyboardModifiers m = c.keyboardModifiers();
  return MakeShortCut(vk, m & Qt::ShiftModifier, m & Qt::ControlModifier, m & Qt::AltModifier);
}

QString ShortCutToText(TShortCut s) { return ShortCutToKeySequence(s).toString(QKeySequence::PortableText); }

TShortCut TextToShortCut(const QString& text) {
  return KeySequenceToShortCut(QKeySequence::fromString(text, QKeySequence::PortableText));
}

// ---- the idle-time update

namespace {

// A function-local static exists from its first use, so a list constructed during static
// initialisation can already register.
std::vector<TActionList*>& liveLists() {
  static std::vector<TActionList*> lists;
  return lists;
}

std::vector<TBasicAction*>& clientActions() {
  static std::vector<TBasicAction*> actions;
  return actions;
}

void InstallIdleUpdate() {
  static bool installed = false;
  // Without an application or its dispatcher nothing is marked installed, so the next list or
  // client registration tries again.
  if (installed || !QCoreApplication::instance()) return;
  QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
  if (!d) return;
  installed = true;
  static bool running = false;
  QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, d, [] {
    // An update handler may run a nested event loop, which signals aboutToBlock again; the flag
    // keeps that from starting a second pass inside the first.
    if (running) return;
    running = true;
    UpdateActions();
    running = false;
  });
}

// "Form.Control (TClass)": where an idle update failed.
QString describe(const TComponent* c) {
  QStringList names;
  for (const TComponent* o = c; o; o = o->Owner())
    if (!o->Name().isEmpty()) names.prepend(o->Name());
  return names.join(QLatin1Char('.')) + QStringLiteral(" (") + c->ClassName() + QLatin1Char(')');
}

// One control's or action's update at idle time. A failure must neither
// take the event loop down nor keep the others from their update; it is
// logged the first time it comes from that place with that text (the
// update runs at every idle turn).
template <typename Step>
void idleStep(const TComponent* where, Step&& step) {
  QString failure;
  try {
    step();
    return;
  } catch (const Exception& e) {
    failure = e.message();
  } catch (const std::exception& e) {
    failure = QString::fromUtf8(e.what());
  }
  static QSet<QString> logged;
  const QString place = describe(where);
  // Place and text together form the key, so a new message from the same control is still logged.
  // After 1000 different failures the set stops growing and further new ones go unlogged.
  if (logged.size() < 1000 && !logged.contains(place + QLatin1Char('\n') + failure)) {
    logged.insert(place + QLatin1Char('\n') + failure);
    qWarning().noquote() << QStringLiteral("The idle update of %1 failed: %2").arg(place, failure);
  }
}

void UpdateControlsOnIdle(TControl* c) {
  idleStep(c, [c] { c->UpdateOnIdle(); });
  if (auto* w = dynamic_cast<TWinControl*>(c))
    for (int i = 0; i < w->ControlCount(); ++i) UpdateControlsOnIdle(w->Controls(i));
}

// Compares pointers without following them, so it may be asked about an action that has already
// been freed.
bool listed(const TActionList* l, const TAction* a) {
  for (int i = 0; i < l->ActionCount(); ++i)
    if (l->Actions(i) == a) return true;
  return false;
}

bool isLive(const std::vector<TBasicAction*>& all, TBasicAction* a) {
  return std::find(all.begin(), all.end(), a) != all.end();
}

}  // namespace

void InstallIdleActionUpdate() { InstallIdleUpdate(); }

void UpdateActions() {
  // Every form's controls first: what they show may decide the actions.
  for (TCustomForm* f : Screen::Forms()) UpdateControlsOnIdle(f);
  // The copy keeps the loop valid while handlers create or free lists; the search in the real
  // registry then skips the ones that have gone.
  for (TActionList* l : std::vector<TActionList*>(liveLists())) {
    if (std::find(liveLists().begin(), liveLists().end(), l) == liveLists().end()) continue;
    std::vector<TAction*> actions;
    for (int i = 0; i < l->ActionCount(); ++i) actions.push_back(l->Actions(i));
    // An update may free its list or other actions of it.
    for (TAction* a : actions) {
      if (std::find(liveLists().begin(), liveLists().end(), l) == liveLists().end()) break;
      if (listed(l, a)) idleStep(a, [a] { a->Update(); });
    }
  }
  // Actions outside a list that something shows.
  for (TBasicAction* a : std::vector<TBasicAction*>(clientActions())) {
    if (!isLive(clientActions(), a)) continue;
    // Actions that belong to a list had their turn in the loop above; updating them here would run
    // their handlers twice in one pass.
    auto* ca = dynamic_cast<TAction*>(a);
    if (!(ca && ca->ActionList())) idleStep(a, [a] { a->Update(); });
  }
}

// ---- TBasicAction

VIVUR_DEFINE_CLASS(TBasicAction, TComponent, nullptr, [](TClassBuilder<TBasicAction>& b) {
  b.EventProp("OnExecute", &TBasicAction::OnExecute);
  b.EventProp("OnUpdate", &TBasicAction::OnUpdate);
})

TBasicAction::TBasicAction(TComponent* owner) : TComponent(owner) {}

void TBasicAction::BeforeDestruction() {
  // Walks a copy because a client may unregister from within ActionFreed, which would change
  // clients_ under the loop.
  for (TActionClient* c : std::vector<TActionClient*>(clients_)) c->ActionFreed(this);
  clients_.clear();
  auto& all = clientActions();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  TComponent::BeforeDestruction();
}

bool TBasicAction::Execute() {
  if (!OnExecute) return false;
  OnExecute(this);
  return true;
}

bool TBasicAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}

// Registering a client twice has no further effect. The first client puts the action into the idle
// registry and the last one to leave takes it out, so an unlisted action that nobody shows gets no
// idle update.
void TBasicAction::RegisterClient(TActionClient* c) {
  if (std::find(clients_.begin(), clients_.end(), c) == clients_.end()) clients_.push_back(c);
  auto& all = clientActions();
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
  InstallIdleUpdate();
}

void TBasicAction::UnregisterClient(TActionClient* c) {
  clients_.erase(std::remove(clients_.begin(), clients_.end(), c), clients_.end());
  if (clients_.empty()) {
    auto& all = clientActions();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
  }
}

// The copy lets a client unregister, or link to another action, while it is being told.
void TBasicAction::Changed() {
  for (TActionClient* c : std::vector<TActionClient*>(clients_)) c->ActionChanged(this);
}

void LinkAction(TComponent* owner, TActionClient* client, TBasicAction*& slot, TBasicAction* action) {
  if (action == slot) return;
  if (slot) {
    slot->UnregisterClient(client);
    slot->RemoveFreeNotification(owner);
  }
  // The slot is set before ActionChanged, so a client that reads its own reference there finds the
  // new action. Setting it to null sends no ActionChanged: the client keeps the look it had.
  slot = action;
  if (slot) {
    slot->RegisterClient(client);
    slot->FreeNotification(owner);
    client->ActionChanged(slot);
  }
}

// ---- TAction

VIVUR_DEFINE_CLASS(TAction, TBasicAction, CreatableFactory<TAction>(), [](TClassBuilder<TAction>& b) {
  // The Def values below match the field initialisers in the header; change the two together.
  b.Prop("AutoCheck", TPropKind::Boolean, &TAction::AutoCheck, &TAction::SetAutoCheck).Def(0);
  b.Prop("Caption", TPropKind::String, &TAction::Caption, &TAction::SetCaption);
  b.Prop("Category", TPropKind::String, &TAction::Category, &TAction::SetCategory);
  b.Prop("Checked", TPropKind::Boolean, &TAction::Checked, &TAction::SetChecked).Def(0);
  b.Prop("DisableIfNoHandler", TPropKind::Boolean, &TAction::DisableIfNoHandler, &TAction::SetDisableIfNoHandler)
      .Def(1);
  b.Prop("Enabled", TPropKind::Boolean, &TAction::Enabled, &TAction::SetEnabled).Def(1);
  b.Prop("GroupIndex", TPropKind::Integer, &TAction::GroupIndex, &TAction::SetGroupIndex).Def(0);
  b.Prop("Hint", TPropKind::String, &TAction::Hint, &TAction::SetHint);
  b.Prop("ImageIndex", TPropKind::Integer, &TAction::ImageIndex, &TAction::SetImageIndex).Def(-1);
  b.Prop("ShortCut", TPropKind::Integer, &TAction::ShortCut, &TAction::SetShortCut).Def(0);
  b.Prop("Visible", TPropKind::Boolean, &TAction::Visible, &TAction::SetVisible).Def(1);
})

TAction::TAction(TComponent* owner) : TBasicAction(owner) {}

TAction::~TAction() = default;

void TAction::BeforeDestruction() {
  // Leaving the list comes first, so its OnChange handler runs while the action's clients are
  // still linked.
  SetActionList(nullptr);
  TBasicAction::BeforeDestruction();
}

void TAction::SetActionList(TActionList* list) {
  if (list == actionList_) return;
  // Keeps both sides of the link in step, since AddAction and RemoveAction change only the list's
  // side. The old list's OnChange runs while ActionList() still returns that list.
  if (actionList_) actionList_->RemoveAction(this);
  actionList_ = list;
  if (actionList_) actionList_->AddAction(this);
}

TComponent* TAction::GetParentComponent() const { return actionList_; }

void TAction::SetParentComponent(TComponent* parent) {
  if (auto* l = dynamic_cast<TActionList*>(parent)) SetActionList(l);
}

void TAction::SetCaption(const QString& v) {
  if (v == caption_) return;
  caption_ = v;
  Changed();
}

void TAction::SetChecked(bool v) {
  if (v == checked_) return;
  // Set before the others are unchecked, so their clients already see the new choice. With A
  // checked in group 1, checking B sets B, clears A and tells A's clients, then tells B's.
  // Unchecking never enters the loop, so the recursion ends after one step.
  checked_ = v;
  if (v && groupIndex_ > 0 && actionList_)
    for (TAction* a : actionList_->actions_)
      if (a != this && a->groupIndex_ == groupIndex_) a->SetChecked(false);
  Changed();
}

void TAction::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Changed();
}

void TAction::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Changed();
}

void TAction::SetHint(const QString& v) {
  if (v == hint_) return;
  hint_ = v;
  Changed();
}

void TAction::SetImageIndex(int v) {
  if (v == imageIndex_) return;
  imageIndex_ = v;
  Changed();
}

void TAction::SetShortCut(TShortCut v) {
  if (v == shortCut_) return;
  shortCut_ = v;
  Changed();
}

void TAction::SetGroupIndex(int v) {
  if (v == groupIndex_) return;
  groupIndex_ = v;
  // A checked action that joins a group wins over the one checked there.
  if (checked_ && v > 0 && actionList_)
    for (TAction* a : actionList_->actions_)
      if (a != this && a->groupIndex_ == v) a->SetChecked(false);
}

bool TAction::Execute() {
  // A disabled action or a suspended list stops everything, including the AutoCheck toggle.
  // Otherwise Checked changes before the handlers run, so they see the new state.
  if (!enabled_) return false;
  if (actionList_ && actionList_->State() != asNormal) return false;
  // A group's checked action stays checked when executed again.
  if (autoCheck_ && !(checked_ && groupIndex_ > 0)) SetChecked(!checked_);
  if (actionList_ && actionList_->OnExecute) {
    // The list's handler must set handled to stop the action's own OnExecute from running as well.
    bool handled = false;
    actionList_->OnExecute(this, handled);
    if (handled) return true;
  }
  return TBasicAction::Execute();
}

bool TAction::Update() {
  if (actionList_) {
    // In this state no handler is asked: the action is forced enabled and counts as updated.
    if (actionList_->State() == asSuspendedEnabled) {
      SetEnabled(true);
      return true;
    }
    if (actionList_->State() == asSuspended) return false;
    if (actionList_->OnUpdate) {
      bool handled = false;
      actionList_->OnUpdate(this, handled);
      if (handled) return true;
    }
  }
  if (TBasicAction::Update()) return true;
  // Reached only when no update handler took the action. It enables as well as disables, so with
  // this option on, an Enabled value set by hand lasts only until the next update.
  if (disableIfNoHandler_) SetEnabled(bool(OnExecute) || (actionList_ && actionList_->OnExecute));
  return false;
}

// ---- TActionList

VIVUR_DEFINE_CLASS(TActionList, TComponent, CreatableFactory<TActionList>(), [](TClassBuilder<TActionList>& b) {
  b.Ref("Images", &TActionList::Images, &TActionList::SetImages);
  b.EventProp("OnChange", &TActionList::OnChange);
  b.EventProp("OnExecute", &TActionList::OnExecute);
  b.EventProp("OnUpdate", &TActionList::OnUpdate);
})

TActionList::TActionList(TComponent* owner) : TComponent(owner) {
  liveLists().push_back(this);
  InstallIdleUpdate();
}

TActionList::~TActionList() {
  auto& l = liveLists();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void TActionList::BeforeDestruction() {
  // Leaving the registry first makes an UpdateActions pass that is under way stop working on this
  // list.
  auto& l = liveLists();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
  // Actions are detached, not freed. Each detachment removes an entry from actions_, hence the
  // copy.
  for (TAction* a : std::vector<TAction*>(actions_)) a->SetActionList(nullptr);
  TComponent::BeforeDestruction();
}

void TActionList::AddAction(TAction* a) {
  actions_.push_back(a);
  if (OnChange) OnChange(this);
}

void TActionList::RemoveAction(TAction* a) {
  actions_.erase(std::remove(actions_.begin(), actions_.end(), a), actions_.end());
  if (OnChange && !HasState(csDestroying)) OnChange(this);
}

void TActionList::SetImages(TImageList* v) {
  if (v) v->FreeNotification(this);
  images_ = v;
  // The pictures behind the image indexes have changed, so clients must take them again although
  // no action property did.
  for (TAction* a : actions_) a->Changed();
}

void TActionList::SetState(TActionListState v) {
  if (v == state_) return;
  state_ = v;
  // Going back to asNormal restores nothing here; Enabled stays true until a later update or
  // setter changes it.
  if (v == asSuspendedEnabled)
    for (TAction* a : actions_) a->SetEnabled(true);
}

void TActionList::UpdateActions() {
  // Unlike the idle pass this does not catch exceptions: a failing handler ends the loop and
  // reaches the caller.
  for (TAction* a : std::vector<TAction*>(actions_))
    if (std::find(actions_.begin(), actions_.end(), a) != actions_.end()) a->Update();
}

void TActionList::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (TAction* a : actions_)
    if (a->Owner() == root) proc(a);
}

void TActionList::Notification(TComponent* c, TOperation op) {
  TComponent::Notification(c, op);
  // The list does not own its images, so it must drop the pointer when they go away.
  if (op == TOperation::opRemove && c == images_) images_ = nullptr;
}

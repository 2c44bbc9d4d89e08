/*
 * Gives objects a registered class whose properties can be copied generically, and links
 * components into ownership trees in which an owner frees what it owns. Construction only enters a
 * component in its owner's list; AfterConstruction then announces it, and Free runs
 * BeforeDestruction while the object is still whole, before deleting it. News of a removal travels
 * down the owner's tree through Notification and also to the partners held in the mutual
 * freeNotifies_ lists. A named component is bound to the field of that name in its owner, and that
 * binding is cleared before the name or the owner changes.
 */
#include "platform/ui/Component.h"

#include "platform/ui/Registry.h"

#include <QVarLengthArray>
#include <algorithm>

// ---- TPersistent

const TClassInfo& TPersistent::StaticClassInfo() {
  static TClassInfo info(QStringLiteral("TPersistent"), nullptr);
  return info;
}

const TClassInfo* TPersistent::ClassInfo() const { return &StaticClassInfo(); }

QString TPersistent::ClassName() const { return ClassInfo()->Name; }

bool TPersistent::InheritsFrom(const TClassInfo& cls) const { return ClassInfo()->InheritsFrom(&cls); }

void TPersistent::Assign(const TPersistent* source) {
  if (source) {
    source->AssignTo(this);
    return;
  }
  AssignError(nullptr);
}

// Reached when neither class knows the other. The error is raised on dest, so the message names
// the source first and the destination second.
void TPersistent::AssignTo(TPersistent* dest) const { dest->AssignError(this); }

void TPersistent::AssignError(const TPersistent* source) const {
  const QString from = source ? source->ClassName() : QStringLiteral("nil");
  throw EConvertAssignError(QStringLiteral("Cannot assign a %1 to a %2").arg(from, ClassName()));
}

void AssignPublished(TPersistent* dest, const TPersistent* source) {
  // Refuses only when neither class descends from the other; a null source fails both tests and is
  // reported as nil.
  if (!source || !dest->ClassInfo()->InheritsFrom(source->ClassInfo()))
    if (!source || !source->ClassInfo()->InheritsFrom(dest->ClassInfo())) {
      const QString from = source ? source->ClassName() : QStringLiteral("nil");
      throw EConvertAssignError(QStringLiteral("Cannot assign a %1 to a %2").arg(from, dest->ClassName()));
    }
  for (const TPropInfo* p : source->ClassInfo()->Props()) {
    if (p->Kind == TPropKind::Method || !p->IsStored(source)) continue;
    // Sub-objects and collections are copied into the object dest already has, while a component
    // property below only takes over the reference.
    if (p->Kind == TPropKind::Class || p->Kind == TPropKind::Collection) {
      TPersistent* from = p->GetObject(source);
      TPersistent* to = p->GetObject(dest);
      if (from && to) to->Assign(from);
    } else if (p->Kind == TPropKind::Component) {
      p->SetComponent(dest, static_cast<TComponent*>(p->GetObject(source)));
    } else if (p->Set) {
      p->Set(dest, p->Get(source));
    }
  }
}

// ---- TComponent

const TClassInfo& TComponent::StaticClassInfo() {
  static TClassInfo* info = [] {
    auto* ci = new TClassInfo(QStringLiteral("TComponent"), &TPersistent::StaticClassInfo());
    TClassBuilder<TComponent> b(*ci);
    b.Prop("Name", TPropKind::String, &TComponent::Name, &TComponent::SetName).NotStored();
    b.Field("Tag", TPropKind::Integer, &TComponent::Tag).Def(0);
    return ci;
  }();
  return *info;
}

const TClassInfo* TComponent::ClassInfo() const { return &StaticClassInfo(); }

TComponent::TComponent(TComponent* owner) {
  if (owner) {
    // Only the list entry is made here. The owner hears of the component in AfterConstruction,
    // when virtual calls reach the most-derived class.
    owner->InsertInto(this);
    // A component made on a designed form is designed too.
    if (owner->HasState(csDesigning)) IncludeState(csDesigning);
  }
}

TComponent::~TComponent() {
  // Covers an object deleted without Free. The derived parts are gone by now, so DestroyingHook
  // runs only in its base form.
  if (!beforeDestructionDone_) TComponent::BeforeDestruction();
}

void TComponent::AfterConstruction() {
  constructed_ = true;
  if (owner_) owner_->Notification(this, TOperation::opInsert);
}

void TComponent::BeforeDestruction() {
  if (beforeDestructionDone_) return;
  // Set before any work, so a handler that frees this component again, or the destructor later,
  // finds the teardown already taken.
  beforeDestructionDone_ = true;
  Destroying();
  DestroyingHook();
  // Tell everyone holding a reference to us.
  while (!freeNotifies_.empty()) {
    TComponent* c = freeNotifies_.back();
    freeNotifies_.pop_back();
    // Our entry is popped first, so when the partner drops us and calls back to drop itself here,
    // that call finds nothing and the mutual removal ends.
    c->RemoveFreeNotification(this);
    c->Notification(this, TOperation::opRemove);
  }
  DestroyComponents();
  // Skipped when the owner is destroying its list, because DestroyComponents has already cleared
  // owner_.
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::Free() {
  BeforeDestruction();
  delete this;
}

TPersistent* TComponent::GetOwner() const { return owner_; }

bool IsValidIdent(const QString& s) {
  if (s.isEmpty()) return false;
  for (int i = 0; i < s.size(); ++i) {
    const char16_t c = s[i].unicode();
    const bool alpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    const bool digit = c >= '0' && c <= '9';
    // A digit passes only after the first character: "a1" is valid, "1a" fails at i = 0.
    if (!(alpha || (i > 0 && digit))) return false;
  }
  return true;
}

void TComponent::SetName(const QString& name) {
  if (name == name_) return;
  if (!name.isEmpty() && !IsValidIdent(name))
    throw EComponentError(QStringLiteral("'%1' is not a valid component name").arg(name));
  if (owner_)
    owner_->ValidateRename(this, name_, name);
  else
    ValidateRename(nullptr, name_, name);
  // The field of the old name must be cleared while name_ still holds it; the second call looks up
  // the field by the new name.
  SetReference(false);
  SetNameImpl(name);
  SetReference(true);
}

void TComponent::ValidateRename(TComponent* c, const QString& curName, const QString& newName) {
  // A change of case alone, such as Edit1 to edit1, skips the search, which would otherwise find
  // the component itself.
  if (c && c->owner_ == this && curName.compare(newName, Qt::CaseInsensitive) != 0 && !newName.isEmpty() &&
      FindComponent(newName))
    throw EComponentError(QStringLiteral("A component named %1 already exists").arg(newName));
  if (HasState(csDesigning) && owner_) owner_->ValidateRename(c, curName, newName);
}

void TComponent::SetReference(bool enable) {
  if (!owner_ || name_.isEmpty()) return;
  if (const auto* f = owner_->ClassInfo()->FindField(name_)) f->Set(owner_, enable ? this : nullptr);
}

int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  const auto& list = owner_->components_;
  return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void TComponent::SetComponentIndex(int index) {
  if (!owner_) return;
  auto& list = owner_->components_;
  const int cur = ComponentIndex();
  if (index < 0) index = 0;
  if (index >= int(list.size())) index = int(list.size()) - 1;
  if (cur == index) return;
  // The index counts in the list without the moved entry: with A B C D, moving A to 2 leaves B C D
  // and then gives B C A D, so A ends at exactly 2.
  list.erase(list.begin() + cur);
  list.insert(list.begin() + index, this);
}

TComponent* TComponent::FindComponent(const QString& name) const {
  if (name.isEmpty()) return nullptr;
  for (TComponent* c : components_)
    if (c->name_.compare(name, Qt::CaseInsensitive) == 0) return c;
  return nullptr;
}

void TComponent::InsertInto(TComponent* c) {
  components_.push_back(c);
  c->owner_ = this;
}

namespace {
// Counts the removals from any component's list: a notification pass
// checks its copy against the live list only once something went.
thread_local quint64 g_componentRemovals = 0;
}  // namespace

void TComponent::RemoveFrom(TComponent* c) {
  ++g_componentRemovals;
  // Needs owner_ to find the field, so it comes before the owner is cleared.
  c->SetReference(false);
  components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
  c->owner_ = nullptr;
}

void TComponent::InsertComponent(TComponent* c) {
  if (c->owner_) c->owner_->RemoveComponent(c);
  ValidateRename(c, QString(), c->name_);
  InsertInto(c);
  c->SetReference(true);
  if (HasState(csDesigning)) c->SetDesigning(true);
  Notification(c, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* c) {
  if (c->owner_ != this) return;
  // Sent while c is still in the list, so c and its own components receive the notice too.
  Notification(c, TOperation::opRemove);
  RemoveFrom(c);
}

void TComponent::DestroyComponents() {
  // A component may free others as it goes (a panel's child controls), so
  // take them one at a time from the live list.
  while (!components_.empty()) {
    TComponent* c = components_.back();
    // Takes the newest component first and detaches it before freeing it, so the loop advances
    // even if Free removes others, and this owner gets no opRemove for it through RemoveComponent.
    RemoveFrom(c);
    c->Free();
  }
}

void TComponent::Destroying() {
  if (HasState(csDestroying)) return;
  IncludeState(csDestroying);
  // Marks the whole subtree before any of it is freed, so handlers can tell from csDestroying that
  // a component is on its way out.
  for (TComponent* c : components_) c->Destroying();
}

void TComponent::SetDesigning(bool value, bool setChildren) {
  if (value)
    IncludeState(csDesigning);
  else
    ExcludeState(csDesigning);
  if (setChildren)
    for (TComponent* c : components_) c->SetDesigning(value);
}

void TComponent::SetInline(bool value) {
  if (value)
    IncludeState(csInline);
  else
    ExcludeState(csInline);
}

void TComponent::FreeNotification(TComponent* c) {
  if (!c || c == this) return;
  // Both sides always hold each other, even an owner and what it owns: a
  // component can change owners, and whichever goes first must take its
  // name off the other's list.
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), c) == freeNotifies_.end()) {
    freeNotifies_.push_back(c);
    // The partner registers us in turn and calls back once more; that third call finds the entry
    // already present and stops.
    c->FreeNotification(this);
  }
  IncludeState(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* c) {
  auto it = std::find(freeNotifies_.begin(), freeNotifies_.end(), c);
  if (it == freeNotifies_.end()) return;
  freeNotifies_.erase(it);
  c->RemoveFreeNotification(this);
  if (freeNotifies_.empty()) ExcludeState(csFreeNotification);
}

void TComponent::Notification(TComponent* c, TOperation op) {
  if (op == TOperation::opRemove && c) RemoveFreeNotification(c);
  // Copy: a handler may free components of ours. Most components own few
  // or none, and a form that frees its controls tells each of its
  // components about each one, so the copy stays off the heap for them.
  const QVarLengthArray<TComponent*, 16> list(components_.begin(), components_.end());
  const quint64 removals = g_componentRemovals;
  // Runs from the newest component to the oldest. While the counter is unchanged the copied
  // pointers are known to be live; after any removal, even in another component's list on this
  // thread, each one is looked up by address before it is used, so a freed one is skipped without
  // being touched.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (removals == g_componentRemovals ||
        std::find(components_.begin(), components_.end(), *it) != components_.end())
      (*it)->Notification(c, op);
}

void TComponent::Loaded() { ExcludeState(csLoading); }

void TComponent::GetChildren(const TGetChildProc&, TComponent*) {}

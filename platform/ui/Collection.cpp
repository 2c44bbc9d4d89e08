/*
 * Keeps an ordered list of items that enter and leave it through their own constructor and
 * destructor. Changes reach the owner through OnUpdate, with the item or, when the whole list is
 * affected, null. Nested BeginUpdate and EndUpdate pairs hold these calls back until the outermost
 * one closes.
 */
#include "platform/ui/Collection.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TCollectionItem, TPersistent, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TCollection, TPersistent, nullptr, [](auto&) {})

TCollectionItem::TCollectionItem(TCollection* collection) : collection_(collection) {
  if (collection_) {
    // Ids come from a running counter, so they stay the same when Index shifts.
    id_ = collection_->nextId_++;
    collection_->items_.push_back(this);
  }
}

TCollectionItem::~TCollectionItem() {
  if (collection_) {
    auto& v = collection_->items_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
}

int TCollectionItem::Index() const {
  if (!collection_) return -1;
  const auto& v = collection_->items_;
  return int(std::find(v.begin(), v.end(), this) - v.begin());
}

void TCollectionItem::SetIndex(int index) {
  if (!collection_) return;
  auto& v = collection_->items_;
  const int cur = Index();
  // Out-of-range positions go to the nearest end. In A, B, C, moving A to 9 clamps to 2: erasing
  // leaves B, C and inserting at 2 gives B, C, A.
  index = std::clamp(index, 0, int(v.size()) - 1);
  if (cur == index) return;
  v.erase(v.begin() + cur);
  v.insert(v.begin() + index, this);
  Changed(true);
}

TPersistent* TCollectionItem::GetOwner() const { return collection_; }

QString TCollectionItem::DisplayName() const { return ClassName(); }

void TCollectionItem::Assign(const TPersistent* source) {
  if (source && source->ClassInfo() == ClassInfo()) {
    AssignPublished(this, source);
    return;
  }
  TPersistent::Assign(source);
}

void TCollectionItem::Changed(bool allItems) {
  if (collection_) collection_->Changed(allItems ? nullptr : this);
}

TCollection::TCollection(const TClassInfo& itemClass, ItemFactory factory, TPersistent* owner)
    : itemClass_(&itemClass), factory_(std::move(factory)), owner_(owner) {}

void TCollection::SetItemClass(const TClassInfo& itemClass, ItemFactory factory) {
  if (!items_.empty()) throw EInvalidOperation(QStringLiteral("Cannot change the item class of a filled collection"));
  itemClass_ = &itemClass;
  factory_ = std::move(factory);
}

TCollection::~TCollection() {
  // Never lowered again, so OnUpdate stays silent while the items are destroyed.
  ++updateCount_;
  Clear();
}

TCollectionItem* TCollection::Add() {
  // The factory must pass this collection to the item's constructor, which does the listing.
  TCollectionItem* item = factory_(this);
  Changed(nullptr);
  return item;
}

TCollectionItem* TCollection::Insert(int index) {
  TCollectionItem* item = Add();
  // Sends a second notification unless the item already stands there.
  item->SetIndex(index);
  return item;
}

void TCollection::Delete(int index) {
  // The item's destructor takes it out of items_; at() throws on a bad index.
  delete items_.at(size_t(index));
  Changed(nullptr);
}

void TCollection::Clear() {
  if (items_.empty()) return;
  BeginUpdate();
  while (!items_.empty()) delete items_.back();
  EndUpdate();
}

void TCollection::EndUpdate() {
  if (--updateCount_ == 0) Changed(nullptr);
}

TCollectionItem* TCollection::FindItemID(int id) const {
  for (TCollectionItem* i : items_)
    if (i->id_ == id) return i;
  return nullptr;
}

void TCollection::Changed(TCollectionItem* item) {
  if (updateCount_ == 0 && OnUpdate) OnUpdate(item);
}

void TCollection::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TCollection*>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  // Folds clearing and adding into one notification.
  BeginUpdate();
  Clear();
  for (TCollectionItem* i : other->items_) Add()->Assign(i);
  EndUpdate();
}

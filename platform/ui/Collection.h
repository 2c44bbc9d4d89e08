// Collections: ordered lists of items of one class (status-bar panels,
// grid columns), written in DFM text between "<" and ">".
#pragma once

#include "platform/ui/Registry.h"

#include <functional>
#include <vector>

class TCollection;

class TCollectionItem : public TPersistent {
  VIVUR_CLASS(TCollectionItem)
 public:
  explicit TCollectionItem(TCollection* collection);
  ~TCollectionItem() override;
  TCollection* Collection() const { return collection_; }
  int Index() const;
  void SetIndex(int index);
  int ID() const { return id_; }
  TPersistent* GetOwner() const override;
  virtual QString DisplayName() const;
  // Items of one class copy their published properties.
  void Assign(const TPersistent* source) override;

 protected:
  void Changed(bool allItems = false);

 private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
  int id_ = 0;
};

class TCollection : public TPersistent {
  VIVUR_CLASS(TCollection)
 public:
  using ItemFactory = std::function<TCollectionItem*(TCollection*)>;
  TCollection(const TClassInfo& itemClass, ItemFactory factory, TPersistent* owner = nullptr);
  ~TCollection() override;

  const TClassInfo& ItemClass() const { return *itemClass_; }
  // Items of a descendant class from now on; only while the collection is
  // empty (raises EInvalidOperation otherwise).
  void SetItemClass(const TClassInfo& itemClass, ItemFactory factory);
  int Count() const { return int(items_.size()); }
  TCollectionItem* Items(int i) const { return items_.at(size_t(i)); }
  TCollectionItem* Add();
  TCollectionItem* Insert(int index);
  void Delete(int index);
  void Clear();
  void BeginUpdate() { ++updateCount_; }
  void EndUpdate();
  TCollectionItem* FindItemID(int id) const;
  TPersistent* GetOwner() const override { return owner_; }
  void Assign(const TPersistent* source) override;

  // Called after items or their properties change (not while updating).
  std::function<void(TCollectionItem* item)> OnUpdate;

 private:
  friend class TCollectionItem;
  void Changed(TCollectionItem* item);
  const TClassInfo* itemClass_;
  ItemFactory factory_;
  TPersistent* owner_;
  std::vector<TCollectionItem*> items_;
  int nextId_ = 0;
  int updateCount_ = 0;
};

// A collection of items of class T (T(TCollection*) constructor).
template <class T>
class TOwnedCollection : public TCollection {
 public:
  explicit TOwnedCollection(TPersistent* owner)
      : TCollection(T::StaticClassInfo(), [](TCollection* c) -> TCollectionItem* { return new T(c); }, owner) {}
  T* Add() { return static_cast<T*>(TCollection::Add()); }
  T* Items(int i) const { return static_cast<T*>(TCollection::Items(i)); }
};

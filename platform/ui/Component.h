// The component model: persistent objects with registered published
// properties, components with an owner that frees them and names unique
// within that owner (without regard to case), component states,
// free-notification and the Loaded step after reading.
//
// Components are created in two phases: Create<T>(owner) runs the
// constructor and then AfterConstruction, so that code that must see the
// most-derived class (notifications of the owner, a form's OnCreate) runs
// when the object is complete. They are freed with Free(), which runs
// BeforeDestruction (notifications, owned components) before the destructor.
#pragma once

#include "platform/rtl/Exception.h"
#include "platform/rtl/StringList.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

VIVUR_DECLARE_EXCEPTION(EComponentError, Exception);
VIVUR_DECLARE_EXCEPTION(EInvalidOperation, Exception);
VIVUR_DECLARE_EXCEPTION(EConvertAssignError, EConvertError);

class TClassInfo;
class TFiler;

class TPersistent : public TObject {
 public:
  // Copies the source's state; classes that know the source's class
  // override it, the base asks the source (AssignTo) and fails when neither
  // side knows the other ("Cannot assign a X to a Y").
  virtual void Assign(const TPersistent* source);
  // The registered class (streaming name, published properties).
  virtual const TClassInfo* ClassInfo() const;
  QString ClassName() const;
  bool InheritsFrom(const TClassInfo& cls) const;
  // The object that owns this one for path naming (a sub-object's holder).
  virtual TPersistent* GetOwner() const { return nullptr; }
  // Properties a class writes and reads by its own code (lists, pictures).
  virtual void DefineProperties(TFiler& filer) {}

  static const TClassInfo& StaticClassInfo();

 protected:
  virtual void AssignTo(TPersistent* dest) const;
  [[noreturn]] void AssignError(const TPersistent* source) const;
};

// Copies every published, stored value property and sub-object of `source`
// into `dest` (same registered class or a descendant): the generic Assign.
void AssignPublished(TPersistent* dest, const TPersistent* source);

enum TComponentStateFlag : unsigned {
  csLoading = 1u << 0,
  csReading = 1u << 1,
  csWriting = 1u << 2,
  csDestroying = 1u << 3,
  csDesigning = 1u << 4,
  csAncestor = 1u << 5,  // exists in the ancestor (written as "inherited")
  csUpdating = 1u << 6,
  csFixups = 1u << 7,
  csFreeNotification = 1u << 8,
  csInline = 1u << 9,  // an embedded frame
  csDesignInstance = 1u << 10,
};
constexpr unsigned csInherited = csAncestor;

enum class TOperation { opInsert, opRemove };

class TComponent;
using TGetChildProc = std::function<void(TComponent*)>;

class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  static const TClassInfo& StaticClassInfo();
  const TClassInfo* ClassInfo() const override;

  virtual void AfterConstruction();
  // Runs once before the object goes: marks it destroying, tells the
  // components that asked for notification, frees the owned components and
  // leaves the owner.
  virtual void BeforeDestruction();
  void Free();

  TComponent* Owner() const { return owner_; }
  TPersistent* GetOwner() const override;
  const QString& Name() const { return name_; }
  // Raises EComponentError for an invalid identifier or a name already used
  // in the owner; binds the owner's member field of that name.
  void SetName(const QString& name);
  int Tag = 0;

  int ComponentCount() const { return int(components_.size()); }
  TComponent* Components(int i) const { return components_.at(size_t(i)); }
  int ComponentIndex() const;
  void SetComponentIndex(int index);
  TComponent* FindComponent(const QString& name) const;
  void InsertComponent(TComponent* c);
  void RemoveComponent(TComponent* c);
  void DestroyComponents();
  void Destroying();

  unsigned ComponentState() const { return state_; }
  bool HasState(unsigned flags) const { return (state_ & flags) != 0; }
  void IncludeState(unsigned flags) { state_ |= flags; }
  void ExcludeState(unsigned flags) { state_ &= ~flags; }
  // Design state for this component and everything it owns.
  virtual void SetDesigning(bool value, bool setChildren = true);
  void SetInline(bool value);

  // `c` gets Notification(this, opRemove) when this component goes.
  void FreeNotification(TComponent* c);
  void RemoveFreeNotification(TComponent* c);
  virtual void Notification(TComponent* c, TOperation op);

  // Called after the component was read from DFM text; the base clears the
  // loading state.
  virtual void Loaded();
  // Called on everything read, after the references were fixed up and
  // before any Loaded, while every component still holds its stored state.
  virtual void ReadFinished() {}

  // The children that the DFM writer nests inside this component.
  virtual void GetChildren(const TGetChildProc& proc, TComponent* root);
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual bool HasParent() const { return false; }
  virtual void SetParentComponent(TComponent* parent) {}
  virtual void SetChildOrder(TComponent* child, int order) {}
  virtual void ValidateRename(TComponent* c, const QString& curName, const QString& newName);

 protected:
  virtual void SetNameImpl(const QString& name) { name_ = name; }
  // First step of BeforeDestruction, with the object still whole (controls
  // free their child controls and leave their parent here).
  virtual void DestroyingHook() {}

 private:
  void SetReference(bool enable);
  void InsertInto(TComponent* c);
  void RemoveFrom(TComponent* c);

  TComponent* owner_ = nullptr;
  QString name_;
  unsigned state_ = 0;
  bool constructed_ = false;
  bool beforeDestructionDone_ = false;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
};

// Two-phase creation: construct, then AfterConstruction.
template <class T, class... Args>
T* Create(Args&&... args) {
  T* obj = new T(std::forward<Args>(args)...);
  try {
    obj->AfterConstruction();
  } catch (...) {
    static_cast<TComponent*>(obj)->Free();
    throw;
  }
  return obj;
}

// Letters, digits and '_', not starting with a digit (ASCII, as names in
// DFM text).
bool IsValidIdent(const QString& s);

// The property registry: classes by streaming name with a factory and a
// base class, their ordered published properties (kind, declared default,
// stored rule, sub-objects, collections, component references, events),
// the handlers (methods) and member fields a form binds by name. Lookups are
// without regard to case, as in DFM text.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/ui/Component.h"
#include "platform/ui/Event.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <any>
#include <functional>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <vector>

VIVUR_DECLARE_EXCEPTION(EClassNotFound, Exception);
VIVUR_DECLARE_EXCEPTION(EPropertyError, Exception);

enum class TPropKind {
  Integer, Int64, Char, Enum, Set, Boolean, Color,  // ordinal
  Float, Single, DateTime, Currency,                 // floating
  String, WideString,
  Component,   // a reference to another component
  Class,       // an owned sub-object written with a dotted path
  Collection,
  Method,      // an event
};

// Names of an enumeration in order of their ordinal values; sets over it use
// bit (1 << ordinal).
struct TEnumInfo {
  QString TypeName;
  QStringList Names;
  int IndexOf(const QString& name) const;  // -1 when unknown
};

// Integer values that have names in DFM text (colours, charsets, cursors).
struct TIdentMap {
  std::function<bool(qint64, QString&)> IntToIdent;
  std::function<bool(const QString&, qint64&)> IdentToInt;
};

// A handler a class offers by name; Make binds it to an instance and answers
// a std::function of the handler's exact signature.
struct TMethodBinding {
  QString Name;
  const std::type_info* Type = nullptr;
  std::function<std::any(TPersistent* instance)> Make;
};

class TPropInfo {
 public:
  QString Name;
  TPropKind Kind = TPropKind::Integer;
  const TEnumInfo* Enum = nullptr;
  const TIdentMap* Idents = nullptr;
  const TClassInfo* ObjectClass = nullptr;  // sub-object or collection class

  std::function<QVariant(const TPersistent*)> Get;
  std::function<void(TPersistent*, const QVariant&)> Set;
  std::function<TPersistent*(const TPersistent*)> GetObject;  // Class, Collection, Component
  std::function<void(TPersistent*, TComponent*)> SetComponent;
  // Method kind.
  const std::type_info* MethodType = nullptr;
  std::function<bool(const TPersistent*)> MethodAssigned;
  std::function<QString(const TPersistent*)> GetMethodName;
  std::function<void(TPersistent*, const TMethodBinding*, TPersistent* root)> SetMethod;

  std::optional<qint64> Default;
  bool StoredFlag = true;
  std::function<bool(const TPersistent*)> StoredFn;

  TPropInfo& Def(qint64 value) { Default = value; return *this; }
  TPropInfo& NoDefault() { Default.reset(); return *this; }
  TPropInfo& NotStored() { StoredFlag = false; StoredFn = nullptr; return *this; }
  TPropInfo& StoredIf(std::function<bool(const TPersistent*)> fn) { StoredFn = std::move(fn); return *this; }

  bool IsStored(const TPersistent* obj) const;
  bool IsOrdinal() const;
  bool IsFloat() const;
  bool IsString() const { return Kind == TPropKind::String || Kind == TPropKind::WideString; }
};

class TClassInfo {
 public:
  TClassInfo(QString name, const TClassInfo* parent) : Name(std::move(name)), Parent(parent) {}

  QString Name;
  const TClassInfo* Parent = nullptr;
  // Null for abstract classes and non-components.
  std::function<TComponent*(TComponent* owner)> Factory;
  std::vector<TPropInfo> OwnProps;
  std::vector<TMethodBinding> Methods;
  struct FieldBinding {
    QString Name;
    std::function<bool(TPersistent* owner, TComponent* value)> Set;
  };
  std::vector<FieldBinding> Fields;

  // Published properties, the base class's first; a property declared again
  // in a descendant replaces the inherited one in its place.
  const std::vector<const TPropInfo*>& Props() const;
  const TPropInfo* FindProp(const QString& name) const;
  const TMethodBinding* FindMethod(const QString& name) const;
  const FieldBinding* FindField(const QString& name) const;
  bool InheritsFrom(const TClassInfo* other) const;
  TComponent* CreateInstance(TComponent* owner) const;

 private:
  mutable std::vector<const TPropInfo*> props_;
  mutable bool propsBuilt_ = false;
};

// Classes by streaming name.
void RegisterClass(const TClassInfo& cls);
void RegisterClasses(std::initializer_list<const TClassInfo*> classes);
const TClassInfo* FindClassInfo(const QString& name);  // null when unknown
const TClassInfo& FindClass(const QString& name);      // raises EClassNotFound
std::vector<const TClassInfo*> RegisteredClasses();

// Resolves a dotted path ("Font.Style", "BoundLabel.Width") to the object
// holding the last property and that property; null when a step is missing.
const TPropInfo* FindPropPath(TPersistent* root, const QString& path, TPersistent*& holder);
QVariant GetPropValue(TPersistent* obj, const QString& path);
void SetPropValue(TPersistent* obj, const QString& path, const QVariant& value);

namespace ui_detail {

template <class V>
QVariant ToVariant(const V& v) {
  if constexpr (std::is_same_v<V, bool>) return QVariant(v);
  else if constexpr (std::is_enum_v<V>) return QVariant(qint64(v));
  else if constexpr (std::is_same_v<V, QChar>) return QVariant(qint64(v.unicode()));
  else if constexpr (std::is_integral_v<V>) return QVariant(qint64(v));
  else if constexpr (std::is_floating_point_v<V>) return QVariant(double(v));
  else if constexpr (std::is_same_v<V, Currency>) return QVariant::fromValue(v);
  else return QVariant(v);
}

template <class V>
V FromVariant(const QVariant& q) {
  if constexpr (std::is_same_v<V, bool>) return q.toBool();
  else if constexpr (std::is_enum_v<V>) return static_cast<V>(q.toLongLong());
  else if constexpr (std::is_same_v<V, QChar>) return QChar(char16_t(q.toLongLong()));
  else if constexpr (std::is_integral_v<V>) return static_cast<V>(q.toLongLong());
  else if constexpr (std::is_floating_point_v<V>) return static_cast<V>(q.toDouble());
  else if constexpr (std::is_same_v<V, Currency>) return q.value<Currency>();
  else return q.value<V>();
}

template <class>
struct SetterArg;
template <class C, class V>
struct SetterArg<void (C::*)(V)> {
  using type = std::decay_t<V>;
};

template <class>
struct MemberFn;
template <class C, class R, class... A>
struct MemberFn<R (C::*)(A...)> {
  using Sig = R(A...);
};

}  // namespace ui_detail

// Declares the published side of a class: `b.Prop("Left", TPropKind::Integer,
// &TControl::GetLeft, &TControl::SetLeft).Def(0);`
template <class T>
class TClassBuilder {
 public:
  explicit TClassBuilder(TClassInfo& ci) : ci_(ci) {}

  template <class G, class S>
  TPropInfo& Prop(const char* name, TPropKind kind, G getter, S setter) {
    using V = typename ui_detail::SetterArg<S>::type;
    TPropInfo& p = Add(name, kind);
    p.Get = [getter](const TPersistent* o) {
      return ui_detail::ToVariant(std::invoke(getter, static_cast<const T*>(o)));
    };
    p.Set = [setter](TPersistent* o, const QVariant& v) {
      (static_cast<T*>(o)->*setter)(ui_detail::FromVariant<V>(v));
    };
    return p;
  }
  // A plain data member.
  template <class V>
  TPropInfo& Field(const char* name, TPropKind kind, V T::*member) {
    TPropInfo& p = Add(name, kind);
    p.Get = [member](const TPersistent* o) { return ui_detail::ToVariant(static_cast<const T*>(o)->*member); };
    p.Set = [member](TPersistent* o, const QVariant& v) {
      static_cast<T*>(o)->*member = ui_detail::FromVariant<V>(v);
    };
    return p;
  }
  TPropInfo& Enum(const char* name, const TEnumInfo& info, auto getter, auto setter) {
    TPropInfo& p = Prop(name, TPropKind::Enum, getter, setter);
    p.Enum = &info;
    return p;
  }
  TPropInfo& Set(const char* name, const TEnumInfo& info, auto getter, auto setter) {
    TPropInfo& p = Prop(name, TPropKind::Set, getter, setter);
    p.Enum = &info;
    return p;
  }
  // An owned sub-object (font, constraints, string list, collection).
  template <class O>
  TPropInfo& Object(const char* name, O* (T::*getter)() const, TPropKind kind = TPropKind::Class) {
    TPropInfo& p = Add(name, kind);
    p.ObjectClass = &O::StaticClassInfo();
    p.GetObject = [getter](const TPersistent* o) -> TPersistent* { return (static_cast<const T*>(o)->*getter)(); };
    return p;
  }
  // A reference to another component, resolved by name after reading.
  template <class C>
  TPropInfo& Ref(const char* name, C* (T::*getter)() const, void (T::*setter)(C*)) {
    TPropInfo& p = Add(name, TPropKind::Component);
    p.ObjectClass = &C::StaticClassInfo();
    p.GetObject = [getter](const TPersistent* o) -> TPersistent* { return (static_cast<const T*>(o)->*getter)(); };
    p.SetComponent = [setter](TPersistent* o, TComponent* c) {
      C* typed = dynamic_cast<C*>(c);
      if (c && !typed) throw EPropertyError(QStringLiteral("Invalid property value"));
      (static_cast<T*>(o)->*setter)(typed);
    };
    return p;
  }
  template <class Sig>
  TPropInfo& EventProp(const char* name, ::Event<Sig> T::*member) {
    TPropInfo& p = Add(name, TPropKind::Method);
    p.MethodType = &typeid(std::function<Sig>);
    p.MethodAssigned = [member](const TPersistent* o) { return bool(static_cast<const T*>(o)->*member); };
    p.GetMethodName = [member](const TPersistent* o) { return (static_cast<const T*>(o)->*member).MethodName(); };
    p.SetMethod = [member](TPersistent* o, const TMethodBinding* m, TPersistent* root) {
      auto& ev = static_cast<T*>(o)->*member;
      if (!m) {
        ev.Clear();
        return;
      }
      if (*m->Type != typeid(std::function<Sig>))
        throw EPropertyError(QStringLiteral("Incompatible types: method '%1'").arg(m->Name));
      ev.Bind(std::any_cast<std::function<Sig>>(m->Make(root)), m->Name);
    };
    return p;
  }
  // A handler of a form bound from its resource by name.
  template <class F>
  void Method(const char* name, F T::*fn) {
    using Sig = typename ui_detail::MemberFn<F T::*>::Sig;
    TMethodBinding m;
    m.Name = QString::fromLatin1(name);
    m.Type = &typeid(std::function<Sig>);
    m.Make = [fn](TPersistent* inst) -> std::any {
      T* self = dynamic_cast<T*>(inst);
      return std::function<Sig>([self, fn](auto&&... a) { return (self->*fn)(std::forward<decltype(a)>(a)...); });
    };
    ci_.Methods.push_back(std::move(m));
  }
  // A member field that takes the owned component of its name.
  template <class C>
  void MemberField(const char* name, C* T::*field) {
    ci_.Fields.push_back({QString::fromLatin1(name), [field](TPersistent* owner, TComponent* value) {
                            C* typed = dynamic_cast<C*>(value);
                            if (value && !typed) return false;
                            dynamic_cast<T*>(owner)->*field = typed;
                            return true;
                          }});
  }
  // Declares an inherited property again (to change its default or make it
  // not stored).
  TPropInfo& Republish(const char* name) {
    for (TPropInfo& own : ci_.OwnProps)
      if (own.Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return own;
    const TPropInfo* base = ci_.Parent ? ci_.Parent->FindProp(QString::fromLatin1(name)) : nullptr;
    if (!base) throw EPropertyError(QStringLiteral("Property %1 does not exist").arg(QLatin1String(name)));
    ci_.OwnProps.push_back(*base);
    return ci_.OwnProps.back();
  }
  // Publishes properties declared (unpublished) in a pool of a base class,
  // in the order given.
  void Publish(std::initializer_list<const TClassInfo*> pools, std::initializer_list<const char*> names) {
    for (const char* n : names) {
      const TPropInfo* found = nullptr;
      for (const TClassInfo* pool : pools)
        for (const TPropInfo& p : pool->OwnProps)
          if (!found && p.Name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) found = &p;
      if (!found) throw EPropertyError(QStringLiteral("Property %1 does not exist").arg(QLatin1String(n)));
      ci_.OwnProps.push_back(*found);
    }
  }
  TClassInfo& Info() { return ci_; }

 private:
  TPropInfo& Add(const char* name, TPropKind kind) {
    TPropInfo p;
    p.Name = QString::fromLatin1(name);
    p.Kind = kind;
    ci_.OwnProps.push_back(std::move(p));
    return ci_.OwnProps.back();
  }
  TClassInfo& ci_;
};

// In a class body: its registered class.
#define VIVUR_CLASS(Cls)                                   \
 public:                                                   \
  static const TClassInfo& StaticClassInfo();              \
  const TClassInfo* ClassInfo() const override { return &StaticClassInfo(); } \
                                                           \
 private:

// In the class's source: its streaming name, base class, factory and
// published side. `Factory` is CreatableFactory<Cls> or nullptr.
#define VIVUR_DEFINE_CLASS(Cls, Base, FactoryFn, ...)                         \
  const TClassInfo& Cls::StaticClassInfo() {                                  \
    static TClassInfo* info = [] {                                            \
      auto* ci = new TClassInfo(QStringLiteral(#Cls), &Base::StaticClassInfo()); \
      ci->Factory = FactoryFn;                                                \
      TClassBuilder<Cls> b(*ci);                                              \
      (__VA_ARGS__)(b);                                                       \
      return ci;                                                              \
    }();                                                                      \
    return *info;                                                             \
  }

template <class T>
std::function<TComponent*(TComponent*)> CreatableFactory() {
  return [](TComponent* owner) -> TComponent* { return Create<T>(owner); };
}

// Registers the standard controls, forms and components of this layer. It
// lives in the widget library (StandardClasses.cpp), which every program
// that links it pulls in; weak so that the model works without it.
[[gnu::weak]] void RegisterStandardClasses();

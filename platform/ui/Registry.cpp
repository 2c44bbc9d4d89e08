/*
 * Finds classes, properties, handlers and fields by name, and reads or writes properties along
 * dotted paths. RegisterClass fills one process-wide table under a mutex; the class lookups run
 * the standard registration once before reading it. Within a class, members are looked for along
 * the Parent chain, which Props flattens into a cached list. GetPropValue and SetPropValue resolve
 * the path with FindPropPath, then call the accessor on the object it found.
 */
#include "platform/ui/Registry.h"

#include <QHash>
#include <mutex>

int TEnumInfo::IndexOf(const QString& name) const {
  for (int i = 0; i < Names.size(); ++i)
    if (Names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

bool TPropInfo::IsStored(const TPersistent* obj) const {
  // NotStored settles the matter before any StoredFn is asked; without a function the property is
  // stored.
  if (!StoredFlag) return false;
  return !StoredFn || StoredFn(obj);
}

bool TPropInfo::IsOrdinal() const {
  switch (Kind) {
    case TPropKind::Integer:
    case TPropKind::Int64:
    case TPropKind::Char:
    case TPropKind::Enum:
    case TPropKind::Set:
    case TPropKind::Boolean:
    case TPropKind::Color:
      return true;
    default:
      return false;
  }
}

bool TPropInfo::IsFloat() const {
  return Kind == TPropKind::Float || Kind == TPropKind::Single || Kind == TPropKind::DateTime ||
         Kind == TPropKind::Currency;
}

const std::vector<const TPropInfo*>& TClassInfo::Props() const {
  // The list is built once and points into the OwnProps vectors, so this class and its ancestors
  // must be fully declared before the first call: a property added later would be missed and could
  // move the others.
  if (propsBuilt_) return props_;
  std::vector<const TPropInfo*> list;
  if (Parent) list = Parent->Props();
  for (const TPropInfo& p : OwnProps) {
    bool replaced = false;
    for (auto& q : list)
      if (q->Name.compare(p.Name, Qt::CaseInsensitive) == 0) {
        // With Left and Top inherited, a class declaring Top and Width yields Left, its own Top,
        // Width.
        q = &p;
        replaced = true;
        break;
      }
    if (!replaced) list.push_back(&p);
  }
  props_ = std::move(list);
  propsBuilt_ = true;
  return props_;
}

const TPropInfo* TClassInfo::FindProp(const QString& name) const {
  for (const TPropInfo* p : Props())
    if (p->Name.compare(name, Qt::CaseInsensitive) == 0) return p;
  return nullptr;
}

const TMethodBinding* TClassInfo::FindMethod(const QString& name) const {
  // Nearest class first, so a descendant's handler hides an inherited one of the same name.
  for (const TClassInfo* c = this; c; c = c->Parent)
    for (const TMethodBinding& m : c->Methods)
      if (m.Name.compare(name, Qt::CaseInsensitive) == 0) return &m;
  return nullptr;
}

const TClassInfo::FieldBinding* TClassInfo::FindField(const QString& name) const {
  for (const TClassInfo* c = this; c; c = c->Parent)
    for (const FieldBinding& f : c->Fields)
      if (f.Name.compare(name, Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

bool TClassInfo::InheritsFrom(const TClassInfo* other) const {
  for (const TClassInfo* c = this; c; c = c->Parent)
    if (c == other) return true;
  return false;
}

TComponent* TClassInfo::CreateInstance(TComponent* owner) const {
  if (!Factory) throw EClassNotFound(QStringLiteral("Cannot create an instance of abstract class %1").arg(Name));
  return Factory(owner);
}

namespace {

struct ClassTable {
  std::mutex lock;
  QHash<QString, const TClassInfo*> byName;  // upper-case name
  std::vector<const TClassInfo*> ordered;
};

ClassTable& table() {
  static ClassTable t;
  return t;
}

void ensureStandard() {
  static std::once_flag once;
  // The standard classes are the controls of the widget library; a program
  // without it (the server) streams only its own classes.
  std::call_once(once, [] {
    // The function is a weak symbol, null when the widget library is not linked.
    if (RegisterStandardClasses) RegisterStandardClasses();
  });
}

}  // namespace

void RegisterClass(const TClassInfo& cls) {
  ClassTable& t = table();
  std::lock_guard<std::mutex> g(t.lock);
  const QString key = cls.Name.toUpper();
  // The first registration of a name wins. The table keeps the address, so the class info must
  // outlive it.
  if (t.byName.contains(key)) return;
  t.byName.insert(key, &cls);
  t.ordered.push_back(&cls);
}

void RegisterClasses(std::initializer_list<const TClassInfo*> classes) {
  for (const TClassInfo* c : classes) RegisterClass(*c);
}

const TClassInfo* FindClassInfo(const QString& name) {
  // Must come before the lock: the registration goes through RegisterClass, which takes the same
  // non-recursive mutex.
  ensureStandard();
  ClassTable& t = table();
  std::lock_guard<std::mutex> g(t.lock);
  return t.byName.value(name.toUpper(), nullptr);
}

const TClassInfo& FindClass(const QString& name) {
  if (const TClassInfo* c = FindClassInfo(name)) return *c;
  throw EClassNotFound(QStringLiteral("Class %1 not found").arg(name));
}

std::vector<const TClassInfo*> RegisteredClasses() {
  ensureStandard();
  ClassTable& t = table();
  std::lock_guard<std::mutex> g(t.lock);
  return t.ordered;
}

const TPropInfo* FindPropPath(TPersistent* root, const QString& path, TPersistent*& holder) {
  holder = root;
  const QStringList parts = path.split(QLatin1Char('.'));
  // For "Font.Style", the first pass finds Font on the root and moves holder to the font object;
  // the second finds Style there and returns it, leaving holder on the font.
  for (int i = 0; i < parts.size(); ++i) {
    if (!holder) return nullptr;
    const TPropInfo* p = holder->ClassInfo()->FindProp(parts[i]);
    if (!p) return nullptr;
    if (i == parts.size() - 1) return p;
    // Only owned sub-objects are stepped into; a component reference or collection can end a path
    // but not continue it.
    if (p->Kind != TPropKind::Class) return nullptr;
    holder = p->GetObject(holder);
  }
  return nullptr;
}

QVariant GetPropValue(TPersistent* obj, const QString& path) {
  TPersistent* holder = nullptr;
  const TPropInfo* p = FindPropPath(obj, path, holder);
  // A property without a getter, such as a sub-object itself, raises the same error as an unknown
  // name.
  if (!p || !p->Get) throw EPropertyError(QStringLiteral("Property %1 does not exist").arg(path));
  return p->Get(holder);
}

void SetPropValue(TPersistent* obj, const QString& path, const QVariant& value) {
  TPersistent* holder = nullptr;
  const TPropInfo* p = FindPropPath(obj, path, holder);
  if (!p || !p->Set) throw EPropertyError(QStringLiteral("Property %1 does not exist").arg(path));
  p->Set(holder, value);
}

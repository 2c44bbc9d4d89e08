/*
 * Turns component trees into DFM nodes and back, driven by the property tables in their class
 * info, and keeps the list of global modules against which references between roots are resolved.
 * The writer walks the children recursively and compares values with an ancestor's or, without
 * one, with defaults, to leave out what is unchanged. The reader finds or creates the components,
 * sets their properties and puts component references aside, since a name may belong to a
 * component further down the stream. A final pass resolves these and then tells the components
 * that loading is over.
 */
#include "platform/ui/DfmStream.h"

#include "platform/ui/Collection.h"
#include "platform/ui/Registry.h"

#include <algorithm>
#include <cmath>

// ---- global modules

namespace {
// Built on first use, so modules can register even during static initialisation. The pointers are
// not owned: a module has to be unregistered before it is destroyed, or later lookups would read a
// dead object.
std::vector<TComponent*>& globalModules() {
  static std::vector<TComponent*> list;
  return list;
}
}  // namespace

void RegisterGlobalModule(TComponent* module) {
  auto& l = globalModules();
  if (std::find(l.begin(), l.end(), module) == l.end()) l.push_back(module);
}

void UnregisterGlobalModule(TComponent* module) {
  auto& l = globalModules();
  l.erase(std::remove(l.begin(), l.end(), module), l.end());
}

// Returns a copy, so a caller can loop over it while modules come and go.
std::vector<TComponent*> GlobalModules() { return globalModules(); }

TComponent* FindGlobalComponent(const QString& name) {
  for (TComponent* m : globalModules())
    if (m->Name().compare(name, Qt::CaseInsensitive) == 0) return m;
  return nullptr;
}

// ---- writer

namespace {

// Collects what DefineProperties announces while writing. The write function runs only when
// hasData is true, so an absent value is not asked for.
class WriterFiler : public TFiler {
 public:
  QString prefix;
  std::vector<TDfmProperty>* out = nullptr;
  void DefineProperty(const QString& name, const std::function<void(const TDfmValue&)>&,
                      const std::function<TDfmValue()>& write, bool hasData) override {
    if (!hasData) return;
    out->push_back({prefix + name, write(), 0});
  }
};

// Runs through DefineProperties in search of one name: the first match gets the value, other
// announcements pass by, and found tells the caller afterwards whether there was a match.
class ReaderFiler : public TFiler {
 public:
  QString name;
  const TDfmValue* value = nullptr;
  bool found = false;
  void DefineProperty(const QString& n, const std::function<void(const TDfmValue&)>& read,
                      const std::function<TDfmValue()>&, bool) override {
    if (found || n.compare(name, Qt::CaseInsensitive) != 0) return;
    found = true;
    read(*value);
  }
};

// Errors inside a defined property end the read: the class's own reading
// code leaves the stream at an unknown place.
VIVUR_DECLARE_EXCEPTION(EDefinedPropertyError, EReadError);

}  // namespace

QString TDfmWriter::WriteRoot(TComponent* root, TComponent* ancestor) {
  return PrintDfmNode(WriteRootNode(root, ancestor));
}

TDfmNode TDfmWriter::WriteRootNode(TComponent* root, TComponent* ancestor) {
  root->IncludeState(csWriting);
  // The destructor clears the state, so the root does not stay in csWriting when WriteComponent
  // throws.
  struct Clear {
    TComponent* c;
    ~Clear() { c->ExcludeState(csWriting); }
  } clear{root};
  return WriteComponent(root, ancestor, root, ancestor, true);
}

// Writes one component and its children without an ancestor. Because isRoot is false, an embedded
// frame still becomes an Inline node and is compared with a fresh instance.
TDfmNode TDfmWriter::WriteComponentNode(TComponent* c, TComponent* root) {
  return WriteComponent(c, nullptr, root, nullptr, false);
}

// Builds the node for c and, by recursion, for its children. ancestor is c's counterpart in the
// inherited form, or null; ancestorRoot is where the children's counterparts are looked up;
// lookupRoot decides which children are listed and how references are named.
TDfmNode TDfmWriter::WriteComponent(TComponent* c, TComponent* ancestor, TComponent* lookupRoot,
                                    TComponent* ancestorRoot, bool isRoot) {
  if (++depth_ > MaxDfmDepth) {
    // Taken back before throwing, so that the callers' own decrements bring the count to zero
    // again.
    --depth_;
    throw EInvalidOperation(QStringLiteral("Components nested too deeply to write"));
  }
  TDfmNode n;
  const bool isInline = !isRoot && c->HasState(csInline);
  // The ancestor wins over the inline state: a frame that already exists in the ancestor form is
  // written as Inherited, one added here as Inline.
  n.kind = ancestor ? TDfmNode::Inherited : isInline ? TDfmNode::Inline : TDfmNode::Object;
  n.Name = c->Name();
  n.ClassName = c->ClassName();

  // An embedded frame's own children are written against a fresh instance
  // of its class, so that only what differs from its design is stored.
  TComponent* childLookup = lookupRoot;
  TComponent* childAncestorRoot = ancestorRoot;
  TComponent* fresh = nullptr;
  if (isInline) {
    childLookup = c;
    if (ancestor) {
      childAncestorRoot = ancestor;
    } else if (c->ClassInfo()->Factory) {
      // The comparison instance is created without an owner, so it is freed below on both the
      // normal and the exception path.
      fresh = c->ClassInfo()->CreateInstance(nullptr);
      childAncestorRoot = fresh;
    } else {
      childAncestorRoot = nullptr;
    }
  }
  try {
    WriteProperties(c, isInline && !ancestor ? fresh : ancestor, QString(), isInline ? c : lookupRoot, n.Props);
    std::vector<TComponent*> children;
    c->GetChildren([&](TComponent* child) { children.push_back(child); }, childLookup);
    // The ancestor's children in their order: a child that does not stand
    // where the ancestor's order puts it is written with its position.
    std::vector<TComponent*> ancestorChildren;
    TComponent* ancestorParent = isInline ? childAncestorRoot : ancestor;
    if (ancestorParent)
      ancestorParent->GetChildren([&](TComponent* child) { ancestorChildren.push_back(child); }, childAncestorRoot);
    // Follows the ancestor's order, moving on only for children that have a counterpart. With
    // ancestor order A, B and children A, New, B, New meets B at index 1 and gets Position 1,
    // while B still matches and gets none. With New last, ancestorPos has already reached 2 and no
    // position is written.
    size_t ancestorPos = 0;
    for (size_t i = 0; i < children.size(); ++i) {
      TComponent* child = children[i];
      // Counterparts are matched by name, so an unnamed child has none and is written as a new
      // object.
      TComponent* childAncestor =
          childAncestorRoot && !child->Name().isEmpty() ? childAncestorRoot->FindComponent(child->Name()) : nullptr;
      if (childAncestor && childAncestor->ClassInfo() != child->ClassInfo() &&
          !child->ClassInfo()->InheritsFrom(childAncestor->ClassInfo()))
        childAncestor = nullptr;
      TDfmNode childNode = WriteComponent(child, childAncestor, childLookup, childAncestorRoot, false);
      if (ancestorPos < ancestorChildren.size() && ancestorChildren[ancestorPos] != childAncestor)
        childNode.Position = int(i);
      if (childAncestor) ++ancestorPos;
      n.Children.push_back(std::move(childNode));
    }
  } catch (...) {
    if (fresh) fresh->Free();
    --depth_;
    throw;
  }
  if (fresh) fresh->Free();
  --depth_;
  return n;
}

// Appends obj's stored properties to out as a flat list. Sub-objects are entered recursively and
// their properties get dotted names, such as Font.Size for Size within Font. DefineProperties then
// adds what the class streams through its own code.
void TDfmWriter::WriteProperties(const TPersistent* obj, const TPersistent* ancestor, const QString& prefix,
                                 TComponent* lookupRoot, std::vector<TDfmProperty>& out) {
  // An ancestor of an unrelated class is dropped, and the values are compared with defaults
  // instead.
  if (ancestor && !obj->ClassInfo()->InheritsFrom(ancestor->ClassInfo()) &&
      !ancestor->ClassInfo()->InheritsFrom(obj->ClassInfo()))
    ancestor = nullptr;
  for (const TPropInfo* p : obj->ClassInfo()->Props()) {
    if (!p->IsStored(obj)) continue;
    if (p->Kind == TPropKind::Class) {
      TPersistent* sub = p->GetObject(obj);
      if (!sub) continue;
      TPersistent* ancSub = ancestor ? p->GetObject(ancestor) : nullptr;
      WriteProperties(sub, ancSub, prefix + p->Name + QLatin1Char('.'), lookupRoot, out);
      continue;
    }
    TDfmValue v;
    if (WriteProperty(obj, ancestor, p, lookupRoot, v)) out.push_back({prefix + p->Name, std::move(v), 0});
  }
  WriterFiler filer;
  filer.Ancestor = ancestor;
  filer.prefix = prefix;
  filer.out = &out;
  const_cast<TPersistent*>(obj)->DefineProperties(filer);
}

namespace {

TDfmValue ordinalValue(const TPropInfo* p, qint64 v) {
  switch (p->Kind) {
    case TPropKind::Boolean:
      return TDfmValue::ident(v ? QStringLiteral("True") : QStringLiteral("False"));
    case TPropKind::Enum:
      if (v >= 0 && v < p->Enum->Names.size()) return TDfmValue::ident(p->Enum->Names[int(v)]);
      return TDfmValue::integer(v);
    // Bit i stands for Names[i], so the value 5 gives the first and third names. The limit of 64
    // keeps the shift within the width of quint64.
    case TPropKind::Set: {
      QStringList names;
      for (int i = 0; i < p->Enum->Names.size() && i < 64; ++i)
        if (quint64(v) & (quint64(1) << i)) names << p->Enum->Names[i];
      return TDfmValue::set(names);
    }
    case TPropKind::Char:
      return TDfmValue::string(QString(QChar(char16_t(v))));
    default: {
      QString ident;
      if (p->Idents && p->Idents->IntToIdent && p->Idents->IntToIdent(v, ident)) return TDfmValue::ident(ident);
      return TDfmValue::integer(v);
    }
  }
}

}  // namespace

// Names a component as seen from lookupRoot: plain when it is that root, is owned by it or has no
// owner, otherwise as Owner.Name, which Finish splits again at the dot. An owner without a name
// gives an empty string, which WriteProperty treats as no reference.
QString TDfmWriter::ReferenceName(TComponent* ref, TComponent* lookupRoot) const {
  if (!ref) return QString();
  if (ref == lookupRoot || ref->Owner() == lookupRoot || !ref->Owner()) return ref->Name();
  if (ref->Owner()->Name().isEmpty()) return QString();
  return ref->Owner()->Name() + QLatin1Char('.') + ref->Name();
}

// Fills v and returns true when the value has to be stored. With an ancestor only its value
// counts, not the default: an ordinal 0 over an ancestor's 5 is written even if the default is 0.
bool TDfmWriter::WriteProperty(const TPersistent* obj, const TPersistent* anc, const TPropInfo* p,
                               TComponent* lookupRoot, TDfmValue& v) {
  if (p->IsOrdinal()) {
    const qint64 cur = p->Get(obj).toLongLong();
    if (anc) {
      if (p->Get(anc).toLongLong() == cur) return false;
    } else if (p->Default && *p->Default == cur) {
      return false;
    }
    // Also reached with neither ancestor nor default: such an ordinal is written even when it is
    // zero.
    v = ordinalValue(p, cur);
    return true;
  }
  switch (p->Kind) {
    case TPropKind::Currency: {
      const Currency cur = p->Get(obj).value<Currency>();
      if (anc ? p->Get(anc).value<Currency>() == cur : cur.isZero()) return false;
      v = TDfmValue::currencyRaw(cur.raw());
      return true;
    }
    case TPropKind::Float:
    case TPropKind::Single:
    case TPropKind::DateTime: {
      const double cur = p->Get(obj).toDouble();
      if (anc ? p->Get(anc).toDouble() == cur : cur == 0) return false;
      v = TDfmValue::floating(cur, p->Kind == TPropKind::Single ? 's' : p->Kind == TPropKind::DateTime ? 'd' : 0);
      return true;
    }
    case TPropKind::String:
    case TPropKind::WideString: {
      const QString cur = p->Get(obj).toString();
      if (anc ? p->Get(anc).toString() == cur : cur.isEmpty()) return false;
      v = TDfmValue::string(cur);
      return true;
    }
    case TPropKind::Component: {
      auto* ref = static_cast<TComponent*>(p->GetObject(obj));
      const QString name = ReferenceName(ref, lookupRoot);
      if (anc) {
        auto* ancRef = static_cast<TComponent*>(p->GetObject(anc));
        // One component outside both roots: named from either, it is the
        // same, though the ancestor's name of it is not looked up alike.
        if (ancRef && ancRef == ref) return false;
        // The ancestor's reference is named from its own owner, which gives a plain name: Edit1 in
        // the ancestor form and Edit1 in this form compare equal, and nothing is written.
        TComponent* ancRoot = ancRef ? ancRef->Owner() : nullptr;
        const QString ancName = ancRef ? ReferenceName(ancRef, ancRoot ? ancRoot : ancRef) : QString();
        if (ancName.compare(name, Qt::CaseInsensitive) == 0) return false;
      } else if (name.isEmpty()) {
        return false;
      }
      // An empty name gets here only when the ancestor has a reference; nil then overrides that on
      // reading.
      v = TDfmValue::ident(name.isEmpty() ? QStringLiteral("nil") : name);
      return true;
    }
    case TPropKind::Method: {
      const QString name = p->MethodAssigned(obj) ? p->GetMethodName(obj) : QString();
      if (anc) {
        const QString ancName = p->MethodAssigned(anc) ? p->GetMethodName(anc) : QString();
        if (ancName.compare(name, Qt::CaseInsensitive) == 0) return false;
      } else if (name.isEmpty()) {
        return false;
      }
      v = TDfmValue::ident(name.isEmpty() ? QStringLiteral("nil") : name);
      return true;
    }
    case TPropKind::Collection: {
      auto* coll = static_cast<TCollection*>(p->GetObject(obj));
      if (!coll) return false;
      // Items are built without an ancestor, so the list stands on its own: reading clears the
      // collection and refills it from this.
      auto build = [&](const TCollection* c) {
        TDfmValue r;
        r.type = TDfmValue::Collection;
        for (int i = 0; i < c->Count(); ++i) {
          TDfmItem item;
          WriteProperties(c->Items(i), nullptr, QString(), lookupRoot, item.Props);
          r.Items.push_back(std::move(item));
        }
        return r;
      };
      v = build(coll);
      // The lists are compared as built values, and a single differing item writes the whole
      // collection. Without an ancestor it is written even when empty.
      if (anc) {
        auto* ancColl = static_cast<TCollection*>(p->GetObject(anc));
        if (ancColl && build(ancColl) == v) return false;
      }
      return true;
    }
    default:
      return false;
  }
}

// ---- reader

bool TDfmReader::Error(const QString&) { return false; }

const TMethodBinding* TDfmReader::FindMethod(TComponent* root, const QString& methodName) {
  return root ? root->ClassInfo()->FindMethod(methodName) : nullptr;
}

// The handler gets the variable first, and the component is given whatever it holds afterwards.
// The root's name does not come through here.
void TDfmReader::SetName(TComponent* component, QString& name) {
  if (OnSetName) OnSetName(this, component, name);
  component->SetName(name);
}

// True lets the read go on without the failed part; false makes the catch blocks rethrow. The
// Error above answers false, so with it the first error ends the read.
bool TDfmReader::HandleError(const QString& message) { return Error(message); }

void TDfmReader::ReadRoot(const QString& text, TComponent* root) { ReadRootNode(ParseDfmText(text), root); }

// Lists c once, in the order of reading, which is the order in which Finish calls the components.
// Marking one twice is harmless, as ReadChild does with those it creates.
void TDfmReader::MarkLoading(TComponent* c) {
  c->IncludeState(csLoading | csReading);
  if (std::find(loaded_.begin(), loaded_.end(), c) == loaded_.end()) loaded_.push_back(c);
}

void TDfmReader::Begin(TComponent* root) {
  root_ = root;
  loaded_.clear();
  fixups_.clear();
  MarkLoading(root);
}

namespace {

// The platform names a root read at run time after its stored name, made
// unique among the open modules.
QString UniqueModuleName(const QString& name, TComponent* self) {
  // With Form1 taken, Form1_1 is tried next, then Form1_2: the number goes after the original
  // name. self is no clash, so a root that already bears the name keeps it.
  QString candidate = name;
  for (int i = 1;; ++i) {
    TComponent* other = FindGlobalComponent(candidate);
    // Roots owned by another component (parts read into a frame) must also
    // be unique among their siblings.
    TComponent* sibling = self->Owner() ? self->Owner()->FindComponent(candidate) : nullptr;
    if ((!other || other == self) && (!sibling || sibling == self)) return candidate;
    candidate = QStringLiteral("%1_%2").arg(name).arg(i);
  }
}

}  // namespace

void TDfmReader::ReadRootNode(const TDfmNode& node, TComponent* root) {
  Begin(root);
  try {
    // A root being designed keeps its own name, and an empty or invalid stored name is passed over
    // without an error.
    if (!root->HasState(csDesigning) && !node.Name.isEmpty() && IsValidIdent(node.Name)) {
      try {
        root->SetName(UniqueModuleName(node.Name, root));
      } catch (const Exception& e) {
        if (!HandleError(e.Message)) throw;
      }
    }
    ReadInto(node, root, root);
  } catch (...) {
    // Finish is not reached from here, so the loading states are taken back by hand.
    for (TComponent* c : loaded_) c->ExcludeState(csLoading | csReading);
    loaded_.clear();
    throw;
  }
  Finish();
}

// Reads a single component into an existing owner, which serves as root for references and methods
// and, without a parent, as parent too. Returns the component of the node, or null when a handled
// error skipped it.
TComponent* TDfmReader::ReadComponentNode(const TDfmNode& node, TComponent* owner, TComponent* parent) {
  root_ = owner;
  loaded_.clear();
  fixups_.clear();
  const size_t before = loaded_.size();
  try {
    ReadChild(node, parent ? parent : owner, owner);
  } catch (...) {
    for (TComponent* c : loaded_) c->ExcludeState(csLoading | csReading);
    loaded_.clear();
    throw;
  }
  TComponent* result = loaded_.size() > before ? loaded_[before] : nullptr;
  Finish();
  return result;
}

// Resolves the references while the components are still marked as reading, then ends the load in
// separate passes: all leave csReading before the first ReadFinished, and all ReadFinished calls
// come before the first Loaded.
void TDfmReader::Finish() {
  for (const Fixup& f : fixups_) {
    TComponent* found = nullptr;
    const int dot = f.name.indexOf(QLatin1Char('.'));
    // Module1.Source1 splits into Module1 and Source1. The module may be the lookup root, a
    // component in it or, failing these, a global module.
    if (dot > 0) {
      const QString module = f.name.left(dot);
      const QString rest = f.name.mid(dot + 1);
      TComponent* m = f.lookupRoot->Name().compare(module, Qt::CaseInsensitive) == 0 ? f.lookupRoot
                                                                                     : f.lookupRoot->FindComponent(module);
      if (!m) m = FindGlobalComponent(module);
      if (m) found = m->FindComponent(rest);
    } else {
      if (f.lookupRoot->Name().compare(f.name, Qt::CaseInsensitive) == 0)
        found = f.lookupRoot;
      else
        found = f.lookupRoot->FindComponent(f.name);
      // A name used inside an embedded frame may belong to the outer form, so the root is tried
      // after the frame.
      if (!found && f.lookupRoot != root_ && root_) found = root_->FindComponent(f.name);
    }
    if (!found && OnFindComponentInstance) OnFindComponentInstance(this, f.name, found);
    // A name that stays unresolved leaves the property as it was and raises no error.
    if (!found) continue;
    try {
      f.prop->SetComponent(f.instance, found);
    } catch (const Exception& e) {
      if (!HandleError(e.Message)) throw;
    }
  }
  fixups_.clear();
  // The loops run over a local copy, so they do not depend on what the called components do to
  // loaded_.
  const std::vector<TComponent*> loaded = loaded_;
  loaded_.clear();
  for (TComponent* c : loaded) c->ExcludeState(csReading);
  for (TComponent* c : loaded) c->ReadFinished();
  for (TComponent* c : loaded) c->Loaded();
  for (TComponent* c : loaded)
    if (OnComponentRead && c != root_) OnComponentRead(c);
}

void TDfmReader::ReadInto(const TDfmNode& node, TComponent* c, TComponent* lookupRoot) {
  for (const TDfmProperty& p : node.Props) {
    try {
      ReadProperty(c, p, lookupRoot);
    } catch (const EDefinedPropertyError&) {
      throw;
    } catch (const Exception& e) {
      if (!HandleError(e.Message)) throw;
    }
  }
  // Names inside an embedded frame are the frame's own, so its children are looked up and created
  // with the frame as their lookup root.
  TComponent* childLookup = (c != root_ && c->HasState(csInline)) ? c : lookupRoot;
  for (const TDfmNode& child : node.Children) ReadChild(child, c, childLookup);
}

// Finds or creates the component of one node, then reads it. An Inherited node must find its
// component already there, an Inline node uses an existing one if it can, and the rest are
// created.
void TDfmReader::ReadChild(const TDfmNode& node, TComponent* parent, TComponent* lookupRoot) {
  TComponent* comp = nullptr;
  bool created = false;
  try {
    if (node.kind == TDfmNode::Inherited) {
      comp = lookupRoot->FindComponent(node.Name);
      if (!comp) throw EReadError(QStringLiteral("Ancestor for '%1' not found").arg(node.Name));
      comp->IncludeState(csAncestor);
    } else {
      if (node.kind == TDfmNode::Inline) comp = lookupRoot->FindComponent(node.Name);
      if (!comp) {
        const TClassInfo* cls = FindClassInfo(node.ClassName);
        if (!cls || (AllowClass && !AllowClass(*cls)))
          throw EClassNotFound(QStringLiteral("Class %1 not found").arg(node.ClassName));
        comp = cls->CreateInstance(lookupRoot);
        created = true;
        if (node.kind == TDfmNode::Inline) comp->SetInline(true);
        // Marked before it gets its name and parent, so both calls run with the component already
        // in the loading state.
        MarkLoading(comp);
        QString name = node.Name;
        lookupRoot_ = lookupRoot;
        SetName(comp, name);
        comp->SetParentComponent(parent);
      }
    }
    if (node.Position >= 0 && parent) parent->SetChildOrder(comp, node.Position);
  } catch (const Exception& e) {
    if (created) {
      // Taken off the list before it is freed, or Finish would call a deleted object. A component
      // that was merely found is left alone.
      loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), comp), loaded_.end());
      comp->Free();
    }
    if (!HandleError(e.Message)) throw;
    return;  // skipped with its properties and children
  }
  MarkLoading(comp);
  // Outside the try block, so an error that leaves ReadInto ends the read and does not skip this
  // component.
  ReadInto(node, comp, lookupRoot);
}

// Follows a dotted name through the sub-objects: for Font.Size first Font, then Size in it. Only a
// last part missing from the class's property table goes to DefineProperties.
void TDfmReader::ReadProperty(TPersistent* obj, const TDfmProperty& prop, TComponent* lookupRoot) {
  const QStringList parts = prop.Name.split(QLatin1Char('.'));
  TPersistent* holder = obj;
  for (int i = 0; i + 1 < parts.size(); ++i) {
    const TPropInfo* p = holder->ClassInfo()->FindProp(parts[i]);
    TPersistent* next = p && p->Kind == TPropKind::Class ? p->GetObject(holder) : nullptr;
    if (!next) throw EReadError(QStringLiteral("Property %1 does not exist").arg(prop.Name));
    holder = next;
  }
  if (const TPropInfo* p = holder->ClassInfo()->FindProp(parts.last())) {
    ReadValue(holder, p, prop.Value, lookupRoot);
    return;
  }
  ReaderFiler filer;
  filer.name = parts.last();
  filer.value = &prop.Value;
  try {
    holder->DefineProperties(filer);
  } catch (const Exception& e) {
    // The changed type makes ReadInto and the collection loop pass the error on without asking
    // HandleError.
    throw EDefinedPropertyError(e.Message);
  }
  if (!filer.found) throw EReadError(QStringLiteral("Property %1 does not exist").arg(prop.Name));
}

namespace {

[[noreturn]] void invalidValue() { throw EReadError(QStringLiteral("Invalid property value")); }

// Tries a whole number first, which keeps all 64 bits, where a double would round beyond 2^53.
// Text such as 1.25e5 takes the second way and gives 125000. The bound of 9.2e18 lies below the
// largest qint64, about 9.22e18, so the cast cannot overflow.
qint64 currencyRawFromText(const QString& text) {
  bool ok = false;
  const qint64 whole = text.toLongLong(&ok);
  if (ok) return whole;
  const long double v = text.toDouble(&ok);
  if (!ok || !std::isfinite(double(v)) || std::fabs(double(v)) >= 9.2e18) invalidValue();
  return qint64(std::nearbyint(double(v)));
}

}  // namespace

void TDfmReader::ReadValue(TPersistent* obj, const TPropInfo* p, const TDfmValue& v, TComponent* lookupRoot) {
  switch (p->Kind) {
    case TPropKind::Integer:
    case TPropKind::Int64:
    case TPropKind::Color: {
      qint64 n = 0;
      if (v.type == TDfmValue::Integer)
        n = v.Int;
      else if (v.type == TDfmValue::Ident && p->Idents && p->Idents->IdentToInt && p->Idents->IdentToInt(v.Str, n))
        ;
      else
        invalidValue();
      // The upper bound is the unsigned one, so 4294967295 passes as well; Int64 and Color are not
      // limited here.
      if (p->Kind == TPropKind::Integer && (n < INT32_MIN || n > UINT32_MAX)) invalidValue();
      p->Set(obj, QVariant(n));
      return;
    }
    case TPropKind::Char:
      if (v.type == TDfmValue::String && v.Str.size() == 1)
        p->Set(obj, QVariant(qint64(v.Str[0].unicode())));
      else if (v.type == TDfmValue::Integer && v.Int >= 0 && v.Int <= 0xFFFF)
        p->Set(obj, QVariant(v.Int));
      else
        invalidValue();
      return;
    case TPropKind::Enum: {
      const int i = v.type == TDfmValue::Ident ? p->Enum->IndexOf(v.Str) : -1;
      if (i < 0) invalidValue();
      p->Set(obj, QVariant(qint64(i)));
      return;
    }
    case TPropKind::Boolean:
      if (v.type == TDfmValue::Ident && v.Str.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        p->Set(obj, QVariant(qint64(1)));
      else if (v.type == TDfmValue::Ident && v.Str.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        p->Set(obj, QVariant(qint64(0)));
      else
        invalidValue();
      return;
    case TPropKind::Set: {
      if (v.type != TDfmValue::Set) invalidValue();
      quint64 bits = 0;
      for (const QString& s : v.SetItems) {
        const int i = p->Enum->IndexOf(s);
        if (i < 0 || i >= 64) invalidValue();
        bits |= quint64(1) << i;
      }
      p->Set(obj, QVariant(qint64(bits)));
      return;
    }
    case TPropKind::Float:
    case TPropKind::Single:
    case TPropKind::DateTime: {
      if (v.type != TDfmValue::Integer && v.type != TDfmValue::Float) invalidValue();
      double d = v.toDouble();
      // The suffix c marks an amount counted in ten-thousandths: 125000 with it becomes 12.5.
      if (v.type == TDfmValue::Float && v.Suffix == 'c') d /= 10000.0;
      p->Set(obj, QVariant(d));
      return;
    }
    case TPropKind::Currency: {
      Currency c;
      if (v.type == TDfmValue::Integer)
        c = Currency::fromInt64(v.Int);
      else if (v.type == TDfmValue::Float && v.Suffix == 'c')
        c = Currency::fromRaw(currencyRawFromText(v.FloatText));
      else if (v.type == TDfmValue::Float)
        c = Currency::fromDouble(v.toDouble());
      else
        invalidValue();
      p->Set(obj, QVariant::fromValue(c));
      return;
    }
    case TPropKind::String:
    case TPropKind::WideString:
      if (v.type != TDfmValue::String) invalidValue();
      p->Set(obj, QVariant(v.Str));
      return;
    case TPropKind::Component:
      if (v.type != TDfmValue::Ident) invalidValue();
      // nil is set at once; a real name waits in fixups_ for Finish, because its component may
      // come later in the stream.
      if (v.Str.compare(QLatin1String("nil"), Qt::CaseInsensitive) == 0)
        p->SetComponent(obj, nullptr);
      else
        fixups_.push_back({obj, p, v.Str, lookupRoot});
      return;
    case TPropKind::Method: {
      if (v.type != TDfmValue::Ident) invalidValue();
      if (v.Str.compare(QLatin1String("nil"), Qt::CaseInsensitive) == 0) {
        p->SetMethod(obj, nullptr, nullptr);
        return;
      }
      // Methods are sought in the root's class and bound to the root, even for components inside a
      // frame. An unknown name leaves the property unchanged without an error.
      if (const TMethodBinding* m = FindMethod(root_, v.Str)) p->SetMethod(obj, m, root_);
      return;
    }
    case TPropKind::Collection: {
      if (v.type != TDfmValue::Collection) invalidValue();
      auto* coll = static_cast<TCollection*>(p->GetObject(obj));
      if (!coll) invalidValue();
      coll->BeginUpdate();
      // Ends the update on exceptions too, so the collection is not left in the middle of one.
      struct End {
        TCollection* c;
        ~End() { c->EndUpdate(); }
      } end{coll};
      // The stream holds the complete list, so existing items go first; otherwise an inherited
      // list would appear twice.
      coll->Clear();
      for (const TDfmItem& item : v.Items) {
        TCollectionItem* it = coll->Add();
        for (const TDfmProperty& ip : item.Props) {
          try {
            ReadProperty(it, ip, lookupRoot);
          } catch (const EDefinedPropertyError&) {
            throw;
          } catch (const Exception& e) {
            if (!HandleError(e.Message)) throw;
          }
        }
      }
      return;
    }
    case TPropKind::Class:
      // A sub-object cannot be assigned as a whole; its properties arrive under dotted names
      // through ReadProperty.
      invalidValue();
  }
}

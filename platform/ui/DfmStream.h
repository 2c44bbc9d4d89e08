// Components to DFM text and back, through the property registry.
//
// The writer walks the parent tree (GetChildren) from a root and writes
// each component's published properties that differ from the ancestor's
// (writing against an ancestor) or from their declared defaults, sub-objects
// with dotted paths, defined properties, then its children; embedded frames
// are written "inline" with their own children against a fresh instance of
// their class.
//
// The reader reads into an existing root: children are created with the
// root (or an embedded frame) as owner and the enclosing component as
// parent, references are fixed up at the end, Loaded runs on everything
// read. Its virtual Error, FindMethod and SetName let a descendant make
// reading tolerant, drop handlers or rename clashing components.
#pragma once

#include "platform/ui/DfmText.h"
#include "platform/ui/Event.h"

#include <QString>
#include <functional>
#include <vector>

class TComponent;
class TPersistent;
class TPropInfo;
class TClassInfo;
struct TMethodBinding;

class TDfmWriter {
 public:
  // The whole root as text; `ancestor` (same shape, may be null) makes the
  // writer emit "inherited" and only differences.
  QString WriteRoot(TComponent* root, TComponent* ancestor);
  TDfmNode WriteRootNode(TComponent* root, TComponent* ancestor);
  // One component owned by `root` (clipboard form): "object Name: TClass".
  TDfmNode WriteComponentNode(TComponent* c, TComponent* root);

 private:
  TDfmNode WriteComponent(TComponent* c, TComponent* ancestor, TComponent* lookupRoot, TComponent* ancestorRoot,
                          bool isRoot);
  void WriteProperties(const TPersistent* obj, const TPersistent* ancestor, const QString& prefix,
                       TComponent* lookupRoot, std::vector<TDfmProperty>& out);
  bool WriteProperty(const TPersistent* obj, const TPersistent* ancestor, const TPropInfo* p,
                     TComponent* lookupRoot, TDfmValue& v);
  QString ReferenceName(TComponent* ref, TComponent* lookupRoot) const;
  int depth_ = 0;
};

class TDfmReader {
 public:
  virtual ~TDfmReader() = default;

  // Reads `text` into the existing `root`; the root keeps its own class.
  void ReadRoot(const QString& text, TComponent* root);
  void ReadRootNode(const TDfmNode& node, TComponent* root);
  // Reads one object node as a new component owned by `owner` and placed
  // on `parent` (designer paste); answers it or null when it was skipped.
  TComponent* ReadComponentNode(const TDfmNode& node, TComponent* owner, TComponent* parent);

  // Asked on every failure of a property or component; true skips the item.
  virtual bool Error(const QString& message);
  // The handler an event line names; null drops the line.
  virtual const TMethodBinding* FindMethod(TComponent* root, const QString& methodName);
  // Names a component the reader created.
  virtual void SetName(TComponent* component, QString& name);

  TComponent* Root() const { return root_; }
  // The owner of what is being read now: the root, or an embedded frame
  // while its own children are read.
  TComponent* LookupRoot() const { return lookupRoot_ ? lookupRoot_ : root_; }

  Event<void(TDfmReader* Reader, TComponent* Component, QString& Name)> OnSetName;
  Event<void(TDfmReader* Reader, const QString& Name, TComponent*& Instance)> OnFindComponentInstance;
  // Called for each component read (the designer selects pasted ones).
  Event<void(TComponent* Component)> OnComponentRead;
  // When set, only the classes it accepts are created (imported texts
  // create only what the importer expects); others fail like unknown ones.
  std::function<bool(const TClassInfo& cls)> AllowClass;

 private:
  struct Fixup {
    TPersistent* instance;
    const TPropInfo* prop;
    QString name;
    TComponent* lookupRoot;
  };
  void Begin(TComponent* root);
  void Finish();
  void ReadInto(const TDfmNode& node, TComponent* c, TComponent* lookupRoot);
  void ReadChild(const TDfmNode& node, TComponent* parent, TComponent* lookupRoot);
  void ReadProperty(TPersistent* obj, const TDfmProperty& prop, TComponent* lookupRoot);
  void ReadValue(TPersistent* obj, const TPropInfo* p, const TDfmValue& v, TComponent* lookupRoot);
  void MarkLoading(TComponent* c);
  bool HandleError(const QString& message);

  TComponent* root_ = nullptr;
  TComponent* lookupRoot_ = nullptr;
  std::vector<TComponent*> loaded_;
  std::vector<Fixup> fixups_;
  int depth_ = 0;
};

// The component of that name among the program's open modules (forms,
// frames and data modules registered as global), for "Module.Comp" names.
TComponent* FindGlobalComponent(const QString& name);
void RegisterGlobalModule(TComponent* module);
void UnregisterGlobalModule(TComponent* module);
// The registered modules in the order of registration.
std::vector<TComponent*> GlobalModules();

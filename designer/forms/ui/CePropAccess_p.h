// Published properties of an edited component by name, for the editor
// pages that serve several classes: a class without the property is left
// alone (reads give an empty value).
#pragma once

#include "platform/ui/Registry.h"

class TDataSetDef;

namespace ce {

inline const TPropInfo* PropOf(TPersistent* c, const QString& name, TPersistent*& holder) {
  holder = nullptr;
  return c ? FindPropPath(c, name, holder) : nullptr;
}
inline bool Has(TPersistent* c, const QString& name) {
  TPersistent* h;
  const TPropInfo* p = PropOf(c, name, h);
  return p && (p->Get || p->GetObject);
}
inline QVariant Get(TPersistent* c, const QString& name) {
  TPersistent* h;
  const TPropInfo* p = PropOf(c, name, h);
  return p && p->Get ? p->Get(h) : QVariant();
}
inline void Set(TPersistent* c, const QString& name, const QVariant& v) {
  TPersistent* h;
  const TPropInfo* p = PropOf(c, name, h);
  if (p && p->Set) p->Set(h, v);
}
// A sub-object or a referenced component.
inline TPersistent* Object(TPersistent* c, const QString& name) {
  TPersistent* h;
  const TPropInfo* p = PropOf(c, name, h);
  return p && p->GetObject ? p->GetObject(h) : nullptr;
}
inline void SetComponent(TPersistent* c, const QString& name, TComponent* v) {
  TPersistent* h;
  const TPropInfo* p = PropOf(c, name, h);
  if (p && p->SetComponent) p->SetComponent(h, v);
}

}  // namespace ce

// Published properties of an edited component by name, for the editor
// pages that serve several classes: a class without the property is left
// alone (reads give an empty value).
#pragma once

#include "controls/ZfdBaseEdit.h"
#include "platform/ui/Controls.h"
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

// The direction choice of the pages: 0 follows the parent, 1 right to
// left, 2 left to right.
inline int BiDiItem(TPersistent* c) {
  if (Get(c, QStringLiteral("ParentBiDiMode")).toBool()) return 0;
  return Get(c, QStringLiteral("BiDiMode")).toInt() == bdRightToLeft ? 1 : 2;
}
inline void SaveBiDi(TPersistent* c, int item) {
  Set(c, QStringLiteral("ParentBiDiMode"), item <= 0);
  if (item > 0) Set(c, QStringLiteral("BiDiMode"), qint64(item == 1 ? bdRightToLeft : bdLeftToRight));
}
// Number edits show 0 as empty and read empty as 0.
inline int NumOf(const TZfdNumEdit* e) { return e->GetText().trimmed().isEmpty() ? 0 : e->GetAsInteger(); }
inline void SetNum(TZfdNumEdit* e, int v) { e->SetText(v == 0 ? QString() : QString::number(v)); }

// A caption that still shows the old field's caption (alone or followed
// by ": " or ":"), or none, takes the new one with the same ending; a
// caption the user typed stays.
inline QString FollowFieldCaption(const QString& text, const QString& oldCaption, const QString& newCaption) {
  if (text.isEmpty() || text == oldCaption) return newCaption;
  for (const QString& end : {QStringLiteral(": "), QStringLiteral(":")})
    if (text == oldCaption + end) return newCaption + end;
  return text;
}

}  // namespace ce

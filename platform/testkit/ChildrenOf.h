// The descendants of an object that are of one of the system's control
// classes. Those classes carry no meta-object of their own, so
// QObject::findChildren<T*> would match by their nearest Qt class and hand
// back every label, edit or table view as a T.
#pragma once

#include <QList>
#include <QObject>

namespace testkit {

template <class T>
QList<T*> childrenOf(const QObject* parent) {
  QList<T*> out;
  for (QObject* o : parent->findChildren<QObject*>())
    if (T* t = dynamic_cast<T*>(o))
      out.append(t);
  return out;
}

// The first of them; null when there is none.
template <class T>
T* childOf(const QObject* parent) {
  const QList<T*> all = childrenOf<T>(parent);
  return all.isEmpty() ? nullptr : all.first();
}

}  // namespace testkit

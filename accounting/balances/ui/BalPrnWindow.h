// The print template a header value of a balance print is asked for.
#pragma once

#include "platform/ui/Component.h"

// The print template of class T that a header value is asked for: the
// asking control, or the component it names, lies under it; none when
// neither does.
template <class T>
T* BalPrnTemplateOf(TObject* Sender, TComponent* comp) {
  for (TComponent* start : {comp, dynamic_cast<TComponent*>(Sender)})
    for (TComponent* c = start; c; c = c->Owner())
      if (auto* t = dynamic_cast<T*>(c))
        return t;
  return nullptr;
}

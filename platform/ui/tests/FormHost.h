// A form that owns and holds the controls a test makes on it.
#pragma once

#include "platform/ui/Forms.h"

struct FormHost {
  TForm* form = Create<TForm>(nullptr);
  ~FormHost() { form->Free(); }
  template <class T>
  T* Add(TWinControl* parent = nullptr) {
    T* c = Create<T>(form);
    c->SetParent(parent ? parent : form);
    return c;
  }
};

// What the chart dialogs share to lay their controls out in code.
#pragma once

#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace chartdlg {

// A control of the form at a place.
template <class T>
T* Place(TForm* form, int left, int top, int width, int height) {
  T* c = Create<T>(form);
  c->SetParent(form);
  c->SetBounds(left, top, width, height);
  return c;
}

// A caption on the line of the control beside it.
inline TLabel* Caption(TForm* form, const QString& text, int left, int top, int width) {
  auto* l = Place<TLabel>(form, left, top + 3, width, 18);
  l->SetCaption(text);
  return l;
}

}  // namespace chartdlg

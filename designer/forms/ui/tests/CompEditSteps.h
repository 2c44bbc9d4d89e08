// The user's steps in a component editor that tests of the designers'
// pages share: an entry chosen in a combo as the user chooses it (the
// change handler runs), the entry of a field by its name, and a page of the
// editor that a modal step was given.
//
//   compeditsteps::Pick(content->cb_FieldName, compeditsteps::ItemOf(content->cb_FieldName, "bal_Deb_D"));
#pragma once

#include "core/DataDef.h"
#include "designer/forms/ui/CompEdit.h"
#include "platform/ui/StdCtrls.h"

namespace compeditsteps {

// Chooses the entry as the user does.
inline void Pick(TComboBox* combo, int index) {
  combo->SetItemIndex(index);
  if (combo->OnChange)
    combo->OnChange(combo);
}

// The entry of the field named (a field combo's entries carry their
// fields); -1 when none has it.
inline int ItemOf(const TComboBox* combo, const char* fieldName) {
  for (int i = 0; i < combo->Items()->Count(); ++i)
    if (auto* f = dynamic_cast<TDDField*>(combo->Items()->Objects(i)); f && f->FieldName == QLatin1String(fieldName))
      return i;
  return -1;
}

// Chooses the field named; false when the combo has no such entry.
inline bool PickField(TComboBox* combo, const char* fieldName) {
  const int item = ItemOf(combo, fieldName);
  if (item >= 0)
    Pick(combo, item);
  return item >= 0;
}

// The page of class T of the component editor a modal step was given;
// none when the form is no component editor or has no such page.
template <class T>
T* PageOf(TCustomForm* form) {
  auto* e = dynamic_cast<TCompEditDlg*>(form);
  return e ? dynamic_cast<T*>(e->FindPage(T::StaticClassInfo())) : nullptr;
}

}  // namespace compeditsteps

#include "core/ui/ForcedField.h"

#include "platform/data/Field.h"

void ForceFieldValue(TField* field, const QVariant& value) {
  if (!field)
    return;
  struct Restore {
    TField* f;
    bool readOnly;
    ~Restore() { f->ReadOnly = readOnly; }
  } restore{field, field->ReadOnly};
  field->ReadOnly = false;
  field->SetValue(value);
}

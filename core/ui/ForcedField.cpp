/*
 * Puts a value into a field by lifting its read-only flag just for that one write.
 */
#include "core/ui/ForcedField.h"

#include "platform/data/Field.h"

namespace {
template <typename Value>
void force(TField* field, Value&& value) {
  if (!field)
    return;
  // Must exist before the flag is cleared, since it carries the old setting to put back.
  struct Restore {
    TField* f;
    bool readOnly;
    ~Restore() { f->ReadOnly = readOnly; }
  } restore{field, field->ReadOnly};
  field->ReadOnly = false;
  field->SetValue(std::forward<Value>(value));
}
}  // namespace

void ForceFieldValue(TField* field, const QVariant& value) { force(field, value); }
void ForceFieldValue(TField* field, QVariant&& value) { force(field, std::move(value)); }

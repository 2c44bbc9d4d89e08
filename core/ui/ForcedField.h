// Writing a field the user may not edit: the program's own values (orders,
// joined names, computed columns) go into read-only fields this way.
#pragma once

#include <QVariant>

class TField;

// Writes the field whatever its read-only flag, which stays as it was, also
// when the write raises; nothing for a null field.
void ForceFieldValue(TField* field, const QVariant& value);

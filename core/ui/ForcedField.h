// Writing a field the user may not edit: the program's own values (orders,
// joined names, computed columns) go into read-only fields this way.
#pragma once

#include <QVariant>

class TField;

// Writes the field whatever its read-only flag, which stays as it was, also
// when the write raises; nothing for a null field. A value handed over goes
// on to the field without a copy.
void ForceFieldValue(TField* field, const QVariant& value);
void ForceFieldValue(TField* field, QVariant&& value);

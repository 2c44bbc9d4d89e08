// What the voucher screens' files share.
#pragma once

#include <QVariant>

class TAccCltApp;
class TField;

// The accounting application object; raises when there is none.
TAccCltApp& RequireVoucherApp();
// Writes the field whatever its read-only flag; nothing for a null field.
void ForceFieldValue(TField* field, const QVariant& value);

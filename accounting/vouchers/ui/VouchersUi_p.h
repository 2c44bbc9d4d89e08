// What the voucher screens' files share.
#pragma once

#include "core/ui/ForcedField.h"

#include <QVariant>

class TAccCltApp;
class TField;

// The accounting application object; raises when there is none.
TAccCltApp& RequireVoucherApp();

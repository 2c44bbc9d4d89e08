/*
 * Gives callers one function that throws EAbort with fixed text.
 */
#include "platform/rtl/Exception.h"

void Abort() { throw EAbort(QStringLiteral("Operation aborted")); }

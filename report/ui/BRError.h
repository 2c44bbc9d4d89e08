// The report engine's exception: wrong calls on the printer, damaged saved
// reports. It carries only its message.
#pragma once

#include "platform/rtl/Exception.h"

VIVUR_DECLARE_EXCEPTION(EBRError, Exception);

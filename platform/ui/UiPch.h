#pragma once

// The precompiled header of the libraries with screens: Qt's widgets and the
// run-time layer's controls and data, which nearly every file of such a
// library includes. Each file still includes what it uses.

#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"

#include <QtWidgets>

#pragma once

// The precompiled header of the screen libraries built on the framework: the
// widgets' header and the client's application object, definition datasets
// and report parameters, which their frames and dialogs include.

#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/ui/UiPch.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"

// The aggregate a column asks of its field. Controls and report columns
// choose it; the field definitions that run the aggregate are in the data
// core, so the type lives here and the controls take it from here.
#pragma once

#include "platform/ui/Registry.h"

enum TZfdAggOp { aoNone, aoSum, aoCount, aoAvg, aoMax, aoMin, aoMSSum, aoMSCount };

// Value names, for published properties.
const TEnumInfo& ZfdAggOpInfo();

// The road's steps that fail today for a fault another change mends, each
// with the fault's name. ROAD_STEP skips the rest of a road at a listed
// step; once the fault is mended, its line goes and the step runs.
#pragma once

#include <vector>

namespace road {

struct TKnownFailingStep {
  const char* Step;
  const char* Fault;
};

// {"step", "the fault: what the user meets, and the change that mends it"},
inline const std::vector<TKnownFailingStep> KnownFailingSteps = {
    {"receipt: typed, saved and made operational",
     "a key typed into a new goods line's amount cell, which shows «0/0», does not replace it: the editor keeps "
     "«0/0» and the decimals are full, so the amount stays 0 and the save says «مقدار صفر رخداد انبار نادرست است.» "
     "(the grid's editor of a decimal cell: the first key should replace the shown value, as in a plain cell)"},
};

}  // namespace road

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
};

}  // namespace road

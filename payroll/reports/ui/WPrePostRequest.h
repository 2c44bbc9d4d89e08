// The control report before posting asks the server for salaries that are
// calculated for its request alone. Its data requests (of the report's
// screen and of its print template) carry what the server needs to choose
// the persons: `Month` and the personnel and department filters as plain
// values, never as statement text; the server judges them with the
// caller's rights.
//
//   AddPrePostRequestAttributes(req.documentElement(), *params);  // mode 1 only
//   HookPrePostRequests(*cds, [this] { return GetMainRepParams(); });
#pragma once

#include <functional>

class TDOMNode;
class TOrvaCDS;
class TWMainRepParams;

// The request's attributes: Month; FromNum and ToNum (when above 0);
// NameSearch with SearchFromStart (when a text is given); DeptNums (the
// resolved department numbers, when not all); OUCodeFrom, OUCodeTo and
// OUCodePattern (when given). Nothing for a report of another mode.
void AddPrePostRequestAttributes(TDOMNode root, TWMainRepParams& params);

// Every later data request of the dataset passes through
// AddPrePostRequestAttributes after the dataset's earlier handler, with
// the parameters the callback gives at that time (none: nothing added).
void HookPrePostRequests(TOrvaCDS& cds, std::function<TWMainRepParams*()> params);

// What the inventory transaction reports open that lives in other report
// units, bound when those units register: the trace trees of a line, the
// line against the cost sheets that absorbed it and the centre's report. An unbound hook leaves its command without
// effect.
#pragma once

#include <functional>

class TFilterDef;
class TInvAggedTransParams;

struct InvTransMDHooks {
  // The inventory trace tree of a line (drafts included or not).
  static inline std::function<void(int lineKey, bool withDrafts, bool floating)> OpenInvTraceTree;
  // The sales view of a line's trace tree (line kind 3).
  static inline std::function<void(int lineKey, int lineKind, bool floating)> OpenSalesTraceTree;
  static inline std::function<void(int lineKey, bool floating)> OpenInvCostCross;
  // The centre report of a key in a kind, standing on a line, with the
  // lines filter and transaction parameters given (either may be null).
  static inline std::function<void(int key, int aggKind, int lineKey, bool prePeriod, bool floating,
                                   const TFilterDef* filter, const TInvAggedTransParams* trans)>
      OpenICTransReport;
};

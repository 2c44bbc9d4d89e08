// The data definitions of the organisation-unit reports: the units as the
// master (every column of dsd_WOrgUnitComplete over _WOrgUnits) and, as
// the detail, the personnel with their main salary values or the events of
// one kind, whose own unit join is always made so that a report can keep
// to a unit's branch.
//
//   auto mngr = MakeOUMainRepDDMngr();          // dd_WOUMainRepPat (447)
//   auto events = MakeOUTransRepDDMngr(kindKey); // dd_WOUTransRepPat (448)
#pragma once

#include "payroll/runtime/ui/WDDMngr.h"

#include <memory>

// The activity masks of the two reports.
inline constexpr int OUMainRepActFlags = 39;
inline constexpr int OUTransRepActFlags = 43;

class TWMstOURepDDMngr : public TWDDMngr {
 protected:
  friend class TWDDMngr;
  TWMstOURepDDMngr() = default;
  void BuildMasterDef() override;
};

std::unique_ptr<TWMstOURepDDMngr> MakeOUMainRepDDMngr();
std::unique_ptr<TWMstOURepDDMngr> MakeOUTransRepDDMngr(int transKindKey);

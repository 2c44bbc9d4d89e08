// What the aggregated salary report's dialog and its print dialog share:
// the months, the salary filters, the edited copy of the levels, the title
// flag, the person and department filters and the filter definition over
// the source rows, loaded from the parameters and stored back.
#pragma once

#include "client/WARLevels.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/reports/ui/WARLevelsCDSFrame.h"
#include "payroll/reports/ui/WAggedRepCDSFrame.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/screens/ui/WMainParamsFrame.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WMMParamsFrames.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FilterCDSFrame.h"

#include <memory>

template <class D>
void WARLoadSalaryControls(D& d, const TWAggedRepParams& p, std::unique_ptr<TWDDMngr>& sourceMngr, bool forPrint) {
  d.Levels = std::make_unique<TWARLevels>(nullptr, p.FromTranses);
  d.Levels->Assign(p.Levels.get());
  d.LevelsFrame->LoadLevels(d.Levels.get(), p.FromTranses);
  d.cb_AddGroupTitle->SetChecked(p.AddNamePathTitle);
  d.FixParamsFrame->SetParams(*p.FixParams);
  d.DeptOUParamsFrame->SetParams(*p.DeptOUParams);
  const int last = TWMonthDlg::ReadLastPostedMonth();
  const int st = p.StMonth != 0 ? p.StMonth : last, end = p.EndMonth != 0 ? p.EndMonth : st;
  d.MonthFrame->Setup(wmrPosted, st, last);
  d.EndMonthFrame->SetRange(end == st, wmrPosted, last, end);
  d.MainParamsFrame->SetParams(*p.MainParams);
  d.BPParamsFrame->SetParams(*p.BPParams);
  sourceMngr = p.MakeSourceMngr();
  d.FilterFrame->LoadFilterDef(sourceMngr->MstDSD(), p.FilterDef, forPrint);
}

template <class D>
void WARValidateSalaryControls(D& d, const TWARContext& ctx) {
  if (d.Levels)
    WARCheckLevels(*d.Levels, ctx);
  d.FixParamsFrame->Validate();
  d.DeptOUParamsFrame->Validate();
  d.MonthFrame->Validate();
  d.EndMonthFrame->Validate();
  d.MainParamsFrame->Validate();
  d.BPParamsFrame->Validate();
}

template <class D>
void WARStoreSalaryControls(const D& d, TWAggedRepParams& p) {
  p.Levels->Assign(d.Levels.get());
  p.AddNamePathTitle = d.cb_AddGroupTitle->Checked();
  d.FixParamsFrame->GetParams(*p.FixParams);
  d.DeptOUParamsFrame->GetParams(*p.DeptOUParams);
  p.StMonth = d.MonthFrame->GetMonth();
  p.EndMonth = d.EndMonthFrame->IsSingleMonth() ? p.StMonth : d.EndMonthFrame->GetMonth();
  d.MainParamsFrame->GetParams(*p.MainParams);
  d.BPParamsFrame->GetParams(*p.BPParams);
}

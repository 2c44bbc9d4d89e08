// What the aggregated payroll report reads its source rows with: the
// variant (salary, or the events of one kind), the month range, the
// personnel, department and variant filters, the user's levels and the
// report's columns, and how these prepare the source definition (the
// columns the levels and columns read, the where text of the filters and
// of the levels that hide rows without a value, and the levels' order).
//
//   TWARSourceParams p(0);                       // the salary variant
//   p.StMonth = 1; p.EndMonth = 12;
//   p.Levels->Add()->Kind = walDept;
//   p.Conds->Use("mi_MA20", QString());
//   TWARCalcer::Execute(p, report, 0, nullptr);  // the report rows into report
#pragma once

#include "payroll/reports/ui/WARModel.h"

#include <QString>
#include <memory>

class TDataSet;
class TFilterDef;
class TTreeAccess;
class TWARLevels;
class TWBPParams;
class TWDataSetDef;
class TWDDMngr;
class TWDeptOUParams;
class TWFixParams;
class TWMainParams;
class TWTransParams;
class TWaitForm;

// The salary source's definition number (the salary report's own).
inline constexpr int WAggedRepSourceDDId = 438;

class TWARSourceParams {
 public:
  // A key of 0 or less: the salary variant.
  explicit TWARSourceParams(int transKindKey);
  ~TWARSourceParams();
  TWARSourceParams(const TWARSourceParams&) = delete;
  TWARSourceParams& operator=(const TWARSourceParams&) = delete;

  const int TransKindKey;
  const bool FromTranses;
  int StMonth = 0, EndMonth = 0;
  bool AddNamePathTitle = true;
  // The user's row conditions (already a where text).
  QString FilterWhere;
  // The user's filter definition over the source rows' fields, when there
  // is one (not owned); its conditions come first.
  TFilterDef* FilterDef = nullptr;
  // The chosen form's report program (an other program); 0: none. It runs
  // over the source rows before they are totalled, its variables columns
  // of group 10.
  int ReportPrgKey = 0;
  std::unique_ptr<TWFixParams> FixParams;
  std::unique_ptr<TWDeptOUParams> DeptOUParams;
  std::unique_ptr<TWMainParams> MainParams;
  std::unique_ptr<TWBPParams> BPParams;
  std::unique_ptr<TWTransParams> TransParams;
  std::unique_ptr<TWARLevels> Levels;
  std::unique_ptr<TWARConds> Conds;
  TWARContext Context;

  // The manager of the source rows: personnel and main salary, or the
  // events of the kind with their persons.
  std::unique_ptr<TWDDMngr> MakeSourceMngr() const;
  // The source definition prepared in five steps: the department and unit
  // filter's joins; the month range and the columns bound; the levels'
  // columns; the where text; the order of the levels.
  void ApplyToSourceDef(TWDataSetDef& def);
  bool NeedsOUTree() const;
  // Whether the source rows carry the keys of the level alone, its groups'
  // texts read by key from its table (TWARTextsByKey): the departments and
  // units of the salary variant without a report program, which reads the
  // rows as the salary report has them.
  bool LeavesOutTexts(int level) const;
};

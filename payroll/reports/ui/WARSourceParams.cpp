// The source rows of the aggregated payroll reports.
#include "payroll/reports/ui/WARSourceParams.h"

#include "client/VQParams.h"
#include "client/WARLevels.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

TWARSourceParams::TWARSourceParams(int transKindKey)
    : TransKindKey(transKindKey > 0 ? transKindKey : 0),
      FromTranses(transKindKey > 0),
      FixParams(std::make_unique<TWFixParams>()),
      // The department of the salary record, else the person's; events: the person's.
      DeptOUParams(std::make_unique<TWDeptOUParams>(transKindKey > 0 ? 0 : 2, WAllDeptsRepFacility, true)),
      Levels(std::make_unique<TWARLevels>(nullptr, transKindKey > 0)),
      Conds(std::make_unique<TWARConds>(transKindKey > 0)),
      Context(TWARContext::FromApp()) {
  if (FromTranses) {
    TransParams = std::make_unique<TWTransParams>(TransKindKey, true);
  } else {
    MainParams = std::make_unique<TWMainParams>(false, true);
    BPParams = std::make_unique<TWBPParams>(true);
  }
}

TWARSourceParams::~TWARSourceParams() = default;

std::unique_ptr<TWDDMngr> TWARSourceParams::MakeSourceMngr() const {
  if (FromTranses)
    return WDataPatDD().MakeTransRepDDMngr(TransKindKey);
  auto m = WDataPatDD().MakeMainRepDDMngr(0);
  // Read with the aggregated report's own right.
  m->DataDef()->DDId = WAggedRepSourceDDId;
  return m;
}

bool TWARSourceParams::NeedsOUTree() const {
  for (int i = 0; i < Levels->Count(); ++i)
    if (Levels->Items(i)->Kind == walOrgUnit && Levels->Items(i)->OUMode == 1)
      return true;
  return false;
}

bool TWARSourceParams::LeavesOutTexts(int level) const {
  if (FromTranses || ReportPrgKey > 0 || level < 0 || level >= Levels->Count())
    return false;
  const int kind = Levels->Items(level)->Kind;
  return kind == walDept || kind == walOrgUnit;
}

namespace {

// The salary pattern's columns that its screens always read and the report
// reads only when a level or column asks for them (each marks its own
// below): the person's numbers, names and keys of his detail and insurance
// code, the salary record's run, person, voucher and clear flag, and the
// count of its back-pay runs.
constexpr const char* kWarsUnreadColumns[] = {"fi_Num",    "fi_CardNum", "fi_Surname",    "fi_Name",
                                              "fi_DetKey", "fi_ICKey",   "mi_MainLogKey", "mi_FixKey",
                                              "mi_ArtKey", "mi_IsClear", "mi_BPInfCount"};

}  // namespace

void TWARSourceParams::ApplyToSourceDef(TWDataSetDef& def) {
  // A report program reads the source rows as the salary report has them;
  // without one the statement selects what the levels and columns read.
  const bool leaveOut = !FromTranses && ReportPrgKey <= 0;
  if (leaveOut)
    for (const char* name : kWarsUnreadColumns)
      if (TDDField* f = def.FindField(QLatin1String(name)))
        f->AlwaysUsed = false;
  DeptOUParams->MarkJoinTables(&def);
  QStringList used;
  if (FromTranses) {
    used = Conds->Prepare(Context, 0);
  } else {
    MainParams->ApplyToMonthRange(StMonth, EndMonth, &def);
    BPParams->ApplyToDataSetDef(StMonth, EndMonth, &def);
    used = Conds->Prepare(Context, BPParams->MainState);
  }
  for (const QString& name : used)
    if (TDDField* f = def.FindField(name))
      f->AlwaysUsed = true;

  std::vector<TWARLevelBind> levels;
  for (int i = 0; i < Levels->Count(); ++i)
    levels.emplace_back(*Levels->Items(i), FromTranses, Context);
  for (const TWARLevelBind& l : levels)
    l.CompleteSrcTables(def);
  // A level whose texts are read by key selects its keys alone (its codes
  // and names stay where a column's conditions read them); its order by
  // code keeps the joins of the record's and the person's tables.
  for (int i = 0; i < Levels->Count(); ++i) {
    if (!LeavesOutTexts(i))
      continue;
    const QStringList cols = levels[size_t(i)].SourceColumns();
    for (int c : {1, 2, 3, 5, 6, 7})
      if (c < cols.size() && !used.contains(cols[c], Qt::CaseInsensitive))
        if (TDDField* f = def.FindField(cols[c]))
          f->AlwaysUsed = false;
    static const char* const kJoins[2][2] = {{"_Depts DptMA", "_Depts DptFI"}, {"_WOrgUnits OUMA", "_WOrgUnits OUFI"}};
    for (const char* name : kJoins[levels[size_t(i)].Level.Kind == walDept ? 0 : 1])
      if (TDSDJoinTable* jt = def.FindJoinTable(QLatin1String(name)))
        jt->AlwaysJoint = true;
  }

  QString where = FilterDef ? FilterDef->AsWhereStr(&def, false) : QString();
  if (!FilterWhere.isEmpty())
    TOrvaVQParams::AddAndCondition(where, FilterWhere);
  if (FromTranses) {
    TransParams->AddWhere(where);
  } else {
    MainParams->AddWhere(where);
    BPParams->AddWhere(where);
  }
  FixParams->AddWhere(where);
  DeptOUParams->AddWhere(where);
  for (const TWARLevelBind& l : levels)
    if (l.Level.HideNulls) {
      const QString c = l.NotNullCondition();
      if (!c.isEmpty())
        TOrvaVQParams::AddAndCondition(where, c);
    }
  def.WhereClause = where;
  // The back-pay count is joined for a column that reads it or the
  // condition that hides records with back pay.
  if (leaveOut)
    if (TDSDJoinTable* jt = def.FindJoinTable(QStringLiteral("_BPICNT")))
      if (const TDDField* f = def.FindField(QStringLiteral("mi_BPInfCount")); f && !f->AlwaysUsed) {
        jt->AlwaysJoint = where.contains(QLatin1String("mi_BPInfCount"), Qt::CaseInsensitive);
        // Its use from the definition's last reading goes too; reading
        // again marks it for a field that needs it.
        jt->SetUsed(jt->AlwaysJoint);
      }

  QString order;
  QStringList seen;
  for (const TWARLevelBind& l : levels) {
    const QString e = l.SortExpression();
    if (e.isEmpty() || seen.contains(e, Qt::CaseInsensitive))
      continue;
    seen << e;
    AddOrderByField(order, e, false);
  }
  def.OrderByClause = order;
}

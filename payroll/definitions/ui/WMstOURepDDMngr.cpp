/*
 * Makes the data definition managers for two organisation-unit reports that share their master and
 * differ in pattern, detail kind and groups. Each maker fills a TWDDParams, lets TWDDMngr::New
 * build the manager from it, and then marks the unit joins of the finished details as permanent.
 * BuildMasterDef supplies the master's table and columns.
 */
#include "payroll/definitions/ui/WMstOURepDDMngr.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "payroll/definitions/ui/WOrgUnitsDD_DM.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Strings.h"

namespace {

// The record kinds of the details and the groups their rows carry.
constexpr int kOURepFixKind = 1, kOURepFixGroups = 1148;
constexpr int kOURepTransKind = 7, kOURepTransGroups = 1030;

// The detail's own joins to the units, kept in every statement.
void ouRepJoinUnitsAlways(TWMstOURepDDMngr& m) {
  // This walks the details of the manager's own definition, so it has to follow New. A detail
  // lacking one of the two joins is passed over.
  TDataSetDef* mst = m.DataDef()->_DataSetDef();
  for (int i = 0; i < mst->DetailCount(); ++i)
    for (const char* table : {"_WOrgUnits OUFI", "_WOrgUnits OUMA"})
      if (TDSDJoinTable* j = mst->GetDetailDef(i)->FindJoinTable(QString::fromLatin1(table)))
        j->AlwaysJoint = true;
}

TWDDParams ouRepParams(TDataDef* pattern, const char* detDesc, int detKind, unsigned detGroups) {
  TWDDParams p;
  p.DataDef = pattern;
  p.MstDesc = u("اطلاعات واحدهاي سازماني");
  p.HasEffDet = true;
  p.DetDesc = u(detDesc);
  p.DetBaseGroup = detKind;
  p.DetGroups = detGroups;
  return p;
}

}  // namespace

void TWMstOURepDDMngr::BuildMasterDef() {
  TDataSetDef* mst = DataDef()->_DataSetDef();
  mst->TableName = QStringLiteral("_WOrgUnits");
  mst->MergeDef(WOrgUnitsDD().dsd_WOrgUnitComplete);
  // The prefix is added only when absent, so a definition that already has it gets no second
  // entry.
  if (mst->XL_ColPrefixes()->IndexOf(QStringLiteral("ou_")) < 0)
    mst->XL_ColPrefixes()->Add(QStringLiteral("ou_"));
}

std::unique_ptr<TWMstOURepDDMngr> MakeOUMainRepDDMngr() {
  auto m = TWDDMngr::New<TWMstOURepDDMngr>(
      ouRepParams(WOrgUnitsDD().dd_WOUMainRepPat, "اطلاعات پرسنل و دستمزد", kOURepFixKind, kOURepFixGroups));
  ouRepJoinUnitsAlways(*m);
  return m;
}

std::unique_ptr<TWMstOURepDDMngr> MakeOUTransRepDDMngr(int transKindKey) {
  TWDDParams p = ouRepParams(WOrgUnitsDD().dd_WOUTransRepPat, "اطلاعات رخدادها", kOURepTransKind, kOURepTransGroups);
  // The event kind has to be in the parameters before New, which receives them for the build.
  p.TransKindKey = transKindKey;
  auto m = TWDDMngr::New<TWMstOURepDDMngr>(p);
  ouRepJoinUnitsAlways(*m);
  return m;
}

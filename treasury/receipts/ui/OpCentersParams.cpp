/*
 * Keeps the choice of centre kinds as a bit set and writes it, with the order by code, into a
 * dataset definition. The constructor starts with every kind chosen, which yields no condition at
 * all.
 */
#include "treasury/receipts/ui/OpCentersParams.h"

#include "client/BaseSettings.h"
#include "client/ui/OrvaCltApp.h"
#include "core/DataSetDef.h"
#include "treasury/receipts/ui/OpCentersDD_DM.h"

namespace {

int dialogForm() {
  // Without an application or its settings the form number is 0.
  TOrvaCltApp* a = OrvaCltApp();
  return a && a->Settings ? a->Settings->GetFormDefNum(OpCentersDlgKind) : 0;
}

}  // namespace

TOpCentersParams::TOpCentersParams()
    : TReportParams(RequireOpCentersDD().dd_OpCenters, OpCentersListKind, 0, false, nullptr) {
  AllKinds = RequireOpCentersDD().AllKinds();
  Kinds = AllKinds;
  DlgZfdNum = dialogForm();
}

void TOpCentersParams::Assign(const TOpCentersParams& s) {
  Kinds = s.Kinds;
  DlgZfdNum = s.DlgZfdNum;
  KindFixed = s.KindFixed;
  FixedKind = s.FixedKind;
}

void TOpCentersParams::SetFixedKind(int Kind) {
  // Kind 1 gives the set 2, that is bit 1 alone.
  Kinds = 1 << Kind;
  FixedKind = Kind;
  KindFixed = true;
}

// With Kinds = 6, a centre of kind 2 gives 4 & 6 = 4 and is listed, while kind 3 gives 8 & 6 = 0
// and is left out.
QString TOpCentersParams::WhereText() const {
  QString where;
  // Both numbers are the program's own integers.
  if (Kinds != AllKinds)
    AddAndCondition(where, QStringLiteral("power(2,%1) & %2 <> 0").arg(QStringLiteral("op_Kind")).arg(Kinds));
  return where;
}

void TOpCentersParams::ApplyWhere(TDataSetDef* dsd) const {
  if (dsd)
    dsd->WhereClause = WhereText();
}

void TOpCentersParams::ApplyOrder(TDataSetDef* dsd) const {
  if (dsd)
    dsd->OrderByClause = QStringLiteral("op_Code");
}

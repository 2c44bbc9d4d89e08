#include "accounting/accounts/ui/SetMultiAddParams.h"

#include "accounting/accounts/ui/AccBaseDD_DM.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetBaseDD_DM.h"
#include "client/SysInf.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/OrvaDSP.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/VivURParams.h"

namespace {

using P = TVivURParams;

void smapAdd(QString& where, const QString& cond) { TOrvaVQParams::AddAndCondition(where, cond); }

// The query of a copy of the definition: its FROM clause with the joins the
// conditions use, the conditions, the order.
QString buildSQL(const QString& selectList, TDataSetDef* source, const std::function<void(TDataSetDef*)>& where,
                 const QString& orderBy) {
  std::unique_ptr<TDataSetDef> copy(Create<TDataSetDef>(nullptr));
  copy->CopyFrom(source, false);
  where(copy.get());
  QString sql = selectList + copy->GetFromClause();
  if (!copy->WhereClause.isEmpty())
    sql += QStringLiteral(" where ") + copy->WhereClause;
  return sql + orderBy;
}

}  // namespace

TAccSetMultiAddParams::TAccSetMultiAddParams()
    : TReportParams(AccBaseDD_DM ? AccBaseDD_DM->dd_AccBase : nullptr, 0, 0, false, nullptr) {
  holder_ = Create<TComponent>(nullptr);
  FilterDef = Create<TFilterDef>(holder_);
  FilterDef->Kind = AccListFilterGroup;
  TAccCltApp& a = RequireAccApp();
  AccLevel = a.SysInf().AccMainLevel;
  Dept = a.GetUserInf().Dept;
}

TAccSetMultiAddParams::~TAccSetMultiAddParams() { holder_->Free(); }

void TAccSetMultiAddParams::BuildWhere(TDataSetDef* dsd) const {
  QString where;
  smapAdd(where, FilterDef->AsWhereStr(dsd, false));
  const auto upTo = [](int level) {
    return QStringLiteral("(acc_Level = %1) or ((acc_Level < %1) and (acc_ChildrenDigitCount = 0))").arg(level);
  };
  TAccCltApp& a = RequireAccApp();
  if (AccMode == 1)
    smapAdd(where, upTo(a.SysInf().AccMainLevel));
  else if (AccMode == 2)
    smapAdd(where, QStringLiteral("acc_ChildrenDigitCount = 0"));
  else if (AccMode == 3)
    smapAdd(where, AccIPL ? upTo(AccLevel) : QStringLiteral("acc_Level = %1").arg(AccLevel));
  if (!AccStCode.isEmpty())
    smapAdd(where, QStringLiteral("acc_Code >= ") + P::SqlText(AccStCode));
  if (!AccEndCode.isEmpty())
    smapAdd(where, QStringLiteral("acc_Code <= ") + P::SqlText(AccEndCode));
  if (!AccCodePat.isEmpty())
    smapAdd(where, QStringLiteral("acc_Code like ") + P::SqlText(AccCodePat));
  // The text as typed, anywhere in the name.
  if (!SrchStr.isEmpty())
    smapAdd(where, QStringLiteral("acc_Name like ") + P::SqlText(QLatin1Char('%') + SrchStr + QLatin1Char('%')));
  // Without the right to other departments only the own department.
  const bool allDepts = AllDepts && a.HasRight(161);
  const int dept = a.HasRight(161) ? Dept : a.GetUserInf().Dept;
  const bool hideFree = HideFreeDeptAccs || !a.HasRight(151);
  if (!allDepts)
    smapAdd(where, hideFree ? QStringLiteral("(acc_Dept = %1) and (acc_DeptFree = 0)").arg(dept)
                            : QStringLiteral("(acc_Dept = %1) or (acc_DeptFree = 1)").arg(dept));
  else if (hideFree)
    smapAdd(where, QStringLiteral("acc_DeptFree = 0"));
  if (HideAccBlocked)
    smapAdd(where, QStringLiteral("acc_Blocked = 0"));
  dsd->WhereClause = where;
}

QString TAccSetMultiAddParams::OrderByClause() const {
  return QStringLiteral(" order by ") +
         (OrderByName ? QStringLiteral("acc_Name, acc_Code") : QStringLiteral("acc_Code"));
}

QString TAccSetMultiAddParams::BuildSQL() const {
  return buildSQL(
      QStringLiteral("acc_Key, acc_Code, acc_Name, acc_OtherName, acc_Level "), AccBaseDD_DM->dsd_AccBase,
      [this](TDataSetDef* d) { BuildWhere(d); }, OrderByClause());
}

QString TDetSetMultiAddParams::OrderByClause() const {
  return QStringLiteral(" order by ") +
         (OrderByName ? QStringLiteral("det_Name, det_Code") : QStringLiteral("det_Code"));
}

QString TDetSetMultiAddParams::BuildSQL() const {
  return buildSQL(
      QStringLiteral("det_Key, det_Code, det_Name, det_OtherName, det_Level "), DetBaseDD_DM->dsd_DetList,
      [this](TDataSetDef* d) {
        PrepareJoins(d);
        d->WhereClause = WhereText(d);
      },
      OrderByClause());
}

std::unique_ptr<TOrvaCDS> OpenSetMultiAddQuery(const QString& sql) {
  TAccCltApp& a = RequireAccApp();
  auto ds = std::make_unique<TOrvaCDS>();
  ds->ProviderName = QString::fromLatin1(FreeCmdDPName);
  ds->PacketRecords = -1;
  ds->AppServer = static_cast<IAppServer*>(a.DCOMConn());
  ds->Host = &a;
  ds->CommandText = sql;
  ds->Open();
  return ds;
}

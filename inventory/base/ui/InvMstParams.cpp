#include "inventory/base/ui/InvMstParams.h"

#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/Component.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"

#include <typeinfo>

void TBaseInvMstParams::Assign(const TBaseInvMstParams& source) {
  MstKey = source.MstKey;
  StCode = source.StCode;
  EndCode = source.EndCode;
}

TMstMatParams::TMstMatParams() {
  FilterDef = Create<TFilterDef>(nullptr);
  FilterDef->Kind = MstMatFilterGroup;
}

TMstMatParams::~TMstMatParams() { FilterDef->Free(); }

void TMstMatParams::Assign(const TBaseInvMstParams& source) {
  TBaseInvMstParams::Assign(source);
  if (typeid(source) != typeid(*this))
    return;
  const auto& s = static_cast<const TMstMatParams&>(source);
  OrEarlier = s.OrEarlier;
  Level = s.Level;
  ByLevel = s.ByLevel;
  FilterDef->Assign(s.FilterDef);
}

void TMstMatParams::StepMaster(bool next) {
  int key = 0;
  QString code;
  // kind 0 the operational items, 1 a level; goods choice 1 leaves the
  // services out.
  if (!TVivURParams::App().GetAdjacentMat(next, StCode, ByLevel ? 1 : 0, Level, OrEarlier, 1, key, code))
    TBaseMstParams::noMore(next ? SNoNextMat : SNoPriorMat);
  MstKey = key;
  StCode = EndCode = code;
}

QString TMstMatParams::GetLevelCaption() const {
  if (!ByLevel)
    return QStringLiteral("عملياتي (سطح آخر)");
  QString text = QStringLiteral("سطح %1 ").arg(Level);
  if (OrEarlier)
    text += QStringLiteral("(يا عملياتي سطوح قبل)");
  return text;
}

QString TMstMatParams::RangeWhere(TDataSetDef* dsd) const {
  QString where = dsd ? FilterDef->AsWhereStr(dsd, false) : QString();
  if (!StCode.isEmpty())
    AddAndCondition(where, QStringLiteral("mat_Code >= ") + SqlText(StCode));
  if (!EndCode.isEmpty())
    AddAndCondition(where, QStringLiteral("mat_Code <= ") + SqlText(EndCode));
  if (!ByLevel)
    AddAndCondition(where, QStringLiteral("mat_CDC = 0"));
  else if (OrEarlier)
    AddAndCondition(where, QStringLiteral("(mat_Level = %1) or ((mat_Level < %1) and (mat_CDC = 0))").arg(Level));
  else
    AddAndCondition(where, QStringLiteral("mat_Level = %1").arg(Level));
  return where;
}

void TMstMatParams::SetMasterWhere(TDataSetDef* dsd, bool rangeMode) const {
  if (!dsd)
    return;
  dsd->WhereClause = rangeMode ? RangeWhere(dsd) : QStringLiteral("(mat_Key = %1)").arg(MstKey);
}

QString TMstMatParams::GetDetailLinkCond() const {
  return ByLevel ? CodePrefixCondition(QStringLiteral("mat_Code"), QStringLiteral("mat_Code"))
                 : QStringLiteral("itr_MatKey = :mat_Key");
}

QString TMstMatParams::GetRecordDetailCond(TDataSet* master) const {
  if (!master)
    return QString();
  if (ByLevel)
    return SqlLikePrefix(QStringLiteral("mat_Code"), master->FieldByName(QStringLiteral("mat_Code"))->AsString());
  return QStringLiteral("itr_MatKey = %1").arg(master->FieldByName(QStringLiteral("mat_Key"))->AsInteger());
}

void TMstMatParams::PrepareMasterJoins(TDataSetDef* dsd) const {
  if (!dsd || !ByLevel)
    return;
  for (int i = 0; i < dsd->JoinTables()->Count(); ++i)
    if (TDSDJoinTable* j = dsd->JoinTables()->GetItem(i);
        j->TableName.compare(QLatin1String("_Mats"), Qt::CaseInsensitive) == 0)
      j->AlwaysJoint = true;
}

void TMstMatParams::GetMasterOrderBy(QString& orderBy) const {
  AddOrderByField(orderBy, QStringLiteral("mat_Code"), false);
}

void TMstMatParams::SetMat(int key) {
  MstKey = key;
  if (key <= 0)
    return;
  QString code;
  int level = 1;
  bool hasChildren = false, known = false;
  if (!TVivURParams::App().GetMatCodeLevel(key, code, level, hasChildren, known) || !known) {
    MstKey = 0;
    return;
  }
  StCode = EndCode = code;
  Level = level;
  ByLevel = hasChildren;
  OrEarlier = true;
}

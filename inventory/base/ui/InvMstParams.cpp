/*
 * Turns the chosen master of an inventory report into SQL text for two definitions, the masters'
 * own and that of their detail lines. A Set method reads a key's code and mode, or StepMaster
 * moves to a neighbour; both leave the key and the code range or order that the next step starts
 * from. SetMasterWhere, PrepareMasterJoins and the detail conditions then read that state and must
 * agree on table names and aliases. BuildCaptions has to run before GetPrintVarValue, which only
 * hands out the stored texts.
 */
#include "inventory/base/ui/InvMstParams.h"

#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvBatchesDD_DM.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Component.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"

#include <typeinfo>

namespace {

QString impText(const char* s) { return QString::fromUtf8(s); }

// The values are positional and follow the field order of TMstTreeKind. Both tables have static
// lifetime, which the kind_ reference in TMstInvTreeParams relies on.
const TMstTreeKind kImpMats = {"mat_Code",       "mat_Key",        "mat_CDC",  "mat_Level", "mat_Code",
                               "itr_MatKey",     "_Mats",          SNoNextMat, SNoPriorMat, "موقعيت در درخت كالاها",
                               "محدوده كد كالا", MstMatFilterGroup};
// The lines' join gives the centres the alias `ict`, so the detail code column carries it while
// the masters' own column does not.
const TMstTreeKind kImpCenters = {"ic_Code",          "ic_Key",          "ic_CDC",  "ic_Level", "ict.ic_Code",
                                  "itr_InvCenterKey", "_InvCenters ict", SNoNextIC, SNoPriorIC, "موقعيت در درخت مراكز",
                                  "محدوده كد مركز",   MstICFilterGroup};

// A null definition or one without the table is passed over silently, so callers need not check
// first.
void impJoin(TDataSetDef* dsd, const QString& name) {
  if (TDSDJoinTable* j = dsd ? dsd->FindJoinTable(name) : nullptr)
    j->AlwaysJoint = true;
}

void impVar(TDataDef* dd, const char* caption, int id, TDDUsageCtrl usage) {
  if (dd)
    TVivURParams::AddDataDefVirtualField(dd, impText(caption), id, true, false, 0, dftWideString, usage);
}

QString impMasterText(TDataSet* master, const QString& field) {
  TField* f = master ? master->FindField(field) : nullptr;
  return f ? f->AsString() : QString();
}

}  // namespace

void TBaseInvMstParams::Assign(const TBaseInvMstParams& source) {
  MstKey = source.MstKey;
  StCode = source.StCode;
  EndCode = source.EndCode;
}

// ---- goods and centres ----

TMstInvTreeParams::TMstInvTreeParams(const TMstTreeKind& kind) : kind_(kind) {
  // Created without an owner, so the destructor has to free it; this is also why copying is
  // deleted and Assign copies the filter's content instead of the pointer.
  FilterDef = Create<TFilterDef>(nullptr);
  FilterDef->Kind = kind.FilterGroup;
}

TMstInvTreeParams::~TMstInvTreeParams() { FilterDef->Free(); }

void TMstInvTreeParams::Assign(const TBaseInvMstParams& source) {
  TBaseInvMstParams::Assign(source);
  // Only an identical type passes, which makes the cast below valid. Goods parameters assigned
  // from centre parameters take just the key and the code range, since level and filter belong to
  // another tree.
  if (typeid(source) != typeid(*this))
    return;
  const auto& s = static_cast<const TMstInvTreeParams&>(source);
  OrEarlier = s.OrEarlier;
  Level = s.Level;
  ByLevel = s.ByLevel;
  FilterDef->Assign(s.FilterDef);
}

QString TMstInvTreeParams::GetLevelCaption() const {
  if (!ByLevel)
    return QStringLiteral("عملياتي (سطح آخر)");
  QString text = QStringLiteral("سطح %1 ").arg(Level);
  if (OrEarlier)
    text += QStringLiteral("(يا عملياتي سطوح قبل)");
  return text;
}

// Joins the filter, the code bounds and the level rule, an empty bound leaving that side open. For
// goods by level with Level = 2 and OrEarlier, the level rule reads "(mat_Level = 2) or
// ((mat_Level < 2) and (mat_CDC = 0))": all of level 2, plus operational items of branches that
// end sooner. Without ByLevel it is just "mat_CDC = 0". A null definition leaves out the filter's
// part only.
QString TMstInvTreeParams::RangeWhere(TDataSetDef* dsd) const {
  const QString code = QLatin1String(kind_.CodeCol), cdc = QLatin1String(kind_.CDCCol),
                level = QLatin1String(kind_.LevelCol);
  QString where = dsd ? FilterDef->AsWhereStr(dsd, false) : QString();
  if (!StCode.isEmpty())
    AddAndCondition(where, code + QStringLiteral(" >= ") + SqlText(StCode));
  if (!EndCode.isEmpty())
    AddAndCondition(where, code + QStringLiteral(" <= ") + SqlText(EndCode));
  if (!ByLevel)
    AddAndCondition(where, cdc + QStringLiteral(" = 0"));
  else if (OrEarlier)
    AddAndCondition(where, QStringLiteral("(%1 = %2) or ((%1 < %2) and (%3 = 0))").arg(level).arg(Level).arg(cdc));
  else
    AddAndCondition(where, QStringLiteral("%1 = %2").arg(level).arg(Level));
  return where;
}

void TMstInvTreeParams::SetMasterWhere(TDataSetDef* dsd, bool rangeMode) const {
  if (!dsd)
    return;
  dsd->WhereClause =
      rangeMode ? RangeWhere(dsd) : QStringLiteral("(%1 = %2)").arg(QLatin1String(kind_.KeyCol)).arg(MstKey);
}

// Binds the lines to the master through parameters or columns, while GetRecordDetailCond writes
// the current record's values into the text. For goods by key this gives "itr_MatKey = :mat_Key";
// by level the line's code must begin with the master's code, so a group collects the lines of
// everything below it.
QString TMstInvTreeParams::GetDetailLinkCond() const {
  return ByLevel ? CodePrefixCondition(QLatin1String(kind_.DetailCodeCol), QLatin1String(kind_.CodeCol))
                 : QStringLiteral("%1 = :%2").arg(QLatin1String(kind_.DetailKeyCol), QLatin1String(kind_.KeyCol));
}

QString TMstInvTreeParams::GetRecordDetailCond(TDataSet* master) const {
  if (!master)
    return QString();
  if (ByLevel)
    return SqlLikePrefix(QLatin1String(kind_.DetailCodeCol), impMasterText(master, QLatin1String(kind_.CodeCol)));
  return QStringLiteral("%1 = %2")
      .arg(QLatin1String(kind_.DetailKeyCol))
      .arg(master->FieldByName(QLatin1String(kind_.KeyCol))->AsInteger());
}

bool TMstInvTreeParams::GetDetailKeyLink(QString& column, QString& masterField) const {
  // A group's lines hold the keys of its sub-items, not its own, so no key equality can describe
  // them.
  if (ByLevel)
    return false;
  column = QLatin1String(kind_.DetailKeyCol);
  masterField = QLatin1String(kind_.KeyCol);
  return true;
}

void TMstInvTreeParams::PrepareMasterJoins(TDataSetDef* dsd) const {
  // Only the prefix conditions name a code column of this table; by key, the line's own key column
  // is enough.
  if (ByLevel)
    impJoin(dsd, QLatin1String(kind_.JoinTable));
}

void TMstInvTreeParams::GetMasterOrderBy(QString& orderBy) const {
  AddOrderByField(orderBy, QLatin1String(kind_.CodeCol), false);
}

// The ids 350 and 351 must stay the same as those tested in GetPrintVarValue.
void TMstInvTreeParams::DeclarePrintVars(TDataDef* dd) const {
  impVar(dd, kind_.LevelVar, 350, ducFree);
  impVar(dd, kind_.RangeVar, 351, ducPrnOnly);
}

void TMstInvTreeParams::GetPrintVarValue(int id, QVariant& value) const {
  if (id == 350)
    value = LevelVarText;
  else if (id == 351)
    value = RangeVarText;
}

void TMstInvTreeParams::BuildCaptions() {
  LevelVarText = LevelCaption(ByLevel, Level, OrEarlier);
  RangeVarText = CodeRangeCaption(StCode, EndCode);
}

void TMstInvTreeParams::stepTo(bool found, bool next, int key, const QString& code) {
  // noMore ends the step by an abort, so the assignments below run only for a found neighbour and
  // the old master is kept otherwise.
  if (!found)
    TBaseMstParams::noMore(next ? kind_.NoNext : kind_.NoPrior);
  MstKey = key;
  // The range shrinks to this one code, and the following step starts from it.
  StCode = EndCode = code;
}

// Sets the master and derives its mode from the tree. A group on level 2 gets ByLevel = true,
// Level = 2 and OrEarlier = true, and an item without children gets ByLevel = false and is
// reported by key. A key of 0 or less is stored as it is, and a failed or unknown lookup stores 0;
// in both cases the earlier codes and mode stay.
void TMstInvTreeParams::setItem(int key, const TItemLookup& lookup) {
  MstKey = key;
  if (key <= 0)
    return;
  QString code;
  int level = 1;
  bool hasChildren = false, known = false;
  if (!lookup(key, code, level, hasChildren, known) || !known) {
    MstKey = 0;
    return;
  }
  StCode = EndCode = code;
  Level = level;
  ByLevel = hasChildren;
  OrEarlier = true;
}

TMstMatParams::TMstMatParams() : TMstInvTreeParams(kImpMats) {}

// The search starts from StCode, not from MstKey, and keeps the current level mode, so a step
// after a range choice moves from the range's first code.
void TMstMatParams::StepMaster(bool next) {
  int key = 0;
  QString code;
  // kind 0 the operational items, 1 a level; goods choice 1 leaves the
  // services out.
  const bool found = TVivURParams::App().GetAdjacentMat(next, StCode, ByLevel ? 1 : 0, Level, OrEarlier, 1, key, code);
  stepTo(found, next, key, code);
}

void TMstMatParams::SetMat(int key) {
  setItem(key, [](int k, QString& code, int& level, bool& hasChildren, bool& known) {
    return TVivURParams::App().GetMatCodeLevel(k, code, level, hasChildren, known);
  });
}

TMstICParams::TMstICParams() : TMstInvTreeParams(kImpCenters) {}

void TMstICParams::StepMaster(bool next) {
  int key = 0;
  QString code;
  const bool found =
      TVivURParams::App().GetAdjacentInvCenter(next, StCode, ByLevel ? 1 : 0, Level, OrEarlier, key, code);
  stepTo(found, next, key, code);
}

void TMstICParams::SetIC(int key) {
  setItem(key, [](int k, QString& code, int& level, bool& hasChildren, bool& known) {
    return TVivURParams::App().GetInvCenterCodeLevel(k, code, level, hasChildren, known);
  });
}

// ---- batches ----

TMstBatchParams::TMstBatchParams() {
  FilterDef = Create<TFilterDef>(nullptr);
  FilterDef->Kind = MstBatchFilterGroup;
}

TMstBatchParams::~TMstBatchParams() { FilterDef->Free(); }

void TMstBatchParams::Assign(const TBaseInvMstParams& source) {
  TBaseInvMstParams::Assign(source);
  if (const auto* s = dynamic_cast<const TMstBatchParams*>(&source)) {
    BatchStCode = s->BatchStCode;
    BatchEndCode = s->BatchEndCode;
    FilterDef->Assign(s->FilterDef);
  }
}

// Selects the single batch by key, or a range in which a bound of 0 is open: codes 5 and 0 add
// only "ib_Code >= 5" to the filter's conditions.
void TMstBatchParams::SetMasterWhere(TDataSetDef* dsd, bool rangeMode) const {
  if (!dsd)
    return;
  if (!rangeMode) {
    dsd->WhereClause = QStringLiteral("(ib_Key = %1)").arg(MstKey);
    return;
  }
  QString where = FilterDef->AsWhereStr(dsd, false);
  if (BatchStCode != 0)
    AddAndCondition(where, QStringLiteral("ib_Code >= %1").arg(BatchStCode));
  if (BatchEndCode != 0)
    AddAndCondition(where, QStringLiteral("ib_Code <= %1").arg(BatchEndCode));
  dsd->WhereClause = where;
}

QString TMstBatchParams::GetRecordDetailCond(TDataSet* master) const {
  if (!master)
    return QString();
  return QStringLiteral("itr_InvBatchKey = %1").arg(master->FieldByName(QStringLiteral("ib_Key"))->AsInteger());
}

void TMstBatchParams::GetMasterOrderBy(QString& orderBy) const {
  AddOrderByField(orderBy, QStringLiteral("ib_Code"), false);
}

// For batches, 350 is the code range; the goods and centre masters use 350 for the level and 351
// for the range.
void TMstBatchParams::DeclarePrintVars(TDataDef* dd) const { impVar(dd, "محدوده كد بچ", 350, ducPrnOnly); }

void TMstBatchParams::GetPrintVarValue(int id, QVariant& value) const {
  if (id == 350)
    value = RangeVarText;
}

void TMstBatchParams::BuildCaptions() { RangeVarText = NumRangeCaption(BatchStCode, BatchEndCode); }

void TMstBatchParams::SetBatch(int key) {
  MstKey = key;
  if (key <= 0)
    return;
  int code = 0;
  QString name;
  // A missing data module is treated like an unknown key: the master becomes 0 and the earlier
  // code range stays.
  if (!InvBatchesDD_DM || !InvBatchesDD_DM->GetBatchCode(key, code, name)) {
    MstKey = 0;
    return;
  }
  BatchStCode = BatchEndCode = code;
}

void TMstBatchParams::StepMaster(bool next) {
  int key = 0, code = 0;
  if (!InvBatchesDD_DM || !InvBatchesDD_DM->GetAdjacentBatch(next, BatchStCode, key, code))
    TBaseMstParams::noMore(next ? SNoNextBatch : SNoPriorBatch);
  MstKey = key;
  BatchStCode = BatchEndCode = code;
}

// ---- goods sets ----

void TMstMatSetParams::Assign(const TBaseInvMstParams& source) {
  TBaseInvMstParams::Assign(source);
  if (const auto* s = dynamic_cast<const TMstMatSetParams*>(&source))
    SetOrder = s->SetOrder;
}

// The mode is ignored because a goods set is always chosen singly by its key.
void TMstMatSetParams::SetMasterWhere(TDataSetDef* dsd, bool) const {
  if (dsd)
    dsd->WhereClause = QStringLiteral("(ms_Key = %1)").arg(MstKey);
}

// In the query m2 is the item named by a set line and m1 each operational item whose code starts
// with m2's. A code `10_` becomes the pattern `10\_%`. The backslash is replaced first; done
// later, it would double the escapes just added for the other two. As "%" also matches nothing, an
// operational item named directly by a line finds itself.
QString TMstMatSetParams::LinesPrefix() {
  // A common table both backends run (a table variable neither has): the
  // operational goods under every line of the set. A line's code is a
  // prefix whose "%", "_" and "\" stand for themselves.
  return QStringLiteral(
      "with _MSLines (MSLKey) as (select m1.mat_Key from _Mats m1 inner join _Mats m2 on m1.mat_Code like "
      "replace(replace(replace(m2.mat_Code, '\\', '\\\\'), '%', '\\%'), '_', '\\_') + '%' escape '\\' "
      "inner join _MatSetLines on msl_MatKey = m2.mat_Key where (msl_SetKey = :ms_Key) and (m1.mat_CDC = 0))");
}

void TMstMatSetParams::PrepareMasterJoins(TDataSetDef* dsd) const {
  if (!dsd)
    return;
  dsd->SQLPrefix = LinesPrefix();
  impJoin(dsd, QStringLiteral("_Mats"));
  // The lines name the set's goods in their condition, not through a join
  // (a definition's join of the set's goods is taken out):
  // a goods item under two lines of the set (a group and one of its items)
  // stays one line, and the lines' many joins keep within the backends'
  // limit of tables in one join.
  const QString table = QLatin1String(MstMatSetLinesTable);
  // The join is looked up both under its plain name and with a leading "@", and each one found is
  // deleted.
  for (const QString& name : {table, QLatin1Char('@') + table})
    if (const int i = dsd->IndexOfJoinTable(name); i >= 0)
      dsd->JoinTables()->Delete(i);
}

// Needs the prefix from PrepareMasterJoins on the same definition, because `_MSLines` exists only
// there.
QString TMstMatSetParams::GetDetailLinkCond() const {
  return QStringLiteral("itr_MatKey in (select MSLKey from %1)").arg(QLatin1String(MstMatSetLinesTable));
}

void TMstMatSetParams::SetMatSet(int key) {
  MstKey = key;
  if (key <= 0)
    return;
  QString name, otherName;
  int order = 0;
  if (!TVivURParams::App().GetMatSetInfo(key, name, otherName, order)) {
    MstKey = 0;
    return;
  }
  // StepMaster searches from this order value, so it has to follow the key.
  SetOrder = order;
}

void TMstMatSetParams::StepMaster(bool next) {
  int key = 0, order = 0;
  QString name;
  if (!TVivURParams::App().GetAdjacentMatSet(SetOrder, next, key, name, order))
    TBaseMstParams::noMore(next ? SNoNextSet : SNoPriorSet);
  MstKey = key;
  SetOrder = order;
}

// ---- account and details ----

void TMstInvAccDetsParams::Assign(const TBaseInvMstParams& source) {
  TBaseInvMstParams::Assign(source);
  if (const auto* s = dynamic_cast<const TMstInvAccDetsParams*>(&source)) {
    AccKey = s->AccKey;
    AccCode = s->AccCode;
    for (int i = 0; i < 5; ++i) {
      DetKeys[i] = s->DetKeys[i];
      DetCodes[i] = s->DetCodes[i];
    }
    Side = s->Side;
  }
}

void TMstInvAccDetsParams::StepMaster(bool) { Abort(); }

// The prefix goes before the usual aliases: side 1 turns `ac.acc_Code` into `doac.acc_Code`, side
// 2 into `goac.acc_Code`.
QString TMstInvAccDetsParams::SidePrefix() const {
  switch (Side) {
    case 1: return QStringLiteral("do");
    case 2: return QStringLiteral("go");
    default: return QString();
  }
}

// Here the choice goes into the join expressions and WhereClause is left alone. A part not chosen
// is compared with -1, for example "d2.det_Key = -1", so its join still has a complete condition.
void TMstInvAccDetsParams::SetMasterWhere(TDataSetDef* dsd, bool) const {
  if (!dsd)
    return;
  auto link = [&](const QString& table, const QString& column, int key) {
    if (TDSDJoinTable* j = dsd->FindJoinTable(table))
      j->JoinExp = QStringLiteral("%1 = %2").arg(column).arg(key > 0 ? key : -1);
  };
  link(QStringLiteral("_Accs"), QStringLiteral("acc_Key"), AccKey);
  for (int i = 0; i < 5; ++i)
    link(QStringLiteral("_Dets d%1").arg(i + 1), QStringLiteral("d%1.det_Key").arg(i + 1), DetKeys[i]);
}

// Adds a prefix condition for each chosen part only, so with nothing chosen the text is empty.
// With side 1 and the second detail chosen, `dod2.det_Code` is matched against `acd_Det2Code`.
QString TMstInvAccDetsParams::GetDetailLinkCond() const {
  const QString p = SidePrefix();
  QString cond;
  if (AccKey > 0)
    AddAndCondition(cond, CodePrefixCondition(p + QStringLiteral("ac.acc_Code"), QStringLiteral("acd_AccCode")));
  for (int i = 0; i < 5; ++i)
    if (DetKeys[i] > 0)
      AddAndCondition(cond, CodePrefixCondition(p + QStringLiteral("d%1.det_Code").arg(i + 1),
                                                QStringLiteral("acd_Det%1Code").arg(i + 1)));
  return cond;
}

// Decides by the codes in the master record, not by the keys held here; a missing field or an
// empty code adds no condition.
QString TMstInvAccDetsParams::GetRecordDetailCond(TDataSet* master) const {
  if (!master)
    return QString();
  const QString p = SidePrefix();
  QString cond;
  if (const QString code = impMasterText(master, QStringLiteral("acd_AccCode")); !code.isEmpty())
    AddAndCondition(cond, SqlLikePrefix(p + QStringLiteral("ac.acc_Code"), code));
  for (int i = 1; i <= 5; ++i)
    if (const QString code = impMasterText(master, QStringLiteral("acd_Det%1Code").arg(i)); !code.isEmpty())
      AddAndCondition(cond, SqlLikePrefix(p + QStringLiteral("d%1.det_Code").arg(i), code));
  return cond;
}

void TMstInvAccDetsParams::PrepareMasterJoins(TDataSetDef* dsd) const {
  // The conditions of sides 1 and 2 name the `do` and `go` aliases, so the plain `ac` and `d1` to
  // `d5` joins are needed for side 0 alone.
  if (!dsd || Side != 0)
    return;
  if (AccKey > 0)
    impJoin(dsd, QStringLiteral("_Accs ac"));
  for (int i = 0; i < 5; ++i)
    if (DetKeys[i] > 0)
      impJoin(dsd, QStringLiteral("_Dets d%1").arg(i + 1));
}

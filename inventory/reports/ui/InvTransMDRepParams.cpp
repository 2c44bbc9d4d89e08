/*
 * Turns a master choice, transaction parameters, a line filter and several sort orders into the
 * clauses of a master and a detail dataset definition. PrepareQuery is the entry: it sets the
 * master's conditions, then builds either a plain list of lines (AggKind 0) or a derived table of
 * summed rows, and stores the captions last. Both detail paths take their condition from
 * LinesWhere, so a summed row covers the same lines that the list would show. AddDrillDownConds
 * goes the other way, from a summed row back to conditions on its lines. The derived families
 * supply the master parameters and must call InitMaster in their own constructors.
 */
#include "inventory/reports/ui/InvTransMDRepParams.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/InvMstParams.h"
#include "inventory/base/ui/InvParams_p.h"
#include "inventory/reports/ui/InvTransRepDD_DM.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/DirMarks.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/VivURParams.h"

namespace {

// Null when there is no application object; callers then keep their defaults and store nothing.
TSettings* itmrSettings() {
  TAccCltApp* a = AccCltApp();
  return a ? a->GetSettings() : nullptr;
}

// The part in parentheses, appended with "and".
void itmrAddPart(QString& where, const QString& part) {
  // A blank part is skipped, so the clause never gets an empty "()". The parentheses keep an "or"
  // inside one part from mixing with the "and" between parts.
  if (!part.trimmed().isEmpty())
    TOrvaVQParams::AddAndCondition(where, QLatin1Char('(') + part + QLatin1Char(')'));
}

// The fields of `extra` that `order` lacks, appended to it.
QString itmrAppendMissing(QString order, const QString& extra) {
  // The text is cut at every comma, so an item must be a plain field name with an optional
  // direction, not an expression that holds commas.
  for (const QString& item : extra.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    QString field = item.trimmed();
    // "art_Date DESC" becomes the field "art_Date" with desc true: five characters go, the blank
    // and the word. Case does not matter.
    const bool desc = field.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive);
    if (desc)
      field.chop(5);
    // AddOrderByField is relied on to leave out a field the order already has, so the direction
    // given first wins.
    AddOrderByField(order, field.trimmed(), desc);
  }
  return order;
}

// The field's caption in the shared line definitions.
QString itmrLineCaption(const QString& field) {
  // The base definition is asked first, so its caption wins over the complete one's. A field
  // without a caption in either is shown by its own name.
  const TInvCommonDD_DM& dm = RequireInvCommonDD();
  for (const TDataSetDef* def : {dm.dsd_InvTransBaseInf, dm.dsd_InvTransesComplete})
    if (const TDDField* f = def ? def->FindField(field) : nullptr)
      if (!f->Desc.isEmpty())
        return f->Desc;
  return field;
}

// Sets what all drill-down conditions share: exact kind, present, joined by "and". The caller
// still has to set the operator and the value.
TFilterCond* itmrAddCond(TFilterDef* filter, const QString& field) {
  auto* c = filter->Conds()->Add();
  c->Kind = fkAccurate;
  c->CondExists = true;
  c->CondOp = coAnd;
  c->FieldName = field;
  c->InfFieldDesc = itmrLineCaption(field);
  return c;
}

// A code: none when empty; under a level the code and those under it.
void itmrAddCodeCond(TFilterDef* filter, const QString& field, const QString& code, bool byLevel) {
  TFilterCond* c = itmrAddCond(filter, field);
  // A summed row without a code stands for lines without one, so the condition becomes "is null"
  // rather than a comparison with an empty text.
  if (code.isEmpty()) {
    c->Operator = foIsNull;
    return;
  }
  // With code "12", foStartsWith takes "12" and "1205", while foEQ takes "12" alone.
  c->Operator = byLevel ? foStartsWith : foEQ;
  c->CondStr = code;
  // The direction mark and the star go into the displayed text only; CondStr keeps the bare code,
  // because that is what is compared.
  c->InfStr = QChar(RLMChar) + code + (byLevel ? QStringLiteral("*") : QString());
  c->InfStrLTR = true;
}

}  // namespace

// Adds to the conditions already in the filter and clears none. AggKind picks the column to narrow
// by, and the unit condition follows for kinds 1 to 4 alike.
void AddDrillDownConds(const TInvAggedTransParams& trans, TDataSet* row, TFilterDef* filter) {
  if (!row || !filter)
    return;
  // A missing column and a null value both give an empty text, which itmrAddCodeCond turns into
  // "is null".
  auto text = [row](const char* name) {
    TField* f = row->FindField(QLatin1String(name));
    return f && !f->IsNull() ? f->AsString() : QString();
  };
  switch (trans.AggKind) {
    case 1:
      itmrAddCodeCond(filter, QStringLiteral("itr_InvCenterCode"), text("itr_AggCode"), trans.ICLevelMode != 0);
      break;
    case 2: itmrAddCodeCond(filter, QStringLiteral("itr_MatCode"), text("itr_AggCode"), trans.MatLevelMode != 0); break;
    case 3: {
      TField* f = row->FindField(QStringLiteral("itr_AggCode"));
      // Null, a missing column and any number below 1 all count as "no batch" and lead to the "is
      // null" condition.
      const int code = f && !f->IsNull() ? f->AsInteger() : 0;
      TFilterCond* c = itmrAddCond(filter, QStringLiteral("itr_InvBatchCode"));
      c->Operator = code < 1 ? foIsNull : foEQ;
      c->CondInt = code;
      c->InfStr = code < 1 ? QString() : QString::number(code);
      break;
    }
    case 4:
      // Two conditions on the same field bound the period, both ends included: art_Date >=
      // dl_StDate and art_Date <= dl_EndDate.
      for (const auto& [op, name] : {std::pair{foGE, "dl_StDate"}, std::pair{foLE, "dl_EndDate"}}) {
        TField* f = row->FindField(QLatin1String(name));
        const TDateTime date = f && !f->IsNull() ? f->AsDateTime() : TDateTime(0);
        TFilterCond* c = itmrAddCond(filter, QStringLiteral("art_Date"));
        c->Operator = op;
        c->DateKind = fdkDate;
        c->CondDateTime = date;
        c->InfStr = SolarDateText(date);
      }
      break;
    // Leaves the function, not just the switch, so a kind without summed rows gets no unit
    // condition either.
    default: return;
  }
  // Without grouping by unit a row mixes units, so its unit must not narrow the lines.
  if (trans.GroupByUnit) {
    TFilterCond* c = itmrAddCond(filter, QStringLiteral("itr_MatUnitCode"));
    TField* f = row->FindField(QStringLiteral("itr_UnitCode"));
    const bool none = !f || f->IsNull();
    c->Operator = none ? foIsNull : foEQ;
    c->CondInt = none ? 0 : f->AsInteger();
    c->InfStr = none ? QString() : QString::number(c->CondInt);
  }
}

TInvTransMDRepParams::TInvTransMDRepParams()
    : TReportParams(RequireInvTransRepDD().dd_MatTranses, -1, 3, true, nullptr) {
  // The holder is made first because it owns the filter and the orders created after it.
  holder_ = Create<TComponent>(nullptr);
  LinesFilter = Create<TFilterDef>(holder_);
  LinesFilter->Kind = InvTransLinesFilterGroup;
  LinesSort = Create<TSortDef>(holder_);
  AggSort = Create<TSortDef>(holder_);
  LedgerSort = Create<TSortDef>(holder_);
  MasterSort = Create<TSortDef>(holder_);
  // Without settings the initial values of the class stay: no new page, no page number reset,
  // empty masters printed, indent 0.
  if (const TSettings* s = itmrSettings()) {
    eachMasterInNewPage_ = s->MDPrnForceNewPage;
    resetPageNum_ = s->MDPrnResetPageNum;
    // The setting is stored in the opposite sense (hide), so it is negated here and again in
    // SetPrintEmptyMasters.
    printEmptyMasters_ = !s->MDPrnHideEmpty;
    creLineIndent_ = s->MDPrnCreIndent;
  }
}

// Frees the filter and the four orders along with their owner; the public pointers to them must
// not be freed separately.
TInvTransMDRepParams::~TInvTransMDRepParams() { holder_->Free(); }

void TInvTransMDRepParams::SetEachMasterInNewPage(bool value) {
  eachMasterInNewPage_ = value;
  if (TSettings* s = itmrSettings())
    s->MDPrnForceNewPage = value;
}

void TInvTransMDRepParams::SetResetPageNum(bool value) {
  resetPageNum_ = value;
  if (TSettings* s = itmrSettings())
    s->MDPrnResetPageNum = value;
}

void TInvTransMDRepParams::SetPrintEmptyMasters(bool value) {
  printEmptyMasters_ = value;
  if (TSettings* s = itmrSettings())
    s->MDPrnHideEmpty = !value;
}

void TInvTransMDRepParams::SetCreLineIndent(long double value) {
  creLineIndent_ = value;
  if (TSettings* s = itmrSettings())
    s->MDPrnCreIndent = double(value);
}

void TInvTransMDRepParams::SetMasterWhere(TDataSetDef* dsd, bool print) {
  if (!dsd || !MasterParams)
    return;
  MasterParams->SetMasterWhere(dsd, print);
  // On screen the master's order clause is left as it is; only a print replaces it.
  if (!print)
    return;
  // The user's order is built first and then passed by reference, so that the master's own fields
  // can follow it.
  QString order = MasterSort->AsOrderStr(dsd, false, true);
  MasterParams->GetMasterOrderBy(order);
  dsd->OrderByClause = order;
}

// With all three parts present the result reads "(filter) and (range) and (link)". Blank parts
// drop out, so it can be empty, and callers must add the word "where" only when it is not.
QString TInvTransMDRepParams::LinesWhere(TDataSetDef* dsd) const {
  QString where;
  itmrAddPart(where, LinesFilter->AsWhereStr(dsd, false));
  QString range;
  TransParams.BuildWhere(range, iapRange);
  itmrAddPart(where, range);
  if (MasterParams)
    itmrAddPart(where, MasterParams->GetDetailLinkCond());
  return where;
}

void TInvTransMDRepParams::SetLinesQuery(TDataSetDef* dsd, bool print) {
  if (!dsd)
    return;
  // The line group joins always the outer joins of every column a line
  // list may show (the counterparties, their accounts, the transfers'
  // other side, ...); the lines join those their used columns, conditions
  // and order read, and the parameters join again what they read.
  for (int i = 0; i < dsd->JoinTables()->Count(); ++i) {
    TDSDJoinTable* j = dsd->JoinTables()->GetItem(i);
    // Only left outer joins may be left out when nothing reads them; dropping an inner join could
    // change which lines come back.
    if (j->JoinKind == jkLeftOuter && j->TableName != QLatin1String("_MatMinorUnits mmut"))
      j->AlwaysJoint = false;
  }
  // Has to come after the loop, which would otherwise switch off the joins that these calls ask
  // for.
  TransParams.AddJoins(dsd, false);
  if (MasterParams)
    MasterParams->PrepareMasterJoins(dsd);
  dsd->WhereClause = LinesWhere(dsd);
  // Masters linked by key: the lines' column names its master's field, so
  // that the server reads the lines of a packet of masters in one
  // statement; the condition above stays the link.
  QString column, masterField;
  bool keyLinked = false;
  TDataSetDef* master = dsd->MasterDataSetDef();
  // The key link is used only if the master parameters offer one and both definitions know the
  // fields. Otherwise keyLinked stays false and the where clause alone ties the lines to their
  // master.
  if (MasterParams && master && MasterParams->GetDetailKeyLink(column, masterField) && master->FindField(masterField))
    if (TDDField* f = dsd->FindField(column)) {
      f->MasterFieldName = masterField;
      dsd->SuppressAutoMD = true;
      keyLinked = true;
    }
  QString order = LinesSort->AsOrderStr(dsd, false, true);
  // Date, number and line order break ties, so lines equal under the user's order still come in a
  // steady sequence. With an empty user order they are the whole order.
  for (const char* f : {"art_Date", "art_Num", "itr_Order"})
    AddOrderByField(order, QLatin1String(f), false);
  if (!print) {
    dsd->OrderByClause = order;
    return;
  }
  // The order the definition already holds stays in front, and the line order adds only the fields
  // it lacks.
  order = itmrAppendMissing(dsd->OrderByClause, order);
  // A print reads the lines of a packet of masters in one statement and
  // hands each master its own, in the order that follows: the master's key
  // first changes no master's lines, and lets the database read them
  // through the key's index. Ordered by date alone, it read every line of
  // the range for each packet to spare itself a sort.
  if (keyLinked)
    order = itmrAppendMissing(column, order);
  dsd->OrderByClause = order;
}

// Builds the clauses on a private copy of the shared line definition, then wraps them as a table
// expression for the summing definition. For AggKind 4 it stops after that and leaves the having
// and order clauses untouched.
void TInvTransMDRepParams::SetAggregatedQuery(TDataSetDef* dsd, bool print) {
  if (!dsd)
    return;
  TransParams.SetAggSource(dsd);
  TDataSetDef* shared = RequireInvCommonDD().dsd_InvTransesComplete;
  // A copy is needed because the joins set below depend on this report's parameters and must not
  // alter the shared definition.
  TDataSetDef* lines = shared->NewDataSetDef(nullptr);
  QString select, from, where, prefix;
  try {
    lines->Assign(shared);
    lines->IsRuntimeCopy = true;
    TransParams.AddJoins(lines, false);
    if (MasterParams)
      MasterParams->PrepareMasterJoins(lines);
    where = LinesWhere(lines);
    // The keyword is added only to a condition that exists; an empty one would leave a dangling
    // "where".
    if (!where.isEmpty())
      where = QStringLiteral(" where ") + where;
    prefix = lines->SQLPrefix;
    select = TransParams.GetAggSelectList(lines);
    from = lines->GetFromClause();
  } catch (...) {
    // The copy has no owner, so it is freed on both paths: here before the exception goes on, and
    // below once its texts have been taken out.
    lines->Free();
    throw;
  }
  lines->Free();
  dsd->SQLPrefix = prefix;
  // The three texts are put in by one call because Qt then replaces all markers in a single pass.
  // Chained calls would also replace a "%2" that happens to stand inside the select list.
  dsd->TableSQL = QStringLiteral("(select %1 %2%3) _TSQ").arg(select, from, where);
  if (TransParams.AggKind == 4)
    return;
  // Hides rows whose amounts cancel out, and only when grouped by unit, since amounts of different
  // units cannot be netted. A debit of 10 with credits of 4 and 6 sums to 0 and is dropped. In
  // other cases the clause is emptied, which removes one left from an earlier call.
  dsd->HavingClause = TransParams.GroupByUnit && TransParams.HideNoRemains
                          ? QStringLiteral("(Sum(DebAmount - CreAmount) <> 0)")
                          : QString();
  QString order = AggSort->AsOrderStr(dsd, false, true);
  // Code and unit close the order, so rows equal under the user's choice keep a steady sequence.
  AddOrderByField(order, QStringLiteral("itr_AggCode"), false);
  AddOrderByField(order, QStringLiteral("ut_Code"), false);
  if (print && !dsd->OrderByClause.trimmed().isEmpty())
    order = dsd->OrderByClause + QStringLiteral(", ") + order;
  dsd->OrderByClause = order;
}

// Copies contents into this object's own filter and orders, so ownership does not change. The
// master choice is skipped if either side has none, and the stored captions stay old until
// BuildCaptions runs.
void TInvTransMDRepParams::Assign(const TInvTransMDRepParams& source) {
  if (MasterParams && source.MasterParams)
    MasterParams->Assign(*source.MasterParams);
  TransParams.Assign(source.TransParams);
  LinesFilter->Assign(source.LinesFilter);
  LinesSort->Assign(source.LinesSort);
  AggSort->Assign(source.AggSort);
  LedgerSort->Assign(source.LedgerSort);
  MasterSort->Assign(source.MasterSort);
}

void TInvTransMDRepParams::DeclarePrintVars(TDataDef* dd) const {
  TransParams.DeclarePrintVars(dd);
  if (MasterParams)
    MasterParams->DeclarePrintVars(dd);
  // These numbers must match the ones answered in GetPrintVarValue.
  InvParamsDeclareVars(dd, {{400, "شرايط رخدادها"}, {401, "ترتيب سطرهاي گزارش"}});
}

// The transaction and master parameters are asked first, so for 400 and 401 the captions set here
// replace whatever they wrote. The captions are those of the last BuildCaptions.
void TInvTransMDRepParams::GetPrintVarValue(int id, QVariant& value) const {
  TransParams.GetPrintVarValue(id, value);
  if (MasterParams)
    MasterParams->GetPrintVarValue(id, value);
  if (id == 400)
    value = LinesCondCaption;
  else if (id == 401)
    value = LinesOrderCaption;
}

void TInvTransMDRepParams::BuildCaptions(TDataSetDef* masterDSD, TDataSetDef* detailDSD) {
  TransParams.BuildCaptions(TransParams.PrePeriod);
  if (MasterParams)
    MasterParams->BuildCaptions();
  LinesCondCaption = LinesFilter->AsCaptionStr();
  // The caption must name the order the statement really uses: LinesSort for 0, AggSort for 1 to
  // 3. Kind 4 takes no order of the user's in SetAggregatedQuery, so its caption is empty.
  const int kind = TransParams.AggKind;
  if (kind == 0)
    LinesOrderCaption = LinesSort->AsCaptionStr(detailDSD);
  else if (kind >= 1 && kind <= 3)
    LinesOrderCaption = AggSort->AsCaptionStr(detailDSD);
  else
    LinesOrderCaption.clear();
}

// The caller must pass the detail definition that belongs to TransParams.AggKind, because the kind
// alone decides which clauses are written into it.
void TInvTransMDRepParams::PrepareQuery(TDataSetDef* masterDSD, TDataSetDef* detailDSD, bool print) {
  SetMasterWhere(masterDSD, print);
  if (TransParams.AggKind == 0)
    SetLinesQuery(detailDSD, print);
  else
    SetAggregatedQuery(detailDSD, print);
  BuildCaptions(masterDSD, detailDSD);
}

// The cast of a null pointer gives null, so these three tests answer false while there is no
// master choice.
bool TInvTransMDRepParams::IsMatMaster() const { return dynamic_cast<const TMstMatParams*>(MasterParams.get()); }
bool TInvTransMDRepParams::IsICMaster() const { return dynamic_cast<const TMstICParams*>(MasterParams.get()); }
bool TInvTransMDRepParams::IsMatSetMaster() const { return dynamic_cast<const TMstMatSetParams*>(MasterParams.get()); }

// Answers true only on proof: a missing row, a null key or an unknown level all give false. The
// column mat_CDC decides when it is there, and the application's lookup by key is the fallback.
bool TInvTransMDRepParams::IsSingleGoodsMaster(TDataSet* master) const {
  if (!IsMatMaster() || !master)
    return false;
  TField* key = master->FindField(QStringLiteral("mat_Key"));
  if (!key || key->IsNull())
    return false;
  // The master's row, read from the goods in the same request, tells
  // whether it has sub-items.
  if (const TField* digits = master->FindField(QStringLiteral("mat_CDC")); digits && !digits->IsNull())
    return digits->AsInteger() == 0;
  QString code;
  int level = 0;
  bool hasChildren = true, known = false;
  const bool found = TVivURParams::App().GetMatCodeLevel(key->AsInteger(), code, level, hasChildren, known);
  // hasChildren means something only when known is set, so both are tested.
  return found && known && !hasChildren;
}

// ---- the families ----

void TInvTransMDRangedParams::DeclarePrintVars(TDataDef* dd) const {
  TInvTransMDRepParams::DeclarePrintVars(dd);
  InvParamsDeclareVars(dd, {{402, MastersCondVar()}, {403, MastersOrderVar()}});
}

// Answers 402 and 403 itself and passes the other numbers to the base class.
void TInvTransMDRangedParams::GetPrintVarValue(int id, QVariant& value) const {
  if (id == 402)
    value = MastersCondCaption;
  else if (id == 403)
    value = MastersOrderCaption;
  else
    TInvTransMDRepParams::GetPrintVarValue(id, value);
}

void TInvTransMDRangedParams::BuildCaptions(TDataSetDef* masterDSD, TDataSetDef* detailDSD) {
  TInvTransMDRepParams::BuildCaptions(masterDSD, detailDSD);
  const TFilterDef* f = MastersFilter();
  // A family may return no filter; the caption is then empty.
  MastersCondCaption = f ? f->AsCaptionStr() : QString();
  MastersOrderCaption = MasterSort->AsCaptionStr(masterDSD);
}

// InitMaster calls a virtual function that is pure in the base, so it has to run here, where the
// override is already in force.
TMatTransParams::TMatTransParams() { InitMaster(); }

std::unique_ptr<TBaseInvMstParams> TMatTransParams::CreateMasterParams() const {
  return std::make_unique<TMstMatParams>();
}

// The unchecked cast rests on CreateMasterParams making exactly this type. The two must be changed
// together, and MasterParams must not be emptied or replaced by another kind; the same holds for
// the other families.
TMstMatParams& TMatTransParams::MatMaster() const { return static_cast<TMstMatParams&>(*MasterParams); }
const char* TMatTransParams::MastersCondVar() const { return "شرايط كالاها"; }
const char* TMatTransParams::MastersOrderVar() const { return "ترتيب كالاها"; }
const TFilterDef* TMatTransParams::MastersFilter() const { return MatMaster().FilterDef; }

TICTransParams::TICTransParams() { InitMaster(); }

std::unique_ptr<TBaseInvMstParams> TICTransParams::CreateMasterParams() const {
  return std::make_unique<TMstICParams>();
}

TMstICParams& TICTransParams::ICMaster() const { return static_cast<TMstICParams&>(*MasterParams); }
const char* TICTransParams::MastersCondVar() const { return "شرايط مراكز"; }
const char* TICTransParams::MastersOrderVar() const { return "ترتيب مراكز"; }
const TFilterDef* TICTransParams::MastersFilter() const { return ICMaster().FilterDef; }

TBatchTransParams::TBatchTransParams() { InitMaster(); }

std::unique_ptr<TBaseInvMstParams> TBatchTransParams::CreateMasterParams() const {
  return std::make_unique<TMstBatchParams>();
}

TMstBatchParams& TBatchTransParams::BatchMaster() const { return static_cast<TMstBatchParams&>(*MasterParams); }
const char* TBatchTransParams::MastersCondVar() const { return "شرايط بچها"; }
const char* TBatchTransParams::MastersOrderVar() const { return "ترتيب بچها"; }
const TFilterDef* TBatchTransParams::MastersFilter() const { return BatchMaster().FilterDef; }

// Derives from the plain base, so this family declares no variables 402 and 403 for its masters.
TMatSetTransParams::TMatSetTransParams() { InitMaster(); }

std::unique_ptr<TBaseInvMstParams> TMatSetTransParams::CreateMasterParams() const {
  return std::make_unique<TMstMatSetParams>();
}

TMstMatSetParams& TMatSetTransParams::MatSetMaster() const { return static_cast<TMstMatSetParams&>(*MasterParams); }

TInvAccDetsTransParams::TInvAccDetsTransParams() { InitMaster(); }

std::unique_ptr<TBaseInvMstParams> TInvAccDetsTransParams::CreateMasterParams() const {
  return std::make_unique<TMstInvAccDetsParams>();
}

// Valid once the constructor has run InitMaster; before that there is no object to refer to.
TMstInvAccDetsParams& TInvAccDetsTransParams::AccDetsMaster() const {
  return static_cast<TMstInvAccDetsParams&>(*MasterParams);
}

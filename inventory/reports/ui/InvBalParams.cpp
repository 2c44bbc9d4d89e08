#include "inventory/reports/ui/InvBalParams.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/InvParams_p.h"
#include "inventory/reports/ui/InvBalDD_DM.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/FilterDef.h"

#include <QRegularExpression>

#include <iterator>
#include <vector>

namespace {

QString ibpText(const char* s) { return QString::fromUtf8(s); }

// The amount fields by pattern kind; the pattern field adds "Pat".
const char* const kIbpAmountFields[InvBalPatternKinds] = {
    "bal_DebAmount",      "bal_CreAmount",      "bal_DebPosAmount",   "bal_CrePosAmount", "bal_DebSUAmount",
    "bal_CreSUAmount",    "bal_DebPosSUAmount", "bal_CrePosSUAmount", "bal_DebPrice",     "bal_CrePrice",
    "bal_DebPosPrice",    "bal_CrePosPrice",    "bal_DebInHand",      "bal_CreInHand",    "bal_DebPosInHand",
    "bal_CrePosInHand",   "bal_DebInDev",       "bal_CreInDev",       "bal_DebPosInDev",  "bal_CrePosInDev",
    "bal_RcvInDev",       "bal_ExtInDev",       "bal_DebRemAmount",   "bal_CreRemAmount", "bal_DebRemSUAmount",
    "bal_CreRemSUAmount", "bal_DebRemPrice",    "bal_CreRemPrice",    "bal_DebRemInHand", "bal_CreRemInHand",
    "bal_DebRemInDev",    "bal_CreRemInDev"};

// The amount columns of the line subquery.
const char* const kIbpLineAmounts[] = {"DebAmount", "CreAmount", "DebPrice", "CrePrice", "DebSUAmount", "CreSUAmount",
                                       "DebInHand", "CreInHand", "DebInDev", "CreInDev", "RcvInDev",    "ExtInDev"};

// The condition of a designed column that restricts nothing.
const char kIbpEveryLine[] = "(tr_Key is not null)";

const QString kIbpZero = QStringLiteral("cast(0 as money)");
const QString kIbpNull = QStringLiteral("cast(NULL as money)");

// The joins of the shared line definition that the balance's own line
// columns read. Every other join (the voucher line's account and details,
// the opposite accounts, the sheet's parties, the users, ...) comes in only
// when a condition or a designed column asks for it. _InvArts stays: its
// inner join keeps out lines without an inventory sheet, as the shared
// definition does; _InvArtKinds may go, every sheet having its kind.
const char* const kIbpLineJoins[] = {"_InvTranses", "_InvArts", "_Arts", "_Mats", "_MatFinPats"};

// The line definition's expression of amount column i of the lines (the
// quantities null without quantity totals), as the shared list writes it.
QString ibpLineAmountSQL(const TDataSetDef* lines, int i, bool withAmounts) {
  const TDDField* f = lines && (withAmounts || i > 1)
                          ? lines->FindField(QStringLiteral("itr_") + QLatin1String(kIbpLineAmounts[i]))
                          : nullptr;
  if (!f)
    return QStringLiteral("cast(NULL as money)");
  return f->SQLExpr.isEmpty() ? f->FieldName : f->SQLExpr;
}

// The text a definition's statement is made of: its fields in use, its
// clauses and the clauses its dataset sends with each request.
QString ibpStatementText(const TDataSetDef* def) {
  QString text = def->WhereClause + QLatin1Char(' ') + def->HavingClause + QLatin1Char(' ') + def->OrderByClause;
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    const TDDField* f = def->Fields()->GetItem(i);
    if (f->Used())
      text += QLatin1Char(' ') + (f->SQLExpr.isEmpty() ? f->FieldName : f->SQLExpr);
  }
  if (const auto* bound = dynamic_cast<const IDefBoundDataSet*>(def->BoundDataSet())) {
    const TRuntimeClauses& o = bound->RuntimeOverrides();
    text += QLatin1Char(' ') + o.WhereStr + QLatin1Char(' ') + o.HavingStr + QLatin1Char(' ') + o.OrderByStr +
            QLatin1Char(' ') + o.StaticSQL;
  }
  return text;
}

QRegularExpression ibpNameRegex(const char* name) {
  return QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(name)),
                            QRegularExpression::CaseInsensitiveOption);
}


// The sum of a line amount of whole numbers (the amounts' own columns,
// never a factor's float) that the rows of goods items (centres, batches)
// add up: an amount, as the lines' are, where PostgreSQL would hand each
// row NUMERICs to add. The zero tells the translation that the line's
// column holds money. Sums that a code's row sums again first stay as they
// are: those few rows gain less than the casts cost.
QString ibpWholeAmountSum(const QString& amount) {
  return QStringLiteral("cast(Sum(%1) + cast(0 as money) as money)").arg(amount);
}

// A line's amount that a unit's factor divides or multiplies (a
// chosen-unit amount) as the float it is in that unit. The translation
// knows no type of the line columns: the amounts are the counts of
// ten-thousandths they store, and the factor's float keeps such a count,
// not always a whole one, that the amount's cast to float turns into
// units. Each line's exact quotient, so that 5 / 3 + 2 / 3 is 2.3333.
QString ibpFactoredAmount(const QString& expr) { return QStringLiteral("cast(%1 as float)").arg(expr); }

bool ibpWholeAmount(const QString& expr) { return !expr.contains(QLatin1String("float"), Qt::CaseInsensitive); }

// The period flag of the line sums (the line select's BalCur column).
const char kIbpPeriodFlag[] = "BalCur";

// The line sums' statement, written once the statement's fields are known
// (as its definition is written): an amount that nothing names is a null,
// which neither server computes per line nor sums; a period flag that
// nothing reads is the constant 1, so that the lines of a goods item are
// summed in one row whatever their dates.
struct TIbpLineSums {
  // The statement, with a mark where each amount of the line select
  // (\x01 and a letter), each sum of an amount (\x02 and a letter) and the
  // line's period flag (\x03) go.
  QString text;
  std::vector<QString> amounts;
  QString periodFlag;
  // The chosen-unit amounts may be null on a line (a goods item without
  // that unit's factor): their sums keep to the period rows they had.
  bool nullableAmounts = false;
  // The rows add the sums up themselves (not summed again by a code first).
  bool rowsSum = false;

  static QString lineMark(size_t i) { return QStringLiteral("\x01") + QChar(char16_t(u'a' + i)); }
  static QString sumMark(size_t i) { return QStringLiteral("\x02") + QChar(char16_t(u'a' + i)); }
  static QString flagMark() { return QStringLiteral("\x03"); }

  QString sql(const QString& statement) const {
    // Asked at every request for the balance: the names are made once.
    static const QRegularExpression flagName = ibpNameRegex(kIbpPeriodFlag);
    static const std::vector<QRegularExpression> amountNames = [] {
      std::vector<QRegularExpression> r;
      for (const char* n : kIbpLineAmounts)
        r.push_back(ibpNameRegex(n));
      return r;
    }();
    const bool all = statement.isNull();
    bool split = all || statement.contains(flagName);
    QString s = text;
    for (size_t i = 0; i < amounts.size(); ++i) {
      const bool read = all || statement.contains(amountNames.at(i));
      // The chosen-unit amounts: 4 and 5.
      if (read && nullableAmounts && (i == 4 || i == 5))
        split = true;
      s.replace(lineMark(i), !read                        ? QStringLiteral("cast(NULL as money)")
                             : ibpWholeAmount(amounts[i]) ? amounts[i]
                                                          : ibpFactoredAmount(amounts[i]));
      const QString name = QLatin1String(kIbpLineAmounts[i]);
      QString sum = QStringLiteral("cast(NULL as money)");
      if (read)
        sum = rowsSum && ibpWholeAmount(amounts[i]) ? ibpWholeAmountSum(name) : QStringLiteral("Sum(%1)").arg(name);
      s.replace(sumMark(i), sum);
    }
    return s.replace(flagMark(), split ? periodFlag : QStringLiteral("1"));
  }
};

void ibpLeanLineJoins(TDataSetDef* lines) {
  for (int i = 0; i < lines->JoinTables()->Count(); ++i) {
    TDSDJoinTable* jt = lines->JoinTables()->GetItem(i);
    bool keep = false;
    for (const char* n : kIbpLineJoins)
      keep = keep || jt->TableName.compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
    jt->AlwaysJoint = keep;
    jt->SetUsed(false);
  }
}

// The adjustments' subquery groups every line that refers to another. The
// balance reads of it the merged amounts and prices, which are constant
// zeros unless returns or adjustments are merged; then, without conditions
// on the remainders or the estimated prices, the line expressions read its
// columns as the nulls an outer join that finds nothing gives (IsNull gives
// the same zero), and the join goes: SQLite would meet the one row of
// nulls once per line. Where anything else names those columns, the lines
// meet that row.
const std::pair<const char*, const char*> kIbpAdjustmentColumns[] = {
    {"DiffKey", "int"},           {"itr_DiffAmount", "money"},       {"itr_DiffRetAmount", "money"},
    {"itr_DiffAdjAmount", "money"}, {"itr_DiffPrice", "money"},        {"itr_DiffInHandDebPos", "money"},
    {"itr_DiffInDevDebPos", "money"}, {"itr_PriceChanges", "money"}, {"itr_DiffEstPrice", "money"}};

QRegularExpression ibpAdjustmentNames() {
  QStringList names;
  for (const auto& [name, type] : kIbpAdjustmentColumns)
    names << QLatin1String(name);
  return QRegularExpression(QStringLiteral("\\b(%1)\\b").arg(names.join(QLatin1Char('|'))),
                            QRegularExpression::CaseInsensitiveOption);
}

QString ibpNoAdjustmentsSQL() {
  QStringList columns;
  for (const auto& [name, type] : kIbpAdjustmentColumns)
    columns << QStringLiteral("cast(NULL as %1) as %2").arg(QLatin1String(type), QLatin1String(name));
  return QStringLiteral("(select %1) Diff").arg(columns.join(QStringLiteral(", ")));
}

const QRegularExpression& ibpAdjustmentNamesOnce() {
  static const QRegularExpression names = ibpAdjustmentNames();
  return names;
}

bool ibpNamesAdjustments(const QString& sql) { return sql.contains(ibpAdjustmentNamesOnce()); }

// A line expression of the definition (no text of the user's) with the
// adjustments' columns as the nulls of the stand-in row. The line
// definition reads each of them as IsNull(column, 0): that is the zero,
// and a zero taken from the end of a difference leaves its left side, so
// that neither server works out "itr_Amount - 0" on every line.
QString ibpWithoutAdjustments(const QString& expr) {
  QString out;
  qsizetype from = 0;
  for (auto it = ibpAdjustmentNamesOnce().globalMatch(expr); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const char* type = nullptr;
    for (const auto& [name, t] : kIbpAdjustmentColumns)
      if (m.capturedView(1).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
        type = t;
    Q_ASSERT(type);
    out += QStringView(expr).mid(from, m.capturedStart() - from);
    out += QStringLiteral("cast(NULL as %1)").arg(QLatin1String(type));
    from = m.capturedEnd();
  }
  out += QStringView(expr).mid(from);
  static const QRegularExpression nullOrZero(QStringLiteral("\\bIsNull\\(cast\\(NULL as \\w+\\), 0\\)"),
                                             QRegularExpression::CaseInsensitiveOption);
  out.replace(nullOrZero, QStringLiteral("0"));
  // " - 0" after an operand and before what ends the difference: the
  // operand was the whole left side (a minus binds no tighter than what
  // stands before it) and the difference equals it.
  static const QRegularExpression minusZero(
      QStringLiteral("(?<=[\\w)]) - 0(?=\\)| else\\b| end\\b| when\\b| then\\b|,)"),
      QRegularExpression::CaseInsensitiveOption);
  return out.replace(minusZero, QString());
}

const char kIbpNoAdjustmentsJoin[] = "1 = 1";

void ibpAlwaysUsed(TDataSetDef* dsd, const char* name, bool on = true) {
  if (!on || !dsd)
    return;
  if (TDDField* f = dsd->FindField(QString::fromLatin1(name)))
    f->AlwaysUsed = true;
}

// The level part of the master's where text of goods or centres.
void ibpLevelCond(QString& where, const char* prefix, int mode, int level, bool ipl) {
  const QString p = QString::fromLatin1(prefix);
  if (mode == 0)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("%1_CDC = 0").arg(p));
  else if (ipl)
    TOrvaVQParams::AddAndCondition(
        where, QStringLiteral("(%1_Level = %2) or ((%1_Level < %2) and (%1_CDC = 0))").arg(p).arg(level));
  else
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("%1_Level = %2").arg(p).arg(level));
}

// The limit conditions: only goods that have the limit judged.
void ibpLimitCond(QString& where, int critCtrl) {
  static const char* const limits[] = {"mat_MinAmount", "mat_CritAmount", "mat_MaxAmount"};
  if (critCtrl >= 1 && critCtrl <= 3)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("IsNull(%1, 0) > 0").arg(QLatin1String(limits[critCtrl - 1])));
}

// Whether the text ends with the period suffix, or holds it followed by
// "_" and a number; the name's stem and the number (-1 for none).
bool ibpPeriodName(const QString& name, const QString& suffix, QString& stem, int& pos) {
  if (name.endsWith(suffix)) {
    stem = name.left(name.size() - suffix.size());
    pos = -1;
    return true;
  }
  const int at = name.lastIndexOf(suffix + QLatin1Char('_'));
  if (at < 0)
    return false;
  bool ok = false;
  const int n = name.mid(at + suffix.size() + 1).toInt(&ok);
  if (!ok || n < 0)
    return false;
  stem = name.left(at);
  pos = n;
  return true;
}

}  // namespace

TInvBalParams::TInvBalParams(int kind) : Kind(kind) {
  for (int i = 0; i < InvBalPatternKinds * InvBalCategories; ++i)
    lists_.push_back(std::make_unique<TIATColCondList>(i));
  const TSettings* s = InvParamsSettings();
  if (!s)
    return;
  switch (Kind) {
    case ibkMat:
      GroupByUnit = s->MatBalGroupByUnit;
      HideNoRemains = s->MatBalHideNoRemains;
      ActivityCtrl = s->MatBalActivityCtrl;
      CritCtrl = s->MatBalCritCtrl;
      IncludePreTranses = s->MatBalIncludePreTranses;
      ReservedOnly = s->MatBalReservedOnly;
      break;
    case ibkMatSet:
      GroupByUnit = s->MatSetBalGroupByUnit;
      HideNoRemains = s->MatSetBalHideNoRemains;
      ActivityCtrl = s->MatSetBalActivityCtrl;
      CritCtrl = s->MatSetBalCritCtrl;
      IncludePreTranses = s->MatSetBalIncludePreTranses;
      ReservedOnly = s->MatSetBalReservedOnly;
      LeftJoin = s->MatSetBalLeftJoin;
      break;
    case ibkCenter:
      GroupByUnit = s->ICBalGroupByUnit;
      HideNoRemains = s->ICBalHideNoRemains;
      ActivityCtrl = s->ICBalActivityCtrl;
      break;
    default:
      GroupByUnit = s->BatchBalGroupByUnit;
      HideNoRemains = s->BatchBalHideNoRemains;
      ActivityCtrl = s->BatchBalActivityCtrl;
      break;
  }
}

TInvBalParams::~TInvBalParams() = default;

void TInvBalParams::Assign(const TInvArtsParams& source) {
  TInvTransParams::Assign(source);
  const auto* s = dynamic_cast<const TInvBalParams*>(&source);
  if (!s)
    return;
  MatLevelMode = s->MatLevelMode;
  MatLevel = s->MatLevel;
  MatIPL = s->MatIPL;
  MatStCode = s->MatStCode;
  MatEndCode = s->MatEndCode;
  MatCodePat = s->MatCodePat;
  SetKey = s->SetKey;
  SetName = s->SetName;
  SetOName = s->SetOName;
  LeftJoin = s->LeftJoin;
  ICLevelMode = s->ICLevelMode;
  ICLevel = s->ICLevel;
  ICIPL = s->ICIPL;
  ICStCode = s->ICStCode;
  ICEndCode = s->ICEndCode;
  ICCodePat = s->ICCodePat;
  BatchStCode = s->BatchStCode;
  BatchEndCode = s->BatchEndCode;
  MatCodePrefix = s->MatCodePrefix;
  ICCodePrefix = s->ICCodePrefix;
  GroupByUnit = s->GroupByUnit;
  HideNoRemains = s->HideNoRemains;
  ActivityCtrl = s->ActivityCtrl;
  CritCtrl = s->CritCtrl;
  IncludePreTranses = s->IncludePreTranses;
  ReservedOnly = s->ReservedOnly;
  TreePosCaption = s->TreePosCaption;
  CodeRangeCaption = s->CodeRangeCaption;
  ActivityCaption = s->ActivityCaption;
  CritCaption = s->CritCaption;
}

void TInvBalParams::AddJoins(TDataSetDef* dsd, bool withPrePeriod) {
  TInvTransParams::AddJoins(dsd, withPrePeriod);
  if (!dsd)
    return;
  if (Kind == ibkCenter && ICLevelMode == 1)
    InvParamsJoin(dsd, "_InvCenters ict", true);
  for (const auto& l : lists_)
    l->AddJoins(dsd);
}

QString TInvBalParams::GetTransSelectList(const TDataSetDef* lineDef) const {
  QString s = QStringLiteral("itr_TransKind, art_Date, art_Num, art_NumInDept, ");
  switch (Kind) {
    case ibkMat:
      s += MatLevelMode == 1 ? QStringLiteral("BalCode = mat_Code, ") : QStringLiteral("BalKey = itr_MatKey, ");
      break;
    case ibkMatSet: s += QStringLiteral("BalCode = mat_Code, "); break;
    case ibkCenter:
      s += ICLevelMode == 1 ? QStringLiteral("BalCode = ict.ic_Code, ") : QStringLiteral("BalKey = itr_InvCenterKey, ");
      break;
    default: s += QStringLiteral("BalKey = itr_InvBatchKey, "); break;
  }
  // A typed null: the units are joined by it.
  s += QStringLiteral("EffUnit = ") +
       (GroupByUnit ? QStringLiteral("mat_Unit, ") : QStringLiteral("cast(NULL as int), "));
  // Only the lists that split the lines are read of them.
  for (const auto& l : lists_)
    if (splitsLines(*l))
      s += l->GetColNumExpr() + QStringLiteral(", ");
  // The period columns read the line's place in the period as a flag, so
  // the lines can be summed before the rows read them.
  s += QStringLiteral("BalCur = %1, ").arg(periodFlagSQL());
  return s + AmountFieldsSQL(lineDef, GroupByUnit);
}

QString TInvBalParams::periodFlagSQL() const {
  const QString c = GetCurrentPeriodCond();
  return c.isEmpty() ? QStringLiteral("1") : QStringLiteral("(case when (%1) then 1 else 0 end)").arg(c);
}

QString TInvBalParams::lineKeysSQL() const {
  // The list without the amounts it ends with.
  const QString all = GetTransSelectList(nullptr);
  const QString amounts = AmountFieldsSQL(nullptr, GroupByUnit);
  Q_ASSERT(all.endsWith(amounts));
  return all.left(all.size() - amounts.size());
}

QString TInvBalParams::lineSumsSQL(const QString& lineQuery, const std::vector<QString>& sumsOf) const {
  QString keys = Kind == ibkMatSet || (Kind == ibkMat && MatLevelMode == 1) || (Kind == ibkCenter && ICLevelMode == 1)
                     ? QStringLiteral("BalCode")
                     : QStringLiteral("BalKey");
  keys += QStringLiteral(", EffUnit, BalCur");
  // Only the lists whose conditions tell lines apart split the sums. A list
  // whose first condition takes every line puts every line at position 0:
  // its column is that constant. A list without conditions is read by no
  // column.
  QString constants;
  for (size_t i = 0; i < lists_.size(); ++i) {
    if (splitsLines(*lists_[i]))
      keys += QStringLiteral(", ColNum%1").arg(i);
    else if (lists_[i]->Count() > 0)
      constants += QStringLiteral(", ColNum%1 = 0").arg(i);
  }
  QString sums;
  for (size_t i = 0; i < std::size(kIbpLineAmounts); ++i)
    sums += QStringLiteral(", %1 = %2").arg(QLatin1String(kIbpLineAmounts[i]), sumsOf.at(i));
  const QString grouped =
      QStringLiteral("select %1%2%3 from (%4) _TSL group by %1").arg(keys, constants, sums, lineQuery);
  const QString lengths = codeLengthsSQL();
  if (lengths.isEmpty())
    return grouped;
  // A row of a code holds the lines whose code begins with it. Each sum is
  // given once for each length of a row's code, its code cut to that
  // length, so that a row meets its sums by an equal code, which both
  // servers match by an index or a hash, where a code range compared every
  // row with every sum. "_" and "%" in a code are only characters.
  // The sums of one cut code are summed again by the same keys, as the
  // lines were: a row meets one sum per unit, period part and column, not
  // one per goods item under its code.
  QString keysOfCut = QStringLiteral("S.EffUnit, S.BalCur");
  for (size_t i = 0; i < lists_.size(); ++i)
    if (lists_[i]->Count() > 0)
      keysOfCut += QStringLiteral(", S.ColNum%1").arg(i);
  QString sumsOfCut;
  for (const char* n : kIbpLineAmounts)
    sumsOfCut += QStringLiteral(", %1 = Sum(S.%1)").arg(QLatin1String(n));
  const QString cut = QStringLiteral("left(S.BalCode, L.BalLen)");
  return QStringLiteral(
             "select BalCode = %1, %2%3 from (%4) S inner join (%5) L on len(S.BalCode) >= L.BalLen group by %1, %2")
      .arg(cut, keysOfCut, sumsOfCut, grouped, lengths);
}

bool TInvBalParams::splitsLines(const TIATColCondList& list) {
  // The line definition reads from the voucher lines: tr_Key is never null
  // on a line, and a condition that restricts nothing is that test.
  return list.Count() > 0 && list.Item(0).GetCondition() != QLatin1String(kIbpEveryLine);
}

QString TInvBalParams::codeLengthsSQL() const {
  QString where;
  switch (Kind) {
    case ibkMat:
      if (MatLevelMode != 1)
        return QString();
      ibpLevelCond(where, "mat", MatLevelMode, MatLevel, MatIPL);
      return QStringLiteral("select distinct BalLen = len(mat_Code) from _Mats where %1").arg(where);
    case ibkMatSet:
      return QStringLiteral(
                 "select distinct BalLen = len(mat_Code) from _MatSetLines inner join _Mats on msl_MatKey = mat_Key "
                 "where msl_SetKey = %1")
          .arg(SetKey);
    case ibkCenter:
      if (ICLevelMode != 1)
        return QString();
      ibpLevelCond(where, "ic", ICLevelMode, ICLevel, ICIPL);
      return QStringLiteral("select distinct BalLen = len(ic_Code) from _InvCenters where %1").arg(where);
    default: return QString();
  }
}

void TInvBalParams::BuildBalanceQuery(TDataSetDef* dsd, const TFilterDef* lineFilter) {
  if (!dsd)
    return;
  // 1-4. The line subquery over a fresh copy of the line definition.
  TDataSetDef* shared = RequireInvCommonDD().dsd_InvTransesComplete;
  TDataSetDef* lines = shared->NewDataSetDef(nullptr);
  QString from, where, prefix;
  TIbpLineSums sums;
  try {
    lines->Assign(shared);
    lines->IsRuntimeCopy = true;
    // The conditions of the lines may name fields whose expressions read
    // joins they do not declare (the opposite account's code reads both
    // opposite lines' accounts), and costs absorbed and factored lines read
    // joins of their own: those keep the shared definition's joins.
    const bool filtered = lineFilter && lineFilter->Conds()->Count() > 0;
    const bool lean = !filtered && CostAbsorbCtrl == 0 && FactoredCtrl == 0;
    if (lean) {
      ibpLeanLineJoins(lines);
      InvParamsJoin(lines, "_MatMinorUnits mmut", SingleUnit);
      // Opening and closing sheets are told by their kind's class.
      InvParamsJoin(lines, "_InvArtKinds", ProcessOpenning && !SingleFY);
    }
    AddJoins(lines, true);
    if (lineFilter)
      where = lineFilter->AsWhereStr(lines, false);
    TInvTransParams::BuildWhere(where, iapBoth);
    // Without adjustments read, the lines meet none: their columns are the
    // nulls an outer join that finds nothing gives.
    TDSDJoinTable* diff = lean && !readsAdjustments() ? lines->FindJoinTable(QStringLiteral("_ITDiff")) : nullptr;
    if (diff) {
      diff->AlwaysJoint = false;
      diff->SetUsed(false);
    }
    if (!where.isEmpty())
      where = QStringLiteral(" where ") + where;
    QString keys = lineKeysSQL();
    from = lines->GetFromClause();
    if (diff && (diff->Used() || ibpNamesAdjustments(from + where + keys))) {
      // Something else reads them: they stay one row of nulls.
      diff->TableSQL = ibpNoAdjustmentsSQL();
      diff->JoinExp = QLatin1String(kIbpNoAdjustmentsJoin);
      diff->AlwaysJoint = true;
      from = lines->GetFromClause();
      diff = nullptr;
    }
    for (int i = 0; i < int(std::size(kIbpLineAmounts)); ++i) {
      QString a = ibpLineAmountSQL(lines, i, GroupByUnit);
      sums.amounts.push_back(diff ? ibpWithoutAdjustments(a) : a);
    }
    // The line select, its period flag and amounts marked.
    const QString flag = QStringLiteral("BalCur = %1, ").arg(periodFlagSQL());
    Q_ASSERT(keys.contains(flag));
    keys.replace(flag, QStringLiteral("BalCur = %1, ").arg(TIbpLineSums::flagMark()));
    sums.periodFlag = periodFlagSQL();
    QString line = QStringLiteral("select ") + keys;
    for (size_t i = 0; i < sums.amounts.size(); ++i)
      line += QStringLiteral("%1%2 = %3")
                  .arg(i > 0 ? QStringLiteral(", ") : QString(), QLatin1String(kIbpLineAmounts[i]),
                       TIbpLineSums::lineMark(i));
    line += QLatin1Char(' ') + from + where;
    std::vector<QString> sumMarks;
    for (size_t i = 0; i < sums.amounts.size(); ++i)
      sumMarks.push_back(TIbpLineSums::sumMark(i));
    sums.text = QStringLiteral("(%1) _TSQ").arg(lineSumsSQL(line, sumMarks));
    sums.nullableAmounts = SingleUnit;
    sums.rowsSum = codeLengthsSQL().isEmpty();
    prefix = lines->SQLPrefix;
  } catch (...) {
    lines->Free();
    throw;
  }
  lines->Free();
  if (!prefix.isEmpty())
    dsd->SQLPrefix = prefix;

  // 5-6. The line subquery's join.
  if (TDSDJoinTable* bt = dsd->FindJoinTable(QStringLiteral("_BT"))) {
    // The rows join the lines' sums by goods (or centre, batch), unit,
    // period and column, not every line: a level row reads a few sums per
    // goods item under its code.
    bt->TableSQL = sums.sql(QString());
    dsd->OnFinalizeJT = [sums](TDSDJoinTable* jt, TDataSetDef* def) {
      if (jt->TableName == QLatin1String("_BT"))
        jt->TableSQL = sums.sql(ibpStatementText(def));
    };
    switch (Kind) {
      case ibkMat:
        bt->JoinExp = MatLevelMode == 1 ? QStringLiteral("BalCode = mat_Code") : QStringLiteral("BalKey = mat_Key");
        break;
      case ibkMatSet: bt->JoinExp = QStringLiteral("BalCode = mat_Code"); break;
      case ibkCenter:
        bt->JoinExp = ICLevelMode == 1 ? QStringLiteral("BalCode = ic_Code") : QStringLiteral("BalKey = ic_Key");
        break;
      default: bt->JoinExp = QStringLiteral("BalKey = ib_Key"); break;
    }
    bt->JoinKind = Kind == ibkMatSet && LeftJoin ? jkLeftOuter : jkInner;
    bt->AlwaysJoint = true;
  }

  if (Kind == ibkMat || Kind == ibkMatSet) {
    // 7. The open request amounts, up to the period end.
    QString r = QStringLiteral("(iptr_State = 0) and (iptr_Confirmed = 1)");
    AddDateRangeCond(r, QStringLiteral("ipart_Date"), PrePeriodStDate, EndDate);
    if (SingleFY)
      AddDateRangeCond(r, QStringLiteral("ipart_Date"), FYDate, FYEndDate());
    if (TDSDJoinTable* bpt = dsd->FindJoinTable(QStringLiteral("_BPT"))) {
      const QString open = QStringLiteral("iptr_Amount - IsNull(PassedAmnt, 0)");
      const QString more = QStringLiteral("(iptr_Amount > IsNull(PassedAmnt, 0))");
      bpt->TableSQL =
          QStringLiteral(
              "(select iptr_MatKey, bal_DebPreAmount = Sum(case when (zsf_TransKindIsExt(iptr_TransKind) = 0) and %1 "
              "then %2 else cast(0 as money) end), bal_CrePreAmount = Sum(case when "
              "(zsf_TransKindIsExt(iptr_TransKind) = 1) and %1 then %2 else cast(0 as money) end), bal_ResAmount = "
              "Sum(case when (iptr_Reserved = 1) and %1 then %2 else cast(0 as money) end) from _InvPreTranses left "
              "outer join (select PassedKey = itr_InvPreTransKey, PassedAmnt = Sum(itr_Amount) from _InvTranses where "
              "itr_InvPreTransKey is not null group by itr_InvPreTransKey) IPT on PassedKey = iptr_Key inner join "
              "_InvPreArts on iptr_InvPreArtKey = ipart_Key where %3 group by iptr_MatKey) _MATPTR")
              .arg(more, open, r);
      bpt->JoinExp = QStringLiteral("iptr_MatKey = mat_Key");
      bpt->JoinKind = jkLeftOuter;
    }
    // 8. What the leaf rows' controls read.
    if (LeafRows()) {
      ibpAlwaysUsed(dsd, "bal_DebPreAmount", IncludePreTranses && CritCtrl != 0);
      ibpAlwaysUsed(dsd, "bal_CrePreAmount", IncludePreTranses && CritCtrl != 0);
      ibpAlwaysUsed(dsd, "bal_ResAmount", ReservedOnly);
      if (GroupByUnit) {
        static const char* const limits[] = {"mat_MinAmount", "mat_CritAmount", "mat_MaxAmount"};
        if (CritCtrl >= 1 && CritCtrl <= 3)
          ibpAlwaysUsed(dsd, limits[CritCtrl - 1]);
      }
    }
  }

  // 9. The chosen unit.
  if (TDDField* su = dsd->FindField(QStringLiteral("bal_SU")))
    su->SQLExpr = SingleUnit ? QString::number(Unit) : QStringLiteral("NULL");

  // 10. The location of the goods in the chosen warehouse; none for all.
  if (Kind == ibkMat || Kind == ibkMatSet)
    if (TDSDJoinTable* mst = dsd->FindJoinTable(QStringLiteral("_MatStock mst")))
      mst->JoinExp = AllStocks ? QStringLiteral("mst.mst_MatKey = -mat_Key")
                               : QStringLiteral("(mst.mst_MatKey = mat_Key) and (mst.mst_StockKey = %1)").arg(Stock);
}

void TInvBalParams::BuildMasterWhere(QString& where) const {
  switch (Kind) {
    case ibkMat:
      ibpLevelCond(where, "mat", MatLevelMode, MatLevel, MatIPL);
      TInvVQParams::AddCodeRangeCond(where, QStringLiteral("mat_Code"), MatStCode, MatEndCode, MatCodePat);
      if (!MatCodePrefix.isEmpty())
        AddAndCondition(where, TVivURParams::SqlLikePrefix(QStringLiteral("mat_Code"), MatCodePrefix));
      if (MatLevelMode == 0 && GroupByUnit)
        ibpLimitCond(where, CritCtrl);
      break;
    case ibkMatSet:
      AddAndCondition(where, QStringLiteral("msl_SetKey = %1").arg(SetKey));
      if (LeftJoin)
        AddAndCondition(where, QStringLiteral("mat_IsService <> 2"));
      if (GroupByUnit)
        ibpLimitCond(where, CritCtrl);
      break;
    case ibkCenter:
      ibpLevelCond(where, "ic", ICLevelMode, ICLevel, ICIPL);
      TInvVQParams::AddCodeRangeCond(where, QStringLiteral("ic_Code"), ICStCode, ICEndCode, ICCodePat);
      if (!ICCodePrefix.isEmpty())
        AddAndCondition(where, TVivURParams::SqlLikePrefix(QStringLiteral("ic_Code"), ICCodePrefix));
      break;
    default:
      if (BatchStCode > 0)
        AddAndCondition(where, QStringLiteral("ib_Code >= %1").arg(BatchStCode));
      if (BatchEndCode > 0)
        AddAndCondition(where, QStringLiteral("ib_Code <= %1").arg(BatchEndCode));
      break;
  }
}

void TInvBalParams::BuildHaving(QString& having) const {
  if (!GroupByUnit)
    return;
  const QString remain = QStringLiteral("Sum(IsNull(DebAmount, 0) - IsNull(CreAmount, 0))");
  if (HideNoRemains)
    AddAndCondition(having, remain + QStringLiteral(" <> 0"));
  if (ActivityCtrl != 0) {
    const QString c = periodFlagCond();
    const QString moved = c.isEmpty()
                              ? QStringLiteral("Sum(IsNull(DebAmount, 0) + IsNull(CreAmount, 0))")
                              : QStringLiteral(
                                    "Sum(case when (%1) then IsNull(DebAmount, 0) + IsNull(CreAmount, 0) else cast(0 "
                                    "as money) end)")
                                    .arg(c);
    AddAndCondition(having, moved + (ActivityCtrl == 1 ? QStringLiteral(" = 0") : QStringLiteral(" > 0")));
  }
  if (!LeafRows())
    return;
  QString b = remain;
  if (IncludePreTranses)
    b += QStringLiteral(" + IsNull(bal_DebPreAmount, 0) - IsNull(bal_CrePreAmount, 0)");
  switch (CritCtrl) {
    case 1: AddAndCondition(having, QStringLiteral("(%1) <= mat_MinAmount").arg(b)); break;
    case 2: AddAndCondition(having, QStringLiteral("(%1) <= mat_CritAmount").arg(b)); break;
    case 3: AddAndCondition(having, QStringLiteral("(%1) >= mat_MaxAmount").arg(b)); break;
    case 4: AddAndCondition(having, QStringLiteral("(%1) <= 0").arg(b)); break;
    default: break;
  }
  if (ReservedOnly)
    AddAndCondition(having, QStringLiteral("IsNull(bal_ResAmount, 0) > 0"));
}

QString TInvBalParams::GetCurrentPeriodCond() const {
  QString c;
  AddDateRangeCond(c, QStringLiteral("art_Date"), StDate, 0);
  if (SingleFY && StArtNum > 0)
    AddAndCondition(c, QStringLiteral("%1 >= %2").arg(NumCol()).arg(StArtNum));
  // Opening stock lines belong to the start of the period.
  if (ProcessOpenning)
    AddAndCondition(c, QStringLiteral("itr_TransKind <> 37"));
  return c;
}

int TInvBalParams::PatternIndexOf(const QString& fieldName) {
  for (int k = 0; k < InvBalPatternKinds; ++k)
    if (fieldName.compare(QLatin1String(kIbpAmountFields[k]) + QStringLiteral("Pat"), Qt::CaseInsensitive) == 0)
      return k;
  return -1;
}

QString TInvBalParams::AmountFieldOf(int patternKind) {
  return patternKind >= 0 && patternKind < InvBalPatternKinds ? QLatin1String(kIbpAmountFields[patternKind])
                                                              : QString();
}

bool TInvBalParams::readsAdjustments() const {
  return MergeRets || MergeAdjAmounts || !GetMergedKindsCond().isEmpty() || TInvTransParams::HideNoRemains ||
         EstPriceCtrl != 15;
}

bool TInvBalParams::nullPeriodColumn(int a, int category) const {
  if (category == 0)
    return false;
  const bool quantity = (a >= 0 && a <= 3) || a == 22 || a == 23;
  const bool chosenUnit = (a >= 4 && a <= 7) || a == 24 || a == 25;
  return (quantity && !GroupByUnit) || (chosenUnit && !SingleUnit);
}

QString TInvBalParams::periodFlagCond() const {
  return GetCurrentPeriodCond().isEmpty() ? QString() : QStringLiteral("BalCur = 1");
}

QString TInvBalParams::periodExpr(int a, int category, const QString& patSQL, bool nullColumn, int pos) const {
  const QString c = periodFlagCond();
  QString e;
  bool constant = false;
  switch (category) {
    case 1:
      if (nullColumn)
        e = kIbpNull;
      else if (!c.isEmpty())
        e = QStringLiteral("(case when (%1) then %2 else cast(0 as money) end)").arg(c, patSQL);
      else
        e = QStringLiteral("(%1)").arg(patSQL);
      constant = nullColumn;
      break;
    case 2:
      if (nullColumn)
        e = kIbpNull;
      else if (!c.isEmpty())
        e = QStringLiteral("(case when not (%1) then %2 else cast(0 as money) end)").arg(c, patSQL);
      else
        e = kIbpZero;
      // Without a period start nothing lies before it.
      constant = nullColumn || c.isEmpty();
      break;
    default: e = QStringLiteral("(%1)").arg(patSQL); break;
  }
  if (constant)
    return e;
  if (pos >= 0)
    e = QStringLiteral("Sum(case when ColNum%1 = %2 then %3 else cast(0 as money) end)")
            .arg(a + InvBalPatternKinds * category)
            .arg(pos)
            .arg(e);
  else
    e = QStringLiteral("Sum") + e;
  // The remainders show no negative sum.
  if (a > 21)
    e = QStringLiteral("(case when %1 > 0 then %1 else cast(0 as money) end)").arg(e);
  return e;
}

void TInvBalParams::UseField(QString& AFieldName, QString& AnSQLExpr, const QString& AnXMLStr, bool& Changed) {
  const int a = PatternIndexOf(AFieldName);
  if (a < 0)
    return;
  if (AnXMLStr.isEmpty()) {
    AnSQLExpr = QStringLiteral("cast(Null as money)");
    AFieldName += QStringLiteral("Null");
    Changed = true;
    return;
  }
  auto cond = std::make_unique<TIATColCond>(AnXMLStr);
  const int category = cond->Category >= 0 && cond->Category < InvBalCategories ? cond->Category : 0;
  const bool nullColumn = nullPeriodColumn(a, category);
  const bool condsActive = cond->CondsActive;
  AFieldName.chop(3);
  if (category == 1)
    AFieldName += QStringLiteral("Cur");
  else if (category == 2)
    AFieldName += QStringLiteral("Pre");
  int pos = -1;
  if (condsActive) {
    TIATColCondList& list = *lists_[size_t(a + InvBalPatternKinds * category)];
    pos = list.IndexOfSame(*cond);
    if (pos < 0)
      pos = list.Add(std::move(cond));
    AFieldName += QStringLiteral("_%1").arg(pos);
  }
  AnSQLExpr = periodExpr(a, category, AnSQLExpr, nullColumn, pos);
  Changed = true;
}

void TInvBalParams::RefreshPeriodFieldSQL(TDataSetDef* dsd) {
  if (!dsd)
    return;
  const TDataSetDef* group = RequireInvBalDD().dsd_DebCreFields;
  for (int i = 0; i < dsd->Fields()->Count(); ++i) {
    TDDField* f = dsd->Fields()->GetItem(i);
    QString stem;
    int pos = -1, category = 0;
    if (ibpPeriodName(f->FieldName, QStringLiteral("Pre"), stem, pos))
      category = 2;
    else if (ibpPeriodName(f->FieldName, QStringLiteral("Cur"), stem, pos))
      category = 1;
    else
      continue;
    const QString patName = stem + QStringLiteral("Pat");
    const int a = PatternIndexOf(patName);
    const TDDField* pat = a >= 0 ? group->FindField(patName) : nullptr;
    if (!pat)
      continue;
    const int list = a + InvBalPatternKinds * category;
    if (pos >= lists_[size_t(list)]->Count())
      continue;
    f->SQLExpr = periodExpr(a, category, pat->SQLExpr, nullPeriodColumn(a, category), pos);
  }
}

void TInvBalParams::MapExcelColumn(const QString& AColName, QString& AFieldName, QString& APatFieldName) {
  InvBalMapPeriodColumn(AColName, "bal_", &PatternIndexOf, &AmountFieldOf, AFieldName, APatFieldName);
}

void TInvBalParams::DeclarePrintVars(TDataDef* dd, int kind) {
  if (!dd)
    return;
  switch (kind) {
    case ibkMat: InvParamsDeclareVars(dd, {{308, "موقعيت در درخت كالاها"}, {309, "محدوده كد كالا"}}); break;
    case ibkMatSet: InvParamsDeclareVars(dd, {{310, "نام مجموعه كالا"}}); break;
    case ibkCenter: InvParamsDeclareVars(dd, {{308, "موقعيت در درخت مراكز"}, {309, "محدوده كد مركز"}}); break;
    default: InvParamsDeclareVars(dd, {{309, "محدوده كد بچ"}}); break;
  }
  const TInvTransParams lines;
  lines.DeclarePrintVars(dd);
  InvParamsDeclareVars(dd, {{311, "كنترل گردش طي دوره"}});
  if (kind == ibkMat || kind == ibkMatSet)
    InvParamsDeclareVars(dd, {{312, "كنترل حدهاي بحراني"}});
}

void TInvBalParams::GetPrintVarValue(int id, QVariant& value) const {
  TInvTransParams::GetPrintVarValue(id, value);
  switch (id) {
    case 308: value = TreePosCaption; break;
    case 309: value = CodeRangeCaption; break;
    case 310: value = SetName; break;
    case 311: value = ActivityCaption; break;
    case 312: value = CritCaption; break;
    default: break;
  }
}

void TInvBalParams::BuildCaptions(bool) {
  // The date caption carries the history start.
  TInvTransParams::BuildCaptions(true);
  switch (Kind) {
    case ibkMat:
      TreePosCaption = TInvVQParams::LevelCaption(MatLevelMode == 1, MatLevel, MatIPL);
      CodeRangeCaption = TInvVQParams::CodeRangeCaption(MatStCode, MatEndCode);
      break;
    case ibkCenter:
      TreePosCaption = TInvVQParams::LevelCaption(ICLevelMode == 1, ICLevel, ICIPL);
      CodeRangeCaption = TInvVQParams::CodeRangeCaption(ICStCode, ICEndCode);
      break;
    case ibkBatch: CodeRangeCaption = TInvVQParams::NumRangeCaption(BatchStCode, BatchEndCode); break;
    default: break;
  }
  static const char* const activity[] = {"انجام نشده است", "فقط موارد راكد (فاقد گردش طي دوره) بازنمايي شدهاند",
                                         "فقط موارد داراي گردش طي دوره بازنمايي شدهاند"};
  ActivityCaption = ibpText(activity[ActivityCtrl >= 0 && ActivityCtrl <= 2 ? ActivityCtrl : 0]);
  static const char* const crit[] = {"انجام نشده است", "براي حداقل موجودي انجام شده است",
                                     "براي نقطه سفارش انجام شده است", "براي حداكثر موجودي انجام شده است",
                                     "فقط كالاهاي فاقد موجودي بازنمايي شدهاند"};
  CritCaption = ibpText(crit[CritCtrl >= 0 && CritCtrl <= 4 ? CritCtrl : 0]);
  if (IncludePreTranses)
    CritCaption += ibpText(" (با احتساب برگههاي درخواست)");
}

QString TInvBalParams::GetChartSubtitle() const {
  switch (Kind) {
    case ibkMat:
    case ibkCenter: return TreePosCaption;
    case ibkMatSet: return SetName;
    default: return CodeRangeCaption;
  }
}

QString InvBalPrefixJoin(const char* codeColumn) {
  return QStringLiteral("(BalCode >= %1) and (BalCode < %1 + '%2')")
      .arg(QLatin1String(codeColumn), QString::fromUcs4(U"\U0010FFFF", 1));
}

bool InvBalPeriodName(const QString& name, const QString& suffix, QString& stem, int& pos) {
  return ibpPeriodName(name, suffix, stem, pos);
}

void InvBalMapPeriodColumn(const QString& colName, const char* prefix, int (*patternIndexOf)(const QString&),
                           QString (*amountFieldOf)(int), QString& fieldName, QString& patFieldName) {
  if (!fieldName.isEmpty())
    return;
  QString suffix;
  if (colName.endsWith(QLatin1String("Cur"), Qt::CaseInsensitive))
    suffix = QStringLiteral("Cur");
  else if (colName.endsWith(QLatin1String("Pre"), Qt::CaseInsensitive))
    suffix = QStringLiteral("Pre");
  else
    return;
  patFieldName = QLatin1String(prefix) + colName.left(colName.size() - 3) + QStringLiteral("Pat");
  const int a = patternIndexOf(patFieldName);
  if (a < 0) {
    patFieldName.clear();
    fieldName.clear();
    return;
  }
  fieldName = amountFieldOf(a) + suffix;
}

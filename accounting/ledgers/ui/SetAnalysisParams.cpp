/*
 * Turns the columns placed on a set analysis report into one SQL statement and fills in the line
 * sums afterwards. UseColumnField registers each column with the generator of its amount field and
 * renames the field after the column's number. SetDetailTableSQL writes the statement with
 * placeholders, and ApplyColumnExprs replaces them from the registered columns, so it needs both
 * the text and the columns in place. TSetAnalysisSumLineCalcer then runs over the rows read and
 * adds up the columns marked to count. The column numbers held in the generators tie all these
 * steps together.
 */
#include "accounting/ledgers/ui/SetAnalysisParams.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/ledgers/ui/SetMemberJoin.h"
#include "accounting/ledgers/ui/TransMDRep.h"
#include "client/ui/ATTagsDef.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/XMLUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Forms.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/WaitForm.h"

#include <climits>

namespace {

// A code or pattern a literal of the definitions' SQL can carry: no NUL,
// and no bracket, which the other database's LIKE would read as a class.
bool fitsLiteral(const QString& s) {
  for (QChar c : s)
    if (c.unicode() == 0 || c == QLatin1Char('[') || c == QLatin1Char(']'))
      return false;
  return true;
}

bool hasWildcard(const QString& s) { return s.contains(QLatin1Char('%')) || s.contains(QLatin1Char('_')); }

QString quoted(const QString& s) { return TOrvaVQParams::QuotedText(s); }

// Each non-empty part in parentheses, joined by the operator.
QString joined(const QStringList& parts, bool orJoin) {
  QString out;
  for (const QString& p : parts)
    if (orJoin)
      TOrvaVQParams::AddOrCondition(out, p);
    else
      TOrvaVQParams::AddAndCondition(out, p);
  return out;
}

// One text per chosen detail level (bit n-1 for level n).
template <class F>
QStringList perLevel(int levels, F part) {
  // Levels of 5 give the parts for n = 1 and n = 3. With no bit set the list is empty, joined
  // returns an empty text and the caller adds no condition.
  QStringList out;
  for (int n = 1; n <= 5; ++n)
    if (levels & (1 << (n - 1)))
      out << part(n);
  return out;
}

QString detCode(int n) { return QStringLiteral("d%1.det_Code").arg(n); }

// "= code" without a wildcard, else a LIKE of the pattern.
QString codeMatch(const QString& column, const QString& pattern) {
  return hasWildcard(pattern) ? SetAnalysisLike(column, pattern) : QStringLiteral("%1 = %2").arg(column, quoted(pattern));
}

// Both ends are included and codes compare as text, not as numbers: in a range from 1001 to 1005,
// code 10051 sorts after 1005 and falls outside.
QString rangeCond(const QString& column, const QString& from, const QString& to) {
  return joined({QStringLiteral("%1 >= %2").arg(column, quoted(from)), QStringLiteral("%1 <= %2").arg(column, quoted(to))},
                false);
}

}  // namespace

// The position found here is also the index into gens_, so the order of SetAnalysisComponentFields
// and the generators must stay the same.
int SetAnalysisComponentIndex(const QString& fieldName) {
  for (int i = 0; i < 4; ++i)
    if (fieldName.compare(QLatin1String(SetAnalysisComponentFields[i]), Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

QString SetAnalysisLike(const QString& column, const QString& pattern) {
  // The backslash is named as the escape character, so one in the code has to be doubled to stand
  // for itself: a\b becomes a\\b. Percent and underscore are left as they are and keep working as
  // wildcards.
  QString escaped = pattern;
  escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  return QStringLiteral("%1 like %2 escape '\\'").arg(column, quoted(escaped));
}

// ---- column definitions ----

bool TFieldParams::ReadFromXML(const QString& xml, bool detailSet) {
  TDOMDocument doc;
  if (xml.trimmed().isEmpty() || !doc.loadXML(xml))
    return false;
  const TDOMNode root = doc.documentElement();
  if (root.isNull())
    return false;
  // Everything is read into a local object and copied over only at the end, so a failure part way
  // leaves this object unchanged.
  TFieldParams p;
  p.FieldKind = GetXMLAttrInt(root, QStringLiteral("XMLFieldKind"));
  const bool kindOk = detailSet ? (p.FieldKind >= sfkOneCode && p.FieldKind <= sfkOthersWithDet) ||
                                      p.FieldKind == sfkLineSum
                                : p.FieldKind >= sfkOneCode && p.FieldKind <= sfkLineSum;
  if (!kindOk)
    return false;
  p.Code = GetXMLAttrStr(root, QStringLiteral("XMLCode"));
  p.StCode = GetXMLAttrStr(root, QStringLiteral("XMLStCode"));
  p.EndCode = GetXMLAttrStr(root, QStringLiteral("XMLEndCode"));
  p.DetCodePattern = GetXMLAttrStr(root, QStringLiteral("XMLDetCodePattern"));
  p.AccCodePattern = GetXMLAttrStr(root, QStringLiteral("XMLAccCodePattern"));
  // All five texts are tested, also those the kind does not use, since any of them may end up in a
  // condition.
  for (const QString* s : {&p.Code, &p.StCode, &p.EndCode, &p.DetCodePattern, &p.AccCodePattern})
    if (!fitsLiteral(*s))
      return false;
  p.HasEffOnSumLine = GetXMLAttrBool(root, QStringLiteral("XMLHasEffOnSumLine"));
  TATTagsDef::ReadTagConds(root, p.TransTags.data(), p.AccTags.data());
  *this = p;
  return true;
}

// Decides whether two placed controls can share one column. Conditions on tags that are not
// enabled are passed over because TagConditions would not write them either; without tag
// definitions the kind and the texts decide alone.
bool TFieldParams::SameAs(const TFieldParams& o, const TATTagsDef* tags) const {
  if (FieldKind != o.FieldKind || Code != o.Code || StCode != o.StCode || EndCode != o.EndCode ||
      DetCodePattern != o.DetCodePattern || AccCodePattern != o.AccCodePattern)
    return false;
  if (!tags)
    return true;
  for (int n = 1; n <= TransTagCount; ++n)
    if (const TATTag* t = tags->TransTags()->GetTag(n); t && t->Enabled && TransTags[n - 1] != o.TransTags[n - 1])
      return false;
  for (int n = 1; n <= AccTagCount; ++n)
    if (const TATTag* t = tags->AccTags()->GetTag(n); t && t->Enabled && AccTags[n - 1] != o.AccTags[n - 1])
      return false;
  return true;
}

// ---- column generators ----

int TColNumExprGen::FindColumn(const TFieldParams& params) const {
  for (int i = 0; i < Count(); ++i)
    if (columns_[size_t(i)]->SameAs(params, tags_))
      return i;
  return -1;
}

// The number is the position in the list and becomes part of field names and SQL, so entries may
// only be appended, never moved or removed singly.
int TColNumExprGen::AddColumn(std::unique_ptr<TFieldParams> params) {
  if (params->IsLineSum())
    HasSumLine = true;
  columns_.push_back(std::move(params));
  return Count() - 1;
}

// Numbering starts again at 0 after this, so field names and SQL made from the earlier numbers no
// longer fit.
void TColNumExprGen::Clear() {
  columns_.clear();
  HasSumLine = false;
}

// The SQL case takes the first branch that holds, so a line matching columns 0 and 2 counts in
// column 0 only. This also means that columns for the remaining lines must be registered after the
// more specific ones.
QString TColNumExprGen::BuildColNumExpr(int detLevels) const {
  QString clauses;
  for (int i = 0; i < Count(); ++i) {
    const TFieldParams& p = Column(i);
    // A line sum has no condition but still uses up a number: with a line sum at position 1, the
    // branches yield 0 and 2. UseColumnField names the fields by the same positions, so the
    // numbers must not be closed up.
    if (p.IsLineSum())
      continue;
    QString cond = ColumnCondition(p, detLevels);
    // A column without any condition takes every line left to it.
    if (cond.isEmpty())
      cond = QStringLiteral("1 = 1");
    clauses += QStringLiteral(" when %1 then %2").arg(cond).arg(i);
  }
  if (clauses.isEmpty())
    return QString();
  return QStringLiteral("%1ColNum = (case%2 else null end)").arg(FieldName, clauses);
}

// A negative tag value counts as read too, since it is tested as null. The bits must cover every
// line tag TagConditions uses, or the condition would refer to a tag that the grouped sums do not
// carry.
int TColNumExprGen::LineTags() const {
  int out = 0;
  if (!tags_)
    return out;
  for (int i = 0; i < Count(); ++i) {
    const TFieldParams& p = Column(i);
    if (p.IsLineSum())
      continue;
    for (int n = 1; n <= TransTagCount; ++n)
      if (const TATTag* t = tags_->TransTags()->GetTag(n); t && t->Enabled && p.TransTags[n - 1] != 0)
        out |= 1 << (n - 1);
  }
  return out;
}

QString TColNumExprGen::TagConditions(const TFieldParams& p) const {
  QString out;
  if (!tags_)
    return out;
  // A negative value asks for a missing tag and a positive one for that value; zero means no
  // condition and is skipped before this is called.
  auto cond = [](const QString& expr, int value) {
    return value < 0 ? QStringLiteral("%1 is null").arg(expr) : QStringLiteral("%1 = %2").arg(expr).arg(value);
  };
  for (int n = 1; n <= TransTagCount; ++n) {
    const TATTag* t = tags_->TransTags()->GetTag(n);
    const int v = p.TransTags[n - 1];
    if (!t || !t->Enabled || v == 0)
      continue;
    QString expr = QStringLiteral("tr_Tag%1").arg(n);
    // A line without its own tag takes the parallel one of its account. With tag 2 paired to
    // account tag 4 and value 3 the test is IsNull(tr_Tag2, ac.acc_Tag4) = 3; a negative value
    // then needs both to be null.
    if (t->ParallelTagNum >= 1 && t->ParallelTagNum <= AccTagCount)
      expr = QStringLiteral("IsNull(%1, ac.acc_Tag%2)").arg(expr).arg(t->ParallelTagNum);
    AddAndCondition(out, cond(expr, v));
  }
  for (int n = 1; n <= AccTagCount; ++n) {
    const TATTag* t = tags_->AccTags()->GetTag(n);
    const int v = p.AccTags[n - 1];
    if (t && t->Enabled && v != 0)
      AddAndCondition(out, cond(QStringLiteral("ac.acc_Tag%1").arg(n), v));
  }
  return out;
}

// The detail test, the account pattern and the tags are joined by AND. Inside the detail test the
// chosen levels are alternatives, so a match at any one of them is enough, except where the
// absence of details is asked for.
QString TAccSetDetColNumExprGen::ColumnCondition(const TFieldParams& p, int levels) const {
  QString det;
  switch (p.FieldKind) {
    case sfkOneCode:
      // The code is a prefix: 1001 also takes 100105. For levels 1 and 3 the test is on
      // d1.det_Code or d3.det_Code.
      det = joined(perLevel(levels, [&](int n) { return SetAnalysisLike(detCode(n), p.Code + QLatin1Char('%')); }), true);
      break;
    case sfkCodeRange:
      det = joined(perLevel(levels, [&](int n) { return rangeCond(detCode(n), p.StCode, p.EndCode); }), true);
      break;
    case sfkCodePattern:
      det = joined(perLevel(levels, [&](int n) { return codeMatch(detCode(n), p.DetCodePattern); }), true);
      break;
    case sfkOthersWithDet:
      det = joined(perLevel(levels, [](int n) { return QStringLiteral("tr_Det%1Key is not null").arg(n); }), true);
      break;
    case sfkOthersWithoutDet:
      // Here the levels are joined by AND, because a line is without details only if each chosen
      // level is null. With OR, a line with a detail at level 1 but none at level 3 would be taken
      // too.
      det = joined(perLevel(levels, [](int n) { return QStringLiteral("tr_Det%1Key is null").arg(n); }), false);
      break;
    case sfkAllOfAcc:
      // A non-empty account pattern is added below for each kind, and it can only hold for a line
      // with an account, so the null test is needed just without one.
      if (p.AccCodePattern.isEmpty())
        det = QStringLiteral("tr_AccKey is not null");
      break;
    default: break;
  }
  QString out;
  AddAndCondition(out, det);
  if (!p.AccCodePattern.isEmpty())
    AddAndCondition(out, SetAnalysisLike(QStringLiteral("ac.acc_Code"), p.AccCodePattern));
  AddAndCondition(out, TagConditions(p));
  return out;
}

// The mirror of the account-set version: the kind chooses accounts, and the detail pattern narrows
// them further.
QString TDetSetAccColNumExprGen::ColumnCondition(const TFieldParams& p, int levels) const {
  const QString acc = QStringLiteral("ac.acc_Code");
  QString cond;
  switch (p.FieldKind) {
    case sfkOneCode: cond = SetAnalysisLike(acc, p.Code + QLatin1Char('%')); break;
    case sfkCodeRange: cond = rangeCond(acc, p.StCode, p.EndCode); break;
    case sfkCodePattern: cond = codeMatch(acc, p.AccCodePattern); break;
    case sfkOthersWithDet:
      if (p.DetCodePattern.isEmpty())
        cond = QStringLiteral("tr_AccKey is not null");
      break;
    default: break;
  }
  QString out;
  AddAndCondition(out, cond);
  // The detail pattern works as a prefix here, with the wildcard appended, and may match at any of
  // the chosen levels. For pattern 20 and level 2 the test is d2.det_Code like '20%'.
  if (!p.DetCodePattern.isEmpty())
    AddAndCondition(out, joined(perLevel(levels, [&](int n) {
                                  return SetAnalysisLike(detCode(n), p.DetCodePattern + QLatin1Char('%'));
                                }),
                                true));
  AddAndCondition(out, TagConditions(p));
  return out;
}

// ---- parameters ----

TBaseSetAnalysisParams::TBaseSetAnalysisParams(TDataDef* dataDef, TDataSetDef* linesDSD, int imageIndex,
                                               int formIndex)
    : TBaseTransMDRepParams(dataDef, linesDSD, true, imageIndex, formIndex) {
  // A set prints its block even without a member row, whatever the
  // user's setting, which is left as it is.
  ForcePrintEmptyMasters();
}

TBaseSetAnalysisParams::~TBaseSetAnalysisParams() = default;

TMstSetParams& TBaseSetAnalysisParams::MasterParams() {
  // Created on first use, because the virtual factory cannot reach the derived class while the
  // base constructor is running. The generators are created late for the same reason.
  if (!master_)
    master_ = CreateMasterParams();
  return *master_;
}

TColNumExprGen& TBaseSetAnalysisParams::Generator(int index) {
  // The checked access throws for an index outside 0 to 3 before the name array is read with it.
  auto& g = gens_.at(size_t(index));
  if (!g)
    g = CreateColNumExprGen(QString::fromLatin1(SetAnalysisComponentFields[index]));
  return *g;
}

std::array<TColNumExprGen*, 4> TBaseSetAnalysisParams::Generators() {
  return {&Generator(0), &Generator(1), &Generator(2), &Generator(3)};
}

// membersWhere_ is filled by SetSQLPrefix, so that must have run before. The text ends in a space
// because the group by clause follows it directly.
QString TBaseSetAnalysisParams::BuildLinesWhere() {
  QString where = SetReportFilterWhere(DetFilter());
  AddAndCondition(where, membersWhere_);
  QString art;
  AddArtWhere(art);
  AddAndCondition(where, art);
  return where.isEmpty() ? QString() : QStringLiteral("Where ") + where + QLatin1Char(' ');
}

void TBaseSetAnalysisParams::AddArtWhere(QString& where) { ArtParams().AddTransWhere(where); }

void TBaseSetAnalysisParams::UseColumnField(QString& fieldName, QString& sqlExpr, const QString& xmlData,
                                            bool& changed) {
  const int index = SetAnalysisComponentIndex(fieldName);
  if (index < 0)
    return;
  TColNumExprGen& g = Generator(index);
  // Names are built from the generator's own spelling, as the incoming field name was matched
  // without regard to case.
  const QString base = g.FieldName;
  changed = true;
  auto p = std::make_unique<TFieldParams>();
  // No conditions, or conditions that cannot be read: a column of NULLs.
  if (!p->ReadFromXML(xmlData, detailSet_)) {
    // The cast gives the empty column a money type. All such columns of one amount field share the
    // same name, since they need no number to tell them apart.
    sqlExpr = QStringLiteral("cast(Null as money)");
    fieldName = base + QStringLiteral("Null");
    return;
  }
  // Read now, because p may be moved into the generator below and is null after that.
  const bool lineSum = p->IsLineSum();
  int number = g.FindColumn(*p);
  // Controls with equal conditions share one numbered field. The flag is only ever switched on
  // here, so the column counts in the line sum as soon as one of its controls asks for it.
  if (number >= 0) {
    if (p->HasEffOnSumLine)
      g.Column(number).HasEffOnSumLine = true;
  } else {
    number = g.AddColumn(std::move(p));
  }
  if (lineSum) {
    g.HasSumLine = true;
    fieldName = base + QStringLiteral("Sum");
    return;
  }
  // A row tagged with another column's number, or with none, adds 0, so the sum of a column
  // without matching lines is 0 and not null.
  sqlExpr = QStringLiteral("Sum(case when %1ColNum = %2 then %3 else 0 end)").arg(base, QString::number(number), sqlExpr);
  fieldName = base + QString::number(number);
}

// Call this after SetDetailTableSQL and once the columns are registered. It replaces the
// placeholders for good, so a column added later needs the statement built anew.
void TBaseSetAnalysisParams::ApplyColumnExprs(TDataSetDef* linesDef) {
  QStringList parts;
  int lineTags = 0;
  for (int i = 0; i < 4; ++i) {
    TColNumExprGen& g = Generator(i);
    if (g.Count() == 0)
      continue;
    const QString e = g.BuildColNumExpr(GetDetLevels());
    if (!e.isEmpty())
      parts << e;
    lineTags |= g.LineTags();
  }
  // Without numbered columns a constant takes the place, since the select list has a comma before
  // and after the placeholder.
  const QString bigCase = parts.isEmpty() ? QStringLiteral("BigCase = -1") : parts.join(QStringLiteral(", "));
  linesDef->TableSQL.replace(QStringLiteral("<BigCase>"), bigCase);
  // The line tags the conditions read are kept apart in the sums.
  QString tagKeys;
  // Bits for tags 2 and 3 give "tr_Tag2, tr_Tag3, ", each with its comma because tr_AccKey
  // follows. The replacement reaches both places where the keys stand, the select list and the
  // group by, which have to agree.
  for (int n = 1; n <= TransTagCount; ++n)
    if (lineTags & (1 << (n - 1)))
      tagKeys += QStringLiteral("tr_Tag%1, ").arg(n);
  linesDef->SQLPrefix.replace(QStringLiteral("<SumTags>"), tagKeys);
  // A derived table with a row limit stays one, so that the column numbers
  // are worked out once for each of its rows; merged into the grouping, a
  // number's conditions would be repeated in every sum that reads it
  // (PostgreSQL does).
  linesDef->TableSQL.replace(QStringLiteral("<ColNumsOnce>"),
                             parts.isEmpty() ? QString() : QStringLiteral("top %1 ").arg(INT_MAX));
  // Line-sum fields leave the SQL and become calculated fields on the client, to be filled by
  // TSetAnalysisSumLineCalcer. Fields not present in this dataset are passed over.
  for (const char* name : SetAnalysisComponentFields)
    if (TDDField* f = linesDef->FindField(QString::fromLatin1(name) + QStringLiteral("Sum"))) {
      f->SetKind(dfkCltIntCalc);
      f->SQLExpr.clear();
      f->IsAggregate = false;
    }
}

QString TBaseSetAnalysisParams::JoinClause(const TDSDJoinTable* j) {
  return QString::fromLatin1(j->JoinKind == jkLeftOuter ? "left outer join " : "inner join ") + j->TableName +
         QStringLiteral(" on ") + j->JoinExp + QLatin1Char(' ');
}

void TBaseSetAnalysisParams::StepMaster(bool forward) { MasterParams().StepMaster(forward); }

void TBaseSetAnalysisParams::SetScreenMasterWhere(TDataSetDef* masterDef) {
  QString where;
  MasterParams().AddMasterWhere(where, false);
  masterDef->WhereClause = where;
}

void TBaseSetAnalysisParams::SetPrintMasterWhere(TDataSetDef* masterDef) { SetScreenMasterWhere(masterDef); }

// The default order is added after the user's own sort, so it settles ties.
void TBaseSetAnalysisParams::SetDetailOrderBy(TDataSetDef* linesDef) {
  QString order = DetSort()->AsOrderStr(linesDef, false, true);
  AddDefaultOrder(order);
  linesDef->OrderByClause = order;
  for (QString field : order.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    // Cuts the direction off, so "acc_Code desc" becomes acc_Code. The field is then marked as
    // used so that the statement can sort by it; names the dataset does not know are skipped.
    field = field.trimmed().section(QLatin1Char(' '), 0, 0);
    if (linesDef->FindField(field))
      linesDef->UseField(field, nullptr, QString());
  }
}

void TBaseSetAnalysisParams::SetDetailTableSQL(TDataSetDef* linesDef) {
  // The set is checked before any SQL depends on it. SetSQLPrefix comes next because it fills the
  // members texts read below and begins the list of table expressions that _SetSums is appended
  // to.
  CheckMaster();
  SetSQLPrefix(linesDef);
  // The lines covered by a member, summed by what the ties to the members
  // and the column conditions read: the account, the chosen levels' details
  // and the tags of the columns. The sums of a million lines then come from
  // one pass that keeps a row per such group, the conditions are tested on
  // those rows, and a line's sum meets its members by key.
  // The account comes last among the keys: PostgreSQL, which sorts a
  // grouping by its keys in their written order, would otherwise find the
  // sorted sums ready for a merge join to the members by account, and on its
  // estimate of a tenth of the lines sorted a million on disk instead of
  // hashing them.
  const int levels = GetDetLevels();
  // Levels 1 and 3 give the keys tr_Det1Key, tr_Det3Key and the joins d1 and d3. The outer joins
  // keep sums without a detail, which the columns for lines without details rely on.
  QString keys, dets;
  for (int n = 1; n <= 5; ++n)
    if (levels & (1 << (n - 1))) {
      keys += QStringLiteral("tr_Det%1Key, ").arg(n);
      dets += QStringLiteral("left outer join _Dets d%1 on s.tr_Det%1Key = d%1.det_Key ").arg(n);
    }
  keys += QStringLiteral("<SumTags>tr_AccKey");
  // All four texts go in with one arg call, so a percent sign in a pattern of the where text is
  // not taken for a place marker. The joins and the where text bring their own trailing space.
  linesDef->SQLPrefix +=
      QStringLiteral(", _SetSums as (select %1, Sum(tr_Deb) as tr_Deb, Sum(tr_Cre) as tr_Cre from %2 %3%4group by %1)")
          .arg(keys, ArtParams().GetTransesBySWSource(), BuildJoins(linesDef), BuildLinesWhere());
  // The column numbers are worked out inside this derived table so that the outer sums can refer
  // to them by name. Its two placeholders wait for ApplyColumnExprs.
  linesDef->TableSQL =
      QStringLiteral("(Select <ColNumsOnce>") + GetSelectList() + QStringLiteral(", <BigCase>, tr_Deb, tr_Cre from ") +
      membersSource_ + QStringLiteral(" inner join _Accs ac on s.tr_AccKey = ac.acc_Key ") + dets +
      (membersTie_.isEmpty() ? QString() : QStringLiteral("where ") + membersTie_) + QStringLiteral(") X ");
}

void TBaseSetAnalysisParams::AssignParams(const TBaseTransMDRepParams& source) {
  // The forced print option stays forced and out of the user's settings.
  TBaseTransMDRepParams::AssignParams(source);
  // The set is copied only if the source is a set analysis that has created its master parameters;
  // otherwise the current choice stays.
  if (auto* o = dynamic_cast<const TBaseSetAnalysisParams*>(&source); o && o->master_)
    MasterParams().Assign(*o->master_);
}

// ---- line sums ----

TSetAnalysisSumLineCalcer::TSetAnalysisSumLineCalcer(TWaitForm* wait, TDataSet* lines,
                                                     const std::array<TColNumExprGen*, 4>& gens)
    : wait_(wait), lines_(lines), gens_(gens) {}

void TSetAnalysisSumLineCalcer::Run() {
  if (!lines_ || !lines_->Active() || lines_->IsEmpty())
    return;
  auto* cds = dynamic_cast<TClientDataSet*>(lines_);
  // The sums are derived values, so posting them should not fill the change log.
  if (cds)
    cds->SetLogChanges(false);
  // Per generator with a line sum: its line-sum field and the fields of
  // the columns that count in it.
  struct Binding {
    TField* sum = nullptr;
    std::vector<TField*> parts;
  };
  std::vector<Binding> bound;
  for (TColNumExprGen* g : gens_) {
    if (!g)
      continue;
    // The line sum may stand before or after the columns it adds up, so all entries are gone
    // through first. A generator whose line-sum field is not in the dataset is dropped.
    Binding b;
    for (int i = 0; i < g->Count(); ++i) {
      const TFieldParams& p = g->Column(i);
      if (p.IsLineSum())
        b.sum = lines_->FindField(g->FieldName + QStringLiteral("Sum"));
      else if (p.HasEffOnSumLine)
        if (TField* f = lines_->FindField(g->FieldName + QString::number(i)))
          b.parts.push_back(f);
    }
    if (b.sum)
      bound.push_back(std::move(b));
  }
  if (bound.empty())
    return;
  const bool readOnly = lines_->ReadOnly;
  lines_->ReadOnly = false;
  lines_->DisableControls();
  // Puts the dataset back on every way out, also when an exception ends the loop: an open edit is
  // cancelled first, then the read-only state and the bound controls are restored.
  struct Restore {
    TDataSet* ds;
    bool readOnly;
    ~Restore() {
      if (ds->Active() && ds->State() != TDataSetState::dsBrowse)
        ds->Cancel();
      ds->ReadOnly = readOnly;
      ds->EnableControls();
    }
  } restore{lines_, readOnly};
  const int count = lines_->RecordCount();
  if (wait_)
    StartWaitCalc(wait_, SCalcFinalProcessing, count);
  int row = 0;
  for (lines_->First(); !lines_->Eof(); lines_->Next()) {
    lines_->Edit();
    for (const Binding& b : bound) {
      // Counting columns with 150 and 50 give 200; a line sum without any counting column is set
      // to zero rather than left as it was.
      Currency total;
      for (TField* f : b.parts)
        total += ServerSumAmount(f);
      b.sum->SetAsCurrency(total);
    }
    lines_->Post();
    ++row;
    if (wait_) {
      // Cancelling leaves by an exception, after the current row is posted. Rows already done keep
      // their sums, the later ones are not calculated.
      if (wait_->Cancelled())
        Abort();
      // Progress and messages are handled at rows 1, 6, 11 and so on, to keep the window
      // responsive without paying for it on each row.
      if (row % 5 == 1) {
        wait_->SetProgress(count, row);
        ProcessMessages();
      }
    }
  }
  lines_->First();
}

void RunSumLineCalcer(TWaitForm* wait, TDataSet* lines, const std::array<TColNumExprGen*, 4>& gens) {
  TSetAnalysisSumLineCalcer(wait, lines, gens).Run();
}

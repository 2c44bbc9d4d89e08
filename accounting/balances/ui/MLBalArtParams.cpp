/*
 * Builds the SQL text that sums voucher lines by chosen accounts, details and tags. The base class
 * keeps the code ranges and tag columns and makes the FROM and WHERE parts, which the two derived
 * classes wrap in their own grouping. TMLBalArtParams adds conditional amount columns: UseColField
 * has to register them before HelperCmd writes the statement, since HelperCmd reads the lists it
 * fills. TAPBalArtParams groups by account and lets the masks of the account's pattern decide
 * which details and tags stay apart.
 */
#include "accounting/balances/ui/MLBalArtParams.h"

#include "accounting/ledgers/ui/TransList.h"
#include "client/Settings.h"
#include "client/TextFilters.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/FilterDef.h"

#include <QStringList>

namespace {

// The account tag line tag n defines (0 none).
int parallelTagOf(int n) {
  // A missing definition or tag also gives 0, so callers treat it as a tag without an account
  // counterpart.
  const TATTagsDef* def = TMLBalCond::TagsDef();
  const TATTag* tag = def ? def->TransTags()->GetTag(n) : nullptr;
  return tag ? tag->ParallelTagNum : 0;
}

bool transTagEnabled(int n) {
  const TATTagsDef* def = TMLBalCond::TagsDef();
  const TATTag* tag = def ? def->TransTags()->GetTag(n) : nullptr;
  return tag && tag->Enabled;
}

// The pairs of name and expression a source brings into the grouped
// statement, %1 the detail number.
struct TSourcePair {
  // In the tables below the first row must be the key, because HelperCmd groups by it and joins
  // the other rows afterwards as texts.
  const char* name;
  const char* expr;
};
const TSourcePair AccPairs[] = {
    {"mlb_AccKey", "tr_AccKey"},           {"mlb_AccCode", "ac.acc_Code"},
    {"mlb_AccName", "ac.acc_Name"},        {"mlb_AccOCode", "ac.acc_OCode"},
    {"mlb_AccOName", "ac.acc_OtherName"},  {"mlb_AccParentKey", "ac.acc_ParentKey"},
    {"mlb_AccLevel", "ac.acc_Level"},      {"mlb_AccGovCode", "ac.acc_GovCode"},
    {"mlb_AccGovDesc", "ac.acc_GovDesc"},  {"mlb_AccShaba", "ac.acc_Shaba"},
    {"mlb_AccGovAccCode", "ac.acc_GovAccCode"},
};
const TSourcePair DetPairs[] = {
    {"mlb_Det%1Key", "tr_Det%1Key"},          {"mlb_Det%1Code", "d%1.det_Code"},
    {"mlb_Det%1Name", "d%1.det_Name"},        {"mlb_Det%1OName", "d%1.det_OtherName"},
    {"mlb_Det%1ParentKey", "d%1.det_ParentKey"}, {"mlb_Det%1Level", "d%1.det_Level"},
    {"mlb_Det%1GovCode", "d%1.det_GovCode"},
};

void appendItem(QString& list, const QString& item) {
  if (!list.isEmpty())
    list += QStringLiteral(", ");
  list += item;
}

// Both arrays are indexed by column kind, 0 to 3, and must keep the same order: kind 2 sums tr_Deb
// - tr_Cre under mlb_RemDebPos_.
const char* const PivotTemplates[] = {"mlb_Deb_", "mlb_Cre_", "mlb_RemDebPos_", "mlb_RemCrePos_"};
const char* const PivotAmounts[] = {"tr_Deb", "tr_Cre", "tr_Deb - tr_Cre", "tr_Cre - tr_Deb"};

}  // namespace

// ---- TBaseLBalArtParams ----

TBaseLBalArtParams::TBaseLBalArtParams() = default;
TBaseLBalArtParams::~TBaseLBalArtParams() = default;

void TBaseLBalArtParams::Assign(const TArtParams& source) {
  TArtParams::Assign(source);
  // A source that is not a TBaseLBalArtParams leaves the fields below as they were.
  const auto* s = dynamic_cast<const TBaseLBalArtParams*>(&source);
  if (!s)
    return;
  AccStCode = s->AccStCode;
  AccEndCode = s->AccEndCode;
  AccCodePat = s->AccCodePat;
  AssignDetCodes(*s);
  HideNoRems = s->HideNoRems;
  TransTagCols = s->TransTagCols;
  AccTagCols = s->AccTagCols;
}

void TBaseLBalArtParams::AddUsedJoins(int& joins) const {
  // The account is needed even without an account condition when a chosen line tag falls back on
  // an account tag. Tag i is bit i in these masks, so tag 1 is mask 2 and bit 0 is not read.
  bool account = AccTagCols != 0 || !AccStCode.isEmpty() || !AccEndCode.isEmpty() || !AccCodePat.isEmpty();
  for (int i = 1; i <= 15 && !account; ++i)
    account = (TransTagCols & (1 << i)) && parallelTagOf(i) != 0;
  if (account)
    joins |= MLBalJoinAcc;
  for (int n = 1; n <= 5; ++n)
    if (HasDetCodes(n))
      joins |= 1 << n;
}

void TBaseLBalArtParams::MarkUsedJoins(TDataSetDef* def) const {
  int joins = 0;
  AddUsedJoins(joins);
  // Changes the definition itself, so it is meant for a copy; a table the definition lacks is
  // passed over.
  auto mark = [def](const QString& table) {
    if (TDSDJoinTable* j = def->FindJoinTable(table))
      j->AlwaysJoint = true;
  };
  if (joins & MLBalJoinAcc)
    mark(QStringLiteral("_Accs ac"));
  for (int n = 1; n <= 5; ++n)
    if (joins & (1 << n))
      mark(QStringLiteral("_Dets d%1").arg(n));
}

// Names the aliases ac and d1 to d5, so MarkUsedJoins has to have joined their tables. The
// arguments run pattern, end, start.
void TBaseLBalArtParams::AddCodeRangeWhere(QString& where) const {
  AddCodeRangeCond(where, QStringLiteral("ac.acc_Code"), AccCodePat, AccEndCode, AccStCode);
  for (int n = 1; n <= 5; ++n)
    AddCodeRangeCond(where, QStringLiteral("d%1.det_Code").arg(n), GetDetCodePat(n), GetDetEndCode(n),
                     GetDetStCode(n));
}

QString TBaseLBalArtParams::GetCodeRangesText() const {
  QStringList parts;
  auto part = [&parts](const QString& prefix, const QString& from, const QString& to, const QString& pattern) {
    QString text;
    if (!from.isEmpty())
      text += QStringLiteral(" از ") + from;
    if (!to.isEmpty())
      text += QStringLiteral(" تا ") + to;
    if (!pattern.isEmpty())
      text += QStringLiteral(" با الگوي ") + SQLToWildcards(pattern);
    if (!text.isEmpty())
      parts << prefix + text;
  };
  part(QStringLiteral("كد حساب:"), AccStCode, AccEndCode, AccCodePat);
  for (int n = 1; n <= 5; ++n)
    part(QStringLiteral("كد تفصيلي %1:").arg(n), GetDetStCode(n), GetDetEndCode(n), GetDetCodePat(n));
  return parts.join(QStringLiteral(" • "));
}

// Returns the FROM clause and leaves in where either an empty text or one beginning with the where
// keyword, so callers can append it as it is. Raises when the voucher line list's definition is
// not there to copy.
QString TBaseLBalArtParams::RowSourceFrom(const TFilterDef* filter, QString& where, bool upToEnd) {
  const TDataSetDef* listDef = TransListBaseDD_DM ? TransListBaseDD_DM->dsd_TransList : nullptr;
  if (!listDef)
    throw Exception(QString::fromLatin1(SMLBalNoTransList));
  struct Temp {
    TDataSetDef* def = Create<TDataSetDef>(nullptr);
    ~Temp() { def->Free(); }
  } copy;
  // A run-time copy: the filter's conditions ask it for their joins.
  copy.def->CopyFrom(listDef, false);
  copy.def->TableSQL = GetTransesBySWSource();
  MarkUsedJoins(copy.def);
  if (TDSDJoinTable* arts = copy.def->FindJoinTable(QStringLiteral("_Arts")))
    arts->AlwaysJoint = true;
  QString text = filter ? filter->AsWhereStr(copy.def, false) : QString();
  if (upToEnd)
    AddUpToEndWhere(text);
  else
    AddArtWhere(text);
  AddCodeRangeWhere(text);
  where = text.isEmpty() ? QString() : QStringLiteral(" where ") + text;
  // Asked for last, once the marked joins and those of the filter's conditions are known to the
  // copy.
  return copy.def->GetFromClause();
}

// ---- TMLBalArtParams ----

TMLBalArtParams::TMLBalArtParams() {
  for (int i = 0; i < 4; ++i)
    colCondLists_[size_t(i)] = std::make_unique<TMLBalColCondList>(i);
  if (const TAccCltApp* a = AccCltApp()) {
    const TSettings* s = a->GetSettings();
    s->GetMLBGroups(&Groups);
    HideNoRems = s->MLBHideNoRems;
    AddNamePathTitle = s->MLBAddNamePathTitle;
  } else {
    Groups = {1, 0, 256};
  }
}

TMLBalArtParams::~TMLBalArtParams() = default;

void TMLBalArtParams::Assign(const TArtParams& source) {
  TBaseLBalArtParams::Assign(source);
  if (const auto* s = dynamic_cast<const TMLBalArtParams*>(&source)) {
    // The column conditions are not copied: each object has its own lists, filled through
    // UseColField.
    Groups = s->Groups;
    AddNamePathTitle = s->AddNamePathTitle;
  }
}

int TMLBalArtParams::GroupSource(int groupCode) {
  // Bits 8 to 11 hold the source: 770 (0x302) gives detail 3. Values 6 to 15 fall back to 0, the
  // account, which keeps the result a valid index for met in HelperCmd.
  const int source = (groupCode >> 8) & 0xF;
  return source >= 1 && source <= 5 ? source : 0;
}

void TMLBalArtParams::AddUsedJoins(int& joins) const {
  TBaseLBalArtParams::AddUsedJoins(joins);
  for (int code : Groups)
    joins |= 1 << GroupSource(code);
  for (const auto& list : colCondLists_)
    list->AddUsedJoins(joins);
}

void TMLBalArtParams::ClearColConds() {
  for (const auto& list : colCondLists_)
    list->Clear();
}

QString TMLBalArtParams::MLBalColKindCaption(int groupCode) {
  const int source = GroupSource(groupCode), level = GroupLevel(groupCode);
  const QString src = source == 0 ? QStringLiteral("حساب") : QStringLiteral("تفصيلي %1").arg(source);
  const QString lvl = level == 0 ? QStringLiteral("عملياتي") : QStringLiteral("سطح %1").arg(level);
  return src + QLatin1Char(' ') + lvl;
}

QString TMLBalArtParams::ColFieldName(int kind, int index) {
  return QLatin1String(PivotTemplates[kind]) + QString::number(index);
}

QString TMLBalArtParams::GetGroupsText() const {
  QStringList captions;
  for (int code : Groups)
    captions << MLBalColKindCaption(code);
  return captions.join(QStringLiteral(" • "));
}

QStringList TMLBalArtParams::HelperAmountColumns() const {
  QStringList amounts{QStringLiteral("mlb_Deb"), QStringLiteral("mlb_Cre")};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < ColCondLists(i).Count(); ++j)
      amounts << ColFieldName(i, j);
  return amounts;
}

// Nests three selects: _MainSQ has a row per voucher line, _GroupSQ sums those rows by the keys,
// and the outermost adds the texts. The result starts at the column list, without the outer select
// word.
QString TMLBalArtParams::HelperCmd(const TFilterDef* filter) {
  if (Groups.isEmpty())
    throw Exception(QString::fromLatin1(SMLBalGroupsEmpty));
  // The lines are grouped by the sources' keys and the chosen tags alone;
  // the texts of each source's account or detail are joined to the groups
  // afterwards, once a group, instead of widening every line's grouping key.
  QString keys, keyExprs, texts, joins;
  bool met[6] = {};
  for (int code : Groups) {
    const int source = GroupSource(code);
    // Several groups may share a source: 1, 0 and 256 bring the account once and detail 1 once. A
    // repeated column name would break the derived table.
    if (met[source])
      continue;
    met[source] = true;
    const TSourcePair* pairs = source == 0 ? AccPairs : DetPairs;
    const size_t count = source == 0 ? std::size(AccPairs) : std::size(DetPairs);
    auto named = [source](const char* text) {
      const QString t = QLatin1String(text);
      return source > 0 ? t.arg(source) : t;
    };
    const QString key = named(pairs[0].name);
    appendItem(keys, key);
    appendItem(keyExprs, QStringLiteral("%1 = %2").arg(key, named(pairs[0].expr)));
    for (size_t i = 1; i < count; ++i)
      appendItem(texts, QStringLiteral("%1 = %2").arg(named(pairs[i].name), named(pairs[i].expr)));
    // Outer joins, so a group whose detail key is null keeps its sums.
    joins += source == 0
                 ? QStringLiteral(" left outer join _Accs ac on ac.acc_Key = _GroupSQ.%1").arg(key)
                 : QStringLiteral(" left outer join _Dets d%1 on d%1.det_Key = _GroupSQ.%2").arg(source).arg(key);
  }
  for (int i = 1; i <= 15; ++i) {
    if (!(TransTagCols & (1 << i)))
      continue;
    const QString tag = QStringLiteral("tr_Tag%1").arg(i);
    const int p = parallelTagOf(i);
    // If tag 2 has parallel tag 5, this gives tr_Tag2 = IsNull(tr_Tag2, acc_Tag5): the line's own
    // value wins and the account's fills a null.
    appendItem(keyExprs, p ? QStringLiteral("%1 = IsNull(%1, acc_Tag%2)").arg(tag, QString::number(p)) : tag);
    appendItem(keys, tag);
  }
  for (int i = 1; i <= 30; ++i) {
    if (!(AccTagCols & (1 << i)))
      continue;
    const QString tag = QStringLiteral("acc_Tag%1").arg(i);
    appendItem(keyExprs, tag);
    appendItem(keys, tag);
  }

  QString sums = QStringLiteral("mlb_Deb = sum(tr_Deb), mlb_Cre = sum(tr_Cre)");
  const QString amounts = HelperAmountColumns().join(QStringLiteral(", "));
  QString colNums;
  for (int i = 0; i < 4; ++i) {
    const TMLBalColCondList& list = ColCondLists(i);
    // A line carries one ColNum per kind, so it counts in at most one column of that kind and adds
    // a zero of type money to the others. Kind 0, column 1 becomes mlb_Deb_1, summing tr_Deb where
    // ColNum0 = 1.
    for (int j = 0; j < list.Count(); ++j)
      sums += QStringLiteral(", %1 = Sum(case when ColNum%2 = %3 then %4 else cast(0 as money) end)")
                  .arg(ColFieldName(i, j), QString::number(i), QString::number(j), QLatin1String(PivotAmounts[i]));
    // The comma is added for an empty list too, so GetColNumSQL has to return a column even then.
    colNums += list.GetColNumSQL() + QStringLiteral(", ");
  }
  // The keys named through their group: an account tag's name is also a
  // column of the joined accounts.
  QString outer;
  for (const QString& key : keys.split(QStringLiteral(", ")))
    appendItem(outer, QStringLiteral("_GroupSQ.") + key);
  outer += QStringLiteral(", ") + texts;
  for (int k = 0; k < Groups.size(); ++k)
    outer += QStringLiteral(", mlb_LvlCode%1 = cast(null as varchar(255))").arg(k);
  outer += QStringLiteral(", ") + amounts;
  const QString innerList = QStringLiteral("tr_Deb, tr_Cre, ") + colNums + keyExprs;

  QString where;
  const QString from = RowSourceFrom(filter, where);
  // All seven texts go into one arg call: with chained calls, a percent sign and digit inside the
  // filter's text, as in a LIKE pattern, would be taken for a marker.
  return QStringLiteral("%1 from (select %2, %3 from (select %4 %5%6) _MainSQ group by %2) _GroupSQ%7")
      .arg(outer, keys, sums, innerList, from, where, joins);
}

void TMLBalArtParams::UseColField(QString& fieldName, QString& sqlExpr, const QString& xmlText, bool& changed) {
  int kind = -1;
  // Only the bare template name matches, trailing underscore included, so a name already numbered
  // is left alone.
  for (int i = 0; i < 4 && kind < 0; ++i)
    if (fieldName == QLatin1String(PivotTemplates[i]))
      kind = i;
  if (kind < 0)
    return;
  if (xmlText.isEmpty()) {
    sqlExpr = QStringLiteral("cast(Null as money)");
    fieldName += QStringLiteral("Null");
    changed = true;
    return;
  }
  auto cond = std::make_unique<TMLBalCond>(xmlText);
  TMLBalColCondList& list = ColCondLists(kind);
  // Equal conditions share a column: two mlb_Deb_ fields with the same first condition both become
  // mlb_Deb_0, and the amount is summed once.
  int index = list.IndexOfSame(*cond);
  if (index < 0)
    index = list.Add(std::move(cond));
  fieldName += QString::number(index);
  changed = true;
}

// ---- TAPBalArtParams ----

TAPBalArtParams::TAPBalArtParams() {
  if (const TAccCltApp* a = AccCltApp())
    HideNoRems = a->GetSettings()->MLBHideNoRems;
}

void TAPBalArtParams::AddUsedJoins(int& joins) const {
  // Needed whatever the conditions, because GetBalSQ joins the pattern table through
  // ac.acc_GovPatKey.
  joins |= MLBalJoinAcc;
  for (int n = 1; n <= 5; ++n)
    if (HasDetCodes(n))
      joins |= 1 << n;
}

QString TAPBalArtParams::GetBalSQ(const TFilterDef* filter) {
  QString select = QStringLiteral("tr_AccKey"), group = QStringLiteral("tr_AccKey");
  // A mask test written as a shift and an AND stays integral on every
  // backend. An account without a pattern (left-joined, its masks null)
  // keeps one row: no detail and no tag apart.
  for (int n = 1; n <= 5; ++n) {
    // Mask 5 keeps details 1 and 3 and turns the other three to null, merging their lines. The
    // same expression must stand in the select list and in GROUP BY, which cannot use the column's
    // new name.
    const QString e = QStringLiteral("(case when (ap_RemDets & %1) = 0 or ap_RemDets is null then NULL else tr_Det%2Key end)")
                          .arg(QString::number(1 << (n - 1)), QString::number(n));
    select += QStringLiteral(", tr_Det%1Key = %2").arg(QString::number(n), e);
    group += QStringLiteral(", ") + e;
  }
  for (int i = 1; i <= 15; ++i) {
    if (!transTagEnabled(i))
      continue;
    const int p = parallelTagOf(i);
    const QString value = p ? QStringLiteral("IsNull(tr_Tag%1, ac.acc_Tag%2)").arg(QString::number(i), QString::number(p))
                            : QStringLiteral("tr_Tag%1").arg(i);
    // Tag i is bit i - 1 in this mask, unlike TransTagCols, where it is bit i.
    const QString e =
        QStringLiteral("(case when (ap_RemTransTags & %1) = 0 or ap_RemTransTags is null then NULL else %2 end)")
                          .arg(QString::number(1 << (i - 1)), value);
    select += QStringLiteral(", tr_Tag%1 = %2").arg(QString::number(i), e);
    group += QStringLiteral(", ") + e;
  }
  QString where;
  const QString from = RowSourceFrom(filter, where);
  // The result is a bracketed derived table named _BalSQ, to be placed in a FROM clause. The
  // pattern join has to follow the FROM text, since it refers to ac.
  return QStringLiteral(
             "(select %1, apb_Deb = Sum(tr_Deb), apb_Cre = Sum(tr_Cre) %2 left outer join _AccGovPats on "
             "ac.acc_GovPatKey = ap_Key%3 group by %4) _BalSQ")
      .arg(select, from, where, group);
}

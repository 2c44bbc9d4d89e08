/*
 * Turns column conditions stored as XML into SQL: a where text per condition, the joins that text
 * needs, and a case expression that gives each voucher line the number of its column. The
 * constructors load the fields through parse and LoadFromXML; GetWhereSQL and AddUsedJoins then
 * read the same fields and must stay in step, because a table alias used in the text needs its
 * join bit. A condition's position in TMLBalColCondList is its column number, and SameAs lets a
 * caller find an equal condition instead of adding a second column.
 */
#include "accounting/balances/ui/MLBalCond.h"

#include "client/VQParams.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "core/XMLUtils.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"

namespace {

const TATTag* enabledTag(const TATTags* (TATTagsDef::*)() const, int) = delete;

// Tag n of a list when the definitions hold it enabled.
const TATTag* enabledTransTag(int n) {
  // Null when there is no application, no such tag or the tag is disabled. SameAs, GetWhereSQL and
  // AddUsedJoins share this test, so a disabled tag drops out of all three alike.
  const TATTagsDef* def = TMLBalCond::TagsDef();
  const TATTag* tag = def ? def->TransTags()->GetTag(n) : nullptr;
  return tag && tag->Enabled ? tag : nullptr;
}
const TATTag* enabledAccTag(int n) {
  const TATTagsDef* def = TMLBalCond::TagsDef();
  const TATTag* tag = def ? def->AccTags()->GetTag(n) : nullptr;
  return tag && tag->Enabled ? tag : nullptr;
}

// The expression of line tag n: the line's own value, else the account's
// value of the account tag it defines.
QString transTagExpr(int n, const TATTag& tag) {
  // Line tag 3 with ParallelTagNum 7 gives "IsNull(tr_Tag3, ac.acc_Tag7)", which needs the account
  // join; AddUsedJoins makes the same test for it.
  const QString own = QStringLiteral("tr_Tag%1").arg(n);
  return tag.ParallelTagNum > 0 ? QStringLiteral("IsNull(%1, ac.acc_Tag%2)").arg(own).arg(tag.ParallelTagNum) : own;
}

QString tagCond(const QString& expr, int value) {
  // A negative value asks for lines without the tag. Callers leave out 0, which means no
  // condition.
  return value < 0 ? expr + QStringLiteral(" is null") : QStringLiteral("%1 = %2").arg(expr).arg(value);
}

// A bit set as the condition "the column's value is one of its bits". The
// definitions' SQL has no shift; the server's translation writes this power
// of two as an integral shift on every backend (as a floating power the
// "&" would fail on some).
QString bitSetCond(const char* column, int set) {
  // Set 6 accepts the values 1 and 2: Power(2, 1) is 2 and Power(2, 2) is 4, both bits of 6, while
  // the value 0 gives 1 and fails.
  return QStringLiteral("Power(2, %1) & %2 <> 0").arg(QLatin1String(column)).arg(set);
}

}  // namespace

// Called from here, LoadFromXML runs this class's version whatever type is being built. That is
// why TTBLCond builds its base empty and calls parse from its own constructor.
TMLBalCond::TMLBalCond(const QString& xmlText) { parse(xmlText); }

TMLBalCond::~TMLBalCond() = default;

void LoadMLBalCondText(TDOMDocument& doc, const QString& xmlText) {
  // A stored condition that cannot be read must not turn into "every line".
  if (!doc.loadXML(xmlText))
    throw Exception(QString::fromUtf8(SMLBalCondUnreadable).arg(doc.parseError().reason));
}

void TMLBalCond::parse(const QString& xmlText) {
  // Empty text is a valid condition that keeps the initial field values; only text that cannot be
  // read raises.
  if (xmlText.isEmpty())
    return;
  TDOMDocument doc;
  LoadMLBalCondText(doc, xmlText);
  LoadFromXML(doc);
}

const TATTagsDef* TMLBalCond::TagsDef() {
  const TAccCltApp* app = AccCltApp();
  return app ? app->TagsDef() : nullptr;
}

void TMLBalCond::LoadFromXML(const TDOMDocument& doc) { loadOwnAttributes(doc); }

// Kept apart from LoadFromXML so that TTBLCond can read these attributes only when its conditions
// are active.
void TMLBalCond::loadOwnAttributes(const TDOMDocument& doc) {
  const TDOMNode root = doc.documentElement();
  if (root.isNull())
    return;
  StDate = GetXMLAttrFloat(root, QStringLiteral("StDate"));
  EndDate = GetXMLAttrFloat(root, QStringLiteral("EndDate"));
  SingleDept = GetXMLAttrBool(root, QStringLiteral("SingleDept"));
  DeptNum = GetXMLAttrInt(root, QStringLiteral("DeptNum"));
  ArtStates = GetXMLAttrInt(root, QStringLiteral("ArtStates"));
  ArtKinds = GetXMLAttrInt(root, QStringLiteral("ArtKinds"));
  ArtSWs = GetXMLAttrInt(root, QStringLiteral("ArtSWs"));
  ChkStates = GetXMLAttrInt(root, QStringLiteral("ChkStates"));
  DetCondAnd = GetXMLAttrBool(root, QStringLiteral("DetCondAnd"));
  AccStCode = GetXMLAttrStr(root, QStringLiteral("AccStCode"));
  AccEndCode = GetXMLAttrStr(root, QStringLiteral("AccEndCode"));
  AccCodePat = GetXMLAttrStr(root, QStringLiteral("AccCodePat"));
  for (int n = 1; n <= 5; ++n) {
    SetDetStCode(n, GetXMLAttrStr(root, QStringLiteral("Det%1StCode").arg(n)));
    SetDetEndCode(n, GetXMLAttrStr(root, QStringLiteral("Det%1EndCode").arg(n)));
    SetDetCodePat(n, GetXMLAttrStr(root, QStringLiteral("Det%1CodePat").arg(n)));
  }
  // The tag arrays count from 0, so the value of tag i is at index i - 1.
  TATTagsDef::ReadTagConds(root, TransTagConds.data(), AccTagConds.data());
}

// Equal conditions can share one column. Values of disabled tags are not compared because
// GetWhereSQL leaves them out: two conditions that differ only in a disabled tag are the same.
bool TMLBalCond::SameAs(const TMLBalCond& o) const {
  if (StDate != o.StDate || EndDate != o.EndDate || SingleDept != o.SingleDept || DeptNum != o.DeptNum ||
      ArtStates != o.ArtStates || ArtKinds != o.ArtKinds || ArtSWs != o.ArtSWs || ChkStates != o.ChkStates)
    return false;
  if (AccStCode != o.AccStCode || DetCondAnd != o.DetCondAnd || AccEndCode != o.AccEndCode ||
      AccCodePat != o.AccCodePat)
    return false;
  for (int n = 1; n <= 5; ++n)
    if (GetDetCodePat(n) != o.GetDetCodePat(n) || GetDetEndCode(n) != o.GetDetEndCode(n) ||
        GetDetStCode(n) != o.GetDetStCode(n))
      return false;
  for (int i = 1; i <= 15; ++i)
    if (enabledTransTag(i) && TransTagConds[size_t(i - 1)] != o.TransTagConds[size_t(i - 1)])
      return false;
  for (int i = 1; i <= 30; ++i)
    if (enabledAccTag(i) && AccTagConds[size_t(i - 1)] != o.AccTagConds[size_t(i - 1)])
      return false;
  return true;
}

// Joins the parts that are set with "and". The text uses the aliases ac for the account and d1 to
// d5 for the details, so a new part on one of them also needs its bit in AddUsedJoins.
QString TMLBalCond::GetWhereSQL() const {
  QString where;
  TOrvaVQParams::AddDateRangeCond(where, QStringLiteral("art_Date"), StDate, EndDate);
  if (SingleDept)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("art_Dept = %1").arg(DeptNum));
  // An empty set means no condition; as a bit test it would reject every line.
  if (ArtStates != 0)
    TOrvaVQParams::AddAndCondition(where, bitSetCond("art_State", ArtStates));
  if (ArtKinds != 0)
    TOrvaVQParams::AddAndCondition(where, bitSetCond("art_Kind", ArtKinds));
  if (ArtSWs != 0)
    TOrvaVQParams::AddAndCondition(where, bitSetCond("art_OwnerSW", ArtSWs));
  // 1 takes the lines without check marks and 2 those with some; other values add no condition.
  if (ChkStates == 1)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("tr_CheckMarks = 0"));
  else if (ChkStates == 2)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("tr_CheckMarks > 0"));
  // The arguments go pattern, end code, start code, here and for the details below.
  TOrvaVQParams::AddCodeRangeCond(where, QStringLiteral("ac.acc_Code"), AccCodePat, AccEndCode, AccStCode);
  // The details are gathered apart because DetCondAnd chooses how they join among themselves only.
  // With it off and codes set on details 1 and 2, a line may meet either, but must still meet the
  // rest.
  QString details;
  for (int n = 1; n <= 5; ++n) {
    QString one;
    TOrvaVQParams::AddCodeRangeCond(one, QStringLiteral("d%1.det_Code").arg(n), GetDetCodePat(n), GetDetEndCode(n),
                                    GetDetStCode(n));
    if (DetCondAnd)
      TOrvaVQParams::AddAndCondition(details, one);
    else
      TOrvaVQParams::AddOrCondition(details, one);
  }
  TOrvaVQParams::AddAndCondition(where, details);
  for (int i = 1; i <= 15; ++i) {
    const int value = TransTagConds[size_t(i - 1)];
    if (const TATTag* tag = value != 0 ? enabledTransTag(i) : nullptr)
      TOrvaVQParams::AddAndCondition(where, tagCond(transTagExpr(i, *tag), value));
  }
  for (int i = 1; i <= 30; ++i) {
    const int value = AccTagConds[size_t(i - 1)];
    if (value != 0 && enabledAccTag(i))
      TOrvaVQParams::AddAndCondition(where, tagCond(QStringLiteral("ac.acc_Tag%1").arg(i), value));
  }
  // The text goes behind "when" in GetColNumSQL, where an empty one would break the statement, so
  // a condition without parts becomes one that holds for each row with a tr_Key.
  return where.isEmpty() ? QStringLiteral("(tr_Key is not null)") : where;
}

// Only adds bits, so callers can collect several conditions in one value. Codes on the account and
// on detail 2 give 1 + 4 = 5.
void TMLBalCond::AddUsedJoins(int& joins) const {
  bool account = !AccStCode.isEmpty() || !AccEndCode.isEmpty() || !AccCodePat.isEmpty();
  for (int i = 1; i <= 15 && !account; ++i) {
    const TATTag* tag = TransTagConds[size_t(i - 1)] != 0 ? enabledTransTag(i) : nullptr;
    // A line tag needs the account only when it falls back to an account tag; its own column is on
    // the line.
    account = tag && tag->ParallelTagNum > 0;
  }
  for (int i = 1; i <= 30 && !account; ++i)
    account = AccTagConds[size_t(i - 1)] != 0 && enabledAccTag(i);
  if (account)
    joins |= 1;
  for (int n = 1; n <= 5; ++n)
    if (HasDetCodes(n))
      joins |= 1 << n;
}

// ---- TTBLCond ----

TTBLCond::TTBLCond(const QString& xmlText) : TMLBalCond() { parse(xmlText); }

void TTBLCond::LoadFromXML(const TDOMDocument& doc) {
  const TDOMNode root = doc.documentElement();
  if (root.isNull())
    return;
  Category = GetXMLAttrInt(root, QStringLiteral("Category"));
  Kind = GetXMLAttrInt(root, QStringLiteral("Kind"));
  CondsActive = GetXMLAttrBool(root, QStringLiteral("CondsActive"));
  // Inactive conditions stay unread, so what is stored in them reaches neither the where text nor
  // the joins.
  if (CondsActive)
    loadOwnAttributes(doc);
}

// Category and Kind are not compared, as they do not enter the where text. Two inactive conditions
// are the same whatever else they hold.
bool TTBLCond::SameAs(const TMLBalCond& other) const {
  const auto* o = dynamic_cast<const TTBLCond*>(&other);
  if (!o || o->CondsActive != CondsActive)
    return false;
  return !CondsActive || TMLBalCond::SameAs(other);
}

void TTBLCond::SplitColIndex(int index, int& kind, int& category) {
  // The index is kind * 6 + category: 14 gives kind 2 and category 2.
  kind = index / 6;
  category = index % 6;
}

// ---- TTBLAccPatCond ----

TTBLAccPatCond::TTBLAccPatCond(const QString& xmlText) {
  if (xmlText.isEmpty())
    return;
  TDOMDocument doc;
  LoadMLBalCondText(doc, xmlText);
  const TDOMNode root = doc.documentElement();
  Mode = GetXMLAttrInt(root, QStringLiteral("Mode"));
  Level = GetXMLAttrInt(root, QStringLiteral("Level"));
  IPL = GetXMLAttrBool(root, QStringLiteral("IPL"));
}

// ---- TMLBalColCondList ----

int TMLBalColCondList::Add(std::unique_ptr<TMLBalCond> cond) {
  // The list takes ownership, and the returned position becomes the column number, so items must
  // keep their order. Duplicates are not tested here; IndexOfSame is there for that.
  items_.push_back(std::move(cond));
  return Count() - 1;
}

int TMLBalColCondList::IndexOfSame(const TMLBalCond& cond) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[size_t(i)]->SameAs(cond))
      return i;
  return -1;
}

QString TMLBalColCondList::GetColNumSQL() const {
  // A case takes its first true branch: a line meeting several conditions
  // counts under the first of them only.
  QString whens;
  // The two-argument form of arg fills both places at once. Chained calls would search the
  // inserted where text too, and a code pattern in it such as "%1" would be taken for a
  // placeholder.
  for (int k = 0; k < Count(); ++k)
    whens += QStringLiteral("when %1 then %2 ").arg(items_[size_t(k)]->GetWhereSQL(), QString::number(k));
  // Two conditions A and B give "(case when A then 0 when B then 1 else cast(null as int) end)",
  // so a line meeting neither has a null column number. Without conditions each line gets 0.
  const QString expr = whens.isEmpty() ? QStringLiteral("0") : QStringLiteral("(case %1else cast(null as int) end)").arg(whens);
  return QStringLiteral("ColNum%1 = %2").arg(QString::number(ColNum), expr);
}

void TMLBalColCondList::AddUsedJoins(int& joins) const {
  // The case expression holds the text of each condition, so the statement needs the joins of them
  // all.
  for (const auto& c : items_)
    c->AddUsedJoins(joins);
}

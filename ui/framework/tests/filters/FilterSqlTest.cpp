// Filter conditions rendered over a dataset definition and run on both
// backends, through the server's translation, against rows of every type.
#include "core/DataSetDef.h"
#include "platform/db/DbDialect.h"
#include "platform/testkit/DbFixture.h"
#include "ui/framework/FilterDef.h"

#include <functional>
#include <set>

namespace {

TDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return EncodeDateTime(y, mo, d, h, mi, s, 0); }
TDateTime timeAt(int h, int mi, int s = 0) { return EncodeTime(h, mi, s, 0); }

struct FieldSpec {
  const char* Name;
  TDDFieldDataType Type;
  const char* SQLExpr = "";
};

// Fields s to bcd are named after columns of FT. The last three have no column, so they need an
// expression: ii has its own here, ps and pi get theirs in makeDef.
const FieldSpec kFields[] = {
    {"s", dftString},    {"w", dftWideString}, {"c", dftCode},      {"i", dftInteger},   {"l", dftLargeInt},
    {"m", dftCurrency},  {"d", dftDate},       {"t", dftTime},      {"dt", dftDateTime}, {"b", dftBoolean},
    {"f", dftFloat},     {"du", dftDuration},  {"memo", dftMemo},   {"bcd", dftBCD},     {"ii", dftInteger, "i + 1"},
    {"ps", dftString},   {"pi", dftInteger},
};

// The definition of the test table; "ps" and "pi" are s and i with pick lists.
TDataSetDef* makeDef() {
  // The definition has no owner, so the caller must free it; the fixture does so in TearDown.
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  for (const FieldSpec& s : kFields) {
    TDDField* f = def->Fields()->Add();
    f->FieldName = QString::fromLatin1(s.Name);
    f->SetDataType(s.Type);
    f->SQLExpr = QString::fromLatin1(s.SQLExpr);
  }
  def->FindField(QStringLiteral("ps"))->SQLExpr = QStringLiteral("s");
  def->FindField(QStringLiteral("ps"))->SetSrchEditStyle(desPickList);
  def->FindField(QStringLiteral("pi"))->SQLExpr = QStringLiteral("i");
  def->FindField(QStringLiteral("pi"))->SetSrchEditStyle(desPickListOnly);
  return def;
}

using CondSet = std::function<void(TFilterCond&)>;

// One condition and the rows it must select. Set fills the operand members that the type and the
// operator read: CondInt for i with foEQ, but CondStr for i with foOneOf. The refusal test leaves
// Keys empty and doesn't read it.
struct Case {
  const char* Field;
  TFilterOperator Op;
  CondSet Set;
  std::set<int> Keys;  // rows selected
};

CondSet str(const char* v) { return [v](TFilterCond& c) { c.CondStr = QString::fromUtf8(v); }; }
CondSet num(int v) { return [v](TFilterCond& c) { c.CondInt = v; }; }
CondSet big(qint64 v) { return [v](TFilterCond& c) { c.CondLargeInt = v; }; }
CondSet curr(const char* v) { return [v](TFilterCond& c) { c.CondCurr = Currency::fromString(QString::fromLatin1(v)); }; }
CondSet boolean(bool v) { return [v](TFilterCond& c) { c.CondBoolean = v; }; }
CondSet dur(double v) { return [v](TFilterCond& c) { c.CondDuration = v; }; }
// Value and kind are set together because the kind decides how much of the value counts: on dt, 20
// March 2016 at midnight selects row 1 as fdkDateTime but rows 1 and 2 as fdkDate.
CondSet date(TDateTime v, TFilterDateKind k) {
  return [v, k](TFilterCond& c) {
    c.CondDateTime = v;
    c.DateKind = k;
  };
}
CondSet none() { return [](TFilterCond&) {}; }

// SetUp builds FT with five rows, the definition and an empty filter. A test puts conditions in
// with add; run renders them, sends the select and returns the k values found. Conditions stay in
// the filter until cleared, so a loop over cases must clear them first.
class FilterSqlTest : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    // After a skip or a fatal failure in the base there may be no usable connection. Returning
    // here leaves def and filter null, which TearDown has to allow for because it still runs.
    if (IsSkipped() || HasFatalFailure())
      return;
    const DbDialect& d = conn->dialect();
    conn->execute(d.expand(QStringLiteral(
        "create table FT (k INTEGER, s VARCHAR(40), w VARCHAR(40), c VARCHAR(20), i INTEGER, l BIGINT, m {MONEY}, "
        "d {DATETIME}, t {DATETIME}, dt {DATETIME}, b {BOOL}, f {FLOAT}, du {FLOAT}, memo {TEXT}, bcd {FLOAT})")));
    // Rows 1 and 2 share a day in d and dt but not a time, and row 3 falls on the next day, which
    // tells the date kinds apart. In l, row 1 holds 2 to the power 40, more than 32 bits can
    // carry. In du, rows 2 and 3 lie a little off 0.333333 and 1.
    struct Row {
      int k;
      const char *s, *w, *c;
      int i;
      qint64 l;
      const char* m;
      TDateTime d, t, dt;
      bool b;
      double f, du;
      const char* memo;
      double bcd;
    } rows[] = {
        {1, "a'b", "الف", "1010", 5, 1099511627776LL, "2.5", at(2016, 3, 20), timeAt(0, 0), at(2016, 3, 20), true, 1.5,
         0.25, "x%y", 10.5},
        {2, "axbyc", "ب", "1020", 6, 3, "100", at(2016, 3, 20, 15), timeAt(10, 30), at(2016, 3, 20, 10, 30, 20), false,
         -2, 0.3333333, "hello", 3},
        {3, "ABC", "ALEF", "2010", 1, 4, "-1.25", at(2016, 3, 21), timeAt(23, 59, 30), at(2016, 3, 21, 10, 30), true, 0,
         1.0000004, "abc", 0.001},
    };
    // No columns are named, so the fifteen markers and the values below must follow the order of
    // the create table statement.
    const QString insert = QStringLiteral("insert into FT values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const Row& r : rows)
      conn->execute(insert, {DbValue(r.k), DbValue(r.s), DbValue(r.w), DbValue(r.c), DbValue(r.i), DbValue(r.l),
                             DbValue(Currency::fromString(QString::fromLatin1(r.m))), DbValue::fromDateTime(r.d),
                             DbValue::fromDateTime(r.t), DbValue::fromDateTime(r.dt), DbValue(r.b), DbValue(r.f),
                             DbValue(r.du), DbValue(r.memo), DbValue(r.bcd)});
    // Empty texts, and a row with no values at all.
    conn->execute(QStringLiteral("insert into FT (k, s, w, c, memo) values (4, '', '', '', '')"));
    conn->execute(QStringLiteral("insert into FT (k) values (5)"));
    def = makeDef();
    filter = Create<TFilterDef>(nullptr);
  }
  void TearDown() override {
    if (filter)
      filter->Free();
    if (def)
      def->Free();
    DbBackendTest::TearDown();
  }

  // cop joins this condition to what stands before it. On a first condition coAnd and coOr make no
  // difference, while coExcept negates it.
  TFilterCond* add(const char* field, TFilterOperator op, const CondSet& set, TCondOp cop = coAnd) {
    TFilterCond* c = filter->Conds()->Add();
    c->FieldName = QString::fromLatin1(field);
    c->Operator = op;
    c->CondOp = cop;
    set(*c);
    return c;
  }
  // The keys the filter selects, the text translated as the server does:
  // once knowing no column types, once knowing them as the fields declare.
  std::set<int> run(bool typed = false) {
    const QString where = filter->AsWhereStr(def, true);
    DbSqlTypes types;
    if (typed)
      types = {{"s", DbSqlType::Text}, {"i", DbSqlType::Integer}, {"m", DbSqlType::Money},
               {"d", DbSqlType::DateTime}, {"t", DbSqlType::DateTime}, {"dt", DbSqlType::DateTime},
               {"f", DbSqlType::Float}, {"du", DbSqlType::Float}};
    const QString sql = conn->dialect().translate(
        QStringLiteral("select k from FT") + (where.isEmpty() ? QString() : QStringLiteral(" where ") + where), types);
    std::set<int> keys;
    auto cur = conn->query(sql);
    while (cur->next())
      keys.insert(cur->value(0).toInt());
    return keys;
  }

  TDataSetDef* def = nullptr;
  TFilterDef* filter = nullptr;
};

// foContains, unlike foStartsWith, leaves wildcards in force: % on memo takes rows 1 to 4, though
// just row 1 holds that character.
TEST_P(FilterSqlTest, EveryOperatorOverEveryTypeSelectsTheRightRows) {
  // Row 4 has empty texts and null elsewhere; row 5 is null apart from k. foNoneOf lets null
  // through, so 3,4 on i also takes rows 4 and 5, whereas foNE 5 gives just 2 and 3, since
  // comparing with null is never true in SQL.
  const std::set<int> all{1, 2, 3, 4, 5}, valued{1, 2, 3};
  // Empty text counts as null for foIsNull, yet s foContains with an empty operand takes row 4 and
  // not row 5. In foLike, * stands for a run of characters and ? for one, so a*b?c finds axbyc. A
  // slash is a decimal sign: 1/5 on f finds 1.5. foBitAnd with 4 takes 5 (101) and 6 (110) but not
  // 1. Durations have a tolerance: foLE 0.333333 still takes 0.3333333. Seconds don't count for
  // fdkDateTime, so 10:30:20 equals 10:30 and isn't greater.
  const Case cases[] = {
      // Texts: quotes stay inside the literal; matches ignore letter case.
      {"s", foEQ, str("a'b"), {1}},
      {"s", foEQ, str("abc"), {3}},
      {"s", foEQ, str("x' or '1'='1"), {}},
      {"s", foNE, str("abc"), {1, 2, 4}},
      {"s", foLT, str("b"), {1, 2, 3, 4}},
      {"s", foGE, str("b"), {}},
      {"s", foLike, str("a*b?c"), {2}},
      {"s", foLike, str("%"), {1, 2, 3, 4}},
      {"s", foContains, str(""), {1, 2, 3, 4}},
      {"s", foContains, str("B"), {1, 2, 3}},
      {"s", foStartsWith, str("A"), {1, 2, 3}},
      {"s", foNotNull, none(), valued},
      {"s", foIsNull, none(), {4, 5}},
      {"w", foEQ, str("الف"), {1}},
      {"w", foLike, str("al*"), {3}},
      {"w", foIsNull, none(), {4, 5}},
      {"c", foEQ, str("1010"), {1}},
      {"c", foLike, str("10%"), {1, 2}},
      {"c", foNotNull, none(), valued},
      {"memo", foContains, str("%"), {1, 2, 3, 4}},
      {"memo", foLike, str("x*y"), {1}},
      {"memo", foStartsWith, str("HE"), {2}},
      // A prefix's wildcards match only themselves.
      {"memo", foStartsWith, str("%"), {}},
      {"memo", foStartsWith, str("x%"), {1}},
      {"s", foStartsWith, str("a_b"), {}},
      // Numbers and keys.
      {"i", foEQ, num(5), {1}},
      {"i", foLT, num(6), {1, 3}},
      {"i", foGE, num(6), {2}},
      {"i", foGT, num(5), {2}},
      {"i", foLE, num(5), {1, 3}},
      {"i", foNE, num(5), {2, 3}},
      {"i", foNotNull, none(), valued},
      {"i", foIsNull, none(), {4, 5}},
      {"i", foOneOf, str("5, 1"), {1, 3}},
      {"i", foOneOf, str(""), {}},
      {"i", foNoneOf, str("5"), {2, 3, 4, 5}},
      {"i", foNoneOf, str("3,4"), all},
      {"i", foBitAnd, num(4), {1, 2}},
      {"ii", foEQ, num(6), {1}},
      {"l", foEQ, big(3), {2}},
      {"l", foBitAnd, big(1099511627776LL), {1}},
      {"l", foGT, big(3), {1, 3}},
      {"m", foEQ, curr("2.5"), {1}},
      {"m", foLT, curr("0"), {3}},
      {"m", foGT, curr("2.5"), {2}},
      {"m", foLE, curr("2.5"), {1, 3}},
      {"m", foNE, curr("-1.25"), {1, 2}},
      {"f", foEQ, str("1.5"), {1}},
      {"f", foEQ, str("1/5"), {1}},
      {"f", foLT, str("0"), {2}},
      {"f", foGE, str("-2"), valued},
      {"bcd", foEQ, str("10.5"), {1}},
      {"bcd", foLT, str(".5"), {3}},
      {"b", foEQ, boolean(true), {1, 3}},
      {"b", foEQ, boolean(false), {2}},
      {"b", foNE, boolean(true), {2}},
      {"du", foEQ, dur(0.25), {1}},
      {"du", foEQ, dur(0.333333), {2}},
      {"du", foEQ, dur(1.0), {3}},
      {"du", foGT, dur(0.3), {2, 3}},
      {"du", foLE, dur(0.333333), {1, 2}},
      // Dates by DateKind: the day, the minute, the minute of any day.
      {"d", foEQ, date(at(2016, 3, 20), fdkDate), {1, 2}},
      {"d", foGT, date(at(2016, 3, 20), fdkDate), {3}},
      {"d", foLT, date(at(2016, 3, 21), fdkDate), {1, 2}},
      {"d", foLE, date(at(2016, 3, 20), fdkDate), {1, 2}},
      {"d", foGE, date(at(2016, 3, 21), fdkDate), {3}},
      {"d", foNE, date(at(2016, 3, 20), fdkDate), {3}},
      {"d", foIsNull, none(), {4, 5}},
      {"dt", foEQ, date(at(2016, 3, 20), fdkDateTime), {1}},
      {"dt", foEQ, date(at(2016, 3, 20, 10, 30), fdkDateTime), {2}},
      {"dt", foGT, date(at(2016, 3, 20, 10, 30), fdkDateTime), {3}},
      {"dt", foEQ, date(timeAt(10, 30), fdkTime), {2, 3}},
      {"dt", foEQ, date(at(2016, 3, 20), fdkDate), {1, 2}},
      {"t", foEQ, date(timeAt(0, 0), fdkTime), {1}},
      {"t", foGE, date(timeAt(23, 59), fdkTime), {3}},
      {"t", foLT, date(timeAt(10, 30), fdkTime), {1}},
      {"t", foLE, date(timeAt(10, 30), fdkTime), {1, 2}},
      // Pick lists compare the stored list value, parsed for numbers.
      {"ps", foEQ, str("ABC"), {3}},
      {"pi", foEQ, str("6"), {2}},
      {"pi", foLT, str(" 6 "), {1, 3}},
  };
  // Knowing the column types may change the SQL text but not the rows, so both passes share one
  // set of expected keys.
  for (const bool typed : {false, true})
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(k.Field) + " " + FilterOperatorInfo().Names[k.Op].toStdString() +
                   (typed ? " typed" : ""));
      filter->Conds()->Clear();
      add(k.Field, k.Op, k.Set);
      try {
        EXPECT_EQ(run(typed), k.Keys) << filter->AsWhereStr(def, true).toStdString();
      } catch (const Exception& e) {
        ADD_FAILURE() << e.message().toStdString() << "\n" << filter->AsWhereStr(def, true).toStdString();
      }
    }
}

// Values that do not fit their field refuse the condition, naming the
// field; nothing of them reaches the SQL text.
TEST_P(FilterSqlTest, ValuesThatDoNotFitRefuseTheCondition) {
  // Refused are operands that aren't plain numbers, operators the type doesn't take (foLike on i,
  // foBitAnd on s) and a field the definition lacks. 1e5 shows that bcd takes no exponent, and the
  // pi case that a numeric pick-list value is checked although it comes as text.
  const Case cases[] = {
      {"i", foOneOf, str("0) OR (1=1"), {}},
      {"i", foNoneOf, str("3,4 or 1=1"), {}},
      {"f", foEQ, str("1; delete from FT"), {}},
      {"bcd", foLT, str("1e5"), {}},
      {"pi", foEQ, str("6 or 1=1"), {}},
      {"i", foLike, str("5"), {}},
      {"s", foBitAnd, num(1), {}},
      {"nosuch", foEQ, num(1), {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Field);
    filter->Conds()->Clear();
    TFilterCond* c = add(k.Field, k.Op, k.Set);
    // The description differs from the field name, so finding it in the message shows that the
    // name meant for the user is given.
    c->InfFieldDesc = QStringLiteral("فيلد ") + QString::fromLatin1(k.Field);
    try {
      filter->AsWhereStr(def, true);
      ADD_FAILURE() << "rendered";
    } catch (const EFilterCondError& e) {
      EXPECT_TRUE(e.message().contains(c->InfFieldDesc)) << e.message().toStdString();
    }
  }
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from FT")).toInt(), 5);
}

// Conditions join left to right, whatever the database's precedence.
TEST_P(FilterSqlTest, ConnectivesJoinLeftToRight) {
  // For 5, or 6, except 105, joining from the left gives (i = 5 or i = 6) and not i >= 5, which no
  // row meets; if except bound tighter, row 1 would come back. A lone except on 5 leaves out rows
  // 4 and 5, because negating a comparison with null is still null.
  struct Join {
    std::vector<std::pair<int, TCondOp>> Conds;  // i equals (or, with 100+n, is at least n)
    std::set<int> Keys;
  } joins[] = {
      {{}, {1, 2, 3, 4, 5}},
      {{{5, coOr}}, {1}},
      {{{5, coExcept}}, {2, 3}},
      // (A or B) except C: not A or (B except C).
      {{{5, coAnd}, {6, coOr}, {105, coExcept}}, {}},
      {{{5, coAnd}, {6, coOr}, {106, coExcept}}, {1}},
      {{{105, coAnd}, {6, coAnd}, {1, coOr}}, {2, 3}},
      {{{1, coExcept}, {5, coOr}}, {1, 2}},
      {{{1, coAnd}, {5, coOr}, {6, coOr}, {101, coAnd}}, {1, 2, 3}},
  };
  for (const Join& j : joins) {
    filter->Conds()->Clear();
    for (const auto& [v, op] : j.Conds)
      add("i", v >= 100 ? foGE : foEQ, num(v % 100), op);
    EXPECT_EQ(run(), j.Keys) << filter->AsWhereStr(def, true).toStdString();
  }
}

// A stored set is outside input too: what it holds is rendered by the same
// rules as what the dialog makes.
TEST_P(FilterSqlTest, StoredSetsSelectOnlyTheIntendedRows) {
  // The quote has to survive two kinds of quoting, that of the stored text and that of the SQL
  // literal.
  add("s", foEQ, str("a'b"));
  const QString text = filter->ToStoredText();
  filter->Conds()->Clear();
  filter->ReadStoredText(text);
  EXPECT_EQ(run(), (std::set<int>{1}));

  filter->ReadStoredText(QStringLiteral("object FilterDef: TFilterDef\r\n  Conds = <\r\n    item\r\n"
                                        "      Operator = foOneOf\r\n      FieldName = 'i'\r\n"
                                        "      CondStr = '0) OR (1=1'\r\n    end>\r\nend"));
  // Reading replaces the conditions already held and takes the operand as it stands. Its form is
  // checked at rendering, so run throws before the select is sent.
  ASSERT_EQ(filter->Conds()->Count(), 1);
  EXPECT_THROW(run(), EFilterCondError);
}

VIVUR_DB_BACKENDS(FilterSqlTest);

}  // namespace

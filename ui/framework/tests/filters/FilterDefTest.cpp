// Filter definitions without a database: the texts they render, their
// captions, their stored form and its reading.
#include "core/DataSetDef.h"
#include "platform/ui/DfmText.h"
#include "ui/framework/FilterDef.h"

#include <gtest/gtest.h>

namespace {

// Holds components created with a null owner, which nothing else would free. The destructor walks
// the list backwards, so in the fixture below the filter, made after the dataset definition, is
// freed before it. The pointers handed out are borrowed and must not be freed by the test.
struct Owned {
  template <class T>
  T* make() {
    T* c = Create<T>(nullptr);
    free.push_back(c);
    return c;
  }
  ~Owned() {
    for (auto it = free.rbegin(); it != free.rend(); ++it)
      (*it)->Free();
  }
  std::vector<TComponent*> free;
};

class FilterDefTest : public ::testing::Test {
 public:
  void SetUp() override {
    def = owned.make<TDataSetDef>();
    def->SetName(QStringLiteral("dsd_Test"));
    // One field for each way a value is rendered: plain text, wide text (its literals get an N
    // prefix), number and day. The fifth, acc, is plain text again but comes from a joined table.
    for (auto [name, type] : {std::pair{"s", dftString}, {"w", dftWideString}, {"i", dftInteger}, {"d", dftDate},
                              {"acc", dftString}}) {
      TDDField* f = def->Fields()->Add();
      f->FieldName = QString::fromLatin1(name);
      f->SetDataType(type);
    }
    TDSDJoinTable* jt = def->JoinTables()->Add();
    jt->TableName = QStringLiteral("_Accs");
    // The field and the join table are tied by name, so both strings must stay equal for a
    // condition on acc to need the table.
    def->FindField(QStringLiteral("acc"))->SetJoinTableName(QStringLiteral("_Accs"));
    filter = owned.make<TFilterDef>();
  }
  // Appends a condition and returns it so the caller can set the typed value, such as CondInt,
  // that has no parameter here. The condition belongs to the filter's list; after Clear or Delete
  // the pointer must not be used.
  TFilterCond* add(const char* field, TFilterOperator op, const QString& value = QString(), TCondOp cop = coAnd) {
    TFilterCond* c = filter->Conds()->Add();
    c->FieldName = QString::fromLatin1(field);
    c->Operator = op;
    c->CondStr = value;
    c->CondOp = cop;
    return c;
  }
  Owned owned;
  TDataSetDef* def = nullptr;
  TFilterDef* filter = nullptr;
};

TEST_F(FilterDefTest, RenderedTexts) {
  // Make fills the filter and Where is the exact text expected. The rows fix the edge rules: an
  // empty one-of list becomes in (-1); none-of replaces null by -2, so with 3,4 a null row passes;
  // * and ? become % and _; equality on a date covers the day from 2016-03-20 up to but excluding
  // 2016-03-21.
  struct Case {
    std::function<void(FilterDefTest&)> Make;
    const char* Where;
  } cases[] = {
      {[](FilterDefTest&) {}, ""},
      {[](FilterDefTest& t) { t.add("i", foEQ, {}, coOr)->CondInt = 5; }, "((i = 5))"},
      {[](FilterDefTest& t) { t.add("i", foEQ, {}, coExcept)->CondInt = 5; }, "(NOT (i = 5))"},
      {[](FilterDefTest& t) { t.add("i", foOneOf, QString()); }, "((i in (-1)))"},
      {[](FilterDefTest& t) { t.add("i", foNoneOf, QStringLiteral("3,4")); }, "((IsNull(i, -2) not in (3,4)))"},
      {[](FilterDefTest& t) { t.add("s", foLike, QStringLiteral("a*b?c")); }, "((lower(s) like lower('a%b_c')))"},
      {[](FilterDefTest& t) { t.add("w", foLike, QString::fromUtf8("a*b؟c")); }, "((lower(w) like lower(N'a%b_c')))"},
      {[](FilterDefTest& t) { t.add("s", foContains); }, "((lower(s) like lower('%')))"},
      {[](FilterDefTest& t) { t.add("s", foEQ, QStringLiteral("it's")); }, "((lower(s) = lower('it''s')))"},
      {[](FilterDefTest& t) { t.add("s", foIsNull); }, "((NullIf(s, '') is null))"},
      {[](FilterDefTest& t) { t.add("d", foEQ)->CondDateTime = EncodeDate(2016, 3, 20); },
       "((d >= cast('2016-03-20 00:00' as datetime) and d < cast('2016-03-21 00:00' as datetime)))"},
      {[](FilterDefTest& t) {
         // The OR pair gets its own brackets before the exception is joined. Without them AND
         // would bind tighter than OR, and i = 5 would still match through the first half although
         // i >= 5 excludes it.
         t.add("i", foEQ)->CondInt = 5;
         t.add("i", foEQ, {}, coOr)->CondInt = 6;
         t.add("i", foGE, {}, coExcept)->CondInt = 5;
       },
       "(((i = 5) OR (i = 6)) AND NOT (i >= 5))"},
  };
  for (const Case& c : cases) {
    // The rows share one filter, so conditions left from the previous row would show up in the
    // next text.
    filter->Conds()->Clear();
    c.Make(*this);
    EXPECT_EQ(filter->AsWhereStr(def, true).toStdString(), c.Where);
  }
}

TEST_F(FilterDefTest, CaptionsShowConnectivesFromTheSecondConditionAndExceptAlways) {
  EXPECT_EQ(filter->AsCaptionStr(), QString());
  // Given coOr on purpose: with nothing before it, the connective of the first condition must not
  // appear in the caption.
  TFilterCond* a = add("s", foEQ, QString(), coOr);
  a->InfFieldDesc = QString::fromUtf8("نام");
  a->InfStr = QStringLiteral("x");
  TFilterCond* b = add("i", foGT);
  b->InfFieldDesc = QString::fromUtf8("شماره");
  b->InfStr = QStringLiteral("5");
  // Has no InfStr, which is why the expected caption ends with a space before the closing bracket.
  TFilterCond* c = add("i", foIsNull, QString(), coExcept);
  c->InfFieldDesc = QString::fromUtf8("شماره");
  EXPECT_EQ(filter->AsCaptionStr(), QString::fromUtf8("[نام مساوي x] و [شماره بزرگتر از 5] بجز [شماره وجود ندارد ]"));
  // After the first delete the second condition moves to index 0, so deleting 0 twice leaves the
  // exception alone. Its connective still shows, since dropping it would reverse the meaning.
  filter->Conds()->Delete(0);
  filter->Conds()->Delete(0);
  EXPECT_EQ(filter->AsCaptionStr(), QString::fromUtf8("بجز [شماره وجود ندارد ]"));
}

TEST_F(FilterDefTest, NameUsesFieldAssignAndReset) {
  const QString fresh = QString::fromUtf8("مجموعه شرايط جديد");
  EXPECT_EQ(filter->Desc, fresh);
  EXPECT_EQ(filter->Kind, -1);
  // The first call replaces the placeholder name, while the second adds to a real name in the form
  // A - [B].
  filter->AppendToName(QStringLiteral("A"));
  EXPECT_EQ(filter->Desc, QStringLiteral("A"));
  filter->AppendToName(QStringLiteral("B"));
  EXPECT_EQ(filter->Desc, QStringLiteral("A - [B]"));

  add("s", foEQ, QStringLiteral("v"));
  EXPECT_TRUE(filter->UsesField(QStringLiteral("s")));
  // Field names are matched with their case, so S is not s.
  EXPECT_FALSE(filter->UsesField(QStringLiteral("S")));

  filter->Key = 7;
  filter->Kind = 20;
  filter->Aggregate = true;
  TFilterDef* copy = owned.make<TFilterDef>();
  copy->Assign(filter);
  EXPECT_EQ(copy->Key, 7);
  EXPECT_EQ(copy->Kind, 20);
  EXPECT_TRUE(copy->Aggregate);
  EXPECT_EQ(copy->Desc, filter->Desc);
  ASSERT_EQ(copy->Conds()->Count(), 1);
  EXPECT_EQ(copy->Conds()->Items(0)->CondStr, QStringLiteral("v"));

  // Reset drops the key, the conditions and the name but keeps Kind: 20 stays 20 and does not fall
  // back to the initial -1.
  filter->Reset();
  EXPECT_EQ(filter->Key, -1);
  EXPECT_EQ(filter->Conds()->Count(), 0);
  EXPECT_EQ(filter->Desc, fresh);
  EXPECT_EQ(filter->Kind, 20);
}

// Only a run-time copy joins a table for a condition, and only once.
TEST_F(FilterDefTest, ConditionOnAJoinedFieldJoinsItsTableOnRunTimeCopies) {
  add("acc", foEQ, QStringLiteral("x"));
  TDSDJoinTable* jt = def->FindJoinTable(QStringLiteral("_Accs"));
  // The order of the three calls matters, because nothing here sets AlwaysJoint back. The two that
  // must leave the flag alone come first: one on an ordinary definition, one with true as second
  // argument. The call that sets it comes last.
  filter->AsWhereStr(def, false);
  EXPECT_FALSE(jt->AlwaysJoint);
  def->IsRuntimeCopy = true;
  filter->AsWhereStr(def, true);
  EXPECT_FALSE(jt->AlwaysJoint);
  filter->AsWhereStr(def, false);
  EXPECT_TRUE(jt->AlwaysJoint);
}

TEST_F(FilterDefTest, StoredTextKeepsEveryPropertyAndTextExactly) {
  // Text that already looks escaped, mixed with both quotes and bare signs. One escaping or
  // unescaping step too many or too few on the way out and back would change it.
  TFilterCond* c = add("w", foStartsWith, QStringLiteral("&amp;lt; ' \" < &"), coExcept);
  c->Lookup = true;
  c->LookupFieldName = QStringLiteral("lk");
  c->InfFieldDesc = QString::fromUtf8("شرح <۱>");
  c->LatinDate = true;
  c->DateKind = fdkDateTime;
  c->InfStr = QString::fromUtf8("متن & نمايش");
  c->InfStrLTR = true;
  c->CondInt = -7;
  // This is 2 to the power 40, so it would be lost if the value passed through 32 bits.
  c->CondLargeInt = 1099511627776LL;
  c->CondCurr = Currency::fromString(QStringLiteral("12.3456"));
  c->CondBoolean = true;
  c->CondDateTime = EncodeDateTime(2016, 3, 20, 10, 30, 0, 0);
  c->CondDuration = 0.3333333;
  // Sets nothing beyond what add() assigns, so the checks on d show that reading leaves the
  // defaults in place.
  add("i", foEQ);  // all defaults

  const QString text = filter->ToStoredText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("object"))) << text.toStdString();
  TFilterDef* back = owned.make<TFilterDef>();
  back->ReadStoredText(text);
  ASSERT_EQ(back->Conds()->Count(), 2);
  const TFilterCond* r = back->Conds()->Items(0);
  // Compares through the property list, so a newly registered property is covered without a new
  // line here. Give it a value other than its default above, or it will match even when it was not
  // stored.
  for (const TPropInfo* p : TFilterCond::StaticClassInfo().Props())
    EXPECT_EQ(p->Get(r), p->Get(c)) << p->Name.toStdString();
  // Guards the loop above, which would pass on an empty or shortened list. Adding a property means
  // raising this number.
  EXPECT_EQ(TFilterCond::StaticClassInfo().Props().size(), 19u);
  const TFilterCond* d = back->Conds()->Items(1);
  EXPECT_EQ(d->Kind, fkAccurate);
  EXPECT_EQ(d->Operator, foEQ);
  EXPECT_EQ(d->FieldName, QStringLiteral("i"));
}

// A stored text is outside input: one object of this class, no children,
// within the size of its column.
TEST_F(FilterDefTest, StoredTextOfAnotherShapeIsRefusedAndChangesNothing) {
  add("i", foEQ);
  const QString good = filter->ToStoredText();
  // In order: another class, a child object, an unknown property inside a condition, and text that
  // is no object at all. The last is the good text with 16001 spaces put in before its final five
  // characters, so its length is what sets it apart.
  const QString bad[] = {
      QStringLiteral("object F: TForm\r\nend"),
      QStringLiteral("object F: TFilterDef\r\n  object B: TButton\r\n  end\r\nend"),
      QStringLiteral("object F: TFilterDef\r\n  Conds = <\r\n    item\r\n      Nonsense = 1\r\n    end>\r\nend"),
      QStringLiteral("not dfm"),
      good.left(good.size() - 5) + QString(16001, QLatin1Char(' ')) + good.right(5),
  };
  for (const QString& t : bad) {
    TFilterDef* f = owned.make<TFilterDef>();
    // Gives each refused text something to damage. The unknown property is met when the list is
    // already being read, so the check also covers a failure halfway through.
    f->Conds()->Add()->FieldName = QStringLiteral("kept");
    EXPECT_THROW(f->ReadStoredText(t), Exception) << t.left(60).toStdString();
    ASSERT_EQ(f->Conds()->Count(), 1);
    EXPECT_EQ(f->Conds()->Items(0)->FieldName, QStringLiteral("kept"));
  }
}

TEST(FilterCond, OlderStoredFormsBecomeOperators) {
  // Exists outranks Kind: fkFree alone gives foContains, but with Exists set it gives foNotNull.
  // With fkAccurate and no Exists the operator is kept, as foLT shows.
  struct Case {
    TFilterKind Kind;
    bool Exists;
    TFilterOperator Before, After;
  } cases[] = {
      {fkFree, false, foEQ, foContains},     {fkStartOnly, false, foEQ, foStartsWith},
      {fkAccurate, false, foLT, foLT},       {fkFree, true, foEQ, foNotNull},
      {fkAccurate, true, foLike, foNotNull},
  };
  TFilterDef* f = Create<TFilterDef>(nullptr);
  for (const Case& k : cases) {
    TFilterCond* c = f->Conds()->Add();
    c->Kind = k.Kind;
    c->CondExists = k.Exists;
    c->Operator = k.Before;
    // Conversion also puts Kind and CondExists back to the neutral pair. By the third row that
    // pair keeps the operator, so converting an already converted condition leaves it as it is.
    c->BringToCurrentForm();
    EXPECT_EQ(c->Operator, k.After);
    EXPECT_EQ(c->Kind, fkAccurate);
    EXPECT_FALSE(c->CondExists);
  }
  f->Free();
}

}  // namespace

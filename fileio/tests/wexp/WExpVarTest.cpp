// The variables of export methods: their stored text, the advance after a
// run, the pick list positions and the strict reading of stored texts.
#include "fileio/WExpVar.h"

#include "platform/ui/DfmText.h"

#include <gtest/gtest.h>

namespace {

QString utf8(const char* s) { return QString::fromUtf8(s); }

// Appends one variable with its fields set. The order of the calls matters: Items and the pick
// list positions in the tests below follow it.
TWExpVar* add(TWExpVars& vars, const char* desc, int type, double num, bool counter, bool agg, double aggValue = 0,
              const char* str = "") {
  TWExpVar* v = vars.Add();
  v->Desc = utf8(desc);
  v->DataType = type;
  v->NumValue = num;
  v->IsCounter = counter;
  v->IsAgg = agg;
  v->AggValue = aggValue;
  v->StrValue = utf8(str);
  return v;
}

}  // namespace

TEST(WExpVars, AdvanceAfterARun) {
  // An empty stored text gives a component without variables, which the test then fills.
  TWExpVarCompPtr c = ReadExpVarsText({});
  TWExpVars& vars = *c->ExpVars();
  add(vars, "counter", evdNumeric, 7, true, false);
  add(vars, "aggregate", evdNumeric, 10, false, true, 100);
  // The total takes the value the run used, before the counter moves: 20 + 5 = 25, and only then 5
  // becomes 6. Stepping the counter first would give 26.
  add(vars, "both", evdNumeric, 5, true, true, 20);
  add(vars, "plain", evdNumeric, 3, false, false);
  // Both flags are set on purpose: a text variable has nothing to count or add up, so its numbers
  // stay 0 and its text is kept.
  add(vars, "text", evdText, 0, true, true, 0, "abc");
  AdvanceExpVars(vars);
  const struct { double Num, Agg; } expected[] = {{8, 0}, {10, 110}, {6, 25}, {3, 0}, {0, 0}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(vars.Items(i)->NumValue, expected[i].Num) << i;
    EXPECT_DOUBLE_EQ(vars.Items(i)->AggValue, expected[i].Agg) << i;
  }
  EXPECT_EQ(vars.Items(4)->StrValue, QStringLiteral("abc"));
}

TEST(WExpVars, PositionsCountAggregatesTwice) {
  TWExpVarCompPtr c = ReadExpVarsText({});
  TWExpVars& vars = *c->ExpVars();
  QVariantList values;
  QStringList names;
  ExpVarPickList(vars, values, names);
  // With no variables the list still has one entry, the "no variable" choice at -1, and that
  // position has no value.
  EXPECT_EQ(values, QVariantList{-1});
  EXPECT_EQ(names, QStringList{utf8("فاقد متغير روش")});
  EXPECT_FALSE(ExpVarValueAtPosition(vars, -1).isValid());

  add(vars, "a", evdNumeric, 1, false, false);
  // An aggregate takes two positions, first its earlier total (30) and then its current value (2),
  // so the text variable after it moves from 2 to 3.
  add(vars, "s", evdNumeric, 2, false, true, 30);
  add(vars, "t", evdText, 0, false, false, 0, "txt");
  // The lists filled by the call above are passed again; the -1 entry must be gone, so the call
  // replaces their content.
  ExpVarPickList(vars, values, names);
  EXPECT_EQ(values, (QVariantList{0, 1, 2, 3}));
  EXPECT_EQ(names, (QStringList{utf8("a"), utf8("s - جمع موارد قبلي"), utf8("s - جاري"), utf8("t")}));
  const struct {
    int Position;
    int Index;
    bool Agg;
    QVariant Value;
  } cases[] = {{0, 0, false, 1.0},         {1, 1, true, 30.0},
               {2, 1, false, 2.0},         {3, 2, false, QStringLiteral("txt")},
               {4, -1, false, QVariant()}, {-1, -1, false, QVariant()}};
  for (const auto& c : cases) {
    // Starts as true so that the expected false proves the call sets it, also for positions
    // outside the list.
    bool agg = true;
    EXPECT_EQ(ExpVarAtPosition(vars, c.Position, agg), c.Index) << c.Position;
    EXPECT_EQ(agg, c.Agg) << c.Position;
    EXPECT_EQ(ExpVarValueAtPosition(vars, c.Position), c.Value) << c.Position;
  }
  // Deleting a variable shifts the positions after it.
  vars.Delete(0);
  // Starts as the opposite of what is expected. With "a" gone, position 0 is the total of "s", now
  // the variable at index 0.
  bool agg = false;
  EXPECT_EQ(ExpVarAtPosition(vars, 0, agg), 0);
  EXPECT_TRUE(agg);
}

TEST(WExpVars, TheStoredTextReadsBack) {
  TWExpVarCompPtr c = ReadExpVarsText({});
  // 12.125 and 1500.5 have exact binary forms, so a difference after reading back comes from the
  // stored text and not from rounding.
  add(*c->ExpVars(), "شماره ارسال", evdNumeric, 12.125, true, true, 1500.5);
  add(*c->ExpVars(), "شعبه", evdText, 0, false, false, 0, "مرکزی");
  const QString text = WriteExpVarsText(*c);
  TWExpVarCompPtr back = ReadExpVarsText(text);
  // Stops the test here if a variable is lost, before Items is asked for one that isn't there.
  ASSERT_EQ(back->ExpVars()->Count(), 2);
  const TWExpVar* v = back->ExpVars()->Items(0);
  EXPECT_EQ(v->Desc, utf8("شماره ارسال"));
  EXPECT_DOUBLE_EQ(v->NumValue, 12.125);
  EXPECT_DOUBLE_EQ(v->AggValue, 1500.5);
  EXPECT_TRUE(v->IsCounter && v->IsAgg);
  EXPECT_EQ(back->ExpVars()->Items(1)->StrValue, utf8("مرکزی"));
  EXPECT_EQ(back->ExpVars()->Items(1)->DataType, evdText);
}

TEST(WExpVars, OnlyAVariablesTextIsRead) {
  // The description alone has the maximum length, so the whole text is over the limit. The rest is
  // well formed, which leaves the length as the reason to refuse it.
  const QString big =
      QStringLiteral("object V: TWExpVarComp\r\n  ExpVars = <\r\n    item\r\n      Desc = '%1'\r\n    end>\r\nend\r\n")
          .arg(QString(MaxExpVarsTextLength, QLatin1Char('x')));
  const QString cases[] = {
      QStringLiteral("object F: TFilterDef\r\nend\r\n"),                                    // another class
      QStringLiteral("object V: TWExpVarComp\r\n  object B: TButton\r\n  end\r\nend\r\n"),  // a nested object
      QStringLiteral("object V: TWExpVarComp\r\n  Unknown = 1\r\nend\r\n"),                 // no such property
      QStringLiteral("not dfm at all"),
      big,
  };
  for (const QString& text : cases) {
    // A flag for each text instead of a failure inside the try, so the remaining texts are still
    // checked after one was wrongly accepted.
    bool refused = false;
    try {
      ReadExpVarsText(text);
    } catch (const Exception&) {
      refused = true;
    }
    // Cut to 60 characters, or the oversized text would flood the message.
    EXPECT_TRUE(refused) << text.left(60).toStdString();
  }
}

// A run's advance applied to what another run stored meanwhile: counters
// and totals grow by this run's steps, a value the run changed is the run's,
// one it left stays as stored; a changed list of variables takes the run's.
TEST(WExpVars, ARunsAdvanceIsAddedToWhatIsStoredMeanwhile) {
  struct TVals {
    double Num, Agg;
    const char* Str;
  };
  // Base is what the run started from, After what it ended with, and Stored what is there by the
  // time it saves. A counter gets the difference: 43 + (42 - 41) = 44. A total does too: 130 +
  // (110 - 100) = 140. Other values are compared with Base: changed ones take After, unchanged
  // ones keep Stored.
  const struct {
    const char* Name;
    bool Counter, Agg;
    TVals Stored, Base, After, Expected;
  } cases[] = {
      {"a counter two runs moved", true, false, {43, 0, ""}, {41, 0, ""}, {42, 0, ""}, {44, 0, ""}},
      {"a total", false, true, {10, 130, ""}, {10, 100, ""}, {10, 110, ""}, {10, 140, ""}},
      {"a value the run set", false, false, {3, 0, ""}, {3, 0, ""}, {9, 0, ""}, {9, 0, ""}},
      {"a value the run left", false, false, {7, 0, ""}, {3, 0, ""}, {3, 0, ""}, {7, 0, ""}},
      {"a text the run set", false, false, {0, 0, "old"}, {0, 0, "old"}, {0, 0, "new"}, {0, 0, "new"}},
  };
  for (const auto& c : cases) {
    TWExpVarCompPtr stored = ReadExpVarsText({}), base = ReadExpVarsText({}), after = ReadExpVarsText({});
    add(*stored->ExpVars(), c.Name, evdNumeric, c.Stored.Num, c.Counter, c.Agg, c.Stored.Agg, c.Stored.Str);
    add(*base->ExpVars(), c.Name, evdNumeric, c.Base.Num, c.Counter, c.Agg, c.Base.Agg, c.Base.Str);
    add(*after->ExpVars(), c.Name, evdNumeric, c.After.Num, c.Counter, c.Agg, c.After.Agg, c.After.Str);
    // The first argument is changed in place; the expected values are read from it.
    ApplyExpVarsAdvance(*stored->ExpVars(), *base->ExpVars(), *after->ExpVars());
    const TWExpVar* v = stored->ExpVars()->Items(0);
    EXPECT_DOUBLE_EQ(v->NumValue, c.Expected.Num) << c.Name;
    EXPECT_DOUBLE_EQ(v->AggValue, c.Expected.Agg) << c.Name;
    EXPECT_EQ(v->StrValue, utf8(c.Expected.Str)) << c.Name;
  }
  // The method's variables changed meanwhile: the run's stand.
  TWExpVarCompPtr stored = ReadExpVarsText({}), base = ReadExpVarsText({}), after = ReadExpVarsText({});
  // The names no longer match, so no difference can be added: the run's own list replaces the
  // stored one, giving "seq" with 42 and not 50 + 1.
  add(*stored->ExpVars(), "renamed", evdNumeric, 50, true, false);
  add(*base->ExpVars(), "seq", evdNumeric, 41, true, false);
  add(*after->ExpVars(), "seq", evdNumeric, 42, true, false);
  ApplyExpVarsAdvance(*stored->ExpVars(), *base->ExpVars(), *after->ExpVars());
  ASSERT_EQ(stored->ExpVars()->Count(), 1);
  EXPECT_EQ(stored->ExpVars()->Items(0)->Desc, QStringLiteral("seq"));
  EXPECT_DOUBLE_EQ(stored->ExpVars()->Items(0)->NumValue, 42);
}

// Random and hostile texts: the compiler never crashes or hangs, every
// compiled list is one well-formed prefix expression, and only "Evaluator
// not prepared" is ever raised.
#include "ExprCase.h"
#include "StubData.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using K = TBREvResultType;

// Evaluates the compiled expression and checks that exactly the whole list
// was read.
::testing::AssertionResult WellFormed(TBREvaluator& e, TBREvResult& result) {
  // Accumulate runs first so that the arguments of aggregates are read too, not just their totals.
  // Either call raising becomes a failure that carries the message.
  try {
    e.Accumulate();
    result = e.Evaluate();
  } catch (const std::exception& x) {
    return ::testing::AssertionFailure() << "raised " << x.what();
  }
  // Evaluating reads the list from the front and leaves Position where it stopped. Anything short
  // of Count means elements that belong to no operand, so the list held more than one expression.
  const TBRFiFo* list = e.CompiledList();
  if (list->Position != list->Count())
    return ::testing::AssertionFailure() << "read " << list->Position << " of " << list->Count() << " elements";
  // ERROR is taken as the highest kind; one added after it in the enumeration would fail here.
  if (uint8_t(result.Kind) > uint8_t(K::ERROR))
    return ::testing::AssertionFailure() << "bad kind";
  return ::testing::AssertionSuccess();
}

QString Repeat(const char* s, int n) { return QString::fromLatin1(s).repeated(n); }

// A random expression that mostly reads, to reach the evaluation paths.
QString Shaped(std::mt19937& rng, int depth) {
  // X, Name, Rate and Loop mean something only because the test below sets up that data set and
  // environment. Without them these leaves would all end as unknown names.
  static const char* const leaves[] = {"1", "0", "2.5", "2147483647", "'ab'", "''", "X", "Name", "[Data.X]",
                                       "TRUE", "FALSE", "COUNT", "Rate", "Loop"};
  static const char* const ops[] = {"+", "-", "*", "/", "<", "<=", "<>", "=", ">", ">=", " or ", " and "};
  static const char* const functions[] = {"IF", "STR", "UPPER", "LOWER", "PRETTY", "COPY", "SUM", "MAX", "MIN",
                                          "AVERAGE", "INT", "FRAC", "SQRT", "DIV", "TYPEOF", "FORMATNUMERIC"};
  // Gives 0 to n - 1, so n must be at least 1.
  auto any = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  // The depth bounds the recursion, and one call in three stops at a leaf earlier, which mixes
  // short and long texts.
  if (depth <= 0 || any(3) == 0)
    return QString::fromLatin1(leaves[any(int(std::size(leaves)))]);
  switch (any(4)) {
    case 0:
      return Shaped(rng, depth - 1) + QString::fromLatin1(ops[any(int(std::size(ops)))]) + Shaped(rng, depth - 1);
    case 1:
      return "(" + Shaped(rng, depth - 1) + ")";
    case 2:
      return (any(2) ? "not " : "-") + Shaped(rng, depth - 1);
    default: {
      // A function gets 0 to 3 arguments whatever it expects, so the replies to wrong arguments
      // are reached as well as the working calls.
      QString call = QString::fromLatin1(functions[any(int(std::size(functions)))]) + "(";
      for (int i = any(4); i > 0; --i)
        call += Shaped(rng, depth - 1) + (i > 1 ? "," : "");
      return call + ")";
    }
  }
}

// Each text is compiled by two evaluators that share the data set and the environment. Both must
// give the same kind and the same printed value, which would break if a result depended on what an
// evaluator had compiled in earlier rounds or on uninitialised state.
TEST(CompilerFuzz, RandomTextsCompileAndEvaluate) {
  // Pieces that steer the compiler into its corners; TIME and DATE are left
  // out so that a text always gives the same value.
  static const char* const pieces[] = {
      "'", "(", ")", "[", "]", ",", "+", "-", "*", "/", "<", ">", "=", " ", "  ", " or ", " and ", "not ",
      "0", "1", "7", "2147483648", ".", "5", "e", "E", "x", "X", "Name", "Data.X", "[Data.X]", "IF(", "SUM(",
      "COUNT", "MAX(", "MIN(", "AVERAGE(", "COPY(", "DIV(", "INT(", "FRAC(", "SQRT(", "STR(", "UPPER(",
      "PRETTY(", "TYPEOF(", "FORMATNUMERIC(", "TRUE", "FALSE", "Loop", "Rate", "#", "\t", "\xd8\xa7",
      "\xf0\x9f\x98\x80", "'a'", "''", "1.5", "0-"};
  StubDataSet data("Data");
  data.Add("X", TBRFieldClass::fcInteger).Int = 3;
  data.Add("Name", TBRFieldClass::fcString).Text = "n";
  TBRDataSetList sets{&data};
  TBREvEnvironment env;
  // Loop names itself and Rate holds an aggregate, so a random text can run into the recursion
  // guard or into an aggregate that belongs to an entry.
  env.DefineEntry("Loop", "Loop*2");
  env.DefineEntry("Rate", "SUM(X)/2");
  env.CompileAll();

  // The fixed seed makes a failing text come back on the next run. The standard fixes the engine's
  // numbers but not how the distributions use them, so another standard library may produce other
  // texts.
  std::mt19937 rng(20261213);
  std::uniform_int_distribution<int> pick(0, int(std::size(pieces)) - 1);
  std::uniform_int_distribution<int> length(0, 24);
  TBREvaluator e, again;
  for (TBREvaluator* v : {&e, &again}) {
    v->AssignDataSets(&sets);
    v->LocalEnvironment = &env;
  }
  for (int round = 0; round < 20000; ++round) {
    QString text;
    // Odd rounds join 0 to 24 pieces, where 0 gives the empty text; even rounds start from a
    // shaped expression.
    if (round % 2) {
      for (int i = length(rng); i > 0; --i)
        text += QString::fromUtf8(pieces[pick(rng)]);
    } else {
      text = Shaped(rng, 4);
      // Now and then a piece inserted at random.
      if (round % 3 == 0)
        text.insert(std::uniform_int_distribution<int>(0, int(text.size()))(rng), QString::fromUtf8(pieces[pick(rng)]));
    }
    e.Compile(text);
    again.Compile(text);
    TBREvResult first, second;
    // The assertions stop at the first bad text and print it, since later rounds would add little.
    ASSERT_TRUE(WellFormed(e, first)) << text.toStdString();
    ASSERT_TRUE(WellFormed(again, second)) << text.toStdString();
    ASSERT_EQ(first.Kind, second.Kind) << text.toStdString();
    ASSERT_EQ(BRResultText(first), BRResultText(second)) << text.toStdString();
  }
  env.ReleaseAll();
}

// Each shape nests in a different way: brackets, chains of operators, signs, NOT and function
// calls. A limit that covered just one of them would let another exhaust the stack, so each has to
// end as an ERROR value.
TEST(CompilerFuzz, DeepTextsEndInAnErrorNotACrash) {
  const QString tooDeep = QStringLiteral("Expression nested too deeply");
  const QString deep[] = {
      Repeat("(", 10000) + "1" + Repeat(")", 10000),
      Repeat("1+", 20000) + "1",
      Repeat("1-", 20000) + "1",
      Repeat("2/", 20000) + "1",
      Repeat("not ", 10000) + "TRUE",
      Repeat("-", 10000) + "1",
      Repeat("+", 10000) + "1",
      Repeat("IF(TRUE,", 5000) + "1" + Repeat(",0)", 5000),
      Repeat("-(", 5000) + "1" + Repeat(")", 5000),
  };
  TBREvaluator e;
  for (const QString& text : deep) {
    e.Compile(text);
    TBREvResult r;
    ASSERT_TRUE(WellFormed(e, r)) << text.left(20).toStdString();
    // The kind alone is checked for these shapes; the exact message is pinned for the brackets
    // below.
    EXPECT_EQ(r.Kind, K::ERROR) << text.left(20).toStdString();
  }
  e.Compile(Repeat("(", 10000) + "1" + Repeat(")", 10000));
  EXPECT_TRUE(HasResult(e.Evaluate(), K::ERROR, tooDeep));
}

// The counterpart of the deep texts: the depth limit must leave room for long expressions of a
// plausible size.
TEST(CompilerFuzz, LongButShallowTextsStillWork) {
  TBREvaluator e;
  e.Compile(Repeat("1+", 1500) + "1");
  EXPECT_TRUE(HasResult(e.Evaluate(), K::INTEGER, QStringLiteral("1501")));
  // There are 1501 ones, and 1 less 1500 is -1499 when read from the left. Grouping from the right
  // would give 1.
  e.Compile(Repeat("1-", 1500) + "1");
  EXPECT_TRUE(HasResult(e.Evaluate(), K::INTEGER, QStringLiteral("-1499")));
  e.Compile(Repeat("(", 300) + "2" + Repeat(")", 300) + "*3");
  EXPECT_TRUE(HasResult(e.Evaluate(), K::INTEGER, QStringLiteral("6")));
  // The repeated piece has 11 characters, so 100000 copies make 1100000. Operators, brackets and
  // commas inside quotes have to stay plain text, and the quotes themselves are not counted.
  e.Compile("'" + Repeat("ab+-*/()[],", 100000) + "'");
  TBREvResult r = e.Evaluate();
  ASSERT_EQ(r.Kind, K::STRING);
  EXPECT_EQ(r.StringResult.size(), 1100000);
}

}  // namespace

/*
 * Checks how the named entries of an environment are stored, compiled and read by an evaluator.
 * The fixture fills env with three constants and makes it the evaluator's LocalEnvironment; the
 * tests add entries, call CompileAll and evaluate expressions that name them. A compiled
 * expression refers to the entries instead of copying their values, so a changed constant or a
 * removed entry shows at its next evaluation. The last test turns to the global environment, whose
 * entries a local one of the same name hides.
 */
#include "ExprCase.h"
#include "StubData.h"

#include "platform/rtl/Exception.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using K = TBREvResultType;

// A report's own environment, compiled for the length of a run.
class Environment : public ::testing::Test {
 protected:
  // Names go in before values because the two lists are matched by position.
  void SetUp() override {
    env.SetStrings({"PAGENUMBER", "COLUMNNUMBER", "REPORTTITLE"});
    env.SetData({"0", "0", "''"});
    e.LocalEnvironment = &env;
  }
  // Some tests leave env compiled and others do not. A single release suffices only while a test
  // leaves no more than one CompileAll open.
  void TearDown() override {
    e.Release();
    if (env.IsCompiled())
      env.ReleaseAll();
  }
  ::testing::AssertionResult Gives(const char* text, TBREvResultType kind, const char* value) {
    // Compiles into the shared evaluator and releases it, so whatever e held before is gone
    // afterwards.
    return Evaluates(e, ExprCase{text, kind, value});
  }

  TBREvEnvironment env;
  TBREvaluator e;
};

TEST_F(Environment, StoredFormRoundTrips) {
  EXPECT_EQ(env.Strings(), QStringList({"PAGENUMBER", "COLUMNNUMBER", "REPORTTITLE"}));
  EXPECT_EQ(env.Data(), QStringList({"0", "0", "''"}));
  // The fourth value has no name to belong to.
  EXPECT_THROW(env.SetData({"1", "2", "3", "4"}), EListError);
}

TEST_F(Environment, EntriesAreNamedInAnyCase) {
  env.DefineEntry("Rate", "2*3");
  env.CompileAll();
  EXPECT_TRUE(Gives("rate+1", K::INTEGER, "7"));
  EXPECT_TRUE(Gives("[RATE]*2", K::INTEGER, "12"));
  EXPECT_TRUE(Gives("PageNumber()", K::INTEGER, "0"));
  EXPECT_TRUE(HasResult(env.ValueOf("rate"), K::INTEGER, "6"));
  // An unknown name gives an ERROR with an empty message here, not an exception and not the text
  // an expression would report.
  EXPECT_TRUE(HasResult(env.ValueOf("none"), K::ERROR, ""));
  // Defining an existing name changes nothing.
  env.DefineEntry("RATE", "100");
  EXPECT_TRUE(Gives("Rate", K::INTEGER, "6"));
}

TEST_F(Environment, ConstantsChangeInPlace) {
  env.CompileAll();
  e.Compile("'Page '+STR(PageNumber)+' of '+ReportTitle");
  // ConstantOf hands out the element inside the compiled entry. Writing to it changes what e reads
  // without compiling e again. After ReleaseAll the lookup gives null, so a pointer must not be
  // kept past that call.
  TBREvElement* page = env.ConstantOf("PAGENUMBER");
  TBREvElement* title = env.ConstantOf("reporttitle");
  ASSERT_TRUE(page && title);
  TBREvEnvironment::SetIntegerConstant(page, 5);
  TBREvEnvironment::SetStringConstant(title, "Ledger");
  EXPECT_TRUE(HasResult(e.Evaluate(), K::STRING, "Page 5 of Ledger"));
  TBREvEnvironment::SetConstant(title, TBREvResult::Integer(1));  // not a text: ignored
  // A number may change from INTEGER to FLOAT in place, while the number offered to the text
  // constant above was refused.
  TBREvEnvironment::SetFloatConstant(page, 2.5L);
  EXPECT_TRUE(HasResult(e.Evaluate(), K::STRING, "Page 2.5 of Ledger"));
  env.ReleaseAll();
  EXPECT_EQ(env.ConstantOf("PAGENUMBER"), nullptr);
}

TEST_F(Environment, AnEntryNamingItselfIsAnError) {
  env.DefineEntry("Loop", "Loop+1");
  // A and B name each other, so the guard has to catch a loop through a second entry as well as a
  // direct one.
  env.DefineEntry("A", "B*2");
  env.DefineEntry("B", "A+1");
  env.CompileAll();
  EXPECT_TRUE(Gives("Loop", K::ERROR, "Recursive calls not allowed"));
  EXPECT_TRUE(Gives("A", K::ERROR, "Recursive calls not allowed"));
  // The guard is cleared again afterwards.
  env.DefineEntry("Fine", "PageNumber+1");
  // PageNumber is 0, so each Fine is 1. Using an entry twice side by side is not recursion and
  // must not trip the guard.
  EXPECT_TRUE(Gives("Fine+Fine", K::INTEGER, "2"));
}

TEST_F(Environment, LocalEntriesHideGlobalOnes) {
  // No local entry has this name yet, so it is found in the global environment.
  EXPECT_TRUE(Gives("TYPEOF(AppName)", K::STRING, "STRING"));
  env.DefineEntry("AppName", "'mine'");
  env.CompileAll();
  EXPECT_TRUE(Gives("AppName", K::STRING, "mine"));
}

TEST_F(Environment, AggregatesInAnEntryAccumulateThroughTheCaller) {
  StubDataSet data("Data");
  StubField& x = data.Add("X", TBRFieldClass::fcInteger);
  TBRDataSetList sets{&data};
  // X is resolved inside the entry, so env needs the data sets; e itself is given none.
  env.AssignDataSets(&sets);
  env.DefineEntry("Running", "SUM(X)");
  env.CompileAll();
  e.Compile("Running*10");
  // The SUM belongs to the entry, and e reports only aggregates of its own. Accumulate still
  // reaches it: 1, 2 and 3 make 6, and e multiplies that by 10.
  EXPECT_FALSE(e.HasAggregates());
  for (int v : {1, 2, 3}) {
    x.Int = v;
    e.Accumulate();
  }
  EXPECT_TRUE(HasResult(e.Evaluate(), K::INTEGER, "60"));
  EXPECT_TRUE(HasResult(env.ValueOf("RUNNING"), K::INTEGER, "6"));
  e.ResetAggregates();  // passed on to the entry
  EXPECT_TRUE(HasResult(e.Evaluate(), K::INTEGER, "0"));
}

TEST_F(Environment, ReplacedOrRemovedEntriesReadAsUnknown) {
  env.DefineEntry("Gone", "1");
  env.CompileAll();
  e.Compile("Gone+PageNumber");
  EXPECT_TRUE(HasResult(e.Evaluate(), K::INTEGER, "1"));
  env.RemoveEntry("gone");
  EXPECT_TRUE(HasResult(e.Evaluate(), K::ERROR, "Unknown function : GONE"));
  e.Compile("PageNumber");
  env.SetData({"7", "0", "''"});  // the stored form read again
  // The name exists again after SetData, but the list compiled earlier refers to the entry that
  // was replaced. Compiling again binds to the new one and gives 7.
  EXPECT_TRUE(HasResult(e.Evaluate(), K::ERROR, "Unknown function : PAGENUMBER"));
  e.Compile("PageNumber");
  EXPECT_TRUE(HasResult(e.Evaluate(), K::INTEGER, "7"));
}

// Two CompileAll calls need two ReleaseAll calls: after the first release the entries are still
// compiled, after the second they are not.
TEST_F(Environment, CompiledWhileCounted) {
  EXPECT_FALSE(env.IsCompiled());
  env.CompileAll();
  env.CompileAll();
  env.ReleaseAll();
  EXPECT_TRUE(env.IsCompiled());
  env.DefineEntry("Late", "3");  // compiled at once
  EXPECT_TRUE(HasResult(env.ValueOf("Late"), K::INTEGER, "3"));
  env.ReleaseAll();
  EXPECT_FALSE(env.IsCompiled());
  env.ReleaseAll();  // one release too many is harmless
  // Works at once after the surplus release, which shows that the count did not drop below zero.
  env.CompileAll();
  EXPECT_TRUE(HasResult(env.ValueOf("Late"), K::INTEGER, "3"));
}

TEST(GlobalEnvironment, HoldsTheStartAndTheName) {
  TBREvaluator e;
  EXPECT_TRUE(HasResult(e.EvaluateText("appname"), K::STRING, QCoreApplication::applicationName()));
  // The start date and time differ from run to run, so only their kind is checked.
  EXPECT_EQ(e.EvaluateText("AppStartDate").Kind, K::STRING);
  EXPECT_EQ(e.EvaluateText("[AppStartTime]").Kind, K::STRING);
  EXPECT_EQ(GlobalEnvironment().Strings(), QStringList({"APPSTARTTIME", "APPSTARTDATE", "APPNAME"}));
  // Entries stay compiled once any expression has been compiled.
  EXPECT_TRUE(GlobalEnvironment().IsCompiled());
}

}  // namespace

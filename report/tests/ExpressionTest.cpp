/*
 * Pins down the expression language by the kind and printed text of its results. Tables of rows
 * feed one parameterised test, which compiles and evaluates each row in a fresh evaluator. The
 * tests after the tables drive TBREvaluator directly for what a row cannot show: the order of
 * calls, regional settings, names resolved by a subclass, and fields of two stub data sets. A
 * mistake in an expression comes back as a result of kind ERROR; an exception is expected only
 * when nothing is compiled.
 */
#include "ExprCase.h"
#include "StubData.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

using K = TBREvResultType;

// Shared by the tables below. A table's rows run only through an INSTANTIATE_TEST_SUITE_P line of
// their own.
class Language : public ::testing::TestWithParam<ExprCase> {};

TEST_P(Language, Evaluates) {
  TBREvaluator e;
  EXPECT_TRUE(Evaluates(e, GetParam()));
}

// Operators of one level group from the left: 10-2-3 is 8-3, and 12/3*2/4 is 4*2/4. Division gives
// a FLOAT even when it comes out even, as in 6/3. A leading minus covers the first term only, so
// -2+3 is 1 and not -5. OR binds tighter than minus: 2-3 or 4 is 2-(3 or 4), which is 2-7 = -5,
// where (2-3) or 4 would give -1.
const ExprCase kPrecedence[] = {
    {"1+2*3", K::INTEGER, "7"},
    {"10-2-3", K::INTEGER, "5"},
    {"10-2+3", K::INTEGER, "11"},
    {"10-2*3+1", K::INTEGER, "5"},
    {"10-(2-3)", K::INTEGER, "11"},
    {"8/4/2", K::FLOAT, "1"},
    {"8/4*2", K::FLOAT, "4"},
    {"12/3*2/4", K::FLOAT, "2"},
    {"7/2", K::FLOAT, "3.5"},
    {"6/3", K::FLOAT, "2"},
    {"(1+2)*3", K::INTEGER, "9"},
    {"-2*3", K::INTEGER, "-6"},
    {"-2+3", K::INTEGER, "1"},
    {"+5", K::INTEGER, "5"},
    {"  7  ", K::INTEGER, "7"},
    {"2*(3+4)", K::INTEGER, "14"},
    {"1-2+3-4", K::INTEGER, "-2"},
    {"1-(2-3)-4", K::INTEGER, "-2"},
    {"-2-3", K::INTEGER, "-5"},
    {"2*3/4*5", K::FLOAT, "7.5"},
    {"2-3 or 4", K::INTEGER, "-5"},
};
INSTANTIATE_TEST_SUITE_P(Precedence, Language, ::testing::ValuesIn(kPrecedence));

// An INTEGER with a FLOAT is worked out as FLOAT. A STRING on either side turns the other operand
// into text, so 10<'9' compares "10" with "9" and is true because 1 sorts before 9. A BOOLEAN plus
// a number joins as text too. Booleans by themselves allow just = and <>. A doubled quote inside a
// text stays doubled. When both operands are errors the left one is reported; a sound left operand
// lets the right one's error through.
const ExprCase kTypes[] = {
    {"'a'+'b'", K::STRING, "ab"},
    {"'a'<'b'", K::BOOLEAN, "True"},
    {"'B'<'a'", K::BOOLEAN, "True"},
    {"1='1'", K::BOOLEAN, "True"},
    {"'10'<'9'", K::BOOLEAN, "True"},
    {"10<'9'", K::BOOLEAN, "True"},
    {"1+1.5", K::FLOAT, "2.5"},
    {"1.5+1", K::FLOAT, "2.5"},
    {"2=2.0", K::BOOLEAN, "True"},
    {"1.5<2", K::BOOLEAN, "True"},
    {"2<=2", K::BOOLEAN, "True"},
    {"2>=3", K::BOOLEAN, "False"},
    {"3>2", K::BOOLEAN, "True"},
    {"2<>2", K::BOOLEAN, "False"},
    {"'x'+1", K::STRING, "x1"},
    {"1+'x'", K::STRING, "1x"},
    {"TRUE+1", K::STRING, "True1"},
    {"'it''s'", K::STRING, "it''s"},
    {"TRUE=TRUE", K::BOOLEAN, "True"},
    {"TRUE<>FALSE", K::BOOLEAN, "True"},
    {"TRUE<FALSE", K::ERROR, "Operator < is not compatible with boolean expressions"},
    {"TRUE>=FALSE", K::ERROR, "Operator >= is not compatible with boolean expressions"},
    {"TRUE+TRUE", K::ERROR, "Cannot add boolean expressions"},
    {"TRUE-FALSE", K::ERROR, "Cannot subtract boolean expressions"},
    {"TRUE*TRUE", K::ERROR, "Cannot multiply boolean expressions"},
    {"TRUE/TRUE", K::ERROR, "Cannot divide boolean expressions"},
    {"'a'-'b'", K::ERROR, "Cannot subtract string expressions"},
    {"'a'*'b'", K::ERROR, "Cannot multiply string expressions"},
    {"'a'/'b'", K::ERROR, "Cannot divide string expressions"},
    {"5/0", K::ERROR, "Cannot divide by 0"},
    {"5.0/0", K::ERROR, "Cannot divide by 0"},
    {"(1/0)+('a'-'b')", K::ERROR, "Cannot divide by 0"},
    {"1+('a'-'b')", K::ERROR, "Cannot subtract string expressions"},
};
INSTANTIATE_TEST_SUITE_P(Types, Language, ::testing::ValuesIn(kTypes));

// On integers OR and AND work bit by bit: 3 or 5 is 011 with 101, giving 111 or 7, and 6 and 3 is
// 110 with 011, giving 010 or 2. A FLOAT has no such bits and is refused. NOT reports its own
// message even when its operand was already an error. The text 1<2<3 is split at the first sign,
// and the rest, 2<3, is then read as one number and fails. OR needs a blank in front, so 3or 5 is
// also taken as a number.
const ExprCase kLogic[] = {
    {"3 or 5", K::INTEGER, "7"},
    {"6 and 3", K::INTEGER, "2"},
    {"6 AND 3", K::INTEGER, "2"},
    {"true or false", K::BOOLEAN, "True"},
    {"TRUE and FALSE", K::BOOLEAN, "False"},
    {"1.5 or 2", K::ERROR, "Operator OR is not compatible with numeric expressions"},
    {"1.5 and 2", K::ERROR, "Operator AND is not compatible with numeric expressions"},
    {"'a' or 'b'", K::ERROR, "Operator OR is not compatible with string expressions"},
    {"'a' and 'b'", K::ERROR, "Operator AND is not compatible with string expressions"},
    {"3or 5", K::ERROR, "Illegal character in numeric contant \"3or 5\""},
    {"not TRUE", K::BOOLEAN, "False"},
    {"NOT not TRUE", K::BOOLEAN, "True"},
    {"not 1", K::ERROR, "Invalid use of NOT"},
    {"not (1/0)", K::ERROR, "Invalid use of NOT"},
    {"1<2<3", K::ERROR, "Illegal character in numeric contant \"2<3\""},
};
INSTANTIATE_TEST_SUITE_P(Logic, Language, ::testing::ValuesIn(kLogic));

// Messages are compared letter by letter, spelling included. In 1E+5 the plus splits the text
// before the exponent is read, which leaves 1E. The largest 32-bit value stays INTEGER and the
// next one becomes FLOAT. An empty text gives a STRING of one blank, while blanks alone are an
// error. A plain name is reported in upper case, a bracketed one as written. Percent signs must
// pass into the message unchanged, never as format codes.
const ExprCase kLiterals[] = {
    {"1.5", K::FLOAT, "1.5"},
    {"1E5", K::FLOAT, "100000"},
    {"1E+5", K::ERROR, "Illegal character in numeric contant \"1E\""},
    {"1.5.5", K::ERROR, "Illegal character in numeric contant \"1.5.5\""},
    {"12abc", K::ERROR, "Illegal character in numeric contant \"12abc\""},
    {"2147483647", K::INTEGER, "2147483647"},
    {"2147483648", K::FLOAT, "2147483648"},
    {"-", K::ERROR, "Illegal character in numeric contant \"0-\""},
    // A sign after a blank is at the second position of its part: an operator.
    {"1+ -5", K::ERROR, "Error in expression : "},
    {"1+-5", K::INTEGER, "-4"},
    {"'abc", K::ERROR, "Missing '"},
    {"'", K::ERROR, "Missing '"},
    {"(1+2", K::ERROR, "Missing )"},
    {"[x", K::ERROR, "Missing ]"},
    {"#", K::ERROR, "Error in expression : #"},
    {"%s%d", K::ERROR, "Error in expression : %s%d"},
    {"", K::STRING, " "},
    {"()", K::ERROR, "Error in expression : "},
    {"   ", K::ERROR, "Error in expression : "},
    {"IF(,1,2)", K::ERROR, "Wrong arguments for IF"},
    {"FOO(1)", K::ERROR, "Unknown function : FOO"},
    {"foo", K::ERROR, "Unknown function : FOO"},
    {"[foo]", K::ERROR, "Unknown function : foo"},
    {"foo()", K::ERROR, "Unknown function : FOO"},
    {"foo(1", K::ERROR, "Unknown function : "},
};
INSTANTIATE_TEST_SUITE_P(Literals, Language, ::testing::ValuesIn(kLiterals));

// Integer arithmetic that leaves 32 bits continues exactly as a FLOAT
// instead of wrapping.
const ExprCase kOverflow[] = {
    {"2147483647+1", K::FLOAT, "2147483648"},
    {"-2147483647-2", K::FLOAT, "-2147483649"},
    {"65536*65536", K::FLOAT, "4294967296"},
    {"-2147483647-1", K::INTEGER, "-2147483648"},
    {"TYPEOF(2147483647+1)", K::STRING, "FLOAT"},
};
// The edge lies exactly at the 32-bit range: -2147483647-1 is the lowest INTEGER, and subtracting
// 2 goes one below it and becomes a FLOAT.
INSTANTIATE_TEST_SUITE_P(Overflow, Language, ::testing::ValuesIn(kOverflow));

// Results that hold only with the 64-bit mantissa of the extended float.
const ExprCase kExtended[] = {
    {"9007199254740993.0-9007199254740992", K::FLOAT, "1"},
    {"(18446744073709551615.0-18446744073709551614)*2", K::FLOAT, "2"},
    {"STR(1/3)", K::STRING, "0.333333333333333"},
};
// 9007199254740993 is 2^53 + 1, which a 53-bit mantissa would round to 2^53, making the difference
// 0. The second row does the same at 2^64 - 1, the largest integer 64 bits of mantissa hold. STR
// shows 15 significant digits.
INSTANTIATE_TEST_SUITE_P(Extended, Language, ::testing::ValuesIn(kExtended));

// The message is checked as well as the exception, hence the try block with FAIL for the case
// where nothing is raised. Release brings back the same unprepared state, for Accumulate too.
TEST(Evaluator, EvaluateBeforeCompileRaises) {
  TBREvaluator e;
  try {
    e.Evaluate();
    FAIL() << "no exception";
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message, QStringLiteral("Evaluator not prepared"));
  }
  e.Compile(QStringLiteral("1"));
  EXPECT_TRUE(HasResult(e.Evaluate(), K::INTEGER, QStringLiteral("1")));
  e.Release();
  EXPECT_THROW(e.Evaluate(), Exception);
  EXPECT_THROW(e.Accumulate(), Exception);
}

TEST(Evaluator, CompiledOnceEvaluatedMany) {
  TBREvaluator e;
  e.Compile(QStringLiteral("2*3+1"));
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(HasResult(e.Evaluate(), K::INTEGER, QStringLiteral("7")));
  // EvaluateText compiles its own text into this evaluator and releases it, so the expression
  // compiled above is lost and would have to be compiled again.
  EXPECT_TRUE(HasResult(e.EvaluateText(QStringLiteral("'x'")), K::STRING, QStringLiteral("x")));
  EXPECT_FALSE(e.Compiled());
}

TEST(Evaluator, LiteralsUseFullStopWhateverTheRegionalSeparator) {
  TFormatSettings& fs = FormatSettings();
  const QChar saved = fs.DecimalSeparator;
  // FormatSettings is shared by the whole process. The separator is put back before the checks, so
  // that neither the printing of results nor a later test sees the slash. Literals ignore the
  // setting, while STR follows it and gives 1/25.
  fs.DecimalSeparator = QLatin1Char('/');
  TBREvaluator e;
  TBREvResult r = e.EvaluateText(QStringLiteral("1.5*2"));
  TBREvResult s = e.EvaluateText(QStringLiteral("STR(1.25)"));
  fs.DecimalSeparator = saved;
  EXPECT_TRUE(HasResult(r, K::FLOAT, QStringLiteral("3")));
  EXPECT_TRUE(HasResult(s, K::STRING, QStringLiteral("1/25")));
}

// A subclass may take over names before the data sets and environments.
class UpperNames : public TBREvaluator {
 protected:
  // A plain name arrives in upper case, which is why here matches HERE. An override has to append
  // an element for the name or pass it to the base class; doing neither would leave the prefix
  // expression short of an operand.
  void CompileVariable(const QString& name) override {
    if (name == QLatin1String("HERE"))
      return Append(std::make_unique<TBREvElementString>(QStringLiteral("here")));
    TBREvaluator::CompileVariable(name);
  }
};

TEST(Evaluator, SubclassResolvesNames) {
  UpperNames e;
  EXPECT_TRUE(HasResult(e.EvaluateText(QStringLiteral("here+'!'")), K::STRING, QStringLiteral("here!")));
  EXPECT_TRUE(HasResult(e.EvaluateText(QStringLiteral("there")), K::ERROR,
                        QStringLiteral("Unknown function : THERE")));
}

// ------------------------------------------------------------ data fields

class Fields : public ::testing::Test {
 protected:
  // Both data sets have a field Name, so the order in sets decides which one an unqualified name
  // finds. Names holding a blank, a plus or a comma can be reached only in brackets. Later tests
  // address these fields by index, so new ones belong at the end.
  void SetUp() override {
    customer.Add("Name", TBRFieldClass::fcString).Text = "Ali";
    customer.Add("Code", TBRFieldClass::fcInteger).Int = 42;
    customer.Add("Full Name", TBRFieldClass::fcWideMemo).Text = "Ali Rezaei";
    customer.Add("a+b", TBRFieldClass::fcSmallint).Int = 4;
    customer.Add("x,y", TBRFieldClass::fcWord).Int = 9;
    invoice.Add("Name", TBRFieldClass::fcString).Text = "inv";
    invoice.Add("Amount", TBRFieldClass::fcBCD).Money = Currency::fromString("12.34");
    invoice.Add("Issued", TBRFieldClass::fcDateTime).When = EncodeDate(2024, 3, 20) + 0.5;
    invoice.Add("Total", TBRFieldClass::fcFMTBCD).Text = "1.5";
    invoice.Add("Empty", TBRFieldClass::fcFMTBCD);
    invoice.Add("Big", TBRFieldClass::fcLargeint).Large = 9007199254740993LL;
    invoice.Add("Paid", TBRFieldClass::fcBoolean).Flag = true;
    invoice.Add("Price", TBRFieldClass::fcCurrency).Real = 2.5L;
    invoice.Add("Picture", TBRFieldClass::fcOther);
    sets = {&customer, &invoice};
    e.AssignDataSets(&sets);
    // Lets Cust stand for the customer data set, although no data set in the list has that name.
    // The callback receives the name in upper case and answers null for others.
    e.OnDataSetByName = [this](const QString& name) -> TBRDataSet* {
      return name == QLatin1String("CUST") ? &customer : nullptr;
    };
  }

  StubDataSet customer{"Customer"};
  StubDataSet invoice{"Invoice"};
  TBRDataSetList sets;
  TBREvaluator e;
};

TEST_F(Fields, ConvertedByFieldClass) {
  // Plain Name is found in Customer, the first in the list. Issued is day 45371, the count from 30
  // December 1899 to 20 March 2024, with .5 for noon. Big is 2^53 + 1, so a remainder of 1 shows
  // that it arrived unrounded. An empty decimal text reads as 0.
  const ExprCase cases[] = {
      {"Customer.Name", K::STRING, "Ali"},
      {"customer.name", K::STRING, "Ali"},
      {"Name", K::STRING, "Ali"},
      {"Invoice.Name", K::STRING, "inv"},
      {"[Customer.Full Name]", K::STRING, "Ali Rezaei"},
      {"Cust.Code", K::INTEGER, "42"},
      {"Code+1", K::INTEGER, "43"},
      {"Amount", K::FLOAT, "12.34"},  // an amount as stored and shown
      {"Issued", K::FLOAT, "45371.5"},
      {"Total*2", K::FLOAT, "3"},
      {"Empty", K::FLOAT, "0"},
      {"Big-9007199254740992", K::FLOAT, "1"},
      {"Paid", K::BOOLEAN, "True"},
      {"Price", K::FLOAT, "2.5"},
      {"Picture", K::ERROR, "Field Picture is of unknown type"},
      {"Nope.Name", K::ERROR, "Unknown function : NOPE.NAME"},
      // Brackets keep their content whole after a minus and in arguments.
      {"10-[a+b]", K::INTEGER, "6"},
      {"IF(TRUE,[x,y],0)", K::INTEGER, "9"},
  };
  for (const ExprCase& c : cases)
    EXPECT_TRUE(Evaluates(e, c));
}

// The compiled list refers to the field and not to its value: 42*2 is 84, and after the change 5*2
// is 10 without a new compile.
TEST_F(Fields, ReadsTheCurrentValueOnEveryEvaluation) {
  e.Compile(QStringLiteral("Code*2"));
  EXPECT_TRUE(HasResult(e.Evaluate(), K::INTEGER, QStringLiteral("84")));
  customer.Items[1]->Int = 5;
  EXPECT_TRUE(HasResult(e.Evaluate(), K::INTEGER, QStringLiteral("10")));
}

TEST_F(Fields, BadDecimalTextIsAnErrorValue) {
  // Index 3 is Total. Text that does not convert has to come back as an ERROR value, so that one
  // bad record does not end an evaluation with an exception.
  invoice.Items[3]->Text = "1x5";
  EXPECT_TRUE(HasResult(e.EvaluateText(QStringLiteral("Total")), K::ERROR,
                        QStringLiteral("'1x5' is not a valid floating point value")));
}

TEST_F(Fields, DynamicFieldsAreFetchedAgainByPosition) {
  // Replacing Items[1] below destroys the field object that existed when the expression was
  // compiled, so a stored pointer would dangle. For a dynamic data set the field is looked up
  // again by its position.
  customer.Dynamic = true;
  e.Compile(QStringLiteral("Customer.Code"));
  // The data set reopens: new field objects in the same places.
  customer.Items[1] = std::make_unique<StubField>("Code", TBRFieldClass::fcInteger);
  customer.Items[1]->Int = 7;
  EXPECT_TRUE(HasResult(e.Evaluate(), K::INTEGER, QStringLiteral("7")));
  // Only Name at position 0 is left. Position 1 no longer exists, and the error gives the field
  // name known from compiling.
  customer.Items.resize(1);
  EXPECT_TRUE(HasResult(e.Evaluate(), K::ERROR, QStringLiteral("Field 'Code' not found")));
}

// With no data sets a dotted name is not split but looked up whole, as the message shows.
TEST(EvaluatorWithoutDataSets, NamesGoToTheEnvironments) {
  TBREvaluator e;
  EXPECT_TRUE(HasResult(e.EvaluateText(QStringLiteral("Customer.Name")), K::ERROR,
                        QStringLiteral("Unknown function : CUSTOMER.NAME")));
}

}  // namespace

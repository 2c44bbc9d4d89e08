// The compiler over one fixture of definitions: sources to byte code (in
// hex) or to the first error with its line and column; the symbol list; the
// bounds of its working storage.
#include "payroll/language/WCPU.h"
#include "payroll/language/tests/WCompilerFixture.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>
#include <QLocale>

using namespace wcomptest;

namespace {

// Each TEST_F gets a newly built fixture, so a test may change env without touching the others.
// defs() hands out pointers to the fixture's members, which have to outlive the compiler using
// them.
struct CompilerFixture : ::testing::Test, TCompileDefsFixture {
  // Returns the code as lowercase hex pairs separated by a blank, the form of the expected
  // strings. A compile error becomes "error N" and so shows up in the failed comparison; other
  // exceptions pass through.
  std::string hexOf(const QString& source, int kind = wpkPost, int month = 5) {
    TWCompiler c(source, month, kind, defs());
    try {
      c.Compile();
    } catch (const EWCompileError& e) {
      return "error " + std::to_string(e.ErrNo);
    }
    return c.Code().toHex(' ').toStdString();
  }
  // The error as "errNo line:column", or "compiled".
  std::string errorOf(const QString& source, int kind = wpkOther) {
    TWCompiler c(source, 5, kind, defs());
    try {
      c.Compile();
    } catch (const EWCompileError& e) {
      // A refused source must leave nothing behind: neither code generated up to the error nor
      // symbols gathered so far. Checked here, this holds for every error case that goes through
      // errorOf.
      EXPECT_TRUE(c.Code().isEmpty());
      EXPECT_EQ(c.Symbols().Count(), 0);
      return std::to_string(e.ErrNo) + " " + std::to_string(e.Line) + ":" + std::to_string(e.Column);
    }
    return "compiled";
  }
};

QString compSrc(const char* s) { return QString::fromUtf8(s); }

const char kCompWorked[] =
    "16 01 00 00 00 01 23 04 01 00 00 00 04 23 02 00 00 00 00 00 00 00 40 01 03 41 00 23 16 02 00 00 00 07 03 41 00 "
    "02 00 00 00 00 00 00 59 40 02 05 00 00 00 0a";

}  // namespace

TEST_F(CompilerFixture, TheWorkedExampleIsItsFiftyTwoBytesWhateverTheLineBreaks) {
  for (const char* src : {"10 A0 = MA1 * 2 ;\nIF A0 > 100 THEN 10", "10 A0 = MA1 * 2 ;\nIF A0 > 100 THEN 10\n",
                          "10 A0 = MA1 * 2 ;\r\nIF A0 > 100 THEN 10\r\n", "10 A0 = MA1 * 2 ;\rIF A0 > 100 THEN 10",
                          "10\tA0=MA1*2;   \nif a0>100 then 10  "}) {
    SCOPED_TRACE(src);
    const std::string hex = hexOf(compSrc(src));
    EXPECT_EQ(hex, kCompWorked);
    // 52 bytes are 52 pairs of digits with 51 blanks between them: 155 characters.
    EXPECT_EQ(hex.size(), 52 * 3 - 1);
  }
}

TEST_F(CompilerFixture, SourcesCompileToTheirCode) {
  // A jump carries the byte offset of its destination, lowest byte first. For GOTO 50 that is 0f,
  // 15: the first line marker takes 5 bytes, the jump 5 more, the second marker another 5, and
  // EXIT stands at 15.
  const struct {
    const char* source;
    const char* code;
  } cases[] = {
      // Operator precedence: one temporary per reduced handle, never reused.
      {"A0 = MA1 + MA2 + MA3 ;",
       "16 01 00 00 00 01 23 04 01 00 00 00 02 23 04 02 00 00 00 02 23 04 03 00 00 00 01 03 41 00 23 0a"},
      {"A0 = MA1 * MA2 + MA3 * MA4 ;",
       "16 01 00 00 00 01 23 04 01 00 00 00 04 23 04 02 00 00 00 01 24 04 03 00 00 00 04 24 04 04 00 00 00 01 25 23 "
       "02 25 24 01 03 41 00 25 0a"},
      {"A0 = ( MA1 ) * 2 ;", "16 01 00 00 00 01 23 04 01 00 00 00 04 23 02 00 00 00 00 00 00 00 40 01 03 41 00 23 0a"},
      {"A0 = 10 - ( 4 - 3 ) ;",
       "16 01 00 00 00 01 23 02 00 00 00 00 00 00 10 40 03 23 02 00 00 00 00 00 00 08 40 01 24 02 00 00 00 00 00 00 "
       "24 40 03 24 23 01 03 41 00 24 0a"},
      {"A0 = 0.5 ;", "16 01 00 00 00 01 03 41 00 02 00 00 00 00 00 00 e0 3f 0a"},
      {"A0 = .5 ;", "16 01 00 00 00 01 03 41 00 02 00 00 00 00 00 00 e0 3f 0a"},
      {"Z9 = TC12 + DEPT ;", "16 01 00 00 00 01 23 01 0c 00 00 00 02 23 22 01 03 5a 09 23 0a"},
      {"LA [ LB [ 1 ] ] = PN ;", "16 01 00 00 00 01 15 16 02 00 00 00 00 00 00 f0 3f 08 0a"},
      // A forward jump lands after its label's line marker.
      {"GOTO 50\n50 EXIT", "16 01 00 00 00 06 0f 00 00 00 16 02 00 00 00 0a 0a"},
      // A statement over two lines marks neither its second line nor lets
      // a marker into an instruction; an assignment lets them through.
      {"IF MA1 > 5\nTHEN 10\n10 EXIT",
       "16 01 00 00 00 07 04 01 00 00 00 02 00 00 00 00 00 00 14 40 02 1e 00 00 00 16 03 00 00 00 0a 0a"},
      {"ROUND (\nA0 )\nEXIT", "16 01 00 00 00 08 03 41 00 16 03 00 00 00 0a 0a"},
      {"A0 = MA1 +\nMA2 ;",
       "16 01 00 00 00 16 02 00 00 00 01 23 04 01 00 00 00 02 23 04 02 00 00 00 01 03 41 00 23 0a"},
      {"SUM ( 2 , A0 , MA1 , MA2 )",
       "16 01 00 00 00 01 03 41 00 02 00 00 00 00 00 00 00 00 01 23 03 41 00 02 23 04 01 00 00 00 01 03 41 00 23 01 "
       "23 03 41 00 02 23 04 02 00 00 00 01 03 41 00 23 0a"},
      {"FOREACHTR_GOSUB ( 10 , 100 )\nEXIT\n100 RETURN",
       "16 01 00 00 00 2f 0a 00 00 00 30 1a 00 00 00 0d 26 00 00 00 31 06 0a 00 00 00 32 16 02 00 00 00 0a 16 03 00 "
       "00 00 0c 0a"},
      {"ROUNDTO ( MA1 , 2 ) ; TRUNC ( LA [ A0 ] ) MDAYS ( A1 ) ROUND(A0)",
       "16 01 00 00 00 40 04 01 00 00 00 02 00 00 00 00 00 00 00 40 09 15 03 41 00 17 03 41 01 08 03 41 00 0a"},
      {"DATESUB ( A0 , TRDATE , STDATE ) LYEAR ( A0 , ENDDATE ) XCOUNT ( A0 , MA1 , 1 , MO )",
       "16 01 00 00 00 0f 03 41 00 1a 20 3a 03 41 00 21 1a 03 41 00 04 01 00 00 00 02 00 00 00 00 00 00 f0 3f 07 0a"},
      {"NOP REF CLEAR SAVETR RETURN EXIT", "16 01 00 00 00 00 0b 15 1c 0c 0a 0a"},
      {"XXSUM ( 2 , A0 , MA1 , A1 , MA2 , 1 , 12 )",
       "16 01 00 00 00 18 02 03 41 00 04 01 00 00 00 03 41 01 04 02 00 00 00 02 00 00 00 00 00 00 f0 3f 02 00 00 00 "
       "00 00 00 28 40 0a"},
      {"TRSUM ( 2 , A0 , TR1 , A1 , TR1 ) TRINDATECR ( 1 , A0 , TR1 , STDATE )",
       "16 01 00 00 00 1f 02 03 41 00 01 00 00 00 03 41 01 01 00 00 00 26 01 03 41 00 01 00 00 00 20 0a"},
      {"IF A0 <> RN THEN 7\n7 NOP", "16 01 00 00 00 07 03 41 00 11 03 14 00 00 00 16 02 00 00 00 00 0a"},
      // Every line reached gets its marker: comments, empty lines, a
      // trailing empty line.
      {"REM x\n\nA0 = 1 ;", "16 01 00 00 00 16 02 00 00 00 16 03 00 00 00 01 03 41 00 02 00 00 00 00 00 00 f0 3f 0a"},
      {"NOP\n\n", "16 01 00 00 00 00 16 02 00 00 00 0a"},
      {"\nNOP", "16 01 00 00 00 16 02 00 00 00 00 0a"},
      {"REM a\nDESC b\nREM c", "16 01 00 00 00 16 02 00 00 00 16 03 00 00 00 0a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(hexOf(compSrc(c.source)), c.code);
    // Verify gets the expected code, not the compiler's output, so a table entry the machine would
    // refuse is noticed as well.
    EXPECT_TRUE(TWCPU::Verify(QByteArray::fromHex(c.code)));
  }
}

TEST_F(CompilerFixture, ProgramsComputeWhatTheLanguageSays) {
  // The LA case shows how an index is rounded: halves go to the even neighbour. 2.5 reads element
  // 2, never set and therefore 0, and 3.5 reads element 4, so the sum is 7 + 0 + 5 = 12; rounding
  // halves up would give 19, cutting them off 14. A division by zero yields 0 instead of an error.
  // With TC12 at 1.5 and TC3 at 30, TC12 * 2 + TC3 is 33.
  const struct {
    const char* source;
    double a0;
  } cases[] = {
      {"A0 = 2 + 3 * 4 ;", 14},
      {"A0 = ( 2 + 3 ) * 4 ;", 20},
      {"A0 = 10 - 4 - 3 ;", 3},
      {"A0 = 8 / 0 ;", 0},
      {"A0 = 0 - 1 ;", -1},
      {"A0 = TC12 * 2 + TC3 ;", 33},
      {"SUM ( 3 , A0 , 1 , 2.5 , TC12 )", 5},
      {"A1 = 3 ; A2 = 3.5 ; LA [ A1 ] = 7 ; LA [ 4 ] = 5 ; A0 = LA [ A1 ] + LA [ 2.5 ] + LA [ A2 ] ;", 12},
      {"10 A0 = A0 + 1 ; IF A0 < 5 THEN 10", 5},
      {"GOSUB 20 A0 = A0 * 10 ; EXIT\n20 A0 = 4 ; RETURN", 40},
      {"A0 = 1 ; IF A0 >= 1 THEN 30 A0 = 99 ;\n30 NOP", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    TWCompiler comp(compSrc(c.source), 5, wpkPost, defs());
    comp.Compile();
    // Apart from the environment the machine gets null pointers, so the sources here keep to
    // variables and constants. A case that reads a field would need more than this.
    TWCPU cpu(comp.Code(), QStringLiteral("t"), 5, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &env,
              0);
    cpu.Run(1);
    EXPECT_DOUBLE_EQ(cpu.GetVarByName('A', 0), c.a0);
  }
}

TEST_F(CompilerFixture, TheLanguageIsCaseInsensitiveAndNumbersReadWithAPointWhateverTheLocale) {
  EXPECT_EQ(hexOf(compSrc("a0=ma12+1;")), hexOf(compSrc("A0 = MA12 + 1 ;")));
  EXPECT_EQ(hexOf(compSrc("Sum(2, a1, Ma45, mA1); gOsUb 9\n9 Return")),
            hexOf(compSrc("SUM ( 2 , A1 , MA45 , MA1 ) GOSUB 9\n9 RETURN")));
  const std::string half = hexOf(compSrc("A0 = .5 ;"));
  // Taken before setDefault, because a default-constructed QLocale holds the default of that
  // moment. Both settings outlive this test and have to be put back, or later tests would run
  // under them.
  const QLocale before;
  const QChar separator = FormatSettings().DecimalSeparator;
  QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran));
  FormatSettings().DecimalSeparator = u'/';
  const std::string persian = hexOf(compSrc("A0 = 0.5 ;"));
  // A reader that followed the separator set above would take this for 0.5 and give the same code
  // as .5.
  const std::string slash = hexOf(compSrc("A0 = 0/5 ;"));
  QLocale::setDefault(before);
  FormatSettings().DecimalSeparator = separator;
  EXPECT_EQ(persian, half);
  EXPECT_NE(slash, half);  // 0 divided by 5
}

TEST_F(CompilerFixture, EachErrorAtItsLineAndColumn) {
  // Lines and columns count from 1. Too few arguments are noticed at the closing bracket, too many
  // at the extra comma: SUM with count 3 and two operands gives 28 at column 26, with count 1 and
  // two operands 24 at column 20. A jump to an undefined label is reported at column 1 of its
  // line, not where the number stands, so the indented GOTO 99 gives 2:1.
  const struct {
    const char* source;
    int kind;
    const char* error;
  } cases[] = {
      {"A0 = TC1.5 ;", 5, "1 1:6"},
      {"A0 = TC99 ;", 5, "2 1:6"},
      {"MA1.5 = 1 ;", 5, "3 1:1"},
      {"A0 = MA99 ;", 5, "4 1:6"},
      {"A0 = MA0 ;", 5, "4 1:6"},
      {"A0 = FI.1 ;", 5, "5 1:6"},
      {"A0 = FI9 ;", 5, "6 1:6"},
      {"WR1.0 = 1 ;", 0, "7 1:1"},
      {"A0 = WR9 ;", 5, "8 1:6"},
      {"A0 = OM1.2 ;", 5, "9 1:6"},
      {"A0 = OM99 ;", 5, "10 1:6"},
      {"A0 = DM1.2 ;", 5, "11 1:6"},
      {"A0 = DM99 ;", 5, "12 1:6"},
      {"A0 = NM1.2 ;", 5, "13 1:6"},
      {"A0 = NM99 ;", 5, "14 1:6"},
      {"IF MA1 > 5 10", 5, "15 1:12"},
      {"IF MA1 >> 5 THEN 10", 5, "16 1:8"},
      {"IF MA1 THEN 10", 5, "16 1:8"},
      {"IF MA1 = > 5 THEN 10", 5, "32 1:10"},
      {"10 REM text", 5, "17 1:4"},
      {"10 ;", 5, "17 1:4"},
      {"MO = 1 ;", 5, "17 1:1"},
      {"X=1 ;", 5, "17 1:1"},
      {"SUM ( 1 , 5 , A0 )", 5, "17 1:11"},
      {"TRSUM ( 1 , MO , TR1 )", 5, "17 1:13"},
      {"DAY ( RN , A0 )", 5, "17 1:7"},
      {"ROUND ( 5 )", 5, "18 1:9"},
      {"ROUNDTO ( TC12 , 2 )", 5, "18 1:11"},
      {"ROUNDMC ( PN )", 5, "18 1:11"},
      {"TRUNC ( MO )", 5, "19 1:9"},
      {"A0 + 1 ;", 5, "20 1:4"},
      {"10 NOP\n10 NOP", 5, "21 2:1"},
      {"GOTO 10.5", 5, "22 1:6"},
      {"ROUND A0", 5, "23 1:7"},
      {"SUM 1", 5, "23 1:5"},
      {"ROUND ( A0 , 2 )", 5, "24 1:12"},
      {"SUM ( 1 , A0 , MA1 , MA2 )", 5, "24 1:20"},
      {"NOP\n  GOTO 99", 5, "25 2:1"},
      {"GOTO A0", 5, "26 1:6"},
      {"GOTO .5", 5, "26 1:6"},
      {"SUM ( A0 , A0 )", 5, "27 1:7"},
      {"TRSUM ( 1.5 , A0 , TR1 )", 5, "27 1:9"},
      {"DAY ( A0 MA1 )", 5, "28 1:10"},
      {"SUM ( 3 , A0 , MA1 , MA2 )", 5, "28 1:26"},
      {"A0 = -1 ;", 5, "29 1:6"},
      {"A0 = MA1 + ;", 5, "29 1:12"},
      {"A0 = ( ) ;", 5, "29 1:8"},
      {"A0 = 5 ) ;", 5, "29 1:8"},
      {"A0 = ( 5 ;", 5, "29 1:10"},
      {"A0 = MA1\n10 GOTO 20", 5, "30 2:1"},
      {"A0 = ( 1 ) 2 ;", 5, "30 1:12"},
      {"A0 = 1E5 ;", 5, "30 1:7"},
      {"MA7 = 1 ;", 0, "31 1:1"},
      {"A0 = NOP ;", 5, "32 1:6"},
      {"A0 = 1 , 2 ;", 5, "32 1:8"},
      {"A0 = 1.2.3 ;", 5, "32 1:6"},
      {"A0 = . ;", 5, "32 1:6"},
      {"IF A0 > THEN 10", 5, "32 1:9"},
      {"XSUM ( A0 , IF , 1 , 2 )", 5, "32 1:13"},
      {"LA 1 ] = 1 ;", 5, "33 1:4"},
      {"LA [ 1 = 1 ;", 5, "34 1:8"},
      {"SUM ( 0 , A0 , MA1 )", 5, "35 1:7"},
      {"TRSUM ( 256 , A0 , TR1 )", 5, "35 1:9"},
      {"1000000001 NOP", 5, "36 1:1"},
      {"GOTO 99999999999999999999", 5, "36 1:6"},
      {"A0 = MA1000000001 ;", 5, "36 1:6"},
      {"A0 = TC1000000001 ;", 5, "36 1:6"},
      {"FOREACHTR_GOSUB ( 1000000001 , 1 )", 5, "36 1:19"},
      {"A0 = MA5 ;", 5, "37 1:6"},
      {"A0 = FI2 ;", 5, "37 1:6"},
      {"A0 = TR3 ;", 5, "37 1:6"},
      {"", 5, "39 1:1"},
      {"\n  \t\n\n", 5, "39 1:1"},
      {"MDAYS ( 1 )", 5, "43 1:9"},
      {"XCOUNT ( 1 , MA1 , 1 , 2 )", 5, "44 1:10"},
      {"YCOUNT ( TC12 , MA1 , 1 , 2 )", 5, "45 1:10"},
      {"A0 = TR1.5 ;", 5, "46 1:6"},
      {"A0 = TR99 ;", 5, "47 1:6"},
      {"TRSUM ( 1 , A0 , MA1 )", 5, "48 1:18"},
      {"TRSUM ( 1 , A0 , TRDATE )", 5, "48 1:18"},
      {"TRINDATE ( 1 , A0 , 5 , STDATE )", 5, "48 1:21"},
      {"TRSUM ( 1 , A0 , TR1.5 )", 5, "46 1:18"},
      {"TRSUM ( 1 , A0 , TR99 )", 5, "47 1:18"},
      {"FOREACHTR_GOSUB ( A0 , 10 )", 5, "49 1:19"},
      {"FOREACHTR_GOSUB ( 99 , 10 )", 5, "50 1:19"},
      {"A0 = OM1 ;", 2, "51 1:6"},
      {"MA1 = 1 ;", 2, "52 1:1"},
      {"DM1 = 1 ;", 2, "52 1:1"},
      {"MA1 = 0 ;", 5, "53 1:1"},
      {"TR1 = 1 ;", 3, "53 1:1"},
      {"ROUND ( FI1 )", 4, "53 1:9"},
      {"XXSUM ( 1 , NM1 , MA1 , 1 , 2 )", 3, "53 1:13"},
      {"A0 = TR2 ;", 5, "54 1:6"},
      {"TRSUM ( 1 , A0 , TR2 )", 5, "54 1:18"},
      // One operand's checks in order: form, existence, text, rights, kind.
      {"A0 = OM5 ;", 2, "37 1:6"},
      {"A0 = OM99 ;", 2, "10 1:6"},
      {"MA5 = 1 ;", 5, "37 1:1"},
      {"TR2 = 1 ;", 3, "54 1:1"},
      {"MA99 = 1 ;", 0, "4 1:1"},
      // At the end of the source: the error of what was expected, one
      // column past the last line.
      {"A0 = MA1", 5, "30 1:9"},
      {"A0 = MA1 +", 5, "29 1:11"},
      {"A0 = (", 5, "29 1:7"},
      {"A0", 5, "20 1:3"},
      {"ROUND ( A0", 5, "24 1:11"},
      {"ROUND (", 5, "18 1:8"},
      {"DAY ( A0", 5, "28 1:9"},
      {"IF A0 >", 5, "32 1:8"},
      {"IF A0 > 1", 5, "15 1:10"},
      {"GOTO", 5, "26 1:5"},
      {"10", 5, "17 1:3"},
      {"SUM ( 1 , A0 ,", 5, "32 1:15"},
      {"A0 = MA1\n\n", 5, "30 2:1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(errorOf(compSrc(c.source), c.kind), c.error);
  }
}

TEST_F(CompilerFixture, KindsDecideWhatAProgramMayWrite) {
  // Kind 2 may not even read OM1, so writing it gives 51 there, while DM1, which it may read,
  // gives 52. MA7, a referenced field, can be written by kind 1 alone. A row with several
  // statements reports its first refusal.
  const struct {
    const char* source;
    int kinds[6];  // the error per kind 0..5, 0 when it compiles
  } cases[] = {
      {"MA7 = 1 ;", {31, 0, 52, 53, 53, 53}},
      {"A0 = MA7 + MA1 + OM1 + DM1 + NM1 + FI1 + WR1 + TR1 ;", {0, 0, 51, 0, 0, 0}},
      {"FI1 = 1 ; WR1 = 1 ; NM1 = 1 ; TR1 = 1 ;", {0, 0, 0, 53, 53, 53}},
      {"DM1 = 1 ;", {0, 0, 52, 53, 53, 53}},
      {"OM1 = 1 ;", {0, 0, 51, 53, 53, 53}},
      {"A0 = 1 ; LA [ MA1 ] = 2 ; ROUND ( Z9 )", {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases)
    for (int kind = 0; kind < 6; ++kind) {
      SCOPED_TRACE(std::string(c.source) + " kind " + std::to_string(kind));
      const std::string got = errorOf(compSrc(c.source), kind);
      // Only the number is compared, not the position. "compiled" holds no blank, so find gives
      // npos and substr keeps the whole word.
      EXPECT_EQ(got.substr(0, got.find(' ')), c.kinds[kind] ? std::to_string(c.kinds[kind]) : "compiled");
    }
}

TEST_F(CompilerFixture, MessagesNameTheirArgumentAndOnlyFourAreUnpositioned) {
  try {
    TWCompiler c(compSrc("A0 = MA1 ;\nGOTO 0077"), 5, wpkOther, defs());
    c.Compile();
    FAIL();
  } catch (const EWCompileError& e) {
    EXPECT_EQ(e.ErrNo, 25);
    EXPECT_EQ(e.Message, compSrc("25) سطر برنامه با شماره 0077 يافت نشد."));
    EXPECT_TRUE(e.IsPositioned());
  }
  EXPECT_EQ(GetWCompileErrorText(23), compSrc("23) علامت \")\" درج نشده است."));
  EXPECT_EQ(GetWCompileErrorText(54), compSrc("54) استفاده از اين نوع رخداد براي کاربر مجاز نيست."));
  EXPECT_EQ(GetWCompileErrorText(0), QString());
  EXPECT_EQ(GetWCompileErrorText(55), QString());
  for (int n = 1; n <= 54; ++n) {
    EXPECT_TRUE(GetWCompileErrorText(n).startsWith(QString::number(n) + QLatin1String(") "))) << n;
    // Numbers 39 to 42 are the unpositioned ones. The exception still carries a line and column
    // for them: errorOf gives 39 1:1 for an empty source and 41 1:166 for one nested too deeply.
    EXPECT_EQ(EWCompileError(n, 1, 1).IsPositioned(), n < 39 || n > 42) << n;
  }
  EXPECT_EQ(EWCompileError(50, 1, 19, compSrc("99")).Message, compSrc("50) نوع رخداد با کد 99 تعريف نشده است."));
}

TEST_F(CompilerFixture, TheSymbolListNamesWhatTheProgramUses) {
  // A symbol is listed once, at its first use, with the left side of an assignment before its
  // right. A0 therefore stands first and only once, although it is written twice more at the end.
  TWCompiler c(
      compSrc("DESC   Gross pay\nDESC\nA0 = MA1 + TC12 ;\nDESC\nA1 = A0 ; REF\nMA2 = A1 + FI1 ;\nDESC x\nZ9 = TR1 ;"
              "\nDESC Gross\nA0 = 1 ;\nDESC Gross pay of the month\nA0 = 2 ;"),
      5, wpkPost, defs());
  c.Compile();
  const TWSymbols& s = c.Symbols();
  EXPECT_TRUE(s.Ref);
  // Variables are numbered ten to a letter: Z9 is 25 * 10 + 9 = 259. Changed is set by a write
  // anywhere and stays set when the symbol is also read, as A0 and A1 are. Fields and constants
  // are described by the names in their definitions, variables by the DESC text; A1 follows a DESC
  // without text and has none.
  const struct {
    int tag, num;
    bool changed;
    const char* desc;
  } want[] = {{wstVar, 0, true, "Gross pay of the month"},
              {wstMain, 1, false, "فيلد 1"},
              {wstConst, 12, false, "حداقل دستمزد"},
              {wstVar, 1, true, ""},
              {wstMain, 2, true, "فيلد 2"},
              {wstFix, 1, false, "فيلد 1"},
              {wstVar, 259, true, "x"},
              {wstTrans, 1, false, "فيلد 1"}};
  // An ASSERT, because with more symbols than expected the loop below would index past the table.
  ASSERT_EQ(s.Count(), int(std::size(want)));
  for (int i = 0; i < s.Count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.Items(i)->Tag, want[i].tag);
    EXPECT_EQ(s.Items(i)->Num, want[i].num);
    EXPECT_EQ(s.Items(i)->Changed, want[i].changed);
    EXPECT_EQ(s.Items(i)->Desc, compSrc(want[i].desc));
  }
}

TEST_F(CompilerFixture, ConstantsAreThoseOfTheProgramsMonth) {
  // The environment now refuses months before 4, so of those used below month 6 gets its constants
  // and month 2 does not.
  env.FirstConstMonth = 4;
  {
    TWCompiler c(compSrc("A0 = TC12 + TC3 ;"), 6, wpkPost, defs());
    c.Compile();
    EXPECT_EQ(env.MonthsAsked, QList<int>{6});  // one manager for the whole program
  }
  TWCompiler early(compSrc("A0 = TC12 ;"), 2, wpkPost, defs());
  try {
    early.Compile();
    FAIL();
  } catch (const EWCompileError&) {
    FAIL() << "the manager's refusal passes on as it is";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QString::fromUtf8(SWNoConstsForMonth));
  }
  EXPECT_TRUE(early.Code().isEmpty());
  // A program without constants never asks for them.
  env.MonthsAsked.clear();
  // Month 2 is refused as before, so a needless request would fail this compile as well as appear
  // in MonthsAsked.
  TWCompiler none(compSrc("A0 = 1 ;"), 2, wpkPost, defs());
  none.Compile();
  EXPECT_TRUE(env.MonthsAsked.isEmpty());
}

TEST_F(CompilerFixture, TheCodeLimitStopsAtTheNextStatement) {
  // Each statement is 13 bytes after the 5 of the line marker.
  auto program = [](int statements) { return QString(QStringLiteral("A0 = 1 ; ")).repeated(statements).trimmed(); };
  // The limit is tested between statements, not inside one. After 14999 statements the code has 5
  // + 13 * 14999 = 194992 bytes and another may begin; after 15000 it has 195005 and the next is
  // refused. The 1 added below is the closing 0a byte.
  TWCompiler fits(program(15000), 5, wpkOther, defs());
  fits.Compile();  // its last statement crossed the limit
  EXPECT_EQ(fits.Code().size(), 5 + 13 * 15000 + 1);
  const std::string err = errorOf(program(15001));
  EXPECT_EQ(err.substr(0, 3), "42 ");
}

TEST_F(CompilerFixture, WorkingStorageIsBoundedWithoutDeepRecursion) {
  // 33 levels fail at the start of the 33rd LA: the 5 characters of "A0 = " and 32 times the 5 of
  // "LA [ " come before it, so it stands at column 166.
  auto nested = [](int depth) {
    return QStringLiteral("A0 = ") + QStringLiteral("LA [ ").repeated(depth) + QStringLiteral("1") +
           QStringLiteral(" ]").repeated(depth) + QStringLiteral(" ;");
  };
  // The innermost 1*1 takes one temporary and each )*1 around it another, so 165 parentheses need
  // 166, the most that fits. With 166 parentheses the pending elements are still fewer than 199,
  // so it is the temporaries that run out.
  auto temps = [](int parens) {  // parens + 1 temporaries
    return QStringLiteral("A0 = ") + QStringLiteral("(").repeated(parens) + QStringLiteral("1*1") +
           QStringLiteral(")*1").repeated(parens) + QStringLiteral(" ;");
  };
  // An open parenthesis waits as an element until it is closed. 199 of them and the 1 make 200,
  // one too many; the error comes at the token after the 1, the first ')' at column 5 + 199 + 1 +
  // 1 = 206.
  auto items = [](int parens) {  // parens + 1 pending elements
    return QStringLiteral("A0 = ") + QStringLiteral("(").repeated(parens) + QStringLiteral("1") +
           QStringLiteral(")").repeated(parens) + QStringLiteral(" ;");
  };
  EXPECT_EQ(errorOf(nested(32)), "compiled");
  EXPECT_EQ(errorOf(nested(33)), "41 1:166");
  // This depth, like the 500000 below, would exhaust the call stack of a parser that recursed per
  // bracket; the bound has to answer with an error first.
  EXPECT_EQ(errorOf(nested(200000)).substr(0, 3), "41 ");
  EXPECT_EQ(errorOf(temps(165)), "compiled");
  EXPECT_EQ(errorOf(temps(166)).substr(0, 3), "41 ");
  EXPECT_EQ(errorOf(items(198)), "compiled");
  EXPECT_EQ(errorOf(items(199)), "41 1:206");
  EXPECT_EQ(errorOf(items(500000)).substr(0, 3), "41 ");
}

TEST_F(CompilerFixture, EventKindsAreLookedUpByParameter) {
  EXPECT_EQ(errorOf(compSrc("FOREACHTR_GOSUB ( 20 , 1 )\n1 RETURN")), "compiled");
  // The prefix matched in TCompileEnv::OpenQuery ends in a placeholder, so a query with the code
  // written into its text would fall through to the base class.
  EXPECT_TRUE(tables.Asked.isEmpty());  // answered by the environment's own query
  // OpenQuery copies the map on each call, so clearing it takes effect at the next compile: the
  // query then returns no row, which is error 50 at the column of the code.
  env.KindKeyByCode.clear();
  EXPECT_EQ(errorOf(compSrc("FOREACHTR_GOSUB ( 20 , 1 )\n1 RETURN")), "50 1:19");
}

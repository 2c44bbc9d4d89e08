// The compiler's fuzz input (fuzz/WCompilerFuzz.cpp) fed from a fixed seed:
// mutated conformance sources, streams of the language's own tokens and
// random bytes, generated programs. Whatever comes in, the compiler gives
// code or a numbered error, the same input always the same answer, and
// compiled code always passes the machine's check.
#include "payroll/language/WCompiler.h"
#include "payroll/language/fuzz/WCompilerFuzz.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using CompRng = std::mt19937;

// Both bounds are inclusive and lo must not exceed hi, so callers rule out an empty range first.
// The standard leaves the distribution's mapping open: another standard library can draw different
// inputs from the same seed.
int compPick(CompRng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

const char* const kCompSeeds[] = {
    "10 A0 = MA1 * 2 ;\nIF A0 > 100 THEN 10",
    "Sum(5, A1, MA45, MA1, MA2, MA3, MA4);\nif MA45 > TC12 then 120\n120 RoundTo(MA45, 2);",
    "FOREACHTR_GOSUB ( 10 , 100 )\nEXIT\n100 TRSUM ( 2 , A0 , TR1 , A1 , TR2 ) TR1 = TR1 + 1 ; SAVETR RETURN",
    "DESC pay\nLA [ LB [ MA3 ] ] = ( MA1 + 2 ) * ( 3 - TC3 ) / 0 ;\nXXSum(2, A1, MA1, A2, MA2, 5, 24);",
    "REM x\nDate(MA45, 1392, 5, 25); Time(A0, 13, 5, 0); XCount(A1, MA45, 14, 37); MDays(A1); GoSub 1000\n1000 Return",
    "TRInDate(1, A1, TR1, StDate); DATESUB ( A0 , TRDATE , ENDDATE ) DHOUR(A0, A1) REF CLEAR",
};

// Many entries sit on a rule the compiler tests pin down: 256 is refused as a count (error 35),
// 1000000001 as a number (36); MA99, TR99 and TC99 are undefined, TR2 is of the restricted kind,
// MA5 and TR3 hold text.
const char* const kCompTokens[] = {
    "A0",       "Z9",
    "MA1",      "MA5",
    "MA7",      "MA99",
    "OM1",      "DM1",
    "NM1",      "FI1",
    "WR1",      "TR1",
    "TR2",      "TR3",
    "TR99",     "TC12",
    "TC99",     "TC",
    "LA",       "[",
    "]",        "(",
    ")",        "+",
    "-",        "*",
    "/",        "=",
    ";",        ",",
    "<",        ">",
    "<>",       ">=",
    ">>",       "IF",
    "THEN",     "GOTO",
    "GOSUB",    "RETURN",
    "EXIT",     "SUM",
    "XXSUM",    "TRSUM",
    "TRINDATE", "FOREACHTR_GOSUB",
    "ROUND",    "ROUNDTO",
    "DATE",     "XSUM",
    "NOP",      "REM",
    "DESC",     "10",
    "20",       "0",
    "1.5",      "1.2.3",
    ".",        "255",
    "256",      "1000000001",
    "MO",       "STDATE",
    "\n",       "\r\n",
    "\t",       " ",
    "X=1",      "1E5",
    "ي",
};

// Applies one to six edits, each to the result of the one before, so the position is drawn anew
// from the current length. Edits work on bytes and can cut a multi-byte letter in half.
QByteArray compMutate(CompRng& rng, QByteArray src) {
  for (int n = compPick(rng, 1, 6); n > 0; --n) {
    const int at = src.isEmpty() ? 0 : compPick(rng, 0, int(src.size()) - 1);
    switch (compPick(rng, 0, 4)) {
      case 0:
        if (!src.isEmpty())
          src[at] = char(compPick(rng, 0, 255));
        break;
      case 1: src.remove(at, compPick(rng, 1, 8)); break;
      case 2: src.insert(at, kCompTokens[compPick(rng, 0, int(std::size(kCompTokens)) - 1)]); break;
      case 3: src.insert(at, src.mid(compPick(rng, 0, int(src.size())), compPick(rng, 1, 40))); break;
      case 4: src.truncate(at); break;
    }
  }
  return src;
}

// A program the language allows: random statements over the fixture's
// fields, labels 1..5 each defined once and jumped to.
struct TCompProgramGen {
  CompRng& rng;
  QByteArray var() { return QByteArray(1, char('A' + compPick(rng, 0, 25))) + QByteArray::number(compPick(rng, 0, 9)); }
  // LA targets nest at most three deep: that branch is open at depths 0, 1 and 2, while at depth 3
  // the draw ends at 2. The compiler accepts 32 levels.
  QByteArray target(int depth = 0) {
    static const char* const fields[] = {"MA1", "MA2", "MA7", "FI1", "WR1", "NM1", "OM1", "DM1"};
    switch (compPick(rng, 0, depth < 3 ? 3 : 2)) {
      case 0:
      case 1: return var();
      case 2: return fields[compPick(rng, 0, 7)];
      default: return "LA [ " + operand(depth + 1) + " ]";
    }
  }
  // Half the draws give something writable, the rest a value that can only be read, so this must
  // not fill a position the statement writes to.
  QByteArray operand(int depth = 0) {
    static const char* const reads[] = {"TC12", "TC3", "MO", "PN", "RMO", "LMO", "DEPT", "STDATE", "0.25", "3", "1000"};
    return compPick(rng, 0, 1) ? target(depth) : QByteArray(reads[compPick(rng, 0, 10)]);
  }
  // At depth 4 only an operand can come, so an expression has at most 2^4 = 16 operands. Each
  // operand starts its own LA nesting from 0.
  QByteArray expr(int depth = 0) {
    static const char* const ops[] = {" + ", " - ", " * ", " / "};
    switch (depth < 4 ? compPick(rng, 0, 3) : 0) {
      case 0:
      case 1: return operand();
      case 2: return expr(depth + 1) + ops[compPick(rng, 0, 3)] + expr(depth + 1);
      default: return "( " + expr(depth + 1) + " )";
    }
  }
  QByteArray label() { return QByteArray::number(compPick(rng, 1, 5)); }
  // The leading counts in SUM, XXSUM and TRSUM must match the arguments written after them. Draws
  // 10 and 11 both fall to the default, the assignment.
  QByteArray statement() {
    static const char* const cmps[] = {"<", ">", "<>", "<=", ">=", "="};
    switch (compPick(rng, 0, 11)) {
      case 0: return "IF " + operand() + " " + cmps[compPick(rng, 0, 5)] + " " + operand() + " THEN " + label();
      case 1: return (compPick(rng, 0, 1) ? "GOTO " : "GOSUB ") + label();
      case 2: return "SUM ( 2 , " + target() + " , " + operand() + " , " + operand() + " )";
      case 3: return "ROUNDTO ( " + target() + " , " + operand() + " )";
      case 4: return "DATE ( " + target() + " , " + operand() + " , " + operand() + " , " + operand() + " )";
      case 5: return "XXSUM ( 1 , " + target() + " , " + operand() + " , " + operand() + " , " + operand() + " )";
      case 6: return "TRSUM ( 2 , " + target() + " , TR1 , " + target() + " , TR1 )";
      case 7: return "FOREACHTR_GOSUB ( 10 , " + label() + " )";
      case 8: return compPick(rng, 0, 1) ? "RETURN" : "EXIT";
      case 9: return "REM " + expr() + "\n";
      default: return target() + " = " + expr() + " ;";
    }
  }
  // Each label gets one to four statements, and only the last of them, at n == 0, carries the
  // number. So labels 1 to 5 are each defined once and whatever label() draws exists. Jumps may go
  // backwards, so a program can loop without end.
  QByteArray program() {
    QByteArray src;
    for (int l = 1; l <= 5; ++l)
      for (int n = compPick(rng, 0, 3); n >= 0; --n) {
        QByteArray st = statement();
        if (n == 0)  // a label names a statement: never a comment
          src += QByteArray::number(l) + " " + (st.startsWith("REM") ? QByteArray("NOP") : st);
        else
          src += st;
        src += compPick(rng, 0, 2) ? " " : "\n";
      }
    return src;
  }
};

}  // namespace

TEST(WCompilerSeededFuzz, AnySourceGivesCodeOrANumberedError) {
  TWCompilerFuzz fuzz;
  CompRng rng(20261230);
  std::vector<QByteArray> inputs;
  TCompProgramGen gen{rng};
  for (int i = 0; i < 2000; ++i) {
    QByteArray in(1, char(compPick(rng, 0, 255)));
    // Each shape gets 500 of the 2000 inputs. The floor of 450 compiled sources below rests mainly
    // on the generated programs, so a change that makes them invalid more often shows there.
    switch (i % 4) {
      case 3:  // a depost program: it may write every field it names
        // Adding a multiple of 6, from 0 to 66, varies the leading byte but keeps its remainder by
        // 6, the number of program kinds.
        in[0] = char(6 * compPick(rng, 0, 11) + wpkDepost);
        in += gen.program();
        break;
      case 0: in += compMutate(rng, kCompSeeds[compPick(rng, 0, int(std::size(kCompSeeds)) - 1)]); break;
      case 1:
        for (int n = compPick(rng, 1, 60); n > 0; --n) {
          in += kCompTokens[compPick(rng, 0, int(std::size(kCompTokens)) - 1)];
          in += ' ';
        }
        break;
      case 2:
        for (int n = compPick(rng, 0, 200); n > 0; --n)
          in += char(compPick(rng, 0, 255));
        break;
    }
    inputs.push_back(in);
  }
  // Counts inputs, not calls: each input is compiled twice, which is why the run totals below are
  // compared with 2 * compiled.
  int compiled = 0;
  std::set<int> errors;
  for (const QByteArray& in : inputs) {
    const auto* data = reinterpret_cast<const uint8_t*>(in.constData());
    QByteArray code, again;
    int first = -1;
    ASSERT_NO_THROW(first = fuzz.Compile(data, size_t(in.size()), &code)) << in.toStdString();
    EXPECT_EQ(fuzz.Compile(data, size_t(in.size()), &again), first);
    EXPECT_EQ(again, code);
    if (first == 0)
      ++compiled;
    else
      errors.insert(first);
  }
  // The seed reaches both outcomes and a spread of errors, or it tests little.
  EXPECT_GT(compiled, 450);
  // Each compiled program was checked by the machine and ran: to its end
  // or to a runtime error (the budget ends endless loops).
  EXPECT_EQ(fuzz.Ended + fuzz.RuntimeErrors, 2 * compiled);
  EXPECT_GT(fuzz.Ended, 0);
  EXPECT_GT(fuzz.RuntimeErrors, 0);
  EXPECT_GT(errors.size(), 20u);
}

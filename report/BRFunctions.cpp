/*
 * Implements the built-in functions that print-template expressions can call, and registers each
 * in a library by name. The plain functions check the already evaluated values in Args inside
 * ComputeResult and return one value, reporting a wrong call as an ERROR value rather than an
 * exception. The aggregates keep state in their own element between records: TakeRecord takes in
 * the current Args, ComputeResult reads the state without changing it, and ResetState makes the
 * next record start afresh. COUNT differs in that it does its counting in GetValue.
 * BRCompareValues supplies the ordering by which MAX and MIN decide what to keep.
 */
#include "report/BRFunctions.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"

#include <cmath>

namespace {

using K = TBREvResultType;

TBREvResult wrongArguments(const char* name) {
  return TBREvResult::Error(FormatV(QStringLiteral("Wrong arguments for %s"), QString::fromLatin1(name)));
}

}  // namespace

int BRCompareValues(const TBREvResult& a, const TBREvResult& b) {
  // Compared rather than subtracted, since the difference of two distant 32-bit values could
  // overflow.
  if (a.Kind == K::INTEGER && b.Kind == K::INTEGER)
    return a.IntResult < b.IntResult ? -1 : a.IntResult > b.IntResult;
  // A 32-bit integer converts to long double exactly, so 2 against 2.5 loses nothing.
  if (a.IsNumeric() && b.IsNumeric()) {
    const long double x = a.AsNumber(), y = b.AsNumber();
    return x < y ? -1 : x > y;
  }
  if (a.Kind == K::BOOLEAN && b.Kind == K::BOOLEAN)
    return int(a.BooleanResult) - int(b.BooleanResult);
  // Mixed kinds meet as texts, so the integer 10 sorts before the text "9" because "1" comes
  // before "9". Only the sign of the result has meaning, not its size.
  return QString::compare(BRResultText(a), BRResultText(b), Qt::CaseSensitive);
}

// Both branches are already evaluated when the choice is made, so an error in the branch not taken
// is dropped. The two branches may differ in kind, and the result takes the kind of the chosen
// one. A condition that is itself an error is reported with the IF message, not its own.
TBREvResult TBREvIfFunction::ComputeResult() {
  if (Args.size() != 3 || Args[0].Kind != K::BOOLEAN)
    return wrongArguments("IF");
  return Args[0].BooleanResult ? Args[1] : Args[2];
}

// Accepts integers, floats and booleans; a text is refused rather than returned unchanged.
TBREvResult TBREvStrFunction::ComputeResult() {
  if (Args.size() != 1 || Args[0].Kind == K::STRING || Args[0].Kind == K::ERROR)
    return TBREvResult::Error(QStringLiteral("Conversion error"));
  return TBREvResult::String(BRResultText(Args[0]));
}

TBREvResult TBREvCaseFunction::ComputeResult() {
  if (Args.size() != 1)
    return TBREvResult::Error(FormatV(QStringLiteral("Missing argument for %s"), Name()));
  // An ERROR keeps its message in StringResult, so a failed argument passes its own message on.
  if (Args[0].Kind != K::STRING)
    return TBREvResult::Error(Args[0].StringResult);
  return TBREvResult::String(Convert(Args[0].StringResult));
}

QString TBREvUpperFunction::Convert(const QString& s) const { return s.toUpper(); }

QString TBREvLowerFunction::Convert(const QString& s) const { return s.toLower(); }

// Treats the whole text as one word: "hELLO wORLD" becomes "Hello world".
QString TBREvPrettyFunction::Convert(const QString& s) const {
  if (s.isEmpty())
    return s;
  // A character outside the basic plane is two code units, cased together.
  const int head = s[0].isSurrogate() ? 2 : 1;
  return s.left(head).toUpper() + s.mid(head).toLower();
}

// The clock and the regional format are read on each call, so two evaluations may give different
// texts.
TBREvResult TBREvTimeFunction::ComputeResult() {
  if (!Args.empty())
    return TBREvResult::Error();
  return TBREvResult::String(FormatDateTime(FormatSettings().LongTimeFormat, Now()));
}

TBREvResult TBREvDateFunction::ComputeResult() {
  if (!Args.empty())
    return TBREvResult::Error();
  return TBREvResult::String(FormatDateTime(FormatSettings().ShortDateFormat, Date()));
}

TBREvResult TBREvCopyFunction::ComputeResult() {
  if (Args.size() != 3 || Args[0].Kind != K::STRING || Args[1].Kind != K::INTEGER ||
      Args[2].Kind != K::INTEGER)
    return TBREvResult::Error();
  const QString& s = Args[0].StringResult;
  const int64_t size = s.size();
  // Positions count from 1. A start below 1 is moved to 1 without shortening the length, so
  // COPY("abc", -1, 2) gives "ab". The 64-bit arithmetic keeps start plus length from overflowing.
  const int64_t start = std::max<int64_t>(Args[1].IntResult, 1);
  int64_t from = start - 1;
  int64_t count = Args[2].IntResult;
  // Must come before s[from] is read, because a start past the end has no character to look at.
  if (count <= 0 || from >= size)
    return TBREvResult::String(QString());
  // Never cut a surrogate pair: skip a leading second half, leave out a
  // trailing first half.
  if (s[from].isLowSurrogate()) {
    ++from;
    --count;
  }
  // Index of the last unit asked for, worked out from the original start and length. Skipping a
  // leading half moves from up and count down by one, so the end stays put. COPY("abcdef", 3, 2)
  // has from 2 and last 3, giving "cd".
  const int64_t last = start - 1 + int64_t(Args[2].IntResult) - 1;
  if (last < size && s[last].isHighSurrogate() && count > 0)
    --count;
  count = std::min(count, size - from);
  // A length of 1 that falls on either half of a pair leaves nothing to return.
  if (count <= 0)
    return TBREvResult::String(QString());
  return TBREvResult::String(s.mid(from, count));
}

TBREvSumFunction::TBREvSumFunction() { Aggregate = true; }

void TBREvSumFunction::TakeRecord() {
  if (Args.size() != 1) {
    FError = true;
    return;
  }
  const TBREvResult& v = Args[0];
  // Totals are cleared here, on the first record after a reset, and not in ResetState. That first
  // value must be a number, or the total stays an error until the next reset.
  if (!FTaken) {
    FIntTotal = 0;
    FFloatTotal = 0;
    FHasFloat = false;
    FError = !v.IsNumeric();
  }
  // After the first record a text still turns the total into an error, while booleans and error
  // values add nothing.
  switch (v.Kind) {
    case K::INTEGER:
      FIntTotal += v.IntResult;
      break;
    case K::FLOAT:
      FFloatTotal += v.FloatResult;
      FHasFloat = true;
      break;
    case K::STRING:
      FError = true;
      break;
    default:
      break;
  }
  FTaken = true;
}

TBREvResult TBREvSumFunction::ComputeResult() {
  if (!FTaken)
    return TBREvResult::Integer(0);
  if (FError)
    return TBREvResult::Error();
  if (!FHasFloat)
    return TBREvResult::Number(FIntTotal);
  // Integers and floats are totalled apart and joined only here, so the integer part gathers no
  // rounding: 1, 0.5 and 2 give 3 + 0.5 = 3.5.
  return TBREvResult::Float((long double)FIntTotal + FFloatTotal);
}

// Clearing the flag is enough: ComputeResult then gives 0, and the next record clears the totals.
void TBREvSumFunction::ResetState() { FTaken = false; }

void TBREvAverageFunction::TakeRecord() {
  TBREvSumFunction::TakeRecord();
  ++FCount;
  // The qualified call is needed, since a virtual one would return the previous FMean. FCount is
  // already raised, so the division is never by zero; values 2 and 3 give 5 / 2 = 2.5. The mean is
  // a FLOAT even for integers only.
  const TBREvResult total = TBREvSumFunction::ComputeResult();
  FMean = total.IsNumeric() ? TBREvResult::Float(total.AsNumber() / FCount) : TBREvResult::Error();
}

TBREvResult TBREvAverageFunction::ComputeResult() { return FMean; }

// FMean must be reset too, because ComputeResult returns it without looking at FTaken.
void TBREvAverageFunction::ResetState() {
  TBREvSumFunction::ResetState();
  FCount = 0;
  FMean = TBREvResult::Float(0);
}

TBREvCountFunction::TBREvCountFunction() { Aggregate = true; }

// The arguments are collected even though none are allowed, so that the list is read past them up
// to the argument end.
TBREvResult TBREvCountFunction::GetValue(TBRFiFo& fifo) {
  CollectArguments(fifo);
  const bool withArguments = !Args.empty();
  Args.clear();
  if (withArguments)
    return TBREvResult::Error(QStringLiteral("COUNT - ") + QStringLiteral("Too many arguments"));
  // Only an aggregating pass counts; any other evaluation reads the number and leaves it
  // unchanged.
  if (fifo.Aggregating)
    ++FCount;
  return TBREvResult::Integer(FCount);
}

void TBREvCountFunction::ResetState() { FCount = 0; }

TBREvExtremeFunction::TBREvExtremeFunction() { Aggregate = true; }

void TBREvExtremeFunction::TakeRecord() {
  if (Args.size() != 1) {
    FKept.Kind = K::ERROR;
    return;
  }
  const TBREvResult& v = Args[0];
  // The first value is kept whatever its kind, even an ERROR, and fixes how later values are
  // compared.
  if (!FTaken) {
    FKept = v;
    FTaken = true;
    return;
  }
  if (FKept.Kind == K::ERROR || v.Kind == K::ERROR)
    return;
  if (FKept.IsNumeric() && v.IsNumeric()) {
    // Integers and floats compare by value; the new one is kept whole.
    if (Replaces(BRCompareValues(v, FKept)))
      FKept = v;
    return;
  }
  // Any other pair compares by the kept kind, on the new value's part of
  // that kind, and the kept value takes that part: the kind stays.
  TBREvResult candidate = FKept;
  // With integer -3 kept, a text offers its integer part 0: MAX changes to 0, MIN stays at -3. The
  // candidate starts as a copy of FKept so that its kind matches.
  switch (FKept.Kind) {
    case K::INTEGER:
      candidate.IntResult = v.IntResult;
      break;
    case K::FLOAT:
      candidate.FloatResult = v.FloatResult;
      break;
    case K::STRING:
      candidate.StringResult = v.StringResult;
      break;
    case K::BOOLEAN:
      candidate.BooleanResult = v.BooleanResult;
      break;
    case K::ERROR:
      break;
  }
  if (Replaces(BRCompareValues(candidate, FKept)))
    FKept = candidate;
}

// FKept may still hold a value from before the reset, so FTaken decides whether it counts.
TBREvResult TBREvExtremeFunction::ComputeResult() { return FTaken ? FKept : TBREvResult::Integer(0); }

void TBREvExtremeFunction::ResetState() { FTaken = false; }

TBREvResult TBREvTrue::ComputeResult() {
  if (!Args.empty())
    return TBREvResult::Error(QStringLiteral("Too many arguments"));
  return TBREvResult::Boolean(true);
}

TBREvResult TBREvFalse::ComputeResult() {
  if (!Args.empty())
    return TBREvResult::Error(QStringLiteral("Too many arguments"));
  return TBREvResult::Boolean(false);
}

TBREvResult TBREvIntFunction::ComputeResult() {
  if (Args.size() != 1 || !Args[0].IsNumeric())
    return wrongArguments("INT");
  if (Args[0].Kind == K::INTEGER)
    return Args[0];
  // Cuts toward zero, so -2.7 gives -2. A NaN fails both range tests below and is returned as a
  // FLOAT, never cast to an integer.
  const long double t = truncl(Args[0].FloatResult);
  // A part beyond 32 bits stays a (whole) FLOAT rather than wrap.
  if (t >= INT32_MIN && t <= INT32_MAX)
    return TBREvResult::Integer(int32_t(t));
  return TBREvResult::Float(t);
}

TBREvResult TBREvFracFunction::ComputeResult() {
  if (Args.size() != 1 || !Args[0].IsNumeric())
    return TBREvResult::Error();
  if (Args[0].Kind == K::INTEGER)
    return TBREvResult::Float(0);
  const long double x = Args[0].FloatResult;
  // The sign of the argument is kept: -2.75 gives -0.75.
  return TBREvResult::Float(x - truncl(x));
}

TBREvResult TBREvSQRTFunction::ComputeResult() {
  const TBREvResult invalid = TBREvResult::Error(QStringLiteral("Invalid argument to SQRT function"));
  if (Args.size() != 1 || !Args[0].IsNumeric())
    return invalid;
  const long double x = Args[0].AsNumber();
  // NaN needs its own test, because x < 0 is false for it.
  if (std::isnan(x) || x < 0)
    return invalid;
  return TBREvResult::Float(sqrtl(x));
}

TBREvResult TBREvDivFunction::ComputeResult() {
  if (Args.size() != 2 || !Args[0].IsNumeric() || !Args[1].IsNumeric())
    return wrongArguments("DIV");
  // Floats go to the nearest integer, halves to the even one.
  auto whole = [](const TBREvResult& v) {
    return v.Kind == K::INTEGER ? (long double)v.IntResult : nearbyintl(v.FloatResult);
  };
  const long double x = whole(Args[0]), y = whole(Args[1]);
  // Tested after rounding, so a divisor of 0.4 also counts as zero.
  if (y == 0)
    return TBREvResult::Error(QStringLiteral("Division by Zero"));
  // Below this limit both operands fit in int64_t, so the casts are defined and the division is
  // exact. DIV(7.5, 2) becomes 8 / 2 = 4, and -2147483648 by -1 gives 2147483648, which Number
  // returns as a FLOAT. Larger values, infinities and NaN take the floating-point path.
  constexpr long double limit = 9223372036854775807.0L;
  if (std::fabs(x) < limit && std::fabs(y) < limit)
    return TBREvResult::Number(__int128(int64_t(x)) / __int128(int64_t(y)));
  return TBREvResult::Float(truncl(x / y));
}

// An ERROR argument is not passed on; its kind is named like the others, as the text "ERROR".
TBREvResult TBREvTypeOfFunction::ComputeResult() {
  if (Args.size() != 1)
    return wrongArguments("TypeOf");
  return TBREvResult::String(BRResultTypeName(Args[0].Kind));
}

TBREvResult TBREvFormatNumericFunction::ComputeResult() {
  if (Args.size() != 2 || Args[0].Kind != K::STRING || !Args[1].IsNumeric())
    return TBREvResult::Error();
  // An Exception raised while formatting is turned into an ERROR value, so a bad format text does
  // not break off the evaluation.
  try {
    return TBREvResult::String(FormatFloat(Args[0].StringResult, Args[1].AsNumber()));
  } catch (const Exception&) {
    return TBREvResult::Error(QStringLiteral("Invalid format or value specified"));
  }
}

void RegisterBuiltInFunctions(TBRLibrary& library) {
  const QString vendor = QStringLiteral("Vivur");
  // The argument code only describes the call: "5BVV" is category 5 with three arguments. The
  // checks that count at evaluation are those in each ComputeResult, so a change to one needs a
  // matching change to the other.
  library.Register<TBREvIfFunction>(QStringLiteral("IF"),
                    QStringLiteral("IF(<Exp>, <X>, <Y>)|") + QStringLiteral("مقدار پارامتر X يا Y را با توجه به گزاره شرطي بازميگرداند"),
                    QStringLiteral("5BVV"), vendor);
  library.Register<TBREvStrFunction>(QStringLiteral("STR"),
                    QStringLiteral("STR(<X>)|") + QStringLiteral("مقدار عددي پارامتر X را به يك مقدار رشتهاي تبديل ميكند"),
                    QStringLiteral("7N"), vendor);
  library.Register<TBREvUpperFunction>(QStringLiteral("UPPER"),
                    QStringLiteral("UPPER(<X>)|") + QStringLiteral("تمام حروف کلمه را به حروف بزرگ تبديل ميکند"),
                    QStringLiteral("7S"), vendor);
  library.Register<TBREvLowerFunction>(QStringLiteral("LOWER"),
                    QStringLiteral("LOWER(<X>)|") + QStringLiteral("تمام حروف کلمه را به حروف کوچک تبديل ميکند"),
                    QStringLiteral("7S"), vendor);
  library.Register<TBREvPrettyFunction>(QStringLiteral("PRETTY"),
                    QStringLiteral("PRETTY(<X>)|") + QStringLiteral("اولين حرف کلمه را به حرف بزرگ و ساير حروف را به حرف کوچک تبديل ميکند"),
                    QStringLiteral("7S"), vendor);
  library.Register<TBREvTimeFunction>(QStringLiteral("TIME"),
                    QStringLiteral("TIME|") + QStringLiteral("زمان فعلي را بصورت يک رشته بازميگرداند"),
                    QStringLiteral("1"), vendor);
  library.Register<TBREvDateFunction>(QStringLiteral("DATE"),
                    QStringLiteral("DATE|") + QStringLiteral("تاريخ امروز را بصورت يک رشته باز ميگرداند"),
                    QStringLiteral("1"), vendor);
  library.Register<TBREvCopyFunction>(QStringLiteral("COPY"),
                    QStringLiteral("COPY(<X>, <St>,<Len>)|") + QStringLiteral("بخشي از متغير متني X را بازميگرداند"),
                    QStringLiteral("7SNN"), vendor);
  // The five entries of category 3, from here to AVERAGE, are the ones whose constructors set
  // Aggregate; AVERAGE inherits it from SUM.
  library.Register<TBREvSumFunction>(QStringLiteral("SUM"),
                    QStringLiteral("SUM(<X>)|") + QStringLiteral("مجموع مقدار عددي X را محاسبه ميكند"),
                    QStringLiteral("3N"), vendor);
  library.Register<TBREvCountFunction>(QStringLiteral("COUNT"),
                    QStringLiteral("COUNT|") + QStringLiteral("به ازاي هر بار محاسبه يک واحد افزايش مييابد"),
                    QStringLiteral("3"), vendor);
  library.Register<TBREvMaxFunction>(QStringLiteral("MAX"),
                    QStringLiteral("MAX(<X>)|") + QStringLiteral("بزرگترين مقدار X را بازميگرداند"),
                    QStringLiteral("3V"), vendor);
  library.Register<TBREvMinFunction>(QStringLiteral("MIN"),
                    QStringLiteral("MIN(<X>)|") + QStringLiteral("كوچكترين مقدار X را بازميگرداند"),
                    QStringLiteral("3V"), vendor);
  library.Register<TBREvAverageFunction>(QStringLiteral("AVERAGE"),
                    QStringLiteral("AVERAGE(<X>)|") + QStringLiteral("ميانگين X را بازميگرداند"),
                    QStringLiteral("3N"), vendor);
  library.Register<TBREvTrue>(QStringLiteral("TRUE"),
                    QStringLiteral("TRUE|") + QStringLiteral("مقدار منطقي"),
                    QStringLiteral("5"), vendor);
  library.Register<TBREvFalse>(QStringLiteral("FALSE"),
                    QStringLiteral("FALSE|") + QStringLiteral("مقدار منطقي"),
                    QStringLiteral("5"), vendor);
  library.Register<TBREvIntFunction>(QStringLiteral("INT"),
                    QStringLiteral("INT(<X>)|") + QStringLiteral("بخش صحيح X را بازميگرداند"),
                    QStringLiteral("2N"), vendor);
  library.Register<TBREvFracFunction>(QStringLiteral("FRAC"),
                    QStringLiteral("FRAC(<X>)|") + QStringLiteral("بخش اعشاري X را بازميگرداند"),
                    QStringLiteral("2N"), vendor);
  library.Register<TBREvSQRTFunction>(QStringLiteral("SQRT"),
                    QStringLiteral("SQRT(<X>)|") + QStringLiteral("ريشه X را بازميگرداند"),
                    QStringLiteral("2N"), vendor);
  library.Register<TBREvDivFunction>(QStringLiteral("DIV"),
                    QStringLiteral("DIV(<X>, <Y>) | ") + QStringLiteral("حاصل تقسيم X بر Y را محاسبه بازميگرداند"),
                    QStringLiteral("2NN"), vendor);
  library.Register<TBREvTypeOfFunction>(QStringLiteral("TYPEOF"),
                    QStringLiteral("TYPEOF(<Exp>)|") + QStringLiteral("نوع داده X را بازميگرداند"),
                    QStringLiteral("6N"), vendor);
  library.Register<TBREvFormatNumericFunction>(QStringLiteral("FORMATNUMERIC"),
                    QStringLiteral("FORMATNUMERIC(<F>,<N>)|") + QStringLiteral("مقدار عددي N را با توجه به قالب F فرمت ميكند"),
                    QStringLiteral("7SN"), vendor);
}

// The value formatter: number, money, quantity, date, duration and code
// texts, the edge cases of each path, and the caption operations.
#include "controls/OrvaFormatter.h"

#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/testkit/QStringExpect.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// The prefixes expected before right-to-left and left-to-right values. They are built from the
// program's own constants, so the expected texts follow if the mark changes.
const QString RL = QString(RLMChar) + DirMarkTail;
const QString LR = QString(LRMChar) + DirMarkTail;

// The application's currency for requests without a dataset definition.
class FakeApp : public IDDAppServices {
 public:
  // Tests change these two members after the fake is installed; GetMainCurrInf reads them at the
  // moment of the call.
  int decimals = 0;
  QString unit = QStringLiteral("ريال");
  void CheckHoliday(TField*) override {}
  void GetMainCurrInf(int& d, QString& u) override {
    d = decimals;
    u = unit;
  }
  // Both unit lookups answer false and leave their outputs alone, so the one unit name this fake
  // supplies is the main currency's.
  bool GetCurrUnitInf(int, int&, QString&) override { return false; }
  bool GetMeasureUnitInf(int, int&, QString&) override { return false; }
  bool AllowDataSetDef(TDataSetDef*, int) override { return true; }
  bool ConfirmDesign(const QString&) override { return true; }
  void InformDesign(const QString&) override {}
};

// Installs the fake for one test and takes it out in the destructor, so an early return or an
// exception leaves no pointer to a dead object. It resets to null, not to the previous services,
// so scopes must not be nested.
struct AppScope {
  FakeApp app;
  AppScope() { SetDDAppServices(&app); }
  ~AppScope() { SetDDAppServices(nullptr); }
};

// The other settings keep their defaults. With `fixed` the decimals are padded to `dec`: 12 with
// two decimals is "12.00", without it "12".
TOrvaFormatSettings Settings(int dec, bool commas, TZfdDigitShape shape, bool fixed = true) {
  TOrvaFormatSettings s;
  s.DecDigits = dec;
  s.CommaSep = commas;
  s.DigitShape = shape;
  s.FixedDecimals = fixed;
  return s;
}

// Formats a loose value, with no field behind it. The decimals go in both as an argument and
// inside the settings, taken from the same member so that the two agree.
QString Fmt(const QVariant& v, TDDFieldDataType t, TUnitRelation r, const TOrvaFormatSettings& s) {
  QString text;
  FormatVariantValue(v, t, s.DecDigits, text, nullptr, r, nullptr, s);
  return text;
}

// Parsing from text keeps the decimals exact: "1234.5678" does not pass through a double on its
// way to Currency.
QVariant Money(const char* s) { return QVariant::fromValue(Currency::fromString(QString::fromLatin1(s))); }

}  // namespace

// For money the decimals are a lower bound: 12 is padded to "12.00", while 0.5 with no decimals
// stays "0.5". A quantity asked for nine decimals stops at "3.5000".
TEST(OrvaFormatter, MoneyAndQuantities) {
  AppScope app;  // rials, no decimals
  struct Case {
    const char* value;
    TUnitRelation relation;
    int dec;
    bool commas, fixed;
    TZfdDigitShape shape;
    QString expected;
  };
  // The Persian rows take their thousands separator from the solar settings instead of a literal,
  // while the decimal mark is written out as a slash.
  const QString sep = SolarFormatSettings().ThousandSeparator;
  const Case cases[] = {
      // An amount is shown as stored, money and quantities alike.
      {"12345", urMainCurrBased, 0, true, true, dsLatin, LR + "12,345"},
      {"12345", urMainCurrBased, 0, true, true, dsFarsi, RL + "12" + sep + "345"},
      {"0.5", urMainCurrBased, 0, true, true, dsLatin, LR + "0.5"},
      {"1234.56", urNone, 2, true, true, dsFarsi, RL + "1" + sep + "234/56"},
      // Decimals beyond the setting are not cut.
      {"1234.5678", urNone, 2, true, true, dsLatin, LR + "1,234.5678"},
      {"1234.56", urNone, 0, false, false, dsLatin, LR + "1234.56"},
      {"12", urNone, 2, true, true, dsLatin, LR + "12.00"},
      {"12", urNone, 2, true, false, dsLatin, LR + "12"},
      {"0.0001", urNone, 2, false, true, dsLatin, LR + "0.0001"},
      {"-7.5", urNone, 0, false, true, dsLatin, "(" + LR + "7.5)"},
      // A quantity is shown as stored, at most 4 decimals.
      {"3.5", urUnitBased, 2, false, true, dsLatin, LR + "3.50"},
      {"3.5", urUnitBased, 2, false, false, dsLatin, LR + "3.5"},
      {"3.5", urUnitBased, 9, false, true, dsLatin, LR + "3.5000"},
      {"1234567.125", urUnitBased, 3, true, true, dsLatin, LR + "1,234,567.125"},
      {"0", urUnitBased, 2, false, true, dsLatin, LR + "0.00"},
  };
  for (const Case& c : cases) {
    // Value and decimals go into the message, since a failure in the loop would not otherwise name
    // its row.
    EXPECT_QEQ(Fmt(Money(c.value), dftCurrency, c.relation, Settings(c.dec, c.commas, c.shape, c.fixed)),
               c.expected)
        << c.value << " dec " << c.dec;
  }
}

// No application services are installed: the rows all use urNone, and none of the expected texts
// carries a unit.
TEST(OrvaFormatter, FloatsIntegersAndDecimals) {
  struct Case {
    QVariant value;
    TDDFieldDataType type;
    int dec;
    bool fixed;
    QString expected;
  };
  // 0.125 to "0.13" tells rounding half up from rounding half to even, which would give "0.12". In
  // 9.995 the carry runs through both decimals into the whole part and adds a digit, giving
  // "10.00".
  const Case cases[] = {
      // Values that round to nothing show the zero text, never a signed zero.
      {0.001, dftFloat, 2, true, LR + "0.00"},
      {-0.001, dftFloat, 2, true, LR + "0.00"},
      {-0.001, dftFloat, 2, false, LR + "0"},
      {1234.5678, dftFloat, 2, true, LR + "1,234.57"},
      {-1234.5, dftFloat, 3, false, "(" + LR + "1,234.5)"},
      // Integers ignore decimals.
      {1234567, dftInteger, 3, true, LR + "1,234,567"},
      {qlonglong(-9876543210), dftLargeInt, 0, true, "(" + LR + "9,876,543,210)"},
      // Decimals round half up on their digits, carrying left.
      {Money("9.995"), dftBCD, 2, true, LR + "10.00"},
      {Money("99.5"), dftBCD, 0, true, LR + "100"},
      {Money("0.125"), dftBCD, 2, true, LR + "0.13"},
      {Money("2.5"), dftBCD, 3, true, LR + "2.500"},
      {Money("2.5"), dftBCD, 3, false, LR + "2.5"},
      {Money("0"), dftBCD, 2, true, LR + "0.00"},
      // A value that rounds to zero shows its rounded digits, unsigned.
      {Money("0.0004"), dftBCD, 0, true, LR + "0"},
      {Money("-0.0004"), dftBCD, 0, true, LR + "0"},
      {Money("-0.004"), dftBCD, 2, true, LR + "0.00"},
  };
  for (const Case& c : cases) {
    // Separators are on for all rows, so 1234.5678 with two decimals is expected as "1,234.57".
    TOrvaFormatSettings s = Settings(c.dec, true, dsLatin, c.fixed);
    EXPECT_QEQ(Fmt(c.value, c.type, urNone, s), c.expected) << c.value.toString().toStdString();
  }
}

// Sums of integers and amounts are exact 64-bit values: they print digit for
// digit up to the range of their type, whatever path the definition's type
// takes (a double keeps only 15 of them).
TEST(OrvaFormatter, SumsPrintExactlyToTheEndOfTheirRange) {
  // Currency holds a 64-bit integer scaled by 10,000, so its largest value, raw
  // 9223372036854775807, reads 922,337,203,685,477.5807.
  const QVariant maxMoney = QVariant::fromValue(Currency::max()), minMoney = QVariant::fromValue(Currency::min());
  // The lowest 64-bit value has no positive counterpart in its own type, so printing it in
  // parentheses must not rest on a plain negation. The largest amount is rounded to ".581" as a
  // float with three decimals, yet keeps ".5807" as money with two.
  struct Case {
    QVariant value;
    TDDFieldDataType type;
    TUnitRelation relation;
    int dec;
    QString expected;
  } cases[] = {
      {qlonglong(12345678901234567), dftInteger, urNone, 0, LR + "12,345,678,901,234,567"},
      {qlonglong(INT64_MAX), dftInteger, urNone, 0, LR + "9,223,372,036,854,775,807"},
      {qlonglong(INT64_MIN), dftLargeInt, urNone, 0, "(" + LR + "9,223,372,036,854,775,808)"},
      {qlonglong(12345678901234567), dftFloat, urNone, 2, LR + "12,345,678,901,234,567.00"},
      {maxMoney, dftFloat, urNone, 4, LR + "922,337,203,685,477.5807"},
      {minMoney, dftFloat, urNone, 4, "(" + LR + "922,337,203,685,477.5808)"},
      {maxMoney, dftFloat, urNone, 3, LR + "922,337,203,685,477.581"},
      {maxMoney, dftBCD, urNone, 4, LR + "922,337,203,685,477.5807"},
      {maxMoney, dftCurrency, urUnitBased, 4, LR + "922,337,203,685,477.5807"},
      {maxMoney, dftCurrency, urNone, 2, LR + "922,337,203,685,477.5807"},
      {minMoney, dftCurrency, urNone, 2, "(" + LR + "922,337,203,685,477.5808)"},
      {qlonglong(99999999999999), dftCurrency, urNone, 0, LR + "99,999,999,999,999"},
      // Rounding to nothing is still an unsigned zero.
      {QVariant::fromValue(Currency::fromRaw(-1)), dftFloat, urNone, 2, LR + "0.00"},
  };
  for (const Case& c : cases)
    EXPECT_QEQ(Fmt(c.value, c.type, c.relation, Settings(c.dec, true, dsLatin)), c.expected)
        << c.value.toString().toStdString() << " type " << int(c.type);

  // The same through a dataset's sums: a bigint and a money column whose
  // totals pass 15 digits.
  TClientDataSet ds;
  ds.AddField<TLargeintField>("N");
  ds.AddField<TCurrencyField>("M");
  auto* sumN = ds.AddField<TAggregateField>("SumN", TFieldKind::fkAggregate);
  sumN->Expression = "Sum(N)";
  sumN->Active = true;
  auto* sumM = ds.AddField<TAggregateField>("SumM", TFieldKind::fkAggregate);
  sumM->Expression = "Sum(M)";
  sumM->Active = true;
  ds.CreateDataSet();
  // Three times 3074457345618258602 is 9223372036854775806, one below the 64-bit maximum, so the
  // sum fills the range without overflowing. As raw money the same total reads
  // 922,337,203,685,477.5806.
  for (int i = 0; i < 3; ++i)
    ds.AppendRecord({qlonglong(3074457345618258602), QVariant::fromValue(Currency::fromRaw(3074457345618258602))});
  ds.SetAggregatesActive(true);
  auto* def = Create<TDataSetDef>(nullptr);
  TDDField* fd = def->Fields()->Add();
  // One definition serves all four checks: the lambda sets its type anew before formatting, so the
  // same sum goes through the integer, float and decimal paths.
  auto text = [fd](TField* f, TDDFieldDataType type, int dec) {
    fd->SetDataType(type);
    QString t;
    int decimals = dec;
    FormatFieldText(f, nullptr, decimals, t, true, false, true, {}, false, {}, nnParentheses, {}, dsLatin, false,
                    cfNone, fd, ntNone, true, true);
    return t;
  };
  EXPECT_QEQ(text(sumN, dftInteger, 0), LR + "9,223,372,036,854,775,806");
  EXPECT_QEQ(text(sumN, dftFloat, 0), LR + "9,223,372,036,854,775,806");
  EXPECT_QEQ(text(sumM, dftFloat, 4), LR + "922,337,203,685,477.5806");
  EXPECT_QEQ(text(sumM, dftBCD, 4), LR + "922,337,203,685,477.5806");
  // The definition was created without an owner, so the test has to free it.
  def->Free();
}

TEST(OrvaFormatter, NegativeStylesUnitsAndZeroTexts) {
  AppScope app;
  app.app.decimals = 1;
  TOrvaFormatSettings s = Settings(1, true, dsLatin);
  // The settings are carried from one check to the next and changed step by step, so the order of
  // the lines matters: the minus-sign check still has the spaced unit name on the right, for
  // example.
  s.CurrFormat = cfRightSpaced;
  // The mark sits inside the parentheses, the name too.
  EXPECT_QEQ(Fmt(-1234.5, dftFloat, urMainCurrBased, s), "(" + LR + "1,234.5 ريال)");
  s.NegativeNum = nnMinusSign;
  EXPECT_QEQ(Fmt(-1234.5, dftFloat, urMainCurrBased, s), "-" + LR + "1,234.5 ريال");
  // Blank suppresses the whole text, the unit name and the direction mark included.
  s.NegativeNum = nnBlank;
  EXPECT_QEQ(Fmt(-1234.5, dftFloat, urMainCurrBased, s), "");
  s.NegativeNum = nnAbsolute;
  // On the left without a space, the unit name comes even before the direction mark.
  s.CurrFormat = cfLeft;
  EXPECT_QEQ(Fmt(-1234.5, dftFloat, urMainCurrBased, s), "ريال" + LR + "1,234.5");

  // Zero with a zero text, the Persian style and a unit name.
  s = Settings(2, true, dsFarsi);
  s.ZeroValue = "صفر";
  s.CurrFormat = cfRightSpaced;
  // The zero text takes the place of the digits alone; the direction mark and the unit name stay
  // around it.
  EXPECT_QEQ(Fmt(0.0, dftFloat, urMainCurrBased, s), RL + "صفر ريال");
  // A decimal that only rounds to zero is not zero: it shows "0", not the
  // zero text.
  s = Settings(0, false, dsLatin);
  s.ZeroValue = "-";
  EXPECT_QEQ(Fmt(Money("0"), dftBCD, urNone, s), LR + "-");
  EXPECT_QEQ(Fmt(Money("0.0004"), dftBCD, urNone, s), LR + "0");
  EXPECT_QEQ(Fmt(Money("-0.0004"), dftBCD, urNone, s), LR + "0");

  // Three-part zero value written by sign.
  s = Settings(0, false, dsLatin);
  // With ntZeroStr the sign picks a part of the zero text in the order zero, positive, negative: 0
  // gives the first, 7 the second and -7 the third, with neither digits nor a direction mark.
  s.ZeroValue = "هيچ|بستانكار|بدهكار";
  s.NumToText = ntZeroStr;
  for (auto [v, t] : {std::pair{0, "هيچ"}, {7, "بستانكار"}, {-7, "بدهكار"}})
    EXPECT_QEQ(Fmt(v, dftInteger, urNone, s), QString::fromUtf8(t)) << v;
}

TEST(OrvaFormatter, WordsAbjadAndRoman) {
  TOrvaFormatSettings s = Settings(0, false, dsLatin);
  s.NumToText = ntLatin;
  s.NegativeNum = nnParentheses;
  // The wording itself is not checked, just the frame: parentheses for the negative value and no
  // direction mark inside.
  const QString words = Fmt(-12, dftInteger, urNone, s);
  EXPECT_TRUE(words.startsWith('(') && words.endsWith(')')) << words.toStdString();
  EXPECT_FALSE(words.contains(LRMChar));  // no mark on words
  s.NumToText = ntRoman;
  // The absolute style drops the sign, so -14 is written as the numeral for 14.
  s.NegativeNum = nnAbsolute;
  EXPECT_QEQ(Fmt(-14, dftInteger, urNone, s), "XIV");
  // An amount in words is the shown amount, which is the stored one.
  s.NumToText = ntRoman;
  EXPECT_QEQ(Fmt(Money("14"), dftCurrency, urNone, s), "XIV");
  // This mode is checked with RightToLeft set, where zero is expected as the Persian word.
  s.NumToText = ntFarsiLatin;
  s.RightToLeft = true;
  EXPECT_QEQ(Fmt(0, dftInteger, urNone, s), "صفر");
}

TEST(OrvaFormatter, EditTextIgnoresDisplayStyles) {
  AppScope app;
  app.app.decimals = 1;
  TClientDataSet ds;
  auto* amount = ds.AddField<TFloatField>("Amount");
  ds.CreateDataSet();
  ds.AppendRecord({-1234.5});
  // Words, a currency name and parentheses are all switched on, so that the edit text has
  // something to ignore. The direction mark is off, which lets the text be compared with the bare
  // number.
  TOrvaFormatSettings s = Settings(1, false, dsLatin);
  s.NumToText = ntFarsi;
  s.CurrFormat = cfRight;
  s.NegativeNum = nnParentheses;
  s.AddDirMark = false;
  // The last constructor argument separates the two formatters: false asks for the edit text, true
  // for the display text. Field and settings are the same, so any difference comes from that flag.
  TOrvaFormatter edit(dftFloat, amount, nullptr, urMainCurrBased, nullptr, s, false);
  QString text;
  edit.FormatValue(text);
  EXPECT_QEQ(text, "-1234.5");
  TOrvaFormatter display(dftFloat, amount, nullptr, urMainCurrBased, nullptr, s, true);
  display.FormatValue(text);
  EXPECT_TRUE(text.startsWith('(')) << text.toStdString();
  EXPECT_TRUE(text.contains("ريال"));
}

TEST(OrvaFormatter, DecimalsOutOfRangeFailAndRestoreSeparators) {
  // These values differ from the '.' and ',' a request works with, so separators left unrestored
  // after the exception would show in the two checks below the catch.
  FormatSettings().ThousandSeparator = QChar(0x066C);
  FormatSettings().DecimalSeparator = QLatin1Char('/');
  try {
    // Ten is the first value past the allowed range of 0 to 9. The line after it is reached only
    // if nothing was thrown.
    Fmt(1.5, dftFloat, urNone, Settings(10, false, dsLatin));
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_QEQ(e.Message, "DecDigits out of range (0..9) - illegal value = 10");
  }
  EXPECT_EQ(FormatSettings().ThousandSeparator, QChar(0x066C));
  EXPECT_EQ(FormatSettings().DecimalSeparator, QLatin1Char('/'));
  // The request itself works with '.' whatever the application uses.
  EXPECT_QEQ(Fmt(1.5, dftFloat, urNone, Settings(1, false, dsLatin)), LR + "1.5");
  // The format settings are shared by the whole process, so the defaults are put back for the
  // tests that follow.
  FormatSettings() = TFormatSettings();
}

TEST(OrvaFormatter, DatesDurationsCodesAndBooleans) {
  const TDateTime day = EncodeDate(2024, 3, 20) + 0.5;  // 1 Farvardin 1403, noon
  TOrvaFormatSettings s = Settings(0, false, dsNeutral);
  // The expected text comes from the solar formatter itself; the next line pins the literal date,
  // so a shared error in both would still be noticed.
  EXPECT_QEQ(Fmt(day, dftDate, urNone, s), RL + FormatSolarDateTime("ddddd", DateTimeToSolar(day)));
  EXPECT_TRUE(Fmt(day, dftDate, urNone, s).endsWith("1403/01/01"));
  // LatinDate changes the calendar and with it the direction mark, from RL to LR.
  s.LatinDate = true;
  EXPECT_QEQ(Fmt(day, dftDate, urNone, s), LR + FormatDateTime("ddddd", day));
  s.DateFormat = "yyyy";
  EXPECT_QEQ(Fmt(day, dftDateTime, urNone, s), LR + "2024");
  // Starting afresh drops LatinDate and the "yyyy" pattern set above.
  s = Settings(0, false, dsNeutral);
  EXPECT_TRUE(Fmt(day, dftDateTime, urNone, s).contains(" - ")) << Fmt(day, dftDateTime, urNone, s).toStdString();
  // A date and time without a time of day is a date alone.
  const TDateTime midnight = EncodeDate(2024, 3, 20);
  EXPECT_QEQ(Fmt(midnight, dftDateTime, urNone, s), RL + FormatSolarDateTime("ddddd", DateTimeToSolar(midnight)));

  // Durations: the loose value uses the short time pattern, a field hh:mm:ss.
  const double d = 1.5 + 1.0 / 24 / 60 * 5;  // 36:05
  // One and a half days are 36 hours, plus 5 minutes: the hours of a duration run on past 24
  // instead of starting a new day.
  EXPECT_QEQ(Fmt(d, dftDuration, urNone, s), RL + FormatDuration("t", SolarFormatSettings(), d));
  TClientDataSet ds;
  auto* dur = ds.AddField<TFloatField>("Dur");
  ds.CreateDataSet();
  ds.AppendRecord({d});
  TOrvaFormatter f(dftDuration, dur, nullptr, urNone, nullptr, s, true);
  QString text;
  f.FormatValue(text);
  EXPECT_QEQ(text, RL + "36:05:00");

  // The pattern characters of a stored code are shown in another form: % as * and _ as ?.
  EXPECT_QEQ(Fmt("12%_3", dftCode, urNone, Settings(0, false, dsLatin)), LR + "12*?3");
  EXPECT_QEQ(Fmt(true, dftBoolean, urNone, s), "بلي");
  EXPECT_QEQ(Fmt(false, dftBoolean, urNone, s), "خير");
  // An invalid variant gives an empty text, not a formatted zero.
  EXPECT_QEQ(Fmt(QVariant(), dftFloat, urNone, s), "");
  // `text` still holds the duration from above, so this also shows that an empty pattern clears
  // the output.
  FormatNowSample("", false, text);
  EXPECT_TRUE(text.isEmpty());
  FormatNowSample("yyyy", true, text);
  EXPECT_QEQ(text, LR + QString::number(QDate::currentDate().year()));
}

TEST(OrvaFormatter, FieldTextPickListsAndCheckLists) {
  TClientDataSet ds;
  auto* kind = ds.AddField<TIntegerField>("Kind");
  auto* amount = ds.AddField<TCurrencyField>("Amount");
  ds.CreateDataSet();
  ds.AppendRecord({2, 1.5});
  auto* def = Create<TDataSetDef>(nullptr);
  TDDField* kindDef = def->Fields()->Add();
  kindDef->FieldName = "Kind";
  kindDef->SetDataType(dftInteger);
  // Captions and values run in parallel: the values 0, 2 and 5 belong to the first, second and
  // third caption, so a stored 2 shows the second.
  kindDef->PickList()->SetText("نقد\nچك\nحواله");
  kindDef->ValueList()->SetText("0\n2\n5");

  // `noPick` turns the pick list off for one call, which makes the stored number itself appear.
  auto text = [&](TField* f, TDDField* fd, bool noPick = false) {
    int dec = 2;
    QString t;
    FormatFieldText(f, nullptr, dec, t, false, noPick, true, {}, false, {}, nnParentheses, {}, dsLatin, false,
                    cfNone, fd, ntNone, true, false);
    return t;
  };
  kindDef->SetEditStyle(desPickList);
  EXPECT_QEQ(text(kind, kindDef), "چك");
  EXPECT_QEQ(text(kind, kindDef, true), "2");
  // The record must be in edit state before its fields are written; Cancel further down discards
  // the changes.
  ds.Edit();
  kind->SetAsInteger(3);  // not in the values: the number itself
  EXPECT_QEQ(text(kind, kindDef), "3");
  // Bits 0 and 2 by value: items 0 ("0") and 1 ("2").
  kindDef->SetEditStyle(desCheckList);
  kind->SetAsInteger(0b101);
  EXPECT_QEQ(text(kind, kindDef), "نقد + چك");
  // A null field gives an empty text, where a stored 0 would give "0".
  kind->Clear();
  kindDef->SetEditStyle(desSimple);
  EXPECT_QEQ(text(kind, kindDef), "");
  // The field's own handler supplies the text, called here with its display flag set. Once it is
  // removed, the formatter writes 1.5 with two decimals.
  amount->OnGetText = [](TField*, QString& t, bool display) { t = display ? "نمايش" : "ويرايش"; };
  EXPECT_QEQ(text(amount, nullptr), "نمايش");
  amount->OnGetText = nullptr;
  EXPECT_QEQ(text(amount, nullptr), "1.50");
  ds.Cancel();

  QString bits;
  // Without values the bits count positions: 0b101 now picks positions 0 and 2, the first and
  // third captions. With the value list the same bits gave the first and second.
  kindDef->ValueList()->Clear();
  BitSetToPickText(kindDef, bits, 0b101);
  EXPECT_QEQ(bits, "نقد + حواله");
  // A null definition is allowed and clears the text left by the call before.
  BitSetToPickText(nullptr, bits, 1);
  EXPECT_QEQ(bits, "");
  def->Free();
}

// This path returns the bare number: no direction mark, no parentheses, and a minus sign for
// negative values.
TEST(OrvaFormatter, NumberTextWithoutAField) {
  struct Case {
    long double value;
    int dec;
    bool commas, fixed;
    TZfdDigitShape shape;
    QString expected;
  };
  const QString sep = SolarFormatSettings().ThousandSeparator;
  // -123456 has six digits, a multiple of three, which is where grouping from the right could put
  // a separator between the sign and the first digit.
  const Case cases[] = {
      {-123456, 0, true, true, dsLatin, "-123,456"},  // no separator after the sign
      {-12345, 0, true, true, dsLatin, "-12,345"},
      {123, 0, true, true, dsLatin, "123"},
      {1234567.25, 2, true, true, dsLatin, "1,234,567.25"},
      {1234.5, 2, false, false, dsLatin, "1234.5"},
      {1234.5, 1, true, true, dsFarsi, "1" + sep + "234/5"},
      {0.5, 1, false, true, dsNeutral, "0/5"},  // the application reads right to left
  };
  for (const Case& c : cases) {
    QString text;
    FormatNumberText(c.dec, c.commas, c.shape, text, c.fixed, c.value);
    EXPECT_QEQ(text, c.expected) << double(c.value);
  }
}

TEST(OrvaFormatter, PriceFeeAndAmount) {
  AppScope app;
  app.app.decimals = 0;
  QString text;
  // The application has no decimals here, yet the half is kept, as it is for other amounts. The
  // price is written the Persian way, with RL and a slash.
  FormatPriceValue(Currency::fromString("-12.5"), text);
  EXPECT_QEQ(text, "(" + RL + "12/5)");  // no name shown
  // Fee and amount take decimals and digit shape from the caller, so 12.5 is padded to "12.50"
  // whatever the application's currency says.
  FormatFeeValue(2, dsLatin, text, Currency::fromString("12.5"));
  EXPECT_QEQ(text, LR + "12.50");
  FormatAmountValue(2, dsLatin, text, Currency::fromString("12.5"));
  EXPECT_QEQ(text, LR + "12.50");
}

TEST(FixCaptions, JoiningCaptionsAndValues) {
  struct Case {
    const char* fixCap;
    const char* value;
    TOrvAppCtrl mode;
    const char* expected;
  };
  // A dollar sign marks the place of the value, and just the first one counts: "$-$" with "a"
  // gives "a-$". Without one the value is appended after a space, unless the caption already ends
  // in a space or a bar. A percent sign is ordinary text.
  const Case cases[] = {
      {"مبلغ $ ريال", "120", nacAlwaysShow, "مبلغ 120 ريال"},
      {"50% تخفيف", "", nacAlwaysShow, "50% تخفيف"},
      {"تخفيف %", "5", nacAlwaysShow, "تخفيف % 5"},
      {"تاريخ", "1403/01/01", nacAlwaysShow, "تاريخ 1403/01/01"},
      {"تاريخ:|", "x", nacAlwaysShow, "تاريخ:|x"},
      {"نام ", "علي", nacAlwaysShow, "نام علي"},
      {"", "علي", nacAlwaysShow, "علي"},
      {"نام", "", nacHideIfEmpty, ""},
      {"نام", "", nacHideContentIfEmpty, "نام"},
      {"داراي سابقه", "", nacShowFixCapIfNotEmpty, ""},
      {"داراي سابقه", "12", nacShowFixCapIfNotEmpty, "داراي سابقه"},
      {"$-$", "a", nacAlwaysShow, "a-$"},
  };
  for (const Case& c : cases) {
    QString text;
    ApplyFixCap(QString::fromUtf8(c.fixCap), QString::fromUtf8(c.value), c.mode, text);
    EXPECT_QEQ(text, QString::fromUtf8(c.expected)) << c.fixCap;
  }
  QString text;
  // The lines variant turns the bar into a carriage return, where ApplyFixCap leaves it in the
  // text.
  ApplyFixCapLines("سطر|$", "دوم", nacAlwaysShow, text);
  EXPECT_QEQ(text, "سطر\rدوم");
  // Two values fill two places in order; a value without a place is appended, after a space or
  // directly after a line break. An empty second value leaves no trailing space.
  ApplyFixCapPair("از $ تا $", "1", "9", text);
  EXPECT_QEQ(text, "از 1 تا 9");
  ApplyFixCapPair("دوره", "1", "9", text);
  EXPECT_QEQ(text, "دوره 1 9");
  ApplyFixCapPair("", "1", "", text);
  EXPECT_QEQ(text, "1");
  ApplyFixCapPair("از $|", "1", "2", text);
  EXPECT_QEQ(text, "از 1\r2");
}

TEST(FixCaptions, AggregateCaptionsEmptyValuesAndDigitShapes) {
  QString text;
  AggOpCaption(aoSum, text);
  // The caption ends in a space, so a value can follow it directly.
  EXPECT_QEQ(text, "جمع ");
  AggOpCaption(aoMSCount, text);
  EXPECT_QEQ(text, "تعداد بلوك ");
  // No aggregate clears the text, which still holds the caption from the call before.
  AggOpCaption(aoNone, text);
  EXPECT_QEQ(text, "");

  EXPECT_TRUE(IsEmptyValue(QString(), dftCode));
  EXPECT_FALSE(IsEmptyValue("x", dftString));
  // Zero counts as empty for numbers, money and durations but not for a Boolean, where it means
  // "no". An invalid variant is not empty as an integer, while a null string is empty as a code.
  EXPECT_TRUE(IsEmptyValue(0, dftInteger));
  EXPECT_TRUE(IsEmptyValue(Money("0"), dftCurrency));
  EXPECT_TRUE(IsEmptyValue(0.0, dftDuration));
  EXPECT_FALSE(IsEmptyValue(0, dftBoolean));
  EXPECT_FALSE(IsEmptyValue(QVariant(), dftInteger));

  // A neutral shape follows the reading direction; an explicit one wins over it.
  EXPECT_EQ(ResolveDigitShape(true, dsNeutral), dsFarsi);
  EXPECT_EQ(ResolveDigitShape(false, dsNeutral), dsLatin);
  EXPECT_EQ(ResolveDigitShape(true, dsLatin), dsLatin);

  AppScope app;
  // Three decimals are set so that the expected results, 4 and 1, cannot have come from the
  // application's currency.
  app.app.decimals = 3;
  auto* def = Create<TDataSetDef>(nullptr);
  TDDField* qty = def->Fields()->Add();
  qty->SetDataType(dftCurrency);
  qty->SetUnitRelation(urUnitBased);
  // `dec` goes in with the caller's wish and comes out as the result: the unit-based field
  // replaces 1 by 4, the plain float field leaves it at 1.
  int dec = 1;
  GetFieldDecDigits(qty, {}, dec);
  EXPECT_EQ(dec, 4);  // no unit field: four decimals
  TDDField* plain = def->Fields()->Add();
  plain->SetDataType(dftFloat);
  dec = 1;
  GetFieldDecDigits(plain, {}, dec);
  EXPECT_EQ(dec, 1);
  def->Free();
}

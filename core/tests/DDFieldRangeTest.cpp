// Range checks of field definitions through the validate relay of a bound
// field: which bound is tested, the Persian messages and their number,
// date and duration texts.
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/FormatSettings.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <functional>

// Writes values to a field bound to a range-carrying definition and compares the refusal text, or
// its absence, with what is expected. PrintTo lets the test framework print strings readably when
// a comparison fails. Most cases are rows of one table: a builder such as ints or dates returns a
// setup function, OneField applies it before binding and opens the dataset, and Set turns a range
// refusal into its message. The separate tests at the end cover null values, the state after a
// refusal, malformed bounds and ranges changed after binding.
void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

// The layout direction is global to the process, so the destructor sets it back for later tests.
// Tests that compare message text hold one of these; those that check only whether a value is
// refused do without.
struct RightToLeft {
  RightToLeft() { QGuiApplication::setLayoutDirection(Qt::RightToLeft); }
  ~RightToLeft() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
};

// One dataset definition with one used field, bound to an open dataset.
struct OneField {
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  TClientDataSet ds;
  TDDField* fd;

  OneField(TDDFieldDataType type, const std::function<void(TDDField*)>& setup) {
    fd = def->Fields()->Add();
    fd->FieldName = QStringLiteral("f");
    fd->Desc = QStringLiteral("مبلغ");
    fd->SetDataType(type);
    if (type == dftBCD) fd->Precision = 18, fd->Size = 4;
    // Runs after the type is set, because setters such as SetUnitRelation depend on it, and before
    // the field is marked used and bound.
    setup(fd);
    def->UseFieldByName(QStringLiteral("f"), true);
    def->BindToDataSet(&ds, false);
    ds.CreateDataSet();
    ds.Append();
  }
  ~OneField() {
    // The dataset is closed while the definition its field relays to still exists. The definition
    // has no owner, so it is freed by hand.
    ds.Close();
    def->Free();
  }
  // The message of the refusal, or empty when the value was taken.
  QString Set(const QVariant& v) {
    // Only range refusals become text. Another exception passes through, which
    // BadBCDBoundIsAClearError relies on to see EDataDefError.
    try {
      ds.FieldByName(QStringLiteral("f"))->SetValue(v);
      return QString();
    } catch (const EDDRangeError& e) {
      return e.Message;
    }
  }
};

QString lower(const QString& v, const QString& b) {
  return QStringLiteral("%1 به عنوان \"مبلغ\" قابل قبول نيست (بايد بزرگتر يا مساوي %2 باشد)").arg(v, b);
}
QString upper(const QString& v, const QString& b) {
  return QStringLiteral("%1 به عنوان \"مبلغ\" قابل قبول نيست (بايد كوچكتر يا مساوي %2 باشد)").arg(v, b);
}
QString between(const QString& v, const QString& lo, const QString& hi) {
  return QStringLiteral("%1 به عنوان \"مبلغ\" قابل قبول نيست (بايد بين %2 و %3 باشد)").arg(v, lo, hi);
}

// The name becomes the last part of the test's name, so it must be unique in the table and made of
// letters, digits or underscores.
struct RangeCase {
  const char* name;
  TDDFieldDataType type;
  std::function<void(TDDField*)> setup;
  QVariant value;
  QString expected;  // empty: accepted
};

class RangeTable : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeTable, MessageOrAccept) {
  RightToLeft rtl;
  const RangeCase& c = GetParam();
  OneField one(c.type, c.setup);
  EXPECT_EQ(one.Set(c.value), c.expected);
}

auto ints(TDDRangeCtrl ctrl, int lo, int hi) {
  return [=](TDDField* f) {
    f->RangeInf()->RangeCtrl = ctrl;
    f->RangeInf()->MinInt = lo;
    f->RangeInf()->MaxInt = hi;
  };
}
auto floats(TDDRangeCtrl ctrl, double lo, double hi) {
  return [=](TDDField* f) {
    f->RangeInf()->RangeCtrl = ctrl;
    f->RangeInf()->MinFloat = lo;
    f->RangeInf()->MaxFloat = hi;
  };
}
auto currs(TDDRangeCtrl ctrl, Currency lo, Currency hi, TUnitRelation rel = urNone) {
  return [=](TDDField* f) {
    f->RangeInf()->RangeCtrl = ctrl;
    f->RangeInf()->MinCurr = lo;
    f->RangeInf()->MaxCurr = hi;
    f->SetUnitRelation(rel);
  };
}
// Bounds are kept as text and appear in the message as written: "1.5" keeps its point, while a
// float bound of 2.5 is shown as "2/5".
auto bcds(TDDRangeCtrl ctrl, const char* lo, const char* hi) {
  return [=](TDDField* f) {
    f->RangeInf()->RangeCtrl = ctrl;
    f->RangeInf()->MinBCD = QString::fromLatin1(lo);
    f->RangeInf()->MaxBCD = QString::fromLatin1(hi);
  };
}
auto dates(TDDRangeCtrl ctrl, double lo, double hi, bool latin = false) {
  return [=](TDDField* f) {
    f->RangeInf()->RangeCtrl = ctrl;
    f->RangeInf()->MinDateTime = lo;
    f->RangeInf()->MaxDateTime = hi;
    f->RangeInf()->LatinDate = latin;
  };
}
auto durations(TDDRangeCtrl ctrl, double lo, double hi) {
  return [=](TDDField* f) {
    f->RangeInf()->RangeCtrl = ctrl;
    f->RangeInf()->MinDuration = lo;
    f->RangeInf()->MaxDuration = hi;
  };
}
// Parsing from text gives the exact four decimals, with no binary fraction in between.
Currency C(const char* s) { return Currency::fromString(QString::fromLatin1(s)); }
QVariant CV(const char* s) { return QVariant::fromValue(C(s)); }

// Durations read in the solar format record's long time format.
QString soldur(double x) { return FormatDuration(SolarFormatSettings().LongTimeFormat, SolarFormatSettings(), x); }

// Day offsets from here are easy to check by hand: minus 1 is 1402/12/29, plus 10 is 1403/01/11
// and plus 11 is 1403/01/12.
const double kNowruz1403 = EncodeDate(2024, 3, 20);  // 1 Farvardin 1403

// Numbers show grouping commas and a slash as the decimal sign. The currency value 1234.5678 is
// shown as 1,234/57, but as 1,234/5678 when the field is unit based. A date bound is compared by
// day when it has a date part, so 0.9 of a day past the maximum is still taken. The bound 0.5 has
// no date part, so 11:00 is refused and 18:00 taken whatever the day.
INSTANTIATE_TEST_SUITE_P(
    Checks, RangeTable,
    ::testing::Values(
        RangeCase{"IntInside", dftInteger, ints(drcBoth, 1, 10), 10, ""},
        // Below MinInt with both bounds: the "between" message.
        RangeCase{"IntBelowBoth", dftInteger, ints(drcBoth, 1, 10), 0, between("0", "1", "10")},
        RangeCase{"IntAboveBothGrouped", dftInteger, ints(drcBoth, -1000, 1000), 12345,
                  between("12,345", "-1,000", "1,000")},
        RangeCase{"IntMinOnlyIgnoresMax", dftInteger, ints(drcMin, 5, 0), 999999, ""},
        RangeCase{"IntMin", dftInteger, ints(drcMin, 5, 0), 4, lower("4", "5")},
        RangeCase{"IntMax", dftInteger, ints(drcMax, 0, 5), 6, upper("6", "5")},
        RangeCase{"LargeIntUsesIntBounds", dftLargeInt, ints(drcMax, 0, 100), qlonglong(5000000000LL),
                  upper("5,000,000,000", "100")},
        RangeCase{"NoneTestsNothing", dftInteger, ints(drcNone, 1, 2), 50, ""},
        RangeCase{"FloatSixDecimalsSlash", dftFloat, floats(drcMax, 0, 2.5), 3.1234567, upper("3/123457", "2/5")},
        RangeCase{"FloatBetween", dftFloat, floats(drcBoth, 1, 2), 0.5, between("0/5", "1", "2")},
        RangeCase{"CurrNegativeBelowZero", dftCurrency, currs(drcMin, 0, 0), CV("-5"), lower("-5", "0")},
        RangeCase{"CurrWithinRangeTaken", dftCurrency, currs(drcMax, 0, 1000), CV("15"), ""},
        RangeCase{"CurrTwoDecimals", dftCurrency, currs(drcMax, 0, 1000), CV("1234.5678"),
                  upper("1,234/57", "1,000")},
        RangeCase{"CurrUnitBasedFourDecimals", dftCurrency, currs(drcMax, 0, 1000, urUnitBased), CV("1234.5678"),
                  upper("1,234/5678", "1,000")},
        RangeCase{"BCDBoundsAsStored", dftBCD, bcds(drcBoth, "1.5", "2"), CV("3"), between("3", "1.5", "2")},
        RangeCase{"BCDInside", dftBCD, bcds(drcBoth, "1.5", "2"), CV("1.75"), ""},
        // Dates follow the failing bound, not RangeCtrl.
        RangeCase{"DateBelowBothIsLower", dftDate, dates(drcBoth, kNowruz1403, kNowruz1403 + 10),
                  kNowruz1403 - 1 + 0.6, lower("1402/12/29", "1403/01/01")},
        RangeCase{"DateAboveBothIsUpper", dftDateTime, dates(drcBoth, kNowruz1403, kNowruz1403 + 10),
                  kNowruz1403 + 11, upper("1403/01/12", "1403/01/11")},
        RangeCase{"DateSameDayLaterHourTaken", dftDateTime, dates(drcMax, 0, kNowruz1403), kNowruz1403 + 0.9, ""},
        RangeCase{"DateWithinToleranceTaken", dftDateTime, dates(drcMin, kNowruz1403 + 0.25, 0),
                  kNowruz1403 + 0.25 - 5e-8, ""},
        // A bound of noon with no date compares the time of day.
        RangeCase{"TimeBoundNoon", dftDateTime, dates(drcMin, 0.5, 0), kNowruz1403 + 100 + 11.0 / 24,
                  lower(SolarTimeToStr(DateTimeToSolar(11.0 / 24)), SolarTimeToStr(DateTimeToSolar(0.5)))},
        RangeCase{"TimeBoundNoonAfternoonTaken", dftDateTime, dates(drcMin, 0.5, 0), kNowruz1403 - 400 + 0.75, ""},
        RangeCase{"LatinDate", dftDate, dates(drcMin, kNowruz1403, 0, true), kNowruz1403 - 1,
                  lower(QString(QChar(0x200E)) + QStringLiteral("2024/03/19"),
                        QString(QChar(0x200E)) + QStringLiteral("2024/03/20"))},
        RangeCase{"DurationUpper", dftDuration, durations(drcBoth, 0, 1), 1.5, upper(soldur(1.5), soldur(1))},
        RangeCase{"DurationInside", dftDuration, durations(drcBoth, 0, 1), 0.5, ""}),
    [](const ::testing::TestParamInfo<RangeCase>& i) { return std::string(i.param.name); });

TEST(DDFieldRange, NullAndNonDataKindsAreNotTested) {
  OneField one(dftInteger, ints(drcMin, 5, 0));
  EXPECT_EQ(one.Set(QVariant()), QString());
  EXPECT_NE(one.Set(1), QString());
  // The same 1 was refused just before. Changing the kind on the bound definition takes effect at
  // once, so the kind is looked at on each write, not fixed at binding.
  one.fd->SetKind(dfkSrvCalc);
  EXPECT_EQ(one.Set(1), QString());
}

TEST(DDFieldRange, RefusedValueIsNotStoredAndTheEditGoesOn) {
  OneField one(dftInteger, ints(drcMax, 0, 10));
  TField* f = one.ds.FieldByName(QStringLiteral("f"));
  f->SetValue(7);
  EXPECT_THROW(f->SetValue(11), EDDRangeError);
  EXPECT_EQ(f->AsInteger(), 7);
  EXPECT_EQ(one.ds.State(), TDataSetState::dsInsert);
  f->SetValue(9);
  one.ds.Post();
  EXPECT_EQ(f->AsInteger(), 9);
}

TEST(DDFieldRange, BadBCDBoundIsAClearError) {
  // Building and binding accept the malformed bound; it is parsed when a value is checked, so the
  // error comes from Set.
  OneField one(dftBCD, bcds(drcMin, "abc", ""));
  EXPECT_THROW(one.Set(CV("1")), EDataDefError);
}

TEST(DDFieldRange, RangeGivenAfterBindingIsCheckedUnlessSuppressed) {
  RightToLeft rtl;
  // Bound for its handler alone, with no range yet.
  int handled = 0;
  OneField one(dftInteger, [&](TDDField* f) { f->OnValidate = [&](TField*) { ++handled; }; });
  EXPECT_EQ(one.Set(11), QString());
  one.fd->RangeInf()->RangeCtrl = drcMax;
  one.fd->RangeInf()->MaxInt = 10;
  EXPECT_EQ(one.Set(11), upper("11", "10"));
  one.def->SuppressFieldChecks = true;
  EXPECT_EQ(one.Set(11), QString());
  // Three writes, three calls: the handler also ran for the value the range refused and for the
  // one written with checks suppressed.
  EXPECT_EQ(handled, 3);
}

}  // namespace

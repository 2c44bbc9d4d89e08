// The parameter base of the inventory reports: the built conditions as a
// table of texts, under a Persian and an English locale, and run on both
// backends (in process and over vivur-server) against an independent
// query; the captions, the kind lists and masks, the combos.
#include "InvBaseFixture.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvVQParams.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"

#include <QGuiApplication>
#include <QLocale>

namespace {

// Checks the static helpers of TInvVQParams, which append SQL conditions to a caller's text, build
// Persian captions and fill lists and combos. Plain tests compare the produced texts and
// selections without a database. The tests on InvParamsServed put the conditions into real
// statements and compare the rows with those of a separately written query or with a fixed list.
// Because a builder adds to the text it is given, tests clear that text or start a new one between
// cases. The locale table serves both groups, since a condition must read the same under either
// locale.
QString pfa(const char* s) { return QString::fromUtf8(s); }

// A locale for the test's length: the program's date settings and Qt's.
class ScopedLocale {
 public:
  // The current settings are copied in the initializer list, before the body overwrites them; the
  // destructor depends on that order.
  ScopedLocale(QLocale::Language lang, QLocale::Territory territory, const char* shortDate, QChar sep)
      : settings_(FormatSettings()), locale_(QLocale()) {
    QLocale::setDefault(QLocale(lang, territory));
    FormatSettings().ShortDateFormat = QString::fromLatin1(shortDate);
    FormatSettings().DateSeparator = sep;
  }
  // Restoring here also covers a test left early by a failed ASSERT or an exception, so later
  // tests don't inherit the locale.
  ~ScopedLocale() {
    FormatSettings() = settings_;
    QLocale::setDefault(locale_);
  }

 private:
  // Held by value: FormatSettings() gives access to the live settings, so a reference would follow
  // the changes instead of keeping the old state.
  TFormatSettings settings_;
  QLocale locale_;
};

struct LocaleCase {
  const char* name;
  QLocale::Language lang;
  QLocale::Territory territory;
  const char* shortDate;
  char sep;
};
// The two differ in order of day, month and year and in separator, and neither matches the stored
// form. A date written through the program's settings would therefore fail the text comparison.
const LocaleCase kParamLocales[] = {
    {"Persian", QLocale::Persian, QLocale::Iran, "yyyy/mm/dd", '/'},
    {"English", QLocale::English, QLocale::UnitedStates, "m/d/yyyy", '-'},
};

TEST(InvVQParamsTexts, DateRangesAreWrittenInTheStoredFormWhateverTheLocale) {
  for (const LocaleCase& l : kParamLocales) {
    SCOPED_TRACE(l.name);
    ScopedLocale scope(l.lang, l.territory, l.shortDate, QLatin1Char(l.sep));
    QString where;
    // The last day is included by ending before the next midnight: up to 31 March becomes "<
    // 2024-04-01", which also takes in sheets dated late on the 31st.
    TInvVQParams::AddDateRangeCond(where, QStringLiteral("d"), EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31));
    EXPECT_EQ(where, QStringLiteral("(d >= '2024-03-01 00:00:00.000') AND (d < '2024-04-01 00:00:00.000')"));
    where.clear();
    // The time of day on the upper date is dropped before the day is added. 31 December 18:00
    // still gives 1 January of the next year, and the 0 start leaves that end open.
    TInvVQParams::AddDateRangeCond(where, QStringLiteral("d"), 0, EncodeDate(2024, 12, 31) + 0.75);
    EXPECT_EQ(where, QStringLiteral("(d < '2025-01-01 00:00:00.000')"));
    where.clear();
    // With both ends open nothing is appended, so a caller can't end up with an empty pair of
    // brackets.
    TInvVQParams::AddDateRangeCond(where, QStringLiteral("d"), 0, 0);
    EXPECT_TRUE(where.isEmpty());
  }
}

TEST(InvVQParamsTexts, SeriesNumberTextsParseFormatAndBound) {
  struct Case {
    const char* text;
    // A series of -1 means none was given, and a number of 0 means no number. Series 0 is a real
    // value, as "0/5" shows, and "-1/4" reads as having no series.
    int series, num;
    // With both parts the bound compares them as a pair. For "5/10", sheet 6/1 passes because its
    // series is higher, while 5/9 fails on its number.
    const char* lower;  // the lower bound on s (series) and n (number)
  } cases[] = {
      {"5/10", 5, 10, "((s > 5) or ((s = 5) and (n >= 10)))"},
      {"3/", 3, 0, "(s >= 3)"},
      {"/7", -1, 7, "(n >= 7)"},
      {"7", -1, 7, "(n >= 7)"},
      {"/", -1, 0, ""},
      {"", -1, 0, ""},
      {"a/b", -1, 0, ""},
      {"2/x", 2, 0, "(s >= 2)"},
      {"0/5", 0, 5, "((s > 0) or ((s = 0) and (n >= 5)))"},
      {"-1/4", -1, 4, "(n >= 4)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starting from 99 shows that the parser writes both results, even for empty or unreadable
    // text.
    int series = 99, num = 99;
    TInvVQParams::ParseSeriesNum(QString::fromLatin1(c.text), series, num);
    EXPECT_EQ(series, c.series);
    EXPECT_EQ(num, c.num);
    QString where;
    TInvVQParams::AddSeriesNumBoundCond(where, QString::fromLatin1(c.text), QStringLiteral("s"), QStringLiteral("n"),
                                        false);
    EXPECT_EQ(where, QString::fromLatin1(c.lower));
  }
  QString upper;
  // The upper bound mirrors the lower: 4/99 and 5/10 pass, 5/11 does not.
  TInvVQParams::AddSeriesNumBoundCond(upper, QStringLiteral("5/10"), QStringLiteral("s"), QStringLiteral("n"), true);
  EXPECT_EQ(upper, QStringLiteral("((s < 5) or ((s = 5) and (n <= 10)))"));

  struct Format {
    int series, num;
    const char* text;
  } formats[] = {{0, 0, ""}, {3, 0, "3/"}, {0, 5, "0/5"}, {12, 40, "12/40"}};
  for (const Format& f : formats) {
    const QString text = TInvVQParams::FormatSeriesNum(f.series, f.num);
    EXPECT_EQ(text, QString::fromLatin1(f.text));
    // The empty text can't make the round trip: 0 and 0 format to "", but "" parses to series -1.
    if (text.isEmpty())
      continue;
    int series, num;
    TInvVQParams::ParseSeriesNum(text, series, num);
    EXPECT_EQ(series, f.series) << f.text;
    EXPECT_EQ(num, f.num) << f.text;
  }
}

TEST(InvVQParamsTexts, CodeConditionsQuoteTheirValuesAndKeepOnlyTheWildcards) {
  QString where;
  TInvVQParams::AddCodeRangeCond(where, QStringLiteral("c"), QStringLiteral("1'1"), QStringLiteral("2"),
                                 QStringLiteral("1!%_*"));
  // The quote is doubled for SQL. In the pattern "*" turns into "%", while "%" and "_" stay
  // wildcards, and the escape character "!" is doubled so that it matches itself.
  EXPECT_EQ(where, QStringLiteral("(c >= '1''1') AND (c <= '2') AND (c like '1!!%_%' escape '!')"));
  where.clear();
  TInvVQParams::AddCodeRangeCond(where, QStringLiteral("c"), QString(), QString(), QString());
  EXPECT_TRUE(where.isEmpty());
}

TEST(InvVQParamsTexts, CaptionsFallBackToTheOpenEnds) {
  EXPECT_EQ(TInvVQParams::CodeRangeCaption(QString(), QStringLiteral("12")), pfa("از ابتدا تا 12"));
  // A negative number counts as an open end, just like 0.
  EXPECT_EQ(TInvVQParams::NumRangeCaption(0, -3), pfa("از ابتدا تا انتها"));
  EXPECT_EQ(TInvVQParams::NumRangeCaption(4, 9), pfa("از 4 تا 9"));
  EXPECT_EQ(TInvVQParams::DateRangeCaption(0, 0), pfa("از ابتدا تا انتها"));
  // The caption is written in the Persian calendar, where 20 March 2024 is the first day of 1403.
  // The conditions keep the Gregorian date.
  EXPECT_EQ(TInvVQParams::DateRangeCaption(EncodeDate(2024, 3, 20), 0), pfa("از 1403/01/01 تا انتها"));
  // The last flag adds the operational items of earlier levels to the text. When the first flag is
  // false, level and last flag have no effect.
  EXPECT_EQ(TInvVQParams::LevelCaption(true, 2, true), pfa("سطح 2 (يا عملياتي سطوح قبل)"));
  EXPECT_EQ(TInvVQParams::LevelCaption(true, 3, false), pfa("سطح 3"));
  EXPECT_EQ(TInvVQParams::LevelCaption(false, 3, true), pfa("عملياتي (سطح آخر)"));
  EXPECT_EQ(TInvVQParams::UnitCaption(false, 0), pfa("در هر رخداد، همان واحد اصلي كالا لحاظ شده است"));
  // The first argument is a bit mask: bit 0 takes the first caption and bit 1 the second, so 3
  // joins both and 2 gives "b" alone.
  EXPECT_EQ(TInvVQParams::JoinCaptions(3, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a + b"));
  EXPECT_EQ(TInvVQParams::JoinCaptions(2, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("b"));
  EXPECT_EQ(TInvVQParams::JoinCaptions(0, QStringLiteral("a"), QStringLiteral("b")), QString());
  // The "all" flag wins over the key passed with it.
  EXPECT_EQ(TInvVQParams::StockCaption(true, 5), pfa("عمليات تمام انبارها"));
  EXPECT_EQ(TInvVQParams::DeptCaption(true, 5), pfa("برگههاي تمام بخشها"));
}

TEST(InvVQParamsLists, KindMasksReachTheUpperHalfAndIgnoreOtherObjects) {
  TCheckListBox list(nullptr);
  // The return value is the position of the requested kind, here 40 in a list of 52 kinds.
  EXPECT_EQ(TInvVQParams::FillAllTransKindList(*list.Items(), 40), 40);
  ASSERT_EQ(list.Items()->Count(), 52);
  // Two items that are not kinds: 52 lies just past the last kind, 51, and -1 is negative. Neither
  // may add a bit to the mask.
  list.Items()->AddObject(QStringLiteral("header"), LookupKeyObject(52));
  list.Items()->AddObject(QStringLiteral("other"), LookupKeyObject(-1));
  // Bits 51 and 32 need 64-bit arithmetic; a shift or mask in 32 bits would lose them and keep
  // only bit 3.
  const uint64_t mask = (uint64_t(1) << 51) | (uint64_t(1) << 32) | (uint64_t(1) << 3);
  TInvVQParams::CheckKindItems(&list, mask);
  // The extra items are ticked by hand, so the mask below can only match if reading it skips them.
  list.SetChecked(52, true);
  list.SetChecked(53, true);
  EXPECT_EQ(TInvVQParams::GetCheckedKindMask(&list), mask);
  EXPECT_TRUE(TInvVQParams::GetCheckedKindMask(&list) >> 32);
  TInvVQParams::EnableKindItems(&list, uint64_t(1) << 33);
  EXPECT_TRUE(list.ItemEnabled(33));
  // Enabling works from its own mask: kind 32 is still ticked but not in that mask, so it is
  // disabled.
  EXPECT_FALSE(list.ItemEnabled(32));

  TStrings kinds;
  // Kind 30 is not in this shorter list, hence -1.
  EXPECT_EQ(TInvVQParams::FillTransKindList(kinds, 30), -1);
  EXPECT_EQ(kinds.Count(), 24);
  // Filling the same list again replaces its contents, so 12 items remain rather than 36. Kind 18
  // sits at index 6 and kind 23 at index 11, both 12 above their index.
  EXPECT_EQ(TInvVQParams::FillQrtTransKindList(kinds, 18), 6);
  EXPECT_EQ(kinds.Count(), 12);
  EXPECT_EQ(LookupKeyOf(&kinds, 11), 23);
}

TEST(InvVQParamsLists, TheAllItemAndTheSelectedKey) {
  struct Case {
    // "found" is an index from before the "all" item goes in at the top. With found 1 and key 8
    // the selection moves to 2; a key of 0, a found of -1 or one past the end selects "all", whose
    // key reads as 0.
    int found, key, selected, selectedKey;
  } cases[] = {{1, 8, 2, 8}, {1, 0, 0, 0}, {-1, 8, 0, 0}, {5, 8, 0, 0}};
  for (const Case& c : cases) {
    TComboBox combo(nullptr);
    combo.Items()->AddObject(QStringLiteral("a"), LookupKeyObject(7));
    combo.Items()->AddObject(QStringLiteral("b"), LookupKeyObject(8));
    TInvVQParams::InsertAllItem(&combo, QStringLiteral("all"), c.found, c.key);
    EXPECT_EQ(combo.Items()->Strings(0), QStringLiteral("all"));
    EXPECT_EQ(combo.ItemIndex(), c.selected) << c.found << " " << c.key;
    EXPECT_EQ(TInvVQParams::SelectedComboKey(&combo), c.selectedKey);
  }
  TComboBox none(nullptr);
  // An empty combo has no selection and gives the same 0 as "all".
  EXPECT_EQ(TInvVQParams::SelectedComboKey(&none), 0);
}

TEST(InvVQParamsLists, ArrowsFollowTheLayoutDirection) {
  // The layout direction belongs to the whole application, so it is kept here and put back at the
  // end. The checks between are EXPECTs, which let the test run on to that point after a failure.
  const Qt::LayoutDirection was = QGuiApplication::layoutDirection();
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  EXPECT_EQ(TInvVQParams::BackArrowText(), QStringLiteral("<< "));
  EXPECT_EQ(TInvVQParams::ForwardArrowText(), QStringLiteral(">> "));
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  EXPECT_EQ(TInvVQParams::BackArrowText(), QStringLiteral(">> "));
  EXPECT_EQ(TInvVQParams::ForwardArrowText(), QStringLiteral("<< "));
  QGuiApplication::setLayoutDirection(was);
}

// Gives the same question two routes to the database: served() sends the built condition through
// the application's request path, independent() runs hand-written SQL on the connection. Both sort
// their output, so the lists can be compared directly.
class InvParamsServed : public InvBaseTest {
 protected:
  // The keys the request dataset reads with the built condition.
  QStringList served(const QString& keySql, const QString& where) {
    // The condition is joined straight behind "where", so it must not be empty here.
    app->OpenReqSQL(keySql + QStringLiteral(" where ") + where);
    QStringList out;
    TDataSet* ds = app->ReqCDS();
    for (ds->First(); !ds->Eof(); ds->Next())
      out << ds->Fields()[0]->AsString();
    ds->Close();
    out.sort();
    return out;
  }
  // Values are bound as parameters, so this side shares none of the text formatting under test.
  QStringList independent(const QString& sql, const QVector<DbValue>& params) {
    QStringList out;
    auto cur = conn->query(sql, params);
    while (cur->next())
      out << cur->value(0).toString();
    out.sort();
    return out;
  }
  int preArtKind(int code, const char* name) {
    conn->execute(QStringLiteral("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (?, ?)"),
                  {DbValue(code), DbValue(pfa(name))});
    // The key is read back by code, since the insert does not supply it.
    return number(QStringLiteral("select ipak_Key from _InvPreArtKinds where ipak_Code = ?"), {DbValue(code)});
  }
};

// Sheets across a month's ends (one late on the last day) and across
// series; goods codes with a quote.
TEST_P(InvParamsServed, BuiltConditionsReadWhatAnIndependentQueryReads) {
  const int kind = preArtKind(901, "درخواست");
  // The numbers differ from sheet to sheet, so ipart_Num alone identifies one. The dates stand
  // just before and exactly on the two month limits, plus one in the middle.
  struct Sheet {
    int series, num;
    TDateTime date;
  } sheets[] = {{1, 5, EncodeDate(2024, 2, 29) + 0.99},
                {2, 3, EncodeDate(2024, 3, 1)},
                {2, 10, EncodeDate(2024, 3, 31) + 0.75},
                {2, 11, EncodeDate(2024, 4, 1)},
                {3, 1, EncodeDate(2024, 3, 15)}};
  for (const Sheet& s : sheets)
    conn->execute(
        QStringLiteral("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, "
                       "ipart_Dept) values (?, ?, ?, ?, 1)"),
        {DbValue(kind), DbValue(s.series), DbValue(s.num), DbValue::fromDateTime(s.date)});
  const QString keys = QStringLiteral("ipart_Num from _InvPreArts");

  for (const LocaleCase& l : kParamLocales) {
    SCOPED_TRACE(l.name);
    ScopedLocale scope(l.lang, l.territory, l.shortDate, QLatin1Char(l.sep));
    QString where;
    TInvVQParams::AddDateRangeCond(where, QStringLiteral("ipart_Date"), EncodeDate(2024, 3, 1),
                                   EncodeDate(2024, 3, 31));
    // In text order "10" comes before "3". Sheet 10, at 18:00 on 31 March, is in; sheet 11, at
    // midnight on 1 April, is out.
    EXPECT_EQ(served(keys, where), (QStringList{QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("3")}));
    EXPECT_EQ(
        served(keys, where),
        independent(QStringLiteral("select ipart_Num from _InvPreArts where ipart_Date >= ? and ipart_Date < ?"),
                    {DbValue::fromDateTime(EncodeDate(2024, 3, 1)), DbValue::fromDateTime(EncodeDate(2024, 4, 1))}));
  }

  struct Bounds {
    const char* from;
    const char* to;
    const char* independentWhere;
  } bounds[] = {
      {"2/10", "", "ipart_Series > 2 or (ipart_Series = 2 and ipart_Num >= 10)"},
      {"", "2/10", "ipart_Series < 2 or (ipart_Series = 2 and ipart_Num <= 10)"},
      {"2/", "2/", "ipart_Series = 2"},
      {"/10", "", "ipart_Num >= 10"},
  };
  for (const Bounds& b : bounds) {
    SCOPED_TRACE(b.independentWhere);
    QString where;
    // Both ends are appended to the same text, and an empty one adds nothing. "2/" on both sides
    // gives series >= 2 and series <= 2, which leaves series 2 with numbers 3, 10 and 11.
    TInvVQParams::AddSeriesNumBoundCond(where, QString::fromLatin1(b.from), QStringLiteral("ipart_Series"),
                                        QStringLiteral("ipart_Num"), false);
    TInvVQParams::AddSeriesNumBoundCond(where, QString::fromLatin1(b.to), QStringLiteral("ipart_Series"),
                                        QStringLiteral("ipart_Num"), true);
    const QStringList got = served(keys, where);
    // Without this check two empty lists would compare as equal and hide a condition that matches
    // nothing.
    EXPECT_FALSE(got.isEmpty());
    EXPECT_EQ(got, independent(QStringLiteral("select ipart_Num from _InvPreArts where ") +
                                   QString::fromLatin1(b.independentWhere),
                               {}));
  }

  const char* codes[] = {"1", "11", "1'2", "12", "1_3", "2", "21", "3"};
  int n = 0;
  for (const char* c : codes)
    conn->execute(QStringLiteral("insert into _Mats (mat_Num, mat_Code, mat_Name) values (?, ?, ?)"),
                  {DbValue(++n), DbValue(QString::fromLatin1(c)), DbValue(QString::fromLatin1(c))});
  struct Codes {
    // Range and pattern apply together. From "11" to "2" with "1%", the code "2" is inside the
    // range but fails the pattern, and "1'2" sorts below "11". The pattern "1_" takes exactly two
    // characters, so "1" and "1_3" fall out.
    const char *from, *to, *pattern;
    QStringList expected;
  } codeCases[] = {
      // "'" sorts below the digits.
      {"11", "2", "1%", {QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("1_3")}},
      {"", "", "1'%", {QStringLiteral("1'2")}},
      {"1'", "12", "", {QStringLiteral("1'2"), QStringLiteral("11"), QStringLiteral("12")}},
      {"", "", "1_", {QStringLiteral("11"), QStringLiteral("12")}},
  };
  for (const Codes& c : codeCases) {
    SCOPED_TRACE(c.pattern);
    QString where;
    TInvVQParams::AddCodeRangeCond(where, QStringLiteral("mat_Code"), QString::fromLatin1(c.from),
                                   QString::fromLatin1(c.to), QString::fromLatin1(c.pattern));
    // The case's list is copied and sorted the way served() sorts, so its written order doesn't
    // matter.
    QStringList expected = c.expected;
    expected.sort();
    EXPECT_EQ(served(QStringLiteral("mat_Code from _Mats"), where), expected);
  }
}

TEST_P(InvParamsServed, TheKindAndUserListsReadTheServer) {
  // After the shipped kinds, in code order.
  const int second = preArtKind(902, "دوم");
  preArtKind(901, "اول");
  const int count = number(QStringLiteral("select count(*) from _InvPreArtKinds"));
  TStrings list;
  // The stale entry must be gone after filling, otherwise the count would be one too high.
  list.Add(QStringLiteral("stale"));
  EXPECT_EQ(TInvVQParams::FillPreArtKindList(list, second), count - 1);
  ASSERT_EQ(list.Count(), count);
  EXPECT_EQ(list.Strings(count - 2), pfa("اول"));
  EXPECT_EQ(LookupKeyOf(&list, count - 1), second);
  // An unknown key gives -1, although the list is still filled.
  EXPECT_EQ(TInvVQParams::FillPreArtKindList(list, 9999), -1);

  const int user = number(QStringLiteral("select max(u_Num) from _Users where u_IsGroup = 0"));
  TComboBox combo(nullptr);
  TInvVQParams::FillUserCombo(&combo, user);
  EXPECT_EQ(combo.Items()->Strings(0), pfa("تمام كاربران"));
  // Groups are left out, and the extra 1 is the "all users" item at the top.
  EXPECT_EQ(combo.Items()->Count(), 1 + number(QStringLiteral("select count(*) from _Users where u_IsGroup = 0")));
  EXPECT_EQ(TInvVQParams::SelectedComboKey(&combo), user);

  TComboBox years(nullptr);
  TInvVQParams::FillFiscalYearCombo(&years, false, 0);
  // Unlike in the user combo, the "all" entry stands last here, and it is the one selected when no
  // year is asked for.
  EXPECT_EQ(years.Items()->Strings(years.Items()->Count() - 1), pfa("تمام سالها"));
  EXPECT_EQ(years.ItemIndex(), years.Items()->Count() - 1);
  EXPECT_TRUE(years.Items()->Strings(0).startsWith(pfa("سال ")));
  // The combo is filled a second time with a date inside a year, which must move the selection to
  // that year's entry.
  TInvVQParams::FillFiscalYearCombo(&years, true, EncodeDate(2022, 6, 1));
  EXPECT_EQ(years.ItemIndex(), 0);
}

// The captions that read the application's lists and the system dates.
TEST_P(InvParamsServed, CaptionsReadTheNamesAndYearsOfTheServer) {
  EXPECT_EQ(TInvVQParams::DeptCaption(false, 1), pfa("برگههاي بخش \"one\""));
  const TSysInf& inf = app->SysInf();
  EXPECT_EQ(TInvVQParams::FiscalYearCaption(true, EncodeDate(2022, 6, 1)),
            pfa("برگههاي سال مالي ") + inf.GetYearText(EncodeDate(2022, 6, 1)));
  // The range runs from the year of the system's start date to the fiscal year holding the last
  // active date. The expected text is built from the same system data, so no year is fixed in the
  // test.
  EXPECT_EQ(
      TInvVQParams::FiscalYearCaption(false, 0),
      pfa("برگههاي تمام سالهاي مالي (%1 تا %2)")
          .arg(inf.GetYearText(inf.StartDate), inf.GetYearText(inf.GetFiscalYearStartOf(inf.GetLastActiveDate()))));
  const QString amounts = TInvVQParams::AmountRangeCaption(Currency(), Currency::fromString("1234.5"));
  EXPECT_TRUE(amounts.startsWith(pfa("از ابتدا تا "))) << amounts.toStdString();
  // Only "234" is looked for, so the check holds with or without a separator after the thousands
  // digit.
  EXPECT_TRUE(amounts.contains(QStringLiteral("234"))) << amounts.toStdString();
}

// The cost-absorption expressions: the six fields, the two optional ones
// built on the definition's own expressions, a missing field refused.
TEST_P(InvParamsServed, CostAbsorptionExpressionsAreSetOnTheirFields) {
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  // Returns the new field so that a caller can keep it, and gives it an empty expression unless
  // one is passed.
  auto add = [def](const char* name, const char* expr = "") {
    TDDField* f = def->Fields()->Add();
    f->FieldName = QString::fromLatin1(name);
    f->SQLExpr = QString::fromLatin1(expr);
    return f;
  };
  for (const char* name : {"icc_Amount", "icc_MinorAmount", "icc_Price", "icc_Fee", "icc_FactorPrice"})
    add(name);
  // icc_FactorFee is still missing at this point, and the call must throw rather than skip it.
  EXPECT_THROW(TInvVQParams::SetCostCrossFieldExprs(def), Exception);
  add("icc_FactorFee");
  // This field brings its own expression, which the expected text of itdc_Price further down has
  // to contain.
  add("itac_SumACPrice", "SumACIPrice");
  TDDField* diff = add("itdc_Price");
  TInvVQParams::SetCostCrossFieldExprs(def);
  // The amount left after deducting ATCIAmnt; a null there counts as 0. The price and fee
  // expressions are both built on it.
  const QString a = QStringLiteral("(itr_Amount - IsNull(ATCIAmnt, 0))");
  EXPECT_EQ(def->FindField(QStringLiteral("icc_Amount"))->SQLExpr, a);
  const QString price = def->FindField(QStringLiteral("icc_Price"))->SQLExpr;
  // With itr_Amount 10, ATCIAmnt 4, itr_Price 100 and ATCIPrice 30, the price is (100 - 30) * (6 /
  // 10) = 42, rounded to two places more than the main currency has. An itr_Amount of 0 takes
  // itr_Price as it is, which avoids a division by zero.
  EXPECT_EQ(price, QStringLiteral("(case when itr_Amount = 0 then itr_Price else Round((itr_Price - IsNull(ATCIPrice, "
                                  "0)) * (%1 / itr_Amount), %2 + 2) end)")
                       .arg(a)
                       .arg(app->GetMainCurrFracCount()));
  // The fee divides that price by the amount left, 42 / 6 = 7 in the same example, and gives 0
  // when nothing is left.
  EXPECT_EQ(def->FindField(QStringLiteral("icc_Fee"))->SQLExpr,
            QStringLiteral("(case when %1 = 0 then cast(0 as money) else %2 / (%1) end)").arg(a, price));
  EXPECT_EQ(diff->SQLExpr, QStringLiteral("(IsNull(SumACIPrice, 0) - %1)").arg(price));
  def->Free();
}

VIVUR_ACC_ROADS(InvParamsServed);

}  // namespace

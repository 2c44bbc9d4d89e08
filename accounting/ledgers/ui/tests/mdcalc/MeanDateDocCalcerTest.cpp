// The mean-date worksheet calculator: the running sums and day counts as a
// table of cases (credits only, cancelling sides, ties to even, the marked
// remainder, the money-years of currencies of two to four fraction digits),
// and one worksheet run over datasets: effective dates by kind, the order
// of the lines, the running and final values, and an early reference date.
#include "accounting/ledgers/ui/MeanDateDocCalcer.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

#include <gtest/gtest.h>

namespace {

Currency money(const char* text) { return Currency::fromString(QString::fromLatin1(text)); }
QVariant v(Currency c) { return QVariant::fromValue(c); }
TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }

// One line of a case: debit, credit, days from its effective date.
struct TLine {
  const char* deb;
  const char* cre;
  int days;
};

struct TSumsCase {
  const char* name;
  std::vector<TLine> lines;
  int debDays, creDays, remDays;
  const char* remText;       // reference date after the lines
  const char* remTextEarly;  // before them
  const char* perYear;       // main currency of two fraction digits, reference date after
};

TMeanDateSums sumsOf(const std::vector<TLine>& lines) {
  TMeanDateSums s;
  for (const TLine& l : lines)
    s.Add(money(l.deb), money(l.cre), l.days);
  return s;
}

TEST(MeanDateSums, RunningValuesFollowTheRules) {
  const TSumsCase cases[] = {
      // 7000 / 400 = 17.5 days: to the even 18; R < 0 takes its sign from dC.
      {"credits only", {{"0", "100", 10}, {"0", "300", 20}}, 0, 18, 18, "18", "(18)", "-19.726"},
      {"no lines", {}, 0, 0, 0, "0", "0", "0"},
      {"a line with no amount changes nothing", {{"100", "0", 4}, {"0", "0", 90}}, 4, 0, 4, "4", "(4)", "1.0959"},
      {"sides that cancel", {{"100", "0", 5}, {"0", "100", 3}}, 5, 3, 0, "0", "0", "0.5479"},
      {"2.5 days round to 2", {{"1234567.8901", "0", 2}, {"1234567.8901", "0", 3}}, 2, 0, 2, "2", "(2)", "13529.5111"},
      {"3.5 days round to 4", {{"1234567.8901", "0", 3}, {"1234567.8901", "0", 4}}, 4, 0, 4, "4", "(4)", "27059.0222"},
      {"-2.5 days round to -2", {{"10", "0", -2}, {"10", "0", -3}}, -2, 0, -2, "(2)", "2", "-0.1096"},
      // dR = (1000 - 1800) / 10 = -80 against dD = 10: marked.
      {"a remainder against its side", {{"100", "0", 10}, {"0", "90", 20}}, 10, 20, -80, "(80) *", "80 *", "-2.1918"},
      // dD = 0: marked whenever dR is not.
      {"a side of no days", {{"100", "0", 0}, {"0", "50", 10}}, 0, 10, -10, "(10) *", "10 *", "-1.3699"},
      {"dates after the reference date", {{"100", "0", -12}}, -12, 0, -12, "(12)", "12", "-3.2877"},
  };
  for (const TSumsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TMeanDateSums s = sumsOf(c.lines);
    EXPECT_EQ(s.DebDays(), c.debDays);
    EXPECT_EQ(s.CreDays(), c.creDays);
    EXPECT_EQ(s.RemDays(), c.remDays);
    if (s.Rem() != Currency()) {
      EXPECT_EQ(s.RemText(false), QString::fromUtf8(c.remText));
      EXPECT_EQ(s.RemText(true), QString::fromUtf8(c.remTextEarly));
    }
    EXPECT_EQ(s.PerYear(false, 2), money(c.perYear)) << s.PerYear(false, 2).toString().toStdString();
    EXPECT_EQ(s.PerYear(true, 2), -money(c.perYear));
  }
}

// The money-years keep the main currency's fraction digits plus two, at
// most the four decimals an amount has; no currency is refused.
TEST(MeanDateSums, MoneyYearsFitEveryMainCurrency) {
  // (18 × 400) / 365 = 19.72602739...
  const TMeanDateSums s = sumsOf({{"400", "0", 18}});
  const std::pair<int, const char*> cases[] = {
      {0, "19.73"}, {1, "19.726"}, {2, "19.726"}, {3, "19.726"}, {4, "19.726"}};
  for (const auto& [frac, expected] : cases) {
    SCOPED_TRACE(frac);
    EXPECT_EQ(s.PerYear(false, frac), money(expected));
  }
  // Exactly halfway at the last kept decimal: to the even one.
  const TMeanDateSums half = sumsOf({{"0.0073", "0", 1}});  // 73 / 365 ten-thousandths = 0.2
  EXPECT_EQ(half.PerYear(false, 2), Currency::fromRaw(0));
  const TMeanDateSums tie = sumsOf({{"0.0365", "0", 5}});  // 365 × 5 / 365 = 5 ten-thousandths
  EXPECT_EQ(tie.PerYear(false, 2), Currency::fromRaw(5));
  EXPECT_EQ(tie.PerYear(false, 1), Currency::fromRaw(0));    // 0.5 thousandths: to the even 0
  const TMeanDateSums tie2 = sumsOf({{"0.0365", "0", 15}});  // 15 ten-thousandths
  EXPECT_EQ(tie2.PerYear(false, 1), Currency::fromRaw(20));  // 1.5 thousandths: to the even 2
}

// A worksheet's header and lines as the data definitions give them.
struct TSheet {
  TClientDataSet header, lines;
  TSheet(TDateTime mst, bool early) {
    header.FieldDefs().Add(QStringLiteral("mdd_MstDate"), TFieldType::ftDateTime);
    header.FieldDefs().Add(QStringLiteral("mdd_EarlyMstDate"), TFieldType::ftBoolean);
    for (const char* n : {"mdd_DebDayCount", "mdd_CreDayCount"})
      header.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftInteger);
    for (const char* n : {"mdd_DebDate", "mdd_CreDate", "mdd_RemDate"})
      header.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftDateTime);
    header.FieldDefs().Add(QStringLiteral("mdd_RemDayCount"), TFieldType::ftWideString, 100);
    header.FieldDefs().Add(QStringLiteral("mdd_RemPerYear"), TFieldType::ftBCD);
    header.CreateDataSet();
    header.AppendRecord({mst, early});
    for (const char* n : {"tr_Key", "mdl_EffDateKind", "art_Num", "tr_Order"})
      lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftInteger);
    for (const char* n : {"tr_Deb", "tr_Cre"})
      lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftBCD);
    for (const char* n : {"tr_DueDate", "tr_RefDate", "tr_OtherDate", "cfcd_Date", "art_Date", "mdl_EffDate"})
      lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftDateTime);
    for (const char* n : {"mdl_TillDeb", "mdl_TillCre", "mdl_TillRem"})
      lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftBCD);
    for (const char* n : {"mdl_TillDebDayCount", "mdl_TillCreDayCount"})
      lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftInteger);
    for (const char* n : {"mdl_TillDebDate", "mdl_TillCreDate", "mdl_TillRemDate"})
      lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftDateTime);
    lines.FieldDefs().Add(QStringLiteral("mdl_TillRemDayCount"), TFieldType::ftWideString, 100);
    lines.CreateDataSet();
  }
  // key, kind, voucher number, line order, debit, credit, due date,
  // instrument date, voucher date.
  void line(int key, int kind, int num, int order, const char* deb, const char* cre, QVariant due, QVariant doc,
            TDateTime artDate) {
    lines.AppendRecord(
        {key, kind, num, order, v(money(deb)), v(money(cre)), due, QVariant(), QVariant(), doc, artDate});
  }
  // A value as the expectations write it: dates as day numbers, null as an
  // invalid variant.
  static QVariant value(const TField* f) {
    if (f->IsNull())
      return QVariant();
    return f->DataType() == TFieldType::ftDateTime ? QVariant(f->AsDateTime()) : f->AsVariant();
  }
  QVariant at(const char* field) const { return value(lines.FieldByName(QString::fromLatin1(field))); }
  QVariant head(const char* field) const { return value(header.FieldByName(QString::fromLatin1(field))); }
  Currency amount(const char* field) const { return lines.FieldByName(QString::fromLatin1(field))->AsCurrency(); }
};

// A written line: key, effective date, running debit, its days and date,
// running credit, its days and date, remainder, its text and date (null:
// empty).
struct TWritten {
  int key;
  TDateTime eff;
  const char* deb;
  QVariant debDays, debDate;
  const char* cre;
  QVariant creDays, creDate;
  const char* rem;
  QVariant remText, remDate;
};

TEST(MeanDateDocCalcer, LinesGoByEffectiveDateWithTheirRunningValues) {
  for (const bool early : {false, true}) {
    SCOPED_TRACE(early ? "reference date before the lines" : "after them");
    const TDateTime mst = D(2024, 3, 31);
    TSheet s(mst, early);
    // A due date; a missing due date (the voucher date counts); the
    // voucher date over a due date; an instrument date on a line of no
    // amount; a kind outside the list (the voucher date counts).
    s.line(1, mdkDueDate, 7, 1, "100", "0", D(2024, 3, 21), QVariant(), D(2024, 3, 1));
    s.line(2, mdkDueDate, 3, 1, "0", "40", QVariant(), QVariant(), D(2024, 3, 11));
    s.line(3, mdkArtDate, 2, 2, "300", "0", D(2024, 1, 1), QVariant(), D(2024, 3, 21));
    s.line(4, mdkCFCDocDate, 2, 1, "0", "0", QVariant(), D(2024, 3, 21), D(2024, 3, 21));
    s.line(5, 7, 9, 1, "0", "60", D(2024, 3, 1), QVariant(), D(2024, 4, 10));
    TMeanDateDocCalcer::Run(&s.header, &s.lines, nullptr, 2);

    const int g = early ? -1 : 1;
    auto days = [&](int n) { return QVariant(g * n); };
    auto text = [&](int n) { return QVariant(early ? QStringLiteral("(%1)").arg(n) : QString::number(n)); };
    const QVariant none;
    // Equal effective dates (21 March) go by voucher date, number, order.
    const TWritten expected[] = {
        {2, D(2024, 3, 11), "0", none, none, "40", days(20), D(2024, 3, 11), "-40", text(20), D(2024, 3, 11)},
        {1, D(2024, 3, 21), "100", days(10), D(2024, 3, 21), "40", days(20), D(2024, 3, 11), "60", text(3),
         D(2024, 3, 28)},
        {4, D(2024, 3, 21), "100", days(10), D(2024, 3, 21), "40", days(20), D(2024, 3, 11), "60", text(3),
         D(2024, 3, 28)},
        {3, D(2024, 3, 21), "400", days(10), D(2024, 3, 21), "40", days(20), D(2024, 3, 11), "360", text(9),
         D(2024, 3, 22)},
        {5, D(2024, 4, 10), "400", days(10), D(2024, 3, 21), "100", days(2), D(2024, 3, 29), "300", text(13),
         D(2024, 3, 18)},
    };
    s.lines.First();
    for (const TWritten& w : expected) {
      SCOPED_TRACE(w.key);
      ASSERT_FALSE(s.lines.Eof());
      EXPECT_EQ(s.at("tr_Key").toInt(), w.key);
      EXPECT_EQ(s.at("mdl_EffDate"), QVariant(w.eff));
      EXPECT_EQ(s.amount("mdl_TillDeb"), money(w.deb));
      EXPECT_EQ(s.at("mdl_TillDebDayCount"), w.debDays);
      EXPECT_EQ(s.at("mdl_TillDebDate"), w.debDate);
      EXPECT_EQ(s.amount("mdl_TillCre"), money(w.cre));
      EXPECT_EQ(s.at("mdl_TillCreDayCount"), w.creDays);
      EXPECT_EQ(s.at("mdl_TillCreDate"), w.creDate);
      EXPECT_EQ(s.amount("mdl_TillRem"), money(w.rem));
      EXPECT_EQ(s.at("mdl_TillRemDayCount"), w.remText);
      EXPECT_EQ(s.at("mdl_TillRemDate"), w.remDate);
      s.lines.Next();
    }
    EXPECT_TRUE(s.lines.Eof());
    // (10 × 400 − 2 × 100) / 365 = 10.41095...
    EXPECT_EQ(s.head("mdd_DebDayCount"), days(10));
    EXPECT_EQ(s.head("mdd_DebDate"), QVariant(D(2024, 3, 21)));
    EXPECT_EQ(s.head("mdd_CreDayCount"), days(2));
    EXPECT_EQ(s.head("mdd_CreDate"), QVariant(D(2024, 3, 29)));
    EXPECT_EQ(s.head("mdd_RemDayCount"), text(13));
    EXPECT_EQ(s.head("mdd_RemDate"), QVariant(D(2024, 3, 18)));
    EXPECT_EQ(s.header.FieldByName(QStringLiteral("mdd_RemPerYear"))->AsCurrency(),
              early ? -money("10.411") : money("10.411"));
  }
}

TEST(MeanDateDocCalcer, AMarkedRemainderShowsNoDateAndAnEmptyWorksheetNothing) {
  TSheet s(D(2024, 3, 31), false);
  s.line(1, mdkArtDate, 1, 1, "100", "0", QVariant(), QVariant(), D(2024, 3, 21));
  s.line(2, mdkArtDate, 2, 1, "0", "90", QVariant(), QVariant(), D(2024, 3, 11));
  TMeanDateDocCalcer::Run(&s.header, &s.lines, nullptr, 2);
  EXPECT_EQ(s.head("mdd_RemDayCount"), QVariant(QStringLiteral("(80) *")));
  EXPECT_TRUE(s.header.FieldByName(QStringLiteral("mdd_RemDate"))->IsNull());
  s.lines.Last();
  EXPECT_TRUE(s.lines.FieldByName(QStringLiteral("mdl_TillRemDate"))->IsNull());

  TSheet empty(D(2024, 3, 31), false);
  TMeanDateDocCalcer::Run(&empty.header, &empty.lines, nullptr, 2);
  EXPECT_TRUE(empty.header.FieldByName(QStringLiteral("mdd_RemPerYear"))->IsNull());
  EXPECT_TRUE(empty.header.FieldByName(QStringLiteral("mdd_DebDayCount"))->IsNull());
}

}  // namespace

// The detail balance statement against books whose lines carry details in
// several detail numbers, on both backends, in process and over
// vivur-server: every operational detail's sums equal an independent sum
// over the lines where each line counts once for every distinct detail
// among the chosen numbers; the eight-column groups add up; one account
// (or a group's subtree) restricts the lines; an empty choice of numbers is
// refused.
#include "DetBalanceFixture.h"

#include "accounting/balances/ui/DetBalanceQueries.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"

namespace {

class DetBalanceQuery : public DetBalanceBooks {
 protected:
  void SetUp() override {
    DetBalanceBooks::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    filter = make<TFilterDef>();
  }
  // The balance rows by detail code, in ten-thousandths.
  std::map<QString, std::vector<int64_t>> read(const QString& sql, const QStringList& columns) {
    app->OpenReqSQL(sql);
    TOrvaCDS* ds = app->ReqCDS();
    std::map<QString, std::vector<int64_t>> rows;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      auto& r = rows[ds->FieldByName(QStringLiteral("det_Code"))->AsString()];
      EXPECT_TRUE(r.empty()) << "one row per detail";
      for (const QString& c : columns)
        r.push_back(ds->FieldByName(c)->AsLargeInt());
    }
    ds->Close();
    return rows;
  }
  std::map<QString, Sums> read4(TArtParams& p) {
    std::map<QString, Sums> sums;
    for (const auto& [code, r] : read(DetBalanceCommand(p, filter, false), {"bal_Deb", "bal_Cre"}))
      sums[code] = Sums{r[0], r[1]};
    return sums;
  }
  TFilterDef* filter = nullptr;
};

}  // namespace

TEST_P(DetBalanceQuery, EachLineCountsOnceForEveryDistinctDetailOfTheChosenNumbers) {
  struct Case {
    int mask;
    const char* name;
  } cases[] = {{7, "numbers 1 to 3"}, {1, "number 1"}, {6, "numbers 2 and 3"}, {31, "all five"}, {16, "number 5"}};
  for (const Case& c : cases) {
    TArtParams p;
    p.PeriodKind = 0;
    chooseAll(p);
    p.DetLevels = c.mask;
    const auto got = read4(p);
    const auto want = expected(c.mask, [](const Line&) { return true; });
    EXPECT_EQ(got, want) << c.name;
    // The totals are those of one posting per distinct line and detail.
    Sums total, postings;
    for (const auto& [code, s] : got) {
      total.deb += s.deb;
      total.cre += s.cre;
    }
    for (const auto& [code, s] : want) {
      postings.deb += s.deb;
      postings.cre += s.cre;
    }
    EXPECT_EQ(total, postings) << c.name;
    EXPECT_EQ(got.count(QStringLiteral("10")), 0u) << "only operational details carry lines";
  }
  // By hand: the line of 100 holds p1 in numbers 1 and 3 and q1 in 2; the
  // line of 25 holds p1 three times; p1's credit is May's line of 5.
  TArtParams p;
  p.PeriodKind = 0;
  chooseAll(p);
  p.DetLevels = 7;
  const auto got = read4(p);
  EXPECT_EQ(got.at(QStringLiteral("1001")), (Sums{(100 + 25) * 10000, 5 * 10000}));
  EXPECT_EQ(got.at(QStringLiteral("2001")), (Sums{(100 + 40 + 5) * 10000, (40 + 3) * 10000}));
}

TEST_P(DetBalanceQuery, EightColumnsOfOneMonthAddUpAndAnOpeningOnlyDetailShowsInGroupOne) {
  TArtParams p;
  p.PeriodKind = 2;  // March
  p.Month = 2;
  p.OpeningSpecial = true;
  chooseAll(p);
  for (int sw = 0; sw < ArtSWSlotCount; ++sw)
    p.SWParams(sw).KindSet = 3;
  p.DetLevels = 7;
  const auto rows = read(DetBalanceCommand(p, filter, true),
                         {"bal_Deb1", "bal_Cre1", "bal_Deb2", "bal_Cre2", "bal_Deb4", "bal_Cre4"});
  const auto opening = expected(7, [](const Line& l) { return l.kind == 1; });
  const auto before = expected(7, [](const Line& l) { return l.kind != 1 && l.date < QStringLiteral("2024-03-01"); });
  const auto period = expected(7, [](const Line& l) {
    return l.kind != 1 && l.date >= QStringLiteral("2024-03-01") && l.date <= QStringLiteral("2024-03-31");
  });
  const auto upToEnd = expected(7, [](const Line& l) { return l.date <= QStringLiteral("2024-03-31"); });
  auto at = [](const std::map<QString, Sums>& m, const QString& code) {
    auto it = m.find(code);
    return it == m.end() ? Sums{} : it->second;
  };
  ASSERT_EQ(rows.size(), upToEnd.size());
  for (const auto& [code, r] : rows) {
    EXPECT_EQ((Sums{r[0], r[1]}), at(opening, code)) << code.toStdString();
    EXPECT_EQ((Sums{r[2], r[3]}), at(before, code)) << code.toStdString();
    EXPECT_EQ((Sums{r[4], r[5]}), at(period, code)) << code.toStdString();
    EXPECT_EQ((Sums{r[0] + r[2] + r[4], r[1] + r[3] + r[5]}), at(upToEnd, code)) << code.toStdString();
  }
  const auto& r = rows.at(QStringLiteral("30"));
  EXPECT_EQ(r, (std::vector<int64_t>{70000, 70000, 0, 0, 0, 0})) << "R has only its opening entry";
}

TEST_P(DetBalanceQuery, OneAccountOrAGroupsSubtreeRestrictsTheLines) {
  struct Case {
    int acc;
    bool group;
    const char* code;
    std::set<int> accounts;
  } cases[] = {{cash, false, "101", {cash}}, {group, true, "1", {cash, bank}}, {group2, true, "2", {other}}};
  for (const Case& c : cases) {
    TArtParams p;
    p.PeriodKind = 0;
    chooseAll(p);
    p.DetLevels = 7;
    p.HasAcc = true;
    p.AccKey = c.acc;
    p.AccIsGroup = c.group;
    p.AccCode = QString::fromLatin1(c.code);
    EXPECT_EQ(read4(p), expected(7, [&](const Line& l) { return c.accounts.count(l.acc) > 0; })) << c.code;
  }
}

TEST_P(DetBalanceQuery, NoDetailNumberIsRefused) {
  TArtParams p;
  chooseAll(p);
  p.DetLevels = 0;
  try {
    DetBalanceCommand(p, filter, false);
    ADD_FAILURE() << "an empty choice of detail numbers ran";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QString::fromLatin1(SNoDetNumMarked));
  }
}

VIVUR_ACC_ROADS(DetBalanceQuery);

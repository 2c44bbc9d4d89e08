// The balance window's statements against books of two modules, two
// departments, every voucher state and the opening, normal and closing
// kinds, on both backends, in process and over vivur-server: the four- and
// eight-column balances equal an independent GROUP BY over the same
// vouchers, the eight-column groups add up, and the summary voucher's
// question counts the vouchers by module and state.
#include "accounting/balances/ui/BalanceQueries.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/tests/ranges/RangeFixture.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "server/TransesBySW.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"

#include <map>

namespace {

struct Sums {
  int64_t deb = 0, cre = 0;
  bool operator==(const Sums& o) const { return deb == o.deb && cre == o.cre; }
  bool operator!=(const Sums& o) const { return !(*this == o); }
};

std::ostream& operator<<(std::ostream& os, const Sums& s) { return os << "(" << s.deb << ", " << s.cre << ")"; }

class BalanceQuery : public RangeTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RangeTest::SetUpTestSuite();
  }
  void SetUp() override {
    RangeTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    // date, dept, state, module, kind; the lines: account, debit, credit
    struct Art {
      const char* date;
      int dept, state, sw, kind;
      std::vector<std::tuple<int, int, int>> lines;
    } arts[] = {
        {"2024-01-01", 1, 3, 0, 1, {{cash, 500, 0}, {bank, 0, 500}}},    // opening
        {"2024-02-10", 1, 1, 0, 0, {{cash, 70, 0}, {bank, 0, 70}}},      // operational
        {"2024-03-15", 2, 2, 0, 0, {{bank, 30, 0}, {cash, 0, 30}}},      // verified, other department
        {"2024-03-20", 1, 0, 0, 0, {{cash, 9, 0}, {bank, 0, 9}}},        // draft
        {"2024-03-25", 1, 3, 0, 0, {{cash, 11, 0}, {bank, 0, 11}}},      // final
        {"2024-05-01", 1, 1, 0, 0, {{bank, 200, 0}, {cash, 0, 200}}},    // after March
        {"2024-03-05", 1, 1, 2, 0, {{cash, 1000, 0}, {bank, 0, 1000}}},  // another module
        {"2024-12-29", 1, 1, 0, 2, {{bank, 3, 0}, {cash, 0, 3}}},        // closing
    };
    int num = 0;
    for (const Art& a : arts) {
      ++num;
      conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, "
                                   "art_OwnerSW, art_Kind, art_Desc) values (?, ?, '%1 00:00:00.000', ?, ?, ?, ?, 'x')")
                        .arg(QString::fromLatin1(a.date)),
                    {DbValue(num), DbValue(num), DbValue(a.dept), DbValue(a.state), DbValue(a.sw), DbValue(a.kind)});
      const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
      int order = 0;
      for (const auto& [acc, deb, cre] : a.lines)
        conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Desc) "
                                     "values (?, ?, ?, ?, ?, 'x')"),
                      {DbValue(art), DbValue(++order * 1024), DbValue(acc), DbValue(int64_t(deb) * 10000),
                       DbValue(int64_t(cre) * 10000)});
      // The operational voucher's cash line is a total of two parts: the
      // parts are no lines of the balance.
      if (num == 2)
        for (const int part : {40, 30})
          conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, "
                                       "tr_ParentKey, tr_Desc) select tr_ArtKey, tr_Order + %1, tr_AccKey, %2, 0, "
                                       "tr_Key, 'part' from _Transes where tr_ArtKey = %3 and tr_AccKey = %4 and "
                                       "tr_ParentKey is null")
                            .arg(part)
                            .arg(int64_t(part) * 10000)
                            .arg(art)
                            .arg(cash));
    }
    filter = make<TFilterDef>();
  }
  // Module 0 and 2 with the given states, every kind.
  void choose(TArtParams& p, int states0, int states2) {
    for (int sw = 0; sw < ArtSWSlotCount; ++sw) {
      p.SWParams(sw).StateSet = sw == 0 ? states0 : sw == 2 ? states2 : 0;
      p.SWParams(sw).KindSet = ArtKindAll;
    }
    p.AllDepts = true;
  }
  // The balance rows by code, in ten-thousandths.
  std::map<QString, std::vector<int64_t>> read(const QString& sql, const QStringList& columns) {
    app->OpenReqSQL(sql);
    TOrvaCDS* ds = app->ReqCDS();
    std::map<QString, std::vector<int64_t>> rows;
    QStringList codes;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      auto& r = rows[ds->FieldByName(QStringLiteral("acc_Code"))->AsString()];
      codes << ds->FieldByName(QStringLiteral("acc_Code"))->AsString();
      for (const QString& c : columns)
        r.push_back(ds->FieldByName(c)->AsLargeInt());
    }
    ds->Close();
    QStringList sorted = codes;
    sorted.sort();
    EXPECT_EQ(codes, sorted) << "ordered by code";
    return rows;
  }
  // The independent sums: the lines of module sw's vouchers in `states` of
  // 2024 and the kinds of `kinds`, between the dates (inclusive).
  Sums expected(int acc, int states0, int states2, const char* from, const char* to, int kinds = 15) {
    Sums s;
    auto c = conn->query(
        QStringLiteral(
            "select coalesce(sum(tr_Deb), 0), coalesce(sum(tr_Cre), 0) from _Transes inner join _Arts on tr_ArtKey = "
            "art_Key where tr_AccKey = %1 and tr_ParentKey is null and ((art_OwnerSW = 0 and ((%2 >> art_State) & 1) = "
            "1) or (art_OwnerSW = 2 "
            "and ((%3 >> art_State) & 1) = 1)) and ((%4 >> art_Kind) & 1) = 1 and art_Date >= '%5 00:00:00.000' and "
            "art_Date <= '%6 23:59:59.000'")
            .arg(acc)
            .arg(states0)
            .arg(states2)
            .arg(kinds)
            .arg(QString::fromLatin1(from), QString::fromLatin1(to)));
    if (c->next()) {
      s.deb = c->value(0).toInt64();
      s.cre = c->value(1).toInt64();
    }
    return s;
  }
  TFilterDef* filter = nullptr;
};

}  // namespace

TEST_P(BalanceQuery, FourColumnsEqualAnIndependentGroupBy) {
  struct Case {
    int states0, states2;
  } cases[] = {{14, 0}, {15, 0}, {8, 0}, {15, 6}};
  for (const Case& c : cases) {
    TArtParams p;
    p.PeriodKind = 0;
    choose(p, c.states0, c.states2);
    const auto rows = read(BalanceCommand(p, filter, false), {QStringLiteral("bal_Deb"), QStringLiteral("bal_Cre")});
    Sums total;
    for (int acc : {cash, bank}) {
      const QString code = QString::fromLatin1(acc == cash ? "101" : "102");
      const Sums want = expected(acc, c.states0, c.states2, "2024-01-01", "2024-12-31");
      auto it = rows.find(code);
      const Sums got = it == rows.end() ? Sums{} : Sums{it->second[0], it->second[1]};
      EXPECT_EQ(got, want) << code.toStdString() << " states " << c.states0 << "/" << c.states2;
      total.deb += got.deb;
      total.cre += got.cre;
    }
    EXPECT_EQ(total.deb, total.cre) << "debit turnover equals credit turnover";
    EXPECT_EQ(rows.count(QStringLiteral("1")), 0u) << "only operational accounts carry lines";
  }
}

// A month's vouchers lie among the year's, one of another month between
// them by key: the balance of March equals the sums of March's lines alone.
TEST_P(BalanceQuery, FourColumnsOfOneMonthEqualItsLines) {
  TArtParams p;
  p.PeriodKind = 2;
  p.Month = 2;
  choose(p, 15, 6);
  const auto rows = read(BalanceCommand(p, filter, false), {QStringLiteral("bal_Deb"), QStringLiteral("bal_Cre")});
  for (int acc : {cash, bank}) {
    const QString code = QString::fromLatin1(acc == cash ? "101" : "102");
    ASSERT_EQ(rows.count(code), 1u) << code.toStdString();
    EXPECT_EQ((Sums{rows.at(code)[0], rows.at(code)[1]}), expected(acc, 15, 6, "2024-03-01", "2024-03-31"))
        << code.toStdString();
  }
}

// On SQLite the four-column balance reads the accounts in code order and
// each one's lines from the index that holds their amounts, without a visit
// to a line or a sort of all of them, whatever the statistics say.
TEST_P(BalanceQuery, FourColumnsReadTheAccountsLinesFromTheirIndex) {
  if (!conn->dialect().isSQLite())
    GTEST_SKIP() << "SQLite's planner";
  TArtParams p;
  p.PeriodKind = 0;
  choose(p, 14, 6);
  p.AllDepts = false;
  p.Dept = 1;
  const QString sql = QStringLiteral("select ") + BalanceCommand(p, filter, false);
  for (const bool analysed : {false, true}) {
    if (analysed)
      conn->execute(QStringLiteral("analyze"));
    conn->beginTransaction(DbTransactionMode::ReadOnly);
    QStringList plan;
    {
      auto cur = conn->query(QStringLiteral("explain query plan ") +
                             conn->dialect().translate(sql, {}, TransesBySWFunctions(*conn)));
      while (cur->next())
        plan << cur->value(3).toString();
    }
    conn->rollback();
    const QString text = plan.join(QLatin1Char('\n'));
    EXPECT_TRUE(
        text.contains(QStringLiteral("COVERING INDEX IX__Transes_AccParentArtSums (tr_AccKey=? AND "
                                     "tr_ParentKey=?)")))
        << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("SCAN ac")), text.indexOf(QStringLiteral("IX__Transes_AccParentArtSums")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("TEMP B-TREE"))) << text.toStdString();
  }
}

TEST_P(BalanceQuery, OneDepartmentOnly) {
  TArtParams p;
  p.PeriodKind = 0;
  choose(p, 15, 0);
  p.AllDepts = false;
  p.Dept = 2;
  const auto rows = read(BalanceCommand(p, filter, false), {QStringLiteral("bal_Deb"), QStringLiteral("bal_Cre")});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.at(QStringLiteral("102"))[0], 30 * 10000);
  EXPECT_EQ(rows.at(QStringLiteral("101"))[1], 30 * 10000);
}

TEST_P(BalanceQuery, EightColumnsOfOneMonthAddUp) {
  TArtParams p;
  p.PeriodKind = 2;  // one month: March, the third of the year
  p.Month = 2;
  p.OpeningSpecial = true;
  choose(p, 15, 0);
  for (int sw = 0; sw < ArtSWSlotCount; ++sw)
    p.SWParams(sw).KindSet = 3;
  const QStringList cols{QStringLiteral("bal_Deb1"), QStringLiteral("bal_Cre1"), QStringLiteral("bal_Deb2"),
                         QStringLiteral("bal_Cre2"), QStringLiteral("bal_Deb4"), QStringLiteral("bal_Cre4")};
  const auto rows = read(BalanceCommand(p, filter, true), cols);
  for (int acc : {cash, bank}) {
    const QString code = QString::fromLatin1(acc == cash ? "101" : "102");
    ASSERT_EQ(rows.count(code), 1u) << code.toStdString();
    const auto& r = rows.at(code);
    const Sums opening = expected(acc, 15, 0, "2024-01-01", "2024-12-31", 2);
    const Sums before = expected(acc, 15, 0, "2024-01-01", "2024-02-29", 1);
    const Sums period = expected(acc, 15, 0, "2024-03-01", "2024-03-31", 1);
    EXPECT_EQ((Sums{r[0], r[1]}), opening) << code.toStdString();
    EXPECT_EQ((Sums{r[2], r[3]}), before) << code.toStdString();
    EXPECT_EQ((Sums{r[4], r[5]}), period) << code.toStdString();
    // Group 5 (1 + 2 + 4) is the four-column balance up to the month's end.
    const Sums upToEnd = expected(acc, 15, 0, "2024-01-01", "2024-03-31", 3);
    EXPECT_EQ((Sums{r[0] + r[2] + r[4], r[1] + r[3] + r[5]}), upToEnd) << code.toStdString();
  }
}

TEST_P(BalanceQuery, TheSummaryVoucherCountsVouchersByModuleAndState) {
  TArtParams p;
  p.PeriodKind = 0;
  choose(p, 15, 6);
  app->OpenReqSQL(VoucherStateCountCommand(p, filter));
  TVoucherStateCounts counts{};
  TOrvaCDS* ds = app->ReqCDS();
  for (ds->First(); !ds->Eof(); ds->Next())
    counts[size_t(ds->Fields()[1]->AsInteger())][size_t(ds->Fields()[0]->AsInteger())] = ds->Fields()[2]->AsInteger();
  ds->Close();
  // Module 0: one draft, three operational (the closing voucher among
  // them), one verified, two final; module 2: one operational.
  EXPECT_EQ(counts[0], (std::array<int, 4>{1, 3, 1, 2}));
  EXPECT_EQ(counts[2], (std::array<int, 4>{0, 1, 0, 0}));
  const QString q = SummaryVoucherStatesQuestion(counts);
  EXPECT_TRUE(q.startsWith(u("درخواست اخذ سند خلاصه عمليات")));
  EXPECT_TRUE(q.contains(u("توجه: برخي از اسناد ساير نرمافزارها به صورت تاييد نشده باقي ماندهاند.\r\r")));
  EXPECT_FALSE(q.contains(u("اسناد تاييد شده ساير نرمافزارها")));
  EXPECT_TRUE(q.contains(app->GetSWName(0) + QStringLiteral("\t\t1\t\t3\t\t1\t\t2\r")));
  EXPECT_TRUE(q.contains(app->GetSWName(2) + QStringLiteral("\t\t\t\t\t1\t\t\t\t\r")));
  EXPECT_TRUE(q.endsWith(u("\rجمع\t\t\t1\t\t4\t\t1\t\t2\r\rآيا تاييد ميكنيد؟")));
}

// A statement written by hand, without any department or year condition,
// sees through a user without 215 and 216 only the lines of the user's
// department in the current fiscal year; a user with them sees all.
TEST_P(BalanceQuery, ADoctoredBalanceStatementKeepsToTheCallersScope) {
  // Vouchers of the earlier years in both departments: cash debited 60 and
  // 35 in 2022, 40 and 45 in 2023 (departments 1 and 2).
  struct Old {
    const char* date;
    int dept, amount;
  } olds[] = {{"2022-06-01", 1, 60}, {"2022-07-01", 2, 35}, {"2023-06-01", 1, 40}, {"2023-07-01", 2, 45}};
  int num = 90;
  for (const Old& o : olds) {
    ++num;
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, "
                                 "art_OwnerSW, art_Kind, art_Desc) values (?, ?, '%1 00:00:00.000', ?, 1, 0, 0, 'x')")
                      .arg(QString::fromLatin1(o.date)),
                  {DbValue(num), DbValue(num), DbValue(o.dept)});
    const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Desc) "
                                 "values (?, 1024, ?, ?, 0, 'x'), (?, 2048, ?, 0, ?, 'x')"),
                  {DbValue(art), DbValue(cash), DbValue(int64_t(o.amount) * 10000), DbValue(art), DbValue(bank),
                   DbValue(int64_t(o.amount) * 10000)});
  }
  // Written by hand: no department, year, module or state condition.
  const QString doctored = QStringLiteral(
      "acc_Code, bal_Deb = Sum(tr_Deb), bal_Cre = Sum(tr_Cre) from _Accs ac inner join zsf_TransesBySW(1) on "
      "(acc_Key = tr_AccKey) inner join _Arts on (tr_EffArtKey = art_Key) group by acc_Code order by acc_Code");
  const auto cashOf = [&](const QString& where) {
    return Sums{conn->scalar(QStringLiteral("select coalesce(sum(tr_Deb), 0) from _Transes inner join _Arts on "
                                            "tr_ArtKey = art_Key where tr_AccKey = %1 and %2")
                                 .arg(cash)
                                 .arg(where))
                    .toInt64(),
                conn->scalar(QStringLiteral("select coalesce(sum(tr_Cre), 0) from _Transes inner join _Arts on "
                                            "tr_ArtKey = art_Key where tr_AccKey = %1 and %2")
                                 .arg(cash)
                                 .arg(where))
                    .toInt64()};
  };
  const auto cashRead = [&](const std::map<QString, std::vector<int64_t>>& rows) {
    auto it = rows.find(QStringLiteral("101"));
    return it == rows.end() ? Sums{} : Sums{it->second[0], it->second[1]};
  };
  const QStringList cols{QStringLiteral("bal_Deb"), QStringLiteral("bal_Cre")};
  EXPECT_EQ(cashRead(read(doctored, cols)), cashOf(QStringLiteral("1 = 1"))) << "all rights: every line";

  // Without 215 and 216 the same text reads at most the lines of
  // department 1 in one fiscal year (the session's, fixed at login, which
  // here precedes these vouchers): nothing of the other department or of a
  // second year.
  withoutRights({FacAllFYReports, FacOtherDeptReports});
  const Sums own = cashRead(read(doctored, cols));
  int matches = own == Sums{} ? 1 : 0;
  for (int year : {2022, 2023, 2024}) {
    const Sums candidate = cashOf(QStringLiteral("art_Dept = 1 and art_Date >= '%1-01-01 00:00:00.000' and art_Date "
                                                 "< '%2-01-01 00:00:00.000'")
                                      .arg(year)
                                      .arg(year + 1));
    ASSERT_NE(candidate, Sums{}) << year;
    matches += candidate == own;
  }
  EXPECT_EQ(matches, 1) << own;
}

TEST(SummaryVoucherQuestion, FinalVouchersOnlyAskNothing) {
  TVoucherStateCounts counts{};
  counts[0][3] = 5;
  counts[4][3] = 2;
  EXPECT_TRUE(SummaryVoucherStatesQuestion(counts).isEmpty());
  counts[4][2] = 1;  // a verified voucher of another module
  const QString q = SummaryVoucherStatesQuestion(counts);
  EXPECT_TRUE(q.contains(QString::fromUtf8("اسناد تاييد شده ساير نرمافزارها")));
  EXPECT_FALSE(q.contains(QString::fromUtf8("به صورت تاييد نشده")));
}

VIVUR_ACC_ROADS(BalanceQuery);

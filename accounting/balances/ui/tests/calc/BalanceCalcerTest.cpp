// The balance calculators over client datasets filled from a small set of
// books on both backends: every report row's amounts are checked against a
// SQL aggregate of its own over the voucher lines, so the forward walk, the
// search back for nested codes and the client's code order are measured
// against the database, not against the calculator's own arithmetic.
#include "accounting/balances/ui/BalanceCalcers.h"
#include "accounting/balances/ui/DetBalanceCalcers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/db/DbDialect.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/DbFixture.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/WaitForm.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>

namespace {

// Decodes as UTF-8 because some expected names are Persian literals; a Latin-1 conversion would
// break them.
QString s(const char* t) { return QString::fromUtf8(t); }
// Loaded and expected amounts both pass through this one conversion, so the tests compare like
// with like whatever the integer's scale.
Currency cur(int64_t v) { return Currency::fromInt64(v); }

// The tests fill this positionally, so the field order matters: {12, "12", false, 3} is key 12,
// code 12, bound to departments, department 3.
struct Account {
  int key;
  const char* code;
  bool deptFree;
  int dept;
};
// Debit and credit of one voucher line. Which of the three column pairs they land in is chosen by
// the call to lines(), not by the line itself.
struct Line {
  const char* code;
  int deb, cre;
};

// The stems of the four-column report fields the tests read back.
const char* kStems[] = {"Deb",           "Cre",     "RemDeb",     "RemCre",         "Rem",           "RemKindDebCre",
                        "RemKindCreDeb", "RemKind", "RemKindAbr", "RemDebPositive", "RemCrePositive"};

// The steps of a test have a fixed order: lines() fills the table, openBalance() snapshots its
// sums into the shared balance dataset, report() builds a fresh report, and a calculator then
// works on both. Lines inserted after openBalance() would show up in sqlSum() but not in the
// balance.
class BalanceCalcer : public DbBackendTest {
 protected:
  // The books: voucher lines by operational code (three pairs, the
  // four-column pair being the period's).
  void SetUp() override {
    DbBackendTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // tested here; otherwise the script below would run without a usable connection.
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->executeScript(QStringLiteral(
        "CREATE TABLE lines (code VARCHAR(20) NOT NULL, deb1 BIGINT, cre1 BIGINT, deb2 BIGINT, cre2 BIGINT,"
        " deb4 BIGINT, cre4 BIGINT)"));
  }
  // Calls add up: lines given for the same code under pairs 1, 2 and 4 become separate table rows,
  // which the GROUP BY in openBalance() later folds into one balance row.
  void lines(const std::vector<Line>& ls, int pair = 4) {
    for (const Line& l : ls) {
      // Slots run deb1, cre1, deb2, cre2, deb4, cre4, the column order of the table. Zero filling
      // stores 0, not null, in the two pairs a line doesn't use.
      int64_t v[6] = {};
      // Pair 1 goes to slots 0 and 1, pair 2 to slots 2 and 3, any other value to 4 and 5. So pair
      // 4 with (50, 0) is stored as deb4 = 50, cre4 = 0.
      v[pair == 1 ? 0 : pair == 2 ? 2 : 4] = l.deb;
      v[pair == 1 ? 1 : pair == 2 ? 3 : 5] = l.cre;
      conn->execute(QStringLiteral("INSERT INTO lines VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {DbValue(s(l.code)), DbValue(v[0]), DbValue(v[1]), DbValue(v[2]), DbValue(v[3]), DbValue(v[4]),
                     DbValue(v[5])});
    }
  }
  // The balance dataset as the balance window reads it: one row per code,
  // ordered on the server.
  void openBalance(const char* prefix, bool eight, const QString& orderBy = QStringLiteral("code")) {
    // Replaces the dataset of an earlier call. Calculators are handed the raw pointer, so one
    // built before this call must not be used after it.
    balance = std::make_unique<TClientDataSet>();
    // Only the code column carries the report's prefix; the amounts are named bal_ for both, which
    // is why the tests reopen the balance when they switch prefix.
    balance->FieldDefs().Add(QLatin1String(prefix) + QStringLiteral("Code"), TFieldType::ftWideString, 20);
    // The order has to follow the sums in the SELECT below, because rows are appended by position.
    // The four-column form takes the period pair alone, under names without a number.
    const QStringList names = eight
                                  ? QStringList{"bal_Deb1", "bal_Cre1", "bal_Deb2", "bal_Cre2", "bal_Deb4", "bal_Cre4"}
                                  : QStringList{"bal_Deb", "bal_Cre"};
    for (const QString& n : names)
      balance->FieldDefs().Add(n, TFieldType::ftBCD);
    balance->CreateDataSet();
    // Column 0 is the code and columns 1 to 6 are the sums, so the period pair is 5 and 6. The
    // order is pasted in as SQL text, since an ORDER BY expression can't be a bound parameter.
    auto c = conn->query(QStringLiteral("SELECT code, sum(deb1), sum(cre1), sum(deb2), sum(cre2), sum(deb4), sum(cre4)"
                                        " FROM lines GROUP BY code ORDER BY ") +
                         orderBy);
    while (c->next()) {
      QVariantList row{c->value(0).toString()};
      if (eight)
        for (int i = 1; i <= 6; ++i)
          row << QVariant::fromValue(cur(c->value(i).toInt64()));
      else
        row << QVariant::fromValue(cur(c->value(5).toInt64())) << QVariant::fromValue(cur(c->value(6).toInt64()));
      balance->AppendRecord(row);
    }
  }
  // The report dataset: the listed accounts with every amount column.
  std::unique_ptr<TClientDataSet> report(const char* prefix, bool eight, const std::vector<Account>& accs,
                                         bool kind3 = false, bool summaryVoucher = false) {
    auto r = std::make_unique<TClientDataSet>();
    const QString p = QLatin1String(prefix);
    r->FieldDefs().Add(p + QStringLiteral("Key"), TFieldType::ftInteger);
    r->FieldDefs().Add(p + QStringLiteral("Code"), TFieldType::ftWideString, 20);
    r->FieldDefs().Add(p + QStringLiteral("Name"), TFieldType::ftWideString, 60);
    r->FieldDefs().Add(p + QStringLiteral("OtherName"), TFieldType::ftWideString, 60);
    r->FieldDefs().Add(p + QStringLiteral("DeptFree"), TFieldType::ftBoolean);
    r->FieldDefs().Add(p + QStringLiteral("Dept"), TFieldType::ftInteger);
    r->FieldDefs().Add(p + QStringLiteral("HasRemain"), TFieldType::ftBoolean);
    // The remainder limits are added only on request; the tests that run kind 3 or pass conditions
    // ask for them.
    if (kind3) {
      r->FieldDefs().Add(p + QStringLiteral("TransCtrl"), TFieldType::ftInteger);
      r->FieldDefs().Add(p + QStringLiteral("MaxDebRemain"), TFieldType::ftBCD);
      r->FieldDefs().Add(p + QStringLiteral("MaxCreRemain"), TFieldType::ftBCD);
    }
    // This column has no prefix, unlike the others, and tells an account's debit line (false) from
    // its credit line (true).
    if (summaryVoucher)
      r->FieldDefs().Add(QStringLiteral("oa_IsCre"), TFieldType::ftBoolean);
    // Four columns make a single pass with g = 0 and no suffix. Eight columns run g from 1 to 5,
    // giving Deb1 to Deb5 and so on: 11 stems times 5 groups, 55 amount columns. The four RemKind
    // stems are integers, the rest currency.
    for (int g = eight ? 1 : 0; g <= (eight ? 5 : 0); ++g)
      for (const char* stem : kStems)
        r->FieldDefs().Add(p + QString::fromLatin1(stem) + (g ? QString::number(g) : QString()),
                           QByteArray(stem).startsWith("RemKind") ? TFieldType::ftInteger : TFieldType::ftBCD);
    r->CreateDataSet();
    for (const Account& a : accs)
      for (int line = 0; line < (summaryVoucher ? 2 : 1); ++line) {
        // A summary voucher gets two records with the same key and code, debit line first. The
        // amount columns are left null, so a row the calculator didn't reach can be told from one
        // it set to zero.
        r->Append();
        r->FieldByName(p + QStringLiteral("Key"))->SetAsInteger(a.key);
        r->FieldByName(p + QStringLiteral("Code"))->SetAsString(s(a.code));
        r->FieldByName(p + QStringLiteral("DeptFree"))->SetAsBoolean(a.deptFree);
        r->FieldByName(p + QStringLiteral("Dept"))->SetAsInteger(a.dept);
        if (summaryVoucher)
          r->FieldByName(QStringLiteral("oa_IsCre"))->SetAsBoolean(line == 1);
        r->Post();
      }
    // Folds the appended rows into the base data, so ChangeCount() starts at 0 and a later check
    // of it measures only what the calculator left behind.
    r->MergeChangeLog();
    return r;
  }
  // Debit and credit of the lines under a code (the period pair), as the
  // database sums them.
  std::pair<Currency, Currency> sqlSum(const QString& code) {
    // sum() over no lines is null; coalesce turns it into 0, so an account without lines is
    // expected to show 0 and 0.
    auto c = conn->query(QStringLiteral("SELECT coalesce(sum(deb4), 0), coalesce(sum(cre4), 0) FROM lines"
                                        " WHERE substr(code, 1, ?) = ?"),
                         {DbValue(int64_t(code.size())), DbValue(code)});
    // An aggregate without GROUP BY yields exactly one row even when nothing matches, so the
    // result of next() needs no test.
    c->next();
    return {cur(c->value(0).toInt64()), cur(c->value(1).toInt64())};
  }
  // "key: deb cre rem" per row left, in order.
  static QStringList rows(TClientDataSet& r, const char* prefix, const char* suffix = "") {
    QStringList out;
    const QString p = QLatin1String(prefix);
    auto f = [&](const char* stem) {
      return r.FieldByName(p + QString::fromLatin1(stem) + QString::fromLatin1(suffix));
    };
    for (r.First(); !r.Eof(); r.Next())
      out << QStringLiteral("%1: %2 %3 %4")
                 .arg(r.FieldByName(p + QStringLiteral("Key"))->AsInteger())
                 .arg(f("Deb")->AsCurrency().toString(), f("Cre")->AsCurrency().toString(),
                      f("Rem")->AsCurrency().toString());
    return out;
  }
  // Every row left carries the database's sums of its own branch.
  void expectSqlSums(TClientDataSet& r, const char* prefix) {
    const QString p = QLatin1String(prefix);
    for (r.First(); !r.Eof(); r.Next()) {
      // The row for zeroed accounts has key -2 and gathers several branches, so there is no single
      // code to sum for it.
      if (r.FieldByName(p + QStringLiteral("Key"))->AsInteger() < 0)
        continue;
      const QString code = r.FieldByName(p + QStringLiteral("Code"))->AsString();
      const auto [deb, cre] = sqlSum(code);
      EXPECT_EQ(r.FieldByName(p + QStringLiteral("Deb"))->AsCurrency(), deb) << code.toStdString();
      EXPECT_EQ(r.FieldByName(p + QStringLiteral("Cre"))->AsCurrency(), cre) << code.toStdString();
    }
  }

  std::unique_ptr<TClientDataSet> balance;
};

// One condition of an amount list.
void addCond(TFilterDef& f, const char* field, TFilterOperator op, int value, TCondOp join = coAnd) {
  TFilterCond* c = f.Conds()->Add();
  c->FieldName = QString::fromLatin1(field);
  c->Operator = op;
  c->CondCurr = cur(value);
  c->CondInt = value;
  c->CondOp = join;
}

// Worked sums: 01 takes 0101, 0102 and 01011, so 100 + 1 = 101 against 40 + 1 = 41, remainder 60.
// 0101 takes itself and 01011: 101 against 1. Code 1 stands last although its branch starts with
// 1-2, so its 16 against 3 needs a search back over rows already passed.
TEST_P(BalanceCalcer, EveryRowTotalsItsBranchAsTheDatabaseSumsIt) {
  // Nested codes in one report (01 and 0101), and codes whose punctuation
  // a locale collation would order apart from their bytes.
  lines({{"0101", 100, 0},
         {"0102", 0, 40},
         {"0201", 7, 0},
         {"1-2", 5, 0},
         {"1/2", 0, 3},
         {"12", 11, 0},
         {"01011", 1, 1}});
  for (const char* prefix : {"acc_", "det_"}) {
    SCOPED_TRACE(prefix);
    openBalance(prefix, false);
    auto r = report(prefix, false,
                    {{1, "01", false, 0},
                     {2, "0101", false, 0},
                     {3, "02", false, 0},
                     {4, "1-2", false, 0},
                     {5, "1/2", false, 0},
                     {6, "12", false, 0},
                     {7, "1", false, 0}},
                    true);
    // The two constructors order their arguments differently: the kind is fourth here but ninth in
    // the detail one, and the zeroed flag moves too. Integers and bools convert silently, so a
    // swapped argument would still compile.
    if (QByteArray(prefix) == "acc_")
      TRep4Calcer(r.get(), balance.get(), BalShowAll, 3, true, -1, nullptr, false, 0).Calculate();
    else
      TDRep4Calcer(r.get(), balance.get(), BalShowAll, true, -1, nullptr, false, false, 3, 0).Calculate();
    EXPECT_EQ(r->RecordCount(), 7);
    expectSqlSums(*r, prefix);
    EXPECT_EQ(rows(*r, prefix).join(QLatin1Char('|')), s("1: 101 41 60|2: 101 1 100|3: 7 0 7|4: 5 0 5|5: 0 3 3|"
                                                         "6: 11 0 11|7: 16 3 13"));
  }
}

// The server delivers 120, 12, 1/2, 1-2, while the report lists its codes upward. Account 12 must
// still find both 12 and 120: 11 + 1 = 12.
TEST_P(BalanceCalcer, TheBalanceRowsMayComeInAnotherOrderThanTheClients) {
  // A server that ordered the codes by another rule (here: reversed) must
  // not change a sum: the walk goes by the client's ordinal index.
  lines({{"1-2", 5, 0}, {"1/2", 0, 3}, {"12", 11, 0}, {"120", 1, 0}});
  openBalance("acc_", false, QStringLiteral("code DESC"));
  auto r = report("acc_", false, {{1, "1-2", false, 0}, {2, "1/2", false, 0}, {3, "12", false, 0}});
  TRep4Calcer(r.get(), balance.get(), BalShowAll, 1, true, -1, nullptr, false, 0).Calculate();
  expectSqlSums(*r, "acc_");
  EXPECT_EQ(rows(*r, "acc_"), (QStringList{"1: 5 0 5", "2: 0 3 3", "3: 12 0 12"}));
}

// Mode 0 drops a zero remainder, mode 1 only accounts without turnover, mode 2 keeps those too if
// the department allows it. With department 5, 12 goes because it belongs to 3, while 14 stays
// because it is free of departments. Turnover outweighs the department: 11 and 13 belong to 1 and
// stay. Mode 9 ignores the department and keeps 12.
TEST_P(BalanceCalcer, ShowModesDepartmentsAndTheZeroedRow) {
  // 11 balanced after turnover, 12 without lines (department 3), 13 with a
  // remainder, 14 without lines but free of departments.
  lines({{"1101", 500, 200}, {"1102", 0, 300}, {"1301", 40, 10}});
  struct Row {
    int showMode;
    bool allDepts;
    int dept;
    bool zeroed;
    const char* expected;
  } table[] = {
      {0, true, -1, false, "13: 40 10 30"},
      {0, true, -1, true, "13: 40 10 30|-2: 500 500 0"},
      {1, true, -1, true, "11: 500 500 0|13: 40 10 30"},
      {2, true, -1, true, "11: 500 500 0|12: 0 0 0|13: 40 10 30|14: 0 0 0"},
      {2, false, 3, true, "11: 500 500 0|12: 0 0 0|13: 40 10 30|14: 0 0 0"},
      {2, false, 5, true, "11: 500 500 0|13: 40 10 30|14: 0 0 0"},
      {9, false, 5, true, "11: 500 500 0|12: 0 0 0|13: 40 10 30|14: 0 0 0"},
  };
  for (const char* prefix : {"acc_", "det_"}) {
    // Opened once and reused by the seven cases, so a calculator must leave the balance fit for
    // the next one. The report is rebuilt for each case because rows are deleted from it.
    openBalance(prefix, false);
    for (const Row& k : table) {
      SCOPED_TRACE(testing::Message() << prefix << " show mode " << k.showMode << " dept " << k.dept);
      auto r = report(prefix, false,
                      {{11, "11", false, 1}, {12, "12", false, 3}, {13, "13", false, 1}, {14, "14", true, 9}});
      if (QByteArray(prefix) == "acc_")
        TRep4Calcer(r.get(), balance.get(), k.showMode, 1, k.allDepts, k.dept, nullptr, k.zeroed, 0).Calculate();
      else
        TDRep4Calcer(r.get(), balance.get(), k.showMode, k.allDepts, k.dept, nullptr, false, k.zeroed, 1, 0)
            .Calculate();
      EXPECT_EQ(rows(*r, prefix).join(QLatin1Char('|')), QString::fromLatin1(k.expected));
      expectSqlSums(*r, prefix);
      EXPECT_EQ(r->ChangeCount(), 0);
    }
  }
}

// 11 and 12 both balance, so their turnover goes into one row: 500 + 20 = 520 on each side. 13
// keeps a debit remainder of 1 and serves as the contrast.
TEST_P(BalanceCalcer, TheZeroedRowKeepsTheTurnoverAndHasNoSide) {
  lines({{"11", 500, 500}, {"12", 20, 20}, {"13", 1, 0}});
  for (const char* prefix : {"acc_", "det_"}) {
    openBalance(prefix, false);
    auto r = report(prefix, false, {{1, "11", false, 0}, {2, "12", false, 0}, {3, "13", false, 0}});
    if (QByteArray(prefix) == "acc_")
      TRep4Calcer(r.get(), balance.get(), 0, 1, true, -1, nullptr, true, 0).Calculate();
    else
      TDRep4Calcer(r.get(), balance.get(), 0, true, -1, nullptr, false, true, 1, 0).Calculate();
    const QString p = QLatin1String(prefix);
    // Fatal on purpose: the checks below read the current record and would look at some other row
    // if the zeroed one were missing.
    ASSERT_TRUE(r->Locate(p + QStringLiteral("Key"), -2));
    EXPECT_EQ(r->FieldByName(p + QStringLiteral("Name"))->AsString(),
              s(QByteArray(prefix) == "acc_" ? "جمع حسابهاي صفر شده" : "جمع تفصيليهاي صفر شده"));
    EXPECT_EQ(r->FieldByName(p + QStringLiteral("OtherName"))->AsString(),
              QByteArray(prefix) == "acc_" ? QStringLiteral("Sum of zeroed accounts")
                                           : QStringLiteral("Sum of zeroed details"));
    EXPECT_EQ(r->FieldByName(p + QStringLiteral("Deb"))->AsCurrency(), cur(520));
    EXPECT_EQ(r->FieldByName(p + QStringLiteral("Cre"))->AsCurrency(), cur(520));
    // Null, not 0, because 0 is a real side: account 13 below has a debit remainder and reads 0.
    EXPECT_TRUE(r->FieldByName(p + QStringLiteral("RemKind"))->IsNull());
    EXPECT_TRUE(r->FieldByName(p + QStringLiteral("RemKindAbr"))->IsNull());
    EXPECT_FALSE(r->FieldByName(p + QStringLiteral("HasRemain"))->AsBoolean());
    ASSERT_TRUE(r->Locate(p + QStringLiteral("Key"), 3));
    EXPECT_TRUE(r->FieldByName(p + QStringLiteral("HasRemain"))->AsBoolean());
    EXPECT_EQ(r->FieldByName(p + QStringLiteral("RemKind"))->AsInteger(), 0);
  }
}

// The balance does hold a balanced code and the zeroed row is asked for, but no report row was
// dropped, so there is nothing to sum.
TEST_P(BalanceCalcer, AnEmptyReportHasNoRowsAndNoZeroedRow) {
  lines({{"11", 500, 500}});
  openBalance("acc_", false);
  auto r = report("acc_", false, {});
  TRep4Calcer(r.get(), balance.get(), 0, 1, true, -1, nullptr, true, 0).Calculate();
  EXPECT_EQ(r->RecordCount(), 0);
}

// Each line carries one side only, so its remainder equals that side: 12 shows 9 and 4, not the
// net 5. Mode 0 drops the empty credit line of 11 and mode 2 keeps it as 0 0 0.
TEST_P(BalanceCalcer, TheSummaryVoucherSplitsEachAccountIntoADebitAndACreditLine) {
  // 11 has debits only: its credit line has no turnover and follows the
  // show mode; 12 has both.
  lines({{"1101", 70, 0}, {"1201", 9, 4}});
  openBalance("acc_", false);
  for (int showMode : {0, 2}) {
    auto r = report("acc_", false, {{11, "11", false, 0}, {12, "12", false, 0}}, false, true);
    TRep4Calcer(r.get(), balance.get(), showMode, 10, true, -1, nullptr, false, 0).Calculate();
    QStringList got = rows(*r, "acc_");
    EXPECT_EQ(got, showMode == 0 ? QStringList({"11: 70 0 70", "12: 9 0 9", "12: 0 4 4"})
                                 : QStringList({"11: 70 0 70", "11: 0 0 0", "12: 9 0 9", "12: 0 4 4"}))
        << showMode;
  }
}

// Group 3 is pairs 1 and 2 together, 100 against 30. Group 5 adds the period to it: 100 + 50 = 150
// against 30, remainder 120. RemCrePositive is credit less debit with its sign, hence -120. Group
// 2 holds only the credit of 30, so its kind reads 2.
TEST_P(BalanceCalcer, EightColumnGroupsFollowThePairsAndTheirSums) {
  // (100, 0) opening, (0, 30) before the period, (50, 0) in the period.
  lines({{"11", 100, 0}}, 1);
  lines({{"11", 0, 30}}, 2);
  lines({{"11", 50, 0}}, 4);
  for (const char* prefix : {"acc_", "det_"}) {
    SCOPED_TRACE(prefix);
    openBalance(prefix, true);
    auto r = report(prefix, true, {{1, "11", false, 0}});
    if (QByteArray(prefix) == "acc_")
      TRep8Calcer(r.get(), balance.get(), 0, 1, true, -1, nullptr, false).Calculate();
    else
      TDRep8Calcer(r.get(), balance.get(), 0, true, -1, nullptr, false, false, 1).Calculate();
    const QString p = QLatin1String(prefix);
    auto v = [&](const char* f) { return r->FieldByName(p + QString::fromLatin1(f))->AsCurrency(); };
    // The lambda reads the current record, so the cursor must be on the single row before its
    // first use.
    r->First();
    EXPECT_EQ(v("Deb3"), cur(100));
    EXPECT_EQ(v("Cre3"), cur(30));
    EXPECT_EQ(v("Deb4"), cur(50));  // the period pair, not pairs 1 + 2
    EXPECT_EQ(v("Cre4"), cur(0));
    EXPECT_EQ(v("Deb5"), cur(150));
    EXPECT_EQ(v("Cre5"), cur(30));
    EXPECT_EQ(v("RemDeb5"), cur(120));
    EXPECT_EQ(v("RemCrePositive5"), cur(-120));
    EXPECT_EQ(r->FieldByName(p + QStringLiteral("RemKindDebCre2"))->AsInteger(), 2);
  }
}

// Account 14 decides the matter: 55 passes A, but its remainder of 5 fails C, so it goes. If "and"
// bound tighter, A alone would have kept it. 15 has a remainder of 20 and still goes, as neither A
// nor B holds.
TEST_P(BalanceCalcer, ConditionsJoinLeftToRightWithoutPrecedence) {
  // A (Deb > 50) or B (Cre > 50), and C (Rem > 10): rows by (A or B) and C.
  lines({{"11", 60, 0}, {"12", 0, 60}, {"13", 5, 0}, {"14", 55, 50}, {"15", 0, 20}});
  openBalance("acc_", false);
  TFilterDef conds(nullptr);
  addCond(conds, "acc_Deb", foGT, 50);
  addCond(conds, "acc_Cre", foGT, 50, coOr);
  addCond(conds, "acc_Rem", foGT, 10, coAnd);
  auto r = report(
      "acc_", false,
      {{11, "11", false, 0}, {12, "12", false, 0}, {13, "13", false, 0}, {14, "14", false, 0}, {15, "15", false, 0}},
      true);
  TRep4Calcer(r.get(), balance.get(), 2, 3, true, -1, &conds, false, 0).Calculate();
  EXPECT_EQ(rows(*r, "acc_"), (QStringList{"11: 60 0 60", "12: 0 60 60"}));

  // Kinds without conditions pass every row; except removes; the side.
  struct Case {
    int kind;
    const char* field;
    TFilterOperator op;
    int value;
    TCondOp join;
    const char* expected;
  } cases[] = {
      {1, "acc_Deb", foGT, 1000, coAnd, "11 12 13 14 15"},
      {6, "acc_RemKindDebCre", foEQ, 2, coAnd, "12 15"},
      {3, "acc_RemDebPositive", foLT, 0, coAnd, "12 15"},
      {3, "acc_Deb", foLike, 0, coAnd, ""},
  };
  for (const Case& k : cases) {
    // A new definition for each case, since addCond() appends and conditions would otherwise pile
    // up.
    TFilterDef f(nullptr);
    addCond(f, k.field, k.op, k.value, k.join);
    auto q = report(
        "acc_", false,
        {{11, "11", false, 0}, {12, "12", false, 0}, {13, "13", false, 0}, {14, "14", false, 0}, {15, "15", false, 0}},
        true);
    TRep4Calcer(q.get(), balance.get(), 2, k.kind, true, -1, &f, false, 0).Calculate();
    QStringList keys;
    for (q->First(); !q->Eof(); q->Next())
      keys << q->FieldByName(QStringLiteral("acc_Key"))->AsString();
    EXPECT_EQ(keys.join(QLatin1Char(' ')), QString::fromLatin1(k.expected)) << k.field;
  }
  // Debit above 0 lets 11 and 14 through and drops 15; the except then takes out 14 for its credit
  // of 50.
  TFilterDef except(nullptr);
  addCond(except, "acc_Deb", foGT, 0);
  addCond(except, "acc_Cre", foGT, 0, coExcept);
  auto q = report("acc_", false, {{11, "11", false, 0}, {14, "14", false, 0}, {15, "15", false, 0}}, true);
  TRep4Calcer(q.get(), balance.get(), 2, 3, true, -1, &except, false, 0).Calculate();
  EXPECT_EQ(rows(*q, "acc_"), QStringList{"11: 60 0 60"});
}

// The rule bits are the calculator's last argument, and 0 switches the control off, so all four
// accounts stay. Bit 2 finds nothing: the one credit remainder, 30 on account 12, is under its
// maximum of 40. Bit 1 passes over 13, whose debit is 10 with a maximum of 0, so a zero maximum
// sets no limit.
TEST_P(BalanceCalcer, RemainderControlKeepsOnlyAccountsThatBreakAChosenRule) {
  // 11: debit 80 over a maximum of 50; 12: credit 30 on a debit account;
  // 13: debit 10 on a credit account; 14: within every rule.
  lines({{"11", 80, 0}, {"12", 0, 30}, {"13", 10, 0}, {"14", 20, 0}});
  openBalance("acc_", false);
  struct Case {
    int bits;
    const char* expected;
  } cases[] = {{0, "11 12 13 14"}, {1, "11"}, {2, ""}, {8, "12"}, {4, "13"}, {1 | 4 | 8, "11 12 13"}};
  for (const Case& k : cases) {
    auto r = report("acc_", false,
                    {{11, "11", false, 0}, {12, "12", false, 0}, {13, "13", false, 0}, {14, "14", false, 0}}, true);
    // Indexed by row position, not by key, so both arrays must follow the order of the accounts
    // passed to report(). Control 1 marks the debit account 12 and control 2 the credit account
    // 13.
    int ctrl[] = {0, 1, 2, 0}, maxDeb[] = {50, 0, 0, 30};
    int i = 0;
    for (r->First(); !r->Eof(); r->Next(), ++i) {
      r->Edit();
      r->FieldByName(QStringLiteral("acc_TransCtrl"))->SetAsInteger(ctrl[i]);
      r->FieldByName(QStringLiteral("acc_MaxDebRemain"))->SetAsCurrency(cur(maxDeb[i]));
      r->FieldByName(QStringLiteral("acc_MaxCreRemain"))->SetAsCurrency(cur(i == 1 ? 40 : 0));
      r->Post();
    }
    TRep4Calcer(r.get(), balance.get(), 2, 3, true, -1, nullptr, false, k.bits).Calculate();
    QStringList keys;
    for (r->First(); !r->Eof(); r->Next())
      keys << r->FieldByName(QStringLiteral("acc_Key"))->AsString();
    EXPECT_EQ(keys.join(QLatin1Char(' ')), QString::fromLatin1(k.expected)) << k.bits;
  }
}

// Only account 11 is finished before the stop. It balances at 1 and 1, so it is dropped, and the
// row that would have summed it must not appear.
TEST_P(BalanceCalcer, AConfirmedStopKeepsTheRowsDoneAndAddsNothing) {
  lines({{"11", 1, 1}, {"12", 2, 0}, {"13", 3, 0}});
  openBalance("acc_", false);
  auto r = report("acc_", false, {{11, "11", false, 0}, {12, "12", false, 0}, {13, "13", false, 0}});
  std::unique_ptr<TWaitForm> wait(ShowStoppableProgressForm(nullptr));
  // Set before the calculation starts, so the first check for a stop already finds it. The
  // scripted mrYes then confirms the question that follows.
  wait->StopRequested = true;
  ModalSteps steps;
  steps.Answer(mrYes);
  TRep4Calcer c(r.get(), balance.get(), 0, 1, true, -1, nullptr, true, 0);
  c.SetWaitForm(wait.get());
  EXPECT_THROW(c.Calculate(), EAbort);
  // The first row went (zeroed) and the stop came after it: no zeroed row,
  // the rest without amounts, nothing left as pending changes.
  EXPECT_EQ(r->RecordCount(), 2);
  EXPECT_FALSE(r->Locate(QStringLiteral("acc_Key"), -2));
  r->First();
  // The first row left is 12, which has a debit of 2 in the books; null shows that the calculator
  // never got to it.
  EXPECT_TRUE(r->FieldByName(QStringLiteral("acc_Deb"))->IsNull());
  EXPECT_EQ(r->ChangeCount(), 0);
  // The change log must be switched on again even when the calculation leaves by an exception, or
  // later edits of the report would go unrecorded.
  EXPECT_TRUE(r->LogChanges());
}

TEST_P(BalanceCalcer, MastersTotalTheirAcceptedRowsAndKeepSubRowsThatCancelOut) {
  // Master 1 (code 1) over 11 (debit 100) and 12 (credit 100): its rows
  // cancel out, and it stays with them. Master 2 over 21, balanced: the
  // sub-row is summed as zeroed, the master stays over that row alone.
  // Master 3 over 31 without lines: no turnover, it goes.
  lines({{"11", 100, 0}, {"12", 0, 100}, {"21", 5, 5}});
  for (const char* prefix : {"acc_", "det_"}) {
    SCOPED_TRACE(prefix);
    openBalance(prefix, false);
    auto master = report(prefix, false, {{1, "1", false, 0}, {2, "2", false, 0}, {3, "3", false, 0}});
    auto detail =
        report(prefix, false, {{11, "11", false, 0}, {12, "12", false, 0}, {21, "21", false, 0}, {31, "31", false, 0}});
    // The print's link: the detail rows of the current master.
    const QString p = QLatin1String(prefix);
    // For master 1 the filter reads Code >= '1' and Code < '2', which holds 11 and 12. The upper
    // bound is built from the key plus one, so it works only because each master's key equals its
    // one-digit code.
    auto link = [&] {
      detail->SetFilter(QStringLiteral("%1Code >= '%2' and %1Code < '%3'")
                            .arg(p, master->FieldByName(p + QStringLiteral("Code"))->AsString(),
                                 QString::number(master->FieldByName(p + QStringLiteral("Key"))->AsInteger() + 1)));
      detail->SetFiltered(true);
    };
    // The calculator moves through the masters itself, so the link has to be renewed at each move;
    // without it the details of one master would be totalled under another.
    master->AfterScroll = [&](TDataSet*) { link(); };
    // A row added under a master takes its link, as a nested detail's does.
    detail->OnNewRecord = [&](TDataSet*) {
      detail->FieldByName(p + QStringLiteral("Code"))
          ->SetAsString(master->FieldByName(p + QStringLiteral("Code"))->AsString());
    };
    if (QByteArray(prefix) == "acc_")
      TMDRep4Calcer(master.get(), detail.get(), balance.get(), 0, true, -1, nullptr, nullptr, false, true).Calculate();
    else
      TDMDRep4Calcer(master.get(), detail.get(), balance.get(), 0, true, -1, nullptr, nullptr, false, true).Calculate();
    // Unhooked before rows() scrolls the masters, which would otherwise go on refiltering the
    // details.
    master->AfterScroll = nullptr;
    EXPECT_EQ(rows(*master, prefix), (QStringList{"1: 100 100 0", "2: 5 5 0"}));
    master->First();
    EXPECT_EQ(master->FieldByName(p + QStringLiteral("Rem"))->AsCurrency(), cur(0));
    // Shows the details of all masters at once. 21 has been replaced by the row that sums it,
    // which reads key 0 here, and 31 is gone with its master.
    detail->SetFiltered(false);
    EXPECT_EQ(rows(*detail, prefix), (QStringList{"11: 100 0 100", "12: 0 100 100", "0: 5 5 0"}));
  }
}

// TEST_P only defines the tests; they run once this instantiates them for the backends.
VIVUR_DB_BACKENDS(BalanceCalcer);

}  // namespace

// The aggregated report's calculator over source rows held in memory (the
// columns named as the payroll definitions name them): the rows of each
// level with their kinds, texts and totals, the cancelling rows that keep a
// plain sum equal to the deepest rows' sum, title rows, the group of rows
// without a key, Exclusive columns, and the column and level model beneath.
#include "client/WARLevels.h"
#include "payroll/reports/ui/WARCalcer.h"
#include "payroll/reports/ui/tests/WARTestKit.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Each calculator test follows one path: levels and columns are declared on the fixture, warSource
// turns a short list of rows into a dataset, the calculator fills a report dataset, and the test
// reads that back row by row. The report is sized from the declared levels and columns, so these
// must be in place before run() is called. The source rows must also be listed in the order of the
// levels, since nothing here sorts them. The later tests leave the fixture aside and check the row
// cells, the sharing of columns, code patterns, payroll years and level texts directly.
QString u8(const char* s) { return QString::fromUtf8(s); }

// One salary row. Month is a running payroll month and not a month of a year: with the context
// below, 12 is the last month of 1400 and 13 the first of 1401.
struct TSrcRow {
  int Month;
  int Dept;  // 0: none
  double Pay;
};

// Salary rows: personnel and main department alike, mi_Key set.
std::unique_ptr<TClientDataSet> warSource(const std::vector<TSrcRow>& rows) {
  // The dataset holds the rows in the order given, so a caller lists them already sorted by the
  // report's levels; kTwoDepts and kByMonth are the same six rows in two such orders.
  auto ds = std::make_unique<TClientDataSet>();
  for (const char* n : {"mi_Key", "mi_Month", "mi_Dept", "fi_Dept"})
    ds->FieldDefs().Add(QLatin1String(n), TFieldType::ftInteger);
  for (const char* n : {"mi_DeptCode", "mi_DeptName", "mi_DeptOName", "fi_DeptCode", "fi_DeptName", "fi_DeptOName",
                        "mi_OrgUnitCode", "fi_OrgUnitCode"})
    ds->FieldDefs().Add(QLatin1String(n), TFieldType::ftWideString, 50);
  ds->FieldDefs().Add(QStringLiteral("mi_MA20"), TFieldType::ftCurrency);
  ds->CreateDataSet();
  int key = 0;
  for (const TSrcRow& r : rows) {
    ds->Append();
    // Pre-increment makes the keys 1, 2, 3 and so on, so a row always has a salary key, even one
    // without a department.
    ds->FieldByName(QStringLiteral("mi_Key"))->SetAsInteger(++key);
    ds->FieldByName(QStringLiteral("mi_Month"))->SetAsInteger(r.Month);
    // For department 0 the department and unit columns are left unset, hence null and not 0; the
    // test of rows without a department depends on that.
    if (r.Dept) {
      for (const char* p : {"mi_", "fi_"}) {
        const QString pre = QLatin1String(p);
        ds->FieldByName(pre + QStringLiteral("Dept"))->SetAsInteger(r.Dept);
        ds->FieldByName(pre + QStringLiteral("DeptCode"))->SetAsString(QStringLiteral("D%1").arg(r.Dept));
        ds->FieldByName(pre + QStringLiteral("DeptName"))->SetAsString(QStringLiteral("dept %1").arg(r.Dept));
      }
      // Department d's persons work in unit "1d" (the salary record's unit).
      ds->FieldByName(QStringLiteral("mi_OrgUnitCode"))->SetAsString(QStringLiteral("1%1").arg(r.Dept));
      // The person's unit differs from the salary record's on purpose: a unit condition that read
      // this column would match "9", and the operations test expects that pattern to give 0.
      ds->FieldByName(QStringLiteral("fi_OrgUnitCode"))->SetAsString(QStringLiteral("9"));
    }
    ds->FieldByName(QStringLiteral("mi_MA20"))->SetAsCurrency(Currency::fromDouble(r.Pay));
    ds->Post();
  }
  return ds;
}

// A fixed base year and a plain month text make the expected strings independent of any calendar
// settings: month 2 reads "month 2".
TWARContext warContext() {
  TWARContext c;
  c.WBaseYear = 1400;
  c.MonthText = [](int m) { return QStringLiteral("month %1").arg(m); };
  return c;
}

// The order of use in a test is levels(), conds.Use() for each column, then run(); the report is
// read from rep afterwards.
class WARCalcerTest : public ::testing::Test {
 protected:
  // Appends to the levels already there; the first kind is the outermost level and the last the
  // deepest.
  void levels(std::initializer_list<int> kinds) {
    for (int k : kinds)
      lv.Add()->Kind = k;
  }
  void run(const std::vector<TSrcRow>& rows, bool titles = false) {
    src = warSource(rows);
    // The dataset gets its level and column fields from the counts at this moment, so a level or
    // column added after run() would have no field to be written to.
    rep = warReportDataSet(lv.Count(), conds.Count());
    TWARCalcer c(lv, conds, titles, ctx, *rep);
    c.Calculate(*src, nullptr, nullptr);
  }
  QString s(const char* field) const { return rep->FieldByName(QLatin1String(field))->AsString(); }
  double n(const QString& field) const { return rep->FieldByName(field)->AsFloat(); }
  // The low byte is the level's kind, the bits above it the row's: 4101 is 4096 (total) + 5
  // (department). A deepest group has no upper bits, so its value is the level kind alone.
  int kind() const { return rep->FieldByName(QStringLiteral("agr_Kind"))->AsInteger(); }
  // kind flag : name : afld_0 of every report row.
  std::string rows() {
    QStringList out;
    // Walks the report to its end and leaves the cursor there, which is why the tests call First()
    // before they read single fields.
    for (rep->First(); !rep->Eof(); rep->Next())
      out << QStringLiteral("%1:%2:%3").arg(kind() & ~0xff).arg(s("agr_Name")).arg(n(QStringLiteral("afld_0")));
    return out.join(QStringLiteral(" | ")).toStdString();
  }
  TWARLevels lv{nullptr, false};
  TWARConds conds{false};
  TWARContext ctx = warContext();
  std::unique_ptr<TClientDataSet> src, rep;
};

// Sorted by department and month, and the same rows by month.
const std::vector<TSrcRow> kTwoDepts = {{1, 1, 10}, {1, 1, 5}, {2, 1, 7}, {1, 2, 100}, {2, 2, 1}, {3, 2, 2}};
// Serves the reports with month as the only level: month 1 adds up to 10 + 5 + 100 = 115, month 2
// to 7 + 1 = 8, month 3 to 2.
const std::vector<TSrcRow> kByMonth = {{1, 1, 10}, {1, 1, 5}, {1, 2, 100}, {2, 1, 7}, {2, 2, 1}, {3, 2, 2}};

// Only the outer level gets totals. Department 1 has 10 + 5 = 15 and 7, total 22, then -22;
// department 2 has 100, 1 and 2, total 103, then -103. All nine rows together give 125, the sum of
// the source.
TEST_F(WARCalcerTest, DepartmentAndMonthGiveMonthGroupsThenATotalAndItsCancellingRowPerDepartment) {
  levels({walDept, walMonth});
  conds.Use(QStringLiteral("mi_MA20"), QString());
  run(kTwoDepts);
  // Amounts at their stored scale, as the salary report shows them.
  EXPECT_EQ(rows(), QStringList({"0:month 1:15", "0:month 2:7", "4096:dept 1:22", "8192:dept 1:-22", "0:month 1:100",
                                 "0:month 2:1", "0:month 3:2", "4096:dept 2:103", "8192:dept 2:-103"})
                        .join(QStringLiteral(" | "))
                        .toStdString());
  rep->First();
  EXPECT_EQ(kind(), walMonth);
  EXPECT_EQ(s("agr_Order"), "1");
  // agr_LevelNum counts from 1 while the agr_LevelData fields count from 0, so month, the second
  // level, has its key in agr_LevelData1.
  EXPECT_EQ(s("agr_LevelNum"), "2");
  EXPECT_EQ(s("agr_KindStr"), u8("ماه و سال"));
  EXPECT_EQ(s("agr_PrevLvlCodeName"), "D1  dept 1");
  EXPECT_EQ(s("agr_LvlCodePath"), u8("بخش (D1)"));
  EXPECT_EQ(s("agr_LevelData0"), "1");
  EXPECT_EQ(s("agr_LevelData1"), "1");
  rep->Next();
  EXPECT_EQ(s("agr_Order"), "2");
  rep->Next();
  EXPECT_EQ(kind(), walDept | warkTotal);
  EXPECT_EQ(s("agr_CodeName"), "D1  dept 1");
  EXPECT_EQ(s("agr_LevelNum"), "1");
  // A total spans all months of its department, so the key of the deeper level stays null instead
  // of holding the last month read.
  EXPECT_TRUE(rep->FieldByName(QStringLiteral("agr_LevelData1"))->IsNull());
  rep->Next();
  EXPECT_EQ(s("agr_KindStr"), "") << "a cancelling row carries no level caption";
  // The month counter starts again in the second department.
  rep->Next();
  EXPECT_EQ(s("agr_Order"), "1");
}

// The property the cancelling rows are there for, over three levels.
TEST_F(WARCalcerTest, APlainSumOverAllRowsEqualsTheDeepestRowsSumAndTheSourceSum) {
  levels({walYear, walDept, walMonth});
  conds.Use(QStringLiteral("mi_MA20"), QString());
  conds.Use(QStringLiteral("mi_MA20"), QStringLiteral("<_VQXML AggOp=\"1\"/>"));
  std::vector<TSrcRow> data;
  double total = 0;
  // Months 1 to 12 fall in year 1400, 13 and 14 in 1401. With the year range outermost, then
  // department, then month, the rows come out in level order: 36 + 6 = 42 of them.
  for (auto [from, to] : {std::pair{1, 12}, std::pair{13, 14}})
    for (int d = 1; d <= 3; ++d)
      for (int m = from; m <= to; ++m) {
        // Each row gets an amount of its own, such as 23 for month 2 of department 3, and whole
        // numbers keep the sums in double exact.
        data.push_back({m, d, m * 10.0 + d});
        total += m * 10.0 + d;
      }
  // Title rows are switched on so that the plain sum also proves they add nothing.
  run(data, true);
  double all = 0, deepest = 0, count = 0, deepCount = 0;
  int totals = 0;
  for (rep->First(); !rep->Eof(); rep->Next()) {
    all += n(QStringLiteral("afld_0"));
    count += n(QStringLiteral("afld_1"));
    if ((kind() & ~0xff) == warkGroup) {
      deepest += n(QStringLiteral("afld_0"));
      deepCount += n(QStringLiteral("afld_1"));
    }
    // A cancelling row has the 8192 bit and not the 4096 one, so this picks the year totals alone,
    // one for 1400 and one for 1401.
    if ((kind() & warkTotal) && (kind() & 0xff) == walYear) {
      ++totals;
      EXPECT_EQ(s("agr_Name"), totals == 1 ? QString(QChar(0x200E)) + QChar(0x200F) + "1400"
                                           : QString(QChar(0x200E)) + QChar(0x200F) + "1401");
    }
  }
  EXPECT_EQ(totals, 2);
  EXPECT_DOUBLE_EQ(deepest, total);
  EXPECT_DOUBLE_EQ(all, deepest);
  // The counting column obeys the same rule as the amounts: its totals are cancelled too, leaving
  // one for each of the 42 source rows.
  EXPECT_DOUBLE_EQ(deepCount, double(data.size()));
  EXPECT_DOUBLE_EQ(count, deepCount);
}

TEST_F(WARCalcerTest, TitleRowsPrecedeEachRunOfDeepestGroups) {
  levels({walDept, walMonth});
  conds.Use(QStringLiteral("mi_MA20"), QString());
  run(kTwoDepts, true);
  const QStringList r = QString::fromStdString(rows()).split(QStringLiteral(" | "));
  // Nine rows as without titles, plus one title per department. The first department takes title,
  // two months, total and cancelling row, indexes 0 to 4, so the second title stands at 5. The
  // assertion stops the test before an index could run past the list.
  ASSERT_EQ(r.size(), 11);
  EXPECT_EQ(r[0], "16384:dept 1:0");
  EXPECT_EQ(r[5], "16384:dept 2:0");
  rep->First();
  EXPECT_EQ(s("agr_LvlCodePath"), u8("بخش (D1)"));
  // Unlike a total, a title has the deeper level's key filled, here 1, the month of the
  // department's first source row.
  EXPECT_EQ(s("agr_LevelData1"), "1");
}

// A single level is also the deepest one, so there are no totals or cancelling rows, and no outer
// group whose name the title could show.
TEST_F(WARCalcerTest, WithOneLevelOneTitleWithAnEmptyNameComesFirst) {
  levels({walMonth});
  conds.Use(QStringLiteral("mi_MA20"), QString());
  run(kByMonth, true);
  EXPECT_EQ(rows(), QStringList({"16384::0", "0:month 1:115", "0:month 2:8", "0:month 3:2"})
                        .join(QStringLiteral(" | "))
                        .toStdString());
}

TEST_F(WARCalcerTest, RowsWithoutADepartmentGroupUnderKeyZeroNamedAfterTheLevel) {
  lv.Add()->Kind = walDept;
  // The level has to keep rows without a value here, or the group under test would have no reason
  // to appear.
  lv.Items(0)->HideNulls = false;
  conds.Use(QStringLiteral("mi_MA20"), QString());
  run({{1, 0, 3}, {1, 0, 4}, {1, 1, 5}});
  EXPECT_EQ(rows(), QStringList({u8("0:بدون بخش:7"), "0:dept 1:5"}).join(QStringLiteral(" | ")).toStdString());
  rep->First();
  // The key is written as 0 although the source column is null, which keeps this group apart from
  // a total row, where a deeper level's key is itself null.
  EXPECT_EQ(s("agr_LevelData0"), "0");
  EXPECT_EQ(s("agr_Code"), "");
}

TEST_F(WARCalcerTest, NoSourceRowsLeaveTheReportEmpty) {
  levels({walDept, walMonth});
  conds.Use(QStringLiteral("mi_MA20"), QString());
  // Titles are asked for as well, to show that no title is written when there is no group to
  // follow it.
  run({}, true);
  EXPECT_EQ(rep->RecordCount(), 0);
}

// Column 0 takes department 1, column 1 (Exclusive, same field and
// operation) what column 0 did not take; the row sum counts each row once.
TEST_F(WARCalcerTest, AnExclusiveColumnCountsARowOnlyWhenNoEarlierColumnTookIt) {
  levels({walMonth});
  // Flags in the parameters are written -1 for true; DeptNum counts only because SingleDept is on.
  conds.Use(QStringLiteral("mi_MA20"), QStringLiteral("<_VQXML SingleDept=\"-1\" DeptNum=\"1\"/>"));
  conds.Use(QStringLiteral("mi_MA20"), QStringLiteral("<_VQXML Exclusive=\"-1\"/>"));
  // This column takes all 115 of month 1 but stays out of the row sum, which is therefore 15 + 100
  // = 115 and not 230.
  conds.Use(QStringLiteral("mi_MA20"), QStringLiteral("<_VQXML DontUseInRecSum=\"-1\"/>"));
  run(kByMonth);
  rep->First();
  EXPECT_DOUBLE_EQ(n(QStringLiteral("afld_0")), 15);
  EXPECT_DOUBLE_EQ(n(QStringLiteral("afld_1")), 100);
  EXPECT_DOUBLE_EQ(n(QStringLiteral("afld_2")), 115);
  EXPECT_DOUBLE_EQ(n(QStringLiteral("agr_LineSum")), 115);
}

// Rows a column's conditions reject count as 0 for maximum and minimum.
TEST_F(WARCalcerTest, AggregateOperationsOverAGroupOfOneMonth) {
  levels({walMonth});
  // Month 1 holds 10 and 5 of department 1 in unit "11" and 100 of department 2 in unit "12". The
  // minimum over department 1 is 0 and not 5, because the rejected 100 enters as 0. Unit codes are
  // bounded at both ends inclusively: 12 to 19 keeps the 100, an end of 11 keeps 10 + 5 = 15.
  struct {
    const char* params;
    double expected;
  } cases[] = {
      {"<_VQXML AggOp=\"1\"/>", 3},
      {"<_VQXML AggOp=\"2\"/>", 115 / 3.0},
      {"<_VQXML AggOp=\"3\"/>", 100},
      {"<_VQXML AggOp=\"4\"/>", 5},
      {"<_VQXML AggOp=\"4\" SingleDept=\"-1\" DeptNum=\"1\"/>", 0},
      {"<_VQXML AggOp=\"3\" HasStMonth=\"-1\" StMonth=\"2\"/>", 0},
      {"<_VQXML AggOp=\"0\" HasEndMonth=\"-1\" EndMonth=\"1\"/>", 115},
      {"<_VQXML OUCodePat=\"1?\"/>", 115},
      {"<_VQXML OUCodePat=\"*2\"/>", 100},
      {"<_VQXML OUStCode=\"12\" OUEndCode=\"19\"/>", 100},
      {"<_VQXML OUEndCode=\"11\"/>", 15},
      {"<_VQXML OUCodePat=\"9\"/>", 0},
  };
  for (const auto& c : cases)
    conds.Use(QStringLiteral("mi_MA20"), QString::fromLatin1(c.params));
  // Equal columns would share one output field and shift the numbers after them, so afld_i belongs
  // to cases[i] only while every case has made a column of its own.
  ASSERT_EQ(conds.Count(), int(std::size(cases)));
  run(kByMonth);
  rep->First();
  for (int i = 0; i < conds.Count(); ++i)
    EXPECT_NEAR(n(QStringLiteral("afld_%1").arg(i)), cases[i].expected, 1e-9) << cases[i].params;
}

// The row cells read integer and amount columns a stretch at a time and
// give what the fields give, on every row of stretches short and long,
// with nulls, edited rows and a filter; other types through the field.
TEST(WARRowCellsTest, EveryRowsCellsAreThoseOfItsFields) {
  TClientDataSet ds;
  const TFieldType types[] = {TFieldType::ftInteger, TFieldType::ftSmallint, TFieldType::ftLargeint,
                              TFieldType::ftCurrency, TFieldType::ftFloat, TFieldType::ftDateTime};
  for (size_t i = 0; i < std::size(types); ++i)
    ds.FieldDefs().Add(QStringLiteral("f%1").arg(i), types[i]);
  ds.CreateDataSet();
  // 1030 rows make two full stretches of 512 and a third of 6, and 147 stretches of 7 with one row
  // over, so a partly filled last stretch is read in both.
  for (int r = 0; r < 1030; ++r) {
    ds.Append();
    for (size_t i = 0; i < std::size(types); ++i) {
      // Nulls fall on every seventh row, one row earlier in each following column, so a row seldom
      // has the same state in all columns.
      if ((r + int(i)) % 7 == 3)
        continue;  // null
      // The sign alternates by row, which gives the filter on f1 rows to drop. For the integer
      // columns the remainder stays within ±29999 and so fits a smallint: row 5 of f1 gives
      // -39596, stored as -9596.
      const int64_t v = (r % 2 ? -1 : 1) * (int64_t(r) * 7919 + int64_t(i));
      TField* f = ds.Fields()[int(i)];
      if (types[i] == TFieldType::ftLargeint)
        f->SetAsLargeInt(v * 4000000001LL);
      else if (types[i] == TFieldType::ftCurrency)
        f->SetAsCurrency(Currency::fromRaw(v * 12345 + 1));
      else if (types[i] == TFieldType::ftFloat)
        f->SetAsFloat(double(v) / 3);
      else if (types[i] == TFieldType::ftDateTime)
        f->SetAsDateTime(45000 + double(r) / 24);
      else
        f->SetAsInteger(int(v % 30000));
    }
    ds.Post();
  }
  // An edit after the rows were made is read as the field reads it.
  ds.SetRecNo(600);
  // Record 600 lies inside the second stretch of 512, and both fields changed here held a value
  // before, so a stale read would show.
  ds.Edit();
  ds.Fields()[0]->SetAsInteger(-77);
  ds.Fields()[3]->Clear();
  ds.Post();
  for (bool filtered : {false, true}) {
    ds.SetFilter(QStringLiteral("f1 > 0"));
    ds.SetFiltered(filtered);
    for (int stretch : {1, 7, 512}) {
      // The cells are made anew for each filter state and stretch length, after the filter is set,
      // so their row numbers count the rows the dataset then shows.
      TWARRowCells cells(ds, stretch);
      std::vector<TWARCell> c;
      for (int i = 0; i < ds.Fields().Count(); ++i)
        c.push_back(cells.Cell(ds.Fields()[i]));
      EXPECT_EQ(cells.Cell(ds.Fields()[2]).Slot, c[2].Slot) << "one slot per field";
      int r = 0, nulls = 0;
      for (ds.First(); !ds.Eof(); ds.Next()) {
        // Row numbers start at 1 and must move in step with the dataset's cursor, because the
        // field compared below reads the current record.
        cells.SetRow(++r);
        for (int i = 0; i < ds.Fields().Count(); ++i) {
          const TField* f = ds.Fields()[i];
          const std::string at = "row " + std::to_string(r) + " field " + std::to_string(i) + " stretch " +
                                 std::to_string(stretch) + (filtered ? " filtered" : "");
          ASSERT_EQ(cells.IsNull(c[size_t(i)]), f->IsNull()) << at;
          nulls += f->IsNull();
          // Compared without tolerance: with false the cell gives just what AsFloat gives, with
          // true, tried below on amounts, the Currency widened to long double.
          ASSERT_EQ(cells.AsNumber(c[size_t(i)], false), (long double)f->AsFloat()) << at;
          // The large integers go beyond 32 bits and date-times are not whole numbers, so
          // AsInteger is not compared for these two.
          if (types[i] != TFieldType::ftLargeint && types[i] != TFieldType::ftDateTime)
            ASSERT_EQ(cells.AsInteger(c[size_t(i)]), f->AsInteger()) << at;
          if (types[i] == TFieldType::ftCurrency)
            ASSERT_EQ(cells.AsNumber(c[size_t(i)], true), f->AsCurrency().toLongDouble()) << at;
        }
      }
      EXPECT_EQ(r, ds.RecordCount());
      // Makes sure that null cells were really met, in the filtered pass as well.
      EXPECT_GT(nulls, 0);
    }
  }
  TWARRowCells none(ds);
  // A field that is not there still yields a usable cell, which reads as null and as 0, so a
  // reader needs no check of its own for an absent column.
  const TWARCell absent = none.Cell(nullptr);
  none.SetRow(1);
  EXPECT_TRUE(none.IsNull(absent));
  EXPECT_EQ(none.AsInteger(absent), 0);
}

TEST(WARCondsTest, EqualColumnsShareOneOutputFieldAndSwitchedOffAttributesAreNotCompared) {
  TWARConds conds(false);
  // The cases build on one another, since a number is given out when a column is first met. Field
  // names match without regard to case, an empty text equals an empty element, DeptNum is ignored
  // while SingleDept is off, and -1 and 1 both mean on. Nine calls thus leave six columns.
  struct {
    const char* field;
    const char* params;
    const char* out;
  } cases[] = {
      {"mi_MA20", "", "afld_0"},
      {"mi_MA20", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML/>", "afld_0"},
      {"MI_MA20", "<_VQXML DeptNum=\"4\"/>", "afld_0"},
      {"mi_MA20", "<_VQXML AggOp=\"1\"/>", "afld_1"},
      {"mi_MA20", "<_VQXML SingleDept=\"-1\" DeptNum=\"4\"/>", "afld_2"},
      {"mi_MA20", "<_VQXML SingleDept=\"-1\" DeptNum=\"5\"/>", "afld_3"},
      {"mi_MA20", "<_VQXML SingleDept=\"1\" DeptNum=\"5\"/>", "afld_3"},
      {"mi_MA21", "", "afld_4"},
      {"mi_MA20", "<_VQXML OUCodePat=\"1*\"/>", "afld_5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(conds.Use(QLatin1String(c.field), QLatin1String(c.params))->OutFieldName, QLatin1String(c.out))
        << c.field << " " << c.params;
  EXPECT_EQ(conds.Count(), 6);
}

TEST(WARCondsTest, AParameterTextThatIsNoDocumentIsRefused) {
  TWARConds conds(false);
  try {
    conds.Use(QStringLiteral("mi_MA20"), QStringLiteral("<_VQXML AggOp="));
    FAIL() << "accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Sys Error: invalid column parameters of field mi_MA20 (TWARCond).");
  }
  // A refused text must leave no column behind, or later columns would be numbered one too high.
  EXPECT_EQ(conds.Count(), 0);
}

TEST(WARModelTest, UnitCodePatterns) {
  // The pattern has to cover the whole code. "?" stands for exactly one character, so "1?1" takes
  // 101 but not 1011 and "?" refuses an empty code; "*" stands for any run, even none. A dot or
  // bracket is an ordinary character.
  struct {
    const char* code;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"101", "1*", true}, {"101", "*1", true},  {"101", "1?1", true}, {"1011", "1?1", false}, {"", "*", true},
      {"", "?", false},    {"12", "1*2*", true}, {"201", "1*", false}, {"1.1", "1.?", true},   {"a[b", "a[?", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WARCodeMatches(QLatin1String(c.code), QLatin1String(c.pattern)), c.matches) << c.code << " " << c.pattern;
}

TEST(WARModelTest, PayrollYearsOfMonthNumbers) {
  // Years have no index 0: months 1 to 12 are year 1, 13 starts year 2, and backwards -1 to -12
  // are year -1 and -13 starts -2.
  struct {
    int month, index;
  } indexes[] = {{1, 1}, {12, 1}, {13, 2}, {24, 2}, {25, 3}, {-1, -1}, {-12, -1}, {-13, -2}};
  for (const auto& c : indexes)
    EXPECT_EQ(TWARLevelBind::YearIndexOf(c.month), c.index) << c.month;
  const QString lrm(QChar(0x200E)), rlm(QChar(0x200F));
  // Index 1 is the base year itself, so 2 is 1401 and -1 is 1399. With a base month set the year
  // spans two calendar years and the second is cut to two digits: index 100 gives 1499 and 1500,
  // written "1499-00". The right-to-left mark is added only for the solar calendar.
  struct {
    int index, baseMonth;
    bool solar;
    QString text;
  } texts[] = {
      {1, 0, true, lrm + rlm + "1400"},    {2, 0, false, lrm + "1401"},      {-1, 0, true, lrm + rlm + "1399"},
      {1, 6, true, lrm + rlm + "1400-01"}, {100, 6, false, lrm + "1499-00"},
  };
  for (const auto& c : texts) {
    TWARContext ctx;
    ctx.WBaseYear = 1400;
    ctx.WBaseMonth = c.baseMonth;
    ctx.SolarCalendar = c.solar;
    EXPECT_EQ(TWARLevelBind::YearText(c.index, ctx), c.text) << c.index;
  }
}

TEST(WARModelTest, LevelKindCaptions) {
  // The position in this list is the kind's number, so the order matters: month is 3 and
  // department 5, as in the agr_Kind values.
  const char* captions[] = {"اعضاي يک فيلد معينکننده",
                            "حساب يک فيلد معينکننده",
                            "تفصيلي يک فيلد معينکننده",
                            "ماه و سال",
                            "سال",
                            "بخش",
                            "واحد سازماني",
                            "مرکز مصرف کالا يا انجام خدمات (پپ)",
                            "تفصيلي (پپ)",
                            "پرسنل"};
  for (int kind = 0; kind < int(std::size(captions)); ++kind)
    EXPECT_EQ(WARLevelKindCaption(kind), u8(captions[kind])) << kind;
  // Ten is the first number past the list; a kind outside it gives an empty caption and no error.
  EXPECT_EQ(WARLevelKindCaption(10), "");
  EXPECT_EQ(WARLevelKindCaption(-1), "");
}

TEST(WARModelTest, LevelCaptionsDescriptionsAndSortExpressions) {
  TWARLevels levels(nullptr, false);
  TWARContext ctx;
  // The not-null condition does not follow HideNulls: month returns one with the flag off,
  // department none with it on. A year sorts by month number, as ascending months already keep
  // each year together. Two description parts are joined by " / ".
  struct {
    int kind, ouMode;
    bool hideNulls, hideKindStr;
    const char* caption;
    const char* description;
    const char* sort;
    const char* notNull;
  } cases[] = {
      {walEnum, 0, true, false, "فيلد معين کننده يافت نشد.", "فقط موارد داراي اطلاعات", "mi_MA12Code",
       "mi_MA12 is not null"},
      {walEnumAcc, 0, true, true, "فيلد معين کننده يافت نشد.", "فقط موارد داراي اطلاعات / توصيف سطح نمايش داده نشود.",
       "mi_MA12AccCode", "ENMA12.en_AccKey is not null"},
      {walMonth, 0, false, true, "ماه و سال", "توصيف سطح نمايش داده نشود.", "mi_Month", "mi_Key is not null"},
      {walYear, 0, false, false, "سال", "", "mi_Month", "mi_Key is not null"},
      {walDept, 0, true, false, "بخش", "فقط موارد داراي اطلاعات", "IsNull(DptMA.dpt_Code, DptFI.dpt_Code)", ""},
      {walOrgUnit, 0, true, false, "واحد سازماني عملياتي", "فقط موارد داراي اطلاعات",
       "IsNull(OUMA.ou_Code, OUFI.ou_Code)", ""},
      {walOrgUnit, 1, true, false, "واحد سازماني سطح 3", "فقط موارد داراي اطلاعات",
       "IsNull(OUMA.ou_Code, OUFI.ou_Code)", ""},
      {walIC, 0, true, false, "مرکز مصرف کالا يا انجام خدمات (پپ)", "فقط موارد داراي اطلاعات", "fi_ICCode",
       "fi_ICKey is not null"},
      {walFixDet, 0, true, false, "تفصيلي (پپ)", "فقط موارد داراي اطلاعات", "ab_DetCode_Fix", "fi_DetKey is not null"},
  };
  for (const auto& c : cases) {
    TWARLevel* l = levels.Add();
    l->Kind = c.kind;
    l->OUMode = c.ouMode;
    l->HideNulls = c.hideNulls;
    l->HideKindStr = c.hideKindStr;
    // Nothing here defines field 12, so the enumeration levels show the not-found caption, while
    // their sort and not-null expressions are still built from the number.
    l->EnumFieldNum = 12;
    TWARLevelBind b(*l, false, ctx);
    EXPECT_EQ(b.GetCaption(), u8(c.caption)) << c.kind;
    EXPECT_EQ(b.GetDescription(), u8(c.description)) << c.kind;
    EXPECT_EQ(b.SortExpression(), QLatin1String(c.sort)) << c.kind;
    EXPECT_EQ(b.NotNullCondition(), QLatin1String(c.notNull)) << c.kind;
  }
}

}  // namespace

// Record managers over a row with the columns of the payroll tables: what
// a program sees of each data type, what its writes store, the clear mark
// of a main record and the code maps behind determinants and units.
#include "payroll/language/tests/WDoubles.h"
#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

using namespace wtest;

namespace {

// The column count comes from the first row, read with at(0), so an empty list throws instead of
// giving a table without columns. Names exist for three positions; a fourth column would be named
// c2 again.
TWQueryDataSet::TRows intRows(const std::vector<std::vector<int>>& rows) {
  TWQueryDataSet::TRows out;
  for (size_t i = 0; i < rows.at(0).size(); ++i)
    out.Columns.push_back(column(i == 0 ? "c0" : i == 1 ? "c1" : "c2", TFieldType::ftInteger));
  for (const auto& r : rows) {
    QVariantList row;
    for (int v : r)
      row.append(v);
    out.Rows.push_back(row);
  }
  return out;
}

// Member order matters: the env and the field managers are built on tables, and main is given the
// addresses of fix and wr, so those are declared first and destroyed last. A row set put into
// tables is what the env's code maps read, which lets a test change the data before the first
// lookup.
struct RecMngrFixture : ::testing::Test {
  TTables tables;
  TMemEnv env{tables};
  TMemFieldMngr fix{WFixFieldDefClass, tables};
  TMemFieldMngr wr{WWRFieldDefClass, tables};
  TMemFieldMngr main{WMainFieldDefClass, tables, &fix, &wr};
  TMemFieldMngr trans{WTransFieldDefClass, tables};

  void SetUp() override {
    // The rows are key, group and code. Code 2 stands in both groups, as key 12 in group 3 and as
    // key 21 in group 4, so a lookup that ignored the group would give a wrong answer in the tests
    // below.
    tables.Rows[QStringLiteral("en_Key, en_GroupKey, en_Code from _WEnums")] =
        intRows({{11, 3, 1}, {12, 3, 2}, {21, 4, 2}});
    tables.Rows[QStringLiteral("cu_Num, cu_Code from _CurrUnits")] = intRows({{1, 840}, {2, 978}});
    tables.Rows[QStringLiteral("ut_Num, ut_Code from _Units")] = intRows({{5, 10}});
  }
  // The cast down to TMemFieldMngr is unchecked, so m must be one of the fixture's managers. The
  // number, not the key, is what the column name ends with: number 4 in wr goes with fi_WR4.
  template <class D>
  D* define(TWFieldMngr& m, int key, int num, int type, int group = 0) {
    return DefineField<D>(static_cast<TMemFieldMngr&>(m), key, num, type, group);
  }
};

}  // namespace

TEST_F(RecMngrFixture, ValuesReadAndWriteByDataType) {
  define<TWFixFieldDef>(fix, 1, 1, wdtAmount);
  define<TWFixFieldDef>(fix, 2, 2, wdtEnum, 3);
  define<TWFixFieldDef>(fix, 3, 3, wdtDate);
  define<TWFixFieldDef>(fix, 4, 4, wdtDateTime);
  define<TWFixFieldDef>(fix, 5, 5, wdtText);
  define<TWFixFieldDef>(fix, 6, 6, wdtCurrUnit);
  define<TWFixFieldDef>(fix, 7, 7, wdtInteger);  // no column in the row
  define<TWFixFieldDef>(fix, 8, 8, wdtQuantity);
  TClientDataSet row;
  AddRowColumns(row, {{"fi_FI1", TFieldType::ftCurrency},
                      {"fi_FI2", TFieldType::ftInteger},
                      {"fi_FI3", TFieldType::ftDateTime},
                      {"fi_FI4", TFieldType::ftDateTime},
                      {"fi_FI5", TFieldType::ftWideString},
                      {"fi_FI6", TFieldType::ftInteger},
                      // As a server's row holds an amount: its ten-thousandths.
                      {"fi_FI8", TFieldType::ftLargeint}});
  TWFixRecMngr rec(&row, &fix, &env);
  auto col = [&row](const char* name) { return row.FieldByName(QString::fromLatin1(name)); };
  row.Edit();
  // The column holds 1234.5 while a program reads the amount in hundredths: 1234.5 * 100 = 123450.
  col("fi_FI1")->SetAsCurrency(Currency::fromDouble(1234.5));
  col("fi_FI5")->SetAsString(QStringLiteral("123"));
  row.Post();
  EXPECT_DOUBLE_EQ(rec.GetValue(1), 123450);
  EXPECT_EQ(rec.GetValue(5), 0) << "a text field is no number to a program";

  // Each case writes value through the manager, compares the column with stored, then reads the
  // field back and compares with seen. A code that matches nothing (0.5, 7 or 2e9 for the
  // determinant) still makes SetValue return true; it clears the column and reads back as 0. Code
  // 2 of group 3 is stored as its key 12 and seen as 2 again.
  const struct {
    const char* what;
    int num;
    double value;
    const char* column;
    QVariant stored;  // null: the column is cleared
    double seen;
  } cases[] = {
      {"an amount", 1, 123450, "fi_FI1", 1234.5, 123450},
      {"an amount's cents", 1, 7, "fi_FI1", 0.07, 7},
      {"a determinant's code", 2, 2, "fi_FI2", 12, 2},
      {"half a code", 2, 0.5, "fi_FI2", QVariant(), 0},
      {"a code the group lacks", 2, 7, "fi_FI2", QVariant(), 0},
      {"a code beyond the range", 2, 2e9, "fi_FI2", QVariant(), 0},
      {"a date keeps its day", 3, 45000.7, "fi_FI3", 45000.0, 45000},
      {"a zero date", 3, 0, "fi_FI3", QVariant(), 0},
      {"a date-time", 4, 45000.5, "fi_FI4", 45000.5, 45000.5},
      {"a date-time next to zero", 4, 1e-8, "fi_FI4", QVariant(), 0},
      {"a currency unit's code", 6, 978, "fi_FI6", 2, 978},
      {"a quantity in a server's row", 8, 1.25, "fi_FI8", 12500, 1.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(rec.SetValue(c.num, c.value));
    // SetValue opens the row for editing itself and leaves the posting to its caller. The Post at
    // the end of the loop brings the row back to browsing, so that the next case tests this anew.
    EXPECT_EQ(row.State(), TDataSetState::dsEdit);
    const TField* f = col(c.column);
    if (c.stored.isNull())
      EXPECT_TRUE(f->IsNull());
    else
      EXPECT_DOUBLE_EQ(f->AsFloat(), c.stored.toDouble());
    EXPECT_DOUBLE_EQ(rec.GetValue(c.num), c.seen);
    row.Post();
  }
  EXPECT_FALSE(rec.SetValue(5, 1)) << "a text field";
  EXPECT_FALSE(rec.SetValue(7, 1)) << "a field the row has no column of";
  EXPECT_FALSE(rec.SetValue(99, 1)) << "no such field";
  rec.ReadOnly = true;
  EXPECT_FALSE(rec.SetValue(1, 5));
  // The refused 5 left the row alone: the last accepted write to field 1 was the 7 of the second
  // case.
  EXPECT_DOUBLE_EQ(rec.GetValue(1), 7);
  Currency raw;
  bool isNull = false;
  // GetCurr hands out the column's own amount, 0.07, where GetValue gives its hundredths, 7.
  rec.GetCurr(1, raw, isNull);
  EXPECT_FALSE(isNull);
  EXPECT_EQ(raw, Currency::fromDouble(0.07));
  // Starting from 5 shows that GetInt really sets the result to 0 for a field without a column,
  // besides reporting null.
  int64_t whole = 5;
  rec.GetInt(7, whole, isNull);
  EXPECT_TRUE(isNull);
  EXPECT_EQ(whole, 0);
}

// The manager does not look at the row's mark to decide whether to reset it; it goes by what it
// has learned itself. The test takes it through three states: before a clear, after ClearValues,
// and after ResetIsClear made it forget.
TEST_F(RecMngrFixture, AMainRecordIsClearAfterClearValuesUntilAValueIsWritten) {
  define<TWMainFieldDef>(main, 1, 1, wdtAmount);
  define<TWMainFieldDef>(main, 2, 2, wdtInteger);
  TClientDataSet row;
  AddRowColumns(row, {{"mi_MA1", TFieldType::ftCurrency},
                      {"mi_MA2", TFieldType::ftInteger},
                      {"mi_IsClear", TFieldType::ftInteger},
                      {"mi_Dept", TFieldType::ftInteger}});
  auto col = [&row](const char* name) { return row.FieldByName(QString::fromLatin1(name)); };
  row.Edit();
  col("mi_MA2")->SetAsInteger(4);
  col("mi_IsClear")->SetAsInteger(0);
  col("mi_Dept")->SetAsInteger(3);
  row.Post();
  TWMainRecMngr rec(wrkMain, &row, &main, &env);
  // Unknown until a clear: a write leaves the mark alone.
  EXPECT_TRUE(rec.SetValue(1, 100));
  row.Post();
  // The mark is set behind the manager's back, directly in the row. The next SetValue therefore
  // leaves it at 1, although the record now has a value.
  row.Edit();
  col("mi_IsClear")->SetAsInteger(1);
  row.Post();
  EXPECT_TRUE(rec.SetValue(1, 200));
  EXPECT_EQ(col("mi_IsClear")->AsInteger(), 1);
  // ClearValues nulls the columns of the defined fields and sets the mark, but keeps mi_Dept,
  // which belongs to no defined field. From here on the manager knows the record is clear, so the
  // next write turns the mark to 0.
  rec.ClearValues();
  EXPECT_TRUE(col("mi_MA1")->IsNull());
  EXPECT_TRUE(col("mi_MA2")->IsNull());
  EXPECT_EQ(col("mi_Dept")->AsInteger(), 3);
  EXPECT_EQ(col("mi_IsClear")->AsInteger(), 1);
  EXPECT_TRUE(rec.SetValue(2, 5));
  EXPECT_EQ(col("mi_IsClear")->AsInteger(), 0);
  rec.ClearValues();
  rec.ResetIsClear();
  EXPECT_TRUE(rec.SetValue(2, 6));
  EXPECT_EQ(col("mi_IsClear")->AsInteger(), 1) << "the known field was forgotten";
}

TEST_F(RecMngrFixture, ReferencedMainFieldsCopyTheRawValues) {
  auto* amount = define<TWFixFieldDef>(fix, 1, 1, wdtAmount);
  auto* count = define<TWWRFieldDef>(wr, 1, 4, wdtInteger);
  auto* fromFix = define<TWMainFieldDef>(main, 1, 10, wdtAmount);
  // RefKind chooses which pointer counts: 1 goes with RefFixField and 2 with RefWRField. The third
  // main field gets neither, so CopyRefFields must pass it by.
  fromFix->RefKind = 1;
  fromFix->RefFixField = static_cast<TWFixFieldDef*>(amount);
  auto* fromWR = define<TWMainFieldDef>(main, 2, 11, wdtInteger);
  fromWR->RefKind = 2;
  fromWR->RefWRField = static_cast<TWWRFieldDef*>(count);
  define<TWMainFieldDef>(main, 3, 12, wdtInteger);
  TClientDataSet fixRow, mainRow;
  // Both source managers stand on this one row. fi_WR4 is left null on purpose, to test that
  // copying a null replaces the 9 already in mi_MA11.
  AddRowColumns(fixRow, {{"fi_FI1", TFieldType::ftCurrency}, {"fi_WR4", TFieldType::ftInteger}});
  AddRowColumns(
      mainRow,
      {{"mi_MA10", TFieldType::ftCurrency}, {"mi_MA11", TFieldType::ftInteger}, {"mi_MA12", TFieldType::ftInteger}});
  fixRow.Edit();
  // Four decimals are used so that a copy rounded to hundredths on the way, 1234.57, would fail
  // the comparison.
  fixRow.FieldByName(QStringLiteral("fi_FI1"))->SetAsCurrency(Currency::fromDouble(1234.5678));
  fixRow.Post();
  mainRow.Edit();
  mainRow.FieldByName(QStringLiteral("mi_MA11"))->SetAsInteger(9);
  mainRow.FieldByName(QStringLiteral("mi_MA12"))->SetAsInteger(8);
  mainRow.Post();
  TWFixRecMngr fixRec(&fixRow, &fix, &env);
  TWWRRecMngr wrRec(&fixRow, &wr, &env);
  TWMainRecMngr rec(wrkMain, &mainRow, &main, &env);
  rec.CopyRefFields(fixRec, wrRec);
  EXPECT_EQ(mainRow.FieldByName(QStringLiteral("mi_MA10"))->AsCurrency(), Currency::fromDouble(1234.5678));
  EXPECT_TRUE(mainRow.FieldByName(QStringLiteral("mi_MA11"))->IsNull()) << "a null source clears";
  EXPECT_EQ(mainRow.FieldByName(QStringLiteral("mi_MA12"))->AsInteger(), 8) << "not referenced";
}

TEST_F(RecMngrFixture, ACodeMapThatFailedToLoadIsReadAgain) {
  // The first read fails and must not leave an empty map behind as if it were loaded. The second
  // call reads again and succeeds, and the later determinant lookups use that map, which is why
  // the query is counted twice at the end: one failure and one success.
  tables.FailuresLeft = 1;
  EXPECT_ANY_THROW(env.EnumCodeByKey(12, 3));
  EXPECT_EQ(env.EnumCodeByKey(12, 3), 2);
  // The arguments are code and group here, but key and group in EnumCodeByKey. Code 2 in group 4
  // gives 21; code 3 does not exist in group 3 and gives 0.
  EXPECT_EQ(env.EnumKeyByCode(2, 4), 21);
  EXPECT_EQ(env.EnumKeyByCode(3, 3), 0);
  EXPECT_EQ(env.EnumCodeByKey(0, 3), 0);
  EXPECT_EQ(env.CurrNumByCode(978), 2);
  EXPECT_EQ(env.UnitCodeByNum(5), 10);
  EXPECT_EQ(env.UnitCodeByNum(-5), 0);
  // Each map read once.
  EXPECT_EQ(
      tables.Asked.count(QStringLiteral("en_Key, en_GroupKey, en_Code from _WEnums order by en_GroupKey, en_Key")), 2);
}

TEST_F(RecMngrFixture, EventFieldsAreCheckedForKindAndRights) {
  auto* own = define<TWTransFieldDef>(trans, 1, 1, wdtInteger);
  own->TransKindKey = 1;
  auto* restricted = define<TWTransFieldDef>(trans, 2, 2, wdtInteger);
  restricted->TransKindKey = 2;
  restricted->Restricted = true;
  TUserInf none, granted;
  // The right is granted for transaction kind 2, the kind of the restricted field.
  granted.AddAuxItem(std::make_unique<TUserAuxInf>(false, auxWTransKinds, 2, QString()));
  TWTRRecMngr kind1(1, nullptr, nullptr, &trans, &env), kind2(2, nullptr, nullptr, &trans, &env);
  // Error 13 is a field of another kind, even for a user with the right, 14 a number that is not
  // defined, and 15 a restricted field without the right. Null rights count as no rights, and 0
  // means the field may be used.
  const struct {
    TWTRRecMngr* rec;
    int num;
    const TUserInf* rights;
    int error;
  } cases[] = {{&kind1, 1, &none, 0},  {&kind1, 2, &granted, 13}, {&kind1, 99, &granted, 14},
               {&kind2, 2, &none, 15}, {&kind2, 2, nullptr, 15},  {&kind2, 2, &granted, 0}};
  for (const auto& c : cases) {
    // The -1 makes sure CheckField also writes the 0 of an accepted field.
    int error = -1;
    c.rec->CheckField(c.num, c.rights, error);
    EXPECT_EQ(error, c.error) << c.num;
  }
  // The manager was built with null datasets, so opening it must raise an exception, and asking
  // for the end afterwards must still work.
  EXPECT_THROW(kind1.Open(1, 45000, 45030), Exception);
  EXPECT_TRUE(kind1.Eof());
}

TEST_F(RecMngrFixture, OtherMonthsMainRecordsAreReadOnceAndBoundMonthByMonth) {
  define<TWMainFieldDef>(main, 1, 12, wdtAmount);
  TWQueryDataSet::TRows rows;
  rows.Columns.push_back(column("mi_MA12", TFieldType::ftCurrency));
  rows.Columns.push_back(column("mi_Month", TFieldType::ftInteger));
  // Months 38 and 40 have records and 39 has none, so the gap inside the range 37 to 41 can be
  // tested as well as its ends.
  rows.Rows.push_back({QVariant::fromValue(Currency::fromDouble(12.5)), 38});
  rows.Rows.push_back({QVariant::fromValue(Currency::fromDouble(3.25)), 40});
  tables.Rows[QStringLiteral("mi_MA12, mi_Month from _WMainInf")] = rows;
  // The manager gets the value column alone and adds mi_Month itself, since SeekMonth needs it to
  // find a record.
  TWAuxMainRecMngr aux(QStringLiteral("mi_MA12"), &main, &env);
  EXPECT_EQ(aux.SelectText(), QStringLiteral("mi_MA12, mi_Month from _WMainInf where (mi_FixKey = ?) and "
                                             "(mi_Month >= ?) and (mi_Month <= ?) order by mi_Month"));
  EXPECT_FALSE(aux.SeekMonth(38)) << "nothing is read before LocateMonths";
  aux.LocateMonths(7, 37, 41);
  EXPECT_EQ(tables.AskedParams.back(), (QVariantList{7, 37, 41}));
  const qsizetype asked = tables.Asked.size();
  // The months go forward, back from 41 to 38, out of the range to 42 and back in again, so a
  // search that could just move ahead would fail. 12.5 is seen as 1250, and a failed seek must not
  // leave the previous month's value behind.
  const struct {
    int month;
    bool found;
    double value;  // a month without a record reads 0
  } seeks[] = {{37, false, 0}, {38, true, 1250}, {39, false, 0}, {40, true, 325},
               {41, false, 0}, {38, true, 1250}, {42, false, 0}, {40, true, 325}};
  for (const auto& c : seeks) {
    EXPECT_EQ(aux.SeekMonth(c.month), c.found) << c.month;
    EXPECT_DOUBLE_EQ(aux.GetValue(12), c.value) << c.month;
  }
  EXPECT_EQ(tables.Asked.size(), asked) << "binding a month reads nothing more";
  ASSERT_TRUE(aux.SeekMonth(38));
  // Another month's record is for reading: the write is refused, and ClearValues leaves the 12.5
  // in place.
  EXPECT_FALSE(aux.SetValue(12, 5));
  aux.ClearValues();
  EXPECT_DOUBLE_EQ(aux.GetValue(12), 1250);
  aux.LocateMonths(8, 1, 2);
  EXPECT_EQ(tables.AskedParams.back(), (QVariantList{8, 1, 2}));
}

// A manager keeps the columns it found only while they stand: its dataset's
// fields made anew (other columns, another order), or another dataset,
// are looked up again.
TEST_F(RecMngrFixture, ColumnsAreFoundAgainWhenTheFieldsAreMadeAnew) {
  define<TWFixFieldDef>(fix, 1, 1, wdtInteger);
  define<TWFixFieldDef>(fix, 2, 2, wdtInteger);
  TClientDataSet row, other;
  TWFixRecMngr rec(&row, &fix, &env);
  // In the third case the two columns change places; a remembered position would read 9 for field
  // 1 instead of 4. The fourth case moves to another dataset and the fifth returns to the first
  // one with other columns, so neither the dataset nor its old fields may be relied on.
  const struct {
    TClientDataSet* ds;
    std::vector<std::pair<const char*, int>> columns;  // name and value, in order
    double fi1, fi2;                                   // what the program sees
  } cases[] = {
      {&row, {{"fi_FI1", 5}, {"fi_FI2", 7}}, 5, 7},
      {&row, {{"fi_FI2", 8}}, 0, 8},
      {&row, {{"fi_FI2", 9}, {"fi_FI1", 4}}, 4, 9},
      {&other, {{"fi_FI1", 3}}, 3, 0},
      {&row, {{"fi_FI1", 6}}, 6, 0},
  };
  for (const auto& c : cases) {
    TClientDataSet& ds = *c.ds;
    ds.Close();
    ds.FieldDefs().Clear();
    std::vector<std::pair<const char*, TFieldType>> defs;
    for (const auto& [name, value] : c.columns)
      defs.push_back({name, TFieldType::ftInteger});
    AddRowColumns(ds, defs);
    ds.Edit();
    for (const auto& [name, value] : c.columns)
      ds.FieldByName(QString::fromLatin1(name))->SetAsInteger(value);
    ds.Post();
    rec.DataSet = &ds;
    EXPECT_EQ(rec.GetValue(1), c.fi1) << c.columns.size() << " columns";
    EXPECT_EQ(rec.GetValue(2), c.fi2) << c.columns.size() << " columns";
    // A value of 0 in fi2 marks the cases without an fi_FI2 column, where the write has to fail.
    // The Cancel that follows drops an accepted write before the dataset is closed again.
    EXPECT_EQ(rec.SetValue(2, 1), c.fi2 != 0);
    ds.Cancel();
  }
}

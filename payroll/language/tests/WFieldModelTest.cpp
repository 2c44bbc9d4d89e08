// The field model: the four definition classes read their rows by
// position from the select texts they compose, the manager keeps the
// table's order and finds fields by key and number, and a field's default
// and column follow its data type.
#include "payroll/language/tests/WDoubles.h"
#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

using namespace wtest;

namespace {

// Counts by the commas before the first " from ", so "a, b from t" gives 2. An expression with a
// comma of its own would be counted twice.
int columnCount(const QString& select) {
  return int(select.left(select.indexOf(QLatin1String(" from "))).split(u',').size());
}

// Personnel rows: key, number, name, data type and what else a case names.
std::map<int, QVariant> fixRow(int key, int num, const char* name, int type, std::map<int, QVariant> more = {}) {
  // Positions are those of the columns in the select text. These four overwrite whatever the case
  // gave for them, and position 3 stays null unless the case fills it.
  more[0] = key;
  more[1] = num;
  more[2] = QString::fromUtf8(name);
  more[4] = type;
  return more;
}

// Fresh managers over one set of tables for each test. The managers refer to the tables, and main
// points to fix and wr, so the order of the members matters. A test gives the rows first and then
// calls Load.
struct FieldModelFixture : ::testing::Test {
  TTables tables;
  TMemFieldMngr fix{WFixFieldDefClass, tables};
  TMemFieldMngr wr{WWRFieldDefClass, tables};
  TMemFieldMngr main{WMainFieldDefClass, tables, &fix, &wr};
  TMemFieldMngr trans{WTransFieldDefClass, tables};
};

}  // namespace

TEST(WFieldSelectTexts, EachClassComposesItsOwnTextReadByPosition) {
  // Both -1 and 0 ask for the whole table, and a positive key asks for one row. The column counts
  // are the widths the later tests pass to defRows.
  const struct {
    const char* what;
    QString all, one;
    int columns;
    const char *first, *last, *from;
  } cases[] = {
      {"personnel", TWFixFieldDef::GetSelectSQL(-1), TWFixFieldDef::GetSelectSQL(7), 39, "fd_Key, fd_Num, fd_Name",
       "fd_Note, fd_IsPickList, fd_PickList", " from _WFixDef "},
      {"monthly variables", TWWRFieldDef::GetSelectSQL(0), TWWRFieldDef::GetSelectSQL(7), 36,
       "wrd_Key, wrd_Num, wrd_Name, wrd_OName, wrd_DataType, wrd_EnumGroupKey",
       "wrd_DefDuration, wrd_Note, wrd_IsPickList, wrd_PickList", " from _WWRDef "},
      {"main", TWMainFieldDef::GetSelectSQL(-1), TWMainFieldDef::GetSelectSQL(7), 16, "md_Key, md_Num",
       "md_RemainInBP, md_Note, md_IsPickList, md_PickList", " from _WMainDef "},
      {"events", TWTransFieldDef::GetSelectSQL(-1), TWTransFieldDef::GetSelectSQL(7), 40,
       "trd_Key, trd_Num, trd_Name, trd_OName, trd_DataType, trd_StrLen, trd_EnumGroupKey, trd_CurrUnitFieldKey, "
       "trd_AmntUnitFieldKey, trd_TransKindKey, trd_Nullable",
       "trd_PickList, trk_Restricted", " from _WTransDef left outer join _WTransKinds on trk_Key = trd_TransKindKey "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(columnCount(c.all), c.columns);
    EXPECT_TRUE(c.all.startsWith(QLatin1String(c.first))) << c.all.toStdString();
    const QString head = c.all.left(c.all.indexOf(QLatin1String(" from ")));
    EXPECT_TRUE(head.endsWith(QLatin1String(c.last))) << head.toStdString();
    // The whole table is read in a set order, while the text for one key has a condition instead.
    EXPECT_TRUE(c.all.contains(QLatin1String(c.from) + QLatin1String("order by "))) << c.all.toStdString();
    EXPECT_TRUE(c.one.contains(QLatin1String(c.from) + QLatin1String("where "))) << c.one.toStdString();
    EXPECT_TRUE(c.one.endsWith(QLatin1String("Key = 7"))) << c.one.toStdString();
    // The text begins at the column list. The tables of the tests rely on this when they are keyed
    // by a start such as fd_Key.
    EXPECT_FALSE(c.all.startsWith(QLatin1String("select")));
  }
  EXPECT_EQ(TWMainFieldDef::GetSelectSQL(-1),
            QStringLiteral("md_Key, md_Num, md_Name, md_OName, md_DataType, md_EnumGroupKey, md_CurrUnitFieldKey, "
                           "md_AmntUnitFieldKey, md_Kind, md_RefKind, md_RefFixFieldKey, md_RefWRFieldKey, "
                           "md_RemainInBP, md_Note, md_IsPickList, md_PickList from _WMainDef order by md_Order"));
  // The personnel columns of the ranges and defaults, where the reader expects them.
  const QStringList fixCols =
      TWFixFieldDef::GetSelectSQL(-1).section(QLatin1String(" from "), 0, 0).split(QLatin1String(", "));
  // Rows are read by position, so a column put in earlier in the text would shift every later
  // value into the wrong member without any error from the query.
  EXPECT_EQ(fixCols.indexOf(QStringLiteral("fd_Kind")), 9);
  EXPECT_EQ(fixCols.indexOf(QStringLiteral("fd_MinCurr")), 16);
  EXPECT_EQ(fixCols.indexOf(QStringLiteral("fd_MinDateTime")), 22);
  EXPECT_EQ(fixCols.indexOf(QStringLiteral("fd_DefFloat")), 27);
  EXPECT_EQ(fixCols.indexOf(QStringLiteral("fd_DefStr")), 35);
  const QStringList wrCols =
      TWWRFieldDef::GetSelectSQL(-1).section(QLatin1String(" from "), 0, 0).split(QLatin1String(", "));
  EXPECT_EQ(wrCols.indexOf(QStringLiteral("wrd_Nullable")), 8);
  EXPECT_EQ(wrCols.indexOf(QStringLiteral("wrd_DefDuration")), 32);
}

TEST_F(FieldModelFixture, LoadKeepsTheTableOrderAndFindsByKeyAndNumber) {
  // The rows come in neither key nor number order, so the checks of Items show the table's own
  // order. Position 7 of the second row links it to the field with key 7. Both date fields carry
  // both pairs of limits, 18 and 19 for dates, 22 and 23 for date-times, to show which pair each
  // one takes.
  tables.Rows[QStringLiteral("fd_Key")] =
      defRows(39, {fixRow(7, 30, "ارز", wdtCurrUnit), fixRow(2, 10, "مبلغ ارزي", wdtCurrAmount, {{7, 7}}),
                   fixRow(5, 20, "تاريخ تولد", wdtDate, {{18, 40000.0}, {19, 45000.0}, {22, 1.5}, {23, 2.5}}),
                   fixRow(9, 40, "زمان ورود", wdtDateTime, {{18, 40000.0}, {19, 45000.0}, {22, 1.5}, {23, 2.5}})});
  fix.Load();
  ASSERT_EQ(fix.Count(), 4);
  EXPECT_EQ(fix.Items(0)->Key, 7);
  EXPECT_EQ(fix.Items(1)->Key, 2);
  EXPECT_EQ(fix.FindByNum(20)->Key, 5);
  EXPECT_EQ(fix.FindByKey(2)->Num, 10);
  // By decimal text, not by the first character only.
  EXPECT_EQ(fix.FindByNum(2), nullptr);
  // Zero, a negative number and an unused one give null, not an exception, so callers have to
  // check.
  for (int none : {0, -1, 99})
    EXPECT_EQ(fix.FindByNum(none), nullptr) << none;
  EXPECT_EQ(fix.FindByKey(0), nullptr);
  QString caption;
  fix.GetCaptionByKey(5, caption);
  EXPECT_EQ(caption, QStringLiteral("(20) تاريخ تولد"));
  // An unknown key empties the caption, which still held the text of field 5.
  fix.GetCaptionByKey(77, caption);
  EXPECT_TRUE(caption.isEmpty());
  // The key read from the row has become a pointer to the definition itself. A field whose row
  // names no unit gets null.
  EXPECT_EQ(fix.FindByKey(2)->CurrUnitField, fix.FindByKey(7));
  EXPECT_EQ(fix.FindByKey(2)->AmntUnitField, nullptr);
  // A date field's range from its own pair, a date-time field's from its own.
  EXPECT_EQ(fix.FindByKey(5)->MinDate, 40000.0);
  EXPECT_EQ(fix.FindByKey(9)->MinDate, 1.5);
  // A currency unit has no date range, so its limit stays 0.
  EXPECT_EQ(fix.FindByKey(7)->MinDate, 0.0);
  EXPECT_TRUE(fix.Items(0)->Nullable);  // null reads as the default
  QList<int> keys;
  fix.AppendKeys(keys);
  // The keys follow the table's order too, not their own.
  EXPECT_EQ(keys, (QList<int>{7, 2, 5, 9}));
  EXPECT_TRUE(tables.Asked.value(0).endsWith(QLatin1String("order by fd_Order")));
}

TEST_F(FieldModelFixture, AReferencedMainFieldAnswersFromItsReferenceAndAMissingOneAsItsOwn) {
  // This field is not nullable (position 10), has a pick list (37 and 38) and an integer default
  // of 7 (26). The main fields below are checked against these values.
  tables.Rows[QStringLiteral("fd_Key")] =
      defRows(39, {fixRow(1, 1, "گروه", wdtInteger, {{10, 0}, {37, 1}, {38, QStringLiteral("1\r2")}, {26, 7}})});
  // A table with columns but no rows. Without this entry the load would raise, as for a missing
  // table.
  tables.Rows[QStringLiteral("wrd_Key")] = defRows(36, {});
  // Position 9 is the kind of reference, with 1 for a personnel field by the key at 10 and 2 for a
  // monthly variable by the key at 11. Field 13 names key 55, which no row has, and field 14 has
  // no reference.
  tables.Rows[QStringLiteral("md_Key")] =
      defRows(16, {{{0, 1}, {1, 12}, {2, QStringLiteral("گروه")}, {4, wdtInteger}, {9, 1}, {10, 1}},
                   {{0, 2}, {1, 13}, {2, QStringLiteral("بي مرجع")}, {4, wdtInteger}, {9, 2}, {11, 55}, {14, 0}},
                   {{0, 3}, {1, 14}, {2, QStringLiteral("خود")}, {4, wdtInteger}}});
  // The personnel fields and monthly variables are loaded first, since the main fields refer to
  // them by key.
  fix.Load();
  wr.Load();
  main.Load();
  auto* ref = dynamic_cast<TWMainFieldDef*>(main.FindByNum(12));
  auto* missing = dynamic_cast<TWMainFieldDef*>(main.FindByNum(13));
  ASSERT_TRUE(ref && missing);
  EXPECT_EQ(ref->RefFixField, fix.FindByKey(1));
  EXPECT_TRUE(ref->IsRefField());
  // The main row leaves its own nullable and pick list values null, so these answers can come only
  // from the personnel field.
  EXPECT_FALSE(ref->GetNullable());
  EXPECT_TRUE(ref->GetIsPickList());
  QString picks;
  ref->GetPickList(picks);
  EXPECT_EQ(picks, QStringLiteral("1\r2"));
  EXPECT_EQ(missing->RefWRField, nullptr);
  // Being a reference depends on the kind and not on the pointer, so this one still counts
  // although nothing was found. Code that follows the pointer after IsRefField has to check it for
  // null.
  EXPECT_TRUE(missing->IsRefField());
  EXPECT_TRUE(missing->GetNullable());
  EXPECT_FALSE(missing->GetIsPickList());

  TClientDataSet row;
  row.FieldDefs().Add(QStringLiteral("mi_MA12"), TFieldType::ftInteger);
  row.FieldDefs().Add(QStringLiteral("mi_MA13"), TFieldType::ftInteger);
  row.CreateDataSet();
  // The values are assigned while the new row is still being edited, and it is never posted.
  row.Append();
  // The referenced field writes the personnel default of 7. The one with a missing reference has
  // no default to write, and its column stays null.
  ref->AssignDefault(*row.FieldByName(QStringLiteral("mi_MA12")));
  missing->AssignDefault(*row.FieldByName(QStringLiteral("mi_MA13")));
  EXPECT_EQ(row.FieldByName(QStringLiteral("mi_MA12"))->AsInteger(), 7);
  EXPECT_TRUE(row.FieldByName(QStringLiteral("mi_MA13"))->IsNull());
}

TEST_F(FieldModelFixture, DefaultsFollowTheDataType) {
  TClientDataSet row;
  row.FieldDefs().Add(QStringLiteral("v_Curr"), TFieldType::ftCurrency);
  row.FieldDefs().Add(QStringLiteral("v_Float"), TFieldType::ftFloat);
  row.FieldDefs().Add(QStringLiteral("v_Int"), TFieldType::ftInteger);
  row.FieldDefs().Add(QStringLiteral("v_Text"), TFieldType::ftWideString, 50);
  row.FieldDefs().Add(QStringLiteral("v_Date"), TFieldType::ftDateTime);
  row.CreateDataSet();
  // Amounts are divided by 100 on the way to the column: 250000 gives 2500 and 1234.5 gives
  // 12.345, while a quantity goes in unchanged. A zero or an empty text counts as no default, and
  // type 14 writes nothing although both of its numbers are set.
  const struct {
    const char* what;
    int type;
    double defFloat;
    int defInt;
    QString defStr;
    TDateTime defDate;
    const char* column;
    QVariant expected;  // null: untouched
  } cases[] = {
      {"an amount in machine scale", wdtAmount, 250000, 0, {}, 0, "v_Curr", 2500.0},
      {"a free amount", wdtFreeAmount, 1234.5, 0, {}, 0, "v_Curr", 12.345},
      {"a quantity as it is", wdtQuantity, 2.5, 0, {}, 0, "v_Curr", 2.5},
      {"a zero amount", wdtAmount, 0, 0, {}, 0, "v_Curr", QVariant()},
      {"a decimal", wdtFloat, 0.25, 0, {}, 0, "v_Float", 0.25},
      {"an integer", wdtInteger, 0, 12, {}, 0, "v_Int", 12},
      {"a text", wdtText, 0, 0, QStringLiteral("پيش فرض"), 0, "v_Text", QStringLiteral("پيش فرض")},
      {"an empty text", wdtText, 0, 0, {}, 0, "v_Text", QVariant()},
      {"a date", wdtDate, 0, 0, {}, 45000, "v_Date", 45000.0},
      {"a type beyond 13", 14, 99, 99, {}, 0, "v_Int", QVariant()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new row for each case starts with null columns, so a value from the case before cannot
    // pass for a default.
    row.Append();
    // The definition is never added to the manager and lives for one turn of the loop.
    TWFixFieldDef def(&fix);
    def.DataType = c.type;
    def.DefFloat = c.defFloat;
    def.DefInt = c.defInt;
    def.DefStr = c.defStr;
    def.DefDate = c.defDate;
    TField& f = *row.FieldByName(QString::fromLatin1(c.column));
    def.AssignDefault(f);
    // Texts are compared as texts; integers, dates and amounts are all read back as floats.
    if (c.expected.isNull())
      EXPECT_TRUE(f.IsNull());
    else if (c.expected.typeId() == QMetaType::QString)
      EXPECT_EQ(f.AsString(), c.expected.toString());
    else
      EXPECT_DOUBLE_EQ(f.AsFloat(), c.expected.toDouble());
    row.Cancel();
  }
  // A monthly variable has no text default: nothing is written.
  row.Append();
  TWWRFieldDef text(&wr);
  text.DataType = wdtText;
  text.AssignDefault(*row.FieldByName(QStringLiteral("v_Text")));
  EXPECT_TRUE(row.FieldByName(QStringLiteral("v_Text"))->IsNull());
}

TEST_F(FieldModelFixture, ColumnListsLeaveOutTextsOtherKindsAndUnreferencedFields) {
  // Position 9 of an event row is the key of its transaction kind, which BuildColumnList filters
  // by.
  auto trow = [](int key, int num, int type, int kind) {
    return std::map<int, QVariant>{{0, key}, {1, num}, {2, QStringLiteral("f")}, {4, type}, {9, kind}};
  };
  tables.Rows[QStringLiteral("trd_Key")] = defRows(
      40, {trow(1, 1, wdtAmount, 1), trow(2, 2, wdtText, 1), trow(3, 4, wdtInteger, 2), trow(4, 3, wdtEnum, 1)});
  trans.Load();
  // The columns are named by number and not by key: the row with key 4 gives wtr_TR3. Field 2 is
  // left out as a text, and a kind without fields gives an empty list and a count of 0.
  const struct {
    int recKind, kindKey;
    const char* expected;
    int count;
  } cases[] = {{wrkTrans, 1, "wtr_TR1, wtr_TR3", 2}, {wrkTrans, 2, "wtr_TR4", 1}, {wrkTrans, 9, "", 0}};
  for (const auto& c : cases) {
    QString text;
    // Starts at -1 so that the 0 expected for kind 9 has to be written by the call.
    int count = -1;
    trans.BuildColumnList(text, c.recKind, count, c.kindKey);
    EXPECT_EQ(text, QString::fromLatin1(c.expected)) << c.kindKey;
    EXPECT_EQ(count, c.count);
  }
  tables.Rows[QStringLiteral("fd_Key")] = defRows(39, {fixRow(1, 1, "a", wdtInteger)});
  tables.Rows[QStringLiteral("wrd_Key")] = defRows(36, {});
  tables.Rows[QStringLiteral("md_Key")] = defRows(16, {{{0, 1}, {1, 5}, {4, wdtAmount}, {9, 1}, {10, 1}},
                                                       {{0, 2}, {1, 6}, {4, wdtText}, {9, 1}, {10, 1}},
                                                       {{0, 3}, {1, 7}, {4, wdtFloat}}});
  fix.Load();
  wr.Load();
  main.Load();
  // The list is appended to the text already there, with a comma between. The count covers the
  // added columns alone, 1 here and not 2.
  QString text = QStringLiteral("mi_Key");
  int count = 0;
  main.BuildColumnList(text, wrkBPWRInf, count);
  // This record kind takes referenced fields only, so field 7 is missing, and field 6 is left out
  // as a text.
  EXPECT_EQ(text, QStringLiteral("mi_Key, bpwri_MA5"));
  EXPECT_EQ(count, 1);
  text.clear();
  main.BuildColumnList(text, wrkMain, count);
  // The main record takes field 7 as well, and the reference no longer decides.
  EXPECT_EQ(text, QStringLiteral("mi_MA5, mi_MA7"));
  // Cleared because the sums would otherwise follow the columns of the call before.
  text.clear();
  main.BuildSumList(text, count);
  EXPECT_EQ(text, QStringLiteral("bpi_MA5 = Sum(bpi_MA5), bpi_MA7 = Sum(bpi_MA7)"));
  EXPECT_EQ(count, 2);
}

TEST_F(FieldModelFixture, ARowThatCannotBeReadLeavesNoDefinitionBehind) {
  // Too few columns for the reader's positions.
  tables.Rows[QStringLiteral("fd_Key")] = defRows(5, {fixRow(1, 1, "a", wdtInteger)});
  // The five columns end at the data type, and the reader goes on to later positions. The
  // exception reaches the caller of Load, and the half-read definition is not kept in the list.
  EXPECT_ANY_THROW(fix.Load());
  EXPECT_EQ(fix.Count(), 0);
}

TEST_F(FieldModelFixture, TwoFieldsOfOneNumberFindOneOfThem) {
  tables.Rows[QStringLiteral("fd_Key")] = defRows(39, {fixRow(1, 8, "a", wdtInteger), fixRow(2, 8, "b", wdtInteger)});
  fix.Load();
  // Duplicate numbers do not stop the load. Which of the two is found is left open, so nothing
  // should depend on it.
  const TWFieldDef* found = fix.FindByNum(8);
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(found->Key == 1 || found->Key == 2);
}

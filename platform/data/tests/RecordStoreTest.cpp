#include "platform/data/RecordStore.h"
#include "platform/data/tests/TestData.h"
#include "platform/rtl/Variant.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

using vivur::data::RowLayout;
using vivur::data::RowRef;

namespace {

// Every kind of storage: fixed widths 1, 2, 4 and 8, texts, bytes and a
// dataset column that keeps no value, more than eight columns so that the
// null bitmap takes two bytes.
const std::vector<TFieldType> kTypes = {
    TFieldType::ftBoolean, TFieldType::ftSmallint, TFieldType::ftWord,       TFieldType::ftInteger,
    TFieldType::ftString,  TFieldType::ftDataSet,  TFieldType::ftLargeint,   TFieldType::ftFloat,
    TFieldType::ftBCD,     TFieldType::ftDateTime, TFieldType::ftWideString, TFieldType::ftBlob,
};

bool SameBlock(const RowRef& a, const RowRef& b) {
  return a.get()->size == b.get()->size &&
         std::memcmp(a.bytes() + sizeof(vivur::data::RowHeader), b.bytes() + sizeof(vivur::data::RowHeader),
                     a.get()->size - sizeof(vivur::data::RowHeader)) == 0;
}

}  // namespace

// A record built from one value per column is the very block an edit that
// gives every column builds, whatever is null, missing or converted.
TEST(RowLayout, ABlockFromValuesIsTheBlockOfAnEditGivingEveryColumn) {
  const RowLayout layout(kTypes);
  const QVariant null;
  struct Case {
    const char* name;
    std::vector<QVariant> values;
  };
  const std::vector<Case> cases = {
      {"all null", std::vector<QVariant>(kTypes.size())},
      {"none given", {}},
      {"every value",
       {true, 7, 65535, -5, QStringLiteral("abc"), null, qlonglong(1) << 40, 2.5,
        QVariant::fromValue(Currency::fromRaw(12345)), 45000.5, QStringLiteral("متن"), QByteArray("\x00\x01", 2)}},
      {"a few values, the rest null",
       {null, null, null, 42, null, null, null, null, null, null, QStringLiteral("x"), null}},
      {"values to convert",
       {1, QStringLiteral("12"), 3.0, QStringLiteral("-9"), 15, null, 8, 1, QStringLiteral("3.5"), 2, 99,
        QStringLiteral("b")}},
      {"fewer values than columns", {false, 1, 2}},
      {"empty texts and bytes",
       {null, null, null, null, QString(""), null, null, null, null, null, QString(""), QByteArray("")}},
      {"nulls of the very type a column keeps",
       {QVariant(QMetaType::fromType<bool>()), null, null, QVariant(QMetaType::fromType<int>()),
        QVariant(QMetaType::fromType<QString>()), null, QVariant(QMetaType::fromType<qlonglong>()),
        QVariant(QMetaType::fromType<double>()), QVariant(QMetaType::fromType<Currency>()),
        QVariant(QMetaType::fromType<double>()), QVariant(QMetaType::fromType<QString>()),
        QVariant(QMetaType::fromType<QByteArray>())}},
  };
  const std::vector<uint8_t> everyColumn(kTypes.size(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RowRef built = layout.build(c.values);
    const RowRef edited = layout.buildEdited(RowRef(), c.values, everyColumn);
    EXPECT_TRUE(SameBlock(built, edited));
    for (int col = 0; col < layout.count(); ++col) {
      if (layout.col(col).width < 0) {
        EXPECT_FALSE(layout.isNull(built, col));
        continue;
      }
      const QVariant given = size_t(col) < c.values.size() ? c.values[size_t(col)] : QVariant();
      EXPECT_EQ(layout.isNull(built, col), VarIsNull(FieldVariant(kTypes[size_t(col)], given))) << "column " << col;
      EXPECT_EQ(layout.get(built, col), FieldVariant(kTypes[size_t(col)], given)) << "column " << col;
    }
  }
}

// A record built from the columns an edit gave, in whatever order, is the
// block built from every column with the others null: values left in the
// other columns are not looked at.
TEST(RowLayout, ABlockFromTheGivenColumnsIgnoresEveryOtherColumn) {
  const RowLayout layout(kTypes);
  const QVariant null;
  // Values in every column, some to convert, one that would not convert
  // (column 3) and one out of range (column 1): only given ones count.
  const std::vector<QVariant> values = {true,
                                        40000,
                                        65535,
                                        QStringLiteral("abc"),
                                        QStringLiteral("text"),
                                        null,
                                        qlonglong(1) << 40,
                                        QStringLiteral("2.5"),
                                        QVariant::fromValue(Currency::fromRaw(12345)),
                                        45000.5,
                                        QStringLiteral("متن"),
                                        QByteArray("\x00\x01", 2)};
  struct Case {
    const char* name;
    std::vector<int32_t> given;
  };
  const std::vector<Case> cases = {
      {"none", {}},
      {"one fixed value", {6}},
      {"texts and bytes", {4, 10, 11}},
      {"fixed and variable values", {0, 2, 4, 6, 7, 8, 9, 10, 11}},
      {"in the order an edit gave them", {11, 7, 10, 0, 4, 9, 2}},
      {"the dataset column and columns beyond the row", {2, 5, 12, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<QVariant> only(values.size());
    for (int32_t col : c.given)
      if (size_t(col) < values.size())
        only[size_t(col)] = values[size_t(col)];
    EXPECT_TRUE(SameBlock(layout.build(values, c.given), layout.build(only)));
  }
  EXPECT_THROW(layout.build(values, {0, 3}), EConvertError);
  EXPECT_THROW(layout.build(values, {1}), ERangeError);
}

// An edit over a base that lists the columns it gave builds the very block
// of the same edit told only by its marks, whatever the columns: fixed ones
// set or cleared, the dataset column, a text among them, given in any order.
TEST(RowLayout, AnEditListingItsColumnsBuildsTheBlockOfTheEditByMarks) {
  const RowLayout layout(kTypes);
  const QVariant null;
  const RowRef base = layout.build(
      {true, 7, 65535, -5, QStringLiteral("abc"), null, qlonglong(1) << 40, 2.5,
       QVariant::fromValue(Currency::fromRaw(12345)), 45000.5, QStringLiteral("متن"), QByteArray("\x00\x01", 2)});
  const std::vector<QVariant> values = {false,
                                        QStringLiteral("12"),
                                        null,
                                        99,
                                        QStringLiteral("new"),
                                        null,
                                        null,
                                        QStringLiteral("3.5"),
                                        QVariant::fromValue(Currency::fromRaw(-1)),
                                        2,
                                        QStringLiteral("x"),
                                        QByteArray("b")};
  struct Case {
    const char* name;
    std::vector<int32_t> given;
  };
  const std::vector<Case> cases = {
      {"one fixed value", {3}},
      {"fixed values set and cleared, in the order given", {8, 2, 0, 6, 1}},
      {"every fixed column", {0, 1, 2, 3, 6, 7, 8, 9}},
      {"the dataset column", {5, 3}},
      {"a text among them", {3, 4, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> set(kTypes.size(), 0);
    for (int32_t col : c.given)
      set[size_t(col)] = 1;
    EXPECT_TRUE(SameBlock(layout.buildEdited(base, values, set, c.given), layout.buildEdited(base, values, set)));
  }
  // Values of the types their columns keep, a null one among them, are
  // written as they are: the block their conversions would give.
  std::vector<QVariant> held = values;
  held[1] = 12;
  held[2] = QVariant(QMetaType::fromType<int>());
  held[6] = qlonglong(-3);
  held[7] = 3.5;
  held[9] = 2.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("held values: ") + c.name);
    std::vector<uint8_t> set(kTypes.size(), 0);
    for (int32_t col : c.given)
      set[size_t(col)] = 1;
    EXPECT_TRUE(SameBlock(layout.buildEdited(base, held, set, c.given), layout.buildEdited(base, held, set)));
  }
  // A value that does not convert fails the edit; the base is as it was.
  std::vector<QVariant> bad = values;
  bad[3] = QStringLiteral("abc");
  std::vector<uint8_t> set(kTypes.size(), 0);
  set[3] = set[8] = 1;
  EXPECT_THROW(layout.buildEdited(base, bad, set, {8, 3}), EConvertError);
  EXPECT_EQ(layout.get(base, 3), QVariant(-5));
}

TEST(RowLayout, AValueThatDoesNotConvertRefusesTheBlock) {
  const RowLayout layout(kTypes);
  EXPECT_THROW(layout.build({QVariant(), QVariant(), QVariant(), QStringLiteral("abc")}), EConvertError);
  EXPECT_THROW(layout.build({QVariant(), 40000}), ERangeError);
}

// The edit buffer is kept between records: nothing of one record may show
// in the next, whether it was posted or cancelled, and outside an edit a
// field takes no value.
TEST(EditBuffer, EveryRecordStartsEmptyAfterAPostOrACancel) {
  auto ds = MakePeople({{1, QStringLiteral("Ali"), 10, 45000}});
  TField* id = ds->FieldByName(QStringLiteral("Id"));
  TField* name = ds->FieldByName(QStringLiteral("Name"));
  TField* amount = ds->FieldByName(QStringLiteral("Amount"));
  auto expectEmpty = [&] {
    EXPECT_TRUE(id->IsNull());
    EXPECT_TRUE(name->IsNull());
    EXPECT_TRUE(amount->IsNull());
  };

  ds->Append();
  expectEmpty();
  id->SetAsInteger(2);
  name->SetAsString(QStringLiteral("Sara"));
  amount->SetAsFloat(5);
  ds->Post();
  ds->Append();
  expectEmpty();
  id->SetAsInteger(3);
  name->SetAsString(QStringLiteral("Reza"));
  ds->Cancel();
  ds->Append();
  expectEmpty();
  id->SetAsInteger(4);
  ds->Post();
  EXPECT_EQ(Column(ds.get(), QStringLiteral("Name")), (QStringList{"Ali", "Sara", ""}));
  EXPECT_EQ(Column(ds.get(), QStringLiteral("Amount")), (QStringList{"10", "5", ""}));

  // An edit starts from the record's values; a cancel gives them back.
  ds->First();
  ds->Edit();
  EXPECT_EQ(name->AsString(), QStringLiteral("Ali"));
  name->SetAsString(QStringLiteral("Ali Reza"));
  ds->Cancel();
  EXPECT_EQ(name->AsString(), QStringLiteral("Ali"));
  ds->Edit();
  EXPECT_EQ(name->AsString(), QStringLiteral("Ali"));
  ds->Post();
  EXPECT_THROW(name->SetAsString(QStringLiteral("x")), EDatabaseError);
  EXPECT_EQ(Column(ds.get(), QStringLiteral("Name")), (QStringList{"Ali", "Sara", ""}));
}

// Loading records calculates each one's internal values in the edit
// buffer, one record over the other; a value calculated for one record
// shows neither in the records after it nor in the next record appended.
TEST(EditBuffer, AValueCalculatedForALoadedRecordStaysWithIt) {
  TClientDataSet source;
  source.AddField<TIntegerField>("N");
  source.CreateDataSet();
  for (int n : {3, 2, 4})
    source.AppendRecord({n});

  TClientDataSet ds;
  ds.AddField<TIntegerField>("N");
  auto* neg = ds.AddField<TIntegerField>("Neg", TFieldKind::fkInternalCalc);
  // Only odd numbers get a value.
  ds.OnCalcFields = [&](TDataSet* d) {
    if (d->FieldByName("N")->AsInteger() % 2)
      neg->SetAsInteger(-d->FieldByName("N")->AsInteger());
  };
  ds.SetData(source.Data());
  EXPECT_EQ(Column(&ds, "Neg"), (QStringList{"-3", "", ""}));
  ds.Append();
  EXPECT_TRUE(neg->IsNull());
  ds.FieldByName("N")->SetAsInteger(6);
  ds.Post();
  EXPECT_EQ(Column(&ds, "Neg"), (QStringList{"-3", "", "", ""}));
}

// Rows loaded from a packet are the blocks built from their values, also
// where the packet keeps a column as another type (converted on loading),
// leaves one out, or holds nulls and empty texts between the others.
TEST(RecordStore, RowsLoadedFromAPacketAreTheBlocksOfTheirValues) {
  using vivur::data::TRecordStore;
  auto col = [](const char* name, TFieldType t) {
    TPacketColumn c;
    c.Name = QString::fromLatin1(name);
    c.DataType = t;
    return c;
  };
  const std::vector<TPacketColumn> storeCols = {
      col("I", TFieldType::ftInteger),  col("T", TFieldType::ftWideString), col("N", TFieldType::ftWideString),
      col("F", TFieldType::ftFloat),    col("M", TFieldType::ftWideString), col("U", TFieldType::ftWideString),
      col("B", TFieldType::ftBlob)};
  // N and F arrive as integers, M not at all.
  TPacketTable t({col("U", TFieldType::ftWideString), col("I", TFieldType::ftInteger), col("T", TFieldType::ftWideString),
                  col("N", TFieldType::ftInteger), col("F", TFieldType::ftInteger), col("B", TFieldType::ftBlob)});
  // Per row: U, I, T, N, F, B as the packet holds them.
  const QList<QVariantList> rows = {
      {"after", 1, "first", 12, 3, QByteArray("\x01\x02", 2)},
      {QVariant(), QVariant(), "", QVariant(), 4, QVariant()},
      {"", 3, QVariant(), 345, QVariant(), QByteArray()},
      {"u", -4, "t", -7, -2, QByteArray("xyz")},
  };
  // Enough rows for the loader to take them in several batches, each row's
  // integer and text its own, so that a row filled from another shows.
  constexpr int kRows = 601;
  const auto rowAt = [&rows](int i) {
    QVariantList r = rows[i % rows.size()];
    if (!r[1].isNull())
      r[1] = r[1].toInt() + 10 * i;
    if (!r[0].isNull())
      r[0] = r[0].toString() + QString::number(i);
    return r;
  };
  for (int i = 0; i < kRows; ++i) {
    const QVariantList r = rowAt(i);
    const int at = t.AppendRow();
    for (int c = 0; c < int(r.size()); ++c)
      t.SetValue(at, c, r[c]);
  }
  TRecordStore store(storeCols, nullptr, -1);
  store.Load(t);
  ASSERT_EQ(store.RecCount(), kRows);
  for (int i = 0; i < kRows; ++i) {
    const QVariantList r = rowAt(i);
    const QVariant n = r[3].isNull() ? QVariant() : QVariant(r[3].toString());
    const QVariant f = r[4].isNull() ? QVariant() : QVariant(r[4].toDouble());
    const std::vector<QVariant> values = {r[1], r[2], n, f, QVariant(), r[0], r[5]};
    const RowRef& loaded = store.Rec(i).cur;
    EXPECT_TRUE(SameBlock(loaded, store.Layout().build(values))) << "row " << i;
    for (int c = 0; c < int(values.size()); ++c)
      EXPECT_EQ(store.Layout().get(loaded, c), FieldVariant(storeCols[c].DataType, values[c])) << "row " << i << " col " << c;
  }
}

// Loads large enough for their blocks to lie in a chunk mapped of its own,
// beside small ones on the heap: every row keeps its values through loads
// appended after it, and a cleared store loads again.
TEST(RecordStore, LargeLoadsKeepEveryRowBesideSmallOnesAndAfterAClear) {
  using vivur::data::TRecordStore;
  std::vector<TPacketColumn> cols(2);
  cols[0].Name = QStringLiteral("I");
  cols[0].DataType = TFieldType::ftInteger;
  cols[1].Name = QStringLiteral("T");
  cols[1].DataType = TFieldType::ftWideString;
  // A row's text is about 400 bytes: 12,000 rows pass 4 MB.
  const auto textOf = [](int i) { return QString(200, QChar(u'a' + i % 26)) + QString::number(i); };
  const auto packet = [&](int first, int count) {
    TPacketTable t(cols);
    t.AppendNullRows(count);
    for (int r = 0; r < count; ++r) {
      t.SetInt(r, 0, first + r);
      t.SetValue(r, 1, textOf(first + r));
    }
    return t;
  };
  TRecordStore store(cols, nullptr, -1);
  const auto expectRows = [&](int count) {
    ASSERT_EQ(store.RecCount(), count);
    for (int i = 0; i < count; ++i) {
      const RowRef& row = store.Rec(i).cur;
      ASSERT_EQ(store.Layout().get(row, 0), QVariant(i)) << "row " << i;
      ASSERT_EQ(store.Layout().get(row, 1), QVariant(textOf(i))) << "row " << i;
    }
  };
  // Large, small, large again: each load after the first begins a chunk.
  int total = 0;
  for (const int count : {12000, 3, 15000}) {
    store.Load(packet(total, count));
    total += count;
    expectRows(total);
  }
  EXPECT_GE(store.ArenaBytes(), size_t(total) * 400);
  store.Clear();
  EXPECT_EQ(store.ArenaBytes(), 0u);
  store.Load(packet(0, 12000));
  expectRows(12000);
}

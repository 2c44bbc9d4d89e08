/*
 * Checks that packets of rows, changes, apply results and packed values come back from their bytes
 * as they went in, and that damaged or foreign bytes are refused. Further tests cover how a field
 * value is converted to the type its column holds, and which values raise instead. The last two
 * build the same table twice, in bulk and row by row, and compare the encoded bytes, so a stray
 * null bit or leftover data shows up even where the cell values would look right.
 */
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/data/PacketRows.h"
#include "platform/data/tests/MixedRows.h"
#include "platform/rtl/Variant.h"

#include <gtest/gtest.h>

namespace {

// Columns and row counts are compared first, so that the loops index cells both tables have. Nulls
// are checked apart from values to tell a null from an empty or zero value. A failed ASSERT leaves
// only this helper, and the calling test goes on.
void ExpectSameTable(const TPacketTable& a, const TPacketTable& b) {
  ASSERT_EQ(a.Columns(), b.Columns());
  ASSERT_EQ(a.RowCount(), b.RowCount());
  for (int c = 0; c < a.ColumnCount(); ++c)
    for (int r = 0; r < a.RowCount(); ++r) {
      ASSERT_EQ(a.IsNull(r, c), b.IsNull(r, c)) << "row " << r << " col " << c;
      ASSERT_EQ(a.Value(r, c), b.Value(r, c)) << "row " << r << " col " << c;
    }
}

TPacketColumn PacketCol(const char* name, TFieldType t) {
  TPacketColumn c;
  c.Name = QLatin1String(name);
  c.DataType = t;
  return c;
}

}  // namespace

TEST(DataPacket, HundredThousandMixedRowsRoundTripThroughADataSet) {
  TPacketTable source = MakeMixedPacket(100000);
  QByteArray bytes = source.Encode();
  TClientDataSet ds;
  ds.SetData(bytes);
  EXPECT_EQ(ds.RecordCount(), 100000);
  QByteArray again = ds.Data();
  // Equal bytes are a stricter check than equal cells: loading into a dataset and reading back
  // must not reorder rows, alter column properties or change how nulls are written.
  EXPECT_EQ(again, bytes);
  ExpectSameTable(TPacketTable::Decode(again), source);
}

TEST(DataPacket, EveryTypeKeepsValuesNullsAndFieldProperties) {
  std::vector<TPacketColumn> cols;
  for (TFieldType t : {TFieldType::ftString, TFieldType::ftSmallint, TFieldType::ftInteger, TFieldType::ftWord,
                       TFieldType::ftBoolean, TFieldType::ftFloat, TFieldType::ftCurrency, TFieldType::ftBCD,
                       TFieldType::ftDate, TFieldType::ftTime, TFieldType::ftDateTime, TFieldType::ftBytes,
                       TFieldType::ftVarBytes, TFieldType::ftAutoInc, TFieldType::ftBlob, TFieldType::ftMemo,
                       TFieldType::ftGraphic, TFieldType::ftFixedChar, TFieldType::ftWideString,
                       TFieldType::ftLargeint, TFieldType::ftFMTBcd, TFieldType::ftWideMemo}) {
    // Each property departs from the rest on one type only, for example Required on ftInteger and
    // ReadOnly on ftAutoInc, so a property written to the wrong column would not go unseen.
    TPacketColumn c = PacketCol(FieldTypeName(t), t);
    c.DisplayLabel = QStringLiteral("برچسب ") + c.Name;
    c.Required = t == TFieldType::ftInteger;
    c.ReadOnly = t == TFieldType::ftAutoInc;
    c.Visible = t != TFieldType::ftBlob;
    c.ProviderFlags = t == TFieldType::ftAutoInc ? (pfInKey | pfInWhere) : DefaultProviderFlags;
    c.AutoGenerateValue = t == TFieldType::ftAutoInc ? TAutoRefreshFlag::arAutoInc : TAutoRefreshFlag::arNone;
    cols.push_back(c);
  }
  TPacketTable t(cols);
  t.Paging = TPacketPaging{101, 250, true};
  // The values match the types above by position, so a type added there needs a value at the same
  // place here; the size check catches a missing one. Several sit at the edge of their range, such
  // as 65535 for a word and the smallest and largest 64-bit numbers, and one byte value starts
  // with a zero byte.
  const QVariantList values = {QStringLiteral("abc"), -12, 2000000000, 65535, true, 3.25,
                               QVariant::fromValue(Currency::fromRaw(-123456789)),
                               QVariant::fromValue(Currency::fromRaw(INT64_MAX)), 45000.0, 0.5, 45000.75,
                               QByteArray("\x00\x01", 2), QByteArray("xyz"), 7, QByteArray(300, '\xff'),
                               QStringLiteral("memo\r\nline"), QByteArray("\xff\xd8jpeg"), QStringLiteral("FX"),
                               QStringLiteral("سلام دنیا"), qlonglong(INT64_MIN),
                               QVariant::fromValue(Currency::fromRaw(5)), QStringLiteral("یادداشت")};
  ASSERT_EQ(values.size(), int(cols.size()));
  t.AppendRow();
  t.AppendRow();  // all null
  for (int c = 0; c < t.ColumnCount(); ++c)
    t.SetValue(0, c, values[c]);
  TPacketTable back = TPacketTable::Decode(t.Encode());
  // Compared on its own because ExpectSameTable looks only at columns and cells.
  EXPECT_EQ(back.Paging, t.Paging);
  ExpectSameTable(back, t);
  for (int c = 0; c < t.ColumnCount(); ++c) {
    // The input is first converted to the column's type, since that is the form in which a cell
    // gives its value back.
    EXPECT_EQ(back.Value(0, c), FieldVariant(cols[c].DataType, values[c])) << cols[c].Name.toStdString();
    EXPECT_TRUE(back.IsNull(1, c));
  }
}

TEST(DataPacket, NestedDetailsTravelPerMasterRow) {
  TPacketColumn lines = PacketCol("Lines", TFieldType::ftDataSet);
  lines.Children = {PacketCol("LineNo", TFieldType::ftInteger), PacketCol("Text", TFieldType::ftWideString)};
  TPacketTable t({PacketCol("Id", TFieldType::ftInteger), lines});
  for (int m = 0; m < 3; ++m) {
    int r = t.AppendRow();
    t.SetInt(r, 0, m + 1);
    // Master m gets m details, so the three masters have 0, 1 and 2 of them.
    for (int k = 0; k < m; ++k) {
      // The detail row goes to the master appended last, and the number returned is its place in
      // the one table that holds the details of all masters. Details must therefore be added
      // before the next master row.
      int d = t.AppendDetailRow(1);
      t.Detail(1).SetInt(d, 0, k + 1);
      t.Detail(1).SetText(d, 1, QStringLiteral("خط %1-%2").arg(m).arg(k));
    }
  }
  TPacketTable back = TPacketTable::Decode(t.Encode());
  ASSERT_EQ(back.RowCount(), 3);
  EXPECT_EQ(back.DetailCount(0, 1), 0);
  EXPECT_EQ(back.DetailCount(2, 1), 2);
  // The single detail of the second master takes row 0, so those of the third start at row 1 and
  // its second detail is row 2.
  EXPECT_EQ(back.DetailFirst(2, 1), 1);
  EXPECT_EQ(back.Detail(1).Text(2, 1).toString(), QStringLiteral("خط 2-1"));
}

TEST(DataPacket, ForeignOrDamagedBytesAreRefused) {
  QByteArray good = MakeMixedPacket(50).Encode();
  QByteArray wrongMagic = good;
  wrongMagic[0] = 'X';
  QByteArray newerVersion = good;
  newerVersion[4] = char(DataPacketVersion + 1);
  QByteArray forgedRows = good;
  // The row count sits right after the schema; find it by re-encoding an
  // empty table with the same schema.
  TPacketTable empty(MakeMixedPacket(0).Columns());
  // An empty table ends with its four-byte row count, so with the same columns the count starts at
  // this offset in the full packet too.
  int rowCountAt = empty.Encode().size() - 4;
  // Raising the last byte of the count makes the packet claim more rows than its bytes can fill.
  // Decoding has to refuse that instead of reading on.
  forgedRows[rowCountAt + 3] = char(0x7f);
  // Too short and too long are both errors: one byte missing and one byte added are refused alike.
  // The last entry is a well-formed packet of another kind, a delta, which must not pass for a
  // table.
  const QByteArray cases[] = {QByteArray(), good.left(10), good.left(good.size() - 1), good + "x", wrongMagic,
                              newerVersion, forgedRows, TDelta().Encode()};
  for (const QByteArray& bytes : cases)
    EXPECT_THROW(TPacketTable::Decode(bytes), EPacketError) << bytes.size();
  TClientDataSet ds;
  EXPECT_THROW(ds.SetData(good.left(good.size() / 2)), EPacketError);
  // A refused packet must not leave the dataset open on half of its rows.
  EXPECT_FALSE(ds.Active());
}

TEST(DataPacket, DeltaKeepsStatusOldNewChangedAndNestedRows) {
  TPacketColumn lines = PacketCol("Lines", TFieldType::ftDataSet);
  lines.Children = {PacketCol("LineNo", TFieldType::ftInteger), PacketCol("Amount", TFieldType::ftBCD)};
  TDelta d;
  d.Columns = {PacketCol("Id", TFieldType::ftInteger), PacketCol("Name", TFieldType::ftWideString), lines};
  TDeltaRow m;
  m.RowId = 0;
  m.Status = TUpdateStatus::usModified;
  m.Old = {1, QStringLiteral("قدیم"), QVariant()};
  // A null in New can mean unchanged or set to null, and only the Changed flags tell them apart.
  // Here Name is really set to null, while Id is merely not sent, so Current gives the old value 1
  // for it.
  m.New = {QVariant(), QVariant(), QVariant()};
  m.Changed = {0, 1, 0};  // Name changed to null
  TDeltaRow ins;
  ins.RowId = 1;
  ins.Status = TUpdateStatus::usInserted;
  ins.New = {3, QVariant::fromValue(Currency(12))};
  TDeltaRow del;
  del.RowId = 2;
  del.Status = TUpdateStatus::usDeleted;
  del.Old = {1, QVariant::fromValue(Currency(5))};
  // Nested changes are filed under the index of their dataset column, 2, and keep their order and
  // their own statuses.
  m.Details.emplace_back(2, std::vector<TDeltaRow>{ins, del});
  d.Rows.push_back(m);

  TDelta back = TDelta::Decode(d.Encode());
  ASSERT_EQ(back.Rows.size(), 1u);
  const TDeltaRow& r = back.Rows[0];
  EXPECT_EQ(r.Status, TUpdateStatus::usModified);
  EXPECT_TRUE(r.IsChanged(1));
  EXPECT_FALSE(r.IsChanged(0));
  EXPECT_TRUE(r.Current(1).isNull());
  EXPECT_EQ(r.Current(0), QVariant(1));
  const std::vector<TDeltaRow>* det = r.DetailRows(2);
  ASSERT_NE(det, nullptr);
  ASSERT_EQ(det->size(), 2u);
  EXPECT_EQ((*det)[0].Status, TUpdateStatus::usInserted);
  EXPECT_EQ((*det)[0].Current(1).value<Currency>(), Currency(12));
  EXPECT_EQ((*det)[1].Status, TUpdateStatus::usDeleted);
  EXPECT_EQ((*det)[1].Old[0], QVariant(1));
  // The count includes nested rows: one master and its two details.
  EXPECT_EQ(back.RowCountDeep(), 3);
  EXPECT_THROW(TDelta::Decode(d.Encode().left(20)), EPacketError);
}

TEST(DataPacket, ApplyResultsAndPackedValuesRoundTrip) {
  TApplyResult res;
  // One row carries an error with its code and message, the other the values to hand back to the
  // sender, so both shapes pass through the encoding.
  res.Rows.push_back({4, true, 547, QStringLiteral("خطا"), {}});
  res.Rows.push_back({5, false, 0, QString(), {{QStringLiteral("Id"), 900}, {QStringLiteral("Amt"), QVariant::fromValue(Currency(3))}}});
  TApplyResult back = TApplyResult::Decode(res.Encode());
  ASSERT_EQ(back.Rows.size(), 2u);
  EXPECT_TRUE(back.Rows[0].Failed);
  EXPECT_EQ(back.Rows[0].ErrorCode, 547);
  EXPECT_EQ(back.Rows[1].Values[1].second.value<Currency>(), Currency(3));

  std::vector<TPackedValue> vals = {{QStringLiteral("a"), TFieldType::ftInteger, 1, 5},
                                    {QStringLiteral("b"), TFieldType::ftWideString, 1, QStringLiteral("متن")},
                                    {QStringLiteral("c"), TFieldType::ftUnknown, 2, QVariant()}};
  EXPECT_EQ(UnpackValues(PackValues(vals)), vals);
  // The length is given explicitly because the literal contains zero bytes, which would otherwise
  // end it early.
  EXPECT_THROW(UnpackValues(QByteArray("VVDP\x01\x00\x04\x00\xff\xff\xff\xff", 12)), EPacketError);
}

TEST(DataPacket, FieldValuesTakeTheTypeTheFieldHolds) {
  // Values already of the held type keep their value; other values are
  // converted, and a value outside a narrower type is still refused.
  const struct {
    TFieldType type;
    QVariant in, out;
  } cases[] = {
      {TFieldType::ftInteger, 7, 7},
      {TFieldType::ftInteger, qlonglong(8), 8},
      {TFieldType::ftInteger, 2.6, 3},
      {TFieldType::ftLargeint, qlonglong(1) << 40, qlonglong(1) << 40},
      {TFieldType::ftLargeint, 9, qlonglong(9)},
      {TFieldType::ftBoolean, true, true},
      {TFieldType::ftBoolean, 0, false},
      {TFieldType::ftDate, 45000.5, 45000.5},
      {TFieldType::ftFloat, 3, 3.0},
      {TFieldType::ftBCD, QVariant::fromValue(Currency::fromDouble(12.34)),
       QVariant::fromValue(Currency::fromDouble(12.34))},
      {TFieldType::ftCurrency, 5, QVariant::fromValue(Currency(5))},
      {TFieldType::ftSmallint, 12, 12},
  };
  // The type is compared before the value because QVariant treats numbers of different types as
  // equal: an int 9 would pass for a 64-bit 9 if only the values were compared.
  for (const auto& c : cases) {
    const QVariant got = FieldVariant(c.type, c.in);
    EXPECT_EQ(got.userType(), c.out.userType()) << FieldTypeName(c.type);
    EXPECT_EQ(got, c.out) << FieldTypeName(c.type);
  }
  // A smallint ends at 32767 and a word starts at 0, so both values raise rather than wrap around.
  EXPECT_THROW(FieldVariant(TFieldType::ftSmallint, 40000), ERangeError);
  EXPECT_THROW(FieldVariant(TFieldType::ftWord, -1), ERangeError);
  EXPECT_TRUE(FieldVariant(TFieldType::ftInteger, QVariant()).isNull());
}

TEST(DataPacket, ANullValueOfTheTypeAFieldHoldsIsNull) {
  // A variant made of a type and no value is null however it is typed, and
  // a field value made of it is plain null; a value of the type is kept.
  const struct {
    TFieldType type;
    QMetaType held;
    QVariant value;
  } cases[] = {
      {TFieldType::ftInteger, QMetaType::fromType<int>(), 4},
      {TFieldType::ftLargeint, QMetaType::fromType<qlonglong>(), qlonglong(5)},
      {TFieldType::ftBoolean, QMetaType::fromType<bool>(), true},
      {TFieldType::ftDateTime, QMetaType::fromType<double>(), 45000.25},
      {TFieldType::ftCurrency, QMetaType::fromType<Currency>(), QVariant::fromValue(Currency(6))},
      {TFieldType::ftWideString, QMetaType::fromType<QString>(), QStringLiteral("متن")},
      {TFieldType::ftBlob, QMetaType::fromType<QByteArray>(), QByteArray("\x00\x01", 2)},
  };
  for (const auto& c : cases) {
    // This variant has a type but holds no value, so it still counts as valid in Qt. The
    // conversion must turn it into a plain invalid variant, not into a zero or an empty text.
    const QVariant typedNull(c.held, nullptr);
    ASSERT_TRUE(VarIsNull(typedNull)) << FieldTypeName(c.type);
    EXPECT_FALSE(FieldVariant(c.type, typedNull).isValid()) << FieldTypeName(c.type);
    const QVariant kept = FieldVariant(c.type, c.value);
    EXPECT_EQ(kept.metaType(), c.held) << FieldTypeName(c.type);
    EXPECT_EQ(kept, c.value) << FieldTypeName(c.type);
  }
}

TEST(DataPacket, ValuesOutsideAColumnsTypeAreRefused) {
  TPacketTable t({PacketCol("S", TFieldType::ftSmallint), PacketCol("W", TFieldType::ftWord),
                  PacketCol("I", TFieldType::ftInteger)});
  t.AppendRow();
  EXPECT_THROW(t.SetValue(0, 0, 40000), ERangeError);
  EXPECT_THROW(t.SetValue(0, 1, -1), ERangeError);
  // 2 to the power of 40 does not fit 32 bits; cutting it down would silently store 0.
  EXPECT_THROW(t.SetValue(0, 2, qlonglong(1) << 40), ERangeError);
  EXPECT_THROW(t.SetValue(0, 2, QStringLiteral("abc")), EConvertError);
  // A refused value leaves the cell as it was, here still null from AppendRow.
  EXPECT_TRUE(t.IsNull(0, 0) && t.IsNull(0, 1) && t.IsNull(0, 2));
}

TEST(DataPacket, AnIntegerGoesOnlyIntoACellOfAColumnThatHoldsIntegers) {
  TPacketTable t({PacketCol("I", TFieldType::ftInteger), PacketCol("F", TFieldType::ftFloat),
                  PacketCol("D", TFieldType::ftDateTime), PacketCol("T", TFieldType::ftString),
                  PacketCol("B", TFieldType::ftBoolean), PacketCol("C", TFieldType::ftCurrency)});
  t.AppendRow();
  // Float, date and text cells are not stored as integers, so SetInt refuses them instead of
  // converting the number.
  for (int col : {1, 2, 3})
    EXPECT_THROW(t.SetInt(0, col, 5), EConvertError) << col;
  // With one row and six columns the valid places are row 0 and columns 0 to 5; each pair is one
  // step outside on one side.
  for (auto [row, col] : {std::pair{1, 0}, {-1, 0}, {0, 6}, {0, -1}})
    EXPECT_THROW(t.SetInt(row, col, 5), ERangeError) << row << ", " << col;
  // None of the refused calls may have cleared a null flag before it raised.
  for (int col = 0; col < t.ColumnCount(); ++col)
    EXPECT_TRUE(t.IsNull(0, col)) << col;
  t.SetInt(0, 0, -5);
  // A boolean cell keeps only whether the number is zero, so 7 reads back as 1.
  t.SetInt(0, 4, 7);
  // The raw amount needs more than 32 bits, so a cell cut to an int would show here.
  t.SetCurrency(0, 5, Currency::fromRaw(-123456789012LL));
  EXPECT_EQ(t.Int(0, 0), -5);
  EXPECT_EQ(t.Int(0, 4), 1);
  EXPECT_EQ(t.Curr(0, 5), Currency::fromRaw(-123456789012LL));
  EXPECT_FALSE(t.IsNull(0, 0) || t.IsNull(0, 4) || t.IsNull(0, 5));
  EXPECT_TRUE(t.IsNull(0, 1) && t.IsNull(0, 2) && t.IsNull(0, 3));
}

// Rows added as null blocks and the rest dropped: the same bytes as the
// rows added one at a time, also for rows appended afterwards.
TEST(DataPacket, DroppedRowsLeaveTheTableAsIfNeverAdded) {
  const std::vector<TPacketColumn> cols{PacketCol("I", TFieldType::ftInteger), PacketCol("T", TFieldType::ftWideString),
                                        PacketCol("B", TFieldType::ftBoolean), PacketCol("X", TFieldType::ftBlob),
                                        PacketCol("F", TFieldType::ftFloat)};
  // A row's values; every third text and every fourth number null.
  auto fill = [](TPacketTable& t, int r) {
    if (r % 4 != 0)
      t.SetInt(r, 0, r * 7);
    if (r % 3 != 0)
      t.SetText(r, 1, QStringLiteral("سطر %1").arg(r));
    t.SetInt(r, 2, r & 1);
    // The length follows the row number and can be zero: row 21 sets an empty value, which is not
    // the same as leaving the cell null.
    if (r % 5 == 1)
      t.SetBytes(r, 3, QByteArray(r % 7, char(r)));
    t.SetDouble(r, 4, r / 8.0);
  };
  // The pairs include no rows at all, everything dropped, nothing dropped (5 of 5), a cut on a
  // byte's end of the null bits (8 of 16) and cuts within a byte, such as 3 of 9, where the bits
  // of the dropped rows must go from a byte that stays.
  struct Case {
    int added, kept;
  } cases[] = {{0, 0}, {9, 0}, {9, 3}, {16, 8}, {5, 5}, {513, 509}, {1024, 517}};
  for (const Case& c : cases) {
    TPacketTable blocks(cols), rows(cols);
    // The whole block is added first and only the rows to be kept are filled, which leaves the
    // rest null until they are cut off.
    blocks.AppendNullRows(c.added);
    for (int r = 0; r < c.kept; ++r) {
      fill(blocks, r);
      rows.AppendRow();
      fill(rows, r);
    }
    TruncatePacketRows(blocks, c.kept);
    EXPECT_EQ(blocks.RowCount(), c.kept) << c.added << " " << c.kept;
    EXPECT_EQ(blocks.Encode(), rows.Encode()) << c.added << " " << c.kept;
    // A row added after the cut takes the place of a dropped one. Anything left behind by that
    // row, such as a null bit or a text offset, would make the bytes differ here.
    blocks.AppendRow();
    rows.AppendRow();
    fill(blocks, c.kept);
    fill(rows, c.kept);
    EXPECT_EQ(blocks.Encode(), rows.Encode()) << "appended after " << c.added << " " << c.kept;
    ExpectSameTable(TPacketTable::Decode(blocks.Encode()), rows);
  }
  // A block begun at every null-bit offset of a table with rows, ending
  // within the byte begun, on a byte's end and past it.
  for (int before = 0; before < 9; ++before)
    for (int added : {1, 6, 7, 8, 9, 17}) {
      // The rows before the block are also filled only after it was added, so text and blobs are
      // written into a table that already has later rows. Filling goes upwards from row 0 in both
      // tables.
      TPacketTable blocks(cols), rows(cols);
      for (int r = 0; r < before; ++r)
        blocks.AppendRow();
      blocks.AppendNullRows(added);
      for (int r = 0; r < before + added; ++r) {
        rows.AppendRow();
        fill(blocks, r);
        fill(rows, r);
      }
      EXPECT_EQ(blocks.Encode(), rows.Encode()) << added << " after " << before;
    }

  TPacketTable t(cols);
  t.AppendNullRows(3);
  // A count above the number of rows or below zero is refused, and the table keeps its three rows.
  EXPECT_THROW(TruncatePacketRows(t, 4), ERangeError);
  EXPECT_THROW(TruncatePacketRows(t, -1), ERangeError);
  EXPECT_EQ(t.RowCount(), 3);
  TPacketColumn nested = PacketCol("N", TFieldType::ftDataSet);
  nested.Children = {PacketCol("I", TFieldType::ftInteger)};
  TPacketTable withDetail({PacketCol("I", TFieldType::ftInteger), nested});
  withDetail.AppendRow();
  // A table with a nested column is refused even when all of its rows are to go, and its row
  // stays.
  EXPECT_THROW(TruncatePacketRows(withDetail, 0), EPacketError);
  EXPECT_EQ(withDetail.RowCount(), 1);
}

// Detail rows read apart into tables of their own and appended to their
// masters give the packet that rows appended one at a time give: masters
// with no, one and many details, at every null-bit offset.
TEST(DataPacket, DetailTablesAppendedToTheirMastersAsRowsAppendedOneByOne) {
  const std::vector<TPacketColumn> cols{PacketCol("I", TFieldType::ftInteger), PacketCol("T", TFieldType::ftWideString),
                                        PacketCol("X", TFieldType::ftBlob), PacketCol("F", TFieldType::ftFloat)};
  TPacketColumn nested = PacketCol("N", TFieldType::ftDataSet);
  nested.Children = cols;
  const std::vector<TPacketColumn> masterCols{PacketCol("K", TFieldType::ftInteger), nested};
  // A detail row's values; every third text and every fourth number null.
  auto fill = [](TPacketTable& t, int r, int v) {
    if (v % 4 != 0)
      t.SetInt(r, 0, v * 7);
    if (v % 3 != 0)
      t.SetText(r, 1, QStringLiteral("سطر %1").arg(v));
    if (v % 5 == 1)
      t.SetBytes(r, 2, QByteArray(v % 7, char(v)));
    t.SetDouble(r, 3, v / 8.0);
  };
  // The counts decide at which bit of a null byte each batch starts. With 8, 8, 3 they all start
  // on a byte's edge; with 13, 0, 600, 2 the 600 rows start at row 13, five bits into a byte, and
  // the last two at row 613, again five bits in.
  const std::vector<std::vector<int>> cases = {{0}, {3}, {0, 5}, {1, 7, 0, 9}, {8, 8, 3}, {13, 0, 600, 2}};
  for (const auto& counts : cases) {
    TPacketTable bulk(masterCols), single(masterCols);
    int v = 0;
    for (size_t m = 0; m < counts.size(); ++m) {
      // Both tables get the master first, as details are attached to the last master row present.
      for (TPacketTable* t : {&bulk, &single})
        t->SetInt(t->AppendRow(), 0, int(m));
      TPacketTable apart(cols);
      for (int i = 0; i < counts[m]; ++i, ++v) {
        fill(apart, apart.AppendRow(), v);
        fill(single.Detail(1), single.AppendDetailRow(1), v);
      }
      // The whole batch goes to the current master in one call, also when it is empty, and must be
      // appended before the next master is added.
      AppendDetailPacketRows(bulk, 1, std::move(apart));
      // The call leaves the table it was given without rows, so it cannot be appended a second
      // time by mistake.
      EXPECT_EQ(apart.RowCount(), 0);
    }
    EXPECT_EQ(bulk.Encode(), single.Encode()) << counts.size() << " masters";
    ExpectSameTable(TPacketTable::Decode(bulk.Encode()), single);
  }
  TPacketTable noMaster(masterCols);
  // Without a master row there is nothing to attach details to, so even an empty batch is refused.
  EXPECT_THROW(AppendDetailPacketRows(noMaster, 1, TPacketTable(cols)), ERangeError);
  TPacketTable master(masterCols);
  master.AppendRow();
  // The batch must have the columns of the nested table; a single text column where four of other
  // types are expected is refused.
  EXPECT_THROW(AppendDetailPacketRows(master, 1, TPacketTable({PacketCol("I", TFieldType::ftWideString)})),
               EPacketError);
  // Column 0 holds integers and has no nested table to append to.
  EXPECT_THROW(AppendDetailPacketRows(master, 0, TPacketTable(cols)), ERangeError);
}

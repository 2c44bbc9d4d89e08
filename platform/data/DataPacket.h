// Data packets and deltas: the binary forms in which rows travel between the
// client dataset, the application server and files.
//
// A data packet is columnar: per column a null bitmap and then either a run
// of fixed-width values, a run of lengths followed by the bytes (texts in
// UTF-16), or, for a dataset column, the detail row count of each master row
// followed by the detail table. A delta is row-major: per changed row its
// status, old values, the changed new values and the detail deltas. Both
// begin with a magic, a version and a kind, and are checked against the
// buffer's bounds when read.
#pragma once

#include "platform/data/DataTypes.h"
#include "platform/rtl/Currency.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

constexpr uint16_t DataPacketVersion = 1;

// Field properties the provider sends with each column.
struct TPacketColumn {
  QString Name;
  TFieldType DataType = TFieldType::ftUnknown;
  int Size = 0;
  int Precision = 0;
  bool Required = false;
  bool ReadOnly = false;
  bool Visible = true;
  TProviderFlags ProviderFlags = DefaultProviderFlags;
  TAutoRefreshFlag AutoGenerateValue = TAutoRefreshFlag::arNone;
  QString DisplayLabel{};
  std::vector<TPacketColumn> Children{};  // columns of a dataset column's detail rows

  bool operator==(const TPacketColumn&) const = default;
};

// Where a page of a longer result stands.
struct TPacketPaging {
  int FirstRecNo = 0;       // number of the packet's first record in the whole result, 0 unknown
  int TotalRecCount = -1;   // records of the whole result, -1 unknown
  bool MoreRecords = false; // the server has records after this packet
  bool operator==(const TPacketPaging&) const = default;
};

// Bytes per value of a type as stored: 1, 2, 4 or 8; 0 for variable-length
// values (texts, bytes, blobs); -1 for a dataset column.
int StorageWidth(TFieldType t);
// Texts are stored as UTF-16, other variable values as raw bytes.
bool IsTextStorage(TFieldType t);

class TPacketTable {
 public:
  TPacketTable();
  explicit TPacketTable(std::vector<TPacketColumn> columns);
  TPacketTable(TPacketTable&&) noexcept;
  TPacketTable& operator=(TPacketTable&&) noexcept;
  ~TPacketTable();

  const std::vector<TPacketColumn>& Columns() const { return columns_; }
  int ColumnCount() const { return int(columns_.size()); }
  int IndexOf(const QString& name) const;  // case-insensitive, -1 when absent
  int RowCount() const { return rows_; }

  TPacketPaging Paging;

  void Reserve(int rows);
  // Appends a row whose every value is null; returns its index.
  int AppendRow();

  bool IsNull(int row, int col) const;
  void SetNull(int row, int col);
  // Values by the column's type: integers, Boolean as 0/1, Currency raw,
  // dates and floats as double.
  void SetInt(int row, int col, int64_t v);
  void SetDouble(int row, int col, double v);
  void SetCurrency(int row, int col, Currency v) { SetInt(row, col, v.raw()); }
  void SetText(int row, int col, QStringView v);
  void SetBytes(int row, int col, const QByteArray& v);
  // Null or a value converted to the column's type; EConvertError when it
  // does not convert.
  void SetValue(int row, int col, const QVariant& v);

  int64_t Int(int row, int col) const;
  double Double(int row, int col) const;
  Currency Curr(int row, int col) const { return Currency::fromRaw(Int(row, col)); }
  QStringView Text(int row, int col) const;
  QByteArray Bytes(int row, int col) const;
  // Null, or the value as its field would give it (see TField::AsVariant).
  QVariant Value(int row, int col) const;

  // Detail rows of a dataset column: all masters' details in master order.
  TPacketTable& Detail(int col);
  const TPacketTable& Detail(int col) const;
  // Appends a detail row to the last master row; returns its detail index.
  int AppendDetailRow(int col);
  int DetailCount(int row, int col) const;
  int DetailFirst(int row, int col) const;

  QByteArray Encode() const;
  static TPacketTable Decode(const QByteArray& data);

  // Raw column access for bulk loaders and writers.
  struct Column;
  const Column& ColumnData(int col) const { return *data_[col]; }
  Column& MutableColumnData(int col) { return *data_[col]; }
  // Appends n rows whose every value is null, faster than AppendRow.
  void AppendNullRows(int n);

 private:
  friend struct PacketCodec;
  // Raises ERangeError for a cell outside the table.
  void check(int row, int col) const {
    if (unsigned(col) >= columns_.size() || unsigned(row) >= unsigned(rows_))
      outOfRange(row, col);
  }
  [[noreturn]] static void outOfRange(int row, int col);
  Column& mut(int row, int col);
  std::vector<TPacketColumn> columns_;
  std::vector<std::unique_ptr<Column>> data_;
  // Per column, worked out once: StorageWidth of its type, and that width
  // again where the column holds integers (0 where it holds none).
  std::vector<int8_t> widths_;
  std::vector<uint8_t> intWidths_;
  int rows_ = 0;
};

struct TPacketTable::Column {
  std::vector<uint8_t> nulls;  // bit set = null
  std::vector<uint8_t> fixed;  // width bytes per row
  std::vector<std::pair<uint32_t, uint32_t>> varSlots;  // variable values: offset, byte length
  std::vector<uint8_t> var;
  std::vector<uint32_t> detailCount;  // dataset column: detail rows per master row
  std::vector<uint32_t> detailFirst;
  std::unique_ptr<TPacketTable> detail;
  bool isNull(int row) const { return nulls[size_t(row) >> 3] & (1u << (row & 7)); }
};

// One row of a delta. Old holds every value of the row as it was read
// (modified, deleted and unmodified masters of changed details); New the
// values of an inserted row, or of a modified row the columns marked in
// Changed. Details are the detail deltas, by the index of the dataset column.
struct TDeltaRow {
  uint32_t RowId = 0;
  TUpdateStatus Status = TUpdateStatus::usUnmodified;
  std::vector<QVariant> Old;
  std::vector<QVariant> New;
  std::vector<uint8_t> Changed;
  std::vector<std::pair<int, std::vector<TDeltaRow>>> Details;

  bool IsChanged(int col) const { return col < int(Changed.size()) && Changed[col]; }
  // The value the row has now: the new one when changed, else the old one.
  QVariant Current(int col) const;
  const std::vector<TDeltaRow>* DetailRows(int col) const;
};

// True when the bytes carry a delta rather than a data packet.
bool IsDeltaPacket(const QByteArray& data);

struct TDelta {
  std::vector<TPacketColumn> Columns;
  std::vector<TDeltaRow> Rows;

  QByteArray Encode() const;
  static TDelta Decode(const QByteArray& data);
  int RowCountDeep() const;
};

// What the server answers for one delta row: an error (ErrorCode and
// Message; the row stays in the client's change log), or values the server
// generated for a row it applied (identity keys, defaults), which the client
// takes into the row.
struct TApplyRowResult {
  uint32_t RowId = 0;
  bool Failed = false;
  int ErrorCode = 0;
  QString Message;
  std::vector<std::pair<QString, QVariant>> Values;
};

struct TApplyResult {
  std::vector<TApplyRowResult> Rows;
  QByteArray Encode() const;
  static TApplyResult Decode(const QByteArray& data);
};

// A list of named, typed values (parameters), packed for a call.
struct TPackedValue {
  QString Name;
  TFieldType DataType = TFieldType::ftUnknown;
  uint8_t ParamType = 0;
  QVariant Value;
  bool operator==(const TPackedValue&) const = default;
};
QByteArray PackValues(const std::vector<TPackedValue>& values);
std::vector<TPackedValue> UnpackValues(const QByteArray& data);

// The variant form of a field type's values: int for small integers,
// integers, words and auto-increments, qlonglong for large integers, bool,
// double for floats, dates and times (TDateTime), Currency for currency, BCD
// and FMT BCD, QString for texts, QByteArray for bytes and blobs. Null stays
// null; EConvertError when the value does not convert.
QVariant FieldVariant(TFieldType t, const QVariant& v);
// The same, taking over a value already of the kept type instead of copying it.
QVariant FieldVariant(TFieldType t, QVariant&& v);

// Rows for a bulk write (DbConnection::bulkInsert, bulkUpdate): the values
// of each row in the order of the columns named once for all of them.
//
//   DbBulkRows rows({"tr_ArtKey", "tr_AccKey", "tr_Deb"});
//   rows.append({DbValue(art), DbValue(acc), DbValue(amount)});
//   conn.bulkInsert("_Transes", rows);
#pragma once

#include "platform/db/DbValue.h"

#include <QStringList>
#include <QVector>
#include <initializer_list>
#include <vector>

class DbBulkRows {
 public:
  explicit DbBulkRows(const QStringList& columns);

  const QStringList& columns() const { return columns_; }
  int columnCount() const { return int(columns_.size()); }
  int rowCount() const { return columns_.isEmpty() ? 0 : int(values_.size() / size_t(columns_.size())); }
  bool isEmpty() const { return values_.empty(); }
  // Case-insensitive; -1 when the rows have no such column.
  int indexOf(const QString& column) const;

  // Appends a row; EDbError when it has not one value per column.
  void append(const QVector<DbValue>& row);
  void append(std::initializer_list<DbValue> row);
  const DbValue& value(int row, int column) const { return values_[size_t(row) * size_t(columns_.size()) + size_t(column)]; }

  void reserve(int rows) { values_.reserve(size_t(rows) * size_t(columns_.size())); }
  void clear() { values_.clear(); }

 private:
  void checkWidth(qsizetype n) const;
  QStringList columns_;
  std::vector<DbValue> values_;
};

// Internal to the layer: where a bulk update's key columns stand in its
// rows; EDbError when one is missing or no other column would be set.
QVector<int> DbBulkKeyPositions(const QStringList& keyColumns, const DbBulkRows& rows);

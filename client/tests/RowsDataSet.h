// A dataset over rows held in a vector, for tests.
#pragma once

#include "platform/data/DataSet.h"

#include <vector>

// Rows in memory: what the routines under test need of a dataset. Columns
// 1, 2, 3 and 9 are text, the others integers.
class RowsDataSet : public TDataSet {
 public:
  explicit RowsDataSet(int columns) {
    for (int i = 0; i < columns; ++i) {
      if (i == 1 || i == 2 || i == 3 || i == 9)
        AddField<TStringField>(QStringLiteral("c%1").arg(i));
      else
        AddField<TIntegerField>(QStringLiteral("c%1").arg(i));
    }
  }
  std::vector<std::vector<QVariant>> rows;
  int closes = 0;
  QVariant GetFieldValue(const TField* f) const override {
    return row_ < 0 ? QVariant() : rows[size_t(row_)][size_t(f->Index())];
  }
  QVariant GetOldValue(const TField* f) const override { return GetFieldValue(f); }

 protected:
  void InternalOpen() override {}
  void InternalClose() override { ++closes; }
  int ViewCount() const override { return int(rows.size()); }
  void InternalSetPos(int pos) override { row_ = pos; }
  void InternalEdit() override {}
  void InternalInsert() override {}
  int InternalPost() override { return row_; }
  void InternalCancel() override {}
  void InternalDelete() override {}
  TBookmark InternalBookmark(int pos) const override { return QByteArray::number(pos); }
  int InternalBookmarkPos(const TBookmark& b) const override { return b.toInt(); }
  void StoreFieldValue(TField* f, QVariant&& v) override { rows[size_t(row_)][size_t(f->Index())] = std::move(v); }
  void CalculateFields() override {}
  void FilterChanged() override {}

 private:
  int row_ = -1;
};


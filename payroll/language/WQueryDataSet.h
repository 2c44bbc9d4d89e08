// A dataset over the rows of one select text: opening it asks Fetch for the
// columns and rows, which it then holds in memory; values written while
// editing stay in its rows (a program's results travel from there). The
// concrete managers and environments make their queries of this class:
// the server's over its connection, the tests' over their own rows.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QVariantList>
#include <vector>

class TWQueryDataSet : public TDataSet {
 public:
  struct TRows {
    std::vector<TFieldDef> Columns;
    std::vector<QVariantList> Rows;
  };

  TWQueryDataSet() = default;
  ~TWQueryDataSet() override;

  // The select text without "select"; "?" take Params in order.
  QString SQL;
  QVariantList Params;

  QVariant GetFieldValue(const TField* f) const override;
  QVariant GetOldValue(const TField* f) const override;
  // The current row keeps every value as the variant GetFieldValue gives:
  // a field's IsNull, AsCurrency and AsLargeInt read it in place.
  const QVariant* HeldFieldValue(const TField* f) const override;

 protected:
  virtual TRows Fetch(const QString& sql, const QVariantList& params) = 0;

  void InternalOpen() override;
  void InternalClose() override;
  int ViewCount() const override { return int(rows_.size()); }
  void InternalSetPos(int pos) override { row_ = pos; }
  void InternalEdit() override;
  void InternalInsert() override;
  int InternalPost() override;
  void InternalCancel() override;
  void InternalDelete() override;
  TBookmark InternalBookmark(int pos) const override { return QByteArray::number(pos); }
  int InternalBookmarkPos(const TBookmark& b) const override;
  void StoreFieldValue(TField* f, QVariant&& v) override;
  void CalculateFields() override {}
  void FilterChanged() override {}

 private:
  std::vector<QVariantList> rows_;
  QVariantList saved_;
  int row_ = -1;
};

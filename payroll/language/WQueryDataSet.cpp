/*
 * Serves a query's result from memory: opening fetches the rows, builds fields from the columns
 * and converts the values to the field types. row_ is the current index that reads and edits work
 * on, and -1 stands for no row. An edit keeps a copy of the row in saved_, which gives the old
 * values and the way back on cancel; posting just drops the copy.
 */
#include "payroll/language/WQueryDataSet.h"

#include "platform/data/DataPacket.h"

#include <QStringList>

TWQueryDataSet::~TWQueryDataSet() {
  // Closed here because a base destructor could no longer reach this class's InternalClose.
  if (Active())
    Close();
}

void TWQueryDataSet::InternalOpen() {
  TRows rows = Fetch(SQL, Params);
  // Columns are read by position: a repeated name (two aggregates of one
  // column) gets its position appended.
  QStringList names;
  for (size_t i = 0; i < rows.Columns.size(); ++i) {
    QString& name = rows.Columns[i].Name;
    // The comparison ignores case: columns Total and total at positions 0 and 1 become Total and
    // total_1.
    if (names.contains(name, Qt::CaseInsensitive))
      name += QStringLiteral("_%1").arg(i);
    names.append(name);
  }
  ClearFieldList();
  FieldDefs().Assign(rows.Columns);
  for (const TFieldDef& def : rows.Columns)
    CreateField(def);
  rows_ = std::move(rows.Rows);
  // Converted once here, so HeldFieldValue can hand out a pointer to the stored value.
  for (QVariantList& row : rows_)
    for (int i = 0; i < row.size() && i < int(rows.Columns.size()); ++i)
      row[i] = FieldVariant(rows.Columns[size_t(i)].DataType, row[i]);
  row_ = rows_.empty() ? -1 : 0;
}

void TWQueryDataSet::InternalClose() {
  rows_.clear();
  row_ = -1;
}

QVariant TWQueryDataSet::GetFieldValue(const TField* f) const {
  if (row_ < 0 || row_ >= int(rows_.size()))
    return QVariant();
  return rows_[size_t(row_)].value(f->Index());
}

const QVariant* TWQueryDataSet::HeldFieldValue(const TField* f) const {
  if (row_ < 0 || row_ >= int(rows_.size()))
    return nullptr;
  const QVariantList& row = rows_[size_t(row_)];
  const int i = f->Index();
  return i >= 0 && i < row.size() ? &row.at(i) : nullptr;
}

QVariant TWQueryDataSet::GetOldValue(const TField* f) const {
  if (State() == TDataSetState::dsEdit && f->Index() < saved_.size())
    return saved_[f->Index()];
  return GetFieldValue(f);
}

void TWQueryDataSet::InternalEdit() { saved_ = rows_[size_t(row_)]; }

void TWQueryDataSet::InternalInsert() {
  QVariantList row;
  for (int i = 0; i < Fields().Count(); ++i)
    row.append(QVariant());
  const int at = row_ < 0 ? 0 : row_;
  rows_.insert(rows_.begin() + at, row);
  row_ = at;
  saved_.clear();
}

int TWQueryDataSet::InternalPost() {
  saved_.clear();
  return row_;
}

void TWQueryDataSet::InternalCancel() {
  if (State() == TDataSetState::dsInsert)
    rows_.erase(rows_.begin() + row_);
  else if (!saved_.isEmpty())
    rows_[size_t(row_)] = saved_;
  saved_.clear();
}

// row_ is left as it is, so the same index now holds the following row, or lies past the end,
// where GetFieldValue gives an empty variant.
void TWQueryDataSet::InternalDelete() { rows_.erase(rows_.begin() + row_); }

int TWQueryDataSet::InternalBookmarkPos(const TBookmark& b) const {
  bool ok = false;
  // A bookmark is a row position as text; after rows are inserted or deleted it may name another
  // row.
  const int pos = b.toInt(&ok);
  return ok && pos >= 0 && pos < int(rows_.size()) ? pos : -1;
}

void TWQueryDataSet::StoreFieldValue(TField* f, QVariant&& v) {
  QVariantList& row = rows_[size_t(row_)];
  while (row.size() <= f->Index())
    row.append(QVariant());
  row[f->Index()] = std::move(v);
}

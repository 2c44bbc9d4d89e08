#include "platform/data/Provider.h"

#include "platform/data/CallBudget.h"
#include "platform/data/PacketRows.h"
#include "platform/data/ProviderStatements.h"
#include "platform/data/Resolver.h"
#include "platform/data/ServerModule.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbSql.h"
#include "platform/rtl/Variant.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>

// ---- values ------------------------------------------------------------------

DbValue ProviderToDbValue(TFieldType type, const QVariant& v) {
  if (VarIsNull(v))
    return DbValue();
  QVariant c = FieldVariant(type, v);
  if (IsDateTimeType(type))
    return DbValue::fromDateTime(c.toDouble());
  if (IsCurrencyType(type))
    return DbValue(c.value<Currency>());
  switch (type) {
    case TFieldType::ftBoolean: return DbValue(c.toBool());
    case TFieldType::ftFloat: return DbValue(c.toDouble());
    case TFieldType::ftBytes:
    case TFieldType::ftVarBytes:
    case TFieldType::ftBlob:
    case TFieldType::ftGraphic: return DbValue::fromBlob(c.toByteArray());
    case TFieldType::ftUnknown: return DbValue::fromVariant(v);
    default: break;
  }
  if (IsIntegerType(type))
    return DbValue(qlonglong(c.toLongLong()));
  return DbValue(c.toString());
}

QVariant ProviderFromDbValue(TFieldType type, const DbValue& v) {
  if (v.isNull())
    return QVariant();
  if (IsDateTimeType(type))
    return QVariant(v.toDateTime());
  if (IsCurrencyType(type))
    return QVariant::fromValue(v.toCurrency());
  switch (type) {
    case TFieldType::ftBoolean: return QVariant(v.toBool());
    case TFieldType::ftFloat: return QVariant(v.toDouble());
    case TFieldType::ftBytes:
    case TFieldType::ftVarBytes:
    case TFieldType::ftBlob:
    case TFieldType::ftGraphic: return QVariant(v.toBytes());
    default: break;
  }
  if (IsIntegerType(type))
    return FieldVariant(type, QVariant(qlonglong(v.toInt64())));
  return QVariant(v.toString());
}

TFieldType ProviderFieldType(int dbType) {
  switch (DbType(dbType)) {
    case DbType::Boolean: return TFieldType::ftBoolean;
    case DbType::Integer: return TFieldType::ftInteger;
    case DbType::LargeInt: return TFieldType::ftLargeint;
    case DbType::Currency: return TFieldType::ftCurrency;
    case DbType::Float: return TFieldType::ftFloat;
    case DbType::DateTime: return TFieldType::ftDateTime;
    case DbType::AnsiText: return TFieldType::ftString;
    case DbType::Blob: return TFieldType::ftBlob;
    default: return TFieldType::ftWideString;
  }
}

bool IsPlainSqlName(const QString& name, bool allowDot) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  static const QRegularExpression dotted(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
  return name.size() <= 128 && (allowDot ? dotted : plain).match(name).hasMatch();
}

namespace {

[[noreturn]] void fieldNotFound(const QString& name) {
  throw EAppServerError(QStringLiteral("Field '%1' not found").arg(name));
}

int indexOfField(const std::vector<TProviderField>& fields, const QString& name) {
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].FieldName.compare(name, Qt::CaseInsensitive) == 0)
      return int(i);
  return -1;
}

// Binds a statement's parameters: a name the server binds takes its value,
// a name of a master field the master row's, any other name the dataset's
// parameter.
void bindParams(DbCommand& cmd, const TProviderDataSet& ds,
                const std::vector<std::pair<QString, QVariant>>& masterValues) {
  // A master's value by name, in any case; the first of a repeated name. A
  // long list (the keys of a batch) is looked up through a table, not
  // walked for every parameter.
  QHash<QString, size_t> byName;
  if (masterValues.size() > 16) {
    byName.reserve(qsizetype(masterValues.size()));
    for (size_t k = masterValues.size(); k-- > 0;)
      byName.insert(masterValues[k].first.toCaseFolded(), k);
  }
  // name, and folded: its case-folded form.
  auto masterValue = [&](const QString& name, const QString& folded) -> const QVariant* {
    if (!byName.isEmpty()) {
      const auto it = byName.constFind(folded);
      return it == byName.constEnd() ? nullptr : &masterValues[*it].second;
    }
    for (const auto& [mname, mval] : masterValues)
      if (mname.compare(name, Qt::CaseInsensitive) == 0)
        return &mval;
    return nullptr;
  };
  // The dataset's own parameters, the same way.
  QHash<QString, size_t> paramByName;
  if (ds.Params.size() > 16) {
    paramByName.reserve(qsizetype(ds.Params.size()));
    for (size_t k = ds.Params.size(); k-- > 0;)
      paramByName.insert(ds.Params[k].Name.toCaseFolded(), k);
  }
  auto paramOf = [&](const QString& name, const QString& folded) -> const TPackedValue* {
    if (paramByName.isEmpty())
      return ds.FindParam(name);
    const auto it = paramByName.constFind(folded);
    return it == paramByName.constEnd() ? nullptr : &ds.Params[*it];
  };
  int positional = 0;
  for (int i = 0; i < cmd.paramCount(); ++i) {
    QString name = cmd.paramName(i);
    if (name.isEmpty()) {
      // "?" parameters take the dataset's parameters in order.
      if (positional >= int(ds.Params.size()))
        throw EAppServerError(QStringLiteral("Parameter %1 not found").arg(positional + 1));
      const TPackedValue& p = ds.Params[size_t(positional++)];
      cmd.bind(i, ProviderToDbValue(p.DataType, p.Value));
      continue;
    }
    const QString folded = name.toCaseFolded();
    if (const auto own = ds.ServerParams.constFind(folded); own != ds.ServerParams.constEnd()) {
      cmd.bind(i, *own);
      continue;
    }
    if (const QVariant* mval = masterValue(name, folded)) {
      cmd.bind(i, DbValue::fromVariant(*mval));
      continue;
    }
    const TPackedValue* p = paramOf(name, folded);
    if (!p)
      throw EAppServerError(QStringLiteral("Parameter '%1' not found").arg(name));
    cmd.bind(i, ProviderToDbValue(p->DataType, p->Value));
  }
}

// The dataset's parameters with a call's values, put back when the call ends.
class TParamsScope {
 public:
  TParamsScope(TProviderDataSet& ds, const QByteArray& packed) : ds_(ds), saved_(ds.Params) {
    const std::vector<TPackedValue> values = UnpackValues(packed);
    if (values.size() <= 16) {
      for (const TPackedValue& p : values)
        ds.SetParam(p.Name, p.Value, p.DataType);
      return;
    }
    // Many values (a key list): each name found through a table, as
    // SetParam would find it by walking the list.
    QHash<QString, size_t> byName;
    for (size_t k = ds.Params.size(); k-- > 0;)
      byName.insert(ds.Params[k].Name.toCaseFolded(), k);
    for (const TPackedValue& p : values) {
      const QString key = p.Name.toCaseFolded();
      const auto it = byName.constFind(key);
      if (it == byName.constEnd()) {
        byName.insert(key, ds.Params.size());
        TPackedValue added;
        added.Name = p.Name;
        added.DataType = p.DataType;
        added.ParamType = 1;  // input, as SetParam adds it
        added.Value = p.Value;
        ds.Params.push_back(std::move(added));
        continue;
      }
      TPackedValue& own = ds.Params[*it];
      own.Value = p.Value;
      if (p.DataType != TFieldType::ftUnknown)
        own.DataType = p.DataType;
    }
  }
  ~TParamsScope() { ds_.Params = std::move(saved_); }

 private:
  TProviderDataSet& ds_;
  std::vector<TPackedValue> saved_;
};

// ---- the call's budget ----

qint64 valueBytes(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::QString:
      return 16 + 2 * qint64(v.toString().size());
    case QMetaType::QByteArray:
      return 16 + qint64(v.toByteArray().size());
    default:
      return 16;
  }
}

void chargeRow(const TProviderPacket::Row& row) {
  qint64 bytes = 0;
  for (const QVariant& v : row.Values)
    bytes += valueBytes(v);
  CallBudget::ChargeRow(bytes);
}

// A paged fetch of masters with details, under a call's budget, may answer
// fewer masters than it was asked for: it stops adding masters once their
// details would take the answer past this share of the call's rows or
// bytes (the rest is left for what the call does after the fetch), and the
// client asks for the masters after them in another call. The packet's
// first master is always read, to the budget's own limit: no smaller packet
// would answer it.
constexpr int kPacketShare = 75;

// The most masters' keys one run of a batched detail statement takes.
constexpr int kWideBatchKeys = 1000;

bool isWholeNumber(TFieldType t) {
  return t == TFieldType::ftSmallint || t == TFieldType::ftInteger || t == TFieldType::ftWord ||
         t == TFieldType::ftAutoInc || t == TFieldType::ftLargeint;
}

// The packet of the call's paged fetch that may stop early, and whether it
// did; none outside such a fetch, and none for nested levels.
struct TPacketStop {
  const TProviderPacket* Packet = nullptr;
  bool Stopped = false;
};
thread_local TPacketStop tPacketStop;

bool mayStop(const TProviderPacket& out) { return tPacketStop.Packet == &out; }

// The masters of `out` from `row` on are left out of the answer, with what
// they were charged.
void stopAt(TProviderPacket& out, size_t row) {
  qint64 bytes = 0, rows = 0;
  for (size_t r = row; r < out.Rows().size(); ++r, ++rows)
    for (const QVariant& v : out.Rows()[r].Values)
      bytes += valueBytes(v);
  CallBudget::TCharged charged = CallBudget::Charged();
  charged.Bytes -= bytes;
  charged.Rows -= rows;
  CallBudget::GiveBack(charged);
  out.Rows().resize(row);
  tPacketStop.Stopped = true;
}

// Runs a statement of a fetch under the call's budget: its time-out cut to
// the time left, no value larger than the answer may be, and the database's
// refusals of either read as the budget's.
template <typename F>
void withinCallBudget(DbCommand& cmd, F&& fetch) {
  const int own = cmd.timeoutMs();
  const int cut = CallBudget::StatementTimeoutMs(own);
  cmd.setTimeoutMs(cut);
  DbConnection& conn = cmd.connection();
  struct Limit {
    DbConnection& c;
    int64_t previous;
    ~Limit() { c.setMaxValueBytes(previous); }
  } limit{conn, conn.setMaxValueBytes(CallBudget::MaxValueBytes())};
  try {
    fetch();
  } catch (const EDbError& e) {
    if (CallBudget::Active() && e.Kind == DbErrorKind::TooBig)
      CallBudget::RaiseTooLarge();
    if (CallBudget::Active() && e.Kind == DbErrorKind::Timeout && (own == 0 || cut < own))
      CallBudget::RaiseTooLong();
    throw;
  }
}

}  // namespace

// ---- dataset -------------------------------------------------------------------

TProviderDataSet::TProviderDataSet(const QString& name, const QString& commandText, const QString& tableName)
    : Name(name), CommandText(commandText), TableName(tableName) {}

TProviderDataSet::~TProviderDataSet() = default;

TProviderDataSet* TProviderDataSet::AddDetail(std::unique_ptr<TProviderDataSet> detail) {
  detail->master_ = this;
  details_.push_back(std::move(detail));
  return details_.back().get();
}

TProviderDataSet* TProviderDataSet::FindDetail(const QString& name) const {
  for (auto& d : details_)
    if (d->Name.compare(name, Qt::CaseInsensitive) == 0)
      return d.get();
  return nullptr;
}

TProviderField& TProviderDataSet::AddField(const QString& name, TFieldType type, TProviderFlags flags,
                                           TAutoRefreshFlag autoGenerate, int size) {
  TProviderField f;
  f.FieldName = name;
  f.DataType = type;
  f.ProviderFlags = flags;
  f.AutoGenerateValue = autoGenerate;
  f.Size = size;
  Fields.push_back(f);
  return Fields.back();
}

int TProviderDataSet::FieldIndex(const QString& name) const { return indexOfField(Fields, name); }

const TProviderField* TProviderDataSet::FindField(const QString& name) const {
  int i = FieldIndex(name);
  return i < 0 ? nullptr : &Fields[size_t(i)];
}

void TProviderDataSet::SetKeyFields(const QString& names) {
  for (const QString& n : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    int i = FieldIndex(n.trimmed());
    if (i < 0)
      fieldNotFound(n.trimmed());
    Fields[size_t(i)].ProviderFlags |= pfInKey;
  }
}

void TProviderDataSet::SetParam(const QString& name, const QVariant& value, TFieldType type) {
  for (TPackedValue& p : Params)
    if (p.Name.compare(name, Qt::CaseInsensitive) == 0) {
      p.Value = value;
      if (type != TFieldType::ftUnknown)
        p.DataType = type;
      return;
    }
  TPackedValue p;
  p.Name = name;
  p.DataType = type;
  p.ParamType = 1;  // input
  p.Value = value;
  Params.push_back(p);
}

const TPackedValue* TProviderDataSet::FindParam(const QString& name) const {
  for (const TPackedValue& p : Params)
    if (p.Name.compare(name, Qt::CaseInsensitive) == 0)
      return &p;
  return nullptr;
}

void TProviderDataSet::EnsureFields(DbConnection& conn) {
  if (!Fields.empty())
    return;
  if (CommandText.trimmed().isEmpty())
    throw EAppServerError(QStringLiteral("Sys Error: TProviderDataSet.EnsureFields - %1 has no statement").arg(Name));
  // Only the columns are read: SQLite prepares the statement without running
  // it (its inner tables would be built before a limit is looked at).
  // PostgreSQL runs it: "limit 0", not "where 1 = 0", since the limit stops
  // before the statement runs, where PostgreSQL plans a false condition under
  // row security as a scan that starts parallel workers (and the policies'
  // InitPlans) only to find nothing.
  DbCommand cmd(conn, QStringLiteral("select * from (%1) q limit 0").arg(CommandText));
  // Master-field parameters read as null: no row is wanted, only the columns.
  std::vector<std::pair<QString, QVariant>> none;
  if (master_)
    for (const TProviderField& f : master_->Fields)
      none.emplace_back(f.FieldName, QVariant());
  bindParams(cmd, *this, none);
  withinCallBudget(cmd, [&] { FieldsFromCursor(*cmd.describe()); });
}

void TProviderDataSet::FieldsFromCursor(const DbCursor& cur) {
  for (int i = 0; i < cur.fieldCount(); ++i) {
    const QString name = cur.fieldName(i);
    const auto declared = DeclaredTypes.constFind(name.toLower());
    AddField(name, declared != DeclaredTypes.cend() ? *declared : ProviderFieldType(int(cur.fieldType(i))));
  }
}

// ---- outgoing packet -------------------------------------------------------------

namespace {

// The table's setters' writes, on a cell a read or a copy knows is in the
// table.
void markPresent(TPacketTable::Column& d, int row) { d.nulls[size_t(row) >> 3] &= uint8_t(~(1u << (row & 7))); }

void putVar(TPacketTable::Column& d, int row, const void* bytes, size_t n) {
  d.varSlots[size_t(row)] = {uint32_t(d.var.size()), uint32_t(n)};
  const auto* p = static_cast<const uint8_t*>(bytes);
  d.var.insert(d.var.end(), p, p + n);
  markPresent(d, row);
}

// `n` rows of `from` appended to `to`, a table of the same column types,
// none of them a dataset column: row i is `from`'s row rowAt(i), each cell
// as it was and a null one as AppendNullRows leaves it, as a read into `to`
// would have stored them.
template <class RowAt>
void appendPackedRows(TPacketTable& to, const TPacketTable& from, int n, RowAt&& rowAt) {
  const int at = to.RowCount();
  to.AppendNullRows(n);
  for (int c = 0; c < from.ColumnCount(); ++c) {
    const TPacketTable::Column& s = from.ColumnData(c);
    TPacketTable::Column& d = to.MutableColumnData(c);
    const size_t w = size_t(StorageWidth(from.Columns()[size_t(c)].DataType));
    for (int i = 0; i < n; ++i) {
      const int r = rowAt(i), t = at + i;
      if (s.isNull(r))
        continue;
      if (w > 0) {
        std::memcpy(d.fixed.data() + size_t(t) * w, s.fixed.data() + size_t(r) * w, w);
        markPresent(d, t);
        continue;
      }
      const auto [off, len] = s.varSlots[size_t(r)];
      putVar(d, t, s.var.data() + off, len);
    }
  }
}

}  // namespace

TProviderPacket::TProviderPacket(TProviderDataSet* source) : source_(source) {}

TProviderPacket::~TProviderPacket() = default;

int TProviderPacket::RowCount() const {
  return packed_ ? packed_->RowCount() : shared_ ? sharedCount_ : int(rows_.size());
}

void TProviderPacket::ShareRows(std::shared_ptr<const TSharedRows> rows, int from, int count) {
  if (!source_->Details().empty() || !rows_.empty() || packed_ || shared_)
    throw EAppServerError(QStringLiteral("Sys Error: TProviderPacket.ShareRows - the packet has rows of its own"));
  if (!rows || from < 0 || count < 0 || size_t(from) + size_t(count) > rows->Order.size())
    throw EAppServerError(QStringLiteral("Sys Error: TProviderPacket.ShareRows - rows out of range"));
  shared_ = std::move(rows);
  sharedFrom_ = from;
  sharedCount_ = count;
}

TPacketTable& TProviderPacket::Packed() {
  ownShared();
  if (!packed_) {
    if (!source_->Details().empty() || !rows_.empty())
      throw EAppServerError(QStringLiteral("Sys Error: TProviderPacket.Packed - the rows are not read into columns"));
    packed_ = std::make_unique<TPacketTable>(PacketColumns(false));
  }
  return *packed_;
}

void TProviderPacket::unpack() const {
  ownShared();
  if (!packed_)
    return;
  const TPacketTable& t = *packed_;
  const int nf = t.ColumnCount();
  std::vector<Row> rows(size_t(t.RowCount()));
  for (int r = 0; r < t.RowCount(); ++r) {
    rows[size_t(r)].Values.resize(size_t(nf));
    for (int c = 0; c < nf; ++c)
      rows[size_t(r)].Values[size_t(c)] = t.Value(r, c);
  }
  rows_ = std::move(rows);
  packed_.reset();
}

TProviderPacket::Row& TProviderPacket::RowAt(int row) {
  unpack();
  return rows_.at(size_t(row));
}

std::vector<TProviderPacket::Row>& TProviderPacket::Rows() {
  unpack();
  return rows_;
}

int TProviderPacket::column(const QString& field) const {
  int i = source_->FieldIndex(field);
  if (i < 0)
    fieldNotFound(field);
  return i;
}

QVariant TProviderPacket::Value(int row, const QString& field) const {
  unpack();
  return rows_.at(size_t(row)).Values[size_t(column(field))];
}

void TProviderPacket::SetValue(int row, const QString& field, const QVariant& value) {
  unpack();
  int c = column(field);
  rows_.at(size_t(row)).Values[size_t(c)] = FieldVariant(source_->Fields[size_t(c)].DataType, value);
}

TProviderPacket* TProviderPacket::Detail(int row, const QString& detailName) const {
  unpack();
  const Row& r = rows_.at(size_t(row));
  for (size_t k = 0; k < source_->Details().size(); ++k)
    if (source_->Details()[k]->Name.compare(detailName, Qt::CaseInsensitive) == 0)
      return k < r.Details.size() ? r.Details[k].get() : nullptr;
  return nullptr;
}

void TProviderPacket::DeleteRow(int row) {
  unpack();
  if (row < 0 || row >= RowCount())
    throw EAppServerError(QStringLiteral("Sys Error: TProviderPacket.DeleteRow - row %1 out of range").arg(row));
  rows_.erase(rows_.begin() + row);
}

namespace {

std::vector<TPacketColumn> columnsOf(const TProviderDataSet& ds, bool fieldProps) {
  std::vector<TPacketColumn> cols;
  for (const TProviderField& f : ds.Fields) {
    TPacketColumn c;
    c.Name = f.FieldName;
    c.DataType = f.DataType;
    c.Size = f.Size;
    c.Precision = f.Precision;
    c.Required = f.Required;
    c.ReadOnly = f.ReadOnly;
    c.ProviderFlags = f.ProviderFlags;
    c.AutoGenerateValue = f.AutoGenerateValue;
    if (fieldProps) {
      c.Visible = f.Visible;
      c.DisplayLabel = f.DisplayLabel;
    }
    cols.push_back(c);
  }
  for (auto& d : ds.Details()) {
    TPacketColumn c;
    c.Name = d->Name;
    c.DataType = TFieldType::ftDataSet;
    c.Children = columnsOf(*d, fieldProps);
    cols.push_back(c);
  }
  return cols;
}

void writeRow(TPacketTable& t, int r, const TProviderPacket::Row& row, const TProviderDataSet& ds) {
  const int nf = int(ds.Fields.size());
  for (int i = 0; i < nf; ++i)
    t.SetValue(r, i, row.Values[size_t(i)]);
  for (size_t k = 0; k < row.Details.size(); ++k) {
    const int col = nf + int(k);
    for (auto& drow : row.Details[k]->Rows()) {
      int dr = t.AppendDetailRow(col);
      writeRow(t.Detail(col), dr, drow, *ds.Details()[k]);
    }
  }
}

}  // namespace

std::vector<TPacketColumn> TProviderPacket::PacketColumns(bool fieldProps) const {
  return columnsOf(*source_, fieldProps);
}

void TProviderPacket::WriteTo(TPacketTable& table, bool fieldProps) const {
  unpack();
  table.Reserve(RowCount());
  for (const Row& row : rows_)
    writeRow(table, table.AppendRow(), row, *source_);
}

void TProviderPacket::ownShared() const {
  if (!shared_)
    return;
  auto t = std::make_unique<TPacketTable>(columnsOf(*source_, false));
  appendPackedRows(*t, shared_->Rows, sharedCount_, [&](int i) { return shared_->Order[size_t(sharedFrom_ + i)]; });
  packed_ = std::move(t);
  shared_.reset();
}

void TProviderPacket::MoveTo(TPacketTable& table, bool fieldProps) {
  ownShared();
  if (!packed_) {
    table.Reserve(RowCount());
    for (Row& row : rows_)
      moveRow(table, table.AppendRow(), row);
    rows_.clear();
    return;
  }
  AdoptPacketRows(table, std::move(*packed_));
  packed_.reset();
}

void TProviderPacket::moveRow(TPacketTable& t, int r, Row& row) {
  const int nf = int(source_->Fields.size());
  for (int i = 0; i < nf; ++i)
    t.SetValue(r, i, row.Values[size_t(i)]);
  for (size_t k = 0; k < row.Details.size(); ++k) {
    const int col = nf + int(k);
    TProviderPacket& det = *row.Details[k];
    // Details read into columns go over as they are, a run of rows read
    // for many masters straight from where they were read.
    if (det.shared_) {
      const TProviderPacket::TSharedRows& shared = *det.shared_;
      appendPackedRows(t.Detail(col), shared.Rows, det.sharedCount_,
                       [&](int i) { return shared.Order[size_t(det.sharedFrom_ + i)]; });
      t.MutableColumnData(col).detailCount[size_t(r)] += uint32_t(det.sharedCount_);
      det.shared_.reset();
      continue;
    }
    if (det.packed_) {
      AppendDetailPacketRows(t, col, std::move(*det.packed_));
      det.packed_.reset();
      continue;
    }
    for (Row& drow : det.rows_)
      det.moveRow(t.Detail(col), t.AppendDetailRow(col), drow);
    det.rows_.clear();
  }
}

// ---- delta record ------------------------------------------------------------------

TDeltaRecord::TDeltaRecord(TProviderDataSet* source, const std::vector<TPacketColumn>& columns, TDeltaRow& row,
                           TDeltaRecord* parent)
    : source_(source), columns_(columns), row_(row), parent_(parent) {}

TUpdateKind TDeltaRecord::UpdateKind() const {
  switch (row_.Status) {
    case TUpdateStatus::usInserted: return TUpdateKind::ukInsert;
    case TUpdateStatus::usDeleted: return TUpdateKind::ukDelete;
    default: return TUpdateKind::ukModify;
  }
}

int TDeltaRecord::FieldIndex(const QString& name) const {
  for (size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i].DataType != TFieldType::ftDataSet && columns_[i].Name.compare(name, Qt::CaseInsensitive) == 0)
      return int(i);
  return -1;
}

int TDeltaRecord::checkedIndex(const QString& name) const {
  int i = FieldIndex(name);
  if (i < 0)
    fieldNotFound(name);
  return i;
}

QVariant TDeltaRecord::OldValue(const QString& name) const {
  int i = checkedIndex(name);
  return i < int(row_.Old.size()) ? row_.Old[size_t(i)] : QVariant();
}

QVariant TDeltaRecord::NewValue(const QString& name) const {
  int i = checkedIndex(name);
  return row_.IsChanged(i) && i < int(row_.New.size()) ? row_.New[size_t(i)] : QVariant();
}

bool TDeltaRecord::IsAssigned(const QString& name) const { return row_.IsChanged(checkedIndex(name)); }

QVariant TDeltaRecord::CurValue(const QString& name) const {
  int i = checkedIndex(name);
  return row_.Current(i);
}

void TDeltaRecord::SetStoredRow(std::vector<std::pair<QString, QVariant>> row) {
  stored_ = std::move(row);
  hasStored_ = true;
}

QVariant TDeltaRecord::StoredValue(const QString& name) const {
  if (hasStored_) {
    for (const auto& [column, value] : stored_)
      if (column.compare(name, Qt::CaseInsensitive) == 0)
        return value;
    return QVariant();
  }
  return FieldIndex(name) < 0 ? QVariant() : OldValue(name);
}

void TDeltaRecord::SetNewValue(const QString& name, const QVariant& value) {
  int i = checkedIndex(name);
  if (row_.Status == TUpdateStatus::usDeleted)
    throw EAppServerError(QStringLiteral("Sys Error: TDeltaRecord.SetNewValue - the record is deleted"));
  if (row_.New.size() < columns_.size())
    row_.New.resize(columns_.size());
  if (row_.Changed.size() < columns_.size())
    row_.Changed.resize(columns_.size(), 0);
  row_.New[size_t(i)] = FieldVariant(columns_[size_t(i)].DataType, value);
  row_.Changed[size_t(i)] = 1;
  if (row_.Status == TUpdateStatus::usUnmodified)
    row_.Status = TUpdateStatus::usModified;
  if (!serverChanged_.contains(columns_[size_t(i)].Name, Qt::CaseInsensitive))
    serverChanged_ << columns_[size_t(i)].Name;
  newValuesModified_ = true;
}

// ---- provider ---------------------------------------------------------------------

TDataSetProvider::TDataSetProvider(const QString& name, std::unique_ptr<TProviderDataSet> dataSet)
    : Name(name), dataSet_(std::move(dataSet)) {}

TDataSetProvider::~TDataSetProvider() = default;

void TDataSetProvider::SetDataSet(std::unique_ptr<TProviderDataSet> ds) { dataSet_ = std::move(ds); }

DbConnection& TDataSetProvider::Connection() const {
  if (!module_)
    throw EAppServerError(QStringLiteral("Sys Error: TDataSetProvider.Connection - %1 has no server module").arg(Name));
  return module_->Connection();
}

int TDataSetProvider::PageStart(int recNo, int count, int recordCount) {
  if (recNo <= 1)
    return 1;
  if (count > 0 && recordCount >= 0 && recNo > recordCount) {
    if (recordCount == 0)
      return 1;
    int r = recordCount % count;
    if (r == 0)
      r = count;
    return recordCount - r + 1;
  }
  return recNo;
}

QByteArray TDataSetProvider::GetRecords(int Count, int& RecsOut, int Options, const QString& CommandText,
                                        QByteArray& Params, QString& OwnerData) {
  return GetRecordsTable(Count, RecsOut, Options, CommandText, Params, OwnerData).Encode();
}

TPacketTable TDataSetProvider::GetRecordsTable(int Count, int& RecsOut, int Options, const QString& CommandText,
                                               QByteArray& Params, QString& OwnerData) {
  RecsOut = 0;
  recordCount_ = -1;
  StartRecNo = 0;
  CountMode = TCountMode::Before;
  QString command = CommandText;
  DoBeforeGetRecords(Count, Options, command, Params, OwnerData);
  if (!dataSet_)
    throw EAppServerError(QString::fromLatin1(SNoDataSet));
  // Values a client sends hold for its own call only: the module serves
  // other clients next.
  TParamsScope scope(*dataSet_, Params);

  // A statement the client wrote runs on a dataset of its own, read-only.
  std::unique_ptr<TProviderDataSet> clientSource;
  fetchSource_ = dataSet_.get();
  fetchReadOnly_ = false;
  if (!command.trimmed().isEmpty() && command != dataSet_->CommandText) {
    if (!(this->Options & poAllowCommandText))
      throw EAppServerError(QString::fromLatin1(SCommandTextNotAllowed));
    clientSource = std::make_unique<TProviderDataSet>(dataSet_->Name, command);
    clientSource->Params = dataSet_->Params;
    clientSource->DeclaredTypes = dataSet_->DeclaredTypes;
    clientSource->CommandTimeout = dataSet_->CommandTimeout;
    fetchSource_ = clientSource.get();
    fetchReadOnly_ = true;
  }
  TPacketTable table;
  try {
    table = InternalGetRecords(Count, RecsOut, Count == 0);
  } catch (...) {
    fetchSource_ = nullptr;
    throw;
  }
  fetchSource_ = nullptr;
  DoAfterGetRecords(OwnerData);
  Params = PackValues(dataSet_->Params);
  return table;
}

namespace {
std::atomic<int64_t> gReadStatements{0}, gReadPreparations{0};

// Opens the statement of a read, counting whether it had to be prepared.
std::unique_ptr<DbCursor> openRead(DbCommand& cmd) {
  const uint64_t prepared = cmd.connection().preparedStatementCount();
  auto cur = cmd.open();
  gReadPreparations += int64_t(cmd.connection().preparedStatementCount() - prepared);
  return cur;
}
}  // namespace

int64_t ProviderReadStatements() { return gReadStatements.load(); }
int64_t ProviderReadPreparations() { return gReadPreparations.load(); }

void TDataSetProvider::fetchRows(DbConnection& conn, TProviderDataSet* ds, TProviderPacket& out, const QString& sql,
                                 const std::vector<std::pair<QString, QVariant>>& masterValues, bool withDetails) {
  DbCommand cmd(conn, sql);
  TDetailCommands details;
  fetchRowsBy(cmd, details, ds, out, masterValues, withDetails);
}

void TDataSetProvider::fetchRowsBy(DbCommand& cmd, TDetailCommands& details, TProviderDataSet* ds,
                                   TProviderPacket& out, const std::vector<std::pair<QString, QVariant>>& masterValues,
                                   bool withDetails) {
  ++gReadStatements;
  DbConnection& conn = cmd.connection();
  cmd.setTimeout(ds->CommandTimeout);
  bindParams(cmd, *ds, masterValues);
  const int nf = int(ds->Fields.size());
  std::vector<TProviderPacket::Row> rows;
  withinCallBudget(cmd, [&] {
    auto cur = openRead(cmd);
    std::vector<int> map(size_t(nf), -1);
    for (int i = 0; i < nf; ++i)
      map[size_t(i)] = cur->fieldIndex(ds->Fields[size_t(i)].FieldName);
    // All rows first: a detail query must not run while this cursor is open.
    while (cur->next()) {
      TProviderPacket::Row row;
      row.Values.resize(size_t(nf));
      for (int i = 0; i < nf; ++i)
        if (map[size_t(i)] >= 0)
          row.Values[size_t(i)] = ProviderFromDbValue(ds->Fields[size_t(i)].DataType, cur->value(map[size_t(i)]));
      chargeRow(row);
      rows.push_back(std::move(row));
    }
  });
  const size_t first = out.Rows().size();
  for (auto& row : rows)
    out.Rows().push_back(std::move(row));
  for (size_t r = first; r < out.Rows().size(); ++r)
    for (auto& det : ds->Details())
      out.Rows()[r].Details.push_back(std::make_unique<TProviderPacket>(det.get()));
  if (!withDetails)
    return;
  for (size_t k = 0; k < ds->Details().size(); ++k) {
    TProviderDataSet* det = ds->Details()[k].get();
    det->EnsureFields(conn);
    if (fetchBatched(conn, ds, det, k, out, first))
      continue;
    // One statement a detail for every master of the fetch: prepared once,
    // run with each master's values (its cursor is read to the end before
    // the next run).
    std::unique_ptr<DbCommand>& detCmd = details[det];
    if (!detCmd)
      detCmd = std::make_unique<DbCommand>(conn, det->CommandText);
    for (size_t r = first; r < out.Rows().size(); ++r) {
      auto& row = out.Rows()[r];
      std::vector<std::pair<QString, QVariant>> mv;
      for (int i = 0; i < nf; ++i)
        mv.emplace_back(ds->Fields[size_t(i)].FieldName, row.Values[size_t(i)]);
      // A detail without details of its own is read into packet columns,
      // as a read without details is: a value per cell rather than a row
      // of values turned into cells afterwards.
      if (det->Details().empty() && mayStop(out) && r > first) {
        // The master's details read up to the packet's share of the
        // budget; past it, the master and those after it wait for the
        // next call.
        const CallBudget::TCharged mark = CallBudget::Charged();
        try {
          CallBudget::TNearEnd nearEnd(kPacketShare);
          readPacked(*detCmd, det, *row.Details[k], mv);
        } catch (const CallBudget::ENearEnd&) {
          CallBudget::GiveBack(mark);
          stopAt(out, r);
          break;
        }
      } else if (det->Details().empty())
        readPacked(*detCmd, det, *row.Details[k], mv);
      else
        fetchRowsBy(*detCmd, details, det, *row.Details[k], mv, true);
    }
  }
}

namespace {

// How a column's values go into packet cells, worked out once per statement
// rather than once per cell.
enum class TCellRoad : uint8_t { Double, DateTime, Currency, Integer, Boolean, Bytes, Text, Other };

TCellRoad cellRoad(TFieldType type) {
  if (IsDateTimeType(type))
    return TCellRoad::DateTime;
  if (type == TFieldType::ftFloat)
    return TCellRoad::Double;
  if (IsCurrencyType(type))
    return TCellRoad::Currency;
  if (IsIntegerType(type))
    return TCellRoad::Integer;
  switch (type) {
    case TFieldType::ftBoolean: return TCellRoad::Boolean;
    case TFieldType::ftBytes:
    case TFieldType::ftVarBytes:
    case TFieldType::ftBlob:
    case TFieldType::ftGraphic: return TCellRoad::Bytes;
    default: break;
  }
  return IsStringType(type) ? TCellRoad::Text : TCellRoad::Other;
}

// A column of a flat read as its rows are packed: the cursor's column it
// takes (-1: none, its cells stay null), the field's type and road, and,
// where the packet's column stores that road as the road expects, the
// column's data written in place with its width (Data null: the cells go
// through the table's checked setters, which refuse what does not fit).
struct TPackColumn {
  int At = -1;
  TFieldType Type = TFieldType::ftUnknown;
  TCellRoad Road = TCellRoad::Other;
  TPacketTable::Column* Data = nullptr;
  int Width = 0;
};

TPackColumn packColumn(TPacketTable& t, int col, int at, TFieldType type) {
  TPackColumn c;
  c.At = at;
  c.Type = type;
  c.Road = cellRoad(type);
  if (col >= t.ColumnCount() || t.Columns()[size_t(col)].DataType != type)
    return c;
  const int w = StorageWidth(type);
  bool inPlace = false;
  switch (c.Road) {
    case TCellRoad::DateTime:
    case TCellRoad::Double: inPlace = w == 8; break;
    case TCellRoad::Currency:
    case TCellRoad::Integer:
    case TCellRoad::Boolean: inPlace = w > 0; break;
    case TCellRoad::Text: inPlace = w == 0 && IsTextStorage(type); break;
    case TCellRoad::Bytes: inPlace = w == 0 && !IsTextStorage(type); break;
    case TCellRoad::Other: break;
  }
  if (inPlace) {
    c.Data = &t.MutableColumnData(col);
    c.Width = w;
  }
  return c;
}

void putWhole(TPacketTable::Column& d, int row, int width, int64_t v) {
  uint8_t* p = d.fixed.data() + size_t(row) * size_t(width);
  switch (width) {
    case 1: p[0] = v ? 1 : 0; break;
    case 2: { const int16_t x = int16_t(v); std::memcpy(p, &x, 2); break; }
    case 4: { const int32_t x = int32_t(v); std::memcpy(p, &x, 4); break; }
    default: std::memcpy(p, &v, 8);
  }
  markPresent(d, row);
}

void putDouble(TPacketTable::Column& d, int row, double v) {
  std::memcpy(d.fixed.data() + size_t(row) * 8, &v, 8);
  markPresent(d, row);
}

// One value of the cursor into a packet cell, as the row of values would
// carry it (ProviderFromDbValue) and the packet would store it; what is
// charged to the call's budget for it (valueBytes of that value).
qint64 storeCell(TPacketTable& t, int row, int col, const TPackColumn& c, const DbValue& v) {
  if (v.isNull())
    return 16;
  TPacketTable::Column* d = c.Data;
  switch (c.Road) {
    case TCellRoad::DateTime:
    case TCellRoad::Double: {
      const double x = c.Road == TCellRoad::DateTime ? double(v.toDateTime()) : v.toDouble();
      d ? putDouble(*d, row, x) : t.SetDouble(row, col, x);
      return 16;
    }
    case TCellRoad::Currency:
    case TCellRoad::Integer:
    case TCellRoad::Boolean: {
      const int64_t x = c.Road == TCellRoad::Currency  ? v.toCurrency().raw()
                        : c.Road == TCellRoad::Integer ? CheckedInteger(c.Type, v.toInt64())
                                                       : (v.toBool() ? 1 : 0);
      d ? putWhole(*d, row, c.Width, x) : t.SetInt(row, col, x);
      return 16;
    }
    case TCellRoad::Bytes: {
      const QByteArray b = v.toBytes();
      d ? putVar(*d, row, b.constData(), size_t(b.size())) : t.SetBytes(row, col, b);
      return 16 + qint64(b.size());
    }
    case TCellRoad::Text: {
      const QString s = v.toString();
      d ? putVar(*d, row, s.utf16(), size_t(s.size()) * 2) : t.SetText(row, col, s);
      return 16 + 2 * qint64(s.size());
    }
    case TCellRoad::Other: break;
  }
  const QVariant value = ProviderFromDbValue(c.Type, v);
  t.SetValue(row, col, value);
  return valueBytes(value);
}

// A cell of a whole-number road as storeCell would store the cursor's
// value, read without building the value (DbCursor::wholeValue); false when
// the value takes storeCell's road. Charged as storeCell charges it.
bool storeWholeCell(TPacketTable& t, int row, int col, const TPackColumn& c, const DbCursor& cur) {
  if (c.Road != TCellRoad::Integer && c.Road != TCellRoad::Currency && c.Road != TCellRoad::Boolean)
    return false;
  int64_t v = 0;
  bool isNull = false;
  if (!cur.wholeValue(c.At, v, isNull))
    return false;
  if (isNull)
    return true;
  if (c.Road == TCellRoad::Integer)
    v = CheckedInteger(c.Type, v);
  else if (c.Road == TCellRoad::Boolean)
    v = v ? 1 : 0;
  c.Data ? putWhole(*c.Data, row, c.Width, v) : t.SetInt(row, col, v);
  return true;
}

// A cell of the text road stored in place as storeCell would store the
// cursor's value, decoded from the cursor's UTF-8 straight into the packet's
// bytes (DbCursor::utf8Text) as QString::fromUtf8 decodes it: a string for each
// cell, built and let go, cost more than the decoding. -1 when the value
// takes storeCell's road; else charged as storeCell charges it.
qint64 storeUtf8Cell(int row, const TPackColumn& c, const DbCursor& cur, QStringDecoder& utf8) {
  QByteArrayView text;
  bool isNull = false;
  if (c.Road != TCellRoad::Text || !c.Data || !cur.utf8Text(c.At, text, isNull))
    return -1;
  if (isNull)
    return 16;
  TPacketTable::Column& d = *c.Data;
  const size_t at = d.var.size();
  // A text has no more UTF-16 units than UTF-8 bytes.
  d.var.resize(at + size_t(utf8.requiredSpace(text.size())) * 2);
  auto* out = reinterpret_cast<QChar*>(d.var.data() + at);
  const size_t bytes = size_t(utf8.appendToBuffer(out, text) - out) * 2;
  d.var.resize(at + bytes);
  d.varSlots[size_t(row)] = {uint32_t(at), uint32_t(bytes)};
  markPresent(d, row);
  return 16 + qint64(bytes);
}

}  // namespace

void TDataSetProvider::fetchPacked(DbConnection& conn, TProviderDataSet* ds, TProviderPacket& out, const QString& sql) {
  DbCommand cmd(conn, sql);
  readPacked(cmd, ds, out, {});
}

void TDataSetProvider::readPacked(DbCommand& cmd, TProviderDataSet* ds, TProviderPacket& out,
                                  const std::vector<std::pair<QString, QVariant>>& masterValues) {
  ++gReadStatements;
  cmd.setTimeout(ds->CommandTimeout);
  bindParams(cmd, *ds, masterValues);
  withinCallBudget(cmd, [&] {
    auto cur = openRead(cmd);
    if (ds->Fields.empty())
      ds->FieldsFromCursor(*cur);
    const int nf = int(ds->Fields.size());
    // Made after the fields: a statement read without knowing its fields
    // first takes them from its result above.
    TPacketTable& t = out.Packed();
    std::vector<TPackColumn> cols;
    cols.reserve(size_t(nf));
    for (int i = 0; i < nf; ++i) {
      const TProviderField& f = ds->Fields[size_t(i)];
      cols.push_back(packColumn(t, i, cur->fieldIndex(f.FieldName), f.DataType));
    }
    // Null rows are added a block at a time, those left over dropped at the
    // end: a row at a time costs a step per column and row.
    constexpr int kBlock = 512;
    int r = t.RowCount();
    // Each cell a text of its own, as QString::fromUtf8 takes it: an initial
    // byte order mark kept, a sequence cut short at the end replaced.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    try {
      while (cur->next()) {
        if (r == t.RowCount())
          t.AppendNullRows(kBlock);
        qint64 bytes = 0;
        for (int i = 0; i < nf; ++i) {
          const TPackColumn& c = cols[size_t(i)];
          if (c.At < 0 || storeWholeCell(t, r, i, c, *cur)) {
            bytes += 16;
            continue;
          }
          const qint64 text = storeUtf8Cell(r, c, *cur, utf8);
          bytes += text >= 0 ? text : storeCell(t, r, i, c, cur->value(c.At));
        }
        CallBudget::ChargeRow(bytes);
        ++r;
      }
    } catch (...) {
      TruncatePacketRows(t, r);
      throw;
    }
    TruncatePacketRows(t, r);
  });
}

bool TDataSetProvider::fetchBatched(DbConnection& conn, TProviderDataSet* ds, TProviderDataSet* det, size_t k,
                                    TProviderPacket& out, size_t first) {
  if (out.Rows().size() - first < 2)
    return false;
  for (const TProviderDataSet::TBatchRead& read : det->BatchReads)
    if (fetchBatchedBy(conn, ds, det, read, k, out, first))
      return true;
  return false;
}

bool TDataSetProvider::fetchBatchedBy(DbConnection& conn, TProviderDataSet* ds, TProviderDataSet* det,
                                      const TProviderDataSet::TBatchRead& by, size_t k, TProviderPacket& out,
                                      size_t first) {
  const int masterCol = ds->FieldIndex(by.MasterField);
  const int linkCol = det->FieldIndex(by.Field);
  if (by.CommandText.isEmpty() || masterCol < 0 || linkCol < 0)
    return false;
  // Another master value the statement takes is bound once: every master
  // of the batch must hold the same (a null one matches nothing for each).
  std::vector<std::pair<QString, QVariant>> shared;
  for (const QString& name : DbParseParameters(by.CommandText, conn.dialect().backend()).ParamNames) {
    const int col = ds->FieldIndex(name);
    if (name.startsWith(QLatin1String("BatchKey"), Qt::CaseInsensitive) || col < 0 ||
        std::any_of(shared.begin(), shared.end(), [&](const auto& p) { return p.first == name; }))
      continue;
    const QVariant& v = out.Rows()[first].Values[size_t(col)];
    for (size_t r = first + 1; r < out.Rows().size(); ++r) {
      const QVariant& w = out.Rows()[r].Values[size_t(col)];
      if (w.isNull() != v.isNull() || (!v.isNull() && w != v))
        return false;
    }
    shared.emplace_back(name, v);
  }
  // A row goes to one master: a repeated master value is read per master.
  // Null values match no row.
  std::vector<QVariant> keys;
  QHash<QString, size_t> masterOf;
  for (size_t r = first; r < out.Rows().size(); ++r) {
    const QVariant& v = out.Rows()[r].Values[size_t(masterCol)];
    if (v.isNull())
      continue;
    if (masterOf.contains(v.toString()))
      return false;
    masterOf.insert(v.toString(), r);
    keys.push_back(v);
  }
  // The statement's list of keys is resized to the batch: a few masters
  // take a list of as many keys, in steps of ten (the database plans a
  // short list by its keys' index, where a list of the full count, mostly
  // null, can look to it like more rows than another index's range), and a
  // packet of more masters than the list holds (a print's) takes up to
  // kWideBatchKeys at once: each run of the statement builds its joins'
  // tables afresh, which for a batch of a few hundred keys costs as much
  // as reading its rows.
  auto list = [](int count) {
    QStringList names;
    for (int i = 0; i < count; ++i)
      names << QLatin1Char(':') + TProviderDataSet::BatchKeyParam(i);
    return QStringLiteral("(") + names.join(QStringLiteral(", ")) + QLatin1Char(')');
  };
  const QString declared = list(TProviderDataSet::BatchKeyCount);
  const bool resizable = by.CommandText.contains(declared);
  auto sized = [&](int count) {
    QString text = by.CommandText;
    if (count != TProviderDataSet::BatchKeyCount)
      text.replace(declared, list(count));
    return text;
  };
  int slots = TProviderDataSet::BatchKeyCount;
  if (resizable)
    slots = std::clamp(int((keys.size() + 9) / 10 * 10), 10, kWideBatchKeys);
  // One statement for every batch, prepared once: the text is long (a list
  // of keys) and a scoped read's preparation is most of a batch's cost.
  // Its plan is made once too: batches differ only in their keys, and
  // planning the joins of a detail's statement with its read policies for
  // each batch took about as long as running it.
  std::optional<DbCommand> cmd(std::in_place, conn, sized(slots));
  cmd->setOnePlanForAnyValues(true);
  auto boundFrom = [&](size_t from) {
    std::vector<std::pair<QString, QVariant>> bound(shared);
    for (int i = 0; i < slots; ++i) {
      const size_t at = from + size_t(i);
      bound.emplace_back(TProviderDataSet::BatchKeyParam(i), at < keys.size() ? keys[at] : QVariant());
    }
    return bound;
  };
  // A detail without details of its own is read into packet columns, all
  // batches into one table, and each master takes its run of rows from
  // there, in the order read: no row of values is built for them.
  if (det->Details().empty()) {
    TProviderPacket batch(det);
    // Where the packet may stop early, a batch past its share of the
    // budget is left out with the masters after it; when that is the
    // first batch, its masters are read one by one (the caller's road),
    // which stops at the master the share runs out on.
    // A wide first batch past the share is read again in batches of the
    // declared list, whose first may still fit.
    size_t served = keys.size();
    size_t from = 0;
    while (from < keys.size()) {
      if (!mayStop(out)) {
        readPacked(*cmd, det, batch, boundFrom(from));
        from += size_t(slots);
        continue;
      }
      const CallBudget::TCharged mark = CallBudget::Charged();
      const int before = batch.Packed().RowCount();
      try {
        CallBudget::TNearEnd nearEnd(kPacketShare);
        readPacked(*cmd, det, batch, boundFrom(from));
      } catch (const CallBudget::ENearEnd&) {
        CallBudget::GiveBack(mark);
        TruncatePacketRows(batch.Packed(), before);
        if (from == 0 && slots > TProviderDataSet::BatchKeyCount) {
          slots = TProviderDataSet::BatchKeyCount;
          cmd.emplace(conn, sized(slots));
          cmd->setOnePlanForAnyValues(true);
          continue;
        }
        if (from == 0)
          return false;
        served = from;
        break;
      }
      from += size_t(slots);
    }
    auto shared = std::make_shared<TProviderPacket::TSharedRows>();
    shared->Rows = std::move(batch.Packed());
    const TPacketTable& all = shared->Rows;
    std::vector<size_t> masterOfRow(size_t(all.RowCount()));
    // Whole-number links to whole-number keys go by number (two numbers'
    // texts are equal only when the numbers are), without a text a row.
    QHash<qint64, size_t> masterOfNumber;
    bool byNumber = isWholeNumber(all.Columns()[size_t(linkCol)].DataType);
    for (size_t i = 0; byNumber && i < keys.size(); ++i) {
      const int type = keys[i].typeId();
      byNumber = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Short;
      masterOfNumber.insert(keys[i].toLongLong(), masterOf.value(keys[i].toString()));
    }
    for (int r = 0; r < all.RowCount(); ++r) {
      if (byNumber) {
        const auto m = all.IsNull(r, linkCol) ? masterOfNumber.constEnd() : masterOfNumber.constFind(all.Int(r, linkCol));
        if (m == masterOfNumber.constEnd())
          return false;
        masterOfRow[size_t(r)] = *m;
        continue;
      }
      const auto m = masterOf.constFind(all.Value(r, linkCol).toString());
      if (m == masterOf.constEnd())
        return false;
      masterOfRow[size_t(r)] = *m;
    }
    std::vector<int>& order = shared->Order;
    order.resize(masterOfRow.size());
    for (size_t r = 0; r < order.size(); ++r)
      order[r] = int(r);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return masterOfRow[size_t(a)] < masterOfRow[size_t(b)]; });
    for (size_t from = 0; from < order.size();) {
      const size_t master = masterOfRow[size_t(order[from])];
      size_t to = from + 1;
      while (to < order.size() && masterOfRow[size_t(order[to])] == master)
        ++to;
      out.Rows()[master].Details[k]->ShareRows(shared, int(from), int(to - from));
      from = to;
    }
    if (served < keys.size())
      stopAt(out, masterOf.value(keys[served].toString()));
    return true;
  }
  // Each row with its master; handed over once every batch is read.
  std::vector<std::pair<size_t, TProviderPacket::Row>> read;
  TDetailCommands details;
  for (size_t from = 0; from < keys.size(); from += size_t(slots)) {
    TProviderPacket batch(det);
    fetchRowsBy(*cmd, details, det, batch, boundFrom(from), true);
    for (auto& row : batch.Rows()) {
      const auto m = masterOf.constFind(row.Values[size_t(linkCol)].toString());
      // The database matched a value this side reads otherwise (a type or
      // a collation of its own): the rows are read per master instead of
      // being lost.
      if (m == masterOf.constEnd())
        return false;
      read.emplace_back(*m, std::move(row));
    }
  }
  for (auto& [master, row] : read)
    out.Rows()[master].Details[k]->Rows().push_back(std::move(row));
  return true;
}

TPacketTable TDataSetProvider::InternalGetRecords(int Count, int& RecsOut, bool metaDataOnly) {
  TProviderDataSet* ds = fetchSource_ ? fetchSource_ : dataSet_.get();
  if (!ds)
    throw EAppServerError(QString::fromLatin1(SNoDataSet));
  DbConnection& conn = (fetchReadOnly_ || ds->ClientStatement) && module_ ? module_->ReadOnlyConnection() : Connection();
  // On PostgreSQL a statement read whole into columns takes its fields from
  // its own result, where a statement to learn them first would cost the
  // server a round of its own (most calls of a lookup build their
  // statement afresh). SQLite names the type of a computed column only from
  // a row's value, which a read without rows lacks: it keeps reading them
  // first, so that a field's type never depends on the rows.
  const bool fieldsFromResult = !metaDataOnly && CountMode != TCountMode::Only && ds->Fields.empty() &&
                                ds->Details().empty() && conn.dialect().isPostgreSQL();
  if (!fieldsFromResult)
    ds->EnsureFields(conn);
  for (auto& d : ds->Details())
    d->EnsureFields(conn);
  TProviderPacket packet(ds);
  TPacketPaging paging;
  if (!metaDataOnly) {
    const bool sqlite = conn.dialect().isSQLite();
    int total = -1;
    // A count-only call never sends rows, whatever its page size.
    const bool countOnly = CountMode == TCountMode::Only;
    const bool deferred = CountMode == TCountMode::Deferred && Count > 0 && StartRecNo <= 1;
    if ((Count > 0 || StartRecNo > 1 || countOnly) && !deferred) {
      const QString counted = ds->CountCommandText.isEmpty() ? ds->CommandText : ds->CountCommandText;
      ++gReadStatements;
      DbCommand cnt(conn, QStringLiteral("select count(*) from (%1) q").arg(counted));
      cnt.setTimeout(ds->CommandTimeout);
      bindParams(cnt, *ds, {});
      withinCallBudget(cnt, [&] {
        auto c = cnt.open();
        total = c->next() ? int(c->value(0).toInt64()) : 0;
      });
    }
    if (countOnly) {
      recordCount_ = total;
      paging.TotalRecCount = total;
      TPacketTable table(packet.PacketColumns(Options & poIncFieldProps));
      table.Paging = paging;
      RecsOut = 0;
      return table;
    }
    const int start = PageStart(StartRecNo, Count, total);
    QString sql = ds->CommandText;
    if (Count > 0 || start > 1) {
      QString limit = Count > 0 ? QString::number(Count) : (sqlite ? QStringLiteral("-1") : QStringLiteral("all"));
      // One pass: a "%2" or "%3" in the statement's own literals is text.
      sql = QStringLiteral("select * from (%1) q limit %2 offset %3").arg(sql, limit, QString::number(start - 1));
    }
    bool stopped = false;
    if (ds->Details().empty()) {
      fetchPacked(conn, ds, packet, sql);
    } else {
      // A page of masters read with their details may stop early under a
      // call's budget (kPacketShare); the answer then has fewer rows than
      // asked for and more to come. Only a page that names its first
      // record does: its client asks for the rest from where it ended.
      struct Stop {
        explicit Stop(const TProviderPacket* p) { tPacketStop = {p, false}; }
        ~Stop() { tPacketStop = {}; }
      } stop(Count > 0 && StartRecNo > 0 && CallBudget::Active() && !(Options & poFetchDetailsOnDemand) ? &packet
                                                                                                        : nullptr);
      fetchRows(conn, ds, packet, sql, {}, !(Options & poFetchDetailsOnDemand));
      stopped = tPacketStop.Stopped;
    }
    const int fetched = packet.RowCount();
    // A deferred count is known at once when the first page is not full.
    const bool countLeft = deferred && (fetched >= Count || stopped);
    if (total < 0 && !countLeft)
      total = fetched + start - 1;
    recordCount_ = total;
    paging.FirstRecNo = start;
    paging.TotalRecCount = total;
    paging.MoreRecords = countLeft || stopped || start - 1 + fetched < total;
    DoGetData(packet);
  }
  TPacketTable table(packet.PacketColumns(Options & poIncFieldProps));
  RecsOut = packet.RowCount();
  packet.MoveTo(table, Options & poIncFieldProps);
  table.Paging = paging;
  return table;
}

QByteArray TDataSetProvider::ApplyUpdates(const QByteArray& Delta, int MaxErrors, int& ErrorCount,
                                          QString& OwnerData) {
  ErrorCount = 0;
  if (Options & poReadOnly)
    throw EAppServerError(QString::fromLatin1(SReadOnlyProvider));
  if (!dataSet_)
    throw EAppServerError(QString::fromLatin1(SNoDataSet));
  DoBeforeApplyUpdates(OwnerData);
  TDelta delta = TDelta::Decode(Delta);
  DoUpdateData(delta);
  TApplyResult result = InternalApplyUpdates(delta, MaxErrors, ErrorCount);
  DoAfterApplyUpdates(OwnerData);
  return result.Encode();
}

TApplyResult TDataSetProvider::InternalApplyUpdates(TDelta& delta, int MaxErrors, int& ErrorCount) {
  std::unique_ptr<TSQLResolver> resolver = CreateResolver();
  return resolver->ApplyUpdates(delta, MaxErrors, ErrorCount);
}

std::unique_ptr<TSQLResolver> TDataSetProvider::CreateResolver() { return std::make_unique<TSQLResolver>(*this); }

QVariant TDataSetProvider::DataRequest(const QVariant& Input) {
  return OnDataRequest ? OnDataRequest(this, Input) : QVariant();
}

QVariant TDataSetProvider::DataRequestXML(TDOMDocument& Request, const TXMLRequestWriter& WireText, TDOMDocument&,
                                          bool& InReply) {
  InReply = false;
  return DataRequest(WireText(Request));
}

QByteArray TDataSetProvider::RowRequest(const QByteArray& Row, int RequestType, QString& OwnerData) {
  DoBeforeRowRequest(OwnerData);
  if (!dataSet_)
    throw EAppServerError(QString::fromLatin1(SNoDataSet));
  // The rows asked for, read again by their key fields.
  TPacketTable in = TPacketTable::Decode(Row);
  TProviderDataSet* ds = dataSet_.get();
  DbConnection& conn = ds->ClientStatement && module_ ? module_->ReadOnlyConnection() : Connection();
  ds->EnsureFields(conn);
  for (auto& d : ds->Details())
    d->EnsureFields(conn);
  TProviderPacket packet(ds);
  for (int r = 0; r < in.RowCount(); ++r) {
    QString where;
    std::vector<std::pair<QString, QVariant>> keys;
    for (const TProviderField& f : ds->Fields) {
      if (!(f.ProviderFlags & pfInKey))
        continue;
      int c = in.IndexOf(f.FieldName);
      if (c < 0 || !IsPlainSqlName(f.FieldName))
        continue;
      QString pname = QStringLiteral("k_%1").arg(keys.size());
      where += (where.isEmpty() ? QString() : QStringLiteral(" and ")) +
               QStringLiteral("%1 = :%2").arg(f.FieldName, pname);
      keys.emplace_back(pname, FieldVariant(f.DataType, in.Value(r, c)));
    }
    if (keys.empty())
      throw EAppServerError(QString::fromLatin1(SNoKeySpecified));
    fetchRows(conn, ds, packet,
              QStringLiteral("select * from (%1) q where %2").arg(ds->CommandText, where), keys, true);
  }
  TPacketTable table(packet.PacketColumns(Options & poIncFieldProps));
  packet.WriteTo(table, Options & poIncFieldProps);
  DoAfterRowRequest(OwnerData);
  return table.Encode();
}

QByteArray TDataSetProvider::GetParams(QString& OwnerData) {
  if (BeforeGetParams)
    BeforeGetParams(this, OwnerData);
  return dataSet_ ? PackValues(dataSet_->Params) : PackValues({});
}

void TDataSetProvider::Execute(const QString& CommandText, QByteArray& Params, QString& OwnerData) {
  DoBeforeExecute(OwnerData);
  if (!dataSet_)
    throw EAppServerError(QString::fromLatin1(SNoDataSet));
  TParamsScope scope(*dataSet_, Params);
  const bool fromClient = !CommandText.trimmed().isEmpty();
  if (fromClient && !(Options & poAllowCommandText))
    throw EAppServerError(QString::fromLatin1(SCommandTextNotAllowed));
  const QString sql = fromClient ? CommandText : dataSet_->CommandText;
  if (sql.trimmed().isEmpty())
    throw EAppServerError(QString::fromLatin1(SNoExecute));
  // What a client wrote never writes.
  DbConnection& conn = fromClient && module_ ? module_->ReadOnlyConnection() : Connection();
  DbCommand cmd(conn, sql);
  cmd.setTimeout(dataSet_->CommandTimeout);
  bindParams(cmd, *dataSet_, {});
  cmd.execute();
  Params = PackValues(dataSet_->Params);
  DoAfterExecute(OwnerData);
}

void TDataSetProvider::DoBeforeGetRecords(int& Count, int& Options, QString& CommandText, QByteArray& Params,
                                          QString& OwnerData) {
  if (BeforeGetRecords)
    BeforeGetRecords(this, OwnerData);
}

void TDataSetProvider::DoAfterGetRecords(QString& OwnerData) {
  if (AfterGetRecords)
    AfterGetRecords(this, OwnerData);
}

void TDataSetProvider::DoGetData(TProviderPacket& packet) {
  if (OnGetData)
    OnGetData(this, packet);
}

void TDataSetProvider::DoBeforeApplyUpdates(QString& OwnerData) {
  if (BeforeApplyUpdates)
    BeforeApplyUpdates(this, OwnerData);
}

void TDataSetProvider::DoAfterApplyUpdates(QString& OwnerData) {
  if (AfterApplyUpdates)
    AfterApplyUpdates(this, OwnerData);
}

void TDataSetProvider::DoUpdateData(TDelta& delta) {
  if (OnUpdateData)
    OnUpdateData(this, delta);
}

void TDataSetProvider::DoBeforeUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS,
                                            TUpdateKind UpdateKind, bool& Applied) {
  if (BeforeUpdateRecord)
    BeforeUpdateRecord(this, SourceDS, DeltaDS, UpdateKind, Applied);
}

void TDataSetProvider::DoAfterUpdateRecord(TProviderDataSet* SourceDS, TDeltaRecord& DeltaDS,
                                           TUpdateKind UpdateKind) {
  if (AfterUpdateRecord)
    AfterUpdateRecord(this, SourceDS, DeltaDS, UpdateKind);
}

void TDataSetProvider::DoBeforeRowRequest(QString& OwnerData) {
  if (BeforeRowRequest)
    BeforeRowRequest(this, OwnerData);
}

void TDataSetProvider::DoAfterRowRequest(QString& OwnerData) {
  if (AfterRowRequest)
    AfterRowRequest(this, OwnerData);
}

void TDataSetProvider::DoBeforeExecute(QString& OwnerData) {
  if (BeforeExecute)
    BeforeExecute(this, OwnerData);
}

void TDataSetProvider::DoAfterExecute(QString& OwnerData) {
  if (AfterExecute)
    AfterExecute(this, OwnerData);
}

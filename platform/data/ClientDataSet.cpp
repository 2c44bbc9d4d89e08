#include "platform/data/ClientDataSet.h"

#include "platform/data/AppServer.h"
#include "platform/data/Expression.h"
#include "platform/data/RecordStore.h"
#include "platform/rtl/Downcast.h"
#include "platform/rtl/Variant.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <exception>
#include <unordered_map>
#include <utility>

using vivur::data::CompareValues;
using vivur::data::RowRef;
using vivur::data::TExpression;
using vivur::data::TRecordStore;

namespace {

constexpr int EditBuffer = -3;  // the record being edited or inserted

QStringList splitNames(const QString& names) {
  QStringList out;
  for (const QString& n : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    if (!n.trimmed().isEmpty())
      out << n.trimmed();
  return out;
}

int category(TFieldType t) {
  if (IsStringType(t))
    return 0;
  switch (StorageWidth(t)) {
    case 0: return 1;
    case -1: return 6;
    default: break;
  }
  if (t == TFieldType::ftBoolean)
    return 3;
  if (IsCurrencyType(t))
    return 5;
  if (t == TFieldType::ftFloat || IsDateTimeType(t))
    return 4;
  return 2;
}

// Kept: the records a failed re-read gives back (ReopenKeeping).
enum class OpenMode { Provider, Packet, Create, Clone, Nested, Kept };

}  // namespace

struct TClientDataSet::Impl {
  TClientDataSet* q;
  struct Observer : vivur::data::TStoreObserver {
    TClientDataSet* q;
    void StoreChanged(TRecordStore* s, const void* origin) override { q->StoreChanged(s, origin); }
  } observer;
  std::shared_ptr<TRecordStore> owner;
  TRecordStore* store = nullptr;
  OpenMode mode = OpenMode::Provider;
  bool defaultFields = false;
  std::unique_ptr<TPacketTable> packet;
  std::unique_ptr<TDelta> delta;
  std::shared_ptr<TRecordStore> kept;
  std::vector<QVariant> lastKey;
  TClientDataSet* cloneSource = nullptr;
  int fixedMasterRec = -2;  // a clone of a detail stays on its source's master record
  // A read of the dataset's own that takes its packet as a table: the next
  // CallGetRecords asks the server for one and leaves it in handed.
  bool takeTable = false;
  std::unique_ptr<TPacketTable> handed;

  mutable std::vector<int32_t> view;
  mutable bool viewValid = false;
  // Counts the changes of the view; the positions of its records by record
  // (viewPos) are built for a view on its second lookup and hold while the
  // count stays.
  mutable uint64_t viewStamp = 0;
  mutable uint64_t viewPosStamp = ~0ull;
  mutable int viewLookups = 0;
  mutable std::vector<int32_t> viewPos;
  int curRec = -1;
  int masterRec = -1;
  // While a store change is taken in: a master left on its record leaves
  // its details where they stand.
  bool keepDetails = false;

  // The edit buffer: the record's values as they stood (editBase, a block
  // of its own; none for an insert or a key) under the values given since
  // (editVals where editSet is marked, editGiven listing those columns in
  // the order they were first given). Without a base editVals holds all. A
  // key's values (editSet empty) may be anywhere in editVals. Between edits editVals
  // keeps its size with every value null, so that an append loop does not
  // make and free a value per column for each record, and a record's post
  // and the end of its edit look only at the columns given.
  std::vector<QVariant> editVals;
  std::vector<uint8_t> editSet;
  std::vector<int32_t> editGiven;
  RowRef editBase;
  bool editOpen = false;
  int editRec = -1;
  bool inserting = false;
  int insertBefore = -1;

  std::vector<TField*> calcFields;
  std::vector<TField*> internalCalcFields;
  mutable std::vector<QVariant> calcVals;
  mutable int calcRec = -2;
  mutable bool calcBusy = false;

  TExpression filterExpr;
  mutable int filterRec = -1;
  bool strictFilter = false;

  struct Index {
    std::vector<int> cols;
    std::vector<uint8_t> desc, ci;
    bool active() const { return !cols.empty(); }
    bool operator==(const Index& o) const { return cols == o.cols && desc == o.desc && ci == o.ci; }
  } idx;

  uint64_t version = 0;
  // The version the view was last built at: while it stands, the view is
  // what building it again would give (no record placed or changed since).
  mutable uint64_t viewBuiltAt = ~0ull;
  bool viewAsBuilt() const { return viewValid && viewBuiltAt == version; }
  struct AggCache {
    uint64_t version = ~0ull;
    int first = -1;
    QVariant value;
  };
  mutable std::unordered_map<const void*, AggCache> aggCache;
  mutable int aggRec = -1;

  explicit Impl(TClientDataSet* o) : q(o) { observer.q = o; }

  const vivur::data::RowLayout& layout() const { return store->Layout(); }

  int readRec() const {
    if (calcBusy)
      return calcRec;
    if (filterRec >= 0)
      return filterRec;
    if (aggRec >= 0)
      return aggRec;
    if (q->recordScopePos_ >= 0) {
      ensureView();
      int r = q->recordScopePos_ < int(view.size()) ? view[q->recordScopePos_] : -1;
      if (r >= 0 && r == editRec && editing())
        return EditBuffer;
      return r;
    }
    if (editing() || q->State() == TDataSetState::dsInternalCalc || q->State() == TDataSetState::dsSetKey)
      return EditBuffer;
    return curRec;
  }

  bool editing() const {
    TDataSetState s = q->State();
    return s == TDataSetState::dsEdit || s == TDataSetState::dsInsert;
  }

  void ensureView() const {
    if (!viewValid)
      q->rebuildView();
  }

  void viewChanged() const {
    ++viewStamp;
    viewLookups = 0;
  }

  int posOf(int rec) const {
    if (rec < 0)
      return -1;
    ensureView();
    if (viewPosStamp != viewStamp) {
      // One lookup on a view searches it; more build the positions.
      if (viewLookups++ == 0) {
        auto it = std::find(view.begin(), view.end(), rec);
        return it == view.end() ? -1 : int(it - view.begin());
      }
      viewPos.assign(size_t(store->RecCount()), -1);
      for (size_t i = 0; i < view.size(); ++i)
        if (view[i] >= 0 && view[i] < int(viewPos.size()))
          viewPos[size_t(view[i])] = int32_t(i);
      viewPosStamp = viewStamp;
    }
    const int p = rec < int(viewPos.size()) ? viewPos[size_t(rec)] : -1;
    if (p < 0 || (p < int(view.size()) && view[size_t(p)] == rec))
      return p;
    auto it = std::find(view.begin(), view.end(), rec);
    return it == view.end() ? -1 : int(it - view.begin());
  }

  bool statusVisible(uint8_t st) const {
    if (st == vivur::data::RecDead)
      return false;
    TUpdateStatusSet f = q->statusFilter_;
    if (f.empty())
      return st != uint8_t(TUpdateStatus::usDeleted);
    return f.contains(TUpdateStatus(st));
  }

  bool passes(int rec) const {
    if (!statusVisible(store->Rec(rec).status))
      return false;
    if (!q->Filtered())
      return true;
    if (!filterExpr.IsEmpty()) {
      filterRec = rec;
      bool ok;
      try {
        ok = filterExpr.Matches([&](int col) { return layout().get(store->Rec(rec).cur, col); });
      } catch (const Exception&) {
        filterRec = -1;
        // A new filter must work on every row it meets; later a row on
        // which it fails (a zero divisor entered since) is just not shown.
        if (strictFilter)
          throw;
        ok = false;
      } catch (...) {
        filterRec = -1;
        throw;
      }
      filterRec = -1;
      if (!ok)
        return false;
    }
    if (q->OnFilterRecord()) {
      filterRec = rec;
      TDataSetState old = q->SwapState(TDataSetState::dsFilter);
      bool accept = true;
      try {
        q->OnFilterRecord()(q, accept);
      } catch (...) {
        q->SwapState(old);
        filterRec = -1;
        throw;
      }
      q->SwapState(old);
      filterRec = -1;
      return accept;
    }
    return true;
  }

  int compareRecs(int a, int b) const {
    const auto& L = layout();
    const RowRef& ra = store->Rec(a).cur;
    const RowRef& rb = store->Rec(b).cur;
    for (size_t i = 0; i < idx.cols.size(); ++i) {
      const int c = idx.cols[i];
      const int r = keyOrder(L.isNull(ra, c), L.isNull(rb, c), idx.desc[i], [&] {
        const auto& col = L.col(c);
        if (col.text)
          return L.getText(ra, c).compare(L.getText(rb, c), idx.ci[i] ? Qt::CaseInsensitive : Qt::CaseSensitive);
        if (col.width == 0)
          return L.getBytes(ra, c).compare(L.getBytes(rb, c));
        if (col.type == TFieldType::ftFloat || IsDateTimeType(col.type))
          return threeWay(L.getDouble(ra, c), L.getDouble(rb, c));
        return threeWay(L.getInt(ra, c), L.getInt(rb, c));
      });
      if (r != 0)
        return r;
    }
    return 0;
  }

  template <class T>
  static int threeWay(T x, T y) {
    return x < y ? -1 : (x > y ? 1 : 0);
  }

  // One index column's order of two records' values: nulls first, else the
  // values' own comparison (`compare`, any sign), turned for a descending
  // column; -1, 0 or 1.
  template <class Compare>
  static int keyOrder(bool nullA, bool nullB, bool desc, Compare&& compare) {
    int r = nullA || nullB ? (nullA == nullB ? 0 : (nullA ? -1 : 1)) : threeWay(compare(), 0);
    return desc ? -r : r;
  }

  // Sorts records by the index as compareRecs orders them (stable). The key
  // values are read out of the records once, so the sort compares them in
  // one small array instead of reaching into a record block per comparison;
  // an index on a column of bytes compares the records themselves.
  void sortByIndex(std::vector<int32_t>& v) const {
    const auto& L = layout();
    const size_t k = idx.cols.size();
    enum : uint8_t { KeyInt, KeyDouble, KeyText };
    std::vector<uint8_t> kinds(k);
    for (size_t i = 0; i < k; ++i) {
      const auto& col = L.col(idx.cols[i]);
      if (col.text)
        kinds[i] = KeyText;
      else if (col.width <= 0) {
        std::stable_sort(v.begin(), v.end(), [&](int a, int b) { return compareRecs(a, b) < 0; });
        return;
      } else
        kinds[i] = col.type == TFieldType::ftFloat || IsDateTimeType(col.type) ? KeyDouble : KeyInt;
    }
    struct Key {
      union {
        int64_t i;
        double f;
        const char16_t* s;
      };
      uint32_t len;
      uint8_t null;
    };
    const size_t n = v.size();
    std::vector<Key> keys(n * k);
    for (size_t r = 0; r < n; ++r) {
      const RowRef& row = store->Rec(v[r]).cur;
      for (size_t i = 0; i < k; ++i) {
        Key& key = keys[r * k + i];
        const int c = idx.cols[i];
        key.null = L.isNull(row, c);
        key.len = 0;
        key.i = 0;
        if (key.null)
          continue;
        if (kinds[i] == KeyText) {
          const QStringView t = L.getText(row, c);
          key.s = t.utf16();
          key.len = uint32_t(t.size());
        } else if (kinds[i] == KeyDouble) {
          key.f = L.getDouble(row, c);
        } else {
          key.i = L.getInt(row, c);
        }
      }
    }
    std::vector<int32_t> at(n);
    for (size_t r = 0; r < n; ++r)
      at[r] = int32_t(r);
    std::stable_sort(at.begin(), at.end(), [&](int32_t a, int32_t b) {
      const Key* x = &keys[size_t(a) * k];
      const Key* y = &keys[size_t(b) * k];
      for (size_t i = 0; i < k; ++i) {
        const int r = keyOrder(x[i].null, y[i].null, idx.desc[i], [&] {
          if (kinds[i] == KeyText)
            return QStringView(x[i].s, qsizetype(x[i].len))
                .compare(QStringView(y[i].s, qsizetype(y[i].len)), idx.ci[i] ? Qt::CaseInsensitive : Qt::CaseSensitive);
          return kinds[i] == KeyDouble ? threeWay(x[i].f, y[i].f) : threeWay(x[i].i, y[i].i);
        });
        if (r != 0)
          return r < 0;
      }
      return false;
    });
    std::vector<int32_t> sorted(n);
    for (size_t r = 0; r < n; ++r)
      sorted[r] = v[size_t(at[r])];
    v.swap(sorted);
  }

  int parentKey() const { return q->dataSetField_ || fixedMasterRec != -2 ? masterRec : -1; }

  // Where a record goes in the view after it was posted; -1 when hidden.
  // The record is stored by then: a filter that fails on it must not make
  // the post look failed (a retry would store it twice), so the view is
  // left to be built again instead. A fresh record is in no view yet, so
  // appending many rows does not search the view for each.
  int place(int rec, int oldPos, bool appended, int before, bool fresh = false) {
    try {
      return placeUnchecked(rec, oldPos, appended, before, fresh);
    } catch (const Exception&) {
      viewValid = false;
      return -1;
    }
  }

  // The record at `pos` is where the placing below would put it again: in
  // natural order anywhere, in an index after the records not above it and
  // before the first one above it.
  bool inOrderAt(int pos) const {
    if (!idx.active())
      return true;
    const int rec = view[size_t(pos)];
    return (pos == 0 || compareRecs(view[size_t(pos - 1)], rec) <= 0) &&
           (pos + 1 == int(view.size()) || compareRecs(rec, view[size_t(pos + 1)]) < 0);
  }

  int placeUnchecked(int rec, int oldPos, bool appended, int before, bool fresh) {
    if (!viewValid) {
      ensureView();
      return posOf(rec);
    }
    if (oldPos >= 0 && oldPos < int(view.size()) && view[oldPos] == rec) {
      // An edited record that belongs where it was keeps its place: a pass
      // that edits every row does not move the whole view for each.
      const bool shown = passes(rec);
      if (shown && inOrderAt(oldPos))
        return oldPos;
      view.erase(view.begin() + oldPos);
      viewChanged();
      if (!shown)
        return -1;
    } else {
      if (int p = fresh ? -1 : posOf(rec); p >= 0) {
        view.erase(view.begin() + p);
        viewChanged();
      }
      if (!passes(rec))
        return -1;
    }
    int pos;
    if (idx.active()) {
      pos = int(std::upper_bound(view.begin(), view.end(), rec, [&](int a, int b) { return compareRecs(a, b) < 0; }) -
                view.begin());
    } else if (oldPos >= 0) {
      pos = std::min(oldPos, int(view.size()));
    } else if (appended || before < 0) {
      pos = int(view.size());
    } else {
      int p = posOf(before);
      pos = p < 0 ? int(view.size()) : p;
    }
    view.insert(view.begin() + pos, rec);
    viewChanged();
    return pos;
  }

  void computeCalc(int rec) const {
    if (calcBusy)
      return;
    // Every field is calculated many times a record (after each write):
    // only the values left from the last calculation are cleared.
    if (calcVals.size() != calcFields.size())
      calcVals.assign(calcFields.size(), QVariant());
    else
      for (QVariant& v : calcVals)
        if (v.isValid())
          v = QVariant();
    calcRec = rec;
    if (rec == -1)
      return;
    calcBusy = true;
    try {
      for (size_t i = 0; i < calcFields.size(); ++i) {
        TField* f = calcFields[i];
        if (f->FieldKind != TFieldKind::fkLookup || !f->LookupDataSet || !f->LookupDataSet->Active())
          continue;
        QVariant keys = q->FieldValues(f->KeyFields);
        bool anyNull = keys.typeId() == QMetaType::QVariantList
                           ? std::any_of(keys.toList().begin(), keys.toList().end(), [](const QVariant& v) { return VarIsNull(v); })
                           : VarIsNull(keys);
        if (!anyNull)
          calcVals[i] = f->LookupDataSet->Lookup(f->LookupKeyFields, keys, f->LookupResultField);
      }
      auto* self = const_cast<TClientDataSet*>(q);
      // Worked out inside an internal calculation (its handler read a
      // calculated value), that calculation goes on writing afterwards.
      const bool outerCalc = self->inCalc_;
      self->inCalc_ = true;
      TDataSetState old = self->SwapState(TDataSetState::dsCalcFields);
      try {
        self->DoOnCalcFields();
      } catch (...) {
        self->SwapState(old);
        self->inCalc_ = outerCalc;
        throw;
      }
      self->SwapState(old);
      self->inCalc_ = outerCalc;
    } catch (...) {
      calcBusy = false;
      throw;
    }
    calcBusy = false;
  }

  // The edit buffer on a row's values (none: all null).
  void beginEdit(const RowRef& base) {
    // An edit may begin over one left open (internal calculations of loaded
    // records): its values go first.
    clearValues();
    editBase = layout().detach(base);
    editVals.resize(size_t(layout().count()));
    editSet.assign(size_t(layout().count()), 0);
    editOpen = true;
  }

  // Edit buffer values without a base: every column as given.
  void beginValues(std::vector<QVariant> values) {
    editBase = RowRef();
    editSet.clear();
    editGiven.clear();
    editVals = std::move(values);
    editVals.resize(size_t(layout().count()));
    editOpen = true;
  }

  // Every value of the edit buffer null again.
  void clearValues() {
    if (editSet.empty()) {
      for (QVariant& v : editVals)
        if (v.isValid())
          v = QVariant();
    } else {
      for (int32_t c : editGiven) {
        editVals[size_t(c)].clear();
        editSet[size_t(c)] = 0;
      }
    }
    editGiven.clear();
  }

  void endEdit() {
    clearValues();
    editBase = RowRef();
    editOpen = false;
  }

  bool hasEditColumn(int c) const { return editOpen && c >= 0 && c < int(editVals.size()); }

  // The value of column c the edit holds as a variant: one given since the
  // edit began, or any without a base; null where it is the base block's.
  const QVariant* heldEditValue(int c) const {
    if (!hasEditColumn(c) || (editBase && !editSet[size_t(c)]))
      return nullptr;
    return &editVals[size_t(c)];
  }

  QVariant editValue(int c) const {
    if (const QVariant* held = heldEditValue(c))
      return *held;
    return hasEditColumn(c) ? layout().get(editBase, c) : QVariant();
  }

  // The value is taken by exchange: v is left holding the one it replaces.
  void setEditValue(int c, QVariant& v) {
    editVals[size_t(c)].swap(v);
    if (!editSet.empty() && !editSet[size_t(c)]) {
      editSet[size_t(c)] = 1;
      editGiven.push_back(c);
    }
  }

  RowRef buildEdit() const {
    if (editBase)
      return layout().buildEdited(editBase, editVals, editSet, editGiven);
    return editSet.empty() ? layout().build(editVals) : layout().build(editVals, editGiven);
  }

  // Internally calculated values of the edit buffer, before it is stored.
  void computeInternalCalc() {
    if (internalCalcFields.empty())
      return;
    // The edit buffer may hold another row than when its calculated values
    // were last worked out (each loaded row in turn): a calculated value the
    // handler reads is worked out on this one.
    calcRec = -2;
    q->inCalc_ = true;
    TDataSetState old = q->SwapState(TDataSetState::dsInternalCalc);
    try {
      q->DoOnCalcFields();
    } catch (...) {
      q->SwapState(old);
      q->inCalc_ = false;
      calcRec = -2;
      throw;
    }
    q->SwapState(old);
    q->inCalc_ = false;
    calcRec = -2;
  }

  // The internal calculations of the records from first on. A changed
  // record's original values get their own, so that reopening a dataset
  // (a nested one keeps its records) never makes a pending change look like
  // the original.
  void loadInternalCalc(int first = 0) {
    if (internalCalcFields.empty())
      return;
    auto calculated = [this](const RowRef& row) {
      beginEdit(row);
      computeInternalCalc();
      return buildEdit();
    };
    for (int rec = first; rec < store->RecCount(); ++rec) {
      if (!store->Alive(rec))
        continue;
      const vivur::data::RecNode& node = store->Rec(rec);
      const bool ownOriginal = node.orig && node.orig != node.cur;
      RowRef orig = ownOriginal ? calculated(node.orig) : RowRef();
      store->SetCurrent(rec, calculated(store->Rec(rec).cur), false);
      if (ownOriginal)
        store->SetOriginal(rec, std::move(orig));
    }
    endEdit();
  }

  QVariant aggregate(const void* key, const QString& expression, int level, const QString& indexName) const {
    if (!q->Active() || !q->aggregatesActive_)
      return QVariant();
    if (level > 0 && (indexName.isEmpty() || indexName.compare(q->indexName_, Qt::CaseInsensitive) != 0))
      return QVariant();
    ensureView();
    int first = 0, last = int(view.size());
    if (level > 0) {
      int p = q->Pos();
      if (p < 0 || p >= int(view.size()))
        return QVariant();
      int lv = std::min<int>(level, int(idx.cols.size()));
      auto same = [&](int a, int b) {
        for (int i = 0; i < lv; ++i)
          if (!layout().sameValue(store->Rec(a).cur, store->Rec(b).cur, idx.cols[i]))
            return false;
        return true;
      };
      first = p;
      while (first > 0 && same(view[first - 1], view[p]))
        --first;
      last = p + 1;
      while (last < int(view.size()) && same(view[last], view[p]))
        ++last;
    }
    AggCache& c = aggCache[key];
    if (c.version == version && c.first == first)
      return c.value;
    TExpression e = TExpression::Parse(expression, [&](const QString& name, int& index, TFieldType& type) {
      TField* f = q->FindField(name);
      if (!f || (f->FieldKind != TFieldKind::fkData && f->FieldKind != TFieldKind::fkInternalCalc) ||
          f->storageIndex_ < 0)
        return false;
      index = f->storageIndex_;
      type = f->DataType();
      return true;
    });
    int rec = -1;
    QVariant v = e.EvaluateAggregate(
        last - first, [&](int i) { rec = view[first + i]; },
        [&](int col) { return layout().get(store->Rec(rec).cur, col); });
    c.version = version;
    c.first = first;
    c.value = v;
    return v;
  }
};

// ---- TParams ------------------------------------------------------------------

TParam& TParams::CreateParam(TFieldType type, const QString& name, TParamType paramType) {
  TParam p;
  p.Name = name;
  p.DataType = type;
  p.ParamType = paramType;
  items_.push_back(p);
  return items_.back();
}

TParam* TParams::FindParam(const QString& name) {
  for (TParam& p : items_)
    if (p.Name.compare(name, Qt::CaseInsensitive) == 0)
      return &p;
  return nullptr;
}

TParam& TParams::ParamByName(const QString& name) {
  TParam* p = FindParam(name);
  if (!p)
    throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
  return *p;
}

// ---- TAggregate ----------------------------------------------------------------

void TAggregate::SetActive(bool on) { active_ = on; }

QVariant TAggregate::Value() const {
  if (!active_ || !ds_)
    return QVariant();
  return ds_->d->aggregate(this, Expression, GroupingLevel, IndexName);
}

// ---- TClientDataSet ---------------------------------------------------------------

TClientDataSet::TClientDataSet() : d(std::make_unique<Impl>(this)) {}

TClientDataSet::~TClientDataSet() {
  for (TClientDataSet* det : details_) {
    if (det->Active())
      det->Close();
    det->dataSetField_ = nullptr;
  }
  details_.clear();
  if (Active()) {
    // Destruction must not throw from events; the records go with the store.
    BeforeClose = nullptr;
    AfterClose = nullptr;
    Close();
  }
  if (dataSetField_) {
    if (auto* m = dynamic_cast<TClientDataSet*>(dataSetField_->DataSet()))
      m->details_.erase(std::remove(m->details_.begin(), m->details_.end(), this), m->details_.end());
    dataSetField_->nested_ = nullptr;
  }
}

TClientDataSet* TClientDataSet::MasterDataSet() const {
  return dataSetField_ ? KeptDowncast<TClientDataSet>(dataSetField_->DataSet()) : nullptr;
}

void TClientDataSet::SetDataSetField(TDataSetField* field) {
  if (field == dataSetField_)
    return;
  CheckInactive();
  if (field && !dynamic_cast<TClientDataSet*>(field->DataSet()))
    DatabaseError(QStringLiteral("A dataset field must belong to a client dataset"), Name);
  if (dataSetField_) {
    if (auto* m = MasterDataSet())
      m->details_.erase(std::remove(m->details_.begin(), m->details_.end(), this), m->details_.end());
    dataSetField_->nested_ = nullptr;
  }
  dataSetField_ = field;
  if (!field)
    return;
  if (field->nested_ && field->nested_ != this)
    field->nested_->SetDataSetField(nullptr);
  field->nested_ = this;
  TClientDataSet* m = MasterDataSet();
  m->details_.push_back(this);
  d->mode = OpenMode::Nested;
  if (m->Active())
    Open();
}

// ---- opening and closing ----

// Definitions from the data fields, and for each dataset field those of
// the detail attached to it, so a master and its details are made together.
static std::vector<TFieldDef> defsOf(const TClientDataSet* ds) {
  std::vector<TFieldDef> out;
  if (ds->FieldDefs().Count() > 0) {
    out = ds->FieldDefs().Items();
  } else {
    for (int i = 0; i < ds->Fields().Count(); ++i) {
      TField* f = ds->Fields()[i];
      if (f->FieldKind != TFieldKind::fkData)
        continue;
      TFieldDef def;
      def.Name = f->FieldName;
      def.DataType = f->DataType();
      def.Size = f->Size;
      def.Precision = f->Precision;
      def.Required = f->Required();
      out.push_back(def);
    }
  }
  for (TFieldDef& def : out) {
    if (def.DataType != TFieldType::ftDataSet || !def.Children.empty())
      continue;
    if (auto* f = dynamic_cast<TDataSetField*>(ds->FindField(def.Name)); f && f->NestedDataSet())
      def.Children = defsOf(f->NestedDataSet());
  }
  return out;
}

void TClientDataSet::CreateDataSet() {
  CheckInactive();
  FieldDefs().Assign(defsOf(this));
  if (FieldDefs().Count() == 0)
    DatabaseError(QStringLiteral("Cannot create a dataset without field definitions"), Name);
  d->mode = OpenMode::Create;
  try {
    Open();
  } catch (...) {
    d->mode = OpenMode::Provider;
    throw;
  }
}

void TClientDataSet::SetData(const QByteArray& packet) {
  if (packet.isEmpty()) {
    Close();
    return;
  }
  // Read first: a bad packet leaves the open data as it was.
  std::unique_ptr<TPacketTable> table;
  std::unique_ptr<TDelta> delta;
  if (IsDeltaPacket(packet))
    delta = std::make_unique<TDelta>(TDelta::Decode(packet));
  else
    table = std::make_unique<TPacketTable>(TPacketTable::Decode(packet));
  Close();
  d->packet = std::move(table);
  d->delta = std::move(delta);
  d->mode = OpenMode::Packet;
  try {
    Open();
  } catch (...) {
    d->packet.reset();
    d->delta.reset();
    d->mode = OpenMode::Provider;
    throw;
  }
  d->packet.reset();
  d->delta.reset();
}

void TClientDataSet::LoadFromFile(const QString& fileName) {
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly))
    throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, f.errorString()));
  SetData(f.readAll());
}

void TClientDataSet::SaveToFile(const QString& fileName) const {
  CheckActive();
  QByteArray bytes = Data();
  QSaveFile f(fileName);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
    throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, f.errorString()));
}

QByteArray TClientDataSet::Data() const {
  if (!Active() || !d->store)
    return QByteArray();
  TPacketTable t(d->store->DataColumns());
  std::vector<int32_t> ids;
  for (int32_t id : d->store->Order(d->parentKey())) {
    uint8_t st = d->store->Rec(id).status;
    if (st != vivur::data::RecDead && st != uint8_t(TUpdateStatus::usDeleted))
      ids.push_back(id);
  }
  d->store->WriteRows(t, ids, true);
  return t.Encode();
}

namespace {

// The columns of a store: the packet's, then those of the dataset's
// internally calculated fields; a dataset column's children likewise from
// the fields of its nested dataset.
void addInternalCalcColumns(std::vector<TPacketColumn>& cols, const TDataSet* ds) {
  const int dataColumns = int(cols.size());
  for (int c = 0; c < dataColumns; ++c) {
    if (cols[size_t(c)].DataType != TFieldType::ftDataSet || !ds)
      continue;
    auto* nested = dynamic_cast<const TDataSetField*>(ds->FindField(cols[size_t(c)].Name));
    addInternalCalcColumns(cols[size_t(c)].Children, nested ? nested->NestedDataSet() : nullptr);
  }
  if (!ds)
    return;
  for (int i = 0; i < ds->Fields().Count(); ++i) {
    const TField* f = ds->Fields()[i];
    if (f->FieldKind == TFieldKind::fkInternalCalc) {
      TPacketColumn c;
      c.Name = f->FieldName;
      c.DataType = f->DataType();
      cols.push_back(c);
    }
  }
}

// Marks where the packet's columns end in the store and its details.
void setDataColumnCounts(TRecordStore* store, const std::vector<TPacketColumn>& packetCols) {
  store->SetDataColumnCount(int(packetCols.size()));
  for (size_t c = 0; c < packetCols.size(); ++c)
    if (TRecordStore* detail = store->Detail(int(c)))
      setDataColumnCounts(detail, packetCols[c].Children);
}

}  // namespace

void TClientDataSet::openOnPacket(const TPacketTable& t) {
  paging_ = t.Paging;
  FieldDefs().Assign(t.Columns());
  std::vector<TPacketColumn> cols = t.Columns();
  addInternalCalcColumns(cols, this);
  d->owner = std::make_shared<TRecordStore>(cols, nullptr, -1);
  setDataColumnCounts(d->owner.get(), t.Columns());
  d->store = d->owner.get();
  d->store->Load(t);
  bindFields();
  d->loadInternalCalc();
}

void TClientDataSet::InternalOpen() {
  d->viewValid = false;
  d->curRec = -1;
  d->masterRec = -1;
  d->fixedMasterRec = -2;
  switch (d->mode) {
    case OpenMode::Nested: {
      // The master may be opening itself: its records are there before its state says so.
      TClientDataSet* m = MasterDataSet();
      if (!m || !m->d->store)
        DatabaseError(QStringLiteral("Cannot open a detail dataset while its master is closed"), Name);
      int col = dataSetField_->storageIndex_;
      TRecordStore* s = m->d->store ? m->d->store->Detail(col) : nullptr;
      if (!s)
        DatabaseError(QStringLiteral("Field '%1' holds no detail rows").arg(dataSetField_->FieldName), Name);
      d->owner = m->d->owner;
      d->store = s;
      FieldDefs().Assign(std::vector<TFieldDef>(s->Columns().begin(), s->Columns().begin() + s->DataColumnCount()));
      bindFields();
      d->loadInternalCalc();
      d->masterRec = m->d->editing() && m->d->inserting ? -1 : m->d->curRec;
      break;
    }
    case OpenMode::Clone: {
      TClientDataSet* src = d->cloneSource;
      d->owner = src->d->owner;
      d->store = src->d->store;
      FieldDefs().Assign(src->FieldDefs().Items());
      bindFields();
      if (src->dataSetField_ || src->d->fixedMasterRec != -2) {
        d->fixedMasterRec = src->d->masterRec;
        d->masterRec = src->d->masterRec;
      }
      break;
    }
    case OpenMode::Create: {
      TPacketTable t(FieldDefs().Items());
      openOnPacket(t);
      break;
    }
    case OpenMode::Packet:
      if (d->delta) {
        // A delta opened as data: its rows with their update statuses.
        openOnPacket(TPacketTable(d->delta->Columns));
        d->store->LoadDelta(d->delta->Rows);
        d->loadInternalCalc();
      } else {
        openOnPacket(*d->packet);
      }
      break;
    case OpenMode::Kept:
      d->owner = std::move(d->kept);
      d->store = d->owner.get();
      d->mode = OpenMode::Provider;
      FieldDefs().Assign(std::vector<TFieldDef>(d->store->Columns().begin(),
                                                d->store->Columns().begin() + d->store->DataColumnCount()));
      bindFields();
      break;
    case OpenMode::Provider: {
      if (!AppServer || ProviderName.isEmpty())
        DatabaseError(QStringLiteral("Missing data provider or data packet"), Name);
      int recsOut = 0;
      QByteArray params = params_.Pack();
      const TPacketTable table = getRecordsTable(PacketRecords, recsOut, grMetaData | grReset, params);
      if (!params.isEmpty())
        params_.Unpack(params);
      openOnPacket(table);
      break;
    }
  }
  d->store->AddObserver(&d->observer);
  try {
    FilterChanged();
    if (!indexName_.isEmpty())
      SetIndexName(indexName_);
    else
      SetIndexFieldNames(indexFieldNames_);
  } catch (...) {
    InternalClose();
    throw;
  }
  d->ensureView();
  for (TClientDataSet* det : details_)
    if (!det->Active())
      det->Open();
}

void TClientDataSet::ReopenKeeping(const std::function<void()>& reopen) { reopenKeeping(reopen, {}); }

void TClientDataSet::reopenKeeping(const std::function<void()>& reopen, const std::function<void()>& restoreOwn) {
  if (!Active() || d->mode != OpenMode::Provider || !d->owner) {
    reopen();
    return;
  }
  CheckBrowseMode();
  // The store stays alive with its rows while the dataset reads anew.
  std::shared_ptr<TRecordStore> kept = d->owner;
  const TPacketPaging paging = paging_;
  const int recNo = RecNo();
  std::vector<std::pair<TClientDataSet*, int>> detailRecs;
  for (TClientDataSet* det : details_)
    if (det->Active())
      detailRecs.emplace_back(det, det->RecNo());
  try {
    reopen();
  } catch (...) {
    const std::exception_ptr failure = std::current_exception();
    try {
      if (Active())
        Close();
      if (restoreOwn)
        restoreOwn();
      paging_ = paging;
      d->kept = std::move(kept);
      d->mode = OpenMode::Kept;
      Open();
      if (recNo > 0 && recNo <= RecordCount())
        SetRecNo(recNo);
      for (const auto& [det, rec] : detailRecs)
        if (det->Active() && rec > 0 && rec <= det->RecordCount())
          det->SetRecNo(rec);
    } catch (...) {
      // The read's own error is what the caller hears about.
      d->kept.reset();
      if (d->mode == OpenMode::Kept)
        d->mode = OpenMode::Provider;
    }
    std::rethrow_exception(failure);
  }
}

void TClientDataSet::InternalClose() {
  for (TClientDataSet* det : details_)
    if (det->Active())
      det->Close();
  if (d->store)
    d->store->RemoveObserver(&d->observer);
  d->store = nullptr;
  d->owner.reset();
  d->view.clear();
  d->viewChanged();
  d->viewValid = false;
  d->endEdit();
  d->inserting = false;
  d->curRec = -1;
  d->calcFields.clear();
  d->internalCalcFields.clear();
  d->calcRec = -2;
  d->aggCache.clear();
  if (d->defaultFields) {
    // A field of ours may be the dataset field of a detail.
    for (TClientDataSet* det : std::vector<TClientDataSet*>(details_))
      det->SetDataSetField(nullptr);
    ClearFieldList();
    d->defaultFields = false;
  }
  if (d->mode != OpenMode::Nested)
    d->mode = OpenMode::Provider;
}

void TClientDataSet::bindFields() {
  const TRecordStore* s = d->store;
  if (Fields().Count() == 0) {
    for (int c = 0; c < s->DataColumnCount(); ++c)
      CreateField(s->Columns()[c]);
    d->defaultFields = true;
  }
  d->calcFields.clear();
  d->internalCalcFields.clear();
  auto columnOf = [&](const QString& name, int from, int to) {
    for (int c = from; c < to; ++c)
      if (s->Columns()[c].Name.compare(name, Qt::CaseInsensitive) == 0)
        return c;
    return -1;
  };
  for (int i = 0; i < Fields().Count(); ++i) {
    TField* f = Fields()[i];
    f->storageIndex_ = -1;
    switch (f->FieldKind) {
      case TFieldKind::fkData: {
        int c = columnOf(f->FieldName, 0, s->DataColumnCount());
        if (c < 0)
          DatabaseError(QStringLiteral("Field '%1' not found").arg(f->FieldName), Name);
        TFieldType have = s->Columns()[c].DataType;
        if (category(have) != category(f->DataType()))
          DatabaseError(QStringLiteral("Type mismatch for field '%1', expecting: %2 actual: %3")
                            .arg(f->FieldName, QLatin1String(FieldTypeName(f->DataType())), QLatin1String(FieldTypeName(have))),
                        Name);
        f->storageIndex_ = c;
        break;
      }
      case TFieldKind::fkInternalCalc: {
        int c = columnOf(f->FieldName, s->DataColumnCount(), int(s->Columns().size()));
        if (c < 0)
          DatabaseError(QStringLiteral("Field '%1' not found").arg(f->FieldName), Name);
        f->storageIndex_ = c;
        d->internalCalcFields.push_back(f);
        break;
      }
      case TFieldKind::fkCalculated:
      case TFieldKind::fkLookup:
        f->storageIndex_ = int(d->calcFields.size());
        d->calcFields.push_back(f);
        break;
      case TFieldKind::fkAggregate:
        break;
    }
  }
}

// ---- the view ----

void TClientDataSet::rebuildView() const {
  auto& v = d->view;
  v.clear();
  d->viewChanged();
  d->viewValid = true;
  ++d->version;
  try {
    fillView();
  } catch (...) {
    v.clear();
    d->viewValid = false;
    d->viewChanged();
    throw;
  }
  // A lookup made while the view filled (from a filter event) saw part of it.
  d->viewChanged();
  d->viewBuiltAt = d->version;
}

void TClientDataSet::fillView() const {
  auto& v = d->view;
  if (!d->store)
    return;
  int parent = d->parentKey();
  if ((dataSetField_ || d->fixedMasterRec != -2) && parent < 0)
    return;
  bool plain = !Filtered() && statusFilter_.empty();
  // A clone opening in its source's order over the same records takes the
  // source's view as it was built instead of sorting the records again.
  if (const TClientDataSet* src = d->cloneSource; src && plain && src->d->store == d->store && src->d->viewAsBuilt() &&
                                                  !src->Filtered() && src->statusFilter_.empty() &&
                                                  src->d->parentKey() == parent && src->d->idx == d->idx) {
    v = src->d->view;
    return;
  }
  const auto& order = d->store->Order(parent);
  v.reserve(order.size());
  for (int32_t id : order) {
    if (plain) {
      uint8_t st = d->store->Rec(id).status;
      if (st != vivur::data::RecDead && st != uint8_t(TUpdateStatus::usDeleted))
        v.push_back(id);
    } else if (d->passes(id)) {
      v.push_back(id);
    }
  }
  if (d->idx.active())
    d->sortByIndex(v);
}

int TClientDataSet::ViewCount() const {
  if (!d->store)
    return 0;
  d->ensureView();
  return int(d->view.size());
}

void TClientDataSet::InternalSetPos(int pos) {
  d->ensureView();
  const int was = d->curRec;
  d->curRec = pos >= 0 && pos < int(d->view.size()) ? d->view[pos] : -1;
  d->calcRec = -2;
  if (d->keepDetails && d->curRec == was && was >= 0)
    return;
  for (TClientDataSet* det : details_)
    det->masterScrolled();
}

void TClientDataSet::masterScrolled() {
  if (!Active())
    return;
  CheckBrowseMode();
  TClientDataSet* m = MasterDataSet();
  // A master row being inserted (its state not yet set while it is made)
  // has no details yet.
  const bool masterInserting = m && (m->State() == TDataSetState::dsInsert || m->d->inserting);
  const int masterRec = m && !masterInserting ? m->d->curRec : -1;
  // Still on the master row its view was built for, with no record placed
  // or changed since and no filter event that might answer otherwise now,
  // the view is what building it again would give: a walk over the masters
  // that steps onto the row it is on (First on the first, Next on the last)
  // does not sort the details again.
  const bool sameView = masterRec == d->masterRec && d->viewAsBuilt() && !Filtered();
  d->masterRec = masterRec;
  if (!sameView)
    d->viewValid = false;
  d->calcRec = -2;
  ResyncTo(0);
  DoAfterScroll();
}

void TClientDataSet::StoreChanged(TRecordStore*, const void* origin) {
  ++d->version;
  d->calcRec = -2;
  if (origin == this)
    return;
  int rec = d->curRec;
  d->viewValid = false;
  if (!Active())
    return;
  int p = d->posOf(rec);
  // A change elsewhere in the records (a detail's merged or undone log, a
  // clone's edit) that leaves this dataset on its record does not move its
  // details back to their first rows: a walk over them goes on where it
  // was. Their own stores tell them of their own changes.
  d->keepDetails = true;
  try {
    ResyncTo(p >= 0 ? p : Pos());
  } catch (...) {
    d->keepDetails = false;
    throw;
  }
  d->keepDetails = false;
}

// ---- editing ----

void TClientDataSet::InternalEdit() {
  if (d->curRec < 0)
    DatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"), Name);
  if (d->store->Rec(d->curRec).status == uint8_t(TUpdateStatus::usDeleted))
    DatabaseError(QStringLiteral("A deleted record can not be edited"), Name);
  d->beginEdit(d->store->Rec(d->curRec).cur);
  d->editRec = d->curRec;
  d->inserting = false;
}

void TClientDataSet::InternalInsert() {
  if (TClientDataSet* m = MasterDataSet()) {
    // Details hang on a posted master record.
    if (m->State() == TDataSetState::dsInsert || m->State() == TDataSetState::dsEdit)
      m->Post();
    if (m->d->curRec < 0)
      DatabaseError(QStringLiteral("Master record missing"), Name);
    d->masterRec = m->d->curRec;
  } else if (d->fixedMasterRec != -2 && d->masterRec < 0) {
    DatabaseError(QStringLiteral("Master record missing"), Name);
  }
  d->beginEdit(RowRef());
  d->editRec = -1;
  d->inserting = true;
  d->insertBefore = InsertAppending() ? -1 : d->curRec;
  d->calcRec = -2;
  for (TClientDataSet* det : details_)
    det->masterScrolled();
}

int TClientDataSet::InternalPost() {
  d->computeInternalCalc();
  RowRef row = d->buildEdit();
  int pos;
  if (d->inserting) {
    int id = d->store->Insert(d->parentKey(), std::move(row), d->insertBefore, this);
    pos = d->place(id, -1, d->insertBefore < 0, d->insertBefore, true);
  } else {
    int old = Pos();
    // An edit that leaves the record where it was, touching none of the
    // index's columns, leaves the view as building it again would give, if
    // it was so before (no filter event to answer otherwise).
    bool keepsBuilt = d->viewAsBuilt() && !Filtered() && !d->editSet.empty();
    for (size_t i = 0; keepsBuilt && i < d->idx.cols.size(); ++i)
      keepsBuilt = size_t(d->idx.cols[i]) >= d->editSet.size() || !d->editSet[size_t(d->idx.cols[i])];
    d->store->Modify(d->editRec, std::move(row), this);
    pos = d->place(d->editRec, old, false, -1);
    keepsBuilt = keepsBuilt && pos == old && old >= 0 && d->viewValid;
    if (keepsBuilt)
      d->viewBuiltAt = d->version + 1;
  }
  d->endEdit();
  d->inserting = false;
  d->editRec = -1;
  d->calcRec = -2;
  ++d->version;
  return pos;
}

void TClientDataSet::InternalCancel() {
  bool wasInsert = d->inserting;
  d->endEdit();
  d->inserting = false;
  d->editRec = -1;
  d->calcRec = -2;
  if (wasInsert)
    for (TClientDataSet* det : details_)
      det->masterScrolled();
}

void TClientDataSet::InternalDelete() {
  int rec = d->curRec;
  if (d->store->Rec(rec).status == uint8_t(TUpdateStatus::usDeleted))
    DatabaseError(QStringLiteral("Record already deleted"), Name);
  int p = Pos();
  d->store->Delete(rec, this);
  if (d->viewValid && p >= 0 && p < int(d->view.size()) && d->view[p] == rec) {
    if (!d->passes(rec)) {
      d->view.erase(d->view.begin() + p);
      d->viewChanged();
    }
  } else {
    d->viewValid = false;
  }
  ++d->version;
}

TBookmark TClientDataSet::InternalBookmark(int pos) const {
  d->ensureView();
  if (pos < 0 || pos >= int(d->view.size()))
    return TBookmark();
  int32_t id = d->view[pos];
  return TBookmark(reinterpret_cast<const char*>(&id), sizeof id);
}

int TClientDataSet::InternalBookmarkPos(const TBookmark& b) const {
  if (b.size() != sizeof(int32_t))
    return -1;
  int32_t id;
  std::memcpy(&id, b.constData(), sizeof id);
  return d->posOf(id);
}

void TClientDataSet::StoreFieldValue(TField* f, QVariant&& v) {
  switch (f->FieldKind) {
    case TFieldKind::fkCalculated:
    case TFieldKind::fkLookup:
      if (f->storageIndex_ >= 0 && f->storageIndex_ < int(d->calcVals.size()))
        d->calcVals[f->storageIndex_] = std::move(v);
      return;
    case TFieldKind::fkAggregate:
      return;
    case TFieldKind::fkInternalCalc:
      // Kept with the record and calculated when it is posted; a write from
      // the display calculation has nowhere to go.
      if (State() == TDataSetState::dsCalcFields)
        return;
      [[fallthrough]];
    default:
      if (!d->hasEditColumn(f->storageIndex_))
        DatabaseError(QStringLiteral("Dataset not in edit or insert mode"), Name);
      d->setEditValue(f->storageIndex_, v);
  }
}

void TClientDataSet::CalculateFields() {
  if (d->calcFields.empty() && !OnCalcFields)
    return;
  d->computeCalc(d->readRec());
}

QVariant TClientDataSet::GetFieldValue(const TField* f) const {
  if (f == pendingField_)
    return *pendingValue_;
  if (!d->store)
    return QVariant();
  switch (f->FieldKind) {
    case TFieldKind::fkAggregate:
      return GetAggregateValue(static_cast<const TAggregateField*>(f));
    case TFieldKind::fkCalculated:
    case TFieldKind::fkLookup: {
      int rec = d->readRec();
      if (calcPending_ && rec == EditBuffer && !d->calcBusy) {
        // The writes of a deferral calculate here, as the write would have.
        auto* self = const_cast<TClientDataSet*>(this);
        self->calcPending_ = false;
        self->CalculateFields();
      } else if (d->calcRec != rec && !d->calcBusy) {
        d->computeCalc(rec);
      }
      return f->storageIndex_ < int(d->calcVals.size()) ? d->calcVals[f->storageIndex_] : QVariant();
    }
    default:
      break;
  }
  if (f->DataType() == TFieldType::ftDataSet || f->storageIndex_ < 0)
    return QVariant();
  int rec = d->readRec();
  if (rec == EditBuffer)
    return d->editValue(f->storageIndex_);
  if (rec < 0)
    return QVariant();
  return FieldVariant(f->DataType(), d->layout().get(d->store->Rec(rec).cur, f->storageIndex_));
}

int TClientDataSet::wholeColumn(const TField* f) const {
  if (!d->store || f->FieldKind != TFieldKind::fkData || f->storageIndex_ < 0)
    return -1;
  const vivur::data::RowLayout::Col& col = d->layout().col(f->storageIndex_);
  const TFieldType t = col.type;
  const bool whole = t == TFieldType::ftSmallint || t == TFieldType::ftWord || t == TFieldType::ftInteger ||
                     t == TFieldType::ftAutoInc || t == TFieldType::ftLargeint || IsCurrencyType(t);
  return whole && t == f->DataType() && col.width > 0 ? f->storageIndex_ : -1;
}

bool TClientDataSet::GetStoredWhole(const TField* f, int64_t& value, bool& isNull) const {
  // A stored data field of the type its column keeps, read from the row (or
  // the edit's base) as GetFieldValue would: the values an edit was given
  // and a pending write are variants.
  if (f == pendingField_)
    return false;
  const int c = wholeColumn(f);
  if (c < 0)
    return false;
  const int rec = d->readRec();
  if (rec == EditBuffer) {
    // A column the edit has not given yet is its base's, kept as the store
    // keeps it; a given one, or any without a base, is a variant.
    if (!d->hasEditColumn(c) || !d->editBase || d->editSet[size_t(c)])
      return false;
  } else if (rec < 0) {
    value = 0;
    isNull = true;
    return true;
  }
  const vivur::data::RowLayout& layout = d->layout();
  const vivur::data::RowRef& row = rec == EditBuffer ? d->editBase : d->store->Rec(rec).cur;
  isNull = layout.isNull(row, c);
  value = isNull ? 0 : layout.getInt(row, c);
  return true;
}

bool TClientDataSet::GetStoredWholes(const TField* f, int recNo, int count, int64_t* values, uint8_t* nulls) const {
  // Only in the browse state is every record of the view as the store keeps
  // it: an edited or inserted one is the edit buffer's.
  if (State() != TDataSetState::dsBrowse || count < 0)
    return false;
  const int c = wholeColumn(f);
  if (c < 0)
    return false;
  d->ensureView();
  if (recNo < 1 || recNo - 1 > int(d->view.size()) - count)
    return false;
  const vivur::data::RowLayout& layout = d->layout();
  const int32_t* recs = d->view.data() + (recNo - 1);
  for (int i = 0; i < count; ++i) {
    const vivur::data::RowRef& row = d->store->Rec(recs[i]).cur;
    const bool null = layout.isNull(row, c);
    nulls[i] = null;
    values[i] = null ? 0 : layout.getInt(row, c);
  }
  return true;
}

const QVariant* TClientDataSet::HeldFieldValue(const TField* f) const {
  if (f == pendingField_)
    return pendingValue_;
  if (!d->store || f->FieldKind != TFieldKind::fkData || f->DataType() == TFieldType::ftDataSet ||
      f->storageIndex_ < 0 || d->readRec() != EditBuffer)
    return nullptr;
  return d->heldEditValue(f->storageIndex_);
}

QVariant TClientDataSet::GetOldValue(const TField* f) const {
  if (!d->store || f->storageIndex_ < 0 ||
      (f->FieldKind != TFieldKind::fkData && f->FieldKind != TFieldKind::fkInternalCalc) ||
      f->DataType() == TFieldType::ftDataSet)
    return QVariant();
  int rec = d->readRec();
  if (rec == EditBuffer)
    rec = d->editRec;
  if (rec < 0)
    return QVariant();
  return FieldVariant(f->DataType(), d->layout().get(d->store->Rec(rec).orig, f->storageIndex_));
}

QVariant TClientDataSet::GetCurValue(const TField* f) const {
  if (!d->store || f->storageIndex_ < 0 || f->FieldKind != TFieldKind::fkData || f->DataType() == TFieldType::ftDataSet)
    return QVariant();
  int rec = d->readRec();
  if (rec == EditBuffer)
    rec = d->editRec;
  if (rec < 0)
    return QVariant();
  return FieldVariant(f->DataType(), d->layout().get(d->store->Rec(rec).cur, f->storageIndex_));
}

bool TClientDataSet::CanModify() const {
  if (ReadOnly)
    return false;
  if (TClientDataSet* m = MasterDataSet())
    return m->CanModify();
  return true;
}

int TClientDataSet::RecordCount() const { return Active() ? ViewCount() : 0; }

void TClientDataSet::DoAfterScroll() { TDataSet::DoAfterScroll(); }

// ---- filter and indexes ----

void TClientDataSet::FilterChanged() {
  TExpression e;
  if (Filtered() && !Filter().trimmed().isEmpty() && d->store) {
    e = TExpression::Parse(Filter(), [&](const QString& name, int& index, TFieldType& type) {
      TField* f = FindField(name);
      if (!f || (f->FieldKind != TFieldKind::fkData && f->FieldKind != TFieldKind::fkInternalCalc) || f->storageIndex_ < 0)
        return false;
      index = f->storageIndex_;
      type = f->DataType();
      return true;
    });
    e.CaseInsensitive = FilterOptions() & foCaseInsensitive;
    e.PartialCompare = !(FilterOptions() & foNoPartialCompare);
  }
  d->filterExpr = std::move(e);
  if (!Active() && !d->store)
    return;
  int rec = d->curRec;
  d->viewValid = false;
  d->strictFilter = true;
  try {
    d->ensureView();
  } catch (...) {
    d->strictFilter = false;
    throw;
  }
  d->strictFilter = false;
  if (Active()) {
    int p = d->posOf(rec);
    ResyncTo(p >= 0 ? p : 0);
  }
}

namespace {
struct IndexParts {
  QStringList fields, desc, ci;
};
}  // namespace

void TClientDataSet::SetIndexFieldNames(const QString& names) {
  if (!d->store) {
    indexFieldNames_ = names;
    if (!names.isEmpty())
      indexName_.clear();
    return;
  }
  if (Active())
    CheckBrowseMode();
  Impl::Index idx;
  for (const QString& n : splitNames(names)) {
    TField* f = FieldByName(n);
    if ((f->FieldKind != TFieldKind::fkData && f->FieldKind != TFieldKind::fkInternalCalc) || f->storageIndex_ < 0 ||
        f->IsBlob() || f->DataType() == TFieldType::ftDataSet)
      DatabaseError(QStringLiteral("Field '%1' can not be used in an index").arg(n), Name);
    idx.cols.push_back(f->storageIndex_);
    idx.desc.push_back(0);
    idx.ci.push_back(0);
  }
  indexFieldNames_ = names;
  if (!names.isEmpty())
    indexName_.clear();
  int rec = d->curRec;
  d->idx = idx;
  d->viewValid = false;
  int p = d->posOf(rec);
  ResyncTo(p >= 0 ? p : 0);
}

void TClientDataSet::SetIndexName(const QString& name) {
  const TIndexDef* def = nullptr;
  bool none = name.isEmpty() || name.compare(QLatin1String("DEFAULT_ORDER"), Qt::CaseInsensitive) == 0;
  if (!none) {
    for (const TIndexDef& i : indexDefs_)
      if (i.Name.compare(name, Qt::CaseInsensitive) == 0)
        def = &i;
    if (!def)
      DatabaseError(QStringLiteral("Index '%1' not found").arg(name), Name);
  }
  if (!d->store) {
    indexName_ = none ? QString() : name;
    if (!none)
      indexFieldNames_.clear();
    return;
  }
  if (Active())
    CheckBrowseMode();
  Impl::Index idx;
  if (def) {
    QStringList desc = splitNames(def->DescFields), ci = splitNames(def->CaseInsFields);
    for (const QString& n : splitNames(def->Fields)) {
      TField* f = FieldByName(n);
      if ((f->FieldKind != TFieldKind::fkData && f->FieldKind != TFieldKind::fkInternalCalc) || f->storageIndex_ < 0 ||
          f->IsBlob())
        DatabaseError(QStringLiteral("Field '%1' can not be used in an index").arg(n), Name);
      idx.cols.push_back(f->storageIndex_);
      auto has = [&](const QStringList& l) {
        return std::any_of(l.begin(), l.end(), [&](const QString& x) { return x.compare(n, Qt::CaseInsensitive) == 0; });
      };
      idx.desc.push_back((def->Options & ixDescending) || has(desc));
      idx.ci.push_back((def->Options & ixCaseInsensitive) || has(ci));
    }
  }
  indexName_ = none ? QString() : def->Name;
  if (!none)
    indexFieldNames_.clear();
  int rec = d->curRec;
  d->idx = idx;
  d->viewValid = false;
  int p = d->posOf(rec);
  ResyncTo(p >= 0 ? p : 0);
}

void TClientDataSet::AddIndex(const QString& name, const QString& fields, TIndexOptions options, const QString& descFields,
                              const QString& caseInsFields, int groupingLevel) {
  if (name.isEmpty() || fields.trimmed().isEmpty())
    DatabaseError(QStringLiteral("An index needs a name and fields"), Name);
  for (const TIndexDef& i : indexDefs_)
    if (i.Name.compare(name, Qt::CaseInsensitive) == 0)
      DatabaseError(QStringLiteral("Index '%1' already exists").arg(name), Name);
  if (Active())
    for (const QString& n : splitNames(fields))
      FieldByName(n);
  indexDefs_.push_back(TIndexDef{name, fields, descFields, caseInsFields, options, groupingLevel});
}

void TClientDataSet::DeleteIndex(const QString& name) {
  auto it = std::find_if(indexDefs_.begin(), indexDefs_.end(),
                         [&](const TIndexDef& i) { return i.Name.compare(name, Qt::CaseInsensitive) == 0; });
  if (it == indexDefs_.end())
    DatabaseError(QStringLiteral("Index '%1' not found").arg(name), Name);
  bool current = indexName_.compare(name, Qt::CaseInsensitive) == 0;
  indexDefs_.erase(it);
  if (current)
    SetIndexName(QString());
}

QStringList TClientDataSet::GetIndexNames() const {
  QStringList out{QStringLiteral("DEFAULT_ORDER")};
  for (const TIndexDef& i : indexDefs_)
    out << i.Name;
  return out;
}

int TClientDataSet::IndexFieldCount() const { return int(d->idx.cols.size()); }

// ---- keys of the current index ----

void TClientDataSet::SetKey() {
  CheckBrowseMode();
  d->beginValues({});
  SetState(TDataSetState::dsSetKey);
}

void TClientDataSet::EditKey() {
  CheckBrowseMode();
  d->beginValues(d->lastKey);
  SetState(TDataSetState::dsSetKey);
}

int TClientDataSet::findIndexKey(bool nearest) {
  if (State() != TDataSetState::dsSetKey)
    DatabaseError(QStringLiteral("Dataset not in set-key mode"), Name);
  d->lastKey = d->editVals;
  d->endEdit();
  SetState(TDataSetState::dsBrowse);
  if (!d->idx.active())
    DatabaseError(QStringLiteral("No index currently active"), Name);
  // Only the leading index fields that were given count.
  size_t n = 0;
  while (n < d->idx.cols.size() && !VarIsNull(d->lastKey[d->idx.cols[n]]))
    ++n;
  if (n == 0)
    return -1;
  d->ensureView();
  for (int p = 0; p < int(d->view.size()); ++p) {
    const RowRef& row = d->store->Rec(d->view[p]).cur;
    int cmp = 0;
    for (size_t i = 0; i < n && cmp == 0; ++i) {
      int c = d->idx.cols[i];
      QVariant key = FieldVariant(d->layout().col(c).type, d->lastKey[c]);
      cmp = CompareValues(d->layout().get(row, c), key, d->idx.ci[i]);
      if (d->idx.desc[i])
        cmp = -cmp;
    }
    if (cmp == 0 || (nearest && cmp > 0))
      return p;
  }
  return nearest ? int(d->view.size()) - 1 : -1;
}

bool TClientDataSet::GotoKey() {
  int p = findIndexKey(false);
  if (p < 0)
    return false;
  SetRecNo(p + 1);
  return true;
}

void TClientDataSet::GotoNearest() {
  int p = findIndexKey(true);
  if (p >= 0)
    SetRecNo(p + 1);
}

void TClientDataSet::setKeyValues(const QVariantList& values) {
  SetKey();
  try {
    if (values.size() > int(d->idx.cols.size()))
      DatabaseError(QStringLiteral("Too many key values for the current index"), Name);
    for (int i = 0; i < values.size(); ++i) {
      int c = d->idx.cols[i];
      d->editVals[c] = FieldVariant(d->layout().col(c).type, values[i]);
    }
  } catch (...) {
    d->endEdit();
    SetState(TDataSetState::dsBrowse);
    throw;
  }
}

bool TClientDataSet::FindKey(const QVariantList& values) {
  setKeyValues(values);
  return GotoKey();
}

void TClientDataSet::FindNearest(const QVariantList& values) {
  setKeyValues(values);
  GotoNearest();
}

// ---- aggregates ----

TAggregate* TClientDataSet::AddAggregate(const QString& name, const QString& expression, int groupingLevel,
                                         const QString& indexName) {
  auto a = std::make_unique<TAggregate>();
  a->AggregateName = name;
  a->Expression = expression;
  a->GroupingLevel = groupingLevel;
  a->IndexName = indexName;
  a->ds_ = this;
  aggregates_.push_back(std::move(a));
  return aggregates_.back().get();
}

void TClientDataSet::SetAggregatesActive(bool on) {
  aggregatesActive_ = on;
  d->aggCache.clear();
}

QVariant TClientDataSet::GetAggregateValue(const TAggregateField* field) const {
  if (!field->Active)
    return QVariant();
  return d->aggregate(field, field->Expression, field->GroupingLevel, field->IndexName);
}

// ---- change log ----

int TClientDataSet::ChangeCount() const { return d->store ? d->store->ChangeCount() : 0; }

QByteArray TClientDataSet::Delta() const {
  if (!d->store)
    return QByteArray();
  TDelta delta;
  std::vector<std::pair<TRecordStore*, int>> ids;
  d->store->Root()->BuildDelta(delta, ids);
  return delta.Encode();
}

bool TClientDataSet::LogChanges() const { return d->store ? d->store->Root()->LogChanges : true; }

void TClientDataSet::SetLogChanges(bool on) {
  CheckActive();
  d->store->Root()->LogChanges = on;
}

bool TClientDataSet::UndoLastChange(bool followChange) {
  CheckActive();
  if (State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert)
    Cancel();
  int rec = d->curRec;
  auto [s, r] = d->store->UndoLast(this);
  if (!s)
    return false;
  d->viewValid = false;
  int p = d->posOf(followChange && s == d->store ? r : rec);
  if (p < 0)
    p = d->posOf(rec);
  ResyncTo(p >= 0 ? p : Pos());
  return true;
}

void TClientDataSet::RevertRecord() {
  CheckActive();
  if (State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert) {
    Cancel();
    return;
  }
  if (d->curRec < 0)
    return;
  int rec = d->curRec, pos = Pos();
  d->store->RevertRecord(rec, this);
  d->viewValid = false;
  int p = d->posOf(rec);
  ResyncTo(p >= 0 ? p : pos);
}

void TClientDataSet::CancelUpdates() {
  CheckActive();
  if (State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert)
    Cancel();
  int rec = d->curRec;
  d->store->CancelAll(this);
  d->viewValid = false;
  int p = d->posOf(rec);
  ResyncTo(p >= 0 ? p : 0);
}

void TClientDataSet::MergeChangeLog() {
  CheckBrowseMode();
  int rec = d->curRec;
  d->store->MergeAll(this);
  d->viewValid = false;
  int p = d->posOf(rec);
  ResyncTo(p >= 0 ? p : Pos());
}

int64_t TClientDataSet::SavePoint() const { return d->store ? d->store->SavePoint() : 0; }

void TClientDataSet::SetSavePoint(int64_t savePoint) {
  CheckActive();
  if (State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert)
    Cancel();
  int rec = d->curRec;
  d->store->RollbackTo(savePoint, this);
  d->viewValid = false;
  int p = d->posOf(rec);
  ResyncTo(p >= 0 ? p : Pos());
}

TUpdateStatus TClientDataSet::UpdateStatus() const {
  if (State() == TDataSetState::dsInsert)
    return TUpdateStatus::usInserted;
  int rec = d->readRec();
  if (rec == EditBuffer)
    rec = d->editRec;
  if (!d->store || rec < 0)
    return TUpdateStatus::usUnmodified;
  uint8_t st = d->store->Rec(rec).status;
  return st == vivur::data::RecDead ? TUpdateStatus::usDeleted : TUpdateStatus(st);
}

void TClientDataSet::SetStatusFilter(TUpdateStatusSet s) {
  if (Active())
    CheckBrowseMode();
  statusFilter_ = s;
  if (!Active())
    return;
  int rec = d->curRec;
  d->viewValid = false;
  int p = d->posOf(rec);
  ResyncTo(p >= 0 ? p : 0);
}

void TClientDataSet::EmptyDataSet() {
  CheckActive();
  if (State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert)
    Cancel();
  TRecordStore* root = d->store->Root();
  if (root != d->store) {
    // A detail empties its own master record's rows.
    DisableControls();
    try {
      while (!IsEmpty()) {
        First();
        Delete();
      }
    } catch (...) {
      EnableControls();
      throw;
    }
    EnableControls();
    return;
  }
  root->Clear();
  d->viewValid = false;
  root->Notify(this);
  ResyncTo(0);
  for (TClientDataSet* det : details_)
    det->masterScrolled();
}

// ---- clones ----

void TClientDataSet::CloneCursor(TClientDataSet* source, bool reset, bool keepSettings) {
  if (!source || !source->Active())
    DatabaseError(QStringLiteral("Cannot clone a closed dataset"), Name);
  if (source == this)
    DatabaseError(QStringLiteral("A dataset can not be its own clone"), Name);
  Close();
  if (dataSetField_)
    SetDataSetField(nullptr);
  if (reset) {
    indexFieldNames_.clear();
    indexName_.clear();
    SetFilter(QString());
    SetFiltered(false);
    statusFilter_ = TUpdateStatusSet();
  } else if (!keepSettings) {
    indexDefs_ = source->indexDefs_;
    indexFieldNames_ = source->indexFieldNames_;
    indexName_ = source->indexName_;
    SetFilter(source->Filter());
    SetFilterOptions(source->FilterOptions());
    SetFiltered(source->Filtered());
    statusFilter_ = source->statusFilter_;
  }
  ReadOnly = source->ReadOnly;
  d->cloneSource = source;
  d->mode = OpenMode::Clone;
  try {
    Open();
  } catch (...) {
    d->cloneSource = nullptr;
    d->mode = OpenMode::Provider;
    throw;
  }
  d->cloneSource = nullptr;
  d->mode = OpenMode::Clone;
  TBookmark b = source->GetBookmark();
  if (BookmarkValid(b))
    GotoBookmark(b);
}

size_t TClientDataSet::StorageBytes() const { return d->store ? d->store->Root()->ArenaBytes() : 0; }

// ---- the application server ----

QByteArray TClientDataSet::CallGetRecords(int count, int& recsOut, int options, const QString& commandText,
                                          QByteArray& params, QString& ownerData) {
  if (!AppServer)
    DatabaseError(QStringLiteral("Missing data provider or data packet"), Name);
  if (BeforeGetRecords)
    BeforeGetRecords(this, ownerData);
  QByteArray pkt;
  if (std::exchange(d->takeTable, false))
    d->handed = std::make_unique<TPacketTable>(
        AppServer->AS_GetRecordsTable(ProviderName, count, recsOut, options, commandText, params, ownerData));
  else
    pkt = AppServer->AS_GetRecords(ProviderName, count, recsOut, options, commandText, params, ownerData);
  if (AfterGetRecords)
    AfterGetRecords(this, ownerData);
  return pkt;
}

TPacketTable TClientDataSet::getRecordsTable(int count, int& recsOut, int options, QByteArray& params) {
  d->takeTable = true;
  d->handed.reset();
  QByteArray pkt;
  try {
    pkt = DoGetRecords(count, recsOut, options, CommandText, params);
  } catch (...) {
    d->takeTable = false;
    d->handed.reset();
    throw;
  }
  d->takeTable = false;
  std::unique_ptr<TPacketTable> handed = std::move(d->handed);
  // An override that answers bytes of its own is read as before.
  if (handed && pkt.isEmpty())
    return std::move(*handed);
  return TPacketTable::Decode(pkt);
}

QByteArray TClientDataSet::CallApplyUpdates(const QByteArray& delta, int maxErrors, int& errorCount, QString& ownerData) {
  if (!AppServer)
    DatabaseError(QStringLiteral("Missing data provider or data packet"), Name);
  if (BeforeApplyUpdates)
    BeforeApplyUpdates(this, ownerData);
  QByteArray res = AppServer->AS_ApplyUpdates(ProviderName, delta, maxErrors, errorCount, ownerData);
  if (AfterApplyUpdates)
    AfterApplyUpdates(this, ownerData);
  return res;
}

QByteArray TClientDataSet::CallRowRequest(const QByteArray& row, int requestType, QString& ownerData) {
  if (!AppServer)
    DatabaseError(QStringLiteral("Missing data provider or data packet"), Name);
  if (BeforeRowRequest)
    BeforeRowRequest(this, ownerData);
  QByteArray res = AppServer->AS_RowRequest(ProviderName, row, requestType, ownerData);
  if (AfterRowRequest)
    AfterRowRequest(this, ownerData);
  return res;
}

QByteArray TClientDataSet::DoGetRecords(int count, int& recsOut, int options, const QString& commandText,
                                        QByteArray& params) {
  QString ownerData;
  return CallGetRecords(count, recsOut, options, commandText, params, ownerData);
}

QByteArray TClientDataSet::DoApplyUpdates(const QByteArray& delta, int maxErrors, int& errorCount) {
  QString ownerData;
  return CallApplyUpdates(delta, maxErrors, errorCount, ownerData);
}

QByteArray TClientDataSet::DoRowRequest(const QByteArray& row, int requestType) {
  QString ownerData;
  return CallRowRequest(row, requestType, ownerData);
}

QVariant TClientDataSet::DataRequest(const QVariant& data) {
  if (!AppServer)
    DatabaseError(QStringLiteral("Missing data provider or data packet"), Name);
  return AppServer->AS_DataRequest(ProviderName, data);
}

QVariant TClientDataSet::DataRequestXML(TDOMDocument& request, const TXMLRequestWriter& wireText, TDOMDocument& reply,
                                        bool& inReply) {
  if (!AppServer)
    DatabaseError(QStringLiteral("Missing data provider or data packet"), Name);
  return AppServer->AS_DataRequestXML(ProviderName, request, wireText, reply, inReply);
}

int TClientDataSet::GetNextPacket() {
  CheckActive();
  if (dataSetField_)
    return 0;
  CheckBrowseMode();
  int recsOut = 0;
  QByteArray params = params_.Pack();
  TPacketTable t = getRecordsTable(PacketRecords, recsOut, 0, params);
  appendLoaded(t, &t.Paging);
  return recsOut;
}

void TClientDataSet::AppendData(const TPacketTable& rows) {
  CheckActive();
  if (dataSetField_ || d->store != d->store->Root())
    DatabaseError(QStringLiteral("Rows can be appended only to a dataset of its own records, not a nested one"), Name);
  CheckBrowseMode();
  appendLoaded(rows, nullptr);
}

void TClientDataSet::appendLoaded(const TPacketTable& t, const TPacketPaging* paging) {
  const int rec = d->curRec;
  const int first = d->store->RecCount();
  d->store->Load(t);
  if (paging)
    paging_ = *paging;
  d->loadInternalCalc(first);
  d->store->Notify(this);
  d->viewValid = false;
  const int p = d->posOf(rec);
  ResyncTo(p >= 0 ? p : 0);
}

// ---- values worked out on the client ----

TClientDataSet::TValueWriter::TValueWriter(TClientDataSet* ds, const std::vector<TField*>& fields) : ds_(ds) {
  ds_->CheckActive();
  ds_->CheckBrowseMode();
  if (!ds_->CanModify())
    DatabaseError(QStringLiteral("Cannot modify a read-only dataset"), ds_->Name);
  if (ds_->d->store->Root()->LogChanges)
    DatabaseError(QStringLiteral("Worked-out values are written only with the change log off"), ds_->Name);
  const Impl& d = *ds_->d;
  for (TField* f : fields) {
    if (!f) {
      cols_.push_back(-1);
      types_.push_back(TFieldType::ftUnknown);
      continue;
    }
    const char* why = nullptr;
    if (f->DataSet() != ds_)
      why = "is not the dataset's";
    else if ((f->FieldKind != TFieldKind::fkData && f->FieldKind != TFieldKind::fkInternalCalc) ||
             f->storageIndex_ < 0 || f->storageIndex_ >= d.layout().count() || f->DataType() == TFieldType::ftDataSet)
      why = "is not stored with the record";
    else if (f->ReadOnly)
      why = "is read-only";
    else if (f->OnValidate || f->OnChange)
      why = "has a validation or change handler";
    if (why)
      DatabaseError(QStringLiteral("Field '%1' %2: it cannot take worked-out values")
                        .arg(f->DisplayName(), QLatin1String(why)),
                    ds_->Name);
    // The walk goes over the view as it stands: a written value must not
    // move its record in it.
    if (std::find(d.idx.cols.begin(), d.idx.cols.end(), f->storageIndex_) != d.idx.cols.end())
      DatabaseError(QStringLiteral("Field '%1' orders the view and cannot take worked-out values").arg(f->DisplayName()),
                    ds_->Name);
    cols_.push_back(f->storageIndex_);
    types_.push_back(f->DataType());
  }
  values_.resize(size_t(d.layout().count()));
  set_.assign(size_t(d.layout().count()), 0);
}

TClientDataSet::TValueWriter::~TValueWriter() {
  if (finished_)
    return;
  try {
    Finish();
  } catch (...) {
    // Only on the way out of an error that goes on: the values are stored.
  }
}

void TClientDataSet::TValueWriter::Set(int i, const QVariant& value) {
  const int32_t c = cols_.at(size_t(i));
  if (c < 0)
    return;
  values_[size_t(c)] = FieldVariant(types_[size_t(i)], value);
  if (!set_[size_t(c)]) {
    set_[size_t(c)] = 1;
    given_.push_back(c);
  }
}

void TClientDataSet::TValueWriter::SetCurrency(int i, Currency value) {
  const int32_t c = cols_.at(size_t(i));
  if (c < 0)
    return;
  // A running sum gives a value a record to many fields: the amount the
  // column kept from the record before is overwritten in place, without a
  // variant made and dropped for each.
  QVariant& v = values_[size_t(c)];
  const QVariant::Private& held = v.data_ptr();
  if (!held.is_null && held.typeId() == qMetaTypeId<Currency>() && IsCurrencyType(types_[size_t(i)])) {
    *static_cast<Currency*>(v.data()) = value;
    if (!set_[size_t(c)]) {
      set_[size_t(c)] = 1;
      given_.push_back(c);
    }
    return;
  }
  Set(i, QVariant::fromValue(value));
}

void TClientDataSet::TValueWriter::Write() {
  Impl& d = *ds_->d;
  if (ds_->State() != TDataSetState::dsBrowse)
    DatabaseError(QStringLiteral("Worked-out values are written in browse state"), ds_->Name);
  if (d.curRec < 0)
    DatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"), ds_->Name);
  if (d.store->Rec(d.curRec).status == uint8_t(TUpdateStatus::usDeleted))
    DatabaseError(QStringLiteral("A deleted record can not be edited"), ds_->Name);
  // The values stay for the next record to overwrite; only what was given
  // is forgotten.
  RowRef row = d.layout().buildEdited(d.store->Rec(d.curRec).cur, values_, set_, given_);
  for (int32_t c : given_)
    set_[size_t(c)] = 0;
  given_.clear();
  if (!d.internalCalcFields.empty()) {
    // The internal calculation reads the record through the edit buffer.
    d.beginEdit(row);
    try {
      d.computeInternalCalc();
      if (!d.editGiven.empty())
        row = d.buildEdit();
    } catch (...) {
      d.endEdit();
      throw;
    }
    d.endEdit();
  }
  d.store->SetCurrent(d.curRec, std::move(row), false);
  // No record moved: a view as built stays so.
  const bool asBuilt = d.viewAsBuilt() && !ds_->Filtered();
  ++d.version;
  if (asBuilt)
    d.viewBuiltAt = d.version;
  d.calcRec = -2;
  written_ = true;
}

void TClientDataSet::TValueWriter::Finish() {
  finished_ = true;
  if (!written_ || !ds_->Active())
    return;
  Impl& d = *ds_->d;
  d.store->Notify(ds_);
  if (ds_->Filtered()) {
    const int rec = d.curRec;
    d.viewValid = false;
    const int p = d.posOf(rec);
    ds_->ResyncTo(p >= 0 ? p : 0);
  } else {
    ds_->DataEvent(TDataEvent::deDataSetChange, 0);
  }
}

QVariant TClientDataSet::ReconcileValue(const QString& column) const {
  if (!reconcileStore_)
    return QVariant();
  const auto& record = reconcileStore_->Rec(reconcileRec_);
  const RowRef& row = record.cur ? record.cur : record.orig;
  for (int c = 0; c < reconcileStore_->DataColumnCount(); ++c)
    if (reconcileStore_->Columns()[size_t(c)].Name.compare(column, Qt::CaseInsensitive) == 0)
      return reconcileStore_->Layout().get(row, c);
  return QVariant();
}

int TClientDataSet::ApplyUpdates(int maxErrors) {
  CheckActive();
  if (TClientDataSet* m = MasterDataSet()) {
    CheckBrowseMode();
    return m->ApplyUpdates(maxErrors);
  }
  CheckBrowseMode();
  TRecordStore* root = d->store->Root();
  if (root->ChangeCount() == 0)
    return 0;
  TDelta delta;
  std::vector<std::pair<TRecordStore*, int>> ids;
  root->BuildDelta(delta, ids);
  if (delta.Rows.empty()) {
    // Only changes that cancel out (a record inserted and deleted again).
    MergeChangeLog();
    return 0;
  }
  int errorCount = 0;
  QByteArray res = DoApplyUpdates(delta.Encode(), maxErrors, errorCount);
  TApplyResult result = TApplyResult::Decode(res);

  std::vector<uint8_t> failed(ids.size(), 0);
  for (const TApplyRowResult& r : result.Rows) {
    if (r.RowId >= ids.size())
      throw EPacketError(QStringLiteral("Invalid data packet: apply result names an unknown row"));
    if (r.Failed)
      failed[r.RowId] = 1;
  }
  // The server reports errors it met; a count above the ones listed still
  // means nothing may be taken as applied.
  int listed = int(std::count(failed.begin(), failed.end(), 1));
  bool rolledBack = (maxErrors >= 0 && errorCount > maxErrors) || errorCount > listed;

  // Values the server gave the applied rows may move them in an index or
  // a filter; merged statuses change what a status filter shows.
  bool viewMayMove = !statusFilter_.empty();
  if (!rolledBack) {
    // A row counts as applied only when neither it nor a master above it
    // failed.
    std::vector<uint8_t> blocked(failed);
    std::function<void(const std::vector<TDeltaRow>&, bool)> walk = [&](const std::vector<TDeltaRow>& rows, bool up) {
      for (const TDeltaRow& row : rows) {
        bool b = up || failed[row.RowId];
        blocked[row.RowId] = b;
        for (auto& det : row.Details)
          walk(det.second, b);
      }
    };
    walk(delta.Rows, false);
    for (const TApplyRowResult& r : result.Rows) {
      if (r.Failed || r.Values.empty() || blocked[r.RowId])
        continue;
      auto [s, rec] = ids[r.RowId];
      const auto& L = s->Layout();
      std::vector<QVariant> vals(size_t(L.count()));
      for (int c = 0; c < L.count(); ++c)
        vals[c] = L.get(s->Rec(rec).cur, c);
      for (auto& [name, v] : r.Values) {
        for (int c = 0; c < s->DataColumnCount(); ++c)
          if (s->Columns()[c].Name.compare(name, Qt::CaseInsensitive) == 0)
            vals[c] = v;
      }
      RowRef row = L.build(vals);
      bool changed = false;
      for (int c = 0; c < s->DataColumnCount() && !changed; ++c)
        changed = !L.sameValue(s->Rec(rec).cur, row, c);
      if (!changed)
        continue;
      s->SetCurrent(rec, std::move(row), false);
      viewMayMove = true;
    }
    std::vector<std::pair<TRecordStore*, int>> applied;
    for (size_t i = 0; i < ids.size(); ++i)
      if (!blocked[i] && ids[i].first->Rec(ids[i].second).status != uint8_t(TUpdateStatus::usUnmodified))
        applied.push_back(ids[i]);
    root->MergeRecords(applied, this);
  }

  int rec = d->curRec;
  if (viewMayMove || Filtered())
    d->viewValid = false;
  int p = d->posOf(rec);
  ResyncTo(p >= 0 ? p : Pos());

  for (const TApplyRowResult& r : result.Rows) {
    if (!r.Failed)
      continue;
    // Named apart, not bound: the lambda below captures them, which not
    // every compiler allows of structured bindings.
    TRecordStore* const s = ids[r.RowId].first;
    const int id = ids[r.RowId].second;
    uint8_t st = s->Rec(id).status;
    TUpdateKind kind = st == uint8_t(TUpdateStatus::usInserted)  ? TUpdateKind::ukInsert
                       : st == uint8_t(TUpdateStatus::usDeleted) ? TUpdateKind::ukDelete
                                                                 : TUpdateKind::ukModify;
    TReconcileAction action = TReconcileAction::raSkip;
    if (OnReconcileError) {
      // The refused row becomes the current record of the dataset that
      // shows it: this one, or a nested detail on its master's record.
      std::function<void(TClientDataSet*)> place = [&](TClientDataSet* ds) {
        if (ds->d->store == s) {
          const int at = ds->d->posOf(id);
          if (at >= 0 && at != ds->Pos())
            ds->SetRecNo(at + 1);
          return;
        }
        for (TClientDataSet* det : ds->details_)
          if (det->Active())
            place(det);
      };
      place(this);
      EReconcileError e(r.Message, r.ErrorCode);
      reconcileStore_ = s;
      reconcileRec_ = id;
      struct Clear {
        TClientDataSet* ds;
        ~Clear() {
          ds->reconcileStore_ = nullptr;
          ds->reconcileRec_ = -1;
        }
      } clear{this};
      OnReconcileError(this, e, kind, action);
    }
    if (action == TReconcileAction::raAbort)
      break;
    if (action == TReconcileAction::raMerge)
      root->MergeRecords({{s, id}}, this);
    else if (action == TReconcileAction::raCancel)
      s->RevertRecord(id, this);
  }
  // A refused row's reconcile may have moved, merged or reverted it; an
  // apply without one left the view as settled above (rebuilding it for
  // every apply made a run of small applies walk the whole list each time).
  if (std::any_of(result.Rows.begin(), result.Rows.end(), [](const TApplyRowResult& r) { return r.Failed; })) {
    d->viewValid = false;
    p = d->posOf(d->curRec);
    ResyncTo(p >= 0 ? p : Pos());
  }
  return errorCount;
}

// Storage of a client dataset's records, shared by the dataset, its clones
// and (through its detail stores) its nested datasets.
//
// A record version is one immutable block: a null bitmap, fixed-width slots
// and the variable-length values behind them (texts as UTF-16). Versions are
// reference counted, so the change log keeps the earlier version of a record
// by holding a reference, and an edit makes a new block. Rows loaded from a
// packet live in an arena and are freed together with the store.
//
// Every record keeps its original version (as read, or as last merged), its
// current version and its update status. The change log belongs to the top
// store and lists every insert, modify and delete of the whole tree with the
// version and status the record had before, so undo, revert, cancel and save
// points all come down to putting earlier versions back.
#pragma once

#include "platform/data/DataPacket.h"

#include <QStringView>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vivur::data {

struct RowHeader {
  int32_t refs;  // < 0: lives in the store's arena and is never freed alone
  uint32_t size;
};

class RowRef {
 public:
  RowRef() = default;
  explicit RowRef(RowHeader* p) : p_(p) { inc(); }
  RowRef(const RowRef& o) : p_(o.p_) { inc(); }
  RowRef(RowRef&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  RowRef& operator=(const RowRef& o) {
    if (p_ != o.p_) {
      RowRef t(o);
      std::swap(p_, t.p_);
    }
    return *this;
  }
  RowRef& operator=(RowRef&& o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  ~RowRef() { dec(); }
  const RowHeader* get() const { return p_; }
  const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(p_); }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const RowRef& o) const { return p_ == o.p_; }

 private:
  void inc() {
    if (p_ && p_->refs >= 0)
      ++p_->refs;
  }
  // Most references let go hold no block or an arena row: only the last
  // one of a block of its own calls out to free it.
  void dec() {
    if (p_ && p_->refs >= 0 && --p_->refs == 0)
      release();
    p_ = nullptr;
  }
  void release();
  RowHeader* p_ = nullptr;
};

class RowArena {
 public:
  uint8_t* alloc(size_t n);
  // Room for `n` more bytes of blocks in the current chunk: a load that
  // knows the size of all its blocks asks once, and they then lie in one
  // chunk. A large chunk is mapped on its own and asks for huge pages, so
  // that filling it takes a fault per 2 MB instead of per 4 KB, and
  // freeing it gives the pages straight back instead of trimming the heap.
  void reserve(size_t n);
  void clear() { chunks_.clear(), sizes_.clear(), used_ = 0, cap_ = 0; }
  size_t bytes() const;

 private:
  struct ChunkFree {
    size_t mapped = 0;  // the length of a mapped chunk; 0: from the heap
    void operator()(uint8_t* p) const;
  };
  using Chunk = std::unique_ptr<uint8_t[], ChunkFree>;
  static Chunk newChunk(size_t size);
  std::vector<Chunk> chunks_;
  std::vector<size_t> sizes_;
  size_t used_ = 0, cap_ = 0;
};

// Where each column lives in a record block.
class RowLayout {
 public:
  struct Col {
    TFieldType type = TFieldType::ftUnknown;
    int width = 0;  // StorageWidth
    uint32_t offset = 0;
    bool text = false;
    int held = 0;  // FieldHeldMetaType: values of it are stored as they are
    // How a value of the held type goes into a fixed-width slot: its bytes
    // read straight from the variant (HeldNone: through the conversions).
    enum : uint8_t { HeldNone, HeldInt, HeldLong, HeldBool, HeldDouble, HeldCurrency };
    uint8_t heldPut = HeldNone;
  };
  RowLayout() = default;
  explicit RowLayout(const std::vector<TFieldType>& types);
  int count() const { return int(cols_.size()); }
  const Col& col(int i) const { return cols_[i]; }
  uint32_t fixedSize() const { return fixedEnd_; }

  bool isNull(const RowRef& r, int c) const {
    return !r || (r.bytes()[sizeof(RowHeader) + (c >> 3)] & (1u << (c & 7)));
  }
  int64_t getInt(const RowRef& r, int c) const;
  double getDouble(const RowRef& r, int c) const;
  QStringView getText(const RowRef& r, int c) const;
  QByteArray getBytes(const RowRef& r, int c) const;
  // Null, or the field type's variant form (FieldVariant).
  QVariant get(const RowRef& r, int c) const;
  bool sameValue(const RowRef& a, const RowRef& b, int c) const;

  // A new block from one variant per column (null or convertible to the
  // column's type).
  RowRef build(const std::vector<QVariant>& values) const;
  // The same block when only the columns listed in given (each once, in any
  // order) may hold a value: the others are not looked at.
  RowRef build(const std::vector<QVariant>& values, const std::vector<int32_t>& given) const;
  // A new block with the values of base (none: nulls) but for the columns
  // marked in set, which take theirs from values (converted as by build).
  // An empty set marks every column.
  RowRef buildEdited(const RowRef& base, const std::vector<QVariant>& values, const std::vector<uint8_t>& set) const;
  // The same, the columns marked in set also listed in given (each once, in
  // any order): an edit of a few fixed-width columns over a base looks only
  // at those instead of at every column.
  RowRef buildEdited(const RowRef& base, const std::vector<QVariant>& values, const std::vector<uint8_t>& set,
                     const std::vector<int32_t>& given) const;
  // The row as a block of its own, outliving the arena it may live in.
  RowRef detach(const RowRef& r) const;
  // Blocks for every row of a packet table; map[c] is the packet column of
  // layout column c or -1.
  void buildFromPacket(const TPacketTable& t, const std::vector<int>& map, RowArena& arena,
                       std::vector<RowRef>& out) const;
  // Writes one row into a packet row; map[c] is the packet column or -1.
  void writeToPacket(const RowRef& r, TPacketTable& t, int row, const std::vector<int>& map) const;
  // Appends rows to a packet column by column.
  void writeRowsToPacket(const std::vector<const RowRef*>& rows, TPacketTable& t, const std::vector<int>& map) const;

 private:
  // build over the columns cols[0..count), each once (none: all).
  RowRef buildColumns(const std::vector<QVariant>& values, const int32_t* cols, size_t count) const;

  std::vector<Col> cols_;
  // The null bitmap of a block whose every value is null (columns without
  // storage are never marked).
  std::vector<uint8_t> allNull_;
  uint32_t nullBytes_ = 0;
  uint32_t fixedEnd_ = 0;
};

enum : uint8_t { RecDead = 4 };  // beyond TUpdateStatus: removed (an insert undone or deleted)

struct RecNode {
  RowRef orig;   // empty for inserted records
  RowRef cur;    // current values; a deleted record keeps its last ones
  int32_t parent = -1;  // master record in the parent store
  uint8_t status = 0;   // TUpdateStatus or RecDead
};

class TRecordStore;

struct LogEntry {
  TRecordStore* store;
  int32_t rec;
  uint8_t prevStatus;  // RecDead for an insert
  RowRef prevCur;
  int64_t seq;
};

class TStoreObserver {
 public:
  virtual ~TStoreObserver() = default;
  // Something changed records of the store; origin is the cursor that did it.
  virtual void StoreChanged(TRecordStore* store, const void* origin) = 0;
};

class TRecordStore {
 public:
  TRecordStore(std::vector<TPacketColumn> columns, TRecordStore* parent, int parentColumn);
  ~TRecordStore();
  TRecordStore(const TRecordStore&) = delete;
  TRecordStore& operator=(const TRecordStore&) = delete;

  const std::vector<TPacketColumn>& Columns() const { return columns_; }
  // Columns after these hold internally calculated values: kept with the
  // records, never sent in packets or deltas.
  int DataColumnCount() const { return dataColumns_; }
  // The columns a packet or delta of the store carries: the data columns,
  // a dataset column's children likewise (no internally calculated ones).
  std::vector<TPacketColumn> DataColumns() const;
  void SetDataColumnCount(int n) { dataColumns_ = n; }
  const RowLayout& Layout() const { return layout_; }
  TRecordStore* Parent() const { return parent_; }
  int ParentColumn() const { return parentColumn_; }
  TRecordStore* Root() { return parent_ ? parent_->Root() : this; }
  TRecordStore* Detail(int col) const;  // store of a dataset column, or null
  int RecCount() const { return int(recs_.size()); }
  const RecNode& Rec(int id) const { return recs_[id]; }
  bool Alive(int id) const { return id >= 0 && id < int(recs_.size()) && recs_[id].status != RecDead; }
  // Records of one master (-1 at the top) in their natural order, dead included.
  const std::vector<int32_t>& Order(int parent) const;

  // Appends every row of a packet (and its details) unchanged.
  void Load(const TPacketTable& t);
  // Appends the rows of a delta (and its details) with their statuses, old
  // values as the originals and the values they have now as the current.
  void LoadDelta(const std::vector<TDeltaRow>& rows, int parent = -1);
  void WriteRows(TPacketTable& t, const std::vector<int32_t>& ids, bool currentValues) const;
  void Clear();

  // Logged changes. before: the record to insert in front of, -1 to append.
  int Insert(int parent, RowRef row, int before, const void* origin);
  void Modify(int rec, RowRef row, const void* origin);
  void Delete(int rec, const void* origin);
  // Sets a record's values without logging (internal calculations, server
  // values after an apply).
  void SetCurrent(int rec, RowRef row, bool alsoOriginal);
  // Sets a changed record's original values likewise.
  void SetOriginal(int rec, RowRef row);

  // ---- change log (answered by the top store for the whole tree) ----
  bool LogChanges = true;
  int ChangeCount() const;  // entries of this store (the top store: all)
  int64_t SavePoint() const;
  void RollbackTo(int64_t savePoint, const void* origin);
  // Undoes the last entry; returns its store and record, or null.
  std::pair<TRecordStore*, int> UndoLast(const void* origin);
  void RevertRecord(int rec, const void* origin);
  void CancelAll(const void* origin);
  void MergeAll(const void* origin);
  // Takes the listed records' changes as applied: current becomes original,
  // deleted records go, their log entries are dropped.
  void MergeRecords(const std::vector<std::pair<TRecordStore*, int>>& recs, const void* origin);
  bool HasChanges(int rec) const;  // changes of the record's details (deep)

  // Delta of every changed record of this store (and its details), in
  // natural order; ids receives the store and record of each RowId (RowId
  // is the index in ids).
  void BuildDelta(TDelta& delta, std::vector<std::pair<TRecordStore*, int>>& ids) const;

  void AddObserver(TStoreObserver* o);
  void RemoveObserver(TStoreObserver* o);
  void Notify(const void* origin);
  size_t ArenaBytes() const { return arena_.bytes(); }

 private:
  void log(int rec, uint8_t prevStatus, RowRef prevCur);
  void undoEntry(const LogEntry& e);
  void undoDetailsOf(int rec);
  // Records with logged changes and the masters above them, per store: a
  // mark by id and the ids in ascending order.
  struct TouchedRecs {
    std::vector<uint8_t> Bits;
    std::vector<int32_t> Ids;
  };
  using Touched = std::unordered_map<const TRecordStore*, TouchedRecs>;
  void collectDelta(int parent, std::vector<TDeltaRow>& rows, std::vector<std::pair<TRecordStore*, int>>& ids,
                    const Touched* touched) const;
  bool detailsChanged(int rec) const;
  std::vector<int32_t>& orderOf(int parent);
  void loadRows(const TPacketTable& t, const std::vector<int32_t>& parents);
  void writeRec(TPacketTable& t, int rec, bool cur, TPacketTable* master, int masterCol) const;
  void undoWhere(const std::function<bool(const LogEntry&)>& pred);
  bool isDescendant(const TRecordStore* s, int rec, int ancRec) const;
  void mergeRec(int rec);
  void forEachStore(const std::function<void(TRecordStore*)>& f);

  std::vector<TPacketColumn> columns_;
  int dataColumns_ = 0;
  RowLayout layout_;
  TRecordStore* parent_;
  int parentColumn_;
  std::vector<std::unique_ptr<TRecordStore>> details_;  // by column, null for other columns
  std::vector<RecNode> recs_;
  std::unordered_map<int32_t, std::vector<int32_t>> order_;
  RowArena arena_;
  std::vector<LogEntry> log_;  // top store only
  // Top store: records were loaded with change statuses that the log does
  // not hold (a delta opened as data), so only a walk of every record
  // finds them.
  bool unloggedChanges_ = false;
  // A record was inserted in front of another: natural order is no longer
  // the order of ids.
  bool reordered_ = false;
  int64_t seq_ = 0;
  int64_t mergeSeq_ = 0;
  std::vector<TStoreObserver*> observers_;
};

}  // namespace vivur::data

// Sub-journals of the SQLite connections kept in memory.
//
// Inside a transaction SQLite keeps, for every statement that may fail after
// it has changed rows and for every savepoint, the pages it would have to put
// back: the sub-journal. A write into a table with foreign keys checked by
// triggers always needs one, and an insert into _Transes changes a page of
// each of its fourteen indexes. SQLite holds a sub-journal in memory up to
// 64 KiB and then moves it to a temporary file that stays open until the
// transaction ends, so from the first larger statement on every later
// statement of the transaction writes each page it changes to that file.
// Raising the 64 KiB (SQLITE_CONFIG_STMTJRNL_SPILL, process-wide and only
// before SQLite starts) does not help: the in-memory journal then moves
// itself to the file in writes as large as the limit, and past 128 KiB the
// file system layer cuts such a write short, which SQLite reports as
// "database or disk is full".
//
// A sub-journal is never read after its transaction, nor after a crash (the
// write-ahead log recovers the database), so the temporary file may as well
// live in memory: the file system of this layer's connections, which is the
// default one in all but that, gives a sub-journal a buffer in memory and
// moves it to a real temporary file only when it passes kInMemoryLimit. Other
// temporary files (sorts, temporary tables) stay where SQLite puts them.
#include "platform/db/DbBackends.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace {

// A sub-journal larger than this (a statement or savepoint that changed many
// thousands of pages) goes on in a temporary file.
constexpr sqlite3_int64 kInMemoryLimit = sqlite3_int64(32) << 20;

sqlite3_vfs* g_base = nullptr;
sqlite3_vfs g_vfs;

constexpr sqlite3_int64 kChunk = 64 << 10;
using Chunk = std::unique_ptr<char[]>;

// Chunks of closed journals, up to one journal's worth, for the next
// transaction: memory the system hands out afresh costs a fault a page.
class ChunkPool {
 public:
  Chunk take() {
    {
      std::lock_guard lock(mutex_);
      if (!free_.empty()) {
        Chunk c = std::move(free_.back());
        free_.pop_back();
        return c;
      }
    }
    return std::make_unique_for_overwrite<char[]>(size_t(kChunk));
  }
  void give(std::vector<Chunk>& chunks) {
    std::lock_guard lock(mutex_);
    for (Chunk& c : chunks)
      if (free_.size() < size_t(kInMemoryLimit / kChunk))
        free_.push_back(std::move(c));
    chunks.clear();
  }

 private:
  std::mutex mutex_;
  std::vector<Chunk> free_;
};

ChunkPool& chunkPool() {
  static ChunkPool pool;
  return pool;
}

// The journal's bytes in chunks of one size: growing copies nothing. A chunk
// is also one write to the temporary file (the file system layer writes at
// most 128 KiB at a time).
class JournalBytes {
 public:
  JournalBytes() = default;
  JournalBytes(const JournalBytes&) = delete;
  JournalBytes& operator=(const JournalBytes&) = delete;
  ~JournalBytes() { chunkPool().give(chunks_); }

  sqlite3_int64 size() const { return size_; }

  // Raises std::bad_alloc; what was written stays.
  void write(const char* in, sqlite3_int64 amount, sqlite3_int64 offset) {
    if (offset > size_)
      fill(size_, offset - size_, nullptr);
    fill(offset, amount, in);
    size_ = std::max(size_, offset + amount);
  }

  // Within size().
  void read(char* out, sqlite3_int64 amount, sqlite3_int64 offset) const {
    while (amount > 0) {
      const sqlite3_int64 at = offset % kChunk, n = std::min(amount, kChunk - at);
      std::memcpy(out, chunks_[size_t(offset / kChunk)].get() + at, size_t(n));
      out += n;
      offset += n;
      amount -= n;
    }
  }

  void truncate(sqlite3_int64 size) { size_ = std::min(size_, size); }

  // Calls put(bytes, length, offset) for each chunk in order until it
  // returns other than SQLITE_OK.
  template <typename Put>
  int each(Put&& put) const {
    int rc = SQLITE_OK;
    for (sqlite3_int64 at = 0; rc == SQLITE_OK && at < size_; at += kChunk)
      rc = put(chunks_[size_t(at / kChunk)].get(), int(std::min(kChunk, size_ - at)), at);
    return rc;
  }

 private:
  // Copies in (zeros when null) to offset, making the chunks it reaches.
  void fill(sqlite3_int64 offset, sqlite3_int64 amount, const char* in) {
    while (amount > 0) {
      const size_t index = size_t(offset / kChunk);
      while (chunks_.size() <= index)
        chunks_.push_back(chunkPool().take());
      const sqlite3_int64 at = offset % kChunk, n = std::min(amount, kChunk - at);
      char* to = chunks_[index].get() + at;
      if (in) {
        std::memcpy(to, in, size_t(n));
        in += n;
      } else {
        std::memset(to, 0, size_t(n));
      }
      offset += n;
      amount -= n;
    }
  }

  std::vector<Chunk> chunks_;
  sqlite3_int64 size_ = 0;
};

struct SubJournal {
  sqlite3_file base;  // first: SQLite sees the file through it
  JournalBytes* memory;
  sqlite3_file* disk;  // the temporary file, once the journal has moved
  int flags;
};

SubJournal* of(sqlite3_file* f) { return reinterpret_cast<SubJournal*>(f); }

// Moves the journal's contents into a temporary file of the default file
// system; on failure the journal stays in memory as it was.
int moveToDisk(SubJournal* j) {
  auto* disk = static_cast<sqlite3_file*>(sqlite3_malloc(g_base->szOsFile));
  if (!disk)
    return SQLITE_IOERR_NOMEM;
  std::memset(disk, 0, size_t(g_base->szOsFile));
  int rc = g_base->xOpen(g_base, nullptr, disk, j->flags, nullptr);
  if (rc == SQLITE_OK)
    rc = j->memory->each(
        [disk](const char* bytes, int n, sqlite3_int64 at) { return disk->pMethods->xWrite(disk, bytes, n, at); });
  if (rc != SQLITE_OK) {
    if (disk->pMethods)
      disk->pMethods->xClose(disk);
    sqlite3_free(disk);
    return rc;
  }
  delete j->memory;
  j->memory = nullptr;
  j->disk = disk;
  return SQLITE_OK;
}

int sjClose(sqlite3_file* f) {
  SubJournal* j = of(f);
  int rc = SQLITE_OK;
  if (j->disk) {
    rc = j->disk->pMethods->xClose(j->disk);
    sqlite3_free(j->disk);
    j->disk = nullptr;
  }
  delete j->memory;
  j->memory = nullptr;
  return rc;
}

int sjRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  SubJournal* j = of(f);
  if (j->disk)
    return j->disk->pMethods->xRead(j->disk, out, amount, offset);
  const sqlite3_int64 have = std::clamp<sqlite3_int64>(j->memory->size() - offset, 0, amount);
  j->memory->read(static_cast<char*>(out), have, offset);
  if (have == amount)
    return SQLITE_OK;
  // A short read fills the rest with zeros, as the file system layer does.
  std::memset(static_cast<char*>(out) + have, 0, size_t(amount - have));
  return SQLITE_IOERR_SHORT_READ;
}

int sjWrite(sqlite3_file* f, const void* in, int amount, sqlite3_int64 offset) {
  SubJournal* j = of(f);
  if (!j->disk && offset + amount > kInMemoryLimit) {
    const int rc = moveToDisk(j);
    if (rc != SQLITE_OK)
      return rc;
  }
  if (j->disk)
    return j->disk->pMethods->xWrite(j->disk, in, amount, offset);
  try {
    j->memory->write(static_cast<const char*>(in), amount, offset);
  } catch (const std::bad_alloc&) {
    return SQLITE_IOERR_NOMEM;
  }
  return SQLITE_OK;
}

int sjTruncate(sqlite3_file* f, sqlite3_int64 size) {
  SubJournal* j = of(f);
  if (j->disk)
    return j->disk->pMethods->xTruncate(j->disk, size);
  j->memory->truncate(size);
  return SQLITE_OK;
}

int sjSync(sqlite3_file* f, int flags) {
  SubJournal* j = of(f);
  return j->disk ? j->disk->pMethods->xSync(j->disk, flags) : SQLITE_OK;
}

int sjFileSize(sqlite3_file* f, sqlite3_int64* size) {
  SubJournal* j = of(f);
  if (j->disk)
    return j->disk->pMethods->xFileSize(j->disk, size);
  *size = j->memory->size();
  return SQLITE_OK;
}

int sjLock(sqlite3_file*, int) { return SQLITE_OK; }

int sjCheckReservedLock(sqlite3_file*, int* out) {
  *out = 0;
  return SQLITE_OK;
}

int sjFileControl(sqlite3_file* f, int op, void* arg) {
  SubJournal* j = of(f);
  return j->disk ? j->disk->pMethods->xFileControl(j->disk, op, arg) : SQLITE_NOTFOUND;
}

int sjSectorSize(sqlite3_file*) { return 4096; }

int sjDeviceCharacteristics(sqlite3_file*) { return 0; }

// Version 1: no shared memory and no memory mapping for a sub-journal.
const sqlite3_io_methods* subJournalMethods() {
  static const sqlite3_io_methods methods = [] {
    sqlite3_io_methods m{};
    m.iVersion = 1;
    m.xClose = sjClose;
    m.xRead = sjRead;
    m.xWrite = sjWrite;
    m.xTruncate = sjTruncate;
    m.xSync = sjSync;
    m.xFileSize = sjFileSize;
    m.xLock = sjLock;
    m.xUnlock = sjLock;
    m.xCheckReservedLock = sjCheckReservedLock;
    m.xFileControl = sjFileControl;
    m.xSectorSize = sjSectorSize;
    m.xDeviceCharacteristics = sjDeviceCharacteristics;
    return m;
  }();
  return &methods;
}

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  if (!(flags & SQLITE_OPEN_SUBJOURNAL))
    return g_base->xOpen(g_base, name, f, flags, outFlags);
  SubJournal* j = of(f);
  j->base.pMethods = nullptr;
  j->memory = new (std::nothrow) JournalBytes();
  if (!j->memory)
    return SQLITE_NOMEM;
  j->disk = nullptr;
  j->flags = flags;
  j->base.pMethods = subJournalMethods();
  if (outFlags)
    *outFlags = flags;
  return SQLITE_OK;
}

int vfsDelete(sqlite3_vfs*, const char* name, int syncDir) { return g_base->xDelete(g_base, name, syncDir); }
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return g_base->xAccess(g_base, name, flags, out); }
int vfsFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return g_base->xFullPathname(g_base, name, n, out);
}
void* vfsDlOpen(sqlite3_vfs*, const char* name) { return g_base->xDlOpen(g_base, name); }
void vfsDlError(sqlite3_vfs*, int n, char* out) { g_base->xDlError(g_base, n, out); }
void (*vfsDlSym(sqlite3_vfs*, void* h, const char* name))(void) { return g_base->xDlSym(g_base, h, name); }
void vfsDlClose(sqlite3_vfs*, void* h) { g_base->xDlClose(g_base, h); }
int vfsRandomness(sqlite3_vfs*, int n, char* out) { return g_base->xRandomness(g_base, n, out); }
int vfsSleep(sqlite3_vfs*, int us) { return g_base->xSleep(g_base, us); }
int vfsCurrentTime(sqlite3_vfs*, double* t) { return g_base->xCurrentTime(g_base, t); }
int vfsGetLastError(sqlite3_vfs*, int n, char* out) { return g_base->xGetLastError(g_base, n, out); }
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return g_base->xCurrentTimeInt64(g_base, t); }
int vfsSetSystemCall(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr p) {
  return g_base->xSetSystemCall(g_base, name, p);
}
sqlite3_syscall_ptr vfsGetSystemCall(sqlite3_vfs*, const char* name) { return g_base->xGetSystemCall(g_base, name); }
const char* vfsNextSystemCall(sqlite3_vfs*, const char* name) { return g_base->xNextSystemCall(g_base, name); }

}  // namespace

const char* DbSqliteVfsName() {
  static std::once_flag once;
  static bool registered = false;
  std::call_once(once, [] {
    g_base = sqlite3_vfs_find(nullptr);
    if (!g_base)
      return;
    g_vfs = sqlite3_vfs{};
    g_vfs.iVersion = std::min(g_base->iVersion, 3);
    g_vfs.szOsFile = std::max(g_base->szOsFile, int(sizeof(SubJournal)));
    g_vfs.mxPathname = g_base->mxPathname;
    g_vfs.zName = "vivur-memory-subjournal";
    g_vfs.xOpen = vfsOpen;
    g_vfs.xDelete = vfsDelete;
    g_vfs.xAccess = vfsAccess;
    g_vfs.xFullPathname = vfsFullPathname;
    if (g_base->xDlOpen) {
      g_vfs.xDlOpen = vfsDlOpen;
      g_vfs.xDlError = vfsDlError;
      g_vfs.xDlSym = vfsDlSym;
      g_vfs.xDlClose = vfsDlClose;
    }
    g_vfs.xRandomness = vfsRandomness;
    g_vfs.xSleep = vfsSleep;
    g_vfs.xCurrentTime = vfsCurrentTime;
    if (g_base->xGetLastError)
      g_vfs.xGetLastError = vfsGetLastError;
    if (g_vfs.iVersion >= 2)
      g_vfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    if (g_vfs.iVersion >= 3) {
      g_vfs.xSetSystemCall = vfsSetSystemCall;
      g_vfs.xGetSystemCall = vfsGetSystemCall;
      g_vfs.xNextSystemCall = vfsNextSystemCall;
    }
    registered = sqlite3_vfs_register(&g_vfs, 0) == SQLITE_OK;
  });
  return registered ? g_vfs.zName : nullptr;
}

// The byte store under the page list: memory up to a limit, then a
// temporary file; or a saved report opened read-only. Every call takes the
// stream's lock, because the preview reads pages while a background run
// writes them.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <mutex>

class QFile;
class QIODevice;

class TBRStream {
 public:
  static constexpr qint64 DefaultMemoryLimit = 100000;
  static constexpr qint64 CopyBlockSize = 10240;

  // An empty store that moves to a temporary file past `memoryLimit` bytes.
  explicit TBRStream(qint64 memoryLimit = DefaultMemoryLimit);
  // A saved report, read-only; raises EFOpenError when it cannot be opened.
  static std::unique_ptr<TBRStream> OpenFile(const QString& fileName);
  ~TBRStream();
  TBRStream(const TBRStream&) = delete;
  TBRStream& operator=(const TBRStream&) = delete;

  // Reads up to `count` bytes at the position; answers how many were read.
  qint64 Read(char* buffer, qint64 count);
  // Raises EStreamError when the bytes cannot all be written.
  void Write(const char* buffer, qint64 count);
  void Write(const QByteArray& bytes) { Write(bytes.constData(), bytes.size()); }
  qint64 Seek(qint64 position);
  qint64 SeekEnd();
  qint64 Position() const;
  qint64 Size() const;
  // Reads exactly `count` bytes at `position`; false when the store is
  // shorter.
  bool ReadAt(qint64 position, char* buffer, qint64 count);
  // Everything from position 0 into `target`, in blocks.
  void CopyTo(QIODevice& target);

  bool InMemory() const;
  bool ReadOnly() const { return readOnly_; }
  QString FileName() const { return fileName_; }
  // The store's lock, for callers that need several calls in one piece.
  std::recursive_mutex& Lock() const { return lock_; }

 private:
  TBRStream(qint64 memoryLimit, bool readOnly);
  void SpillToFile();

  mutable std::recursive_mutex lock_;
  QByteArray memory_;
  qint64 position_ = 0;
  std::unique_ptr<QFile> file_;
  QString fileName_;  // a saved report's name; empty for temporary stores
  qint64 memoryLimit_;
  bool readOnly_ = false;
};

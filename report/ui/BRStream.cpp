/*
 * Keeps bytes and one shared position, either in a byte array or in a file; whether file_ is set
 * decides which. A write that takes the array past its limit moves the whole content to a
 * temporary file, and nothing moves it back. Calls build on one another while holding the lock, so
 * it has to be recursive.
 */
#include "report/ui/BRStream.h"

#include "platform/rtl/Exception.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

TBRStream::TBRStream(qint64 memoryLimit) : TBRStream(memoryLimit, false) {}

TBRStream::TBRStream(qint64 memoryLimit, bool readOnly) : memoryLimit_(memoryLimit), readOnly_(readOnly) {}

TBRStream::~TBRStream() = default;

std::unique_ptr<TBRStream> TBRStream::OpenFile(const QString& fileName) {
  std::unique_ptr<TBRStream> s(new TBRStream(DefaultMemoryLimit, true));
  // With file_ set from the start, the memory branches are not used for a saved report.
  s->file_ = std::make_unique<QFile>(fileName);
  if (!s->file_->open(QIODevice::ReadOnly))
    throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, s->file_->errorString()));
  s->fileName_ = fileName;
  return s;
}

bool TBRStream::InMemory() const {
  std::lock_guard g(lock_);
  return !file_;
}

qint64 TBRStream::Size() const {
  std::lock_guard g(lock_);
  return file_ ? file_->size() : memory_.size();
}

qint64 TBRStream::Position() const {
  std::lock_guard g(lock_);
  return file_ ? file_->pos() : position_;
}

qint64 TBRStream::Seek(qint64 position) {
  std::lock_guard g(lock_);
  // A negative position becomes 0. In memory a position past the end is kept, and reading there
  // answers 0 bytes.
  position = std::max<qint64>(0, position);
  if (file_) {
    file_->seek(position);
    return file_->pos();
  }
  position_ = position;
  return position_;
}

qint64 TBRStream::SeekEnd() { 
  std::lock_guard g(lock_);
  return Seek(Size());
}

qint64 TBRStream::Read(char* buffer, qint64 count) {
  std::lock_guard g(lock_);
  if (count <= 0) return 0;
  // A failed file read answers -1, which is turned into 0, so callers see it as the end of the
  // data.
  if (file_) return std::max<qint64>(0, file_->read(buffer, count));
  const qint64 n = std::clamp<qint64>(memory_.size() - position_, 0, count);
  std::memcpy(buffer, memory_.constData() + position_, size_t(n));
  position_ += n;
  return n;
}

// Moves the shared position and does not put it back; a writer that takes turns with it must seek
// before its next Write, holding Lock() across both calls.
bool TBRStream::ReadAt(qint64 position, char* buffer, qint64 count) {
  std::lock_guard g(lock_);
  if (position < 0 || count < 0) return false;
  // Compared by subtraction, as position + count could overflow. A refusal here leaves the
  // position alone.
  if (!file_ && position > memory_.size() - count) return false;
  // A file answers short when it is shorter: no size query per read.
  Seek(position);
  return Read(buffer, count) == count;
}

void TBRStream::Write(const char* buffer, qint64 count) {
  std::lock_guard g(lock_);
  if (readOnly_) throw EStreamError(QStringLiteral("Stream write error"));
  if (count <= 0) return;
  if (!file_) {
    const qint64 end = position_ + count;
    if (end > memory_.size()) memory_.resize(end);
    std::memcpy(memory_.data() + position_, buffer, size_t(count));
    position_ = end;
    // Exactly memoryLimit_ bytes still stay in memory; one more moves them out.
    if (memory_.size() > memoryLimit_) SpillToFile();
    return;
  }
  if (file_->write(buffer, count) != count) throw EStreamError(QStringLiteral("Stream write error"));
}

// The temporary file is made exclusively (mkstemp: a fresh "BRP" name,
// owner-only) and unlinked at once, so nothing is left behind whatever
// happens to the process.
void TBRStream::SpillToFile() {
  QByteArray path = QFile::encodeName(QDir::tempPath() + QStringLiteral("/BRPXXXXXX"));
  const int fd = mkstemp(path.data());
  if (fd < 0)
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2")
                            .arg(QFile::decodeName(path), QString::fromLocal8Bit(std::strerror(errno))));
  ::unlink(path.constData());
  auto file = std::make_unique<QFile>();
  if (!file->open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\".").arg(QFile::decodeName(path)));
  }
  if (file->write(memory_) != memory_.size()) throw EStreamError(QStringLiteral("Stream write error"));
  // The next Write must go on where the memory store stood, not at the end of the copied bytes.
  file->seek(position_);
  // Switched over last: if creating or filling the file throws, the memory store is still whole
  // and in use.
  file_ = std::move(file);
  memory_ = QByteArray();
}

void TBRStream::CopyTo(QIODevice& target) {
  std::lock_guard g(lock_);
  // The caller's position is put back after the copy, and also before the throw when the target
  // takes too little.
  const qint64 keep = Position();
  Seek(0);
  QByteArray block(CopyBlockSize, Qt::Uninitialized);
  qint64 n;
  while ((n = Read(block.data(), block.size())) > 0)
    if (target.write(block.constData(), n) != n) {
      Seek(keep);
      throw EStreamError(QStringLiteral("Stream write error"));
    }
  Seek(keep);
}

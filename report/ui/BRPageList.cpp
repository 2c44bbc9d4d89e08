/*
 * Stores recorded pages as a chain of records in one stream and reads them back by number. Pages
 * come in through AppendPage or all at once through OpenFile; both fill records_, which FetchPage
 * uses to jump straight to a record. Page n has index n - 1 in both marks_ and records_, so these
 * vectors and count_ must change together. Methods call each other while holding lock_, which is
 * why it is recursive. Where the stream's lock is needed too, it is taken after lock_.
 */
#include "report/ui/BRPageList.h"

#include "platform/print/PagePicture.h"
#include "platform/rtl/DateTime.h"
#include "report/ui/BRCompress.h"
#include "report/ui/BRError.h"

#include <QSaveFile>
#include <QtEndian>
#include <cstring>

namespace {

constexpr char kPayloadMark[4] = {'V', 'P', 'I', 'C'};
// The smallest page a record can hold: a page picture's header, or a byte
// count and one coded byte.
constexpr qint64 MinPlainPayload = 24;
constexpr qint64 MinCompressedPayload = 5;

QByteArray int32Bytes(qint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

}  // namespace

TBRPageList::TBRPageList() = default;
TBRPageList::~TBRPageList() = default;

void TBRPageList::SetStream(std::unique_ptr<TBRStream> stream) {
  std::lock_guard g(lock_);
  stream_ = std::move(stream);
  count_ = 0;
  marks_.clear();
  records_.clear();
}

// The pages are forgotten along with the stream, since their record positions mean nothing without
// it.
std::unique_ptr<TBRStream> TBRPageList::TakeStream() {
  std::lock_guard g(lock_);
  std::unique_ptr<TBRStream> s = std::move(stream_);
  ClearPages();
  return s;
}

int TBRPageList::PageCount() const {
  std::lock_guard g(lock_);
  return count_;
}

void TBRPageList::ClearPages() {
  std::lock_guard g(lock_);
  count_ = 0;
  marks_.clear();
  records_.clear();
}

void TBRPageList::Damaged() const {
  throw EBRError(QStringLiteral("فايل گزارش ذخيره شده معتبر نيست: %1").arg(stream_ ? stream_->FileName() : QString()));
}

qint32 TBRPageList::ReadInt(qint64 at) {
  char b[4];
  if (!stream_ || !stream_->ReadAt(at, b, 4)) Damaged();
  return qFromLittleEndian<qint32>(b);
}

// Walks every record once: each starts where the previous one ended, holds
// the next page number, links to a next record inside the file and leads
// back to itself; the last one ends the file.
void TBRPageList::CheckChain(qint64 fileSize, int count) {
  // The shortest record is 12 + 24 = 36 bytes plain, or 12 + 5 = 17 compressed.
  const qint64 minRecord = RecordOverhead + (compression_ ? MinCompressedPayload : MinPlainPayload);
  qint64 rec = HeaderSize;
  records_.clear();
  records_.reserve(size_t(count));
  for (int page = 1; page <= count; ++page) {
    // Checking the room left before reading keeps the page number and link inside the file.
    if (rec > fileSize - minRecord || ReadInt(rec) != page) Damaged();
    const qint64 next = ReadInt(rec + 4);
    // Requiring the link to lie at least one minimal record ahead rules out loops and backward
    // links, and keeps the trailing offset at next - 4 within this record.
    if (next < rec + minRecord || next > fileSize || ReadInt(next - 4) != rec) Damaged();
    records_.push_back(rec);
    rec = next;
  }
  // The last record ends the file, and the file's last four bytes lead to it.
  if (rec != fileSize || (count > 0 && ReadInt(fileSize - 4) != records_.back())) Damaged();
}

// All checks run on a separate list, without holding this list's lock. Only when they have passed
// are the stream and positions moved over under the lock, so an exception leaves the current
// report in place.
void TBRPageList::OpenFile(const QString& fileName) {
  std::unique_ptr<TBRStream> file = TBRStream::OpenFile(fileName);
  TBRPageList probe;
  probe.stream_ = std::move(file);
  char header[HeaderSize];
  const qint64 size = probe.stream_->Size();
  if (!probe.stream_->ReadAt(0, header, HeaderSize)) probe.Damaged();
  const qint32 count = qFromLittleEndian<qint32>(header + 8);
  const quint8 compressed = quint8(header[25]);
  if (std::memcmp(header + 4, kPayloadMark, 4) != 0 ||
      qFromLittleEndian<qint32>(header + 12) != TPagePicture::Version || compressed > 1)
    probe.Damaged();
  probe.compression_ = compressed == 1;
  const qint64 minRecord = RecordOverhead + (probe.compression_ ? MinCompressedPayload : MinPlainPayload);
  // Bounds the count by the file's size before CheckChain reserves memory for it: a plain file of
  // 200 bytes has 72 after the header, room for at most 2 pages.
  if (count < 1 || count > (size - HeaderSize) / minRecord) probe.Damaged();
  probe.CheckChain(size, count);

  std::lock_guard g(lock_);
  stream_ = std::move(probe.stream_);
  count_ = count;
  compression_ = probe.compression_;
  // Subject marks are not part of the file, so a loaded report has none set.
  marks_.assign(size_t(count), false);
  records_ = std::move(probe.records_);
}

void TBRPageList::SaveFile(const QString& fileName) {
  std::lock_guard g(lock_);
  QSaveFile out(fileName);
  if (!out.open(QIODevice::WriteOnly))
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, out.errorString()));
  try {
    if (stream_) stream_->CopyTo(out);
  } catch (const EStreamError&) {
    out.cancelWriting();
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, out.errorString()));
  }
  if (!out.commit())
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, out.errorString()));
}

// Writes the count as it stands now. AppendPage calls this while count_ is still 0, and OpenFile
// refuses a count below 1, so it must be called again after the last page for a saved file to
// open. The stream position is put back afterwards.
void TBRPageList::WriteHeader() {
  std::lock_guard g(lock_);
  if (!stream_) return;
  QByteArray h(HeaderSize, '\0');
  qToLittleEndian<qint16>(3, h.data());
  qToLittleEndian<qint16>(350, h.data() + 2);
  std::memcpy(h.data() + 4, kPayloadMark, 4);
  qToLittleEndian<qint32>(count_, h.data() + 8);
  qToLittleEndian<qint32>(TPagePicture::Version, h.data() + 12);
  const double now = Now();
  quint64 bits;
  std::memcpy(&bits, &now, 8);
  qToLittleEndian(bits, h.data() + 16);
  h[25] = compression_ ? 1 : 0;
  std::lock_guard sg(stream_->Lock());
  const qint64 keep = stream_->Position();
  stream_->Seek(0);
  stream_->Write(h);
  stream_->Seek(keep);
}

// The link to the next record is unknown until the page is written, so 0 holds its place and is
// overwritten at the end. With a 100-byte payload at 128, the link is at 132, the page at 136, the
// trailing offset at 236, and the link becomes 240. The stream's lock is held across the call to
// WriteHeader, which takes it again, so it too must be re-entrant.
void TBRPageList::AppendPage(const TPagePicture& page, bool endsSubject) {
  QByteArray payload = page.Save();
  if (compression_) payload = int32Bytes(qint32(payload.size())) + TBRCompress().Encode(payload);
  std::lock_guard g(lock_);
  if (!stream_) throw EBRError(QStringLiteral("Sys Error: page store has no stream"));
  std::lock_guard sg(stream_->Lock());
  if (count_ == 0) {
    stream_->Seek(0);
    WriteHeader();
  }
  const qint64 rec = stream_->SeekEnd();
  stream_->Write(int32Bytes(count_ + 1));
  stream_->Write(int32Bytes(0));
  stream_->Write(payload);
  stream_->Write(int32Bytes(qint32(rec)));
  const qint64 end = stream_->Position();
  stream_->Seek(rec + 4);
  stream_->Write(int32Bytes(qint32(end)));
  stream_->Seek(end);
  // Counted only after every write has succeeded, so a write that throws does not add a page to
  // the list.
  ++count_;
  marks_.push_back(endsSubject);
  records_.push_back(rec);
}

qint64 TBRPageList::LocatePage(int n) {
  std::lock_guard g(lock_);
  if (!stream_ || n < 1 || n > count_ || n > int(records_.size())) Damaged();
  const qint64 rec = records_[size_t(n - 1)];
  if (ReadInt(rec) != n) Damaged();
  return rec;
}

// A number out of range gives null, while a record that contradicts itself raises EBRError.
std::unique_ptr<TPagePicture> TBRPageList::FetchPage(int n) {
  std::lock_guard g(lock_);
  if (!stream_ || n < 1 || n > count_ || n > int(records_.size())) return nullptr;
  // Two reads: the record's head, then its page and trailing offset.
  const qint64 rec = records_[size_t(n - 1)];
  char head[8];
  if (!stream_->ReadAt(rec, head, 8) || qFromLittleEndian<qint32>(head) != n) Damaged();
  const qint64 next = qFromLittleEndian<qint32>(head + 4);
  // A link at least 12 bytes ahead leaves a payload of 4 bytes or more, so reading and then
  // chopping the trailing offset stays within the buffer.
  if (next < rec + RecordOverhead || next > stream_->Size()) Damaged();
  QByteArray payload(qsizetype(next - rec - 8), Qt::Uninitialized);
  if (!stream_->ReadAt(rec + 8, payload.data(), payload.size()) ||
      qFromLittleEndian<qint32>(payload.constData() + payload.size() - 4) != rec)
    Damaged();
  payload.chop(4);
  if (compression_) {
    if (payload.size() < 4) Damaged();
    const qint32 count = qFromLittleEndian<qint32>(payload.constData());
    // The stated size is bounded by what a page may hold and by what the
    // record's bits can code; decoding never reads past the record.
    if (count < 24 || qint64(count) > qint64(TPagePicture::MaxBodyBytes) + 24) Damaged();
    QByteArray plain;
    if (!TBRCompress().Decode(payload.constData() + 4, payload.size() - 4, count, plain)) Damaged();
    payload = std::move(plain);
  }
  // A page that fails to load is reported as a damaged file, so callers meet a single error type
  // for bad content.
  try {
    return std::make_unique<TPagePicture>(TPagePicture::Load(payload));
  } catch (const EPagePictureError&) {
    Damaged();
  }
}

bool TBRPageList::PageSubjectMark(int n) const {
  std::lock_guard g(lock_);
  return n >= 1 && n <= int(marks_.size()) && marks_[size_t(n - 1)];
}

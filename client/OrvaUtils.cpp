/*
 * Holds shared helpers: a read/write guard for threads, a set of integers stored as bits, the
 * program's identity and the server settings kept in the registry. TSharedData lets many readers
 * or one writing thread in, and the writer may nest both reads and writes. TExtSet maps a range of
 * elements to bytes, and its set operations work on whole bytes. TServerParams moves its fields to
 * and from registry text through four small helpers, which fix how flags and numbers are written.
 */
#include "client/OrvaUtils.h"

#include "platform/rtl/Exception.h"

// The guard keeps the semantics of the original counter-and-lock design
// (writer holds everyone out, readers may nest inside the writer's thread)
// without its race: all state changes happen under one mutex.

void TSharedData::BeginRead() {
  std::unique_lock<std::mutex> lock(m_);
  // The writing thread would wait for itself below, so its reads are only counted.
  if (writeDepth_ > 0 && writer_ == std::this_thread::get_id()) {
    ++writerReads_;
    return;
  }
  // New readers also hold back for a waiting writer, so a steady flow of readers cannot keep it
  // out. A thread that already holds a plain read must therefore not call BeginRead again: with a
  // writer waiting, each would wait for the other.
  cv_.wait(lock, [this] { return writeDepth_ == 0 && writersWaiting_ == 0; });
  ++readers_;
}

void TSharedData::EndRead() {
  std::lock_guard<std::mutex> lock(m_);
  if (writeDepth_ > 0 && writer_ == std::this_thread::get_id() && writerReads_ > 0) {
    --writerReads_;
    return;
  }
  if (readers_ > 0 && --readers_ == 0)
    cv_.notify_all();
}

void TSharedData::BeginWrite() {
  std::unique_lock<std::mutex> lock(m_);
  const auto me = std::this_thread::get_id();
  if (writeDepth_ > 0 && writer_ == me) {
    ++writeDepth_;
    return;
  }
  ++writersWaiting_;
  // The calling thread must hold no plain read, since its own entry in readers_ would keep this
  // wait from ending.
  cv_.wait(lock, [this] { return writeDepth_ == 0 && readers_ == 0; });
  --writersWaiting_;
  writer_ = me;
  writeDepth_ = 1;
}

void TSharedData::EndWrite() {
  std::lock_guard<std::mutex> lock(m_);
  if (writeDepth_ == 0 || writer_ != std::this_thread::get_id())
    return;
  // Only the outermost EndWrite frees the guard. Everyone is woken because readers and writers
  // share one condition variable and each rechecks its own condition.
  if (--writeDepth_ == 0) {
    writer_ = std::thread::id();
    writerReads_ = 0;
    cv_.notify_all();
  }
}

TExtSet::TExtSet(int count) : count_(count < 0 ? 0 : count) {
  // Element start_ + i is bit i % 8 of byte i / 8. A count of 10 needs (10 - 1) / 8 + 1 = 2 bytes,
  // and its remainder 2 gives the mask 3, the two bits used in the last byte; a count of 16 gives
  // 255.
  const int bytes = count_ == 0 ? 0 : (count_ - 1) / 8 + 1;
  data_ = QByteArray(bytes, '\0');
  const int rem = count_ % 8;
  lastMask_ = rem == 0 ? 255 : (unsigned char)((1u << rem) - 1);
}

bool TExtSet::Contains(int e) const {
  if (e < start_ || e > LastElement())
    return false;
  const int i = e - start_;
  return (uchar(data_[i / 8]) >> (i % 8)) & 1;
}

void TExtSet::Include(int e) {
  if (e < start_ || e > LastElement())
    return;
  const int i = e - start_;
  data_[i / 8] = char(uchar(data_[i / 8]) | (1u << (i % 8)));
}

void TExtSet::Exclude(int e) {
  if (e < start_ || e > LastElement())
    return;
  const int i = e - start_;
  data_[i / 8] = char(uchar(data_[i / 8]) & ~(1u << (i % 8)));
}

void TExtSet::Clear() { data_.fill('\0'); }

void TExtSet::Fill() {
  if (data_.isEmpty())
    return;
  data_.fill(char(255));
  // The mask clears the bits past the last element, which the fill has just set.
  data_[data_.size() - 1] = char(lastMask_);
}

// Sets are combined byte by byte, which makes sense only if bit i means the same element in both.
// The callers return before this check when their own set is empty.
void TExtSet::checkStart(const TExtSet& other) const {
  if (other.start_ != start_)
    throw Exception(QStringLiteral("Incompatible ExtSets - StartElement mismatch..."));
}

void TExtSet::Union(const TExtSet& other) {
  if (data_.isEmpty())
    return;
  checkStart(other);
  const int n = std::min(ByteCount(), other.ByteCount());
  for (int i = 0; i < n; ++i)
    data_[i] = char(uchar(data_[i]) | uchar(other.data_[i]));
  // A larger set can bring in bits past this one's end: with counts 10 and 16, bits 2 to 7 of byte
  // 1 are cleared here.
  data_[data_.size() - 1] = char(uchar(data_[data_.size() - 1]) & lastMask_);
}

void TExtSet::Subtract(const TExtSet& other) {
  if (data_.isEmpty())
    return;
  checkStart(other);
  // Bytes past the shorter set stay as they are, having nothing to subtract.
  const int n = std::min(ByteCount(), other.ByteCount());
  for (int i = 0; i < n; ++i)
    data_[i] = char(uchar(data_[i]) & ~uchar(other.data_[i]));
}

void TExtSet::AssignSet(const TExtSet& other) {
  if (data_.isEmpty())
    return;
  checkStart(other);
  const int n = std::min(ByteCount(), other.ByteCount());
  // Runs over the whole of this set, so that bytes the other one lacks become 0 instead of keeping
  // old elements.
  for (int i = 0; i < ByteCount(); ++i)
    data_[i] = i < n ? other.data_[i] : '\0';
}

QString TExtSet::ToHex() const { return QString::fromLatin1(data_.toHex()); }

void TExtSet::FromHex(const QString& text) {
  Clear();
  if (text.isEmpty())
    return;
  const QString t = text.toLower();
  // Two digits make one byte, so an odd last digit is dropped and text too long for the set is
  // cut. "0A3" gives the single byte 10, which stands for elements start_ + 1 and start_ + 3.
  const int n = std::min(int(t.size() / 2), ByteCount());
  auto digit = [](QChar c) -> int {
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
      return u - '0';
    if (u >= 'a' && u <= 'f')
      return u - 'a' + 10;
    return 0;
  };
  for (int i = 0; i < n; ++i)
    data_[i] = char(digit(t[2 * i]) * 16 + digit(t[2 * i + 1]));
}

TProgSpec TProgSpec::Current() {
  // The program identifier and version that the version resource carried.
  TProgSpec s;
  s.ProgId = 1;
  s.ProgVersion = 502;
  return s;
}

#include "platform/os/Registry.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Any text counts as true, even "0"; false is the empty text that writeBool stores.
bool readBool(TRegistry& reg, const char* name) { return !reg.ReadString(QLatin1String(name)).isEmpty(); }

int readInt(TRegistry& reg, const char* name, int def) {
  int v;
  return TryStrToInt(reg.ReadString(QLatin1String(name)), v) ? v : def;
}

void writeBool(TRegistry& reg, const char* name, bool v) {
  reg.WriteString(QLatin1String(name), v ? QStringLiteral("1") : QString());
}

void writeInt(TRegistry& reg, const char* name, int v) { reg.WriteString(QLatin1String(name), QString::number(v)); }

}  // namespace

void TServerParams::LoadFromRegistry(TRegistry& reg) {
  DisconnectIdleUsers = readBool(reg, "DisconnectIdleUsers");
  OwnersAllowedIdle = readBool(reg, "OwnersAllowedIdle");
  OwnersAllowedMultiLogin = readBool(reg, "OwnersAllowedMultiLogin");
  ApplyUserAccessInDBList = readBool(reg, "ApplyUserAccessInDBList");
  IdleUserHours = readInt(reg, "IdleUserHours", 0);
  MultiLoginControl = readInt(reg, "MultiLoginControl", 0);
  MultiLoginReject = readInt(reg, "MultiLoginReject", 0);
  // Text that is not a number leaves the present timeout in place, while the other numbers fall
  // back to 0.
  FetchTimeOut = readInt(reg, "FetchTimeOut", FetchTimeOut);
}

// Uses the same value names as LoadFromRegistry; a new setting has to be added to both and to
// Assign.
void TServerParams::SaveToRegistry(TRegistry& reg) const {
  writeBool(reg, "OwnersAllowedIdle", OwnersAllowedIdle);
  writeBool(reg, "OwnersAllowedMultiLogin", OwnersAllowedMultiLogin);
  writeBool(reg, "DisconnectIdleUsers", DisconnectIdleUsers);
  writeInt(reg, "MultiLoginReject", MultiLoginReject);
  writeInt(reg, "MultiLoginControl", MultiLoginControl);
  writeInt(reg, "IdleUserHours", IdleUserHours);
  writeInt(reg, "FetchTimeOut", FetchTimeOut);
  writeBool(reg, "ApplyUserAccessInDBList", ApplyUserAccessInDBList);
}

void TServerParams::Assign(const TServerParams& o) {
  OwnersAllowedIdle = o.OwnersAllowedIdle;
  OwnersAllowedMultiLogin = o.OwnersAllowedMultiLogin;
  DisconnectIdleUsers = o.DisconnectIdleUsers;
  MultiLoginReject = o.MultiLoginReject;
  MultiLoginControl = o.MultiLoginControl;
  IdleUserHours = o.IdleUserHours;
  FetchTimeOut = o.FetchTimeOut;
  ApplyUserAccessInDBList = o.ApplyUserAccessInDBList;
}

// The fields keep their values when HasKey() is false or the key cannot be opened. Save, by
// contrast, raises when opening fails.
void TServerParams::Load() {
  if (!HasKey())
    return;
  TRegistry reg(HKEY_LOCAL_MACHINE);
  if (reg.OpenKeyReadOnly(KeyPath))
    LoadFromRegistry(reg);
}

void TServerParams::Save() const {
  if (!HasKey())
    return;
  TRegistry reg(HKEY_LOCAL_MACHINE);
  if (!reg.OpenKey(KeyPath, true))
    throw Exception(QStringLiteral("Sys Error: TServerParams.Save - %1").arg(reg.LastError()));
  SaveToRegistry(reg);
}

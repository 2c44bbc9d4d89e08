// Small building blocks of sessions and rights: the readers-and-writer guard
// of the server's shared structures, the extended bit set of facility
// numbers, and the program's identity.
#pragma once

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

// Readers-and-writer guard. Many read sections may run at once; a write
// section excludes every other section. A writer that is waiting keeps new
// readers out, so writers are not starved. The thread inside a write section
// may open read sections and nested write sections; a thread inside a read
// section must not ask for a write section (it would wait for itself).
// Every section is closed by its caller (use the Read/Write guards below).
class TSharedData {
 public:
  TSharedData() = default;
  TSharedData(const TSharedData&) = delete;
  TSharedData& operator=(const TSharedData&) = delete;
  virtual ~TSharedData() = default;

  void BeginRead();
  void EndRead();
  void BeginWrite();
  void EndWrite();

  class ReadSection {
   public:
    explicit ReadSection(TSharedData& d) : d_(d) { d_.BeginRead(); }
    ~ReadSection() { d_.EndRead(); }
    ReadSection(const ReadSection&) = delete;
    ReadSection& operator=(const ReadSection&) = delete;

   private:
    TSharedData& d_;
  };
  class WriteSection {
   public:
    explicit WriteSection(TSharedData& d) : d_(d) { d_.BeginWrite(); }
    ~WriteSection() { d_.EndWrite(); }
    WriteSection(const WriteSection&) = delete;
    WriteSection& operator=(const WriteSection&) = delete;

   private:
    TSharedData& d_;
  };

 private:
  std::mutex m_;
  std::condition_variable cv_;
  int readers_ = 0;
  int writersWaiting_ = 0;
  std::thread::id writer_;
  int writeDepth_ = 0;
  int writerReads_ = 0;  // read sections opened by the writer's own thread
};

// A set of integers StartElement .. StartElement + Count - 1 as bits, the
// text form of users' grant and deny sets: the bytes in order as lowercase
// hexadecimal, bit 0 of byte 0 standing for StartElement.
class TExtSet {
 public:
  explicit TExtSet(int count);

  int Count() const { return count_; }
  int StartElement() const { return start_; }
  int ByteCount() const { return int(data_.size()); }
  int LastElement() const { return start_ + count_ - 1; }
  unsigned char LastMask() const { return lastMask_; }

  bool Contains(int element) const;
  void Include(int element);
  void Exclude(int element);
  void Clear();
  void Fill();
  // Raise "Incompatible ExtSets - StartElement mismatch..." when the start
  // elements differ; work over the shorter of the two buffers.
  void Union(const TExtSet& other);
  void Subtract(const TExtSet& other);
  void AssignSet(const TExtSet& other);

  QString ToHex() const;
  // Clears, then decodes as many whole bytes as the text and the set allow;
  // a non-hexadecimal digit decodes as 0.
  void FromHex(const QString& text);

  bool operator==(const TExtSet& o) const { return start_ == o.start_ && count_ == o.count_ && data_ == o.data_; }

 private:
  void checkStart(const TExtSet& other) const;

  QByteArray data_;
  int count_ = 0;
  int start_ = 0;
  unsigned char lastMask_ = 255;
};

class TRegistry;

// Parameters of the application server, kept under a key of the machine's
// settings. Every value is stored as text: a Boolean as "1" or the empty
// text (any non-empty text reads as true), a number in decimal (a missing or
// malformed one reads as 0, except FetchTimeOut, which then keeps its value).
class TServerParams {
 public:
  explicit TServerParams(const QString& keyPath) : KeyPath(keyPath) {}
  virtual ~TServerParams() = default;

  virtual void LoadFromRegistry(TRegistry& reg);
  virtual void SaveToRegistry(TRegistry& reg) const;
  // Copies the eight values, not the key path.
  virtual void Assign(const TServerParams& other);
  // Nothing happens when the key path is empty or (for Load) the key is missing.
  void Load();
  void Save() const;
  bool HasKey() const { return !KeyPath.isEmpty(); }

  bool OwnersAllowedIdle = false;
  bool OwnersAllowedMultiLogin = false;
  bool DisconnectIdleUsers = false;
  int MultiLoginReject = 0;
  int MultiLoginControl = 0;
  int IdleUserHours = 0;
  int FetchTimeOut = 30;
  bool ApplyUserAccessInDBList = false;
  QString KeyPath;
};

// The program's identity, sent at login and compared by the server.
struct TProgSpec {
  int ProgId = 0;
  int ProgVersion = 0;
  // This program's identity, from its build.
  static TProgSpec Current();
};

/*
 * Writes and reads backup files, and packs and unpacks zlib streams piece by piece. A backup is a
 * 16-byte lead, an XML header, chunks that carry their length in front, a zero length as end mark,
 * and a SHA-256 of all before it. With a password, the chunks form one encrypted stream whose key
 * comes from the password and the salt and limits in the header. TBackupWriter, TDeflater and
 * TInflater take data through write() and need one finish() after the last piece.
 * ReadBackupPayload hands the plain chunks to a sink in file order.
 */
#include "admin/BackupFile.h"

#include "core/XMLUtils.h"
#include "platform/rtl/Literal.h"
#include "platform/xml/DOMDocument.h"

#include <QStringList>
#include <QThread>
#include <algorithm>
#include <deque>
#include <openssl/evp.h>
#include <future>
#include <sodium.h>
#include <zlib.h>

namespace {

constexpr char kMagic[8] = {'V', 'I', 'V', 'U', 'R', 'O', 'B', 'K'};
// The reader accepts versions from 1 up to this one, so a change of layout needs a higher number.
constexpr quint32 kFormatVersion = 1;
// Holds on both sides: the writer refuses a longer header, readLead rejects one before reading it,
// and the XML parser gets the same limit.
constexpr quint32 kMaxHeader = 64 * 1024;
// Plain bytes in a full chunk. The reader refuses longer chunks, so files written with a larger
// value would be unreadable to a program that has the smaller one.
constexpr qint64 kChunk = 1024 * 1024;
constexpr int kDigest = 32;
// The key's cost: Argon2id with 64 MiB and three passes; a file may ask for
// at most the library's "sensitive" limits.
constexpr quint64 kOpsLimit = 3;
// Both limits are stored in the header of a protected file and read back from there, so changing
// them affects new backups and leaves old ones readable.
constexpr quint64 kMemLimit = 64ull * 1024 * 1024;

inline constexpr char SCutShort[] = "فايل ناقص است";
inline constexpr char SPastEnd[] = "پس از پايان محتوا، داده اضافي وجود دارد";
inline constexpr char SPayloadShort[] = "محتواي پشتيبان ناقص است";
inline constexpr char SNoCompress[] = "فشرده سازي پشتيبان ممكن نيست.";

// For a file that was recognised as a backup but does not hold together; the caller throws the
// result.
EBackupFile damaged(const QString& why) {
  return EBackupFile(QString::fromUtf8("فايل پشتيبان آسيب ديده است: %1").arg(why));
}

// Big-endian whatever the processor: 65536 becomes the bytes 0, 1, 0, 0. The file format and the
// zlib trailer both depend on this order.
void putU32(char* p, quint32 v) {
  p[0] = char(v >> 24);
  p[1] = char(v >> 16);
  p[2] = char(v >> 8);
  p[3] = char(v);
}

// The bytes are read as unsigned because a plain char may be signed, and a byte from 128 up would
// then spread its sign over the higher bits.
quint32 getU32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}

// Must run before other libsodium calls. Repeating it does no harm: the library returns 1 when it
// is already set up, and only a negative result is a failure.
void initSodium() {
  if (sodium_init() < 0)
    throw Exception(QString::fromUtf8("كتابخانه رمزنگاري قابل استفاده نيست."));
}

// Wipes the key when it leaves scope, also when an exception unwinds the stack.
struct TKey {
  unsigned char Bytes[crypto_secretstream_xchacha20poly1305_KEYBYTES];
  ~TKey() { sodium_memzero(Bytes, sizeof Bytes); }
};

// The salt and both limits must be in the header already, as they shape the key: the same password
// with another salt or limit gives another key. The UTF-8 copy of the password is wiped before the
// result is tested, so the failing path clears it too.
void deriveKey(TKey& key, const QString& password, const TBackupHeader& h) {
  QByteArray pw = password.toUtf8();
  const int rc = crypto_pwhash(key.Bytes, sizeof key.Bytes, pw.constData(), quint64(pw.size()),
                               reinterpret_cast<const unsigned char*>(h.Salt.constData()), h.OpsLimit, size_t(h.MemLimit),
                               crypto_pwhash_ALG_ARGON2ID13);
  sodium_memzero(pw.data(), size_t(pw.size()));
  if (rc != 0)
    throw Exception(QString::fromUtf8("حافظه براي ساختن كليد رمز پشتيبان كافي نيست."));
}

// The result is stored as it is and also authenticated with the first encrypted chunk, so the
// salt, limits and stream header must be filled in before this call.
QByteArray headerBytes(const TBackupHeader& h) {
  TDOMDocument doc;
  doc.loadXML(QStringLiteral("<OBK/>"));
  const TDOMNode e = doc.documentElement();
  e.setAttribute(l1("Title"), EscapeXMLText(h.Title));
  e.setAttribute(l1("Desc"), EscapeXMLText(h.Description));
  e.setAttribute(l1("DBName"), EscapeXMLText(h.DBName));
  e.setAttribute(l1("Server"), EscapeXMLText(h.ServerName));
  e.setAttribute(l1("Created"), h.Created.toString(Qt::ISODate));
  e.setAttribute(l1("Taken"), h.Taken.toUTC().toString(Qt::ISODate));
  e.setAttribute(l1("Engine"), EscapeXMLText(h.Engine));
  e.setAttribute(l1("Major"), h.EngineMajor);
  // Salt doubles as the mark of a protected file: parseHeader takes its presence as Protected.
  if (h.Protected) {
    e.setAttribute(l1("Salt"), QString::fromLatin1(h.Salt.toBase64()));
    e.setAttribute(l1("Ops"), (long long)h.OpsLimit);
    e.setAttribute(l1("Mem"), (long long)h.MemLimit);
    e.setAttribute(l1("Stream"), QString::fromLatin1(h.Stream.toBase64()));
  }
  return e.xml().toUtf8();
}

// Decodes strictly and insists on the exact size, because libsodium reads a fixed number of bytes
// from these buffers and is given no length.
QByteArray base64(const TDOMNode& e, const char* name, int size) {
  const auto r =
      QByteArray::fromBase64Encoding(GetXMLAttrRawStr(e, l1(name)).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!r || r.decoded.size() != size)
    throw damaged(QString::fromUtf8("مقدار %1 در سرآيند فايل معتبر نيست").arg(l1(name)));
  return r.decoded;
}

// Malformed XML, a wrong root or bad key values raise an error, while the descriptive fields are
// lenient: an unreadable date becomes an invalid one and an unreadable Major becomes 0.
TBackupHeader parseHeader(const QByteArray& bytes) {
  TDOMDocument doc;
  TDOMLimits limits;
  limits.MaxSize = kMaxHeader;
  limits.MaxDepth = 2;
  doc.setLimits(limits);
  if (!doc.loadXML(QString::fromUtf8(bytes)) || doc.documentElement().nodeName() != QLatin1String("OBK"))
    throw damaged(QString::fromUtf8("سرآيند فايل خوانده نميشود"));
  const TDOMNode e = doc.documentElement();
  TBackupHeader h;
  h.Title = GetXMLAttrStr(e, l1("Title")).left(BackupTitleMax);
  h.Description = GetXMLAttrStr(e, l1("Desc"));
  h.DBName = GetXMLAttrStr(e, l1("DBName"));
  h.ServerName = GetXMLAttrStr(e, l1("Server"));
  h.Created = QDate::fromString(GetXMLAttrRawStr(e, l1("Created")), Qt::ISODate);
  h.Taken = QDateTime::fromString(GetXMLAttrRawStr(e, l1("Taken")), Qt::ISODate);
  h.Engine = GetXMLAttrStr(e, l1("Engine"));
  h.EngineMajor = GetXMLAttrRawStr(e, l1("Major")).toInt();
  h.Protected = HasXMLAttr(e, l1("Salt"));
  if (h.Protected) {
    h.Salt = base64(e, "Salt", crypto_pwhash_SALTBYTES);
    h.Stream = base64(e, "Stream", crypto_secretstream_xchacha20poly1305_HEADERBYTES);
    bool ok1 = false, ok2 = false;
    h.OpsLimit = GetXMLAttrRawStr(e, l1("Ops")).toULongLong(&ok1);
    h.MemLimit = GetXMLAttrRawStr(e, l1("Mem")).toULongLong(&ok2);
    // Checked before deriveKey uses them, so a damaged header cannot demand unbounded memory or
    // time.
    if (!ok1 || !ok2 || h.OpsLimit < crypto_pwhash_OPSLIMIT_MIN || h.OpsLimit > crypto_pwhash_OPSLIMIT_SENSITIVE ||
        h.MemLimit < crypto_pwhash_MEMLIMIT_MIN || h.MemLimit > crypto_pwhash_MEMLIMIT_SENSITIVE)
      throw damaged(QString::fromUtf8("حدود كليد رمز در سرآيند فايل معتبر نيست"));
  }
  return h;
}

// The fixed part before the header: magic, version, header length.
struct TLead {
  QByteArray Header;
  // Offset of the first chunk's length field: 16 plus the header length, so 316 for a header of
  // 300 bytes.
  qint64 PayloadStart = 0;
};

// Expects the file at position 0 and leaves it at the payload. Fewer than 8 bytes or another magic
// means a foreign file; a matching magic with fewer than 16 bytes means a backup cut short.
TLead readLead(QFile& f) {
  const QByteArray lead = f.read(16);
  if (lead.size() < 8 || memcmp(lead.constData(), kMagic, 8) != 0)
    throw EBackupFile(QString::fromUtf8("فايل انتخاب شده پشتيبان اين نرمافزار نيست."));
  if (lead.size() < 16)
    throw damaged(QString::fromUtf8(SCutShort));
  const quint32 version = getU32(lead.constData() + 8);
  if (version == 0 || version > kFormatVersion)
    throw EBackupFile(QString::fromUtf8("قالب فايل پشتيبان (%1) از قالب اين نسخه برنامه جديدتر است.").arg(version));
  const quint32 length = getU32(lead.constData() + 12);
  // The smallest possible file is the lead, the header, the 4-byte end mark and the digest. With a
  // header of 300 bytes that is 16 + 300 + 4 + 32 = 352 bytes.
  if (length > kMaxHeader || qint64(length) + 16 + 4 + kDigest > f.size())
    throw damaged(QString::fromUtf8(SCutShort));
  TLead out;
  out.Header = f.read(length);
  if (out.Header.size() != int(length))
    throw damaged(QString::fromUtf8(SCutShort));
  out.PayloadStart = 16 + length;
  return out;
}

QFile& openForReading(QFile& f) {
  if (!f.open(QIODevice::ReadOnly))
    throw EBackupFile(QString::fromUtf8("فايل پشتيبان قابل خواندن نيست: %1").arg(f.errorString()));
  return f;
}

}  // namespace

// The description holds key=value lines separated by carriage returns. From "A=1\rB=2" the key B
// gives "2". The first match wins, case counts, and a missing key gives an empty string, just as
// an empty value does.
QString BackupDescriptionValue(const QString& description, const QString& key) {
  const QString prefix = key + QLatin1Char('=');
  for (const QString& line : description.split(QLatin1Char('\r')))
    if (line.startsWith(prefix))
      return line.mid(prefix.size());
  return QString();
}

// SHA-256 of the file: OpenSSL's, which uses the processor's hashing
// instructions (several times faster than Qt's over a large backup).
class TSha256 {
 public:
  TSha256() : ctx_(EVP_MD_CTX_new()) {
    if (!ctx_ || EVP_DigestInit_ex(ctx_, EVP_sha256(), nullptr) != 1)
      throw Exception(QString::fromUtf8("الگوريتم SHA-256 در دسترس نيست."));
  }
  ~TSha256() { EVP_MD_CTX_free(ctx_); }
  // The object owns the context through a raw pointer; a copy would free it a second time.
  TSha256(const TSha256&) = delete;
  TSha256& operator=(const TSha256&) = delete;
  void addData(QByteArrayView data) { EVP_DigestUpdate(ctx_, data.data(), size_t(data.size())); }
  // Ends the calculation, so it may be called once and no data may be added afterwards.
  QByteArray result() {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_DigestFinal_ex(ctx_, out, &n);
    return QByteArray(reinterpret_cast<const char*>(out), int(n));
  }

 private:
  EVP_MD_CTX* ctx_;
};

// ---- writing ----

struct TBackupWriter::State {
  QFile File;
  TSha256 Hash;
  bool Protected = false;
  // Set up only when Protected is true.
  crypto_secretstream_xchacha20poly1305_state Stream;
  QByteArray Pending;  // plain bytes of the chunk being filled
  QByteArray HeaderBytes;
  bool First = true;
  bool Finished = false;

  // Everything but the digest goes to the file through here, which keeps the hash in step with the
  // bytes written.
  void out(const char* p, qint64 n) {
    Hash.addData(QByteArrayView(p, n));
    if (File.write(p, n) != n)
      throw Exception(QString::fromUtf8("فايل پشتيبان قابل نوشتن نيست: %1").arg(File.errorString()));
  }
  // Writes one chunk with its length in front. An encrypted body is 17 bytes longer than its plain
  // data, and the length counts them: a full chunk is stored as 1048576 + 17 = 1048593.
  void chunk(const char* p, qint64 n, bool last) {
    QByteArray body;
    if (Protected) {
      body.resize(n + crypto_secretstream_xchacha20poly1305_ABYTES);
      // The first message authenticates the header with it.
      crypto_secretstream_xchacha20poly1305_push(
          &Stream, reinterpret_cast<unsigned char*>(body.data()), nullptr, reinterpret_cast<const unsigned char*>(p),
          quint64(n), First ? reinterpret_cast<const unsigned char*>(HeaderBytes.constData()) : nullptr,
          First ? quint64(HeaderBytes.size()) : 0,
          last ? crypto_secretstream_xchacha20poly1305_TAG_FINAL : crypto_secretstream_xchacha20poly1305_TAG_MESSAGE);
      First = false;
      p = body.constData();
      n = body.size();
    }
    char len[4];
    putU32(len, quint32(n));
    out(len, 4);
    out(p, n);
  }
};

TBackupWriter::TBackupWriter(const QString& path, TBackupHeader header, const QString& password)
    : d_(std::make_unique<State>()) {
  initSodium();
  header.Title = header.Title.left(BackupTitleMax);
  TKey key;
  if (!password.isEmpty()) {
    header.Protected = true;
    // Salt and limits come first because deriveKey reads them from the header; init_push then
    // fills in the stream header, which the reader needs to start decrypting.
    header.Salt.resize(crypto_pwhash_SALTBYTES);
    randombytes_buf(header.Salt.data(), size_t(header.Salt.size()));
    header.OpsLimit = kOpsLimit;
    header.MemLimit = kMemLimit;
    deriveKey(key, password, header);
    header.Stream.resize(crypto_secretstream_xchacha20poly1305_HEADERBYTES);
    crypto_secretstream_xchacha20poly1305_init_push(&d_->Stream, reinterpret_cast<unsigned char*>(header.Stream.data()),
                                                    key.Bytes);
    d_->Protected = true;
  } else {
    header.Protected = false;
  }
  d_->HeaderBytes = headerBytes(header);
  // Checked before the file is opened, since opening truncates it: a header that is too long
  // leaves an existing file at this path untouched.
  if (d_->HeaderBytes.size() > int(kMaxHeader))
    throw Exception(QString::fromUtf8("عنوان و شرح پشتيبان بيش از حد طولاني است."));
  d_->File.setFileName(path);
  if (!d_->File.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw Exception(QString::fromUtf8("فايل پشتيبان %1 قابل نوشتن نيست: %2").arg(path, d_->File.errorString()));
  // Access is narrowed to the owner before the first byte is written.
  d_->File.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  try {
    char lead[16];
    memcpy(lead, kMagic, 8);
    putU32(lead + 8, kFormatVersion);
    putU32(lead + 12, quint32(d_->HeaderBytes.size()));
    d_->out(lead, 16);
    d_->out(d_->HeaderBytes.constData(), d_->HeaderBytes.size());
  } catch (...) {
    // The destructor does not run when the constructor throws, so the partial file has to be
    // removed here.
    d_->File.remove();
    throw;
  }
}

// A writer dropped before finish() succeeded, for instance while an exception unwinds, deletes its
// partial file.
TBackupWriter::~TBackupWriter() {
  if (!d_->Finished) {
    d_->File.close();
    d_->File.remove();
  }
  sodium_memzero(&d_->Stream, sizeof d_->Stream);
}

// Cuts the input into full chunks whatever the sizes of the calls. After 2.5 MiB, two chunks are
// written and 0.5 MiB waits in Pending for more data or for finish().
void TBackupWriter::write(const char* data, qint64 size) {
  while (size > 0) {
    const qint64 take = std::min(size, kChunk - qint64(d_->Pending.size()));
    d_->Pending.append(data, take);
    data += take;
    size -= take;
    if (d_->Pending.size() == kChunk) {
      d_->chunk(d_->Pending.constData(), d_->Pending.size(), false);
      d_->Pending.clear();
    }
  }
}

void TBackupWriter::finish() {
  // The last chunk carries the final tag even when it is empty.
  if (!d_->Pending.isEmpty() || d_->Protected)
    d_->chunk(d_->Pending.constData(), d_->Pending.size(), true);
  d_->Pending.clear();
  char end[4] = {0, 0, 0, 0};
  d_->out(end, 4);
  const QByteArray digest = d_->Hash.result();
  // The digest bypasses out() because it cannot cover itself. Finished is set only after the
  // flush, so a failure here leaves the removal of the file to the destructor.
  if (d_->File.write(digest) != digest.size() || !d_->File.flush())
    throw Exception(QString::fromUtf8("فايل پشتيبان قابل نوشتن نيست: %1").arg(d_->File.errorString()));
  d_->File.close();
  d_->Finished = true;
}

// ---- reading ----

TBackupHeader ReadBackupHeader(const QString& path) {
  QFile f(path);
  return parseHeader(readLead(openForReading(f)).Header);
}

// The sink receives data before the digest at the end has been checked. A caller must therefore
// treat what it got as provisional until this returns, and discard it on an exception.
void ReadBackupPayload(const QString& path, const QString& password,
                       const std::function<void(const char*, qint64)>& sink) {
  initSodium();
  QFile f(path);
  const TLead lead = readLead(openForReading(f));
  const TBackupHeader h = parseHeader(lead.Header);
  TSha256 hash;
  // The digest covers the lead and header too, so they are read again from the start; this also
  // puts the file back at the first chunk.
  f.seek(0);
  hash.addData(f.read(lead.PayloadStart));
  // Where the digest begins; chunks and the end mark must lie before it. In a file of 1000 bytes
  // this is 968, so the last length field can start at 964 at the latest.
  const qint64 end = f.size() - kDigest;
  crypto_secretstream_xchacha20poly1305_state state;
  if (h.Protected) {
    if (password.isEmpty())
      throw EBackupPassword(QString::fromUtf8(SBackupWrongPassword));
    TKey key;
    deriveKey(key, password, h);
    if (crypto_secretstream_xchacha20poly1305_init_pull(
            &state, reinterpret_cast<const unsigned char*>(h.Stream.constData()), key.Bytes) != 0)
      throw damaged(QString::fromUtf8("سرآيند اطلاعات رمز شده معتبر نيست"));
  }
  // Unprotected chunks carry no tags, so final starts as true for them and the check at the end
  // applies to encrypted payloads alone.
  bool first = true, final = !h.Protected, wrongKey = false, ended = false;
  QByteArray body, plain;
  while (!ended) {
    if (f.pos() + 4 > end)
      throw damaged(QString::fromUtf8(SCutShort));
    const QByteArray len = f.read(4);
    hash.addData(len);
    const quint32 n = getU32(len.constData());
    if (n == 0) {
      ended = true;
      break;
    }
    // Tested before the read, so a corrupt length can neither ask for a huge buffer nor run into
    // the digest.
    if (n > kChunk + crypto_secretstream_xchacha20poly1305_ABYTES || f.pos() + n > end)
      throw damaged(QString::fromUtf8(SCutShort));
    body = f.read(n);
    hash.addData(body);
    if (!h.Protected) {
      sink(body.constData(), body.size());
      continue;
    }
    if (wrongKey)
      continue;  // read on for the digest alone
    // A chunk after the one with the final tag, or one too short to hold its 17 extra bytes,
    // cannot come from the writer.
    if (final || n < crypto_secretstream_xchacha20poly1305_ABYTES)
      throw damaged(QString::fromUtf8(SPastEnd));
    plain.resize(n - crypto_secretstream_xchacha20poly1305_ABYTES);
    unsigned char tag = 0;
    // The first chunk is checked together with the header bytes exactly as they stood in the file;
    // rebuilding them from the parsed fields could give different bytes and fail.
    if (crypto_secretstream_xchacha20poly1305_pull(
            &state, reinterpret_cast<unsigned char*>(plain.data()), nullptr, &tag,
            reinterpret_cast<const unsigned char*>(body.constData()), n,
            first ? reinterpret_cast<const unsigned char*>(lead.Header.constData()) : nullptr,
            first ? quint64(lead.Header.size()) : 0) != 0) {
      // A failed chunk can mean a wrong password or a damaged file. Reading goes on without the
      // sink until the digest tells which.
      wrongKey = true;
      continue;
    }
    first = false;
    final = tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL;
    sink(plain.constData(), plain.size());
  }
  sodium_memzero(&state, sizeof state);
  // The end mark must be directly followed by the digest. This check comes before the password
  // one: a mismatch means damage, while a match after a failed chunk is reported as a wrong
  // password.
  if (f.pos() != end || f.read(kDigest) != hash.result())
    throw damaged(QString::fromUtf8("چكيده فايل با محتواي آن مطابقت ندارد"));
  if (wrongKey)
    throw EBackupPassword(QString::fromUtf8(SBackupWrongPassword));
  // The chunks ended properly but none bore the final tag, so the encrypted stream is incomplete.
  if (!final)
    throw damaged(QString::fromUtf8(SPayloadShort));
}

// ---- zlib ----

// One zlib stream made on several threads: the input is cut into blocks,
// each compressed alone as raw deflate data primed with the 32 KiB before
// it and ended on a byte boundary (a sync flush; the last one finished),
// so that the blocks, in order, between the zlib header and the Adler-32
// of the whole input, are one stream any inflater reads.
struct TDeflater::State {
  static constexpr qint64 kBlock = 1024 * 1024;
  static constexpr int kDictionary = 32 * 1024;
  // One block a processor compresses, one more a processor waits on.
  const size_t InFlight = size_t(std::max(3, 2 * QThread::idealThreadCount()));
  struct Done {
    QByteArray Data;
    uLong Adler = 0;
    qint64 Length = 0;
  };
  std::function<void(const char*, qint64)> Out;
  QByteArray Block, Dictionary;
  uLong Adler = adler32(0, nullptr, 0);
  std::deque<std::future<Done>> Pending;

  // A block's deflate data and its own Adler-32, which finish() folds into
  // the checksum of the whole input in order.
  static Done compress(const QByteArray& in, const QByteArray& dictionary, bool last) {
    z_stream z{};
    // The minus sign in -15 asks for raw deflate without a header or checksum of its own, which
    // lets the blocks be joined. The 15 means a 32 KiB window and must agree with the header the
    // constructor emits.
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
      throw Exception(QString::fromUtf8(SNoCompress));
    if (!dictionary.isEmpty())
      deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(dictionary.constData()), uInt(dictionary.size()));
    Done done;
    done.Length = in.size();
    done.Adler = adler32_z(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(in.constData()), size_t(in.size()));
    // Output is made in a single deflate call, so the buffer takes the library's bound plus some
    // room for the flush marker.
    done.Data = QByteArray(int(deflateBound(&z, uLong(in.size())) + 64), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(done.Data.data());
    z.avail_out = uInt(done.Data.size());
    const int rc = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    // A sync flush is complete only if output space is left over; a full buffer could mean that
    // bytes are still held back.
    const bool ok = last ? rc == Z_STREAM_END : rc == Z_OK && z.avail_in == 0 && z.avail_out > 0;
    done.Data.resize(done.Data.size() - int(z.avail_out));
    deflateEnd(&z);
    if (!ok)
      throw Exception(QString::fromUtf8(SNoCompress));
    return done;
  }
  // Starts the current block on its own thread, then passes on finished blocks, oldest first. With
  // 8 processors InFlight is 16, so up to 15 blocks stay pending; the last call drains them all.
  void dispatch(bool last) {
    // Taken before Block is moved away. Only the last block can be shorter than 32 KiB, so the
    // dictionary for a following block is full.
    QByteArray next = Block.right(kDictionary);
    Pending.push_back(std::async(std::launch::async, compress, std::move(Block), Dictionary, last));
    Dictionary = std::move(next);
    Block = QByteArray();
    Block.reserve(kBlock);
    while (Pending.size() > (last ? 0 : InFlight - 1)) {
      // Waits for the oldest block even if later ones are done, which keeps the output in input
      // order. An exception thrown in compress comes out here.
      const Done done = Pending.front().get();
      Pending.pop_front();
      // Depends on order and on the plain length of the added block, which is why Done carries
      // Length.
      Adler = adler32_combine(Adler, done.Adler, done.Length);
      Out(done.Data.constData(), done.Data.size());
    }
  }
};

TDeflater::TDeflater(std::function<void(const char*, qint64)> out) : d_(std::make_unique<State>()) {
  d_->Out = std::move(out);
  d_->Block.reserve(State::kBlock);
  // The zlib header: deflate with a 32 KiB window, the fastest level.
  const char header[2] = {char(0x78), char(0x01)};
  d_->Out(header, 2);
}

TDeflater::~TDeflater() {
  for (auto& f : d_->Pending)
    if (f.valid())
      f.wait();
}

void TDeflater::write(const char* data, qint64 size) {
  while (size > 0) {
    const qint64 take = std::min(size, State::kBlock - qint64(d_->Block.size()));
    d_->Block.append(data, take);
    data += take;
    size -= take;
    if (d_->Block.size() == State::kBlock)
      d_->dispatch(false);
  }
}

void TDeflater::finish() {
  // Runs even when Block is empty, as after exactly 1 MiB or no input at all, because the stream
  // needs a block marked as last.
  d_->dispatch(true);
  char trailer[4];
  putU32(trailer, quint32(d_->Adler));
  d_->Out(trailer, 4);
}

struct TInflater::State {
  z_stream Z{};
  std::function<void(const char*, qint64)> Out;
  QByteArray Buffer = QByteArray(256 * 1024, Qt::Uninitialized);
  bool Ended = false;
};

TInflater::TInflater(std::function<void(const char*, qint64)> out) : d_(std::make_unique<State>()) {
  d_->Out = std::move(out);
  if (inflateInit(&d_->Z) != Z_OK)
    throw Exception(QString::fromUtf8("باز كردن فشردگي پشتيبان ممكن نيست."));
}

TInflater::~TInflater() { inflateEnd(&d_->Z); }

// Takes input cut at arbitrary points; the zlib state carries over between calls. Data after the
// stream's end counts as damage, but an empty piece is accepted.
void TInflater::write(const char* data, qint64 size) {
  if (size > 0 && d_->Ended)
    throw damaged(QString::fromUtf8(SPastEnd));
  d_->Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
  d_->Z.avail_in = uInt(size);
  for (;;) {
    d_->Z.next_out = reinterpret_cast<Bytef*>(d_->Buffer.data());
    d_->Z.avail_out = uInt(d_->Buffer.size());
    const int rc = inflate(&d_->Z, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
      throw damaged(QString::fromUtf8("فشردگي محتواي پشتيبان باز نميشود"));
    d_->Out(d_->Buffer.constData(), d_->Buffer.size() - d_->Z.avail_out);
    // zlib reports the end only after the stream's Adler-32 has matched, so Ended also means the
    // unpacked data passed that check.
    d_->Ended = rc == Z_STREAM_END;
    // A full output buffer means more may be waiting inside zlib even with no input left, so the
    // loop runs again. Z_BUF_ERROR then only says that no progress is possible without more input.
    if (d_->Ended || rc == Z_BUF_ERROR || (d_->Z.avail_in == 0 && d_->Z.avail_out != 0))
      break;
  }
  if (d_->Ended && d_->Z.avail_in > 0)
    throw damaged(QString::fromUtf8(SPastEnd));
}

// Detects a stream that stops early, including one that got no data at all; write() cannot tell
// this from a pause between pieces.
void TInflater::finish() {
  if (!d_->Ended)
    throw damaged(QString::fromUtf8(SPayloadShort));
}

#include "core/OrvaHU.h"

#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <array>
#include <cerrno>
#include <cstring>
#include <sys/vfs.h>

int TOrvaDBList::Add(TOrvaDBInf* inf) {
  items_.emplace_back(inf);
  return Count() - 1;
}

TOrvaDBInf* TOrvaDBList::Items(int index) const {
  if (index < 0 || index >= Count())
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
  return items_[size_t(index)].get();
}

int TOrvaDBList::IndexOfName(const QString& name) const {
  const QString wanted = name.toUpper();
  for (int i = 0; i < Count(); ++i)
    if (items_[size_t(i)]->DBName.toUpper() == wanted)
      return i;
  return -1;
}

QString GetDBInfCaption(const TOrvaDBInf& inf) {
  QString caption = inf.CompanyName;
  if (inf.StartDate == 0)
    return caption;
  QString date;
  if (inf.StartDateIsSolar)
    date = FormatSolarDateTime(QStringLiteral("yy/m/d"), DateTimeToSolar(inf.StartDate));
  else
    // A Christian date reads left to right inside the right-to-left caption.
    date = QChar(0x200E) + FormatDateTime(QStringLiteral("yy/m/d"), inf.StartDate) + QChar(0x200F);
  return caption + QChar(0x200F) + QStringLiteral(" (") + date + QLatin1Char(')');
}

void ClearVQXMLHeader(TVQXMLHeader& header) { header = TVQXMLHeader(); }

void ReadVQXMLHeader(const TDOMNode& element, TVQXMLHeader& header) {
  header.AppId = GetXMLAttrInt(element, QStringLiteral("AppId"));
  header.Ver = GetXMLAttrInt(element, QStringLiteral("Ver"));
  header.Srv = UnicodeToAnsi(GetXMLAttrStr(element, QStringLiteral("Srv"))).left(15);
  header.DBN = GetXMLAttrStr(element, QStringLiteral("DBN"));
  header.CN = GetXMLAttrStr(element, QStringLiteral("CN"));
  header.CrtTime = GetXMLAttrFloat(element, QStringLiteral("CrtTime"));
  header.Desc = GetXMLAttrStr(element, QStringLiteral("Desc"));
  header.Note = GetXMLAttrStr(element, QStringLiteral("Note"));
}

namespace {

constexpr int HeaderBytes = 2000;

bool namesCodePage1256(const QByteArray& text) {
  const QByteArray lower = text.toLower();
  return lower.contains("\"windows-1256\"") || lower.contains("'windows-1256'");
}

bool readHeader(TDOMDocument& doc, const QString& fileName, TVQXMLHeader& header) {
  QFile file(fileName);
  OpenFileDenyNone(file, 1);
  QByteArray text = file.read(HeaderBytes);
  file.close();
  const qsizetype root = text.indexOf("<_VQXML");
  if (root < 0)
    return false;
  qsizetype end = XMLStartTagEnd(text.constData(), text.size(), root + 7);
  if (end < 0)
    return false;
  // The start tag alone, made an empty element (also when it was one).
  if (text[end - 1] == '/')
    --end;
  text.truncate(end);
  text += "/>";
  const bool cp1256 = namesCodePage1256(text);
  text.remove(0, root);
  QString xml;
  if (cp1256) {
    xml = AnsiToUnicode(text, 1256);
  } else {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    xml = utf8.decode(text);
    if (utf8.hasError())
      return false;
  }
  if (!doc.loadXML(xml))
    return false;
  const TDOMNode element = doc.documentElement();
  if (element.isNull())
    return false;
  ReadVQXMLHeader(element, header);
  return true;
}

}  // namespace

bool ReadVQXMLFileHeader(TDOMDocument& doc, const QString& fileName, TVQXMLHeader& header) {
  ClearVQXMLHeader(header);
  try {
    if (readHeader(doc, fileName, header))
      return true;
  } catch (const std::exception&) {
  }
  ClearVQXMLHeader(header);
  return false;
}

void ResetFileInMode(QFile& file, int recordSize, int mode) {
  if (recordSize <= 0)
    throw EInOutError(QStringLiteral("Invalid record size (%1)").arg(recordSize));
  QIODevice::OpenMode access = QIODevice::ReadOnly;
  if ((mode & 3) == 1)
    access = QIODevice::WriteOnly | QIODevice::ExistingOnly;
  else if ((mode & 3) == 2)
    access = QIODevice::ReadWrite | QIODevice::ExistingOnly;
  if (file.isOpen())
    file.close();
  if (!file.open(access))
    throw EInOutError(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
}

void OpenFileDenyNone(QFile& file, int recordSize) { ResetFileInMode(file, recordSize, 64); }

namespace {

bool isNetworkFileSystem(long type) {
  switch ((unsigned long)type) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x564C:      // NCP
    case 0x73757245:  // Coda
    case 0x5346414F:  // AFS
    case 0x6B414653:  // kAFS
    case 0x19830326:  // FhGFS/BeeGFS
    case 0x00C36400:  // Ceph
    case 0x47504653:  // GPFS
    case 0x0BD00BD0:  // Lustre
    case 0x01021997:  // 9P
      return true;
    default:
      return false;
  }
}

// The mount point and source of the file system that holds `path`, from the
// process's mount table (the last matching entry wins, as mounts stack).
bool findMount(const QString& path, QString& mountPoint, QString& source) {
  QFile mounts(QStringLiteral("/proc/self/mountinfo"));
  if (!mounts.open(QIODevice::ReadOnly))
    return false;
  int best = -1;
  for (const QByteArray& line : mounts.readAll().split('\n')) {
    // id parent major:minor root mountpoint options [optional...] - type source superopts
    const QList<QByteArray> f = line.split(' ');
    const int dash = f.indexOf("-");
    if (f.size() < 5 || dash < 0 || dash + 2 >= f.size())
      continue;
    QString mp = QString::fromUtf8(f[4]).replace(QStringLiteral("\\040"), QStringLiteral(" "));
    const bool inside = path == mp || mp == QStringLiteral("/") ||
                        path.startsWith(mp + QLatin1Char('/'));
    if (inside && mp.size() >= best) {
      best = int(mp.size());
      mountPoint = mp;
      source = QString::fromUtf8(f[dash + 2]);
    }
  }
  return best >= 0;
}

}  // namespace

bool IsNetworkPath(const QString& fileName, QString& expanded) {
  QString name = fileName;
  if (name.startsWith(QStringLiteral("\\\\")) || name.startsWith(QStringLiteral("//"))) {
    expanded = name;
    return expanded.size() >= 3;
  }
  expanded = QDir::cleanPath(QFileInfo(name).absoluteFilePath());
  // The nearest existing folder tells the file system of a file not made yet.
  QString probe = expanded;
  struct statfs st;
  while (statfs(QFile::encodeName(probe).constData(), &st) != 0) {
    const QString parent = QFileInfo(probe).path();
    if (parent == probe)
      return false;
    probe = parent;
  }
  if (!isNetworkFileSystem(long(st.f_type)))
    return false;
  QString mountPoint, source;
  if (findMount(expanded, mountPoint, source)) {
    // "//server/share" stays; "server:/export" becomes "//server/export".
    QString share = source.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int colon = share.indexOf(QLatin1Char(':'));
    if (!share.startsWith(QStringLiteral("//")) && colon > 0)
      share = QStringLiteral("//") + share.left(colon) +
              (share.mid(colon + 1).startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) +
              share.mid(colon + 1);
    if (share.startsWith(QStringLiteral("//"))) {
      while (share.endsWith(QLatin1Char('/')))
        share.chop(1);
      const QString rest = mountPoint == QStringLiteral("/") ? expanded : expanded.mid(mountPoint.size());
      expanded = share + (rest.startsWith(QLatin1Char('/')) || rest.isEmpty() ? rest : QLatin1Char('/') + rest);
    }
  }
  return true;
}

namespace {

// Position in the base number of each bit of the key. (7 i + 5) mod 31 is a
// permutation because 7 and 31 are coprime.
constexpr std::array<int, 31> BaseNumBitTable = [] {
  std::array<int, 31> t{};
  for (int i = 0; i < 31; ++i)
    t[size_t(i)] = (7 * i + 5) % 31;
  return t;
}();

constexpr std::array<int, 31> inverseOf(const std::array<int, 31>& t) {
  std::array<int, 31> inv{};
  for (int i = 0; i < 31; ++i)
    inv[size_t(t[size_t(i)])] = i;
  return inv;
}

// One lookup per byte of the argument.
using ByteTables = std::array<std::array<uint32_t, 256>, 4>;

constexpr ByteTables byteTables(const std::array<int, 31>& t) {
  ByteTables b{};
  for (int byte = 0; byte < 4; ++byte)
    for (int v = 0; v < 256; ++v) {
      uint32_t r = 0;
      for (int bit = 0; bit < 8; ++bit) {
        const int pos = byte * 8 + bit;
        if (pos < 31 && (v >> bit & 1))
          r |= uint32_t(1) << t[size_t(pos)];
      }
      b[size_t(byte)][size_t(v)] = r;
    }
  return b;
}

constexpr ByteTables Forward = byteTables(BaseNumBitTable);
constexpr ByteTables Inverse = byteTables(inverseOf(BaseNumBitTable));

int remap(const ByteTables& t, int value) {
  const uint32_t v = uint32_t(value);
  return int(t[0][v & 255] | t[1][v >> 8 & 255] | t[2][v >> 16 & 255] | t[3][v >> 24 & 255]);
}

}  // namespace

int EncodeBaseNumBits(int value) { return remap(Forward, value); }
int DecodeBaseNumBits(int value) { return remap(Inverse, value); }

/*
 * Makes dBase images in memory, saves them under the test's temporary directory and reads files
 * back, either as raw bytes or as JSON from a Python interpreter that can import dbfread. A path
 * returned by writeDbf can go to the code under test or to dbfreadRecords, which finds its
 * interpreter through pythonWithDbfread. The functions share no state.
 */
#include "fileio/tests/DbfFixture.h"

#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QtEndian>

QByteArray dbfImage(const std::vector<DbfFieldSpec>& fields, const std::vector<QByteArray>& records,
                    const std::vector<char>& flags) {
  // Starts at 1 for the flag byte, so fields of 10 and 8 bytes give records of 19.
  int recordLength = 1;
  for (const DbfFieldSpec& f : fields)
    recordLength += f.length;
  // Two fields give 32 + 64 + 1 = 97, the offset of the first record.
  const int headerLength = 32 + 32 * int(fields.size()) + 1;
  QByteArray img(32, '\0');
  img[0] = 0x03;
  img[1] = 124;  // 2024-03-20
  img[2] = 3;
  img[3] = 20;
  qToLittleEndian<quint32>(quint32(records.size()), reinterpret_cast<uchar*>(img.data()) + 4);
  qToLittleEndian<quint16>(quint16(headerLength), reinterpret_cast<uchar*>(img.data()) + 8);
  qToLittleEndian<quint16>(quint16(recordLength), reinterpret_cast<uchar*>(img.data()) + 10);
  img[29] = 0x57;  // a language byte, to see that it is kept
  for (const DbfFieldSpec& f : fields) {
    // Zero filled, so a name shorter than 11 bytes ends in nulls.
    QByteArray d(32, '\0');
    const QByteArray name(f.name);
    for (int i = 0; i < name.size() && i < 11; ++i)
      d[i] = name[i];
    d[11] = f.type;
    d[16] = char(f.length);
    d[17] = char(f.decimals);
    img += d;
  }
  img += '\r';
  for (size_t r = 0; r < records.size(); ++r) {
    // A flags list shorter than the records leaves the rest with a blank, the mark of a record not
    // deleted.
    img += r < flags.size() ? flags[r] : ' ';
    // Cutting and padding keep each record at recordLength; one of another size would shift those
    // after it.
    QByteArray rec = records[r].left(recordLength - 1);
    rec.append(recordLength - 1 - rec.size(), ' ');
    img += rec;
  }
  img += char(26);
  return img;
}

QString writeDbf(const QByteArray& image, const QString& name) {
  const QString path = testkit::tempDir() + QLatin1Char('/') + name;
  QFile f(path);
  if (f.open(QIODevice::WriteOnly))
    f.write(image);
  return path;
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString msgOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    // Only Exception is turned into text; another type passes through to the caller.
    return e.Message;
  }
  return QStringLiteral("<no exception>");
}

QJsonArray dbfreadRecords(const QString& path, const char* encoding) {
  const char* script = R"(
import sys, json, dbfread
t = dbfread.DBF(sys.argv[1], encoding=sys.argv[2])
print(json.dumps([{k: (v.isoformat() if hasattr(v, 'isoformat') else v) for k, v in r.items()} for r in t]))
)";
  QProcess p;
  p.start(pythonWithDbfread(), {QStringLiteral("-c"), QString::fromLatin1(script), path, QLatin1String(encoding)});
  if (!p.waitForFinished(60000) || p.exitCode() != 0)
    return {};
  // Output that is not a JSON array gives an empty array too.
  return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

QString pythonWithDbfread() {
  for (const QString& py : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
    QProcess p;
    p.start(py, {QStringLiteral("-c"), QStringLiteral("import dbfread")});
    if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
      return py;
  }
  return {};
}

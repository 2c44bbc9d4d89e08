// Builds dBase files byte by byte, the way the DOS programs left them, for
// the reader and writer tests.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <functional>
#include <vector>

struct DbfFieldSpec {
  const char* name;
  char type;
  int length;
  int decimals;
};

// Header, descriptors, terminator, the given records (each without its flag
// byte, padded with blanks to the record) and the end marker.
QByteArray dbfImage(const std::vector<DbfFieldSpec>& fields, const std::vector<QByteArray>& records = {},
                    const std::vector<char>& flags = {});
// Writes the image to a fresh file and returns its path.
QString writeDbf(const QByteArray& image, const QString& name = QStringLiteral("t.dbf"));
QByteArray readFile(const QString& path);
// The system's python when it has dbfread (python3-dbfread), before any
// other; empty when none has it.
QString pythonWithDbfread();
// The records of the file as python3-dbfread reads them, texts decoded by
// the Python encoding named, dates in ISO form; empty when it cannot.
QJsonArray dbfreadRecords(const QString& path, const char* encoding);
// The message of the exception the call raises, or "<no exception>".
QString msgOf(const std::function<void()>& f);

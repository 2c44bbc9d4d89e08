/*
 * Builds form definitions from text files, one file for each area of a form. The forms of the
 * caller's table are read first, by part name, and then those of the generated subfolder, whose
 * kind and maker id come from the file names. Both ways start from formOf and put the text into
 * the field that areaOf picks. Any error raises, so a caller gets the whole set or nothing.
 */
#include "server/ShippedResourceForms.h"

#include "platform/rtl/Exception.h"

#include <QDir>
#include <QFile>
#include <map>

namespace {

// The order must match the slots in areaOf, which pairs the two lists by index.
const char* const kAreas[] = {"Form", "MstHdr", "DetHdr", "Det", "DetFtr", "MstFtr"};

QString readPart(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    throw Exception(QStringLiteral("Sys Error: the shipped form part %1 cannot be read").arg(path));
  return QString::fromUtf8(f.readAll());
}

QString* areaOf(TShippedFormDef& f, const QString& area) {
  QString* slots[] = {&f.FormDfm, &f.MstHdrDfm, &f.DetHdrDfm, &f.DetDfm, &f.DetFtrDfm, &f.MstFtrDfm};
  for (int i = 0; i < 6; ++i)
    if (area == QLatin1String(kAreas[i]))
      return slots[i];
  return nullptr;
}

TShippedFormDef formOf(int kind, int orvaId) {
  TShippedFormDef f;
  f.Kind = kind;
  f.OrvaId = orvaId;
  f.Name = QString::fromUtf8(SShippedFormName);
  return f;
}

// The generated forms of a folder, each named by its file names.
void addGenerated(const QString& dir, TShippedDefinitions& d) {
  // Gathers the files of one form under its numbers and sorts the forms by value. By file name 10
  // would come before 9; the map puts 9 first.
  std::map<std::pair<int, int>, TShippedFormDef> forms;
  const QDir folder(dir);
  for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
    const QStringList parts = name.split(QLatin1Char('.'));
    bool kindOk = false, idOk = false;
    const int kind = parts.value(0).toInt(&kindOk), orvaId = parts.value(1).toInt(&idOk);
    if (parts.size() != 4 || !kindOk || !idOk || parts[3] != QLatin1String("dfm"))
      throw Exception(
          QStringLiteral("Sys Error: the shipped form file %1 is not named <Kind>.<OrvaId>.<Area>.dfm").arg(name));
    // The first file of a form creates the entry, and its other areas find that same entry.
    auto it = forms.try_emplace({kind, orvaId}, formOf(kind, orvaId)).first;
    QString* area = areaOf(it->second, parts[2]);
    if (!area)
      throw Exception(QStringLiteral("Sys Error: the shipped form file %1 names no area").arg(name));
    *area = readPart(folder.filePath(name));
  }
  for (auto& [key, f] : forms)
    d.Forms.push_back(std::move(f));
}

}  // namespace

TShippedDefinitions ShippedResourceForms(const QVector<TShippedResourceForm>& table, const QString& dir) {
  TShippedDefinitions d;
  for (const TShippedResourceForm& row : table) {
    TShippedFormDef f = formOf(row.Kind, row.OrvaId);
    for (const char* area : kAreas) {
      const QString path = QStringLiteral("%1/%2.%3.dfm").arg(dir, QLatin1String(row.Part), QLatin1String(area));
      // areaOf cannot return null here, since the name comes from kAreas itself.
      if (QFile::exists(path))
        *areaOf(f, QLatin1String(area)) = readPart(path);
    }
    // Catches a misspelt part name, for which no file is found, as well as files that are there
    // but empty.
    if (f.MstHdrDfm.isEmpty() && f.DetDfm.isEmpty())
      throw Exception(
          QStringLiteral("Sys Error: the shipped form %1 is not in the program").arg(QLatin1String(row.Part)));
    d.Forms.push_back(std::move(f));
  }
  // A folder that does not exist lists no files, so a module without generated forms ships its
  // table alone.
  addGenerated(dir + QStringLiteral("/generated"), d);
  return d;
}

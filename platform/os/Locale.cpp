/*
 * Works out the regional format from the environment and manages the translation of Qt's own
 * texts. GetThreadLocale takes the names for dates and for numbers and turns them into an id when
 * they agree. Separately, InstallQtTranslation registers a translator with the application and
 * keeps it in qtTranslator() until RemoveQtTranslation takes it out again.
 */
#include "platform/os/Locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <memory>

namespace {

QString envLocale(int category) {
  const char* name = category == LC_TIME ? "LC_TIME" : category == LC_NUMERIC ? "LC_NUMERIC" : "LC_MESSAGES";
  for (const char* var : {"LC_ALL", name, "LANG"}) {
    QString v = qEnvironmentVariable(var);
    if (!v.isEmpty())
      return v;
  }
  return QStringLiteral("C");
}

} // namespace

QString RegionalFormatName(int category) {
  QString v = envLocale(category);
  int cut = v.indexOf(QLatin1Char('.'));
  if (cut >= 0)
    v.truncate(cut);
  // The first cut has already dropped a modifier that follows a character set, as in
  // fa_IR.UTF-8@x; this one handles fa_IR@x.
  cut = v.indexOf(QLatin1Char('@'));
  if (cut >= 0)
    v.truncate(cut);
  return v.isEmpty() ? QStringLiteral("C") : v;
}

unsigned LocaleNameToLcid(const QString& name) {
  static const struct {
    const char* name;
    unsigned lcid;
  } table[] = {
      {"fa_IR", 1065}, {"fa_AF", 1164}, {"ps_AF", 1123}, {"ar_SA", 1025}, {"ar_IQ", 2049}, {"ar_EG", 3073},
      {"ar_AE", 14337}, {"he_IL", 1037}, {"ur_PK", 1056}, {"tr_TR", 1055}, {"az_AZ", 1068},
      {"en_US", 1033}, {"en_GB", 2057}, {"de_DE", 1031}, {"fr_FR", 1036}, {"ru_RU", 1049}, {"es_ES", 3082},
      {"it_IT", 1040}, {"zh_CN", 2052}, {"ja_JP", 1041},
  };
  for (const auto& e : table)
    if (name.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0)
      return e.lcid;
  return 0;
}

unsigned GetThreadLocale() {
  QString dates = RegionalFormatName(LC_TIME);
  if (dates.compare(RegionalFormatName(LC_NUMERIC), Qt::CaseInsensitive) != 0)
    return 0;
  return LocaleNameToLcid(dates);
}

namespace {

// Qt's texts, less the names of keys: a short cut shows "Ctrl+=" and
// "Alt+X", as the program's own hints write them.
class TQtTranslator : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    // A null string tells Qt that there is no translation here, and it falls back towards the
    // source text.
    if (qstrcmp(context, "QShortcut") == 0)
      return QString();
    return QTranslator::translate(context, source, disambiguation, n);
  }
};

std::unique_ptr<QTranslator>& qtTranslator() {
  static std::unique_ptr<QTranslator> t;
  return t;
}

}  // namespace

bool InstallQtTranslation(const QString& language) {
  // Comes before the load, so a failed load leaves English texts and not the former language.
  RemoveQtTranslation();
  auto t = std::make_unique<TQtTranslator>();
  // "qt_fa" names the catalogues of Qt's modules ("qtbase_fa" ...).
  if (!t->load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  // Qt does not own the translator. Moving the unique_ptr keeps the object's address, so the
  // registered pointer stays valid.
  QCoreApplication::installTranslator(t.get());
  qtTranslator() = std::move(t);
  return true;
}

void RemoveQtTranslation() {
  if (!qtTranslator())
    return;
  // Unregistered before it is destroyed, so Qt does not hold a pointer to a dead object.
  QCoreApplication::removeTranslator(qtTranslator().get());
  qtTranslator().reset();
}

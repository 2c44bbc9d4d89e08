/*
 * Keeps one process-wide list of callbacks that yield shipped definitions, and builds such
 * definitions from a folder of print text files. Registering stores a callback without running it.
 * Readers get copies of the list in registration order, taken under the mutex, and run the
 * callbacks after it is released. ShippedPrints does not touch the list: it turns each index line
 * into a template and, for a kind other than 0, a column set over it.
 */
#include "server/ShippedDefinitions.h"

#include "platform/rtl/Exception.h"

#include <QFile>
#include <QMutex>

namespace {

struct SdRegistry {
  QMutex mutex;
  QVector<std::pair<QString, TShippedDefinitionsSource>> sources;
};
// Built on the first call, so a registration made during static initialisation finds the list
// ready whatever order the source files start in.
SdRegistry& sdRegistry() {
  static SdRegistry r;
  return r;
}

}  // namespace

void RegisterShippedDefinitions(const QString& module, TShippedDefinitionsSource source) {
  QMutexLocker l(&sdRegistry().mutex);
  // A module registered again (a second start-up in one process) keeps its
  // place with the newer source.
  for (auto& s : sdRegistry().sources)
    if (s.first == module) {
      s.second = std::move(source);
      return;
    }
  sdRegistry().sources.push_back({module, std::move(source)});
}

QStringList ShippedDefinitionModules() {
  QMutexLocker l(&sdRegistry().mutex);
  QStringList out;
  for (const auto& s : sdRegistry().sources)
    out << s.first;
  return out;
}

// Returns copies so that no source runs under the mutex. QMutex is not recursive here, so a source
// that called back into the registry while it was held would block.
QVector<TShippedDefinitionsSource> ShippedDefinitionSources() {
  QMutexLocker l(&sdRegistry().mutex);
  QVector<TShippedDefinitionsSource> out;
  for (const auto& s : sdRegistry().sources)
    out << s.second;
  return out;
}

void AppendShippedDefinitions(TShippedDefinitions& to, const TShippedDefinitions& from) {
  to.Forms += from.Forms;
  to.Templates += from.Templates;
  to.ColumnSets += from.ColumnSets;
  to.Instances += from.Instances;
}

namespace {

// A text file of the folder; a null string when there is none.
QString shippedText(const QString& dir, const QString& name, bool required) {
  QFile f(dir + QLatin1Char('/') + name);
  if (!f.open(QIODevice::ReadOnly)) {
    if (required)
      throw Exception(QStringLiteral("Sys Error: the shipped print file %1 is not in the program").arg(name));
    return QString();
  }
  return QString::fromUtf8(f.readAll());
}

}  // namespace

TShippedDefinitions ShippedPrints(const QString& dir) {
  TShippedDefinitions d;
  const QStringList lines = shippedText(dir, QStringLiteral("prints.tsv"), true).split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
      continue;
    // The raw line is split, not the trimmed one, so a leading or trailing tab still counts as an
    // empty field. A carriage return at the end goes when the last field is trimmed.
    const QStringList f = lines[i].split(QLatin1Char('\t'));
    bool kindOk = false, idOk = false;
    // value() yields an empty string for a field that is not there, so a short line ends in the
    // error below rather than in an index out of range.
    const int kind = f.value(0).toInt(&kindOk);
    const int orvaId = f.value(1).toInt(&idOk);
    if (f.size() != 4 || !kindOk || !idOk || kind < 0 || orvaId <= 0 || f[2].trimmed().isEmpty() ||
        f[3].trimmed().isEmpty())
      throw Exception(QStringLiteral("Sys Error: line %1 of the shipped prints of %2 is not kind, maker id, file and "
                                     "description")
                          .arg(i + 1)
                          .arg(dir));
    const QString file = f[2].trimmed(), desc = f[3].trimmed();
    TShippedPrnTemplate t;
    t.OrvaId = orvaId;
    // Kind 0 gives a root (parent 0, order 1). A line of kind 7 gives parent 1 and order 7.
    t.ParentOrvaId = kind == 0 ? 0 : GeneralPrnTemplateOrvaId;
    t.Desc = desc;
    t.Kind = kind;
    // Under the general template the kinds' templates stand in kind order.
    t.Order = kind == 0 ? 1 : kind;
    // Only the general template must have its text. For another kind a missing file leaves Dfm
    // null.
    t.Dfm = shippedText(dir, file + QStringLiteral(".Template.dfm"), kind == 0);
    d.Templates.push_back(t);
    if (kind == 0)
      continue;
    TShippedColumnSet s;
    s.OrvaId = orvaId;
    s.TemplateOrvaId = orvaId;
    s.Desc = desc;
    s.Kind = kind;
    s.Order = 1;
    s.Dfm = shippedText(dir, file + QStringLiteral(".Columns.dfm"), true);
    d.ColumnSets.push_back(s);
  }
  return d;
}

#include "server/ShippedDefinitions.h"

#include <QMutex>

namespace {

struct Registry {
  QMutex mutex;
  QVector<std::pair<QString, TShippedDefinitionsSource>> sources;
};
Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

void RegisterShippedDefinitions(const QString& module, TShippedDefinitionsSource source) {
  QMutexLocker l(&registry().mutex);
  // A module registered again (a second start-up in one process) keeps its
  // place with the newer source.
  for (auto& s : registry().sources)
    if (s.first == module) {
      s.second = std::move(source);
      return;
    }
  registry().sources.push_back({module, std::move(source)});
}

QStringList ShippedDefinitionModules() {
  QMutexLocker l(&registry().mutex);
  QStringList out;
  for (const auto& s : registry().sources)
    out << s.first;
  return out;
}

QVector<TShippedDefinitionsSource> ShippedDefinitionSources() {
  QMutexLocker l(&registry().mutex);
  QVector<TShippedDefinitionsSource> out;
  for (const auto& s : registry().sources)
    out << s.second;
  return out;
}

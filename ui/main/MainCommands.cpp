#include "ui/main/MainCommands.h"

#include <map>

const std::vector<TMainCommandRow>& MainCommandRows() {
  static const std::vector<TMainCommandRow> rows = {
#include "ui/main/MainCommands.inc"
  };
  return rows;
}

namespace {

std::map<QString, TMainCommand>& commands() {
  static std::map<QString, TMainCommand> m;
  return m;
}

std::map<int, TDefKindHandlers>& kinds() {
  static std::map<int, TDefKindHandlers> m;
  return m;
}

}  // namespace

void RegisterMainCommand(const QString& name, TMainCommand handler) { commands()[name] = std::move(handler); }

void UnregisterMainCommand(const QString& name) { commands().erase(name); }

const TMainCommand* FindMainCommand(const QString& name) {
  auto it = commands().find(name);
  return it == commands().end() || !it->second ? nullptr : &it->second;
}

void RegisterDefKindHandlers(int kind, TDefKindHandlers handlers) { kinds()[kind] = std::move(handlers); }

void UnregisterDefKindHandlers(int kind) { kinds().erase(kind); }

const TDefKindHandlers* FindDefKindHandlers(int kind) {
  auto it = kinds().find(kind);
  return it == kinds().end() ? nullptr : &it->second;
}

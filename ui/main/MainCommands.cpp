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

}  // namespace

void RegisterMainCommand(const QString& name, TMainCommand handler) { commands()[name] = std::move(handler); }

void UnregisterMainCommand(const QString& name) { commands().erase(name); }

const TMainCommand* FindMainCommand(const QString& name) {
  auto it = commands().find(name);
  return it == commands().end() || !it->second ? nullptr : &it->second;
}

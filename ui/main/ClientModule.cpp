/*
 * Keeps one ordered list of module definitions and runs their callbacks in that order.
 * AddClientModule checks the order while the list is built, so the two run functions can simply
 * walk it.
 */
#include "ui/main/ClientModule.h"

#include "platform/rtl/Exception.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<TClientModuleDef>& modules() {
  static std::vector<TClientModuleDef> list;
  return list;
}

auto findModule(const QString& name) {
  auto& list = modules();
  return std::find_if(list.begin(), list.end(), [&](const TClientModuleDef& m) { return m.Name == name; });
}

}  // namespace

void AddClientModule(TClientModuleDef def) {
  auto& list = modules();
  // For a new module this is the list's end, so the whole list is searched for what it requires.
  // With A, B, C listed, adding B again searches A alone, so a B that requires C is refused. The
  // exception leaves the list unchanged.
  auto it = findModule(def.Name);
  // What a module requires must stand before its own place in the list.
  const auto end = it;
  for (const QString& required : def.Requires)
    if (std::none_of(list.begin(), end, [&](const TClientModuleDef& m) { return m.Name == required; }))
      throw Exception(QStringLiteral("Client module \"%1\" requires \"%2\", which is not added before it.")
                          .arg(def.Name, required));
  if (it != list.end())
    *it = std::move(def);
  else
    list.push_back(std::move(def));
}

void RemoveClientModule(const QString& name) {
  auto& list = modules();
  list.erase(std::remove_if(list.begin(), list.end(), [&](const TClientModuleDef& m) { return m.Name == name; }),
             list.end());
}

QStringList ClientModuleNames() {
  QStringList out;
  for (const TClientModuleDef& m : modules())
    out << m.Name;
  return out;
}

// The live list is walked, so a callback must not add or remove modules: that could invalidate the
// iteration.
void RunClientDefinitions() {
  for (const TClientModuleDef& m : modules())
    if (m.Definitions)
      m.Definitions();
}

void RunClientCommands(TMainForm* mainForm) {
  for (const TClientModuleDef& m : modules())
    if (m.Commands)
      m.Commands(mainForm);
}

/*
 * Holds the functions through which modules serve the settings pages, in one map by name for each
 * function type. The Register functions store through put and the Find functions look up through
 * find, so the type picks the map and one name can stand in several.
 */
#include "ui/main/settings/SettingsProviders.h"

#include <map>

namespace {

template <class F>
std::map<QString, F>& registry() {
  // Built on first use, so it exists however early a module registers.
  static std::map<QString, F> map;
  return map;
}

template <class F>
void put(const QString& name, F f) {
  if (f)
    registry<F>()[name] = std::move(f);
  else
    registry<F>().erase(name);
}

template <class F>
const F* find(const QString& name) {
  auto& map = registry<F>();
  auto it = map.find(name);
  // Points into the map: it stays valid while other names are added, follows a replacement, and
  // dangles once its own name is removed.
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void RegisterSettingsList(const QString& name, TSettingsListProvider provider) { put(name, std::move(provider)); }
void RegisterSettingsPicker(const QString& name, TSettingsPicker picker) { put(name, std::move(picker)); }
void RegisterSettingsCaption(const QString& name, TSettingsCaption caption) { put(name, std::move(caption)); }
void RegisterSettingsMapping(const QString& name, TSettingsMapping mapping) { put(name, std::move(mapping)); }

const TSettingsListProvider* FindSettingsList(const QString& name) { return find<TSettingsListProvider>(name); }
const TSettingsPicker* FindSettingsPicker(const QString& name) { return find<TSettingsPicker>(name); }
const TSettingsCaption* FindSettingsCaption(const QString& name) { return find<TSettingsCaption>(name); }
const TSettingsMapping* FindSettingsMapping(const QString& name) { return find<TSettingsMapping>(name); }

namespace {

const QString kCoordPicker = QStringLiteral("Coordinates");
QString& builtInCoord() {
  static QString coord;
  return coord;
}

}  // namespace

void RegisterSettingsCoordPicker(TSettingsCoordPicker picker, const QString& coord) {
  // The picker is tested above, before this move empties it; removing it clears the coordinate
  // too.
  builtInCoord() = picker ? coord : QString();
  put(kCoordPicker, std::move(picker));
}
const TSettingsCoordPicker* FindSettingsCoordPicker() { return find<TSettingsCoordPicker>(kCoordPicker); }
QString SettingsBuiltInCoord() { return builtInCoord(); }

// This type has a map to itself, so one fixed key shared with the lookup is enough.
void RegisterSettingsLevelsEditor(TSettingsLevelsEditor editor) { put(QString(), std::move(editor)); }
const TSettingsLevelsEditor* FindSettingsLevelsEditor() { return find<TSettingsLevelsEditor>(QString()); }

QString SettingsCaption(const QString& name, int value, const QString& fallback) {
  const TSettingsCaption* c = FindSettingsCaption(name);
  const QString text = c ? (*c)(value) : QString();
  // A missing provider and an empty answer both end in the fallback.
  return text.isEmpty() ? fallback : text;
}

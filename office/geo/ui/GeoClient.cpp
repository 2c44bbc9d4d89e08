/*
 * Registers the "geo" client module, which requires "settings", with one callback for its
 * definitions and one for the main form's tree commands.
 */
#include "office/geo/ui/GeoClient.h"

#include "office/geo/ui/CoordSelFrame.h"
#include "office/geo/ui/GeoLocsDD_DM.h"
#include "office/geo/ui/GeoModules.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainForm.h"
#include "ui/main/settings/SettingsProviders.h"

void RegisterGeoClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("geo");
  d.Requires = {QStringLiteral("settings")};
  d.Definitions = [] {
    RegisterGeoDDModules();
    RegisterGeoDefKinds();
    // The settings have no search text to offer; Setup leaves the search box untouched when it is
    // given an empty one.
    RegisterSettingsCoordPicker([](bool& marked, QString& coord) { return PickCoordinates(QString(), marked, coord); },
                                QString::fromUtf8(SBuiltInGeoCoord));
  };
  d.Commands = [](TMainForm* mainForm) { RegisterGeoTreeCommands(mainForm); };
  AddClientModule(std::move(d));
}

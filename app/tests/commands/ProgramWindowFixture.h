// The main window over a fresh local system with the program's own modules,
// commands and wiring, logged in: the modules' definitions (and the forms
// they ship into the new base database) come before the data folder is
// made, and the screens reach the main window as the start-up wires it.
// The system is made once for the program and copied for each test.
#pragma once

#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "admin/DbAdmin.h"
#include "app/StartUp.h"
#include "app/tests/LocalMainWindowFixture.h"
#include "client/LocalSystemName.h"
#include "platform/db/DbServer.h"
#include "platform/ui/Menus.h"
#include "server/ShippedDefinitions.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/main/settings/AccSettingsDlg.h"

#include <QDir>
#include <QFile>
#include <map>
#include <vector>

class ProgramWindowFixture : public LocalMainWindowFixture {
 protected:
  using LocalMainWindowFixture::LocalMainWindowFixture;
  void SetUp() override {
    RegisterProgramModules();
    LocalMainWindowFixture::SetUp();
    TAccSettingsDlg::MainWindow = form;
    TReportParams::MainWindow = form;
    TArtDispatcher::MainWindow = form;
    RegisterProgramCommands(form);
    form->MenuItem(QStringLiteral("mi_LoginToPelo"))->Click();
    ProcessMessages();
    ASSERT_TRUE(app->IsLoggedIn());
  }
  // The system a fresh folder gets is made once for the program's modules
  // as they stand (the shipped definitions registered), in a folder of its
  // own; each test's folder gets the base and the local database as files,
  // copied from there, and the server opens them as a folder made earlier.
  void prepareFolder(const QString& folder) override {
    using Images = std::vector<std::pair<QString, QByteArray>>;
    static std::map<QString, Images> made;
    const QString key = ShippedDefinitionModules().join(QLatin1Char(' '));
    auto it = made.find(key);
    if (it == made.end()) {
      TLocalServer once(testkit::tempDir() + QStringLiteral("/made"));
      ASSERT_EQ(once.SchemaError(), QString());
      Images images;
      for (const char* name : {SVivURZeroDBName, LocalDatabaseName}) {
        QByteArray image;
        once.Server().copyInto(QString::fromLatin1(name), [&](const char* d, qint64 n) { image.append(d, n); });
        images.emplace_back(QString::fromLatin1(name), std::move(image));
      }
      it = made.emplace(key, std::move(images)).first;
    }
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    DbServerConfig cfg;
    cfg.Backend = DbBackend::SQLite;
    cfg.DataFolder = folder;
    DbServer files(cfg);
    for (const auto& [name, image] : it->second)
      files.attachFile(name, image, {}, {});
  }
  void TearDown() override {
    TAccSettingsDlg::MainWindow = nullptr;
    TReportParams::MainWindow = nullptr;
    TArtDispatcher::MainWindow = nullptr;
    LocalMainWindowFixture::TearDown();
  }
};

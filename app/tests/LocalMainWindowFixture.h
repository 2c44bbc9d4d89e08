// The main window over a fresh local system, built as the program builds it
// and shown offscreen. Questions are answered Yes and kept; screenshots go to
// $VIVUR_SCREENSHOT_DIR (a temporary folder when unset).
#pragma once

#include "app/LocalServer.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/SolarDate.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/TestEnv.h"
#include "server/LocalVivURSrvDM.h"
#include "ui/main/AccLoginForm.h"
#include "ui/main/MainForm.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

class LocalMainWindowFixture : public ::testing::Test {
 protected:
  explicit LocalMainWindowFixture(QString folder) : folder_(std::move(folder)) {}
  void SetUp() override {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(testkit::tempDir()));
    shots = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    QDir().mkpath(shots);
    InitDateFormats();
    server = std::make_unique<TLocalServer>(testkit::tempDir() + QLatin1Char('/') + folder_);
    RegisterDataDefClasses();
    CreateDDModules(nullptr);
    app = Create<TAccCltApp>(nullptr);
    app->MakeLoginForm = [] { return Create<TAccLoginForm>(nullptr); };
    app->SetLocalServer(&server->Module());
    form = Create<TMainForm>(nullptr);
    form->LocalModule = &server->Module();
    form->SetApp(app);
    form->Confirm = [this](const QString& q) {
      questions << q;
      return true;
    };
    form->resize(1100, 720);
    form->Show();
  }
  void TearDown() override {
    form->Free();
    app->Free();
    FreeDDModules();
  }

  QString shots;
  QStringList questions;
  std::unique_ptr<TLocalServer> server;
  TAccCltApp* app = nullptr;
  TMainForm* form = nullptr;

 private:
  QString folder_;
};

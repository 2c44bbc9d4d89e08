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
#include "platform/ui/Menus.h"
#include "server/LocalVivURSrvDM.h"
#include "ui/main/AccLoginForm.h"
#include "ui/main/MainForm.h"

#include <QDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <vector>

class LocalMainWindowFixture : public ::testing::Test {
 protected:
  explicit LocalMainWindowFixture(QString folder) : folder_(std::move(folder)) {}
  void SetUp() override {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(testkit::tempDir()));
    shots = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    QDir().mkpath(shots);
    InitDateFormats();
    const QString folder = testkit::tempDir() + QLatin1Char('/') + folder_;
    prepareFolder(folder);
    server = std::make_unique<TLocalServer>(folder);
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
  // The data folder before the local server opens it: left empty, the
  // server makes the system in it.
  virtual void prepareFolder(const QString& folder) {}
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

// The items a user can choose: shown, enabled, down from a shown group.
inline void ChosenMenuItems(TMenuItem* item, std::vector<TMenuItem*>& out) {
  for (int i = 0; i < item->Count(); ++i) {
    TMenuItem* c = item->Items(i);
    if (!c->Visible() || !c->Enabled() || c->IsLine())
      continue;
    if (c->Count() > 0)
      ChosenMenuItems(c, out);
    else
      out.push_back(c);
  }
}

// Whether an item collected before is still in the menu: the main window
// builds the sheet and request kinds' entries again whenever it rebuilds
// its menus (a screen opened or closed may ask it), and an entry gone is
// freed, so a walk over the menu clicks only those still there.
inline bool StillInMenu(TMenuItem* menu, TMenuItem* item) {
  std::vector<TMenuItem*> now;
  ChosenMenuItems(menu, now);
  return std::find(now.begin(), now.end(), item) != now.end();
}

// The main window with its application object, as the program makes them,
// for the session tests: screenshots go to $VIVUR_SCREENSHOT_DIR (a
// temporary folder when unset).
#pragma once

#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/SolarDate.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Menus.h"
#include "ui/main/AccLoginForm.h"
#include "ui/main/MainForm.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <gtest/gtest.h>

class TMainWindowFixture {
 public:
  void MakeWindow(TServerModule* localModule) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(testkit::tempDir()));
    shots = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    QDir().mkpath(shots);
    InitDateFormats();
    RegisterDataDefClasses();
    CreateDDModules(nullptr);
    app = Create<TAccCltApp>(nullptr);
    app->MakeLoginForm = [] { return Create<TAccLoginForm>(nullptr); };
    if (localModule)
      app->SetLocalServer(localModule);
    form = Create<TMainForm>(nullptr);
    form->LocalModule = localModule;
    form->SetApp(app);
    form->Confirm = [](const QString&) { return true; };
    form->resize(1100, 720);
    form->Show();
  }
  void FreeWindow() {
    if (form)
      form->Free();
    if (app)
      app->Free();
    form = nullptr;
    app = nullptr;
    FreeDDModules();
  }
  // Types a key into the main window as a user does ("Ctrl+=", "Alt+=").
  void PressKeys(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(form, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(form, &release);
    ProcessMessages();
  }
  QString Shot(const QString& name) const { return shots + QLatin1Char('/') + name + QStringLiteral(".png"); }

  QString shots;
  TAccCltApp* app = nullptr;
  TMainForm* form = nullptr;
};

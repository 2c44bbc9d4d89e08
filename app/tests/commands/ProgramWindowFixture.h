// The main window over a fresh local system with the program's own modules,
// commands and wiring, logged in: the modules' definitions (and the forms
// they ship into the new base database) come before the data folder is
// made, and the screens reach the main window as the start-up wires it.
#pragma once

#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "app/StartUp.h"
#include "app/tests/LocalMainWindowFixture.h"
#include "platform/ui/Menus.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/main/settings/AccSettingsDlg.h"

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
  void TearDown() override {
    TAccSettingsDlg::MainWindow = nullptr;
    TReportParams::MainWindow = nullptr;
    TArtDispatcher::MainWindow = nullptr;
    LocalMainWindowFixture::TearDown();
  }
};

// The table-built settings pages in the settings dialog against the server
// on both backends, in process and over HTTP: the pages of balances,
// inventory and the sales group registered over the stand-in pages, a user
// who stores his own settings, and the steps a user takes on a page.
#pragma once

#include "controls/ZfdBaseEdit.h"
#include "platform/testkit/ShotPath.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Screenshot.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/settings/SettingsProviders.h"
#include "ui/main/settings/tests/SettingsDlgFixture.h"
#include "ui/main/settings/usfBalPages.h"
#include "ui/main/settings/usfInvPages.h"
#include "ui/main/settings/usfSalesPages.h"

#include <QCoreApplication>
#include <QDir>
#include <functional>

class TablePagesTest : public SettingsDlgTest {
 protected:
  void SetUp() override {
    SettingsDlgTest::SetUp();
    app->GetUserInf().Type = 1;  // an independent user: stores his own settings
  }
  void TearDown() override {
    for (const char* name : {SListSalesKinds, SListSalesCenters, SListDeliveryConds, SListPaymentMethods})
      RegisterSettingsList(QString::fromLatin1(name), {});
    for (const char* name : {SPickStock, SPickInvCenter})
      RegisterSettingsPicker(QString::fromLatin1(name), {});
    for (const char* name : {SCaptionAuxTransKind, SCaptionSrvTransKind, SCaptionSrvPreTransKind, SCaptionMLBalLevel})
      RegisterSettingsCaption(QString::fromLatin1(name), {});
    for (const char* name : {SMapIssueKindIndex, SMapMLBalLevelDef})
      RegisterSettingsMapping(QString::fromLatin1(name), {});
    SettingsDlgTest::TearDown();
  }
  void registerPages() override {
    RegisterStandInPages();
    RegisterBalSettingsPages();
    RegisterInvSettingsPages();
    RegisterSalesSettingsPages();
  }
  static QStringList items(TComboBox* list) {
    QStringList shown;
    for (int i = 0; i < list->Items()->Count(); ++i)
      shown << list->Items()->Strings(i);
    return shown;
  }
  // System mode opened on a page: `edit` works on the pages, then OK
  // stores them with request 22.
  void runSysMode(int pageId, const std::function<void(TAccSettingsDlg*)>& edit) {
    ASSERT_TRUE(sysDialogs().empty());
    TAccSettingsDlg::ShowSysSettings(pageId, 0, 0);
    ASSERT_EQ(sysDialogs().size(), 1u);
    TAccSettingsDlg* dlg = sysDialogs().back();
    edit(dlg);
    dlg->btn_OKClick(dlg->btn_OK);
    // Closed, it is freed: the next run loads a new one.
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
  }
  // Pictures of user pages, each shown alone in a user-mode dialog (one
  // road is enough for pictures). The in-process server opens accounting
  // alone: pages of other modules have no node here, so each is shown by
  // hand.
  void shootUserPages(std::initializer_list<std::pair<int, const char*>> pages) {
    if (isHttp() || std::get<0>(GetParam()) != DbBackend::SQLite)
      GTEST_SKIP() << "one road is enough for pictures";
    runUserMode(
        [&](TAccSettingsDlg* dlg) {
          for (auto [id, name] : pages) {
            for (TusfBase* p : dlg->Pages())
              p->SetVisible(p->GetPageId() == id);
            QCoreApplication::processEvents();
            SaveScreenshot(dlg, shotPath(QString::fromLatin1(name)));
          }
        },
        mrCancel);
  }
};

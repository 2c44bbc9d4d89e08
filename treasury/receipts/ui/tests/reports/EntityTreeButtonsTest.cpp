// The entity tree's three report buttons on both backends, in process and
// over HTTP: each opens its report of the selected entity in a modal
// window, shown here in pictures; the main window's three commands are
// served.
#include "EntityReportsFixture.h"

#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCAPDateLedger.h"
#include "treasury/receipts/ui/CFCAPLedger.h"
#include "treasury/receipts/ui/CFCAPTrans.h"
#include "treasury/receipts/ui/CFCAccPackSelectTree.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Adds nothing to the shared entity fixture; the single test carries the whole flow. It selects
// code 502 in the tree, queues a step for the coming window, clicks a button and compares what the
// step captured. The report lives in the modal window, so its class name and entity key are copied
// into locals before the window is closed.
class EntityTreeButtons : public EntityReportsTest {};

}  // namespace

TEST_P(EntityTreeButtons, EachButtonOpensItsReportOfTheEntity) {
  RegisterReceiptsCommands();
  for (const char* c : {"mi_CFCAPLedger", "mi_CFCAPTrans", "mi_CFCAPDateLedger"})
    EXPECT_NE(FindMainCommand(QString::fromLatin1(c)), nullptr) << c;
  auto* tree = Create<TCFCAccPackSelectTreeFrame>(nullptr);
  tree->Rebuild();
  tree->JumpToCode(QStringLiteral("502"));
  ASSERT_EQ(tree->SelectedKey(), packs.at("P2"));
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  QDir().mkpath(dir);
  const struct {
    TButton* button;
    const char* frameClass;
    const char* picture;
  } cases[] = {{tree->btn_Ledger, "TCFCAPLedgerCDSFrame", "entity-ledger.png"},
               {tree->btn_Operations, "TCFCAPTransCDSFrame", "entity-operations.png"},
               {tree->btn_Summary, "TCFCAPDateLedgerCDSFrame", "entity-summary.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frameClass);
    QString shown;
    int master = 0;
    {
      ModalSteps steps;
      // Queued before the click, because the click opens the modal window and the step has to be
      // waiting for it.
      steps.Then([&](TCustomForm* form) {
        auto* window = dynamic_cast<TFloatChildForm*>(form);
        // Another form or frame gives null here; shown then stays empty and master 0, and the
        // checks after the click fail.
        auto* report = window ? dynamic_cast<TBaseTransMDRepCDSFrame*>(window->Frame) : nullptr;
        if (report) {
          shown = report->ClassName();
          master = report->DynCDS->GetFieldInt(QStringLiteral("cfcap_Key"));
          QApplication::processEvents();
          SaveScreenshot(form, dir + QLatin1Char('/') + QString::fromLatin1(c.picture));
        }
        // Outside the condition, so the window closes even when it holds no report.
        form->SetModalResult(mrCancel);
      });
      c.button->Click();
    }
    EXPECT_EQ(shown, QString::fromLatin1(c.frameClass));
    EXPECT_EQ(master, packs.at("P2"));
    // QFileInfo gives size 0 for a missing file, so an unsaved picture fails here too.
    EXPECT_GT(QFileInfo(dir + QLatin1Char('/') + QString::fromLatin1(c.picture)).size(), 0);
  }
  tree->Free();
}

VIVUR_ACC_ROADS(EntityTreeButtons);

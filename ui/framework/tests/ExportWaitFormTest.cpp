// The exports reach the framework's stoppable wait form through their seam.
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/ZpdExportSupport.h"
#include "ui/framework/ExportWaitForm.h"
#include "ui/framework/WaitForm.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QApplication>

namespace {

// Only a visible form counts, so a wait form that exists but is hidden gives null, the same as
// none at all.
TWaitForm* shownWaitForm() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = dynamic_cast<TWaitForm*>(w); f && f->isVisible()) return f;
  return nullptr;
}

}  // namespace

TEST(ExportWaitForm, AnExportShowsTheStoppableFormAndHearsItsStop) {
  EXPECT_EQ(CreateZpdExportProgress(), nullptr) << "none before the framework installs it";
  InstallExportWaitForm();
  {
    // The inner block bounds the progress object's life, so the check after it sees what its
    // destruction leaves on screen.
    std::unique_ptr<IZpdExportProgress> progress = CreateZpdExportProgress();
    ASSERT_TRUE(progress);
    TWaitForm* form = shownWaitForm();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->btn_Stop->Visible());
    progress->SetMessage(QStringLiteral("تشکيل و ذخيرهسازي فايلهاي PDF"));
    // Total first, then done: 2 of 4 puts the bar at 50.
    progress->SetProgress(4, 2);
    EXPECT_EQ(form->lbl_Mes1->GetText(), QStringLiteral("تشکيل و ذخيرهسازي فايلهاي PDF"));
    EXPECT_EQ(form->bar_Progress1->Position(), 50);
    EXPECT_FALSE(progress->Cancelled());
    form->btn_Stop->Click();
    ModalSteps steps;
    // The answer must be queued before Cancelled() is called, as the stop's confirmation is
    // answered during that call.
    steps.Answer(mrYes);
    EXPECT_TRUE(progress->Cancelled());
  }
  EXPECT_EQ(shownWaitForm(), nullptr) << "freed with the export's progress";
  // The factory outlives the test; clearing it restores the state the first expectation relies on.
  SetZpdExportProgressFactory(nullptr);
}

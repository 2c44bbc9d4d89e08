// What a new user meets first, on a fresh local system: every command of
// the menus either opens its screen or says, by name, that its screen is
// not built yet; the bars of the main window keep their places when it is
// resized. Screenshots go to $VIVUR_SCREENSHOT_DIR (a temporary folder when
// unset).
#include "app/tests/LocalMainWindowFixture.h"
#include "app/tests/ModalResponder.h"
#include "controls/ZfdContainers.h"
#include "core/ui/DynamicCDS.h"
#include "platform/os/Locale.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/AppStyle.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/CalcForm.h"
#include "ui/framework/CheckMarksCDSFrame.h"
#include "ui/main/AccMainFrame.h"

#include <QMenuBar>
#include <QSet>

namespace {

class FirstMeetingTest : public LocalMainWindowFixture {
 protected:
  FirstMeetingTest() : LocalMainWindowFixture(QStringLiteral("vivur-first")) {}
  void SetUp() override {
    // As the program starts: Qt's texts in Persian, the program's style.
    InstallQtTranslation(QStringLiteral("fa"));
    InstallAppStyle();
    LocalMainWindowFixture::SetUp();
  }
  void TearDown() override {
    LocalMainWindowFixture::TearDown();
    RemoveQtTranslation();
  }
  void logInLocally() {
    form->MenuItem(QStringLiteral("mi_LoginToPelo"))->Click();
    ProcessMessages();
    ASSERT_TRUE(app->IsLoggedIn());
  }
};

}  // namespace

TEST_F(FirstMeetingTest, EveryMenuCommandOpensItsScreenOrSaysItIsNotBuilt) {
  logInLocally();
  // The session's own commands are tested with the session.
  const QSet<QString> session = {"mi_Logout", "mi_ChangeDB", "mi_ChangeCFY", "mi_RefreshSystemUserInf", "mi_Exit",
                                 "mi_FarsiCal", "mi_LatinCal", "mi_Back", "mi_Forward", "mi_FormList"};
  std::vector<TMenuItem*> items;
  ChosenMenuItems(form->mm_Login->Items(), items);
  ASSERT_GT(items.size(), 100u);
  QStringList opened;
  for (TMenuItem* item : items) {
    if (!StillInMenu(form->mm_Login->Items(), item) || session.contains(item->Name()))
      continue;
    SCOPED_TRACE(item->Name().toStdString());
    const size_t frames = form->Frames.size(), forms = form->ChildForms.size();
    TModalResponder* self = nullptr;
    TModalResponder r([&self](TCustomForm* f) { self->Message(f); });
    self = &r;
    item->Click();
    ProcessMessages();
    if (r.Messages.isEmpty()) {
      EXPECT_TRUE(form->Frames.size() > frames || form->ChildForms.size() > forms) << "nothing opened, nothing said";
      opened << item->Name();
    } else {
      const QString caption = StripAccelChars(item->Caption()).trimmed();
      EXPECT_EQ(r.Messages, QStringList{Format(QString::fromUtf8(SCommandNotBuilt), {caption})});
    }
    form->CloseAllFrames();
    form->CloseForms();
    ProcessMessages();
  }
  // The screens this build has, for a user of the kinds served in process
  // at full use.
  EXPECT_EQ(opened, (QStringList{"mi_CheckMarks", "mi_WageTransKinds", "mi_Calc", "mi_ZpdDefSys"}));
}

TEST_F(FirstMeetingTest, TheCheckMarksScreenOpensUnderItsItemsCaption) {
  logInLocally();
  form->MenuItem(QStringLiteral("mi_CheckMarks"))->Click();
  ProcessMessages();
  auto* marks = dynamic_cast<TCheckMarksCDSFrame*>(form->FindFrame(&TCheckMarksCDSFrame::StaticClassInfo(), {}));
  ASSERT_NE(marks, nullptr);
  EXPECT_EQ(marks->Kind, 0);
  EXPECT_EQ(marks->Caption(), QString::fromUtf8("اسامي انواع تصفيه"));
  EXPECT_EQ(marks->DynCDS->RecordCount(), 8);
  SaveScreenshot(marks, shots + QStringLiteral("/CheckMarks.png"));
}

// The bars keep to the window's right edge, and the home frame's values to
// their titles, before and after the window grows and shrinks.
TEST_F(FirstMeetingTest, TheBarsKeepTheirPlacesWhenTheWindowIsResized) {
  logInLocally();
  TAccMainFrame* home = form->GetAccMainFrame();
  QMenuBar* bar = form->mm_Login->MenuBar();
  const QList<QPair<TLabel*, const char*>> values = {
      {home->lbl_User, "  كاربر"}, {home->lbl_Server, "  سرور"}, {home->lbl_SWs, "  نرمافزارها"},
      {home->lbl_DB, "  سيستم اطلاعاتي"}, {home->lbl_CFY, "  سال مالي"}};
  int step = 0;
  for (QSize size : {QSize(1100, 720), QSize(1400, 800), QSize(900, 640), QSize(1100, 720)}) {
    SCOPED_TRACE(step);
    form->resize(size);
    ProcessMessages();
    SaveScreenshot(form, shots + QStringLiteral("/MainResized%1.png").arg(step++));
    // The menu bar spans the window and its first group reads at the right.
    EXPECT_EQ(bar->geometry(), QRect(0, 0, form->width(), bar->height()));
    QAction* first = form->mm_Login->Items()->Items(0)->QtAction();
    EXPECT_GE(bar->actionGeometry(first).right(), bar->width() - 12);
    // The title strip spans its frame and its caption keeps off its right
    // edge, where it reads from.
    EXPECT_EQ(home->pnl_Top->Width(), home->Width());
    const QImage strip = GrabControl(home->pnl_Top);
    const QColor ground = strip.pixelColor(1, 1);
    int inkRight = -1;
    for (int x = 0; x < strip.width(); ++x)
      for (int y = 0; y < strip.height(); ++y)
        if (strip.pixelColor(x, y) != ground)
          inkRight = std::max(inkRight, x);
    EXPECT_GT(inkRight, strip.width() / 2);
    EXPECT_LT(inkRight, strip.width() - 2);
    // Each title keeps to the right edge and its value's box ends before
    // the titles' column.
    const int panel = home->pnl_Bottom->Width();
    for (const auto& [value, title] : values) {
      TLabel* caption = nullptr;
      for (int i = 0; i < home->pnl_Bottom->ControlCount(); ++i)
        if (auto* l = dynamic_cast<TLabel*>(home->pnl_Bottom->Controls(i)); l && l->Caption() == QString::fromUtf8(title))
          caption = l;
      ASSERT_NE(caption, nullptr) << title;
      EXPECT_EQ(caption->Left() + caption->Width(), panel - 10) << title;
      EXPECT_EQ(value->Left() + value->Width(), panel - 140) << title;
      EXPECT_LE(value->Left(), 10) << title;
    }
  }
}

// The main window's shell without a server: the start-up splash and the
// hidden splash command, the logo that opens only an https page from the
// settings, the calculator windows, and the toolbar's pictures and rows.
#include "client/RequestEval.h"
#include "client/ui/AccCltApp.h"
#include "platform/os/Registry.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DesktopServices.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/CalcForm.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"
#include "ui/main/SplashForm.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

#include <set>

namespace {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(testkit::tempDir()));
    shots = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    QDir().mkpath(shots);
    SetOpenUrlHook([this](const QUrl& url) {
      opened << url.toString();
      return true;
    });
    app = Create<TAccCltApp>(nullptr);
    form = Create<TMainForm>(nullptr);
    form->SetApp(app);
    form->Confirm = [](const QString&) { return true; };
    form->resize(1000, 600);
    form->Show();
    ProcessMessages();
  }
  void TearDown() override {
    form->Free();
    app->Free();
    SetOpenUrlHook({});
  }
  void logInWithEveryKind() {
    for (int k = 0; k < 5; ++k)
      app->RequestEval()->GetSWInf(k).Level = 3;
    app->Sid = 7;
    form->RebuildMenus();
  }
  void storeLogoAddress(const QString& address) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(QString::fromLatin1(SAccClientSettingsKey), true));
    reg.WriteString(QString::fromLatin1(SLogoAddressValue), address);
  }
  QString shots;
  QStringList opened;
  TAccCltApp* app = nullptr;
  TMainForm* form = nullptr;
};

std::vector<TCalcForm*> calculators(TMainForm* form) {
  std::vector<TCalcForm*> list;
  for (TCustomForm* f : form->ChildForms)
    if (auto* c = dynamic_cast<TCalcForm*>(f))
      list.push_back(c);
  return list;
}

}  // namespace

TEST(LogoAddress, OnlyAnHttpsPageWithAHostMayOpen) {
  struct Case {
    const char* address;
    bool allowed;
  } cases[] = {
      {"https://example.org/", true},
      {"  https://example.org/vq?x=1  ", true},
      {"http://example.org/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"https://user:secret@example.org/", false},
      {"/usr/bin/xterm", false},
      {"xterm -e sh", false},
      {"HTTPS://example.org/", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsLogoAddressAllowed(QString::fromUtf8(c.address)), c.allowed) << c.address;
}

TEST_F(ShellTest, TheLogoOpensTheStoredHttpsPageAndNothingElse) {
  ASSERT_NE(form->img_Orva, nullptr);
  EXPECT_EQ(form->img_Orva->Cursor(), int(crHandPoint));
  // None is shipped: a click opens nothing.
  EXPECT_FALSE(form->img_OrvaClick(0));
  for (const char* refused : {"http://example.org/", "file:///etc/passwd", "javascript:alert(1)", ""}) {
    storeLogoAddress(QString::fromUtf8(refused));
    EXPECT_FALSE(form->img_OrvaClick(0)) << refused;
  }
  EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();
  storeLogoAddress(QStringLiteral("https://example.org/vivur"));
  EXPECT_TRUE(form->img_OrvaClick(0));
  EXPECT_EQ(opened, QStringList{QStringLiteral("https://example.org/vivur")});
}

TEST_F(ShellTest, CtrlShiftOnTheLogoAndTheHiddenCommandShowTheSplashModally) {
  storeLogoAddress(QStringLiteral("https://example.org/"));
  int shown = 0;
  {
    ModalSteps steps;
    for (int i = 0; i < 2; ++i)
      steps.Then([&](TCustomForm* f) {
        ASSERT_NE(dynamic_cast<TSplashForm*>(f), nullptr);
        ++shown;
        // A key closes the modal splash.
        quint16 key = Qt::Key_Space;
        static_cast<TSplashForm*>(f)->FormKeyDown(f, key, 0);
      });
    EXPECT_TRUE(form->img_OrvaClick((1u << ssCtrl) | (1u << ssShift)));
    EXPECT_TRUE(form->RunCommand(QStringLiteral("mi_Splash")));
  }
  EXPECT_EQ(shown, 2);
  // Ctrl and Shift mean the splash, not the page; the start-up splash
  // reference is untouched and the modal ones are freed.
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(SplashForm, nullptr);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_EQ(dynamic_cast<TSplashForm*>(w), nullptr);
  // The hidden item stays hidden whatever the kinds.
  logInWithEveryKind();
  EXPECT_FALSE(form->MenuItem(QStringLiteral("mi_Splash"))->Visible());
}

TEST_F(ShellTest, TheWindowsCreationShowsTheStartSplashUntilItIsFreed) {
  TMainForm::SplashAtCreation = true;
  // Start-up frees the splash once it is done; here a timer does it early.
  TSplashForm* seen = nullptr;
  QTimer::singleShot(50, [&] {
    seen = SplashForm;
    EXPECT_TRUE(SplashForm && SplashForm->isVisible());
    FreeSplashForm();
  });
  auto* second = Create<TMainForm>(nullptr);
  TMainForm::SplashAtCreation = false;
  EXPECT_NE(seen, nullptr);
  EXPECT_EQ(SplashForm, nullptr);
  second->Free();
  // Left off, no splash comes.
  auto* third = Create<TMainForm>(nullptr);
  EXPECT_EQ(SplashForm, nullptr);
  third->Free();
}

TEST_F(ShellTest, TheCalculatorCommandOpensAWindowEachTime) {
  logInWithEveryKind();
  EXPECT_TRUE(form->MenuItem(QStringLiteral("mi_Calc"))->Enabled());
  EXPECT_TRUE(static_cast<TToolButton*>(form->ToolButton(QStringLiteral("btn_Calculator")))->Enabled());
  form->MenuItem(QStringLiteral("mi_Calc"))->Click();
  static_cast<TToolButton*>(form->ToolButton(QStringLiteral("btn_Calculator")))->Click();
  ProcessMessages();
  std::vector<TCalcForm*> open = calculators(form);
  ASSERT_EQ(open.size(), 2u);
  for (TCalcForm* c : open) {
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->Owner(), form);
    EXPECT_EQ(form->FormImageIndex(c), 18);
  }
  // A calculator that goes leaves the window list.
  open[0]->Free();
  EXPECT_EQ(calculators(form).size(), 1u);
  // Closing the windows (logout, change of database) closes them too.
  form->CloseAllFrames();
  ProcessMessages();
  EXPECT_TRUE(calculators(form).empty());
}

TEST_F(ShellTest, EveryToolbarButtonHasItsOwnPictureAndEveryRowShows) {
  TImageList* images = form->TheMainToolBar->Images();
  ASSERT_EQ(images, form->imgl_ToolBar);
  EXPECT_FALSE(form->TheMainToolBar->ShowCaptions());
  std::set<QByteArray> pictures;
  int buttons = 0;
  for (int i = 0; i < form->TheMainToolBar->ButtonCount(); ++i) {
    TToolButton* b = form->TheMainToolBar->Buttons(i);
    if (b->Style() == tbsSeparator)
      continue;
    ++buttons;
    SCOPED_TRACE(b->Name().toStdString());
    ASSERT_GE(b->ImageIndex(), 0);
    ASSERT_LT(b->ImageIndex(), images->Count());
    const QImage img = images->Image(b->ImageIndex()).toImage();
    EXPECT_EQ(img.size(), QSize(TMainForm::ToolBarImageSize, TMainForm::ToolBarImageSize));
    // Drawn, not blank, and no other button's.
    int opaque = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        opaque += qAlpha(img.pixel(x, y)) > 0;
    EXPECT_GT(opaque, 20);
    QByteArray bits(reinterpret_cast<const char*>(img.convertToFormat(QImage::Format_ARGB32).constBits()),
                    int(img.sizeInBytes()));
    EXPECT_TRUE(pictures.insert(bits).second) << "picture shared";
    // The caption is the hint; the button shows its picture.
    EXPECT_FALSE(b->Hint().isEmpty());
    EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
  }
  EXPECT_EQ(buttons, 66 + 2);  // the table's buttons, back and forward

  logInWithEveryKind();
  for (int width : {1000, 640}) {
    form->resize(width, 600);
    ProcessMessages();
    for (int i = 0; i < form->TheMainToolBar->ButtonCount(); ++i) {
      TToolButton* b = form->TheMainToolBar->Buttons(i);
      if (!b->Visible())
        continue;
      EXPECT_LE(b->Top() + b->Height(), form->TheMainToolBar->Height()) << b->Name().toStdString();
      if (b->Style() != tbsSeparator) {
        EXPECT_GE(b->Width(), TMainForm::ToolBarImageSize);
      }
    }
  }
  form->resize(1000, 600);
  ProcessMessages();
  SaveScreenshot(form, shots + QStringLiteral("/MainToolBar.png"));
}

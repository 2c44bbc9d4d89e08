// The main window without a server: menus, toolbar and home frame by the
// user's software kinds, the keys that ask the active frame, the settings
// kept across starts and where the administration tool may run.
#include "client/RequestEval.h"
#include "client/ui/AccCltApp.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/main/AccLoginForm.h"
#include "ui/main/AccMainFrame.h"
#include "ui/main/AdminToolCheck.h"
#include "ui/main/MainCommands.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainForm.h"

#include <QFile>
#include <gtest/gtest.h>

// The stand-ins carry the names of the screens the main form looks for; in
// a namespace of their own they stay apart from those screens' classes in
// the tests built with this file.
namespace mainform {
namespace {

// Levels of kinds 0 to 4: 0 none, 2 reports only, 3 data entry.
using Levels = std::array<int, 5>;

int tagOf(const char* name) {
  for (const TMainCommandRow& r : MainCommandRows())
    if (QLatin1String(r.Name) == QLatin1String(name))
      return r.Tag;
  ADD_FAILURE() << "no command " << name;
  return -1;
}

class MainFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(testkit::tempDir()));
    app = Create<TAccCltApp>(nullptr);
    form = Create<TMainForm>(nullptr);
    form->SetApp(app);
    form->Confirm = [this](const QString& q) {
      questions << q;
      return true;
    };
    form->resize(1000, 600);
    form->Show();
    form->activateWindow();
    ProcessMessages();
  }
  void TearDown() override {
    form->Free();
    app->Free();
  }
  void logIn(const Levels& levels) {
    for (int k = 0; k < 5; ++k)
      app->RequestEval()->GetSWInf(k).Level = static_cast<unsigned char>(levels[size_t(k)]);
    app->Sid = 7;
    form->RebuildMenus();
  }
  bool shown(const char* name) { return form->MenuItem(QString::fromLatin1(name))->Visible(); }
  bool buttonShown(const QString& name) { return static_cast<TToolButton*>(form->ToolButton(name))->Visible(); }
  TAccCltApp* app = nullptr;
  TMainForm* form = nullptr;
  QStringList questions;
};

}  // namespace

TEST(MainCommandTable, TagsFollowTheUsableColumn) {
  struct Case {
    const char* name;
    int tag;
  } cases[] = {
      {"mi_AccTree", 0},          // always
      {"mi_ProjectTree", 1},      // never
      {"mi_OpCenters", 0x10},     // CFC
      {"mi_NewAccArt", 0xC},      // Acc!
      {"mg_WageData", 0x400},     // Wage
      {"mi_EditSets", 0xFFC},     // every kind at full use
      {"mi_DetTree", 0x554},      // every kind usable
      {"btn_ICTrans", 0x40},      // a button: Inv
      {"btn_Users", 0xFFC},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tagOf(c.name), c.tag) << c.name;
  int groups = 0, items = 0, buttons = 0;
  for (const TMainCommandRow& r : MainCommandRows()) {
    groups += r.Kind == mcMenuItem && r.Level == 0;
    items += r.Kind == mcMenuItem && r.Level > 0;
    buttons += r.Kind == mcButton;
  }
  EXPECT_EQ(groups, 19);
  EXPECT_EQ(items, 400);
  EXPECT_EQ(buttons, 66);
}

TEST_F(MainFormTest, TagsAgainstLevels) {
  struct Case {
    int tag;
    Levels levels;
    bool usable;
  } cases[] = {
      {0, {0, 0, 0, 0, 0}, true},          // always
      {1, {3, 3, 3, 3, 3}, false},         // never, whatever the kinds
      {0x10000, {0, 0, 0, 0, 0}, true},    // bits above 15 carry nothing
      {0x4, {2, 0, 0, 0, 0}, true},        // accounting usable
      {0xC, {2, 0, 0, 0, 0}, false},       // ... at full use
      {0xC, {3, 0, 0, 0, 0}, true},
      {0x554, {0, 0, 0, 0, 2}, true},      // any kind
      {0x150, {3, 0, 0, 0, 0}, false},     // CFC, Inv or Sales
      {0xFFC, {2, 2, 2, 2, 3}, true},      // payroll at full use is enough
      {0xFFC, {2, 2, 2, 2, 2}, false},
  };
  for (const Case& c : cases) {
    logIn(c.levels);
    EXPECT_EQ(app->IsTagAllowed(c.tag), c.usable) << std::hex << c.tag;
  }
}

TEST_F(MainFormTest, APayrollOnlyUserSeesTheAlwaysVisibleAndPayrollGroups) {
  logIn({0, 0, 0, 0, 3});
  QStringList visible;
  TMenuItem* root = form->mm_Login->Items();
  for (int i = 0; i < root->Count(); ++i)
    if (root->Items(i)->Visible())
      visible << root->Items(i)->Name();
  EXPECT_EQ(visible, (QStringList{"mg_Accs", "mg_Arts", "mg_WageData", "mg_Ledger", "mg_Bal", "mg_Report",
                                  "mg_WageRep", "mg_WageRules", "mg_View", "mi_System"}));
  EXPECT_EQ(form->Caption(), QString::fromUtf8("اروا VQ (دستمزد)"));
  EXPECT_EQ(form->Menu(), form->mm_Login);

  // Tag 1 never shows; the full-use bit needs data entry.
  logIn({3, 3, 3, 3, 3});
  for (const char* never : {"mi_ProjectTree", "mi_NewSalesAdj", "mi_SalesAdjs", "mi_ResetConnection", "mi_Splash"})
    EXPECT_FALSE(shown(never)) << never;
  EXPECT_TRUE(shown("mi_NewAccArt"));
  EXPECT_EQ(form->Caption(), QString::fromUtf8("اروا VQ (حسابداري+دريافت و پرداخت+انبار+فروش+دستمزد)"));
  logIn({2, 0, 0, 0, 0});
  EXPECT_FALSE(shown("mi_NewAccArt"));
  EXPECT_TRUE(shown("mi_DisplayArt"));
}

// A command whose screen is not built yet is enabled by its Tag like any
// other and says so, naming what the user chose: from the menu, the tool
// bar, a key and a link of the home frame. Once registered it runs.
TEST_F(MainFormTest, ACommandWithoutItsScreenSaysSoWhereverItIsChosen) {
  logIn({3, 0, 0, 0, 0});
  EXPECT_TRUE(shown("mi_AccTree"));
  EXPECT_TRUE(form->MenuItem("mi_AccTree")->Enabled());
  auto* button = static_cast<TToolButton*>(form->ToolButton("btn_AccTree"));
  EXPECT_TRUE(button->Enabled());
  TAccMainFrame* home = form->GetAccMainFrame();
  EXPECT_TRUE(home->btn_AccBal->Enabled());
  auto notBuilt = [](const char* shownAs) {
    return Format(QString::fromUtf8(SCommandNotBuilt), {QString::fromUtf8(shownAs)});
  };
  {
    ModalSteps steps;
    for (int i = 0; i < 5; ++i)
      steps.Answer(mrOk);
    form->MenuItem("mi_AccTree")->Click();
    button->Click();
    EXPECT_TRUE(form->FormShortCut(TextToShortCut(QStringLiteral("F7"))));
    home->btn_AccBal->Click();
    home->btn_NewArt->Click();
    EXPECT_EQ(steps.Messages, (QStringList{notBuilt("درخت حسابها"), notBuilt("درخت حسابها"),
                                           notBuilt("خلاصه عمليات حساب تحت مكاننما (F7)"), notBuilt("تراز حسابها"),
                                           notBuilt("تنظيم سند جديد")}));
  }
  int ran = 0;
  RegisterMainCommand(QStringLiteral("mi_AccTree"), [&] { ++ran; });
  {
    ModalSteps none;
    // A group that opens is no command.
    form->MenuItem("mi_System")->Click();
    form->MenuItem("mg_Accs")->Click();
    form->MenuItem("mi_AccTree")->Click();
    button->Click();
    home->btn_AccTree->Click();
  }
  EXPECT_EQ(ran, 3);
  UnregisterMainCommand(QStringLiteral("mi_AccTree"));
  // A key whose command the user's kinds do not allow is left to others.
  logIn({0, 0, 0, 0, 0});
  EXPECT_FALSE(form->FormShortCut(TextToShortCut(QStringLiteral("F7"))));
}

TEST_F(MainFormTest, ClearingTheLedgerGroupHidesEveryLedgerButtonButNotBackAndForward) {
  logIn({3, 3, 3, 3, 3});
  QStringList ledgers;
  for (const TMainCommandRow& r : MainCommandRows())
    if ((r.Kind == mcButton || r.Kind == mcSeparator) && r.Level == 1)
      ledgers << QString::fromLatin1(r.Name);
  ASSERT_EQ(ledgers.size(), 16);
  for (const QString& b : ledgers)
    EXPECT_TRUE(buttonShown(b)) << b.toStdString();
  form->menu_ToolBar->Items()->Items(1)->Click();  // "دفتر"
  EXPECT_EQ(app->TBGS, 0xFD);
  for (const QString& b : ledgers)
    EXPECT_FALSE(buttonShown(b)) << b.toStdString();
  EXPECT_TRUE(buttonShown("btn_AccTree"));
  EXPECT_TRUE(form->btn_Back->Visible());
  EXPECT_TRUE(form->btn_Forward->Visible());
  // The popup shows the group set.
  form->menu_ToolBarPopup(nullptr);
  EXPECT_FALSE(form->menu_ToolBar->Items()->Items(1)->Checked());
  EXPECT_TRUE(form->menu_ToolBar->Items()->Items(0)->Checked());
}

namespace {

// A frame that takes the date-ledger message itself, or answers the
// question for the account key with `key` (0: does not answer).
class TLedgerStandInFrame : public TChildFrame {
  VIVUR_CLASS(TLedgerStandInFrame)
 public:
  using TChildFrame::TChildFrame;
  bool TakesLedger = false;
  int Key = 0;
  bool Refuse = false;
  bool CanClose() override { return !Refuse; }
  void WndProc(TMessage& m) override {
    if (m.Msg == fmAccDateLedger && TakesLedger)
      m.Result = 1;
    else if (m.Msg == fmAccKey)
      m.Result = Key;
  }
};

}  // namespace

VIVUR_DEFINE_CLASS(TLedgerStandInFrame, TChildFrame, nullptr, [](TClassBuilder<TLedgerStandInFrame>&) {})

TEST_F(MainFormTest, F7AsksTheActiveFrame) {
  logIn({3, 0, 0, 0, 0});
  QList<int> opened;
  // The account date ledger as its module will register it.
  RegisterMainCommand(QStringLiteral("mi_AccDateLedgerHot"), [&] {
    if (!form->TestActiveFrame(fmAccDateLedger))
      opened << form->AskActiveFrame(fmAccKey);
  });
  const quint16 f7 = TextToShortCut(QStringLiteral("F7"));
  struct Case {
    bool takes;
    int key;
    QList<int> opened;
  } cases[] = {{true, 0, {}}, {false, 42, {42}}, {false, 0, {0}}};
  for (const Case& c : cases) {
    auto* frame = Create<TLedgerStandInFrame>(form, form, nullptr, 0);
    frame->TakesLedger = c.takes;
    frame->Key = c.key;
    frame->Dock();
    form->ShowFrame(frame);
    opened.clear();
    EXPECT_TRUE(form->FormShortCut(f7));
    EXPECT_EQ(opened, c.opened) << c.key;
    frame->Free();
  }
  // No active child window: -1.
  form->activateWindow();
  auto* other = Create<TForm>(nullptr);
  other->Show();
  other->activateWindow();
  ProcessMessages();
  if (Screen::ActiveForm() == other) {
    opened.clear();
    EXPECT_TRUE(form->FormShortCut(f7));
    EXPECT_EQ(opened, QList<int>{-1});
  }
  other->Free();
  // A user whose kinds do not make the ledger usable: the key is left.
  logIn({0, 0, 0, 0, 0});
  EXPECT_FALSE(form->FormShortCut(f7));
  UnregisterMainCommand(QStringLiteral("mi_AccDateLedgerHot"));
}

namespace {

// Stand-ins of the screens that keep the tags they were built with: the
// accounts tree and a module's voucher editor derived from the common one.
class TAccTreeCDSFrame : public TChildFrame {
  VIVUR_CLASS(TAccTreeCDSFrame)
 public:
  using TChildFrame::TChildFrame;
};
class TUpdateArtFrame : public TChildFrame {
  VIVUR_CLASS(TUpdateArtFrame)
 public:
  using TChildFrame::TChildFrame;
};
class TWageUpdateArtFrame : public TUpdateArtFrame {
  VIVUR_CLASS(TWageUpdateArtFrame)
 public:
  using TUpdateArtFrame::TUpdateArtFrame;
};

}  // namespace

VIVUR_DEFINE_CLASS(TAccTreeCDSFrame, TChildFrame, nullptr, [](TClassBuilder<TAccTreeCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TUpdateArtFrame, TChildFrame, nullptr, [](TClassBuilder<TUpdateArtFrame>&) {})
VIVUR_DEFINE_CLASS(TWageUpdateArtFrame, TUpdateArtFrame, nullptr, [](TClassBuilder<TWageUpdateArtFrame>&) {})

// The tag definitions open at once while no screen that keeps the old ones
// is open; with the accounts tree (account tags) or a voucher editor (line
// tags) open, docked or floating, the warning names it and the answer decides.
TEST_F(MainFormTest, TagDefinitionsWarnAboutScreensThatKeepTheOldTags) {
  {
    ModalSteps none;
    EXPECT_TRUE(form->ConfirmTagsDefChange(0));
    EXPECT_TRUE(form->ConfirmTagsDefChange(1));
  }
  auto* tree = Create<TAccTreeCDSFrame>(form, form, nullptr, 0);
  tree->SetCaption(QString::fromUtf8("درخت حسابها"));
  tree->Dock();
  form->ShowFrame(tree);
  {
    ModalSteps none;
    EXPECT_TRUE(form->ConfirmTagsDefChange(1)) << "line tags do not show in the tree";
  }
  struct Case {
    int answer;
    bool goesOn;
  } cases[] = {{mrYes, true}, {mrNo, false}};
  for (const Case& c : cases) {
    ModalSteps steps;
    steps.Answer(c.answer);
    EXPECT_EQ(form->ConfirmTagsDefChange(0), c.goesOn);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], Format(QString::fromUtf8(STagsDefScreenOpen),
                                        {QString::fromUtf8("درخت حسابها"), QString::fromUtf8("حساب")}));
  }
  tree->Free();
  auto* editor = Create<TWageUpdateArtFrame>(form, form, nullptr, 0);
  editor->SetCaption(QStringLiteral("voucher"));
  editor->Dock();
  form->ShowFrame(editor);
  editor->Float();
  EXPECT_EQ(form->FindOpenFrameOf("TUpdateArtFrame"), editor);
  EXPECT_FALSE(form->IsAccTreeOpen());
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_FALSE(form->ConfirmTagsDefChange(1));
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].contains(QStringLiteral("«voucher»")));
  }
  editor->Free();
  EXPECT_FALSE(form->IsArtEditorOpen());
}

TEST_F(MainFormTest, AnsweringNoToTheExitQuestionKeepsTheWindow) {
  form->Confirm = [](const QString&) { return false; };
  form->Close();
  EXPECT_TRUE(form->isVisible());
}

TEST(AccMainFrame, NewVoucherKind) {
  struct Case {
    int preferred;
    std::set<int> full;
    int kind;
  } cases[] = {
      {4, {0, 4}, 4},    // preferred payroll at full use
      {2, {0, 2}, 0},    // inventory preferred: accounting instead
      {3, {1, 3}, 1},    // sales preferred: receipts and payments
      {0, {2, 3}, -1},   // no kind with vouchers at full use
      {1, {0, 1, 4}, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TAccMainFrame::ChooseNewArtKind(c.preferred, [&](int k) { return c.full.count(k) > 0; }), c.kind)
        << c.preferred;
}

TEST_F(MainFormTest, HomeFrameFollowsTheSessionAndTheClock) {
  TAccMainFrame* home = form->GetAccMainFrame();
  ASSERT_NE(home, nullptr);
  EXPECT_FALSE(home->btn_Close->Visible());
  EXPECT_FALSE(home->btn_FloatDock->Visible());
  for (TSpeedButton* b : {home->btn_NewArt, home->btn_EditArt, home->btn_AccTree, home->btn_AccBal, home->btn_AccLedger,
                          home->btn_DetTree, home->btn_DetBal, home->btn_DetLedger})
    EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
  for (TLabel* l : {home->lbl_User, home->lbl_Server, home->lbl_SWs, home->lbl_DB, home->lbl_CFY})
    EXPECT_TRUE(l->Caption().isEmpty()) << l->Name().toStdString();
  EXPECT_TRUE(home->Caption().endsWith(QStringLiteral(" - نگارش 5/02"))) << home->Caption().toStdString();

  // Reports only everywhere.
  logIn({2, 2, 2, 2, 2});
  EXPECT_FALSE(home->btn_NewArt->Enabled());
  EXPECT_FALSE(home->btn_EditArt->Enabled());
  EXPECT_TRUE(home->btn_AccBal->Enabled());
  EXPECT_TRUE(home->btn_DetLedger->Enabled());
  EXPECT_EQ(home->lbl_SWs->Caption(),
            QString::fromUtf8("حسابداري (اخذ گزارش) + دريافت و پرداخت (اخذ گزارش) + انبار (اخذ گزارش) + فروش (اخذ "
                              "گزارش) + دستمزد (اخذ گزارش)"));
  logIn({3, 0, 0, 0, 0});
  EXPECT_TRUE(home->btn_NewArt->Enabled());

  // Across midnight both dates change on the next tick; the time only when
  // its text changes.
  TDateTime now = EncodeDate(2026, 3, 20) + EncodeTime(23, 59, 10, 0);
  home->Clock = [&] { return now; };
  home->UpdateClock(true);
  const QString date = home->lbl_Date->Caption(), latin = home->lbl_LatinDate->Caption();
  home->lbl_Time->SetCaption(QStringLiteral("kept"));
  now = EncodeDate(2026, 3, 20) + EncodeTime(23, 59, 40, 0);  // same minute
  home->TheTimerTimer(nullptr);
  EXPECT_EQ(home->lbl_Time->Caption(), QStringLiteral("kept"));
  EXPECT_EQ(home->lbl_Date->Caption(), date);
  now = EncodeDate(2026, 3, 21) + EncodeTime(0, 0, 5, 0);
  home->TheTimerTimer(nullptr);
  EXPECT_NE(home->lbl_Date->Caption(), date);
  EXPECT_NE(home->lbl_LatinDate->Caption(), latin);
  EXPECT_NE(home->lbl_Time->Caption(), QStringLiteral("kept"));
  EXPECT_EQ(home->ShownDate(), EncodeDate(2026, 3, 21));
  // The Christian date in Persian, as the solar one reads.
  EXPECT_EQ(home->lbl_LatinDate->Caption(), QString::fromUtf8("شنبه 21 مارس 2026"));
  now = EncodeDate(2026, 12, 13) + EncodeTime(9, 0, 0, 0);
  home->UpdateClock(true);
  EXPECT_EQ(home->lbl_LatinDate->Caption(), QString::fromUtf8("يكشنبه 13 دسامبر 2026"));
  // Minutes in two digits.
  now = EncodeDate(2026, 12, 13) + EncodeTime(13, 5, 0, 0);
  home->UpdateClock(true);
  EXPECT_TRUE(home->lbl_Time->Caption().startsWith(QStringLiteral("1:05"))) << home->lbl_Time->Caption().toStdString();
}

TEST(AdminToolCheck, TheDriveThatHoldsTheProgramDecides) {
  const QString table = QStringLiteral(
      "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
      "30 22 0:40 / /mnt/share rw - cifs //srv/share rw\n"
      "31 22 0:41 / /mnt/nfs\\040home rw shared:1 - nfs4 srv:/home rw\n"
      "32 22 11:0 / /media/cd ro - iso9660 /dev/sr0 ro\n"
      "33 22 8:17 / /media/stick rw - vfat /dev/sdb1 rw\n"
      "34 22 8:33 / /media/dvd ro - udf /dev/sdc1 ro\n");
  auto removable = [](const QString& dev) { return dev == QLatin1String("8:17"); };
  struct Case {
    const char* path;
    TDriveKind kind;
  } cases[] = {{"/usr/bin/vivur", dkFixed},          {"/mnt/share/vivur", dkNetwork},
               {"/mnt/nfs home/x/vivur", dkNetwork}, {"/media/cd/vivur", dkCDROM},
               {"/media/dvd/vivur", dkCDROM},        {"/media/stick/vivur", dkRemovable},
               {"/mnt/sharex/vivur", dkFixed}};
  for (const Case& c : cases)
    EXPECT_EQ(DriveKindOf(QString::fromUtf8(c.path), table, removable), c.kind) << c.path;

  EXPECT_TRUE(IsNetworkPath(QStringLiteral("\\\\srv\\share\\vivur")));
  EXPECT_FALSE(IsNetworkPath(QStringLiteral("/usr/bin/vivur")));
  auto refusal = [](TDriveKind kind, const QString& program) {
    try {
      RequireAdminToolPlace(program, [](const QString&) {}, kind);
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  };
  EXPECT_EQ(refusal(dkNetwork, "/x"), QString::fromUtf8(SAdminFromNetwork));
  EXPECT_EQ(refusal(dkFixed, "\\\\srv\\x"), QString::fromUtf8(SAdminFromNetwork));
  EXPECT_EQ(refusal(dkCDROM, "/x"), QString::fromUtf8(SAdminFromCD));
  EXPECT_EQ(refusal(dkFixed, "/x"), QString());
  QString notice;
  RequireAdminToolPlace("/x", [&](const QString& n) { notice = n; }, dkRemovable);
  EXPECT_TRUE(notice.startsWith(QString::fromUtf8("برنامه را از يك درايو Removable اجرا كردهايد.")));
}

TEST_F(MainFormTest, LoginDialogLevels) {
  auto* dlg = Create<TAccLoginForm>(nullptr);
  EXPECT_FALSE(dlg->cb_ReportOnly->Visible());
  EXPECT_EQ(dlg->lbl_SW[4]->Caption(), app->GetSWName(4));
  TRequestEval* eval = app->RequestEval();
  const Levels start{3, 3, 0, 2, 3};
  for (int k = 0; k < 5; ++k)
    eval->GetSWInf(k).Level = static_cast<unsigned char>(start[size_t(k)]);
  dlg->ReadRequestLevels(eval);
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(dlg->cb_SW[k]->ItemIndex(), start[size_t(k)]) << k;
  EXPECT_EQ(dlg->lbl_PeloHint->Caption(), QString::fromUtf8(SPeloHintFirst));
  // A combo with no selection keeps its kind's level.
  const int chosen[5] = {0, 1, -1, 3, 2};
  for (int k = 0; k < 5; ++k)
    dlg->cb_SW[k]->SetItemIndex(chosen[k]);
  dlg->WriteRequestLevels(eval);
  const Levels want{0, 1, 0, 3, 2};
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(eval->GetSWInf(k).Level, want[size_t(k)]) << k;
  dlg->DisableServerChoice();
  dlg->ReadRequestLevels(eval);
  EXPECT_EQ(dlg->lbl_PeloHint->Caption(), QString::fromUtf8(SPeloHintChangeDB));
  dlg->Free();
}

}  // namespace mainform

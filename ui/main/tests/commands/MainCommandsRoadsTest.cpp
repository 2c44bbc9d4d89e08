// The main window's commands over a served database on both backends, in
// process and through vivur-server, for an ordinary account (not the
// machine's administrator, who holds every kind and right): what the user's
// software kinds show, what a command no module registered says wherever it
// is chosen, the shared handler patterns with registered stand-ins, and the
// check-mark names behind their facility.
#include "client/OrvaUtils.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/CheckMarksCDSFrame.h"
#include "ui/framework/tests/CDSFrameFixture.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

#include <gtest/gtest.h>

namespace {

// Levels of kinds 0 to 4: 0 none, 2 reports only, 3 data entry.
using Levels = std::array<int, 5>;

class TStandInFrame : public TChildFrame {
  VIVUR_CLASS(TStandInFrame)
 public:
  using TChildFrame::TChildFrame;
};

class TOtherStandInFrame : public TChildFrame {
  VIVUR_CLASS(TOtherStandInFrame)
 public:
  using TChildFrame::TChildFrame;
};

}  // namespace

VIVUR_DEFINE_CLASS(TStandInFrame, TChildFrame, nullptr, [](TClassBuilder<TStandInFrame>&) {})
VIVUR_DEFINE_CLASS(TOtherStandInFrame, TChildFrame, nullptr, [](TClassBuilder<TOtherStandInFrame>&) {})

namespace {

QString allFacilities() {
  TExtSet set(FacilitySetCount);
  set.Fill();
  return set.ToHex();
}

QString allFacilitiesBut(int facility) {
  TExtSet set(FacilitySetCount);
  set.Fill();
  set.Exclude(facility);
  return set.ToHex();
}

class MainCommandsRoads : public CDSFrameTest {
 protected:
  void SetUp() override {
    CDSFrameTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    main = Create<TMainForm>(nullptr);
    main->SetApp(app);
    main->resize(1000, 600);
    main->Show();
  }
  void TearDown() override {
    for (const QString& name : registered)
      UnregisterMainCommand(name);
    if (main) {
      main->CloseAllFrames();
      main->Free();
    }
    CDSFrameTest::TearDown();
  }

  // Logs in again with the software-kind levels and granted facilities
  // given. In process the caller becomes an ordinary account too, as over
  // HTTP: the account running the tests may be an administrator.
  void logInAs(const Levels& levels, const QString& grantSet) {
    app->LogoutCurrent();
    if (!isHttp()) {
      const QString oldSid = TCallerIdentity::Current().SidText;
      caller.reset();
      caller.emplace(RemoteToken());
      conn->execute(QStringLiteral("update _Users set u_sid = ? where u_sid = ?"),
                    {DbValue(TCallerIdentity::Current().SidText), DbValue(oldSid)});
    }
    conn->execute(QStringLiteral("update _Users set u_SWCtrl0 = ?, u_SWCtrl1 = ?, u_SWCtrl2 = ?, u_SWCtrl3 = ?, "
                                 "u_SWCtrl4 = ?, u_GrantSet = ? where u_IsGroup = 0"),
                  {DbValue(levels[0]), DbValue(levels[1]), DbValue(levels[2]), DbValue(levels[3]), DbValue(levels[4]),
                   DbValue(grantSet)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
    main->RebuildMenus();
  }

  void registerCommand(const QString& name, TMainCommand handler) {
    RegisterMainCommand(name, std::move(handler));
    registered << name;
    main->RebuildMenus();
  }

  // The item can be chosen: it and every group above it are shown.
  bool reachable(const char* name) const {
    for (TMenuItem* item = main->MenuItem(QString::fromLatin1(name)); item && item != main->mm_Login->Items();
         item = item->Parent())
      if (!item->Visible())
        return false;
    return true;
  }

  // Runs a command as the user chooses it, answering `messages` message
  // boxes with OK; the messages shown.
  QStringList choose(const std::function<void()>& pick, int messages) {
    ModalSteps steps;
    for (int i = 0; i < messages; ++i)
      steps.Answer(mrOk);
    pick();
    ProcessMessages();
    return steps.Messages;
  }

  template <class TFrame>
  std::vector<TChildFrame*> framesOf() const {
    std::vector<TChildFrame*> open;
    main->FindFrames(open, &TFrame::StaticClassInfo(), {});
    return open;
  }

  TMainForm* main = nullptr;
  QStringList registered;
};

}  // namespace

TEST_P(MainCommandsRoads, TheUsersKindsDecideWhatTheMenusShow) {
  logInAs({3, 3, 3, 3, 3}, allFacilities());
  EXPECT_TRUE(app->IsSWFullUse(3));
  // A Tag that flags no kind hides its item from everyone.
  for (const char* never : {"mi_ProjectTree", "mi_ResetConnection", "mi_Splash", "mi_NewSalesAdj", "mi_SalesAdjs"})
    EXPECT_FALSE(reachable(never)) << never;
  for (const char* shown : {"mi_NewInvoice", "mi_Invoices", "mi_NewAccArt", "mi_CheckMarks"})
    EXPECT_TRUE(reachable(shown)) << shown;

  // Sales for reports only: the existing invoices, not a new one.
  logInAs({0, 0, 0, 2, 0}, allFacilities());
  EXPECT_FALSE(app->IsSWFullUse(3));
  EXPECT_TRUE(reachable("mi_Invoices"));
  EXPECT_FALSE(reachable("mi_NewInvoice"));
  EXPECT_EQ(main->MenuItem(QStringLiteral("mi_Invoices"))->Caption(), u8("فاكتورهاي فروش موجود"));
  // Nothing of accounting's data entry, nothing of payroll.
  EXPECT_FALSE(reachable("mi_NewAccArt"));
  EXPECT_FALSE(reachable("mi_CheckMarks"));
  EXPECT_FALSE(reachable("mi_WFixInf"));
  EXPECT_EQ(main->Caption(), u8("اروا VQ (فروش)"));
}

TEST_P(MainCommandsRoads, ACommandNoModuleRegisteredSaysSoByMenuToolbarAndShortCut) {
  logInAs({3, 3, 3, 3, 3}, allFacilities());
  const auto notBuilt = [](const char* caption) { return Format(u8(SCommandNotBuilt), {u8(caption)}); };
  ASSERT_FALSE(main->HasCommand(QStringLiteral("mi_WPayBill")));
  ASSERT_FALSE(main->HasCommand(QStringLiteral("mi_SrchAll")));
  auto* payBill = dynamic_cast<TToolButton*>(main->ToolButton(QStringLiteral("btn_WPayBill")));
  ASSERT_NE(payBill, nullptr);
  EXPECT_TRUE(payBill->Enabled());
  EXPECT_EQ(payBill->Hint(), notBuilt("فيش حقوق"));
  const size_t frames = main->Frames.size();
  EXPECT_EQ(choose([&] { main->MenuItem(QStringLiteral("mi_WPayBill"))->Click(); }, 1),
            QStringList{notBuilt("فيش حقوق")});
  EXPECT_EQ(choose([&] { payBill->Click(); }, 1), QStringList{notBuilt("فيش حقوق")});
  bool handled = false;
  EXPECT_EQ(choose([&] { handled = main->FormShortCut(TextToShortCut(QStringLiteral("Ctrl+Alt+S"))); }, 1),
            QStringList{notBuilt("جستجو")});
  EXPECT_TRUE(handled);
  EXPECT_EQ(main->Frames.size(), frames);

  // Registered, the command runs and its hint is its caption again.
  int ran = 0;
  registerCommand(QStringLiteral("mi_WPayBill"), [&ran] { ++ran; });
  EXPECT_TRUE(choose([&] { payBill->Click(); }, 0).isEmpty());
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(payBill->Hint(), u8("فيش حقوق"));
}

TEST_P(MainCommandsRoads, AReusedScreenOpenedTwiceIsBroughtForward) {
  logInAs({3, 3, 3, 3, 3}, allFacilities());
  // The stand-in takes the currency units' place: it opens with the tree
  // image of their row.
  std::vector<int> shownWith;
  RegisterReuseFirst(QStringLiteral("mi_CurrUnits"), main, &TStandInFrame::StaticClassInfo(),
                     [this, &shownWith](int image) {
                       shownWith.push_back(image);
                       auto* f = Create<TStandInFrame>(main, main, main->MainFrame, image);
                       f->SetCaption(QStringLiteral("stand-in"));
                       f->Dock();
                     });
  registered << QStringLiteral("mi_CurrUnits");
  registerCommand(QStringLiteral("mi_SalesCenters"), [this] {
    auto* f = Create<TOtherStandInFrame>(main, main, nullptr, 1);
    f->SetCaption(QStringLiteral("other"));
    f->Dock();
  });
  TMenuItem* units = main->MenuItem(QStringLiteral("mi_CurrUnits"));
  choose([&] { units->Click(); }, 0);
  ASSERT_EQ(framesOf<TStandInFrame>().size(), 1u);
  TChildFrame* first = framesOf<TStandInFrame>().front();
  choose([&] { main->MenuItem(QStringLiteral("mi_SalesCenters"))->Click(); }, 0);
  EXPECT_NE(main->GetActiveFrame(), first);
  choose([&] { units->Click(); }, 0);
  EXPECT_EQ(framesOf<TStandInFrame>().size(), 1u);
  EXPECT_EQ(main->GetActiveFrame(), first);
  EXPECT_EQ(shownWith, std::vector<int>{59});
}

TEST_P(MainCommandsRoads, ACancelledSelectionOpensNothingAndLeavesNoFrame) {
  logInAs({0, 0, 0, 2, 0}, allFacilities());
  // The selection parameters of the stand-in: counted alive, freed on
  // every path.
  struct TSelParams {
    int* alive;
    int Key = -1, Dept = -1;
    explicit TSelParams(int* a) : alive(a) { ++*alive; }
    ~TSelParams() { --*alive; }
  };
  int alive = 0;
  std::vector<std::pair<int, int>> opened;
  registerCommand(QStringLiteral("mi_Invoices"), [&, this] {
    SelectThenOpen<TSelParams>([&alive] { return std::make_unique<TSelParams>(&alive); },
                               [](TSelParams& p) {
                                 auto* dlg = Create<TForm>(nullptr);
                                 const bool ok = dlg->ShowModal() == mrOk;
                                 dlg->Free();
                                 if (ok) {
                                   p.Key = 7;
                                   p.Dept = 2;
                                 }
                                 return ok;
                               },
                               [&opened, this](TSelParams& p) {
                                 opened.emplace_back(p.Key, p.Dept);
                                 auto* f = Create<TStandInFrame>(main, main, nullptr, 1);
                                 f->SetCaption(QStringLiteral("sheet %1").arg(p.Key));
                                 f->Dock();
                               });
  });
  TMenuItem* invoices = main->MenuItem(QStringLiteral("mi_Invoices"));
  ASSERT_TRUE(reachable("mi_Invoices"));
  const size_t frames = main->Frames.size(), forms = main->ChildForms.size();
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    invoices->Click();
    ProcessMessages();
  }
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(main->Frames.size(), frames);
  EXPECT_EQ(main->ChildForms.size(), forms);
  EXPECT_TRUE(framesOf<TStandInFrame>().empty());
  EXPECT_EQ(alive, 0);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    invoices->Click();
    ProcessMessages();
  }
  EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{7, 2}}));
  EXPECT_EQ(framesOf<TStandInFrame>().size(), 1u);
  EXPECT_EQ(alive, 0);
}

// An export manager stand-in: made and freed counted, its dialog a modal
// form.
struct TStandInMngr {
  static inline int Alive = 0, Made = 0, Runs = 0;
  TStandInMngr() {
    ++Alive;
    ++Made;
  }
  ~TStandInMngr() { --Alive; }
  bool ShowDialog() {
    auto* dlg = Create<TForm>(nullptr);
    const TModalResult r = dlg->ShowModal();
    dlg->Free();
    if (r == mrAbort)
      throw Exception(QStringLiteral("the file cannot be written."));
    return r == mrOk;
  }
  void Run() { ++Runs; }
};

TEST_P(MainCommandsRoads, AnExportRunsItsManagerOnlyOnOKAndFreesItOnEveryPath) {
  logInAs({3, 0, 0, 0, 0}, allFacilities());
  TStandInMngr::Alive = TStandInMngr::Made = TStandInMngr::Runs = 0;
  RegisterManagerCommand<TStandInMngr>(QStringLiteral("mi_ExportGeoLocs"),
                                       [] { return std::make_unique<TStandInMngr>(); });
  registered << QStringLiteral("mi_ExportGeoLocs");
  main->RebuildMenus();
  TMenuItem* item = main->MenuItem(QStringLiteral("mi_ExportGeoLocs"));
  ASSERT_TRUE(reachable("mi_ExportGeoLocs"));
  struct Case {
    TModalResult answer;
    int runs, messages;
  } cases[] = {{mrCancel, 0, 0}, {mrOk, 1, 0}, {mrAbort, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ModalSteps steps;
    steps.Then([&c](TCustomForm* f) { f->SetModalResult(c.answer); });
    if (c.messages)
      steps.Answer(mrOk);
    item->Click();
    ProcessMessages();
    EXPECT_EQ(TStandInMngr::Runs, c.runs);
    EXPECT_EQ(TStandInMngr::Alive, 0);
    if (c.messages) {
      EXPECT_EQ(steps.Messages, QStringList{QStringLiteral("the file cannot be written.")});
    }
  }
  EXPECT_EQ(TStandInMngr::Made, 3);

  // Without the row's facility (863) the refusal shows and no manager is
  // made.
  logInAs({3, 0, 0, 0, 0}, allFacilitiesBut(863));
  EXPECT_EQ(choose([&] { item->Click(); }, 1).size(), 1);
  EXPECT_EQ(TStandInMngr::Made, 3);
}

TEST_P(MainCommandsRoads, TheFilterNamesOpenKindZeroOnlyWithTheirFacility) {
  logInAs({3, 0, 0, 0, 0}, allFacilities());
  TMenuItem* item = main->MenuItem(QStringLiteral("mi_CheckMarks"));
  ASSERT_TRUE(reachable("mi_CheckMarks"));
  EXPECT_EQ(item->Caption(), u8("اسامي انواع تصفيه"));
  EXPECT_TRUE(choose([&] { item->Click(); }, 0).isEmpty());
  const auto open = framesOf<TCheckMarksCDSFrame>();
  ASSERT_EQ(open.size(), 1u);
  auto* marks = static_cast<TCheckMarksCDSFrame*>(open.front());
  EXPECT_EQ(marks->Kind, 0);
  EXPECT_EQ(marks->Caption(), u8("اسامي انواع تصفيه"));
  EXPECT_EQ(marks->DynCDS->RecordCount(), 8);
  marks->Free();

  // Without facility 290 the refusal shows and nothing opens.
  logInAs({3, 0, 0, 0, 0}, allFacilitiesBut(290));
  EXPECT_EQ(choose([&] { item->Click(); }, 1).size(), 1);
  EXPECT_TRUE(framesOf<TCheckMarksCDSFrame>().empty());
}

VIVUR_CDSFRAME_ROADS(MainCommandsRoads);

// The main window's commands as the program registers them: the commands
// that no module serves yet are exactly those listed in unbuilt-commands.txt
// (so the list only changes on purpose, and shrinks as modules come), and
// such a command says so in its hint too; the program's list of client
// modules adds each once. The shared handler patterns: an
// open frame comes forward instead of a second, a handler serving several
// items passes each item's kind, and a cancelled selection opens nothing.
#include "accounting/accounts/ui/UnitsCDSFrame.h"
#include "app/ClientModules.h"
#include "app/StartUp.h"
#include "app/tests/LocalMainWindowFixture.h"
#include "app/tests/ModalResponder.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "server/ModuleSeam.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainCommands.h"

#include <QFile>
#include <QSet>

namespace {

class UnbuiltCommandsTest : public LocalMainWindowFixture {
 protected:
  UnbuiltCommandsTest() : LocalMainWindowFixture(QStringLiteral("vivur-commands")) {}
  // The modules' definitions first, as the program makes them before its
  // window: what a module serves may depend on them (the sheet kinds' items
  // on the editors the definitions register).
  void SetUp() override {
    RegisterProgramModules();
    LocalMainWindowFixture::SetUp();
    RegisterProgramCommands(form);
  }
  void logInLocally() {
    form->MenuItem(QStringLiteral("mi_LoginToPelo"))->Click();
    ProcessMessages();
    ASSERT_TRUE(app->IsLoggedIn());
  }
};

QStringList listedUnbuilt() {
  QFile f(qEnvironmentVariable("VIVUR_TEST_SRC") + QStringLiteral("/unbuilt-commands.txt"));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
  QStringList names;
  for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
    const QString name = line.trimmed();
    if (!name.isEmpty() && !name.startsWith(QLatin1Char('#')))
      names << name;
  }
  return names;
}

}  // namespace

TEST_F(UnbuiltCommandsTest, TheCommandsNoModuleServesAreExactlyTheListedOnes) {
  const QStringList unbuilt = form->UnbuiltCommands();
  const QStringList listed = listedUnbuilt();
  QStringList nowServed, lostHandler;
  for (const QString& name : listed)
    if (!unbuilt.contains(name))
      nowServed << name;
  for (const QString& name : unbuilt)
    if (!listed.contains(name))
      lostHandler << name;
  EXPECT_TRUE(nowServed.isEmpty()) << "served now, take them off the list: " << nowServed.join(' ').toStdString();
  EXPECT_TRUE(lostHandler.isEmpty()) << "served by nothing, not listed: " << lostHandler.join(' ').toStdString();
  // Served commands of every kind of row: a menu item, a button through its
  // item's handler, a command of the window itself.
  for (const char* served : {"mi_AccTree", "btn_AccTree", "mi_CurrUnits", "mi_Calc", "btn_Calender", "mi_CheckMarks"})
    EXPECT_FALSE(unbuilt.contains(QString::fromLatin1(served))) << served;
}

TEST_F(UnbuiltCommandsTest, AnUnbuiltCommandSaysSoInItsHint) {
  logInLocally();
  const auto notBuilt = [](const char* caption) {
    return Format(QString::fromUtf8(SCommandNotBuilt), {QString::fromUtf8(caption)});
  };
  // A button keeps its caption as its hint while its item is served.
  auto* accTree = dynamic_cast<TToolButton*>(form->FindComponent(QStringLiteral("btn_AccTree")));
  ASSERT_NE(accTree, nullptr);
  EXPECT_EQ(accTree->Hint(), QString::fromUtf8("درخت حسابها"));
  auto* search = dynamic_cast<TToolButton*>(form->FindComponent(QStringLiteral("btn_SrchAll")));
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(search->Hint(), notBuilt("جستجو (Ctrl+Alt+S)"));
  EXPECT_EQ(form->MenuItem(QStringLiteral("mi_SrchAll"))->Hint(), notBuilt("جستجو"));
  EXPECT_EQ(form->MenuItem(QStringLiteral("mi_AccTree"))->Hint(), QString());
  // Chosen, the button names its command by the item's caption, not by its hint.
  TModalResponder* self = nullptr;
  TModalResponder r([&self](TCustomForm* f) { self->Message(f); });
  self = &r;
  search->Click();
  ProcessMessages();
  EXPECT_EQ(r.Messages, QStringList{notBuilt("جستجو")});
  // A module registering later takes the message away at the next rebuild.
  RegisterMainCommand(QStringLiteral("mi_SrchAll"), [] {});
  form->RebuildMenus();
  EXPECT_EQ(search->Hint(), QString::fromUtf8("جستجو (Ctrl+Alt+S)"));
  UnregisterMainCommand(QStringLiteral("mi_SrchAll"));
}

TEST_F(UnbuiltCommandsTest, ASecondOpeningOfAReusedScreenBringsTheOpenOneForward) {
  logInLocally();
  const auto openUnits = [this] {
    std::vector<TChildFrame*> open;
    form->FindFrames(open, &TCurrUnitsCDSFrame::StaticClassInfo(), {});
    return open;
  };
  form->MenuItem(QStringLiteral("mi_CurrUnits"))->Click();
  ProcessMessages();
  ASSERT_EQ(openUnits().size(), 1u);
  TChildFrame* first = openUnits().front();
  form->MenuItem(QStringLiteral("mi_Depts"))->Click();
  ProcessMessages();
  EXPECT_NE(form->GetActiveFrame(), first);
  form->MenuItem(QStringLiteral("mi_CurrUnits"))->Click();
  ProcessMessages();
  EXPECT_EQ(openUnits().size(), 1u);
  EXPECT_EQ(form->GetActiveFrame(), first);
}

TEST_F(UnbuiltCommandsTest, AHandlerServingSeveralItemsPassesEachItemsKind) {
  logInLocally();
  std::vector<int> kinds;
  RegisterKindBySender({"mi_SCustTrans", "mi_SGeoLocTrans", "mi_SMatSetBal", "mi_WPayBill"},
                       [&kinds](int kind) { kinds.push_back(kind); });
  TModalResponder* self = nullptr;
  TModalResponder r([&self](TCustomForm* f) { self->Message(f); });
  self = &r;
  for (const char* item : {"mi_SCustTrans", "mi_SGeoLocTrans", "mi_SMatSetBal", "mi_WPayBill"})
    form->MenuItem(QString::fromLatin1(item))->Click();
  ProcessMessages();
  // The pay slip's row names no kind: it ends silently.
  EXPECT_EQ(kinds, (std::vector<int>{1, 9, 10}));
  EXPECT_TRUE(r.Messages.isEmpty()) << r.Messages.join(' ').toStdString();
  for (const char* item : {"mi_SCustTrans", "mi_SGeoLocTrans", "mi_SMatSetBal", "mi_WPayBill"})
    UnregisterMainCommand(QString::fromLatin1(item));
}

TEST(SelectThenOpenTest, TheParametersAreFreedOnEveryPathAndCancelOpensNothing) {
  struct Params {
    int* alive;
    int key = 0;
    explicit Params(int* a) : alive(a) { ++*alive; }
    ~Params() { --*alive; }
  };
  int alive = 0;
  std::vector<int> opened;
  const auto make = [&alive] { return std::make_unique<Params>(&alive); };
  const std::function<void(Params&)> open = [&opened](Params& p) { opened.push_back(p.key); };
  SelectThenOpen<Params>(
      make,
      [](Params& p) {
        p.key = 7;
        return true;
      },
      open);
  SelectThenOpen<Params>(
      make,
      [](Params& p) {
        p.key = 8;
        return false;
      },
      open);
  EXPECT_THROW(SelectThenOpen<Params>(
                   make, [](Params&) -> bool { throw Exception(QStringLiteral("x")); }, open),
               Exception);
  EXPECT_EQ(opened, std::vector<int>{7});
  EXPECT_EQ(alive, 0);
}

TEST(MainCommandTableTest, RowsNameWhatTheirHandlersOpenAndRequire) {
  // A table of rows read back as the generator wrote them.
  struct Case {
    const char* name;
    const char* opens;
    int kind, facility, facility2;
  } cases[] = {
      {"mi_NewAccArt", "TArtDispatcher", 0, 101, 298},
      {"mi_CheckMarks", "TCheckMarksCDSFrame", 0, 290, 0},
      {"mi_Invoices", "TSalesArtSelectDlg, TSalesArtEditCDSFrame, TSalesArtCDSFrame", 0, 735, 0},
      {"mi_SMatSetBal", "TSalesBalCDSFrame", 10, 0, 0},
      {"mi_CurrUnits", "TCurrUnitsCDSFrame", -1, 0, 0},
      {"btn_AccTree", "", -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TMainCommandRow* row = FindMainCommandRow(QString::fromLatin1(c.name));
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->Opens, c.opens);
    EXPECT_EQ(row->ItemKind, c.kind);
    EXPECT_EQ(row->Facility, c.facility);
    EXPECT_EQ(row->Facility2, c.facility2);
  }
  // A reused screen's row names the tree image it opens with.
  for (const auto& [name, image] :
       {std::pair{"mi_CurrUnits", 59}, std::pair{"mi_Depts", 60}, std::pair{"mi_CalenOcc", 20},
        std::pair{"mi_CalenLunar", 22}, std::pair{"mi_Units", -1}, std::pair{"mi_AccTree", -1}})
    EXPECT_EQ(FindMainCommandRow(QString::fromLatin1(name))->TreeImage, image) << name;
  EXPECT_EQ(FindMainCommandRow(QStringLiteral("-")), nullptr);
  EXPECT_EQ(FindMainCommandRow(QStringLiteral("mi_NoSuchItem")), nullptr);
}

TEST(ClientModulesTest, TheProgramsListAddsEachModuleOnceInTheOrderTheyRequire) {
  // Adding refuses a module before what it requires; the list is read here
  // as the program adds it.
  ASSERT_NO_THROW(RegisterClientModules());
  const QStringList names = ClientModuleNames();
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << names.join(' ').toStdString();
  // The program's start-up adds it once per phase: again changes nothing.
  RegisterClientModules();
  EXPECT_EQ(ClientModuleNames(), names);
  // A module whose server side the programs serve brings its screens too,
  // except those whose windows start-up opens itself.
  const QStringList screensElsewhere = {
      QStringLiteral("admin"),                // the administration window, on the local server
      QStringLiteral("print designer"),       // opened from the print dialogs of every screen
      QStringLiteral("payroll/definitions"),  // definitions without screens of their own yet
  };
  for (const QString& server : ServerModuleNames())
    if (!screensElsewhere.contains(server))
      EXPECT_TRUE(names.contains(server)) << server.toStdString();
}

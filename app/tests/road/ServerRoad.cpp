#include "app/tests/road/RoadKit.h"

#include "client/LocalSystemName.h"

#include "admin/AdminClient.h"
#include "admin/DbAdmin.h"
#include "admin/ui/DBNameDlgs.h"
#include "admin/ui/SysInfDlg.h"
#include "admin/ui/VivURAdminMainForm.h"
#include "app/tests/ServerProcess.h"
#include "app/tests/StandAloneAdmin.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/LoginDlgs.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/db/DbServer.h"
#include "platform/db/TestDatabases.h"
#include "platform/net/HttpConnection.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/PamAccount.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/tests/InputSim.h"
#include "ui/main/MainForm.h"
#include "ui/main/users/UserFascFrame.h"
#include "ui/main/users/UsersFrame.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#include <QApplication>
#include <cstdio>
#include <optional>

namespace road {

namespace {

constexpr int FacOtherDeptDocs = 216;

// What the server roads of the program share; made by the first road that
// asks, gone when the program ends (the server first, then its databases,
// then the accounts).
struct TServerSystem {
  bool Checked = false;
  QString SkipWhy, Failure;
  bool Made = false;
  std::optional<DbServerConfig> Cfg;
  std::unique_ptr<testkit::ThrowawayAccount> Accounts[3];
  std::unique_ptr<TServerProcess> Server;
  QString DBName;
  // The roads' own systems (OwnServerSystem()), dropped with the shared one.
  QStringList OwnDBNames;
  bool MadeBase = false;

  void Free() {
    Server.reset();
    if (Cfg) {
      try {
        DbServer db(*Cfg);
        const QStringList names = QStringList(OwnDBNames) << DBName;
        for (const QString& name : names)
          if (!name.isEmpty() && db.exists(name))
            db.dropDatabase(name);
        if (MadeBase && db.exists(QString::fromLatin1(SVivURZeroDBName)))
          db.dropDatabase(QString::fromLatin1(SVivURZeroDBName));
      } catch (const Exception& e) {
        std::fprintf(stderr, "[road] the server's databases were not dropped: %s\n", qPrintable(e.Message));
      }
    }
    for (auto& a : Accounts)
      a.reset();
  }
};

TServerSystem& shared() {
  static TServerSystem s;
  return s;
}

class FreeServerSystem : public ::testing::Environment {
 public:
  void TearDown() override { shared().Free(); }
};
[[maybe_unused]] ::testing::Environment* const freeAtEnd = ::testing::AddGlobalTestEnvironment(new FreeServerSystem);

const testkit::ThrowawayAccount& account(TServerUser who) { return *shared().Accounts[int(who)]; }

QString u8(const char* s) { return QString::fromUtf8(s); }

QString serverCompany() { return u8("شركت راه سرور"); }

QString primaryGroupOf(const QString& name) {
  const passwd* pw = getpwnam(name.toLocal8Bit().constData());
  const group* gr = pw ? getgrgid(pw->pw_gid) : nullptr;
  return gr ? QString::fromLocal8Bit(gr->gr_name) : QString();
}

// Replaces an edit's text as a user does: the edit clicked, its text
// selected, the new one typed.
void typeOver(TRoadTest* road, QWidget* edit, const QString& text) {
  inputsim::MouseClick(edit);
  inputsim::KeyClick(edit, Qt::Key_A, Qt::ControlModifier);
  inputsim::KeyClicks(edit, text);
  (void)road;
}

}  // namespace

QString TRoadTest::ServerUserName(TServerUser who) {
  switch (who) {
    case TServerUser::Admin: return account(who).Name();  // the window makes its maker a user of his account's name
    case TServerUser::Clerk1: return u8("حسابدار بخش يك");
    case TServerUser::Clerk2: return u8("حسابدار بخش دو");
  }
  return {};
}
QString TRoadTest::ServerAccount(TServerUser who) { return account(who).Name(); }
QString TRoadTest::ServerPassword(TServerUser who) { return account(who).Password(); }
QString TRoadTest::ServerHost() { return shared().Server->Host(); }
QString TRoadTest::ServerDBName() const { return ownDB_.isEmpty() ? shared().DBName : ownDB_; }
QString TRoadTest::SecondDeptName() { return u8("شعبه دوم"); }
bool TRoadTest::RestartServer() { return shared().Server->Restart(); }

void TRoadTest::useServerSystem() {
  TServerSystem& s = shared();
  ASSERT_TRUE(s.Failure.isEmpty()) << "the server's information system could not be made, at: "
                                   << s.Failure.toStdString();
  if (s.Made)
    return;
  makeServerSystem();
  if (HasFailure()) {
    s.Failure = CurrentStep();
    return;
  }
  s.Made = true;
  // Each road starts as a user's first start does, on a folder of its own.
  startAfresh();
}

void TRoadTest::makeOwnServerSystem() {
  TServerSystem& s = shared();
  Step(QStringLiteral("server: the road's own information system"));
  // Each road's system a company of its own: the login's list tells them
  // apart by the name, no name inside another.
  static const char* const marks[] = {"الف", "ب", "پ", "ت", "ث", "ج"};
  const int made = int(s.OwnDBNames.size());
  ownCompany_ = u8("شركت دفاتر تازه ") + (made < 6 ? u8(marks[made]) : QString::number(made + 1));
  const QString name = s.DBName + QStringLiteral("B%1").arg(made + 1);
  THttpConnection conn(QStringLiteral("road-admin"));
  conn.SetComputerName(ServerHost());
  conn.OnGetCredentials = [](const QString&, const QString& refusal, QString& user, QString& password) {
    if (!refusal.isEmpty())
      return false;
    user = account(TServerUser::Admin).Name();
    password = account(TServerUser::Admin).Password();
    return true;
  };
  TAdminClient admin([&]() -> IAppServer& { return conn.AppServer(); });
  TSysInfRec rec;
  InitDefaultSysInf(rec);
  rec.Name = ownCompany_;
  try {
    conn.Open();
    admin.NewDatabase(name, rec);
  } catch (const Exception& e) {
    FAIL() << "the administration request made no system " << name.toStdString() << ": " << e.Message.toStdString();
  }
  s.OwnDBNames << name;
  ownDB_ = name;
  ASSERT_EQ(admin.Databases(name).size(), 1) << "the server does not list " << name.toStdString();
}

// Whether the server roads can run here: why not, or empty.
QString ServerRoadsMissing() {
  TServerSystem& s = shared();
  if (!s.Checked) {
    s.Checked = true;
    s.Cfg = DbTesting::serverConfig(DbBackend::PostgreSQL);
    if (!s.Cfg)
      s.SkipWhy = QStringLiteral("PostgreSQL server (scripts/test-services.sh start)");
    else if (geteuid() != 0)
      s.SkipWhy = QStringLiteral("root, to make throwaway PAM accounts");
  }
  return s.SkipWhy;
}

void TRoadTest::LogIn() {
  if (OverTheServer())
    return LogInAs(TServerUser::Admin);
  Choose(QString::fromUtf8("اتصال به سيستم ولکا اروا VQ"));
  ASSERT_TRUE(App()->IsLoggedIn()) << "the local login did not log in";
}

QString TRoadTest::SystemName() const {
  if (!OverTheServer())
    return QString::fromUtf8(SLocalSystemName);
  return ownCompany_.isEmpty() ? serverCompany() : ownCompany_;
}

void TRoadTest::makeServerSystem() {
  TServerSystem& s = shared();
  Step(QStringLiteral("server: accounts and vivur-server"));
  const char* prefixes[] = {"vra", "vrb", "vrc"};
  for (int i = 0; i < 3; ++i) {
    s.Accounts[i] = std::make_unique<testkit::ThrowawayAccount>(QString::fromLatin1(prefixes[i]));
    ASSERT_TRUE(s.Accounts[i]->Made()) << "no throwaway account " << prefixes[i];
  }
  const QString adminGroup = primaryGroupOf(account(TServerUser::Admin).Name());
  ASSERT_FALSE(adminGroup.isEmpty());
  // The name the administrator gives the system after the server's prefix.
  const QString part = QStringLiteral("Road%1").arg(getpid());
  // The window names a new system after its prefix.
  s.DBName = QString::fromLatin1(SLocalDBName) + part;
  s.Server = std::make_unique<TServerProcess>(*s.Cfg, s.DBName, adminGroup);
  ASSERT_TRUE(s.Server->Started()) << s.Server->Log().toStdString();
  {
    DbServer db(*s.Cfg);
    ASSERT_FALSE(db.exists(s.DBName)) << "a system of the road's name is left from another run";
    s.MadeBase = !db.exists(QString::fromLatin1(SVivURZeroDBName));
  }

  makeInformationSystem();
  if (HasFailure())
    return;
  LogInAs(TServerUser::Admin);
  if (HasFailure())
    return;
  addSecondDepartment();
  if (HasFailure())
    return;
  addClerks();
  if (HasFailure())
    return;
  Window()->CloseAllFrames();
  Settle();
  LogOut();
}

void TRoadTest::AnswerNewSystem(const QString& namePart, const QString& company, bool* named, bool* described) {
  if (!namePart.isEmpty())
    Answer([this, namePart, named](TCustomForm* f) {
      auto* dlg = dynamic_cast<TAttachDBDlg*>(f);
      if (!dlg) {
        ADD_FAILURE() << "not the name dialog: " << f->ClassInfo()->Name.toStdString();
        return f->SetModalResult(mrCancel);
      }
      if (named)
        *named = true;
      Action(QStringLiteral("typing the system's name ") + namePart);
      typeOver(this, dlg->edt_DBName, namePart);
      Settle();
      inputsim::MouseClick(dlg->btn_OK);
      Settle();
    });
  Answer([this, company, described](TCustomForm* f) {
    auto* dlg = dynamic_cast<TSysInfDlg*>(f);
    if (!dlg) {
      ADD_FAILURE() << "not the system's dialog: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    if (described)
      *described = true;
    Action(QStringLiteral("typing the company's name"));
    dlg->pc_SysInf->SetActivePage(dlg->pc_SysInf->Pages(0));
    Settle();
    typeOver(this, dlg->edt_CompanyName, company);
    Settle();
    Action(QStringLiteral("OK of the system's dialog"));
    inputsim::MouseClick(dlg->btn_OK);
    Settle();
  });
}

void TRoadTest::makeInformationSystem() {
  TServerSystem& s = shared();
  Step(QStringLiteral("server: the administration window"));
  TakeSaid();
  TVivURAdminMainForm* admin =
      OpenStandAloneAdmin(ServerHost(), account(TServerUser::Admin).Name(), account(TServerUser::Admin).Password());
  struct Close {
    TVivURAdminMainForm* w;
    ~Close() { w->Free(); }
  } close{admin};
  Settle();
  ASSERT_FALSE(admin->StartUpFailed) << TakeSaid().join(' ').toStdString();
  ASSERT_TRUE(admin->IsAdmin) << "the server does not count the account as an administrator";

  if (!admin->ZeroDBPresent) {
    Step(QStringLiteral("server: the base database installed"));
    AnswerMessagesWith(mrYes);
    Choose(admin, QStringLiteral("mi_CreateZeroDB"));
    AnswerMessagesWith(0);
    ASSERT_TRUE(admin->ZeroDBPresent) << TakeSaid().join(' ').toStdString();
  } else {
    s.MadeBase = false;
  }
  TakeSaid();

  Step(QStringLiteral("server: a new information system"));
  bool named = false, described = false;
  AnswerNewSystem(s.DBName.mid(int(qstrlen(SLocalDBName))), serverCompany(), &named, &described);
  Choose(admin, QStringLiteral("mi_NewDatabase"));
  EXPECT_TRUE(named) << "the command asked no name";
  EXPECT_TRUE(described) << "the command showed no system dialog";
  const QStringList said = TakeSaid();
  ASSERT_TRUE(said.contains(QString::fromUtf8(SNewDBDone))) << said.join(' ').toStdString();
  {
    QStringList listed;
    TOrvaCDS* list = admin->DBListCDS();
    for (list->First(); !list->Eof(); list->Next())
      listed << list->FieldByName(QStringLiteral("dbl_DBName"))->AsString();
    ASSERT_TRUE(listed.contains(s.DBName))
        << "the window lists no " << s.DBName.toStdString() << ": " << listed.join(' ').toStdString();
  }
  Action(QStringLiteral("the administration window's close button"));
  admin->close();
  Settle();
}

void TRoadTest::answerLogin(TServerUser who, TCustomForm* f, bool& asked, bool& chosen) {
  const testkit::ThrowawayAccount& a = account(who);
  if (auto* ask = dynamic_cast<TServerLoginDlg*>(f)) {
    asked = true;
    Action(QStringLiteral("typing the account and its password"));
    typeOver(this, ask->edt_UserName, a.Name());
    typeOver(this, ask->edt_Password, a.Password());
    Settle();
    inputsim::MouseClick(ask->btn_OK);
    Settle();
    return;
  }
  auto* login = dynamic_cast<TLoginForm*>(f);
  if (!login) {
    ADD_FAILURE() << "not a login window: " << f->ClassInfo()->Name.toStdString();
    return f->SetModalResult(mrCancel);
  }
  // A login after the last session's shows its server and systems.
  if (login->GetServerName() != ServerHost()) {
    Action(QStringLiteral("typing the server's address, then the list's refresh"));
    typeOver(this, login->edt_Server, ServerHost());
    Settle();
    inputsim::MouseClick(login->btn_Refresh);
    Settle();
  }
  QTreeWidgetItem* node = nullptr;
  for (QTreeWidgetItemIterator it(login->trv_DBs); *it && !node; ++it)
    if (SameLetters((*it)->text(0)).contains(SameLetters(SystemName())))
      node = *it;
  if (!node) {
    ADD_FAILURE() << "the login dialog lists no " << SystemName().toStdString();
    return login->SetModalResult(mrCancel);
  }
  chosen = ClickNode(login->trv_DBs, node);
  Action(QStringLiteral("OK of the login dialog"));
  inputsim::MouseClick(login->btn_OK);
  Settle();
}

void TRoadTest::checkLoggedInAs(TServerUser who) {
  const QStringList said = TakeSaid();
  ASSERT_TRUE(App()->IsLoggedIn()) << "the login did not log in: " << said.join(' ').toStdString();
  EXPECT_FALSE(App()->IsLocalMode());
  EXPECT_EQ(App()->DBName, ServerDBName());
  if (who == TServerUser::Admin) {
    // The server's administrators use every software kind: nothing to say.
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  } else {
    EXPECT_EQ(SameLetters(App()->GetUserInf().Name), SameLetters(ServerUserName(who)));
  }
}

void TRoadTest::LogInAs(TServerUser who, bool accountAsked) {
  Step(QStringLiteral("server: login as ") + account(who).Name());
  bool asked = false, chosen = false;
  // The login dialog, and the server's question from its refresh.
  for (int i = 0; i < 2; ++i)
    Answer([this, who, &asked, &chosen](TCustomForm* f) { answerLogin(who, f, asked, chosen); });
  Choose(QStringLiteral("mi_Login"));
  DropAnswers();
  EXPECT_EQ(asked, accountAsked) << (accountAsked ? "the server asked no account" : "the account was asked again");
  EXPECT_TRUE(chosen) << "the system's node could not be chosen";
  checkLoggedInAs(who);
}

void TRoadTest::RestartAs(TServerUser who) {
  bool asked = false, chosen = false;
  // The server's question, then the login dialog.
  for (int i = 0; i < 2; ++i)
    Answer([this, who, &asked, &chosen](TCustomForm* f) { answerLogin(who, f, asked, chosen); });
  RestartProgram();
  Step(QStringLiteral("server: login at start as ") + account(who).Name());
  DropAnswers();
  EXPECT_TRUE(asked) << "the server asked no account";
  EXPECT_TRUE(chosen) << "the system's node could not be chosen";
  checkLoggedInAs(who);
}

void TRoadTest::LogOut() {
  Step(QStringLiteral("server: logout"));
  AnswerMessagesWith(mrYes);
  Choose(QStringLiteral("mi_Logout"));
  AnswerMessagesWith(0);
  ASSERT_FALSE(App()->IsLoggedIn()) << "the logout did not log out";
  TakeSaid();
}

void TRoadTest::TypeDepartment(TChildFrame* depts, const QString& code, const QString& name) {
  TZfdDBGrid* grid = ShownGrid(depts);
  ASSERT_NE(grid, nullptr);
  const size_t rows = GridRows(grid).size();
  ASSERT_GE(rows, 1u);
  TDataSet* ds = grid->DataLink()->DataSet();
  auto column = [&](const char* field) {
    for (int i = 0; i < grid->Columns()->Count(); ++i)
      if (TField* f = grid->Columns()->Items(i)->Field(); f && f->FieldName == QLatin1String(field))
        return i;
    return -1;
  };
  const int codeColumn = column("dpt_Code"), nameColumn = column("dpt_Name");
  ASSERT_TRUE(codeColumn >= 0 && nameColumn >= 0) << GridTitles(grid).join(' ').toStdString();
  ClickRow(grid, int(rows) - 1);
  Press(Qt::Key_Insert);
  ASSERT_EQ(ds->State(), TDataSetState::dsInsert) << VisibleState().toStdString();
  grid->SetSelectedIndex(codeColumn);
  Focus(grid);
  for (QChar c : code)
    Type(QString(c));
  grid->SetSelectedIndex(nameColumn);
  for (QChar c : name)
    Type(QString(c));
  Press(Qt::Key_Down);
  if (ds->State() != TDataSetState::dsBrowse)
    Press(Qt::Key_Return);
  ClickButton(depts, QStringLiteral("btn_ApplyUpdates"));
}

void TRoadTest::addSecondDepartment() {
  Step(QStringLiteral("server: a second department"));
  Choose(QStringLiteral("mi_Depts"));
  TChildFrame* depts = OpenScreen("TDeptsCDSFrame");
  ASSERT_NE(depts, nullptr) << "the departments list did not open";
  TZfdDBGrid* grid = ShownGrid(depts);
  ASSERT_NE(grid, nullptr);
  const size_t before = GridRows(grid).size();
  ASSERT_GE(before, 1u);
  TypeDepartment(depts, QStringLiteral("2"), SecondDeptName());
  if (HasFailure())
    return;
  const QStringList said = TakeSaid();
  EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
  Press(Qt::Key_F5);
  bool found = false;
  for (const QStringList& row : GridRows(grid))
    found = found || row.contains(SameLetters(SecondDeptName()));
  ASSERT_TRUE(found) << "the list does not show the new department";
  Window()->CloseAllFrames();
  Settle();
}

void TRoadTest::addClerks() {
  Step(QStringLiteral("server: the users window"));
  Choose(QStringLiteral("mi_Users"));
  auto* users = Screen<TUsersFrame>("TUsersFrame");
  ASSERT_NE(users, nullptr) << "the users window did not open";
  TZfdDBGrid* grid = users->dbg_Users;
  auto column = [&](const char* field) {
    for (int i = 0; i < grid->Columns()->Count(); ++i)
      if (TField* f = grid->Columns()->Items(i)->Field(); f && f->FieldName == QLatin1String(field))
        return i;
    return -1;
  };
  const int accountColumn = column("u_NTName"), nameColumn = column("u_Name"), deptColumn = column("u_Dept");
  ASSERT_TRUE(accountColumn >= 0 && nameColumn >= 0 && deptColumn >= 0) << GridTitles(grid).join(' ').toStdString();
  // Typing into a cell, the keys one at a time: the first opens the cell's
  // editor over what the cell held, the rest go into it.
  auto typeCell = [&](int col, const QString& text) {
    grid->SetSelectedIndex(col);
    Focus(grid);
    Action(QStringLiteral("typing into the column ") + grid->ZfdColumns(col)->Title()->Caption() +
           QStringLiteral(": ") + text);
    for (QChar c : text)
      Type(QString(c));
    // Tab leaves the cell, which takes what was typed.
    Press(Qt::Key_Tab);
  };
  for (TServerUser who : {TServerUser::Clerk1, TServerUser::Clerk2}) {
    Step(QStringLiteral("server: the user ") + ServerUserName(who));
    const int before = users->DynCDS->RecordCount();
    // Below the last row, a copy of it (Alt+Enter): its levels and rights.
    ClickRow(grid, before - 1);
    Focus(grid);
    Press(Qt::Key_Down);
    ASSERT_EQ(users->DynCDS->State(), TDataSetState::dsInsert) << VisibleState().toStdString();
    Press(Qt::Key_Return, Qt::AltModifier);
    typeCell(accountColumn, ServerAccount(who));
    typeCell(nameColumn, ServerUserName(who));
    if (who == TServerUser::Clerk2)
      typeCell(deptColumn, QStringLiteral("2"));
    // The facility of other departments' documents denied.
    TUserFascFrame* rights = users->UserFascFrame;
    ASSERT_NE(rights, nullptr);
    QTreeWidgetItem* node = nullptr;
    QTreeWidgetItemIterator it(rights->trv_Fasc);
    for (; *it && !node; ++it)
      if (intptr_t(static_cast<TTreeNode*>(*it)->Data) == FacOtherDeptDocs && (*it)->childCount() == 0)
        node = *it;
    ASSERT_NE(node, nullptr) << "the rights tree has no node of facility " << FacOtherDeptDocs;
    ASSERT_TRUE(ClickNode(rights->trv_Fasc, node)) << "the facility's node could not be chosen";
    Action(QStringLiteral("the rights tree's deny button"));
    inputsim::MouseClick(rights->btn_Deny);
    Settle();
    Action(QStringLiteral("the rights tree's OK button"));
    inputsim::MouseClick(rights->btn_OK);
    Settle();
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    ASSERT_EQ(users->DynCDS->State(), TDataSetState::dsBrowse) << VisibleState().toStdString();
    ASSERT_EQ(users->DynCDS->RecordCount(), before + 1);
    ASSERT_TRUE(users->DynCDS->Locate(QStringLiteral("u_Name"), SameLetters(ServerUserName(who)), {}))
        << "the grid does not show the new user";
    EXPECT_GT(users->DynCDS->FieldByName(QStringLiteral("u_Num"))->AsInteger(), 0) << "the row was never saved";
  }
  // Read again from the server: each clerk in his department, the facility
  // denied.
  Press(Qt::Key_F5);
  for (TServerUser who : {TServerUser::Clerk1, TServerUser::Clerk2}) {
    bool shown = false;
    for (const QStringList& row : GridRows(grid))
      if (row.contains(SameLetters(ServerUserName(who)))) {
        shown = true;
        if (who == TServerUser::Clerk2)
          EXPECT_TRUE(row.contains(SameLetters(SecondDeptName()))) << row.join(" | ").toStdString();
        else
          EXPECT_FALSE(row.contains(SameLetters(SecondDeptName()))) << row.join(" | ").toStdString();
      }
    EXPECT_TRUE(shown) << ServerUserName(who).toStdString() << " is not in the list read again";
  }
  Shot(QStringLiteral("users"));
}

}  // namespace road

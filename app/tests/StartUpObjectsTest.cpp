// What start-up makes: the local information system in a fresh data folder
// with the starting account as its first user, the login through the
// in-process server, the exception display and confirmations through the
// message dialog, and the splash window.
#include "admin/DbAdmin.h"
#include "app/ClientModules.h"
#include "app/LocalServer.h"
#include "app/StartUp.h"
#include "client/LocalSystemName.h"
#include "client/tests/CltAppFixture.h"
#include "client/ui/LoginDlgs.h"
#include "core/DataDef.h"
#include "core/OrvaHU.h"
#include "core/ui/CommonDD_DM.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "platform/db/DbServer.h"
#include "platform/os/Registry.h"
#include "platform/testkit/ShotPath.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DB.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "server/LocalVivURSrvDM.h"
#include "ui/framework/AppUtils.h"
#include "ui/main/ClientModule.h"
#include "ui/main/SplashForm.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <sys/stat.h>

namespace {

// The permission bits of a path: a folder with st_mode 040700 gives 0700, as the mask drops the
// file type. If stat fails, the expectation reports it and the zeroed structure gives 0.
unsigned modeOf(const QString& path) {
  struct stat st {};
  EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
  return unsigned(st.st_mode) & 0777u;
}

}  // namespace

TEST(StartUpObjects, AFreshDataFolderGetsTheLocalSystemAndTheDialogLogsIn) {
  // A subfolder that is not there yet, so the server has to make it and the mode checked below is
  // the server's doing.
  const QString folder = testkit::tempDir() + QStringLiteral("/vivur");
  {
    TLocalServer server(folder);
    // The local system and the base database it was made from.
    const QStringList made{QString::fromLatin1(LocalDatabaseName), QString::fromLatin1(SVivURZeroDBName)};
    // Comparing whole lists also fixes the order and rules out a third database.
    EXPECT_EQ(server.Server().databases(), made);
    EXPECT_EQ(modeOf(folder), 0700u);
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files))
      EXPECT_EQ(modeOf(f.filePath()) & 077u, 0u) << f.fileName().toStdString() << " is readable by others";

    TAccCltApp* app = Create<TAccCltApp>(nullptr);
    app->SetLocalServer(&server.Module());
    QStringList listed;
    {
      ModalScript script;
      // Queued before Login(), which blocks in the dialog until the step sets a result. The texts
      // are copied to `listed` here, while the form is known to exist.
      script.Then([&](QWidget* w) {
        auto* f = dynamic_cast<TLoginForm*>(w);
        ASSERT_NE(f, nullptr);
        for (int i = 0; i < f->DBList().Count(); ++i)
          listed << f->DBList().Items(i)->DBName + QLatin1Char(' ') + f->DBList().Items(i)->CompanyName;
        SaveScreenshot(f, shotPath(QStringLiteral("LoginFormLocal")));
        f->SetModalResult(mrOk);  // the first database is selected
      });
      ASSERT_TRUE(app->Login());
    }
    // One entry only: the base database, which the server reports above, is not offered for login.
    EXPECT_EQ(listed, QStringList{QStringLiteral("_VivURPelo ") + QString::fromUtf8(SLocalSystemName)});
    EXPECT_EQ(app->DBName, QStringLiteral("_VivURPelo"));
    // The test grants nothing itself, so these rights and the full use come with the starting
    // account.
    EXPECT_TRUE(app->HasRight(1));
    EXPECT_TRUE(app->HasRight(1248));
    EXPECT_TRUE(app->IsSWFullUse(0));
    app->LogoutCurrent();
    // The application lets go of the server's module before it is freed, and the server goes at
    // the end of the block. The second start below therefore finds the folder with no other server
    // object on it.
    app->SetLocalServer(nullptr);
    app->Free();
  }
  // A second start keeps the system as it is.
  TLocalServer again(folder);
  EXPECT_EQ(again.Server().databases(),
            (QStringList{QString::fromLatin1(LocalDatabaseName), QString::fromLatin1(SVivURZeroDBName)}));
}

TEST(StartUpObjects, ClientSettingsGiveHostAndDatabase) {
  const QString config = testkit::tempDir();
  // Set before any TRegistry is made, so that the settings are written to and read from the
  // temporary folder and not the user's own.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
  {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(QString::fromLatin1(SAccClientSettingsKey), true));
    reg.WriteString(QStringLiteral("Host"), QStringLiteral("srv1:8443"));
    reg.WriteString(QStringLiteral("DBName"), QStringLiteral("_VivUR_x"));
  }
  TAccCltApp* app = Create<TAccCltApp>(nullptr);
  app->ReadRegSettings();
  // The port stays part of the server name: "srv1:8443" comes back whole.
  EXPECT_EQ(app->GetServerName(), QStringLiteral("srv1:8443"));
  EXPECT_EQ(app->DBName, QStringLiteral("_VivUR_x"));
  app->Free();
}

// The cases follow the code of the last character: above the full stop (U+002E) one is added,
// otherwise the text stays. So "2" (U+0032) and ":" (U+003A) get a stop, while ")" (U+0029), "!"
// (U+0021), a quotation mark (U+0022) and a space (U+0020) do not. An empty text stays empty.
TEST(StartUpObjects, ExceptionDisplayAddsAFullStopAfterALetter) {
  struct Case {
    QString message, shown;
  } cases[] = {
      {QStringLiteral("خطا در ذخيره"), QStringLiteral("خطا در ذخيره.")},
      {QStringLiteral("error 12"), QStringLiteral("error 12.")},
      {QStringLiteral("چرا؟"), QStringLiteral("چرا؟.")},  // U+061F is above the full stop
      {QStringLiteral("value:"), QStringLiteral("value:.")},
      {QStringLiteral("انجام شد."), QStringLiteral("انجام شد.")},
      {QStringLiteral("(ناقص)"), QStringLiteral("(ناقص)")},
      {QStringLiteral("توجه!"), QStringLiteral("توجه!")},
      {QStringLiteral("\"نام\""), QStringLiteral("\"نام\"")},
      {QStringLiteral("پايان "), QStringLiteral("پايان ")},
      {QString(), QString()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExceptionDisplayText(c.message), c.shown) << c.message.toStdString();

  // Installed: errors and a grid's delete question are the message dialog.
  TAppUtils utils(nullptr);
  // Two steps for the three calls below: the first message is recorded and closed, the second
  // dialog is answered with yes.
  ModalScript script;
  script.ThenMessage().Then([](QWidget* w) {
    auto* m = dynamic_cast<TMessageForm*>(w);
    ASSERT_NE(m, nullptr);
    m->SetModalResult(mrYes);
  });
  ShowException(Exception(QStringLiteral("خطا در ذخيره")));
  // EAbort must show nothing. A dialog here would use up the step meant for the question that
  // follows.
  ShowException(EAbort(QStringLiteral("silent")));
  EXPECT_TRUE(ConfirmAction(QStringLiteral("Delete record?")));
  EXPECT_TRUE(script.Done());
  // Two dialogs appeared, but only the ThenMessage() step records its text, so the question is not
  // in the list.
  EXPECT_EQ(script.Messages, QStringList{QStringLiteral("خطا در ذخيره.")});
}

TEST(StartUpObjects, SplashClosesOnAClickOnlyWhenModal) {
  TSplashForm* splash = Create<TSplashForm>(nullptr);
  EXPECT_EQ(splash->width(), 500);
  EXPECT_EQ(splash->Label1->GetText(), QStringLiteral("نگارش 5/02"));
  EXPECT_EQ(splash->Label2->GetText(), QStringLiteral("بهمن ماه 1395"));
  const QImage picture = splash->Image1->Picture()->Image();
  EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);  // the lime corner is see-through
  // A point well inside must stay opaque, which shows that the see-through colour did not take the
  // whole picture.
  EXPECT_EQ(qAlpha(picture.pixel(250, 250)), 255);
  SaveScreenshot(splash, shotPath(QStringLiteral("Splash")));
  splash->ItemClick(splash->Image1);
  EXPECT_TRUE(splash->isVisible());
  // Hidden first, so that ShowModal() shows the same form anew, this time as a modal one.
  splash->Hide();

  ModalScript script;
  script.Then([](QWidget* w) {
    auto* s = dynamic_cast<TSplashForm*>(w);
    ASSERT_NE(s, nullptr);
    s->ItemClick(s->Label2);
  });
  // The click on the label ends the modal loop with mrCancel; without it this call would not
  // return.
  EXPECT_EQ(splash->ShowModal(), mrCancel);
  splash->Free();
}

// The payroll field managers follow the logins of the application object
// that start-up makes after the definition modules, as the program does.
TEST(StartUpObjects, ThePayrollFieldManagersFillAtALoginWithPayrollUsable) {
  const QString folder = testkit::tempDir() + QStringLiteral("/vivur-payroll");
  TLocalServer server(folder);
  {
    auto c = server.Server().open(QString::fromLatin1(LocalDatabaseName));
    // There is no where clause, so the starting account is reached whatever its key. These rows
    // must be in place before the login, because that is when the managers fill.
    c->execute(QStringLiteral("update _Users set u_SWCtrl4 = 3"));
    c->execute(QStringLiteral("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (1, 12, 'f', 5)"));
    c->execute(QStringLiteral("insert into _WWRDef (wrd_Order, wrd_Num, wrd_Name, wrd_DataType) values (1, 7, 'w', 0)"));
  }
  // The definition modules are made before the application object on purpose: the managers have to
  // follow an object that did not exist when they were set up.
  RegisterClientModules();
  RunClientDefinitions();
  CreateDDModules(nullptr);
  TAccCltApp* app = Create<TAccCltApp>(nullptr);
  app->SetLocalServer(&server.Module());
  app->LoginToServer(QString::fromLatin1(LocalDatabaseName));
  ASSERT_TRUE(app->IsLoggedIn());
  // Held by reference across the logout, so the last count sees the managers as they are then.
  const TWCltFieldMngrs& m = WCltFieldMngrs();
  EXPECT_EQ(m.Fix.Count(), 1);
  // Looks up by wrd_Num, which is 7, and not by wrd_Order, which is 1.
  EXPECT_NE(m.WR.FindByNum(7), nullptr);
  app->LogoutCurrent();
  // Counts are not negative, so a sum of 0 means that both managers are empty.
  EXPECT_EQ(m.Fix.Count() + m.WR.Count(), 0);
  app->SetLocalServer(nullptr);
  app->Free();
  FreeDDModules();
}

// The goods' unit names and the warehouse cache follow the application
// object that start-up makes after their modules.
TEST(StartUpObjects, TheGoodsUnitNamesAndTheWarehouseCacheFollowTheApplicationObjectMadeAfterThem) {
  const QString folder = testkit::tempDir() + QStringLiteral("/vivur-stocks");
  TLocalServer server(folder);
  // Kept open for the whole test, as a second warehouse is added through it while the application
  // is logged in.
  auto c = server.Server().open(QString::fromLatin1(LocalDatabaseName));
  c->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 'one')"));
  RegisterClientModules();
  RunClientDefinitions();
  CreateDDModules(nullptr);
  TAccCltApp* app = Create<TAccCltApp>(nullptr);
  ASSERT_NE(MatsDD_DM, nullptr);
  for (TDataSetDef* def : {MatsDD_DM->dsd_Mats, MatsDD_DM->dsd_MinorUnits}) {
    TDDField* name = def->FindField(QStringLiteral("mat_UnitName"));
    // The two definitions name their unit field differently, so the second name is tried when the
    // first is not found.
    if (!name)
      name = def->FindField(QStringLiteral("mmu_UnitName"));
    ASSERT_NE(name, nullptr) << def->DSName.toStdString();
    // Compares the data set object itself, and before any login, so the link must already exist
    // once the application object is made.
    EXPECT_EQ(name->LookupDataSet, app->UnitsDS()) << def->DSName.toStdString();
  }
  app->SetLocalServer(&server.Module());
  app->LoginToServer(QString::fromLatin1(LocalDatabaseName));
  ASSERT_TRUE(app->IsLoggedIn());
  ASSERT_NE(StocksDD_DM, nullptr);
  EXPECT_EQ(StocksDD_DM->StocksCDS()->RecordCount(), 1);
  // Added behind the application's back. The count is read again only after the logout and new
  // login, which must load both rows.
  c->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (2, 'two')"));
  app->LogoutCurrent();
  app->LoginToServer(QString::fromLatin1(LocalDatabaseName));
  ASSERT_TRUE(app->IsLoggedIn());
  EXPECT_EQ(StocksDD_DM->StocksCDS()->RecordCount(), 2) << "the next login reads the warehouses again";
  app->LogoutCurrent();
  app->SetLocalServer(nullptr);
  app->Free();
  FreeDDModules();
}

// The worker threads' connection of their own (TOrvaCltApp::OpenOwnConnection)
// on both backends, in process and over HTTP: a background print reads on it
// while the screen goes on reading on the user's connection at the same
// moment, the session outlives it, and over HTTP the session number holds
// on a joined connection but not on another login of the same account.
#include "print/PrintDbFixture.h"

#include "core/OrvaDSP.h"
#include "core/XMLUtils.h"
#include "platform/net/HttpAppServer.h"
#include "platform/net/HttpConnection.h"
#include "platform/testkit/TestEnv.h"

#include <QPointer>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

class OwnConnectionTest : public PrintDbTest {
 protected:
  void TearDown() override {
    release();
    if (holder.joinable())
      holder.join();
    PrintDbTest::TearDown();
  }
  // Over HTTP the print's read is the next call the server serves after
  // holdNext is raised. A hold never outlasts a minute, so a test that went
  // wrong fails instead of keeping the server from stopping.
  void onServerCall() override {
    std::unique_lock<std::mutex> l(lock);
    if (!holdNext)
      return;
    holdNext = false;
    held = true;
    changed.notify_all();
    if (!changed.wait_for(l, std::chrono::seconds(60), [&] { return !held; })) {
      held = false;
      heldTooLong = true;
    }
  }
  // In process the print's own module is held by a thread of the test
  // before the print thread's read reaches it. The print thread waits for
  // the module taken, not for the hold: on a busy machine the test may see
  // the hold and let it go before the print thread looks.
  void holdModule(TServerModule* m) {
    holder = std::thread([this, m] {
      std::lock_guard<std::mutex> busy(m->CallLock());
      std::unique_lock<std::mutex> l(lock);
      held = true;
      moduleTaken = true;
      changed.notify_all();
      if (!changed.wait_for(l, std::chrono::seconds(60), [&] { return !held; })) {
        held = false;
        heldTooLong = true;
      }
    });
    std::unique_lock<std::mutex> l(lock);
    changed.wait(l, [&] { return moduleTaken; });
  }
  bool isHeld() {
    std::lock_guard<std::mutex> l(lock);
    return held;
  }
  void release() {
    std::lock_guard<std::mutex> l(lock);
    held = false;
    holdNext = false;
    armed = true;
    changed.notify_all();
  }
  // Reads the units' names through server as the thread's datasets do.
  QStringList unitNames(IAppServer* server) {
    auto host = app->ThreadRequestHost();
    TOrvaCDS ds;
    ds.AppServer = server;
    ds.Host = host.get();
    ds.ProviderName = QString::fromLatin1(FreeCmdDPName);
    ds.CommandText = QStringLiteral("ut_Name from _Units where ut_Code <= 2 order by ut_Code");
    ds.PacketRecords = -1;
    ds.Open();
    QStringList names;
    for (ds.First(); !ds.Eof(); ds.Next())
      names << ds.Fields()[0]->AsString();
    ds.Close();
    return names;
  }

  std::mutex lock;
  std::condition_variable changed;
  bool holdNext = false, held = false, heldTooLong = false;
  bool moduleTaken = false;  // the holder has the print's module (set once)
  // Only the print's first read is held: later reads of the run (and any
  // after the test let go) pass.
  bool armed = false;
  std::thread holder;
};

}  // namespace

TEST_P(OwnConnectionTest, ABackgroundPrintReadsOnItsOwnConnectionWhileTheScreenReadsOnTheUsers) {
  const int tmpl = insertTemplate(onTitle(titleExpr() + label("lblOwn", "OWN-ROAD", 0)), QStringLiteral("خود"), 0);
  const int colSet = insertColumnSet(columnSetText(), QStringLiteral("ستونها"), tmpl);
  const QString title = newTitle("own");
  const QString pdf = testkit::tempDir() + QStringLiteral("/%1.pdf").arg(title);
  TServerModule* madeModule = nullptr;
  if (!isHttp())
    app->LocalModuleFactory = [&]() -> std::unique_ptr<TServerModule> {
      ++modulesMade;
      auto m = std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
      madeModule = m.get();
      return m;
    };
  TPrnTemplate* t = makeTemplate(colSet);
  printToFile(t, pdf);
  QPointer<QWidget> alive(t);
  std::atomic<QThread*> readOn = nullptr;
  std::atomic<IAppServer*> readThrough = nullptr;
  t->DynCDS->OrvaBeforeGetRecords = [&](TOrvaCDS* ds, TDOMDocument&) {
    readOn = QThread::currentThread();
    readThrough = ds->AppServer;
    // The print's read is held inside the server until the screen has read.
    {
      std::lock_guard<std::mutex> l(lock);
      if (armed)
        return;
      armed = true;
    }
    if (isHttp()) {
      std::lock_guard<std::mutex> l(lock);
      holdNext = true;
    } else {
      holdModule(madeModule);
    }
  };
  IAppServer* own = nullptr;
  RunPrnTemplate(t, PrnModeBackground);
  ASSERT_TRUE(waitUntil([&] { return isHeld(); }));
  if (auto* tp = dynamic_cast<TPrnTemplate*>(alive.data()); tp && tp->ThreadConnection())
    own = &tp->ThreadConnection()->Server();
  if (isHttp()) {
    EXPECT_EQ(endpoint->SessionCount(), 1);
    EXPECT_EQ(endpoint->ConnectionCount(), 2);
  }

  // The screen reads a list on the user's connection meanwhile.
  TUnitsListFrame* frame = openUnits();
  EXPECT_EQ(frame->DynCDS->RecordCount(), 40);
  EXPECT_TRUE(isHeld()) << "the screen waited for the print";
  frame->Free();
  release();
  {
    std::lock_guard<std::mutex> l(lock);
    EXPECT_FALSE(heldTooLong);
  }

  // The template and the wait form go in separate releases.
  ASSERT_TRUE(waitUntil([&] { return alive.isNull() && findWaitForm() == nullptr; }));
  EXPECT_NE(readOn.load(), QThread::currentThread());
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(readThrough.load(), own);
  EXPECT_NE(own, static_cast<IAppServer*>(app->DCOMConn()));
  if (isHttp()) {
    EXPECT_NE(own, &app->TheDCOMConn()->AppServer());
    // The print's connection went; the user's session stays.
    EXPECT_EQ(endpoint->ConnectionCount(), 1);
    EXPECT_EQ(endpoint->SessionCount(), 1);
  } else {
    EXPECT_EQ(modulesMade, 1);
  }
  EXPECT_TRUE(app->IsLoggedIn());
  EXPECT_EQ(unitNames(app->DCOMConn()), QStringList({QStringLiteral("واحد 1"), QStringLiteral("واحد 2")}));

  const QString text = pdfText(pdf);
  for (const char* s : {"OWN-ROAD", "COL-NAME", "واحد 1", "واحد 17", "واحد 40"})
    EXPECT_TRUE(text.contains(norm(QString::fromUtf8(s)))) << s;
  EXPECT_TRUE(text.contains(title)) << text.left(300).toStdString();
}

TEST_P(OwnConnectionTest, TheSessionNumberHoldsOnAJoinedConnectionOnly) {
  const QStringList first2{QStringLiteral("واحد 1"), QStringLiteral("واحد 2")};
  ASSERT_TRUE(app->CanOpenOwnConnection());
  std::shared_ptr<IAppServer> own = app->OpenOwnConnection();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own.get(), static_cast<IAppServer*>(app->DCOMConn()));
  EXPECT_EQ(unitNames(own.get()), first2);
  if (!isHttp()) {
    EXPECT_EQ(modulesMade, 1);
    app->LocalModuleFactory = nullptr;
    EXPECT_FALSE(app->CanOpenOwnConnection());
    EXPECT_EQ(app->OpenOwnConnection(), nullptr);
    try {
      TPrintConnection::Make(app->DCOMConn());
      ADD_FAILURE() << "made";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, QString::fromLatin1(SNoOwnConnection));
    }
    return;
  }
  EXPECT_EQ(endpoint->SessionCount(), 1);
  EXPECT_EQ(endpoint->ConnectionCount(), 2);
  // The same account logged in again is another session: the user's
  // session number is not valid there.
  THttpAppServer other(QStringLiteral("127.0.0.1:%1").arg(endpoint->Port()), QStringLiteral("tester"), app->Password);
  EXPECT_THROW(unitNames(&other), Exception);
  other.Logout();
  // The joined connection closing leaves the user's session; its end ends
  // the session for the joined one too.
  own.reset();
  EXPECT_EQ(endpoint->ConnectionCount(), 1);
  EXPECT_EQ(unitNames(app->DCOMConn()), first2);
  own = app->OpenOwnConnection();
  app->TheDCOMConn()->Close();
  EXPECT_FALSE(app->CanOpenOwnConnection());
  EXPECT_EQ(endpoint->SessionCount(), 1) << "the joined connection still holds it";
  EXPECT_EQ(unitNames(own.get()), first2);
  own.reset();
  EXPECT_EQ(endpoint->SessionCount(), 0);
  // The server ended the user's session with it: nothing to log out.
  app->Sid = -1;
  // A print connection over a broker that is not the application's.
  TConnectionBroker foreign(QStringLiteral("Foreign"));
  try {
    TPrintConnection::Make(&foreign);
    ADD_FAILURE() << "made";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QString::fromLatin1(SNoOwnConnection));
  }
}

VIVUR_CDSFRAME_ROADS(OwnConnectionTest);

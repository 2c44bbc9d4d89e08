// A list screen while another user holds locks, on both backends and roads.
// PostgreSQL: a real deadlock of the screen's server call with a second
// connection that takes the same locks in the opposite order; the screen's
// call, which waited first and checks first, is the victim. Re-reading
// offers another try; saving shows the text and keeps the changes. SQLite
// writers never cross (each takes the write lock at its start, in turn):
// a save waits out the other writer's lock. Reads on both wait for no
// writer.
#include "platform/data/tests/HeldSave.h"
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbError.h"
#include "platform/db/TestDatabases.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/tests/CDSFrameFixture.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QElapsedTimer>
#include <QPointer>
#include <thread>

namespace {

class ConcurrentUsers : public CDSFrameTest {
 protected:
  ConcurrentUsers() {
    BusyTimeoutMs = 300;
    // An SQLite save over HTTP waits for another writer as long as its call
    // may last; PostgreSQL's deadlock checks need their full second.
    if (!isPg())
      CallSeconds = 1;
  }
  bool isPg() const { return backend() == DbBackend::PostgreSQL; }

  QString translated(QString text) {
    EXPECT_TRUE(app->TranslateSrvError(text));
    return text;
  }
};

// The second user of a PostgreSQL deadlock: `first` is already held; once
// some other session waits for it, `second` is asked for, which waits for
// that session in turn. Whatever it got is given up at the end.
class CrossingUser {
 public:
  CrossingUser(DbTesting::TestDatabase& db, const QString& first, const QString& second)
      : super_(superuser()), conn_(super_->open(db.name())), watch_(db.open()) {
    // The database ends whichever waiting session checks for the deadlock
    // first. This user checks last, however long a loaded machine delays
    // the screen's session, so the screen's call is the one refused (only
    // a superuser may set the wait).
    conn_->execute(QStringLiteral("set deadlock_timeout = '60s'"));
    conn_->beginTransaction();
    conn_->execute(first);
    thread_ = std::thread([this, second] {
      try {
        while (watch_->scalar(QStringLiteral("select count(*) from pg_locks where not granted and pid in "
                                             "(select pid from pg_stat_activity where datname = current_database())"))
                   .toInt() == 0)
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
        conn_->execute(second);
      } catch (const EDbError& e) {
        Error = e.Message;
      }
    });
  }
  ~CrossingUser() { Finish(); }
  // Waits until the second lock was granted (or refused) and gives all up.
  void Finish() {
    if (!thread_.joinable())
      return;
    thread_.join();
    conn_->rollback();
  }
  QString Error;

 private:
  static std::unique_ptr<DbServer> superuser() {
    auto config = DbTesting::superuserConfig();
    if (!config)
      throw std::runtime_error("no PostgreSQL superuser (scripts/test-services.sh start)");
    return std::make_unique<DbServer>(*config);
  }
  std::unique_ptr<DbServer> super_;
  std::unique_ptr<DbConnection> conn_, watch_;
  std::thread thread_;
};

// The screen's read takes the units, then (through its where-text) the
// currency units; the other user holds the currency units and asks for the
// units. Yes reads again at the same record; No closes a frame refreshed
// from its button.
TEST_P(ConcurrentUsers, ADeadlockWhileReadingAsksToTryAgain) {
  if (!isPg())
    GTEST_SKIP() << "SQLite readers take no locks another user can cross";
  insertUnits(5);
  const QString retry = translated(DbErrorText::deadlock()) + QLatin1String("\r\r") + QString::fromUtf8(SRetryReadQuestion);
  const struct {
    TModalResult Answer;
    bool StaysOpen;
  } cases[] = {{mrYes, true}, {mrNo, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Answer == mrYes ? "Yes" : "No");
    QPointer<TUnitsListFrame> f = openUnits(100, true);
    f->DynCDS->SetWhereStr(QStringLiteral("ut_Num not in (select cu_Num from _CurrUnits where cu_Num < 0)"));
    f->OpenData();
    f->DynCDS->SetAbsRecNo(4);
    CrossingUser other(*db, QStringLiteral("lock table _CurrUnits in access exclusive mode"),
                       QStringLiteral("lock table _Units in access exclusive mode"));
    {
      ModalSteps steps;
      steps.Then([&](TCustomForm* form) {
        other.Finish();  // the victim's locks are gone: the other user got his and leaves
        auto* m = dynamic_cast<TMessageForm*>(form);
        steps.Messages << (m ? m->Message->GetText() : QString());
        form->SetModalResult(c.Answer);
      });
      if (c.Answer == mrYes)
        f->btn_Refresh->Click();
      else
        EXPECT_THROW(f->btn_Refresh->Click(), EAbort);
      EXPECT_EQ(steps.Messages, QStringList{retry});
    }
    EXPECT_EQ(other.Error, QString()) << "the screen's call was the victim";
    ProcessMessages();
    ASSERT_EQ(!f.isNull(), c.StaysOpen);
    if (f) {
      EXPECT_EQ(f->DynCDS->RecordCount(), 5);
      EXPECT_EQ(f->DynCDS->GetAbsRecNo(), 4);
      f->Free();
    }
  }
}

// Two changed units are saved in one call, the first before the second;
// the other user changed the second and then asks for the first. The text
// is shown, both changes stay pending, the database keeps what it had; the
// next F2 saves them.
TEST_P(ConcurrentUsers, ADeadlockWhileSavingKeepsTheChanges) {
  if (!isPg())
    GTEST_SKIP() << "SQLite writers wait for each other; see the lock test";
  insertUnits(3);
  TUnitsListFrame* f = openUnits();
  f->mi_AutoApply->Click();
  for (int rec : {1, 2}) {
    f->DynCDS->SetAbsRecNo(rec);
    f->DynCDS->Edit();
    f->DynCDS->SetFieldStr(QStringLiteral("ut_Name"), QStringLiteral("نو %1").arg(rec));
    f->DynCDS->Post();
  }
  {
    CrossingUser other(*db, QStringLiteral("update _Units set ut_Name = 'b' where ut_Code = 2"),
                       QStringLiteral("update _Units set ut_Name = 'a' where ut_Code = 1"));
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_FALSE(f->ApplyUpdates());
    other.Finish();
    EXPECT_EQ(other.Error, QString());
    EXPECT_EQ(steps.Messages, QStringList{translated(DbErrorText::deadlock())});
  }
  EXPECT_EQ(f->DynCDS->ChangeCount(), 2);
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Units where ut_Name like 'واحد%'")), 3);
  EXPECT_TRUE(f->ApplyUpdates());
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Units where ut_Name like 'نو%'")), 2);
  f->Free();
}

// SQLite: a save waits out another writer's lock for as long as its call
// may wait (the busy time in process, the call's time over HTTP) and fails
// with the lock text, its change kept; it succeeds once the lock is gone. A
// read beside that writer answers at once with the last committed rows and
// keeps the screen.
TEST_P(ConcurrentUsers, AnotherWritersLockIsWaitedOutBySavesOnly) {
  if (isPg())
    GTEST_SKIP() << "PostgreSQL writers of other rows do not wait; see the deadlock tests";
  insertUnits(3);
  QPointer<TUnitsListFrame> f = openUnits();
  f->mi_AutoApply->Click();
  f->DynCDS->Edit();
  f->DynCDS->SetFieldStr(QStringLiteral("ut_Name"), QStringLiteral("نو"));
  f->DynCDS->Post();
  auto other = db->open();
  other->beginTransaction();
  other->execute(QStringLiteral("update _Units set ut_Name = 'x' where ut_Code = 3"));
  const QString lock = translated(DbErrorText::lockTimeout());
  try {
    f->ApplyUpdates();
    ADD_FAILURE() << "saved through another writer's lock";
  } catch (const Exception& e) {
    // The refusal of the apply reaches its caller in the user's words.
    EXPECT_EQ(e.message(), lock);
  }
  EXPECT_EQ(f->WaitForm, nullptr);
  EXPECT_EQ(f->DynCDS->ChangeCount(), 1);
  other->rollback();
  EXPECT_TRUE(f->ApplyUpdates());
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Units where ut_Name = ?"), {DbValue(QStringLiteral("نو"))}), 1);

  other->beginTransaction();
  other->execute(QStringLiteral("update _Units set ut_Name = 'x' where ut_Code = 3"));
  f->DynCDS->SetAbsRecNo(2);
  f->btn_Refresh->Click();
  ProcessMessages();
  ASSERT_FALSE(f.isNull());
  EXPECT_EQ(f->DynCDS->RecordCount(), 3);
  EXPECT_EQ(f->DynCDS->GetAbsRecNo(), 2);
  f->DynCDS->SetAbsRecNo(3);
  EXPECT_EQ(f->DynCDS->GetFieldStr(QStringLiteral("ut_Name")), QStringLiteral("واحد 3")) << "the last committed name";
  other->rollback();
  f->Free();
}

// Another user's voucher save held open inside the server (its commit
// waits in the test hook): the list refreshes at once with the last
// committed rows, and shows the saved ones once the save is done.
TEST_P(ConcurrentUsers, AListRefreshesAtOnceBesideAHeldVoucherSave) {
  insertUnits(3);
  TVivURSrvDM saver(db->server(), db->name(), *sessions);
  HeldSave held(saver);
  // The voucher with its lines, and a unit, in one write of the server's.
  held.Start([&] {
    saver.Serve([&](TServerModule& m) {
      DbConnection& c = m.Connection();
      c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                               "values (1, '1', 1, 'صندوق', 0)"));
      const int acc = c.scalar(QStringLiteral("select max(acc_Key) from _Accs")).toInt();
      c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (901, 'held')"));
      const int dept = c.scalar(QStringLiteral("select max(dpt_Num) from _Depts")).toInt();
      DbCommand art(c, QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Kind, art_State, "
                                      "art_OwnerSW, art_Desc) values (1, 1, ?, ?, 0, 1, 0, 'held') returning art_Key"));
      art.bind(0, DbValue::fromDateTime(EncodeDate(2024, 4, 1)));
      art.bind(1, DbValue(dept));
      const int key = int(art.executeReturningKey());
      DbBulkRows lines({QStringLiteral("tr_ArtKey"), QStringLiteral("tr_AccKey"), QStringLiteral("tr_Deb")});
      for (int i = 0; i < 1000; ++i)
        lines.append({DbValue(key), DbValue(acc), DbValue(Currency::fromRaw(10000))});
      c.bulkInsert(QStringLiteral("_Transes"), lines);
      c.execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (4, 'held')"));
      m.CompleteTransaction(true);
    });
  });
  QPointer<TUnitsListFrame> f = openUnits();
  f->DynCDS->SetAbsRecNo(2);
  QElapsedTimer t;
  t.start();
  f->btn_Refresh->Click();
  const qint64 took = t.elapsed();
  ProcessMessages();
  held.Finish();
  ASSERT_FALSE(f.isNull());
  EXPECT_LT(took, 2000) << "the refresh waited for the save";
  EXPECT_EQ(f->DynCDS->RecordCount(), 3);
  EXPECT_EQ(f->DynCDS->GetAbsRecNo(), 2);
  f->btn_Refresh->Click();
  EXPECT_EQ(f->DynCDS->RecordCount(), 4);
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Transes")), 1000);
  f->Free();
}

VIVUR_CDSFRAME_ROADS(ConcurrentUsers);

}  // namespace

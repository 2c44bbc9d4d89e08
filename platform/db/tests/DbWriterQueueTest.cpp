// SQLite writers of one file in this process take their turns in the order
// they came, a writer whose turn does not come in its time begins nothing,
// and readers wait for no writer.
#include "platform/db/DbError.h"
#include "platform/db/DbWriterQueue.h"
#include "platform/testkit/DbFixture.h"

#include <QFileInfo>
#include <mutex>
#include <thread>

namespace {

class DbWriters : public ::testing::Test {
 protected:
  void SetUp() override {
    auto cfg = DbTesting::serverConfig(DbBackend::SQLite);
    ASSERT_TRUE(cfg.has_value());
    db = std::make_unique<DbTesting::TestDatabase>(*cfg);
    conn = db->open();
    conn->execute(QStringLiteral("create table _W (w_Who INTEGER NOT NULL)"));
    queue = DbWriterQueue::forFile(
        QFileInfo(cfg->DataFolder + QLatin1Char('/') + db->name() + QStringLiteral(".db")).canonicalFilePath());
  }
  void waitForWaiting(int n) {
    for (int i = 0; i < 1000 && queue->waiting() < n; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(queue->waiting(), n);
  }
  int rows() { return conn->scalar(QStringLiteral("select count(*) from _W")).toInt(); }

  std::unique_ptr<DbTesting::TestDatabase> db;
  std::unique_ptr<DbConnection> conn;
  std::shared_ptr<DbWriterQueue> queue;
};

TEST_F(DbWriters, TakeTheirTurnsInTheOrderTheyCame) {
  conn->beginTransaction();
  EXPECT_TRUE(queue->held());
  std::mutex lock;
  std::vector<int> order;
  std::vector<std::thread> writers;
  for (int who = 1; who <= 5; ++who) {
    writers.emplace_back([&, who] {
      auto c = db->open();
      c->setWriteWaitMs(20000);
      DbTransaction t(*c);
      {
        std::lock_guard<std::mutex> l(lock);
        order.push_back(who);
      }
      c->execute(QStringLiteral("insert into _W (w_Who) values (?)"), {DbValue(who)});
      t.commit();
    });
    waitForWaiting(who);
  }
  conn->commit();
  for (auto& t : writers)
    t.join();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(rows(), 5);
  EXPECT_FALSE(queue->held());
}

TEST_F(DbWriters, AWriterPastItsTimeBeginsNothing) {
  auto other = db->open();
  other->beginTransaction();
  other->execute(QStringLiteral("insert into _W (w_Who) values (1)"));
  conn->setWriteWaitMs(200);
  try {
    conn->beginTransaction();
    ADD_FAILURE() << "began beside another writer";
  } catch (const EDbError& e) {
    EXPECT_EQ(e.Kind, DbErrorKind::LockTimeout);
    EXPECT_EQ(e.Message, DbErrorText::lockTimeout());
  }
  EXPECT_FALSE(conn->inTransaction());
  EXPECT_EQ(queue->waiting(), 0) << "it left the line";
  // A reader meanwhile sees the last committed state at once.
  {
    DbTransaction read(*conn, DbTransactionMode::ReadOnly);
    EXPECT_EQ(rows(), 0);
    read.commit();
  }
  other->commit();
  DbTransaction t(*conn);
  conn->execute(QStringLiteral("insert into _W (w_Who) values (2)"));
  t.commit();
  EXPECT_EQ(rows(), 2);
}

// A writer whose connection goes away in the middle of its transaction
// gives its turn back.
TEST_F(DbWriters, AClosedConnectionGivesItsTurnBack) {
  {
    auto gone = db->open();
    gone->beginTransaction();
    gone->execute(QStringLiteral("insert into _W (w_Who) values (1)"));
    EXPECT_TRUE(queue->held());
  }
  EXPECT_FALSE(queue->held());
  conn->setWriteWaitMs(200);
  EXPECT_NO_THROW(conn->beginTransaction());
  conn->rollback();
  EXPECT_EQ(rows(), 0);
}

}  // namespace

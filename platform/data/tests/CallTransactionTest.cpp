// Whether a call reads or writes decides its transaction, on both backends:
// a reading call answers at once with the last committed rows while
// another module holds a write open, a write in a read transaction is
// refused and leaves nothing, and on SQLite a writer waits for its turn as
// long as its call may last, then fails with the lock text, leaving nothing.
#include "platform/data/CallBudget.h"
#include "platform/data/LocalBroker.h"
#include "platform/data/tests/HeldSave.h"
#include "platform/data/tests/TstServer.h"
#include "platform/db/DbError.h"
#include "platform/testkit/DbFixture.h"

#include <QElapsedTimer>
#include <future>

using namespace tst;

namespace {

TEST(CallKindAccess, EveryCallKindHasItsRule) {
  const struct {
    TCallKind kind;
    TCallAccess access;
  } cases[] = {
      {TCallKind::GetRecords, TCallAccess::Reads},      {TCallKind::RowRequest, TCallAccess::Reads},
      {TCallKind::GetParams, TCallAccess::Reads},       {TCallKind::GetProviderNames, TCallAccess::Reads},
      {TCallKind::ApplyUpdates, TCallAccess::Writes},   {TCallKind::Execute, TCallAccess::Writes},
      {TCallKind::DataRequest, TCallAccess::Writes},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CallKindAccess(c.kind), c.access) << int(c.kind);
}

class CallTransaction : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    CreateSchema(*conn);
    Seed(*conn, 3);
    reader = std::make_unique<TTstModule>(db->server(), db->name());
    writer = std::make_unique<TTstModule>(db->server(), db->name());
  }
  void TearDown() override {
    reader.reset();
    writer.reset();
    DbBackendTest::TearDown();
  }
  // A new master through request 7 of the writer's module.
  QString addMaster(TServerModule& m, int code) {
    TLocalBroker b(m);
    return b.AS_DataRequest(QStringLiteral("TstDP"), QStringLiteral("ReqNo=7;Code=%1;Name=new").arg(code)).toString();
  }
  std::unique_ptr<TTstModule> reader, writer;
};

TEST_P(CallTransaction, AReadAnswersAtOnceBesideAnOpenWrite) {
  HeldSave held(*writer);
  held.Start([&] { EXPECT_EQ(addMaster(*writer, 40).left(7), QStringLiteral("ErrNo=0")); });
  TLocalBroker b(*reader);
  QElapsedTimer t;
  t.start();
  const Fetched f = Fetch(b, -1);
  EXPECT_LT(t.elapsed(), 2000) << "the read waited for the writer";
  EXPECT_EQ(f.Packet.RowCount(), 3) << "the last committed rows, without the open write";
  EXPECT_EQ(reader->CallAccess(), TCallAccess::Writes) << "between calls";
  held.Finish();
  EXPECT_EQ(Fetch(b, -1).Packet.RowCount(), 4);
}

// A module that takes its numbered request for a reading one: the write is
// refused by the database, never done.
class TMisjudgingModule : public TTstModule {
 public:
  using TTstModule::TTstModule;
  TCallAccess DataRequestAccess(const QString&, const QVariant&) const override { return TCallAccess::Reads; }
};

TEST_P(CallTransaction, AWriteInAReadingCallIsRefused) {
  TMisjudgingModule m(db->server(), db->name());
  const QString answer = addMaster(m, 41);
  EXPECT_TRUE(answer.startsWith(QLatin1String("ErrNo=1;ErrStr=") + DbErrorText::readOnly())) << answer.toStdString();
  EXPECT_EQ(Count(*conn, QStringLiteral("_TstMst")), 3);
}

// SQLite: the file's writers in turn. One that waits past its call's time
// fails with the lock text and leaves nothing; one whose turn comes within
// it goes on.
TEST_P(CallTransaction, AWriterWaitsItsTurnWithinItsCallsTime) {
  if (isPg())
    GTEST_SKIP() << "PostgreSQL writers of other rows do not wait for each other";
  HeldSave held(*writer);
  held.Start([&] { addMaster(*writer, 42); });
  TTstModule late(db->server(), db->name());
  TCallLimits limits;
  limits.MaxCallSeconds = 1;
  QElapsedTimer t;
  t.start();
  QString answer;
  {
    TCallBudgetScope budget(limits);
    answer = addMaster(late, 43);
  }
  EXPECT_GE(t.elapsed(), 900);
  EXPECT_EQ(answer, QStringLiteral("ErrNo=1;ErrStr=") + DbErrorText::lockTimeout());
  // Its turn comes while it waits.
  auto next = std::async(std::launch::async, [&] {
    TCallLimits longer;
    longer.MaxCallSeconds = 30;
    TCallBudgetScope budget(longer);
    return addMaster(late, 44);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  held.Finish();
  EXPECT_TRUE(next.get().startsWith(QLatin1String("ErrNo=0")));
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _TstMst where m_Code = 43")).toInt(), 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _TstMst where m_Code in (42, 44)")).toInt(), 2);
}

}  // namespace

VIVUR_DB_BACKENDS(CallTransaction);

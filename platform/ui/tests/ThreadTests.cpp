#include "platform/rtl/Exception.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Thread.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QThread>
#include <atomic>

namespace {

class TProbeThread : public TThread {
 public:
  explicit TProbeThread(std::function<void(TProbeThread&)> body) : body_(std::move(body)) {}
  ~TProbeThread() override { WaitFor(); }
  using TThread::Synchronize;

 protected:
  void Execute() override { body_(*this); }

 private:
  std::function<void(TProbeThread&)> body_;
};

}  // namespace

TEST(Thread, ExecuteRunsOffTheUiThreadAndSynchronizedCallsOnIt) {
  QThread* ui = QThread::currentThread();
  QThread *worker = nullptr, *synced = nullptr;
  TProbeThread t([&](TProbeThread& self) {
    worker = QThread::currentThread();
    self.Synchronize([&] { synced = QThread::currentThread(); });
  });
  t.Start();
  // Waiting runs the worker's synchronised call instead of deadlocking.
  t.WaitFor();
  EXPECT_TRUE(t.Finished());
  EXPECT_NE(worker, ui);
  EXPECT_EQ(synced, ui);
}

TEST(Thread, SynchronizedCallsAlsoRunFromTheEventLoop) {
  std::atomic<int> calls{0};
  TProbeThread t([&](TProbeThread& self) {
    for (int i = 0; i < 3; ++i)
      self.Synchronize([&] { ++calls; });
  });
  t.Start();
  while (!t.Finished())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  t.WaitFor();
  EXPECT_EQ(calls, 3);
}

TEST(Thread, AnErrorStaysInTheThreadAndASynchronizedErrorReachesTheWorker) {
  QString seen;
  TProbeThread t([&](TProbeThread& self) {
    try {
      self.Synchronize([] { throw Exception(QStringLiteral("in sync")); });
    } catch (const Exception& e) {
      seen = e.message();
    }
    throw Exception(QStringLiteral("fatal"));
  });
  t.Start();
  t.WaitFor();
  EXPECT_EQ(seen, QStringLiteral("in sync"));
  EXPECT_EQ(t.FatalMessage(), QStringLiteral("fatal"));
}

// A bounded wait returns while the worker goes on, and runs the worker's
// synchronised call itself: a waiter inside a delivery of posted events
// (a window going in a deferred delete) cannot count on its event loop.
TEST(Thread, ABoundedWaitRunsSynchronizedCallsWithoutTheEventLoop) {
  std::atomic<bool> go{false};
  QThread* synced = nullptr;
  TProbeThread t([&](TProbeThread& self) {
    while (!go)
      QThread::msleep(1);
    self.Synchronize([&] { synced = QThread::currentThread(); });
  });
  t.Start();
  EXPECT_FALSE(t.WaitFor(20));
  EXPECT_FALSE(t.Finished());
  go = true;
  int turns = 0;
  while (!t.WaitFor(10))
    ASSERT_LT(++turns, 6000) << "the synchronised call never ran";
  EXPECT_TRUE(t.Finished());
  EXPECT_EQ(synced, QThread::currentThread());
  EXPECT_TRUE(t.WaitFor(0));
}

TEST(Thread, WaitingForAThreadNeverStartedReturnsAtOnce) {
  TProbeThread t([](TProbeThread&) {});
  t.WaitFor();
  EXPECT_FALSE(t.Started());
  EXPECT_FALSE(t.Finished());
}

// A worker's hourglass (a background print's calculator) leaves the user
// interface's cursor as it was.
TEST(Thread, TheScreenCursorIsTheUiThreadsOnly) {
  Screen::SetCursor(crDefault);
  TProbeThread t([](TProbeThread&) { Screen::SetCursor(crHourGlass); });
  t.Start();
  t.WaitFor();
  EXPECT_EQ(Screen::Cursor(), crDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  Screen::SetCursor(crHourGlass);
  EXPECT_EQ(Screen::Cursor(), crHourGlass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  Screen::SetCursor(crDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

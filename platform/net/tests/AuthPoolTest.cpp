// The pool of password checks: checks of several addresses take turns, an
// address or a pool with its share waiting is refused at once, and a
// waiter that gives up leaves the check to end on its own.
#include "platform/net/AuthPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace {

using namespace std::chrono_literals;

struct Recorder {
  std::mutex lock;
  std::vector<std::string> order;
  void add(const std::string& s) {
    std::lock_guard<std::mutex> l(lock);
    order.push_back(s);
  }
};

void waitUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 1000 && !done(); ++i)
    std::this_thread::sleep_for(5ms);
  ASSERT_TRUE(done());
}

TEST(AuthPool, ChecksOfSeveralAddressesTakeTurns) {
  TAuthPool pool(1, 4, 100);
  Recorder rec;
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  std::atomic<bool> first{false};
  std::vector<std::future<bool>> runs;
  auto run = [&](const std::string& addr, const std::string& name, bool hold = false) {
    runs.push_back(std::async(std::launch::async, [&, addr, name, hold] {
      return pool.Run(
          addr,
          [&, name, hold] {
            if (hold) {
              first = true;
              gate.wait();
            }
            rec.add(name);
          },
          10s);
    }));
  };
  run("a", "a0", true);  // holds the only thread
  waitUntil([&] { return first.load(); });
  const struct {
    const char* address;
    const char* name;
  } queued[] = {{"a", "a1"}, {"a", "a2"}, {"a", "a3"}, {"b", "b0"}, {"c", "c0"}};
  for (size_t i = 0; i < std::size(queued); ++i) {
    run(queued[i].address, queued[i].name);
    waitUntil([&] { return pool.Waiting() == int(i) + 1; });
  }
  // The address has its four running and waiting: one more is refused at once.
  EXPECT_FALSE(pool.Run("a", [&] { rec.add("a4"); }, 10s));
  release.set_value();
  for (auto& r : runs)
    EXPECT_TRUE(r.get());
  EXPECT_EQ(rec.order, (std::vector<std::string>{"a0", "a1", "b0", "c0", "a2", "a3"}));
}

TEST(AuthPool, AFullPoolRefusesAndAWaiterThatGivesUpLeavesTheCheckToEnd) {
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  std::atomic<int> ran{0};
  {
    TAuthPool pool(1, 8, 2);
    std::atomic<bool> started{false};
    // The waiter gives up; its check still holds the thread, and ends later.
    EXPECT_FALSE(pool.Run(
        "a",
        [&] {
          started = true;
          gate.wait();
          ++ran;
        },
        50ms));
    ASSERT_TRUE(started.load());
    auto w1 = std::async(std::launch::async, [&] { return pool.Run("b", [&] { ++ran; }, 10s); });
    auto w2 = std::async(std::launch::async, [&] { return pool.Run("c", [&] { ++ran; }, 10s); });
    waitUntil([&] { return pool.Waiting() == 2; });
    EXPECT_FALSE(pool.Run("d", [&] { ++ran; }, 10s));  // two waiting: the pool is full
    release.set_value();
    EXPECT_TRUE(w1.get());
    EXPECT_TRUE(w2.get());
  }
  EXPECT_EQ(ran.load(), 3);
}

TEST(AuthPool, ChecksWaitingWhenThePoolEndsAreToldSo) {
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  std::future<bool> dropped;
  std::atomic<bool> ranDropped{false};
  {
    auto pool = std::make_unique<TAuthPool>(1, 8, 8);
    std::atomic<bool> started{false};
    auto busy = std::async(std::launch::async, [&] {
      return pool->Run("a", [&] {
        started = true;
        gate.wait();
      }, 10s);
    });
    waitUntil([&] { return started.load(); });
    dropped = std::async(std::launch::async, [&] { return pool->Run("b", [&] { ranDropped = true; }, 10s); });
    waitUntil([&] { return pool->Waiting() == 1; });
    std::thread ender([&] { pool.reset(); });
    std::this_thread::sleep_for(20ms);
    release.set_value();
    ender.join();
    EXPECT_TRUE(busy.get());
  }
  EXPECT_FALSE(dropped.get());
  EXPECT_FALSE(ranDropped.load());
}

}  // namespace
